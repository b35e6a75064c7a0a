// The keyboard as the learner meets it: the navigation keys by mode and button state, playing,
// pausing and the speed toggle, the test keys of the finished dictation and reverse-dictation
// sentences, Backspace in each typing mode, a held Right arrow, the held-key flags and their
// release, and keys typed into a box that still reach it.
#include <functional>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/keyboard/keyboard_fixture.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/video/form26.h"

namespace Didede {
namespace {

using Keyboard = KeyboardTest;
using namespace platform::forms;

// The run is 1, 2, 3, back to 2, then Home to 1. Going one past the middle sentence before
// stepping back means the expected 2 can only be reached if both directions work. Home is then
// pressed away from the start, so its effect shows.
TEST_F(Keyboard, ALearnerStepsSentenceBrowseWithPageDownPageUpAndHome) {
    Form1& f = lessonOf(3, 2);
    showSentence(f, 1);
    key(f, vbKeyPageDown);
    key(f, vbKeyPageDown);
    key(f, vbKeyPageUp);
    EXPECT_EQ(f.f.toVal(), 2);
    key(f, vbKeyHome);
    EXPECT_EQ(f.f.toVal(), 1);
}

// Each row is one key press from a known sentence. The rows share one form, so the loop writes the
// mode, the buttons, the word colours and the box text afresh for each row. A new row that depends
// on other state has to have it set in the loop too, or it inherits whatever the row before it
// left.
TEST_F(Keyboard, TheNavigationKeysMoveByModeAndButtonState) {
    const struct {
        const char* name;
        int mode;
        int key;
        int from;              // the sentence current before the key
        // These are the button states the key finds, not results. "word fill PgDn, nothing on" has
        // next and end both off and stays at 2, while "word study PgDn at the end" has next off
        // but end on and opens the next lesson at 1.
        bool next, back, end;  // Command1, Command5, Command6 enabled
        // Where this equals the starting sentence, the loop also checks that the typed text
        // survived.
        int to;                // the sentence current after it
    } cases[] = {
        {"browse PgDn", 2, vbKeyPageDown, 2, true, true, true, 3},
        {"browse PgUp", 2, vbKeyPageUp, 2, true, true, true, 1},
        {"browse Home", 2, vbKeyHome, 3, true, true, true, 1},
        {"browse Up stays", 2, vbKeyUp, 2, true, true, true, 2},
        {"browse Down stays", 2, vbKeyDown, 2, true, true, true, 2},
        {"full text Down stays", 1, vbKeyDown, 2, true, true, true, 2},
        {"full text PgDn", 1, vbKeyPageDown, 2, true, true, true, 3},
        {"page PgDn", 13, vbKeyPageDown, 2, true, true, true, 3},
        {"first PgUp stays", 2, vbKeyPageUp, 1, true, true, true, 1},
        {"last PgDn: lesson end, first", 2, vbKeyPageDown, 3, true, true, true, 1},
        {"dictation Up", 4, vbKeyUp, 2, true, true, true, 1},
        {"dictation Down", 4, vbKeyDown, 2, true, true, true, 3},
        {"dictation last Down: first", 4, vbKeyDown, 3, true, true, true, 1},
        {"reverse Up", 11, vbKeyUp, 2, true, true, true, 1},
        {"reverse Down", 11, vbKeyDown, 2, true, true, true, 3},
        {"spelling Down", 7, vbKeyDown, 2, true, true, true, 3},
        {"spelling PgDn", 7, vbKeyPageDown, 2, true, true, true, 3},
        {"spelling PgUp", 7, vbKeyPageUp, 2, true, true, true, 1},
        {"spelling first PgUp keeps the box", 7, vbKeyPageUp, 1, true, true, true, 1},
        // The next new word lies in the last sentence: "下一词" goes there.
        {"word study PgDn", 6, vbKeyPageDown, 2, true, true, true, 3},
        // At the end the list-end button's step: "自动跳转下一课" (ticked by default) opens the
        // next lesson at its first sentence.
        {"word study PgDn at the end", 6, vbKeyPageDown, 2, false, true, true, 1},
        {"word fill PgDn, nothing on", 9, vbKeyPageDown, 2, false, true, false, 2},
        {"word fill Down", 9, vbKeyDown, 2, true, true, true, 3},
        // No new word before the first label: "上一词" stays.
        {"word fill Up", 9, vbKeyUp, 2, true, true, true, 2},
        {"word study PgUp at the first", 6, vbKeyPageUp, 2, true, false, true, 2},
        // The first new word lies in the last sentence.
        {"word fill Home", 9, vbKeyHome, 2, true, true, true, 3},
        {"word fill Home, no end", 9, vbKeyHome, 2, true, true, false, 2},
        {"word study Home", 6, vbKeyHome, 3, true, true, true, 1},
        // Left and Right move inside the sentence: the blank of reverse dictation, the word of
        // the dictation in practice; the sentence stays.
        {"reverse Left", 11, vbKeyLeft, 2, true, true, true, 2},
        {"reverse Right", 11, vbKeyRight, 2, true, true, true, 2},
        {"dictation Left", 4, vbKeyLeft, 2, true, true, true, 2},
        {"dictation Right", 4, vbKeyRight, 2, true, true, true, 2},
        {"browse Left stays", 2, vbKeyLeft, 2, true, true, true, 2},
        {"browse Right stays", 2, vbKeyRight, 2, true, true, true, 2},
    };
    Form1& f = lessonOf(3, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.ModeIndex = c.mode;
        showSentence(f, c.from);
        // The dictation in practice with both word steps on.
        f.WriteTestMode = 0;
        // The buttons are set after showSentence, so the key meets the states named in the row,
        // whatever showing the sentence did to them. Moving these lines above showSentence could
        // let it replace them.
        f.WriteCommand(5).setEnabled(true);
        f.WriteCommand(6).setEnabled(true);
        f.Command1.setEnabled(c.next);
        f.Command5.setEnabled(c.back);
        f.Command6.setEnabled(c.end);
        f.WriteText.setText(QStringLiteral("abc"));
        // One new word in the lesson, on the full text's last label (the last sentence).
        const int labels = static_cast<int>(f.AllWordCount.toVal());
        // Writing every label, not just the last, wipes the colours of the row before. The single
        // coloured word explains the targets: Home in word fill goes to sentence 3, the home of
        // that word, and not to sentence 1.
        for (int i = 1; i <= labels; ++i) {
            f.AllWordTextLabel(i).setForeColor(i == labels ? static_cast<int>(f.WordColor.toVal())
                                                           : 0);
        }
        // The word search starts ahead of the first label in each row, which is why PgDn in word
        // study finds the one new word and Up in word fill finds none.
        f.LessonWordIndex = 0;
        // Read just before the key, so the two dictation checks below compare against this row's
        // own starting word and not against a fixed number.
        const double word = f.WriteWordIndex.toVal();
        key(f, c.key);
        EXPECT_EQ(f.f.toVal(), c.to);
        if (c.mode == 4 && c.key == vbKeyLeft) {
            // Back from the first word stays there, the button off.
            EXPECT_EQ(f.WriteWordIndex.toVal(), word);
            EXPECT_FALSE(f.WriteCommand(6).isEnabled());
        }
        // Right has to raise the word index while the sentence check above still holds at 2, which
        // shows the step was made inside the sentence.
        if (c.mode == 4 && c.key == vbKeyRight) {
            EXPECT_GT(f.WriteWordIndex.toVal(), word);
        }
        if (c.mode == 11 && (c.key == vbKeyLeft || c.key == vbKeyRight)) {
            // Reverse dictation's cursor keys pick the cursor's blank.
            EXPECT_TRUE(f.BackPickMode);
            EXPECT_EQ(f.Label1(62).caption(), QStringLiteral(u"在此输入指定的单词："));
        }
        if (c.to == c.from) {
            // Where the sentence stays, the free-spelling box keeps what is typed.
            EXPECT_EQ(f.WriteText.text(), QStringLiteral("abc"));
        }
        // These two hold for every row, including those where nothing moves: the key is recorded
        // and marked as coming from the keyboard whatever the mode does with it. The code is still
        // there after the release that key sends.
        EXPECT_EQ(f.LastKeyCode.toVal(), c.key);
        EXPECT_EQ(f.CueByKeyboard.toVal(), 1);
    }
}

// Sentence 2 is current in each row, so every expected start carries the same position, 2.5. Mode
// 6 expects two starts from one press and the other modes one, so the list length matters as much
// as its values.
TEST_F(Keyboard, F9PlaysTheSentenceOrTheFillWordAndPauseStops) {
    Form1& f = lessonOf(3, 2);
    const struct {
        int mode;
        QStringList starts;
    } cases[] = {
        {2, {"2.5"}},
        {4, {"2.5"}},
        {9, {"2.5"}},
        {6, {"2.5", "2.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        f.ModeIndex = c.mode;
        showSentence(f, 2);
        // Both flags are cleared before the press, because the form is shared between rows.
        // Without this, a flag raised in mode 9 would still be up in mode 6 and the check would
        // pass without F9 having done anything.
        f.PickReadSen = false;
        f.NoteReadSen = false;
        key(f, kF9);
        EXPECT_EQ(startsDuring(0), c.starts);
        // Word study and word fill ask for the sentence itself.
        EXPECT_EQ(f.PickReadSen, c.mode == 6 || c.mode == 9);
        EXPECT_EQ(f.NoteReadSen, c.mode == 6 || c.mode == 9);
    }
    // Pause stops the player wherever it is.
    f.ModeIndex = 2;
    key(f, kF9);
    // F9 has just logged its own commands. Clearing them leaves only what Pause sends, so the
    // exact one-item comparison below can hold.
    media_.clearLog();
    key(f, vbKeyPause);
    EXPECT_EQ(playerCommands(), QStringList{QStringLiteral("pause")});
    EXPECT_EQ(player().rate(), 1.0) << "F9 without Ctrl keeps the speed";
}

// Ctrl+F9 is pressed twice for each engine, from normal to slow and back, and the rate is checked
// together with the ticks of all listed speed menus. A last press from an in-between rate shows
// how the choice of direction is made.
TEST_F(Keyboard, CtrlF9TogglesNormalAndSlowSpeedUnderEitherEngine) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = lessonOf(3, 2, engine.backup);
        showSentence(f, 2);
        Form2& menus = form2();
        // The toggle must keep all these menus in step. A speed menu added to the toggle belongs
        // in this list as well, and the count of 13 below, both in the size check and in the tick
        // checks, has to grow with it.
        const QList<Form2::MenuArray*> speeds = {
            &menus.PlaySpeedSet,        &menus.AllSpeedSet,   &menus.RecordSpeedSet,
            &menus.BackSpeedSet,        &menus.OrderSpeedSet, &menus.MiniSpeedSet,
            &menus.ClickSpeedSet,       &menus.PenSpeedSet,   &menus.WriteSpeedSet,
            &menus.CurrentWordSpeedSet, &menus.YlSpeedSet,    &menus.SenSpeedSet,
            &menus.VideoSpeedSet};
        ASSERT_EQ(speeds.size(), 13);
        // Counts how many of the menus have the given item ticked: item 0 is normal, item 1 slow.
        // After the first toggle ticks(1) is 13 and ticks(0) is 0, which proves at once that every
        // menu changed and that none has both items ticked.
        const auto ticks = [&](int item) {
            int n = 0;
            for (Form2::MenuArray* m : speeds) {
                n += (*m)(item).isChecked() ? 1 : 0;
            }
            return n;
        };
        // The order matters: the player starts at normal speed, so the first press must give 0.5
        // and the second must bring back 1.0.
        const double rates[] = {0.5, 1.0};
        for (double rate : rates) {
            keyDown(f, vbKeyControl);
            key(f, kF9);  // its release is the first release: Ctrl counts until then
            keyUp(f, vbKeyControl);
            EXPECT_EQ(player().rate(), rate);
            const bool slow = rate == 0.5;
            EXPECT_EQ(ticks(1), slow ? 13 : 0) << "慢速";
            EXPECT_EQ(ticks(0), slow ? 0 : 13) << "常速";
            EXPECT_EQ(menus.PlaySpeedSet(0).caption(), QStringLiteral("常速"));
            EXPECT_EQ(menus.PlaySpeedSet(1).caption(), QStringLiteral("慢速"));
            // The flag is already down when Ctrl's own release arrives, because releasing F9
            // cleared it. Holding Ctrl and pressing F9 a second time would therefore count as a
            // plain F9.
            EXPECT_FALSE(f.CtrlKeyDown);
        }
        // Any rate but exactly 0.5 counts as normal: the toggle goes to slow.
        player().setRate(0.75);
        keyDown(f, vbKeyControl);
        keyDown(f, kF9);
        EXPECT_EQ(player().rate(), 0.5);
        // The pass ends with Ctrl and F9 still down and the rate at 0.5. The reset keeps that from
        // reaching the next engine, whose first toggle expects to start from normal. The
        // references f and menus are not used after it.
        Forms::reset();
    }
}

// The modifiers go down one after another without a release, so their flags pile up: Shift sets
// one, Ctrl three, Alt one. That makes the five which a single release must clear.
TEST_F(Keyboard, TheModifierFlagsLastFromTheirKeyDownToTheNextRelease) {
    Form1& f = lessonOf(3, 2);
    showSentence(f, 2);
    keyDown(f, vbKeyShift);
    EXPECT_TRUE(f.MarkWordFlag);
    keyDown(f, vbKeyControl);
    EXPECT_TRUE(f.CtrlKeyDown && f.AllSetWord);
    // toFlag gives an optional, so comparing with an optional true tells a set flag from one that
    // holds no flag value at all. The check after the release likewise asks for a real false, not
    // for an empty value.
    EXPECT_EQ(f.SenSetWord.toFlag(), std::optional<bool>(true));
    keyDown(f, vbKeyMenu);
    EXPECT_TRUE(f.AllMiniWord);
    // Another key going down clears nothing; any release clears all five.
    keyDown(f, vbKeyRight);
    EXPECT_TRUE(f.MarkWordFlag && f.CtrlKeyDown && f.AllMiniWord);
    // Only Right is let go here; Shift, Ctrl and Alt have had no release. The flags still drop, so
    // they do not tell whether a modifier is physically held, only that nothing has been released
    // since it went down.
    keyUp(f, vbKeyRight);
    EXPECT_FALSE(f.MarkWordFlag || f.CtrlKeyDown || f.AllSetWord || f.AllMiniWord);
    EXPECT_EQ(f.SenSetWord.toFlag(), std::optional<bool>(false));
    EXPECT_EQ(f.KeyReleased.toVal(), 1);

    // A mode switch clears them too.
    keyDown(f, vbKeyShift);
    keyDown(f, vbKeyControl);
    f.ModeIndex = 1;
    f.ModeSelect();
    EXPECT_FALSE(f.MarkWordFlag || f.CtrlKeyDown || f.AllSetWord);
}

// Every row starts from a record holding a score and both marks, and runs once with its test under
// way and once finished. Mode 2 is the control: even with label 297 showing, Ctrl must remove
// nothing there.
TEST_F(Keyboard, CtrlRestartsAFinishedTestOfItsMode) {
    // Each restart takes its own test's results out of the lesson and leaves the others.
    const struct {
        int mode;
        // The label whose visibility stands for "finished" in that mode. Dictation and reverse
        // dictation share 297.
        int label;
        bool choice;    // the meaning choice's marks go
        bool spelling;  // the word fill's marks go
        bool score;     // the dictation scores go
    } cases[] = {
        {6, 330, true, false, false},  {9, 262, false, true, false},  {4, 297, false, false, true},
        {11, 297, false, false, true}, {2, 297, false, false, false},
    };
    for (const auto& c : cases) {
        for (bool finished : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.mode << (finished ? " finished" : " under way"));
            Form1& f = lessonOf(3, 2);
            f.ModeIndex = c.mode;
            QString record = f.BasicLabel(1).caption();
            // Field 5 gets a score and field 15 both marks, so a restart that removes too much is
            // noticed as well as one that removes too little. The changes reach the lesson only
            // when the record is written back to the caption.
            record = lessons::replaceRecordField(record, 5, QStringLiteral("90"));
            record = lessons::replaceRecordField(record, 15,
                                                 QStringLiteral(u"（选择正确）（拼写正确）"));
            f.BasicLabel(1).setCaption(record);
            f.Label1(c.label).setVisible(finished);
            key(f, vbKeyControl);
            const QString after = f.BasicLabel(1).caption();
            // With mode 6 finished, the choice mark must be gone while the spelling mark and the
            // 90 stay. With mode 6 under way, finished is false, so all three lines expect the
            // record untouched.
            EXPECT_EQ(after.contains(QStringLiteral(u"（选择正确）")), !(finished && c.choice));
            EXPECT_EQ(after.contains(QStringLiteral(u"（拼写正确）")), !(finished && c.spelling));
            EXPECT_EQ(lessons::recordField(after, 5).isEmpty(), finished && c.score);
            // A restart changes the lesson itself, so each run gets a fresh one from lessonOf;
            // otherwise a mark taken out by one row would be missing in the next.
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(Keyboard, AHeldRightArrowWalksToTheLastWordAndStopsThere) {
    Form1& f = lessonOf(3, 4);
    f.WriteTestMode = 0;
    showSentence(f, 2);
    key(f, vbKeyLeft);  // a release before: the key is pressed afresh
    // Left has just been pressed and may have changed the step buttons, so the forward one is
    // switched on again before the holding begins.
    f.WriteCommand(5).setEnabled(true);
    const double word = f.WriteWordIndex.toVal();
    int steps = 0;
    // Held down: auto-repeat sends key-downs without releases. The third word is the last.
    for (int repeat = 0; repeat < 5; ++repeat) {
        // The button goes off before the third repeat, which is how the end of the sentence is
        // shown to the key. Repeats 0 and 1 each make a step and repeats 2, 3 and 4 none, giving
        // the 2 expected below.
        if (repeat == 2) {
            f.WriteCommand(5).setEnabled(false);
        }
        const double before = f.WriteWordIndex.toVal();
        const bool endBefore = f.Picture7(5).isVisible();
        keyDown(f, vbKeyRight);
        // A step moves the box on, or ends the sentence after its last word.
        steps += f.WriteWordIndex.toVal() > before || f.Picture7(5).isVisible() != endBefore;
    }
    EXPECT_EQ(steps, 2);
    EXPECT_GE(f.WriteWordIndex.toVal(), word);
    EXPECT_EQ(f.f.toVal(), 2) << "the held key stops at the sentence's last word";
    EXPECT_EQ(f.FillDoneKey.toVal(), 4);
    // This is what separates holding from pressing again: with no release since the first
    // key-down, Right may not leave the sentence. After the keyUp below, the same key moves on to
    // sentence 3.
    EXPECT_EQ(f.KeyReleased.toVal(), 0);
    EXPECT_TRUE(f.CueKeyHeld) << "the automatic cue waits while the key is held";

    // Let go: the automatic cue is started; pressed again, Right goes to the next sentence.
    f.Timer20.setEnabled(false);
    f.WordCuePicture.setVisible(false);
    keyUp(f, vbKeyRight);
    EXPECT_TRUE(f.Timer20.enabled());
    EXPECT_FALSE(f.CueKeyHeld);
    keyDown(f, vbKeyRight);
    EXPECT_EQ(f.f.toVal(), 3);
    keyUp(f, vbKeyRight);

    // In test mode Right moves nothing and the automatic cue is not involved.
    f.Timer20.setEnabled(false);
    // The timer was switched off just above, so the last check would notice if the release started
    // it in test mode too.
    f.WriteTestMode = 1;
    keyDown(f, vbKeyRight);
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_FALSE(f.CueKeyHeld);
    keyUp(f, vbKeyRight);
    EXPECT_FALSE(f.Timer20.enabled());
}

// The typing and test keys: a case sets the panels up, presses the key and checks its effects.
struct TestKeyCase {
    const char* name;
    int mode;
    int testMode;  // WriteTestMode
    int key;
    // Runs after the loop has restored the common starting state, so a case states only what
    // differs from it. It is called without a test for empty, so it must hold a function.
    std::function<void(Form1&)> setUp;
    int to;  // the sentence current afterwards
    // May be null; then only the sentence and the absence of messages are checked.
    std::function<void(Form1&)> check;
};

TEST_F(Keyboard, TheTestKeysOfFinishedSentencesAndBackspaceInEachTypingMode) {
    // For cases with nothing to arrange. A null setUp would throw std::bad_function_call when the
    // loop calls it.
    const auto none = [](Form1&) {};
    const TestKeyCase cases[] = {
        {"Space, dictation practice, finished", 4, 0, vbKeySpace,
         [](Form1& f) { f.Picture7(5).setVisible(true); }, 3,
         [](Form1& f) { EXPECT_TRUE(f.Timer18.enabled()); }},
        {"Space, dictation practice, unfinished", 4, 0, vbKeySpace, none, 2,
         [](Form1& f) { EXPECT_FALSE(f.Timer18.enabled()); }},
        {"Space, dictation test below the pass", 4, 1, vbKeySpace,
         [](Form1& f) {
             f.Picture7(5).setVisible(true);
             // The pass mark is set to 80 in the loop, so 60 fails and the sentence is repeated.
             f.SenFractionLabel.setCaption(QStringLiteral("60"));
         },
         2,
         // The sentence starts over.
         [](Form1& f) {
             EXPECT_FALSE(f.Timer18.enabled());
             EXPECT_EQ(f.SenFractionLabel.caption(), QStringLiteral("100"));
             EXPECT_FALSE(f.Picture7(5).isVisible());
         }},
        {"Space, dictation test passed", 4, 1, vbKeySpace,
         [](Form1& f) {
             f.Picture7(5).setVisible(true);
             // Exactly the pass mark of 80, which shows that the limit itself counts as passed.
             f.SenFractionLabel.setCaption(QStringLiteral("80"));
         },
         3, [](Form1& f) { EXPECT_TRUE(f.Timer18.enabled()); }},
        {"Space, reverse practice, finished", 11, 0, vbKeySpace,
         [](Form1& f) {
             f.Picture7(2).setVisible(true);
             f.Picture7(24).setVisible(true);
             f.BackText.setText(QStringLiteral("wo"));
             f.BackRevealCount = 2;
         },
         3,
         [](Form1& f) {
             EXPECT_TRUE(f.BackText.text().isEmpty());
             EXPECT_EQ(f.BackRevealCount.toVal(), 0);
             EXPECT_FALSE(f.Picture7(24).isVisible());
         }},
        {"Space, reverse test below the pass", 11, 1, vbKeySpace,
         [](Form1& f) {
             f.Picture7(2).setVisible(true);
             f.SenFractionLabel.setCaption(QStringLiteral("60"));
         },
         2,
         // The sentence starts again.
         [](Form1& f) { EXPECT_EQ(f.SenFractionLabel.caption(), QStringLiteral("100")); }},
        {"Space, reverse test below the pass but done", 11, 1, vbKeySpace,
         [](Form1& f) {
             f.Picture7(2).setVisible(true);
             // The same score of 60 as in the case before, but with this panel showing the learner
             // goes on to sentence 3 all the same.
             f.Picture7(35).setVisible(true);
             f.SenFractionLabel.setCaption(QStringLiteral("60"));
         },
         3, nullptr},
        {"= goes on from a finished sentence", 4, 0, vbKeyEquals,
         [](Form1& f) { f.Picture7(5).setVisible(true); }, 3, nullptr},
        {"= while typing", 4, 0, vbKeyEquals, none, 2, nullptr},
        {"\\ goes on from a finished sentence", 4, 1, vbKeyBackslash,
         [](Form1& f) { f.Picture7(5).setVisible(true); }, 3, nullptr},
        {"\\ in free spelling", 7, 0, vbKeyBackslash,
         [](Form1& f) { f.WriteText.setText(QString()); }, 2,
         [](Form1& f) { EXPECT_EQ(f.WriteText.text().size(), 1) << "one character filled"; }},
        {"W without wrong words", 4, 0, kW,
         [](Form1& f) {
             f.Picture7(5).setVisible(true);
             // A lone star is the empty list of wrong words. An entry is a number between stars,
             // so "*2*" in the W test further down names word 2.
             f.Label1(89).setCaption(QStringLiteral("*"));
             f.WriteWordText.setText(QStringLiteral("x"));
         },
         2,
         [this](Form1& f) {
             // The assertion leaves this lambda when the count differs, so the first message is
             // not read from an empty list.
             ASSERT_EQ(shownMessages().size(), 1);
             EXPECT_EQ(shownMessages()[0].text, QStringLiteral("本次拼写没有错词"));
             EXPECT_EQ(shownMessages()[0].title, QStringLiteral("提示"));
             EXPECT_EQ(f.WriteWordText.text(), QStringLiteral("x")) << "nothing else changes";
         }},
        {"W while typing a word", 4, 0, kW, none, 2, nullptr},
        {"Backspace, word fill, spelled right", 9, 0, vbKeyBack,
         [](Form1& f) {
             // The text first: its check hides the notice of an incomplete word.
             f.CurrentWordWriteText.setText(QStringLiteral("word"));
             f.Picture7(0).setVisible(true);
             f.FillLetterCount = 4;
             f.Command7(2).setEnabled(true);
         },
         2,
         [](Form1& f) {
             EXPECT_TRUE(f.CurrentWordWriteText.text().isEmpty());
             EXPECT_EQ(f.FillLetterCount.toVal(), 0);
             EXPECT_FALSE(f.Command7(2).isEnabled());
         }},
        {"Backspace, word fill, typing", 9, 0, vbKeyBack, [](Form1& f) { f.FillLetterCount = 3; },
         2, [](Form1& f) { EXPECT_EQ(f.FillLetterCount.toVal(), 2); }},
        {"Backspace, word fill, empty box", 9, 0, vbKeyBack,
         [](Form1& f) { f.FillLetterCount = 0; }, 2,
         [](Form1& f) { EXPECT_EQ(f.FillLetterCount.toVal(), 0); }},
        {"Backspace, reverse, word complete", 11, 0, vbKeyBack,
         [](Form1& f) {
             f.Picture7(6).setVisible(true);
             f.Picture7(24).setVisible(true);
             // The text equals the blank's word, set to "word1" in the loop. Erasing a completed
             // word empties the whole box, keeps the score at 100 and adds nothing to the list in
             // label 153.
             f.BackText.setText(QStringLiteral("word1"));
         },
         2,
         [](Form1& f) {
             EXPECT_TRUE(f.BackText.text().isEmpty());
             EXPECT_EQ(f.SenFractionLabel.caption(), QStringLiteral("100")) << "costs nothing";
             EXPECT_EQ(f.Label1(153).caption(), QStringLiteral("*"));
         }},
        {"Backspace, reverse, shorter text", 11, 0, vbKeyBack,
         [](Form1& f) { f.BackText.setText(QStringLiteral("wor")); }, 2,
         [](Form1& f) {
             // An unfinished word costs one point, 100 to 99, and blank 1 joins the list, "*" to
             // "*1*". The reveal count drops by one from the 3 set in the loop.
             EXPECT_EQ(f.SenFractionLabel.caption(), QStringLiteral("99"));
             EXPECT_EQ(f.Label1(153).caption(), QStringLiteral("*1*"));
             EXPECT_EQ(f.BackEraseCount.toVal(), 1);
             EXPECT_EQ(f.BackRevealCount.toVal(), 2);
         }},
        {"Backspace, reverse, full-length text", 11, 0, vbKeyBack,
         // A picked blank, so that the letters do not choose another one.
         [](Form1& f) {
             f.BackPickMode = true;
             // As long as "word1" but wrong in its last letter. This is the case that also enters
             // the word in the wrong-word list, with its count of 1.
             f.BackText.setText(QStringLiteral("wordx"));
         },
         2,
         // The word is counted in the wrong-word list.
         [](Form1& f) {
             EXPECT_EQ(f.SenFractionLabel.caption(), QStringLiteral("99"));
             EXPECT_TRUE(f.WrongWordRichTextBox.text().contains(QStringLiteral("[1]")));
         }},
        {"Backspace, reverse, score 0", 11, 0, vbKeyBack,
         [](Form1& f) {
             f.BackText.setText(QStringLiteral("w"));
             // Starting at 0 shows that the penalty stops there and the score does not become
             // negative.
             f.SenFractionLabel.setCaption(QStringLiteral("0"));
         },
         2, [](Form1& f) { EXPECT_EQ(f.SenFractionLabel.caption(), QStringLiteral("0")); }},
        {"Backspace, dictation, word complete", 4, 0, vbKeyBack,
         [](Form1& f) {
             f.WriteWordText.setText(QStringLiteral("word"));
             f.Picture7(38).setVisible(true);
             f.WordDoneCount = 1;
         },
         2,
         [](Form1& f) {
             EXPECT_TRUE(f.WriteWordText.text().isEmpty());
             EXPECT_EQ(f.WriteLetterCount.toVal(), 0);
             EXPECT_EQ(f.WordDoneCount.toVal(), 0);
         }},
        {"Backspace, dictation, typing", 4, 0, vbKeyBack,
         [](Form1& f) { f.WriteWordText.setText(QStringLiteral("wo")); }, 2,
         [](Form1& f) { EXPECT_EQ(f.WriteLetterCount.toVal(), 1); }},
        {"Backspace, dictation, empty box", 4, 0, vbKeyBack,
         [](Form1& f) { f.WriteCommand(6).setEnabled(true); }, 2,
         // Back from the first word: it stays, the button off.
         [](Form1& f) { EXPECT_FALSE(f.WriteCommand(6).isEnabled()); }},
        {"Backspace, free spelling", 7, 0, vbKeyBack,
         [](Form1& f) { f.Picture7(31).setVisible(true); }, 2,
         [](Form1& f) { EXPECT_FALSE(f.Picture7(31).isVisible()); }},
        {"Backspace, word study, spelled right", 6, 0, vbKeyBack,
         [](Form1& f) {
             f.Text1(3).setText(QStringLiteral("word"));
             f.Picture7(10).setVisible(true);
             f.SpellLetterCount = 4;
         },
         2,
         [](Form1& f) {
             EXPECT_TRUE(f.Text1(3).text().isEmpty());
             EXPECT_EQ(f.SpellLetterCount.toVal(), 0);
         }},
    };
    Form1& f = lessonOf(3, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.ModeIndex = c.mode;
        showSentence(f, 2);
        f.WriteTestMode = c.testMode;
        f.SetFraction = 80;
        // Visible panels are what tell the keys that a word or sentence is finished, so one left
        // over from an earlier case would change what the next key does. A case that shows another
        // panel needs its number added here.
        for (int p : {0, 2, 5, 6, 10, 24, 31, 35, 38}) {
            f.Picture7(p).setVisible(false);
        }
        f.SenFractionLabel.setCaption(QStringLiteral("100"));
        f.Label1(153).setCaption(QStringLiteral("*"));
        f.BackIndex = 1;
        f.BackLabel(1).setCaption(QStringLiteral("word1"));
        f.BackEraseCount = 0;
        // Starts at 3 so that a lowering to 2 and a clearing to 0 can be told apart in the checks.
        f.BackRevealCount = 3;
        f.WriteLetterCount = 2;
        f.WriteCommand(6).setEnabled(false);
        f.Timer18.setEnabled(false);
        for (auto* box : {&f.BackText, &f.WriteWordText, &f.CurrentWordWriteText}) {
            box->setText(QString());
        }
        // Messages are counted per case, so those of earlier cases have to go before the key is
        // pressed.
        dialogs.clearRecords();
        c.setUp(f);
        key(f, c.key);
        EXPECT_EQ(f.f.toVal(), c.to);
        // The one case that expects a message is picked out by its name, so renaming it means
        // changing this line too. The std::string is needed because comparing two const char
        // pointers would compare addresses, not text.
        if (std::string(c.name) != "W without wrong words") {
            EXPECT_TRUE(shownMessages().isEmpty());
        }
        if (c.check) {
            c.check(f);
        }
    }
}

TEST_F(Keyboard, WCoversTheWrongWordsOfTheFinishedDictationSentenceAgain) {
    Form1& f = lessonOf(3, 4);
    f.WriteTestMode = 0;
    showSentence(f, 2);
    // Covering a word means painting it in the page's own colour, so this is the colour a covered
    // word must have afterwards.
    const int page = f.AllWordTextPicture.backColor();
    f.SenWordCount = 2;
    for (int i = 1; i <= 2; ++i) {
        f.WriteWordLabel(i).setMousePointer(99);
        f.WriteWordLabel(i).setForeColor(0);
        // The lines start the opposite way round from the result: word 1 has one and must lose it,
        // word 2 has none and must get it. The step buttons, the cue step and the word index below
        // are likewise set away from their expected values.
        f.WriteWordLine(i).setVisible(i == 1);
    }
    f.Picture7(5).setVisible(true);
    f.WordCuePicture.setVisible(true);
    f.Text1(2).setVisible(true);
    f.WriteWordText.setText(QStringLiteral("x"));
    f.WriteCommand(5).setEnabled(false);
    f.WriteCommand(6).setEnabled(true);
    f.TM50 = QStringLiteral("1");
    f.CueStep = 3;
    f.WriteWordIndex = 3;
    // Only word 2 is listed as wrong, so word 1 must stay readable and the box must land on word
    // 2, not on the first word of the sentence.
    f.Label1(89).setCaption(QStringLiteral("*2*"));
    key(f, kW);
    EXPECT_EQ(f.WriteWordLabel(1).foreColor(), 0);
    EXPECT_FALSE(f.WriteWordLine(1).isVisible());
    EXPECT_EQ(f.WriteWordLabel(2).foreColor(), page);
    EXPECT_TRUE(f.WriteWordLine(2).isVisible());
    EXPECT_EQ(f.CueStep.toVal(), 0);
    // The box on the first covered word.
    EXPECT_EQ(f.WriteWordIndex.toVal(), 2);
    EXPECT_TRUE(f.LastWord.toText().isEmpty());
    // The box shown, emptied, for the first covered word; the word-level strip beside it with its
    // hint on once the word has become the current word.
    clock_.advance(60);
    // The 15 in the strip's position is an unscaled distance, so it is multiplied by the screen
    // ratio before being added to the positions of the form, the panel and the box.
    const float r = f.DpiRatio;
    EXPECT_TRUE(f.WriteWordText.isVisible());
    EXPECT_TRUE(form26().isVisible());
    EXPECT_FLOAT_EQ(form26().left(),
                    f.left() + f.SenModePicture.left() + f.WriteWordText.left() + 15 * r);
    // The strip is centred on the height of the box. With a box 40 high and a strip 20 high, its
    // top would lie 40 / 2 - 20 / 2 = 10 below the top of the box.
    EXPECT_FLOAT_EQ(form26().top(), f.top() + f.SenModePicture.top() + f.WriteWordText.top() +
                                        f.WriteWordText.height() / 2 - form26().height() / 2);
    EXPECT_TRUE(f.WriteWordText.text().isEmpty());
    EXPECT_FALSE(f.WordCuePicture.isVisible());
    EXPECT_FALSE(f.Text1(2).isVisible());
    EXPECT_TRUE(f.WriteCommand(5).isEnabled());
    EXPECT_FALSE(f.WriteCommand(6).isEnabled());
    // With the hint off the strip stays hidden.
    form26().hide();
    f.TM50 = QStringLiteral("0");
    // The panel is shown again because W acts on a finished sentence only; while a word is being
    // typed it is just a letter.
    f.Picture7(5).setVisible(true);
    key(f, kW);
    EXPECT_TRUE(f.WriteWordText.isVisible());
    EXPECT_FALSE(form26().isVisible());
    EXPECT_EQ(f.f.toVal(), 2);
}

TEST_F(Keyboard, KeysTypedIntoABoxStillReachIt) {
    Form1& f = lessonOf(3, 2);
    f.ModeIndex = 4;
    f.WriteTestMode = 0;
    showSentence(f, 2);
    f.WriteWordText.setVisible(true);
    f.WriteWordText.setText(QString());
    // Typed into the box itself and not sent to the form as key does, so both the form's key
    // handling and the box's own input are exercised.
    platform::testing::typeText(f.WriteWordText, QStringLiteral("wxyz"));
    EXPECT_EQ(f.WriteWordText.text(), QStringLiteral("wxyz")) << "W lands as a letter";
    // 90 is the key code of Z, the last of the four letters.
    EXPECT_EQ(f.LastKeyCode.toVal(), 90) << "the row ran before the box took the key";
    // Set to match the four letters in the box, so Backspace must take both the text and the count
    // from 4 to 3.
    f.WriteLetterCount = 4;
    platform::testing::pressKey(f.WriteWordText, vbKeyBack);
    EXPECT_EQ(f.WriteWordText.text(), QStringLiteral("wxy")) << "Backspace still deletes";
    EXPECT_EQ(f.WriteLetterCount.toVal(), 3);
    EXPECT_EQ(f.f.toVal(), 2);
}

TEST_F(Keyboard, RulesAfterEveryKeyLeaveTheSentenceViewAndHideTheWordCard) {
    Form1& f = lessonOf(3, 2);
    const struct {
        const char* name;
        int mode;
        int key;
        // Only the dictation rows can show this, since the whole-sentence box is put up in mode 4
        // alone.
        bool leavesView;  // ReturnWrite asked for (Text1(2) showing)
        bool hidesCard;
    } cases[] = {
        {"Enter in dictation", 4, vbKeyReturn, true, true},
        {"a letter in dictation", 4, vbKeyA, true, true},
        {"F9 in dictation", 4, kF9, false, true},
        {"F10 in dictation", 4, kF10, false, true},
        {"F11 in dictation", 4, kF10 + 1, false, true},
        {"End in reverse dictation", 11, vbKeyEnd, false, true},
        {"Ctrl in reverse dictation", 11, vbKeyControl, false, false},
        {"End in browse", 2, vbKeyEnd, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.ModeIndex = c.mode;
        showSentence(f, 2);
        f.Text1(2).setVisible(c.mode == 4);
        // The card is shown afresh for every row, so a row that expects it to stay does not depend
        // on what the key before it did.
        wordPictureForm().show();
        key(f, c.key);
        // Leaving the view hides the whole-sentence box.
        EXPECT_EQ(f.Text1(2).isVisible(), c.mode == 4 && !c.leavesView);
        EXPECT_EQ(wordPictureForm().isVisible(), !c.hidesCard);
        EXPECT_EQ(f.f.toVal(), 2);
        wordPictureForm().hide();
    }
}

}  // namespace
}  // namespace Didede
