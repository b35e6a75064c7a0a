#include "Didede/lessons/lesson_record.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>

#include "common/records.h"
#include "platform/runtime/numbers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Didede::lessons {

namespace {

// The items strictly between consecutive separators: between the 1st and 2nd, 2nd and 3rd ...
QStringList itemsBetween(const QString& text, QChar sep) {
    QStringList items;
    qsizetype before = text.indexOf(sep);
    while (before >= 0) {
        const qsizetype after = text.indexOf(sep, before + 1);
        if (after < 0) {
            break;
        }
        items.append(text.mid(before + 1, after - before - 1));
        before = after;
    }
    return items;
}

}  // namespace

QString lessonFilePath(const QString& course, int lesson) {
    return QStringLiteral("\\Book\\") + course + QLatin1Char('\\') + QString::number(lesson) +
           QStringLiteral(".dat");
}

int recordCount(const QString& lesson) {
    return qMax(0, common::countSeparators(lesson, u'*') - 1);
}

QStringList splitRecords(const QString& lesson) {
    return itemsBetween(lesson, QLatin1Char('*'));
}

QString joinRecords(const QStringList& records) {
    qsizetype size = 1;
    for (const QString& r : records) {
        size += r.size() + 1;
    }
    QString text;
    text.reserve(size);
    text.append(QLatin1Char('*'));
    for (const QString& r : records) {
        text.append(r);
        text.append(QLatin1Char('*'));
    }
    return text;
}

QString recordField(const QString& record, int k) {
    if (k < 0) {
        return {};
    }
    const qsizetype before = k == 0 ? -1 : common::nthSeparator(record, u'#', k);
    if (k > 0 && before < 0) {
        return {};
    }
    const qsizetype after = record.indexOf(QLatin1Char('#'), before + 1);
    return after < 0 ? QString() : record.mid(before + 1, after - before - 1);
}

QString replaceRecordField(const QString& record, int k, const QString& value) {
    return k < 0 ? record : common::replaceField(record, k + 1, value, u'#');
}

bool isKeySentence(const QString& record) {
    return record.endsWith(QStringLiteral("@#"));
}

bool isUntimed(const QString& record) {
    return record.contains(QStringLiteral("#0#0#"));
}

namespace {

// True when the record holds 14 "#" in a row.
bool hasRunOf14Hashes(const QString& record) {
    qsizetype pos = record.indexOf(QLatin1Char('#'));
    while (pos >= 0) {
        qsizetype end = pos;
        while (end < record.size() && record.at(end) == QLatin1Char('#')) {
            ++end;
        }
        if (end - pos >= 14) {
            return true;
        }
        pos = record.indexOf(QLatin1Char('#'), end);
    }
    return false;
}

// The "#" appended to `text` (a record without its "@") to bring it to the normal form: 13, and one
// more to close its last field when it does not end in "#". Either way the result holds a run of
// 14 "#", so that it reads as normal at every later load and never grows again: a normalised
// record is its own normal form.
int paddingAfter(QStringView text) {
    return text.endsWith(u'#') ? 13 : 14;
}

}  // namespace

QString normaliseRecord(const QString& record) {
    if (hasRunOf14Hashes(record)) {
        return record;
    }
    QString unmarked = record;
    const bool keyMark = unmarked.contains(QLatin1Char('@'));
    if (keyMark) {
        unmarked.remove(QLatin1Char('@'));
    }
    unmarked += QString(paddingAfter(unmarked), QLatin1Char('#'));
    return keyMark ? unmarked + QStringLiteral("@#") : unmarked;
}

QString CutRecord::field(int k) const {
    return fieldView(k).toString();
}

QStringView CutRecord::fieldView(int k) const {
    if (k < 0 || k >= static_cast<int>(hashPos.size()) || hashPos[size_t(k)] == 0) {
        return {};
    }
    const int begin = k == 0 ? 0 : hashPos[size_t(k) - 1];
    return QStringView(record).mid(begin, hashPos[size_t(k)] - 1 - begin);
}

