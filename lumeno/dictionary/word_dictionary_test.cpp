#include "lumeno/dictionary/word_dictionary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/files/text_file.h"

namespace lumeno {
namespace {

using platform::runtime::Compare;
using namespace Qt::StringLiterals;

// The headword a lookup shows, "" when it found nothing.
QString foundHeadword(const QString& dictionary, const QString& word) {
    const WordEntry entry = FindWordEntry(dictionary, word);
    return entry.found() ? entry.headword() : QString();
}

void expectSameEntry(const WordEntry& a, const WordEntry& b, const QString& what) {
    EXPECT_EQ(a.EntryPos, b.EntryPos) << qPrintable(what);
    EXPECT_EQ(a.EntryEndPos, b.EntryEndPos) << qPrintable(what);
    EXPECT_EQ(a.EntryText, b.EntryText) << qPrintable(what);
    EXPECT_EQ(a.PhoneticOpen, b.PhoneticOpen) << qPrintable(what);
    EXPECT_EQ(a.PhoneticClose, b.PhoneticClose) << qPrintable(what);
}

TEST(FindWordEntry, FindsWordsTheirCapitalsAndInflectedForms) {
    struct Case {
        const char* dictionary;
        const char* word;
        const char* headword;  // "" when nothing is found
    };
    const Case cases[] = {
        {"$book[buk]n. 书$", "books", "book"},
        {"$book[buk]n. 书$", "Books", "book"},
        {"$book[buk]n. 书$", "BOOKS", ""},  // endings are lower case only
        {"$China[]n. 中国$", "china", ""},  // a lower-case word compares exactly
        {"$china[]n. 瓷器$", "China", "china"},
        {"$stop[]v. 停$", "stopped", "stop"},  // the fourth candidate
        {"$study[]v. 学习$", "studies", "study"},
        {"$go[]v. 去$", "goes", "go"},
        {"$box[]n. 盒$", "boxes", "box"},
        {"$s[]字母$sing[]v. 唱$", "sing", "sing"},  // its own entry before any rule
        {"$king[]n. 国王$kin[]亲属$", "king", "king"},
        {"$live[]v. 住$", "lived", "live"},
        {"$play[]v. 玩$", "played", "play"},
        {"$walk[]v. 走$", "walked", "walk"},
        {"$tall[]adj. 高$", "taller", "tall"},
        {"$late[]adj. 迟$", "later", "late"},
        {"$happy[]adj. 快乐$", "happier", "happy"},
        {"$tall[]adj. 高$", "tallest", "tall"},
        {"$late[]adj. 迟$", "latest", "late"},
        {"$happy[]adj. 快乐$", "happiest", "happy"},
        {"$quick[]adj. 快$", "quickly", "quick"},
        {"$read[]v. 读$", "reading", "read"},
        {"$make[]v. 做$", "making", "make"},
        {"$run[]v. 跑$", "running", "run"},
        {"$big[]adj. 大$", "bigger", ""},  // bigg, bigge, bigy
        {"$e[]字母$", "ed", "e"},
        {"$[]空$", "er", ""},  // "", then "e", then a negative length
        {"$[]空$", "s", ""},
        // Words that are not looked up at all.
        {"$7[]七$", "7up", ""},
        {"$'tis[]是$", "'tis", ""},
        {"$(a[]括号$", "(a", ""},
        {"$é[]$", "été", ""},
        {"$[]空$", "", ""},
        // The earliest of two entries with one headword.
        {"$bank[1]first$bank[2]second$", "bank", "bank"},
        // Text before the first "$" belongs to no entry.
        {"book[buk]n.$cook[kuk]v.$", "book", ""},
    };
    for (const Case& c : cases) {
        const QString dictionary = QString::fromUtf8(c.dictionary);
        const QString word = QString::fromUtf8(c.word);
        EXPECT_EQ(foundHeadword(dictionary, word), QString::fromUtf8(c.headword))
            << c.dictionary << " / " << c.word;
        WordEntry byScan;
        FindWordEntryByScan(dictionary, word, &byScan);
        expectSameEntry(FindWordEntry(dictionary, word), byScan, word);
    }
}

TEST(FindWordEntry, ReportsTheEntryPartsAndPositions) {
    struct Case {
        const char* dictionary;
        const char* word;
        int entryPos;
        int entryEndPos;
        const char* entryText;
        int phoneticOpen;
        int phoneticClose;
        std::optional<QString> phonetic;
        const char* meaning;
    };
    const Case cases[] = {
        {"$bank[1]first$bank[2]second$", "bank", 1, 14, "bank[1]first", 5, 7, "1", "first"},
        // Only the first "]" counts; the rest is meaning.
        {"$a[x]m]n[$", "a", 1, 10, "a[x]m]n[", 2, 4, "x", "m]n["},
        // An entry without "]": no phonetic, the whole entry as meaning.
        {"$a[xm$", "a", 1, 6, "a[xm", 2, 0, std::nullopt, "a[xm"},
        // A last entry without its closing "$" runs to the end of the text.
        {"$x[]$a[e]m", "a", 5, 0, "a[e]m", 2, 4, "e", "m"},
        // Before the entry: text that belongs to no entry, and an entry without "[".
        {"junk$free text$a[e]m$", "a", 15, 21, "a[e]m", 2, 4, "e", "m"},
    };
    for (const Case& c : cases) {
        const WordEntry entry =
            FindWordEntry(QString::fromUtf8(c.dictionary), QString::fromUtf8(c.word));
        const char* name = c.dictionary;
        EXPECT_EQ(entry.EntryPos, c.entryPos) << name;
        EXPECT_EQ(entry.EntryEndPos, c.entryEndPos) << name;
        EXPECT_EQ(entry.EntryText, QString::fromUtf8(c.entryText)) << name;
        EXPECT_EQ(entry.PhoneticOpen, c.phoneticOpen) << name;
        EXPECT_EQ(entry.PhoneticClose, c.phoneticClose) << name;
        EXPECT_EQ(entry.phonetic(), c.phonetic) << name;
        EXPECT_EQ(entry.meaning(), QString::fromUtf8(c.meaning)) << name;
        EXPECT_EQ(entry.bracketedPhonetic(),
                  c.phonetic ? QStringLiteral("[") + *c.phonetic + QStringLiteral("]") : QString())
            << name;
    }
}

TEST(FindWordEntry, AMissSetsOnlyThePositionAndLeavesTheRest) {
    const QString dictionary = QStringLiteral("$book[buk]n. 书$");
    WordEntry entry;
    FindWordEntry(dictionary, QStringLiteral("books"), &entry);
    ASSERT_TRUE(entry.found());
    const WordEntry before = entry;
    for (const char* miss : {"pen", "'book", "", "7", "BOOKS"}) {
        FindWordEntry(dictionary, QString::fromUtf8(miss), &entry);
        EXPECT_EQ(entry.EntryPos, 0) << miss;
        EXPECT_EQ(entry.EntryEndPos, before.EntryEndPos) << miss;
        EXPECT_EQ(entry.EntryText, before.EntryText) << miss;
        EXPECT_EQ(entry.PhoneticOpen, before.PhoneticOpen) << miss;
        EXPECT_EQ(entry.PhoneticClose, before.PhoneticClose) << miss;
    }
}

TEST(FindWordEntry, SeesEveryChangeOfTheDictionaryText) {
    QString dictionary = QStringLiteral("$cat[kæt]n. 猫$");
    EXPECT_EQ(foundHeadword(dictionary, QStringLiteral("dogs")), QString());
    // Changed in place, appended to, and replaced wholesale: each is seen at the next lookup.
    dictionary.replace(QStringLiteral("cat"), QStringLiteral("dog"));
    EXPECT_EQ(foundHeadword(dictionary, QStringLiteral("dogs")), QStringLiteral("dog"));
    EXPECT_EQ(foundHeadword(dictionary, QStringLiteral("cats")), QString());
    dictionary += QStringLiteral("cat[]n.$");
    EXPECT_EQ(foundHeadword(dictionary, QStringLiteral("cats")), QStringLiteral("cat"));
    const QString other = QStringLiteral("$bird[]n.$");
    EXPECT_EQ(foundHeadword(other, QStringLiteral("birds")), QStringLiteral("bird"));
    EXPECT_EQ(foundHeadword(dictionary, QStringLiteral("birds")), QString());
    dictionary.clear();
    EXPECT_EQ(foundHeadword(dictionary, QStringLiteral("cats")), QString());
}

// A dictionary text drawn at random from a small alphabet, so that headwords repeat, differ only
// in case, or are stems of one another, with the damage a real file may hold.
QString randomDictionary(std::mt19937* random, int entries) {
    const QString letters = QStringLiteral("abeisdgnlyrtABESK");
    const QString odd = QStringLiteral("ſK中 '$[]");  // long s and Kelvin fold to s and k
    auto pick = [&](const QString& from) { return from.at(int((*random)() % from.size())); };
    auto word = [&](int maxLength) {
        QString w;
        const int length = int((*random)() % maxLength);
        for (int i = 0; i < length; ++i) {
            w += (*random)() % 12 == 0 ? pick(odd) : pick(letters);
        }
        return w;
    };
    QString text = (*random)() % 3 == 0 ? QStringLiteral("lead[in]") : QString();
    for (int i = 0; i < entries; ++i) {
        text += QLatin1Char('$');
        switch ((*random)() % 8) {
            case 0:  // no "[" at all
                text += word(6);
                break;
            case 1:  // "[" but no "]"
                text += word(6) + QLatin1Char('[') + word(4);
                break;
            case 2:  // a phrase
                text += word(5) + pick(QStringLiteral(" ,")) + word(5) + QStringLiteral("[p]短语");
                break;
            default:
                text += word(7) + QLatin1Char('[') + word(4) + QLatin1Char(']') + word(8);
        }
    }
    if ((*random)() % 4 != 0) {
        text += QLatin1Char('$');
    }
    return text;
}

TEST(FindWordEntry, AnswersExactlyAsAPlainScanOnGeneratedDictionaries) {
    std::mt19937 random(20261213);
    const QStringList endings = {"s", "es", "ies", "ed", "d", "er", "est", "ly", "ing", ""};
    int found = 0;
    for (int round = 0; round < 40; ++round) {
        const QString dictionary = randomDictionary(&random, 200);
        // Every headword, phrase and piece of the text, as stored, in other cases, and inflected.
        QStringList words;
        for (const QString& piece : dictionary.split(QLatin1Char('$'))) {
            const QString headword = piece.left(piece.indexOf(QLatin1Char('[')));
            for (const QString& stem : {headword, headword.toUpper(), headword.toLower()}) {
                words << stem << stem + endings.at(int(random() % endings.size()));
                if (!stem.isEmpty()) {
                    QString capital = stem;
                    capital[0] = capital[0].toUpper();
                    words << capital + endings.at(int(random() % endings.size()));
                }
            }
        }
        // Pieces of the raw text, "$", "[" and "]" included: keys that span entries.
        for (int i = 0; i < 100 && !dictionary.isEmpty(); ++i) {
            words << dictionary.mid(int(random() % dictionary.size()), int(random() % 8));
        }
        for (const QString& word : words) {
            for (const Compare compare : {Compare::Binary, Compare::Text}) {
                const int scanned = ScanForHeadword(dictionary, word, compare);
                ASSERT_EQ(FindHeadword(dictionary, word, compare), scanned)
                    << "round " << round << " word '" << qPrintable(word) << "'";
                found += scanned > 0;
            }
            WordEntry indexed;
            WordEntry scanned;
            FindWordEntry(dictionary, word, &indexed);
            FindWordEntryByScan(dictionary, word, &scanned);
            expectSameEntry(indexed, scanned, word);
        }
    }
    EXPECT_GT(found, 1000);  // the comparison covered hits, not only misses
}

TEST(PhraseSearch, FindsPhrasesByTheWordsAsTheyStandInTheSentence) {
    const QString dictionary = QStringLiteral(
        "$look[luk]v. 看$look at[]看$look at it[]看它$Look After[]照顾$go on[]继续$last[]最后");
    struct Case {
        const char* headword;
        const char* separator;
        const char* next;
        const char* phrase;  // "" when none
        const char* meaning;
    };
    const Case two[] = {
        {"look", " ", "at", "look at", "看"},
        {"look", ", ", "at", "", ""},          // separators must match exactly
        {"Look", " ", "at", "look at", "看"},  // a capital: case ignored
        {"look", " ", "After", "Look After", "照顾"},
        {"look", " ", "after", "", ""},  // all lower case: exact
        {"go", " ", "on", "go on", "继续"},
        {"last", "", "", "", ""},  // the last entry has no closing "$"
        {"look", " $", "at", "", ""},
    };
    for (const Case& c : two) {
        const PhraseHit hit =
            FindTwoWordPhrase(dictionary, QString::fromUtf8(c.headword),
                              QString::fromUtf8(c.separator), QString::fromUtf8(c.next));
        EXPECT_EQ(hit.phrase, QString::fromUtf8(c.phrase)) << c.headword << c.separator << c.next;
        EXPECT_EQ(hit.meaning, QString::fromUtf8(c.meaning)) << c.headword << c.next;
        EXPECT_EQ(hit.found(), *c.phrase != 0) << c.headword << c.next;
    }
    const PhraseHit three =
        FindThreeWordPhrase(dictionary, QStringLiteral("look"), QStringLiteral(" "),
                            QStringLiteral("at"), QStringLiteral(" "), QStringLiteral("It"));
    EXPECT_EQ(three.phrase, QStringLiteral("look at it"));
    EXPECT_EQ(three.EntryPos, dictionary.indexOf(QStringLiteral("$look at it[")) + 1);
    EXPECT_FALSE(FindThreeWordPhrase(dictionary, QStringLiteral("look"), QStringLiteral(" "),
                                     QStringLiteral("at"), QStringLiteral(" "),
                                     QStringLiteral("iT"))
                     .found());
}

TEST(WordFormNote, NamesTheFormByItsEnding) {
    struct Case {
        const char* clicked;
        const char* meaning;
        const char* note;
    };
    const Case cases[] = {
        {"played", "v. 玩", "（过去式/过去分词：played）"},
        {"books", "n. 书；v. 预订", "（复数/第三人称单数：books）"},
        {"books", "n. 书", "（复数：books）"},
        {"runs", "v. 跑；n. 奔跑", "（第三人称单数/复数：runs）"},
        {"goes", "v. 去", "（第三人称单数：goes）"},
        {"reading", "v. 读", "（现在分词：reading）"},
        {"taller", "adj. 高", "（比较级：taller）"},
        {"tallest", "adj. 高", "（最高级：tallest）"},
        {"quickly", "adv. 快", "（quickly）"},  // no rule: the clicked form alone
        {"look", "看", "（look）"},
        {"looked at", "看", "（过去式/过去分词：looked at）"},  // "d " inside a phrase
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordFormNote(QString::fromUtf8(c.clicked), QString::fromUtf8(c.meaning)),
                  QString::fromUtf8(c.note))
            << c.clicked;
    }
    EXPECT_FALSE(ShowsFormNote(QStringLiteral("Book"), QStringLiteral("book")));
    EXPECT_TRUE(ShowsFormNote(QStringLiteral("books"), QStringLiteral("book")));
}

TEST(WordCardSoundPath, KeepsTheHeadwordOnePathComponent) {
    struct Case {
        const char* headword;
        const char* path;
    };
    const Case cases[] = {
        {"play", "\\words\\p\\play.wav"},
        {"Look after", "\\words\\L\\Look after.wav"},
        {"", ""},
        {"..", ""},
        {"a/b", ""},
        {"a\\b", ""},
        {"c:x", ""},
        {".x", ""},  // its first character alone would name the folder itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordCardSoundPath(QString::fromUtf8(c.headword)), QString::fromUtf8(c.path))
            << c.headword;
    }
    // A phrase shown in the word's place: the word's own sound, in the phrase's letter's folder.
    EXPECT_EQ(WordCardSoundPath(QStringLiteral("look at"), QStringLiteral("look")),
              QStringLiteral("\\words\\l\\look.wav"));
    EXPECT_EQ(WordCardSoundPath(QStringLiteral("look"), QStringLiteral("../x")), QString());
}

TEST(MeaningWriter, ReplacesOnlyTheEntryAtItsPosition) {
    const QString dictionary = QStringLiteral("$bank[b]岸$bank[b]岸$cat[k]猫$");
    struct Case {
        int pos;
        const char* oldEntry;
        bool replaced;
        const char* result;
    };
    const Case cases[] = {
        {1, "$bank[b]岸$", true, "$bank[b]河岸$bank[b]岸$cat[k]猫$"},
        {10, "$bank[b]岸$", true, "$bank[b]岸$bank[b]河岸$cat[k]猫$"},
        {1, "$bank[]岸$", false, "$bank[b]岸$bank[b]岸$cat[k]猫$"},  // not what is stored
        {2, "$bank[b]岸$", false, "$bank[b]岸$bank[b]岸$cat[k]猫$"},
        {0, "$bank[b]岸$", false, "$bank[b]岸$bank[b]岸$cat[k]猫$"},
        {25, "$cat[k]猫$", false, "$bank[b]岸$bank[b]岸$cat[k]猫$"},  // past the end
    };
    for (const Case& c : cases) {
        QString text = dictionary;
        const QString oldEntry = QString::fromUtf8(c.oldEntry);
        QString newEntry = oldEntry;
        newEntry.replace(QStringLiteral("岸"), QStringLiteral("河岸"));
        EXPECT_EQ(ReplaceEntryAt(&text, c.pos, oldEntry, newEntry), c.replaced) << c.pos;
        EXPECT_EQ(text, QString::fromUtf8(c.result)) << c.pos;
    }
    EXPECT_EQ(SafeMeaning(QStringLiteral("n. 美元$；[钱]")), QStringLiteral("n. 美元＄；[钱]"));
}

class WordDictionaryFile : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        saved_ = platform::files::programFolder();
        platform::files::setProgramFolder(dir_.path());
    }
    void TearDown() override { platform::files::setProgramFolder(saved_); }

    QTemporaryDir dir_;
    QString saved_;
};

