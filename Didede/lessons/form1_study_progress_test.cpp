// The studied mark and the lesson's study pass: StudySave marks the current record and saves the
// lesson, StudyWin counts the marks and records one completed pass in the study list.
#include "Didede/exam/form27.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1_fixture.h"
#include "platform/runtime/numbers.h"

namespace Didede {
namespace {

using namespace Didede::lessons;

// Runs StudySave and StudyWin on a small lesson kept in real files, then compares the record
// store, the progress window and the files read back from disk. A test calls open() first, because
// it writes the lesson and its study list and loads both into the window; display() then does the
// two steps for one sentence. The tests cover repeated displays, the single pass, title matching,
// filtered views and damaged records.
const QString kCourse = QStringLiteral("Book1");
const QString kMark = QStringLiteral("■");

// Every %1 takes the number, so record(2) starts as "^Word2$word2$$$$$^.^#中文2#2.5#2.9#". That has
// only four "#", and StudySave skips a record with 14 or fewer, so the normal form is needed.
QString record(int n) {
    return normaliseRecord(QStringLiteral("^Word%1$word%1$$$$$^.^#中文%1#%1.5#%1.9#").arg(n));
}

// Numbers start at 1 while the list starts at 0: expected[1] in the tests is sentence 2.
QStringList recordsOf(int count) {
    QStringList records;
    for (int i = 1; i <= count; ++i) {
        records << record(i);
    }
    return records;
}

class StudyProgressTest : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        makeFolder(QStringLiteral("\\Book\\") + kCourse);
        makeFolder(QStringLiteral("\\setting\\studylist"));
    }
    // Lesson 1 of `records` opened with its title and study list, as the loader leaves them.
    Form1& open(const QStringList& records, const QString& title = QStringLiteral("Lesson 1"),
                const QString& list = buildStudyList({QStringLiteral("Lesson 1")})) {
        // The file has to be on disk before OpenLessonRecords below reads it into the record
        // store.
        writeRtf(lessonFilePath(kCourse, 1), joinRecords(records));
        Form1& f = form();
        f.CurrentBook = kCourse;
        f.LessonIndex = 1;
        // This caption is the key by which StudyWin and SaveData look up the lesson's study-list
        // entry.
        f.Label1(13).setCaption(title);
        EXPECT_TRUE(saveStudyListFile(kCourse, list));
        // Fills RichTextBox4, from which the list is taken again at each lookup, and fixes the
        // course SaveStudyList writes to.
        EXPECT_TRUE(f.OpenStudyList(kCourse));
        f.OpenLessonRecords();
        return f;
    }
    // Both bookkeeping steps for sentence n, as the current-sentence routine ends.
    static void display(Form1& f, int n) {
        // StudySave marks the sentence held in f, and it must run before StudyWin so that the new
        // mark is counted in the same display.
        f.f = n;
        f.StudySave();
        f.StudyWin();
    }
    QStringList onDisk() { return splitRecords(read(lessonFilePath(kCourse, 1))); }
    // Reads the file anew on each call, so it shows what was saved and not what the window holds;
    // an unlisted title gives an empty text.
    QString entryOnDisk(const QString& title = QStringLiteral("Lesson 1")) {
        const QString list = read(studyListFilePath(kCourse));
        const auto pos = findStudyListEntry(list, title);
        return pos ? studyListEntryText(list, *pos) : QString();
    }
};

TEST_F(StudyProgressTest, ShowingTheSameSentenceTwiceMarksItOnceAndSavesTwice) {
    Form1& f = open(recordsOf(3));
    display(f, 2);
    EXPECT_EQ(recordField(f.BasicLabel(2).caption(), 14), kMark);
    QStringList expected = recordsOf(3);
    expected[1] = replaceRecordField(expected[1], 14, kMark);
    EXPECT_EQ(onDisk(), expected);
    // The file changed behind the window's back is written again by the second display.
    writeRtf(lessonFilePath(kCourse, 1), joinRecords(recordsOf(3)));
    // StudySave replaces field 14 and does not check for an earlier mark, so the record stays the
    // same but the save still runs.
    display(f, 2);
    EXPECT_EQ(recordField(f.BasicLabel(2).caption(), 14), kMark);
    EXPECT_EQ(onDisk(), expected);
}

