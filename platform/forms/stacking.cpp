// The order in which sibling controls are drawn (and hit). Graphical controls (labels, images,
// shapes, lines) are drawn on their container, beneath its windowed controls; windowed controls
// stack in design order, then as ZOrder put them. Within each layer a control made or brought to
// the front later is on top.
//
// Qt keeps one list of children per widget, drawn in order. The graphical widgets stand first in
// it, the windowed ones after them. Raises are gathered and applied at once; graphical widgets
// made or moved into a container are put beneath its windowed ones when the gathered z-order
// applies, in one pass over the container's children.
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

namespace {

// The stacking asked for and not yet applied. A loop that brings thousands of labels to the front
// one by one would otherwise search and reorder the whole list of siblings at each of them, and
// most such loops leave the order as it was.
struct PendingStacking {
    // zOrder(0), in the order asked.
    std::vector<QPointer<QWidget>> raises;
    // Parents whose newest graphical children may stand above windowed ones.
    std::vector<QPointer<QWidget>> layering;
    bool posted = false;
};

quint64& stackingCounter() {
    static quint64 revision = 1;
    return revision;
}

PendingStacking& pending() {
    static PendingStacking stacking;
    return stacking;
}

// Asks the event loop to apply what waits, before it paints or delivers input.
void post() {
    PendingStacking& p = pending();
    if (!p.posted && qApp) {
        p.posted = true;
        QMetaObject::invokeMethod(
            qApp, [] { applyPendingZOrder(); }, Qt::QueuedConnection);
    }
}

bool graphical(const QObject* o) {
    return detail::isGraphicalWidget(o);
}

// A child that takes part in the windowed layer: a widget that is no window of its own.
QWidget* windowedChild(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    return w && !w->isWindow() && !graphical(w) ? w : nullptr;
}

// Where the windowed children that end the list begin (the size when none does); with the
// graphical ones first, that is the lowest windowed child.
qsizetype windowedRunStart(const QObjectList& siblings) {
    qsizetype at = siblings.size();
    while (at > 0 && !graphical(siblings[at - 1])) {
        --at;
    }
    return at;
}

// The lowest widget of the windowed run that ends the list, or nullptr.
QWidget* lowestWindowed(QWidget* parent) {
    const QObjectList& siblings = parent->children();
    for (qsizetype i = windowedRunStart(siblings); i < siblings.size(); ++i) {
        if (QWidget* w = windowedChild(siblings[i])) {
            return w;
        }
    }
    return nullptr;
}

// True when bringing `widgets` (children of `parent`, in the order asked) to the front of their
// layers would leave every sibling where it stands: the windowed ones are the last children in
// that order, the graphical ones the last graphical children in that order. `after` receives how
// many children follow the graphical ones.
bool inFrontOfTheirLayers(QWidget* parent, const std::vector<QWidget*>& widgets,
                          const std::vector<bool>& isGraphical, qsizetype* after = nullptr) {
    const QObjectList& siblings = parent->children();
    qsizetype end = siblings.size();
    for (size_t i = widgets.size(); i-- > 0;) {
        if (!isGraphical[i]) {
            if (end == 0 || siblings[end - 1] != widgets[i] || widgets[i]->isWindow()) {
                return false;
            }
            --end;
        }
    }
    while (end > 0 && !graphical(siblings[end - 1])) {
        --end;
    }
    if (after) {
        *after = siblings.size() - end;
    }
    for (size_t i = widgets.size(); i-- > 0;) {
        if (isGraphical[i]) {
            if (end == 0 || siblings[end - 1] != widgets[i]) {
                return false;
            }
            --end;
        }
    }
    return true;
}

// From this many widgets brought to the front of one container at once, the container's list of
// children is rewritten in one pass. Qt moves one widget at a time, and each move searches the
// whole list: a lesson of a thousand sentences raises some 37,000 page regions in one batch, which
// moved one by one took about a second.
constexpr size_t kBulkReorder = 64;

// Brings `widgets` to the front of their layers by writing the final order of the container's
// children directly: graphical ones not brought forward (in their order), the graphical ones
// brought forward (in the order asked), the other children (in their order), the windowed ones
// brought forward (in the order asked). This also puts every graphical child beneath the windowed
// ones. Only the order of the same child pointers changes; QWidget paints its children in the
// order of that list, so one repaint of the container shows the new order.
bool reorderAtOnce(QWidget* parent, const std::vector<QWidget*>& widgets,
                   const std::vector<bool>& isGraphical) {
    QSet<const QObject*> forward;
    forward.reserve(static_cast<qsizetype>(widgets.size()));
    for (QWidget* w : widgets) {
        forward.insert(w);
    }
    const QObjectList& siblings = parent->children();
    QObjectList order;
    order.reserve(siblings.size());
    for (QObject* o : siblings) {
        if (graphical(o) && !forward.contains(o)) {
            order.append(o);
        }
    }
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (isGraphical[i]) {
            order.append(widgets[i]);
        }
    }
    for (QObject* o : siblings) {
        if (!graphical(o) && !forward.contains(o)) {
            order.append(o);
        }
    }
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (!isGraphical[i]) {
            order.append(widgets[i]);
        }
    }
    if (order.size() != siblings.size()) {
        // Not all children of this container (the batches gathered here always are): the
        // one-by-one moves stay exact.
        return false;
    }
    // children() is the container's own list, handed out read-only; the same pointers in a new
    // order keep every child where Qt expects it.
    QObjectList& list = const_cast<QObjectList&>(siblings);
    std::copy(order.cbegin(), order.cend(), list.begin());
    if (parent->isVisible()) {
        parent->update();
    }
    return true;
}

