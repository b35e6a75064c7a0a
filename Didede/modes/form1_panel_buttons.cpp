// The members of the panel button array that close, minimise or move on: the floating video
// frame's close cross, the mini strip's close and minimise buttons, the notice after an import,
// the lesson buttons of the full text and of the window, and the exam centre's start and cancel.
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

void Form1::PanelButton_Click(int index) {
    const float r = DpiRatio;
    switch (index) {
        case 1:
            // Out of sight, not hidden: the next lesson opening puts it back.
            Picture13.setLeft(-Picture13.width() - 60 * r);
            SetFoc();
            break;
        case 2: {
            MiniClose();
            // The subtitles back at the foot of the video.
            Form15& subtitles = form15();
            if (!Option3.value()) {
                const VideoForm& video = videoForm();
                subtitles.setTop(video.top() + video.height() - subtitles.height());
            } else {
                subtitles.setTop(Picture8.top() + Picture8.height() - subtitles.height() + top() +
                                 VideoModePicture.top());
            }
            break;
        }
        case 3:
            setWindowState(1);
            ReadTimer.setEnabled(false);
            Timer12.setEnabled(false);
            VoicePause();
            // Nor does the lesson's first sentence play half a second later (Timer25(27)).
            Timer25(27).setEnabled(false);
            break;
        case 9:
        case 10:
            Picture7(23).setVisible(false);
            SetFoc();
            break;
        case 11:
            OpenNotebookFromNotice();
            break;
        case 24:
        case 52:
            IntoBackLesson();
            break;
        case 25:
        case 53:
            IntoNextLesson();
            break;
        case 38:
            // Key sentences only: the text first switches to them, as the menu does.
            if (Option1(1).value()) {
                if (equalsOrUnevaluable(ShowLessonMode, 0)) {
                    Form2& menus = form2();
                    menus.ShowTextMode(1).setChecked(true);
                    menus.ShowTextMode(0).setChecked(false);
                    ShowLessonMode = 1;
                    ShowKeySen();
                    for (int i : {0, 1, 2}) {
                        menus.KeySenMode(i).setVisible(false);
                    }
                }
                SetLessonTest();
            } else if (Option1(0).value()) {
                SetLessonTest();
            }
            break;
        case 39:
            // "取消" closes the exam centre as its cross does; its "查看成绩" shows the scores.
            Picture7(84).setVisible(false);
            break;
        default:
            break;
    }
}

}  // namespace Didede
