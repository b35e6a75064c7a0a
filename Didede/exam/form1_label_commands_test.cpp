// The main window's label commands as a learner clicks them: the help texts of the "更多" links
// line by line, the covers, the restarts and pass labels, the exam centre's "保存" in the lesson's
// own study-list entry, the backup engine, the meaning's toggle, and a label without a command.
#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/exam/daily_points_window.h"
#include "Didede/exam/score_window.h"
#include "Didede/lessons/study_list.h"
#include "Didede/menus/form2.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::click;

// Drives the main window's labels through Label1_Click and checks what a click leaves behind:
// captions and visibility on Form1, recorded message boxes, the saved study list and the windows
// it opens. The tests start from ready(), then put the form into a known state, click a label by
// its number and read the result. kHelp holds the expected help texts, one list of lines per text,
// and the first test picks them by position, so the order of the lists must match the text numbers
// in its table.
const QStringList kHelp[] = {
    // help text 1
    {u"【主要快捷键/操作说明】"_s, u""_s, u"点击句子：选择并朗读句子"_s,
     u"点击标题右侧的气球图标：打开动画课件"_s,
     u"右键点击句中单词（或Alt键+左键点击单词）：查词并朗读"_s,
     u"右键点击课本图片部分：弹出功能菜单"_s, u"双击英文句子：显示中文句子"_s, u""_s,
     u"【辅助快捷键/操作说明】"_s, u""_s, u"鼠标按住句中单词（或查词窗口中的单词）：查看单词详解"_s,
     u"Alt键+鼠标按住句中单词（或查词窗口中的文本图标）：单词填空"_s,
     u"Ctrl键+鼠标右键点击句中单词：添加或取消生词"_s, u"Ctrl键+鼠标点击句子：添加或取消重点句"_s,
     u"Ctrl键+鼠标点击查词窗口中的单词：网络查词"_s,
     u"Shift键+鼠标点击句子：将当前句子导入笔记本"_s},
    // help text 2
    {u"【主要快捷键/操作说明】"_s,
     u""_s,
     u"点击句子：选择并朗读句子"_s,
     u"点击页面空白处：暂停朗读，右键点击弹出功能菜单"_s,
     u"右键点击句中单词（或Alt键+左键点击单词）：查词并朗读"_s,
     u"双击英文句子：英文模式中显示中文句子"_s,
     u""_s,
     u"【辅助快捷键/操作说明】"_s,
     u""_s,
     u"鼠标按住句中单词（或查词窗口中的单词）：查看单词详解"_s,
     u"Alt键+鼠标按住句中单词（或查词窗口中的文本图标）：单词填空"_s,
     u"Ctrl键+鼠标右键点击句中单词：添加或取消生词"_s,
     u"Ctrl键+鼠标点击句子：添加或取消重点句"_s,
     u"Ctrl键+鼠标点击查词窗口中的单词：网络查词"_s,
     u"Shift键+鼠标点击句子：将当前句子导入笔记本"_s,
     u"F1：生词选择器"_s,
     u"F2：重点句选择器"_s,
     u"F3：查看/添加当前句注释"_s,
     u"F4：查看/添加当前课程笔记"_s,
     u"F5：查看课文统计"_s,
     u"F6：查看教材简介"_s,
     u"F7：课程复习"_s,
     u""_s,
     u"【生词列表快捷键/操作说明】"_s,
     u""_s,
     u"点击生词列表中的单词：朗读单词，右键点击弹出功能菜单"_s,
     u"双击生词列表中的单词：查看并朗读单词所在句"_s,
     u"按住生词列表中的单词：查看单词详解"_s,
     u"Alt键+按住生词列表中的单词（或按住右侧文本图标）：单词填空"_s,
     u"Ctrl键+鼠标点击生词列表中的单词：网络查词"_s},
    // help text 3
    {u"鼠标点击光标处的单词：逐字母填写该单词，右键点击可提示"_s,
     u"鼠标点击句中已拼写的单词：查词并朗读"_s, u"鼠标按住“删除”按钮：快速删除单词/重置当前句子"_s,
     u"鼠标按住“填写”按钮：快速填写单词/显示整条句子"_s, u"鼠标按住“提示”按钮：提示整条句子"_s,
     u"F6：单词词义、字母、读音等顺序提示（连续按下）"_s, u"F7或左方向键：删除单词"_s,
     u"F8或右方向键：填写并跳转下一词"_s, u"F9： 朗读句子"_s, u"F10：英文句子提示"_s,
     u"F11：中文句子提示"_s, u"F12：重做当前句子"_s, u"PageUp或上方向键：上一句"_s,
     u"PageDown或下方向键：下一句"_s, u"Alt键：A-B复读（朗读时连续按下选择AB点并复读）"_s,
     u"Ctrl+F9：常速朗读-慢速朗读切换"_s, u"“\\”键：逐字母填写单词"_s, u"“=”键：填写单词"_s,
     u"Pause Break键：暂停朗读"_s},
    // help text 4
    {u"鼠标右键点击光标处的单词：弹出提示菜单，点击相应选项可提示；连续点击顺序提示。"_s,
     u"鼠标点击句中已拼写的单词：查词并朗读"_s, u"鼠标按住“提示”按钮：提示整条句子"_s,
     u"F6：单词词义、字母、读音等顺序提示（连续按下）"_s, u"F9： 朗读句子"_s,
     u"F10：英文句子提示"_s, u"F11：中文句子提示"_s, u"F12：重做当前句子"_s,
     u"PageUp或上方向键：上一句"_s, u"PageDown或下方向键：下一句"_s,
     u"Ctrl+F9：常速朗读-慢速朗读切换"_s, u"Alt键：A-B复读（朗读时连续按下选择AB点并复读）"_s,
     u"Pause Break键：暂停朗读"_s},
    // help text 5
    {u"F9： 朗读句子"_s, u"F11：中文句子提示"_s, u"PageUp或上方向键：上一词"_s,
     u"PageDown或下方向键：下一词"_s},
    // help text 6
    {u"鼠标点击填空词：逐字母填写当前单词，填写后继续点击进入下一词；右键点击弹出提示菜单，点击相应选项可以提示"_s,
     u"鼠标点击句中其它单词：指定填空词"_s, u"鼠标点击单词提示文本：查词并朗读"_s,
     u"F7或左方向键：删除当前单词"_s, u"F8或右方向键：填写当前单词"_s, u"F9： 朗读句子"_s,
     u"F11：中文句子提示"_s, u"PageUp或上方向键：上一词"_s, u"PageDown或下方向键：下一词"_s,
     u"“\\”键：逐字母填写单词"_s},
    // help text 7
    {u"鼠标点击句中隐藏的单词：指定需要拼写的单词，连续点击顺序提示，点击空白处可以关闭提示窗口"_s,
     u"鼠标点击句中显示的单词：查词并朗读，右键点击可以将单词重新设为隐藏状态"_s,
     u"鼠标点击拼写框：逐字母填写当前单词，右键点击可提示"_s, u"鼠标按住“提示”按钮：提示整条句子"_s,
     u"F6：单词词义、字母、读音等顺序提示（连续按下）"_s, u"F7或左方向键：前移需要拼写的单词"_s,
     u"F8或右方向键：后移需要拼写的单词"_s, u"F9： 朗读句子"_s, u"F10：英文句子提示"_s,
     u"F11：中文句子提示"_s, u"F12：重做当前句子"_s, u"PageUp或上方向键：上一句"_s,
     u"PageDown或下方向键：下一句"_s, u"Ctrl+F9：常速朗读-慢速朗读切换"_s,
     u"Alt键：A-B复读（朗读时连续按下选择AB点并复读）"_s, u"“\\”键：逐字母填写单词"_s,
     u"“=”键：填写单词"_s, u"Pause Break键：暂停朗读"_s},
    // help text 8
    {u"鼠标点击句中隐藏的单词：指定需要拼写的单词，连续点击顺序提示，点击空白处可以关闭提示窗口"_s,
     u"鼠标点击句中显示的单词：查词并朗读，右键点击可以将单词重新设为隐藏状态"_s,
     u"鼠标按住“提示”按钮：提示整条句子"_s, u"F6：单词词义、字母、读音等顺序提示（连续按下）"_s,
     u"F7或左方向键：前移需要拼写的单词"_s, u"F8或右方向键：后移需要拼写的单词"_s,
     u"F9： 朗读句子"_s, u"F10：英文句子提示"_s, u"F11：中文句子提示"_s, u"F12：重做当前句子"_s,
     u"PageUp或上方向键：上一句"_s, u"PageDown或下方向键：下一句"_s,
     u"Ctrl+F9：常速朗读-慢速朗读切换"_s, u"Alt键：A-B复读（朗读时连续按下选择AB点并复读）"_s,
     u"Pause Break键：暂停朗读"_s},
    // help text 9
    {u"鼠标点击隐藏状态的英文：显示英文句子"_s, u"鼠标点击隐藏状态的中文：显示中文句子"_s,
     u"鼠标右键点击显示的英文句子：查词并朗读"_s, u"回车键：检查句子"_s, u"F7：向前删除句子"_s,
     u"F8：向后填写句子"_s, u"F9： 朗读句子"_s, u"F10：英文句子提示"_s, u"F11：中文句子提示"_s,
     u"F12：重做当前句子"_s, u"PageUp或上方向键：上一句"_s, u"PageDown或下方向键：下一句"_s,
     u"Ctrl+F9：常速朗读-慢速朗读切换"_s, u"Alt键：A-B复读（朗读时连续按下选择AB点并复读）"_s,
     u"Pause Break键：暂停朗读"_s},
};

