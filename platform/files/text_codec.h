// The ANSI text encoding of the data files: GB18030, a superset of the simplified-Chinese code
// page, decoded and encoded in one place.
//
// Bytes that are not valid GB18030 decode to U+FFFD; decoding never fails and never throws.
#pragma once

#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform::files {

// The text of GB18030 bytes.
QString decodeGb18030(QByteArrayView bytes);
// Writes the text of `bytes` to `out` (room for bytes.size() characters) and returns the number
// of characters written, when every byte belongs to a complete character that decodes without
// the general converter: the same characters decodeGb18030 gives. -1 for anything else (a
// damaged or cut sequence), with `out` left in no particular state.
qsizetype decodeGb18030Covered(QByteArrayView bytes, char16_t* out);
// The table of the two-byte GB18030 characters that decodeGb18030Covered decodes by look-up, for a
// reader that meets the bytes one at a time: the character of lead byte 0x81-0xFE and trail byte
// 0x40-0x7E or 0x80-0xFE is at (lead - 0x81) * 190 + (trail - 0x40), less one for a trail above
// 0x7F. nullptr when the table could not be made (every piece then goes to the converter).
const char16_t* gb18030PairTable();
// The GB18030 bytes of a text.
QByteArray encodeGb18030(QStringView text);
// The GB18030 code of one basic-plane character that is neither ASCII nor a surrogate, from the
// high byte down: a two-byte code in the upper half, four bytes when the second is a digit. 0 for
// the others, or when the converter's table could not be made (encodeGb18030 is then the way).
std::uint32_t gb18030Code(char16_t c);

// A reusable GB18030 decoder for many short pieces (cheaper than decodeGb18030 per piece). Each
// call decodes its bytes completely; a character split between two calls is not joined.
class Gb18030Decoder {
  public:
    Gb18030Decoder();
    ~Gb18030Decoder();
    Gb18030Decoder(const Gb18030Decoder&) = delete;
    Gb18030Decoder& operator=(const Gb18030Decoder&) = delete;
    // Appends the text of `bytes` to `out`.
    void decodeInto(QByteArrayView bytes, QString* out);

  private:
    struct Impl;
    Impl* d;
};

}  // namespace platform::files
