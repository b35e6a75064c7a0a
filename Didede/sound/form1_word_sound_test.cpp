// The word sound player under both engines: the recording's path, the card word counted before
// the file test, the component words, the word player of each engine, a missing recording handed
// to the speech window, a broken one, and the end of a word in word study, sentence recall and
// word fill.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/modes/modes_fixture.h"
#include "Didede/sound/speech_window.h"

namespace Didede {
namespace {

class WordSound : public ModesTest {
  protected:
    // Writes the recording of `word`, half a second long; returns its real path.
    QString writeWord(const QString& word) {
        const QString path = Form1::WordSoundPath(word);
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('\\')));
        makeFolder(folder);
        const QString real = platform::files::resolve(path);
        QFile file(real);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
        file.close();
        media_.setDuration(real, 0.5);
        return real;
    }
    // The card word and its component words.
    static void putOnCard(const QString& word, const QStringList& parts = {}) {
        WordPictureForm& card = wordPictureForm();
        card.WordEnglishTextLabel.setCaption(word);
        const int labels[] = {153, 158, 161};
        for (int i = 0; i < 3; ++i) {
            card.Label1(labels[i]).setCaption(i < parts.size() ? parts[i] : QString());
        }
    }
    // What the word player of the engine has open and whether it plays.
    static QString wordFile(Form1& f, bool backup) {
        return backup ? f.MMControl3.fileName() : videoForm().WindowsMediaPlayer2().url();
    }
    static bool wordPlaying(Form1& f, bool backup) {
        return backup ? f.MMControl3.mode() == platform::media::MciDevice::Playing
                      : videoForm().WindowsMediaPlayer2().playState() ==
                            platform::media::MediaPlayer::Playing;
    }
};

TEST_F(WordSound, TheRecordingOfAWordIsFoundByItsFirstCharacterAsWritten) {
    const struct {
        const char* word;
        const char* path;
    } cases[] = {
        {"look after", "\\Word\\l\\look after.wav"},
        {"China", "\\Word\\C\\China.wav"},
        {"well-known", "\\Word\\w\\well-known.wav"},
        {"", ""},
        {"..", ""},  // not one path component: no recording
        {"a/b", ""},
        {"back\\slash", ""},
        {".hidden", ""},  // the folder would be "."
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Form1::WordSoundPath(QString::fromUtf8(c.word)), QString::fromUtf8(c.path))
            << c.word;
    }
}

TEST_F(WordSound, TheCardWordIsCountedThenPlayedOnTheWordPlayerOfTheEngine) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = openLesson(engine.backup);
        const QString first = writeWord(QStringLiteral("look after"));
        const QString second = writeWord(QStringLiteral("China"));
        putOnCard(QStringLiteral("look after"));
        clock_.advance(10);               // the study count of the opening's sentence
        f.Timer25(21).setEnabled(false);  // the listening clock, which runs from the start
        f.CurrentWord = QStringLiteral("look after");
        // A word click starts the 10 ms timer; its tick counts the study and plays the word.
        f.Timer25(6).setEnabled(true);
        clock_.advance(10);
        EXPECT_FALSE(f.Timer25(6).enabled());
        EXPECT_TRUE(f.WordStudyData.toText().contains(QStringLiteral("*look after$1$")));
        EXPECT_EQ(wordFile(f, engine.backup), first);
        clock_.advance(0);
        EXPECT_TRUE(wordPlaying(f, engine.backup));
        // A second request replaces the first word.
        putOnCard(QStringLiteral("China"));
        f.WordSoundOpen();
        clock_.advance(0);
        EXPECT_EQ(wordFile(f, engine.backup), second);
        EXPECT_TRUE(wordPlaying(f, engine.backup));
        if (!engine.backup) {
            EXPECT_DOUBLE_EQ(videoForm().WindowsMediaPlayer2().currentPosition(), 0);
        }
        // The sentence player is not touched.
        EXPECT_FALSE(f.Timer25(21).enabled());
        f.WordSoundStop();
        clock_.advance(0);
        EXPECT_FALSE(wordPlaying(f, engine.backup));
        platform::forms::Forms::reset();
    }
}

TEST_F(WordSound, TheComponentWordsPlayTheirOwnRecordingsWithoutACount) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = openLesson(engine.backup);
        const QString look = writeWord(QStringLiteral("look"));
        const QString after = writeWord(QStringLiteral("after"));
        putOnCard(QStringLiteral("look after"), {QStringLiteral("look"), QStringLiteral("after")});
        f.CurrentWord = QStringLiteral("look after");
        const QString studied = f.WordStudyData.toText();
        f.PartRead1();
        EXPECT_EQ(wordFile(f, engine.backup), look);
        f.PartRead2();
        EXPECT_EQ(wordFile(f, engine.backup), after);
        EXPECT_EQ(f.WordStudyData.toText(), studied);
        platform::forms::Forms::reset();
    }
}

