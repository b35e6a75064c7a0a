// Didede::NewWordChooserWindow, "生词选择器": every word of the open lesson once (by its dictionary
// form, in the order of its first occurrence), ticked when it is a new word there. A click on a
// row ticks or unticks it; "保存" marks every occurrence of a newly ticked word with "◆" and takes
// the mark from every occurrence of an unticked one, saves the lesson and opens it again, so that
// the text, the sentence views and the new-word list show the change. "关闭", Esc or the close box
// change nothing. When another lesson opens, the list shows it.
#pragma once

#include <QString>
#include <QStringList>

#include "Didede/catalogue/tick_list_window.h"

namespace Didede {

class NewWordChooserWindow : public TickListWindow {
  public:
    NewWordChooserWindow();

    static QString rowText(bool ticked, const QString& word);

  protected:
    void readItems(const QStringList& records) override;
    QString rowText(int row) const override;
    Marked markRecords(QStringList& records) override;

  private:
    QStringList forms_;  // each word's dictionary form
    QStringList shown_;  // as it is first written in the lesson
};

NewWordChooserWindow& newWordChooserWindow();

}  // namespace Didede
