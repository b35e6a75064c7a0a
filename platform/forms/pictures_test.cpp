/*
 * Checks three behaviours on real widgets and files: the mouse over a control inside a frame is
 * reported to that control and not to the frame or the form, a bordered picture box paints all
 * four edges, and pictureFileSize() gives a size only for a picture that decodes within the limit.
 * The mouse test reads one shared log that the form's handlers append names to, so the log is
 * cleared before each action. The border test judges painted pixels, and the size test writes its
 * own files into a temporary folder.
 */
#include "platform/forms/pictures.h"

#include "platform/forms/picture_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "platform/forms/test_printers_p.h"

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
namespace actions = platform::testing;

// A frame with controls inside it, each logging its own mouse events and the frame's.
class FrameForm : public Form {
  public:
    FrameForm() : Form(QStringLiteral("FrameForm")) {
        move(0, 0, 6000, 4500);
        Frame1.move(120, 120, 5000, 3000);
        Option1.move(240, 300, 1500, 300);
        Option1.setContainer(&Frame1);
        Check1.move(240, 700, 1500, 300);
        Check1.setContainer(&Frame1);
        Command1.move(240, 1100, 1500, 375);
        Command1.setContainer(&Frame1);
        Label1.move(240, 1600, 1500, 300);
        Label1.setContainer(&Frame1);
        Label1.setCaption(QStringLiteral("标签"));
        Frame1.onMouseMove([this](int, int, float, float) { log << QStringLiteral("Frame1"); });
        Frame1.onMouseDown([this](int, int, float, float) { log << QStringLiteral("Frame1"); });
        Frame1.onMouseUp([this](int, int, float, float) { log << QStringLiteral("Frame1"); });
        onMouseMove([this](int, int, float, float) { log << QStringLiteral("Form"); });
        onMouseDown([this](int, int, float, float) { log << QStringLiteral("Form"); });
        onMouseUp([this](int, int, float, float) { log << QStringLiteral("Form"); });
        // The inner controls log moves only. Their presses and releases leave no entry, so the
        // click check can only look for the absence of the frame's and the form's names.
        Control* inside[] = {&Option1, &Check1, &Command1, &Label1};
        for (Control* c : inside) {
            c->onMouseMove([this, c](int, int, float, float) { log << c->name(); });
        }
    }
    Frame Frame1{this, QStringLiteral("Frame1")};
    OptionButton Option1{this, QStringLiteral("Option1")};
    CheckBox Check1{this, QStringLiteral("Check1")};
    CommandButton Command1{this, QStringLiteral("Command1")};
    Label Label1{this, QStringLiteral("Label1")};
    // Declared after the controls, yet ready for their handlers, because those are connected in
    // the constructor's body, when all members exist.
    QStringList log;
};

TEST_F(ControlsTest, MouseOnAControlInAFrameDoesNotReachTheFrame) {
    auto& f = Forms::get<FrameForm>();
    f.show();
    Control* const inside[] = {&f.Option1, &f.Check1, &f.Command1, &f.Label1};
    for (Control* c : inside) {
        f.log.clear();
        actions::hover(*c);
        // Exact equality: one hover must log one name, so a second report to the frame or the form
        // would fail here.
        EXPECT_EQ(f.log, QStringList{c->name()}) << "moving over " << c->name().toStdString();
        f.log.clear();
        actions::click(*c);
        EXPECT_FALSE(f.log.contains(QStringLiteral("Frame1")))
            << "clicking " << c->name().toStdString();
        EXPECT_FALSE(f.log.contains(QStringLiteral("Form")))
            << "clicking " << c->name().toStdString();
    }
    // The counter-check: the frame's own handler does log, so its absence above is not due to a
    // handler that never runs.
    f.log.clear();
    actions::hover(f.Frame1);
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Frame1")}) << "the frame itself still moves";
}

// A bordered picture box on a white window shows all four edges of its border, not only the
// top and left ones that a sunken panel draws dark.
TEST(PictureBoxBorder, ABorderedBoxOnWhiteShowsAllFourEdges) {
    class WhiteForm : public Form {
      public:
        WhiteForm() : Form(QStringLiteral("WhiteForm")) {
            move(0, 0, 6000, 4000);
            // Form and box are both white, so an edge drawn in a light colour would melt into its
            // surroundings and be caught.
            setBackColor(rgb(255, 255, 255));
            Picture1.move(600, 600, 2055, 1890);
            Picture1.setBackColor(rgb(255, 255, 255));
            Picture1.setBorderStyle(1);
        }
        PictureBox Picture1{this, QStringLiteral("Picture1")};
    } f;
    f.show();
    // The pixels are read only after the pending painting is done.
    platform::testing::paintNow();
    const QImage image = platform::testing::shownPixels(f.Picture1);
    ASSERT_FALSE(image.isNull());
    // The darkest pixel along each edge of the box.
    const auto darkestOf = [&](int x0, int y0, int x1, int y1) {
        // Starts at the lightest value, so a strip with no line on it stays at 255 and fails the
        // test against 200 below.
        int least = 255;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                least = std::min(least, qGray(image.pixel(x, y)));
            }
        }
        return least;
    };
    // The last pixel indexes, not the sizes. The strips are two pixels deep and stay four pixels
    // away from the corners, so that the dark line of a neighbouring edge cannot count for the
    // edge being measured.
    const int w = image.width() - 1;
    const int h = image.height() - 1;
    const struct {
        const char* edge;
        int darkest;
    } edges[] = {
        {"top", darkestOf(4, 0, w - 4, 1)},
        {"left", darkestOf(0, 4, 1, h - 4)},
        {"bottom", darkestOf(4, h - 1, w - 4, h)},
        {"right", darkestOf(w - 1, 4, w, h - 4)},
    };
    for (const auto& e : edges) {
        EXPECT_LT(e.darkest, 200) << e.edge << " edge drawn";
    }
    f.unload();
}

TEST(PictureFileSize, ReadsTheSizeOfAPictureWithinTheLimitOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("page.jpg"));
    QImage image(810, 567, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(page, "JPG"));
    const QString damaged = dir.filePath(QStringLiteral("damaged.jpg"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture at all");
    // Closing writes the buffered bytes out before the file is probed.
    file.close();
    // A limit equal to the picture passes, since only a larger side is refused; 809 and 566 are
    // each one pixel too small on one side. An empty path is turned away before a reader is made.
    const struct {
        QString path;
        QSize limit;
        std::optional<QSize> size;
    } cases[] = {
        {page, QSize(8000, 8000), QSize(810, 567)},
        {page, QSize(810, 567), QSize(810, 567)},
        {page, QSize(809, 8000), std::nullopt},
        {page, QSize(8000, 566), std::nullopt},
        {damaged, QSize(8000, 8000), std::nullopt},
        {dir.filePath(QStringLiteral("missing.jpg")), QSize(8000, 8000), std::nullopt},
        {QString(), QSize(8000, 8000), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pictureFileSize(c.path, c.limit), c.size)
            << c.path.toStdString() << " within " << c.limit.width() << "x" << c.limit.height();
    }
}

}  // namespace
