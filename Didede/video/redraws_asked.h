// Counts the repaints asked of a video picture. The surface asks for its next frame through a
// queued call, which is what reaches the widget; headless it has no frame to draw, so the ask is
// what a test can see.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace Didede {

class RedrawsAsked : public QObject {
  public:
    explicit RedrawsAsked(QWidget* picture) : picture_(picture) {
        picture_->installEventFilter(this);
    }
    ~RedrawsAsked() override {
        if (picture_ != nullptr) {
            picture_->removeEventFilter(this);
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == picture_ && event->type() == QEvent::MetaCall) {
            ++count;
        }
        return false;
    }
    int count = 0;

  private:
    QPointer<QWidget> picture_;  // gone with its window when the test resets the windows
};

}  // namespace Didede
