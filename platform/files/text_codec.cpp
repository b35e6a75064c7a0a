#include "platform/files/text_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdint>
#include <optional>

namespace platform::files {

namespace {

// GB18030 as tables built once from Qt's converter, so that decoding needs no converter call per
// piece: the two-byte part (lead 0x81-0xFE, trail 0x40-0x7E or 0x80-0xFE: the code page 936
// characters that make up nearly all of our data) and the four-byte codes of the rest of the
// basic plane (0x81308130 to 0x8431A439). Four-byte codes beyond the basic plane are arithmetic.
class Tables {
  public:
    Tables() {
        buildTwoByte();
        buildFourByte();
    }

    bool valid() const { return valid_; }
    const char16_t* pairs() const { return valid_ ? map_ : nullptr; }
    // The character of a valid lead and trail byte.
    char16_t at(unsigned char lead, unsigned char trail) const {
        const int t = trail < 0x7F ? trail - 0x40 : trail - 0x41;
        return map_[(lead - 0x81) * kTrails + t];
    }
    // The character of a four-byte code of the basic plane, by its linear index; 0 when none.
    char16_t fourByte(int index) const {
        return fourValid_ && index >= 0 && index < kFourByteCodes ? four_[index] : 0;
    }

    static constexpr int kFourByteCodes = 39420;  // 0x81308130 .. 0x8431A439

  private:
    void buildFourByte() {
        QByteArray codes;
        codes.reserve(kFourByteCodes * 4);
        for (int i = 0; i < kFourByteCodes; ++i) {
            codes.append(static_cast<char>(0x81 + i / 12600));
            codes.append(static_cast<char>(0x30 + i / 1260 % 10));
            codes.append(static_cast<char>(0x81 + i / 10 % 126));
            codes.append(static_cast<char>(0x30 + i % 10));
        }
        QStringDecoder decoder("GB18030");
        const QString chars = decoder.decode(codes);
        if (decoder.hasError() || chars.size() != kFourByteCodes) {
            return;
        }
        for (qsizetype i = 0; i < chars.size(); ++i) {
            if (chars[i].isSurrogate()) {
                return;
            }
            four_[i] = chars[i].unicode();
        }
        fourValid_ = true;
    }

    void buildTwoByte() {
        QByteArray pairs;
        pairs.reserve(kLeads * kTrails * 2);
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F) {
                    continue;
                }
                pairs.append(static_cast<char>(lead));
                pairs.append(static_cast<char>(trail));
            }
        }
        QStringDecoder decoder("GB18030");
        const QString chars = decoder.decode(pairs);
        if (decoder.hasError() || chars.size() != kLeads * kTrails) {
            return;  // unexpected converter: leave every pair to it
        }
        for (qsizetype i = 0; i < chars.size(); ++i) {
            if (chars[i].isSurrogate()) {
                return;
            }
            map_[i] = chars[i].unicode();
        }
        valid_ = true;
    }

    static constexpr int kLeads = 0xFE - 0x81 + 1;
    static constexpr int kTrails = 0xFE - 0x40;  // 0x40-0xFE without 0x7F
    char16_t map_[kLeads * kTrails] = {};
    bool valid_ = false;
    char16_t four_[kFourByteCodes] = {};
    bool fourValid_ = false;
};

const Tables& tables() {
    static const Tables instance;
    return instance;
}

bool isLead(unsigned char b) {
    return b >= 0x81 && b <= 0xFE;
}

