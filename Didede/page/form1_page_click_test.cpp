// The pointer on the page of mode 13, as a user works it: a left click underlines the sentence,
// makes it current and plays it once; a right click makes the word current and leaves the player
// paused at the sentence; Shift sends the sentence to the notebook; a double click shows the
// Chinese under the sentence; a move over the page closes the popup.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/page/page_fixture.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;

TEST_F(PageTest, ALeftClickUnderlinesItsSentenceMakesItCurrentAndPlaysItOnce) {
    const struct {
        int label;
        int sentence;
        int before;  // the boundary label before the sentence
        QList<int> page;
        const char* seek;
    } cases[] = {
        // The first word of the lesson: the backward walk runs out at 0.
        {1, 1, 0, {1, 3}, "seek 1 exact"},
        {8, 2, 5, {7, 8, 9}, "seek 3 exact"},
        {15, 3, 11, {12, 13, 14, 15}, "seek 5 exact"},
    };
    Form1& f = onPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        form32().Label2.setCaption(QStringLiteral("0"));
        media_.clearLog();
        actions::click(f.PictureClickLabel(c.label));
        EXPECT_EQ(f.f.toVal(), c.sentence);
        EXPECT_EQ(f.AllWordIndex.toVal(), c.before);
        EXPECT_EQ(f.SenWordIndex.toVal(), c.label - c.before);
        EXPECT_EQ(f.ClickWordIndex.toVal(), c.label - c.before);
        EXPECT_EQ(f.SeeMode.toVal(), 1);
        EXPECT_TRUE(f.NoteReadSen);
        EXPECT_EQ(shownLines(f, true), c.page) << "only the words of the sentence, on the page";
        for (int k : c.page) {
            EXPECT_TRUE(f.AllWordLine(k).isVisible()) << k;
        }
        EXPECT_TRUE(f.Timer25(46).enabled()) << "the study count follows";
        EXPECT_TRUE(f.ReadTimer.enabled());
        EXPECT_EQ(form32().Label2.caption(), QStringLiteral("1"));
        EXPECT_EQ(playerCommands(), (QStringList{QLatin1String(c.seek), "play"}));
        // The watcher pauses it at its end; mode 13 starts no after-read timer.
        clock_.advance(2000);
        EXPECT_FALSE(f.ReadTimer.enabled());
        EXPECT_EQ(playerCommands().mid(2), QStringList{QStringLiteral("pause")});
        EXPECT_EQ(f.CurrentReadCount.toVal(), 1);
        f.Timer25(46).setEnabled(false);
    }
}

TEST_F(PageTest, WithAReadCountOf0AClickShowsTheSentenceButPlaysNothing) {
    Form1& f = onPage();
    f.AllReadCount = 0;
    actions::click(f.PictureClickLabel(13));
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_TRUE(f.ReadTimer.enabled());
    EXPECT_EQ(playerCommands(), QStringList{QStringLiteral("seek 5 exact")});
}

TEST_F(PageTest, TheClickHintsShowOnlyForTheFirstClicksOfTheFirstStarts) {
    const struct {
        int clicksBefore;
        int starts;
        bool first, second;
    } cases[] = {{0, 1, true, false}, {0, 2, true, false},  {0, 3, false, false},
                 {1, 1, false, true}, {1, 2, false, false}, {2, 1, false, false}};
    Form1& f = onPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clicksBefore << " clicks, start " << c.starts);
        f.SenClickCount = c.clicksBefore == 0 ? Variant() : Variant(c.clicksBefore);
        f.StartCount = c.starts;
        actions::click(f.PictureClickLabel(3));
        EXPECT_EQ(f.Picture7(41).isVisible(), c.first);
        EXPECT_EQ(f.Picture7(30).isVisible(), c.second);
        const platform::forms::Label& word = f.AllWordTextLabel(3);
        EXPECT_FLOAT_EQ(f.Picture7(30).left(), word.left() + word.width() + 60 * f.DpiRatio);
        EXPECT_FLOAT_EQ(f.Picture7(41).top(), word.top() + word.height() + 30 * f.DpiRatio);
    }
}

