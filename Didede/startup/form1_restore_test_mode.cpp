// Practice or test at start: one switch serves the dictation test and the reverse dictation. The
// stored mode (value 42) brings both "模式选择" lists, the mode-dependent items of the two settings
// menus, the score panel, the sentence counter and the two completion badges into its state. It
// runs after the last lesson has loaded (ModeIndex and the sentence's score S4 hold their values)
// and before the test panels' button rows are laid out for WriteTestMode.
#include "Didede/menus/form2.h"
#include "Didede/startup/restored_values_p.h"

namespace Didede {

using namespace Didede::startup;
using platform::runtime::equalsOrUnevaluable;

void Form1::RestorePracticeOrTest() {
    Form2& m = form2();

    // Any number but 0 selects the test; a value that cannot be read selects practice.
    const auto stored = numberValue(*this, 42);
    const bool test = stored && *stored != 0;

    // The column of the selected mode.
    WriteTestMode = test ? 1 : 0;
    m.PenStudySet(0).setChecked(!test);
    m.BackTestSet(0).setChecked(!test);
    m.PenStudySet(1).setChecked(test);
    m.BackTestSet(1).setChecked(test);
    m.WriteSetNum(2).setVisible(!test);
    m.WriteSet0.setVisible(false);  // the pass score is offered in neither mode
    m.WriteSetList(0).setVisible(test);
    m.WriteSetList(1).setVisible(test);
    m.ms7.setVisible(test);
    m.OpenAutoCue.setVisible(!test);
    m.CueOption.setVisible(!test && m.OpenAutoCue.caption() != QStringLiteral(u"开启自动提示"));
    m.rvt.setVisible(!test);
    m.SetBackPass(1).setVisible(false);
    m.SetBackPass(2).setVisible(test);
    m.SetBackPass(3).setVisible(test);
    m.SetBackPass(4).setVisible(true);
    if (!test) {
        Picture7(27).setVisible(false);
    } else if (equalsOrUnevaluable(ModeIndex, 4) || equalsOrUnevaluable(ModeIndex, 11)) {
        // Both scored typing tests show their strip, reverse dictation's under its input area.
        Picture7(27).setVisible(true);
        if (equalsOrUnevaluable(ModeIndex, 11)) {
            PlaceBackNotice();
        }
    }
    // The plain sentence counter shows at a start in either mode; only the menu's switch to the
    // test hides it (the score strip then counts the sentences).
    Label1(71).setVisible(true);
    // In a test the badges show whether the current sentence has a score at all.
    const bool scored = test && !S4.toText().isEmpty();
    Picture7(35).setVisible(scored);
    Picture7(42).setVisible(scored);
}

}  // namespace Didede
