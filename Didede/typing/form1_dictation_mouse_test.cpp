// The dictation by mouse: the button row's presses, holds and releases, the cue button's charge
// and its beginner hint, the whole sentence shown and its price, the written words and the empty
// panel under the pointer, the automatic cue, the whole-word and letter fills, and free
// spelling's sentence line under the pointer.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/typing/typing_fixture.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::pressMouse;
using platform::testing::releaseMouse;

// Drives the dictation form with mouse and key events and reads back what it shows: the sentence
// number, the score, the box text and which panels are visible. Row buttons are addressed by index
// through WriteCommand, and a hold is a press, a step of clock_ and then a release, so deadlines
// are checked from just before to exactly on them. Where a test runs through a table or a list,
// each pass takes a form from dictation(), sets the fields it depends on, acts, checks, and ends
// with Forms::reset(). State the handlers read, such as the fill style or the start count, has to
// be set between dictation() and the event.
constexpr int kF6 = 117;
constexpr int kF9 = 120;
constexpr int kF10 = 121;
constexpr int kKeyA = 65;

class DictationMouse : public DictationTest {
  protected:
    // Sends the button-down alone, so the form stays in the held state until release() is called;
    // a test that measures a hold advances clock_ between the two.
    static void press(Form1& f, int i, int button = 1) {
        pressMouse(f.WriteCommand(i), button, 0, 10, 10);
    }
    static void release(Form1& f, int i, int button = 1) {
        releaseMouse(f.WriteCommand(i), button, 0, 10, 10);
    }
    // A short click of a button of the row: press, then release at once.
    static void tap(Form1& f, int i, int button = 1) {
        press(f, i, button);
        release(f, i, button);
    }
    // The existence check comes first and short-circuits, so wordPictureForm() is reached only
    // when the form already exists.
    static bool cardShown() {
        return platform::forms::Forms::exists<WordPictureForm>() && wordPictureForm().isVisible();
    }
    // Counts log lines that contain the text, not occurrences: a line holding it twice adds one.
    // The log accumulates, so a test that wants only the effect of one action calls
    // media_.clearLog() before it.
    int mediaCount(const QString& what) const {
        int n = 0;
        for (const QString& line : media_.log()) {
            n += line.contains(what) ? 1 : 0;
        }
        return n;
    }
    // The number of the shown sentence, counted from 1.
    static int sentence(const Form1& f) { return static_cast<int>(f.f.toVal()); }
    // Makes n distinct words by changing the second letter: n = 3 gives ward, wbrd, wcrd. The
    // letters stay within a to z up to n = 26.
    static QStringList words(int n) {
        QStringList out;
        for (int i = 0; i < n; ++i) {
            out << u"w"_s + QString(QChar(u'a' + i)) + u"rd"_s;
        }
        return out;
    }
};

// --- The row ---

