#include "platform/forms/list_boxes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/forms/widgets_p.h"

namespace platform::forms {

using detail::ClickKind;
using detail::Hooked;

namespace {

// The height of a list's row for text in `font`: its line with room above and below. A row of
// one line alone (the Song faces' line is one em) cut the strokes of Chinese characters and the
// descenders of Latin letters at its edges, and the selection's frame was drawn over them.
int rowHeight(const QFont& font) {
    const int line = QFontMetrics(font).height();
    const int room = std::max(2, static_cast<int>(std::lround(line / 6.0)));
    return line + 2 * room;
}

// Rows of the lists and of the combo boxes' drop-down lists, each as tall as rowHeight, its
// text centred in it.
class RowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), rowHeight(option.font)));
        return size;
    }
};

// A combo box whose drop-down list is at least as wide as its widest row, so that no item is
// cut at its side when the box is narrower than the item.
class ComboWidget : public Hooked<QComboBox> {
  public:
    using Hooked::Hooked;
    void showPopup() override {
        QAbstractItemView* rows = view();
        int widest = rows->sizeHintForColumn(0) + 2 * rows->frameWidth();
        if (count() > maxVisibleItems()) {
            widest += rows->verticalScrollBar()->sizeHint().width();
        }
        rows->setMinimumWidth(std::max(widest, 0));
        Hooked::showPopup();
    }

  protected:
    // Enter in the edit field is the box's KeyDown and KeyPress and nothing more: Qt's box would
    // put the typed text into its rows (which the control's items do not hold, so the text read
    // back empty) or pick the row that matches it in any letter case. The text stays as typed.
    void keyPressEvent(QKeyEvent* e) override {
        const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
        if (!enter || !isEditable()) {
            Hooked::keyPressEvent(e);
            return;
        }
        const bool swallowing = swallowKeys;
        swallowKeys = true;
        Hooked::keyPressEvent(e);
        swallowKeys = swallowing;
    }
};

}  // namespace

// ---- ListControl ----

