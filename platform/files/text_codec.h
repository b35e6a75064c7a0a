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

// Text written in UTF-8 without its mark, as a text editor may save a data file: the length (2 to
// 4) of the well-formed UTF-8 sequence of one character outside ASCII at `p`, before `end`; 0 when
// the bytes there are no such sequence (a stray byte, an overlong form, a surrogate, a cut one).
int utf8SequenceLength(const char* p, const char* end);
// True when every byte of `bytes` outside ASCII belongs to a well-formed UTF-8 sequence and there
// is at least one such sequence.
bool isUtf8WithoutMark(QByteArrayView bytes);
// True when `text` (read as UTF-8) looks like a learner's data: some Chinese (a character, its
// punctuation or a full-width form), and nothing outside the scripts these programs show (Latin
// with its phonetic letters and accents, Greek, punctuation and symbols, Chinese) and no control
// character besides tab and line ends. GB18030 bytes that happen to be well-formed UTF-8 read as
// letters of other scripts, so bytes that read cleanly both ways are taken as UTF-8 only when
// this holds.
bool isLikelyLearnerText(QStringView text);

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
