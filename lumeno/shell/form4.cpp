// The login window: its design, its start-up and the login action.
#include "lumeno/shell/form4.h"

#include <QFileInfo>

#include <functional>

#include "lumeno/shell/damaged_files.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/password_hash.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/user_list.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::forms::Font;
namespace files = platform::files;

const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong9Bold{QStringLiteral("新宋体"), 9.0f, true};

const char* const kHelpLines[] = {
    "[用户登录]",
    "1."
    "本模块作用：当多个用户在同一台电脑上使用本软件时，每个用户都可使用各自的学习记录和软件设置。",
    "2.“默认用户”的密码为空，进入软件时直接按“登录”按钮即可。",
    "3."
    "在“用户名”列表框中输入新的用户名称（密码可以为空）再按“登录”按钮即可创建一个新用户。如果创建新"
    "用户时输入了密码，以后登录时就必须输入此密码，否则不能以此用户学习。",
};

// The name of the folder a new user `name` would get when it already exists under a name that
// differs in letter case (empty otherwise): folder names ignore case, so the two users would
// share (and overwrite) one folder. A folder of exactly that name (a user whose record was lost)
// is taken over with its files.
QString folderOfAnotherName(const QString& name) {
    const QString folder = userFolder(name);
    if (!files::folderExists(folder)) {
        return QString();
    }
    const QString existing = QFileInfo(files::resolve(folder)).fileName();
    return existing != name ? existing : QString();
}

const QString kChooseUserLine = QStringLiteral("请选择用户后按登录按钮");
const QString kDefaultUserLine = QStringLiteral("“默认用户”没有密码，直接按“登录”按钮即可");

void notice(const QString& text) {
    platform::forms::MsgBox(text, platform::forms::vbInformation, QStringLiteral("提示"));
}

}  // namespace

