// The text rules of the dictionary entry files: the file of a word, the word's block in a file and
// the text steps of the rendering (head cut, length limit, tags, inline codes, blank lines).
#include "Didede/dictionary/dic_entry.h"

#include <gtest/gtest.h>

#include "Didede/test_support.h"

namespace Didede::dictionary {
namespace {

using namespace Qt::StringLiterals;

// The expected path is "\Dic\", the word's first character, a backslash, the word and ".txt", with
// case kept at both levels: "apple" lands in folder a and "Apple" in folder A. A single dot inside
// a word is accepted, so "Mr." gives "Mr..txt", while two dots in a row, a slash, a backslash, a
// colon, a tab or a line feed give an empty path, which stands for no file.
TEST(DicEntry, TheFileIsTheWordUnchangedInItsFirstCharactersFolder) {
    const struct {
        QString word, file;
    } cases[] = {
        {u"apple"_s, u"\\Dic\\a\\apple.txt"_s},
        {u"Apple"_s, u"\\Dic\\A\\Apple.txt"_s},
        {u"ice cream"_s, u"\\Dic\\i\\ice cream.txt"_s},
        {u"don't"_s, u"\\Dic\\d\\don't.txt"_s},
        {u"Mr."_s, u"\\Dic\\M\\Mr..txt"_s},
        {u"well-known"_s, u"\\Dic\\w\\well-known.txt"_s},
        // Not one file name: no file.
        {u""_s, u""_s},
        {u"."_s, u""_s},
        {u".."_s, u""_s},
        {u"a..b"_s, u""_s},
        {u"../x"_s, u""_s},
        {u"a/b"_s, u""_s},
        {u"a\\b"_s, u""_s},
        {u"C:x"_s, u""_s},
        {u"a\tb"_s, u""_s},
        {u"a\nb"_s, u""_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dicEntryFile(c.word), c.file) << c.word.toStdString();
    }
}

// A match is the word directly followed by "]]></单词>", and the block runs from the word to just
// before the next block end. That end is looked for after the word: in the "ice cream" case an
// earlier "</单词块>" is passed over. Without a match the block is the text before the first block
// end, opening tags included. A matched word with no end behind it gives the whole text, even if
// an end stands before it.
TEST(DicEntry, TheBlockIsTheWordsOwnElseTheFirstElseTheWholeText) {
    // Two blocks whose words differ in case alone, so a search that ignored case would return A1
    // for "Apple".
    const QString two =
        u"<单词块><单词><![CDATA[apple]]></单词>A1</单词块>\n"
        u"<单词块><单词><![CDATA[Apple]]></单词>A2</单词块>"_s;
    const struct {
        const char* what;
        QString text, word, block;
    } cases[] = {
        {"the exact word's block from the word on", two, u"Apple"_s, u"Apple]]></单词>A2"_s},
        {"the first block's own word", two, u"apple"_s, u"apple]]></单词>A1"_s},
        {"no block of the word's case: the first block", two, u"APPLE"_s,
         u"<单词块><单词><![CDATA[apple]]></单词>A1"_s},
        {"no block end at all: the whole text", u"<单词><![CDATA[pear]]></单词>P"_s, u"pear"_s,
         u"<单词><![CDATA[pear]]></单词>P"_s},
        {"no block end after the word: the whole text",
         u"X</单词块><单词><![CDATA[pear]]></单词>P"_s, u"pear"_s,
         u"X</单词块><单词><![CDATA[pear]]></单词>P"_s},
        {"the word must close its element", u"[pea]]>[pear]]></单词>Q</单词块>"_s, u"pea"_s,
         u"[pea]]>[pear]]></单词>Q"_s},
        {"a phrase with its blank", u"x</单词块>[ice cream]]></单词>I</单词块>"_s, u"ice cream"_s,
         u"ice cream]]></单词>I"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dicEntryBlock(c.text, c.word), c.block) << c.what;
    }
}

// n lines "Ln" each ending in a line feed.
QString lines(int n, const QString& tail = {}) {
    QString text;
    for (int i = 1; i <= n; ++i) {
        text += u"L%1\n"_s.arg(i);
    }
    // The tail adds no line feed of its own, so the result holds exactly n of them unless the
    // caller's tail contains some.
    return text + tail;
}

// In the first case the tag starts at index 14 and the 13 characters "apple]]></单词>" go, which
// leaves the line feed in front of the tag. With the tag at index 0 or 1 there is nothing before
// that one kept character to remove.
TEST(DicEntry, TheHeadCutKeepsOneCharacterBeforeTheHeadword) {
    const QString head = u"<单词原型><![CDATA["_s;
    const struct {
        const char* what;
        QString block, text;
    } cases[] = {
        {"the word and its closing go", u"apple]]></单词>\n"_s + head + u"apple"_s,
         u"\n"_s + head + u"apple"_s},
        {"tag first: nothing cut", head + u"apple"_s, head + u"apple"_s},
        {"tag second: nothing cut", u"x"_s + head + u"a"_s, u"x"_s + head + u"a"_s},
        {"no tag: nothing cut", u"apple]]></单词>\nx"_s, u"apple]]></单词>\nx"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dicEntryText(c.block), c.text) << c.what;
    }
}

// The limit works on line feeds, and 101 of them still pass whole. In the third case the 101st
// falls after the second item end, so the text is cut back to before that end tag; the first item
// end then disappears as a structure tag, leaving 50 + 50 lines. In the fourth case the second
// item end lies after 110 line feeds, so the cut goes back to the first one.
TEST(DicEntry, ALongEntryEndsAfterItsLastWholeItemWithinTheFirst101Lines) {
    const QString item = u"</单词项>"_s;
    const struct {
        const char* what;
        QString block, text;
    } cases[] = {
        {"101 line feeds: whole", lines(101, u"end"_s), lines(101, u"end"_s)},
        {"102 line feeds, no item end: cut after the 101st", lines(102, u"end"_s), lines(101)},
        {"102 line feeds: back to before the last item end",
         lines(50) + item + lines(50) + item + lines(2), lines(50) + lines(50)},
        {"an item end past the 101st line feed does not count", lines(50) + item + lines(60) + item,
         lines(50)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dicEntryText(c.block), c.text) << c.what;
    }
    // The limit is counted before the head cut: the kept text reaches as far past the 101st line
    // feed as the head cut removed.
    const QString head = u"<单词原型><![CDATA["_s;
    const QString cut = u"word]]></单词>"_s;  // all of it goes, its line feed stays
    const QString tail = u"0123456789ABCDEFGHIJ"_s;
    // The line feed after the cut part counts too, so the block has 102 and the 101st is the one
    // ending L100.
    const QString block = cut + u"\n"_s + head + lines(101, tail);
    const QString text = dicEntryText(block);
    EXPECT_EQ(
        text,
        (u"\n"_s + head + lines(101, tail)).left(1 + head.size() + lines(100).size() + cut.size()));
    // The removed part is 12 characters long, so 12 characters past L100 survive: the five of
    // "L101\n" and then "0123456".
    EXPECT_TRUE(text.endsWith(u"L101\n0123456"_s)) << text.right(20).toStdString();
}

// The longer runs matter because a single pass that swaps three line feeds for two would turn four
// into three and eight into six.
TEST(DicEntry, RunsOfThreeOrMoreLineFeedsBecomeTwo) {
    for (int n = 1; n <= 8; ++n) {
        const QString block = u"a"_s + QString(n, u'\n') + u"b"_s;
        EXPECT_EQ(dicEntryText(block), u"a"_s + QString(std::min(n, 2), u'\n') + u"b"_s) << n;
    }
    // Tags removed first, so the lines they stood on join the run.
    EXPECT_EQ(dicEntryText(u"a\n<例句>\n</例句>\n\nb"_s), u"a\n\nb"_s);
}

// Some tags vanish in both forms, but for 词性变化, 常用词组 and 习惯用语 the opening tag stays and just the
// closing one goes, while 解释项 keeps both. Codes are resolved inside CDATA as well: "&I{...}" and
// "&X{...}" leave their content, "&D" and "&B" leave nothing, and the round brackets around an
// "&I{...}" become full-width ones, whereas the square brackets around "&X{an}" are kept.
TEST(DicEntry, StructureTagsGoAndInlineCodesResolveEverywhere) {
    const QString block =
        u"<单词块><单词解释块><基本词义><单词项><例句>x</例句></单词项></基本词义></单词解释块>"
        u"<单词音标>y</单词音标></单词块>"
        u"<词性变化>(&I{复数})&Dapples&B</词性变化><常用词组>[&X{an}] apple</常用词组>"
        u"<习惯用语>the apple of one's eye (&I{珍爱})</习惯用语>"
        u"<解释项><![CDATA[(&I{喻})苹果]]></解释项>"_s;
    EXPECT_EQ(dicEntryText(block),
              u"xy<词性变化>（复数）apples<常用词组>[an] apple<习惯用语>the apple of one's eye "
              u"（珍爱）<解释项><![CDATA[（喻）苹果]]></解释项>"_s);
}

TEST(DicEntry, TheBuiltEntryHasAPhoneticLineOnlyWithAPhonetic) {
    EXPECT_EQ(builtDicEntry(u"pear"_s, u"[pZE]"_s, u"n. 梨"_s),
              u"\r\npear\r\n\r\n [pZE]\r\n\r\nn. 梨"_s);
    // Without a phonetic, its text and one line end drop out, but the leading blank stays on its
    // line.
    EXPECT_EQ(builtDicEntry(u"pear"_s, u""_s, u"n. 梨"_s), u"\r\npear\r\n\r\n \r\nn. 梨"_s);
}

}  // namespace
}  // namespace Didede::dictionary
