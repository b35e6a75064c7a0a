// Calls from the main window into windows and engines that are not built yet. Each does nothing
// visible; they are replaced one by one as the lesson chooser, the sound engines, the review
// schedule, the study-window menus and the mini play bar land.
#pragma once

#include <QString>

namespace lumeno {

class Form6;

// Opens the current lesson's sound in the media player. Until the engine exists the media
// player counts as available (WmpEnable 1), so the start-up keeps the stored engine choice.
void OpenSoundPlaceholder(Form6& main);
// Opens the current lesson's sound in the MCI engine (not built yet).
void OpenMmcPlaceholder(Form6& main);
// Shows the RealAudio host window, whose load opens the lesson sound (not built yet).
void ShowRealAudioHostPlaceholder(Form6& main);
// Sets the media player's playback rate (not built yet).
void SetPlayerRatePlaceholder(Form6& main, double rate);
// Ticks or clears an item of the study windows' pop-up menus ("WinMax", "ClickMax",
// "NormalPlay", "SlowPlay", "PlayWordSound"; not built yet).
void SetStudyMenuCheckedPlaceholder(const QString& item, bool checked);
// Hands the mini play bar its fonts (LastFontSize, LastChineseSize, LastFontName,
// LastChineseName; not built yet).
void SetMiniBarFontsPlaceholder(double englishSize, double chineseSize, const QString& englishName,
                                const QString& chineseName);
// Loads and unloads the review window, which puts the current lesson on the review schedule and
// saves it (not built yet); true when the schedule was saved.
bool ScheduleCurrentLessonPlaceholder(Form6& main);

}  // namespace lumeno
