// Differential fuzz target: the direct RTF reader (plain text decoded as it is read) against the
// general reader, damage reports included; the run reader (rtfToRuns) reports the same damage.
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
    // The run reader's text is not compared: around a broken multi-byte character cut by control
    // words it may still decode bytes apart where the plain readers decode them together.
    (void)runs;
    return 0;
}
