// Didede::TickListWindow, what the lesson's choosers share: a modeless window, owned by the main
// window, with a hint, a list of the open lesson's items each with a tick, "保存" and "关闭". A
// left press on a row ticks or unticks it; "保存" writes the changed ticks into the lesson's
// records, saves the lesson and opens it again; "关闭", Esc or the close box change nothing. When
// another lesson opens, the list shows it. Each chooser says what its rows are and what a tick
// writes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form1;

class TickListWindow : public platform::forms::Form {
  public:
    // Fills the list from the main window's lesson and shows the window.
    void openOn(Form1& main);
    // The list again from the lesson now open (ticks not saved are dropped).
    void followLesson(Form1& main);

    void List1_MouseDown();                      // a left press on a row ticks or unticks it
    void Command1_Click();                       // "保存"
    void Command2_Click();                       // "关闭"
    void Form_KeyDown(int& keyCode, int shift);  // Esc closes as "关闭" does

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};

  protected:
    // The window's look: its width and height, the hint above the list (wrapped when it is given
    // more than one line's height) and the list's height; the buttons stand at the bottom right.
    struct Design {
        const char16_t* caption;
        int width;
        int height;
        const char16_t* hint;
        int hintHeight;
        int listHeight;
        const char16_t* empty;  // the one row of a lesson without items
    };
    TickListWindow(const QString& name, const Design& design);

    // What "保存" found: nothing to write, records written, or a lesson that no longer matches
    // the list (it is filled again).
    enum class Marked { Unchanged, Changed, Stale };

    // The items of the lesson's records: each added with addItem, in list order.
    virtual void readItems(const QStringList& records) = 0;
    // The text of row `row` with its tick as it is now.
    virtual QString rowText(int row) const = 0;
    // Writes every changed tick into `records`.
    virtual Marked markRecords(QStringList& records) = 0;

    // Adds an item, ticked or not as the lesson has it.
    void addItem(bool ticked);
    // Ticks the item `row` as the lesson has it (a later occurrence found it marked).
    void markFound(int row);

    QList<bool> ticked_;
    QList<bool> was_;

  private:
    void fill(Form1& main);
    QString book_;
    int lesson_ = 0;
    const char16_t* empty_;
};

}  // namespace Didede
