#include "Didede/dictionary/word_levels.h"

#include "common/text_files.h"

namespace Didede::dictionary {

WordLevelLists parseWordLevelLists(QStringView text) {
    WordLevelLists lists;
    qsizetype start = 0;
    for (std::size_t line = 0; line < lists.size() && start < text.size(); ++line) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') {
            ++end;
        }
        const QStringView list = text.mid(start, end - start);
        if (list.contains(u'$')) {
            lists[line] = list.toString();
        }
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
            text[end + 1] == u'\n') {
            ++end;
        }
        start = end + 1;
    }
    return lists;
}

WordLevelLists readWordLevelFile() {
    QString text;
    if (!common::readTextFile(kWordLevelFile, &text)) {
        return {};
    }
    return parseWordLevelLists(text);
}

}  // namespace Didede::dictionary
