#include "Didede/startup/study_data.h"

#include <QStringList>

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
        if (c != QChar::ReplacementCharacter && c.category() != QChar::Other_Control) {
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

QString readableStudyList(StudyDataFile file, const QString& text, bool* damaged) {
    const QChar separator = QLatin1Char('*');
    const bool ids = file == StudyDataFile::Sentences || file == StudyDataFile::TodaySentences;
    bool whole = text.startsWith(separator) && text.endsWith(separator);
    QStringList entries;
    // A text without a single separator is no list at all.
    const QList<QStringView> pieces =
        text.contains(separator) ? QStringView(text).split(separator) : QList<QStringView>{};
    for (const QStringView piece : pieces) {
        const QString part = readablePart(piece);
        if (!part.isEmpty() && (!ids || isSentenceId(part))) {
            entries << part;
            whole = whole && part.size() == piece.size();
        } else if (!piece.isEmpty()) {
            whole = false;
        }
    }
    *damaged = !whole;
    if (whole) {
        return text;
    }
    return separator + entries.join(separator) +
           (entries.isEmpty() ? QString() : QString(separator));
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
