// The icon images under the learner's mouse: the end of the tab strip drags the window and
// maximises or restores it on a double click; the stars of the points rating show their
// thresholds and the level strips the word's star level; the ticks press in and come back; the
// pencils and the tick of the dictation clear their answer boxes; the speaker reads the word when
// let go; the mini window's logo pops its menu.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/layout_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/video/video_form.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using platform::forms::Image;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

class IconImages : public LayoutTest {
  protected:
    // Icon `index` as its panel shows it (made here where that panel's design does not make it
    // yet), in `container` at (left, top).
    static Image& icon(Form1& f, int index, platform::forms::Control* container, float left = 600,
                       float top = 600) {
        Image& image = f.IconImage.isLoaded(index) ? f.IconImage(index) : f.IconImage.load(index);
        image.setContainer(container);
        image.move(left, top, 240, 240);
        image.setVisible(true);
        image.zOrder(0);
        return image;
    }
};

TEST_F(IconImages, ADoubleClickOnTheEndOfTheTabStripMaximisesAndRestores) {
    Form1& f = shown();
    f.NormalCommand_Click();
    const QRectF normal(f.left(), f.top(), f.width(), f.height());
    ASSERT_TRUE(f.MaxCommand.isVisible());
    actions::doubleClick(f.IconImage(20));
    EXPECT_EQ(f.WindowsMode.toText(), QStringLiteral("1"));
    EXPECT_FALSE(f.MaxCommand.isVisible());
    actions::doubleClick(f.IconImage(20));
    EXPECT_EQ(f.WindowsMode.toText(), QStringLiteral("0"));
    EXPECT_EQ(QRectF(f.left(), f.top(), f.width(), f.height()), normal);
    // Another icon's double click changes no window mode.
    actions::doubleClick(f.IconImage(34));
    EXPECT_EQ(f.WindowsMode.toText(), QStringLiteral("0"));
}

TEST_F(IconImages, TheEndOfTheTabStripDragsTheNormalWindowWithTheLeftButtonAlone) {
    const struct {
        const char* name;
        int buttons;
        bool moves;
    } cases[] = {{"left", vbLeftButton, true},
                 {"right", vbRightButton, false},
                 {"left and right", vbLeftButton | vbRightButton, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = shown();
        f.NormalCommand_Click();
        f.move(1500, 1500);
        f.ModeIndex = 2;
        f.Option3.setValue(false);
        actions::pressMouse(f.IconImage(20), vbLeftButton, 0, 300, 120);
        f.setMousePointer(0);
        actions::moveMouse(f.IconImage(20), c.buttons, 0, 450, 180);
        EXPECT_FLOAT_EQ(f.left(), c.moves ? 1650 : 1500);
        EXPECT_FLOAT_EQ(f.top(), c.moves ? 1560 : 1500);
        EXPECT_EQ(f.mousePointer(), 1) << "the arrow in any button state";
        platform::forms::Forms::reset();
    }
}

TEST_F(IconImages, TheMaximisedWindowStaysAndTheVideoWindowFollowsOnlyTheMediaPlayer) {
    for (const bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        Form1& f = shown();
        const float r = f.DpiRatio;
        f.MaxCommand_Click();
        f.ModeIndex = 2;
        f.Option3.setValue(backup);
        const QPointF window(f.left(), f.top());
        videoForm().move(10, 20);
        actions::pressMouse(f.IconImage(20), vbLeftButton, 0, 300, 120);
        actions::moveMouse(f.IconImage(20), vbLeftButton, 0, 450, 180);
        EXPECT_EQ(QPointF(f.left(), f.top()), window);
        EXPECT_FLOAT_EQ(videoForm().left(), backup ? 10 : window.x() + 30 * r);
        EXPECT_FLOAT_EQ(videoForm().top(), backup ? 20 : window.y() + 1020 * r);
        platform::forms::Forms::reset();
    }
}

TEST_F(IconImages, TheStarsShowThePointsTheyStandFor) {
    const struct {
        int star;
        const char* text;
    } cases[] = {{44, ">=1000分"},  {48, ">=10000分"}, {39, ">=1000分"},   {42, ">=5000分"},
                 {49, ">=10000分"}, {50, ">=50000分"}, {53, ">=1000000分"}};
    Form1& f = shown();
    const float r = f.DpiRatio;
    // The statistics panel with its points tip.
    platform::forms::PictureBox& statistics = f.Picture7(46);
    statistics.move(1000, 1000, 9500, 4500);
    statistics.setVisible(true);
    statistics.zOrder(0);
    platform::forms::PictureBox& tip = f.Picture7(21);
    tip.setContainer(&statistics);
    const platform::forms::Label& text = f.Label1(225);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        const float top = c.star >= 49 ? 1260 : c.star >= 44 ? 405 : 825;
        Image& star = icon(f, c.star, &statistics, 1200 + 300 * ((c.star - 39) % 5), top);
        tip.setVisible(false);
        actions::hover(star);
        EXPECT_TRUE(tip.isVisible());
        EXPECT_EQ(text.caption(), QString::fromUtf8(c.text));
        EXPECT_FLOAT_EQ(tip.left(), f.Frame1(2).left() + star.left() + 150 * r);
        EXPECT_FLOAT_EQ(tip.top(), f.Frame1(2).top() + top + 240 + 30 * r);
        EXPECT_FLOAT_EQ(tip.width(), text.width() + 138 * r);
    }
    // An icon outside the stars shows no points tip.
    tip.setVisible(false);
    actions::hover(icon(f, 55, &statistics));
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(IconImages, TheLevelStripsShowTheWordsLevelAndAPressExplainsIt) {
    const struct {
        const char* name;
        const char16_t* level;
    } levels[] = {{"three stars", u"三星级单词"}, {"no level", u""}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.name);
        Form1& f = shown();
        const float r = f.DpiRatio;
        f.Label1(265).setCaption(QStringLiteral("old"));
        f.Label1(278).setCaption(QStringLiteral("old"));
        // Word study's strip: its tip under it, the panel's other tips gone. (Entering the mode
        // looks the panel's word up, so the level is set after.)
        f.ModeIndex = 6;
        f.ModeSelect();
        f.Label7[0] = QString::fromUtf16(l.level);
        Image& wordStrip = icon(f, 64, &f.VoiceModePicture, 3300, 900);
        f.Picture7(68).setVisible(true);
        f.Picture7(74).setVisible(true);
        actions::hover(wordStrip);
        EXPECT_TRUE(f.Picture7(60).isVisible());
        EXPECT_EQ(f.Label1(265).caption(), QString::fromUtf16(l.level));
        EXPECT_FLOAT_EQ(f.Picture7(60).left(), 3300);
        EXPECT_FLOAT_EQ(f.Picture7(60).top(), 900 + 240 + 30 * r);
        EXPECT_FALSE(f.Picture7(68).isVisible());
        EXPECT_FALSE(f.Picture7(74).isVisible());
        // Word fill's strip: its tip 220 below its top.
        f.ModeIndex = 9;
        f.ModeSelect();
        f.Label7[0] = QString::fromUtf16(l.level);
        Image& fillStrip = icon(f, 66, &f.CurrentWordModePicture, 2400, 300);
        actions::hover(fillStrip);
        EXPECT_TRUE(f.Picture7(69).isVisible());
        EXPECT_EQ(f.Label1(278).caption(), QString::fromUtf16(l.level));
        EXPECT_FLOAT_EQ(f.Picture7(69).left(), 2400);
        EXPECT_FLOAT_EQ(f.Picture7(69).top(), 300 + 220 * r);
        // A press of any button on a strip explains the level; no level, no message.
        dialogs.clearRecords();
        actions::click(fillStrip, vbRightButton);
        actions::click(wordStrip);
        EXPECT_EQ(dialogs.messages().size(), l.level[0] == 0 ? 0 : 2);
        platform::forms::Forms::reset();
    }
}

