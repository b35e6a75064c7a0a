// Damage never spreads, in any file either program reads and writes: one table of every format of
// lumeno and Didede, each found damaged in every way a learner's disk can hold it, taken through
// the program as a learner does (a start, one study step that writes the file, the exit's saves).
// Afterwards the live file holds only values the program can use, the file as found is kept aside
// once and byte for byte, what was readable of the learner's data is still there, and where data
// was lost a message names the kept copy. A second start on the same folder keeps nothing more.
// Where a case does not apply to a format, its row says why.
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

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
#include "Didede/startup/setfile_test_values.h"
#include "Didede/startup/study_data.h"
#include "common/text_files.h"
#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/sentence/form1.h"
#include "lumeno/sentence/sentence_browse.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/form7.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/password_hash.h"
#include "lumeno/shell/review_schedule.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/shell_test_support.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/files/rtf.h"
#include "platform/files/text_codec.h"
#include "platform/files/text_file.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/dates.h"
#include "platform/testing/damage_cases.h"
#include "platform/testing/user_actions.h"

namespace damage_table {
namespace {

using platform::forms::Forms;
using platform::testing::allDamageCases;
using platform::testing::Damage;
using platform::testing::DamageCase;
using platform::testing::damagedBytes;
using platform::testing::DamageSites;

// The live folder's files, whichever program's folder is the program folder.
QString read(const QString& path) {
    return common::readTextFile(path);
}
QByteArray bytesOf(const QString& path) {
    QByteArray data;
    platform::files::readBytes(path, &data);
    return data;
}
bool exists(const QString& path) {
    return platform::files::fileExists(path);
}
QByteArray gb18030(QStringView text) {
    return platform::files::encodeGb18030(text);
}

enum class Program { lumeno, Didede };

// The study step of a walk that writes the file: lumeno's dictation score on sentence 1, or its
// card's meaning edit (which saves the word dictionary); Didede's one step writes every format.
enum class Step { Dictation, MeaningEdit, DidedeStudy };

// When the learner must be told where the kept copy is.
enum class Told {
    OfNothingReadable,  // 0 bytes or random bytes: nothing of the learner's file could be read
    OfRandomBytes,      // random bytes: their file is lost (a file of 0 bytes held no data)
    Never,              // the file holds no data of the learner's (`notTold` says why)
};

// One row of the table: a format of one program, in the place the learner's folder holds it.
struct Row {
    Program program = Program::lumeno;
    const char* name = nullptr;
    // The format as the list of every format of both programs names it (nullptr: a file of the
    // program's besides them).
    const char* listed = nullptr;
    QString path = {};
    // The learner's file before the damage (nullptr: no case applies).
    std::function<QByteArray()> whole = {};
    // Where the cases act in the whole file.
    std::function<DamageSites(const QByteArray&)> sites = {};
    // Why a case does not apply to the format; nullptr where it does.
    std::function<const char*(Damage)> notApplicable = {};
    // The live file's text holds only usable values.
    std::function<bool(const QString&)> usable = {};
    // What was readable of the learner's data is there after the walk (`readable`: the damage
    // left it readable).
    std::function<void(bool readable)> dataKept = {};
    Told told = Told::OfRandomBytes;
    const char* notTold = nullptr;
    Step step = Step::Dictation;
    // Damage the reader takes as usable data (nothing to keep aside), and why; nullptr: none.
    std::function<const char*(Damage)> harmless = [](Damage) -> const char* { return nullptr; };
    // Why the second start's study step writes the live file again; nullptr: it stays as it was.
    const char* secondStepWrites = nullptr;
    // The cases whose damage drops or changes what the learner had (beyond files of which nothing
    // is readable, which `told` covers): the learner must be told where the copy is, and in the
    // other cases is not told of it. Empty: the row does not say.
    std::function<bool(Damage)> losesData = {};
    // The learner's records after the walk, record by record, as the case `kind` leaves them.
    std::function<void(Damage kind)> recordsKept = {};
    // The cases of placedDamageCases() this row walks besides every format's, at its record byte.
    std::vector<Damage> placed = {};
};

const char* never(Damage) {
    return nullptr;
}

// The cases that put something inside a record do not apply, and why.
std::function<const char*(Damage)> noRecordCases(const char* why) {
    return [why](Damage kind) -> const char* {
        return kind == Damage::CutInRecord || kind == Damage::FFInRecord ||
                       kind == Damage::BraceInRecord
                   ? why
                   : nullptr;
    };
}

// The cases that put something else where a number goes do not apply, and why.
std::function<const char*(Damage)> noNumberCases(const char* why) {
    return [why](Damage kind) -> const char* {
        return kind == Damage::TextForNumber || kind == Damage::IntMax ||
                       kind == Damage::MinusOne || kind == Damage::HugeFloat
                   ? why
                   : nullptr;
    };
}

// The cases that change a value (the number cases and the empty value) do not apply, and why.
std::function<const char*(Damage)> noValueCases(const char* why) {
    return [why](Damage kind) -> const char* {
        return kind == Damage::TextForNumber || kind == Damage::IntMax ||
                       kind == Damage::MinusOne || kind == Damage::HugeFloat ||
                       kind == Damage::EmptyValue
                   ? why
                   : nullptr;
    };
}

// A row that walks only the cases it places, and the every-format cases in `walked`: the others
// are another row's, and why.
std::function<const char*(Damage)> onlyPlaced(const char* why, std::set<Damage> walked = {}) {
    return [why, walked](Damage kind) -> const char* {
        return walked.count(kind) != 0 ? nullptr : why;
    };
}

// The learner's text `survivor` of a file, outside the damaged record: there whenever anything
// could be read.
std::function<void(bool)> survives(const QString& path, const QString& survivor) {
    return [path, survivor](bool readable) {
        if (readable) {
            const QString live = read(path);
            EXPECT_TRUE(live.contains(survivor))
                << "the learner's readable data: " << live.left(300).toStdString();
        }
    };
}

// Offsets of the damage in a file: a byte inside the text `inside` (at `into` bytes in), and the
// value `value` found after `after`.
DamageSites sitesIn(const QByteArray& bytes, const QByteArray& inside, qsizetype into,
                    const QByteArray& after = {}, const QByteArray& value = {}) {
    DamageSites sites;
    if (!inside.isEmpty()) {
        const qsizetype at = bytes.indexOf(inside);
        EXPECT_GE(at, 0) << inside.constData() << " in " << bytes.constData();
        sites.recordByte = at + into;
    }
    if (!value.isEmpty()) {
        const qsizetype from = after.isEmpty() ? 0 : bytes.indexOf(after);
        const qsizetype at =
            bytes.indexOf(value, from < 0 ? 0 : from + (after.isEmpty() ? 0 : after.size()));
        EXPECT_GE(at, 0) << value.constData();
        sites.valueAt = at;
        sites.valueLength = value.size();
    }
    return sites;
}

// A file of one value, `value` (its last byte of that kind): the place of the number cases.
DamageSites oneValue(const QByteArray& bytes, char value) {
    DamageSites sites;
    sites.valueAt = bytes.lastIndexOf(value);
    sites.valueLength = 1;
    return sites;
}
const char* const kOneValue =
    "one value and no record: a byte inside it is the value damaged, the number cases cover it";

// --- lumeno's learner ------------------------------------------------------------------------

namespace lumeno_files {

using namespace lumeno;

const QString kLesson = QStringLiteral("\\user\\默认用户\\book\\1\\1.knt");
const QString kSettings = QStringLiteral("\\user\\默认用户\\set.ini");
const QString kReview = QStringLiteral("\\user\\默认用户\\review.sim");
const QString kLesson3Key = QStringLiteral("第1册 Lesson 3 红色的包");
// The dictionary: the card of sentence 1's "Hello" edits the first entry; the damage goes in the
// third.
const QString kDictionary =
    QStringLiteral("$hello[hə'ləu]int. 你好$morning['mɔ:niŋ]n. 早晨$good[gud]adj. 好的$");
const QString kEditedMeaning = QStringLiteral("int. 喂");
// Ann's password as stored (made once, after the program's statics are set up).
const QString& annHash() {
    static const QString hash = hashPassword(QStringLiteral("pw"));
    return hash;
}

// The learner's own lesson copy: sentence 1 carries a score and a note of theirs.
QString learnersLesson() {
    return QStringLiteral(
        "*Hello, Tom☆. 1-1#你好，汤姆。#085#问候#1.5#3#1.25#2.75*Good morning.#早上好。#000# "
        "#3#5.5#2.75#5*");
}

// The settings of a learner who reads each sentence five times.
QString learnersSettings() {
    QStringList values;
    for (const SettingsKey& key : settingsKeys()) {
        QString value = QString::fromUtf8(key.masterValue);
        if (key.label == SettingsLabel::Label8 && key.index == 0) {
            value = QStringLiteral("5");
        }
        values << value;
    }
    return settingsText(values);
}

QString learnersSchedule() {
    return u'^' +
           reviewRecord(QStringLiteral("1"), QStringLiteral("Lesson 3 红色的包"),
                        QDate(2026, 12, 1)) +
           u'^';
}

QString learnersUsers() {
    return u'$' + kDefaultUserName + QStringLiteral("@$Ann@") + annHash() + u'$';
}

}  // namespace lumeno_files

// The lumeno fixture: a program folder as installed, the learner's own files written over it.
class DamageTableTest : public lumeno::testing::ShellTest {
  protected:
    // The learner's folder: their lesson copy, settings, a schedule of lesson 3, a second user
    // "Ann" with a password and a folder of her own.
    void writeLearnersFolder() {
        using namespace lumeno_files;
        writeRtf(kLesson, learnersLesson());
        writePlain(kSettings, learnersSettings());
        writeRtf(kReview, learnersSchedule());
        writeRtf(lumeno::kUserInfoFile, learnersUsers());
        writeRtf(QStringLiteral("\\user\\Ann\\review.sim"), QStringLiteral("^"));
    }
    // Start, log in as the default user, one dictation score on sentence 1, the exit.
    void studyOnce() {
        using namespace lumeno;
        StartLumeno();
        logIn(kDefaultUserName, QString());
        ASSERT_TRUE(Forms::exists<Form6>() && form6().isVisible()) << "the default user signs in";
        Form6& main = form6();
        LessonText lesson(main.kewen);
        if (lesson.sentenceCount() >= 1) {
            LessonSentence s = lesson.sentence(1);
            s.scores += QStringLiteral("090");
            ASSERT_TRUE(lesson.replaceRecord(1, s.rewrittenRecord()));
            main.kewen = lesson.text();
        }
        platform::testing::click(main.Command7(0));
    }
    // Start, log in as the default user, open sentence browse on sentence 1, the card of "Hello",
    // and type a new meaning into the card's meaning editor (which saves the dictionary).
    void editMeaningOnce() {
        using namespace lumeno;
        RegisterSentenceBrowse();
        StartLumeno();
        logIn(kDefaultUserName, QString());
        ASSERT_TRUE(Forms::exists<Form6>() && form6().isVisible()) << "the default user signs in";
        platform::testing::click(form6().Command1);
        ASSERT_TRUE(Forms::exists<Form1>() && form1().isVisible()) << "sentence browse opens";
        Form1& browse = form1();
        int hello = 0;
        for (const int i : browse.Label1.indexes()) {
            if (i > 0 && browse.Label1(i).caption() == QStringLiteral("Hello")) {
                hello = i;
                break;
            }
        }
        ASSERT_GT(hello, 0) << "the word Hello is on sentence 1";
        platform::testing::click(browse.Label1(hello));
        platform::testing::click(browse.WordChineseLabel(1));
        ASSERT_TRUE(browse.Text6.isVisible()) << "the meaning editor opens";
        browse.Text6.setText(lumeno_files::kEditedMeaning);
        browse.Text6_LostFocus();
    }
};

// --- Didede's learner ------------------------------------------------------------------------

namespace didede_files {

using namespace Didede;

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

// A learner's settings line: a first start's values, read count 5 in sentence study (value 10),
// the covered English (value 8 "2").
QStringList settingsValues() {
    QStringList values = startup::firstStartValues();
    values[10 - 1] = QStringLiteral("5");
    values[8 - 1] = QStringLiteral("2");
    values[80 - 1] = QStringLiteral("2026-12-13");
    return values;
}
QByteArray settingsBytes() {
    return gb18030(startup::buildSetFileLine(settingsValues()));
}

// The values of a settings text, cut at its separators (nothing where it holds too few).
std::vector<std::optional<QString>> settingsOf(const QString& text) {
    const startup::SetFilePositions pos = startup::findSetFilePositions(text);
    std::vector<std::optional<QString>> values;
    for (int k = 1; k <= startup::kSetFileValueCount; ++k) {
        values.push_back(startup::setFileValue(text, pos, k));
    }
    return values;
}

// The learner's settings after the walk, value by value: every value the damage left as the
// learner had it is still theirs; one the damage changed or cut off holds a new learner's value
// (or the number it began with); the values the walk itself sets are the walk's.
void settingsKept(bool readable) {
    // What the start and the study step set: the study position and mode, the scroll position,
    // the study day, the counters they move on, the copies the save refreshes, the finished
    // start-up's mark.
    static const std::set<int> setByTheWalk = {1,  2,   3,   4,   5,   9,   47,  74,  75,
                                               76, 79,  80,  81,  82,  83,  84,  85,  86,
                                               87, 145, 146, 152, 153, 154, 157, 165, 208};
    const QStringList learner = settingsValues();
    const QString copy = kSetFile + QStringLiteral(".damaged");
    const auto found = settingsOf(exists(copy) ? read(copy) : read(kSetFile));
    const auto live = settingsOf(read(kSetFile));
    ASSERT_TRUE(live.back().has_value()) << "a whole line";
    for (int k = 1; k <= startup::kSetFileValueCount; ++k) {
        const startup::SetFileValueRow& row = startup::setFileValueRow(k);
        // A number left unset (empty, or the window's "0" rectangle) is the start's to fill.
        const bool unsetNumber =
            std::any_of(startup::setFileNumbers().begin(), startup::setFileNumbers().end(),
                        [k](const startup::SetFileNumber& n) { return n.value == k; }) &&
            (learner[k - 1].isEmpty() || learner[k - 1] == QString::fromUtf8(row.newLearner));
        if (setByTheWalk.contains(k) || unsetNumber) {
            continue;
        }
        const QString& now = *live[k - 1];
        if (readable && found[k - 1] == learner[k - 1]) {
            EXPECT_EQ(now, learner[k - 1])
                << "the learner's value " << k << " (" << row.what << ")";
        } else {
            EXPECT_TRUE(startup::isUsableSetFileValue(row, now))
                << "value " << k << " (" << row.what << "): " << now.toStdString();
        }
    }
    if (readable) {
        EXPECT_EQ(*live[10 - 1], QStringLiteral("5")) << "the learner's read count";
        EXPECT_TRUE(*live[8 - 1] == QStringLiteral("2") ||
                    (found[8 - 1] != learner[8 - 1] &&
                     *live[8 - 1] == QString::fromUtf8(startup::setFileValueRow(8).newLearner)))
            << "the learner's covered text, or a new learner's where it was damaged: "
            << live[8 - 1]->toStdString();
    }
}

bool wholeStudyData(startup::StudyDataFile file, const QString& text) {
    bool damaged = true;
    startup::readableStudyList(file, text, &damaged);
    return !damaged;
}

bool usableLessonText(const QString& text) {
    bool damaged = true;
    lessons::usableLesson(text, &damaged);
    return !damaged;
}

// In a plain-text file "}" is a character like any other (a word's, a meaning's), not the end of
// an RTF group: a record that holds it is whole.
const char* braceIsText(Damage d) {
    return d == Damage::BraceInRecord ? "a plain-text file: \"}\" is a character of the record"
                                      : nullptr;
}

// A sentence id is the node's digits and the sentence's, of any length, with a "-" as a number's
// text may hold: these read as ids.
const char* idsOfDigits(Damage d) {
    return d == Damage::IntMax || d == Damage::MinusOne
               ? "an id of digits (and \"-\") is an id, whatever its length"
               : nullptr;
}

// An empty time is a record's without timing, as a blank record's normal form holds.
const char* noTime(Damage d) {
    return d == Damage::EmptyValue ? "an empty time is a record's without timing, as a blank "
                                     "record's normal form holds"
                                   : nullptr;
}

// The cases that change a number field (the number cases, and text where a number goes).
bool changesANumber(Damage d) {
    return d == Damage::TextForNumber || d == Damage::IntMax || d == Damage::MinusOne ||
           d == Damage::HugeFloat;
}

// The cases that lose a lesson's data where its rows put them: the second record cut off, a byte
// that was no text in its time, a time changed.
bool lessonLoses(Damage d) {
    return d == Damage::CutInRecord || d == Damage::FFInRecord || changesANumber(d);
}

// A lesson's cases that lose its data, and the file of 0 bytes: every sentence of a lesson is
// gone with it (a notebook of 0 bytes is one with no entry yet).
bool lessonOrItsEveryByteLoses(Damage d) {
    return lessonLoses(d) || d == Damage::Empty;
}

// The learner's lesson: two timed records. The lesson row damages the second's end time; the
// Chinese row breaks an escape inside the first's Chinese ("中文1": "文" is \'ce\'c4).
QByteArray learnersLesson() {
    return platform::files::plainTextToRtf(
        QStringLiteral(u"*^word1$word1$$$$$^#中文1#1.5#1.9#*^word2$word2$$$$$^#中文2#2.5#2.9#*"));
}

// One sentence of the lesson as the learner reads it: its English, Chinese and times.
struct Sentence {
    QString english;
    QString chinese;
    QString start;
    QString end;
};
const Sentence kFirst{QStringLiteral("^word1$word1$$$$$^"), QStringLiteral(u"中文1"),
                      QStringLiteral("1.5"), QStringLiteral("1.9")};
const Sentence kSecond{QStringLiteral("^word2$word2$$$$$^"), QStringLiteral(u"中文2"),
                       QStringLiteral("2.5"), QStringLiteral("2.9")};

// The live lesson holds `sentences`, record by record.
void expectSentences(const QString& path, const std::vector<Sentence>& sentences) {
    const QStringList records = lessons::splitRecords(read(path));
    ASSERT_EQ(records.size(), static_cast<qsizetype>(sentences.size())) << read(path).toStdString();
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QString& r = records[static_cast<qsizetype>(i)];
        EXPECT_EQ(lessons::recordField(r, lessons::kEnglishField), sentences[i].english);
        EXPECT_EQ(lessons::recordField(r, lessons::kChineseField), sentences[i].chinese);
        EXPECT_EQ(lessons::recordField(r, lessons::kStartField), sentences[i].start);
        EXPECT_EQ(lessons::recordField(r, lessons::kEndField), sentences[i].end);
    }
}

}  // namespace didede_files

// The Didede fixture: the eight grade books, the notebook folder and a self-built textbook.
class DamagedFilesTest : public Didede::CatalogueTest {
  protected:
    void SetUp() override {
        using namespace didede_files;
        CatalogueTest::SetUp();
        makeFolder(QStringLiteral(u"\\Book\\我的笔记本"));
        writeAllCourses(2, 3);
        makeFolder(QStringLiteral("\\Book\\") + selfBook());
        writeBookList(selfBook(), Didede::catalogue::buildBookList({QStringLiteral(u"第1课")}));
    }

