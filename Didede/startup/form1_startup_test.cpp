// The start-up and the exit of the main window as the learner meets them: the program comes back
// where it was left, a new study day starts the day's counters, and every way out saves.
#include <QEvent>

#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/study_list.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/startup/setfile_format.h"
#include "Didede/video/form32.h"
#include "Didede/video/video_form.h"
#include "platform/forms/session_end.h"
#include "platform/forms/wheel_hook.h"
#include "platform/shell/shell.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Didede::startup;
using platform::forms::PictureBox;

const QString kSetFile = QStringLiteral("\\SETTING\\SetFile.dat");
// IsNewStudyDay compares the stored day with LastDate as text, not as dates. This must therefore
// match the day of the test clock character for character, hyphens included; another spelling of
// the same day would count as a new study day.
const QString kToday = QStringLiteral("2026-12-13");

// The cases follow one cycle: write the course and settings files, start the window, look at it or
// close it, read the files back, then restart. The files on disk survive restart, so a case must
// overwrite or remove whatever an earlier one left that could sway its checks.
class StartUpTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // The end of the program is only counted here, so a test can go on after the exit to read
        // the saved files and to check that the end came once.
        platform::forms::Forms::setEndAction([this] { ++ends; });
    }
    // A settings line of empty values with `values` put in place.
    void writeSettings(std::initializer_list<std::pair<int, QString>> values) {
        // A position the test does not name keeps the new learner's value, so a check on it sees
        // that value and not a blank.
        QStringList line = newLearnerValues();  // where the file must hold a value
        for (const auto& [k, text] : values) {
            // Settings values are numbered from 1 and the list from 0: value 47 goes to index 46.
            // The checks on valuesOnDisk use the same shift.
            line[k - 1] = text;
        }
        writeRtf(kSetFile, buildSetFileLine(line));
    }
    // The main window loaded from its first step.
    Form1& started() {
        // Loading reads the settings and the courses, so a test has to write its files before it
        // calls this.
        Form1& f = made();
        f.load();
        return f;
    }
    // Reads the file afresh and finds the value positions again, so the checks see what was
    // written and not what the window still holds. Value k is at index k - 1.
    QStringList valuesOnDisk() {
        const QString text = read(kSetFile);
        const SetFilePositions pos = findSetFilePositions(text);
        QStringList values;
        for (int k = 1; k <= kSetFileValueCount; ++k) {
            // A value that cannot be found gets a marker instead of being dropped. The list keeps
            // its full length, so indexing stays in range, and a missing value cannot be mistaken
            // for an empty one.
            values << setFileValue(text, pos, k).value_or(QStringLiteral("<missing>"));
        }
        return values;
    }
    // Resets the forms between two cases of one test. It leaves the files and the count in ends
    // alone; a test that checks ends in a loop must set it back itself.
    void restart() {
        platform::forms::Forms::reset();
        // Set again after the reset, so that an exit in the next case is counted too.
        platform::forms::Forms::setEndAction([this] { ++ends; });
    }
    int ends = 0;
};

// No settings file is written, so what is checked here comes from the fallbacks. Each course has 3
// lessons of 4 sentences; the first course is node 1, which puts its first lesson at node 2.
TEST_F(StartUpTest, AFirstStartOpensTheFirstLessonOnANewStudyDay) {
    writeAllCourses(3, 4);
    Form1& f = started();
    EXPECT_EQ(f.StartCount.toVal(), 1);
    EXPECT_TRUE(f.om.isEmpty());
    EXPECT_EQ(f.CurrentBook, QStringLiteral(u"三年级上册点读版"));
    EXPECT_EQ(f.CurrentBook, course(1)) << "the fixed fallback is the course of node 2";
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
    EXPECT_EQ(f.NodeIndex.toVal(), 2);
    EXPECT_TRUE(f.TreeView1.nodeSelected(2));
    EXPECT_EQ(f.AllSenCount.toVal(), 4) << "the lesson is open";
    // With no stored mode the study area is the one the first-start note speaks of: the page of
    // the click-to-read book, its tab marked; the exit keeps it for the next start.
    EXPECT_EQ(f.ModeIndex.toVal(), 13);
    EXPECT_EQ(f.TabModeIndex.toVal(), 13);
    EXPECT_TRUE(f.TabImage(13).isVisible());
    EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(13).left());
    EXPECT_EQ(f.SenStudyData2.toText(), QStringLiteral("*")) << "a new study day";
    // With no stored day, RestoreStudyCounters leaves the caption as it was. That text is no date
    // and differs from LastDate, which is why a first start counts as a new study day.
    EXPECT_EQ(f.Label1(207).caption(), QStringLiteral(u"今天"));
    EXPECT_EQ(f.FristDay.toText(), f.CurrentTime.toText()) << "today is the first day";
    // Both ends count: the first day falls back to today, the difference is 0 days, and 0 + 1
    // gives study day 1.
    EXPECT_EQ(f.StudyDate.toVal(), 1);
    EXPECT_EQ(f.TM99.toText(), QStringLiteral("1"));
    EXPECT_FALSE(f.Command3.isVisible());
    EXPECT_EQ(f.MovieName.toText().count(QStringLiteral(u"[电影]")), 30);
    EXPECT_TRUE(f.MovieName.toText().endsWith(QLatin1Char(' ')));
    // The study-count strip floats out of sight, owned by the window; with the counts switched
    // off the opening's mode selection hides it again.
    EXPECT_FALSE(form32().isVisible());
    EXPECT_EQ(form32().top(), -2999);
    EXPECT_EQ(form32().widget()->parentWidget(), f.widget());
    // Reverse dictation's prompt for typing in any order.
    EXPECT_EQ(f.Label1(62).caption(), QStringLiteral(u"在此输入听到的单词："));
    // The panel painter has given the study panels the background.
    EXPECT_EQ(f.ModeShape(3).fillColor(), f.AllWordTextPicture.backColor());
    EXPECT_EQ(form32().backColor(), f.AllWordTextPicture.backColor());
    // The button bars of the two dictation panels laid out for practice.
    EXPECT_FLOAT_EQ(f.WriteCommand(2).left(), 1230 * f.DpiRatio);
    EXPECT_FLOAT_EQ(f.WriteCommand(7).left(), 6000 * f.DpiRatio);
    EXPECT_FLOAT_EQ(f.BackModeCommand(7).left(),
                    f.BackModeCommand(3).left() + f.BackModeCommand(3).width() + 15 * f.DpiRatio);
    // The first crop leaves the sentence player's own start off under the media player.
    EXPECT_EQ(videoForm().WindowsMediaPlayer1().autoStart(), f.Option3.value());
    // SetDat writes the settings without closing the window, so the stored mode can be read while
    // the form is still loaded.
    f.SetDat();
    EXPECT_EQ(valuesOnDisk()[3 - 1], QStringLiteral("13"));
}

