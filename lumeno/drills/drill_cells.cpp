/*
 * Draws a drill sentence as a row of label cells, each with an underline of the same index, and
 * also lays out the hint bar and the score curve. Element 0 of the cells is the template: it stays
 * loaded, gives the starting place and lends its colours. LayOutCells fills the indexes from 1,
 * JoinPhrases then merges cells of that finished row, and FirstBlank and RevealCell work on the
 * result. No separate list of blanks exists: a cell is blank while its text has the template's
 * background colour.
 */
#include "lumeno/drills/drill_cells.h"

#include "lumeno/drills/drill_rules.h"
#include "lumeno/sentence/sentence_text.h"

namespace lumeno::drills {

namespace {

const QString kNewWordMark = QStringLiteral("☆");

// Copies the cell's present position and size, so it has to run again after a cell moves.
void underline(Labels& cells, Lines& lines, int i) {
    platform::forms::Label& cell = cells(i);
    platform::forms::Line& line = lines(i);
    const float bottom = cell.top() + cell.height();
    line.setX1(cell.left());
    line.setY1(bottom);
    line.setX2(cell.left() + cell.width());
    line.setY2(bottom);
}

void unloadAbove0(platform::forms::ControlArrayBase& array) {
    for (const int i : array.indexes()) {
        if (i > 0) {
            array.unload(i);
        }
    }
}

}  // namespace

void RemoveCells(Labels& cells, Lines& lines) {
    unloadAbove0(cells);
    unloadAbove0(lines);
}

// Returns the number of word tokens, not of cells, since separators get cells too.
int LayOutCells(Labels& cells, Lines& lines, const QString& english, const CellPlaces& places) {
    const float k = places.k;
    const platform::forms::Label& templ = cells(0);
    int words = 0;
    int i = 0;
    for (const QString& run : SplitEnglishTokens(english)) {
        ++i;
        platform::forms::Label& cell = cells.load(i);
        lines.load(i);
        cell.setCaption(run);
        const platform::forms::Label& before = cells(i - 1);
        cell.move(before.left() + before.width(), before.top());
        const bool word = IsWordToken(run);
        // With k = 1 and wrapRight = 9000, a word at 8800 that is 300 wide would end at 9100, so
        // it wraps.
        if (word && cell.left() + cell.width() > places.wrapRight * k) {
            // A word past the right edge starts a new line; a separator stays on its word's line.
            cell.move(templ.left() + templ.width(), before.top() + before.height() + 60 * k);
        }
        cell.setVisible(true);
        if (run.contains(QLatin1Char('|'))) {
            // A "|" hangs left of the margin, so the words after it start at the margin.
            cell.setLeft(cells(1).left() - places.barWidth);
        }
        if (word) {
            ++words;
            if (places.blankEveryWord) {
                cell.setForeColor(templ.backColor());
                lines(i).setVisible(true);
            }
        }
        if (run.startsWith(kNewWordMark)) {
            cell.setCaption(QString(run).remove(kNewWordMark));
            // The word the star follows is a new word; a star first in the text follows none.
            if (places.blankNewWords && i > 1) {
                cells(i - 1).setForeColor(templ.backColor());
                lines(i - 1).setVisible(true);
            }
        }
        underline(cells, lines, i);
    }
    // A long sentence moves up once, whatever the number of its lines.
    if (i > 0 && cells(i).top() >= places.moveUpAt * k) {
        // The last cell alone decides, but every cell shifts by the same amount, which keeps the
        // line spacing. Cell 0 stays put, and the underlines are set anew because they don't
        // follow their cells.
        for (int c = 1; c <= i; ++c) {
            cells(c).setTop(cells(c).top() - 180 * k);
            underline(cells, lines, c);
        }
    }
    return words;
}

// Tests each run of three neighbouring cells, normally word, separator, word. With fewer than
// three cells the loop doesn't run and the result is 0.
int JoinPhrases(Labels& cells, Lines& lines, const QString& phraseList) {
    const int last = cells.ubound();
    int joined = 0;
    for (int i = 1; i <= last - 2; ++i) {
        const QString text = cells(i).caption() + cells(i + 1).caption() + cells(i + 2).caption();
        if (!PhraseListHas(phraseList, text)) {
            continue;
        }
        platform::forms::Label& first = cells(i);
        first.setCaption(text);
        // The absorbed cells stay loaded so that later indexes don't shift. Auto-sizing goes off
        // first, or it could undo the width of 1.
        for (const int narrowed : {i + 1, i + 2}) {
            cells(narrowed).setAutoSize(false);
            cells(narrowed).setWidth(1);
        }
        // The phrase counts as one blank, held by its first cell. If "look" and "at" in cells 1
        // and 3 were both blanked, only cell 1 remains blank, and revealing it shows "look at".
        cells(i + 2).setForeColor(cells(0).foreColor());
        lines(i + 2).setVisible(false);
        lines(i).setX2(first.left() + first.width());
        ++joined;
    }
    return joined;
}

// The loaded test comes first so that an index outside the row gives false without touching a
// cell.
bool IsBlank(const Labels& cells, int i) {
    return cells.isLoaded(i) && cells(i).foreColor() == cells(0).backColor();
}

int FirstBlank(const Labels& cells) {
    for (const int i : cells.indexes()) {
        if (i >= 1 && IsBlank(cells, i)) {
            return i;
        }
    }
    // With no blank left the result is the cell count: for cells 0 to 5 that is 6, one past the
    // last index, which RevealCell must not be given.
    return cells.count();
}

void RevealCell(Labels& cells, Lines& lines, int i) {
    cells(i).setForeColor(cells(0).foreColor());
    lines(i).setVisible(false);
}

// Run this before LayOutHintBar, which places labels by their neighbours' widths, so that empty
// ones leave little gap.
void NarrowEmptyHintLabels(Labels& hints, float width) {
    for (const int i : {3, 4, 5, 7, 8}) {
        if (hints(i).caption().isEmpty()) {
            hints(i).setWidth(width);
        }
    }
}

void LayOutHintBar(Labels& hints, float k) {
    auto rightEdge = [&hints](int i) { return hints(i).left() + hints(i).width(); };
    // The order matters, since each label starts from the edge of one already placed. With k = 1,
    // label 3 at 100 and 200 wide puts label 4 at 285.
    hints(4).setLeft(rightEdge(3) - 15 * k);
    hints(5).setLeft(rightEdge(4));
    hints(7).setLeft(rightEdge(5) - 15 * k);
    hints(8).setLeft(rightEdge(7) - 15 * k);
    hints(12).setLeft(rightEdge(11) + 129 * k);
}

// Returns the last score as text, or an empty string when the history yields none.
QString DrawCurve(platform::forms::PictureBox& plot, Shapes& points, Lines& joins, Labels& scores,
                  const QString& scoreHistory, float k) {
    // Clears the previous curve first, so a shorter history leaves no old points behind.
    unloadAbove0(points);
    unloadAbove0(joins);
    unloadAbove0(scores);
    const float height = plot.height();
    QString latest;
    int n = 0;
    for (const QString& score : CurveScores(scoreHistory)) {
        ++n;
        platform::forms::Shape& point = points.load(n);
        platform::forms::Line& join = joins.load(n);
        const platform::forms::Shape& before = points(n - 1);
        point.setLeft(before.left() + before.width() + 544 * k);
        point.setVisible(true);
        // The first point has only the template before it, so its line stays hidden.
        join.setVisible(n >= 2);
        const double value = score.toDouble();
        // A score of 0 lands at height - 305k and 100 at 500k, higher scores being nearer the top.
        // With k = 1 and height 2805, a score of 50 gives 2500 - 1000 = 1500.
        point.setTop(static_cast<float>((height - 305 * k) - value * (height - 805 * k) / 100));
        // The line joins the centres of the two points.
        join.setX1(before.left() + 37 * k);
        join.setY1(before.top() + 37 * k);
        join.setX2(point.left() + 37 * k);
        join.setY2(point.top() + 37 * k);
        platform::forms::Label& label = scores.load(n);
        label.setTop(point.top() - 217 * k);
        label.setLeft(point.left() - 30 * k);
        label.setCaption(score);
        label.setVisible(true);
        latest = score;
    }
    return latest;
}

}  // namespace lumeno::drills
