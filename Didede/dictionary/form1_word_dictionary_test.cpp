// The user word dictionary (FindCurrentWord, "\SETTING\lib.dll") and the word study records
// (WordStudyAdd, the study-data files), also end to end from a word click.
#include <QFile>

#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/video/form26.h"
#include "Didede/video/video_form.h"
#include "common/text_files.h"
#include "platform/files/text_codec.h"

namespace Didede {
namespace {

class WordDictionaryTest : public WordTest {
  protected:
    void SetUp() override {
        WordTest::SetUp();
        platform::forms::Forms::setEndAction([] {});
    }
    static void lookUp(Form1& f, const QString& word, const QString& mark = {}) {
        f.CurrentWord = word;
        f.bmf = mark;
        f.FindCurrentWord();
    }
    static void study(Form1& f, const QString& word, const QString& mark = {}) {
        f.CurrentWord = word;
        f.bmf = mark;
        f.WordStudyAdd();
    }
    static QString counters(Form1& f) {
        QStringList values;
        for (int i : {171, 200, 286, 283, 172, 199}) {
            values << f.Label1(i).caption();
        }
        return values.join(u' ');
    }
};

TEST_F(WordDictionaryTest, AWordWithoutEntryGetsOneAndTheFileHoldsTheWholeText) {
    Form1& f = onWords();
    forgetStartWord(f);
    f.ModeIndex = 1;
    WordPictureForm& card = wordPictureForm();
    lookUp(f, u"apple"_s);
    EXPECT_EQ(f.WordData, u"$apple[]暂无解释$"_s);
    EXPECT_EQ(bytes(dictionary::kWordDataFile),
              platform::files::encodeGb18030(u"$apple[]暂无解释$"_s))
        << "plain text, not RTF";
    EXPECT_EQ(card.WordEnglishTextLabel.caption(), u"apple"_s);
    EXPECT_EQ(card.WordPronTextLabel.caption(), QString());
    EXPECT_EQ(card.WordChineseTextLabel.caption(), u"暂无解释"_s);
    EXPECT_EQ(card.Text1(6).text(), u"暂无解释"_s);
    EXPECT_EQ(f.WordStudyData.toText(), u"*"_s) << "no study outside modes 6 and 9";

    // Apple finds the entry and shows it as stored.
    card.WordEnglishTextLabel.setCaption(QString());
    lookUp(f, u"Apple"_s);
    EXPECT_EQ(f.WordData, u"$apple[]暂无解释$"_s);
    EXPECT_EQ(card.WordEnglishTextLabel.caption(), u"apple"_s);
    EXPECT_EQ(f.WordMid.toText(), u"$apple[]暂无解释"_s);
    // The same word again leaves the card alone.
    card.WordEnglishTextLabel.setCaption(u"x"_s);
    lookUp(f, u"Apple"_s);
    EXPECT_EQ(card.WordEnglishTextLabel.caption(), u"x"_s);

    // A word new to the dictionary stops the word still sounding.
    platform::media::MediaPlayer& words = videoForm().WindowsMediaPlayer2();
    media_.setDuration(u"/word.mp3"_s, 5);
    words.setUrl(u"/word.mp3"_s);
    words.play();
    clock_.advance(0);
    ASSERT_EQ(words.playState(), platform::media::MediaPlayer::Playing);
    lookUp(f, u"tree"_s);
    clock_.advance(0);
    EXPECT_NE(words.playState(), platform::media::MediaPlayer::Playing);
    EXPECT_EQ(f.WordData, u"$apple[]暂无解释$tree[]暂无解释$"_s);
    EXPECT_EQ(lib(), f.WordData);
}

TEST_F(WordDictionaryTest, AnEntryIsCutAtItsFirstBrackets) {
    Form1& f = onWords();
    forgetStartWord(f);
    f.ModeIndex = 1;
    WordPictureForm& card = wordPictureForm();
    f.WordData = u"$it[]它$odd[ɒd]奇]怪$"_s;
    lookUp(f, u"It"_s);
    EXPECT_EQ(card.WordEnglishTextLabel.caption(), u"it"_s);
    EXPECT_EQ(card.WordPronTextLabel.caption(), QString());
    EXPECT_EQ(card.WordChineseTextLabel.caption(), u"它"_s);
    lookUp(f, u"odd"_s);
    EXPECT_EQ(card.WordPronTextLabel.caption(), u"ɒd"_s);
    EXPECT_EQ(card.Text1(6).text(), u"奇]怪"_s);
    EXPECT_FALSE(exists(dictionary::kWordDataFile)) << "nothing was added";
}

TEST_F(WordDictionaryTest, TheStudyStripsFollowTheNewWordMark) {
    Form1& f = onWords();
    f.ModeIndex = 1;
    lookUp(f, u"tom"_s, dictionary::kNewWordMark);
    EXPECT_TRUE(f.Picture7(47).isVisible());
    EXPECT_TRUE(f.Picture7(48).isVisible());
    f.Picture7(58).setVisible(true);
    form26().Picture7(58).setVisible(true);
    lookUp(f, u"hello"_s);
    for (platform::forms::PictureBox* strip :
         {&f.Picture7(47), &f.Picture7(48), &f.Picture7(58), &form26().Picture7(58)}) {
        EXPECT_FALSE(strip->isVisible());
    }
}

TEST_F(WordDictionaryTest, OnlyTheWordModesCountAStudyAndARepeatCountsOnce) {
    Form1& f = onWords();
    for (int mode : {1, 4, 6, 8, 9, 13}) {
        SCOPED_TRACE(mode);
        f.ModeIndex = mode;
        const QString word = u"w%1"_s.arg(mode);
        lookUp(f, word);
        lookUp(f, word);
        EXPECT_EQ(f.WordStudyData.toText().count(u"*"_s + word + u"$1$"_s),
                  mode == 6 || mode == 9 ? 1 : 0);
    }
}

TEST_F(WordDictionaryTest, AFailedSaveChangesNothingOnScreenAndKeepsTheText) {
    Form1& f = onWords();
    forgetStartWord(f);
    f.ModeIndex = 1;
    // A folder in the file's place: the save cannot replace it.
    makeFolder(dictionary::kWordDataFile);
    const qsizetype shown = dialogs.messages().size();
    lookUp(f, u"pear"_s);
    EXPECT_EQ(f.WordData, u"$pear[]暂无解释$"_s);
    EXPECT_EQ(dialogs.messages().size(), shown);
}

TEST_F(WordDictionaryTest, AStudyCreatesARecordAndCountsItsCounters) {
    Form1& f = onWords();
    f.DownLoadIndex = u"code"_s;
    f.LessonIndex = 3;
    f.WordPassNum = 10;
    for (int i : {171, 200, 286, 283, 172, 199}) {
        f.Label1(i).setCaption(u"5"_s);
    }
    f.Label1(199).setCaption(u"abc"_s);
    study(f, u"word"_s, dictionary::kNewWordMark);
    EXPECT_EQ(f.WordStudyData.toText(), u"*word$1$◆$code\\3$$$$*"_s);
    EXPECT_EQ(f.WordStudyData2.toText(), u"*word*"_s);
    EXPECT_EQ(counters(f), u"6 6 6 6 6 1"_s) << "a counter that is no number counts as 0";
    EXPECT_EQ(wordPictureForm().Label6.caption(), u"1"_s);
    EXPECT_EQ(f.Label1(157).caption(), u"1"_s);
    EXPECT_EQ(form26().Label1(163).caption(), u"1"_s);

    // The same word later the same day: only the study counters grow.
    study(f, u"other"_s);
    study(f, u"word"_s);
    EXPECT_EQ(f.WordStudyData.toText(), u"*word$2$◆$code\\3$$$$*other$1$$code\\3$$$$*"_s);
    EXPECT_EQ(counters(f), u"7 7 7 7 8 3"_s);
    EXPECT_EQ(f.Label1(162).caption(), u"2"_s);
}

TEST_F(WordDictionaryTest, RepeatsMarksCaseAndThePassNumber) {
    Form1& f = onWords();
    f.DownLoadIndex = u"c"_s;
    f.LessonIndex = 1;
    f.WordPassNum = 3;
    // A, A, A counts once; A, B, A twice.
    for (const char* word : {"a", "a", "a"}) {
        study(f, QString::fromUtf8(word));
    }
    EXPECT_TRUE(f.WordStudyData.toText().contains(u"*a$1$"_s));
    study(f, u"b"_s);
    study(f, u"a"_s);
    EXPECT_TRUE(f.WordStudyData.toText().contains(u"*a$2$$c\\1$$$$*"_s));
    // A mark once set stays; a record without takes it.
    study(f, u"b"_s, dictionary::kNewWordMark);
    study(f, u"a"_s, dictionary::kNewWordMark);
    study(f, u"b"_s);
    EXPECT_EQ(f.WordStudyData.toText(), u"*a$3$◆$c\\1$$$$*b$3$◆$c\\1$$$$*"_s);
    // Apple and apple are two records.
    study(f, u"Apple"_s);
    study(f, u"apple"_s);
    EXPECT_TRUE(f.WordStudyData.toText().endsWith(u"*Apple$1$$c\\1$$$$*apple$1$$c\\1$$$$*"_s));
    // The ticks from the third study on, and for every later one.
    WordPictureForm& card = wordPictureForm();
    study(f, u"z"_s);
    EXPECT_FALSE(card.Image1.isVisible());
    study(f, u"y"_s);
    study(f, u"z"_s);
    EXPECT_FALSE(f.Label1(158).isVisible());
    study(f, u"y"_s);
    study(f, u"z"_s);
    EXPECT_TRUE(card.Image1.isVisible());
    EXPECT_TRUE(f.Label1(158).isVisible());
    EXPECT_TRUE(form26().Label1(168).isVisible());
    study(f, u"y"_s);
    study(f, u"z"_s);
    EXPECT_TRUE(f.Label1(161).isVisible());
    study(f, u"new"_s);
    EXPECT_FALSE(f.Label1(161).isVisible());
}

TEST_F(WordDictionaryTest, ARecordCutShortEndsAtTheEndOfTheText) {
    Form1& f = onWords();
    f.WordStudyData = u"*x$4$◆$c\\2$$$$"_s;
    study(f, u"x"_s);
    EXPECT_EQ(f.WordStudyData.toText(), u"*x$5$◆$c\\2$$$$*"_s);
}

TEST_F(WordDictionaryTest, TheNextDayCountsTheWordAsStudiedTodayAgain) {
    Form1& f = onWords();
    study(f, u"apple"_s);
    const QString before = counters(f);
    f.requestClose();
    EXPECT_EQ(read(u"\\SETTING\\WordData2.dat"_s), u"*apple*"_s);
    platform::forms::Forms::reset();
    platform::forms::Forms::setEndAction([] {});
    clock_.setNow(clock_.now().addDays(1));
    Form1& next = opened();
    EXPECT_EQ(next.WordStudyData2.toText(), u"*"_s);
    EXPECT_EQ(next.Label1(286).caption(), u"0"_s);
    study(next, u"apple"_s);
    EXPECT_TRUE(next.WordStudyData.toText().contains(u"*apple$2$"_s));
    const QStringList was = before.split(u' ');
    const QStringList now = counters(next).split(u' ');
    EXPECT_EQ(now.at(0), was.at(0)) << "171: no new record";
    EXPECT_EQ(now.at(1), u"0"_s) << "200: no word first studied today";
    EXPECT_EQ(now.at(2), u"1"_s) << "286";
    EXPECT_EQ(now.at(3).toInt(), was.at(3).toInt() + 1) << "283";
    EXPECT_EQ(now.at(4).toInt(), was.at(4).toInt() + 1) << "172";
    EXPECT_EQ(now.at(5), u"1"_s) << "199";
}

// A damaged word study file keeps every record that can be read, in the run and in the file the
// exit writes; the file as found is kept aside first, beside every damaged version kept before.
TEST_F(WordDictionaryTest, ADamagedStudyFileKeepsItsReadableRecordsAndIsKeptAside) {
    const QString records = u"*apple$1$◆$c\\1$$$$*tree$2$$c\\1$$$$*"_s;
    const QByteArray gb = platform::files::encodeGb18030(records);
    struct Case {
        const char* what;
        const char16_t* file;
        QByteArray content;
        QString read;           // the list the run starts from and the exit writes
        QByteArray keptBefore;  // a damaged version kept by an earlier run
    } cases[] = {
        {"not opening with *", u"\\SETTING\\WordData.dat", gb.sliced(1), records, {}},
        // A word with an undecodable byte is no word: never cut down to its readable characters.
        {"undecodable", u"\\SETTING\\WordData2.dat", QByteArray("*a\x81\x20*b*"), u"*b*"_s, {}},
        {"one stray byte", u"\\SETTING\\WordData.dat", gb + "\xFF", records, {}},
        {"UTF-8 from an editor", u"\\SETTING\\WordData.dat", records.toUtf8(), records, {}},
        {"a cut last record",
         u"\\SETTING\\WordData.dat",
         gb.chopped(6),
         // The field the list ends in may be cut: a new record's takes its place.
         u"*apple$1$◆$c\\1$$$$*tree$2$$$$$$*"_s,
         {}},
        {"damaged while a damaged copy exists", u"\\SETTING\\WordData.dat", gb + "\xFF", records,
         "*an earlier damage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = QString::fromUtf16(c.file);
        for (const QString& copy : {path + u".damaged"_s, path + u".damaged.2"_s}) {
            QFile::remove(platform::files::resolve(copy));
        }
        writeLesson(course(1), 1, lessons::joinRecords(wordLesson()));
        const auto write = [](const QString& to, const QByteArray& content) {
            QFile file(platform::files::resolve(to));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
        write(path, c.content);
        if (!c.keptBefore.isEmpty()) {
            write(path + u".damaged"_s, c.keptBefore);
        }
        const QString copy = c.keptBefore.isEmpty() ? path + u".damaged"_s : path + u".damaged.2"_s;
        Form1& f = onWords();
        const bool today = path.contains(u"2"_s);
        EXPECT_EQ((today ? f.WordStudyData2 : f.WordStudyData).toText(), c.read);
        EXPECT_EQ(bytes(copy), c.content);
        f.requestClose();
        EXPECT_EQ(bytes(copy), c.content);
        if (!c.keptBefore.isEmpty()) {
            EXPECT_EQ(bytes(path + u".damaged"_s), c.keptBefore);
        }
        EXPECT_EQ(read(path), c.read) << "the exit writes every readable record";
        platform::forms::Forms::reset();
        platform::forms::Forms::setEndAction([] {});
    }
}

TEST_F(WordDictionaryTest, TheDictionaryTheProgramFolderHoldsIsReadAtStart) {
    // A program folder that ships its words: the card shows the word's phonetic and meaning
    // from the first click, and a later edit keeps every other entry.
    const QString shipped = u"$apple['Qpl]n. 苹果$tom[tOm]n. 汤姆（人名）$tree[tri:]n. 树$"_s;
    writeAllCourses();
    writeLesson(course(1), 1, lessons::joinRecords(wordLesson()));
    ASSERT_TRUE(common::writeTextFile(dictionary::kWordDataFile, shipped));
    Form1& f = opened();
    EXPECT_EQ(f.WordData, shipped) << "the opening's word tom has its entry";
    f.ModeIndex = 1;
    WordPictureForm& card = wordPictureForm();
    lookUp(f, u"Tree"_s);
    EXPECT_EQ(card.WordPronTextLabel.caption(), u"tri:"_s);
    EXPECT_EQ(card.WordChineseTextLabel.caption(), u"n. 树"_s);
    lookUp(f, u"yes"_s);
    EXPECT_EQ(lib(), shipped + u"yes[]暂无解释$"_s);
}

TEST_F(WordDictionaryTest, ADictionaryFileThatIsNoneIsKeptAsideAndTheRunStartsEmpty) {
    const QByteArray notADictionary = platform::files::encodeGb18030(u"apple 苹果\r\n"_s);
    writeLesson(course(1), 1, lessons::joinRecords(wordLesson()));
    {
        QFile file(platform::files::resolve(dictionary::kWordDataFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(notADictionary);
    }
    Form1& f = onWords();
    EXPECT_EQ(f.WordData, u"$tom[]暂无解释$"_s) << "only the opening's word";
    EXPECT_EQ(bytes(dictionary::kWordDataFile + u".damaged"_s), notADictionary);
}

// The dictionary as the last run left it, or damaged: every entry that can be read is kept in the
// run and in the live file from the start on, whether or not a word changes; a file that was
// damaged or read by a guess is kept aside byte for byte first, beside every damaged version kept
// before.
TEST_F(WordDictionaryTest, TheLastRunsWordDictionaryIsReadAndKeptWhileANewWordIsAdded) {
    const QString entries = u"$Tom[tɒm]汤姆$sea[]海$"_s;
    const QByteArray gb = platform::files::encodeGb18030(entries);
    const struct {
        const char* what;
        QByteArray content;
        QString start;          // WordData before the opening's first word
        bool kept;              // the file is kept aside
        QByteArray keptBefore;  // a damaged version kept by an earlier run
    } cases[] = {
        {"an earlier run's entries", gb, entries, false, {}},
        {"no leading $", gb.sliced(1), entries, true, {}},
        {"no word text", platform::files::encodeGb18030(u"tom x"_s), QString(), true, {}},
        {"undecodable", QByteArray("$a\x81\x20[]x$"), QString(), true, {}},
        {"one stray byte", gb + "\xFF", entries, true, {}},
        {"a stray byte inside an entry", QByteArray("$a[]\xFFx") + gb, entries, true, {}},
        {"UTF-8 from an editor", entries.toUtf8(), entries, true, {}},
        {"a long line", gb + QByteArray(100000, 'x') + "\r\n", entries, true, {}},
        {"a cut last record", gb.chopped(1), entries, true, {}},
        {"damaged while a damaged copy exists", gb + "\xFF", entries, true, "$earlier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeLesson(course(1), 1, lessons::joinRecords(wordLesson()));
        const QString path = u"\\SETTING\\lib.dll"_s;
        for (const QString& copy : {path + u".damaged"_s, path + u".damaged.2"_s}) {
            QFile::remove(platform::files::resolve(copy));
        }
        const auto write = [](const QString& to, const QByteArray& content) {
            QFile file(platform::files::resolve(to));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
        write(path, c.content);
        if (!c.keptBefore.isEmpty()) {
            write(path + u".damaged"_s, c.keptBefore);
        }
        Form1& f = onWords();
        // The opening's first word "tom": found in the entries read, or added to an empty text.
        EXPECT_EQ(f.WordData, c.start.isEmpty() ? u"$tom[]暂无解释$"_s : c.start);
        EXPECT_EQ(lib(), f.WordData) << "the live file holds the readable entries from the start";
        // A word looked up next: the save holds every entry read and the new one.
        lookUp(f, u"yes"_s);
        EXPECT_EQ(f.WordData,
                  (c.start.isEmpty() ? u"$tom[]暂无解释$"_s : c.start) + u"yes[]暂无解释$"_s);
        EXPECT_EQ(lib(), f.WordData);
        const QString copy = c.keptBefore.isEmpty() ? path + u".damaged"_s : path + u".damaged.2"_s;
        EXPECT_EQ(QFile::exists(platform::files::resolve(copy)), c.kept);
        if (c.kept) {
            EXPECT_EQ(bytes(copy), c.content);
        }
        if (!c.keptBefore.isEmpty()) {
            EXPECT_EQ(bytes(path + u".damaged"_s), c.keptBefore);
        }
        platform::forms::Forms::reset();
        platform::forms::Forms::setEndAction([] {});
    }
}

TEST_F(WordDictionaryTest, AWordModeAndAPageRightClickMakeTheWordCurrentEndToEnd) {
    // The opening makes the lesson's first new word current.
    Form1& f = onWords();
    EXPECT_EQ(f.CurrentWord.toText(), u"tom"_s);
    EXPECT_EQ(lib(), u"$tom[]暂无解释$"_s);
    // The word panel at a sentence with a new word.
    f.f = 2;
    f.ShowSentence();
    f.ModeIndex = 6;
    f.ModeSelect();
    EXPECT_EQ(f.CurrentWord.toText(), u"like"_s);
    EXPECT_EQ(lib(), u"$tom[]暂无解释$like[]暂无解释$"_s);
    f.requestClose();
    // Counted once (the cue panel reset at the start counts the word current then as well).
    EXPECT_TRUE(read(u"\\SETTING\\WordData.dat"_s).contains(u"*like$1$◆$"_s));
}

}  // namespace
}  // namespace Didede
