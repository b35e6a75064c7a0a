// Fuzz target: a lumeno lesson file ("*" record "*" ..., eight "#" fields a record) read, saved
// back as the program saves it (RTF) and read again: the same sentences, field by field. A copy
// made usable against its master holds only usable values and reads back with the same records,
// needing no more mending.
#include <QStringList>

#include "fuzz/round_trip.h"
#include "lumeno/shell/lesson_text.h"

namespace {

QList<QStringList> sentences(const lumeno::LessonText& lesson) {
    QList<QStringList> out;
    for (int k = 1; k <= lesson.sentenceCount(); ++k) {
        const lumeno::LessonSentence s = lesson.sentence(k);
        out.append({s.english, s.chinese, s.scores, s.note, s.britishStart, s.britishEnd,
                    s.americanStart, s.americanEnd, s.currentScore()});
        // A record split and joined again splits into the same fields.
        const lumeno::LessonSentence again = lumeno::LessonSentence::fromRecord(s.record());
        fuzz::check(again.record() == s.record(), "record fields");
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::savedLineEnds(fuzz::readFile(data, size));
    if (!fuzz::storable(text)) {
        return 0;
    }
    const lumeno::LessonText first(text);
    const QList<QStringList> before = sentences(first);
    const lumeno::LessonText second(fuzz::rtfRoundTrip(first.text()));
    fuzz::check(second.text() == first.text(), "lesson text");
    fuzz::check(sentences(second) == before, "lesson sentences");
    // The copy mended as the main window mends a damaged one, against a master and against none.
    const QString master = QStringLiteral(
        "*Hello.#你好。#000# #1.5#3#1.25#2.75*Good morning.#早上好。#000# #3#5.5#2.75#5*");
    for (const QString& m : {master, QStringLiteral("*")}) {
        const lumeno::MendedLesson mended = lumeno::mendedLesson(text, m);
        fuzz::check(lumeno::isUsableLessonText(mended.text), "a mended lesson is usable");
        fuzz::check(mended.damaged || mended.text == text, "a usable lesson is left as it is");
        const QString saved = fuzz::rtfRoundTrip(mended.text);
        fuzz::check(saved == mended.text, "a mended lesson saves as it is");
        fuzz::check(!lumeno::mendedLesson(saved, m).damaged, "a mended lesson reads back whole");
    }
    // Rewriting one record changes that record only.
    if (first.sentenceCount() > 0) {
        lumeno::LessonText edited(first.text());
        const QString record = first.sentence(1).rewrittenRecord();
        if (!record.contains(u'*') && edited.replaceRecord(1, record)) {
            fuzz::check(edited.sentenceCount() == first.sentenceCount() || record.isEmpty(),
                        "count after a rewrite");
            for (int k = 2; k <= first.sentenceCount() && k <= edited.sentenceCount(); ++k) {
                fuzz::check(edited.record(k) == first.record(k), "other records untouched");
            }
        }
    }
    return 0;
}
