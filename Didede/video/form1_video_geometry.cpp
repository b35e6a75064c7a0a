// The video window's geometry: the four size steps of the video box and window with the picture's
// crop for the course, and where the mode panels begin beside them; the window's place outside
// and inside the video mode; the video mode's video area with the subtitles on its bottom edge;
// the first crop at start-up; the menu "视频窗口"; and the placement two seconds after a load.
//
// The picture's rectangle may be larger than the window and begin left of or above it: the window
// cuts its edges (the crop), which takes the black bars or the logo of some courses' videos out of
// sight.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/catalogue/video_courses.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

const QString kAnimatedEdition = QStringLiteral(u"册动画版");

// The course classes that choose the picture's crop.
enum class CropClass { Animated, DailyPhrases, Other };

CropClass cropClass(const Form1& f) {
    const QString course = f.CurrentBook;
    const QString source = f.NoteCurrentBook.toText();
    if (course.endsWith(kAnimatedEdition) || source.endsWith(kAnimatedEdition)) {
        return CropClass::Animated;
    }
    const QString daily = catalogue::mixedVideoCourse();
    if (course.startsWith(daily) || source.startsWith(daily)) {
        return CropClass::DailyPhrases;
    }
    return CropClass::Other;
}

// How the picture overhangs the box at a step: extra height and width, left and top.
struct Crop {
    float height, width, left, top;
};

Crop cropOf(int step, CropClass kind) {
    if (kind == CropClass::DailyPhrases) {
        return {0, 0, 0, 0};
    }
    if (kind == CropClass::Animated) {
        static constexpr Crop kAnimated[] = {
            {0, 60, -15, 0}, {15, 15, -15, 0}, {0, 0, 0, 0}, {15, 15, 0, 0}};
        return kAnimated[step - 1];
    }
    static constexpr Crop kOther[] = {
        {330, 330, -15, -150}, {0, 0, 0, 0}, {865, 865, -30, -405}, {1245, 1245, -45, -580}};
    return kOther[step - 1];
}

bool fullScreenOff() {
    return form2().AllScreen.caption() == QStringLiteral(u"全屏播放");
}

// The video window over the video mode's video area, the picture filling it uncropped. The area's
// place is read from the panel and the area themselves: a fixed offset from the window's top put
// the window over the play bar below the area.
void overVideoArea(Form1& f) {
    const float r = f.DpiRatio;
    VideoForm& video = videoForm();
    video.move(f.left() + f.VideoModePicture.left() + 75 * r,
               f.top() + f.VideoModePicture.top() + f.Picture8.top(), f.Picture8.width(),
               f.Picture8.height());
    video.Player1View.move(0, 0, video.width(), video.height());
}

}  // namespace

void Form1::VideoSizeZoom() {
    Label1(51).zOrder(0);
    // In the video mode the window stands over the video area (its own geometry), and in full
    // screen the full-screen layout owns the panel; the tree and the panels' lefts still follow
    // the step, so that a start in the video mode lays them out as entering the mode does.
    const bool videoMode = equalsOrUnevaluable(ModeIndex, 5);
    if (Option3.value() || (videoMode && !fullScreenOff())) {
        return;
    }
    const double stepValue = VideoSizeIndex.toVal();
    if (stepValue != 1 && stepValue != 2 && stepValue != 3 && stepValue != 4) {
        return;
    }
    const int step = static_cast<int>(stepValue);
    const float r = DpiRatio;
    // Step 1 is narrower for an ordinary course of the click-to-read edition.
    const bool narrowFirst =
        !CurrentBook.endsWith(kAnimatedEdition) && equalsOrUnevaluable(Didede, 1);
    static constexpr float kHeights[] = {2810, 3280, 3965, 4765};
    static constexpr float kWidths[] = {3455, 4110, 4955, 5955};
    static constexpr float kPanelLefts[] = {3550, 4205, 5050, 6050};
    const float boxWidth = step == 1 && narrowFirst ? 2755 : kWidths[step - 1];
    const float panelLeft = step == 1 && narrowFirst ? 2850 : kPanelLefts[step - 1];

    Picture6.setHeight(kHeights[step - 1] * r);
    Picture6.setWidth(boxWidth * r);
    const float h = Picture6.height();
    const float w = Picture6.width();
    Label1(51).setWidth(w + 15 * r);
    Label1(112).setLeft(Picture6.left() + w);
    // The window takes the box's size before the picture its crop: a change of the window's size
    // gives the picture the window's size (its resize), which would undo the crop.
    if (!videoMode) {
        VideoForm& video = videoForm();
        video.setHeight(h);
        video.setWidth(w);
        const Crop crop = cropOf(step, cropClass(*this));
        video.Player1View.move(crop.left * r, crop.top * r, w + crop.width * r,
                               h + crop.height * r);
    }
    TreeView1.setWidth(w);
    VideoCourseLayout();

    BackModePicture.setLeft(panelLeft * r);
    const float left = BackModePicture.left();
    for (platform::forms::PictureBox* panel :
         {&OrderModePicture, &SenModePicture, &VoiceModePicture, &WriteModePicture,
          &ClickWordModePicture, &WriteWordModePicture, &CurrentWordModePicture}) {
        panel->setLeft(left);
    }
    TextModePicture.setLeft(left - 15 * r);
    AllWordModePicture.setLeft(left - 15 * r);
    ImageModePicture.setLeft(AllWordModePicture.left());
    VideoModePicture.setLeft(left - 45 * r);
}

