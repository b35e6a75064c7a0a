/*
 * Draws small signs with QPainter and builds finished button, caption and icon pictures from them.
 * Each picture function at the end paints its ground first and then hands its whole area to
 * drawGlyph, which fits a square into it and draws one sign with the path, text and speaker
 * helpers above it. Most measures are fractions of that square, with lower limits in pixels so
 * that small signs stay visible. Besides its arguments, drawGlyph reads the painter's background
 * brush (for Restore), so a caller that needs it sets it beforehand.
 */
#include "sample/glyphs.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace sample {

namespace {

// Used for Record, the pressed speaker and the flag of Key, which therefore keep this colour
// whatever ink the caller passes.
const QColor kRecordRed(0xd6, 0x2b, 0x2b);
const QColor kStarGold(0xf2, 0xb1, 0x1d);

// A square of side `side` centred in `box`.
QRectF centredSquare(const QRectF& box, qreal side) {
    // A 24 by 20 box at the origin with side 12 gives a square at (6, 4).
    return {box.center().x() - side / 2, box.center().y() - side / 2, side, side};
}

// The flat side lies on one vertical edge of `r` and the tip touches the middle of the opposite
// edge, so the triangle fills the rectangle exactly.
QPainterPath triangle(const QRectF& r, bool right) {
    QPainterPath path;
    if (right) {
        path.moveTo(r.left(), r.top());
        path.lineTo(r.right(), r.center().y());
        path.lineTo(r.left(), r.bottom());
    } else {
        path.moveTo(r.right(), r.top());
        path.lineTo(r.left(), r.center().y());
        path.lineTo(r.right(), r.bottom());
    }
    path.closeSubpath();
    return path;
}

// Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The first sits
// at -90 degrees, which is the top because y grows downwards. Only the width of `r` sets the size,
// so `r` should be square: a width of 20 gives radii of 10 and 4.5.
QPainterPath star(const QRectF& r) {
    QPainterPath path;
    const QPointF c = r.center();
    const qreal outer = r.width() / 2;
    const qreal inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const qreal radius = i % 2 == 0 ? outer : inner;
        const QPointF p(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Text fitted into `r` in a bold DejaVu Sans.
void drawFittedText(QPainter& painter, const QRectF& r, const QString& text, const QColor& ink) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The search starts at the box height, cut to whole pixels, and never goes below 6. At that
    // floor the text is drawn even if it still sticks out of the box.
    font.setPixelSize(std::max(6, int(r.height())));
    QFontMetricsF metrics(font);
    while (font.pixelSize() > 6 &&
           (metrics.horizontalAdvance(text) > r.width() + 1 || metrics.capHeight() > r.height())) {
        font.setPixelSize(font.pixelSize() - 1);
        // The metrics describe the font as it was when they were made, so they must be rebuilt
        // after each size change; otherwise the loop would test the old width and run down to 6.
        metrics = QFontMetricsF(font);
    }
    painter.setFont(font);
    painter.setPen(ink);
    // Centred on the cap height, so that capitals sit in the middle of the box.
    const qreal x = r.center().x() - metrics.horizontalAdvance(text) / 2;
    // drawText takes the baseline, so y lies half a cap height below the centre.
    const qreal y = r.center().y() + metrics.capHeight() / 2;
    painter.drawText(QPointF(x, y), text);
}

// Drawn on a grid of ten units: the body spans 0 to 2, the cone 2 to 5, and the waves are centred
// on the cone's mouth at 5. The second wave has a radius of 4.2 units and ends at 9.2; a third
// would reach 11.2 and leave the square.
void drawSpeaker(QPainter& painter, const QRectF& s, const QColor& ink, int waves) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const qreal u = s.width() / 10;
    painter.drawRect(QRectF(s.left(), s.top() + 3.5 * u, 2 * u, 3 * u));
    QPainterPath cone;
    cone.moveTo(s.left() + 2 * u, s.top() + 3.5 * u);
    cone.lineTo(s.left() + 5 * u, s.top() + 1 * u);
    cone.lineTo(s.left() + 5 * u, s.top() + 9 * u);
    cone.lineTo(s.left() + 2 * u, s.top() + 6.5 * u);
    cone.closeSubpath();
    painter.drawPath(cone);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, std::max(1.0, 0.8 * u), Qt::SolidLine, Qt::RoundCap));
    for (int w = 0; w < waves; ++w) {
        const qreal radius = (2.2 + 2.0 * w) * u;
        const QRectF arc(s.left() + 5 * u - radius, s.center().y() - radius, 2 * radius,
                         2 * radius);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this is a quarter circle opening evenly to the right.
        painter.drawArc(arc, -45 * 16, 90 * 16);
    }
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// values are matched to Palette's fields by position alone, and all have the same type, so a
// swapped pair would still compile.
const Palette& lumenoPalette() {
    static const Palette palette{
        QColor(0x2e, 0x5d, 0x8f), QColor(0x1f, 0x42, 0x69), QColor(0xf6, 0xf3, 0xea),
        QColor(0xa9, 0xb8, 0xcc), QColor(0xe8, 0xef, 0xf7), QColor(0x6f, 0x8a, 0xad),
        QColor(0x1f, 0x4a, 0x7a), QColor(0xff, 0xff, 0xff), QColor(0xc9, 0x3c, 0x30),
    };
    return palette;
}

