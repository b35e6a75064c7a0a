#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/forms/fonts.h"
#include "platform/forms/screen.h"

namespace {

using namespace platform::forms;

const QString kUMing = QStringLiteral("AR PL UMing CN");

// The sizes the windows set their Song-face text in, in points.
constexpr float kSizes[] = {9.0f, 10.5f, 12.0f, 14.25f, 18.0f};

Font songFont(const char* name, float size, bool bold = false) {
    Font f;
    f.name = QString::fromUtf8(name);
    f.size = size;
    f.bold = bold;
    return f;
}

// UMing alone, as the Song faces were drawn before they had a Latin face. Reached through a
// substitution as they are: a font that names UMing outright may take another engine from Qt's
// cache, whose leading differs by a pixel at some sizes.
QFont umingAt(float size, bool bold = false) {
    static const QString alone = [] {
        const QString name = QStringLiteral("UMing alone");
        QFont::insertSubstitution(name, kUMing);
        return name;
    }();
    QFont f(alone);
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

// `text` drawn in black on white, in a box twice the line high, from the same origin each time.
QImage drawn(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    const int side = metrics.height() * 2;
    QImage image(side * std::max<int>(1, text.size()), side, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(side / 4, side / 4 + metrics.ascent(), text);
    return image;
}

// How differently two glyphs are inked, from 0 (the same) to 1 (no ink in common): the summed
// difference of ink over the summed ink of the darker of the two, pixel by pixel.
double inkDifference(const QImage& a, const QImage& b) {
    double differs = 0;
    double inked = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int inkA = 255 - qGray(a.pixel(x, y));
            const int inkB = 255 - qGray(b.pixel(x, y));
            differs += std::abs(inkA - inkB);
            inked += std::max(inkA, inkB);
        }
    }
    return inked > 0 ? differs / inked : 0;
}

TEST(SongFaces, DrawTheLettersLAndCapitalIAndTheDigitOneApart) {
    // UMing draws "l" and "1" nearly alike ("He11o"); the program's Song faces must not.
    for (const char* name : {"新宋体", "宋体", "仿宋"}) {
        for (const float size : kSizes) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(size) + " pt");
            const QFont font = toQFont(songFont(name, size));
            const QImage l = drawn(font, QStringLiteral("l"));
            const QImage capitalI = drawn(font, QStringLiteral("I"));
            const QImage one = drawn(font, QStringLiteral("1"));
            const double lOne = inkDifference(l, one);
            const double lI = inkDifference(l, capitalI);
            const double iOne = inkDifference(capitalI, one);
            EXPECT_GE(lOne, 0.45) << "l and 1 look alike";
            EXPECT_GE((lOne + lI + iOne) / 3, 0.4) << "l " << lI << " I " << iOne << " 1";
        }
    }
}

TEST(SongFaces, KeepUMingsLinesAndWidthsForLatinAndChineseText) {
    // The design boxes were measured in a face with a one-em line and half-em Latin letters; the
    // Latin letters' face must change neither, at any size or weight.
    QString latin;
    for (char16_t c = 0x20; c < 0x7F; ++c) {
        latin += QChar(c);
    }
    latin += QStringLiteral("éüßçñ");
    const QString mixed = QStringLiteral("I like yellow, 我喜欢黄色。\"Hello,\" said Lily (11).");
    for (const bool bold : {false, true}) {
        for (const float size : {6.0f, 7.5f, 8.0f, 9.0f, 10.0f, 10.5f, 11.0f, 12.0f, 14.25f, 15.0f,
                                 18.0f, 22.0f, 36.0f}) {
            SCOPED_TRACE(std::to_string(size) + (bold ? " pt bold" : " pt"));
            const QFontMetricsF song(toQFont(songFont("新宋体", size, bold)));
            const QFontMetricsF uming(umingAt(size, bold));
            EXPECT_EQ(song.ascent(), uming.ascent());
            EXPECT_EQ(song.descent(), uming.descent());
            EXPECT_EQ(song.height(), uming.height());
            EXPECT_EQ(song.lineSpacing(), uming.lineSpacing());
            for (const QChar c : latin) {
                EXPECT_EQ(song.horizontalAdvance(c), uming.horizontalAdvance(c))
                    << QString(c).toStdString();
            }
            EXPECT_EQ(song.horizontalAdvance(mixed), uming.horizontalAdvance(mixed));
            // As a label lays it out, wrapped into a narrow box. (Qt's wrapping also counts how
            // far a line's last glyph inks past its advance; emboldened at the smallest sizes the
            // two faces' glyphs overhang differently, so bold text is left out of this check.)
            if (bold) {
                continue;
            }
            const QRect box(0, 0, int(song.horizontalAdvance(mixed) / 3), 1000);
            EXPECT_EQ(QFontMetrics(toQFont(songFont("宋体", size, bold)))
                          .boundingRect(box, Qt::TextWordWrap, mixed),
                      QFontMetrics(umingAt(size, bold)).boundingRect(box, Qt::TextWordWrap, mixed));
        }
    }
}

TEST(SongFaces, InkLatinLettersNoHigherOrLowerThanUMingInksItsOwn) {
    // Captions sit in boxes one line high: letters that reached further up or down than UMing's
    // would be cut where UMing's were whole.
    const QString latin = QStringLiteral("gjpqy_()[]{}|AbdfhklÀÉ");
    const QString all = latin + QStringLiteral("中国的了");
    for (const float size : kSizes) {
        SCOPED_TRACE(std::to_string(size) + " pt");
        const QRect song = QFontMetrics(toQFont(songFont("新宋体", size))).tightBoundingRect(latin);
        const QRect uming = QFontMetrics(umingAt(size)).tightBoundingRect(all);
        EXPECT_GE(song.top(), uming.top());
        EXPECT_LE(song.bottom(), uming.bottom());
    }
}

TEST(SongFaces, DrawChineseAndFullWidthMarksInUMing) {
    for (const float size : kSizes) {
        SCOPED_TRACE(std::to_string(size) + " pt");
        const QString text = QStringLiteral("新朋友，“你好”…—");
        EXPECT_EQ(drawn(toQFont(songFont("新宋体", size)), text), drawn(umingAt(size), text));
    }
}

TEST(SongFaces, AreListedAndShownAsUMingNotAsTheirLatinFace) {
    const QFont song = toQFont(songFont("新宋体", 9.0f));
    EXPECT_EQ(drawingFamily(song), kUMing);
    EXPECT_EQ(drawingFamily(toQFont(songFont("Arial", 9.0f))), QStringLiteral("Liberation Sans"));
    const QString latinFace = QFontInfo(song).family();
    EXPECT_NE(latinFace, kUMing) << "the Latin letters are drawn by UMing itself";
    EXPECT_FALSE(installedFontNames().contains(latinFace))
        << "a Latin-only face is no font to choose";
    EXPECT_TRUE(Screen::fonts().contains(QStringLiteral("宋体")));
}

}  // namespace
