// The timing editor "语音调整" as the learner uses it: stepping the start and end boxes by a tenth
// of a second, playing the corrected span under both engines and while A-B repeat is set, saving
// the boxes as typed, the batch shift from the current sentence to the last, and closing.
#include "Didede/lessons/lesson_files.h"
#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::click;

// Each case opens the editor through editorAt, works it through the controls and then looks in two
// places: the BasicLabel record in memory, which shows what a step or a close left alone, and the
// lesson file, which shows what was saved.
class TimingEditor : public SteppingTest {
  protected:
    // The lesson of `sentences` sentences (sentence n from n.5 to n.9 s) at sentence `n`, the
    // editor opened from its menu item.
    Form1& editorAt(int sentences, int n, bool backup = false) {
        Form1& f = lessonOf(sentences, 2, backup);
        // The current sentence has to be set before ShowSentence, which fills the two time boxes
        // from that sentence's record.
        f.f = n;
        f.ShowSentence();
        form2().HelpTool_Click(1);
        // Whatever was shown or played while the lesson opened is dropped, so the lists a test
        // expects hold only what its own clicks caused.
        dialogs.clearRecords();
        media_.clearLog();
        return f;
    }
    // Sentences count from 1 and records from 0, hence the minus 1. A missing file or record reads
    // as empty text, so a failed save shows as a mismatch. Field 1 is the Chinese, 2 the start and
    // 3 the end, both in seconds.
    QString savedField(int sentence, int field) {
        const QStringList records =
            lessons::splitRecords(lessons::readLessonFile(course(1), 2).value_or(QString()));
        return lessons::recordField(records.value(sentence - 1), field);
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : shownMessages()) {
            texts << m.text;
        }
        return texts;
    }
};

