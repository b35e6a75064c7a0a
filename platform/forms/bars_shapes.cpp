/*
 * Keeps the properties of a scroll bar, a progress bar, a drawn shape and a drawn line in s_ and
 * mirrors them to a widget that may not exist yet. Setters work with or without widget_;
 * createWidget and applyAll later bring a new widget up to the stored state. User input flows back
 * only for the scroll bar, through valueChanged into syncFromWidget. The shape's widget reads its
 * state at each paint, while the line's widget also needs its ends and box worked out by
 * placeWidget.
 */
#include "platform/forms/bars_shapes.h"

#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "platform/forms/widgets_p.h"

namespace platform::forms {

using detail::ClickKind;
using detail::Hooked;

namespace {

// Drawn, never hit: a press or a move over a shape reaches the control or container beneath it,
// as the window system passes over a widget that is transparent for the mouse.
class ShapeWidget : public Hooked<QWidget> {
  public:
    ShapeWidget(Shape* shape, QWidget* parent) : Hooked<QWidget>(shape, parent), shape_(shape) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setMouseTracking(false);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const Shape::State& s = shape_->state();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(toQColor(s.borderColor), std::max(1, s.borderWidth)));
        // FillStyle 0 wins over BackStyle: the window colour of the palette shows only when the
        // fill is not solid and BackStyle is 1.
        if (s.fillStyle == 0) {
            p.setBrush(toQColor(s.fillColor));
        } else if (s.backStyle == 1) {
            p.setBrush(palette().color(QPalette::Window));
        } else {
            p.setBrush(Qt::NoBrush);
        }
        // The pen straddles the path, so the path moves inward to keep a thick outline inside the
        // widget. A 100-pixel side with a border of 5 gives half = 2, and the path starts at 2 and
        // is 95 wide.
        const int half = std::max(1, s.borderWidth) / 2;
        QRect r = rect().adjusted(half, half, -half - 1, -half - 1);
        // Square, circle and rounded square use the largest centred square: in a 100 by 60 box the
        // side is 60 and the left edge moves in by 20.
        if (s.shape == 1 || s.shape == 3 || s.shape == 5) {
            const int side = std::min(r.width(), r.height());
            r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
        }
        switch (s.shape) {
            case 2:
            case 3:
                p.drawEllipse(r);
                break;
            case 4:
            case 5:
                p.drawRoundedRect(r, std::min(r.width(), r.height()) / 6.0,
                                  std::min(r.width(), r.height()) / 6.0);
                break;
            // Takes 0 and 1, and also a number outside the known shapes, which is drawn as a
            // rectangle.
            default:
                p.drawRect(r);
                break;
        }
    }

  private:
    Shape* shape_;
};

// Linked to its line only so that the line learns when the widget goes; it takes no input.
class LineWidget : public QWidget, public detail::WidgetLink {
  public:
    LineWidget(Line* line, QWidget* parent) : QWidget(parent), WidgetLink(line), line_(line) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The ends in the widget's own pixels, written by Line::placeWidget. Both start at (0, 0), so
    // a widget not yet placed draws nothing.
    QPointF from, to;

  protected:
    void showEvent(QShowEvent* e) override {
        if (control()) {
            control()->widgetShowing();
        }
        QWidget::showEvent(e);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(
            QPen(toQColor(line_->state().borderColor), std::max(1, line_->state().borderWidth)));
        // A line from a point to itself draws nothing, as a line never draws its end point (a
        // pen with caps would draw a dot).
        if (from != to) {
            p.drawLine(from, to);
        }
    }

  private:
    Line* line_;
};

// Sets one scroll-bar property and mirrors it to the widget without raising Change.
void setScrollField(int& field, int value, QWidget* widget, void (QAbstractSlider::*apply)(int)) {
    field = value;
    if (auto* w = qobject_cast<QScrollBar*>(widget)) {
        // A new bound can push the slider's own value along with it. Unblocked, valueChanged would
        // then run syncFromWidget, which would overwrite the stored value and raise Change.
        QSignalBlocker block(w);
        (w->*apply)(value);
    }
}

}  // namespace

