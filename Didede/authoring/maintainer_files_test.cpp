// The text rules of the maintainers' tools, as tables over their edge cases, and where their
// files go.
#include <gtest/gtest.h>

#include "Didede/authoring/maintainer_files.h"
#include "Didede/test_support.h"

namespace Didede::authoring {
namespace {

using namespace Qt::StringLiterals;

// The row's name goes into SCOPED_TRACE, so a failing row is told from the others; the checks are
// EXPECTs, so the remaining rows still run.
struct ScanCase {
    const char* name;
    QString text;
    QString separator;
    QStringList pieces;
};

// The first piece starts at the second character, whatever the first one is. In "x$a$" it runs
// from index 1 to the "$" at index 1 and is empty; the next starts at index 2 and is "a". In
// "$a$b" no separator closes "b", so it is dropped. A long separator gives up only its first
// character, so "单词块>" stays at the front of each piece.
TEST(SeparatorScan, CutsPiecesAfterTheSeparatorsFirstCharacter) {
    const ScanCase cases[] = {
        {"empty text: no piece", u""_s, u"$"_s, {}},
        {"a lone separator: no piece", u"$"_s, u"$"_s, {}},
        {"first character never in a piece", u"x$a$"_s, u"$"_s, {u""_s, u"a"_s}},
        {"text after the last separator lost", u"$a$b"_s, u"$"_s, {u"a"_s}},
        {"empty piece between two separators", u"$$a$"_s, u"$"_s, {u""_s, u"a"_s}},
        {"several", u"$a[1]x$b$c[3]$"_s, u"$"_s, {u"a[1]x"_s, u"b"_s, u"c[3]"_s}},
        {"long separator: piece starts after its first character",
         u"<单词块>one<单词块>two<单词块>"_s,
         u"<单词块>"_s,
         {u"单词块>one"_s, u"单词块>two"_s}},
        {"long separator without a closing one", u"<单词块>one"_s, u"<单词块>"_s, {}},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(separatorPieces(c.text, c.separator), c.pieces);
    }
}

struct ToolCase {
    const char* name;
    QString input;
    QString output;
};

// The output follows from the scan: a piece counts only when a "$" closes it, so in
// "$apple[]苹果$pear[]梨" the last entry vanishes. A piece without "[" is kept whole, not skipped.
TEST(ConversionTools, WordListOfEntriesKeepsTheWordBeforeTheBracket) {
    const ToolCase cases[] = {
        {"empty: the word list alone", u""_s, u"$"_s},
        {"entries", u"$apple[ˈæpl]苹果$ice cream[]冰淇淋$"_s, u"$apple$ice cream$"_s},
        {"a piece without [ taken whole", u"$apple$pear[]梨$"_s, u"$apple$pear$"_s},
        {"no final $: the last entry lost", u"$apple[]苹果$pear[]梨"_s, u"$apple$"_s},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wordListOfEntries(c.input), c.output);
    }
}

// The break and the "$" behind it go together, so nothing is left between the two neighbours:
// "apple", break, "$pear$" becomes "applepear$", and the "$" put in front makes it "$applepear$".
// A break followed by other text stays.
TEST(ConversionTools, TidiedListDropsLineBreaksBeforeADollar) {
    const ToolCase cases[] = {
        {"empty", u""_s, u"$"_s},
        {"break then $ removed with it", u"apple\r\n$pear$"_s, u"$applepear$"_s},
        {"break without $ kept", u"apple\r\npear"_s, u"$apple\r\npear"_s},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tidiedList(c.input), c.output);
    }
}

