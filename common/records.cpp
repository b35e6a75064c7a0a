#include "common/records.h"

#include <QList>
#include <QStringList>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace common {

namespace {

// The [begin, end) span of record n, or false when it does not exist.
bool recordSpan(QStringView text, int n, QChar separator, qsizetype* begin, qsizetype* end) {
    if (n < 1) {
        return false;
    }
    const qsizetype sep = nthSeparator(text, separator, n);
    if (sep < 0) {
        return false;
    }
    const qsizetype next = text.indexOf(separator, sep + 1);
    *begin = sep + 1;
    *end = next < 0 ? text.size() : next;
    // The empty piece after the closing separator is no record.
    if (next < 0 && *begin == text.size()) {
        return false;
    }
    return true;
}

void setOk(bool* ok, bool value) {
    if (ok != nullptr) {
        *ok = value;
    }
}

}  // namespace

int countSeparators(QStringView text, QChar separator) {
    // Counted eight characters at a time: a lesson's text is counted several times per opening.
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    const char16_t c = separator.unicode();
    qsizetype count = 0;
#if defined(__SSE2__)
    // Each lane of `lanes` counts down by one at every match in its place (a match compares as
    // -1), and is added up before it could wrap: no count of bits, which the processors the
    // program is built for may lack as one instruction.
    const __m128i needle = _mm_set1_epi16(static_cast<short>(c));
    while (end - p >= 8) {
        __m128i lanes = _mm_setzero_si128();
        for (int round = 0; round < 32767 && end - p >= 8; ++round, p += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            lanes = _mm_add_epi16(lanes, _mm_cmpeq_epi16(v, needle));
        }
        // Eight lanes of 0 to -32767: negated and widened to 32 bits, then summed.
        const __m128i negated = _mm_sub_epi16(_mm_setzero_si128(), lanes);
        const __m128i pairs = _mm_madd_epi16(negated, _mm_set1_epi16(1));
        alignas(16) std::int32_t sums[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(sums), pairs);
        count += qsizetype{sums[0]} + sums[1] + sums[2] + sums[3];
    }
#endif
    for (; p < end; ++p) {
        count += *p == c ? 1 : 0;
    }
    return static_cast<int>(count);
}

qsizetype nthSeparator(QStringView text, QChar separator, int n, qsizetype from) {
    if (n < 1 || from < 0) {
        return -1;
    }
    qsizetype at = from - 1;
    for (int i = 0; i < n; ++i) {
        at = text.indexOf(separator, at + 1);
        if (at < 0) {
            return -1;
        }
    }
    return at;
}

int recordCount(QStringView text, QChar separator) {
    const int seps = countSeparators(text, separator);
    if (seps == 0) {
        return 0;
    }
    return text.endsWith(separator) ? seps - 1 : seps;
}

QString record(QStringView text, int n, QChar separator) {
    qsizetype b = 0;
    qsizetype e = 0;
    if (!recordSpan(text, n, separator, &b, &e)) {
        return {};
    }
    return text.mid(b, e - b).toString();
}

QString replaceRecord(QStringView text, int n, QStringView value, QChar separator, bool* ok) {
    qsizetype b = 0;
    qsizetype e = 0;
    if (!recordSpan(text, n, separator, &b, &e)) {
        setOk(ok, false);
        return text.toString();
    }
    setOk(ok, true);
    QString out;
    out.reserve(text.size() - (e - b) + value.size());
    out += text.left(b);
    out += value;
    out += text.mid(e);
    return out;
}

QString removeRecord(QStringView text, int n, QChar separator, bool* ok) {
    qsizetype b = 0;
    qsizetype e = 0;
    if (!recordSpan(text, n, separator, &b, &e)) {
        setOk(ok, false);
        return text.toString();
    }
    setOk(ok, true);
    // Drop the separator before the record and the record itself.
    QString out = text.left(b - 1).toString();
    out += text.mid(e);
    return out;
}

QString insertRecord(QStringView text, int n, QStringView value, QChar separator, bool* ok) {
    const int count = recordCount(text, separator);
    if (n < 1 || n > count + 1) {
        setOk(ok, false);
        return text.toString();
    }
    setOk(ok, true);
    if (n <= count) {
        // Before record n: right after its leading separator, then a separator of its own.
        const qsizetype sep = nthSeparator(text, separator, n);
        QString out = text.left(sep + 1).toString();
        out += value;
        out += separator;
        out += text.mid(sep + 1);
        return out;
    }
    // At the end: keep the format's closing separator.
    QString out = text.toString();
    if (out.isEmpty() || !out.endsWith(separator)) {
        out += separator;
    }
    out += value;
    out += separator;
    return out;
}

QString readableRecords(QStringView text, QChar separator, bool (*readable)(QStringView),
                        bool* damaged) {
    bool whole = text.startsWith(separator) && text.endsWith(separator);
    QStringList pieces;
    for (const QStringView piece : text.split(separator)) {
        if (readable(piece)) {
            pieces << piece.toString();
        } else if (!piece.isEmpty()) {
            whole = false;
        }
    }
    *damaged = !whole;
    if (whole) {
        return text.toString();
    }
    return pieces.isEmpty() ? QString() : separator + pieces.join(separator) + separator;
}

