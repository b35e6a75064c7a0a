// What the learner sees of the notebook notice and of the panel buttons it brings: each drawn in
// full and reached by a click at its place, at the design size and maximised.
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTreeWidget>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/layout_fixture.h"
#include "Didede/menus/form2.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::expectShown;

class NotebookScreen : public LayoutTest {
  protected:
    // The notice's icon as the sample draws it.
    void writeIcon() {
        makeFolder(u"\\Bitmap\\Form1"_s);
        QImage icon(24, 24, QImage::Format_RGB32);
        icon.fill(Qt::white);
        for (int k = 4; k < 20; ++k) {
            icon.setPixelColor(12, k, Qt::darkBlue);
        }
        ASSERT_TRUE(
            icon.save(platform::files::resolve(u"\\Bitmap\\Form1\\IconImage_90.bmp"_s), "BMP"));
    }
    void expectAll(Form1& f) {
        makeFolder(u"\\Book\\我的笔记本"_s);
        // The notice after a sentence went in.
        f.f = 2;
        f.SetNote();
        ASSERT_TRUE(f.Picture7(23).isVisible());
        expectShown(f, {&f.Label1(111), &f.Label1(110), &f.IconImage(90), &f.Command12(9),
                        &f.Command12(10), &f.Command12(11)});
        // The message on one line, so no word of it is broken ("鼠/标"), inside the notice.
        const float r = f.DpiRatio;
        platform::forms::Label& message = f.Label1(110);
        EXPECT_LT(message.height(), 2 * 180 * r) << "one line";
        EXPECT_LE(message.left() + message.width(), f.Picture7(23).width());
        EXPECT_LE(f.Command12(11).left() + f.Command12(11).width(), f.Command12(9).left());
        EXPECT_LE(f.Command12(9).left() + f.Command12(9).width(), f.Picture7(23).width());
        platform::testing::click(f.Command12(9));
        EXPECT_FALSE(f.Picture7(23).isVisible());
        // The exam centre's buttons.
        form2().LessonFace_Click(3);
        ASSERT_TRUE(f.Picture7(84).isVisible());
        expectShown(f, {&f.Command12(38), &f.Command12(39)});
        platform::testing::click(f.Command12(37));
        // The floating video frame's close cross.
        f.Picture13.setVisible(true);
        f.Picture13.zOrder(0);
        expectShown(f, {&f.Command12(1)});
        platform::testing::click(f.Command12(1));
        EXPECT_LT(f.Picture13.left() + f.Picture13.width(), 0);
    }
};

TEST_F(NotebookScreen, TheNoticeAndThePanelButtonsAtTheDesignSize) {
    writeIcon();
    Form1& f = shown();
    expectAll(f);
}

TEST_F(NotebookScreen, TheNoticeAndThePanelButtonsMaximised) {
    writeIcon();
    Form1& f = shown();
    f.MaxCommand_Click();
    expectAll(f);
}

// A word card open when the sentence goes into the notebook from the card's menu does not stand
// over the notice that follows: its message, its "×" and its buttons are the learner's to read
// and click, at the design size and maximised.
TEST_F(NotebookScreen, AnOpenWordCardLeavesTheNoticeUncovered) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        writeIcon();
        Form1& f = shown();
        if (maximised) {
            f.MaxCommand_Click();
        }
        makeFolder(u"\\Book\\我的笔记本"_s);
        f.TabImage_Click(1);
        // The notebook without the sentence the first round put in.
        QFile::remove(platform::files::resolve(
            lessons::lessonFilePath(QString::fromUtf16(catalogue::kNotebookCourse), 1)));
        f.RichTextBox1.setText(QString());
        f.NoteBookIndex = 1;
        platform::testing::click(f.AllWordTextLabel(1), platform::forms::vbRightButton);
        WordPictureForm& card = wordPictureForm();
        ASSERT_TRUE(card.isVisible()) << "the word's card";
        // Where the learner had it: in the middle of the window, where the notice comes.
        card.move(f.left() + f.width() / 2, f.top() + f.height() / 2 - card.height() / 2);
        form2().ToNote_Click();
        platform::forms::PictureBox& notice = f.Picture7(23);
        ASSERT_TRUE(notice.isVisible());
        const QRectF onScreen(f.left() + notice.left(), f.top() + notice.top(), notice.width(),
                              notice.height());
        EXPECT_FALSE(
            card.isVisible() &&
            QRectF(card.left(), card.top(), card.width(), card.height()).intersects(onScreen))
            << "the card over the notice";
        expectShown(f, {&f.Label1(110), &f.Command12(10), &f.Command12(9), &f.Command12(11)});
        platform::forms::Forms::reset();
    }
}