namespace {

// The marks of sixteen characters of a lesson text: one bit for each that is a "#", a "*" or an
// "@".
struct BlockMarks {
    unsigned hashes = 0;
    unsigned stars = 0;
    unsigned keys = 0;
};

// The marks of the `count` (up to sixteen) characters at `p`, one at a time.
BlockMarks marksOfPart(const QChar* p, qsizetype count) {
    BlockMarks m;
    for (qsizetype i = 0; i < count; ++i) {
        m.hashes |= unsigned(p[i] == u'#') << i;
        m.stars |= unsigned(p[i] == u'*') << i;
        m.keys |= unsigned(p[i] == u'@') << i;
    }
    return m;
}

// The marks of the sixteen characters at `p`, all of them there, into `m`; false (and `m` left as
// it is) when the block holds no mark, as some four blocks in five of a lesson do: such a block
// costs one test, and only the others get their three masks. Made part of the loop that calls it:
// returned through memory, the masks would wait on their own stores.
[[gnu::always_inline]] inline bool marksOfBlock(const QChar* p, BlockMarks& m) {
#if defined(__SSE2__)
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
    // The sixteen characters as bytes, with signed saturation: a character below 0x80 keeps its
    // value and every other one becomes 0x7F or 0x80 or above, so "#", "*" and "@" are compared
    // exactly, sixteen at a time.
    const __m128i bytes = _mm_packs_epi16(lo, hi);
    const __m128i hash = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('#'));
    const __m128i star = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('*'));
    const __m128i key = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('@'));
    if (_mm_movemask_epi8(_mm_or_si128(hash, _mm_or_si128(star, key))) == 0) {
        return false;
    }
    m.hashes = static_cast<unsigned>(_mm_movemask_epi8(hash));
    m.stars = static_cast<unsigned>(_mm_movemask_epi8(star));
    m.keys = static_cast<unsigned>(_mm_movemask_epi8(key));
    return true;
#else
    const BlockMarks found = marksOfPart(p, 16);
    if ((found.hashes | found.stars | found.keys) == 0) {
        return false;
    }
    m = found;
    return true;
#endif
}

// One bit for each character of the block in hand that ends a run of 14 "#" or more: `window`
// holds the "#" bits of the block before (bits 0 to 15) and of the block in hand (16 to 31). A run
// never spans more than the two, and each is found in the block where its fourteenth "#" stands.
unsigned runOf14Ends(std::uint32_t window) {
    const std::uint32_t two = window & (window << 1);
    const std::uint32_t four = two & (two << 2);
    const std::uint32_t eight = four & (four << 4);
    return (eight & (eight << 6)) >> 16;
}

