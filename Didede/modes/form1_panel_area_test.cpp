// The panels of the mode pages under the learner's mouse: a click on a statistics, typing or
// badge panel goes on, redoes or returns as a click on the page's blank area does; moving over
// them closes the word card, the end notice and the badge tips, the new-word badges tell how often
// the word was studied, and the small dialogs follow the left button.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/exam/score_window.h"
#include "Didede/sentence/stepping_fixture.h"
#include "Didede/video/form15.h"
#include "platform/forms/dialogs.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

class PanelArea : public SteppingTest {
  protected:
    // Lesson 2 (three sentences) shown in `mode` at sentence `sentence`.
    Form1& page(int mode, int sentence = 1) {
        Form1& f = lessonOf(3, mode);
        f.show();
        f.ModeSelect();
        f.f = sentence;
        f.ShowSentence();
        clock_.advance(10);
        return f;
    }
    static void showCard() { wordPictureForm().show(); }
    static bool cardShown() {
        return platform::forms::Forms::exists<WordPictureForm>() && wordPictureForm().isVisible();
    }
};

// What makes each panel's item finished, as the modes leave it.
struct FinishedCase {
    const char* name;
    int mode;
    int panel;
    void (*finish)(Form1&);
};
const FinishedCase kFinished[] = {
    {"listen-and-choose answered", 8, 83,
     [](Form1& f) { f.Label1(344).setCaption(QStringLiteral(u"（正确）")); }},
    {"reverse dictation's sentence done", 11, 3, [](Form1& f) { f.Picture7(2).setVisible(true); }},
    {"ordering passed", 10, 55,
     [](Form1& f) {
         f.OrderRightRes = 80;
         f.OrderAccuracy = 100;
         f.Picture7(1).setVisible(true);
     }},
    {"dictation test's sentence done", 4, 27, [](Form1& f) { f.Picture7(5).setVisible(true); }},
    {"reverse dictation's strip", 11, 27, [](Form1& f) { f.Picture7(2).setVisible(true); }},
};

TEST_F(PanelArea, AFinishedItemGoesOnAtTheSecondClickWhileTheWordCardShows) {
    for (const FinishedCase& c : kFinished) {
        SCOPED_TRACE(c.name);
        Form1& f = page(c.mode);
        c.finish(f);
        f.WordEditMode = true;
        showCard();
        actions::click(f.Picture7(c.panel));
        EXPECT_EQ(f.f.toVal(), 1) << "the card shown: no advance";
        EXPECT_FALSE(cardShown());
        // Reverse dictation's typing panel leaves the pinned card's flag to the page.
        EXPECT_EQ(f.WordEditMode, c.panel == 3);
        c.finish(f);
        actions::click(f.Picture7(c.panel));
        EXPECT_EQ(f.f.toVal(), 2);
        platform::forms::Forms::reset();
    }
}

TEST_F(PanelArea, ListenAndChooseBeforeTheAnswerOnlyClearsTheHints) {
    Form1& f = page(8);
    ASSERT_EQ(f.Label1(344).caption(), QStringLiteral(u"（未测试）"));
    f.WordCuePicture.setVisible(true);
    f.Picture7(26).setVisible(true);
    f.Picture7(43).setVisible(true);
    f.WordEditMode = true;
    actions::click(f.Picture7(83));
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_FALSE(f.WordCuePicture.isVisible());
    EXPECT_FALSE(f.Picture7(26).isVisible());
    EXPECT_FALSE(f.Picture7(43).isVisible());
    EXPECT_FALSE(f.WordEditMode);
    // With the hint panel up the answered sentence waits for one more click.
    f.Label1(344).setCaption(QStringLiteral(u"（错误）"));
    f.WordCuePicture.setVisible(true);
    actions::click(f.Picture7(83));
    EXPECT_EQ(f.f.toVal(), 1);
    actions::click(f.Picture7(83));
    EXPECT_EQ(f.f.toVal(), 2);
}

