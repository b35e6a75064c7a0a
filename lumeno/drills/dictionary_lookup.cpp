/*
 * Consults WordCompareOf before searching, because a lookup sets EntryPos to 0 both for a word it
 * refuses and for one it misses.
 */
#include "lumeno/drills/dictionary_lookup.h"

#include "lumeno/dictionary/word_dictionary.h"

namespace lumeno::drills {

std::optional<int> FindDictionaryEntry(const QString& dictionary, const QString& word) {
    if (WordCompareOf(word) == WordCompare::None) {
        return std::nullopt;
    }
    WordEntry entry;
    lumeno::FindWordEntry(dictionary, word, &entry);
    return entry.EntryPos;
}

}  // namespace lumeno::drills
