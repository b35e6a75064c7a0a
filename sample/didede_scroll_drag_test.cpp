// Didede on a copy of its sample folder, moved and scrolled as a learner moves and scrolls it: the
// window dragged by its caption strip reopens where it was left, the wheel scrolls the long lesson
// of "四年级上册点读版" in the covered text and in the full text, whose words stay whole and within
// reach of a click, and the two scroll-key boxes are never seen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>

#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/screen.h"
#include "platform/testing/copy_tree.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

namespace files = platform::files;
namespace actions = platform::testing;
using platform::forms::Control;

constexpr auto kSetFile = u"\\SETTING\\SetFile.dat";

bool copySampleFolder(const QString& to) {
    return platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), to);
}

// The centre of a control in the window's client area, its containers' places added.
QPointF centreOf(const Control& c) {
    QPointF at(c.left() + c.width() / 2, c.top() + c.height() / 2);
    for (const Control* p = c.container(); p; p = p->container()) {
        at += QPointF(p->left(), p->top());
    }
    return at;
}

class SampleScrollDrag : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(copySampleFolder(dir_.path()));
        files::setProgramFolder(dir_.path());
        platform::forms::Forms::reset();
        platform::forms::Forms::setEndAction([] {});
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 800),
                                                      QRect(0, 0, 1280, 800));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::forms::Forms::setEndAction([] { QCoreApplication::quit(); });
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        files::setProgramFolder(QString());
    }

    // Settings value k (1-based) as the file holds it, and written.
    static QString value(int k) {
        return common::readTextFile(QString::fromUtf16(kSetFile))
            .split(QLatin1Char('/'))
            .value(k - 1);
    }
    static void setValue(int k, const QString& v) {
        const QString path = QString::fromUtf16(kSetFile);
        QStringList values = common::readTextFile(path).split(QLatin1Char('/'));
        ASSERT_GT(values.size(), k);
        values[k - 1] = v;
        ASSERT_TRUE(common::writeTextFile(path, values.join(QLatin1Char('/'))));
    }
    // The window started in `mode` and shown, its deferred start pass run.
    Didede::Form1& started(int mode) {
        setValue(3, QString::number(mode));
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.show();
        clock.advance(2000);
        EXPECT_EQ(f.ModeIndex.toVal(), mode);
        return f;
    }
    // Opens the long lesson as the learner clicks it in the course tree.
    static void openLongLesson(Didede::Form1& f) {
        for (int node = 1; node <= f.TreeView1.nodeCount(); ++node) {
            if (f.TreeView1.nodeText(node) == QStringLiteral("Unit 3 Our school day")) {
                f.TreeView1.setNodeSelected(node, true);
                f.TreeView1.raiseNodeClick(node);
                return;
            }
        }
        ADD_FAILURE() << "the long lesson is not in the course tree";
    }

    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;

  private:
    QTemporaryDir dir_;
};

TEST_F(SampleScrollDrag, AWindowDraggedByItsCaptionStripReopensWhereItWasLeft) {
    Didede::Form1& f = started(2);
    const float r = f.DpiRatio;
    ASSERT_EQ(f.WindowsMode.toText(), QStringLiteral("0"));
    const double left = f.TM19.toVal();
    const double top = f.TM20.toVal();
    ASSERT_GT(left, 0) << "the first start centred the window and stored its place";
    // 90 × 45 pixels, in a few moves.
    actions::drag(f.FaceImage(0), 600, 200, 90 * 15 * r, 45 * 15 * r, 5);
    f.requestClose();
    EXPECT_DOUBLE_EQ(value(129).toDouble(), left + 90 * 15 * r);
    EXPECT_DOUBLE_EQ(value(130).toDouble(), top + 45 * 15 * r);
}

TEST_F(SampleScrollDrag, OneNotchDownInTheCoveredTextIsOneStepAndIsKept) {
    Didede::Form1& f = started(3);
    const float r = f.DpiRatio;
    openLongLesson(f);
    ASSERT_GT(f.MainPicture.height(), f.TextPicture.height())
        << "the lesson is taller than its view";
    f.MainPicture.setTop(0);
    actions::turnWheel(f.TextPicture, -120);
    EXPECT_FLOAT_EQ(f.MainPicture.top(), -500 * r);
    f.requestClose();
    EXPECT_DOUBLE_EQ(value(4).toDouble(), -500 * r);
}

TEST_F(SampleScrollDrag, AScrolledFullTextStillReachesItsWords) {
    Didede::Form1& f = started(1);
    openLongLesson(f);
    ASSERT_TRUE(f.AllWordMoveImage.isVisible()) << "the full text scrolls";
    f.AllWordMainPicture.setTop(0);
    for (int notch = 0; notch < 4; ++notch) {
        actions::turnWheel(f.AllWordTextPicture, -120);
    }
    const float shown = -f.AllWordMainPicture.top();
    ASSERT_FLOAT_EQ(shown, 2000 * f.DpiRatio);
    // A word that came into view by the scroll: whole on the screen and taken by a click.
    int word = 0;
    for (int k = 1; k <= f.AllWordCount.toVal() && word == 0; ++k) {
        platform::forms::Label& label = f.AllWordTextLabel(k);
        if (label.isVisible() && label.top() > shown + 600 &&
            label.top() + label.height() < shown + f.AllWordTextPicture.height() - 300) {
            word = k;
        }
    }
    ASSERT_GT(word, 0);
    platform::forms::Label& label = f.AllWordTextLabel(word);
    EXPECT_TRUE(actions::fullyVisible(label)) << actions::notFullyVisible(label).toStdString();
    const QPointF at = centreOf(label);
    EXPECT_EQ(actions::topControlAt(f, at.x(), at.y()), &label);
    // The thumb shows where the text stands, and is whole too.
    EXPECT_GT(f.AllWordMoveImage.top(), 255 * f.DpiRatio);
    EXPECT_TRUE(actions::fullyVisible(f.AllWordMoveImage))
        << actions::notFullyVisible(f.AllWordMoveImage).toStdString();
}

TEST_F(SampleScrollDrag, TheScrollKeyBoxesAreNeverSeen) {
    for (const int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        Didede::Form1& f = started(mode);
        for (platform::forms::ComboBox* box : {&f.Combo1, &f.Combo2}) {
            EXPECT_TRUE(box->text().isEmpty());
            EXPECT_FALSE(actions::notFullyVisible(*box).isEmpty());
            const QPointF at = centreOf(*box);
            EXPECT_LT(at.y(), 0) << "above the window's top edge";
            EXPECT_TRUE(actions::shownPixels(*box).isNull() ||
                        actions::shownPixels(*box).width() == 0 ||
                        actions::shownPixels(*box).height() == 0);
        }
        platform::forms::Forms::reset();
    }
}

}  // namespace
