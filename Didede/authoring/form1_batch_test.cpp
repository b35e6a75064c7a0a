// The catalogue batch: the button's step (the list saved, the end node, the timer armed) and the
// steps of cnk over the word lesson with the quirks the maintainers' files rely on.
#include "Didede/authoring/authoring_fixture.h"
#include "Didede/menus/form2.h"
#include "platform/testing/scripted_dialogs.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

// Runs cnk one step at a time over lessons built in the test. batchOn sets the window and the card
// to a known start, step plays one timer tick, and where builds the tail that cnk appends to a
// listed word.
class CatalogueBatch : public AuthoringTest {
  protected:
    // The window on `records` at sentence 1, the word data `wordData`, no list yet.
    Form1& batchOn(const QStringList& records, const QString& wordData = {}) {
        Form1& f = onWords(records);
        f.om = 1;  // lesson order (without a settings file the order is not set)
        // cnk walks the word labels of the sentence on show, so sentence 1 has to be displayed
        // before the first step, not just chosen through f.
        f.f = 1;
        f.ShowSentence();
        f.WordData = wordData;
        f.NoMeaningList.clear();
        f.CollectedWordData.clear();
        f.LastCardWord = QString();
        wordPictureForm().WordEnglishTextLabel.setCaption(QString());
        return f;
    }
    // One step, as the timer's tick runs it.
    static void step(Form1& f) {
        // Calling the tick's handler directly runs a step without an event loop or the 10 ms wait.
        f.Timer25(58).setEnabled(true);
        f.Timer25_Timer(58);
    }
    // The sentence number is passed in because f has already moved on when a test compares. The
    // caption is read at that moment, so this fits only while the same lesson is open.
    static QString where(Form1& f, int n) {
        return u"[]"_s + f.Label1(1).caption() + u"第%1句\r\n"_s.arg(n);
    }
    // The path is also the content, so a copied file tells which source it came from.
    void writeSource(const QString& drivePath) { writeMaintainer(drivePath, drivePath); }
};

TEST_F(CatalogueBatch, TheButtonArmsTheTimerAndSavesANonEmptyList) {
    Form1& f = onWords();
    EXPECT_EQ(f.Timer25(58).interval(), 10);
    EXPECT_FALSE(f.Timer25(58).enabled());
    f.Command3_Click();
    EXPECT_TRUE(f.Timer25(58).enabled());
    EXPECT_FALSE(maintainerExists(u"f:\\mds.dat"_s)) << "an empty list writes no file";
    // Switched off by hand, so that the check after the second press proves that this press armed
    // it again.
    f.Timer25(58).setEnabled(false);
    f.NoMeaningList = u"tom[]第1句\r\n"_s;
    f.Command3_Click();
    // The batch writes to "f:" and the test reads from "F:": the drive letter's case makes no
    // difference, and both lead to the folder "F" below "\SETTING\Authoring".
    EXPECT_EQ(maintainer(u"F:\\mds.dat"_s), f.NoMeaningList);
    EXPECT_TRUE(f.Timer25(58).enabled());
    EXPECT_TRUE(exists(u"\\SETTING\\Authoring\\F\\mds.dat"_s));
}

TEST_F(CatalogueBatch, Node7043SavesTheListThenEndsThroughTheExitPath) {
    Form1& f = onWords();
    f.NoMeaningList = u"tom[]第1句\r\n"_s;
    f.NodeIndex = 7043;
    // Earlier messages are dropped, so that the first one recorded belongs to this press.
    dialogs.clearRecords();
    f.Command3_Click();
    EXPECT_EQ(maintainer(u"f:\\mds.dat"_s), f.NoMeaningList);
    ASSERT_FALSE(shownMessages().isEmpty());
    EXPECT_EQ(shownMessages().first().text, u"dd"_s);
    EXPECT_TRUE(platform::forms::Forms::hasEnded());
    EXPECT_TRUE(exists(u"\\SETTING\\SetFile.dat"_s)) << "the exit's saves ran";
    // The end node returns before the line that arms the timer, so no further step can follow the
    // exit.
    EXPECT_FALSE(f.Timer25(58).enabled());
}

// With no word data both words take the branch without an entry, which gives the card the meaning
// "暂无解释" and so puts them on the list in sentence order. The full stop is no word label and is
// passed over.
TEST_F(CatalogueBatch, AStepListsWordsWithoutMeaningAndMovesOn) {
    Form1& f = batchOn(wordLesson());
    step(f);
    EXPECT_EQ(f.NoMeaningList, u"hello"_s + where(f, 1) + u"tom"_s + where(f, 1));
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_TRUE(f.Timer25(58).enabled()) << "the step presses the button again";
    EXPECT_TRUE(spoken.contains(u"en: hello"_s)) << "no sound anywhere: handed to speech";
    EXPECT_TRUE(spoken.contains(u"en: tom"_s));
    EXPECT_EQ(maintainer(u"d:\\mds.dat"_s), f.NoMeaningList);
    // cnk writes the "d:" file itself; the "f:" copy comes from the button press at its end, so
    // equal contents show that both saves ran.
    EXPECT_EQ(maintainer(u"f:\\mds.dat"_s), f.NoMeaningList);
    EXPECT_TRUE(maintainerExists(u"f:\\1.dat"_s)) << "saved also when empty";
    EXPECT_EQ(maintainer(u"f:\\1.dat"_s), QString());
}

