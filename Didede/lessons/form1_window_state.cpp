// The second finishing phase of the lesson opening, on both roads: the video size chosen by the
// course, the window laid out again for its maximised or normal state, the size items of the
// video menu, the video and notebook windows placed, the full-screen layout of the video mode
// kept, and the results box of the ordering panel.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "platform/forms/screen.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

void Form1::VideoSizeAndWindowState() {
    const float r = DpiRatio;
    const bool notebook = CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse);

    // An ordinary course always runs at the smallest size; a video course at the user's.
    VideoSizeIndex = IsVideoCourse() ? CurrentVideoSize : Variant(1);

    // The mini window keeps its own layout.
    if (platform::runtime::differsOrUnevaluable(ModeIndex, 12)) {
        ApplyWindowState();
    }

    // The ends of the size range; sizes between leave both items as they are.
    Form4& video = form4();
    if (equalsOrUnevaluable(VideoSizeIndex, 1)) {
        video.VideoSize(1).setEnabled(false);
        video.VideoSize(0).setEnabled(true);
    }
    if (equalsOrUnevaluable(VideoSizeIndex, 4)) {
        video.VideoSize(0).setEnabled(false);
        video.VideoSize(1).setEnabled(true);
    }

    // The notebook lays the window out in every mode, the mini window too.
    if (notebook) {
        SetNoteTreeView();
        ApplyWindowState();
    } else {
        VideoCourseLayout();
    }

    SetOptionPicture();
    SetMovieSize();
    if (form2().AllScreen.caption() == QStringLiteral("退出全屏") &&
        equalsOrUnevaluable(ModeIndex, 5)) {
        form2().AllScr();
        xdp();
    }
    SetMovieSize();
    if (notebook) {
        SetNoteTreeView();
    }

    Timer25(23).setEnabled(true);
    Picture7(55).setTop(Label1(120).top() + Label1(120).height() + 135 * r);
    ClickText();
    LoadLen();
}

void Form1::ApplyWindowState() {
    if (WindowsMode.toText() == QStringLiteral("1")) {
        // A maximised window is laid out again at the screen's width and the fixed height,
        // whatever its size was.
        WindowsMode = QStringLiteral("1");
        MaxCommand.setVisible(false);
        NormalCommand.setVisible(true);
        move(0, 0);
        setWidth(platform::forms::Screen::width());
        setHeight(9390 * DpiRatio);
        WinMax();
    } else {
        WinSize();
    }
}

}  // namespace Didede
