// The word card window: its load, the drag, the auto-hide, the presses and releases on its words
// and icons with the long presses, the level and class tips, the keypad, the editors' keys and
// commits, the explanation boxes and the word-form help.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "Didede/dictionary/text_view_window.h"
#include "Didede/dictionary/word_card_fixture.h"
#include "Didede/video/form26.h"
#include "platform/forms/fonts.h"
#include "platform/shell/shell.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

// Each test opens the window with onCards() and then drives the card through real presses,
// releases and hovers or direct handler calls. Time moves only when clock_ is advanced, so the
// hold and hide delays are exact, and dialogs records message boxes and popups instead of waiting
// for a user.
class WordCardWindow : public WordCardTest {
  protected:
    // The card of "look after" (two part rows) shown beside the pointer.
    WordPictureForm& shownPhrase(Form1& f) {
        WordPictureForm& card = cardFor(f, u"look after"_s, u"look after"_s, u"照顾"_s);
        f.ShowWordPicture();
        // One step of the clock runs what the showing left on a timer, so the tests work on the
        // card's settled layout.
        clock_.advance(1);
        return card;
    }
    // Gives the text of the newest recorded message. Tests that expect no message, or a message
    // from one particular action, clear the records first.
    QString lastMessage() { return actions::lastMessageText(dialogs); }
};

TEST_F(WordCardWindow, TheLoadMakesItTopmostAndAt96DpiWithoutYaHeiChangesLittleElse) {
    Form1& f = onCards();
    // WinOrder picks the font variant while the form loads, so it is set before load(). The
    // unload() makes the load run afresh even if the card was loaded already.
    f.WinOrder = 0;
    WordPictureForm& card = wordPictureForm();
    card.unload();
    card.load();
    EXPECT_TRUE(card.isTopmost());
    EXPECT_FALSE(card.showInTaskbar());
    EXPECT_EQ(card.borderStyle(), 0);
    EXPECT_EQ(card.Label1(4).fontName(), u"Arial"_s);
    EXPECT_EQ(card.Label3.fontName(), u"新宋体"_s);
    // 45 is the place without YaHei; the YaHei variant puts the same label at 0.
    EXPECT_FLOAT_EQ(card.Label3.top(), 45);
    EXPECT_FLOAT_EQ(card.width(), 7425);
    EXPECT_FALSE(card.isVisible());
}

TEST_F(WordCardWindow, TheYaHeiVariantMovesItsLabelsUpAndShowsTheDot) {
    Form1& f = onCards();
    f.WinOrder = 1;
    WordPictureForm& card = wordPictureForm();
    card.unload();
    card.load();
    EXPECT_EQ(card.Label3.fontName(), u"微软雅黑"_s);
    EXPECT_FLOAT_EQ(card.Label3.top(), 0);
    EXPECT_EQ(card.Text1(6).fontName(), u"微软雅黑"_s);
    // The phonetic keeps its own font in this variant too, as its caption holds key letters such
    // as "lUk" that have to be drawn as phonetic symbols.
    EXPECT_EQ(card.WordPronTextLabel.fontName(), u"pron"_s);
    EXPECT_EQ(card.Label2.fontName(), u"Arial"_s);
    EXPECT_FLOAT_EQ(card.Label2.top(), 15);
    EXPECT_TRUE(card.Label2.isVisible());
    EXPECT_FLOAT_EQ(card.Picture7(47).left(), 120);
}

TEST_F(WordCardWindow, AtAnotherDpiTheLoadScalesTheCardAndItsControls) {
    Form1& f = onCards();
    f.WinOrder = 0;
    f.DPI = 120;
    // The ratio is 96 / 120 = 0.8. Positions, sizes and font sizes all shrink by it: the width
    // 7425 becomes 5940, the strip's top 4695 becomes 3756 and a 9 point font becomes 7.2.
    f.DpiRatio = 0.8f;
    WordPictureForm& card = wordPictureForm();
    card.unload();
    card.load();
    EXPECT_FLOAT_EQ(card.width(), 7425 * 0.8f);
    EXPECT_FLOAT_EQ(card.Picture1.top(), 4695 * 0.8f);
    EXPECT_FLOAT_EQ(card.Label3.fontSize(), 9 * 0.8f);
    EXPECT_FALSE(card.isVisible()) << "the card shows only when a word fills it";
    // Puts back the 96 DPI values this test changed on the main form.
    f.DPI = 96;
    f.DpiRatio = 1;
}

