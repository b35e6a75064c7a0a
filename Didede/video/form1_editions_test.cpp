// The switch between the two editions of a grade book, through the course tree of the eight books
// with their full lesson counts: from a cartoon to its page and sentence in page click-to-read,
// from a page and its sentence to the cartoon in full text, the reloads where no counterpart
// exists, a short catalogue, and the menu items that reach the switch.
#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/video/edition_tables.h"

namespace Didede {
namespace {

// The lesson counts of each book: its pages, then its cartoons (6B with one cartoon more than
// its table reaches, which has no page).
constexpr int kPages[8] = {37, 37, 37, 38, 39, 40, 40, 35};
constexpr int kCartoons[8] = {58, 59, 50, 49, 43, 42, 43, 31};

enum Book { k3A, k3B, k4A, k4B, k5A, k5B, k6A, k6B };

class EditionSwitch : public CatalogueTest {
  protected:
    // Every book's list: its pages, the animated course's entry, its cartoons.
    void writeFullCatalogue() {
        for (int book = 0; book < 8; ++book) {
            QStringList titles;
            for (int p = 1; p <= kPages[book]; ++p) {
                titles << QStringLiteral("Page %1").arg(p);
            }
            titles << editions::animatedCourse(book);
            for (int l = 1; l <= kCartoons[book]; ++l) {
                titles << QStringLiteral("Cartoon %1").arg(l);
            }
            writeBookList(editions::clickReadCourse(book), catalogue::buildBookList(titles));
        }
    }
    // The node of the click-to-read course (R) and of the animated course's entry (A).
    static int pageCourseNode(int book) {
        int node = 1;
        for (int b = 0; b < book; ++b) {
            node += kPages[b] + 1 + kCartoons[b] + 1;
        }
        return node;
    }
    static int animatedEntryNode(int book) { return pageCourseNode(book) + kPages[book] + 1; }

    // A page lesson of `sentences` sentences with its recording; a cartoon with its video.
    void writePage(int book, int page, int sentences = 45) {
        writeLesson(editions::clickReadCourse(book), page, lesson(sentences));
        writeSound(editions::clickReadCourse(book), page);
    }
    void writeCartoon(int book, int cartoon, int sentences = 3) {
        writeLesson(editions::animatedCourse(book), cartoon, lesson(sentences));
        writeSound(editions::animatedCourse(book), cartoon, ".wmv");
    }

    // The window with the lesson of `node` open, as a click on it opens it.
    Form1& openedAt(int node) {
        Form1& f = opened();
        clickNode(f, node);
        return f;
    }

