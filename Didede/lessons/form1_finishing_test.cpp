// The finishing phases of the lesson opening: the play span in both engines' units, the cover
// variant and the per-mode set-up, the notebook and self-built menus, the high-water marks, the
// video size by the course, the window laid out for its state and the full-screen layout.
#include "Didede/catalogue/video_courses.h"
#include "Didede/layout/form1_layout_p.h"
#include "Didede/lessons/opening_end_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/forms/screen.h"

namespace Didede {
namespace {

using FinishingPhases = OpeningEndTest;

// A lesson whose last record starts at 12.5 and ends at `end`.
QString spanLesson(const QString& end) {
    return lessons::joinRecords(
        {QStringLiteral("^a$a$$$$$^#一#1.5#2.5#"),
         QStringLiteral("^b$b$$$$$^#二#12.5#") + end + QStringLiteral("#")});
}

TEST_F(FinishingPhases, ThePlaySpanEndsAtTheLastRecordInTheEnginesUnit) {
    const struct {
        const char* name;
        QString lesson;
        bool backup;
        double s1;
        double start, length;
    } cases[] = {
        {"default engine", spanLesson(QStringLiteral("15.25")), false, 3.2, 3.2, 15.25 - 3.2},
        {"backup engine, S1 in ms", spanLesson(QStringLiteral("15.25")), true, 3200, 3200000,
         -3184750},
        {"an end that is no number keeps the length", spanLesson(QStringLiteral("abc")), false, 3.2,
         3.2, 77},
        {"an empty end keeps the length", spanLesson(QString()), true, 3200, 3200000, 77},
        {"an empty lesson keeps the length", QString(), false, 1, 1, 77},
        {"a last record with three fields keeps the length", QStringLiteral("*^a$a$$$$$^#一#1.5*"),
         false, 1, 1, 77},
    };
    writeAllCourses();
    Form1& f = opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.LessonData = c.lesson;
        f.Option3.setValue(c.backup);
        f.S1 = c.s1;
        f.LessonSpanLength = 77;
        f.PlaySpanAndModeHooks();
        EXPECT_DOUBLE_EQ(f.LessonSpanStart.toVal(), c.start);
        EXPECT_DOUBLE_EQ(f.LessonSpanLength.toVal(), c.length);
    }
    // In both engines the sum is the end of the last record.
    f.LessonData = spanLesson(QStringLiteral("15.25"));
    f.Option3.setValue(true);
    f.S1 = 3200;
    f.PlaySpanAndModeHooks();
    EXPECT_DOUBLE_EQ(f.LessonSpanStart.toVal() + f.LessonSpanLength.toVal(), 15250);
}

TEST_F(FinishingPhases, TheNotebookAndSelfBuiltMenusFollowTheCourse) {
    writeAllCourses();
    Form1& f = opened();
    Form2& menus = form2();
    const QString notebook = QString::fromUtf16(catalogue::kNotebookCourse);
    const struct {
        QString course;
        const char* importCaption;
        bool chooser, rename, selfBuilt;
    } cases[] = {
        {notebook, "将当前句从笔记本中删除", false, true, false},
        {course(1), "将当前句导入笔记本", true, false, false},
        {QStringLiteral("自建课本1"), "将当前句导入笔记本", true, false, true},
        {course(2), "将当前句导入笔记本", true, false, false},
        {QStringLiteral("我的笔记本2"), "将当前句导入笔记本", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.course.toStdString());
        f.CurrentBook = c.course;
        f.PlaySpanAndModeHooks();
        EXPECT_EQ(menus.ToNote.caption(), QString::fromUtf8(c.importCaption));
        EXPECT_EQ(menus.WordSetNote.caption(), QString::fromUtf8(c.importCaption));
        EXPECT_EQ(menus.SelectNote.isVisible(), c.chooser);
        EXPECT_EQ(menus.irk(0).isVisible(), c.rename);
        for (int i : {8, 10, 11}) {
            EXPECT_EQ(menus.ytm(i).isEnabled(), c.selfBuilt) << i;
        }
    }
    EXPECT_EQ(menus.ytm(11).caption(), QStringLiteral("删除当前句子"));
    EXPECT_FALSE(menus.ytm(11).isVisible());
}

TEST_F(FinishingPhases, SentenceNumbersOrIconsByTheCaptionOfTheNumberItem) {
    const struct {
        const char* name;
        bool enabled;
        const char* caption;
        bool numbers, icons;
    } cases[] = {
        {"numbers on", true, "隐藏句子序号", true, false},
        {"numbers off", true, "显示句子序号", false, true},
        {"item disabled: as they were", false, "隐藏句子序号", true, true},
    };
    writeAllCourses();
    Form1& f = opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form2().ShowIndex.setEnabled(c.enabled);
        form2().ShowIndex.setCaption(QString::fromUtf8(c.caption));
        for (int i = 1; i <= 3; ++i) {
            f.SenNumLabel(i).setVisible(true);
            f.AllVoiceImage(i).setVisible(true);
        }
        f.PlaySpanAndModeHooks();
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(f.SenNumLabel(i).isVisible(), c.numbers) << i;
            EXPECT_EQ(f.AllVoiceImage(i).isVisible(), c.icons) << i;
        }
    }
}

