// The closing steps of the lesson opening: the dictation summary, the sentence order from the
// settings with its tick, the key-sentence marker item by the course and the Chinese switch, and
// the choice options of listen-and-choose from the current and nearby lessons' files; and the
// finishing phases on the lesson still in memory when a lesson has no file.
#include "Didede/lessons/opening_end_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/video/video_form.h"

namespace Didede {
namespace {

using ClosingSteps = OpeningEndTest;

// Scores are written into the lesson file first, and the summary labels are read after the lesson
// opens. The average divides by the scored sentences, not by the lesson's length: 80, 90 and 95
// give 265 / 3 = 88.33, shown as 88, while a lone 99 among three sentences stays 99 instead of
// becoming 33. With no score at all both labels read 0, so the division by a zero count has to be
// avoided.
TEST_F(ClosingSteps, TheDictationSummaryShowsTheAverageAndTheTotal) {
    const struct {
        const char* name;
        QStringList scores;
        const char* average;
        const char* total;
    } cases[] = {
        {"three scored", {"80", "90", "95"}, "88", "265"},
        {"none scored", {"", "", ""}, "0", "0"},
        {"one of three scored", {"", "99", ""}, "99", "99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAllCourses();
        QStringList records;
        // Records are numbered from 1 and scores from 0, hence i + 1 beside at(i).
        for (int i = 0; i < c.scores.size(); ++i) {
            records << lessons::replaceRecordField(lessons::normaliseRecord(record(i + 1)),
                                                   lessons::kDictationScoreField, c.scores.at(i));
        }
        writeLesson(course(1), 2, lessons::joinRecords(records));
        Form1& f = opened();
        // A leftover caption that no case expects, so the average has to be written even when
        // nothing is scored.
        f.Label1(316).setCaption(QStringLiteral("7"));
        // Node 1 + n of the tree is lesson n of the first course, so node 3 opens lesson 2, the
        // one just written.
        clickNode(f, 3);
        EXPECT_EQ(f.Label1(316).caption(), QString::fromUtf8(c.average));
        EXPECT_EQ(f.Label1(307).caption(), QString::fromUtf8(c.total));
        // Each case changes the file on disk, so the forms are dropped and the next case opens its
        // lesson afresh.
        platform::forms::Forms::reset();
    }
}

// The stored setting and the order code differ: "0", "1", "3", "4", "6" and "7" become om 1 to 6,
// while the tick goes to the menu item with the setting's own number. "6", for example, gives om 5
// and ticks item 6. "2" and the empty text tick items 2 and 0 but leave om as it was.
TEST_F(ClosingSteps, TheSentenceOrderComesBackFromTheSettings) {
    const struct {
        const char* tm57;
        int om;  // 0: unchanged
        bool classed;
        int ticked;
    } cases[] = {
        {"0", 1, false, 0}, {"1", 2, false, 1}, {"3", 3, false, 3}, {"4", 4, false, 4},
        {"6", 5, true, 6},  {"7", 6, true, 7},  {"2", 0, false, 2}, {"", 0, false, 0},
    };
    writeAllCourses();
    Form1& f = opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tm57);
        // One set of forms serves all the cases, so the tick of the case before is cleared first.
        for (int i = 0; i <= 7; ++i) {
            form2().LessonOrder(i).setChecked(false);
        }
        // 9 is none of the codes the settings give, so an om left alone can be told from one that
        // was set.
        f.om = 9;
        f.TM57 = QString::fromLatin1(c.tm57);
        // Emptied so that the count checked below comes from this run of the steps and not from
        // the previous case.
        f.List4.clear();
        f.TM13 = QStringLiteral("0");
        f.TabImage(13).setVisible(true);
        f.ClosingSteps();
        EXPECT_EQ(f.om.toVal(), c.om == 0 ? 9 : c.om);
        // The difficulty orders' list holds scored keys ("002:..."); the other sorted orders'
        // list is made by the layout of the order; lesson order leaves it.
        const bool sorted = c.om >= 2;
        EXPECT_EQ(f.List4.listCount(), sorted ? f.AllSenCount.toVal() : 0);
        if (sorted) {
            // A scored key has three digits before its colon, which puts the colon at index 3; in
            // the other sorted orders the first entry must not have it there.
            EXPECT_EQ(f.List4.list(0).indexOf(QLatin1Char(':')) == 3, c.classed)
                << f.List4.list(0).toStdString();
        }
        for (int i = 0; i <= 7; ++i) {
            EXPECT_EQ(form2().LessonOrder(i).isChecked(), i == c.ticked) << i;
        }
    }
    // The last step: the page tab hidden as the display slot asks.
    EXPECT_FALSE(f.TabImage(13).isVisible());
}

// The item is off when two things hold together: the Chinese is hidden, and the course name occurs
// somewhere in the list's text. The search is a plain case-sensitive substring search, so the
// first four characters of a listed name count as listed, and so does an empty name, while the
// lower-case form does not.
TEST_F(ClosingSteps, TheMarkerItemIsOffForFlowingCoursesWithTheChineseHidden) {
    writeAllCourses();
    Form1& f = opened();
    const QString list = f.Label1(236).caption();
    // Sections count from 0, so this is the text between the first and the second "$".
    const QString flowing = list.section(QLatin1Char('$'), 1, 1);
    // An empty name here would turn the first cases into the empty-name case and prove nothing
    // about listed names.
    ASSERT_FALSE(flowing.isEmpty());
    const struct {
        const char* name;
        QString course;
        int chinese;
        bool enabled;
    } cases[] = {
        {"listed, Chinese hidden", flowing, 0, false},
        {"listed, Chinese shown", flowing, 1, true},
        {"not listed, Chinese hidden", course(1), 0, true},
        {"part of a listed name", flowing.left(4), 0, false},
        {"other case of a listed name", flowing.toLower(), 0, true},
        {"an empty name occurs in every text", QString(), 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.CurrentBook = c.course;
        f.AllChineseCheck = c.chinese;
        // Set to the opposite of what is expected, so a step that did nothing would fail in each
        // case.
        form2().KeySenMode(0).setEnabled(!c.enabled);
        form2().KeySenMode(1).setEnabled(false);
        f.ClosingSteps();
        EXPECT_EQ(form2().KeySenMode(0).isEnabled(), c.enabled);
        EXPECT_FALSE(form2().KeySenMode(1).isEnabled()) << "the other items stay";
    }
}

// Reading starts at the open lesson and goes on for at most five more, stopping at the course's
// end: of ten lessons, lesson 3 reads 3 to 8 and lesson 8 reads 8 to 10. The last lesson has none
// after it and takes the one before instead, so lesson 10 reads 9 and 10. LessonNum is left at the
// last lesson read.
TEST_F(ClosingSteps, ChoiceOptionsComeFromTheLessonAndTheFollowingFive) {
    writeAllCourses();
    // Course 1 gets ten lessons of three sentences each, with translations told apart.
    QStringList titles;
    for (int n = 1; n <= 10; ++n) {
        titles << QStringLiteral("第%1课").arg(n);
        writeLesson(course(1), n, namedLesson(n, 3));
        writeSound(course(1), n);
    }
    writeBookList(course(1), catalogue::buildBookList(titles));
    const struct {
        int lesson;
        QList<int> read;
    } cases[] = {
        {3, {3, 4, 5, 6, 7, 8}},
        {8, {8, 9, 10}},
        {10, {9, 10}},
        {1, {1, 2, 3, 4, 5, 6}},
    };
    Form1& f = opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lesson);
        clickNode(f, 1 + c.lesson);
        ASSERT_EQ(f.LessonIndex.toVal(), c.lesson);
        QStringList expected;
        for (int n : c.read) {
            for (int i = 1; i <= 3; ++i) {
                expected << choiceEntry(translation(n, i));
            }
        }
        // Expected entries are gathered in reading order and then sorted. Lesson 3 gives 6 lessons
        // of 3 sentences, 18 entries.
        EXPECT_EQ(items(f.List5), sortedEntries(expected));
        EXPECT_EQ(f.LessonNum.toVal(), c.read.last());
    }
    EXPECT_FALSE(f.List5.isVisible());
}

