// The end of a run: the exit button saves the settings and the study data, unloads the window and
// ends the program. A close through the window manager runs the exit button's procedure, and the
// end of the desktop session runs the same saves, so no way of closing loses the run's study. A
// save that fails does not stop the next one and is named to the user; the program ends anyway.
// Also the support-mail label, opened through the desktop's mail handler.
#include <QRegularExpression>
#include <QUrl>

#include "Didede/startup/run_end_saves.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/session_end.h"
#include "platform/forms/wheel_hook.h"
#include "platform/shell/shell.h"

namespace Didede {

namespace {

// The support address: the first line of "\SETTING\support.txt" when it holds one plain address,
// otherwise the built-in one.
const char kSupportAddressFile[] = "\\SETTING\\support.txt";
const char kDefaultSupportAddress[] = "support@didede.example";

QString supportAddress() {
    static const QRegularExpression plainAddress(
        QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$"));
    const QString text = common::readTextFile(QString::fromLatin1(kSupportAddressFile));
    const QString first =
        text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0).trimmed();
    return plainAddress.match(first).hasMatch() ? first
                                                : QString::fromLatin1(kDefaultSupportAddress);
}

}  // namespace

void Form1::DesignStartupControls() {
    // The exit button at the right end of the top edge, the mail link beside it.
    ExitCommand.move(11760, 30, 435, 315);
    ExitCommand.setCaption(QStringLiteral("退出"));
    ExitCommand.onClick([this] { ExitCommand_Click(); });
    mailLabel.move(10080, 90, 1560, 240);
    mailLabel.setCaption(QStringLiteral("联系我们"));
    mailLabel.onClick([this] { mailLabel_Click(); });
    Command3.setCaption(QStringLiteral("单词"));
    Command3.move(10875, 10980, 1935, 570);
    WinTimer.setEnabled(false);
    for (platform::forms::Image* image : {&WordReadImage.add(0), &WordAddImage.add(0)}) {
        image->setVisible(false);
    }
    const design::Row icons[] = {{.index = 14, .visibility = design::Visibility::Hidden},
                                 {.index = 31, .visibility = design::Visibility::Hidden},
                                 {.index = 33, .visibility = design::Visibility::Hidden}};
    design::applyDesign(IconImage, icons);
    const design::Row labels[] = {
        {.index = 204, .visibility = design::Visibility::Hidden},
        {.index = 207, .caption = u"今天", .visibility = design::Visibility::Hidden}};
    design::applyDesign(Label1, labels);
    WriteModePicture.setVisible(false);
    WriteWordModePicture.setVisible(false);

    // Any close through the window manager is the exit button; the session's end saves the same.
    setCloseProcedure([this] { ExitCommand_Click(); });
    onQueryUnload([this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); });
    onUnload([this](int& cancel) { Form_Unload(cancel); });
}

void Form1::SaveOnExit(QStringList* failed) {
    exiting_ = true;
    // A note box that still holds the focus has not written what was typed into it.
    KeepTypedNote();
    if (!SetDat()) {
        failed->append(QStringLiteral("软件设置"));
    }
    if (!SaveWordLib()) {
        failed->append(QStringLiteral("学习记录"));
    }
}

void SaveFilesAtAnAbruptEnd() {
    if (!platform::forms::Forms::exists<Form1>()) {
        return;
    }
    Form1& main = platform::forms::Forms::get<Form1>();
    if (main.isLoaded()) {
        QStringList failed;
        main.SaveOnExit(&failed);
    }
}

void Form1::ExitCommand_Click() {
    QStringList failed;
    SaveOnExit(&failed);
    if (!failed.isEmpty()) {
        platform::forms::MsgBox(QStringLiteral("以下内容未能保存：") +
                                    failed.join(QStringLiteral("、")) +
                                    QStringLiteral("。请检查程序文件夹是否可写。"),
                                platform::forms::vbInformation, QStringLiteral("提示"));
    }
    unload();
    // Ending closes the hidden windows too (the menu holders, the small windows, the players).
    platform::forms::Forms::end();
}

void Form1::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    if (exiting_ || unloadMode != platform::forms::vbAppWindows) {
        return;
    }
    // The session ends: the exit button's saves, without a message that would hold up the logout.
    QStringList failed;
    SaveOnExit(&failed);
}

void Form1::Form_Unload(int& cancel) {
    (void)cancel;
    platform::forms::WheelHook::remove(*this);
}

void Form1::mailLabel_Click() {
    // A fixed scheme and a checked address: nothing from outside becomes a command line.
    platform::shell::Desktop::current().openUrl(
        QUrl(QStringLiteral("mailto:") + supportAddress(), QUrl::StrictMode));
}

}  // namespace Didede
