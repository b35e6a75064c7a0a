/*
 * Exercises the tree, rich text, combo and picture controls on one form, and then key codes,
 * fonts, screen measures and scripted dialogs without a form. The control tests share a fixture
 * that hands out the same form until it is reset after each test, and they read the results from
 * the form's counters and lists or from the Qt widget underneath. Tests that look at layout first
 * show the form and let events run, because row places and scroll ranges are settled there.
 * Settings that reach beyond one form, such as the rich text codec and the simulated screen, are
 * put back by the test that changes them.
 */
#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolTip>
#include <QTreeWidget>

#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/fonts.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/screen.h"
#include "platform/forms/tree_view.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

using namespace platform::forms;

// The form under test. Its handlers only record what they were told, so that a test can tell an
// event caused by the user from a change made in code.
class RichForm : public Form {
  public:
    RichForm() : Form(QStringLiteral("RichForm")) {
        move(0, 0, 9000, 7000);
        TreeView1.move(0, 0, 3000, 5000);
        Picture1.move(3000, 0, 3000, 2000);
        Label3.setContainer(&Picture1);
        // A negative top puts the label above the picture box's upper edge; at 15 twips to a
        // pixel, -600 becomes y = -40 in the widget.
        Label3.move(0, -600, 1000, 300);
        Combo1.addItem(QStringLiteral("一"));
        Combo1.addItem(QStringLiteral("二"));
        TreeView1.onNodeClick([this](int node) { clicked << node; });
        Combo1.onClick([this] { comboClicks << Combo1.text(); });
        RichTextBox1.onChange([this] { ++richChanges; });
    }
    TreeView TreeView1{this, QStringLiteral("TreeView1")};
    PictureBox Picture1{this, QStringLiteral("Picture1")};
    Label Label3{this, QStringLiteral("Label3")};
    Image Image1{this, QStringLiteral("Image1")};
    ComboBox Combo1{this, QStringLiteral("Combo1")};
    RichTextBox RichTextBox1{this, QStringLiteral("RichTextBox1")};
    QList<int> clicked;
    QStringList comboClicks;
    int richChanges = 0;
};

class RichControlsTest : public ::testing::Test {
  protected:
    // Runs before the clock and the dialogs, which are members, are destroyed, and makes the next
    // test start with a new form.
    void TearDown() override { Forms::reset(); }
    RichForm& form() { return Forms::get<RichForm>(); }
    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
};

TEST_F(RichControlsTest, TreeNodesHaveCreationIndexesAndRelativePlaces) {
    TreeView& tree = form().TreeView1;
    // A node's index is the order of its creation, counted from 1, and 0 means that nothing was
    // added.
    EXPECT_EQ(tree.addNode(QString(), tvwLast, QStringLiteral("c1"), QStringLiteral("课程一")), 1);
    EXPECT_EQ(tree.addNode(QStringLiteral("c1"), tvwChild, QStringLiteral("l1"),
                           QStringLiteral("第一课")),
              2);
    // Placed before l1 but created after it, so its index is 3. That is why the children of node 1
    // read 3, 2 below: the list follows the places, the numbers follow the creation.
    EXPECT_EQ(
        tree.addNode(QStringLiteral("l1"), tvwPrevious, QStringLiteral("l0"), QStringLiteral("序")),
        3);
    EXPECT_EQ(tree.addNode(QString(), tvwLast, QStringLiteral("c1"), QStringLiteral("dup")), 0)
        << "a key is unique";
    // A relative that does not exist refuses the node. The count of 3 below shows that neither
    // refused call used up an index.
    EXPECT_EQ(tree.addNode(QStringLiteral("nope"), tvwChild, QString(), QStringLiteral("x")), 0);
    EXPECT_EQ(tree.nodeCount(), 3);
    EXPECT_EQ(tree.nodeChildren(1), (QList<int>{3, 2}));
    EXPECT_EQ(tree.nodeParent(2), 1);
    EXPECT_EQ(tree.nodeText(tree.nodeIndex(QStringLiteral("l1"))), QStringLiteral("第一课"));
    // An index out of range reads as empty text.
    EXPECT_EQ(tree.nodeText(99), QString());

    tree.removeNode(3);
    EXPECT_EQ(tree.nodeCount(), 2);
    EXPECT_EQ(tree.nodeKey(2), QStringLiteral("l1")) << "later nodes move up";
    // Node 1 still holds l1 here, so a single removal takes the count from 2 to 0.
    tree.removeNode(1);
    EXPECT_EQ(tree.nodeCount(), 0) << "children go with their parent";
}

