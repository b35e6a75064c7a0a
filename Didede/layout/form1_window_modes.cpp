// The two window modes of the main window: normal, at the remembered rectangle TM19 to TM22, and
// maximised, screen-wide at the top-left corner and as high as the screen less the taskbar. Every
// change of mode ends in the re-layout chain tnk. The rectangle is the one the window had when it
// last left its normal state (a lesson load lays the normal window out higher than the default
// height, so a restore to the default alone would shrink it).
//
// "Maximised" is this program's own geometry: the window state stays normal, so the window
// manager never fights the size. Each step runs by itself; a step that cannot be evaluated (a
// taskbar so tall that its height in twips overflows) is skipped.
#include <QRectF>
#include <algorithm>
#include <optional>

#include "Didede/layout/form1_layout_p.h"
#include "Didede/state/form1.h"
#include "Didede/textviews/covered_text_keep.h"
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

std::optional<float> maximisedGapTwips(float r) {
    const std::optional<float> taskbar = taskbarTwips(r);
    if (!taskbar) {
        return std::nullopt;
    }
    // Without a taskbar a maximised window would be exactly the screen, and being undecorated a
    // window manager takes it for a full-screen window and stacks it over the program's own
    // windows (the video window stood under it, its picture a grey field): one pixel is left.
    return std::max(*taskbar, 15 * r);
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

void rememberNormalRectangle(Form1& form) {
    if (form.WindowsMode.toText() == QStringLiteral("1") || form.ModeIndex.toVal() == 12 ||
        form.windowState() != 0) {
        return;
    }
    form.TM19 = static_cast<double>(form.left());
    form.TM20 = static_cast<double>(form.top());
    form.TM21 = static_cast<double>(form.width());
    form.TM22 = static_cast<double>(form.height());
}

}  // namespace layout

namespace {

// The second half of the restore, shared with WinSize: the defaults filled in and stored back as
// numbers, the size and then the place applied. `height` is the height to apply when the lesson
// loader fixes it; `topShift` moves a centred window down.
//
// A restored window lies wholly on the work area of the screen that holds most of its stored
// rectangle: it is moved there, and shrunk only where it is larger than that area. A place or
// size stored on a larger screen, or a damaged one, never leaves the window out of reach nor asks
// for a drawing buffer beyond the screen. The stored values stay as they were read.
void applyNormalRectangle(Form1& form, std::optional<float> height, float topShift) {
    const float r = form.DpiRatio;
    if (layout::sizeUnset(form.TM21)) {
        form.TM21 = static_cast<double>(static_cast<float>(13890 * r));
    }
    if (layout::sizeUnset(form.TM22)) {
        form.TM22 = static_cast<double>(static_cast<float>(8880 * r));
    }
    // The screen of the stored rectangle (the primary screen's corner while the place is unset).
    const QSizeF wanted(layout::storedTwips(form.TM21),
                        height ? *height : layout::storedTwips(form.TM22));
    const QPointF stored(layout::positionUnset(form.TM19) ? 0 : layout::storedTwips(form.TM19),
                         layout::positionUnset(form.TM20) ? 0 : layout::storedTwips(form.TM20));
    const QRectF area = Screen::workAreaHolding(QRectF(stored, wanted));
    form.setWidth(static_cast<float>(std::min(wanted.width(), area.width())));
    form.setHeight(static_cast<float>(std::min(wanted.height(), area.height())));
    if (layout::positionUnset(form.TM19)) {
        form.TM19 = static_cast<double>(Screen::width() / 2 - form.width() / 2);
    }
    if (layout::positionUnset(form.TM20)) {
        if (const std::optional<float> taskbar = layout::taskbarTwips(r)) {
            form.TM20 = static_cast<double>((Screen::height() - *taskbar) / 2 - form.height() / 2 +
                                            topShift);
        }
    }
    // A place still not set (the taskbar's height overflowed) applies as 0. The size is the one
    // the resize handling left (its minimum width may exceed a small screen: then the left edge).
    const auto within = [](double place, double first, double last, double size) {
        return static_cast<float>(std::clamp(place, first, std::max(first, last - size)));
    };
    form.setLeft(within(layout::storedTwips(form.TM19), area.left(), area.right(), form.width()));
    form.setTop(within(layout::storedTwips(form.TM20), area.top(), area.bottom(), form.height()));
}

}  // namespace

void Form1::tnk() {
    // A size change lays the window out and nothing more: the rows of the covered text the learner
    // opened stay open, at the same place in the view.
    const textviews::CoveredTextKept covered(*this);
    WinMax();
    if (om.toVal() > 1) {
        // The rows of a sorted order stacked again for the new width; the sentence in hand is
        // neither shown again nor played, so what the learner has written, placed or been charged
        // on it stays.
        LessonShowOrder(false);
        SetPictureScroll();
        AllSen();
    }
    covered.restore(*this);
}

void Form1::MaxCommand_Click() {
    const float r = DpiRatio;
    layout::rememberNormalRectangle(*this);
    WindowsMode = QStringLiteral("1");
    MaxCommand.setVisible(false);
    NormalCommand.setVisible(true);
    setLeft(0);
    setTop(0);
    setWidth(Screen::width());
    if (const std::optional<float> gap = layout::maximisedGapTwips(r)) {
        setHeight(Screen::height() - *gap);
    }
    tnk();
    FitPageToWindow();
}

void Form1::NormalCommand_Click() {
    WindowsMode = QStringLiteral("0");
    SetFoc();
    NormalCommand.setVisible(false);
    MaxCommand.setVisible(true);
    applyNormalRectangle(*this, std::nullopt, 0);
    tnk();
    FitPageToWindow();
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
