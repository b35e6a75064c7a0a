#include "Didede/lessons/lesson_fixups.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Didede::lessons {

namespace {

struct FixUpRow {
    const char16_t* find;
    const char16_t* replace;
};

// The rows in the order they are applied; each works on the result of the one before.
// Full-width punctuation to ASCII, the currency sign, doubled new-word marks, contractions stored
// as three tokens joined into one, and single word tokens given another surface or dictionary form.
constexpr FixUpRow kRows[kFixUpRowCount] = {
    {u"^？^", u"^?^"},                                                      // 1
    {u"^。^", u"^.^"},                                                      // 2
    {u"￥", u"＄"},                                                         // 3
    {u"^ $", u"^＄"},                                                       // 4
    {u"$ ^", u"^＄"},                                                       // 5
    {u"^   ^", u"^, ^"},                                                    // 6
    {u"◆◆", u"◆"},                                                          // 7
    {u"^Lesson$lesson$◆$$$$^", u"^Lesson$lesson$$$$$^"},                    // 8
    {u"^Dialog$dialog$◆$$$$^", u"^Dialog$dialog$$$$$^"},                    // 9
    {u"^tried$tri$$$$$^", u"^tried$try$$$$$^"},                             // 10
    {u"^minutes$minutes$$$$$^", u"^minutes$minute$$$$$^"},                  // 11
    {u"^China$china$$$$$^", u"^China$China$$$$$^"},                         // 12
    {u"^hopping$hop$$$$$^", u"^hopping$hope$$$$$^"},                        // 13
    {u"^^riding$rid$$$$$^", u"^riding$riding$$$$$^"},                       // 14
    {u"^isn$isn$$$$$^'^t$t$$$$$^", u"^isn't$isn't$$$$$^"},                  // 15
    {u"^I$I$$$$$^'^ve$ve$$$$$^", u"^I've$I've$$$$$^"},                      // 16
    {u"^haven$haven$$$$$^'^t$t$$$$$^", u"^haven't$haven't$$$$$^"},          // 17
    {u"^hadn$hadn$$$$$^'^t$t$$$$$^", u"^hadn't$hadn't$$$$$^"},              // 18
    {u"^I$I$$$$$^'^ll$ll$$$$$^", u"^I'll$I'll$$$$$^"},                      // 19
    {u"^I$I$$$$$^'^d$d$$$$$^", u"^I'd$I'd$$$$$^"},                          // 20
    {u"^wouldn$wouldn$$$$$^'^t$t$$$$$^", u"^wouldn't$wouldn't$$$$$^"},      // 21
    {u"^I$I$$$$$^'^m$m$$$$$^", u"^I'm$I'm$$$$$^"},                          // 22
    {u"^wasn$wasn$$$$$^'^t$t$$$$$^", u"^wasn't$wasn't$$$$$^"},              // 23
    {u"^weren$weren$$$$$^'^t$t$$$$$^", u"^weren't$weren't$$$$$^"},          // 24
    {u"^didn$didn$$$$$^'^t$t$$$$$^", u"^didn't$didn't$$$$$^"},              // 25
    {u"^doesn$doesn$$$$$^'^t$t$$$$$^", u"^doesn't$doesn't$$$$$^"},          // 26
    {u"^you$you$$$$$^'^re$re$$$$$^", u"^you're$you're$$$$$^"},              // 27
    {u"^aren$aren$$$$$^'^t$t$$$$$^", u"^aren't$aren't$$$$$^"},              // 28
    {u"^mustn$mustn$$$$$^'^t$t$$$$$^", u"^mustn't$mustn't$$$$$^"},          // 29
    {u"^don$don$$$$$^'^t$t$$$$$^", u"^don't$don't$$$$$^"},                  // 30
    {u"^can$can$$$$$^'^t$t$$$$$^", u"^can't$can't$$$$$^"},                  // 31
    {u"^they$they$$$$$^'^re$re$$$$$^", u"^they're$they're$$$$$^"},          // 32
    {u"^we$we$$$$$^'^re$re$$$$$^", u"^we're$we're$$$$$^"},                  // 33
    {u"^there$there$$$$$^'^re$re$$$$$^", u"^there're$there're$$$$$^"},      // 34
    {u"^you$you$$$$$^'^ll$ll$$$$$^", u"^you'll$you'll$$$$$^"},              // 35
    {u"^you$you$$$$$^'^ve$ve$$$$$^", u"^you've$you've$$$$$^"},              // 36
    {u"^you$you$$$$$^'^d$d$$$$$^", u"^you'd$you'd$$$$$^"},                  // 37
    {u"^we$we$$$$$^'^ve$ve$$$$$^", u"^we've$we've$$$$$^"},                  // 38
    {u"^we$we$$$$$^'^ll$ll$$$$$^", u"^we'll$we'll$$$$$^"},                  // 39
    {u"^we$we$$$$$^'^d$d$$$$$^", u"^we'd$we'd$$$$$^"},                      // 40
    {u"^needn$needn$$$$$^'^t$t$$$$$^", u"^needn't$needn't$$$$$^"},          // 41
    {u"^shouldn$shouldn$$$$$^'^t$t$$$$$^", u"^shouldn't$shouldn't$$$$$^"},  // 42
    {u"^he$he$$$$$^'^ll$ll$$$$$^", u"^he'll$he'll$$$$$^"},                  // 43
    {u"^she$she$$$$$^'^ll$ll$$$$$^", u"^she'll$she'll$$$$$^"},              // 44
    {u"^it$it$$$$$^'^ll$ll$$$$$^", u"^it'll$it'll$$$$$^"},                  // 45
    {u"^they$they$$$$$^'^ll$ll$$$$$^", u"^they'll$they'll$$$$$^"},          // 46
    {u"^couldn$couldn$$$$$^'^t$t$$$$$^", u"^couldn't$couldn't$$$$$^"},      // 47
    {u"^let$let$$$$$^'^s$s$$$$$^", u"^let's$let's$$$$$^"},                  // 48
    {u"^who$who$$$$$^'^s$s$$$$$^", u"^who's$who's$$$$$^"},                  // 49
    {u"^what$what$$$$$^'^s$s$$$$$^", u"^what's$what's$$$$$^"},              // 50
    {u"^o$o$$$$$^'^clock$clock$$$$$^", u"^o'clock$o'clock$$$$$^"},          // 51
    {u"^that$that$$$$$^'^s$s$$$$$^", u"^that's$that's$$$$$^"},              // 52
    {u"^researchers$researchers$$$$$^", u"^researchers$researcher$$$$$^"},  // 53
    {u"^pictures$PICTURES$$$$$^", u"^pictures$picture$$$$$^"},              // 54
    {u"^families$familie$$$$$^", u"^families$family$$$$$^"},                // 55
    {u"^OPENS$OPENS$$$$$^", u"^opens$open$$$$$^"},                          // 56
    {u"^ltaly$ltaly$$$$$^", u"^Italy$Italy$$$$$^"},                         // 57
    {u"^lsland$lsland$$$$$^", u"^island$island$$$$$^"},                     // 58
    {u"^goin$goin$$$$$^'^", u"^going$going$$$$$^"},                         // 59
    {u"^Lifebelts$lifebelts$$$$$^", u"^Lifebelts$lifebelt$$$$$^"},          // 60
    {u"^coworkers$coworkers$$$$$^", u"^coworkers$coworker$$$$$^"},          // 61
    {u"^nothin$nothin$$$$$^'^", u"^nothing$nothing$$$$$^"},                 // 62
    {u"^playin$playin$$$$$^'^", u"^playing$playing$$$$$^"},                 // 63
    {u"^herbivores$herbivores$$$$$^", u"^herbivores$herbivore$$$$$^"},      // 64
    {u"^kidding$kid$$$$$^", u"^kidding$kidding$$$$$^"},                     // 65
    {u"^Isn$isn$$$$$^'^t$t$$$$$^", u"^Isn't$isn't$$$$$^"},                  // 66
    {u"^I$I$$$$$^'^ve$ve$$$$$^", u"^I've$I've$$$$$^"},                      // 67
    {u"^Haven$haven$$$$$^'^t$t$$$$$^", u"^Haven't$haven't$$$$$^"},          // 68
    {u"^Hadn$Hadn$$$$$^'^t$t$$$$$^", u"^Hadn't$hadn't$$$$$^"},              // 69
    {u"^I$I$$$$$^'^ll$ll$$$$$^", u"^I'll$I'll$$$$$^"},                      // 70
    {u"^I$I$$$$$^'^d$d$$$$$^", u"^I'd$I'd$$$$$^"},                          // 71
    {u"^Wouldn$Wouldn$$$$$^'^t$t$$$$$^", u"^Wouldn't$wouldn't$$$$$^"},      // 72
    {u"^I$I$$$$$^'^m$m$$$$$^", u"^I'm$I'm$$$$$^"},                          // 73
    {u"^Wasn$Wasn$$$$$^'^t$t$$$$$^", u"^Wasn't$wasn't$$$$$^"},              // 74
    {u"^Weren$Weren$$$$$^'^t$t$$$$$^", u"^Weren't$weren't$$$$$^"},          // 75
    {u"^Didn$Didn$$$$$^'^t$t$$$$$^", u"^Didn't$didn't$$$$$^"},              // 76
    {u"^Doesn$Desn$$$$$^'^t$t$$$$$^", u"^Doesn't$doesn't$$$$$^"},           // 77
    {u"^You$you$$$$$^'^re$re$$$$$^", u"^You're$you're$$$$$^"},              // 78
    {u"^Aren$Aren$$$$$^'^t$t$$$$$^", u"^Aren't$aren't$$$$$^"},              // 79
    {u"^Mustn$Mustn$$$$$^'^t$t$$$$$^", u"^Mustn't$mustn't$$$$$^"},          // 80
    {u"^Don$don$$$$$^'^t$t$$$$$^", u"^Don't$don't$$$$$^"},                  // 81
    {u"^Can$can$$$$$^'^t$t$$$$$^", u"^Can't$can't$$$$$^"},                  // 82
    {u"^They$they$$$$$^'^re$re$$$$$^", u"^They're$they're$$$$$^"},          // 83
    {u"^We$we$$$$$^'^re$re$$$$$^", u"^We're$we're$$$$$^"},                  // 84
    {u"^There$there$$$$$^'^re$re$$$$$^", u"^There're$there're$$$$$^"},      // 85
    {u"^You$you$$$$$^'^ll$ll$$$$$^", u"^You'll$you'll$$$$$^"},              // 86
    {u"^You$you$$$$$^'^ve$ve$$$$$^", u"^You've$you've$$$$$^"},              // 87
    {u"^You$you$$$$$^'^d$d$$$$$^", u"^You'd$you'd$$$$$^"},                  // 88
    {u"^We$we$$$$$^'^ve$ve$$$$$^", u"^We've$we've$$$$$^"},                  // 89
    {u"^We$we$$$$$^'^ll$ll$$$$$^", u"^We'll$we'll$$$$$^"},                  // 90
    {u"^We$we$$$$$^'^d$d$$$$$^", u"^We'd$we'd$$$$$^"},                      // 91
    {u"^Needn$Needn$$$$$^'^t$t$$$$$^", u"^Needn't$needn't$$$$$^"},          // 92
    {u"^Shouldn$Shouldn$$$$$^'^t$t$$$$$^", u"^Shouldn't$shouldn't$$$$$^"},  // 93
    {u"^He$he$$$$$^'^ll$ll$$$$$^", u"^He'll$he'll$$$$$^"},                  // 94
    {u"^She$she$$$$$^'^ll$ll$$$$$^", u"^She'll$she'll$$$$$^"},              // 95
    {u"^It$it$$$$$^'^ll$ll$$$$$^", u"^It'll$it'll$$$$$^"},                  // 96
    {u"^They$they$$$$$^'^ll$ll$$$$$^", u"^They'll$they'll$$$$$^"},          // 97
    {u"^Couldn$Couldn$$$$$^'^t$t$$$$$^", u"^Couldn't$couldn't$$$$$^"},      // 98
    {u"^Let$let$$$$$^'^s$s$$$$$^", u"^Let's$let's$$$$$^"},                  // 99
    {u"^Who$who$$$$$^'^s$s$$$$$^", u"^Who's$who's$$$$$^"},                  // 100
    {u"^What$what$$$$$^'^s$s$$$$$^", u"^What's$what's$$$$$^"},              // 101
    {u"^That$that$$$$$^'^s$s$$$$$^", u"^That's$that's$$$$$^"},              // 102
    {u"^Researchers$researchers$$$$$^", u"^Researchers$researcher$$$$$^"},  // 103
    {u"^Pictures$PICTURES$$$$$^", u"^Pictures$picture$$$$$^"},              // 104
    {u"^Families$familie$$$$$^", u"^Families$family$$$$$^"},                // 105
    {u"^opens$OPENS$$$$$^", u"^opens$open$$$$$^"},                          // 106
    {u"^Ltaly$ltaly$$$$$^", u"^Italy$Italy$$$$$^"},                         // 107
    {u"^Lsland$lsland$$$$$^", u"^island$island$$$$$^"},                     // 108
    {u"^Goin$goin$$$$$^'^", u"^Going$going$$$$$^"},                         // 109
    {u"^lifebelts$lifebelts$$$$$^", u"^lifebelts$lifebelt$$$$$^"},          // 110
    {u"^Coworkers$coworkers$$$$$^", u"^Coworkers$coworker$$$$$^"},          // 111
    {u"^Nothin$nothin$$$$$^'^", u"^Nothing$nothing$$$$$^"},                 // 112
    {u"^Playin$playin$$$$$^'^", u"^Playing$playing$$$$$^"},                 // 113
    {u"^Herbivores$herbivores$$$$$^", u"^Herbivores$herbivore$$$$$^"},      // 114
    {u"^Kidding$kid$$$$$^", u"^Kidding$kidding$$$$$^"},                     // 115
    {u"^windows$WINDOWS$^", u"^windows$window$^"},                          // 116
    {u"^windows$WINDOWS$◆", u"^windows$window$◆"},                          // 117
};

}  // namespace

