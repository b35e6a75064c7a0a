// The after-read timers as the learner hears them on the simulated engine and the virtual clock:
// the repeats with their pause, the advance of sentence browse and of the full text, the Chinese
// read-aloud hand-over, the choices at the end of continuous play and the follow scroll of the
// full-text canvas.
#include "Didede/sentence/stepping_fixture.h"

namespace Didede {
namespace {

using AfterRead = SteppingTest;

// Sentence browse reading each sentence `count` times with the pause of interval code `code`,
// going on by itself, the Chinese read-aloud off.
void sentenceBrowse(Form1& f, int count, int code) {
    f.SenReadCount = count;
    f.Timer3Interval = code;
    f.PlayMode = 1;
    f.TM14 = QStringLiteral("0");
}

TEST_F(AfterRead, ThreeReadingsTwoSecondsApartThenTheNextSentence) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = lessonOf(3, 2, engine.backup);
        sentenceBrowse(f, 3, 2000);
        const double studies = f.SpokenNum.toVal();
        f.f = 1;
        f.ShowSentence();
        f.SenPlayCommand_Click();
        // Each reading of 0.4 s ends at the first tick past its end (10 ms later); the pause of
        // 2 s follows every reading, the third included, and the next sentence comes after it.
        EXPECT_EQ(seeksDuring(7300),
                  QStringList({QStringLiteral("0 1.5"), QStringLiteral("2410 1.5"),
                               QStringLiteral("4820 1.5"), QStringLiteral("7230 2.5")}));
        EXPECT_EQ(f.f.toVal(), 2);
        // Counted for the sentence shown first and for the one stepped to.
        EXPECT_GE(f.SpokenNum.toVal(), studies + 1);
        EXPECT_EQ(lessons::recordField(f.BasicLabel(2).caption(), 13), QStringLiteral("1"));
        platform::forms::Forms::reset();
    }
}

TEST_F(AfterRead, ReadCountOneGoesStraightOnAfterThePause) {
    Form1& f = lessonOf(3, 2);
    sentenceBrowse(f, 1, 1000);
    f.f = 1;
    f.ShowSentence();
    f.SenPlayCommand_Click();
    EXPECT_EQ(seeksDuring(1500),
              QStringList({QStringLiteral("0 1.5"), QStringLiteral("1410 2.5")}));
}

TEST_F(AfterRead, TheReadAloudSwitchDecidesWhatFollowsTheLastReading) {
    const struct {
        int mode;
        const char* tm14;
        bool advances;
        bool handsOver;
    } cases[] = {
        {1, "0", true, false}, {1, "1", false, true}, {1, "", false, true},
        {1, "2", false, true}, {2, "0", true, false}, {2, "1", false, true},
        {2, "", false, true},  {2, "2", false, true}, {4, "0", false, false},
        {4, "1", false, true}, {4, "", false, false}, {4, "2", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", TM14 \"" << c.tm14 << "\"");
        Form1& f = lessonOf(3, c.mode);
        f.AllReadCount = 2;
        f.SenReadCount = 2;
        f.WriteReadCount = 2;
        f.Timer3Interval = 1000;
        f.Timer4Interval = 1000;
        f.Timer5Interval = 1000;
        f.PlayMode = 1;
        f.TM24 = QStringLiteral("1");
        f.SeeMode = 1;
        f.TM14 = QString::fromLatin1(c.tm14);
        f.f = 1;
        f.ShowSentence();
        spoken.clear();
        f.SenPlayCommand_Click();
        QStringList expected = {QStringLiteral("1.5"), QStringLiteral("1.5")};
        if (c.advances) {
            expected << QStringLiteral("2.5");
        }
        EXPECT_EQ(startsDuring(2900), expected);
        EXPECT_EQ(f.f.toVal(), c.advances ? 2 : 1);
        EXPECT_EQ(spoken, c.handsOver ? QStringList{QStringLiteral("zh: 中文1")} : QStringList());
        platform::forms::Forms::reset();
    }
}

TEST_F(AfterRead, TheOtherModesRepeatAndStay) {
    const struct {
        int mode;
        Variant Form1::*count;
    } cases[] = {{4, &Form1::WriteReadCount},
                 {7, &Form1::PenReadCount},
                 {8, &Form1::ClickReadCount},
                 {10, &Form1::OrderReadCount},
                 {11, &Form1::BackReadCount}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Form1& f = lessonOf(3, c.mode);
        f.*c.count = 3;
        f.TM14 = QStringLiteral("0");
        f.f = 2;
        f.ShowSentence();  // the design interval of 10 ms
        f.SenPlayCommand_Click();
        EXPECT_EQ(startsDuring(3000), QStringList({QStringLiteral("2.5"), QStringLiteral("2.5"),
                                                   QStringLiteral("2.5")}));
        EXPECT_EQ(f.f.toVal(), 2);
        EXPECT_EQ(f.CurrentReadCount.toVal(), 3);
        platform::forms::Forms::reset();
    }
}

