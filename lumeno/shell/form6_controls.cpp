// Handlers of the main window's own controls: the two check boxes of the options panel, the
// window buttons, dragging and the book title.
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

void Form6::Check1_Click() {
    Form4& login = form4();
    // A user with a password cannot log in without typing it: the tick is refused, with why.
    if (Check1.value() == 1 && login.UserHasPassword(login.Combo1.text())) {
        platform::forms::MsgBox(
            QStringLiteral("“%1”设有密码，不能自动登录：每次启动时请在登录窗口输入密码。")
                .arg(login.Combo1.text()),
            platform::forms::vbInformation, QStringLiteral("提示"));
        Check1.setValue(0);  // its Click stores "0"
        return;
    }
    // The login window keeps the automatic-login flag until the exit saves it.
    login.RichTextBox6.setText(Check1.value() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

void Form6::Check2_Click() {
    ctl.setCaption(Check2.value() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

void Form6::Command7_Click(int index) {
    if (index == 0 || index == 2) {
        ExitMain();
    } else if (index == 1) {
        setWindowState(1);
    }
}

void Form6::Form_MouseDown(int, int, float, float) {
    DragWindow(*this);
}

void Form6::tpk() {
    static const char* const kTitles[] = {
        "Didede小学英语三年级上册", "Didede小学英语三年级下册", "Didede小学英语四年级上册",
        "Didede小学英语四年级下册", "Didede小学英语五年级上册", "Didede小学英语五年级下册",
        "Didede小学英语六年级上册", "Didede小学英语六年级下册",
    };
    const std::optional<double> book = CurrentBook.toNumber();
    for (int b = 1; b <= 8; ++b) {
        if (book && *book == b) {
            Label2.setCaption(QString::fromUtf8(kTitles[b - 1]));
        }
    }
}

}  // namespace lumeno