// Calls `onRecord` with the places of each record of `lesson` as the one pass closes it, in order,
// and returns the number of "*" in the whole text. Sixteen characters at a time: a block with no
// "*" nor "@" (most of a lesson) only adds its "#" to the record in hand.
template <class OnRecord>
int scanLesson(const QString& lesson, OnRecord onRecord) {
    int stars = 0;
    const QChar* d = lesson.constData();
    const qsizetype n = lesson.size();
    if (n > 0 && d[0] == u'*') {
        ++stars;
    }
    RecordPlaces places;
    places.begin = 1;
    places.hashes.fill(-1);
    size_t placed = 0;
    // The "#" of `bits` (of the block at q) to the record in hand, up to its first sixteen.
    const auto addHashes = [&places, &placed](qsizetype q, unsigned bits) {
        for (unsigned h = bits; h != 0 && placed < places.hashes.size(); h &= h - 1) {
            places.hashes[placed++] = q + std::countr_zero(h);
        }
    };
    unsigned previousHashes = 0;  // the "#" bits of the block before
    for (qsizetype q = 1; q < n; q += 16) {
        BlockMarks m;
        if (n - q < 16) {
            m = marksOfPart(d + q, n - q);
        } else if (!marksOfBlock(d + q, m)) [[likely]] {
            previousHashes = 0;  // no "#" here, so no run goes on into the next block
            continue;
        }
        unsigned runEnds = runOf14Ends(previousHashes | std::uint32_t(m.hashes) << 16);
        previousHashes = m.hashes;
        if ((m.stars | m.keys) == 0) [[likely]] {
            places.hasRunOf14 = places.hasRunOf14 || runEnds != 0;
            addHashes(q, m.hashes);
            continue;
        }
        unsigned hashes = m.hashes;
        unsigned keys = m.keys;
        for (unsigned s = m.stars; s != 0; s &= s - 1) {
            // The "#" and the runs before this "*" close the record in hand; the "@" of the block
            // belong to the record they stand in.
            const int bit = std::countr_zero(s);
            const unsigned before = (1u << bit) - 1;
            addHashes(q, hashes & before);
            places.hasRunOf14 = places.hasRunOf14 || (runEnds & before) != 0;
            places.hasKeyMark = places.hasKeyMark || (keys & before) != 0;
            ++stars;
            places.end = q + bit;
            onRecord(places);
            const unsigned after = ~(before | (1u << bit));
            hashes &= after;
            keys &= after;
            runEnds &= after;
            places.begin = q + bit + 1;
            places.hashes.fill(-1);
            placed = 0;
            places.hasRunOf14 = false;
            places.hasKeyMark = false;
        }
        places.hasRunOf14 = places.hasRunOf14 || runEnds != 0;
        places.hasKeyMark = places.hasKeyMark || keys != 0;
        addHashes(q, hashes);
    }
    return stars;
}

// `text` made `size` characters long for writing over: in its own memory where that is unshared
// and large enough, else in new memory. Its characters are left undefined.
QChar* writableOfSize(QString& text, qsizetype size) {
    if (text.isDetached() && text.capacity() >= size) {
        text.resize(size);
    } else {
        text = QString(size, Qt::Uninitialized);
    }
    return text.data();
}

// Record `places` of `lesson` in its normal form, written over `out`.
void cutRecordInto(QStringView lesson, const RecordPlaces& places, CutRecord& out) {
    const QStringView raw = lesson.mid(places.begin, places.end - places.begin);
    out.hashPos.fill(0);
    if (places.hasRunOf14) {
        std::copy(raw.begin(), raw.end(), writableOfSize(out.record, raw.size()));
        for (size_t k = 0; k < places.hashes.size(); ++k) {
            out.hashPos[k] =
                places.hashes[k] < 0 ? 0 : static_cast<int>(places.hashes[k] - places.begin) + 1;
        }
        return;
    }
    if (places.hasKeyMark) {
        // Every "@" goes and the key mark moves to the end (as normaliseRecord does): the text
        // between the "@"s is copied whole, and each "#" found by the cut moves back by the "@"s
        // before it. The padding depends on the last character that is not an "@".
        qsizetype last = raw.size() - 1;
        while (last >= 0 && raw[last] == u'@') {
            --last;
        }
        static constexpr char16_t kTail[] = u"##############@#";  // up to 14 "#", then the mark
        const QStringView tail =
            QStringView(kTail).mid(paddingAfter(raw.first(last + 1)) == 13 ? 1 : 0);
        QChar* const begin = writableOfSize(out.record, raw.size() + tail.size());
        QChar* o = begin;
        size_t placed = 0;
        qsizetype from = 0;
        for (int removed = 0;; ++removed) {
            const qsizetype mark = raw.indexOf(u'@', from);
            const qsizetype to = mark < 0 ? raw.size() : mark;
            while (placed < out.hashPos.size() && places.hashes[placed] >= 0 &&
                   places.hashes[placed] - places.begin < to) {
                out.hashPos[placed] =
                    static_cast<int>(places.hashes[placed] - places.begin) - removed + 1;
                ++placed;
            }
            o = std::copy(raw.begin() + from, raw.begin() + to, o);
            if (mark < 0) {
                break;
            }
            from = mark + 1;
        }
        for (const QChar c : tail) {
            if (c == u'#' && placed < out.hashPos.size()) {
                out.hashPos[placed++] = static_cast<int>(o - begin) + 1;
            }
            *o++ = c;
        }
        out.record.truncate(o - begin);
        return;
    }
    // "#" of padding at the end: the places of the record stay, the padding adds its own.
    const int padding = paddingAfter(raw);
    QChar* const o = writableOfSize(out.record, raw.size() + padding);
    std::copy(raw.begin(), raw.end(), o);
    std::fill(o + raw.size(), o + raw.size() + padding, QChar(u'#'));
    size_t placed = 0;
    for (; placed < out.hashPos.size() && places.hashes[placed] >= 0; ++placed) {
        out.hashPos[placed] = static_cast<int>(places.hashes[placed] - places.begin) + 1;
    }
    for (int i = 0; placed < out.hashPos.size() && i < padding; ++i) {
        out.hashPos[placed++] = static_cast<int>(raw.size()) + i + 1;
    }
}

}  // namespace