TEST_F(RichControlsTest, ClickingATreeNodeRunsNodeClickWithItsIndex) {
    TreeView& tree = form().TreeView1;
    tree.addNode(QString(), tvwLast, QStringLiteral("a"), QStringLiteral("A"));
    tree.addNode(QString(), tvwLast, QStringLiteral("b"), QStringLiteral("B"));
    auto* w = qobject_cast<QTreeWidget*>(tree.widget());
    ASSERT_NE(w, nullptr);
    // Qt counts top-level items from 0, so item 1 is the node with index 2.
    const QPoint at = w->visualItemRect(w->topLevelItem(1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, w->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The events go to the viewport, the widget that receives the mouse in a Qt item view. They
    // are delivered before sendEvent() returns, so the results can be checked without running the
    // event loop.
    QCoreApplication::sendEvent(w->viewport(), &press);
    QCoreApplication::sendEvent(w->viewport(), &release);
    EXPECT_EQ(form().clicked, QList<int>{2});
    EXPECT_EQ(tree.selectedNode(), 2);
    tree.setNodeSelected(1, true);
    EXPECT_EQ(form().clicked, QList<int>{2}) << "selecting from code runs no NodeClick";
}

// A click whose pointer slips a little while the button is down, on the half-cut last row of a
// tree taller than its box, or from a row onto the next: the node clicked is the node chosen, and
// the tree neither drags the choice along nor starts scrolling under the pointer.
TEST_F(RichControlsTest, AClickThatSlipsChoosesTheNodeItWasPressedOn) {
    // The slip of 1000 is larger than the box on purpose: it is cut to the last visible pixel line
    // below, which lies in the row after the pressed one.
    const struct {
        const char* name;
        bool aboveTheCut;  // pressed on the row above the cut one
        int slip;          // pixels down while the button is held
    } cases[] = {
        {"held still", false, 0},
        {"slipping two pixels", false, 2},
        {"slipping onto the next row", true, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TreeView& tree = form().TreeView1;
        // Forty rows are meant to overflow a box of 5000 twips, about 333 pixels; the check on the
        // cut row below confirms it.
        for (int i = 1; i <= 40; ++i) {
            tree.addNode(QString(), tvwLast, QStringLiteral("n%1").arg(i),
                         QStringLiteral("Node %1").arg(i));
        }
        form().show();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<QTreeWidget*>(tree.widget());
        ASSERT_NE(w, nullptr);
        // The last row the box shows, cut by its bottom edge.
        const int bottom = w->viewport()->height() - 1;
        QTreeWidgetItem* cut = w->itemAt(QPoint(10, bottom));
        ASSERT_NE(cut, nullptr);
        // Without a row that sticks out below the edge, the tree would have no reason to scroll
        // and the test would prove nothing, so it stops here.
        ASSERT_GT(w->visualItemRect(cut).bottom(), bottom) << "the row is half cut";
        QTreeWidgetItem* pressed = c.aboveTheCut ? w->itemAbove(cut) : cut;
        // Works because all nodes are top-level and were added last in turn: place and creation
        // order agree, apart from counting from 0 and from 1.
        const int node = w->indexOfTopLevelItem(pressed) + 1;
        // Two pixels under the row's top, to hit the part of a cut row that is still visible.
        const QPoint at(10, w->visualItemRect(pressed).top() + 2);
        const QPoint to(10, std::min(bottom, at.y() + c.slip));
        const int scrolled = w->verticalScrollBar()->value();
        // `buttons` is the state after the event, as Qt expects: the left button for the press and
        // the move, none for the release.
        const auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
            QMouseEvent e(type, p, w->viewport()->mapToGlobal(p), Qt::LeftButton, buttons,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(w->viewport(), &e);
        };
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        // Read before the release, so that it tells only what happened while the button was down.
        const int scrolledWhileHeld = w->verticalScrollBar()->value();
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        EXPECT_EQ(scrolledWhileHeld, scrolled) << "nothing scrolls under the held pointer";
        EXPECT_EQ(tree.selectedNode(), node);
        EXPECT_EQ(w->currentItem(), pressed);
        // Asks where the pointer really ended instead of trusting the case. A click needs press
        // and release on the same row, while the selection stays with the pressed row either way.
        if (w->itemAt(to) == pressed) {
            EXPECT_EQ(form().clicked, QList<int>{node});
        } else {
            EXPECT_TRUE(form().clicked.isEmpty()) << "released on another row: no click";
        }
        // The form is dropped inside the loop so that each case fills an empty tree; the keys n1
        // to n40 would otherwise be refused as duplicates. The widget and item pointers above are
        // dead after this.
        Forms::reset();
    }
}

TEST_F(RichControlsTest, ATitleWiderThanTheTreeStaysWholeAndTheTreeScrollsSideways) {
    TreeView& tree = form().TreeView1;
    const QString title = QStringLiteral("Unit 2 Summer holiday and a much longer title than fits");
    tree.addNode(QString(), tvwLast, QStringLiteral("a"), title);
    form().show();
    auto* w = qobject_cast<QTreeWidget*>(tree.widget());
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    // Measured in the tree's own font, so the test does not depend on which font is installed.
    const int needed = w->fontMetrics().horizontalAdvance(title);
    ASSERT_GT(needed, w->viewport()->width()) << "the title must not fit for this test";
    // With eliding on, Qt would shorten the title with dots to fit the column instead of leaving
    // it whole.
    EXPECT_EQ(w->textElideMode(), Qt::ElideNone);
    EXPECT_GE(w->columnWidth(0), needed) << "the column holds the whole title";
    EXPECT_GT(w->horizontalScrollBar()->maximum(), 0) << "the rest is reached by scrolling";
}

// A node whose title the tree cuts off shows it whole in a tool tip where the pointer rests; a
// node seen whole shows the tree's own tool tip, or none when the tree has none.
TEST_F(RichControlsTest, ACutTitleShowsWholeInAToolTip) {
    TreeView& tree = form().TreeView1;
    const QString title = QStringLiteral("Unit 1 My classroom and a much longer title than fits");
    tree.addNode(QString(), tvwLast, QStringLiteral("a"), title);
    tree.addNode(QString(), tvwLast, QStringLiteral("b"), QStringLiteral("Unit 2"));
    form().show();
    auto* w = qobject_cast<QTreeWidget*>(tree.widget());
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    // Sends the tool tip request that Qt makes when the pointer rests, so no real pointer and no
    // waiting are needed.
    const auto rest = [w](int row) {
        const QRect r = w->visualItemRect(w->topLevelItem(row));
        const QPoint at(r.left() + 10, r.center().y());
        QHelpEvent e(QEvent::ToolTip, at, w->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(w->viewport(), &e);
    };
    const struct {
        const char* name;
        QString treeTip;  // the tree's own tool tip
        int row;
        QString shown;  // empty: no tool tip
    } cases[] = {
        // In the order a learner meets them: a hidden tip takes a moment to go.
        {"a title seen whole, a tree without a tip", QString(), 1, QString()},
        {"a cut title, a tree without a tip", QString(), 0, title},
        {"a title seen whole, a tree with a tip", QStringLiteral("双击打开课程"), 1,
         QStringLiteral("双击打开课程")},
        {"a cut title, a tree with a tip", QStringLiteral("双击打开课程"), 0, title},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for every case, also to empty, so that no tip is left over from the case
        // before.
        tree.setToolTipText(c.treeTip);
        rest(c.row);
        EXPECT_EQ(QToolTip::isVisible(), !c.shown.isEmpty()) << QToolTip::text().toStdString();
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(QToolTip::text(), c.shown);
        }
    }
    // The tool tip belongs to the whole application and would stay up for the tests that follow.
    QToolTip::hideText();
}

// A node selected from code is brought into view, as the tree does for a learner: selected
// before the window shows (the last lesson at start) or while it is shown.
TEST_F(RichControlsTest, ASelectedNodeIsScrolledIntoView) {
    TreeView& tree = form().TreeView1;
    for (int i = 1; i <= 120; ++i) {
        tree.addNode(QString(), tvwLast, QStringLiteral("n%1").arg(i),
                     QStringLiteral("第%1课").arg(i));
    }
    // The whole row must lie inside the viewport; a row cut by an edge does not count as in view.
    const auto inView = [&tree](int node) {
        auto* w = qobject_cast<QTreeWidget*>(tree.widget());
        QTreeWidgetItem* item = w->topLevelItem(node - 1);
        return w->viewport()->rect().contains(w->visualItemRect(item));
    };
    // Selected before the form is shown, so bringing the row into view has to survive the first
    // layout.
    tree.setNodeSelected(110, true);
    form().show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(inView(110)) << "selected before the window showed";
    // Far above node 110, so the view has to scroll back to reach it.
    tree.setNodeSelected(3, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(inView(3)) << "selected while shown";
}

TEST_F(RichControlsTest, AShownTreeChangedNodeByNodeShowsEveryChangeAtOnce) {
    TreeView& tree = form().TreeView1;
    tree.addNode(QString(), tvwLast, QStringLiteral("c"), QStringLiteral("课程"));
    form().show();
    auto* w = qobject_cast<QTreeWidget*>(tree.widget());
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    // Lessons added, the course opened and every node coloured while the tree is on the screen,
    // as a course tree is filled; asked at once, before the event loop runs again.
    const QString wide = QStringLiteral("Lesson 12 with a title much wider than the tree is");
    // Only the last lesson has the wide title, so the column has to grow for a node that is added
    // while the tree is already on the screen.
    for (int i = 1; i <= 30; ++i) {
        tree.addNode(QStringLiteral("c"), tvwChild, QStringLiteral("l%1").arg(i),
                     i == 30 ? wide : QStringLiteral("第%1课").arg(i));
    }
    tree.setNodeExpanded(1, true);
    // Covers 31 nodes: the course, which is node 1, and its 30 lessons.
    for (int i = 1; i <= tree.nodeCount(); ++i) {
        tree.setNodeBackColor(i, rgb(255, 255, 0));
        tree.setNodeForeColor(i, rgb(0, 0, 255));
    }
    QTreeWidgetItem* course = w->topLevelItem(0);
    ASSERT_EQ(course->childCount(), 30);
    EXPECT_TRUE(course->isExpanded());
    // Asked without running the event loop first. If the tree put its layout off and did not catch
    // up when asked, these places would be stale.
    const QRect first = w->visualItemRect(course->child(0));
    const QRect last = w->visualItemRect(course->child(29));
    EXPECT_GT(first.top(), w->visualItemRect(course).top());
    // The thirtieth row starts 29 row heights below the first, which also shows that no row is
    // missing, doubled or of another height.
    EXPECT_EQ(last.top() - first.top(), 29 * first.height()) << "each row below the one before";
    EXPECT_GE(w->columnWidth(0), w->fontMetrics().horizontalAdvance(wide));
    EXPECT_EQ(course->child(29)->background(0).color(), QColor(255, 255, 0));
    EXPECT_EQ(course->child(29)->foreground(0).color(), QColor(0, 0, 255));
    // Drawn: the first lesson's row on its yellow ground; the wide title reached by scrolling.
    const QImage shown = w->viewport()->grab().toImage();
    // One pixel in from the row's left edge, where the ground is expected and not a letter's
    // stroke.
    EXPECT_EQ(shown.pixelColor(first.left() + 1, first.center().y()), QColor(255, 255, 0));
    // Unlike the places and colours above, the scroll range is checked only after the event loop
    // has run.
    QCoreApplication::processEvents();
    EXPECT_GT(w->horizontalScrollBar()->maximum(), 0);
}

// Counts the rows the view measures.
class CountingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    // Mutable because sizeHint() is const in Qt and still has to count.
    mutable int measured = 0;
};

TEST_F(RichControlsTest, AShownTreeColouredNodeByNodeMeasuresItsRowsOnceNotOncePerNode) {
    TreeView& tree = form().TreeView1;
    constexpr int kLessons = 150;
    tree.addNode(QString(), tvwLast, QStringLiteral("c"), QStringLiteral("课程"));
    for (int i = 1; i <= kLessons; ++i) {
        tree.addNode(QStringLiteral("c"), tvwChild, QStringLiteral("l%1").arg(i),
                     QStringLiteral("第%1课").arg(i));
    }
    form().show();
    auto* w = qobject_cast<QTreeWidget*>(tree.widget());
    ASSERT_NE(w, nullptr);
    // The tree is given as parent because setItemDelegate() does not take ownership.
    auto* delegate = new CountingDelegate(w);
    w->setItemDelegate(delegate);
    tree.setNodeExpanded(1, true);
    tree.setNodeSelected(2, true);
    // Lets the layout caused by opening and selecting finish, so that its measuring is not counted
    // below.
    QCoreApplication::processEvents();
    // Every node opened and coloured, as the course tree is on a start, then drawn.
    delegate->measured = 0;
    for (int i = 1; i <= tree.nodeCount(); ++i) {
        tree.setNodeExpanded(i, true);
        tree.setNodeBackColor(i, rgb(255, 255, 255));
        tree.setNodeForeColor(i, rgb(0, 0, 0));
    }
    QCoreApplication::processEvents();
    w->viewport()->grab();
    // Above zero proves that the counting delegate is in use at all. With 151 nodes the upper
    // bound is 1510, while measuring all rows again for each node would come to 151 times 151, or
    // 22801.
    EXPECT_GT(delegate->measured, 0);
    EXPECT_LT(delegate->measured, 10 * tree.nodeCount())
        << "the rows are measured again for every node changed";
}

TEST_F(RichControlsTest, TreeItemHeightReturnsThePreviousOne) {
    TreeView& tree = form().TreeView1;
    tree.addNode(QString(), tvwLast, QStringLiteral("a"), QStringLiteral("A"));
    // Read from the tree instead of written as a number, since the height of an untouched row
    // depends on the font.
    const int natural = tree.itemHeight();
    EXPECT_GT(natural, 0);
    EXPECT_EQ(tree.setItemHeight(30), natural);
    EXPECT_EQ(tree.setItemHeight(24), 30);
    EXPECT_EQ(tree.itemHeight(), 24);
}

TEST_F(RichControlsTest, RichTextGivesCrLfLinesAndFormatsTheSelection) {
    RichTextBox& box = form().RichTextBox1;
    box.setText(QStringLiteral("apple\r\n苹果"));
    EXPECT_EQ(box.text(), QStringLiteral("apple\r\n苹果"));
    EXPECT_EQ(form().richChanges, 1);
    // The five letters of apple take 0 to 4, CR is 5 and LF is 6, so the first Chinese character
    // is at 7.
    box.setSelStart(7);
    box.setSelLength(2);
    EXPECT_EQ(box.selText(), QStringLiteral("苹果")) << "positions count CR LF as two";
    box.setSelColor(rgb(255, 0, 0));
    box.setSelBold(true);
    box.setSelFontSize(14);
    box.setSelFontName(QStringLiteral("Kingsoft Phonetic Plain"));
    EXPECT_EQ(box.selColor(), rgb(255, 0, 0));
    EXPECT_TRUE(box.selBold());
    EXPECT_EQ(box.selFontSize(), 14.0f);
    EXPECT_EQ(box.selFontName(), QStringLiteral("Kingsoft Phonetic Plain"));
    EXPECT_EQ(form().richChanges, 1) << "formatting is no change of text";
    // Moving the start leaves an empty selection, so the format is now read at the first letter,
    // which was not made bold, and the text set below is inserted before apple instead of
    // replacing anything.
    box.setSelStart(0);
    EXPECT_FALSE(box.selBold());
    box.setSelBullet(true);
    EXPECT_TRUE(box.selBullet());
    box.setSelText(QStringLiteral("An "));
    EXPECT_EQ(box.text(), QStringLiteral("An apple\r\n苹果"));
    EXPECT_EQ(form().richChanges, 2);
}

TEST_F(RichControlsTest, PhoneticFontShowsIpaButTextKeepsTheLetters) {
    RichTextBox& box = form().RichTextBox1;
    box.setText(QStringLiteral("apple ['QpEl] 苹果"));
    const int changes = form().richChanges;
    // Position 7 is the apostrophe after the bracket, and five characters reach to the l. The
    // brackets stay outside the phonetic font and are shown unchanged.
    box.setSelStart(7);
    box.setSelLength(5);
    box.setSelFontName(QStringLiteral("Kingsoft Phonetic Plain"));
    auto* edit = qobject_cast<QTextEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    // The apostrophe, Q and E are in the phonetic table and change; p and l are not, and show as
    // themselves.
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("apple [ˈæpəl] 苹果")) << "shown as IPA";
    EXPECT_EQ(box.text(), QStringLiteral("apple ['QpEl] 苹果")) << "read as stored";
    EXPECT_EQ(form().richChanges, changes) << "a font change is no text change";
    // The same selection still stands, so only the letters converted before are turned back.
    box.setSelFontName(QStringLiteral("Arial"));
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("apple ['QpEl] 苹果")) << "back to letters";
}

TEST_F(RichControlsTest, HiddenRichTextBoxReadsAndWritesFilesThroughTheCodec) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("note.rtf"));
    RichTextBox holder;  // belongs to no window, as the programs' file readers
    holder.setText(QStringLiteral("单词*word#"));
    ASSERT_TRUE(holder.saveFile(path, rtfText));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Two bytes for each of the two Chinese characters, then plain ASCII: rtfText writes the bare
    // characters, without any RTF markup.
    EXPECT_EQ(file.readAll(), QByteArray("\xb5\xa5\xb4\xca*word#")) << "GB18030 bytes";

    RichTextBox reader;
    EXPECT_TRUE(reader.loadFile(path));
    EXPECT_EQ(reader.text(), QStringLiteral("单词*word#"));
    EXPECT_FALSE(reader.loadFile(dir.filePath(QStringLiteral("missing.rtf"))));
    EXPECT_EQ(reader.text(), QStringLiteral("单词*word#")) << "a failed load keeps the text";

    QStringList saved;
    setRichTextCodec({[](const QString&) { return std::optional<QString>(QStringLiteral("rtf!")); },
                      [&saved](const QString& p, const QString& text, bool asRtf) {
                          saved << QStringLiteral("%1 %2").arg(text).arg(asRtf);
                          return true;
                      }});
    EXPECT_TRUE(reader.loadFile(path));
    EXPECT_EQ(reader.text(), QStringLiteral("rtf!"));
    EXPECT_TRUE(reader.saveFile(path));
    // The 1 is the writer's third argument: a save without a stated format is asked for as RTF.
    EXPECT_EQ(saved, QStringList{QStringLiteral("rtf! 1")});
    // Must be undone here: the codec outlives the test, and its writer refers to the local list
    // `saved`.
    setRichTextCodec({});
}

