#include "platform/files/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform::files {

QString decodeGb18030(QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return {};
    }
    QStringDecoder decoder("GB18030");
    return decoder.decode(bytes);
}

QByteArray encodeGb18030(QStringView text) {
    if (text.isEmpty()) {
        return {};
    }
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

struct Gb18030Decoder::Impl {
    QStringDecoder decoder{"GB18030", QStringConverter::Flag::Stateless};
};

Gb18030Decoder::Gb18030Decoder() : d(new Impl) {}

Gb18030Decoder::~Gb18030Decoder() {
    delete d;
}

void Gb18030Decoder::decodeInto(QByteArrayView bytes, QString* out) {
    if (bytes.isEmpty()) {
        return;
    }
    // Plain ASCII needs no decoder; this is by far the most common run in the data files.
    bool ascii = true;
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        out->append(QLatin1StringView(bytes.data(), bytes.size()));
        return;
    }
    out->append(d->decoder.decode(bytes));
}

}  // namespace platform::files
