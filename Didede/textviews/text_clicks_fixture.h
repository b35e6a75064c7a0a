// Test fixture of the pointer on the full text and the sentence panel: the page lesson of the page
// tests with a fourth sentence of phrases, opened by the start-up and worked in the full text
// (mode 1) reading each clicked sentence once.
#pragma once

#include "Didede/page/page_fixture.h"

namespace Didede {

class TextClicksTest : public PageTest {
  protected:
    // Labels 1-4 "Hello , Tom ." (boundary 5); 6-10 "\" I am Sam ." (boundary 11); 12-15
    // "Every day we walk" (boundary 16); 17-20 "New York is well-known ." (boundary 21).
    static QStringList textLesson() {
        QStringList records = pageLesson();
        records << pageRecord(
            {word(QStringLiteral("New York"), 1500, 3600), word(QStringLiteral("is"), 2200, 3600),
             word(QStringLiteral("well-known"), 2800, 3600), QStringLiteral(".")},
            QStringLiteral("纽约很有名。"), QStringLiteral("7"), QStringLiteral("8"));
        return records;
    }

    // The main window on the lesson in the full text, reading each clicked sentence once.
    Form1& inFullText() {
        writePageLesson(textLesson());
        Form1& f = opened();
        f.ModeIndex = 1;
        f.AllReadCount = 1;
        media_.clearLog();
        return f;
    }

    // Presses and releases `button` on a control with the window's own handlers, `held`
    // milliseconds apart on the virtual clock.
    void pressAndRelease(platform::forms::Control& c, int button, qint64 held) {
        c.raiseMouseDown(button, 0, 0, 0);
        clock_.advance(held);
        c.raiseMouseUp(button, 0, 0, 0);
    }
};

}  // namespace Didede
