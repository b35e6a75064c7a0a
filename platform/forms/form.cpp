#include "platform/forms/form.h"

#include <QCursor>
#include <QWidget>
#include <algorithm>

#include "platform/forms/control_array.h"
#include "platform/forms/design_pictures.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form_window_p.h"
#include "platform/forms/menu.h"
#include "platform/forms/move_gate.h"
#include "platform/forms/timer.h"
#include "platform/forms/wheel_hook.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

using detail::FormWindow;
using detail::onOffscreenPlatform;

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
        detail::installKeyRelay();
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
        detail::activationAsked() = widget_;
    }
    if (activate && !onOffscreenPlatform()) {
        detail::activateOnceMenusClose(widget_);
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
        detail::activationAsked() = widget_;
        widget_->activateWindow();
    }
}

void Form::hide() {
    if (writable()) {
        c_.visible = false;
        if (widget_) {
            widget_->hide();
        }
        // A window that edited the current item may have been what held the program's moves.
        MoveGate::recheck();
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
    if (drawnInto_) {
        drawnInto_(QImage());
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

}  // namespace platform::forms