// The start count is the stored number plus this start: "5" gives 6, while "x" and an empty value
// read as 0 and give 1.
TEST_F(StartUpTest, StartCountSentenceOrderAndScoreListsComeFromTheSettings) {
    struct Case {
        const char* what;
        QString value47, tm57, tm60, tm61;
        int starts;
        int om;      // 0: unset
        // The menu has items 0 to 2. A stored "2" ticks item 2; "3" names no item and ticks none.
        int exam;    // ticked item of BookStudyList, -1 none
        // An empty value ticks nothing. It must not be read as the number 0, because "0" is a real
        // choice that ticks item 0.
        int single;  // ticked item of StudyWin, -1 none
    };
    const Case cases[] = {
        {"fifth start before", "5", "1", "2", "0", 6, 2, 2, 0},
        // "2" is no item of the order menu: the order a new learner starts with.
        {"no number stored", "x", "2", "3", "", 1, 1, -1, -1},
        {"empty", "", "7", "1", "1", 1, 6, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The distance between a TM number and its value number is not constant: TM57 is value
        // 166, but TM28 is value 138. Look the position up instead of working it out from another
        // one.
        writeSettings({{47, c.value47}, {166, c.tm57}, {169, c.tm60}, {170, c.tm61}});
        Form1& f = started();
        EXPECT_EQ(f.StartCount.toVal(), c.starts);
        if (c.om == 0) {
            EXPECT_TRUE(f.om.isEmpty());
        } else {
            EXPECT_EQ(f.om.toVal(), c.om);
        }
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(form4().BookStudyList(i).isChecked(), i == c.exam) << i;
            EXPECT_EQ(form4().StudyWin(i).isChecked(), i == c.single) << i;
        }
        restart();
    }
}

// Node 5 lies under course node 1, so it is lesson 4. Without that lesson's file the start opens
// lesson 1 at node 2, yet keeps the stored sentence 3.
TEST_F(StartUpTest, TheStoredLessonOpensAtItsSentenceOrTheFallbackWhenItsFileIsGone) {
    struct Case {
        const char* what;
        bool deleteLesson;
        QString book;
        int lesson, node, sentence;
    };
    writeAllCourses(5, 4);
    const Case cases[] = {
        {"node 5 under the course node 1", false, course(1), 4, 5, 3},
        {"its lesson file deleted", true, course(1), 1, 2, 3},
    };
    // The order of the cases matters. The courses are written once, before the loop, and the
    // second case deletes the lesson that the first one opens.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.deleteLesson) {
            QFile::remove(platform::files::resolve(QStringLiteral("\\Book\\") + course(1) +
                                                   QStringLiteral("\\4.dat")));
        }
        writeSettings({{1, "5"}, {2, "3"}, {3, "2"}, {8, "1"}, {80, kToday}});
        Form1& f = started();
        EXPECT_EQ(f.CurrentBook, c.book);
        EXPECT_EQ(f.LessonIndex.toVal(), c.lesson);
        EXPECT_EQ(f.NodeIndex.toVal(), c.node);
        EXPECT_TRUE(f.TreeView1.nodeSelected(c.node));
        EXPECT_EQ(f.f.toVal(), c.sentence);
        // ClickNodeIndex and NodeIndex part here: after the fallback the first still holds the
        // stored 5 while the second is 2, the lesson really open.
        EXPECT_EQ(f.ClickNodeIndex.toVal(), 5) << "the stored node is kept";
        EXPECT_EQ(f.SavedSenIndex.toVal(), 3);
        EXPECT_EQ(f.ModeIndex.toVal(), 2);
        EXPECT_EQ(f.TabModeIndex.toVal(), 2);
        EXPECT_EQ(f.ClickMode.toText(), QStringLiteral("1"));
        EXPECT_EQ(f.LoadedBook.toText(), course(1));
        restart();
    }
}

