// Free spelling as a learner uses it: the sentence typed and checked at Enter, the fill and erase
// steps by key and by the held buttons, the English and Chinese hints and what they cost, the
// English line's clicks, the word layout of the panel and the video-edition link.
#include <QApplication>
#include <QMouseEvent>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/quizzes/quizzes_fixture.h"
#include "platform/files/paths.h"
#include "platform/forms/keys.h"
#include "platform/media/sound_file.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

// "Hello, world!" and a second sentence.
const QList<QStringList> kHello = {{u"Hello"_s, u","_s, u" "_s, u"world"_s, u"!"_s},
                                   {u"Good"_s, u" "_s, u"morning"_s, u"."_s}};

// Opens a small lesson in free spelling and drives it through key presses, mouse events and a
// clock the tests advance themselves. Sounds are checked by their file names in the media log, and
// the marks on the English line by reading the colour and underline of each character back.
class FreeSpelling : public QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        makeFolder(QStringLiteral("\\SETTING\\Sound"));
        // The files hold nothing but zero bytes; the tests look at which name was opened, never at
        // the content.
        for (const char* name : {"type.wav", "wrong.wav", "SenDone.wav"}) {
            ASSERT_TRUE(platform::media::writeWavFile(
                platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\") +
                                         QLatin1String(name)),
                QByteArray(2 * 441, '\0'), 22050, 1));
        }
    }
    // Words carry their lemma; blanks and punctuation are plain tokens.
    static QString record(int n, const QStringList& tokens) {
        QString english = QStringLiteral("^");
        for (const QString& t : tokens) {
            const bool word = !t.isEmpty() && t.at(0).isLetter();
            english += (word ? t + QLatin1Char('$') + t.toLower() + QStringLiteral("$$$$$") : t) +
                       QLatin1Char('^');
        }
        return english + QStringLiteral("#中文%1#%1.5#%1.9#").arg(n);
    }
    // Gives the form in mode 7 with the first sentence shown. The lesson is written before the
    // form is opened, and the English switch is set before ModeSelect, so the mode starts with the
    // wanted state. Tests that call this in a loop reset the forms after each round.
    Form1& spelling(const QList<QStringList>& sentences = kHello, bool englishShown = false) {
        QStringList records;
        for (int i = 0; i < sentences.size(); ++i) {
            records << record(i + 1, sentences[i]);
        }
        writeAllCourses(2, 3);
        writeLesson(course(1), 2, lessons::joinRecords(records));
        Form1& f = opened();
        f.Option3.setValue(false);
        f.Option4.setValue(true);
        clickNode(f, 3);
        f.om = 1;
        f.ModeIndex = 7;
        f.WriteEnglishCheck = englishShown ? 1 : 0;
        f.ModeSelect();
        showSentence(f, 1);
        return f;
    }
    static void typeInto(Form1& f, const QString& text) {
        platform::testing::typeText(f.WriteText, text);
    }
    static void enter(Form1& f) { platform::testing::pressKey(f.WriteText, 13); }
    // The text typed from scratch and checked.
    void check(Form1& f, const QString& text) {
        f.WriteText.setText(QString());
        typeInto(f, text);
        // Typing plays a sound per key, so the log is cleared between the text and Enter; sounds()
        // then holds what the check itself played.
        media_.clearLog();
        enter(f);
    }
    QStringList sounds() const {
        QStringList names;
        for (const QString& line : media_.log()) {
            if (line.contains(QStringLiteral(" open ")) &&
                line.contains(QStringLiteral("Sound/"))) {
                // Takes what follows the last slash and cuts it at the closing quote, so a logged
                // path ending in Sound/type.wav" gives type.wav.
                names << line.section(u'/', -1).section(u'"', 0, 0);
            }
        }
        return names;
    }
    // The 0-based characters of the English line drawn red and underlined.
    static QList<int> markedLetters(Form1& f) {
        // Reading a character's format means selecting it, so this moves the selection of the
        // line. A test that depends on where the caret stands has to place it after calling this.
        QList<int> marked;
        const int n = static_cast<int>(f.RichTextBox2.text().size());
        for (int i = 0; i < n; ++i) {
            f.RichTextBox2.setSelStart(i);
            f.RichTextBox2.setSelLength(1);
            if (f.RichTextBox2.selColor() == platform::forms::rgb(255, 0, 0) &&
                f.RichTextBox2.selUnderline()) {
                marked << i;
            }
        }
        f.RichTextBox2.setSelLength(0);
        return marked;
    }
};

