// Listen-and-choose as a learner takes it: the four options shuffled and filled from the sorted
// option list, a click judged once per sentence and kept in the lesson, the pass's counts and
// score, the score window, the exam's hand-over to ordering and the restart.
#include <algorithm>
#include <map>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/exam/score_window.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/quizzes/quizzes_fixture.h"
#include "platform/runtime/dates.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::click;

// Drives the form through its real click handlers on a simulated clock. A test opens a lesson with
// choosing(), moves on with show() and judges an option with answer(). Results are then read from
// the form's labels, from the recorded dialogs and from the lesson file on disk.
class ListenChoose : public QuizTest {
  protected:
    // `n` one-word sentences open in mode 8, sub-mode "2", sentence 1 shown and its options
    // filled.
    Form1& choosing(int n) {
        QList<QStringList> sentences;
        for (int i = 1; i <= n; ++i) {
            sentences << QStringList{u"Word%1"_s.arg(i)};
        }
        Form1& f = lessonIn(sentences, 8);
        // The sub-mode is set before show(), so sentence 1 is already laid out as
        // listen-and-choose.
        f.TM27 = u"2"_s;
        f.SoundChineseModePicture.setVisible(true);
        show(f, 1);
        return f;
    }
    void show(Form1& f, int n) {
        showSentence(f, n);
        // ChineseSelect only starts Timer25(52); the three other options get their text when it
        // fires. Without these 100 ms a test would see the options of the sentence before.
        clock_.advance(100);
        // Messages raised so far are dropped, so a later count of dialogs covers just what the
        // test does after this sentence appeared.
        dialogs.clearRecords();
    }
    // Option k made wrong when it is not: another sentence's Chinese.
    static void answer(Form1& f, bool right) {
        if (right) {
            // The right answer is Label8(1) wherever the shuffle put it, so no place has to be
            // looked up.
            click(f.Label8(1));
        } else {
            // wcd() compares captions with SenChineseLabel and ignores the index. This text
            // therefore has to differ from the Chinese of the sentence shown, or the click would
            // count as right.
            f.Label8(2).setCaption(u"别的句子"_s);
            click(f.Label8(2));
        }
    }
    QString savedField(int n, int k) {
        const QStringList records =
            lessons::splitRecords(read(lessons::lessonFilePath(course(1), 2)));
        return n <= records.size() ? lessons::recordField(records[n - 1], k) : u"<none>"_s;
    }
    // The place (1 to 4, top to bottom) of option `k`.
    static int placeOf(Form1& f, int k) {
        // One plus the number of options standing higher. With tops 430, 30, 830 and 1230 for
        // options 1 to 4, option 1 has one above it and is at place 2.
        int place = 1;
        for (int i = 1; i <= 4; ++i) {
            if (f.Label8(i).top() < f.Label8(k).top()) {
                ++place;
            }
        }
        return place;
    }
    static QStringList options(Form1& f) {
        return {f.Label8(2).caption(), f.Label8(3).caption(), f.Label8(4).caption()};
    }
};

TEST_F(ListenChoose, TheRightAnswerTakesEachPlaceAboutAQuarterOfTheTime) {
    Form1& f = choosing(1);
    // Seeded after choosing(), with the flag set, so that ChineseSelect does not call its own
    // randomize() and replace this seed.
    platform::runtime::randomize(99);
    f.ChoiceShuffleSeeded = true;
    std::map<int, int> places;
    const float r = f.DpiRatio;
    for (int n = 0; n < 400; ++n) {
        f.ChineseSelect();
        ++places[placeOf(f, 1)];
        EXPECT_EQ(f.Label8(1).caption(), f.SenChineseLabel.caption());
        // The four tops are the four places, each option with its mark.
        QList<float> tops;
        for (int i = 1; i <= 4; ++i) {
            tops << f.Label8(i).top();
            EXPECT_EQ(f.Image7(i).top(), f.Label8(i).top());
        }
        std::sort(tops.begin(), tops.end());
        // Sorted, the tops must be 30 + 400 * place, scaled by the ratio. This also shows that a
        // draw never puts two options at one place or leaves a place empty.
        EXPECT_EQ(tops, (QList<float>{30 * r, 430 * r, 830 * r, 1230 * r}));
    }
    for (int place = 1; place <= 4; ++place) {
        // 400 draws over four places give 100 each on average with a standard deviation of about
        // 8.7, so the limits of 70 and 130 lie some 3.5 deviations out.
        EXPECT_GT(places[place], 70) << place;
        EXPECT_LT(places[place], 130) << place;
    }
    EXPECT_EQ(f.Picture7(83).top(), 1620 * r);
}

