// The mini window: the main window shrinks to the strip MiniModePicture, which stays above every
// other window and reads the lesson on its own. The strip shows the current sentence as a row of
// word labels (copies of MiniEnglishTextLabel(0)) with its Chinese line below; Timer12 repeats
// each sentence and MiniNextSen goes on to the next one, back to the first or into the next
// lesson. MiniClose gives the window back as it was before.
#include <algorithm>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/form1_layout_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "Didede/video/form26.h"
#include "Didede/video/video_form.h"
#include "common/text_files.h"
#include "platform/forms/refresh.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::Label;
using platform::forms::Screen;
using platform::runtime::equalsOrUnevaluable;
using platform::runtime::val;

namespace {

// The word labels that can start a new line: the last character, lower-cased, is a to z.
bool endsWithLetter(const QString& caption) {
    if (caption.isEmpty()) {
        return false;
    }
    const QChar last = caption.back().toLower();
    return last >= QLatin1Char('a') && last <= QLatin1Char('z');
}

float rightOf(const platform::forms::Control& c) {
    return c.left() + c.width();
}

float bottomOf(const platform::forms::Control& c) {
    return c.top() + c.height();
}

// Words carry the picture pointer of the template; punctuation the arrow.
constexpr int kWordPointer = 99;
constexpr int kArrowPointer = 0;

}  // namespace

void Form1::EnterMiniMode(bool fromOverlayPanel) {
    const float r = DpiRatio;
    // The normal window comes back as it is now when the strip closes.
    layout::rememberNormalRectangle(*this);
    MiniModePicture.move(0, 0);
    setWidth(MiniModePicture.width());
    setHeight(MiniModePicture.height());
    move(90 * r, 90 * r);
    // Entered again from the strip itself, the mode under the strip stays the one to return to.
    // Back from the word page that the strip's lookup opened, so does the mode the learner came
    // from: the page is no mode of theirs, and leaving the strip for it would only lead back in.
    const bool keepMode = fromOverlayPanel && !ModeBeforeMini.isEmpty();
    if (!keepMode && !equalsOrUnevaluable(ModeIndex, 12)) {
        ModeBeforeMini = ModeIndex;
    }
    ModeIndex = 12;
    TabModeIndex = 12;
    SetMiniMode();
    MiniModePicture.setVisible(true);
    MiniModePicture.zOrder(0);
    form15().hide();
    // The video's continuous play stops with the video mode's view: left running under the
    // strip, it would step the strip's sentence along the hidden picture and, at the lesson's
    // end, open the next lesson in a window it lays out for the video mode.
    if (VideoTimer.enabled()) {
        VideoPauseCommand_Click();
    }
    if (!fromOverlayPanel) {
        form26().hide();
        SetNumForm();
    }
    SenPlayCommand_Click();
    setTopmost(true);
}

void Form1::SetMiniMode() {
    if (!equalsOrUnevaluable(ModeIndex, 12)) {
        return;
    }
    const float r = DpiRatio;
    const float screenWidth = Screen::width();
    const float limit = screenWidth - 150 * r;
    Label& chinese = MiniChineseTextLabel;
    // A Chinese line wrapped for the last sentence sizes itself to its new text again.
    if (chinese.wordWrap()) {
        chinese.setWordWrap(false);
        chinese.setAutoSize(true);
    }

    // The first word begins at 137 × r. The strip is laid out whole before the window takes its
    // size: without a compositor the screen shows a window's new size at once and its new
    // drawing only when it comes, so a size changed ahead of the words and buttons stood for a
    // moment as the new sentence's width over the old sentence, cut, without its buttons.
    Label& model = MiniEnglishTextLabel(0);
    model.setLeft(137 * r - model.width());
    for (int i : MiniEnglishTextLabel.indexes()) {
        if (i > 0) {
            MiniEnglishTextLabel.unload(i);
        }
    }
    float windowLeft = left();
    const int n = std::max(0, static_cast<int>(SenWordCount.toVal()));
    for (int i = 1; i <= n; ++i) {
        const Label& before = MiniEnglishTextLabel(i - 1);
        Label& word = MiniEnglishTextLabel.load(i);
        word.setVisible(true);
        word.setCaption(SenWordLabel(i).caption());
        word.setLeft(rightOf(before));
        word.setTop(before.top());
        const bool isWord = endsWithLetter(word.caption());
        word.setMousePointer(isWord ? kWordPointer : kArrowPointer);
        // Only a word starts a new line; punctuation stays on its line.
        if (isWord && rightOf(word) > limit) {
            word.setLeft(MiniEnglishTextLabel(1).left());
            word.setTop(bottomOf(before));
            windowLeft = 60 * r;
        }
    }
    // Without words the Chinese line stands alone under the template's line.
    const Label& last = MiniEnglishTextLabel(n);
    const float firstLeft = n > 0 ? MiniEnglishTextLabel(1).left() : 137 * r;
    chinese.setLeft(firstLeft - 15 * r);

    float stripWidth = std::max(rightOf(last) + 180 * r, 2990 * r);
    if (last.top() > model.top()) {
        stripWidth = limit;
    }
    MiniModePicture.setWidth(stripWidth);
    if (windowLeft + stripWidth > screenWidth - 60 * r) {
        windowLeft = screenWidth - stripWidth - 60 * r;
    }
    Image15.setWidth(stripWidth);

    chinese.setTop(bottomOf(last) + (MiniYaHei ? 0 : 50 * r));
    if (chinese.width() > limit) {
        const float room = limit - chinese.left();
        if (const auto lines = platform::runtime::intDiv(chinese.width() + 45 * r, room)) {
            chinese.setAutoSize(false);
            chinese.setWordWrap(true);
            chinese.setHeight(static_cast<float>(*lines + 1) * Label1(76).height());
            chinese.setWidth(room);
        }
    }
    if (rightOf(chinese) > stripWidth) {
        stripWidth = rightOf(chinese);
        MiniModePicture.setWidth(stripWidth);
    }

    if (form2().MiniChinese.caption() != QStringLiteral("显示中文")) {
        MiniModePicture.setHeight(bottomOf(chinese) + 90 * r);
        chinese.setVisible(true);
    } else {
        MiniModePicture.setHeight(bottomOf(last) + 90 * r);
        chinese.setVisible(false);
    }

    Command12(2).setLeft(stripWidth - Command12(2).width() - 15 * r);
    Command12(3).setLeft(Command12(2).left() - Command12(3).width());

    // The window last, in one step, and drawn at once behind it: the new size and the new
    // drawing reach the screen together.
    move(windowLeft, top(), stripWidth, MiniModePicture.height());
    platform::forms::refresh(*this);
}

