// Menu: menu items of a window, as trees on never-shown holder windows, shown with
// Form::popupMenu.
//
// An item is a member of its window (`Menu mnuFile{this, "mnuFile"};`); its parent item is set in
// the constructor (`mnuOpen.setParentMenu(&mnuFile);`). Captions use "&" for mnemonics and "-" for
// a separator. Caption, Checked, Enabled and Visible are plain data read back as set; ticks are set
// by code (no exclusive groups) and each item can show its tick as a radio mark.
// Item arrays: MenuArray (ControlArray<Menu>) members all take the parent given to the array.
#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "platform/forms/control_array.h"

namespace platform::forms {

class Menu : public Control {
  public:
    explicit Menu(Form* owner = nullptr, QString name = {});
    ~Menu() override;
    QString typeName() const override { return QStringLiteral("Menu"); }

    QString caption() const;
    void setCaption(const QString& caption);
    bool isChecked() const;
    void setChecked(bool on);
    // Shows the tick as a radio mark (a dot) instead of a check mark.
    bool radioMark() const;
    void setRadioMark(bool on);
    // Enabled and Visible use Control's isEnabled()/isVisible().

    // The item this one sits under (nullptr = a top-level item).
    Menu* parentMenu() const { return parent_; }
    void setParentMenu(Menu* parent);
    // Puts every member of `items` under this item at this point of its children.
    void addArray(ControlArrayBase& items);
    // The items under this one that exist, in order (array members in index order).
    QList<Menu*> items() const;
    // True if the caption is "-" (a separator line).
    bool isSeparator() const { return caption() == QStringLiteral("-"); }
    // The caption without the "&" mnemonic marks.
    QString plainCaption() const;

    // Chooses the item: runs its Click handler (as a pick from a shown menu does).
    void choose() { raiseClick(); }

    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override { return nullptr; }

  private:
    struct State {
        QString caption;
        bool checked = false, radio = false;
    };
    struct Child {
        Menu* item = nullptr;
        ControlArrayBase* array = nullptr;
    };
    State s_, design_;
    Menu* parent_ = nullptr;
    QList<Child> children_;
};

}  // namespace platform::forms
