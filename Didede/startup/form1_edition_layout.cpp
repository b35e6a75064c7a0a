// The last steps of the start-up: the gap between words of the automatic word mode with its tick,
// the video layout and the limits of the video size menu, the voice-engine panel centred, and the
// click-to-read edition's voice-engine menu, exam panel, titles and icons.
#include <cmath>
#include <iterator>

#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/menus/word_gaps.h"
#include "Didede/startup/restored_values_p.h"

namespace Didede {

using namespace Didede::startup;

namespace {

// a \ 2 of a twip value: rounded to a whole number (half to even), then halved without remainder.
double halfOf(float twips) {
    return std::floor(platform::runtime::roundHalfEven(twips) / 2);
}

}  // namespace

void Form1::RestoreWordGapAndVideoLimits() {
    // The word gap: value 69 rounded to whole milliseconds; a timer takes 0 to 65535, and any
    // other number (or no value) keeps the interval it has. Its item is ticked when it has one.
    if (const auto n = numberValue(*this, 69)) {
        const double ms = platform::runtime::roundHalfEven(*n);
        if (ms >= 0 && ms <= 65535) {
            Timer25(11).setInterval(static_cast<int>(ms));
        }
    }
    const int gap = Timer25(11).interval();
    for (int i = 0; i < static_cast<int>(std::size(kWordGaps)); ++i) {
        if (kWordGaps[i] == gap) {
            form2().WordIntTimeSet(i).setChecked(true);
        }
    }

    // The video player's rectangle for the course.
    tly();

    // The video size menu stops at the smallest and the largest size.
    Form4& video = form4();
    if (platform::runtime::isEqual(VideoSizeIndex, 1) == true) {
        video.VideoSize(1).setEnabled(false);
    }
    if (platform::runtime::isEqual(VideoSizeIndex, 4) == true) {
        video.VideoSize(0).setEnabled(false);
    }

    // The voice-engine panel in the middle of the window, shifted right.
    platform::forms::PictureBox& panel = Picture7(12);
    panel.setLeft(static_cast<float>(halfOf(width()) - halfOf(panel.width()) + 760 * DpiRatio));
    panel.setTop(static_cast<float>(halfOf(height()) - halfOf(panel.height())));
}

void Form1::EditionLayout() {
    const float r = DpiRatio;
    // One voice engine in this edition.
    Form2& m = form2();
    m.bjk(9).setCaption(QStringLiteral(u"语音引擎"));
    m.bjk(10).setVisible(false);

    // The exam panel keeps its scope options "全文" and "重点句" in the frame "考试课程": the exam
    // start reads them, and the frame would stand empty without them.

    // The header's icon and title.
    const QString headerIcon = QStringLiteral("\\Bitmap\\op.ico");
    showPictureFile(IconImage(7), headerIcon);
    IconImage(7).move(75 * r, 60 * r);
    Label1(12).move(390 * r, 75 * r);

    // The mini window's icon and title.
    IconImage(17).move(60 * r, 60 * r);
    showPictureFile(IconImage(17), headerIcon);
    Label1(77).setCaption(caption());
    Label1(77).move(360 * r, 60 * r);

    // The window's icon.
    const QString windowIcon = QStringLiteral("\\Bitmap\\ddj.ico");
    if (common::fileExists(windowIcon)) {
        setIcon(platform::files::resolve(windowIcon));
    }
}

}  // namespace Didede
