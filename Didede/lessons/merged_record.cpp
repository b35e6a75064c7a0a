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
    // The first's tokens without their closing "^", then a blank token, so that the second
    // sentence reads apart from the first: after a word as after the first's closing
    // punctuation ("Sam. Goodbye", never "Sam.Goodbye"). None where a blank already stands or the
    // first has no tokens.
    QString tokens = (*e)[0].chopped((*e)[0].isEmpty() ? 0 : 1);
    const bool hasTokens = !tokens.isEmpty() && tokens != QStringLiteral("^");
    if (hasTokens && !tokens.endsWith(QStringLiteral("^ ")) &&
        !(*l)[0].startsWith(QStringLiteral("^ "))) {
        tokens += QStringLiteral("^ ");
    }
    tokens += (*l)[0];
    return tokens + QLatin1Char('#') + (*e)[1] + QLatin1Char(' ') + (*l)[1] + QLatin1Char('#') +
           (*e)[2] + QLatin1Char('#') + (*l)[3] + QLatin1Char('#') + (*e)[4] + (*l)[4] +
           QString(13, QLatin1Char('#'));
}

}  // namespace Didede::lessons
