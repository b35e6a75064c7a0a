// Calls from the main window into windows that are not built yet: the mini play bar. Each does
// nothing visible.
#pragma once

#include <QString>

namespace lumeno {

class Form6;

// Hands the mini play bar its fonts (LastFontSize, LastChineseSize, LastFontName,
// LastChineseName; not built yet).
void SetMiniBarFontsPlaceholder(double englishSize, double chineseSize, const QString& englishName,
                                const QString& chineseName);

}  // namespace lumeno
