/*
 * Runs push buttons, check boxes and option buttons whose values live in s_ and not in the Qt
 * widget. A user's click on a check box or option button arrives through onToggle, which changes
 * the state and then the widget, and raises Click. Setting a value from code takes the same path
 * through setValue, so it too can raise Click. Option buttons also clear the others in their
 * container before they become selected.
 */
#include "platform/forms/buttons.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

using detail::ClickKind;
using detail::Hooked;

namespace {

// A check box or radio button whose value the control decides: the button itself never toggles.
template <class Button>
class ControlledButton : public Hooked<Button> {
  public:
    using Hooked<Button>::Hooked;

  protected:
    // Qt calls this on a click to flip the button. With it empty, the shown state changes only
    // through setCheckState and setChecked.
    void nextCheckState() override {}
};

// Shows a button's caption (the widget is a push button, check box or radio button).
void showCaption(QWidget* widget, const QString& caption) {
    if (auto* w = qobject_cast<QAbstractButton*>(widget)) {
        w->setText(caption);
    }
}

// A picture alone fills its button (less a margin for the button's edge); beside a caption it
// is a small sign.
void fitIcon(QWidget* widget, const QString& caption, const QString& picture, float widthTwips,
             float heightTwips) {
    auto* w = qobject_cast<QPushButton*>(widget);
    if (!w) {
        return;
    }
    if (picture.isEmpty() || !caption.isEmpty()) {
        w->setIconSize(QSize(16, 16));
        return;
    }
    const int margin = 4;
    // A button of 40 by 20 pixels gets an icon of 36 by 16; the lower limit of 1 keeps the size
    // positive on a button no larger than the margin.
    w->setIconSize(QSize(std::max(1, twipsToPixels(widthTwips) - margin),
                         std::max(1, twipsToPixels(heightTwips) - margin)));
}

Qt::CheckState checkState(int value) {
    // Any value other than 0 and 1 gives the partial state.
    return value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked;
}

}  // namespace

// ---- CommandButton ----

void CommandButton::captionChanged() {
    showCaption(widget_, s_.caption);
    // Whether there is a caption decides the icon's size, so clearing the text lets a picture grow
    // to fill the button.
    fitIcon(widget_, s_.caption, s_.picture, c_.width, c_.height);
}

void CommandButton::pictureChanged() {
    if (auto* w = qobject_cast<QPushButton*>(widget_)) {
        w->setIcon(s_.picture.isEmpty() ? QIcon() : QIcon(s_.picture));
        fitIcon(widget_, s_.caption, s_.picture, c_.width, c_.height);
    }
}

void CommandButton::geometryChanged() {
    fitIcon(widget_, s_.caption, s_.picture, c_.width, c_.height);
}

void CommandButton::click() {
    if (writable()) {
        raiseClick();
    }
}

QWidget* CommandButton::createWidget(QWidget* parent) {
    auto* w = new Hooked<QPushButton>(this, parent);
    w->setFocusPolicy(Qt::StrongFocus);
    // Two quick clicks on a button are two clicks: "下一句" twice moves two sentences.
    w->clickOnDoubleClick = true;
    // Space or Enter on a focused button clicks it; mouse clicks raise Click themselves.
    QObject::connect(w, &QPushButton::clicked, w, [this, w] {
        // Qt also emits clicked while a mouse release is handled. Skipping that case keeps one
        // mouse click from raising Click twice.
        if (!w->inMouseRelease && w->control()) {
            raiseClick();
        }
    });
    return w;
}

void CommandButton::applyAll() {
    auto* w = static_cast<QPushButton*>(widget_);
    w->setText(s_.caption);
    if (!s_.picture.isEmpty()) {
        w->setIcon(QIcon(s_.picture));
        fitIcon(w, s_.caption, s_.picture, c_.width, c_.height);
    }
    Control::applyAll();
}

// ---- CheckBox ----

void CheckBox::captionChanged() {
    showCaption(widget_, s_.caption);
}

