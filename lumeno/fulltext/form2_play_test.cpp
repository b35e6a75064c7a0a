// Playback on the full-text page as a learner hears it, on the simulated engine and the virtual
// clock: each sentence the read count of times with the pause between, then the next; a click on
// a word plays its sentence; the lesson end opens the next lesson; F11 loops a stretch.
#include <gtest/gtest.h>

#include <cmath>

#include "lumeno/fulltext/form2_fixture.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form7.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/user_list.h"
#include "platform/forms/keys.h"
#include "platform/media/media_player.h"
#include "platform/media/real_player.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;
using platform::testing::click;
using platform::testing::pressKey;
using testing::lessonOf;

struct EngineCode {
    const char* name;
    const char* code;  // 播放器
    int tolerance;     // how late the engine's end watcher may halt (ms)
};
const EngineCode kEngines[] = {
    {"media player", "1", 12}, {"MCI", "3", 12}, {"RealAudio", "2", 110}};

class FullTextPlayTest : public testing::FullTextTest {
  protected:
    // Opens the window on `lesson` with engine `engine`; `reads`, `pause` and `continuous` as
    // stored settings; layout 2.
    Form2& openWith(const QString& lesson, const char* engine, const char* reads, const char* pause,
                    bool continuous) {
        settings[1] = QString::fromUtf8(reads);
        settings[2] = QString::fromUtf8(pause);
        settings[4] = continuous ? QStringLiteral("True") : QStringLiteral("False");
        beginOn(lesson, engine);
        return open();
    }
    static bool playing() {
        Form6& main = form6();
        if (main.Option2.value()) {
            return form16().RealAudio1().isPlaying();
        }
        if (main.Option5.value()) {
            return main.MMControl1.mode() == platform::media::MciDevice::Playing;
        }
        return form14().WindowsMediaPlayer1().playState() == platform::media::MediaPlayer::Playing;
    }
    static double position() {
        Form6& main = form6();
        if (main.Option2.value()) {
            return static_cast<double>(form16().RealAudio1().position()) / 1000;
        }
        if (main.Option5.value()) {
            return static_cast<double>(main.MMControl1.position()) / 1000;
        }
        return form14().WindowsMediaPlayer1().currentPosition();
    }
    // One play: when it started and stopped (ms from the start of the watch), and from where.
    struct Play {
        int start = 0;
        int stop = -1;
        double from = 0;
        double to = 0;
    };
    // Watches the engine for `ms` milliseconds, a millisecond at a time.
    QList<Play> watch(int ms, bool playingNow) {
        QList<Play> plays;
        bool was = playingNow;
        if (was) {
            plays.append(Play{0, -1, form6().kv1.toVal(), 0});
        }
        for (int t = 1; t <= ms; ++t) {
            clock.advance(1);
            const bool now = playing();
            if (now && !was) {
                plays.append(Play{t, -1, form6().kv1.toVal(), 0});
            } else if (!now && was && !plays.isEmpty()) {
                plays.last().stop = t;
                plays.last().to = position();
            }
            was = now;
        }
        return plays;
    }
    static int labelOf(Form2& w, const char* caption, int nth = 1) {
        for (int i = 1; i < w.Label1.count(); ++i) {
            if (w.Label1(i).caption() == QString::fromUtf8(caption) && --nth == 0) {
                return i;
            }
        }
        return 0;
    }
    // The runs of the sentence whose end label is the `nth` one, underlined or not.
    static QList<bool> underlines(Form2& w) {
        QList<bool> out;
        for (int i = 1; i < w.Line5.count(); ++i) {
            out.append(w.Line5(i).isVisible());
        }
        return out;
    }
};

