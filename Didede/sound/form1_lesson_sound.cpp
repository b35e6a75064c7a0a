// The lesson opening's notebook buffer and lesson sound: the current notebook read into its
// buffer, the sentence engine set up, the sound file chosen by the kind of course and opened, and
// for an ordinary course whose recording is missing the download window started. The opening
// never waits for the download: it runs when the download window's timer fires.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/catalogue/video_courses.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/state/form1.h"
#include "Didede/video/download_form.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"

namespace Didede {

using platform::forms::vbInformation;
using platform::forms::vbOKOnly;

namespace {

// The first missing recording is explained once: TM18 keeps that the notice was shown.
void ShowDownloadNotice(Form1& f) {
    if (f.TM18.toText() != QStringLiteral("0")) {
        return;
    }
    platform::forms::MsgBox(
        QStringLiteral("注意：当前课程需要联网下载课文MP3文件，如果有360等安全软件出现提示，请允许"
                       "本软件进行下载（点击“更多”-“允许”），否则课文将无法朗读。\r\n"
                       "如果不能正常下载或朗读，请将软件关闭后重新运行，或到软件主页下载安装离线"
                       "语音包。"),
        vbOKOnly | vbInformation, QStringLiteral("提示"));
    f.TM18 = QStringLiteral("1");
}

// Shows the download window and starts its timer; a download still running (its start button
// disabled) is given up for the new lesson.
void StartDownload(Form1& f) {
    ShowDownloadNotice(f);
    DownLoadForm& download = downLoadForm();
    if (!download.cmdStart.isEnabled()) {
        download.unload();
    }
    download.show(&f);
    download.Timer1.setEnabled(true);
}

}  // namespace

void Form1::OpenLessonSound() {
    // The notebook buffer: "*" is the empty notebook.
    RichTextBox1.setText(lessons::readNotebookText(NoteBookIndex.toNumber().value_or(0)));
    // A notebook found damaged is told of now, or by the start pass once the window shows.
    if (!isLoading() || isVisible()) {
        ShowDamagedLessonNotice();
    }

    VoiceSet();
    DownLoadBook();

    const QString sound =
        QStringLiteral("\\Sound\\") + CurrentBook + QLatin1Char('\\') + LessonIndex.toText();
    // A video course opens its video; the mixed course opens its even lessons below 297 as
    // videos and its other lessons as recordings. Nothing is fetched for either. The series'
    // video editions open recordings and are fetched like any course.
    if (sound + QStringLiteral(".mp3") != FetchedSoundPath) {
        FetchedSoundPath.clear();  // another lesson: its own opening
    }
    if (catalogue::opensVideoFiles(CurrentBook, MovieName.toText())) {
        GetCurrentPath = sound + QStringLiteral(".wmv");
        VoiceOpen();
        return;
    }
    if (CurrentBook == catalogue::mixedVideoCourse()) {
        GetCurrentPath =
            sound + (IsVideoCourse() ? QStringLiteral(".wmv") : QStringLiteral(".mp3"));
        VoiceOpen();
        return;
    }
    // Each notebook sentence opens the sound of its own lesson when it becomes current.
    if (CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse)) {
        return;
    }
    // Opened whether it exists or not; a missing recording of an ordinary course is fetched.
    // A course name that is no single path component names no file and is never fetched.
    GetCurrentPath = sound + QStringLiteral(".mp3");
    VoiceOpen();
    if (platform::files::fileExists(GetCurrentPath.toText()) ||
        CurrentBook.contains(QStringLiteral("自建")) ||
        !platform::files::isSafeComponent(CurrentBook)) {
        FetchedSoundPath.clear();
        return;
    }
    // Fetched once per opening of its lesson: a setting that reloads the lesson (the background,
    // the order) neither starts it again nor says again that it failed.
    if (FetchedSoundPath == GetCurrentPath.toText()) {
        return;
    }
    FetchedSoundPath = GetCurrentPath.toText();
    StartDownload(*this);
}

}  // namespace Didede
