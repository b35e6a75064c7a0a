#include "Didede/lessons/merged_record.h"

#include "Didede/lessons/lesson_record.h"

namespace Didede::lessons {

namespace {

// The first five fields (tokens, Chinese, start, end, note) of a record that has them all.
std::optional<QStringList> firstFiveFields(const QString& record) {
    if (record.count(QLatin1Char('#')) < 5) {
        return std::nullopt;
    }
    QStringList fields;
    for (int k = 0; k < 5; ++k) {
        fields << recordField(record, k);
    }
    return fields;
}

}  // namespace

std::optional<QString> mergedRecord(const QString& first, const QString& second) {
    const auto e = firstFiveFields(first);
    const auto l = firstFiveFields(second);
    if (!e || !l) {
        return std::nullopt;
    }
    // The first's tokens without their closing "^"; a last word token gets a blank token after
    // it, so the two sentences' words stay apart.
    QString tokens = (*e)[0].chopped((*e)[0].isEmpty() ? 0 : 1);
    if (tokens.endsWith(QLatin1Char('$'))) {
        tokens += QStringLiteral("^ ");
    }
    tokens += (*l)[0];
    return tokens + QLatin1Char('#') + (*e)[1] + QLatin1Char(' ') + (*l)[1] + QLatin1Char('#') +
           (*e)[2] + QLatin1Char('#') + (*l)[3] + QLatin1Char('#') + (*e)[4] + (*l)[4] +
           QString(13, QLatin1Char('#'));
}

}  // namespace Didede::lessons
