// The standard controls of a window: Label, CommandButton, TextBox, CheckBox, OptionButton,
// ComboBox, ListBox, Frame, PictureBox, Image, Shape, Line, HScrollBar and ProgressBar.
//
// Each keeps the original property names in Qt style (caption()/setCaption(), value()/setValue())
// and the original event flow: setting a check box's or option button's value from code runs its
// Click handler at once; a text box's Change runs synchronously when code sets its text (and may
// re-enter); KeyPress receives the character by reference and 0 swallows it. See control.h for
// what every control shares.
#pragma once

#include <QStringList>

#include "platform/forms/control.h"

namespace platform::forms {

// A text label. Transparent labels still take clicks; hidden labels hold data in their caption.
class Label : public Control {
  public:
    using Control::Control;
    QString typeName() const override { return QStringLiteral("Label"); }

    QString caption() const;
    void setCaption(const QString& caption);
    // When on, the label takes the size of its text (width and height read back as measured).
    bool autoSize() const;
    void setAutoSize(bool on);
    // When on (with AutoSize), the text wraps at the current width and the height grows.
    bool wordWrap() const;
    void setWordWrap(bool on);
    // 0 left, 1 right, 2 centre.
    int alignment() const;
    void setAlignment(int alignment);
    // 0 transparent, 1 opaque (read back as set).
    int backStyle() const;
    void setBackStyle(int style);
    // 0 none, 1 fixed single.
    int borderStyle() const;
    void setBorderStyle(int style);

    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    bool isGraphical() const override { return true; }
    void geometryChanged() override;
    void fontChanged() override;

    void syncToWidget() const override;

  private:
    void measure();
    // Marks the text and alignment for the widget and pushes them at once unless it is hidden.
    void applyText();
    struct State {
        QString caption;
        bool autoSize = false, wordWrap = false;
        int alignment = 0, backStyle = 1, borderStyle = 0;
    };
    State s_, design_;
    // The widget's text is behind the caption (pushed when the label shows or is asked for):
    // hidden labels that only hold data never lay out their text.
    mutable bool textPending_ = false;
};

// A push button (the standard one and the bought one alike): caption or picture.
class CommandButton : public Control {
  public:
    using Control::Control;
    QString typeName() const override { return QStringLiteral("Command"); }

    QString caption() const;
    void setCaption(const QString& caption);
    // Picture file shown on the button ("" = none).
    QString picture() const;
    void setPicture(const QString& path);
    // Clicks the button from code (the original Value = True): runs Click.
    void click();

    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;

  private:
    struct State {
        QString caption, picture;
    };
    State s_, design_;
};

// A text box, single or multi-line.
class TextBox : public Control {
  public:
    explicit TextBox(Form* owner = nullptr, QString name = {});
    QString typeName() const override { return QStringLiteral("TextBox"); }

    // The text; setting it runs Change at once when it differs (Change may set it again).
    QString text() const;
    void setText(const QString& text);
    // Selection: start (0-based), length and the selected text (setting replaces the selection).
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString& text);
    // The character shown instead of each typed one ("" = plain).
    QString passwordChar() const;
    void setPasswordChar(const QString& ch);
    // Multi-line box (design-time: set before the window loads).
    bool multiLine() const;
    void setMultiLine(bool on);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int scrollBars() const;
    void setScrollBars(int bars);
    // Locked: the user cannot change the text.
    bool locked() const;
    void setLocked(bool on);
    // 0 none, 1 fixed single.
    int borderStyle() const;
    void setBorderStyle(int style);
    // Most characters the user may type (0 = no limit).
    int maxLength() const;
    void setMaxLength(int length);
    // Suppresses the right-click context menu.
    void setContextMenuEnabled(bool on);
    // Hides the text cursor.
    void hideCaret();
    // The 0-based character index nearest to x, y (twips in the box).
    int charIndexAt(float x, float y) const;

    void syncFromWidget() override;
    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;

  private:
    void applyText();
    struct State {
        QString text, passwordChar;
        int selStart = 0, selLength = 0, scrollBars = 0, borderStyle = 1, maxLength = 0;
        bool multiLine = false, locked = false, contextMenu = true, caretHidden = false;
    };
    State s_, design_;
    bool settingText_ = false;
};