LessonCut cutLesson(const QString& lesson) {
    LessonCut cut;
    cut.lesson = lesson;
    cut.stars =
        scanLesson(lesson, [&cut](const RecordPlaces& places) { cut.records.push_back(places); });
    return cut;
}

CutRecord cutRecord(const LessonCut& cut, const RecordPlaces& places) {
    CutRecord record;
    cutRecordInto(cut.lesson, places, record);
    return record;
}

CutLesson cutLessonRecords(const QString& lesson) {
    CutLesson cut;
    cut.stars = cutLessonRecords(lesson, &cut.records);
    return cut;
}

int cutLessonRecords(const QString& lesson, std::vector<CutRecord>* records) {
    // About one record in every 64 characters, as the shortest records of a course run; the
    // vector grows past that only for lessons of very short records.
    records->reserve(static_cast<size_t>(lesson.size() / 64 + 1));
    size_t made = 0;
    const int stars = scanLesson(lesson, [&](const RecordPlaces& places) {
        // Made while the record's text is still in the cache from the scan.
        if (made == records->size()) {
            records->emplace_back();
        }
        cutRecordInto(lesson, places, (*records)[made++]);
    });
    records->resize(made);
    return stars;
}

QStringList wordTokens(const QString& englishField) {
    return itemsBetween(englishField, QLatin1Char('^'));
}

QString tokenSubfield(const QString& token, int k) {
    return k < 0 ? QString() : common::field(token, k + 1, u'$');
}

QString safeRecordText(const QString& text) {
    return common::protectSeparators(text, u"*#^$@");
}

namespace {

bool holdsUnusableCharacter(QStringView text) {
    return common::holdsUnusableCharacter(text, common::LineEnds::Allowed);
}

// Seconds: digits, at most one "." between digits, from 0 to the longest lesson; or nothing (a
// record without timing, as a blank record is brought to the normal form).
bool isSeconds(QStringView value) {
    if (value.isEmpty()) {
        return true;
    }
    if (value.size() > 24) {
        return false;
    }
    qsizetype dot = -1;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'.' && dot < 0 && i > 0 && i + 1 < value.size()) {
            dot = i;
        } else if (c < u'0' || c > u'9') {
            return false;
        }
    }
    const QStringView whole = dot < 0 ? value : value.first(dot);
    if (whole.size() > 6) {
        return false;
    }
    int seconds = 0;
    for (const QChar c : whole) {
        seconds = seconds * 10 + (c.unicode() - u'0');  // digits only, checked above
    }
    return seconds <= static_cast<int>(kLongestLessonSeconds);
}

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

bool onlyLineEnds(QStringView text) {
    return std::all_of(text.begin(), text.end(), isLineEnd);
}

// True when `text` holds a character of the learner's: anything but blanks and the characters no
// text holds.
bool holdsReadableText(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return !c.isSpace() && !holdsUnusableCharacter(QStringView(&c, 1));
    });
}

QString withoutUnusableCharacters(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!holdsUnusableCharacter(QStringView(&c, 1))) {
            out += c;
        }
    }
    return out;
}

