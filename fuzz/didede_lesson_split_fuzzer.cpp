// Differential fuzz target: the loader's one-pass fix-ups and record split against the plain,
// slow reference (the fix-up table row by row, records cut one search at a time).
#include "Didede/lessons/lesson_fixups.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/lesson_reference_for_tests.h"
#include "fuzz/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString fixed = text;
    Didede::lessons::applyLessonFixUps(fixed);
    fuzz::check(fixed == Didede::lessons::reference::fixedUpRowByRow(text), "fix-ups");

    const auto expected = Didede::lessons::reference::splitOneSearchAtATime(fixed);
    const Didede::lessons::CutLesson cut = Didede::lessons::cutLessonRecords(fixed);
    fuzz::check(cut.stars == static_cast<int>(fixed.count(u'*')), "star count");
    // The loader notes the record count of the file as read from the cut of the fixed text.
    fuzz::check(cut.stars == static_cast<int>(text.count(u'*')), "star count as read");
    // The loop takes as many records as the text has "*" minus one.
    const size_t turns = static_cast<size_t>(std::max(0, cut.stars - 1));
    fuzz::check(std::min(turns, cut.records.size()) == expected.size(), "record count");
    for (size_t i = 0; i < expected.size(); ++i) {
        fuzz::check(cut.records[i].record == expected[i].record, "record");
        fuzz::check(cut.records[i].hashPos == expected[i].hashPos, "field places");
        fuzz::check(
            cut.records[i].field(Didede::lessons::kDictationScoreField) == expected[i].score,
            "dictation score");
    }
    const auto onePass = Didede::lessons::reference::splitInOnePass(fixed);
    fuzz::check(onePass == expected, "one-pass cut");
    // The same into records that already hold memory (a lesson opened again).
    std::vector<Didede::lessons::CutRecord> reused = cut.records;
    std::reverse(reused.begin(), reused.end());
    Didede::lessons::cutLessonRecords(fixed, &reused);
    fuzz::check(reused.size() == cut.records.size(), "reused record count");
    for (size_t i = 0; i < expected.size(); ++i) {
        fuzz::check(reused[i].record == expected[i].record, "reused record");
    }
    return 0;
}