bool isTrail(unsigned char b) {
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

bool isDigitByte(unsigned char b) {
    return b >= 0x30 && b <= 0x39;
}

// Writes the characters of `bytes` from `w` while every byte belongs to a complete character the
// tables cover; the end of what was written, or nullptr at the first byte that is not.
//
// Nearly every byte of our files is ASCII, and a byte costs about a cycle, so the speed of the
// whole decode is the speed of the ASCII loop, and that loop is sensitive to where its few
// instructions fall in the instruction cache lines: the same machine code ran 1.7 times slower
// after code elsewhere in the program moved it by 16 bytes. Hence ASCII has a loop of its own,
// with one taken branch a byte, and the function is one copy on a cache-line boundary, so that
// its speed no longer depends on what is linked before it.
[[gnu::noinline, gnu::aligned(64)]] char16_t* decodeCovered(const unsigned char* p,
                                                            const unsigned char* end, char16_t* w) {
    const Tables& table = tables();
    while (p < end) {
        while (*p < 0x80) {
            *w++ = *p++;
            if (p == end) {
                return w;
            }
        }
        const unsigned char b = *p;
        if (isLead(b) && end - p >= 2 && isTrail(p[1]) && table.valid()) {
            *w++ = table.at(b, p[1]);
            p += 2;
            continue;
        }
        if (isLead(b) && end - p >= 4 && isDigitByte(p[1]) && isLead(p[2]) && isDigitByte(p[3])) {
            const int index =
                (b - 0x81) * 12600 + (p[1] - 0x30) * 1260 + (p[2] - 0x81) * 10 + (p[3] - 0x30);
            if (const char16_t c = table.fourByte(index); c != 0) {
                *w++ = c;
                p += 4;
                continue;
            }
            if (b >= 0x90) {
                // Beyond the basic plane: code points from U+10000 in order.
                const char32_t code =
                    0x10000 + static_cast<char32_t>(index - (0x90 - 0x81) * 12600);
                if (code <= 0x10FFFF) {
                    *w++ = QChar::highSurrogate(code);
                    *w++ = QChar::lowSurrogate(code);
                    p += 4;
                    continue;
                }
            }
        }
        return nullptr;
    }
    return w;
}

// Appends the text of `bytes`; `slow` (made on first use) decodes pieces the tables do not cover.
void decodeFast(QByteArrayView bytes, QString* out, std::optional<QStringDecoder>* slow) {
    const qsizetype start = out->size();
    out->resize(start + bytes.size());  // never more characters than bytes
    char16_t* const w = reinterpret_cast<char16_t*>(out->data()) + start;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (const char16_t* const written = decodeCovered(p, p + bytes.size(), w)) {
        out->resize(start + (written - w));
        return;
    }
    // Anything else (a damaged sequence, or no tables): the converter decodes the whole piece, so
    // that damaged bytes come out exactly as it treats them.
    out->resize(start);
    if (!slow->has_value()) {
        slow->emplace("GB18030", QStringConverter::Flag::Stateless);
    }
    out->append((**slow).decode(bytes));
}

}  // namespace

qsizetype decodeGb18030Covered(QByteArrayView bytes, char16_t* out) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const char16_t* const written = decodeCovered(p, p + bytes.size(), out);
    return written == nullptr ? -1 : written - out;
}

const char16_t* gb18030PairTable() {
    return tables().pairs();
}

QString decodeGb18030(QByteArrayView bytes) {
    QString out;
    std::optional<QStringDecoder> slow;
    decodeFast(bytes, &out, &slow);
    return out;
}

namespace {

// The GB18030 bytes of every basic-plane character but the surrogates, taken once from Qt's
// converter: a saved note is encoded on every keystroke, and the converter spends far longer per
// character than looking the bytes up. Each entry holds the bytes from the high end (a two-byte
// code in the upper half; four bytes when the second is a digit); 0 for ASCII and the surrogates.
class EncodeTable {
  public:
    EncodeTable() {
        QString all;
        all.reserve(0x10000);
        for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
            if (!QChar::isSurrogate(c)) {
                all.append(QChar(static_cast<char16_t>(c)));
            }
        }
        QStringEncoder encoder("GB18030");
        const QByteArray bytes = encoder.encode(all);
        if (encoder.hasError()) {
            return;
        }
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
        const auto* end = p + bytes.size();
        for (QChar ch : all) {
            // Two bytes, or four when the second is a digit.
            const int n = end - p >= 2 && (p[1] < 0x30 || p[1] > 0x39) ? 2 : 4;
            if (end - p < n || p[0] < 0x81) {
                return;  // not the converter we know: leave every character to it
            }
            std::uint32_t entry = 0;
            for (int i = 0; i < n; ++i) {
                entry |= static_cast<std::uint32_t>(p[i]) << (24 - 8 * i);
            }
            codes_[ch.unicode()] = entry;
            p += n;
        }
        valid_ = p == end;
    }