TEST_F(ListenChoose, WithTheYaHeiFaceTheOptionsStandHigherAndTheMarksLower) {
    Form1& f = choosing(1);
    // ChineseSelect reads the face from Label8(1) alone and on each call, so the layout has to be
    // run again after the change.
    f.Label8(1).setFontName(u"微软雅黑"_s);
    f.ChineseSelect();
    const float r = f.DpiRatio;
    QList<float> tops;
    for (int i = 1; i <= 4; ++i) {
        tops << f.Label8(i).top();
        // The first place moves from 30 to -15, and the marks are then lowered by 60 on their own:
        // at ratio 1 the top option stands at -15 and its mark at 45.
        EXPECT_EQ(f.Image7(i).top(), f.Label8(i).top() + 60 * r);
    }
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops, (QList<float>{-15 * r, 385 * r, 785 * r, 1185 * r}));
}

TEST_F(ListenChoose, TheOtherOptionsAreTheNeighboursInTheSortedList) {
    // The fill prefers the three entries after the sentence's own and borrows from before it near
    // the end of the list. For "three follow", entry 3 of 6 leaves c = 6 - 3 = 3, so the
    // neighbours are 2, 4 and 5: "c", "e", "f". For "two entries", entry 1 of 2 gives -2, -1 and
    // 0; the first two do not exist, so their options are empty and hidden.
    const struct {
        const char* name;
        int at;  // where the sentence's entry stands (0-based), -1 missing
        int entries;
        QStringList wanted;
        QList<bool> shown;
    } cases[] = {
        {"first", 0, 6, {u"b"_s, u"c"_s, u"d"_s}, {true, true, true}},
        {"middle", 2, 6, {u"d"_s, u"e"_s, u"f"_s}, {true, true, true}},
        {"three follow", 3, 6, {u"c"_s, u"e"_s, u"f"_s}, {true, true, true}},
        {"two follow", 4, 6, {u"c"_s, u"d"_s, u"f"_s}, {true, true, true}},
        {"last", 5, 6, {u"c"_s, u"d"_s, u"e"_s}, {true, true, true}},
        {"missing: the last stays selected", -1, 6, {u"c"_s, u"d"_s, u"e"_s}, {true, true, true}},
        {"two entries", 1, 2, {u""_s, u""_s, u"a"_s}, {false, false, true}},
        {"alone", 0, 1, {u""_s, u""_s, u""_s}, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = choosing(1);
        const QString own = f.ChineseTextLabel(1).caption();
        // Sorting is switched off first, so the entries stay in the order of the table and the
        // sentence's own stands exactly at c.at.
        f.List5.setSorted(false);
        f.List5.clear();
        for (int i = 0; i < c.entries; ++i) {
            const QString text = i == c.at ? own : QString(QChar(u'a' + i));
            // An entry looks like "[001]b*". The fill searches for "]" + Chinese + "*", so both
            // delimiters are needed for the sentence to be found, and they are cut off again
            // before the text reaches an option.
            f.List5.addItem(u"[%1]%2*"_s.arg(text.size(), 3, 10, QLatin1Char('0')).arg(text));
        }
        f.ChineseSelect();
        EXPECT_TRUE(f.Timer25(52).enabled());
        clock_.advance(100);
        // The fill switches its own timer off, so it runs once per layout.
        EXPECT_FALSE(f.Timer25(52).enabled());
        EXPECT_EQ(options(f), c.wanted);
        for (int k = 2; k <= 4; ++k) {
            EXPECT_EQ(f.Label8(k).isVisible(), c.shown[k - 2]) << k;
            EXPECT_EQ(f.Image7(k).isVisible(), c.shown[k - 2]) << k;
        }
        platform::forms::Forms::reset();
    }

    // Outside mode 8 the options are laid out but not filled.
    Form1& f = choosing(1);
    // choosing() has already let the timer fire and stop, so finding it off below means that
    // ChineseSelect did not start it again in this mode.
    f.ModeIndex = 1;
    f.ChineseSelect();
    EXPECT_FALSE(f.Timer25(52).enabled());
}

TEST_F(ListenChoose, ARightAnswerIsMarkedKeptAndCounted) {
    Form1& f = choosing(3);
    click(f.Label8(1));
    EXPECT_EQ(f.Label1(344).caption(), u"（正确）"_s);
    EXPECT_TRUE(f.IconImage(74).isVisible());
    EXPECT_TRUE(f.IconImage(72).isVisible());
    EXPECT_FALSE(f.IconImage(73).isVisible());
    // The mark is level with the option while WinOrder is 0; otherwise wcd() sets it 45 units
    // lower.
    EXPECT_EQ(f.IconImage(72).top(), f.Label8(1).top());
    EXPECT_EQ(f.Label1(346).caption(), u"回答正确，请点击空白处进入下一句"_s);
    EXPECT_TRUE(f.Picture7(85).isVisible());
    EXPECT_EQ(f.Picture7(85).width(), f.Label1(346).width() + 180 * f.DpiRatio);
    EXPECT_EQ(f.ModeShape(46).width(), f.Picture7(85).width());
    // The English shows.
    EXPECT_EQ(f.ClickWordLabel(1).backColor(), f.AllWordTextPicture.backColor());
    EXPECT_FALSE(f.ClickWordLine(1).isVisible());
    // The result is in the file right after the click, and the next sentence's field stays empty.
    EXPECT_EQ(savedField(1, 15), u"（正确）"_s);
    EXPECT_EQ(savedField(2, 15), u""_s);
    EXPECT_EQ(f.Label1(365).caption(), u"1"_s);
    EXPECT_EQ(f.Label1(353).caption(), u"1"_s);
    EXPECT_EQ(f.Label1(366).caption(), u"100%"_s);
    EXPECT_EQ(f.Label1(360).caption(), u"1 / 3"_s);
    EXPECT_FALSE(f.Label1(356).isVisible());
    // The notice stands under the results box.
    EXPECT_EQ(f.Picture7(85).top(),
              f.Picture7(83).top() + f.Picture7(83).height() + 120 * f.DpiRatio);

    // A second answer is refused and changes nothing.
    const QString record = f.BasicLabel(1).caption();
    // The option is made wrong on purpose: were the second click judged, the result would turn to
    // wrong and the count to 2.
    f.Label8(2).setCaption(u"别的句子"_s);
    click(f.Label8(2));
    // The first answer raises no dialog, so the single message is the refusal. Its text depends on
    // whether Label1(356), the retest link, is visible; here the pass is still open.
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text, u"该句子已进行过测试，请点击页面空白处进入下一句"_s);
    EXPECT_EQ(f.BasicLabel(1).caption(), record);
    EXPECT_EQ(f.Label1(353).caption(), u"1"_s);
    EXPECT_EQ(f.Label1(344).caption(), u"（正确）"_s);
}

