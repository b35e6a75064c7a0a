// A lesson read, fixed up, split into the record store and saved back by the main window.
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1_fixture.h"
#include "platform/files/rtf.h"
#include "platform/files/text_file.h"
#include "platform/testing/scripted_dialogs.h"

namespace Didede {
namespace {

using namespace Didede::lessons;

const QString kCourse = QStringLiteral("Book1");

// A record of four fields (tokens, Chinese, start, end), each followed by "#", plus `tail`.
QString record(const QString& word, int n, const QString& tail = {}) {
    return QStringLiteral("^%1$%2$$$$$^.^#中文%3#%3.5#%3.9#").arg(word, word.toLower()).arg(n) +
           tail;
}

QString lessonOf(const QStringList& records) {
    return joinRecords(records);
}

class LessonTest : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        makeFolder(QStringLiteral("\\Book\\") + kCourse);
        makeFolder(QStringLiteral("\\setting\\studylist"));
    }
    // Opens lesson `n` of the course with its title and study list, as the loader leaves them.
    Form1& open(int n, const QString& title = QStringLiteral("Lesson 1"),
                const QString& list = buildStudyList({QStringLiteral("Lesson 1")})) {
        Form1& f = form();
        f.CurrentBook = kCourse;
        f.LessonIndex = n;
        f.Label1(13).setCaption(title);
        // The course's list, as the lesson opening reads it (the start-up opened another course).
        makeFolder(QStringLiteral("\\setting\\studylist"));
        EXPECT_TRUE(saveStudyListFile(kCourse, list));
        EXPECT_TRUE(f.OpenStudyList(kCourse));
        f.OpenLessonRecords();
        return f;
    }
    void writeLesson(int n, const QString& text) { writeRtf(lessonFilePath(kCourse, n), text); }
    QString lessonOnDisk(int n) { return read(lessonFilePath(kCourse, n)); }
};

TEST_F(LessonTest, ReadsTheLessonFileByItsNumber) {
    writeLesson(12, lessonOf({record("Hello", 1)}));
    Form1& f = open(12);
    EXPECT_EQ(f.AllSenCount.toVal(), 1);
    EXPECT_EQ(f.BasicLabel(1).caption(), normaliseRecord(record("Hello", 1)));
    EXPECT_EQ(f.LastBook.toText(), kCourse);
    EXPECT_EQ(f.LastLessonIndex.toVal(), 12);
}

TEST_F(LessonTest, ReadingScrollsBothTextCanvasesBack) {
    writeLesson(1, lessonOf({record("Hello", 1)}));
    Form1& f = form();
    f.TextPicture.setWidth(9000);
    f.AllWordTextPicture.setWidth(8000);
    f.EnglishTextLabel(0).setLeft(300);
    f.MainPicture.move(120, -4000);
    f.MoveImage.setTop(3000);
    f.AllWordMoveImage.setTop(2000);
    f.CurrentKeyMode = true;  // also in a filtered view
    f.ReadLessonFile();
    const float r = f.DpiRatio;
    EXPECT_FLOAT_EQ(f.MainPicture.top(), 0);
    EXPECT_FLOAT_EQ(f.MainPicture.left(), 0);
    EXPECT_FLOAT_EQ(f.MainPicture.width(), 9000 - 300 * r);
    EXPECT_FLOAT_EQ(f.AllWordMainPicture.width(), 8000 - 300 * r);
    EXPECT_FLOAT_EQ(f.MoveImage.top(), 255 * r);
    EXPECT_FLOAT_EQ(f.AllWordMoveImage.top(), 255 * r);
    EXPECT_FLOAT_EQ(static_cast<float>(f.TextWrapWidth.toVal()), 9000 - 300 * r - 300 - 60 * r);
}

TEST_F(LessonTest, RtfAndPlainLessonFilesReadTheSame) {
    const QString text = lessonOf({record("Hello", 1), record("World", 2)});
    writeLesson(1, text);
    writePlain(lessonFilePath(kCourse, 2), text);
    Form1& f = open(1);
    const QString fromRtf = f.LessonData.toText();
    f.LessonIndex = 2;
    f.ReadLessonFile();
    EXPECT_EQ(f.LessonData.toText(), fromRtf);
    EXPECT_EQ(fromRtf, text);
}

TEST_F(LessonTest, MakesAnEmptyWrongWordFileOnce) {
    writeLesson(3, lessonOf({record("Hello", 1)}));
    const QString wro = QStringLiteral("\\Book\\Book1\\3.wro");
    open(3);
    EXPECT_EQ(bytes(wro), QByteArray("$")) << "plain text, not RTF";
    writePlain(wro, QStringLiteral("$[2]apple$"));
    Form1& f = open(3);
    EXPECT_EQ(read(wro), QStringLiteral("$[2]apple$")) << "an existing list is not changed";
    EXPECT_EQ(f.WrongWordRichTextBox.text(), QStringLiteral("$[2]apple$"));
}

