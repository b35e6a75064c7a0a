// The word sound of the typing drills: "\words\<first letter of the lookup word>\<sound word>.wav"
// below the program folder, played on the word player of the engine chosen in the main window.
#pragma once

#include <QString>

namespace lumeno::drills {

// The program path of a word's sound; empty when either part is not one path component (a word
// from data never names a file outside the word folder).
QString WordSoundPath(const QString& lookupWord, const QString& soundWord);
// Plays the sound of a word on the word player of the first engine chosen, in the order RealAudio,
// media player, MCI. A missing file, player or engine plays nothing and reports nothing.
void PlayWordSound(const QString& lookupWord, const QString& soundWord);

}  // namespace lumeno::drills
