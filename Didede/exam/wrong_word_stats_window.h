// Didede::WrongWordStatsWindow, "错词统计": the wrong words of the current lesson with the times
// each was typed wrong, most first, read from the lesson's wrong-word file. The dictation and
// reverse-dictation menus show it modeless over the main window and then call Command1_Click,
// which reads the file again; a missing file gives an empty list, a damaged one the entries its
// reader keeps (lesson_files.h), and nothing is ever written.
#pragma once

#include <QList>
#include <QString>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/list_boxes.h"

namespace Didede {

// One entry of a wrong-word file: the word and how many times it was typed wrong.
struct WrongWordCount {
    QString word;
    int count = 0;
    bool operator==(const WrongWordCount&) const = default;
};

// The entries of a wrong-word file's text ("$" then "[n]word$" per word), most wrong first (ties
// in the file's order). Pieces that are not "[n]word" are passed over.
QList<WrongWordCount> parseWrongWords(const QString& text);

class WrongWordStatsWindow : public platform::forms::Form {
  public:
    WrongWordStatsWindow();

    // Fills the list from the current lesson's wrong-word file.
    void Command1_Click();

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
    // "刷新" reads the file again; "关闭" (and Escape) closes the window.
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};
};

// The window, made on first use.
WrongWordStatsWindow& wrongWordStatsWindow();

}  // namespace Didede
