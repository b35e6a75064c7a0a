// The drawn parts of the programs' interface pictures: the signs on picture buttons (play, pause,
// record, close, …), the faces those buttons sit on, and the colour sets of the two programs, so
// that every button of a program reads as one family.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

namespace sample {

// A sign drawn on a picture button.
enum class Glyph {
    None,
    Play,       // ▶
    Pause,      // ❚❚
    Stop,       // ■
    Record,     // ● (always red)
    Previous,   // ◀◀ with a bar: the previous sentence or lesson
    Next,       // ▶▶ with a bar
    AB,         // the letters "A-B": repeat between two points
    Close,      // ×
    Minimise,   // a bar at the bottom
    Maximise,   // a window outline
    Restore,    // two overlapping window outlines
    Settings,   // a cog wheel
    Help,       // "?"
    Speaker,    // a loudspeaker with a sound wave
    SpeakerOn,  // the same, pressed: two waves
    Plus,       // +
    Star,       // ★ filled
    StarEmpty,  // ☆ outline
    Point,      // a small dot: a pointer mark
    Horn,       // a horn: read the sentence
    Key,        // a key sentence mark: a small flag
    Note,       // a page with lines: a note or a text
    Up,         // ▲ a spinner's or scroll bar's up button
    Down,       // ▼
    Info,       // "i" in a circle: a hint
    Tick,       // ✓ a right answer
    Grip,       // the dots of a size grip
};

// The colours of one program's pictures.
struct Palette {
    QColor band;       // title bands and caption strips
    QColor bandDark;   // the lower edge of a band, and frame lines
    QColor panel;      // window and panel backgrounds
    QColor panelEdge;  // the frame drawn round a panel
    QColor face;       // a picture button's face
    QColor faceEdge;   // its outline
    QColor ink;        // the sign on a button face
    QColor bandInk;    // a sign drawn straight on a band (caption buttons)
    QColor closeFace;  // the face of a window's close button
};
const Palette& lumenoPalette();
const Palette& didedePalette();

// Draws `glyph` centred in `box`, filling about two thirds of its smaller side, in `ink` (Record
// is always red).
void drawGlyph(QPainter& painter, const QRectF& box, Glyph glyph, const QColor& ink);

// A picture button of `size` pixels: a rounded face with a soft gradient and `glyph` on it.
QImage buttonImage(QSize size, Glyph glyph, const Palette& palette);
// A caption button of `size`: the sign on the band's colour, the close button on its own red face.
QImage captionButtonImage(QSize size, Glyph glyph, const Palette& palette);
// A bare sign on a white ground (small icons beside text), in `ink`.
QImage iconImage(QSize size, Glyph glyph, const QColor& ink);

}  // namespace sample
