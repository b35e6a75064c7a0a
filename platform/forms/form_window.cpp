// A window's widget, styles and geometry: its border, taskbar button, topmost flag, opacity,
// colour key and background picture, and its size and place kept in step with the screen.
#include <QBitmap>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/forms/color_key_cut.h"
#include "platform/forms/form.h"
#include "platform/forms/form_window_p.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

using detail::FormWindow;

namespace {

// A cut that leaves nothing of a window on the screen (an empty mask would mean no cut at all).
const QRegion kNoPixel(-1, -1, 1, 1);

// Sizes a window to its twips. A fixed border (fixed single, fixed dialog, fixed tool window)
// lets no one but the program size it: the window manager sees a minimum equal to the maximum
// and offers no resize.
// `limitsOnly` leaves a sizable window's size as it is (a change of style keeps a maximised
// window maximised).
bool fixedBorder(int borderStyle) {
    return borderStyle == 1 || borderStyle == 3 || borderStyle == 4;
}

void applySize(QWidget* w, int borderStyle, float width, float height, bool limitsOnly = false) {
    const QSize size(std::max(1, twipsToPixels(width)), std::max(1, twipsToPixels(height)));
    if (fixedBorder(borderStyle)) {
        w->setFixedSize(size);
        return;
    }
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!limitsOnly) {
        w->resize(size);
    }
}

}  // namespace

// ---- styles ----

QString Form::caption() const {
    touch();
    return s_.caption;
}

void Form::setCaption(const QString& caption) {
    if (writable()) {
        s_.caption = caption;
        if (widget_) {
            widget_->setWindowTitle(caption);
        }
    }
}

int Form::borderStyle() const {
    touch();
    return s_.borderStyle;
}

void Form::setBorderStyle(int style) {
    if (writable()) {
        s_.borderStyle = style;
        applyStyle();
    }
}

bool Form::showInTaskbar() const {
    touch();
    return s_.showInTaskbar;
}

void Form::setShowInTaskbar(bool show) {
    if (writable()) {
        s_.showInTaskbar = show;
        applyStyle();
    }
}

bool Form::isTopmost() const {
    touch();
    return s_.topmost;
}

void Form::setTopmost(bool on) {
    if (writable()) {
        s_.topmost = on;
        applyStyle();
    }
}

int Form::opacity() const {
    touch();
    return s_.opacity;
}

void Form::setOpacity(int alpha) {
    if (writable()) {
        s_.opacity = std::clamp(alpha, 0, 255);
        if (widget_) {
            widget_->setWindowOpacity(s_.opacity / 255.0);
        }
    }
}

int Form::colorKey() const {
    touch();
    return s_.colorKey;
}

void Form::setColorKey(int color) {
    if (writable()) {
        s_.colorKey = color;
        applyStyle();
    }
}

QString Form::picture() const {
    touch();
    return s_.picture;
}

void Form::setPicture(const QString& path) {
    if (writable()) {
        s_.picture = path;
        if (auto* w = dynamic_cast<FormWindow*>(widget_)) {
            w->background = path.isEmpty() ? QPixmap() : QPixmap(path);
            applyStyle();
            w->update();
        }
    }
}

QString Form::icon() const {
    touch();
    return s_.icon;
}

void Form::setIcon(const QString& path) {
    if (writable()) {
        s_.icon = path;
        if (widget_) {
            widget_->setWindowIcon(QIcon(path));
        }
    }
}

int Form::windowState() const {
    touch();
    if (widget_) {
        const Qt::WindowStates st = widget_->windowState();
        if (st & Qt::WindowMinimized) {
            return 1;
        }
        if (st & Qt::WindowMaximized) {
            return 2;
        }
        return 0;
    }
    return s_.windowState;
}

void Form::setWindowState(int state) {
    if (writable()) {
        s_.windowState = state;
        if (widget_) {
            widget_->setWindowState(state == 1   ? Qt::WindowMinimized
                                    : state == 2 ? Qt::WindowMaximized
                                                 : Qt::WindowNoState);
        }
    }
}