    // A start (which reads the word levels, mending a damaged file), one study step that writes
    // every other format, and the exit's saves.
    void startStudyAndSave() {
        using namespace Didede;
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
        editor.Combo2.setText(didede_files::selfBook());
        editor.Combo1.setListIndex(0);
        editor.Text1.setText(QStringLiteral("Good night."));
        editor.Text3.setText(QStringLiteral("1.5"));
        editor.Text4.setText(QStringLiteral("2.5"));
        editor.Command1_Click();
        ASSERT_TRUE(f.SetDat());
        ASSERT_TRUE(f.SaveWordLib());
        Forms::reset();
    }
};

// --- the table -------------------------------------------------------------------------------

const std::vector<Row>& table() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> out;
        {
            using namespace lumeno;
            using namespace lumeno_files;
            out.push_back({
                .program = Program::lumeno,
                .name = "lumeno lesson copy .knt",
                .listed = ".knt",
                .path = kLesson,
                .whole = [] { return platform::files::plainTextToRtf(learnersLesson()); },
                .sites = [](const QByteArray& b) { return sitesIn(b, "morning", 3, "#3#", "5.5"); },
                .notApplicable = never,
                .usable =
                    [](const QString& text) {
                        return isUsableLessonText(text) && LessonText(text).sentenceCount() == 2;
                    },
                .dataKept =
                    [](bool readable) {
                        const LessonSentence first = LessonText(read(kLesson)).sentence(1);
                        EXPECT_TRUE(first.scores.endsWith(QStringLiteral("090")))
                            << "the study step";
                        if (readable) {
                            EXPECT_EQ(first.scores, QStringLiteral("085090"));
                            EXPECT_EQ(first.note.trimmed(), QStringLiteral("问候"));
                        }
                    },
                // A lesson copy emptied is made again from the book, and the learner is told.
                .told = Told::OfNothingReadable,
                .secondStepWrites = "the lesson takes the second study step's score",
            });
            out.push_back({
                .program = Program::lumeno,
                .name = "lumeno set.ini",
                .listed = "set.ini",
                .path = kSettings,
                .whole = [] { return gb18030(learnersSettings()); },
                .sites =
                    [](const QByteArray& b) {
                        return sitesIn(b, gb18030(QStringLiteral("关键词颜色=255")), 12,
                                       gb18030(QStringLiteral("关键词颜色=")), "255");
                    },
                .notApplicable = never,
                .usable =
                    [](const QString& text) {
                        if (!isWellFormedSettingsText(text)) {
                            return false;
                        }
                        for (const SettingsKey& key : settingsKeys()) {
                            bool found = false;
                            const QString value = platform::files::profile_text::value(
                                text, QString::fromUtf8(key.section), QString::fromUtf8(key.key),
                                &found);
                            if (!found || !isUsableSetting(key, value)) {
                                return false;
                            }
                        }
                        return true;
                    },
                .dataKept =
                    [](bool readable) {
                        if (readable) {
                            EXPECT_EQ(platform::files::readProfileString(
                                          kSettings, QStringLiteral("课文浏览"),
                                          QStringLiteral("朗读次数")),
                                      QStringLiteral("5"));
                        }
                    },
                .told = Told::Never,
                .notTold = "settings are no study record: a value that cannot be read is the new "
                           "user's, silently",
            });
            out.push_back({
                .program = Program::lumeno,
                .name = "lumeno review.sim",
                .listed = "review.sim",
                .path = kReview,
                .whole = [] { return platform::files::plainTextToRtf(learnersSchedule()); },
                // Inside the third date; the number: the year of the first date.
                .sites =
                    [](const QByteArray& b) { return sitesIn(b, "2026/12/10", 4, "#", "2026"); },
                .notApplicable = never,
                .usable = [](const QString& text) { return isUsableSchedule(text); },
                .dataKept =
                    [](bool readable) {
                        EXPECT_TRUE(isScheduled(read(kReview), reviewKey(QStringLiteral("1"),
                                                                         form6().Label1.caption())))
                            << "the lesson studied is scheduled";
                        if (readable) {
                            EXPECT_TRUE(isScheduled(read(kReview), kLesson3Key));
                        }
                    },
                .told = Told::OfNothingReadable,
            });
            out.push_back({
                .program = Program::lumeno,
                .name = "lumeno user/UserInfo.sim",
                .listed = "UserInfo.sim",
                .path = kUserInfoFile,
                .whole = [] { return platform::files::plainTextToRtf(learnersUsers()); },
                .sites = [](const QByteArray& b) { return sitesIn(b, "Ann@", 24); },
                .notApplicable = [](Damage kind) -> const char* {
                    switch (kind) {
                        case Damage::TextForNumber:
                        case Damage::IntMax:
                        case Damage::MinusOne:
                        case Damage::HugeFloat:
                            return "no number: names and password hashes are text";
                        case Damage::EmptyValue:
                            return "an empty password is a usable value (a user without one)";
                        default:
                            return nullptr;
                    }
                },
                .usable =
                    [](const QString& text) { return isUsableUserFileText(kUserInfoFile, text); },
                .dataKept =
                    [](bool) {
                        // Ann is listed whatever became of her record: by it, or again by her
                        // folder.
                        const UserList users(read(kUserInfoFile));
                        EXPECT_GE(users.indexOf(QStringLiteral("Ann")), 0);
                        EXPECT_GE(users.indexOf(kDefaultUserName), 0);
                    },
                .told = Told::OfNothingReadable,
            });
            out.push_back({
                .program = Program::lumeno,
                .name = "lumeno user/UserIndex.sim",
                .listed = "UserIndex.sim",
                .path = kUserIndexFile,
                .whole = [] { return platform::files::plainTextToRtf(u"1"); },
                .sites = [](const QByteArray& b) { return oneValue(b, '1'); },
                .notApplicable = noRecordCases(kOneValue),
                .usable = [](const QString& text) { return isUsableUserIndex(text, 2); },
                .dataKept = [](bool) {},
                .told = Told::Never,
                .notTold = "the last user's position is no learner's data: an unusable one "
                           "selects the first user",
            });
            out.push_back({
                .program = Program::lumeno,
                .name = "lumeno user/userauto.sim",
                .listed = nullptr,
                .path = kUserAutoFile,
                .whole = [] { return platform::files::plainTextToRtf(u"0"); },
                .sites = [](const QByteArray& b) { return oneValue(b, '0'); },
                .notApplicable = noRecordCases(kOneValue),
                .usable = [](const QString& text) { return isUsableAutoLogin(text); },
                .dataKept = [](bool) {},
                .told = Told::Never,
                .notTold = "a switch, no learner's data: an unusable one is off",
            });
            out.push_back({
                .program = Program::lumeno,
                .name = "lumeno User/1.dat (the first-start marker)",
                .listed = nullptr,
                .path = QStringLiteral("\\User\\1.dat"),
                .notApplicable = [](Damage) -> const char* {
                    return "only whether the file exists is read, never its text, and it is "
                           "written empty";
                },
            });
            out.push_back({
                .program = Program::lumeno,
                .name = "lumeno Note/<book>/<lesson>/<n>.rtf (lesson notes)",
                .listed = nullptr,
                .notApplicable = [](Damage) -> const char* {
                    return "the learner's own rich text: any text is usable, and a note read "
                           "damaged is kept aside by the files layer before its next save";
                },
            });
            out.push_back({
                .program = Program::lumeno,
                .name = "lumeno dkl.ocb (the word dictionary)",
                .listed = nullptr,
                .path = kWordDictionaryFile,
                .whole = [] { return platform::files::plainTextToRtf(kDictionary); },
                // Inside the third entry's meaning; the value: its headword.
                .sites = [](const QByteArray& b) { return sitesIn(b, "adj.", 2, "$", "good"); },
                .notApplicable = noNumberCases("no number: headwords, phonetics and meanings "
                                               "are text"),
                .usable = [](const QString& text) { return IsUsableWordDictionary(text); },
                .dataKept =
                    [](bool readable) {
                        if (readable) {
                            const QString live = read(kWordDictionaryFile);
                            EXPECT_TRUE(live.contains(QStringLiteral("$hello[hə'ləu]") +
                                                      kEditedMeaning + u'$'))
                                << "the meaning edit; the live file holds " << live.toStdString();
                            EXPECT_TRUE(live.contains(QStringLiteral("$morning['mɔ:niŋ]n. 早晨$")));
                        }
                    },
                // The learner's own meanings are in it.
                .told = Told::OfNothingReadable,
                .step = Step::MeaningEdit,
            });
        }
        {
            using namespace Didede;
            using namespace didede_files;
            using startup::StudyDataFile;
            const auto didede = [&out](Row row) {
                row.program = Program::Didede;
                row.step = Step::DidedeStudy;
                if (!row.notApplicable) {
                    row.notApplicable = never;
                }
                out.push_back(std::move(row));
            };
            didede({
                .name = "Didede SetFile.dat",
                .listed = "SetFile.dat",
                .path = kSetFile,
                .whole = settingsBytes,
                .sites =
                    [](const QByteArray& b) {
                        // Value 8 is the 8th value: after the 7th "/"; the record byte inside the
                        // font name of value 102 (near the line's middle).
                        qsizetype value8 = -1;
                        for (int k = 0; k < 7; ++k) {
                            value8 = b.indexOf('/', value8 + 1);
                        }
                        return DamageSites{at(b, gb18030(u"/宋体/"), 3), value8 + 1, 1};
                    },
                .usable = [](const QString& text) { return startup::holdsOnlyUsableValues(text); },
                .dataKept = settingsKept,
                .secondStepWrites = "the exit stores the study counters, which the second "
                                    "start's study moves on",
            });
            for (const auto& [list, name, listed] :
                 {std::tuple{StudyDataFile::Sentences, "Didede StudyData.dat", "StudyData.dat"},
                  std::tuple{StudyDataFile::TodaySentences, "Didede StudyData2.dat",
                             "StudyData2.dat"}}) {
                const StudyDataFile file = list;
                const QString path = startup::studyDataFilePath(file);
                didede({
                    .name = name,
                    .listed = listed,
                    .path = path,
                    .whole = [] { return QByteArray("*21*22*23*"); },
                    .sites =
                        [](const QByteArray& b) {
                            return DamageSites{at(b, "23", 1), at(b, "22"), 2};
                        },
                    .usable = [file](const QString& t) { return wholeStudyData(file, t); },
                    .dataKept = survives(path, QStringLiteral("*21*")),
                    .harmless = idsOfDigits,
                    .secondStepWrites = "the second start's sentence study is recorded in it",
                });
            }
            {
                const QString path = startup::studyDataFilePath(StudyDataFile::Words);
                didede({
                    .name = "Didede WordData.dat",
                    .listed = "WordData.dat",
                    .path = path,
                    .whole = [] { return gb18030(u"*apple$3$◆$c\\1$$$$*pear$2$$c\\2$$$$*"); },
                    .sites =
                        [](const QByteArray& b) {
                            return DamageSites{at(b, "c\\2", 1), at(b, "pear$2", 5), 1};
                        },
                    .usable =
                        [](const QString& t) { return wholeStudyData(StudyDataFile::Words, t); },
                    .dataKept = survives(path, QStringLiteral("*apple$3$◆$c\\1$$$$*")),
                    .harmless = braceIsText,
                    .secondStepWrites = "the word studied counts once more",
                });
            }
            {
                const QString path = startup::studyDataFilePath(StudyDataFile::TodayWords);
                didede({
                    .name = "Didede WordData2.dat",
                    .listed = "WordData2.dat",
                    .path = path,
                    .whole = [] { return QByteArray("*apple*pear*"); },
                    .sites =
                        [](const QByteArray& b) {
                            return DamageSites{at(b, "pear", 2), std::nullopt, 0};
                        },
                    .notApplicable = noValueCases("a list of words holds no number"),
                    .usable =
                        [](const QString& t) {
                            return wholeStudyData(StudyDataFile::TodayWords, t);
                        },
                    .dataKept = survives(path, QStringLiteral("*apple*")),
                    .harmless = braceIsText,
                });
            }
            {
                const QString path = lessons::studyListFilePath(courseOne());
                didede({
                    .name = "Didede study list",
                    .listed = "study lists",
                    .path = path,
                    .whole =
                        [] {
                            const QStringList titles = {courseOne() + QStringLiteral(" 第1课"),
                                                        courseOne() + QStringLiteral(" 第2课")};
                            QString list = lessons::buildStudyList(titles);
                            list = lessons::setStudyListField(list, titles[0],
                                                              lessons::kStudyFirstDate,
                                                              QStringLiteral("2026-12-01"));
                            return platform::files::plainTextToRtf(list);
                        },
                    .sites =
                        [](const QByteArray& b) {
                            return DamageSites{at(b, "\\'b5\\'da2", 4), std::nullopt, 0};
                        },
                    .notApplicable = noValueCases("an entry's figures are shown as they are "
                                                  "stored; no field is read as a number"),
                    .usable =
                        [](const QString& t) {
                            bool damaged = true;
                            lessons::usableStudyList(lessons::withoutLineBreaks(t), &damaged);
                            return !damaged;
                        },
                    .dataKept = survives(path, QStringLiteral("2026-12-01")),
                });
            }
            {
                // Saved as an RTF document, as the rename saves it.
                const QString path = catalogue::bookListFilePath(QStringLiteral(u"我的笔记本"));
                didede({
                    .name = "Didede notebook list",
                    .listed = "the notebook list",
                    .path = path,
                    .whole = [] { return platform::files::plainTextToRtf(u"^单词^句子^"); },
                    .sites =
                        [](const QByteArray& b) {
                            return DamageSites{at(b, "\\'d7"), std::nullopt, 0};
                        },
                    .notApplicable = noValueCases("a list of names holds no number"),
                    .usable = [](const QString& t) { return catalogue::isWholeBookList(t); },
                    .dataKept = survives(path, QStringLiteral(u"^单词^")),
                    // Each notebook's entries stay in its own file, but the names the learner
                    // gave them are gone: every notebook is listed under a new learner's name.
                    .told = Told::OfNothingReadable,
                });
            }
            didede({
                .name = "Didede lib.dll",
                .listed = "lib.dll",
                .path = dictionary::kWordDataFile,
                .whole = [] { return gb18030(u"$apple[ˈæpl]苹果$pear[peə]梨$"); },
                .sites =
                    [](const QByteArray& b) {
                        return DamageSites{b.size() - 3, std::nullopt, 0};
                    },
                .notApplicable = noValueCases("a dictionary entry holds no number"),
                .usable =
                    [](const QString& t) {
                        bool damaged = true;
                        dictionary::readableWordData(t, &damaged);
                        return !damaged;
                    },
                .dataKept =
                    survives(dictionary::kWordDataFile, QStringLiteral(u"$apple[ˈæpl]苹果$")),
                .harmless = braceIsText,
                .secondStepWrites = "the words of the lessons a start opens that it lacks are "
                                    "added to it",
            });
            {
                // The first lesson's wrong words: a count in the second entry, a byte inside its
                // word.
                const QString path = lessons::wrongWordFilePath(courseOne(), 1);
                didede({
                    .name = "Didede .wro list",
                    .listed = ".wro lists",
                    .path = path,
                    .whole = [] { return QByteArray("$[2]apple$[3]pear$"); },
                    .sites =
                        [](const QByteArray& b) {
                            return DamageSites{at(b, "pear", 2), at(b, "[3]", 1), 1};
                        },
                    .usable =
                        [](const QString& t) {
                            bool damaged = true;
                            lessons::readableWrongWords(t, &damaged);
                            return !damaged;
                        },
                    .dataKept = survives(path, QStringLiteral("$[2]apple$")),
                    .harmless = braceIsText,
                });
            }
            didede({
                .name = "Didede WordLevel.dat",
                .listed = "WordLevel.dat",
                .path = dictionary::kWordLevelFile,
                .whole =
                    [] {
                        QString lines = QStringLiteral("$apple$\r\n$pear$plum$\r\n");
                        for (int k = 3; k <= 10; ++k) {
                            lines += QStringLiteral("$word%1$\r\n").arg(k);
                        }
                        return gb18030(lines);
                    },
                .sites =
                    [](const QByteArray& b) {
                        return DamageSites{at(b, "plum", 2), std::nullopt, 0};
                    },
                .notApplicable = noValueCases("a word list holds no number"),
                .usable =
                    [](const QString& t) {
                        bool damaged = true;
                        dictionary::parseWordLevelLists(t, &damaged);
                        return !damaged;
                    },
                .dataKept = survives(dictionary::kWordLevelFile, QStringLiteral("$apple$")),
                .harmless = braceIsText,
                // The words of the learner's star levels: a word cut, one with a byte that was no
                // text, or random bytes lose words.
                .losesData =
                    [](Damage d) {
                        return d == Damage::CutInRecord || d == Damage::FFInRecord ||
                               d == Damage::RandomBytes;
                    },
                .recordsKept =
                    [](Damage d) {
                        const dictionary::WordLevelLists lists =
                            dictionary::parseWordLevelLists(read(dictionary::kWordLevelFile));
                        if (d == Damage::Empty || d == Damage::RandomBytes) {
                            return;
                        }
                        EXPECT_EQ(lists[0], QStringLiteral("$apple$"));
                        // "}" is a character of the word.
                        const bool plumLost = d == Damage::CutInRecord || d == Damage::FFInRecord;
                        EXPECT_EQ(lists[1], plumLost ? QStringLiteral("$pear$")
                                            : d == Damage::BraceInRecord
                                                ? QStringLiteral("$pear$pl}um$")
                                                : QStringLiteral("$pear$plum$"));
                        for (int k = 3; k <= 10; ++k) {
                            EXPECT_EQ(lists[static_cast<std::size_t>(k - 1)],
                                      d == Damage::CutInRecord ? QString()
                                                               : QStringLiteral("$word%1$").arg(k))
                                << k;
                        }
                    },
            });
            didede({
                .name = "Didede DayPoints.dat",
                .listed = "DayPoints.dat",
                .path = exam::kDayPointsFile,
                .whole = [] { return QByteArray("*2026-12-01$120*2026-12-02$35*"); },
                .sites =
                    [](const QByteArray& b) {
                        return DamageSites{at(b, "2026-12-02", 5), at(b, "$35", 1), 2};
                    },
                .usable =
                    [](const QString& t) {
                        bool damaged = true;
                        exam::parseDayPoints(t, nullptr, &damaged);
                        return !damaged;
                    },
                .dataKept = survives(exam::kDayPointsFile, QStringLiteral("*2026-12-01$120*")),
                .secondStepWrites = "today's points grow with the second start's study",
                // Every case that reaches the second day's entry loses it; a byte after the last
                // entry loses nothing, and an empty file held nothing.
                .losesData = [](Damage d) { return d != Damage::TrailingFF && d != Damage::Empty; },
                .recordsKept =
                    [](Damage d) {
                        const QList<exam::DayPoints> days =
                            exam::parseDayPoints(read(exam::kDayPointsFile));
                        const auto points = [&days](QDate day) -> std::optional<double> {
                            for (const exam::DayPoints& p : days) {
                                if (p.day == day) {
                                    return p.points;
                                }
                            }
                            return std::nullopt;
                        };
                        const QDate today = platform::runtime::date();
                        ASSERT_GT(today, QDate(2026, 12, 2))
                            << "the walk's day is a day of its own";
                        EXPECT_TRUE(points(today).has_value()) << "today's points are recorded";
                        if (d == Damage::Empty || d == Damage::RandomBytes) {
                            EXPECT_EQ(days.size(), 1);
                            return;
                        }
                        EXPECT_EQ(points(QDate(2026, 12, 1)), std::optional<double>(120));
                        EXPECT_EQ(points(QDate(2026, 12, 2)), d == Damage::TrailingFF
                                                                  ? std::optional<double>(35)
                                                                  : std::nullopt);
                        EXPECT_EQ(days.size(), d == Damage::TrailingFF ? 3 : 2);
                    },
            });
            // Lessons, notebooks and self-built lessons: one format, read and written by the
            // lesson file layer. Each holds two records; the damage goes into the second, the
            // first survives.
            const auto timedSites = [](const QByteArray& b) {
                return DamageSites{at(b, "2.9", 1), at(b, "2.5"), 3};
            };
            {
                const QString first = QStringLiteral(u"^word1$word1$$$$$^#中文1#1.5#1.9#");
                const QString path = lessons::lessonFilePath(courseOne(), 1);
                didede({
                    .name = "Didede lesson",
                    .listed = "Didede lessons",
                    .path = path,
                    .whole = learnersLesson,
                    .sites = timedSites,
                    .usable = usableLessonText,
                    .dataKept = survives(path, first),
                    .harmless = noTime,
                    .losesData = lessonOrItsEveryByteLoses,
                    .recordsKept =
                        [path](Damage d) {
                            if (d == Damage::Empty || d == Damage::RandomBytes) {
                                return;
                            }
                            Sentence second = kSecond;
                            if (d == Damage::CutInRecord) {
                                // Cut inside its end time: the rest of the second sentence is
                                // kept, the time that was cut takes a new record's.
                                second.end = QStringLiteral("0");
                                expectSentences(path, {kFirst, second});
                                return;
                            }
                            // A time that is no number of seconds takes a new record's; the
                            // damaged byte is in the end time, the numbers go into the start.
                            if (d == Damage::FFInRecord) {
                                second.end = QStringLiteral("0");
                            } else if (changesANumber(d)) {
                                second.start = QStringLiteral("0");
                            } else if (d == Damage::EmptyValue) {
                                second.start = QString();
                            }
                            expectSentences(path, {kFirst, second});
                        },
                });
                // The same lesson with an escape of the first sentence's Chinese broken: "}" or a
                // raw byte put between its hex digits, or the file cut there. Only the character
                // the broken escape belonged to is lost: the reader is in step again at the next
                // whole escape, so what stood before and after it stays, and the next sentence
                // reads as written.
                didede({
                    .name = "Didede lesson, an escape of its Chinese broken",
                    .path = path,
                    .whole = learnersLesson,
                    .sites =
                        [](const QByteArray& b) {
                            return DamageSites{at(b, "\\'ce\\'c41", 3), std::nullopt, 0};
                        },
                    .notApplicable = [](Damage d) -> const char* {
                        return d == Damage::CutInRecord || d == Damage::FFInRecord ||
                                       d == Damage::BraceInRecord
                                   ? nullptr
                                   : "the Didede lesson row walks the damage of the whole file "
                                     "and of its values";
                    },
                    .usable = usableLessonText,
                    .dataKept = [](bool) {},
                    .losesData = [](Damage) { return true; },
                    .recordsKept =
                        [path](Damage d) {
                            Sentence first = kFirst;
                            if (d == Damage::CutInRecord) {
                                // Cut inside the first record's Chinese: its English and the
                                // Chinese before the cut are kept, without times.
                                first.chinese = QStringLiteral(u"中");
                                first.start = QStringLiteral("0");
                                first.end = QStringLiteral("0");
                                expectSentences(path, {first});
                                return;
                            }
                            first.chinese = QStringLiteral(u"中1");
                            expectSentences(path, {first, kSecond});
                        },
                });
            }
            {
                const QString first = QStringLiteral(u"^apple$apple$$$$$^#苹果#1.5#1.9#");
                const QString path = catalogue::notebookFilePath(1);
                didede({
                    .name = "Didede notebook",
                    .listed = "notebooks",
                    .path = path,
                    .whole =
                        [first] {
                            const QString second = QStringLiteral(u"^pear$pear$$$$$^#梨#2.5#2.9#");
                            return platform::files::plainTextToRtf(
                                QLatin1Char('*') +
                                catalogue::notebookEntry(lessons::normaliseRecord(first),
                                                         courseOne(), QStringLiteral("1")) +
                                QLatin1Char('*') +
                                catalogue::notebookEntry(lessons::normaliseRecord(second),
                                                         courseOne(), QStringLiteral("2")) +
                                QLatin1Char('*'));
                        },
                    .sites = timedSites,
                    .usable = usableLessonText,
                    .dataKept = survives(path, first),
                    .harmless = noTime,
                    .secondStepWrites = "the second start's step puts a sentence into it again",
                    .losesData = lessonLoses,
                });
            }
            {
                // Untimed, as the textbook editor stores a sentence typed without its times.
                const QString first = QStringLiteral(u"^Hello$hello$$$$$$^#你好#0#0#");
                const QString path = lessons::lessonFilePath(selfBook(), 1);
                didede({
                    .name = "Didede self-built lesson",
                    .listed = "self-built books",
                    .path = path,
                    .whole =
                        [first] {
                            return platform::files::plainTextToRtf(
                                QLatin1Char('*') + lessons::normaliseRecord(first) +
                                QLatin1Char('*') +
                                lessons::normaliseRecord(
                                    QStringLiteral(u"^Bye$bye$$$$$$^#再见#0#3#")) +
                                QLatin1Char('*'));
                        },
                    .sites =
                        [](const QByteArray& b) {
                            return DamageSites{at(b, "#3#", 1), at(b, "#3#", 1), 1};
                        },
                    .usable = usableLessonText,
                    .dataKept = survives(path, first),
                    .harmless = noTime,
                    .secondStepWrites = "the second start's step adds the typed sentence again",
                    // The 0xFF goes in front of the second sentence's end time ("3"): a stray byte
                    // before whole digits leaves that number, so nothing of the learner's is lost.
                    .losesData =
                        [](Damage d) {
                            return lessonOrItsEveryByteLoses(d) && d != Damage::FFInRecord;
                        },
                    .recordsKept =
                        [path](Damage d) {
                            if (d == Damage::FFInRecord) {
                                const QStringList records = lessons::splitRecords(read(path));
                                ASSERT_GE(records.size(), 2);
                                EXPECT_EQ(lessons::recordField(records[1], lessons::kEnglishField),
                                          QStringLiteral("^Bye$bye$$$$$$^"));
                                EXPECT_EQ(lessons::recordField(records[1], lessons::kEndField),
                                          QStringLiteral("3"));
                            }
                        },
                });
            }
            {
                // One sentence as 全文浏览's "将当前句导入笔记本" puts it into a notebook, and the
                // same sentence as a lesson of one: the damage goes after the first two numbers of
                // the place of "Sam" on the page. A byte that no text holds costs nothing (the
                // one record is still a sentence), and letters among the place's numbers leave
                // its four numbers as they were.
                const QString record = lessons::normaliseRecord(QStringLiteral(
                    u"^Hi$hi$$$$2280/2614/560/545$$^,^ ^I$i$$$$2980/2614/250/545$$^ "
                    u"^am$am$$$$3340/2614/520/545$$^ ^Sam$sam$$$$3943/2614/867/545$$^.^"
                    u"#嗨，我是萨姆。#1.2#2.4#萨姆是男孩。#"));
                const QString sam = QStringLiteral("^Sam$sam$$$$3943/2614/867/545$$^");
                const auto samKept = [sam](const QString& path) {
                    return [path, sam](Damage) {
                        const QStringList records = lessons::splitRecords(read(path));
                        ASSERT_GE(records.size(), 1) << read(path).toStdString();
                        const QString& r = records[0];
                        EXPECT_TRUE(lessons::recordField(r, lessons::kEnglishField).contains(sam))
                            << r.toStdString();
                        EXPECT_EQ(lessons::recordField(r, lessons::kChineseField),
                                  QStringLiteral(u"嗨，我是萨姆。"));
                        EXPECT_EQ(lessons::recordField(r, lessons::kStartField),
                                  QStringLiteral("1.2"));
                        EXPECT_EQ(lessons::recordField(r, lessons::kEndField),
                                  QStringLiteral("2.4"));
                        EXPECT_EQ(lessons::recordField(r, lessons::kNoteField),
                                  QStringLiteral(u"萨姆是男孩。"));
                    };
                };
                const auto samSites = [](const QByteArray& b) {
                    return DamageSites{at(b, "3943/2614", 9), std::nullopt, 0};
                };
                const char* other =
                    "the notebook and lesson rows walk the damage of the whole "
                    "file and of its values";
                const QString notebook = catalogue::notebookFilePath(1);
                didede({
                    .name = "Didede notebook of one sentence, damaged in a word's place",
                    .path = notebook,
                    .whole =
                        [record] {
                            return platform::files::plainTextToRtf(
                                QLatin1Char('*') +
                                catalogue::notebookEntry(record, courseOne(), QStringLiteral("1")) +
                                QLatin1Char('*'));
                        },
                    .sites = samSites,
                    .notApplicable = onlyPlaced(other),
                    .usable = usableLessonText,
                    .dataKept = survives(notebook, sam),
                    .secondStepWrites = "the second start's step puts a sentence into it again",
                    .losesData = [](Damage) { return false; },
                    .recordsKept = samKept(notebook),
                    .placed = {Damage::NulInRecord, Damage::LettersInRecord},
                });
                const QString lesson = lessons::lessonFilePath(courseOne(), 1);
                didede({
                    .name = "Didede lesson of one sentence, damaged in a word's place",
                    .path = lesson,
                    .whole =
                        [record] {
                            return platform::files::plainTextToRtf(QLatin1Char('*') + record +
                                                                   QLatin1Char('*'));
                        },
                    .sites = samSites,
                    .notApplicable = onlyPlaced(other),
                    .usable = usableLessonText,
                    .dataKept = survives(lesson, sam),
                    .losesData = [](Damage) { return false; },
                    .recordsKept = samKept(lesson),
                    .placed = {Damage::NulInRecord, Damage::LettersInRecord},
                });
                // Letters in the places of an escape's hex digits before "中" of the first
                // sentence's Chinese: the escape is lost with them, "中" and the rest read whole.
                didede({
                    .name = "Didede lesson, letters for an escape's digits in its Chinese",
                    .path = lesson,
                    .whole = learnersLesson,
                    .sites =
                        [](const QByteArray& b) {
                            return DamageSites{at(b, "\\'d6\\'d0\\'ce"), std::nullopt, 0};
                        },
                    .notApplicable = onlyPlaced(other),
                    .usable = usableLessonText,
                    .dataKept = survives(lesson, QStringLiteral(u"中文1")),
                    // The broken escape stood for a byte the reader cannot know: it tells.
                    .losesData = [](Damage) { return true; },
                    .recordsKept =
                        [lesson](Damage) {
                            expectSentences(lesson, {kFirst, kSecond});
                        },
                    .placed = {Damage::BrokenEscapeInRecord},
                });
            }
            {
                // A self-built lesson of two sentences cut inside the first one's Chinese: the
                // whole words and characters before the cut are kept, as a sentence without
                // times.
                const QString path = lessons::lessonFilePath(selfBook(), 1);
                didede({
                    .name = "Didede self-built lesson cut in its first sentence",
                    .path = path,
                    .whole =
                        [] {
                            return platform::files::plainTextToRtf(
                                QLatin1Char('*') +
                                lessons::normaliseRecord(
                                    QStringLiteral(u"^Hello$hello$$$$$$^#你好#0#0#")) +
                                QLatin1Char('*') +
                                lessons::normaliseRecord(
                                    QStringLiteral(u"^Bye$bye$$$$$$^#再见#0#3#")) +
                                QLatin1Char('*'));
                        },
                    .sites =
                        [](const QByteArray& b) {
                            // Right after "你" (\'c4\'e3), before "好".
                            return DamageSites{at(b, "\\'c4\\'e3\\'ba", 8), std::nullopt, 0};
                        },
                    .notApplicable = onlyPlaced("the self-built lesson row walks the damage of "
                                                "its second sentence and its values",
                                                {Damage::CutInRecord}),
                    .usable = usableLessonText,
                    .dataKept = survives(path, QStringLiteral("^Hello$hello$$$$$$^")),
                    .secondStepWrites = "the second start's step adds the typed sentence again",
                    .losesData = [](Damage) { return true; },
                    .recordsKept =
                        [path](Damage) {
                            const QStringList records = lessons::splitRecords(read(path));
                            ASSERT_GE(records.size(), 1) << read(path).toStdString();
                            EXPECT_EQ(lessons::recordField(records[0], lessons::kEnglishField),
                                      QStringLiteral("^Hello$hello$$$$$$^"));
                            EXPECT_EQ(lessons::recordField(records[0], lessons::kChineseField),
                                      QStringLiteral(u"你"));
                        },
                });
            }
            {
                // A course's book list as the rename saves it (RTF); self-built textbooks' lists
                // are the same format through the same reader and writer.
                const QString course = catalogue::gradeBookCourses().at(1);
                const QString first = QLatin1Char('^') + course + QStringLiteral(u" 第1课^");
                const QString path = catalogue::bookListFilePath(course);
                didede({
                    .name = "Didede book list",
                    .listed = "book lists",
                    .path = path,
                    .whole =
                        [first, course] {
                            return platform::files::plainTextToRtf(first + course +
                                                                   QStringLiteral(u" 第2课^"));
                        },
                    .sites =
                        [](const QByteArray& b) {
                            return DamageSites{at(b, "\\'b5\\'da2", 4), std::nullopt, 0};
                        },
                    .notApplicable = noValueCases("a list of titles holds no number"),
                    // A list of which no title can be read is rebuilt from the course's lesson
                    // files and saved whole.
                    .usable = [](const QString& t) { return catalogue::isWholeBookList(t); },
                    .dataKept = survives(path, first),
                    // Every title shown is a rebuilt one, of an empty file too.
                    .told = Told::OfNothingReadable,
                });
            }
        }
        return out;
    }();
    return rows;
}