    bool valid() const { return valid_; }
    std::uint32_t at(char16_t c) const { return codes_[c]; }

  private:
    std::uint32_t codes_[0x10000] = {};
    bool valid_ = false;
};

const EncodeTable& encodeTable() {
    static const EncodeTable instance;
    return instance;
}

}  // namespace

std::uint32_t gb18030Code(char16_t c) {
    const EncodeTable& table = encodeTable();
    return table.valid() ? table.at(c) : 0;
}

QByteArray encodeGb18030(QStringView text) {
    if (text.isEmpty()) {
        return {};
    }
    const EncodeTable& table = encodeTable();
    if (table.valid()) {
        QByteArray out(text.size() * 4, Qt::Uninitialized);
        auto* w = reinterpret_cast<unsigned char*>(out.data());
        bool covered = true;
        for (QChar ch : text) {
            const char16_t c = ch.unicode();
            if (c < 0x80) {
                *w++ = static_cast<unsigned char>(c);
                continue;
            }
            const std::uint32_t entry = table.at(c);
            if (entry == 0) {
                covered = false;  // a surrogate: the converter takes pairs and strays as a whole
                break;
            }
            const unsigned second = (entry >> 16) & 0xFF;
            const int n = second >= 0x30 && second <= 0x39 ? 4 : 2;
            for (int i = 0; i < n; ++i) {
                *w++ = static_cast<unsigned char>(entry >> (24 - 8 * i));
            }
        }
        if (covered) {
            out.truncate(w - reinterpret_cast<unsigned char*>(out.data()));
            return out;
        }
    }
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

struct Gb18030Decoder::Impl {
    std::optional<QStringDecoder> slow;
};

int utf8SequenceLength(const char* p, const char* end) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    const unsigned char b = u[0];
    int length = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
    } else {
        return 0;
    }
    if (end - p < length) {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if ((u[i] & 0xC0) != 0x80) {
            return 0;
        }
    }
    // Overlong forms and surrogates are no UTF-8 either.
    if ((b == 0xE0 && u[1] < 0xA0) || (b == 0xED && u[1] >= 0xA0) || (b == 0xF0 && u[1] < 0x90) ||
        (b == 0xF4 && u[1] >= 0x90)) {
        return 0;
    }
    return length;
}

bool isUtf8WithoutMark(QByteArrayView bytes) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    bool multiByte = false;
    while (p < end) {
        if (static_cast<unsigned char>(*p) < 0x80) {
            ++p;
            continue;
        }
        const int length = utf8SequenceLength(p, end);
        if (length == 0) {
            return false;
        }
        multiByte = true;
        p += length;
    }
    return multiByte;
}

bool isLikelyLearnerText(QStringView text) {
    bool chinese = false;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c < 0x80) {
            if (c < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') {
                return false;
            }
            continue;
        }
        const bool likely = (c >= 0x00A0 && c <= 0x02FF) ||  // Latin letters, accents, phonetics
                            (c >= 0x0370 && c <= 0x03FF) ||  // Greek
                            (c >= 0x2000 && c <= 0x2BFF) ||  // punctuation, symbols, arrows
                            (c >= 0x3000 && c <= 0x303F) ||  // Chinese punctuation
                            (c >= 0x3400 && c <= 0x4DBF) ||  // Chinese characters
                            (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
                            (c >= 0xFE30 && c <= 0xFE4F) ||  // vertical forms
                            (c >= 0xFF00 && c <= 0xFFEF);    // full-width forms
        if (!likely) {
            return false;
        }
        chinese = chinese || (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x9FFF) ||
                  (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
    }
    return chinese;
}

Gb18030Decoder::Gb18030Decoder() : d(new Impl) {}

Gb18030Decoder::~Gb18030Decoder() {
    delete d;
}

void Gb18030Decoder::decodeInto(QByteArrayView bytes, QString* out) {
    decodeFast(bytes, out, &d->slow);
}

}  // namespace platform::files