// Two courses too small for the usual range. They are opened by setting the course and lesson and
// calling msx() directly, with no click in the tree.
TEST_F(ClosingSteps, ChoiceOptionsOfShortCourses) {
    writeAllCourses();
    // A course of one lesson reads it twice.
    writeBookList(course(2), catalogue::buildBookList({QStringLiteral("唯一一课")}));
    writeLesson(course(2), 1, namedLesson(1, 3));
    // A lesson of two sentences whose next lesson has no file: two entries, made up to four
    // with the key of sentence 2 and the second sentence's caption.
    writeBookList(course(3), catalogue::buildBookList({QStringLiteral("一"), QStringLiteral("二"),
                                                       QStringLiteral("三")}));
    writeLesson(course(3), 1,
                lessons::joinRecords({resultRecord(1, {token(1)}, QStringLiteral("短")),
                                      resultRecord(2, {token(1)}, QStringLiteral("长一点的"))}));
    QFile::remove(platform::files::resolve(lessons::lessonFilePath(course(3), 2)));
    Form1& f = opened();
    f.CurrentBook = course(2);
    f.LessonIndex = 1;
    f.NodeIndex = 0;
    f.msx();
    const QStringList once = {choiceEntry(translation(1, 1)), choiceEntry(translation(1, 2)),
                              choiceEntry(translation(1, 3))};
    // Lesson 1 is also the last lesson, so it is read in both places and its three entries appear
    // twice, six in all; repeats are not removed.
    EXPECT_EQ(items(f.List5), sortedEntries(once + once));

    f.CurrentBook = course(3);
    f.LessonIndex = 1;
    f.msx();
    // The filler entries take their text from this caption, so it is checked before the list that
    // depends on it.
    ASSERT_EQ(f.ChineseTextLabel(2).caption(), QStringLiteral("长一点的"));
    EXPECT_EQ(items(f.List5),
              sortedEntries({QStringLiteral("[001]短*"), QStringLiteral("[004]长一点的*"),
                             QStringLiteral("[004]长一点的*"), QStringLiteral("[004]长一点的*")}));
}