// --- the walks -------------------------------------------------------------------------------

// One walk of a row in one case: a fresh program folder of the row's program holding the
// learner's files, the damaged file in place, and the program's start, study step and saves.
class Walk {
  public:
    virtual ~Walk() = default;
    virtual void begin() = 0;
    // The learner's files with `found` as the row's file.
    virtual void lay(const Row& row, const QByteArray& found) = 0;
    // A start, the row's study step, the exit's saves (again: on the folder as the last left it).
    virtual void study(const Row& row) = 0;
    virtual QStringList messages() const = 0;
    virtual void clearMessages() = 0;
    virtual void end() = 0;
};

// What a walk has of its program's fixture: the fixture's set-up and tear-down, its messages.
template <class Fixture>
class ProgramWalk : public Fixture, public Walk {
  public:
    void begin() override { this->SetUp(); }
    QStringList messages() const override {
        QStringList told;
        for (const auto& m : this->dialogs.messages()) {
            told << m.text;
        }
        return told;
    }
    void clearMessages() override { this->dialogs.clearRecords(); }
    void end() override { this->TearDown(); }

  private:
    void TestBody() override {}
};

class LumenoWalk final : public ProgramWalk<DamageTableTest> {
  public:
    void lay(const Row& row, const QByteArray& found) override {
        writeLearnersFolder();
        ASSERT_TRUE(platform::files::writeBytes(row.path, found));
    }
    void study(const Row& row) override {
        Forms::reset();
        row.step == Step::MeaningEdit ? editMeaningOnce() : studyOnce();
    }
};

