#include "platform/testing/screen_check.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/forms/label.h"

namespace platform::testing {

using forms::Control;
using forms::pixelsToTwips;
using forms::twipsToPixels;

namespace {

// Pixels to twips for messages ("960x180").
QString twipsText(int pixels) {
    return QString::number(std::lround(pixelsToTwips(pixels)));
}

QString sizeText(QSize size) {
    return twipsText(size.width()) + QLatin1Char('x') + twipsText(size.height());
}

QString rectText(const QRect& r) {
    return QStringLiteral("(%1, %2, %3, %4) twips")
        .arg(twipsText(r.x()), twipsText(r.y()), twipsText(r.width()), twipsText(r.height()));
}

// Where the control should be, in pixels of its window's client area: its own place and its
// containers' places summed, as the program set them. `visible` is the part inside every
// container and the window; `cutBy` names the first of them that cuts it.
struct Placement {
    QRect rect;
    QRect visible;
    QString cutBy;
};

Placement placementOf(const Control& control) {
    Placement p;
    QPoint at;
    for (const Control* c = &control; c; c = c->container()) {
        at += QPoint(twipsToPixels(c->left()), twipsToPixels(c->top()));
    }
    p.rect = QRect(at, QSize(std::max(0, twipsToPixels(control.width())),
                             std::max(0, twipsToPixels(control.height()))));
    p.visible = p.rect;
    // Each container's own area in the window, innermost first.
    for (const Control* box = control.container(); box; box = box->container()) {
        QPoint boxAt;
        for (const Control* c = box; c; c = c->container()) {
            boxAt += QPoint(twipsToPixels(c->left()), twipsToPixels(c->top()));
        }
        const QRect area(boxAt, QSize(std::max(0, twipsToPixels(box->width())),
                                      std::max(0, twipsToPixels(box->height()))));
        if (!area.contains(p.visible) && p.cutBy.isEmpty()) {
            p.cutBy = QStringLiteral("its container ") + controlName(*box);
        }
        p.visible &= area;
    }
    if (const forms::Form* form = control.form()) {
        const QRect client(QPoint(),
                           QSize(twipsToPixels(form->width()), twipsToPixels(form->height())));
        if (!client.contains(p.visible) && p.cutBy.isEmpty()) {
            p.cutBy = QStringLiteral("its window");
        }
        p.visible &= client;
    }
    return p;
}

// The window's pixels as the offscreen platform holds them (null when the window is not shown).
QImage grabbed(QWidget* window) {
    if (!window || !window->isVisible() || !window->screen()) {
        return {};
    }
    return window->screen()->grabWindow(window->winId()).toImage();
}

// The widget's rectangle in its window's pixels, cut to every container it lies in.
QRect shownRect(QWidget* w, QWidget* window) {
    QRect r(w->mapTo(window, QPoint()), w->size());
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        r &= QRect(p->mapTo(window, QPoint()), p->size());
    }
    return r & window->rect();
}

// Every control widget shown in `parent`, at any depth, in drawing order.
void shownControlWidgets(QWidget* parent, std::vector<QWidget*>& out) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisible()) {
            continue;
        }
        if (forms::controlOfWidget(w)) {
            out.push_back(w);
        }
        shownControlWidgets(w, out);
    }
}