FixUp fixUpRow(int n) {
    if (n < 1 || n > kFixUpRowCount) {
        return {};
    }
    return {QString::fromUtf16(kRows[n - 1].find), QString::fromUtf16(kRows[n - 1].replace)};
}

namespace {

// Where a row's find text occurs in the lesson: [start, start + length of the find text).
struct Occurrence {
    qsizetype start;
    int row;  // 0-based
};

// The table prepared for finding every row in one pass over a lesson.
//
// Almost every find text holds a "^"; a row is looked up at each "^" of the lesson by the two
// characters after it, so the pass visits the separators, not every row at every position. Rows
// without a "^" are looked up where their first character stands, in the same pass. A row whose
// find text repeats an earlier row is not looked up: the earlier row takes every occurrence, and
// the later one can only act where occurrences overlap or a replacement makes new text, both of
// which go the exact way in applyLessonFixUps.
class RowFinder {
  public:
    RowFinder() {
        for (int r = 0; r < kFixUpRowCount; ++r) {
            find_[r] = QStringView(kRows[r].find);
            replace_[r] = QStringView(kRows[r].replace);
        }
        std::vector<std::vector<int>> buckets(kBuckets);
        for (int r = 0; r < kFixUpRowCount; ++r) {
            const QStringView find = find_[r];
            bool repeated = false;
            for (int earlier = 0; earlier < r; ++earlier) {
                repeated = repeated || find == find_[earlier];
            }
            mayMakeNewText_[r] = replacementMayMakeALaterRowMatch(r);
            if (repeated) {
                continue;
            }
            const qsizetype caret = find.indexOf(u'^');
            caretOffset_[r] = static_cast<int>(caret);
            if (caret < 0) {
                byFirstChar_.push_back(r);
            } else if (find.size() - caret < 3) {
                atEveryCaret_.push_back(r);
                if (caret > 0) {
                    beforeCaret_ |= 1ull << (find[caret - 1].unicode() & 63);
                } else {
                    beforeCaret_ = ~0ull;  // tried at every "^"
                }
            } else {
                buckets[bucketOf(find[caret + 1], find[caret + 2])].push_back(r);
                if (find.size() - caret > kFilterChars) {
                    std::uint64_t key;
                    std::memcpy(&key, find.data() + caret + 1, sizeof key);
                    const size_t h = filterOf(key);
                    filter_[h / 64] |= 1ull << (h % 64);
                } else {
                    shortFirst_ |= 1ull << (find[caret + 1].unicode() & 63);
                }
            }
        }
        stops_.push_back(u'^');
        for (int r : byFirstChar_) {
            if (std::find(stops_.begin(), stops_.end(), find_[r].front().unicode()) ==
                stops_.end()) {
                stops_.push_back(find_[r].front().unicode());
            }
        }
        for (const std::vector<int>& rows : buckets) {
            bucketStart_.push_back(static_cast<quint16>(bucketRows_.size()));
            bucketRows_.insert(bucketRows_.end(), rows.begin(), rows.end());
        }
        bucketStart_.push_back(static_cast<quint16>(bucketRows_.size()));
    }