// The opening keeps only the wrong words a list can hold: a count of one digit 1 to 9 and a word
// of its own. A list that is not whole is kept aside as found and written again with its usable
// entries; when none is left, the learner is told where the copy is.
TEST_F(LessonTest, TheOpeningKeepsOnlyUsableWrongWords) {
    platform::testing::ScriptedDialogs dialogs;
    writeLesson(3, lessonOf({record("Hello", 1)}));
    const QString wro = QStringLiteral("\\Book\\Book1\\3.wro");
    const struct {
        const char* name;
        const char16_t* found;
        const char16_t* live;  // what the store and the file hold after the opening
        bool told;
    } cases[] = {
        {"whole", u"$[9]apple$[1]Apple$", u"$[9]apple$[1]Apple$", false},
        {"a count past 9", u"$[2]apple$[10]pear$", u"$[2]apple$[1]pear$", false},
        {"a count of 0, -1 or none", u"$[0]a$[-1]b$[]c$", u"$[1]a$[1]b$[1]c$", false},
        {"a word listed again", u"$[2]apple$[5]apple$", u"$[2]apple$", false},
        {"a cut last word", u"$[2]apple$[3]pe", u"$[2]apple$", false},
        {"an empty word or one with a control character", u"$[2]$[3]a\u0001b$[1]ok$", u"$[1]ok$",
         false},
        {"nothing usable", u"garbage", u"$", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(platform::files::resolve(wro) + QStringLiteral(".damaged"));
        writePlain(wro, QString::fromUtf16(c.found));
        dialogs.clearRecords();
        Form1& f = open(3);
        f.ShowDamagedLessonNotice();
        const QString live = QString::fromUtf16(c.live);
        EXPECT_EQ(f.WrongWordRichTextBox.text(), live);
        EXPECT_EQ(read(wro), live);
        const bool damaged = live != QString::fromUtf16(c.found);
        EXPECT_EQ(exists(wro + QStringLiteral(".damaged")), damaged);
        if (damaged) {
            EXPECT_EQ(read(wro + QStringLiteral(".damaged")), QString::fromUtf16(c.found));
        }
        bool told = false;
        for (const auto& message : dialogs.messages()) {
            told = told || message.text.contains(platform::files::resolve(wro) +
                                                 QStringLiteral(".damaged"));
        }
        EXPECT_EQ(told, c.told);
        platform::forms::Forms::reset();
    }
}

TEST_F(LessonTest, ReadsBothFilesOfTheLessonWhateverTheCaseOfTheirNames) {
    writeLesson(5, lessonOf({record("Hello", 1)}));
    writePlain(QStringLiteral("\\BOOK\\book1\\5.WRO"), QStringLiteral("$[1]x$"));
    Form1& f = open(5);
    EXPECT_EQ(f.AllSenCount.toVal(), 1);
    EXPECT_EQ(f.WrongWordRichTextBox.text(), QStringLiteral("$[1]x$"));
    EXPECT_EQ(platform::files::listFolder(QStringLiteral("\\Book\\Book1"), QStringLiteral("5.*")),
              QStringList({QStringLiteral("5.WRO"), QStringLiteral("5.dat")}))
        << "the existing list is read, no second one made";
}

TEST_F(LessonTest, BothFilesReadTogetherGiveWhatEachReadGives) {
    writeLesson(6, lessonOf({record("Hello", 1)}));
    writePlain(wrongWordFilePath(kCourse, 6), QStringLiteral("$[2]y$"));
    makeFolder(QStringLiteral("\\Book\\a\\b"));
    writePlain(QStringLiteral("\\Book\\a\\b\\6.wro"), QStringLiteral("$"));
    struct Case {
        const char* name;
        QString course;
        int lesson;
    };
    const Case cases[] = {
        {"both files", kCourse, 6},
        {"neither file", kCourse, 7},
        {"a course that is no single folder name: no lesson, its list as the path reads",
         QStringLiteral("a\\b"), 6},
        {"a course that leaves the program folder", QStringLiteral(".."), 6},
    };
    for (const Case& c : cases) {
        const LessonFileTexts texts = readLessonFiles(c.course, c.lesson);
        EXPECT_EQ(texts.lesson, readLessonFile(c.course, c.lesson)) << c.name;
        QString wrongWords;
        const bool read = common::readTextFile(wrongWordFilePath(c.course, c.lesson), &wrongWords);
        EXPECT_EQ(texts.wrongWords, read ? std::optional<QString>(wrongWords) : std::nullopt)
            << c.name;
    }
}

TEST_F(LessonTest, FixUpsRunAfterTheCopyIsKept) {
    const QString raw = lessonOf({QStringLiteral(u"^don$don$$$$$^'^t$t$$$$$^？^#不#1#2#")});
    writeLesson(1, raw);
    Form1& f = open(1);
    EXPECT_EQ(f.LastData.toText(), raw) << "the copy is the text as read";
    EXPECT_EQ(recordField(f.BasicLabel(1).caption(), kEnglishField),
              QStringLiteral("^don't$don't$$$$$^?^"));
}

TEST_F(LessonTest, FilteredViewDoesNotReadTheFile) {
    writeLesson(1, lessonOf({record("Hello", 1), record("World", 2)}));
    Form1& f = open(1);
    const QString whole = f.LastData.toText();
    f.LessonData = lessonOf({record("World", 2, QStringLiteral("@"))});
    f.CurrentKeyMode = true;
    f.OpenLessonRecords();
    f.CurrentKeyMode = false;
    EXPECT_EQ(f.AllSenCount.toVal(), 1);
    EXPECT_TRUE(isKeySentence(f.BasicLabel(1).caption()));
    EXPECT_EQ(f.LastData.toText(), whole);
}

TEST_F(LessonTest, FailedReadNeverCarriesAnEarlierLessonOn) {
    const QString first = lessonOf({record("Hello", 1)});
    writeLesson(1, first);
    Form1& f = open(1);
    f.LessonIndex = 2;  // no such file
    f.ReadLessonFile();
    EXPECT_TRUE(f.LessonData.toText().isEmpty());
    f.SaveData();
    EXPECT_FALSE(exists(lessonFilePath(kCourse, 2))) << "nothing is saved under the new name";
    EXPECT_EQ(lessonOnDisk(1), first) << "and the lesson that was read is not overwritten";
}

// Bytes no lesson holds: a fixed pseudo-random run.
QByteArray randomBytes(int size, quint32 seed) {
    QByteArray bytes;
    for (int i = 0; i < size; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes.append(static_cast<char>(seed >> 24));
    }
    return bytes;
}

// A lesson (or notebook) file with no readable record opens as the empty lesson with a message
// that names the copy kept of it, and is replaced by the empty lesson; a file with readable
// records opens them, with a message naming the copy when the damage cost some of the learner's
// data (a record cut off, a time, a byte of a sentence's text), and none otherwise.
TEST_F(LessonTest, AFileWithNoReadableRecordOpensAsAnEmptyLessonAndIsKeptAside) {
    platform::testing::ScriptedDialogs dialogs;
    const QByteArray lesson =
        platform::files::plainTextToRtf(lessonOf({record("Hello", 1), record("World", 2)}));
    QByteArray strayInside = lesson;
    strayInside.insert(strayInside.indexOf("Hello"), '\xff');
    // The first record with `start` where its start time goes: a record all the same.
    const auto startingAt = [](const QString& start) {
        return platform::files::plainTextToRtf(
            lessonOf({QStringLiteral(u"^Hello$hello$$$$$^.^#中文1#%1#1.9#").arg(start),
                      record("World", 2)}));
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        int records;        // -1: damaged, the empty lesson
        bool mended;        // records that hold values no reader can use: kept aside, saved mended
        bool lost = false;  // mended with a loss of the learner's data: told
    };
    const Case cases[] = {
        {"random bytes", randomBytes(700, 7), -1, false},
        {"random bytes, another run", randomBytes(3000, 138), -1, false},
        {"text with no record", QByteArray("no lesson here\r\n"), -1, false},
        {"pieces with no field", QByteArray("*no*lesson*here*"), -1, false},
        // The empty lesson, whatever its separators: its two blank records as they stand.
        {"separators and blanks only", QByteArray("* *\r\n*"), 2, false},
        // The byte after the last star is no record: left out.
        {"a trailing 0xFF", lesson + "\xff", 2, true},
        // The sentence loses only the undecodable byte.
        {"0xFF inside a record", strayInside, 2, true, true},
        {"cut in the middle of a record", lesson.left(lesson.indexOf("World")), 1, true, true},
        // A file of no byte lost every sentence it had: told as random bytes are.
        {"empty", QByteArray(), -1, false},
        // A time that is no number of seconds the player can seek to takes a new record's.
        {"text where a number goes", startingAt(QStringLiteral("abc")), 2, true, true},
        {"2147483647", startingAt(QStringLiteral("2147483647")), 2, true, true},
        {"-1", startingAt(QStringLiteral("-1")), 2, true, true},
        {"1E+308", startingAt(QStringLiteral("1E+308")), 2, true, true},
        // No time: a record without timing, as a blank record's normal form holds.
        {"empty value", startingAt(QString()), 2, false},
    };
    int n = 30;
    for (const Case& c : cases) {
        ++n;
        const QString path = lessonFilePath(kCourse, n);
        {
            QFile file(platform::files::resolve(path));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        dialogs.clearRecords();
        Form1& f = open(n);
        const bool damaged = c.records < 0;
        EXPECT_EQ(f.AllSenCount.toVal(), damaged ? 0 : c.records) << c.name;
        EXPECT_EQ(exists(path + QStringLiteral(".damaged")), damaged || c.mended) << c.name;
        EXPECT_EQ(dialogs.messages().size(), damaged || c.lost ? 1 : 0) << c.name;
        if (c.mended) {
            // Saved mended at once: only usable values, the records in their places.
            EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), c.bytes) << c.name;
            bool again = true;
            usableLesson(lessonOnDisk(n), &again);
            EXPECT_FALSE(again) << c.name << ": " << lessonOnDisk(n).toStdString();
            EXPECT_EQ(recordCount(lessonOnDisk(n)), c.records) << c.name;
            EXPECT_TRUE(lessonOnDisk(n).contains(QStringLiteral(u"#中文1#"))) << c.name;
            if (c.lost) {
                const QString copy = platform::files::resolve(path) + QStringLiteral(".damaged");
                EXPECT_TRUE(dialogs.lastMessage().text.contains(copy)) << c.name;
            }
        }
        if (damaged) {
            const QString copy = platform::files::resolve(path) + QStringLiteral(".damaged");
            EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), c.bytes) << c.name;
            EXPECT_TRUE(dialogs.lastMessage().text.contains(copy)) << c.name;
            EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral(u"提示")) << c.name;
            EXPECT_EQ(dialogs.lastMessage().icon, platform::forms::vbInformation) << c.name;
            EXPECT_EQ(lessonOnDisk(n), QString()) << c.name << ": the empty lesson";
            // The save of the lesson and its next opening: the empty lesson, no message again.
            f.SaveData();
            dialogs.clearRecords();
            platform::forms::Forms::reset();
            Form1& again = open(n);
            EXPECT_EQ(again.AllSenCount.toVal(), 0) << c.name;
            EXPECT_TRUE(dialogs.messages().isEmpty()) << c.name;
            EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), c.bytes) << c.name;
            EXPECT_FALSE(exists(path + QStringLiteral(".damaged.2"))) << c.name;
        }
        platform::forms::Forms::reset();
    }
}

