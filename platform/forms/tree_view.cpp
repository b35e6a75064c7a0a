#include "platform/forms/tree_view.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>

#include "platform/forms/widgets_p.h"

namespace platform::forms {

namespace {

class TreeWidget : public detail::Hooked<QTreeWidget> {
  public:
    using Hooked<QTreeWidget>::Hooked;
    std::map<int, QTreeWidgetItem*> items;  // node id → item
    QList<QIcon> icons;

    // A change to one item of a shown tree makes the view measure every row again for the
    // column's width; a course tree coloured or expanded node by node would measure its rows
    // once per node. With a full layout pending the view lets item changes pass and lays the
    // rows out once, when it is next asked for a place or painted.
    void layOutOnce() { scheduleDelayedItemsLayout(); }

    // Whether the text of `item` runs past the part of the tree that can be seen (its right
    // edge, or the edge of whatever holds the tree and cuts it off), or starts before it.
    bool textCut(QTreeWidgetItem* item) const {
        const QModelIndex index = indexFromItem(item);
        const QRect cell = visualRect(index);
        const QRect seen = viewport()->visibleRegion().boundingRect();
        if (seen.isEmpty()) {
            return false;
        }
        const int right = cell.left() + sizeHintForIndex(index).width();
        return cell.left() < seen.left() || right > seen.right() + 1;
    }

  protected:
    // A tree chooses its node by a click: a pointer that slips while the button is down neither
    // drags the choice onto another node nor scrolls the rows under it (a half-cut last row would
    // scroll up and a different node be chosen than the one clicked). Such a move is a hover, for
    // the tree and for the control's handler alike.
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() == Qt::NoButton) {
            Hooked<QTreeWidget>::mouseMoveEvent(e);
            return;
        }
        QMouseEvent hover(e->type(), e->position(), e->scenePosition(), e->globalPosition(),
                          Qt::NoButton, Qt::NoButton, e->modifiers());
        Hooked<QTreeWidget>::mouseMoveEvent(&hover);
        e->accept();
    }

    // A node whose text the tree cuts off shows it whole in a tool tip; a node seen whole
    // shows none.
    bool viewportEvent(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(e);
            QTreeWidgetItem* item = itemAt(help->pos());
            if (item && textCut(item)) {
                QToolTip::showText(help->globalPos(), item->text(0), viewport(),
                                   visualItemRect(item));
            } else {
                QToolTip::hideText();
                e->ignore();
            }
            return true;
        }
        // The selected node seen whole stays seen whole when the rows' box shrinks (a scroll bar
        // that comes once the tree is laid out at its new size): it was cut at the bottom.
        if (e->type() == QEvent::Resize) {
            QTreeWidgetItem* current = currentItem();
            const int oldHeight = static_cast<QResizeEvent*>(e)->oldSize().height();
            const QRect before = current ? visualItemRect(current) : QRect();
            const bool wasWhole =
                !before.isEmpty() && before.top() >= 0 && before.bottom() < oldHeight;
            const bool handled = Hooked<QTreeWidget>::viewportEvent(e);
            const QRect after = current ? visualItemRect(current) : QRect();
            if (wasWhole && after.bottom() >= viewport()->height()) {
                scrollToItem(current);
            }
            return handled;
        }
        return Hooked<QTreeWidget>::viewportEvent(e);
    }

    // A node selected while the tree was hidden (the last lesson, selected before the window
    // shows) is brought into view when the tree shows, as a selection made while shown is.
    void showEvent(QShowEvent* e) override {
        Hooked<QTreeWidget>::showEvent(e);
        if (QTreeWidgetItem* current = currentItem()) {
            scrollToItem(current);
        }
    }
};

}  // namespace

TreeView::TreeView(Form* owner, QString name) : Control(owner, std::move(name)) {
    c_.backColor = vbWindowBackground;
    c_.foreColor = vbWindowText;
}

TreeView::~TreeView() = default;

