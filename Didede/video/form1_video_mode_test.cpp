// The video mode on the simulated engine and the virtual clock: continuous play in which the
// current sentence follows the picture (also across a gap, one sentence per tick, in ms under the
// backup engine and after an engine switch either way) and stops or goes on at the lesson's end;
// the bar's buttons, the sentence bar's click and tooltip; the subtitle layout, the overlay's
// shape, the word action and the two subtitle switches.
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>
#include <cmath>
#include <functional>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/layout_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/startup/setfile_format.h"
#include "Didede/video/form15.h"
#include "Didede/video/redraws_asked.h"
#include "Didede/video/video_form.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::click;

// The sentence bar's colour of the sentences played.
const int kPlayed = platform::forms::rgb(1, 76, 182);

class VideoMode : public LayoutTest {
  protected:
    // Lesson 1 of course 1, counted as a video course, opened in the video mode under the default
    // or the backup engine: three sentences at 1.5–1.9, 2.5–2.9 and 3.5–3.9 s with gaps between
    // them; the opening starts continuous play at the first one.
    Form1& playing(bool backup = false, bool ticked = false) {
        setScreen(1280, 1024);
        writeAllCourses(2, 3);
        // A video course plays its lessons' videos.
        writeSound(course(1), 1, ".wmv");
        writeSound(course(1), 2, ".wmv");
        Form1& f = opened();
        f.show();
        clock_.advance(3000);
        f.Option3.setValue(backup);
        f.Option4.setValue(!backup);
        form2().AutoNextLesson.setChecked(ticked);
        f.MovieName = course(1);
        f.ModeIndex = 5;
        f.om = 1;  // the lesson's own order
        clickNode(f, 2);
        return f;
    }
    // Lessons 1 (sentences of 1, 2 and 4 words) and 2 (4, 1 and 2 words) of a video course under
    // the order of falling length, lesson 1 playing in the video mode, the next lesson ticked.
    Form1& sortedLessons(bool maximised = false) {
        setScreen(1280, 1024);
        writeAllCourses(2, 3);
        writeLesson(course(1), 1, lessons::joinRecords({record(1, 1), record(2, 2), record(3, 4)}));
        writeLesson(course(1), 2, lessons::joinRecords({record(1, 4), record(2, 1), record(3, 2)}));
        writeSound(course(1), 1, ".wmv");
        writeSound(course(1), 2, ".wmv");
        Form1& f = opened();
        f.show();
        if (maximised) {
            f.MaxCommand_Click();
        }
        clock_.advance(3000);
        form2().AutoNextLesson.setChecked(true);
        f.MovieName = course(1);
        f.TM57 = QStringLiteral("4");  // length, falling
        f.ModeIndex = 5;
        clickNode(f, 2);
        EXPECT_EQ(f.om.toVal(), 4);
        return f;
    }
    void counterFollowsTheOrderShown(bool maximised);
    void tipFollowsTheLesson(bool maximised);
    // The engine's position in its own unit.
    static double position(Form1& f) {
        f.VoiceGetPosition();
        return f.GetCurrentPosition.toVal();
    }
    static bool continuous(const Form1& f) {
        return f.VideoTimer.enabled() && f.VideoPauseCommand.isVisible() &&
               !f.VideoReadCommand.isVisible();
    }
    static bool stopped(const Form1& f) {
        return !f.VideoTimer.enabled() && !f.VideoPauseCommand.isVisible() &&
               f.VideoReadCommand.isVisible();
    }
    // Plays on until the position has passed `to` (engine unit) and two more ticks have run.
    void playTo(Form1& f, double to, double unit) {
        const double now = position(f);
        clock_.advance(std::max<qint64>(0, std::llround((to - now) * 1000 / unit)) + 20);
    }
    // Follows a whole lesson from sentence 1; `unit` 1 in seconds, 1000 in ms.
    void expectTheSentencesFollow(Form1& f, double unit) {
        ASSERT_TRUE(continuous(f));
        ASSERT_EQ(f.f.toVal(), 1);
        EXPECT_DOUBLE_EQ(f.S2.toVal(), 1.9 * unit);
        playTo(f, 1.85 * unit, unit);
        EXPECT_EQ(f.f.toVal(), 1) << "before the end nothing changes";
        playTo(f, 1.9 * unit, unit);
        EXPECT_EQ(f.f.toVal(), 2) << "in the gap the next sentence is current";
        EXPECT_LT(position(f), 2.5 * unit);
        EXPECT_DOUBLE_EQ(f.S2.toVal(), 2.9 * unit);
        EXPECT_EQ(f.Label3(2).backColor(), kPlayed);
        EXPECT_NE(f.Label3(3).backColor(), kPlayed);
        playTo(f, 2.9 * unit, unit);
        EXPECT_EQ(f.f.toVal(), 3);
        EXPECT_TRUE(continuous(f)) << "the last sentence plays on";
    }
};

// ---- Continuous play ----

TEST_F(VideoMode, TheSentencesFollowThePictureAndPlayStopsAtTheLessonsEnd) {
    Form1& f = playing();
    expectTheSentencesFollow(f, 1);
    playTo(f, 3.85, 1);
    EXPECT_TRUE(continuous(f));
    playTo(f, 3.9, 1);
    EXPECT_TRUE(stopped(f));
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
    const double at = position(f);
    clock_.advance(1000);
    EXPECT_DOUBLE_EQ(position(f), at) << "the engine is paused";

    // Read again after the end: from the first sentence.
    click(f.VideoReadCommand);
    EXPECT_TRUE(continuous(f));
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_NEAR(position(f), 1.5, 0.001);
}

TEST_F(VideoMode, TicksAdvanceOneSentencePerTick) {
    Form1& f = playing();
    // A jump past two ends: one sentence each tick.
    f.S1 = 3.0;
    f.VoiceSetPosition();
    clock_.advance(10);
    EXPECT_EQ(f.f.toVal(), 2);
    clock_.advance(10);
    EXPECT_EQ(f.f.toVal(), 3);
    clock_.advance(10);
    EXPECT_EQ(f.f.toVal(), 3);
}

TEST_F(VideoMode, ASortedTextStillPlaysTheVideoInTimeOrder) {
    // Sentences of 1, 2 and 4 words: falling length puts sentence 3 first in the text.
    setScreen(1280, 1024);
    writeAllCourses(2, 3);
    writeLesson(course(1), 1, lessons::joinRecords({record(1, 1), record(2, 2), record(3, 4)}));
    writeSound(course(1), 1, ".wmv");
    writeSound(course(1), 2, ".wmv");
    Form1& f = opened();
    f.show();
    clock_.advance(3000);
    form2().AutoNextLesson.setChecked(true);
    f.MovieName = course(1);
    f.TM57 = u"4"_s;  // length, falling
    f.ModeIndex = 5;
    clickNode(f, 2);
    ASSERT_EQ(f.om.toVal(), 4);
    ASSERT_EQ(f.List4.listCount(), 3);
    EXPECT_EQ(f.List4.list(0).section(u'*', 1).toInt(), 3) << "the text's order is sorted";

    // The video starts at its first sentence and the subtitles follow it, one by one.
    expectTheSentencesFollow(f, 1);
    EXPECT_EQ(f.List4.list(static_cast<int>(f.List4Index.toVal())).section(u'*', 1).toInt(), 3)
        << "the text's list follows the sentence shown";
    EXPECT_EQ(f.LessonIndex.toVal(), 1) << "no early jump to the next lesson";
    playTo(f, 3.9, 1);
    EXPECT_EQ(f.LessonIndex.toVal(), 2) << "the next lesson after the last sentence";
}

TEST_F(VideoMode, TheLessonEndNoticeStandsOnlyOnTheVideosLastSentenceForAMoment) {
    // "继续点击将进入下一课，点击“■”返回首句" while the video plays its last sentence, whatever the
    // text's order (falling length puts the first sentence last in the text), hidden 1.5 s later;
    // never on another sentence with the pointer away from "下一句".
    const struct {
        const char* name;
        const char16_t* order;  // TM57, restored at a restart as set before
    } cases[] = {
        {"lesson order", u"0"},
        {"falling length", u"4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setScreen(1280, 1024);
        writeAllCourses(2, 3);
        writeLesson(course(1), 1, lessons::joinRecords({record(1, 1), record(2, 2), record(3, 4)}));
        writeSound(course(1), 1, ".wmv");
        writeSound(course(1), 2, ".wmv");
        Form1& f = opened();
        f.show();
        clock_.advance(3000);
        f.MovieName = course(1);
        f.TM57 = QString::fromUtf16(c.order);
        f.ModeIndex = 5;
        clickNode(f, 2);
        ASSERT_EQ(f.ModeIndex.toVal(), 5);
        ASSERT_TRUE(continuous(f));
        form2().AutoNextLesson.setChecked(false);
        QList<int> shownOn;
        qint64 shownSince = -1;
        for (int t = 0; t < 4000 && continuous(f); t += 10) {
            if (t > 0) {
                clock_.advance(10);
            }
            const bool shown = f.Picture7(15).isVisible();
            if (shown && shownSince < 0) {
                shownSince = clock_.elapsedMs();
                shownOn << static_cast<int>(f.f.toVal());
            } else if (!shown && shownSince >= 0) {
                EXPECT_LE(clock_.elapsedMs() - shownSince, 1510) << "hidden 1.5 s later";
                shownSince = -1;
            }
        }
        EXPECT_EQ(shownOn, QList<int>{3}) << "only on the video's last sentence";
        clock_.advance(2000);
        EXPECT_FALSE(f.Picture7(15).isVisible());
        platform::forms::Forms::reset();
    }
}

// The counter and the step buttons name the sentence's place in the order shown, whichever way
// the sentence came: continuous play in time order, into the next lesson and back by the tree,
// and the sentence study the learner opens on a paused sentence.
TEST_F(VideoMode, UnderASortedTextTheCounterAndStepsFollowTheOrderShownInEveryLesson) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        counterFollowsTheOrderShown(maximised);
        platform::forms::Forms::reset();
    }
}

