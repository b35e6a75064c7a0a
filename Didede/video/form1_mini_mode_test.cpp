// The mini window on the simulated engine and the virtual clock: the strip's layout for one and
// two lines, words and punctuation at the line limit, the Chinese line (wrapped, YaHei, hidden),
// the pull from the screen's right edge; the entry by the link, the repeats and the advance to
// the next sentence, the first one or the next lesson; the way back to the window as it was; the
// pointer on the strip's words and its drag bar.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "Didede/video/form15.h"
#include "Didede/video/form26.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Label;
using platform::forms::Screen;
using platform::testing::click;

float rightOf(const platform::forms::Control& c) {
    return c.left() + c.width();
}
float bottomOf(const platform::forms::Control& c) {
    return c.top() + c.height();
}

class MiniMode : public SteppingTest {
  protected:
    // The main window in mode 12 with the sentence's word labels `words` and the Chinese line
    // `chinese`, at `left`, 1000 (the strip not yet laid out).
    Form1& miniWith(const QStringList& words, const QString& chinese = QStringLiteral("中文"),
                    float left = 1000) {
        Form1& f = lessonOf(3, 2);
        for (int i = 1; i <= words.size(); ++i) {
            if (!f.SenWordLabel.isLoaded(i)) {
                f.SenWordLabel.load(i);
            }
            f.SenWordLabel(i).setCaption(words[i - 1]);
        }
        f.SenWordCount = static_cast<int>(words.size());
        f.MiniChineseTextLabel.setCaption(chinese);
        f.MiniChineseTextLabel.setAutoSize(true);
        f.ModeIndex = 12;
        f.MiniYaHei = false;
        f.move(left, 1000);
        return f;
    }
    static float limit(Form1& f) { return Screen::width() - 150 * f.DpiRatio; }
    static Label& word(Form1& f, int i) { return f.MiniEnglishTextLabel(i); }
    static int lineCount(Form1& f, int n) {
        int lines = 1;
        for (int i = 2; i <= n; ++i) {
            if (word(f, i).top() > word(f, i - 1).top()) {
                ++lines;
            }
        }
        return lines;
    }
    // Every label follows its left neighbour, except a word whose right edge would pass the line
    // limit, which starts the next line at the first word's left.
    static void expectFlow(Form1& f, int n) {
        const float r = f.DpiRatio;
        EXPECT_FLOAT_EQ(word(f, 1).left(), 137 * r);
        for (int i = 2; i <= n; ++i) {
            SCOPED_TRACE(i);
            const Label& before = word(f, i - 1);
            const Label& w = word(f, i);
            const QChar last = w.caption().back().toLower();
            const bool isWord = last >= QLatin1Char('a') && last <= QLatin1Char('z');
            EXPECT_EQ(w.mousePointer(), isWord ? 99 : 0);
            if (isWord && rightOf(before) + w.width() > limit(f)) {
                EXPECT_FLOAT_EQ(w.left(), 137 * r);
                EXPECT_FLOAT_EQ(w.top(), bottomOf(before));
            } else {
                EXPECT_FLOAT_EQ(w.left(), rightOf(before));
                EXPECT_FLOAT_EQ(w.top(), before.top());
            }
        }
    }
    // A lesson of the first grade book opened at `lesson` (courses of `titles` lessons of three
    // sentences), in lesson order, entered into the strip reading each sentence `count` times
    // with the pause `pause`.
    Form1& enteredAt(int lesson, int count, int pause, int titles = 2) {
        writeAllCourses(titles, 3);
        Form1& f = opened();
        f.Option3.setValue(false);
        f.Option4.setValue(true);
        clickNode(f, 1 + lesson);
        f.ModeIndex = 2;
        f.om = 1;
        f.MiniReadCount = count;
        f.Timer12Interval = pause;
        f.Timer12.setInterval(pause);
        f.TM14 = QStringLiteral("0");
        f.CloseTimer();
        f.ReadTimer.setEnabled(false);
        media_.clearLog();
        seen_ = 0;
        start_ = clock_.elapsedMs();
        return f;
    }
};

