// The typing drills' rules without a window: scores and their blocks, the lesson score, the curve
// points, the confirm keys and the typed-word comparison, the phrase list and the phrase lookup.
#include "lumeno/drills/drill_rules.h"

#include <gtest/gtest.h>

#include "lumeno/drills/word_sound.h"

namespace lumeno::drills {
namespace {

// The raw score is rounded down, then raised to 10 if it is lower: 100 - 100/3 is 66.67 and gives
// 66, while 9.99 becomes 9 and then 10.
TEST(SentenceScore, ReadsTheRawScoreThroughItsDecimalTextRoundsDownAndKeepsTen) {
    struct Case {
        double raw;
        int score;
    };
    const Case cases[] = {
        {100, 100},
        {69.99999999999999, 70},  // its 15-digit text is "70"
        {100 - 100.0 / 3, 66},
        {83.333, 83},
        {10.5, 10},
        {9.99, 10},
        {0, 10},
        {-250, 10},
        {98, 98},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SentenceScore(c.raw), c.score) << c.raw;
    }
    // A three-word sentence with one wrong try: 100 − 33.33/2.
    EXPECT_EQ(SentenceScore(100 - (100.0 / 3) / 2), 83);
}

// The fixed width matters to the readers of a history: CurveScores cuts it every three characters
// and LessonScore takes the last three, so an unpadded "85" would shift every block after it.
TEST(ScoreBlock, IsThreeDigits) {
    EXPECT_EQ(ScoreBlock(85), QStringLiteral("085"));
    EXPECT_EQ(ScoreBlock(10), QStringLiteral("010"));
    EXPECT_EQ(ScoreBlock(100), QStringLiteral("100"));
}

// The sum has no upper limit. The costs here come to 119, a raw score of -19, which SentenceScore
// would lift to 10.
TEST(DrillCosts, SumAddsTheNineDeductions) {
    DrillCosts costs;
    costs.WrongTryCost = 10;
    costs.FillCost = 20;
    costs.LengthHintCost = 2;
    costs.MeaningHintCost = 4;
    costs.PhoneticHintCost = 4;
    costs.SoundHintCost = 4;
    costs.LetterHintCost = 5;
    costs.WordHintCost = 10;
    costs.SentenceHintCost = 60;
    EXPECT_DOUBLE_EQ(costs.sum(), 119);
    EXPECT_DOUBLE_EQ(DrillCosts().sum(), 0);
}

// Builds a lesson text with one record per score field. The "*" that closes a record also opens
// the next, so n records hold n + 1 stars, the count LessonSentenceCount reduces by one. The score
// history stands between the second and third "#", where LessonScore looks for it.
QString lessonOf(const QStringList& scoreFields) {
    QString text = QStringLiteral("*");
    for (const QString& field : scoreFields) {
        text += QStringLiteral("Go.#走。#") + field + QStringLiteral("# #1#2#3#4*");
    }
    return text;
}

// The first case adds 85 + 100 + 0 + 60 = 245, and 245 / 4 = 61.25 is rounded down to 61.
// Sentences without a score still count in the divisor, so an empty field beside 100 gives 50.
TEST(LessonScore, AveragesTheLatestScoreOfEverySentenceInWholeNumbers) {
    struct Case {
        const char* name;
        QStringList fields;
        std::optional<int> score;
    };
    const Case cases[] = {
        {"85, 100, none, 60", {"000085", "000100", "000", "000060"}, 61},
        {"only the last block counts", {"000100085"}, 85},
        {"never scored", {"000", "000"}, 0},
        {"an empty field counts 0", {"", "000100"}, 50},
    };
    for (const Case& c : cases) {
        const QString text = lessonOf(c.fields);
        EXPECT_EQ(LessonScore(text, LessonSentenceCount(text)), c.score) << c.name;
    }
    // A lone "*" holds no sentence, and a count of 0 gives no score at all, which differs from the
    // score 0 of a lesson never practised.
    EXPECT_EQ(LessonScore(QStringLiteral("*"), 0), std::nullopt);
    // Damaged records: too few "#", no closing "*": they add nothing and nothing hangs.
    EXPECT_EQ(LessonScore(QStringLiteral("*Go.#走*Stop.#停。#000090#"), 2), 0);
    // An empty text has no "*", so the count stops at 0 and does not become -1.
    EXPECT_EQ(LessonSentenceCount(QString()), 0);
    EXPECT_EQ(LessonSentenceCount(lessonOf({"000", "000", "000"})), 3);
}

TEST(CurveScores, PlotEveryScoredBlockWithoutItsLeadingZero) {
    EXPECT_EQ(CurveScores(QStringLiteral("000")), QStringList());
    EXPECT_EQ(CurveScores(QStringLiteral("000085100")),
              (QStringList{QStringLiteral("85"), QStringLiteral("100")}));
    // Dropping a single zero is enough, because SentenceScore never gives less than 10 and the
    // lowest block is therefore "010".
    EXPECT_EQ(CurveScores(QStringLiteral("000010")), QStringList{QStringLiteral("10")});
    EXPECT_EQ(CurveScores(QString()), QStringList());
}

TEST(IsConfirmKey, SpacePunctuationAndTheQuoteWhileUnlocked) {
    // The QByteArray keeps the literal's closing null character out of the loop; a loop over the
    // bare literal would test it as a key too.
    for (const char c : QByteArray(" !,-.:;?")) {
        EXPECT_TRUE(IsConfirmKey(c, false)) << c;
        EXPECT_TRUE(IsConfirmKey(c, true)) << c;
    }
    EXPECT_TRUE(IsConfirmKey('"', false));
    EXPECT_FALSE(IsConfirmKey('"', true));
    // The apostrophe must not confirm, or a word such as "don't" would be checked after "don".
    for (const char c : QByteArray("aZ'0\r")) {
        EXPECT_FALSE(IsConfirmKey(c, false)) << int(c);
    }
}

// A confirm key is typed only while the text with it is a beginning of the blank and still
// shorter. "thank" plus a space begins "thank you", so it goes into the box; "than" plus a space
// does not, so the wrong word is checked; "thank you" plus a space is longer than the blank and is
// checked as well. A letter or an apostrophe is refused before the blank is looked at.
TEST(ConfirmsTypedWord, AConfirmKeyThatThePhraseGoesOnWithIsTyped) {
    struct Case {
        char key;
        const char* typed;
        const char* blank;
        bool confirms;
    };
    const Case cases[] = {
        {' ', "hello", "Hello", true},         {' ', "thank", "Thank you", false},
        {' ', "thank you", "Thank you", true}, {'-', "well", "well-known", false},
        {'\'', "don", "don't", false},         {' ', "than", "Thank you", true},
        {'a', "hell", "Hello", false},         {'.', "much", "much", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            ConfirmsTypedWord(c.key, false, QString::fromUtf8(c.typed), QString::fromUtf8(c.blank)),
            c.confirms)
            << c.typed << " + " << c.key;
    }
}

// For "helo" the first three letters match and "o" meets "l", so the result is 4. "boo" also gives
// 4, its length plus one, although "book" is unfinished: the result alone does not show that the
// word is complete. "books" gives 5, since a character past the word's end counts as different.
TEST(FirstDifference, FindsTheFirstWrongLetterIgnoringCase) {
    struct Case {
        const char* typed;
        const char* word;
        int k;
    };
    const Case cases[] = {
        {"helo", "Hello", 4}, {"boo", "book", 4},  {"books", "book", 5},
        {"", "book", 1},      {"BOOK", "book", 5}, {"x", "book", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstDifference(QString::fromUtf8(c.typed), QString::fromUtf8(c.word)), c.k)
            << c.typed;
    }
    // The hyphen stays, so a word such as "well-known" keeps its full spelling for the comparison.
    EXPECT_EQ(WithoutCheckPunctuation(QStringLiteral("a,b.c!d?e;f:g-h")),
              QStringLiteral("abcdefg-h"));
}

// The "$" on both sides makes the match a whole entry: "thank" is sought as "$thank$", which
// "$thank you$" does not contain.
TEST(PhraseListHas, MatchesAWholeEntryIgnoringCase) {
    // One "$" closes an entry and opens the next, and the list must also begin and end with one,
    // or its outer entries would never match.
    const QString list = QStringLiteral("$get up$thank you$don't$");
    EXPECT_TRUE(PhraseListHas(list, QStringLiteral("Thank you")));
    EXPECT_TRUE(PhraseListHas(list, QStringLiteral("GET UP")));
    EXPECT_TRUE(PhraseListHas(list, QStringLiteral("don't")));
    EXPECT_FALSE(PhraseListHas(list, QStringLiteral("thank")));
    EXPECT_FALSE(PhraseListHas(list, QStringLiteral("you very")));
    EXPECT_FALSE(PhraseListHas(QString(), QStringLiteral("get up")));
}

// For "gets up" the two-word key uses the lookup word and finds "get up"; the three-word key uses
// the cells as written, "gets up.", finds nothing and leaves that entry in place. The capital in
// "Up" or "You" makes the search ignore case, while the all-lower-case "thank you" misses the
// entry "Thank you".
TEST(FindPhrase, TwoWordsFromTheLookupWordThreeWordsAsWritten) {
    // A key is matched from the "$" up to the "[", so "look for" does not stop at "look for it".
    const QString dictionary = QStringLiteral(
        "$get[ɡet]v. 得到$get up[ɡet ʌp]起床$look for[lʊk]寻找$look for it[x]找它$"
        "$Thank you[θæŋk]谢谢$");
    struct Case {
        const char* name;
        const char* lookupWord;
        QStringList cells;
        const char* text;
        const char* meaning;
    };
    const Case cases[] = {
        {"the base form finds the phrase", "get", {"gets", " ", "up", ".", ""}, "get up", "起床"},
        {"three words replace two", "look", {"look", " ", "for", " ", "it"}, "look for it", "找它"},
        {"two words only", "look", {"look", " ", "for", "."}, "look for", "寻找"},
        {"the last word finds none", "get", {"get"}, "", ""},
        {"exact case for lower-case keys", "get", {"get", " ", "Up"}, "get up", "起床"},
        {"a capital key ignores case", "thank", {"thank", " ", "You"}, "Thank you", "谢谢"},
        {"exact case misses a capital entry", "thank", {"thank", " ", "you"}, "", ""},
    };
    for (const Case& c : cases) {
        const PhraseFound found = FindPhrase(dictionary, QString::fromUtf8(c.lookupWord), c.cells);
        EXPECT_EQ(found.PhraseText, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(found.PhraseMeaning, QString::fromUtf8(c.meaning)) << c.name;
        // An empty expected text means no phrase, and then PhrasePos must stay 0.
        EXPECT_EQ(found.PhrasePos > 0, *c.text != 0) << c.name;
    }
    // An entry at the end of a dictionary without its last "$" runs to the end of the text.
    const PhraseFound last = FindPhrase(QStringLiteral("$a[x]a$get up[y]起来"),
                                        QStringLiteral("get"), {"get", " ", "up"});
    // The entry's "$" is character 7 of 18 and none follows, so PhraseEnd is 19 and the entry is
    // the 11 characters left.
    EXPECT_EQ(last.PhraseText, QStringLiteral("get up"));
    EXPECT_EQ(last.PhraseMeaning, QStringLiteral("起来"));
}

// The word is stored in LookupWord and SoundWord before the search, so these two change even
// though the entry values stay. EntryPos then still points to the former entry.
TEST(FindWordEntry, AWordThatDoesNotStartWithALetterKeepsTheLastEntry) {
    WordLookup state;
    // The dictionary below has "go" at position 1, so a 7 that survives shows that no search
    // result was stored.
    state.EntryPos = 7;
    state.EntryText = QStringLiteral("go[ɡəʊ]v. 去");
    state.PronStart = 3;
    state.PronEnd = 7;
    FindWordEntry(state, QStringLiteral("123"), QStringLiteral("$go[ɡəʊ]v. 去$"));
    EXPECT_EQ(state.EntryPos, 7);
    EXPECT_EQ(state.LookupWord, QStringLiteral("123"));
    EXPECT_EQ(state.SoundWord, QStringLiteral("123"));
    // PronStart 3 and PronEnd 7 are 1-based bracket positions; used as a 0-based start, 3 is the
    // character after "[", and 7 - 3 - 1 = 3 characters are taken.
    EXPECT_EQ(state.phonetic(), QStringLiteral("ɡəʊ"));
    EXPECT_EQ(state.meaning(), QStringLiteral("v. 去"));
}

// The table fixes where the ending rules stop: a doubled consonant is undone for "stopped" and
// "running" but not for "bigger" or "biggest", although "big" is an entry. A bare ending such as
// "ed" finds nothing, and lower-case "english" misses the capitalised entry.
TEST(FindWordEntry, FindsTheWordOrItsBaseFormByTheEndingRules) {
    const QString dictionary = QStringLiteral(
        "$go[ɡəʊ]v. 去$city[ˈsɪti]n. 城市$live[lɪv]v. 住$play[pleɪ]v. 玩$try[traɪ]v. 试$"
        "$stop[stɒp]v. 停$late[leɪt]adj. 晚的$happy[ˈhæpi]adj. 快乐的$quick[kwɪk]adj. 快的$"
        "$make[meɪk]v. 做$run[rʌn]v. 跑$big[bɪɡ]adj. 大的$box[bɒks]n. 盒子$the[ðə]art. 这$"
        "$English[ˈɪŋɡlɪʃ]n. 英语$");
    struct Case {
        const char* word;
        const char* lookupWord;  // "" when nothing is found
    };
    const Case cases[] = {
        {"goes", "go"},     {"cities", "city"},    {"lived", "live"},    {"played", "play"},
        {"tried", "try"},   {"stopped", "stop"},   {"later", "late"},    {"happier", "happy"},
        {"latest", "late"}, {"happiest", "happy"}, {"quickly", "quick"}, {"making", "make"},
        {"running", "run"}, {"biggest", ""},       {"bigger", ""},       {"boxes", "box"},
        {"The", "the"},     {"english", ""},       {"READING", ""},      {"ed", ""},
        {"er", ""},         {"est", ""},           {"ing", ""},
    };
    for (const Case& c : cases) {
        WordLookup state;
        const QString word = QString::fromUtf8(c.word);
        FindWordEntry(state, word, dictionary);
        const QString expected = QString::fromUtf8(c.lookupWord);
        EXPECT_EQ(state.EntryPos > 0, !expected.isEmpty()) << c.word;
        EXPECT_EQ(state.LookupWord, expected.isEmpty() ? word : expected) << c.word;
        // The sound follows the headword, so an inflected form such as "goes" uses the recording
        // of "go".
        EXPECT_EQ(state.SoundWord, state.LookupWord) << c.word;
    }
    // "English" (a capital) finds the entry ignoring case; the parts of the entry found.
    WordLookup state;
    FindWordEntry(state, QStringLiteral("ENGLISH"), dictionary);
    // LookupWord takes the dictionary's spelling, not the one looked up, and the sound path below
    // is built from it.
    EXPECT_EQ(state.LookupWord, QStringLiteral("English"));
    EXPECT_EQ(state.phonetic(), QStringLiteral("ˈɪŋɡlɪʃ"));
    EXPECT_EQ(state.meaning(), QStringLiteral("n. 英语"));
    EXPECT_EQ(WordSoundPath(state.LookupWord, state.SoundWord),
              QStringLiteral("\\words\\E\\English.wav"));
    // A word without entry after a found one: EntryPos 0, the entry kept, the sound its own.
    FindWordEntry(state, QStringLiteral("zebra"), dictionary);
    // EntryPos is the only sign that nothing was found; the meaning read next still belongs to
    // "English".
    EXPECT_EQ(state.EntryPos, 0);
    EXPECT_EQ(state.meaning(), QStringLiteral("n. 英语"));
    EXPECT_EQ(state.SoundWord, QStringLiteral("zebra"));
}

// The lookup word gives only the folder, its first letter; the sound word gives the file name,
// spaces included.
TEST(WordSoundPath, IsTheFirstLetterFolderAndTheSoundWordOnlyWhenBothAreOneComponent) {
    EXPECT_EQ(WordSoundPath(QStringLiteral("the"), QStringLiteral("the")),
              QStringLiteral("\\words\\t\\the.wav"));
    EXPECT_EQ(WordSoundPath(QStringLiteral("thank you"), QStringLiteral("thank you")),
              QStringLiteral("\\words\\t\\thank you.wav"));
    // A sound word with path separators would name a file outside its letter folder, so the result
    // is empty, as it is when the lookup word begins with a separator or has no first letter.
    EXPECT_EQ(WordSoundPath(QStringLiteral("a"), QStringLiteral("..\\..\\x")), QString());
    EXPECT_EQ(WordSoundPath(QStringLiteral("/"), QStringLiteral("x")), QString());
    EXPECT_EQ(WordSoundPath(QString(), QStringLiteral("x")), QString());
}

}  // namespace
}  // namespace lumeno::drills
