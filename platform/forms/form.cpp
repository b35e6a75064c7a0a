#include "platform/forms/form.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/forms/color_key_cut.h"
#include "platform/forms/control_array.h"
#include "platform/forms/design_pictures.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/menu.h"
#include "platform/forms/timer.h"
#include "platform/forms/wheel_hook.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

namespace {

// Hands the keyboard on from `closing`, a window of the program about to close (defined below).
void handKeyboardOn(QWidget* closing);
// The window the program has asked the display to activate, until it is active.
QPointer<QWidget>& activationAsked() {
    static QPointer<QWidget> asked;
    return asked;
}

// The top-level widget of a window.
class FormWindow : public detail::Hooked<QWidget> {
  public:
    explicit FormWindow(Form* form) : Hooked<QWidget>(form, nullptr), form_(form) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setFocusPolicy(Qt::StrongFocus);
    }
    ~FormWindow() override {
        if (isVisible()) {
            handKeyboardOn(this);
        }
    }
    Form* form() const { return control() ? form_ : nullptr; }
    // Every way a window goes (hidden, unloaded, closed by the window manager) hides it here first.
    void setVisible(bool visible) override {
        if (!visible && isVisible()) {
            handKeyboardOn(this);
        }
        Hooked<QWidget>::setVisible(visible);
    }
    QPixmap background;
    // Where the colour-key cut stands on the screen (empty while hidden or uncut).
    QRegion shownCut;

    // The cut now stands at `cut` (screen pixels; empty when nothing shows). Without a
    // compositor the screen keeps this window's old pixels wherever the old cut stood and the
    // new one does not, until the window below draws there again, which a video does only with
    // its next frame: an old subtitle stood beside the new one. So the program's windows below
    // draw that part at once.
    void cutMoved(const QRegion& cut) {
        const QRegion uncovered = shownCut.subtracted(cut);
        shownCut = cut;
        if (uncovered.isEmpty()) {
            return;
        }
        for (QWidget* below : QApplication::topLevelWidgets()) {
            if (below == this || !below->isVisible() || below->isMinimized()) {
                continue;
            }
            const QRegion part =
                uncovered.translated(-below->mapToGlobal(QPoint(0, 0))).intersected(below->rect());
            if (!part.isEmpty()) {
                below->repaint(part);
            }
        }
    }
    QRegion cutOnScreen() const {
        return isVisible() && !mask().isEmpty() ? mask().translated(mapToGlobal(QPoint(0, 0)))
                                                : QRegion();
    }

  protected:
    void closeEvent(QCloseEvent* e) override {
        detail::DispatchGuard guard;
        if (form() && !form()->requestClose()) {
            e->ignore();
            return;
        }
        e->accept();
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (form() && !applying) {
            detail::DispatchGuard guard;
            form()->widgetResized();
        }
    }
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        if (!shownCut.isEmpty()) {
            cutMoved(cutOnScreen());
        }
        if (form() && !applying) {
            form()->syncFromWidget();
        }
    }
    void hideEvent(QHideEvent* e) override {
        QWidget::hideEvent(e);
        if (!shownCut.isEmpty()) {
            cutMoved(QRegion());
        }
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::ActivationChange && isActiveWindow() &&
            activationAsked() == this) {
            activationAsked() = nullptr;
        }
        if (e->type() == QEvent::ActivationChange && form()) {
            detail::DispatchGuard guard;
            if (isActiveWindow()) {
                form()->raiseActivate();
            } else {
                form()->raiseDeactivate();
            }
        }
    }
    void paintEvent(QPaintEvent* e) override {
        QWidget::paintEvent(e);
        if (!background.isNull()) {
            QPainter p(this);
            p.drawPixmap(0, 0, background);
        }
    }

  public:
    bool applying = false;

  private:
    Form* form_;
};

bool onOffscreenPlatform() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// The program's windows as it asked the screen to stack them (back first), a pop-up menu standing
// where it opened while it is open, and the windows that wait to come forward until the last menu
// has closed.
struct WindowStack {
    struct Entry {
        QPointer<QWidget> window;
        QString menu;  // a pop-up menu open now, when `window` is null
    };
    std::vector<Entry> order;
    int menusOpen = 0;
    std::vector<QPointer<QWidget>> waiting;
    // The window that asked for the keyboard while a menu was open (the activation would close
    // the menu): it gets it once the menu has closed.
    QPointer<QWidget> activateAfter;
};

WindowStack& windowStack() {
    static WindowStack stack;
    return stack;
}