TEST_F(MiniMode, OneLineIsAsWideAsItsWordsAndTheButtonsStandAtItsEnd) {
    Form1& f = miniWith(
        {QStringLiteral("I"), QStringLiteral("like"), QStringLiteral("it"), QStringLiteral(".")});
    const float r = f.DpiRatio;
    f.SetMiniMode();
    expectFlow(f, 4);
    EXPECT_EQ(lineCount(f, 4), 1);
    const float w = std::max(rightOf(word(f, 4)) + 180 * r, 2990 * r);
    EXPECT_FLOAT_EQ(f.MiniModePicture.width(), w);
    EXPECT_FLOAT_EQ(f.width(), w);
    EXPECT_FLOAT_EQ(f.left(), 1000) << "fits: the window keeps its left";
    EXPECT_FLOAT_EQ(f.top(), 1000) << "the layout never moves the top";
    EXPECT_FLOAT_EQ(f.Image15.width(), f.width());
    EXPECT_FLOAT_EQ(rightOf(f.Command12(2)), w - 15 * r);
    EXPECT_FLOAT_EQ(rightOf(f.Command12(3)), f.Command12(2).left());
    // The Chinese line 50 below the words, its left 15 before the first word.
    EXPECT_FLOAT_EQ(f.MiniChineseTextLabel.left(), 122 * r);
    EXPECT_FLOAT_EQ(f.MiniChineseTextLabel.top(), bottomOf(word(f, 4)) + 50 * r);
    EXPECT_TRUE(f.MiniChineseTextLabel.isVisible());
    EXPECT_FLOAT_EQ(f.MiniModePicture.height(), bottomOf(f.MiniChineseTextLabel) + 90 * r);
    EXPECT_FLOAT_EQ(f.height(), f.MiniModePicture.height());
    // Rebuilt from scratch: a shorter sentence leaves no label of the longer one.
    f.SenWordCount = 2;
    f.SetMiniMode();
    EXPECT_FALSE(f.MiniEnglishTextLabel.isLoaded(3));
    EXPECT_FALSE(f.MiniEnglishTextLabel.isLoaded(4));
    // Outside mode 12 nothing changes.
    f.ModeIndex = 2;
    f.SenWordCount = 4;
    f.SetMiniMode();
    EXPECT_FALSE(f.MiniEnglishTextLabel.isLoaded(3));
}

