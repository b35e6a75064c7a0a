#include "Didede/lessons/lesson_fixups.h"

#include <QHash>
#include <optional>
#include <vector>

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

// A filter over a text, made in one pass: which characters occur, and the caret-delimited
// segments (the text between consecutive "^", and before the first and after the last). A row
// can only occur when its rarest character does, and a row whose find text is "^" t "^" ... only
// when t is one of the segments, so most rows are skipped without a search of the whole lesson.
// Segments are kept as slots of their hashes: a collision only costs a real search.
class TextFilter {
  public:
    explicit TextFilter(QStringView text) : segments_(kSegmentSlots), chars_(0x10000) { add(text); }
    // Adds what `text` holds (the filter stays a superset of what the lesson holds).
    void add(QStringView text) {
        const QChar* data = text.data();
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = data[i].unicode();
            chars_[c] = 1;
            if (c == u'^') {
                segments_[bitOf(text.mid(start, i - start))] = 1;
                start = i + 1;
            }
        }
        segments_[bitOf(text.mid(start))] = 1;
    }
    bool mayHoldSegment(QStringView segment) const { return segments_[bitOf(segment)] != 0; }
    bool mayHoldChar(QChar c) const { return chars_[c.unicode()] != 0; }

  private:
    static constexpr size_t kSegmentSlots = size_t(1) << 16;
    static size_t bitOf(QStringView segment) { return qHash(segment) & (kSegmentSlots - 1); }
    std::vector<quint8> segments_;  // one byte per slot: cheaper to set than packed bits
    std::vector<quint8> chars_;
};

// True when the find and the replacement both begin and end with "^" and the find holds a
// second "^": replacing it then keeps every segment boundary, and the only new segments are the
// replacement's own.
bool keepsSegmentBoundaries(QStringView find, QStringView replace) {
    return find.size() >= 2 && find.startsWith(u'^') && find.endsWith(u'^') &&
           replace.startsWith(u'^') && replace.endsWith(u'^');
}

// The rarest-looking character of a find text (not a separator): a row can only occur where it
// does, and a search for one character is much cheaper than one for the whole text. Characters
// outside ASCII and blanks are rare in lesson text, capitals rarer than small letters.
QChar anchorOf(QStringView find) {
    auto rarity = [](QChar c) {
        if (c == u'^' || c == u'$') {
            return 0;
        }
        if (c.unicode() > 127 || c == u' ') {
            return 3;
        }
        return c.isUpper() ? 2 : 1;
    };
    QChar best = find.isEmpty() ? QChar() : find.front();
    for (QChar c : find) {
        if (rarity(c) > rarity(best)) {
            best = c;
        }
    }
    return best;
}

}  // namespace

void applyLessonFixUps(QString& lesson) {
    std::optional<TextFilter> filter;
    for (const FixUpRow& row : kRows) {
        const QStringView find(row.find);
        const QStringView replace(row.replace);
        if (!filter) {
            filter.emplace(lesson);
        }
        if (!filter->mayHoldChar(anchorOf(find))) {
            continue;
        }
        if (!keepsSegmentBoundaries(find, replace)) {
            if (lesson.contains(find)) {
                lesson.replace(find.toString(), replace.toString());
                filter.reset();  // segments changed in ways the filter cannot follow
            }
            continue;
        }
        const QStringView first = find.mid(1, find.indexOf(u'^', 1) - 1);
        if (!filter->mayHoldSegment(first) || !lesson.contains(find)) {
            continue;
        }
        lesson.replace(find.toString(), replace.toString());
        filter->add(replace);
    }
}

}  // namespace Didede::lessons