TEST_F(WordCardWindow, ThePointerOnTheCardWithin200MsKeepsItAndRestingOnThePageHidesIt) {
    Form1& f = onCards();
    WordPictureForm& card = shownPhrase(f);
    // Edit mode would pin the card and the hide timer could not take it away, so it is switched
    // off before the timer is tried.
    f.WordEditMode = false;
    f.Timer25(26).setEnabled(true);
    // The pointer arrives at 150 ms, before the 200 ms are over. The next 200 ms bring the total
    // to 350 ms, well past the first deadline, and the card must still be there.
    clock_.advance(150);
    actions::hover(card.WordPicture, 50, 50);
    clock_.advance(200);
    EXPECT_TRUE(card.isVisible());
    // Armed again, now with no pointer movement over the card, so the same 200 ms hide it.
    f.Timer25(26).setEnabled(true);
    clock_.advance(200);
    EXPECT_FALSE(card.isVisible());
}

TEST_F(WordCardWindow, OnlyTheLeftButtonAloneDragsTheCard) {
    Form1& f = onCards();
    WordPictureForm& card = shownPhrase(f);
    card.move(3000, 3000);
    actions::pressMouse(card.WordPicture, vbLeftButton, 0, 90, 90);
    // With the right button held as well, the movement must be ignored and the card stays at 3000,
    // 3000. The grab point from the press is kept, so the left-only move below still works from
    // it.
    actions::moveMouse(card.WordPicture, vbLeftButton | vbRightButton, 0, 390, 300);
    EXPECT_FLOAT_EQ(card.left(), 3000);
    EXPECT_FLOAT_EQ(card.top(), 3000);
    // The grab point stays under the pointer.
    actions::moveMouse(card.WordPicture, vbLeftButton, 0, 390, 300);
    // The card moves by the pointer's distance from the grab point: 390 - 90 = 300 to the right
    // and 300 - 90 = 210 down, giving 3300 and 3210.
    EXPECT_FLOAT_EQ(card.left(), 3300);
    EXPECT_FLOAT_EQ(card.top(), 3210);
    actions::releaseMouse(card.WordPicture, vbLeftButton, 0, 390, 300);
    (void)f;
}

TEST_F(WordCardWindow, ALongLeftPressOnAPartWordLeadsIntoWordStudyAShortOnePlaysIt) {
    Form1& f = onCards();
    WordPictureForm& card = shownPhrase(f);
    platform::forms::Label& part = card.Label1(158);
    platform::forms::Image& sound = card.IconImage(35);
    // Taken before any press, because the pressed look shifts the icon and the release has to
    // bring it back to exactly this place.
    const QPointF soundAt(sound.left(), sound.top());
    // One press: which button, how many milliseconds it is held, whether the Ctrl flag is set, and
    // whether it must count as a long press. The right button held for 400 ms shows that time
    // alone is not enough; only the left button leads into word study.
    struct Case {
        int button;
        int held;
        bool ctrl;
        bool longPress;
    } cases[] = {{vbLeftButton, 100, false, false},
                 {vbLeftButton, 100, true, false},
                 {vbRightButton, 400, false, false},
                 // Last: the hand-over lays the card out again for the word study panel.
                 {vbLeftButton, 300, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button * 1000 + c.held + c.ctrl);
        // A marker text: if it is still there after the release, no entry was looked up in this
        // round.
        f.RichTextBox5.setText(u"-"_s);
        // Made anew in each round, so the count of opened pages below covers this press only.
        platform::shell::RecordingDesktop desktop;
        f.AllSetWord = c.ctrl;
        // Set to true so that finding it false after the release proves that the release cleared
        // it.
        f.WordEditMode = true;
        actions::pressMouse(part, c.button, 0, 20, 20);
        EXPECT_EQ(f.CurrentWordCut.toText(), u"after"_s);
        EXPECT_EQ(f.ViewMode.toVal(), 1);
        // 15 twips are one pixel at 96 DPI, so the icon beside the word moves one pixel while the
        // button is down.
        EXPECT_FLOAT_EQ(sound.left(), soundAt.x() + 15) << "pressed look";
        // The box may stay hidden only when its label has no text to show.
        EXPECT_TRUE(card.Picture7(1).isVisible() || card.Label1(1).caption().isEmpty());
        // Hidden after the press, so that if the panel is visible below, the hold opened it.
        f.Picture7(63).setVisible(false);
        clock_.advance(c.held);
        // Held, the word study panel opens with its return hint.
        EXPECT_EQ(f.Picture7(63).isVisible(), c.longPress);
        actions::releaseMouse(part, c.button, 0, 20, 20);
        // The release has to stop the long-press timer, or a short press would still turn into a
        // long one after the button is up.
        EXPECT_FALSE(f.Timer25(41).enabled());
        EXPECT_FALSE(f.WordEditMode);
        // After a long press the card has been laid out again, so the icon's old place no longer
        // applies.
        if (!c.longPress) {
            EXPECT_FLOAT_EQ(sound.left(), soundAt.x());
            EXPECT_FLOAT_EQ(sound.top(), soundAt.y());
        }
        EXPECT_EQ(f.CurrentDic.toText(), u"after"_s);
        EXPECT_NE(f.RichTextBox5.text(), u"-"_s) << "the part word's entry looked up";
        // With Ctrl the web dictionary's page of the word opens.
        EXPECT_EQ(desktop.openedUrls.size(), c.ctrl ? 1 : 0);
        if (c.ctrl) {
            EXPECT_TRUE(desktop.openedUrls.value(0).toString().endsWith(u"dict.cn/after"_s))
                << desktop.openedUrls.value(0).toString().toStdString();
        }
    }
}