TEST_F(PageTest, AWordsCardHidesTheClickHintsThatWouldStandOverIt) {
    Form1& f = onPage();
    // The second click of a first start shows the hint beside the word.
    f.SenClickCount = 1;
    f.StartCount = 1;
    actions::click(f.PictureClickLabel(3));
    ASSERT_TRUE(f.Picture7(30).isVisible());
    actions::click(f.PictureClickLabel(3), platform::forms::vbRightButton);
    EXPECT_TRUE(wordPictureForm().isVisible()) << "the word's card shows";
    EXPECT_FALSE(f.Picture7(30).isVisible());
    EXPECT_FALSE(f.Picture7(41).isVisible());
}

TEST_F(PageTest, ShiftAndAClickSendTheSentenceToTheNotebookOrTakeItOut) {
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
    Form1& f = onPage();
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
        actions::click(f.PictureClickLabel(8));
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
    // Without Shift the notebook is left alone.
    f.MarkWordFlag = false;
    f.CurrentBook = QStringLiteral("我的笔记本");
    const double sentences = f.AllSenCount.toVal();
    actions::click(f.PictureClickLabel(8));
    EXPECT_EQ(f.AllSenCount.toVal(), sentences);
}

TEST_F(PageTest, ARightClickMakesTheWordCurrentAndLeavesThePlayerPausedAtTheSentence) {
    Form1& f = onPage();
    f.ReadTimer.setEnabled(true);
    f.WordLemma = QStringLiteral("sam");
    const QString words = f.BasicLabel(2).caption().section(u'#', 0, 0);
    actions::click(f.PictureClickLabel(9), platform::forms::vbRightButton);
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_EQ(f.AllCurrentWord.toVal(), 9);
    EXPECT_EQ(f.SenWordIndex.toVal(), 4);
    EXPECT_EQ(f.CurrentWord.toText(), QStringLiteral("sam"));
    EXPECT_FALSE(f.NoteReadSen);
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_TRUE(f.Timer25(46).enabled());
    EXPECT_EQ(shownLines(f, true), (QList<int>{7, 8, 9}));
    EXPECT_EQ(f.BasicLabel(2).caption().section(u'#', 0, 0), words)
        << "without Ctrl the new-word toggle leaves the marks";
    EXPECT_TRUE(wordPictureForm().isVisible()) << "the word's card shows";
    EXPECT_EQ(playerCommands(), (QStringList{"seek 3 exact", "play", "pause"}));
    // The word is in the user word dictionary, its sound is asked for, and the sound's opening
    // counts its study, which the window manager's close saves.
    EXPECT_TRUE(
        read(QStringLiteral("\\SETTING\\lib.dll")).contains(QStringLiteral("$sam[]暂无解释$")));
    EXPECT_TRUE(f.Timer25(6).enabled());
    clock_.advance(10);
    EXPECT_TRUE(f.WordStudyData.toText().contains(QStringLiteral("*sam$1$$")));

    // An untimed sentence of a self-built course: the player is not touched.
    f.CurrentBook = QStringLiteral("我的自建课本");
    f.BasicLabel(2).setCaption(lessons::replaceRecordField(
        lessons::replaceRecordField(f.BasicLabel(2).caption(), lessons::kStartField, "0"),
        lessons::kEndField, "0"));
    media_.clearLog();
    actions::click(f.PictureClickLabel(8), platform::forms::vbRightButton);
    EXPECT_EQ(f.AllCurrentWord.toVal(), 8);
    EXPECT_TRUE(playerCommands().isEmpty());

    platform::forms::Forms::setEndAction([] {});
    f.requestClose();
    EXPECT_TRUE(
        read(QStringLiteral("\\SETTING\\WordData.dat")).contains(QStringLiteral("*sam$1$$")));
}

