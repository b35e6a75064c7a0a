#include "platform/media/video_surface.h"

#include <dlfcn.h>
#include <link.h>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPalette>
#include <cstring>
#include <string>
#include <vector>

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

bool platformHasOpenGl() {
    // The offscreen platform makes no OpenGL windows: a window holding a GL view fails to paint.
    return QGuiApplication::platformName() != QLatin1String("offscreen") &&
           QGuiApplication::platformName() != QLatin1String("minimal");
}

// Keeps the OpenGL driver loaded to the end of the process. Mesa unloads its driver when the
// X connection closes at exit; what the driver keeps for its whole life, reachable only from its
// own data, would then be reported by the leak checker that runs after it (as "leaked in an
// unknown module", the driver's name gone with it). The driver stays mapped instead; unloading it
// at exit gains nothing.
void keepGlDriverLoaded() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) -> int {
            const char* name = info->dlpi_name;
            if (name != nullptr &&
                (std::strstr(name, "/dri/") != nullptr || std::strstr(name, "_dri.so") != nullptr ||
                 std::strstr(name, "libgallium") != nullptr)) {
                static_cast<std::vector<std::string>*>(data)->emplace_back(name);
            }
            return 0;
        },
        &drivers);
    // Opened again (outside the iteration, which holds the loader's lock) so that it is never
    // unloaded; the handle is never closed.
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

// The OpenGL view the engine draws into; it fills the surface and leaves the mouse to it.
class VideoSurface::GlView : public QOpenGLWidget {
  public:
    explicit GlView(VideoSurface* surface) : QOpenGLWidget(surface), surface_(surface) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    ~GlView() override {
        // The base class destroys the GL context after this destructor; the handler connected in
        // initializeGL must not run on a half-destroyed view.
        if (context() != nullptr) {
            disconnect(context(), nullptr, this, nullptr);
        }
    }

  protected:
    void initializeGL() override { surface_->initialiseRenderer(); }
    void paintGL() override { surface_->paintFrame(); }

  private:
    VideoSurface* surface_;
};

VideoSurface::VideoSurface(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    // Black until the engine draws (and for good where nothing can draw).
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

void VideoSurface::showEvent(QShowEvent* event) {
    // The OpenGL view is made when the surface first shows, not before. A window that holds a
    // GL view marks every window it is later given to as owner as holding one too, and an owner
    // so marked (a plain window that draws no GL) no longer redraws what another window uncovers:
    // it keeps that window's pixels wherever no compositor keeps its own. By the time the surface
    // shows, its window has its owner.
    if (view_ == nullptr && platformHasOpenGl()) {
        view_ = new GlView(this);
        view_->setGeometry(rect());
        view_->show();
    }
    QWidget::showEvent(event);
}

VideoSurface::~VideoSurface() {
    releaseRenderer();
    delete view_;
    view_ = nullptr;
}

void VideoSurface::setRenderer(Renderer* renderer) {
    if (renderer_ == renderer) {
        return;
    }
    releaseRenderer();
    renderer_ = renderer;
    if (view_ == nullptr) {
        return;
    }
    if (renderer_ != nullptr && view_->context() != nullptr && view_->context()->isValid()) {
        view_->makeCurrent();
        renderer_->initialiseGl(this);
        rendererReady_ = true;
        view_->doneCurrent();
    }
    view_->update();
}

void VideoSurface::releaseRenderer() {
    if (renderer_ == nullptr) {
        return;
    }
    if (rendererReady_ && view_ != nullptr) {
        const bool current = view_->context() != nullptr && view_->context()->isValid();
        if (current) {
            view_->makeCurrent();
        }
        renderer_->releaseGl(false);
        if (current) {
            view_->doneCurrent();
        }
    }
    rendererReady_ = false;
    renderer_ = nullptr;
}

void VideoSurface::requestUpdate() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (view_ != nullptr) {
                view_->update();
            }
        },
        Qt::QueuedConnection);
}

QImage VideoSurface::grabFramebuffer() {
    return view_ != nullptr ? view_->grabFramebuffer() : QImage();
}

void VideoSurface::initialiseRenderer() {
    keepGlDriverLoaded();
    // A reparent (full screen and back) replaces the GL context: free the render resources while
    // the old one is still current, and make them again here for the new one.
    connect(
        view_->context(), &QOpenGLContext::aboutToBeDestroyed, view_,
        [this] {
            if (renderer_ != nullptr && rendererReady_) {
                view_->makeCurrent();
                renderer_->releaseGl(true);
                rendererReady_ = false;
                view_->doneCurrent();
            }
        },
        Qt::DirectConnection);
    if (renderer_ != nullptr && !rendererReady_) {
        renderer_->initialiseGl(this);
        rendererReady_ = true;
    }
}

void VideoSurface::paintFrame() {
    if (renderer_ != nullptr && rendererReady_) {
        const qreal ratio = view_->devicePixelRatioF();
        renderer_->renderGl(static_cast<int>(view_->defaultFramebufferObject()),
                            static_cast<int>(view_->width() * ratio),
                            static_cast<int>(view_->height() * ratio));
        return;
    }
    QOpenGLFunctions* gl = view_->context()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
}

void VideoSurface::resizeEvent(QResizeEvent* event) {
    if (view_ != nullptr) {
        view_->setGeometry(rect());
    }
    QWidget::resizeEvent(event);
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
    QWidget::keyPressEvent(event);
}

}  // namespace platform::media
