// The word labels of the full text as a learner clicks them: a left click underlines the sentence,
// makes it current and plays it once; a right click looks the word up with the player paused at
// the sentence; Shift sends the sentence to the notebook; a press held 300 ms hands the word to
// the word modes; a double click shows the Chinese under the sentence; the note popup stays inside
// the window.
#include <QRectF>
#include <QRegularExpression>
#include <functional>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/textviews/text_clicks_fixture.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;

TEST_F(TextClicksTest, ALeftClickUnderlinesOneSentenceMakesItCurrentAndPlaysItOnce) {
    const struct {
        int label;
        int sentence;
        int before;        // the boundary label before the sentence
        int end;           // its own boundary label
        int senWordIndex;  // -1: left as it was (a punctuation label)
        const char* seek;
    } cases[] = {
        // The first word of the lesson: the backward walk runs out at 0.
        {1, 1, 0, 5, 1, "seek 1 exact"},
        {8, 2, 5, 11, 3, "seek 3 exact"},
        {15, 3, 11, 16, 4, "seek 5 exact"},
        // Punctuation: the sentence, but no word position.
        {2, 1, 0, 5, -1, "seek 1 exact"},
        {20, 4, 16, 21, -1, "seek 7 exact"},
    };
    Form1& f = inFullText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        form32().Label2.setCaption(QStringLiteral("0"));
        f.SenWordIndex = 99;
        media_.clearLog();
        actions::click(f.AllWordTextLabel(c.label));
        EXPECT_EQ(f.f.toVal(), c.sentence);
        EXPECT_EQ(f.AllWordIndex.toVal(), c.before);
        EXPECT_EQ(f.SenEndCount.toVal(), c.end + 1);
        EXPECT_EQ(f.SenWordIndex.toVal(), c.senWordIndex < 0 ? 99 : c.senWordIndex);
        // The views brought to the sentence underline it from the boundary before it.
        QList<int> underlined;
        for (int k = std::max(c.before, 1); k < c.end; ++k) {
            underlined << k;
        }
        EXPECT_EQ(shownLines(f, false), underlined) << "exactly one sentence underlined";
        EXPECT_TRUE(f.NoteReadSen);
        EXPECT_EQ(f.SeeMode.toVal(), 1);
        EXPECT_EQ(f.ViewMode.toVal(), 1);
        EXPECT_TRUE(f.Timer25(46).enabled()) << "the study count follows";
        EXPECT_TRUE(f.ReadTimer.enabled());
        EXPECT_EQ(form32().Label2.caption(), QStringLiteral("1"));
        EXPECT_EQ(playerCommands(), (QStringList{QLatin1String(c.seek), "play"}));
        f.Timer25(46).setEnabled(false);
    }
}

TEST_F(TextClicksTest, WithAReadCountOf0AClickShowsTheSentenceButPlaysNothing) {
    Form1& f = inFullText();
    f.AllReadCount = 0;
    actions::click(f.AllWordTextLabel(13));
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_EQ(shownLines(f, false), (QList<int>{11, 12, 13, 14, 15}));
    EXPECT_TRUE(f.ReadTimer.enabled());
    EXPECT_EQ(playerCommands(), QStringList{QStringLiteral("seek 5 exact")});
}

TEST_F(TextClicksTest, TheClickHintsShowForTheFirstClicksOfTheFirstStartsBesideTheWord) {
    const struct {
        int clicksBefore;
        int starts;
        bool first, second;
    } cases[] = {{0, 1, true, false}, {0, 2, true, false},  {0, 3, false, false},
                 {1, 1, false, true}, {1, 2, false, false}, {2, 1, false, false}};
    Form1& f = inFullText();
    const float r = f.DpiRatio;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clicksBefore << " clicks, start " << c.starts);
        f.SenClickCount = c.clicksBefore == 0 ? Variant() : Variant(c.clicksBefore);
        f.StartCount = c.starts;
        actions::click(f.AllWordTextLabel(3));
        EXPECT_EQ(f.Picture7(41).isVisible(), c.first);
        EXPECT_EQ(f.Picture7(30).isVisible(), c.second);
        const platform::forms::Label& word = f.AllWordTextLabel(3);
        EXPECT_FLOAT_EQ(f.Picture7(30).left(), word.left() + word.width() + 60 * r);
        EXPECT_FLOAT_EQ(f.Picture7(41).top(), word.top() + word.height() + 30 * r);
    }
}