TEST_F(WordDictionaryFile, ReadsPlainAndRtfAndWritesRtf) {
    const QString text = WordDictionaryText({{"book", "buk", "n. 书"}, {"look at", "", "看"}});
    EXPECT_EQ(text, QStringLiteral("$book[buk]n. 书$look at[]看$"));
    EXPECT_EQ(WordDictionaryText({}), QStringLiteral("$"));

    ASSERT_TRUE(common::writeTextFile(kWordDictionaryFile, text));
    QString read;
    ASSERT_TRUE(ReadWordDictionary(&read));
    EXPECT_EQ(read, text);

    ASSERT_TRUE(WriteWordDictionary(text + QStringLiteral("cat[k]猫$")));
    QByteArray bytes;
    ASSERT_TRUE(platform::files::readBytes(kWordDictionaryFile, &bytes));
    EXPECT_TRUE(bytes.startsWith("{\\rtf"));
    ASSERT_TRUE(ReadWordDictionary(&read));
    EXPECT_EQ(read, text + QStringLiteral("cat[k]猫$"));
}

// A dictionary file edited by hand or damaged: every usable entry that can be read is in the text
// the program reads, a meaning edit's save holds all of it and nothing else, and the file as found
// is kept aside byte for byte first, beside every damaged version kept before; the learner is told
// of the copy when an entry was lost. The program's own file reads and saves as it was.
TEST_F(WordDictionaryFile, ADamagedDictionaryKeepsEveryReadableEntryAndIsKeptAside) {
    const QString entries = QStringLiteral("$book[buk]n. 书$look at[]看$school[sku:l]n. 学校$");
    const QByteArray own = platform::files::plainTextToRtf(entries);
    QByteArray utf8 = platform::files::plainTextToRtf(QStringLiteral("@@"));
    utf8.replace("@@", entries.toUtf8());
    const QByteArray stray = own.first(own.lastIndexOf("\\par")) + "\xFF\\par\r\n}\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;           // the text read
        bool kept;              // kept aside at the read
        QByteArray keptBefore;  // a damaged version kept by an earlier run
        bool told;              // an entry was lost: the learner is told of the copy
    } cases[] = {
        {"the program's own file", own, entries, false, {}, false},
        {"RTF holding UTF-8 text", utf8, entries, true, {}, false},
        {"plain UTF-8 text", entries.toUtf8(), entries, true, {}, false},
        {"one stray byte", stray, entries, true, {}, false},
        {"a cut last record",
         own.first(own.indexOf("\\'d1\\'a7")),
         QStringLiteral("$book[buk]n. 书$look at[]看$"),
         true,
         {},
         true},
        {"damaged while a damaged copy exists", stray, entries, true, "{\\rtf1 x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : QDir(dir_.path()).entryList({"dkl.ocb*"}, QDir::Files)) {
            QFile::remove(dir_.path() + u'/' + name);
        }
        ASSERT_TRUE(platform::files::writeBytes(kWordDictionaryFile, c.bytes));
        if (!c.keptBefore.isEmpty()) {
            ASSERT_TRUE(platform::files::writeBytes(
                kWordDictionaryFile + QStringLiteral(".damaged"), c.keptBefore));
        }
        QString told = QStringLiteral("a copy named before");
        const QString read = LoadWordDictionary(&told);
        EXPECT_EQ(read, c.text);
        EXPECT_TRUE(IsUsableWordDictionary(read));
        EXPECT_EQ(told.isEmpty(), !c.told) << told.toStdString();
        EXPECT_EQ(FindWordEntry(read, QStringLiteral("book")).meaning(), QStringLiteral("n. 书"));
        // A meaning edit saves the whole text.
        const WordEntry book = FindWordEntry(read, QStringLiteral("book"));
        QString edited = read;
        ASSERT_TRUE(ReplaceEntryAt(&edited, book.EntryPos, QStringLiteral("$book[buk]n. 书$"),
                                   QStringLiteral("$book[buk]n. 书本$")));
        ASSERT_TRUE(WriteWordDictionary(edited));
        QString again;
        ASSERT_TRUE(ReadWordDictionary(&again));
        EXPECT_EQ(again, edited);
        QByteArray kept;
        const QString copy =
            kWordDictionaryFile +
            (c.keptBefore.isEmpty() ? QStringLiteral(".damaged") : QStringLiteral(".damaged.2"));
        EXPECT_EQ(platform::files::readBytes(copy, &kept), c.kept);
        if (c.kept) {
            EXPECT_EQ(kept, c.bytes);
        }
        if (!c.keptBefore.isEmpty()) {
            ASSERT_TRUE(platform::files::readBytes(kWordDictionaryFile + QStringLiteral(".damaged"),
                                                   &kept));
            EXPECT_EQ(kept, c.keptBefore);
        }
    }
}

