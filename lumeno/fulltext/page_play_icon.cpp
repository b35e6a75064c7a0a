#include "lumeno/fulltext/page_play_icon.h"

#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "platform/files/paths.h"
#include "platform/forms/control.h"
#include "platform/media/interface_sound.h"

namespace lumeno {

namespace {

constexpr float kPushed = 15;

}  // namespace

void PlayIconMouseDown(platform::forms::Form& window, platform::forms::Image& icon, int button,
                       float f) {
    if (button == platform::forms::vbRightButton) {
        window.popupMenu(form18().RightMenu);
        return;
    }
    icon.move(icon.left() + kPushed * f, icon.top() + kPushed * f);
    platform::media::InterfaceSound::shared().play(
        platform::files::resolve(QStringLiteral("\\soundeffect\\moudown.wav")));
}

void PlayIconMouseUp(const PlayIconPage& page, platform::forms::Image& icon, int index, int button,
                     float f) {
    if (button == platform::forms::vbRightButton) {
        return;
    }
    // The icon comes back out.
    icon.move(icon.left() - kPushed * f, icon.top() - kPushed * f);

    // The end label before the icon's sentence, and the sentence's own.
    PageSentence& sentence = page.sentence;
    sentence.SenScanIndex = 0;
    for (int k = index; k >= 1; --k) {
        if (page.labels.isLoaded(k) && IsEndCaption(page.labels(k).caption())) {
            sentence.SenScanIndex = k;
            break;
        }
    }
    const int e = EndLabelFrom(page.labels, index);
    if (e == 0) {
        return;  // no sentence (an empty page)
    }
    sentence.SenEndIndex = e;

    // Its Chinese and times; a damaged end label plays nothing.
    const EndLabelFields fields = TakeUpEndLabel(page.labels(e).caption(), sentence);
    if (!fields.complete) {
        return;
    }
    page.chinese.setCaption(fields.chinese);
    page.chinese.setToolTipText(fields.chinese);

    // Played whatever the read count, from a count of 0.
    Form6& main = form6();
    main.PlaySpan();
    main.PlayNum = 0;
    main.rPlayNum = 0;
}

}  // namespace lumeno