TEST_F(TextClicksTest, ARightClickLooksUpTheWordWithThePlayerPausedAtTheSentence) {
    const struct {
        int label;
        int word;  // the label looked up
        int sentence;
    } cases[] = {
        {8, 8, 2},
        // The opening quotation mark: the word after it.
        {6, 7, 2},
        // The closing full stop: the word before it.
        {4, 3, 1},
        {20, 19, 4},
    };
    Form1& f = inFullText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        f.ReadTimer.setEnabled(true);
        f.Picture7(41).setVisible(true);
        media_.clearLog();
        const QString lesson = f.LessonData.toText();
        actions::click(f.AllWordTextLabel(c.label), platform::forms::vbRightButton);
        EXPECT_EQ(f.AllCurrentWord.toVal(), c.word);
        EXPECT_EQ(f.f.toVal(), c.sentence);
        EXPECT_EQ(f.SenWordIndex.toVal(), c.word - f.AllWordIndex.toVal());
        EXPECT_EQ(f.ClickWordIndex.toVal(), f.SenWordIndex.toVal());
        EXPECT_FALSE(f.NoteReadSen);
        EXPECT_FALSE(f.ReadTimer.enabled());
        EXPECT_FALSE(f.Picture7(41).isVisible());
        EXPECT_EQ(f.LessonData.toText().count(QStringLiteral("◆")),
                  lesson.count(QStringLiteral("◆")))
            << "without Ctrl the new-word toggle leaves the marks";
        EXPECT_TRUE(wordPictureForm().isVisible()) << "the word's card shows";
        // The word clicked (or the one beside a punctuation mark) is current, in the user word
        // dictionary, and asked to sound.
        EXPECT_EQ(f.CurrentWord.toText(), f.AllWordTextLabel(c.word).caption().toLower());
        EXPECT_TRUE(
            f.WordData.contains(QLatin1Char('$') + f.CurrentWord.toText() + QStringLiteral("[]")));
        EXPECT_TRUE(f.Timer25(6).enabled());
        const QStringList player = playerCommands();
        ASSERT_EQ(player.size(), 3) << player.join(u',').toStdString();
        EXPECT_TRUE(player[0].startsWith(QStringLiteral("seek ")));
        EXPECT_EQ(player.mid(1), (QStringList{"play", "pause"}));
    }
}

TEST_F(TextClicksTest, ARightClickOnAnUntimedSentenceOfASelfBuiltCourseLeavesThePlayerAlone) {
    Form1& f = inFullText();
    f.CurrentBook = QStringLiteral("自建教材");
    f.BasicLabel(2).setCaption(lessons::replaceRecordField(
        lessons::replaceRecordField(f.BasicLabel(2).caption(), 2, QStringLiteral("0")), 3,
        QStringLiteral("0")));
    actions::click(f.AllWordTextLabel(8), platform::forms::vbRightButton);
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_TRUE(playerCommands().filter(QRegularExpression("^(seek|play|pause)")).isEmpty())
        << playerCommands().join(u',').toStdString();
}

TEST_F(TextClicksTest, ShiftAndAClickSendTheSentenceToTheNotebookOrTakeItOut) {
    const struct {
        const char16_t* course;
        int showLessonMode;
        const char* call;
        const char16_t* message;
    } cases[] = {
        {u"三年级上册点读版", 0, "SetNote", u""},
        {u"三年级上册点读版", 1, "SetNote", u""},
        {u"我的笔记本", 0, "ToDel", u""},
        {u"我的笔记本", 1, "", u"请切换回“显示全文”模式再删除"},
    };
    makeFolder(QStringLiteral("\\Book\\我的笔记本"));
    Form1& f = inFullText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        f.CurrentBook = QString::fromUtf16(c.course);
        f.ShowLessonMode = c.showLessonMode;
        f.MarkWordFlag = true;
        // Put in: the notice after the import; taken out: the lesson reloaded one shorter.
        f.RichTextBox1.setText(QStringLiteral("*"));
        f.Picture7(23).setVisible(false);
        const double sentences = f.AllSenCount.toVal();
        const qsizetype shown = dialogs.messages().size();
        actions::click(f.AllWordTextLabel(9));
        EXPECT_EQ(f.Picture7(23).isVisible(), QLatin1String(c.call) == "SetNote");
        EXPECT_EQ(f.AllSenCount.toVal() == sentences - 1, QLatin1String(c.call) == "ToDel");
        const QString message = QString::fromUtf16(c.message);
        EXPECT_EQ(dialogs.messages().size(), shown + (message.isEmpty() ? 0 : 1));
        if (!message.isEmpty()) {
            EXPECT_EQ(dialogs.lastMessage().text, message);
            EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
            EXPECT_EQ(dialogs.lastMessage().style, platform::forms::vbInformation);
        }
        // Without Ctrl the key mark stays as it was.
        EXPECT_FALSE(lessons::isKeySentence(f.BasicLabel(2).caption()));
    }
    f.MarkWordFlag = false;
    f.Picture7(23).setVisible(false);
    const double sentences = f.AllSenCount.toVal();
    actions::click(f.AllWordTextLabel(9));
    EXPECT_FALSE(f.Picture7(23).isVisible());
    EXPECT_EQ(f.AllSenCount.toVal(), sentences);
}

