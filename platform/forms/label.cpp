#include "platform/forms/label.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/forms/fonts.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

namespace {

// A bordered label's frame line and the space between it and the text, in pixels: two, so that a
// frame line drawn over more than one device pixel on a scaled screen still leaves a row clear of
// the text.
constexpr int kFrameLinePx = 1;
constexpr int kBorderMarginPx = 2;

// The widest line of a caption and the height of its lines, in pixels.
struct LineSize {
    double widest = 0;
    double height = 0;
};

LineSize measureLinesNow(const Font& font, const QString& caption) {
    const QFontMetricsF fm(toQFont(font));
    LineSize size;
    const QStringList lines = displayText(caption, font.name).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        size.widest = std::max(size.widest, fm.horizontalAdvance(line));
    }
    // A line is never lower than the font's height: with a negative leading the line spacing
    // alone would cut the bottom of the characters.
    size.height = std::max(fm.lineSpacing(), fm.height()) * static_cast<double>(lines.size());
    return size;
}

// Remembered for the captions measured lately, by font: the labels of a text repeat the same words
// in the same fonts, and a layout measures them again each time it runs. A list's rows measure
// caption after caption in a few fonts in turn, so each caption is looked up without a key made
// of font and caption.
LineSize measureLines(const Font& font, const QString& caption) {
    struct FontKnown {
        Font font;
        QHash<QString, LineSize> known;
    };
    static std::vector<FontKnown> fonts;
    static qsizetype total = 0;
    auto it = std::find_if(fonts.begin(), fonts.end(),
                           [&font](const FontKnown& f) { return f.font == font; });
    if (it == fonts.end() || total >= 50000) {
        if (total >= 50000 || fonts.size() >= 64) {
            fonts.clear();
            total = 0;
        }
        fonts.push_back(FontKnown{font, {}});
        it = fonts.end() - 1;
    }
    QHash<QString, LineSize>& known = it->known;
    if (const auto found = known.constFind(caption); found != known.constEnd()) {
        return *found;
    }
    const LineSize size = measureLinesNow(font, caption);
    known.insert(caption, size);
    ++total;
    return size;
}

// Whether `text` holds a character of the CJK blocks (ideographs, their punctuation and the
// full-width forms), which fill their line from top to bottom.
bool holdsCjk(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x2e80 && u <= 0x9fff) || (u >= 0xf900 && u <= 0xfaff) ||
               (u >= 0xfe30 && u <= 0xfe4f) || (u >= 0xff00 && u <= 0xffef);
    });
}

// A line's height in pixels, as the one-line measure takes it.
int lineHeightPx(const QFontMetricsF& fm) {
    return static_cast<int>(std::ceil(std::max(fm.lineSpacing(), fm.height())));
}

// The room between wrapped lines in pixels (see wrappedLineGap).
int wrappedLineGapPx(const QFont& font, const QString& text) {
    if (!holdsCjk(text)) {
        return 0;
    }
    const QFontMetricsF fm(font);
    const double em = QFontInfo(font).pixelSize();
    const int wanted = static_cast<int>(std::ceil(em * 1.2 - 0.001));
    return std::max(0, wanted - lineHeightPx(fm));
}

// How many lines `text` takes wrapped at `widthPx` pixels, broken as a label draws it.
int wrappedLineCount(const QFont& font, const QString& text, int widthPx) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(widthPx);
        ++lines;
    }
    layout.endLayout();
    return std::max(1, lines);
}

// A label's widget. Wrapped text with room between its lines is drawn here, line by line at the
// font's line height and that room; everything else is drawn as a plain label draws it.
class LabelWidget : public detail::Hooked<QLabel> {
  public:
    using Hooked::Hooked;

  protected:
    void paintEvent(QPaintEvent* e) override {
        const int gap = wordWrap() ? wrappedLineGapPx(font(), text()) : 0;
        if (gap == 0) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        QTextLayout layout(text(), font());
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        const int step = lineHeightPx(QFontMetricsF(font())) + gap;
        int y = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, y));
            y += step;
        }
        layout.endLayout();
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, area.topLeft());
    }
};

}  // namespace

int wrappedTextHeightPx(const QFont& font, const QString& text, int widthPx) {
    const QFontMetricsF fm(font);
    widthPx = std::max(1, widthPx);
    if (const int gap = wrappedLineGapPx(font, text); gap > 0) {
        // Drawn line by line with room between the lines (LabelWidget).
        const int lines = wrappedLineCount(font, text, widthPx);
        return lines * lineHeightPx(fm) + (lines - 1) * gap;
    }
    const QRectF r = fm.boundingRect(QRectF(0, 0, widthPx, 1e6), Qt::TextWordWrap, text);
    return static_cast<int>(std::ceil(std::max(r.height(), fm.height())));
}

float wrappedLineGap(const Font& font, const QString& text) {
    return pixelsToTwips(wrappedLineGapPx(toQFont(font), displayText(text, font.name)));
}

float wrappedLinesHeight(const Font& font, const QString& text, int lines, float lineHeight) {
    return lineHeight * static_cast<float>(lines) +
           wrappedLineGap(font, text) * static_cast<float>(std::max(0, lines - 1));
}

void Label::captionChanged() {
    lineSizeKnown_ = false;
    measure();
    applyText();
}