// A copy kept before is never overwritten: the message names the copy that holds the file as
// found, a new one beside an earlier copy of other bytes, or the earlier one that holds the same.
TEST_F(LessonTest, TheDamagedLessonsMessageNamesTheCopyThatHoldsIt) {
    platform::testing::ScriptedDialogs dialogs;
    const QString path = lessonFilePath(kCourse, 40);
    const QString real = platform::files::resolve(path);
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    write(real + QStringLiteral(".damaged"), "an earlier copy");
    const QByteArray damaged = randomBytes(500, 40);
    write(real, damaged);
    open(40);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().text.endsWith(real + QStringLiteral(".damaged.2")))
        << dialogs.lastMessage().text.toStdString();
    EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), QByteArray("an earlier copy"));
    EXPECT_EQ(bytes(path + QStringLiteral(".damaged.2")), damaged);
    // The same bytes put back: the copy that holds them is named, and no other is made.
    platform::forms::Forms::reset();
    write(real, damaged);
    dialogs.clearRecords();
    Form1& f = open(40);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().text.endsWith(real + QStringLiteral(".damaged.2")));
    EXPECT_FALSE(exists(path + QStringLiteral(".damaged.3")));
    EXPECT_EQ(f.AllSenCount.toVal(), 0);
    EXPECT_EQ(lessonOnDisk(40), QString());
}

