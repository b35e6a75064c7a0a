// The slow, plain way of fixing up and splitting a lesson text, for tests only: the fix-up table
// applied row by row to the whole text, and the records cut one search at a time. The loader's
// one-pass fix-ups and split must give exactly what these give, on every text.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

#include "Didede/lessons/lesson_fixups.h"
#include "Didede/lessons/lesson_record.h"

namespace Didede::lessons::reference {

// Every row of the table in turn, each replacing all its occurrences in the whole text.
inline QString fixedUpRowByRow(QString text) {
    for (int n = 1; n <= kFixUpRowCount; ++n) {
        const FixUp row = fixUpRow(n);
        text.replace(row.find, row.replace);
    }
    return text;
}

// One record as the sentence loop leaves it: the record in its normal form, the positions of
// its first 16 "#" (1-based, 0 when missing) and its dictation score.
struct SplitResult {
    QString record;
    std::array<int, 16> hashPos{};
    QString score;
    friend bool operator==(const SplitResult&, const SplitResult&) = default;
};

// The records of a lesson text as the sentence loop takes them: the scan starts after the first
// character, each record ends at the next "*", and the loop runs as many turns as the text has
// "*" minus one; a turn without its closing "*" gives nothing.
inline std::vector<SplitResult> splitOneSearchAtATime(const QString& lesson) {
    std::vector<SplitResult> out;
    const int turns = static_cast<int>(lesson.count(QLatin1Char('*'))) - 1;
    qsizetype from = 1;
    for (int i = 1; i <= turns; ++i) {
        const qsizetype after = lesson.indexOf(QLatin1Char('*'), from);
        if (after < 0) {
            break;
        }
        SplitResult r;
        r.record = normaliseRecord(lesson.mid(from, after - from));
        qsizetype from16 = 0;
        for (int& pos : r.hashPos) {
            const qsizetype hit = from16 < 0 ? -1 : r.record.indexOf(QLatin1Char('#'), from16);
            pos = hit < 0 ? 0 : static_cast<int>(hit) + 1;
            from16 = hit < 0 ? -1 : hit + 1;
        }
        // Field 5: between the 5th and the 6th "#".
        const QStringList fields = r.record.split(QLatin1Char('#'));
        r.score = fields.size() > 6 ? fields[5] : QString();
        out.push_back(r);
        from = after + 1;
    }
    return out;
}

// The same through the loader's one-pass cut, for as many turns as the loop runs.
inline std::vector<SplitResult> splitInOnePass(const QString& lesson) {
    std::vector<SplitResult> out;
    const LessonCut cut = cutLesson(lesson);
    const size_t turns = static_cast<size_t>(std::max(0, cut.stars - 1));
    for (size_t i = 0; i < turns && i < cut.records.size(); ++i) {
        const CutRecord c = cutRecord(cut, cut.records[i]);
        out.push_back({c.record, c.hashPos, c.field(kDictationScoreField)});
    }
    return out;
}

}  // namespace Didede::lessons::reference
