// The new-word list's rows at work: presses, clicks, double clicks, hover reading and releases on
// the two hit areas, the badges beside a clicked row, the sentence tip, the web lookup of a row,
// the word card's corrections and phrase splitting.
#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "platform/files/paths.h"
#include "platform/shell/shell.h"

#include <QImage>

namespace Didede {
namespace {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

// Drives Form1's row handlers directly, with the row and button as arguments, so no real window
// events are needed. The helpers keep no state of their own: what one call leaves on the form
// (current row, press tag, timers, cell colours) is what the next one meets, so their order
// matters.
class ListGestureTest : public WordTest {
  protected:
    // The lesson's three rows (tom, like, apple) in the full text, every cell shown.
    Form1& onList(const QStringList& records = wordLesson()) {
        Form1& f = onWords(records);
        f.ModeIndex = 1;
        f.WordListText = u"$"_s;
        f.LoadWordList();
        // The view number has to be in place before ListMode runs, which lays the list out for it.
        // The tests that change WordStudyIndex later repeat this pair.
        f.WordStudyIndex = 0;
        f.ListMode();
        return f;
    }
    // A click as the platform delivers it: press, release, click.
    static void click(Form1& f, int row, bool meaning, int button = vbLeftButton) {
        // The press has to come first: it makes the row current through ListRowIndex and writes
        // the area's tag, and EnglishClickLabel_Click reads that tag to tell a phonetic press from
        // a word press.
        press(f, row, meaning, button);
        release(f, row, meaning, button);
    }
    static void press(Form1& f, int row, bool meaning, int button = vbLeftButton) {
        if (meaning) {
            f.ChineseClickLabel_MouseDown(row, button, 0, 0, 0);
        } else {
            // X is 0, the area's left edge, so the press counts as one on the word and not on the
            // phonetic further right, and the tag stays empty.
            f.EnglishClickLabel_MouseDown(row, button, 0, 0, 0);
        }
    }
    // Raises both the button release and the click that follows it. A test that wants the release
    // alone calls the MouseUp handler itself.
    static void release(Form1& f, int row, bool meaning, int button = vbLeftButton) {
        if (meaning) {
            f.ChineseClickLabel_MouseUp(row, button, 0, 0, 0);
            f.ChineseClickLabel_Click(row);
        } else {
            f.EnglishClickLabel_MouseUp(row, button, 0, 0, 0);
            f.EnglishClickLabel_Click(row);
        }
    }
    // A hidden cell keeps its caption and is merely painted in the background colour, so being
    // shown is a matter of colour. Row 0's label is the model that holds the column's normal
    // colour, and ListRowClick makes the same comparison.
    static bool shown(const platform::forms::Label& cell, const platform::forms::Label& model) {
        return cell.foreColor() == model.foreColor();
    }
};

// Runs the whole table of clickPlays: view 0 plays on both areas, view 1 on the word, view 2 on
// the meaning, view 3 on neither. Where the click does not play, it has to toggle the column of
// the area that was clicked.
TEST_F(ListGestureTest, AClickPlaysOrRevealsByTheViewAndTheArea) {
    struct Case {
        int view;
        bool meaning;
        bool plays;
    } cases[] = {{0, false, true},  {0, true, true}, {1, false, true},  {1, true, false},
                 {2, false, false}, {2, true, true}, {3, false, false}, {3, true, false}};
    makeFolder(u"\\Bitmap"_s);
    for (const char* icon : {"\\Bitmap\\Read_0.gif", "\\Bitmap\\Read_1.gif"}) {
        // Qt can read GIF but not write it, so PNG data goes under the .gif names the form asks
        // for.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(platform::files::resolve(QString::fromUtf8(icon)), "PNG"));
    }
    Form1& f = onList();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << (c.meaning ? " meaning" : " word"));
        f.WordStudyIndex = c.view;
        f.ListMode();
        // Both are switched on beforehand so that the checks below can see the click itself clear
        // the flag and close the sentence tip.
        f.MenuWordSen = true;
        f.Picture7(49).setVisible(true);
        // The starting state is measured because it depends on the view ListMode has just laid
        // out; the later checks compare with it and do not assume a visible cell.
        const bool before = shown(c.meaning ? f.WordChineseLabel(2) : f.WordEnglishLabel(2),
                                  c.meaning ? f.WordChineseLabel(0) : f.WordEnglishLabel(0));
        // The form is shared by all cases, so the traces of an earlier reading are wiped: a
        // running timer or a leftover icon would make a revealing click look like a playing one.
        f.Timer25(6).setEnabled(false);
        f.WordReadImage(2).setPicture(QString());
        // A press that will play the word shows the read icon pressed; the click lets it go.
        press(f, 2, c.meaning);
        EXPECT_EQ(f.WordReadImage(2).picture().endsWith(u"Read_1.gif"_s), c.plays);
        release(f, 2, c.meaning);
        // In a case that reveals, the picture stays empty from press to click, so neither icon
        // name matches and both checks expect false.
        EXPECT_EQ(f.WordReadImage(2).picture().endsWith(u"Read_0.gif"_s), c.plays);
        EXPECT_EQ(f.f.toVal(), 2);
        EXPECT_EQ(f.ListRowIndex.toVal(), 2);
        EXPECT_FALSE(f.MenuWordSen);
        EXPECT_FALSE(f.Picture7(49).isVisible());
        EXPECT_EQ(f.Timer25(6).enabled(), c.plays) << "the word read";
        const auto& cell = c.meaning ? f.WordChineseLabel(2) : f.WordEnglishLabel(2);
        const auto& model = c.meaning ? f.WordChineseLabel(0) : f.WordEnglishLabel(0);
        // A playing click must leave the colour alone; a revealing one must flip it.
        EXPECT_EQ(shown(cell, model), c.plays ? before : !before);
        // ListRowClick decides between hiding and showing by the word's colour alone and applies
        // the answer to the phonetic too, so the two cannot drift apart.
        if (!c.meaning && !c.plays) {
            EXPECT_EQ(shown(f.WordPronLabel(2), f.WordPronLabel(0)), !before);
        }
        // The second and third clicks toggle on.
        click(f, 2, c.meaning);
        // Traced for a cell that starts visible in a revealing case: the first click hides it,
        // this second one shows it, the third hides it again. In a playing case all three leave it
        // visible.
        EXPECT_EQ(shown(cell, model), before);
        click(f, 2, c.meaning);
        EXPECT_EQ(shown(cell, model), c.plays ? before : !before);
    }
}

