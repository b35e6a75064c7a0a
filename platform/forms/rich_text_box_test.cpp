/*
 * Checks that a rich-text box behaves the same whether its text is a plain string or lives in a Qt
 * document. Most tests give the same steps to a hidden and a shown box of one form, then compare
 * text, selection, format and Change counts, so the shown box serves as the reference. Others
 * force the move from string to document by showing the box, formatting it or asking for its
 * widget, and check that nothing is lost. Asking for the widget ends the held state, so a test has
 * to look at holdsPlainText() before it touches widget(). The last tests cover frames and context
 * menus.
 */
#include "platform/forms/rich_text_box.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>

#include "platform/forms/test_printers_p.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/forms/form.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

using namespace platform::forms;

// A window with a hidden rich-text box that holds data and a shown one, each counting its Change.
class HolderForm : public Form {
  public:
    HolderForm() : Form(QStringLiteral("HolderForm")) {
        move(0, 0, 6000, 4000);
        Hidden1.move(0, 0, 3000, 2000);
        Hidden1.setVisible(false);
        Shown1.move(3000, 0, 3000, 2000);
        Hidden1.onChange([this] { ++hiddenChanges; });
        Shown1.onChange([this] { ++shownChanges; });
    }
    // The Change handlers set in the constructor body capture this and write the counters below,
    // which their initializers have already set to 0 by then.
    RichTextBox Hidden1{this, QStringLiteral("Hidden1")};
    RichTextBox Shown1{this, QStringLiteral("Shown1")};
    int hiddenChanges = 0;
    int shownChanges = 0;
};

// TearDown runs before the fixture's members are destroyed, so Forms::reset() still has the clock
// and the scripted dialogs in place.
class HeldTextTest : public ::testing::Test {
  protected:
    void TearDown() override { Forms::reset(); }
    HolderForm& form() { return Forms::get<HolderForm>(); }
    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
};

// The selection as the shown widget has it, in text positions of the plain text.
std::pair<int, int> widgetSelection(RichTextBox& box) {
    // Asking for the widget moves held text into the document, so this helper changes the state of
    // a box that still holds a string. Qt counts a paragraph break as one position where
    // selStart() counts CR LF as two, so starts differ by one for each break before them.
    auto* edit = qobject_cast<QTextEdit*>(box.widget());
    const QTextCursor c = edit->textCursor();
    return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
}

// No test step shows the form here: fetching it is enough for Shown1 to count as shown and put its
// text into the document.
TEST_F(HeldTextTest, AHiddenBoxKeepsItsTextAsAStringAndAShownOneInItsDocument) {
    auto& f = form();
    f.Hidden1.setText(QStringLiteral("第一行\r\n第二行"));
    f.Shown1.setText(QStringLiteral("第一行\r\n第二行"));
    EXPECT_TRUE(f.Hidden1.holdsPlainText());
    EXPECT_FALSE(f.Shown1.holdsPlainText());
    // The document keeps a line end as one break, so equal texts also mean that the break is read
    // back as CR LF.
    EXPECT_EQ(f.Hidden1.text(), f.Shown1.text());

    // An ownerless holder never has a widget: it stays a string.
    RichTextBox holder;
    holder.setText(QStringLiteral("词$"));
    EXPECT_TRUE(holder.holdsPlainText());
    EXPECT_EQ(holder.text(), QStringLiteral("词$"));
}

