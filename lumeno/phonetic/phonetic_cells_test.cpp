// The chart's cell table: 48 cells in eight rows at their places on the picture, 47 distinct
// sounds below "\pron\".
#include "lumeno/phonetic/phonetic_cells.h"

#include <gtest/gtest.h>

#include <QSet>

namespace lumeno {
namespace {

// Walks the table by cell number and recomputes each position from figures written out again here,
// so a change of layout has to be made in both places.
TEST(PhoneticCells, FortyEightCellsInEightRows) {
    const auto& cells = PhoneticCells();
    // Row tops and the cells of each row, with the buttons that sit off their row.
    struct RowCase {
        // Both ends are included, and a row starts one after the previous row's last cell.
        int first, last;
        float top;
        float width;
    };
    const RowCase rows[] = {{1, 8, 1005, 570},   {9, 11, 1560, 570},  {12, 19, 2190, 570},
                            {20, 22, 2775, 570}, {23, 28, 3330, 570}, {29, 33, 4170, 570},
                            {34, 40, 4845, 570}, {41, 48, 5460, 585}};
    // Cell 26 lies in the row with top 3330 but is expected at 3315; a cell not listed keeps its
    // row's top.
    const std::pair<int, float> offRow[] = {{21, 2760}, {26, 3315}, {29, 4200}, {33, 4185}};
    const float lefts[] = {2805, 3405, 3990, 4590, 5205, 5805, 6405, 7035};
    for (const RowCase& row : rows) {
        for (int n = row.first; n <= row.last; ++n) {
            SCOPED_TRACE(n);
            const PhoneticCell& cell = cells[size_t(n - 1)];
            EXPECT_EQ(cell.number, n);
            float top = row.top;
            for (const auto& [number, own] : offRow) {
                if (number == n) {
                    top = own;
                }
            }
            EXPECT_EQ(cell.top, top);
            // The column is the distance from the row's first cell: cell 26 in the row from 23 is
            // column 3, left 4590. Exact comparison works because these whole numbers fit a float
            // without rounding.
            EXPECT_EQ(cell.left, lefts[n - row.first]);
            EXPECT_EQ(cell.width, row.width);
            EXPECT_EQ(cell.height, 525);
        }
    }
}

TEST(PhoneticCells, SoundsAreFortySevenFilesBelowPron) {
    // A set keeps a repeated path once, so its size counts distinct sounds.
    QSet<QString> files;
    for (const PhoneticCell& cell : PhoneticCells()) {
        const QString file = QString::fromUtf8(cell.sound);
        EXPECT_TRUE(file.startsWith(QStringLiteral("\\pron\\"))) << cell.number;
        EXPECT_TRUE(file.endsWith(QStringLiteral(".mp3"))) << cell.number;
        EXPECT_FALSE(QString::fromUtf8(cell.symbol).isEmpty()) << cell.number;
        files.insert(file);
    }
    // One fewer than the cells, because cells 35 and 37 both play e-sound.mp3.
    EXPECT_EQ(files.size(), 47);
}

// Pins pairs where the file name cannot be guessed from the symbol, with cell 1 as a plain case.
// Swapping the sounds of cells 5 and 6 would leave the distinct count at 47 and be caught only
// here.
TEST(PhoneticCells, CellsThatPlayAnotherSymbolsName) {
    struct Case {
        int cell;
        const char* symbol;
        const char* sound;
    };
    const Case cases[] = {
        {5, "s", "\\pron\\si.mp3"},         {6, "θ", "\\pron\\s.mp3"},
        {35, "e", "\\pron\\e-sound.mp3"},   {37, "ə", "\\pron\\e-sound.mp3"},
        {16, "ð", "\\pron\\qq.mp3"},        {18, "ʒ", "\\pron\\n3.mp3"},
        {38, "ʌ", "\\pron\\^-sound.mp3"},   {44, "əu", "\\pron\\eu.mp3"},
        {29, "iː", "\\pron\\i-sound2.mp3"}, {1, "p", "\\pron\\p.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const PhoneticCell* cell = PhoneticCellAt(c.cell);
        // Stops the test before the pointer is read below.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(QString::fromUtf8(cell->symbol), QString::fromUtf8(c.symbol));
        EXPECT_EQ(PhoneticSoundFile(c.cell), QString::fromUtf8(c.sound));
    }
}

// 0 and 49 are the nearest numbers beyond either end, where an off-by-one in the range check would
// show.
TEST(PhoneticCells, NumbersOutsideTheChartHaveNoCell) {
    for (const int n : {0, -1, 49, 1000}) {
        EXPECT_EQ(PhoneticCellAt(n), nullptr) << n;
        EXPECT_TRUE(PhoneticSoundFile(n).isEmpty()) << n;
    }
}

}  // namespace
}  // namespace lumeno