class DidedeWalk final : public ProgramWalk<DamagedFilesTest> {
  public:
    // Every Didede format's file as the learner left it, then the damaged one.
    void lay(const Row& row, const QByteArray& found) override {
        for (const Row& other : table()) {
            if (other.program == Program::Didede && &other != &row) {
                ASSERT_TRUE(platform::files::writeBytes(other.path, other.whole())) << other.name;
            }
        }
        ASSERT_TRUE(platform::files::writeBytes(row.path, found));
    }
    void study(const Row&) override { startStudyAndSave(); }
};

std::unique_ptr<Walk> walkOf(Program program) {
    if (program == Program::lumeno) {
        return std::make_unique<LumenoWalk>();
    }
    return std::make_unique<DidedeWalk>();
}

// A row and a case of the table, by their places.
class DamageTable : public ::testing::TestWithParam<std::tuple<std::size_t, std::size_t>> {};

// One walk of `row` in case `c`.
void walkRowInCase(const Row& row, const DamageCase& c);

TEST_P(DamageTable, KeepsTheOriginalOnceAndWritesOnlyUsableValues) {
    const Row& row = table().at(std::get<0>(GetParam()));
    const DamageCase& c = allDamageCases()[std::get<1>(GetParam())];
    if (const char* why = row.notApplicable(c.kind)) {
        EXPECT_GT(std::strlen(why), 10u) << "a case that does not apply says why";
        return;
    }
    walkRowInCase(row, c);
}

