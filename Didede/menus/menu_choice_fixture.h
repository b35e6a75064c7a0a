// Test fixture of the settings menus chosen as the learner chooses them: a lesson open on the
// simulated engine and the virtual clock (the stepping fixture), a right press on a study panel
// or a click on a pop-up point answered by the scripted dialogs, and the ticks of a choice list.
#pragma once

#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "platform/testing/user_actions.h"

namespace Didede {

class MenuChoiceTest : public SteppingTest {
  protected:
    // The ticked items of a menu array.
    static QList<int> ticks(Form2::MenuArray& list) {
        QList<int> ticked;
        for (int i : list.indexes()) {
            if (list(i).isChecked()) {
                ticked << i;
            }
        }
        return ticked;
    }
    // A right press on a study panel, answered by the item captioned (or named) `pick`.
    void rightClickPicking(platform::forms::Control& panel, const QString& pick) {
        dialogs.queueMenuPick(pick);
        platform::testing::click(panel, platform::forms::vbRightButton);
    }
    // A left click on a pop-up point (a settings icon, the mini strip), answered by `pick`.
    void clickPicking(platform::forms::Control& point, const QString& pick) {
        dialogs.queueMenuPick(pick);
        platform::testing::click(point);
    }
    // The captions of the visible items of the last menu popped.
    QStringList lastPopup() const {
        return dialogs.popups().isEmpty() ? QStringList() : dialogs.popups().last();
    }
    // The texts of the messages shown since the last clearRecords.
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& message : shownMessages()) {
            texts << message.text;
        }
        return texts;
    }
};

}  // namespace Didede
