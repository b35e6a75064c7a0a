// What the full text's new-word list menu "单词列表" does: open the add-word window, and with a
// row's word: remove it from the new words, open it in the word panel or practise it as a
// fill-in, show a phrase's part words or split the phrase, or show and read its sentence. Its
// "WebListWord" items (edit, web lookup, the sentence, its key mark, the notebook) are with the
// full text's settings. The press on the row made the row's word current (and its sentence) before
// the menu popped.
#include "Didede/dictionary/add_word_window.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/form.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

using platform::runtime::isEqual;

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

bool inMode(const Form1& m, int mode) {
    return isEqual(m.ModeIndex, mode).value_or(false);
}

}  // namespace

void Form2::ListAddWord_Click() {
    addWordWindow().openOn(mainWindow());
}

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

}  // namespace Didede