// The number of seconds a time field holds between stray characters put before or after it (a
// raw byte read as a character of its own, blanks, a byte that was no text): what is left when
// every character outside printable ASCII is taken off both ends, when that is seconds. A null
// view when no such number is there (the digits themselves broken, or none at all).
QStringView numberAmidStrayCharacters(QStringView value) {
    const QStringView number = common::withoutStrayEnds(value);
    if (number.isEmpty() || !isSeconds(number)) {
        return {};
    }
    return number;
}

// A rectangle's coordinate on the page, in twips: 1 to 9 digits.
bool isCoordinate(QStringView part) {
    return !part.isEmpty() && part.size() <= 9 &&
           std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A word's place on the page (a token's subfield kTokenPageRectangle): nothing, or left, top,
// width and height, four whole numbers between "/".
bool isPageRectangle(QStringView value) {
    if (value.isEmpty()) {
        return true;
    }
    int parts = 0;
    for (const QStringView part : value.tokenize(u'/')) {
        if (++parts > 4 || !isCoordinate(part)) {
            return false;
        }
    }
    return parts == 4;
}

// The subfield `k` of `token` as a view ("$"-separated, counted from 0); null when it is not there.
QStringView tokenSubfieldView(QStringView token, int k) {
    qsizetype from = 0;
    for (int i = 0; i < k; ++i) {
        const qsizetype dollar = token.indexOf(u'$', from);
        if (dollar < 0) {
            return {};
        }
        from = dollar + 1;
    }
    const qsizetype end = token.indexOf(u'$', from);
    return end < 0 ? token.sliced(from) : token.sliced(from, end - from);
}

// True when every word token of an English field has a usable page rectangle.
bool rectanglesAreUsable(QStringView english) {
    for (const QStringView token : english.tokenize(u'^')) {
        const QStringView rectangle = tokenSubfieldView(token, kTokenPageRectangle);
        if (!rectangle.isNull() && !isPageRectangle(rectangle)) {
            return false;
        }
    }
    return true;
}

// A page rectangle brought into its usable values: a field of numbers keeps only its numbers,
// the characters put among them left out. Four whole numbers are the rectangle, as it was; any
// other count is no place on the page (nothing), and `lost` is set.
QString usablePageRectangle(QStringView value, bool* lost) {
    QStringList numbers;
    qsizetype i = 0;
    while (i < value.size()) {
        if (!(value[i] >= u'0' && value[i] <= u'9')) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < value.size() && value[j] >= u'0' && value[j] <= u'9') {
            ++j;
        }
        numbers << value.sliced(i, j - i).toString();
        i = j;
    }
    if (numbers.size() == 4 && std::all_of(numbers.begin(), numbers.end(),
                                           [](const QString& n) { return isCoordinate(n); })) {
        return numbers.join(u'/');
    }
    *lost = true;
    return {};
}

// An English field with every page rectangle brought into its usable values (the rest of each
// token as it stands).
QString withUsableRectangles(QStringView english, bool* lost) {
    QString out;
    out.reserve(english.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype caret = english.indexOf(u'^', from);
        const QStringView token =
            caret < 0 ? english.sliced(from) : english.sliced(from, caret - from);
        const QStringView rectangle = tokenSubfieldView(token, kTokenPageRectangle);
        if (rectangle.isNull() || isPageRectangle(rectangle)) {
            out += token;
        } else {
            const qsizetype at = rectangle.data() - token.data();
            out += token.first(at);
            out += usablePageRectangle(rectangle, lost);
            out += token.sliced(at + rectangle.size());
        }
        if (caret < 0) {
            break;
        }
        out += u'^';
        from = caret + 1;
    }
    return out;
}

// True when the record's start and end times (the fields closed by their "#") are seconds.
bool timesAreSeconds(QStringView record) {
    qsizetype from = 0;
    for (int k = 0; k <= std::max<int>(kStartField, kEndField); ++k) {
        const qsizetype hash = record.indexOf(u'#', from);
        if (hash < 0) {
            return true;
        }
        if ((k == kStartField || k == kEndField) && !isSeconds(record.sliced(from, hash - from))) {
            return false;
        }
        from = hash + 1;
    }
    return true;
}

