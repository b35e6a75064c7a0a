// The rest of the standard controls: HScrollBar and ProgressBar, and the drawn Shape and Line.
#pragma once

#include "platform/forms/control_properties.h"

namespace platform::forms {

class HScrollBar;
class ProgressBar;
class Shape;
class Line;

struct HScrollBarState {
    int min = 0, max = 32767, smallChange = 1, largeChange = 1, value = 0;
};

// A horizontal scroll bar. Values outside Min..Max are refused.
class HScrollBar : public ControlWith<HScrollBar, HScrollBarState> {
  public:
    using ControlWith::ControlWith;
    QString typeName() const override { return QStringLiteral("HScrollBar"); }

    int min() const;
    void setMin(int value);
    int max() const;
    void setMax(int value);
    int smallChange() const;
    void setSmallChange(int step);
    int largeChange() const;
    void setLargeChange(int step);
    int value() const;
    // Sets the value and runs Change; returns false (and changes nothing) when out of range.
    bool setValue(int value);

    void syncFromWidget() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
};

struct ProgressBarState {
    float value = 0;
};

// A progress bar, Value 0–100 (clamped), a single-precision number read back as set (the bar
// draws it in whole steps).
class ProgressBar : public ControlWith<ProgressBar, ProgressBarState> {
  public:
    using ControlWith::ControlWith;
    QString typeName() const override { return QStringLiteral("ProgressBar"); }

    float value() const;
    void setValue(float value);

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
};

// Drawing state of a Shape, read by its widget.
struct ShapeState {
    int shape = 0, fillColor = 0, fillStyle = 1, borderColor = 0, borderWidth = 1, backStyle = 0;
};

using ShapeBase = ControlOf<Shape, ShapeState, BorderColor, BorderWidth>;

// A drawn shape: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square;
// BorderColor and BorderWidth give its outline.
class Shape : public ShapeBase {
  public:
    using ShapeBase::ShapeBase;
    using State = ShapeState;
    QString typeName() const override { return QStringLiteral("Shape"); }

    int shape() const;
    void setShape(int shape);
    int fillColor() const;
    void setFillColor(int color);
    // 0 solid, 1 transparent (others drawn as transparent).
    int fillStyle() const;
    void setFillStyle(int style);
    // 0 transparent, 1 opaque (BackColor fills it).
    int backStyle() const;
    void setBackStyle(int style);

    const State& state() const { return s_; }

  protected:
    QWidget* createWidget(QWidget* parent) override;
    bool isGraphical() const override { return true; }
    void borderColorChanged() override;
    void borderWidthChanged() override;
};

// Drawing state of a Line, read by its widget.
struct LineState {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int borderColor = 0, borderWidth = 1;
};

using LineBase = ControlOf<Line, LineState, BorderColor, BorderWidth>;

// A straight line from (X1, Y1) to (X2, Y2) in twips, drawn with BorderColor and BorderWidth;
// takes no mouse events.
class Line : public LineBase {
  public:
    using LineBase::LineBase;
    using State = LineState;
    QString typeName() const override { return QStringLiteral("Line"); }

    float x1() const;
    void setX1(float twips);
    float y1() const;
    void setY1(float twips);
    float x2() const;
    void setX2(float twips);
    float y2() const;
    void setY2(float twips);
    // All four ends at once, the line placed once (as the four setters one after the other).
    void setPoints(float x1, float y1, float x2, float y2);

    const State& state() const { return s_; }

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    bool isGraphical() const override { return true; }
    void borderColorChanged() override;
    void borderWidthChanged() override;

  private:
    // Sets one end coordinate and places the widget on the line's new box.
    void setAndPlace(float& field, float twips);
    void placeWidget();
};

}  // namespace platform::forms
