// The deferred start pass: the first tick of WinTimer, once the window is shown, places the
// floating windows and a few controls, prepares the word study mode when the program starts in it,
// shows the lesson selected in the course tree, shows the message of a damaged last lesson and the
// usage note at the first start, sets the start height and pins the corner area. The timer
// switches itself off, so it runs once a start.
//
// Each step skips by itself when what it reads is missing (no settings file, a member not loaded).
#include "Didede/layout/layout_rules_p.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/variant.h"

namespace Didede {

using layout::loaded;
using platform::runtime::equalsOrUnevaluable;

namespace {

// int(v) div 2: v rounded to the nearest whole number (ties to even), halved toward zero.
float half(float v) {
    return layout::wholeHalf(v);
}

}  // namespace

void Form1::WinTimer_Timer() {
    const float r = DpiRatio;

    // The cue row; a window saved maximised gets its left column sized before the timer
    // stops.
    SetCue();
    if (SetFileValue(6) == QStringLiteral("1")) {
        VideoSizeZoom();
    }
    // Once a start.
    WinTimer.setEnabled(false);
    SetVideoWindow();
    // The markers of the first sentence of the full text, in lesson order.
    if (equalsOrUnevaluable(om, 1) && loaded({&AllWordTextLabel(1), &AllVoiceImage(1)})) {
        AllVoiceImage(1).setTop(AllWordTextLabel(1).top() + AllWordTextLabel(1).height() / 2 -
                                AllVoiceImage(1).height() / 2 - 15 * r);
        HornImage(1).setTop(AllVoiceImage(1).top() - 15 * r);
        SenNumLabel(1).setTop(AllVoiceImage(1).top() - 15 * r);
        if (loaded({&SenNumLabel(0)})) {
            SenNumLabel(1).setLeft(SenNumLabel(0).left() - 75 * r);
        }
    }
    SetNoteVideo();
    // The sentence-timing panel centred, a little right of the middle.
    if (loaded({&Picture7(20)})) {
        Picture7(20).setLeft(half(width()) - half(Picture7(20).width()) + 400 * r);
        Picture7(20).setTop(half(height()) - half(Picture7(20).height()));
    }
    // Word study starts from an empty hint, paused.
    if (equalsOrUnevaluable(ModeIndex, 6)) {
        Text1(3).setText(QString());
        SpellLetterCount = 0;
        SetFoc();
        NoteReadSen = false;
        VoicePause();
        Timer19.setEnabled(true);
    }
    if (equalsOrUnevaluable(ModeIndex, 5)) {
        SetMovieSize();
    }
    if (CurrentBook == QStringLiteral("我的笔记本")) {
        SetNoteVideo();
        SetNoteTreeView();
    }
    // The current lesson selected in the tree; selecting from code opens nothing. The node
    // before it is selected first (nothing when there is none), the lesson's node stays.
    const auto node = static_cast<int>(NodeIndex.toVal());
    for (int at : {node - 1, node}) {
        if (at >= 1 && at <= TreeView1.nodeCount()) {
            TreeView1.setNodeSelected(at, true);
        }
    }
    SetCnTop();
    // The dictionary entry of word study down to the panel's bottom row, ending above the
    // panel's buttons.
    RichTextBox5.setHeight(
        layout::heightAboveButtonBar(VoiceModePicture.height(), RichTextBox5.top(), 590, r));
    SetNumForm();
    // The status row.
    if (loaded({&Label1(52)})) {
        Label1(52).setTop(equalsOrUnevaluable(WinOrder, 0) ? height() - 290 * r
                                                           : height() - 335 * r);
    }
    // The word's study-status row, tighter in the YaHei interface font.
    const bool plainFont = equalsOrUnevaluable(WinOrder, 0);
    Label1(160).setLeft((plainFont ? 90 : 60) * r);
    Label1(162).setLeft((plainFont ? 255 : 210) * r);
    if (loaded({&Label1(161), &Label1(162)})) {
        Label1(161).setLeft(Label1(162).left() + Label1(162).width() + 30 * r);
    }
    // The key-word marks under the word labels of the current sentence.
    const int words = SenWordLabel.count() - 1;
    const float below = equalsOrUnevaluable(ModeIndex, 11) ? 0 : 15 * r;
    for (int i = 1; i <= words; ++i) {
        const platform::forms::Label& word = SenWordLabel(i);
        platform::forms::PictureBox& mark = KeyWordPicture(i);
        if (!loaded({&word, &mark})) {
            continue;
        }
        mark.setLeft(SenModePicture.left() + word.left() + word.width() / 2 - 45 * r);
        mark.setTop(SenModePicture.top() + word.top() + word.height() + below);
        mark.setBackColor(AllWordTextPicture.backColor());
        mark.zOrder(0);
    }
    WordCuePicture.zOrder(0);
    // A damaged last lesson's message, over the window now shown.
    ShowDamagedLessonNotice();
    // The usage note at the first start; the pass waits for it.
    if (equalsOrUnevaluable(StartCount, 1)) {
        platform::forms::MsgBox(
            QStringLiteral(
                "使用说明：点击页面中的句子可以朗读，点击标题右侧的气球图标可以打开动画课件"),
            platform::forms::vbOKOnly | platform::forms::vbInformation, QStringLiteral("提示"));
    }
    // The start height; the resize handling runs when it changes.
    setHeight(9390 * r);
    // The corner area pinned to the lower right, in front of the grip.
    if (loaded({&IconImage(82)})) {
        IconImage(82).setLeft(width() - IconImage(82).width());
        IconImage(82).setTop(height() - IconImage(82).height());
        IconImage(82).zOrder(0);
    }
    // The area has no picture and no action of its own: the size grip under it stays in front,
    // so the corner resizes the window from the start.
    Image9(1).zOrder(0);
}

}  // namespace Didede