int CheckBox::value() const {
    return read(s_.value);
}

void CheckBox::setValue(int value) {
    if (!writable()) {
        return;
    }
    // Out-of-range values are clamped, not refused: 7 becomes 2 and -3 becomes 0.
    value = std::clamp(value, 0, 2);
    if (value == s_.value) {
        return;
    }
    s_.value = value;
    if (auto* w = qobject_cast<QCheckBox*>(widget_)) {
        w->setCheckState(checkState(value));
    }
    // Reached only on a real change, with the new value already stored for the handler to read.
    raiseClick();
}

// Goes from 0 or 2 to 1, and from 1 to 0, so the user never reaches the partial state; only code
// can set it.
void CheckBox::userToggle() {
    setValue(s_.value == 1 ? 0 : 1);
}

void CheckBox::alignmentChanged() {
    if (widget_) {
        widget_->setLayoutDirection(s_.alignment ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

QWidget* CheckBox::createWidget(QWidget* parent) {
    auto* w = new ControlledButton<QCheckBox>(this, parent);
    w->setTristate(true);
    w->clickKind = ClickKind::Toggle;
    w->onToggle = [this] { userToggle(); };
    return w;
}

void CheckBox::applyAll() {
    auto* w = static_cast<QCheckBox*>(widget_);
    w->setText(s_.caption);
    w->setCheckState(checkState(s_.value));
    if (s_.alignment) {
        w->setLayoutDirection(Qt::RightToLeft);
    }
    Control::applyAll();
}

// ---- OptionButton ----

void OptionButton::captionChanged() {
    showCaption(widget_, s_.caption);
}

bool OptionButton::value() const {
    return read(s_.value);
}

void OptionButton::setValue(bool on) {
    if (!writable()) {
        return;
    }
    // Deselecting raises no Click and selects no other button, so a group may end up with none
    // selected.
    if (!on) {
        s_.value = false;
        if (auto* w = qobject_cast<QRadioButton*>(widget_)) {
            w->setChecked(false);
        }
        return;
    }
    if (s_.value) {
        return;  // already selected: no change, so no Click
    }
    // The others are cleared before Click is raised, so a handler finds just this button selected
    // in its container.
    clearSiblings();
    s_.value = true;
    if (auto* w = qobject_cast<QRadioButton*>(widget_)) {
        w->setChecked(true);
    }
    raiseClick();
}

void OptionButton::userSelect() {
    if (s_.value) {
        raiseClick();  // a click on the selected button still clicks
        return;
    }
    setValue(true);
}

// A group is the option buttons of one owner that share a container. Their state is written
// directly, not through setValue, and they raise no Click; a button without an owner has no group.
void OptionButton::clearSiblings() {
    if (!owner_) {
        return;
    }
    for (Control* c : owner_->controls()) {
        auto* other = dynamic_cast<OptionButton*>(c);
        if (other && other != this && other->container_ == container_ && other->s_.value) {
            other->s_.value = false;
            if (auto* w = qobject_cast<QRadioButton*>(other->widget_)) {
                w->setChecked(false);
            }
        }
    }
}

QWidget* OptionButton::createWidget(QWidget* parent) {
    auto* w = new ControlledButton<QRadioButton>(this, parent);
    // Qt's own exclusivity would uncheck sibling widgets behind the stored state, and would refuse
    // setChecked(false) on the selected button.
    w->setAutoExclusive(false);
    w->clickKind = ClickKind::Toggle;
    w->onToggle = [this] { userSelect(); };
    return w;
}

void OptionButton::applyAll() {
    auto* w = static_cast<QRadioButton*>(widget_);
    w->setText(s_.caption);
    w->setChecked(s_.value);
    Control::applyAll();
}

void OptionButton::copyFrom(const Control& other) {
    OptionButtonBase::copyFrom(other);
    // A copy starts unselected, so copying a selected button does not make a second selected one
    // in the same container.
    s_.value = false;
}

}  // namespace platform::forms