TEST_F(StudyProgressTest, ACompletedPassIsRecordedOnce) {
    Form1& f = open(recordsOf(3));
    // With three records the third display brings the count to 3 of 3 and adds "□" and "▲". The
    // last two steps are complete as well, but find "▲" in field 9 and add no second "□".
    const struct {
        int sentence;
        const char16_t* marks;
        const char16_t* block;
        bool complete;
    } steps[] = {
        {1, u"", u"", false},  {2, u"", u"", false},  {3, u"□", u"▲", true},
        {1, u"□", u"▲", true}, {2, u"□", u"▲", true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.sentence);
        display(f, s.sentence);
        const QString entry = entryOnDisk();
        EXPECT_EQ(studyListField(entry, 8), QString::fromUtf16(s.marks));
        EXPECT_EQ(studyListField(entry, 9), QString::fromUtf16(s.block));
        EXPECT_EQ(form27().Label4.caption(), QString::fromUtf16(s.marks));
        EXPECT_EQ(form27().Label5.caption(), QString::fromUtf16(s.block));
        EXPECT_EQ(form27().Image1.isVisible(), s.complete);
        EXPECT_FALSE(form27().isVisible());
    }
    EXPECT_EQ(studyListField(entryOnDisk(), kStudyTitle), QStringLiteral("Lesson 1"));
}

TEST_F(StudyProgressTest, ProgressIsTheShareStudiedAsASingle) {
    QStringList records = recordsOf(3);
    // Only exactly "■" counts.
    records[1] = replaceRecordField(records[1], 14, QStringLiteral("■■"));
    // The field is compared whole, so a doubled mark or a leading space does not count; only
    // sentence 1, marked by display, does: 1 of 3.
    records[2] = replaceRecordField(records[2], 14, QStringLiteral(" ■"));
    Form1& f = open(records);
    display(f, 1);
    Form27& progress = form27();
    EXPECT_EQ(progress.ProgressBar1.value(), 100.0f / 3);
    EXPECT_EQ(platform::runtime::singleText(progress.ProgressBar1.value()),
              QStringLiteral("33.33333"));
    EXPECT_EQ(progress.Label2.caption(), QStringLiteral("1"));
    EXPECT_EQ(progress.Label3.caption(), QStringLiteral("3"));
    EXPECT_FALSE(progress.Image1.isVisible());
}

TEST_F(StudyProgressTest, AViewWithoutRecordsPublishesAndWritesNothing) {
    Form1& f = open(recordsOf(2));
    const QString list = read(studyListFilePath(kCourse));
    form27().Label2.setCaption(QStringLiteral("before"));
    // A count of zero makes StudyWin return before it divides by the count or touches the progress
    // window. It is called alone because display() would also run StudySave.
    f.SenCountLabel.setCaption(QStringLiteral("0"));
    f.StudyWin();
    EXPECT_EQ(form27().Label2.caption(), QStringLiteral("before"));
    EXPECT_EQ(read(studyListFilePath(kCourse)), list);
}

TEST_F(StudyProgressTest, TheEntryIsTheLessonsOwnByItsExactTitle) {
    // "Unit 1" is the beginning of "Unit 10", which is listed first, so a search by prefix would
    // change the wrong entry.
    const QString list = buildStudyList({QStringLiteral("Unit 10"), QStringLiteral("Unit 1")});
    Form1& f = open(recordsOf(1), QStringLiteral("Unit 1"), list);
    display(f, 1);
    EXPECT_EQ(studyListField(entryOnDisk(QStringLiteral("Unit 1")), 8), QStringLiteral("□"));
    EXPECT_EQ(studyListField(entryOnDisk(QStringLiteral("Unit 1")), 9), QStringLiteral("▲"));
    EXPECT_EQ(entryOnDisk(QStringLiteral("Unit 10")), newStudyListEntry(QStringLiteral("Unit 10")))
        << "the other lesson's entry is left alone";
}