// Checks the chain of positions that SetListLevel builds: the level badge hangs on the row's add
// image, the class badge on the level badge, and the count badge on the class badge. A hidden
// level badge gives up its room to the next one.
TEST_F(ListGestureTest, AClickPutsTheBadgesBesideTheRow) {
    const float r = 1;
    struct Case {
        const char* what;
        QString level;
        QString sort;
        bool levelShown;
        bool classShown;
    } cases[] = {
        {"a word without level or class", {}, {}, false, false},
        {"a word with a class only: its badge takes the level's place",
         {},
         u"$like$"_s,
         false,
         true},
        {"a word with level and class", u"$like$"_s, u"$like$"_s, true, true},
    };
    Form1& f = onList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The card's level routine ran for the word before the click.
        form4().WordLevel3 = c.level;
        form4().WordSort1 = c.sort;
        // The lemma is the word of row 2, the row clicked below, so the card's routine and the
        // click judge the same word here; the next test makes them differ.
        f.WordLemma = u"like"_s;
        f.SetWordLevel();
        click(f, 2, false);
        const float d = f.DpiRatio * r;
        EXPECT_EQ(f.Label1(270).caption(), c.levelShown ? u"三星级单词"_s : u"当前单词无分级"_s);
        EXPECT_EQ(f.Picture7(61).isVisible(), c.levelShown);
        // The level badge is moved even when it stays hidden, because SetListLevel takes the class
        // badge's left and top from it.
        EXPECT_EQ(f.Picture7(61).left(), f.WordAddImage(2).left() + 375 * d);
        EXPECT_EQ(f.Picture7(61).top(), f.WordAddImage(2).top() + 30 * d);
        EXPECT_EQ(f.Picture7(67).isVisible(), c.classShown);
        // With a ratio of 1 and an add image at 1000, the level badge starts at 1375. If it shows
        // and is 1800 wide, the class badge starts at 1375 + 1800 + 30 = 3205; if it is hidden,
        // the class badge starts at 1375 itself.
        EXPECT_EQ(f.Picture7(67).left(),
                  c.levelShown ? f.Picture7(61).left() + f.Picture7(61).width() + 30 * d
                               : f.Picture7(61).left());
        EXPECT_EQ(f.Picture7(67).top(), f.Picture7(61).top() - 15 * d);
        EXPECT_TRUE(f.Picture7(71).isVisible());
        // The count badge is placed by the class badge's left and width whether or not that badge
        // shows, so its distance does not shrink for a word without a class.
        EXPECT_EQ(f.Picture7(71).left(), f.Picture7(67).left() + f.Picture7(67).width());
        EXPECT_TRUE(f.WordStudyData.toText().contains(u"*like$"_s)) << "a study counted";
    }
}

