// Playing the current sentence: the arrival rule by mode and read count (and the pending
// after-read timer it cancels), the play button in every mode and at the end of an A-B repeat
// under both engines, the Chinese switch of sentence browse and the click on its background.
#include <QImage>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/sentence/stepping_fixture.h"

namespace Didede {
namespace {

using SentencePlay = SteppingTest;

// Each mode runs with a read count of 0 and of 2. Modes 3 and 5 must play both times; 9, 13, 0 and
// 8888 must never play.
TEST_F(SentencePlay, ArrivalPlaysByTheModeAndItsReadCount) {
    Form1& f = lessonOf(3, 2);
    f.f = 2;
    // The sentence is set up once, outside the loop. The passes then call SenPlaySound directly,
    // so what they see comes from the arrival rule alone.
    f.ShowSentence();
    // The read count of each mode that has one.
    const std::pair<int, Variant*> counts[] = {
        {1, &f.AllReadCount},    {2, &f.SenReadCount},   {4, &f.WriteReadCount},
        {6, &f.RecordReadCount}, {7, &f.PenReadCount},   {8, &f.ClickReadCount},
        {10, &f.OrderReadCount}, {11, &f.BackReadCount}, {12, &f.MiniReadCount},
    };
    for (int mode : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 8888}) {
        for (const int count : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", count " << count);
            Variant* own = nullptr;
            // The other modes' counts stay at 5, so a rule that read the wrong one would play in
            // the pass with count 0. For a mode without a count all nine are 5, and it still must
            // not start.
            for (const auto& [m, variable] : counts) {
                *variable = m == mode ? Variant(count) : Variant(5);
                if (m == mode) {
                    own = variable;
                }
            }
            const bool plays = own ? count > 0 : (mode == 3 || mode == 5);
            f.ModeIndex = mode;
            // A value other than 0, so that the reset is seen even where nothing plays.
            f.CurrentReadCount = 4;
            f.Timer3.setEnabled(true);  // pending for the previous sentence
            f.SenPlaySound();
            EXPECT_EQ(f.CurrentReadCount.toVal(), 0);
            EXPECT_FALSE(f.Timer3.enabled()) << "the previous sentence's timer is cancelled";
            EXPECT_EQ(f.ReadTimer.enabled(), plays);
            // Sentence 2 starts at 2.5 seconds; an empty list means that no play was started.
            EXPECT_EQ(startsDuring(10), plays ? QStringList{QStringLiteral("2.5")} : QStringList());
            // SenPlaySound turns the watcher on but does not turn it off when the mode stays
            // silent, so it is cleared here, or the next silent pass would find it still running.
            f.ReadTimer.setEnabled(false);
        }
    }
}

// Modes 9 and 13 do not play on arrival, yet the button must start them: its handler calls
// PlaySentence without asking the arrival rule.
TEST_F(SentencePlay, ThePlayButtonPlaysInEveryModeWhateverItsCount) {
    for (int mode : {2, 9, 13}) {
        SCOPED_TRACE(mode);
        Form1& f = lessonOf(3, mode);
        f.f = 3;
        f.ShowSentence();
        f.CurrentReadCount = 2;
        platform::testing::click(f.SenPlayCommand);
        EXPECT_EQ(f.CurrentReadCount.toVal(), 0);
        EXPECT_TRUE(f.ReadTimer.enabled());
        EXPECT_EQ(startsDuring(10), QStringList{QStringLiteral("3.5")});
        platform::forms::Forms::reset();
    }
}

TEST_F(SentencePlay, ThePlayButtonEndsAnABRepeatUnderBothEngines) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = lessonOf(3, 2, engine.backup);
        // Sentence 2 with a start of 12.5 seconds.
        f.BasicLabel(2).setCaption(lessons::replaceRecordField(
            lessons::replaceRecordField(f.BasicLabel(2).caption(), 2, QStringLiteral("2.25")), 3,
            QStringLiteral("2.75")));
        f.f = 2;
        f.ShowSentence();
        // Repeat points inside the sentence, in the unit of the engine, both different from the
        // record's times, so the values checked below can only come from the record.
        f.S1 = at(engine.backup, 2.3);
        f.S2 = at(engine.backup, 2.6);
        f.ABReadCommand.setCaption(QStringLiteral("A-B复读"));
        f.ABReadStep = 3;
        f.Picture7(39).setVisible(true);
        f.SenPlayCommand_Click();
        // The backup engine counts in milliseconds, so 2.25 becomes 2250; the other one keeps the
        // record's text as it is.
        EXPECT_EQ(f.S1.toText(), engine.backup ? QStringLiteral("2250") : QStringLiteral("2.25"));
        EXPECT_EQ(f.S2.toText(), engine.backup ? QStringLiteral("2750") : QStringLiteral("2.75"));
        EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("A-B"));
        EXPECT_EQ(f.ABReadStep.toVal(), 0);
        EXPECT_FALSE(f.Picture7(39).isVisible());
        // The start is reported in seconds under both engines, so one expected value serves for
        // both.
        EXPECT_EQ(startsDuring(10), QStringList{QStringLiteral("2.25")});
        platform::forms::Forms::reset();
    }
}

