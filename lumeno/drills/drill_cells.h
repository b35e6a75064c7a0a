// The typing drills' sentence as controls: the cells (one label per run of letters or run of
// other characters, element 0 the hidden template) with their underlines, the blanks (a word cell
// whose text colour equals the template's back colour), the phrase join, the hint bar's layout and
// the progress curve drawn as points, lines and score labels in its plot box.
//
// Each drill window keeps its own procedures (BuildBlanks, LayOutHintBar, DrawProgressCurve …)
// and calls these on its own controls. Places and sizes are twips; `k` is the window's DPI factor.
#pragma once

#include <QString>

#include "platform/forms/bars_shapes.h"
#include "platform/forms/control_array.h"
#include "platform/forms/label.h"
#include "platform/forms/pictures.h"

namespace lumeno::drills {

using Labels = platform::forms::ControlArray<platform::forms::Label>;
using Lines = platform::forms::ControlArray<platform::forms::Line>;
using Shapes = platform::forms::ControlArray<platform::forms::Shape>;

// Where the cells of a sentence go.
struct CellPlaces {
    float wrapRight = 9980;  // a word cell reaching past this starts a new line
    float moveUpAt = 4364;   // the cells move up once the last line's top reaches this
    float barWidth = 0;      // the width of a "|" in the cell font
    float k = 1;             // the window's DPI factor
    // Which words become blanks: every word cell (the dictation test, and the fill-in drill's
    // whole-sentence mode), and/or the word before each "☆" (the fill-in drill's new words). A
    // "☆" with no word before it marks nothing.
    bool blankEveryWord = true;
    bool blankNewWords = false;
};

// Removes every cell and underline from index 1 up.
void RemoveCells(Labels& cells, Lines& lines);
// Cuts `english` into cells 1 to N after the template, places them line by line, makes the
// blanks `places` asks for (text in the template's back colour, underline shown) and drops the
// "☆" marks; returns the number of word cells.
int LayOutCells(Labels& cells, Lines& lines, const QString& english, const CellPlaces& places);
// Joins every listed phrase (word, separator, word; `phraseList` as "$"-separated entries) into
// its first cell; returns how many were joined.
int JoinPhrases(Labels& cells, Lines& lines, const QString& phraseList);
// True when cell `i` is a blank: its text colour is the template's back colour.
bool IsBlank(const Labels& cells, int i);
// The lowest index from 1 up whose cell is a blank; the number of elements when there is none.
int FirstBlank(const Labels& cells);
// Shows the word of cell `i` and hides its underline.
void RevealCell(Labels& cells, Lines& lines, int i);

// Narrows every empty label of the hint bar's first row (Label3(3), (4), (5), (7), (8)) to
// `width`, so that it takes no room.
void NarrowEmptyHintLabels(Labels& hints, float width);
// Places the hint labels one after another: (4) after (3), (5) after (4), (7) after (5), (8)
// after (7), (12) after (11).
void LayOutHintBar(Labels& hints, float k);

// Draws the curve of a score history in `plot`: one point per scored attempt (Shape1), a line
// from each point to the one before (Line2) and the score above each point (Label8); the elements
// of the last drawing are removed first. Returns the latest score text ("" when nothing is
// plotted).
QString DrawCurve(platform::forms::PictureBox& plot, Shapes& points, Lines& joins, Labels& scores,
                  const QString& scoreHistory, float k);

}  // namespace lumeno::drills