void forget(std::vector<QPointer<QWidget>>& list, const QWidget* window) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [window](const QPointer<QWidget>& w) { return !w || w == window; }),
               list.end());
}

void forget(std::vector<WindowStack::Entry>& list, const QWidget* window) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [window](const WindowStack::Entry& e) {
                                  return e.menu.isEmpty() && (!e.window || e.window == window);
                              }),
               list.end());
}

void putInFront(QWidget* window) {
    WindowStack& stack = windowStack();
    forget(stack.order, window);
    stack.order.push_back(WindowStack::Entry{window, {}});
    // The offscreen platform of tests cannot raise windows (and says so on every call).
    if (!onOffscreenPlatform()) {
        window->raise();
    }
}

// The window a window shown by itself belongs to, for the keys that reach it: its owner, or the
// owner's owner where that one was shown by itself too; without one, the largest window shown that
// takes the keyboard.
QWidget* keyboardOwnerOf(QWidget* window) {
    for (QWidget* w = window->parentWidget(); w; w = w->parentWidget()) {
        QWidget* top = w->window();
        auto* owner = dynamic_cast<FormWindow*>(top);
        if (!owner || !owner->form() || owner->form()->takesKeyboard()) {
            return top;
        }
        w = top;
    }
    QWidget* largest = nullptr;
    qint64 area = -1;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* candidate = dynamic_cast<FormWindow*>(w);
        if (!candidate || candidate == window || !candidate->isVisible() ||
            candidate->isMinimized() || !candidate->form() || !candidate->form()->takesKeyboard()) {
            continue;
        }
        const qint64 a = static_cast<qint64>(w->width()) * w->height();
        if (a > area) {
            area = a;
            largest = w;
        }
    }
    return largest;
}

// A window that holds the keyboard hands it to the window it belongs to as it closes: without a
// window manager nothing else does, and the next keys went nowhere until a click. Not when the
// keyboard is elsewhere, nor when the program has just asked for another window to have it (the
// display grants that later).
void handKeyboardOn(QWidget* closing) {
    if (QApplication::activeWindow() != closing) {
        return;
    }
    if (QWidget* asked = activationAsked(); asked && asked != closing && asked->isVisible()) {
        return;
    }
    QWidget* heir = keyboardOwnerOf(closing);
    if (heir && heir->isVisible() && !heir->isMinimized()) {
        heir->activateWindow();
    }
}

// Keys the display hands to a window shown by itself go on to the window it belongs to: without
// a window manager, and with none of the program's windows holding the keyboard, a key goes to the
// window under the pointer, and a card that opened under the box being typed in took the letters.
class KeyRelay : public QObject {
  public:
    static void install() {
        static KeyRelay* relay = nullptr;
        if (!relay && qApp) {
            relay = new KeyRelay(qApp);
            qApp->installEventFilter(relay);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType()) {
            return false;
        }
        auto* window = dynamic_cast<FormWindow*>(static_cast<QWidget*>(watched)->window());
        if (!window || !window->form() || window->form()->takesKeyboard()) {
            return false;
        }
        QWidget* owner = keyboardOwnerOf(window);
        if (!owner) {
            return false;
        }
        if (!onOffscreenPlatform() && !owner->isActiveWindow()) {
            owner->activateWindow();
        }
        QWidget* target = owner->focusWidget() ? owner->focusWidget() : owner;
        const auto* key = static_cast<QKeyEvent*>(event);
        QKeyEvent passed(type, key->key(), key->modifiers(), key->nativeScanCode(),
                         key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                         key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(target, &passed);
        return true;
    }

  private:
    using QObject::QObject;
};

}  // namespace

void detail::raiseWindow(QWidget* window) {
    if (!window) {
        return;
    }
    WindowStack& stack = windowStack();
    if (stack.menusOpen > 0) {
        forget(stack.waiting, window);
        stack.waiting.emplace_back(window);
        // A window the display has just mapped stands on top of its siblings: the open menu goes
        // back in front of it.
        if (QWidget* popup = QApplication::activePopupWidget();
            popup && popup != window && !onOffscreenPlatform()) {
            popup->raise();
        }
        return;
    }
    putInFront(window);
}

void detail::lowerWindow(QWidget* window) {
    if (!window) {
        return;
    }
    WindowStack& stack = windowStack();
    forget(stack.order, window);
    forget(stack.waiting, window);
    stack.order.insert(stack.order.begin(), WindowStack::Entry{window, {}});
    if (!onOffscreenPlatform()) {
        window->lower();
    }
}