TEST_F(NotebookScreen, TheMiniStripsButtons) {
    Form1& f = shown();
    // The window as its mini strip, the way the mini mode makes it.
    f.MiniModePicture.move(0, 0);
    f.setWidth(f.MiniModePicture.width());
    f.setHeight(f.MiniModePicture.height());
    f.MiniModePicture.setVisible(true);
    f.MiniModePicture.zOrder(0);
    expectShown(f, {&f.Command12(2), &f.Command12(3)});
}

// The notebook opened by the notice's "打开笔记本" after a cartoon's sentence went in, at the
// design size and maximised: the full text with the notebook's sentence drawn where the cartoon's
// panel was, and the course tree at its place for a notebook sentence without a video, whole,
// reached and drawn.
class NotebookOpenScreen : public NotebookScreen, public ::testing::WithParamInterface<bool> {};

TEST_P(NotebookOpenScreen, TheNotebookStandsInTheFullTextBesideTheWholeTree) {
    const QString cartoons = u"三年级上册动画版"_s;
    const QString notebooks = QString::fromUtf16(catalogue::kNotebookCourse);
    setScreen(1280, 1024);
    writeAllCourses(2, 3);
    writeBookList(course(1),
                  catalogue::buildBookList({course(1) + u" 第1课"_s, course(1) + u" 第2课"_s,
                                            cartoons, u"Cartoon 1"_s, u"Cartoon 2"_s}));
    writeLesson(cartoons, 1, lesson(3));
    writeSound(cartoons, 1, ".wmv");
    writeBookList(notebooks, catalogue::buildBookList({u"笔记本1"_s, u"笔记本2"_s}));
    makeFolder(u"\\Book\\我的笔记本"_s);
    Form1& f = opened();
    f.show();
    if (GetParam()) {
        f.MaxCommand_Click();
    }
    f.om = 1;  // the lessons' own order
    clickNode(f, 5);
    ASSERT_EQ(f.CurrentBook, cartoons);
    f.TabImage_Click(1);
    f.NoteBookIndex = 1;
    form2().ToNote_Click();
    ASSERT_TRUE(f.Picture7(23).isVisible());
    platform::testing::click(f.Command12(11));
    ASSERT_EQ(f.CurrentBook, notebooks);
    clock_.advance(1000);
    platform::testing::paintNow();

    EXPECT_TRUE(f.AllWordModePicture.isVisible());
    EXPECT_FALSE(f.ImageModePicture.isVisible());
    EXPECT_FALSE(f.Picture6.isVisible()) << "no video frame for a cartoon's sentence";
    // The tree at the top of the left column, where it stands outside the notebook.
    EXPECT_FLOAT_EQ(f.TreeView1.top(), f.ImageModePicture.top());
    EXPECT_LT(f.TreeView1.top(), 1020 * f.DpiRatio);
    expectShown(f, {&f.AllWordTextLabel(1), &f.Label1(17), &f.TreeView1});
}