TEST_F(TextClicksTest, APressHeldHandsTheWordOverAndItsReleaseIsQuiet) {
    const struct {
        bool alt;
        qint64 held;
        const char* handOver;  // "" when the release came first
    } cases[] = {
        {false, 300, "Timer25(39)"}, {true, 300, "Timer25(34)"}, {false, 100, ""}, {true, 100, ""}};
    Form1& f = inFullText();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alt << " " << c.held);
        f.ModeIndex = 1;
        f.AllMiniWord = c.alt;
        f.f = 1;
        actions::click(f.AllWordTextLabel(1));
        f.Timer25(46).setEnabled(false);
        media_.clearLog();
        platform::forms::Label& word = f.AllWordTextLabel(14);
        word.raiseMouseDown(platform::forms::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(f.nzc.toVal(), 14);
        EXPECT_TRUE(f.ski);
        f.Picture7(59).setVisible(false);
        f.Picture7(63).setVisible(false);
        clock_.advance(c.held);
        const bool handedOver = QLatin1String(c.handOver) != "";
        // The hand-over switched to a word mode with its return hint: word fill (59) with Alt.
        EXPECT_EQ(f.Picture7(c.alt ? 59 : 63).isVisible(), handedOver);
        EXPECT_EQ(f.ModeIndex.toVal(), handedOver ? (c.alt ? 9 : 6) : 1);
        media_.clearLog();
        form32().Label2.setCaption(QStringLiteral("0"));
        f.SeeMode = 0;
        word.raiseMouseUp(platform::forms::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(f.SeeMode.toVal(), 1);
        EXPECT_EQ(form32().Label2.caption(), QStringLiteral("1"));
        EXPECT_EQ(f.f.toVal(), 3) << "the held or the clicked word's sentence";
        EXPECT_EQ(playerCommands().isEmpty(), handedOver) << "a quiet release after the hand-over";
        EXPECT_FALSE(f.Timer25(39).enabled());
        EXPECT_FALSE(f.Timer25(34).enabled());
        clock_.advance(400);
        EXPECT_EQ(f.ModeIndex.toVal(), handedOver ? (c.alt ? 9 : 6) : 1)
            << "a quick release cancels the hold";
    }
}

TEST_F(TextClicksTest, ADoubleClickShowsTheChineseUnderTheSentenceUnlessTheTextShowsIt) {
    Form1& f = inFullText();
    const float r = f.DpiRatio;
    f.AllChineseCheck = 1;
    actions::doubleClick(f.AllWordTextLabel(8));
    EXPECT_FALSE(f.Picture7(16).isVisible()) << "the Chinese stands in the text already";

    f.AllChineseCheck = 0;
    f.TextWrapWidth = 100000;
    f.om = 1;
    actions::doubleClick(f.AllWordTextLabel(8));
    platform::forms::PictureBox& popup = f.Picture7(16);
    ASSERT_TRUE(popup.isVisible());
    EXPECT_EQ(f.Label1(129).caption(), QStringLiteral("我是萨姆。"));
    // A course whose text runs in rows: at the text's left margin, under the sentence's last row
    // (its boundary label).
    EXPECT_FLOAT_EQ(popup.left(), f.AllWordTextLabel(1).left());
    EXPECT_FLOAT_EQ(popup.top(),
                    f.AllWordTextLabel(8).height() + f.AllWordTextLabel(11).top() + 30 * r);
    // The double click itself hides the study-count strip (the release after it brings the
    // strip back beside the sentence).
    form32().show();
    f.AllWordTextLabel_DblClick(8);
    EXPECT_FALSE(form32().isVisible());
    EXPECT_FLOAT_EQ(popup.width(), f.Label1(129).width() + 60 * r);
    const float extra = f.WinOrder.toVal() == 0 ? 90 * r : 45 * r;
    EXPECT_FLOAT_EQ(popup.height(), f.Label1(129).height() + extra);
    // A single click closes it.
    actions::click(f.AllWordTextLabel(8));
    EXPECT_FALSE(popup.isVisible());

    // A passage course in another order: under the clicked word, at its left.
    f.Label1(236).setCaption(f.CurrentBook + QStringLiteral("$"));
    f.om = 2;
    actions::doubleClick(f.AllWordTextLabel(8));
    EXPECT_FLOAT_EQ(popup.left(), f.AllWordTextLabel(8).left());
    EXPECT_FLOAT_EQ(popup.top(),
                    f.AllWordTextLabel(8).height() + f.AllWordTextLabel(8).top() + 30 * r);

    // A passage course in lesson order: at the start of the sentence's last row while it runs
    // over two rows, at its first word once it stands on one.
    f.om = 1;
    actions::doubleClick(f.AllWordTextLabel(8));
    platform::forms::Label& first =
        f.AllWordTextLabel(static_cast<int>(f.AllWordIndex.toVal()) + 1);
    platform::forms::Label& end = f.AllWordTextLabel(static_cast<int>(f.SenEndCount.toVal()) - 1);
    ASSERT_NE(&first, &end);
    end.setTop(first.top() + first.height() + 60 * r);
    end.setLeft(first.left() + 500 * r);
    f.AllWordTextLabel_DblClick(8);
    EXPECT_FLOAT_EQ(popup.left(), end.left()) << "two rows: the last row's start";
    end.setTop(first.top());
    f.AllWordTextLabel_DblClick(8);
    EXPECT_FLOAT_EQ(popup.left(), first.left()) << "one row: the first word";
}

