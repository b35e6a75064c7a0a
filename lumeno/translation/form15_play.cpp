// Sentence playback on the translation page. A sentence's start and end second come from its tail
// label (fields 5 and 6 with "英音", else 7 and 8); the main window's chosen engine plays it once
// and its end watcher stops it at the end second. SoundIndex 8 wakes no window, so nothing here
// repeats, waits or moves on. The play icon starts its sentence whatever the reading count; the
// current-sentence step only underlines; the focus timer hands the keys to the view.
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/translation/form15.h"
#include "platform/files/paths.h"
#include "platform/forms/keys.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

constexpr int kTailHashes = 7;

}  // namespace

void Form15::PlayInterfaceSound(const QString& programPath) {
    // Played without waiting; a missing file is silent; a new sound cuts the one playing.
    if (!sounds_) {
        sounds_ = std::make_unique<platform::media::InterfaceSound>();
    }
    sounds_->play(platform::files::resolve(programPath));
}

bool Form15::TakeSoundTimes(int tail) {
    if (!Label1.isLoaded(tail)) {
        return false;
    }
    const QString caption = Label1(tail).caption();
    // The positions of the first seven "#"; a tail with fewer falls outside the format and plays
    // nothing.
    int hashes[kTailHashes + 1] = {};
    int from = 0;
    for (int n = 1; n <= kTailHashes; ++n) {
        const int at = int(caption.indexOf(QLatin1Char('#'), from));
        if (at < 0) {
            return false;
        }
        hashes[n] = at;
        from = at + 1;
    }
    auto field = [&](int after, int before) {
        const int start = hashes[after] + 1;
        return before > 0 ? caption.mid(start, hashes[before] - start) : caption.mid(start);
    };
    const bool british = form6().Option3.value();
    const double start = platform::runtime::val(british ? field(4, 5) : field(6, 7));
    const double end = platform::runtime::val(british ? field(5, 6) : field(7, 0));
    Form6& main = form6();
    main.rv1 = start;
    main.rv2 = end;
    main.kv1 = start;
    main.kv2 = end;
    return true;
}

void Form15::StartSentence() {
    Form6& main = form6();
    main.PlaySpan();
    main.PlayNum = 0;
    main.rPlayNum = 0;
}

void Form15::MarkNextSentence() {
    HideUnderlines();
    const int last = Label1.count() - 1;
    if (CurrentTail < last) {
        int j = CurrentTail + 1;
        while (j <= last && !IsTail(j)) {
            Line5(j).setVisible(true);
            ++j;
        }
        if (platform::runtime::val(Label9.caption()) != 0) {
            Command6.setEnabled(true);
            Label16.setCaption(QString());
        }
        CurrentTail = IsTail(j) ? j : 0;
    } else {
        CurrentTail = 0;
    }
}

// ---- Play icons
// ----------------------------------------------------------------------------------

void Form15::Image8_MouseDown(int index, int button, int, float, float) {
    if (button == platform::forms::vbRightButton) {
        popupMenu(form18().RightMenu);
        return;
    }
    Image& icon = Image8(index);
    icon.move(icon.left() + 15 * DpiFactor, icon.top() + 15 * DpiFactor);
    PlayInterfaceSound(QStringLiteral("\\soundeffect\\moudown.wav"));
}

void Form15::Image8_MouseUp(int index, int button, int, float, float) {
    // The release after a right press belongs to the speed menu.
    if (button == platform::forms::vbRightButton) {
        return;
    }
    Image& icon = Image8(index);
    icon.move(icon.left() - 15 * DpiFactor, icon.top() - 15 * DpiFactor);
    int tail = std::max(index, 1);
    const int last = Label1.count() - 1;
    while (tail <= last && !IsTail(tail)) {
        ++tail;
    }
    if (!IsTail(tail)) {
        return;
    }
    CurrentTail = tail;
    const QStringList fields = Label1(tail).caption().split(QLatin1Char('#'));
    const QString chinese = fields.size() > 1 ? fields[1] : QString();
    Label17.setCaption(chinese);
    Label17.setToolTipText(chinese);
    if (TakeSoundTimes(tail)) {
        StartSentence();
    }
}

// ---- Timers
// --------------------------------------------------------------------------------------

void Form15::Timer2_Timer() {
    Timer2.setEnabled(false);
    Picture1.setFocus();
}

void Form15::Timer6_Timer() {
    // Nothing wakes the repeat timer here: a sentence plays once.
    Timer6.setEnabled(false);
}

void Form15::Timer1_Timer() {
    // A-B repeat is not offered on this page.
    Timer1.setEnabled(false);
}

}  // namespace lumeno