TEST_F(AfterRead, ACountLoweredDuringASeriesNeitherRepeatsNorAdvances) {
    Form1& f = lessonOf(3, 2);
    sentenceBrowse(f, 3, 1000);
    f.f = 1;
    f.ShowSentence();
    f.SenPlayCommand_Click();
    EXPECT_EQ(startsDuring(1500).size(), 2);  // the second reading has begun
    f.SenReadCount = 1;
    EXPECT_TRUE(startsDuring(3000).isEmpty());
    EXPECT_EQ(f.CurrentReadCount.toVal(), 2);
    EXPECT_EQ(f.f.toVal(), 1);
}

TEST_F(AfterRead, SentenceBrowseStaysWhenAskedTo) {
    Form1& f = lessonOf(3, 2);
    sentenceBrowse(f, 1, 1000);
    f.PlayMode = 0;
    f.f = 1;
    f.ShowSentence();
    f.SenPlayCommand_Click();
    EXPECT_EQ(startsDuring(3000), QStringList{QStringLiteral("1.5")});
    EXPECT_EQ(f.f.toVal(), 1);
}

TEST_F(AfterRead, SentenceBrowseAtTheLastItemOfASortedOrderRunsTheLessonEnd) {
    for (const bool autoNext : {false, true}) {
        SCOPED_TRACE(autoNext);
        Form1& f = lessonOf(3, 2);
        sentenceBrowse(f, 1, 1000);
        form2().AutoNextLesson.setChecked(autoNext);
        sortedOrder(f, {2, 3, 1});
        f.SenNextCommand_Click();
        f.SenNextCommand_Click();
        EXPECT_EQ(f.f.toVal(), 1);
        // The last item's reading, the pause, then the lesson end: the first sentence of the
        // order, played half a second later, or the next lesson.
        QStringList expected = {QStringLiteral("3.5"), QStringLiteral("1.5")};
        // The next lesson (past the course's last, its first) opens at its first sentence and
        // plays it; its sorted order then makes the order's first sentence current and plays that
        // (sentence 1 again in this lesson).
        if (autoNext) {
            expected << QStringLiteral("1.5") << QStringLiteral("1.5");
        } else {
            expected << QStringLiteral("2.5");
        }
        EXPECT_EQ(startsDuring(2000), expected);
        EXPECT_EQ(f.f.toVal(), autoNext ? 1 : 2);
        EXPECT_EQ(f.LessonIndex.toVal(), autoNext ? 1 : 2);
        platform::forms::Forms::reset();
    }
}

// The full text reading each sentence once with a pause of one second, continuous play on.
void fullText(Form1& f) {
    f.AllReadCount = 1;
    f.Timer5Interval = 1000;
    f.TM14 = QStringLiteral("0");
    f.TM24 = QStringLiteral("1");
    f.SeeMode = 1;
}

