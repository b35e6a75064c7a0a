// The base of every control of a window: position and size in twips, visibility, enabled state,
// font, colours, tool tip, mouse pointer, tag, and the mouse, key and focus events.
//
// A control is a member of its window class and exists for the window's whole life; its Qt widget
// exists only while the window is loaded. The control object always holds its properties, so the
// window's constructor can lay it out before anything is loaded, and the widget mirrors them while
// it exists. Touching any property of a control (read or write, outside the window's constructor)
// loads its window hidden first, as the original did. When the window unloads, the properties go
// back to their design values (those set in the constructor).
//
// Colours are numbers in the original's form: 0x00BBGGRR for RGB colours, and 0x800000nn (a
// negative number) for the system colours. Mouse events carry Button (1 left, 2 right, 4 middle),
// Shift (1 Shift, 2 Ctrl, 4 Alt) and X, Y in twips relative to the control.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace platform::forms {

class Form;
class ControlArrayBase;
namespace detail {
class WidgetLink;
}  // namespace detail

// Controls found standing at the front of their layer in the order asked (platform internal):
// `count` children of `parent` from `firstWidget` to `lastWidget`, followed by `after` siblings
// (the windowed controls above graphical ones), while the stacking revision, the number of
// siblings and whether the parent is made stay as they were.
struct InFrontNote {
    quint64 revision = 0;
    QPointer<QWidget> parent;
    qsizetype siblings = 0;
    qsizetype count = 0;
    qsizetype after = 0;
    bool parentMade = false;
    const QObject* firstWidget = nullptr;
    const QObject* lastWidget = nullptr;
    // The members of an array the note is about.
    int first = 0;
    int last = -1;
};

// Mouse buttons and shift-state bits as events carry them.
enum : int {
    vbLeftButton = 1,
    vbRightButton = 2,
    vbMiddleButton = 4,
    vbShiftMask = 1,
    vbCtrlMask = 2,
    vbAltMask = 4,
};

// System colours (the high bit marks a system colour index).
enum SystemColor : int {
    vbScrollBars = static_cast<int>(0x80000000u),
    vbDesktop = static_cast<int>(0x80000001u),
    vbActiveTitleBar = static_cast<int>(0x80000002u),
    vbWindowBackground = static_cast<int>(0x80000005u),
    vbWindowFrame = static_cast<int>(0x80000006u),
    vbMenuText = static_cast<int>(0x80000007u),
    vbWindowText = static_cast<int>(0x80000008u),
    vbTitleBarText = static_cast<int>(0x80000009u),
    vbHighlight = static_cast<int>(0x8000000Du),
    vbHighlightText = static_cast<int>(0x8000000Eu),
    vbButtonFace = static_cast<int>(0x8000000Fu),
    vbButtonShadow = static_cast<int>(0x80000010u),
    vbGrayText = static_cast<int>(0x80000011u),
    vbButtonText = static_cast<int>(0x80000012u),
    vbInfoText = static_cast<int>(0x80000017u),
    vbInfoBackground = static_cast<int>(0x80000018u),
};

// The colour number of red, green and blue parts (0–255 each).
int rgb(int red, int green, int blue);
// The Qt colour of a colour number (system colours from the application palette).
QColor toQColor(int color);
// The colour number of a Qt colour.
int fromQColor(const QColor& color);

// A font as the controls describe it: name, size in points, styles and character set.
struct Font {
    QString name = QStringLiteral("宋体");
    float size = 9.0f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int charset = 134;
    bool operator==(const Font&) const = default;
};

// Base class of every control (and of Form). Not copyable: controls are members of their window.
class Control {
  public:
    using Handler = std::function<void()>;
    using MouseHandler = std::function<void(int button, int shift, float x, float y)>;
    using KeyHandler = std::function<void(int& keyCode, int shift)>;
    using KeyPressHandler = std::function<void(int& keyAscii)>;

    // The handlers of one control or of a whole control array; each receives the member's index
    // (-1 for a control that is not in an array).
    struct Handlers {
        std::function<void(int index)> click, dblClick, change, gotFocus, lostFocus, timer,
            mouseLeave;
        std::function<void(int index, int button, int shift, float x, float y)> mouseDown,
            mouseMove, mouseUp;
        std::function<void(int index, int&keyCode, int shift)> keyDown, keyUp;
        std::function<void(int index, int& keyAscii)> keyPress;
        std::function<void(int index, int node)> nodeClick;
    };

    // Registers the control with `owner` (in design order) under `name`; a control without owner
    // never has a widget and serves as a hidden holder of data.
    explicit Control(Form* owner = nullptr, QString name = {});
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The designer name ("Command1"), the index in its control array (-1 if none), the type name
    // ("Label", "Command", "TextBox" …) and the window it belongs to.
    QString name() const { return name_; }
    int index() const { return index_; }
    virtual QString typeName() const = 0;
    Form* form() const { return owner_; }
    // True for the stand-in of a control-array member that does not exist: reads give 0 or empty
    // text and writes do nothing.
    bool isInert() const { return inert_; }

