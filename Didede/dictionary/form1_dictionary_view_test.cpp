// The word study panel's dictionary view: the entry file of the word looked up by the panel's
// delayed lookup and by the card's part rows, cut to the word's block, rendered (text and the
// format of each range, read back through the rich-text box), the entry built for a word without a
// file, when the view shows; the card of the current word's dictionary form (LookChinese); and the
// details view with its box's focus, move and release.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextEdit>
#include <optional>
#include <vector>

#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "platform/files/paths.h"
#include "platform/forms/rich_text_box.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using platform::forms::rgb;
using platform::forms::RichTextBox;

// An entry with every tag, inline codes in values and in section text, all three sections.
const QString kApple =
    uR"(<单词块>
<单词><![CDATA[apple]]></单词>
<单词原型><![CDATA[apple]]></单词原型>
<单词音标>
<词典音标><![CDATA['Qpl]]></词典音标>
</单词音标>
<单词解释块>
<基本词义>
<单词项>
<单词词性><![CDATA[n.]]></单词词性>
<预解释><![CDATA[(&I{可数})]]></预解释>
<解释项><![CDATA[苹果&B]]></解释项>
<例句>
<例句原型><![CDATA[I like apples.]]></例句原型>
<例句解释><![CDATA[我喜欢苹果。]]></例句解释>
</例句>
</单词项>
</基本词义>
</单词解释块>
<词性变化>
复数 [&X{apples}]&D
</词性变化>
<常用词组>
apple pie 苹果派
</常用词组>
<习惯用语>
the apple of one's eye (&I{掌上明珠})
</习惯用语>
</单词块>
)"_s;

// kApple as the view shows it.
const QString kAppleShown =
    u"\r\napple\r\n\r\n['Qpl]\r\n\r\nn.\r\n（可数）\r\n苹果\r\n\r\nI like apples.\r\n我喜欢苹果。"
    u"\r\n\r\n<词性变化>\r\n复数 [apples]\r\n\r\n<常用词组>\r\napple pie "
    u"苹果派\r\n\r\n<习惯用语>\r\n"
    u"the apple of one's eye （掌上明珠）\r\n\r\n"_s;

// A block of `word` whose only meaning is `meaning`.
QString block(const QString& word, const QString& meaning) {
    // The word goes into two elements, yet the view shows it once: block("apple", "苹果") is
    // expected as an empty line, "apple" and "苹果". The lines end in a bare line feed here, while
    // the view's text gives them back as "\r\n".
    return u"<单词块>\n<单词><![CDATA["_s + word + u"]]></单词>\n<单词原型><![CDATA["_s + word +
           u"]]></单词原型>\n<解释项><![CDATA["_s + meaning + u"]]></解释项>\n</单词块>\n"_s;
}

// The format a range of the view shows (of its first character; the bullet of its paragraph).
struct Look {
    // A field left out of an expected Look keeps its default, so {plain, 9 * r, black} also
    // demands that the range is neither bold nor italic nor bulleted.
    QString font;
    float size = 0;
    int color = 0;
    bool bold = false, italic = false, bullet = false;
    // Compares all six fields, the size exactly. Expected sizes must therefore be computed the way
    // the view computes them, as 10.5f * r or 9 * r.
    bool operator==(const Look&) const = default;
};
// googletest finds this by its name and argument type and prints a readable format when two looks
// differ, instead of the bytes of the struct.
void PrintTo(const Look& l, std::ostream* os) {
    *os << l.font.toStdString() << ' ' << l.size << " colour " << l.color << (l.bold ? " bold" : "")
        << (l.italic ? " italic" : "") << (l.bullet ? " bullet" : "");
}

// Drives the view as the panel does: onPanel opens the panel, writeEntry or panelShows supplies
// what the entry is made from, lookUp runs the lookup, and lookOf reads a format back through the
// box's selection. A file or caption has to be in place before lookUp, because FindDic reads them
// while it runs.
class DictionaryView : public WordTest {
  protected:
    // The lesson open on the word study panel (mode 6), `view` ticked (0 browse).
    Form1& onPanel(int view = 0) {
        Form1& f = onWords();
        // ModeSelect takes no argument, so the mode goes in through these two fields before the
        // call.
        f.ModeIndex = 6;
        f.TabModeIndex = 6;
        f.ModeSelect();
        // Ticked after the mode switch, so the view asked for is the one the test starts from
        // whatever the switch did to the ticks.
        tickView(view);
        return f;
    }
    // The view as the settings restore it: its tick, and the meaning choice's panel, which only
    // the meaning choice shows (it covers the spelling row and the sentence).
    static void tickView(int item) {
        // Sets all three items, not only the ticked one, so that a tick from an earlier view is
        // cleared and exactly one remains.
        for (int i = 0; i <= 2; ++i) {
            form2().WordLate(i).setChecked(i == item);
        }
        platform::forms::Forms::get<Form1>().SelectModePicture.setVisible(item == 2);
        // ViewIndex counts from 1 and the menu items from 0: the browse view is item 0 and
        // ViewIndex 1.
        platform::forms::Forms::get<Form1>().ViewIndex = item + 1;
    }
    // Puts the entry where FindDic looks for it, under the word's first character: "apple" goes to
    // "\Dic\a\apple.txt". The name must not be empty, since its first character is taken.
    void writeEntry(const QString& name, const QString& text) {
        const QString folder = u"\\Dic\\"_s + name.front();
        makeFolder(folder);
        writePlain(folder + u"\\"_s + name + u".txt"_s, text);
    }
    // The panel's word, phonetic and the card's meaning, as the panel shows a word.
    static void panelShows(Form1& f, const QString& word, const QString& phonetic,
                           const QString& meaning) {
        // These three captions are what FindDic reads when the word has no file; with a file they
        // have no effect on the entry.
        f.Label1(142).setCaption(word);
        f.Label1(143).setCaption(phonetic);
        wordPictureForm().WordChineseTextLabel.setCaption(meaning);
    }
    // The delayed lookup of the word panel, for `word`.
    static void lookUp(Form1& f, const QString& word) {
        // The timer's handler is called directly, so no test waits for the delay. FindDic reads
        // CurrentDic and not CurrentWord, so this way in also covers the handing over of the word
        // from one to the other.
        f.CurrentWord = word;
        f.Timer25(38).setEnabled(true);
        f.Timer25_Timer(38);
    }
    // Reads the format of the first occurrence of `fragment` at or after `from`. It does so by
    // selecting it, which moves the box's caret: a test that checks where the lookup left the
    // caret must do so before calling this.
    static Look lookOf(RichTextBox& box, const QString& fragment, qsizetype from = 0) {
        const qsizetype at = box.text().indexOf(fragment, from);
        EXPECT_GE(at, 0) << fragment.toStdString();
        box.setSelStart(static_cast<int>(at));
        box.setSelLength(static_cast<int>(fragment.size()));
        return {box.selFontName(), box.selFontSize(), box.selColor(),
                box.selBold(),     box.selItalic(),   box.selBullet()};
    }
};

TEST_F(DictionaryView, AnEntryWithEveryTagIsRenderedAndEachRangeFormatted) {
    // WinOrder 1 is the value for which hts changes to 微软雅黑; 0 stands for the other branch.
    for (int winOrder : {0, 1}) {
        SCOPED_TRACE(winOrder);
        writeEntry(u"apple"_s, kApple);
        Form1& f = onPanel();
        // Set before the lookup, because FindDic and hts read the ratio when they start. A ratio
        // other than 1 exposes a size that was not scaled: 9 would show where 11.25 is expected.
        f.DpiRatio = 1.25f;
        f.WinOrder = winOrder;
        lookUp(f, u"apple"_s);
        RichTextBox& box = f.RichTextBox5;
        // The inline codes are gone as well as the tags: "(&I{可数})" shows as "（可数）" with wide
        // brackets, "苹果&B" as "苹果" and "[&X{apples}]" as "[apples]". The section headings are the
        // only tags left.
        EXPECT_EQ(box.text(), kAppleShown);
        EXPECT_EQ(box.selStart(), 0) << "the caret at the start";
        // Gives 10.5 * 1.25 = 13.125 and 9 * 1.25 = 11.25, both exact in a float, so comparing the
        // sizes with == holds.
        const float r = 1.25f;
        const int grey = rgb(99, 99, 99);
        const int black = rgb(0, 0, 0);
        const QString plain = u"新宋体"_s;
        const QString yaHei = u"微软雅黑"_s;
        const struct {
            const char* what;
            // The first occurrence counts, so a fragment must not turn up earlier in the view than
            // the range it stands for. "apple" is found at position 2, in the headword, ahead of
            // the example and the phrases. A bracket's fragment begins with the bracket, since the
            // look is that of the first character: it has the plain font although the phonetic
            // beside it has its own.
            QString fragment;
            Look look;
        } cases[] = {
            {"headword", u"apple"_s, {u"Arial"_s, 10.5f * r, black, true, false, true}},
            {"phonetic", u"'Qpl"_s, {u"Kingsoft Phonetic Plain"_s, 9 * r, black}},
            {"its opening bracket", u"['"_s, {plain, 9 * r, black}},
            {"its closing bracket", u"]\r\n\r\nn."_s, {plain, 9 * r, black}},
            {"part of speech", u"n."_s, {plain, 9 * r, black, false, true}},
            {"preliminary explanation", u"（可数）"_s, {plain, 9 * r, black, true}},
            {"meaning",
             u"苹果\r\n"_s,
             {winOrder ? yaHei : plain, (winOrder ? 10.5f : 9.0f) * r, black, true, false, true}},
            {"example", u"I like apples."_s, {u"Arial"_s, 10.5f * r, grey}},
            {"translation", u"我喜欢苹果。"_s, {winOrder ? yaHei : plain, 10.5f * r, grey}},
            {"heading 1", u"<词性变化>"_s, {u"仿宋"_s, 9 * r, rgb(60, 60, 60), true, true}},
            {"heading 2", u"<常用词组>"_s, {u"仿宋"_s, 9 * r, rgb(60, 60, 60), true, true}},
            {"heading 3", u"<习惯用语>"_s, {u"仿宋"_s, 9 * r, rgb(60, 60, 60), true, true}},
            {"section text", u"复数 [apples]"_s, {plain, 9 * r, black}},
            {"phrase", u"apple pie"_s, {plain, 9 * r, black}},
            {"idiom", u"the apple of"_s, {plain, 9 * r, black}},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(lookOf(box, c.fragment), c.look) << c.what;
        }
        // Visible because onPanel ticked the browse view; the lookup hides both controls while it
        // fills the entry.
        EXPECT_TRUE(box.isVisible());
        EXPECT_TRUE(f.Picture7(62).isVisible());
        // Last in the pass, since `f` and `box` refer to this pass's forms. The next pass gets its
        // form from onPanel again.
        platform::forms::Forms::reset();
    }
}

TEST_F(DictionaryView, ACapitalisedWordFindsTheLowerCaseFileAndItsOwnBlockWhenThereIsOne) {
    const struct {
        const char* what;
        // `shown` has the headword as the file writes it, not as it was looked up: "Apple" with
        // only a block for "apple" shows "apple". With two blocks the one of the same case wins,
        // even when it is the second.
        QString file, word, shown;
    } cases[] = {
        {"no block of its case: the first block", block(u"apple"_s, u"苹果"_s), u"Apple"_s,
         u"\r\napple\r\n苹果\r\n"_s},
        {"its own block of two", block(u"apple"_s, u"苹果"_s) + block(u"Apple"_s, u"苹果公司"_s),
         u"Apple"_s, u"\r\nApple\r\n苹果公司\r\n"_s},
        {"the first of two", block(u"apple"_s, u"苹果"_s) + block(u"Apple"_s, u"苹果公司"_s),
         u"apple"_s, u"\r\napple\r\n苹果\r\n"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file name is lower case for every row, so looking up "Apple" has to arrive at
        // "apple.txt".
        writeEntry(u"apple"_s, c.file);
        Form1& f = onPanel();
        lookUp(f, c.word);
        EXPECT_EQ(f.RichTextBox5.text(), c.shown);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictionaryView, AWordWithoutAFileShowsAnEntryBuiltFromThePanelAndTheCard) {
    const struct {
        const char* what;
        // Without a phonetic its line keeps only the leading blank, and the empty line after it is
        // missing: " \r\nv." in place of " [laik]\r\n\r\nv.".
        QString word, phonetic, shown;
    } cases[] = {
        {"with phonetic", u"like"_s, u"[laik]"_s, u"\r\nlike\r\n\r\n [laik]\r\n\r\nv. 喜欢"_s},
        {"without phonetic", u"like"_s, u""_s, u"\r\nlike\r\n\r\n \r\nv. 喜欢"_s},
        {"a word that is no file name", u"a/b"_s, u"[eibi]"_s,
         u"\r\na/b\r\n\r\n [eibi]\r\n\r\nv. 喜欢"_s},
    };
    // A file the unsafe word would reach if it went into the path as it is.
    writeEntry(u"a"_s, block(u"a"_s, u"一个"_s));
    makeFolder(u"\\Dic\\a\\a"_s);
    // Joined unchanged, "\Dic\a\" and "a/b.txt" would lead exactly here. The built entry expected
    // for "a/b" shows that this block was not read.
    writePlain(u"\\Dic\\a\\a\\b.txt"_s, block(u"a/b"_s, u"不该读到"_s));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = onPanel();
        panelShows(f, c.word, c.phonetic, u"v. 喜欢"_s);
        lookUp(f, c.word);
        RichTextBox& box = f.RichTextBox5;
        EXPECT_EQ(box.text(), c.shown);
        // The built entry sets fonts, colour, bold and bullets but no size, so its ranges are
        // expected in the size of the box itself.
        const float size = box.fontSize();
        EXPECT_EQ(lookOf(box, c.word), (Look{u"Arial"_s, size, 0, true, false, true}));
        // An empty phonetic has no range to check: searching for an empty string answers 0, and
        // the start of the view would be compared instead.
        if (!c.phonetic.isEmpty()) {
            EXPECT_EQ(lookOf(box, c.phonetic), (Look{u"pron"_s, size, rgb(128, 128, 128)}));
        }
        EXPECT_EQ(lookOf(box, u"v. 喜欢"_s), (Look{u"新宋体"_s, size, 0, true, false, true}));
        // The lookOf just above selected the meaning, so the selection starts there; this is not
        // the place where the lookup left the caret.
        EXPECT_EQ(box.selStart(), box.text().indexOf(u"v. 喜欢"_s));
        platform::forms::Forms::reset();
    }
}

TEST_F(DictionaryView, AFileThatCannotBeReadShowsTheBuiltEntryNotThePreviousWords) {
    writeEntry(u"apple"_s, kApple);
    writeEntry(u"pear"_s, block(u"pear"_s, u"梨"_s));
    // Taken before the replacement and captured by value, so the new loader can still pass other
    // files, such as apple's, on to it.
    const platform::forms::RichTextCodec builtIn = platform::forms::richTextCodec();
    platform::forms::setRichTextCodec({[builtIn](const QString& path) -> std::optional<QString> {
                                           // The file exists, so FindDic gets past its existence
                                           // check and fails only in loadFile, the one way to this
                                           // branch that a missing file does not cover.
                                           if (path.endsWith(u"pear.txt"_s)) {
                                               return std::nullopt;
                                           }
                                           return builtIn.load(path);
                                       },
                                       builtIn.save});
    Form1& f = onPanel();
    // Fills the view with a long entry first. Had the failed load left the box as it was, apple's
    // text would still stand there at the end.
    lookUp(f, u"apple"_s);
    ASSERT_EQ(f.RichTextBox5.text(), kAppleShown);
    panelShows(f, u"pear"_s, u"[pZE]"_s, u"n. 梨"_s);
    lookUp(f, u"pear"_s);
    platform::forms::setRichTextCodec({});
    EXPECT_EQ(f.RichTextBox5.text(), u"\r\npear\r\n\r\n [pZE]\r\n\r\nn. 梨"_s);
}

TEST_F(DictionaryView, OnlyTheBrowseViewShowsTheEntry) {
    writeEntry(u"apple"_s, kApple);
    for (int view : {0, 1, 2}) {
        SCOPED_TRACE(view);
        Form1& f = onPanel(view);
        // Shown beforehand, so that finding them hidden in views 1 and 2 proves the lookup hid
        // them, and not that they had never appeared.
        f.RichTextBox5.setVisible(true);
        f.Picture7(62).setVisible(true);
        lookUp(f, u"apple"_s);
        // FindDic asks for the tick only after rendering, to decide on visibility, so the text is
        // the same in all three views.
        EXPECT_EQ(f.RichTextBox5.text(), kAppleShown) << "rendered in every view";
        EXPECT_EQ(f.RichTextBox5.isVisible(), view == 0);
        EXPECT_EQ(f.Picture7(62).isVisible(), view == 0);
        platform::forms::Forms::reset();
    }
}

// How the examples and their translations pair up: an example without its own translation takes
// the next one; an example cut short stays plain and the translation after it is still formatted;
// a translation after the last example is left as it is.
TEST_F(DictionaryView, ExamplesAndTranslationsPairUpAsTheTextHoldsThem) {
    // The values index `looks` below, so the order here and there must stay the same.
    enum Kind { Example, Translation, Plain };
    const QString go = u"<单词原型><![CDATA[go]]></单词原型>\n"_s;
    const struct {
        const char* what;
        QString entry, text;
        // Each fragment of the view and how it shows.
        QStringList fragments;
        // Runs parallel to `fragments`, one kind for each, in the same order.
        std::vector<Kind> kinds;
    } cases[] = {
        // "Let's go." stands between the example and the translation it lends: plain.
        {"an example without its own translation takes the next one",
         go +
             u"<例句原型><![CDATA[Go!]]></例句原型>\n<例句原型><![CDATA[Let's go.]]></例句原型>\n"
             u"<例句解释><![CDATA[走吧。]]></例句解释>\n"
             u"<例句原型><![CDATA[Go on.]]></例句原型>\n<例句解释><![CDATA[继续。]]></例句解释>\n"_s,
         u"go\r\nGo!\r\nLet's go.\r\n走吧。\r\nGo on.\r\n继续。\r\n"_s,
         {u"Go!"_s, u"走吧。"_s, u"Let's go."_s, u"Go on."_s, u"继续。"_s},
         {Example, Translation, Plain, Example, Translation}},
        // "Go!" has no closing: plain; no example follows "去吧。": the pass has ended.
        {"an example cut short stays plain and the translation after it is formatted",
         go + u"<例句原型><![CDATA[Go on.]]></例句原型>\n<例句解释><![CDATA[继续。]]></例句解释>\n"
              u"<例句原型><![CDATA[Go!\n<例句解释><![CDATA[走！]]></例句解释>\n"
              u"<例句解释><![CDATA[去吧。]]></例句解释>\n"_s,
         u"go\r\nGo on.\r\n继续。\r\nGo!\r\n走！\r\n去吧。\r\n"_s,
         {u"Go on."_s, u"继续。"_s, u"Go!"_s, u"走！"_s, u"去吧。"_s},
         {Example, Translation, Plain, Translation, Plain}},
    };
    // How hts walks the first entry: "Go!" takes "走吧。", and the search goes on from that
    // translation's closing tag, which skips "Let's go."; "Go on." and "继续。" then pair up. In the
    // second, "Go!" finds no closing tag further on and stays plain, "走！" is formatted, and as no
    // example opens after it the loop stops before "去吧。".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeEntry(u"go"_s, c.entry);
        Form1& f = onPanel();
        lookUp(f, u"go"_s);
        RichTextBox& box = f.RichTextBox5;
        // Stops the test on a wrong text, since the fragments below are searched for in it.
        ASSERT_EQ(box.text(), c.text);
        const float r = f.DpiRatio;
        const int grey = rgb(99, 99, 99);
        // Indexed by Kind. The translation stays in 新宋体 because WinOrder is not 1 here; only its
        // size and colour set it apart from plain text.
        const Look looks[] = {
            {u"Arial"_s, 10.5f * r, grey}, {u"新宋体"_s, 10.5f * r, grey}, {u"新宋体"_s, 9 * r, 0}};
        // Guards the loop, which reads `kinds` at every index of `fragments`.
        ASSERT_EQ(static_cast<size_t>(c.fragments.size()), c.kinds.size());
        for (qsizetype k = 0; k < c.fragments.size(); ++k) {
            EXPECT_EQ(lookOf(box, c.fragments[k]), looks[c.kinds[static_cast<size_t>(k)]])
                << c.fragments[k].toStdString();
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(DictionaryView, ADamagedElementEndsItsPassAndItsTagsStillGo) {
    // The second meaning and the part of speech lack their closing text. The pass over meanings
    // formats "去", finds no closing for "走" and ends; the one over parts of speech ends at once.
    // The tags still go, because openings and closings are removed by separate searches that need
    // no pair. With no block tag around the entry, the text starts without an empty line.
    const QString entry =
        u"<单词原型><![CDATA[go]]></单词原型>\n"
        u"<解释项><![CDATA[去]]></解释项>\n<解释项><![CDATA[走\n"
        u"<单词词性><![CDATA[v."_s;
    writeEntry(u"go"_s, entry);
    Form1& f = onPanel();
    lookUp(f, u"go"_s);
    RichTextBox& box = f.RichTextBox5;
    EXPECT_EQ(box.text(), u"go\r\n去\r\n走\r\nv."_s);
    EXPECT_TRUE(lookOf(box, u"去"_s).bold);
    EXPECT_FALSE(lookOf(box, u"走"_s).bold);
    EXPECT_FALSE(lookOf(box, u"v."_s).italic);
}

TEST_F(DictionaryView, APhraseLooksUpTheFileNamedWithItsBlank) {
    writeEntry(u"ice cream"_s, block(u"ice cream"_s, u"冰淇淋"_s));
    Form1& f = onPanel();
    // Sets the word FindDic reads and calls it directly, without the timer, so only the way from
    // word to file is tested: the blank stays in the name "ice cream.txt".
    f.CurrentDic = u"ice cream"_s;
    f.FindDic();
    EXPECT_EQ(f.RichTextBox5.text(), u"\r\nice cream\r\n冰淇淋\r\n"_s);
}

TEST_F(DictionaryView, ACardsPartRowShowsItsWordsEntryOrThePanelsBuiltEntry) {
    writeEntry(u"ice"_s, block(u"ice"_s, u"冰"_s));
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile);
        Form1& f = onPanel();
        panelShows(f, u"ice cream"_s, u"[ais kri:m]"_s, u"冰淇淋"_s);
        WordPictureForm& card = wordPictureForm();
        // "cream" has no file, and the entry built instead is made from the panel's captions: it
        // shows "ice cream", the word of the panel, and not the part that was clicked.
        card.Label1(153).setCaption(withFile ? u"ice"_s : u"cream"_s);
        card.Label1_MouseUp(153, platform::forms::vbLeftButton, 0, 0, 0);
        EXPECT_EQ(f.RichTextBox5.text(),
                  withFile ? u"\r\nice\r\n冰\r\n"_s
                           : u"\r\nice cream\r\n\r\n [ais kri:m]\r\n\r\n冰淇淋"_s);
        EXPECT_TRUE(f.RichTextBox5.isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(DictionaryView, TheEditMenusShowTheCardOfTheCurrentWordsDictionaryForm) {
    Form1& f = onPanel();
    forgetStartWord(f);
    choose(f, 2, 3);  // "apples"
    ASSERT_EQ(f.WordLemma.toText(), u"apple"_s);
    // Another word than the lemma, so that "apple" in CurrentWord afterwards can only come from
    // LookChinese, which copies WordLemma into it.
    f.CurrentWord = u"tree"_s;
    form2().LookWordFind_Click();
    EXPECT_EQ(f.CurrentWord.toText(), u"apple"_s);
    EXPECT_TRUE(wordPictureForm().isVisible());
    EXPECT_EQ(wordPictureForm().WordEnglishTextLabel.caption(), u"apple"_s);
    EXPECT_TRUE(f.WordEditMode) << "the card stays for editing";
}

// ---- The details view ----

TEST_F(DictionaryView, DetailsFromTheRowMenuLeaveTheMeaningChoiceForTheBrowseView) {
    // Starts in the meaning choice, view 2, so that the change to the browse view can be seen.
    Form1& f = onPanel(2);
    Form2& m = form2();
    f.ModeIndex = 1;
    f.TabModeIndex = 1;
    f.ModeSelect();
    f.SelectModePicture.setVisible(true);
    // These items, and RecordModeRead below, start opposite to what the table expects, so the
    // click itself must have switched them.
    for (int i : {2, 3}) {
        m.SelectPlayMode(i).setVisible(true);
    }
    m.RecordModeRead.setVisible(false);
    m.ToRecordMode_Click();
    EXPECT_TRUE(m.WordLate(0).isChecked());
    EXPECT_FALSE(m.WordLate(1).isChecked());
    EXPECT_FALSE(m.WordLate(2).isChecked());
    EXPECT_EQ(f.ViewIndex.toVal(), 1);
    EXPECT_FALSE(f.SelectModePicture.isVisible());
    const struct {
        platform::forms::Menu* item;
        bool shown;
    } items[] = {
        {&m.SelectPlayMode(0), true},
        {&m.SelectPlayMode(1), true},
        {&m.RecordModeRead, true},
        {&m.RecordReadTime, true},
        {&m.vju, true},
        {&m.mbn, true},
        {&m.RecordPlayRate, true},
        {&m.WordToolColor, true},
        {&m.SelectPlayMode(2), false},
        {&m.SelectPlayMode(3), false},
    };
    for (const auto& i : items) {
        EXPECT_EQ(i.item->isVisible(), i.shown) << i.item->caption().toStdString();
    }
    EXPECT_TRUE(f.Picture7(63).isVisible());
    // The entry comes with the delayed lookup, run here by hand; it becomes visible because the
    // click ticked the browse view.
    f.Timer25_Timer(38);
    EXPECT_TRUE(f.RichTextBox5.isVisible());
    // The switch itself leaves the sentence playing (the listening clock runs on).
    tickView(1);
    f.Timer25(21).setEnabled(true);
    f.WordFindView();
    EXPECT_TRUE(f.Timer25(21).enabled());
    EXPECT_TRUE(m.WordLate(0).isChecked());
}

// A right click on a word of the panel's sentence leaves the keyboard in the spelling box: Enter
// then returns from the details view as the hint says.
TEST_F(DictionaryView, ARightClickOnTheSentenceLeavesEnterToTheSpellingBox) {
    Form1& f = onPanel();
    f.ModeIndex = 1;
    f.TabModeIndex = 1;
    f.ModeSelect();
    f.show();
    // Qt gives the keyboard only to a widget of the active window, so without this the focus
    // checks below could not hold.
    QApplication::setActiveWindow(f.widget());
    choose(f, 2, 3);  // "apples"
    form2().ToRecordMode_Click();
    ASSERT_EQ(f.ModeIndex.toVal(), 6);
    ASSERT_TRUE(f.Picture7(63).isVisible());
    actions::paintNow();
    f.Text1(3).setFocus();
    // Confirms the starting point: if the box did not have the focus before the click, the check
    // after it would say nothing about the click.
    ASSERT_TRUE(f.Text1(3).widget()->hasFocus());
    // "like", the sentence's second word.
    ASSERT_TRUE(f.RecordWordLabel(2).isVisible());
    ASSERT_EQ(f.RecordWordLabel(2).caption().trimmed(), u"like"_s);
    actions::clickOnScreen(f.RecordWordLabel(2), platform::forms::vbRightButton);
    // Serves only the failure message, which names the control that took the focus instead.
    const platform::forms::Control* focused =
        platform::forms::controlOfWidget(QApplication::focusWidget());
    EXPECT_TRUE(f.Text1(3).widget()->hasFocus())
        << (focused ? actions::controlName(*focused).toStdString() : std::string("none"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    // Sent to whichever widget has the focus, not to the spelling box by name, so the return to
    // mode 1 depends on where the click left the keyboard.
    QApplication::sendEvent(QApplication::focusWidget(), &enter);
    EXPECT_EQ(f.ModeIndex.toVal(), 1) << "Enter returned to the full text";
}

TEST_F(DictionaryView, AClickInTheEntryReturnsAndASelectionKeepsTheView) {
    writeEntry(u"apple"_s, kApple);
    for (const bool selecting : {false, true}) {
        SCOPED_TRACE(selecting);
        Form1& f = onPanel();
        f.show();
        // The mode a click returns to: the panel stays in mode 6, and a plain click is expected to
        // end in mode 1.
        f.TabModeIndex = 1;
        // The hint must be showing for a click to return. Selecting text hides it, which is why
        // the plain click at the end of that pass stays in mode 6.
        f.Picture7(63).setVisible(true);
        // Set so that both kinds of release can be seen to clear it.
        f.WordEditMode = true;
        lookUp(f, u"apple"_s);
        actions::paintNow();
        RichTextBox& box = f.RichTextBox5;
        if (selecting) {
            actions::drag(box, 150, 150, 1500, 300, 4);
        } else {
            actions::click(box);
        }
        EXPECT_EQ(f.ModeIndex.toVal(), selecting ? 6 : 1);
        EXPECT_FALSE(f.WordEditMode);
        if (selecting) {
            EXPECT_FALSE(f.Picture7(63).isVisible());
            EXPECT_GT(box.selLength(), 0);
            // A later plain click no longer returns: the hint is gone.
            actions::click(box);
            EXPECT_EQ(f.ModeIndex.toVal(), 6);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(DictionaryView, MovingOverTheEntryHidesTheCardAndTakesTheFocusUnlessTheCardIsPinned) {
    for (const bool pinned : {false, true}) {
        SCOPED_TRACE(pinned);
        Form1& f = onPanel();
        f.show();
        QApplication::setActiveWindow(f.widget());
        f.Text1(3).setFocus();
        lookUp(f, u"like"_s);
        ASSERT_TRUE(f.RichTextBox5.isVisible());
        f.WordPictureSet();
        f.ShowWordPicture();
        ASSERT_TRUE(wordPictureForm().isVisible());
        // Set only once the card is up, so that both passes show it in the same way and differ in
        // nothing but the pin.
        f.WordEditMode = pinned;
        // Showing the card may have made its window the active one; the form is activated again so
        // that the spelling box can take the focus before the move.
        QApplication::setActiveWindow(f.widget());
        actions::paintNow();
        f.Text1(3).setFocus();
        actions::paintNow();
        f.RichTextBox5_MouseMove(0, 0, 100, 100);
        auto* edit = qobject_cast<QTextEdit*>(f.RichTextBox5.widget());
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(wordPictureForm().isVisible());
        // The card is hidden in both passes, but the entry takes the focus only when the card was
        // not pinned.
        EXPECT_EQ(f.widget()->focusWidget(), pinned ? f.Text1(3).widget() : edit)
            << platform::testing::controlName(
                   *platform::forms::controlOfWidget(f.widget()->focusWidget()))
                   .toStdString();
        // The caret's width drops to 0 when the entry gets the focus, so it tells a second time
        // whether the focus moved.
        EXPECT_EQ(edit->cursorWidth() == 0, !pinned);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictionaryView, TheFocusHidesTheCaret) {
    Form1& f = onPanel();
    f.show();
    QApplication::setActiveWindow(f.widget());
    actions::paintNow();
    auto* edit = qobject_cast<QTextEdit*>(f.RichTextBox5.widget());
    ASSERT_NE(edit, nullptr);
    // A caret that was already 0 wide would make the last check pass without the focus doing
    // anything.
    ASSERT_NE(edit->cursorWidth(), 0);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    // Delivered straight to the widget, so the handler runs without depending on the window system
    // to move the focus.
    QApplication::sendEvent(edit, &focusIn);
    EXPECT_EQ(edit->cursorWidth(), 0);
}

}  // namespace
}  // namespace Didede
