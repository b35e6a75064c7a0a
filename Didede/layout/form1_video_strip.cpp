// The layout pass's rules for the video panel of the video mode, the notices and panels that float
// over the window outside the mode panels, and the status row at the bottom edge.
#include "Didede/layout/layout_rules_p.h"
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

using layout::loaded;
using layout::wholeHalf;

void Form1::LayoutStatusRow() {
    // The status row at the bottom edge, higher in the YaHei interface font.
    const float r = DpiRatio;
    if (!loaded({&Label1(52)})) {
        return;
    }
    Label1(52).setTop(platform::runtime::equalsOrUnevaluable(WinOrder, 0) ? height() - 290 * r
                                                                          : height() - 335 * r);
    mailLabel.setTop(Label1(52).top());
}

void Form1::LayoutVideoPanelWidth() {
    // The video panel as high as the sentence panel and as wide as the window lets it; the
    // backup engine's display centred across the video area.
    const float r = DpiRatio;
    VideoModePicture.setHeight(SenModePicture.height());
    VideoModePicture.setWidth(width() - 90 * r - VideoModePicture.left());
    Picture8.setWidth(VideoModePicture.width() - 120 * r);
    Picture9.setLeft(wholeHalf(Picture8.width()) - wholeHalf(Picture9.width()));
    if (loaded({&Label1(50)})) {
        Label1(50).setWidth(Picture8.width());
    }
}

void Form1::LayoutVideoPanelHeight() {
    // The video area above the play bar; the backup engine's display centred down it.
    const float r = DpiRatio;
    Picture8.setHeight(VideoModePicture.height() - Picture4.height() - 520 * r);
    Picture9.setTop(60 * r + (wholeHalf(Picture8.height()) - wholeHalf(Picture9.height())));
    Picture4.setTop(VideoModePicture.height() - Picture4.height() - 45 * r);
}

void Form1::LayoutBackupVideoDisplay() {
    // The backup engine's floating video display, near the top right.
    const float r = DpiRatio;
    Picture13.setLeft(width() - Picture13.width() - 700 * r);
    Picture13.setTop(2175 * r);
}

void Form1::LayoutLessonEndNotice() {
    // The end-of-lesson notice near the bottom edge.
    Picture7(15).setTop(height() - 550 * DpiRatio);
}

void Form1::LayoutSubtitleNotice() {
    // The subtitle notice near the bottom edge.
    Picture7(18).setTop(height() - 565 * DpiRatio);
}

void Form1::LayoutFirstSentenceNotices() {
    // The first-sentence notices at the mode panels' left edge.
    Picture7(17).setLeft(SenModePicture.left());
    Picture7(29).setLeft(SenModePicture.left());
}

void Form1::LayoutPlayBar() {
    // The video-edition link at the lower right, once the caption strip is in its final place;
    // its Top stays the design's.
    if (loaded({&Label1(230)})) {
        Label1(230).setLeft(width() - Label1(230).width() - 250 * DpiRatio);
    }
    // The play bar centred under the video area.
    Picture4.setLeft(wholeHalf(VideoModePicture.width()) - wholeHalf(Picture4.width()));
}

void Form1::LayoutExamBanner() {
    // The exam banner centred across the window, by exact halves.
    if (loaded({&Picture7(89)})) {
        Picture7(89).setLeft(width() / 2 - Picture7(89).width() / 2);
    }
}

}  // namespace Didede
