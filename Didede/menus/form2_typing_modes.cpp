// Practice or test, the pass score, the result views and the writing mode of the typing panels.
//
// The dictation test and reverse dictation share one switch, WriteTestMode, and their two
// "模式选择" lists always agree; word fill has its own, TM48. A choice puts the settings menus,
// the score strip and the completion marks into the mode's state and lays the button bars out
// again. The two pass-score lists set SetFraction in step. The three writing-mode lists are one
// setting, WriteMode, shown at the head of the three typing menus: a choice ticks it in all three
// and switches the shared writing tab to its panel.
#include "Didede/exam/wrong_word_stats_window.h"
#include "Didede/layout/layout_rules_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/variant.h"

namespace Didede {

namespace {

// Looked up on each call instead of being kept, so a handler works on the form the registry holds
// at that moment, even after the forms have been reset and opened again.
Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

// Automatic hints are on while the switch's caption offers to turn them off.
bool autoHintsOn(const Form2& m) {
    // The caption is the state here: anything but this exact text counts as on, so rewording the
    // menu item means changing this literal with it.
    return m.OpenAutoCue.caption() != QStringLiteral(u"开启自动提示");
}

// The hint bubble of the dictation panel 30 twips (scaled) right of its icon.
void placeHintBubble(Form1& f) {
    // With the icon at 300, 400 wide, and a ratio of 1 the bubble lands at 730; the icon must have
    // its final place before this runs.
    f.Picture7(38).setLeft(f.Picture7(37).left() + f.Picture7(37).width() + 30 * f.DpiRatio);
}

// Ticks item `index` of a list of `count` items and unticks the others.
void tickOnly(Form2::MenuArray& list, int index, int count) {
    // Touches items 0 to count - 1, which must all exist. An index outside that range would leave
    // the whole list unticked, so callers check the index or derive it first.
    for (int i = 0; i < count; ++i) {
        list(i).setChecked(i == index);
    }
}

constexpr int kPassScores = 5;

}  // namespace

// Binds the typing menus to their handlers. Array menus pass on the item's index, which is all a
// handler has to tell its items apart; the lambdas capture this form, whose members the menus are.
void Form2::ConnectTypingModeHandlers() {
    BackTestSet.onClick([this](int Index) { BackTestSet_Click(Index); });
    PenStudySet.onClick([this](int Index) { PenStudySet_Click(Index); });
    SetTheMode.onClick([this](int Index) { SetTheMode_Click(Index); });
    WriteFraSet.onClick([this](int Index) { WriteFraSet_Click(Index); });
    SetPass.onClick([this](int Index) { SetPass_Click(Index); });
    WriteSetList.onClick([this](int Index) { WriteSetList_Click(Index); });
    SetBackPass.onClick([this](int Index) { SetBackPass_Click(Index); });
    LookWriteModeSet.onClick([this](int Index) { LookWriteModeSet_Click(Index); });
    PenWriteModeSet.onClick([this](int Index) { PenWriteModeSet_Click(Index); });
    BackWriteModeSet.onClick([this](int Index) { BackWriteModeSet_Click(Index); });
    WordMode1.onClick([this] { WordMode1_Click(); });
    PenMode2.onClick([this] { PenMode2_Click(); });
}

// ---- Practice or test ----

void Form2::hsk() {
    Form1& f = mainWindow();
    // Starts the sentence over, with the score back at 100, on every choice of test, also when
    // test is already on. Practice has no such call, so hst() and wpt() leave the sentence's
    // progress as it stands.
    f.WriteToRest();
    BackTestSet(1).setChecked(true);
    PenStudySet(1).setChecked(true);
    BackTestSet(0).setChecked(false);
    PenStudySet(0).setChecked(false);
    f.Picture7(27).setVisible(true);
    f.Label1(71).setVisible(false);
    WriteSet0.setVisible(false);
    WriteSetList(0).setVisible(true);
    WriteSetList(1).setVisible(true);
    ms7.setVisible(true);
    f.WriteTestMode = 1;
    // Comes after WriteTestMode is set, because the button bars take different places in test and
    // practice.
    f.SetModeCommand();
    // Both completion marks hang on S4: an empty text hides them, any other, such as "85", shows
    // them. The practice side hides Picture7(35) whatever S4 holds.
    const bool scored = !f.S4.toText().isEmpty();
    f.Picture7(35).setVisible(scored);
    OpenAutoCue.setVisible(false);
    CueOption.setVisible(false);
    rvt.setVisible(false);
    f.WordCuePicture.setVisible(false);
    placeHintBubble(f);
    f.Picture7(42).setVisible(scored);
    // 11 is the ModeIndex that WriteModeLoad() sets for the reverse dictation panel.
    if (platform::runtime::equalsOrUnevaluable(f.ModeIndex, 11)) {
        // The strip, shown now, under reverse dictation's input area.
        f.PlaceBackNotice();
    }
    // Items 2, 3 and 4 open the scoring rules, the results and the wrong-word statistics in
    // SetBackPass_Click(). Item 1 is hidden in both modes.
    SetBackPass(1).setVisible(false);
    SetBackPass(2).setVisible(true);
    SetBackPass(3).setVisible(true);
    SetBackPass(4).setVisible(true);
}

// The dictation side's way into test mode, setting the same switch and the same two lists as
// hsk(). It differs in three points: it hides WriteSetNum(2), leaves Picture7(42) as it was and
// does not place reverse dictation's notice. A change to what both sides share has to be made in
// both methods.
void Form2::wpk() {
    Form1& f = mainWindow();
    WriteSetNum(2).setVisible(false);
    f.WriteToRest();
    BackTestSet(1).setChecked(true);
    PenStudySet(1).setChecked(true);
    BackTestSet(0).setChecked(false);
    PenStudySet(0).setChecked(false);
    f.Picture7(27).setVisible(true);
    f.Label1(71).setVisible(false);
    WriteSet0.setVisible(false);
    WriteSetList(0).setVisible(true);
    WriteSetList(1).setVisible(true);
    ms7.setVisible(true);
    f.WriteTestMode = 1;
    f.SetModeCommand();
    f.Picture7(35).setVisible(!f.S4.toText().isEmpty());
    OpenAutoCue.setVisible(false);
    CueOption.setVisible(false);
    rvt.setVisible(false);
    f.WordCuePicture.setVisible(false);
    placeHintBubble(f);
    SetBackPass(1).setVisible(false);
    SetBackPass(2).setVisible(true);
    SetBackPass(3).setVisible(true);
    SetBackPass(4).setVisible(true);
}

// Practice chosen from the reverse dictation menu. It undoes what hsk() shows and hides, but
// restarts nothing, and it leaves only item 4, the statistics, in the reverse menu, since rules
// and results belong to scored work.
void Form2::hst() {
    Form1& f = mainWindow();
    BackTestSet(0).setChecked(true);
    PenStudySet(0).setChecked(true);
    BackTestSet(1).setChecked(false);
    PenStudySet(1).setChecked(false);
    f.Picture7(27).setVisible(false);
    f.Label1(71).setVisible(true);
    WriteSet0.setVisible(false);
    WriteSetList(0).setVisible(false);
    WriteSetList(1).setVisible(false);
    ms7.setVisible(false);
    f.WriteTestMode = 0;
    f.SetModeCommand();
    f.Picture7(35).setVisible(false);
    OpenAutoCue.setVisible(true);
    // The hint options are useful only while hints are on, so their visibility follows the caption
    // of OpenAutoCue and not the mode alone.
    CueOption.setVisible(autoHintsOn(*this));
    rvt.setVisible(true);
    placeHintBubble(f);
    f.Picture7(42).setVisible(false);
    SetBackPass(1).setVisible(false);
    SetBackPass(2).setVisible(false);
    SetBackPass(3).setVisible(false);
    SetBackPass(4).setVisible(true);
}

// Practice chosen from the dictation menu. Unlike hst() it shows WriteSetNum(2), starts Timer20
// when automatic hints are on, leaves Picture7(42) alone and changes the reverse menu's items only
// under the condition at the end.
void Form2::wpt() {
    Form1& f = mainWindow();
    WriteSetNum(2).setVisible(true);
    BackTestSet(0).setChecked(true);
    PenStudySet(0).setChecked(true);
    BackTestSet(1).setChecked(false);
    PenStudySet(1).setChecked(false);
    f.Picture7(27).setVisible(false);
    f.Label1(71).setVisible(true);
    WriteSet0.setVisible(false);
    WriteSetList(0).setVisible(false);
    WriteSetList(1).setVisible(false);
    ms7.setVisible(false);
    f.WriteTestMode = 0;
    f.SetModeCommand();
    f.Picture7(35).setVisible(false);
    OpenAutoCue.setVisible(true);
    if (autoHintsOn(*this)) {
        CueOption.setVisible(true);
        f.Timer20.setEnabled(true);
    } else {
        CueOption.setVisible(false);
    }
    rvt.setVisible(true);
    placeHintBubble(f);
    // With automatic hints never switched on the reverse-dictation menu keeps its result items.
    if (platform::runtime::differsOrUnevaluable(f.AutoCueMode, 0)) {
        // When AutoCueMode is 0 this block is skipped, so items 2 and 3 stay as the mode before
        // left them: still visible after a test.
        SetBackPass(1).setVisible(false);
        SetBackPass(2).setVisible(false);
        SetBackPass(3).setVisible(false);
        SetBackPass(4).setVisible(true);
    }
}

// Item 0 is practice and item 1 is test; any other index returns before MoveTick() and changes
// nothing. hst() and hsk() already tick both lists, but only the clicked list's index is
// remembered: after a click here PenStudySetIndex can differ from the item ticked in its list.
void Form2::BackTestSet_Click(int Index) {
    if (Index == 0) {
        hst();
    } else if (Index == 1) {
        hsk();
    } else {
        return;
    }
    MoveTick(BackTestSet, Index, BackTestSetIndex, false);
}

// The same shape as BackTestSet_Click(), with the dictation side's pair wpt() and wpk(), so
// WriteSetNum(2) follows the choice and only PenStudySetIndex is remembered.
void Form2::PenStudySet_Click(int Index) {
    if (Index == 0) {
        wpt();
    } else if (Index == 1) {
        wpk();
    } else {
        return;
    }
    MoveTick(PenStudySet, Index, PenStudySetIndex, false);
}

// Expects 0 for practice or 1 for test, as its click handler ensures. It touches neither
// WriteTestMode nor the dictation lists, which keeps word fill independent of them.
void Form2::SetWordFillMode(int Index) {
    Form1& f = mainWindow();
    const bool test = Index == 1;
    SetTheWord(2).setVisible(Index == 0);
    tickOnly(SetTheMode, test ? 1 : 0, 2);
    f.Picture7(72).setVisible(test);
    // TM48 holds the mode as text, "1" or "0", and must be set before tzm(), since word fill's
    // buttons stand differently in the two modes.
    f.TM48 = test ? QStringLiteral("1") : QStringLiteral("0");
    f.tzm();
}

void Form2::SetTheMode_Click(int Index) {
    if (Index != 0 && Index != 1) {
        return;
    }
    SetWordFillMode(Index);
    MoveTick(SetTheMode, Index, SetTheModeIndex, false);
}

// ---- Pass score and result views ----

void Form2::WriteFraSet_Click(int Index) {
    // Checked before the score is computed: an index of 5 would otherwise set a pass score of 110.
    if (Index < 0 || Index >= kPassScores) {
        return;
    }
    Form1& f = mainWindow();
    tickOnly(WriteFraSet, Index, kPassScores);
    // Items 0 to 4 stand for 60, 70, 80, 90 and 100, so item 2 gives 60 + 10 * 2 = 80.
    // SetPass_Click() uses the same formula, and the two must stay equal because the lists mirror
    // each other.
    f.SetFraction = 60 + 10 * Index;
    tickOnly(SetPass, Index, kPassScores);
    MoveTick(WriteFraSet, Index, WriteFraSetIndex, false);
}

// The mirror of WriteFraSet_Click(): it ticks both lists and sets the same score, but remembers
// the item in SetPassIndex only.
void Form2::SetPass_Click(int Index) {
    if (Index < 0 || Index >= kPassScores) {
        return;
    }
    Form1& f = mainWindow();
    tickOnly(SetPass, Index, kPassScores);
    f.SetFraction = 60 + 10 * Index;
    tickOnly(WriteFraSet, Index, kPassScores);
    MoveTick(SetPass, Index, SetPassIndex, false);
}

namespace {

// The scoring rules over a paused reading; the reading stays paused after OK.
void showScoringRules(Form1& f) {
    // Paused before the box opens, so the reading does not run on while the learner reads the
    // rules.
    f.VoicePause();
    platform::forms::MsgBox(
        QStringLiteral(u"听写中使用词义、音标等提示一次扣除1-3分，使用单词提示一次扣除5-15分，"
                       u"使用整句提示一次扣除30-70分，错误一次扣除3-10分（所扣除分数均根据句长"
                       u"而定）。"),
        platform::forms::vbInformation, QStringLiteral(u"评分标准"));
}

// Command1_Click() has the window load the counts again, so a window that is already open also
// shows the current lesson's figures. The reading is not paused for this view.
void showWrongWordStats(Form1& f) {
    WrongWordStatsWindow& stats = wrongWordStatsWindow();
    stats.show(&f);
    stats.Command1_Click();
}

}  // namespace

// These items are actions, not choices, so no tick moves and no index is remembered. The mode
// methods show items 0 and 1 in test only and leave item 2 alone, which keeps the statistics
// within reach in practice.
void Form2::WriteSetList_Click(int Index) {
    Form1& f = mainWindow();
    switch (Index) {
        case 0:
            showScoringRules(f);
            break;
        case 1:
            f.ShowResults();
            break;
        case 2:
            showWrongWordStats(f);
            break;
        default:
            break;
    }
}

// The same three views as WriteSetList_Click(), two places further down: its items 0, 1 and 2 are
// 2, 3 and 4 here. Other items, such as the pass-score entry, do nothing.
void Form2::SetBackPass_Click(int Index) {
    Form1& f = mainWindow();
    switch (Index) {
        case 2:
            showScoringRules(f);
            break;
        case 3:
            f.ShowResults();
            break;
        case 4:
            showWrongWordStats(f);
            break;
        default:
            break;
    }
}

// ---- Writing mode ----

namespace {

// The three writing-mode lists (dictation test, free spelling, reverse dictation) carry one
// choice: item `index` ticked in all of them, the mode switched, then the clicked list's own
// remembered step.
void chooseWriteMode(Form2& m, int index, Form2::MenuArray& own, qint16& ownIndex) {
    if (index < 0 || index > 2) {
        return;
    }
    for (Form2::MenuArray* list : {&m.LookWriteModeSet, &m.PenWriteModeSet, &m.BackWriteModeSet}) {
        for (int i : {0, 2, 1}) {
            (*list)(i).setChecked(false);
        }
        (*list)(index).setChecked(true);
    }
    // WriteModeLoad() takes the choice from this field, not from an argument, so it has to be
    // stored first.
    m.WriteModeItem = static_cast<qint16>(index);
    m.WriteModeLoad();
    Form2::MoveTick(own, index, ownIndex, false);
}

}  // namespace

void Form2::LookWriteModeSet_Click(int Index) {
    chooseWriteMode(*this, Index, LookWriteModeSet, LookWriteModeSetIndex);
}

void Form2::PenWriteModeSet_Click(int Index) {
    chooseWriteMode(*this, Index, PenWriteModeSet, PenWriteModeSetIndex);
}

void Form2::BackWriteModeSet_Click(int Index) {
    chooseWriteMode(*this, Index, BackWriteModeSet, BackWriteModeSetIndex);
}

// Switches to the panel of WriteModeItem: item 0 gives ModeIndex 4 and WriteMode 2, item 1 gives
// 11 and 5, item 2 gives 7 and 1. Exactly one of the three panels and one of the three tab images
// stays visible. Any other item changes no panel, but the focus timer is started all the same.
void Form2::WriteModeLoad() {
    Form1& f = mainWindow();
    const float d = f.DpiRatio;
    // The hidden spelling kinds: word spelling for the dictation test, sentence spelling else.
    const auto spelling = [this](bool word) {
        PenMode1.setChecked(!word);
        PenMode2.setChecked(word);
        WordMode1.setChecked(!word);
        WordMode2.setChecked(word);
    };
    switch (WriteModeItem) {
        case 0:
            f.WriteWordChineseLabel.setTop(f.SenChineseLabel.top() + 30 * d);
            f.Timer18.setEnabled(true);
            f.BackModePicture.setVisible(false);
            f.WriteWordModePicture.setVisible(true);
            f.WriteModePicture.setVisible(false);
            f.ModeIndex = 4;
            f.TabImage(7).setVisible(false);
            f.TabImage(4).setVisible(true);
            f.TabImage(11).setVisible(false);
            spelling(true);
            f.WriteMode = 2;
            // Kept after the panel, ModeIndex and WriteMode are set, so that it runs on the new
            // mode's state.
            f.ModeSelect();
            break;
        case 2:
            // With the label at 500, 240 high, and a ratio of 1 the text box starts at 500 + 240 +
            // 110 = 850.
            f.WriteText.setTop(f.WriteSenChineseLabel.top() + f.WriteSenChineseLabel.height() +
                               110 * d);
            f.BackModePicture.setVisible(false);
            f.WriteWordModePicture.setVisible(false);
            f.WriteModePicture.setVisible(true);
            f.ModeIndex = 7;
            f.TabImage(4).setVisible(false);
            f.TabImage(7).setVisible(true);
            f.TabImage(11).setVisible(false);
            spelling(false);
            f.WriteMode = 1;
            f.ModeSelect();
            // The box first reaches down to 780 above the panel's foot, then is cut to end 60
            // inside the frame if that is less. With a panel 6000 high and a top of 850 the height
            // is 4370; a frame ending at 5000 cuts it to 4090. The top must be final before this
            // line.
            f.WriteText.setHeight(f.WriteModePicture.height() - f.WriteText.top() - 780 * d);
            layout::keepWithin(f.WriteText, f.ModeShape(7), 60 * d);
            break;
        case 1:
            f.BackModePicture.setVisible(true);
            f.WriteWordModePicture.setVisible(false);
            f.WriteModePicture.setVisible(false);
            f.ModeIndex = 11;
            f.TabImage(4).setVisible(false);
            f.TabImage(7).setVisible(false);
            f.TabImage(11).setVisible(true);
            spelling(false);
            f.WriteMode = 5;
            f.ModeSelect();
            break;
        default:
            break;
    }
    f.SetFocusTimer.setEnabled(true);
}

// A shorter way to free spelling than WriteModeLoad(): it neither calls ModeSelect() nor sizes the
// text box, sets the focus at once through SetFoc() and closes the cue panel.
void Form2::WordMode1_Click() {
    Form1& f = mainWindow();
    f.WriteWordModePicture.setVisible(false);
    f.WriteModePicture.setVisible(true);
    f.ModeIndex = 7;
    f.TabImage(4).setVisible(false);
    f.TabImage(7).setVisible(true);
    WordMode1.setChecked(true);
    PenMode1.setChecked(true);
    WordMode2.setChecked(false);
    PenMode2.setChecked(false);
    f.WriteMode = 1;
    f.SetFoc();
    f.WordCuePicture.setVisible(false);
}

// The way back to the dictation panel. PenMode2 and WordMode2 are ticked together and PenMode1 and
// WordMode1 unticked together, the same pairing that WriteModeLoad() keeps.
void Form2::PenMode2_Click() {
    Form1& f = mainWindow();
    f.WriteWordModePicture.setVisible(true);
    f.WriteModePicture.setVisible(false);
    f.ModeIndex = 4;
    f.TabImage(7).setVisible(false);
    f.TabImage(4).setVisible(true);
    PenMode2.setChecked(true);
    WordMode2.setChecked(true);
    PenMode1.setChecked(false);
    WordMode1.setChecked(false);
    f.WriteMode = 2;
    f.SetFoc();
    f.WordCuePicture.setVisible(false);
}

}  // namespace Didede
