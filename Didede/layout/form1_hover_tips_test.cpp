// The tips under the learner's pointer: the vocabulary class of the current word under its tag,
// the end notice kept up over its words, the word-sentence popup dragged by its Chinese line, the
// word list's band and usage tips, and the word card closed by a press on the video bar.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/layout_fixture.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using namespace Qt::StringLiterals;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

class HoverTips : public LayoutTest {
  protected:
    // The class tag of mode 6 (272) or mode 9 (273) showing `tag`, as the word level shows it.
    static platform::forms::Label& tagOf(Form1& f, int mode, const QString& tag) {
        f.ModeIndex = mode;
        f.ModeSelect();
        f.Label1(272).setCaption(tag);
        f.Label1(273).setCaption(tag);
        platform::forms::PictureBox& badge = f.Picture7(mode == 6 ? 64 : 65);
        badge.setVisible(true);
        return f.Label1(mode == 6 ? 272 : 273);
    }
};

TEST_F(HoverTips, TheClassTagShowsItsClassUnderIt) {
    const struct {
        int mode;
        const char16_t* tag;
        const char16_t* tip;
    } cases[] = {
        {9, u"(初中)", u"初中词汇"}, {9, u"", u"词汇"},           {9, u"(GRE)", u"GRE词汇"},
        {6, u"(初中)", u"初中词汇"}, {6, u"(雅思)", u"雅思词汇"}, {6, u"", u"词汇"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.mode << " " << QString::fromUtf16(c.tag).toStdString());
        Form1& f = shown();
        const float r = f.DpiRatio;
        platform::forms::Label& tag = tagOf(f, c.mode, QString::fromUtf16(c.tag));
        const int tipIndex = c.mode == 6 ? 68 : 70;
        const int others[] = {c.mode == 6 ? 60 : 69, c.mode == 6 ? 74 : 73};
        for (int other : others) {
            f.Picture7(other).setVisible(true);
        }
        actions::hover(tag, 10, 10);
        const platform::forms::PictureBox& tip = f.Picture7(tipIndex);
        const platform::forms::PictureBox& badge = f.Picture7(c.mode == 6 ? 64 : 65);
        const platform::forms::Label& text = f.Label1(c.mode == 6 ? 276 : 277);
        EXPECT_TRUE(tip.isVisible());
        EXPECT_EQ(text.caption(), QString::fromUtf16(c.tip));
        EXPECT_FLOAT_EQ(tip.left(), badge.left());
        EXPECT_FLOAT_EQ(tip.top(), badge.top() + badge.height() + 30 * r);
        EXPECT_FLOAT_EQ(tip.width(), text.width() + 120 * r);
        for (int other : others) {
            EXPECT_FALSE(f.Picture7(other).isVisible()) << other;
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(HoverTips, TheWordFillsClassTipReadsTheTagOfTheWordPanel) {
    // The word fill's tag mirrors the word panel's; the tip names the class the panel's tag holds
    // even while the mirror still shows the word before.
    Form1& f = shown();
    platform::forms::Label& tag = tagOf(f, 9, u"(雅思)"_s);
    tag.setCaption(u"(初中)"_s);
    actions::hover(tag, 10, 10);
    EXPECT_EQ(f.Label1(277).caption(), u"雅思词汇"_s);
}

TEST_F(HoverTips, TheWordsOfTheEndNoticeKeepItUp) {
    for (const int word : {127, 128}) {
        Form1& f = shown();
        f.Picture7(17).move(3000, 3000);
        f.Picture7(17).setVisible(true);
        f.Timer25(7).setEnabled(true);
        actions::hover(f.Label1(word));
        clock_.advance(3000);
        EXPECT_TRUE(f.Picture7(17).isVisible()) << word;
        // Its words stand in its labels, no tool tip repeats them.
        EXPECT_EQ(f.Label1(399).caption(), u"或按Home键返回首句"_s);
        EXPECT_TRUE(f.Picture7(17).toolTipText().isEmpty());
        platform::forms::Forms::reset();
    }
}

TEST_F(HoverTips, TheWordSentencePopupFollowsTheLeftButtonAloneByItsChineseLine) {
    const struct {
        const char* name;
        int buttons;
        bool moves;
    } cases[] = {{"no button", 0, false},
                 {"right", vbRightButton, false},
                 {"left and right", vbLeftButton | vbRightButton, false},
                 {"left", vbLeftButton, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = shown();
        platform::forms::PictureBox& popup = f.Picture7(49);
        popup.move(2000, 1500, 4000, 900);
        popup.setVisible(true);
        popup.zOrder(0);
        // The popup's Chinese line, as the word list lays the popup out.
        platform::forms::Label& chinese = f.Label1(227);
        chinese.move(60, 450, 3000, 300);
        chinese.setVisible(true);
        // The grab point the popup's press keeps.
        f.DragX = 100;
        f.DragY = 50;
        actions::moveMouse(chinese, c.buttons, 0, 255, 135);
        EXPECT_FLOAT_EQ(popup.left(), c.moves ? 2155 : 2000);
        EXPECT_FLOAT_EQ(popup.top(), c.moves ? 1585 : 1500);
        platform::forms::Forms::reset();
    }
}

TEST_F(HoverTips, TheWordListsBandHidesThePopupUnlessTheMenuOpenedIt) {
    for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu);
        Form1& f = shown();
        f.Label1(134).setVisible(true);
        f.Label1(134).zOrder(0);
        f.Picture7(49).setVisible(true);
        f.MenuWordSen = fromMenu;
        f.SenSetWord = true;
        f.AllSetWord = true;
        actions::hover(f.Label1(134), 100, 100);
        EXPECT_EQ(f.Picture7(49).isVisible(), fromMenu);
        // The held-key marks end in both cases.
        EXPECT_FALSE(f.SenSetWord.toFlag().value_or(true));
        EXPECT_FALSE(f.AllSetWord);
        platform::forms::Forms::reset();
    }
}

TEST_F(HoverTips, TheUsageTipsAndTheVideoSentenceTipCloseUnderThePointer) {
    Form1& f = shown();
    f.Picture7(16).setVisible(true);
    f.Label1(129).setVisible(true);
    actions::hover(f.Label1(129));
    EXPECT_FALSE(f.Picture7(16).isVisible());
    f.Picture7(36).setVisible(true);
    f.Label1(56).setVisible(true);
    actions::hover(f.Label1(56));
    EXPECT_FALSE(f.Picture7(36).isVisible());
    // The word list's header row closes the three class tips of the list's rows (the row lies in
    // the list, out of the pointer's reach here, so the move is handed in directly).
    for (int tip : {61, 67, 71}) {
        f.Picture7(tip).setVisible(true);
    }
    f.Label1_MouseMove(270, 0, 0, 10, 10);
    for (int tip : {61, 67, 71}) {
        EXPECT_FALSE(f.Picture7(tip).isVisible()) << tip;
    }
}

TEST_F(HoverTips, APressOnTheVideoBarClosesTheWordCard) {
    for (const int button : {vbLeftButton, vbRightButton}) {
        Form1& f = shown();
        f.ModeIndex = 5;
        f.ModeSelect();
        wordPictureForm().show();
        actions::click(f.Picture4, button);
        EXPECT_FALSE(wordPictureForm().isVisible()) << button;
        platform::forms::Forms::reset();
    }
}

// A word card stands by the word it was opened on. Maximising or restoring the window moves that
// word; the card closes rather than stay at its old place on the screen (over the tab strip
// after a restore). A card being edited stays with its edit.
TEST_F(HoverTips, MaximisingOrRestoringTheWindowClosesAnOpenWordCard) {
    Form1& f = shown();
    f.NormalCommand_Click();
    ASSERT_TRUE(f.MaxCommand.isVisible());
    wordPictureForm().show();
    actions::click(f.MaxCommand);
    ASSERT_EQ(f.WindowsMode.toText(), QStringLiteral("1"));
    EXPECT_FALSE(wordPictureForm().isVisible()) << "maximised";
    wordPictureForm().show();
    actions::click(f.NormalCommand);
    ASSERT_EQ(f.WindowsMode.toText(), QStringLiteral("0"));
    EXPECT_FALSE(wordPictureForm().isVisible()) << "restored";

    f.WordEditMode = true;
    wordPictureForm().show();
    actions::click(f.MaxCommand);
    EXPECT_TRUE(wordPictureForm().isVisible()) << "being edited";
    f.WordEditMode = false;
}

}  // namespace
}  // namespace Didede
