// The courseware markers beside the sentences of the page: a press that looks pressed, and the
// release that opens the sentence's animation courseware, in Form36 for the left button and with
// the desktop's handler for another one.
#include "Didede/state/form1.h"
#include "Didede/video/courseware.h"
#include "Didede/video/form36.h"
#include "platform/files/paths.h"
#include "platform/shell/shell.h"

namespace Didede {

namespace {

// How far a pressed marker moves right and down (twips, not scaled).
constexpr float kPressOffset = 15;

}  // namespace

void Form1::FlashImage_MouseDown(int Index, int, int, float, float) {
    platform::forms::Image& marker = FlashImage(Index);
    marker.setLeft(marker.left() + kPressOffset);
    marker.setTop(marker.top() + kPressOffset);
}

void Form1::FlashImage_MouseUp(int Index, int Button, int, float, float) {
    platform::forms::Image& marker = FlashImage(Index);
    marker.setLeft(marker.left() - kPressOffset);
    marker.setTop(marker.top() - kPressOffset);

    // The file named after the sentence; a name that is not one path component names no file.
    const QString name = courseware::coursewareName(EnglishTextLabel(Index).caption());
    FlashPath = courseware::coursewarePath(CurrentBook, LessonIndex.toText(), name);

    if (Button == platform::forms::vbLeftButton) {
        form36().show(this);
        return;
    }
    // Only an existing courseware file is handed to the desktop, as a file, never to a shell;
    // what becomes of it is not waited for.
    const QString path = FlashPath.toText();
    if (courseware::coursewareExists(path)) {
        platform::shell::openDocument(platform::files::resolve(path));
    }
}

}  // namespace Didede