void VideoMode::counterFollowsTheOrderShown(bool maximised) {
    // Falling length: lesson 1 (1, 2, 4 words) shows 3, 2, 1; lesson 2 (4, 1, 2) shows 1, 3, 2.
    const QList<int> orders[] = {{3, 2, 1}, {1, 3, 2}};
    Form1& f = sortedLessons(maximised);
    // The sentence shown, as the learner reads it off the panels.
    const auto expectPlace = [&f, &orders](const char* when) {
        SCOPED_TRACE(when);
        const int lesson = static_cast<int>(f.LessonIndex.toVal());
        const QList<int>& order = orders[lesson - 1];
        const int n = static_cast<int>(f.f.toVal());
        const int place = static_cast<int>(order.indexOf(n));
        ASSERT_GE(place, 0);
        EXPECT_EQ(f.Label1(9).caption(), u"%1 / 3"_s.arg(place + 1))
            << "lesson " << lesson << ", sentence " << n;
        EXPECT_EQ(f.SenBackCommand.isEnabled(), place > 0);
        EXPECT_EQ(f.SenNextCommand.isEnabled(), place < 2);
        EXPECT_EQ(f.VideoBackCommand.isEnabled(), place > 0);
        EXPECT_EQ(f.SenBegainCommand.isVisible(), place == 2) << "首句/下一课 only at the end";
    };
    for (const int lesson : {1, 2}) {
        ASSERT_EQ(f.LessonIndex.toVal(), lesson);
        ASSERT_TRUE(continuous(f));
        for (const double end : {1.9, 2.9}) {
            expectPlace("continuous play");
            playTo(f, end, 1);
        }
        expectPlace("the last sentence in time");
        playTo(f, 3.9, 1);
    }
    // Back to lesson 1 from the tree, then each sentence paused and studied.
    ASSERT_EQ(f.LessonIndex.toVal(), 1);
    clickNode(f, 3);
    ASSERT_EQ(f.LessonIndex.toVal(), 2);
    clickNode(f, 2);
    ASSERT_EQ(f.LessonIndex.toVal(), 1);
    expectPlace("back from the tree");
    playTo(f, 1.9, 1);
    expectPlace("playing in lesson 1 again");
    click(f.VideoPauseCommand);
    f.TabImage_Click(2);
    ASSERT_EQ(f.ModeIndex.toVal(), 2);
    expectPlace("the sentence study of the paused sentence");
    // The counter as drawn.
    platform::testing::paintNow();
    EXPECT_TRUE(platform::testing::fullyVisible(f.Label1(9)))
        << platform::testing::notFullyVisible(f.Label1(9)).toStdString();
    EXPECT_TRUE(platform::testing::inkIn(f.Label1(9)));
    // Its steps walk the order shown to its end.
    const int from = static_cast<int>(orders[0].indexOf(static_cast<int>(f.f.toVal())));
    for (int p = from + 1; p < 3; ++p) {
        click(f.SenNextCommand);
        EXPECT_EQ(f.f.toVal(), orders[0][p]);
        expectPlace("after 下一句");
    }
}

// The sentence bar's tip belongs to its lesson: a lesson change hides it, whether continuous play
// or the tree turns the lesson, and the same segment hovered again shows the new lesson's sentence.
TEST_F(VideoMode, ALessonChangeHidesTheBarsTipAndAHoverShowsTheNewLessonsSentence) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        tipFollowsTheLesson(maximised);
        platform::forms::Forms::reset();
    }
}

void VideoMode::tipFollowsTheLesson(bool maximised) {
    Form1& f = sortedLessons(maximised);
    platform::forms::PictureBox& tip = f.Picture7(36);
    const auto hoverSegment = [&f](int n) {
        platform::testing::hover(f.Label3(n));
        return f.Label1(56).caption();
    };
    ASSERT_TRUE(f.Label3(1).isVisible());
    EXPECT_EQ(hoverSegment(1), f.EnglishTextLabel(1).caption());
    const QString first = f.Label1(56).caption();
    EXPECT_TRUE(tip.isVisible());
    // Resting on the bar while the lesson turns.
    playTo(f, 3.9, 1);
    ASSERT_EQ(f.LessonIndex.toVal(), 2);
    EXPECT_FALSE(tip.isVisible()) << "the old lesson's sentence is not left standing";
    const QString second = hoverSegment(1);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(second, f.EnglishTextLabel(1).caption());
    EXPECT_NE(second, first);
    // Drawn whole with the new sentence.
    platform::testing::paintNow();
    EXPECT_TRUE(platform::testing::fullyVisible(f.Label1(56)))
        << platform::testing::notFullyVisible(f.Label1(56)).toStdString();
    EXPECT_TRUE(platform::testing::inkIn(f.Label1(56)));
    // The tree turns it back: hidden again, and the same segment shows lesson 1's sentence.
    clickNode(f, 2);
    ASSERT_EQ(f.LessonIndex.toVal(), 1);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_EQ(hoverSegment(1), first);
}

TEST_F(VideoMode, WithTheNextLessonTickedTheEndOpensItAndPlaysOn) {
    Form1& f = playing(false, true);
    playTo(f, 3.9, 1);
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_TRUE(continuous(f)) << "the next lesson plays on";
    playTo(f, 1.9, 1);
    EXPECT_EQ(f.f.toVal(), 2);
}

TEST_F(VideoMode, ACartoonPlaysOnIntoTheNextCartoonInTheVideoMode) {
    // The animated edition stands in the click-read book's list as its entry and its cartoons.
    const QString cartoons = u"三年级上册动画版"_s;
    setScreen(1280, 1024);
    writeAllCourses(2, 3);
    writeBookList(course(1),
                  catalogue::buildBookList({course(1) + u" 第1课"_s, course(1) + u" 第2课"_s,
                                            cartoons, u"Cartoon 1"_s, u"Cartoon 2"_s}));
    for (int n : {1, 2}) {
        writeLesson(cartoons, n, lesson(3));
        writeSound(cartoons, n, ".wmv");
    }
    Form1& f = opened();
    f.show();
    clock_.advance(3000);
    form2().AutoNextLesson.setChecked(true);
    f.om = 1;
    const int first = 5;  // after the book (1), its two pages and the edition's entry
    ASSERT_EQ(f.TreeView1.nodeText(first), u"Cartoon 1"_s);
    clickNode(f, first);
    ASSERT_EQ(f.CurrentBook, cartoons);
    f.TabImage_Click(5);
    click(f.VideoReadCommand);
    ASSERT_TRUE(continuous(f));

    playTo(f, 3.9, 1);
    EXPECT_EQ(f.CurrentBook, cartoons);
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    EXPECT_EQ(f.TreeView1.selectedNode(), first + 1);
    EXPECT_EQ(f.ModeIndex.toVal(), 5) << "still the video mode";
    EXPECT_TRUE(f.VideoModePicture.isVisible());
    EXPECT_FALSE(f.AllWordModePicture.isVisible());
    EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(5).left());
    EXPECT_TRUE(videoForm().isVisible());
    EXPECT_TRUE(continuous(f)) << "the next cartoon plays on";
    EXPECT_EQ(f.f.toVal(), 1);
    playTo(f, 1.9, 1);
    EXPECT_EQ(f.f.toVal(), 2) << "its sentences follow the picture";
}

// What the subtitle window shows at one moment: its shown word labels' texts in order, and its
// Chinese line when shown.
struct ShownSubtitle {
    QStringList words;
    QString chinese;
    bool operator==(const ShownSubtitle&) const = default;
};

ShownSubtitle shownSubtitle() {
    Form15& overlay = form15();
    ShownSubtitle shown;
    for (int i : overlay.Label1.indexes()) {
        if (i > 0 && overlay.Label1(i).isVisible()) {
            shown.words << overlay.Label1(i).caption();
        }
    }
    if (overlay.Label2.isVisible()) {
        shown.chinese = overlay.Label2.caption();
    }
    return shown;
}

// Checks, at every drawing of the subtitle window, that it shows one sentence's subtitle (or
// none) out of `sentences`, never the words or the line of two.
class OneSubtitleAtATime : public QObject {
  public:
    OneSubtitleAtATime(QWidget* window, QList<ShownSubtitle> sentences)
        : window_(window), sentences_(std::move(sentences)) {
        window_->installEventFilter(this);
    }
    ~OneSubtitleAtATime() override {
        if (window_ != nullptr) {
            window_->removeEventFilter(this);
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            check(QStringLiteral("drawn"));
        }
        return false;
    }
    void check(const QString& when) {
        ++checks;
        const ShownSubtitle shown = shownSubtitle();
        if (shown.words.isEmpty() && shown.chinese.isEmpty()) {
            return;
        }
        for (const ShownSubtitle& s : sentences_) {
            if (shown.words == s.words && (shown.chinese.isEmpty() || shown.chinese == s.chinese)) {
                return;
            }
        }
        ADD_FAILURE() << when.toStdString() << ": " << shown.words.join(u' ').toStdString() << " / "
                      << shown.chinese.toStdString();
    }
    int checks = 0;