// The badges beside a clicked row tell the row's own word, whatever word the card or the panels
// showed last; three stars stand before the caption, not over it; and the badges go when the word
// leaves the list.
TEST_F(ListGestureTest, TheBadgesTellTheClickedRowsWordAndGoWithIt) {
    struct Case {
        const char* what;
        int row;
        const char16_t* level;  // the badge's caption
        const char16_t* tag;    // the class badge's caption
    } cases[] = {
        {"tom: no level, no class", 1, u"当前单词无分级", u""},
        {"like: three stars and a class", 2, u"三星级单词", u"(高中)"},
        {"apple: one star, no class", 3, u"一星级单词", u""},
    };
    // Three stars are wider than one.
    makeFolder(u"\\Bitmap"_s);
    // The two pictures differ in width, 48 against 16 pixels, so a caption kept at one fixed place
    // could not suit both; placeLevelCaption has to measure the picture that is loaded.
    for (const auto& [name, width] : {std::pair{"word3.gif", 48}, std::pair{"word1.gif", 16}}) {
        QImage picture(width, 16, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        ASSERT_TRUE(picture.save(
            platform::files::resolve(u"\\Bitmap\\"_s + QString::fromLatin1(name)), "PNG"));
    }
    Form1& f = onList();
    // The case table relies on this order of rows, so the test stops here if the list was built
    // differently.
    ASSERT_EQ(f.WordEnglishLabel(3).caption(), u"apple"_s);
    form4().WordLevel3 = u"$like$"_s;
    // "apple" and "library" share the one-star level on purpose: the caption alone could not tell
    // a leftover of "library" from the right answer for "apple", but the class can, since only
    // "library" of the two has one.
    form4().WordLevel1 = u"$apple$$library$"_s;
    form4().WordSort1 = u"$library$"_s;
    form4().WordSort2 = u"$like$"_s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The card's level routine ran last for another word: "library", one star, a class.
        f.WordLemma = u"library"_s;
        f.SetWordLevel();
        // The click has to work the badges out anew from the row's caption through
        // MarkListRowLevel; what the card left behind for "library" must not show through.
        click(f, c.row, false);
        EXPECT_EQ(f.Label1(270).caption(), QString::fromUtf16(c.level));
        EXPECT_EQ(f.Picture7(61).isVisible(), QString::fromUtf16(c.level) != u"当前单词无分级"_s);
        EXPECT_EQ(f.Label1(275).caption(), QString::fromUtf16(c.tag));
        // The class badge shows exactly when its caption is not empty, which is the test
        // SetListLevel makes on Label1(275).
        EXPECT_EQ(f.Picture7(67).isVisible(), c.tag[0] != 0);
        const platform::forms::Image& stars = f.IconImage(67);
        EXPECT_GE(f.Label1(270).left(), stars.left() + stars.width()) << "the stars end first";
        // placeLevelCaption widens the badge to the caption's right edge plus a margin, and the
        // class badge starts after that width; a narrower badge would let the class badge cover
        // the caption.
        EXPECT_GE(f.Picture7(61).width(), f.Label1(270).left() + f.Label1(270).width());
        // A card opened then for another word leaves the row's badges as they are.
        const QString starsShown = stars.picture();
        f.WordLemma = u"library"_s;
        f.SetWordLevel();
        EXPECT_EQ(f.Label1(270).caption(), QString::fromUtf16(c.level));
        EXPECT_EQ(stars.picture(), starsShown);
        EXPECT_EQ(f.Label1(275).caption(), QString::fromUtf16(c.tag));
    }
    // The word taken off the list: no badge stays beside the row that now holds another word.
    ASSERT_TRUE(f.Picture7(71).isVisible());
    f.ListRowIndex = 3;
    form2().ListDelWord_Click();
    // The row must really have changed hands first, otherwise the hidden badges below would prove
    // nothing.
    ASSERT_NE(f.WordEnglishLabel(3).caption(), u"apple"_s);
    for (int badge : {61, 67, 71}) {
        EXPECT_FALSE(f.Picture7(badge).isVisible()) << badge;
    }
}

// A left press starts one of two 300 ms timers, number 36 when AllMiniWord is set and number 40
// otherwise. Letting go in time stops it, and a right press starts neither but opens the menu.
TEST_F(ListGestureTest, APressHeldOpensAWordModeAndARightPressTheMenu) {
    struct Case {
        const char* what;
        bool alt;
        int heldMs;
        int timer;
        bool fires;
    } cases[] = {
        {"a short press", false, 100, 40, false},
        {"held: the word study panel", false, 300, 40, true},
        {"held with Alt: the word fill", true, 300, 36, true},
    };
    Form1& f = onList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A hold that fires can change the mode, so each case sets it back to 1.
        f.ModeIndex = 1;
        f.AllMiniWord = c.alt;
        f.EnglishClickLabel_MouseDown(1, vbLeftButton, 0, 0, 0);
        EXPECT_TRUE(f.Timer25(c.timer).enabled());
        EXPECT_EQ(f.SeeMode.toVal(), 2);
        // Stops one millisecond early: a held press is at 299 ms and has not fired yet, a short
        // one is at 99 ms and is released there.
        clock_.advance(c.heldMs - 1);
        if (!c.fires) {
            f.EnglishClickLabel_MouseUp(1, vbLeftButton, 0, 0, 0);
        }
        // Takes a held press to 309 ms, past the 300 ms limit, where the timer has fired and is
        // off. The short press is only at 109 ms, so its timer can be off only because of the
        // release.
        clock_.advance(10);
        EXPECT_FALSE(f.Timer25(c.timer).enabled());
        // Only the word fill (mode 9) is built here; the word study panel's hand-over is not.
        EXPECT_EQ(f.ModeIndex.toVal() == 9, c.fires && c.alt);
    }

    // The right button: the row menu, without the views outside the full text.
    for (int mode : {1, 6}) {
        SCOPED_TRACE(mode);
        f.ModeIndex = mode;
        // Earlier menus are dropped so that the count of one below belongs to this press.
        dialogs.clearRecords();
        f.ChineseClickLabel_MouseDown(3, vbRightButton, 0, 0, 0);
        // ListRowPress starts a hold for the left button alone; otherwise a menu left open could
        // turn into a word mode.
        EXPECT_FALSE(f.Timer25(40).enabled());
        ASSERT_EQ(dialogs.popups().size(), 1);
        // PrepareWordListMenu has to fit the entries to the current mode before popupMenu shows
        // them, so the view entries appear in mode 1 and are gone in mode 6.
        EXPECT_EQ(dialogs.popups().first().contains(u"浏览模式"_s), mode == 1);
        EXPECT_EQ(dialogs.popups().first().contains(u"听发音点出单词和词义"_s), mode == 1)
            << dialogs.popups().first().join(u'|').toStdString();
        EXPECT_FALSE(dialogs.popups().first().contains(u"拆分词组"_s));
        EXPECT_TRUE(dialogs.popups().first().contains(u"添加单词至列表"_s));
        EXPECT_EQ(f.f.toVal(), 2);
    }
}