detail::MenuOpenScope::MenuOpenScope(const QString& name) {
    WindowStack& stack = windowStack();
    ++stack.menusOpen;
    stack.order.push_back(WindowStack::Entry{nullptr, name.isEmpty() ? QStringLiteral("?") : name});
}

detail::MenuOpenScope::~MenuOpenScope() {
    WindowStack& stack = windowStack();
    for (auto it = stack.order.rbegin(); it != stack.order.rend(); ++it) {
        if (!it->menu.isEmpty()) {
            stack.order.erase(std::next(it).base());
            break;
        }
    }
    if (--stack.menusOpen > 0) {
        return;
    }
    std::vector<QPointer<QWidget>> waiting;
    waiting.swap(stack.waiting);
    for (const QPointer<QWidget>& w : waiting) {
        if (w && w->isVisible()) {
            putInFront(w);
        }
    }
    if (QWidget* w = stack.activateAfter; w && w->isVisible() && !onOffscreenPlatform()) {
        w->activateWindow();
    }
    stack.activateAfter = nullptr;
}

QStringList windowStackingOrder() {
    QStringList names;
    for (const WindowStack::Entry& e : windowStack().order) {
        if (!e.menu.isEmpty()) {
            names.append(QStringLiteral("menu:") + e.menu);
            continue;
        }
        if (!e.window || !e.window->isVisible()) {
            continue;
        }
        auto* window = dynamic_cast<FormWindow*>(e.window.data());
        names.append(window && window->form() ? window->form()->name() : e.window->objectName());
    }
    return names;
}

namespace {

std::function<void()>& endAction() {
    static std::function<void()> action = [] { QCoreApplication::quit(); };
    return action;
}

bool& endedFlag() {
    static bool ended = false;
    return ended;
}

}  // namespace

namespace {

// Qt looks at every sibling above a widget, and above each of its containers, before moving an
// opaque widget by copying its pixels. Our windows hold thousands of sibling controls (a lesson's
// sentence controls, its progress cells), so each move walked them all: moving a filled label
// repaints instead, which is far cheaper. Qt reads the switch once, at its first use, so the first
// window sets it before anything can move. A value the user set stays.
//
// Qt's leaving out of what opaque siblings cover (QT_NO_SUBTRACTOPAQUESIBLINGS) stays on: without
// it, a filled control that changes is painted alone, over the controls that lie on top of it (a
// label whose caption changed wiped out the word labels over it until the window was exposed).
void avoidWalksOverSiblings() {
    static const bool once = [] {
        if (!qEnvironmentVariableIsSet("QT_NO_FAST_MOVE")) {
            qputenv("QT_NO_FAST_MOVE", "1");
        }
        return true;
    }();
    static_cast<void>(once);
}

// Sizes a window to its twips. A fixed border (fixed single, fixed dialog, fixed tool window)
// lets no one but the program size it: the window manager sees a minimum equal to the maximum
// and offers no resize.
// `limitsOnly` leaves a sizable window's size as it is (a change of style keeps a maximised
// window maximised).
bool fixedBorder(int borderStyle) {
    return borderStyle == 1 || borderStyle == 3 || borderStyle == 4;
}

void applySize(QWidget* w, int borderStyle, float width, float height, bool limitsOnly = false) {
    const QSize size(std::max(1, twipsToPixels(width)), std::max(1, twipsToPixels(height)));
    if (fixedBorder(borderStyle)) {
        w->setFixedSize(size);
        return;
    }
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!limitsOnly) {
        w->resize(size);
    }
}

}  // namespace

Form::Form(QString name) : Control(nullptr, std::move(name)) {
    avoidWalksOverSiblings();
    owner_ = this;
    c_.width = 4800;
    c_.height = 3600;
    c_.left = 0;
    c_.top = 0;
}

Form::~Form() {
    for (auto& e : entries_) {
        if (e.control) {
            e.control->owner_ = nullptr;
        }
    }
    // The hook watches the window's widget: it goes first.
    WheelHook::remove(*this);
    tearDown(false);
    owner_ = nullptr;
}

void Form::registerControl(Control* control) {
    entries_.push_back({control, nullptr});
}

void Form::unregisterControl(Control* control) {
    std::erase_if(entries_, [control](const Entry& e) { return e.control == control; });
}

void Form::unregisterArray(ControlArrayBase* array) {
    std::erase_if(entries_, [array](const Entry& e) { return e.array == array; });
}

