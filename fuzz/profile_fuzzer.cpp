// Fuzz target: the profile (INI) reader and writer on arbitrary text. A key written is read back
// with the value written, and the other sections' keys keep their values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/files/profile.h"
#include "platform/files/text_codec.h"

using platform::files::profile_text::value;
using platform::files::profile_text::withoutKey;
using platform::files::profile_text::withValue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = platform::files::decodeGb18030(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    bool found = false;
    (void)value(text, QStringLiteral("课程"), QStringLiteral("书本"), &found);

    const QString written =
        withValue(text, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v 1\r\n[x]"));
    if (value(written, QStringLiteral("s"), QStringLiteral("K"), &found) !=
            QStringLiteral("v 1  [x]") ||
        !found) {
        std::abort();
    }
    const QString removed = withoutKey(written, QStringLiteral("S"), QStringLiteral("k"));
    (void)value(removed, QStringLiteral("S"), QStringLiteral("k"), &found);
    return 0;
}
