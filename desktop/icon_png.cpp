// icon_png: draws one of the programs' SVG icons as square PNGs in the icon theme's layout.
//
//   icon_png <name.svg> <theme folder> <size>...
//
// writes <theme folder>/<size>x<size>/apps/<name>.png for each size.
// The build has no SVG renderer, so this draws the few SVG forms the icons use with QPainter:
// <rect> (x, y, width, height, rx, ry) and <path> with absolute M, L, Q, C and Z, each with fill,
// stroke, stroke-width and stroke-linecap, in the viewBox of the root <svg>. Anything else in
// the file is refused, so that an icon drawn with more than this never comes out wrong.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// The result is always false, so a caller can report and give up in one `return fail(...)`.
bool fail(const QString& message) {
    std::fprintf(stderr, "icon_png: %s\n", qPrintable(message));
    return false;
}

// The numbers and command letters of path data, in order.
QStringList pathTokens(const QString& data) {
    // Whatever matches neither form, such as blanks and commas, is skipped. A sign or a second
    // point starts a new number: "10-5" gives "10" and "-5", and "1.5.5" gives "1.5" and ".5".
    static const QRegularExpression token(
        QStringLiteral("[A-Za-z]|[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
    QStringList tokens;
    for (auto it = token.globalMatch(data); it.hasNext();) {
        tokens << it.next().captured();
    }
    return tokens;
}

// Every segment must carry its own command letter. In "L 1 2 3 4" the "3" stands where a command
// is expected, so the path is refused, as it is for lower-case relative commands.
bool parsePath(const QString& data, QPainterPath* path) {
    const QStringList tokens = pathTokens(data);
    qsizetype i = 0;
    // Past the last token this yields 0 and false, so a command short of numbers fails instead of
    // reading beyond the list.
    const auto number = [&](double* value) {
        bool ok = false;
        *value = i < tokens.size() ? tokens.at(i).toDouble(&ok) : 0;
        ++i;
        return ok;
    };
    const auto point = [&](QPointF* p) {
        double x = 0;
        double y = 0;
        const bool ok = number(&x) && number(&y);
        *p = QPointF(x, y);
        return ok;
    };
    while (i < tokens.size()) {
        const QString command = tokens.at(i++);
        QPointF a;
        QPointF b;
        QPointF c;
        // When a point cannot be read, the condition is false and no later branch matches the
        // letter, so the last branch refuses an incomplete command as well as an unknown one.
        if (command == QLatin1String("M") && point(&a)) {
            path->moveTo(a);
        } else if (command == QLatin1String("L") && point(&a)) {
            path->lineTo(a);
        } else if (command == QLatin1String("Q") && point(&a) && point(&b)) {
            path->quadTo(a, b);
        } else if (command == QLatin1String("C") && point(&a) && point(&b) && point(&c)) {
            path->cubicTo(a, b, c);
        } else if (command == QLatin1String("Z")) {
            path->closeSubpath();
        } else {
            return fail(QStringLiteral("path command \"%1\" is not drawn").arg(command));
        }
    }
    return true;
}

double attribute(const QXmlStreamAttributes& attributes, const char* name, double fallback = 0) {
    const QString text = attributes.value(QLatin1String(name)).toString();
    return text.isEmpty() ? fallback : text.toDouble();
}

// Draws the element the reader stands on, with the painter already scaled to the viewBox. False
// means that it was refused and the message already printed.
bool draw(QXmlStreamReader& xml, QPainter& painter) {
    const QXmlStreamAttributes a = xml.attributes();
    QPainterPath shape;
    if (xml.name() == QLatin1String("rect")) {
        // A missing "ry" takes the value of "rx", so rx="4" alone rounds the corners 4 by 4.
        const double rx = attribute(a, "rx");
        shape.addRoundedRect(attribute(a, "x"), attribute(a, "y"), attribute(a, "width"),
                             attribute(a, "height"), rx, attribute(a, "ry", rx));
    } else if (xml.name() == QLatin1String("path")) {
        if (!parsePath(a.value(QLatin1String("d")).toString(), &shape)) {
            return false;
        }
    } else {
        return fail(QStringLiteral("element <%1> is not drawn").arg(xml.name()));
    }
    const QString fill = a.value(QLatin1String("fill")).toString();
    // As SVG defines it, a missing fill is black while a missing stroke draws nothing. The fill
    // goes first so that the stroke lies over its edge.
    if (fill != QLatin1String("none")) {
        painter.fillPath(shape, QColor(fill.isEmpty() ? QStringLiteral("black") : fill));
    }
    const QString stroke = a.value(QLatin1String("stroke")).toString();
    if (!stroke.isEmpty() && stroke != QLatin1String("none")) {
        // The width is in viewBox units and grows with the painter's scale: a width of 2 in a box
        // of 24 becomes 4 pixels at size 48.
        QPen pen{QColor(stroke), attribute(a, "stroke-width", 1)};
        const QString cap = a.value(QLatin1String("stroke-linecap")).toString();
        pen.setCapStyle(cap == QLatin1String("round")    ? Qt::RoundCap
                        : cap == QLatin1String("square") ? Qt::SquareCap
                                                         : Qt::FlatCap);
        painter.strokePath(shape, pen);
    }
    return true;
}

// Shapes are painted in document order, later ones over earlier ones. The painter is local, so it
// has finished with the image by the time the caller saves it.
bool render(const QString& svgFile, int size, QImage* image) {
    QFile file(svgFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot read %1").arg(svgFile));
    }
    image->fill(Qt::transparent);
    QPainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing);
    QXmlStreamReader xml(&file);
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // The first element must be the root, because its viewBox sets the scale for all that
        // follows. Only blanks separate the four numbers; "0,0,24,24" stays one piece and is
        // refused.
        if (root) {
            const QStringList box = xml.attributes()
                                        .value(QLatin1String("viewBox"))
                                        .toString()
                                        .split(u' ', Qt::SkipEmptyParts);
            if (xml.name() != QLatin1String("svg") || box.size() != 4) {
                return fail(QStringLiteral("%1 is no <svg> with a viewBox").arg(svgFile));
            }
            // The scale is set first, so the shift counts in viewBox units. With the box "4 4 16
            // 16" at size 32 the scale is 2, and the point (4, 4) lands on pixel (0, 0) and (20,
            // 20) on (32, 32).
            painter.scale(size / box.at(2).toDouble(), size / box.at(3).toDouble());
            painter.translate(-box.at(0).toDouble(), -box.at(1).toDouble());
            root = false;
            continue;
        }
        if (!draw(xml, painter)) {
            return false;
        }
    }
    // The loop also ends when the XML is malformed, so the error has to be asked for here, or a
    // half-drawn icon would count as done.
    if (xml.hasError()) {
        return fail(QStringLiteral("%1: %2").arg(svgFile, xml.errorString()));
    }
    return !root || fail(QStringLiteral("%1 is empty").arg(svgFile));
}

}  // namespace

// Returns 2 for wrong arguments and 1 when an icon cannot be drawn or written. Sizes are handled
// one after another, so the files of earlier sizes remain when a later one fails.
int main(int argc, char** argv) {
    // Drawing into an image needs no display, so no application object is made.
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: icon_png <name.svg> <theme folder> <size>...\n");
        return 2;
    }
    // Only the last suffix is dropped: "a.b.svg" gives "a.b".
    const QString name = QFileInfo(args.at(1)).completeBaseName();
    for (qsizetype i = 3; i < args.size(); ++i) {
        const int size = args.at(i).toInt();
        // toInt gives 0 for text that is no number, so this one test refuses both that and sizes
        // below 1.
        if (size < 1) {
            std::fprintf(stderr, "icon_png: size \"%s\" is no size\n", qPrintable(args.at(i)));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // The SVG is read and drawn anew for each size, so no icon is a resampled copy of another.
        if (!render(args.at(1), size, &image)) {
            return 1;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
        const QString file = folder + u'/' + name + QStringLiteral(".png");
        // mkpath also succeeds when the folder already exists, so a repeated run overwrites the
        // icons.
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "icon_png: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
