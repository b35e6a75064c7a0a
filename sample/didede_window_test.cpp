// Didede's main window on copies of the sample folder, started in each study mode as a learner
// starts it: the controls stand where a learner can reach them. Every panel control lies in its
// panel (a control left on the window itself stood over every panel), only the current mode's
// panel shows, the mode tabs stand above the caption strip's tiles, the caption buttons lie in
// the caption strip's panel, and a new-word colour never stored is the design's near-black, so
// plain words carry no new-word marker.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/shell/shell.h"
#include "platform/testing/copy_tree.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

namespace files = platform::files;
using platform::forms::Control;

bool copySampleFolder(const QString& to) {
    return platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), to);
}

QString nameOf(const Control& c) {
    return c.index() < 0 ? c.name() : c.name() + QStringLiteral("(%1)").arg(c.index());
}

// The relative luminance of a colour, for a contrast ratio as readability is judged.
double luminance(QRgb rgb) {
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// The colour most of an image's pixels have: the ground a text stands on.
QRgb commonestColour(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y) | 0xff000000u];
        }
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return best;
}

// Drawn beneath the window's other controls, or never drawn at all.
bool graphicalOrUnseen(const Control& c) {
    const QString type = c.typeName();
    return type == QLatin1String("Label") || type == QLatin1String("Image") ||
           type == QLatin1String("Shape") || type == QLatin1String("Line") ||
           type == QLatin1String("Timer");
}

// Shown as far as the control's own flag and its containers' flags go.
bool shownInWindow(const Control& c) {
    for (const Control* p = &c; p; p = p->container()) {
        if (!p->isVisible()) {
            return false;
        }
    }
    return true;
}

class SampleDidedeWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(copySampleFolder(dir_.path()));
        files::setProgramFolder(dir_.path());
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 800),
                                                      QRect(0, 0, 1280, 800));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        files::setProgramFolder(QString());
    }

    // Sets settings value k (1-based) of the sample's settings file, or removes it ("").
    static void setValue(int k, const QString& value) {
        const QString path = QStringLiteral("\\SETTING\\SetFile.dat");
        QStringList values = common::readTextFile(path).split(QLatin1Char('/'));
        ASSERT_GT(values.size(), k);
        values[k - 1] = value;
        ASSERT_TRUE(common::writeTextFile(path, values.join(QLatin1Char('/'))));
    }
    // The window started and shown, its deferred start pass run.
    Didede::Form1& started() {
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.show();
        clock.advance(2000);
        return f;
    }

    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;

  private:
    QTemporaryDir dir_;
};