TEST_F(PageTest, OutsideMode13AReleaseOnlyMarksThePageAsSeenAndCountsOneStudy) {
    Form1& f = onPage();
    f.ModeIndex = 1;
    f.SeeMode = 0;
    f.Timer25(46).setEnabled(false);
    form32().Label2.setCaption(QStringLiteral("0"));
    const QList<int> page = shownLines(f, true);
    actions::click(f.PictureClickLabel(13));
    EXPECT_EQ(f.SeeMode.toVal(), 1);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(shownLines(f, true), page);
    EXPECT_FALSE(f.Timer25(46).enabled());
    EXPECT_TRUE(playerCommands().isEmpty());
    EXPECT_EQ(form32().Label2.caption(), QStringLiteral("1"));
    // A count above 0 stays.
    form32().Label2.setCaption(QStringLiteral("3"));
    actions::click(f.PictureClickLabel(13));
    EXPECT_EQ(form32().Label2.caption(), QStringLiteral("3"));
}

TEST_F(PageTest, ADoubleClickShowsTheChineseUnderTheSentenceFromItsFirstWord) {
    Form1& f = onPage();
    const float r = f.DpiRatio;
    f.TextWrapWidth = 100000;
    // A sentence that begins with a quotation mark and ends with a full stop.
    actions::doubleClick(f.PictureClickLabel(8));
    const platform::forms::PictureBox& popup = f.Picture7(97);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(f.Label1(411).caption(), QStringLiteral("我是萨姆。"));
    EXPECT_FLOAT_EQ(popup.left(), f.PictureClickLabel(7).left());
    EXPECT_FLOAT_EQ(popup.top(),
                    f.PictureClickLabel(9).top() + f.PictureClickLabel(9).height() + 30 * r);
    EXPECT_FLOAT_EQ(popup.width(), f.Label1(411).width() + 150 * r);
    EXPECT_FLOAT_EQ(popup.height(), f.Label1(411).height() + 90 * r);
    EXPECT_EQ(f.f.toVal(), 2) << "the second release plays the sentence again";

    // The first sentence: its first word is its first label.
    actions::doubleClick(f.PictureClickLabel(3));
    EXPECT_FLOAT_EQ(popup.left(), f.PictureClickLabel(1).left());
    EXPECT_FLOAT_EQ(popup.top(),
                    f.PictureClickLabel(3).top() + f.PictureClickLabel(3).height() + 30 * r);
}

// The Chinese under a double-clicked sentence, and the click hints beside a clicked one, belong to
// that lesson's page: choosing another lesson in the tree closes them.
TEST_F(PageTest, ChoosingAnotherLessonClosesThePopupAndTheHints) {
    Form1& f = onPage();
    actions::doubleClick(f.PictureClickLabel(8));
    ASSERT_TRUE(f.Picture7(97).isVisible());
    f.Picture7(41).setVisible(true);
    f.Picture7(30).setVisible(true);
    clickNode(f, courseNode(1) + 2);
    ASSERT_EQ(f.LessonIndex.toVal(), 2) << "the second lesson is open";
    for (int panel : {97, 41, 30, 16}) {
        EXPECT_FALSE(f.Picture7(panel).isVisible()) << panel;
    }
}

