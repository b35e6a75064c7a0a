#include "platform/media/video_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace platform::media {

namespace {

constexpr double kTwipsPerPixel = 15.0;

int buttonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) {
        code |= 1;
    }
    if (buttons & Qt::RightButton) {
        code |= 2;
    }
    if (buttons & Qt::MiddleButton) {
        code |= 4;
    }
    return code;
}

int shiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) {
        code |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        code |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        code |= 4;
    }
    return code;
}

}  // namespace

VideoSurface::VideoSurface(QWidget* parent) : QOpenGLWidget(parent) {
    setMouseTracking(true);
}

VideoSurface::~VideoSurface() {
    // The base class destroys the GL context after this destructor; the handler connected in
    // initializeGL must not run on a half-destroyed surface.
    if (context() != nullptr) {
        disconnect(context(), nullptr, this, nullptr);
    }
    releaseRenderer();
}

void VideoSurface::setRenderer(Renderer* renderer) {
    if (renderer_ == renderer) {
        return;
    }
    releaseRenderer();
    renderer_ = renderer;
    if (renderer_ != nullptr && context() != nullptr && context()->isValid()) {
        makeCurrent();
        renderer_->initialiseGl(this);
        rendererReady_ = true;
        doneCurrent();
    }
    update();
}

void VideoSurface::releaseRenderer() {
    if (renderer_ == nullptr) {
        return;
    }
    if (rendererReady_) {
        const bool current = context() != nullptr && context()->isValid();
        if (current) {
            makeCurrent();
        }
        renderer_->releaseGl(false);
        if (current) {
            doneCurrent();
        }
        rendererReady_ = false;
    }
    renderer_ = nullptr;
}

void VideoSurface::requestUpdate() {
    QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
}

void VideoSurface::initializeGL() {
    // A reparent (full screen and back) replaces the GL context: free the render resources while
    // the old one is still current, and make them again here for the new one.
    connect(
        context(), &QOpenGLContext::aboutToBeDestroyed, this,
        [this] {
            if (renderer_ != nullptr && rendererReady_) {
                makeCurrent();
                renderer_->releaseGl(true);
                rendererReady_ = false;
                doneCurrent();
            }
        },
        Qt::DirectConnection);
    if (renderer_ != nullptr && !rendererReady_) {
        renderer_->initialiseGl(this);
        rendererReady_ = true;
    }
}

void VideoSurface::paintGL() {
    if (renderer_ != nullptr && rendererReady_) {
        const qreal ratio = devicePixelRatioF();
        renderer_->renderGl(static_cast<int>(defaultFramebufferObject()),
                            static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
        return;
    }
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
}

void VideoSurface::setFullScreen(bool on) {
    if (on == fullScreen_) {
        return;
    }
    fullScreen_ = on;
    if (on) {
        host_ = parentWidget();
        hostGeometry_ = geometry();
        setParent(nullptr);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        showFullScreen();
    } else {
        const bool shown = isVisible();
        setParent(host_);
        setWindowFlags(Qt::Widget);
        setGeometry(hostGeometry_);
        if (shown) {
            show();
        }
    }
    emit fullScreenChanged(on);
}

void VideoSurface::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()),
                   event->position().x() * kTwipsPerPixel, event->position().y() * kTwipsPerPixel);
}

void VideoSurface::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()),
                   event->position().x() * kTwipsPerPixel, event->position().y() * kTwipsPerPixel);
}

void VideoSurface::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(buttonCode(event->button()), shiftCode(event->modifiers()),
                 event->position().x() * kTwipsPerPixel, event->position().y() * kTwipsPerPixel);
}

void VideoSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt follows with the release, which gives the final mouseUp.
    Q_UNUSED(event);
    emit doubleClicked();
}

void VideoSurface::keyPressEvent(QKeyEvent* event) {
    if (fullScreen_ && event->key() == Qt::Key_Escape) {
        setFullScreen(false);
        return;
    }
    QOpenGLWidget::keyPressEvent(event);
}

}  // namespace platform::media
