/*
 * Synthesises short decaying sine notes as 16-bit samples, paints small fixed-design pictures with
 * QPainter, and encodes a picture as GIF bytes by hand. The functions share no mutable state, so
 * they can be called in any order. The sounds go through one note generator and end in a short
 * silence. The pictures come in two kinds: opaque RGB32 ones on a filled ground, and ARGB32 ones
 * on a clear ground. That difference carries through to the encoder, which looks at the alpha
 * channel to decide whether the file needs a transparent colour.
 */
#include "sample/interface_media.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <vector>

namespace sample {

namespace {

constexpr int kRate = 22050;

// One note: frequency, length and loudness (0 to 1), with a soft attack and decay.
struct Note {
    double hz;
    int ms;
    double level;
};

// Appends the notes one after another without a gap. Phase and envelope restart at zero for each
// note, so it begins on a zero sample instead of a jump that would be heard as a click.
void appendNotes(Pcm* pcm, const std::vector<Note>& notes) {
    for (const Note& note : notes) {
        // Whole samples, rounded down: 25 ms gives 25 * 22050 / 1000 = 551.
        const int count = note.ms * kRate / 1000;
        // The rise takes 22050 / 200 = 110 samples, about 5 ms. The lower bound of 1 keeps the
        // division below valid if the rate is ever made very small.
        const int attack = std::max(1, kRate / 200);
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            // A linear rise multiplied by an exponential fall that is scaled to the note's length,
            // so a note of any length ends near e^-4, about 2% of full level. In a 551-sample note
            // the peak comes at sample 110, at about 0.45.
            const double envelope =
                std::min(1.0, double(i) / attack) * std::exp(-4.0 * double(i) / count);
            const double wave = std::sin(2 * std::numbers::pi * note.hz * t);
            // With a level of at most 1 the value stays within 30000 either way, which fits a
            // qint16.
            pcm->samples.push_back(qint16(std::lround(wave * envelope * note.level * 30000)));
        }
    }
}

}  // namespace

Pcm chimeSound(Chime chime) {
    Pcm pcm;
    pcm.sampleRate = kRate;
    switch (chime) {
        case Chime::Click:
            appendNotes(&pcm, {{1800, 25, 0.5}});
            break;
        case Chime::Release:
            appendNotes(&pcm, {{1200, 20, 0.35}});
            break;
        case Chime::Right:
            appendNotes(&pcm, {{880, 90, 0.5}, {1320, 140, 0.5}});
            break;
        case Chime::Wrong:
            appendNotes(&pcm, {{196, 220, 0.6}});
            break;
        case Chime::Done:
            appendNotes(&pcm, {{660, 90, 0.5}, {880, 90, 0.5}, {1320, 180, 0.5}});
            break;
        case Chime::Welcome:
            appendNotes(&pcm, {{523, 120, 0.4}, {659, 120, 0.4}, {784, 260, 0.4}});
            break;
    }
    // 22050 / 50 = 441 samples, 20 ms of silence after the last note.
    appendSilence(&pcm, kRate / 50);
    return pcm;
}

QImage bookTabImage(bool chosen) {
    QImage image(78, 27, QImage::Format_RGB32);
    image.fill(QColor(0xf4, 0xf1, 0xea));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tab;
    // The shape reaches down to y = 32 in a picture 27 high, so its lower edge and lower round
    // corners are cut off and the tab looks open at the bottom.
    tab.addRoundedRect(QRectF(1, 2, 76, 30), 6, 6);
    painter.fillPath(tab, chosen ? QColor(0xff, 0xff, 0xff) : QColor(0xc9, 0xd8, 0xe8));
    painter.setPen(QPen(QColor(0x87, 0x54, 0x58), 1));
    painter.drawPath(tab);
    return image;
}

QImage checkBoxImage(bool checked, int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The design is laid out on a 16-unit grid and scaled as a whole, pen widths included: a side
    // of 32 doubles everything.
    painter.scale(side / 16.0, side / 16.0);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    // The half-unit offset puts the 1-unit outline exactly on whole pixels at side 16; whole
    // coordinates would smear it over two.
    painter.drawRect(QRectF(1.5, 1.5, 12, 12));
    if (checked) {
        painter.setPen(QPen(QColor(0x2a, 0x8a, 0x3a), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(6.8, 11), QPointF(12, 4.5)}));
    }
    return image;
}

QImage subtitleCheckImage(bool chinese, bool checked) {
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The box has the default side of 16 and fills the left half; the coloured bar starts at x =
    // 17, clear of it.
    painter.drawImage(QPointF(0, 0), checkBoxImage(checked));
    painter.setPen(Qt::NoPen);
    painter.setBrush(chinese ? QColor(0xc8, 0x3a, 0x32) : QColor(0x2f, 0x5f, 0xb3));
    painter.drawRoundedRect(QRectF(17, 4, 13, 8), 2, 2);
    return image;
}

QImage treeNodeImage(bool course) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (course) {
        painter.setPen(QPen(QColor(0x30, 0x50, 0x90), 1));
        painter.setBrush(QColor(0x5b, 0x8d, 0xd6));
        painter.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(QPointF(5, 1.5), QPointF(5, 14.5));
    } else {
        painter.setPen(QPen(QColor(0x77, 0x77, 0x77), 1));
        painter.setBrush(QColor(0xfc, 0xfc, 0xf4));
        painter.drawRect(QRectF(3.5, 1.5, 9, 13));
        for (qreal y : {5.0, 8.0, 11.0}) {
            painter.drawLine(QPointF(5.5, y), QPointF(10.5, y));
        }
    }
    return image;
}

