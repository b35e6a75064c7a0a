#include "Didede/lessons/lesson_fixups.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "Didede/lessons/lesson_reference_for_tests.h"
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

TEST(LessonFixUps, TableMatchesTheIndependentCopyRowForRow) {
    // The fixture holds every row as "find<TAB>replacement", in order, typed apart from the code.
    QFile file(QString::fromUtf8(DIDEDE_LESSONS_TESTDATA) + QStringLiteral("/fixup_rows.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), kFixUpRowCount);
    for (int n = 1; n <= kFixUpRowCount; ++n) {
        const QStringList pair = lines[n - 1].split(QLatin1Char('\t'));
        ASSERT_EQ(pair.size(), 2) << "fixture line " << n;
        EXPECT_EQ(fixUpRow(n).find, pair[0]) << "row " << n;
        EXPECT_EQ(fixUpRow(n).replace, pair[1]) << "row " << n;
    }
}

TEST(LessonFixUps, NoRowHoldsARecordOrFieldSeparator) {
    // The one-pass fix-ups rely on it: no row can match across a "*" or a "#".
    for (int n = 1; n <= kFixUpRowCount; ++n) {
        for (const QString& text : {fixUpRow(n).find, fixUpRow(n).replace}) {
            EXPECT_FALSE(text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('#')))
                << "row " << n;
        }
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

using reference::fixedUpRowByRow;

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
        EXPECT_EQ(fixed(text), fixedUpRowByRow(text)) << "step " << step;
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
        ASSERT_EQ(fixed(text), fixedUpRowByRow(text)) << "text " << t << ": " << text.toStdString();
    }
}

TEST(LessonFixUps, OnePassEqualsRowByRowOnGeneratedLessons) {
    // Whole lessons of records with Chinese, timings and results, in which tokens that rows
    // rewrite stand beside each other, overlap, share carets, sit at the edges of fields and
    // records, and where records are damaged (missing "*", stray "#" and "@").
    QStringList tokens = {QStringLiteral("^The$the$$$$$"), QStringLiteral("^word$word$◆$$$$"),
                          QStringLiteral("^.^"), QStringLiteral(u"^？^"), QStringLiteral(u"^。^"),
                          QStringLiteral("^   ^"), QStringLiteral("^  ^"), QStringLiteral(u"^ ￥^"),
                          QStringLiteral("^ $x"), QStringLiteral("y$ ^"), QStringLiteral(u"◆◆◆"),
                          QStringLiteral("^'^"), QStringLiteral("^^"), QStringLiteral("$$$$$^"),
                          // pieces that rows 5 and 7 complete into the text of later rows
                          QStringLiteral(u"^Lesson$lesson$◆"), QStringLiteral(u"◆$$$$^"),
                          QStringLiteral(u"^Dialog$dialog$◆$$$$"), QStringLiteral("$ ^"),
                          QStringLiteral(u"^windows$WINDOWS$◆"),
                          QStringLiteral(u"^Lesson$lesson$◆◆$$$$^"),
                          QStringLiteral(u"^Dialog$dialog$◆$$$$$ ^")};
    for (int n = 1; n <= kFixUpRowCount; ++n) {
        tokens << fixUpRow(n).find << fixUpRow(n).find.mid(1) << fixUpRow(n).replace;
    }
    const QStringList tails = {QStringLiteral(u"#孩子们在花园里玩耍。#1.5#3.2#"),
                               QStringLiteral(u"#中文￥#0#0#note＄ ^#85#"),
                               QStringLiteral("#x#1#2##############@#"),
                               QStringLiteral("#"),
                               QString(),
                               QStringLiteral("@")};
    quint32 seed = 20261213;
    auto next = [&seed](quint32 bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int t = 0; t < 300; ++t) {
        QString lesson = next(10) == 0 ? QString() : QStringLiteral("*");
        const int records = 1 + int(next(8));
        for (int r = 0; r < records; ++r) {
            const int count = int(next(9));
            for (int i = 0; i < count; ++i) {
                lesson += tokens[int(next(quint32(tokens.size())))];
            }
            if (next(2) == 0) {
                lesson += QLatin1Char('^');
            }
            lesson += tails[int(next(quint32(tails.size())))];
            if (next(12) != 0) {
                lesson += QLatin1Char('*');  // now and then a record runs into the next
            }
        }
        QString fast = lesson;
        applyLessonFixUps(fast);
        ASSERT_EQ(fast, fixedUpRowByRow(lesson)) << "lesson " << t << ": " << lesson.toStdString();
    }
}

}  // namespace
}  // namespace Didede::lessons