TEST_F(WordCardWindow, TheHeadwordAreaAndTheMoreIconArmTheirLongPressesAndOpenTheMenu) {
    Form1& f = onCards();
    WordPictureForm& card = shownPhrase(f);
    actions::pressMouse(card.IconImage(25), vbLeftButton, 0, 10, 10);
    EXPECT_TRUE(f.Timer25(41).enabled());
    actions::releaseMouse(card.IconImage(25), vbLeftButton, 0, 10, 10);
    EXPECT_FALSE(f.Timer25(41).enabled());
    // Cleared first so that the press itself must set it.
    f.ski = false;
    actions::pressMouse(card.WordMoreImage, vbLeftButton, 0, 10, 10);
    EXPECT_TRUE(f.ski);
    clock_.advance(300);
    EXPECT_EQ(f.ModeIndex.toVal(), 9) << "held, the word fill opens";
    EXPECT_TRUE(f.Picture7(59).isVisible());
    actions::releaseMouse(card.WordMoreImage, vbLeftButton, 0, 10, 10);
    // Clicks: the word menu, or with Ctrl the web page of the headword (the phrase shown again,
    // as the word fill made its own word current).
    shownPhrase(f);
    // Made visible by hand, so that the click on the more icon has something to hide.
    f.Picture7(63).setVisible(true);
    // Popups are compared with this count, because the fixture's record may already hold some.
    const qsizetype popped = dialogs.popups().size();
    actions::click(card.WordMoreImage);
    EXPECT_FALSE(f.Picture7(63).isVisible());
    ASSERT_EQ(dialogs.popups().size(), popped + 1) << "the word menu pops up";
    EXPECT_TRUE(dialogs.popups().last().contains(u"查看单词详解"_s));
    platform::shell::RecordingDesktop desktop;
    // Stands for Ctrl being held; the click reads this flag and clears it afterwards.
    f.AllSetWord = true;
    actions::click(card.IconImage(25));
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    // The headword has a space, which must reach the address as %20. The fully encoded form is
    // compared because a plain toString() could show it as a space again.
    EXPECT_EQ(desktop.openedUrls[0].toString(QUrl::FullyEncoded),
              u"https://dict.cn/look%20after"_s);
    EXPECT_FALSE(f.AllSetWord) << "the held-key flags are cleared";
    EXPECT_EQ(dialogs.popups().size(), popped + 1) << "no menu with Ctrl";
}

// A press held on the more icon opens the word fill; its release then opens no word menu over the
// word fill (the release ends the long press, it is no click of its own). A short click still
// opens the menu.
TEST_F(WordCardWindow, AHeldPressOnTheMoreIconOpensTheWordFillWithoutTheWordMenu) {
    Form1& f = onCards();
    WordPictureForm& card = shownPhrase(f);
    const qsizetype popped = dialogs.popups().size();
    actions::pressMouse(card.WordMoreImage, vbLeftButton, 0, 10, 10);
    clock_.advance(300);
    EXPECT_EQ(f.ModeIndex.toVal(), 9) << "held, the word fill opens";
    // The release still arrives after a hold, just as it does after a short click, so the card has
    // to remember that the long press already fired.
    actions::releaseMouse(card.WordMoreImage, vbLeftButton, 0, 10, 10);
    EXPECT_EQ(dialogs.popups().size(), popped) << "no word menu over the word fill";
    // The next short click is a click again.
    shownPhrase(f);
    actions::click(card.WordMoreImage);
    EXPECT_EQ(dialogs.popups().size(), popped + 1) << "a short click pops the menu";
}