Form4::Form4() : Form(QStringLiteral("Form4")) {
    setCaption(QStringLiteral("用户登录"));
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 6015, 3675);
    setFont(kSong9);

    Label3.setCaption(QStringLiteral("用户登录"));
    Label3.setFont(kSong9Bold);
    Label3.move(360, 300, 1500, 240);
    Label1.add(0).setCaption(QStringLiteral("用户名"));
    Label1(0).move(1080, 1110, 720, 240);
    Combo1.move(1860, 1050, 2775, 300);
    Combo1.setToolTipText(QStringLiteral("输入新的用户名可以创建一个新的用户。"));
    // A typed name is taken as typed: a name that is not listed makes a new user.
    Combo1.setAutoComplete(false);
    Label1.add(1).setCaption(QStringLiteral("密码"));
    Label1(1).move(1080, 1650, 720, 240);
    Text1.move(1860, 1590, 2775, 300);
    Text1.setPasswordChar(QStringLiteral("*"));
    Text1.setToolTipText(QStringLiteral("密码可以留空。"));
    Image2.move(1080, 2250, 240, 240);
    Label1.add(2).setCaption(kChooseUserLine);
    // Wide enough for the default user's note that takes this line's place.
    Label1(2).move(1380, 2280, 4400, 240);
    for (int i = 0; i <= 2; ++i) {
        Label1(i).setFont(kSong9);
        Label1(i).setBackStyle(0);
    }
    Label3.setBackStyle(0);
    Command1.setCaption(QStringLiteral("登录"));
    Command1.move(2220, 2880, 1095, 375);
    Command2.setCaption(QStringLiteral("退出"));
    Command2.move(3540, 2880, 1095, 375);
    Command13.move(5580, 120, 285, 285);
    Command13.setToolTipText(QStringLiteral("帮助"));
    for (platform::forms::Control* c :
         std::initializer_list<platform::forms::Control*>{&Combo1, &Text1, &Command1, &Command2}) {
        c->setFont(kSong9);
    }

    // Help panel, hidden at start.
    Picture1.move(300, 480, 5415, 2715);
    Picture1.setBackColor(platform::forms::vbInfoBackground);
    Picture1.setVisible(false);
    float top = 120;
    for (int i = 0; i < 4; ++i) {
        platform::forms::Label& line = Label2.add(i);
        line.setContainer(&Picture1);
        line.setCaption(QString::fromUtf8(kHelpLines[i]));
        line.setFont(i == 0 ? kSong9Bold : kSong9);
        line.setBackStyle(0);
        line.setWordWrap(true);
        line.move(120, top, 5055, i == 3 ? 900 : i == 0 ? 240 : 480);
        top += i == 0 ? 300 : 540;
    }
    Image1.setContainer(&Picture1);
    Image1.move(5100, 60, 240, 240);

    // Outside the visible area.
    Command3.move(6500, 0, 375, 375);
    for (platform::forms::RichTextBox* box : {&RichTextBox1, &RichTextBox2, &RichTextBox6}) {
        box->move(6500, 600, 1000, 300);
        box->setVisible(false);
    }

    onLoad([this] { Form_Load(); });
    onMouseDown([this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); });
    // The window manager's close button leaves as "退出" does.
    setCloseProcedure([this] { Command2_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command13.onClick([this] { Command13_Click(); });
    Image1.onClick([this] { Image1_Click(); });
    Combo1.onClick([this] { Combo1_Click(); });
    Combo1.onKeyDown([this](int& keyCode, int shift) { Combo1_KeyDown(keyCode, shift); });
    Combo1.onChange([this] { ShowPasswordNote(); });
    Text1.onKeyPress([this](int& keyAscii) { Text1_KeyPress(keyAscii); });
}

void Form4::Form_Load() {
    ScaleWindowForDpi(*this);
    centre();
    // Each of the three files holds only what the program can use once it is read: a damaged one
    // is kept aside and written again at once (see UsableUserList, UsableUserFile).
    RichTextBox1.setText(UsableUserList());
    const int users = UserList(RichTextBox1.text()).count();
    RichTextBox2.setText(UsableUserFile(
        kUserIndexFile, [users](const QString& t) { return isUsableUserIndex(t, users); }));
    RichTextBox6.setText(UsableUserFile(kUserAutoFile, isUsableAutoLogin));

    for (const QString& name : UserList(RichTextBox1.text()).names()) {
        Combo1.addItem(name);
    }
    // Select the last user; a text that is no number, or a position outside the list, selects
    // no one.
    const std::optional<qint32> last = platform::runtime::cLng(RichTextBox2.text());
    if (last && *last >= 0 && *last < Combo1.listCount()) {
        Combo1.setListIndex(*last);
    }
    // Automatic login only when a user is selected who needs no password: with no one to log
    // in, the window waits; a user with a password types it (logged in without it, the start
    // would only say that the password is wrong, before any window, at every start).
    // A flag that logs no one in at this start belongs to no one: whoever signs in instead finds
    // their own tick clear (and the exit stores "0"), rather than taking over another's choice.
    if (RichTextBox6.text() == QStringLiteral("1")) {
        if (Combo1.listIndex() >= 0 && !UserHasPassword(Combo1.text())) {
            Command1_Click();
            return;
        }
        RichTextBox6.setText(QStringLiteral("0"));
        if (Combo1.listIndex() >= 0) {
            Text1.setFocus();
        }
    }
}

bool Form4::UserHasPassword(const QString& name) const {
    const UserList users(RichTextBox1.text());
    const int index = users.indexOf(name);
    return index >= 0 && !users.storedPassword(index).isEmpty();
}

void Form4::Command1_Click() {
    const QString name = Combo1.text();
    UserList users(RichTextBox1.text());
    const int index = users.indexOf(name);
    if (index < 0) {
        // A new user: refused when the name cannot be a record and a folder of its own.
        QString problem = newUserNameProblem(name);
        // The notice names the folder as it exists, so that the learner sees which name is
        // taken, and the name typed, which differs from it in letter case only.
        if (const QString taken = problem.isEmpty() ? folderOfAnotherName(name) : QString();
            !taken.isEmpty()) {
            problem = QStringLiteral(
                          "已有名为“%1”的用户文件夹，“%2”与它只有大小写不同"
                          "（用户文件夹名称不区分大小写），请换一个用户名！")
                          .arg(taken, name);
        }
        if (!problem.isEmpty()) {
            notice(problem);
        } else if (!CreateUserFiles(name)) {
            notice(
                QStringLiteral("无法创建新用户的文件夹，用户未能创建。请检查程序文件夹是否可写。"));
        } else {
            // The record comes last: a creation cut short never lists a user without files, and
            // the folder it left is taken over by the next try.
            users.append(name, hashPassword(Text1.text()));
            if (!writeUserFile(kUserInfoFile, users.text())) {
                notice(QStringLiteral(
                    "无法保存新用户的信息，用户未能创建。请检查程序文件夹是否可写。"));
            } else {
                RichTextBox1.setText(users.text());
                RichTextBox2.setText(QString::number(Combo1.listCount()));
                OpenMainWindow();
            }
        }
    } else {
        // The default user logs in whatever was typed, whatever its record holds.
        const bool anyPassword = name == kDefaultUserName;
        if (anyPassword) {
            Text1.setText(QString());
        }
        const QString stored = users.storedPassword(index);
        if (!anyPassword && !passwordMatches(stored, Text1.text())) {
            platform::forms::MsgBox(QStringLiteral("密码错误，请输入正确的密码！"),
                                    platform::forms::vbInformation | platform::forms::vbOKOnly,
                                    QStringLiteral("错误提示"));
        } else {
            if (!stored.isEmpty() && !isPasswordHash(stored)) {
                // A password of an older list, kept in the clear: stored as a hash from now on.
                users.setStoredPassword(index, hashPassword(Text1.text()));
                if (writeUserFile(kUserInfoFile, users.text())) {
                    RichTextBox1.setText(users.text());
                }
            }
            RichTextBox2.setText(QString::number(index));
            // Copies lost since the user was made (a creation cut short, files removed) come
            // back from the masters; the user's own files are kept.
            if (files::isSafeComponent(name)) {
                CreateUserFiles(name);
            }
            OpenMainWindow();
        }
    }
    // In every case: after a wrong password this writes back the index read at start.
    writeUserFile(kUserIndexFile, RichTextBox2.text());
}

QString Form4::UsableUserList() {
    QString text;
    bool bytesDamaged = false;
    const bool present = ReadTextNotingDamage(kUserInfoFile, &text, &bytesDamaged);
    const UserList read(text);
    if (present && !text.isEmpty() && !read.damaged() && !bytesDamaged) {
        return text;
    }
    // A list that cannot be read in full (or is gone) is made again from the user folders that
    // exist: every usable record keeps its name and password, a user whose record was lost is
    // listed by its folder's name without a password, and the default user is always there. No
    // learner is ever locked out.
    QStringList relisted;
    const UserList list = read.rebuilt(files::listSubfolders(QStringLiteral("\\user")), &relisted);
    const QString kept = present ? KeepDamagedOriginalNamed(kUserInfoFile) : QString();
    if (present && kept.isEmpty()) {
        return list.text();  // not rewritten while the list as found cannot be kept
    }
    const QStringList withoutPassword = read.passwordsLost() + relisted;
    // The learner is told when a user's record was lost: that user signs in without a password
    // from now on.
    if (writeUserFile(kUserInfoFile, list.text()) && present && !withoutPassword.isEmpty()) {
        notice(QStringLiteral("用户列表文件已损坏，已按现有的用户文件夹重新建立。"
                              "以下用户的记录已丢失，已重新列出，登录时不需要密码：") +
               withoutPassword.join(QStringLiteral("、")) + QStringLiteral("。损坏的文件保存在：") +
               kept);
    }
    return list.text();
}

QString Form4::UsableUserFile(const QString& path,
                              const std::function<bool(const QString&)>& usable) {
    QString text;
    bool bytesDamaged = false;
    if (!ReadTextNotingDamage(path, &text, &bytesDamaged)) {
        return QString();  // missing: the save that follows writes it
    }
    if (usable(text) && !bytesDamaged) {
        return text;
    }
    // A value that is no value takes the installed one ("0"); the file as found is kept first,
    // and the live file holds the value in use from now on.
    const QString value = usable(text) ? text : QStringLiteral("0");
    if (KeepDamagedOriginal(path)) {
        writeUserFile(path, value);
    }
    return value;
}

bool Form4::CreateUserFiles(const QString& name) {
    return makeMissingUserFiles(name);
}

void Form4::OpenMainWindow() {
    form6().show();
}

void Form4::Command2_Click() {
    platform::forms::Forms::end();
}

void Form4::Command3_Click() {
    platform::forms::Forms::end();
}

void Form4::Command13_Click() {
    Picture1.setVisible(true);
}

void Form4::Image1_Click() {
    Picture1.setVisible(false);
}

void Form4::Text1_KeyPress(int& keyAscii) {
    // Enter after the password signs in, as "登录" does.
    if (keyAscii == 13) {
        keyAscii = 0;
        Command1_Click();
    }
}

void Form4::ShowPasswordNote() {
    // The default user signs in whatever is typed as its password; while it is the name chosen,
    // the window says so instead of taking a typed password silently.
    const UserList users(RichTextBox1.text());
    const int index = users.indexOf(Combo1.text());
    const bool noPassword =
        Combo1.text() == kDefaultUserName && index >= 0 && users.storedPassword(index).isEmpty();
    Label1(2).setCaption(noPassword ? kDefaultUserLine : kChooseUserLine);
}

void Form4::Combo1_Click() {
    Text1.setText(QString());
    ShowPasswordNote();
}

void Form4::Combo1_KeyDown(int&, int) {
    Text1.setText(QString());
}

void Form4::Form_MouseDown(int, int, float, float) {
    DragWindow(*this);
}

void StartLumeno() {
    Form4& login = form4();
    login.load();
    // With automatic login the main window opened during the load; the login window then stays
    // hidden.
    if (!platform::forms::Forms::exists<Form6>() || !form6().isLoaded()) {
        login.show();
    }
}

Form4& form4() {
    return platform::forms::Forms::get<Form4>();
}

}  // namespace lumeno
