// Test fixture of the window layout: the sound fixture (courses with recordings, the engines'
// log) on a screen of a set size and work area, with the main window loaded and shown. The same
// tests run at 96 dpi and, in their own process, at 120 dpi (DpiRatio 0.8).
#pragma once

#include <QRect>
#include <map>

#include "Didede/sound/sound_fixture.h"
#include "platform/forms/screen.h"

namespace Didede {

class LayoutTest : public SoundTest {
  protected:
    void TearDown() override {
        SoundTest::TearDown();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
    }
    // A screen of `width` × `height` pixels with a taskbar of `taskbar` pixels at the bottom.
    static void setScreen(int width, int height, int taskbar = 0) {
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, width, height),
                                                      QRect(0, 0, width, height - taskbar));
    }
    // The main window with a lesson open, shown, on a 1280 × 1024 screen without a taskbar.
    Form1& shown(int sentences = 3) {
        setScreen(1280, 1024);
        writeAllCourses(2, sentences);
        Form1& f = opened();
        f.show();
        return f;
    }
    // The taskbar's height in twips as the window modes use it.
    static float taskbar(const Form1& f, int pixels) { return pixels * 15 * f.DpiRatio; }

    // The rectangle of every control of the window, by name and index.
    static std::map<QString, QRectF> rectangles(Form1& f) {
        std::map<QString, QRectF> all;
        for (platform::forms::Control* c : f.controls()) {
            all[c->name() + QLatin1Char('(') + QString::number(c->index()) + QLatin1Char(')')] =
                QRectF(c->left(), c->top(), c->width(), c->height());
        }
        return all;
    }
};

}  // namespace Didede