TEST_F(FullTextPlayTest, ThreeReadsTwoSecondsApartThenTheNextSentenceInEveryEngine) {
    for (const EngineCode& e : kEngines) {
        SCOPED_TRACE(e.name);
        platform::forms::Forms::reset();
        Form2& w = openWith(lessonOf(3), e.code, "3", "2", true);
        EXPECT_EQ(w.Timer6.interval(), 2010);
        // Continuous play starts the first sentence as soon as the page is laid out.
        EXPECT_TRUE(w.Command6.isEnabled());
        const QList<Play> plays = watch(14500, playing());
        ASSERT_GE(plays.size(), 4);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_DOUBLE_EQ(plays[k].from, 10);
            EXPECT_GT(plays[k].to, 12);
            EXPECT_LE(plays[k].to, 12 + e.tolerance / 1000.0);
            // The pause after each play: 2 s and the 10 ms every pause adds.
            EXPECT_NEAR(plays[k + 1].start - plays[k].stop, 2010, e.tolerance);
        }
        EXPECT_DOUBLE_EQ(plays[3].from, 20);
        EXPECT_EQ(w.Label17.caption(), QStringLiteral("第2句。"));
        EXPECT_DOUBLE_EQ(form6().kv2.toVal(), 22);
    }
}

TEST_F(FullTextPlayTest, ReadsZeroShowsTheSentenceAndPlaysNothing) {
    Form2& w = openWith(lessonOf(2), "1", "0", "0", true);
    EXPECT_FALSE(playing());
    EXPECT_FALSE(w.Command6.isEnabled());
    EXPECT_EQ(w.Label17.caption(), QStringLiteral("第1句。"));
    const int last = labelOf(w, ".");
    ASSERT_GT(last, 0);
    EXPECT_TRUE(w.Line5(1).isVisible());
    EXPECT_TRUE(w.Line5(last).isVisible());
    EXPECT_FALSE(w.Line5(last + 2).isVisible()) << "the next sentence";
    EXPECT_DOUBLE_EQ(form6().kv1.toVal(), 10);
    EXPECT_TRUE(watch(5000, false).isEmpty());
    // A word click plays nothing either.
    click(w.Label1(labelOf(w, "number", 2)));
    EXPECT_DOUBLE_EQ(form6().kv1.toVal(), 20);
    EXPECT_FALSE(playing());
}

TEST_F(FullTextPlayTest, LoweringTheReadsBelowThePlaysMadeEndsAfterThisPlay) {
    Form2& w = openWith(lessonOf(2), "1", "3", "0", true);
    const QList<Play> first = watch(2100, true);
    ASSERT_EQ(first.size(), 2) << "the second play has begun";
    click(w.Label9, vbRightButton);
    click(w.Label9, vbRightButton);
    EXPECT_EQ(w.Label9.caption(), QStringLiteral("1"));
    const QList<Play> rest = watch(6000, true);
    ASSERT_EQ(rest.size(), 1) << "only the play under way";
    EXPECT_DOUBLE_EQ(form6().kv1.toVal(), 10);
    EXPECT_TRUE(w.Line5(1).isVisible());
}

TEST_F(FullTextPlayTest, TheAmericanVoiceReadsTheLastTwoTimesUpToTheStar) {
    Form2& w =
        openWith(QStringLiteral("*One two.#一二。#000# #10#12#30.5#32.25*"), "1", "1", "0", false);
    form6().Option4.setValue(true);
    click(w.Label1(labelOf(w, "two")));
    EXPECT_DOUBLE_EQ(form6().kv1.toVal(), 30.5);
    EXPECT_DOUBLE_EQ(form6().kv2.toVal(), 32.25);
    EXPECT_DOUBLE_EQ(form6().rv2.toVal(), 32.25);
    form6().Option3.setValue(true);
    click(w.Label1(labelOf(w, "One")));
    EXPECT_DOUBLE_EQ(form6().kv1.toVal(), 10);
    EXPECT_DOUBLE_EQ(form6().kv2.toVal(), 12);
}

