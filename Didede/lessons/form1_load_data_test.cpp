// Opening a lesson: the course's study list created and dated, the pass counters of the test
// panels and of the progress window, the exam panel and the window state.
#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/exam/form27.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/menus/form2.h"
#include "platform/files/paths.h"
#include "platform/files/rtf.h"
#include "platform/files/text_file.h"

namespace Didede {
namespace {

using namespace Didede::lessons;

class OpeningLesson : public CatalogueTest {
  protected:
    // The openings of a lesson from now on, counted by their closing steps, which empty the
    // tools' scratch box: each emptying counts one and fills the box again.
    int& countOpenings(Form1& f) {
        openings_ = 0;
        f.Text1(5).setText(QStringLiteral("x"));
        f.Text1(5).onChange([this, &f] {
            if (f.Text1(5).text().isEmpty()) {
                ++openings_;
                f.Text1(5).setText(QStringLiteral("x"));
            }
        });
        return openings_;
    }
    int openings_ = 0;
};

TEST_F(OpeningLesson, TheFirstOpeningOfACourseCreatesItsStudyListAndDatesOnlyThatLesson) {
    writeAllCourses(3);
    Form1& f = opened();  // the start-up opens the first course's first lesson
    const QString today = f.CurrentTime.toText();
    ASSERT_FALSE(today.isEmpty());
    ASSERT_FALSE(exists(studyListFilePath(course(2))));

    clickNode(f, courseNode(2, 3) + 2);
    const auto list = readStudyListFile(course(2));
    ASSERT_TRUE(list);
    QStringList titles;
    for (int n = 1; n <= 3; ++n) {
        titles << course(2) + QStringLiteral(" 第%1课").arg(n);
    }
    // The lesson's own entry gets its first date, and the study figures of the save that marks
    // its first sentence studied; the other entries stay as built.
    QString expected = setStudyListField(buildStudyList(titles), titles[1], kStudyFirstDate, today);
    expected = setStudyListField(expected, titles[1], 1, QStringLiteral("0"));
    expected = setStudyListField(expected, titles[1], 2, QStringLiteral("0"));
    EXPECT_EQ(*list, expected);
    EXPECT_EQ(f.StudyListData, *list);
    const QByteArray written = bytes(studyListFilePath(course(2)));

    // Opening it again the same day, or on a later day, keeps the first date and the file.
    clickNode(f, courseNode(2, 3) + 2);
    f.CurrentTime = QStringLiteral("2027-01-04");
    clickNode(f, courseNode(2, 3) + 2);
    EXPECT_EQ(bytes(studyListFilePath(course(2))), written);
    // Another lesson of the course gets its own date, the first keeps its own.
    clickNode(f, courseNode(2, 3) + 3);
    const QString later = *readStudyListFile(course(2));
    EXPECT_EQ(studyListField(studyListEntryText(later, *findStudyListEntry(later, titles[1])),
                             kStudyFirstDate),
              today);
    EXPECT_EQ(studyListField(studyListEntryText(later, *findStudyListEntry(later, titles[2])),
                             kStudyFirstDate),
              QStringLiteral("2027-01-04"));
}

TEST_F(OpeningLesson, ALessonMissingFromItsCoursesStudyListGetsItsEntryWhenItOpens) {
    writeAllCourses(3);
    QStringList titles;
    for (int n = 1; n <= 3; ++n) {
        titles << course(2) + QStringLiteral(" 第%1课").arg(n);
    }
    // A list from an older copy of the course, made before lesson 2 was added: lessons 1 and 3
    // hold the learner's figures, and a lesson the course no longer holds keeps its entry.
    QString first = newStudyListEntry(titles[0]);
    first = replaceRecordField(first, kStudyFirstDate, QStringLiteral("2026-12-02"));
    first = replaceRecordField(first, kExamScore, QStringLiteral("90"));
    QString third = newStudyListEntry(titles[2]);
    third = replaceRecordField(third, kStudyFirstDate, QStringLiteral("2026-12-01"));
    third = replaceRecordField(third, kStudyPasses, QStringLiteral("□"));
    const QString gone = replaceRecordField(newStudyListEntry(course(2) + QStringLiteral(u" 旧课")),
                                            kExamScore, QStringLiteral("70"));
    writeRtf(studyListFilePath(course(2)), QLatin1Char('*') + first + QLatin1Char('*') + third +
                                               QLatin1Char('*') + gone + QLatin1Char('*'));
    Form1& f = opened();
    const QString today = f.CurrentTime.toText();
    dialogs.clearRecords();

    // Opened twice: the entry is made once, in its lesson's place, as the builder makes it, and
    // holds the first-study date and the figures of the save that marks its first sentence.
    QString added = newStudyListEntry(titles[1]);
    added = replaceRecordField(added, kStudyFirstDate, today);
    added = replaceRecordField(added, 1, QStringLiteral("0"));
    added = replaceRecordField(added, 2, QStringLiteral("0"));
    const QString expected = QLatin1Char('*') + first + QLatin1Char('*') + added +
                             QLatin1Char('*') + third + QLatin1Char('*') + gone + QLatin1Char('*');
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        clickNode(f, courseNode(2, 3) + 2);
        ASSERT_EQ(f.Label1(13).caption(), titles[1]);
        EXPECT_EQ(readStudyListFile(course(2)).value_or(QString()), expected);
        EXPECT_EQ(f.StudyListData, expected);
    }
    // Its study from now on goes to it: a completed study pass is counted there.
    f.SetStudyListField(kStudyPasses, QStringLiteral("□"));
    const QString list = *readStudyListFile(course(2));
    EXPECT_EQ(studyListField(studyListEntryText(list, *findStudyListEntry(list, titles[1])),
                             kStudyPasses),
              QStringLiteral("□"));
    // An entry missing from an older list is no damage: nothing kept aside, nothing told.
    EXPECT_FALSE(exists(studyListFilePath(course(2)) + QStringLiteral(".damaged")));
    EXPECT_TRUE(shownMessages().isEmpty());
}

// A save of a study list with fewer entries than its read found first keeps the file as found: an
// entry that vanished between them was lost, not edited away. As many entries replace it plainly.
TEST_F(OpeningLesson, AStudyListSavedWithFewerEntriesThanItsReadFoundKeepsTheFileAsFound) {
    writeAllCourses(3);
    QStringList entries;
    for (int n = 1; n <= 3; ++n) {
        entries << replaceRecordField(
            newStudyListEntry(course(2) + QStringLiteral(" 第%1课").arg(n)), kExamScore,
            QString::number(60 + n));
    }
    const QString path = studyListFilePath(course(2));
    const QString kept = path + QStringLiteral(".damaged");
    const QString whole = QLatin1Char('*') + entries.join(QLatin1Char('*')) + QLatin1Char('*');
    for (const bool fewer : {true, false}) {
        SCOPED_TRACE(fewer ? "one entry fewer" : "as many entries");
        platform::files::deleteFile(kept);
        writeRtf(path, whole);
        const QByteArray found = bytes(path);
        ASSERT_EQ(readStudyListFile(course(2)).value_or(QString()), whole);
        const QString saved =
            fewer ? QLatin1Char('*') + entries[0] + QLatin1Char('*') + entries[2] + QLatin1Char('*')
                  : whole;
        ASSERT_TRUE(saveStudyListFile(course(2), saved));
        EXPECT_EQ(readStudyListFile(course(2)).value_or(QString()), saved);
        if (fewer) {
            EXPECT_EQ(bytes(kept), found) << "the file as found, kept aside";
        } else {
            EXPECT_FALSE(exists(kept));
        }
    }
}

// A damaged study list keeps every usable value of the learner's entries: the file as found is
// kept aside, each lesson of the course has its one entry in its place, and the learner is told
// where the copy is whenever the mend dropped or changed what they had.
TEST_F(OpeningLesson, ADamagedStudyListKeepsTheLearnersUsableEntries) {
    writeAllCourses(3);
    QStringList titles;
    for (int n = 1; n <= 3; ++n) {
        titles << course(2) + QStringLiteral(" 第%1课").arg(n);
    }
    const auto studied = [](const QString& title, const char* date, const char* score) {
        QString entry = newStudyListEntry(title);
        entry = replaceRecordField(entry, kStudyFirstDate, QString::fromLatin1(date));
        entry = replaceRecordField(entry, kStudyPasses, QStringLiteral("□"));
        return replaceRecordField(entry, kExamScore, QString::fromLatin1(score));
    };
    const QByteArray kTitle = "@TITLE@";
    const auto listOf = [&](const QString& firstTitle) {
        return platform::files::plainTextToRtf(
            QLatin1Char('*') + studied(firstTitle, "2026-12-01", "85") + QLatin1Char('*') +
            studied(titles[1], "2026-12-02", "70") + QLatin1Char('*') +
            newStudyListEntry(titles[2]) + QLatin1Char('*'));
    };
    const QByteArray whole = listOf(titles[0]);
    const auto inserted = [&](const char* at, int into, const QByteArray& what) {
        return QByteArray(whole).insert(whole.indexOf(at) + into, what);
    };
    const struct {
        const char* name;
        QByteArray found;
        // Lessons 1 and 2 afterwards: their first-study dates and exam scores.
        QString dates[2];
        QString scores[2];
        bool told;
    } cases[] = {
        {"0xFF inside lesson 2's exam score",
         inserted("#70#", 2, "\xFF"),
         {"2026-12-01", "2026-12-02"},
         {"85", ""},
         true},
        {"cut inside lesson 2's first-study date",
         whole.first(whole.indexOf("2026-12-02") + 9),
         {"2026-12-01", ""},
         {"85", ""},
         true},
        {"\"}\" inserted in lesson 1's date",
         inserted("2026-12-01", 4, "}"),
         {"2026-12-01", "2026-12-02"},
         {"85", "70"},
         false},
        {"lesson 1's title damaged into other characters",
         listOf(QString::fromLatin1(kTitle))
             .replace(kTitle, (course(2) + QStringLiteral(u" 第1课—")).toUtf8()),
         {"", "2026-12-02"},
         {"", "70"},
         true},
        {"random bytes", QByteArray("\x93\x11\xF0\x01zq\xFF\x80", 8), {"", ""}, {"", ""}, true},
    };
    const QString path = studyListFilePath(course(2));
    const QString copy = platform::files::resolve(path) + QStringLiteral(".damaged");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        QFile::remove(copy);
        ASSERT_TRUE(platform::files::writeBytes(path, c.found));
        Form1& f = opened();
        dialogs.clearRecords();
        clickNode(f, courseNode(2, 3) + 3);
        const QString list = readStudyListFile(course(2)).value_or(QString());
        const QStringList entries = list.split(QLatin1Char('*'), Qt::SkipEmptyParts);
        ASSERT_EQ(entries.size(), 3) << list.toStdString();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(studyListField(entries[k], kStudyTitle), titles[k]) << "in its place";
        }
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(studyListField(entries[k], kStudyFirstDate), c.dates[k]) << k + 1;
            EXPECT_EQ(studyListField(entries[k], kExamScore), c.scores[k]) << k + 1;
        }
        EXPECT_EQ(studyListField(entries[2], kStudyFirstDate), f.CurrentTime.toText());
        EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), c.found) << "kept as found";
        QStringList told;
        for (const auto& message : shownMessages()) {
            told << message.text;
        }
        EXPECT_EQ(told.join(u'\n').contains(copy), c.told) << told.join(u'\n').toStdString();
    }
}

