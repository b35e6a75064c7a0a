#include "Didede/dictionary/word_levels.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cassert>
#include <utility>

#include "Didede/lessons/lesson_files.h"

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

// True when `text` holds a character a word can hold (not a blank, a "$" or a character no text
// holds).
bool holdsWordText(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return !c.isSpace() && c != u'$' && common::isStorableValue(QStringView(&c, 1), u"$");
    });
}

// The copies of word-level files that lost words, for the learner to be told of.
QStringList& lostCopies() {
    static QStringList copies;
    return copies;
}

// The list of one line: its usable words; `whole` cleared when anything of it was left out,
// `lost` set when what was left out held a word's text.
QString usableList(QStringView line, bool* whole, bool* lost) {
    if (line.isEmpty()) {
        return {};
    }
    if (!line.contains(u'$')) {
        *whole = false;
        *lost = *lost || holdsWordText(line);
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
            *lost = *lost || holdsWordText(pieces[i]);
            continue;
        }
        if (isUsableLevelWord(pieces[i])) {
            words << pieces[i].toString();
        } else {
            *whole = false;
            *lost = *lost || holdsWordText(pieces[i]);
        }
    }
    if (*whole) {
        return line.toString();
    }
    return words.isEmpty() ? QString() : u'$' + words.join(u'$') + u'$';
}

}  // namespace

WordLevelLists parseWordLevelLists(QStringView text, bool* damaged, bool* lost) {
    WordLevelLists lists;
    bool whole = true;
    bool dropped = false;
    qsizetype start = 0;
    for (std::size_t line = 0; start < text.size(); ++line) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') {
            ++end;
        }
        const QStringView list = text.mid(start, end - start);
        if (line < lists.size()) {
            lists[line] = usableList(list, &whole, &dropped);
        } else if (!list.isEmpty()) {
            // Lines past the tenth hold no list of the program's (random bytes may break
            // words over them: what they hold is lost).
            whole = false;
            dropped = dropped || holdsWordText(list);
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
    if (lost) {
        *lost = dropped;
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
    bool lost = false;
    const WordLevelLists lists = parseWordLevelLists(text, &damaged, &lost);
    // The file as found is kept before the usable lists replace it; while it cannot be kept, it
    // stays as it is and only its usable words are used. When words were lost with it, the
    // learner is told where the copy is.
    if (damaged || guessed) {
        const std::optional<QString> copy = lessons::keepDamagedFile(kWordLevelFile);
        if (copy) {
            saveWordLevelFile(lists);
            if (lost && !lostCopies().contains(*copy)) {
                lostCopies() << *copy;
            }
        }
    }
    return lists;
}

QStringList takeLostWordLevelCopies() {
    QStringList copies = std::exchange(lostCopies(), {});
    copies.removeIf([](const QString& copy) { return !QFile::exists(copy); });
    return copies;
}

bool saveWordLevelFile(const WordLevelLists& lists) {
    QStringList lines;
    for (const QString& list : lists) {
        [[maybe_unused]] bool whole = true;
        [[maybe_unused]] bool lost = false;
        assert((usableList(list, &whole, &lost), whole) && !list.contains(u'\n') &&
               !list.contains(u'\r') && "a word-level list with a word no reader can use");
        lines << list;
    }
    return common::writeTextFile(kWordLevelFile,
                                 lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

}  // namespace Didede::dictionary