class LabelCommands : public WordTest {
  protected:
    // The records are cleared after onWords(), so a dialog recorded on the way to that state does
    // not count when a test expects exactly one message from its click.
    Form1& ready() {
        Form1& f = onWords();
        dialogs.clearRecords();
        return f;
    }
};

TEST_F(LabelCommands, TheMoreLinksShowTheirHelpTextLineByLine) {
    // A row without a setting clicks the label with the form as it is. The same label can lead to
    // different texts: 74 shows text 3 with WriteTestMode 0, but text 4 with 1 or 2. The row "1 "
    // for TM48 expects text 6 and not 5, so the setting must be compared exactly, without trimming
    // it or reading it as a number.
    const struct {
        int label;
        const char* setting;  // "TM48" or "WriteTestMode"
        const char* value;
        // Counts from 1, so the lookup in kHelp subtracts 1.
        int text;
    } cases[] = {
        {416, nullptr, nullptr, 1},     {267, nullptr, nullptr, 2},
        {74, "WriteTestMode", "0", 3},  {74, "WriteTestMode", "1", 4},
        {74, "WriteTestMode", "2", 4},  {85, "TM48", "1", 5},
        {85, "TM48", "0", 6},           {85, "TM48", "", 6},
        {85, "TM48", "1 ", 6},          {109, "WriteTestMode", "0", 7},
        {109, "WriteTestMode", "1", 8}, {155, nullptr, nullptr, 9},
    };
    Form1& f = ready();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label << " " << (c.value ? c.value : "-"));
        // The records would otherwise add up over the rows, and the check for one message would
        // fail from the second row on.
        dialogs.clearRecords();
        // The QByteArray makes this a comparison of the characters; two plain char pointers would
        // be compared by address. The null test has to come first, for the rows without a setting.
        if (c.setting && QByteArray(c.setting) == "TM48") {
            f.TM48 = QString::fromUtf8(c.value);
        } else if (c.setting) {
            f.WriteTestMode = QString::fromUtf8(c.value).toInt();
        }
        f.Label1_Click(c.label);
        // Must be an ASSERT, because the next line reads element 0, which does not exist when no
        // message was shown.
        ASSERT_EQ(dialogs.messages().size(), 1);
        const auto& shown = dialogs.messages()[0];
        // The split keeps empty parts, so a blank line in the message has to match an empty string
        // in kHelp: a heading followed by two line breaks gives the heading and then an empty
        // entry.
        EXPECT_EQ(shown.text.split(u"\r\n"_s), kHelp[c.text - 1]);
        // A line break at either end would appear in the split as an empty first or last entry,
        // which none of the lists has.
        EXPECT_FALSE(shown.text.startsWith(u"\r\n"_s));
        EXPECT_FALSE(shown.text.endsWith(u"\r\n"_s));
        // Texts 1 and 2 carry the title with the shortcuts named first; texts 3 to 9 carry it the
        // other way round.
        EXPECT_EQ(shown.title, c.text <= 2 ? u"快捷键 & 操作说明"_s : u"操作说明 & 快捷键"_s);
        EXPECT_EQ(shown.style, platform::forms::vbOKOnly | platform::forms::vbInformation);
    }
}