// The widgets from the window (exclusive) down to `w` (inclusive).
std::vector<QWidget*> pathFrom(QWidget* window, QWidget* w) {
    std::vector<QWidget*> path;
    for (; w && w != window; w = w->parentWidget()) {
        path.push_back(w);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Whether `other` is drawn after (over) `w`; neither is inside the other.
class DrawingOrder {
  public:
    explicit DrawingOrder(QWidget* window, QWidget* w)
        : window_(window), path_(pathFrom(window, w)) {}
    enum Relation { Below, Above, Inside, Holds };
    Relation of(QWidget* other) {
        const std::vector<QWidget*> path = pathFrom(window_, other);
        size_t i = 0;
        while (i < path.size() && i < path_.size() && path[i] == path_[i]) {
            ++i;
        }
        if (i == path.size()) {
            return Holds;  // `other` contains the control
        }
        if (i == path_.size()) {
            return Inside;  // part of the control
        }
        QWidget* parent = i == 0 ? window_ : path_[i - 1];
        return place(parent, path[i]) > place(parent, path_[i]) ? Above : Below;
    }

  private:
    qsizetype place(QWidget* parent, QObject* child) {
        auto it = places_.find(parent);
        if (it == places_.end()) {
            QHash<QObject*, qsizetype> places;
            const QObjectList& children = parent->children();
            for (qsizetype i = 0; i < children.size(); ++i) {
                places.insert(children[i], i);
            }
            it = places_.insert(parent, places);
        }
        return it->value(child, -1);
    }
    QWidget* window_;
    std::vector<QWidget*> path_;
    QHash<QWidget*, QHash<QObject*, qsizetype>> places_;
};

// True when `w` puts any pixel into `area` (window pixels) when drawn: a transparent label with
// its text elsewhere, or a line passing by, covers nothing.
bool drawsIn(QWidget* w, QWidget* window, const QRect& area) {
    QImage alone(w->size(), QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    w->render(&alone, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect local = area.translated(-w->mapTo(window, QPoint())) & alone.rect();
    for (int y = local.top(); y <= local.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(alone.constScanLine(y));
        for (int x = local.left(); x <= local.right(); ++x) {
            if (qAlpha(line[x]) != 0) {
                return true;
            }
        }
    }
    return false;
}

// A caption without its mnemonic marks, as a button draws it.
QString withoutMnemonics(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

// What the caption needs beside what the control's box (`box`, pixels) leaves it, or "" when it
// fits.
QString textCut(QWidget* w, QSize box) {
    QSize need;
    QSize has;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty() || !label->pixmap().isNull()) {
            return {};
        }
        const int frame = label->frameWidth() + label->margin();
        has = QSize(box.width() - 2 * frame, box.height() - 2 * frame);
        // A framed label without an indent of its own indents its text by half an "x", less its
        // margin, on the side it is aligned to.
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0) {
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
        }
        if (indent > 0) {
            const Qt::Alignment align = label->alignment();
            if (align & (Qt::AlignLeft | Qt::AlignRight)) {
                has.rwidth() -= indent;
            }
            if (align & (Qt::AlignTop | Qt::AlignBottom)) {
                has.rheight() -= indent;
            }
        }
        const QFontMetricsF fm(label->font());
        if (label->wordWrap()) {
            const QRectF r = fm.boundingRect(QRectF(0, 0, std::max(1, has.width()), 1e6),
                                             Qt::TextWordWrap, text);
            // The height as the label draws its lines, with any room between them.
            need = QSize(static_cast<int>(std::ceil(r.width())),
                         platform::forms::wrappedTextHeightPx(label->font(), text, has.width()));
        } else {
            const QStringList lines = text.split(QLatin1Char('\n'));
            double widest = 0;
            for (const QString& line : lines) {
                widest = std::max(widest, fm.horizontalAdvance(line));
            }
            need = QSize(static_cast<int>(std::ceil(widest)),
                         static_cast<int>(std::ceil(std::max(fm.lineSpacing(), fm.height()) *
                                                    static_cast<double>(lines.size()))));
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QString text = withoutMnemonics(button->text());
        if (text.isEmpty()) {
            return {};
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = QRect(QPoint(), box);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(button)) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<QRadioButton*>(button)) {
            contents = QStyle::SE_RadioButtonContents;
        }
        has = button->style()->subElementRect(contents, &option, button).size();
        const QFontMetricsF fm(button->font());
        need = QSize(static_cast<int>(std::ceil(fm.horizontalAdvance(text))),
                     static_cast<int>(std::ceil(fm.height())));
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // A one-line box shows its text from its left edge, cut at its right one.
        const QString text = line->displayText();
        if (text.isEmpty()) {
            return {};
        }
        const QMargins m = line->textMargins();
        const int frame = line->hasFrame() ? 2 * line->style()->pixelMetric(
                                                     QStyle::PM_DefaultFrameWidth, nullptr, line)
                                           : 0;
        has = QSize(box.width() - frame - m.left() - m.right(),
                    box.height() - frame - m.top() - m.bottom());
        const QFontMetricsF fm(line->font());
        need = QSize(static_cast<int>(std::ceil(fm.horizontalAdvance(text))),
                     static_cast<int>(std::ceil(fm.height())));
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        // A rich-text box wraps its formatted text at its width, inside its frame and its
        // document's margins; without a scroll bar, the rows that do not fit its height are cut.
        if (rich->document()->isEmpty() ||
            rich->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            return {};
        }
        const int frame = 2 * rich->frameWidth();
        has = QSize(box.width() - frame, box.height() - frame);
        const std::unique_ptr<QTextDocument> laid(rich->document()->clone());
        laid->setTextWidth(std::max(1, has.width()));
        const QSizeF size = laid->size();
        need = QSize(static_cast<int>(std::ceil(size.width())),
                     static_cast<int>(std::ceil(size.height())));
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        // A multi-line box wraps its text at its width; without a scroll bar, the lines that do
        // not fit its height are cut off.
        const QString text = edit->toPlainText();
        if (text.isEmpty() || edit->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
            return {};
        }
        const int frame = 2 * edit->frameWidth();
        const int margin = static_cast<int>(2 * edit->document()->documentMargin());
        has = QSize(box.width() - frame - margin, box.height() - frame - margin);
        const QFontMetricsF fm(edit->font());
        const QRectF r =
            fm.boundingRect(QRectF(0, 0, std::max(1, has.width()), 1e6), Qt::TextWordWrap, text);
        need = QSize(static_cast<int>(std::ceil(r.width())),
                     static_cast<int>(std::ceil(std::max(r.height(), fm.height()))));
    } else {
        return {};
    }
    if (need.width() <= has.width() && need.height() <= has.height()) {
        return {};
    }
    return QStringLiteral("text cut: needs %1 twips, has %2").arg(sizeText(need), sizeText(has));
}

}  // namespace

QString controlName(const Control& control) {
    return control.index() >= 0 ? QStringLiteral("%1(%2)").arg(control.name()).arg(control.index())
                                : control.name();
}

void paintNow() {
    forms::applyPendingZOrder();
    // A raise applied from the queue can ask for another paint, which the next round delivers.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QPointF centreInWindow(const Control& control) {
    QPointF at(control.left() + control.width() / 2, control.top() + control.height() / 2);
    for (const Control* p = control.container(); p; p = p->container()) {
        at += QPointF(p->left(), p->top());
    }
    return at;
}

Control* topControlAt(forms::Form& form, const Control& control, float xTwips, float yTwips) {
    float x = control.left() + (xTwips < 0 ? control.width() / 2 : xTwips);
    float y = control.top() + (yTwips < 0 ? control.height() / 2 : yTwips);
    for (const Control* p = control.container(); p; p = p->container()) {
        x += p->left();
        y += p->top();
    }
    return topControlAt(form, x, y);
}

Control* topControlAt(forms::Form& form, float xTwips, float yTwips) {
    form.load();
    paintNow();
    QWidget* window = form.widgetAsIs();
    if (!window || !window->isVisible()) {
        return nullptr;
    }
    const QPoint at(twipsToPixels(xTwips), twipsToPixels(yTwips));
    // The window system hands a press to the topmost widget there that takes mouse input; a
    // disabled one passes it on to its container, as do the parts of a control.
    for (QWidget* w = window->childAt(at); w && w != window; w = w->parentWidget()) {
        if (Control* c = forms::controlOfWidget(w); c && w->isEnabled()) {
            return c;
        }
    }
    return nullptr;
}

QImage shownPixels(Control& control) {
    paintNow();
    QWidget* w = control.widgetAsIs();
    QWidget* window = w ? w->window() : nullptr;
    const QImage screen = grabbed(window);
    if (screen.isNull()) {
        return {};
    }
    // The grab holds the screen's device pixels: on a scaled screen (120 dpi shown at 1.25 device
    // pixels to each of the window's) the control's place is scaled to them.
    const qreal ratio = window->devicePixelRatioF();
    const QRectF place = placementOf(control).visible;
    const QRect visible =
        QRectF(place.topLeft() * ratio, place.size() * ratio).toAlignedRect() & screen.rect();
    return visible.isEmpty() ? QImage() : screen.copy(visible);
}

int firstInkColumn(Control& box) {
    const QImage shown = shownPixels(box).convertToFormat(QImage::Format_RGB32);
    const QRgb white = shown.pixel(shown.width() - 4, shown.height() - 4);
    for (int x = 2; x < shown.width() / 2; ++x) {
        for (int y = 2; y < std::max(3, shown.height() / 4); ++y) {
            if (qGray(shown.pixel(x, y)) < qGray(white) - 80) {
                return x;
            }
        }
    }
    return -1;
}

bool inkIn(Control& control) {
    const QImage pixels = shownPixels(control).convertToFormat(QImage::Format_RGB32);
    if (pixels.isNull()) {
        return false;
    }
    // The background is the colour most of the rectangle shows: a box of one colour holds no
    // ink, whatever colour the control asked for.
    QHash<QRgb, qsizetype> counts;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            ++counts[line[x]];
        }
    }
    return counts.size() > 1;
}