// AllSetWord plays the part of the Ctrl key. With it set, either button looks the row's word up;
// the timers follow the button and not the key.
TEST_F(ListGestureTest, TheReleaseLooksTheRowUpWithCtrlAndEndsTheHolds) {
    platform::shell::RecordingDesktop desktop;
    struct Case {
        const char* what;
        bool ctrl;
        int button;
        bool opened;
        bool fillHoldOn;
    } cases[] = {
        {"a plain left release", false, vbLeftButton, false, false},
        {"Ctrl and the left button", true, vbLeftButton, true, false},
        {"Ctrl and the right button keeps the fill hold", true, vbRightButton, true, true},
    };
    Form1& f = onList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.openedUrls.clear();
        f.DicIndex = 0;
        f.AllSetWord = c.ctrl;
        // Both holds are started by hand, so a timer found off afterwards was stopped by this
        // release.
        f.Timer25(36).setEnabled(true);
        f.Timer25(40).setEnabled(true);
        f.EnglishClickLabel_MouseUp(3, c.button, 0, 0, 0);
        EXPECT_EQ(desktop.openedUrls.size(), c.opened ? 1 : 0);
        if (c.opened) {
            EXPECT_TRUE(desktop.openedUrls.first().toString().contains(u"apple"_s));
        }
        EXPECT_FALSE(f.Timer25(40).enabled());
        // The left button alone ends timer 36, while timer 40 ends with either button, so after a
        // right release the fill hold is still running.
        EXPECT_EQ(f.Timer25(36).enabled(), c.fillHoldOn);
    }
}

