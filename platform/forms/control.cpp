#include "platform/forms/control.h"
#include "platform/forms/tab_stop.h"

#include "platform/forms/control_array.h"
#include "platform/forms/geometry_writes.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <unordered_map>
#include <unordered_set>

#include "platform/forms/fonts.h"
#include "platform/forms/form.h"
#include "platform/forms/move_gate.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

namespace detail {

int& dispatchDepth() {
    static int depth = 0;
    return depth;
}

int buttonFromQt(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return vbLeftButton;
        case Qt::RightButton:
            return vbRightButton;
        case Qt::MiddleButton:
            return vbMiddleButton;
        default:
            return 0;
    }
}

int buttonsFromQt(Qt::MouseButtons buttons) {
    int mask = 0;
    if (buttons & Qt::LeftButton) {
        mask |= vbLeftButton;
    }
    if (buttons & Qt::RightButton) {
        mask |= vbRightButton;
    }
    if (buttons & Qt::MiddleButton) {
        mask |= vbMiddleButton;
    }
    return mask;
}

WidgetLink* linkOf(QObject* widget) {
    return dynamic_cast<WidgetLink*>(widget);
}

}  // namespace detail

Control* controlOfWidget(const QWidget* widget) {
    const auto* link = dynamic_cast<const detail::WidgetLink*>(widget);
    return link ? link->control() : nullptr;
}

// ---- colours and twips ----