TEST_F(LabelCommands, TheCoversRevealAndTheCoveredTextsCoverAgain) {
    Form1& f = ready();
    // 118 and 119, 120 and 121, and 116 and 117 are pairs that work in both directions: a click on
    // either one hides it and shows its partner. The other four rows are tested in one direction
    // only.
    const struct {
        int label;
        platform::forms::Control* shown;
    } cases[] = {
        {122, &f.ClickWordChineseLabel}, {115, &f.WriteWordChineseLabel},
        {151, &f.VoiceChineseTextLabel}, {118, &f.Label1(119)},
        {119, &f.Label1(118)},           {120, &f.Label1(121)},
        {121, &f.Label1(120)},           {116, &f.Label1(117)},
        {117, &f.Label1(116)},           {114, &f.SenChineseLabel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both controls start in the opposite of the expected state, so a click that does nothing
        // fails both checks below.
        f.Label1(c.label).setVisible(true);
        c.shown->setVisible(false);
        f.Label1_Click(c.label);
        EXPECT_FALSE(f.Label1(c.label).isVisible());
        EXPECT_TRUE(c.shown->isVisible());
    }
    // The sentence browse's cover shows the no-note picture only without a note.
    for (const bool note : {false, true}) {
        // The pass without a note comes first and leaves the picture visible, so the second pass
        // succeeds only if the picture is taken away again once there is a note.
        f.SenNoteText.setText(note ? u"注释"_s : QString());
        f.Label1(114).setVisible(true);
        f.Label1_Click(114);
        EXPECT_EQ(f.NoneNotePicture.isVisible(), !note);
        EXPECT_TRUE(f.SenNoteText.isVisible());
    }
}

TEST_F(LabelCommands, ThePassLabelsShowTheScoresAndTheRestartLinksTakeTheTestAgain) {
    Form1& f = ready();
    for (const int label : {348, 322, 303, 296, 294, 384}) {
        SCOPED_TRACE(label);
        // Unloaded before each click, so a window left open by the previous label cannot satisfy
        // the check.
        scoreWindow().unload();
        f.Label1_Click(label);
        EXPECT_TRUE(scoreWindow().isVisible());
    }
    // "再次测试" of the meaning choice strips its marks from the lesson.
    ASSERT_TRUE(f.LessonData.toText().contains(u"（选择正确）"_s) ||
                f.BasicLabel(2).caption().contains(u"（选择正确）"_s));
    // The assertion above makes sure that the mark is present, in the lesson data or in the label,
    // before the restart is expected to remove it.
    f.Label1_Click(330);
    EXPECT_FALSE(f.BasicLabel(2).caption().contains(u"（选择正确）"_s));
    // The pass label has to stand at the first pass again after the restart.
    EXPECT_EQ(f.Label1(322).caption(), u"[第1遍]"_s);
}

TEST_F(LabelCommands, SaveChangesFieldsFifteenAndSixteenOfTheLessonsOwnEntryOnly) {
    Form1& f = ready();
    // Unit 10 stands before Unit 1 in the list, so a search that accepted "Unit 1" as the mere
    // beginning of a name would stop at the wrong entry.
    const QString unit10 = lessons::newStudyListEntry(u"Unit 10"_s);
    const QString unit1 = lessons::newStudyListEntry(u"Unit 1"_s);
    const QString list = u"*"_s + unit10 + u"*"_s + unit1 + u"*"_s;
    f.RichTextBox4.setText(list);
    // The list is held in two places, the text box and StudyListData; both get the same text so
    // that they agree before the save.
    f.StudyListData = list;
    // Label 13 names the lesson whose entry is changed; 376 and 383 supply the exam state and the
    // score that the click on 381 stores.
    f.Label1(13).setCaption(u"Unit 1"_s);
    f.Label1(376).setCaption(u"已完成"_s);
    f.Label1(383).setCaption(u"064"_s);
    f.Label1_Click(381);
    QString expected =
        lessons::setStudyListField(list, u"Unit 1"_s, lessons::kExamState, u"已完成"_s);
    // Works on the result of the first call, so the expected list has both fields changed.
    expected = lessons::setStudyListField(expected, u"Unit 1"_s, lessons::kExamScore, u"064"_s);
    EXPECT_EQ(f.RichTextBox4.text(), expected);
    // Line breaks are removed from the file's text first, so that the entries can be searched and
    // compared as one continuous string.
    const QString saved =
        lessons::withoutLineBreaks(read(lessons::studyListFilePath(f.CurrentBook)));
    // The separators on both sides are part of the search, so the whole entry has to be unchanged,
    // with nothing added at its beginning or end.
    EXPECT_TRUE(saved.contains(u"*"_s + unit10 + u"*"_s)) << "Unit 10 unchanged";
    const auto pos = lessons::findStudyListEntry(saved, u"Unit 1"_s);
    ASSERT_TRUE(pos);
    const QString entry = lessons::studyListEntryText(saved, *pos);
    // The plain numbers 15 and 16 check the stored positions independently of the named constants
    // used to build the expected list. The score is compared as text, so "064" has to keep its
    // leading zero.
    EXPECT_EQ(lessons::studyListField(entry, 15), u"已完成"_s);
    EXPECT_EQ(lessons::studyListField(entry, 16), u"064"_s);
    // Compares the other fields from 0 to 20 with the fresh entry, so a save that shifted or
    // overwrote a neighbouring field is noticed; the number printed on failure tells which one.
    for (int k = 0; k <= 20; ++k) {
        if (k != 15 && k != 16) {
            EXPECT_EQ(lessons::studyListField(entry, k), lessons::studyListField(unit1, k)) << k;
        }
    }
    // A list without the lesson stays as it was.
    f.Label1(13).setCaption(u"Unit 2"_s);
    // Labels 376 and 383 still hold a state and a score here, yet the text box must neither gain
    // an entry for Unit 2 nor lose what was saved for Unit 1.
    f.Label1_Click(381);
    EXPECT_EQ(f.RichTextBox4.text(), expected);
}

TEST_F(LabelCommands, TheEngineLinksSwitchToTheBackupEngineBeforeTheMessage) {
    for (const int label : {93, 94}) {
        SCOPED_TRACE(label);
        // Fetched anew for each label, because the previous pass ended with a reset of the forms;
        // a reference taken before the loop must not be used across it.
        Form1& f = ready();
        // Starts with the other option chosen, so Option3 can only be on afterwards if the click
        // switched it.
        f.Option3.setValue(false);
        f.Option4.setValue(true);
        f.Picture7(30).setVisible(true);
        f.Label1_Click(label);
        EXPECT_FALSE(f.Picture7(30).isVisible());
        EXPECT_TRUE(f.Option3.value());
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.messages()[0].text, u"语音引擎更换完毕"_s);
        EXPECT_EQ(dialogs.messages()[0].title, u"提示"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(LabelCommands, TheMeaningTogglesAndTwoClicksCoverItAgain) {
    Form1& f = ready();
    // The revealed text is expected to come from the word card's caption, while MeaningMask is
    // what the second click puts back.
    wordPictureForm().WordChineseTextLabel.setCaption(u"汤姆"_s);
    f.MeaningMask = u"■■"_s;
    // Covered means that the text has this colour, the background of label 221, and that the
    // caption is the mask. The state is set up by hand here, together with the two hidden controls
    // that the first click has to show.
    const int cover = f.Label1(221).backColor();
    f.Label1(144).setForeColor(cover);
    f.Label1(144).setCaption(f.MeaningMask);
    f.RichTextBox5.setVisible(false);
    f.Picture7(62).setVisible(false);
    f.Label1_Click(144);
    EXPECT_EQ(f.Label1(144).caption(), u"汤姆"_s);
    EXPECT_EQ(f.Label1(144).foreColor(), platform::forms::rgb(0, 0, 0));
    EXPECT_TRUE(f.RichTextBox5.isVisible());
    EXPECT_TRUE(f.Picture7(62).isVisible());
    // The second click has to undo all four changes of the first: caption, colour, text box and
    // picture.
    f.Label1_Click(144);
    EXPECT_EQ(f.Label1(144).caption(), u"■■"_s);
    EXPECT_EQ(f.Label1(144).foreColor(), cover);
    EXPECT_FALSE(f.RichTextBox5.isVisible());
    EXPECT_FALSE(f.Picture7(62).isVisible());
}

TEST_F(LabelCommands, TheFirstLinksGoToTheFirstWordOrTheFirstSentenceByTheMode) {
    Form1& f = ready();
    // Both links are tried in each mode, eight combinations in all, because the result must depend
    // on the mode and not on which link was clicked.
    for (const int mode : {6, 9, 2, 4}) {
        for (const int label : {127, 128}) {
            SCOPED_TRACE(testing::Message() << mode << " " << label);
            f.om = 1;
            f.ModeIndex = mode;
            f.f = 3;
            // "x" is a marker: modes 6 and 9 have to replace it, modes 2 and 4 have to leave it
            // alone.
            f.CurrentWordIndex.setCaption(u"x"_s);
            f.Label1_Click(label);
            const bool word = mode == 6 || mode == 9;
            // The word modes go to the lesson's first new word, the others to the first sentence.
            EXPECT_EQ(f.CurrentWordIndex.caption() != u"x"_s, word);
            if (!word) {
                EXPECT_EQ(f.f.toVal(), 1);
            }
        }
    }
}

TEST_F(LabelCommands, TheSmallTogglesAndALabelWithoutCommand) {
    Form1& f = ready();
    // The timing editor's batch row, however often.
    for (int n = 0; n < 2; ++n) {
        f.Label1_Click(234);
        // Clicked twice with the same expected height, so the command must set the height and
        // neither add to it nor switch it back. The design height of 2300 is scaled by DpiRatio.
        EXPECT_FLOAT_EQ(f.Picture7(20).height(), 2300 * f.DpiRatio);
    }
    // The word list's reset.
    f.HoverRowIndex = 3;
    f.ModeShape(29).setVisible(true);
    f.Label1_Click(166);
    EXPECT_EQ(f.HoverRowIndex.toVal(), 0);
    EXPECT_FALSE(f.ModeShape(29).isVisible());
    // The sentence tip's sentence and the list's strip close the card (and the tip).
    for (const int label : {227, 134}) {
        wordPictureForm().show(&f);
        f.Picture7(49).setVisible(true);
        f.Label1_Click(label);
        EXPECT_FALSE(wordPictureForm().isVisible());
        // The two labels differ here: 227 closes the card but leaves Picture7(49) open, while 134
        // closes both.
        EXPECT_EQ(f.Picture7(49).isVisible(), label == 227);
    }
    // The word's phonetic opens its card.
    f.Label1_Click(143);
    // The loop above ended with the card closed, so it is this click that opened it.
    EXPECT_TRUE(wordPictureForm().isVisible());
    // The class badge becomes the current word's class.
    f.Label1(272).setCaption(u"中考"_s);
    f.Label1_Click(272);
    EXPECT_EQ(f.CurrentWordLevel.toText(), u"中考"_s);
    // The points area: the daily points in a window of their own.
    dialogs.clearRecords();
    f.Label1_Click(184);
    EXPECT_TRUE(dailyPointsWindow().isVisible());
    EXPECT_EQ(dailyPointsWindow().widget()->parentWidget(), nullptr) << "without owner";
    // Closed again so that it does not stay open for the checks that follow.
    dailyPointsWindow().unload();
    // A label of the statistics panel has no command: nothing changes.
    dialogs.clearRecords();
    // The card's state is remembered instead of assumed, since the clicks above have already
    // changed it; the click on 211 only has to leave it as it is.
    const bool card = wordPictureForm().isVisible();
    // False tells that the label has no command; the click that follows then has to pass without a
    // message or a new window.
    EXPECT_FALSE(f.LabelCommand(211));
    f.Label1_Click(211);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(wordPictureForm().isVisible(), card);
    // Asks for loaded and not for visible, so a score window that was created but kept hidden
    // would fail as well.
    EXPECT_FALSE(scoreWindow().isLoaded());
}

}  // namespace
}  // namespace Didede
