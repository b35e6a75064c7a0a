/*
 * Answers screen, pointer and clipboard queries by asking Qt and turning its pixels into twips.
 * Two helpers choose between a simulated screen and the primary display, so size, work area and
 * task bar height agree with each other; the dpi and the pointer position come from Qt even during
 * a simulation. The simulated rectangles and the current pointer number are file-level state that
 * lasts until the next setter call.
 */
#include "platform/forms/screen.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/forms/control.h"
#include "platform/forms/fonts.h"
#include "platform/runtime/numbers.h"

namespace platform::forms {

namespace {

// While this is non-zero, one override cursor set here is on Qt's stack.
int g_pointer = 0;
// Non-empty switches the simulation on for all four readers of these rectangles; the work area is
// then returned as given, even if empty.
QRect g_simulatedScreen;
QRect g_simulatedWorkArea;
QList<std::pair<QRect, QRect>> g_simulatedSecondary;

QRect screenGeometry() {
    if (!g_simulatedScreen.isEmpty()) {
        return g_simulatedScreen;
    }
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen, both helpers give the same rectangle, so the task bar height comes out as 0.
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

QRect availableGeometry() {
    if (!g_simulatedScreen.isEmpty()) {
        return g_simulatedWorkArea;
    }
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

float Screen::width() {
    return pixelsToTwips(screenGeometry().width());
}

float Screen::height() {
    return pixelsToTwips(screenGeometry().height());
}

float Screen::twipsPerPixelX() {
    return twipsPerPixel();
}

float Screen::twipsPerPixelY() {
    return twipsPerPixel();
}

int Screen::logicalDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // Adding 0.5 before the cast rounds to the nearest whole dpi: 95.6 gives 96, not 95.
    return s ? static_cast<int>(s->logicalDotsPerInchX() + 0.5) : 96;
}

bool Screen::programPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QRectF Screen::workArea() {
    const QRect a = availableGeometry();
    return QRectF(pixelsToTwips(a.x()), pixelsToTwips(a.y()), pixelsToTwips(a.width()),
                  pixelsToTwips(a.height()));
}

QRectF Screen::workAreaHolding(const QRectF& rect) {
    // Every screen with its work area, the primary one first.
    QList<std::pair<QRect, QRect>> screens;
    if (!g_simulatedScreen.isEmpty()) {
        screens.append({g_simulatedScreen, g_simulatedWorkArea});
        screens.append(g_simulatedSecondary);
    } else {
        const QScreen* primary = QGuiApplication::primaryScreen();
        if (primary) {
            screens.append({primary->geometry(), primary->availableGeometry()});
        }
        for (const QScreen* s : QGuiApplication::screens()) {
            // The primary screen is already first in the list, which the fallback and ties rely
            // on.
            if (s != primary) {
                screens.append({s->geometry(), s->availableGeometry()});
            }
        }
    }
    const QRectF pixels(rect.x() / twipsPerPixel(), rect.y() / twipsPerPixel(),
                        rect.width() / twipsPerPixel(), rect.height() / twipsPerPixel());
    QRect best = screens.isEmpty() ? QRect(0, 0, 1024, 768) : screens.first().second;
    double bestArea = 0;
    for (const auto& [screen, work] : screens) {
        const QRectF common = pixels.intersected(QRectF(screen));
        const double area = common.isValid() ? common.width() * common.height() : 0;
        // Strictly greater, so on a tie the earlier screen wins. A window 1000 pixels wide at x =
        // 1500 across two 1920-wide screens side by side has 420 on the first and 580 on the
        // second, which is chosen. An empty rectangle has area 0 and keeps the primary's work
        // area.
        if (area > bestArea) {
            bestArea = area;
            best = work;
        }
    }
    return QRectF(pixelsToTwips(best.x()), pixelsToTwips(best.y()), pixelsToTwips(best.width()),
                  pixelsToTwips(best.height()));
}

float Screen::taskbarHeight() {
    const QRect full = screenGeometry();
    const QRect a = availableGeometry();
    // Only the bottom edges count: a 1080-pixel screen with a 1040-pixel work area from the top
    // gives 1079 - 1039 = 40 pixels, and a bar at the top gives 0.
    return pixelsToTwips(std::max(0, full.bottom() - a.bottom()));
}

qint16 GetTaskbarHeight() {
    const double screenPixels = Screen::height() / Screen::twipsPerPixelX();
    const QRectF area = Screen::workArea();
    // Including the area's y makes a 40-pixel bar at the top yield 1080 - (40 + 1040) = 0.
    const double areaBottom = (area.y() + area.height()) / Screen::twipsPerPixelY();
    // A result that does not fit 16 bits cannot come from a real screen; no task bar is assumed.
    return runtime::cInt(screenPixels - areaBottom).value_or(0);
}

QStringList Screen::fonts() {
    return installedFontNames();
}

QPointF Screen::pointerPosition() {
    const QPoint p = QCursor::pos();
    return QPointF(pixelsToTwips(p.x()), pixelsToTwips(p.y()));
}

int Screen::mousePointer() {
    return g_pointer;
}

void Screen::setMousePointer(int pointer) {
    // Qt stacks override cursors, so the previous one is popped before another is pushed;
    // otherwise going from 11 to 13 to 0 would leave the wait cursor showing.
    if (g_pointer != 0) {
        QApplication::restoreOverrideCursor();
    }
    g_pointer = pointer;
    switch (pointer) {
        case 0:
            break;
        case 11:
            QApplication::setOverrideCursor(Qt::WaitCursor);
            break;
        case 13:
            QApplication::setOverrideCursor(Qt::BusyCursor);
            break;
        default:
            // Other numbers show an arrow, yet mousePointer still returns the number that was set.
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            break;
    }
}

void Screen::setSimulatedGeometry(const QRect& screen, const QRect& workArea) {
    g_simulatedScreen = screen;
    g_simulatedWorkArea = workArea;
    if (screen.isEmpty()) {
        // Secondary screens go with the primary, so a later simulation starts without them.
        g_simulatedSecondary.clear();
    }
}

void Screen::setSimulatedSecondaryScreens(const QList<std::pair<QRect, QRect>>& screens) {
    g_simulatedSecondary = screens;
}

void Clipboard::clear() {
    if (QClipboard* c = QGuiApplication::clipboard()) {
        c->clear();
    }
}

void Clipboard::setText(const QString& text) {
    if (QClipboard* c = QGuiApplication::clipboard()) {
        c->setText(text);
    }
}

QString Clipboard::text() {
    QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

}  // namespace platform::forms
