// The wheel and the scroll keys on the two text views, as the learner turns the wheel over the
// window or presses Up and Down in the two never-shown boxes; the answer boxes without the
// built-in edit menu.
#include <cmath>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/textviews/text_scroll_p.h"
#include "Didede/textviews/textviews_fixture.h"
#include "Didede/video/form32.h"
#include "platform/forms/keys.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using platform::forms::vbCtrlMask;
using platform::forms::vbKeyDown;
using platform::forms::vbKeyUp;
using textviews::ScrolledView;

class WheelScroll : public TextViewTest {
  protected:
    // A lesson open in `mode`, both views scrolling: a canvas of 3000 in a viewport of 2000,
    // buttons at 0 and 5000, a 600-twip thumb; the study counts off, so that each SetNumForm
    // hides the shown count window.
    Form1& scrolling(int mode) {
        Form1& f = openLesson({words(2), words(2), words(2)});
        f.ModeIndex = mode;
        for (const ScrolledView& v : {textviews::fullTextView(f), textviews::coveredTextView(f)}) {
            v.up.setTop(0);
            v.down.setTop(5000);
            v.thumb.setHeight(600);
            v.thumb.setVisible(true);
            v.viewport.setHeight(2000);
            v.canvas.setHeight(3000);
            v.canvas.setTop(0);
        }
        form2().ShowNumForm.setCaption(QStringLiteral("显示句子学习次数"));
        f.show();
        return f;
    }
    // The count window shown again, so that the next SetNumForm can be seen hiding it.
    void showCountWindow(Form1& f) { form32().show(&f); }
    bool numFormRan() { return !form32().isVisible(); }
};

TEST_F(WheelScroll, OneNotchIsOneStepNeverPastEitherEnd) {
    struct Case {
        const char* name;
        float ratio;
        int delta;
        float from, to;
    };
    const Case cases[] = {
        {"up from -300: to the top", 1, 120, -300, 0},
        {"up from -500: to the top", 1, 120, -500, 0},
        {"up from -501: a whole step", 1, 120, -501, -1},
        {"down from -600: only 400 were left", 1, -120, -600, -1000},
        {"down from -400: a whole step", 1, -120, -400, -900},
        {"down at the end: stays", 1, -120, -1000, -1000},
        {"three notches at once: one step", 1, -360, 0, -500},
        {"0.8: up from -400 to the top", 0.8f, 120, -400, 0},
        {"0.8: up from -401", 0.8f, 120, -401, -1},
        {"0.8: down from -600: exactly one step left", 0.8f, -120, -600, -1000},
        {"0.8: down from -400", 0.8f, -120, -400, -800},
    };
    for (const int mode : {1, 3}) {
        Form1& f = scrolling(mode);
        const ScrolledView v =
            mode == 1 ? textviews::fullTextView(f) : textviews::coveredTextView(f);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(mode) + ", " + c.name);
            f.DpiRatio = c.ratio;
            v.canvas.setTop(c.from);
            showCountWindow(f);
            // Over any part of the window: the hook takes the wheel first.
            actions::turnWheel(mode == 1 ? static_cast<platform::forms::Control&>(f.Text2(1))
                                         : static_cast<platform::forms::Control&>(f.Label1(12)),
                               c.delta);
            EXPECT_FLOAT_EQ(v.canvas.top(), c.to);
            EXPECT_EQ(f.MouseWheel1.toText(), QString::fromLatin1(c.delta < 0 ? "-" : "+"));
            // The thumb at the whole percent of the range.
            const float percent = std::floor(100 * -c.to / 1000);
            const float track = 5000 - 600 - 255 * c.ratio;
            EXPECT_NEAR(v.thumb.top(), percent * track / 100 + 255 * c.ratio, 0.01);
            EXPECT_TRUE(numFormRan());
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(WheelScroll, EveryStepClosesTheWordCardAndTheTipEvenAtTheEnd) {
    Form1& f = scrolling(1);
    for (const int delta : {120, -120}) {
        f.AllWordMainPicture.setTop(delta > 0 ? 0 : -1000);
        wordPictureForm().show();
        f.Picture7(16).setVisible(true);
        actions::turnWheel(f, delta);
        EXPECT_FALSE(wordPictureForm().isVisible()) << delta;
        EXPECT_FALSE(f.Picture7(16).isVisible()) << delta;
        EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), delta > 0 ? 0 : -1000);
    }
}