TEST_F(StudyProgressTest, AnUnlistedLessonPublishesTheCountsOnly) {
    const QString list = buildStudyList({QStringLiteral("Other")});
    Form1& f = open(recordsOf(1), QStringLiteral("Lesson 1"), list);
    // StudyWin sets the counts before it looks for the entry and returns when there is none, so
    // this text must survive.
    form27().Label4.setCaption(QStringLiteral("before"));
    display(f, 1);
    EXPECT_EQ(form27().Label2.caption(), QStringLiteral("1"));
    EXPECT_EQ(form27().Label4.caption(), QStringLiteral("before"));
    EXPECT_EQ(entryOnDisk(QStringLiteral("Other")), newStudyListEntry(QStringLiteral("Other")));
}

TEST_F(StudyProgressTest, AFilteredViewWritesTheCopyAtTheIndexItKeeps) {
    const QStringList all = recordsOf(3);
    Form1& f = open(all);
    // The view shows sentences 1 and 3 of the lesson; their times are not searched.
    for (int i = 1; i <= 3; ++i) {
        f.Label2.add(i).setCaption(all[i - 1]);
    }
    // Slot 2 of the store now holds sentence 3, while Label2 keeps all three records. Three copies
    // against two records shown is enough for SaveData to write the lesson from the copies.
    f.BasicLabel(2).setCaption(all[2]);
    f.SenCountLabel.setCaption(QStringLiteral("2"));
    f.ShowLessonMode = 1;
    // Index 0 is unused; slot 2 maps to sentence 3, so the mark must reach Label2(3) and, on disk,
    // the third record.
    f.ViewLessonIndex = {0, 1, 3};
    display(f, 2);
    QStringList expected = all;
    expected[2] = replaceRecordField(all[2], 14, kMark);
    EXPECT_EQ(onDisk(), expected);
    EXPECT_EQ(f.Label2(3).caption(), expected[2]);

    // A record whose place in the lesson is unknown is marked in the view only.
    f.ViewLessonIndex = {0, 1};
    // Slot 2 now lies past the end of the index, so StudySave returns before SaveData. The copies
    // still carry the earlier mark, so a save would show up in this unmarked file.
    writeRtf(lessonFilePath(kCourse, 1), joinRecords(all));
    display(f, 2);
    EXPECT_EQ(onDisk(), all);
}

TEST_F(StudyProgressTest, AFilteredModeWithoutItsViewKeepsEveryRecord) {
    const QStringList all = recordsOf(3);
    Form1& f = open(all);
    // Without copies WholeLessonCopiesHeld is false, and SaveData writes all three records from
    // the store instead of an empty lesson.
    f.ShowLessonMode = 1;  // restored, but no view was built: no copies
    display(f, 2);
    QStringList expected = all;
    expected[1] = replaceRecordField(all[1], 14, kMark);
    EXPECT_EQ(onDisk(), expected);
}

TEST_F(StudyProgressTest, ADamagedRecordIsLeftAsItIs) {
    QStringList records = recordsOf(2);
    Form1& f = open(records);
    // Two "#" mean the record has no field 14, so StudySave returns before marking or saving, and
    // the whole record stays on disk.
    f.BasicLabel(2).setCaption(QStringLiteral("^Cut$cut$$$$$^#半#2"));
    const QStringList before = onDisk();
    display(f, 2);
    EXPECT_EQ(f.BasicLabel(2).caption(), QStringLiteral("^Cut$cut$$$$$^#半#2"));
    EXPECT_EQ(onDisk(), before);
}

}  // namespace
}  // namespace Didede