TEST_F(WordCardWindow, TheLevelTipIsPulledInFromTheRightEdgeForTheHeadwordOnly) {
    Form1& f = onCards();
    WordPictureForm& card = shownPhrase(f);
    // The tip texts are indexed from the headword: icon 60 reads entry 0, and icon 62, a part
    // row's stars, reads entry 2.
    f.Label7[0] = u"三星级单词"_s;
    f.Label7[2] = u"一星级单词"_s;
    platform::forms::Image& stars = card.IconImage(60);
    stars.setVisible(true);
    // Only 200 twips are left to the right of the icon, so a tip that started at the icon's left
    // edge would run past the card. It is pulled back until 30 twips remain between it and the
    // edge.
    stars.setLeft(card.width() - 200);
    actions::hover(stars, 5, 5);
    platform::forms::PictureBox& tip = card.Picture7(58);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(card.Label1(254).caption(), u"三星级单词"_s);
    EXPECT_FLOAT_EQ(tip.left(), card.width() - tip.width() - 30);
    EXPECT_FLOAT_EQ(tip.top(), stars.top() + stars.height() + 30);
    platform::forms::Image& partStars = card.IconImage(62);
    partStars.setVisible(true);
    partStars.setLeft(card.width() - 200);
    actions::hover(partStars, 5, 5);
    EXPECT_EQ(card.Label1(254).caption(), u"一星级单词"_s);
    EXPECT_FLOAT_EQ(tip.left(), card.width() - 200) << "never pulled for a part row";
}

TEST_F(WordCardWindow, TheClassTipNamesTheWholeClassAndHugsTheRightEdge) {
    Form1& f = onCards();
    WordPictureForm& card = shownPhrase(f);
    card.Picture7(64).setVisible(true);
    // The tip drops the brackets of the tag and adds the word for vocabulary, so "(四级)" becomes
    // "四级词汇". The tag itself, brackets included, is what the release stores as the current level.
    for (const auto& [tag, text] :
         {std::pair{u"(初中)"_s, u"初中词汇"_s}, std::pair{u"(GRE)"_s, u"GRE词汇"_s},
          std::pair{u"(四级)"_s, u"四级词汇"_s}}) {
        SCOPED_TRACE(tag.toStdString());
        card.Label1(272).setCaption(tag);
        actions::hover(card.WordPicture, 5, 5);  // the surface clears the tip flags
        actions::hover(card.Label1(272), 5, 5);
        EXPECT_TRUE(card.Picture7(3).isVisible());
        EXPECT_EQ(card.Label1(3).caption(), text);
        EXPECT_FLOAT_EQ(card.Picture7(3).left(), card.width() - card.Picture7(3).width() - 30);
        EXPECT_FALSE(card.Picture7(58).isVisible());
        // Cleared so that the message read below comes from this release and not from the previous
        // tag.
        dialogs.clearRecords();
        actions::releaseMouse(card.Label1(272), vbLeftButton, 0, 5, 5);
        EXPECT_EQ(f.CurrentWordLevel.toText(), tag);
        EXPECT_TRUE(lastMessage().startsWith(u"当前单词为"_s)) << "the class explained";
    }
    actions::hover(card.WordPicture, 5, 5);
    EXPECT_FALSE(card.Picture7(3).isVisible());
}

