/*
 * Finds the Qt view behind a list or combo box, then judges its rows from two sources: the view's
 * geometry, and a grab of the window's pixels. Pending paints are delivered before anything is
 * measured, since the grab shows only what has been painted. For a combo box, openDropDown must
 * come first, because rowFaults and clickRow work only on a visible view.
 */
#include "platform/testing/list_rows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "platform/testing/screen_check.h"

namespace platform::testing {

namespace {

// The view that draws the list's rows: the list box itself, or the combo box's drop-down list.
QAbstractItemView* rowsView(forms::ListControl& list) {
    QWidget* w = list.widget();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        return combo->view();
    }
    // Gives null when the widget is neither kind; callers test for that before using the view.
    return qobject_cast<QListWidget*>(w);
}

// True when the pixels of `line` from `left` to `right` are not all of one colour.
bool inkOnLine(const QImage& image, int line, int left, int right) {
    if (line < 0 || line >= image.height()) {
        return false;
    }
    // The leftmost pixel serves as the background, so the check works on a selected row's colour
    // as well as on a plain one.
    const QRgb first = image.pixel(left, line);
    for (int x = left + 1; x <= right; ++x) {
        if (image.pixel(x, line) != first) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool openDropDown(forms::ComboBox& combo) {
    auto* w = qobject_cast<QComboBox*>(combo.widget());
    if (!w || !w->isVisible()) {
        return false;
    }
    QStyleOptionComboBox option;
    option.initFrom(w);
    option.editable = w->isEditable();
    option.subControls = QStyle::SC_All;
    // Asks the style where it puts the arrow, so the press lands on it whatever the style or the
    // box's size.
    const QRect arrow =
        w->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, w);
    QTest::mousePress(w, Qt::LeftButton, {}, arrow.center());
    paintNow();
    QTest::mouseRelease(w, Qt::LeftButton, {}, arrow.center());
    paintNow();
    return w->view()->isVisible();
}

QStringList rowFaults(forms::ListControl& list, int rows) {
    paintNow();
    QAbstractItemView* view = rowsView(list);
    if (!view || !view->isVisible()) {
        return {qobject_cast<QComboBox*>(list.widget()) ? QStringLiteral("no drop-down list shown")
                                                        : QStringLiteral("the list is not shown")};
    }
    QWidget* viewport = view->viewport();
    // Taken from the viewport, not from the list's widget: an open drop-down lies in a popup
    // window of its own, and that is the window to grab.
    QWidget* window = viewport->window();
    const QImage screen = window->screen()
                              ->grabWindow(window->winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    // Widget coordinates are multiplied by this to reach the grab's device pixels: at 1.25, x =
    // 100 becomes 125.
    const qreal ratio = window->devicePixelRatioF();
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QFontMetrics metrics(view->font());
    const bool scrollsSideways = view->horizontalScrollBar()->isVisible();
    QStringList faults;
    const int count = list.listCount();
    for (int row = 0; row < count; ++row) {
        const QString text = list.list(row);
        const QString name = QStringLiteral("row %1 \"%2\"").arg(row).arg(text);
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        const QRect shown = rect & viewport->rect();
        // Only top and bottom are compared; a row wider than its view is left to the width check
        // below.
        if (shown.top() != rect.top() || shown.bottom() != rect.bottom() || shown.isEmpty()) {
            // With `rows` at 3, a row 3 that is scrolled out of view is no fault, while row 2
            // would be. Either way the pixel checks are skipped, as they need the whole row.
            if (rows < 0 || row < rows) {
                faults << name + QStringLiteral(": not shown whole in its list");
            }
            continue;
        }
        const QRect inWindow(viewport->mapTo(window, shown.topLeft()), shown.size());
        const QRect pixels =
            QRectF(QPointF(inWindow.topLeft()) * ratio, QSizeF(inWindow.size()) * ratio)
                .toAlignedRect() &
            screen.rect();
        // The row's sides are left out: the selection's frame runs down them.
        const int left = pixels.left() + static_cast<int>(2 * ratio);
        // Two window pixels are dropped on each side, rounded down after scaling: at a ratio of
        // 1.25, 2.5 becomes 2 device pixels.
        const int right = pixels.right() - static_cast<int>(2 * ratio);
        if (inkOnLine(screen, pixels.top(), left, right)) {
            faults << name + QStringLiteral(": cut at its top");
        }
        if (inkOnLine(screen, pixels.bottom(), left, right)) {
            faults << name + QStringLiteral(": cut at its bottom");
        }
        // The text needs its margin on both sides: 90 pixels of text with a margin of 3 need 96,
        // so a row 95 wide is reported.
        const int needed = metrics.horizontalAdvance(text) + 2 * margin;
        if (!scrollsSideways && needed > shown.width()) {
            faults << name + QStringLiteral(": cut at its side (needs %1 pixels, has %2)")
                                 .arg(needed)
                                 .arg(shown.width());
        }
    }
    return faults;
}

bool clickRow(forms::ListControl& list, int row) {
    paintNow();
    QAbstractItemView* view = rowsView(list);
    if (!view || !view->isVisible() || row < 0 || row >= list.listCount()) {
        return false;
    }
    // Cut to the viewport, so a partly scrolled row is clicked at the centre of its visible part,
    // and one wholly out of view gives an empty rectangle and false.
    const QRect rect = view->visualRect(view->model()->index(row, 0)) & view->viewport()->rect();
    if (rect.isEmpty()) {
        return false;
    }
    // The pointer comes to the row before it presses, as a hand moves it there.
    QTest::mouseMove(view->viewport(), rect.center());
    paintNow();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    paintNow();
    return true;
}

}  // namespace platform::testing
