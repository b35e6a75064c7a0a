// The sub-modes of the study modes: the word panel's view (browse, click for the meaning, meaning
// choice), the new-word list's covering (one setting in the full-text menu and in the word list's
// own menu) and whether the list shows at all, sentence recall's sub-mode, the covered text's
// cover mode and the ordering's tile order and pass standard. Each choice writes the main
// window's variable, shows the items and panels of the chosen sub-mode and hands over to the
// routine that applies it; none checks whether the item was already chosen.
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"

namespace Didede {

namespace {

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

}  // namespace

void Form2::ConnectStudySettingHandlers() {
    WordLate.onClick([this](int Index) { WordLate_Click(Index); });
    WordPoint.onClick([this](int Index) { WordPoint_Click(Index); });
    ClickListWord.onClick([this](int Index) { ClickListWord_Click(Index); });
    CloseWordList.onClick([this] { CloseWordList_Click(); });
    ClickModeNum.onClick([this](int Index) { ClickModeNum_Click(Index); });
    CurrentClickMode.onClick([this](int Index) { CurrentClickMode_Click(Index); });
    RSW.onClick([this](int Index) { RSW_Click(Index); });
    WordOrderTab.onClick([this](int Index) { WordOrderTab_Click(Index); });
    OrderRightSet.onClick([this](int Index) { OrderRightSet_Click(Index); });
    RightNum.onClick([this](int Index) { RightNum_Click(Index); });
}

// ---- The word panel ----

void Form2::WordLate_Click(int Index) {
    if (Index < 0 || Index > 2) {
        return;
    }
    Form1& f = mainWindow();
    f.VoicePause();
    for (int i = 0; i <= 2; ++i) {
        WordLate(i).setChecked(false);
    }
    if (Index == 1 && f.WordAutoMode) {
        WordMeaningLateNotices();
    }
    WordLate(Index).setChecked(true);
    f.ViewIndex = Index + 1;
    // Browse and click-for-meaning play the sentence; meaning choice is a test with its panel
    // and its scores.
    const bool reading = Index != 2;
    f.SelectModePicture.setVisible(!reading);
    for (Menu* item : {&SelectPlayMode(0), &SelectPlayMode(1), &RecordModeRead, &RecordReadTime,
                       &vju, &mbn, &RecordPlayRate, &WordToolColor}) {
        item->setVisible(reading);
    }
    SelectPlayMode(2).setVisible(!reading);
    SelectPlayMode(3).setVisible(!reading);
    f.WordChineseSet();
    f.ReadWord();
    MoveTick(WordLate, Index, WordLateIndex);
}

// ---- The new-word list: one view in two menus, and the list shown or not ----

namespace {

void chooseWordListView(Form2& m, int index) {
    for (Form2::MenuArray* list : {&m.WordPoint, &m.ClickListWord}) {
        for (int i = 0; i <= 3; ++i) {
            (*list)(i).setChecked(false);
        }
        (*list)(index).setChecked(true);
    }
    Form1& f = mainWindow();
    f.WordStudyIndex = index;
    f.ListMode();
}

}  // namespace

void Form2::WordPoint_Click(int Index) {
    if (Index < 0 || Index > 3) {
        return;
    }
    chooseWordListView(*this, Index);
    MoveTick(WordPoint, Index, WordPointIndex);
}

void Form2::ClickListWord_Click(int Index) {
    if (Index < 0 || Index > 3) {
        return;
    }
    chooseWordListView(*this, Index);
    MoveTick(ClickListWord, Index, ClickListWordIndex);
}

void Form2::CloseWordList_Click() {
    Form1& f = mainWindow();
    if (platform::runtime::isEqual(f.CloseWord, 1).value_or(false)) {
        f.CloseWord = 0;
        CloseWordList.setCaption(QStringLiteral(u"隐藏生词列表"));
        WordStudyMode.setEnabled(true);
    } else {
        f.CloseWord = 1;
        CloseWordList.setCaption(QStringLiteral(u"显示生词列表"));
        WordStudyMode.setEnabled(false);
    }
    f.LoadData();
}

// ---- Sentence recall ----

void Form2::ClickModeNum_Click(int Index) {
    if (Index < 0 || Index > 2) {
        return;
    }
    Form1& f = mainWindow();
    f.ClickModeRest();
    for (int i : {1, 0, 2}) {
        ClickModeNum(i).setChecked(false);
    }
    ClickModeNum(Index).setChecked(true);
    f.TM27 = QString::number(Index);
    // Hover-read loops the word under the pointer; listen-and-choose is a test with its panel and
    // its scores and nothing to uncover.
    const bool hover = Index == 0;
    const bool choice = Index == 2;
    CueWordPlay.setVisible(hover);
    SetReadInt.setVisible(hover);
    f.SoundChineseModePicture.setVisible(choice);
    CueWordLevel.setVisible(!choice);
    ClickSetChinese.setVisible(!choice);
    CurrentClickMode(2).setVisible(choice);
    f.ClickWordModeCommand(4).setVisible(!choice);
    f.ClickText();
    MoveTick(ClickModeNum, Index, ClickModeNumIndex);
}

void Form2::CurrentClickMode_Click(int Index) {
    if (Index == 2) {
        mainWindow().ShowResults();
    }
}

// ---- The covered text ----

void Form2::RSW_Click(int Index) {
    if (Index < 0 || Index > 2) {
        return;
    }
    Form1& f = mainWindow();
    f.VoicePause();
    switch (Index) {
        case 0:
            f.PointEnglish();
            break;
        case 1:
            f.PointChinese();
            break;
        default:
            f.PointEnglishChinese();
            break;
    }
    f.SetFoc();
    // The pop-up points tick the list again from ClickMode once the menu has closed.
    MoveTick(RSW, Index, RSWIndex, false);
}

// ---- Sentence ordering ----

void Form2::WordOrderTab_Click(int Index) {
    if (Index != 0 && Index != 1) {
        return;
    }
    Form1& f = mainWindow();
    f.RestOrder();
    WordOrderTab(0).setChecked(false);
    WordOrderTab(1).setChecked(false);
    WordOrderTab(Index).setChecked(true);
    // The tiles again, in the order the tick now names.
    f.ShowClickSet();
    MoveTick(WordOrderTab, Index, WordOrderTabIndex);
}

void Form2::OrderRightSet_Click(int Index) {
    if (Index == 2) {
        mainWindow().ClearToOrder();
    } else if (Index == 3) {
        mainWindow().ShowResults();
    }
}

void Form2::RightNum_Click(int Index) {
    if (Index < 0 || Index > 5) {
        return;
    }
    Form1& f = mainWindow();
    for (int i = 0; i <= 5; ++i) {
        RightNum(i).setChecked(false);
    }
    RightNum(Index).setChecked(true);
    f.OrderRightRes = 100 - 10 * Index;
    f.OrderRes();
    MoveTick(RightNum, Index, RightNumIndex);
}

}  // namespace Didede
