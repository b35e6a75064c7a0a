#include "platform/forms/pictures.h"

#include "platform/forms/picture_file.h"

#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "platform/forms/widgets_p.h"

namespace platform::forms {

using detail::Hooked;

namespace {

class PictureWidget : public Hooked<QFrame> {
  public:
    using Hooked<QFrame>::Hooked;
    QPixmap picture;

  protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (!picture.isNull()) {
            QPainter p(this);
            p.drawPixmap(0, 0, picture);
        }
    }
};

// A frame's box: with border style 0 it draws neither its border nor its caption, only its
// background, so that nothing is drawn through the controls it holds (a flat group box still
// draws a line along its top).
class FrameWidget : public Hooked<QGroupBox> {
  public:
    using Hooked<QGroupBox>::Hooked;

  protected:
    void paintEvent(QPaintEvent* e) override {
        if (!isFlat()) {
            QGroupBox::paintEvent(e);
        }
    }
};

// A picture file that cannot be read counts as none.
void dropUnreadable(QString& picture) {
    if (!picture.isEmpty() && QPixmap(picture).isNull()) {
        picture.clear();
    }
}

}  // namespace

// ---- Frame ----

void Frame::captionChanged() {
    if (auto* w = qobject_cast<QGroupBox*>(widget_)) {
        w->setTitle(s_.caption);
    }
}

void Frame::borderStyleChanged() {
    if (auto* w = qobject_cast<QGroupBox*>(widget_)) {
        w->setFlat(s_.borderStyle == 0);
    }
}

QWidget* Frame::createWidget(QWidget* parent) {
    return new FrameWidget(this, parent);
}

void Frame::applyAll() {
    auto* w = static_cast<QGroupBox*>(widget_);
    w->setTitle(s_.caption);
    w->setFlat(s_.borderStyle == 0);
    w->setAutoFillBackground(true);
    Control::applyAll();
}

// ---- PictureBox ----

void PictureBox::pictureChanged() {
    dropUnreadable(s_.picture);
    fitPicture();
}

void PictureBox::fitPicture() {
    QPixmap pix = s_.picture.isEmpty() ? QPixmap() : QPixmap(s_.picture);
    if (s_.autoSize && !pix.isNull()) {
        c_.width = pixelsToTwips(pix.width());
        c_.height = pixelsToTwips(pix.height());
        applyGeometry();
    }
    if (auto* w = dynamic_cast<PictureWidget*>(widget_)) {
        w->picture = pix;
        w->update();
    }
}

bool PictureBox::loadPicture(const QString& path) {
    if (!writable() || path.isEmpty()) {
        return false;
    }
    const QString before = s_.picture;
    setPicture(path);
    if (s_.picture.isEmpty()) {  // unreadable: put the old picture back
        setPicture(before);
        return false;
    }
    return true;
}

namespace {

// A bordered box's frame: a sunken line on every edge. A sunken panel draws its bottom and right
// edges in the light colour, which vanishes on a white window and leaves a box with two sides.
constexpr int kBorderedBoxFrame = QFrame::Box | QFrame::Sunken;

}  // namespace

void PictureBox::borderStyleChanged() {
    if (auto* w = qobject_cast<QFrame*>(widget_)) {
        w->setFrameStyle(s_.borderStyle ? kBorderedBoxFrame : QFrame::NoFrame);
    }
}

void PictureBox::autoSizeChanged() {
    fitPicture();
}

QWidget* PictureBox::createWidget(QWidget* parent) {
    auto* w = new PictureWidget(this, parent);
    w->setFocusPolicy(Qt::ClickFocus);
    return w;
}

void PictureBox::applyAll() {
    auto* w = static_cast<QFrame*>(widget_);
    w->setFrameStyle(s_.borderStyle ? kBorderedBoxFrame : QFrame::NoFrame);
    w->setAutoFillBackground(true);
    fitPicture();
    Control::applyAll();
}

// ---- Image ----

void Image::pictureChanged() {
    dropUnreadable(s_.picture);
    fitPicture();
}

bool Image::stretch() const {
    return read(s_.stretch);
}

void Image::setStretch(bool on) {
    if (writable()) {
        s_.stretch = on;
        fitPicture();
    }
}

void Image::borderStyleChanged() {
    if (auto* w = qobject_cast<QLabel*>(widget_)) {
        w->setFrameShape(s_.borderStyle ? QFrame::Box : QFrame::NoFrame);
    }
}

void Image::fitPicture() {
    QPixmap pix = s_.picture.isEmpty() ? QPixmap() : QPixmap(s_.picture);
    if (!s_.stretch && !pix.isNull()) {
        c_.width = pixelsToTwips(pix.width());
        c_.height = pixelsToTwips(pix.height());
        applyGeometry();
    }
    if (auto* w = qobject_cast<QLabel*>(widget_)) {
        w->setScaledContents(s_.stretch);
        w->setPixmap(pix);
    }
}

QWidget* Image::createWidget(QWidget* parent) {
    return new Hooked<QLabel>(this, parent);
}

void Image::applyAll() {
    // Both ways: a widget taken back by renew may have shown another image.
    auto* w = static_cast<QLabel*>(widget_);
    const QFrame::Shape frame = s_.borderStyle ? QFrame::Box : QFrame::NoFrame;
    if (w->frameShape() != frame) {
        w->setFrameShape(frame);
    }
    fitPicture();
    Control::applyAll();
}

// ---- Picture files ----

std::optional<QSize> pictureFileSize(const QString& path, QSize limit) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > limit.width() || size.height() > limit.height()) {
        return std::nullopt;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    return image.size();
}

}  // namespace platform::forms
