// lumeno::Form4: the login window, the program's start-up window.
//
// It reads the user list, selects the last user, logs in at once when automatic login is on,
// checks the password of an existing user or creates a new user with their folder, lesson copies,
// settings and review schedule, and opens the main window. After a successful login it stays
// loaded but hidden for the whole run: the text of Combo1 is the current user's name (and folder
// name) and the text of RichTextBox6 the automatic-login flag, which the rest of the program reads
// and writes there.
#pragma once

#include <functional>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/rich_text_box.h"

namespace lumeno {

class Form4 : public platform::forms::Form {
  public:
    Form4();

    // Window events and handlers.
    void Form_Load();
    void Form_MouseDown(int button, int shift, float x, float y);
    // The login action ("登录"); the load runs it too when automatic login is on.
    void Command1_Click();
    // "退出" and the button outside the visible area: end the program, saving nothing.
    void Command2_Click();
    void Command3_Click();
    // Shows and hides the help panel.
    void Command13_Click();
    void Image1_Click();
    // Choosing a listed user, or any key in the name box, empties the password box.
    void Combo1_Click();
    void Combo1_KeyDown(int& keyCode, int shift);
    // Enter in the password box runs the login action.
    void Text1_KeyPress(int& keyAscii);

    // Whether the listed user `name` logs in with a password: such a user cannot log in
    // automatically, so the start waits for the password and the main window's tick for the
    // automatic login is refused.
    bool UserHasPassword(const QString& name) const;

    // Controls.
    platform::forms::Label Label3{this, "Label3"};
    platform::forms::ControlArray<platform::forms::Label> Label1{this, "Label1"};
    platform::forms::ComboBox Combo1{this, "Combo1"};
    platform::forms::TextBox Text1{this, "Text1"};
    platform::forms::Image Image2{this, "Image2"};
    platform::forms::CommandButton Command1{this, "Command1"};
    platform::forms::CommandButton Command2{this, "Command2"};
    platform::forms::CommandButton Command13{this, "Command13"};
    platform::forms::PictureBox Picture1{this, "Picture1"};
    platform::forms::ControlArray<platform::forms::Label> Label2{this, "Label2"};
    platform::forms::Image Image1{this, "Image1"};
    platform::forms::CommandButton Command3{this, "Command3"};
    platform::forms::RichTextBox RichTextBox1{this, "RichTextBox1"};
    platform::forms::RichTextBox RichTextBox2{this, "RichTextBox2"};
    platform::forms::RichTextBox RichTextBox6{this, "RichTextBox6"};

  private:
    // The text of the user list to use: the file's when it is usable, otherwise the list rebuilt
    // from the user folders, written at once after the file as found is kept aside, with a message
    // that names the kept copy and the users listed again without a password.
    QString UsableUserList();
    // The text of the small user file at `path` (the list position, the automatic-login flag)
    // when `usable` takes it and its bytes are whole; otherwise the value as installed ("0"), or
    // the usable text of damaged bytes, written at once after the file as found is kept aside.
    QString UsableUserFile(const QString& path, const std::function<bool(const QString&)>& usable);
    // Creates the folders and copies of the user `name`, keeping files already there; a failing
    // copy is skipped. False when the user's folder cannot be made.
    bool CreateUserFiles(const QString& name);
    // The line under the password box: a note that the default user needs no password while it
    // is the name chosen, otherwise the prompt to choose a user.
    void ShowPasswordNote();
    // Shows the main window once the user is known.
    void OpenMainWindow();
};

// Starts the program: loads the login window, which logs in at once when automatic login is on,
// and shows it unless the main window has opened.
void StartLumeno();

// The login window's single instance.
Form4& form4();

}  // namespace lumeno