// ---- HScrollBar ----

int HScrollBar::min() const {
    return read(s_.min);
}
void HScrollBar::setMin(int value) {
    if (writable()) {
        setScrollField(s_.min, value, widget_, &QAbstractSlider::setMinimum);
    }
}
int HScrollBar::max() const {
    return read(s_.max);
}
void HScrollBar::setMax(int value) {
    if (writable()) {
        setScrollField(s_.max, value, widget_, &QAbstractSlider::setMaximum);
    }
}
int HScrollBar::smallChange() const {
    return read(s_.smallChange);
}
void HScrollBar::setSmallChange(int value) {
    if (writable()) {
        setScrollField(s_.smallChange, value, widget_, &QAbstractSlider::setSingleStep);
    }
}
int HScrollBar::largeChange() const {
    return read(s_.largeChange);
}
void HScrollBar::setLargeChange(int value) {
    if (writable()) {
        setScrollField(s_.largeChange, value, widget_, &QAbstractSlider::setPageStep);
    }
}

int HScrollBar::value() const {
    return read(s_.value);
}

bool HScrollBar::setValue(int value) {
    if (!writable()) {
        return false;
    }
    // Min may be larger than Max, so the bounds are sorted first: Min 100 and Max 0 accept 0 to
    // 100.
    const int lo = std::min(s_.min, s_.max);
    const int hi = std::max(s_.min, s_.max);
    if (value < lo || value > hi) {
        return false;
    }
    // Setting the present value again succeeds but raises no Change.
    if (value != s_.value) {
        s_.value = value;
        if (auto* w = qobject_cast<QScrollBar*>(widget_)) {
            QSignalBlocker block(w);
            w->setValue(value);
        }
        // Raised last, when state and widget already agree, so a Change handler reads the new
        // value.
        raiseChange();
    }
    return true;
}

// Takes over a value the user has given the widget. The comparison makes a repeated call harmless:
// once the stored value matches, Change is not raised again.
void HScrollBar::syncFromWidget() {
    if (auto* w = qobject_cast<QScrollBar*>(widget_)) {
        if (w->value() != s_.value) {
            s_.value = w->value();
            raiseChange();
        }
    }
}

QWidget* HScrollBar::createWidget(QWidget* parent) {
    auto* w = new Hooked<QScrollBar>(this, Qt::Horizontal, parent);
    w->clickKind = ClickKind::None;
    // The widget is also the context object, so the connection ends when the widget is destroyed.
    QObject::connect(w, &QScrollBar::valueChanged, w, [this] { syncFromWidget(); });
    return w;
}

void HScrollBar::applyAll() {
    auto* w = static_cast<QScrollBar*>(widget_);
    QSignalBlocker block(w);
    // The range goes in before the value, because a new QScrollBar spans 0 to 99 and would cut a
    // stored 500 down to 99. The bounds are sorted because setRange(100, 0) would collapse to the
    // single value 100.
    w->setRange(std::min(s_.min, s_.max), std::max(s_.min, s_.max));
    w->setSingleStep(s_.smallChange);
    w->setPageStep(s_.largeChange);
    w->setValue(s_.value);
    Control::applyAll();
}

// ---- ProgressBar ----

float ProgressBar::value() const {
    return read(s_.value);
}

void ProgressBar::setValue(float value) {
    if (writable()) {
        s_.value = std::clamp(value, 0.0f, 100.0f);
        if (auto* w = qobject_cast<QProgressBar*>(widget_)) {
            // Only the drawing loses the fraction: 33.3 stays in s_.value while the bar shows 33,
            // and 99.9 shows as 99.
            w->setValue(static_cast<int>(s_.value));
        }
    }
}

QWidget* ProgressBar::createWidget(QWidget* parent) {
    auto* w = new Hooked<QProgressBar>(this, parent);
    // The same bounds as the clamp in setValue, so the whole part of a stored value is a valid
    // step.
    w->setRange(0, 100);
    w->setTextVisible(false);
    return w;
}

