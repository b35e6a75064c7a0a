// The dictation's sentence end: in the test mode a complete sentence is scored against the pass
// score, a pass kept in the lesson and the lesson's results counted again, the last one opening
// the score window; the prompt names the way the learner went on; the sentence restarted, its
// wrong words written again; the wrong-word file; the beginner hint's place.
#include "Didede/exam/score_window.h"
#include "Didede/typing/typing_fixture.h"
#include "Didede/video/form26.h"
#include "platform/files/text_file.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

// Each test builds a lesson from token records, types letters and keys into a real dictation form
// and then reads back captions, visibility, record fields and the saved files. Finishing a
// sentence runs WriteSenEnd, which scores it in the test mode and sets the prompt, so typing
// drives most checks; some tests call SetWritePicture, WrongWordList, SetUseNum or
// SetWriteModePicture directly to reach states that typing would take long to produce. Loops that
// need a fresh form per case end in a reset of all forms, after which the reference to the old
// form must not be used.
class DictationEnd : public DictationTest {
  protected:
    // A record of kHello with its score field already written.
    static QString scored(int n, const QString& score) {
        // The first # closes an empty note field, so the score lands in field 5, the one the tests
        // read back.
        return tokens(n, kHello) + u"#"_s + score + u"#"_s;
    }
    // Every word is followed by a space, the last one too: the space finishes a word, and without
    // the final one the sentence end is not reached.
    static void writeAll(Form1& f) { type(f, u"hello i am lily "_s); }
};

TEST_F(DictationEnd, APassInTheTestModeIsKeptInTheLessonAndCounted) {
    // The second argument turns the test mode on. Two unscored sentences keep a next one available
    // and leave the lesson unfinished after one pass, so the prompt names the next sentence and
    // the count reads 1 / 2.
    Form1& f = dictation({kHello, kHello}, true);
    f.SenNoteText.setText(u"  my note "_s);
    writeAll(f);
    EXPECT_TRUE(f.Picture7(5).isVisible());
    EXPECT_FALSE(f.WriteWordText.isVisible());
    EXPECT_FALSE(f.WriteCommand(5).isEnabled());
    EXPECT_EQ(f.S4.toText(), u"100"_s);
    EXPECT_EQ(field(f, 1, 5), u"100"_s);
    // The note is stored trimmed together with the score, though nothing but the sentence end was
    // triggered.
    EXPECT_EQ(field(f, 1, 4), u"my note"_s);
    EXPECT_TRUE(savedLesson().contains(u"#my note#100#"_s));
    EXPECT_EQ(f.Label1(27).caption(), u"1 / 2"_s);
    EXPECT_EQ(f.Label1(305).caption(), u"100"_s);
    EXPECT_TRUE(f.Picture7(35).isVisible());
    EXPECT_FALSE(f.Label1(297).isVisible());
    EXPECT_EQ(f.Label1(72).caption(),
              u"您的本句得分为100分，您已完成本句听写，请按空格键进入下一句"_s);
    // The score text replaces the caption SetWritePicture had already measured, so panel and frame
    // must be sized again after that change or they would keep the width of the earlier text.
    EXPECT_FLOAT_EQ(f.Picture7(5).width(), f.Label1(72).width() + 180 * f.DpiRatio);
    EXPECT_FLOAT_EQ(f.ModeShape(15).width(), f.Picture7(5).width());
    // Outside an exam no exam ends: no result, no message.
    EXPECT_NE(f.Label1(376).caption(), u"已完成"_s);
    for (const auto& message : dialogs.messages()) {
        EXPECT_FALSE(message.text.startsWith(u"听写测试得分"_s)) << message.text.toStdString();
    }
}