    void expectLesson(Form1& f, const QString& course, int lesson, int node) {
        EXPECT_EQ(f.CurrentBook, course);
        EXPECT_EQ(f.LessonIndex.toVal(), lesson);
        EXPECT_EQ(f.NodeIndex.toVal(), node);
        EXPECT_EQ(f.TreeView1.selectedNode(), node);
        EXPECT_EQ(form2().ytg(6).caption(), course.endsWith(QStringLiteral("动画版"))
                                                ? QStringLiteral("切换至点读版")
                                                : QStringLiteral("切换至动画版"));
    }
};

TEST_F(EditionSwitch, TheCatalogueGivesTheNodesTheTablesRestOn) {
    const int r[8] = {1, 98, 196, 285, 374, 458, 542, 627};
    const int a[8] = {39, 136, 234, 324, 414, 499, 583, 663};
    for (int book = 0; book < 8; ++book) {
        EXPECT_EQ(pageCourseNode(book), r[book]) << book;
        EXPECT_EQ(animatedEntryNode(book), a[book]) << book;
    }
}

TEST_F(EditionSwitch, FromACartoonToItsPageAndBack) {
    writeFullCatalogue();
    writeCartoon(k3A, 3);
    writePage(k3A, 2, 20);
    Form1& f = openedAt(42);
    expectLesson(f, editions::animatedCourse(k3A), 3, 42);

    // To the page where the cartoon begins, at its sentence, in page click-to-read.
    f.ModeIndex = 1;
    f.nfw();
    expectLesson(f, editions::clickReadCourse(k3A), 2, 3);
    EXPECT_EQ(f.f.toVal(), 8);
    EXPECT_EQ(f.ModeIndex.toVal(), 13);

    // Back from there, still at sentence 8: the same cartoon, from its first sentence, in full
    // text.
    f.nfh();
    expectLesson(f, editions::animatedCourse(k3A), 3, 42);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(f.StartSenIndex.toVal(), 1);
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
}

TEST_F(EditionSwitch, TheTabFrameStaysOnTheShownModesTabAcrossTheSwitch) {
    writeFullCatalogue();
    writeCartoon(k3A, 3);
    writePage(k3A, 2, 20);
    // The frame around the shown mode's tab, which is shown, and the marker under it.
    const auto expectFramed = [](Form1& f, int tab) {
        const float r = f.DpiRatio;
        const platform::forms::Control& shown = f.TabImage(tab);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_FLOAT_EQ(f.IconImage(16).left(), shown.left());
        for (const int frame : {18, 27}) {
            SCOPED_TRACE(frame);
            const platform::forms::Control& around = f.ModeShape(frame);
            const float margin = (frame == 18 ? 30 : 15) * r;
            EXPECT_FLOAT_EQ(around.left(), shown.left() - margin);
            EXPECT_FLOAT_EQ(around.left() + around.width(), shown.left() + shown.width() + margin);
            EXPECT_LE(around.top(), shown.top());
            EXPECT_GE(around.top() + around.height(), shown.top() + shown.height());
        }
    };
    // The page's click-to-read book shows the page tab first in the strip; the animated edition
    // hides it and moves every tab one place to the left.
    Form1& f = openedAt(3);
    {
        SCOPED_TRACE("a page in sentence browse");
        f.TabImage_Click(2);
        expectFramed(f, 2);
    }
    {
        SCOPED_TRACE("the cartoon opened from the tree, in sentence browse");
        clickNode(f, 42);
        ASSERT_EQ(f.ModeIndex.toVal(), 2);
        expectFramed(f, 2);
    }
    {
        SCOPED_TRACE("to its page, in page click-to-read");
        f.nfw();
        ASSERT_EQ(f.ModeIndex.toVal(), 13);
        expectFramed(f, 13);
    }
    {
        SCOPED_TRACE("back to the cartoon, in the full text");
        f.nfh();
        ASSERT_EQ(f.ModeIndex.toVal(), 1);
        expectFramed(f, 1);
    }
}

TEST_F(EditionSwitch, ACartoonOpensItsPageAtItsStartSentence) {
    const struct {
        Book book;
        int cartoon, page, sentence, node;
        int pageSentences;
    } cases[] = {
        {k5B, 14, 35, 8, 493, 45},
        {k6B, 30, 25, 16, 652, 45},
        {k5A, 42, 35, 40, 409, 45},
        // A start past the end of a shorter page: its last sentence.
        {k5A, 42, 35, 12, 409, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.book << " cartoon " << c.cartoon);
        writeFullCatalogue();
        writeCartoon(c.book, c.cartoon);
        writePage(c.book, c.page, c.pageSentences);
        Form1& f = openedAt(animatedEntryNode(c.book) + c.cartoon);
        f.nfw();
        expectLesson(f, editions::clickReadCourse(c.book), c.page, c.node);
        EXPECT_EQ(f.f.toVal(), c.sentence);
        EXPECT_EQ(f.ModeIndex.toVal(), 13);
        platform::forms::Forms::reset();
    }
}

TEST_F(EditionSwitch, APageAndItsSentenceOpenTheCartoonThatCoversIt) {
    const struct {
        Book book;
        int page;
        int sentence;
        int cartoon, node;
    } cases[] = {
        {k5A, 35, 1, 7, 421},   {k5A, 35, 12, 7, 421}, {k5A, 35, 13, 14, 428},
        {k5A, 35, 40, 42, 456}, {k4A, 16, 1, 25, 259}, {k4A, 17, 1, 25, 259},
        {k3B, 36, 1, 59, 195},  {k3B, 33, 1, 58, 194}, {k6B, 25, 20, 29, 692},
        {k6B, 25, 26, 30, 693},
    };
    writeFullCatalogue();
    for (const auto& c : cases) {
        writePage(c.book, c.page);
        writeCartoon(c.book, c.cartoon);
    }
    Form1& f = opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.book << " page " << c.page << " at " << c.sentence);
        clickNode(f, pageCourseNode(c.book) + c.page);
        f.f = c.sentence;
        f.ModeIndex = 13;
        f.nfh();
        expectLesson(f, editions::animatedCourse(c.book), c.cartoon, c.node);
        EXPECT_EQ(f.f.toVal(), 1);
        EXPECT_EQ(f.ModeIndex.toVal(), 1);
    }
}