// A new learner's first start on the sample: the study overview counts what this learner has
// studied, from this first day, as the study lists the sample ships (none) do; no count or day of
// the start that made the sample's settings file.
TEST_F(SampleDidedeWindow, AFirstStartsStudyOverviewCountsOnlyThisLearnersStudy) {
    Didede::Form1& f = started();
    Didede::form2().StudyFace();
    EXPECT_EQ(f.StudyDate.toVal(), 1) << "the first day of use is today";
    const struct {
        int today, total;
        const char* row;
    } rows[] = {{286, 283, "学习单词"}, {200, 171, "新学单词"}, {199, 172, "单词学习次数"},
                {282, 279, "学习句子"}, {201, 167, "新学句子"}, {202, 164, "句子学习次数"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        // On the first day today's figure is the whole total, and the average is the total.
        EXPECT_EQ(f.Label1(row.today).caption(), f.Label1(row.total).caption());
    }
    EXPECT_EQ(f.Label1(285).caption(), f.Label1(283).caption());
    EXPECT_EQ(f.Label1(286).caption(), QStringLiteral("1")) << "the word the first lesson shows";
}

TEST_F(SampleDidedeWindow, EachModeShowsOnlyItsPanelAndKeepsPanelControlsInTheirPanels) {
    for (int mode : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}) {
        SCOPED_TRACE(mode);
        setValue(3, QString::number(mode));
        // The three writing exercises share one tab: the writing sub-mode (value 33) names the
        // one that opens.
        if (mode == 4 || mode == 7 || mode == 11) {
            setValue(33, mode == 4   ? QStringLiteral("2")
                         : mode == 7 ? QStringLiteral("1")
                                     : QStringLiteral("5"));
        }
        Didede::Form1& f = started();
        platform::forms::PictureBox* const panels[] = {
            &f.AllWordModePicture,   &f.SenModePicture,       &f.TextModePicture,
            &f.WriteWordModePicture, &f.VideoModePicture,     &f.VoiceModePicture,
            &f.WriteModePicture,     &f.ClickWordModePicture, &f.CurrentWordModePicture,
            &f.OrderModePicture,     &f.BackModePicture,      &f.ImageModePicture};
        // The mode the start-up ends in (a mode the course cannot offer becomes another).
        const int current = static_cast<int>(f.ModeIndex.toVal());
        ASSERT_GE(current, 1);
        ASSERT_LE(current, 13);
        platform::forms::PictureBox* shownPanel = panels[current == 13 ? 11 : current - 1];
        for (platform::forms::PictureBox* panel : panels) {
            EXPECT_EQ(panel->isVisible(), panel == shownPanel) << nameOf(*panel).toStdString();
        }
        // The controls that may stand on the window itself: the course tree, the shown panel,
        // the caption strip's panels and the new-word markers over the sentence; and a store
        // wholly outside the window, which stands over nothing.
        QSet<const Control*> allowed = {&f.TreeView1, shownPanel, &f.Picture7(7), &f.Picture7(52)};
        const QRectF client(0, 0, f.width(), f.height());
        for (const Control* c : f.controls()) {
            if (c->container() || graphicalOrUnseen(*c) || !shownInWindow(*c) ||
                allowed.contains(c) || c->name() == QLatin1String("KeyWordPicture") ||
                !client.intersects(QRectF(c->left(), c->top(), c->width(), c->height()))) {
                continue;
            }
            ADD_FAILURE() << nameOf(*c).toStdString() << " (" << c->typeName().toStdString()
                          << ") stands on the window itself at " << c->left() << ", " << c->top();
        }
        // The caption buttons in the caption strip's panel, inside it, the panel inside the
        // window.
        const platform::forms::PictureBox& strip = f.Picture7(7);
        EXPECT_LE(strip.left() + strip.width(), f.width());
        for (const Control* button :
             {static_cast<const Control*>(&f.ExitCommand),
              static_cast<const Control*>(&f.MiniCommand),
              static_cast<const Control*>(f.MaxCommand.isVisible() ? &f.MaxCommand
                                                                   : &f.NormalCommand)}) {
            EXPECT_EQ(button->container(), &strip) << nameOf(*button).toStdString();
            EXPECT_GE(button->left(), 0);
            EXPECT_LE(button->left() + button->width(), strip.width());
        }
        // The visible tabs stand above every caption tile.
        QWidget* window = f.widget();
        const QObjectList& order = window->children();
        qsizetype lastTile = -1;
        for (int k = 0; k < f.FaceImage.count(); ++k) {
            if (f.FaceImage.isLoaded(k)) {
                lastTile = std::max(lastTile, order.indexOf(f.FaceImage(k).widget()));
            }
        }
        for (int tab : {1, 2, 3, 6, 8, 9, 10, 13}) {
            if (f.TabImage(tab).isVisible()) {
                EXPECT_GT(order.indexOf(f.TabImage(tab).widget()), lastTile) << tab;
            }
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(SampleDidedeWindow, ANewWordColourNeverStoredIsTheNearBlackAndPlainWordsHaveNoMarker) {
    setValue(3, QStringLiteral("2"));
    setValue(28, QString());
    Didede::Form1& f = started();
    EXPECT_EQ(f.WordColor.toVal(), platform::forms::rgb(2, 2, 2));
    for (int k = 1; k <= f.SenWordCount.toVal(); ++k) {
        if (f.SenWordLabel(k).foreColor() != platform::forms::rgb(2, 2, 2)) {
            EXPECT_FALSE(f.KeyWordPicture(k).isVisible()) << k;
        }
    }
}

TEST_F(SampleDidedeWindow, TheFrameTheTabsAndTheButtonsTakeTheirDesignPictures) {
    // The pictures the sample's generator draws for the window, one per control or member.
    const QString folder = files::resolve(QStringLiteral("\\Bitmap")) + QStringLiteral("/Form1");
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    for (const char* name : {"FaceImage_0", "TabImage_1", "ExitCommand"}) {
        ASSERT_TRUE(
            picture.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".bmp")));
    }
    Didede::Form1& f = started();
    EXPECT_TRUE(f.FaceImage(0).picture().endsWith(QStringLiteral("FaceImage_0.bmp")));
    // The tiles the layout made take member 0's picture.
    ASSERT_GT(f.FaceImage.count(), 2);
    EXPECT_EQ(f.FaceImage(2).picture(), f.FaceImage(0).picture());
    EXPECT_TRUE(f.TabImage(1).picture().endsWith(QStringLiteral("TabImage_1.bmp")));
    EXPECT_TRUE(f.ExitCommand.picture().endsWith(QStringLiteral("ExitCommand.bmp")));
}

TEST_F(SampleDidedeWindow, TheAnimatedEditionIsACourseOfItsOwnAndItsCartoonShowsBesideTheTree) {
    setValue(3, QStringLiteral("1"));
    setValue(34, QStringLiteral("2"));
    Didede::Form1& f = started();
    // The edition's entry closes the last grade book's lessons; its cartoons follow it.
    const QString edition = QStringLiteral("六年级下册动画版");
    int entry = 0;
    for (int k = 1; k <= f.TreeView1.nodeCount(); ++k) {
        if (f.TreeView1.nodeText(k) == edition) {
            entry = k;
        }
    }
    ASSERT_GT(entry, 0);
    ASSERT_LT(entry + 2, f.TreeView1.nodeCount());
    EXPECT_TRUE(f.TreeView1.nodeText(entry + 1).startsWith(QStringLiteral("Cartoon 1")));
    EXPECT_TRUE(f.TreeView1.nodeText(entry + 2).startsWith(QStringLiteral("Cartoon 2")));
    EXPECT_EQ(f.TreeView1.nodeText(f.TreeView1.nodeParent(entry)),
              QStringLiteral("六年级下册点读版"));
    const int cartoon = entry + 2;
    f.TreeView1.setNodeSelected(cartoon, true);
    f.TreeView1.raiseNodeClick(cartoon);
    clock.advance(2500);
    // The second cartoon of the edition, a course with its own two lessons.
    EXPECT_EQ(f.CurrentBook, edition);
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    EXPECT_EQ(f.BookLessonCountLabel.caption(), QStringLiteral("2"));
    EXPECT_TRUE(QFile::exists(
        files::resolve(QStringLiteral("\\Sound\\") + edition + QStringLiteral("\\2.wmv"))));
    // Its picture stands at the top of the left column, the tree right below it.
    Didede::VideoForm& video = Didede::videoForm();
    EXPECT_TRUE(video.isVisible());
    EXPECT_TRUE(video.Player1View.isVisible());
    EXPECT_TRUE(f.Picture6.isVisible());
    EXPECT_FLOAT_EQ(video.left(), f.left() + f.Picture6.left());
    EXPECT_FLOAT_EQ(video.top(), f.top() + f.Picture6.top());
    EXPECT_FLOAT_EQ(f.TreeView1.top(), f.Picture6.top() + f.Picture6.height() + 15 * f.DpiRatio);
    // A lesson of the grade book itself shows no video.
    f.TreeView1.setNodeSelected(entry - 1, true);
    f.TreeView1.raiseNodeClick(entry - 1);
    clock.advance(2500);
    EXPECT_EQ(f.CurrentBook, QStringLiteral("六年级下册点读版"));
    EXPECT_FALSE(f.Picture6.isVisible());
    EXPECT_FALSE(video.isVisible());
}

TEST_F(SampleDidedeWindow, TheLastGradeBooksEditionsSwitchBothWaysAndItsBalloonOpensTheCourseware) {
    Didede::Form1& f = started();
    const QString edition = QStringLiteral("六年级下册动画版");
    const QString book = QStringLiteral("六年级下册点读版");
    const int entry = f.TreeView1.nodeIndex(book) + 3;
    ASSERT_EQ(f.TreeView1.nodeText(entry), edition);
    const auto open = [&](int node) {
        f.TreeView1.setNodeSelected(node, true);
        f.TreeView1.raiseNodeClick(node);
        clock.advance(2500);
    };

    // The first page: its first sentence carries the balloon, whose courseware is there.
    open(entry - 2);
    ASSERT_EQ(f.CurrentBook, book);
    ASSERT_EQ(f.LessonIndex.toVal(), 1);
    EXPECT_TRUE(f.FlashImage(1).isVisible());
    EXPECT_FALSE(f.FlashImage(1).picture().isEmpty());
    for (int i = 2; i <= f.AllSenCount.toVal(); ++i) {
        EXPECT_FALSE(f.FlashImage(i).isVisible()) << i;
    }
    {
        platform::shell::RecordingDesktop desktop;
        f.FlashImage(1).raiseMouseDown(platform::forms::vbRightButton, 0, 1, 1);
        f.FlashImage(1).raiseMouseUp(platform::forms::vbRightButton, 0, 1, 1);
        ASSERT_EQ(desktop.openedUrls.size(), 1);
        const QString movie = desktop.openedUrls[0].toLocalFile();
        EXPECT_TRUE(
            movie.endsWith(QStringLiteral("/1/There was no library in my school before.swf")))
            << movie.toStdString();
        QFile file(movie);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith("FWS"));
    }

    // Page 1 and cartoon 1 lead to each other.
    f.nfh();
    EXPECT_EQ(f.CurrentBook, edition);
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
    EXPECT_EQ(f.TreeView1.selectedNode(), entry + 1);
    f.nfw();
    EXPECT_EQ(f.CurrentBook, book);
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(f.ModeIndex.toVal(), 13);

    // Cartoon 2 begins past the end of the short page 2: at its last sentence.
    open(entry + 2);
    f.nfw();
    EXPECT_EQ(f.CurrentBook, book);
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    EXPECT_EQ(f.f.toVal(), f.AllSenCount.toVal());
    f.nfh();
    EXPECT_EQ(f.CurrentBook, edition);
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    EXPECT_EQ(f.TreeView1.selectedNode(), entry + 2);
}

}  // namespace

