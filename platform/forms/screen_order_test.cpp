// What the screen shows and where a press lands: panels shown on demand stand where the design's
// order and the ZOrder calls put them, a change to a shown control reaches the screen at the next
// paint, shapes and lines are never hit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <functional>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

using namespace platform::forms;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::paintNow;
using platform::testing::shownPixels;
using platform::testing::topControlAt;

// A window laid out as the study windows are: an array of labels declared first whose members
// live in several containers, among them an editor panel declared last and shown on demand over a
// frame; word labels loaded at run time over the panel's place.
class PanelsForm : public Form {
  public:
    PanelsForm() : Form(QStringLiteral("PanelsForm")) {
        move(0, 0, 9000, 7000);
        Titles.add(0).move(120, 60, 3000, 300);
        Titles(0).setCaption(QStringLiteral("标题"));
        Titles.add(1).setContainer(&Editor);
        Titles(1).move(120, 120, 2000, 300);
        Titles(1).setCaption(QStringLiteral("修改句子"));
        Words.add(0).move(600, 2000, 900, 300);
        Words(0).setCaption(QStringLiteral("word"));
        Note.move(300, 1500, 6000, 2500);
        Note.setBackColor(rgb(255, 255, 255));
        NoteText.setContainer(&Note);
        NoteText.move(120, 120, 3000, 300);
        Editor.move(1200, 1800, 5000, 3000);
        Editor.setBackColor(rgb(220, 220, 255));
        Editor.setVisible(false);
        Ok.setContainer(&Editor);
        Ok.move(300, 2200, 1200, 375);
        Ok.setCaption(QStringLiteral("确定"));
        Back.setContainer(&Editor);
        Back.move(0, 0, 5000, 3000);
        Back.setShape(4);
        Back.setFillStyle(0);
        Back.setFillColor(rgb(220, 220, 255));
        Back.setBorderColor(rgb(0, 0, 0));
        Editor.onMouseDown([this](int button, int, float, float) { editorPresses << button; });
    }
    Shape Back{this, QStringLiteral("Back")};  // the editor's background, declared first
    ControlArray<Label> Titles{this, QStringLiteral("Titles")};
    ControlArray<Label> Words{this, QStringLiteral("Words")};
    Frame Note{this, QStringLiteral("Note")};
    TextBox NoteText{this, QStringLiteral("NoteText")};
    PictureBox Editor{this, QStringLiteral("Editor")};
    CommandButton Ok{this, QStringLiteral("Ok")};
    QList<int> editorPresses;
};

class ScreenOrderTest : public ::testing::Test {
  protected:
    void TearDown() override { Forms::reset(); }
    PanelsForm& shown() {
        auto& f = Forms::get<PanelsForm>();
        f.show();
        return f;
    }
    platform::testing::VirtualClock clock;
};

TEST_F(ScreenOrderTest, APanelShownOnDemandStandsOverTheFrameDeclaredBeforeIt) {
    auto& f = shown();
    f.Editor.setVisible(true);
    for (Control* c : std::initializer_list<Control*>{&f.Editor, &f.Ok, &f.Titles(1)}) {
        EXPECT_TRUE(fullyVisible(*c)) << notFullyVisible(*c).toStdString();
    }
    EXPECT_EQ(topControlAt(f, 1200 + 900, 1800 + 2400), &f.Ok) << "确定 takes the press";
    EXPECT_FALSE(fullyVisible(f.NoteText)) << "the text box lies under the editor";
}

TEST_F(ScreenOrderTest, GraphicalControlsStayBeneathWindowedOnesWhateverTheirZOrder) {
    auto& f = shown();
    f.Editor.setVisible(true);
    // Word labels loaded at run time, shown and brought to the front over the editor's place.
    for (int i = 1; i <= 3; ++i) {
        Label& word = f.Words.load(i);
        word.move(1500 + 1000 * i, 4400, 900, 300);
        word.setVisible(true);
        word.zOrder(0);
    }
    f.Words(0).zOrder(0);
    f.Titles(0).zOrder(0);
    EXPECT_TRUE(fullyVisible(f.Editor)) << notFullyVisible(f.Editor).toStdString();
    EXPECT_EQ(topControlAt(f, 2600, 4500), &f.Editor);
    // Among themselves the labels stack as asked.
    f.Words(2).move(2500, 4400);
    f.Words(2).zOrder(0);
    f.Editor.setVisible(false);
    EXPECT_EQ(topControlAt(f, 2600, 4500), &f.Words(2));
    f.Words(1).zOrder(0);
    EXPECT_EQ(topControlAt(f, 2600, 4500), &f.Words(1));
    // A windowed control sent to the back stays above the graphical ones.
    f.Editor.setVisible(true);
    f.Editor.zOrder(1);
    EXPECT_EQ(topControlAt(f, 2600, 4500), &f.Editor);
    EXPECT_TRUE(notFullyVisible(f.Editor).contains(QStringLiteral("covered by Note")))
        << "the frame is over it now";
    f.Editor.zOrder(0);
    EXPECT_TRUE(fullyVisible(f.Editor)) << notFullyVisible(f.Editor).toStdString();
    // A label moved into the editor lies beneath its button, above the editor's background.
    f.Words(3).setContainer(&f.Editor);
    f.Words(3).move(300, 2200);
    EXPECT_TRUE(fullyVisible(f.Ok)) << notFullyVisible(f.Ok).toStdString();
    f.Words(3).move(300, 1000);
    EXPECT_TRUE(fullyVisible(f.Words(3))) << notFullyVisible(f.Words(3)).toStdString();
}