QImage didedeLogoImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf0, 0x8a, 0x24));
    painter.drawEllipse(QRectF(1, 1, 30, 30));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(9, 8, 14, 16), 3, 3);
    // The disc's own colour again, so the bar looks like a hole cut through the white shape.
    painter.setBrush(QColor(0xf0, 0x8a, 0x24));
    painter.drawRect(QRectF(12, 11, 5, 10));
    return image;
}

QImage didedeIconImage(DidedeIcon icon) {
    // On a clear ground: the icons stand on panels of the learner's background colour.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QColor blue(0x2f, 0x6f, 0xc0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    switch (icon) {
        case DidedeIcon::Point:
            painter.drawEllipse(QRectF(5, 5, 6, 6));
            break;
        case DidedeIcon::Read:
        // Both speaker icons share the body and cone; SenRead then adds a sound wave.
        case DidedeIcon::SenRead: {
            painter.drawRect(QRectF(2, 6, 3, 4));
            const QPointF cone[] = {{5, 6}, {9, 2}, {9, 14}, {5, 10}};
            painter.drawPolygon(cone, 4);
            if (icon == DidedeIcon::SenRead) {
                painter.setPen(QPen(blue, 1));
                painter.setBrush(Qt::NoBrush);
                // Qt counts arc angles in sixteenths of a degree, anticlockwise from three
                // o'clock, so this runs from -60 to +60 degrees and bulges to the right, away from
                // the cone.
                painter.drawArc(QRectF(8, 4, 6, 8), -60 * 16, 120 * 16);
            }
            break;
        }
        case DidedeIcon::WordAdd:
            painter.drawRect(QRectF(7, 3, 2, 10));
            painter.drawRect(QRectF(3, 7, 10, 2));
            break;
    }
    return image;
}

QByteArray gifBytes(const QImage& source) {
    // A picture with a clear ground keeps it: its pixels less than half covered take one colour
    // the picture does not use, which the file names transparent; the others are made opaque.
    const bool clear = source.hasAlphaChannel();
    const QRgb key = qRgb(0xff, 0x00, 0xfe);
    QImage opaque = source.convertToFormat(QImage::Format_ARGB32);
    if (clear) {
        for (int y = 0; y < opaque.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(opaque.scanLine(y));
            for (int x = 0; x < opaque.width(); ++x) {
                // GIF has no partial cover, so alpha is cut at half: 127 becomes the key colour,
                // 128 becomes fully opaque.
                line[x] = qAlpha(line[x]) < 128 ? key : (line[x] | 0xff000000u);
            }
        }
    }
    const QImage image = opaque.convertToFormat(QImage::Format_RGB32)
                             .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QList<QRgb> colours = image.colorTable();
    // An exact colour match. The result is -1 when the key is not in the table, and then no
    // transparency block is written.
    const qsizetype transparent = clear ? colours.indexOf(key | 0xff000000u) : -1;
    // The header flags announce 256 entries, so a reader skips exactly 768 bytes of table; a
    // shorter one would shift everything after it.
    while (colours.size() < 256) {
        colours.append(qRgb(0, 0, 0));
    }
    QByteArray out("GIF89a");
    // GIF stores 16-bit numbers low byte first: 300 goes out as 0x2c, 0x01.
    const auto word = [&out](int v) {
        out.append(char(v & 0xff));
        out.append(char((v >> 8) & 0xff));
    };
    word(image.width());
    word(image.height());
    out.append(char(0xf7));  // a global colour table of 256 entries
    out.append(char(0));
    out.append(char(0));
    for (QRgb c : colours.mid(0, 256)) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    if (transparent >= 0) {
        // The graphic control extension: no delay, the key's entry transparent.
        out.append(char(0x21));
        out.append(char(0xf9));
        out.append(char(4));
        out.append(char(0x01));
        word(0);
        out.append(char(transparent));
        out.append(char(0));
    }
    out.append(',');
    word(0);
    word(0);
    word(image.width());
    word(image.height());
    out.append(char(0));
    out.append(char(8));  // minimum code size
    // The codes, 9 bits each, least significant bit first.
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    // Between calls fewer than 8 bits wait in `bits`, so adding 9 never exceeds 16 and cannot
    // overflow. From empty, code 256 sends out byte 0x00 and leaves one set bit; code 5 then makes
    // 1 | 5 << 1 = 11, sends 0x0b and leaves two zero bits.
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 9;
        while (count >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    };
    // A decoder adds a table entry for each code after the first that follows a clear, starting at
    // 258. With 254 pixels per run the last entry is 510, so the table never reaches the 512
    // entries at which codes widen to 10 bits. A larger run would break the fixed 9-bit output.
    constexpr int kClear = 256, kEnd = 257, kRun = 254;
    // Starting at the limit makes the first pixel emit a clear code before itself.
    int sinceClear = kRun;
    for (int y = 0; y < image.height(); ++y) {
        // Rows are fetched one by one because Qt pads them to 4 bytes: a 78-pixel row occupies 80.
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (sinceClear == kRun) {
                put(kClear);
                sinceClear = 0;
            }
            // The pixel's colour index is itself a valid code, so nothing is compressed and a
            // picture costs slightly more than 9 bits per pixel.
            put(line[x]);
            ++sinceClear;
        }
    }
    put(kEnd);
    // The last byte is filled up with zero bits; without it the end code could be cut short.
    if (count > 0) {
        data.append(char(bits & 0xff));
    }
    // Each block has a one-byte length, hence at most 255 bytes. A 78 x 27 picture has 2106
    // pixels, 9 clears and an end code: 2381 bytes, in 9 full blocks and one of 86. The zero
    // length after the loop ends the list.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(';');
    return out;
}

}  // namespace sample