TEST_F(LessonTest, SplitsNormalisesAndCountsDictatedSentences) {
    const QString pad(13, QLatin1Char('#'));
    const QString scored0 = replaceRecordField(normaliseRecord(record("A", 1)), 5, "0");
    const QString scored80 = replaceRecordField(normaliseRecord(record("B", 2)), 5, "80");
    writeLesson(1, lessonOf({record("Hello", 1), record("Key", 2, QStringLiteral("@")), QString(),
                             scored0, scored80}));
    Form1& f = open(1);
    EXPECT_EQ(f.AllSenCount.toVal(), 5);
    EXPECT_EQ(f.SenCountLabel.caption(), QStringLiteral("5"));
    EXPECT_EQ(f.BasicLabel(1).caption(), record("Hello", 1) + pad);
    EXPECT_EQ(f.BasicLabel(2).caption(), record("Key", 2) + pad + QStringLiteral("@#"));
    EXPECT_EQ(f.BasicLabel(3).caption(), QLatin1Char('#') + pad)
        << "an empty record (its one field closed)";
    EXPECT_EQ(f.WriteCountLabel.caption(), QStringLiteral("2")) << "a score of 0 counts";
    EXPECT_EQ(f.WriteTotal.toVal(), 80);
    EXPECT_EQ(f.HashPos1, f.BasicLabel(5).caption().indexOf(QLatin1Char('#')) + 1);
}