void walkRowInCase(const Row& row, const DamageCase& c) {
    ASSERT_TRUE(row.whole && row.sites && row.usable && row.dataKept) << row.name;

    const std::unique_ptr<Walk> walk = walkOf(row.program);
    walk->begin();
    // The fixture's tear-down, also when an assertion ends the walk early.
    const std::unique_ptr<Walk, void (*)(Walk*)> ended(walk.get(), [](Walk* w) { w->end(); });
    const QByteArray whole = row.whole();
    const DamageSites sites = row.sites(whole);
    ASSERT_TRUE(platform::testing::damageApplies(c.kind, sites))
        << "the format gives no place for this case";
    const QByteArray found = damagedBytes(whole, c.kind, sites);
    walk->lay(row, found);
    walk->clearMessages();
    walk->study(row);

    const QString live = read(row.path);
    EXPECT_TRUE(row.usable(live)) << "the live file holds \"" << live.left(300).toStdString()
                                  << "\"";
    EXPECT_FALSE(platform::testing::holdsUnusableCharacters(live)) << live.left(300).toStdString();
    const QString copy = row.path + QStringLiteral(".damaged");
    if (row.harmless(c.kind)) {
        EXPECT_FALSE(exists(copy)) << "usable data is not kept aside";
    } else {
        if (!found.isEmpty()) {
            EXPECT_TRUE(exists(copy)) << "the file as found is kept aside";
        }
        EXPECT_EQ(bytesOf(copy), found) << "byte for byte";
    }
    EXPECT_FALSE(exists(copy + QStringLiteral(".2"))) << "kept once";
    const bool nothingReadable = c.kind == Damage::Empty || c.kind == Damage::RandomBytes;
    row.dataKept(!nothingReadable);
    if (row.recordsKept) {
        row.recordsKept(c.kind);
    }

    const QStringList told = walk->messages();
    const QString keptName = QDir::toNativeSeparators(platform::files::resolve(copy));
    for (const QString& m : told) {
        if (m.contains(QStringLiteral(".damaged"))) {
            EXPECT_TRUE(m.contains(keptName))
                << "a message names another copy: " << m.toStdString();
        }
        EXPECT_NE(m, QStringLiteral("密码错误，请输入正确的密码！")) << "no learner locked out";
    }
    const bool losesData = row.losesData && row.losesData(c.kind);
    const bool mustTell = (row.told == Told::OfNothingReadable && nothingReadable) ||
                          (row.told != Told::Never && c.kind == Damage::RandomBytes) || losesData;
    if (mustTell) {
        EXPECT_TRUE(told.join(u'\n').contains(keptName))
            << "the learner is told where the copy is; told: " << told.join(u'\n').toStdString();
        EXPECT_EQ(told.join(u'\n').count(keptName), 1) << "told once";
    } else if (row.losesData) {
        EXPECT_FALSE(told.join(u'\n').contains(keptName))
            << "nothing of the learner's was lost: nothing to be told of";
    } else if (c.kind == Damage::Empty) {
        EXPECT_FALSE(told.join(u'\n').contains(keptName))
            << "an empty file held no data: its copy is nothing to be told of";
    }
    if (row.told == Told::Never) {
        EXPECT_GT(std::strlen(row.notTold), 10u) << "a row that never tells says why";
    }

    // A second start on the same folder: nothing more kept, nothing told again, the live file
    // usable (and as it was, unless the study step writes it again).
    const QByteArray liveBytes = bytesOf(row.path);
    walk->clearMessages();
    walk->study(row);
    EXPECT_FALSE(exists(copy + QStringLiteral(".2"))) << "a second start keeps no second copy";
    EXPECT_TRUE(row.usable(read(row.path))) << "a second start";
    if (!row.secondStepWrites) {
        EXPECT_EQ(bytesOf(row.path), liveBytes) << "a second start";
    }
    for (const QString& m : walk->messages()) {
        EXPECT_FALSE(m.contains(QStringLiteral(".damaged")))
            << "told again at a second start: " << m.toStdString();
    }
}

