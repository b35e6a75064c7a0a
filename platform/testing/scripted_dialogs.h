// ScriptedDialogs: the Dialogs service of tests. It records every message box, input box, font and
// colour dialog and pop-up menu, and answers each from a queue the test filled; with an empty
// queue a message box answers its default button, an input box and the dialogs report cancel, and
// a pop-up menu is dismissed. Constructing it installs it; destroying it restores the one before.
#pragma once

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

#include "platform/forms/dialogs.h"

namespace platform::testing {

class ScriptedDialogs : public forms::Dialogs {
  public:
    // One message box as the program asked for it.
    struct Message {
        QString text;
        QString title;
        int buttons = 0;  // style & 7: vbOKOnly, vbOKCancel, vbYesNo …
        int icon = 0;     // style & 0x70: vbInformation, vbQuestion …
        int style = 0;    // the whole style value
        int answer = 0;   // what it answered
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Queues the next message box answers (vbYes, vbOK …), input texts (nullopt = cancel), font
    // and colour choices (nullopt = cancel) and pop-up picks (the item's caption without "&", or
    // its name; "" = dismiss; "Submenu > Item" picks the item of that name under that submenu,
    // for captions that several submenus share).
    void queueAnswer(int answer) { answers_.push_back(answer); }
    void queueInput(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
    void queueFont(std::optional<forms::FontChoice> font) { fonts_.push_back(std::move(font)); }
    void queueColor(std::optional<int> color) { colors_.push_back(color); }
    void queueMenuPick(const QString& captionOrName) { picks_.push_back(captionOrName); }
    // Runs `action` while the next pop-up menu is open, before it answers (time passing, or the
    // program drawing, while the learner looks at the menu).
    void whileNextMenuOpen(std::function<void()> action) {
        menuActions_.push_back(std::move(action));
    }

    // What was asked, in order.
    const QList<Message>& messages() const { return messages_; }
    // The last message (a default one if none was shown).
    Message lastMessage() const { return messages_.isEmpty() ? Message{} : messages_.last(); }
    const QList<QString>& inputPrompts() const { return inputPrompts_; }
    const QList<forms::FontChoice>& fontPresets() const { return fontPresets_; }
    const QList<int>& colorInitials() const { return colorInitials_; }
    // The captions of the visible items of each pop-up menu shown.
    const QList<QStringList>& popups() const { return popups_; }
    // Forgets what was recorded (the queues stay).
    void clearRecords();

    int msgBox(const QString& text, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<forms::FontChoice> fontDialog(const forms::FontChoice& preset) override;
    std::optional<int> colorDialog(int initial) override;
    forms::Menu* popupMenu(forms::Menu& menu, QPoint globalPixels) override;

  private:
    std::deque<int> answers_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<std::optional<forms::FontChoice>> fonts_;
    std::deque<std::optional<int>> colors_;
    std::deque<QString> picks_;
    std::deque<std::function<void()>> menuActions_;
    QList<Message> messages_;
    QList<QString> inputPrompts_;
    QList<forms::FontChoice> fontPresets_;
    QList<int> colorInitials_;
    QList<QStringList> popups_;
};

}  // namespace platform::testing