// The choice is a Variant and may be empty, text or a number: empty counts as 0, the text "1" as
// the number 1, and a value outside the list opens nothing, which the null address stands for.
TEST_F(ListGestureTest, WebDictionaryByTheChoiceAndTheWord) {
    platform::shell::RecordingDesktop desktop;
    Form1& f = onList();
    struct Case {
        const char* what;
        platform::runtime::Variant choice;
        QString word;
        const char* address;
    } cases[] = {
        {"never chosen: the first, English-Chinese", {}, u"look at"_s, "https://dict.cn/look%20at"},
        {"1 as text", u"1"_s, u"look at"_s,
         "https://cn.bing.com/dict/search?q=look%20at&mkt=zh-CN"},
        {"2", 2, u"apple"_s,
         "https://dictionary.cambridge.org/dictionary/english-chinese-simplified/apple"},
        {"3, an empty word: the bare address", 3, {}, "https://dict.youdao.com/search?q=&le=eng"},
        {"7 opens nothing", u"7"_s, u"apple"_s, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop.openedUrls.clear();
        f.DicIndex = c.choice;
        f.OpenWebDictionary(c.word);
        if (!c.address) {
            EXPECT_TRUE(desktop.openedUrls.isEmpty());
            continue;
        }
        ASSERT_EQ(desktop.openedUrls.size(), 1);
        // The fully encoded form is needed because the default toString turns %20 back into a
        // blank, and the comparison would then miss how the word was encoded.
        EXPECT_EQ(desktop.openedUrls.first().toString(QUrl::FullyEncoded),
                  QString::fromUtf8(c.address));
    }
}

// Follows the 250 ms timer through its rules: a new row restarts it, the same row does not, a
// revealed word never starts it, and neither does another view.
TEST_F(ListGestureTest, HoverInTheListenViewReadsTheWordItRestsOn) {
    Form1& f = onList();
    f.WordStudyIndex = 3;
    f.ListMode();
    // 0 matches none of the rows used here, so the first move counts as entering a new row.
    f.HoverRowIndex = 0;
    // Three rows crossed within 250 ms: only the last is read.
    for (int row : {1, 2, 3}) {
        // The moves come at 0, 100 and 200 ms, and each restarts the timer. When the loop ends,
        // 300 ms have passed in all but only 100 ms on row 3, so nothing has been read.
        f.EnglishClickLabel_MouseMove(row, 0, 0, 0, 0);
        clock_.advance(100);
    }
    EXPECT_EQ(f.ListRowIndex.toVal(), 3);
    EXPECT_TRUE(f.ModeShape(29).isVisible());
    EXPECT_EQ(f.ModeShape(29).left(), f.EnglishClickLabel(3).left() - 30 * f.DpiRatio);
    EXPECT_EQ(f.ModeShape(29).width(), f.EnglishClickLabel(3).width() + 30 * f.DpiRatio);
    // Completes the 250 ms on row 3 (100 + 150). The timer then makes the row's word current,
    // reads it and starts timer 13, which puts the read icon back.
    clock_.advance(150);
    EXPECT_EQ(f.f.toVal(), 2) << "the row's sentence";
    EXPECT_EQ(f.CurrentWord.toText(), u"apple"_s);
    EXPECT_TRUE(f.Timer25(13).enabled());
    clock_.advance(200);
    EXPECT_FALSE(f.Timer25(13).enabled());
    EXPECT_FALSE(f.Timer25(14).enabled());

    // Resting on the same row, or back to it through the list's background: nothing more.
    f.EnglishClickLabel_MouseMove(3, 0, 0, 0, 0);
    // The list's own background leaves HoverRowIndex at 3, so coming back to row 3 is no new row.
    // The panel around the list, used further down, makes the form forget the row.
    f.WordListPicture_MouseMove(0, 0, 0, 0);
    f.ChineseClickLabel_MouseMove(3, 0, 0, 0, 0);
    EXPECT_FALSE(f.Timer25(14).enabled());
    // Back through a panel around the list: read again.
    f.AllWordMainPicture_MouseMove(0, 0, 0, 0);
    f.EnglishClickLabel_MouseMove(3, 0, 0, 0, 0);
    EXPECT_TRUE(f.Timer25(14).enabled());
    // Lets the pending reading run out, so that the next check does not find its timer still on.
    clock_.advance(300);

    // A revealed word is not read; hidden again, it is.
    click(f, 1, false);
    // Row 1 now has the model's colour, so ListRowHover skips the listening branch and leaves
    // HoverRowIndex untouched too.
    f.EnglishClickLabel_MouseMove(1, 0, 0, 0, 0);
    EXPECT_FALSE(f.Timer25(14).enabled());
    click(f, 1, false);
    f.HoverRowIndex = 0;
    f.EnglishClickLabel_MouseMove(1, 0, 0, 0, 0);
    EXPECT_TRUE(f.Timer25(14).enabled());

    // Outside the listen view: no frame, no reading.
    f.Timer25(14).setEnabled(false);
    f.WordStudyIndex = 1;
    f.ListMode();
    // Row 2 must count as newly entered, so that the silence below comes from the view and not
    // from a row already rested on.
    f.HoverRowIndex = 0;
    f.EnglishClickLabel_MouseMove(2, 0, 0, 0, 0);
    EXPECT_FALSE(f.ModeShape(29).isVisible());
    EXPECT_FALSE(f.Timer25(14).enabled());
}

TEST_F(ListGestureTest, AnotherRowHidesTheBadgesAndTheTipUnlessTheMenuOpenedIt) {
    Form1& f = onList();
    for (bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu);
        // Set again for each case because the move below leaves it at 2, and a move within the
        // same row hides nothing.
        f.MovedLabelIndex = 1;
        f.Picture7(71).setVisible(true);
        f.Picture7(49).setVisible(true);
        f.MenuWordSen = fromMenu;
        f.EnglishClickLabel_MouseMove(2, 0, 0, 0, 0);
        EXPECT_FALSE(f.Picture7(71).isVisible());
        EXPECT_EQ(f.Picture7(49).isVisible(), fromMenu);
        EXPECT_EQ(f.MovedLabelIndex.toVal(), 2);
    }
}

