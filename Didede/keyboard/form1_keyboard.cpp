// The keyboard of the main window: every key-down reaches Form_KeyDown before the focused control
// (the window's key preview), which stores the key, runs the key's row and then the rules that hold
// for every key; the key then goes on to the focused control unchanged, so Backspace still deletes
// in a box and a letter still lands in it. A row is chosen by the key code, then by the study mode
// (in the order the row lists them), then by which result panel shows and which buttons are
// enabled; it calls the procedure the matching button of the mode's panel calls. Shift, Ctrl and
// Alt only set their flags here; the key release clears them all (KeyReturn). This file holds the
// modifier, navigation, playback and typing keys; the function-key cues are form1_cue_keys.cpp.
#include <algorithm>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/keyboard/keyboard_steps_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/design_table.h"
#include "Didede/video/form26.h"
#include "Didede/video/video_form.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;
namespace keys = platform::forms;

namespace keyboard {

bool inMode(const Form1& form, int mode) {
    return equalsOrUnevaluable(form.ModeIndex, mode);
}

bool inPractice(const Form1& form) {
    return equalsOrUnevaluable(form.WriteTestMode, 0);
}

bool inTest(const Form1& form) {
    return equalsOrUnevaluable(form.WriteTestMode, 1);
}

void advance(Form1& form) {
    if (form.SenNextCommand.isEnabled()) {
        form.SenNextCommand_Click();
    } else {
        form.SenBegainCommand_Click();
    }
}

void dictationNextWordOrSentence(Form1& form) {
    if (form.WriteCommand(5).isEnabled()) {
        form.WriteWordModePicture.setFocus();
        form.WritWordNext();
    } else if (equalsOrUnevaluable(form.KeyReleased, 1)) {
        advance(form);
    }
}

void wordFillStep(Form1& form) {
    if (form.TM48.toText() == QStringLiteral("0")) {
        form.hmk();
    } else {
        platform::forms::MsgBox(QStringLiteral("测试模式下请使用键盘进行输入"),
                                platform::forms::vbOKOnly | platform::forms::vbInformation,
                                QStringLiteral("提示"));
    }
}

void emptyFillBox(Form1& form) {
    form.CurrentWordWriteText.setText(QString());
    form.FillLetterCount = 0;
    form.Command7(2).setEnabled(!form.CurrentWordWriteText.text().isEmpty());
}

void lowerCount(Variant& count) {
    count = std::max(count.toVal() - 1, 0.0);
}

void lowerScore(Form1& form, double points) {
    const double score = platform::runtime::val(form.SenFractionLabel.caption()) - points;
    form.SenFractionLabel.setCaption(score < 0 ? QStringLiteral("0")
                                               : platform::runtime::cStr(score));
}

double pointsByTestWords(const Form1& form, double few, double some, double many) {
    const double words = form.TestWordCount.toVal();
    if (words <= 5) {
        return few;
    }
    return words <= 10 ? some : many;
}

}  // namespace keyboard