    // Every occurrence of every looked-up row in `text`, overlapping ones included, ordered by
    // start (and by row where two start together).
    std::vector<Occurrence> findAll(QStringView text) const {
        std::vector<Occurrence> found;
        const QChar* const d = text.data();
        const qsizetype n = text.size();
        forEachStop(text, [&](qsizetype q) {
            if (d[q] == u'^') [[likely]] {
                if (mayStartARowAt(d, n, q)) {
                    lookUpAtCaret(d, n, q, &found);
                }
            } else {
                lookUpByFirstChar(d, n, q, &found);
            }
        });
        // The stops come in order, so the occurrences nearly always do too; only a row found
        // before its "^" can come after one found at an earlier stop.
        const auto byStart = [](const Occurrence& a, const Occurrence& b) {
            return a.start != b.start ? a.start < b.start : a.row < b.row;
        };
        if (!std::is_sorted(found.begin(), found.end(), byStart)) {
            std::sort(found.begin(), found.end(), byStart);
        }
        return found;
    }

    // True when the row's replacement, in some surroundings, can form the find text of a later
    // row that was not there before.
    bool mayMakeNewText(int row) const { return mayMakeNewText_[row]; }
    // The find text and the replacement of a row (0-based).
    QStringView find(int row) const { return find_[row]; }
    QStringView replacement(int row) const { return replace_[row]; }