TEST_F(OpeningLesson, ADateReplacesOnlyTheEntryOfItsOwnTitle) {
    writeAllCourses();
    const QString title = course(2) + QStringLiteral(" 第1课");
    // A second entry with the same text, and one whose title begins with the lesson's title.
    const QString entry = title + studyListTemplate();
    const QString list = QStringLiteral("*") + title + QStringLiteral("X") + studyListTemplate() +
                         QStringLiteral("*") + entry + QStringLiteral("*") + entry +
                         QStringLiteral("*");
    writeRtf(studyListFilePath(course(2)), list);
    Form1& f = opened();
    clickNode(f, courseNode(2) + 1);
    const QString saved = *readStudyListFile(course(2));
    const QStringList entries = saved.split(QLatin1Char('*'), Qt::SkipEmptyParts);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(studyListField(entries[0], kStudyFirstDate).isEmpty());
    EXPECT_EQ(studyListField(entries[1], kStudyFirstDate), f.CurrentTime.toText());
    EXPECT_TRUE(studyListField(entries[2], kStudyFirstDate).isEmpty());
}

TEST_F(OpeningLesson, PassCaptionsCountTheMarksOfTheLessonsEntry) {
    const struct {
        const char* name;
        QString passes;  // fields 5, 6, 7, 10 and 12
        bool iconsShown;
        QString studyPasses;  // field 8
        int bar;
        QString testCaption;
        QString studyCaption;
        bool studyImage;
    } cases[] = {
        {"nothing yet", QString(), false, QString(), 0, QStringLiteral("[第1遍]"),
         QStringLiteral("[第1遍]"), false},
        // A complete pass keeps the number it had while it was taken: the first pass stays "[第1
        // 遍]" after a restart (no mark is written when a test's pass ends).
        {"complete, no marks", QString(), true, QStringLiteral("□"), 100, QStringLiteral("[第1遍]"),
         QStringLiteral("[第1遍]"), true},
        {"three marks", QStringLiteral("$$$"), false, QStringLiteral("□□"), 40,
         QStringLiteral("[第3遍]"), QStringLiteral("[第3遍]"), false},
        // A complete study pass whose mark is missing is still the first.
        {"three marks, complete", QStringLiteral("$$$"), true, QString(), 100,
         QStringLiteral("[第3遍]"), QStringLiteral("[第1遍]"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAllCourses();
        const QString title = course(2) + QStringLiteral(" 第1课");
        QString entry = newStudyListEntry(title);
        for (int field :
             {kOrderPasses, kWritePasses, kWordFillPasses, kSelectPasses, kChoicePasses}) {
            entry = replaceRecordField(entry, field, c.passes);
        }
        entry = replaceRecordField(entry, kStudyPasses, c.studyPasses);
        if (c.bar >= 100) {
            // Every sentence studied, and the pass already recorded: the opening's display
            // records no further pass.
            QStringList records;
            for (int i = 1; i <= 3; ++i) {
                QString studied =
                    replaceRecordField(normaliseRecord(record(i)), 14, QStringLiteral("■"));
                // Each sentence ordered without a fault: the ordering test is complete too.
                if (c.iconsShown) {
                    studied = replaceRecordField(studied, 12, QStringLiteral("100"));
                }
                records << studied;
            }
            writeLesson(course(2), 1, joinRecords(records));
            entry = replaceRecordField(entry, kStudyPassCounted, QStringLiteral("▲"));
        }
        writeRtf(studyListFilePath(course(2)), QStringLiteral("*") + entry + QStringLiteral("*"));
        Form1& f = opened();
        // The icon of the ordering test as the lesson before left it; the opening's display of
        // the first sentence judges the ordering again from the lesson's own records.
        f.IconImage(59).setVisible(c.iconsShown);
        // The opening's display of the first sentence recounts the bar from the lesson's marks.
        clickNode(f, courseNode(2) + 1);
        EXPECT_EQ(f.Label1(294).caption(), c.testCaption);
        // No sentence of the lesson is dictated, so its dictation pass is under way.
        EXPECT_FALSE(f.IconImage(36).isVisible());
        const int marks = c.passes.size() > 0 ? int(c.passes.size()) - 1 : 0;
        // The summaries judge the other three: a lesson without new words has both word tests
        // complete (0 of 0); its untested sentences leave listen-and-choose under way.
        EXPECT_EQ(f.Label1(303).caption(), QStringLiteral("[第%1遍]").arg(marks + 1));
        EXPECT_EQ(f.Label1(322).caption(), QStringLiteral("[第%1遍]").arg(marks + 1));
        EXPECT_EQ(f.Label1(348).caption(), QStringLiteral("[第%1遍]").arg(marks + 1));
        EXPECT_EQ(f.Label1(296).caption(), QStringLiteral("[第%1遍]").arg(marks + 1));
        EXPECT_EQ(f.IconImage(36).left(),
                  f.Label1(296).left() + f.Label1(296).width() + 60 * f.DpiRatio);
        EXPECT_EQ(f.OrderPassCount.toVal(), marks);
        EXPECT_EQ(f.ChinesePassCount.toVal(), marks);
        EXPECT_EQ(f.StudyPassCount.toVal(), c.studyPasses.size());
        EXPECT_EQ(form27().Label1.caption(), c.studyCaption);
        EXPECT_EQ(form27().Image1.isVisible(), c.studyImage);
        platform::forms::Forms::reset();
    }
}

TEST_F(OpeningLesson, TheExamPanelShowsTheLessonsExamNumberStateAndScore) {
    writeAllCourses();
    const QString title = course(2) + QStringLiteral(" 第2课");
    QString entry = newStudyListEntry(title);
    entry = replaceRecordField(entry, kExamNumber, QStringLiteral("3"));
    entry = replaceRecordField(entry, kExamState, QStringLiteral("未完成"));
    entry = replaceRecordField(entry, kExamScore, QStringLiteral("88"));
    writeRtf(studyListFilePath(course(2)),
             QStringLiteral("*") + newStudyListEntry(course(2) + QStringLiteral(" 第1课")) +
                 QStringLiteral("*") + entry + QStringLiteral("*"));
    Form1& f = opened();
    clickNode(f, courseNode(2) + 2);
    EXPECT_EQ(f.Label1(371).caption(), QStringLiteral("3"));
    EXPECT_EQ(f.Label1(376).caption(), QStringLiteral("未完成"));
    EXPECT_EQ(f.Label1(383).caption(), QStringLiteral("88"));
    EXPECT_EQ(f.Label1(391).left(), f.Label1(371).left() + f.Label1(371).width());
    clickNode(f, courseNode(2) + 1);
    EXPECT_EQ(f.Label1(371).caption(), QStringLiteral("1"));
    EXPECT_EQ(f.Label1(376).caption(), QString());
}

TEST_F(OpeningLesson, TheWindowStateAfterAnOpening) {
    writeAllCourses();
    Form1& f = opened();
    EXPECT_EQ(f.LoadedBook.toText(), course(1));
    EXPECT_EQ(form2().ytg(6).caption(), QStringLiteral("切换至动画版"));
    EXPECT_FLOAT_EQ(f.height(), 9390 * f.DpiRatio);
    const int& openings = countOpenings(f);
    clickNode(f, courseNode(3) + 1);
    EXPECT_EQ(f.LoadedBook.toText(), course(3));
    // The opening ran once (no second run in lesson order; a lesson without a page image is not
    // reopened for its page).
    EXPECT_EQ(openings, 1);
}

TEST_F(OpeningLesson, AnotherSentenceOrderOpensTheLessonTwice) {
    writeAllCourses();
    Form1& f = opened();
    f.TM57 = QStringLiteral("3");  // the closing steps bring the order back from the settings
    f.AllChineseCheck = 0;
    f.ShowLessonMode = 0;
    int& openings = countOpenings(f);
    clickNode(f, 3);
    EXPECT_EQ(openings, 2);
    openings = 0;
    f.AllChineseCheck = 1;
    clickNode(f, 3);
    EXPECT_EQ(openings, 1);
}

TEST_F(OpeningLesson, LeavingAnAnimatedEditionSwitchesToPageClickToReadAndPlays) {
    // Leaving for a click-read book opens its page, for a course without pages the full text;
    // from one cartoon to another the mode stays.
    const QString cartoons = QStringLiteral("三年级上册动画版");
    const QString notebooks = QString::fromUtf16(catalogue::kNotebookCourse);
    const struct {
        const char* name;
        const char* node;
        int mode;
    } cases[] = {
        {"to the click-read book", "第2课", 13},
        {"to the next cartoon", "Cartoon 2", 2},
        {"to the notebook", "笔记本1", 1},
    };
    writeAllCourses();
    writeBookList(course(1),
                  catalogue::buildBookList(
                      {course(1) + QStringLiteral(" 第1课"), course(1) + QStringLiteral(" 第2课"),
                       cartoons, QStringLiteral("Cartoon 1"), QStringLiteral("Cartoon 2")}));
    writeLesson(cartoons, 2, lesson(3));
    writeBookList(notebooks, catalogue::buildBookList({QStringLiteral("笔记本1")}));
    writeLesson(notebooks, 1, lesson(1));
    Form1& f = opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.LoadedBook = cartoons;
        f.ModeIndex = 2;
        f.ReadTimer.setEnabled(false);
        int node = 0;
        for (int k = 1; k <= f.TreeView1.nodeCount() && node == 0; ++k) {
            node = f.TreeView1.nodeText(k).endsWith(QString::fromUtf8(c.node)) ? k : 0;
        }
        clickNode(f, node);
        ASSERT_EQ(f.TreeView1.selectedNode(), node);
        EXPECT_EQ(f.ModeIndex.toVal(), c.mode);
        if (c.mode == 2) {
            continue;
        }
        EXPECT_EQ(f.IconImage(16).left(), f.TabImage(c.mode).left());
        EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(c.mode).left() - 30 * f.DpiRatio);
        EXPECT_FLOAT_EQ(f.ModeShape(27).left(), f.ModeShape(18).left() + 15 * f.DpiRatio);
        EXPECT_TRUE(f.ReadTimer.enabled()) << "the sentence plays";
    }
}

TEST_F(OpeningLesson, TheStudyListIsSavedOnlyToTheCourseItWasReadFor) {
    writeAllCourses();
    // Course 2's lesson 1 has no file: the tree goes back to course 1, whose list stays its own.
    QFile::remove(platform::files::resolve(lessonFilePath(course(2), 1)));
    Form1& f = opened();
    const QString first = *readStudyListFile(course(1));
    QFile::remove(platform::files::resolve(studyListFilePath(course(1))));
    clickNode(f, courseNode(2) + 1);
    EXPECT_EQ(f.CurrentBook, course(1));
    EXPECT_FALSE(exists(studyListFilePath(course(1))));
    EXPECT_TRUE(readStudyListFile(course(2)).value_or(QString()).contains(course(2)));
    EXPECT_FALSE(first.isEmpty());
}

}  // namespace
}  // namespace Didede