// The key counts characters, not bytes, and is padded with zeros to three digits: seven Chinese
// characters give [007], and "twelve chars" gives [012] with its space counted. An empty
// translation still makes an entry, [000], whereas the piece without a hash makes none.
TEST_F(ClosingSteps, ChoiceKeysAreTheTranslationLengthInThreeDigits) {
    writeAllCourses();
    const QString seven(7, QChar(u'译'));
    const QString twelve = QStringLiteral("twelve chars");
    const QString long123(123, QChar(u'长'));
    writeBookList(course(2),
                  catalogue::buildBookList({QStringLiteral("一"), QStringLiteral("二")}));
    writeLesson(
        course(2), 1,
        lessons::joinRecords(
            {resultRecord(1, {token(1)}, seven), resultRecord(2, {token(1)}, twelve),
             resultRecord(3, {token(1)}, long123), resultRecord(4, {token(1)}, QString())}) +
            QStringLiteral("no hash at all*"));
    // The translation is what stands between the first and the second hash, here "x", which gives
    // [001]x.
    writeLesson(course(2), 2, QStringLiteral("*^x$x$$$$$^#x#1#2#*"));
    Form1& f = opened();
    f.CurrentBook = course(2);
    f.LessonIndex = 2;  // the last: lessons 1 and 2
    f.msx();
    EXPECT_EQ(items(f.List5),
              sortedEntries({QStringLiteral("[007]") + seven + QStringLiteral("*"),
                             QStringLiteral("[012]twelve chars*"),
                             QStringLiteral("[123]") + long123 + QStringLiteral("*"),
                             QStringLiteral("[000]*"), QStringLiteral("[001]x*")}));
}