// Checks the tip's measurements against the labels it was built from. On one line the tip is as
// wide as its content; when the words wrap it takes the whole room beside the row's word.
TEST_F(ListGestureTest, TheTipLaysTheSentenceOutBesideTheRow) {
    const float r = 1;
    struct Case {
        const char* what;
        QStringList sentence;
        float room;  // the canvas width beside the row's word
        bool yaHei;
        bool severalLines;
    } cases[] = {
        {"one line", {u"Tom"_s, u"likes"_s, u"apples"_s, u"."_s}, 12000, false, false},
        {"several lines",
         {u"Tom"_s, u"likes"_s, u"apples"_s, u"and"_s, u"pears"_s, u"."_s},
         1800,
         false,
         true},
        {"YaHei", {u"Tom"_s, u"likes"_s, u"apples"_s, u"."_s}, 12000, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList tokens;
        for (const QString& w : c.sentence) {
            // Only "Tom" is marked as a new word, so the list has it as row 1, and it is also word
            // 1 of the sentence, the one that must take the marking colour. The full stop stays
            // bare, without fields.
            tokens << (w == u"."_s ? w : token(w, w.toLower(), w == u"Tom"_s));
        }
        Form1& f = onList({sentence(tokens, 1)});
        f.AllYaHei = c.yaHei;
        // A marking colour of its own, so that the row's word is told from the others.
        f.ToolColor = platform::forms::rgb(0, 128, 255);
        f.ListRowIndex = 1;
        f.WordInLesson();
        // Works the width formula backwards: the word's width and the 330 margin are added here
        // and taken off again in W, so W comes out as the case's room, 12000 or 1800.
        f.AllWordMainPicture.setWidth(c.room + f.WordEnglishLabel(1).width() + 330 * f.DpiRatio);
        f.Timer25(46).setEnabled(false);
        f.WordSenTip();
        const float d = f.DpiRatio * r;
        const float W = f.AllWordMainPicture.width() - f.WordEnglishLabel(1).width() - 330 * d;
        const int n = static_cast<int>(c.sentence.size());
        EXPECT_TRUE(f.Picture7(49).isVisible());
        EXPECT_TRUE(f.Timer25(46).enabled());
        EXPECT_EQ(f.SenTipLabel(1).left(), 137 * d);
        const auto& last = f.SenTipLabel(n);
        // Label 0 is the hidden template on the first line's height, so a last word lower than it
        // means that the sentence wrapped.
        EXPECT_EQ(last.top() > f.SenTipLabel(0).top(), c.severalLines);
        if (c.severalLines) {
            EXPECT_EQ(f.Picture7(49).width(), W);
            for (int i = 2; i <= n; ++i) {
                if (f.SenTipLabel(i).top() > f.SenTipLabel(i - 1).top()) {
                    EXPECT_EQ(f.SenTipLabel(i).left(), f.SenTipLabel(1).left());
                }
            }
        } else {
            const float words = last.left() + last.width() + 180;
            const float chinese = f.Label1(227).left() + f.Label1(227).width();
            // The tip has to hold both the English line and the Chinese one under it, so the wider
            // of the two decides.
            EXPECT_EQ(f.Picture7(49).width(), std::max(words, chinese));
        }
        EXPECT_EQ(f.ModeShape(37).width(), f.Picture7(49).width());
        // With YaHei the gaps are smaller, 15 in place of 60 above the Chinese line and 45 in
        // place of 90 below it.
        EXPECT_EQ(f.Label1(227).top(), last.top() + last.height() + (c.yaHei ? 15 : 60) * d);
        EXPECT_EQ(f.Picture7(49).height(),
                  f.Label1(227).top() + f.Label1(227).height() + (c.yaHei ? 45 : 90) * d);
        EXPECT_EQ(f.SenTipLabel(1).foreColor(), int(f.ToolColor.toVal())) << "the row's word";
        EXPECT_EQ(f.SenTipLabel(n).mousePointer(), 1) << "punctuation takes the arrow";
        EXPECT_EQ(f.SenTipLabel(1).mousePointer(), 99);
        EXPECT_EQ(f.CurrentReadCount.toVal(), 0) << "the sentence plays";
        EXPECT_TRUE(f.ReadTimer.enabled());
        // The next case builds its own lesson and form, so the forms are reset here; f must not be
        // used after this.
        platform::forms::Forms::reset();
    }
}

// The tip normally hangs under the row, starting at the right edge of its word, and changes to the
// side above when there is no room below.
TEST_F(ListGestureTest, TheTipKeepsInsideTheWindowAndGoesAboveARowNearTheBottom) {
    Form1& f = onList();
    f.show();
    f.ListRowIndex = 1;
    f.WordInLesson();
    f.WordSenTip();
    const auto& tip = f.Picture7(49);
    EXPECT_LE(tip.top() + tip.height(), f.height() - 405 * f.DpiRatio + 1);
    EXPECT_LE(tip.left() + tip.width(), f.width());
    f.hdw();
    // A row's position is relative to the list, which sits inside three more pictures, so their
    // tops are added up to compare it with the tip's place in the window.
    const float containers = f.AllWordModePicture.top() + f.AllWordTextPicture.top() +
                             f.AllWordMainPicture.top() + f.WordListPicture.top();
    EXPECT_EQ(tip.left(), f.WordListPicture.left() + f.EnglishClickLabel(1).left() +
                              f.AllWordModePicture.left() + f.WordEnglishLabel(1).width());
    // Whether the tip fits below depends on the measured heights, so the place under the row is
    // demanded only when the window has room for it.
    if (containers + f.EnglishClickLabel(1).top() + f.EnglishClickLabel(1).height() +
            tip.height() <=
        f.height()) {
        EXPECT_EQ(tip.top(),
                  containers + f.EnglishClickLabel(1).top() + f.EnglishClickLabel(1).height());
    }
    // A row near the window's bottom: the tip stands above it.
    f.WordListPicture.setTop(f.height());
    f.hdw();
    // The list was pushed down by a whole window height, so nothing fits below the row; the tip's
    // bottom edge then meets the row's top.
    EXPECT_EQ(tip.top(), f.AllWordModePicture.top() + f.AllWordTextPicture.top() +
                             f.AllWordMainPicture.top() + f.WordListPicture.top() +
                             f.EnglishClickLabel(1).top() - tip.height());
}

TEST_F(ListGestureTest, AWordOfTheTipBecomesTheCurrentWord) {
    Form1& f = onList();
    f.ListRowIndex = 2;
    f.WordInLesson();
    f.WordSenTip();
    f.SenTipLabel_Click(4);  // "."
    EXPECT_EQ(f.SenCurrentWord.toVal(), 4);
    // Punctuation moves the position in the sentence but is no word to study, so the current word
    // remains the row's.
    EXPECT_EQ(f.CurrentWord.toText(), u"like"_s);
    f.SenTipLabel_Click(3);
    EXPECT_EQ(f.CurrentWord.toText(), u"apple"_s);
    EXPECT_EQ(f.CurrentWriteIndex.toVal(), 3);
    EXPECT_TRUE(f.Picture7(49).isVisible()) << "the tip stays";
}

// Each edit is typed into the card's box and saved by the box losing the focus. The result is
// looked for in four places: the card, the entry in memory, the stored library and the list row.
TEST_F(ListGestureTest, TheCardsPhoneticAndMeaningEditsRewriteTheEntry) {
    struct Case {
        const char* what;
        int sentence;
        int word;
        bool pron;
        QString typed;
        QString stored;
        bool rowChanged;
    } cases[] = {
        {"the phonetic of a new word", 2, 2, true, u"lk"_s, u"$like[lk]喜欢$"_s, true},
        {"the phonetic of a word that is not new", 3, 2, true, u"tr"_s, u"$tree[tr]树$"_s, false},
        {"a typed separator is made full-width", 2, 2, true, u"l$k]"_s, u"$like[l＄k］]喜欢$"_s,
         true},
        {"the meaning: \"； \" closes up", 2, 2, false, u"甲； 乙"_s, u"$like[laɪk]甲；乙$"_s,
         true},
        {"the meaning: a line break becomes a blank", 2, 2, false, u"甲\r\n乙"_s,
         u"$like[laɪk]甲 乙$"_s, true},
        {"the meaning: the semicolon rule runs first", 2, 2, false, u"甲；\r\n乙"_s,
         u"$like[laɪk]甲； 乙$"_s, true},
        {"the meaning unchanged still saves", 2, 2, false, u"喜欢"_s, u"$like[laɪk]喜欢$"_s, true},
    };
    Form1& f = onList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forgetStartWord(f);
        // Neighbouring entries share one dollar sign, and the brackets fence off the phonetic. A
        // typed $ or ] would therefore cut an entry in two, which is why both are stored
        // full-width.
        f.WordData = u"$tom[tɒm]汤姆$like[laɪk]喜欢$tree[triː]树$"_s;
        // The list is emptied and filled again from the restored entries, so the rows do not carry
        // the edits of the case before.
        f.WordListText = u"$"_s;
        f.LoadWordList();
        choose(f, c.sentence, c.word);
        f.CurrentWord = f.WordLemma;
        f.FindCurrentWord();
        WordPictureForm& card = wordPictureForm();
        if (c.pron) {
            f.EditWordPron();
            card.Text1(4).setText(c.typed);
            f.LostFocus4();
            EXPECT_FALSE(card.Text1(4).isVisible());
            EXPECT_FALSE(card.Picture7(48).isVisible());
            EXPECT_EQ(card.Label1(90).left(), card.WordPronTextLabel.left() +
                                                  card.WordPronTextLabel.width() + 30 * f.DpiRatio);
        } else {
            f.EditWordChinese();
            // The order of the rules shows in "甲；", line break, "乙": the semicolon rule finds no
            // blank to remove, then the break becomes a blank, and that blank stays.
            card.Text1(6).setText(c.typed);
            f.LostFocus6();
            EXPECT_FALSE(card.Text1(6).isVisible());
            // Takes the meaning out of the entry: for "$like[laɪk]喜欢$" the part after the bracket
            // is "喜欢$", and chopping one character leaves "喜欢".
            EXPECT_EQ(card.WordChineseTextLabel.caption(), c.stored.section(u']', 1).chopped(1));
        }
        EXPECT_TRUE(f.WordData.contains(c.stored)) << f.WordData.toStdString();
        EXPECT_TRUE(lib().contains(c.stored));
        if (c.pron) {
            // Row 2 belongs to "like". Editing "tree", which has no row because it is not new,
            // must leave that row's phonetic as it was.
            EXPECT_EQ(f.WordPronLabel(2).caption() != u"[laɪk]"_s, c.rowChanged);
        } else {
            EXPECT_EQ(f.WordChineseLabel(2).caption(),
                      c.rowChanged ? c.stored.section(u']', 1).chopped(1) : u"喜欢"_s);
        }
    }
}