TEST_F(CatalogueBatch, TheListIsReadBackAndItsFirstLineRecursAsAPlainLine) {
    const QStringList twice = {
        sentence({token(u"Hello"_s, u"hello"_s), token(u"Tom"_s, u"tom"_s), u"."_s}, 1),
        sentence({token(u"Hello"_s, u"hello"_s), token(u"Tom"_s, u"tom"_s), u"."_s}, 2),
        sentence({u"."_s}, 3),
    };
    Form1& f = batchOn(twice);
    step(f);
    // What the maintainer's file holds is what the next step starts from.
    writeMaintainer(u"d:\\mds.dat"_s, maintainer(u"d:\\mds.dat"_s));
    // A list that is in memory but not in the file: it has to vanish, because cnk starts from the
    // file whenever it can be read.
    f.NoMeaningList = u"lost"_s;
    step(f);
    // A repeat is recognised by a line break in front of the word. "hello" opens the list with
    // nothing before it, so it is added as a plain line again, while "tom" follows a line break
    // and gets the mark.
    EXPECT_EQ(f.NoMeaningList, u"hello"_s + where(f, 1) + u"tom"_s + where(f, 1) + u"hello"_s +
                                   where(f, 2) + u"[◆出现过]tom"_s + where(f, 2));
    // A sentence of punctuation only: nothing listed, the files written again, on to the next.
    QFile::remove(platform::files::resolve(authoring::maintainerPath(u"f:\\1.dat"_s)));
    // Sentence 3 has no word label, so the loop adds nothing; the collected file, deleted just
    // above, must still come back because it is written after the loop in any case.
    const QString list = f.NoMeaningList;
    step(f);
    EXPECT_EQ(f.NoMeaningList, list);
    EXPECT_TRUE(maintainerExists(u"f:\\1.dat"_s));
}

TEST_F(CatalogueBatch, FoundWordsAreCollectedAndTheFirstEntryRecursOnce) {
    const QStringList lesson = {
        sentence({token(u"Hello"_s, u"hello"_s), token(u"Tom"_s, u"tom"_s), u"."_s}, 1),
        sentence({token(u"Hello"_s, u"hello"_s), u"."_s}, 2),
        sentence({token(u"hello"_s, u"hello"_s), u"."_s}, 3),
        sentence({u"."_s}, 4),
    };
    // An entry runs from its "$" to the next one: "$hello[həˈləʊ]你好" has "[" at position 7, so the
    // word is the 5 characters from position 2.
    Form1& f = batchOn(lesson, u"$hello[həˈləʊ]你好$tom[]暂无解释$"_s);
    step(f);
    EXPECT_EQ(f.CollectedWordData, u"hello[həˈləʊ]你好$tom[]暂无解释$"_s);
    EXPECT_EQ(f.NoMeaningList, u"tom"_s + where(f, 1)) << "the exact meaning 暂无解释 is listed";
    EXPECT_EQ(wordPictureForm().WordChineseTextLabel.caption(), u"暂无解释"_s);
    step(f);
    // The collected text starts without "$", so the search for "$hello[" misses the entry at its
    // very start. The second copy follows the "$" that closes tom's entry, is found in step 3, and
    // nothing more is added.
    EXPECT_EQ(f.CollectedWordData, u"hello[həˈləʊ]你好$tom[]暂无解释$hello[həˈləʊ]你好$"_s)
        << "no $ before the first entry: appended once more";
    step(f);
    EXPECT_EQ(f.CollectedWordData, u"hello[həˈləʊ]你好$tom[]暂无解释$hello[həˈləʊ]你好$"_s);
    EXPECT_EQ(maintainer(u"f:\\1.dat"_s), f.CollectedWordData);
}

TEST_F(CatalogueBatch, MissingSoundsAndDictionaryFilesAreCopiedIn) {
    const QStringList lesson = {
        sentence({token(u"Hello"_s, u"hello"_s), token(u"Tom"_s, u"tom"_s),
                  token(u"bad"_s, u"..\\bad"_s), u"."_s},
                 1),
        sentence({u"."_s}, 2),
    };
    writeSource(u"F:\\voice\\h\\hello.wav"_s);
    writeSource(u"D:\\Word\\h\\hello.txt"_s);
    writeSource(u"D:\\Word\\t\\tom.txt"_s);
    writeSource(u"F:\\voice\\t\\tom.wav"_s);
    for (const char* folder : {"\\Word\\h", "\\Dic\\h", "\\Dic\\t"}) {
        makeFolder(QString::fromLatin1(folder));
    }
    makeFolder(u"\\Word\\t"_s);
    // Content that differs from the maintainer's file of the same word, so that an overwrite would
    // show.
    writePlain(u"\\Word\\t\\tom.wav"_s, u"own"_s);
    Form1& f = batchOn(lesson);
    step(f);
    EXPECT_EQ(read(u"\\Word\\h\\hello.wav"_s), u"F:\\voice\\h\\hello.wav"_s);
    EXPECT_EQ(read(u"\\Dic\\h\\hello.txt"_s), u"D:\\Word\\h\\hello.txt"_s);
    EXPECT_EQ(read(u"\\Dic\\t\\tom.txt"_s), u"D:\\Word\\t\\tom.txt"_s);
    EXPECT_EQ(read(u"\\Word\\t\\tom.wav"_s), u"own"_s) << "a sound already there is kept";
    EXPECT_FALSE(spoken.contains(u"en: hello"_s));
    // "..\bad" is not one path component, so its paths come back empty and it is neither copied
    // nor handed to speech.
    EXPECT_EQ(f.f.toVal(), 2) << "the unsafe word is skipped and the step goes on";
}