TEST_F(PanelArea, AtTheLastSentenceTheClickFollowsTheNextLessonTick) {
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        Form1& f = page(10, 3);
        ASSERT_FALSE(f.SenNextCommand.isEnabled());
        form2().AutoNextLesson.setChecked(ticked);
        f.OrderRightRes = 80;
        f.OrderAccuracy = 90;
        f.Picture7(1).setVisible(true);
        actions::click(f.Picture7(55));
        // Ticked: the next lesson, which past the course's last lesson is its first.
        EXPECT_EQ(f.LessonIndex.toVal(), ticked ? 1 : 2);
        EXPECT_EQ(f.f.toVal(), 1);
        platform::forms::Forms::reset();
    }
}

TEST_F(PanelArea, TheOrderingGoesOnAboveItsThresholdOrAtAHundredAndIsRedoneOtherwise) {
    const struct {
        int threshold;
        int rate;
        bool advances;
    } cases[] = {
        {80, 80, false}, {80, 81, true}, {100, 100, true}, {100, 99, false}, {60, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " against " << c.threshold);
        Form1& f = page(10);
        f.OrderRightRes = c.threshold;
        f.OrderAccuracy = c.rate;
        f.Picture7(1).setVisible(true);
        actions::click(f.Picture7(55));
        EXPECT_EQ(f.f.toVal(), c.advances ? 2 : 1);
        // Redone: the notice goes and the first slot is open again.
        if (!c.advances) {
            EXPECT_FALSE(f.Picture7(1).isVisible());
            EXPECT_EQ(f.OrderSlotIndex.toVal(), 1);
        }
        platform::forms::Forms::reset();
    }
    // Without the result notice the click only ends the pinned card.
    Form1& f = page(10);
    f.OrderAccuracy = 100;
    f.WordEditMode = true;
    actions::click(f.Picture7(55));
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_FALSE(f.WordEditMode);
}

TEST_F(PanelArea, WordFillsStatisticsReturnToTheChosenMode) {
    const float D = [this] {
        Form1& f = page(9);
        const float r = f.DpiRatio;
        platform::forms::Forms::reset();
        return r;
    }();
    // The notice hidden: nothing returns, the flags still end.
    {
        Form1& f = page(9);
        f.TabModeIndex = 2;
        f.WordEditMode = true;
        f.VideoWrite = true;
        actions::click(f.Picture7(72));
        EXPECT_EQ(f.ModeIndex.toVal(), 9);
        EXPECT_FALSE(f.WordEditMode);
        EXPECT_FALSE(f.VideoWrite);
        platform::forms::Forms::reset();
    }
    // A pending video: the first click clears it, the second returns.
    {
        Form1& f = page(9);
        f.TabModeIndex = 2;
        f.Picture7(59).setVisible(true);
        f.VideoWrite = true;
        actions::click(f.Picture7(72));
        EXPECT_EQ(f.ModeIndex.toVal(), 9);
        actions::click(f.Picture7(72));
        EXPECT_EQ(f.ModeIndex.toVal(), 2);
        EXPECT_TRUE(f.SenModePicture.isVisible());
        EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(2).left());
        EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(2).left() - 30 * D);
        EXPECT_FLOAT_EQ(f.ModeShape(27).left(), f.ModeShape(18).left() + 15 * D);
        EXPECT_FALSE(form15().isVisible()) << "the video layout for the mode (sck)";
        platform::forms::Forms::reset();
    }
    // The mini window chosen last: the window becomes its strip, on top of the others.
    {
        Form1& f = page(9);
        f.TabModeIndex = 12;
        f.Picture7(59).setVisible(true);
        actions::click(f.Picture7(72));
        EXPECT_EQ(f.ModeIndex.toVal(), 12);
        EXPECT_EQ(f.ModeBeforeMini.toVal(), 9);
        EXPECT_FLOAT_EQ(f.left(), 90 * D);
        EXPECT_FLOAT_EQ(f.top(), 90 * D);
        EXPECT_FLOAT_EQ(f.MiniModePicture.left(), 0);
        EXPECT_TRUE(f.MiniModePicture.isVisible());
        EXPECT_TRUE(f.isTopmost());
        EXPECT_FLOAT_EQ(f.width(), f.MiniModePicture.width()) << "the strip laid out";
    }
}