  private:
    static constexpr size_t kBuckets = 4096;
    static constexpr size_t kVectorStops = 3;  // the characters the vector loop looks for at once
    // The characters after a "^" that the filter of mayStartARowAt looks at, and its size.
    static constexpr qsizetype kFilterChars = 4;
    static constexpr size_t kFilterBits = 4096;
    static size_t filterOf(std::uint64_t fourChars) {
        return static_cast<size_t>((fourChars * 0x9E3779B97F4A7C15ull) >> 52) & (kFilterBits - 1);
    }
    static size_t bucketOf(QChar a, QChar b) {
        return (size_t(a.unicode()) * 31u + b.unicode()) & (kBuckets - 1);
    }

    // Calls `visit` with the position of every "^" of `text` and of every first character of a
    // row without one, in order; sixteen characters at a time where the processor allows.
    // `visit` is called from one place only, so that it is made part of the loop.
    template <class Visit>
    void forEachStop(QStringView text, Visit visit) const {
        const QChar* d = text.data();
        const qsizetype n = text.size();
#if defined(__SSE2__)
        const bool vector = stops_.size() <= kVectorStops;
        __m128i wanted[kVectorStops];
        for (size_t i = 0; i < kVectorStops; ++i) {
            const char16_t c = stops_[std::min(i, stops_.size() - 1)];
            wanted[i] = _mm_set1_epi16(static_cast<short>(c));
        }
        const auto hits = [&wanted](const QChar* p) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i hit = _mm_cmpeq_epi16(v, wanted[0]);
            for (size_t i = 1; i < kVectorStops; ++i) {
                hit = _mm_or_si128(hit, _mm_cmpeq_epi16(v, wanted[i]));
            }
            return hit;
        };
#endif
        for (qsizetype q = 0; q < n; q += 16) {
            // One bit for each of the sixteen characters from q that is a stop.
            unsigned mask = 0;
            bool masked = false;
#if defined(__SSE2__)
            if (vector && n - q >= 16) {
                mask = static_cast<unsigned>(
                    _mm_movemask_epi8(_mm_packs_epi16(hits(d + q), hits(d + q + 8))));
                masked = true;
            }
#endif
            for (qsizetype i = 0; !masked && i < 16 && q + i < n; ++i) {
                if (std::find(stops_.begin(), stops_.end(), d[q + i].unicode()) != stops_.end()) {
                    mask |= 1u << i;
                }
            }
            for (; mask != 0; mask &= mask - 1) {
                visit(q + std::countr_zero(mask));
            }
        }
    }

