// Reverse dictation between two words: the end notice worded by the last step, the cursor keys and
// the whole sentence shown while the hint button is held.
#include "Didede/quizzes/quizzes_fixture.h"
#include "Didede/video/form26.h"
#include "platform/runtime/numbers.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

// Checks how reverse dictation moves between blanks and what it shows at the end of a sentence.
// Each test opens a lesson with lessonIn, sets form state directly or sends key codes, then reads
// captions, colours and the current blank index. Colour is the shared state underneath: a word is
// covered while its back colour equals that of Label1(220), so repainting labels is enough to
// stage a half-done or finished sentence. Delayed steps run only as the test advances clock_.
class BackCursor : public QuizTest {
  protected:
    // Every word of the shown sentence uncovered, as accepted words are.
    static void uncoverAll(Form1& f) {
        // Repainting skips BackWordAccept, so no counter moves and no next blank is chosen; the
        // tests call FindNextBack themselves afterwards.
        for (int i = 1; i <= f.SenWordCount.toVal(); ++i) {
            f.BackLabel(i).setBackColor(f.AllWordTextPicture.backColor());
        }
    }
};

TEST_F(BackCursor, TheEndNoticeIsWordedByTheLastStepAndWhereTheSentenceStands) {
    // way goes into FillDoneKey. next is the whole notice while another sentence follows; on the
    // last sentence head and tail enclose the action taken from the AutoNextLesson tick. Ways 2
    // and 0 share one wording.
    const struct {
        int way;
        const char16_t* next;
        const char16_t* head;
        const char16_t* tail;
    } rows[] = {
        {1, u"句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子",
         u"句子填写完成，当前句为最后一句，继续点击“填写”按钮将", u"，点击“重置”按钮可以重做"},
        {2, u"句子拼写完成，请按空格键进入下一句，或按F12键重做",
         u"句子拼写完成，当前句为最后一句，按空格键将", u"，按F12键可以重做"},
        {0, u"句子拼写完成，请按空格键进入下一句，或按F12键重做",
         u"句子拼写完成，当前句为最后一句，按空格键将", u"，按F12键可以重做"},
        {3, u"句子提示完成，请继续点击“提示”按钮进入下一句，或点击“重置”按钮重做当前句子",
         u"句子提示完成，当前句为最后一句，继续点击“提示”按钮将", u"，点击“重置”按钮可以重做"},
        {4, u"句子填写完成，请继续按右方向键进入下一句，或按住左方向键重做当前句子",
         u"句子填写完成，当前句为最后一句，继续按右方向键将", u"，按住左方向键可以重做"},
        {5, u"句子提示完成，请继续按F6键进入下一句，或按F12键重做当前句子",
         u"句子提示完成，当前句为最后一句，继续按F6键将", u"，按F12键可以重做"},
        {6, u"句子提示完成，请继续点击拼写框进入下一句，或点击“重置”按钮重做当前句子",
         u"句子提示完成，当前句为最后一句，继续点击拼写框将", u"，点击“重置”按钮可以重做"},
        {7, u"句子填写完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
         u"句子填写完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
        {8, u"句子填写完成，请继续按F5键进入下一句，或按F12键重做当前句子",
         u"句子填写完成，当前句为最后一句，继续按F5键将", u"，按F12键可以重做"},
        {9, u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
         u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
        {10, u"句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子",
         u"句子填写完成，当前句为最后一句，继续按“\\”键将", u"，按F12键可以重做"},
        {11, u"句子填写完成，请继续按“=”键进入下一句，或按F12键重做当前句子",
         u"句子填写完成，当前句为最后一句，继续按“=”键将", u"，按F12键可以重做"},
    };
    Form1& f = lessonIn({{u"Hi"_s, u"Tom"_s, u"."_s}, {u"Bye"_s, u"."_s}}, 11);
    for (const auto& row : rows) {
        for (const bool last : {false, true}) {
            for (const bool tick : {false, true}) {
                for (const bool wrong : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << row.way << (last ? " last" : " next") << (tick ? " ticked" : "")
                                 << (wrong ? " wrong" : ""));
                    // The enabled state of this button is what tells the last sentence from the
                    // others, so one loaded sentence serves both cases.
                    f.SenNextCommand.setEnabled(!last);
                    form2().AutoNextLesson.setChecked(tick);
                    // The wrong list starts as "*" and gains an index and "*" per wrong attempt,
                    // so "*2*" means blank 2 was missed once and a bare "*" means none.
                    f.Label1(153).setCaption(wrong ? u"*2*"_s : u"*"_s);
                    f.FillDoneKey = row.way;
                    uncoverAll(f);
                    f.FindNextBack();
                    const QString suffix = wrong ? u"，按W键重写错词"_s : QString();
                    const QString action = tick ? u"进入下一课"_s : u"返回首句"_s;
                    // For way 1 on the last sentence, ticked and wrong, this gives head + 进入下一课 +
                    // tail + ，按W键重写错词. The retry suffix follows both forms of the notice.
                    const QString expected = last ? QString::fromUtf16(row.head) + action +
                                                        QString::fromUtf16(row.tail) + suffix
                                                  : QString::fromUtf16(row.next) + suffix;
                    EXPECT_EQ(f.Label1(64).caption(), expected);
                    EXPECT_TRUE(f.Picture7(2).isVisible());
                    // Three labels give index 4, one past the end, which is how a finished
                    // sentence is marked.
                    EXPECT_EQ(blank(f), 4);
                }
            }
        }
    }
}

TEST_F(BackCursor, OnlyModeElevenShowsTheEndOfASentence) {
    Form1& f = lessonIn({{u"Hi"_s, u"."_s}}, 2);
    uncoverAll(f);
    // Hidden first, so that a visible notice afterwards could only come from this FindNextBack
    // call.
    f.Picture7(2).setVisible(false);
    f.FindNextBack();
    EXPECT_FALSE(f.Picture7(2).isVisible());
    // The index still moves past the two labels in mode 2; only the notice is withheld.
    EXPECT_EQ(blank(f), 3);
}

TEST_F(BackCursor, TheCursorKeysPickTheBlankBeforeAndAfter) {
    const QStringList words = {u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"."_s};
    // Each case: the covered words, the keys pressed, the blank afterwards and whether the
    // pointer shows.
    const struct {
        const char* name;
        // Indexes from 1 to 4 that stay covered; the loop below uncovers the rest. Label 5 is the
        // full stop and is no blank.
        QList<int> covered;
        QList<int> keys;
        // The first press only shows the pointer at the current blank, and later ones move it.
        // With 2 and 4 covered, Right shows 2, Right goes to 4 and Left returns to 2.
        int blank;
        bool pointer;
    } cases[] = {
        {"first Right only shows", {1, 2, 3, 4}, {39}, 1, true},
        {"second Right moves", {1, 2, 3, 4}, {39, 39}, 2, true},
        {"F8 moves like Right", {1, 2, 3, 4}, {119, 119}, 2, true},
        {"Right stops before the last two labels", {1, 2, 3, 4}, {39, 39, 39, 39, 39}, 4, true},
        {"none after: the last covered", {1, 3}, {39, 39, 39}, 3, true},
        {"Left on word 1 stays", {1, 2, 3, 4}, {37, 37}, 1, true},
        {"Left back to the covered one before", {2, 4}, {39, 39, 37}, 2, true},
        {"F7 back", {1, 2, 3, 4}, {39, 39, 39, 118}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonIn({words}, 11);
        for (int i = 1; i <= 4; ++i) {
            if (!c.covered.contains(i)) {
                f.BackLabel(i).setBackColor(f.AllWordTextPicture.backColor());
            }
        }
        // Picks the current blank again after the repainting: with 2 and 4 covered the start must
        // be 2, not the uncovered word 1.
        f.FindNextBack();
        for (int code : c.keys) {
            key(f, code);
        }
        EXPECT_EQ(blank(f), c.blank);
        EXPECT_EQ(f.Picture7(24).isVisible(), c.pointer);
        // Pick mode keeps BackText_Change from letting the typed letters choose another blank, and
        // the prompt changes to match.
        EXPECT_TRUE(f.BackPickMode);
        EXPECT_EQ(f.Label1(62).caption(), u"在此输入指定的单词："_s);
        platform::forms::Forms::reset();
    }
    // Right never moves on from the last two labels, even to a covered last word.
    Form1& f = lessonIn({{u"one"_s, u"two"_s, u"three"_s}}, 11);
    f.FindNextBack();
    for (int code : {39, 39, 39}) {
        key(f, code);
    }
    // The presses show 1, move to 2, then stay: 2 is already one of the last two of three labels.
    EXPECT_EQ(blank(f), 2);
}

TEST_F(BackCursor, ThePointerLiesUnderTheCurrentBlank) {
    Form1& f = lessonIn({{u"one"_s, u"two"_s, u"."_s}}, 11);
    key(f, 39);
    const auto& word = f.BackLabel(1);
    const float r = f.DpiRatio;
    // Label positions are relative to BackModePicture, so its offset is added. With offset 0,
    // ratio 1, left 300 and width 400 the pointer's left is 300 + 200 - 45 = 455.
    EXPECT_FLOAT_EQ(f.Picture7(24).left(),
                    f.BackModePicture.left() + word.left() + word.width() / 2 - 45 * r);
    // The gap here scales with DpiRatio, unlike the plain 15 that PlaceBackPointer uses when
    // BackText_Change calls it with scaledGap false.
    EXPECT_FLOAT_EQ(f.Picture7(24).top(),
                    f.BackModePicture.top() + word.top() + word.height() + 15 * r);
}

TEST_F(BackCursor, HoldingTheHintStepThreeHundredMsShowsTheWholeSentence) {
    Form1& f = lessonIn({{u"one"_s, u"two"_s, u"."_s}}, 11);
    // A covered word has its text in the cover colour too, so the fore colour tells whether it can
    // be read.
    const int cover = f.Label1(220).backColor();
    const double shown = platform::runtime::val(f.WordCueCountLabel.caption());
    // Starting the timer directly stands in for holding the hint button.
    f.Timer25(3).setEnabled(true);
    // 290 ms stays short of the 300 ms step and the further 20 ms crosses it, which pins the delay
    // from both sides.
    clock_.advance(290);
    EXPECT_EQ(platform::runtime::val(f.WordCueCountLabel.caption()), shown);
    EXPECT_EQ(f.BackLabel(1).foreColor(), cover);
    clock_.advance(20);
    EXPECT_EQ(platform::runtime::val(f.WordCueCountLabel.caption()), shown + 1);
    EXPECT_EQ(f.BackLabel(1).foreColor(), platform::forms::rgb(0, 0, 0));
    // Readable, still covered; the next accepted word covers the text again.
    EXPECT_EQ(coveredWords(f), (QList<int>{1, 2}));
    // The step switches its timer off, so one hold adds a single hint to the count.
    EXPECT_FALSE(f.Timer25(3).enabled());
    // The letters pick blank 2 and the space accepts it; BackWordAccept then paints the text of
    // the words still covered, here word 1, in the cover colour.
    type(f, u"two "_s);
    EXPECT_EQ(f.BackLabel(1).foreColor(), cover);
}

TEST_F(BackCursor, TheLevelStepCountsAStudyOnlyForAnotherBlankAndTheStripHidesAfter) {
    Form1& f = lessonIn({{u"one"_s, u"two"_s, u"."_s}}, 11);
    f.TM51 = u"1"_s;
    // Emptied so that the next level step finds a blank different from the remembered one and
    // counts a study.
    f.BackLayoutIndex = Variant();
    key(f, 39);
    clock_.advance(10);
    EXPECT_EQ(f.BackLayoutIndex.toVal(), 1);
    EXPECT_EQ(f.CurrentWord.toText(), u"one"_s);
    EXPECT_TRUE(form26().isVisible());
    // A planted marker: a second study of blank 1 would overwrite it with "one".
    f.CurrentWord = u"other"_s;
    // The same blank again: no new study, the word stays.
    f.SetBackLevel();
    clock_.advance(10);
    EXPECT_EQ(f.CurrentWord.toText(), u"other"_s);
    // Hiding: the strip is hidden at once and again 30 ms later.
    f.SetBackNo();
    EXPECT_FALSE(form26().isVisible());
    clock_.advance(30);
    EXPECT_FALSE(form26().isVisible());
    // The delayed hide runs once and leaves its timer off.
    EXPECT_FALSE(f.Timer25(50).enabled());
}

}  // namespace
}  // namespace Didede