namespace {

TEST_F(SampleDidedeWindow, TheMiniStripsTitleStandsOnItsBandReadably) {
    // The title is white: the strip's design picture gives it a band dark enough to read it on.
    Didede::Form1& f = started();
    f.MiniReadCount = 0;
    f.EnterMiniMode();
    ASSERT_EQ(f.ModeIndex.toVal(), 12);
    platform::testing::paintNow();
    Control& title = f.Label1(77);
    ASSERT_TRUE(platform::testing::fullyVisible(title))
        << platform::testing::notFullyVisible(title).toStdString();
    const QImage pixels = platform::testing::shownPixels(title);
    ASSERT_FALSE(pixels.isNull());
    const double ink = luminance(QColor(Qt::white).rgb());
    const double ground = luminance(commonestColour(pixels));
    EXPECT_GE((ink + 0.05) / (ground + 0.05), 2.0)
        << "ground " << QColor(commonestColour(pixels)).name().toStdString();
    // The buttons are drawn on the same band.
    EXPECT_TRUE(f.MiniModePicture.picture().endsWith(QStringLiteral("MiniModePicture.png")));
}

}  // namespace

namespace {

TEST_F(SampleDidedeWindow, AStoredMiniModeStartsTheWholeWindow) {
    // Only an older settings file holds 12 (the exit keeps the mode under the strip).
    setValue(3, QStringLiteral("12"));
    Didede::Form1& f = started();
    EXPECT_FALSE(f.MiniModePicture.isVisible());
    EXPECT_EQ(f.ModeIndex.toVal(), 2) << "sentence study";
    EXPECT_EQ(f.TabModeIndex.toVal(), 2);
    EXPECT_TRUE(f.SenModePicture.isVisible());
    // The window at its start size with its caption strip and course tree in reach.
    EXPECT_GT(f.width(), 9000);
    EXPECT_GT(f.height(), 6000);
    for (Control* c : {static_cast<Control*>(&f.MiniLabel), static_cast<Control*>(&f.TreeView1),
                       static_cast<Control*>(&f.ExitCommand)}) {
        EXPECT_TRUE(platform::testing::fullyVisible(*c))
            << nameOf(*c).toStdString() << platform::testing::notFullyVisible(*c).toStdString();
    }
}

}  // namespace