// A stored mode the window cannot show would leave the study area empty at every start (and an
// audio tab the course has none of) and be written back as it was: it opens the mode of a first
// start, and the exit stores that.
TEST_F(StartUpTest, AStoredModeThatCannotBeShownOpensTheFirstStartsModeAndIsWrittenBackValid) {
    writeAllCourses(2, 3);
    // The notebook, a course without pages, after the eight books: its first lesson's node.
    writeCourse(QString::fromUtf16(catalogue::kNotebookCourse), 2, 3);
    const QString notebookLesson = QString::number(courseNode(9) + 1);
    struct Case {
        const char* stored;
        // A settings file with an empty mode opens 2, while a start without a settings file opens
        // 13, as the first-start test shows. "13.0" counts as the whole number 13. The very large
        // values must end at 2 like other damage and not wrap into a valid mode.
        int opened;  // the mode shown, and stored by the exit
        bool notebook = false;
    };
    // A value no tab shows is damage: it opens a new learner's mode, sentence browse, in any
    // course; the strip's 12 opens sentence study.
    const Case cases[] = {
        {"2", 2},     {"1", 1},      {"13", 13},     {"-1", 2},        {"2147483647", 2},
        {"0", 2},     {"14", 2},     {"12", 2},      {"2.5", 2},       {"", 2},
        {"abc", 2},   {"1e300", 2},  {"3", 3},       {"-0", 2},        {"-2147483648", 2},
        {"13.0", 13}, {"", 2, true}, {"0", 2, true}, {"abc", 2, true}, {"1", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << (c.notebook ? " (notebook)" : ""));
        writeSettings({{1, c.notebook ? notebookLesson : QStringLiteral("2")},
                       {3, QString::fromLatin1(c.stored)},
                       {80, kToday}});
        Form1& f = started();
        EXPECT_EQ(f.ModeIndex.toVal(), c.opened);
        EXPECT_EQ(f.TabModeIndex.toVal(), c.opened);
        PictureBox* const panels[] = {&f.AllWordModePicture, &f.SenModePicture, &f.TextModePicture,
                                      &f.ImageModePicture};
        // The modes opened by these cases are 1, 2, 3 and 13, and each has its own panel in this
        // list, so exactly one of the four must be visible. A start that left the study area empty
        // would fail here.
        for (PictureBox* panel : panels) {
            const bool shown = (panel == &f.AllWordModePicture && c.opened == 1) ||
                               (panel == &f.SenModePicture && c.opened == 2) ||
                               (panel == &f.TextModePicture && c.opened == 3) ||
                               (panel == &f.ImageModePicture && c.opened == 13);
            EXPECT_EQ(panel->isVisible(), shown) << panel->name().toStdString();
        }
        // The course has no video: no audio tab in the strip.
        EXPECT_FALSE(f.TabImage(5).isVisible());
        EXPECT_FALSE(f.Label1(44).isVisible());
        f.ExitCommand.raiseClick();
        // Compared with the opened mode, not with the stored text: "abc" has to come back as "2"
        // and "13.0" as "13", so the next start finds a valid number.
        EXPECT_EQ(valuesOnDisk()[3 - 1], QString::number(c.opened));
        restart();
    }
}

