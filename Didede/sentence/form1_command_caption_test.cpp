// The lesson-end captions by the tick of "自动跳转下一课", and the word panels' end buttons at the
// first and the last word.
#include "Didede/menus/form2.h"
#include "Didede/sentence/sentence_fixture.h"

namespace Didede {
namespace {

using Captions = SentenceTest;

// The six buttons whose captions change together: "下一课" when ticked, "首句" when unticked.
// VoiceModeCommand(0) is checked apart because its unticked caption is "首词".
std::vector<platform::forms::CommandButton*> sentenceEnds(Form1& f) {
    return {&f.SenBegainCommand,  &f.WriteCommand(0),     &f.WriteModeCommand(3),
            &f.WordBegainCommand, &f.OrderModeCommand(0), &f.BackModeCommand(0)};
}

TEST_F(Captions, TickedTheLessonEndsLeadToTheNextLesson) {
    // The second pass repeats the checks after ScaleForDisplay(120), so a position computed
    // without the display ratio fails there.
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        Form1& f = withPlainLesson(2);
        if (dpi != 96) {
            f.ScaleForDisplay(dpi);
        }
        // Read only after the scaling, since the expected positions below are design distances
        // times the ratio now in force.
        const float r = f.DpiRatio;
        form2().AutoNextLesson.setChecked(true);
        f.CommandCaption();
        EXPECT_EQ(f.SenEndAction, QStringLiteral("进入下一课"));
        EXPECT_EQ(f.WordEndAction, QStringLiteral("进入下一课"));
        for (platform::forms::CommandButton* b : sentenceEnds(f)) {
            EXPECT_EQ(b->caption(), QStringLiteral("下一课")) << b->name().toStdString();
        }
        EXPECT_EQ(f.VoiceModeCommand(0).caption(), QStringLiteral("下一课"));
        EXPECT_EQ(f.Label1(131).caption(), QStringLiteral("继续点击将进入下一课，点击“■”返回首句"));
        EXPECT_FLOAT_EQ(f.Picture7(15).width(), f.Label1(131).width() + 140 * r);
        // The button's left plus those of Picture4 and VideoModePicture: the hint panel has to
        // line up with the button through both offsets.
        EXPECT_FLOAT_EQ(f.Picture7(15).left(), f.VideoBegainCommand.left() + f.Picture4.left() +
                                                   f.VideoModePicture.left());
        EXPECT_FLOAT_EQ(f.Picture7(17).top(), -2085 * r);
        // Ends the pass with the forms dropped, so the next size does not start from this one's
        // scaling; f must not be used after it.
        platform::forms::Forms::reset();
    }
}

TEST_F(Captions, UntickedTheyLeadBackToTheFirstSentenceOrWord) {
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        Form1& f = withPlainLesson(2);
        if (dpi != 96) {
            f.ScaleForDisplay(dpi);
        }
        const float r = f.DpiRatio;
        // Ticked first, so that the hint has its text and the panels their ticked places before
        // the untick has to move them.
        form2().AutoNextLesson.setChecked(true);
        f.CommandCaption();
        const QString hint = f.Label1(131).caption();
        form2().AutoNextLesson.setChecked(false);  // read afresh at every call
        f.CommandCaption();
        EXPECT_EQ(f.SenEndAction, QStringLiteral("返回首句"));
        EXPECT_EQ(f.WordEndAction, QStringLiteral("返回首词"));
        for (platform::forms::CommandButton* b : sentenceEnds(f)) {
            EXPECT_EQ(b->caption(), QStringLiteral("首句")) << b->name().toStdString();
        }
        EXPECT_EQ(f.VoiceModeCommand(0).caption(), QStringLiteral("首词"));
        EXPECT_EQ(f.Label1(131).caption(), hint);  // unchanged
        // A negative left puts the hint panel out of sight, which is why its old caption may stay.
        EXPECT_FLOAT_EQ(f.Picture7(15).left(), -4160 * r);
        EXPECT_FLOAT_EQ(f.Picture7(17).top(), -3085 * r);
        platform::forms::Forms::reset();
    }
}

TEST_F(Captions, TheWordPanelsSwapTheirButtonsAtTheEndsOfTheWordList) {
    Form1& f = withPlainLesson(2);
    // The end buttons show exactly when next is false, the look-alikes exactly when back is false;
    // ticked only picks the caption. The last row has both false and so expects both.
    const struct {
        const char* name;
        bool next, back;  // Command1 and Command5 enabled
        bool ticked;
        bool endShown;    // Command6 and VoiceModeCommand(0)
        const char* end;  // Command6's caption when shown
        bool lookAlikes;  // Command7(3) and (4) shown, Command5 hidden
    } cases[] = {
        {"a middle word", true, true, true, false, "", false},
        {"the last word, ticked", false, true, true, true, "下一课", false},
        {"the last word, unticked", false, true, false, true, "首词", false},
        {"the first word", true, false, true, false, "", true},
        {"the first word is the last", false, false, false, true, "首词", true},
    };
    // One form serves all rows without a reset, so each call must also undo the row before: "the
    // first word" hides the Command6 that the unticked last word showed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The enabled states are set by hand as the input, without stepping through the words.
        f.Command1.setEnabled(c.next);
        f.Command5.setEnabled(c.back);
        form2().AutoNextLesson.setChecked(c.ticked);
        f.SetCurrentNext();
        EXPECT_EQ(f.Command6.isVisible(), c.endShown);
        EXPECT_EQ(f.VoiceModeCommand(0).isVisible(), c.endShown);
        if (c.endShown) {
            EXPECT_EQ(f.Command6.caption(), QString::fromUtf8(c.end));
        }
        EXPECT_EQ(f.Command5.isVisible(), !c.lookAlikes);
        EXPECT_EQ(f.Command7(3).isVisible(), c.lookAlikes);
        EXPECT_EQ(f.Command7(4).isVisible(), c.lookAlikes);
    }
}

}  // namespace
}  // namespace Didede