// True when the record, its characters that no text holds left out, keeps a sentence's shape:
// at least its English, Chinese, start and end fields closed by "#", the English empty or a list
// of word tokens ("^" first and last), and each time seconds, or a number amid stray characters.
bool keepsSentenceShape(QStringView record) {
    const QString text = withoutUnusableCharacters(record);
    const QStringView view(text);
    qsizetype from = 0;
    for (int k = 0; k <= kEndField; ++k) {
        const qsizetype hash = view.indexOf(u'#', from);
        if (hash < 0) {
            return false;
        }
        const QStringView field = view.sliced(from, hash - from);
        if (k == kEnglishField && !field.isEmpty() &&
            (field.size() < 2 || !field.startsWith(u'^') || !field.endsWith(u'^'))) {
            return false;
        }
        if ((k == kStartField || k == kEndField) && !isSeconds(field) &&
            numberAmidStrayCharacters(field).isNull()) {
            return false;
        }
        from = hash + 1;
    }
    return true;
}

// Record `record` with each field brought into its usable values: a time that is no such number
// takes a new record's ("0") unless stray characters around it are all that is wrong, a text field
// loses its bytes that were no text (the character a broken escape broke) and its control
// characters, the rest of it kept. `changed` is set when anything was changed (only then is the
// text returned the record); `readable` when the record as found was one a sentence can be read
// from (a "#" and no unusable character); `lost` when what was changed held the learner's text: a
// time, text dropped with the record, or a text field of which a byte could not be read (a
// character of it is lost).
QString usableRecord(QStringView record, bool* changed, bool* readable, bool* lost) {
    const bool clean = !holdsUnusableCharacter(record);
    if (!record.contains(u'#')) {
        // No field: kept as it stands (a blank record, a record of one unclosed field) unless it
        // holds what no text holds, as garbage does.
        if (clean) {
            return record.toString();
        }
        *changed = true;
        *lost = *lost || holdsReadableText(record);
        return {};
    }
    // A record is one a sentence can be read from when it holds no character that no text holds,
    // or when, beside such characters, it keeps a sentence's shape: its English, Chinese, start
    // and end closed by their "#", the English a list of word tokens and both times numbers (a
    // stray byte in one record of a notebook of one sentence costs that byte, not the sentence).
    *readable = *readable || clean || keepsSentenceShape(record);
    // Nearly every record is usable as it stands: checked without a copy, which the caller does
    // not ask for then.
    const qsizetype firstHash = record.indexOf(u'#');
    const QStringView english = record.first(firstHash);
    if (clean && timesAreSeconds(record) && rectanglesAreUsable(english)) {
        return {};
    }
    QString out;
    bool mended = false;
    int k = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype hash = record.indexOf(u'#', from);
        const QStringView field = hash < 0 ? record.sliced(from) : record.sliced(from, hash - from);
        // Text after the last "#" is no field (every field is closed by its "#"): it is only text.
        if (hash >= 0 && (k == kStartField || k == kEndField) && !isSeconds(field)) {
            mended = true;
            // Stray characters around a number whose digits are whole leave it that number.
            const QStringView number = numberAmidStrayCharacters(field);
            if (number.isNull()) {
                *lost = true;
                out += u'0';
            } else {
                out += number;
            }
        } else {
            QString text;
            bool changedHere = false;
            if (!clean && holdsUnusableCharacter(field)) {
                // A byte that was no text (a broken escape, a stray byte) costs only the character
                // it broke: the reader is in step again after it, so the rest of the field stays.
                changedHere = true;
                *lost = *lost || field.contains(QChar::ReplacementCharacter);
                text = withoutUnusableCharacters(field);
            }
            if (hash >= 0 && k == kEnglishField &&
                !rectanglesAreUsable(changedHere ? QStringView(text) : field)) {
                // A word's place on the page keeps only its numbers.
                text = withUsableRectangles(changedHere ? QStringView(text) : field, lost);
                changedHere = true;
            }
            mended = mended || changedHere;
            if (changedHere) {
                out += text;
            } else {
                out += field;
            }
        }
        if (hash < 0) {
            break;
        }
        out += u'#';
        from = hash + 1;
        ++k;
    }
    if (!mended) {
        return record.toString();
    }
    *changed = true;
    return out;
}

}  // namespace