    // Position and size in twips, relative to the container.
    float left() const;
    void setLeft(float twips);
    float top() const;
    void setTop(float twips);
    float width() const;
    void setWidth(float twips);
    float height() const;
    void setHeight(float twips);
    // Moves the control (the original Move): left and top, optionally width and height.
    void move(float left, float top);
    void move(float left, float top, float width, float height);

    // The control's own visibility flag (its window may still be hidden).
    bool isVisible() const;
    void setVisible(bool visible);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    QString toolTipText() const;
    void setToolTipText(const QString& text);
    // Free data kept with the control.
    QString tag() const;
    void setTag(const QString& tag);
    // Pointer shape: 0 default, 1 arrow, 2 cross, 3 I-beam, 5 size, 6 NE-SW, 7 N-S, 8 NW-SE, 9 W-E,
    // 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question,
    // 15 size all, 99 the picture set with setMouseIcon. Read back as set.
    int mousePointer() const;
    void setMousePointer(int pointer);
    QString mouseIcon() const;
    void setMouseIcon(const QString& path);

    int foreColor() const;
    void setForeColor(int color);
    int backColor() const;
    void setBackColor(int color);

    // The whole font, or one of its parts.
    Font font() const;
    void setFont(const Font& font);
    QString fontName() const;
    void setFontName(const QString& name);
    float fontSize() const;
    void setFontSize(float points);
    bool fontBold() const;
    void setFontBold(bool on);
    bool fontItalic() const;
    void setFontItalic(bool on);
    bool fontUnderline() const;
    void setFontUnderline(bool on);
    bool fontStrikethrough() const;
    void setFontStrikethrough(bool on);

    // 0 brings the control to the front of its siblings, 1 sends it to the back, within its
    // layer: graphical controls (labels, images, shapes, lines) always lie beneath the windowed
    // controls of the same container, as they are drawn on the container itself.
    void zOrder(int position = 0);
    // Gives the control the keyboard focus (when its window is shown).
    void setFocus();
    // Moves the control inside its container with the mouse until the button is released (the
    // panel drag helper, called from a MouseDown handler). Windows use Form::dragWindow().
    void dragWithMouse();
    // The container (a PictureBox or Frame); nullptr means the window itself.
    Control* container() const { return container_; }
    void setContainer(Control* container);

    // Event handlers, one per event; a new one replaces the old.
    void onClick(Handler handler);
    void onDblClick(Handler handler);
    void onMouseDown(MouseHandler handler);
    void onMouseMove(MouseHandler handler);
    void onMouseUp(MouseHandler handler);
    // The pointer has left the control (for a hint shown while the pointer is over it).
    void onMouseLeave(Handler handler);
    void onGotFocus(Handler handler);
    void onLostFocus(Handler handler);
    void onKeyDown(KeyHandler handler);
    void onKeyUp(KeyHandler handler);
    void onKeyPress(KeyPressHandler handler);
    void onChange(Handler handler);

    // Raising events: used by the platform's widgets and by the test helpers, and by program code
    // that calls a handler the way the original did. Key events go to the window first when it
    // has key preview on; a key code or character set to 0 there stops it.
    void raiseClick();
    void raiseDblClick();
    void raiseMouseDown(int button, int shift, float x, float y);
    void raiseMouseMove(int button, int shift, float x, float y);
    void raiseMouseUp(int button, int shift, float x, float y);
    void raiseMouseLeave();
    void raiseGotFocus();
    void raiseLostFocus();
    void raiseKeyDown(int& keyCode, int shift);
    void raiseKeyUp(int& keyCode, int shift);
    void raiseKeyPress(int& keyAscii);
    void raiseChange();

    // The Qt widget while the window is loaded (nullptr otherwise), brought up to date with every
    // property first. For the platform and the test helpers only; program code never uses it.
    QWidget* widget() const;
    // The widget as it stands, with nothing held back applied first (nullptr when none): for the
    // screen checks of the test helpers, which look at what the screen holds.
    QWidget* widgetAsIs() const { return widget_; }

    // Platform internals (used by Form and ControlArray).
    void setArrayPlace(int index, std::shared_ptr<Handlers> handlers);
    // The widget is about to show (its show event): it takes the place it was held back from.
    void widgetShowing() const {
        if (placePending_) {
            placeWidget();
        }
    }
    void makeInert();
    virtual void copyFrom(const Control& other);
    virtual void saveDesign();
    virtual void restoreDesign();
    void createWidgetIn(QWidget* parent);
    void destroyWidget(bool deferred);
    // Called by the widget when the user changed something the control mirrors.
    virtual void syncFromWidget() {}
    // Called just before the control lets go of its widget (the widget is about to be deleted).
    virtual void beforeWidgetDestroyed() {}