// A paragraph far longer than a screen is shown as blocks of bounded length, so that only what is
// in view is laid out; the program sees the text, positions and edits as if it were one block.
TEST_F(HeldTextTest, ALongParagraphShowsInBlocksAndReadsBackWhole) {
    auto& f = form();
    QString words;
    // The unit is 7 characters long, so the loop stops after 643 rounds at 4501 characters. The
    // whole text is then 5000 + 2 + 4501 + 2 + 1 = 9506 characters, with one long paragraph that
    // has no spaces and one that has many.
    while (words.size() < 4500) {
        words += QStringLiteral("word 词 ");
    }
    const QString text =
        QString(5000, u'x') + QStringLiteral("\r\n") + words + QStringLiteral("\r\n短");
    f.Shown1.setText(text);
    EXPECT_EQ(f.Shown1.text(), text);
    const QTextDocument* doc = qobject_cast<QTextEdit*>(f.Shown1.widget())->document();
    EXPECT_GE(doc->blockCount(), 7) << "3 + 2 + 1 blocks at most 2000 characters long";
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // QTextBlock::length() counts the block's closing separator, hence 2001 for 2000
        // characters.
        EXPECT_LE(b.length(), 2001);
    }
    // Positions count the text's characters only.
    for (int start : {0, 1995, 2000, 4999, 5000, 5003, 7100, static_cast<int>(text.size()) - 3}) {
        // The starts probe the seams: 1995 with length 9 reaches past 2000, 4999 is the last x
        // before the CR LF, and 5000 is the CR itself. The last start, 9503, is the CR before the
        // final character, so only 3 of the 9 characters exist and the selection must stop at the
        // end, as mid() does.
        f.Shown1.setSelStart(start);
        f.Shown1.setSelLength(9);
        EXPECT_EQ(f.Shown1.selStart(), start);
        EXPECT_EQ(f.Shown1.selText(), text.mid(start, 9)) << start;
    }
    // The edit puts a real line end inside a paragraph that is shown in several blocks. That break
    // must read back as CR LF while the display breaks around it stay invisible. Two characters
    // give way to three, and the caret ends behind them at 4001 + 3 = 4004.
    f.Shown1.setSelStart(4001);
    f.Shown1.setSelLength(2);
    f.Shown1.setSelText(QStringLiteral("新\r\n"));
    QString edited = text;
    edited.replace(4001, 2, QStringLiteral("新\r\n"));
    EXPECT_EQ(f.Shown1.text(), edited);
    EXPECT_EQ(f.Shown1.selStart(), 4004);
}

// A long held text turns the document's own marks into breaks wherever they stand, as the
// document does, and leaves the characters next to them alone.
TEST_F(HeldTextTest, LongHeldTextFindsTheDocumentMarksAnywhere) {
    auto& f = form();
    // The body is 73 characters long, so the offsets below cover its first and last character and
    // both sides of 32 and 64.
    const QString body = QString(70, QChar(u'词')) + QStringLiteral("abc");
    for (const char16_t mark : {char16_t(0x2029), char16_t(0xFDD0), char16_t(0xFDD1)}) {
        for (const qsizetype at : {0, 7, 31, 32, 33, 63, 64, 65, 72}) {
            QString text = body;
            text[at] = QChar(mark);
            f.Hidden1.setText(text);
            f.Shown1.setText(text);
            // Without this the comparison below could pass with two documents and say nothing
            // about the string path.
            ASSERT_TRUE(f.Hidden1.holdsPlainText());
            EXPECT_EQ(f.Hidden1.text(), f.Shown1.text()) << int(mark) << " at " << at;
            // Equality alone would also hold if both boxes left the mark as it was. The body has
            // no line end of its own, so exactly one CR proves that the mark became a break.
            EXPECT_EQ(f.Hidden1.text().count(QLatin1Char('\r')), 1) << int(mark) << " at " << at;
        }
    }
    // Neighbours of the marks are kept.
    QString near = body;
    // These lie directly beside the marks (0x2028 and 0x202A around 0x2029, 0xFDCF and 0xFDD2
    // around the other two) or share one byte with them, as 0x2019 and 0xFCD0 do. A search that
    // compares loosely would break the text at them.
    for (const char16_t c : {char16_t(0x2028), char16_t(0x202A), char16_t(0xFDCF), char16_t(0xFDD2),
                             char16_t(0x2019), char16_t(0xFCD0)}) {
        near.append(QString(40, QChar(u'a'))).append(QChar(c));
    }
    f.Hidden1.setText(near);
    f.Shown1.setText(near);
    EXPECT_EQ(f.Hidden1.text(), f.Shown1.text());
    // Checked by value because two boxes that both lost a character would still be equal. The line
    // separator 0x2028 is only compared between the boxes.
    for (const char16_t c : {char16_t(0x202A), char16_t(0xFDCF), char16_t(0xFDD2)}) {
        EXPECT_TRUE(f.Hidden1.text().contains(QChar(c))) << int(c);
    }
}

