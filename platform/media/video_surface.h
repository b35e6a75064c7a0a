// The widget that shows a player's video. A window or panel hosts it like any other child widget
// (set its parent and geometry); the engine draws into an OpenGL view that fills it. It can switch
// to full screen and back, and reports mouse presses the way the programs' controls do (buttons 1
// left, 2 right, 4 middle; Shift 1, Ctrl 2, Alt 4; positions in twips, 15 per logical pixel).
//
// Where the platform has no OpenGL (the offscreen platform of headless runs) the surface has no
// OpenGL view: it stays a plain black widget that is hosted, sized and clicked like the real one,
// and a window holding it paints like any other.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace platform::media {

class VideoSurface : public QWidget {
    Q_OBJECT
  public:
    // What draws into the surface (the engine). All calls come with the surface's GL context
    // current.
    class Renderer {
      public:
        virtual ~Renderer() = default;
        // The GL context is ready (again, after a reparent); make render resources. `update`
        // may be called from any thread to ask for a repaint.
        virtual void initialiseGl(VideoSurface* surface) = 0;
        // Draw the current frame into framebuffer `fbo` of `width` × `height` device pixels.
        virtual void renderGl(int fbo, int width, int height) = 0;
        // The GL context goes away; free render resources now. `contextReplaced`: the surface
        // lives on and initialiseGl() follows with its new context (full screen and back).
        virtual void releaseGl(bool contextReplaced) = 0;
    };

    explicit VideoSurface(QWidget* parent = nullptr);
    ~VideoSurface() override;

    // Attaches the renderer (nullptr: draws black). The surface does not own it.
    void setRenderer(Renderer* renderer);
    Renderer* renderer() const { return renderer_; }

    // Puts the surface on the whole screen as its own window, or back into its host at its old
    // place and size.
    void setFullScreen(bool on);
    bool isFullScreen() const { return fullScreen_; }

    // Asks for a repaint from any thread (the engine's frame-ready callback).
    void requestUpdate();

    // Whether the surface draws video (it has its OpenGL view, made when it first shows).
    bool drawsVideo() const { return view_ != nullptr; }
    // The picture last drawn (an empty image without OpenGL).
    QImage grabFramebuffer();

  signals:
    // Mouse events on the picture: button, shift mask, x and y in twips.
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void doubleClicked();
    // Full screen was switched on or off.
    void fullScreenChanged(bool on);

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    class GlView;
    // The OpenGL view's context is ready (again); its frame is to be drawn.
    void initialiseRenderer();
    void paintFrame();
    void releaseRenderer();

    GlView* view_ = nullptr;  // none without OpenGL
    Renderer* renderer_ = nullptr;
    bool rendererReady_ = false;
    bool fullScreen_ = false;
    QPointer<QWidget> host_;
    QRect hostGeometry_;
};

}  // namespace platform::media