// Brings `widgets` (each once, children of `parent`, in the order they were last asked to come
// to the front) to the front of their layers.
void bringToFront(QWidget* parent, const std::vector<QWidget*>& widgets) {
    std::vector<bool> isGraphical(widgets.size());
    for (size_t i = 0; i < widgets.size(); ++i) {
        isGraphical[i] = graphical(widgets[i]);
    }
    if (inFrontOfTheirLayers(parent, widgets, isGraphical)) {
        return;
    }
    ++stackingCounter();
    if (widgets.size() >= kBulkReorder && reorderAtOnce(parent, widgets, isGraphical)) {
        return;
    }
    // Graphical ones beneath the lowest windowed child, one after the other; then the windowed
    // ones on top. The layers do not mix, so the two passes do not disturb each other.
    QWidget* lowest = lowestWindowed(parent);
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (isGraphical[i]) {
            if (lowest) {
                widgets[i]->stackUnder(lowest);
            } else {
                widgets[i]->raise();
            }
        }
    }
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (!isGraphical[i]) {
            widgets[i]->raise();
        }
    }
}

// Puts the graphical children of `parent` beneath its windowed ones, keeping the order within
// each layer, by moving whichever side has fewer widgets out of place.
void putGraphicalBeneath(QWidget* parent) {
    const QObjectList& siblings = parent->children();
    qsizetype firstWindowed = -1;
    qsizetype lastGraphical = -1;
    for (qsizetype i = 0; i < siblings.size(); ++i) {
        if (graphical(siblings[i])) {
            lastGraphical = i;
        } else if (firstWindowed < 0 && windowedChild(siblings[i])) {
            firstWindowed = i;
        }
    }
    if (firstWindowed < 0 || lastGraphical < firstWindowed) {
        return;
    }
    std::vector<QWidget*> graphicalAbove;
    std::vector<QWidget*> windowedFromFirst;
    for (qsizetype i = firstWindowed; i < siblings.size(); ++i) {
        if (graphical(siblings[i])) {
            graphicalAbove.push_back(static_cast<QWidget*>(siblings[i]));
        } else if (QWidget* w = windowedChild(siblings[i])) {
            windowedFromFirst.push_back(w);
        }
    }
    ++stackingCounter();
    if (graphicalAbove.size() <= windowedFromFirst.size()) {
        QWidget* lowest = windowedFromFirst.front();
        for (QWidget* w : graphicalAbove) {
            w->stackUnder(lowest);
        }
    } else {
        for (QWidget* w : windowedFromFirst) {
            w->raise();
        }
    }
}

}  // namespace