TEST_F(TextClicksTest, AChineseWiderThanARowWrapsIntoWholeLinesOfTheRowWidth) {
    Form1& f = inFullText();
    const float r = f.DpiRatio;
    f.AllChineseCheck = 0;
    // The one-line width of the Chinese, measured as the popup measures it.
    f.TextWrapWidth = 100000;
    actions::doubleClick(f.AllWordTextLabel(8));
    const float line = f.Label1(129).width();
    const float lineHeight = f.Label1(129).height();
    const struct {
        double rows;  // the one-line width in rows
        int lines;
    } cases[] = {{2.5, 3}, {1.5, 2}, {0.9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        const double row = std::round(line / c.rows);
        f.TextWrapWidth = row;
        actions::doubleClick(f.AllWordTextLabel(8));
        EXPECT_FLOAT_EQ(f.Label1(129).height(), c.lines * lineHeight);
        EXPECT_FLOAT_EQ(f.Label1(129).width(), c.lines == 1 ? line : static_cast<float>(row));
        EXPECT_FLOAT_EQ(f.Picture7(16).width(), f.Label1(129).width() + 60 * r);
    }
    // No row width: one line, no division.
    f.TextWrapWidth = 0;
    actions::doubleClick(f.AllWordTextLabel(8));
    EXPECT_FLOAT_EQ(f.Label1(129).width(), line);
}

TEST_F(TextClicksTest, ThePopupIsKeptInsideTheTextOnTheRight) {
    Form1& f = inFullText();
    const float r = f.DpiRatio;
    f.AllChineseCheck = 0;
    f.TextWrapWidth = 100000;
    f.Label1(236).setCaption(f.CurrentBook);
    f.om = 2;
    f.AllWordTextLabel(8).setLeft(f.AllWordTextPicture.width() - 200);
    actions::doubleClick(f.AllWordTextLabel(8));
    platform::forms::PictureBox& popup = f.Picture7(16);
    EXPECT_FLOAT_EQ(popup.left(), f.AllWordTextPicture.width() - popup.width() - 485 * r);
}

TEST_F(TextClicksTest, HoveringOntoAnotherWordClosesTheCardAMomentLater) {
    const struct {
        int label;
        bool editing;
        bool timer;
    } cases[] = {{3, false, true},
                 {3, false, false},  // the same word again
                 {4, false, false},  // punctuation
                 {7, true, false},   // the card is held open
                 {8, false, true}};
    Form1& f = inFullText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        f.Timer25(26).setEnabled(false);
        f.WordEditMode = c.editing;
        f.ViewMode = 2;
        actions::hover(f.AllWordTextLabel(c.label));
        EXPECT_EQ(f.Timer25(26).enabled(), c.timer);
        EXPECT_EQ(f.ViewMode.toVal(), 1);
        EXPECT_EQ(f.LastHoverWordIndex.toVal(), c.label);
    }
}

