// The buttons: CommandButton, CheckBox and OptionButton.
//
// Setting a check box's or option button's value from code runs its Click handler at once; a mouse
// click changes the value (Click) and then runs MouseUp.
#pragma once

#include <QString>

#include "platform/forms/control_properties.h"

namespace platform::forms {

class CommandButton;
class CheckBox;
class OptionButton;

struct CommandButtonState {
    QString caption, picture;
};
using CommandButtonBase = ControlOf<CommandButton, CommandButtonState, Caption, Picture>;

// A push button (the standard one and the bought one alike): Caption, or a Picture file shown on
// it ("" = none).
class CommandButton : public CommandButtonBase {
  public:
    using CommandButtonBase::CommandButtonBase;
    QString typeName() const override { return QStringLiteral("Command"); }

    // Clicks the button from code (the original Value = True): runs Click.
    void click();

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    void captionChanged() override;
    void pictureChanged() override;
    void geometryChanged() override;
};

// The runtime's own push button, as against the bought button control that most windows use: the
// same button, known by its type name "CommandButton" to passes that walk a window's controls by
// kind.
class StandardCommandButton : public CommandButton {
  public:
    using CommandButton::CommandButton;
    QString typeName() const override { return QStringLiteral("CommandButton"); }
};

struct CheckBoxState {
    QString caption;
    int value = 0, alignment = 0;
};
using CheckBoxBase = ControlOf<CheckBox, CheckBoxState, Caption, Alignment>;

// A check box with Value 0 (clear), 1 (checked) or 2 (grey); Alignment 0 puts the caption right of
// the box, 1 left of it.
class CheckBox : public CheckBoxBase {
  public:
    using CheckBoxBase::CheckBoxBase;
    QString typeName() const override { return QStringLiteral("CheckBox"); }

    int value() const;
    // Sets the value; runs Click at once when it changes.
    void setValue(int value);

    // A mouse click toggles the value (Click), then MouseUp runs: used by the widget.
    void userToggle();

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    void captionChanged() override;
    void alignmentChanged() override;
};

struct OptionButtonState {
    QString caption;
    bool value = false;
};
using OptionButtonBase = ControlOf<OptionButton, OptionButtonState, Caption>;

// An option (radio) button; selecting one clears the others in the same container.
class OptionButton : public OptionButtonBase {
  public:
    using OptionButtonBase::OptionButtonBase;
    QString typeName() const override { return QStringLiteral("OptionButton"); }

    bool value() const;
    // Selecting it from code clears its siblings and runs Click at once; selecting the button
    // that is already selected changes nothing and runs no Click.
    void setValue(bool on);

    // A mouse click selects it (Click), then MouseUp runs: used by the widget.
    void userSelect();
    // A copy starts cleared: only one option of a container is on.
    void copyFrom(const Control& other) override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    void captionChanged() override;

  private:
    void clearSiblings();
};

}  // namespace platform::forms
