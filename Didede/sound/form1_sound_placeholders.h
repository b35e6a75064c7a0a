// Calls from the sentence engine and the lesson sound into parts of the program that are not built
// yet: the listening time, the course's download pack code, the download itself and the video
// size. Each does nothing visible; when a test has given the main window a log
// (Form1::placeholderLog) it notes its name there. A part that is built replaces its placeholder
// here by its own procedure.
#pragma once

namespace Didede {

class Form1;

// One second more of listening time, shown as h:mm:ss.
void ListeningTickPlaceholder(Form1& form);
// DownLoadIndex := the pack code of the current course.
void DownLoadBookPlaceholder(Form1& form);
// The download of the current lesson's recording, run when the download window's timer fires.
void DownloadLessonSoundPlaceholder(Form1& form);
// Places the video window and the mode panels for the chosen video size.
void VideoSizeZoomPlaceholder(Form1& form);

}  // namespace Didede