TEST_F(WordCardWindow, TheHelpIconAndTheStripExplainInABox) {
    Form1& f = onCards();
    WordPictureForm& card = shownPhrase(f);
    struct Case {
        QString level, message;
    } cases[] = {{u"三星级单词"_s, u"三星级单词：单词表中要求听说读写的单词"_s},
                 {u"二星级单词"_s, u"二星级单词：单词表中要求听说认读的单词"_s},
                 {u"一星级单词"_s, u"一星级单词：单词表之外单词"_s},
                 {u""_s, u""_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level.toStdString());
        dialogs.clearRecords();
        // The click of the round before hid the card, so it is shown again. The level is set after
        // the showing, so the click reads the text of this case.
        f.ShowWordPicture();
        f.Label7[0] = c.level;
        card.Picture7(58).setVisible(true);
        actions::click(card.IconImage(0));
        // The card hides in every case, also for the empty level, which brings up no message at
        // all.
        EXPECT_FALSE(card.isVisible());
        EXPECT_EQ(lastMessage(), c.message);
    }
    f.ShowWordPicture();
    card.Picture1.setVisible(true);
    card.Image1.setVisible(true);
    actions::releaseMouse(card.Image1, vbLeftButton, 0, 5, 5);
    EXPECT_TRUE(lastMessage().startsWith(u"当学习次数达到一定次数时将该单词设为已掌握"_s));
    actions::click(card.Label3);
    EXPECT_TRUE(lastMessage().startsWith(u"当前单词的学习次数"_s));
    actions::hover(card.Image1, 5, 5);
    EXPECT_TRUE(card.Picture7(4).isVisible());
    EXPECT_FLOAT_EQ(card.Picture7(4).left(), card.Image1.left() + card.Image1.width() + 1);
    f.Label7[0] = u"二星级单词"_s;
    dialogs.clearRecords();
    card.IconImage(61).setVisible(true);
    card.IconImage_Click(61);
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(lastMessage(), u"二星级单词：单词表中仅作听、说要求的单词"_s);
}

TEST_F(WordCardWindow, TheKeypadTypesItsDigitAtTheCaret) {
    Form1& f = onCards();
    WordPictureForm& card = shownPhrase(f);
    platform::forms::TextBox& pron = card.Text1(4);
    pron.setVisible(true);
    card.Picture7(48).setVisible(true);
    pron.setText(u"abcd"_s);
    pron.setSelStart(1);
    pron.setSelLength(2);
    // The caret is after "a" with "bc" selected, so the key replaces the selection: "abcd" becomes
    // "a3d". The caret then stands after the 3, which is why the next key gives "a30d".
    actions::releaseMouse(card.Label1(211), vbLeftButton, 0, 5, 5);  // the third symbol: "3"
    EXPECT_EQ(pron.text(), u"a3d"_s);
    actions::releaseMouse(card.Label1(15), vbLeftButton, 0, 5, 5);  // the tenth digit: "0"
    EXPECT_EQ(pron.text(), u"a30d"_s);
    (void)f;
}

// "修改音标" as the learner uses it: the keys are clicked on the screen, where a click moves the
// focus; the box stays open with the keypad and takes each key at its caret, shows the symbols,
// and Enter puts the phonetic on the card.
TEST_F(WordCardWindow, KeysClickedOnTheScreenTypeIntoTheOpenPhoneticBox) {
    Form1& f = onCards();
    WordPictureForm& card = shownPhrase(f);
    card.show();
    platform::testing::paintNow();
    // Focus is given only inside the active window; without this the focus checks below would fail
    // whatever the card does.
    QApplication::setActiveWindow(card.widget());
    card.WordPronTextLabel.setCaption(u"lUk"_s);
    f.EditWordPron();
    platform::testing::paintNow();
    platform::forms::TextBox& box = card.Text1(4);
    ASSERT_TRUE(box.widget()->hasFocus());
    auto* line = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(line, nullptr);
    // The box keeps two forms of the text: text() returns the typed keys, "lUk", while the line
    // edit displays their symbols. Both are checked, since the keys are what gets stored.
    EXPECT_EQ(line->text(), u"lʊk"_s) << "the box shows the symbols";
    // The symbol row shows what each digit stands for; the row under it the digits.
    for (int k = 0; k < 10; ++k) {
        auto* symbol = qobject_cast<QLabel*>(card.Label1(209 + k).widget());
        auto* digit = qobject_cast<QLabel*>(card.Label1(6 + k).widget());
        ASSERT_TRUE(symbol && digit);
        // The digits run 1 to 9 and end with 0: k = 0 gives 1, k = 8 gives 9 and k = 9 gives 10 %
        // 10 = 0.
        EXPECT_EQ(digit->text(), QString::number((k + 1) % 10));
        EXPECT_EQ(symbol->text(), platform::forms::phoneticToIpa(QString::number((k + 1) % 10)));
        EXPECT_NE(symbol->text(), digit->text()) << "a phonetic symbol, not a digit";
    }
    actions::typeText(box, u"lUk"_s);          // over the selected old phonetic
    actions::clickOnScreen(card.Label1(209));  // the first symbol: "1"
    actions::clickOnScreen(card.Label1(15));   // the tenth digit: "0"
    EXPECT_TRUE(box.isVisible());
    EXPECT_TRUE(card.Picture7(48).isVisible());
    EXPECT_TRUE(box.widget()->hasFocus());
    EXPECT_EQ(box.text(), u"lUk10"_s);
    EXPECT_EQ(line->text(), u"lʊkɒʔ"_s);
    actions::pressKey(box, platform::forms::vbKeyReturn);
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(card.Picture7(48).isVisible());
    EXPECT_EQ(card.WordPronTextLabel.caption(), u"lUk10"_s);
    // The commit also writes the phonetic into the word's entry, between square brackets and as
    // keys, not symbols.
    EXPECT_TRUE(f.WordData.contains(u"[lUk10]"_s));
}