TEST_F(PanelArea, TheRightButtonOnTheStatisticsNeverReturns) {
    Form1& f = page(9);
    f.TabModeIndex = 2;
    f.Picture7(59).setVisible(true);
    f.WordEditMode = true;
    actions::click(f.Picture7(72), vbRightButton);
    EXPECT_EQ(f.ModeIndex.toVal(), 9);
    EXPECT_FALSE(f.Picture7(59).isVisible());
    EXPECT_FALSE(f.WordEditMode) << "the click of the right button still ends the pinned card";
}

TEST_F(PanelArea, TheStripOfReverseDictationByButtonAndMode) {
    // Reverse dictation, right button: the hints go and the card is unpinned, nothing else.
    {
        Form1& f = page(11);
        f.Picture7(2).setVisible(true);
        f.Picture7(26).setVisible(true);
        f.Picture7(43).setVisible(true);
        f.WordEditMode = true;
        showCard();
        actions::click(f.Picture7(27), vbRightButton);
        EXPECT_EQ(f.f.toVal(), 1);
        EXPECT_FALSE(f.Picture7(26).isVisible());
        EXPECT_FALSE(f.Picture7(43).isVisible());
        EXPECT_FALSE(f.WordEditMode);
        EXPECT_TRUE(cardShown());
        platform::forms::Forms::reset();
    }
    // Any mode but 4 and 11: nothing.
    Form1& f = page(2);
    f.Picture7(5).setVisible(true);
    f.WordEditMode = true;
    showCard();
    actions::click(f.Picture7(27));
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_TRUE(f.WordEditMode);
    EXPECT_TRUE(cardShown());
}

// Message boxes noted with whether the score window was already open when each showed, so that
// their order shows.
class LoggedDialogs : public platform::testing::ScriptedDialogs {
  public:
    int msgBox(const QString& text, int style, const QString& title) override {
        const bool scoresOpen =
            platform::forms::Forms::exists<ScoreWindow>() && scoreWindow().isLoaded();
        order.append(text + (scoresOpen ? QStringLiteral(" after the scores") : QString()));
        return ScriptedDialogs::msgBox(text, style, title);
    }
    QStringList order;
};

TEST_F(PanelArea, TheDoneBadgesAnswerWithTheirMessage) {
    for (const int mode : {4, 11}) {
        SCOPED_TRACE(mode);
        Form1& f = page(mode);
        const int badge = mode == 4 ? 35 : 42;
        f.Picture7(badge).setVisible(true);
        f.Picture7(badge).setWidth(900);
        if (mode == 4) {
            f.Picture7(27).setVisible(true);
        }
        QStringList order;
        {
            LoggedDialogs shown;
            actions::click(f.Picture7(badge));
            EXPECT_EQ(shown.messages().size(), 1);
            const auto message = shown.lastMessage();
            EXPECT_EQ(message.text, QStringLiteral(u"该句已拼写完成"));
            EXPECT_EQ(message.title, QStringLiteral(u"提示"));
            EXPECT_EQ(message.icon, platform::forms::vbInformation);
            order = shown.order;
        }
        // The fixture's dialogs answer again (a scripted service going leaves none in force).
        platform::forms::Dialogs::setCurrent(&dialogs);
        // Only the dictation of mode 11 goes on to the score window, after the message.
        EXPECT_EQ(order, QStringList{QStringLiteral(u"该句已拼写完成")});
        EXPECT_EQ(scoreWindow().isLoaded(), mode == 11);
        EXPECT_EQ(f.f.toVal(), 1);
        platform::forms::Forms::reset();
    }
}

