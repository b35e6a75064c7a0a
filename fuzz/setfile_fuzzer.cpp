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
    fuzz::check(replaced || usable == text, "a usable file is kept as it is");
    if (!usable.isEmpty()) {
        const QStringList read = values(usable);
        for (const SetFileNumber& number : setFileNumbers()) {
            fuzz::check(isUsableSetFileNumber(number, read[number.value - 1]), "a usable number");
        }
        QString again = usable;
        fuzz::check(!replaceUnusableValues(&again) && again == usable, "read again, whole");
        QString saved = fuzz::rtfRoundTrip(buildSetFileLine(read));
        fuzz::check(!replaceUnusableValues(&saved), "the saved file reads whole");
        fuzz::check(
            values(saved) ==
                [&] {
                    QStringList safe;
                    for (const QString& v : read) {
                        safe << safeSetFileValue(v);
                    }
                    return safe;
                }(),
            "the saved values read back");
    }
    return 0;
}