bool isUsableFieldValue(int k, QStringView value) {
    if (holdsUnusableCharacter(value)) {
        return false;
    }
    return k == kStartField || k == kEndField ? isSeconds(value) : true;
}

namespace {

// True when the lesson is usable as it stands, judged in one pass without a copy: only line ends
// around its records, no character no text holds, a "#" somewhere (a record a sentence can be
// read from), and every start and end time seconds. Nearly every lesson opened is such a one;
// anything else is left to the full judgement, which mends.
bool usableAsItStands(QStringView text) {
    const qsizetype first = text.indexOf(u'*');
    const qsizetype last = text.lastIndexOf(u'*');
    if (first < 0 || !onlyLineEnds(text.first(first)) || !onlyLineEnds(text.sliced(last + 1))) {
        return false;
    }
    // One pass over the records: every character, and each record's fields up to its end time
    // (the rest of a record is looked at only for its characters and its closing "*").
    constexpr int kLastTimedField = std::max<int>(kStartField, kEndField);
    const QChar* const end = text.begin() + last;
    const QChar* fieldStart = text.begin() + first + 1;
    bool anyField = false;
    int k = 0;
    for (;;) {
        const char16_t field = k <= kLastTimedField ? u'#' : u'*';
        const QChar* p =
            common::findStopOrUnusable(fieldStart, end, field, u'*', common::LineEnds::Allowed);
        if (p == end) {
            break;
        }
        if (*p == u'#') {
            anyField = true;
            if ((k == kStartField || k == kEndField) && !isSeconds(QStringView(fieldStart, p))) {
                return false;
            }
            if (k == kEnglishField && !rectanglesAreUsable(QStringView(fieldStart, p))) {
                return false;
            }
            ++k;
        } else if (*p == u'*') {
            k = 0;
        } else {
            return false;  // a character no text holds
        }
        fieldStart = p + 1;
    }
    return anyField;
}

// The readable part of a record cut off by the end of the file (the text after the last "*"):
// the fields closed by their "#" as they stand, the English up to its last whole word token and
// the Chinese up to the cut, and a new record's time ("0") for a time that was cut or is not
// there. Nothing when no whole word token is left.
QString readablePartOfCutRecord(QStringView tail) {
    const QString text = withoutUnusableCharacters(tail);
    QStringList fields;
    qsizetype from = 0;
    for (;;) {
        const qsizetype hash = text.indexOf(u'#', from);
        if (hash < 0) {
            break;
        }
        fields << text.mid(from, hash - from);
        from = hash + 1;
    }
    QString open = text.mid(from);
    while (!open.isEmpty() && isLineEnd(open.back())) {
        open.chop(1);
    }
    const qsizetype closed = fields.size();
    if (closed == 0) {
        // Cut inside the English: its whole tokens, up to the last "^" that closes one.
        const qsizetype lastCaret = open.lastIndexOf(u'^');
        if (lastCaret <= 0 || !open.startsWith(u'^')) {
            return {};
        }
        fields << open.left(lastCaret + 1);
    } else if (closed <= kChineseField) {
        fields << open;  // the Chinese up to the cut: whole characters
    }
    const QStringList tokens = itemsBetween(fields[kEnglishField], QLatin1Char('^'));
    const bool word = std::any_of(tokens.begin(), tokens.end(), [](const QString& t) {
        const QString surface = common::field(t, 1, u'$');
        return std::any_of(surface.begin(), surface.end(), [](QChar c) { return c.isLetter(); });
    });
    if (!word) {
        return {};
    }
    while (fields.size() <= kEndField) {
        fields << QStringLiteral("0");
    }
    if (closed <= kEndField && closed > kStartField) {
        fields[kEndField] = QStringLiteral("0");  // the end time was cut
    }
    return fields.join(u'#') + u'#';
}

}  // namespace

