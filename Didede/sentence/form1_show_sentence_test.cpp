// The current-sentence routine: its order of steps, the sorted-order sync, the resets, the range
// check and the reading of the record.
#include "Didede/sentence/sentence_fixture.h"
#include "Didede/video/form26.h"
#include "Didede/video/form32.h"
#include "Didede/video/video_form.h"

namespace Didede {
namespace {

using ShowSentenceTest = SentenceTest;

// No call is recorded here: the order is judged by the state the controls are left in once the
// whole routine has run.
TEST_F(ShowSentenceTest, RunsEveryStepInOrder) {
    Form1& f = withPlainLesson(3);
    show(f, 2);
    // The cue panel, its words reset by the dictation's word step and reverse dictation's first
    // blank: its base width and the five keys.
    EXPECT_FLOAT_EQ(f.WordCuePicture.width(), 1935 * f.DpiRatio);
    // A word step that ran after the reset would leave words here, so the bare key names also show
    // which step came last.
    EXPECT_EQ(f.CueChineseLabel.caption(), QStringLiteral("(F1)"));
    EXPECT_EQ(f.CueWordTextLabel.caption(), QStringLiteral("(F5)"));
    // The listen-and-choose options last.
    EXPECT_EQ(f.Label8(1).caption(), f.SenChineseLabel.caption());
    // The Chinese masks of the panels stand over sentence browse's Chinese.
    for (int k : {114, 122}) {
        // Both sides are read after the routine has ended, so a mask placed before the label took
        // its final position would differ.
        EXPECT_FLOAT_EQ(f.Label1(k).left(), f.SenChineseLabel.left()) << k;
        EXPECT_FLOAT_EQ(f.Label1(k).top(), f.SenChineseLabel.top()) << k;
    }
}

// Sorted orders keep the item of the sentence selected: a list of seven sentences sorted so that
// place 4 carries sentence 7.
TEST_F(ShowSentenceTest, ASortedOrderFollowsTheSentence) {
    const struct {
        const char* name;
        int order;
        int items;  // items of the list (the first `items` of the seven)
        int sentence;
        int place;
    } cases[] = {
        {"place 4 carries 7", 3, 7, 7, 4},
        {"first item", 3, 7, 3, 0},
        {"no item carries it: the last place", 3, 6, 4, 5},
        {"empty list", 3, 0, 2, -1},
        {"f outside the lesson is synced as sentence 1", 3, 7, 9, 2},
    };
    // The number after "*" is the sentence an item carries. With six items "g*4" drops out, so
    // sentence 4 has no item and the selection falls to place 5; sentence 9 of 7 counts as
    // sentence 1, which "c*1" carries at place 2.
    const QStringList items = {QStringLiteral("a*3"), QStringLiteral("b*5"), QStringLiteral("c*1"),
                               QStringLiteral("d*2"), QStringLiteral("e*7"), QStringLiteral("f*6"),
                               QStringLiteral("g*4")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = withPlainLesson(7);
        f.List4.clear();
        for (int i = 0; i < c.items; ++i) {
            f.List4.addItem(items[i]);
        }
        // Any order but 1 is a sorted one. It has to be set before the sentence is shown, because
        // the routine reads it to decide whether to sync the list.
        f.om = c.order;
        show(f, c.sentence);
        EXPECT_EQ(f.List4.listIndex(), c.place);
        // The list's own selection and List4Index must agree: next and back count their step from
        // List4Index and then select that place in the list.
        EXPECT_EQ(f.List4Index.toVal(), c.place);
        platform::forms::Forms::reset();
    }
}

TEST_F(ShowSentenceTest, TheLessonOrderLeavesTheListAlone) {
    Form1& f = withPlainLesson(3);
    // This item carries the very sentence shown below, so a sync run by mistake would find it and
    // set both values to 0.
    f.List4.addItem(QStringLiteral("a*2"));
    f.List4.setListIndex(-1);
    // 42 is no place of a one-item list, so it can survive only if the routine never writes
    // List4Index.
    f.List4Index = 42;
    show(f, 2);
    EXPECT_EQ(f.List4.listIndex(), -1);
    EXPECT_EQ(f.List4Index.toVal(), 42);
}

TEST_F(ShowSentenceTest, ASentenceOutsideTheLessonBecomesTheFirst) {
    const struct {
        Variant given;
        // 0 and 6 lie just outside the range 1 to 5, and 5 is its upper end. An empty value and a
        // text without a number also give sentence 1.
        int shown;
    } cases[] = {{0, 1}, {6, 1}, {5, 5}, {Variant(), 1}, {QStringLiteral("x"), 1}, {-2, 1}};
    // One form serves all the cases, so each must replace what the last one showed: after 5 the
    // empty value has to bring the caption back from sentence 5 to sentence 1.
    Form1& f = withPlainLesson(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toText().toStdString());
        show(f, c.given);
        // The number itself is corrected, not just the display, since a step in lesson order adds
        // to or subtracts from it.
        EXPECT_EQ(f.f.toVal(), c.shown);
        EXPECT_EQ(f.SenChineseLabel.caption(), QStringLiteral("句子%1").arg(c.shown));
        EXPECT_EQ(f.Label1(9).caption(), QStringLiteral("%1 / 5").arg(c.shown));
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(ShowSentenceTest, TheRecordsResultCountAndScoreShow) {
    // Each row fills one field of the record: 15 feeds the result, 13 the study count and 5 the
    // score. The other two keep their defaults, which are "（未测试）" for the result and "0" for the
    // numbers.
    const struct {
        const char* name;
        int field;
        QString value;
        QString result, count, score;
        bool tick;
    } cases[] = {
        {"nothing tested", 5, QString(), QStringLiteral("（未测试）"), QStringLiteral("0"),
         QStringLiteral("0"), false},
        {"right", 15, QStringLiteral("（正确）"), QStringLiteral("（正确）"), QStringLiteral("0"),
         QStringLiteral("0"), true},
        {"wrong", 15, QStringLiteral("（错误）"), QStringLiteral("（错误）"), QStringLiteral("0"),
         QStringLiteral("0"), false},
        {"studied", 13, QStringLiteral("4"), QStringLiteral("（未测试）"), QStringLiteral("4"),
         QStringLiteral("0"), false},
        {"dictated", 5, QStringLiteral("85"), QStringLiteral("（未测试）"), QStringLiteral("0"),
         QStringLiteral("85"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = withLesson({plain(1), withField(plain(2), c.field, c.value)});
        // Stale texts stand in the labels first, so a default counts only when the routine really
        // writes it over an empty field.
        f.Label1(344).setCaption(QStringLiteral("old"));
        form32().Label2.setCaption(QStringLiteral("9"));
        show(f, 2);
        EXPECT_EQ(f.Label1(344).caption(), c.result);
        EXPECT_EQ(f.IconImage(74).isVisible(), c.tick);
        EXPECT_EQ(form32().Label2.caption(), c.count);
        EXPECT_EQ(f.Label1(305).caption(), c.score);
        // S4 takes field 5 as it stands: an empty field stays empty here although the score label
        // shows "0".
        EXPECT_EQ(f.S4.toText(), c.field == 5 ? c.value : QString());
        // The strip's "]" after the count, its width fitted to it.
        Form32& strip = form32();
        // These places hang on the width of the count's text, so they hold only if the strip is
        // laid out after the caption is set.
        EXPECT_FLOAT_EQ(strip.Label1(1).left(), strip.Label2.left() + strip.Label2.width() + 30);
        EXPECT_FLOAT_EQ(strip.width(), strip.Label1(1).left() + strip.Label1(1).width() + 30);
        EXPECT_FLOAT_EQ(f.Picture7(35).left(), f.Label1(305).left() + f.Label1(305).width() + 60);
        platform::forms::Forms::reset();
    }
}

TEST_F(ShowSentenceTest, ARecordWithFewerFieldsShowsThemEmpty) {
    // No normal form: only four "#", no result, count or score.
    Form1& f = withLesson({plain(1), QStringLiteral("^Hi$hi$$$$$^#你好#2#2.5#")});
    // Sentence 1 goes first so that anything it left in the labels or in S1 to S3 would show up
    // after the short record.
    show(f, 1);
    show(f, 2);
    EXPECT_EQ(f.Label1(344).caption(), QStringLiteral("（未测试）"));
    EXPECT_EQ(form32().Label2.caption(), QStringLiteral("0"));
    // Counted from 0 between the "#" marks, the times are fields 2 and 3, so even this short
    // record still has both.
    EXPECT_EQ(f.S1.toText(), QStringLiteral("2"));
    EXPECT_EQ(f.S2.toText(), QStringLiteral("2.5"));
    EXPECT_TRUE(f.S3.toText().isEmpty());
}

TEST_F(ShowSentenceTest, TheTimesAreInTheEnginesUnit) {
    // The expected times are Variants because their kind matters too: the media player rows keep
    // the record's text, while MCI rows hold numbers, 3.5 becoming 3500 and 4.25 becoming 4250.
    const struct {
        const char* name;
        bool mci;
        QString start, end;
        Variant s1, s2;
    } cases[] = {
        {"media player: the text", false, QStringLiteral("3.5"), QStringLiteral("4.25"),
         QStringLiteral("3.5"), QStringLiteral("4.25")},
        {"media player: empty taken as it is", false, QString(), QStringLiteral("4"), QString(),
         QStringLiteral("4")},
        {"MCI: milliseconds", true, QStringLiteral("3.5"), QStringLiteral("4.25"), 3500.0, 4250.0},
        {"MCI: no number keeps the old value", true, QStringLiteral("x"), QString(), 777.0, 888.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f =
            withLesson({sentence({QStringLiteral("Go")}, QStringLiteral("走"), c.start, c.end)});
        f.Option3.setValue(c.mci);
        // These old values tell the engines apart on a text that is no number: MCI leaves 777 and
        // 888 standing, the media player overwrites even with an empty text.
        f.S1 = 777.0;
        f.S2 = 888.0;
        show(f, 1);
        // The type is compared as well, since a number and its text read the same through toText.
        EXPECT_EQ(f.S1.type(), c.s1.type());
        EXPECT_EQ(f.S1.toText(), c.s1.toText());
        EXPECT_EQ(f.S2.toText(), c.s2.toText());
        platform::forms::Forms::reset();
    }
}

TEST_F(ShowSentenceTest, AMutedMediaPlayerIsTurnedUp) {
    const struct {
        bool mci;
        // Only a volume of 0 is raised, and only for the media player: 40 stays as set, and under
        // MCI even 0 is left alone.
        int before, after;
    } cases[] = {{false, 0, 100}, {false, 40, 40}, {true, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Form1& f = withPlainLesson(2);
        f.Option3.setValue(c.mci);
        videoForm().WindowsMediaPlayer1().setVolume(c.before);
        videoForm().WindowsMediaPlayer2().setVolume(c.before);
        show(f, 1);
        EXPECT_EQ(videoForm().WindowsMediaPlayer1().volume(), c.after);
        EXPECT_EQ(videoForm().WindowsMediaPlayer2().volume(), c.after);
        platform::forms::Forms::reset();
    }
}

TEST_F(ShowSentenceTest, TheNewWordStripsFollowTheCurrentWord) {
    Form1& f = withPlainLesson(2);
    f.Picture7(58).setVisible(true);
    form26().Picture7(58).setVisible(true);
    f.bmf = QStringLiteral("◆");
    show(f, 1);
    EXPECT_TRUE(f.Picture7(47).isVisible());
    EXPECT_TRUE(f.Picture7(48).isVisible());
    // The cue panel's word box is reset with the sentence, its study box hidden.
    EXPECT_FALSE(f.Picture7(58).isVisible());
    // Only Form1's box is hidden with the sentence; the one on form26 stays as long as bmf holds a
    // word.
    EXPECT_TRUE(form26().Picture7(58).isVisible());
    // Three of the four strips are still visible at this point, so their hiding below is a real
    // change made by the empty word.
    f.bmf = QString();
    show(f, 1);
    for (platform::forms::PictureBox* strip :
         {&f.Picture7(47), &f.Picture7(48), &f.Picture7(58), &form26().Picture7(58)}) {
        EXPECT_FALSE(strip->isVisible()) << strip->index();
    }
}

TEST_F(ShowSentenceTest, ThePerSentenceStateStartsAfresh) {
    Form1& f = withPlainLesson(2);
    // Every value set here differs from its fresh state, so a reset that is left out fails its own
    // check.
    f.SenStudyNum = 3;
    f.CurrentWriteCount = 2;
    f.LastCardWord = QStringLiteral("apple");
    f.SenSpeakRequest = true;
    f.CueKeyHeld = true;
    f.ClickWordIndex = 4;
    f.LastWord = QStringLiteral("a");
    f.LastBack = QStringLiteral("b");
    f.CurrentWordWriteText.setText(QStringLiteral("ap"));
    show(f, 1);
    EXPECT_EQ(f.SenStudyNum.toVal(), 0);
    EXPECT_EQ(f.CurrentWriteCount.toVal(), 0);
    EXPECT_TRUE(f.LastCardWord.toText().isEmpty());
    EXPECT_FALSE(f.SenSpeakRequest);
    EXPECT_FALSE(f.CueKeyHeld);
    EXPECT_EQ(f.ClickWordIndex.toVal(), 0);
    EXPECT_TRUE(f.LastWord.toText().isEmpty());
    EXPECT_TRUE(f.LastBack.toText().isEmpty());
    // The word fill's answer box starts empty with the sentence's word, its "删除" disabled.
    EXPECT_TRUE(f.CurrentWordWriteText.text().isEmpty());
    EXPECT_FALSE(f.Command7(2).isEnabled());
}

TEST_F(ShowSentenceTest, TheStripShowsTheSentencesUpToTheCurrentAsPlayed) {
    Form1& f = withPlainLesson(10);
    const int plainColour = platform::forms::rgb(200, 200, 200);
    // Label3(0) is the pattern for the strip: sentences not yet played take its colour, so it is
    // set before the routine runs.
    f.Label3(0).setBackColor(plainColour);
    show(f, 3);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(f.Label3(i).backColor(), i <= 3 ? platform::forms::rgb(1, 76, 182) : plainColour)
            << i;
        // The line marks the current sentence alone, while the colour covers all the sentences up
        // to it.
        EXPECT_EQ(f.SenLine(i).isVisible(), i == 3) << i;
    }
    // Outside the lesson: the strip of sentence 1, which is the one shown.
    show(f, 11);
    // Sentences 2 and 3 were coloured as played by the first call and must return to the plain
    // colour, so the strip is repainted both ways.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(f.Label3(i).backColor(), i == 1 ? platform::forms::rgb(1, 76, 182) : plainColour)
            << i;
    }
}

TEST_F(ShowSentenceTest, NoLessonChangesNothingAndSaysNothing) {
    Form1& f = opened();
    // An empty count caption reads as 0 sentences.
    f.SenCountLabel.setCaption(QString());
    f.AllSenCount = Variant();
    f.om = 2;
    f.f = 4;
    f.ShowSentence();
    // The range check and the list sync still run without a lesson: 4 becomes 1, and the sorted
    // order finds no item, which gives place -1.
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(f.List4Index.toVal(), -1);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

}  // namespace
}  // namespace Didede