int rgb(int red, int green, int blue) {
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

QColor toQColor(int color) {
    if (color < 0) {
        const QPalette pal = QGuiApplication::palette();
        switch (static_cast<unsigned>(color) & 0xFFu) {
            case 0x05:
                return pal.color(QPalette::Base);
            case 0x08:
            case 0x07:
                return pal.color(QPalette::Text);
            case 0x0D:
                return pal.color(QPalette::Highlight);
            case 0x0E:
                return pal.color(QPalette::HighlightedText);
            case 0x10:
                return pal.color(QPalette::Mid);
            case 0x11:
                return pal.color(QPalette::Disabled, QPalette::Text);
            case 0x12:
                return pal.color(QPalette::ButtonText);
            case 0x17:
                return pal.color(QPalette::ToolTipText);
            case 0x18:
                return pal.color(QPalette::ToolTipBase);
            case 0x0F:
            default:
                return pal.color(QPalette::Button);
        }
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

int fromQColor(const QColor& color) {
    return rgb(color.red(), color.green(), color.blue());
}

float twipsPerPixel() {
    static float tpp = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
        return dpi > 0 ? static_cast<float>(1440.0 / dpi) : 15.0f;
    }();
    return tpp;
}

int twipsToPixels(float twips) {
    return static_cast<int>(std::lround(twips / twipsPerPixel()));
}

float pixelsToTwips(double pixels) {
    return static_cast<float>(pixels * twipsPerPixel());
}

// ---- Control ----

Control::Control(Form* owner, QString name)
    : owner_(owner), name_(std::move(name)), h_(std::make_shared<Handlers>()) {
    if (owner_) {
        owner_->registerControl(this);
    }
}

namespace {

// The controls whose tab stop is off; few, so a set beside the controls costs nothing on the
// common path.
std::unordered_set<const Control*>& withoutTabStop() {
    static std::unordered_set<const Control*> controls;
    return controls;
}

// The policy a widget had before its tab stop was taken away, kept on the widget to give back.
constexpr char kOwnFocusPolicy[] = "formsOwnFocusPolicy";

void applyTabStop(QWidget* widget, bool on) {
    if (!widget->property(kOwnFocusPolicy).isValid()) {
        widget->setProperty(kOwnFocusPolicy, static_cast<int>(widget->focusPolicy()));
    }
    widget->setFocusPolicy(
        on ? static_cast<Qt::FocusPolicy>(widget->property(kOwnFocusPolicy).toInt()) : Qt::NoFocus);
}

// The controls whose focus goes to another control of their window, and that control.
std::unordered_map<const Control*, Control*>& focusProxies() {
    static std::unordered_map<const Control*, Control*> proxies;
    return proxies;
}

// Gives `control`'s widget its focus proxy, and the widgets that stand in for `control` theirs,
// as far as both widgets are there.
void applyFocusProxies(const Control& control) {
    for (const auto& [from, to] : focusProxies()) {
        if (from != &control && to != &control) {
            continue;
        }
        if (QWidget* w = from->widgetAsIs()) {
            w->setFocusProxy(to->widgetAsIs());
        }
    }
}

}  // namespace

void setFocusProxy(Control& control, Control* proxy) {
    if (proxy != nullptr && proxy != &control) {
        focusProxies()[&control] = proxy;
        applyFocusProxies(control);
        return;
    }
    focusProxies().erase(&control);
    if (QWidget* w = control.widgetAsIs()) {
        w->setFocusProxy(nullptr);
    }
}

void setTabStop(Control& control, bool on) {
    if (on) {
        withoutTabStop().erase(&control);
    } else {
        withoutTabStop().insert(&control);
    }
    if (QWidget* w = control.widgetAsIs()) {
        applyTabStop(w, on);
    }
}

bool tabStop(const Control& control) {
    return !withoutTabStop().contains(&control);
}

Control::~Control() {
    withoutTabStop().erase(this);
    std::erase_if(focusProxies(), [this](const auto& entry) {
        if (entry.second == this) {
            if (QWidget* w = entry.first->widgetAsIs()) {
                w->setFocusProxy(nullptr);
            }
        }
        return entry.first == this || entry.second == this;
    });
    if (owner_ && static_cast<Control*>(owner_) != this && index_ < 0) {
        owner_->unregisterControl(this);
    }
    if (widget_) {
        destroyWidget(false);
    }
}

void Control::touch() const {
    if (owner_ && owner_->designDone_ && !owner_->loaded_ && !owner_->loading_ &&
        !owner_->unloading_) {
        owner_->load();
    }
}

bool Control::writable() {
    touch();
    return !inert_;
}

void Control::makeInert() {
    inert_ = true;
    c_ = Common{};
    c_.left = c_.top = c_.width = c_.height = 0;
    c_.visible = false;
    c_.enabled = false;
    c_.foreColor = c_.backColor = 0;
    c_.font = Font{QString(), 0.0f};
    c_.font.charset = 0;
    h_ = std::make_shared<Handlers>();
}

void Control::captionRevised() {
    if (array_) {
        array_->noteCaptionChanged();
    }
}

void Control::setArrayPlace(int index, std::shared_ptr<Handlers> handlers) {
    index_ = index;
    h_ = std::move(handlers);
}

float Control::left() const {
    return read(c_.left);
}
float Control::top() const {
    return read(c_.top);
}
bool Control::isVisible() const {
    return read(c_.visible);
}
bool Control::isEnabled() const {
    return read(c_.enabled);
}
QString Control::toolTipText() const {
    return read(c_.toolTipText);
}
QString Control::tag() const {
    return read(c_.tag);
}
int Control::mousePointer() const {
    return read(c_.mousePointer);
}
QString Control::mouseIcon() const {
    return read(c_.mouseIcon);
}
int Control::foreColor() const {
    return read(c_.foreColor);
}
int Control::backColor() const {
    return read(c_.backColor);
}
Font Control::font() const {
    return read(c_.font);
}

float Control::width() const {
    touch();
    return c_.width;
}

float Control::height() const {
    touch();
    return c_.height;
}

void Control::setLeft(float twips) {
    // A control's widget sits where the control says (a window's may have been moved by the user).
    if (writable() && (c_.left != twips || static_cast<Control*>(owner_) == this)) {
        c_.left = twips;
        applyGeometry();
    }
}

void Control::setTop(float twips) {
    if (writable() && (c_.top != twips || static_cast<Control*>(owner_) == this)) {
        c_.top = twips;
        applyGeometry();
    }
}

// An unchanged size leaves the control as it is: its content was measured for that size when it
// last changed.
void Control::setWidth(float twips) {
    if (writable() && (c_.width != twips || static_cast<Control*>(owner_) == this)) {
        c_.width = twips;
        applyGeometry();
        geometryChanged();
    }
}

void Control::setHeight(float twips) {
    if (writable() && (c_.height != twips || static_cast<Control*>(owner_) == this)) {
        c_.height = twips;
        applyGeometry();
        geometryChanged();
    }
}

void Control::move(float left, float top) {
    if (writable() && (c_.left != left || c_.top != top || static_cast<Control*>(owner_) == this)) {
        c_.left = left;
        c_.top = top;
        applyGeometry();
    }
}

void Control::move(float left, float top, float width, float height) {
    if (writable() && (c_.left != left || c_.top != top || c_.width != width ||
                       c_.height != height || static_cast<Control*>(owner_) == this)) {
        c_.left = left;
        c_.top = top;
        c_.width = width;
        c_.height = height;
        applyGeometry();
        geometryChanged();
    }
}

QWidget* Control::widget() const {
    applyPendingZOrder();
    // Whoever holds the widget may reorder it.
    ++stackingRevision();
    if (widget_) {
        widgetShowing();
        syncToWidget();
    }
    return widget_;
}

void Control::setVisible(bool visible) {
    if (writable()) {
        // A control's widget already shows or hides as its flag says; a window's own flag always
        // goes to its widget (the user may have closed the window).
        const bool unchanged = c_.visible == visible && static_cast<Control*>(owner_) != this;
        c_.visible = visible;
        if (visible && array_) {
            array_->noteShown(index_);
        }
        if (unchanged) {
            return;
        }
        if (widget_) {
            if (visible) {
                syncToWidget();
            }
            widget_->setVisible(visible);
        }
    }
}

void Control::setEnabled(bool enabled) {
    if (writable()) {
        c_.enabled = enabled;
        if (widget_) {
            widget_->setEnabled(enabled);
        }
    }
}

void Control::setToolTipText(const QString& text) {
    if (writable()) {
        c_.toolTipText = text;
        if (widget_) {
            widget_->setToolTip(text);
        }
    }
}

void Control::setTag(const QString& tag) {
    if (writable()) {
        c_.tag = tag;
    }
}

void Control::setMousePointer(int pointer) {
    if (writable()) {
        c_.mousePointer = pointer;
        applyPointer();
    }
}

void Control::setMouseIcon(const QString& path) {
    if (writable()) {
        c_.mouseIcon = path;
        applyPointer();
    }
}

void Control::setForeColor(int color) {
    // As for the back colour: an unchanged colour sets no palette again (a lesson opening gives
    // every one of thousands of word labels its template's colour).
    if (writable() && c_.foreColor != color) {
        c_.foreColor = color;
        applyColors();
    }
}

void Control::setBackColor(int color) {
    // The widget already shows an unchanged colour; a palette set again would cost a style pass.
    if (writable() && c_.backColor != color) {
        c_.backColor = color;
        applyColors();
    }
}

void Control::setFont(const Font& font) {
    if (writable()) {
        c_.font = font;
        applyFont();
        fontChanged();
    }
}

QString Control::fontName() const {
    touch();
    return c_.font.name;
}
void Control::setFontName(const QString& name) {
    if (writable()) {
        c_.font.name = name;
        applyFont();
        fontChanged();
    }
}
float Control::fontSize() const {
    touch();
    return c_.font.size;
}
void Control::setFontSize(float points) {
    if (writable()) {
        c_.font.size = points;
        applyFont();
        fontChanged();
    }
}
bool Control::fontBold() const {
    touch();
    return c_.font.bold;
}
void Control::setFontBold(bool on) {
    if (writable()) {
        c_.font.bold = on;
        applyFont();
        fontChanged();
    }
}
bool Control::fontItalic() const {
    touch();
    return c_.font.italic;
}
void Control::setFontItalic(bool on) {
    if (writable()) {
        c_.font.italic = on;
        applyFont();
        fontChanged();
    }
}
bool Control::fontUnderline() const {
    touch();
    return c_.font.underline;
}
void Control::setFontUnderline(bool on) {
    if (writable()) {
        c_.font.underline = on;
        applyFont();
        fontChanged();
    }
}
bool Control::fontStrikethrough() const {
    touch();
    return c_.font.strikethrough;
}
void Control::setFontStrikethrough(bool on) {
    if (writable()) {
        c_.font.strikethrough = on;
        applyFont();
        fontChanged();
    }
}

void Control::setFocus() {
    if (writable() && widget_) {
        // The program puts the keyboard here: a window it showed by itself takes it now.
        if (Form* window = form(); window && window != this && !window->takesKeyboard()) {
            window->takeKeyboard();
        }
        widget_->setFocus(Qt::OtherFocusReason);
    }
}

namespace {

// Follows the mouse until the button is released, moving one control by the pointer's travel.
class PanelDrag : public QObject {
  public:
    PanelDrag(Control* control, QWidget* widget)
        : control_(control),
          widget_(widget),
          start_(QCursor::pos()),
          left_(control->left()),
          top_(control->top()) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (!widget_) {
            finish();
            return false;
        }
        if (e->type() == QEvent::MouseMove) {
            const QPoint now = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            control_->move(left_ + pixelsToTwips(now.x() - start_.x()),
                           top_ + pixelsToTwips(now.y() - start_.y()));
        } else if (e->type() == QEvent::MouseButtonRelease) {
            finish();
        }
        return false;
    }

  private:
    void finish() {
        qApp->removeEventFilter(this);
        deleteLater();
    }
    Control* control_;
    QPointer<QWidget> widget_;
    QPoint start_;
    float left_, top_;
};

}  // namespace

void Control::dragWithMouse() {
    if (writable() && widget_) {
        new PanelDrag(this, widget_);
    }
}

void Control::setContainer(Control* container) {
    if (!writable() || container == this) {
        return;
    }
    container_ = container;
    if (widget_ && owner_) {
        // Raises asked before take effect in the old container; graphical widgets waiting to be put
        // beneath windowed ones keep their order there, so they can wait on.
        detail::applyPendingRaises();
        QWidget* parent =
            container && container->widgetAsIs() ? container->widgetAsIs() : owner_->widgetAsIs();
        if (parent) {
            ++stackingRevision();
            widget_->setParent(parent);
            // On top of its layer in the new container.
            detail::noteNewChild(widget_);
            applyGeometry();
            widget_->setVisible(c_.visible);
        }
    }
}

// ---- handlers ----

void Control::onClick(Handler handler) {
    if (!inert_) {
        h_->click = [handler = std::move(handler)](int) { handler(); };
    }
}
void Control::onDblClick(Handler handler) {
    if (!inert_) {
        h_->dblClick = [handler = std::move(handler)](int) { handler(); };
    }
}
void Control::onMouseDown(MouseHandler handler) {
    if (!inert_) {
        h_->mouseDown = [handler = std::move(handler)](int, int b, int s, float x, float y) {
            handler(b, s, x, y);
        };
    }
}
void Control::onMouseMove(MouseHandler handler) {
    if (!inert_) {
        h_->mouseMove = [handler = std::move(handler)](int, int b, int s, float x, float y) {
            handler(b, s, x, y);
        };
    }
}
void Control::onMouseUp(MouseHandler handler) {
    if (!inert_) {
        h_->mouseUp = [handler = std::move(handler)](int, int b, int s, float x, float y) {
            handler(b, s, x, y);
        };
    }
}
void Control::onMouseLeave(Handler handler) {
    if (!inert_) {
        h_->mouseLeave = [handler = std::move(handler)](int) { handler(); };
    }
}
void Control::onGotFocus(Handler handler) {
    if (!inert_) {
        h_->gotFocus = [handler = std::move(handler)](int) { handler(); };
    }
}
void Control::onLostFocus(Handler handler) {
    if (!inert_) {
        h_->lostFocus = [handler = std::move(handler)](int) { handler(); };
    }
}
void Control::onKeyDown(KeyHandler handler) {
    if (!inert_) {
        h_->keyDown = [handler = std::move(handler)](int, int& k, int s) { handler(k, s); };
    }
}
void Control::onKeyUp(KeyHandler handler) {
    if (!inert_) {
        h_->keyUp = [handler = std::move(handler)](int, int& k, int s) { handler(k, s); };
    }
}
void Control::onKeyPress(KeyPressHandler handler) {
    if (!inert_) {
        h_->keyPress = [handler = std::move(handler)](int, int& k) { handler(k); };
    }
}
void Control::onChange(Handler handler) {
    if (!inert_) {
        h_->change = [handler = std::move(handler)](int) { handler(); };
    }
}

// Handlers are copied before the call: a handler may replace itself while it runs.
void Control::raiseClick() {
    if (auto f = h_->click) {
        f(index_);
    }
}
void Control::raiseDblClick() {
    if (auto f = h_->dblClick) {
        f(index_);
    }
}
void Control::raiseMouseDown(int button, int shift, float x, float y) {
    if (auto f = h_->mouseDown) {
        f(index_, button, shift, x, y);
    }
}
void Control::raiseMouseMove(int button, int shift, float x, float y) {
    if (auto f = h_->mouseMove) {
        f(index_, button, shift, x, y);
    }
}
void Control::raiseMouseUp(int button, int shift, float x, float y) {
    if (auto f = h_->mouseUp) {
        f(index_, button, shift, x, y);
    }
}
void Control::raiseMouseLeave() {
    if (auto f = h_->mouseLeave) {
        f(index_);
    }
}
void Control::raiseGotFocus() {
    if (auto f = h_->gotFocus) {
        f(index_);
    }
    // The keyboard moving may end what held the program's own moves.
    MoveGate::recheck();
}
void Control::raiseLostFocus() {
    if (auto f = h_->lostFocus) {
        f(index_);
    }
    // The keyboard moving may end what held the program's own moves.
    MoveGate::recheck();
}
void Control::raiseKeyDown(int& keyCode, int shift) {
    if (owner_ && static_cast<Control*>(owner_) != this && owner_->s_.keyPreview) {
        owner_->raiseKeyDown(keyCode, shift);
        if (keyCode == 0) {
            return;
        }
    }
    if (auto f = h_->keyDown) {
        f(index_, keyCode, shift);
    }
}
void Control::raiseKeyUp(int& keyCode, int shift) {
    if (owner_ && static_cast<Control*>(owner_) != this && owner_->s_.keyPreview) {
        owner_->raiseKeyUp(keyCode, shift);
        if (keyCode == 0) {
            return;
        }
    }
    if (auto f = h_->keyUp) {
        f(index_, keyCode, shift);
    }
}
void Control::raiseKeyPress(int& keyAscii) {
    if (owner_ && static_cast<Control*>(owner_) != this && owner_->s_.keyPreview) {
        owner_->raiseKeyPress(keyAscii);
        if (keyAscii == 0) {
            return;
        }
    }
    if (auto f = h_->keyPress) {
        f(index_, keyAscii);
    }
}
void Control::raiseChange() {
    if (auto f = h_->change) {
        f(index_);
    }
    // A box emptied or its text saved may end what held the program's own moves.
    MoveGate::recheck();
}

// ---- design values, copies, widgets ----

void Control::copyFrom(const Control& other) {
    c_ = other.c_;
    container_ = other.container_;
}

void Control::saveDesign() {
    designC_ = c_;
    designContainer_ = container_;
}

void Control::restoreDesign() {
    c_ = designC_;
    container_ = designContainer_;
}

void Control::createWidgetIn(QWidget* parent) {
    if (widget_) {
        return;
    }
    ++stackingRevision();
    widget_ = createWidget(parent);
    if (widget_) {
        if (auto* link = detail::linkOf(widget_)) {
            link->graphical = isGraphical();
        }
        detail::noteNewChild(widget_);
        // A new widget goes on top of every sibling raised before it. While raises wait, it
        // joins them as one more, so that a loop making and raising thousands of labels applies
        // them in one batch instead of a search of the siblings for each.
        detail::raiseAfterWaiting(widget_);
        applyAll();
        if (!tabStop(*this)) {
            applyTabStop(widget_, false);
        }
        if (!focusProxies().empty()) {
            applyFocusProxies(*this);
        }
    }
}

void Control::retakeWidget(const Common& before) {
    if (!widget_) {
        return;
    }
    retakenFrom_ = &before;
    applyAll();
    retakenFrom_ = nullptr;
}

void Control::destroyWidget(bool deferred) {
    if (!widget_) {
        return;
    }
    beforeWidgetDestroyed();
    ++stackingRevision();
    if (auto* link = detail::linkOf(widget_)) {
        link->detach();
    }
    QWidget* w = widget_;
    widget_ = nullptr;
    if (deferred) {
        w->hide();
        detail::deleteWhenIdle(w);
    } else {
        delete w;
    }
}

namespace {
quint64 geometryWriteCount = 0;
}  // namespace

void Control::applyAll() {
    ++geometryWriteCount;
    placeWidget();
    // A widget retaken shows `before` already: only what differs is written.
    const Common* before = retakenFrom_;
    if (!before || !(before->font == c_.font)) {
        applyFont();
    }
    if (!before || before->foreColor != c_.foreColor || before->backColor != c_.backColor) {
        applyColors();
    }
    if (!before || before->mousePointer != c_.mousePointer || before->mouseIcon != c_.mouseIcon) {
        applyPointer();
    }
    // A new widget has no tip.
    if (before ? before->toolTipText != c_.toolTipText : !c_.toolTipText.isEmpty()) {
        widget_->setToolTip(c_.toolTipText);
    }
    if (!before || before->enabled != c_.enabled) {
        widget_->setEnabled(c_.enabled);
    }
    widget_->setVisible(c_.visible);
}

quint64 geometryWrites() {
    return geometryWriteCount;
}

void Control::applyGeometry() {
    if (!widget_) {
        return;
    }
    ++geometryWriteCount;
    if (isGraphical()) {
        // A hidden flag, the control's own or a container's on the way up to its window, has
        // reached its widget (visibility is pushed whenever it changes), so the widget is surely
        // off screen: the flags lie beside the properties just written, the widget's own state
        // elsewhere in memory.
        bool hidden = false;
        for (const Control* c = this; c && !hidden; c = c->container_) {
            hidden = !c->c_.visible;
        }
        if (hidden || !widget_->isVisible()) {
            placePending_ = true;
            return;
        }
    }
    placeWidget();
}

void Control::placeWidget() const {
    if (!widget_) {
        return;
    }
    placePending_ = false;
    widget_->setGeometry(twipsToPixels(c_.left), twipsToPixels(c_.top),
                         std::max(0, twipsToPixels(c_.width)),
                         std::max(0, twipsToPixels(c_.height)));
}

void Control::applyFont() {
    if (!widget_) {
        return;
    }
    static const Font kDefault;
    if (!(c_.font == kDefault) || widget_->testAttribute(Qt::WA_SetFont) ||
        static_cast<Control*>(owner_) == this) {
        widget_->setFont(toQFont(c_.font));
        return;
    }
    // A control in the default font takes it from its window (which always has its own) without
    // a font of its own; inside a container in another font it needs its own, or it would draw
    // in the container's font while being measured in its own.
    const QWidget* parent = widget_->parentWidget();
    if (parent && parent->testAttribute(Qt::WA_SetFont)) {
        static const QFont kDefaultQFont = toQFont(kDefault);
        if (parent->font() != kDefaultQFont) {
            widget_->setFont(kDefaultQFont);
        }
    }
}

void Control::applyColors() {
    if (!widget_) {
        return;
    }
    if (c_.foreColor == vbButtonText && c_.backColor == vbButtonFace &&
        !widget_->testAttribute(Qt::WA_SetPalette)) {
        return;
    }
    QPalette pal = widget_->palette();
    const QColor fore = toQColor(c_.foreColor);
    const QColor back = toQColor(c_.backColor);
    // Setting a palette costs its resolution and a change event through the widget and its
    // children: a widget that shows these colours already (a row made again with the colours it
    // had) is left alone. Only this function sets palettes, and it sets every colour group.
    if (widget_->testAttribute(Qt::WA_SetPalette) &&
        std::ranges::all_of(
            std::initializer_list<QPalette::ColorRole>{QPalette::WindowText, QPalette::Text,
                                                       QPalette::ButtonText},
            [&](QPalette::ColorRole role) { return pal.color(role) == fore; }) &&
        std::ranges::all_of(
            std::initializer_list<QPalette::ColorRole>{QPalette::Window, QPalette::Base,
                                                       QPalette::Button},
            [&](QPalette::ColorRole role) { return pal.color(role) == back; })) {
        return;
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(role, fore);
    }
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        pal.setColor(role, back);
    }
    // Disabled, a control draws its text grey whatever its own text colour, as the original's
    // controls do: with the own colour in every group, a disabled button on a coloured window
    // looked enabled. A light grey on a dark ground, a mid grey on a light one, so that it stays
    // readable. (Children inherit this, so it holds for their text and buttons too.)
    const QColor grey = qGray(back.rgb()) < 140 ? QColor(190, 190, 190) : QColor(128, 128, 128);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Disabled, role, grey);
    }
    widget_->setPalette(pal);
}

