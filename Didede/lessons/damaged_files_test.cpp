// Damage never spreads, in any file of the learner's that Didede reads and writes: each format,
// found damaged in each of the ways a disk can hold it, goes through a start, one study step that
// writes it and the save. Afterwards the live file holds only values its reader can use, the file
// as found is kept aside once byte for byte, the learner's data that could be read is still
// there, and when nothing of it could be read the learner is told where the copy is. A second
// start on the same folder keeps nothing more.
#include <functional>

#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/catalogue/notebook_entry.h"
#include "Didede/catalogue/self_book_editor_window.h"
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_levels.h"
#include "Didede/exam/daily_points_window.h"
#include "Didede/exam/day_points_format.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/startup/setfile_format.h"
#include "Didede/startup/study_data.h"
#include "platform/files/rtf.h"
#include "platform/testing/damage_cases.h"

namespace Didede {
namespace {

using platform::testing::Damage;
using platform::testing::DamageSites;

// One format of the table.
struct Format {
    const char* name;
    QString path;
    QByteArray whole;  // the learner's file before the damage
    DamageSites sites;
    // Why the cases that need a place this format lacks do not apply to it.
    const char* noRecordPlace;
    const char* noNumberPlace;
    // True when the live text holds only usable values.
    std::function<bool(const QString&)> usable;
    // Text of the learner's data outside the damaged record, there as long as anything is read.
    QString survivor;
    // Damage this format's reader takes as usable data (nothing to keep aside), and why.
    std::function<const char*(Damage)> harmless;
    // Why the learner is not told of a file of which nothing could be read; none: told.
    const char* silentLoss = nullptr;
};

// In a plain-text file "}" is a character like any other (a word's, a meaning's), not the end of
// an RTF group: a record that holds it is whole.
const char* braceIsText(Damage d) {
    return d == Damage::BraceInRecord ? "a plain-text file: \"}\" is a character of the record"
                                      : nullptr;
}

const QString kSetFile = QStringLiteral("\\SETTING\\SetFile.dat");

QString courseOne() {
    return catalogue::gradeBookCourses().at(0);
}

// The first self-built textbook, by a new learner's name for it.
QString selfBook() {
    return QStringLiteral(u"[自建]课本1");
}

// The offset of `marker` in `bytes` plus `into`.
qsizetype at(const QByteArray& bytes, const QByteArray& marker, qsizetype into = 0) {
    const qsizetype i = bytes.indexOf(marker);
    EXPECT_GE(i, 0) << marker.toStdString();
    return i + into;
}

// A learner's settings line: a new learner's values, read count 5 in sentence study (value 10),
// the covered English (value 8 "2").
QByteArray settingsBytes() {
    QStringList values;
    for (int k = 1; k <= startup::kSetFileValueCount; ++k) {
        values << QString();
    }
    for (const auto& number : startup::setFileNumbers()) {
        values[number.value - 1] = QString::fromLatin1(number.firstStart);
    }
    for (const auto& setting : startup::setFileSettings()) {
        values[setting.value - 1] = QString::fromLatin1(setting.newLearner);
    }
    for (const auto& font : startup::setFileFonts()) {
        values[font.value - 1] = QString::fromUtf8(font.newLearner);
    }
    values[10 - 1] = QStringLiteral("5");
    values[8 - 1] = QStringLiteral("2");
    values[80 - 1] = QStringLiteral("2026-12-13");
    return platform::files::encodeGb18030(startup::buildSetFileLine(values));
}

bool wholeStudyData(startup::StudyDataFile file, const QString& text) {
    bool damaged = true;
    startup::readableStudyList(file, text, &damaged);
    return !damaged;
}

std::vector<Format> formats() {
    using startup::StudyDataFile;
    std::vector<Format> out;
    const auto never = [](Damage) -> const char* { return nullptr; };
    {
        const QByteArray bytes = settingsBytes();
        // Value 8 is the 8th value: after the 7th "/".
        qsizetype value8 = -1;
        for (int k = 0; k < 7; ++k) {
            value8 = bytes.indexOf('/', value8 + 1);
        }
        out.push_back({"SetFile.dat",
                       kSetFile,
                       bytes,
                       // Inside the font name of value 102 (near the line's middle).
                       {at(bytes, platform::files::encodeGb18030(u"/宋体/"), 3), value8 + 1, 1},
                       nullptr,
                       nullptr,
                       [](const QString& text) { return startup::holdsOnlyUsableValues(text); },
                       QStringLiteral("/5/"),
                       never});
    }
    {
        const QByteArray bytes = "*21*22*23*";
        out.push_back({"StudyData.dat",
                       startup::studyDataFilePath(StudyDataFile::Sentences),
                       bytes,
                       {at(bytes, "23", 1), at(bytes, "22"), 2},
                       nullptr,
                       nullptr,
                       [](const QString& t) { return wholeStudyData(StudyDataFile::Sentences, t); },
                       QStringLiteral("*21*"),
                       [](Damage d) -> const char* {
                           // A sentence id is the node's digits and the sentence's, of any length,
                           // with a
                           // "-" as a number's text may hold: these read as ids.
                           return d == Damage::IntMax || d == Damage::MinusOne
                                      ? "an id of digits (and \"-\") is an id, whatever its length"
                                      : nullptr;
                       }});
    }
    {
        const QByteArray bytes =
            platform::files::encodeGb18030(u"*apple$3$◆$c\\1$$$$*pear$2$$c\\2$$$$*");
        out.push_back({"WordData.dat",
                       startup::studyDataFilePath(StudyDataFile::Words),
                       bytes,
                       {at(bytes, "c\\2", 1), at(bytes, "pear$2", 5), 1},
                       nullptr,
                       nullptr,
                       [](const QString& t) { return wholeStudyData(StudyDataFile::Words, t); },
                       QStringLiteral("*apple$3$◆$c\\1$$$$*"),
                       braceIsText});
    }
    {
        const QByteArray bytes = "*apple*pear*";
        out.push_back(
            {"WordData2.dat",
             startup::studyDataFilePath(StudyDataFile::TodayWords),
             bytes,
             {at(bytes, "pear", 2), std::nullopt, 0},
             nullptr,
             "a list of words holds no number",
             [](const QString& t) { return wholeStudyData(StudyDataFile::TodayWords, t); },
             QStringLiteral("*apple*"),
             braceIsText});
    }
    {
        const QStringList titles = {courseOne() + QStringLiteral(" 第1课"),
                                    courseOne() + QStringLiteral(" 第2课")};
        QString list = lessons::buildStudyList(titles);
        list = lessons::setStudyListField(list, titles[0], lessons::kStudyFirstDate,
                                          QStringLiteral("2026-12-01"));
        const QByteArray bytes = platform::files::plainTextToRtf(list);
        out.push_back({"study list",
                       lessons::studyListFilePath(courseOne()),
                       bytes,
                       {at(bytes, "\\'b5\\'da2", 4), std::nullopt, 0},
                       nullptr,
                       "an entry's figures are shown as they are stored; no field is read as a "
                       "number",
                       [](const QString& t) {
                           bool damaged = true;
                           lessons::usableStudyList(lessons::withoutLineBreaks(t), &damaged);
                           return !damaged;
                       },
                       QStringLiteral("2026-12-01"),
                       never});
    }
    {
        // Saved as an RTF document, as the rename saves it.
        const QByteArray bytes = platform::files::plainTextToRtf(u"^单词^句子^");
        out.push_back({"notebook list",
                       catalogue::bookListFilePath(QStringLiteral(u"我的笔记本")),
                       bytes,
                       {at(bytes, "\\'d7"), std::nullopt, 0},
                       nullptr,
                       "a list of names holds no number",
                       [](const QString& t) { return catalogue::isWholeBookList(t); },
                       QStringLiteral(u"^单词^"),
                       never,
                       "it holds only the notebooks' names: each notebook's entries stay in its "
                       "own file, and it is listed again under a new learner's name"});
    }
    {
        const QByteArray bytes = platform::files::encodeGb18030(u"$apple[ˈæpl]苹果$pear[peə]梨$");
        out.push_back({"lib.dll",
                       dictionary::kWordDataFile,
                       bytes,
                       {bytes.size() - 3, std::nullopt, 0},
                       nullptr,
                       "a dictionary entry holds no number",
                       [](const QString& t) {
                           bool damaged = true;
                           dictionary::readableWordData(t, &damaged);
                           return !damaged;
                       },
                       QStringLiteral(u"$apple[ˈæpl]苹果$"),
                       braceIsText});
    }
    {
        const QByteArray bytes = "*21*22*23*";
        out.push_back(
            {"StudyData2.dat",
             startup::studyDataFilePath(StudyDataFile::TodaySentences),
             bytes,
             {at(bytes, "23", 1), at(bytes, "22"), 2},
             nullptr,
             nullptr,
             [](const QString& t) { return wholeStudyData(StudyDataFile::TodaySentences, t); },
             QStringLiteral("*21*"),
             [](Damage d) -> const char* {
                 return d == Damage::IntMax || d == Damage::MinusOne
                            ? "an id of digits (and \"-\") is an id, whatever its length"
                            : nullptr;
             }});
    }
    {
        // The first lesson's wrong words: a count in the second entry, a byte inside its word.
        const QByteArray bytes = "$[2]apple$[3]pear$";
        out.push_back({".wro list",
                       lessons::wrongWordFilePath(courseOne(), 1),
                       bytes,
                       {at(bytes, "pear", 2), at(bytes, "[3]", 1), 1},
                       nullptr,
                       nullptr,
                       [](const QString& t) {
                           bool damaged = true;
                           lessons::readableWrongWords(t, &damaged);
                           return !damaged;
                       },
                       QStringLiteral("$[2]apple$"),
                       braceIsText});
    }
    {
        QString lines = QStringLiteral("$apple$\r\n$pear$plum$\r\n");
        for (int k = 3; k <= 10; ++k) {
            lines += QStringLiteral("$word%1$\r\n").arg(k);
        }
        const QByteArray bytes = platform::files::encodeGb18030(lines);
        out.push_back({"WordLevel.dat",
                       dictionary::kWordLevelFile,
                       bytes,
                       {at(bytes, "plum", 2), std::nullopt, 0},
                       nullptr,
                       "a word list holds no number",
                       [](const QString& t) {
                           bool damaged = true;
                           dictionary::parseWordLevelLists(t, &damaged);
                           return !damaged;
                       },
                       QStringLiteral("$apple$"),
                       braceIsText,
                       "the lists are the program's own data, not the learner's: no study of "
                       "theirs is lost"});
    }
    {
        const QByteArray bytes = "*2026-12-01$120*2026-12-02$35*";
        out.push_back({"DayPoints.dat",
                       exam::kDayPointsFile,
                       bytes,
                       {at(bytes, "2026-12-02", 5), at(bytes, "$35", 1), 2},
                       nullptr,
                       nullptr,
                       [](const QString& t) {
                           bool damaged = true;
                           exam::parseDayPoints(t, nullptr, &damaged);
                           return !damaged;
                       },
                       QStringLiteral("*2026-12-01$120*"),
                       never});
    }
    // Lessons, notebooks and self-built lessons: one format, read and written by the lesson file
    // layer. Each holds two records; the damage goes into the second, the first survives.
    const auto noTime = [](Damage d) -> const char* {
        return d == Damage::EmptyValue ? "an empty time is a record's without timing, as a blank "
                                         "record's normal form holds"
                                       : nullptr;
    };
    const auto usableLessonText = [](const QString& t) {
        bool damaged = true;
        lessons::usableLesson(t, &damaged);
        return !damaged;
    };
    {
        const QString first = QStringLiteral(u"^word1$word1$$$$$^#中文1#1.5#1.9#");
        const QByteArray bytes = platform::files::plainTextToRtf(
            QLatin1Char('*') + first + QStringLiteral(u"*^word2$word2$$$$$^#中文2#2.5#2.9#*"));
        out.push_back({"lesson",
                       lessons::lessonFilePath(courseOne(), 1),
                       bytes,
                       {at(bytes, "2.9", 1), at(bytes, "2.5"), 3},
                       nullptr,
                       nullptr,
                       usableLessonText,
                       first,
                       noTime});
    }
    {
        const QString first = QStringLiteral(u"^apple$apple$$$$$^#苹果#1.5#1.9#");
        const QString second = QStringLiteral(u"^pear$pear$$$$$^#梨#2.5#2.9#");
        const QString text = QLatin1Char('*') +
                             catalogue::notebookEntry(lessons::normaliseRecord(first), courseOne(),
                                                      QStringLiteral("1")) +
                             QLatin1Char('*') +
                             catalogue::notebookEntry(lessons::normaliseRecord(second), courseOne(),
                                                      QStringLiteral("2")) +
                             QLatin1Char('*');
        const QByteArray bytes = platform::files::plainTextToRtf(text);
        out.push_back({"notebook",
                       catalogue::notebookFilePath(1),
                       bytes,
                       {at(bytes, "2.9", 1), at(bytes, "2.5"), 3},
                       nullptr,
                       nullptr,
                       usableLessonText,
                       first,
                       noTime});
    }
    {
        // Untimed, as the textbook editor stores a sentence typed without its times.
        const QString first = QStringLiteral(u"^Hello$hello$$$$$$^#你好#0#0#");
        const QByteArray bytes = platform::files::plainTextToRtf(
            QLatin1Char('*') + lessons::normaliseRecord(first) + QLatin1Char('*') +
            lessons::normaliseRecord(QStringLiteral(u"^Bye$bye$$$$$$^#再见#0#3#")) +
            QLatin1Char('*'));
        out.push_back({"self-built lesson",
                       lessons::lessonFilePath(selfBook(), 1),
                       bytes,
                       {at(bytes, "#3#", 1), at(bytes, "#3#", 1), 1},
                       nullptr,
                       nullptr,
                       usableLessonText,
                       first,
                       noTime});
    }
    {
        // A course's book list as the rename saves it (RTF); self-built textbooks' lists are the
        // same format through the same reader and writer.
        const QString course = catalogue::gradeBookCourses().at(1);
        const QString first = QLatin1Char('^') + course + QStringLiteral(u" 第1课^");
        const QByteArray bytes =
            platform::files::plainTextToRtf(first + course + QStringLiteral(u" 第2课^"));
        out.push_back(
            {"book list",
             catalogue::bookListFilePath(course),
             bytes,
             {at(bytes, "\\'b5\\'da2", 4), std::nullopt, 0},
             nullptr,
             "a list of titles holds no number",
             // A list of which no title can be read is treated as missing: kept
             // aside, it leaves the live folder.
             [](const QString& t) { return t.isEmpty() || catalogue::isWholeBookList(t); },
             first,
             never});
    }
    return out;
}

class DamagedFilesTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        makeFolder(QStringLiteral(u"\\Book\\我的笔记本"));
        writeAllCourses(2, 3);
        makeFolder(QStringLiteral("\\Book\\") + selfBook());
        writeBookList(selfBook(), catalogue::buildBookList({QStringLiteral(u"第1课")}));
    }