TEST_F(FreeSpelling, TheSentenceShowsMaskedLetterByLetter) {
    Form1& f = spelling({{u"It's"_s, u" "_s, u"a"_s, u" "_s, u"well-known"_s, u" "_s, u"café"_s,
                          u" "_s, u"in"_s, u" "_s, u"3"_s, u" "_s, u"days"_s, u"."_s}});
    const QString english = f.SenEnglishTextLabel.caption();
    QString expected;
    for (QChar c : english) {
        // Plain a to z in either case is masked and all else stays: "It's" becomes "__'_", "café"
        // becomes "___é" and the digit 3 remains.
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        expected += letter ? QChar(u'_') : c;
    }
    EXPECT_EQ(f.RichTextBox2.text(), expected);
    // Makes sure the sentence really contains the characters that must survive; without them the
    // comparison above would prove less than it seems to.
    EXPECT_TRUE(expected.contains(u"'"_s) && expected.contains(u"-"_s) &&
                expected.contains(u"é"_s) && expected.contains(u"3"_s))
        << expected.toStdString();
    EXPECT_EQ(f.RichTextBox2.fontName(), u"Times New Roman"_s);
    EXPECT_FLOAT_EQ(f.RichTextBox2.height(), f.WriteSenEnglishLabel.height());
    EXPECT_FLOAT_EQ(f.RichTextBox2.width(), f.WriteSenEnglishLabel.width() + 60 * f.DpiRatio);
}

// Case, blanks, punctuation and full-width forms make no difference, only the order of the letters
// does. selStart and selLength show the input box after the check, with the wrong letter selected
// or the caret at the end if letters are missing. wrongLetterPos is the place in "Hello, world!",
// counted from 1, where the match broke; 14 is one past its 13 characters.
TEST_F(FreeSpelling, EnterChecksTheLettersOnly) {
    const struct {
        const char16_t* typed;
        bool right;
        int selStart, selLength;
        int wrongLetterPos;
    } cases[] = {
        {u"helloworld", true, 10, 0, 14},     {u"HELLO WORLD", true, 11, 0, 14},
        {u"hello-world", true, 11, 0, 14},    {u"ｈｅｌｌｏ　ｗｏｒｌｄ", true, 11, 0, 14},
        {u"hello world s", false, 12, 1, 14}, {u"hello wor", false, 9, 0, 11},
        {u"hxllo world", false, 1, 1, 2},     {u"", false, 0, 0, 1},
        {u"héllo world", false, 2, 1, 2},
    };
    Form1& f = spelling();
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        showSentence(f, 1);
        // Zeroed for each case, so the count afterwards is 1 for a right sentence and 0 for a
        // wrong one.
        f.WriteSenCount = 0;
        check(f, typed);
        EXPECT_TRUE(f.SpellChecked);
        EXPECT_EQ(f.Picture7(31).isVisible(), c.right);
        EXPECT_EQ(f.WriteText.selStart(), c.selStart);
        EXPECT_EQ(f.WriteText.selLength(), c.selLength);
        EXPECT_EQ(f.WrongLetterPos.toVal(), c.wrongLetterPos);
        EXPECT_EQ(sounds(), QStringList{c.right ? u"SenDone.wav"_s : u"wrong.wav"_s});
        EXPECT_EQ(f.WriteSenCount.toVal(), c.right ? 1 : 0);
    }
}

TEST_F(FreeSpelling, WithTheEnglishShownTheFirstWrongOrMissingLetterIsMarked) {
    Form1& f = spelling(kHello, true);
    EXPECT_EQ(f.RichTextBox2.text(), u"Hello, world!"_s);
    check(f, u"hello wor"_s);
    // The position 11 left by the check, counted from 1, is index 10 here.
    EXPECT_EQ(markedLetters(f), QList<int>{10}) << "the l of world";
    check(f, u"hellp"_s);
    EXPECT_EQ(markedLetters(f), QList<int>{4}) << "a later check marks only its own letter";
    check(f, u"hello world"_s);
    EXPECT_TRUE(markedLetters(f).isEmpty());
}

TEST_F(FreeSpelling, EnteringTheModeClearsTheMarkWhereverTheCaretStands) {
    Form1& f = spelling(kHello, true);
    check(f, u"hello wor"_s);
    ASSERT_EQ(markedLetters(f), QList<int>{10});
    // Placed after markedLetters, which moves the selection itself. With the caret at 12, away
    // from the mark at 10, clearing the format at the caret would not be enough to pass.
    f.RichTextBox2.setSelStart(12);
    f.RichTextBox2.setSelLength(0);
    f.ModeIndex = 7;
    f.ModeSelect();
    EXPECT_TRUE(markedLetters(f).isEmpty());
    EXPECT_FALSE(f.SpellChecked);
}

