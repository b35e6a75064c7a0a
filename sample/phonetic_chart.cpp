/*
 * Paints the phonetic chart picture and builds the speech input for its sounds, both by walking
 * the same cell table of lumeno/phonetic. Cell positions are in twips and are turned into pixels
 * before anything is drawn, so the legend, the board and the buttons stay lined up with the table.
 * The picture is painted back to front: ground, title and hint, legend boxes, board, then the
 * buttons with their symbols. The speech list looks up each cell's symbol in a phoneme table and
 * keeps one entry per sound file. Neither result depends on the other, so they can be asked for in
 * either order.
 */
#include "sample/phonetic_chart.h"

#include "lumeno/phonetic/phonetic_cells.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QSet>

namespace sample {

namespace {

// A double, so the divisions by it keep their fraction whatever number type the cells use: 100
// twips are 6.67 pixels, not 6.
constexpr double kTwipsPerPixel = 15;

// The second family is whichever of the two fonts is not `first`, so a character that the first
// font lacks is looked for in the other one before Qt falls back to the system's choice.
QFont chartFont(const QString& first, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({first, first == QLatin1String("DejaVu Sans")
                                 ? QStringLiteral("Noto Sans CJK SC")
                                 : QStringLiteral("DejaVu Sans")});
    // A size in pixels, not points, keeps the text the same size whatever resolution the paint
    // device reports.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont chineseFont(int pixelSize, bool bold = false) {
    return chartFont(QStringLiteral("Noto Sans CJK SC"), pixelSize, bold);
}

QFont symbolFont(int pixelSize) {
    return chartFont(QStringLiteral("DejaVu Sans"), pixelSize, true);
}

// A cell's rectangle in pixels.
QRectF cellRect(const lumeno::PhoneticCell& cell) {
    // A cell 600 twips wide at left 3000 comes out 40 pixels wide at left 200.
    return {cell.left / kTwipsPerPixel, cell.top / kTwipsPerPixel, cell.width / kTwipsPerPixel,
            cell.height / kTwipsPerPixel};
}

// The vertical extent (pixels) of the cells `first` to `last`.
std::pair<double, double> rowsSpan(int first, int last) {
    // The starting values lie beyond any row, so the first cell replaces them. An empty range
    // (`first` above `last`) would hand them back unchanged, so callers pass `first` no greater
    // than `last`.
    double top = 1e9;
    double bottom = 0;
    for (int n = first; n <= last; ++n) {
        // The result is dereferenced at once, so both ends of the range must be cell numbers that
        // the table holds; the calls below stay within 1 to 48.
        const QRectF r = cellRect(*lumeno::PhoneticCellAt(n));
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.bottom());
    }
    return {top, bottom};
}

// A legend box with its text, spanning cells `first` to `last` vertically.
void legendBox(QPainter* painter, double left, double width, int first, int last,
               const QString& text, const QColor& fill) {
    const auto [top, bottom] = rowsSpan(first, last);
    // Two pixels come off at the top and the bottom, so the boxes of two groups whose rows touch
    // still stand 4 pixels apart.
    const QRectF box(left, top + 2, width, bottom - top - 4);
    painter->setPen(QPen(QColor(0x5a, 0x7a, 0x4a), 1));
    painter->setBrush(fill);
    painter->drawRoundedRect(box, 5, 5);
    painter->setPen(QColor(0x22, 0x33, 0x22));
    painter->setFont(chineseFont(13, true));
    // Tall boxes write their text downwards, one character a line.
    if (box.height() > 2.5 * box.width()) {
        // A box 30 pixels wide gets here when it is more than 75 pixels high, one 86 pixels wide
        // only above 215.
        QString vertical;
        for (const QChar c : text) {
            vertical += c;
            vertical += QLatin1Char('\n');
        }
        // Without this the trailing line break would count as an empty last line and push the
        // centred text upwards.
        vertical.chop(1);
        painter->drawText(box, Qt::AlignCenter, vertical);
    } else {
        painter->drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    }
}

}  // namespace

