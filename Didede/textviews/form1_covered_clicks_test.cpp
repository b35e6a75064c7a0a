// The pointer on the covered text as the learner uses it: clicks on the English rows, the English
// labels and the Chinese rows in each cover variant, the reading by hover, the word under a right
// click, the canvas, the down button, the double click, and the Chinese labels elsewhere.
#include <QApplication>
#include <QPlainTextEdit>
#include <QWidget>
#include <cmath>

#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/modes/modes_fixture.h"
#include "Didede/textviews/covered_clicks_fixture.h"

namespace Didede {
namespace {

using platform::forms::vbInformation;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;
using platform::testing::click;
using platform::testing::doubleClick;
using platform::testing::hover;

using CoveredClicks = CoveredClicksTest;

// The press sound is asked for in the mouse-down handler and the release sound in mouse-up, so one
// complete click logs this pair in this order, and the comparison with sounds() checks the order
// too.
const QStringList kClickSounds = {QStringLiteral("MouDown.wav"), QStringLiteral("MouUp.wav")};

// Text2_MouseUp toggles the cover with variants 2 and 3, and plays only with variant 1. Variant 0
// does neither, but still makes the clicked sentence current.
TEST_F(CoveredClicks, ALeftClickOnAnEnglishRowInEachVariant) {
    const struct {
        int variant;
        bool toggles;  // the row is uncovered, and covered again by a second click
        bool plays;    // the sentence reads once from its start
    } cases[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        Form1& f = openCovered(c.variant);
        // The state is read from the window before the click, so the same expectation serves rows
        // that start covered and rows that start open.
        const bool coveredBefore = englishCovered(f, 3);
        EXPECT_EQ(coveredBefore, c.variant >= 2);
        click(f.Text2(3));
        EXPECT_EQ(f.f.toVal(), 3);
        EXPECT_EQ(sounds(), c.toggles ? kClickSounds : QStringList());
        EXPECT_EQ(englishCovered(f, 3), c.toggles ? !coveredBefore : coveredBefore);
        if (c.toggles) {
            // Uncovered: the template's text colour on the full text's background.
            EXPECT_EQ(f.Text2(3).backColor(), f.AllWordTextPicture.backColor());
        }
        // Sentence n starts at n.5 seconds, so a single seek to 3.5 means that row 3 was read once
        // from its beginning.
        EXPECT_EQ(seeks(), c.plays ? QStringList{QStringLiteral("3.5")} : QStringList());
        // State 3 is what the player reports while a sentence is being read.
        EXPECT_EQ(player().playState() == 3, c.plays);
        EXPECT_EQ(f.ReadTimer.enabled(), c.plays);
        clearRecords();
        click(f.Text2(3));
        // For variants 2 and 3 the second click undoes the first; for 0 and 1 neither click
        // changed the colours. Both ways the row ends as it began.
        EXPECT_EQ(englishCovered(f, 3), coveredBefore);
        if (c.toggles) {
            // A covered row has text and background in the one colour of Label1(220), which is
            // what hides the words while the text itself stays in the box.
            EXPECT_EQ(f.Text2(3).backColor(), f.Label1(220).backColor());
            EXPECT_EQ(f.Text2(3).foreColor(), f.Label1(220).backColor());
        }
        // Row 2 is never clicked. All rows start alike in a variant, so it must still match the
        // state row 3 had before its first click.
        EXPECT_FALSE(englishCovered(f, 2) != coveredBefore) << "other rows keep their cover";
        platform::forms::Forms::reset();
    }
}

TEST_F(CoveredClicks, AClickOnAnEnglishLabelInEachVariant) {
    for (int variant : {0, 1, 2, 3}) {
        SCOPED_TRACE(variant);
        Form1& f = openCovered(variant);
        const bool toggles = variant >= 2;
        const bool coveredBefore = labelCovered(f, 4);
        // Sentence 1 is made current first, so that a change to 4 can only come from the click.
        // The label's handler sets f inside its test for variants 2 and 3, and with 0 and 1 the
        // value must stay 1.
        f.f = 1;
        // The right button is used on purpose: the label handlers ignore which button was pressed,
        // unlike those of the text box, so this click toggles just as the left one below does.
        click(f.EnglishTextLabel(4), vbRightButton);
        EXPECT_EQ(f.f.toVal(), toggles ? 4 : 1);
        EXPECT_EQ(sounds(), toggles ? kClickSounds : QStringList());
        EXPECT_EQ(labelCovered(f, 4), toggles ? !coveredBefore : coveredBefore);
        if (toggles) {
            EXPECT_EQ(f.EnglishTextLabel(4).backStyle(), 0);
            click(f.EnglishTextLabel(4));
            // Covering a label paints its text in the template's background colour and makes its
            // own background opaque (style 1); uncovering restores the template's text colour and
            // style 0.
            EXPECT_TRUE(labelCovered(f, 4));
            EXPECT_EQ(f.EnglishTextLabel(4).foreColor(), f.EnglishTextLabel(0).backColor());
            EXPECT_EQ(f.EnglishTextLabel(4).backStyle(), 1);
        }
        EXPECT_TRUE(seeks().isEmpty()) << "a label click never plays";
        platform::forms::Forms::reset();
    }
}

TEST_F(CoveredClicks, AClickOnAChineseRowInEachVariant) {
    for (int variant : {0, 1, 2, 3}) {
        // The pad's mouse-up handler passes the click on to the text's handler and then does its
        // own two extra steps, so both targets must toggle the row alike and differ only in the
        // timer and the pin.
        for (bool pad : {false, true}) {
            SCOPED_TRACE(testing::Message() << variant << (pad ? " pad" : " text"));
            Form1& f = openCovered(variant);
            const bool toggles = variant == 1 || variant == 3;
            const bool coveredBefore = chineseCovered(f, 2);
            EXPECT_EQ(coveredBefore, toggles);
            // Sentence 5 is current before the click on row 2, so the value afterwards tells
            // whether the handler went into its toggling branch.
            f.f = 5;
            // The card is pinned, its timer runs and it is on screen before the click, so that
            // each thing the click switches off can be seen to change.
            f.WordEditMode = true;
            f.Timer25(26).setEnabled(true);
            Didede::wordPictureForm().show();
            click(pad ? static_cast<platform::forms::Control&>(f.ChinesePointLabel(2))
                      : f.ChineseTextLabel(2));
            EXPECT_EQ(f.f.toVal(), toggles ? 2 : 5);
            EXPECT_EQ(sounds(), toggles ? kClickSounds : QStringList());
            EXPECT_EQ(chineseCovered(f, 2), toggles ? !coveredBefore : coveredBefore);
            if (toggles) {
                // Text and pad together; the sentence is made current but never read.
                EXPECT_EQ(f.ChineseTextLabel(2).backStyle(), 0);
                EXPECT_EQ(f.ChinesePointLabel(2).backStyle(), 0);
                EXPECT_TRUE(seeks().isEmpty());
                EXPECT_NE(player().playState(), 3);
            }
            // The card closes in all four variants, because the handler hides it before it looks
            // at ClickMode.
            EXPECT_FALSE(Didede::wordPictureForm().isVisible());
            // The pad also stops the word card's hover-close and unpins the card.
            EXPECT_EQ(f.Timer25(26).enabled(), !pad);
            if (pad) {
                EXPECT_FALSE(f.WordEditMode);
            }
            if (toggles) {
                // The second click goes to the text even when the first went to the pad. Both
                // judge the cover by the text's colour, so either one can undo the other.
                click(f.ChineseTextLabel(2));
                EXPECT_TRUE(chineseCovered(f, 2));
                EXPECT_EQ(f.ChineseTextLabel(2).foreColor(), f.ChineseTextLabel(0).backColor());
                EXPECT_EQ(f.ChinesePointLabel(2).backStyle(), 1);
            }
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(CoveredClicks, WithBothCoveredEnteringARowReadsItOnce) {
    Form1& f = openCovered(3);
    // The first move onto covered row 4 finds another index in HoverSenIndex, makes the sentence
    // current, seeks to 4.5 and stores 4 there.
    hover(f.Text2(4));
    EXPECT_EQ(f.f.toVal(), 4);
    EXPECT_EQ(seeks(), QStringList{QStringLiteral("4.5")});
    EXPECT_EQ(f.ViewMode.toVal(), 1);
    // HoverSenIndex now holds 4, and the row's box, Chinese text and pad all compare with that one
    // field, so these three moves add no seek.
    hover(f.Text2(4));
    hover(f.ChineseTextLabel(4));  // the same sentence's Chinese
    hover(f.ChinesePointLabel(4));
    EXPECT_EQ(seeks().size(), 1);
    hover(f.ChineseTextLabel(5));  // the next sentence, English still covered
    EXPECT_EQ(f.f.toVal(), 5);
    EXPECT_EQ(seeks(), (QStringList{QStringLiteral("4.5"), QStringLiteral("5.5")}));
    EXPECT_TRUE(f.ReadTimer.enabled());

    // A row whose English is uncovered reads nothing, by its English or its Chinese.
    click(f.Text2(6));
    // The log is emptied after the uncovering click, so only the two hovers are judged. The colour
    // test that keeps them silent comes before HoverSenIndex is looked at.
    clearRecords();
    hover(f.Text2(6));
    hover(f.ChineseTextLabel(6));
    EXPECT_TRUE(seeks().isEmpty());
}

TEST_F(CoveredClicks, HoverReadsOnlyWithBothCovered) {
    for (int variant : {0, 1, 2}) {
        SCOPED_TRACE(variant);
        Form1& f = openCovered(variant);
        // Variant 2 does cover the English, yet this hover stays silent too: the handler asks for
        // variant 3 as well as for a covered row.
        hover(f.Text2(4));
        hover(f.ChineseTextLabel(5));
        EXPECT_TRUE(seeks().isEmpty());
        // Text2_MouseMove sets ViewMode before its early return, so the value changes even when
        // nothing is read: 1 with variants 1 and 3, otherwise 2.
        EXPECT_EQ(f.ViewMode.toVal(), variant == 1 ? 1 : 2);
        platform::forms::Forms::reset();
    }
}

TEST_F(CoveredClicks, HoverOverTheChineseTextForgetsHeldKeysButAlt) {
    Form1& f = openCovered(1);
    // All five flags are raised, but the handler clears only the first four; AllMiniWord is there
    // to show that the Alt flag survives.
    f.SenSetWord = true;
    f.AllSetWord = true;
    f.CtrlKeyDown = true;
    f.MarkWordFlag = true;
    f.AllMiniWord = true;
    hover(f.ChineseTextLabel(2));
    // SenSetWord is a Variant, so its reading as a flag may give no value. Taking true in that
    // case makes the check fail instead of passing unnoticed.
    EXPECT_FALSE(f.SenSetWord.toFlag().value_or(true));
    EXPECT_FALSE(f.AllSetWord);
    EXPECT_FALSE(f.CtrlKeyDown);
    EXPECT_FALSE(f.MarkWordFlag);
    EXPECT_TRUE(f.AllMiniWord);
    // The pad starts the word card's hover-close unless the card is pinned.
    f.WordEditMode = true;
    hover(f.ChinesePointLabel(2));
    EXPECT_FALSE(f.Timer25(26).enabled());
    f.WordEditMode = false;
    hover(f.ChinesePointLabel(2));
    EXPECT_TRUE(f.Timer25(26).enabled());
}

// The x (twips in the box) where the box's nearest boundary is `boundary`.
float xAtBoundary(platform::forms::TextBox& box, int boundary) {
    // Half the height puts the probe on the text line of a row that fills one line.
    const float y = box.height() / 2;
    // The scan runs from the left in steps of 5 twips and returns the first x that hits the
    // boundary, so it gives the left end of that boundary's zone.
    for (float x = 0; x < box.width(); x += 5) {
        if (box.charIndexAt(x, y) == boundary) {
            return x;
        }
    }
    // The failure is recorded without stopping the test; the 0 returned is just a position the
    // caller can still click.
    ADD_FAILURE() << "no boundary " << boundary << " in " << box.text().toStdString();
    return 0;
}

TEST_F(CoveredClicks, ARightClickLooksUpTheWordUnderThePointer) {
    // Blanks and punctuation are tokens too and count in the label numbers: in the first row
    // "Hello" is 1, "big" is 4 and "world" is 6.
    const std::vector<QStringList> lesson = {
        // "Hello, big world."
        {word(QStringLiteral("Hello")), QStringLiteral(","), QStringLiteral(" "),
         word(QStringLiteral("big")), QStringLiteral(" "), word(QStringLiteral("world")),
         QStringLiteral(".")},
        // "It isn't here."
        {word(QStringLiteral("It")), QStringLiteral(" "), word(QStringLiteral("isn't")),
         QStringLiteral(" "), word(QStringLiteral("here")), QStringLiteral(".")},
        // "12 34."
        {QStringLiteral("12"), QStringLiteral(" "), QStringLiteral("34"), QStringLiteral(".")},
    };
    // The boundary is the 1-based number of the character before it. In row 1, boundary 6 is the
    // comma, and stepping back to 5 finds "Hello". Boundary 9 is the i of "big", with ends 11 and
    // 7. In row 3 the search steps back to 1, still no letter, so both ends are 1 and no word is
    // looked up.
    const struct {
        const char* name;
        int row;
        int boundary;  // -1: past the row's end
        int label;     // 0: no word found
        const char* word;
    } cases[] = {
        {"on the comma after a word", 1, 6, 1, "Hello"},
        {"inside a word", 1, 9, 4, "big"},
        {"past the row's end", 1, -1, 6, "world"},
        {"on the t of isn't", 2, 8, 1, "t"},  // no label is "t"; "It" is the first holding one
        {"a row without letters", 3, 3, 0, ""},
    };
    for (bool ctrl : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (ctrl ? " with Ctrl" : ""));
            Form1& f = openCovered(2, lesson);
            // No row here has 99 tokens, so a 99 that is still there after the click proves that
            // the lookup wrote nothing.
            f.SenCurrentWord = 99;
            f.TextWordIndex = 99;
            // The flag is set directly, and the click below carries the Ctrl shift value 2 as
            // well, so the flag and the event agree.
            f.SenSetWord = ctrl;
            f.f = c.row;
            f.ShowSentence();
            // The record is kept from before the click, because the marks are judged by how many
            // were added and not by their total.
            const QString record = f.BasicLabel(c.row).caption();
            platform::forms::TextBox& box = f.Text2(c.row);
            // For the case past the end, x lies 15 twips inside the box's right edge, to the right
            // of the short text.
            const float x = c.boundary < 0 ? box.width() - 15 : xAtBoundary(box, c.boundary);
            click(box, vbRightButton, ctrl ? 2 : 0, x, box.height() / 2);
            EXPECT_EQ(f.f.toVal(), c.row) << "the sentence becomes current in every case";
            EXPECT_TRUE(sounds().isEmpty());
            EXPECT_TRUE(englishCovered(f, c.row)) << "a right click uncovers nothing";
            // Both ends are the 1-based places of non-letters, so the start also serves as the
            // 0-based index of the first letter and the length is end - start - 1: for "big", 11 -
            // 7 - 1 = 3 characters from index 7.
            const int end = static_cast<int>(f.WordEndPos.toVal());
            const int start = static_cast<int>(f.WordStartPos.toVal());
            // The lower bound of 0 matters for the row without letters: 1 - 1 - 1 gives -1, which
            // mid() takes as "up to the end of the text", not as an empty word.
            EXPECT_EQ(box.text().mid(start, std::max(0, end - start - 1)),
                      QString::fromUtf8(c.word));
            // With Ctrl held the word found is marked new; nothing found marks nothing.
            const qsizetype marks = f.BasicLabel(c.row).caption().count(dictionary::kNewWordMark);
            EXPECT_EQ(marks,
                      record.count(dictionary::kNewWordMark) + (ctrl && c.label != 0 ? 1 : 0));
            if (c.label == 0) {
                // Without a word the handler skips the whole label search, so the value set before
                // the click is left alone.
                EXPECT_EQ(f.SenCurrentWord.toVal(), 99);
            } else {
                EXPECT_EQ(f.SenWordLabel(c.label).foreColor() == f.WordColor.toVal(), ctrl);
                EXPECT_TRUE(wordPictureForm().isVisible());
                // One match feeds all five indexes. The handler sets the first two for a matching
                // label of either kind, and the other three only when that label carries the hand
                // pointer, so they also show that the label was treated as a word.
                EXPECT_EQ(f.TextWordIndex.toVal(), c.label);
                EXPECT_EQ(f.SenCurrentWord.toVal(), c.label);
                EXPECT_EQ(f.CurrentWriteIndex.toVal(), c.label);
                EXPECT_EQ(f.ClickWordIndex.toVal(), c.label);
                EXPECT_EQ(f.SenWordIndex.toVal(), c.label);
                // word() writes the lower-case form as the token's second field, so "Hello" on the
                // label becomes "hello" as the current word.
                EXPECT_EQ(f.CurrentWord.toText(), f.SenWordLabel(c.label).caption().toLower());
            }
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(CoveredClicks, ARightClickOnPunctuationAloneReachesNoWordCard) {
    // A row that is one quoted word: the label found by containment is the quote mark's
    // neighbour only when it is a word; here the match is a punctuation label.
    const std::vector<QStringList> lesson = {
        {QStringLiteral("\"a\""), QStringLiteral(" "), word(QStringLiteral("b"))}};
    Form1& f = openCovered(2, lesson);
    f.f = 1;
    f.ShowSentence();
    // The card is hidden just before the click, so that finding it visible afterwards could only
    // be the click's doing.
    wordPictureForm().hide();
    platform::forms::TextBox& box = f.Text2(1);
    // Character 2 is the letter a, with ends 3 and 1. No label reads exactly "a", so the second
    // search takes label 1, whose caption contains it with its quotes.
    click(box, vbRightButton, 0, xAtBoundary(box, 2), box.height() / 2);
    EXPECT_EQ(f.TextWordIndex.toVal(), 1);
    EXPECT_EQ(f.SenCurrentWord.toVal(), 1);
    EXPECT_FALSE(wordPictureForm().isVisible());
}

TEST_F(CoveredClicks, WordEndsAroundTheClickedCharacter) {
    Form1& f = openCovered(2);
    // InstrText reads the box of the current sentence, so f must be 1 for the text set on the next
    // line to be the one searched; InstrSen reads RichTextBox2 instead.
    f.f = 1;
    f.Text2(1).setText(QStringLiteral("Ab, cd"));
    f.RichTextBox2.setText(QStringLiteral("Ab, cd"));
    // From 5, the letter c, the search runs off the end and gives length + 1 = 7, and back to the
    // blank at 4. From 3, the comma, neither direction moves, so both ends are 3 and there is no
    // word between them.
    const struct {
        int at, end, start;
    } cases[] = {{1, 3, 0}, {2, 3, 0}, {3, 3, 3}, {5, 7, 4}, {6, 7, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        f.ClickCharPos = c.at;
        f.InstrText();
        EXPECT_EQ(f.WordEndPos.toVal(), c.end);
        EXPECT_EQ(f.WordStartPos.toVal(), c.start);
        // The results are zeroed between the calls, so InstrSen cannot pass on the values
        // InstrText left behind.
        f.WordEndPos = 0;
        f.WordStartPos = 0;
        f.InstrSen();
        EXPECT_EQ(f.WordEndPos.toVal(), c.end);
        EXPECT_EQ(f.WordStartPos.toVal(), c.start);
    }
}

TEST_F(CoveredClicks, TheTextBoxShowsNoCaret) {
    Form1& f = openCovered(2);
    f.show();
    // A widget gets keyboard focus only in the active window, so the window is activated before
    // the box is given the focus.
    QApplication::setActiveWindow(f.widget());
    QWidget* box = f.Text2(2).widget();
    ASSERT_NE(box, nullptr);
    f.Text2(2).setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    // The box (a multi-line one, which wraps a long sentence) draws itself without a text cursor
    // from the focus on.
    auto* edit = qobject_cast<QPlainTextEdit*>(box);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->cursorWidth(), 0);
    // Hiding it again is harmless; the box keeps the focus and its text.
    f.Text2_GotFocus(2);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(f.Text2(2).text(), QStringLiteral("Row 2 has words."));
}

TEST_F(CoveredClicks, TheCanvas) {
    Form1& f = openCovered(1);
    Form2& menus = form2();
    // A right press pops the recall settings up and then ticks the variant in force (the menu's
    // items set it through the cover commands before the pop-up returns).
    const struct {
        int variant;
        int ticked;  // -1: none
    } cases[] = {{1, 1}, {2, 0}, {3, 2}, {0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        for (int i = 0; i <= 2; ++i) {
            // All three ticks are set before the press, so the handler has to remove the wrong
            // ones as well as keep the right one. The items are not in the order of the variants:
            // variant 1 belongs to item 1, 2 to item 0 and 3 to item 2.
            menus.RSW(i).setChecked(true);
        }
        f.ClickMode = c.variant;
        dialogs.clearRecords();
        platform::testing::click(f.MainPicture, vbRightButton, 0, 100, 100);
        ASSERT_EQ(dialogs.popups().size(), 1);
        // Only the first three captions are compared, so the menu may hold further entries after
        // the recall settings.
        EXPECT_EQ(dialogs.popups()[0].mid(0, 3),
                  (QStringList{QStringLiteral("看中文点出英文"), QStringLiteral("看英文点出中文"),
                               QStringLiteral("听读音点出中英文")}));
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(menus.RSW(i).isChecked(), i == c.ticked) << i;
        }
    }
    // A left press pauses the sentence; the click closes and unpins the word card.
    f.f = 2;
    f.ShowSentence();
    f.SenPlayCommand_Click();
    clock_.advance(100);
    // This is a precondition: unless the sentence is really being read, the pause checked below
    // would prove nothing.
    ASSERT_EQ(player().playState(), 3);
    f.WordEditMode = true;
    Didede::wordPictureForm().show();
    click(f.MainPicture, vbLeftButton, 0, 100, 100);
    EXPECT_NE(player().playState(), 3);
    EXPECT_FALSE(f.WordEditMode);
    EXPECT_FALSE(Didede::wordPictureForm().isVisible());
}

TEST_F(CoveredClicks, OnlyTheFirstFourMovesAfterTheTreeTakeTheKeyboard) {
    Form1& f = openCovered(1);
    f.show();
    QApplication::setActiveWindow(f.widget());
    f.TreeView1_MouseMove();  // the pointer visits the course tree
    for (int move = 1; move <= 6; ++move) {
        SCOPED_TRACE(move);
        // The tree gets the focus back before each move, so a focused text panel can only be the
        // work of that one move.
        f.TreeView1.setFocus();
        QApplication::processEvents();
        f.WordEditMode = false;
        f.Timer25(26).setEnabled(false);
        hover(f.MainPicture, 100, 100);
        QApplication::processEvents();
        // The handler adds one to the counter before comparing it with 5, so moves 1 to 4 take the
        // focus and the fifth already does not.
        EXPECT_EQ(f.TextModePicture.widget()->hasFocus(), move < 5);
        EXPECT_TRUE(f.Timer25(26).enabled());
    }
    f.WordEditMode = true;
    f.Timer25(26).setEnabled(false);
    hover(f.MainPicture, 100, 100);
    EXPECT_FALSE(f.Timer25(26).enabled()) << "a pinned word card stays";
    // The point near the right edge is meant for the viewport itself; its handler starts the timer
    // without asking for WordEditMode, unlike the canvas's handler.
    hover(f.TextPicture, f.TextPicture.width() - 100, 100);
    EXPECT_TRUE(f.Timer25(26).enabled()) << "the viewport starts the hover-close in any case";
}

TEST_F(CoveredClicks, TheDownButton) {
    for (float dpi : {96.0f, 120.0f}) {
        SCOPED_TRACE(dpi);
        Form1& f = openCovered(1);
        if (dpi != 96) {
            f.ScaleForDisplay(static_cast<int>(dpi));
        }
        const float r = f.DpiRatio;
        // The geometry is fixed by hand, so the expected places follow from these numbers and the
        // display ratio alone and not from the layout.
        f.TextPicture.setHeight(2000);
        f.UpCommand.setTop(0);
        f.DownCommand.setTop(3000);
        f.MoveImage.setHeight(300);
        const float track = 3000 - 300 - 255 * r;
        // The handler compares a step of 500 * r with what still hangs below the view. For the
        // second case that is 4000 - 1700 - 2000 = 300, less than a step, so the canvas goes
        // straight to 2000 - 4000 = -2000. The short canvas gives -500 and takes the same branch
        // to 500.
        const struct {
            const char* name;
            float height, top, newTop;
        } cases[] = {
            {"a full step", 4000, -600, -600 - 500 * r},
            {"near the end: the bottoms meet", 4000, -1700, -2000},
            {"a canvas shorter than the viewport comes down", 1500, 0, 500},
            {"a canvas that fits", 2000, 0, 0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            f.MainPicture.setHeight(c.height);
            f.MainPicture.setTop(c.top);
            // The thumb starts away from its expected places, so the click has to move it in each
            // case, also when the canvas stays where it is.
            f.MoveImage.setTop(1000);
            click(f.DownCommand);
            EXPECT_FLOAT_EQ(f.MainPicture.top(), c.newTop);
            const float span = c.height - 2000;
            // With r = 1 the track is 2445. A top of -1100 over a span of 2000 is 55 percent, so
            // the thumb goes to 1344.75 + 255 = 1599.75. At 100 percent it reaches 2700, where its
            // lower edge meets the down button at 3000.
            const float thumb =
                span > 0
                    ? static_cast<float>(std::floor(-c.newTop / span * 100) * track / 100) + 255 * r
                    : 255 * r;
            EXPECT_FLOAT_EQ(f.MoveImage.top(), thumb);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(CoveredClicks, ADoubleClickOnAnEnglishLabelShowsTheChineseWhileItIsHidden) {
    Form1& f = openCovered(2);
    // A value of 1 stands for Chinese rows that are showing; the handler opens its message only at
    // 0.
    f.AllChineseCheck = 1;
    doubleClick(f.EnglishTextLabel(3));
    EXPECT_TRUE(shownMessages().isEmpty());
    f.AllChineseCheck = 0;
    // The sentence is started before the second double click, so the last check can see that the
    // handler pauses the voice.
    f.SenPlayCommand_Click();
    clock_.advance(100);
    doubleClick(f.EnglishTextLabel(3));
    const auto messages = shownMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("中文3"));
    EXPECT_EQ(messages[0].title, QStringLiteral("中文"));
    EXPECT_EQ(messages[0].icon, vbInformation);
    EXPECT_NE(player().playState(), 3);
}

TEST_F(CoveredClicks, TheChineseOfSentenceBrowseAndOfTheFullText) {
    Form1& f = openCovered(1);
    // Each control starts in the opposite state to the one the click must leave, so none of the
    // four checks can pass by itself.
    f.SenChineseLabel.setVisible(true);
    f.SenNoteText.setVisible(true);
    f.NoneNotePicture.setVisible(true);
    f.Label1(114).setVisible(false);
    click(f.SenChineseLabel);
    EXPECT_FALSE(f.SenChineseLabel.isVisible());
    EXPECT_TRUE(f.Label1(114).isVisible());
    EXPECT_FALSE(f.SenNoteText.isVisible());
    EXPECT_FALSE(f.NoneNotePicture.isVisible());

    f.Picture7(49).setVisible(true);
    f.WordEditMode = true;
    f.Timer25(26).setEnabled(true);
    Didede::wordPictureForm().show();
    click(f.AllChineseLabel(2));
    EXPECT_FALSE(f.Picture7(49).isVisible());
    EXPECT_FALSE(f.Timer25(26).enabled());
    EXPECT_FALSE(f.WordEditMode);
    EXPECT_FALSE(Didede::wordPictureForm().isVisible());

    f.ViewMode = 2;
    f.HoverRowIndex = 4;
    f.MarkWordFlag = true;
    f.AllMiniWord = true;
    // The timer was stopped and the card unpinned by the click above, so this move alone accounts
    // for the timer running again. Here AllMiniWord is cleared as well, which the Chinese rows of
    // the covered text leave alone.
    hover(f.AllChineseLabel(2));
    EXPECT_EQ(f.ViewMode.toVal(), 1);
    EXPECT_EQ(f.HoverRowIndex.toVal(), 0);
    EXPECT_TRUE(f.Timer25(26).enabled());
    // The hover counts as a key release: no held-key gesture outlives it.
    EXPECT_FALSE(f.MarkWordFlag);
    EXPECT_FALSE(f.AllMiniWord);
}

TEST_F(CoveredClicks, TheMasksOfThePanels) {
    for (bool yaHei : {false, true}) {
        SCOPED_TRACE(yaHei);
        Form1& f = openCovered(1);
        const float r = f.DpiRatio;
        f.SenYaHei = yaHei;
        // The source labels get clearly different positions, so a mask that follows the wrong one
        // shows up in the numbers.
        f.SenChineseLabel.move(300, 2400, 6000, 480);
        f.WriteWordChineseLabel.setTop(3300);
        f.VoiceChineseTextLabel.move(450, 1800, 5000, 300);
        f.TestWordCount = 2;
        // The tile may not have been loaded yet in this mode, so it is loaded on demand. With
        // TestWordCount at 2 it is the last tile.
        platform::forms::Label& tile =
            f.ShowClickLabel.isLoaded(2) ? f.ShowClickLabel(2) : f.ShowClickLabel.load(2);
        tile.move(900, 1200, 600, 330);
        f.SetChineseLabel();
        for (int k : {114, 116, 117, 118, 119, 122}) {
            SCOPED_TRACE(k);
            const auto& label = f.Label1(k);
            EXPECT_FLOAT_EQ(label.left(), 300);
            EXPECT_FLOAT_EQ(label.top(), 2400);
            EXPECT_FLOAT_EQ(label.width(), 6000);
            EXPECT_FLOAT_EQ(label.height(), 480);
        }
        // This mask mixes two sources: its top comes from WriteWordChineseLabel, its left edge
        // from SenChineseLabel.
        EXPECT_FLOAT_EQ(f.Label1(115).top(), 3300);
        EXPECT_FLOAT_EQ(f.Label1(115).left(), 300);
        // The mask sits below the tile's lower edge by a gap that depends on SenYaHei: with r = 1
        // it is 1200 + 330 + 150 = 1680, or 1620 when the flag is set.
        EXPECT_FLOAT_EQ(f.Label1(120).top(), 1200 + 330 + (yaHei ? 90 : 150) * r);
        EXPECT_FLOAT_EQ(f.Label1(120).width(), 6000);
        EXPECT_FLOAT_EQ(f.Label1(121).top(), f.Label1(120).top());
        EXPECT_FLOAT_EQ(f.Label1(151).left(), 450);
        EXPECT_FLOAT_EQ(f.Label1(151).top(), 1800);
        EXPECT_FLOAT_EQ(f.Label1(151).width(), 5000);
        platform::forms::Forms::reset();
    }
}

TEST_F(CoveredClicks, ThePlayerCueLeavesThePlayerPausedAtTheSentenceStart) {
    for (const auto& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = openCovered(1, {}, 6, engine.backup);
        f.f = 4;
        f.ShowSentence();
        f.VoicePause();
        // Showing and pausing the sentence may log entries of their own; clearing them leaves only
        // what the timer asks for.
        clearRecords();
        f.Timer19.setEnabled(true);
        clock_.advance(50);
        EXPECT_FALSE(f.Timer19.enabled());
        EXPECT_FALSE(f.ReadTimer.enabled());
        EXPECT_EQ(seeks(), QStringList{QStringLiteral("4.5")});
        f.VoiceGetPosition();
        // The backup engine gives its position in milliseconds and the other in seconds, so 4500
        // and 4.5 are the same place, and both tolerances come to one millisecond.
        EXPECT_NEAR(f.GetCurrentPosition.toVal(), engine.backup ? 4500 : 4.5,
                    engine.backup ? 1 : 0.001);
        // A further second on the test clock would carry a playing sentence well past its start,
        // so an unchanged position shows that the player is really paused.
        clock_.advance(1000);
        f.VoiceGetPosition();
        EXPECT_NEAR(f.GetCurrentPosition.toVal(), engine.backup ? 4500 : 4.5,
                    engine.backup ? 1 : 0.001)
            << "paused, it does not read on";
        platform::forms::Forms::reset();
    }
}

TEST_F(CoveredClicks, ALearnerClicksTheThirdRowOfTheRecallText) {
    Form1& f = openCovered(2);
    EXPECT_TRUE(f.TextModePicture.isVisible());
    click(f.Text2(3));
    EXPECT_EQ(f.f.toVal(), 3);
    // The Chinese comes from the third record, so the click also brought that sentence into the
    // sentence view through ShowSentence.
    EXPECT_EQ(f.SenChineseLabel.caption(), QStringLiteral("中文3"));
    EXPECT_FALSE(englishCovered(f, 3));
    EXPECT_EQ(f.Text2(3).text(), QStringLiteral("Row 3 has words."));
}

}  // namespace
}  // namespace Didede