// Held text reads, counts positions and takes SelText exactly as the document does.
TEST_F(HeldTextTest, HeldTextBehavesAsTheDocumentWould) {
    struct Case {
        const char* name;
        QString text;
    } cases[] = {
        {"empty", QString()},
        {"CR LF lines", QStringLiteral("ab\r\ncd\r\n")},
        {"lone CR and LF", QStringLiteral("a\rb\nc")},
        {"paragraph separator", QStringLiteral("a") + QChar(QChar::ParagraphSeparator) + "b"},
        {"line separator", QStringLiteral("a") + QChar(QChar::LineSeparator) + "b"},
        {"frame marks", QStringLiteral("a") + QChar(0xFDD0) + "b" + QChar(0xFDD1) + "c"},
        {"no-break space", QStringLiteral("a") + QChar(QChar::Nbsp) + "b"},
        {"NUL", QStringLiteral("a") + QChar(0) + "b"},
        {"Chinese dictionary entry", QStringLiteral("apple[QpEl]n. 苹果$\r\nbook[buk]n. 书$")},
    };
    auto& f = form();
    for (const Case& c : cases) {
        f.Hidden1.setText(c.text);
        f.Shown1.setText(c.text);
        ASSERT_TRUE(f.Hidden1.holdsPlainText()) << c.name;
        EXPECT_EQ(f.Hidden1.text(), f.Shown1.text()) << c.name;
        for (RichTextBox* box : {&f.Hidden1, &f.Shown1}) {
            // Far past the end on purpose: the start must be cut back to the text's length,
            // counted with two positions for a CR LF, so "ab\r\ncd\r\n" ends at 8.
            box->setSelStart(100000);
        }
        EXPECT_EQ(f.Hidden1.selStart(), f.Shown1.selStart()) << c.name << ": the text's end";
        for (RichTextBox* box : {&f.Hidden1, &f.Shown1}) {
            // In "ab\r\ncd\r\n" this selects "b\r\n", and the replacement below gives
            // "a新\r\ncd\r\n" with the caret at 4. For the empty text both values lie out of range,
            // and the two boxes must cut them back alike.
            box->setSelStart(1);
            box->setSelLength(3);
        }
        EXPECT_EQ(f.Hidden1.selLength(), f.Shown1.selLength()) << c.name;
        EXPECT_EQ(f.Hidden1.selText(), f.Shown1.selText()) << c.name;
        for (RichTextBox* box : {&f.Hidden1, &f.Shown1}) {
            box->setSelText(QStringLiteral("新\r\n"));
        }
        EXPECT_EQ(f.Hidden1.text(), f.Shown1.text()) << c.name << ": after SelText";
        EXPECT_EQ(f.Hidden1.selStart(), f.Shown1.selStart()) << c.name << ": after SelText";
        // SelText edits the held string itself; only formatting, showing or asking for the widget
        // may move it into the document.
        EXPECT_TRUE(f.Hidden1.holdsPlainText()) << c.name;
    }
    // The totals run over all cases, so a single extra or missing Change in either box shows up
    // here.
    EXPECT_EQ(f.hiddenChanges, f.shownChanges);
}