// Two filled labels, one partly over the other.
class OverlapForm : public Form {
  public:
    OverlapForm() : Form(QStringLiteral("OverlapForm")) {
        move(0, 0, 7200, 4800);
        Under.move(300, 300, 3000, 1200);
        Under.setBackColor(rgb(255, 255, 255));
        Under.setCaption(QStringLiteral("under under under"));
        Over.move(900, 600, 1500, 300);
        Over.setBackColor(rgb(255, 255, 0));
        Over.setCaption(QStringLiteral("over"));
        Same.move(300, 3000, 1500, 300);
        Same.setBackColor(rgb(255, 255, 0));
        Same.setCaption(QStringLiteral("changed"));
        Box.move(4000, 300, 2400, 1500);
        Box.setBackColor(rgb(200, 255, 200));
        OnBox.setContainer(&Box);
        OnBox.move(120, 120, 1200, 300);
        OnBox.setCaption(QStringLiteral("在上面"));
        Cover.move(4200, 900, 1500, 300);
        Cover.setCaption(QStringLiteral("按钮"));
    }
    Label Under{this, QStringLiteral("Under")};
    Label Over{this, QStringLiteral("Over")};
    Label Same{this, QStringLiteral("Same")};
    PictureBox Box{this, QStringLiteral("Box")};
    Label OnBox{this, QStringLiteral("OnBox")};
    CommandButton Cover{this, QStringLiteral("Cover")};
};

TEST_F(ScreenOrderTest, ACaptionChangedOnAShownLabelReachesTheScreen) {
    auto& f = Forms::get<OverlapForm>();
    f.show();
    paintNow();
    const QImage over = shownPixels(f.Over);
    // The button's face without its rounded corners, where its container shows through.
    const auto face = [&f] {
        const QImage button = shownPixels(f.Cover);
        return button.copy(button.rect().adjusted(4, 4, -4, -4));
    };
    const QImage cover = face();
    f.Over.setCaption(QStringLiteral("changed"));
    f.Over.setFontSize(9);  // as it was: nothing to change
    EXPECT_EQ(shownPixels(f.Over), shownPixels(f.Same)) << "the new text, as a label made with it";
    f.Over.setCaption(QStringLiteral("over"));
    EXPECT_EQ(shownPixels(f.Over), over);

    // Every change to a control beneath another reaches the screen without covering the one on
    // top.
    const struct {
        const char* name;
        std::function<void(OverlapForm&)> change;
        std::function<Control&(OverlapForm&)> changed;
    } changes[] = {
        {"caption", [](OverlapForm& o) { o.Under.setCaption(QStringLiteral("changed below")); },
         [](OverlapForm& o) -> Control& { return o.Under; }},
        {"back colour", [](OverlapForm& o) { o.Under.setBackColor(rgb(200, 200, 255)); },
         [](OverlapForm& o) -> Control& { return o.Under; }},
        {"fore colour", [](OverlapForm& o) { o.Under.setForeColor(rgb(255, 0, 0)); },
         [](OverlapForm& o) -> Control& { return o.Under; }},
        {"font", [](OverlapForm& o) { o.Under.setFontBold(true); },
         [](OverlapForm& o) -> Control& { return o.Under; }},
        {"place", [](OverlapForm& o) { o.Under.move(315, 300); },
         [](OverlapForm& o) -> Control& { return o.Under; }},
        {"size", [](OverlapForm& o) { o.Under.setHeight(1500); },
         [](OverlapForm& o) -> Control& { return o.Under; }},
        {"visibility",
         [](OverlapForm& o) {
             o.Under.setVisible(false);
             paintNow();
             o.Under.setVisible(true);
             o.Under.setCaption(QStringLiteral("shown again"));
         },
         [](OverlapForm& o) -> Control& { return o.Under; }},
        {"the box under a button", [](OverlapForm& o) { o.Box.setBackColor(rgb(0, 200, 0)); },
         [](OverlapForm& o) -> Control& { return o.Box; }},
        {"a label on the box", [](OverlapForm& o) { o.OnBox.setCaption(QStringLiteral("变了")); },
         [](OverlapForm& o) -> Control& { return o.OnBox; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const QImage before = shownPixels(c.changed(f));
        c.change(f);
        EXPECT_NE(shownPixels(c.changed(f)), before) << "the change is on the screen";
        EXPECT_EQ(shownPixels(f.Over), over) << "the label on top still shows";
        EXPECT_EQ(face(), cover) << "the button on top still shows";
    }
}

// A press at (x, y) twips of the window, delivered as the window system does: to the widget
// found there.
void pressAt(Form& form, float x, float y, Qt::MouseButton button) {
    QWidget* window = form.widget();
    const QPoint at(twipsToPixels(x), twipsToPixels(y));
    QWidget* target = window->childAt(at);
    if (!target) {
        target = window;
    }
    const QPointF local = target->mapFrom(window, QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, window->mapToGlobal(QPointF(at)), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, window->mapToGlobal(QPointF(at)), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

TEST_F(ScreenOrderTest, ShapesAndLinesAreDrawnNeverHit) {
    auto& f = shown();
    f.Editor.setVisible(true);
    EXPECT_TRUE(inkIn(f.Back)) << "the shape is drawn";
    // Over the shape, away from the button: the press reaches the editor beneath it.
    EXPECT_EQ(topControlAt(f, 1200 + 3500, 1800 + 1500), &f.Editor);
    pressAt(f, 1200 + 3500, 1800 + 1500, Qt::RightButton);
    EXPECT_EQ(f.editorPresses, QList<int>{vbRightButton}) << "the editor's own right press runs";
    EXPECT_EQ(topControlAt(f, 1200 + 300, 1800 + 300), &f.Titles(1)) << "a label over the shape";
}

}  // namespace
