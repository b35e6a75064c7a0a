// When the video window shows: the video-course test of a notebook sentence's source, and the
// routines that show, hide and place the video window, the video box beside the course tree and
// the tree below it whenever the course, the mode, the engine or the window state changes.
//
// Outside the video mode a video course's picture stands at the top of the left column (the box
// Picture6 holds its place there, so the tree begins right below the video); in the video mode
// the picture lies over the panel's video area (form1_video_geometry.cpp). With the backup engine
// the video window is left alone.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/catalogue/video_courses.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

bool isNotebook(const Form1& f) {
    return f.CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse);
}

// Shown beside the main window without taking the keyboard from it, the subtitles in front.
void showVideoWindow(Form1& f) {
    videoForm().showWithoutActivation(&f);
    raiseSubtitlesOverVideo();
}

}  // namespace

void raiseSubtitlesOverVideo() {
    if (!platform::forms::Forms::exists<Form15>() || !platform::forms::Forms::exists<VideoForm>()) {
        return;
    }
    Form15& subtitles = form15();
    VideoForm& video = videoForm();
    if (subtitles.isVisible() && video.isVisible()) {
        subtitles.showWithoutActivation(&video);
    }
}

bool Form1::IsVideoNoteSource() const {
    // A sentence without a source course has no video (an empty name lies in every film list).
    const QString course = NoteCurrentBook.toText();
    return !course.isEmpty() &&
           catalogue::isVideoNoteSource(course, NoteLessonIndex.toVal(), MovieName.toText());
}

void Form1::VideoCourseLayout() {
    const bool defaultEngine = !Option3.value();
    const bool mini = equalsOrUnevaluable(ModeIndex, 12);
    float treeTop = ImageModePicture.top();
    if (defaultEngine && IsVideoCourse()) {
        if (equalsOrUnevaluable(ModeIndex, 5)) {
            // The video mode shows the picture over its own video area, where its own layout
            // places the window. It is not hidden here: under a window manager, hidden and shown
            // again at once (every lesson change of continuous play), it stayed away for up to
            // two seconds, the panel's grey stood in its place with the last subtitle left on it,
            // and a right click there reached the panel's word test instead of the video's menu.
            Picture6.setVisible(false);
            Label1(51).setVisible(false);
        } else {
            Picture6.setVisible(true);
            Label1(51).setVisible(true);
            if (mini) {
                videoForm().hide();
            } else {
                showVideoWindow(*this);
            }
            treeTop = Picture6.top() + Picture6.height() + 15 * DpiRatio;
        }
    } else {
        Picture6.setVisible(false);
        Label1(51).setVisible(false);
        if (equalsOrUnevaluable(ViewMode, 2) && defaultEngine) {
            videoForm().hide();
        }
    }
    TreeView1.setTop(treeTop);
    if (mini) {
        return;
    }
    // The tree ends where the layout pass ends it, 400 above the window's foot, below the video
    // as well as without it.
    const float tree = height() - 400 * DpiRatio - TreeView1.top();
    if (tree > 0) {
        TreeView1.setHeight(tree);
    }
    Label1(51).setHeight(Picture6.height() + 30 * DpiRatio);
}

void Form1::Timer8_Timer() {
    Timer8.setEnabled(false);
    if (Option3.value()) {
        return;
    }
    if (equalsOrUnevaluable(ModeIndex, 12)) {
        videoForm().hide();
        return;
    }
    if (IsVideoCourse()) {
        showVideoWindow(*this);
        return;
    }
    // The notebook decides by its sentence (SetNoteVideo); the course test says nothing there.
    if (!isNotebook(*this)) {
        videoForm().hide();
    }
}

void Form1::imk() {
    SetFoc();
    if (Option3.value()) {
        return;
    }
    if (equalsOrUnevaluable(ModeIndex, 12)) {
        videoForm().hide();
    }
}

void Form1::sck() {
    SetMovieSize();
    // The video mode's layout moved the panels; the first layout of another mode redoes them.
    if (!equalsOrUnevaluable(ModeIndex, 5) && equalsOrUnevaluable(LastLayoutMode, 5)) {
        tnk();
        LastLayoutMode = 0;
    }
    if (isNotebook(*this)) {
        SetNoteVideo();
        SetNoteTreeView();
    }
}

void Form1::CloseVideo() {
    if (Option3.value()) {
        return;
    }
    // Closed from the menu, the picture still shows in the video mode.
    const bool closed = form4().VideoSize(3).caption() == QStringLiteral(u"打开视频");
    videoForm().Player1View.setVisible(!closed || equalsOrUnevaluable(ModeIndex, 5));
}

void Form1::SetNoteVideo() {
    if (!isNotebook(*this) || Option3.value()) {
        return;
    }
    if (equalsOrUnevaluable(ModeIndex, 12)) {
        videoForm().hide();
        return;
    }
    if (IsVideoNoteSource()) {
        showVideoWindow(*this);
        VideoSizeZoom();
    }
}

}  // namespace Didede