TEST_F(HeldTextTest, ChangeRunsAsBeforeWhileHeld) {
    auto& f = form();
    // The steps run in order on the same boxes, each starting from the text the previous one left,
    // so moving or removing one alters the expected counts after it.
    struct Step {
        const char* name;
        std::function<void(RichTextBox&)> run;
        int changes;
    } steps[] = {
        {"new text", [](RichTextBox& b) { b.setText(QStringLiteral("abc")); }, 1},
        {"the same text", [](RichTextBox& b) { b.setText(QStringLiteral("abc")); }, 0},
        {"CR LF as LF", [](RichTextBox& b) { b.setText(QStringLiteral("a\r\nb")); }, 1},
        {"same after line-end conversion",
         [](RichTextBox& b) { b.setText(QStringLiteral("a\nb")); }, 0},
        {"SelText inserting",
         [](RichTextBox& b) {
             // The text is "a\r\nb" at this point and becomes "aX\r\nb". The single Change belongs
             // to the insertion; moving the selection start must not add one. The next step relies
             // on the selection being empty after the insertion.
             b.setSelStart(1);
             b.setSelText(QStringLiteral("X"));
         },
         1},
        {"SelText replacing nothing with nothing", [](RichTextBox& b) { b.setSelText({}); }, 0},
        {"cleared", [](RichTextBox& b) { b.setText(QString()); }, 1},
    };
    for (const Step& s : steps) {
        const int hiddenBefore = f.hiddenChanges;
        const int shownBefore = f.shownChanges;
        s.run(f.Hidden1);
        s.run(f.Shown1);
        EXPECT_EQ(f.hiddenChanges - hiddenBefore, s.changes) << s.name;
        EXPECT_EQ(f.shownChanges - shownBefore, s.changes) << s.name;
        EXPECT_EQ(f.Hidden1.text(), f.Shown1.text()) << s.name;
    }
}

TEST_F(HeldTextTest, ShowingTheBoxKeepsTextAndSelection) {
    auto& f = form();
    f.Hidden1.setText(QStringLiteral("one\r\ntwo three"));
    f.Hidden1.setSelStart(5);
    f.Hidden1.setSelLength(3);
    ASSERT_TRUE(f.Hidden1.holdsPlainText());
    const int changes = f.hiddenChanges;

    f.Hidden1.setVisible(true);
    EXPECT_FALSE(f.Hidden1.holdsPlainText()) << "a shown box lays out its text";
    EXPECT_EQ(f.hiddenChanges, changes) << "showing changes no text";
    EXPECT_EQ(f.Hidden1.text(), QStringLiteral("one\r\ntwo three"));
    EXPECT_EQ(f.Hidden1.selStart(), 5);
    EXPECT_EQ(f.Hidden1.selLength(), 3);
    EXPECT_EQ(f.Hidden1.selText(), QStringLiteral("two"));
    // The start 5 counts "one" and CR LF. The document has one position for the break, so the same
    // "two" begins at 4 there.
    EXPECT_EQ(widgetSelection(f.Hidden1), std::make_pair(4, 3)) << "document positions";

    // Hidden again, it takes new text as a string; the widget shows it once the box shows.
    f.Hidden1.setVisible(false);
    // The box already has a widget from its first showing, yet new text must still be held as a
    // string while it is hidden.
    f.Hidden1.setText(QStringLiteral("four"));
    f.Hidden1.setSelStart(2);
    EXPECT_TRUE(f.Hidden1.holdsPlainText());
    f.Hidden1.setVisible(true);
    EXPECT_EQ(qobject_cast<QTextEdit*>(f.Hidden1.widget())->toPlainText(), QStringLiteral("four"));
    EXPECT_EQ(widgetSelection(f.Hidden1), std::make_pair(2, 0));
}

TEST_F(HeldTextTest, AskingForTheWidgetHandsItTheText) {
    auto& f = form();
    f.Hidden1.setText(QStringLiteral("给部件"));
    auto* edit = qobject_cast<QTextEdit*>(f.Hidden1.widget());
    ASSERT_NE(edit, nullptr);
    // Read from the widget itself, not through text(), which would give the right answer even if
    // the document had been left empty.
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("给部件"));
    EXPECT_FALSE(f.Hidden1.holdsPlainText());
}

