// The one door through which the typing drills reach the dictionary lookup of lumeno: the entry
// of a word in the WordDictionary text, found directly or through the base form that the ending
// rules of the lookup give (goes → go, tried → try, making → make …).
#pragma once

#include <QString>
#include <optional>

namespace lumeno::drills {

// The 1-based position of the "$" that opens the entry of `word` in `dictionary`, or of the last
// base-form candidate the ending rules tried (0 when none was found). nullopt when the word does
// not start with a letter A–Z or a–z: then nothing is searched and the caller keeps what it had.
std::optional<int> FindDictionaryEntry(const QString& dictionary, const QString& word);

}  // namespace lumeno::drills