TEST_F(RichControlsTest, PictureBoxHoldsChildrenInItsOwnCoordinates) {
    auto& f = form();
    // Loading creates the widgets without showing the window, which is enough to ask for parents
    // and places.
    f.load();
    ASSERT_NE(f.Label3.widget(), nullptr);
    EXPECT_EQ(f.Label3.widget()->parentWidget(), f.Picture1.widget());
    EXPECT_EQ(f.Label3.widget()->y(), -40);
    f.Label3.setTop(300);
    // 300 twips at 15 to a pixel. The place is counted from the picture box, not from the form.
    EXPECT_EQ(f.Label3.widget()->y(), 20);
}

TEST_F(RichControlsTest, ImageWithoutStretchTakesThePictureSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.png"));
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(path));
    Image& image = form().Image1;
    // Stretch goes on before the picture is set, because with it off the picture would at once
    // replace the size given by move().
    image.setStretch(true);
    image.move(0, 0, 3000, 3000);
    image.setPicture(path);
    EXPECT_EQ(image.width(), 3000.0f);
    // Turning stretch off fits the control again without a new picture: 40 by 20 pixels become 600
    // by 300 twips.
    image.setStretch(false);
    EXPECT_EQ(image.width(), 600.0f);
    EXPECT_EQ(image.height(), 300.0f);
    image.setPicture(dir.filePath(QStringLiteral("missing.gif")));
    EXPECT_EQ(image.picture(), QString()) << "an unreadable picture clears it";
}

