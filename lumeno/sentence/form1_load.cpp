// Opening and leaving the sentence browse window: the settings of section "课文浏览" (the
// captions of the main window's Label8(0)–Label8(12)) become the state of the window's controls,
// the window opens at the saved sentence, and its state goes back into those captions when it
// unloads. Every step that fails is skipped and the opening goes on.
#include "lumeno/sentence/form1.h"
#include "lumeno/sentence/sentence_text.h"
#include "lumeno/shell/form10.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/files/paths.h"
#include "platform/forms/move_gate.h"
#include "platform/media/mci_device.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace lumeno {

namespace {

using platform::runtime::cSng;
using platform::runtime::Variant;

const QString kYaHei = QStringLiteral("微软雅黑");

// A stored switch: "True"/"False" or a number (true when not 0); anything else is off.
bool switchValue(const QString& text) {
    return Variant(text).toFlag().value_or(false);
}

QString flagText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

QString Form1::CheckPicture(bool on) {
    return platform::files::resolve(on ? QStringLiteral("\\Bitmap\\checked.bmp")
                                       : QStringLiteral("\\Bitmap\\unchecked.bmp"));
}

Form1& form1() {
    return platform::forms::Forms::get<Form1>();
}

void Form1::Form_Load() {
    Form6& main = form6();
    auto setting = [&main](int index) { return main.Label8(index).caption(); };

    // Fonts of the words and of the Chinese line; the measuring labels follow them.
    Label& word = Label1(0);
    if (const std::optional<float> size = cSng(setting(9)); size && *size > 0) {
        word.setFontSize(*size);
    }
    if (!setting(10).isEmpty()) {
        word.setFontName(setting(10));
    }
    if (const std::optional<float> size = cSng(setting(11)); size && *size > 0) {
        Label4.setFontSize(*size);
    }
    if (!setting(12).isEmpty()) {
        Label4.setFontName(setting(12));
    }
    Label10(24).setFont(word.font());
    Label10(24).setCaption(Label10(24).caption());  // measure again in the new font
    Label10(25).setFont(Label4.font());
    Label10(25).setCaption(Label10(25).caption());
    word.setCaption(word.caption());

    // DPI scaling, then the interface font when "微软雅黑" is installed.
    f = ScaleWindowForDpi(*this);
    if (main.WinOrder.toVal() == 1) {
        AdjustForUiFont();
    }

    // Recording panel and its recorder. The sentence lies on its white frame; the array's
    // members stack by number, which would put the frame (23) over the sentence (22).
    Label10(22).zOrder(0);
    Command18(0).setEnabled(true);
    Command18(1).setEnabled(false);
    Command18(2).setEnabled(false);
    if (!recorder_) {
        recorder_ = std::make_unique<platform::media::MciDevice>();
    }
    recorder_->setNotify(false);
    recorder_->setWait(true);
    recorder_->setShareable(false);
    recorder_->setDeviceType(QStringLiteral("WaveAudio"));
    recorder_->setCommand(QStringLiteral("close"));
    recorder_->setFileName(platform::files::resolve(QStringLiteral("\\Recorder.wav")));
    recorder_->setCommand(QStringLiteral("open"));

    // The four switches.
    Option1.setValue(switchValue(setting(2)));
    Option2.setValue(switchValue(setting(3)));
    Option3.setValue(switchValue(setting(4)));
    Option4.setValue(switchValue(setting(5)));

    // New-word colour; with new words not shown they take the ordinary colour.
    if (Option3.value()) {
        Label3.setForeColor(static_cast<int>(platform::runtime::val(setting(6))));
    } else {
        Label3.setForeColor(Label2.foreColor());
        Label3.setVisible(false);
    }

    // Repeat count and pause.
    Label12.setCaption(setting(0));
    Label13.setCaption(setting(1));

    // Recall-mode menu item.
    form18().SenRunMode.setCaption(Option1.value() ? QStringLiteral("切换至回忆模式")
                                                   : QStringLiteral("切换至浏览模式"));

    // Chinese line and note, or their cover.
    ShowChineseLine(Option2.value());

    // Automatic play.
    SenAutoPlay = Option4.value();

    // Spelling box: open unless the setting is "0"; the focus reaches it a second later.
    main.thl = setting(8);
    const bool spellingOpen = main.thl.toText() != QStringLiteral("0");
    form18().OpenSenWrite.setCaption(spellingOpen ? QStringLiteral("关闭拼写框")
                                                  : QStringLiteral("打开拼写框"));
    Picture2.setVisible(spellingOpen);
    if (spellingOpen) {
        Timer2.setEnabled(true);
    }

    // Sentence count and the saved sentence.
    PlaceAtSavedSentence();

    // Lesson title and per-opening state.
    Label2.setCaption(main.Label1.caption());
    CtrlHeld = false;
    LastCardWord.clear();

    // The template's right edge is the text's left margin.
    word.setLeft(Picture4.left() + Picture4.width() - word.width());

    // Show (and play) the saved sentence.
    Command1_Click();
    if (Label7.caption() == QStringLiteral("1")) {
        Command2.setEnabled(false);
    }

    // A number of two or more digits moves left.
    Label7.setLeft((Label7.width() > 110 * f ? 8450 : 8490) * f);

    // Check pictures of the switches.
    Image1.setPicture(CheckPicture(Option1.value()));
    Image2.setPicture(CheckPicture(Option2.value()));
    Image3.setPicture(CheckPicture(Option3.value()));
    Image4.setPicture(CheckPicture(Option4.value()));

    // The main window stays hidden while this one is open.
    centre();
    main.hide();
}

void Form1::PlaceAtSavedSentence() {
    Form6& main = form6();
    const int count = LessonText(main.kewen).sentenceCount();
    Label6.setCaption(QString::number(count));
    if (Label6.width() > 110 * f) {
        Label6.setLeft(9230 * f);
    }
    // The saved number is clamped into the lesson, so a damaged or stale setting still opens the
    // window (at sentence 1, or at the last sentence when it lies beyond the lesson).
    const int n = StartSentenceNumber(main.Label8(7).caption(), count);
    SenEndStar = count > 0 ? StarBeforeSentence(main.kewen, n) : 0;
    Label7.setCaption(QString::number(n - 1));
}

void Form1::AdjustForUiFont() {
    if (form6().Label8(12).caption() == kYaHei) {
        Label4.setTop(Label4.top() - 75 * f);
    }
    SetUiFont(*this, f, {&Label1(0), &Label4, &Label12, &Label13, &Label5});
    AdjustWordCardForUiFont();
    Label3.setTop(Label3.top() + 45 * f);
    Label3.setLeft(Label3.left() - 30 * f);
    Label10(22).setFontName(QStringLiteral("Times New Roman"));
    Label20(0).setTop(6030 * f);
    Label20(1).setTop(6690 * f);
}

void Form1::Form_Unload(int&) {
    // A step parked at the gate belongs to this opening of the window.
    platform::forms::MoveGate::drop(&Timer1);
    // Unloaded without ExitSen (the session's end), the note box has not written what was typed.
    KeepTypedNote();
    Form6& main = form6();
    main.Label8(0).setCaption(Label12.caption());
    main.Label8(1).setCaption(Label13.caption());
    main.Label8(2).setCaption(flagText(Option1.value()));
    main.Label8(3).setCaption(flagText(Option2.value()));
    main.Label8(4).setCaption(flagText(Option3.value()));
    main.Label8(5).setCaption(flagText(Option4.value()));
    main.Label8(7).setCaption(Label7.caption());
}

void Form1::ExitSen() {
    if (CtrlHeld) {
        return;
    }
    KeepTypedNote();
    form6().show();
    form6().StopSentenceSound();
    SenLastLeft = left();
    SenLastTop = top();
    unload();
}

void Form1::Command7_Click(int index) {
    if (index == 0) {
        ExitSen();
    } else if (index == 1) {
        setWindowState(1);
    }
}

void Form1::Command12_Click() {
    ShowTipsWindow();
}

}  // namespace lumeno
