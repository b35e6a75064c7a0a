// The page click regions of a click-to-read lesson, placed at the opening: every token label k gets
// a click region PictureClickLabel(k) over the word printed on the page and an underline
// PictureClickLine(k) under it, from the word's rectangle (subfield 5 of its token) and underline
// field (subfield 6), in twips of the page at zoom 1 times the page zoom. Which regions can be
// clicked is decided later in the opening; this only places them.
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

// The four numbers of a "/"-separated field, each read by its leading number (a part without one
// reads 0); the fourth is everything after the third "/", a missing part reads 0.
struct Four {
    double a = 0, b = 0, c = 0, d = 0;
};

Four fourNumbers(const QString& field) {
    Four n;
    const int s1 = field.indexOf(QLatin1Char('/'));
    const int s2 = s1 < 0 ? -1 : field.indexOf(QLatin1Char('/'), s1 + 1);
    const int s3 = s2 < 0 ? -1 : field.indexOf(QLatin1Char('/'), s2 + 1);
    using platform::runtime::val;
    n.a = val(s1 < 0 ? field : field.left(s1));
    if (s1 >= 0) {
        n.b = val(field.mid(s1 + 1, s2 < 0 ? -1 : s2 - s1 - 1));
    }
    if (s2 >= 0) {
        n.c = val(field.mid(s2 + 1, s3 < 0 ? -1 : s3 - s2 - 1));
    }
    if (s3 >= 0) {
        n.d = val(field.mid(s3 + 1));
    }
    return n;
}

// An underline field that asks for the default line along the region's lower edge.
bool isDefaultUnderline(const QString& field) {
    return field.isEmpty() || field.startsWith(QLatin1Char('0')) ||
           field.startsWith(QStringLiteral("-15"));
}

}  // namespace

void Form1::ResetPageRegionFields() {
    pageRectField_.clear();
    pageLineField_.clear();
}

void Form1::PlacePageRegion(int k, const QString& token) {
    const double z = PictureZoomIndex.toVal();
    const float d = DpiRatio;
    platform::forms::Label& region = PictureClickLabel(k);
    platform::forms::Line& line = PictureClickLine(k);

    // The first seven "$" of the token: subfield 5 is cut when the sixth closes it, subfield 6
    // when the seventh does; otherwise the field cut last in this opening stands for it.
    int dollars[7] = {-1, -1, -1, -1, -1, -1, -1};
    for (int i = 0, from = 0; i < 7; ++i) {
        const int at = token.indexOf(QLatin1Char('$'), from);
        if (at < 0) {
            break;
        }
        dollars[i] = at;
        from = at + 1;
    }
    if (dollars[5] >= 0) {
        pageRectField_ = token.mid(dollars[4] + 1, dollars[5] - dollars[4] - 1);
    }
    if (dollars[6] >= 0) {
        pageLineField_ = token.mid(dollars[5] + 1, dollars[6] - dollars[5] - 1);
    }
    const Four rect = fourNumbers(pageRectField_);

    // The region reset. A rectangle without width or height leaves the size the label takes
    // for the word's surface text and a blank in the template's font.
    if (rect.c == 0 || rect.d == 0) {
        const int cut = token.indexOf(QLatin1Char('$'));
        region.setCaption((cut < 0 ? token : token.left(cut)) + QLatin1Char(' '));
        region.setAutoSize(true);
    }
    // Sizing off before the caption empties, so that the measured size stays.
    region.setAutoSize(false);
    region.setCaption(QString());
    region.setLeft(0);
    region.setTop(0);
    region.zOrder(0);
    line.setX1(15);
    line.setX2(15);
    line.setY1(15);
    line.setY2(15);

    // The rectangle, each number only when it is not 0; the region reaches 30 twips beyond the
    // word's right edge.
    if (rect.a != 0) {
        region.setLeft(static_cast<float>(z * rect.a));
    }
    if (rect.b != 0) {
        region.setTop(static_cast<float>(z * rect.b));
    }
    if (rect.c != 0) {
        region.setWidth(static_cast<float>(z * (rect.c + 30 * d)));
    }
    if (rect.d != 0) {
        region.setHeight(static_cast<float>(z * rect.d));
    }

    // The underline: along the region's lower edge, or where its field says.
    if (isDefaultUnderline(pageLineField_)) {
        const float y = region.top() + region.height() - 15 * d;
        line.setX1(region.left());
        line.setX2(region.left() + region.width());
        line.setY1(y);
        line.setY2(y);
    } else {
        const Four at = fourNumbers(pageLineField_);
        line.setX1(static_cast<float>(z * at.a));
        line.setX2(static_cast<float>(z * at.b));
        line.setY1(static_cast<float>(z * at.c));
        line.setY2(static_cast<float>(z * at.d));
    }
}

}  // namespace Didede