int TreeView::indexOfId(int id) const {
    for (size_t i = 0; i < s_.nodes.size(); ++i) {
        if (s_.nodes[i].id == id) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

const TreeView::Node* TreeView::node(int index) const {
    if (index < 1 || index > static_cast<int>(s_.nodes.size())) {
        return nullptr;
    }
    return &s_.nodes[index - 1];
}

TreeView::Node* TreeView::node(int index) {
    if (index < 1 || index > static_cast<int>(s_.nodes.size())) {
        return nullptr;
    }
    return &s_.nodes[index - 1];
}

int TreeView::addNode(const QString& relative, int relationship, const QString& key,
                      const QString& text, int image) {
    if (!writable()) {
        return 0;
    }
    if (!key.isEmpty() && nodeIndex(key) != 0) {
        return 0;
    }
    Node n;
    n.key = key;
    n.text = text;
    n.image = image;
    n.id = s_.nextId++;
    int parentId = 0;
    std::vector<int>* siblings = nullptr;
    size_t at = 0;
    if (relative.isEmpty()) {
        siblings = &s_.children[0];
        at = siblings->size();
    } else {
        const int rel = nodeIndex(relative);
        if (rel == 0) {
            return 0;
        }
        const Node& r = s_.nodes[rel - 1];
        if (relationship == tvwChild) {
            parentId = r.id;
            siblings = &s_.children[parentId];
            at = siblings->size();
        } else {
            parentId = r.parentId;
            siblings = &s_.children[parentId];
            const auto pos = std::find(siblings->begin(), siblings->end(), r.id);
            const size_t relPos = static_cast<size_t>(pos - siblings->begin());
            switch (relationship) {
                case tvwFirst:
                    at = 0;
                    break;
                case tvwNext:
                    at = relPos + 1;
                    break;
                case tvwPrevious:
                    at = relPos;
                    break;
                default:
                    at = siblings->size();
                    break;
            }
        }
    }
    n.parentId = parentId;
    siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(at), n.id);
    s_.nodes.push_back(n);
    // A catalogue adds hundreds of nodes one by one: each adds its own item.
    insertWidgetItem(n.id, parentId, at);
    return static_cast<int>(s_.nodes.size());
}

void TreeView::insertWidgetItem(int id, int parentId, size_t at) {
    auto* w = dynamic_cast<TreeWidget*>(widget_);
    if (!w) {
        return;
    }
    QTreeWidgetItem* parent = nullptr;
    if (parentId != 0) {
        const auto it = w->items.find(parentId);
        if (it == w->items.end()) {
            rebuildWidget();
            return;
        }
        parent = it->second;
    }
    const int count = parent ? parent->childCount() : w->topLevelItemCount();
    if (static_cast<int>(at) > count) {
        rebuildWidget();
        return;
    }
    {
        QSignalBlocker block(w);
        auto* item = new QTreeWidgetItem();
        item->setData(0, Qt::UserRole, id);
        if (parent) {
            parent->insertChild(static_cast<int>(at), item);
        } else {
            w->insertTopLevelItem(static_cast<int>(at), item);
        }
        w->items[id] = item;
    }
    applyNode(static_cast<int>(s_.nodes.size()));
    // The parent's expansion again, now that it has a child to show.
    if (parent) {
        applyNode(indexOfId(parentId));
    }
}

void TreeView::removeNode(int index) {
    if (!writable() || !node(index)) {
        return;
    }
    std::vector<int> gone{s_.nodes[index - 1].id};
    for (size_t i = 0; i < gone.size(); ++i) {
        auto it = s_.children.find(gone[i]);
        if (it != s_.children.end()) {
            gone.insert(gone.end(), it->second.begin(), it->second.end());
            s_.children.erase(it);
        }
    }
    for (auto& [parent, kids] : s_.children) {
        std::erase_if(kids, [&gone](int id) {
            return std::find(gone.begin(), gone.end(), id) != gone.end();
        });
    }
    std::erase_if(s_.nodes, [&gone](const Node& n) {
        return std::find(gone.begin(), gone.end(), n.id) != gone.end();
    });
    if (std::find(gone.begin(), gone.end(), s_.selectedId) != gone.end()) {
        s_.selectedId = 0;
    }
    rebuildWidget();
}

void TreeView::clearNodes() {
    if (!writable()) {
        return;
    }
    s_.nodes.clear();
    s_.children.clear();
    s_.selectedId = 0;
    rebuildWidget();
}

int TreeView::nodeCount() const {
    touch();
    return static_cast<int>(s_.nodes.size());
}

int TreeView::nodeIndex(const QString& key) const {
    touch();
    if (key.isEmpty()) {
        return 0;
    }
    for (size_t i = 0; i < s_.nodes.size(); ++i) {
        if (s_.nodes[i].key == key) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

QString TreeView::nodeKey(int index) const {
    touch();
    const Node* n = node(index);
    return n ? n->key : QString();
}

QString TreeView::nodeText(int index) const {
    touch();
    const Node* n = node(index);
    return n ? n->text : QString();
}

void TreeView::setNodeText(int index, const QString& text) {
    if (writable()) {
        if (Node* n = node(index)) {
            n->text = text;
            applyNode(index);
        }
    }
}

int TreeView::nodeParent(int index) const {
    touch();
    const Node* n = node(index);
    return n ? indexOfId(n->parentId) : 0;
}

QList<int> TreeView::nodeChildren(int index) const {
    touch();
    QList<int> list;
    const int id = index == 0 ? 0 : (node(index) ? node(index)->id : -1);
    auto it = s_.children.find(id);
    if (it != s_.children.end()) {
        for (int child : it->second) {
            list.append(indexOfId(child));
        }
    }
    return list;
}

int TreeView::nodeImage(int index) const {
    touch();
    const Node* n = node(index);
    return n ? n->image : 0;
}

void TreeView::setNodeImage(int index, int image) {
    if (writable()) {
        if (Node* n = node(index)) {
            n->image = image;
            applyNode(index);
        }
    }
}

bool TreeView::nodeExpanded(int index) const {
    touch();
    const Node* n = node(index);
    return n && n->expanded;
}

void TreeView::setNodeExpanded(int index, bool expanded) {
    if (writable()) {
        if (Node* n = node(index)) {
            n->expanded = expanded;
            applyNode(index);
        }
    }
}

int TreeView::nodeForeColor(int index) const {
    touch();
    const Node* n = node(index);
    return n ? (n->foreColor == -1 ? c_.foreColor : n->foreColor) : 0;
}

void TreeView::setNodeForeColor(int index, int color) {
    if (writable()) {
        if (Node* n = node(index)) {
            n->foreColor = color;
            applyNode(index);
        }
    }
}

int TreeView::nodeBackColor(int index) const {
    touch();
    const Node* n = node(index);
    return n ? (n->backColor == -1 ? c_.backColor : n->backColor) : 0;
}

void TreeView::setNodeBackColor(int index, int color) {
    if (writable()) {
        if (Node* n = node(index)) {
            n->backColor = color;
            applyNode(index);
        }
    }
}

int TreeView::selectedNode() const {
    touch();
    return indexOfId(s_.selectedId);
}

void TreeView::setNodeSelected(int index, bool selected) {
    if (!writable()) {
        return;
    }
    const Node* n = node(index);
    if (!n) {
        return;
    }
    if (selected) {
        s_.selectedId = n->id;
    } else if (s_.selectedId == n->id) {
        s_.selectedId = 0;
    }
    if (auto* w = dynamic_cast<TreeWidget*>(widget_)) {
        QSignalBlocker block(w);
        auto it = w->items.find(s_.selectedId);
        w->setCurrentItem(it == w->items.end() ? nullptr : it->second);
        // The selected node is brought into view (a hidden tree does it when it shows).
        if (it != w->items.end() && w->isVisible()) {
            w->scrollToItem(it->second);
        }
    }
}

void TreeView::setImageList(const QStringList& pictureFiles) {
    if (writable()) {
        s_.images = pictureFiles;
        rebuildWidget();
    }
}

int TreeView::setItemHeight(int pixels) {
    if (!writable()) {
        return 0;
    }
    const int previous = itemHeight();
    s_.itemHeight = std::max(0, pixels);
    rebuildWidget();
    return previous;
}

int TreeView::itemHeight() const {
    touch();
    if (s_.itemHeight > 0) {
        return s_.itemHeight;
    }
    if (auto* w = qobject_cast<QTreeWidget*>(widget_)) {
        if (w->topLevelItemCount() > 0) {
            return w->visualItemRect(w->topLevelItem(0)).height();
        }
        return w->fontMetrics().height() + 2;
    }
    return 0;
}

float TreeView::indentation() const {
    touch();
    return s_.indentation;
}

void TreeView::setIndentation(float twips) {
    if (writable()) {
        s_.indentation = twips;
        if (auto* w = qobject_cast<QTreeWidget*>(widget_)) {
            w->setIndentation(twipsToPixels(twips));
        }
    }
}

void TreeView::onNodeClick(std::function<void(int)> handler) {
    if (!inert_) {
        h_->nodeClick = [handler = std::move(handler)](int, int node) { handler(node); };
    }
}

void TreeView::raiseNodeClick(int node) {
    if (auto f = h_->nodeClick) {
        f(index_, node);
    }
}

void TreeView::applyNode(int index) {
    auto* w = dynamic_cast<TreeWidget*>(widget_);
    const Node* n = node(index);
    if (!w || !n) {
        return;
    }
    auto it = w->items.find(n->id);
    if (it == w->items.end()) {
        return;
    }
    w->layOutOnce();
    QTreeWidgetItem* item = it->second;
    item->setText(0, n->text);
    item->setIcon(0,
                  n->image > 0 && n->image <= w->icons.size() ? w->icons[n->image - 1] : QIcon());
    if (n->foreColor != -1) {
        item->setForeground(0, toQColor(n->foreColor));
    }
    if (n->backColor != -1) {
        item->setBackground(0, toQColor(n->backColor));
    }
    if (s_.itemHeight > 0) {
        item->setSizeHint(0, QSize(-1, s_.itemHeight));
    }
    QSignalBlocker block(w);
    item->setExpanded(n->expanded);
}

void TreeView::rebuildWidget() {
    auto* w = dynamic_cast<TreeWidget*>(widget_);
    if (!w) {
        return;
    }
    QSignalBlocker block(w);
    w->clear();
    w->items.clear();
    w->icons.clear();
    for (const QString& file : s_.images) {
        w->icons.append(QIcon(file));
    }
    std::function<void(int, QTreeWidgetItem*)> add = [&](int parentId, QTreeWidgetItem* parent) {
        auto it = s_.children.find(parentId);
        if (it == s_.children.end()) {
            return;
        }
        for (int id : it->second) {
            auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(w);
            item->setData(0, Qt::UserRole, id);
            w->items[id] = item;
            add(id, item);
        }
    };
    add(0, nullptr);
    for (int i = 1; i <= static_cast<int>(s_.nodes.size()); ++i) {
        applyNode(i);
    }
    auto sel = w->items.find(s_.selectedId);
    w->setCurrentItem(sel == w->items.end() ? nullptr : sel->second);
}

QWidget* TreeView::createWidget(QWidget* parent) {
    auto* w = new TreeWidget(this, parent);
    w->setHeaderHidden(true);
    w->setColumnCount(1);
    // A title wider than the tree stays whole: the tree scrolls sideways, as a tree view does,
    // instead of cutting it off with an ellipsis.
    w->setTextElideMode(Qt::ElideNone);
    w->header()->setStretchLastSection(false);
    w->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    QObject::connect(w, &QTreeWidget::itemClicked, w, [this](QTreeWidgetItem* item) {
        const int index = indexOfId(item->data(0, Qt::UserRole).toInt());
        if (index) {
            s_.selectedId = item->data(0, Qt::UserRole).toInt();
            raiseNodeClick(index);
        }
    });
    QObject::connect(w, &QTreeWidget::currentItemChanged, w, [this](QTreeWidgetItem* item) {
        s_.selectedId = item ? item->data(0, Qt::UserRole).toInt() : 0;
    });
    QObject::connect(w, &QTreeWidget::itemExpanded, w, [this](QTreeWidgetItem* item) {
        if (Node* n = node(indexOfId(item->data(0, Qt::UserRole).toInt()))) {
            n->expanded = true;
        }
    });
    QObject::connect(w, &QTreeWidget::itemCollapsed, w, [this](QTreeWidgetItem* item) {
        if (Node* n = node(indexOfId(item->data(0, Qt::UserRole).toInt()))) {
            n->expanded = false;
        }
    });
    return w;
}

void TreeView::applyAll() {
    auto* w = static_cast<QTreeWidget*>(widget_);
    w->setIndentation(twipsToPixels(s_.indentation));
    if (s_.itemHeight > 0) {
        w->setUniformRowHeights(true);
    }
    rebuildWidget();
    Control::applyAll();
}

void TreeView::copyFrom(const Control& other) {
    Control::copyFrom(other);
    if (auto* same = dynamic_cast<const TreeView*>(&other)) {
        s_ = same->s_;
    }
}

void TreeView::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}

void TreeView::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

}  // namespace platform::forms
