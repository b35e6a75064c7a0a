// Calls from the main window into windows that are not built yet: the study windows' pop-up menus
// and the mini play bar. Each does nothing visible.
#pragma once

#include <QString>

namespace lumeno {

class Form6;

// Ticks or clears an item of the study windows' pop-up menus ("WinMax", "ClickMax",
// "NormalPlay", "SlowPlay", "PlayWordSound"; not built yet).
void SetStudyMenuCheckedPlaceholder(const QString& item, bool checked);
// Hands the mini play bar its fonts (LastFontSize, LastChineseSize, LastFontName,
// LastChineseName; not built yet).
void SetMiniBarFontsPlaceholder(double englishSize, double chineseSize, const QString& englishName,
                                const QString& chineseName);

}  // namespace lumeno