TEST_F(IconImages, TheTicksComeBackHomeAfterAnyPressAndRelease) {
    Form1& f = shown();
    f.ModeIndex = 9;
    f.ModeSelect();
    f.Picture7(27).setVisible(true);
    Image& tick34 = icon(f, 34, &f.Picture7(72), 2345, 60);
    Image& tick36 = icon(f, 36, &f.Picture7(27), 2245, 0);
    for (Image* tick : {&tick34, &tick36}) {
        SCOPED_TRACE(tick->index());
        const QPointF home(tick->left(), tick->top());
        actions::pressMouse(*tick, vbLeftButton, 0, 100, 100);
        EXPECT_EQ(QPointF(tick->left(), tick->top()), home + QPointF(15, 15))
            << "pressed in by one plain pixel";
        actions::releaseMouse(*tick, vbLeftButton, 0, 100, 100);
        EXPECT_EQ(QPointF(tick->left(), tick->top()), home);
        // A release without its press moves nothing; double clicks and right clicks come back.
        actions::releaseMouse(*tick, vbLeftButton, 0, 100, 100);
        actions::doubleClick(*tick);
        actions::click(*tick, vbRightButton);
        actions::pressMouse(*tick, vbLeftButton, 0, 100, 100);
        actions::pressMouse(*tick, vbRightButton, 0, 100, 100);
        actions::releaseMouse(*tick, vbRightButton, 0, 100, 100);
        actions::releaseMouse(*tick, vbLeftButton, 0, 100, 100);
        EXPECT_EQ(QPointF(tick->left(), tick->top()), home);
    }
}

