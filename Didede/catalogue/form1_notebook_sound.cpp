// A notebook sentence plays from the sound of the lesson it was taken from: the current-sentence
// routine reads the sentence's source, opens that lesson's sound or video when the source changed
// (saying once when it is not installed), and the video frame and the course tree follow the
// source while the notebook is open.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/catalogue/notebook_entry.h"
#include "Didede/catalogue/video_courses.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::MsgBox;
using platform::forms::vbInformation;
using platform::forms::vbOKOnly;
using platform::runtime::equalsOrUnevaluable;

namespace {

bool inNotebook(const Form1& f) {
    return f.CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse);
}

// A lesson number as the notebook stores it: decimal digits only.
bool isLessonNumber(const QString& text) {
    if (text.isEmpty() || text.size() > 9) {
        return false;
    }
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

}  // namespace

void Form1::NotebookSoundSource() {
    if (!inNotebook(*this)) {
        return;
    }
    const int current = static_cast<int>(f.toNumber().value_or(0));
    if (current < 1 || !BasicLabel.isLoaded(current)) {
        return;
    }
    // An entry without a source (none is written so) keeps the sound that is open.
    const auto source = catalogue::notebookSource(BasicLabel(current).caption());
    if (!source) {
        return;
    }
    NoteCurrentBook = source->course;
    NoteLessonIndex = source->lesson;

    if (LastSen.toText() != source->course + source->lesson) {
        NoteVoiceSet();
        const QString& course = source->course;
        const QString& lesson = source->lesson;
        // A source that names no lesson of one course folder is a sound that is not there.
        const bool named = platform::files::isSafeComponent(course) && isLessonNumber(lesson);
        const int number = named ? lesson.toInt() : 0;
        const QString folder = QStringLiteral("\\Sound\\") + course + QLatin1Char('\\');
        const auto open = [&](const QString& file) {
            if (!named) {
                return false;
            }
            GetCurrentPath = folder + file;
            VoiceOpen();
            return platform::files::fileExists(folder + file);
        };
        const QString movies = MovieName.toText();
        if (catalogue::isSitcomCourse(course)) {
            const QString file =
                QString::number(catalogue::sitcomVideoNumber(number)) + QStringLiteral(".wmv");
            if (!open(file) && number > 1) {
                const QString node = TreeView1.nodeText(static_cast<int>(NodeIndex.toVal()));
                MsgBox(QStringLiteral("当前课程“") + course + QLatin1Char(' ') + node +
                           QStringLiteral("”的视频文件没有安装，请下载安装后使用。"),
                       vbOKOnly | vbInformation, QStringLiteral("提示"));
            }
        } else if ((!course.isEmpty() && catalogue::opensVideoFiles(course, movies)) ||
                   (course == catalogue::mixedVideoCourse() &&
                    catalogue::isVideoCourse(course, number, movies))) {
            if (!open(lesson + QStringLiteral(".wmv")) && number > 1) {
                MsgBox(QStringLiteral("本课的视频文件没有安装，请下载安装后使用。"),
                       vbOKOnly | vbInformation, QStringLiteral("提示"));
            }
        } else if (!open(lesson + QStringLiteral(".mp3")) &&
                   !course.contains(QStringLiteral("自建"))) {
            MsgBox(QStringLiteral("本句没有安装相对应的语音文件，请下载真人语音包，安装后本句即可"
                                  "使用真人发音。"),
                   vbOKOnly | vbInformation, QStringLiteral("提示"));
        }
        // Also after a notice: a missing sound is said once per source.
        LastSen = source->course + source->lesson;
    }

    if (equalsOrUnevaluable(ViewMode, 1)) {
        SetNoteVideo();
        SetNoteTreeView();
    }
}

void Form1::SetNoteTreeView() {
    if (!inNotebook(*this)) {
        return;
    }
    const float r = DpiRatio;
    // The same test as the sentence's own video (SetNoteVideo).
    const bool video = !Option3.value() && IsVideoNoteSource();
    const bool mini = equalsOrUnevaluable(ModeIndex, 12);
    const bool hasLabel = Label1.isLoaded(51);
    float top = 0;
    if (video && !equalsOrUnevaluable(ModeIndex, 5)) {
        Picture6.setVisible(true);
        if (hasLabel) {
            Label1(51).setVisible(true);
        }
        if (mini) {
            videoForm().hide();
        } else {
            videoForm().show(this);
        }
        top = Picture6.top() + Picture6.height() + 15 * r;
    } else {
        Picture6.setVisible(false);
        if (hasLabel) {
            Label1(51).setVisible(false);
        }
        if (!Option3.value()) {
            videoForm().hide();
        }
        // Without the frame the tree stands at the top of the left column, as outside the
        // notebook (VideoCourseLayout): at the frame's top it began some 40 pixels lower.
        top = ImageModePicture.top();
    }
    TreeView1.setTop(top);
    if (mini) {
        return;
    }
    TreeView1.setHeight(height() - 400 * r - top);
    if (hasLabel) {
        Label1(51).setHeight(Picture6.height() + 30 * r);
    }
}

}  // namespace Didede