TEST_F(RichControlsTest, PictureBoxLoadKeepsItsPictureWhenTheFileIsNoPicture) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("page.jpg"));
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(good, "JPG"));
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    PictureBox& box = form().Picture1;
    // The good file has to come first, since the failing cases after it are checked against the
    // picture it left. A damaged or missing file is set, found unreadable and replaced by the old
    // picture; an empty name returns before anything is touched.
    const struct {
        const char* name;
        QString path;
        bool loaded;
    } cases[] = {{"a picture", good, true},
                 {"a damaged file", broken, false},
                 {"a missing file", dir.filePath(QStringLiteral("none.jpg")), false},
                 {"no name", QString(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box.loadPicture(c.path), c.loaded);
        EXPECT_EQ(box.picture(), good) << "the last picture that loaded stays";
    }
}

TEST_F(RichControlsTest, ComboListIndexRunsClickAndSetsText) {
    auto& f = form();
    // List indexes count from 0, so 1 is the second item. Setting it from code runs the click
    // handler, unlike selecting a tree node from code.
    f.Combo1.setListIndex(1);
    EXPECT_EQ(f.Combo1.text(), QStringLiteral("二"));
    EXPECT_EQ(f.comboClicks, QStringList{QStringLiteral("二")});
    f.Combo1.setListIndex(5);
    EXPECT_EQ(f.Combo1.listIndex(), 1) << "out of range is ignored";
}

