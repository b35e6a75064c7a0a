/*
 * Builds the table of chart cells from compact per-row data and answers lookups by cell number.
 * makeCells walks the rows in order, numbering cells from 1 and combining a row's top and width
 * with a shared list of lefts, then overrides a few tops. PhoneticCells keeps the finished array
 * for the rest of the program; PhoneticCellAt checks the range and points into that array, and
 * PhoneticSoundFile goes through PhoneticCellAt.
 */
#include "lumeno/phonetic/phonetic_cells.h"

#include <initializer_list>
#include <utility>

namespace lumeno {

namespace {

// Cell lefts of a row, first row's places; every row starts at the same left.
constexpr float kLefts[8] = {2805, 3405, 3990, 4590, 5205, 5805, 6405, 7035};
constexpr float kCellWidth = 570;
// The second and third lefts are 585 apart, the narrowest step, so a cell of this width ends
// exactly where the next begins: 3405 + 585 = 3990.
constexpr float kDiphthongWidth = 585;
constexpr float kCellHeight = 525;

// The list does not own its pairs, so a Row must not outlive the array it is written in. The
// strings are literals, which is why the finished cells may keep the bare pointers.
struct Row {
    float top;
    float width;
    std::initializer_list<std::pair<const char*, const char*>> cells;  // symbol, sound
};

// Numbers come from position alone: inserting a cell renumbers all later ones, and the numbers in
// ownTops must move with them. The rows must hold 48 cells in total and at most eight each, since
// neither index is checked.
std::array<PhoneticCell, kPhoneticCellCount> makeCells() {
    const Row rows[] = {
        // Voiceless consonants.
        {1005,
         kCellWidth,
         {{"p", "\\pron\\p.mp3"},
          {"t", "\\pron\\t.mp3"},
          {"k", "\\pron\\k.mp3"},
          {"f", "\\pron\\f.mp3"},
          // The s button plays "si" and the θ button plays "s", as the chart's sounds are named.
          {"s", "\\pron\\si.mp3"},
          {"θ", "\\pron\\s.mp3"},
          {"ʃ", "\\pron\\ss.mp3"},
          {"h", "\\pron\\h.mp3"}}},
        {1560,
         kCellWidth,
         {{"tʃ", "\\pron\\tss.mp3"}, {"ts", "\\pron\\ts.mp3"}, {"tr", "\\pron\\tr.mp3"}}},
        // Voiced consonants.
        {2190,
         kCellWidth,
         {{"b", "\\pron\\b.mp3"},
          {"d", "\\pron\\d.mp3"},
          {"g", "\\pron\\g.mp3"},
          {"v", "\\pron\\v.mp3"},
          {"ð", "\\pron\\qq.mp3"},
          {"z", "\\pron\\z.mp3"},
          {"ʒ", "\\pron\\n3.mp3"},
          {"r", "\\pron\\r.mp3"}}},
        {2775,
         kCellWidth,
         {{"dʒ", "\\pron\\d3.mp3"}, {"dz", "\\pron\\dz.mp3"}, {"dr", "\\pron\\dr.mp3"}}},
        {3330,
         kCellWidth,
         {{"j", "\\pron\\j.mp3"},
          {"w", "\\pron\\w.mp3"},
          {"m", "\\pron\\m.mp3"},
          {"n", "\\pron\\n.mp3"},
          {"ŋ", "\\pron\\ng.mp3"},
          {"l", "\\pron\\l.mp3"}}},
        // Long vowels.
        {4170,
         kCellWidth,
         {{"iː", "\\pron\\i-sound2.mp3"},
          {"əː", "\\pron\\er-sound.mp3"},
          {"ɑː", "\\pron\\a-sound2.mp3"},
          {"ɔː", "\\pron\\o-sound2.mp3"},
          {"uː", "\\pron\\u-sound2.mp3"}}},
        // Short vowels: e and ə share one sound.
        {4845,
         kCellWidth,
         {{"i", "\\pron\\i-sound.mp3"},
          {"e", "\\pron\\e-sound.mp3"},
          {"æ", "\\pron\\an-sound.mp3"},
          {"ə", "\\pron\\e-sound.mp3"},
          {"ʌ", "\\pron\\^-sound.mp3"},
          {"ɔ", "\\pron\\o-sound.mp3"},
          {"u", "\\pron\\u-sound.mp3"}}},
        // Diphthongs.
        {5460,
         kDiphthongWidth,
         {{"ei", "\\pron\\ei.mp3"},
          {"ai", "\\pron\\ai.mp3"},
          {"ɔi", "\\pron\\oi.mp3"},
          {"əu", "\\pron\\eu.mp3"},
          {"au", "\\pron\\ao.mp3"},
          {"iə", "\\pron\\ir.mp3"},
          {"ɛə", "\\pron\\er.mp3"},
          {"uə", "\\pron\\uer.mp3"}}},
    };
    // A few buttons of the picture sit a little higher or lower than their row.
    const std::pair<int, float> ownTops[] = {{21, 2760}, {26, 3315}, {29, 4200}, {33, 4185}};

    std::array<PhoneticCell, kPhoneticCellCount> cells{};
    int number = 0;
    for (const Row& row : rows) {
        int column = 0;
        for (const auto& [symbol, sound] : row.cells) {
            ++number;
            PhoneticCell& cell = cells[size_t(number - 1)];
            // Cell 21 is the second of the fourth row, so it gets left 3405 and top 2775; the loop
            // below then changes its top to 2760.
            cell = {number, kLefts[column], row.top, row.width, kCellHeight, symbol, sound};
            for (const auto& [own, top] : ownTops) {
                if (own == number) {
                    cell.top = top;
                }
            }
            ++column;
        }
    }
    return cells;
}

}  // namespace

const std::array<PhoneticCell, kPhoneticCellCount>& PhoneticCells() {
    // Built on the first call and never changed afterwards, so references and pointers into it
    // stay valid.
    static const std::array<PhoneticCell, kPhoneticCellCount> cells = makeCells();
    return cells;
}

const PhoneticCell* PhoneticCellAt(int number) {
    // Tested before the subtraction, because 0 - 1 cast to size_t would become a huge index.
    if (number < 1 || number > kPhoneticCellCount) {
        return nullptr;
    }
    return &PhoneticCells()[size_t(number - 1)];
}

QString PhoneticSoundFile(int number) {
    const PhoneticCell* cell = PhoneticCellAt(number);
    return cell ? QString::fromUtf8(cell->sound) : QString();
}

}  // namespace lumeno
