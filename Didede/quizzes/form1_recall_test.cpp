// Sentence recall used with the mouse as a learner uses it: the cover and its reset, hovering,
// clicking, holding and double-clicking words in sub-modes "0" and "1", the cue panel on a right
// click, the "全显" button, the blank panel that goes on, and sub-mode "2" where the words sleep.
#include <functional>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/quizzes/quizzes_fixture.h"
#include "Didede/video/form26.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::click;
using platform::testing::doubleClick;
using platform::testing::hover;
using platform::testing::pressMouse;
using platform::testing::releaseMouse;

class Recall : public QuizTest {
  protected:
    // Sentences of "Hello , Lily !" style open in mode 8, sub-mode `sub`, sentence 1 shown.
    Form1& recallIn(const QList<QStringList>& sentences, const QString& sub, int chineseShown = 0) {
        Form1& f = lessonIn(sentences, 8);
        f.TM27 = sub;
        f.SoundChineseModePicture.setVisible(sub == u"2"_s);
        f.ClickChineseCheck = chineseShown;
        showSentence(f, 1);
        dialogs.clearRecords();
        return f;
    }
    Form1& standard(const QString& sub, int chineseShown = 0) {
        return recallIn({{u"Hello"_s, u","_s, u"Lily"_s, u"Bye"_s}, {u"Good"_s}}, sub,
                        chineseShown);
    }
    static bool covered(Form1& f, int i) {
        return f.ClickWordLabel(i).backColor() == f.Label1(220).backColor() &&
               f.ClickWordLabel(i).foreColor() == f.ClickWordLabel(i).backColor();
    }
    // The words 1 to SenWordCount as "#" (covered) or "." (shown).
    static QString cover(Form1& f) {
        QString marks;
        for (int i = 1; i <= f.SenWordCount.toVal(); ++i) {
            marks += covered(f, i) ? u'#' : u'.';
        }
        return marks;
    }
    static bool cardShown() {
        return platform::forms::Forms::exists<WordPictureForm>() && wordPictureForm().isVisible();
    }
    void press(Form1& f, int i, int button = 1) {
        pressMouse(f.ClickWordLabel(i), button, 0, 5, 5);
    }
    void release(Form1& f, int i, int button = 1) {
        releaseMouse(f.ClickWordLabel(i), button, 0, 5, 5);
    }
};

TEST_F(Recall, ANewSentenceCoversItsWordsAndLeavesPunctuation) {
    Form1& f = standard(u"0"_s);
    EXPECT_EQ(cover(f), u"#.##"_s);
    EXPECT_TRUE(f.ClickWordLine(1).isVisible());
    EXPECT_FALSE(f.ClickWordLine(2).isVisible());
    EXPECT_FALSE(f.ClickWordChineseLabel.isVisible());
    EXPECT_TRUE(f.Label1(122).isVisible());

    // The reset button and F12 both cover again what was shown.
    for (const auto& reset : {std::function<void()>([&] { click(f.ClickWordModeCommand(4)); }),
                              std::function<void()>([&] { f.ClickModeRest(); })}) {
        click(f.ClickWordLabel(1));
        click(f.ClickWordLabel(3));
        EXPECT_EQ(cover(f), u"...#"_s);
        reset();
        EXPECT_EQ(cover(f), u"#.##"_s);
        EXPECT_FALSE(f.Picture7(57).isVisible());
        EXPECT_FALSE(f.ModeShape(31).isVisible());
        EXPECT_FALSE(f.WordCuePicture.isVisible());
        EXPECT_TRUE(f.LastClickWordIndex.isEmpty());
    }
    EXPECT_EQ(f.ClickWordModeCommand(4).caption(), u"重置"_s);
}

TEST_F(Recall, TheHintLineFollowsTheSubMode) {
    const struct {
        const char16_t* sub;
        const char16_t* hint;
    } cases[] = {{u"1", u"单击显示/隐藏单词，双击显示/隐藏整句，左键单词提示"},
                 {u"2", u"听句子读音选择正确的译文"},
                 {u"0", u"鼠标悬停读词，点击显示单词，再点击显示词义，左键重置/复读单词"},
                 {u"", u"鼠标悬停读词，点击显示单词，再点击显示词义，左键重置/复读单词"}};
    Form1& f = standard(u"0"_s);
    for (const auto& c : cases) {
        f.TM27 = QString::fromUtf16(c.sub);
        f.ClickText();
        EXPECT_EQ(f.Label1(41).caption(), QString::fromUtf16(c.hint))
            << QString::fromUtf16(c.sub).toStdString();
    }
}