TEST_F(WordSound, AWordWithoutARecordingIsCountedAndSpoken) {
    const struct {
        const char* name;
        int mode;
        bool speaking;
        bool stopsFirst;
    } cases[] = {{"silent", 2, false, false},
                 {"speaking", 2, true, true},
                 {"speaking in dictation", 4, true, false}};
    for (const EngineCase& engine : kEngines) {
        Form1& f = openLesson(engine.backup);
        putOnCard(QStringLiteral("Nowhere"), {QStringLiteral("no"), QStringLiteral("where")});
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(engine.name, c.name).toStdString());
            f.ModeIndex = c.mode;
            f.TsRead = c.speaking ? 1 : 0;
            speaking = c.speaking;
            spoken.clear();
            f.CurrentWord = QString::fromUtf8(c.name);
            f.WordSoundOpen();
            EXPECT_EQ(f.WordStudyData.toText().count(QStringLiteral("*%1$1$").arg(c.name)), 1);
            QStringList expected;
            if (c.stopsFirst) {
                expected << QStringLiteral("stop");
            }
            expected << QStringLiteral("en: Nowhere");
            EXPECT_EQ(spoken, expected);
            EXPECT_FLOAT_EQ(speechWindow().top(), -8888);
            EXPECT_TRUE(wordFile(f, engine.backup).isEmpty()) << "nothing plays";
        }
        spoken.clear();
        speaking = false;
        f.TsRead = 0;
        f.PartRead2();
        EXPECT_EQ(spoken, QStringList{QStringLiteral("en: where")});
        platform::forms::Forms::reset();
    }
}

TEST_F(WordSound, ABrokenRecordingPlaysNothingAndShowsNothing) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = openLesson(engine.backup);
        media_.setMissing(writeWord(QStringLiteral("broken")));
        putOnCard(QStringLiteral("broken"));
        f.ModeIndex = 6;
        f.WordSoundOpen();
        clock_.advance(3000);
        EXPECT_FALSE(wordPlaying(f, engine.backup));
        EXPECT_TRUE(shownMessages().isEmpty());
        EXPECT_TRUE(spoken.isEmpty());
        platform::forms::Forms::reset();
    }
}

TEST_F(WordSound, TheEndOfAWordContinuesWordStudyRecallAndWordFill) {
    struct Case {
        const char* name;
        int mode;
        bool choiceShown;     // word study's meaning choice showing
        bool clickWordRead;   // recall: the word under the mouse was read
        bool loopTicked;      // "循环复读单词"
        bool sentenceTicked;  // "读词后朗读句子"
        bool repeatStep;      // Timer25(11) starts
        bool loop;            // Timer25(29) starts with the gap
        bool sentence;        // the sentence is read after the word
    };
    const Case cases[] = {
        {"word study", 6, false, false, false, false, true, false, false},
        {"word study with the meaning choice", 6, true, false, false, false, false, false, false},
        {"recall, looping", 8, false, true, true, false, false, true, false},
        {"recall, not looping", 8, false, true, false, false, false, false, false},
        {"recall, mouse gone", 8, false, false, true, false, false, false, false},
        {"word fill with the sentence", 9, false, false, false, true, false, false, true},
        {"word fill without", 9, false, false, false, false, false, false, false},
    };
    for (const EngineCase& engine : kEngines) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(engine.name, c.name).toStdString());
            Form1& f = openLesson(engine.backup);
            writeWord(QStringLiteral("apple"));
            putOnCard(QStringLiteral("apple"));
            f.ModeIndex = c.mode;
            f.SelectModePicture.setVisible(c.choiceShown);
            f.ClickWordRead = c.clickWordRead;
            f.WordSoundLen = 800;
            form2().CueWordPlay.setChecked(c.loopTicked);
            form2().ReadWordSen.setChecked(c.sentenceTicked);
            f.NoteReadSen = false;
            f.CurrentWord = QStringLiteral("apple");
            f.WordSoundOpen();
            // Another word made current while the sound plays.
            f.CurrentWord = QStringLiteral("pear");
            clock_.advance(520);  // the half-second word has ended
            EXPECT_EQ(f.Timer25(11).enabled(), c.repeatStep);
            EXPECT_EQ(f.Timer25(29).enabled(), c.loop);
            if (c.clickWordRead) {
                EXPECT_EQ(f.Timer25(29).interval(), 800);
            }
            EXPECT_EQ(f.ReadTimer.enabled(), c.sentence) << "the sentence plays";
            EXPECT_EQ(f.NoteReadSen, c.sentence);
            // Only the MCI engine's end counts a study again (of a word not counted last).
            EXPECT_EQ(f.WordStudyData.toText().contains(QStringLiteral("*pear$")), engine.backup);
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(WordSound, PlayerOnePausesASentenceThatStartsUnaskedInWordModesAndTheNotebook) {
    const struct {
        int mode;
        bool asked;
        QString book;
        bool paused;
    } cases[] = {{6, false, QString(), true},
                 {9, false, QString(), true},
                 {9, true, QString(), false},
                 {2, false, QString(), false},
                 {2, false, QStringLiteral("我的笔记本"), true}};
    Form1& f = openLesson(false);
    const QString book = f.CurrentBook;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        f.ModeIndex = c.mode;
        f.NoteReadSen = c.asked;
        f.CurrentBook = c.book.isEmpty() ? book : c.book;
        play(f, QStringLiteral("1.5"), QStringLiteral("5.9"));
        clock_.advance(50);
        EXPECT_EQ(player().playState() == platform::media::MediaPlayer::Paused, c.paused);
        f.VoicePause();
        clock_.advance(0);
    }
}

}  // namespace
}  // namespace Didede
