// What the translation drill tests share: the default user logged in with a lesson in kewen, the
// full-text settings in the main window's Label10(0)–Label10(12) (the drill reads 1 to 11), the
// stored mode in pim, the window registered as the program does, and "互译" to open it.
#pragma once

#include <QString>

#include "lumeno/fulltext/form2_fixture.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/translation/form15.h"
#include "lumeno/translation/translation_drill.h"
#include "platform/testing/user_actions.h"

namespace lumeno::testing {

class TranslationTest : public FullTextTest {
  protected:
    // Logs in with `lesson` as the current lesson of book `book`, the settings of FullTextTest
    // and the stored mode `stored`.
    Form6& beginDrill(const QString& lesson, const QString& stored, int book = 2) {
        begin(lesson);
        RegisterTranslationDrill();
        return useDrill(lesson, stored, book);
    }
    // The next case of a table that shares one logged-in program (beginDrill() made it and the
    // case before closed the drill): as beginDrill() after the login.
    Form6& useDrill(const QString& lesson, const QString& stored, int book = 2) {
        Form6& main = useLesson(lesson);
        main.pim = stored;
        main.pu.setCaption(stored);
        main.CurrentBook = book;
        return main;
    }
    // Opens the window with the main window's "互译".
    Form15& openDrill() {
        platform::testing::click(form6().Command14);
        return form15();
    }
    // The tail indexes of the page, in order.
    static QList<int> tails(Form15& window) {
        QList<int> out;
        for (int i = 1; i < window.Label1.count(); ++i) {
            if (window.Label1(i).caption().endsWith(QLatin1Char('*'))) {
                out << i;
            }
        }
        return out;
    }
    // The indexes of the visible underlines.
    static QList<int> underlined(Form15& window) {
        QList<int> out;
        for (int i = 1; i < window.Line5.count(); ++i) {
            if (window.Line5(i).isVisible()) {
                out << i;
            }
        }
        return out;
    }
};

}  // namespace lumeno::testing