// Follows the same field order as lumenoPalette; the fifth value, for instance, is the button
// face.
const Palette& didedePalette() {
    static const Palette palette{
        QColor(0xf0, 0x8a, 0x24), QColor(0xc2, 0x63, 0x0f), QColor(0xfb, 0xf7, 0xf0),
        QColor(0xd9, 0xb2, 0x86), QColor(0xfd, 0xf1, 0xe2), QColor(0xc9, 0x84, 0x3c),
        QColor(0x9a, 0x4a, 0x07), QColor(0xff, 0xff, 0xff), QColor(0xd2, 0x3b, 0x2a),
    };
    return palette;
}

void drawGlyph(QPainter& painter, const QRectF& box, Glyph glyph, const QColor& ink) {
    // The cases below change pen, brush and font freely. Each must leave the switch with break,
    // not return, so that the restore at the end gives the caller its state back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A 24 by 20 box gives 20 * 0.64 = 12.8, floored to 12. Very small boxes still get a sign of 4
    // pixels.
    const qreal side = std::max(4.0, std::floor(std::min(box.width(), box.height()) * 0.64));
    const QRectF s = centredSquare(box, side);
    // The basic stroke width: 1.5 for a side of 12, held at 1.2 once the side drops below 9.6.
    const qreal line = std::max(1.2, side / 8);
    // Filled shapes without an outline are the starting state; cases that need lines set their own
    // pen.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    switch (glyph) {
        case Glyph::None:
            break;
        case Glyph::Play:
            // The uneven insets shift the triangle right by 3.5% of the side, countering its
            // weight near the flat left edge.
            painter.drawPath(triangle(s.adjusted(side * 0.12, 0, -side * 0.05, 0), true));
            break;
        case Glyph::Pause:
            // The bars cover 12% to 40% and 60% to 88% of the width, so the sign is symmetrical
            // with a gap of 20%.
            painter.drawRect(QRectF(s.left() + side * 0.12, s.top(), side * 0.28, side));
            painter.drawRect(QRectF(s.right() - side * 0.40, s.top(), side * 0.28, side));
            break;
        case Glyph::Stop:
            painter.drawRect(s.adjusted(side * 0.08, side * 0.08, -side * 0.08, -side * 0.08));
            break;
        case Glyph::Record:
            painter.setBrush(kRecordRed);
            painter.drawEllipse(s.adjusted(side * 0.06, side * 0.06, -side * 0.06, -side * 0.06));
            break;
        case Glyph::Previous:
        case Glyph::Next: {
            const bool next = glyph == Glyph::Next;
            const qreal bar = std::max(1.5, side * 0.14);
            // Two triangles and the bar fill the side exactly: with side 20 the bar is 2.8 and
            // each triangle 8.6 wide. Previous keeps the bar's room on the left, Next on the
            // right.
            const qreal half = (side - bar) / 2;
            const QRectF a(next ? s.left() : s.left() + bar, s.top() + side * 0.1, half,
                           side * 0.8);
            const QRectF b(a.right(), a.top(), half, a.height());
            painter.drawPath(triangle(a, next));
            painter.drawPath(triangle(b, next));
            painter.drawRect(QRectF(next ? s.right() - bar : s.left(), a.top(), bar, a.height()));
            break;
        }
        case Glyph::AB:
            // Uses nearly the whole box rather than the square, since three characters need the
            // width.
            drawFittedText(painter, box.adjusted(1, 1, -1, -1), QStringLiteral("A-B"), ink);
            break;
        case Glyph::Help:
            drawFittedText(painter, s, QStringLiteral("?"), ink);
            break;
        case Glyph::Close: {
            painter.setPen(QPen(ink, line * 1.15, Qt::SolidLine, Qt::RoundCap));
            // Round caps reach half a pen width past the line ends, about 7% of the side, so this
            // inset of 14% keeps them inside the square.
            const QRectF r = s.adjusted(side * 0.14, side * 0.14, -side * 0.14, -side * 0.14);
            painter.drawLine(r.topLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomLeft());
            break;
        }
        case Glyph::Minimise:
            painter.drawRect(
                QRectF(s.left() + side * 0.1, s.bottom() - line * 1.4, side * 0.8, line * 1.2));
            break;
        case Glyph::Maximise: {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(ink, line * 0.8));
            const QRectF r = s.adjusted(side * 0.1, side * 0.12, -side * 0.1, -side * 0.1);
            painter.drawRect(r);
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawRect(QRectF(r.left(), r.top(), r.width(), line * 1.3));
            break;
        }
        case Glyph::Restore: {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(ink, line * 0.75));
            // The two windows are offset by this much, the back one up and right, the front one
            // down and left.
            const qreal d = side * 0.28;
            const QRectF back(s.left() + d, s.top(), side - d, side - d);
            const QRectF front(s.left(), s.top() + d, side - d, side - d);
            painter.drawRect(back.adjusted(0, 0, -0.5, -0.5));
            // The front window is filled with the painter's background to cover the back window's
            // lines where they overlap. It must therefore be drawn second, and the background
            // should match the ground under the sign.
            painter.setBrush(painter.background());
            painter.setPen(QPen(ink, line * 0.75));
            painter.drawRect(front.adjusted(0.5, 0.5, 0, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawRect(QRectF(front.left(), front.top(), front.width(), line * 1.2));
            break;
        }
        case Glyph::Settings: {
            QPainterPath wheel;
            const QPointF c = s.center();
            const qreal outer = side / 2;
            const qreal inner = outer * 0.72;
            constexpr int kTeeth = 8;
            // Each tooth takes four of the 32 points, two on the outer radius and two on the
            // inner, 11.25 degrees apart, which gives flat tops and sloping flanks.
            for (int i = 0; i < kTeeth * 4; ++i) {
                const qreal angle = 2 * std::numbers::pi * i / (kTeeth * 4);
                const qreal radius = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
                const QPointF p(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
                i == 0 ? wheel.moveTo(p) : wheel.lineTo(p);
            }
            wheel.closeSubpath();
            QPainterPath hole;
            hole.addEllipse(c, outer * 0.32, outer * 0.32);
            // The hole is cut out of the path, not painted over, so whatever ground lies beneath
            // shows through.
            painter.drawPath(wheel.subtracted(hole));
            break;
        }
        case Glyph::Speaker:
            drawSpeaker(painter, s, ink, 1);
            break;
        case Glyph::SpeakerOn:
            drawSpeaker(painter, s, kRecordRed, 2);
            break;
        case Glyph::Plus:
            painter.drawRect(QRectF(s.center().x() - line / 2, s.top(), line, side));
            painter.drawRect(QRectF(s.left(), s.center().y() - line / 2, side, line));
            break;
        case Glyph::Star:
            painter.setBrush(kStarGold);
            painter.setPen(QPen(kStarGold.darker(130), 1));
            painter.drawPath(star(s));
            break;
        case Glyph::StarEmpty:
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 1.2));
            painter.drawPath(star(s.adjusted(0.5, 0.5, -0.5, -0.5)));
            break;
        case Glyph::Point:
            // A side of 4 would give a dot of 2 pixels, so it is raised to 3.
            painter.drawEllipse(centredSquare(box, std::max(3.0, side * 0.5)));
            break;
        case Glyph::Horn: {
            const qreal u = side / 10;
            QPainterPath horn;
            horn.moveTo(s.left(), s.top() + 4 * u);
            horn.lineTo(s.left() + 3 * u, s.top() + 4 * u);
            horn.lineTo(s.left() + 9 * u, s.top());
            horn.lineTo(s.left() + 9 * u, s.bottom());
            horn.lineTo(s.left() + 3 * u, s.top() + 6 * u);
            horn.lineTo(s.left(), s.top() + 6 * u);
            horn.closeSubpath();
            painter.drawPath(horn);
            break;
        }
        case Glyph::Key: {
            painter.drawRect(QRectF(s.left() + side * 0.2, s.top(), line, side));
            QPainterPath flag;
            flag.moveTo(s.left() + side * 0.2 + line, s.top());
            flag.lineTo(s.right(), s.top() + side * 0.25);
            flag.lineTo(s.left() + side * 0.2 + line, s.top() + side * 0.5);
            flag.closeSubpath();
            // Switched only after the pole is drawn, so the pole keeps the ink and just the flag
            // is red.
            painter.setBrush(kRecordRed);
            painter.drawPath(flag);
            break;
        }
        case Glyph::Note: {
            painter.setBrush(Qt::white);
            painter.setPen(QPen(ink, 1));
            const QRectF page = s.adjusted(side * 0.15, 0.5, -side * 0.15, -0.5);
            painter.drawRect(page);
            for (int i = 1; i <= 3; ++i) {
                // Three lines split the page into four equal parts: a page 11 high has them at
                // 2.75, 5.5 and 8.25.
                const qreal y = page.top() + page.height() * i / 4;
                painter.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
            }
            break;
        }
        case Glyph::Up:
        case Glyph::Down: {
            const QRectF r = s.adjusted(0, side * 0.2, 0, -side * 0.2);
            QPainterPath path;
            const bool up = glyph == Glyph::Up;
            path.moveTo(r.left(), up ? r.bottom() : r.top());
            path.lineTo(r.right(), up ? r.bottom() : r.top());
            path.lineTo(r.center().x(), up ? r.top() : r.bottom());
            path.closeSubpath();
            painter.drawPath(path);
            break;
        }
        case Glyph::Info: {
            // The disc takes almost the whole box instead of the square, leaving room for the
            // white letter. A box of 20 gives a disc of 19 and a letter area of 9.5 by 10.64.
            const QRectF ring = centredSquare(box, std::min(box.width(), box.height()) - 1);
            painter.drawEllipse(ring);
            drawFittedText(painter,
                           ring.adjusted(ring.width() * 0.25, ring.height() * 0.22,
                                         -ring.width() * 0.25, -ring.height() * 0.22),
                           QStringLiteral("i"), Qt::white);
            break;
        }
        case Glyph::Tick:
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0x2a, 0x8a, 0x3a), line * 1.3, Qt::SolidLine, Qt::RoundCap,
                                Qt::RoundJoin));
            // A polyline stays open, so no line joins the last point back to the first.
            painter.drawPolyline(
                QPolygonF({QPointF(s.left(), s.center().y()),
                           QPointF(s.left() + side * 0.38, s.bottom() - side * 0.1),
                           QPointF(s.right(), s.top() + side * 0.1)}));
            break;
        case Glyph::Grip:
            // Six dots in a triangle whose right angle is the box's lower right corner.
            for (int row = 0; row < 3; ++row) {
                // The rows hold one, two and three dots. Dots are 2 pixels wide at steps of 4,
                // measured from the box's corner and not scaled; the last column covers right - 3
                // to right - 1.
                for (int col = 2 - row; col < 3; ++col) {
                    painter.drawRect(QRectF(box.right() - 4 * (3 - col) + 1,
                                            box.bottom() - 4 * (3 - row) + 1, 2, 2));
                }
            }
            break;
    }
    painter.restore();
}

