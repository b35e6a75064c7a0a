// The cells of the phonetic chart: where each of the 48 symbol buttons lies on the chart picture,
// the symbol drawn in it and the sound file it plays. The chart window places its click cells
// from this table and the sample generator draws the chart picture from it, so the two always
// agree.
#pragma once

#include <QString>
#include <array>

namespace lumeno {

// One symbol button of the chart.
struct PhoneticCell {
    int number = 0;                // 1 to 48, row by row, left to right
    float left = 0, top = 0;       // twips on the chart window
    float width = 0, height = 0;   // twips
    const char* symbol = nullptr;  // the IPA symbol drawn in the cell (UTF-8)
    const char* sound = nullptr;   // program path of its sound, "\pron\<name>.mp3"
};

inline constexpr int kPhoneticCellCount = 48;

// The 48 cells in cell order (element 0 is cell 1).
const std::array<PhoneticCell, kPhoneticCellCount>& PhoneticCells();
// Cell `number` (1 to 48); nullptr for any other number.
const PhoneticCell* PhoneticCellAt(int number);
// The program path of the sound of cell `number`; "" for a number outside 1 to 48.
QString PhoneticSoundFile(int number);

// The chart picture drawn behind the cells (540 × 450 pixels).
inline const QString kPhoneticChartPicture = QStringLiteral("\\Bitmap\\pron.bmp");
inline constexpr int kPhoneticChartPictureWidth = 540;
inline constexpr int kPhoneticChartPictureHeight = 450;

}  // namespace lumeno