TEST_F(ListenChoose, AWrongAnswerFramesTheRightOptionAndCountsInTheAccuracy) {
    Form1& f = choosing(3);
    EXPECT_EQ(f.Label1(366).caption(), u"-"_s);
    answer(f, false);
    EXPECT_EQ(f.Label1(344).caption(), u"（错误）"_s);
    EXPECT_EQ(f.Label1(346).caption(), u"回答错误，请点击空白处进入下一句"_s);
    EXPECT_FALSE(f.IconImage(74).isVisible());
    EXPECT_TRUE(f.IconImage(73).isVisible());
    EXPECT_EQ(f.IconImage(73).top(), f.Label8(2).top());
    // The frame goes to the right option, not to the one clicked.
    EXPECT_EQ(f.Label8(1).borderStyle(), 1);
    EXPECT_EQ(savedField(1, 15), u"（错误）"_s);
    EXPECT_EQ(f.Label1(366).caption(), u"0%"_s);
    EXPECT_EQ(f.Label1(353).caption(), u"1"_s);
    EXPECT_EQ(f.Label1(365).caption(), u"0"_s);

    // The next sentence clears the look; a right answer raises the accuracy.
    click(f.SoundChineseModePicture);
    // The panel goes on because Label1(344) no longer reads as untested; ChineseSelect then
    // removes the frame and the cross.
    EXPECT_EQ(f.f.toVal(), 2);
    clock_.advance(100);
    EXPECT_EQ(f.Label8(1).borderStyle(), 0);
    EXPECT_FALSE(f.IconImage(73).isVisible());
    answer(f, true);
    // One right of two answered: floor(1 / 2 * 100) = 50.
    EXPECT_EQ(f.Label1(366).caption(), u"50%"_s);
}