TEST_F(AfterRead, TheFullTextPlaysOnOnlyThroughItsGate) {
    const struct {
        const char* name;
        const char* tm24;
        int seeMode;
        bool advances;
    } cases[] = {{"continuous play", "1", 1, true},
                 {"continuous play off", "0", 1, false},
                 {"after a click in the word list", "1", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonOf(3, 1);
        fullText(f);
        f.TM24 = QString::fromLatin1(c.tm24);
        f.SeeMode = c.seeMode;
        f.f = 1;
        f.ShowSentence();
        f.Picture7(16).setVisible(true);
        f.SenPlayCommand_Click();
        EXPECT_EQ(startsDuring(1500),
                  c.advances ? QStringList({QStringLiteral("1.5"), QStringLiteral("2.5")})
                             : QStringList{QStringLiteral("1.5")});
        EXPECT_EQ(f.f.toVal(), c.advances ? 2 : 1);
        EXPECT_EQ(f.Picture7(16).isVisible(), !c.advances) << "the tip goes with the advance";
        platform::forms::Forms::reset();
    }
}

TEST_F(AfterRead, TheEndOfContinuousPlayFollowsTheReadEndChoice) {
    const struct {
        const char* name;
        int item;
        QStringList starts;
        int sentence;
        bool nextLesson;
    } cases[] = {
        {"停止播放", 0, {QStringLiteral("3.5")}, 3, false},
        {"返回首句重新播放", 1, {QStringLiteral("3.5"), QStringLiteral("1.5")}, 1, false},
        // The next lesson, past the course's last its first, plays its first sentence.
        {"跳转下一课", 2, {QStringLiteral("3.5"), QStringLiteral("1.5")}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonOf(3, 1);
        fullText(f);
        for (int i = 0; i <= 2; ++i) {
            form2().ReadEnd(i).setChecked(i == c.item);
        }
        f.f = 3;
        f.ShowSentence();
        f.AllWordMainPicture.setTop(-600);
        f.MainPicture.setTop(-900);
        f.AllWordMoveImage.setTop(1000);
        f.MoveImage.setTop(1200);
        f.SenPlayCommand_Click();
        EXPECT_EQ(startsDuring(2000), c.starts);
        EXPECT_EQ(f.f.toVal(), c.sentence);
        EXPECT_EQ(f.LessonIndex.toVal(), c.nextLesson ? 1 : 2);
        if (c.item == 1) {
            const float thumb = 255 * f.DpiRatio;
            EXPECT_EQ(f.MainPicture.top(), 0);
            EXPECT_EQ(f.MoveImage.top(), thumb);
            EXPECT_EQ(f.AllWordMoveImage.top(), thumb);
        } else if (!c.nextLesson) {
            EXPECT_EQ(f.MainPicture.top(), -900);
            EXPECT_EQ(f.MoveImage.top(), 1200);
        }
        platform::forms::Forms::reset();
    }
}

// A click on a sentence's horn while continuous play runs starts that sentence's series afresh:
// whether the sentence before has been read (its pause pending) or not, the play goes on from
// the clicked sentence to the lesson's end and into the next lesson.
TEST_F(AfterRead, AHornClickDuringContinuousPlayGoesOnFromItsSentence) {
    const struct {
        const char* when;
        qint64 at;  // ms after sentence 1 began
    } cases[] = {
        {"while sentence 1 plays", 200},
        {"in the pause after it", 600},
        {"just before the pause ends", 1350},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Form1& f = lessonOf(3, 1);
        fullText(f);
        for (int i = 0; i <= 2; ++i) {
            form2().ReadEnd(i).setChecked(i == 2);
        }
        f.f = 1;
        f.ShowSentence();
        f.SenPlayCommand_Click();
        clock_.advance(c.at);
        ASSERT_EQ(f.f.toVal(), 1);
        f.AllVoiceImage(3).raiseMouseDown(1, 0, 0, 0);
        f.AllVoiceImage(3).raiseMouseUp(1, 0, 0, 0);
        ASSERT_EQ(f.f.toVal(), 3);
        // Sentence 3 read (0.4 s), its pause (1 s): the next lesson, past the course's last its
        // first.
        clock_.advance(2000);
        EXPECT_EQ(f.LessonIndex.toVal(), 1) << "the play went on into the next lesson";
        EXPECT_EQ(f.f.toVal(), 1);
        platform::forms::Forms::reset();
    }
}

TEST_F(AfterRead, TheFullTextFollowsTheUnderlinedWordsDownTheCanvas) {
    Form1& f = lessonOf(3, 1);
    const float r = f.DpiRatio;
    // The viewport 3000 high, the track between the buttons 4000 long, the thumb 300 high.
    f.AllWordTextPicture.setHeight(3000);
    f.AllWordUpCommand.setTop(0);
    f.AllWordDownCommand.setTop(4000);
    f.AllWordMoveImage.setHeight(300);
    const int last = f.AllWordTextLabel.count() - 1;
    ASSERT_GE(last, 2);
    const struct {
        const char* name;
        float canvasHeight, canvasTop, wordTop;
        float expectedTop;
        float expectedThumb;  // < 0: the thumb does not move
    } cases[] = {
        {"the words in view", 9000, 0, 2000, 0, -1},
        {"half a page down", 9000, 0, 3200, -1500,
         static_cast<float>(25 * (4000 - 300 - 255 * r) / 100 + 255 * r)},
        {"less than half a page left", 5000, -1500, 4400, -2000,
         static_cast<float>(100 * (4000 - 300 - 255 * r) / 100 + 255 * r)},
        {"a canvas no taller than the viewport", 2800, 0, 2900, 200, 255 * r},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 1; i <= last; ++i) {
            f.AllWordLine(i).setVisible(false);
        }
        // The underline of label 2 is the last one shown; label `last` is not underlined.
        f.AllWordLine(1).setVisible(true);
        f.AllWordLine(2).setVisible(true);
        f.AllWordTextLabel(2).setTop(c.wordTop);
        f.AllWordTextLabel(2).setHeight(300);
        f.AllWordMainPicture.setHeight(c.canvasHeight);
        f.AllWordMainPicture.setTop(c.canvasTop);
        f.AllWordMoveImage.setTop(777);
        f.TM24 = QStringLiteral("0");  // the scroll runs without an advance
        f.AllNextSen();
        EXPECT_EQ(f.AllWordMainPicture.top(), c.expectedTop);
        EXPECT_FLOAT_EQ(f.AllWordMoveImage.top(), c.expectedThumb < 0 ? 777 : c.expectedThumb);
    }
}

}  // namespace
}  // namespace Didede