namespace {

using keyboard::advance;
using keyboard::inMode;
using keyboard::inPractice;
using keyboard::inTest;

// The key codes of the table that have no name of their own.
constexpr int kKeyW = 87;
constexpr int kKeyF7 = 118;
constexpr int kKeyF8 = 119;
constexpr int kKeyF9 = 120;
constexpr int kKeyF10 = 121;
constexpr int kKeyF11 = 122;

// The speed menus of every mode, each with item 0 "常速" and item 1 "慢速".
QList<Form2::MenuArray*> speedMenus(Form2& m) {
    return {&m.PlaySpeedSet,  &m.AllSpeedSet,         &m.RecordSpeedSet, &m.BackSpeedSet,
            &m.OrderSpeedSet, &m.MiniSpeedSet,        &m.ClickSpeedSet,  &m.PenSpeedSet,
            &m.WriteSpeedSet, &m.CurrentWordSpeedSet, &m.YlSpeedSet,     &m.SenSpeedSet,
            &m.VideoSpeedSet};
}

// Free spelling keeps the keyboard in its panel after a sentence step.
void keepSpellingFocus(Form1& f) {
    if (inMode(f, 7)) {
        f.WriteModePicture.setFocus();
        f.SetFoc();
    }
}

// Page Down (and Down) in the two word modes: the next new word, or the end of the word list.
void nextNewWordRow(Form1& f) {
    if (f.Command1.isEnabled()) {
        f.Command1_Click();
    } else if (f.Command6.isEnabled()) {
        f.Command6_Click();
    }
}

void backspaceRow(Form1& f) {
    if (inMode(f, 9)) {
        if (f.Picture7(0).isVisible()) {
            keyboard::emptyFillBox(f);
        } else {
            keyboard::lowerCount(f.FillLetterCount);
        }
    }
    if (inMode(f, 11)) {
        if (f.Picture7(6).isVisible()) {
            f.BackText.setText(QString());
            f.BackRevealCount = 0;
            f.Picture7(24).setVisible(false);
            f.SetBackNo();
        } else if (const int blank = static_cast<int>(f.BackIndex.toVal());
                   blank >= 1 && blank <= f.SenWordCount.toVal()) {
            // A finished sentence has no blank to erase from: Backspace costs nothing there.
            f.BackEraseCount = f.BackEraseCount.toVal() + 1;
            keyboard::lowerScore(f, 1);
            f.Label1(153).setCaption(f.Label1(153).caption() + f.BackIndex.toText() +
                                     QStringLiteral("*"));
            // A word erased once it was typed to its full length counts as wrong.
            if (f.BackText.text().size() >= f.BackLabel(blank).caption().size()) {
                f.WrongWordList();
            }
            keyboard::lowerCount(f.BackRevealCount);
        }
    }
    if (inMode(f, 4)) {
        if (f.Picture7(38).isVisible()) {
            f.WriteWordText.setText(QString());
            f.WriteLetterCount = 0;
            f.WordDoneCount = 0;
        } else if (!f.WriteWordText.text().isEmpty()) {
            keyboard::lowerCount(f.WriteLetterCount);
        } else if (f.WriteCommand(6).isEnabled()) {
            f.WriteWordModePicture.setFocus();
            f.WritWordBack();
        }
    }
    if (inMode(f, 7)) {
        f.Picture7(31).setVisible(false);
    }
    if (inMode(f, 6) && f.Picture7(10).isVisible()) {
        f.Text1(3).setText(QString());
        f.SpellLetterCount = 0;
    }
}

void ctrlRow(Form1& f) {
    f.SenSetWord = true;
    f.AllSetWord = true;
    f.CtrlKeyDown = true;
    // A finished test starts again.
    if (inMode(f, 6) && f.Label1(330).isVisible()) {
        f.SelectReturn();
    }
    if (inMode(f, 9) && f.Label1(262).isVisible()) {
        f.WordReturn();
    }
    if ((inMode(f, 4) || inMode(f, 11)) && f.Label1(297).isVisible()) {
        f.WriteReturn();
    }
}

void altRow(Form1& f) {
    f.AllMiniWord = true;
    // The next A-B step, only while the button could be pressed; the player then waits.
    if (f.ABReadCommand.isEnabled()) {
        f.hms();
        f.ABReadCommand.setEnabled(false);
        f.VoicePause();
    }
}

void spaceRow(Form1& f) {
    if (inMode(f, 11) && f.Picture7(2).isVisible()) {
        if (inPractice(f)) {
            advance(f);
        } else if (inTest(f)) {
            const bool failed =
                platform::runtime::val(f.SenFractionLabel.caption()) < f.SetFraction.toVal();
            if (!f.Picture7(35).isVisible() && failed) {
                f.BackToRest();
            } else {
                advance(f);
            }
        }
        f.BackText.setText(QString());
        f.BackRevealCount = 0;
        f.Picture7(24).setVisible(false);
        f.SetBackNo();
    }
    if (inMode(f, 4) && inPractice(f) && f.Picture7(5).isVisible()) {
        advance(f);
        f.Timer18.setEnabled(true);
    }
    if (inMode(f, 4) && inTest(f) && f.Picture7(5).isVisible()) {
        if (platform::runtime::val(f.SenFractionLabel.caption()) < f.SetFraction.toVal()) {
            f.WriteToRest();
        } else {
            advance(f);
            f.Timer18.setEnabled(true);
        }
    }
}

void f9Row(Form1& f) {
    if (f.CtrlKeyDown) {
        // Normal and slow speed, on the media player whichever engine is chosen; every speed
        // menu shows the new one.
        platform::media::MediaPlayer& player = videoForm().WindowsMediaPlayer1();
        const bool slow = player.rate() == 0.5;
        for (Form2::MenuArray* menu : speedMenus(form2())) {
            (*menu)(0).setChecked(slow);
            (*menu)(1).setChecked(!slow);
        }
        player.setRate(slow ? 1.0 : 0.5);
    }
    if (inMode(f, 9)) {
        f.Command8_Click();
    } else {
        f.SenPlayCommand_Click();
    }
    if (inMode(f, 6)) {
        // The learner asked for the sentence itself.
        f.PickReadSen = true;
        f.NoteReadSen = true;
        f.SenPlayCommand_Click();
    }
}

void pageUpRow(Form1& f) {
    if (inMode(f, 6) || inMode(f, 9)) {
        if (f.Command5.isEnabled()) {
            f.Command5_Click();
        }
        return;
    }
    if (f.SenBackCommand.isEnabled()) {
        f.SenBackCommand_Click();
        if (inMode(f, 7)) {
            f.WriteText.setText(QString());
        }
    }
    keepSpellingFocus(f);
}

void pageDownRow(Form1& f) {
    if (inMode(f, 6) || inMode(f, 9)) {
        nextNewWordRow(f);
        return;
    }
    if (f.SenNextCommand.isEnabled()) {
        f.SenNextCommand_Click();
        if (inMode(f, 7)) {
            f.WriteText.setText(QString());
        }
    } else {
        f.SenBegainCommand_Click();
    }
    keepSpellingFocus(f);
}

void homeRow(Form1& f) {
    if (inMode(f, 9)) {
        f.NoteReadSen = false;
        if (f.Command6.isEnabled()) {
            f.WordFrist();
        }
        return;
    }
    f.SenFrist();
}

bool sentenceArrowMode(const Form1& f) {
    return inMode(f, 4) || inMode(f, 7) || inMode(f, 11);
}

void upRow(Form1& f) {
    if (sentenceArrowMode(f)) {
        if (f.SenBackCommand.isEnabled()) {
            f.SenBackCommand_Click();
        }
        keepSpellingFocus(f);
    } else if (inMode(f, 6) || inMode(f, 9)) {
        if (f.Command5.isEnabled()) {
            f.Command5_Click();
        }
    }
}

void downRow(Form1& f) {
    if (sentenceArrowMode(f)) {
        advance(f);
        keepSpellingFocus(f);
    } else if (inMode(f, 6) || inMode(f, 9)) {
        nextNewWordRow(f);
    }
}

void leftRow(Form1& f) {
    if (inMode(f, 4) && inPractice(f) && f.WriteCommand(6).isEnabled()) {
        f.WriteWordModePicture.setFocus();
        f.WritWordBack();
    }
    if (inMode(f, 11)) {
        f.OrderPointBack();
    }
    if (inMode(f, 9)) {
        keyboard::emptyFillBox(f);
    }
}

void rightRow(Form1& f) {
    f.FillDoneKey = 4;
    if (inMode(f, 4) && inPractice(f)) {
        keyboard::dictationNextWordOrSentence(f);
    }
    if (inMode(f, 11)) {
        f.OrderPointNext();
    }
    if (inMode(f, 9)) {
        keyboard::wordFillStep(f);
    }
    f.KeyReleased = 0;
}

// W: the wrong words of the finished dictation sentence are covered again to be written anew.
void retryWrongWordsRow(Form1& f) {
    if (f.Label1(89).caption() == QStringLiteral("*")) {
        platform::forms::MsgBox(QStringLiteral("本次拼写没有错词"),
                                platform::forms::vbOKOnly | platform::forms::vbInformation,
                                QStringLiteral("提示"));
        return;
    }
    const QString wrong = f.Label1(89).caption();
    const int words = static_cast<int>(f.SenWordCount.toVal());
    for (int i = 1; i <= words; ++i) {
        platform::forms::Label& word = f.WriteWordLabel(i);
        // Only the test words carry the custom pointer.
        if (word.mousePointer() != 99) {
            continue;
        }
        const bool again = wrong.contains(QStringLiteral("*%1*").arg(i));
        word.setForeColor(again ? f.AllWordTextPicture.backColor() : 0);
        f.WriteWordLine(i).setVisible(again);
    }
    f.CueStep = 0;
    f.WriteWordIndex = 0;
    f.LastWord = QString();

    const float r = f.DpiRatio;
    f.WriteWordText.setVisible(true);
    Form26& hint = form26();
    hint.setLeft(f.left() + f.SenModePicture.left() + f.WriteWordText.left() + 15 * r);
    hint.setTop(f.top() + f.SenModePicture.top() + f.WriteWordText.top() +
                f.WriteWordText.height() / 2 - hint.height() / 2);
    if (f.TM50.toText() == QStringLiteral("1")) {
        hint.showWithoutActivation(&f);
    }
    f.SetFoc();
    // The sentence-end step puts the box on the first covered word.
    f.WriteSenEnd();

    f.WordCuePicture.setVisible(false);
    wordPictureForm().hide();
    f.WriteWordText.setText(QString());
    f.WriteLetterCount = 0;
    f.WriteCommand(5).setEnabled(true);
    f.WriteCommand(6).setEnabled(false);
    f.WriteCommand(4).setVisible(false);
    f.Text1(2).setVisible(false);
}

// Left, Right, F7 and F8: the keys that move between the words of a dictation sentence.
bool movesBetweenWords(int key) {
    return key == keys::vbKeyLeft || key == keys::vbKeyRight || key == kKeyF7 || key == kKeyF8;
}

}  // namespace