// A lesson cut inside its last sentence opens with the sentences before it; the learner, who
// lost the cut one, is told once where the file as found is kept.
TEST_F(LessonTest, TruncatedLessonDoesNotHang) {
    platform::testing::ScriptedDialogs dialogs;
    writeLesson(1,
                QStringLiteral("*") + record("Hello", 1) + QStringLiteral("*") + record("Cut", 2));
    Form1& f = open(1);
    // The record cut off before its closing "*" keeps its readable part: here all of it.
    EXPECT_EQ(f.AllSenCount.toVal(), 2);
    EXPECT_EQ(f.BasicLabel(1).caption(), normaliseRecord(record("Hello", 1)));
    EXPECT_EQ(f.BasicLabel(2).caption(), normaliseRecord(record("Cut", 2)));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("1.dat.damaged")))
        << dialogs.lastMessage().text.toStdString();
}

TEST_F(LessonTest, ControlSetsAreMadeOnlyAboveTheHighWaterMark) {
    auto lessonOfSize = [](int n) {
        QStringList records;
        for (int i = 1; i <= n; ++i) {
            records << record("W", i);
        }
        return lessonOf(records);
    };
    writeLesson(1, lessonOfSize(20));
    writeLesson(2, lessonOfSize(12));
    writeLesson(3, lessonOfSize(25));
    Form1& f = open(1);
    EXPECT_EQ(f.BasicLabel.ubound(), 20);
    EXPECT_EQ(f.Text2.ubound(), 20);
    EXPECT_FALSE(f.FlashImage(20).isVisible()) << "new members start hidden";
    open(2);
    EXPECT_EQ(f.BasicLabel.ubound(), 20) << "a smaller lesson makes nothing";
    EXPECT_EQ(f.LastSenCount.toVal(), 20);
    open(3);
    EXPECT_EQ(f.BasicLabel.ubound(), 25);
    EXPECT_EQ(f.AllChineseLabel.ubound(), 25);
    EXPECT_EQ(f.LastSenCount.toVal(), 25);
}

TEST_F(LessonTest, SaveWritesStudyFiguresIntoTheLessonsOwnEntry) {
    QStringList records;
    const QString counts[] = {"1", "2", "4", "", "", "", "", "", "", ""};
    for (int i = 0; i < 10; ++i) {
        records << replaceRecordField(normaliseRecord(record("W", i)), kStudyCountField, counts[i]);
    }
    writeLesson(1, lessonOf(records));
    const QString list = buildStudyList({QStringLiteral("Lesson 10"), QStringLiteral("Lesson 1")});
    Form1& f = open(1, QStringLiteral("Lesson 1"), list);
    f.SaveData();
    const QString saved = read(studyListFilePath(kCourse));
    const auto mine = findStudyListEntry(saved, QStringLiteral("Lesson 1"));
    ASSERT_TRUE(mine.has_value());
    const QString entry = studyListEntryText(saved, *mine);
    EXPECT_EQ(studyListField(entry, kStudyShare), QStringLiteral("30"));
    EXPECT_EQ(studyListField(entry, kStudyAverage), QStringLiteral("2.3"));
    EXPECT_EQ(studyListField(entry, 11), QStringLiteral(u"①②③④⑤⑥⑦"));
    const auto other = findStudyListEntry(saved, QStringLiteral("Lesson 10"));
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(studyListEntryText(saved, *other), newStudyListEntry(QStringLiteral("Lesson 10")))
        << "a title that begins with the lesson's title is not touched";
    EXPECT_EQ(f.StudyListData, saved);
}