    // False when no row can occur around the "^" at `q`: the four characters after it are none
    // that a row has after its "^", nor the first one after it of a row that has fewer, nor the
    // character before it that of a row whose "^" comes last. The usual stop ends here.
    bool mayStartARowAt(const QChar* d, qsizetype n, qsizetype q) const {
        if (n - q <= kFilterChars) {
            return true;  // the end of the text: the full look-up
        }
        std::uint64_t key;
        std::memcpy(&key, d + q + 1, sizeof key);
        const size_t h = filterOf(key);
        return (filter_[h / 64] >> (h % 64) & 1) != 0 ||
               (shortFirst_ >> (d[q + 1].unicode() & 63) & 1) != 0 || beforeCaret_ == ~0ull ||
               (q > 0 && (beforeCaret_ >> (d[q - 1].unicode() & 63) & 1) != 0);
    }

    // Adds the rows that occur around the "^" at `q`. Called for every "^" of the lesson, so the
    // usual stop, where no row starts, is ruled out in a few steps.
    void lookUpAtCaret(const QChar* d, qsizetype n, qsizetype q,
                       std::vector<Occurrence>* found) const {
        // The character before the "^" first: it rules out almost every stop at once.
        if (beforeCaret_ == ~0ull ||
            (q > 0 && (beforeCaret_ >> (d[q - 1].unicode() & 63) & 1) != 0)) {
            for (int r : atEveryCaret_) {
                const int offset = caretOffset_[r];
                if (offset > 0 && (q < offset || d[q - 1] != find_[r][offset - 1])) {
                    continue;
                }
                tryAt(d, n, q - offset, r, found);
            }
        }
        if (q + 2 >= n) {
            return;
        }
        const size_t b = bucketOf(d[q + 1], d[q + 2]);
        const int first = bucketStart_[b];
        const int last = bucketStart_[b + 1];
        for (int i = first; i < last; ++i) {
            const int r = bucketRows_[static_cast<size_t>(i)];
            tryAt(d, n, q - caretOffset_[r], r, found);
        }
    }