QString moveRecord(QStringView text, int from, int to, QChar separator, bool* ok) {
    const int count = recordCount(text, separator);
    if (from < 1 || from > count || to < 1 || to > count) {
        setOk(ok, false);
        return text.toString();
    }
    setOk(ok, true);
    if (from == to) {
        return text.toString();
    }
    const QString moving = record(text, from, separator);
    const QString without = removeRecord(text, from, separator);
    return insertRecord(without, to, moving, separator);
}

int fieldCount(QStringView record, QChar separator) {
    return record.isEmpty() ? 0 : countSeparators(record, separator) + 1;
}

QString field(QStringView record, int n, QChar separator) {
    if (n < 1) {
        return {};
    }
    const qsizetype begin = n == 1 ? 0 : nthSeparator(record, separator, n - 1);
    if (begin < 0) {
        return {};
    }
    const qsizetype start = n == 1 ? 0 : begin + 1;
    const qsizetype next = record.indexOf(separator, start);
    return record.mid(start, (next < 0 ? record.size() : next) - start).toString();
}

QString replaceField(QStringView record, int n, QStringView value, QChar separator) {
    if (n < 1) {
        return record.toString();
    }
    QString out = record.toString();
    int have = countSeparators(record, separator) + 1;
    while (have < n) {
        out += separator;
        ++have;
    }
    const QStringView all(out);
    const qsizetype start = n == 1 ? 0 : nthSeparator(all, separator, n - 1) + 1;
    const qsizetype next = all.indexOf(separator, start);
    const qsizetype end = next < 0 ? all.size() : next;
    QString result;
    result.reserve(out.size() + value.size());
    result += all.left(start);
    result += value;
    result += all.mid(end);
    return result;
}

QChar fullWidthOf(QChar separator) {
    const char16_t c = separator.unicode();
    // The full-width forms of ASCII "!" to "~" lie at U+FF01 to U+FF5E in the same order.
    if (c >= 0x21 && c <= 0x7E) {
        return QChar(static_cast<char16_t>(c - 0x21 + 0xFF01));
    }
    return separator;
}

namespace {

bool isUnusableCharacter(char16_t c, LineEnds lineEnds) {
    if (c < 0x20) {
        return lineEnds == LineEnds::Refused || (c != u'\t' && c != u'\r' && c != u'\n');
    }
    return (c >= 0x7F && c <= 0x9F) || c == 0xFFFD;
}

#if defined(__SSE2__)
// Eight characters at a time: the lanes that are `a` or `b` or no stored text's.
struct Stops {
    const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
    const __m128i belowSpace = _mm_set1_epi16(static_cast<short>(0x20 ^ 0x8000));
    const __m128i fromDel = _mm_set1_epi16(static_cast<short>((0x7F ^ 0x8000) - 1));
    const __m128i toC1End = _mm_set1_epi16(static_cast<short>((0x9F ^ 0x8000) + 1));
    const __m128i replacement = _mm_set1_epi16(static_cast<short>(0xFFFD));
    const __m128i tab = _mm_set1_epi16(u'\t');
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    __m128i a;
    __m128i b;
    bool lineEndsAllowed;

    Stops(char16_t stopA, char16_t stopB, LineEnds lineEnds)
        : a(_mm_set1_epi16(static_cast<short>(stopA))),
          b(_mm_set1_epi16(static_cast<short>(stopB))),
          lineEndsAllowed(lineEnds == LineEnds::Allowed) {}

    __m128i load(const char16_t* p) const {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    __m128i control(__m128i v) const {
        const __m128i s = _mm_xor_si128(v, flip);  // unsigned order as signed order
        return _mm_or_si128(
            _mm_cmplt_epi16(s, belowSpace),
            _mm_and_si128(_mm_cmpgt_epi16(s, fromDel), _mm_cmplt_epi16(s, toC1End)));
    }
    // The stops, where tab, CR and LF count as controls: nearly every block has none.
    __m128i candidates(__m128i v) const {
        return _mm_or_si128(_mm_or_si128(control(v), _mm_cmpeq_epi16(v, replacement)),
                            _mm_or_si128(_mm_cmpeq_epi16(v, a), _mm_cmpeq_epi16(v, b)));
    }
    // The byte mask of the stops themselves.
    unsigned exact(__m128i v) const {
        __m128i hit = candidates(v);
        if (lineEndsAllowed) {
            const __m128i lineEnd =
                _mm_or_si128(_mm_cmpeq_epi16(v, tab),
                             _mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)));
            hit = _mm_andnot_si128(
                _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi16(v, a), _mm_cmpeq_epi16(v, b)),
                                 lineEnd),
                hit);
        }
        return static_cast<unsigned>(_mm_movemask_epi8(hit));
    }
};
#endif