QString usableLesson(const QString& lesson, bool* damaged, bool* lost) {
    *damaged = false;
    bool dropped = false;
    // Said on every way out: the text as found, or mended, and whether the learner lost by it.
    const auto result = [&dropped, lost](QString text) {
        if (lost) {
            *lost = dropped;
        }
        return text;
    };
    if (usableAsItStands(lesson)) {
        return result(lesson);
    }
    const QStringView text(lesson);
    const qsizetype first = text.indexOf(u'*');
    const qsizetype last = text.lastIndexOf(u'*');
    const bool content =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c != u'*' && !c.isSpace(); });
    if (first < 0) {
        // No record at all: the empty lesson, when it holds nothing else.
        if (!content) {
            return result(lesson);
        }
        *damaged = true;
        dropped = true;
        return result({});
    }
    bool changed = !onlyLineEnds(text.first(first)) || !onlyLineEnds(text.sliced(last + 1));
    // Text before the first "*" or after the last is no record; when it holds the learner's text
    // (a record cut off by the end of the file), it is lost with it.
    dropped = changed &&
              (holdsReadableText(text.first(first)) || holdsReadableText(text.sliced(last + 1)));
    bool readable = false;
    // Most lessons are whole: checked in place, copied only once something is mended.
    QString out;
    if (changed) {
        out = QStringLiteral("*");
    }
    qsizetype begin = first + 1;
    while (begin <= last) {
        const qsizetype end = text.indexOf(u'*', begin);
        const QStringView record = text.sliced(begin, end - begin);
        bool recordChanged = false;
        const QString usable = usableRecord(record, &recordChanged, &readable, &dropped);
        if (recordChanged) {
            if (out.isNull()) {
                // The records before this one, usable as they stood, each with its "*".
                out = QStringLiteral("*");
                out += text.sliced(first + 1, begin - first - 1);
            }
            changed = true;
            if (!usable.isNull()) {
                out += usable;
                out += u'*';
            }
        } else if (!out.isNull()) {
            out += record;
            out += u'*';
        }
        begin = end + 1;
    }
    // A record cut off by the end of the file keeps its readable part, as a record of its own.
    const QStringView tail = text.sliced(last + 1);
    if (!onlyLineEnds(tail)) {
        const QString part = readablePartOfCutRecord(tail);
        if (!part.isEmpty()) {
            bool partChanged = false;
            bool partReadable = false;
            bool partLost = false;
            const QString usable = usableRecord(part, &partChanged, &partReadable, &partLost);
            // `out` holds the records already: a text after the last "*" changes the lesson.
            out += partChanged ? usable : part;
            out += u'*';
            readable = readable || partReadable;
        }
    }
    // Content with no record a sentence can be read from (random bytes, another kind of file):
    // nothing of it is usable, the empty lesson stands for it.
    if (content && !readable) {
        *damaged = true;
        dropped = true;
        return result({});
    }
    if (!changed) {
        return result(lesson);
    }
    *damaged = true;
    return result(out);
}

StudyFigures studyFigures(const QStringList& records, int recordTotal) {
    int count = 0;
    double sum = 0;
    for (const QString& r : records) {
        const double v = platform::runtime::val(recordField(r, kStudyCountField));
        if (v >= 1) {
            ++count;
            sum += v;
        }
    }
    StudyFigures figures;
    if (count == 0 || sum == 0) {
        figures.average = QStringLiteral("0");
    } else {
        QString avg = platform::runtime::cStr(sum / count);
        const qsizetype dot = avg.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            avg.truncate(dot + 2);
        }
        avg.remove(QStringLiteral(".0"));
        figures.average = avg;
    }
    figures.share = recordTotal > 0 ? platform::runtime::cStr(double(count) / recordTotal * 100)
                                    : QStringLiteral("0");
    return figures;
}

}  // namespace Didede::lessons