TEST_F(EditionSwitch, WithoutACounterpartTheLessonReloads) {
    writeFullCatalogue();
    writePage(k5A, 37);
    writePage(k3A, 2);
    writeCartoon(k6B, 31);
    writeCartoon(k3A, 3);
    Form1& f = opened();

    // A page without a row: full text from sentence 1, the same page.
    clickNode(f, pageCourseNode(k5A) + 37);
    f.f = 5;
    f.ModeIndex = 13;
    f.nfh();
    expectLesson(f, editions::clickReadCourse(k5A), 37, 411);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(f.ModeIndex.toVal(), 1);

    // A cartoon without a row: the same cartoon at the unchanged start sentence (a cartoon has no
    // page, so the mode selection gives it the full text).
    clickNode(f, animatedEntryNode(k6B) + 31);
    f.StartSenIndex = 2;
    f.nfw();
    expectLesson(f, editions::animatedCourse(k6B), 31, 694);
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_EQ(f.ModeIndex.toVal(), 1);

    // The switch of the other edition: no table of that kind matches the course.
    clickNode(f, pageCourseNode(k3A) + 2);
    f.StartSenIndex = 3;
    f.nfw();
    expectLesson(f, editions::clickReadCourse(k3A), 2, 3);
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_EQ(f.ModeIndex.toVal(), 13);
    clickNode(f, animatedEntryNode(k3A) + 3);
    f.f = 2;
    f.nfh();
    expectLesson(f, editions::animatedCourse(k3A), 3, 42);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
}

TEST_F(EditionSwitch, AShortCatalogueResolvesTheLessonsItHolds) {
    // The last book with two pages of three sentences and two cartoons.
    writeAllCourses(2, 3);
    const QString page = editions::clickReadCourse(k6B);
    const QString animated = editions::animatedCourse(k6B);
    writeBookList(page, catalogue::buildBookList(
                            {QStringLiteral("Unit 1"), QStringLiteral("Unit 2"), animated,
                             QStringLiteral("Cartoon 1"), QStringLiteral("Cartoon 2")}));
    writeCartoon(k6B, 1, 2);
    writeCartoon(k6B, 2, 2);
    const int r = 1 + 7 * 3;
    Form1& f = openedAt(r + 4);
    expectLesson(f, animated, 1, r + 4);

    f.nfw();
    expectLesson(f, page, 1, r + 1);
    EXPECT_EQ(f.f.toVal(), 1);
    f.nfh();
    expectLesson(f, animated, 1, r + 4);

    // Cartoon 2 begins at sentence 9 of page 2, which has three: its last one.
    clickNode(f, r + 5);
    f.nfw();
    expectLesson(f, page, 2, r + 2);
    EXPECT_EQ(f.f.toVal(), 3);
    f.nfh();
    expectLesson(f, animated, 2, r + 5);

    // A cartoon the catalogue does not hold (page 2 from sentence 25 on): the page reloads.
    clickNode(f, r + 2);
    f.f = 25;
    f.nfh();
    expectLesson(f, page, 2, r + 2);
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
}

TEST_F(EditionSwitch, TheMenuItemsReachTheSwitchOfTheOtherEdition) {
    writeFullCatalogue();
    writeCartoon(k3A, 3);
    writePage(k3A, 2, 20);
    Form1& f = openedAt(42);

    // Items of the array other than the switch do nothing here.
    form2().ytg_Click(5);
    expectLesson(f, editions::animatedCourse(k3A), 3, 42);

    form2().ytg(6).choose();
    expectLesson(f, editions::clickReadCourse(k3A), 2, 3);
    EXPECT_EQ(f.f.toVal(), 8);
    form2().ytg(6).choose();
    expectLesson(f, editions::animatedCourse(k3A), 3, 42);

    // The page menu's item, from the page at sentence 8.
    clickNode(f, 3);
    f.f = 8;
    EXPECT_EQ(form4().ToVideo.caption(), QStringLiteral("切换至动画版"));
    EXPECT_EQ(form4().PictureClikMenu.caption(), QStringLiteral("点读菜单"));
    form4().ToVideo.choose();
    expectLesson(f, editions::animatedCourse(k3A), 3, 42);
}

}  // namespace
}  // namespace Didede