  private:
    QPointer<QWidget> window_;
    QList<ShownSubtitle> sentences_;
};

// Counts the times a window is hidden.
class HidesCounted : public QObject {
  public:
    explicit HidesCounted(QWidget* window) : window_(window) { window_->installEventFilter(this); }
    ~HidesCounted() override {
        if (window_ != nullptr) {
            window_->removeEventFilter(this);
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Hide) {
            ++count;
        }
        return false;
    }
    int count = 0;

  private:
    QPointer<QWidget> window_;
};

TEST_F(VideoMode, ACartoonInContinuousPlayShowsOneSentencesSubtitleAtATime) {
    // Two cartoons of three sentences, each of its own words and Chinese, both subtitles on,
    // played on from the first cartoon into the second: at every tick and at every drawing of
    // the subtitle window, what it shows is one sentence's subtitle, and each sentence's in turn.
    const QString cartoons = u"三年级上册动画版"_s;
    setScreen(1280, 1024);
    writeAllCourses(2, 3);
    writeBookList(course(1),
                  catalogue::buildBookList({course(1) + u" 第1课"_s, course(1) + u" 第2课"_s,
                                            cartoons, u"Cartoon 1"_s, u"Cartoon 2"_s}));
    QList<ShownSubtitle> sentences;
    for (int n : {1, 2}) {
        QStringList records;
        for (int i = 1; i <= 3; ++i) {
            const QStringList words{u"Cartoon%1"_s.arg(n), u"line%1"_s.arg(i), u"."_s};
            QString english = u"^"_s;
            for (const QString& w : words) {
                english += u"%1$%2$$$$$^"_s.arg(w, w.toLower());
            }
            const QString chinese = u"第%1课第%2句"_s.arg(n).arg(i);
            records << english + u"#%1#%2.5#%2.9#"_s.arg(chinese).arg(i);
            sentences << ShownSubtitle{words, chinese};
        }
        writeLesson(cartoons, n, lessons::joinRecords(records));
        writeSound(cartoons, n, ".wmv");
    }
    Form1& f = opened();
    f.show();
    clock_.advance(3000);
    form2().AutoNextLesson.setChecked(true);
    f.om = 1;
    f.VideoEnglishCheck = 1;
    f.VideoChineseCheck = 1;
    form15().Label2.setVisible(true);
    const int first = 5;
    clickNode(f, first);
    f.TabImage_Click(5);
    click(f.VideoReadCommand);
    ASSERT_TRUE(continuous(f));
    ASSERT_TRUE(form15().isVisible());
    // The course's first page, which follows the second cartoon, has sentences of its own.
    QList<ShownSubtitle> all = sentences;
    for (int i = 1; i <= 3; ++i) {
        all << ShownSubtitle{{u"word1"_s, u"word2"_s}, u"中文%1"_s.arg(i)};
    }
    OneSubtitleAtATime watch(form15().widget(), all);
    // Nor does the video window leave the screen at a lesson change: hidden and shown again at
    // once, a window manager left it away for a while, the panel's grey in its place.
    ASSERT_TRUE(videoForm().isVisible());
    HidesCounted videoHides(videoForm().widget());

    QList<ShownSubtitle> seen;
    // Up to the end of the second cartoon, after which the course's first page follows.
    for (int t = 0; t < 9000 && f.LessonIndex.toVal() <= 2 && f.CurrentBook == cartoons; t += 10) {
        // The second cartoon is the last one played: its end stops the play.
        if (f.LessonIndex.toVal() == 2) {
            form2().AutoNextLesson.setChecked(false);
            if (!continuous(f)) {
                break;
            }
        }
        clock_.advance(10);
        QCoreApplication::processEvents();
        if (f.CurrentBook != cartoons) {
            break;
        }
        watch.check(u"at %1 ms"_s.arg(t));
        const ShownSubtitle shown = shownSubtitle();
        if (!shown.words.isEmpty() && (seen.isEmpty() || !(seen.last() == shown))) {
            seen << shown;
        }
    }
    ASSERT_GE(seen.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].words, sentences[i].words) << "each sentence in turn";
        EXPECT_EQ(seen[i].chinese, sentences[i].chinese);
    }
    EXPECT_GT(watch.checks, 400);
    EXPECT_EQ(f.LessonIndex.toVal(), 2) << "into the second cartoon";
    EXPECT_EQ(videoHides.count, 0);
    EXPECT_TRUE(videoForm().isVisible());
}

TEST_F(VideoMode, TheCardOfASubtitleWordOpensItsOwnSentenceAfterTheVideoWentOn) {
    // A press on a subtitle word shows its card; the video plays on to the next sentence; the
    // card's "查看单词详解" then opens the word in the sentence it came from.
    Form1& f = playing();
    ASSERT_EQ(f.f.toVal(), 1);
    click(form15().Label1(2));
    WordPictureForm& card = wordPictureForm();
    ASSERT_TRUE(card.isVisible());
    const QString shown = card.WordEnglishTextLabel.caption();
    playTo(f, 1.9, 1);
    ASSERT_EQ(f.f.toVal(), 2) << "the video went on";
    dialogs.queueMenuPick(u"查看单词详解"_s);
    click(card.WordMoreImage);
    EXPECT_EQ(f.ModeIndex.toVal(), 6);
    EXPECT_EQ(f.f.toVal(), 1) << "the card's sentence";
    EXPECT_EQ(f.ClickWordIndex.toVal(), 2);
    EXPECT_EQ(card.WordEnglishTextLabel.caption(), shown);
}

TEST_F(VideoMode, TheMiniWindowEnteredDuringContinuousPlayStopsItAndKeepsItsStrip) {
    Form1& f = playing(false, true);
    playTo(f, 1.7, 1);
    ASSERT_TRUE(continuous(f));
    click(f.MiniLabel);
    ASSERT_EQ(f.ModeIndex.toVal(), 12);
    EXPECT_TRUE(stopped(f)) << "the video's continuous play ends with its view";
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(f.MiniEnglishTextLabel(1).caption(), f.SenWordLabel(1).caption());
    // Past the lesson's end: the strip has read its sentence and nothing opens the next lesson.
    clock_.advance(4000);
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
    EXPECT_EQ(f.ModeIndex.toVal(), 12);
    EXPECT_FLOAT_EQ(f.width(), f.MiniModePicture.width());
    EXPECT_FLOAT_EQ(f.height(), f.MiniModePicture.height());
    EXPECT_TRUE(f.MiniModePicture.isVisible());
    EXPECT_FALSE(videoForm().isVisible());
    // Back in the video mode the learner goes on with the read button.
    click(f.Command12(2));
    EXPECT_EQ(f.ModeIndex.toVal(), 5);
    EXPECT_TRUE(stopped(f));
    click(f.VideoReadCommand);
    EXPECT_TRUE(continuous(f));
}