void ProgressBar::applyAll() {
    static_cast<QProgressBar*>(widget_)->setValue(static_cast<int>(s_.value));
    Control::applyAll();
}

// ---- Shape ----

int Shape::shape() const {
    return read(s_.shape);
}
void Shape::setShape(int value) {
    writeAndRepaint(s_.shape, value);
}
int Shape::fillColor() const {
    return read(s_.fillColor);
}
void Shape::setFillColor(int value) {
    writeAndRepaint(s_.fillColor, value);
}
int Shape::fillStyle() const {
    return read(s_.fillStyle);
}
void Shape::setFillStyle(int value) {
    writeAndRepaint(s_.fillStyle, value);
}
int Shape::backStyle() const {
    return read(s_.backStyle);
}
void Shape::setBackStyle(int value) {
    writeAndRepaint(s_.backStyle, value);
}

void Shape::borderColorChanged() {
    if (widget_) {
        widget_->update();
    }
}

// The outline is drawn inside the unchanged box, so a repaint is enough; a Line has to be placed
// again instead.
void Shape::borderWidthChanged() {
    borderColorChanged();
}

QWidget* Shape::createWidget(QWidget* parent) {
    return new ShapeWidget(this, parent);
}

// ---- Line ----

float Line::x1() const {
    return read(s_.x1);
}
void Line::setX1(float twips) {
    setAndPlace(s_.x1, twips);
}
float Line::y1() const {
    return read(s_.y1);
}
void Line::setY1(float twips) {
    setAndPlace(s_.y1, twips);
}
float Line::x2() const {
    return read(s_.x2);
}
void Line::setX2(float twips) {
    setAndPlace(s_.x2, twips);
}
float Line::y2() const {
    return read(s_.y2);
}
void Line::setY2(float twips) {
    setAndPlace(s_.y2, twips);
}
void Line::setPoints(float x1, float y1, float x2, float y2) {
    // One placement for the four ends; an unchanged line stays where it is.
    if (writable() && (s_.x1 != x1 || s_.y1 != y1 || s_.x2 != x2 || s_.y2 != y2)) {
        // All four ends are stored before the one placement, since placeWidget derives the box
        // from all of them.
        s_.x1 = x1;
        s_.y1 = y1;
        s_.x2 = x2;
        s_.y2 = y2;
        placeWidget();
    }
}

void Line::borderColorChanged() {
    if (widget_) {
        widget_->update();
    }
}

// The border width is part of the box's padding, so the box is worked out again; placeWidget also
// repaints.
void Line::borderWidthChanged() {
    placeWidget();
}

void Line::setAndPlace(float& field, float twips) {
    // An unchanged end leaves the line where it is.
    if (writable() && field != twips) {
        field = twips;
        placeWidget();
    }
}

void Line::placeWidget() {
    // The line's box is the bounding box of its ends, widened by the pen.
    const float pad = pixelsToTwips(std::max(1, s_.borderWidth));
    c_.left = std::min(s_.x1, s_.x2) - pad;
    c_.top = std::min(s_.y1, s_.y2) - pad;
    c_.width = std::abs(s_.x2 - s_.x1) + 2 * pad;
    c_.height = std::abs(s_.y2 - s_.y1) + 2 * pad;
    applyGeometry();
    if (auto* w = dynamic_cast<LineWidget*>(widget_)) {
        // The ends become pixels measured from the box's corner, so this must follow the new left
        // and top. In the same example they are (1, 1) and (101, 1).
        w->from = QPointF((s_.x1 - c_.left) / twipsPerPixel(), (s_.y1 - c_.top) / twipsPerPixel());
        w->to = QPointF((s_.x2 - c_.left) / twipsPerPixel(), (s_.y2 - c_.top) / twipsPerPixel());
        w->update();
    }
}

QWidget* Line::createWidget(QWidget* parent) {
    return new LineWidget(this, parent);
}

void Line::applyAll() {
    Control::applyAll();
    // A new widget does not know its ends yet; without this call they would both stay at (0, 0)
    // and the line would be invisible.
    placeWidget();
}

}  // namespace platform::forms
