// The sentence orders' keys, their sorting and the difficulty scores, without a window.
#include "Didede/textviews/sentence_order.h"

#include <gtest/gtest.h>

namespace Didede::textviews {
namespace {

// The sentence numbers of the items, in the order sortOrderItems leaves them.
QList<int> sortedSentences(int order, const QStringList& english) {
    // Numbering the texts from 1 in input order makes the result a permutation: {2, 1} means the
    // second text sorted first.
    QStringList items;
    for (int n = 1; n <= english.size(); ++n) {
        items << orderItem(orderKey(order, english[n - 1]), n);
    }
    sortOrderItems(items);
    QList<int> sentences;
    for (const QString& item : items) {
        sentences << itemSentence(item);
    }
    return sentences;
}

// The key keeps the blanks that the length leaves out: "  12345  " counts as 5 but stays whole
// after "[005]". Falling order turns length 9 into 1000 - 9 = 991.
TEST(SentenceOrderKeys, LengthKeysCountTheTrimmedTextInThreeDigits) {
    const struct {
        int order;
        QString english;
        QString key;
    } cases[] = {
        {2, QStringLiteral("Hello."), QStringLiteral("Hello.")},
        {3, QStringLiteral("123456789"), QStringLiteral("[009]123456789")},
        {3, QStringLiteral("  12345  "), QStringLiteral("[005]  12345  ")},
        {3, QString(100, QLatin1Char('a')), QStringLiteral("[100]") + QString(100, u'a')},
        {4, QStringLiteral("123456789"), QStringLiteral("[991]123456789")},
        {4, QString(), QStringLiteral("[1000]")},
        {3, QString(), QStringLiteral("[000]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english.toStdString());
        EXPECT_EQ(orderKey(c.order, c.english), c.key);
    }
    EXPECT_EQ(threeDigits(0), QStringLiteral("000"));
    EXPECT_EQ(threeDigits(26), QStringLiteral("026"));
    EXPECT_EQ(orderItem(QStringLiteral("026:ab"), 12), QStringLiteral("026:ab*12"));
    // The text after the first star is "b*12", which does not start with a digit, so the result is
    // 0 and not 12.
    EXPECT_EQ(itemSentence(QStringLiteral("a*b*12")), 0) << "the number after the first star";
    EXPECT_EQ(itemSentence(QStringLiteral("ab*12")), 12);
}

TEST(SentenceOrderKeys, TheListFollowsTheCollationWithCaseIgnoredAndDigitsAsCharacters) {
    // Where length should decide, the letters are chosen to pull the other way: 99 letters "c"
    // must precede 100 letters "b" because "[099]" sorts before "[100]". In falling order "ab",
    // "abcd" and "abc" get 998, 996 and 997, hence {2, 3, 1}. The blanks case would reverse if the
    // untrimmed length of 9 were used instead of 3.
    const struct {
        const char* name;
        int order;
        QStringList english;
        QList<int> sorted;
    } cases[] = {
        {"letter case ignored", 2, {QStringLiteral("Banana"), QStringLiteral("apple")}, {2, 1}},
        {"digits as characters",
         2,
         {QStringLiteral("9 lives"), QStringLiteral("10 lives")},
         {2, 1}},
        {"9 before 10 by length", 3, {QString(10, u'b'), QString(9, u'c')}, {2, 1}},
        {"99 before 100 by length", 3, {QString(100, u'b'), QString(99, u'c')}, {2, 1}},
        {"equal lengths alphabetical", 3, {QStringLiteral("bb"), QStringLiteral("Aa")}, {2, 1}},
        {"falling length, longest first",
         4,
         {QStringLiteral("ab"), QStringLiteral("abcd"), QStringLiteral("abc")},
         {2, 3, 1}},
        {"falling length, equals still alphabetical",
         4,
         {QStringLiteral("dd"), QStringLiteral("CC"), QStringLiteral("a")},
         {2, 1, 3}},
        {"blanks around do not count",
         3,
         {QStringLiteral("   bbb   "), QStringLiteral("aaaa")},
         {1, 2}},
    };
    for (const auto& c : cases) {
        // Names the failing case in the test output, since all cases share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sortedSentences(c.order, c.english), c.sorted);
    }
}

TEST(SentenceOrderKeys, EqualTextsFollowTheirNumbersComparedAsText) {
    QStringList english;
    for (int n = 1; n <= 12; ++n) {
        // Only sentences 3 and 12 share a text; the "zz" texts sort behind them, which leaves the
        // pair at the front.
        english << (n == 3 || n == 12 ? QStringLiteral("Same") : QStringLiteral("zz%1").arg(n));
    }
    const QList<int> sorted = sortedSentences(2, english);
    // The items are "Same*3" and "Same*12". The number is part of the sorted text and its digits
    // compare as characters, so "1" puts 12 ahead of 3.
    EXPECT_EQ(sorted.mid(0, 2), (QList<int>{12, 3}));
}

// A word token (surface, lemma, new mark) as the lesson files hold it.
QString token(const QString& text, bool isNew = false, const QString& lemma = {}) {
    // token("A", true) gives "A$a$◆$$$$"; the lemma is the lower-cased text unless one is passed,
    // which lets a test keep a capital in it.
    return text + QLatin1Char('$') + (lemma.isEmpty() ? text.toLower() : lemma) + QLatin1Char('$') +
           (isNew ? QStringLiteral("◆") : QString()) + QStringLiteral("$$$$");
}
// The marks enclose the first and last token too, because tokens are read only between the first
// and last "^". The "#" after them ends the English part.
QString recordOf(const QStringList& tokens) {
    return QLatin1Char('^') + tokens.join(QLatin1Char('^')) + QStringLiteral("^#中文#1#2#");
}

TEST(DifficultyScores, WordsWeighByTheirClassAndNewWordsAddTen) {
    const std::array<QString, 7> empty{};
    // With no class lists each word weighs 1: the two new words give 11 each and the other four 1
    // each, 26 in all. The blank and the full stop add nothing to the score but appear in the
    // text.
    const QString six = recordOf({token(QStringLiteral("A"), true), QStringLiteral(" "),
                                  token(QStringLiteral("b"), true), token(QStringLiteral("c")),
                                  token(QStringLiteral("d")), token(QStringLiteral("e")),
                                  token(QStringLiteral("f")), QStringLiteral(".")});
    const QString four = recordOf({token(QStringLiteral("g")), token(QStringLiteral("h")),
                                   token(QStringLiteral("i")), token(QStringLiteral("j"))});
    // The stars and the fields after each "#" fall between the records' "^" marks as a piece
    // without "$", so they add no word to the catalogue.
    const DifficultyScorer scorer(
        QLatin1Char('*') + six + QLatin1Char('*') + four + QLatin1Char('*'), empty);
    EXPECT_EQ(scorer.score(six).score, 26);
    EXPECT_EQ(scorer.score(six).text, QStringLiteral("A bcdef."));
    EXPECT_EQ(scorer.score(four).score, 4);
    EXPECT_EQ(threeDigits(scorer.score(four).score), QStringLiteral("004"));
}

TEST(DifficultyScores, TheFirstOccurrenceDecidesAndTheFirstListHoldingTheLemmaGivesTheClass) {
    std::array<QString, 7> lists{};
    // "both" stands in lists 0 and 4, and the search stops at the first match, so it weighs 1 and
    // not 4.
    lists[0] = QStringLiteral("$both$");
    lists[4] = QStringLiteral("$both$$exam$");
    lists[1] = QStringLiteral("$capital$");
    const QString first =
        recordOf({token(QStringLiteral("new"), true), token(QStringLiteral("old"), false)});
    // Later: "new" unmarked still counts as new, "old" marked never does; a repeated word counts
    // each time.
    const QString later =
        recordOf({token(QStringLiteral("new")), token(QStringLiteral("old"), true),
                  token(QStringLiteral("new"))});
    // "exam" is found only in list 4 and weighs 4; the lemma "Capital" matches "$capital$" in list
    // 1 despite its case and weighs 2.
    const QString classes =
        recordOf({token(QStringLiteral("both")), token(QStringLiteral("exam")),
                  token(QStringLiteral("Capital"), false, QStringLiteral("Capital"))});
    const DifficultyScorer scorer(QLatin1Char('*') + first + QLatin1Char('*') + later +
                                      QLatin1Char('*') + classes + QLatin1Char('*'),
                                  lists);
    EXPECT_EQ(scorer.score(first).score, 11 + 1);
    // "new" is in no list, so it weighs 1 plus the bonus of 10 at both places; "old" stays at 1
    // because its first occurrence had no mark.
    EXPECT_EQ(scorer.score(later).score, 11 + 1 + 11);
    EXPECT_EQ(scorer.score(classes).score, 1 + 4 + 2) << "junior first, exam lists, case ignored";
}

TEST(DifficultyScores, ManyNewWordsStopAtAHundredAndNoTokensScoreNothing) {
    QStringList tokens;
    // Twelve distinct new words at 11 each come to 132, well past the cap.
    for (int i = 0; i < 12; ++i) {
        tokens << token(QStringLiteral("w%1").arg(i), true);
    }
    const QString many = recordOf(tokens);
    const DifficultyScorer scorer(QLatin1Char('*') + many + QLatin1Char('*'), {});
    EXPECT_EQ(scorer.score(many).score, 100);
    EXPECT_EQ(threeDigits(100 - scorer.score(many).score), QStringLiteral("000"));
    // Without a "^" before the "#" there are no tokens at all, so the sum stays at 0.
    EXPECT_EQ(scorer.score(QStringLiteral("#中文#1#2#")).score, 0);
    // Here the two marks enclose one empty token, which has no "$" and adds only an empty string
    // to the text.
    EXPECT_EQ(scorer.score(QStringLiteral("^^#中文#1#2#")).text, QString());
}

}  // namespace
}  // namespace Didede::textviews