// A counter no use reaches is damage: the file as found is kept aside, the counter starts again
// from 0 and the exit writes a whole number, never a wrapped or exponent form.
TEST_F(StartUpTest, ACounterOutOfRangeStartsFromZeroAndTheFileIsKeptAside) {
    writeAllCourses(2, 3);
    struct Case {
        const char* starts;      // value 47 as stored
        const char* seconds;     // value 74 (all study seconds) as stored
        const char* startsBack;  // what the exit writes: this start counted
        const char* secondsBack;
        // True as soon as one of the two counters is out of range. 1000000000 seconds still pass,
        // and 999999999 starts count on to 1000000000, written with all its digits.
        bool damaged;
    };
    const Case cases[] = {
        {"41", "3600", "42", "3600", false},
        {"999999999", "1000000000", "1000000000", "1000000000", false},
        {"2147483647", "12", "1", "12", true},
        {"5", "1E+20", "6", "0", true},
        {"-1", "-2147483648", "1", "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starts);
        // The copy set aside by an earlier case would outlive restart and answer the exists check
        // below, so it is removed before each start.
        QFile::remove(platform::files::resolve(kSetFile) + QStringLiteral(".damaged"));
        writeSettings({{1, "2"},
                       {3, "2"},
                       {47, QString::fromLatin1(c.starts)},
                       {74, QString::fromLatin1(c.seconds)},
                       {80, kToday}});
        // Taken before the start, because the exit replaces the settings file. The copy kept aside
        // must equal these bytes, not the repaired line.
        const QByteArray asWritten = bytes(kSetFile);
        Form1& f = started();
        f.ExitCommand.raiseClick();
        const QStringList v = valuesOnDisk();
        EXPECT_EQ(v[47 - 1], QString::fromLatin1(c.startsBack));
        EXPECT_EQ(v[74 - 1], QString::fromLatin1(c.secondsBack));
        EXPECT_EQ(exists(kSetFile + QStringLiteral(".damaged")), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(bytes(kSetFile + QStringLiteral(".damaged")), asWritten);
        }
        restart();
    }
}

// A scroll position no text reaches is not applied: the text stays in sight and the exit writes a
// plain figure, never the exponent form of a single-precision number.
TEST_F(StartUpTest, AScrollPositionNoTextReachesKeepsTheDesignPosition) {
    writeAllCourses(2, 3);
    struct Case {
        const char* stored;
        bool applied;
    };
    const Case cases[] = {
        {"-1200.5", true},     {"9999999", true},      {"-9999999", true}, {"10000000", false},
        {"2147483647", false}, {"-2147483648", false}, {"1E+20", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        writeSettings({{1, "2"}, {3, "2"}, {4, c.stored}, {5, c.stored}, {80, kToday}});
        Form1& f = started();
        f.ExitCommand.raiseClick();
        const QStringList v = valuesOnDisk();
        // Values 4 and 5 are the tops of the two pictures that scroll, MainPicture and MoveImage.
        // Both get the same stored text, so both must keep the same limit.
        for (int k : {4, 5}) {
            SCOPED_TRACE(k);
            // Checks both directions at once: an applied position must return as the very text
            // stored, and a refused one must not return at all.
            EXPECT_EQ(v[k - 1] == QString::fromLatin1(c.stored), c.applied)
                << v[k - 1].toStdString();
            EXPECT_FALSE(v[k - 1].contains(u'e', Qt::CaseInsensitive)) << v[k - 1].toStdString();
            EXPECT_LE(std::abs(v[k - 1].toDouble()), 9999999.0);
        }
        restart();
    }
}

TEST_F(StartUpTest, WordFillPrimesThePlayerAndOtherModesLeaveIt) {
    writeAllCourses(2, 3);
    for (const auto& [mode, expectPrimed] :
         {std::pair{QStringLiteral("9"), true}, std::pair{QStringLiteral("2"), false},
          std::pair{QString(), false}}) {
        SCOPED_TRACE(mode.toStdString());
        // The log is cleared before the window starts, so commands from the previous case are not
        // counted as part of this one.
        media_.clearLog();
        writeSettings({{1, "2"}, {3, mode}});
        started();
        // The sentence player's commands: primed means started and paused at once.
        QStringList commands;
        for (const QString& line : media_.log()) {
            for (const char* word : {" play", " pause"}) {
                // The words are matched with the blank before them, so only a whole last word
                // counts and not a longer word with the same ending.
                if (line.endsWith(QLatin1String(word))) {
                    commands << QString::fromLatin1(word).trimmed();
                }
            }
        }
        // Comparing whole lists also checks order and number: one play followed by one pause. A
        // second play, or a pause that came first, would fail.
        EXPECT_EQ(commands, expectPrimed
                                ? QStringList({QStringLiteral("play"), QStringLiteral("pause")})
                                : QStringList());
        restart();
    }
}

// Value 41 is the text filter and value 135 the highlight switch. The key items show with filter
// 0. The colour items need filter 0 and switch 1 together: "0" with "1" shows both groups, "0"
// with "0" only the key items, and "1" with "1" neither.
TEST_F(StartUpTest, ScrollPositionKeySentenceMenusAndModePanelsAreRestored) {
    writeAllCourses(2, 3);
    struct Case {
        QString showLessonMode, tm25, mode;
        bool keyItems, colourItems, keyOnlyTicked, writePanel;
        // The writing kind: a new learner's dictation opens the word panel of mode 4, so the
        // sentence writing panel of mode 7 is restored with free spelling.
        QString writeKind = QStringLiteral("2");
    };
    const Case cases[] = {
        {"0", "1", "7", true, true, false, true, QStringLiteral("1")},
        {"0", "0", "4", true, false, false, false},
        {"1", "1", "2", false, false, true, false},
        // An empty text filter (what a start that never set it writes) reads as 0, all
        // sentences: the colour items follow the highlight switch, and 0 is written back.
        {"", "0", "2", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showLessonMode.toStdString());
        writeSettings({{3, c.mode},
                       {4, "-1200.5"},
                       {5, "360"},
                       {41, c.showLessonMode},
                       {135, c.tm25},
                       {33, c.writeKind},
                       {80, kToday}});
        Form1& f = started();
        Form2& m = form2();
        // An exact comparison is enough, because -1200.5 and 360 have exact binary forms and pass
        // through single precision unchanged.
        EXPECT_EQ(f.MainPicture.top(), -1200.5f);
        EXPECT_EQ(f.MoveImage.top(), 360.0f);
        EXPECT_EQ(m.KeySenMode(0).isVisible(), c.keyItems);
        EXPECT_EQ(m.KeySenMode(4).isVisible(), c.colourItems);
        EXPECT_EQ(m.KeySenMode(3).isVisible(), c.colourItems);
        EXPECT_EQ(m.ShowTextMode(1).isChecked(), c.keyOnlyTicked);
        EXPECT_EQ(m.ShowTextMode(0).isChecked(), !c.keyOnlyTicked);
        // The sentence writing panel needs mode 7 as well as writing kind "1". Mode 4 opens the
        // word panel checked on the next line instead.
        EXPECT_EQ(f.WriteModePicture.isVisible(), c.writePanel);
        EXPECT_EQ(f.WriteWordModePicture.isVisible(), c.mode == QStringLiteral("4"));
        f.SetDat();
        const QStringList v = valuesOnDisk();
        EXPECT_EQ(v[4 - 1], QStringLiteral("-1200.5")) << "written back as restored";
        EXPECT_EQ(v[5 - 1], QStringLiteral("360"));
        if (c.showLessonMode.isEmpty()) {
            EXPECT_EQ(v[41 - 1], QStringLiteral("0"));
        }
        restart();
    }
}

// The stored figures are the same in both cases and only the stored day differs, so a different
// result can come only from the day test in RestoreStudyCounters.
TEST_F(StartUpTest, TheStudyDayDecidesWhetherTheDaysCountersStartAgain) {
    writeAllCourses(2, 3);
    struct Case {
        const char* what;
        QString storedDay;
        bool newDay;
    };
    const Case cases[] = {
        {"same day", kToday, false},
        {"yesterday", "2026-12-12", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lists are entries between stars, so "*1*2*" holds two and "*2*" holds one; the
        // counts on labels 167 and 282 follow from that. The files are written again for each case
        // because a new day empties the lists of the day.
        writePlain(QStringLiteral("\\SETTING\\StudyData.dat"), QStringLiteral("*1*2*"));
        writePlain(QStringLiteral("\\SETTING\\StudyData2.dat"), QStringLiteral("*2*"));
        writePlain(QStringLiteral("\\SETTING\\WordData2.dat"), QStringLiteral("*cat*"));
        // The label numbers do not run in step with the values: 81 goes to label 201, 82 to 202,
        // 83 to 200 and 84 to 199. The counts of the day, 153 and 154, travel through TM43 and
        // TM44, which must be filled before RestoreStudyCounters reads them.
        writeSettings({{79, "40"},
                       {80, c.storedDay},
                       {81, "3"},
                       {82, "9"},
                       {83, "4"},
                       {84, "8"},
                       {85, "600"},
                       {86, "120"},
                       {145, "77"},
                       {146, "55"},
                       {153, "6"},
                       {154, "2"},
                       {155, "31"},
                       {156, "12"}});
        // The course's study list carries the day's marks.
        makeFolder(QStringLiteral("\\setting\\studylist"));
        ASSERT_TRUE(lessons::saveStudyListFile(
            course(1), QStringLiteral(u"*%1 第1课^###*%1 第2课#^##*").arg(course(1))));
        Form1& f = started();
        // Label 207 still shows the stored day after the start. Were it set to today during
        // loading, this test and any later question about the day would answer false.
        EXPECT_EQ(f.IsNewStudyDay(), c.newDay);
        EXPECT_EQ(f.Label1(172).caption(), QStringLiteral("40"));
        EXPECT_EQ(f.Label1(167).caption(), QStringLiteral("2")) << "the all-time count stays";
        EXPECT_EQ(f.Label1(279).caption(), QStringLiteral("77"));
        EXPECT_EQ(f.Label1(283).caption(), QStringLiteral("55"));
        // Values 155 and 156 are kept over a change of day, unlike 153 and 154, which go back to
        // 0.
        EXPECT_EQ(f.WriteWordCount.toVal(), 31);
        EXPECT_EQ(f.WriteSenCount.toVal(), 12);
        const QString list = lessons::readStudyListFile(course(1)).value_or(QString());
        if (c.newDay) {
            // A lone star is the empty list: the next entry is added between separators, so the
            // text must not be empty.
            EXPECT_EQ(f.SenStudyData2.toText(), QStringLiteral("*"));
            EXPECT_EQ(f.WordStudyData2.toText(), QStringLiteral("*"));
            for (int i : {282, 286, 201, 202, 200, 199, 204}) {
                EXPECT_EQ(f.Label1(i).caption(), QStringLiteral("0")) << i;
            }
            EXPECT_EQ(f.TodayStudyTime.toVal(), 0);
            EXPECT_EQ(f.TodayWordCount.toVal(), 0);
            EXPECT_EQ(f.TodaySenCount.toVal(), 0);
            EXPECT_FALSE(list.contains(QLatin1Char('^'))) << list.toStdString();
        } else {
            EXPECT_EQ(f.SenStudyData2.toText(), QStringLiteral("*2*"));
            EXPECT_EQ(f.Label1(282).caption(), QStringLiteral("1"));
            EXPECT_EQ(f.Label1(201).caption(), QStringLiteral("3"));
            EXPECT_EQ(f.Label1(199).caption(), QStringLiteral("8"));
            EXPECT_EQ(f.TodayStudyTime.toVal(), 600);
            EXPECT_EQ(f.TodaySpokenTime.toVal(), 120);
            EXPECT_EQ(f.TodayWordCount.toVal(), 6);
            EXPECT_EQ(f.TodaySenCount.toVal(), 2);
            EXPECT_TRUE(list.contains(QLatin1Char('^')));
        }
        restart();
    }
}

// Three days back gives 4, since the first day and today both count. The stored hyphens become
// slashes and anything after a blank is cut off, so FristDay holds the bare date.
TEST_F(StartUpTest, TheFirstDayGivesTheNumberOfStudyDays) {
    struct Case {
        const char* what;
        std::optional<QString> value87;
        int studyDate;  // 0: unset
        QString firstDay;
    };
    const Case cases[] = {
        {"three days back", QStringLiteral("2026-12-10"), 4, QStringLiteral("2026/12/10")},
        {"\"0\": today", QStringLiteral("0"), 1, QStringLiteral("2026/12/13")},
        {"empty counts as \"0\"", QString(), 1, QStringLiteral("2026/12/13")},
        {"no settings file", std::nullopt, 1, QStringLiteral("2026/12/13")},
        // No date: a new learner's (none yet), so today is the first day.
        {"no date", QStringLiteral("soon"), 1, QStringLiteral("2026/12/13")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed for the case without a settings file; otherwise the file of the case before it
        // would still be read.
        QFile::remove(platform::files::resolve(kSetFile));
        // Tests whether a value is given, not whether it has text: the empty string still writes a
        // settings file, and only nullopt starts without one.
        if (c.value87) {
            writeSettings({{87, *c.value87}});
        }
        Form1& f = started();
        EXPECT_EQ(f.FristDay.toText(), c.firstDay);
        if (c.studyDate == 0) {
            EXPECT_TRUE(f.StudyDate.isEmpty());
        } else {
            EXPECT_EQ(f.StudyDate.toVal(), c.studyDate);
        }
        restart();
    }
}

// The form is made but not loaded, so the ticks seen below come from this test and from mlt, not
// from stored settings.
TEST_F(StartUpTest, ClearingTheMenusLeavesOnlyNormalSpeedTicked) {
    Form1& f = made();
    Form2& m = form2();
    m.SenSpeedSet(1).setChecked(true);
    m.SenReadTimeSet(10).setChecked(true);
    m.WordReadNumSet(2).setChecked(true);
    f.mlt();
    for (Form2::MenuArray* list : {&m.SenModeReadSet, &m.WriteModeReadSet, &m.AllModeReadSet,
                                   &m.ClickModeReadSet, &m.PenModeReadSet, &m.OrderModeReadSet,
                                   &m.BackModeReadSet, &m.MiniModeReadSet, &m.SenReadSet}) {
        // Goes over the indexes the menu array really has, so a gap in the numbering does no harm.
        for (int i : list->indexes()) {
            EXPECT_FALSE((*list)(i).isChecked()) << list->name().toStdString() << i;
        }
    }
    for (Form2::MenuArray* list : {&m.SenReadTimeSet, &m.ClickReadTimeSet, &m.MiniReadTimeSet}) {
        // Only items 0 to 8 are cleared. Item 10, ticked above, has to survive, so this loop must
        // not be widened to the whole array.
        for (int i = 0; i <= 8; ++i) {
            EXPECT_FALSE((*list)(i).isChecked()) << list->name().toStdString() << i;
        }
    }
    EXPECT_TRUE(m.SenReadTimeSet(10).isChecked()) << "the length-based items are left alone";
    EXPECT_TRUE(m.WordReadNumSet(2).isChecked()) << "a list it does not clear";
    for (Form2::MenuArray* list :
         {&m.AllSpeedSet, &m.PlaySpeedSet, &m.RecordSpeedSet, &m.BackSpeedSet, &m.OrderSpeedSet,
          &m.MiniSpeedSet, &m.ClickSpeedSet, &m.PenSpeedSet, &m.WriteSpeedSet,
          &m.CurrentWordSpeedSet, &m.YlSpeedSet, &m.VideoSpeedSet}) {
        EXPECT_TRUE((*list)(0).isChecked()) << list->name().toStdString();
        EXPECT_FALSE((*list)(1).isChecked()) << list->name().toStdString();
    }
    // mlt ticks item 0 of the speed lists above, but SenSpeedSet is not among them, so the tick
    // set here before the call stays.
    EXPECT_TRUE(m.SenSpeedSet(1).isChecked()) << "a slow item it does not touch";
    for (Form2::Menu* item :
         {&m.WordMode1, &m.WordMode2, &m.CurrentWordChinese, &m.CurrentWordFrist,
          &m.CurrentWordEnglish, &m.CurrentWordRead, &m.CurrentWordPron}) {
        EXPECT_FALSE(item->isChecked()) << item->name().toStdString();
    }
}

TEST_F(StartUpTest, TheExitSavesEverythingAndEndsTheProgram) {
    writeAllCourses(2, 3);
    writeSettings({{10, "5"}, {34, "2"}, {89, "10.5"}, {1, "3"}, {80, kToday}});
    Form1& f = started();
    // Set after the start, since loading fills these lists from their files and would replace
    // anything put there earlier.
    f.SenStudyData = QStringLiteral("*1*2*3*");
    f.WordStudyData2 = QStringLiteral("*dog*");
    f.ExitCommand.raiseClick();
    EXPECT_EQ(ends, 1) << "the program ended";
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "every save succeeded";
    const QStringList v = valuesOnDisk();
    // The slash separates the values, so a fixed count shows the line was written whole. A value
    // with a slash of its own would upset it. The closes tested in EveryOtherCloseSavesTheSame
    // must reach the same number.
    EXPECT_EQ(read(kSetFile).count(QLatin1Char('/')), 208);
    EXPECT_EQ(v[80 - 1], kToday);
    EXPECT_EQ(v[10 - 1], QStringLiteral("5")) << "a read count not restored yet round-trips";
    EXPECT_EQ(v[34 - 1], QStringLiteral("2")) << "the engine choice round-trips";
    EXPECT_EQ(v[89 - 1], QStringLiteral("10.5")) << "the full-text font size round-trips";
    EXPECT_EQ(v[47 - 1], QStringLiteral("1"));
    EXPECT_EQ(v[1 - 1], QStringLiteral("3"));
    EXPECT_EQ(bytes(QStringLiteral("\\SETTING\\StudyData.dat")), QByteArray("*1*2*3*"));
    EXPECT_EQ(bytes(QStringLiteral("\\SETTING\\WordData2.dat")), QByteArray("*dog*"));
    // These two lists were not touched by the test, yet their files must be there too: the exit
    // writes all four, not just the changed ones.
    EXPECT_TRUE(exists(QStringLiteral("\\SETTING\\StudyData2.dat")));
    EXPECT_TRUE(exists(QStringLiteral("\\SETTING\\WordData.dat")));
}

TEST_F(StartUpTest, TheBookNameAndNewWordSlotsRoundTrip) {
    writeSettings({{116, QStringLiteral(u"[自建]我的书")}, {111, "3"}, {138, "2"}});
    Form1& f = started();
    f.ExitCommand.raiseClick();
    const QStringList v = valuesOnDisk();
    EXPECT_EQ(v[116 - 1], QStringLiteral(u"[自建]我的书")) << "TM6";
    EXPECT_EQ(v[111 - 1], QStringLiteral("3")) << "TM1";
    EXPECT_EQ(v[138 - 1], QStringLiteral("2")) << "TM28";
}

// The settings save fails, the study list is still written and the program still ends. A failure
// may neither stop the later saves nor keep the learner from leaving.
TEST_F(StartUpTest, AFailedSaveIsNamedAndTheOtherSavesStillRun) {
    // A settings file that cannot be replaced (a folder in its place).
    makeFolder(kSetFile);
    Form1& f = started();
    f.SenStudyData = QStringLiteral("*9*");
    f.ExitCommand.raiseClick();
    // Stops the test when the number is wrong, because the lines below read the last message and
    // need one to exist.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral(u"提示"));
    EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral(u"软件设置")));
    EXPECT_FALSE(dialogs.lastMessage().text.contains(QStringLiteral(u"学习记录")));
    EXPECT_EQ(bytes(QStringLiteral("\\SETTING\\StudyData.dat")), QByteArray("*9*"));
    EXPECT_EQ(ends, 1);
}

TEST_F(StartUpTest, EveryOtherCloseSavesTheSame) {
    struct Case {
        const char* what;
        bool session;
    };
    for (const Case c : {Case{"window manager", false}, Case{"session end", true}}) {
        SCOPED_TRACE(c.what);
        // Without this, the second case could pass on the file that the first one saved.
        QFile::remove(platform::files::resolve(QStringLiteral("\\SETTING\\StudyData.dat")));
        Form1& f = started();
        f.SenStudyData = QStringLiteral("*4*");
        if (c.session) {
            platform::forms::endSession(&f);
        } else {
            f.requestClose();
        }
        EXPECT_EQ(bytes(QStringLiteral("\\SETTING\\StudyData.dat")), QByteArray("*4*"));
        EXPECT_EQ(read(kSetFile).count(QLatin1Char('/')), 208);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(platform::forms::WheelHook::isInstalled(f))
            << "the unload takes the wheel hook off";
        restart();
        // restart leaves the count standing, so without this line the second close would be seen
        // as the second end.
        ends = 0;
    }
}

// The size of a turn does not matter, only its sign: -360 moves the text by one step of 500 just
// as -120 does. From 0 the tops run -500, -1000, -500 and 0, each times DpiRatio.
TEST_F(StartUpTest, TheWheelHookTurnsEveryTurnIntoOneStepOfTheText) {
    Form1& f = started();
    ASSERT_TRUE(platform::forms::WheelHook::isInstalled(f));
    const float r = f.DpiRatio;
    // The full text, taller than its view by two steps.
    f.ModeIndex = 1;
    f.AllWordMoveImage.setVisible(true);
    f.AllWordTextPicture.setHeight(2000);
    // The text is 1000 * r taller than its view of 2000, which leaves room for exactly two steps
    // of 500 * r.
    f.AllWordMainPicture.setHeight(2000 + 1000 * r);
    f.AllWordMainPicture.setTop(0);
    const struct {
        int delta;
        const char* direction;
        float top;
    } turns[] = {{-120, "-", -500}, {-360, "-", -1000}, {360, "+", -500}, {120, "+", 0}};
    for (const auto& t : turns) {
        platform::testing::turnWheel(f, t.delta);
        EXPECT_EQ(f.MouseWheel1.toText(), QString::fromLatin1(t.direction)) << t.delta;
        EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), t.top * r) << t.delta;
    }

    // A turn over the course tree is the tree's own: the text stays, the tree gets the wheel.
    struct WheelSeen : QObject {
        int events = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            events += event->type() == QEvent::Wheel ? 1 : 0;
            // Returning false lets the event travel on to the tree; the filter only counts it.
            return false;
        }
    } seen;
    f.TreeView1.widget()->installEventFilter(&seen);
    // Emptied so that the check below can tell: the last turn left a "+" here, and any direction
    // found afterwards would mean the hook had taken the turn.
    f.MouseWheel1 = QString();
    platform::testing::turnWheel(f.TreeView1, -120);
    EXPECT_EQ(seen.events, 1);
    EXPECT_TRUE(f.MouseWheel1.toText().isEmpty());
    // The last turn brought the text back to 0. Had this one reached the text, it would stand one
    // step lower, at -500 * r.
    EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), 0);
}

