// The study position of the last run: read from the settings file early in the start-up, then,
// once most settings are back, the course tree is built and the stored lesson opened at its
// sentence, mode and scroll position (the fixed fallback lesson when its file is gone).
#include <algorithm>
#include <cmath>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// The fallback lesson: lesson 1 of the first grade book, tree node 2.
constexpr int kFallbackNode = 2;
constexpr int kFallbackLesson = 1;
const char16_t kFallbackCourse[] = u"三年级上册点读版";

// The farthest a text view scrolls, in twips, with room to spare: the seven digits the settings
// file keeps a position in.
constexpr double kMostScrollTwips = 9'999'999;

// A whole number from a variable, when it holds one.
std::optional<int> wholeNumber(const Variant& v) {
    bool ok = false;
    const double d = v.toText().toDouble(&ok);
    if (!ok || d != static_cast<int>(d)) {
        return std::nullopt;
    }
    return static_cast<int>(d);
}

}  // namespace

void Form1::RestoreStudyPosition() {
    // Each read that fails leaves its variable as it was; the copies are made all the same.
    if (const auto v = SetFileValue(1)) {
        NodeIndex = platform::runtime::val(*v);
    }
    ClickNodeIndex = NodeIndex;
    LastNodeIndex = NodeIndex;
    if (const auto v = SetFileValue(2)) {
        StartSenIndex = platform::runtime::val(*v);
    }
    SavedSenIndex = StartSenIndex;
    // A stored mode the window cannot show (missing, empty, not a whole number, outside 1 to 13)
    // is no stored mode: the mode stays unset here and the opening of the last lesson gives it
    // the mode of a first start, which the exit then stores. Kept as it was read, it would leave
    // every panel hidden at each start and be written back as it is. The mini strip's 12 (only
    // an older file holds it: the exit keeps the mode under the strip) starts in sentence study,
    // as the strip is entered from a laid-out window, which a start in mode 12 would never make.
    const auto v = SetFileValue(3);
    const std::optional<double> mode = v ? platform::runtime::cDbl(*v) : std::nullopt;
    if (mode && *mode == 12) {
        ModeIndex = 2;
    } else if (mode && *mode >= 1 && *mode <= 13 && *mode == static_cast<int>(*mode)) {
        ModeIndex = *mode;
    } else {
        ModeIndex = Variant();
    }
    TabModeIndex = ModeIndex;
    LastLayoutMode = ModeIndex;
    if (const auto v = SetFileValue(8)) {
        ClickMode = *v;
    }
}