// With a course tree longer than its box, the notebook that "打开笔记本" opens is scrolled into
// view: its node and the notebook course's node above it drawn whole inside the tree.
TEST_P(NotebookOpenScreen, TheOpenNotebooksNodeIsScrolledIntoView) {
    const QString notebooks = QString::fromUtf16(catalogue::kNotebookCourse);
    setScreen(1280, 1024);
    writeAllCourses(GetParam() ? 16 : 6, 3);
    writeBookList(notebooks, catalogue::buildBookList({u"笔记本1"_s, u"笔记本2"_s}));
    makeFolder(u"\\Book\\我的笔记本"_s);
    Form1& f = opened();
    f.show();
    if (GetParam()) {
        f.MaxCommand_Click();
    }
    f.om = 1;
    clickNode(f, 2);
    f.TabImage_Click(1);
    f.NoteBookIndex = 1;
    f.f = 2;
    f.SetNote();
    ASSERT_TRUE(f.Picture7(23).isVisible());
    platform::testing::click(f.Command12(11));
    ASSERT_EQ(f.CurrentBook, notebooks);
    clock_.advance(1000);
    platform::testing::paintNow();
    const int selected = f.TreeView1.selectedNode();
    ASSERT_EQ(f.TreeView1.nodeText(selected), u"笔记本1"_s);
    auto* tree = qobject_cast<QTreeWidget*>(f.TreeView1.widget());
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->currentItem(), nullptr);
    const QRect rows = tree->viewport()->rect();
    ASSERT_GT(tree->verticalScrollBar()->maximum(), 0) << "the tree is longer than its box";
    const QTreeWidgetItem* notebook = tree->currentItem();
    EXPECT_EQ(notebook->text(0), u"笔记本1"_s);
    // Drawn whole from top to bottom between the tree's top and bottom edges.
    const auto inSight = [&rows](const QRect& row) {
        return row.height() > 0 && row.top() >= rows.top() && row.bottom() <= rows.bottom();
    };
    const QRect at = tree->visualItemRect(notebook);
    EXPECT_TRUE(inSight(at)) << "the open notebook drawn whole in the tree: row " << at.y() << "+"
                             << at.height() << " in " << rows.height();
    ASSERT_NE(notebook->parent(), nullptr);
    EXPECT_TRUE(inSight(tree->visualItemRect(notebook->parent()))) << "and its course above it";
}

INSTANTIATE_TEST_SUITE_P(DesignSizeAndMaximised, NotebookOpenScreen, ::testing::Bool(),
                         [](const auto& info) {
                             return info.param ? std::string("Maximised") : std::string("Design");
                         });

// Without a sentence order stored (a settings file that has none, as at a first start) the
// notebook opened from the notice is laid out in lesson order: the new-word list stands under its
// text, not over it at the canvas's top.
TEST_F(NotebookScreen, WithoutAStoredOrderTheWordListStandsUnderTheNotebooksText) {
    const QString notebooks = QString::fromUtf16(catalogue::kNotebookCourse);
    writeAllCourses(2, 3);
    writeBookList(notebooks, catalogue::buildBookList({u"笔记本1"_s, u"笔记本2"_s}));
    makeFolder(u"\\Book\\我的笔记本"_s);
    Form1& f = opened();
    f.show();
    ASSERT_TRUE(f.om.isEmpty()) << "no order stored";
    f.TabImage_Click(1);
    f.f = 2;
    f.SetNote();
    ASSERT_TRUE(f.Picture7(23).isVisible());
    platform::testing::click(f.Command12(11));
    ASSERT_EQ(f.CurrentBook, notebooks);
    clock_.advance(1000);
    ASSERT_TRUE(f.WordListPicture.isVisible());
    float textBottom = 0;
    const int labels = static_cast<int>(f.AllWordCount.toVal());
    ASSERT_GT(labels, 0);
    for (int j = 1; j <= labels; ++j) {
        textBottom =
            std::max(textBottom, f.AllWordTextLabel(j).top() + f.AllWordTextLabel(j).height());
    }
    EXPECT_GT(f.WordListPicture.top(), textBottom) << "the list under the text";
    // The canvas ends 90 twips under the text and holds the list's height.
    EXPECT_NEAR(f.AllWordMainPicture.height(),
                f.WordListPicture.top() - 45 * f.DpiRatio + f.WordListPicture.height(), 1);
    expectShown(f, {&f.AllWordTextLabel(1)});
}

}  // namespace
}  // namespace Didede