TEST_F(HeldTextTest, FormattingAHiddenBoxKeepsItsRunsUntilTheTextIsReplaced) {
    auto& f = form();
    f.Hidden1.setText(QStringLiteral("plain bold plain"));
    f.Hidden1.setSelStart(6);
    f.Hidden1.setSelLength(4);
    // This first formatting call moves the string into the document. The selection 6, 4 ("bold")
    // must survive the move, or the colour set next would land on other characters.
    f.Hidden1.setSelBold(true);
    f.Hidden1.setSelColor(rgb(255, 0, 0));
    EXPECT_FALSE(f.Hidden1.holdsPlainText()) << "formatted text lives in the document";
    EXPECT_EQ(f.Hidden1.text(), QStringLiteral("plain bold plain"));

    f.Hidden1.setVisible(true);
    // Position 7 lies inside the run, with bold characters on both sides, so the result does not
    // depend on which neighbour supplies the format at a run's edge.
    f.Hidden1.setSelStart(7);
    f.Hidden1.setSelLength(0);
    EXPECT_TRUE(f.Hidden1.selBold()) << "the run is kept when the box shows";
    EXPECT_EQ(f.Hidden1.selColor(), rgb(255, 0, 0));
    f.Hidden1.setSelStart(1);
    EXPECT_FALSE(f.Hidden1.selBold());

    f.Hidden1.setVisible(false);
    // The letters are the same as before, so a setText() that returned early for equal text would
    // leave the red bold run in place.
    f.Hidden1.setText(QStringLiteral("plain bold plain"));
    EXPECT_TRUE(f.Hidden1.holdsPlainText()) << "setting text clears the formatting";
    f.Hidden1.setSelStart(7);
    EXPECT_FALSE(f.Hidden1.selBold());
}

TEST_F(HeldTextTest, HeldTextReadsTheFormatOfPlainText) {
    auto& f = form();
    for (RichTextBox* box : {&f.Hidden1, &f.Shown1}) {
        box->setFontName(QStringLiteral("Arial"));
        box->setFontSize(12);
        box->setText(QStringLiteral("abc"));
        box->setSelStart(1);
    }
    ASSERT_TRUE(f.Hidden1.holdsPlainText());
    // The document is empty while text is held, so these values cannot come from its characters;
    // they must still match what the shown box reads from its own.
    EXPECT_EQ(f.Hidden1.selColor(), f.Shown1.selColor());
    EXPECT_EQ(f.Hidden1.selBold(), f.Shown1.selBold());
    EXPECT_EQ(f.Hidden1.selItalic(), f.Shown1.selItalic());
    EXPECT_EQ(f.Hidden1.selUnderline(), f.Shown1.selUnderline());
    EXPECT_EQ(f.Hidden1.selFontName(), f.Shown1.selFontName());
    EXPECT_EQ(f.Hidden1.selFontSize(), f.Shown1.selFontSize());
    EXPECT_EQ(f.Hidden1.selBullet(), f.Shown1.selBullet());
    EXPECT_TRUE(f.Hidden1.holdsPlainText()) << "reading a format keeps the string";
}

TEST_F(HeldTextTest, HeldTextLoadsAndSaves) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("held.rtf"));
    auto& f = form();
    f.Hidden1.setText(QStringLiteral("词典\r\nword[wə:d]$"));
    ASSERT_TRUE(f.Hidden1.saveFile(path));
    // Emptied first, so that the text found after loading can only come from the file and the load
    // counts as one Change.
    f.Hidden1.setText(QString());
    const int changes = f.hiddenChanges;
    ASSERT_TRUE(f.Hidden1.loadFile(path));
    EXPECT_TRUE(f.Hidden1.holdsPlainText());
    EXPECT_EQ(f.Hidden1.text(), QStringLiteral("词典\r\nword[wə:d]$"));
    EXPECT_EQ(f.hiddenChanges, changes + 1);
    EXPECT_FALSE(f.Hidden1.loadFile(dir.filePath(QStringLiteral("missing.rtf"))));
    EXPECT_EQ(f.Hidden1.text(), QStringLiteral("词典\r\nword[wə:d]$")) << "kept when unreadable";
}