void Form1::OpenLastLesson() {
    // The course tree, and the course and lesson of the stored node.
    TreeView1.setImageList({platform::files::resolve(QStringLiteral("\\Bitmap\\tree_course.bmp")),
                            platform::files::resolve(QStringLiteral("\\Bitmap\\tree_lesson.bmp"))});
    bkw();
    TreeToNum();
    LoadedBook = CurrentBook;
    // The stored node selected.
    const auto node = wholeNumber(NodeIndex);
    if (node && *node >= 1 && *node <= TreeView1.nodeCount()) {
        TreeView1.setNodeSelected(*node, true);
    }
    // A white tree with black text.
    for (int i = 1; i <= TreeView1.nodeCount(); ++i) {
        TreeView1.setNodeBackColor(i, platform::forms::rgb(255, 255, 255));
        TreeView1.setNodeForeColor(i, platform::forms::rgb(0, 0, 0));
    }
    TreeView1.setBackColor(platform::forms::rgb(255, 255, 255));
    if (const auto v = SetFileValue(7)) {
        AllChineseCheck = *v;
    }
    if (const auto v = SetFileValue(6)) {
        WindowsMode = *v;
    }
    // The text filter, with the key-sentence menus following it.
    if (const auto v = SetFileValue(41)) {
        ShowLessonMode = platform::runtime::val(*v);
        Form2& menus = form2();
        if (equalsOrUnevaluable(ShowLessonMode, 0)) {
            menus.ShowTextMode(0).setChecked(true);
            for (int i = 0; i <= 2; ++i) {
                menus.KeySenMode(i).setVisible(true);
            }
            const bool highlight = equalsOrUnevaluable(TM25, Variant(QStringLiteral("1")));
            menus.KeySenMode(4).setVisible(highlight);
            menus.KeySenMode(3).setVisible(highlight);
        } else {
            menus.ShowTextMode(1).setChecked(true);
            for (int i = 0; i <= 4; ++i) {
                menus.KeySenMode(i).setVisible(false);
            }
        }
    }
    // The video size step, always one of the four the menu walks (missing or empty: the first).
    {
        const auto v = SetFileValue(106);
        const double step = v && !v->isEmpty() ? std::round(platform::runtime::val(*v)) : 1;
        VideoSizeIndex = std::clamp(step, 1.0, 4.0);
        CurrentVideoSize = VideoSizeIndex;
    }
    // A stored lesson whose file is gone (or no stored lesson) gives the fallback lesson.
    const auto lesson = wholeNumber(LessonIndex);
    if (CurrentBook.isEmpty() || !lesson || !lessons::lessonFileExists(CurrentBook, *lesson)) {
        NodeIndex = kFallbackNode;
        LessonIndex = kFallbackLesson;
        CurrentBook = QString::fromUtf16(kFallbackCourse);
        if (kFallbackNode <= TreeView1.nodeCount()) {
            TreeView1.setNodeSelected(kFallbackNode, true);
        }
    }
    // No stored study mode (a first start, or a settings file without one): the window opens in
    // the mode the first-start note describes, the page of a click-to-read book and the full
    // text of any other course, rather than with no study area at all.
    if (const auto mode = wholeNumber(ModeIndex); !mode || *mode < 1 || *mode > 13) {
        ModeIndex = CurrentBook.contains(QStringLiteral("点读版")) ? 13 : 1;
        TabModeIndex = ModeIndex;
        LastLayoutMode = ModeIndex;
    }
    // The course's lesson count, for the lesson navigation.
    if (const auto list = catalogue::readBookListFile(CurrentBook)) {
        RichTextBox3(7).setText(*list);
    }
    LessonResultsData = RichTextBox3(7).text();
    BookLessonCountLabel.setCaption(
        QString::number(catalogue::bookListTitleCount(LessonResultsData.toText())));
    // The lesson, at the stored sentence.
    LoadData();
    // The notebook opens in its own view outside the full text.
    if (CurrentBook == QStringLiteral("我的笔记本") && !equalsOrUnevaluable(ModeIndex, 1)) {
        ViewMode = 1;
    }
    // The scroll position of the sentence text. A figure no lesson's text reaches (a damaged
    // file) would scroll the text out of sight for good, as nothing scrolls a text that fits its
    // viewport, and be written back in exponent form: the design position stays instead.
    const auto scrollFigure = [this](int k) -> std::optional<float> {
        const auto v = SetFileValue(k);
        if (!v) {
            return std::nullopt;
        }
        const double figure = platform::runtime::val(*v);
        if (std::abs(figure) > kMostScrollTwips) {
            return std::nullopt;
        }
        return static_cast<float>(figure);
    };
    if (const auto top = scrollFigure(4)) {
        MainPicture.setTop(*top);
    }
    if (const auto top = scrollFigure(5)) {
        MoveImage.setTop(*top);
    }
    // Free spelling's two switches.
    const auto check = [](int on) {
        const QString file = QStringLiteral("\\Bitmap\\check_%1.jpg").arg(on);
        return common::fileExists(file) ? platform::files::resolve(file) : QString();
    };
    if (equalsOrUnevaluable(WriteEnglishCheck, 0)) {
        EnglishCheckImage.setPicture(check(0));
        SetWriteSenEnglishLabel();
    } else {
        EnglishCheckImage.setPicture(check(1));
        WriteSenEnglishLabel.setCaption(SenEnglishTextLabel.caption());
        WriteSenEnglishLabel.setFontName(QStringLiteral("Arial"));
        RichTextBox2.setText(SenEnglishTextLabel.caption());
        RichTextBox2.setFontName(QStringLiteral("Arial"));
    }
    if (equalsOrUnevaluable(WriteChineseCheck, 0)) {
        ChineseCheckImage.setPicture(check(0));
        WriteSenChineseLabel.setCaption(Label1(114).caption());
        WriteSenChineseLabel.setForeColor(Label1(114).foreColor());
    } else {
        ChineseCheckImage.setPicture(check(1));
        if (const auto current = wholeNumber(f)) {
            WriteSenChineseLabel.setCaption(ChineseTextLabel(*current).caption());
        }
        WriteSenChineseLabel.setForeColor(platform::forms::rgb(0, 0, 0));
    }
    // Scroll geometry, the deferred layout pass, the word card, the views at the sentence.
    SetVScroll();
    WinTimer.setInterval(10);
    WinTimer.setEnabled(true);
    WordCardOnTop();
    SetPictureScroll();
    AllSen();
    // The writing sub-mode and the panels of modes 7 and 4.
    if (const auto v = SetFileValue(33)) {
        WriteMode = *v;
    }
    if (equalsOrUnevaluable(ModeIndex, 7)) {
        WriteModePicture.setVisible(true);
        WriteWordModePicture.setVisible(false);
    }
    if (equalsOrUnevaluable(ModeIndex, 4)) {
        WriteModePicture.setVisible(false);
        WriteWordModePicture.setVisible(true);
    }
    // Word fill: the player is primed at the sentence's start, started and paused at once, so
    // nothing is heard and it holds the lesson's sound at the current sentence.
    if (equalsOrUnevaluable(ModeIndex, 9)) {
        VoiceSetPosition();
        VoicePlay();
        VoicePause();
    }
    // In lesson order the first sentence's icons sit beside its first word.
    if (equalsOrUnevaluable(om, 1)) {
        const float r = DpiRatio;
        platform::forms::Image& voice = AllVoiceImage(1);
        const platform::forms::Label& word = AllWordTextLabel(1);
        voice.setTop(word.height() / 2 - voice.height() / 2 + word.top() - 15 * r);
        HornImage(1).setTop(voice.top() - 15 * r);
        SenNumLabel(1).setTop(voice.top() - 15 * r);
        SenNumLabel(1).setLeft(SenNumLabel(0).left() - 75 * r);
    }
}

}  // namespace Didede