bool ListControl::sortKeyLess(const QString& a, const QString& b) {
    const int n = static_cast<int>(std::min(a.size(), b.size()));
    auto fold = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'A' && u <= u'Z') ? static_cast<char16_t>(u + 32) : u;
    };
    for (int i = 0; i < n; ++i) {
        const char16_t x = fold(a.at(i));
        const char16_t y = fold(b.at(i));
        if (x != y) {
            return x < y;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

bool ListControl::widgetFollows() {
    if (!widget_) {
        return false;
    }
    if (!c_.visible) {
        rowsHeld_ = true;
        return false;
    }
    if (rowsHeld_) {
        // Shown without the rows catching up: the rebuild takes this change too.
        rebuildWidget();
        return false;
    }
    return true;
}

void ListControl::syncToWidget() const {
    if (rowsHeld_ && widget_) {
        // The control shows or its widget is asked for: the rows catch up at once.
        const_cast<ListControl*>(this)->rebuildWidget();
    }
}

void ListControl::settle() const {
    if (s_.unsortedFrom < 0) {
        return;
    }
    // Controls are never const objects: a read may put the items in order.
    ListState& st = const_cast<ListState&>(s_);
    const QStringList& items = st.items;
    const auto head = static_cast<std::ptrdiff_t>(st.unsortedFrom);
    st.unsortedFrom = -1;
    std::vector<int> order(static_cast<size_t>(items.size()));
    std::iota(order.begin(), order.end(), 0);
    auto less = [&items](int a, int b) { return sortKeyLess(items.at(a), items.at(b)); };
    // Stable, and the items already in place first among equals: the order one binary-search
    // insert after the other (each after its equals) gives.
    std::stable_sort(order.begin() + head, order.end(), less);
    std::inplace_merge(order.begin(), order.begin() + head, order.end(), less);
    QStringList sortedItems;
    QList<int> sortedData;
    sortedItems.reserve(items.size());
    sortedData.reserve(items.size());
    for (int i : order) {
        sortedItems.append(items.at(i));
        sortedData.append(st.data.at(i));
    }
    st.items = std::move(sortedItems);
    st.data = std::move(sortedData);
}

void ListControl::addItem(const QString& item, int index) {
    if (!writable()) {
        return;
    }
    int at = static_cast<int>(s_.items.size());
    if (s_.sorted && s_.listIndex < 0 && !widgetFollows()) {
        // Sorted when next read: thousands of sorted inserts would each move the items after.
        if (s_.unsortedFrom < 0) {
            s_.unsortedFrom = at;
        }
        s_.items.append(item);
        s_.data.append(0);
        return;
    }
    settle();
    if (s_.sorted) {
        at = static_cast<int>(
            std::upper_bound(s_.items.begin(), s_.items.end(), item, &ListControl::sortKeyLess) -
            s_.items.begin());
    } else if (index >= 0 && index <= at) {
        at = index;
    }
    s_.items.insert(at, item);
    s_.data.insert(at, 0);
    if (s_.listIndex >= at) {
        ++s_.listIndex;
    }
    if (widgetFollows()) {
        rowInserted(at);
    }
}

void ListControl::removeItem(int index) {
    if (!writable() || index < 0 || index >= s_.items.size()) {
        return;
    }
    settle();
    s_.items.removeAt(index);
    s_.data.removeAt(index);
    if (s_.listIndex == index) {
        s_.listIndex = -1;
    } else if (s_.listIndex > index) {
        --s_.listIndex;
    }
    if (widgetFollows()) {
        rowRemoved(index);
    }
}

void ListControl::clear() {
    if (!writable()) {
        return;
    }
    s_.items.clear();
    s_.data.clear();
    s_.listIndex = -1;
    s_.unsortedFrom = -1;
    if (widgetFollows()) {
        rowsCleared();
    }
}

int ListControl::listCount() const {
    touch();
    return static_cast<int>(s_.items.size());
}

QString ListControl::list(int index) const {
    touch();
    settle();
    return s_.items.value(index);
}

void ListControl::setList(int index, const QString& item) {
    if (writable() && index >= 0 && index < s_.items.size()) {
        settle();
        s_.items[index] = item;
        if (widgetFollows()) {
            rowChanged(index);
        }
    }
}

int ListControl::listIndex() const {
    return read(s_.listIndex);
}

void ListControl::setListIndex(int index) {
    if (!writable() || index < -1 || index >= s_.items.size()) {
        return;
    }
    settle();
    s_.listIndex = index;
    applySelection();
    raiseClick();
}

void ListControl::userSelected(int index) {
    if (index == s_.listIndex || index < -1 || index >= s_.items.size()) {
        return;
    }
    s_.listIndex = index;
    raiseClick();
}

int ListControl::itemData(int index) const {
    touch();
    settle();
    return s_.data.value(index);
}

void ListControl::setItemData(int index, int data) {
    if (writable() && index >= 0 && index < s_.data.size()) {
        settle();
        s_.data[index] = data;
    }
}

bool ListControl::sorted() const {
    return read(s_.sorted);
}

void ListControl::setSorted(bool on) {
    if (writable()) {
        settle();
        s_.sorted = on;
    }
}

// ---- ComboBox ----

namespace {

// A text put into the box by code or by a choice from the list shows from its beginning, as
// the list shows it; a line edit would leave the caret, and so the view, at its end, cutting the
// beginning of a long name off.
void showFromStart(QComboBox* w) {
    if (QLineEdit* line = w->isEditable() ? w->lineEdit() : nullptr) {
        line->setCursorPosition(0);
    }
}

}  // namespace

QString ComboBox::text() const {
    return read(s_.text);
}

void ComboBox::setText(const QString& text) {
    if (!writable()) {
        return;
    }
    const bool changed = text != s_.text;
    s_.text = text;
    if (auto* w = qobject_cast<QComboBox*>(widget_)) {
        QSignalBlocker block(w);
        if (w->isEditable()) {
            w->setEditText(text);
            showFromStart(w);
        }
    }
    if (changed) {
        raiseChange();
    }
}

int ComboBox::style() const {
    return read(s_.style);
}

void ComboBox::setStyle(int style) {
    if (writable()) {
        s_.style = style;
        if (auto* w = qobject_cast<QComboBox*>(widget_)) {
            w->setEditable(style != 2);
            applyAutoComplete();
        }
    }
}

bool ComboBox::autoComplete() const {
    return read(s_.autoComplete);
}

void ComboBox::setAutoComplete(bool on) {
    if (writable()) {
        s_.autoComplete = on;
        applyAutoComplete();
    }
}

void ComboBox::applyAutoComplete() {
    auto* w = qobject_cast<QComboBox*>(widget_);
    if (!w || !w->isEditable()) {
        return;
    }
    if (!s_.autoComplete) {
        w->setCompleter(nullptr);
    } else if (!w->completer()) {
        // The completion an editable combo box starts with: inline, ignoring case.
        auto* completer = new QCompleter(w->model(), w);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        w->setCompleter(completer);
    }
}

void ComboBox::syncFromWidget() {
    auto* w = qobject_cast<QComboBox*>(widget_);
    if (w && w->isEditable() && w->currentText() != s_.text) {
        s_.text = w->currentText();
        raiseChange();
    }
}

void ComboBox::rebuildWidget() {
    auto* w = qobject_cast<QComboBox*>(widget_);
    if (!w) {
        return;
    }
    rowsRebuilt();
    QSignalBlocker block(w);
    w->clear();
    w->addItems(listState().items);
    w->setCurrentIndex(listState().listIndex);
    if (w->isEditable()) {
        w->setEditText(s_.text);
        showFromStart(w);
    }
}

void ComboBox::restoreCurrent() {
    auto* w = qobject_cast<QComboBox*>(widget_);
    if (w->currentIndex() != listState().listIndex) {
        w->setCurrentIndex(listState().listIndex);
    }
    if (w->isEditable() && w->currentText() != s_.text) {
        w->setEditText(s_.text);
    }
}

void ComboBox::rowInserted(int at) {
    if (auto* w = qobject_cast<QComboBox*>(widget_)) {
        QSignalBlocker block(w);
        w->insertItem(at, listState().items.at(at));
        restoreCurrent();
    }
}

void ComboBox::rowRemoved(int at) {
    if (auto* w = qobject_cast<QComboBox*>(widget_)) {
        QSignalBlocker block(w);
        w->removeItem(at);
        restoreCurrent();
    }
}

void ComboBox::rowsCleared() {
    if (auto* w = qobject_cast<QComboBox*>(widget_)) {
        QSignalBlocker block(w);
        w->clear();
        restoreCurrent();
    }
}

void ComboBox::rowChanged(int at) {
    if (auto* w = qobject_cast<QComboBox*>(widget_)) {
        QSignalBlocker block(w);
        w->setItemText(at, listState().items.at(at));
        restoreCurrent();
    }
}

void ComboBox::applySelection() {
    if (listState().listIndex >= 0) {
        s_.text = listState().items.value(listState().listIndex);
    }
    auto* w = qobject_cast<QComboBox*>(widget_);
    if (!w || !widgetFollows()) {
        return;
    }
    QSignalBlocker block(w);
    w->setCurrentIndex(listState().listIndex);
    if (w->isEditable()) {
        w->setEditText(s_.text);
        showFromStart(w);
    }
}

QWidget* ComboBox::createWidget(QWidget* parent) {
    auto* w = new ComboWidget(this, parent);
    w->clickKind = ClickKind::None;
    // The rows are the control's items alone: nothing the user types is added to them.
    w->setInsertPolicy(QComboBox::NoInsert);
    w->setItemDelegate(new RowDelegate(w));
    QObject::connect(w, &QComboBox::activated, w, [this, w](int index) {
        s_.text = listState().items.value(index);
        showFromStart(w);
        userSelected(index);
    });
    QObject::connect(w, &QComboBox::editTextChanged, w, [this] { syncFromWidget(); });
    return w;
}

void ComboBox::applyAll() {
    auto* w = static_cast<QComboBox*>(widget_);
    w->setEditable(s_.style != 2);
    applyAutoComplete();
    rebuildWidget();
    Control::applyAll();
}

// ---- ListBox ----

QString ListBox::text() const {
    touch();
    return listState().items.value(s_.listIndex);
}

void ListBox::rebuildWidget() {
    auto* w = qobject_cast<QListWidget*>(widget_);
    if (!w) {
        return;
    }
    rowsRebuilt();
    QSignalBlocker block(w);
    w->clear();
    w->addItems(listState().items);
    w->setCurrentRow(s_.listIndex);
}

void ListBox::restoreCurrent() {
    auto* w = qobject_cast<QListWidget*>(widget_);
    if (w->currentRow() != s_.listIndex) {
        w->setCurrentRow(s_.listIndex);
    }
    if (s_.listIndex < 0 && !w->selectedItems().isEmpty()) {
        w->clearSelection();
    }
}

void ListBox::rowInserted(int at) {
    if (auto* w = qobject_cast<QListWidget*>(widget_)) {
        QSignalBlocker block(w);
        w->insertItem(at, s_.items.at(at));
        restoreCurrent();
    }
}

void ListBox::rowRemoved(int at) {
    if (auto* w = qobject_cast<QListWidget*>(widget_)) {
        QSignalBlocker block(w);
        delete w->takeItem(at);
        restoreCurrent();
    }
}

void ListBox::rowsCleared() {
    if (auto* w = qobject_cast<QListWidget*>(widget_)) {
        QSignalBlocker block(w);
        w->clear();
        restoreCurrent();
    }
}

void ListBox::rowChanged(int at) {
    if (auto* w = qobject_cast<QListWidget*>(widget_)) {
        QSignalBlocker block(w);
        w->item(at)->setText(s_.items.at(at));
        restoreCurrent();
    }
}

void ListBox::applySelection() {
    auto* w = qobject_cast<QListWidget*>(widget_);
    if (!w || !widgetFollows()) {
        return;
    }
    QSignalBlocker block(w);
    w->setCurrentRow(s_.listIndex);
    if (s_.listIndex < 0) {
        w->clearSelection();
    }
}

namespace {

// A list whose rows keep off its frame: its first row's text touched the frame's top and left
// edges.
class ListWidget : public Hooked<QListWidget> {
  public:
    ListWidget(Control* control, QWidget* parent) : Hooked(control, parent) {
        setViewportMargins(kRowMargin, kRowMargin, 0, 0);
    }
    static constexpr int kRowMargin = 2;  // pixels
};

}  // namespace

QWidget* ListBox::createWidget(QWidget* parent) {
    auto* w = new ListWidget(this, parent);
    w->clickKind = ClickKind::None;
    w->setItemDelegate(new RowDelegate(w));
    QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int row) { userSelected(row); });
    return w;
}

void ListBox::applyAll() {
    rebuildWidget();
    Control::applyAll();
}

}  // namespace platform::forms