TEST_F(VideoMode, TheMiniWindowFromAVideoLessonReadsSentenceAfterSentence) {
    // Each sentence read once, no pause, the lesson again at its end: the strip plays the video's
    // sound with the video window hidden and steps 1, 2, 3, 1 by itself.
    const struct {
        const char* name;
        int mode;
        bool playingBefore;
    } cases[] = {
        {"from the full text", 1, false},
        {"from the video mode, paused", 5, false},
        {"from the video mode, playing", 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = playing(false, false);
        if (c.mode != 5) {
            f.TabImage_Click(c.mode);
        } else if (!c.playingBefore) {
            f.VideoPauseCommand_Click();
        }
        ASSERT_EQ(f.ModeIndex.toVal(), c.mode);
        ASSERT_EQ(continuous(f), c.playingBefore);
        f.MiniReadCount = 1;
        f.Timer12Interval = 10;
        f.Timer12.setInterval(10);
        f.MiniNextLesson = 0;
        f.TM14 = QStringLiteral("0");
        click(f.MiniLabel);
        ASSERT_EQ(f.ModeIndex.toVal(), 12);
        EXPECT_FALSE(videoForm().isVisible());
        EXPECT_EQ(form2().MiniPause.caption(), u"暂停"_s);
        QList<int> shown{static_cast<int>(f.f.toVal())};
        for (int t = 0; t < 8000 && shown.size() < 4; t += 10) {
            clock_.advance(10);
            if (f.f.toVal() != shown.last()) {
                shown << static_cast<int>(f.f.toVal());
                EXPECT_EQ(f.MiniEnglishTextLabel(1).caption(), f.SenWordLabel(1).caption());
            }
        }
        EXPECT_EQ(shown, (QList<int>{1, 2, 3, 1}));
        EXPECT_EQ(f.ModeIndex.toVal(), 12);
        EXPECT_FALSE(videoForm().isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(VideoMode, TheMiniWindowsPauseHoldsTheStripWhateverModeItCameFrom) {
    // The strip's menu "暂停": the caption turns to "继续", the end watcher and the after-read
    // pause stop, the sound stands, and the strip waits however long the learner looks away,
    // also when the pause comes in the half second before the lesson's first sentence plays
    // again; "继续" plays on from there.
    const struct {
        const char* name;
        int mode;
        bool playingBefore;
        bool backAtTheStart;     // paused just after the lesson came back to its first sentence
        bool minimised = false;  // by the strip's minimise button instead of the menu
    } cases[] = {
        {"from the full text", 1, false, false},
        {"from the video mode, paused", 5, false, false},
        {"from the video mode, playing", 5, true, false},
        {"from the full text, back at the start", 1, false, true},
        {"from the video mode, playing, back at the start", 5, true, true},
        {"minimised, back at the start", 5, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = playing(false, true);
        if (c.mode != 5) {
            f.TabImage_Click(c.mode);
        } else if (!c.playingBefore) {
            f.VideoPauseCommand_Click();
        }
        ASSERT_EQ(continuous(f), c.playingBefore);
        f.MiniReadCount = 1;
        f.Timer12Interval = 10;
        f.Timer12.setInterval(10);
        f.MiniNextLesson = 0;
        f.TM14 = QStringLiteral("0");
        click(f.MiniLabel);
        ASSERT_EQ(f.ModeIndex.toVal(), 12);
        clock_.advance(100);
        if (c.backAtTheStart) {
            bool seenLast = false;
            for (int t = 0; t < 8000 && !(seenLast && f.f.toVal() == 1); t += 10) {
                seenLast = seenLast || f.f.toVal() == 3;
                clock_.advance(10);
            }
            ASSERT_TRUE(seenLast);
            ASSERT_EQ(f.f.toVal(), 1);
        }
        const double sentence = f.f.toVal();
        const double at = position(f);
        if (c.minimised) {
            click(f.Command12(3));
            clock_.advance(8000);
            EXPECT_EQ(f.f.toVal(), sentence) << "the strip waits";
            EXPECT_NEAR(position(f), at, 0.02) << "the sound stands";
            platform::forms::Forms::reset();
            continue;
        }
        dialogs.queueMenuPick(u"暂停"_s);
        click(f.MiniEnglishTextLabel(1));
        EXPECT_EQ(form2().MiniPause.caption(), u"继续"_s);
        EXPECT_FALSE(f.ReadTimer.enabled());
        EXPECT_FALSE(f.Timer12.enabled());
        EXPECT_FALSE(f.VideoTimer.enabled());
        clock_.advance(8000);
        EXPECT_EQ(f.f.toVal(), sentence) << "the strip waits";
        EXPECT_NEAR(position(f), at, 0.02) << "the sound stands";
        EXPECT_EQ(form2().MiniPause.caption(), u"继续"_s);

        dialogs.queueMenuPick(u"继续"_s);
        click(f.MiniEnglishTextLabel(1));
        EXPECT_EQ(form2().MiniPause.caption(), u"暂停"_s);
        EXPECT_TRUE(f.ReadTimer.enabled());
        clock_.advance(100);
        EXPECT_GT(position(f), at) << "on from where it stood";
        EXPECT_EQ(f.ModeIndex.toVal(), 12);
        platform::forms::Forms::reset();
    }
}

TEST_F(VideoMode, AVideoEndingBeforeItsLastSentencesEndStillEndsTheLesson) {
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked);
        Form1& f = playing(false, ticked);
        // The file stops at 3.7 s, short of the last sentence's end at 3.9 s.
        media_.setDuration(platform::files::resolve(soundPath(course(1), 1, ".wmv")), 3.7);
        clickNode(f, 2);
        ASSERT_TRUE(continuous(f));
        playTo(f, 3.7, 1);
        clock_.advance(100);
        if (ticked) {
            EXPECT_EQ(f.LessonIndex.toVal(), 2);
            EXPECT_TRUE(continuous(f)) << "the next lesson plays on";
        } else {
            EXPECT_TRUE(stopped(f)) << "the read button shows the video has stopped";
            EXPECT_EQ(f.f.toVal(), 3);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(VideoMode, AtTheBooksEndTheFirstLessonFollowsAndPlaysOnEveryTime) {
    Form1& f = playing(false, true);
    for (const int lesson : {2, 1, 2, 1}) {
        SCOPED_TRACE(lesson);
        playTo(f, 3.9, 1);
        EXPECT_EQ(f.LessonIndex.toVal(), lesson);
        EXPECT_EQ(f.f.toVal(), 1);
        EXPECT_TRUE(continuous(f));
        playTo(f, 1.9, 1);
        EXPECT_EQ(f.f.toVal(), 2) << "the sentences follow the picture";
    }
}

TEST_F(VideoMode, TheBackupEngineFollowsInMilliseconds) {
    Form1& f = playing(true);
    EXPECT_DOUBLE_EQ(f.LessonSpanStart.toVal() + f.LessonSpanLength.toVal(), 3900)
        << "the last sentence's end in ms";
    expectTheSentencesFollow(f, 1000);
    playTo(f, 3900, 1000);
    EXPECT_TRUE(stopped(f));
}

TEST_F(VideoMode, AfterAnEngineSwitchEitherWayTheEndComesInTheEnginesUnit) {
    Form1& f = playing();
    click(f.VideoPauseCommand);
    EXPECT_TRUE(stopped(f));
    for (const double unit : {1000.0, 1.0}) {
        SCOPED_TRACE(unit);
        f.Option3.setValue(unit == 1000);
        f.Option4.setValue(unit == 1);
        if (unit == 1000) {
            f.Option3_MouseUp();
        } else {
            f.Option4_MouseUp();
        }
        clock_.advance(2000);  // the first sentence's single play
        EXPECT_DOUBLE_EQ(f.LessonSpanStart.toVal() + f.LessonSpanLength.toVal(), 3.9 * unit);
        click(f.Label3(2));
        EXPECT_TRUE(continuous(f));
        EXPECT_NEAR(position(f), 2.5 * unit, 0.001 * unit);
        playTo(f, 2.9 * unit, unit);
        EXPECT_EQ(f.f.toVal(), 3);
        playTo(f, 3.85 * unit, unit);
        EXPECT_TRUE(continuous(f));
        playTo(f, 3.9 * unit, unit);
        EXPECT_TRUE(stopped(f));
    }
}

// ---- The bar's buttons ----

// Under a sorted text 下一句 in continuous play opens the next lesson in one click at the video's
// last sentence, wherever the list puts it, and at the last sentence of the list; the next lesson
// plays on from its first sentence.
TEST_F(VideoMode, UnderASortedTextOneNextClickAtTheLastSentenceOpensTheNextLesson) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        // Lesson 1 shows 3, 2, 1; lesson 2 shows 1, 3, 2.
        Form1& f = sortedLessons(maximised);
        const struct {
            const char* what;
            int lesson;
            double playTo;  // where continuous play has reached (s); 0: at its start
            int current;
        } cases[] = {
            {"the list's last, the video's first", 1, 0, 1},
            {"the video's last, in the middle of the list", 2, 2.9, 3},
            {"the video's last, first in the list", 1, 2.9, 3},
            {"the list's last, in the middle of the video", 2, 1.9, 2},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            ASSERT_EQ(f.LessonIndex.toVal(), c.lesson);
            if (c.playTo > 0) {
                playTo(f, c.playTo, 1);
            }
            ASSERT_TRUE(continuous(f));
            ASSERT_EQ(f.f.toVal(), c.current);
            platform::testing::paintNow();
            click(f.VideoNextCommand);
            EXPECT_EQ(f.LessonIndex.toVal(), c.lesson % 2 + 1) << "one click goes on";
            EXPECT_TRUE(continuous(f)) << "and the next lesson plays";
            EXPECT_EQ(f.f.toVal(), 1);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(VideoMode, TheBarsButtonsAtTheFirstMiddleAndLastSentence) {
    enum Button { Begin, Back, Next, Play, Pause, Read };
    const struct {
        const char* what;
        int from;
        Button button;
        bool ticked;
        int sentence;  // current afterwards
        int lesson;
        bool pauseShown;  // the pause button shown (single play or continuous)
        bool watcher;     // continuous play on
    } cases[] = {
        {"first: back is off", 1, Back, false, 1, 1, true, true},
        {"first: next", 1, Next, false, 2, 1, true, false},
        {"middle: back", 2, Back, false, 1, 1, true, false},
        {"middle: next", 2, Next, false, 3, 1, true, false},
        {"middle: begin", 2, Begin, false, 1, 1, false, false},
        {"middle: play once", 2, Play, false, 2, 1, true, false},
        {"middle: pause", 2, Pause, false, 2, 1, false, false},
        {"middle: read", 2, Read, false, 2, 1, true, true},
        {"last: next unticked goes to the first", 3, Next, false, 1, 1, true, false},
        {"last: next ticked opens the next lesson", 3, Next, true, 1, 2, true, true},
    };
    Form1& f = playing();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // From the first sentence in continuous play to the sentence as the learner steps there.
        click(f.VideoBegainCommand);
        click(f.VideoReadCommand);
        form2().AutoNextLesson.setChecked(c.ticked);
        for (int i = 1; i < c.from; ++i) {
            click(f.VideoNextCommand);
        }
        ASSERT_EQ(f.f.toVal(), c.from);
        if (c.button == Read) {
            click(f.VideoPauseCommand);
        }
        platform::forms::CommandButton* buttons[] = {&f.VideoBegainCommand, &f.VideoBackCommand,
                                                     &f.VideoNextCommand,   &f.VideoPlayCommand,
                                                     &f.VideoPauseCommand,  &f.VideoReadCommand};
        click(*buttons[c.button]);
        EXPECT_EQ(f.f.toVal(), c.sentence);
        EXPECT_EQ(f.LessonIndex.toVal(), c.lesson);
        EXPECT_EQ(f.VideoTimer.enabled(), c.watcher);
        EXPECT_EQ(f.VideoPauseCommand.isVisible(), c.pauseShown);
        EXPECT_NE(f.VideoReadCommand.isVisible(), f.VideoPauseCommand.isVisible())
            << "one of the two shows";
        if (c.button == Play) {
            EXPECT_TRUE(f.ReadTimer.enabled()) << "the single play's end watcher";
        }
    }
}

TEST_F(VideoMode, APlayOnceStopsAtTheSentencesEndWithReadShown) {
    Form1& f = playing();
    click(f.VideoPlayCommand);
    EXPECT_FALSE(f.VideoTimer.enabled());
    playTo(f, 1.95, 1);
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_TRUE(stopped(f));
    EXPECT_EQ(f.f.toVal(), 1);
}

TEST_F(VideoMode, ARightPressOnPlayPopsTheSpeedMenuOnlyWithTheDefaultEngine) {
    for (bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        Form1& f = playing(backup);
        dialogs.clearRecords();
        platform::testing::pressMouse(f.VideoPlayCommand, platform::forms::vbRightButton, 0, 10,
                                      10);
        EXPECT_EQ(dialogs.popups().size(), backup ? 0 : 1);
        platform::testing::closeShownMenus();
        platform::forms::Forms::reset();
    }
}

// The video settings menu opened over the playing video stands in front of every window of the
// program while it is open: the sentences that change under it bring the video window and its
// subtitles forward only once it has closed.
TEST_F(VideoMode, TheVideoSettingsMenuStaysInFrontWhileTheVideoPlaysUnderIt) {
    Form1& f = playing();
    ASSERT_TRUE(continuous(f));
    ASSERT_TRUE(videoForm().isVisible());
    ASSERT_TRUE(form15().isVisible());
    // The pointer over the picture, away from the subtitles.
    const float perPixel = 15 * f.DpiRatio;
    QCursor::setPos(qRound(3840 * f.DpiRatio / perPixel), qRound(3000 * f.DpiRatio / perPixel));
    QStringList whileOpen;
    double sentenceUnderTheMenu = 0;
    dialogs.whileNextMenuOpen([&] {
        playTo(f, 2.9, 1);
        sentenceUnderTheMenu = f.f.toVal();
        whileOpen = platform::forms::windowStackingOrder();
    });
    dialogs.clearRecords();
    videoForm().WindowsMediaPlayer1_MouseUp(platform::forms::vbRightButton, 0, 0, 0);
    ASSERT_EQ(dialogs.popups().size(), 1);
    EXPECT_TRUE(dialogs.popups().last().contains(u"全屏播放"_s));
    EXPECT_EQ(sentenceUnderTheMenu, 3) << "two sentence changes under the open menu";
    ASSERT_FALSE(whileOpen.isEmpty());
    EXPECT_EQ(whileOpen.last(), u"menu:VideoModeSet"_s) << whileOpen.join(u" "_s).toStdString();
    EXPECT_TRUE(whileOpen.contains(u"VideoForm"_s));
    EXPECT_TRUE(whileOpen.contains(u"Form15"_s));
    // Closed, the subtitles stand over the video again.
    const QStringList after = platform::forms::windowStackingOrder();
    EXPECT_FALSE(after.join(u" "_s).contains(u"menu:"_s));
    EXPECT_GT(after.indexOf(u"Form15"_s), after.indexOf(u"VideoForm"_s))
        << after.join(u" "_s).toStdString();
}

TEST_F(VideoMode, TheLastSentencesHintOnTheNextButton) {
    Form1& f = playing();
    f.Picture7(15).setVisible(false);
    platform::testing::hover(f.VideoNextCommand);
    EXPECT_FALSE(f.Picture7(15).isVisible()) << "not on the first sentence";
    f.f = 3;
    f.ShowSentence();
    f.Picture7(15).setVisible(false);
    platform::testing::hover(f.VideoNextCommand);
    EXPECT_TRUE(f.Picture7(15).isVisible());
    clock_.advance(1600);
    EXPECT_FALSE(f.Picture7(15).isVisible());
}

TEST_F(VideoMode, AtTheLastSentenceTheNoticeStandsInPlaceOfTheNextButtonsShortcutTip) {
    // The shortcut tip would stand over the notice under the bar: the notice alone says what the
    // button does at the last sentence, and the tip is back on the sentences before it. Unticked,
    // the notice is parked out of view and the tip stays.
    const struct {
        int sentence;
        bool ticked;
        bool notice;
        const char16_t* tip;
    } cases[] = {{1, true, false, u"快捷键：PageDown"},
                 {2, true, false, u"快捷键：PageDown"},
                 {3, true, true, u""},
                 {1, true, false, u"快捷键：PageDown"},
                 {3, false, true, u"快捷键：PageDown"}};
    Form1& f = playing();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sentence << (c.ticked ? "" : ", unticked"));
        form2().AutoNextLesson.setChecked(c.ticked);
        f.CommandCaption();
        f.f = c.sentence;
        f.ShowSentence();
        f.Picture7(15).setVisible(false);
        f.Timer25(7).setEnabled(false);
        platform::testing::hover(f.VideoNextCommand);
        EXPECT_EQ(f.Picture7(15).isVisible(), c.notice);
        EXPECT_EQ(f.VideoNextCommand.toolTipText(), QString::fromUtf16(c.tip));
    }
    // Reached without a hover (continuous play to the last sentence): no tip waits there either.
    form2().AutoNextLesson.setChecked(true);
    f.f = 3;
    f.ShowSentence();
    EXPECT_TRUE(f.VideoNextCommand.toolTipText().isEmpty());
}

// ---- The sentence bar and the backup engine's picture ----

TEST_F(VideoMode, TheBarsTipGoesWhenThePointerLeavesTheBar) {
    // However the pointer leaves a segment (onto a button under the bar, out of the window, onto
    // the next segment), the tip of that segment goes; the next segment's hover shows its own.
    Form1& f = playing();
    platform::forms::PictureBox& tip = f.Picture7(36);
    for (int i : {1, 2, 3}) {
        f.EnglishTextLabel(i).setCaption(u"sentence %1"_s.arg(i));
    }
    platform::testing::hover(f.Label3(1));
    ASSERT_TRUE(tip.isVisible());
    platform::testing::leave(f.Label3(1));
    EXPECT_FALSE(tip.isVisible());
    platform::testing::hover(f.Label3(2));
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(f.Label1(56).caption(), u"sentence 2"_s);
    platform::testing::leave(f.Label3(2));
    platform::testing::hover(f.Label3(2));
    EXPECT_TRUE(tip.isVisible()) << "back on the same segment";
    platform::testing::leave(f.Label3(2));
    platform::testing::hover(f.VideoBegainCommand);
    EXPECT_FALSE(tip.isVisible());
}

TEST_F(VideoMode, ASegmentClickWhilePausedPlaysOnFromItsSentence) {
    Form1& f = playing();
    click(f.VideoPauseCommand);
    ASSERT_TRUE(stopped(f));
    click(f.Label3(3));
    EXPECT_TRUE(continuous(f));
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_NEAR(position(f), 3.5, 0.001);
    playTo(f, 3.9, 1);
    EXPECT_TRUE(stopped(f));
}

TEST_F(VideoMode, TheTooltipNamesTheSegmentOnceAndStaysInsideThePanel) {
    Form1& f = playing();
    const float r = f.DpiRatio;
    platform::forms::PictureBox& tip = f.Picture7(36);
    for (int i : {1, 2, 3}) {
        SCOPED_TRACE(i);
        f.EnglishTextLabel(i).setCaption(u"sentence %1"_s.arg(i));
        tip.setVisible(false);
        f.Label3_MouseMove(i, 0, 0, 0, 0);
        EXPECT_TRUE(tip.isVisible());
        EXPECT_EQ(f.Label1(56).caption(), u"sentence %1"_s.arg(i));
        EXPECT_FLOAT_EQ(tip.width(), f.Label1(56).width() + 210 * r);
        EXPECT_GE(tip.left(), 0);
        EXPECT_LE(tip.left() + tip.width(), f.VideoModePicture.width());
    }
    // Over the same segment again: not filled again.
    f.EnglishTextLabel(3).setCaption(u"changed"_s);
    f.Label3_MouseMove(3, 0, 0, 0, 0);
    EXPECT_EQ(f.Label1(56).caption(), u"sentence 3"_s);

    // The edges: a segment at the panel's right end pulls the tip back, one left of 0 puts it at 0.
    const float w = f.VideoModePicture.width();
    f.EnglishTextLabel(1).setCaption(u"a rather long sentence to be shown"_s);
    f.Label3(1).setLeft(w - 100);
    f.Label3_MouseMove(1, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(tip.left(), w - tip.width() - 60 * r);
    f.Label3(2).setLeft(-500);
    f.Label3_MouseMove(2, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(tip.left(), 0);
    f.Label3(3).setLeft(1000);
    f.HoverBarIndex = Variant();
    f.Label3_MouseMove(3, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(tip.left(), 1000);

    // A new lesson's bar forgets the segment.
    clickNode(f, 3);
    EXPECT_TRUE(f.HoverBarIndex.isEmpty());
}

TEST_F(VideoMode, AClickOnTheBackupPictureToggles) {
    Form1& f = playing(true);
    ASSERT_TRUE(continuous(f));
    f.Picture9_Click();
    EXPECT_TRUE(stopped(f));
    f.Picture9_Click();
    EXPECT_TRUE(continuous(f));
}

// ---- The subtitle layout ----

class Subtitles : public VideoMode {
  protected:
    // `captions` as the subtitle words, each `width` wide, the overlay 9000 wide (× DpiRatio).
    Form1& words(const QStringList& captions, float width = 2250) {
        Form1& f = playing();
        setWords(f, captions, width);
        return f;
    }
    static void setWords(Form1& f, const QStringList& captions, float width = 2250) {
        const float r = f.DpiRatio;
        Form15& overlay = form15();
        overlay.setWidth(9000 * r);
        const int m = static_cast<int>(captions.size());
        for (int i = 1; i <= m; ++i) {
            platform::forms::Label& word =
                overlay.Label1.isLoaded(i) ? overlay.Label1(i) : overlay.Label1.load(i);
            word.setAutoSize(false);
            word.setCaption(captions.at(i - 1));
            word.move(90 * r, 300 * r, width * r, 600 * r);
        }
        f.SenWordCount = m;
        f.VideoEnglishCheck = 1;
        f.SubtitleLineWidth = m * width * r;
    }
    static std::vector<QPointF> places(int m) {
        std::vector<QPointF> at;
        for (int i = 1; i <= m; ++i) {
            at.emplace_back(form15().Label1(i).left(), form15().Label1(i).top());
        }
        return at;
    }
};

TEST_F(Subtitles, RowsAreBalancedAndWrapOnlyAfterASmallLetter) {
    const struct {
        const char* what;
        QStringList captions;
        float width;
        std::vector<int> rows;  // the row of each word, from 0
        float firstLeft;        // × DpiRatio
    } cases[] = {
        {"one row, centred", {u"one"_s, u"two"_s, u"three"_s}, 2250, {0, 0, 0}, 4500 - 3375},
        {"2.5 times the width: n = 3",
         {u"aa"_s, u"bb"_s, u"cc"_s, u"dd"_s, u"ee"_s, u"ff"_s, u"gg"_s, u"hh"_s, u"ii"_s, u"jj"_s},
         2250,
         {0, 0, 0, 1, 1, 1, 2, 2, 2, 3},
         750},
        {"a capital at the wrap point",
         {u"aa"_s, u"bb"_s, u"cc"_s, u"DD"_s, u"ee"_s, u"ff"_s, u"gg"_s, u"hh"_s, u"ii"_s, u"jj"_s},
         2250,
         {0, 0, 0, 0, 1, 1, 1, 2, 2, 2},
         750},
        {"a digit at the wrap point",
         {u"aa"_s, u"bb"_s, u"cc"_s, u"10"_s, u"ee"_s, u"ff"_s, u"gg"_s, u"hh"_s, u"ii"_s, u"jj"_s},
         2250,
         {0, 0, 0, 0, 1, 1, 1, 2, 2, 2},
         750},
        {"punctuation at the wrap point",
         {u"aa"_s, u"bb"_s, u"cc"_s, u","_s, u"ee"_s, u"ff"_s, u"gg"_s, u"hh"_s, u"ii"_s, u"jj"_s},
         2250,
         {0, 0, 0, 0, 1, 1, 1, 2, 2, 2},
         750},
    };
    Form1& f = playing();
    const float r = f.DpiRatio;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setWords(f, c.captions, c.width);
        f.xdp();
        const auto at = places(static_cast<int>(c.captions.size()));
        EXPECT_NEAR(at[0].x(), c.firstLeft * r, 0.01);
        for (size_t i = 0; i < at.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(at[i].y(), (300 + 600 * c.rows[i]) * r, 0.01);
            if (i > 0 && c.rows[i] != c.rows[i - 1]) {
                EXPECT_NEAR(at[i].x(), at[0].x(), 0.01) << "a row starts at the first's left";
            } else if (i > 0) {
                EXPECT_NEAR(at[i].x(), at[i - 1].x() + c.width * r, 0.01);
            }
            EXPECT_TRUE(form15().Label1(static_cast<int>(i) + 1).isVisible());
        }
    }
}

TEST_F(Subtitles, TheChineseLineAndTheOverlaysHeightAndPlace) {
    Form1& f = words({u"one"_s, u"two"_s});
    const float r = f.DpiRatio;
    Form15& overlay = form15();
    platform::forms::Label& chinese = overlay.Label2;
    const platform::forms::Label& last = overlay.Label1(2);
    const float F = overlay.width();

    // Narrower than the overlay: one line, centred.
    f.VideoChineseCheck = 1;
    chinese.setCaption(u"短句"_s);
    f.xdp();
    EXPECT_TRUE(chinese.autoSize());
    EXPECT_NEAR(chinese.left(), F / 2 - chinese.width() / 2, 0.01);
    EXPECT_NEAR(chinese.top(), last.top() + last.height() + 30 * r, 0.01);
    EXPECT_NEAR(overlay.height(), chinese.top() + chinese.height() + 160 * r, 0.01);
    const VideoForm& video = videoForm();
    EXPECT_NEAR(overlay.top() + overlay.height(), video.top() + video.height(), 0.01);
    EXPECT_EQ(overlay.left(), video.left());

    // Wider: k lines of about equal length.
    QString wide;
    for (int i = 0; i < 60; ++i) {
        wide += u"长"_s;
    }
    chinese.setCaption(wide);
    chinese.setWordWrap(false);
    chinese.setAutoSize(true);
    const float w = chinese.width();
    ASSERT_GT(w, F);
    const int k = static_cast<int>(std::lround(w)) / static_cast<int>(std::lround(F)) + 1;
    f.xdp();
    EXPECT_FALSE(chinese.autoSize());
    EXPECT_NEAR(chinese.height(), k * f.Label1(55).height(), 0.01);
    EXPECT_NEAR(chinese.width(), (w + f.Label1(55).width()) / k, 0.01);
    EXPECT_NEAR(chinese.left(), F / 2 - chinese.width() / 2, 0.01);

    // The Chinese off: 235 below the last row.
    f.VideoChineseCheck = 0;
    f.xdp();
    EXPECT_NEAR(overlay.height(), last.top() + last.height() + 235 * r, 0.01);

    // The backup engine: on the video area's bottom edge.
    f.Option3.setValue(true);
    f.xdp();
    EXPECT_NEAR(overlay.top() + overlay.height(),
                f.top() + f.VideoModePicture.top() + f.Picture8.top() + f.Picture8.height(), 0.01);
    EXPECT_NEAR(overlay.left(), f.left() + f.VideoModePicture.left() + f.Picture8.left(), 0.01);
}

TEST_F(Subtitles, WithTheEnglishOffTheLayoutLeavesTheWordsHidden) {
    Form1& f = words({u"one"_s, u"two"_s});
    f.VideoEnglishCheck = 0;
    form15().Label1(1).setVisible(false);
    form15().Label1(2).setVisible(false);
    f.xdp();
    EXPECT_FALSE(form15().Label1(1).isVisible());
    EXPECT_FALSE(form15().Label1(2).isVisible());
}

// What the video picture holds of the subtitles: each overlay picture the engine is handed,
// checked the moment it is handed over against what the subtitle window's labels hold then. A
// picture is one whole state of the window: the current sentence's words (or none) and its
// Chinese line (or none), every shown label inked and no ink outside the shown labels, at the
// window's place on the video; and the window itself puts no pixel on the screen.
class PictureSubtitles {
  public:
    // `ofTheSentence`: each picture holds the current sentence (off where a test lays out words
    // of its own).
    PictureSubtitles(platform::testing::SimulatedMedia& media, Form1& f, bool ofTheSentence = true)
        : media_(media), f_(f), ofTheSentence_(ofTheSentence) {
        media_.setOverlayWatcher([this](const platform::testing::OverlayChange& c) { check(c); });
    }
    ~PictureSubtitles() { media_.setOverlayWatcher({}); }
    PictureSubtitles(const PictureSubtitles&) = delete;
    PictureSubtitles& operator=(const PictureSubtitles&) = delete;

    // The subtitle the window's labels hold now: its shown words, then its Chinese line.
    static QString held() {
        const ShownSubtitle shown = shownSubtitle();
        QString text = shown.words.join(u' ');
        if (!shown.chinese.isEmpty()) {
            text += u" / "_s + shown.chinese;
        }
        return text;
    }
    // The current sentence's subtitle as the switches show it.
    QString current() const {
        QStringList words;
        const int m = static_cast<int>(f_.SenWordCount.toVal());
        if (platform::runtime::equalsOrUnevaluable(f_.VideoEnglishCheck, 1)) {
            for (int i = 1; i <= m; ++i) {
                words << f_.SenWordLabel(i).caption();
            }
        }
        QString text = words.join(u' ');
        if (platform::runtime::equalsOrUnevaluable(f_.VideoChineseCheck, 1)) {
            text += u" / "_s + f_.SenChineseLabel.caption();
        }
        return text;
    }

    void check(const platform::testing::OverlayChange& c) {
        ++changes;
        const QString where =
            u"lesson %1, sentence %2: "_s.arg(f_.LessonIndex.toText(), f_.f.toText());
        Form15& overlay = form15();
        if (QWidget* window = overlay.widgetAsIs();
            window != nullptr && !window->mask().intersected(window->rect()).isEmpty()) {
            faults << where + u"the subtitle window shows pixels of its own"_s;
        }
        if (c.picture.isNull()) {
            drawn << QString();
            return;
        }
        const QString now = held();
        drawn << now;
        if (ofTheSentence_ && !now.isEmpty() && now != current() && !overlay.WaitingForPicture) {
            faults << where +
                          u"the picture holds \"%1\", the sentence is \"%2\""_s.arg(now, current());
        }
        if (overlay.WaitingForPicture && !now.isEmpty()) {
            faults << where + u"a subtitle over the old video's last frame: "_s + now;
        }
        using platform::forms::twipsToPixels;
        if (c.picture.size() !=
            QSize(twipsToPixels(overlay.width()), twipsToPixels(overlay.height()))) {
            faults << where + u"the picture is not the window's size"_s;
        }
        QWidget* surface = videoForm().WindowsMediaPlayer1().videoSurface();
        const QPoint at = surface->mapFromGlobal(
            QPoint(twipsToPixels(overlay.left()), twipsToPixels(overlay.top())));
        if (c.at != at) {
            faults << where + u"the picture stands at %1,%2, the window at %3,%4"_s.arg(c.at.x())
                                  .arg(c.at.y())
                                  .arg(at.x())
                                  .arg(at.y());
        }
        // Ink only inside the shown labels, and in each of them.
        QList<QRect> labels;
        QStringList names;
        const auto rectOf = [](const platform::forms::Label& l) {
            return QRect(twipsToPixels(l.left()), twipsToPixels(l.top()), twipsToPixels(l.width()),
                         twipsToPixels(l.height()));
        };
        // (A blank token, the space between two words, has no ink of its own.)
        for (int i : overlay.Label1.indexes()) {
            if (i > 0 && overlay.Label1(i).isVisible() &&
                !overlay.Label1(i).caption().trimmed().isEmpty()) {
                labels << rectOf(overlay.Label1(i));
                names << overlay.Label1(i).caption();
            }
        }
        if (overlay.Label2.isVisible()) {
            labels << rectOf(overlay.Label2);
            names << overlay.Label2.caption();
        }
        QRegion shown;
        for (const QRect& r : labels) {
            shown += r;
        }
        // A word the layout put past the window's edge has no ink there to look for.
        const QRect frame(QPoint(0, 0), c.picture.size());
        QList<bool> inked(labels.size(), false);
        for (qsizetype k = 0; k < labels.size(); ++k) {
            inked[k] = !labels[k].intersects(frame);
        }
        int outside = 0;
        for (int y = 0; y < c.picture.height(); ++y) {
            for (int x = 0; x < c.picture.width(); ++x) {
                if (qAlpha(c.picture.pixel(x, y)) == 0) {
                    continue;
                }
                if (!shown.contains(QPoint(x, y))) {
                    ++outside;
                }
                for (qsizetype k = 0; k < labels.size(); ++k) {
                    inked[k] = inked[k] || labels[k].contains(x, y);
                }
            }
        }
        if (outside > 0) {
            faults << where + u"%1 pixels of ink outside the shown words"_s.arg(outside);
        }
        for (qsizetype k = 0; k < labels.size(); ++k) {
            if (!inked[k]) {
                faults << where + u"\"%1\" at %2,%3 %4x%5 has no ink in the %6x%7 picture"_s
                                      .arg(names[k])
                                      .arg(labels[k].x())
                                      .arg(labels[k].y())
                                      .arg(labels[k].width())
                                      .arg(labels[k].height())
                                      .arg(c.picture.width())
                                      .arg(c.picture.height());
            }
        }
    }

    QStringList faults;
    QStringList drawn;  // what each picture held, in order ("" for none)
    int changes = 0;

  private:
    platform::testing::SimulatedMedia& media_;
    Form1& f_;
    bool ofTheSentence_;
};

TEST_F(Subtitles, ThePicturesSubtitleIsTheLettersAloneAndTheWindowShowsNothingOfItsOwn) {
    Form1& f = words({u"one"_s, u"two"_s});
    Form15& overlay = form15();
    overlay.Label1(1).setCaption(u"WWW"_s);
    overlay.Label1(1).setAutoSize(true);
    f.SubtitleLineWidth = overlay.Label1(1).width() + overlay.Label1(2).width();
    f.VideoEnglishCheck = 1;
    f.VideoChineseCheck = 1;
    overlay.Label2.setCaption(u"中文"_s);
    overlay.Label2.setVisible(true);
    overlay.show();
    PictureSubtitles picture(media_, f, false);
    f.xdp();
    ASSERT_EQ(picture.changes, 1) << "the layout reaches the picture in one step";
    EXPECT_EQ(picture.drawn.last(), u"WWW two / 中文"_s);
    const auto* engine = dynamic_cast<platform::testing::SimulatedEngine*>(
        videoForm().WindowsMediaPlayer1().engine());
    ASSERT_NE(engine, nullptr);
    ASSERT_FALSE(engine->overlay().isNull());
    EXPECT_EQ(qAlpha(engine->overlay().pixel(1, 1)), 0) << "the ground is transparent";

    // Turning the English off leaves only the Chinese in the picture; both off, nothing.
    f.Image12_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(picture.drawn.last(), u" / 中文"_s);
    f.Image13_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(picture.drawn.last(), QString());
    EXPECT_TRUE(picture.faults.isEmpty()) << picture.faults.join(u'\n').toStdString();

    // Hidden, the window takes its drawing out of the picture.
    overlay.hide();
    EXPECT_TRUE(engine->overlay().isNull());
}

// Every way to another sentence or lesson in the video mode: the new subtitle reaches the
// picture as one whole drawing (never the words of one sentence with those of another, never the
// old words in the new place), and the window puts nothing of its own on the screen.
TEST_F(Subtitles, EveryRouteToAnotherSentenceDrawsItsWholeSubtitleInOneStep) {
    const struct {
        const char* what;
        std::function<void(Form1&)> route;
        int lesson, sentence;  // where the route ends
    } routes[] = {
        {"continuous play", [](Form1&) {}, 1, 3},
        {"下一句", [](Form1& f) { click(f.VideoNextCommand); }, 1, 2},
        {"a click on a sentence of the bar", [](Form1& f) { f.Label3_Click(3); }, 1, 3},
        {"the next lesson by continuous play", [](Form1&) {}, 2, 1},
        {"another lesson from the tree", [this](Form1& f) { clickNode(f, 3); }, 2, 1},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.what);
        Form1& f = playing(false, true);
        // Sentences of one row and of several, each lesson its own words.
        writeLesson(course(1), 1,
                    lessons::joinRecords({record(1, 6), record(2, 30), record(3, 2)}));
        writeLesson(course(1), 2,
                    lessons::joinRecords({record(1, 25), record(2, 3), record(3, 12)}));
        f.VideoEnglishCheck = 1;
        f.VideoChineseCheck = 1;
        form15().Label2.setVisible(true);
        clickNode(f, 2);
        clock_.advance(20);
        ASSERT_TRUE(continuous(f));
        ASSERT_TRUE(form15().isVisible());
        ASSERT_EQ(f.f.toVal(), 1);
        PictureSubtitles picture(media_, f);
        r.route(f);
        // Played on until the route has reached its sentence (continuous play goes there by
        // itself), and a little further.
        for (int t = 0;
             t < 8000 && (f.LessonIndex.toVal() != r.lesson || f.f.toVal() != r.sentence);
             t += 10) {
            clock_.advance(10);
        }
        clock_.advance(20);
        EXPECT_EQ(f.LessonIndex.toVal(), r.lesson);
        EXPECT_EQ(f.f.toVal(), r.sentence);
        EXPECT_GE(picture.changes, 1) << "the new subtitle reaches the picture";
        ASSERT_FALSE(picture.drawn.isEmpty());
        EXPECT_EQ(picture.drawn.last(), picture.current()) << "the picture ends on the sentence";
        EXPECT_TRUE(picture.faults.isEmpty()) << picture.faults.join(u'\n').toStdString();
        platform::forms::Forms::reset();
    }
}

// A video course played on by itself with both subtitles on, through its lessons and back to the
// first: every picture handed to the engine is one whole state of the subtitle window.
TEST_F(Subtitles, ThroughAVideoCourseEveryPictureHoldsOneSentenceOnly) {
    Form1& f = playing(false, true);
    writeLesson(course(1), 1, lessons::joinRecords({record(1, 6), record(2, 30), record(3, 2)}));
    writeLesson(course(1), 2, lessons::joinRecords({record(1, 25), record(2, 3), record(3, 12)}));
    f.VideoEnglishCheck = 1;
    f.VideoChineseCheck = 1;
    clickNode(f, 2);
    ASSERT_TRUE(continuous(f));
    clock_.advance(20);
    PictureSubtitles picture(media_, f);
    // Both switches off and on again.
    for (int i = 0; i < 2; ++i) {
        f.Image12_MouseUp(1, 0, 0, 0);
        f.Image13_MouseUp(1, 0, 0, 0);
    }
    QList<std::pair<int, int>> events;  // lesson, sentence
    std::pair<int, int> now{static_cast<int>(f.LessonIndex.toVal()), static_cast<int>(f.f.toVal())};
    for (int t = 0; t < 30000 && events.size() < 14 && continuous(f); t += 10) {
        clock_.advance(10);
        const std::pair<int, int> at{static_cast<int>(f.LessonIndex.toVal()),
                                     static_cast<int>(f.f.toVal())};
        if (at != now) {
            events << at;
            now = at;
        }
    }
    const QList<std::pair<int, int>> expected = {{1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {1, 1},
                                                 {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {1, 1}};
    QStringList seen;
    for (const auto& [lesson, sentence] : events) {
        seen << u"%1.%2"_s.arg(lesson).arg(sentence);
    }
    ASSERT_GE(events.size(), expected.size()) << seen.join(u' ').toStdString();
    EXPECT_EQ(events.mid(0, expected.size()), expected) << seen.join(u' ').toStdString();
    EXPECT_GE(picture.changes, static_cast<int>(expected.size()));
    EXPECT_TRUE(picture.faults.isEmpty()) << picture.faults.join(u'\n').toStdString();
}

// At a lesson change the new lesson's subtitle does not stand over the old video's last frame: the
// picture holds none of it until the player has the new video, then the new sentence alone.
TEST_F(Subtitles, AtALessonChangeTheNewSubtitleWaitsForItsVideo) {
    for (const bool byTree : {false, true}) {
        SCOPED_TRACE(byTree ? "the tree" : "continuous play");
        Form1& f = playing(false, true);
        writeLesson(course(1), 2, lessons::joinRecords({record(1, 5), record(2, 1), record(3, 2)}));
        f.VideoEnglishCheck = 1;
        f.VideoChineseCheck = 1;
        Form15& overlay = form15();
        overlay.Label2.setVisible(true);
        // Lesson 1's second sentence in the picture.
        playTo(f, 1.9, 1);
        const auto* engine = dynamic_cast<platform::testing::SimulatedEngine*>(
            videoForm().WindowsMediaPlayer1().engine());
        ASSERT_NE(engine, nullptr);
        ASSERT_TRUE(overlay.isVisible());
        PictureSubtitles picture(media_, f);
        f.xdp();
        ASSERT_FALSE(picture.drawn.isEmpty());
        ASSERT_FALSE(picture.drawn.last().isEmpty()) << "lesson 1 shows";
        // What the picture holds the moment the next lesson has opened, before the player has
        // reported anything of its file.
        if (byTree) {
            f.TreeView1.setNodeSelected(3, true);
            f.TreeView1.raiseNodeClick(3);
        } else {
            f.IntoNextLesson();
        }
        ASSERT_EQ(f.LessonIndex.toVal(), 2);
        EXPECT_TRUE(picture.drawn.last().isEmpty())
            << "no subtitle over the old video's last frame";
        // The player has the file: the new sentence's words and Chinese, drawn.
        clock_.advance(20);
        ASSERT_EQ(f.SenWordCount.toVal(), 5);
        EXPECT_EQ(picture.drawn.last(), picture.current());
        EXPECT_FALSE(picture.drawn.last().isEmpty());
        EXPECT_TRUE(picture.faults.isEmpty()) << picture.faults.join(u'\n').toStdString();
        platform::forms::Forms::reset();
    }
}

// ---- The word action ----

TEST_F(Subtitles, AClickOnAWordReadsItMarksByButtonAndShowsItsCard) {
    const struct {
        const char* what;
        int index;  // the token clicked
        int button;
        bool shift;
        bool notebook;
        bool card;
        bool marked;  // the word's new-word mark toggled
        bool noted;   // the sentence copied into the notebook
    } cases[] = {
        {"a word", 1, 1, false, false, true, false, false},
        {"punctuation", 3, 1, true, false, false, false, false},
        {"the right button", 2, 2, false, false, true, true, false},
        {"shift outside the notebook", 1, 1, true, false, true, false, true},
        {"shift in the notebook", 1, 1, true, true, true, false, false},
    };
    Form1& f = playing();
    // Sentence 1 has the tokens "word1", "word2"; a third, punctuation, for the test.
    f.SenWordLabel.load(3).setCaption(u"."_s);
    f.SenWordLabel(3).setMousePointer(0);
    f.SenWordCount = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (platform::forms::Forms::exists<WordPictureForm>()) {
            wordPictureForm().hide();
        }
        f.SenCurrentWord = 0;
        f.SenSetWord = true;  // the new-word marks can be set
        f.NoteBookIndex = 1;
        makeFolder(u"\\Book\\"_s + QString::fromUtf16(catalogue::kNotebookCourse));
        if (c.notebook) {
            f.CurrentBook = QString::fromUtf16(catalogue::kNotebookCourse);
        }
        const int colour = f.SenWordLabel(c.index).foreColor();
        const QString notebook = f.RichTextBox1.text();
        f.MarkWordFlag = c.shift;
        f.VideoButton = c.button;
        form15().VideoIndex = c.index;
        f.VideoWord();
        EXPECT_EQ(f.SenCurrentWord.toVal(), c.index);
        EXPECT_EQ(f.SenWordLabel(c.index).foreColor() != colour, c.marked);
        EXPECT_EQ(f.RichTextBox1.text() != notebook, c.noted)
            << platform::testing::lastMessageText(dialogs).toStdString();
        const bool shown =
            platform::forms::Forms::exists<WordPictureForm>() && wordPictureForm().isVisible();
        EXPECT_EQ(shown, c.card);
        if (c.card) {
            EXPECT_EQ(f.CurrentWord.toText(), u"word%1"_s.arg(c.index));
            EXPECT_EQ(f.ClickWordIndex.toVal(), c.index);
            EXPECT_EQ(wordPictureForm().widget()->parentWidget(), form15().widget())
                << "the card above the subtitles";
        }
    }
}

TEST_F(Subtitles, AReleaseOnTheVideoAreaFindsTheWordUnderThePointer) {
    Form1& f = words({u"one"_s, u"two"_s});
    const float r = f.DpiRatio;
    Form15& overlay = form15();
    overlay.move(1500 * r, 6000 * r);
    overlay.Label1(1).move(600 * r, 60 * r, 1080 * r, 600 * r);
    overlay.Label1(2).move(1800 * r, 60 * r, 1080 * r, 600 * r);
    overlay.Label1(1).setVisible(false);  // found with the English off too
    const auto pointAt = [&](float x, float y) {
        const float perPixel = 15 * r;
        QCursor::setPos(qRound(x * r / perPixel), qRound(y * r / perPixel));
    };
    overlay.VideoIndex = 0;
    pointAt(3600, 6300);
    f.Picture8_MouseUp(2, 0, 0, 0);
    EXPECT_EQ(overlay.VideoIndex.toVal(), 2);
    EXPECT_EQ(f.VideoButton.toVal(), 2);
    overlay.VideoIndex = 0;
    pointAt(2400, 6300);
    f.Picture8_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(overlay.VideoIndex.toVal(), 1);
    overlay.VideoIndex = 0;
    pointAt(6000, 6300);
    f.Picture8_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(overlay.VideoIndex.toVal(), 0) << "right of the words";

    // The pointer leaving the words hides the card and the tooltip; in the words it stays.
    wordPictureForm().show();
    f.Picture7(36).setVisible(true);
    pointAt(2400, 6300);
    f.Picture8_MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(wordPictureForm().isVisible());
    EXPECT_FALSE(f.Picture7(36).isVisible());
    pointAt(2400, 3000);
    f.Picture8_MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(wordPictureForm().isVisible());
}

// ---- The switches ----

TEST_F(Subtitles, TheSwitchesTurnTheLinesOnAndOffAndAreSaved) {
    for (bool pictures : {true, false}) {
        SCOPED_TRACE(pictures);
        Form1& f = words({u"one"_s, u"two"_s});
        makeFolder(u"\\Bitmap"_s);
        for (const char* name :
             {"EnglishCheck_0", "EnglishCheck_1", "ChineseCheck_0", "ChineseCheck_1"}) {
            const QString path =
                platform::files::resolve(u"\\Bitmap\\%1.jpg"_s.arg(QString::fromLatin1(name)));
            if (pictures) {
                QImage image(32, 16, QImage::Format_RGB32);
                image.fill(Qt::gray);
                ASSERT_TRUE(image.save(path, "JPG"));
            } else {
                QFile::remove(path);
            }
        }
        Form15& overlay = form15();
        f.VideoEnglishCheck = 1;
        f.VideoChineseCheck = 1;
        overlay.Label1(1).setVisible(true);
        overlay.Label2.setVisible(true);
        const float height = overlay.height();

        f.Image12_MouseUp(1, 0, 0, 0);
        EXPECT_EQ(f.VideoEnglishCheck.toVal(), 0);
        EXPECT_FALSE(overlay.Label1(1).isVisible());
        EXPECT_EQ(form2().VideoSetEnglish.caption(), u"显示英文字幕"_s);
        if (pictures) {
            EXPECT_TRUE(f.Image12.picture().endsWith(u"EnglishCheck_0.jpg"_s, Qt::CaseInsensitive));
        }
        EXPECT_FLOAT_EQ(overlay.height(), height) << "no new layout";
        f.Image12_MouseUp(2, 0, 0, 0);
        EXPECT_EQ(f.VideoEnglishCheck.toVal(), 1);
        EXPECT_TRUE(overlay.Label1(1).isVisible());
        EXPECT_EQ(form2().VideoSetEnglish.caption(), u"关闭英文字幕"_s);

        f.xdp();
        const float withChinese = overlay.height();
        f.Image13_MouseUp(1, 0, 0, 0);
        EXPECT_EQ(f.VideoChineseCheck.toVal(), 0);
        EXPECT_FALSE(overlay.Label2.isVisible());
        EXPECT_EQ(form2().VideoSetChinese.caption(), u"显示中文字幕"_s);
        EXPECT_LT(overlay.height(), withChinese) << "laid out again without the line";
        if (pictures) {
            EXPECT_TRUE(f.Image13.picture().endsWith(u"ChineseCheck_0.jpg"_s, Qt::CaseInsensitive));
        }

        // Saved as values 26 and 27.
        f.SetDat();
        const QString text = read(u"\\SETTING\\SetFile.dat"_s);
        const startup::SetFilePositions pos = startup::findSetFilePositions(text);
        EXPECT_EQ(startup::setFileValue(text, pos, 26), u"1"_s);
        EXPECT_EQ(startup::setFileValue(text, pos, 27), u"0"_s);
        f.Image13_MouseUp(1, 0, 0, 0);
        EXPECT_EQ(f.VideoChineseCheck.toVal(), 1);
        EXPECT_TRUE(overlay.Label2.isVisible());
        EXPECT_EQ(form2().VideoSetChinese.caption(), u"关闭中文字幕"_s);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
