// The phonetic chart's data of the sample lumeno folder: the chart picture, drawn with QPainter
// from the chart's own cell table (lumeno/phonetic/phonetic_cells.h), and the speech of each of
// its 47 sounds as espeak-ng phoneme input.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace sample {

// The chart picture (540 × 450 pixels): title, hint, the legend of the symbol groups, and on a
// green board the 48 symbol buttons, each symbol drawn at its cell.
QImage phoneticChartImage();

// One sound of the chart: its program path and what espeak-ng says for it (phoneme input in
// "[[…]]"; a consonant is followed by a short schwa so that it can be heard).
struct PhoneticSound {
    QString file;
    QString speech;
};
// The 47 distinct sounds of the chart's cells, in cell order.
std::vector<PhoneticSound> phoneticSounds();

}  // namespace sample