TEST_F(FinishingPhases, TheModeHooksStartTheVideoFocusTheDictationAndPauseWordStudy) {
    writeAllCourses();
    writeLesson(course(1), 2, lesson(4));
    Form1& f = opened();
    clickNode(f, 3);
    const float r = f.DpiRatio;
    EXPECT_TRUE(f.Timer25(5).enabled());
    EXPECT_EQ(f.Timer25(5).interval(), 2000);
    EXPECT_FLOAT_EQ(f.Picture13.left(), f.width() - f.Picture13.width() - 700 * r);
    EXPECT_FLOAT_EQ(f.Picture13.top(), 2175 * r);
    EXPECT_EQ(f.HoverRowIndex.toVal(), 0);
    clock_.advance(2000);
    EXPECT_FALSE(f.Timer25(5).enabled()) << "the delayed video placement fires once";

    // Video mode: the watcher on, the read button shown, the player at the current sentence.
    f.Option4.setValue(true);
    f.VoiceSet();
    f.VoiceOpen();
    f.ModeIndex = 5;
    f.S1 = 2.5;
    f.ReadTimer.setEnabled(true);
    f.WriteText.setText(QStringLiteral("typed"));
    f.PlaySpanAndModeHooks();
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_TRUE(f.VideoTimer.enabled());
    // Continuous play from the current sentence: the pause button in the read button's place.
    EXPECT_FALSE(f.VideoReadCommand.isVisible());
    EXPECT_TRUE(f.VideoPauseCommand.isVisible());
    EXPECT_DOUBLE_EQ(player().currentPosition(), 2.5);
    EXPECT_EQ(player().playState(), 3) << "playing";
    EXPECT_TRUE(f.WriteText.text().isEmpty());
    f.VideoTimer.setEnabled(false);

    // Dictation: the focus comes 100 ms later.
    f.ModeIndex = 4;
    f.PlaySpanAndModeHooks();
    EXPECT_TRUE(f.Timer18.enabled());
    clock_.advance(100);
    EXPECT_FALSE(f.Timer18.enabled());

    // Word study: the word box emptied, the player paused and the paused start 50 ms later.
    f.ModeIndex = 6;
    f.Text1(3).setText(QStringLiteral("wo"));
    f.SpellLetterCount = 2;
    f.NoteReadSen = true;
    f.Timer3.setEnabled(true);
    f.Timer25(21).setEnabled(true);
    f.PlaySpanAndModeHooks();
    EXPECT_TRUE(f.Text1(3).text().isEmpty());
    EXPECT_EQ(f.SpellLetterCount.toVal(), 0);
    EXPECT_FALSE(f.NoteReadSen);
    EXPECT_FALSE(f.Timer3.enabled());
    EXPECT_FALSE(f.Timer25(21).enabled()) << "paused";
    EXPECT_TRUE(f.Timer19.enabled());
    EXPECT_EQ(f.Timer19.interval(), 50);
    f.ReadTimer.setEnabled(true);
    clock_.advance(50);
    EXPECT_FALSE(f.Timer19.enabled());
    // Started at the sentence and paused at once: the end watcher and the listening clock stop.
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_FALSE(f.Timer25(21).enabled());
}