namespace {

using namespace Qt::StringLiterals;

// A cartoon of the animated edition opened from the course tree, in the full text (mode 1) or in
// the video mode (mode 5).
class SampleCartoon : public SampleDidedeWindow {
  protected:
    Didede::Form1& cartoonIn(int mode) {
        setValue(3, QStringLiteral("1"));
        Didede::Form1& f = started();
        const QString edition = QStringLiteral("六年级下册动画版");
        const int entry = f.TreeView1.nodeIndex(QStringLiteral("六年级下册点读版")) + 3;
        EXPECT_EQ(f.TreeView1.nodeText(entry), edition);
        f.TreeView1.setNodeSelected(entry + 1, true);
        f.TreeView1.raiseNodeClick(entry + 1);
        clock.advance(2500);
        EXPECT_EQ(f.CurrentBook, edition);
        EXPECT_TRUE(f.TreeView1.nodeText(entry + 1).startsWith(QStringLiteral("Cartoon 1")));
        if (mode != static_cast<int>(f.ModeIndex.toVal())) {
            platform::testing::click(f.TabImage(mode));
            clock.advance(1000);
        }
        return f;
    }
};

// 下一句 at the last sentence of Cartoon 1 in the video mode, with "自动跳转下一课" ticked and the
// notice "继续点击将进入下一课" showing, opens Cartoon 2 however the cartoon was entered, and the
// video plays on there.
TEST_F(SampleCartoon, NextAtACartoonsLastSentenceOpensTheNextCartoonHoweverItWasEntered) {
    enum class Entered { TreeInFullTextAfterTheNotice, TreeInVideo, NextLesson, Restart };
    const struct {
        const char* name;
        Entered entered;
    } cases[] = {
        {"from the tree in the full text, after the notice", Entered::TreeInFullTextAfterTheNotice},
        {"from the tree in the video mode", Entered::TreeInVideo},
        {"by the next lesson from the edition's last cartoon", Entered::NextLesson},
        {"after a restart on it", Entered::Restart},
    };
    const QString edition = QStringLiteral("六年级下册动画版");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto open = [&](Didede::Form1& f, int node) {
            f.TreeView1.setNodeSelected(node, true);
            f.TreeView1.raiseNodeClick(node);
            clock.advance(2500);
        };
        setValue(3, u"1"_s);
        // Each cartoon's video as long as a real one, past its last sentence.
        for (const char* n : {"1", "2"}) {
            media.setDuration(
                files::resolve(u"\\Sound\\"_s + edition + u"\\"_s + QLatin1String(n) + u".wmv"_s),
                30);
        }
        int entry = 0;
        {
            Didede::Form1& f = started();
            entry = f.TreeView1.nodeIndex(QStringLiteral("六年级下册点读版")) + 3;
            ASSERT_EQ(f.TreeView1.nodeText(entry), edition);
            if (!Didede::form2().AutoNextLesson.isChecked()) {
                Didede::form2().AutoNextLesson_Click();
            }
            f.StartCount = 1;  // the notice shows in the first starts
            switch (c.entered) {
                case Entered::TreeInFullTextAfterTheNotice:
                    dialogs.clearRecords();
                    open(f, entry + 1);
                    ASSERT_FALSE(dialogs.messages().isEmpty());
                    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(u"您使用的是动画版"_s));
                    platform::testing::click(f.TabImage(5));
                    clock.advance(1000);
                    break;
                case Entered::TreeInVideo:
                    f.AnimNoticeShown = 1;
                    open(f, entry + 2);
                    platform::testing::click(f.TabImage(5));
                    clock.advance(1000);
                    open(f, entry + 1);
                    break;
                case Entered::NextLesson:
                    f.AnimNoticeShown = 1;
                    open(f, entry + 2);
                    platform::testing::click(f.TabImage(5));
                    clock.advance(1000);
                    f.IntoNextLesson();
                    clock.advance(2500);
                    break;
                case Entered::Restart:
                    f.AnimNoticeShown = 1;
                    open(f, entry + 1);
                    platform::testing::click(f.TabImage(5));
                    clock.advance(1000);
                    f.ExitCommand_Click();
                    platform::forms::Forms::reset();
                    break;
            }
        }
        Didede::Form1& f = c.entered == Entered::Restart
                               ? started()
                               : platform::forms::Forms::get<Didede::Form1>();
        ASSERT_EQ(f.CurrentBook, edition);
        ASSERT_EQ(f.LessonIndex.toVal(), 1);
        ASSERT_EQ(f.ModeIndex.toVal(), 5);
        ASSERT_TRUE(Didede::form2().AutoNextLesson.isChecked());
        // Continuous play from the last sentence, the notice shown by the pointer on 下一句.
        const int last = static_cast<int>(f.AllSenCount.toVal());
        ASSERT_GT(last, 1);
        f.Label3_Click(last);
        ASSERT_EQ(f.f.toVal(), last);
        ASSERT_TRUE(f.VideoTimer.enabled());
        platform::testing::hover(f.VideoNextCommand);
        EXPECT_TRUE(f.Picture7(15).isVisible());
        platform::testing::click(f.VideoNextCommand);
        clock.advance(300);
        EXPECT_EQ(f.CurrentBook, edition);
        EXPECT_EQ(f.LessonIndex.toVal(), 2) << "Cartoon 2";
        EXPECT_TRUE(
            f.TreeView1.nodeText(static_cast<int>(f.NodeIndex.toVal())).startsWith(u"Cartoon 2"_s));
        EXPECT_TRUE(f.VideoTimer.enabled()) << "and plays on there";
        platform::forms::Forms::reset();
    }
}