void Form1::MiniClose() {
    const float r = DpiRatio;
    wordPictureForm().hide();
    SetNumForm();
    ModeIndex = ModeBeforeMini;
    MiniModePicture.setVisible(false);
    ReadTimer.setEnabled(false);
    Timer12.setEnabled(false);
    VoicePause();

    // The window's own place: the whole work area when maximised, else the remembered one.
    move(0, 0);
    if (WindowsMode.toText() == QStringLiteral("1")) {
        setWidth(Screen::width());
        if (const std::optional<float> gap = layout::maximisedGapTwips(r)) {
            setHeight(Screen::height() - *gap);
        }
    } else {
        // A remembered value that was never set leaves the window where it is.
        if (!layout::positionUnset(TM19)) {
            setLeft(layout::storedTwips(TM19));
        }
        if (!layout::positionUnset(TM20)) {
            setTop(layout::storedTwips(TM20));
        }
        if (!layout::sizeUnset(TM21)) {
            setWidth(layout::storedTwips(TM21));
        }
        if (!layout::sizeUnset(TM22)) {
            setHeight(layout::storedTwips(TM22));
        }
    }

    // The word page that the strip's lookup opened (word study's panel) gives way to the panel
    // of the mode the learner came from.
    if (!equalsOrUnevaluable(ModeIndex, 6) && VoiceModePicture.isVisible()) {
        ModeSelect();
    }

    SetVideoWindow();
    SetNoteVideo();
    wordPictureForm().hide();
    if (CurrentBook != QString::fromUtf16(catalogue::kNotebookCourse)) {
        VideoCourseLayout();
    } else {
        SetNoteTreeView();
    }
    SetWriteSenWords();
    tnk();
    SetOptionPicture();
    SetFoc();
    setTopmost(false);

    // The subtitles come back at the foot of the video.
    if (equalsOrUnevaluable(ModeIndex, 5)) {
        Form15& subtitles = form15();
        if (Option3.value()) {
            subtitles.setTop(Picture8.top() + Picture8.height() - subtitles.height() + top() +
                             VideoModePicture.top());
        } else {
            const VideoForm& video = videoForm();
            subtitles.setTop(video.top() + video.height() - subtitles.height());
        }
        subtitles.showWithoutActivation();
    }
}

void Form1::MiniNextSen() {
    // A count lowered below the readings already made waits for the learner.
    if (!platform::runtime::isEqual(CurrentReadCount, MiniReadCount).value_or(false)) {
        return;
    }
    const double count = val(SenCountLabel.caption());
    const double order = om.toVal();
    bool lessonEnd = false;
    if (order == 1) {
        lessonEnd = !(f.toVal() < count);
    } else if (order > 1) {
        lessonEnd = !(List4Index.toVal() < count - 1);
    } else {
        return;
    }
    if (!lessonEnd) {
        SenNextCommand_Click();
        return;
    }
    if (equalsOrUnevaluable(MiniNextLesson, 0)) {
        SenFrist();
        return;
    }
    if (!equalsOrUnevaluable(MiniNextLesson, 1)) {
        return;
    }
    // The next lesson of the course, or its first when there is none or its file is missing.
    LessonIndex = LessonIndex.toVal() + 1;
    const QString lessonFile =
        QStringLiteral("\\Book\\%1\\%2.dat").arg(CurrentBook, LessonIndex.toText());
    if (LessonIndex.toVal() <= val(BookLessonCountLabel.caption()) &&
        common::fileExists(lessonFile)) {
        NodeIndex = NodeIndex.toVal() + 1;
    } else {
        NodeIndex = NodeIndex.toVal() - LessonIndex.toVal() + 2;
    }
    TreeView1.setNodeSelected(static_cast<int>(NodeIndex.toVal()), true);
    TreeToNum();
    StartSenIndex = 1;
    LoadData();
    // The lesson's load sizes the window again after it has laid out the strip: laid out once
    // more, the strip holds the new lesson's sentence at its own size, drawn at once, instead of
    // waiting for the settle delay half a second later.
    SetMiniMode();
    SetFocusTimer.setEnabled(true);
}

}  // namespace Didede
