// What the full text's new-word list menu "单词列表" does with a row's word: remove it from the new
// words, open it in the word panel or practise it as a fill-in, show a phrase's part words or
// split the phrase, edit it on its card, look it up on the web, show and read its sentence, make
// that sentence a key sentence, or send it to the notebook. The press on the row made the row's
// word current (and its sentence) before the menu popped.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

using platform::forms::MsgBox;
using platform::forms::vbInformation;
using platform::forms::vbOKOnly;
using platform::runtime::isEqual;

const QString kTip = QStringLiteral(u"提示");

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

bool inMode(const Form1& m, int mode) {
    return isEqual(m.ModeIndex, mode).value_or(false);
}

}  // namespace

void Form2::ListDelWord_Click() {
    Form1& m = mainWindow();
    if (inMode(m, 6)) {
        m.AddKeyWord();
        m.SenSetWord = true;
        m.SetSenKeyWord();
        m.SenSetWord = false;
    } else if (inMode(m, 1)) {
        m.DelKeyWord();
    }
    m.GetWord();
}

// Unlike the card menu's items of the same captions, the list's two stay in the window as it is
// (no leaving full screen or the mini window, no video layout).
void Form2::ToRecordMode_Click() {
    Form1& m = mainWindow();
    if (CurrentWordRead.isChecked()) {
        m.ReadWord();
    }
    m.ModeIndex = 6;
    m.ModeSelect();
    m.SetFoc();
    m.MoveTabMarker(6);
    m.IntoRecord();
    m.Picture7(63).setVisible(true);
    m.Picture7(49).setVisible(false);
    if (!WordLate(0).isChecked()) {
        m.WordFindView();
    }
}

void Form2::ListToWrite_Click() {
    Form1& m = mainWindow();
    if (CurrentWordRead.isChecked()) {
        m.ReadWord();
    }
    m.ModeIndex = 9;
    m.ModeSelect();
    m.SetFoc();
    m.MoveTabMarker(9);
    m.IntoWordMode();
    m.Picture7(59).setVisible(true);
    m.Picture7(49).setVisible(false);
}

void Form2::LookThisSen_Click() {
    WebListWord_Click(3);
}

void Form2::LookWordFind_Click() {
    Form1& m = mainWindow();
    m.WordEditMode = true;
    m.LookChinese();
}

void Form2::CutListWord_Click() {
    mainWindow().CutListSet();
}

void Form2::WebListWord_Click(int Index) {
    Form1& m = mainWindow();
    switch (Index) {
        case 0:  // "编辑当前单词": the card opens pinned, its text icon leads to the edit items
            MsgBox(QStringLiteral(u"请在弹出的查词窗口中点击文本图标，在菜单中选择“编辑当前单词”"
                                  u"并选择需要修改的项目，完成修改后请点击空白处或按回车保存"),
                   vbOKOnly | vbInformation, kTip);
            m.WordEditMode = true;
            m.LookChinese();
            break;
        case 1:
            m.OpenWebDictionary(m.Label1(142).caption());
            break;
        case 3:  // the word's sentence laid out in its popup, played; the popup stays open
            m.MenuWordSen = true;
            m.WordSenTip();
            m.hdw();
            break;
        case 4:  // "将单词所在句设为重点句": the toggle, without a notice
            m.AllSetWord = true;
            m.SetAllKeySen();
            m.AllSetWord = false;
            break;
        case 5:
            // Into the notebook; in the notebook out of it, but not from a filtered view. No tip
            // and no count here.
            if (m.CurrentBook != QString::fromUtf16(catalogue::kNotebookCourse)) {
                m.SetNote();
            } else if (isEqual(m.ShowLessonMode, 1).value_or(false)) {
                MsgBox(QStringLiteral(u"请切换回“显示全文”模式再删除"), vbOKOnly | vbInformation,
                       kTip);
            } else {
                m.ToDel();
            }
            break;
        default:
            break;  // the separators
    }
}

}  // namespace Didede
