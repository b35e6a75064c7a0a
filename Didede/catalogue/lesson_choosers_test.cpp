// The key-sentence and new-word choosers and the add-word window, walked as the learner uses them:
// opened through the full text's menu, F1 or the word list's menu, rows ticked and unticked by
// clicks, saved, the lesson file read back and the views opened again; closing without saving,
// another lesson opened under them, and what the add-word window refuses.
#include "Didede/catalogue/key_sentence_manager_window.h"
#include "Didede/catalogue/lesson_edit_fixture.h"
#include "Didede/dictionary/add_word_window.h"
#include "Didede/dictionary/new_word_chooser_window.h"
#include "Didede/sound/speech_window.h"
#include "Didede/sound/synthetic_voice_window.h"
#include "platform/forms/keys.h"
#include "platform/media/speech.h"

namespace Didede {
namespace {

using lessons::recordField;

class LessonChoosers : public LessonEditTest {
  protected:
    // A press on row `row` of a list, as the learner gives it: the list selects the row, then
    // the press reaches the window.
    static void clickRow(platform::forms::ListBox& list, int row) {
        list.userSelected(row);
        list.raiseMouseDown(platform::forms::vbLeftButton, 0, 0, 0);
    }
    // How many tokens of the lesson on disk carry the new-word mark, per record.
    QList<int> marks(int n = 1) {
        QList<int> counts;
        for (const QString& r : saved(n)) {
            counts << static_cast<int>(r.count(dictionary::kNewWordMark));
        }
        return counts;
    }
};

TEST_F(LessonChoosers, KeySentenceChooserTicksRowsAndSavesTheMarks) {
    QStringList lesson = selfLesson();
    lesson[0] += u"@#"_s;
    Form1& f = inSelfBook(lesson);
    choose(f, u"重点句选择器"_s);
    KeySentenceManagerWindow& w = keySentenceManagerWindow();
    ASSERT_TRUE(w.isVisible());
    ASSERT_EQ(w.List1.listCount(), 3);
    EXPECT_EQ(w.List1.list(0), u"[√] 01. Hello Tom."_s);
    EXPECT_EQ(w.List1.list(1), u"[  ] 02. I like apples."_s);
    // A row the list selects by itself, as it takes the focus, is not ticked.
    w.List1.userSelected(0);
    EXPECT_EQ(w.List1.list(0), u"[√] 01. Hello Tom."_s);
    w.List1.setListIndex(-1);
    // A click ticks, a second on the same row unticks, a third ticks again.
    clickRow(w.List1, 1);
    EXPECT_EQ(w.List1.list(1), u"[√] 02. I like apples."_s);
    clickRow(w.List1, 1);
    EXPECT_EQ(w.List1.list(1), u"[  ] 02. I like apples."_s);
    clickRow(w.List1, 1);
    clickRow(w.List1, 0);
    EXPECT_EQ(w.List1.list(0), u"[  ] 01. Hello Tom."_s);
    // Closed without saving: nothing changes.
    const QByteArray before = bytes(selfLessonPath());
    w.Command2.click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(bytes(selfLessonPath()), before);

    choose(f, u"重点句选择器"_s);
    EXPECT_EQ(w.List1.list(0), u"[√] 01. Hello Tom."_s) << "the ticks as the lesson has them";
    clickRow(w.List1, 0);
    clickRow(w.List1, 2);
    w.Command1.click();
    EXPECT_FALSE(w.isVisible());
    const QStringList records = saved();
    EXPECT_FALSE(lessons::isKeySentence(records[0]));
    EXPECT_FALSE(lessons::isKeySentence(records[1]));
    EXPECT_TRUE(lessons::isKeySentence(records[2]));
    EXPECT_EQ(records[2], lesson[2] + u"@#"_s);
    EXPECT_EQ(f.f.toVal(), 2) << "the current sentence stays current";
    EXPECT_TRUE(lessons::isKeySentence(f.BasicLabel(3).caption()));
}

TEST_F(LessonChoosers, TheChoosersShowTheLessonThatOpensAndWriteOnlyThere) {
    Form1& f = inSelfBook();
    choose(f, u"重点句选择器"_s);
    KeySentenceManagerWindow& keys = keySentenceManagerWindow();
    int f1 = platform::forms::vbKeyF1;
    f.raiseKeyDown(f1, 0);
    NewWordChooserWindow& words = newWordChooserWindow();
    ASSERT_TRUE(words.isVisible()) << "F1 in the full text";
    clickRow(keys.List1, 0);
    clickRow(words.List1, 0);
    const QByteArray first = bytes(selfLessonPath(1));
    clickNode(f, selfNode(f, 2));
    ASSERT_EQ(keys.List1.listCount(), 2);
    EXPECT_EQ(keys.List1.list(0), u"[  ] 01. Good night."_s) << "the new lesson, unticked";
    EXPECT_EQ(words.List1.list(0), u"[  ] Good"_s);
    clickRow(keys.List1, 1);
    keys.Command1.click();
    EXPECT_EQ(bytes(selfLessonPath(1)), first);
    EXPECT_TRUE(lessons::isKeySentence(saved(2)[1]));
    EXPECT_FALSE(lessons::isKeySentence(saved(2)[0]));
}

TEST_F(LessonChoosers, NewWordChooserMarksEveryOccurrenceAndUnmarksThemAll) {
    Form1& f = inSelfBook();
    choose(f, u"生词选择器"_s);
    NewWordChooserWindow& w = newWordChooserWindow();
    ASSERT_TRUE(w.isVisible());
    const QStringList rows = {u"[  ] Hello"_s, u"[  ] Tom"_s,   u"[  ] I"_s,  u"[  ] like"_s,
                              u"[√] apples"_s, u"[  ] likes"_s, u"[  ] too"_s};
    ASSERT_EQ(w.List1.listCount(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(w.List1.list(i), rows[i]);
    }
    EXPECT_EQ(marks(), (QList<int>{0, 1, 0}));
    clickRow(w.List1, 1);  // Tom, in sentences 1 and 3
    clickRow(w.List1, 4);  // apples off
    EXPECT_EQ(w.List1.list(1), u"[√] Tom"_s);
    w.Command1.click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(marks(), (QList<int>{1, 0, 1}));
    EXPECT_TRUE(recordField(saved()[0], 0).contains(token(u"Tom"_s, true)));
    EXPECT_EQ(f.f.toVal(), 2);
    // The new-word list shows the lesson as saved.
    EXPECT_EQ(f.WordEnglishLabel(1).caption(), u"tom"_s);
}

TEST_F(LessonChoosers, AWordMarkedOnlyWhereItOccursLaterIsTickedAndUnmarkedEverywhere) {
    QStringList lesson = selfLesson();
    // "Tom" marked in sentence 3 only; "apples" unmarked in sentence 2.
    lesson[1] = sentence({token(u"I"_s), token(u"like"_s), token(u"apples"_s)}, u"我喜欢苹果。"_s,
                         u"3"_s, u"5"_s);
    lesson[2] =
        sentence({token(u"Tom"_s, true), token(u"likes"_s), token(u"apples"_s), token(u"too"_s)},
                 u"汤姆也喜欢苹果。"_s, u"5.5"_s, u"8"_s);
    Form1& f = inSelfBook(lesson);
    NewWordChooserWindow& w = newWordChooserWindow();
    w.openOn(f);
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.List1.list(1), u"[√] Tom"_s);
    EXPECT_EQ(w.List1.list(4), u"[  ] apples"_s);
    clickRow(w.List1, 1);
    w.Command1.click();
    EXPECT_EQ(marks(), (QList<int>{0, 0, 0}));
}

TEST_F(LessonChoosers, AddWordMarksTheWordThroughTheWordListMenuAndRefusesTheRest) {
    Form1& f = inSelfBook();
    ASSERT_GE(f.WordEnglishLabel.ubound(), 1);
    dialogs.queueMenuPick(u"添加单词至列表"_s);
    platform::testing::click(f.EnglishClickLabel(1), platform::forms::vbRightButton);
    AddWordWindow& w = addWordWindow();
    ASSERT_TRUE(w.isVisible());
    const QByteArray before = bytes(selfLessonPath());
    const struct {
        const char16_t* typed;
        const char16_t* message;
    } refused[] = {
        {u"banana", u"本课中没有单词“banana”，未添加"},
        {u"123", u"请输入英文单词"},
        {u"  ", u"请输入英文单词"},
        {u"to*", u"单词中不能含有“*”或“#”"},
        {u"like apples", u"请只输入一个单词"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        w.Text1.setText(QString::fromUtf16(c.typed));
        dialogs.clearRecords();
        w.Command1.click();
        EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf16(c.message)});
        EXPECT_EQ(bytes(selfLessonPath()), before);
    }
    w.Text1.setText(u"TOM"_s);
    dialogs.clearRecords();
    w.Command1.click();
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_EQ(marks(), (QList<int>{1, 1, 1}));
    EXPECT_EQ(w.Label2.caption(), u"已将“TOM”设为生词（2处）"_s);
    EXPECT_EQ(f.f.toVal(), 2);
    // Marked everywhere already: nothing to add.
    const QByteArray marked = bytes(selfLessonPath());
    w.Text1.setText(u"tom"_s);
    w.Command1.click();
    EXPECT_EQ(messageTexts(), QStringList{u"“tom”已经是本课的生词"_s});
    EXPECT_EQ(bytes(selfLessonPath()), marked);
}

// The learner clicks 添加 with two words typed: after the notice the box has the keyboard again,
// the refused text selected, so the word typed next replaces it.
TEST_F(LessonChoosers, AfterARefusedWordTheBoxHasTheKeyboardWithItsTextSelected) {
    Form1& f = inSelfBook();
    dialogs.queueMenuPick(u"添加单词至列表"_s);
    platform::testing::click(f.EnglishClickLabel(1), platform::forms::vbRightButton);
    AddWordWindow& w = addWordWindow();
    ASSERT_TRUE(w.isVisible());
    QApplication::setActiveWindow(w.widget());
    w.Text1.setFocus();
    platform::testing::typeText(w.Text1, u"like apples"_s);
    dialogs.clearRecords();
    platform::testing::clickOnScreen(w.Command1);
    EXPECT_EQ(messageTexts(), QStringList{u"请只输入一个单词"_s});
    EXPECT_EQ(QApplication::focusWidget(), w.Text1.widget());
    EXPECT_EQ(w.Text1.text(), u"like apples"_s);
    EXPECT_EQ(w.Text1.selStart(), 0);
    EXPECT_EQ(w.Text1.selLength(), 11);
}

}  // namespace
}  // namespace Didede

