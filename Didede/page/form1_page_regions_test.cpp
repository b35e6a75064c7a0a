// The page click regions placed at the opening from the rectangles and underline specs of the word
// tokens: the zoom, the widening, the default underline, the number rule and the carry-over of the
// last spec cut.
#include "Didede/page/page_fixture.h"

namespace Didede {
namespace {

struct Placed {
    float left, top, width, height;
    float x1, x2, y1, y2;
};

void expectPlaced(Form1& f, int k, const Placed& p) {
    EXPECT_FLOAT_EQ(f.PictureClickLabel(k).left(), p.left);
    EXPECT_FLOAT_EQ(f.PictureClickLabel(k).top(), p.top);
    EXPECT_FLOAT_EQ(f.PictureClickLabel(k).width(), p.width);
    EXPECT_FLOAT_EQ(f.PictureClickLabel(k).height(), p.height);
    EXPECT_FLOAT_EQ(f.PictureClickLine(k).x1(), p.x1);
    EXPECT_FLOAT_EQ(f.PictureClickLine(k).x2(), p.x2);
    EXPECT_FLOAT_EQ(f.PictureClickLine(k).y1(), p.y1);
    EXPECT_FLOAT_EQ(f.PictureClickLine(k).y2(), p.y2);
}

class PageRegions : public PageTest {
  protected:
    Form1& regions(int count) {
        writeAllCourses();
        Form1& f = opened();
        for (int k = 1; k <= count; ++k) {
            f.PictureClickLabel.load(k);
            f.PictureClickLine.load(k);
        }
        f.ResetPageRegionSpecs();
        return f;
    }
};

TEST_F(PageRegions, ARectangleIsZoomedAndWidenedAndTheUnderlineFollowsIt) {
    const struct {
        const char* rect;
        const char* line;
        double zoom;
        float dpi;
        Placed placed;
    } cases[] = {
        {"100/200/300/40", "", 1, 1, {100, 200, 330, 40, 100, 430, 225, 225}},
        {"100/200/300/40", "", 0.9, 1, {90, 180, 297, 36, 90, 387, 201, 201}},
        {"100/200/300/40", "", 1, 0.8f, {100, 200, 324, 40, 100, 424, 228, 228}},
        {"100/200/300/40", "0", 1, 1, {100, 200, 330, 40, 100, 430, 225, 225}},
        {"100/200/300/40", "-15", 1, 1, {100, 200, 330, 40, 100, 430, 225, 225}},
        {"100/200/300/40", "0/9/9/9", 1, 1, {100, 200, 330, 40, 100, 430, 225, 225}},
        {"100/200/300/40", "-15.5", 1, 1, {100, 200, 330, 40, 100, 430, 225, 225}},
        {"100/200/300/40", "120/480/260/260", 1, 1, {100, 200, 330, 40, 120, 480, 260, 260}},
        {"100/200/300/40", "120/480/260/260", 0.9, 1, {90, 180, 297, 36, 108, 432, 234, 234}},
        // Numbers read by their leading digits; a spec of another form by the same rule.
        {" 100px/200;/300.0/40 x", "", 1, 1, {100, 200, 330, 40, 100, 430, 225, 225}},
        {"100/200/300/40", "x/480/5", 1, 1, {100, 200, 330, 40, 0, 480, 5, 0}},
        // A left and top of 0 stay 0; the size still applies.
        {"0/0/300/40", "", 1, 1, {0, 0, 330, 40, 0, 330, 25, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rect << " " << c.line << " zoom " << c.zoom << " dpi " << c.dpi);
        Form1& f = regions(1);
        f.PictureZoomIndex = c.zoom;
        f.DpiRatio = c.dpi;
        f.PictureClickLabel(1).move(5000, 5000, 10, 10);
        f.PlacePageRegion(1, QStringLiteral("word$word$$$$%1$%2$")
                                 .arg(QLatin1String(c.rect), QLatin1String(c.line)));
        expectPlaced(f, 1, c.placed);
        EXPECT_TRUE(f.PictureClickLabel(1).caption().isEmpty());
        EXPECT_FALSE(f.PictureClickLabel(1).autoSize());
        platform::forms::Forms::reset();
    }
}

TEST_F(PageRegions, ATokenWithoutASpecTakesTheOneCutLast) {
    Form1& f = regions(5);
    f.PictureZoomIndex = 1;
    f.DpiRatio = 1;
    f.PlacePageRegion(1, QStringLiteral("Hello$hello$$$$100/200/300/40$120/480/260/260$"));
    // Punctuation: the rectangle and the line of "Hello".
    f.PlacePageRegion(2, QStringLiteral(","));
    expectPlaced(f, 2, {100, 200, 330, 40, 120, 480, 260, 260});
    // A word that closes its rectangle but not its underline spec keeps the last spec.
    f.PlacePageRegion(3, QStringLiteral("Tom$tom$$$$500/200/200/40$"));
    expectPlaced(f, 3, {500, 200, 230, 40, 120, 480, 260, 260});
    // A word with neither.
    f.PlacePageRegion(4, QStringLiteral("Sam$sam$$$"));
    expectPlaced(f, 4, {500, 200, 230, 40, 120, 480, 260, 260});
    // The next opening starts with nothing cut.
    f.ResetPageRegionSpecs();
    f.PictureClickLabel(5).move(900, 900, 10, 10);
    f.PlacePageRegion(5, QStringLiteral("."));
    EXPECT_FLOAT_EQ(f.PictureClickLabel(5).left(), 0);
    EXPECT_FLOAT_EQ(f.PictureClickLabel(5).top(), 0);
    // Without a rectangle the region is as large as its text and a blank.
    EXPECT_GT(f.PictureClickLabel(5).width(), 10);
    EXPECT_GT(f.PictureClickLabel(5).height(), 10);
    const platform::forms::Label& region = f.PictureClickLabel(5);
    EXPECT_FLOAT_EQ(f.PictureClickLine(5).y1(), region.top() + region.height() - 15);
    EXPECT_FLOAT_EQ(f.PictureClickLine(5).x2(), region.left() + region.width());
}

TEST_F(PageRegions, AnOpeningPlacesTheRegionsOfAClickToReadCourseOnly) {
    writePageLesson();
    Form1& f = opened();
    // "Hello" at 1500/1500/900/400 and zoom 0.9; its comma carries the rectangle over, hidden.
    expectPlaced(f, 1, {1350, 1350, 837, 360, 1350, 2187, 1695, 1695});
    expectPlaced(f, 2, {1350, 1350, 837, 360, 1350, 2187, 1695, 1695});
    EXPECT_TRUE(f.PictureClickLabel(1).isVisible());
    EXPECT_FALSE(f.PictureClickLabel(2).isVisible());
    EXPECT_FALSE(f.PictureClickLabel(5).isVisible()) << "boundary";
    // The quotation mark that opens sentence 2 has the rectangle of "Tom".
    expectPlaced(f, 6, {2340, 1350, 567, 360, 2340, 2907, 1695, 1695});

    // Another course keeps the page controls as they are.
    f.PictureClickLabel(1).move(7, 7, 7, 7);
    f.CurrentBook = QStringLiteral("三年级上册同步版");
    writeLesson(f.CurrentBook, 1, lessons::joinRecords(pageLesson()));
    f.LessonIndex = 1;
    f.msx();
    EXPECT_FLOAT_EQ(f.PictureClickLabel(1).left(), 7);
    EXPECT_FLOAT_EQ(f.PictureClickLabel(1).width(), 7);
}

}  // namespace
}  // namespace Didede
