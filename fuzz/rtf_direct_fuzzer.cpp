// Differential fuzz target: the direct RTF reader (plain text decoded as it is read) against the
// general reader, damage reports included, and against the text of the formatted runs
// (rtfToRuns) wherever every character is whole.
#include "fuzz/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool directDamaged = false;
    bool generalDamaged = false;
    bool runsDamaged = false;
    const QString direct = platform::files::rtfToPlainText(bytes, &directDamaged);
    const QString general = platform::files::rtfToPlainTextGeneral(bytes, &generalDamaged);
    fuzz::check(direct == general, "direct reader against the general one");
    fuzz::check(directDamaged == generalDamaged, "damage reports");
    const QList<platform::files::RichRun> runs = platform::files::rtfToRuns(bytes, &runsDamaged);
    fuzz::check(runsDamaged == generalDamaged, "damage report of the run reader");
    // A broken multi-byte character (one that reads as U+FFFD) cut by control words may still
    // decode apart in one reader and together in the other; whole characters never differ.
    const QString runText = platform::files::runsText(runs);
    if (!general.contains(QChar(0xFFFD)) && !runText.contains(QChar(0xFFFD))) {
        fuzz::check(runText == general, "run reader's text");
    }
    return 0;
}