TEST_F(MiniMode, WordsWrapAtTheLimitAndPunctuationNever) {
    const struct {
        const char* name;
        QString token;
        bool wraps;
    } cases[] = {
        {"words", QStringLiteral("word"), true},
        {"a capital I counts as a word", QStringLiteral("I"), true},
        {"punctuation stays on its line", QStringLiteral("."), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = miniWith(QStringList(400, c.token));
        const float r = f.DpiRatio;
        f.SetMiniMode();
        expectFlow(f, 400);
        ASSERT_GT(rightOf(word(f, 400)) + (c.wraps ? 1e6f : 0), limit(f)) << "the row is long";
        if (c.wraps) {
            EXPECT_GE(lineCount(f, 400), 2);
            EXPECT_FLOAT_EQ(f.width(), limit(f));
            EXPECT_FLOAT_EQ(f.left(), 60 * r) << "a second line moves the window left";
            EXPECT_EQ(word(f, 1).mousePointer(), 99);
        } else {
            EXPECT_EQ(lineCount(f, 400), 1);
            EXPECT_EQ(word(f, 1).mousePointer(), 0);
            // One line past the limit: as wide as its labels, pulled back from the right edge.
            EXPECT_FLOAT_EQ(f.width(), rightOf(word(f, 400)) + 180 * r);
            EXPECT_FLOAT_EQ(f.left(), Screen::width() - f.width() - 60 * r);
        }
        EXPECT_FLOAT_EQ(f.top(), 1000);
        platform::forms::Forms::reset();
    }
}

TEST_F(MiniMode, TheWindowIsPulledBackOnlyWhenItWouldPassTheRightEdge) {
    const struct {
        float left;
        bool pulled;
    } cases[] = {{1000, false}, {Screen::width() - 1000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Form1& f =
            miniWith({QStringLiteral("Go"), QStringLiteral("!")}, QStringLiteral("走"), c.left);
        const float r = f.DpiRatio;
        f.SetMiniMode();
        EXPECT_FLOAT_EQ(f.width(), 2990 * r) << "at least 2990";
        EXPECT_FLOAT_EQ(f.left(), c.pulled ? Screen::width() - 2990 * r - 60 * r : c.left);
        platform::forms::Forms::reset();
    }
}

TEST_F(MiniMode, TheChineseLine) {
    const QString longChinese = QString(300, QChar(u'汉'));
    const struct {
        const char* name;
        QString chinese;
        bool yaHei;
        const char16_t* menuCaption;
    } cases[] = {
        {"short", QStringLiteral("短句"), false, u"隐藏中文"},
        {"wrapped", longChinese, false, u"隐藏中文"},
        {"YaHei follows the words", QStringLiteral("短句"), true, u"隐藏中文"},
        {"hidden", QStringLiteral("短句"), false, u"显示中文"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = miniWith({QStringLiteral("Hello"), QStringLiteral(".")}, c.chinese);
        const float r = f.DpiRatio;
        f.MiniYaHei = c.yaHei;
        form2().MiniChinese.setCaption(QString::fromUtf16(c.menuCaption));
        const float natural = f.MiniChineseTextLabel.width();
        f.SetMiniMode();
        Label& chinese = f.MiniChineseTextLabel;
        EXPECT_FLOAT_EQ(chinese.top(), bottomOf(word(f, 2)) + (c.yaHei ? 0 : 50 * r));
        if (natural > limit(f)) {
            const float room = limit(f) - chinese.left();
            const auto lines = platform::runtime::intDiv(natural + 45 * r, room);
            ASSERT_TRUE(lines);
            EXPECT_FLOAT_EQ(chinese.height(), (*lines + 1) * f.Label1(76).height());
            EXPECT_FLOAT_EQ(chinese.width(), room);
            EXPECT_FLOAT_EQ(f.width(), rightOf(chinese)) << "the strip takes the line's width";
        } else {
            EXPECT_TRUE(chinese.autoSize());
        }
        const bool shown = c.menuCaption[0] == u'隐';
        EXPECT_EQ(chinese.isVisible(), shown);
        EXPECT_FLOAT_EQ(f.MiniModePicture.height(),
                        (shown ? bottomOf(chinese) : bottomOf(word(f, 2))) + 90 * r);
        EXPECT_FLOAT_EQ(f.height(), f.MiniModePicture.height());
        // The next sentence's short line sizes itself to its text again.
        chinese.setCaption(QStringLiteral("短"));
        f.SetMiniMode();
        EXPECT_LT(chinese.width(), 1000);
        platform::forms::Forms::reset();
    }
}

TEST_F(MiniMode, ASentenceWithoutWordsShowsTheChineseLineAlone) {
    Form1& f = miniWith({}, QStringLiteral("只有中文"));
    const float r = f.DpiRatio;
    f.SetMiniMode();
    EXPECT_FALSE(f.MiniEnglishTextLabel.isLoaded(1));
    EXPECT_FLOAT_EQ(f.width(), 2990 * r);
    EXPECT_TRUE(f.MiniChineseTextLabel.isVisible());
    EXPECT_FALSE(f.MiniEnglishTextLabel(0).isVisible());
}

TEST_F(MiniMode, TheLinkMakesTheWindowItsTopmostStripAndReadsTheSentence) {
    Form1& f = lessonOf(3, 6);
    const float r = f.DpiRatio;
    f.MiniReadCount = 0;
    f.f = 2;
    f.ShowSentence();
    // Word study's one-shot that parks the player at the new sentence runs first.
    seeksDuring(100);
    media_.clearLog();
    seen_ = 0;
    start_ = clock_.elapsedMs();
    form26().show(&f);
    form15().show();
    const QPointF linkAt(f.MiniLabel.left(), f.MiniLabel.top());
    click(f.MiniLabel);
    EXPECT_EQ(QPointF(f.MiniLabel.left(), f.MiniLabel.top()), linkAt) << "pressed and back";
    EXPECT_EQ(f.ModeIndex.toVal(), 12);
    EXPECT_EQ(f.TabModeIndex.toVal(), 12);
    EXPECT_EQ(f.ModeBeforeMini.toVal(), 6);
    EXPECT_FLOAT_EQ(f.left(), 90 * r);
    EXPECT_FLOAT_EQ(f.top(), 90 * r);
    EXPECT_EQ(QPointF(f.MiniModePicture.left(), f.MiniModePicture.top()), QPointF(0, 0));
    EXPECT_FLOAT_EQ(f.width(), f.MiniModePicture.width());
    EXPECT_FLOAT_EQ(f.height(), f.MiniModePicture.height());
    EXPECT_TRUE(f.MiniModePicture.isVisible());
    EXPECT_TRUE(f.isTopmost());
    EXPECT_FALSE(form15().isVisible());
    EXPECT_FALSE(form26().isVisible());
    EXPECT_EQ(word(f, 1).caption(), f.SenWordLabel(1).caption());
    // Read once on entry even with no readings chosen, then silence.
    EXPECT_EQ(seeksDuring(3000), QStringList{QStringLiteral("0 2.5")});
    EXPECT_EQ(f.f.toVal(), 2);
}

TEST_F(MiniMode, TheCardsMenuActsOnTheCardsWordAfterTheStripHasMovedOn) {
    // A right click on a word of the strip shows its card; the strip reads on to the next
    // sentence; the card's menu then opens the word shown on the card, not a word of the
    // sentence that followed.
    const struct {
        const char* name;
        const char16_t* item;
        int mode;
    } cases[] = {
        {"details", u"查看单词详解", 6},
        {"fill-in", u"用该单词做填空", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = enteredAt(1, 1, 10);
        // Sentences of their own words.
        const auto sentence = [](int n, const QStringList& words) {
            QString english = QStringLiteral("^");
            for (const QString& w : words) {
                english += QStringLiteral("%1$%2$$$$$^").arg(w, w.toLower());
            }
            return english + QStringLiteral("#中文%1#%1.5#%1.9#").arg(n);
        };
        writeLesson(course(1), 1,
                    lessons::joinRecords({sentence(1, {u"The"_s, u"sea"_s}),
                                          sentence(2, {u"Let"_s, u"us"_s, u"swim"_s}),
                                          sentence(3, {u"Go"_s, u"home"_s})}));
        clickNode(f, 2);
        f.ModeIndex = 2;
        f.om = 1;
        f.EnterMiniMode();
        const int k = 1;
        ASSERT_EQ(f.SenWordLabel(k).mousePointer(), 99) << "a word";
        click(word(f, k), platform::forms::vbRightButton);
        WordPictureForm& card = wordPictureForm();
        ASSERT_TRUE(card.isVisible());
        const QString shown = card.WordEnglishTextLabel.caption();
        const QString lemma = f.CurrentWord.toText();
        const double before = f.f.toVal();
        for (int t = 0; t < 5000 && f.f.toVal() == before; t += 10) {
            clock_.advance(10);
        }
        ASSERT_NE(f.f.toVal(), before) << "the strip moved on";
        ASSERT_NE(f.SenWordLabel(k).caption(), shown) << "another word stands there now";
        dialogs.queueMenuPick(QString::fromUtf16(c.item));
        click(card.WordMoreImage);
        EXPECT_EQ(f.ModeIndex.toVal(), c.mode);
        EXPECT_EQ(f.CurrentWord.toText(), lemma);
        clock_.advance(100);
        EXPECT_EQ(f.CurrentWord.toText(), lemma);
        EXPECT_EQ(card.WordEnglishTextLabel.caption(), shown);
        EXPECT_EQ(f.Label1(142).caption(), shown) << "the word panel's word";
        platform::forms::Forms::reset();
    }
}

TEST_F(MiniMode, TheReturnFromAnOverlayPanelLeavesTheWordLevelStripAlone) {
    Form1& f = lessonOf(3, 6);
    f.TabModeIndex = 12;
    f.Picture7(63).setVisible(true);
    form26().show(&f);
    f.GoAll();
    EXPECT_EQ(f.ModeIndex.toVal(), 12);
    EXPECT_TRUE(f.isTopmost());
    EXPECT_TRUE(form26().isVisible());
}

TEST_F(MiniMode, TheStripReadsEachSentenceAndGoesOn) {
    const struct {
        const char* name;
        int count;
        int pause;
        int runMs;
        QStringList starts;
        int sentence;
    } cases[] = {
        // Each reading of 0.4 s ends at the first tick past its end, then the pause.
        {"no readings: browse in silence", 0, 10, 3000, {QStringLiteral("1.5")}, 1},
        {"once, no pause", 1, 10, 500, {QStringLiteral("1.5"), QStringLiteral("2.5")}, 2},
        {"three times two seconds apart",
         3,
         2000,
         7300,
         {QStringLiteral("1.5"), QStringLiteral("1.5"), QStringLiteral("1.5"),
          QStringLiteral("2.5")},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = enteredAt(1, c.count, c.pause);
        f.EnterMiniMode();
        EXPECT_EQ(startsDuring(c.runMs), c.starts);
        EXPECT_EQ(f.f.toVal(), c.sentence);
        platform::forms::Forms::reset();
    }
}

TEST_F(MiniMode, NoReadingsTheMenuStepsWithoutSound) {
    Form1& f = enteredAt(1, 0, 10);
    f.EnterMiniMode();
    startsDuring(1000);
    EXPECT_TRUE(platform::testing::pickMenuItem(form2().MiniNext) ||
                (form2().MiniNext_Click(), true));
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_TRUE(startsDuring(2000).isEmpty());
}

TEST_F(MiniMode, ACountLoweredDuringTheSeriesKeepsTheSentence) {
    Form1& f = enteredAt(1, 3, 1000);
    f.EnterMiniMode();
    EXPECT_EQ(startsDuring(1500).size(), 2);
    f.MiniReadCount = 1;
    EXPECT_TRUE(startsDuring(4000).isEmpty());
    EXPECT_EQ(f.f.toVal(), 1);
}

TEST_F(MiniMode, TheChineseReadAloudTakesTheLastStepAndTheStripWaits) {
    Form1& f = enteredAt(1, 1, 10);
    f.TM14 = QStringLiteral("1");
    f.EnterMiniMode();
    spoken.clear();
    EXPECT_EQ(startsDuring(2000), QStringList{QStringLiteral("1.5")});
    EXPECT_EQ(spoken, QStringList{QStringLiteral("zh: 中文1")});
    EXPECT_EQ(f.f.toVal(), 1);
}

TEST_F(MiniMode, ASortedOrderEndsAtItsLastEntry) {
    Form1& f = enteredAt(1, 1, 10);
    sortedOrder(f, {3, 1, 2});
    f.MiniNextLesson = 0;
    // Entry 0 (sentence 3) is not the end of the order: the next entry follows.
    f.CurrentReadCount = 1;
    f.MiniNextSen();
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(f.List4Index.toVal(), 1);
    f.List4Index = 2;
    f.f = 2;
    f.ShowSentence();
    f.CurrentReadCount = 1;
    f.MiniNextSen();
    EXPECT_EQ(f.List4Index.toVal(), 0) << "the first entry of the order again";
    EXPECT_EQ(f.f.toVal(), 3);
}

TEST_F(MiniMode, TheEndOfTheLesson) {
    const struct {
        const char* name;
        int titles;
        int lesson;
        int lessonEnd;  // MiniNextLesson
        bool removeNext;
        int lessonAfter;
        const char16_t* nextCaption;
    } cases[] = {
        {"the same lesson again", 3, 1, 0, false, 1, u"首句"},
        {"the next lesson", 3, 1, 1, false, 2, u"下一课"},
        {"the next lesson's file is missing", 3, 1, 1, true, 1, u"下一课"},
        {"past the last lesson", 3, 3, 1, false, 1, u"下一课"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = enteredAt(c.lesson, 1, 10, c.titles);
        f.MiniNextLesson = c.lessonEnd;
        if (c.removeNext) {
            QFile::remove(
                platform::files::resolve(lessons::lessonFilePath(course(1), c.lesson + 1)));
        }
        f.f = 3;
        f.ShowSentence();
        EXPECT_EQ(form2().MiniNext.caption(), QString::fromUtf16(c.nextCaption));
        f.EnterMiniMode();
        // The last sentence read once, then the first sentence of the lesson that follows (500
        // ms later when the lesson starts again).
        const QStringList seeks = seeksDuring(1450);
        ASSERT_GE(seeks.size(), 2);
        EXPECT_EQ(seeks[0], QStringLiteral("0 3.5"));
        EXPECT_EQ(seeks[1].section(QLatin1Char(' '), 1), QStringLiteral("1.5"));
        if (c.lessonEnd == 0) {
            EXPECT_EQ(seeks[1].section(QLatin1Char(' '), 0, 0).toInt(), 420 + 500);
        }
        EXPECT_EQ(f.LessonIndex.toVal(), c.lessonAfter);
        EXPECT_EQ(f.ModeIndex.toVal(), 12);
        EXPECT_TRUE(f.MiniModePicture.isVisible());
        EXPECT_FLOAT_EQ(f.width(), f.MiniModePicture.width()) << "the strip's size kept";
        EXPECT_LT(f.width(), 15090 * f.DpiRatio);
        platform::forms::Forms::reset();
    }
}

TEST_F(MiniMode, LeavingGivesTheWindowBackAsItWas) {
    const struct {
        const char* name;
        bool maximised;
        int modeBefore;
        bool notebook;
        bool byMenu;
    } cases[] = {
        {"normal window by the close button", false, 2, false, false},
        {"maximised by the menu", true, 2, false, true},
        {"from the video mode by the menu", false, 5, false, true},
        {"from the notebook", false, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = enteredAt(1, 1, 1000);
        const float r = f.DpiRatio;
        f.ModeIndex = c.modeBefore;
        f.WindowsMode = QString::number(c.maximised ? 1 : 0);
        // The normal window as the learner left it.
        f.move(600, 450, 16000, 9000);
        if (c.notebook) {
            f.CurrentBook = QString::fromUtf16(catalogue::kNotebookCourse);
        }
        f.EnterMiniMode();
        ASSERT_TRUE(f.isTopmost());
        wordPictureForm().show(&f);
        f.Picture6.setVisible(true);
        f.TreeView1.setTop(-1234);
        if (c.byMenu) {
            form2().MiniExit_Click(1);
        } else {
            click(f.Command12(2));
        }
        EXPECT_EQ(f.ModeIndex.toVal(), c.modeBefore);
        EXPECT_EQ(f.TabModeIndex.toVal(), 12) << "kept: an overlay return enters again";
        EXPECT_FALSE(f.MiniModePicture.isVisible());
        EXPECT_FALSE(f.isTopmost());
        EXPECT_FALSE(f.ReadTimer.enabled());
        EXPECT_FALSE(f.Timer12.enabled());
        EXPECT_FALSE(wordPictureForm().isVisible());
        if (c.maximised) {
            EXPECT_EQ(QPointF(f.left(), f.top()), QPointF(0, 0));
            // As wide as the screen, or the least width of the study view on a smaller one.
            EXPECT_FLOAT_EQ(f.width(), std::max(Screen::width(), 15090 * r));
        } else {
            EXPECT_EQ(QRectF(f.left(), f.top(), f.width(), f.height()),
                      QRectF(600, 450, 16000, 9000));
        }
        // The course's video layout outside the notebook: no video course here, so no video
        // frame and the tree back at the panels' top.
        if (!c.notebook) {
            EXPECT_FALSE(f.Picture6.isVisible());
            EXPECT_FLOAT_EQ(f.TreeView1.top(), f.ImageModePicture.top());
        }
        if (c.modeBefore == 5) {
            EXPECT_TRUE(form15().isVisible());
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(MiniMode, LeavingAfterTheStripsWordLookupShowsTheModeTheLearnerCameFrom) {
    // From the full text into the strip; a word's "查看单词详解" opens the word page in the
    // window, its return goes back into the strip, and leaving the strip shows the full text.
    Form1& f = enteredAt(1, 1, 1000);
    f.ModeIndex = 1;
    f.ModeSelect();
    click(f.MiniLabel);
    ASSERT_EQ(f.ModeIndex.toVal(), 12);
    form2().WordAction_Click(2);
    ASSERT_EQ(f.ModeIndex.toVal(), 6);
    ASSERT_TRUE(f.VoiceModePicture.isVisible());
    ASSERT_TRUE(f.Picture7(63).isVisible());
    f.GoAll();
    ASSERT_EQ(f.ModeIndex.toVal(), 12);
    ASSERT_TRUE(f.MiniModePicture.isVisible());

    click(f.Command12(2));
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_TRUE(f.AllWordModePicture.isVisible());
    EXPECT_FALSE(f.VoiceModePicture.isVisible()) << "no stale word page";
    EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(1).left());
    // Into the strip again and out: still the full text.
    click(f.MiniLabel);
    click(f.Command12(2));
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_TRUE(f.AllWordModePicture.isVisible());
}

// Saved in the strip the mode is the strip's, 12, which the next start opens as sentence study
// (the start-up's table); saved after the strip, the mode it went back to.
TEST_F(MiniMode, SettingsSavedInTheStripStoreTheStripsModeAndAfterItTheModeUnderIt) {
    Form1& f = enteredAt(1, 1, 1000);
    f.ModeIndex = 4;
    f.EnterMiniMode();
    ASSERT_TRUE(f.SetDat());
    EXPECT_EQ(savedValue(3), QStringLiteral("12"));
    f.MiniClose();
    ASSERT_TRUE(f.SetDat());
    EXPECT_EQ(savedValue(3), QStringLiteral("4"));
}

TEST_F(MiniMode, HoverRightClickAndThePin) {
    Form1& f = enteredAt(1, 0, 10);
    f.EnterMiniMode();
    f.WordEditMode = false;
    f.LastHoverWordIndex = 0;
    platform::testing::hover(word(f, 1));
    EXPECT_TRUE(f.Timer25(26).enabled()) << "a new word";
    f.Timer25(26).setEnabled(false);
    platform::testing::hover(word(f, 1));
    EXPECT_FALSE(f.Timer25(26).enabled()) << "the same word again";
    // Pinned: no hover hides the card.
    f.WordEditMode = true;
    platform::testing::hover(word(f, 2));
    platform::testing::hover(f.MiniModePicture, 10, 600);
    EXPECT_FALSE(f.Timer25(26).enabled());
    // A right click on a word reads it and shows its card above the strip; the pin is cleared.
    media_.clearLog();
    click(word(f, 2), platform::forms::vbRightButton);
    EXPECT_EQ(f.SenCurrentWord.toVal(), 2);
    EXPECT_EQ(f.ClickWordIndex.toVal(), 2);
    EXPECT_EQ(f.CurrentWord.toText(), QStringLiteral("word2"));
    EXPECT_TRUE(wordPictureForm().isVisible());
    EXPECT_FALSE(f.WordEditMode);
    EXPECT_FALSE(f.Timer25(26).enabled());
    // On the strip's background a release clears the pin too.
    f.WordEditMode = true;
    platform::testing::closeShownMenus();
    platform::testing::releaseMouse(f.MiniModePicture, platform::forms::vbLeftButton, 0, 10, 600);
    platform::testing::closeShownMenus();
    EXPECT_FALSE(f.WordEditMode);
}

TEST_F(MiniMode, TheDragBarMovesTheWindowAndTheButtonsMinimise) {
    Form1& f = enteredAt(1, 1, 1000);
    f.EnterMiniMode();
    const QPointF before(f.left(), f.top());
    platform::testing::pressMouse(f.Image15, platform::forms::vbLeftButton, 0, 300, 150);
    platform::testing::moveMouse(f.Image15, platform::forms::vbLeftButton, 0, 1200, 450);
    platform::testing::releaseMouse(f.Image15, platform::forms::vbLeftButton, 0, 1200, 450);
    EXPECT_EQ(QPointF(f.left(), f.top()), before + QPointF(900, 300));
    EXPECT_FALSE(videoForm().isVisible());
    // The strip's minimise button stops the reading.
    EXPECT_TRUE(f.ReadTimer.enabled());
    click(f.Command12(3));
    EXPECT_EQ(f.windowState(), 1);
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_FALSE(f.Timer12.enabled());
    f.setWindowState(0);
    // The title bar's minimise button of the main window.
    click(f.MiniCommand);
    EXPECT_EQ(f.windowState(), 1);
}

}  // namespace
}  // namespace Didede
