// The containers and pictures: Frame, PictureBox and Image.
#pragma once

#include <QString>

#include "platform/forms/control_properties.h"

namespace platform::forms {

class Frame;
class PictureBox;
class Image;

struct FrameState {
    QString caption;
    int borderStyle = 1;
};
using FrameBase = ControlOf<Frame, FrameState, Caption, BorderStyle>;

// A frame with a Caption; a container for other controls. BorderStyle 0 draws it flat.
class Frame : public FrameBase {
  public:
    using FrameBase::FrameBase;
    QString typeName() const override { return QStringLiteral("Frame"); }

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    void captionChanged() override;
    void borderStyleChanged() override;
};

struct PictureBoxState {
    QString picture;
    int borderStyle = 1;
    bool autoSize = false;
};
using PictureBoxBase = ControlOf<PictureBox, PictureBoxState, Picture, BorderStyle, AutoSize>;

// A picture box: a container with its own coordinates (children may sit at negative Top to
// scroll), a picture, and a place to host another widget (video). Picture "" clears it, and so
// does a file that cannot be read; with AutoSize on, the box takes its picture's size.
class PictureBox : public PictureBoxBase {
  public:
    using PictureBoxBase::PictureBoxBase;
    QString typeName() const override { return QStringLiteral("PictureBox"); }

    // Interior size in twips.
    float scaleWidth() const { return width(); }
    float scaleHeight() const { return height(); }
    // The widget inside which a hosted widget (video surface) is placed; nullptr when not loaded.
    QWidget* hostWidget() const { return widget(); }
    // Loads a picture file (a real path) into the box and returns true; a file that cannot be
    // read as a picture changes nothing and returns false (the original LoadPicture failed before
    // the assignment).
    bool loadPicture(const QString& path);

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    void pictureChanged() override;
    void borderStyleChanged() override;
    void autoSizeChanged() override;

  private:
    void fitPicture();
};

struct ImageState {
    QString picture;
    bool stretch = false;
    int borderStyle = 0;
};
using ImageBase = ControlOf<Image, ImageState, Picture, BorderStyle>;

// An image: a picture without a window of its own. With Stretch off the control takes the
// picture's size; with Stretch on the picture fills the control. A file that cannot be read
// clears the picture.
class Image : public ImageBase {
  public:
    using ImageBase::ImageBase;
    QString typeName() const override { return QStringLiteral("Image"); }

    bool stretch() const;
    void setStretch(bool on);

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    bool isGraphical() const override { return true; }
    bool retakesWidget() const override { return true; }
    void pictureChanged() override;
    void borderStyleChanged() override;

  private:
    void fitPicture();
};

}  // namespace platform::forms