TEST_F(RichControlsTest, KeysTypedIntoTheComboEditReachItsHandlers) {
    auto& f = form();
    QStringList keys;
    f.Combo1.onKeyDown([&](int& keyCode, int) { keys << QStringLiteral("down %1").arg(keyCode); });
    // The character code comes by reference, and setting it to 0 swallows the key: q is reported
    // to both handlers but never reaches the text.
    f.Combo1.onKeyPress([&](int& keyAscii) {
        keys << QStringLiteral("press %1").arg(keyAscii);
        if (keyAscii == 'q') {
            keyAscii = 0;
        }
    });
    platform::testing::typeText(f.Combo1, QStringLiteral("aq"));
    // A key down reports the key, so a gives 65 as a capital A would, while a key press reports
    // the character typed, 97.
    EXPECT_EQ(keys, (QStringList{"down 65", "press 97", "down 81", "press 113"}));
    EXPECT_EQ(f.Combo1.text(), QStringLiteral("a")) << "the swallowed key is not typed";
}

TEST(Keys, QtKeysMapToTheOriginalCodes) {
    // `keypad` matters where Qt uses one key value for two places: the digit 5 gives 53 on the
    // main keys and 101 on the keypad.
    struct Case {
        const char* name;
        int qtKey;
        bool keypad;
        int code;
    } cases[] = {
        {"backspace", Qt::Key_Backspace, false, 8},
        {"enter", Qt::Key_Return, false, 13},
        {"keypad enter", Qt::Key_Enter, true, 13},
        {"shift", Qt::Key_Shift, false, 16},
        {"alt", Qt::Key_Alt, false, 18},
        {"escape", Qt::Key_Escape, false, 27},
        {"space", Qt::Key_Space, false, 32},
        {"left", Qt::Key_Left, false, 37},
        {"down", Qt::Key_Down, false, 40},
        {"insert", Qt::Key_Insert, false, 45},
        {"delete", Qt::Key_Delete, false, 46},
        {"W", Qt::Key_W, false, 87},
        {"F1", Qt::Key_F1, false, 112},
        {"F12", Qt::Key_F12, false, 123},
        {"equals", Qt::Key_Equal, false, 187},
        {"backslash", Qt::Key_Backslash, false, 220},
        {"keypad 5", Qt::Key_5, true, 101},
        {"digit 5", Qt::Key_5, false, 53},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyCodeFromQt(c.qtKey, c.keypad), c.code) << c.name;
    }
    // Shift counts 1 and Alt counts 4, and the mask adds them.
    EXPECT_EQ(shiftMaskFromQt(Qt::ShiftModifier | Qt::AltModifier), 5);
    // Return and the keypad's Enter both become 13, so the way back has to choose one, and it is
    // Return.
    EXPECT_EQ(qtKeyFromKeyCode(vbKeyReturn), Qt::Key_Return);
}