TEST_F(LessonTest, StudyListFieldChangesOnlyTheLessonsEntry) {
    writeLesson(1, lessonOf({record("Hello", 1)}));
    const QString list =
        buildStudyList({QStringLiteral("Lesson 1"), QStringLiteral("Lesson 1 review"),
                        QStringLiteral("Lesson 1")});
    Form1& f = open(1, QStringLiteral("Lesson 1"), list);
    ASSERT_TRUE(f.SetStudyListField(kExamNumber, QStringLiteral("3")));
    EXPECT_EQ(studyListField(f.StudyListEntry(), kExamNumber), QStringLiteral("3"));
    const QString saved = read(studyListFilePath(kCourse));
    EXPECT_EQ(saved, f.RichTextBox4.text());
    const QStringList entries = saved.mid(1).split(QLatin1Char('*'), Qt::SkipEmptyParts);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(studyListField(entries[0], kExamNumber), QStringLiteral("3"));
    EXPECT_TRUE(studyListField(entries[1], kExamNumber).isEmpty());
    EXPECT_TRUE(studyListField(entries[2], kExamNumber).isEmpty())
        << "a second entry with the same title is not changed";
    f.Label1(13).setCaption(QStringLiteral("Lesson 9"));
    EXPECT_FALSE(f.SetStudyListField(kExamNumber, QStringLiteral("4")));
    EXPECT_TRUE(f.StudyListEntry().isEmpty());
}

TEST_F(LessonTest, SaveGoesToTheLessonThatWasLoaded) {
    writeLesson(1, lessonOf({record("Hello", 1)}));
    writeLesson(2, lessonOf({record("Other", 1)}));
    Form1& f = open(1);
    f.BasicLabel(1).setCaption(replaceRecordField(f.BasicLabel(1).caption(), kNoteField,
                                                  safeRecordText(QStringLiteral("my # note"))));
    // The tree selection moved on before the save.
    f.CurrentBook = QStringLiteral("Another");
    f.LessonIndex = 2;
    f.SaveData();
    const QStringList onDisk = splitRecords(lessonOnDisk(1));
    ASSERT_EQ(onDisk.size(), 1);
    EXPECT_EQ(recordField(onDisk[0], kNoteField), QStringLiteral(u"my ＃ note"));
    EXPECT_EQ(onDisk[0].count(QLatin1Char('#')), 17);
    EXPECT_EQ(lessonOnDisk(2), lessonOf({record("Other", 1)}))
        << "the selected lesson is untouched";
    EXPECT_TRUE(bytes(lessonFilePath(kCourse, 1)).startsWith("{\\rtf"));
}

// A damaged lesson file or study list never comes back with fewer records: every record is read,
// and the file as found is kept aside before the save rewrites it, beside every damaged version
// kept before. A lesson edited in a UTF-8 editor keeps its Chinese text.
TEST_F(LessonTest, DamagedLessonFilesKeepEveryRecordAndAreKeptAside) {
    const QString lesson = lessonOf({record("One", 1), record("Two", 2), record("Three", 3)});
    const QByteArray whole = platform::files::plainTextToRtf(lesson);
    const qsizetype second = whole.indexOf('*', whole.indexOf('*') + 1) + 1;
    QByteArray utf8 = platform::files::plainTextToRtf(QStringLiteral("@@"));
    utf8.replace("@@", lesson.toUtf8());
    const QString path = lessonFilePath(kCourse, 1);
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray keptBefore;  // a damaged version kept by an earlier run
    };
    const Case cases[] = {
        {"a stray brace", QByteArray(whole).insert(second, "}"), {}},
        {"text after the end", QByteArray(whole).chopped(3).insert(second, "}"), {}},
        {"binary data in the text", QByteArray(whole).insert(second, "\\bin2 }{"), {}},
        {"RTF holding UTF-8 text", utf8, {}},
        {"plain UTF-8 text", lesson.toUtf8(), {}},
        {"a stray brace while a damaged copy exists", QByteArray(whole).insert(second, "}"),
         "{\\rtf1 an earlier damage"},
    };
    for (const Case& c : cases) {
        platform::files::deleteFile(path + QStringLiteral(".damaged"));
        platform::files::deleteFile(path + QStringLiteral(".damaged.2"));
        if (!c.keptBefore.isEmpty()) {
            ASSERT_TRUE(
                platform::files::writeBytes(path + QStringLiteral(".damaged"), c.keptBefore));
        }
        ASSERT_TRUE(platform::files::writeBytes(path, c.bytes)) << c.name;
        Form1& f = open(1);
        EXPECT_EQ(f.AllSenCount.toVal(), 3) << c.name << ": records read";
        f.SaveData();
        EXPECT_EQ(recordCount(lessonOnDisk(1)), 3) << c.name << ": records after";
        EXPECT_TRUE(lessonOnDisk(1).contains(u"#中文1#")) << c.name << ": the text as written";
        EXPECT_EQ(bytes(path + (c.keptBefore.isEmpty() ? QStringLiteral(".damaged")
                                                       : QStringLiteral(".damaged.2"))),
                  c.bytes)
            << c.name;
        if (!c.keptBefore.isEmpty()) {
            EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), c.keptBefore) << c.name;
        }
    }
}

