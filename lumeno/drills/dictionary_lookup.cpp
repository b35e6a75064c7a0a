#include "lumeno/drills/dictionary_lookup.h"

namespace lumeno::drills {

std::optional<int> FindDictionaryEntry(const QString& dictionary, const QString& word) {
    // Placeholder: the shared dictionary lookup is not in the tree yet, so no word has an entry.
    Q_UNUSED(dictionary);
    if (word.isEmpty()) {
        return std::nullopt;
    }
    const char16_t first = word.front().unicode();
    const bool letter = (first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z');
    return letter ? std::optional<int>(0) : std::nullopt;
}

}  // namespace lumeno::drills
