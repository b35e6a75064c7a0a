#include "sample/page_image.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace sample {

namespace {

// The page box of the page view at zoom 1: 13500 x 9450 twips. The words stand in its middle 9000
// twips (600 pixels), which the page panel shows whole at its design width.
constexpr int kPageWidth = 900;
constexpr int kPageHeight = 630;
constexpr double kTextLeft = 152;   // the middle of the page, with the sentence numbers left of it
constexpr double kTextRight = 745;  // leaves the page view's widening inside the middle
constexpr double kTitleBand = 70;
constexpr double kWordGap = 9;      // blank between two words
constexpr double kLineLead = 6;     // extra height of an English line
constexpr double kSceneLeast = 50;  // the picture at the foot of the page, when it fits

// The two columns of a long lesson, and its type size.
constexpr double kColumnRight = 420;
constexpr double kSecondColumnLeft = 470;
constexpr int kCompactPixels = 13;

QFont englishFont(int pixels = 26) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont chineseFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(18);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont titleFont() {
    QFont font = englishFont();
    font.setPixelSize(30);
    font.setBold(true);
    return font;
}

bool isWordToken(const QString& token) {
    return !token.isEmpty() && token.front().isLetter();
}

// A small picture at the foot of the page, as textbook pages have: sky, sun, hills and a tree;
// the lesson number varies the time of day.
void drawScene(QPainter* painter, int lessonNumber, double top) {
    const QRectF frame(kTextLeft, top, kTextRight - kTextLeft, kPageHeight - 16 - top);
    QPainterPath clip;
    clip.addRoundedRect(frame, 14, 14);
    painter->save();
    painter->setClipPath(clip);
    const bool evening = lessonNumber % 2 == 0;
    painter->fillRect(frame, evening ? QColor(0xf6, 0xc4, 0x8f) : QColor(0xbf, 0xe3, 0xf6));
    painter->setPen(Qt::NoPen);
    painter->setBrush(evening ? QColor(0xf0, 0x7f, 0x4f) : QColor(0xff, 0xd1, 0x4d));
    painter->drawEllipse(QPointF(frame.right() - 70, frame.top() + 50), 26, 26);
    painter->setBrush(QColor(0x8c, 0xc6, 0x6d));
    painter->drawEllipse(QPointF(frame.left() + 90, frame.bottom() + 40), 170, 110);
    painter->setBrush(QColor(0x6a, 0xb0, 0x4c));
    painter->drawEllipse(QPointF(frame.right() - 60, frame.bottom() + 60), 220, 120);
    painter->setBrush(QColor(0x8b, 0x5a, 0x2b));
    painter->drawRect(QRectF(frame.left() + 150, frame.top() + 90, 12, 60));
    painter->setBrush(QColor(0x3f, 0x8f, 0x3a));
    painter->drawEllipse(QPointF(frame.left() + 156, frame.top() + 80), 34, 34);
    painter->restore();
    painter->setPen(QPen(QColor(0x4f, 0x9d, 0xd6), 3));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(clip);
}

// A Chinese line broken into lines no wider than `width`, character by character: a long
// translation wraps inside the text column instead of running off the page.
QStringList wrapChinese(const QString& text, const QFontMetricsF& metrics, double width) {
    QStringList lines;
    QString line;
    for (const QChar c : text) {
        if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > width) {
            lines << line;
            line.clear();
        }
        line += c;
    }
    if (!line.isEmpty() || lines.isEmpty()) {
        lines << line;
    }
    return lines;
}

}  // namespace

namespace {

// One sentence's tokens from `left` at `top`, wrapped at `right`; `top` ends under its last line.
std::vector<PlacedToken> placeSentence(const PageSentence& sentence, const QFontMetricsF& english,
                                       double lineHeight, double gap, double left, double right,
                                       double* top) {
    std::vector<PlacedToken> placed;
    double x = left;
    for (const QString& token : sentence.tokens) {
        const bool word = isWordToken(token);
        const double width = english.horizontalAdvance(token);
        // A word follows a blank; punctuation sticks to what stands before it.
        double at = x + (word && !placed.empty() ? gap : 0);
        if (at + width > right && !placed.empty()) {
            *top += lineHeight;
            at = left;
        }
        placed.push_back({token, QRectF(at, *top, width, lineHeight), word});
        x = at + width;
    }
    *top += lineHeight;
    return placed;
}

}  // namespace

