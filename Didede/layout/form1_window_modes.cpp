// The two window modes of the main window: normal, at the remembered rectangle TM19 to TM22, and
// maximised, screen-wide at the top-left corner and as high as the screen less the taskbar. Every
// change of mode ends in the re-layout chain tnk.
//
// "Maximised" is this program's own geometry: the window state stays normal, so the window
// manager never fights the size. Each step runs by itself; a step that cannot be evaluated (a
// taskbar so tall that its height in twips overflows) is skipped.
#include <algorithm>
#include <optional>

#include "Didede/layout/form1_layout_p.h"
#include "Didede/state/form1.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::Screen;

namespace layout {

std::optional<float> taskbarTwips(float r) {
    // The height is formed as a 16-bit number of twips at 96 dpi, as the stored sizes assume.
    const std::optional<qint16> t15 =
        platform::runtime::cInt(platform::forms::GetTaskbarHeight() * 15.0);
    if (!t15) {
        return std::nullopt;
    }
    return static_cast<float>(*t15 * r);
}

bool positionUnset(const Variant& stored) {
    const QString text = stored.toText().trimmed();
    return text.isEmpty() || !platform::runtime::isNumeric(text) ||
           platform::runtime::val(text) == 0;
}

bool sizeUnset(const Variant& stored) {
    return positionUnset(stored) || platform::runtime::val(stored.toText().trimmed()) <= 500;
}

float storedTwips(const Variant& stored) {
    return static_cast<float>(platform::runtime::val(stored.toText().trimmed()));
}

}  // namespace layout

namespace {

// Left and Top as applied: enough of the caption strip stays on the screen less the taskbar to
// drag the window back, whatever the stored values say.
void placeOnScreen(Form1& form, float left, float top) {
    const float r = form.DpiRatio;
    const float grip = 1500 * r;
    const float strip = 435 * r;
    const float bottom = Screen::height() - layout::taskbarTwips(r).value_or(0);
    left = std::clamp(left, std::min(0.0F, grip - form.width()),
                      std::max(0.0F, Screen::width() - grip));
    top = std::clamp(top, 0.0F, std::max(0.0F, bottom - strip));
    form.setLeft(left);
    form.setTop(top);
}

// The second half of the restore, shared with WinSize: the defaults filled in and stored back as
// numbers, the size and then the place applied. `height` is the height to apply when the lesson
// loader fixes it; `topShift` moves a centred window down.
void applyNormalRectangle(Form1& form, std::optional<float> height, float topShift) {
    const float r = form.DpiRatio;
    if (layout::sizeUnset(form.TM21)) {
        form.TM21 = static_cast<double>(static_cast<float>(13890 * r));
    }
    if (layout::sizeUnset(form.TM22)) {
        form.TM22 = static_cast<double>(static_cast<float>(8880 * r));
    }
    form.setWidth(layout::storedTwips(form.TM21));
    form.setHeight(height ? *height : layout::storedTwips(form.TM22));
    if (layout::positionUnset(form.TM19)) {
        form.TM19 = static_cast<double>(Screen::width() / 2 - form.width() / 2);
    }
    if (layout::positionUnset(form.TM20)) {
        if (const std::optional<float> taskbar = layout::taskbarTwips(r)) {
            form.TM20 = static_cast<double>((Screen::height() - *taskbar) / 2 - form.height() / 2 +
                                            topShift);
        }
    }
    // A place still not set (the taskbar's height overflowed) applies as 0.
    placeOnScreen(form, layout::storedTwips(form.TM19), layout::storedTwips(form.TM20));
}

}  // namespace

void Form1::tnk() {
    const Variant kept = f;
    WinMax();
    if (!(om.toVal() > 1)) {
        return;
    }
    LessonShowOrder();
    f = kept;
    ShowSentence();
    SenPlaySound();
    SetPictureScroll();
    AllSen();
}

void Form1::MaxCommand_Click() {
    const float r = DpiRatio;
    WindowsMode = QStringLiteral("1");
    MaxCommand.setVisible(false);
    NormalCommand.setVisible(true);
    setLeft(0);
    setTop(0);
    setWidth(Screen::width());
    if (const std::optional<float> taskbar = layout::taskbarTwips(r)) {
        setHeight(Screen::height() - *taskbar);
    }
    tnk();
    SetPictureSize();
}

void Form1::NormalCommand_Click() {
    WindowsMode = QStringLiteral("0");
    SetFoc();
    NormalCommand.setVisible(false);
    MaxCommand.setVisible(true);
    applyNormalRectangle(*this, std::nullopt, 0);
    tnk();
    SetPictureSize();
}

void Form1::WinSize() {
    const float r = DpiRatio;
    applyNormalRectangle(*this, 9390 * r, 115 * r);
    WinMax();
}

void Form1::MaxCommand_MouseMove() {
    setMousePointer(0);
}

void Form1::NormalCommand_MouseMove() {
    setMousePointer(0);
}

}  // namespace Didede