TEST_F(SampleCartoon, TheMiniLinkOpensTheStripOverACartoonAndItsCloseGivesTheWindowBack) {
    for (int mode : {1, 5}) {
        SCOPED_TRACE(mode);
        Didede::Form1& f = cartoonIn(mode);
        ASSERT_EQ(f.ModeIndex.toVal(), mode);
        const float width = f.width();
        platform::testing::click(f.MiniLabel);
        clock.advance(1000);
        EXPECT_EQ(f.ModeIndex.toVal(), 12);
        EXPECT_TRUE(f.MiniModePicture.isVisible());
        EXPECT_LT(f.width(), width);
        platform::testing::paintNow();
        EXPECT_TRUE(platform::testing::fullyVisible(f.MiniEnglishTextLabel(1)))
            << platform::testing::notFullyVisible(f.MiniEnglishTextLabel(1)).toStdString();
        EXPECT_EQ(f.MiniEnglishTextLabel(1).caption(), QStringLiteral("Look"));
        EXPECT_EQ(platform::testing::topControlAt(f, f.Command12(2)), &f.Command12(2));
        platform::testing::click(f.Command12(2));
        clock.advance(1000);
        EXPECT_EQ(f.ModeIndex.toVal(), mode);
        EXPECT_FALSE(f.MiniModePicture.isVisible());
        platform::forms::Forms::reset();
    }
}

}  // namespace
