// The tool window's conversion buttons and routine buttons, and how the authoring settings file
// turns the tools on.
#include "Didede/authoring/authoring_fixture.h"
#include "platform/testing/scripted_dialogs.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

// The tests drive Form4 through its click handlers and buttons, then read back the files, captions
// and messages left behind. Settings are written before onWords is called, because the main window
// it returns already reflects them.
class ToolWindow : public AuthoringTest {
  protected:
    // Reduces the recorded dialogs to their texts, so one comparison fixes both wording and
    // number. Earlier messages stay in the record, so a test clears it before the run it wants to
    // judge.
    QStringList messages() const {
        QStringList texts;
        for (const auto& m : shownMessages()) {
            texts << m.text;
        }
        return texts;
    }
    // A dictionary block after its marker: 14 characters, then the word and "]".
    static QString block(const QString& word) { return u"<单词>0123456789"_s + word + u"]释义"_s; }
};

TEST_F(ToolWindow, WithoutTheSettingsFileNothingShows) {
    // The case without a file has to come first, before a later round has written one. The last
    // case shows that Tools=1 counts only under [Authoring].
    for (const char* settings :
         {"", "[Authoring]\r\nTools=0\r\nmfd=0\r\n", "[Other]\r\nTools=1\r\n"}) {
        SCOPED_TRACE(settings);
        if (*settings) {
            writeAuthoringSettings(QString::fromUtf8(settings));
        }
        Form1& f = onWords();
        EXPECT_EQ(f.mfd.toVal(), 0);
        EXPECT_FALSE(f.Command3.isVisible());
        EXPECT_FALSE(f.Text4.isVisible());
        EXPECT_FALSE(f.Text1(5).isVisible());
        EXPECT_FALSE(form4().isVisible());
        // The next round needs a main window built under its own settings, not the one this round
        // leaves.
        platform::forms::Forms::reset();
    }
}

TEST_F(ToolWindow, TheSettingsFileShowsTheToolsAndSetsTheSwitch) {
    writeAuthoringSettings(u"[Authoring]\r\nTools=1\r\nmfd=1\r\n"_s);
    Form1& f = onWords();
    EXPECT_EQ(f.mfd.toVal(), 1);
    EXPECT_TRUE(f.Command3.isVisible());
    EXPECT_EQ(f.Command3.caption(), u"单词"_s);
    EXPECT_TRUE(f.Text4.isVisible());
    EXPECT_TRUE(f.Text1(5).isVisible());
    EXPECT_TRUE(form4().isVisible());
    EXPECT_EQ(form4().caption(), u"维护工具"_s);
    // Lessons are no longer saved by the saver.
    const QString file = lessonFile();
    // C13 changes field 6 of the current sentence's record, so there is a change that could reach
    // the file.
    f.f = 1;
    f.C13();
    EXPECT_EQ(lessonFile(), file);
    // The button starts the batch.
    f.Command3.raiseClick();
    EXPECT_TRUE(f.Timer25(58).enabled());
}

TEST_F(ToolWindow, SplitWritesOneFilePerBlockIntoFoldersThatExist) {
    Form1& f = onWords();
    f.show();
    Form4& tools = form4();
    tools.show(&f);
    // Only folder "a" is made, so the word "bob" has nowhere to go.
    makeFolder(authoring::maintainerPath(u"D:\\Word\\a"_s));
    // The scan starts at the second character, so "x" is dropped and the first piece is empty. The
    // block without "]" yields no word, and wordFilePath refuses the word holding a backslash.
    tools.strSend = u"x<单词块>"_s + block(u"apple"_s) + u"<单词块>"_s + block(u"bob"_s) +
                    u"<单词块>no word<单词块>"_s + block(u"a\\evil"_s) + u"<单词块>"_s +
                    block(u"ant"_s) + u"<单词块>"_s + block(u"after"_s);
    dialogs.clearRecords();
    tools.Command1_Click();
    // The piece keeps "单词块>" because the scan steps over just one character of the marker, its
    // "<".
    EXPECT_EQ(maintainer(u"D:\\Word\\a\\apple.txt"_s),
              u"单词块>"_s + block(u"apple"_s) + u"\r\n"_s);
    EXPECT_EQ(maintainer(u"D:\\Word\\a\\ant.txt"_s), u"单词块>"_s + block(u"ant"_s) + u"\r\n"_s);
    EXPECT_FALSE(maintainerExists(u"D:\\Word\\b\\bob.txt"_s)) << "no folder b";
    EXPECT_FALSE(maintainerExists(u"D:\\Word\\a\\after.txt"_s)) << "text after the last marker";
    // Text2 is set before the word is checked, so it shows the last piece handled, whether or not
    // a file came of it.
    EXPECT_EQ(tools.Text2.text(), u"单词块>"_s + block(u"ant"_s));
    EXPECT_EQ(messages(), QStringList{u"dd"_s});
    // Command1_Click hides both windows while it works and must bring both back.
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(tools.isVisible());

    // An empty text: no file, still the message.
    tools.strSend.clear();
    dialogs.clearRecords();
    tools.Command1_Click();
    EXPECT_EQ(messages(), QStringList{u"dd"_s});
}

