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

void appendNotes(Pcm* pcm, const std::vector<Note>& notes) {
    for (const Note& note : notes) {
        const int count = note.ms * kRate / 1000;
        const int attack = std::max(1, kRate / 200);
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            const double envelope =
                std::min(1.0, double(i) / attack) * std::exp(-4.0 * double(i) / count);
            const double wave = std::sin(2 * std::numbers::pi * note.hz * t);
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
    appendSilence(&pcm, kRate / 50);
    return pcm;
}

QImage bookTabImage(bool chosen) {
    QImage image(78, 27, QImage::Format_RGB32);
    image.fill(QColor(0xf4, 0xf1, 0xea));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(1, 2, 76, 30), 6, 6);
    painter.fillPath(tab, chosen ? QColor(0xff, 0xff, 0xff) : QColor(0xc9, 0xd8, 0xe8));
    painter.setPen(QPen(QColor(0x87, 0x54, 0x58), 1));
    painter.drawPath(tab);
    return image;
}

QImage checkBoxImage(bool checked) {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    painter.drawRect(QRectF(1.5, 1.5, 12, 12));
    if (checked) {
        painter.setPen(QPen(QColor(0x2a, 0x8a, 0x3a), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(6.8, 11), QPointF(12, 4.5)}));
    }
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

}  // namespace sample