void Form1::DesignKeyboardControls() {
    // The result panels whose showing selects a row: the dictation's finished word, the word
    // study's right spelling and its meaning panel; all hidden until their moment (the reverse
    // dictation's cue marks, Picture7(24), are its panel's own).
    const auto result = [](int index, platform::forms::Control* panel, const char16_t* caption) {
        return design::Row{.index = index,
                           .container = panel,
                           .place = design::Place{600, 3000, 6000, 400},
                           .toolTip = caption,
                           .visibility = design::Visibility::Hidden};
    };
    const design::Row panels[] = {
        result(10, &VoiceModePicture, u"拼写正确，请按空格继续，或按删除键重写"),
        result(38, &WriteWordModePicture, u"继续点击进入下一词"),
        result(62, &VoiceModePicture, nullptr),
    };
    design::applyDesign(Picture7, panels);
    // The word panel's entry header stands over the entry, at its left.
    Picture7(62).setLeft(240);

    setKeyPreview(true);
    onKeyDown([this](int& KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); });
    onKeyUp([this](int& KeyCode, int Shift) { Form_KeyUp(KeyCode, Shift); });
}

void Form1::Form_KeyDown(int& KeyCode, int Shift) {
    Q_UNUSED(Shift);
    const int key = KeyCode;
    LastKeyCode = key;
    CueByKeyboard = 1;

    // The key's row.
    switch (key) {
        case keys::vbKeyBack:
            backspaceRow(*this);
            break;
        case keys::vbKeyShift:
            MarkWordFlag = true;
            break;
        case keys::vbKeyControl:
            ctrlRow(*this);
            break;
        case keys::vbKeyMenu:
            altRow(*this);
            break;
        case keys::vbKeyPause:
            VoicePause();
            break;
        case keys::vbKeySpace:
            spaceRow(*this);
            break;
        case keys::vbKeyPageUp:
            pageUpRow(*this);
            break;
        case keys::vbKeyPageDown:
            pageDownRow(*this);
            break;
        case keys::vbKeyHome:
            homeRow(*this);
            break;
        case keys::vbKeyLeft:
            leftRow(*this);
            break;
        case keys::vbKeyUp:
            upRow(*this);
            break;
        case keys::vbKeyRight:
            rightRow(*this);
            break;
        case keys::vbKeyDown:
            downRow(*this);
            break;
        case kKeyW:
            if (inMode(*this, 4) && Picture7(5).isVisible()) {
                retryWrongWordsRow(*this);
            }
            break;
        case kKeyF9:
            f9Row(*this);
            break;
        case keys::vbKeyEscape:
            // Out of full-screen video, the way a full-screen picture is left.
            LeaveFullScreenByKey();
            break;
        case keys::vbKeyEquals:
            if (inMode(*this, 4) && Picture7(5).isVisible()) {
                WordFill();
            }
            break;
        case keys::vbKeyBackslash:
            if (inMode(*this, 4) && Picture7(5).isVisible()) {
                advance(*this);
            }
            if (inMode(*this, 7)) {
                WriteNextText();
            }
            break;
        default:
            if (key >= keys::vbKeyF1 && key <= keys::vbKeyF12) {
                CueKeyRow(key);
            }
            break;
    }

    // The rules for every key, also those without a row.
    if (inMode(*this, 4) && inPractice(*this) && movesBetweenWords(key) && !CueKeyHeld) {
        // The automatic cue waits until the key is let go.
        CueKeyHeld = true;
    }
    const bool keepsSentenceView = key == kKeyF9 || key == kKeyF10 || key == kKeyF11;
    if (inMode(*this, 4) && Text1(2).isVisible() && !keepsSentenceView) {
        ReturnWrite();
    }
    if (inMode(*this, 4) || (inMode(*this, 11) && key != keys::vbKeyControl)) {
        wordPictureForm().hide();
    }
}

void Form1::Form_KeyUp(int& KeyCode, int Shift) {
    Q_UNUSED(Shift);
    const int key = KeyCode;
    KeyReturn();
    KeyReleased = 1;
    if (inMode(*this, 4) && inPractice(*this) && movesBetweenWords(key)) {
        if (!WordCuePicture.isVisible() && CueKeyHeld) {
            Timer20.setEnabled(true);
        }
        CueKeyHeld = false;
    }
}

void Form1::KeyReturn() {
    SenSetWord = false;
    AllSetWord = false;
    CtrlKeyDown = false;
    MarkWordFlag = false;
    AllMiniWord = false;
}

}  // namespace Didede