TEST_F(FinishingPhases, TheCoverVariantFollowsTheClickMode) {
    writeAllCourses();
    Form1& f = opened();
    // Each layout writes its own hint (a variant outside 1 to 3 leaves the hint).
    for (const auto& [mode, hint] :
         {std::pair{1, u"点击遮挡的中文可显示或隐藏，按重置恢复界面"},
          std::pair{2, u"点击遮挡的英文可显示或隐藏，按重置恢复界面"},
          std::pair{3, u"点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏"},
          std::pair{4, u"-"}}) {
        f.ClickMode = mode;
        f.Label1(8).setCaption(QStringLiteral("-"));
        f.PlaySpanAndModeHooks();
        EXPECT_EQ(f.Label1(8).caption(), QString::fromUtf16(hint)) << mode;
    }
}

TEST_F(FinishingPhases, AShorterSecondLessonKeepsTheHighWaterMarks) {
    writeAllCourses();
    writeLesson(course(1), 1, lesson(12, 4));
    writeLesson(course(1), 2, lesson(3, 1));
    Form1& f = opened();
    clickNode(f, 2);
    const double words = f.AllWordCount.toVal();
    EXPECT_EQ(f.LastSenCount.toVal(), 12);
    EXPECT_EQ(f.LastWordCount.toVal(), words);
    clickNode(f, 3);
    EXPECT_EQ(f.AllSenCount.toVal(), 3);
    EXPECT_LT(f.AllWordCount.toVal(), words);
    EXPECT_EQ(f.LastSenCount.toVal(), 12);
    EXPECT_EQ(f.LastWordCount.toVal(), words);
}

TEST_F(FinishingPhases, TheVideoSizeComesFromTheCourse) {
    const QString mixed = catalogue::mixedVideoCourse();
    const struct {
        const char* name;
        QString course;
        int lesson;
        QString movies;
        int userSize;
        int size;
        bool larger, smaller;  // enabled states of "放大视频" and "缩小视频" afterwards
    } cases[] = {
        // Both items start disabled and enabled as (false, true).
        {"an animated edition at size 3",
         QStringLiteral("少儿英语第一册动画版"),
         1,
         {},
         3,
         3,
         false,
         true},
        {"the mixed course, lesson 296", mixed, 296, {}, 3, 3, false, true},
        {"the mixed course, lesson 295", mixed, 295, {}, 3, 1, true, false},
        {"the mixed course, lesson 298", mixed, 298, {}, 3, 1, true, false},
        {"a film of the film list", QStringLiteral("海边的灯塔"), 1,
         QStringLiteral("[电影]山谷 [电影]海边的灯塔 "), 4, 4, false, true},
        {"a video course at the largest size",
         catalogue::fixedVideoCourses().at(0),
         1,
         {},
         4,
         4,
         false,
         true},
        {"an ordinary course", course(1), 1, {}, 4, 1, true, false},
    };
    writeAllCourses();
    Form1& f = opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.CurrentBook = c.course;
        f.LessonIndex = c.lesson;
        f.MovieName = c.movies;
        f.CurrentVideoSize = c.userSize;
        form4().VideoSize(0).setEnabled(false);
        form4().VideoSize(1).setEnabled(true);
        f.VideoSizeAndWindowState();
        EXPECT_EQ(f.VideoSizeIndex.toVal(), c.size);
        if (c.size == 4) {
            EXPECT_FALSE(form4().VideoSize(0).isEnabled());
            EXPECT_TRUE(form4().VideoSize(1).isEnabled());
        } else {
            EXPECT_EQ(form4().VideoSize(0).isEnabled(), c.larger);
            EXPECT_EQ(form4().VideoSize(1).isEnabled(), c.smaller);
        }
    }
}

