#include "Didede/lessons/study_list.h"

#include "Didede/lessons/lesson_record.h"
#include "common/records.h"

namespace Didede::lessons {

QString studyListFilePath(const QString& course) {
    return QStringLiteral("\\setting\\studylist\\") + course + QStringLiteral(".dat");
}

QString studyListTemplate() {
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

int countPassMarks(const QString& field) {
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
    const QString tail = pos < 0 ? QString() : entry.mid(pos);
    return title + QLatin1Char('#') + share + QLatin1Char('#') + average + tail;
}

}  // namespace Didede::lessons
