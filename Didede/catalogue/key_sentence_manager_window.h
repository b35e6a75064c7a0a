// Didede::KeySentenceManagerWindow, "重点句选择器": a modeless window, owned by the main window,
// that lists every sentence of the open lesson with a tick for a key sentence. A click on a row
// ticks or unticks it; "保存" gives the ticked sentences the key mark "@#" and takes it from the
// unticked ones, saves the lesson and opens it again, so that every view shows the marks.
// "关闭", Esc or the close box change nothing, with or without a window manager's title bar. When
// another lesson opens, the list shows it.
#pragma once

#include <QString>
#include <QStringList>

#include "Didede/catalogue/tick_list_window.h"

namespace Didede {

class KeySentenceManagerWindow : public TickListWindow {
  public:
    KeySentenceManagerWindow();

    // The text of a row: its tick, its number and its English.
    static QString rowText(bool ticked, int number, const QString& english);

  protected:
    void readItems(const QStringList& records) override;
    QString rowText(int row) const override;
    Marked markRecords(QStringList& records) override;

  private:
    QStringList english_;  // the English of each sentence, in lesson order
};

// The window, made on first use.
KeySentenceManagerWindow& keySentenceManagerWindow();

}  // namespace Didede
