// Label: a text label. Transparent labels still take clicks; hidden labels hold data in their
// caption and lay out no text until they show.
#pragma once

#include <QString>

class QFont;

#include "platform/forms/control_properties.h"

namespace platform::forms {

class Label;

// The room, in twips, that a label wrapping `text` in `font` leaves between two of its lines. The
// Chinese faces' lines are one em high and their characters fill them, so wrapped lines holding
// Chinese characters touched: they are kept a fifth of an em apart at least. Other text, and a face
// whose line already leaves that room, get none.
float wrappedLineGap(const Font& font, const QString& text);
// The height in twips of `lines` wrapped lines of `text` in `font`, each `lineHeight` twips high,
// with the room between them: what a wrapped label of that many lines needs.
float wrappedLinesHeight(const Font& font, const QString& text, int lines, float lineHeight);
// The height in pixels that `text` in `font` takes wrapped at `widthPx` pixels, as a label draws
// it: at least one line.
int wrappedTextHeightPx(const QFont& font, const QString& text, int widthPx);

struct LabelState {
    QString caption;
    bool autoSize = false, wordWrap = false;
    int alignment = 0, backStyle = 1, borderStyle = 0;
};
using LabelBase = ControlOf<Label, LabelState, Caption, AutoSize, Alignment, BorderStyle>;

// Caption; AutoSize (width and height read back as measured); Alignment 0 left, 1 right,
// 2 centre; BorderStyle.
class Label : public LabelBase {
  public:
    using LabelBase::LabelBase;
    QString typeName() const override { return QStringLiteral("Label"); }

    // When on (with AutoSize), the text wraps at the current width and the height grows.
    bool wordWrap() const;
    void setWordWrap(bool on);
    // 0 transparent, 1 opaque (read back as set).
    int backStyle() const;
    void setBackStyle(int style);

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    bool isGraphical() const override { return true; }
    bool retakesWidget() const override { return true; }
    void geometryChanged() override;
    void fontChanged() override;
    void syncToWidget() const override;
    void copyFrom(const Control& other) override;
    void restoreDesign() override;
    void captionChanged() override;
    void autoSizeChanged() override;
    void alignmentChanged() override;
    void borderStyleChanged() override;

  private:
    void measure();
    // Marks the text and alignment for the widget and pushes them at once unless it is hidden.
    void applyText();
    // The widget's text is behind the caption (pushed when the label shows or is asked for):
    // hidden labels that only hold data never lay out their text.
    mutable bool textPending_ = false;
    // The one-line size in twips last measured, kept until the caption or the font changes: a
    // layout that turns auto-size on again over an unchanged label measures nothing.
    bool lineSizeKnown_ = false;
    float lineWidth_ = 0, lineHeight_ = 0;
};

}  // namespace platform::forms