void Control::applyPointer() {
    if (!widget_) {
        return;
    }
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (c_.mousePointer) {
        case 0:
            widget_->unsetCursor();
            return;
        case 2:
            shape = Qt::CrossCursor;
            break;
        case 3:
            shape = Qt::IBeamCursor;
            break;
        case 5:
        case 15:
            shape = Qt::SizeAllCursor;
            break;
        case 6:
            shape = Qt::SizeBDiagCursor;
            break;
        case 7:
            shape = Qt::SizeVerCursor;
            break;
        case 8:
            shape = Qt::SizeFDiagCursor;
            break;
        case 9:
            shape = Qt::SizeHorCursor;
            break;
        case 10:
            shape = Qt::UpArrowCursor;
            break;
        case 11:
            shape = Qt::WaitCursor;
            break;
        case 12:
            shape = Qt::ForbiddenCursor;
            break;
        case 13:
            shape = Qt::BusyCursor;
            break;
        case 14:
            shape = Qt::WhatsThisCursor;
            break;
        case 99: {
            QPixmap pix(c_.mouseIcon);
            if (!pix.isNull()) {
                widget_->setCursor(QCursor(pix, 0, 0));
                return;
            }
            shape = Qt::PointingHandCursor;
            break;
        }
        default:
            break;
    }
    widget_->setCursor(shape);
}

}  // namespace platform::forms