TEST_F(PanelArea, TheWordSpellingPanelGoesToTheNextWordOnlyWithMeaningsRevealedByClick) {
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        Form1& f = page(6);
        // The word panel's spelling area, as the word panel shows it.
        platform::forms::PictureBox& spelling = f.Picture7.load(11);
        spelling.setContainer(&f.VoiceModePicture);
        spelling.move(600, 2000, 4000, 900);
        spelling.setVisible(true);
        f.Label1(144).setCaption(QStringLiteral(u"苹果"));
        wordPictureForm().WordChineseTextLabel.setCaption(QStringLiteral(u"苹果"));
        Form2& m = form2();
        for (int i = 0; i <= 2; ++i) {
            m.WordLate(i).setChecked(i == (ticked ? 1 : 0));
        }
        f.Command1.setEnabled(true);
        // A new word ahead of the lesson's start, which "下一词" makes current.
        f.AllWordTextLabel(1).setForeColor(static_cast<int>(f.WordColor.toVal()));
        f.LessonWordIndex = 0;
        f.TabModeIndex = 2;
        f.Picture7(63).setVisible(true);
        actions::click(spelling);
        EXPECT_EQ(f.LessonWordIndex.toVal(), ticked ? 1 : 0);
        // The step to the next word takes the return notice away, so only the click that just
        // pauses returns to the tab's mode.
        EXPECT_EQ(f.ModeIndex.toVal(), ticked ? 6 : 2);
        platform::forms::Forms::reset();
    }
}

TEST_F(PanelArea, TheChoiceStatisticsReturnAndThePopupClosesTheCard) {
    Form1& f = page(6);
    f.SelectModePicture.setVisible(true);
    f.TabModeIndex = 2;
    f.Picture7(63).setVisible(true);
    f.ski = true;
    actions::click(f.Picture7(78));
    EXPECT_FALSE(f.ski);
    EXPECT_EQ(f.ModeIndex.toVal(), 2);
    showCard();
    f.Picture7(49).setVisible(true);
    actions::click(f.Picture7(49));
    EXPECT_FALSE(cardShown());
}

// ---- Hover ----