void Form::registerMenu(Menu* menu) {
    menus_.push_back(menu);
}

void Form::unregisterMenu(Menu* menu) {
    std::erase(menus_, menu);
}

void Form::registerArray(ControlArrayBase* array) {
    entries_.push_back({nullptr, array});
}

void Form::setDesignOrder(std::initializer_list<DesignEntry> order) {
    std::vector<Entry> ordered;
    ordered.reserve(entries_.size());
    for (const DesignEntry& d : order) {
        const auto it = std::find_if(entries_.begin(), entries_.end(), [&d](const Entry& e) {
            return d.control ? e.control == d.control : e.array == d.array;
        });
        Q_ASSERT_X(it != entries_.end(), "Form::setDesignOrder",
                   "a control or array that is not the window's, or named twice");
        if (it != entries_.end()) {
            ordered.push_back(*it);
            entries_.erase(it);
        }
    }
    ordered.insert(ordered.end(), entries_.begin(), entries_.end());
    entries_ = std::move(ordered);
}

QList<Control*> Form::controls() const {
    QList<Control*> list;
    for (const auto& e : entries_) {
        if (e.control) {
            list.append(e.control);
        } else {
            for (Control* m : e.array->members()) {
                if (m->typeName() != QLatin1String("Menu")) {
                    list.append(m);
                }
            }
        }
    }
    return list;
}

void Form::saveDesign() {
    Control::saveDesign();
    designS_ = s_;
    for (auto& e : entries_) {
        if (e.control) {
            e.control->saveDesign();
        } else {
            e.array->saveDesign();
        }
    }
    for (Menu* m : menus_) {
        m->saveDesign();
    }
}

void Form::restoreDesign() {
    Control::restoreDesign();
    s_ = designS_;
    for (auto& e : entries_) {
        if (e.control) {
            e.control->restoreDesign();
        } else {
            e.array->restoreDesign();
        }
    }
    for (Menu* m : menus_) {
        m->restoreDesign();
    }
}

void Form::load() {
    if (loaded_ || loading_) {
        return;
    }
    designDone_ = true;
    loading_ = true;
    if (!designSaved_) {
        // Before the design is saved, so that an unload puts these pictures back too.
        applyDesignPictures(*this);
        saveDesign();
        designSaved_ = true;
    }
    createWidgetIn(nullptr);
    const QList<Control*> all = controls();
    for (Control* c : all) {
        createControlWidget(c);
    }
    // Controls without a window of their own are drawn beneath the others; each layer stacks in
    // design order, also where a container was made early for a control declared before it.
    applyPendingZOrder();
    ++stackingRevision();
    std::vector<QWidget*> made;
    made.reserve(static_cast<size_t>(all.size()));
    for (Control* c : all) {
        if (c->widget_) {
            made.push_back(c->widget_);
        }
    }
    detail::stackInDesignOrder(made);
    loaded_ = true;
    for (Control* c : all) {
        if (auto* t = dynamic_cast<Timer*>(c)) {
            t->windowLoaded();
        }
    }
    if (auto f = load_) {
        f();
    }
    loading_ = false;
}

void Form::createControlWidget(Control* control) {
    if (!widget_ || control->widget_ || control->typeName() == QLatin1String("Menu")) {
        return;
    }
    QWidget* parent = widget_;
    if (Control* box = control->container_) {
        // The container's widget as it stands: making a child in it reads nothing of its state,
        // and bringing it up to date here would apply the waiting z-order once per child, a pass
        // over all the container's children each time.
        if (!box->widgetAsIs()) {
            createControlWidget(box);
        }
        if (box->widgetAsIs()) {
            parent = box->widgetAsIs();
        }
    }
    control->createWidgetIn(parent);
}

void Form::show(Form* owner) {
    showAs(owner, true);
}

void Form::showWithoutActivation(Form* owner) {
    showAs(owner, false);
}

void Form::showAs(Form* owner, bool activate) {
    load();
    if (!loaded_) {
        return;
    }
    if (owner && owner->widget() && widget_ && widget_->parentWidget() != owner->widget()) {
        const Qt::WindowFlags flags = widget_->windowFlags();
        ++stackingRevision();
        widget_->setParent(owner->widget(), flags | Qt::Window);
    }
    // A window the program shows by itself takes no keyboard while it stands so.
    if (s_.takesNoKeyboard == activate) {
        s_.takesNoKeyboard = !activate;
        applyStyle();
    }
    if (!activate) {
        KeyRelay::install();
    }
    c_.visible = true;
    const bool wasHidden = !widget_->isVisible();
    widget_->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    widget_->show();
    if (wasHidden) {
        raiseResize();  // a window runs Resize when it first appears
    }
    ++stackingRevision();
    detail::raiseWindow(widget_);
    if (activate) {
        activationAsked() = widget_;
    }
    if (activate && !onOffscreenPlatform()) {
        if (windowStack().menusOpen > 0) {
            windowStack().activateAfter = widget_;
        } else {
            widget_->activateWindow();
        }
    }
}

