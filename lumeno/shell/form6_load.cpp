// The main window's load: turns a logged-in user into a ready program. Every step is skipped
// quietly when it fails (a missing file, an unreadable value) and the load goes on.
#include "common/text_files.h"
#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form11.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/fonts.h"
#include "platform/forms/session_end.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace lumeno {

namespace {

using platform::runtime::cDbl;
using platform::runtime::Variant;

const QString kYaHei = QStringLiteral("微软雅黑");

// A stored choice read as the main window reads it: true for the first choice, which is taken
// when the value is 1 or not a number at all.
bool firstChoice(const QString& value) {
    const std::optional<double> number = cDbl(value);
    return !number || *number == 1;
}

}  // namespace

void Form6::Form_Load() {
    // Centred on the screen when it is first shown.
    centre();
    // Font probe: the interface font is switched only when "微软雅黑" is installed.
    WinOrder = 0;
    for (const QString& name : platform::forms::installedFontNames()) {
        if (name == kYaHei) {
            WinOrder = 1;
        }
    }
    if (WinOrder.toVal() == 1) {
        SetUiFont(*this, dpiFactor_);
        Picture4.setHeight(Picture4.height() + 125 * dpiFactor_);
        Label20.setHeight(Label20.height() + 125 * dpiFactor_);
    }

    // Auto-login tick from the login window's flag holder; its click writes the flag back. A
    // user with a password cannot log in automatically: the tick stays clear, silently, and the
    // exit stores "0".
    const bool autoLogin = form4().RichTextBox6.text() != QStringLiteral("0") &&
                           !form4().UserHasPassword(form4().Combo1.text());
    Check1.setValue(autoLogin ? 1 : 0);
    if (!autoLogin) {
        form4().RichTextBox6.setText(QStringLiteral("0"));
    }

    // The original's Windows and system folders map to subfolders of the program folder.
    sysdir = platform::files::programFolder() + QStringLiteral("\\System");
    windir = platform::files::programFolder() + QStringLiteral("\\Windows");

    // The login window stays loaded, hidden: its name box and flag are read again later.
    form4().hide();

    ReadAllSettings();
    pim = pu.caption();
    CurrentBook = Label7(0).caption();
    CurrentLesson = Label7(1).caption();

    LoadLessonText();

    // Dictionary and phrase list; a missing file leaves the text empty. Only the dictionary's
    // usable entries are read, so that the meaning editor's save never writes damage back; when
    // entries were lost the learner is told where the file as found is kept.
    QString keptDictionary;
    QString text = LoadWordDictionary(&keptDictionary);
    if (!keptDictionary.isEmpty() && !platform::forms::isSessionEnding()) {
        platform::forms::MsgBox(
            QStringLiteral("词典文件已损坏，无法读出的词条已去掉。损坏的文件保存在：") +
                keptDictionary,
            platform::forms::vbInformation, QStringLiteral("提示"));
    }
    // The review schedule: mended and told now, before the learner studies with it.
    MendReviewScheduleAtStart();
    RichTextBox2.setText(text);
    ciku = RichTextBox2.text();
    RichTextBox2.setText(QString());
    common::readTextFile(QStringLiteral("\\ab.scc"), &text);
    RichTextBox3.setText(text);
    wws = RichTextBox3.text();

    Label5.setCaption(CurrentBook.toText());
    Label1.setCaption(Label7(2).caption());

    // Maximised layout of the full-text and translation windows; an unreadable flag leaves the
    // menu ticks as they are.
    if (const std::optional<bool> max = Variant(Label10(7).caption()).toFlag()) {
        form18().WinMax.setChecked(*max);
        form18().ClickMax.setChecked(*max);
    }

    // The mini play bar keeps its fonts from here until it next opens.
    if (const StudyWindowServices* bar = FindStudyWindow(kMiniPlayBar); bar && bar->rememberFonts) {
        bar->rememberFonts(static_cast<float>(platform::runtime::val(Label11(7).caption())),
                           static_cast<float>(platform::runtime::val(Label11(8).caption())),
                           Label11(9).caption(), Label11(10).caption());
    }

    // Engine and voice from the stored codes.
    if (firstChoice(soption.caption())) {
        Option1.setValue(true);
    } else if (cDbl(soption.caption()) == 3.0) {
        Option5.setValue(true);
    } else {
        Option2.setValue(true);
    }
    if (firstChoice(ppr.caption())) {
        Option3.setValue(true);
    } else {
        Option4.setValue(true);
    }

    // Open the lesson's sound; a media player that cannot be made falls back to MCI, and the
    // fallback is stored at exit.
    if (Option2.value()) {
        form16().load();  // its load opens the lesson's recording
    } else if (Option5.value()) {
        openmmc();
    } else {
        WmpEnable = 0;
        opensound();
        if (WmpEnable.toVal() == 0) {
            Option5.setValue(true);
            openmmc();
            soption.setCaption(QStringLiteral("3"));
        }
    }

    // Speed: slow runs the speed option's click, which refuses it with another engine.
    if (firstChoice(wpl.caption())) {
        Option6.setValue(true);
        if (Option1.value()) {
            form14().WindowsMediaPlayer1().setRate(1.0);
        }
        form18().NormalPlay.setChecked(true);
        form18().SlowPlay.setChecked(false);
    } else {
        Option7.setValue(true);
    }

    // Next-lesson tick; its click writes ctl back.
    Check2.setValue(firstChoice(ctl.caption()) ? 1 : 0);

    // The first-start marker: from now on the stored font names stay as they are.
    common::writeRtfFile(QStringLiteral("\\User\\1.dat"), RichTextBox16.text());

    form18().PlayWordSound.setChecked(Label9(13).caption() != QStringLiteral("0"));

    tpk();
}

}  // namespace lumeno