TEST_F(FinishingPhases, AMaximisedWindowIsLaidOutAgainOutsideTheMiniWindow) {
    const QString notebook = QString::fromUtf16(catalogue::kNotebookCourse);
    const struct {
        const char* name;
        const char* windowsMode;
        int mode;
        QString course;
        int passes;  // runs of the layout pass
        bool maximised;
    } cases[] = {
        {"maximised", "1", 1, course(1), 1, true},
        {"normal", "0", 1, course(1), 1, false},
        {"maximised, mini window", "1", 12, course(1), 0, false},
        {"maximised, mini window, notebook", "1", 12, notebook, 1, true},
        {"maximised, notebook", "1", 2, notebook, 2, true},
        {"normal, notebook", "0", 3, notebook, 2, false},
    };
    writeAllCourses();
    Form1& f = opened();
    const float r = f.DpiRatio;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.ModeIndex = c.mode;
        f.WindowsMode = QStringLiteral("0");
        f.move(300, 200, 9000, 7000);
        f.MaxCommand.setVisible(true);
        f.NormalCommand.setVisible(false);
        f.WindowsMode = QString::fromLatin1(c.windowsMode);
        f.CurrentBook = c.course;
        f.TreeView1.setTop(-1);
        videoForm().move(7, 7);
        f.VideoSizeAndWindowState();
        // The layout pass places the video window by the main window (the mini window hides it).
        if (c.passes > 0 && c.mode != 12) {
            EXPECT_FLOAT_EQ(videoForm().top(), f.top() + 1020 * r);
        } else if (c.passes == 0) {
            EXPECT_FLOAT_EQ(videoForm().top(), 7);
        }
        if (c.maximised) {
            EXPECT_EQ(f.left(), 0);
            EXPECT_EQ(f.top(), 0);
            // Never narrower than the window's minimum width.
            const float screen = platform::forms::Screen::width();
            EXPECT_FLOAT_EQ(f.width(), c.mode == 12 ? screen : std::max(screen, 15090 * r));
            // As high as the screen less the taskbar (one pixel where there is none); the mini
            // window keeps the lesson height.
            EXPECT_FLOAT_EQ(f.height(), c.mode == 12 ? 9390 * r
                                                     : platform::forms::Screen::height() -
                                                           *layout::maximisedGapTwips(r));
            EXPECT_FALSE(f.MaxCommand.isVisible());
            EXPECT_TRUE(f.NormalCommand.isVisible());
        } else if (c.mode == 12) {
            EXPECT_EQ(f.left(), 300);
            EXPECT_EQ(f.width(), 9000);
            EXPECT_TRUE(f.MaxCommand.isVisible());
        } else {
            // The normal rectangle of a lesson load: the remembered width, 9390 high.
            EXPECT_FLOAT_EQ(f.width(),
                            std::max(layout::storedTwips(f.TM21), static_cast<float>(15090 * r)));
            EXPECT_FLOAT_EQ(f.height(), 9390 * r);
            EXPECT_TRUE(f.MaxCommand.isVisible());
        }
        // The notebook places its tree (at the top of the left column, for a sentence without
        // a video source); any other course its video window.
        const bool isNotebook = c.course == notebook;
        if (isNotebook) {
            EXPECT_EQ(f.TreeView1.top(), f.ImageModePicture.top());
        } else {
            EXPECT_NE(f.TreeView1.top(), -1) << "the video layout placed the tree";
        }
    }
}

TEST_F(FinishingPhases, FullScreenIsRebuiltOnlyInTheVideoMode) {
    writeAllCourses();
    Form1& f = opened();
    const float r = f.DpiRatio;
    for (const auto& [caption, mode, rebuilt] :
         {std::tuple{"退出全屏", 5, true}, std::tuple{"退出全屏", 1, false},
          std::tuple{"全屏播放", 5, false}}) {
        form2().AllScreen.setCaption(QString::fromUtf8(caption));
        f.ModeIndex = mode;
        f.VideoModePicture.setLeft(123);
        form15().Label2.setLeft(-12345);
        f.VideoSizeAndWindowState();
        // The full-screen layout puts the video panel at the window's corner.
        EXPECT_EQ(f.VideoModePicture.left() == 0, rebuilt) << caption << mode;
        // The video mode's layout lays the subtitles out, rebuilt or not.
        EXPECT_EQ(form15().Label2.left() != -12345, mode == 5) << caption << mode;
        // The video layout shows the subtitles only in the video mode.
        EXPECT_EQ(form15().isVisible(), mode == 5) << caption << mode;
        EXPECT_FALSE(f.Label1(41).caption().isEmpty()) << "the recall hint line";
        EXPECT_FALSE(f.Label1(230).isVisible()) << "a grade book links no video edition";
    }
    EXPECT_TRUE(f.Timer25(23).enabled());
    EXPECT_EQ(f.Timer25(23).interval(), 850);
    EXPECT_FLOAT_EQ(f.Picture7(55).top(), f.Label1(120).top() + f.Label1(120).height() + 135 * r);
    clock_.advance(850);
    EXPECT_FALSE(f.Timer25(23).enabled());
}

}  // namespace
}  // namespace Didede
