// SetFoc: the keyboard goes to the input or panel of the study mode while the window is in its
// normal state, and the word-level hint window takes the colours of the mode in every state.
#include <QApplication>

#include "Didede/sentence/sentence_fixture.h"
#include "Didede/video/form26.h"

namespace Didede {
namespace {

using Focus = SentenceTest;

// The main window shown and active, with a neutral control holding the focus.
Form1& shownWindow(Form1& f) {
    f.show();
    QApplication::setActiveWindow(f.widget());
    f.TreeView1.setFocus();
    return f;
}

TEST_F(Focus, TheModesInputOrPanelTakesTheKeyboard) {
    Form1& f = shownWindow(withPlainLesson(2));
    // The panels shown, as the mode selection shows the current one.
    for (platform::forms::PictureBox* panel :
         {&f.AllWordModePicture, &f.SenModePicture, &f.TextModePicture, &f.WriteWordModePicture,
          &f.VideoModePicture, &f.VoiceModePicture, &f.WriteModePicture, &f.CurrentWordModePicture,
          &f.BackModePicture}) {
        panel->setVisible(true);
    }
    const struct {
        int mode;
        platform::forms::Control* target;  // nullptr: the focus stays where it was
        bool visible;                      // the typing box of modes 4 and 9 shown or hidden
    } cases[] = {
        {1, &f.AllWordModePicture, true},
        {2, &f.SenModePicture, true},
        {3, &f.TextModePicture, true},
        {4, &f.WriteWordText, true},
        {4, nullptr, false},
        {5, &f.VideoModePicture, true},
        {6, &f.Text1(3), true},
        {7, &f.WriteText, true},
        {8, nullptr, true},
        {9, &f.CurrentWordWriteText, true},
        {9, nullptr, false},
        {10, nullptr, true},
        {11, &f.BackText, true},
        {12, nullptr, true},
        {13, &f.Picture2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << (c.visible ? "" : " hidden"));
        f.ModeIndex = c.mode;
        f.WriteWordText.setVisible(c.visible);
        f.CurrentWordWriteText.setVisible(c.visible);
        f.TreeView1.setFocus();
        f.SetFoc();
        f.SetFoc();  // twice is once
        QWidget* expected = c.target ? c.target->widget() : f.TreeView1.widget();
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
}

// A note being written keeps the keyboard wherever the program hands it back to the mode (the
// strip placed after a layout, a panel closed): the next letters typed belong to that note.
TEST_F(Focus, ANoteBeingWrittenKeepsTheKeyboard) {
    Form1& f = shownWindow(withPlainLesson(2));
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        f.ModeIndex = mode;
        f.SenModePicture.setVisible(true);
        f.AllWordModePicture.setVisible(true);
        platform::forms::TextBox& box = mode == 1 ? f.AllNoteText : f.SenNoteText;
        if (mode == 1) {
            f.SetAnnoShow();  // the full text's note popup
        }
        box.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box.widget());
        f.SetFoc();
        f.SetNumForm();
        EXPECT_EQ(QApplication::focusWidget(), box.widget());
        f.TreeView1.setFocus();
        f.SetFoc();
        EXPECT_NE(QApplication::focusWidget(), f.TreeView1.widget()) << "left, the mode takes it";
    }
}

TEST_F(Focus, AMinimisedWindowTakesNoFocusButTheHintIsColoured) {
    Form1& f = shownWindow(withPlainLesson(2));
    f.ModeIndex = 4;
    f.AllWordTextPicture.setBackColor(platform::forms::rgb(250, 240, 200));
    f.setWindowState(1);
    f.TreeView1.setFocus();
    QWidget* before = QApplication::focusWidget();
    f.SetFoc();
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_EQ(form26().backColor(), platform::forms::rgb(250, 240, 200));
}

TEST_F(Focus, TheHintWindowTakesTheLookOfTheMode) {
    const int text = platform::forms::rgb(250, 240, 200);
    const struct {
        int mode;
        bool frame;
        int back, fore;
    } cases[] = {
        {8, true, platform::forms::rgb(255, 255, 255), platform::forms::rgb(60, 60, 60)},
        {11, true, platform::forms::rgb(255, 255, 255), platform::forms::rgb(60, 60, 60)},
        {4, false, text, platform::forms::rgb(110, 110, 110)},
        {9, false, text, platform::forms::rgb(110, 110, 110)},
    };
    Form1& f = withPlainLesson(2);
    f.AllWordTextPicture.setBackColor(text);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        f.ModeIndex = c.mode;
        f.SetFoc();
        Form26& hint = form26();
        EXPECT_EQ(hint.Shape1.isVisible(), c.frame);
        EXPECT_EQ(hint.backColor(), c.back);
        EXPECT_EQ(hint.Label2.foreColor(), c.fore);
        for (int i : {274, 169, 168, 163}) {
            EXPECT_EQ(hint.Label1(i).foreColor(), c.fore) << i;
        }
        EXPECT_EQ(hint.Picture7(66).backColor(), c.back);
        EXPECT_EQ(hint.Picture7(58).backColor(), c.back);
    }
}

}  // namespace
}  // namespace Didede