TEST_F(DictationEnd, APassInTheKeySentenceViewReachesItsOwnRecordOfTheWholeLesson) {
    // Two key sentences with the same times: only the index the view keeps tells them apart.
    const auto untimed = [](int n) {
        // For record 2 the times #2.5#2.9# become #0#0#, the same as in record 3. The appended @
        // goes into the note field; the two records carrying it are the ones the key sentence view
        // picks.
        return tokens(n, kHello).replace(u"#%1.5#%1.9#"_s.arg(n), u"#0#0#"_s) + u"@#"_s;
    };
    Form1& f = dictationOf({tokens(1, kHello), untimed(2), untimed(3)}, true);
    f.ShowLessonMode = 1;
    f.ShowKeySen();
    // Entry 0 is a filler, so positions count from 1: position 1 of the view is record 2 of the
    // lesson, position 2 is record 3.
    ASSERT_EQ(f.ViewLessonIndex, (std::vector<int>{0, 2, 3}));
    // WriteSenEnd scores a sentence while ModeIndex is 4 and ignores it in other modes.
    f.ModeIndex = 4;
    showSentence(f, 2);
    writeAll(f);
    ASSERT_EQ(f.S4.toText(), u"100"_s);
    const QStringList saved = lessons::splitRecords(savedLesson());
    ASSERT_EQ(saved.size(), 3);
    // The saved list counts from 0, so saved[2] is record 3, shown at position 2 of the view. Had
    // the position been taken for the record number, the score would stand in saved[1].
    EXPECT_EQ(lessons::recordField(saved[2], 5), u"100"_s);
    EXPECT_EQ(lessons::recordField(saved[1], 5), QString());
    EXPECT_EQ(lessons::recordField(saved[0], 5), QString());
}