void Form::centre() {
    if (!writable()) {
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    move(pixelsToTwips(area.x() + (area.width() - twipsToPixels(c_.width)) / 2),
         pixelsToTwips(area.y() + (area.height() - twipsToPixels(c_.height)) / 2));
}

bool Form::keyPreview() const {
    touch();
    return s_.keyPreview;
}

void Form::setKeyPreview(bool on) {
    if (writable()) {
        s_.keyPreview = on;
    }
}

void Form::dragWindow() {
    if (!writable() || !widget_) {
        return;
    }
    if (QWindow* handle = widget_->window()->windowHandle()) {
        handle->startSystemMove();
    }
}

// ---- widget ----

QWidget* Form::createWidget(QWidget* parent) {
    auto* w = new FormWindow(this);
    (void)parent;
    return w;
}

void Form::applyAll() {
    auto* w = static_cast<FormWindow*>(widget_);
    w->applying = true;
    if (!s_.picture.isEmpty()) {
        w->background = QPixmap(s_.picture);
    }
    applyStyle();
    w->setWindowTitle(s_.caption);
    if (!s_.icon.isEmpty()) {
        w->setWindowIcon(QIcon(s_.icon));
    }
    if (s_.opacity != 255) {
        w->setWindowOpacity(s_.opacity / 255.0);
    }
    applyFont();
    applyColors();
    applyPointer();
    w->setEnabled(c_.enabled);
    w->move(twipsToPixels(c_.left), twipsToPixels(c_.top));
    applySize(w, s_.borderStyle, c_.width, c_.height);
    w->applying = false;
    // A window loads hidden; show() makes it visible.
    c_.visible = false;
}

void Form::applyStyle() {
    auto* w = dynamic_cast<FormWindow*>(widget_);
    if (!w) {
        return;
    }
    const bool wasVisible = w->isVisible();
    Qt::WindowFlags flags = Qt::Window;
    switch (s_.borderStyle) {
        case 0:
            flags |= Qt::FramelessWindowHint;
            break;
        case 1:
        case 3:
            flags |= Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
            break;
        case 4:
        case 5:
            flags = Qt::Tool;
            break;
        default:
            break;
    }
    if (!s_.showInTaskbar && s_.borderStyle < 4) {
        flags |= Qt::Tool;
    }
    if (s_.topmost) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    if (s_.takesNoKeyboard) {
        flags |= Qt::WindowDoesNotAcceptFocus;
    }
    const Qt::WindowFlags oldFlags = w->windowFlags();
    if (oldFlags != flags) {
        QWindow* native = w->windowHandle();
        if (native != nullptr &&
            (oldFlags & Qt::WindowType_Mask) == (flags & Qt::WindowType_Mask)) {
            // Only hints change (topmost, the frame): the native window takes them as it stands.
            // setWindowFlags would make the window again, and a remade window loses how it
            // draws: one that ever owned a window with a video view draws through the graphics
            // card, and its first drawing after the remake crashed.
            w->overrideWindowFlags(flags);
            native->setFlags(flags);
        } else {
            w->setWindowFlags(flags);
            if (wasVisible) {
                w->show();
            }
        }
    }
    applySize(w, s_.borderStyle, c_.width, c_.height, true);
    // The colour key cuts the key colour out of the background picture, or out of the window's
    // own drawing.
    if (drawnInto_) {
        w->setMask(kNoPixel);
    } else if (s_.colorKey >= 0 && !w->background.isNull()) {
        w->setMask(w->background.createMaskFromColor(toQColor(s_.colorKey), Qt::MaskInColor));
    } else if (s_.colorKey >= 0) {
        refreshColorKey();
    } else {
        w->clearMask();
    }
}

void Form::refreshColorKey() {
    auto* w = dynamic_cast<FormWindow*>(widget_);
    if (drawnInto_) {
        if (w == nullptr || !w->isVisible()) {
            drawnInto_(QImage());
            return;
        }
        // Only the controls: the window's ground stays transparent, and its cut (nothing) does
        // not clip what is drawn.
        QImage drawing(w->size(), QImage::Format_ARGB32_Premultiplied);
        drawing.fill(Qt::transparent);
        {
            QPainter painter(&drawing);
            w->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
        }
        drawnInto_(drawing);
        return;
    }
    if (!w || s_.colorKey < 0 || !w->background.isNull()) {
        return;
    }
    // Drawn whole, without the last cut, at one pixel per logical pixel.
    w->clearMask();
    QPixmap drawn = w->grab();
    drawn.setDevicePixelRatio(1);
    if (drawn.size() != w->size()) {
        drawn = drawn.scaled(w->size());
    }
    QRegion shape(drawn.createMaskFromColor(toQColor(s_.colorKey), Qt::MaskInColor));
    // All of it in the key colour: nothing shows and nothing takes the mouse (an empty mask would
    // mean no cut at all).
    if (shape.isEmpty()) {
        shape = QRegion(-1, -1, 1, 1);
    }
    w->setMask(shape);
    if (!w->isVisible()) {
        w->shownCut = QRegion();
        return;
    }
    // The new cut shows at once, so what it shows is drawn at once: the window's own new pixels
    // inside it, and the windows below where the old cut no longer stands.
    w->repaint();
    w->cutMoved(w->cutOnScreen());
}

void Form::setDrawnInto(std::function<void(const QImage&)> sink) {
    const bool was = static_cast<bool>(drawnInto_);
    if (was && !sink) {
        drawnInto_(QImage());
    }
    drawnInto_ = std::move(sink);
    // A window not made yet has no drawing to hand over: its show hands the first.
    if (widget_ != nullptr) {
        applyStyle();
        if (drawnInto_) {
            refreshColorKey();
        }
    }
}

void clearColorKeyCut(Form& form) {
    auto* w = dynamic_cast<FormWindow*>(form.widgetAsIs());
    // A window drawn into another picture changes there in one step: nothing to take away first.
    if (!w || form.isDrawnInto() || form.colorKey() < 0 || !w->background.isNull() ||
        !w->isVisible() || w->shownCut.isEmpty()) {
        return;
    }
    // All of it cut away (an empty mask would mean no cut at all).
    w->setMask(QRegion(-1, -1, 1, 1));
    w->cutMoved(QRegion());
}

void Form::geometryChanged() {
    if (auto* w = dynamic_cast<FormWindow*>(widget_)) {
        w->applying = true;
        applySize(w, s_.borderStyle, c_.width, c_.height);
        w->applying = false;
    }
    raiseResize();
}

void Form::widgetResized() {
    // Sizes set from code already ran Resize; only a size the user (or window manager) gave does.
    // A fixed border gives them none: its size hints, still holding the last size while a new
    // one is being written, only pass through.
    if (!widget_ || fixedBorder(s_.borderStyle) ||
        (twipsToPixels(c_.width) == widget_->width() &&
         twipsToPixels(c_.height) == widget_->height())) {
        return;
    }
    syncFromWidget();
    raiseResize();
}

void Form::syncFromWidget() {
    if (!widget_) {
        return;
    }
    const QRect g = widget_->geometry();
    if (twipsToPixels(c_.left) != g.x()) {
        c_.left = pixelsToTwips(g.x());
    }
    if (twipsToPixels(c_.top) != g.y()) {
        c_.top = pixelsToTwips(g.y());
    }
    if (fixedBorder(s_.borderStyle)) {
        return;  // only the program sizes it
    }
    if (twipsToPixels(c_.width) != g.width()) {
        c_.width = pixelsToTwips(g.width());
    }
    if (twipsToPixels(c_.height) != g.height()) {
        c_.height = pixelsToTwips(g.height());
    }
}

}  // namespace platform::forms
