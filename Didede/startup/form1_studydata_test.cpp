// The four study-data files as the main window reads them at start and writes them at exit.
#include "Didede/startup/setfile_format.h"
#include "Didede/startup/study_data.h"
#include "Didede/state/form1_fixture.h"
#include "platform/testing/damage_cases.h"

namespace Didede {
namespace {

using namespace Didede::startup;

const QString kSentences = QStringLiteral("\\SETTING\\StudyData.dat");
const QString kTodaySentences = QStringLiteral("\\SETTING\\StudyData2.dat");
const QString kWords = QStringLiteral("\\SETTING\\WordData.dat");
const QString kTodayWords = QStringLiteral("\\SETTING\\WordData2.dat");

// A settings file whose stored study day is today, so that today's lists are kept.
QString settingsOfToday() {
    QStringList values;
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        values << QString();
    }
    values[80 - 1] = QStringLiteral("2026-12-13");
    return buildSetFileLine(values);
}

TEST_F(Form1Test, EachStudyDataFileIsReadByItself) {
    // Each case writes the four files (a null text leaves that file missing) and expects the four
    // variables and counts.
    struct Case {
        const char* name;
        std::array<const char*, 4> files;
        std::array<const char*, 4> texts;
        std::array<int, 4> counts;
    };
    const Case cases[] = {
        {"all four hold the empty list", {"*", "*", "*", "*"}, {"*", "*", "*", "*"}, {0, 0, 0, 0}},
        {"two ids, a word list",
         {"*375*12*", "*", "*apple*1*0*", "*apple*"},
         {"*375*12*", "*", "*apple*1*0*", "*apple*"},
         {2, 0, 3, 1}},
        {"the all-time sentence list is missing",
         {nullptr, "*7*", "*a*", "*b*c*"},
         {"*", "*7*", "*a*", "*b*c*"},
         {0, 1, 1, 2}},
        {"the all-time word list is missing",
         {"*1*", "*2*", nullptr, "*w*"},
         {"*1*", "*2*", "*", "*w*"},
         {1, 1, 0, 1}},
        {"every file missing",
         {nullptr, nullptr, nullptr, nullptr},
         {"*", "*", "*", "*"},
         {0, 0, 0, 0}},
        // A list that is not one is kept aside and the run starts from its readable entries.
        {"an empty file and a sentence list without stars",
         {"", "no stars", "*", "*"},
         {"*", "*", "*", "*"},
         {0, 0, 0, 0}},
        {"a word list without stars",
         {"*", "*", "no stars", "*"},
         {"*", "*", "*", "*"},
         {0, 0, 0, 0}},
        // Both sentence lists keep only ids (as the program makes them, a "-" or "." too); the
        // word lists keep any readable word. A line break or control character is no part of an
        // entry.
        {"entries that are no ids",
         {"*21*pear*5-1*", "*2.5*pear*22*",
          "*pear*2\x01"
          "1*",
          "*pear*\r\n"},
         {"*21*5-1*", "*2.5*22*", "*pear*", "*pear*"},
         {2, 2, 1, 1}},
    };
    const QString paths[] = {kSentences, kTodaySentences, kWords, kTodayWords};
    writePlain(QStringLiteral("\\SETTING\\SetFile.dat"), settingsOfToday());
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) {
            QFile::remove(platform::files::resolve(paths[i]));
            if (c.files[i]) {
                writePlain(paths[i], QString::fromUtf8(c.files[i]));
            }
        }
        Form1& f = form();
        const Variant* vars[] = {&f.SenStudyData, &f.SenStudyData2, &f.WordStudyData,
                                 &f.WordStudyData2};
        const int labels[] = {167, 282, 171, 286};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(vars[i]->toText(), QString::fromUtf8(c.texts[i])) << c.name << ", file " << i;
            EXPECT_EQ(f.Label1(labels[i]).caption(), QString::number(c.counts[i]))
                << c.name << ", Label1(" << labels[i] << ")";
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(Form1Test, StudyDataFilesAreReadWithoutRtfHandling) {
    // The markup is no document here: the word list keeps the entries it splits into (text before
    // the first "*" and after the last is none).
    const QByteArray rtf = "{\\rtf1 *1*}";
    QFile file(platform::files::resolve(kWords));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    file.close();
    EXPECT_EQ(form().WordStudyData.toText(), QStringLiteral("*1*"));
}

TEST_F(Form1Test, DamagedStudyListsKeepTheirReadableEntriesAndACopyOfTheFile) {
    // Each row: the bytes of the all-time sentence list and of the all-time word list; the lists
    // as the start reads them; and the files after one study of sentence 53 and of the word
    // "pear" and the exit's save. A damaged file is kept aside byte for byte before the save.
    struct Case {
        const char* name;
        QByteArray sentences;
        QByteArray words;
        const char* sentencesRead;
        const char* wordsRead;
        const char* sentencesSaved;
        const char* wordsSaved;
        bool sentencesDamaged;
        bool wordsDamaged;
    };
    const QByteArray apple = QByteArrayLiteral("apple$3$\xa1\xf4$c\\1$$$$");  // "◆" in GB18030
    const Case cases[] = {
        // A cut word is no word, a cut id no id (the "31" may have been "312"), and a cut record
        // loses the field it was cut in.
        {"cut in the middle of a record", "*21*22*23*24*31", "*" + apple + "*pe", "*21*22*23*24*",
         "*apple$3$◆$c\\1$$$$*", "*21*22*23*24*53*", "*apple$3$◆$c\\1$$$$*pear$1$$c\\2$$$$*", true,
         true},
        {"cut in the middle of a record's place", "*21*", "*" + apple + "*pear$2$$c\\", "*21*",
         "*apple$3$◆$c\\1$$$$*pear$2$$$$$$*", "*21*53*", "*apple$3$◆$c\\1$$$$*pear$3$$$$$$*", false,
         true},
        {"a trailing 0xFF", "*21*22*\xff", "*" + apple + "*\xff", "*21*22*", "*apple$3$◆$c\\1$$$$*",
         "*21*22*53*", "*apple$3$◆$c\\1$$$$*pear$1$$c\\2$$$$*", true, true},
        // A word holding undecodable bytes is no word: the record goes, never a cut-down word.
        {"0xFF inside a record", "*21*22\xff*23*", "*ap\xffple$3$\xa1\xf4$c\\1$$$$*", "*21*22*23*",
         "*", "*21*22*23*53*", "*pear$1$$c\\2$$$$*", true, true},
        {"0xFF inside a record's place", "*21*", "*apple$3$\xa1\xf4$c\xff\\1$$$$*", "*21*",
         "*apple$3$◆$$$$$*", "*21*53*", "*apple$3$◆$$$$$*pear$1$$c\\2$$$$*", false, true},
        // A study count no learner reaches, or no count at all, is a new record's.
        {"text where a number goes", "*21*abc*22*", "*apple$abc$$c\\1$$$$*", "*21*22*",
         "*apple$1$$c\\1$$$$*", "*21*22*53*", "*apple$1$$c\\1$$$$*pear$1$$c\\2$$$$*", true, true},
        {"empty", "", "", "*", "*", "*53*", "*pear$1$$c\\2$$$$*", false, false},
        {"2147483647", "*2147483647*", "*apple$2147483647$$c\\1$$$$*", "*2147483647*",
         "*apple$1$$c\\1$$$$*", "*2147483647*53*", "*apple$1$$c\\1$$$$*pear$1$$c\\2$$$$*", false,
         true},
        {"-1", "*-1*21*", "*apple$-1$$c\\1$$$$*", "*-1*21*", "*apple$1$$c\\1$$$$*", "*-1*21*53*",
         "*apple$1$$c\\1$$$$*pear$1$$c\\2$$$$*", false, true},
        {"1E+308", "*21*1E+308*", "*apple$1E+308$$c\\1$$$$*", "*21*", "*apple$1$$c\\1$$$$*",
         "*21*53*", "*apple$1$$c\\1$$$$*pear$1$$c\\2$$$$*", true, true},
        {"random bytes", "*21*",
         platform::testing::damagedBytes({}, platform::testing::Damage::RandomBytes, {}), "*21*",
         "*", "*21*53*", "*pear$1$$c\\2$$$$*", false, true},
    };
    for (const Case& c : cases) {
        const QString kept[] = {kSentences + QStringLiteral(".damaged"),
                                kWords + QStringLiteral(".damaged")};
        for (const QString& path : {kSentences, kWords, kept[0], kept[1]}) {
            QFile::remove(platform::files::resolve(path));
        }
        const QByteArray originals[] = {c.sentences, c.words};
        for (int i = 0; i < 2; ++i) {
            QFile file(platform::files::resolve(i == 0 ? kSentences : kWords));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(originals[i]);
        }
        Form1& f = form();
        EXPECT_EQ(f.SenStudyData.toText(), QString::fromUtf8(c.sentencesRead)) << c.name;
        EXPECT_EQ(f.WordStudyData.toText(), QString::fromUtf8(c.wordsRead)) << c.name;
        // One study step of each kind.
        f.ModeIndex = 2;
        f.NodeIndex = 5;
        f.StartSenIndex = 3;
        f.CurrentStudyId = QStringLiteral("5-3");
        f.SenStudyAdd();
        f.CurrentWord = QStringLiteral("pear");
        f.DownLoadIndex = QStringLiteral("c");
        f.LessonIndex = 2;
        f.bmf = QString();
        f.WordStudyAdd();
        ASSERT_TRUE(f.SaveWordLib()) << c.name;
        EXPECT_EQ(bytes(kSentences), QByteArray(c.sentencesSaved)) << c.name;
        EXPECT_EQ(read(kWords), QString::fromUtf8(c.wordsSaved)) << c.name;
        const bool damaged[] = {c.sentencesDamaged, c.wordsDamaged};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(exists(kept[i]), damaged[i]) << c.name << ", file " << i;
            if (damaged[i]) {
                EXPECT_EQ(bytes(kept[i]), originals[i]) << c.name << ", file " << i;
            }
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(Form1Test, AListReadByAGuessIsKeptAsideBeforeTheExitRewritesIt) {
    // Whole lists in UTF-8 are read by a guess: the exit's save writes them in the code page, so
    // the file as found is kept first.
    for (const QString& path : {kSentences, kWords}) {
        QFile file(platform::files::resolve(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(path == kSentences ? QByteArray("*21*") : QStringLiteral(u"*苹果*").toUtf8());
    }
    Form1& f = form();
    EXPECT_EQ(f.WordStudyData.toText(), QStringLiteral(u"*苹果*"));
    ASSERT_TRUE(f.SaveWordLib());
    EXPECT_EQ(bytes(kWords + QStringLiteral(".damaged")), QStringLiteral(u"*苹果*").toUtf8());
    EXPECT_FALSE(exists(kSentences + QStringLiteral(".damaged"))) << "a whole list is no damage";
}

TEST_F(Form1Test, SaveWordLibWritesPlainTextInTheCodePage) {
    writePlain(QStringLiteral("\\SETTING\\SetFile.dat"), settingsOfToday());
    Form1& f = form();
    f.SenStudyData = QStringLiteral("*375*21*");
    f.SenStudyData2 = QStringLiteral("*21*");
    f.WordStudyData = QStringLiteral(u"*苹果*1*0*");
    f.WordStudyData2 = QStringLiteral("*Apple*apple*");
    f.SaveWordLib();
    EXPECT_EQ(bytes(kSentences), QByteArray("*375*21*"));
    EXPECT_EQ(bytes(kTodaySentences), QByteArray("*21*"));
    EXPECT_EQ(bytes(kWords), platform::files::encodeGb18030(u"*苹果*1*0*"));
    EXPECT_EQ(bytes(kTodayWords), QByteArray("*Apple*apple*"));
    platform::forms::Forms::reset();
    Form1& again = form();
    EXPECT_EQ(again.Label1(286).caption(), QStringLiteral("2")) << "case-sensitive entries";
    EXPECT_EQ(again.WordStudyData.toText(), QStringLiteral(u"*苹果*1*0*"));
}

}  // namespace
}  // namespace Didede
