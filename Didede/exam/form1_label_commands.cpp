// The commands of the main window's labels: one command per label index, none for the others.
// The "更多" links of six study panels show their help text, the covers reveal the Chinese (the
// covered texts of three panels cover it again), "再次测试" restarts its test, a pass label opens
// the score window, the exam centre saves and shows the exam, the exam bar's "×" leaves the exam,
// and a few toggles of the word panel, the word list, the engine hint and the timing editor.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/exam/daily_points_window.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"

namespace Didede {

namespace {

// The lines of the help texts; 0 in a text stands for an empty line.
constexpr const char16_t* kHelpLines[] = {
    u"【主要快捷键/操作说明】",                                                         // 1
    u"点击句子：选择并朗读句子",                                                        // 2
    u"点击标题右侧的气球图标：打开动画课件",                                            // 3
    u"右键点击句中单词（或Alt键+左键点击单词）：查词并朗读",                            // 4
    u"右键点击课本图片部分：弹出功能菜单",                                              // 5
    u"双击英文句子：显示中文句子",                                                      // 6
    u"【辅助快捷键/操作说明】",                                                         // 7
    u"鼠标按住句中单词（或查词窗口中的单词）：查看单词详解",                            // 8
    u"Alt键+鼠标按住句中单词（或查词窗口中的文本图标）：单词填空",                      // 9
    u"Ctrl键+鼠标右键点击句中单词：添加或取消生词",                                     // 10
    u"Ctrl键+鼠标点击句子：添加或取消重点句",                                           // 11
    u"Ctrl键+鼠标点击查词窗口中的单词：网络查词",                                       // 12
    u"Shift键+鼠标点击句子：将当前句子导入笔记本",                                      // 13
    u"点击页面空白处：暂停朗读，右键点击弹出功能菜单",                                  // 14
    u"双击英文句子：英文模式中显示中文句子",                                            // 15
    u"F1：生词选择器",                                                                  // 16
    u"F2：重点句选择器",                                                                // 17
    u"F3：查看/添加当前句注释",                                                         // 18
    u"F4：查看/添加当前课程笔记",                                                       // 19
    u"F5：查看课文统计",                                                                // 20
    u"F6：查看教材简介",                                                                // 21
    u"F7：课程复习",                                                                    // 22
    u"【生词列表快捷键/操作说明】",                                                     // 23
    u"点击生词列表中的单词：朗读单词，右键点击弹出功能菜单",                            // 24
    u"双击生词列表中的单词：查看并朗读单词所在句",                                      // 25
    u"按住生词列表中的单词：查看单词详解",                                              // 26
    u"Alt键+按住生词列表中的单词（或按住右侧文本图标）：单词填空",                      // 27
    u"Ctrl键+鼠标点击生词列表中的单词：网络查词",                                       // 28
    u"鼠标点击光标处的单词：逐字母填写该单词，右键点击可提示",                          // 29
    u"鼠标点击句中已拼写的单词：查词并朗读",                                            // 30
    u"鼠标按住“删除”按钮：快速删除单词/重置当前句子",                                   // 31
    u"鼠标按住“填写”按钮：快速填写单词/显示整条句子",                                   // 32
    u"鼠标按住“提示”按钮：提示整条句子",                                                // 33
    u"F6：单词词义、字母、读音等顺序提示（连续按下）",                                  // 34
    u"F7或左方向键：删除单词",                                                          // 35
    u"F8或右方向键：填写并跳转下一词",                                                  // 36
    u"F9： 朗读句子",                                                                   // 37
    u"F10：英文句子提示",                                                               // 38
    u"F11：中文句子提示",                                                               // 39
    u"F12：重做当前句子",                                                               // 40
    u"PageUp或上方向键：上一句",                                                        // 41
    u"PageDown或下方向键：下一句",                                                      // 42
    u"Alt键：A-B复读（朗读时连续按下选择AB点并复读）",                                  // 43
    u"Ctrl+F9：常速朗读-慢速朗读切换",                                                  // 44
    u"“\\”键：逐字母填写单词",                                                          // 45
    u"“=”键：填写单词",                                                                 // 46
    u"Pause Break键：暂停朗读",                                                         // 47
    u"鼠标右键点击光标处的单词：弹出提示菜单，点击相应选项可提示；连续点击顺序提示。",  // 48
    u"PageUp或上方向键：上一词",                                                        // 49
    u"PageDown或下方向键：下一词",                                                      // 50
    u"鼠标点击填空词：逐字母填写当前单词，填写后继续点击进入下一词；右键点击弹出提示菜单，"
    u"点击相应选项可以提示",              // 51
    u"鼠标点击句中其它单词：指定填空词",  // 52
    u"鼠标点击单词提示文本：查词并朗读",  // 53
    u"F7或左方向键：删除当前单词",        // 54
    u"F8或右方向键：填写当前单词",        // 55
    u"鼠标点击句中隐藏的单词：指定需要拼写的单词，连续点击顺序提示，点击空白处可以关闭提示"
    u"窗口",                                                                    // 56
    u"鼠标点击句中显示的单词：查词并朗读，右键点击可以将单词重新设为隐藏状态",  // 57
    u"鼠标点击拼写框：逐字母填写当前单词，右键点击可提示",                      // 58
    u"F7或左方向键：前移需要拼写的单词",                                        // 59
    u"F8或右方向键：后移需要拼写的单词",                                        // 60
    u"鼠标点击隐藏状态的英文：显示英文句子",                                    // 61
    u"鼠标点击隐藏状态的中文：显示中文句子",                                    // 62
    u"鼠标右键点击显示的英文句子：查词并朗读",                                  // 63
    u"回车键：检查句子",                                                        // 64
    u"F7：向前删除句子",                                                        // 65
    u"F8：向后填写句子",                                                        // 66

};

// The lines of help texts 1 to 9, in order.
const std::initializer_list<int> kHelpTexts[] = {
    {1, 0, 2, 3, 4, 5, 6, 0, 7, 0, 8, 9, 10, 11, 12, 13},
    {1,  0,  2,  14, 4,  15, 0,  7, 0,  8, 9,  10, 11, 12, 13,
     16, 17, 18, 19, 20, 21, 22, 0, 23, 0, 24, 25, 26, 27, 28},
    {29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47},
    {48, 30, 33, 34, 37, 38, 39, 40, 41, 42, 44, 43, 47},
    {37, 39, 49, 50},
    {51, 52, 53, 54, 55, 37, 39, 49, 50, 45},
    {56, 57, 58, 33, 34, 59, 60, 37, 38, 39, 40, 41, 42, 44, 43, 45, 46, 47},
    {56, 57, 33, 34, 59, 60, 37, 38, 39, 40, 41, 42, 44, 43, 47},
    {61, 62, 63, 64, 65, 66, 37, 38, 39, 40, 41, 42, 44, 43, 47},
};

// A cover and the text it hides: a click on either shows the other.
struct CoverPair {
    // The Label1 index that the click arrives with. LabelCommand looks it up here and hides that
    // same label.
    int clicked;
    // The Label1 index made visible in place of the clicked one, so that one label of the two
    // stays on screen.
    int shown;
};
// Each pair is entered twice, once per direction, because the lookup compares only `clicked`. With
// {118, 119} alone the text would be uncovered by 118, but a click on 119 would find no entry and
// could not cover it again.
constexpr CoverPair kCoveredTexts[] = {{118, 119}, {119, 118}, {120, 121},
                                       {121, 120}, {116, 117}, {117, 116}};

}  // namespace

QString Form1::HelpText(int n) {
    // The upper bound is the number of lists in kHelpTexts and has to grow with it. An `n` outside
    // the range gives an empty text instead of a read past the table.
    if (n < 1 || n > 9) {
        return {};
    }
    QStringList lines;
    for (const int line : kHelpTexts[n - 1]) {
        // The 0 has to be caught before the subtraction, since it would otherwise read index -1.
        // Text 5, for example, is {37, 39, 49, 50} and takes elements 36, 38, 48 and 49.
        lines << (line == 0 ? QString() : QString::fromUtf16(kHelpLines[line - 1]));
    }
    // The break goes between entries only, with none after the last. An empty entry therefore
    // leaves two breaks in a row, which shows as a blank line: text 1 begins with {1, 0, 2}, so
    // its heading stands apart from what follows.
    return lines.join(QStringLiteral("\r\n"));
}

// Texts 1 and 2 name the shortcut keys first in the title, the others the instructions. There is
// no range check here, so a number that HelpText answers with an empty text still gets a title.
QString Form1::HelpTitle(int n) {
    return n <= 2 ? QStringLiteral(u"快捷键 & 操作说明") : QStringLiteral(u"操作说明 & 快捷键");
}

// LabelCommand reaches this with 1 to 9: label 416 gives text 1, 267 gives 2, 74 gives 3 or 4, 85
// gives 5 or 6, 109 gives 7 or 8, and 155 gives 9.
void Form1::ShowHelpText(int n) {
    VoicePause();
    platform::forms::MsgBox(HelpText(n), platform::forms::vbOKOnly | platform::forms::vbInformation,
                            HelpTitle(n));
}

// Writes what the exam centre displays: state and score are taken from the captions of labels 376
// and 383, not from separate variables. Those labels must therefore already show the lesson named
// by label 13 when this is called.
void Form1::SaveExamStatus() {
    // Both fields of the lesson's own entry change in one save; a list without the entry stays.
    StudyListData = RichTextBox4.text();
    // The title is the key for finding the entry, for both field changes and for the comparison
    // with the unsaved exam below.
    const QString title = Label1(13).caption();
    // On this early return StudyListData has already been refreshed from RichTextBox4, but nothing
    // is saved and the unsaved mark stays.
    if (!lessons::findStudyListEntry(StudyListData, title)) {
        return;
    }
    QString list = lessons::setStudyListField(StudyListData, title, lessons::kExamState,
                                              Label1(376).caption());
    // This call works on `list`, the result of the first one. Starting again from StudyListData
    // would lose the state just set. The score goes in as the caption's text, so a score of 93
    // shown as "093" keeps its leading zero.
    list = lessons::setStudyListField(list, title, lessons::kExamScore, Label1(383).caption());
    StudyListData = list;
    // Kept: from now on the list holds what the lesson's loads show.
    if (SaveStudyList() && CurrentBook == UnsavedExamCourse && title == UnsavedExamLesson) {
        // Reached only after a successful save of the very exam that is marked, by course and
        // title. A failed save, or a save of another lesson, leaves the mark in place. Clearing
        // the lesson alone is enough, because the condition needs both names to match.
        UnsavedExamLesson.clear();
    }
}

// Returns true when the index has a command, even if that command ended without doing anything, as
// SaveExamStatus does for a lesson not in the list. False means only that the index is unknown
// here.
bool Form1::LabelCommand(int Index) {
    // The cover pairs are searched before the switch, so a case added below for an index from 116
    // to 121 would never be reached.
    for (const CoverPair& pair : kCoveredTexts) {
        if (pair.clicked == Index) {
            Label1(Index).setVisible(false);
            Label1(pair.shown).setVisible(true);
            return true;
        }
    }
    switch (Index) {
        case 416:
            ShowHelpText(1);
            break;
        case 386:
            LeaveExam();
            break;
        case 384:
        case 348:
        case 322:
        case 303:
        case 296:
        case 294:
            ShowResults();
            break;
        case 381:
            SaveExamStatus();
            break;
        case 372:
            SaveTestLesson();
            break;
        case 356:
            ChineseReturn();
            break;
        case 330:
            SelectReturn();
            break;
        case 262:
            WordReturn();
            break;
        case 297:
            WriteReturn();
            break;
        case 295:
            OrderToReturn();
            break;
        case 184:
            // The statistics panel's points area: the daily points, in a window of its own.
            showDailyPoints(*this, false, true);
            break;
        case 272:
        case 273:
            // Both level labels share this code, and `Index` tells which caption becomes the
            // level. It is stored before msl(), which is given no argument.
            CurrentWordLevel = Label1(Index).caption();
            msl();
            break;
        case 267:
            ShowHelpText(2);
            break;
        case 74:
            // WriteTestMode chooses between two texts here and again for label 109: 0 gives text 3
            // or 7, any other value 4 or 8.
            ShowHelpText(WriteTestMode.toVal() == 0 ? 3 : 4);
            break;
        case 85:
            // Compared as text, so exactly "1" gives text 5 and anything else text 6.
            ShowHelpText(TM48.toText() == QStringLiteral("1") ? 5 : 6);
            break;
        case 93:
        case 94:
            // The backup engine when the default one cannot read.
            Picture7(30).setVisible(false);
            // The option is switched before ChangePlayMode runs, as the call itself carries no
            // choice of engine.
            Option3.setValue(true);
            ChangePlayMode();
            platform::forms::MsgBox(QStringLiteral(u"语音引擎更换完毕"),
                                    platform::forms::vbOKOnly | platform::forms::vbInformation,
                                    QStringLiteral(u"提示"));
            break;
        case 109:
            ShowHelpText(WriteTestMode.toVal() == 0 ? 7 : 8);
            break;
        // The covers 122, 115 and 114 hide text held in controls outside the Label1 array, so the
        // pair table cannot describe them. These cases only uncover; nothing in this method covers
        // the text again.
        case 122:
            Label1(122).setVisible(false);
            ClickWordChineseLabel.setVisible(true);
            break;
        case 115:
            Label1(115).setVisible(false);
            WriteWordChineseLabel.setVisible(true);
            break;
        case 114:
            Label1(114).setVisible(false);
            SenChineseLabel.setVisible(true);
            ShowNoteLine(true);
            break;
        case 127:
        case 128:
            if (platform::runtime::equalsOrUnevaluable(ModeIndex, 6) ||
                platform::runtime::equalsOrUnevaluable(ModeIndex, 9)) {
                // Modes 6 and 9, the meaning choice and the word fill, go word by word and restart
                // at this call. Other modes, such as 8 and 10, go by sentence and take the other
                // branch.
                WordFrist();
            } else {
                SenFrist();
            }
            break;
        case 143:
            // The current word's card.
            ShowWordPicture();
            break;
        case 144: {
            // The meaning shown in black with its entry, or covered again.
            platform::forms::Label& meaning = Label1(144);
            // No flag records the state: the meaning counts as covered while its text colour
            // equals the back colour of label 221. That colour must differ from black, or the
            // label would always read as covered and a click could never hide the meaning again.
            const bool covered = meaning.foreColor() == Label1(221).backColor();
            if (covered) {
                meaning.setForeColor(platform::forms::rgb(0, 0, 0));
                // While covered, the label holds MeaningMask instead of the meaning, so the text
                // is fetched again from the word card's label, with whatever that holds at the
                // moment of the click.
                meaning.setCaption(wordPictureForm().WordChineseTextLabel.caption());
            } else {
                meaning.setForeColor(Label1(221).backColor());
                meaning.setCaption(MeaningMask);
            }
            // `covered` still holds the state from before the click, so true here means the
            // meaning has just been revealed and the entry appears with it. Comparing the colours
            // again at this point would give the opposite answer.
            RichTextBox5.setVisible(covered);
            Picture7(62).setVisible(covered);
            break;
        }
        case 150:
            WordHelp();
            break;
        case 151:
            Label1(151).setVisible(false);
            VoiceChineseTextLabel.setVisible(true);
            break;
        case 155:
            ShowHelpText(9);
            break;
        case 166:
            // The word list's "重置": the view applied afresh, no hover pending, and the badges
            // of the row clicked last gone with what they told of it.
            ListMode();
            HoverRowIndex = 0;
            ModeShape(29).setVisible(false);
            for (int badge : {61, 67, 71}) {
                Picture7(badge).setVisible(false);
            }
            break;
        case 227:
            wordPictureForm().hide();
            break;
        case 134:
            wordPictureForm().hide();
            Picture7(49).setVisible(false);
            break;
        case 234:
            // "批量调节>>" uncovers the timing editor's batch row.
            Picture7(20).setHeight(2300 * DpiRatio);
            // The height is set outright, not added to, so further clicks change nothing. It
            // scales with the display: a DpiRatio of 1.5 gives 3450.
            break;
        default:
            // Leaves the method directly, while each case above breaks out of the switch to the
            // common true below. A new case that forgets its break would run on into the next
            // command.
            return false;
    }
    return true;
}

}  // namespace Didede
