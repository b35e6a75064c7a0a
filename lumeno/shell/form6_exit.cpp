// The one orderly end of a run, ExitMain (the window manager's close button runs it too), and the
// end of the desktop session, which runs the same saves. Every save step runs even when an earlier
// one failed, a failed save is reported (never passed off as done), and the program ends in any
// case.
#include "common/text_files.h"
#include "lumeno/shell/form11.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/shell/user_list.h"
#include "platform/forms/dialogs.h"

namespace lumeno {

namespace {

// Tells the user which saves of the exit failed; the exit goes on regardless.
void reportUnsaved(const QStringList& failed) {
    platform::forms::MsgBox(QStringLiteral("以下内容未能保存：") +
                                failed.join(QStringLiteral("、")) +
                                QStringLiteral("。请检查程序文件夹是否可写。"),
                            platform::forms::vbInformation, QStringLiteral("提示"));
}

}  // namespace

bool Form6::SaveExitState(QStringList* failed) {
    exiting_ = true;
    bool ok = true;
    // The automatic-login flag, read by the login window at the next start.
    if (!writeUserFile(kUserAutoFile, form4().RichTextBox6.text())) {
        failed->append(QStringLiteral("自动登录设置"));
        ok = false;
    }
    if (!WriteAllSettings()) {
        failed->append(QStringLiteral("软件设置"));
        ok = false;
    }
    // Loading the review window puts the current lesson on the schedule and saves it.
    if (!ScheduleCurrentLesson()) {
        failed->append(QStringLiteral("复习计划"));
        ok = false;
    }
    return ok;
}

void Form6::ExitMain() {
    QStringList failed;
    if (!SaveExitState(&failed)) {
        reportUnsaved(failed);
    }
    // The unload saves the lesson and ends the program.
    unload();
}

void Form6::KeepStudyWindowsText() {
    for (const int number : {kSentenceBrowse, kFullTextBrowse}) {
        if (const StudyWindowServices* window = FindStudyWindow(number);
            window && window->keepTypedNote) {
            window->keepTypedNote();
        }
    }
}

void Form6::SaveOnDisplayLoss() {
    // A note box that still holds the focus has not written what was typed into it, and an open
    // full-text page hands its lesson back only when it unloads.
    KeepStudyWindowsText();
    QStringList failed;
    SaveExitState(&failed);
    SaveLesson();
}

void SaveFilesAtAnAbruptEnd() {
    if (platform::forms::Forms::exists<Form6>() && form6().isLoaded()) {
        form6().SaveOnDisplayLoss();
    }
}

void Form6::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    if (unloadMode != platform::forms::vbAppWindows || exiting_) {
        return;
    }
    // The session ends: the same saves as the exit button. No message: the desktop is going
    // away and a modal box would hold up the logout.
    QStringList failed;
    SaveExitState(&failed);
}

}  // namespace lumeno