TEST_F(SentencePlay, OnlyTheStartPointChosenKeepsTheABState) {
    Form1& f = lessonOf(3, 2);
    f.f = 2;
    f.ShowSentence();
    // With only the start point chosen the caption is not yet "A-B复读", so the handler leaves S1
    // alone and the play begins at 2.7, not at the sentence's own 2.5.
    f.S1 = QStringLiteral("2.7");
    f.ABReadCommand.setCaption(QStringLiteral("结束点"));
    f.ABReadStep = 1;
    f.Picture7(39).setVisible(true);
    f.SenPlayCommand_Click();
    EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("结束点"));
    EXPECT_EQ(f.ABReadStep.toVal(), 1);
    EXPECT_TRUE(f.Picture7(39).isVisible());
    EXPECT_EQ(startsDuring(10), QStringList{QStringLiteral("2.7")});
}

TEST_F(SentencePlay, TheChineseSwitchTurnsTheChineseAndTheNoteOnAndOff) {
    Form1& f = lessonOf(3, 2);
    // The handler changes the picture only if its file exists, so both are made here for the
    // picture check below.
    makeFolder(QStringLiteral("\\Bitmap"));
    for (const char* name : {"check_0.jpg", "check_1.jpg"}) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(
            platform::files::resolve(QStringLiteral("\\Bitmap\\") + QLatin1String(name)), "JPG"));
    }
    const struct {
        // Only a value equal to 1 switches off, and the text "1" counts as equal. Zero, empty and
        // 7 switch on.
        Variant before;
        bool on;
        bool byLabel;
    } cases[] = {
        {Variant(1), false, false},
        {Variant(0), true, false},
        {Variant(), true, true},
        {Variant(7), true, false},
        {Variant(QStringLiteral("1")), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.toText().toStdString());
        f.SenChineseCheck = c.before;
        if (c.byLabel) {
            platform::testing::click(f.SenShowChineseLabel);
        } else {
            platform::testing::click(f.SenChineseCheckImage);
        }
        // The setting is stored as a plain 0 or 1 whatever it held before: 7 becomes 1.
        EXPECT_EQ(f.SenChineseCheck.toVal(), c.on ? 1 : 0);
        EXPECT_EQ(f.SenChineseCheckImage.picture(),
                  platform::files::resolve(c.on ? QStringLiteral("\\Bitmap\\check_1.jpg")
                                                : QStringLiteral("\\Bitmap\\check_0.jpg")));
        // The Chinese line is switched by the handler itself, the note controls through
        // ShowNoteLine; all three must agree with the new state.
        for (platform::forms::Control* shown : std::initializer_list<platform::forms::Control*>{
                 &f.SenChineseLabel, &f.NoneNotePicture, &f.SenNoteText}) {
            EXPECT_EQ(shown->isVisible(), c.on) << shown->name().toStdString();
        }
    }
}

// No picture files are made here. The two calls go from on to off and back, so neither direction
// may depend on a picture being found.
TEST_F(SentencePlay, TheChineseSwitchWorksWithoutItsPictures) {
    Form1& f = lessonOf(3, 2);
    f.SenChineseCheck = 1;
    f.SenChineseCheckImage_Click();
    EXPECT_EQ(f.SenChineseCheck.toVal(), 0);
    EXPECT_FALSE(f.SenChineseLabel.isVisible());
    f.SenChineseCheckImage_Click();
    EXPECT_EQ(f.SenChineseCheck.toVal(), 1);
    EXPECT_TRUE(f.SenNoteText.isVisible());
}

TEST_F(SentencePlay, AClickOnThePanelBackgroundPutsTheWordCardAway) {
    Form1& f = lessonOf(3, 2);
    // The card is open and the edit mode on beforehand, so the click has both to undo.
    wordPictureForm().show();
    f.WordEditMode = true;
    f.SenModePicture_Click();
    EXPECT_FALSE(wordPictureForm().isVisible());
    EXPECT_FALSE(f.WordEditMode);
}

}  // namespace
}  // namespace Didede