std::string caseName(const ::testing::TestParamInfo<DamageTable::ParamType>& info) {
    std::string name = std::string(table().at(std::get<0>(info.param)).name) + "__" +
                       allDamageCases()[std::get<1>(info.param)].name;
    std::string out;
    for (const char ch : name) {
        out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, DamageTable,
                         ::testing::Combine(::testing::Range<std::size_t>(0, table().size()),
                                            ::testing::Range<std::size_t>(0,
                                                                          allDamageCases().size())),
                         caseName);

// The damage some rows place where their format is most easily broken (a NUL byte, letters among
// a field's numbers, letters in an escape's places), walked like every other case.
class PlacedDamage : public DamageTable {};

// Each row's placed cases: the row and the case, by their places.
std::vector<std::tuple<std::size_t, std::size_t>> placedCases() {
    std::vector<std::tuple<std::size_t, std::size_t>> out;
    const auto cases = platform::testing::placedDamageCases();
    for (std::size_t r = 0; r < table().size(); ++r) {
        for (const Damage d : table()[r].placed) {
            for (std::size_t k = 0; k < cases.size(); ++k) {
                if (cases[k].kind == d) {
                    out.emplace_back(r, k);
                }
            }
        }
    }
    return out;
}

TEST_P(PlacedDamage, KeepsTheOriginalOnceAndWritesOnlyUsableValues) {
    walkRowInCase(table().at(std::get<0>(GetParam())),
                  platform::testing::placedDamageCases()[std::get<1>(GetParam())]);
}

INSTANTIATE_TEST_SUITE_P(
    AtTheirPlaces, PlacedDamage, ::testing::ValuesIn(placedCases()),
    [](const ::testing::TestParamInfo<PlacedDamage::ParamType>& info) {
        std::string name = std::string(table().at(std::get<0>(info.param)).name) + "__" +
                           platform::testing::placedDamageCases()[std::get<1>(info.param)].name;
        std::string out;
        for (const char ch : name) {
            out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return out;
    });

// Every format of both programs' list is one row of the table, and no row is there twice.
TEST(DamageTableRows, EveryFormatOfBothProgramsIsOneRow) {
    static const char* const kEveryFormat[] = {
        ".knt",         "Didede lessons",    "study lists",   "StudyData.dat", "StudyData2.dat",
        "WordData.dat", "WordData2.dat",     "WordLevel.dat", "DayPoints.dat", "lib.dll",
        "notebooks",    "the notebook list", "book lists",    "SetFile.dat",   "set.ini",
        "review.sim",   "UserInfo.sim",      "UserIndex.sim", ".wro lists",    "self-built books",
    };
    std::multiset<std::string> listed;
    std::set<std::string> names;
    for (const Row& row : table()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " is in the table twice";
        if (row.listed) {
            listed.insert(row.listed);
        }
        for (const DamageCase& c : allDamageCases()) {
            if (!row.notApplicable(c.kind)) {
                EXPECT_TRUE(row.whole && row.sites) << row.name << ", " << c.name;
            }
        }
    }
    for (const char* format : kEveryFormat) {
        EXPECT_EQ(listed.count(format), 1u) << format;
    }
    EXPECT_EQ(listed.size(), std::size(kEveryFormat)) << "a row lists a format not in the list";
}

// One member of an aggregate damaged: a book's title list, the lesson chooser's entries. Damaged in
// one of its titles in each way (or as a whole), it hides no lesson: the chooser lists every lesson
// of the book, entry k lesson k + 1, each whole title in its place, and the lesson after the
// damage opens when chosen.
TEST_F(DamageTableTest, OneMemberOfAnAggregateDamagedTheChoosersTitleList) {
    using namespace lumeno;
    const QString titleList = QStringLiteral("\\Title\\1.knt");
    QStringList titles;
    for (int lesson = 1; lesson <= kLessonsOfBook[1]; ++lesson) {
        titles << QStringLiteral("Lesson %1 标题%1").arg(lesson);
    }
    titles[2] = QStringLiteral("Lesson 3 红色的包");
    const QByteArray whole = platform::files::plainTextToRtf(u'^' + titles.join(u'^') + u'^');
    // Inside the second title's Chinese ("标" is \'b1\'ea).
    const qsizetype second = whole.indexOf("Lesson 2 ");
    const qsizetype inside = whole.indexOf("\\'b1\\'ea", second) + 3;
    for (const DamageCase& c : allDamageCases()) {
        const DamageSites sites{inside, std::nullopt, 0};
        if (!damageApplies(c.kind, sites)) {
            continue;
        }
        SCOPED_TRACE(c.name);
        Forms::reset();
        dialogs.clearRecords();
        writeLearnersFolder();
        writeAllMasters();
        ASSERT_TRUE(platform::files::makeFolder(QStringLiteral("\\Title")));
        ASSERT_TRUE(platform::files::writeBytes(titleList, damagedBytes(whole, c.kind, sites)));
        StartLumeno();
        logIn(kDefaultUserName, QString());
        ASSERT_TRUE(Forms::exists<Form6>() && form6().isVisible());
        Form6& main = form6();
        platform::testing::click(main.Command3);
        Form7& chooser = form7();
        ASSERT_TRUE(chooser.isVisible());
        ASSERT_EQ(chooser.List1.listCount(), kLessonsOfBook[1]) << "every lesson of the book";
        const bool cut = c.kind == Damage::CutInRecord;
        const bool nothingReadable = c.kind == Damage::Empty || c.kind == Damage::RandomBytes;
        for (int i = 0; i < chooser.List1.listCount(); ++i) {
            SCOPED_TRACE(i + 1);
            const QString entry = chooser.List1.list(i);
            if (i == 1 || nothingReadable) {
                continue;  // the damaged title, or a file of which no title can be read
            }
            EXPECT_EQ(entry, cut && i > 1 ? QStringLiteral("Lesson %1").arg(i + 1) : titles[i]);
        }
        if (nothingReadable) {
            EXPECT_EQ(chooser.List1.list(kLessonsOfBook[1] - 1),
                      QStringLiteral("Lesson %1").arg(kLessonsOfBook[1]));
        }
        chooser.List1.setListIndex(2);
        platform::testing::click(chooser.Command1);
        EXPECT_EQ(main.CurrentBook.toVal(), 1);
        EXPECT_EQ(main.CurrentLesson.toVal(), 3) << "the lesson after the damage opens";
        EXPECT_FALSE(main.kewen.isEmpty());
    }
}

// A lesson of the course that its study list has no entry for: the list from an older copy of the
// course, or the entry's title damaged into other characters (UTF-8 bytes written inside the RTF).
// Started on, studied to the end of its pass and left through the exit, twice: the lesson's entry
// holds its study, every other entry stays as it was, and only a damaged list is kept aside (once)
// and named to the learner (once).
TEST_F(DamagedFilesTest, ALessonWithoutItsStudyListEntryHasItsStudyRecorded) {
    using namespace Didede;
    using namespace Didede::lessons;
    const QString course = didede_files::courseOne();
    const QString first = course + QStringLiteral(" 第1课");
    const QString second = course + QStringLiteral(" 第2课");
    // The learner's figures of a lesson studied before: its first day, a completed pass, an exam.
    const auto studied = [](const QString& title) {
        QString entry = newStudyListEntry(title);
        entry = replaceRecordField(entry, kStudyShare, QStringLiteral("100"));
        entry = replaceRecordField(entry, kStudyAverage, QStringLiteral("2"));
        entry = replaceRecordField(entry, kStudyFirstDate, QStringLiteral("2026-12-01"));
        entry = replaceRecordField(entry, kStudyPasses, QStringLiteral("□"));
        entry = replaceRecordField(entry, kExamNumber, QStringLiteral("2"));
        entry = replaceRecordField(entry, kExamState, QStringLiteral("已完成"));
        return replaceRecordField(entry, kExamScore, QStringLiteral("85"));
    };
    const QString secondEntry = studied(second);
    // A lesson the course no longer holds keeps its entry: that is no damage.
    const QString goneEntry = studied(course + QStringLiteral(u" 旧课"));
    const QByteArray kDamagedTitle = "@TITLE@";
    const struct {
        const char* name;
        QByteArray found;
        bool damaged;
        QStringList othersKept;
    } cases[] = {
        {"the lesson's entry missing",
         platform::files::plainTextToRtf(QLatin1Char('*') + secondEntry + QLatin1Char('*') +
                                         goneEntry + QLatin1Char('*')),
         false,
         {secondEntry, goneEntry}},
        {"the lesson's title damaged into other characters",
         platform::files::plainTextToRtf(QLatin1Char('*') +
                                         studied(QString::fromLatin1(kDamagedTitle)) +
                                         QLatin1Char('*') + secondEntry + QLatin1Char('*'))
             .replace(kDamagedTitle, (course + QStringLiteral(u" 第1课—")).toUtf8()),
         true,
         {secondEntry}},
    };
    const QString path = studyListFilePath(course);
    const QString copy = path + QStringLiteral(".damaged");
    const QString keptName = QDir::toNativeSeparators(platform::files::resolve(copy));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::files::writeBytes(path, c.found));
        QFile::remove(platform::files::resolve(copy));
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            Forms::reset();
            Forms::setEndAction([] {});
            dialogs.clearRecords();
            Form1& f = form();
            f.ShowDamagedLessonNotice();
            ASSERT_EQ(f.CurrentBook, course);
            ASSERT_EQ(f.Label1(13).caption(), first) << "the start opens the lesson";
            // Every sentence of the lesson shown in turn: its study pass is complete.
            const QString today = f.CurrentTime.toText();
            for (int n = 1; n <= 3; ++n) {
                f.f = n;
                f.ShowSentence();
                clock_.advance(1000);  // its study counted a moment later
            }
            f.ExitCommand.raiseClick();

            const QString live = read(path);
            const QStringList entries = live.split(QLatin1Char('*'), Qt::SkipEmptyParts);
            ASSERT_EQ(entries.size(), 1 + c.othersKept.size()) << live.toStdString();
            const QString entry = entries.at(0);
            EXPECT_EQ(studyListField(entry, kStudyTitle), first);
            EXPECT_EQ(studyListField(entry, kStudyShare), QStringLiteral("100"));
            EXPECT_EQ(studyListField(entry, kStudyFirstDate), today);
            EXPECT_EQ(studyListField(entry, kStudyPasses), QStringLiteral("□"));
            EXPECT_EQ(studyListField(entry, kStudyPassCounted), QStringLiteral("▲"));
            EXPECT_TRUE(studyListField(entry, kExamScore).isEmpty());
            EXPECT_EQ(entries.mid(1), c.othersKept) << "every other entry as it was";

            QStringList shown;
            for (const auto& message : shownMessages()) {
                shown << message.text;
            }
            const QString told = shown.join(u'\n');
            if (c.damaged) {
                EXPECT_EQ(bytes(copy), c.found) << "the damaged list kept byte for byte";
                EXPECT_EQ(told.contains(keptName), start == 1) << told.toStdString();
            } else {
                EXPECT_FALSE(exists(copy)) << "an older list is no damage";
                EXPECT_TRUE(told.isEmpty()) << told.toStdString();
            }
            EXPECT_FALSE(exists(copy + QStringLiteral(".2"))) << "kept once";
        }
    }
}