TEST_F(WordCardWindow, EnterInAnEditorCommitsThroughTheLostFocusWithoutALineBreak) {
    Form1& f = onCards();
    WordPictureForm& card = shownPhrase(f);
    // The user's click into an editor makes the card the active window.
    card.show();
    QApplication::setActiveWindow(card.widget());
    // Each commit closes its box; the meaning and the phonetic show on the card at once.
    const struct {
        int editor;
        // The label that must show the committed text at once; nullptr where the test checks no
        // label.
        platform::forms::Label* shown;
    } cases[] = {{6, &card.WordChineseTextLabel}, {4, &card.WordPronTextLabel}, {5, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        platform::forms::TextBox& box = card.Text1(c.editor);
        box.setVisible(true);
        box.setText(u"看护"_s);
        // The commit hangs on the box losing focus, so the box must hold the focus before Enter is
        // pressed.
        box.setFocus();
        f.WordEditMode = true;
        actions::pressKey(box, platform::forms::vbKeyReturn);
        EXPECT_EQ(box.text(), u"看护"_s) << "no line break";
        EXPECT_FALSE(box.isVisible());
        if (c.shown) {
            EXPECT_EQ(c.shown->caption(), u"看护"_s);
        }
        EXPECT_FALSE(f.WordEditMode);
    }
}

TEST_F(WordCardWindow, AClickOnTheMeaningPinsTheCardForItsEditor) {
    Form1& f = onCards();
    WordPictureForm& card = shownPhrase(f);
    f.WordEditMode = false;
    card.Text1(6).setVisible(false);
    actions::click(card.Label5(1));
    EXPECT_TRUE(f.WordEditMode);
    EXPECT_TRUE(card.Text1(6).isVisible()) << "the meaning's editor opens";
    // The same timer hides an unpinned card within 200 ms; here edit mode must hold it off.
    f.Timer25(26).setEnabled(true);
    clock_.advance(200);
    EXPECT_TRUE(card.isVisible()) << "a pinned card stays";
    // The phonetic's tutorial does not exist: the click does nothing.
    actions::click(card.WordPronTextLabel);
    EXPECT_TRUE(card.isVisible());
    EXPECT_TRUE(f.WordEditMode);
}

TEST_F(WordCardWindow, TheWordFormLineOpensItsHelpAndHidesTheCard) {
    Form1& f = onCards();
    // "goes" is a form of "go", so the card carries the word-form line whose labels 168 and 169
    // are clicked below.
    WordPictureForm& card = cardFor(f, u"go"_s, u"goes"_s, u"v. 去"_s);
    f.ShowWordPicture();
    // Without the help file: the card hides, nothing else shows.
    actions::releaseMouse(card.Label1(169), vbLeftButton, 0, 5, 5);
    EXPECT_FALSE(card.isVisible());
    // exists() is asked first, so textViewWindow() is not called when there is no such window.
    EXPECT_FALSE(platform::forms::Forms::exists<TextViewWindow>() && textViewWindow().isVisible());
    writeRtf(u"\\SETTING\\word.rtf"_s, u"单词的词形变化：复数、第三人称单数……"_s);
    // The first release hid the card, so it is shown again. This time another label of the line is
    // released, as either one opens the help.
    f.ShowWordPicture();
    actions::releaseMouse(card.Label1(168), vbLeftButton, 0, 5, 5);
    EXPECT_FALSE(card.isVisible());
    TextViewWindow& help = textViewWindow();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.caption(), u"单词词形变化说明"_s);
    EXPECT_TRUE(help.RichTextBox1.text().contains(u"第三人称单数"_s));
    // The help is for reading only, so its text box must refuse typing.
    EXPECT_TRUE(help.RichTextBox1.locked());
}

}  // namespace
}  // namespace Didede