// Two results are pinned: the rewritten list and the word list cut from it. In "1.apple[]$" the
// scan skips the "1", yet the piece ".apple[]" still holds its ".", so cutting after the first "."
// gives "apple" all the same.
TEST(ConversionTools, FrequencyListGivesTheWordsWithoutRankOrMeaning) {
    struct Case {
        const char* name;
        QString input;
        QString list;    // the list after its line breaks became "$"
        QString output;  // the word list saved
    };
    const Case cases[] = {
        {"empty", u""_s, u""_s, u"$"_s},
        {"rank, word, meaning", u"\r\n12.apple[ˈæpl]苹果\r\n13.pear[]梨\r\n"_s,
         u"$12.apple[ˈæpl]苹果$13.pear[]梨$"_s, u"$apple$pear$"_s},
        {"an entry without . keeps all before [", u"$apple[]苹果$"_s, u"$apple[]苹果$"_s,
         u"$apple$"_s},
        {"the text's first character is lost", u"1.apple[]\r\n"_s, u"1.apple[]$"_s, u"$apple$"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The function writes through its pointer, so each row works on a copy and the const table
        // stays as declared.
        QString list = c.input;
        EXPECT_EQ(wordListOfFrequencies(&list), c.output);
        EXPECT_EQ(list, c.list);
    }
}

// The blank or "-" must stand before the "[". Every picked word gets an empty "[]" whatever its
// piece held, so "$ice cream$" and "$ice cream[]冰淇淋$" both give "ice cream[]".
TEST(ConversionTools, PhraseListPicksWordsWithABlankOrAHyphen) {
    const ToolCase cases[] = {
        {"empty", u""_s, u"$"_s},
        {"single words left out", u"$apple[]苹果$pear[]梨$"_s, u"$"_s},
        {"blank and hyphen picked", u"$ice cream[]冰淇淋$look-up[]查$apple[]苹果$"_s,
         u"$ice cream[]$look-up[]$"_s},
        {"a piece without [ taken whole", u"$ice cream$"_s, u"$ice cream[]$"_s},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(phraseListOf(c.input), c.output);
    }
}

// The three replacements run one after another, each once over the text, so long runs do not
// always shrink to one "^". Four breaks: three become one, leaving two, which become one. Five
// breaks: three become one, leaving three; two of those become one, leaving two, hence "^^" and an
// empty title. Changing the order of the steps changes these results.
TEST(ConversionTools, TitleListOfLines) {
    const QString br = u"\r\n"_s;
    const ToolCase cases[] = {
        {"empty", u""_s, u"^^"_s},
        {"one break each", u"A"_s + br + u"B"_s, u"^A^B^"_s},
        {"two breaks: one", u"A"_s + br + br + u"B"_s, u"^A^B^"_s},
        {"three breaks: one", u"A"_s + br + br + br + u"B"_s, u"^A^B^"_s},
        {"four breaks: one ^", u"A"_s + br + br + br + br + u"B"_s, u"^A^B^"_s},
        {"five breaks: an empty title", u"A"_s + br + br + br + br + br + u"B"_s, u"^A^^B^"_s},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(titleListOfLines(c.input), c.output);
    }
}

// Pairs are matched without overlap: five "$" hold two pairs, which become eight, plus the odd one
// makes nine. After "◆", four "$" first become eight; then "$◆$" gains two more, which makes ten.
TEST(ConversionTools, WidenedTokens) {
    const auto dollars = [](int n) { return QString(n, QLatin1Char('$')); };
    const ToolCase cases[] = {
        {"five $ after the dictionary form become nine", u"*^word$word"_s + dollars(5) + u"^#a#*"_s,
         u"*^word$word"_s + dollars(9) + u"^#a#*"_s},
        {"a new-word mark: two more after it", u"^word$word$◆"_s + dollars(4) + u"^"_s,
         u"^word$word$◆"_s + dollars(10) + u"^"_s},
        {"no $$: unchanged", u"*^a$b$c^*"_s, u"*^a$b$c^*"_s},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(widenedTokens(c.input), c.output);
    }
}

TEST(ConversionTools, BlockWordRunsFromTheNineteenthCharacterToTheBracket) {
    const QString head = u"单词块><单词>0123456789"_s;  // 18 characters before the word
    // The cases below depend on the word starting at exactly the 19th character, so a head of
    // another length stops the test here.
    ASSERT_EQ(head.size(), 18);
    EXPECT_EQ(blockWord(head + u"apple]rest"_s), u"apple"_s);
    EXPECT_EQ(blockWord(head + u"apple"_s), std::nullopt) << "no ]";
    EXPECT_EQ(blockWord(u"单词块>]"_s), std::nullopt) << "] before the word";
}

// Since "}}" is turned into "||" before single "}" are looked for, a double mark is not mistaken
// for two single ones. With both kinds present the single one writes field 16 first and the double
// one then overwrites it, so "}}" remains.
TEST(RecordTools, CoursewareMarksMoveIntoField16) {
    const QString hashes(13, QLatin1Char('#'));
    // The English text is followed by 4 "#" and then 12 more, so `field16` stands right after the
    // 16th "#". The closing "#" is the 17th, which makes these records just long enough to be
    // accepted.
    const auto rec = [&](const QString& english, const QString& field16 = {}) {
        return english + u"#中文#1#2#"_s + hashes.left(12) + field16 + u"#"_s;
    };
    struct Case {
        const char* name;
        QString record;
        std::optional<QString> result;
    };
    const Case cases[] = {
        {"no mark: unchanged", rec(u"^a$a$$$$$^"_s), rec(u"^a$a$$$$$^"_s)},
        {"single mark", rec(u"^a}$a$$$$$^"_s), rec(u"^a$a$$$$$^"_s, u"}"_s)},
        {"double mark", rec(u"^a}}$a$$$$$^"_s), rec(u"^a$a$$$$$^"_s, u"}}"_s)},
        {"both: the double wins", rec(u"^a}$a$$$$$^b}}$b$$$$$^"_s),
         rec(u"^a$a$$$$$^b$b$$$$$^"_s, u"}}"_s)},
        {"|| already there counts as double", rec(u"^a||$a$$$$$^"_s),
         rec(u"^a$a$$$$$^"_s, u"}}"_s)},
        {"fewer than 17 #: nothing", u"^a}$a$$$$$^#中文#1#2#"_s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recordWithCoursewareMark(c.record), c.result);
    }
}

// Each copy of "A*B*C*" has 6 characters and 3 pieces: 1 + 31 * 6 = 187 characters and 31 * 3 = 93
// pieces. The "*" in front fills the character the scan skips, so the first "A" survives. The
// first six pieces cross the seam between two copies and show no empty piece there.
TEST(RecordTools, SpeakerListRepeatsThirtyOneTimes) {
    const QString expanded = expandedSpeakerList(u"A*B*C*"_s);
    EXPECT_EQ(expanded.size(), 1 + 31 * 6);
    const QStringList pieces = separatorPieces(expanded, u"*"_s);
    ASSERT_EQ(pieces.size(), 93);
    EXPECT_EQ(pieces.mid(0, 6), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"A"_s, u"B"_s, u"C"_s}));
}

