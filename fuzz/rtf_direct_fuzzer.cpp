// Differential fuzz target: the three RTF readers on the same bytes. The direct reader (plain
// text decoded as it is read), the general reader and the run reader (rtfToRuns) give the same
// text and the same damage report: every reader decodes the bytes of a multi-byte character
// together or apart at the same places, so even a broken character reads the same through each.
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
    fuzz::check(platform::files::runsText(runs) == general, "run reader's text");
    return 0;
}