// The record count of the lesson as read guards its saves: a save with fewer records keeps the
// file aside first, a save with as many does not. The count is that of the "*" of the text as
// read, whether the cut gives it, the next read counts it or the save does.
TEST_F(LessonTest, TheRecordCountAsReadGuardsTheSavesOfTheLesson) {
    platform::testing::ScriptedDialogs dialogs;  // a cut lesson's notice
    const QString fixUps = QStringLiteral(u"^don$don$$$$$^'^t$t$$$$$^？^#不#1#2#");
    struct Case {
        const char* name;
        QString text;
        int records;
    };
    const Case cases[] = {
        {"empty file", QString(), 0},
        {"one star", QStringLiteral("*"), 0},
        {"one empty record", QStringLiteral("**"), 1},
        {"empty records", QStringLiteral("*a#**b#*"), 3},
        {"two records", lessonOf({record("One", 1), record("Two", 2)}), 2},
        {"rows of the fix-ups", lessonOf({fixUps, QStringLiteral(u"^￥^◆◆^#x#*"), fixUps}), 4},
        {"key marks and tokens",
         lessonOf({record("Key", 1, QStringLiteral("@")), QStringLiteral("^@^$#")}), 2},
        {"text before the first star and no closing star", QStringLiteral("x#*a#*b#"), 1},
    };
    enum class Road { kSplit, kReadAgain, kSaveData };
    // Each save on a lesson of its own: a save notes its own count for the next one.
    int n = 20;
    for (const Road road : {Road::kSplit, Road::kReadAgain, Road::kSaveData}) {
        for (const Case& c : cases) {
            for (const bool fewer : {false, true}) {
                if (fewer && c.records == 0) {
                    continue;
                }
                const std::string name = std::string(c.name) + " / road " +
                                         std::to_string(static_cast<int>(road)) +
                                         (fewer ? " / one record fewer" : " / as many records");
                ++n;
                writeLesson(n, c.text);
                Form1& f = form();
                f.CurrentBook = kCourse;
                f.LessonIndex = n;
                if (road == Road::kSplit) {
                    f.OpenLessonRecords();
                    EXPECT_EQ(f.AllSenCount.toVal(), c.records) << name;
                } else {
                    f.ReadLessonFile();
                    f.ApplyLessonFixUps();
                    if (road == Road::kReadAgain) {
                        f.LessonIndex = 999;  // no such file: nothing waits after it
                        f.ReadLessonFile();
                    } else {
                        f.mfd = 1;  // the save itself writes nothing
                        f.SaveData();
                        f.mfd = 0;
                    }
                }
                QStringList records;
                for (int i = 0; i < c.records - (fewer ? 1 : 0); ++i) {
                    records << record("Saved", i + 1);
                }
                ASSERT_TRUE(saveLessonFile(kCourse, n, lessonOf(records))) << name;
                // Text outside the records is damage the read itself keeps aside.
                const bool outside = !c.text.isEmpty() && !c.text.startsWith(u'*');
                EXPECT_EQ(platform::files::fileExists(lessonFilePath(kCourse, n) +
                                                      QStringLiteral(".damaged")),
                          fewer || outside)
                    << name;
            }
        }
    }
}

TEST_F(LessonTest, AStudyListSaveThatWouldDropEntriesKeepsTheListAsideFirst) {
    const QString list = buildStudyList({QStringLiteral("Lesson 1"), QStringLiteral("Lesson 2")});
    ASSERT_TRUE(saveStudyListFile(kCourse, list));
    const QByteArray before = bytes(studyListFilePath(kCourse));
    ASSERT_TRUE(readStudyListFile(kCourse).has_value());
    ASSERT_TRUE(saveStudyListFile(kCourse, buildStudyList({QStringLiteral("Lesson 1")})));
    EXPECT_EQ(bytes(studyListFilePath(kCourse) + QStringLiteral(".damaged")), before);
    // A damaged list: a stray brace in the middle.
    QByteArray damaged = platform::files::plainTextToRtf(list);
    damaged.insert(damaged.indexOf('*') + 1, '}');
    platform::files::deleteFile(studyListFilePath(kCourse) + QStringLiteral(".damaged"));
    ASSERT_TRUE(platform::files::writeBytes(studyListFilePath(kCourse), damaged));
    const auto read = readStudyListFile(kCourse);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, withoutLineBreaks(list)) << "every entry read";
    ASSERT_TRUE(saveStudyListFile(kCourse, *read));
    EXPECT_EQ(bytes(studyListFilePath(kCourse) + QStringLiteral(".damaged")), damaged);
}