TEST_F(PanelArea, MovingOverTheStatisticsClosesTheCardUnlessItIsPinned) {
    for (const int panel : {78, 72}) {
        for (const bool pinned : {false, true}) {
            SCOPED_TRACE(testing::Message() << panel << (pinned ? " pinned" : ""));
            Form1& f = page(panel == 78 ? 6 : 9);
            f.SelectModePicture.setVisible(true);
            f.WordEditMode = pinned;
            f.ski = true;
            const int tips[] = {60, 68, 74, 69, 70, 73};
            for (int tip : tips) {
                f.Picture7(tip).setVisible(true);
            }
            actions::hover(f.Picture7(panel));
            EXPECT_FALSE(f.ski);
            EXPECT_EQ(f.Timer25(26).enabled(), !pinned);
            for (int tip :
                 panel == 78 ? std::vector<int>{60, 68, 74} : std::vector<int>{69, 70, 73}) {
                EXPECT_FALSE(f.Picture7(tip).isVisible()) << tip;
            }
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(PanelArea, TheEndNoticeStaysWhileItsDelayRunsOrThePointerRestsOnIt) {
    Form1& f = page(9);
    f.Picture7(17).setVisible(true);
    f.Timer25(7).setEnabled(true);
    clock_.advance(1000);
    actions::hover(f.Picture7(72));
    EXPECT_TRUE(f.Picture7(17).isVisible()) << "within its 1500 ms";
    clock_.advance(500);
    EXPECT_FALSE(f.Picture7(17).isVisible()) << "its delay hid it";
    // Shown again; the pointer on the notice stops the delay, a move back onto the panel hides it.
    f.Picture7(17).setVisible(true);
    f.Timer25(7).setEnabled(true);
    actions::hover(f.Picture7(17));
    EXPECT_FALSE(f.Timer25(7).enabled());
    clock_.advance(2000);
    EXPECT_TRUE(f.Picture7(17).isVisible());
    actions::hover(f.Picture7(72));
    EXPECT_FALSE(f.Picture7(17).isVisible());
}

TEST_F(PanelArea, TheNewWordBadgesTellHowOftenTheWordWasStudied) {
    const struct {
        int mode;
        int badge;
        int tip;
        int label;
        int count;
        int mastered;
        const char* studied;
        bool isMastered;
        const char16_t* text;
    } cases[] = {
        {6, 48, 74, 304, 162, 161, "0", false, u"当前单词为生词（已学习0次）"},
        {6, 48, 74, 304, 162, 161, "3", true, u"当前单词为生词（已学习3次）已掌握"},
        {9, 47, 73, 301, 157, 158, "12", false, u"当前单词为生词（已学习12次）"},
        {9, 47, 73, 301, 157, 158, "3", true, u"当前单词为生词（已学习3次）已掌握"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.badge << " " << c.studied);
        Form1& f = page(c.mode);
        const float r = f.DpiRatio;
        platform::forms::PictureBox& badge = f.Picture7(c.badge);
        badge.move(600, 300, 900, 270);
        badge.setVisible(true);
        f.Label1(c.count).setCaption(QString::fromLatin1(c.studied));
        f.Label1(c.mastered).setVisible(c.isMastered);
        const int other = c.mode == 6 ? 68 : 70;
        f.Picture7(other).setVisible(true);
        actions::hover(badge);
        const platform::forms::PictureBox& tip = f.Picture7(c.tip);
        EXPECT_TRUE(tip.isVisible());
        EXPECT_EQ(f.Label1(c.label).caption(), QString::fromUtf16(c.text));
        EXPECT_FLOAT_EQ(tip.left(), 600);
        EXPECT_FLOAT_EQ(tip.top(), 570) << "directly under the badge";
        EXPECT_FLOAT_EQ(tip.width(), f.Label1(c.label).width() + 90 * r);
        EXPECT_FALSE(f.Picture7(other).isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(PanelArea, TheDialogsFollowTheLeftButtonAloneWithoutBounds) {
    const struct {
        const char* name;
        int buttons;
        float dx;
        float dy;
        bool moves;
    } moves[] = {
        {"left", vbLeftButton, 300, 150, true},
        {"right", vbRightButton, 300, 150, false},
        {"left and right", vbLeftButton | vbRightButton, 300, 150, false},
        {"past the window's left and top edges", vbLeftButton, -4500, -2490, true},
    };
    Form1& f = page(2);
    for (const int dialog : {20, 22, 49, 53, 84}) {
        platform::forms::PictureBox& panel = f.Picture7(dialog);
        for (const auto& m : moves) {
            SCOPED_TRACE(testing::Message() << dialog << " " << m.name);
            panel.move(3000, 2000);
            panel.setVisible(true);
            panel.zOrder(0);
            if (m.dx < 0) {
                // The pointer travels on the screen, the dialog under it all the way.
                actions::drag(panel, 120, 90, m.dx, m.dy, 3);
            } else {
                const int pressed = m.buttons == vbRightButton ? vbRightButton : vbLeftButton;
                actions::pressMouse(panel, pressed, 0, 120, 90);
                actions::moveMouse(panel, m.buttons, 0, 120 + m.dx, 90 + m.dy);
                actions::releaseMouse(panel, pressed, 0, 120 + m.dx, 90 + m.dy);
            }
            EXPECT_FLOAT_EQ(panel.left(), m.moves ? 3000 + m.dx : 3000);
            EXPECT_FLOAT_EQ(panel.top(), m.moves ? 2000 + m.dy : 2000);
        }
        panel.setVisible(false);
    }
}

TEST_F(PanelArea, TheOrderingStatisticsSkipAMissingHighlight) {
    for (const char* hovered : {"0", "99", "x"}) {
        SCOPED_TRACE(hovered);
        Form1& f = page(10);
        f.HoverTileIndex = QString::fromLatin1(hovered);
        actions::hover(f.Picture7(55));
        EXPECT_TRUE(f.Timer25(26).enabled()) << "the word-card rule still runs";
        platform::forms::Forms::reset();
    }
    // A highlighted tile takes the page colour again.
    Form1& f = page(10);
    f.HoverTileIndex = 1;
    f.ShowClickLabel(1).setBackColor(platform::forms::rgb(255, 0, 0));
    actions::hover(f.Picture7(55));
    EXPECT_EQ(f.ShowClickLabel(1).backColor(), f.AllWordTextPicture.backColor());
}

TEST_F(PanelArea, TheDictationStripHoverByMode) {
    const struct {
        int mode;
        bool closesCard;
    } cases[] = {{4, true}, {11, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Form1& f = page(c.mode);
        f.Picture7(27).setVisible(true);
        f.Picture7(32).setVisible(true);
        f.ski = true;
        actions::hover(f.Picture7(27));
        EXPECT_EQ(f.Timer25(26).enabled(), c.closesCard);
        EXPECT_EQ(f.ski, c.mode != 4);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