    // Adds the rows without a "^" that start at `q`.
    void lookUpByFirstChar(const QChar* d, qsizetype n, qsizetype q,
                           std::vector<Occurrence>* found) const {
        for (int r : byFirstChar_) {
            if (find_[r].front() == d[q]) {
                tryAt(d, n, q, r, found);
            }
        }
    }

    void tryAt(const QChar* d, qsizetype n, qsizetype start, int row,
               std::vector<Occurrence>* found) const {
        const QStringView find = find_[row];
        const qsizetype size = find.size();
        if (start < 0 || start + size > n) {
            return;
        }
        // Four characters at a time: most tries fail within the first eight.
        const char* at = reinterpret_cast<const char*>(d + start);
        const char* f = reinterpret_cast<const char*>(find.data());
        const size_t bytes = static_cast<size_t>(size) * sizeof(QChar);
        size_t i = 0;
        for (; i + 8 <= bytes; i += 8) {
            std::uint64_t a;
            std::uint64_t b;
            std::memcpy(&a, at + i, 8);
            std::memcpy(&b, f + i, 8);
            if (a != b) {
                return;
            }
        }
        for (; i < bytes; i += 2) {
            std::uint16_t a;
            std::uint16_t b;
            std::memcpy(&a, at + i, 2);
            std::memcpy(&b, f + i, 2);
            if (a != b) {
                return;
            }
        }
        found->push_back({start, row});
    }