PageLayout layoutPage(const QString& title, int lessonNumber,
                      const std::vector<PageSentence>& sentences) {
    PageLayout layout;
    layout.size = QSize(kPageWidth, kPageHeight);
    layout.title = title;
    layout.lessonNumber = lessonNumber;
    const double firstTop = kTitleBand + 26;  // below the title band
    {
        const QFontMetricsF english(englishFont());
        const QFontMetricsF chinese(chineseFont());
        const double lineHeight = english.height() + kLineLead;
        double top = firstTop;
        for (const PageSentence& sentence : sentences) {
            layout.sentences.push_back(placeSentence(sentence, english, lineHeight, kWordGap,
                                                     kTextLeft, kTextRight, &top));
            layout.chineseOrigins.emplace_back(kTextLeft, top + chinese.ascent());
            layout.chinese.push_back(sentence.chinese);
            const qsizetype lines =
                wrapChinese(sentence.chinese, chinese, kTextRight - kTextLeft).size();
            top += chinese.height() * static_cast<double>(lines) + 16;
        }
        layout.textBottom = top;
    }
    if (layout.textBottom <= kPageHeight - 16) {
        return layout;
    }
    // Too long for one column: two columns of small type, the English alone.
    layout.sentences.clear();
    layout.chineseOrigins.clear();
    layout.chinese.clear();
    layout.compact = true;
    const QFontMetricsF english(englishFont(kCompactPixels));
    const double lineHeight = english.height() + kLineLead / 2;
    const size_t half = (sentences.size() + 1) / 2;
    double top = firstTop;
    double bottom = top;
    for (size_t i = 0; i < sentences.size(); ++i) {
        if (i == half) {
            bottom = top;
            top = firstTop;
        }
        const bool second = i >= half;
        layout.sentences.push_back(placeSentence(sentences[i], english, lineHeight, kWordGap / 2,
                                                 second ? kSecondColumnLeft : kTextLeft,
                                                 second ? kTextRight : kColumnRight, &top));
        layout.chineseOrigins.emplace_back();
        layout.chinese.push_back(sentences[i].chinese);
        top += 2;
    }
    layout.textBottom = std::max(top, bottom);
    return layout;
}

QImage drawPage(const PageLayout& layout, double zoom) {
    const QSize size(int(std::lround(layout.size.width() * zoom)),
                     int(std::lround(layout.size.height() * zoom)));
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xfb, 0xf8, 0xef));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(zoom, zoom);

    // Title band with the lesson number in a badge.
    const double middle = kTitleBand / 2;
    painter.fillRect(QRectF(0, 0, layout.size.width(), kTitleBand), QColor(0x4f, 0x9d, 0xd6));
    painter.setBrush(QColor(0xff, 0xd1, 0x4d));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(kTextLeft - 40, middle), 24, 24);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.setFont(titleFont());
    painter.drawText(QRectF(kTextLeft - 64, middle - 24, 48, 48), Qt::AlignCenter,
                     QString::number(layout.lessonNumber));
    painter.setPen(Qt::white);
    painter.drawText(QPointF(kTextLeft, middle + QFontMetricsF(titleFont()).ascent() / 2 - 4),
                     layout.title);

    // Sentences: a number in a circle, the English words, the Chinese line.
    const int pixels = layout.compact ? kCompactPixels : 26;
    const double badge = layout.compact ? 7 : 15;
    const double lead = layout.compact ? kLineLead / 2 : kLineLead;
    const QFont english = englishFont(pixels);
    const QFontMetricsF metrics(english);
    for (size_t i = 0; i < layout.sentences.size(); ++i) {
        const auto& tokens = layout.sentences[i];
        if (tokens.empty()) {
            continue;
        }
        const QRectF& first = tokens.front().rect;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xe9, 0x6f, 0x51));
        // The number left of the sentence's first line, in the margin of its column.
        const QPointF centre(first.left() - 2 * badge + 2, first.center().y());
        painter.drawEllipse(centre, badge, badge);
        painter.setPen(Qt::white);
        QFont number = english;
        number.setPixelSize(layout.compact ? 9 : 18);
        number.setBold(true);
        painter.setFont(number);
        painter.drawText(QRectF(centre.x() - badge, centre.y() - badge, 2 * badge, 2 * badge),
                         Qt::AlignCenter, QString::number(i + 1));
        painter.setFont(english);
        painter.setPen(QColor(0x22, 0x22, 0x22));
        for (const PlacedToken& token : tokens) {
            const double baseline = token.rect.top() + lead / 2 + metrics.ascent();
            painter.drawText(QPointF(token.rect.left(), baseline), token.text);
        }
        if (layout.compact) {
            continue;
        }
        painter.setFont(chineseFont());
        painter.setPen(QColor(0x6b, 0x6b, 0x6b));
        const QFontMetricsF chinese(chineseFont());
        QPointF origin = layout.chineseOrigins[i];
        for (const QString& line :
             wrapChinese(layout.chinese[i], chinese, kTextRight - kTextLeft)) {
            painter.drawText(origin, line);
            origin.ry() += chinese.height();
        }
    }
    const double sceneTop = layout.textBottom + 8;
    if (kPageHeight - 16 - sceneTop >= kSceneLeast) {
        drawScene(&painter, layout.lessonNumber, sceneTop);
    }
    painter.end();
    return image;
}

QRect toTwips(const QRectF& pixels) {
    const int left = int(std::floor(pixels.left() * kTwipsPerPixel));
    const int top = int(std::floor(pixels.top() * kTwipsPerPixel));
    const int right = int(std::ceil(pixels.right() * kTwipsPerPixel));
    const int bottom = int(std::ceil(pixels.bottom() * kTwipsPerPixel));
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace sample