TEST_F(ToolWindow, WordListToolsWriteTheirFiles) {
    Form1& f = onWords();
    Form4& tools = form4();
    // No input file: the list alone; the drive folder is made on the first write.
    dialogs.clearRecords();
    tools.Command2_Click();
    EXPECT_EQ(maintainer(u"D:\\S8.dat"_s), u"$"_s);
    // "pear" has no closing "$", so it never becomes a piece and is missing from the result.
    writeMaintainer(u"D:\\zj成人词组.lib"_s, u"$apple[]苹果$ice cream[]冰淇淋$pear"_s);
    tools.Command2_Click();
    EXPECT_EQ(maintainer(u"D:\\S8.dat"_s), u"$apple$ice cream$"_s);
    EXPECT_EQ(messages(), (QStringList{u"dd"_s, u"dd"_s}));

    dialogs.clearRecords();
    // The line break goes together with the "$" behind it, which joins the two words here.
    tools.WordLevel1 = u"apple\r\n$pear$"_s;
    tools.Command3_Click();
    EXPECT_EQ(maintainer(u"d:\\1.dat"_s), u"$applepear$"_s);
    EXPECT_TRUE(messages().isEmpty());

    // The line breaks at both ends turn into the "$" signs that enclose the first and last
    // entries.
    tools.WordLevel3 = u"\r\n12.apple[ˈæpl]苹果\r\n13.pear[]梨\r\n"_s;
    tools.Command4_Click();
    EXPECT_EQ(maintainer(u"D:\\3.txt"_s), u"$apple$pear$"_s);
    // The conversion also rewrites WordLevel3 itself: line breaks are now "$", while numbers and
    // meanings remain.
    EXPECT_EQ(tools.WordLevel3, u"$12.apple[ˈæpl]苹果$13.pear[]梨$"_s);

    // "apple" has neither a blank nor a hyphen and is left out.
    f.WordData = u"$ice cream[]冰淇淋$apple[]苹果$look-up[]查$"_s;
    tools.Command5_Click();
    EXPECT_EQ(maintainer(u"D:\\lib.txt"_s), u"$ice cream[]$look-up[]$"_s);
    EXPECT_EQ(messages(), (QStringList{u"dd"_s, u"dd"_s}));
}

TEST_F(ToolWindow, TitlesAreConvertedAndReversedTwice) {
    onWords();
    Form4& tools = form4();
    // Four breaks in a row shrink to two in the first pass and to one in the second.
    tools.Text3.setText(u"One\r\n\r\n\r\n\r\nTwo\r\nThree"_s);
    tools.Command6_Click();
    EXPECT_EQ(tools.Text3.text(), u"^One^Two^Three^"_s);
    tools.Text4.setText(QString());
    tools.Command7_Click();
    EXPECT_EQ(tools.SenCountLabel.caption(), u"3"_s);
    EXPECT_EQ(tools.Text4.text(), u"^Three^Two^One^"_s);
    EXPECT_EQ(tools.Text4.selLength(), tools.Text4.text().size());
    EXPECT_EQ(tools.Label1(2).caption(), u"Two"_s);
    EXPECT_EQ(tools.Label1(2).top(), tools.Label1(1).top() + tools.Label1(1).height());
    // A second run with a shorter list: the first run's labels go, the reversal is appended.
    tools.Text3.setText(u"^A^B^"_s);
    tools.Command7_Click();
    // Text4 still held "^Three^Two^One^"; the run appends "B^A^" and puts one more "^" in front of
    // the whole.
    EXPECT_EQ(tools.Text4.text(), u"^^Three^Two^One^B^A^"_s);
    EXPECT_FALSE(tools.Label1.isLoaded(3));
    EXPECT_EQ(tools.Label1(1).caption(), u"A"_s);
}

// twl widens only after it has accepted every sentence record, so the lesson used here must have
// complete ones.
TEST_F(ToolWindow, Command8WidensTheLessonAndRunsTwl) {
    writeAuthoringSettings(u"[Authoring]\r\nmfd=1\r\n"_s);
    Form1& f = onWords();
    const QString loaded = f.LessonData.toText();
    form4().Command8_Click();
    // The saver keeps the lesson while the switch is on: widened here and again by twl.
    const QString twice = authoring::widenedTokens(authoring::widenedTokens(loaded));
    EXPECT_EQ(f.LessonData.toText(), twice);
    EXPECT_EQ(lessonFile(), twice);
    // Text5 is filled before twl runs and therefore shows a single widening.
    EXPECT_EQ(form4().Text5.text(), authoring::widenedTokens(loaded));
}

// Buttons 6, 1 and 4 are clicked and judged by their effect; all nine are then checked by caption.
TEST_F(ToolWindow, EachRoutineButtonRunsItsRoutine) {
    Form1& f = onWords();
    Form4& tools = form4();
    tools.RoutineCommand(6).raiseClick();
    EXPECT_TRUE(exists(u"\\downloadfile.dat"_s)) << "nct";
    tools.RoutineCommand(1).raiseClick();
    EXPECT_EQ(lessons::recordField(f.BasicLabel(static_cast<int>(f.f.toVal())).caption(), 6),
              u"|"_s)
        << "C13";
    dialogs.clearRecords();
    tools.RoutineCommand(4).raiseClick();
    EXPECT_EQ(messages().size(), 1) << "kvs on an empty list says so";
    const QStringList captions = {u"c17"_s, u"C13"_s, u"EnterLine"_s, u"c15"_s,           u"kvs"_s,
                                  u"twl"_s, u"nct"_s, u"vct"_s,       u"CopyWordSounds"_s};
    // The captions follow the case numbers in RoutineCommand_Click, so a new order has to be made
    // in both places and here.
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_TRUE(tools.RoutineCommand(i).caption().startsWith(captions[i]));
    }
}

}  // namespace
}  // namespace Didede