  protected:
    // The widget this control shows (parented to `parent`, not yet shown).
    virtual QWidget* createWidget(QWidget* parent) = 0;
    // Pushes every property to the widget (geometry, visibility, font, colours …).
    virtual void applyAll();
    // Pushes what the control held back from its hidden widget (a hidden label's text); runs
    // before the widget shows and whenever the widget is asked for.
    virtual void syncToWidget() const {}
    // True if applyAll sets every widget property the control ever changes, so that a widget
    // that showed other values can be given this control's values again.
    virtual bool retakesWidget() const { return false; }
    // True if this control is drawn without a window of its own (drawn beneath the others).
    virtual bool isGraphical() const { return false; }
    // Loads the window if it is not (the original's implicit load on touch).
    void touch() const;
    // touch() and then true unless the control is inert.
    bool writable();
    // Reads a property after touch().
    template <class T>
    T read(const T& field) const {
        touch();
        return field;
    }
    // Sets a property that only needs a repaint of the widget.
    template <class T>
    void writeAndRepaint(T& field, const T& value) {
        if (writable()) {
            field = value;
            if (widget_) {
                widget_->update();
            }
        }
    }
    // Sends the position and size to the widget. A graphical control's widget that is not on
    // screen (hidden, or in a hidden container) takes them when it shows or is asked for: a layout
    // over thousands of labels in a hidden panel then costs no work in the toolkit.
    void applyGeometry();
    // Sends the position and size to the widget now.
    void placeWidget() const;
    void applyFont();
    void applyColors();
    void applyPointer();
    // A member's caption changed: its array's caption revision moves on.
    void captionRevised();
    // Size changes from code run this (forms run Resize; auto-size labels re-measure).
    virtual void geometryChanged() {}
    // Font changes from code run this (auto-size labels re-measure; phonetic text re-maps).
    virtual void fontChanged() {}

    struct Common {
        float left = 0, top = 0, width = 1215, height = 495;
        bool visible = true, enabled = true;
        QString toolTipText, tag, mouseIcon;
        int mousePointer = 0;
        int foreColor = vbButtonText, backColor = vbButtonFace;
        Font font;
    };
    // What every property access reads comes first, together with the position, size and
    // visibility: a layout pass over thousands of controls then meets each one in one place of
    // memory, not three.
    Form* owner_ = nullptr;
    // A plain pointer, read on every property write: the widget tells the control when it goes
    // (detail::WidgetLink), which a guarded pointer would find out with another memory access
    // each time.
    QWidget* widget_ = nullptr;
    ControlArrayBase* array_ = nullptr;  // the array this control is a member of
    bool inert_ = false;
    mutable bool placePending_ = false;  // the widget still has an earlier position or size
    int index_ = -1;
    Common c_;
    QString name_;
    Control* container_ = nullptr;
    Control* designContainer_ = nullptr;
    std::shared_ptr<Handlers> h_;
    Common designC_;

    // Moves on whenever the platform may have changed the order of some siblings: a widget made,
    // destroyed, given another parent, raised or lowered, or handed out to other code.
    static quint64& stackingRevision();
    // zOrder(0) on each control in turn (ControlArrayBase::zOrderRange). When nothing waits to be
    // raised and the controls' widgets already are the last children of their parent in this
    // order, those raises would change nothing: none is gathered, and `note` tells how to see
    // the same again without looking at each control (it is cleared otherwise).
    static void zOrderEach(const std::vector<Control*>& controls, InFrontNote& note);
    // True while what `note` describes still holds and nothing waits to be raised.
    static bool stillInFront(const InFrontNote& note);

    // Gives the widget the control already has every property, as a new widget would get them,
    // when it showed `before` (a control's widget always shows its properties): what did not
    // change is not written again. Only for families that retake widgets (retakesWidget).
    void retakeWidget(const Common& before);
    // Set while retakeWidget runs applyAll: the properties the widget shows already.
    const Common* retakenFrom_ = nullptr;

    friend class Form;
    friend class ControlArrayBase;
    friend class detail::WidgetLink;
};

// Brings the controls that zOrder(0) brought to the front there now, and puts graphical controls
// made or moved into a container beneath its windowed ones. The platform gathers those calls and
// applies them before anything reads or changes the order of siblings (a widget asked for, a
// control made, moved to another container or sent to the back) and from the event loop; a run of
// calls that leaves the order as it was costs no reordering.
void applyPendingZOrder();

// The control whose widget `widget` is (nullptr for any other widget): for the platform and the
// test helpers.
Control* controlOfWidget(const QWidget* widget);

// Conversions between twips and pixels of the primary screen (15 twips per pixel at 96 dpi).
float twipsPerPixel();
int twipsToPixels(float twips);
float pixelsToTwips(double pixels);

}  // namespace platform::forms