TEST_F(HeldTextTest, UnloadingRestoresTheDesignText) {
    auto& f = form();
    f.Hidden1.setText(QStringLiteral("run-time"));
    f.Shown1.setText(QStringLiteral("run-time"));
    f.unload();
    // The form's constructor gives the boxes no text, so the design text that unloading brings
    // back is empty. The box that was hidden goes back to holding a string.
    EXPECT_EQ(f.Hidden1.text(), QString());
    EXPECT_EQ(f.Shown1.text(), QString());
    EXPECT_TRUE(f.Hidden1.holdsPlainText());
}

}  // namespace

namespace {

// A flat box, set so before or after its widget exists, has no frame and lays its text from its
// edges; a framed one has both.
TEST_F(HeldTextTest, AFlatBoxHasNoFrameAndNoDocumentMargin) {
    HolderForm& f = form();
    // Set before the form is shown, so the setting has to be kept and applied when the widget is
    // made. Shown1 takes the other path below, where an existing widget must change at once.
    f.Hidden1.setFlat(true);
    f.show();
    f.Hidden1.setVisible(true);
    const auto frameAndMargin = [](RichTextBox& box) {
        auto* edit = qobject_cast<QTextEdit*>(box.widget());
        return std::make_pair(edit->frameWidth(), edit->document()->documentMargin());
    };
    EXPECT_TRUE(f.Hidden1.flat());
    EXPECT_EQ(frameAndMargin(f.Hidden1), std::make_pair(0, 0.0));
    EXPECT_FALSE(f.Shown1.flat());
    EXPECT_GT(frameAndMargin(f.Shown1).first, 0);
    EXPECT_GT(frameAndMargin(f.Shown1).second, 0.0);
    f.Shown1.setFlat(true);
    EXPECT_EQ(frameAndMargin(f.Shown1), std::make_pair(0, 0.0));
    f.Hidden1.setFlat(false);
    EXPECT_GT(frameAndMargin(f.Hidden1).first, 0);
}

}  // namespace

namespace {

// A read-only entry box whose release of any button means "back": without its built-in menu, a
// right press opens nothing and the release reaches MouseUp.
TEST_F(HeldTextTest, ABoxWithoutContextMenuOpensNoBuiltInMenuYetGetsItsMouseEvents) {
    auto& f = form();
    f.Shown1.setLocked(true);
    f.Shown1.setText(QStringLiteral("hello [həˈləʊ] 你好"));
    QStringList log;
    f.Shown1.onMouseDown([&log](int button, int, float, float) {
        log << QStringLiteral("MouseDown %1").arg(button);
    });
    f.Shown1.onMouseUp(
        [&log](int button, int, float, float) { log << QStringLiteral("MouseUp %1").arg(button); });
    f.show();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "menu key" : "right button");
        f.Shown1.setContextMenuEnabled(true);
        // The round with the menu allowed proves that the request can open one at all; otherwise
        // the later check for no menu could pass for the wrong reason. Closing it also keeps it
        // from being counted in the second round.
        platform::testing::requestContextMenu(f.Shown1, byKey);
        EXPECT_TRUE(platform::testing::closeShownMenus()) << "the built-in menu, while allowed";
        // Drops whatever the first round logged, so that the list below holds just the events of
        // the press made with the menu off.
        log.clear();
        f.Shown1.setContextMenuEnabled(false);
        platform::testing::requestContextMenu(f.Shown1, byKey);
        EXPECT_FALSE(platform::testing::closeShownMenus());
        // The menu key presses no mouse button, so mouse events are checked only for the right
        // button, which the handlers receive as 2.
        if (!byKey) {
            EXPECT_EQ(log,
                      (QStringList{QStringLiteral("MouseDown 2"), QStringLiteral("MouseUp 2")}));
        }
    }
    // Off from the design on, the widget made at the load has no menu either.
    f.unload();
    // Set between unload and show, so the setting must carry over to the widget that the next load
    // makes.
    f.Shown1.setContextMenuEnabled(false);
    f.show();
    EXPECT_EQ(f.Shown1.widget()->contextMenuPolicy(), Qt::NoContextMenu);
}

}  // namespace
