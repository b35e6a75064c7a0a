/*
 * Builds, searches and edits the text of a study list, and rebuilds a damaged one. Each function
 * takes text and returns a new value; nothing is kept between calls and no file is read or
 * written. Edits of a single entry go through findStudyListEntry, and the position it returns is
 * then used to cut out or replace that entry, so a position holds only for the text it was found
 * in. usableStudyList takes a control character as damage, so withoutLineBreaks has to run before
 * it.
 */
#include "Didede/lessons/study_list.h"

#include "Didede/lessons/lesson_record.h"
#include "common/records.h"

namespace Didede::lessons {

QString studyListFilePath(const QString& course) {
    return QStringLiteral("\\setting\\studylist\\") + course + QStringLiteral(".dat");
}

QString studyListTemplate() {
    // The 20 "#" give 21 fields once a title stands in front, and the first 11 of them put the
    // circled digits in field 11.
    return QString(11, QLatin1Char('#')) + QStringLiteral(u"①②③④⑤⑥⑦") +
           QString(9, QLatin1Char('#'));
}

QString newStudyListEntry(const QString& title) {
    return title + studyListTemplate();
}

QString buildStudyList(const QStringList& titles) {
    QString list = QStringLiteral("*");
    for (const QString& t : titles) {
        list += newStudyListEntry(t);
        list += QLatin1Char('*');
    }
    return list;
}

QString withNewStudyListEntry(const QString& list, const QStringList& lessons,
                              const QString& title) {
    const qsizetype place = lessons.indexOf(title);
    if (place < 0 || findStudyListEntry(list, title)) {
        return list;
    }
    const QString entry = newStudyListEntry(title) + QLatin1Char('*');
    // Without an opening "*" the scan would miss the first entry, and position 1 would fall inside
    // it. An empty list becomes "*" here and "*entry*" below.
    QString result = list.startsWith(QLatin1Char('*')) ? list : QLatin1Char('*') + list;
    // With lessons A, B, C and a list holding A and C, adding B finds A first and lands between
    // the two. When no earlier lesson has an entry, the loop falls through to the front.
    for (qsizetype i = place - 1; i >= 0; --i) {
        if (const auto before = findStudyListEntry(result, lessons[i])) {
            // After the "*" that closes the entry before it.
            result.insert(before->start + before->length + 1, entry);
            return result;
        }
    }
    result.insert(1, entry);
    return result;
}

QString withoutLineBreaks(const QString& text) {
    QString t = text;
    t.remove(QStringLiteral("\r\n"));
    return t;
}

std::optional<StudyListEntryPos> findStudyListEntry(const QString& list, const QString& title) {
    qsizetype before = list.indexOf(QLatin1Char('*'));
    while (before >= 0) {
        const qsizetype after = list.indexOf(QLatin1Char('*'), before + 1);
        if (after < 0) {
            break;
        }
        const qsizetype start = before + 1;
        const qsizetype length = after - start;
        const qsizetype hash = list.indexOf(QLatin1Char('#'), start);
        // A "#" beyond the closing "*" belongs to a later entry. In "*A*B#*" the first "#" is at 4
        // but A closes at 2, so all of A is its title.
        const qsizetype titleEnd = (hash < 0 || hash > after) ? after : hash;
        if (QStringView(list).mid(start, titleEnd - start) == title) {
            return StudyListEntryPos{start, length};
        }
        before = after;
    }
    return std::nullopt;
}

QString studyListEntryText(const QString& list, const StudyListEntryPos& pos) {
    return list.mid(pos.start, pos.length);
}

QString studyListField(const QString& entry, int k) {
    // Unlike a sentence record, an entry's last field is the text after its last "#".
    return k < 0 ? QString() : common::field(entry, k + 1, u'#');
}

QString replaceStudyListEntry(const QString& list, const StudyListEntryPos& pos,
                              const QString& entry) {
    QString result = list;
    result.replace(pos.start, pos.length, entry);
    return result;
}

QString setStudyListField(const QString& list, const QString& title, int k, const QString& value) {
    const auto pos = findStudyListEntry(list, title);
    if (!pos) {
        return list;
    }
    const QString entry = studyListEntryText(list, *pos);
    return replaceStudyListEntry(list, *pos, replaceRecordField(entry, k, value));
}

bool isUsableStudyListValue(QStringView text) {
    return common::isStorableValue(text, u"*#");
}

QString usableStudyList(const QString& text, bool* damaged, QStringList* titles) {
    const QChar separator = QLatin1Char('*');
    // Splitting an entry with an empty title gives the default of each field by its number: the
    // circled digits at 11, empty text elsewhere.
    const QStringList blank = newStudyListEntry(QString()).split(QLatin1Char('#'));
    bool whole = text.startsWith(separator) && text.endsWith(separator);
    QStringList entries;
    const QList<QStringView> pieces = QStringView(text).split(separator);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QStringView piece = pieces[i];
        // Text before the first "*" or after the last is no entry.
        const bool inside = i > 0 && i + 1 < pieces.size();
        // The text "*A*B#x" splits into "", "A" and "B#x". The last piece lies outside the stars
        // but is still examined, as a cut entry.
        if (!inside) {
            whole = whole && piece.isEmpty();
            // A cut last entry: the text ends inside it.
            if (i == 0 || piece.isEmpty() || pieces.size() < 2) {
                continue;
            }
        }
        QList<QStringView> fields = piece.split(QLatin1Char('#'));
        const QStringView title = fields.value(0);
        // An entry without a usable title is no one lesson's; in a cut entry with no "#" the
        // title itself may be cut.
        if (title.isEmpty() || !isUsableStudyListValue(title) || (!inside && fields.size() < 2)) {
            whole = false;
            continue;
        }
        bool wellFormed = inside && fields.size() <= kStudyListFieldCount;
        if (!inside) {
            fields.removeLast();  // the field the text ends inside may be cut
        }
        QStringList kept;
        for (qsizetype k = 0; k < fields.size() && k < kStudyListFieldCount; ++k) {
            if (isUsableStudyListValue(fields[k])) {
                kept << fields[k].toString();
            } else {
                kept << blank.value(k);
                wellFormed = false;
            }
        }
        // A cut entry is made whole as a new one: the fields it lost are a new entry's.
        if (!inside) {
            // For a text ending in "*One###2026-12" the date is dropped, three fields are kept,
            // and fields 3 to 20 come from the blank entry.
            for (qsizetype k = kept.size(); k < kStudyListFieldCount; ++k) {
                kept << blank.value(k);
            }
        }
        whole = whole && wellFormed;
        entries << kept.join(QLatin1Char('#'));
        if (titles) {
            *titles << kept.constFirst();
        }
    }
    *damaged = !whole;
    if (whole) {
        return text;
    }
    return entries.isEmpty() ? QString() : separator + entries.join(separator) + separator;
}

int countPassMarks(const QString& field) {
    // The view below is one character shorter than the field, so an empty field would ask for a
    // length of -1.
    if (field.isEmpty()) {
        return 0;
    }
    return static_cast<int>(QStringView(field).left(field.size() - 1).count(QLatin1Char('$')));
}

int countStudyPassMarks(const QString& field) {
    return static_cast<int>(field.count(QChar(0x25A1)));
}

QString entryWithStudyFigures(const QString& entry, const QString& title, const QString& share,
                              const QString& average) {
    // The old entry from its third "#" on; an entry with fewer "#" keeps no tail.
    const qsizetype pos = common::nthSeparator(entry, u'#', 3);
    // The tail starts with its "#", so none is added in front of it. "T#a#b#d" with share 30 and
    // average 2.3 becomes "T#30#2.3#d".
    const QString tail = pos < 0 ? QString() : entry.mid(pos);
    return title + QLatin1Char('#') + share + QLatin1Char('#') + average + tail;
}

}  // namespace Didede::lessons