QImage phoneticChartImage() {
    QImage image(lumeno::kPhoneticChartPictureWidth, lumeno::kPhoneticChartPictureHeight,
                 QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the whole ground is filled before anything is
    // painted on it.
    image.fill(QColor(0xf4, 0xf1, 0xe6));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Title and hint.
    painter.setPen(QColor(0x1f, 0x4e, 0x2c));
    painter.setFont(chineseFont(22, true));
    painter.drawText(QRectF(16, 12, 240, 34), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("英语音标"));
    painter.setPen(QColor(0x80, 0x40, 0x20));
    painter.setFont(chineseFont(13));
    painter.drawText(QRectF(280, 16, 244, 28), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("点击音标按钮即可发音"));

    // The legend: all symbols, then consonants and vowels, then their groups beside the rows.
    const QColor pale(0xe2, 0xee, 0xd6);
    // The numbers after the painter are left edge and width, then first and last cell. The three
    // columns end at 40, 76 and 168 pixels, clear of the board's left edge at 178. In the last
    // column the ranges 1-11, 12-28, 29-33, 34-40 and 41-48 cover every cell once, so a change to
    // the table's order must be followed here.
    legendBox(&painter, 10, 30, 1, 48, QStringLiteral("全部音标"), QColor(0xd3, 0xe4, 0xc2));
    legendBox(&painter, 46, 30, 1, 28, QStringLiteral("辅音"), pale);
    legendBox(&painter, 46, 30, 29, 48, QStringLiteral("元音"), pale);
    legendBox(&painter, 82, 86, 1, 11, QStringLiteral("清辅音"), QColor(0xf8, 0xf4, 0xd8));
    legendBox(&painter, 82, 86, 12, 28, QStringLiteral("浊辅音"), QColor(0xf8, 0xf4, 0xd8));
    legendBox(&painter, 82, 86, 29, 33, QStringLiteral("长元音"), QColor(0xf8, 0xe6, 0xd8));
    legendBox(&painter, 82, 86, 34, 40, QStringLiteral("短元音"), QColor(0xf8, 0xe6, 0xd8));
    legendBox(&painter, 82, 86, 41, 48, QStringLiteral("双元音"), QColor(0xf8, 0xe6, 0xd8));

    // The green board and its buttons.
    const auto [boardTop, boardBottom] = rowsSpan(1, 48);
    // The board is 352 pixels wide and ends at 530, with 10 pixels to spare above the first row
    // and below the last. It must be painted before the buttons, or it would cover them.
    const QRectF board(178, boardTop - 10, 536 - 178 - 6, boardBottom - boardTop + 20);
    painter.setPen(QPen(QColor(0x6b, 0x4a, 0x2a), 4));
    painter.setBrush(QColor(0x2f, 0x6b, 0x3f));
    painter.drawRoundedRect(board, 8, 8);
    for (const lumeno::PhoneticCell& cell : lumeno::PhoneticCells()) {
        // Drawn 2 pixels smaller on each side than its cell, so the green shows between
        // neighbouring buttons.
        const QRectF button = cellRect(cell).adjusted(2, 2, -2, -2);
        painter.setPen(QPen(QColor(0xc8, 0xd8, 0xc0), 1));
        painter.setBrush(QColor(0xfb, 0xfa, 0xf2));
        painter.drawRoundedRect(button, 5, 5);
        const QString symbol = QString::fromUtf8(cell.symbol);
        painter.setPen(QColor(0x1a, 0x1a, 0x1a));
        // The size counts UTF-16 units: a single letter such as "p" is set at 18 pixels, while
        // "tʃ" or "iː" has two and gets 15 to fit its button.
        painter.setFont(symbolFont(symbol.size() > 1 ? 15 : 18));
        painter.drawText(button, Qt::AlignCenter, symbol);
    }
    return image;
}

// Walks the cells in order and emits a sound at the first cell that names its file, so the order
// of the result is that of the table and not of the hash.
std::vector<PhoneticSound> phoneticSounds() {
    // espeak-ng's phoneme names for the symbols of the chart (British English).
    const QHash<QString, QString> phonemes = {
        {QStringLiteral("p"), QStringLiteral("p@")},
        {QStringLiteral("t"), QStringLiteral("t@")},
        {QStringLiteral("k"), QStringLiteral("k@")},
        {QStringLiteral("f"), QStringLiteral("f@")},
        {QStringLiteral("s"), QStringLiteral("s@")},
        {QStringLiteral("θ"), QStringLiteral("T@")},
        {QStringLiteral("ʃ"), QStringLiteral("S@")},
        {QStringLiteral("h"), QStringLiteral("h@")},
        {QStringLiteral("tʃ"), QStringLiteral("tS@")},
        {QStringLiteral("ts"), QStringLiteral("ts@")},
        {QStringLiteral("tr"), QStringLiteral("tr@")},
        {QStringLiteral("b"), QStringLiteral("b@")},
        {QStringLiteral("d"), QStringLiteral("d@")},
        {QStringLiteral("g"), QStringLiteral("g@")},
        {QStringLiteral("v"), QStringLiteral("v@")},
        {QStringLiteral("ð"), QStringLiteral("D@")},
        {QStringLiteral("z"), QStringLiteral("z@")},
        {QStringLiteral("ʒ"), QStringLiteral("Z@")},
        {QStringLiteral("r"), QStringLiteral("r@")},
        {QStringLiteral("dʒ"), QStringLiteral("dZ@")},
        {QStringLiteral("dz"), QStringLiteral("dz@")},
        {QStringLiteral("dr"), QStringLiteral("dr@")},
        {QStringLiteral("j"), QStringLiteral("j@")},
        {QStringLiteral("w"), QStringLiteral("w@")},
        {QStringLiteral("m"), QStringLiteral("m@")},
        {QStringLiteral("n"), QStringLiteral("n@")},
        {QStringLiteral("ŋ"), QStringLiteral("N@")},
        {QStringLiteral("l"), QStringLiteral("l@")},
        {QStringLiteral("iː"), QStringLiteral("i:")},
        {QStringLiteral("əː"), QStringLiteral("3:")},
        {QStringLiteral("ɑː"), QStringLiteral("A:")},
        {QStringLiteral("ɔː"), QStringLiteral("O:")},
        {QStringLiteral("uː"), QStringLiteral("u:")},
        {QStringLiteral("i"), QStringLiteral("I")},
        {QStringLiteral("e"), QStringLiteral("E")},
        {QStringLiteral("æ"), QStringLiteral("a")},
        {QStringLiteral("ə"), QStringLiteral("@")},
        {QStringLiteral("ʌ"), QStringLiteral("V")},
        {QStringLiteral("ɔ"), QStringLiteral("0")},
        {QStringLiteral("u"), QStringLiteral("U")},
        {QStringLiteral("ei"), QStringLiteral("eI")},
        {QStringLiteral("ai"), QStringLiteral("aI")},
        {QStringLiteral("ɔi"), QStringLiteral("OI")},
        {QStringLiteral("əu"), QStringLiteral("@U")},
        {QStringLiteral("au"), QStringLiteral("aU")},
        {QStringLiteral("iə"), QStringLiteral("i@")},
        {QStringLiteral("ɛə"), QStringLiteral("e@")},
        {QStringLiteral("uə"), QStringLiteral("U@")},
    };
    std::vector<PhoneticSound> sounds;
    QSet<QString> made;
    for (const lumeno::PhoneticCell& cell : lumeno::PhoneticCells()) {
        // The file path, not the symbol, decides what counts as the same sound, because the path
        // is what gets written.
        const QString file = QString::fromUtf8(cell.sound);
        // Cells that share a file share the sound of the first of them.
        if (made.contains(file)) {
            continue;
        }
        made.insert(file);
        // A symbol that has no key in the table would give an empty "[[]]" with nothing to say, so
        // every symbol of the chart needs its key in exactly the same spelling, the length mark
        // "ː" included. For "iː" the result is "[[i:]]".
        sounds.push_back({file, QStringLiteral("[[") +
                                    phonemes.value(QString::fromUtf8(cell.symbol)) +
                                    QStringLiteral("]]")});
    }
    return sounds;
}

}  // namespace sample