TEST_F(WheelScroll, KeysAndButtonsHeldChangeNothingAndOtherModesScrollNothing) {
    Form1& f = scrolling(1);
    actions::turnWheel(f.AllWordMainPicture, -120, false, vbCtrlMask, 1);
    EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), -500) << "Ctrl and the left button held";
    for (const int mode : {2, 4, 5, 12}) {
        SCOPED_TRACE(mode);
        f.ModeIndex = mode;
        showCountWindow(f);
        actions::turnWheel(f.AllWordMainPicture, -120);
        EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), -500);
        EXPECT_FLOAT_EQ(f.MainPicture.top(), 0);
        EXPECT_FALSE(numFormRan()) << "no study-count move outside the two views";
    }
    // A text that fits its view: nothing moves, the count window still follows.
    f.ModeIndex = 3;
    f.MoveImage.setVisible(false);
    showCountWindow(f);
    actions::turnWheel(f, -120);
    EXPECT_FLOAT_EQ(f.MainPicture.top(), 0);
    EXPECT_TRUE(numFormRan());
}

TEST_F(WheelScroll, TheHiddenBoxesScrollTheirOwnViewInAnyMode) {
    struct Case {
        const char* name;
        int mode;
        bool fullText;  // Combo2; else Combo1 on the covered text
        int key;
        float from, to;
    };
    const Case cases[] = {
        {"Combo2 Down in sentence browse", 2, true, vbKeyDown, 0, -500},
        {"Combo2 Up in the covered text", 3, true, vbKeyUp, -700, -200},
        {"Combo1 Down in the full text", 1, false, vbKeyDown, -600, -1000},
        {"Combo1 Up in sentence browse", 2, false, vbKeyUp, -300, 0},
        {"another key: the thumb only", 2, true, platform::forms::vbKeyA, -337, -337},
    };
    Form1& f = scrolling(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.ModeIndex = c.mode;
        const ScrolledView v =
            c.fullText ? textviews::fullTextView(f) : textviews::coveredTextView(f);
        const ScrolledView other =
            c.fullText ? textviews::coveredTextView(f) : textviews::fullTextView(f);
        v.canvas.setTop(c.from);
        other.canvas.setTop(0);
        v.thumb.setTop(0);
        showCountWindow(f);
        actions::pressKey(c.fullText ? f.Combo2 : f.Combo1, c.key);
        EXPECT_FLOAT_EQ(v.canvas.top(), c.to);
        EXPECT_FLOAT_EQ(other.canvas.top(), 0);
        EXPECT_NEAR(v.thumb.top(), std::floor(100 * -c.to / 1000) * 4145 / 100 + 255, 0.01);
        EXPECT_TRUE(numFormRan());
    }
    // A view that does not scroll: the key moves nothing, the count window still follows.
    f.AllWordMoveImage.setVisible(false);
    f.AllWordMainPicture.setTop(0);
    showCountWindow(f);
    actions::pressKey(f.Combo2, vbKeyDown);
    EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), 0);
    EXPECT_TRUE(numFormRan());
}

TEST_F(WheelScroll, TheAnswerBoxesOpenNoBuiltInMenuYetTakeTheirRightClicks) {
    Form1& f = scrolling(3);
    const struct {
        const char* name;
        platform::forms::TextBox* box;
    } boxes[] = {
        {"CurrentWordWriteText", &f.CurrentWordWriteText},
        {"WriteWordText", &f.WriteWordText},
        {"BackText", &f.BackText},
        {"Text1(2)", &f.Text1(2)},
        {"Text2(0)", &f.Text2(0)},
        {"WriteText", &f.WriteText},
        {"Text2(2), made by the lesson", &f.Text2(2)},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        for (const bool byKey : {false, true}) {
            actions::requestContextMenu(*b.box, byKey);
            EXPECT_FALSE(actions::closeShownMenus()) << (byKey ? "menu key" : "right button");
        }
    }
    // The covered text's box still takes its right click: its sentence becomes current.
    f.f = 1;
    actions::requestContextMenu(f.Text2(2));
    EXPECT_EQ(f.f.toVal(), 2);
}

}  // namespace
}  // namespace Didede