void Form::takeKeyboard() {
    if (!loaded_ || !widget_) {
        return;
    }
    if (s_.takesNoKeyboard) {
        s_.takesNoKeyboard = false;
        applyStyle();
    }
    // Activation works on every platform, the offscreen one of tests too (raising does not).
    if (widget_->isVisible() && !widget_->isActiveWindow()) {
        activationAsked() = widget_;
        widget_->activateWindow();
    }
}

void Form::hide() {
    if (writable()) {
        c_.visible = false;
        if (widget_) {
            widget_->hide();
        }
    }
}

namespace {

// The windows whose close or unload runs now, innermost last.
QList<const Form*>& closingForms() {
    static QList<const Form*> forms;
    return forms;
}

// Marks a window as closing for the length of its close or unload.
struct ClosingMark {
    explicit ClosingMark(const Form* form) : form(form) { closingForms().append(form); }
    ~ClosingMark() { closingForms().removeOne(form); }
    ClosingMark(const ClosingMark&) = delete;
    ClosingMark& operator=(const ClosingMark&) = delete;
    const Form* form;
};

}  // namespace

bool detail::isClosing(const Form* form) {
    return closingForms().contains(form);
}

bool Form::unload() {
    return unload(vbFormCode);
}

bool Form::unload(int unloadMode) {
    if (!loaded_ || unloading_) {
        return true;
    }
    const ClosingMark closing(this);
    int cancel = 0;
    if (auto f = queryUnload_) {
        f(cancel, unloadMode);
        if (cancel != 0) {
            return false;
        }
    }
    if (auto f = unload_) {
        f(cancel);
        if (cancel != 0) {
            return false;
        }
    }
    unloading_ = true;
    unloadOwnedWindows();
    tearDown(detail::dispatchDepth() > 0);
    unloading_ = false;
    return true;
}

void Form::setCloseProcedure(Handler procedure) {
    closeProcedure_ = std::move(procedure);
}

bool Form::requestClose() {
    if (!loaded_) {
        return true;
    }
    const ClosingMark closing(this);
    if (auto f = closeProcedure_) {
        // The procedure unloads, hides or keeps the window as the window's own close does.
        f();
        return false;
    }
    int cancel = 0;
    if (auto f = queryUnload_) {
        f(cancel, vbFormControlMenu);
        if (cancel != 0) {
            return false;
        }
    }
    if (auto f = unload_) {
        f(cancel);
        if (cancel != 0) {
            return false;
        }
    }
    unloading_ = true;
    unloadOwnedWindows();
    tearDown(true);
    unloading_ = false;
    return false;  // the widget is already on its way out
}

void Form::unloadOwnedWindows() {
    if (!widget_) {
        return;
    }
    // The window system destroys owned windows with their owner: each is unloaded first (its
    // handlers run), so none stays loaded with its widgets gone. One that refuses to unload loses
    // its owner instead.
    for (Form* other : Forms::all()) {
        if (other == this || !other->widget_ || other->widget_->parentWidget() != widget_) {
            continue;
        }
        other->unload();
        if (other->widget_ && other->widget_->parentWidget() == widget_) {
            ++stackingRevision();
            other->widget_->setParent(nullptr, other->widget_->windowFlags());
        }
    }
}

void Form::tearDown(bool deferred) {
    if (!loaded_ && !widget_) {
        return;
    }
    const QList<Control*> all = controls();
    for (Control* c : all) {
        if (auto* t = dynamic_cast<Timer*>(c)) {
            t->windowUnloaded();
        }
    }
    // Cut every link first: deleting the window deletes the children too.
    for (Control* c : all) {
        if (c->widget_) {
            c->beforeWidgetDestroyed();
            if (auto* link = detail::linkOf(c->widget_)) {
                link->detach();
            }
            c->widget_ = nullptr;
        }
    }
    destroyWidget(deferred);
    loaded_ = false;
    if (designSaved_) {
        restoreDesign();
    }
}