void Form1::SetVideoWindow() {
    if (Option3.value()) {
        return;
    }
    if (equalsOrUnevaluable(ModeIndex, 12)) {
        videoForm().hide();
        return;
    }
    if (!equalsOrUnevaluable(ModeIndex, 5)) {
        videoForm().move(left() + 30 * DpiRatio, top() + 1020 * DpiRatio);
        return;
    }
    // In full screen the full-screen layout owns the window's place.
    if (fullScreenOff()) {
        overVideoArea(*this);
    }
}

void Form1::SetMovieSize() {
    if (CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse)) {
        return;
    }
    Form15& subtitles = form15();
    if (!equalsOrUnevaluable(ModeIndex, 5)) {
        subtitles.hide();
        SetVideoWindow();
        VideoSizeZoom();
        VideoCourseLayout();
        return;
    }
    const float r = DpiRatio;
    Picture8.setHeight(VideoModePicture.height() - Picture4.height() - 520 * r);
    Picture8.setWidth(VideoModePicture.width() - 120 * r);
    if (!Option3.value()) {
        VideoForm& video = videoForm();
        video.showWithoutActivation(this);
        if (fullScreenOff()) {
            overVideoArea(*this);
        }
        subtitles.showWithoutActivation(&video);
        subtitles.setTop(video.top() + video.height() - subtitles.height());
        subtitles.setLeft(video.left());
        subtitles.setWidth(video.width());
    } else {
        // The backup engine shows the picture in the video area itself.
        subtitles.showWithoutActivation(this);
        subtitles.setTop(top() + VideoModePicture.top() + Picture8.top() + Picture8.height() -
                         subtitles.height());
        subtitles.setLeft(left() + VideoModePicture.left() + Picture8.left());
        subtitles.setWidth(Picture8.width());
    }
    xdp();
}

void Form1::tly() {
    if (Option3.value()) {
        return;
    }
    VideoForm& video = videoForm();
    video.WindowsMediaPlayer1().setAutoStart(false);
    const float r = DpiRatio;
    // Left, top, height and width of the picture until the first size step replaces them.
    struct Rect {
        float left, top, height, width;
    };
    Rect place{-30, 0, 2350, 3120};
    if (CurrentBook.endsWith(kAnimatedEdition) ||
        (CurrentBook == catalogue::situationalDialogueCourse() && LessonIndex.toVal() > 1)) {
        place = {-150, -90, 2475, 3300};
    } else if (CurrentBook == catalogue::mixedVideoCourse()) {
        place = {-105, 0, 2355, 3170};
    }
    video.Player1View.move(place.left * r, place.top * r, place.width * r, place.height * r);
}

void Form4::VideoSize_Click(int Index) {
    Form1& f = platform::forms::Forms::get<Form1>();
    if (Index == 0) {
        VideoSize(1).setEnabled(true);
        f.VideoSizeIndex = f.VideoSizeIndex.toVal() + 1;
        f.CurrentVideoSize = f.VideoSizeIndex;
        if (equalsOrUnevaluable(f.VideoSizeIndex, 4)) {
            VideoSize(0).setEnabled(false);
        }
        f.tnk();
    } else if (Index == 1) {
        VideoSize(0).setEnabled(true);
        f.VideoSizeIndex = f.VideoSizeIndex.toVal() - 1;
        f.CurrentVideoSize = f.VideoSizeIndex;
        if (equalsOrUnevaluable(f.VideoSizeIndex, 1)) {
            VideoSize(1).setEnabled(false);
        }
        f.tnk();
    }
    if (f.CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse)) {
        f.SetNoteTreeView();
    }
    // Closing hides the picture, not the window; a click on the window opens it again.
    if (Index == 3 && VideoSize(3).caption() == QStringLiteral(u"关闭视频")) {
        VideoSize(3).setCaption(QStringLiteral(u"打开视频"));
        videoForm().Player1View.setVisible(false);
    }
}

}  // namespace Didede
