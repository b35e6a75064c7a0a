// The textbook page of a Didede click-to-read lesson: laid out once at zoom 1, where every word
// gets its rectangle in pixels (15 twips each), and drawn with QPainter at any zoom, so that the
// words on the picture lie exactly where their rectangles say.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace sample {

// Twips per pixel of the page at zoom 1.
inline constexpr int kTwipsPerPixel = 15;

// The text of one sentence on the page: its tokens (words and punctuation, in order) and its
// Chinese line.
struct PageSentence {
    QStringList tokens;
    QString chinese;
};

// A token placed on the page at zoom 1.
struct PlacedToken {
    QString text;
    QRectF rect;  // pixels at zoom 1: left, top, advance width, line height
    bool isWord = false;
};

// A laid-out page: its size at zoom 1, the title, and per sentence its placed tokens and Chinese.
struct PageLayout {
    QSize size;
    QString title;
    int lessonNumber = 0;
    std::vector<std::vector<PlacedToken>> sentences;
    std::vector<QPointF> chineseOrigins;  // baseline start of each sentence's Chinese line
    std::vector<QString> chinese;
    double textBottom = 0;  // below the last sentence's Chinese line
    // A lesson too long for the page in one column stands in two, in a smaller type, without its
    // Chinese lines.
    bool compact = false;
};

// Lays out a lesson page at zoom 1: 900 x 630 pixels (13500 x 9450 twips, the page box of the page
// view), every word within the middle 600 pixels; a long lesson in two columns of small type.
// Needs a QGuiApplication (fonts).
PageLayout layoutPage(const QString& title, int lessonNumber,
                      const std::vector<PageSentence>& sentences);

// Draws the page at `zoom` (0.9 for the page view): an image of size × zoom, rounded.
QImage drawPage(const PageLayout& layout, double zoom);

// A rectangle of pixels at zoom 1 as whole twips of the page at zoom 1 (left, top, width, height).
QRect toTwips(const QRectF& pixels);

}  // namespace sample