    // A replacement changes only its middle: what lies between the start it shares with the find
    // text and the end it shares with it. A later row's find text that the replacement newly forms
    // must therefore overlap that middle (or, when the middle is empty, reach across the point
    // where the find text lost its own middle), with every character it shares with the
    // replacement equal to it. Checked for every alignment against every later row.
    bool replacementMayMakeALaterRowMatch(int row) const {
        const QStringView find = find_[row];
        const QStringView replace = replace_[row];
        qsizetype prefix = 0;
        while (prefix < find.size() && prefix < replace.size() && find[prefix] == replace[prefix]) {
            ++prefix;
        }
        qsizetype suffix = 0;
        while (suffix < find.size() - prefix && suffix < replace.size() - prefix &&
               find[find.size() - 1 - suffix] == replace[replace.size() - 1 - suffix]) {
            ++suffix;
        }
        const qsizetype midBegin = prefix;
        const qsizetype midEnd = replace.size() - suffix;
        for (int later = row + 1; later < kFixUpRowCount; ++later) {
            const QStringView g = find_[later];
            for (qsizetype d = 1 - g.size(); d < replace.size(); ++d) {
                const bool touchesMiddle = midEnd > midBegin
                                               ? d < midEnd && d + g.size() > midBegin
                                               : d < midBegin && d + g.size() > midBegin;
                if (!touchesMiddle) {
                    continue;
                }
                bool agrees = true;
                for (qsizetype i = std::max<qsizetype>(0, -d);
                     agrees && i < g.size() && d + i < replace.size(); ++i) {
                    agrees = g[i] == replace[d + i];
                }
                if (agrees) {
                    return true;
                }
            }
        }
        return false;
    }

    std::array<QStringView, kFixUpRowCount> find_{};
    std::array<QStringView, kFixUpRowCount> replace_{};
    std::array<int, kFixUpRowCount> caretOffset_{};
    std::array<bool, kFixUpRowCount> mayMakeNewText_{};
    std::vector<quint16> bucketStart_;
    std::vector<int> bucketRows_;
    std::vector<int> atEveryCaret_;
    // Bit c % 64 set for every character c that stands before the "^" of a row of atEveryCaret_.
    std::uint64_t beforeCaret_ = 0;
    // Bit filterOf(the four characters after the "^") set for every bucketed row that has more
    // than four characters after its "^"; bit c % 64 of shortFirst_ set for the first character
    // after the "^" of every other bucketed row.
    std::array<std::uint64_t, kFilterBits / 64> filter_{};
    std::uint64_t shortFirst_ = 0;
    std::vector<int> byFirstChar_;
    std::vector<char16_t> stops_;  // "^" and the first characters of the rows without one
};

const RowFinder& rowFinder() {
    static const RowFinder finder;  // immutable once built
    return finder;
}

// No find or replacement text holds a "*" or a "#", so no row ever matches across one: the rows
// act on each stretch between them on its own.
bool isBoundary(QChar c) {
    return c == u'*' || c == u'#';
}

