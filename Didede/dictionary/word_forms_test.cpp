// The word card's text rules: the parts of a phrase, the base-form candidates of each ending, and
// the name of the form a word stood in.
#include "Didede/dictionary/word_forms.h"

#include <gtest/gtest.h>

namespace Didede::dictionary {
namespace {

using namespace Qt::StringLiterals;

TEST(PhraseParts, SplitsAtDashesFirstThenBlanksIntoAtMostThreeParts) {
    struct Case {
        QString headword;
        QStringList parts;
    } cases[] = {
        {u"look after"_s, {u"look"_s, u"after"_s}},
        {u"look-up table"_s, {u"look"_s, u"up table"_s}},
        {u"a b c d"_s, {u"a"_s, u"b"_s, u"c d"_s}},
        {u"well-to-do"_s, {u"well"_s, u"to"_s, u"do"_s}},
        {u"go"_s, {}},
        {u""_s, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(phraseParts(c.headword), c.parts) << c.headword.toStdString();
    }
}

TEST(BaseFormCandidates, EveryRowOfTheEndingTable) {
    struct Case {
        QString word;
        QStringList candidates;
    } cases[] = {
        // "ing": less 3, then with "e", less 4.
        {u"making"_s, {u"mak"_s, u"make"_s, u"ma"_s}},
        {u"running"_s, {u"runn"_s, u"runne"_s, u"run"_s}},
        // "er": less 2, with "e", less 3 and "y", less 3.
        {u"bigger"_s, {u"bigg"_s, u"bigge"_s, u"bigy"_s, u"big"_s}},
        {u"happier"_s, {u"happi"_s, u"happie"_s, u"happy"_s, u"happ"_s}},
        // "est": less 3, less 2, less 4 and "y".
        {u"largest"_s, {u"larg"_s, u"large"_s, u"lary"_s}},
        {u"happiest"_s, {u"happi"_s, u"happie"_s, u"happy"_s}},
        // "s": less 1, less 2, less 3 and "y".
        {u"cities"_s, {u"citie"_s, u"citi"_s, u"city"_s}},
        {u"boxes"_s, {u"boxe"_s, u"box"_s, u"boy"_s}},
        // "ed": less 2, with "e", less 3 and "y", less 3.
        {u"studied"_s, {u"studi"_s, u"studie"_s, u"study"_s, u"stud"_s}},
        {u"stopped"_s, {u"stopp"_s, u"stoppe"_s, u"stopy"_s, u"stop"_s}},
        {u"Walked"_s, {u"Walk"_s, u"Walke"_s, u"Waly"_s, u"Wal"_s}},
        // Letter case counts; no ending, no candidate.
        {u"WALKED"_s, {}},
        {u"went"_s, {}},
        {u"children"_s, {}},
        // A cut longer than the word is left out.
        {u"s"_s, {u""_s}},
        {u"ing"_s, {u""_s, u"e"_s}},
        {u"ed"_s, {u""_s, u"e"_s}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(baseFormCandidates(c.word), c.candidates) << c.word.toStdString();
    }
}

TEST(WordFormName, TheTestsRunInOrderAndTheLastThatHoldsNamesTheForm) {
    struct Case {
        QString written, meaning, name;
    } cases[] = {
        {u"goes"_s, u"v. 去"_s, u"第三人称单数"_s},
        {u"went"_s, u"v. 去"_s, u""_s},
        {u"children"_s, u"n. 孩子"_s, u""_s},
        {u"books"_s, u"n. 书；v. 预订"_s, u"复数/第三人称单数"_s},
        {u"books"_s, u"v. 预订；n. 书"_s, u"第三人称单数/复数"_s},
        {u"books"_s, u"暂无解释"_s, u"复数"_s},
        {u"bigger"_s, u"adj. 大的"_s, u"比较级"_s},
        {u"biggest"_s, u"adj. 大的"_s, u"最高级"_s},
        {u"looking"_s, u"v. 看"_s, u"现在分词"_s},
        {u"played"_s, u"v. 玩"_s, u"过去式/分词"_s},
        // "est" is tested on the last three letters and before a blank only.
        {u"tested"_s, u"v. 测试"_s, u"过去式/分词"_s},
        // Before a blank counts as an end.
        {u"looked at"_s, u"v. 看"_s, u"过去式/分词"_s},
        // Letter case counts.
        {u"PLAYED"_s, u"v. 玩"_s, u""_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wordFormName(c.written, c.meaning), c.name)
            << c.written.toStdString() << " / " << c.meaning.toStdString();
    }
}

}  // namespace
}  // namespace Didede::dictionary
