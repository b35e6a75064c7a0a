// The hints of the typing exercises and how a word is filled in.
//
// While the learner types a word, five hints can help: the meaning (F1), one more first letter
// (F2), the sound (F3), the phonetic transcription (F4) and the whole word (F5). The dictation
// test gives the ticked ones by itself when automatic hints are on (the switch's caption is the
// state: "关闭自动提示" while on), in the order the two order lists share; word fill shows its
// ticked hints beside each new word, and its hint picker gives one on request. Most settings here
// are nothing but the tick of their item; a few switches keep a copy in a settings slot ("1" or
// "0") because other code reads the slot.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"

namespace Didede {

namespace {

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

// Flips the tick of `item`; returns whether it is now ticked.
bool toggle(platform::forms::Menu& item) {
    item.setChecked(!item.isChecked());
    return item.isChecked();
}

// Flips the tick of `item` and keeps its copy in `slot`.
bool toggleWithSlot(platform::forms::Menu& item, platform::runtime::Variant& slot) {
    const bool on = toggle(item);
    slot = on ? QStringLiteral("1") : QStringLiteral("0");
    return on;
}

// The hint bubble of the dictation panel 30 twips (scaled) right of its icon.
void placeHintBubble(Form1& f) {
    f.Picture7(38).setLeft(f.Picture7(37).left() + f.Picture7(37).width() + 30 * f.DpiRatio);
}

// An automatic-hint option: unticked, its hint row shows its key again; ticked, its hint is
// given at once.
void hintOption(platform::forms::Menu& item, void (Form1::*reset)(), void (Form1::*show)()) {
    Form1& f = mainWindow();
    if (item.isChecked()) {
        item.setChecked(false);
        (f.*reset)();
    } else {
        item.setChecked(true);
        (f.*show)();
    }
}

// A word-fill hint label: its text from the word card while the item is ticked; an empty, narrow
// label while it is not.
void fillHint(platform::forms::Menu& item, int label, const QString& ticked) {
    Form1& f = mainWindow();
    platform::forms::Label& hint = f.CurrentWordTextLabel(label);
    if (item.isChecked()) {
        item.setChecked(false);
        hint.setCaption(QString());
        hint.setWidth(15 * f.DpiRatio);
    } else {
        item.setChecked(true);
        hint.setCaption(ticked);
    }
}

// One order in both order lists: `own` first, then `other`.
void chooseHintOrder(Form2::MenuArray& own, Form2::MenuArray& other, int index) {
    Form1& f = mainWindow();
    for (Form2::MenuArray* list : {&own, &other}) {
        (*list)(0).setChecked(false);
        (*list)(1).setChecked(false);
        f.CueOrderMode = index + 1;
        (*list)(index).setChecked(true);
    }
    f.WriteCueOrder();
}

}  // namespace

void Form2::ConnectHintHandlers() {
    OpenAutoCue.onClick([this] { OpenAutoCue_Click(); });
    CueChinese.onClick([this] { CueChinese_Click(); });
    CueFrist.onClick([this] { CueFrist_Click(); });
    CueRead.onClick([this] { CueRead_Click(); });
    CuePron.onClick([this] { CuePron_Click(); });
    CueWord.onClick([this] { CueWord_Click(); });
    CueOrderNum.onClick([this](int Index) { CueOrderNum_Click(Index); });
    BackOrderNum.onClick([this](int Index) { BackOrderNum_Click(Index); });
    CurrentWordChinese.onClick([this] { CurrentWordChinese_Click(); });
    CurrentWordFrist.onClick([this] { CurrentWordFrist_Click(); });
    CurrentWordRead.onClick([this] { CurrentWordRead_Click(); });
    CurrentWordPron.onClick([this] { CurrentWordPron_Click(); });
    CurrentWordEnglish.onClick([this] { CurrentWordEnglish_Click(); });
    ReadAfterWrite.onClick([this] { ReadAfterWrite_Click(); });
    WriteReadWord.onClick([this] { WriteReadWord_Click(); });
    ReadWordSen.onClick([this] { ReadWordSen_Click(); });
    CueWordPlay.onClick([this] { CueWordPlay_Click(); });
    CueWordLevel.onClick([this] { CueWordLevel_Click(); });
    WriteSetNum.onClick([this](int Index) { WriteSetNum_Click(Index); });
    BackSetNum.onClick([this](int Index) { BackSetNum_Click(Index); });
    FillWordMode.onClick([this](int Index) { FillWordMode_Click(Index); });
    SetTheFill.onClick([this](int Index) { SetTheFill_Click(Index); });
    SetTheWord.onClick([this](int Index) { SetTheWord_Click(Index); });
}

// ---- Automatic hints of the dictation test ----

void Form2::OpenAutoCue_Click() {
    Form1& f = mainWindow();
    if (OpenAutoCue.caption() != QStringLiteral(u"开启自动提示")) {
        OpenAutoCue.setCaption(QStringLiteral(u"开启自动提示"));
        CueOption.setVisible(false);
        f.WordCuePicture.setVisible(false);
        f.AutoCueMode = 0;
        placeHintBubble(f);
        // The spelling-error notice back where the completion notice stands.
        f.Picture7(34).setLeft(f.Picture7(5).left());
    } else {
        OpenAutoCue.setCaption(QStringLiteral(u"关闭自动提示"));
        CueOption.setVisible(true);
        f.WordCuePicture.setVisible(true);
        // The ticked hints of the current word, one tick from now.
        f.Timer20.setEnabled(true);
        f.AutoCueMode = 1;
        placeHintBubble(f);
        // The hints take the place of the spelling-error notice: out of view.
        f.Picture7(34).setLeft(-8760 * f.DpiRatio);
    }
    f.wnp = 0;
}

void Form2::CueChinese_Click() {
    hintOption(CueChinese, &Form1::CueChineseLabelF1, &Form1::CueChineseClick);
}

void Form2::CueFrist_Click() {
    hintOption(CueFrist, &Form1::CueFristLabelF2, &Form1::CueFristClick);
}

void Form2::CueRead_Click() {
    hintOption(CueRead, &Form1::WordReadLabelF3, &Form1::CueReadClick);
}

void Form2::CuePron_Click() {
    hintOption(CuePron, &Form1::CuePronLabelF4, &Form1::CuePronClick);
}

void Form2::CueWord_Click() {
    hintOption(CueWord, &Form1::CueWordTextLabelF5, &Form1::CueWordClick);
}

// ---- The hint order: one setting in the dictation and the reverse-dictation menu ----

void Form2::CueOrderNum_Click(int Index) {
    if (Index != 0 && Index != 1) {
        return;
    }
    chooseHintOrder(CueOrderNum, BackOrderNum, Index);
    MoveTick(CueOrderNum, Index, CueOrderNumIndex);
}

void Form2::BackOrderNum_Click(int Index) {
    if (Index != 0 && Index != 1) {
        return;
    }
    chooseHintOrder(BackOrderNum, CueOrderNum, Index);
    MoveTick(BackOrderNum, Index, BackOrderNumIndex);
}

// ---- The hints word fill shows beside each new word ----

void Form2::CurrentWordEnglish_Click() {
    fillHint(CurrentWordEnglish, 0,
             wordPictureForm().WordEnglishTextLabel.caption() + QStringLiteral("  "));
    mainWindow().SetCue();
}

void Form2::CurrentWordChinese_Click() {
    fillHint(CurrentWordChinese, 1,
             wordPictureForm().WordChineseTextLabel.caption() + QStringLiteral("  "));
    mainWindow().SetCue();
}

void Form2::CurrentWordPron_Click() {
    fillHint(CurrentWordPron, 2,
             wordPictureForm().WordPronTextLabel.caption() + QStringLiteral("   "));
    mainWindow().SetCue();
}

void Form2::CurrentWordFrist_Click() {
    Form1& f = mainWindow();
    fillHint(CurrentWordFrist, 3,
             wordPictureForm().WordEnglishTextLabel.caption().left(1) + QStringLiteral("   "));
    // The letter hint counts from the one letter the row shows (or would show).
    f.wnp = 1;
    f.SetCue();
}

void Form2::CurrentWordRead_Click() {
    if (CurrentWordRead.isChecked()) {
        CurrentWordRead.setChecked(false);
    } else {
        CurrentWordRead.setChecked(true);
        mainWindow().ReadWord();
    }
}

// ---- Switches ----

void Form2::ReadAfterWrite_Click() {
    toggleWithSlot(ReadAfterWrite, mainWindow().TM34);
}

void Form2::WriteReadWord_Click() {
    toggle(WriteReadWord);
}

void Form2::ReadWordSen_Click() {
    toggle(ReadWordSen);
}

void Form2::CueWordPlay_Click() {
    toggleWithSlot(CueWordPlay, mainWindow().TM31);
}

void Form2::CueWordLevel_Click() {
    toggleWithSlot(CueWordLevel, mainWindow().TM49);
}

void Form2::WriteSetNum_Click(int Index) {
    if (Index != 0) {
        return;  // a separator and the "填写设置" submenu
    }
    Form1& f = mainWindow();
    if (toggleWithSlot(WriteSetNum(0), f.TM50)) {
        // A strip beside the word box, which keeps the keyboard.
        form26().showWithoutActivation(&f);
    } else {
        form26().hide();
    }
}

void Form2::BackSetNum_Click(int Index) {
    if (Index == 1) {
        toggle(BackSetNum(1));
    } else if (Index == 2) {
        toggleWithSlot(BackSetNum(2), mainWindow().TM51);
    }
}

// ---- How a word is filled in with the mouse ----

void Form2::FillWordMode_Click(int Index) {
    if (Index < 0 || Index > 2) {
        return;
    }
    for (int i = 0; i <= 2; ++i) {
        FillWordMode(i).setChecked(false);
    }
    FillWordMode(Index).setChecked(true);
    mainWindow().FillModeIndex = Index;
    MoveTick(FillWordMode, Index, FillWordModeIndex);
}

void Form2::SetTheFill_Click(int Index) {
    if (Index != 0 && Index != 1) {
        return;
    }
    SetTheFill(Index).setChecked(true);
    SetTheFill(1 - Index).setChecked(false);
    mainWindow().TheFillIndex = Index;
    MoveTick(SetTheFill, Index, SetTheFillIndex);
}

void Form2::SetTheWord_Click(int Index) {
    if (Index == 4) {
        mainWindow().WordHelp();
    } else if (Index == 5) {
        mainWindow().ShowResults();
    }
}

// ---- The hint picker of word fill ----

void Form4::WordCueMenuSet_Click(int Index) {
    if (Index < 0 || Index > 4) {
        return;
    }
    Form1& f = platform::forms::Forms::get<Form1>();
    f.pmk = Index;
    f.TextWordMenu();
}

}  // namespace Didede
