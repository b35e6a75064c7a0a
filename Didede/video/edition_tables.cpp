/*
 * Converts between positions in the click-to-read books and the lessons of their cartoon editions,
 * and between a book's index and its course names. The tables are kept as text, which is parsed
 * once at the first lookup. Going from page to cartoon, the sentence picks a cartoon from the
 * page's group, and the exception rows may then replace it. The way back reads the groups alone,
 * so the two directions are not exact inverses. The book index ties everything together: groups,
 * exceptions and catalogue must list the books in the same order.
 */
#include "Didede/video/edition_tables.h"

#include <QStringList>
#include <QStringView>
#include <array>
#include <limits>
#include <vector>

#include "Didede/catalogue/course_catalogue.h"

namespace Didede::editions {

namespace {

// Each book's cartoons as groups "P: L(S) L(S) ...; ...": cartoon L begins at sentence S of
// click-to-read lesson P. Groups stand in the order of P, the cartoons of a group in the order of
// S; a lesson no group names has no cartoon.
constexpr const char16_t* kGroups[kGradeBookCount] = {
    // 3A
    u"1: 1(1); 2: 2(1) 3(8) 4(15); 3: 5(1) 6(7); 4: 7(1) 8(8); 5: 9(12) 10(16); "
    u"6: 11(1); 7: 12(1) 13(8) 14(15); 8: 15(22); 9: 16(1) 17(8); 10: 18(12) 19(18); "
    u"11: 20(1); 12: 21(1) 22(11) 23(19); 13: 24(25); 14: 25(1) 26(10); "
    u"15: 27(14) 28(20); 16: 29(1); 17: 30(3); 18: 31(1); 19: 32(1) 33(14) 34(22); "
    u"20: 35(25); 21: 36(1) 37(10); 22: 38(11) 39(18); 23: 40(1); "
    u"24: 41(1) 42(9) 43(16); 25: 44(28); 26: 45(1) 46(8); 27: 47(12) 48(18); "
    u"28: 49(1); 29: 50(1) 51(8) 52(10); 30: 53(28); 31: 54(1) 55(8); "
    u"32: 56(16) 57(22); 33: 58(1)",
    // 3B
    u"1: 1(1); 2: 2(1) 3(10) 4(16); 3: 5(17); 4: 6(1) 7(9); 5: 8(10) 9(16); 6: 10(1); "
    u"7: 11(1) 12(10) 13(17); 8: 14(17); 9: 15(1) 16(14); 10: 17(6) 18(12); "
    u"11: 19(1); 12: 20(1) 21(12) 22(18); 13: 23(17); 14: 24(1) 25(8); "
    u"15: 26(11) 27(17); 16: 28(1) 29(16); 17: 30(13); 18: 31(1); "
    u"19: 32(1) 33(12) 34(20); 20: 35(21); 21: 36(1) 37(10); 22: 38(14) 39(20); "
    u"23: 40(1); 24: 41(1) 42(12) 43(19); 25: 44(21); 26: 45(1) 46(7); "
    u"27: 47(12) 48(18); 28: 49(1); 29: 50(1) 51(11) 52(19); 30: 53(8); "
    u"31: 54(1) 55(9); 32: 56(10) 57(20); 33: 58(1); 34: 59(3)",
    // 4A
    u"1: 1(1); 2: 2(1) 3(14) 4(23); 3: 5(16); 4: 6(1); 5: 7(14) 8(19); 6: 9(1); "
    u"7: 10(1) 11(16) 12(24); 8: 13(20); 9: 14(1); 10: 15(9) 16(15); 11: 17(1); "
    u"12: 18(1) 19(19) 20(28); 13: 21(17); 14: 22(1); 15: 23(12) 24(18); 16: 25(1); "
    u"18: 26(1); 19: 27(1) 28(15) 29(24); 20: 30(22); 21: 31(1); 22: 32(14) 33(20); "
    u"23: 34(1); 24: 35(1) 36(22); 25: 37(18); 26: 38(1) 39(9); 27: 40(14) 41(20); "
    u"28: 42(1); 29: 43(1) 44(11); 30: 45(30); 31: 46(1); 32: 47(11) 48(17); "
    u"33: 49(1); 34: 50(15)",
    // 4B
    u"1: 1(1); 2: 2(1) 3(16) 4(23); 3: 5(24); 4: 6(1); 5: 7(16) 8(26); 6: 9(1); "
    u"7: 10(1) 11(22) 12(33); 8: 13(15); 9: 14(1); 10: 15(22) 16(32); 11: 17(1); "
    u"12: 18(1) 19(13) 20(21); 13: 21(22); 14: 22(1); 15: 23(13) 24(22); 16: 25(1); "
    u"18: 26(1); 19: 27(1) 28(16) 29(23); 20: 30(18); 21: 31(1); 22: 32(8) 33(16); "
    u"23: 34(1); 24: 35(1) 36(15) 37(23); 25: 38(16); 26: 39(1); 27: 40(19) 41(26); "
    u"28: 42(1); 29: 43(1) 44(17); 30: 45(30); 31: 46(1); 32: 47(8) 48(14); "
    u"33: 49(1)",
    // 5A
    u"1: 1(1); 2: 2(5) 3(28); 3: 4(29); 4: 5(1); 5: 6(27); 6: 8(1); 7: 9(9) 10(22); "
    u"8: 11(20); 9: 12(1); 10: 13(30); 11: 15(1); 12: 16(9) 17(28); 13: 18(23); "
    u"14: 19(1); 15: 20(27); 18: 22(1); 19: 23(3) 24(18); 20: 25(25); 21: 26(1); "
    u"22: 27(15); 23: 29(1); 24: 30(4) 31(16); 25: 32(26); 26: 33(1); 27: 34(19); "
    u"28: 36(1); 29: 37(6) 38(18); 30: 39(22); 31: 40(1); 32: 41(14); 34: 43(1); "
    u"35: 7(3) 14(13) 21(18) 28(22) 35(30) 42(40)",
    // 5B
    u"1: 1(1); 2: 2(3) 3(18); 3: 4(45); 4: 5(1); 5: 6(26); 6: 8(1); 7: 9(7) 10(27); "
    u"8: 11(23); 9: 12(1); 10: 13(25); 11: 15(1); 12: 16(8) 17(27); 13: 18(33); "
    u"14: 19(1); 15: 20(39); 18: 22(1); 19: 23(7) 24(27); 20: 25(29); 21: 26(1); "
    u"22: 27(30); 23: 29(1); 24: 30(4) 31(18); 25: 32(33); 26: 33(1); 27: 34(48); "
    u"28: 36(1); 29: 37(3) 38(26); 30: 39(20); 31: 40(1); 32: 41(11); "
    u"35: 7(2) 14(8) 21(17) 28(25) 35(31) 42(41)",
    // 6A
    u"1: 1(1); 2: 2(9) 3(31); 3: 4(5) 5(21); 5: 6(13); 6: 8(1); 7: 9(6) 10(23); "
    u"8: 11(3) 12(18); 10: 13(22); 11: 15(1); 12: 16(9) 17(29); 13: 18(5) 19(23); "
    u"15: 20(23); 18: 22(1); 19: 23(6) 24(28); 20: 25(9) 26(32); 22: 27(17); "
    u"23: 29(1); 24: 30(5) 31(24); 25: 32(10) 33(23); 27: 34(18); 28: 36(1); "
    u"29: 37(9) 38(19); 30: 39(9) 40(24); 32: 41(30); "
    u"35: 7(3) 14(13) 21(21) 28(33) 35(42) 42(54) 43(64)",
    // 6B
    u"1: 1(1); 2: 2(9) 3(25); 3: 4(9) 5(26); 5: 6(20); 6: 8(1); 7: 9(9) 10(24); "
    u"8: 11(9) 12(22); 10: 13(25); 11: 15(1); 12: 16(6) 17(19); 13: 18(9) 19(23); "
    u"15: 20(19); 16: 22(1); 17: 23(5) 24(24); 18: 25(9) 26(28); 20: 27(18); "
    u"25: 29(1) 30(16); 26: 7(3) 14(13) 21(23) 28(37)",
};

// The rows that replace what the groups give from a page to its cartoon: a row for one lesson
// (whatever the sentence, or only from sentence `from` up to below `below`), and a row for every
// lesson from `lesson` on. They are tested after the groups' rows, the rows for every lesson from
// n on last; the last row that applies wins.
enum class Kind { Lesson, FromLessonOn };
// `from` is included and `below` is not. The infinite defaults let a row hold for every sentence.
// Both limits count only for Kind::Lesson; a FromLessonOn row ignores them.
struct Exception {
    Kind kind;
    int lesson;
    int animated;
    double from = -std::numeric_limits<double>::infinity();
    double below = std::numeric_limits<double>::infinity();
};
using Exceptions = std::vector<Exception>;

// The rows stand in the same book order as kGroups and are built at the first call. Within one
// kind a later row beats an earlier one, so in 3B the row for 34 has to follow the row for 33:
// lesson 35 meets both and gets cartoon 59.
const std::array<Exceptions, kGradeBookCount>& exceptions() {
    static const std::array<Exceptions, kGradeBookCount> rows = {{
        // 3A
        {{Kind::FromLessonOn, 33, 58}},
        // 3B
        {{Kind::FromLessonOn, 33, 58}, {Kind::FromLessonOn, 34, 59}},
        // 4A
        {{Kind::Lesson, 17, 25}, {Kind::FromLessonOn, 33, 49}, {Kind::FromLessonOn, 34, 50}},
        // 4B
        {{Kind::Lesson, 17, 25}, {Kind::FromLessonOn, 33, 49}},
        // 5A
        {{Kind::Lesson, 16, 20}, {Kind::Lesson, 17, 20}, {Kind::Lesson, 33, 43}},
        // 5B
        {{Kind::Lesson, 16, 20},
         {Kind::Lesson, 17, 20},
         {Kind::Lesson, 33, 41},
         {Kind::Lesson, 34, 41}},
        // 6A
        {{Kind::Lesson, 4, 5},
         {Kind::Lesson, 9, 12},
         {Kind::Lesson, 14, 19},
         {Kind::Lesson, 16, 20},
         {Kind::Lesson, 17, 20},
         {Kind::Lesson, 21, 26},
         {Kind::Lesson, 26, 33},
         {Kind::Lesson, 31, 40},
         {Kind::Lesson, 33, 41},
         {Kind::Lesson, 34, 41}},
        // 6B
        {{Kind::Lesson, 4, 5},
         {Kind::Lesson, 9, 12},
         {Kind::Lesson, 14, 19},
         {Kind::Lesson, 19, 26},
         {Kind::Lesson, 21, 29},
         {Kind::Lesson, 22, 29},
         {Kind::Lesson, 23, 29},
         {Kind::Lesson, 24, 29},
         {Kind::Lesson, 25, 29, -std::numeric_limits<double>::infinity(), 26},
         {Kind::Lesson, 25, 30, 26}},
    }};
    return rows;
}

// `sentence` counts within the click-to-read page, not within the cartoon.
struct Start {
    int animated;
    int sentence;
};
struct Group {
    int page;
    std::vector<Start> starts;
};

// The number at the front of `text` from `pos` on (skipping blanks), moving `pos` past it; -1
// when none stands there.
int readNumber(QStringView text, qsizetype& pos) {
    // Blanks are skipped only in front of a number. `pos` moves past them even when no number
    // follows.
    while (pos < text.size() && text[pos] == u' ') {
        ++pos;
    }
    int value = -1;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
        // The first digit replaces the -1 that stands for "no number"; each later one shifts the
        // value by a decimal place. "14" runs from -1 to 1 to 14.
        value = (value < 0 ? 0 : value * 10) + (text[pos].unicode() - u'0');
        ++pos;
    }
    return value;
}

// " 2: 2(1) 3(8) 4(15)" becomes page 2 with the starts {2, 1}, {3, 8} and {4, 15}. The colon and
// the brackets are stepped over without being looked at, so a table entry must keep exactly this
// form, with no blank between a number and the sign after it.
std::vector<Group> parseGroups(QStringView text) {
    std::vector<Group> groups;
    for (QStringView part : text.split(u';')) {
        qsizetype pos = 0;
        Group group;
        group.page = readNumber(part, pos);
        ++pos;  // ":"
        for (;;) {
            // At the end of the part no digit is left, readNumber gives -1 and the group is
            // complete.
            const int animated = readNumber(part, pos);
            if (animated < 0) {
                break;
            }
            ++pos;  // "("
            const int sentence = readNumber(part, pos);
            ++pos;  // ")"
            group.starts.push_back({animated, sentence});
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

// The index is not checked here, so callers must have passed validBook first. The lists are parsed
// for all books at once and live until the program ends, which is why a reference may be returned.
const std::vector<Group>& groupsOf(int book) {
    static const std::array<std::vector<Group>, kGradeBookCount> parsed = [] {
        std::array<std::vector<Group>, kGradeBookCount> all;
        for (int b = 0; b < kGradeBookCount; ++b) {
            all[b] = parseGroups(QStringView(kGroups[b]));
        }
        return all;
    }();
    return parsed[book];
}

bool validBook(int book) {
    return book >= 0 && book < kGradeBookCount;
}

}  // namespace

QString clickReadCourse(int book) {
    // An index out of range gives an empty name, and animatedCourse relies on that to recognise
    // it.
    return validBook(book) ? catalogue::gradeBookCourses().at(book) : QString();
}

QString animatedCourse(int book) {
    QString name = clickReadCourse(book);
    // Without this test an invalid book would come out as the bare edition name, which looks like
    // a real course.
    if (!name.isEmpty()) {
        // Exchanges the edition at the end of the name, which must be three characters long:
        // "四年级上册点读版" becomes "四年级上册动画版".
        name.chop(3);
        name += QStringLiteral("动画版");
    }
    return name;
}

// The name has to match exactly. Index 0 is a real book, so "not found" is an empty optional and
// not a number.
std::optional<int> bookOfClickReadCourse(const QString& course) {
    for (int book = 0; book < kGradeBookCount; ++book) {
        if (course == clickReadCourse(book)) {
            return book;
        }
    }
    return std::nullopt;
}

std::optional<int> bookOfAnimatedCourse(const QString& course) {
    for (int book = 0; book < kGradeBookCount; ++book) {
        if (course == animatedCourse(book)) {
            return book;
        }
    }
    return std::nullopt;
}

// Gives the page and sentence at which a cartoon begins, from the first group that names it.
// Cartoon 3 of 3A gives page 2, sentence 8. Exception rows are not consulted: in 5A lesson 33
// leads to cartoon 43, but cartoon 43 leads back to page 34.
std::optional<PageStart> pageStartOf(int book, int animatedLesson) {
    if (!validBook(book)) {
        return std::nullopt;
    }
    for (const Group& group : groupsOf(book)) {
        for (const Start& start : group.starts) {
            if (start.animated == animatedLesson) {
                return PageStart{group.page, start.sentence};
            }
        }
    }
    return std::nullopt;
}

// For 3A, lesson 2, sentence 10 the search begins with cartoon 2, moves to 3 because 10 is at
// least 8, and stays there because 10 is below 15. A lesson with neither a group nor a row gives
// no cartoon, such as lesson 27 of 6B.
std::optional<int> animatedLessonOf(int book, int pageLesson, double sentence) {
    if (!validBook(book)) {
        return std::nullopt;
    }
    std::optional<int> result;
    // The group of the page: its first cartoon below the second one's start (whatever the first
    // one's own start), each further one from its start up to below the next one's.
    for (const Group& group : groupsOf(book)) {
        if (group.page != pageLesson || group.starts.empty()) {
            continue;
        }
        const std::vector<Start>& starts = group.starts;
        // The first cartoon also covers the sentences before its own start: in 3A cartoon 15
        // begins at sentence 22 of lesson 8, yet sentence 5 gives 15 too.
        result = starts.front().animated;
        // The loop runs to the end and the last start reached wins, so the starts of a group must
        // rise.
        for (std::size_t i = 1; i < starts.size(); ++i) {
            if (sentence >= starts[i].sentence) {
                result = starts[i].animated;
            }
        }
    }
    // The replacements for single lessons, then those for every lesson from n on.
    for (const Kind kind : {Kind::Lesson, Kind::FromLessonOn}) {
        // Runs even when the page has no group, which is how lesson 17 of 4A gets cartoon 25. The
        // outer loop puts the FromLessonOn rows last, whatever their place in the table.
        for (const Exception& row : exceptions()[book]) {
            if (row.kind != kind) {
                continue;
            }
            // In 6B lesson 25 the group changes to cartoon 30 at sentence 16, but the rows move
            // the change to 26: sentence 20 first gives 30 and is then set back to 29.
            const bool applies =
                kind == Kind::Lesson
                    ? pageLesson == row.lesson && sentence >= row.from && sentence < row.below
                    : pageLesson >= row.lesson;
            if (applies) {
                result = row.animated;
            }
        }
    }
    return result;
}

}  // namespace Didede::editions