TEST_F(FullTextPlayTest, TheMaskKeepsTheFullWidthStopsAndAClickShowsTheChinese) {
    settings[3] = QStringLiteral("0");
    Form2& w = openWith(QStringLiteral("*Hello, world!#你好，世界！#000# #1#2#1#2*"), "1", "1", "0",
                        false);
    click(w.Label1(labelOf(w, "world")));
    EXPECT_EQ(w.Label12(9).caption(), QStringLiteral("■■，■■！"));
    EXPECT_TRUE(w.Label12(9).isVisible());
    EXPECT_FALSE(w.Label17.isVisible());
    EXPECT_EQ(w.Label17.caption(), QStringLiteral("你好，世界！"));
    click(w.Label12(9));
    EXPECT_TRUE(w.Label17.isVisible());
    EXPECT_FALSE(w.Label12(9).isVisible());
    // The next sentence masks again; "   中文：" turns the line on for good.
    click(w.Label1(labelOf(w, "Hello")));
    EXPECT_TRUE(w.Label12(9).isVisible());
    click(w.tla);
    EXPECT_EQ(w.Check2.value(), 1);
    EXPECT_TRUE(w.Label17.isVisible());
    EXPECT_FALSE(w.Label12(9).isVisible());
    click(w.tla);
    EXPECT_EQ(w.Check2.value(), 0);
    EXPECT_FALSE(w.Label17.isVisible());
}

TEST_F(FullTextPlayTest, ASentenceBelowTheViewMovesThePageUpByHalfAView) {
    Form2& w = openWith(lessonOf(40), "1", "0", "0", false);
    const float H = w.Picture1.height();
    const float half = std::floor(std::round(H) / 2);
    ASSERT_GT(w.Picture6.height(), 3 * H);
    float top = w.Picture6.top();
    bool moved = false;
    for (int k = 1; k <= 40; ++k) {
        const float before = w.Picture6.top();
        w.PlaySentence();
        const float now = w.Picture6.top();
        if (now != before) {
            const bool byHalf = std::abs(now - (before - half)) < 0.5f;
            const bool atBottom = std::abs(now - (H - w.Picture6.height())) < 0.5f;
            EXPECT_TRUE(byHalf || atBottom) << k;
            moved = true;
        }
        EXPECT_LE(now, top) << "the page never moves back down";
        top = now;
    }
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(w.Picture6.top(), H - w.Picture6.height()) << "the last sentence at the bottom";
}

TEST_F(FullTextPlayTest, TheLastSentenceOpensTheNextLessonWithItsMarksSaved) {
    addRecording(QStringLiteral("\\sound\\1\\3.mp3"));
    Form2& w =
        openWith(QStringLiteral("*Big cats.#大猫。#000# #1#1.5#1#1.5*"), "1", "1", "0", true);
    Form6& main = form6();
    ASSERT_EQ(main.Check2.value(), 1);
    // A Ctrl release marks "cats" while the sentence plays.
    int ctrl = platform::forms::vbKeyControl;
    w.Form_KeyDown(ctrl, 2);
    click(w.Label1(labelOf(w, "cats")));
    w.Form_KeyUp(ctrl, 0);
    EXPECT_EQ(w.Label1(labelOf(w, "cats")).foreColor(), w.Labelcol.foreColor());
    EXPECT_EQ(main.Label18(4).caption(), QStringLiteral("1"));
    clock.advance(1000);
    EXPECT_EQ(main.CurrentLesson.toVal(), 3);
    EXPECT_TRUE(form2().isVisible());
    EXPECT_EQ(main.kewen, testing::sampleLesson(1, 3));
    EXPECT_TRUE(read(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("1")))
                    .contains(QStringLiteral("Big cats☆.")));
}