TEST_F(StartUpTest, TheMailLinkOpensANewMailToTheSupportAddress) {
    struct Case {
        const char* what;
        std::optional<QString> setting;
        QString url;
    };
    const Case cases[] = {
        {"built in", std::nullopt, QStringLiteral("mailto:support@didede.example")},
        {"from the setting", QStringLiteral("help@school.example.cn\r\n"),
         QStringLiteral("mailto:help@school.example.cn")},
        {"a setting that adds to the address is not used", QStringLiteral("a@b.example?subject=x"),
         QStringLiteral("mailto:support@didede.example")},
    };
    // One start serves the three cases, although the setting file changes between them: the
    // address is looked up at the click, not at the start. The line end after a stored address is
    // dropped, and an address with a question mark, which would add mail fields, gives way to the
    // built-in one.
    Form1& f = started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(platform::files::resolve(QStringLiteral("\\SETTING\\support.txt")));
        if (c.setting) {
            writePlain(QStringLiteral("\\SETTING\\support.txt"), *c.setting);
        }
        // Made anew in each round and before the click, so the count of opened addresses starts
        // from 0.
        platform::shell::RecordingDesktop desktop;
        f.mailLabel.raiseClick();
        ASSERT_EQ(desktop.openedUrls.size(), 1);
        EXPECT_EQ(desktop.openedUrls.first().toString(), c.url);
        EXPECT_TRUE(desktop.startedPrograms.isEmpty()) << "never a command line";
    }
}

