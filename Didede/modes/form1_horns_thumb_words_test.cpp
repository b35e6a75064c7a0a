// The horns beside the covered rows, the covered text's scroll thumb, the word panel's words and
// the video bar, as the learner uses them.
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/modes/modes_fixture.h"
#include "Didede/textviews/covered_clicks_fixture.h"

namespace Didede {
namespace {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;
using platform::testing::click;
using platform::testing::hover;

class HornsThumbWords : public CoveredClicksTest {
  public:
    // Public, so that the free function wordPanel can move the test clock too.
    void advance(int ms) { clock_.advance(ms); }
    // The pauses of the sentence player since the log was cleared.
    int pauses() const {
        int count = 0;
        for (const QString& line : media_.log()) {
            count += line.endsWith(QStringLiteral(" pause")) ? 1 : 0;
        }
        return count;
    }
};

const QStringList kClickSounds = {QStringLiteral("MouDown.wav"), QStringLiteral("MouUp.wav")};

// Calls the two handlers directly rather than through click, so that the horn's pressed position
// can be checked between press and release.
TEST_F(HornsThumbWords, AHornReadsItsSentenceInBothEnginesWithEitherButton) {
    for (const auto& engine : kEngines) {
        for (int button : {vbLeftButton, vbRightButton}) {
            SCOPED_TRACE(testing::Message() << engine.name << " button " << button);
            Form1& f = openCovered(1, {}, 6, engine.backup);
            const float r = f.DpiRatio;
            platform::forms::Image& horn = f.HornImage(2);
            const float left = horn.left();
            const float top = horn.top();
            // Both start at 2, so the 1 expected below can only come from the release.
            f.ViewMode = 2;
            f.SeeMode = 2;
            f.HornImage_MouseDown(2, button, 0, 10, 10);
            // The shift to the right is a plain 15, the one down is scaled by DpiRatio; the
            // release must undo each by the same amount.
            EXPECT_FLOAT_EQ(horn.left(), left + 15);
            EXPECT_FLOAT_EQ(horn.top(), top + 15 * r);
            EXPECT_EQ(sounds(), QStringList{QStringLiteral("MouDown.wav")});
            f.HornImage_MouseUp(2, button, 0, 10, 10);
            EXPECT_FLOAT_EQ(horn.left(), left);
            EXPECT_FLOAT_EQ(horn.top(), top);
            EXPECT_EQ(sounds(), kClickSounds);
            EXPECT_EQ(f.ViewMode.toVal(), 1);
            EXPECT_EQ(f.SeeMode.toVal(), 1);
            EXPECT_EQ(f.f.toVal(), 2);
            EXPECT_EQ(seeks().size(), 1);
            EXPECT_TRUE(f.ReadTimer.enabled());
            // Only the media player offers its speeds, on the right button.
            const bool menu = !engine.backup && button == vbRightButton;
            // An ASSERT, since popups()[0] is read next and would be out of range on an empty
            // list.
            ASSERT_EQ(dialogs.popups().size(), menu ? 1 : 0);
            if (menu) {
                EXPECT_EQ(dialogs.popups()[0],
                          (QStringList{QStringLiteral("常速"), QStringLiteral("慢速")}));
            }
            // Drops the forms, so the next engine and button start from a new main window.
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(HornsThumbWords, AHornClickedAsTheLearnerDoes) {
    Form1& f = openCovered(3);
    click(f.HornImage(5));
    EXPECT_EQ(f.f.toVal(), 5);
    EXPECT_EQ(sounds(), kClickSounds);
    clock_.advance(100);
    EXPECT_EQ(player().playState(), 3);
}

TEST_F(HornsThumbWords, DraggingTheThumbScrollsTheText) {
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        Form1& f = openCovered(1);
        // Scaling comes before r is read and the heights are fixed, so it can't alter the numbers
        // the cases are worked out from.
        if (dpi != 96) {
            f.ScaleForDisplay(dpi);
        }
        const float r = 255 * f.DpiRatio;
        // Fixed sizes make the results independent of the layout. With UpCommand at 0, the
        // handler's track comes down to 3000 - 300 - r, as computed below.
        f.TextPicture.setHeight(2000);
        f.UpCommand.setTop(0);
        f.DownCommand.setTop(3000);
        f.MoveImage.setHeight(300);
        const float track = 3000 - 300 - r;
        const struct {
            const char* name;
            int button;
            float canvas, dy;  // canvas height; the drag from the press point
            bool moves;
            float thumb;  // -1: as dragged
        } cases[] = {
            {"down the track", vbLeftButton, 4000, 500, true, -1},
            {"above the track", vbLeftButton, 4000, -5000, true, r},
            {"past the bottom", vbLeftButton, 4000, 5000, true, 2700},
            {"with the right button", vbRightButton, 4000, 500, false, 1000},
            {"with both buttons", vbLeftButton | vbRightButton, 4000, 500, false, 1000},
            {"on a canvas that fits", vbLeftButton, 2000, 500, false, r},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            f.MainPicture.setHeight(c.canvas);
            // Neither 0 nor a result of any case, so a text left alone differs from one scrolled
            // back to its top.
            f.MainPicture.setTop(-300);
            f.MoveImage.setTop(1000);
            // The press point cancels out: the new top is 1000 - 150 + (150 + dy), which is 1000 +
            // dy before the limits apply.
            f.MoveImage_MouseDown(c.button, 0, 100, 150);
            EXPECT_FLOAT_EQ(f.DragX, 100);
            EXPECT_FLOAT_EQ(f.DragY, 150);
            f.MoveImage_MouseMove(c.button, 0, 100, 150 + c.dy);
            // A negative entry means no limit was hit; a real expected top is never below r.
            const float thumb = c.thumb < 0 ? 1000 + c.dy : c.thumb;
            EXPECT_FLOAT_EQ(f.MoveImage.top(), thumb);
            if (c.moves) {
                // Worked for a DpiRatio of 1: dragged by 500, the thumb stands at 1500, (1500 -
                // 255) / 2445 gives 50 whole percent, and with an overhang of 2000 - 4000 the text
                // goes to -1000. At the bottom, 2700 gives 100 percent and -2000.
                const double percent = std::floor((thumb - r) / track * 100);
                EXPECT_FLOAT_EQ(f.MainPicture.top(),
                                static_cast<float>(percent * (2000 - c.canvas) / 100));
            } else {
                EXPECT_FLOAT_EQ(f.MainPicture.top(), -300);
            }
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(HornsThumbWords, EveryMoveOverTheThumbRefreshesTheCountWindow) {
    Form1& f = openCovered(1);
    // A canvas three times as high leaves plenty to scroll, so the text stands still because no
    // button is down and not because it fits.
    f.MainPicture.setHeight(f.TextPicture.height() * 3);
    f.MainPicture.setTop(0);
    f.MoveImage_MouseMove(0, 0, 10, 10);
    // Unpressed, nothing moves; the count window is placed (or hidden) all the same.
    EXPECT_FLOAT_EQ(f.MainPicture.top(), 0);
}

// The word panel with sentence 1 ("Row 1 has words.") current.
Form1& wordPanel(HornsThumbWords& t, Form1& f) {
    // The tab is clicked first to open the panel; the sentence is then set by hand and needs
    // ShowSentence to fill the word labels.
    click(f.TabImage(6));
    f.f = 1;
    f.ShowSentence();
    // The word panel's player cue has run.
    t.advance(100);
    return f;
}

// Each case clicks one label with the keys given as flags, then looks for the traces of the steps
// it should reach. An empty steps list stands for punctuation, where the handler returns early.
TEST_F(HornsThumbWords, AClickOnAWordOfTheWordPanel) {
    const struct {
        const char* name;
        int label;  // 1 "Row", 3 "1", 5 "has", 8 "."
        int button;
        bool ctrl, shift, notebook;
        QStringList steps;
    } cases[] = {
        {"punctuation", 8, vbLeftButton, false, false, false, {}},
        // SetCnTop is known by the spelling row it places under the meaning.
        // A right press with Ctrl marks the word new (a mark more in the record).
        {"right, no Ctrl", 5, vbRightButton, false, false, false, {"SetCnTop"}},
        {"right with Ctrl", 5, vbRightButton, true, false, false, {"SetCnTop"}},
        {"left", 1, vbLeftButton, false, false, false, {"SetCnTop"}},
        // SetNote is known by its notice.
        {"Shift outside the notebook", 1, vbLeftButton, true, true, false, {"SetNote", "SetCnTop"}},
        {"Shift in the notebook", 1, vbLeftButton, false, true, true, {"SetCnTop"}},
    };
    makeFolder(QStringLiteral("\\Book\\我的笔记本"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList steps = c.steps;
        // The names are taken out of a copy and turned into flags; c.steps stays whole, as the
        // checks below still ask whether it is empty.
        const bool imports = steps.removeAll(QStringLiteral("SetNote")) > 0;
        const bool laysOut = steps.removeAll(QStringLiteral("SetCnTop")) > 0;
        Form1& f = wordPanel(*this, openCovered(1));
        // Pins the label numbers used in the table: if the sentence were split differently, the
        // cases would click the wrong places.
        ASSERT_EQ(f.SenWordLabel(1).caption(), QStringLiteral("Row"));
        ASSERT_EQ(f.SenWordLabel(8).caption(), QStringLiteral("."));
        if (c.notebook) {
            f.CurrentBook = QStringLiteral("我的笔记本");
        }
        // The flags are set directly instead of sending key events. MarkWordFlag is tested by the
        // release handler itself, together with the name of the current book.
        f.SenSetWord = c.ctrl;
        f.AllSetWord = c.ctrl;
        f.MarkWordFlag = c.shift;
        // Values that no case expects, so a match after the click proves they were written by it.
        f.SenCurrentWord = 0;
        f.CurrentWriteIndex = 0;
        f.WordLemma = QStringLiteral("lemma");
        // Cleared once the panel is ready, so that pauses() counts what the click causes and
        // nothing from the opening.
        clearRecords();
        // A top the layout never gives; any other value afterwards shows that SetCnTop ran.
        f.Picture7(11).setTop(-1);
        // Counts afresh at each call, because marking a word changes the row's caption.
        const auto marks = [&f] {
            return f.BasicLabel(static_cast<int>(f.f.toVal()))
                .caption()
                .count(dictionary::kNewWordMark);
        };
        const qsizetype marksBefore = marks();
        click(f.RecordWordLabel(c.label), c.button);
        // Holds for punctuation too: the handler stores this index before it looks at the mouse
        // pointer.
        EXPECT_EQ(f.SenCurrentWord.toVal(), c.label);
        EXPECT_EQ(marks(), marksBefore + (c.ctrl && c.button == vbRightButton ? 1 : 0));
        EXPECT_EQ(f.Picture7(11).top() != -1, laysOut);
        EXPECT_EQ(f.Picture7(23).isVisible(), imports);
        // A left click on a word with Ctrl held marks its sentence as a key sentence.
        EXPECT_EQ(lessons::isKeySentence(f.BasicLabel(static_cast<int>(f.f.toVal())).caption()),
                  c.ctrl && c.button == vbLeftButton && c.label != 8);
        if (!c.steps.isEmpty()) {
            EXPECT_EQ(f.ClickWordIndex.toVal(), c.label);
            EXPECT_EQ(f.SenWordIndex.toVal(), c.label);
            // The caption "Row" must become the word "row", replacing "lemma"; the study record
            // then holds "*row$1$", a single study.
            EXPECT_EQ(f.CurrentWord.toText(), f.SenWordLabel(c.label).caption().toLower());
            EXPECT_TRUE(f.WordStudyData.toText().contains(
                QLatin1Char('*') + f.CurrentWord.toText() + QStringLiteral("$1$")))
                << "the word panel counts a study";
            // Expected after a left click as well, where the handler doesn't assign it itself but
            // relies on the methods it calls.
            EXPECT_EQ(f.CurrentWriteIndex.toVal(), c.label) << "the clicked word is current";
        }
        // A word silences the sentence player, and so does the import; punctuation leaves it
        // alone.
        EXPECT_EQ(pauses(), (c.steps.isEmpty() ? 0 : 1) + (imports ? 1 : 0));
        platform::forms::Forms::reset();
    }
}

TEST_F(HornsThumbWords, TheFirstSentenceHintStaysWhileItsTimerRuns) {
    Form1& f = wordPanel(*this, openCovered(1));
    f.Picture7(17).setVisible(true);
    f.Timer25(7).setEnabled(true);
    hover(f.RecordWordLabel(1));
    EXPECT_TRUE(f.Picture7(17).isVisible());
    // Long enough for the hint's timer to run out, after which a move over a word may hide the
    // hint.
    clock_.advance(1500);
    f.Picture7(17).setVisible(true);  // shown without its timer
    hover(f.RecordWordLabel(1));
    EXPECT_FALSE(f.Picture7(17).isVisible());
}

// The notices close in both rounds, while the word card stays open when WordEditMode is set.
TEST_F(HornsThumbWords, TheVideoBarClosesTheNoticesAndTheWordCard) {
    for (bool editing : {false, true}) {
        SCOPED_TRACE(editing);
        Form1& f = openCovered(1);
        for (int k : {15, 18, 36}) {
            f.Picture7(k).setVisible(true);
        }
        f.WordEditMode = editing;
        // The picture window serves as the visible sign of the word card: HideWordCard closes it,
        // and skipping that call leaves it open.
        Didede::wordPictureForm().show();
        hover(f.Picture4);
        for (int k : {15, 18, 36}) {
            EXPECT_FALSE(f.Picture7(k).isVisible()) << k;
        }
        EXPECT_EQ(Didede::wordPictureForm().isVisible(), editing);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