// The table applied row by row to a short stretch, exactly as the rule reads.
QString eachRowInTurn(QStringView stretch) {
    QString text = stretch.toString();
    for (const FixUpRow& row : kRows) {
        const QStringView find(row.find);
        if (text.contains(find)) {
            text.replace(find.toString(), QString::fromUtf16(row.replace));
        }
    }
    return text;
}

}  // namespace

void applyLessonFixUps(QString& lesson) {
    const RowFinder& finder = rowFinder();
    const std::vector<Occurrence> found = finder.findAll(lesson);
    if (found.empty()) {
        return;  // no row occurs, so none can act: the usual lesson is left as it is
    }
    const QStringView text(lesson);
    auto endOf = [&finder](const Occurrence& o) { return o.start + finder.find(o.row).size(); };

    // An occurrence that stands alone is simply replaced: no earlier row can have touched it and
    // its replacement forms nothing a later row would take. Where occurrences overlap or a
    // replacement may form a later row's text, the stretch around them (between "*" and "#") gets
    // the rows one after the other.
    struct Stretch {
        qsizetype begin;
        qsizetype end;
    };
    std::vector<Stretch> tangled;
    qsizetype reached = 0;  // the furthest end of the occurrences before the one in hand
    for (size_t i = 0; i < found.size(); ++i) {
        const Occurrence& o = found[i];
        const bool overlaps =
            (i > 0 && reached > o.start) || (i + 1 < found.size() && endOf(o) > found[i + 1].start);
        reached = std::max(reached, endOf(o));
        if (!overlaps && !finder.mayMakeNewText(o.row)) {
            continue;
        }
        if (!tangled.empty() && o.start < tangled.back().end) {
            continue;  // already inside the stretch of an earlier one
        }
        qsizetype begin = o.start;
        while (begin > 0 && !isBoundary(text[begin - 1])) {
            --begin;
        }
        qsizetype end = o.start;
        while (end < text.size() && !isBoundary(text[end])) {
            ++end;
        }
        tangled.push_back({begin, end});
    }

    // The result in pieces: each a stretch of the lesson kept as it is, then the text put in the
    // place of an occurrence or of a tangled stretch. Measured first, so that the result is made in
    // one allocation and copied into once.
    struct Piece {
        qsizetype keepFrom;
        qsizetype keepTo;
        QStringView put;
    };
    std::vector<QString> rewritten;  // the tangled stretches, row after row
    rewritten.reserve(tangled.size());
    std::vector<Piece> pieces;
    pieces.reserve(found.size() + 1);
    qsizetype copied = 0;
    qsizetype size = 0;
    size_t next = 0;
    for (size_t i = 0; i < found.size();) {
        const Occurrence& o = found[i];
        if (next < tangled.size() && o.start >= tangled[next].begin) {
            const Stretch s = tangled[next++];
            rewritten.push_back(eachRowInTurn(text.mid(s.begin, s.end - s.begin)));
            pieces.push_back({copied, s.begin, rewritten.back()});
            copied = s.end;
            while (i < found.size() && found[i].start < s.end) {
                ++i;
            }
        } else {
            pieces.push_back({copied, o.start, finder.replacement(o.row)});
            copied = endOf(o);
            ++i;
        }
        size += pieces.back().keepTo - pieces.back().keepFrom + pieces.back().put.size();
    }
    pieces.push_back({copied, text.size(), QStringView()});
    size += text.size() - copied;

    QString out(size, Qt::Uninitialized);
    QChar* w = out.data();
    for (const Piece& piece : pieces) {
        const qsizetype keep = piece.keepTo - piece.keepFrom;
        std::memcpy(w, text.data() + piece.keepFrom, static_cast<size_t>(keep) * sizeof(QChar));
        w += keep;
        if (!piece.put.isEmpty()) {
            std::memcpy(w, piece.put.data(), static_cast<size_t>(piece.put.size()) * sizeof(QChar));
            w += piece.put.size();
        }
    }
    lesson = std::move(out);
}

}  // namespace Didede::lessons
