// The deferred start pass, as a learner starts the program: the usage note at the first start
// only, the start height after it, the corner area, the lesson selected in the tree, word study
// prepared, and one pass a start.
#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/menus/form2.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

// Must match the text in WinTimer_Timer character for character. If only one of the two changes,
// usageNotes() counts 0, and the test that expects no note passes without proving anything.
const QString kUsage =
    QStringLiteral("使用说明：点击页面中的句子可以朗读，点击标题右侧的气球图标可以打开动画课件");

// Notes the window's height when each message box shows.
class HeightAtMessages : public platform::testing::ScriptedDialogs {
  public:
    int msgBox(const QString& text, int style, const QString& title) override {
        // Read before the base class answers the box, so the entry is the height while the message
        // is up, not the height the pass sets afterwards.
        heights << platform::forms::Forms::get<Form1>().height();
        return ScriptedDialogs::msgBox(text, style, title);
    }
    QList<float> heights;
};

// Each test loads the form with started(), changes the state the pass will read, then calls
// tick(). restart() resets the forms but keeps the saved settings, so a second started() acts as
// the program's next start; take a new reference from it.
class StartPass : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        writeAllCourses(2, 3);
    }
    Form1& started() {
        Form1& f = made();
        f.load();
        return f;
    }
    void restart() { platform::forms::Forms::reset(); }
    // The first tick of the start pass, and the time for anything it left for later.
    void tick() { clock_.advance(10); }
    // Compares the whole text, so other messages, such as the one for a damaged lesson, do not
    // count.
    int usageNotes(const platform::testing::ScriptedDialogs& d) const {
        int n = 0;
        for (const auto& m : d.messages()) {
            n += m.text == kUsage ? 1 : 0;
        }
        return n;
    }
};

TEST_F(StartPass, AFirstStartShowsTheUsageNoteThenSetsTheHeightAndPinsTheCorner) {
    HeightAtMessages notes;
    Form1& f = started();
    ASSERT_EQ(f.StartCount.toVal(), 1);
    ASSERT_TRUE(f.WinTimer.enabled());
    // A height other than the final one, so that the recorded value shows which came first, the
    // note or the pass's setHeight.
    f.setHeight(8000);
    tick();
    ASSERT_EQ(usageNotes(notes), 1);
    const auto note = notes.messages().constLast();
    EXPECT_EQ(note.title, QStringLiteral("提示"));
    EXPECT_EQ(note.style, platform::forms::vbOKOnly | platform::forms::vbInformation);
    EXPECT_FLOAT_EQ(notes.heights.constLast(), 8000) << "the height waits for the note";
    const float r = f.DpiRatio;
    EXPECT_FLOAT_EQ(f.height(), 9390 * r);
    EXPECT_FLOAT_EQ(f.IconImage(82).width(), 1050 * r);
    EXPECT_FLOAT_EQ(f.IconImage(82).left(), f.width() - 1050 * r);
    EXPECT_FLOAT_EQ(f.IconImage(82).top(), f.height() - 675 * r);
    // The empty corner area lies over the size grip, but a press on the grip reaches the grip.
    f.show();
    platform::forms::Image& grip = f.Image9(1);
    // Depends on the pass bringing Image9(1) to the front after IconImage(82); with those two
    // zOrder calls swapped, the corner area would be found here instead.
    EXPECT_EQ(platform::testing::topControlAt(f, grip.left() + grip.width() / 2,
                                              grip.top() + grip.height() / 2),
              &grip);
    EXPECT_FALSE(f.WinTimer.enabled());
    // One pass a start.
    clock_.advance(5000);
    EXPECT_EQ(usageNotes(notes), 1);
}

TEST_F(StartPass, TheNextStartAfterASaveShowsNoNote) {
    {
        Form1& f = started();
        tick();
        // The save carries the start count over to the next start, which then reads 2; the pass
        // shows the note only at 1.
        ASSERT_TRUE(f.SetDat());
    }
    restart();
    // Created after the first start, so that start's own note is not in its list.
    platform::testing::ScriptedDialogs quiet;
    Form1& f = started();
    EXPECT_EQ(f.StartCount.toVal(), 2);
    tick();
    EXPECT_EQ(usageNotes(quiet), 0);
    EXPECT_FLOAT_EQ(f.height(), 9390 * f.DpiRatio);
}

TEST_F(StartPass, AWindowSavedMaximisedSizesTheLeftColumnBeforeTheTimerStops) {
    for (const char* mode : {"1", "0"}) {
        SCOPED_TRACE(mode);
        {
            Form1& f = started();
            tick();
            // Set after the tick and before the save: this pass is over, and only the next start
            // reads the value, through SetFileValue(6).
            f.WindowsMode = QString::fromLatin1(mode);
            ASSERT_TRUE(f.SetDat());
        }
        restart();
        Form1& f = started();
        ASSERT_EQ(f.SetFileValue(6), QString::fromLatin1(mode));
        // The left column's sizing gives the video box its step's height.
        f.Picture6.setHeight(1);
        tick();
        // Height 1 serves as a marker: for "1" it must have been replaced, for "0" it must still
        // be there, so no other step of the pass may set this height.
        EXPECT_EQ(f.Picture6.height() != 1, QByteArray(mode) == "1");
        restart();
    }
}