// Each press works on the number at the front of the box's text: "abc" counts as 0 and gives -0.1,
// "2.0 s" gives 2.1 without its tail, and "+0.5" loses its sign in 0.6. The start may go below
// zero.
TEST_F(TimingEditor, TheStepsMoveTheBoxesByATenthWithoutLimits) {
    const struct {
        const char* name;
        int button;  // 16/17 start -/+, 18/19 end -/+
        QString before;
        int presses;
        QString after;
    } cases[] = {
        {"1.2 up three times", 17, u"1.2"_s, 3, u"1.5"_s},
        {"0 down", 16, u"0"_s, 1, u"-0.1"_s},
        {"a signed shift", 19, u"+0.5"_s, 1, u"0.6"_s},
        {"no number", 18, u"abc"_s, 1, u"-0.1"_s},
        {"a trailing text", 19, u"2.0 s"_s, 1, u"2.1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = editorAt(3, 2);
        const QString record = f.BasicLabel(2).caption();
        auto& box = f.Text1(c.button <= 17 ? 0 : 1);
        box.setText(c.before);
        // Every press reads the text the press before it left, 1.2 to 1.3 to 1.4 to 1.5. The exact
        // text comparison below would also catch a rounding residue from adding tenths in binary.
        for (int i = 0; i < c.presses; ++i) {
            click(f.Command12(c.button));
        }
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(f.BasicLabel(2).caption(), record) << "a step writes nothing";
        platform::forms::Forms::reset();
    }
}

TEST_F(TimingEditor, SaveWritesTheBoxesAsTypedAndAnUntimedRecordTakesATenth) {
    Form1& f = editorAt(3, 2);
    f.Text1(0).setText(u"12.30"_s);
    f.Text1(1).setText(u"13#4*"_s);
    click(f.Command12(21));
    EXPECT_EQ(savedField(2, 2), u"12.30"_s) << "as typed";
    EXPECT_EQ(savedField(2, 3), u"13"_s) << "what is no number of seconds: its leading number";
    // Only the two times of the current record change; its Chinese and the start of the sentence
    // before it stay as they were.
    EXPECT_EQ(savedField(2, 1), u"中文2"_s);
    EXPECT_EQ(savedField(1, 2), u"1.5"_s);

    // A record without timing shows 0 and 0; a tenth up on both and saved.
    f.BasicLabel(3).setCaption(lessons::replaceRecordField(
        lessons::replaceRecordField(f.BasicLabel(3).caption(), 2, u"0"_s), 3, u"0"_s));
    // The caption was changed in memory only, so the sentence must be shown again before the boxes
    // hold the zeros.
    f.f = 3;
    f.ShowSentence();
    EXPECT_EQ(f.Text1(0).text(), u"0"_s);
    EXPECT_EQ(f.Text1(1).text(), u"0"_s);
    click(f.Command12(17));
    click(f.Command12(19));
    click(f.Command12(21));
    EXPECT_EQ(savedField(3, 2), u"0.1"_s);
    EXPECT_EQ(savedField(3, 3), u"0.1"_s);
}

// S1 and S2 hold the engine's own unit while the file stays in seconds: a typed 1.2 becomes 1200
// under the backup engine and 1.2 under the default one, and both save "1.2".
TEST_F(TimingEditor, PlayTakesTheBoxesUnderBothEnginesThenWritesAndSaves) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = editorAt(3, 2, engine.backup);
        f.Text1(0).setText(u"1.2"_s);
        f.Text1(1).setText(u"1.7"_s);
        click(f.Command12(20));
        EXPECT_DOUBLE_EQ(f.S1.toVal(), engine.backup ? 1200 : 1.2);
        EXPECT_DOUBLE_EQ(f.S2.toVal(), engine.backup ? 1700 : 1.7);
        EXPECT_EQ(startsDuring(0), QStringList{engine.backup ? u"1.2"_s : u"1.2"_s});
        EXPECT_EQ(savedField(2, 2), u"1.2"_s) << "seconds whatever the engine";
        EXPECT_EQ(savedField(2, 3), u"1.7"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(TimingEditor, WithABRepeatSetPlayPlaysTheRecordsSpanThenWritesTheNewOne) {
    Form1& f = editorAt(3, 2);
    // Setting the caption is enough to put the repeat on. The play button then takes it off,
    // starts at the record's 2.5 and writes the typed 1.2 only afterwards.
    f.ABReadCommand.setCaption(u"A-B复读"_s);
    f.Text1(0).setText(u"1.2"_s);
    f.Text1(1).setText(u"1.7"_s);
    click(f.Command12(20));
    EXPECT_EQ(f.ABReadCommand.caption(), u"A-B"_s);
    EXPECT_EQ(startsDuring(0), QStringList{u"2.5"_s}) << "the span still in the record";
    EXPECT_EQ(savedField(2, 2), u"1.2"_s);
}

TEST_F(TimingEditor, TheBatchShiftMovesEverySentenceFromTheCurrentOneToTheLast) {
    Form1& f = editorAt(10, 3);
    // This label unfolds the batch part of the editor: the panel grows to 2300 units scaled by
    // DpiRatio, and the shift box is filled with a half second.
    click(f.Label1(234));
    EXPECT_FLOAT_EQ(f.Picture7(20).height(), 2300 * f.DpiRatio);
    EXPECT_EQ(f.Text1(7).text(), u"+0.5"_s);
    click(f.Command12(15));
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        // Sentences 1 and 2 lie before the current one and keep their times; sentence 3 goes from
        // 3.5 to 4 and from 3.9 to 4.4.
        const double shift = n >= 3 ? 0.5 : 0;
        EXPECT_DOUBLE_EQ(savedField(n, 2).toDouble(), n + 0.5 + shift);
        EXPECT_DOUBLE_EQ(savedField(n, 3).toDouble(), n + 0.9 + shift);
    }
    EXPECT_EQ(savedField(4, 2), u"5"_s) << "number text";
    EXPECT_EQ(messageTexts(), QStringList{u"修改完成"_s}) << "one message";
    EXPECT_EQ(f.f.toVal(), 10) << "the last sentence stays current";
    // A second shift starts there.
    f.Text1(7).setText(u"-1"_s);
    click(f.Command12(15));
    // Both starts read 10 but by different ways: sentence 10 went from 10.5 to 11 and back by one,
    // while sentence 9 went from 9.5 to 10 in the first shift and was not touched by the second.
    EXPECT_EQ(savedField(10, 2), u"10"_s);
    EXPECT_EQ(savedField(9, 2), u"10"_s);
}

TEST_F(TimingEditor, AShiftOfNoNumberRewritesTheTimesAsNumberText) {
    Form1& f = editorAt(3, 3);
    // The record is changed without showing the sentence again, so the boxes still hold the old
    // 3.5. The 12.3 expected below can come only from the record: "x" shifts by 0, yet the time is
    // written anew and loses its last zero.
    f.BasicLabel(3).setCaption(
        lessons::replaceRecordField(f.BasicLabel(3).caption(), 2, u"12.30"_s));
    f.Text1(7).setText(u"x"_s);
    click(f.Command12(15));
    EXPECT_EQ(savedField(3, 2), u"12.3"_s);
}

TEST_F(TimingEditor, ClosingWithoutSavingChangesNothing) {
    Form1& f = editorAt(3, 2);
    const QString record = f.BasicLabel(2).caption();
    // The step leaves 2.6 in the box alone. Closing drops it, and showing the sentence again
    // brings back the record's 2.5.
    click(f.Command12(17));
    click(f.Command12(22));
    EXPECT_FALSE(f.Picture7(20).isVisible());
    EXPECT_EQ(f.BasicLabel(2).caption(), record);
    f.f = 2;
    f.ShowSentence();
    EXPECT_EQ(f.Text1(0).text(), u"2.5"_s) << "the boxes refilled";
}

}  // namespace
}  // namespace Didede
