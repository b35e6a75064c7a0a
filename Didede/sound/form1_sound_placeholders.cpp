// The placeholders of the parts the sentence engine and the opening's sound and page call before
// they are built: each only notes its call in the window's placeholder log when a test has given
// one.
#include "Didede/sound/form1_sound_placeholders.h"

#include "Didede/state/form1.h"

namespace Didede {

namespace {

void note(Form1& form, const char* name) {
    if (form.placeholderLog) {
        form.placeholderLog->append(QString::fromLatin1(name));
    }
}

}  // namespace

void ListeningTickPlaceholder(Form1& form) {
    note(form, "ListeningTick");
}

void DownLoadBookPlaceholder(Form1& form) {
    note(form, "DownLoadBook");
}

void DownloadLessonSoundPlaceholder(Form1& form) {
    note(form, "DownloadLessonSound");
}

void VideoSizeZoomPlaceholder(Form1& form) {
    note(form, "VideoSizeZoom");
}

}  // namespace Didede