TEST_F(DictationMouse, EachButtonActsOnItsReleaseAndNotOnAClick) {
    // Each row names the sentence to start from, because the buttons depend on the place: the
    // look-alike, 9, is used at sentence 1, where 上一句 has nowhere to go, and button 1 from
    // sentence 2.
    const struct {
        const char* name;
        int start;  // the sentence shown first
        int button;
        int sentence;  // the sentence after the release
        const char16_t* box;
    } cases[] = {
        {"下一句", 1, 2, 2, u""},
        {"上一句", 2, 1, 1, u""},
        {"上一句 at the first: its look-alike says so", 1, 9, 1, u""},
        {"首句 at the last", 3, 0, 1, u""},
        {"朗读", 2, 3, 2, u""},
        {"填写 (whole word)", 1, 5, 1, u"Hello"},
        {"重置", 1, 8, 1, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = dictation({kHello, kHello, kHello});
        // Style 1 writes the whole word into the box and stays on it, which is why the fill row
        // expects Hello in the box and an unchanged sentence.
        f.FillModeIndex = 1;
        showSentence(f, c.start);
        ASSERT_TRUE(f.WriteCommand(c.button).isVisible());
        press(f, c.button);
        EXPECT_EQ(sentence(f), c.start) << "nothing on the press";
        release(f, c.button);
        EXPECT_EQ(sentence(f), c.sentence);
        EXPECT_EQ(f.WriteWordText.text(), QString::fromUtf16(c.box));
        // The sentence number stays 1 for this button, so the message panel is the evidence that
        // the release was handled.
        if (c.button == 9) {
            EXPECT_TRUE(f.Picture7(29).isVisible());
        }
        if (c.button == 3) {
            EXPECT_GT(mediaCount(u"play"_s), 0);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, TheButtonsCarryTheirShortcutsAsTips) {
    Form1& f = dictation({kHello});
    // Index in this list is the button index. Buttons 4 and 5 share a tip, and so do 1 and its
    // look-alike 9, so a new button in the row needs its entry at the matching place.
    const char16_t* tips[] = {u"快捷键：Home",
                              u"快捷键：PageUp或方向键上",
                              u"快捷键：PageDown或方向键下",
                              u"快捷键：F9",
                              u"快捷键：F8或右方向键",
                              u"快捷键：F8或右方向键",
                              u"快捷键：F7或左方向键",
                              u"快捷键：F6",
                              u"快捷键：F12",
                              u"快捷键：PageUp或方向键上"};
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(f.WriteCommand(i).toolTipText(), QString::fromUtf16(tips[i])) << i;
    }
}

TEST_F(DictationMouse, EveryReleaseCoversTheWholeSentenceAndClosesTheHintsFirst) {
    // Reading, filling and resetting do different work, yet all three must first put away what F10
    // and the hints left open.
    for (const int button : {3, 5, 8}) {
        SCOPED_TRACE(button);
        Form1& f = dictation({kHello, kHello});
        key(f, kF10);
        ASSERT_TRUE(f.Text1(2).isVisible());
        // Both hint panels are opened by hand, so finding them hidden afterwards can only come
        // from the press and release.
        f.Picture7(26).setVisible(true);
        f.Picture7(43).setVisible(true);
        tap(f, button);
        EXPECT_FALSE(f.Text1(2).isVisible());
        EXPECT_TRUE(f.WriteWordText.isVisible());
        EXPECT_FALSE(f.Picture7(26).isVisible());
        EXPECT_FALSE(f.Picture7(43).isVisible());
        // A covered word is not hidden: its label takes the background colour of the text panel.
        // Checks for covered or shown words therefore compare colours, not visibility.
        EXPECT_EQ(f.WriteWordLabel(1).foreColor(), f.AllWordTextPicture.backColor());
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, TheFillButtonFillsByItsStyle) {
    // One click from an empty box at word 1: style 0 writes the first letter, style 1 writes the
    // word and waits, style 2 writes and accepts it. Style 2 lands on 3 and not 2, because label 2
    // is the comma, which is not written.
    const struct {
        int style;
        const char16_t* box;
        int at;
    } cases[] = {{0, u"H", 1}, {1, u"Hello", 1}, {2, u"", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        Form1& f = dictation({kHello});
        f.FillModeIndex = c.style;
        tap(f, 5);
        EXPECT_EQ(f.WriteWordText.text(), QString::fromUtf16(c.box));
        EXPECT_EQ(at(f), c.at);
        EXPECT_TRUE(f.WriteCommand(6).isEnabled());
        // The hint of the click on the word shows, until the box holds text again.
        EXPECT_EQ(f.Picture7(33).isVisible(), c.style == 2);
        // FillDoneKey tells the kinds of fill apart: a letter fill leaves 6, and both whole-word
        // styles leave 1.
        EXPECT_EQ(f.FillDoneKey.toVal(), c.style == 0 ? 6 : 1);
        platform::forms::Forms::reset();
    }
}

// Each whole-word fill from an empty box moves the box onto the next word; a short word's box is
// wider than the word, and the words after it make room, so the box covers none of them; each
// word's underline runs under the word where it stands now.
TEST_F(DictationMouse, TheBoxAWholeWordFillMovesOnCoversNoFollowingWord) {
    // The short words is and a are the hard cases, since the box is wider than they are. The four
    // steps fill This, is, a and big, putting the box on words 2 to 5.
    Form1& f = dictation({{u"This"_s, u"is"_s, u"a"_s, u"big"_s, u"cat"_s, u"."_s}});
    f.FillModeIndex = 2;
    f.show();
    for (int step = 1; step <= 4; ++step) {
        tap(f, 5);
        const int i = at(f);
        SCOPED_TRACE(f.WriteWordLabel(i).caption().toStdString());
        const auto& box = f.WriteWordText;
        ASSERT_TRUE(box.isVisible());
        EXPECT_EQ(box.left(), f.WriteWordLabel(i).left());
        for (int k = i + 1; k <= f.SenWordCount.toVal(); ++k) {
            // Labels without a visible underline are left out here and in the loop below.
            if (f.WriteWordLine(k).isVisible()) {
                // The right edge of the box is the lower bound for every later word, not just the
                // next one, so the room made has to carry through the rest of the sentence.
                EXPECT_GE(f.WriteWordLabel(k).left(), box.left() + box.width())
                    << "covered: " << f.WriteWordLabel(k).caption().toStdString();
            }
        }
        for (int k = 1; k <= f.SenWordCount.toVal(); ++k) {
            const auto& line = f.WriteWordLine(k);
            const auto& word = f.WriteWordLabel(k);
            if (line.isVisible()) {
                EXPECT_FLOAT_EQ(line.x1(), word.left()) << "underline " << k;
                EXPECT_FLOAT_EQ(line.x2(), word.left() + word.width()) << "underline " << k;
                EXPECT_FLOAT_EQ(line.y1(), word.top() + word.height()) << "underline " << k;
            }
        }
    }
}

TEST_F(DictationMouse, AHeldFillButtonStepsEvery50msFrom300msAndStopsAtTheSentenceEnd) {
    // The second sentence is needed for the last check: a fill at the end of a sentence goes on to
    // the next, so a release that still acted would show 2.
    Form1& f = dictation({kHello, kHello});
    f.FillModeIndex = 2;
    press(f, 5);
    clock_.advance(340);
    EXPECT_EQ(at(f), 1) << "nothing before 350 ms";
    // The hold waits 300 ms and the repeat then needs its first 50 ms, so the first word falls at
    // 350 ms and the second at 400 ms.
    clock_.advance(10);
    EXPECT_EQ(at(f), 3);
    EXPECT_TRUE(f.CueKeyHeld);
    clock_.advance(50);
    EXPECT_EQ(at(f), 4);
    // Word 4 is current at 400 ms, so two more steps finish the sentence by 500 ms. The remaining
    // 100 ms would bring further steps if the repeat did not stop itself.
    clock_.advance(200);
    EXPECT_TRUE(f.Picture7(5).isVisible()) << "every word written";
    EXPECT_FALSE(f.WriteCommand(5).isEnabled());
    EXPECT_FALSE(f.Timer25(32).enabled()) << "the repeat stopped itself";
    EXPECT_FALSE(f.CueKeyHeld);
    release(f, 5);
    EXPECT_EQ(sentence(f), 1) << "the disabled button's release does nothing more";

    // A hold let go before 300 ms fills once.
    Form1& g = dictation({kHello});
    g.FillModeIndex = 2;
    press(g, 5);
    // At 290 ms the repeat has not begun, so the one fill comes from the release, from word 1 to
    // 3. The 500 ms that follow show that the pending wait was cancelled too.
    clock_.advance(290);
    release(g, 5);
    clock_.advance(500);
    EXPECT_EQ(at(g), 3);
    EXPECT_FALSE(g.Timer25(31).enabled());
}

TEST_F(DictationMouse, AHeldDeleteButtonRepeatsAndItsReleaseStepsOnceMore) {
    Form1& f = dictation({kHello});
    // The comma counts as a position, so three accepted words put the box on 5: Hello 1, comma 2,
    // I 3, am 4, Lily 5.
    type(f, u"hello i am "_s);
    ASSERT_EQ(at(f), 5);
    press(f, 6);
    clock_.advance(350);
    EXPECT_EQ(at(f), 4);
    // The repeat has already stepped from 5 to 4, and unlike the fill button at the sentence end
    // this one is still enabled, so its release acts as well and gives 3.
    release(f, 6);
    EXPECT_EQ(at(f), 3);
    clock_.advance(300);
    EXPECT_EQ(at(f), 3) << "the repeat stopped";
    EXPECT_TRUE(f.Picture7(33).isVisible());
}

TEST_F(DictationMouse, TheSkipButtonGoesOn150msAfterItsPressWhateverTheRelease) {
    // Run in the test, where the skip button is shown. The second sentence gives it somewhere to
    // go.
    Form1& f = dictation({kHello, kHello}, true);
    ASSERT_TRUE(f.WriteCommand(4).isVisible());
    press(f, 4);
    clock_.advance(140);
    EXPECT_EQ(sentence(f), 1);
    clock_.advance(10);
    EXPECT_EQ(sentence(f), 2);
    // The move came from the time since the press, so a late release must not move a second time.
    release(f, 4);
    EXPECT_EQ(sentence(f), 2);
}

TEST_F(DictationMouse, TheCueButtonHeldShowsAndChargesTheSentenceBeforeItsRelease) {
    // One hold ends before the 300 ms limit and one exactly on it, where the whole sentence is
    // already shown.
    for (const int held : {100, 300}) {
        SCOPED_TRACE(held);
        Form1& f = dictation({kHello});
        press(f, 7);
        EXPECT_EQ(f.FillDoneKey.toVal(), 3);
        clock_.advance(held);
        EXPECT_EQ(f.Text1(2).isVisible(), held >= 300);
        // Showing the whole sentence takes 70 from 100 while the button is still down. The release
        // then takes the usual 3 for a cue, so the long hold ends at 27 and the short one at 97.
        EXPECT_EQ(score(f), held >= 300 ? u"30"_s : u"100"_s);
        release(f, 7);
        EXPECT_FALSE(f.Text1(2).isVisible());
        // The release still gives a cue, charged.
        EXPECT_TRUE(f.WordCuePicture.isVisible());
        EXPECT_EQ(f.NextCueCountLabel.caption(), u"1"_s);
        EXPECT_EQ(score(f), held >= 300 ? u"27"_s : u"97"_s);
        // With the 100 ms already held, this passes the 300 ms limit, so a wait left running after
        // the release would show up as a second charge.
        clock_.advance(400);
        EXPECT_EQ(score(f), held >= 300 ? u"27"_s : u"97"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, TheCueButtonCostsThreeInPracticeAndSixInTheTestF6ZeroAndThree) {
    // The test adds 3 to either way of asking, and the button costs 3 more than the key: 0 and 3
    // in practice, 3 and 6 in the test.
    const struct {
        const char* name;
        bool test;
        bool byKey;
        const char16_t* score;
    } cases[] = {
        {"button, practice", false, false, u"97"},
        {"button, test", true, false, u"94"},
        {"F6, practice", false, true, u"100"},
        {"F6, test", true, true, u"97"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = dictation({{u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s}}, c.test);
        if (c.byKey) {
            key(f, kF6);
        } else {
            tap(f, 7);
        }
        EXPECT_EQ(score(f), QString::fromUtf16(c.score));
        EXPECT_TRUE(f.WordCuePicture.isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, TheCueButtonAtTheSentenceEndGoesOnOnlyInPractice) {
    for (const bool test : {false, true}) {
        SCOPED_TRACE(test ? "test" : "practice");
        Form1& f = dictation({kHello, kHello}, test);
        // The trailing space accepts the last word, which puts the form in the finished state that
        // the cue button has to recognise.
        type(f, u"hello i am lily "_s);
        ASSERT_TRUE(f.Picture7(5).isVisible());
        const QString before = score(f);
        tap(f, 7);
        EXPECT_EQ(sentence(f), test ? 1 : 2);
        EXPECT_EQ(f.NextCueCountLabel.caption(), u"0"_s) << "no cue, no charge";
        // Only the test compares the score. In practice the form has moved to another sentence,
        // and the expression compares before with itself.
        EXPECT_EQ(test ? score(f) : before, before);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, TheBeginnersHintShowsForFewStartsAndFewFinishedRounds) {
    // Both limits must hold: fewer than 5 starts and fewer than 3 finished rounds. The first two
    // rows sit just below both, and the last two each break one of them while the other is well
    // within range.
    const struct {
        double starts;
        double rounds;
        bool test;
        bool shown;
        const char16_t* text;
    } cases[] = {
        {4, 2, false, true, u"连续点击顺序提示，提示完成后进入下一词"},
        {4, 2, true, true, u"连续点击顺序提示"},
        {5, 0, false, false, nullptr},
        {1, 3, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts * 10 + c.rounds);
        Form1& f = dictation({kHello}, c.test);
        f.StartCount = c.starts;
        f.OrderedCueRounds = c.rounds;
        tap(f, 7);
        EXPECT_EQ(f.Picture7(32).isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(f.Label1(91).caption(), QString::fromUtf16(c.text));
            // The panel is sized from its caption, whose length differs between practice and test,
            // plus a margin of 180 twips scaled by DpiRatio.
            EXPECT_FLOAT_EQ(f.Picture7(32).width(), f.Label1(91).width() + 180 * f.DpiRatio);
            EXPECT_FLOAT_EQ(f.Picture7(32).left(), f.WriteCommand(7).left());
            // A move over the empty panel takes it away.
            platform::testing::hover(f.WriteWordModePicture, 30, 30);
            EXPECT_FALSE(f.Picture7(32).isVisible());
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, ARightReleaseOnTheCueButtonPlacesTheCuePanelUnderIt) {
    Form1& f = dictation({kHello});
    const float r = f.DpiRatio;
    // A fixed width that leaves room to the right of the button, so the left edge can be checked
    // without the correction for a panel that is too wide.
    f.WordCuePicture.setWidth(1935 * r);
    tap(f, 7, 2);
    EXPECT_TRUE(f.WordCuePicture.isVisible());
    // A right release opens the panel without giving an ordered cue, so the cue count stays at 0.
    EXPECT_EQ(f.NextCueCountLabel.caption(), u"0"_s);
    const auto& b = f.WriteCommand(7);
    EXPECT_FLOAT_EQ(f.WordCuePicture.left(), b.left() + f.WriteWordModePicture.left());
    // The button's position is relative to WriteWordModePicture while the cue panel is placed on
    // the form, so the picture's own offset is added before the two are compared.
    const float under = b.top() + b.height() + f.WriteWordModePicture.top() + 30 * r;
    if (under + f.WordCuePicture.height() <= f.scaleHeight()) {
        EXPECT_FLOAT_EQ(f.WordCuePicture.top(), under);
    } else {
        // No room under the row: above the button.
        EXPECT_FLOAT_EQ(f.WordCuePicture.top(), b.top() + f.WriteWordModePicture.top() -
                                                    f.WordCuePicture.height() - 30 * r);
    }
    // Too wide for the window: its right edge 180 twips inside.
    f.WordCuePicture.setWidth(f.width());
    tap(f, 7, 2);
    EXPECT_FLOAT_EQ(f.WordCuePicture.left(), -180 * r);
}

TEST_F(DictationMouse, ARightPressOnTheReadButtonOffersTheSpeedsOnlyWithTheDefaultEngine) {
    for (const bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        Form1& f = dictation({kHello});
        f.Option3.setValue(backup);
        // Popups are recorded cumulatively, so the count before the press is the base for the
        // comparison.
        const auto pops = dialogs.popups().size();
        press(f, 3, 2);
        EXPECT_EQ(dialogs.popups().size(), pops + (backup ? 0 : 1));
        release(f, 3, 2);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, TheFirstSentenceHoverHintShowsForItsMoment) {
    Form1& f = dictation({kHello, kHello});
    // The button for the first sentence needs an earlier sentence to go to; at sentence 2 it is
    // visible.
    showSentence(f, 2);
    ASSERT_TRUE(f.WriteCommand(0).isVisible());
    platform::testing::hover(f.WriteCommand(0));
    EXPECT_TRUE(f.Picture7(17).isVisible());
    clock_.advance(1490);
    EXPECT_TRUE(f.Picture7(17).isVisible());
    clock_.advance(10);
    EXPECT_FALSE(f.Picture7(17).isVisible());
}

// --- The whole sentence ---

TEST_F(DictationMouse, F10ChargesTheWholeSentenceByTheTestWordsDownToZero) {
    // The charge per press falls as the sentence grows: 70 for 5 words, 50 for 8, 30 for 12. The
    // second press on 5 words would take 30 to -40, and the score stops at 0.
    const struct {
        int words;
        QStringList scores;
    } cases[] = {
        {5, {u"30"_s, u"0"_s}},
        {8, {u"50"_s, u"0"_s}},
        {12, {u"70"_s, u"40"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        Form1& f = dictation({words(c.words)});
        for (const QString& expected : c.scores) {
            key(f, kF10);
            EXPECT_EQ(score(f), expected);
        }
        // The count follows the presses, not the points, so it reaches 2 even where the second
        // press had fewer points left to take than its charge.
        EXPECT_EQ(f.WordCueCountLabel.caption(), u"2"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, F10ShowsEveryWordAndTheViewUntilAKeyOtherThanF9ToF11) {
    Form1& f = dictation({kHello});
    type(f, u"hello "_s);
    key(f, kF10);
    const auto& view = f.Text1(2);
    EXPECT_TRUE(view.isVisible());
    EXPECT_FALSE(f.WriteWordText.isVisible());
    // The view stands in for the hidden box and holds just the current word, here word 3. The rest
    // of the sentence is revealed by recolouring the labels, as the loop below checks.
    EXPECT_EQ(view.text(), u"I"_s);
    EXPECT_EQ(view.fontName(), f.SenWordLabel(0).fontName());
    EXPECT_EQ(view.selStart(), 0);
    EXPECT_EQ(view.container(), &f.WriteWordModePicture);
    for (const int i : {3, 4, 5}) {
        EXPECT_EQ(f.WriteWordLabel(i).foreColor(), view.foreColor()) << i;
    }
    // F9 reads the sentence, which is useful while looking at it, so the view has to survive that
    // key; the letter A stands for keys outside F9 to F11.
    key(f, kF9);
    EXPECT_TRUE(view.isVisible()) << "F9 keeps it";
    key(f, kKeyA);
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(f.WriteWordText.isVisible());
    EXPECT_EQ(f.WriteWordLabel(4).foreColor(), f.AllWordTextPicture.backColor());
}

TEST_F(DictationMouse, F10InTheTestThenTheWordsStore30AndTwiceStores0) {
    Form1& f = dictation({kHello, kHello, kHello}, true);
    key(f, kF10);
    type(f, u"hello i am lily "_s);
    // Field 5 of the sentence's record holds its score, read once the last word is accepted: 100 -
    // 70 leaves 30 after one F10, and a second one leaves 0.
    EXPECT_EQ(field(f, 1, 5), u"30"_s);
    showSentence(f, 2);
    key(f, kF10);
    key(f, kF10);
    type(f, u"hello i am lily "_s);
    EXPECT_EQ(field(f, 2, 5), u"0"_s);
}

// --- The words and the panel under the pointer ---

TEST_F(DictationMouse, AReleaseOnAWrittenWordReadsItAndShowsItsCardOthersOnlyClose) {
    const struct {
        const char* name;
        int label;
        bool shown;
    } cases[] = {
        {"written word", 1, true},
        {"punctuation", 2, false},
        {"word still to write", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = dictation({kHello});
        type(f, u"hello "_s);
        // Opened by hand, because a release on any of the three kinds of label must close it,
        // whether or not a card follows.
        f.WordCuePicture.setVisible(true);
        media_.clearLog();
        releaseMouse(f.WriteWordLabel(c.label), 1, 0, 5, 5);
        EXPECT_FALSE(f.WordCuePicture.isVisible());
        EXPECT_EQ(cardShown(), c.shown);
        // The clicked label becomes the current word in every row, even for punctuation and
        // unwritten words that show no card.
        EXPECT_EQ(f.SenCurrentWord.toVal(), c.label);
        if (c.shown) {
            EXPECT_EQ(f.CurrentWord.toText(), u"hello"_s);
        }
        EXPECT_FALSE(f.WordEditMode);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, CtrlAndShiftOnAWrittenWordMarkTheWordTheSentenceOrFileIt) {
    // Ctrl with the left button: the key sentence, and back.
    Form1& f = dictation({kHello});
    type(f, u"hello "_s);
    // The releases below pass no modifier, so this flag is what makes them count as Ctrl clicks.
    // It is cleared before the next part, which sets a flag of its own.
    f.AllSetWord = true;
    releaseMouse(f.WriteWordLabel(1), 1, 0, 5, 5);
    EXPECT_TRUE(f.BasicLabel(1).caption().endsWith(u"@#"_s));
    releaseMouse(f.WriteWordLabel(1), 1, 0, 5, 5);
    EXPECT_FALSE(f.BasicLabel(1).caption().endsWith(u"@#"_s));
    f.AllSetWord = false;
    // Ctrl with the right button: the word's key-word mark.
    const QString record = f.BasicLabel(1).caption();
    f.SenSetWord = true;
    releaseMouse(f.WriteWordLabel(1), 2, 0, 5, 5);
    EXPECT_NE(f.BasicLabel(1).caption(), record);
    releaseMouse(f.WriteWordLabel(1), 2, 0, 5, 5);
    EXPECT_EQ(f.BasicLabel(1).caption(), record);
    platform::forms::Forms::reset();

    // Shift with the left button: the notebook, except in the notebook course.
    for (const bool notebook : {false, true}) {
        SCOPED_TRACE(notebook ? "notebook" : "course");
        Form1& g = dictation({kHello});
        type(g, u"hello "_s);
        if (notebook) {
            g.CurrentBook = u"我的笔记本"_s;
        }
        g.MarkWordFlag = true;
        // Messages recorded while the form was being set up would otherwise count as an answer to
        // the click.
        dialogs.clearRecords();
        releaseMouse(g.WriteWordLabel(1), 1, 0, 5, 5);
        // Filing a word may answer with the panel or with a message, so either one counts as
        // noted; in the notebook course neither may appear.
        const bool noted = g.Picture7(23).isVisible() || !dialogs.messages().isEmpty();
        EXPECT_EQ(noted, !notebook);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, MovingOntoAnotherWordOrThePanelClosesTheCard200msLater) {
    const struct {
        const char* name;
        int from;  // the word the pointer was on (0: none)
        int onto;  // the word moved onto (0: the empty panel)
        bool pinned;
        bool closes;
    } cases[] = {
        {"another word", 1, 3, false, true},
        {"the same word", 1, 1, false, false},
        {"punctuation", 1, 2, false, false},
        {"the empty panel", 1, 0, false, true},
        {"another word, card pinned", 1, 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = dictation({kHello});
        type(f, u"hello "_s);
        releaseMouse(f.WriteWordLabel(1), 1, 0, 5, 5);
        ASSERT_TRUE(cardShown());
        // The hover handler compares the new word with this index, so it is set by hand to place
        // the pointer on a word without sending an earlier move.
        f.LastHoverWordIndex = c.from;
        // WordEditMode pins the card: the pointer may then wander over other words without closing
        // it.
        f.WordEditMode = c.pinned;
        if (c.onto > 0) {
            platform::testing::hover(f.WriteWordLabel(c.onto), 5, 5);
            // The index follows the pointer even onto punctuation or with the card pinned, where
            // nothing closes.
            EXPECT_EQ(f.LastHoverWordIndex.toVal(), c.onto);
        } else {
            platform::testing::hover(f.WriteWordModePicture, 30, 30);
        }
        clock_.advance(190);
        EXPECT_TRUE(cardShown());
        clock_.advance(10);
        EXPECT_EQ(cardShown(), !c.closes);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, ThePanelPausesOnALeftPressOffersItsSettingsOnARightOne) {
    Form1& f = dictation({kHello});
    // Something has to be playing before a left press can pause it. The log is then cleared, so
    // pause lines from the start of playback are not counted.
    f.SenPlaySound();
    media_.clearLog();
    const auto pops = dialogs.popups().size();
    pressMouse(f.WriteWordModePicture, 1, 0, 30, 30);
    EXPECT_GT(mediaCount(u"pause"_s), 0);
    EXPECT_EQ(dialogs.popups().size(), pops);
    media_.clearLog();
    pressMouse(f.WriteWordModePicture, 2, 0, 30, 30);
    EXPECT_EQ(mediaCount(u"pause"_s), 0) << "the sentence keeps playing";
    ASSERT_EQ(dialogs.popups().size(), pops + 1);
}

TEST_F(DictationMouse, AClickOnThePanelAfterTheSentenceGoesOnAlsoAfterAFailedTest) {
    const struct {
        const char* name;
        bool test;
        int wrongs;
        bool done;
        int sentence;
    } cases[] = {
        {"practice, finished", false, 0, true, 2},
        {"test, failed", true, 3, true, 2},
        {"not finished", false, 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = dictation({kHello, kHello}, c.test);
        f.SetFraction = 90;
        // Enters a wrong word and empties the box again, so the mistakes are counted but the
        // correct words typed afterwards still finish the sentence.
        for (int i = 0; i < c.wrongs; ++i) {
            type(f, u"xxxxx"_s);
            f.WriteWordText.setText(QString());
        }
        if (c.done) {
            type(f, u"hello i am lily "_s);
            ASSERT_TRUE(f.Picture7(5).isVisible());
        }
        platform::testing::click(f.WriteWordModePicture, 1, 0, 30, 30);
        EXPECT_EQ(sentence(f), c.sentence);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, AClickOnTheChineseHidesItBehindItsPlaceholder) {
    Form1& f = dictation({kHello});
    // The Chinese and its placeholder are set to opposite states first, so the click has to change
    // both.
    f.WriteWordChineseLabel.setVisible(true);
    f.Label1(115).setVisible(false);
    platform::testing::click(f.WriteWordChineseLabel);
    EXPECT_FALSE(f.WriteWordChineseLabel.isVisible());
    EXPECT_TRUE(f.Label1(115).isVisible());
}

// --- The automatic cue ---

TEST_F(DictationMouse, TheAutomaticCueShowsEveryTickedCueAtOnceFreeOfCharge) {
    const struct {
        const char* name;
        bool on;
        bool test;
        bool ticked;
        bool atEnd;
        bool panel;
        bool read;
    } cases[] = {
        {"all ticked", true, false, true, false, true, true},
        {"none ticked", true, false, false, false, true, false},
        {"in the test", true, true, true, false, false, false},
        {"turned off", false, false, true, false, false, false},
        {"at the sentence end", true, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = dictation({kHello, kHello}, c.test);
        Form2& m = form2();
        // The caption names what a click would do next, so 关闭自动提示 means the automatic cue is on.
        // The state is set through that caption.
        m.OpenAutoCue.setCaption(c.on ? u"关闭自动提示"_s : u"开启自动提示"_s);
        for (platform::forms::Menu* item :
             {&m.CueChinese, &m.CueFrist, &m.CueRead, &m.CuePron, &m.CueWord}) {
            item->setChecked(c.ticked);
        }
        if (c.atEnd) {
            f.Picture7(5).setVisible(true);
        }
        f.WordCuePicture.setVisible(false);
        f.wnt = 0;
        media_.clearLog();
        f.Timer20.setEnabled(true);
        clock_.advance(10);
        EXPECT_EQ(f.WordCuePicture.isVisible(), c.panel);
        // The row at the sentence end is also cued: the cue texts are filled in although the panel
        // stays hidden and no sound is asked for. That is why this differs from the panel column.
        const bool cued = c.on && !c.test && c.ticked;
        // A label with no cue holds just its key name in brackets, so any other caption means that
        // a cue was written.
        EXPECT_EQ(f.CueFristLabel.caption() != u"(F2)"_s, cued);
        EXPECT_EQ(f.CueWordTextLabel.caption() != u"(F5)"_s, cued);
        if (cued) {
            EXPECT_EQ(f.wnt.toVal(), 1);
        }
        EXPECT_EQ(score(f), u"100"_s);
        EXPECT_EQ(f.NextCueCountLabel.caption(), u"0"_s);
        // The word's sound is asked for (Timer25(6)) 250 ms after the cues.
        clock_.advance(240);
        EXPECT_FALSE(f.Timer25(6).enabled()) << "not before 250 ms";
        clock_.advance(10);
        EXPECT_EQ(f.Timer25(6).enabled(), c.read);
        platform::forms::Forms::reset();
    }
}

// --- The fills ---

TEST_F(DictationMouse, TheWordFillWritesTheWordThenAcceptsItAndGoesOnAtTheEnd) {
    Form1& f = dictation({{u"apple"_s, u"pie"_s}, {u"tea"_s}});
    // Typed with a capital, it does not match apple exactly, so the first fill rewrites the box
    // instead of accepting it. The second finds the exact word and moves on.
    type(f, u"Apple"_s);
    type(f, u"="_s);
    EXPECT_EQ(f.WriteWordText.text(), u"apple"_s) << "another case is written anew";
    EXPECT_EQ(at(f), 1);
    EXPECT_EQ(f.FillHintCount.toVal(), 1);
    type(f, u"="_s);
    EXPECT_EQ(at(f), 2);
    EXPECT_EQ(f.WriteWordText.text(), QString());
    // Two calls finish a word, one to write it and one to accept it. A third, made after the last
    // word, goes to the next sentence.
    f.WordFill();
    f.WordFill();
    ASSERT_TRUE(f.Picture7(5).isVisible());
    f.WordFill();
    EXPECT_EQ(sentence(f), 2);
    // At the last sentence the first one.
    f.WordFill();
    f.WordFill();
    ASSERT_TRUE(f.Picture7(5).isVisible());
    f.WordFill();
    EXPECT_EQ(sentence(f), 1);
}

TEST_F(DictationMouse, TheFirstFillsTipStandsBesideTheWordOnlyForNewUsers) {
    // The tip stands beside the word for fewer than 3 starts and no earlier fill. The last two
    // rows each break one condition.
    const struct {
        double starts;
        int fills;
        bool beside;
    } cases[] = {{1, 0, true}, {2, 0, true}, {3, 0, false}, {1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts * 10 + c.fills);
        Form1& f = dictation({{u"apple"_s, u"pie"_s}});
        f.StartCount = c.starts;
        f.FillHintCount = c.fills;
        f.WordFill();
        const platform::forms::Label& word = f.WriteWordLabel(1);
        const float r = f.DpiRatio;
        // Centres the tip on the middle of the word's height, then lifts it by 15 scaled twips.
        const float beside = word.top() + word.height() / 2 - f.Picture7(38).height() / 2 - 15 * r;
        // In the other rows the tip is still visible but its top is exactly -988, so its position,
        // not its visibility, tells the cases apart.
        EXPECT_FLOAT_EQ(f.Picture7(38).top(), c.beside ? beside : -988);
        EXPECT_TRUE(f.Picture7(38).isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationMouse, TheLetterFillWritesALetterPerClickThenAccepts) {
    Form1& f = dictation({{u"apple"_s, u"pie"_s}});
    f.FillModeIndex = 0;
    // Wrong text in the box is replaced, not extended: the first click leaves a, not xya.
    type(f, u"xy"_s);
    f.WordCuePicture.setVisible(true);
    for (const char16_t* expected : {u"a", u"ap", u"app", u"appl", u"apple"}) {
        tap(f, 5);
        EXPECT_EQ(f.WriteWordText.text(), QString::fromUtf16(expected));
        EXPECT_EQ(at(f), 1);
    }
    // The sixth click finds the word complete and accepts it. The six clicks together count as one
    // fill in FillHintCount.
    tap(f, 5);
    EXPECT_EQ(at(f), 2);
    EXPECT_EQ(f.WriteWordText.text(), QString());
    EXPECT_FALSE(f.WordCuePicture.isVisible());
    EXPECT_EQ(f.FillHintCount.toVal(), 1);
    EXPECT_EQ(f.FillDoneKey.toVal(), 6);

    // The dictionary form typed, any case, is accepted at once.
    Form1& g = dictation({{u"apples|apple"_s, u"pie"_s}});
    type(g, u"APPLE"_s);
    g.LetterFill();
    EXPECT_EQ(at(g), 2);
}

TEST_F(DictationMouse, TheLetterFillIsRefusedInTheTestAndGoesOnAtTheEnd) {
    Form1& f = dictation({{u"apple"_s}, {u"pie"_s}}, true);
    // In the test the refusal gives one message and leaves the box empty. After the last word the
    // same call is allowed, because it only goes on to the next sentence.
    f.LetterFill();
    EXPECT_EQ(shownMessages().size(), 1);
    EXPECT_EQ(f.WriteWordText.text(), QString());
    type(f, u"apple "_s);
    ASSERT_TRUE(f.Picture7(5).isVisible());
    f.LetterFill();
    EXPECT_EQ(sentence(f), 2);
}

TEST_F(DictationMouse, WordFillsLetterStepAsksForItsLetter) {
    Form1& f = dictation({kHello});
    // Set beforehand so that the step's clearing of it can be seen.
    f.NoteReadSen = true;
    f.sbl();
    EXPECT_FALSE(f.NoteReadSen);
    // The same value that a letter fill from the button leaves, so code reading FillDoneKey treats
    // both alike.
    EXPECT_EQ(f.FillDoneKey.toVal(), 6);
    // Word fill's letter step ran: one letter asked for.
    EXPECT_EQ(f.FillLetterCount.toVal(), 1);
}

}  // namespace
}  // namespace Didede