TEST_F(Recall, ADoubleClickInSubModeOneTogglesTheWholeSentenceLater) {
    const struct {
        const char* name;
        QList<int> openFirst;
        const char16_t* after;
        bool notice;
    } cases[] = {{"partly shown", {1}, u"....", true},
                 {"all covered", {}, u"....", true},
                 {"wholly shown", {1, 3, 4}, u"#.##", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = standard(u"1"_s);
        for (int i : c.openFirst) {
            click(f.ClickWordLabel(i));
        }
        const QString before = cover(f);
        doubleClick(f.ClickWordLabel(3));
        // The two clicks of the pair leave the word as it was.
        EXPECT_EQ(cover(f), before);
        clock_.advance(150);
        EXPECT_EQ(cover(f), before);
        clock_.advance(60);
        EXPECT_EQ(cover(f), QString::fromUtf16(c.after));
        EXPECT_EQ(f.Picture7(57).isVisible(), c.notice);
        if (c.notice) {
            EXPECT_EQ(f.Label1(261).caption(), u"点击页面空白处可以进入下一句"_s);
            EXPECT_EQ(f.Picture7(57).width(), f.Label1(261).width() + 150 * f.DpiRatio);
            EXPECT_EQ(f.ModeShape(32).width(), f.Picture7(57).width());
        }
        EXPECT_FALSE(f.Timer25(1).enabled());
        platform::forms::Forms::reset();
    }
}

TEST_F(Recall, ARightReleaseCancelsThePendingDoubleClickAndOutsideModeEightNothingHappens) {
    Form1& f = standard(u"1"_s);
    doubleClick(f.ClickWordLabel(1));
    click(f.ClickWordLabel(3), 2);
    clock_.advance(300);
    EXPECT_EQ(cover(f), u"#.##"_s);

    doubleClick(f.ClickWordLabel(1));
    f.ModeIndex = 1;
    clock_.advance(300);
    EXPECT_EQ(cover(f), u"#.##"_s);
    EXPECT_FALSE(f.Timer25(1).enabled());
}

TEST_F(Recall, HoldingAWordInSubModeZeroActsOnTheWholeSentence) {
    const struct {
        const char* name;
        int heldMs;
        int button;
        const char16_t* afterRelease;
        bool card;
    } cases[] = {
        {"short left press", 300, 1, u"..##", false},
        {"held, left release opens the card", 450, 1, u"....", true},
        {"held, right release covers the word again", 450, 2, u"#...", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = standard(u"0"_s);
        press(f, 1, c.button);
        clock_.advance(c.heldMs);
        if (c.heldMs >= 400) {
            EXPECT_EQ(cover(f), u"...."_s);
            EXPECT_EQ(f.Label1(261).caption(), u"点击页面空白处可以进入下一句"_s);
            EXPECT_TRUE(f.Picture7(57).isVisible());
        }
        release(f, 1, c.button);
        EXPECT_EQ(cover(f), QString::fromUtf16(c.afterRelease));
        EXPECT_EQ(cardShown(), c.card);
        EXPECT_FALSE(f.Timer25(28).enabled());
        platform::forms::Forms::reset();
    }

    // Held again on the wholly shown sentence, it covers it all.
    Form1& f = standard(u"0"_s);
    for (int i : {1, 3, 4}) {
        click(f.ClickWordLabel(i));
    }
    EXPECT_TRUE(f.ClickAllShown);
    press(f, 3);
    clock_.advance(400);
    EXPECT_EQ(cover(f), u"#.##"_s);
}

TEST_F(Recall, AfterAStartWithoutASubModeSettingTheWordsActAsInSubModeZero) {
    // The menu ticks "0" when the settings name no sub-mode; the words follow the tick.
    for (const char16_t* kept : {u"", u"7"}) {
        SCOPED_TRACE(QString::fromUtf16(kept).toStdString());
        Form1& f = standard(QString::fromUtf16(kept));
        click(f.ClickWordLabel(3));
        EXPECT_EQ(cover(f), u"#..#"_s) << "a click uncovers";
        press(f, 1);
        clock_.advance(400);
        EXPECT_EQ(cover(f), u"...."_s) << "a hold acts on the whole sentence";
        release(f, 1);
        EXPECT_EQ(f.TM27.toText(), QString::fromUtf16(kept)) << "the setting is kept as read";
        platform::forms::Forms::reset();
    }
}

TEST_F(Recall, AClickUncoversAndPlacesTheCuePanelASecondOpensTheCard) {
    Form1& f = standard(u"0"_s);
    f.WordCuePicture.setVisible(false);
    click(f.ClickWordLabel(3));
    EXPECT_EQ(cover(f), u"#..#"_s);
    const float r = f.DpiRatio;
    const auto& word = f.ClickWordLabel(3);
    EXPECT_FALSE(f.WordCuePicture.isVisible());
    EXPECT_EQ(f.WordCuePicture.top(), word.top() + word.height() + 1045 * r);
    const float wanted = word.left() + 3125 * r;
    const float limit = f.width() - f.WordCuePicture.width() - 180 * r;
    EXPECT_EQ(f.WordCuePicture.left(), std::min(wanted, limit));
    EXPECT_FALSE(cardShown());
    EXPECT_EQ(f.ClickWordIndex.toVal(), 3);
    click(f.ClickWordLabel(3));
    EXPECT_TRUE(cardShown());
    EXPECT_EQ(f.CurrentWord.toText(), u"lily"_s);

    // A click on punctuation keeps the word before as the current one.
    click(f.ClickWordLabel(2));
    EXPECT_EQ(f.ClickWordIndex.toVal(), 3);
    EXPECT_EQ(cover(f), u"#..#"_s);
}

TEST_F(Recall, RightClicksInSubModeOneOpenTheCuePanelThenStepIt) {
    Form1& f = standard(u"1"_s);
    click(f.ClickWordLabel(3), 2);
    // A fresh panel: no cue given yet.
    EXPECT_EQ(f.CueStep.toVal(), 0);
    EXPECT_TRUE(f.WordCuePicture.isVisible());
    const float r = f.DpiRatio;
    const auto& word = f.ClickWordLabel(3);
    EXPECT_EQ(f.WordCuePicture.top(), word.top() + word.height() + 1045 * r);
    const float wanted = word.left() + f.BackModePicture.left();
    EXPECT_EQ(f.WordCuePicture.left(),
              std::min(wanted, f.width() - f.WordCuePicture.width() - 180 * r));

    // The same word again while the panel shows: one cue step, no reset.
    click(f.ClickWordLabel(3), 2);
    EXPECT_GT(f.CueStep.toVal(), 0);
    // Another word: a fresh panel.
    click(f.ClickWordLabel(4), 2);
    EXPECT_EQ(f.CueStep.toVal(), 0);
    EXPECT_EQ(cover(f), u"#.##"_s);

    // A shown word's right click opens its card and asks for its new-word mark.
    click(f.ClickWordLabel(1));
    click(f.ClickWordLabel(1), 2);
    EXPECT_TRUE(cardShown());
    EXPECT_EQ(f.CurrentWriteIndex.toVal(), 1);
}

// "重置" covers the sentence and closes the cue panel but leaves the word cued and its cues: F5 on
// the word whose whole word the panel showed goes on at once and uncovers it; after any other cue
// the first F5 shows the whole word in the panel, the second uncovers it.
TEST_F(Recall, F5AfterTheResetGoesOnFromTheCuesTheWordHad) {
    constexpr int kF1 = 112;
    constexpr int kF5 = 116;
    const struct {
        const char* name;
        int cue;
        const char16_t* afterOneF5;
        bool panelAfterOneF5;
    } cases[] = {{"the whole word cued", kF5, u"#..#", false},
                 {"the meaning cued", kF1, u"#.##", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = standard(u"1"_s);
        click(f.ClickWordLabel(3), 2);
        ASSERT_TRUE(f.WordCuePicture.isVisible());
        key(f, c.cue);
        click(f.ClickWordModeCommand(4));
        ASSERT_EQ(cover(f), u"#.##"_s);
        ASSERT_FALSE(f.WordCuePicture.isVisible());
        key(f, kF5);
        EXPECT_EQ(cover(f), QString::fromUtf16(c.afterOneF5));
        EXPECT_EQ(f.WordCuePicture.isVisible(), c.panelAfterOneF5);
        if (c.panelAfterOneF5) {
            EXPECT_EQ(f.CueWordTextLabel.caption(),
                      wordPictureForm().WordEnglishTextLabel.caption());
            key(f, kF5);
            EXPECT_EQ(cover(f), u"#..#"_s);
            EXPECT_FALSE(f.WordCuePicture.isVisible());
        }
    }
}

TEST_F(Recall, HoveringACoveredWordCountsOneStudyOnEntering) {
    Form1& f = standard(u"0"_s);
    const auto studies = [] { return wordPictureForm().Label6.caption(); };
    hover(f.ClickWordLabel(1));
    EXPECT_EQ(f.CurrentWord.toText(), u"hello"_s);
    EXPECT_EQ(studies(), u"1"_s);
    EXPECT_TRUE(f.ClickWordRead);
    EXPECT_TRUE(f.ModeShape(31).isVisible());
    hover(f.ClickWordLabel(1), 10, 10);
    EXPECT_EQ(studies(), u"1"_s);
    // Away to the blank panel, another word, and back.
    hover(f.ClickWordModePicture);
    EXPECT_FALSE(f.ClickWordRead);
    EXPECT_FALSE(f.ModeShape(31).isVisible());
    hover(f.ClickWordLabel(3));
    hover(f.ClickWordModePicture);
    hover(f.ClickWordLabel(1));
    EXPECT_EQ(f.CurrentWord.toText(), u"hello"_s);
    EXPECT_EQ(studies(), u"2"_s);
    EXPECT_TRUE(f.ClickWordRead);

    // A shown word is neither looked up nor counted.
    click(f.ClickWordLabel(4));
    hover(f.ClickWordModePicture);
    const QString current = f.CurrentWord.toText();
    hover(f.ClickWordLabel(4));
    EXPECT_EQ(f.CurrentWord.toText(), current);
    EXPECT_EQ(studies(), u"2"_s);
    EXPECT_FALSE(f.ClickWordRead);
    EXPECT_FALSE(f.ModeShape(31).isVisible());
}

// In sub-mode "0" the words are read: entering a covered word pauses the sentence and reads the
// word; a right release covers the word again and reads it.
TEST_F(Recall, InSubModeZeroTheWordIsReadAndTheSentencePaused) {
    for (const char16_t* sub : {u"0", u"1"}) {
        SCOPED_TRACE(QString::fromUtf16(sub).toStdString());
        const bool reads = QString::fromUtf16(sub) == u"0"_s;
        Form1& f = standard(QString::fromUtf16(sub));
        f.Timer25(21).setEnabled(true);  // the sentence plays
        f.Timer25(6).setEnabled(false);
        hover(f.ClickWordLabel(1));
        EXPECT_EQ(f.Timer25(21).enabled(), !reads) << "the sentence paused";
        EXPECT_EQ(f.Timer25(6).enabled(), reads) << "the word read";
        platform::forms::Forms::reset();
    }
    Form1& f = standard(u"0"_s);
    click(f.ClickWordLabel(1));
    ASSERT_EQ(cover(f), u"..##"_s);
    f.Timer25(6).setEnabled(false);
    click(f.ClickWordLabel(1), 2);
    EXPECT_EQ(cover(f), u"#.##"_s);
    EXPECT_EQ(f.CurrentWord.toText(), u"hello"_s);
    EXPECT_TRUE(f.Timer25(6).enabled()) << "the word read";
}

TEST_F(Recall, TheLevelStripFollowsOnlyWhileItsMenuItemIsTicked) {
    for (const bool ticked : {true, false}) {
        Form1& f = standard(u"1"_s);
        f.TM49 = ticked ? u"1"_s : u"0"_s;
        hover(f.ClickWordLabel(1));
        EXPECT_EQ(form26().isVisible(), ticked);
        hover(f.ClickWordModePicture);
        EXPECT_FALSE(form26().isVisible());
        platform::forms::Forms::reset();
    }
}

// The count a hover adds can widen the strip's number and bring its tick: the strip is laid out
// again after the count, so the tick stands after the number and inside the strip.
TEST_F(Recall, TheLevelStripIsLaidOutAfterTheHoversCount) {
    Form1& f = standard(u"1"_s);
    f.TM49 = u"1"_s;
    f.WordPassNum = 10;
    // A new word studied nine times: this hover is its tenth study and masters it.
    f.BasicLabel(1).setCaption(
        f.BasicLabel(1).caption().replace(u"^Lily$lily$$"_s, u"^Lily$lily$◆$"_s));
    f.WordStudyData = u"*lily$9$◆$c\\1$$$$*"_s;
    hover(f.ClickWordLabel(3));
    Form26& strip = form26();
    ASSERT_TRUE(strip.isVisible());
    ASSERT_EQ(strip.Label1(163).caption(), u"10"_s);
    ASSERT_TRUE(strip.Label1(168).isVisible());
    const float r = f.DpiRatio;
    const platform::forms::Label& count = strip.Label1(163);
    const platform::forms::Label& tick = strip.Label1(168);
    const platform::forms::PictureBox& counts = strip.Picture7(58);
    EXPECT_GE(tick.left(), count.left() + count.width()) << "the tick after the number";
    EXPECT_LE(tick.left() + tick.width(), counts.width()) << "the tick inside its box";
    EXPECT_FLOAT_EQ(counts.width(), 670 * r);
    EXPECT_FLOAT_EQ(strip.width(), counts.left() + counts.width() + 15 * r);
}

TEST_F(Recall, ShowAllTakesThreeClicksWithTheChineseHiddenAndTwoWithItShown) {
    const struct {
        int chineseShown;
        QStringList notices;
    } cases[] = {{0, {u"继续点击“全显”按钮可以显示中文"_s, u"继续点击“全显”按钮可以进入下一句"_s}},
                 {1, {u"继续点击“全显”按钮可以进入下一句"_s}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chineseShown);
        Form1& f = standard(u"0"_s, c.chineseShown);
        EXPECT_EQ(f.ClickWordChineseLabel.isVisible(), c.chineseShown == 1);
        for (const QString& notice : c.notices) {
            click(f.ClickWordModeCommand(2));
            EXPECT_EQ(cover(f), u"...."_s);
            EXPECT_EQ(f.Label1(261).caption(), notice);
            EXPECT_TRUE(f.Picture7(57).isVisible());
            EXPECT_EQ(f.f.toVal(), 1);
        }
        EXPECT_TRUE(f.ClickWordChineseLabel.isVisible());
        EXPECT_FALSE(f.Label1(122).isVisible());
        click(f.ClickWordModeCommand(2));
        EXPECT_EQ(f.f.toVal(), 2);
        platform::forms::Forms::reset();
    }
}

TEST_F(Recall, TheChineseButtonSwapsTheLineAndItsPlaceholder) {
    Form1& f = standard(u"0"_s);
    click(f.ClickWordModeCommand(3));
    EXPECT_TRUE(f.ClickWordChineseLabel.isVisible());
    EXPECT_FALSE(f.Label1(122).isVisible());
    click(f.ClickWordModeCommand(3));
    EXPECT_FALSE(f.ClickWordChineseLabel.isVisible());
    EXPECT_TRUE(f.Label1(122).isVisible());
}

TEST_F(Recall, InSubModeTwoTheWordsSleepAndShowAllOnlyExplains) {
    Form1& f = standard(u"2"_s);
    click(f.ClickWordLabel(1));
    press(f, 3);
    clock_.advance(500);
    release(f, 3);
    doubleClick(f.ClickWordLabel(4));
    clock_.advance(300);
    const QString current = f.CurrentWord.toText();
    hover(f.ClickWordLabel(1));
    EXPECT_EQ(cover(f), u"#.##"_s);
    EXPECT_EQ(f.CurrentWord.toText(), current);
    EXPECT_FALSE(f.ClickWordRead);
    click(f.ClickWordModeCommand(2));
    // (The page's usage note may come first, while the clock runs.)
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last().text, u"选择中文后会自动显示英文句子"_s);
    EXPECT_EQ(dialogs.messages().last().title, u"提示"_s);
    EXPECT_EQ(cover(f), u"#.##"_s);
}

TEST_F(Recall, TheBlankPanelGoesOnOnlyWhenNothingIsCoveredOrOpen) {
    Form1& f = standard(u"1"_s);
    click(f.ClickWordLabel(1));
    click(f.ClickWordLabel(3));
    click(f.ClickWordModePicture);
    EXPECT_EQ(f.f.toVal(), 1);
    click(f.ClickWordLabel(4));
    // The cue panel open: the click only closes it.
    f.WordCuePicture.setVisible(true);
    click(f.ClickWordModePicture);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_FALSE(f.WordCuePicture.isVisible());
    click(f.ClickWordModePicture);
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_EQ(cover(f), u"#"_s);

    // At the last sentence the lesson's end action: back to the first sentence.
    click(f.ClickWordLabel(1));
    click(f.ClickWordModePicture);
    EXPECT_EQ(f.f.toVal(), 1);
}

}  // namespace
}  // namespace Didede
