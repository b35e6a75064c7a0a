// Fuzz target: the RTF readers (plain text and formatted runs) on arbitrary bytes, and the
// writer's promise that its documents read back to the text they wrap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/files/rtf.h"
#include "platform/files/text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = platform::files::rtfToPlainText(bytes);
    const QList<platform::files::RichRun> runs = platform::files::rtfToRuns(bytes);
    (void)runs;

    // Whatever text came out, wrapping it and reading it back gives it again (line ends as CR LF).
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(u'\r', u'\n');
    normalized.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    // Unpaired surrogates cannot be stored in GB18030; compare only texts that can.
    if (platform::files::decodeGb18030(platform::files::encodeGb18030(normalized)) == normalized) {
        const QString back =
            platform::files::rtfToPlainText(platform::files::plainTextToRtf(normalized));
        if (back != normalized) {
            std::abort();
        }
        QList<platform::files::RichRun> one;
        platform::files::RichRun r;
        r.text = normalized;
        r.bold = size % 2 == 1;
        r.fontSize = 10.5;
        one << r;
        if (platform::files::runsText(
                platform::files::rtfToRuns(platform::files::runsToRtf(one))) != normalized) {
            std::abort();
        }
    }
    return 0;
}