void Form::destroyWithoutHandlers() {
    tearDown(detail::dispatchDepth() > 0);
}

// ---- styles ----

QString Form::caption() const {
    touch();
    return s_.caption;
}

void Form::setCaption(const QString& caption) {
    if (writable()) {
        s_.caption = caption;
        if (widget_) {
            widget_->setWindowTitle(caption);
        }
    }
}

int Form::borderStyle() const {
    touch();
    return s_.borderStyle;
}

void Form::setBorderStyle(int style) {
    if (writable()) {
        s_.borderStyle = style;
        applyStyle();
    }
}

bool Form::showInTaskbar() const {
    touch();
    return s_.showInTaskbar;
}

void Form::setShowInTaskbar(bool show) {
    if (writable()) {
        s_.showInTaskbar = show;
        applyStyle();
    }
}

bool Form::isTopmost() const {
    touch();
    return s_.topmost;
}

void Form::setTopmost(bool on) {
    if (writable()) {
        s_.topmost = on;
        applyStyle();
    }
}

int Form::opacity() const {
    touch();
    return s_.opacity;
}

void Form::setOpacity(int alpha) {
    if (writable()) {
        s_.opacity = std::clamp(alpha, 0, 255);
        if (widget_) {
            widget_->setWindowOpacity(s_.opacity / 255.0);
        }
    }
}

int Form::colorKey() const {
    touch();
    return s_.colorKey;
}

void Form::setColorKey(int color) {
    if (writable()) {
        s_.colorKey = color;
        applyStyle();
    }
}

QString Form::picture() const {
    touch();
    return s_.picture;
}

void Form::setPicture(const QString& path) {
    if (writable()) {
        s_.picture = path;
        if (auto* w = dynamic_cast<FormWindow*>(widget_)) {
            w->background = path.isEmpty() ? QPixmap() : QPixmap(path);
            applyStyle();
            w->update();
        }
    }
}

QString Form::icon() const {
    touch();
    return s_.icon;
}

void Form::setIcon(const QString& path) {
    if (writable()) {
        s_.icon = path;
        if (widget_) {
            widget_->setWindowIcon(QIcon(path));
        }
    }
}

int Form::windowState() const {
    touch();
    if (widget_) {
        const Qt::WindowStates st = widget_->windowState();
        if (st & Qt::WindowMinimized) {
            return 1;
        }
        if (st & Qt::WindowMaximized) {
            return 2;
        }
        return 0;
    }
    return s_.windowState;
}

void Form::setWindowState(int state) {
    if (writable()) {
        s_.windowState = state;
        if (widget_) {
            widget_->setWindowState(state == 1   ? Qt::WindowMinimized
                                    : state == 2 ? Qt::WindowMaximized
                                                 : Qt::WindowNoState);
        }
    }
}

