// Test helper of the typing screen tests: whether a one-line answer box shows its text whole, from
// its first letter to its caret after the last one, as painted now.
#pragma once

#include <QLineEdit>
#include <QString>

#include "platform/forms/text_box.h"
#include "platform/testing/screen_check.h"

namespace Didede {

// Empty when the box shows its whole text; else what is cut. A one-line box narrower than its
// text scrolls it to keep the caret in view, which hides the first letters: its caret then stands
// left of where a box wide enough puts it.
inline QString typedTextCut(platform::forms::TextBox& box) {
    platform::testing::paintNow();
    auto* line = qobject_cast<QLineEdit*>(box.widget());
    if (line == nullptr) {
        return QStringLiteral("no box");
    }
    QLineEdit wide;
    wide.setFont(line->font());
    wide.setFrame(line->hasFrame());
    wide.setTextMargins(line->textMargins());
    wide.setAlignment(line->alignment());
    wide.resize(4000, line->height());
    wide.setText(line->text());
    wide.setCursorPosition(line->cursorPosition());
    const QRect caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect whole = wide.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (caret.x() != whole.x() || caret.right() > line->width()) {
        return QStringLiteral("\"%1\" scrolled by %2 px in a box %3 px wide")
            .arg(line->text())
            .arg(whole.x() - caret.x())
            .arg(line->width());
    }
    return {};
}

}  // namespace Didede