TEST_F(LessonTest, SavedLessonReadsBackTheSameRecords) {
    writeLesson(1, lessonOf({record("Hello", 1), record("Key", 2, QStringLiteral("@"))}));
    Form1& f = open(1);
    f.SaveData();
    const QString saved = lessonOnDisk(1);
    EXPECT_EQ(splitRecords(saved),
              QStringList({f.BasicLabel(1).caption(), f.BasicLabel(2).caption()}));
    EXPECT_TRUE(saved.endsWith(QStringLiteral("@#*"))) << "the key record saved in normal form";
    open(1);
    EXPECT_EQ(lessonOnDisk(1), saved);
    f.SaveData();
    EXPECT_EQ(lessonOnDisk(1), saved) << "loading and saving again changes nothing";
}

// Every form a record can be stored in reaches its normal form at the first load and save, and
// stays as it is at every later one: a lesson file never grows by being opened.
TEST_F(LessonTest, EveryRecordFormSurvivesLoadAndSaveTwice) {
    struct Case {
        const char* name;
        QString record;
    };
    const Case cases[] = {
        {"four fields", record("Four", 1)},
        {"normal form", normaliseRecord(record("Normal", 1))},
        {"a last field without its hash", record("Open", 1, QStringLiteral("note"))},
        {"a key mark", record("Key", 1, QStringLiteral("@"))},
        {"a key mark in an unclosed field", record("Key", 1, QStringLiteral("a@b"))},
        {"a score that breaks the run of hashes",
         replaceRecordField(normaliseRecord(record("Score", 1)), kDictationScoreField,
                            QStringLiteral("80"))},
        {"an empty record", QString()},
        {"no hash at all", QStringLiteral("words")},
    };
    for (const Case& c : cases) {
        writeLesson(1, lessonOf({c.record, record("Next", 2)}));
        Form1& f = open(1);
        f.SaveData();
        const QString first = lessonOnDisk(1);
        ASSERT_EQ(splitRecords(first).size(), 2) << c.name;
        const QString stored = splitRecords(first)[0];
        EXPECT_EQ(stored, normaliseRecord(c.record)) << c.name;
        for (int k = 0; k < kRecordFieldCount; ++k) {
            if (!recordField(c.record, k).isEmpty() && stored != c.record) {
                EXPECT_EQ(recordField(stored, k), recordField(c.record, k).remove(u'@'))
                    << c.name << ": field " << k;
            }
        }
        open(1);
        f.SaveData();
        EXPECT_EQ(lessonOnDisk(1), first) << c.name << ": the second load and save";
        open(1);
        f.SaveData();
        EXPECT_EQ(lessonOnDisk(1), first) << c.name << ": the third load and save";
    }
}

TEST_F(LessonTest, KeyViewSavesTheWholeLessonFromItsCopies) {
    const QStringList all = {normaliseRecord(record("A", 1)),
                             normaliseRecord(record("B", 2, QStringLiteral("@")))};
    writeLesson(1, lessonOf(all));
    Form1& f = open(1);
    f.Label2.add(1).setCaption(all[0]);
    f.Label2.add(2).setCaption(all[1]);
    f.ShowLessonMode = 1;
    f.LessonData = lessonOf({all[1]});
    f.CurrentKeyMode = true;
    f.OpenLessonRecords();
    f.CurrentKeyMode = false;
    f.SaveData();
    EXPECT_EQ(splitRecords(lessonOnDisk(1)), all);
}

TEST_F(LessonTest, AuthoringSwitchKeepsLessonsAsTheyAre) {
    const QString text = lessonOf({record("Hello", 1)});
    writeLesson(1, text);
    Form1& f = open(1);
    f.mfd = 1;
    f.SaveData();
    EXPECT_EQ(lessonOnDisk(1), text);
    EXPECT_EQ(read(studyListFilePath(kCourse)), buildStudyList({QStringLiteral("Lesson 1")}))
        << "the study list is not written";
}

TEST_F(LessonTest, LessonWithoutRecordsLeavesItsEntryAlone) {
    writeLesson(1, QStringLiteral("*"));
    const QString list = buildStudyList({QStringLiteral("Lesson 1")});
    Form1& f = open(1, QStringLiteral("Lesson 1"), list);
    EXPECT_EQ(f.AllSenCount.toVal(), 0);
    f.SaveData();
    EXPECT_EQ(read(studyListFilePath(kCourse)), list);
    EXPECT_EQ(lessonOnDisk(1), QStringLiteral("*"));
}

}  // namespace
}  // namespace Didede