QImage buttonImage(QSize size, Glyph glyph, const Palette& palette) {
    QImage image(size, QImage::Format_RGB32);
    // The format has no transparency, so the corners outside the rounded face must already carry
    // the panel colour.
    image.fill(palette.panel);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixel inset centres the one pixel outline on pixel middles, so it stays sharp and
    // inside the image.
    const QRectF face = QRectF(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, palette.face.lighter(106));
    gradient.setColorAt(1, palette.face.darker(108));
    // A fifth of the smaller side, at most 4: a 24 by 15 button gets 3, and from 20 upwards it is
    // 4.
    const qreal radius = std::min(4.0, std::min(size.width(), size.height()) / 5.0);
    painter.setPen(QPen(palette.faceEdge, 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(face, radius, radius);
    drawGlyph(painter, QRectF(QPointF(0, 0), QSizeF(size)), glyph, palette.ink);
    return image;
}

QImage captionButtonImage(QSize size, Glyph glyph, const Palette& palette) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool close = glyph == Glyph::Close;
    QLinearGradient gradient(0, 0, 0, size.height());
    const QColor base = close ? palette.closeFace : palette.band;
    gradient.setColorAt(0, base.lighter(112));
    gradient.setColorAt(1, base.darker(110));
    // Covers every pixel, which matters because a new QImage starts with undefined contents and is
    // not filled before this.
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(close ? palette.closeFace.darker(130) : palette.bandDark, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
    // Must come before drawGlyph, since Restore fills its front window with this brush. It is the
    // flat base colour, which lies between the two ends of the gradient.
    painter.setBackground(base);
    drawGlyph(painter, QRectF(QPointF(0, 0), QSizeF(size)), glyph, palette.bandInk);
    return image;
}

QImage iconImage(QSize size, Glyph glyph, const QColor& ink) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Matches the white fill above, so a front window drawn by Restore blends with the ground.
    painter.setBackground(Qt::white);
    drawGlyph(painter, QRectF(QPointF(0, 0), QSizeF(size)), glyph, ink);
    return image;
}

}  // namespace sample