TEST_F(StartUpTest, ADisplayOf120DotsPerInchScalesTheWindowByFourFifths) {
    Form1& f = started();
    EXPECT_EQ(f.DpiRatio, 1.0f) << "the test display has 96 dpi: nothing scaled";
    // Read while the ratio is still 1, so these are the unscaled sizes that the results below are
    // measured against.
    const float left = f.TreeView1.left(), top = f.TreeView1.top(), width = f.width();
    const float font = f.TreeView1.fontSize();
    // The ratio is 96 divided by the dots per inch: 96 / 120 = 0.8. Positions, sizes and fonts are
    // all multiplied by it.
    f.ScaleForDisplay(120);
    EXPECT_EQ(f.DPI, 120);
    EXPECT_FLOAT_EQ(f.DpiRatio, 0.8f);
    EXPECT_FLOAT_EQ(f.TreeView1.left(), left * 0.8f);
    EXPECT_FLOAT_EQ(f.TreeView1.top(), top * 0.8f);
    EXPECT_FLOAT_EQ(f.TreeView1.fontSize(), font * 0.8f);
    EXPECT_FLOAT_EQ(f.width(), width * 0.8f);
    EXPECT_TRUE(f.isVisible()) << "a scaled window shows at once";
    // A display that reports 0 would mean a division by zero, so the call must leave the ratio at
    // the 0.8 set before.
    f.ScaleForDisplay(0);
    EXPECT_FLOAT_EQ(f.DpiRatio, 0.8f) << "no factor from a display without dpi";
}

}  // namespace
}  // namespace Didede