TEST_F(FreeSpelling, WithTheEnglishMaskedNothingIsMarked) {
    Form1& f = spelling();
    // The same input marks index 10 when the English is shown; the switch is the one difference
    // between the two cases.
    check(f, u"hello wor"_s);
    EXPECT_TRUE(markedLetters(f).isEmpty());
}

TEST_F(FreeSpelling, ARightSentenceCountsOnceAndTheSecondEnterGoesOn) {
    Form1& f = spelling();
    const double today = f.TodaySenCount.toVal();
    check(f, u"Hello, world!"_s);
    ASSERT_TRUE(f.Picture7(31).isVisible());
    EXPECT_EQ(f.Label1(92).caption(),
              u"句子拼写正确，请继续按回车键进入下一句，或按F12键重做当前句子"_s);
    const float r = f.DpiRatio;
    // The notice is fitted to its text, and its frame, ModeShape(25), to the notice. The top
    // depends on the height of the English line as well, so a line that wraps moves the notice
    // down.
    EXPECT_FLOAT_EQ(f.Picture7(31).width(), f.Label1(92).width() + 180 * r);
    EXPECT_FLOAT_EQ(f.ModeShape(25).width(), f.Picture7(31).width());
    EXPECT_FLOAT_EQ(f.Picture7(31).top(), f.RichTextBox2.height() + f.WriteText.top() + 140 * r);
    EXPECT_EQ(f.WriteSenCount.toVal(), 1);
    EXPECT_EQ(f.TodaySenCount.toVal(), today + 1);

    media_.clearLog();
    // With the notice up, Enter goes to the next sentence instead of checking again. The counter
    // therefore stays at 1 and no SenDone.wav is opened.
    enter(f);
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_FALSE(f.Picture7(31).isVisible());
    EXPECT_TRUE(f.WriteText.text().isEmpty());
    EXPECT_EQ(f.WriteSenCount.toVal(), 1) << "the step counts nothing";
    EXPECT_FALSE(sounds().contains(u"SenDone.wav"_s));
}

