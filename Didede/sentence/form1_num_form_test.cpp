// The study-count strip beside the current sentence in each mode (screen twips: the main window's
// origin plus the offsets of the controls it follows), hidden where the mode has no place for it
// or its row is scrolled out of view; and the settle delay that places it again.
#include "Didede/menus/form2.h"
#include "Didede/sentence/sentence_fixture.h"
#include "Didede/video/form15.h"
#include "Didede/video/form32.h"

namespace Didede {
namespace {

class NumForm : public SentenceTest {
  protected:
    // The lesson with the counts switched on, the window moved off the screen's origin.
    Form1& withCountsOn() {
        Form1& f = withPlainLesson(3);
        f.move(600, 450);
        form2().ShowNumForm.setCaption(QStringLiteral("隐藏句子学习次数"));
        form2().ShowNumForm.setEnabled(true);
        f.f = 2;
        return f;
    }
    // The last word label of the sentence line: word 2 at 1000, 300, 600 × 300.
    static platform::forms::Label& lastWord(Form1& f, const QString& caption) {
        f.SenWordCount = 2;
        f.SenWordLabel.load(1);
        platform::forms::Label& word = f.SenWordLabel.load(2);
        word.setAutoSize(false);
        word.setCaption(caption);
        word.move(1000, 300, 600, 300);
        // Word fill's own line: its blank is wider, so its last word ends further right.
        f.CurrentWordSenLabel.load(1);
        platform::forms::Label& fillWord = f.CurrentWordSenLabel.load(2);
        fillWord.setAutoSize(false);
        fillWord.setCaption(caption);
        fillWord.move(1400, 450, 600, 300);
        return word;
    }
};

TEST_F(NumForm, CountsSwitchedOffHideTheStripInEveryMode) {
    Form1& f = withCountsOn();
    lastWord(f, QStringLiteral("word"));
    form2().ShowNumForm.setCaption(QStringLiteral("显示句子学习次数"));
    for (int mode = 1; mode <= 13; ++mode) {
        SCOPED_TRACE(mode);
        form32().show(&f);
        f.ModeIndex = mode;
        f.SetNumForm();
        EXPECT_FALSE(form32().isVisible());
    }
}

TEST_F(NumForm, TheSentenceLineModesPutItAfterTheLastWord) {
    Form1& f = withCountsOn();
    Form32& strip = form32();
    const struct {
        const char* name;
        const char* caption;
        bool icon;
        float offset;  // from the last word's right end, the icon's width excluded
    } cases[] = {
        {"no icon", "word", false, 90},
        {"no icon, trailing blank", "word ", false, -60},
        {"icon", "word", true, 120},
        {"icon, trailing blank", "word ", true, 60},
    };
    for (int mode : {2, 4, 8, 9, 10, 11}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << mode << " " << c.name);
            lastWord(f, QString::fromLatin1(c.caption));
            f.IconImage(28).setVisible(c.icon);
            f.ModeIndex = mode;
            strip.hide();
            f.SetNumForm();
            // Word fill follows its own line, which has no icon after it (the offset without
            // the icon is the one of the case's blank).
            const bool wordFill = mode == 9;
            const platform::forms::Label& word =
                wordFill ? f.CurrentWordSenLabel(2) : f.SenWordLabel(2);
            const platform::forms::PictureBox& panel =
                wordFill ? f.CurrentWordModePicture : f.SenModePicture;
            const bool icon = c.icon && !wordFill;
            const float offset = icon || !c.icon ? c.offset : (c.offset == 120 ? 90 : -60);
            const float end = f.left() + panel.left() + word.left() + word.width();
            EXPECT_FLOAT_EQ(strip.left(), end + (icon ? f.IconImage(28).width() : 0) + offset);
            EXPECT_FLOAT_EQ(strip.top(), f.top() + panel.top() + word.top() + word.height() / 2 -
                                             strip.height() / 2 - 15);
            EXPECT_TRUE(strip.isVisible());
        }
    }
}

TEST_F(NumForm, ASentenceWithoutWordsFollowsTheTemplateLabel) {
    Form1& f = withCountsOn();
    f.SenWordCount = 0;
    platform::forms::Label& templ = f.SenWordLabel(0);
    templ.setCaption(QStringLiteral("x"));
    templ.move(240, 600, 300, 240);
    f.IconImage(28).setVisible(false);
    f.ModeIndex = 2;
    f.SetNumForm();
    EXPECT_FLOAT_EQ(form32().left(),
                    f.left() + f.SenModePicture.left() + templ.left() + templ.width() + 90);
    EXPECT_TRUE(form32().isVisible());
}

