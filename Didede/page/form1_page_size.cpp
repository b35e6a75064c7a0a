// The page of a click-to-read lesson in its panel: SetPictureSize sizes the page box from the zoom,
// reopens the lesson so that the click regions follow the zoom, loads the page image and centres
// the box in its viewport; cvl sizes the page panel after the covered-text panel; vdm puts the
// courseware icons beside the last region of their sentence. Courses whose name lacks "点读版"
// have no page: all three leave them alone.
#include "Didede/state/form1.h"
#include "Didede/video/courseware.h"
#include "platform/files/paths.h"
#include "platform/forms/picture_file.h"

namespace Didede {

namespace {

bool isClickRead(const QString& course) {
    return course.contains(QStringLiteral("点读版"));
}

// The program path of the lesson's page image in zoom folder `zoom`; empty when the course or the
// lesson is not one path component (then it counts as missing).
QString pageImagePath(const QString& course, const QString& zoom, const QString& lesson) {
    const QString file = QStringLiteral("无标题-") + lesson + QStringLiteral(".jpg");
    if (!platform::files::isSafeComponent(course) || !platform::files::isSafeComponent(zoom) ||
        !platform::files::isSafeComponent(file)) {
        return {};
    }
    return QStringLiteral("\\Image\\") + course + QLatin1Char('\\') + zoom + QLatin1Char('\\') +
           file;
}

// A page image larger than this (in pixels, either side) is not a page: it fails the probe before
// it is decoded.
constexpr QSize kLargestPage(8000, 8000);

// The page box at zoom 1, in twips.
constexpr float kPageWidth = 13500;
constexpr float kPageHeight = 9450;

}  // namespace

void Form1::SetPictureSize() {
    if (!isClickRead(CurrentBook)) {
        return;
    }
    // The probe: a page of zoom "0.9" that cannot be loaded ends the routine before anything
    // changes (no message, the lesson is not reopened).
    const QString probe = pageImagePath(CurrentBook, QStringLiteral("0.9"), LessonIndex.toText());
    const QString probeFile = probe.isEmpty() ? QString() : platform::files::resolve(probe);
    if (!platform::forms::pictureFileSize(probeFile, kLargestPage)) {
        return;
    }
    PictureZoomIndex = QStringLiteral("0.9");
    // Each product in single precision: the ratio first, then the zoom.
    const double zoom = PictureZoomIndex.toVal();
    const float width = static_cast<float>(static_cast<float>(kPageWidth * DpiRatio) * zoom);
    const float height = static_cast<float>(static_cast<float>(kPageHeight * DpiRatio) * zoom);
    Picture2.move(0, 0, width, height);
    // The lesson read again: the regions follow the zoom.
    msx();
    if (ShowLessonMode.toVal() == 1) {
        ShowKeySen();
    }
    const QString page =
        pageImagePath(CurrentBook, PictureZoomIndex.toText(), LessonIndex.toText());
    if (!page.isEmpty()) {
        Picture2.loadPicture(platform::files::resolve(page));
    }
    cvl();
    // Centred, without clamping: a viewport smaller than the page cuts it equally on both
    // sides.
    platform::forms::PictureBox& viewport = Picture7(92);
    Picture2.setLeft(viewport.width() / 2 - Picture2.width() / 2);
    Picture2.setTop(viewport.height() / 2 - Picture2.height() / 2);
}

void Form1::FitPageToWindow() {
    if (!isClickRead(CurrentBook)) {
        return;
    }
    const QString probe = pageImagePath(CurrentBook, QStringLiteral("0.9"), LessonIndex.toText());
    const QString probeFile = probe.isEmpty() ? QString() : platform::files::resolve(probe);
    if (!platform::forms::pictureFileSize(probeFile, kLargestPage)) {
        return;
    }
    cvl();
    platform::forms::PictureBox& viewport = Picture7(92);
    Picture2.setLeft(viewport.width() / 2 - Picture2.width() / 2);
    Picture2.setTop(viewport.height() / 2 - Picture2.height() / 2);
}

void Form1::cvl() {
    if (!isClickRead(CurrentBook)) {
        return;
    }
    const float r = DpiRatio;
    ImageModePicture.setWidth(TextModePicture.width() + 15 * r);
    ImageModePicture.setHeight(8530 * r);
    Picture7(92).setWidth(ImageModePicture.width());
    Picture7(92).setHeight(ImageModePicture.height());
    Label1(416).setTop(Label1(414).top());
}

void Form1::vdm() {
    if (!isClickRead(CurrentBook)) {
        return;
    }
    const float r = DpiRatio;
    const double zoom = PictureZoomIndex.toVal();
    const int labels = static_cast<int>(AllWordCount.toVal());
    int sentence = 0;
    for (int k = 1; k <= labels; ++k) {
        if (!AllWordTextLabel(k).caption().startsWith(QLatin1Char('#'))) {
            continue;
        }
        ++sentence;
        const QString record = BasicLabel(sentence).caption();
        if (!record.contains(QLatin1Char('}'))) {
            continue;
        }
        // Beside the region just before the sentence's boundary label, centred on it.
        const platform::forms::Label& region = PictureClickLabel(k - 1);
        platform::forms::Image& icon = FlashImage(sentence);
        const float gap = record.contains(QStringLiteral("}}")) ? 15 : 380;
        icon.setLeft(static_cast<float>(region.left() + region.width() + gap * r * zoom));
        icon.setTop(region.top() + region.height() / 2 - icon.height() / 2);
        icon.zOrder(0);
        // Shown only where the sentence's courseware is there to open.
        icon.setVisible(courseware::coursewareExists(courseware::coursewarePath(
            CurrentBook, LessonIndex.toText(),
            courseware::coursewareName(EnglishTextLabel(sentence).caption()))));
    }
}

}  // namespace Didede