// Tokens are matched by their second field, the word they belong to, and case counts: "like" and
// "likes" both carry "like" and change, "Like" carries "Like" and does not. The first field, the
// text as printed, stays.
TEST_F(ListGestureTest, TheCardsWordEditRenamesTheFormInTheCurrentSentenceOnly) {
    QStringList records = wordLesson();
    records[1] = sentence({token(u"I"_s, u"i"_s), token(u"like"_s, u"like"_s, true),
                           token(u"Like"_s, u"Like"_s), token(u"likes"_s, u"like"_s), u"."_s},
                          2);
    // The third sentence holds the same word, to show that the edit stops at the current sentence.
    records[2] = sentence({token(u"They"_s, u"they"_s), token(u"like"_s, u"like"_s), u"."_s}, 3);
    Form1& f = onList(records);
    choose(f, 2, 2);
    f.CurrentWord = f.WordLemma;
    f.FindCurrentWord();
    WordPictureForm& card = wordPictureForm();
    f.EditWordEnglish();
    // The dollar sign separates a token's fields, so it is expected back in full-width form, and
    // the line break is expected to vanish.
    card.Text1(5).setText(u"lik$e\r\n"_s);
    f.LostFocus5();
    const QString lesson = read(u"\\Book\\"_s + course(1) + u"\\1.dat"_s);
    EXPECT_TRUE(lesson.contains(u"^like$lik＄e$◆"_s)) << lesson.toStdString();
    EXPECT_TRUE(lesson.contains(u"^likes$lik＄e$"_s));
    EXPECT_TRUE(lesson.contains(u"^Like$Like$"_s)) << "case counts";
    EXPECT_TRUE(lesson.contains(u"^They$they$$$$$^like$like$"_s)) << "other sentences stay";
    EXPECT_FALSE(card.Text1(5).isVisible());
    EXPECT_TRUE(f.WordData.contains(u"$like["_s)) << "the entry stays under its word";
}

