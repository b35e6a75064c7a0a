/*
 * Checks how tip texts are counted, split and scanned, with damaged texts and positions outside
 * the text among the cases.
 */
#include "lumeno/shell/tips_file.h"

#include <gtest/gtest.h>

namespace lumeno {
namespace {

TEST(TipsFile, CountsAndSplitsWellFormedAndDamagedTexts) {
    struct Case {
        const char* text;
        int count;
        QStringList tips;
    };
    const Case cases[] = {
        {"$A$B$C$", 3, {"A", "B", "C"}},
        {"$A$", 1, {"A"}},
        {"$$", 1, {""}},
        {"$第一条\r\n两行$$末条$", 3, {"第一条\r\n两行", "", "末条"}},
        // Damaged: empty, no tip, or not opened and closed by "$".
        {"", 0, {}},
        {"$", 0, {}},
        {"A$B$", 0, {}},
        {"$A$B", 0, {}},
        {"no marks at all", 0, {}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(CountTips(text), c.count) << c.text;
        EXPECT_EQ(TipsOf(text), c.tips) << c.text;
        // A text is well formed exactly when it counts a tip; "$$" passes because it holds one
        // empty tip.
        EXPECT_EQ(IsWellFormedTips(text), c.count > 0) << c.text;
    }
}

TEST(TipsFile, ScansStopAtTheEndsOfTheText) {
    const QString text = QStringLiteral("$A$BC$");
    // The marks stand at 1, 3 and 6; a forward scan starts behind the given position, so from 1 it
    // finds 3.
    EXPECT_EQ(NextTipMark(text, 0), 1);
    EXPECT_EQ(NextTipMark(text, 1), 3);
    EXPECT_EQ(NextTipMark(text, 3), 6);
    EXPECT_EQ(NextTipMark(text, 6), 0);
    EXPECT_EQ(NextTipMark(text, 99), 0);
    EXPECT_EQ(NextTipMark(text, -5), 0);
    EXPECT_EQ(PreviousTipMark(text, 5), 3);
    EXPECT_EQ(PreviousTipMark(text, 3), 3);
    EXPECT_EQ(PreviousTipMark(text, 2), 1);
    EXPECT_EQ(PreviousTipMark(text, 0), 0);
    // A position past the end is cut to the length of the text, 6, where the last mark stands.
    EXPECT_EQ(PreviousTipMark(text, 99), 6);
    EXPECT_EQ(TipBetween(text, 3, 6), QStringLiteral("BC"));
    // An end of 0 is what NextTipMark gives when no mark follows, and it yields an empty tip.
    EXPECT_EQ(TipBetween(text, 6, 0), QString());
    EXPECT_EQ(TipBetween(text, 3, 3), QString());
    EXPECT_EQ(TipsFilePath(7), QStringLiteral("\\help\\7.knt"));
}

}  // namespace
}  // namespace lumeno
