#include "platform/forms/text_box.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
namespace actions = platform::testing;

TEST_F(ControlsTest, TextBoxChangeRunsOnCodeAssignmentAndMayReenter) {
    auto& f = form();
    f.Text1.setText(QStringLiteral("good!"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("good"));
    EXPECT_EQ(f.log, (QStringList{QStringLiteral("Text1_Change good!"),
                                  QStringLiteral("Text1_Change good")}));
}

TEST_F(ControlsTest, TypingRunsKeyPressThatCanSwallowOrReplaceTheCharacter) {
    auto& f = form();
    actions::typeText(f.Text1, QStringLiteral("a#x"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("ay"));
    EXPECT_TRUE(f.log.contains(QStringLiteral("Text1_KeyPress 35")));
    EXPECT_EQ(f.log.filter(QStringLiteral("Text1_Change")),
              (QStringList{QStringLiteral("Text1_Change a"), QStringLiteral("Text1_Change ay")}))
        << "the swallowed key changes nothing";
}

TEST_F(ControlsTest, EveryTypedEditRunsChangeEvenWhenTheTextStaysTheSame) {
    auto& f = form();
    actions::typeText(f.Text1, QStringLiteral("ab"));
    f.Text1.setSelStart(1);
    f.Text1.setSelLength(1);
    f.log.clear();
    // The selected "b" typed over with "b": an edit, though the text reads as before.
    actions::typeText(f.Text1, QStringLiteral("b"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("ab"));
    EXPECT_EQ(f.log.filter(QStringLiteral("Text1_Change")),
              (QStringList{QStringLiteral("Text1_Change ab")}));
    // Code that sets the same text changes nothing, and neither does a key that edits nothing.
    f.log.clear();
    f.Text1.setText(QStringLiteral("ab"));
    f.Text1.setSelStart(0);
    actions::pressKey(f.Text1, vbKeyBack);
    EXPECT_TRUE(f.log.filter(QStringLiteral("Text1_Change")).isEmpty());
}

TEST_F(ControlsTest, ABoxThatKeepsTheFocusOnTabKeepsItAndItsText) {
    auto& f = form();
    f.show();
    QApplication::setActiveWindow(f.widget());
    for (const bool keeps : {true, false}) {
        SCOPED_TRACE(keeps ? "keeps the focus" : "passes it on");
        f.Text1.setKeepsFocusOnTab(keeps);
        f.Text1.setText(QString());
        f.Text1.setFocus();
        QWidget* w = f.Text1.widget();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->hasFocus());
        actions::typeText(f.Text1, QStringLiteral("ab"));
        actions::pressKey(f.Text1, vbKeyTab);
        EXPECT_EQ(w->hasFocus(), keeps);
        EXPECT_EQ(f.Text1.text(), QStringLiteral("ab")) << "Tab types nothing";
    }
}

// A multi-line box that keeps the focus types no tab; one that does not takes Tab as a character.
// A box keeps its selection while the keyboard is elsewhere, as a size change of the window or a
// click on another control takes it: a check that selected the wrong letters ("scoool" with
// "oool" selected, the box full) has the next letters typed replace them when the keyboard comes
// back, not dropped because the box is full.
TEST_F(ControlsTest, ABoxKeepsItsSelectionWhileTheKeyboardIsElsewhere) {
    auto& f = form();
    f.show();
    QApplication::setActiveWindow(f.widget());
    f.Text1.setMaxLength(6);
    // Selected by a check from code, and by the learner with Shift and the left arrow (the caret
    // then at the selection's start).
    for (const bool byShiftLeft : {false, true}) {
        SCOPED_TRACE(byShiftLeft ? "Shift+Left" : "from code");
        f.Text1.setText(QStringLiteral("scoool"));
        f.Text1.setFocus();
        if (byShiftLeft) {
            f.Text1.setSelStart(6);
            for (int i = 0; i < 4; ++i) {
                actions::pressKey(f.Text1, vbKeyLeft, vbShiftMask);
            }
        } else {
            f.Text1.setSelStart(2);
            f.Text1.setSelLength(4);
        }
        ASSERT_TRUE(f.Text1.widget()->hasFocus());
        ASSERT_EQ(f.Text1.selStart(), 2);
        ASSERT_EQ(f.Text1.selLength(), 4);
        f.List1.setFocus();
        ASSERT_FALSE(f.Text1.widget()->hasFocus());
        EXPECT_EQ(f.Text1.selStart(), 2);
        EXPECT_EQ(f.Text1.selLength(), 4);
        f.Text1.setFocus();
        actions::typeText(f.Text1, QStringLiteral("hool"));
        EXPECT_EQ(f.Text1.text(), QStringLiteral("school"));
    }
}

TEST(TextBoxTab, AMultiLineBoxThatKeepsTheFocusTypesNoTab) {
    struct TwoBoxes : Form {
        TwoBoxes() : Form(QStringLiteral("TwoBoxes")) {
            move(0, 0, 4000, 3000);
            Text1.setMultiLine(true);
            Text1.move(120, 120, 3000, 900);
            Text2.move(120, 1200, 3000, 300);
        }
        TextBox Text1{this, QStringLiteral("Text1")};
        TextBox Text2{this, QStringLiteral("Text2")};
    } f;
    f.show();
    QApplication::setActiveWindow(f.widget());
    for (const bool keeps : {true, false}) {
        SCOPED_TRACE(keeps ? "keeps the focus" : "default");
        f.Text1.setKeepsFocusOnTab(keeps);
        f.Text1.setText(QString());
        f.Text1.setFocus();
        QWidget* w = f.Text1.widget();
        ASSERT_TRUE(w->hasFocus());
        actions::typeText(f.Text1, QStringLiteral("a"));
        actions::pressKey(f.Text1, vbKeyTab);
        EXPECT_TRUE(w->hasFocus());
        EXPECT_EQ(f.Text1.text(), keeps ? QStringLiteral("a") : QStringLiteral("a\t"));
    }
    f.unload();
}

TEST_F(ControlsTest, AutoRepeatSendsNoKeyUpWhileHeldAndAltReachesKeyDown) {
    auto& f = form();
    f.load();
    QWidget* w = f.Text1.widget();
    ASSERT_NE(w, nullptr);
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(w, &repeatUp);
    EXPECT_TRUE(f.log.filter(QStringLiteral("KeyUp")).isEmpty());
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(w, &alt);
    EXPECT_EQ(f.log.value(0), QStringLiteral("Text1_KeyDown 18 4"));
}

// A box in the phonetic font shows the symbols while the program keeps the stored letters: typed
// letters and digits show at once as their symbols, a symbol typed in goes in as its letter, and
// what the learner did not touch keeps its bytes (a stored symbol stays a symbol).
TEST_F(ControlsTest, APhoneticBoxShowsSymbolsAndKeepsTheStoredLetters) {
    auto& f = form();
    f.Text1.setFontName(QStringLiteral("pron"));
    f.show();
    auto* line = qobject_cast<QLineEdit*>(f.Text1.widget());
    ASSERT_NE(line, nullptr);
    f.Text1.setText(QStringLiteral("gUd"));
    EXPECT_EQ(line->text(), QStringLiteral("ɡʊd"));
    f.Text1.setSelStart(3);
    actions::typeText(f.Text1, QStringLiteral("baI1"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("gUdbaI1"));
    EXPECT_EQ(line->text(), QStringLiteral("ɡʊdbaɪɒ"));
    EXPECT_EQ(f.Text1.selStart(), 7) << "the caret stays after what was typed";
    actions::pressKey(f.Text1, vbKeyBack);
    EXPECT_EQ(f.Text1.text(), QStringLiteral("gUdbaI"));
    // The keypad's way in: a digit over the selection.
    f.Text1.setSelStart(1);
    f.Text1.setSelLength(1);
    f.Text1.setSelText(QStringLiteral("2"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("g2dbaI"));
    EXPECT_EQ(line->text(), QStringLiteral("ɡɛdbaɪ"));

    f.Text1.setText(QStringLiteral("hiː"));
    EXPECT_EQ(line->text(), QStringLiteral("hiː"));
    line->setCursorPosition(3);
    QKeyEvent symbol(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ʊ"));
    QCoreApplication::sendEvent(line, &symbol);
    actions::typeText(f.Text1, QStringLiteral("z"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("hiːUz")) << "the untouched symbol keeps its bytes";
    EXPECT_EQ(line->text(), QStringLiteral("hiːʊz"));

    // Back in a plain font, the box shows the stored letters.
    f.Text1.setFontName(QStringLiteral("Arial"));
    EXPECT_EQ(line->text(), QStringLiteral("hiːUz"));
}

// A multi-line box shows a paragraph far longer than a screen as blocks of bounded length; the
// program sees one paragraph, and typing in it changes the text where it is typed.
class LongLineForm : public Form {
  public:
    LongLineForm() : Form(QStringLiteral("LongLineForm")) {
        move(0, 0, 4000, 3000);
        Text1.setMultiLine(true);
        Text1.move(0, 0, 4000, 3000);
    }
    TextBox Text1{this, QStringLiteral("Text1")};
};

TEST(TextBoxLongLines, ALongParagraphShowsInBlocksAndReadsBackWhole) {
    LongLineForm& form = Forms::get<LongLineForm>();
    TextBox& box = form.Text1;
    form.show();
    const QString text = QString(4500, u'y') + QStringLiteral("\r\nend");
    box.setText(text);
    EXPECT_EQ(box.text(), text);
    auto* edit = qobject_cast<QPlainTextEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->document()->blockCount(), 4);
    box.setSelStart(4400);
    box.setSelLength(5);
    EXPECT_EQ(box.selStart(), 4400);
    EXPECT_EQ(box.selLength(), 5);
    QTextCursor c = edit->textCursor();
    c.setPosition(edit->document()->findBlockByNumber(1).position() + 1);
    edit->setTextCursor(c);
    edit->insertPlainText(QStringLiteral("Z"));
    QString typed = text;
    typed.insert(2001, u'Z');
    EXPECT_EQ(box.text(), typed);
    EXPECT_EQ(box.selStart(), 2002);
    Forms::reset();
}

// A borderless multi-line box one line high, laid over a label of that line to edit it, shows
// the whole line where the label showed it: the first line starts at the box's top left corner.
TEST(TextBoxOneLine, TheFirstLineStandsAtTheTopLeftCorner) {
    LongLineForm& form = Forms::get<LongLineForm>();
    TextBox& box = form.Text1;
    box.setBorderStyle(0);
    form.show();
    auto* edit = qobject_cast<QPlainTextEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    box.setText(QStringLiteral("int. hello"));
    const int line = edit->fontMetrics().height();
    box.setHeight(float(line * 15));
    // The caret's box before the first character spans the first line.
    const QRect first = edit->cursorRect(QTextCursor(edit->document()));
    EXPECT_EQ(first.top(), 0);
    EXPECT_LE(first.top() + line, edit->viewport()->height());
    EXPECT_LE(first.left(), 1);
    Forms::reset();
}

// An inner margin keeps the text of a multi-line box off its frame, on a box shown before or after
// it is set, and the height the box needs for its lines grows by it on each side.
TEST(TextBoxInnerMargin, KeepsTheTextOffTheFrame) {
    LongLineForm& form = Forms::get<LongLineForm>();
    TextBox& box = form.Text1;
    box.setText(QStringLiteral("a note"));
    const float flat = box.textHeight();
    box.setInnerMargin(60);
    form.show();
    auto* edit = qobject_cast<QPlainTextEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->document()->documentMargin(), 4.0) << "60 twips";
    const QRect first = edit->cursorRect(QTextCursor(edit->document()));
    EXPECT_GE(first.left(), 4);
    EXPECT_GE(first.top(), 4);
    EXPECT_FLOAT_EQ(box.textHeight(), flat + pixelsToTwips(8));
    box.setInnerMargin(0);
    EXPECT_EQ(edit->document()->documentMargin(), 0.0);
    Forms::reset();
}

// A note box whose design keeps its text off the frame, as the full text's note box does.
class NoteBoxForm : public Form {
  public:
    NoteBoxForm() : Form(QStringLiteral("NoteBoxForm")) {
        move(0, 0, 4000, 3000);
        Text1.setMultiLine(true);
        Text1.move(0, 0, 4000, 3000);
        Text1.setInnerMargin(60);
    }
    TextBox Text1{this, QStringLiteral("Text1")};
};

// The margin of the design holds on every box the window makes, also when the window is unloaded
// and shown again (as the full text reopens itself at a maximise): the note's text stays off the
// frame each time.
TEST(TextBoxInnerMargin, HoldsOnTheBoxOfAWindowShownAgain) {
    for (const char* round : {"first show", "shown again after an unload"}) {
        SCOPED_TRACE(round);
        NoteBoxForm& form = Forms::get<NoteBoxForm>();
        form.Text1.setText(QStringLiteral("a note"));
        form.show();
        auto* edit = qobject_cast<QPlainTextEdit*>(form.Text1.widget());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->document()->documentMargin(), 4.0);
        EXPECT_GE(edit->cursorRect(QTextCursor(edit->document())).left(), 4);
        form.unload();
    }
    Forms::reset();
}

// The height a box needs for its text is the height its lines take in the box as shown: one line
// when empty, each paragraph wrapped at the box's width, Chinese and English alike.
TEST(TextBoxTextHeight, IsTheHeightOfTheLinesAsTheBoxLaysThemOut) {
    LongLineForm& form = Forms::get<LongLineForm>();
    TextBox& box = form.Text1;
    box.setBorderStyle(0);
    form.show();
    auto* edit = qobject_cast<QPlainTextEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    const double line = edit->fontMetrics().height();
    const struct {
        const char* name;
        QString text;
        int lines;
    } cases[] = {
        {"empty", QString(), 1},
        {"one short line", QStringLiteral("a note"), 1},
        {"three paragraphs", QStringLiteral("one\r\ntwo\r\nthree"), 3},
        {"a new empty line typed at the end", QStringLiteral("one\r\n"), 2},
        {"English wrapped", QStringLiteral("word ").repeated(40), 0},
        {"Chinese wrapped", QString::fromUtf16(u"这是一条很长的注释").repeated(12), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box.setText(c.text);
        box.setHeight(3000);
        QCoreApplication::processEvents();
        double shown = 0;
        for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
            shown += edit->document()->documentLayout()->blockBoundingRect(b).height();
        }
        if (c.lines > 0) {
            EXPECT_NEAR(shown, c.lines * line, line / 2);
        } else {
            EXPECT_GT(shown, 1.5 * line) << "the case wraps";
        }
        const float needed = box.textHeight();
        EXPECT_GE(needed, pixelsToTwips(shown) - 15);
        EXPECT_LT(needed, pixelsToTwips(shown + line / 2));
    }
    Forms::reset();
}

TEST_F(ControlsTest, HiddenCaretAndNoContextMenu) {
    auto& f = form();
    f.Text1.hideCaret();
    f.Text1.setContextMenuEnabled(false);
    ASSERT_NE(f.Text1.widget(), nullptr);
    EXPECT_EQ(f.Text1.widget()->style()->pixelMetric(QStyle::PM_TextCursorWidth), 0);
    EXPECT_EQ(f.Text1.widget()->contextMenuPolicy(), Qt::NoContextMenu);
}

// A password box shows its own character for every one typed (the style's own is a large disc),
// with or without a text cursor, and a box without one shows its text again.
TEST_F(ControlsTest, APasswordBoxShowsItsCharacterForEachTyped) {
    auto& f = form();
    f.Text1.setPasswordChar(QStringLiteral("*"));
    actions::typeText(f.Text1, QStringLiteral("pw1"));
    auto* line = qobject_cast<QLineEdit*>(f.Text1.widget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(f.Text1.text(), QStringLiteral("pw1"));
    EXPECT_EQ(line->displayText(), QStringLiteral("***"));
    f.Text1.hideCaret();
    EXPECT_EQ(line->displayText(), QStringLiteral("***"));
    EXPECT_EQ(line->style()->pixelMetric(QStyle::PM_TextCursorWidth), 0);
    f.Text1.setPasswordChar(QString());
    EXPECT_EQ(line->displayText(), QStringLiteral("pw1"));
}

TEST_F(ControlsTest, ABoxWithoutContextMenuOpensNoBuiltInMenuYetGetsItsMouseEvents) {
    auto& f = form();
    f.Text1.onMouseDown([&f](int button, int, float, float) {
        f.log << QStringLiteral("Text1_MouseDown %1").arg(button);
    });
    f.Text1.onMouseUp([&f](int button, int, float, float) {
        f.log << QStringLiteral("Text1_MouseUp %1").arg(button);
    });
    f.show();
    struct Case {
        const char* how;
        bool byKey;
    };
    for (const Case c : {Case{"right button", false}, Case{"menu key", true}}) {
        SCOPED_TRACE(c.how);
        f.Text1.setContextMenuEnabled(true);
        actions::requestContextMenu(f.Text1, c.byKey);
        EXPECT_TRUE(actions::closeShownMenus()) << "the box's own edit menu, while allowed";
        f.log.clear();
        f.Text1.setContextMenuEnabled(false);
        actions::requestContextMenu(f.Text1, c.byKey);
        EXPECT_FALSE(actions::closeShownMenus());
        if (!c.byKey) {
            EXPECT_EQ(f.log, (QStringList{QStringLiteral("Text1_MouseDown 2"),
                                          QStringLiteral("Text1_MouseUp 2")}));
        }
    }
}

}  // namespace