// --- one member of an aggregate damaged ----------------------------------------------------

// How one book list is found damaged: each but the last leaves not one of its titles readable.
// The last is no damage: the titles saved as UTF-8 text by an editor read as they are.
enum class ListDamage { Empty, CutBeforeFirstTitle, RandomBytes, PlainUtf8, Utf8Titles };

const char* listDamageName(ListDamage d) {
    switch (d) {
        case ListDamage::Empty:
            return "0 bytes";
        case ListDamage::CutBeforeFirstTitle:
            return "cut before its first title";
        case ListDamage::RandomBytes:
            return "random bytes";
        case ListDamage::PlainUtf8:
            return "plain UTF-8";
        case ListDamage::Utf8Titles:
            return "its titles in UTF-8";
    }
    return "";
}

// One node of the course tree as the learner sees it: its text, the text of its parent (none for
// a top node) and its picture (1 a course, 2 a lesson).
struct TreeNode {
    QString text;
    QString parent;
    int picture = 0;
    bool operator==(const TreeNode&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TreeNode& n) {
    return out << n.text.toStdString() << " under \"" << n.parent.toStdString() << "\" ("
               << n.picture << ")";
}

// The learner's folder of the aggregate rows: besides the fixture's eight grade books (each with
// its study list), the notebook list with two notebooks and a self-built textbook of two lessons
// whose study list knows the first one's title.
class OneBookListDamaged : public DamagedFilesTest,
                           public ::testing::WithParamInterface<std::tuple<int, ListDamage>> {
  protected:
    static constexpr int kNotebookList = 9;
    static constexpr int kSelfBookList = 10;

    static QString notebooks() { return QString::fromUtf16(Didede::catalogue::kNotebookCourse); }
    static QStringList titlesOf(int list) {
        using namespace didede_files;
        if (list <= 8) {
            return {course(list) + QStringLiteral(u" 第1课"),
                    course(list) + QStringLiteral(u" 第2课")};
        }
        if (list == kNotebookList) {
            return {QStringLiteral(u"单词"), QStringLiteral(u"句子")};
        }
        return {QStringLiteral(u"问候"), QStringLiteral(u"告别")};
    }
    static QString courseOf(int list) {
        return list <= 8               ? course(list)
               : list == kNotebookList ? notebooks()
                                       : didede_files::selfBook();
    }
    // The titles a rebuilt list of `list` shows: what the course's study list knows, then plain
    // ones (a notebook's is the name a new learner's list gives it, for each of twenty; a
    // self-built textbook has its hundred lessons).
    static QStringList rebuiltTitlesOf(int list) {
        using namespace Didede::catalogue;
        if (list <= 8) {
            return titlesOf(list);
        }
        if (list == kNotebookList) {
            QStringList names;
            for (int n = 1; n <= kNewNotebookCount; ++n) {
                names << newNotebookName(n);
            }
            return names;
        }
        QStringList titles{QStringLiteral(u"问候")};
        for (int n = 2; n <= kSelfBookLessonCount; ++n) {
            titles << newLessonTitle(n);
        }
        return titles;
    }

    void SetUp() override {
        using namespace Didede;
        DamagedFilesTest::SetUp();
        for (int k = 1; k <= 8; ++k) {
            writeRtf(lessons::studyListFilePath(course(k)), lessons::buildStudyList(titlesOf(k)));
        }
        for (int list : {kNotebookList, kSelfBookList}) {
            writeRtf(catalogue::bookListFilePath(courseOf(list)),
                     catalogue::buildBookList(titlesOf(list)));
            for (int n = 1; n <= 2; ++n) {
                writeLesson(courseOf(list), n, lesson(2));
            }
        }
        writeRtf(lessons::studyListFilePath(didede_files::selfBook()),
                 lessons::buildStudyList({QStringLiteral(u"问候")}));
    }

    // The tree as the learner's folder gives it, with list `rebuilt` (0: none) rebuilt.
    static std::vector<TreeNode> expectedTree(int rebuilt) {
        std::vector<TreeNode> nodes;
        const auto add = [&](int list, const QString& parent) {
            const QString name = courseOf(list);
            nodes.push_back({name, parent, 1});
            for (const QString& title : list == rebuilt ? rebuiltTitlesOf(list) : titlesOf(list)) {
                nodes.push_back({title, name, 2});
            }
        };
        for (int k = 1; k <= 8; ++k) {
            add(k, QString());
        }
        add(kNotebookList, QString());
        nodes.push_back({QStringLiteral(u"自建课本"), QString(), 1});
        add(kSelfBookList, QStringLiteral(u"自建课本"));
        return nodes;
    }
    static std::vector<TreeNode> treeOf(const Didede::Form1& f) {
        std::vector<TreeNode> nodes;
        for (int i = 1; i <= f.TreeView1.nodeCount(); ++i) {
            const int parent = f.TreeView1.nodeParent(i);
            nodes.push_back({f.TreeView1.nodeText(i),
                             parent > 0 ? f.TreeView1.nodeText(parent) : QString(),
                             f.TreeView1.nodeImage(i)});
            EXPECT_TRUE(f.TreeView1.nodeExpanded(i) || f.TreeView1.nodeChildren(i).isEmpty())
                << "node " << i << " expanded";
        }
        return nodes;
    }
    // The list as the learner's disk holds it after the damage.
    static QByteArray damaged(const QString& text, ListDamage d) {
        const QByteArray whole = platform::files::plainTextToRtf(text);
        switch (d) {
            case ListDamage::Empty:
                return {};
            case ListDamage::CutBeforeFirstTitle:
                // Inside the first escape of the first title.
                return whole.left(whole.indexOf('^') + 3);
            case ListDamage::RandomBytes:
                return damagedBytes(whole, Damage::RandomBytes, {});
            case ListDamage::PlainUtf8:
                // A UTF-8 text an editor left in its place, without the list's marks.
                return (QStringLiteral(u"课文目录：") + QString(text).replace(u'^', u' ')).toUtf8();
            case ListDamage::Utf8Titles:
                return text.toUtf8();
        }
        return {};
    }
};

// A start on a folder where one book list is damaged so that not one of its titles can be read:
// every other course and its lessons are in the tree in their places, the damaged course keeps its
// lessons, titled from what its study list knows, the rebuilt list is saved, the original kept
// aside once byte for byte, and the learner is told once where it is. A second start finds the
// list whole: the same tree, nothing more kept or told.
TEST_P(OneBookListDamaged, HidesNothingElseAndIsRebuiltFromWhatCanBeRead) {
    using namespace Didede;
    const auto [list, kind] = GetParam();
    const QString course = courseOf(list);
    const QString path = catalogue::bookListFilePath(course);
    const QString copy = path + QStringLiteral(".damaged");
    const QByteArray found = damaged(catalogue::buildBookList(titlesOf(list)), kind);
    ASSERT_TRUE(platform::files::writeBytes(path, found));
    const bool readable = kind == ListDamage::Utf8Titles;
    const QString keptName = QDir::toNativeSeparators(platform::files::resolve(copy));
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Forms::reset();
        dialogs.clearRecords();
        Form1& f = form();
        f.ShowDamagedLessonNotice();
        const std::vector<TreeNode> tree = treeOf(f);
        const std::vector<TreeNode> expected = expectedTree(readable ? 0 : list);
        for (std::size_t i = 0; i < std::max(tree.size(), expected.size()); ++i) {
            EXPECT_EQ(i < tree.size() ? tree[i] : TreeNode{},
                      i < expected.size() ? expected[i] : TreeNode{})
                << "node " << i + 1;
        }
        QStringList shown;
        for (const auto& message : shownMessages()) {
            shown << message.text;
        }
        const QString told = shown.join(u'\n');
        if (readable) {
            EXPECT_EQ(bytes(path), found) << "a list that reads whole stays as it is";
            EXPECT_FALSE(exists(copy)) << "nothing to keep aside";
            EXPECT_FALSE(told.contains(QStringLiteral(".damaged"))) << told.toStdString();
            continue;
        }
        EXPECT_EQ(read(path), catalogue::buildBookList(rebuiltTitlesOf(list))) << "saved";
        EXPECT_EQ(bytes(copy), found) << "the original, byte for byte";
        EXPECT_FALSE(exists(copy + QStringLiteral(".2"))) << "kept once";
        EXPECT_EQ(told.count(keptName), start == 1 ? 1 : 0) << told.toStdString();
        if (start == 1) {
            EXPECT_TRUE(told.contains(QStringLiteral(u"已重新建立"))) << told.toStdString();
        }
    }
}

