#include "Didede/startup/study_data.h"

#include <QStringList>

#include <optional>

#include "common/records.h"

namespace Didede::startup {

QString studyDataFilePath(StudyDataFile file) {
    switch (file) {
        case StudyDataFile::Sentences:
            return QStringLiteral("\\SETTING\\StudyData.dat");
        case StudyDataFile::TodaySentences:
            return QStringLiteral("\\SETTING\\StudyData2.dat");
        case StudyDataFile::Words:
            return QStringLiteral("\\SETTING\\WordData.dat");
        case StudyDataFile::TodayWords:
            return QStringLiteral("\\SETTING\\WordData2.dat");
    }
    return {};
}

QString emptyStudyList() {
    return QStringLiteral("*");
}

QString studyListOrEmpty(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) {
        return emptyStudyList();
    }
    return *text;
}

namespace {

// The piece without what no entry holds: undecodable bytes and control characters.
QString readablePart(QStringView piece) {
    QString part;
    part.reserve(piece.size());
    for (const QChar c : piece) {
        if (!common::holdsUnusableCharacter(QStringView(&c, 1), common::LineEnds::Refused)) {
            part += c;
        }
    }
    return part;
}

bool isSentenceId(QStringView entry) {
    for (const QChar c : entry) {
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char('-') &&
            c != QLatin1Char('.')) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool isUsableWordRecordValue(QStringView value) {
    return common::isStorableValue(value, u"*$");
}

bool isUsableWord(QStringView word) {
    return !word.isEmpty() && word.size() <= 100 && isUsableWordRecordValue(word);
}

namespace {

constexpr int kWordRecordFields = 8;
constexpr double kMostStudies = 1e9;

// The usable record of a piece of the word list, or nothing when its word is not usable; `whole`
// cleared when anything of the piece was left out or replaced. `cut`: the list ends inside the
// piece, so its last field may be cut short.
std::optional<QString> usableWordRecord(QStringView piece, bool cut, bool* whole) {
    // A word alone (an older list's entry) stands as it is; cut, it is no word.
    if (!piece.contains(QLatin1Char('$'))) {
        if (!cut && isUsableWord(piece)) {
            return piece.toString();
        }
        *whole = false;
        return std::nullopt;
    }
    QList<QStringView> fields = piece.split(QLatin1Char('$'));
    if (cut) {
        fields.removeLast();
        *whole = false;
    }
    if (fields.isEmpty() || !isUsableWord(fields.constFirst())) {
        *whole = false;
        return std::nullopt;
    }
    if (fields.size() != kWordRecordFields) {
        *whole = false;
    }
    QStringList record;
    for (int k = 0; k < kWordRecordFields; ++k) {
        const QStringView value = k < fields.size() ? fields[k] : QStringView();
        bool usable = isUsableWordRecordValue(value);
        QString replacement;
        if (k == 1) {
            // The study count: a whole number a learner's studies reach; a new record's 1.
            usable = !value.isEmpty() && value.size() <= 10 && value.front() != QLatin1Char('0');
            for (const QChar c : value) {
                usable = usable && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            }
            usable = usable && value.toDouble() <= kMostStudies;
            replacement = QStringLiteral("1");
        } else if (k == 2) {
            // The new-word mark, or none.
            usable = value.isEmpty() || value == QStringView(u"◆");
        }
        if (k < fields.size() && !usable) {
            *whole = false;
        }
        record << (usable ? value.toString() : replacement);
    }
    return record.join(QLatin1Char('$'));
}

// The list as read: the text itself when it was whole, else its usable entries as a list again
// ("*" when none is left).
QString listAsRead(const QString& text, bool whole, const QStringList& entries, bool* damaged) {
    *damaged = !whole;
    if (whole) {
        return text;
    }
    return u'*' + entries.join(u'*') + (entries.isEmpty() ? QString() : QStringLiteral("*"));
}

}  // namespace

QString readableStudyList(StudyDataFile file, const QString& text, bool* damaged) {
    const QChar separator = QLatin1Char('*');
    if (file == StudyDataFile::Words || file == StudyDataFile::TodayWords) {
        // Word lists: a record (or a word) whose word is usable keeps its usable values; any
        // other piece is damage and goes. A list the text ends inside ends before its cut piece.
        bool whole = text.startsWith(separator) && text.endsWith(separator);
        QStringList entries;
        const QList<QStringView> pieces =
            text.contains(separator) ? QStringView(text).split(separator) : QList<QStringView>{};
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const QStringView piece = pieces[i];
            const bool last = i + 1 == pieces.size();
            if (i == 0 || (last && piece.isEmpty())) {
                whole = whole && piece.isEmpty();
                // A word list that lost its leading "*": a whole record before the first "*" is
                // still the learner's.
                if (i == 0 && !last && file == StudyDataFile::Words &&
                    piece.contains(QLatin1Char('$'))) {
                    bool ignored = true;
                    if (const auto record = usableWordRecord(piece, false, &ignored)) {
                        entries << *record;
                    }
                }
                continue;
            }
            if (file == StudyDataFile::Words) {
                if (const auto record = usableWordRecord(piece, last, &whole)) {
                    entries << *record;
                }
            } else if (!last && isUsableWord(piece)) {
                entries << piece.toString();
            } else {
                whole = false;
            }
        }
        return listAsRead(text, whole, entries, damaged);
    }
    const bool ids = file == StudyDataFile::Sentences || file == StudyDataFile::TodaySentences;
    bool whole = text.startsWith(separator) && text.endsWith(separator);
    QStringList entries;
    // A text without a single separator is no list at all.
    const QList<QStringView> pieces =
        text.contains(separator) ? QStringView(text).split(separator) : QList<QStringView>{};
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QStringView piece = pieces[i];
        if (i > 0 && i + 1 == pieces.size() && !piece.isEmpty()) {
            // The text ends inside this entry: what is left of it ("2" of "23") is no entry the
            // learner wrote, so the list ends before it.
            whole = false;
            break;
        }
        const QString part = readablePart(piece);
        if (!part.isEmpty() && (!ids || isSentenceId(part))) {
            entries << part;
            whole = whole && part.size() == piece.size();
        } else if (!piece.isEmpty() || (i > 0 && i + 1 < pieces.size())) {
            // An empty entry ("**") is no id either.
            whole = false;
        }
    }
    return listAsRead(text, whole, entries, damaged);
}

int countStudyEntries(const QString& text) {
    return common::countSeparators(text, u'*') - 1;
}

bool studyListContains(const QString& list, const QString& entry) {
    return list.contains(QLatin1Char('*') + entry + QLatin1Char('*'));
}

QString safeStudyEntry(const QString& entry) {
    QString safe = common::protectSeparators(entry, u"*");
    safe.remove(QLatin1Char('\r'));
    safe.remove(QLatin1Char('\n'));
    return safe;
}

}  // namespace Didede::startup