TEST_F(FreeSpelling, AtTheLastSentenceTheNoticeNamesTheLessonEndAction) {
    for (const bool nextLesson : {false, true}) {
        SCOPED_TRACE(nextLesson ? "next lesson" : "first sentence");
        Form1& f = spelling();
        showSentence(f, 2);
        const QString action = nextLesson ? u"进入下一课"_s : u"返回首句"_s;
        // Set after the last sentence is shown and before the check, as the check is what builds
        // the notice with this action in it.
        f.SenEndAction = action;
        check(f, u"good morning"_s);
        EXPECT_EQ(f.Label1(92).caption(), u"句子拼写正确，当前句为最后一句，请继续按回车键"_s +
                                              action + u"，或按F12键重做当前句子"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(FreeSpelling, EnterOnTheLastRightSentenceRunsTheLessonEndAction) {
    Form1& f = spelling();
    // The second of two sentences is the last one, so there is no next sentence to go to and Enter
    // has to run the end action, here the return to the first.
    showSentence(f, 2);
    check(f, u"good morning"_s);
    ASSERT_TRUE(f.Picture7(31).isVisible());
    enter(f);
    EXPECT_EQ(f.f.toVal(), 1) << "back to the first sentence";
    EXPECT_FALSE(f.Picture7(31).isVisible());
}

TEST_F(FreeSpelling, ASentenceWithoutLettersIsRightForAnInputWithoutLetters) {
    // Digits, blanks and dots are not compared, so all three inputs amount to no letters at all,
    // which is just what "1, 2." holds.
    for (const QString& typed : {QString(), u"1 2"_s, u"..."_s}) {
        SCOPED_TRACE(typed.toStdString());
        Form1& f = spelling({{u"1"_s, u","_s, u" "_s, u"2"_s, u"."_s}});
        check(f, typed);
        EXPECT_TRUE(f.Picture7(31).isVisible());
        platform::forms::Forms::reset();
    }
    Form1& f = spelling({{u"1"_s, u","_s, u" "_s, u"2"_s, u"."_s}});
    // A single letter is already one too many for this sentence.
    check(f, u"a"_s);
    EXPECT_FALSE(f.Picture7(31).isVisible());
}

TEST_F(FreeSpelling, KeysSoundCountSeparatorsAndBackslashNeverTypes) {
    Form1& f = spelling();
    const double total = f.WriteWordCount.toVal();
    const double today = f.TodayWordCount.toVal();
    // Five keys give five typing sounds, but the word counters rise by three: for the two dots and
    // the blank, not for "e" and "g".
    typeInto(f, u"e.g. "_s);
    EXPECT_EQ(f.WriteWordCount.toVal(), total + 3);
    EXPECT_EQ(f.TodayWordCount.toVal(), today + 3);
    EXPECT_EQ(f.CurrentWriteCount.toVal(), 3);
    EXPECT_EQ(sounds(), QStringList(5, u"type.wav"_s));

    f.WriteText.setText(QString());
    media_.clearLog();
    // This sends the key itself, which fills a character, while typeInto further down sends the
    // character, which must not reach the text.
    const auto backslash = [&f] {
        platform::testing::pressKey(f.WriteText, platform::forms::vbKeyBackslash);
    };
    backslash();
    EXPECT_EQ(f.WriteText.text(), u"H"_s) << "the key fills one character";
    backslash();
    backslash();
    EXPECT_EQ(f.WriteText.text(), u"Hel"_s);
    // Its character is swallowed, with the typing sound.
    media_.clearLog();
    typeInto(f, u"\\"_s);
    EXPECT_EQ(f.WriteText.text(), u"Hel"_s);
    EXPECT_EQ(sounds(), QStringList{u"type.wav"_s});
}

TEST_F(FreeSpelling, AnyKeyEndsTheEnglishHint) {
    Form1& f = spelling();
    // The hint shows the English although the switch is off, so the next key has something to take
    // back.
    f.CueEnglishCommand_Click();
    EXPECT_EQ(f.RichTextBox2.text(), u"Hello, world!"_s);
    EXPECT_EQ(f.RichTextBox2.fontName(), u"Arial"_s);
    typeInto(f, u"h"_s);
    EXPECT_EQ(f.RichTextBox2.text(), u"_____, _____!"_s);
}

TEST_F(FreeSpelling, TheFillStepWritesTheSentencesOwnText) {
    // When the typed letters are right, the box receives the sentence's own beginning, one
    // character longer than what was typed. "hello   wo" has 10 characters, so the first 11 of the
    // sentence follow, "Hello, worl", with the extra blanks gone. After a wrong letter the text is
    // cut there and the right letter put in: "hellp wor" becomes "Hello". A complete sentence
    // stays as it is.
    const struct {
        const char16_t* typed;
        int caret;  // -1: at the end
        const char16_t* filled;
    } cases[] = {
        {u"", -1, u"H"},
        {u"hello   wo", -1, u"Hello, worl"},
        {u"hellp wor", -1, u"Hello"},
        {u"HELLO", -1, u"Hello,"},
        {u"Hello, world", -1, u"Hello, world!"},
        {u"Hello, world!", -1, u"Hello, world!"},
    };
    Form1& f = spelling();
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        showSentence(f, 1);
        // Cleared first, so the last expectation of the loop shows that a fill does not pass for a
        // check.
        f.SpellChecked = false;
        f.WriteText.setText(QString::fromUtf16(c.typed));
        f.WriteText.setSelStart(static_cast<int>(f.WriteText.text().size()));
        media_.clearLog();
        const double spelled = f.WriteSenCount.toVal();
        f.WriteNextText();
        EXPECT_EQ(f.WriteText.text(), QString::fromUtf16(c.filled));
        EXPECT_EQ(f.WriteText.selStart(), f.WriteText.text().size());
        // The notice appears as soon as the fill completes the sentence, yet the sentence is not
        // counted and no sound is played, unlike a right check at Enter.
        const bool whole = f.WriteText.text() == u"Hello, world!"_s;
        EXPECT_EQ(f.Picture7(31).isVisible(), whole);
        EXPECT_EQ(f.WriteSenCount.toVal(), spelled) << "a fill never counts";
        EXPECT_TRUE(sounds().isEmpty());
        EXPECT_FALSE(f.SpellChecked);
    }
}

TEST_F(FreeSpelling, TheEraseStepTakesTheCharacterBeforeTheCaretAndTheRest) {
    Form1& f = spelling();
    f.WriteText.setText(u"Hello"_s);
    // With the caret at 3 the second "l" goes and so does everything after it, which leaves "He".
    f.WriteText.setSelStart(3);
    // Shown by hand, to prove that erasing takes the notice away: the text no longer is the right
    // sentence.
    f.Picture7(31).setVisible(true);
    f.WriteBackText();
    EXPECT_EQ(f.WriteText.text(), u"He"_s);
    EXPECT_FALSE(f.Picture7(31).isVisible());
    // At the start there is no character before the caret, and the rest is still removed. A
    // further step on the empty box changes nothing.
    f.WriteText.setSelStart(0);
    f.WriteBackText();
    EXPECT_EQ(f.WriteText.text(), QString());
    f.WriteBackText();
    EXPECT_EQ(f.WriteText.text(), QString());
}

// Follows the two stages of a hold. The delay ends at 300 ms without a character, the repeat steps
// at 330, 360 and 390, and the release adds one step of its own.
TEST_F(FreeSpelling, HeldFillAndEraseRepeatEvery30msAfter300ms) {
    Form1& f = spelling();
    platform::forms::CommandButton& fill = f.WriteModeCommand(5);
    platform::testing::pressMouse(fill, vbLeftButton, 0, 10, 10);
    clock_.advance(290);
    EXPECT_EQ(f.WriteText.text(), QString()) << "nothing before 300 ms";
    clock_.advance(10);  // 300: the repeat starts
    clock_.advance(30);  // 330: one step
    EXPECT_EQ(f.WriteText.text(), u"H"_s);
    clock_.advance(60);  // 390: two more
    EXPECT_EQ(f.WriteText.text(), u"Hel"_s);
    platform::testing::releaseMouse(fill, vbLeftButton, 0, 10, 10);
    EXPECT_EQ(f.WriteText.text(), u"Hell"_s) << "the release fills once more";
    EXPECT_FALSE(f.HoldRepeated);
    clock_.advance(300);
    EXPECT_EQ(f.WriteText.text(), u"Hell"_s) << "the repeat stopped";

    // A hold that completes the sentence: its release never goes on.
    f.WriteText.setText(u"Hello, world"_s);
    f.WriteText.setSelStart(12);
    platform::testing::pressMouse(fill, vbLeftButton, 0, 10, 10);
    clock_.advance(330);
    ASSERT_TRUE(f.Picture7(31).isVisible());
    platform::testing::releaseMouse(fill, vbLeftButton, 0, 10, 10);
    EXPECT_EQ(f.f.toVal(), 1);

    // Erase.
    platform::forms::CommandButton& erase = f.WriteModeCommand(4);
    f.WriteText.setText(u"Hello"_s);
    f.WriteText.setSelStart(5);
    platform::testing::pressMouse(erase, vbLeftButton, 0, 10, 10);
    // 299 and 31 make 330 ms: nothing happens before the delay is over, then one repeat takes the
    // "o", and the release takes the "l".
    clock_.advance(299);
    EXPECT_EQ(f.WriteText.text(), u"Hello"_s);
    clock_.advance(31);
    EXPECT_EQ(f.WriteText.text(), u"Hell"_s);
    platform::testing::releaseMouse(erase, vbLeftButton, 0, 10, 10);
    EXPECT_EQ(f.WriteText.text(), u"Hel"_s);
    clock_.advance(300);
    EXPECT_EQ(f.WriteText.text(), u"Hel"_s);
}

// Four clicks 150 ms apart, as the system delivers them: the second and the fourth press come as
// the second click of a double click. Each fills one character.
TEST_F(FreeSpelling, FourQuickFillClicksFillFourCharacters) {
    Form1& f = spelling();
    platform::forms::CommandButton& fill = f.WriteModeCommand(5);
    QWidget* w = fill.widget();
    ASSERT_NE(w, nullptr);
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    // Qt delivers the second press of a double click as MouseButtonDblClick in place of
    // MouseButtonPress, so a button that listens for presses alone would lose every other click.
    // The held buttons are those left after the event, hence none at the release.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    for (int pair = 0; pair < 2; ++pair) {
        platform::testing::click(fill);
        clock_.advance(150);
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        clock_.advance(150);
    }
    EXPECT_EQ(f.WriteText.text(), u"Hell"_s);
    // Much longer than the 300 ms delay, so a timer that a release failed to stop would show up as
    // extra characters.
    clock_.advance(1000);
    EXPECT_EQ(f.WriteText.text(), u"Hell"_s) << "no hold repeat left running";
}

// Tab while spelling keeps the box and types no gap: the sentence goes on where it was.
TEST_F(FreeSpelling, TabKeepsTheTypingInTheBox) {
    Form1& f = spelling();
    f.show();
    // Qt gives the keyboard focus to a widget of the active window only, so without this
    // hasFocus() would be false however well SetFoc worked.
    QApplication::setActiveWindow(f.widget());
    f.SetFoc();
    ASSERT_TRUE(f.WriteText.widget()->hasFocus());
    typeInto(f, u"He"_s);
    // If Tab moved the focus or typed something, the text below would not come out as an unbroken
    // "Hello".
    platform::testing::pressKey(f.WriteText, platform::forms::vbKeyTab);
    typeInto(f, u"llo"_s);
    EXPECT_TRUE(f.WriteText.widget()->hasFocus());
    EXPECT_EQ(f.WriteText.text(), u"Hello"_s);
}

TEST_F(FreeSpelling, AShortFillClickOnARightSentenceGoesOn) {
    Form1& f = spelling();
    check(f, u"hello world"_s);
    ASSERT_TRUE(f.Picture7(31).isVisible());
    // A click without a hold leaves HoldRepeated false, so with the notice up its release goes to
    // the next sentence. The notice is gone there, and the same click then fills the "G" of
    // "Good".
    platform::testing::click(f.WriteModeCommand(5));
    EXPECT_EQ(f.f.toVal(), 2);
    // Without the notice a click fills one character.
    platform::testing::click(f.WriteModeCommand(5));
    EXPECT_EQ(f.WriteText.text(), u"G"_s);
}

TEST_F(FreeSpelling, TheButtonsOfTheRow) {
    Form1& f = spelling();
    f.WriteText.setText(u"abc"_s);
    f.Picture7(31).setVisible(true);
    platform::testing::click(f.WriteModeCommand(1));
    EXPECT_EQ(f.WriteText.text(), QString()) << "重置";
    EXPECT_FALSE(f.Picture7(31).isVisible());

    // Button 2 does not change the sentence; it calls SetFristCue, which answers with
    // Picture7(29).
    platform::testing::click(f.WriteModeCommand(2));
    EXPECT_TRUE(f.Picture7(29).isVisible()) << "the look-alike at the first sentence";
    EXPECT_EQ(f.f.toVal(), 1);

    platform::testing::click(f.WriteSenNextCommand);
    EXPECT_EQ(f.f.toVal(), 2);
    platform::testing::click(f.WriteSenBackCommand);
    EXPECT_EQ(f.f.toVal(), 1);

    media_.clearLog();
    platform::testing::click(f.WriteModeCommand(0));
    EXPECT_FALSE(seeksDuring(0).isEmpty()) << "朗读 plays the sentence";

    // Button 3 acts on the sentence only while SenBegainCommand is enabled, which the assertion
    // below makes sure of at the last sentence.
    showSentence(f, 2);
    f.WriteText.setText(u"abc"_s);
    ASSERT_TRUE(f.SenBegainCommand.isEnabled());
    platform::testing::click(f.WriteModeCommand(3));
    EXPECT_EQ(f.f.toVal(), 1) << "首句 at the last sentence";
    EXPECT_EQ(f.WriteText.text(), QString());
}

TEST_F(FreeSpelling, OnlyTheReadButtonOffersTheSpeedMenu) {
    Form1& f = spelling();
    // WriteModeCommand_MouseDown hands index 0 alone to PlayButton_MouseDown, so the number of
    // popups may grow for that button and for no other.
    for (int i : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(i);
        const auto pops = dialogs.popups().size();
        platform::testing::pressMouse(f.WriteModeCommand(i), vbRightButton, 0, 10, 10);
        EXPECT_EQ(dialogs.popups().size(), pops + (i == 0 ? 1 : 0));
        platform::testing::releaseMouse(f.WriteModeCommand(i), vbRightButton, 0, 10, 10);
        f.Timer25(17).setEnabled(false);
        f.Timer25(18).setEnabled(false);
    }
}

TEST_F(FreeSpelling, TheEnglishHintChargesTheScoreEachTime) {
    // Each way of showing the English is compared by its price. The key and the check image go
    // through the hint and cost ten points and one cue per use, with 5 ending at 0 and not at -5.
    // The menu item shows the same text for free.
    const struct {
        const char* way;
        const char16_t* scoreBefore;
        int presses;
        const char16_t* scoreAfter;
        int cues;
    } cases[] = {
        {"F10 once", u"100", 1, u"90", 1},   {"F10 twice", u"100", 2, u"80", 2},
        {"floored", u"5", 1, u"0", 1},       {"check image", u"100", 1, u"90", 1},
        {"menu item", u"100", 1, u"100", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        Form1& f = spelling();
        f.SenFractionLabel.setCaption(QString::fromUtf16(c.scoreBefore));
        f.WordCueCountLabel.setCaption(u"0"_s);
        for (int i = 0; i < c.presses; ++i) {
            // Compared as string_view, since two char pointers would be compared by address and
            // not by text.
            if (std::string_view(c.way) == "check image") {
                platform::testing::click(f.EnglishCheckImage);
            } else if (std::string_view(c.way) == "menu item") {
                form2().SetEnglishText_Click();
            } else {
                // Nine keys after F1, which is F10.
                platform::testing::pressKey(f.WriteText, platform::forms::vbKeyF1 + 9);
            }
        }
        EXPECT_EQ(f.SenFractionLabel.caption(), QString::fromUtf16(c.scoreAfter));
        EXPECT_EQ(f.WordCueCountLabel.caption(), QString::number(c.cues));
        EXPECT_EQ(f.RichTextBox2.text(), u"Hello, world!"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(FreeSpelling, TheHintAfterACheckMarksTheWrongLetter) {
    Form1& f = spelling();
    // "hel" matches and the "o" meets the second "l", at index 3. The line is masked during the
    // check, so the mark can come only from the hint that follows.
    check(f, u"helo"_s);
    f.CueEnglishCommand_Click();
    EXPECT_EQ(markedLetters(f), QList<int>{3});
}

TEST_F(FreeSpelling, TheEnglishSwitchAndTheLinesClicks) {
    Form1& f = spelling();
    platform::testing::click(f.EnglishCheckImage);
    EXPECT_EQ(f.WriteEnglishCheck.toVal(), 1);
    EXPECT_EQ(form2().SetEnglishText.caption(), u"隐藏英文"_s);
    EXPECT_EQ(f.RichTextBox2.text(), u"Hello, world!"_s);
    // The second click finds the switch at 1 and takes the other branch: the line is masked again
    // and the menu offers to show it.
    platform::testing::click(f.EnglishCheckImage);
    EXPECT_EQ(f.WriteEnglishCheck.toVal(), 0);
    EXPECT_EQ(form2().SetEnglishText.caption(), u"显示英文"_s);
    EXPECT_EQ(f.RichTextBox2.text(), u"_____, _____!"_s);

    // A left click on the line shows the hint and masks it again.
    f.RichTextBox2_MouseUp(vbLeftButton, 0, 10, 10);
    EXPECT_EQ(f.RichTextBox2.text(), u"Hello, world!"_s);
    f.RichTextBox2_MouseUp(vbLeftButton, 0, 10, 10);
    EXPECT_EQ(f.RichTextBox2.text(), u"_____, _____!"_s);
}

TEST_F(FreeSpelling, TheChineseHintAndTheChineseLinesToggle) {
    Form1& f = spelling();
    // Starts from the cover text, so the F11 press below has something to replace with the
    // sentence's Chinese.
    f.WriteSenChineseLabel.setCaption(f.Label1(114).caption());
    platform::testing::pressKey(f.WriteText, platform::forms::vbKeyF1 + 10);
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), f.SenChineseLabel.caption());
    EXPECT_EQ(f.WriteSenChineseLabel.foreColor(), 0);
    platform::testing::click(f.WriteSenChineseLabel);
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), f.Label1(114).caption());
    EXPECT_EQ(f.WriteSenChineseLabel.foreColor(), f.Label1(114).foreColor());
    platform::testing::click(f.WriteSenChineseLabel);
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), f.SenChineseLabel.caption());

    // The check image switches as the menu item does.
    const QString menu = form2().SetChineseText.caption();
    platform::testing::click(f.ChineseCheckImage);
    EXPECT_NE(form2().SetChineseText.caption(), menu);
}

