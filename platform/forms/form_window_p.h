// The top-level widget of a window (Form), shared by the files that build, style and stack
// windows. Internal to the platform's windows.
#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include "platform/forms/form.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms::detail {

// True on the offscreen platform of tests, which cannot raise or activate windows the way a
// display does (and says so on every call).
bool onOffscreenPlatform();
// Passes the keys that reach a window shown by itself on to the window it belongs to (installed
// once, with the first such window).
void installKeyRelay();
// Gives a top-level window the keyboard, or, while a pop-up menu is open (the activation would
// close it), once the last menu has closed.
void activateOnceMenusClose(QWidget* window);
// Hands the keyboard on from `closing`, a window of the program about to close.
void handKeyboardOn(QWidget* closing);
// The window the program has asked the display to activate, until it is active.
QPointer<QWidget>& activationAsked();

// The top-level widget of a window.
class FormWindow : public Hooked<QWidget> {
  public:
    explicit FormWindow(Form* form) : Hooked<QWidget>(form, nullptr), form_(form) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setFocusPolicy(Qt::StrongFocus);
    }
    ~FormWindow() override {
        if (isVisible()) {
            handKeyboardOn(this);
        }
    }
    Form* form() const { return control() ? form_ : nullptr; }
    // Every way a window goes (hidden, unloaded, closed by the window manager) hides it here first.
    void setVisible(bool visible) override {
        if (!visible && isVisible()) {
            handKeyboardOn(this);
        }
        Hooked<QWidget>::setVisible(visible);
    }
    QPixmap background;
    // Where the colour-key cut stands on the screen (empty while hidden or uncut).
    QRegion shownCut;

    // The cut now stands at `cut` (screen pixels; empty when nothing shows). Without a
    // compositor the screen keeps this window's old pixels wherever the old cut stood and the
    // new one does not, until the window below draws there again, which a video does only with
    // its next frame: an old subtitle stood beside the new one. So the program's windows below
    // draw that part at once.
    void cutMoved(const QRegion& cut) {
        const QRegion uncovered = shownCut.subtracted(cut);
        shownCut = cut;
        if (uncovered.isEmpty()) {
            return;
        }
        for (QWidget* below : QApplication::topLevelWidgets()) {
            if (below == this || !below->isVisible() || below->isMinimized()) {
                continue;
            }
            const QRegion part =
                uncovered.translated(-below->mapToGlobal(QPoint(0, 0))).intersected(below->rect());
            if (!part.isEmpty()) {
                below->repaint(part);
            }
        }
    }
    QRegion cutOnScreen() const {
        return isVisible() && !mask().isEmpty() ? mask().translated(mapToGlobal(QPoint(0, 0)))
                                                : QRegion();
    }

  protected:
    void closeEvent(QCloseEvent* e) override {
        DispatchGuard guard;
        if (form() && !form()->requestClose()) {
            e->ignore();
            return;
        }
        e->accept();
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (form() && !applying) {
            DispatchGuard guard;
            form()->widgetResized();
        }
    }
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        if (!shownCut.isEmpty()) {
            cutMoved(cutOnScreen());
        }
        if (form() && !applying) {
            form()->syncFromWidget();
        }
    }
    void hideEvent(QHideEvent* e) override {
        QWidget::hideEvent(e);
        if (!shownCut.isEmpty()) {
            cutMoved(QRegion());
        }
        // Hidden with its owner too: its drawing leaves the picture it is drawn into.
        if (form() && form()->isDrawnInto()) {
            form()->refreshColorKey();
        }
    }
    void showEvent(QShowEvent* e) override {
        Hooked<QWidget>::showEvent(e);
        if (form() && form()->isDrawnInto()) {
            form()->refreshColorKey();
        }
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::ActivationChange && isActiveWindow() &&
            activationAsked() == this) {
            activationAsked() = nullptr;
        }
        if (e->type() == QEvent::ActivationChange && form()) {
            DispatchGuard guard;
            if (isActiveWindow()) {
                form()->raiseActivate();
            } else {
                form()->raiseDeactivate();
            }
        }
    }
    void paintEvent(QPaintEvent* e) override {
        QWidget::paintEvent(e);
        if (!background.isNull()) {
            QPainter p(this);
            p.drawPixmap(0, 0, background);
        }
    }

  public:
    bool applying = false;

  private:
    Form* form_;
};

}  // namespace platform::forms::detail
