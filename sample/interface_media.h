// The small interface pictures and sounds of the sample program folders: tab and check-box
// bitmaps drawn with QPainter, and short click and chime sounds made as PCM.
#pragma once

#include "sample/sound_files.h"

#include <QImage>
#include <QString>

namespace sample {

// The kinds of interface sound.
enum class Chime {
    Click,    // a short click: a key or a mouse press
    Release,  // a softer click: a mouse release
    Right,    // two rising notes: a right answer
    Wrong,    // a low buzz: a wrong answer
    Done,     // three rising notes: a sentence finished
    Welcome,  // a gentle chord: start-up
};

// The PCM of an interface sound (22050 Hz mono).
Pcm chimeSound(Chime chime);

// A book tab of the lesson chooser, 78 x 27 pixels: `chosen` draws the tab of the chosen book.
QImage bookTabImage(bool chosen);
// A check-box picture of `side` × `side` pixels (16 unless a design says otherwise), ticked or
// empty.
QImage checkBoxImage(bool checked, int side = 16);
// A subtitle switch of Didede's video bar, 32 x 16 pixels: a check box, ticked or empty, beside a
// bar in the colour of the subtitle line it switches (blue for English, red for Chinese).
QImage subtitleCheckImage(bool chinese, bool checked);
// The two node pictures of Didede's course tree: a closed book for a course, a page for a lesson
// (16 × 16).
QImage treeNodeImage(bool course);
// Didede's window icon (32 x 32) and its small icons: the pointer dot ("Point"), the speaker of
// a word ("Read_0"), the add-a-word sign ("WordAdd") and the sentence horn ("SenRead").
enum class DidedeIcon { Point, Read, WordAdd, SenRead };
QImage didedeLogoImage();
QImage didedeIconImage(DidedeIcon icon);
// A picture as a GIF file (Qt reads GIF but does not write it): at most 256 colours, its pixels
// stored with 9-bit codes and a clear code often enough that the code size never grows. A picture
// with an alpha channel keeps its clear ground as the file's transparent colour.
QByteArray gifBytes(const QImage& image);

}  // namespace sample