// The free spelling box open with letters typed over the page when continuous play reaches the
// lesson's end: the next lesson's page would take them away, so the turn waits (the clock runs far
// past it) with the box, its text and the keyboard as they were; closed, the next lesson opens.
TEST_F(FullTextPlayTest, TheLessonEndWaitsWhileTheSpellingBoxHoldsWhatWasTyped) {
    const struct {
        const char* name;
        const char* typed;
        bool waits;
    } cases[] = {{"letters typed", "Big ca", true}, {"the box empty", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        Form2& w =
            openWith(QStringLiteral("*Big cats.#大猫。#000# #1#1.5#1#1.5*"), "1", "1", "0", true);
        Form6& main = form6();
        const double lesson = main.CurrentLesson.toVal();
        platform::testing::pickMenuItem(form18().OpenWrite);
        ASSERT_TRUE(w.Picture7.isVisible());
        platform::testing::typeText(w.Text4, QString::fromUtf8(c.typed));
        clock.advance(30000);
        if (!c.waits) {
            EXPECT_NE(main.CurrentLesson.toVal(), lesson);
            continue;
        }
        EXPECT_EQ(main.CurrentLesson.toVal(), lesson);
        EXPECT_TRUE(w.Picture7.isVisible());
        EXPECT_EQ(w.Text4.text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(w.widget()->focusWidget(), w.Text4.widget());
        platform::testing::pickMenuItem(form18().OpenWrite);  // "关闭拼写框"
        clock.advance(1000);
        EXPECT_NE(main.CurrentLesson.toVal(), lesson) << "on to the next lesson once closed";
        EXPECT_TRUE(form2().isVisible());
    }
}

TEST_F(FullTextPlayTest, PagesWithoutASentenceStopAfterOneRoundOfTheBook) {
    // Every lesson of the book is empty: the chain of next lessons must end.
    for (int lesson = 1; lesson <= testing::kLessonsPerBook[1]; lesson += 2) {
        writeRtf(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QString::number(lesson)),
                 QStringLiteral("*"));
    }
    Form2& w = openWith(QStringLiteral("*"), "1", "1", "0", true);
    (void)w;
    clock.advance(2000);
    EXPECT_TRUE(form2().isVisible());
    EXPECT_TRUE(form2().Label1.count() <= 1);
}

TEST_F(FullTextPlayTest, F11MarksLoopsAndEndsAStretchF12EnablesItAgain) {
    Form2& w = openWith(lessonOf(2), "1", "1", "0", true);
    clock.advance(500);
    ASSERT_TRUE(w.Command6.isEnabled());
    pressKey(w, kKeyF11);
    EXPECT_EQ(w.Label16.caption(), QStringLiteral("A-"));
    EXPECT_EQ(w.Timer6.interval(), 0);
    clock.advance(1000);
    pressKey(w, kKeyF11);
    EXPECT_EQ(w.Label16.caption(), QStringLiteral("A-B"));
    EXPECT_NEAR(position(), w.PointA, 0.02);
    // Looping: never much past B.
    double furthest = 0;
    for (int t = 0; t < 3000; ++t) {
        clock.advance(1);
        furthest = std::max(furthest, position());
    }
    EXPECT_LT(furthest, w.PointB + 0.06);
    EXPECT_GT(w.PointB - w.PointA, 0.9);
    // F12 while looping empties the text, the loop goes on.
    pressKey(w, platform::forms::vbKeyF12);
    EXPECT_EQ(w.Label16.caption(), QString());
    EXPECT_TRUE(w.Timer1.enabled());
    // The third step goes on from B; the pause comes back; the next sentence follows.
    pressKey(w, kKeyF11);
    EXPECT_FALSE(w.Timer1.enabled());
    EXPECT_EQ(w.ABStep, 0);
    EXPECT_EQ(w.Timer6.interval(), 10);
    EXPECT_NEAR(position(), w.PointB, 0.02);
    clock.advance(1500);
    EXPECT_DOUBLE_EQ(form6().kv1.toVal(), 20);
}

TEST_F(FullTextPlayTest, AWordClickEndsTheLoopAndPlaysItsOwnSentence) {
    Form2& w = openWith(lessonOf(2), "1", "1", "0", false);
    // Before any sentence has played F11 and F12 do nothing.
    pressKey(w, kKeyF11);
    pressKey(w, platform::forms::vbKeyF12);
    EXPECT_EQ(w.ABStep, 0);
    EXPECT_FALSE(w.Command6.isEnabled());
    click(w.Label1(labelOf(w, "number")));
    clock.advance(300);
    pressKey(w, kKeyF11);
    clock.advance(300);
    pressKey(w, kKeyF11);
    ASSERT_EQ(w.ABStep, 2);
    click(w.Label1(labelOf(w, "number", 2)));
    EXPECT_EQ(w.ABStep, 0);
    EXPECT_EQ(w.Label16.caption(), QString());
    EXPECT_FALSE(w.Timer1.enabled());
    EXPECT_EQ(w.Timer6.interval(), 10);
    EXPECT_TRUE(w.Command6.isEnabled()) << "enabled again by the play";
    EXPECT_DOUBLE_EQ(form6().kv1.toVal(), 20);
    EXPECT_TRUE(playing());
}

TEST_F(FullTextPlayTest, AClickOnTheEmptyPageStopsTheSoundAndTheUnderlines) {
    Form2& w = openWith(lessonOf(2), "1", "2", "0", true);
    ASSERT_TRUE(playing());
    click(w.Picture1);
    EXPECT_FALSE(playing());
    for (bool shown : underlines(w)) {
        EXPECT_FALSE(shown);
    }
    // Nothing more plays: the watcher was stopped before it woke the after-read timer.
    EXPECT_TRUE(watch(4000, false).isEmpty());
}

// A click on the empty page while F11 loops a stretch ends the loop with the page, in every
// engine: nothing plays again by itself (MCI plays on from A at each turn of the loop).
TEST_F(FullTextPlayTest, AClickOnTheEmptyPageEndsAnABLoop) {
    for (const EngineCode& e : kEngines) {
        SCOPED_TRACE(e.name);
        platform::forms::Forms::reset();
        Form2& w = openWith(lessonOf(2), e.code, "1", "0", true);
        clock.advance(500);
        pressKey(w, kKeyF11);
        clock.advance(1000);
        pressKey(w, kKeyF11);
        ASSERT_EQ(w.Label16.caption(), QStringLiteral("A-B"));
        click(w.Picture6);
        EXPECT_FALSE(playing());
        EXPECT_FALSE(w.Timer1.enabled()) << "the loop ends";
        EXPECT_EQ(w.Label16.caption(), QString());
        EXPECT_TRUE(watch(5000, false).isEmpty()) << "nothing plays by itself";
    }
}

// A learner's click on the empty page stops continuous play whatever the page is doing by itself
// at that moment: a read, the pause after it, the replay, the step to the next sentence. Every
// 0.1 s of sentence 2 (two reads of 2 s with 1 s after each, then the step to sentence 3), at the
// design size and maximised: after the click nothing sounds, nothing is underlined, and for the
// next 10 s nothing plays by itself and the page stays on sentence 2.
TEST_F(FullTextPlayTest, AClickOnTheEmptyPageStopsContinuousPlayAtEveryMomentOfASentence) {
    const struct {
        const char* name;
        const char* maximised;
    } sizes[] = {{"design size", "False"}, {"maximised", "True"}};
    for (const auto& size : sizes) {
        settings[7] = QString::fromUtf8(size.maximised);
        for (int tenth = 0; tenth <= 60; ++tenth) {
            SCOPED_TRACE(::testing::Message() << size.name << ", " << tenth / 10.0 << " s");
            platform::forms::Forms::reset();
            Form2& w = openWith(lessonOf(3), "1", "2", "1", true);
            ASSERT_EQ(form18().WinMax.isChecked(), settings[7] == QStringLiteral("True"));
            // Sentence 2 begins: its first read starts.
            for (int t = 0; t < 10000 && !(playing() && form6().kv1.toVal() == 20); ++t) {
                clock.advance(1);
            }
            ASSERT_DOUBLE_EQ(form6().kv1.toVal(), 20);
            clock.advance(tenth * 100);
            ASSERT_EQ(w.Label17.caption(), QStringLiteral("第2句。")) << "still sentence 2";
            click(w.Picture6);
            EXPECT_FALSE(playing());
            for (bool shown : underlines(w)) {
                EXPECT_FALSE(shown);
            }
            EXPECT_TRUE(watch(10000, false).isEmpty()) << "nothing plays by itself";
            EXPECT_EQ(w.Label17.caption(), QStringLiteral("第2句。"));
            EXPECT_DOUBLE_EQ(form6().kv1.toVal(), 20);
        }
    }
}

}  // namespace
}  // namespace lumeno