    // Every format's file as the learner left it, the copies of earlier rows gone.
    void writeWholeFiles(const std::vector<Format>& all) {
        for (const Format& format : all) {
            QFile file(platform::files::resolve(format.path));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << format.name;
            file.write(format.whole);
            file.close();
            for (const char* suffix : {".damaged", ".damaged.2", ".damaged.3"}) {
                QFile::remove(file.fileName() + QString::fromLatin1(suffix));
            }
        }
    }

    // A start (which reads the word levels, mending a damaged file), one study step that writes
    // every other format, and the exit's saves.
    void startStudyAndSave() {
        Form1& f = form();
        f.ShowDamagedLessonNotice();
        // The notebook list, as the tree's notebooks read it, and a rename of the first notebook
        // (to the name it has), which writes it.
        catalogue::readBookListFile(QStringLiteral(u"我的笔记本"));
        EXPECT_TRUE(catalogue::renameBookListTitleInFile(QStringLiteral(u"我的笔记本"), 1,
                                                         QStringLiteral(u"单词")));
        // A sentence and a word studied, a figure of the lesson's entry, a word's meaning.
        f.ModeIndex = 2;
        f.CurrentStudyId = QStringLiteral("1-3");
        f.SenStudyAdd();
        f.CurrentWord = QStringLiteral("plum");
        f.DownLoadIndex = QStringLiteral("c");
        f.LessonIndex = 1;
        f.bmf = QString();
        f.WordStudyAdd();
        f.SetStudyListField(lessons::kStudyShare, QStringLiteral("50"));
        QString words = f.WordData;
        dictionary::setWordDataEntry(&words, QStringLiteral("plum"), QString(),
                                     QStringLiteral(u"李子"));
        f.WordData = words;
        ASSERT_TRUE(dictionary::saveWordDataFile(words));
        // A word typed wrong in the dictation of the lesson open: its wrong-word list.
        f.WordLemma = QStringLiteral("plum");
        f.WrongWordList();
        // The daily points, as the statistics panel's button opens them: today's are recorded.
        showDailyPoints(f);
        dailyPointsWindow().unload();
        // The first sentence into the notebook, a title of the second course renamed (to the name
        // it has), and a typed sentence added to the first self-built lesson.
        f.f = 1;
        f.SetNote();
        const QString course = catalogue::gradeBookCourses().at(1);
        catalogue::renameBookListTitleInFile(course, 1, course + QStringLiteral(u" 第1课"));
        SelfBookEditorWindow& editor = selfBookEditorWindow();
        editor.show(&f);
        editor.Combo2.setText(selfBook());
        editor.Combo1.setListIndex(0);
        editor.Text1.setText(QStringLiteral("Good night."));
        editor.Text3.setText(QStringLiteral("1.5"));
        editor.Text4.setText(QStringLiteral("2.5"));
        editor.Command1_Click();
        ASSERT_TRUE(f.SetDat());
        ASSERT_TRUE(f.SaveWordLib());
        platform::forms::Forms::reset();
    }
};

