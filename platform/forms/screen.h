// Screen, pointer and clipboard: the screen's size and work area in twips, twips per pixel, the
// logical dpi, the installed font names, the pointer position, the screen-wide mouse pointer, and
// the clipboard's text. Everything reads the primary screen, except workAreaHolding, which finds
// the screen a window lies on.
#pragma once

#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>

namespace platform::forms {

class Screen {
  public:
    // Screen size in twips.
    static float width();
    static float height();
    // Twips per pixel (15 at 96 dpi), horizontally and vertically.
    static float twipsPerPixelX();
    static float twipsPerPixelY();
    // The logical dots per inch Qt reports (96 on a usual desktop).
    static int logicalDpi();
    // The work area (the screen without panels and task bars) in twips.
    static QRectF workArea();
    // The work area, in twips, of the screen that holds the greatest part of `rect` (twips, in the
    // desktop's coordinates); the primary screen's when the rectangle lies on none.
    static QRectF workAreaHolding(const QRectF& rect);
    // Height of the task bar/panel at the bottom in twips (0 when none).
    static float taskbarHeight();
    // Installed font names (see fonts.h), and their count.
    static QStringList fonts();
    static int fontCount() { return static_cast<int>(fonts().size()); }
    // The pointer position on the screen in twips.
    static QPointF pointerPosition();
    // False where the window system does not let a program place its own windows (a Wayland
    // session): a window's move from code then leaves it where it stands on the screen.
    static bool programPlacesWindows();
    // The mouse pointer for the whole application (0 = each control's own; 11 = hourglass …).
    static int mousePointer();
    static void setMousePointer(int pointer);
    // Makes the primary screen report `screen` and `workArea` (pixels) instead of the display's
    // own, so headless tests can place windows on a known screen; an empty `screen` ends it.
    static void setSimulatedGeometry(const QRect& screen, const QRect& workArea);
    // Further screens beside the simulated primary one (pixels: each screen and its work area),
    // for workAreaHolding; an empty list ends them. Set the primary screen first.
    static void setSimulatedSecondaryScreens(const QList<std::pair<QRect, QRect>>& screens);
};

// The screen's height in pixels minus the bottom edge of the work area, rounded half to even as a
// 16-bit integer: a bottom task bar's height, 0 when the task bar sits elsewhere or hides itself.
// Callers turn it into twips as the result × 15 × their DPI factor.
qint16 GetTaskbarHeight();

class Clipboard {
  public:
    // Empties the clipboard.
    static void clear();
    // Puts `text` on the clipboard.
    static void setText(const QString& text);
    // The clipboard's text ("" when it holds none).
    static QString text();
};

}  // namespace platform::forms