std::string listCaseName(const ::testing::TestParamInfo<OneBookListDamaged::ParamType>& info) {
    const int list = std::get<0>(info.param);
    std::string name = list <= 8   ? "grade_book_" + std::to_string(list)
                       : list == 9 ? std::string("notebook_list")
                                   : std::string("self_built_book");
    name += std::string("__") + listDamageName(std::get<1>(info.param));
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    OneMemberOfAnAggregateDamaged, OneBookListDamaged,
    ::testing::Combine(::testing::Range(1, 11),
                       ::testing::Values(ListDamage::Empty, ListDamage::CutBeforeFirstTitle,
                                         ListDamage::RandomBytes, ListDamage::PlainUtf8,
                                         ListDamage::Utf8Titles)),
    listCaseName);

// The learner's path past a damaged list: 三年级上册's list cut before its first title, a start,
// a lesson of 五年级上册 clicked in the tree and studied to the end of its pass, the exit; at the
// next start the study is in that course's study list, and the tree still leads to it.
TEST_F(DamagedFilesTest, AStudyInACourseAfterADamagedListIsRecorded) {
    using namespace Didede;
    using namespace Didede::lessons;
    const QString damagedCourse = catalogue::gradeBookCourses().at(0);
    const QString later = catalogue::gradeBookCourses().at(4);
    const QString title = later + QStringLiteral(u" 第2课");
    const QByteArray whole = platform::files::plainTextToRtf(catalogue::buildBookList(
        {damagedCourse + QStringLiteral(u" 第1课"), damagedCourse + QStringLiteral(u" 第2课")}));
    ASSERT_TRUE(platform::files::writeBytes(catalogue::bookListFilePath(damagedCourse),
                                            whole.left(whole.indexOf('^') + 3)));
    // The node of the later course's lesson 2: each grade book is a node and its two lessons.
    const int node = courseNode(5) + 2;
    Forms::setEndAction([] {});
    {
        Form1& f = form();
        f.ShowDamagedLessonNotice();
        ASSERT_EQ(f.TreeView1.nodeText(node), title);
        clickNode(f, node);
        ASSERT_EQ(f.CurrentBook, later);
        ASSERT_EQ(f.LessonIndex.toVal(), 2);
        EXPECT_EQ(f.Label1(13).caption(), later + QStringLiteral(" 第2课"));
        const QString today = f.CurrentTime.toText();
        for (int n = 1; n <= 3; ++n) {
            f.f = n;
            f.ShowSentence();
            clock_.advance(1000);
        }
        f.ExitCommand.raiseClick();
        const auto entry = findStudyListEntry(read(studyListFilePath(later)), title);
        ASSERT_TRUE(entry.has_value()) << read(studyListFilePath(later)).toStdString();
        const QString text = studyListEntryText(read(studyListFilePath(later)), *entry);
        EXPECT_EQ(studyListField(text, kStudyShare), QStringLiteral("100"));
        EXPECT_EQ(studyListField(text, kStudyFirstDate), today);
        EXPECT_EQ(studyListField(text, kStudyPasses), QStringLiteral("□"));
    }
    Forms::reset();
    dialogs.clearRecords();
    Form1& f = form();
    f.ShowDamagedLessonNotice();
    EXPECT_EQ(f.CurrentBook, later) << "the next start opens the lesson studied last";
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    EXPECT_EQ(f.TreeView1.nodeText(node), title);
    const auto entry = findStudyListEntry(read(studyListFilePath(later)), title);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(
        studyListField(studyListEntryText(read(studyListFilePath(later)), *entry), kStudyShare),
        QStringLiteral("100"));
    EXPECT_TRUE(shownMessages().isEmpty()) << "told once, at the first start";
}

// The user list of random bytes: no lock-out. Every user whose folder remains is listed again
// without a password and can sign in, the default user always, and the learner is told.
TEST_F(DamageTableTest, ARandomUserListLocksNoOneOut) {
    using namespace lumeno;
    writeLearnersFolder();
    const QByteArray noise = damagedBytes(bytes(kUserInfoFile), Damage::RandomBytes, {});
    ASSERT_TRUE(platform::files::writeBytes(kUserInfoFile, noise));
    const QByteArray index = damagedBytes({}, Damage::RandomBytes, {}, 7);
    ASSERT_TRUE(platform::files::writeBytes(kUserIndexFile, index));
    StartLumeno();
    Form4& login = form4();
    EXPECT_EQ(login.Combo1.text(), kDefaultUserName) << "the first user is selected";
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_TRUE(dialogs.messages().first().text.contains(QStringLiteral("Ann")));
    EXPECT_EQ(bytes(kUserInfoFile + QStringLiteral(".damaged")), noise);
    EXPECT_EQ(bytes(kUserIndexFile + QStringLiteral(".damaged")), index);
    EXPECT_NE(bytes(kUserIndexFile), index) << "the garbage is not written back";
    logIn(QStringLiteral("Ann"), QString());
    EXPECT_TRUE(Forms::exists<Form6>() && form6().isVisible()) << "Ann signs in";
    EXPECT_EQ(read(kUserIndexFile), QStringLiteral("1"));
}

}  // namespace
}  // namespace damage_table
