/*
 * Checks the token, star and settings rules on literal texts, without opening a window. The rules
 * shared with sentence browse are tested beside the bar's own, since the bar relies on both.
 */
#include "lumeno/minibar/mini_bar_text.h"

#include <gtest/gtest.h>

namespace lumeno {
namespace {

TEST(MiniBarText, TokensAreRunsOfLettersOrOfAnythingElse) {
    struct Case {
        const char* english;
        QStringList tokens;
    };
    // Joined in order, the tokens give back the whole text; "é" is no ASCII letter, so it ends the
    // word "Caf".
    const Case cases[] = {
        {"", {}},
        {"Hello, Tom☆. 1-1", {"Hello", ", ", "Tom", "☆. 1-1"}},
        {"|ice^cream", {"|", "ice", "^", "cream"}},
        {"Café", {"Caf", "é"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(SplitEnglishTokens(QString::fromUtf8(c.english)), c.tokens);
    }
    EXPECT_TRUE(IsBarWord(QStringLiteral("Tom")));
    EXPECT_FALSE(IsBarWord(QStringLiteral(". ")));
    EXPECT_FALSE(IsBarWord(QString()));
}

TEST(MiniBarText, StarScansStopAtTheEndOfTheText) {
    // The stars stand at positions 1, 3 and 6.
    const QString text = QStringLiteral("*a*bb*");
    EXPECT_EQ(StarBeforeSentence(text, 1), 1);
    EXPECT_EQ(StarBeforeSentence(text, 3), 6);
    EXPECT_EQ(StarBeforeSentence(text, 4), 0);
    EXPECT_EQ(StarBeforeSentence(text, 0), 0);
    EXPECT_EQ(StarAfter(text, 1), 3);
    EXPECT_EQ(StarAfter(text, 6), 0);
    // The star at `pos` itself does not count, so from 6 the answer is 3.
    EXPECT_EQ(StarBefore(text, 6), 3);
    EXPECT_EQ(StarBefore(text, 3), 1);
    EXPECT_EQ(StarBefore(text, 1), 0);
    EXPECT_EQ(StarBeforeSentence(QStringLiteral("no stars"), 1), 0);
}

TEST(MiniBarText, SettingsReadAsTheBarUsesThem) {
    struct Start {
        const char* saved;
        int count, sentence;
    };
    // Texts that are no whole number of at least 1 start at sentence 1; 7 of 5 is cut to 5, but a
    // count of 0 sets no upper limit.
    const Start starts[] = {{"2", 5, 2},   {"", 5, 1},  {"0", 5, 1}, {"-1", 5, 1},
                            {"2.5", 5, 1}, {"x", 5, 1}, {"7", 5, 5}, {"3", 0, 3}};
    for (const Start& s : starts) {
        EXPECT_EQ(StartSentenceNumber(QString::fromUtf8(s.saved), s.count), s.sentence)
            << s.saved << " of " << s.count;
    }
    EXPECT_EQ(ColourNumber(QString()), 0);
    EXPECT_EQ(ColourNumber(QStringLiteral("12615808")), 12615808);
    EXPECT_EQ(ColourNumber(QStringLiteral("-1")), std::nullopt);
    EXPECT_EQ(ColourNumber(QStringLiteral("16777216")), std::nullopt);
    EXPECT_EQ(RepeatInterval(QStringLiteral("2")), 2010);
    // 65.6 × 1000 + 10 is 65610, cut to 65535; the -1 below gives -990, raised to 10.
    EXPECT_EQ(RepeatInterval(QStringLiteral("65.6")), 65535);
    EXPECT_EQ(RepeatInterval(QStringLiteral("-1")), 10);
}

}  // namespace
}  // namespace lumeno