TEST_F(FreeSpelling, ARightClickOnTheLineOpensTheCardOfTheWordUnderThePointer) {
    const struct {
        const char* where;
        bool masked;
        int charIndex;  // 0-based, under the pointer
        int word;       // the word made current (0: none)
    } cases[] = {
        {"on a _ of the mask", true, 2, 0},
        {"on world", false, 9, 4},
        {"on the comma after Hello", false, 5, 1},
        {"on a part of a word", false, 15, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // "Hello, world! I'm" where the line shows "Hello, world! m": the part "m" is held only
        // inside the word label "I'm".
        Form1& f = spelling({{u"Hello"_s, u","_s, u" "_s, u"world"_s, u"!"_s, u" "_s, u"I'm"_s}});
        if (!c.masked) {
            f.RichTextBox2.setText(u"Hello, world! m"_s);
        }
        // Zeroed so that the 0 expected for the masked line means the click left it alone.
        f.SenCurrentWord = 0;
        // Stands in for a mouse move: the handler takes the character from here and ignores the
        // coordinates it is given.
        f.PointerCharPos = c.charIndex;
        f.RichTextBox2_MouseUp(vbRightButton, 0, 10, 10);
        EXPECT_EQ(f.SenCurrentWord.toVal(), c.word);
        const bool card =
            platform::forms::Forms::exists<WordPictureForm>() && wordPictureForm().isVisible();
        EXPECT_EQ(card, c.word != 0);
        platform::forms::Forms::reset();
    }
}

TEST_F(FreeSpelling, TheLineKnowsTheCharacterUnderThePointerAndClosesACardComingFromAWord) {
    Form1& f = spelling({{u"Hello"_s, u","_s, u" "_s, u"world"_s, u"!"_s}}, true);
    ASSERT_EQ(f.RichTextBox2.text(), u"Hello, world!"_s);
    platform::testing::hover(f.RichTextBox2, 1, 1);
    EXPECT_EQ(f.PointerCharPos.toVal(), 0);
    platform::testing::hover(f.RichTextBox2, f.RichTextBox2.width() - 30, 30);
    EXPECT_GE(f.PointerCharPos.toVal(), 10) << "towards the end of the line";

    // The closing timer starts if the pointer comes from a word label and the card is not pinned
    // by WordEditMode. An empty index and 0 both mean that there was no word to leave.
    const struct {
        const char* name;
        Variant from;
        bool pinned;
        bool starts;
    } cases[] = {
        {"from a word", Variant(3), false, true},
        {"from nowhere", Variant(), false, false},
        {"from label 0", Variant(0), false, false},
        {"from a word, card pinned", Variant(3), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.Timer25(26).setEnabled(false);
        f.LastHoverWordIndex = c.from;
        f.WordEditMode = c.pinned;
        platform::testing::hover(f.RichTextBox2, 60, 30);
        EXPECT_EQ(f.Timer25(26).enabled(), c.starts);
        EXPECT_TRUE(f.LastHoverWordIndex.isEmpty());
        // Further moves inside the line start nothing.
        f.Timer25(26).setEnabled(false);
        platform::testing::hover(f.RichTextBox2, 90, 30);
        EXPECT_FALSE(f.Timer25(26).enabled());
    }
    f.WordEditMode = false;
}

TEST_F(FreeSpelling, TheChineseCheckTogglesEvenWithoutItsPictures) {
    Form1& f = spelling();
    // Set by hand so that the first click is known to hide the Chinese and the second to show it
    // again. The menu caption names the next action, so it reads "显示中文" while the line is covered.
    f.WriteChineseCheck = 1;
    platform::testing::click(f.ChineseCheckImage);
    EXPECT_EQ(f.WriteChineseCheck.toVal(), 0);
    EXPECT_EQ(form2().SetChineseText.caption(), u"显示中文"_s);
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), f.Label1(114).caption());
    platform::testing::click(f.ChineseCheckImage);
    EXPECT_EQ(f.WriteChineseCheck.toVal(), 1);
    EXPECT_EQ(form2().SetChineseText.caption(), u"隐藏中文"_s);
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), f.SenChineseLabel.caption());
    EXPECT_EQ(f.WriteSenChineseLabel.foreColor(), 0);
}