// A record counts when a star closes it and it holds two hashes; the translation lies between
// those two. Each case yields two entries from one reading, so the double reading gives four and
// no filler entries blur the result. A length of 1000 keeps its four digits, since padding sets a
// least width and cuts nothing.
TEST_F(ClosingSteps, ChoiceOptionsTakeTheRecordsBetweenStars) {
    writeAllCourses();
    writeBookList(course(2), catalogue::buildBookList({QStringLiteral("一")}));
    const QString thousand(1000, QChar(u'长'));
    const struct {
        const char* name;
        QString text;
        QStringList entries;  // from one reading; the last lesson is read twice
    } cases[] = {
        {"records between stars",
         QStringLiteral("*a#甲#1#*b#乙乙#2#*"),
         {QStringLiteral("[001]甲*"), QStringLiteral("[002]乙乙*")}},
        // Text before the first star is no record: the reader keeps the file aside and leaves
        // that text out, so the records after it are all taken.
        {"no star first: the text before it is left out",
         QStringLiteral("a#甲#1#*b#乙乙#2#*c#丙#3#*"),
         {QStringLiteral("[002]乙乙*"), QStringLiteral("[001]丙*")}},
        {"a hash first: the text before the star is left out",
         QStringLiteral("#甲#乙#*b#丙#2#*c#丁#3#*"),
         {QStringLiteral("[001]丙*"), QStringLiteral("[001]丁*")}},
        {"a text not ending with a star",
         QStringLiteral("*a#甲#1#*b#乙乙#2#*c#丙#"),
         {QStringLiteral("[001]甲*"), QStringLiteral("[002]乙乙*")}},
        {"a record without two hashes",
         QStringLiteral("*a#甲*b#乙#2#*c#丙#3#*"),
         {QStringLiteral("[001]乙*"), QStringLiteral("[001]丙*")}},
        {"a key of four digits",
         QStringLiteral("*a#") + thousand + QStringLiteral("#1#*b#x#2#*"),
         {QStringLiteral("[1000]") + thousand + QStringLiteral("*"), QStringLiteral("[001]x*")}},
    };
    Form1& f = opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeLesson(course(2), 1, c.text);
        f.CurrentBook = course(2);
        f.LessonIndex = 1;
        // FillChoiceOptions() runs here without msx(), so the lesson count is set by hand; 1 makes
        // lesson 1 the last one, which is read twice.
        f.BookLessonCountLabel.setCaption(QStringLiteral("1"));
        f.FillChoiceOptions();
        EXPECT_EQ(items(f.List5), sortedEntries(c.entries + c.entries));
    }
}

// Choosing a lesson whose file is gone must bring back the course and lesson that were open, and
// still run the finishing and closing steps on them. The state those steps change is first set to
// other values, so each check below shows that its step ran, or for the summaries that it did not.
TEST_F(ClosingSteps, AMissingLessonRunsTheLastPhasesOnThePreviousLesson) {
    writeAllCourses();
    writeLesson(course(1), 2,
                lessons::joinRecords({resultRecord(1, {token(1)}, QStringLiteral("一"), "（正确）"),
                                      resultRecord(2, {token(1)}, QStringLiteral("二"))}));
    Form1& f = opened();
    clickNode(f, 3);
    const QStringList options = items(f.List5);
    // With an empty list the later comparison would hold even if no choices were made.
    ASSERT_FALSE(options.isEmpty());
    QFile::remove(platform::files::resolve(lessons::lessonFilePath(course(2), 1)));
    f.TM57 = QStringLiteral("3");
    form2().AllScreen.setCaption(QStringLiteral("全屏播放"));
    f.Timer25(23).setEnabled(false);
    f.Label1(365).setCaption(QStringLiteral("x"));
    videoForm().move(0, 0);
    f.TM13 = QStringLiteral("0");
    f.TabImage(13).setVisible(true);
    f.NodeIndex = courseNode(2) + 1;
    // The selected node is turned into a course and lesson before msx() opens them, so NodeIndex
    // has to be set first.
    f.TreeToNum();
    f.msx();
    EXPECT_EQ(f.CurrentBook, course(1));
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    EXPECT_EQ(items(f.List5), options) << "the previous lesson's choices again";
    EXPECT_EQ(f.om.toVal(), 3);
    EXPECT_TRUE(f.Timer25(23).enabled());
    EXPECT_EQ(f.Label1(365).caption(), QStringLiteral("x")) << "no summaries on this road";
    // The layout pass marks itself by the video window's placement.
    EXPECT_FLOAT_EQ(videoForm().top(), f.top() + 1020 * f.DpiRatio);
    EXPECT_FALSE(f.TabImage(13).isVisible()) << "the closing steps ran";
    EXPECT_EQ(f.List4.listCount(), f.AllSenCount.toVal()) << "the order applied";
}

}  // namespace
}  // namespace Didede
