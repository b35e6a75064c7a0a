// The placeholders of the parts the sentence engine and the opening's sound and page call before
// they are built: each only notes its call in the window's placeholder log when a test has given
// one.
#include "Didede/sound/form1_sound_placeholders.h"

#include "Didede/state/form1.h"
#include "Didede/state/placeholder_note.h"

namespace Didede {

void ListeningTickPlaceholder(Form1& form) {
    notePlaceholder(form, "ListeningTick");
}

void DownLoadBookPlaceholder(Form1& form) {
    notePlaceholder(form, "DownLoadBook");
}

void DownloadLessonSoundPlaceholder(Form1& form) {
    notePlaceholder(form, "DownloadLessonSound");
}

void VideoSizeZoomPlaceholder(Form1& form) {
    notePlaceholder(form, "VideoSizeZoom");
}

}  // namespace Didede