TEST_F(FreeSpelling, AClickOnThePanelBesideTheHintGoesOn) {
    Form1& f = spelling();
    f.CueEnglishCommand_Click();
    // The hint leaves the full sentence in the line while the switch is off, which is the case
    // where a click on the panel goes on. The next sentence comes up masked, so the same click
    // then changes nothing.
    f.WriteModePicture_MouseUp(vbLeftButton, 0, 10, 10);
    EXPECT_EQ(f.f.toVal(), 2);
    // Masked: the click stays.
    f.WriteModePicture_MouseUp(vbLeftButton, 0, 10, 10);
    EXPECT_EQ(f.f.toVal(), 2);
}

TEST_F(FreeSpelling, TheLearnerFixesAWrongLetterAndTheSentenceCounts) {
    Form1& f = spelling();
    const double before = f.WriteSenCount.toVal();
    typeInto(f, u"hellp world"_s);
    enter(f);
    EXPECT_FALSE(f.Picture7(31).isVisible());
    // "hell" matches and the "p" at index 4 meets the "o". As the check leaves the wrong letter
    // selected, typing one character replaces it and the rest of the text is kept.
    EXPECT_EQ(f.WriteText.selStart(), 4) << "the wrong p selected";
    typeInto(f, u"o"_s);  // the selected letter replaced
    EXPECT_EQ(f.WriteText.text(), u"hello world"_s);
    enter(f);
    EXPECT_TRUE(f.Picture7(31).isVisible());
    EXPECT_EQ(f.WriteSenCount.toVal(), before + 1);
    // The counter is followed one step further, into the value that SetDat fills from it.
    f.SetDat();
    EXPECT_EQ(f.TM46.toVal(), before + 1);
}

}  // namespace
}  // namespace Didede