// A split turns one token into several, with the hyphen or blank between the parts as a token of
// its own, so the printed text stays the same. A phrase that already carries a spelling result is
// left alone.
TEST_F(ListGestureTest, APhraseSplitsIntoItsParts) {
    struct Case {
        const char* what;
        QString phrase;
        QString token;
        QStringList parts;
        QString expected;
    } cases[] = {
        {"a hyphenated pair",
         u"look-up"_s,
         u"look-up$look-up$$$$$"_s,
         {u"look"_s, u"up"_s},
         u"^look$look$$$$$^-^up$up$$$$$^"_s},
        {"two words, a new word no more",
         u"look at"_s,
         u"look at$look at$◆$$$$"_s,
         {u"look"_s, u"at"_s},
         u"^look$look$$$$$^ ^at$at$$$$$^"_s},
        {"four words: the last part keeps the rest",
         u"a b c d"_s,
         u"a b c d$a b c d$$$$$"_s,
         {u"a"_s, u"b"_s, u"c"_s},
         u"^a$a$$$$$^ ^b$b$$$$$^ ^c d$c$$$$$^"_s},
        {"a hyphen before a blank",
         u"ice-cream cone"_s,
         u"ice-cream cone$icc$$$$$"_s,
         {u"ice"_s, u"cream cone"_s},
         u"^ice$ice$$$$$^-^cream cone$cream cone$$$$$^"_s},
        {"a tested phrase stays whole",
         u"look at"_s,
         u"look at$look at$$（拼写正确）$$$"_s,
         {u"look"_s, u"at"_s},
         u"^look at$look at$$（拼写正确）$$$^"_s},
    };
    QStringList records;
    for (const Case& c : cases) {
        // Each case gets a sentence of its own, numbered from 1, so splitting one phrase cannot
        // disturb the next.
        records << sentence({c.token, u"."_s}, int(records.size()) + 1);
    }
    Form1& f = onList(records);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(f, ++n, 1);
        f.CurrentWriteIndex = 1;
        f.SenWordIndex = 1;
        f.GetWordToken();
        WordPictureForm& card = wordPictureForm();
        const int rows[] = {153, 158, 161};
        for (int k = 0; k < 3; ++k) {
            // The parts are read from three labels on the card. Unused ones are emptied, or a part
            // from an earlier case would be taken for one of this phrase.
            card.Label1(rows[k]).setCaption(k < c.parts.size() ? c.parts.at(k) : QString());
        }
        dialogs.clearRecords();
        f.CutWord();
        const QString lesson = read(u"\\Book\\"_s + course(1) + u"\\1.dat"_s);
        // With three labels, "a b c d" ends in a token that prints "c d" but belongs to the word
        // "c", so no text is lost from the sentence.
        EXPECT_TRUE(lesson.contains(c.expected)) << lesson.toStdString();
        ASSERT_FALSE(dialogs.messages().isEmpty());
        // The closing message is expected in every case, the phrase that stays whole included.
        EXPECT_EQ(dialogs.lastMessage().text, u"词组拆分完毕"_s);
        EXPECT_EQ(dialogs.lastMessage().title, u"提示"_s);
    }
}

// Follows one study from the click to the disk: the click makes "apple" current and counts it, and
// after the exit the entry must stand in the saved file.
TEST_F(ListGestureTest, EndToEndAClickedRowWordIsStudiedAndSavedAtExit) {
    Form1& f = onList();
    f.show();
    click(f, 3, false);
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_EQ(f.CurrentWord.toText(), u"apple"_s);
    f.ExitCommand_Click();
    EXPECT_TRUE(read(u"\\SETTING\\WordData.dat"_s).contains(u"*apple$"_s));
}

}  // namespace
}  // namespace Didede
