#include "Didede/startup/study_data.h"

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
