// Fuzz target: a course's study list ("*" entry "*" ..., 21 "#" fields an entry) read as the main
// window reads it (line breaks dropped), saved back (RTF) and read again: the same entries and
// fields; a field set in one entry changes that entry only; the usable part of any text, changed
// and saved, holds only usable entries.
#include <QStringList>

#include "Didede/lessons/study_list.h"
#include "fuzz/round_trip.h"

namespace {

using namespace Didede::lessons;

QList<QStringList> entries(const QString& list) {
    QList<QStringList> out;
    const QStringList pieces = list.split(u'*');
    for (qsizetype i = 1; i + 1 < pieces.size() && out.size() < 100; ++i) {
        QStringList fields;
        for (int k = 0; k < 21; ++k) {
            fields << studyListField(pieces[i], k);
        }
        out << fields;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = withoutLineBreaks(fuzz::savedLineEnds(fuzz::readFile(data, size)));
    if (!fuzz::storable(text)) {
        return 0;
    }
    const QString back = withoutLineBreaks(fuzz::rtfRoundTrip(text));
    fuzz::check(back == text, "study list text");
    const QList<QStringList> before = entries(text);
    fuzz::check(entries(back) == before, "study list entries");
    if (before.isEmpty()) {
        return 0;
    }
    const QString title = before.first().first();
    const auto pos = findStudyListEntry(text, title);
    if (!pos) {
        return 0;
    }
    fuzz::check(studyListField(studyListEntryText(text, *pos), 0) == title, "found by title");
    const QString changed = setStudyListField(text, title, kStudyShare, QStringLiteral("50%"));
    const QList<QStringList> after = entries(withoutLineBreaks(fuzz::rtfRoundTrip(changed)));
    fuzz::check(after.size() == before.size(), "entries after a change");
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (after[i].first() != title) {
            fuzz::check(after[i] == before[i], "other entries untouched");
        }
    }
    // As the start reads it: what is usable of any text is a whole list of usable entries that
    // reads as it is, a whole list is kept as it is, and a field set and saved keeps it whole.
    bool damaged = false;
    const QString usable = usableStudyList(text, &damaged);
    bool again = true;
    fuzz::check(usable.isEmpty() || (usableStudyList(usable, &again) == usable && !again),
                "the usable part reads as it is");
    fuzz::check(damaged || usable == text, "a whole list is kept as it is");
    if (!usable.isEmpty()) {
        const QStringList titles = usable.split(u'*');
        const QString first = titles.value(1).section(u'#', 0, 0);
        const QString saved = withoutLineBreaks(fuzz::rtfRoundTrip(
            setStudyListField(usable, first, kStudyShare, QStringLiteral("50%"))));
        bool savedDamaged = true;
        usableStudyList(saved, &savedDamaged);
        fuzz::check(!savedDamaged, "a save of what was read holds only usable entries");
    }
    (void)countPassMarks(before.first().value(kOrderPasses));
    (void)countStudyPassMarks(before.first().value(kStudyPasses));
    return 0;
}