// A check box with Value 0 (clear), 1 (checked) or 2 (grey).
class CheckBox : public Control {
  public:
    using Control::Control;
    QString typeName() const override { return QStringLiteral("CheckBox"); }

    QString caption() const;
    void setCaption(const QString& caption);
    int value() const;
    // Sets the value; runs Click at once when it changes.
    void setValue(int value);
    // 0 caption right of the box, 1 left of it.
    int alignment() const;
    void setAlignment(int alignment);

    // A mouse click toggles the value (Click), then MouseUp runs: used by the widget.
    void userToggle();
    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;

  private:
    struct State {
        QString caption;
        int value = 0, alignment = 0;
    };
    State s_, design_;
};

// An option (radio) button; selecting one clears the others in the same container.
class OptionButton : public Control {
  public:
    using Control::Control;
    QString typeName() const override { return QStringLiteral("OptionButton"); }

    QString caption() const;
    void setCaption(const QString& caption);
    bool value() const;
    // Selecting it from code clears its siblings and runs Click at once (also when already on).
    void setValue(bool on);

    // A mouse click selects it (Click), then MouseUp runs: used by the widget.
    void userSelect();
    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;

  private:
    void clearSiblings();
    struct State {
        QString caption;
        bool value = false;
    };
    State s_, design_;
};

// Shared list behaviour of ComboBox and ListBox.
class ListControl : public Control {
  public:
    using Control::Control;

    // Adds an item at the end (or at `index`); in a sorted list, at its sorted place.
    void addItem(const QString& item, int index = -1);
    // Removes item `index`; an index out of range is ignored.
    void removeItem(int index);
    void clear();
    int listCount() const;
    // Item `index` ("" out of range); setting one out of range is ignored.
    QString list(int index) const;
    void setList(int index, const QString& item);
    // The selected index (-1 = none); setting it runs Click.
    int listIndex() const;
    void setListIndex(int index);
    // Per-item number (the original ItemData).
    int itemData(int index) const;
    void setItemData(int index, int data);
    // Sorted lists keep items in the order of sortKeyLess (design-time).
    bool sorted() const;
    void setSorted(bool on);
    // The fixed collation of sorted lists: case-insensitive by UTF-16 code unit (A–Z folded to
    // a–z, everything else by code unit, so Chinese sorts by code point), ties by code unit.
    static bool sortKeyLess(const QString& a, const QString& b);

    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;
    // The user selected a row in the widget.
    void userSelected(int index);

  protected:
    virtual void rebuildWidget() = 0;
    virtual void applySelection() = 0;
    struct ListState {
        QStringList items;
        QList<int> data;
        int listIndex = -1;
        bool sorted = false;
    };
    ListState l_, designL_;
};

// A combo box: editable text and a drop-down list.
class ComboBox : public ListControl {
  public:
    using ListControl::ListControl;
    QString typeName() const override { return QStringLiteral("ComboBox"); }

    // The edit text (or the selected item's text).
    QString text() const;
    void setText(const QString& text);
    // 0 drop-down combo (editable), 1 simple, 2 drop-down list (not editable).
    int style() const;
    void setStyle(int style);

    void syncFromWidget() override;
    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    void rebuildWidget() override;
    void applySelection() override;

  private:
    struct State {
        QString text;
        int style = 0;
    };
    State s_, design_;
};

// A list box.
class ListBox : public ListControl {
  public:
    using ListControl::ListControl;
    QString typeName() const override { return QStringLiteral("ListBox"); }

    // The selected item's text ("" if none).
    QString text() const;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    void rebuildWidget() override;
    void applySelection() override;
};

// A frame with a caption; a container for other controls.
class Frame : public Control {
  public:
    using Control::Control;
    QString typeName() const override { return QStringLiteral("Frame"); }

    QString caption() const;
    void setCaption(const QString& caption);
    // 0 none, 1 fixed single.
    int borderStyle() const;
    void setBorderStyle(int style);

    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;

  private:
    struct State {
        QString caption;
        int borderStyle = 1;
    };
    State s_, design_;
};

// A picture box: a container with its own coordinates (children may sit at negative Top to
// scroll), a picture, and a place to host another widget (video).
class PictureBox : public Control {
  public:
    using Control::Control;
    QString typeName() const override { return QStringLiteral("PictureBox"); }