QString notFullyVisible(Control& control) {
    paintNow();
    QWidget* w = control.widgetAsIs();
    if (!w) {
        return QStringLiteral("%1 has no widget (its window is not loaded)")
            .arg(controlName(control));
    }
    QWidget* window = w->window();
    QStringList faults;
    if (!w->isVisible()) {
        if (!control.isVisible()) {
            faults << QStringLiteral("hidden");
        }
        for (const Control* box = control.container(); box; box = box->container()) {
            if (!box->isVisible()) {
                faults << QStringLiteral("its container %1 is hidden").arg(controlName(*box));
            }
        }
        if (!window->isVisible()) {
            faults << QStringLiteral("its window is not shown");
        }
        if (faults.isEmpty()) {
            faults << QStringLiteral("not shown");
        }
        return controlName(control) + QStringLiteral(": ") + faults.join(QStringLiteral("; "));
    }
    const Placement place = placementOf(control);
    const QRect drawn(w->mapTo(window, QPoint()), w->size());
    if (drawn != place.rect) {
        faults << QStringLiteral("drawn at %1, placed at %2")
                      .arg(rectText(drawn), rectText(place.rect));
    }
    if (place.rect.isEmpty()) {
        faults << QStringLiteral("has no area");
    } else if (!place.cutBy.isEmpty()) {
        faults << QStringLiteral("cut by %1: shows %2 of %3")
                      .arg(place.cutBy, rectText(place.visible), rectText(place.rect));
    }

    // Every other control drawn after it where they meet.
    std::vector<QWidget*> shown;
    shownControlWidgets(window, shown);
    DrawingOrder order(window, w);
    QStringList covers;
    for (QWidget* other : shown) {
        if (other == w) {
            continue;
        }
        const QRect overlap = shownRect(other, window) & place.visible;
        if (overlap.isEmpty() || order.of(other) != DrawingOrder::Above ||
            !drawsIn(other, window, overlap)) {
            continue;
        }
        covers << QStringLiteral("covered by %1 at %2")
                      .arg(controlName(*forms::controlOfWidget(other)), rectText(overlap));
    }
    if (covers.size() > 3) {
        const qsizetype more = covers.size() - 3;
        covers = covers.mid(0, 3);
        covers << QStringLiteral("and %1 more").arg(more);
    }
    faults << covers;

    if (const QString cut = textCut(w, place.rect.size()); !cut.isEmpty()) {
        faults << cut;
    }
    return faults.isEmpty()
               ? QString()
               : controlName(control) + QStringLiteral(": ") + faults.join(QStringLiteral("; "));
}

}  // namespace platform::testing
