#include "Didede/dictionary/word_levels.h"

#include <QStringList>

#include <cassert>

#include "common/records.h"
#include "common/text_files.h"
#include "platform/files/text_file.h"

namespace Didede::dictionary {

bool isUsableLevelWord(QStringView word) {
    if (word.isEmpty() || word.size() > 100) {
        return false;
    }
    return common::isStorableValue(word, u"$");
}

namespace {

// The list of one line: its usable words; `whole` cleared when anything of it was left out.
QString usableList(QStringView line, bool* whole) {
    if (line.isEmpty()) {
        return {};
    }
    if (!line.contains(u'$')) {
        *whole = false;
        return {};
    }
    const bool closed = line.startsWith(u'$') && line.endsWith(u'$');
    if (!closed) {
        *whole = false;
    }
    if (line == u"$") {
        return line.toString();
    }
    const QList<QStringView> pieces = line.split(u'$');
    QStringList words;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Before the first "$" and after the last lies no whole word (a cut one at most).
        if (i == 0 || i + 1 == pieces.size()) {
            continue;
        }
        if (isUsableLevelWord(pieces[i])) {
            words << pieces[i].toString();
        } else {
            *whole = false;
        }
    }
    if (*whole) {
        return line.toString();
    }
    return words.isEmpty() ? QString() : u'$' + words.join(u'$') + u'$';
}

}  // namespace

WordLevelLists parseWordLevelLists(QStringView text, bool* damaged) {
    WordLevelLists lists;
    bool whole = true;
    qsizetype start = 0;
    for (std::size_t line = 0; start < text.size(); ++line) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') {
            ++end;
        }
        const QStringView list = text.mid(start, end - start);
        if (line < lists.size()) {
            lists[line] = usableList(list, &whole);
        } else if (!list.isEmpty()) {
            // Lines past the tenth hold no list of the program's.
            whole = false;
        }
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
            text[end + 1] == u'\n') {
            ++end;
        }
        start = end + 1;
    }
    if (damaged) {
        *damaged = !whole;
    }
    return lists;
}

WordLevelLists readWordLevelFile() {
    QByteArray bytes;
    if (!platform::files::readBytes(kWordLevelFile, &bytes) || bytes.isEmpty()) {
        return {};
    }
    bool guessed = false;
    const QString text = platform::files::plainTextOfBytes(bytes, &guessed);
    bool damaged = false;
    const WordLevelLists lists = parseWordLevelLists(text, &damaged);
    // The file as found is kept before the usable lists replace it; while it cannot be kept, it
    // stays as it is and only its usable words are used.
    if ((damaged || guessed) && platform::files::keepDamagedOriginal(kWordLevelFile)) {
        saveWordLevelFile(lists);
    }
    return lists;
}

bool saveWordLevelFile(const WordLevelLists& lists) {
    QStringList lines;
    for (const QString& list : lists) {
        [[maybe_unused]] bool whole = true;
        assert((usableList(list, &whole), whole) && !list.contains(u'\n') &&
               !list.contains(u'\r') && "a word-level list with a word no reader can use");
        lines << list;
    }
    return common::writeTextFile(kWordLevelFile,
                                 lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

}  // namespace Didede::dictionary
