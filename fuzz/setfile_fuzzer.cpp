// Fuzz target: Didede's settings line "\SETTING\SetFile.dat" (208 values, each followed by "/")
// read, written back as the program writes it (the line rebuilt from its values, RTF) and read
// again: the same values, each as the writer makes it safe; slots and values map both ways.
#include <QStringList>

#include "Didede/startup/setfile_format.h"
#include "fuzz/round_trip.h"

using namespace Didede::startup;

namespace {

QStringList values(const QString& text) {
    const SetFilePositions pos = findSetFilePositions(text);
    QStringList out;
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        out << setFileValue(text, pos, k).value_or(QStringLiteral("<missing>"));
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::readFile(data, size);
    if (!fuzz::storable(text)) {
        return 0;
    }
    const QStringList before = values(text);
    QStringList written;
    for (const QString& v : before) {
        written << (v == QStringLiteral("<missing>") ? QString() : v);
    }
    const QString line = buildSetFileLine(written);
    const QStringList after = values(fuzz::rtfRoundTrip(line));
    for (int k = 0; k < kSetFileValueCount; ++k) {
        fuzz::check(after[k] == safeSetFileValue(written[k]), "value");
    }
    // Rebuilt again, the line is the same.
    fuzz::check(buildSetFileLine(after) == line, "line rebuilt");
    for (int n = 1; n <= 99; ++n) {
        const int k = valueOfSlot(n);
        fuzz::check(k == 0 || slotOfValue(k) == n, "slot of value");
    }
    (void)setFileDate(before.value(0));

    // As the start reads it: every number usable afterwards, and a save of what was read reads
    // back whole, with the same values.
    QString usable = text;
    const bool replaced = replaceUnusableValues(&usable);
    // The counters, as the start mends them too.
    QString counted = usable;
    replaceDamagedCounters(&counted);
    fuzz::check(replaced || usable == text, "a usable file is kept as it is");
    if (!usable.isEmpty()) {
        const QStringList read = values(usable);
        for (const SetFileNumber& number : setFileNumbers()) {
            const QString& v = read[number.value - 1];
            fuzz::check(v == QStringLiteral("<missing>") || isUsableSetFileNumber(number, v),
                        "a usable number");
        }
        // Read again, nothing more changes (a cut file still says it is cut: its missing values
        // stay missing so that their settings keep the start values).
        QString again = usable;
        const bool cut = replaceUnusableValues(&again);
        fuzz::check(again == usable, "read again, the same");
        fuzz::check(!cut || usable.count(QLatin1Char('/')) < kSetFileValueCount,
                    "read again, whole");
        // A value the cut file lacks is saved as the program holds it; empty stands for that here,
        // and the save makes it usable as the program's save does.
        QStringList kept;
        for (const QString& v : read) {
            kept << (v == QStringLiteral("<missing>") ? QString() : v);
        }
        {
            QString line = buildSetFileLine(kept);
            replaceUnusableValues(&line);
            kept = values(line);
        }
        QString saved = fuzz::rtfRoundTrip(buildSetFileLine(kept));
        fuzz::check(!replaceUnusableValues(&saved), "the saved file reads whole");
        // A whole line read and mended, saved: only usable values.
        if (usable.count(QLatin1Char('/')) >= kSetFileValueCount) {
            QStringList mended;
            const QStringList countedValues = values(counted);
            for (const QString& v : countedValues) {
                mended << v;
            }
            fuzz::check(holdsOnlyUsableValues(fuzz::rtfRoundTrip(buildSetFileLine(mended))),
                        "a save of what was read holds only usable values");
        }
        fuzz::check(
            values(saved) ==
                [&] {
                    QStringList safe;
                    for (const QString& v : kept) {
                        safe << safeSetFileValue(v);
                    }
                    return safe;
                }(),
            "the saved values read back");
    }
    return 0;
}
