// The free spelling box: the learner types the sentence from memory and checks it with Enter.
// Only letters count and case does not; the check selects the first wrong letter. A right
// sentence shows the notice and plays a sound; Enter then goes on to the next sentence and F1
// empties the box for another try. Enter never types a line break.
#include "lumeno/sentence/form1.h"
#include "lumeno/sentence/sentence_text.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/files/paths.h"
#include "platform/media/interface_sound.h"

namespace lumeno {

namespace {

constexpr int kEnter = 13;

}  // namespace

void Form1::PlayInterfaceSound(const QString& programPath) {
    // Played without waiting; a missing file is silent.
    if (!sounds_) {
        sounds_ = std::make_unique<platform::media::InterfaceSound>();
    }
    sounds_->play(platform::files::resolve(programPath));
}

void Form1::Text1_KeyPress(int& keyAscii) {
    Picture11.setVisible(false);
    if (keyAscii != kEnter) {
        PlayInterfaceSound(QStringLiteral("\\soundeffect\\Type.wav"));  // Backspace counts as a key
    }
    if (Picture10.isVisible()) {
        // The sentence was already right: Enter goes on, other keys type as usual.
        if (keyAscii == kEnter) {
            keyAscii = 0;
            Picture10.setVisible(false);
            Command1_Click();
        }
        return;
    }
    if (keyAscii != kEnter) {
        return;
    }
    keyAscii = 0;
    const SpellingCheck check = CheckSpelling(SenEnglishTextLabel.caption(), Text1.text());
    SpellTarget = check.target;
    SpellTyped = check.typed;
    Text1.setSelStart(check.selStart);
    Text1.setSelLength(check.selLength);
    if (!check.right) {
        PlayInterfaceSound(QStringLiteral("\\soundeffect\\wrong.wav"));
        return;
    }
    Label10(31).setCaption(
        QStringLiteral("句子拼写正确，请继续按回车键进入下一句，或按F1键重做当前句子"));
    Picture10.setWidth(180 * f + Label10(31).width());
    Picture10.setVisible(true);
    PlayInterfaceSound(QStringLiteral("\\soundeffect\\SenDone.wav"));
}

void Form1::Picture2_MouseDown(int, int, float, float) {
    DragWindow(Picture2);
    Text1.setFocus();
}

void Form1::ResetSpelling() {
    Text1.setText(QString());
    Picture10.setVisible(false);
    Picture11.setVisible(true);
}

}  // namespace lumeno
