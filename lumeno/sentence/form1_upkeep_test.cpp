// The word-sound upkeep routines of sentence browse: the sound-file fill copies the missing keyed
// word sounds of the sentence's labels from "\wordsd\" into "\words\", the word sweep runs a
// reduced word card over each word (or turns the new-word marks over, Ctrl held) and copies the
// headword sounds the cards play. Existing files are never overwritten; nothing is reported.
#include "lumeno/sentence/word_sound_upkeep.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/wordcard/word_card_fixture.h"
#include "platform/files/paths.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

namespace lumeno {
namespace {

const int kMasked = platform::forms::rgb(235, 235, 235);

class UpkeepTest : public testing::WordCardTest {
  protected:
    // Puts a sound file with `content` at a program path, its folders made.
    void putSound(const QString& programPath, const QByteArray& content) {
        const QString path = real(programPath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Every file below "\words\" with its content, by its path relative to the program folder.
    QMap<QString, QByteArray> wordsTree() const {
        QMap<QString, QByteArray> files;
        const QString root = real(QStringLiteral("\\words"));
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            files.insert(QDir(root).relativeFilePath(path), file.readAll());
        }
        return files;
    }
    // The keyed sound path of `word` in `tree`, the folder as written.
    static QString keyed(const char* tree, const QString& word) {
        const QString path =
            WordSoundWavPath(QString::fromLatin1(tree), word, KeyedWordSoundName(word));
        EXPECT_FALSE(path.isEmpty()) << word.toStdString();
        return path;
    }
    // How many sounds were opened by any player.
    int opensOfAny() const {
        int n = 0;
        for (const QString& line : media.log()) {
            n += line.contains(QStringLiteral(" open ")) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(UpkeepTest, TheFillCopiesExactlyTheMissingKeyedSounds) {
    // The sub-folders are lower case; the sentence's capitals still find them.
    Form1& w = openOn("Hello, Tom and Ann.", "$and[ænd]conj. 和$");
    const QString hello = QStringLiteral("Hello");
    const QString tom = QStringLiteral("Tom");
    const QString comma = QStringLiteral(", ");
    putSound(QStringLiteral("\\wordsd\\h\\") + KeyedWordSoundName(hello) + QStringLiteral(".wav"),
             "spare hello");
    putSound(QStringLiteral("\\wordsd\\t\\") + KeyedWordSoundName(tom) + QStringLiteral(".wav"),
             "spare tom");
    putSound(QStringLiteral("\\words\\t\\") + KeyedWordSoundName(tom) + QStringLiteral(".wav"),
             "own tom");
    // Separators are filled too, under their own keyed names.
    putSound(keyed("wordsd", comma), "spare comma");
    putSound(keyed("words", QStringLiteral("x")), "unrelated");
    QDir().mkpath(real(QStringLiteral("\\words\\h")));
    QDir().mkpath(real(QStringLiteral("\\words\\,")));
    // "and" has a spare sound but no sub-folder in "\words\": that copy is skipped.
    putSound(keyed("wordsd", QStringLiteral("and")), "spare and");
    const QMap<QString, QByteArray> before = wordsTree();

    w.Command3_Click();

    QMap<QString, QByteArray> expected = before;
    expected.insert(QStringLiteral("h/") + KeyedWordSoundName(hello) + QStringLiteral(".wav"),
                    "spare hello");
    expected.insert(QStringLiteral(",/") + KeyedWordSoundName(comma) + QStringLiteral(".wav"),
                    "spare comma");
    EXPECT_EQ(wordsTree(), expected);
    EXPECT_FALSE(QFileInfo::exists(real(QStringLiteral("\\words\\a"))));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // All present now: a second run changes nothing.
    w.Command3_Click();
    EXPECT_EQ(wordsTree(), expected);
}

TEST_F(UpkeepTest, TheFillChangesNothingWhenEverySoundIsThere) {
    Form1& w = openOn("We play.", "$play[plei]v. 玩$");
    for (const char* word : {"We", " ", "play", "."}) {
        const QString caption = QString::fromUtf8(word);
        const QString path =
            WordSoundWavPath(QStringLiteral("words"), caption, KeyedWordSoundName(caption));
        if (!path.isEmpty()) {
            putSound(path, "own");
            putSound(
                WordSoundWavPath(QStringLiteral("wordsd"), caption, KeyedWordSoundName(caption)),
                "spare");
        }
    }
    const QMap<QString, QByteArray> before = wordsTree();
    ASSERT_FALSE(before.isEmpty());
    w.Command3_Click();
    EXPECT_EQ(wordsTree(), before);
}

TEST_F(UpkeepTest, TheSweepCopiesTheSoundOfTheHeadwordTheCardPlays) {
    // "books" is found through its base form "book": the sound copied is book.wav.
    Form1& w = openOn("I like books.", "$book[buk]n. 书$");
    putSound(QStringLiteral("\\wordsd\\b\\book.wav"), "spare book");
    putSound(QStringLiteral("\\wordsd\\b\\books.wav"), "spare books");
    QDir().mkpath(real(QStringLiteral("\\words\\b")));
    QDir().mkpath(real(QStringLiteral("\\words\\l")));

    w.Picture6_Click();

    QMap<QString, QByteArray> expected;
    expected.insert(QStringLiteral("b/book.wav"), "spare book");
    EXPECT_EQ(wordsTree(), expected);
    // The sweep ends with the card of the last word, its sound heard twice (once copied).
    const int books = labelOf(w, "books");
    EXPECT_TRUE(w.Picture1.isVisible());
    EXPECT_EQ(w.Label16.caption(), QStringLiteral("book"));
    EXPECT_EQ(w.Label5.caption(), QStringLiteral("[buk]"));
    EXPECT_EQ(w.Label9.caption(), QStringLiteral("n. 书"));
    EXPECT_EQ(w.Picture1.top(), w.Label1(books).top() + 504);
    EXPECT_EQ(w.Picture1.left(), w.Label1(books).left() + w.Label1(books).width() + 220);
    EXPECT_EQ(w.Picture1.width(), 1918);
    EXPECT_EQ(w.Picture1.height(), w.Label9.top() + w.Label9.height() + 147);
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Everything present now: a second sweep copies nothing.
    w.Picture6_Click();
    EXPECT_EQ(wordsTree(), expected);
}

TEST_F(UpkeepTest, TheSweepPlaysEachFoundSoundOnTheInterfaceSoundPlayer) {
    Form1& w = openOn("I like books.", "$book[buk]n. 书$like[laik]v. 喜欢$");
    addRecording(QStringLiteral("\\words\\b\\book.wav"), 1);
    addRecording(QStringLiteral("\\words\\l\\like.wav"), 1);
    w.Picture6_Click();
    // Each found sound starts at the lookup and again once the card is laid out; the last one
    // cuts the others off. The word players of the engines are not used.
    EXPECT_EQ(opens(QStringLiteral("like.wav")), 2);
    EXPECT_EQ(opens(QStringLiteral("book.wav")), 2);
    EXPECT_EQ(opensOfAny(), 4);
    EXPECT_EQ(form14().WindowsMediaPlayer2().url(), QString());
}

TEST_F(UpkeepTest, TheSweepNeverOverwritesASound) {
    Form1& w = openOn("A book.", "$book[buk]n. 书$");
    putSound(QStringLiteral("\\wordsd\\b\\book.wav"), "spare book");
    putSound(QStringLiteral("\\words\\b\\book.wav"), "own book");
    w.Picture6_Click();
    EXPECT_EQ(wordsTree().value(QStringLiteral("b/book.wav")), QByteArray("own book"));
}

TEST_F(UpkeepTest, TheSweepWidensTheCardForALongMeaning) {
    Form1& w =
        openOn("A book.", "$book[buk]n. 书，书本，书籍，课本，读物，著作，账簿，名册，剧本，歌词$");
    w.Picture6_Click();
    EXPECT_EQ(w.Label16.caption(), QStringLiteral("book"));
    EXPECT_FALSE(w.Label9.autoSize());
    EXPECT_EQ(w.Label9.width(), 2001);
    EXPECT_EQ(w.Label9.height(), 355);
    EXPECT_EQ(w.Picture1.width(), 2199);
}

TEST_F(UpkeepTest, TheSweepPutsAPhraseInPlaceOfAWordWithoutEntry) {
    Form1& w = openOn("I look at it.", "$look at[]看；注视$");
    // Only "I" and "look" are words here, so the sweep ends with the card of "look".
    w.Label1(labelOf(w, "at")).setMousePointer(0);
    w.Label1(labelOf(w, "it")).setMousePointer(0);
    w.Picture6_Click();
    EXPECT_EQ(w.Label16.caption(), QStringLiteral("look at"));
    EXPECT_EQ(w.Label9.caption(), QStringLiteral("看；注视"));
    EXPECT_TRUE(w.Label5.caption().isEmpty());
    EXPECT_TRUE(w.Label14.caption().isEmpty());
    EXPECT_TRUE(w.Label15.caption().isEmpty());
    EXPECT_EQ(w.Picture1.height(), 1167);
    EXPECT_EQ(w.Picture1.width(), 1918);
    EXPECT_TRUE(w.Picture1.isVisible());
}

TEST_F(UpkeepTest, WithCtrlHeldTheSweepTurnsEveryWordsMarkOver) {
    struct Case {
        const char* name;
        bool browse;
    };
    const Case cases[] = {{"browse mode", true}, {"recall mode", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& w = openOn("Tom☆ has a red car.", "$car[ka:]n. 汽车$", "1", c.browse);
        putSound(QStringLiteral("\\wordsd\\c\\car.wav"), "spare car");
        QDir().mkpath(real(QStringLiteral("\\words\\c")));
        int ctrl = 17;
        w.Form_KeyDown(ctrl, 2);
        w.Picture6_Click();
        w.Form_KeyUp(ctrl, 0);
        // Every word's mark is turned over; separators are left alone.
        EXPECT_EQ(english(), QStringLiteral("Tom has☆ a☆ red☆ car☆."));
        // No card and no sound; nothing to copy, as no card was built.
        EXPECT_FALSE(w.Picture1.isVisible());
        EXPECT_EQ(opensOfAny(), 0);
        EXPECT_TRUE(wordsTree().isEmpty());
        if (!c.browse) {
            // Masked words stay masked.
            int masked = 0;
            for (const int i : w.Label1.indexes()) {
                if (i > 0 && w.Label1(i).backColor() == kMasked) {
                    ++masked;
                    EXPECT_EQ(w.Label1(i).foreColor(), kMasked) << i;
                }
            }
            EXPECT_EQ(masked, 5);
        }
    }
}

TEST_F(UpkeepTest, WithCtrlHeldTheCopyRepeatsThePreviousCardsHeadword) {
    Form1& w = openOn("A car.", "$car[ka:]n. 汽车$");
    release(w, labelOf(w, "car"));  // the card of "car" is built by a click
    putSound(QStringLiteral("\\wordsd\\c\\car.wav"), "spare car");
    QDir().mkpath(real(QStringLiteral("\\words\\c")));
    int ctrl = 17;
    w.Form_KeyDown(ctrl, 2);
    w.Picture6_Click();
    w.Form_KeyUp(ctrl, 0);
    EXPECT_EQ(wordsTree().value(QStringLiteral("c/car.wav")), QByteArray("spare car"));
}

TEST_F(UpkeepTest, TheRoutinesAreOutOfTheUsersReach) {
    Form1& w = openOn("A car.", "$car[ka:]n. 汽车$");
    EXPECT_EQ(w.width(), 12000);
    EXPECT_GE(w.Command3.left(), w.width());
    EXPECT_GE(w.Picture6.left(), w.width());
    EXPECT_EQ(w.Command3.left(), 19065);
    EXPECT_EQ(w.Command3.width(), 495);
    EXPECT_EQ(w.Command3.height(), 315);
    EXPECT_EQ(w.Picture6.left(), 19350);
    EXPECT_EQ(w.Picture6.width(), 315);
    EXPECT_EQ(w.Picture6.height(), 225);
    // The button cannot take the focus either.
    EXPECT_FALSE(w.Command3.isVisible());
}

}  // namespace
}  // namespace lumeno