TEST(Fonts, ProgramFontNamesMapToInstalledFonts) {
    struct Case {
        const char* name;
        const char* familyStart;
    } cases[] = {
        {"微软雅黑", "Noto Sans CJK"},
        {"新宋体", "AR PL UMing"},
        {"Arial", "Liberation Sans"},
    };
    for (const auto& c : cases) {
        Font f;
        f.name = QString::fromUtf8(c.name);
        // Only the start of the family is compared, as the names of such fonts can go on with a
        // region or script.
        EXPECT_TRUE(drawingFamily(toQFont(f)).startsWith(QLatin1String(c.familyStart)))
            << c.name << " → " << drawingFamily(toQFont(f)).toStdString();
    }
    EXPECT_TRUE(installedFontNames().contains(QStringLiteral("新宋体")));
    // Its substitute's taller line would overflow the design's boxes, so the programs keep their
    // design font rather than switch their interface to it.
    EXPECT_FALSE(installedFontNames().contains(QStringLiteral("微软雅黑")));
    EXPECT_EQ(Screen::fonts(), installedFontNames());
}

TEST(Fonts, AnOverriddenFontListStandsInUntilItEnds) {
    const QStringList screen = installedFontNames();
    {
        // The override lasts as long as this object, so the braces decide when each list ends.
        FontListOverride withYaHei({QStringLiteral("Arial"), QStringLiteral("微软雅黑")});
        EXPECT_EQ(installedFontNames(),
                  QStringList({QStringLiteral("Arial"), QStringLiteral("微软雅黑")}));
        {
            // An empty list is a real answer and does not fall back to the outer list. When it
            // ends, the outer list is back, not the screen's.
            FontListOverride empty({});
            EXPECT_TRUE(Screen::fonts().isEmpty());
        }
        EXPECT_TRUE(installedFontNames().contains(QStringLiteral("微软雅黑")));
    }
    EXPECT_EQ(installedFontNames(), screen);
}