// The card's phrase rows are read before they change to the current word, so the parts of "ice
// cream" are handled while "apple" is processed, and those of "look after it" with "pear". Without
// a word after each phrase its parts would not be reached.
TEST_F(CatalogueBatch, PhrasePartsOfTheCardAreHandledOnTheNextWord) {
    const QStringList lesson = {
        sentence(
            {token(u"ice cream"_s, u"ice cream"_s), token(u"apple"_s, u"apple"_s),
             token(u"look after it"_s, u"look after it"_s), token(u"pear"_s, u"pear"_s), u"."_s},
            1),
        sentence({u"."_s}, 2),
    };
    const QStringList parts = {u"ice"_s, u"cream"_s, u"look"_s, u"after"_s, u"it"_s};
    for (const QString& p : parts) {
        writeSource(u"F:\\voice\\"_s + p.left(1) + u"\\"_s + p + u".wav"_s);
        writeSource(u"D:\\Word\\"_s + p.left(1) + u"\\"_s + p + u".txt"_s);
        makeFolder(u"\\Word\\"_s + p.left(1));
        makeFolder(u"\\Dic\\"_s + p.left(1));
    }
    Form1& f = batchOn(lesson,
                       u"$ice cream[]冰淇淋$apple[]苹果$look after it[]照顾它$pear[]梨$"
                       u"ice[aɪs]冰$"_s);
    step(f);
    for (const QString& p : parts) {
        SCOPED_TRACE(p.toStdString());
        EXPECT_TRUE(exists(u"\\Word\\"_s + p.left(1) + u"\\"_s + p + u".wav"_s));
        EXPECT_TRUE(exists(u"\\Dic\\"_s + p.left(1) + u"\\"_s + p + u".txt"_s));
    }
    // "ice cream[" also contains "cream[", so the leading "$" is needed to prove that the part has
    // an entry of its own.
    EXPECT_TRUE(f.CollectedWordData.contains(u"$cream[]"_s)) << f.CollectedWordData.toStdString();
    // Two-word phrases fill rows 1 and 2; "it" needs the third row, which cnk handles in a
    // separate branch.
    EXPECT_TRUE(f.CollectedWordData.contains(u"$it[]"_s)) << "the third part's row";
}

TEST_F(CatalogueBatch, WithoutPhraseRowsNoPartIsCopied) {
    const QStringList lesson = {
        sentence({token(u"apple"_s, u"apple"_s), token(u"pear"_s, u"pear"_s), u"."_s}, 1),
        sentence({token(u"ice cream"_s, u"ice cream"_s), u"."_s}, 2),
    };
    // Sources and target folders for the sounds are in place, so a missing copy can only mean that
    // the parts were not handled.
    for (const QString& p : {u"ice"_s, u"cream"_s}) {
        writeSource(u"F:\\voice\\"_s + p.left(1) + u"\\"_s + p + u".wav"_s);
        makeFolder(u"\\Word\\"_s + p.left(1));
    }
    Form1& f = batchOn(lesson, u"$apple[]苹果$pear[]梨$ice cream[]冰淇淋$"_s);
    step(f);
    step(f);
    EXPECT_FALSE(exists(u"\\Word\\i\\ice.wav"_s)) << "the parts come with the word after it";
    EXPECT_FALSE(exists(u"\\Word\\c\\cream.wav"_s));
}

TEST_F(CatalogueBatch, TheLastSentenceGoesToTheNextLessonOnlyWhenTicked) {
    for (const bool next : {false, true}) {
        SCOPED_TRACE(next ? "ticked" : "unticked");
        Form1& f = batchOn(wordLesson());
        form2().AutoNextLesson.setChecked(next);
        f.f = 3;
        // The last sentence is reached through the button, so that its own enabled state, which
        // cnk uses to choose between moving on and ending the lesson, is up to date.
        f.SenNextCommand_Click();
        ASSERT_EQ(f.f.toVal(), 4);
        ASSERT_FALSE(f.SenNextCommand.isEnabled());
        step(f);
        if (next) {
            EXPECT_EQ(f.LessonIndex.toVal(), 2);
        } else {
            EXPECT_EQ(f.LessonIndex.toVal(), 1);
            EXPECT_EQ(f.f.toVal(), 1);
        }
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