// What the panel shows while the learner answers is what the lesson's next opening counts from
// the kept results: a restart or a return to the lesson shows the same figures.
TEST_F(ListenChoose, TheRunningFiguresAreThoseTheLessonsOpeningCounts) {
    const struct {
        const char* name;
        QList<bool> answers;
        QString accuracy;
    } cases[] = {
        {"one wrong", {false}, u"0%"_s},
        {"wrong, wrong", {false, false}, u"0%"_s},
        {"wrong, right", {false, true}, u"50%"_s},
        {"right, wrong, wrong", {true, false, false}, u"33%"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Four sentences against at most three answers keep the pass unfinished, so no score
        // window comes up in between. The accuracy is rounded down: one right of three gives 33.
        Form1& f = choosing(4);
        for (int n = 1; n <= c.answers.size(); ++n) {
            show(f, n);
            answer(f, c.answers[n - 1]);
        }
        // Copied before the recount, because ShowTestSummaries() writes to the same four labels.
        const QStringList running = {f.Label1(365).caption(), f.Label1(353).caption(),
                                     f.Label1(366).caption(), f.Label1(360).caption()};
        EXPECT_EQ(running[2], c.accuracy);
        f.ShowTestSummaries();
        EXPECT_EQ((QStringList{f.Label1(365).caption(), f.Label1(353).caption(),
                               f.Label1(366).caption(), f.Label1(360).caption()}),
                  running);
        platform::forms::Forms::reset();
    }
}

TEST_F(ListenChoose, TheLessonScoreIsThreeDigitsAtThePassEnd) {
    // The score is the accuracy rounded down and padded with zeros to three digits: 1 of 3 gives
    // 33 and "033", 7 of 10 gives "070".
    const struct {
        int sentences, right;
        const char16_t* score;
    } cases[] = {{3, 0, u"000"}, {3, 1, u"033"}, {10, 7, u"070"}, {2, 2, u"100"}, {1, 1, u"100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentences * 100 + c.right);
        Form1& f = choosing(c.sentences);
        // With this unchecked, the click after the last sentence comes back to sentence 1, as
        // checked below.
        form2().AutoNextLesson.setChecked(false);
        for (int n = 1; n <= c.sentences; ++n) {
            if (n > 1) {
                show(f, n);
            }
            // Checked before each answer: the retest link must stay hidden until the answered
            // count equals the number of sentences.
            EXPECT_FALSE(f.Label1(356).isVisible());
            answer(f, n <= c.right);
        }
        EXPECT_EQ(f.ChineseLesson.toText(), QString::fromUtf16(c.score));
        EXPECT_TRUE(f.Label1(356).isVisible());
        EXPECT_TRUE(f.IconImage(75).isVisible());
        EXPECT_EQ(f.Label1(346).caption(), u"本课测试完成，如需重新测试请点击“再次测试”"_s);
        // "再次测试" in the results box after the pass icon; the notice under the box.
        EXPECT_EQ(f.Label1(356).left(),
                  f.IconImage(75).left() + f.IconImage(75).width() + 60 * f.DpiRatio);
        EXPECT_EQ(f.Picture7(85).top(),
                  f.Picture7(83).top() + f.Picture7(83).height() + 120 * f.DpiRatio);
        EXPECT_EQ(f.Picture7(85).width(), f.Label1(346).width() + 180 * f.DpiRatio);
        EXPECT_TRUE(scoreWindow().isVisible());
        EXPECT_TRUE(scoreWindow().Label1.caption().endsWith(u"（空格关闭）"_s));
        // Outside an exam the score appears in its window alone; the message box belongs to the
        // exam branch.
        EXPECT_TRUE(dialogs.messages().isEmpty());

        // Back at the first sentence, an answer is refused with the restart's message.
        click(f.SoundChineseModePicture);
        EXPECT_EQ(f.f.toVal(), 1);
        clock_.advance(100);
        // Sentence 1 already has its result, so the click is refused, and the visible retest link
        // selects the message about the whole pass.
        click(f.Label8(1));
        ASSERT_FALSE(dialogs.messages().isEmpty());
        EXPECT_EQ(dialogs.messages().last().text,
                  u"本课句子已测试完成，请点击“再次测试”重新开始测试"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(ListenChoose, TheExamPassHandsOnToOrdering) {
    Form1& f = choosing(2);
    f.Picture7(89).setVisible(true);
    f.TestNum = 10;
    answer(f, true);
    show(f, 2);
    // wcd() takes a visible Picture7(89) as the sign of an exam at the moment the pass ends, so it
    // is set again after show().
    f.Picture7(89).setVisible(true);
    answer(f, false);
    EXPECT_EQ(f.ChineseLesson.toText(), u"050"_s);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last().text,
              u"听译练习得分：50分，请点击确定或按回车继续\r\n下一考试科目：排序练习"_s);
    // The exam total takes a fifth of the lesson score: 10 + 50 * 0.2 = 20.
    EXPECT_DOUBLE_EQ(f.TestNum.toVal(), 10 + 50 * 0.2);
    // In an exam the score window is loaded just to work out the score and is unloaded before
    // ordering opens.
    EXPECT_FALSE(scoreWindow().isLoaded());
    EXPECT_EQ(f.ModeIndex.toVal(), 10);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(f.ModeShape(18).left(), f.TabImage(10).left() - 30 * f.DpiRatio);
}

TEST_F(ListenChoose, TheBlankPanelGoesOnOnlyWhenAnsweredAndNothingIsOpen) {
    Form1& f = choosing(2);
    // Nothing is answered yet, so the click must leave the sentence where it is.
    click(f.SoundChineseModePicture);
    EXPECT_EQ(f.f.toVal(), 1);
    answer(f, true);
    f.ShowWordPicture();
    ASSERT_TRUE(wordPictureForm().isVisible());
    // The handler notes what is open before it closes anything, so this click closes the picture
    // and does not also go on.
    click(f.SoundChineseModePicture);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_FALSE(wordPictureForm().isVisible());
    // The recall panel's blank area goes on the same way.
    click(f.ClickWordModePicture);
    EXPECT_EQ(f.f.toVal(), 2);
}

TEST_F(ListenChoose, TheOptionUnderThePointerTurnsBlue) {
    Form1& f = choosing(1);
    platform::testing::hover(f.Label8(3));
    EXPECT_EQ(f.Label8(3).foreColor(), platform::forms::rgb(0, 0, 255));
    // A mark passes its move on to the option of the same index. All four options turn black
    // first, which is why option 3 loses its blue.
    platform::testing::hover(f.Image7(2));
    EXPECT_EQ(f.Label8(3).foreColor(), platform::forms::rgb(0, 0, 0));
    EXPECT_EQ(f.Label8(2).foreColor(), platform::forms::rgb(0, 0, 255));
    platform::testing::hover(f.SoundChineseModePicture);
    EXPECT_EQ(f.Label8(2).foreColor(), platform::forms::rgb(0, 0, 0));
}

TEST_F(ListenChoose, TheRestartStripsTheResultsAndStartsAgain) {
    // The exam first: its restart marks no pass, so the practice after it finds the lesson's
    // entry as new and its finished pass counts one.
    for (const bool exam : {true, false}) {
        SCOPED_TRACE(exam ? "exam" : "practice");
        Form1& f = choosing(2);
        answer(f, true);
        show(f, 2);
        answer(f, false);
        // Set only after the last answer. Had it been visible earlier, finishing the pass would
        // have handed on to ordering and left mode 8 before the restart.
        f.Picture7(89).setVisible(exam);
        // Any value other than 0 will do; it makes the reset in ChineseReturn() visible.
        f.ChineseTotal = 5;
        f.ChineseReturn();
        EXPECT_EQ(f.ChineseTotal.toVal(), 0);
        EXPECT_EQ(f.Label1(348).caption(), exam ? u"[第1遍]"_s : u"[第2遍]"_s);
        EXPECT_EQ(savedField(1, 15), u""_s);
        EXPECT_EQ(savedField(2, 15), u""_s);
        EXPECT_FALSE(f.BasicLabel(1).caption().contains(u"（正确）"_s));
        // In an exam the sentence stays; otherwise the lesson opens again at its first.
        EXPECT_EQ(f.f.toVal(), exam ? 2 : 1);
        if (!exam) {
            EXPECT_EQ(f.Label1(344).caption(), u"（未测试）"_s);
            EXPECT_EQ(f.Label1(353).caption(), u"0"_s);
        }
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
