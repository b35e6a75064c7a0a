#include "Didede/lessons/lesson_fixups.h"

#include <gtest/gtest.h>

#include "Didede/test_support.h"

namespace Didede::lessons {
namespace {

QString fixed(QString text) {
    applyLessonFixUps(text);
    return text;
}

TEST(LessonFixUps, TableHasItsRowsInOrder) {
    EXPECT_EQ(fixUpRow(1).find, QStringLiteral(u"^？^"));
    EXPECT_EQ(fixUpRow(6).find, QStringLiteral("^   ^"));
    EXPECT_EQ(fixUpRow(117).replace, QStringLiteral(u"^windows$window$◆"));
    EXPECT_TRUE(fixUpRow(0).find.isEmpty());
    EXPECT_TRUE(fixUpRow(118).find.isEmpty());
    for (int n = 1; n <= kFixUpRowCount; ++n) {
        EXPECT_FALSE(fixUpRow(n).find.isEmpty()) << "row " << n;
    }
}

TEST(LessonFixUps, RewritesTokensInOrder) {
    struct Case {
        const char* name;
        QString in;
        QString out;
    };
    const Case cases[] = {
        {"full-width question mark", QStringLiteral(u"^Hi$hi$$$$$^？^#"),
         QStringLiteral("^Hi$hi$$$$$^?^#")},
        {"ideographic full stop", QStringLiteral(u"^。^"), QStringLiteral("^.^")},
        {"yen anywhere, the Chinese too", QStringLiteral(u"^a^#五￥#"),
         QStringLiteral(u"^a^#五＄#")},
        {"yen exchanged, the blank before it stays", QStringLiteral(u"^ ￥^"),
         QStringLiteral(u"^ ＄^")},
        {"blank and dollar", QStringLiteral("^ $x^"), QStringLiteral(u"^＄x^")},
        {"three blanks become a comma", QStringLiteral("^a^   ^b^"), QStringLiteral("^a^, ^b^")},
        {"two blanks stay", QStringLiteral("^a^  ^b^"), QStringLiteral("^a^  ^b^")},
        {"four blanks stay", QStringLiteral("^a^    ^b^"), QStringLiteral("^a^    ^b^")},
        {"doubled new-word mark, then Lesson loses its mark",
         QStringLiteral(u"^Lesson$lesson$◆◆$$$$^"), QStringLiteral("^Lesson$lesson$$$$$^")},
        {"dictionary form corrected", QStringLiteral("^tried$tri$$$$$^"),
         QStringLiteral("^tried$try$$$$$^")},
        {"contraction joined", QStringLiteral("^don$don$$$$$^'^t$t$$$$$^"),
         QStringLiteral("^don't$don't$$$$$^")},
        {"capitalised contraction by its own row", QStringLiteral("^Isn$isn$$$$$^'^t$t$$$$$^"),
         QStringLiteral("^Isn't$isn't$$$$$^")},
        {"a token matches only its exact row", QStringLiteral("^Isn$Isn$$$$$^'^t$t$$$$$^"),
         QStringLiteral("^Isn$Isn$$$$$^'^t$t$$$$$^")},
        {"apostrophe token dropped for the g form", QStringLiteral("^goin$goin$$$$$^'^^"),
         QStringLiteral("^going$going$$$$$^^")},
        {"l for I", QStringLiteral("^ltaly$ltaly$$$$$^"), QStringLiteral("^Italy$Italy$$$$$^")},
        {"windows by its first subfields", QStringLiteral(u"^windows$WINDOWS$◆$$$$^"),
         QStringLiteral(u"^windows$window$◆$$$$^")},
        {"no listed text", QStringLiteral(u"*^Good$good$$$$$^#好#1#2#*"),
         QStringLiteral(u"*^Good$good$$$$$^#好#1#2#*")},
        {"empty text", QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fixed(c.in), c.out) << c.name;
    }
}

TEST(LessonFixUps, SharedSeparatorsNeedTheRepeatedRow) {
    // Two I've in a row share a "^": row 16 takes the first, row 67 the second.
    const QString iVe = QStringLiteral("^I$I$$$$$^'^ve$ve$$$$$^");
    const QString twice = iVe + iVe.mid(1);
    EXPECT_EQ(fixed(twice), QStringLiteral("^I've$I've$$$$$^I've$I've$$$$$^"));
    // don't has no repeated row: the second stays.
    const QString dont = QStringLiteral("^don$don$$$$$^'^t$t$$$$$^");
    EXPECT_EQ(fixed(dont + dont.mid(1)),
              QStringLiteral("^don't$don't$$$$$^don$don$$$$$^'^t$t$$$$$^"));
}

TEST(LessonFixUps, ReplacementIsNotSearchedAgainByTheSameRow) {
    // Row 7 turns four marks into two, not into one.
    EXPECT_EQ(fixed(QStringLiteral(u"◆◆◆◆")), QStringLiteral(u"◆◆"));
}

// The table applied row by row over the whole text, as the rule reads.
QString fixedRowByRow(QString text) {
    for (int n = 1; n <= kFixUpRowCount; ++n) {
        const FixUp row = fixUpRow(n);
        text.replace(row.find, row.replace);
    }
    return text;
}

TEST(LessonFixUps, GivesTheResultOfEveryRowInTurn) {
    // Texts that trigger rows in chains: each row's find text, glued to the next ones and to
    // ordinary tokens, with the characters that rows 3 to 7 change in between.
    QStringList pieces;
    for (int n = 1; n <= kFixUpRowCount; ++n) {
        pieces << fixUpRow(n).find;
    }
    const QString filler = QStringLiteral(u"^word$word$$$$$^◆◆^ $x^y$ ^￥^");
    for (int step = 1; step <= 7; ++step) {
        QString text = QStringLiteral("*");
        for (int n = 0; n < pieces.size(); n += step) {
            text += pieces[n];
            text += n % 2 ? filler : pieces[(n * 7) % pieces.size()].mid(1);
        }
        text += QStringLiteral("#*");
        EXPECT_EQ(fixed(text), fixedRowByRow(text)) << "step " << step;
    }
}

TEST(LessonFixUps, GivesTheResultOfEveryRowInTurnOnMixedTexts) {
    // Deterministic pseudo-random texts glued from find texts, replacement texts and the
    // characters the rows touch, so rows feed each other in every order.
    QStringList pieces;
    for (int n = 1; n <= kFixUpRowCount; ++n) {
        pieces << fixUpRow(n).find << fixUpRow(n).replace;
    }
    for (const char16_t* extra :
         {u"^", u"$", u" ", u"◆", u"￥", u"'", u"^^", u"$$$$$^", u"#", u"*"}) {
        pieces << QString::fromUtf16(extra);
    }
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xFFFF;
    };
    for (int t = 0; t < 300; ++t) {
        QString text;
        const int count = 1 + int(next() % 12);
        for (int i = 0; i < count; ++i) {
            QString piece = pieces[int(next() % pieces.size())];
            if (next() % 3 == 0) {
                piece = piece.mid(1);  // drop a leading separator so pieces share carets
            }
            text += piece;
        }
        ASSERT_EQ(fixed(text), fixedRowByRow(text)) << "text " << t << ": " << text.toStdString();
    }
}

}  // namespace
}  // namespace Didede::lessons