void Form::centre() {
    if (!writable()) {
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    move(pixelsToTwips(area.x() + (area.width() - twipsToPixels(c_.width)) / 2),
         pixelsToTwips(area.y() + (area.height() - twipsToPixels(c_.height)) / 2));
}

bool Form::keyPreview() const {
    touch();
    return s_.keyPreview;
}

void Form::setKeyPreview(bool on) {
    if (writable()) {
        s_.keyPreview = on;
    }
}

void Form::dragWindow() {
    if (!writable() || !widget_) {
        return;
    }
    if (QWindow* handle = widget_->window()->windowHandle()) {
        handle->startSystemMove();
    }
}

namespace {

// True if `item` is still one of `menu`'s items (at any depth): a timer may unload an item array
// while the menu is open, and the item chosen is then gone.
bool stillHolds(const Menu& menu, const Menu* item) {
    for (Menu* m : menu.items()) {
        if (m == item || stillHolds(*m, item)) {
            return true;
        }
    }
    return false;
}

void chooseFrom(Menu& menu, QPoint at) {
    Menu* chosen = nullptr;
    {
        const detail::MenuOpenScope open(menu.name());
        chosen = Dialogs::current().popupMenu(menu, at);
    }
    if (chosen && stillHolds(menu, chosen)) {
        chosen->choose();
    }
}

}  // namespace

void Form::popupMenu(Menu& menu) {
    touch();
    chooseFrom(menu, QCursor::pos());
}

void Form::popupMenu(Menu& menu, float x, float y) {
    touch();
    QPoint at(twipsToPixels(x), twipsToPixels(y));
    if (widget_) {
        at = widget_->mapToGlobal(at);
    }
    chooseFrom(menu, at);
}

// ---- events ----

void Form::onLoad(Handler handler) {
    load_ = std::move(handler);
}
void Form::onUnload(std::function<void(int&)> handler) {
    unload_ = std::move(handler);
}
void Form::onQueryUnload(std::function<void(int&, int)> handler) {
    queryUnload_ = std::move(handler);
}
void Form::onResize(Handler handler) {
    resize_ = std::move(handler);
}
void Form::onActivate(Handler handler) {
    activate_ = std::move(handler);
}
void Form::onDeactivate(Handler handler) {
    deactivate_ = std::move(handler);
}

void Form::raiseResize() {
    if (auto f = resize_) {
        f();
    }
}
void Form::raiseActivate() {
    if (auto f = activate_) {
        f();
    }
}
void Form::raiseDeactivate() {
    if (auto f = deactivate_) {
        f();
    }
}

// ---- widget ----

QWidget* Form::createWidget(QWidget* parent) {
    auto* w = new FormWindow(this);
    (void)parent;
    return w;
}

void Form::applyAll() {
    auto* w = static_cast<FormWindow*>(widget_);
    w->applying = true;
    if (!s_.picture.isEmpty()) {
        w->background = QPixmap(s_.picture);
    }
    applyStyle();
    w->setWindowTitle(s_.caption);
    if (!s_.icon.isEmpty()) {
        w->setWindowIcon(QIcon(s_.icon));
    }
    if (s_.opacity != 255) {
        w->setWindowOpacity(s_.opacity / 255.0);
    }
    applyFont();
    applyColors();
    applyPointer();
    w->setEnabled(c_.enabled);
    w->move(twipsToPixels(c_.left), twipsToPixels(c_.top));
    applySize(w, s_.borderStyle, c_.width, c_.height);
    w->applying = false;
    // A window loads hidden; show() makes it visible.
    c_.visible = false;
}

void Form::applyStyle() {
    auto* w = dynamic_cast<FormWindow*>(widget_);
    if (!w) {
        return;
    }
    const bool wasVisible = w->isVisible();
    Qt::WindowFlags flags = Qt::Window;
    switch (s_.borderStyle) {
        case 0:
            flags |= Qt::FramelessWindowHint;
            break;
        case 1:
        case 3:
            flags |= Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
            break;
        case 4:
        case 5:
            flags = Qt::Tool;
            break;
        default:
            break;
    }
    if (!s_.showInTaskbar && s_.borderStyle < 4) {
        flags |= Qt::Tool;
    }
    if (s_.topmost) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    if (s_.takesNoKeyboard) {
        flags |= Qt::WindowDoesNotAcceptFocus;
    }
    const Qt::WindowFlags oldFlags = w->windowFlags();
    if (oldFlags != flags) {
        QWindow* native = w->windowHandle();
        if (native != nullptr &&
            (oldFlags & Qt::WindowType_Mask) == (flags & Qt::WindowType_Mask)) {
            // Only hints change (topmost, the frame): the native window takes them as it stands.
            // setWindowFlags would make the window again, and a remade window loses how it
            // draws: one that ever owned a window with a video view draws through the graphics
            // card, and its first drawing after the remake crashed.
            w->overrideWindowFlags(flags);
            native->setFlags(flags);
        } else {
            w->setWindowFlags(flags);
            if (wasVisible) {
                w->show();
            }
        }
    }
    applySize(w, s_.borderStyle, c_.width, c_.height, true);
    // The colour key cuts the key colour out of the background picture, or out of the window's
    // own drawing.
    if (s_.colorKey >= 0 && !w->background.isNull()) {
        w->setMask(w->background.createMaskFromColor(toQColor(s_.colorKey), Qt::MaskInColor));
    } else if (s_.colorKey >= 0) {
        refreshColorKey();
    } else {
        w->clearMask();
    }
}

void Form::refreshColorKey() {
    auto* w = dynamic_cast<FormWindow*>(widget_);
    if (!w || s_.colorKey < 0 || !w->background.isNull()) {
        return;
    }
    // Drawn whole, without the last cut, at one pixel per logical pixel.
    w->clearMask();
    QPixmap drawn = w->grab();
    drawn.setDevicePixelRatio(1);
    if (drawn.size() != w->size()) {
        drawn = drawn.scaled(w->size());
    }
    QRegion shape(drawn.createMaskFromColor(toQColor(s_.colorKey), Qt::MaskInColor));
    // All of it in the key colour: nothing shows and nothing takes the mouse (an empty mask would
    // mean no cut at all).
    if (shape.isEmpty()) {
        shape = QRegion(-1, -1, 1, 1);
    }
    w->setMask(shape);
    if (!w->isVisible()) {
        w->shownCut = QRegion();
        return;
    }
    // The new cut shows at once, so what it shows is drawn at once: the window's own new pixels
    // inside it, and the windows below where the old cut no longer stands.
    w->repaint();
    w->cutMoved(w->cutOnScreen());
}

void clearColorKeyCut(Form& form) {
    auto* w = dynamic_cast<FormWindow*>(form.widgetAsIs());
    if (!w || form.colorKey() < 0 || !w->background.isNull() || !w->isVisible() ||
        w->shownCut.isEmpty()) {
        return;
    }
    // All of it cut away (an empty mask would mean no cut at all).
    w->setMask(QRegion(-1, -1, 1, 1));
    w->cutMoved(QRegion());
}

void Form::geometryChanged() {
    if (auto* w = dynamic_cast<FormWindow*>(widget_)) {
        w->applying = true;
        applySize(w, s_.borderStyle, c_.width, c_.height);
        w->applying = false;
    }
    raiseResize();
}

void Form::widgetResized() {
    // Sizes set from code already ran Resize; only a size the user (or window manager) gave does.
    // A fixed border gives them none: its size hints, still holding the last size while a new
    // one is being written, only pass through.
    if (!widget_ || fixedBorder(s_.borderStyle) ||
        (twipsToPixels(c_.width) == widget_->width() &&
         twipsToPixels(c_.height) == widget_->height())) {
        return;
    }
    syncFromWidget();
    raiseResize();
}

void Form::syncFromWidget() {
    if (!widget_) {
        return;
    }
    const QRect g = widget_->geometry();
    if (twipsToPixels(c_.left) != g.x()) {
        c_.left = pixelsToTwips(g.x());
    }
    if (twipsToPixels(c_.top) != g.y()) {
        c_.top = pixelsToTwips(g.y());
    }
    if (fixedBorder(s_.borderStyle)) {
        return;  // only the program sizes it
    }
    if (twipsToPixels(c_.width) != g.width()) {
        c_.width = pixelsToTwips(g.width());
    }
    if (twipsToPixels(c_.height) != g.height()) {
        c_.height = pixelsToTwips(g.height());
    }
}

// ---- registry ----

std::map<std::type_index, std::unique_ptr<Form>>& Forms::instances() {
    static std::map<std::type_index, std::unique_ptr<Form>> map;
    return map;
}

QList<Form*> Forms::all() {
    QList<Form*> list;
    for (auto& [type, form] : instances()) {
        list.append(form.get());
    }
    return list;
}

void Forms::end() {
    endedFlag() = true;
    for (Form* f : all()) {
        f->destroyWithoutHandlers();
    }
    if (auto action = endAction()) {
        action();
    }
}

void Forms::setEndAction(std::function<void()> action) {
    endAction() = std::move(action);
}

bool Forms::hasEnded() {
    return endedFlag();
}

void Forms::reset() {
    auto& map = instances();
    for (auto& [type, form] : map) {
        WheelHook::remove(*form);
    }
    // Windows shown with an owner before their owner: the owner's widget would take theirs along.
    std::vector<Form*> order;
    std::vector<Form*> left;
    for (auto& [type, form] : map) {
        left.push_back(form.get());
    }
    while (!left.empty()) {
        const auto owns = [&left](const Form* owner) {
            return owner->widget() && std::any_of(left.begin(), left.end(), [owner](const Form* f) {
                       return f != owner && f->widget() &&
                              f->widget()->parentWidget() == owner->widget();
                   });
        };
        const auto free = std::stable_partition(left.begin(), left.end(),
                                                [&owns](const Form* f) { return !owns(f); });
        if (free == left.begin()) {
            break;  // cannot happen: ownership has no cycles
        }
        order.insert(order.end(), left.begin(), free);
        left.erase(left.begin(), free);
    }
    order.insert(order.end(), left.begin(), left.end());
    for (Form* f : order) {
        f->destroyWithoutHandlers();
    }
    for (Form* f : order) {
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (it->second.get() == f) {
                std::unique_ptr<Form> gone = std::move(it->second);
                map.erase(it);
                gone.reset();
                break;
            }
        }
    }
    map.clear();
    // Widgets whose deletion was deferred go now, while the application still exists.
    detail::releaseHeldWidgets();
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    endedFlag() = false;
    detail::resetModalLoops();
}

}  // namespace platform::forms