TEST_F(StartPass, TheLessonsNodeIsSelectedInTheTree) {
    // The pass selects node - 1, then node. For 1 it skips 0, which is below the first node; for 3
    // it selects 2 and then 3, and the last selection stays.
    const struct { int node; } cases[] = {{1}, {3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        Form1& f = started();
        ASSERT_GE(f.TreeView1.nodeCount(), 3);
        f.NodeIndex = c.node;
        const QString lesson = f.CurrentBook;
        tick();
        EXPECT_EQ(f.TreeView1.selectedNode(), c.node);
        EXPECT_EQ(f.CurrentBook, lesson) << "a selection from code opens nothing";
        restart();
    }
}

TEST_F(StartPass, AStartInWordStudyBeginsFromAnEmptyHintPaused) {
    Form1& f = started();
    f.ModeIndex = 6;
    // This and the next three lines set the opposite of what is expected, so each check fails
    // unless the pass did the work.
    f.Text1(3).setText(QStringLiteral("ab"));
    f.SpellLetterCount = 2;
    f.NoteReadSen = true;
    f.Timer19.setEnabled(false);
    tick();
    EXPECT_EQ(f.Text1(3).text(), QString());
    EXPECT_EQ(f.SpellLetterCount.toVal(), 0);
    EXPECT_FALSE(f.NoteReadSen);
    EXPECT_TRUE(f.Timer19.enabled());
    // The pass only switches the timer on; the interval is set elsewhere.
    EXPECT_EQ(f.Timer19.interval(), 50);
}

TEST_F(StartPass, TheFirstFullTextRowIsPlacedInLessonOrderOnly) {
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        Form1& f = started();
        ASSERT_TRUE(f.AllWordTextLabel.isLoaded(1));
        // The pass places the row only when both the word label and this image are loaded.
        f.AllVoiceImage.load(1);
        f.HornImage.load(1);
        f.SenNumLabel.load(1);
        f.om = order;
        // A marker position: order 1 overwrites it, order 2 must leave it alone.
        f.AllVoiceImage(1).setTop(-5);
        tick();
        const float r = f.DpiRatio;
        if (order == 1) {
            EXPECT_FLOAT_EQ(f.AllVoiceImage(1).top(), f.AllWordTextLabel(1).top() +
                                                          f.AllWordTextLabel(1).height() / 2 -
                                                          f.AllVoiceImage(1).height() / 2 - 15 * r);
            EXPECT_FLOAT_EQ(f.HornImage(1).top(), f.AllVoiceImage(1).top() - 15 * r);
            EXPECT_FLOAT_EQ(f.SenNumLabel(1).left(), f.SenNumLabel(0).left() - 75 * r);
        } else {
            EXPECT_FLOAT_EQ(f.AllVoiceImage(1).top(), -5);
        }
        restart();
    }
}

TEST_F(StartPass, TheStudyStatusRowIsTighterInTheYaHeiFont) {
    const struct {
        int winOrder;
        float mark, count;
    } cases[] = {{0, 90, 255}, {1, 60, 210}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winOrder);
        Form1& f = started();
        f.WinOrder = c.winOrder;
        tick();
        const float r = f.DpiRatio;
        EXPECT_FLOAT_EQ(f.Label1(160).left(), c.mark * r);
        EXPECT_FLOAT_EQ(f.Label1(162).left(), c.count * r);
        EXPECT_FLOAT_EQ(f.Label1(161).left(),
                        f.Label1(162).left() + f.Label1(162).width() + 30 * r);
        // The pass places this row before it sets the start height, yet the check uses the final
        // height. When the height changes, the resize handling must therefore place the row again
        // by the same rule: at a ratio of 1, 9390 - 290 = 9100 or 9390 - 335 = 9055.
        EXPECT_FLOAT_EQ(f.Label1(52).top(), f.height() - (c.winOrder == 0 ? 290 : 335) * r);
        restart();
    }
}

TEST_F(StartPass, KeyWordMarksLieUnderTheirWords) {
    for (int mode : {2, 11}) {
        SCOPED_TRACE(mode);
        Form1& f = started();
        ASSERT_GE(f.SenWordLabel.count(), 2);
        f.ModeIndex = mode;
        for (int i = 1; i < f.SenWordLabel.count(); ++i) {
            // The pass skips a word whose mark is not loaded, so the marks have to exist before
            // the tick.
            f.KeyWordPicture.load(i);
        }
        tick();
        const float r = f.DpiRatio;
        for (int i = 1; i < f.SenWordLabel.count(); ++i) {
            if (!f.SenWordLabel.isLoaded(i)) {
                continue;
            }
            const auto& word = f.SenWordLabel(i);
            EXPECT_FLOAT_EQ(f.KeyWordPicture(i).left(),
                            f.SenModePicture.left() + word.left() + word.width() / 2 - 45 * r);
            // The word's position is relative to the sentence panel, hence the panel's own offset;
            // mode 11 drops the 15-unit gap under the word.
            EXPECT_FLOAT_EQ(
                f.KeyWordPicture(i).top(),
                f.SenModePicture.top() + word.top() + word.height() + (mode == 11 ? 0 : 15 * r));
            EXPECT_EQ(f.KeyWordPicture(i).backColor(), f.AllWordTextPicture.backColor());
        }
        restart();
    }
}

}  // namespace
}  // namespace Didede