#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#define COMMON_WIDE_SCAN 1
// Sixteen characters per step on a processor that has the wide instructions (nearly every one
// sold since 2013), chosen when the program runs. Returns the first stop or null, with `*from`
// moved to where the narrower steps go on.
__attribute__((target("avx2"))) const char16_t* findStopWide(const char16_t** from,
                                                             const char16_t* end, char16_t a,
                                                             char16_t b, bool lineEndsAllowed) {
    const __m256i flip = _mm256_set1_epi16(static_cast<short>(0x8000));
    const __m256i belowSpace = _mm256_set1_epi16(static_cast<short>(0x20 ^ 0x8000));
    const __m256i fromDel = _mm256_set1_epi16(static_cast<short>((0x7F ^ 0x8000) - 1));
    const __m256i toC1End = _mm256_set1_epi16(static_cast<short>((0x9F ^ 0x8000) + 1));
    const __m256i replacement = _mm256_set1_epi16(static_cast<short>(0xFFFD));
    const __m256i va = _mm256_set1_epi16(static_cast<short>(a));
    const __m256i vb = _mm256_set1_epi16(static_cast<short>(b));
    const char16_t* p = *from;
    for (; end - p >= 16; p += 16) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i s = _mm256_xor_si256(v, flip);  // unsigned order as signed order
        const __m256i stop = _mm256_or_si256(_mm256_cmpeq_epi16(v, va), _mm256_cmpeq_epi16(v, vb));
        const __m256i control = _mm256_or_si256(
            _mm256_cmpgt_epi16(belowSpace, s),
            _mm256_and_si256(_mm256_cmpgt_epi16(s, fromDel), _mm256_cmpgt_epi16(toC1End, s)));
        __m256i hit =
            _mm256_or_si256(_mm256_or_si256(control, _mm256_cmpeq_epi16(v, replacement)), stop);
        if (_mm256_movemask_epi8(hit) == 0) {
            continue;
        }
        if (lineEndsAllowed) {
            const __m256i lineEnd =
                _mm256_or_si256(_mm256_cmpeq_epi16(v, _mm256_set1_epi16(u'\t')),
                                _mm256_or_si256(_mm256_cmpeq_epi16(v, _mm256_set1_epi16(u'\r')),
                                                _mm256_cmpeq_epi16(v, _mm256_set1_epi16(u'\n'))));
            hit = _mm256_andnot_si256(_mm256_andnot_si256(stop, lineEnd), hit);
        }
        if (const unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(hit))) {
            *from = p;
            return p + std::countr_zero(mask) / 2;
        }
    }
    *from = p;
    return nullptr;
}

bool haveWideScan() {
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}
#endif

}  // namespace

const QChar* findStopOrUnusable(const QChar* from, const QChar* to, char16_t a, char16_t b,
                                LineEnds lineEnds) {
    const char16_t* p = reinterpret_cast<const char16_t*>(from);
    const char16_t* const end = reinterpret_cast<const char16_t*>(to);
    const auto at = [](const char16_t* q) { return reinterpret_cast<const QChar*>(q); };
#if defined(COMMON_WIDE_SCAN)
    if (haveWideScan()) {
        if (const char16_t* q = findStopWide(&p, end, a, b, lineEnds == LineEnds::Allowed)) {
            return at(q);
        }
    }
#endif
#if defined(__SSE2__)
    // Eight at a time where the wide steps are not to be had, and for what they leave: a block
    // with a candidate (a tab or line end among them) says by its lanes which character stops.
    const Stops stops(a, b, lineEnds);
    for (; end - p >= 8; p += 8) {
        if (const unsigned mask = stops.exact(stops.load(p))) {
            return at(p + std::countr_zero(mask) / 2);
        }
    }
#endif
    for (; p < end; ++p) {
        if (*p == a || *p == b || isUnusableCharacter(*p, lineEnds)) {
            return at(p);
        }
    }
    return at(end);
}

bool holdsUnusableCharacter(QStringView text, LineEnds lineEnds) {
    // U+FFFD as both stops: it is itself unusable, so only an unusable character stops the scan.
    const QChar* end = text.end();
    return findStopOrUnusable(text.begin(), end, 0xFFFD, 0xFFFD, lineEnds) != end;
}

bool isStorableValue(QStringView text, QStringView separators) {
    if (holdsUnusableCharacter(text, LineEnds::Refused)) {
        return false;
    }
    for (const QChar c : text) {
        if (separators.contains(c)) {
            return false;
        }
    }
    return true;
}

QString protectSeparators(const QString& text, QStringView separators) {
    QString out = text;
    for (QChar& c : out) {
        if (separators.contains(c)) {
            c = fullWidthOf(c);
        }
    }
    return out;
}

QStringView withoutStrayEnds(QStringView value) {
    const auto isStray = [](QChar c) { return c <= u' ' || c > u'~'; };
    qsizetype from = 0;
    qsizetype to = value.size();
    while (from < to && isStray(value[from])) {
        ++from;
    }
    while (to > from && isStray(value[to - 1])) {
        --to;
    }
    return value.sliced(from, to - from);
}

}  // namespace common
