// Fuzz target: the GB18030 decoder on arbitrary bytes; decoding never fails, and the decoded text
// encodes and decodes to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QStringDecoder>

#include "platform/files/text_codec.h"
#include "platform/files/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = platform::files::decodeGb18030(bytes);
    // The table decoder agrees with Qt's converter, damaged bytes included.
    QStringDecoder converter("GB18030");
    if (text != converter.decode(bytes)) {
        std::abort();
    }
    if (platform::files::decodeGb18030(platform::files::encodeGb18030(text)) != text) {
        std::abort();
    }
    // The same bytes in two pieces through the reusable decoder.
    platform::files::Gb18030Decoder decoder;
    QString pieces;
    const qsizetype half = bytes.size() / 2;
    decoder.decodeInto(bytes.first(half), &pieces);
    decoder.decodeInto(bytes.sliced(half), &pieces);
    // And the whole-file reader's choice of encoding (BOMs, RTF, GB18030).
    (void)platform::files::textOfBytes(QByteArray(bytes.data(), bytes.size()));
    return 0;
}