TEST_F(TextClicksTest, TheNotePopupStandsUnderTheSentenceStartAndInsideTheWindow) {
    Form1& f = inFullText();
    const float r = f.DpiRatio;
    platform::forms::PictureBox& note = f.Picture7(22);
    // Sentence 2: under the boundary label before it, through the panels' offsets.
    f.f = 2;
    f.ShowSentence();
    f.AllWordMainPicture.setTop(-300);
    form32().show();
    f.SetAnnoShow();
    const platform::forms::Label& start = f.AllWordTextLabel(5);
    const float panelsTop = f.AllWordModePicture.top() + f.AllWordTextPicture.top() - 300;
    const float panelsLeft =
        f.AllWordModePicture.left() + f.AllWordTextPicture.left() + f.AllWordMainPicture.left();
    EXPECT_TRUE(note.isVisible());
    EXPECT_FALSE(form32().isVisible());
    EXPECT_FLOAT_EQ(note.top(), panelsTop + start.top() + start.height() + 60 * r);
    EXPECT_FLOAT_EQ(note.left(), std::max(0.0f, panelsLeft + start.left() - 375 * r));

    // Sentence 1 has no boundary before it: under its first label.
    f.f = 1;
    f.ShowSentence();
    f.AllWordMainPicture.setTop(0);
    f.SetAnnoShow();
    EXPECT_FLOAT_EQ(note.top(), panelsTop + 300 + f.AllWordTextLabel(1).top() +
                                    f.AllWordTextLabel(1).height() + 60 * r);

    // On the last row of a long text and at the right edge: inside the window.
    f.f = 4;
    f.ShowSentence();
    f.AllWordTextLabel(16).move(f.width(), f.height());
    f.SetAnnoShow();
    EXPECT_FLOAT_EQ(note.top(), f.height() - note.height() - 420 * r);
    EXPECT_FLOAT_EQ(note.left(), f.width() - note.width() - 230 * r);
    // Its close button hides it.
    actions::click(f.Command12(12));
    EXPECT_FALSE(note.isVisible());
}

TEST_F(TextClicksTest, AHintBesideASentenceNeverShowsHalfUnderTheNotePopup) {
    // The click hints and the translation popup stand on the text's canvas, the note popup on the
    // window in front of it: each route that shows one beside sentence 1, with the note popup of
    // sentence 1 opened before it or after it.
    const struct {
        const char* name;
        int panel;
        std::function<void(Form1&)> show;
    } routes[] = {
        {"first click", 41,
         [](Form1& f) {
             f.SenClickCount = Variant();
             f.StartCount = 1;
             actions::click(f.AllWordTextLabel(3));
         }},
        {"second click", 30,
         [](Form1& f) {
             f.SenClickCount = 1;
             f.StartCount = 1;
             actions::click(f.AllWordTextLabel(3));
         }},
        {"double click", 16,
         [](Form1& f) {
             f.AllChineseCheck = 0;
             f.TextWrapWidth = 100000;
             f.om = 1;
             actions::doubleClick(f.AllWordTextLabel(3));
         }},
        {"horn", 30,
         [](Form1& f) {
             f.Option3.setValue(false);
             f.HornClickCount = 0;
             f.StartCount = 1;
             f.Picture7(30).setLeft(f.AllWordTextLabel(3).left());
             actions::click(f.AllVoiceImage(1));
         }},
    };
    for (const auto& route : routes) {
        for (const bool noteFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << route.name << (noteFirst ? ", note first" : ""));
            Form1& f = inFullText();
            f.ModeSelect();
            f.show();
            f.f = 1;
            f.ShowSentence();
            platform::forms::PictureBox& note = f.Picture7(22);
            if (noteFirst) {
                f.SetAnnoShow();
            }
            route.show(f);
            if (!noteFirst) {
                f.f = 1;
                f.SetAnnoShow();
            }
            const platform::forms::PictureBox& hint = f.Picture7(route.panel);
            ASSERT_TRUE(note.isVisible());
            ASSERT_TRUE(hint.isVisible());
            const QRectF noteBox(note.left(), note.top(), note.width(), note.height());
            const QRectF hintBox(hint.left() + f.AllWordModePicture.left() +
                                     f.AllWordTextPicture.left() + f.AllWordMainPicture.left(),
                                 hint.top() + f.AllWordModePicture.top() +
                                     f.AllWordTextPicture.top() + f.AllWordMainPicture.top(),
                                 hint.width(), hint.height());
            EXPECT_FALSE(noteBox.intersects(hintBox));
            // As the screen shows it: nothing of the note popup over the hint.
            const QString seen = platform::testing::notFullyVisible(f.Picture7(route.panel));
            EXPECT_FALSE(seen.contains(QStringLiteral("Picture7(22)"))) << seen.toStdString();
            platform::forms::Forms::reset();
        }
    }
}

}  // namespace
}  // namespace Didede
