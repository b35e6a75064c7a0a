/*
 * Checks the window-free text rules with tables of cases: each test feeds literal text through one
 * function and compares the result with a figure worked out by hand. The literals are UTF-8 and go
 * through fromUtf8 or QStringLiteral, so that marks such as "☆" count as one character. The loops
 * use EXPECT, so a failing row does not hide the rows after it.
 */
#include "lumeno/sentence/sentence_text.h"

#include <gtest/gtest.h>

namespace lumeno {
namespace {

TEST(SplitEnglishTokens, CutsWordsAndSeparators) {
    struct Case {
        const char* name;
        const char* english;
        QStringList tokens;
    };
    // Neighbouring non-letters join whatever they are: "☆", the comma and the blank make one
    // token, and "é" goes with the hyphen before it, which cuts "élan" in two.
    const Case cases[] = {
        {"word comma word stop", "Hello, world.", {"Hello", ", ", "world", "."}},
        {"contraction", "It's", {"It", "'", "s"}},
        {"new-word mark",
         "It's a book☆, look.",
         {"It", "'", "s", " ", "a", " ", "book", "☆, ", "look", "."}},
        {"year in digits is one separator", "In 1999 we", {"In", " 1999 ", "we"}},
        {"bar at the start", "|Where", {"|", "Where"}},
        {"hyphen and accented letter", "re-élan", {"re", "-é", "lan"}},
        {"empty", "", {}},
        {"only separators", "?! ", {"?! "}},
    };
    for (const Case& c : cases) {
        const QStringList tokens = SplitEnglishTokens(QString::fromUtf8(c.english));
        EXPECT_EQ(tokens, c.tokens) << c.name;
        // Joining the tokens again shows that no character was dropped, doubled or moved.
        EXPECT_EQ(tokens.join(QString()), QString::fromUtf8(c.english)) << c.name;
    }
}

TEST(IsWordToken, LastCharacterDecides) {
    struct Case {
        const char* token;
        bool word;
    };
    const Case cases[] = {
        {"book", true}, {"B", true}, {", ", false}, {"1999", false}, {"☆", false}, {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWordToken(QString::fromUtf8(c.token)), c.word) << c.token;
    }
}

TEST(MaskChinese, KeepsOnlyTheFourPunctuationMarks) {
    struct Case {
        const char* chinese;
        const char* mask;
    };
    // Blanks and Latin letters are masked like Chinese characters, so "a b" gives three squares
    // and the mask keeps the length of the line.
    const Case cases[] = {
        {"你好，世界！", "■■，■■！"},
        {"是吗？是。", "■■？■。"},
        {"a b", "■■■"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaskChinese(QString::fromUtf8(c.chinese)), QString::fromUtf8(c.mask))
            << c.chinese;
    }
}

TEST(StartSentenceNumber, ClampsIntoTheLesson) {
    struct Case {
        const char* saved;
        int count;
        int start;
    };
    // "8" of 7 falls back to the last sentence, but the eleven-digit number counts as unreadable
    // and gives 1. With a count of 0 there is no upper limit, so "3" stays 3.
    const Case cases[] = {
        {"1", 7, 1},   {"3", 7, 3},   {"7", 7, 7},   {"8", 7, 7},
        {"120", 7, 7}, {"0", 7, 1},   {"", 7, 1},    {"-2", 7, 1},
        {"2.5", 7, 1}, {"abc", 7, 1}, {" 4 ", 7, 4}, {"99999999999", 7, 1},
        {"3", 0, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartSentenceNumber(QString::fromUtf8(c.saved), c.count), c.start)
            << "saved \"" << c.saved << "\" of " << c.count;
    }
}

TEST(StarBeforeSentence, FindsTheOpeningStar) {
    // The stars stand at indexes 0, 4, 9 and 13, hence 1, 5, 10 and 14. The closing star counts as
    // a fourth although no sentence follows it.
    const QString text = QStringLiteral("*a#1*bb#2*c#3*");
    EXPECT_EQ(StarBeforeSentence(text, 1), 1);
    EXPECT_EQ(StarBeforeSentence(text, 2), 5);
    EXPECT_EQ(StarBeforeSentence(text, 3), 10);
    EXPECT_EQ(StarBeforeSentence(text, 4), 14);
    EXPECT_EQ(StarBeforeSentence(text, 5), 0);
    EXPECT_EQ(StarBeforeSentence(QString(), 1), 0);
}

TEST(CheckSpelling, CountsLettersOnlyAndStopsAtTheFirstWrongOne) {
    struct Case {
        const char* name;
        const char* sentence;
        const char* typed;
        bool right;
        int selStart;
        int selLength;
    };
    // In "hel1xo tom" the digit is passed over, so "x" is the fourth letter and is compared with
    // the second "l" of "hello"; the selection starts at index 4, its place in the typed text. For
    // "café" the target ends at "f", so a typed "e" is one letter too many.
    const Case cases[] = {
        {"as written", "Hello, Tom.", "Hello, Tom.", true, 11, 0},
        {"no blanks or punctuation", "Hello, Tom.", "hellotom", true, 8, 0},
        {"all capitals", "Hello, Tom.", "HELLO TOM", true, 9, 0},
        {"empty box", "Hello, Tom.", "", false, 0, 0},
        {"last letters missing", "Hello, Tom.", "hello to", false, 8, 0},
        {"one letter too many", "Hello, Tom.", "hello tomx", false, 9, 1},
        {"wrong letter selected", "Hello, Tom.", "hel1xo tom", false, 4, 1},
        {"first letter wrong", "Hello, Tom.", "jello", false, 0, 1},
        {"digits and accents are no letters", "No. 5 café", "no5caf", true, 6, 0},
        {"an accented letter typed for a letter", "No. 5 café", "no5cafe", false, 6, 1},
        {"no letters in the sentence, none typed", "1999。", "", true, 0, 0},
        {"no letters in the sentence, digits typed", "1999。", "12 ,", true, 4, 0},
        {"no letters in the sentence, a letter typed", "1999。", "1a", false, 1, 1},
    };
    for (const Case& c : cases) {
        const SpellingCheck check =
            CheckSpelling(QString::fromUtf8(c.sentence), QString::fromUtf8(c.typed));
        EXPECT_EQ(check.right, c.right) << c.name;
        EXPECT_EQ(check.selStart, c.selStart) << c.name;
        EXPECT_EQ(check.selLength, c.selLength) << c.name;
    }
}

}  // namespace
}  // namespace lumeno