// "^Apple" opens with "^", so it is no word; the "apple" after the next "$" is. The second "apple"
// is a repeat, "," and "1" do not start with a letter, and the run of "$" gives only empty pieces.
// The lesson's mp3 is listed even when no word follows.
TEST(RecordTools, DownloadListNamesEachMissingSoundOnce) {
    const QString lesson =
        u"*^Apple$apple$$$$$^,$,$$$$$^pear$pear$$$$$^#a#*^apple$apple$$$$$^1$1$$$$$^#b#*"_s;
    const auto missing = [](const QString& w) { return w != u"pear"_s; };
    EXPECT_EQ(downloadList(lesson, u"7"_s, missing), u"|7.mp3|apple.wav|"_s)
        << "apple once; pear exists; punctuation, numbers and token starts are no words";
    EXPECT_EQ(downloadList(u""_s, u"7"_s, missing), u"|7.mp3|"_s);
    EXPECT_EQ(downloadList(u"no dollar"_s, u"3"_s, missing), u"|3.mp3|"_s);
}

// Both spellings of a drive must reach one folder, so the letter is raised to a capital. A
// backslash missing after the colon is supplied: "f:1.dat" ends in "\F\1.dat". A path without a
// drive gives an empty result.
TEST(MaintainerFiles, DrivePathsLieBelowTheSettingsFolder) {
    const ToolCase cases[] = {
        {"upper-case drive", u"D:\\Word\\a\\apple.txt"_s,
         u"\\SETTING\\Authoring\\D\\Word\\a\\apple.txt"_s},
        {"lower-case drive meets it", u"d:\\mds.dat"_s, u"\\SETTING\\Authoring\\D\\mds.dat"_s},
        {"drive without backslash", u"f:1.dat"_s, u"\\SETTING\\Authoring\\F\\1.dat"_s},
        {"no drive: refused", u"\\mds.dat"_s, u""_s},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(maintainerPath(c.input), c.output);
    }
}

TEST(MaintainerFiles, AWordFileNeedsOneComponent) {
    EXPECT_EQ(wordFilePath(u"\\Word"_s, u"apple"_s, u".wav"_s), u"\\Word\\a\\apple.wav"_s);
    EXPECT_EQ(wordFilePath(u"\\Word"_s, u"ice cream"_s, u".wav"_s), u"\\Word\\i\\ice cream.wav"_s);
    // Each of these holds a path separator or a drive colon, is "..", or is empty, so none is a
    // single file name. A blank inside a word, as in "ice cream", is allowed.
    for (const QString& unsafe : {u"../x"_s, u"a\\b"_s, u"a/b"_s, u""_s, u".."_s, u"c:x"_s}) {
        SCOPED_TRACE(unsafe.toStdString());
        EXPECT_EQ(wordFilePath(u"\\Word"_s, unsafe, u".wav"_s), QString());
    }
}

}  // namespace
}  // namespace Didede::authoring