namespace detail {

bool isGraphicalWidget(const QObject* object) {
    const auto* link = dynamic_cast<const WidgetLink*>(object);
    return link && link->graphical;
}

void noteNewChild(QWidget* widget) {
    QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow() || !isGraphicalWidget(widget)) {
        return;
    }
    // Nothing to do while no windowed widget is a child yet, or the last child before this one is
    // graphical (its place is then already right).
    const QObjectList& siblings = parent->children();
    if (siblings.size() < 2 || graphical(siblings[siblings.size() - 2])) {
        return;
    }
    std::vector<QPointer<QWidget>>& layering = pending().layering;
    for (const QPointer<QWidget>& known : layering) {
        if (known == parent) {
            return;
        }
    }
    layering.emplace_back(parent);
    post();
}

void raiseAfterWaiting(QWidget* widget) {
    PendingStacking& p = pending();
    if (!p.raises.empty() && !widget->isWindow()) {
        p.raises.emplace_back(widget);
    }
}

void applyPendingRaises() {
    PendingStacking& p = pending();
    if (p.raises.empty()) {
        return;
    }
    std::vector<QPointer<QWidget>> asked;
    asked.swap(p.raises);
    // Raising one after the other leaves the raised widgets last, in the order of their last
    // raise: only that last place counts.
    QHash<QWidget*, size_t> last;
    last.reserve(static_cast<qsizetype>(asked.size()));
    for (size_t i = 0; i < asked.size(); ++i) {
        if (QWidget* w = asked[i].data()) {
            last.insert(w, i);
        }
    }
    std::vector<QWidget*> parents;
    QHash<QWidget*, std::vector<QWidget*>> byParent;
    for (size_t i = 0; i < asked.size(); ++i) {
        QWidget* w = asked[i].data();
        if (!w || last.value(w) != i || !w->parentWidget() || w->isWindow()) {
            continue;
        }
        auto it = byParent.find(w->parentWidget());
        if (it == byParent.end()) {
            parents.push_back(w->parentWidget());
            it = byParent.insert(w->parentWidget(), {});
        }
        it->push_back(w);
    }
    for (QWidget* parent : parents) {
        bringToFront(parent, byParent.value(parent));
    }
    // Handed back for the next batch, which saves its allocation.
    asked.clear();
    if (p.raises.empty()) {
        p.raises.swap(asked);
    }
}

void stackInDesignOrder(const std::vector<QWidget*>& widgets) {
    std::vector<QWidget*> parents;
    QHash<QWidget*, std::vector<QWidget*>> byParent;
    for (QWidget* w : widgets) {
        QWidget* parent = w->parentWidget();
        if (!parent || w->isWindow()) {
            continue;
        }
        auto it = byParent.find(parent);
        if (it == byParent.end()) {
            parents.push_back(parent);
            it = byParent.insert(parent, {});
        }
        it->push_back(w);
    }
    for (QWidget* parent : parents) {
        const std::vector<QWidget*>& children = byParent[parent];
        std::vector<QWidget*> wanted;
        wanted.reserve(children.size());
        for (QWidget* w : children) {
            if (graphical(w)) {
                wanted.push_back(w);
            }
        }
        const size_t graphicalCount = wanted.size();
        for (QWidget* w : children) {
            if (!graphical(w)) {
                wanted.push_back(w);
            }
        }
        // Usually made in that order already: a container made early for a control inside it
        // (declared before the container) is the exception.
        const QObjectList& siblings = parent->children();
        if (static_cast<size_t>(siblings.size()) == wanted.size() &&
            std::equal(wanted.begin(), wanted.end(), siblings.begin())) {
            continue;
        }
        ++stackingCounter();
        for (size_t i = graphicalCount; i-- > 0;) {
            wanted[i]->lower();
        }
        for (size_t i = graphicalCount; i < wanted.size(); ++i) {
            wanted[i]->raise();
        }
    }
}

}  // namespace detail