void Label::autoSizeChanged() {
    measure();
}

bool Label::wordWrap() const {
    return read(s_.wordWrap);
}

void Label::setWordWrap(bool on) {
    if (writable()) {
        s_.wordWrap = on;
        if (auto* w = qobject_cast<QLabel*>(widget_)) {
            w->setWordWrap(on);
        }
        measure();
    }
}

void Label::alignmentChanged() {
    applyText();
}

int Label::backStyle() const {
    return read(s_.backStyle);
}

void Label::setBackStyle(int style) {
    if (writable()) {
        s_.backStyle = style;
        if (widget_) {
            widget_->setAutoFillBackground(style != 0);
        }
    }
}

void Label::borderStyleChanged() {
    auto* w = qobject_cast<QLabel*>(widget_);
    if (!w) {
        return;
    }
    // The margin tells whether the border's room is in the size. A label sized to its text gains
    // or gives back just that room, so a size the layout gave it stays as it was around the
    // border going on and off.
    const bool had = w->margin() == kBorderMarginPx;
    const bool has = s_.borderStyle != 0;
    w->setFrameShape(has ? QFrame::Box : QFrame::NoFrame);
    w->setMargin(has ? kBorderMarginPx : 0);
    if (s_.autoSize && !inert_ && had != has) {
        const float edge = pixelsToTwips(2 * (kFrameLinePx + kBorderMarginPx));
        const float delta = has ? edge : -edge;
        if (!s_.wordWrap) {
            c_.width += delta;
        }
        c_.height += delta;
        applyGeometry();
    }
}

void Label::measure() {
    if (!s_.autoSize || inert_) {
        return;
    }
    // A label sized to its text keeps its border off the text: the frame line and a pixel of
    // space on every side.
    const int edgePx = s_.borderStyle ? 2 * (kFrameLinePx + kBorderMarginPx) : 0;
    if (s_.wordWrap) {
        // The width is the caller's: the border takes its room from inside it.
        const QString text = displayText(s_.caption, c_.font.name);
        const int widthPx = twipsToPixels(c_.width) - edgePx;
        c_.height = pixelsToTwips(wrappedTextHeightPx(toQFont(c_.font), text, widthPx) + edgePx);
    } else {
        if (!lineSizeKnown_) {
            const LineSize size = measureLines(c_.font, s_.caption);
            lineWidth_ = pixelsToTwips(std::ceil(size.widest));
            lineHeight_ = pixelsToTwips(std::ceil(size.height));
            lineSizeKnown_ = true;
        }
        c_.width = lineWidth_ + pixelsToTwips(edgePx);
        c_.height = lineHeight_ + pixelsToTwips(edgePx);
    }
    applyGeometry();
}

void Label::geometryChanged() {
    if (s_.autoSize && s_.wordWrap) {
        measure();
    }
}

void Label::fontChanged() {
    lineSizeKnown_ = false;
    measure();
    applyText();
}

void Label::copyFrom(const Control& other) {
    LabelBase::copyFrom(other);
    // The copy has the other's caption and font, so the other's measure holds for it.
    const auto* label = dynamic_cast<const Label*>(&other);
    lineSizeKnown_ = label && label->lineSizeKnown_;
    if (lineSizeKnown_) {
        lineWidth_ = label->lineWidth_;
        lineHeight_ = label->lineHeight_;
    }
}

void Label::restoreDesign() {
    LabelBase::restoreDesign();
    lineSizeKnown_ = false;
}

void Label::applyText() {
    textPending_ = true;
    // The flag first: a hidden label that holds data never looks at its widget.
    if (c_.visible && widget_) {
        syncToWidget();
    }
}

void Label::syncToWidget() const {
    if (!textPending_) {
        return;
    }
    auto* w = qobject_cast<QLabel*>(widget_);
    if (!w) {
        return;
    }
    textPending_ = false;
    w->setText(displayText(s_.caption, c_.font.name));
    Qt::Alignment align = Qt::AlignTop;
    align |= s_.alignment == 1   ? Qt::AlignRight
             : s_.alignment == 2 ? Qt::AlignHCenter
                                 : Qt::AlignLeft;
    w->setAlignment(align);
}

QWidget* Label::createWidget(QWidget* parent) {
    auto* w = new LabelWidget(this, parent);
    w->setTextFormat(Qt::PlainText);
    // No indent of its own: a framed label would push its text half an "x" in from the frame,
    // past the room a label sized to its text keeps, and cut the text's end.
    w->setIndent(0);
    return w;
}

void Label::applyAll() {
    auto* w = static_cast<QLabel*>(widget_);
    // Both ways: a widget taken back by renew may have shown another label.
    if (w->wordWrap() != s_.wordWrap) {
        w->setWordWrap(s_.wordWrap);
    }
    const QFrame::Shape frame = s_.borderStyle ? QFrame::Box : QFrame::NoFrame;
    if (w->frameShape() != frame) {
        w->setFrameShape(frame);
    }
    const int margin = s_.borderStyle ? kBorderMarginPx : 0;
    if (w->margin() != margin) {
        w->setMargin(margin);
    }
    w->setAutoFillBackground(s_.backStyle != 0);
    measure();
    applyText();
    Control::applyAll();
}

}  // namespace platform::forms