TEST_F(IconImages, ReleasingAPencilEmptiesItsBoxSoTheNextHintStartsAtTheFirstLetter) {
    Form1& f = shown();
    f.ModeIndex = 6;
    f.ModeSelect();
    wordPictureForm().show();
    // Word study's spelling box.
    f.Text1(3).setText(QStringLiteral("ap"));
    f.SpellLetterCount = 2;
    actions::click(icon(f, 32, &f.VoiceModePicture));
    EXPECT_TRUE(f.Text1(3).text().isEmpty());
    EXPECT_EQ(f.SpellLetterCount.toVal(), 0);
    // The dictation box with its tick's panel.
    f.WriteWordText.setText(QStringLiteral("appl"));
    f.WriteLetterCount = 4;
    f.WordDoneCount = 1;
    f.Picture7(37).setVisible(true);
    actions::click(icon(f, 23, &f.Picture7(37), 60, 30));
    EXPECT_TRUE(f.WriteWordText.text().isEmpty());
    EXPECT_EQ(f.WriteLetterCount.toVal(), 0);
    EXPECT_EQ(f.WordDoneCount.toVal(), 0);
    EXPECT_FALSE(f.Picture7(37).isVisible());
    // Reverse dictation's box: its notice and the word card go too.
    f.BackText.setText(QStringLiteral("apple"));
    f.BackRevealCount = 3;
    f.Picture7(24).setVisible(true);
    actions::click(icon(f, 13, &f.Picture7(3)));
    EXPECT_TRUE(f.BackText.text().isEmpty());
    EXPECT_EQ(f.BackRevealCount.toVal(), 0);
    EXPECT_FALSE(f.Picture7(24).isVisible());
    EXPECT_FALSE(wordPictureForm().isVisible());
}

TEST_F(IconImages, TheSpeakerReadsTheWordWhenLetGo) {
    // Without the pictures first: the second case writes them into the program folder.
    for (const bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        if (pictures) {
            makeFolder(QStringLiteral("\\Bitmap"));
            for (const char* name : {"Read_0.gif", "Read_1.gif"}) {
                QImage image(16, 16, QImage::Format_RGB32);
                image.fill(name[5] == '0' ? Qt::white : Qt::black);
                ASSERT_TRUE(image.save(
                    platform::files::resolve(QStringLiteral("\\Bitmap\\") + QLatin1String(name)),
                    "PNG"));
            }
        }
        Form1& f = shown();
        f.ModeIndex = 6;
        f.ModeSelect();
        // Entering the mode refreshes the panel, which reads the word once; stop that reading so
        // the press and the release are what is checked.
        f.Timer25(6).setEnabled(false);
        f.ski = false;
        Image& speaker = icon(f, 33, &f.VoiceModePicture);
        const QString atRest = speaker.picture();
        actions::pressMouse(speaker, vbLeftButton, 0, 100, 100);
        if (pictures) {
            EXPECT_TRUE(
                speaker.picture().endsWith(QStringLiteral("Read_1.gif"), Qt::CaseInsensitive));
        } else {
            EXPECT_EQ(speaker.picture(), atRest) << "a missing picture keeps the one shown";
        }
        EXPECT_FALSE(f.Timer25(6).enabled()) << "nothing is read on the press";
        actions::releaseMouse(speaker, vbLeftButton, 0, 100, 100);
        if (pictures) {
            EXPECT_TRUE(
                speaker.picture().endsWith(QStringLiteral("Read_0.gif"), Qt::CaseInsensitive));
        }
        EXPECT_TRUE(f.Timer25(6).enabled()) << "the word's reading starts";
        platform::forms::Forms::reset();
    }
}

TEST_F(IconImages, MessagesHelpAndTheMiniMenu) {
    Form1& f = shown();
    // The done ticks answer on the press.
    for (const int tick : {55, 56}) {
        const qsizetype before = dialogs.messages().size();
        actions::pressMouse(icon(f, tick, &f.Picture7(27)), vbLeftButton, 0, 50, 50);
        ASSERT_EQ(dialogs.messages().size(), before + 1) << tick;
        EXPECT_EQ(dialogs.messages().last().text, QStringLiteral(u"该句已拼写完成"));
        EXPECT_EQ(dialogs.messages().last().title, QStringLiteral(u"提示"));
        EXPECT_EQ(dialogs.messages().last().icon, platform::forms::vbInformation);
    }
    // The key-sentence mark answers on the release.
    f.ModeIndex = 2;
    f.ModeSelect();
    actions::click(icon(f, 28, &f.SenModePicture, 2400, 675));
    EXPECT_EQ(dialogs.messages().last().text, QStringLiteral(u"当前句为重点句"));
    // The question mark of word study: the sentence pauses, then the help of the word types.
    f.ModeIndex = 6;
    f.ModeSelect();
    actions::click(icon(f, 2, &f.VoiceModePicture, 120, 6600));
    EXPECT_EQ(dialogs.messages().last().title, QStringLiteral("说明"));
    // The mini window's logo pops its settings menu.
    const qsizetype popups = dialogs.popups().size();
    actions::pressMouse(f.IconImage(17), vbLeftButton, 0, 60, 60);
    ASSERT_EQ(dialogs.popups().size(), popups + 1);
    EXPECT_TRUE(dialogs.popups().last().contains(QStringLiteral(u"上一句")));
}

}  // namespace
}  // namespace Didede
