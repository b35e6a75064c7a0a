// lumeno::Module1::WordSoundName: the base name of a word's own sound file. Word sounds are not
// stored under the words themselves but under the word passed through a fixed keyed character
// transform; whoever prepares the word sounds (the sample generator included) names them with this
// same routine and kWordSoundKey.
//
// The name has one character per character of the word, each shifted by an amount that depends
// on the key and on the character's position (positions 1, 2, 3, 4, 5, 0, 1, … in turn). A shifted
// code that is no single-byte character of the ANSI code page is left out. Callers replace every
// "|" of the name by "@" before they use it as a file name.
#pragma once

#include <QString>

namespace lumeno::Module1 {

// The one key every caller passes.
inline constexpr int kWordSoundKey = 27183;

// The base name (no folder, no extension) of the sound file of `word` under `key` (the key's
// decimal digits; an empty key counts as a sum of 0). Same word and key, same name.
QString WordSoundName(const QString& word, const QString& key);
QString WordSoundName(const QString& word, int key = kWordSoundKey);

}  // namespace lumeno::Module1