TEST_F(NumForm, ShownWithoutTakingTheKeyboard) {
    Form1& f = withCountsOn();
    lastWord(f, QStringLiteral("word"));
    f.ModeIndex = 2;
    f.SetNumForm();
    ASSERT_TRUE(form32().isVisible());
    EXPECT_EQ(form32().widget()->parentWidget(), f.widget());
    EXPECT_TRUE(form32().widget()->testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(NumForm, TheFullTextFollowsTheRowAndHidesItOutOfView) {
    Form1& f = withCountsOn();
    Form32& strip = form32();
    f.ModeIndex = 1;
    // The viewport and the canvas stand in from the panel's left, as on the screen.
    f.AllWordTextPicture.move(120, 600, 8000, 3000);
    f.AllWordMainPicture.setLeft(60);
    f.AllWordTextLabel.load(1).setHeight(300);
    platform::forms::Image& note = f.NoteImage.load(2);
    note.move(4000, 1200, 240, 240);
    const auto expectedTop = [&] {
        return f.top() + f.AllWordModePicture.top() + f.AllWordTextPicture.top() +
               f.AllWordMainPicture.top() + note.top() + 300.0f / 2 - strip.height() / 2 - 15;
    };
    // In view; a visible note icon (240 wide here) keeps it beyond its right edge.
    for (bool noteShown : {false, true}) {
        SCOPED_TRACE(noteShown);
        note.setVisible(noteShown);
        f.AllWordMainPicture.setTop(0);
        f.SetNumForm();
        EXPECT_FLOAT_EQ(strip.left(), f.left() + f.AllWordModePicture.left() + 120 + 60 +
                                          note.left() + (noteShown ? 240 : 105));
        EXPECT_FLOAT_EQ(strip.top(), expectedTop());
        EXPECT_TRUE(strip.isVisible());
    }
    // Scrolled above the text area, below it, and back.
    const struct {
        float canvasTop;
        bool shown;
    } scrolls[] = {{-1300, false}, {-1100, true}, {1500, true}, {1600, false}, {0, true}};
    for (const auto& s : scrolls) {
        SCOPED_TRACE(s.canvasTop);
        f.AllWordMainPicture.setTop(s.canvasTop);
        f.SetNumForm();
        EXPECT_EQ(strip.isVisible(), s.shown);
    }
    // The flowing layout disables the item: no place in the full text.
    form2().ShowNumForm.setEnabled(false);
    f.SetNumForm();
    EXPECT_FALSE(strip.isVisible());
}

TEST_F(NumForm, TheCoveredTextFollowsTheTypingBoxOfTheRow) {
    Form1& f = withCountsOn();
    Form32& strip = form32();
    f.ModeIndex = 3;
    f.TextPicture.move(0, 600, 8000, 3000);
    f.MainPicture.setTop(0);
    platform::forms::TextBox& box = f.Text2.load(2);
    box.move(500, 900, 3000, 300);
    f.EnglishTextLabel(0).setHeight(300);
    f.SetNumForm();
    EXPECT_FLOAT_EQ(strip.left(), f.left() + f.AllWordModePicture.left() + 500 + 3000 + 60);
    EXPECT_FLOAT_EQ(strip.top(), f.top() + f.AllWordModePicture.top() + 600 + 0 + 900 - 15 + 150 -
                                     strip.height() / 2);
    EXPECT_TRUE(strip.isVisible());
    f.MainPicture.setTop(-1000);  // the row above the viewport
    f.SetNumForm();
    EXPECT_FALSE(strip.isVisible());
    f.MainPicture.setTop(0);
    f.SetNumForm();
    EXPECT_TRUE(strip.isVisible());
}

TEST_F(NumForm, FreeSpellingPutsItRightOfTheSentenceBox) {
    Form1& f = withCountsOn();
    f.ModeIndex = 7;
    f.RichTextBox2.move(300, 600, 5000, 900);
    f.SetNumForm();
    EXPECT_FLOAT_EQ(form32().left(), f.left() + f.SenModePicture.left() + 300 + 5000 - 15);
    EXPECT_FLOAT_EQ(form32().top(), f.top() + f.SenModePicture.top() + 600 + 60);
    EXPECT_TRUE(form32().isVisible());
}

TEST_F(NumForm, ModesWithoutAPlaceHideIt) {
    Form1& f = withCountsOn();
    lastWord(f, QStringLiteral("word"));
    for (int mode : {5, 6, 12, 13}) {
        SCOPED_TRACE(mode);
        form32().show(&f);
        f.ModeIndex = mode;
        f.SetNumForm();
        EXPECT_FALSE(form32().isVisible());
    }
}

TEST_F(NumForm, TheSettleDelayPlacesItAndTheFullTextTipHidesIt) {
    for (bool tip : {false, true}) {
        SCOPED_TRACE(tip);
        Form1& f = withCountsOn();
        lastWord(f, QStringLiteral("word"));
        f.ModeIndex = 2;
        f.Picture7(16).setVisible(tip);
        clock_.advance(10);  // the deferred start pass places the strip first
        form32().hide();
        form15().show();
        f.SetFocusTimer.setEnabled(false);  // the start's own settle delay starts again
        f.SetFocusTimer.setEnabled(true);
        clock_.advance(499);
        EXPECT_FALSE(form32().isVisible());
        clock_.advance(1);
        EXPECT_FALSE(f.SetFocusTimer.enabled());
        EXPECT_EQ(form32().isVisible(), !tip);
        EXPECT_FALSE(form15().isVisible()) << "the video layout for the mode (SetMovieSize)";
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