TEST_F(PageTest, TheTranslationWrapsAtTheRowWidthAndStaysInsideThePage) {
    Form1& f = onPage();
    const float r = f.DpiRatio;
    const QString chinese = QStringLiteral("今天我们一起在学校里学习了怎样用英语和新同学打招呼");
    f.ChineseTextLabel(2).setCaption(chinese);
    f.TextWrapWidth = 100000;
    actions::doubleClick(f.PictureClickLabel(8));
    const float oneLineWidth = f.Label1(411).width();
    const float lineHeight = f.Label1(411).height();
    ASSERT_GT(oneLineWidth, 1000);

    const struct {
        double row;  // the text row width, as a share of the one-line width (0: none)
        float width;
        float height;
    } cases[] = {
        {0.4, 0, 3 * lineHeight},  // 2.5 times the row width: three lines
        {2.0, oneLineWidth, lineHeight},
        {0, oneLineWidth, lineHeight},  // no row width: one line, never a division by 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const double row = c.row * oneLineWidth;
        f.TextWrapWidth = c.row == 0 ? 0 : std::round(row);
        actions::doubleClick(f.PictureClickLabel(8));
        EXPECT_FLOAT_EQ(f.Label1(411).width(),
                        c.width == 0 ? static_cast<float>(std::round(row)) : c.width);
        EXPECT_FLOAT_EQ(f.Label1(411).height(), c.height);
        EXPECT_FLOAT_EQ(f.Picture7(97).height(), c.height + 90 * r);
    }

    // At the page's right edge the popup ends 485 twips before it.
    f.TextWrapWidth = 100000;
    f.ChineseTextLabel(3).setCaption(chinese);
    actions::doubleClick(f.PictureClickLabel(15));
    const platform::forms::PictureBox& popup = f.Picture7(97);
    EXPECT_FLOAT_EQ(popup.left(), f.Picture2.width() - popup.width() - 485 * r);
    EXPECT_FLOAT_EQ(popup.top(),
                    f.PictureClickLabel(15).top() + f.PictureClickLabel(15).height() + 30 * r);
}

TEST_F(PageTest, AMoveOverThePageClosesThePopupAndTheHoverPanels) {
    const struct {
        bool wordEditMode, menuWordSen;
        const char* tm24;
    } cases[] = {{false, false, "0"}, {true, true, "1"}};
    Form1& f = onPage();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tm24);
        for (int panel : {97, 49, 16, 61, 67, 71}) {
            f.Picture7(panel).setVisible(true);
        }
        f.WordEditMode = c.wordEditMode;
        f.MenuWordSen = c.menuWordSen;
        f.TM24 = QString::fromLatin1(c.tm24);
        f.WordStudyIndex = 3;
        f.Timer25(14).setEnabled(true);
        f.Timer25(26).setEnabled(false);
        f.ViewMode = 2;
        f.HoverRowIndex = 4;
        // Keys held before the pointer came over the page.
        f.MarkWordFlag = true;
        f.AllMiniWord = true;
        f.CtrlKeyDown = true;
        f.AllSetWord = true;
        f.SenSetWord = true;
        actions::hover(f.Picture2);
        EXPECT_FALSE(f.Picture7(97).isVisible());
        EXPECT_EQ(f.Picture7(49).isVisible(), c.menuWordSen);
        EXPECT_EQ(f.Picture7(16).isVisible(), QLatin1String(c.tm24) != "0");
        for (int tip : {61, 67, 71}) {
            EXPECT_FALSE(f.Picture7(tip).isVisible()) << tip;
        }
        EXPECT_FALSE(f.Timer25(14).enabled());
        EXPECT_EQ(f.Timer25(26).enabled(), !c.wordEditMode);
        EXPECT_EQ(f.ViewMode.toVal(), 1);
        EXPECT_EQ(f.HoverRowIndex.toVal(), 0);
        // The held-key flags are cleared.
        EXPECT_FALSE(f.MarkWordFlag || f.AllMiniWord || f.CtrlKeyDown || f.AllSetWord);
        EXPECT_EQ(f.SenSetWord.toFlag(), std::optional<bool>(false));
    }
    // A press on the page outside the regions changes nothing.
    const int sentence = static_cast<int>(f.f.toVal());
    f.Picture7(97).setVisible(true);
    media_.clearLog();
    actions::click(f.Picture2, platform::forms::vbLeftButton, 0, 10, 10);
    EXPECT_EQ(f.f.toVal(), sentence);
    EXPECT_TRUE(playerCommands().isEmpty());
}

}  // namespace
}  // namespace Didede