TEST_F(DamagedFilesTest, DamageNeverSpreadsInAnyFormat) {
    const std::vector<Format> all = formats();
    for (const Format& format : all) {
        for (const auto& damage : platform::testing::allDamageCases()) {
            SCOPED_TRACE(::testing::Message() << format.name << ", " << damage.name);
            if (!platform::testing::damageApplies(damage.kind, format.sites)) {
                // The row says why.
                const char* why = damage.kind == Damage::CutInRecord ||
                                          damage.kind == Damage::FFInRecord ||
                                          damage.kind == Damage::BraceInRecord
                                      ? format.noRecordPlace
                                      : format.noNumberPlace;
                EXPECT_NE(why, nullptr) << "a case that does not apply says why";
                continue;
            }
            writeWholeFiles(all);
            const QByteArray found =
                platform::testing::damagedBytes(format.whole, damage.kind, format.sites);
            {
                QFile file(platform::files::resolve(format.path));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(found);
            }
            dialogs.clearRecords();
            startStudyAndSave();

            const QString live = read(format.path);
            EXPECT_TRUE(format.usable(live)) << "the live file: " << live.left(300).toStdString();
            EXPECT_FALSE(platform::testing::holdsUnusableCharacters(live))
                << live.left(300).toStdString();
            const QString copy = format.path + QStringLiteral(".damaged");
            const char* harmless = format.harmless(damage.kind);
            if (!found.isEmpty() && !harmless) {
                EXPECT_TRUE(exists(copy)) << "the file as found is kept aside";
                EXPECT_EQ(bytes(copy), found) << "byte for byte";
            }
            if (damage.kind != Damage::Empty && damage.kind != Damage::RandomBytes) {
                EXPECT_TRUE(live.contains(format.survivor))
                    << "the learner's readable data: " << live.left(300).toStdString();
            }
            if (damage.kind == Damage::RandomBytes && !format.silentLoss) {
                const QString real = platform::files::resolve(copy);
                bool told = false;
                for (const auto& message : dialogs.messages()) {
                    told = told || message.text.contains(real);
                }
                EXPECT_TRUE(told) << "the learner is told where the copy is";
            }

            // A second start on the same folder: nothing more is kept aside.
            startStudyAndSave();
            EXPECT_FALSE(exists(format.path + QStringLiteral(".damaged.2"))) << "no second copy";
            EXPECT_TRUE(format.usable(read(format.path)));
        }
    }
}

}  // namespace
}  // namespace Didede