void applyPendingZOrder() {
    PendingStacking& p = pending();
    p.posted = false;
    detail::applyPendingRaises();
    if (p.layering.empty()) {
        return;
    }
    std::vector<QPointer<QWidget>> parents;
    parents.swap(p.layering);
    for (const QPointer<QWidget>& parent : parents) {
        if (parent) {
            putGraphicalBeneath(parent);
        }
    }
}

void Control::zOrder(int position) {
    if (!writable()) {
        return;
    }
    // A widget set aside (HeldWidgets) is still its control's and takes its place among its
    // siblings as it would.
    QWidget* const widget =
        widget_
            ? widget_
            : (detail::WidgetLink::holding() ? detail::WidgetLink::setAsideWidget(this) : nullptr);
    if (!widget) {
        return;
    }
    QWidget* parent = widget->parentWidget();
    if (position != 0 || widget->isWindow() || !parent) {
        applyPendingZOrder();
        ++stackingRevision();
        if (widget->isWindow()) {
            // A window comes forward as every window does: never over an open pop-up menu.
            if (position == 0) {
                detail::raiseWindow(widget);
            } else {
                detail::lowerWindow(widget);
            }
        } else if (position == 0) {
            widget->raise();
        } else if (isGraphical() || !parent) {
            widget->lower();
        } else if (QWidget* lowest = lowestWindowed(parent); lowest && lowest != widget) {
            // The bottom of the windowed layer, above every graphical sibling.
            widget->stackUnder(lowest);
        }
        return;
    }
    // Gathered and applied at once: before anything reads or changes the order of siblings here,
    // and by the event loop before it paints or delivers input.
    pending().raises.emplace_back(widget);
    post();
}

quint64& Control::stackingRevision() {
    return stackingCounter();
}

bool Control::stillInFront(const InFrontNote& note) {
    if (note.revision != stackingRevision() || !note.parent || note.count <= 0 ||
        !pending().raises.empty()) {
        return false;
    }
    const QObjectList& siblings = note.parent->children();
    return siblings.size() == note.siblings && siblings.size() >= note.count + note.after &&
           note.parent->testAttribute(Qt::WA_WState_Created) == note.parentMade &&
           siblings[siblings.size() - note.after - note.count] == note.firstWidget &&
           siblings[siblings.size() - note.after - 1] == note.lastWidget;
}

void Control::zOrderEach(const std::vector<Control*>& controls, InFrontNote& note) {
    note = InFrontNote{};
    // Widgets set aside are not looked at here: each control is asked on its own.
    if (pending().raises.empty() && !detail::WidgetLink::holding()) {
        // The widgets zOrder(0) would gather: controls without one (or inert) ask for nothing.
        std::vector<QWidget*> widgets;
        std::vector<bool> isGraphical;
        widgets.reserve(controls.size());
        isGraphical.reserve(controls.size());
        QWidget* parent = nullptr;
        bool oneLayer = true;
        for (Control* c : controls) {
            if (c->writable() && c->widget_) {
                if (widgets.empty()) {
                    parent = c->widget_->parentWidget();
                } else if (c->widget_->parentWidget() != parent) {
                    parent = nullptr;
                }
                widgets.push_back(c->widget_);
                isGraphical.push_back(c->isGraphical());
                oneLayer = oneLayer && isGraphical.back() == isGraphical.front();
            }
        }
        if (widgets.empty()) {
            return;
        }
        qsizetype after = 0;
        if (parent && oneLayer && inFrontOfTheirLayers(parent, widgets, isGraphical, &after)) {
            note.revision = stackingRevision();
            note.parent = parent;
            note.siblings = parent->children().size();
            note.count = static_cast<qsizetype>(widgets.size());
            note.after = isGraphical.front() ? after : 0;
            note.parentMade = parent->testAttribute(Qt::WA_WState_Created);
            note.firstWidget = widgets.front();
            note.lastWidget = widgets.back();
            return;
        }
    }
    for (Control* c : controls) {
        c->zOrder(0);
    }
}

}  // namespace platform::forms