    // Picture file ("" clears it). A file that cannot be read clears it too.
    QString picture() const;
    void setPicture(const QString& path);
    // 0 none, 1 fixed single.
    int borderStyle() const;
    void setBorderStyle(int style);
    // When on, the box takes its picture's size.
    bool autoSize() const;
    void setAutoSize(bool on);
    // Interior size in twips.
    float scaleWidth() const { return width(); }
    float scaleHeight() const { return height(); }
    // The widget inside which a hosted widget (video surface) is placed; nullptr when not loaded.
    QWidget* hostWidget() const { return widget(); }

    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;

  private:
    void fitPicture();
    struct State {
        QString picture;
        int borderStyle = 1;
        bool autoSize = false;
    };
    State s_, design_;
};

// An image: a picture without a window of its own. With Stretch off the control takes the
// picture's size; with Stretch on the picture fills the control.
class Image : public Control {
  public:
    using Control::Control;
    QString typeName() const override { return QStringLiteral("Image"); }

    QString picture() const;
    void setPicture(const QString& path);
    bool stretch() const;
    void setStretch(bool on);
    // 0 none, 1 fixed single.
    int borderStyle() const;
    void setBorderStyle(int style);

    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    bool isGraphical() const override { return true; }

  private:
    void fitPicture();
    struct State {
        QString picture;
        bool stretch = false;
        int borderStyle = 0;
    };
    State s_, design_;
};

// A drawn shape: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
class Shape : public Control {
  public:
    using Control::Control;
    QString typeName() const override { return QStringLiteral("Shape"); }

    int shape() const;
    void setShape(int shape);
    int fillColor() const;
    void setFillColor(int color);
    // 0 solid, 1 transparent (others drawn as transparent).
    int fillStyle() const;
    void setFillStyle(int style);
    int borderColor() const;
    void setBorderColor(int color);
    int borderWidth() const;
    void setBorderWidth(int pixels);
    // 0 transparent, 1 opaque (BackColor fills it).
    int backStyle() const;
    void setBackStyle(int style);

    // Drawing state read by the widget.
    struct State {
        int shape = 0, fillColor = 0, fillStyle = 1, borderColor = 0, borderWidth = 1,
            backStyle = 0;
    };
    const State& state() const { return s_; }
    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    bool isGraphical() const override { return true; }

  private:
    State s_, design_;
};

// A straight line from (X1, Y1) to (X2, Y2) in twips; takes no mouse events.
class Line : public Control {
  public:
    using Control::Control;
    QString typeName() const override { return QStringLiteral("Line"); }

    float x1() const;
    void setX1(float twips);
    float y1() const;
    void setY1(float twips);
    float x2() const;
    void setX2(float twips);
    float y2() const;
    void setY2(float twips);
    int borderColor() const;
    void setBorderColor(int color);
    int borderWidth() const;
    void setBorderWidth(int pixels);

    // Drawing state read by the widget.
    struct State {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int borderColor = 0, borderWidth = 1;
    };
    const State& state() const { return s_; }
    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    bool isGraphical() const override { return true; }

  private:
    void placeWidget();
    State s_, design_;
};

// A horizontal scroll bar. Values outside Min..Max are refused.
class HScrollBar : public Control {
  public:
    using Control::Control;
    QString typeName() const override { return QStringLiteral("HScrollBar"); }

    int min() const;
    void setMin(int value);
    int max() const;
    void setMax(int value);
    int smallChange() const;
    void setSmallChange(int step);
    int largeChange() const;
    void setLargeChange(int step);
    int value() const;
    // Sets the value and runs Change; returns false (and changes nothing) when out of range.
    bool setValue(int value);

    void syncFromWidget() override;
    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;

  private:
    struct State {
        int min = 0, max = 32767, smallChange = 1, largeChange = 1, value = 0;
    };
    State s_, design_;
};

// A progress bar, Value 0–100 (clamped).
class ProgressBar : public Control {
  public:
    using Control::Control;
    QString typeName() const override { return QStringLiteral("ProgressBar"); }

    int value() const;
    void setValue(int value);

    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;

  private:
    int value_ = 0, designValue_ = 0;
};

}  // namespace platform::forms