TEST(Fonts, PhoneticLettersShowAsIpa) {
    EXPECT_EQ(phoneticToIpa(QStringLiteral("'QpEl")), QStringLiteral("ˈæpəl"));
    EXPECT_EQ(phoneticToIpa(QStringLiteral("Tin")), QStringLiteral("θin"));
    EXPECT_EQ(displayText(QStringLiteral("Tin"), QStringLiteral("pron")), QStringLiteral("θin"));
    // The same letters stay as they are in an ordinary font; displayText() converts by the font's
    // name.
    EXPECT_EQ(displayText(QStringLiteral("Tin"), QStringLiteral("Arial")), QStringLiteral("Tin"));
}

TEST(Screen, SizesAreInTwipsAndTheClipboardHoldsText) {
    // A twip is 1/1440 of an inch, so 96 dots to the inch make 15 twips to a pixel.
    EXPECT_EQ(Screen::twipsPerPixelX(), 15.0f);
    EXPECT_EQ(Screen::logicalDpi(), 96);
    EXPECT_GT(Screen::width(), 0.0f);
    EXPECT_LE(Screen::workArea().height(), Screen::height());
    EXPECT_GE(Screen::taskbarHeight(), 0.0f);
    Clipboard::setText(QStringLiteral("复制的词"));
    EXPECT_EQ(Clipboard::text(), QStringLiteral("复制的词"));
    Clipboard::clear();
    EXPECT_EQ(Clipboard::text(), QString());
}

