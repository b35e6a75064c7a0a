// The lesson opening sequence: its phases on both roads, the control arrays of the sentences, the
// start sentence and the dictation progress, and the reload.
#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/video/form15.h"
#include "Didede/video/form26.h"

namespace Didede {
namespace {

using LessonOpening = CatalogueTest;

// Runs msx twice on one form: first for a node whose lesson has a file, then for node 3, whose
// file is gone. The second run has to reach the same closing marks and then stand on the first
// run's lesson again.
TEST_F(LessonOpening, BothRoadsRunTheirPhasesInOrder) {
    writeAllCourses();
    // Node 3 is lesson 2 of course 1. Without its file lessonFileExists answers false, so
    // LessonFirstSteps sends msx down the MissingLessonFile road.
    QFile::remove(platform::files::resolve(lessons::lessonFilePath(course(1), 2)));
    // The lesson opened marks the first word of each sentence new.
    writeLesson(
        course(2), 1,
        lesson(3).replace(QStringLiteral("^word1$word1$$"), QStringLiteral("^word1$word1$◆$")));
    Form1& f = opened();
    // The closing steps, the last phase, hide the page tab when the display slot says so. (The
    // first finishing phase's word refresh is known by the word panel's word, its new-word list by
    // the list's rows and view; the window state's layout by the video window's place, tested
    // with the video layout.)
    const auto closed = [&f] { return !f.TabImage(13).isVisible(); };
    f.TM13 = QStringLiteral("0");
    // Three sentences, each with word1 marked new, are expected to give three rows, with word1 in
    // the first.
    const auto listShown = [&f] {
        return f.WordListCount.toVal() == 3 &&
               f.WordEnglishLabel(1).caption() == QStringLiteral("word1") &&
               !f.ModeShape(29).isVisible();
    };
    f.WindowsMode = QStringLiteral("0");
    f.NodeIndex = courseNode(2) + 1;
    // Both controls are shown before each opening, so finding them hidden afterwards proves that
    // this opening's own phases ran.
    f.ModeShape(29).setVisible(true);
    f.TabImage(13).setVisible(true);
    // LessonFirstSteps looks for the file by CurrentBook and LessonIndex, not by NodeIndex, so the
    // chosen node has to be turned into those two before msx.
    f.TreeToNum();
    f.msx();
    EXPECT_TRUE(listShown());
    // The current sentence shown (its routine leaves no mark of its own now that the mini
    // strip's layout is built), then the finishing phases.
    EXPECT_EQ(f.SenEnglishTextLabel.caption(), f.EnglishTextLabel(f.f.toVal()).caption());
    EXPECT_TRUE(closed());
    EXPECT_EQ(f.Label1(142).caption(), f.WordLemma.toText());
    EXPECT_EQ(f.DownLoadIndex.toText(), QStringLiteral("didede3b"))
        << "the lesson sound's pack code";
    f.NodeIndex = 3;
    // Zeroed so that a count of 3 after the second run can only come from the finishing phases
    // filling the list again, from the lesson still in memory.
    f.WordListCount = 0;
    f.ModeShape(29).setVisible(true);
    f.TabImage(13).setVisible(true);
    f.TreeToNum();
    f.msx();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(listShown());
    // MissingLessonFile copies the Last values back, so course and node are those of the lesson
    // opened before, not the node 3 that was asked for.
    EXPECT_EQ(f.CurrentBook, course(2));
    EXPECT_EQ(f.NodeIndex.toVal(), courseNode(2) + 1);
}

// Calls LessonFirstSteps alone, without the rest of msx. Each value starts as something other than
// what is expected, so a step left out shows up as a failure.
TEST_F(LessonOpening, FirstStepsResetTheViewState) {
    writeAllCourses();
    Form1& f = opened();
    f.SeeMode = 0;
    f.LastSen = QStringLiteral("x1");
    f.MaxCharLabelWidth = 900;
    f.Picture7(16).setVisible(true);
    f.VideoReadCommand.setVisible(true);
    f.VideoPauseCommand.setVisible(false);
    f.SenColor = platform::forms::rgb(255, 255, 0);
    f.AllWordTextPicture.setBackColor(platform::forms::rgb(1, 2, 3));
    // The two colours differ, so the result tells which branch was taken: "1" gives the template
    // SenColor, "2" the page's own back colour. "0" shares the branch of "2".
    for (const auto& [display, color] : {std::pair{"1", platform::forms::rgb(255, 255, 0)},
                                         std::pair{"2", platform::forms::rgb(1, 2, 3)}}) {
        f.TM25 = display;
        EXPECT_TRUE(f.LessonFirstSteps());
        EXPECT_EQ(f.AllWordTextLabel(0).backColor(), color) << display;
    }
    EXPECT_EQ(f.SeeMode.toVal(), 1);
    EXPECT_TRUE(f.LastSen.toText().isEmpty());
    EXPECT_EQ(f.MaxCharLabelWidth.toVal(), 0);
    EXPECT_FALSE(f.Picture7(16).isVisible());
    EXPECT_FALSE(f.VideoReadCommand.isVisible());
    EXPECT_TRUE(f.VideoPauseCommand.isVisible());
}

TEST_F(LessonOpening, FiveSentencesAfterThirtyHideTheOtherSlots) {
    writeAllCourses();
    writeLesson(course(1), 1, lesson(30));
    writeLesson(course(1), 2, lesson(5));
    Form1& f = opened();
    // Made visible by hand, so that slots 6 to 30 have something to lose when the five-sentence
    // lesson opens.
    for (int i = 1; i <= 30; ++i) {
        f.EnglishTextLabel(i).setVisible(true);
        f.Label3(i).setVisible(true);
    }
    // Set on the template, element 0. The slots beyond the fifth are expected to take this size
    // too, although they end up hidden.
    f.EnglishTextLabel(0).setFontSize(14);
    clickNode(f, 3);
    // Thirty sentence members and the template: the array keeps its size when a lesson of five
    // follows.
    EXPECT_EQ(f.BasicLabel.count(), 31);
    EXPECT_EQ(f.AllSenCount.toVal(), 5);
    EXPECT_EQ(f.LastSenCount.toVal(), 30);
    for (int i = 6; i <= 30; ++i) {
        EXPECT_FALSE(f.EnglishTextLabel(i).isVisible()) << i;
        EXPECT_FALSE(f.Label3(i).isVisible()) << i;
        EXPECT_EQ(f.EnglishTextLabel(i).fontSize(), 14) << i;
    }
}

TEST_F(LessonOpening, TheWordArraysGrowToEachSentenceShownAndNeverShrink) {
    writeAllCourses();
    // Sentences 2 and 3 tie at seven words; the earlier one is expected to be noted as the
    // longest.
    QStringList records = {record(1, 3), record(2, 7), record(3, 7)};
    writeLesson(course(1), 1, lessons::joinRecords(records));
    writeLesson(course(1), 2, lesson(2, 2));
    Form1& f = opened();
    // The longest sentence is noted, but only the sentence shown has its word members.
    EXPECT_EQ(f.LongestSenIndex.toVal(), 2);
    // The noted count is 8 for a sentence of seven words, one more than the upper bound its word
    // arrays reach below.
    EXPECT_EQ(f.LongestSenWordCount.toVal(), 8);
    ASSERT_EQ(f.f.toVal(), 1);
    for (auto* words : {&f.SenWordLabel, &f.ClickWordLabel, &f.ShowClickLabel}) {
        EXPECT_EQ(words->ubound(), 3);
        EXPECT_TRUE((*words)(3).isVisible());
    }
    EXPECT_EQ(f.BackLine.ubound(), 3);
    EXPECT_EQ(f.KeyWordPicture.ubound(), 3);
    EXPECT_EQ(form15().Label1.ubound(), 3);
    f.om = 1;
    // Moving on to the seven-word second sentence is what makes members 4 to 7, in form15 as well
    // as here.
    f.SenNextCommand_Click();
    EXPECT_EQ(f.SenWordLabel.ubound(), 7);
    EXPECT_EQ(f.BackLine.ubound(), 7);
    EXPECT_EQ(form15().Label1.ubound(), 7);
    // The lesson opened now has two words a sentence. The upper bound stays at 7 and the surplus
    // members are only hidden, so code that walks these arrays must not take ubound for the word
    // count.
    clickNode(f, 3);
    EXPECT_EQ(f.SenWordLabel.ubound(), 7);
    EXPECT_FALSE(f.SenWordLabel(7).isVisible());
    EXPECT_EQ(form15().Label1.ubound(), 7);
}

TEST_F(LessonOpening, TheDictationProgressShowsTestedOfAllWithTheBarAtThatShare) {
    const struct {
        const char* name;
        int sentences;
        int tested;
        QString caption;
        bool done;
    } cases[] = {
        {"3 of 12", 12, 3, QStringLiteral("3 / 12"), false},
        {"12 of 12", 12, 12, QStringLiteral("12 / 12"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAllCourses();
        QStringList records;
        for (int i = 1; i <= c.sentences; ++i) {
            QString r = lessons::normaliseRecord(record(i));
            // A sentence counts as tested once its dictation score field is filled, so the first
            // c.tested records get a score and the others stay without one.
            if (i <= c.tested) {
                r = lessons::replaceRecordField(r, lessons::kDictationScoreField,
                                                QStringLiteral("90"));
            }
            records << r;
        }
        writeLesson(course(1), 2, lessons::joinRecords(records));
        Form1& f = opened();
        clickNode(f, 3);
        EXPECT_EQ(f.Label1(27).caption(), c.caption);
        EXPECT_EQ(f.IconImage(36).isVisible(), c.done);
        EXPECT_EQ(f.Label1(297).isVisible(), c.done);
        // The fill keeps its width and slides, so its right edge marks the share: 3 of 12 puts it
        // at a quarter of ProgressPicture's width. The tolerance of 1 allows for rounding.
        const float right = f.WidthPicture.left() + f.WidthPicture.width();
        EXPECT_NEAR(right, f.ProgressPicture.width() * c.tested / c.sentences, 1);
        EXPECT_FLOAT_EQ(f.Label1(296).left(),
                        f.Label1(27).left() + f.Label1(27).width() + 105 * f.DpiRatio);
        EXPECT_FLOAT_EQ(f.IconImage(26).left(),
                        f.ProgressPicture.left() + f.ProgressPicture.width() + 120);
        EXPECT_FLOAT_EQ(f.Picture7(27).left(), f.SenModePicture.left() + 60 * f.DpiRatio);
        // The next case needs new forms, or it would start from the captions and positions this
        // one left.
        platform::forms::Forms::reset();
    }
}

// A start from 1 to the sentence count is kept; 20 of 12, 0 and "abc" all fall back to sentence 1.
// The next buttons go off only at the last sentence, which in a lesson of one is also the first.
TEST_F(LessonOpening, TheStartSentenceStaysInsideTheLesson) {
    const struct {
        const char* name;
        platform::runtime::Variant start;
        int sentences;
        int f;
        bool backEnabled, nextEnabled;
    } cases[] = {
        {"the fifth of twelve", 5, 12, 5, false, true},    {"the last", 12, 12, 12, false, false},
        {"past a shorter lesson", 20, 12, 1, false, true}, {"zero", 0, 12, 1, false, true},
        {"no number", "abc", 12, 1, false, true},          {"one sentence", 1, 1, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAllCourses();
        writeLesson(course(1), 2, lesson(c.sentences));
        Form1& f = opened();
        f.SenBackCommand.setEnabled(false);  // a back button is left as it was unless f is 1
        f.NodeIndex = 3;
        f.TreeToNum();
        f.StartSenIndex = c.start;
        // LoadData is called directly, after the start has been set, so that the value from the
        // table is the one it works with.
        f.LoadData();
        EXPECT_EQ(f.f.toVal(), c.f);
        for (auto* back :
             {&f.SenBackCommand, &f.WordBackCommand, &f.WriteSenBackCommand, &f.WriteCommand(1)}) {
            EXPECT_EQ(back->isEnabled(), c.backEnabled && c.f != 1);
        }
        for (auto* next :
             {&f.SenNextCommand, &f.WordNextCommand, &f.WriteSenNextCommand, &f.WriteCommand(2)}) {
            EXPECT_EQ(next->isEnabled(), c.nextEnabled);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(LessonOpening, IntoLoadReopensAtTheFirstSentence) {
    writeAllCourses();
    Form1& f = opened();
    // A start other than 1, so that ending at sentence 1 shows that IntoLoad does not keep it.
    f.StartSenIndex = 3;
    f.ModeIndex = 6;
    form2().RecordModeReadSet(0).setChecked(true);
    f.NoteReadSen = false;
    f.IntoLoad();
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_TRUE(f.SetFocusTimer.enabled());
    EXPECT_TRUE(f.Timer11.enabled());
    EXPECT_TRUE(f.NoteReadSen);
    f.ABReadCommand.setEnabled(true);  // as while a sentence plays; a pause disables it
    // Moving the fixture's clock lets the timers checked above fire; the button going off is the
    // sign that playback was paused.
    clock_.advance(1000);
    EXPECT_FALSE(f.ABReadCommand.isEnabled());
}

TEST_F(LessonOpening, ScrollControlsShowOnlyForTextTallerThanItsView) {
    writeAllCourses();
    Form1& f = opened();
    f.AllWordTextPicture.setHeight(3000);
    f.TextPicture.setHeight(3000);
    f.AllWordMainPicture.setHeight(3000);
    // One unit taller than TextPicture, while the other pair is equal: equal heights need no
    // scroll controls, and a single unit more does. IconImage(9) and IconImage(12) go the opposite
    // way, each showing only where its page has no controls.
    f.MainPicture.setHeight(3001);
    f.SetVScroll();
    EXPECT_FALSE(f.AllWordUpCommand.isVisible());
    EXPECT_TRUE(f.IconImage(9).isVisible());
    EXPECT_TRUE(f.UpCommand.isVisible());
    EXPECT_TRUE(f.MoveImage.isVisible());
    EXPECT_FALSE(f.IconImage(12).isVisible());
}

TEST_F(LessonOpening, ResetCoversEverySentenceAgainAndScrollsToTheTop) {
    writeAllCourses();
    Form1& f = opened();
    f.MainPicture.setTop(-900);
    f.ClickMode = 2;
    f.Label1(220).setBackColor(platform::forms::rgb(9, 9, 9));
    f.ModeIndex = 2;
    // A colour the mode does not use, so that the last check can tell whether SetFoc painted the
    // hint window.
    form26().setBackColor(platform::forms::rgb(1, 1, 1));
    f.ResetCommand_Click();
    for (int i = 1; i <= 3; ++i) {
        // Text in the template's back colour cannot be read, which is how the English is covered.
        // The Chinese keeps the template's text colour and stays readable.
        EXPECT_EQ(f.EnglishTextLabel(i).foreColor(), f.EnglishTextLabel(0).backColor());
        EXPECT_EQ(f.Text2(i).backColor(), platform::forms::rgb(9, 9, 9));
        EXPECT_EQ(f.ChineseTextLabel(i).foreColor(), f.ChineseTextLabel(0).foreColor());
        EXPECT_TRUE(f.ChineseTextLabel(i).isVisible());
    }
    EXPECT_EQ(f.MainPicture.top(), 0);
    // SetFoc ran: the hint window has the colours of the mode.
    EXPECT_EQ(form26().backColor(), f.AllWordTextPicture.backColor());
}

}  // namespace
}  // namespace Didede