TEST_F(DictationEnd, AScoreBelowThePassScoreFailsAndKeepsNothing) {
    const struct {
        int pass;
        bool passes;
    } cases[] = {{90, true}, {100, false}, {-1000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pass);
        Form1& f = dictation({kHello, kHello}, true);
        f.SetFraction = c.pass;
        // The p stands where the o belongs and costs the sentence 10 points; the next call goes on
        // with the right letter.
        type(f, u"hellp"_s);
        type(f, u"o i am lily "_s);
        ASSERT_EQ(score(f), u"90"_s);
        EXPECT_TRUE(f.Picture7(5).isVisible());
        EXPECT_EQ(field(f, 1, 5), c.passes ? u"90"_s : QString());
        // A failed sentence keeps no score in the form either, so the redo is scored afresh
        // instead of being skipped as already passed.
        EXPECT_EQ(f.S4.toText(), c.passes ? u"90"_s : QString());
        if (!c.passes) {
            EXPECT_EQ(
                f.Label1(72).caption(),
                u"您的本句得分为90分，低于设定的过关分数100分，您未能过关，请按空格键重做当前句子"_s);
            EXPECT_FALSE(savedLesson().contains(u"#90#"_s));
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationEnd, TheLessonAverageIsCountedFromEveryScoredRecord) {
    const struct {
        const char* name;
        QStringList records;
        const char16_t* finalScore;
        const char16_t* three;
        const char16_t* plain;
        const char16_t* strip;
    } cases[] = {
        {"255 over 3",
         {scored(1, u"80"_s), scored(2, u"75"_s), tokens(3, kHello)},
         u"100",
         u"085",
         u"85",
         u"3 / 3"},
        {"one of 100", {tokens(1, kHello)}, u"100", u"100", u"100", u"1 / 1"},
        {"one of 5", {tokens(1, kHello)}, u"5", u"005", u"5", u"1 / 1"},
        {"two of four",
         {scored(1, u"60"_s), tokens(2, kHello), tokens(3, kHello), tokens(4, kHello)},
         u"90",
         u"075",
         u"75",
         u"2 / 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = dictationOf(c.records, true);
        // With four records the second is written, leaving 3 and 4 unscored; in the other cases
        // the last record is the one still to be scored.
        showSentence(f, c.records.size() == 4 ? 2 : static_cast<int>(c.records.size()));
        type(f, u"hello i am "_s);
        // The sentence end reads its score from this caption, so the wanted value is put in before
        // the last word is finished; that word is typed without a mistake and leaves it alone.
        f.SenFractionLabel.setCaption(QString::fromUtf16(c.finalScore));
        type(f, u"lily "_s);
        EXPECT_EQ(f.Label1(306).caption(), QString::fromUtf16(c.three));
        EXPECT_EQ(f.Label1(316).caption(), QString::fromUtf16(c.plain));
        EXPECT_EQ(f.Label1(27).caption(), QString::fromUtf16(c.strip));
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationEnd, TheLastScoredSentenceOpensTheScoreWindowAndEndsTheExam) {
    // Sentence 1 already has a score, so passing sentence 2 leaves none unscored and
    // KeepSentenceScore reports the lesson done.
    Form1& f = dictationOf({scored(1, u"80"_s), tokens(2, kHello)}, true);
    showSentence(f, 2);
    writeAll(f);
    EXPECT_TRUE(f.Label1(297).isVisible());
    EXPECT_TRUE(f.IconImage(36).isVisible());
    EXPECT_EQ(
        f.Label1(72).caption(),
        u"您的本句得分为100分，恭喜您已完成本课听写，如需重新测试请点击“再次测试”或按Ctrl键"_s);
    ASSERT_TRUE(platform::forms::Forms::exists<ScoreWindow>());
    EXPECT_TRUE(scoreWindow().isVisible());
    EXPECT_TRUE(scoreWindow().Label1.caption().endsWith(u"（空格关闭）"_s));
    // Outside an exam its end does nothing.
    for (const auto& message : dialogs.messages()) {
        EXPECT_FALSE(message.text.startsWith(u"本次考试完成"_s));
    }
}

// The count grows a digit as the last of ten sentences is scored ("9 / 10" to "10 / 10"): the
// pass label, its mark and "再次测试" move on with it, clear of one another.
TEST_F(DictationEnd, ThePassMarkAndTheRetestLinkMoveOnAsTheCountGrows) {
    QStringList records;
    for (int n = 1; n <= 9; ++n) {
        records << scored(n, u"90"_s);
    }
    records << tokens(10, kHello);
    Form1& f = dictationOf(records, true);
    showSentence(f, 10);
    ASSERT_EQ(f.Label1(27).caption(), u"9 / 10"_s);
    writeAll(f);
    ASSERT_EQ(f.Label1(27).caption(), u"10 / 10"_s);
    ASSERT_TRUE(f.Label1(297).isVisible());
    // Text widths depend on the font, so the order of the controls is checked by their right
    // edges; just the gap before the retest link is a fixed distance.
    const auto right = [](const auto& c) { return c.left() + c.width(); };
    EXPECT_GT(f.Label1(296).left(), right(f.Label1(27)));
    EXPECT_GT(f.IconImage(36).left(), right(f.Label1(296)));
    EXPECT_FLOAT_EQ(f.Label1(297).left(), right(f.IconImage(36)) + 60 * f.DpiRatio);
}

TEST_F(DictationEnd, TheLastSentenceWithEarlierOnesUnscoredNamesTheEndAction) {
    // Passing sentence 2 while sentence 1 has no score does not finish the lesson, yet no next
    // sentence exists: this is the third prompt text of a pass.
    Form1& f = dictation({kHello, kHello}, true);
    showSentence(f, 2);
    writeAll(f);
    EXPECT_EQ(f.Label1(72).caption(),
              u"您的本句得分为100分，您已完成本句听写，当前句为最后一句，按空格键可以"_s +
                  f.SenEndAction);
    EXPECT_FALSE(platform::forms::Forms::exists<ScoreWindow>() && scoreWindow().isVisible());
}

TEST_F(DictationEnd, ASentencePassedBeforeMovesOnAndKeepsItsScore) {
    Form1& f = dictationOf({scored(1, u"70"_s), tokens(2, kHello)}, true);
    showSentence(f, 1);
    ASSERT_EQ(f.S4.toText(), u"70"_s);
    // A sentence with a stored score skips scoring, so this flawless rewrite, worth 100, must not
    // replace the 70.
    writeAll(f);
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_EQ(field(f, 1, 5), u"70"_s);
}

TEST_F(DictationEnd, PracticeStoresNothing) {
    Form1& f = dictation({kHello, kHello});
    writeAll(f);
    EXPECT_TRUE(f.Picture7(5).isVisible());
    EXPECT_EQ(field(f, 1, 5), QString());
    EXPECT_EQ(f.Label1(72).caption(), u"句子拼写完成，请按空格键进入下一句，或按F12键重做"_s);
    // Outside the test mode the two buttons alternate: button 4 shows exactly while button 5 is
    // disabled, which the finished sentence has just done.
    EXPECT_FALSE(f.WriteCommand(4).isVisible() == f.WriteCommand(5).isEnabled());
}

TEST_F(DictationEnd, ThePromptNamesTheWayTheLearnerWentOn) {
    const struct {
        int key;  // 0: never set
        const char16_t* next;
        const char16_t* head;
        const char16_t* tail;
    } cases[] = {
        {0, u"句子拼写完成，请按空格键进入下一句，或按F12键重做",
         u"句子拼写完成，当前句为最后一句，按空格键将", u"，按F12键可以重做"},
        {1, u"句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子",
         u"句子填写完成，当前句为最后一句，继续点击“填写”按钮将", u"，点击“重置”按钮可以重做"},
        {2, u"句子拼写完成，请按空格键进入下一句，或按F12键重做",
         u"句子拼写完成，当前句为最后一句，按空格键将", u"，按F12键可以重做"},
        {3, u"句子提示完成，请继续点击“提示”按钮进入下一句，或点击“重置”按钮重做当前句子",
         u"句子提示完成，当前句为最后一句，继续点击“提示”按钮将", u"，点击“重置”按钮可以重做"},
        {4, u"句子填写完成，请继续按右方向键进入下一句，或按住左方向键重做当前句子",
         u"句子填写完成，当前句为最后一句，继续按右方向键将", u"，按住左方向键可以重做"},
        {5, u"句子提示完成，请继续按F6键进入下一句，或按F12键重做当前句子",
         u"句子提示完成，当前句为最后一句，继续按F6键将", u"，按F12键可以重做"},
        {6, u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
         u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
        {7, u"句子填写完成，请继续按F8键进入下一句，或按F12键重做当前句子",
         u"句子填写完成，当前句为最后一句，继续按F8键将", u"，按F12键可以重做"},
        {8, u"句子填写完成，请继续按F5键进入下一句，或按F12键重做当前句子",
         u"句子填写完成，当前句为最后一句，继续按F5键将", u"，按F12键可以重做"},
        {9, u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
         u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
        {10, u"句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子",
         u"句子填写完成，当前句为最后一句，继续按“\\”键将", u"，按F12键可以重做"},
        {11, u"句子填写完成，请继续按“=”键进入下一句，或按F12键重做当前句子",
         u"句子填写完成，当前句为最后一句，继续按“=”键将", u"，按F12键可以重做"},
    };
    // One form serves all cases, as SetWritePicture works its texts out anew from the key, the
    // wrong-word list, the next button and the end setting on each call.
    Form1& f = dictation({kHello, kHello});
    Form2& m = form2();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // An empty Variant has no text and is read as 2, typing, so cases 0 and 2 expect the same
        // prompt.
        f.FillDoneKey = c.key == 0 ? Variant() : Variant(c.key);
        for (const bool wrong : {false, true}) {
            // A lone star is the empty list; any other content, here word 3, adds the W suffix to
            // the prompt.
            f.Label1(89).setCaption(wrong ? u"*3*"_s : u"*"_s);
            const QString suffix = wrong ? u"，按W键重写错词"_s : QString();
            // The next button's enabled state alone decides between the next-sentence text and the
            // last-sentence text.
            f.SenNextCommand.setEnabled(true);
            f.SetWritePicture();
            EXPECT_EQ(f.Label1(72).caption(), QString::fromUtf16(c.next) + suffix);
            EXPECT_EQ(f.Label1(90).caption(), suffix);
            f.SenNextCommand.setEnabled(false);
            for (const bool onToNext : {true, false}) {
                m.AutoNextLesson.setChecked(onToNext);
                f.SetWritePicture();
                EXPECT_EQ(f.Label1(72).caption(), QString::fromUtf16(c.head) +
                                                      (onToNext ? u"进入下一课"_s : u"返回首句"_s) +
                                                      QString::fromUtf16(c.tail) + suffix);
            }
        }
    }
    EXPECT_FLOAT_EQ(f.Picture7(5).width(), f.Label1(72).width() + 180 * f.DpiRatio);
}

TEST_F(DictationEnd, F12StartsTheSentenceOverAndWRewritesOnlyTheWrongWords) {
    // Twelve words give the wrong-word list both one-digit and two-digit numbers.
    Form1& f = dictation({{u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s, u"six"_s,
                           u"seven"_s, u"eight"_s, u"nine"_s, u"ten"_s, u"eleven"_s, u"twelve"_s}});
    // The x replaces the last letter of word 2, and later that of word 5; the letter opening each
    // following call corrects it.
    type(f, u"one twx"_s);
    type(f, u"o three four fivx"_s);
    type(f, u"e six seven eight nine ten eleven twelve "_s);
    ASSERT_TRUE(f.Picture7(5).isVisible());
    ASSERT_EQ(f.Label1(89).caption(), u"*2*5*"_s);
    const QString before = score(f);
    EXPECT_EQ(before, u"94"_s);
    // Key code 87 is W, and 123 further down is F12.
    key(f, 87);
    EXPECT_EQ(toWrite(f), (QList<int>{2, 5}));
    EXPECT_EQ(at(f), 2);
    // Rewriting the wrong words is practice: neither the score nor the list of wrong words
    // changes.
    EXPECT_EQ(score(f), before);
    EXPECT_EQ(f.Label1(89).caption(), u"*2*5*"_s);

    // A list holding only word 12 reopens neither word 1 nor word 2.
    type(f, u"two five "_s);
    ASSERT_TRUE(f.Picture7(5).isVisible());
    // Each number stands between stars, so a search for *1* or *2* cannot match inside *12*.
    f.Label1(89).setCaption(u"*12*"_s);
    key(f, 87);
    EXPECT_EQ(toWrite(f), (QList<int>{12}));

    // F12 hides every word again and the score is 100, also in practice.
    key(f, 123);
    EXPECT_EQ(toWrite(f).size(), 12);
    EXPECT_EQ(at(f), 1);
    EXPECT_EQ(score(f), u"100"_s);
    EXPECT_EQ(f.WrongCountLabel.caption(), u"0"_s);
    EXPECT_EQ(f.Label1(89).caption(), u"*"_s);
    EXPECT_FALSE(f.WriteCommand(6).isEnabled());
    // The finished sentence had disabled this button; starting over has to enable it again.
    EXPECT_TRUE(f.WriteCommand(5).isEnabled());
}

// "w" on a finished sentence with wrong words: the level strip comes back beside the box when its
// setting is on, shown by itself (it takes no keyboard from the box), and stays away when it is
// off.
TEST_F(DictationEnd, WRewritingTheWrongWordsShowsTheLevelStripOnlyWhenItIsOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        Form1& f = dictation({{u"one"_s, u"two"_s, u"three"_s}});
        f.TM50 = on ? u"1"_s : u"0"_s;
        type(f, u"one twx"_s);
        type(f, u"o three "_s);
        ASSERT_TRUE(f.Picture7(5).isVisible());
        ASSERT_EQ(f.Label1(89).caption(), u"*2*"_s);
        // Hidden by hand, so its visibility afterwards comes from the rewrite alone. The step that
        // moves the box to word 2 shows the strip when TM50 is "1".
        form26().hide();
        key(f, 87);
        EXPECT_EQ(toWrite(f), (QList<int>{2}));
        EXPECT_EQ(form26().isVisible(), on);
        if (on) {
            EXPECT_FALSE(form26().takesKeyboard());
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationEnd, WWithNoWrongWordOnlySaysSo) {
    Form1& f = dictation({kHello});
    writeAll(f);
    key(f, 87);
    // Asserted rather than expected, because the next line reads the first message.
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_EQ(shownMessages()[0].text, u"本次拼写没有错词"_s);
    EXPECT_TRUE(f.Picture7(5).isVisible());
    EXPECT_TRUE(toWrite(f).isEmpty());
}

TEST_F(DictationEnd, TheWrongWordFileCountsEachDictionaryFormCaseApart) {
    // The part after the bar is the dictionary form, which is what the file counts; a word without
    // a bar is its own.
    Form1& f = dictation({{u"apples|apple"_s, u"Apple|Apple"_s, u"go"_s, u"went|go"_s}});
    // An empty store is a single $. Each entry then adds its count in brackets, the word and a
    // closing $.
    EXPECT_EQ(wrongWordFile(), u"$"_s);
    const struct {
        const char16_t* lemma;
        const char16_t* store;
    } steps[] = {
        {u"apple", u"$[1]apple$"},
        {u"apple", u"$[2]apple$"},
        {u"go", u"$[2]apple$[1]go$"},
        {u"Apple", u"$[2]apple$[1]go$[1]Apple$"},
        {u"a$b[c]", u"$[2]apple$[1]go$[1]Apple$[1]a＄b［c］$"},
    };
    for (const auto& s : steps) {
        f.WordLemma = QString::fromUtf16(s.lemma);
        f.WrongWordList();
        EXPECT_EQ(f.WrongWordRichTextBox.text(), QString::fromUtf16(s.store));
        EXPECT_EQ(wrongWordFile(), QString::fromUtf16(s.store));
    }
    f.WordLemma = u"go"_s;
    // The count stops at 9: go stands at 1 and ten more calls would make 11.
    for (int i = 0; i < 10; ++i) {
        f.WrongWordList();
    }
    EXPECT_TRUE(wrongWordFile().contains(u"[9]go$"_s));
    // The typing step counts the dictionary form of the word written.
    showSentence(f, 1);
    // The z in place of s is one mistake on word 1, so apple goes from 2 to 3, although the word
    // was typed as a form of apples.
    type(f, u"applez"_s);
    EXPECT_TRUE(wrongWordFile().startsWith(u"$[3]apple$"_s));
}

TEST_F(DictationEnd, ADamagedWrongWordFileIsKeptAsideAndAFailedSaveKeepsTheStore) {
    Form1& f = dictation({kHello});
    // The store in the text box and the file both hold text without the $ structure; counting
    // starts again at 1 and the old content moves to a file ending in .damaged.
    f.WrongWordRichTextBox.setText(u"garbage"_s);
    writePlain(lessons::wrongWordFilePath(course(1), 2), u"garbage"_s);
    f.WordLemma = u"hello"_s;
    f.WrongWordList();
    EXPECT_EQ(wrongWordFile(), u"$[1]hello$"_s);
    EXPECT_EQ(read(lessons::wrongWordFilePath(course(1), 2) + u".damaged"_s), u"garbage"_s);

    // One write is made to fail: the box goes on to 2 while the file keeps its last complete state
    // of 1. The next save writes the whole store, so the file jumps to 3 and no count is lost.
    platform::files::interruptNextWritesForTesting(1);
    f.WrongWordList();
    EXPECT_EQ(f.WrongWordRichTextBox.text(), u"$[2]hello$"_s);
    EXPECT_EQ(wrongWordFile(), u"$[1]hello$"_s);
    f.WrongWordList();
    EXPECT_EQ(wrongWordFile(), u"$[3]hello$"_s);
}

TEST_F(DictationEnd, TheWrongLetterHintStandsUnderTheChineseLineForBeginnersOnly) {
    const struct {
        int starts, wrongs;
        bool inView;
    } cases[] = {{1, 0, true}, {4, 2, true}, {4, 3, false}, {5, 0, false}};
    Form1& f = dictation({kHello});
    const float r = f.DpiRatio;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts * 10 + c.wrongs);
        f.StartCount = c.starts;
        f.WrongHintCount = c.wrongs;
        f.SetUseNum();
        // Out of view means parked above the panel's top edge at a negative position; the check
        // concerns the place, not the visible flag.
        EXPECT_FLOAT_EQ(f.Picture7(34).top(), c.inView
                                                  ? f.WriteWordChineseLabel.top() +
                                                        f.WriteWordChineseLabel.height() + 90 * r
                                                  : -880 * r);
        EXPECT_FLOAT_EQ(f.Picture7(33).top(), -880 * r);
    }
}

TEST_F(DictationEnd, TheWritingModeSetsOnlyItsOwnHiddenPair) {
    Form1& f = dictation({kHello});
    Form2& m = form2();
    // The other pair keeps its ticks.
    const struct {
        int writeMode, mode;
        bool word1, word2, pen1, pen2;
    } cases[] = {
        {2, 4, false, true, false, true},
        {1, 7, true, false, true, false},
        {5, 11, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writeMode);
        // Both pairs start opposite to what the modes set, so a change shows: mode 4 must flip the
        // word pair and leave the pen pair, modes 7 and 11 the reverse. They are set again in each
        // round because the form is shared.
        m.WordMode1.setChecked(true);
        m.WordMode2.setChecked(false);
        m.PenMode1.setChecked(false);
        m.PenMode2.setChecked(true);
        f.ClickWordModePicture.setVisible(true);
        f.WriteMode = c.writeMode;
        f.ModeIndex = 4;
        f.SetWriteModePicture();
        EXPECT_EQ(f.ModeIndex.toVal(), c.mode);
        EXPECT_EQ(m.WordMode1.isChecked(), c.word1);
        EXPECT_EQ(m.WordMode2.isChecked(), c.word2);
        EXPECT_EQ(m.PenMode1.isChecked(), c.pen1);
        EXPECT_EQ(m.PenMode2.isChecked(), c.pen2);
        // The picture was made visible before the call, and modes 4 and 7 have to hide it; for
        // mode 11 nothing is checked.
        if (c.mode != 11) {
            EXPECT_FALSE(f.ClickWordModePicture.isVisible());
        }
    }
}

}  // namespace
}  // namespace Didede