// The usable values of the dictionary: entries whose headword is a word or phrase of one line,
// with no control character but a meaning's line ends and tabs, and no U+FFFD; anything else is
// dropped and counted as lost when it held a "[".
TEST(UsableWordDictionary, KeepsEveryWellFormedEntryAndDropsTheRest) {
    const struct {
        const char* what;
        QString text;
        bool cutOff;
        QString usable;
        int lost;  // -1: no damage
    } cases[] = {
        {"the empty text", u""_s, false, u""_s, -1},
        {"no entry", u"$"_s, false, u"$"_s, -1},
        {"whole", u"$book[buk]n. 书$look at[]看$"_s, false, u"$book[buk]n. 书$look at[]看$"_s, -1},
        {"a meaning of two lines", u"$cat[kæt]n. 猫\r\nv. 抓$"_s, false,
         u"$cat[kæt]n. 猫\r\nv. 抓$"_s, -1},
        {"an entry without \"]\"", u"$odd[od n. 奇数$"_s, false, u"$odd[od n. 奇数$"_s, -1},
        {"the last entry left open", u"$a[ə]一$cat[kæt]n. 猫"_s, false, u"$a[ə]一$cat[kæt]n. 猫"_s,
         -1},
        {"the last entry left open in a cut file", u"$a[ə]一$cat[kæt]n. 猫"_s, true, u"$a[ə]一$"_s,
         1},
        {"blanks around the entries", u"\r\n$a[ə]一$\r\n"_s, false, u"\r\n$a[ə]一$\r\n"_s, -1},
        {"text before the first \"$\"", u"junk$a[ə]一$"_s, false, u"$a[ə]一$"_s, 0},
        {"U+FFFD in a meaning", u"$a[ə]一$cat[kæt]n. \uFFFD猫$"_s, false, u"$a[ə]一$"_s, 1},
        {"a control character in a headword",
         u"$c\x01"
         u"at[kæt]n. 猫$a[ə]一$"_s,
         false, u"$a[ə]一$"_s, 1},
        {"an empty headword", u"$[kæt]n. 猫$a[ə]一$"_s, false, u"$a[ə]一$"_s, 1},
        {"a headword of two lines", u"$c\r\nat[kæt]n. 猫$"_s, false, u"$"_s, 1},
        {"no \"[\"", u"$a[ə]一$garbage$"_s, false, u"$a[ə]一$"_s, 0},
        {"nothing readable", u"\x02\x03\uFFFD"_s, false, u""_s, 0},
        {"an empty entry", u"$a[ə]一$$b[bi]二$"_s, false, u"$a[ə]一$$b[bi]二$"_s, -1},
        {"a blank entry", u"$a[ə]一$ $b[bi]二$"_s, false, u"$a[ə]一$b[bi]二$"_s, 0},
        {"a headword of blanks", u"$  [kæt]n. 猫$a[ə]一$"_s, false, u"$a[ə]一$"_s, 1},
        {"a control character of the second range in a meaning", u"$a[ə]一\u0085$b[bi]二$"_s, false,
         u"$b[bi]二$"_s, 1},
        {"blank text after the last entry", u"$a[ə]一$  "_s, false, u"$a[ə]一$  "_s, -1},
        {"a control character in an entry with no phonetic",
         u"$c\x01"
         u"at$"_s,
         false, u"$"_s, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool damaged = false;
        int lost = 0;
        EXPECT_EQ(UsableWordDictionary(c.text, c.cutOff, &damaged, &lost), c.usable);
        EXPECT_EQ(damaged, c.lost >= 0);
        EXPECT_EQ(lost, std::max(c.lost, 0));
        EXPECT_TRUE(IsUsableWordDictionary(c.usable));
        EXPECT_EQ(IsUsableWordDictionary(c.text), c.lost < 0 || c.cutOff);
    }
    // What the meaning editor stores of a typed meaning.
    EXPECT_EQ(SafeMeaning(u"n. 猫$\x01\uFFFD\r\n\tv. 抓"_s), u"n. 猫＄\r\n\tv. 抓"_s);
}

TEST_F(WordDictionaryFile, TheWebDictionaryBaseIsAnHttpsSetting) {
    const QString builtIn = WebDictionaryBase();
    EXPECT_TRUE(builtIn.startsWith(QStringLiteral("https://"))) << qPrintable(builtIn);
    struct Case {
        const char* value;
        bool taken;
    };
    const Case cases[] = {
        {"https://dict.example/search?q=", true},
        {"http://dict.example/?q=", false},
        {"file:///etc/passwd#", false},
        {"", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(platform::files::writeProfileString(
            kProgramSettingsFile, QStringLiteral("网络"), QStringLiteral("词典网址"),
            QString::fromUtf8(c.value)));
        EXPECT_EQ(WebDictionaryBase(), c.taken ? QString::fromUtf8(c.value) : builtIn) << c.value;
    }
}

TEST_F(WordDictionaryFile, AMissingOrUnwritableFileIsReported) {
    QString read = QStringLiteral("stale");
    EXPECT_FALSE(ReadWordDictionary(&read));
    EXPECT_EQ(read, QString());
    ASSERT_TRUE(WriteWordDictionary(QStringLiteral("$a[]b$")));
    // A save that breaks off (a full disk, a crash) says so and leaves the old file.
    platform::files::interruptNextWritesForTesting(1);
    EXPECT_FALSE(WriteWordDictionary(QStringLiteral("$a[]c$")));
    platform::files::interruptNextWritesForTesting(0);
    ASSERT_TRUE(ReadWordDictionary(&read));
    EXPECT_EQ(read, QStringLiteral("$a[]b$"));
}

}  // namespace
}  // namespace lumeno
