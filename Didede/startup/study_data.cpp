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

QString readableWordStudyList(const QString& text, bool* damaged) {
    *damaged = false;
    const QChar separator = QLatin1Char('*');
    const auto isRecord = [](QStringView piece) {
        return !piece.isEmpty() && !piece.contains(QChar::ReplacementCharacter) &&
               !piece.contains(QLatin1Char('\r')) && !piece.contains(QLatin1Char('\n'));
    };
    bool whole = text.startsWith(separator) && text.endsWith(separator);
    QStringList records;
    // A text without a single separator is no list at all.
    const QList<QStringView> pieces =
        text.contains(separator) ? QStringView(text).split(separator) : QList<QStringView>{};
    for (const QStringView piece : pieces) {
        if (isRecord(piece)) {
            records << piece.toString();
        } else if (!piece.isEmpty()) {
            whole = false;
        }
    }
    if (whole) {
        return text;
    }
    *damaged = true;
    return separator + records.join(separator) +
           (records.isEmpty() ? QString() : QString(separator));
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