namespace Didede {
namespace {

TEST_F(LessonChoosers, TheSyntheticVoiceIsChosenKeptInTheSettingsAndUsed) {
    Form1& f = inSelfBook();
    choose(f, u"设置电子语音"_s);
    SyntheticVoiceWindow& w = syntheticVoiceWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.Combo1.text(), u"英音男声"_s);
    EXPECT_EQ(w.Combo2.text(), u"正常"_s);
    // Closed without saving: the voice stays.
    w.Combo1.setListIndex(1);
    w.Command3.click();
    EXPECT_EQ(platform::media::Speech::englishVoice(), u"en"_s);
    // Saved: used from now on, and kept in the settings across a restart.
    choose(f, u"设置电子语音"_s);
    w.Combo1.setListIndex(3);
    w.Combo2.setListIndex(0);
    w.Command2.click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(platform::media::Speech::englishVoice(), u"en-us+f3"_s);
    EXPECT_EQ(platform::media::Speech::englishWordsPerMinute(), 130);
    platform::media::Speech::setEnglishVoice(u"en"_s, 175);
    platform::forms::Forms::reset();
    Form1& again = opened();
    syntheticVoiceWindow().openOn(again);
    EXPECT_EQ(syntheticVoiceWindow().Combo1.text(), u"美音女声"_s);
    EXPECT_EQ(syntheticVoiceWindow().Combo2.text(), u"慢速"_s);
    // The speech window speaks English in it.
    speechWindow().Command2_Click();
    EXPECT_EQ(platform::media::Speech::englishVoice(), u"en-us+f3"_s);
    platform::media::Speech::setEnglishVoice(u"en"_s, 175);
}

}  // namespace
}  // namespace Didede