TEST(Screen, SimulatedGeometryStandsForTheDisplayUntilCleared) {
    // Kept before the simulation starts, to prove at the end that the real display is back.
    const float realWidth = Screen::width();
    Screen::setSimulatedGeometry(QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 738));
    EXPECT_EQ(Screen::width(), 15360.0f);
    EXPECT_EQ(Screen::height(), 11520.0f);
    // The work area is 738 pixels high, or 11070 twips. The 30 pixels left under it are the
    // taskbar's 450.
    EXPECT_EQ(Screen::workArea(), QRectF(0, 0, 15360, 11070));
    EXPECT_EQ(Screen::taskbarHeight(), 450.0f);
    // The same height moved down by 30 pixels ends at 768, the screen's bottom edge, so nothing is
    // left for a taskbar there.
    Screen::setSimulatedGeometry(QRect(0, 0, 1024, 768), QRect(0, 30, 1024, 738));
    EXPECT_EQ(Screen::taskbarHeight(), 0.0f) << "a panel at the top leaves the bottom free";
    // Empty rectangles end the simulation; left on, it would change the screen for later tests.
    Screen::setSimulatedGeometry(QRect(), QRect());
    EXPECT_EQ(Screen::width(), realWidth);
}

TEST(ScriptedDialogs, FontColourAndInputAnswersAndCancels) {
    platform::testing::ScriptedDialogs dialogs;
    FontChoice preset;
    preset.name = QStringLiteral("宋体");
    preset.size = 10.5f;
    EXPECT_FALSE(Dialogs::current().fontDialog(preset).has_value()) << "empty queue cancels";
    FontChoice chosen;
    chosen.name = QStringLiteral("Arial");
    chosen.size = 12;
    chosen.bold = true;
    dialogs.queueFont(chosen);
    const auto font = Dialogs::current().fontDialog(preset);
    ASSERT_TRUE(font.has_value());
    EXPECT_TRUE(font->bold);
    // The first recorded preset is that of the cancelled call: a dialog is recorded even when no
    // answer waits for it.
    EXPECT_EQ(dialogs.fontPresets().value(0).size, 10.5f);
    dialogs.queueColor(rgb(1, 2, 3));
    EXPECT_EQ(Dialogs::current().colorDialog(0), rgb(1, 2, 3));
    // Each queued answer serves one call, so the second colour dialog finds the queue empty and is
    // cancelled.
    EXPECT_FALSE(Dialogs::current().colorDialog(0).has_value());
    dialogs.queueInput(QStringLiteral("张三"));
    EXPECT_EQ(InputBox(QStringLiteral("姓名")), QStringLiteral("张三"));
    EXPECT_EQ(InputBox(QStringLiteral("姓名")), QString()) << "cancel gives empty text";
    // The second button of a yes and no box is No, which is why the default gives vbNo.
    EXPECT_EQ(MsgBox(QStringLiteral("?"), vbYesNo + vbDefaultButton2), vbNo)
        << "empty queue: the default button";
}

}  // namespace
