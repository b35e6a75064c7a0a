// The lists: ListControl (what both share), ComboBox and ListBox.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/forms/control_properties.h"

namespace platform::forms {

class ListControl;
class ComboBox;

struct ListState {
    QStringList items;
    QList<int> data;
    int listIndex = -1;
    bool sorted = false;
    // Items from here on were added to a sorted list while its rows waited hidden and nothing
    // was selected; they are sorted into place before anything reads an item (-1: none).
    int unsortedFrom = -1;
};

// Shared list behaviour of ComboBox and ListBox.
class ListControl : public ControlWith<ListControl, ListState> {
  public:
    using ControlWith::ControlWith;

    // Adds an item at the end (or at `index`); in a sorted list, at its sorted place (found by
    // binary search). The widget takes the one new row: filling a list is linear. A hidden list
    // changes no widget row (its widget is rebuilt once when it shows or is asked for), and a
    // hidden sorted list without a selection sorts what was added at the next read, as if each
    // item had gone to its place at once.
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

    // The user selected a row in the widget.
    void userSelected(int index);

  protected:
    // The widget's rows anew from the items (when the widget is made).
    virtual void rebuildWidget() = 0;
    // The widget follows one change of the items: a row inserted at `at`, removed, all removed,
    // or one row's text replaced.
    virtual void rowInserted(int at) = 0;
    virtual void rowRemoved(int at) = 0;
    virtual void rowsCleared() = 0;
    virtual void rowChanged(int at) = 0;
    virtual void applySelection() = 0;
    // The items, with any added to a hidden sorted list sorted into place.
    const ListState& listState() const {
        settle();
        return s_;
    }
    // True when the widget follows a change of the items now; false while the control is hidden
    // (the widget's rows wait, and are rebuilt when it shows) or has no widget.
    bool widgetFollows();
    // Marks the widget's rows as rebuilt from the items.
    void rowsRebuilt() { rowsHeld_ = false; }
    void syncToWidget() const override;

  private:
    // Sorts the items added to a hidden sorted list into place, each after its equals.
    void settle() const;

    // The widget's rows lag behind the items (changed while the control was hidden).
    mutable bool rowsHeld_ = false;
};

struct ComboBoxState {
    QString text;
    int style = 0;
    bool autoComplete = true;
};

// A combo box: editable text and a drop-down list.
class ComboBox : public ControlWith<ComboBox, ComboBoxState, ListControl> {
  public:
    using ControlWith::ControlWith;
    QString typeName() const override { return QStringLiteral("ComboBox"); }

    // The edit text (or the selected item's text).
    QString text() const;
    void setText(const QString& text);
    // 0 drop-down combo (editable), 1 simple, 2 drop-down list (not editable).
    int style() const;
    void setStyle(int style);
    // Whether typing in the edit completes to a matching item (on by default). Off, a typed
    // text stays as typed.
    bool autoComplete() const;
    void setAutoComplete(bool on);

    void syncFromWidget() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    void rebuildWidget() override;
    void rowInserted(int at) override;
    void rowRemoved(int at) override;
    void rowsCleared() override;
    void rowChanged(int at) override;
    void applySelection() override;

  private:
    void applyAutoComplete();
    // Puts the widget's current row and edit text back to the control's (after a row change).
    void restoreCurrent();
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
    void rowInserted(int at) override;
    void rowRemoved(int at) override;
    void rowsCleared() override;
    void rowChanged(int at) override;
    void applySelection() override;

  private:
    void restoreCurrent();
};

}  // namespace platform::forms
