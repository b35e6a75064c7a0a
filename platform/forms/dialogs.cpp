#include "platform/forms/dialogs.h"

#include <QAbstractEventDispatcher>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/fonts.h"
#include "platform/forms/menu.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

namespace {

Dialogs* g_current = nullptr;
QString g_title;

struct ButtonSet {
    QList<int> answers;  // in display order
};

QList<int> answersOf(int style) {
    switch (style & 0x7) {
        case vbOKCancel:
            return {vbOK, vbCancel};
        case vbAbortRetryIgnore:
            return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel:
            return {vbYes, vbNo, vbCancel};
        case vbYesNo:
            return {vbYes, vbNo};
        case vbRetryCancel:
            return {vbRetry, vbCancel};
        default:
            return {vbOK};
    }
}

QMessageBox::StandardButton qtButton(int answer) {
    switch (answer) {
        case vbCancel:
            return QMessageBox::Cancel;
        case vbAbort:
            return QMessageBox::Abort;
        case vbRetry:
            return QMessageBox::Retry;
        case vbIgnore:
            return QMessageBox::Ignore;
        case vbYes:
            return QMessageBox::Yes;
        case vbNo:
            return QMessageBox::No;
        default:
            return QMessageBox::Ok;
    }
}

// Adds `menu`'s visible items to `out`, remembering which action stands for which item (`map`,
// the items that can be chosen) and which stands for each submenu (`submenus`).
void fillMenu(QMenu* out, Menu& menu, std::map<QAction*, Menu*>& map,
              std::map<QAction*, Menu*>& submenus) {
    for (Menu* item : menu.items()) {
        if (!item->isVisible()) {
            continue;
        }
        if (item->isSeparator()) {
            out->addSeparator();
            continue;
        }
        if (!item->items().isEmpty()) {
            QMenu* sub = out->addMenu(item->caption());
            sub->setEnabled(item->isEnabled());
            submenus[sub->menuAction()] = item;
            fillMenu(sub, *item, map, submenus);
            continue;
        }
        QAction* action = out->addAction(item->caption());
        action->setEnabled(item->isEnabled());
        action->setCheckable(item->isChecked());
        action->setChecked(item->isChecked());
        if (item->radioMark()) {
            // A one-action exclusive group draws the tick as a radio mark.
            auto* group = new QActionGroup(action);
            group->setExclusive(true);
            group->addAction(action);
            action->setCheckable(true);
        }
        map[action] = item;
    }
}

// The pop-up menus open now, innermost last: each shown action and the item it stands for.
struct OpenPopup {
    Menu* root;
    const std::map<QAction*, Menu*>* items;
    const std::map<QAction*, Menu*>* submenus;
};
std::vector<OpenPopup>& openPopups() {
    static std::vector<OpenPopup> open;
    return open;
}

// Every item under `menu` (a timer may unload an item array while the menu is open: the
// actions of the items gone are left as they are).
void collectItems(const Menu& menu, std::set<const Menu*>& out) {
    for (const Menu* item : menu.items()) {
        out.insert(item);
        collectItems(*item, out);
    }
}

void follow(const std::map<QAction*, Menu*>& actions, const std::set<const Menu*>& live) {
    for (const auto& [action, item] : actions) {
        if (!live.contains(item)) {
            continue;
        }
        if (action->text() != item->caption()) {
            action->setText(item->caption());
        }
        action->setEnabled(item->isEnabled());
        action->setVisible(item->isVisible());
        if (item->isChecked() && !action->isCheckable()) {
            action->setCheckable(true);
        }
        if (action->isCheckable()) {
            action->setChecked(item->isChecked());
        }
    }
}

// A message or input box of the program shown now and waiting for its answer.
QDialog* waitingBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if ((qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w)) && w->isVisible()) {
            return static_cast<QDialog*>(w);
        }
    }
    return nullptr;
}

// Ends `loop` when the box it watches goes out of sight (answered, closed or hidden). Destroyed,
// it stops watching by itself.
class HiddenWatch : public QObject {
  public:
    explicit HiddenWatch(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            loop_.quit();
        }
        return false;
    }

  private:
    QEventLoop& loop_;
};

// One box at a time: a box asked for while another waits for the learner (a download's failure
// under the first start's usage note, both opened from timers) opens once that one is answered.
// Shown over it, the later box took every click while the earlier one's button stood in sight
// and did nothing until the top box was closed.
void waitForWaitingBoxes() {
    while (QDialog* box = waitingBox()) {
        if (detail::ModalScope::refused()) {
            return;
        }
        QEventLoop loop;
        HiddenWatch watch(loop);
        box->installEventFilter(&watch);
        QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
        // Events posted before this wait began (the timer that asked for this box may have
        // queued more) are delivered at once, not at the next event from outside.
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
            dispatcher->wakeUp();
        }
        loop.exec();
    }
}

}  // namespace

int defaultMsgBoxAnswer(int style) {
    const QList<int> answers = answersOf(style);
    const int which = (style & 0x300) >> 8;
    return answers.value(which, answers.first());
}

// The window a dialog opens over. Without a window manager (or while the program's windows
// have lost the focus) no window is active, and a dialog without an owner opens at the screen's
// top-left corner: the program's largest shown window owns it then, as the one the learner works
// in.
QWidget* dialogOwner() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    QWidget* owner = nullptr;
    qint64 largest = -1;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (!w->isVisible() || w->isMinimized() || type == Qt::Popup || type == Qt::ToolTip ||
            type == Qt::SplashScreen || type == Qt::Desktop) {
            continue;
        }
        const QRect on = w->geometry();
        const qint64 area = static_cast<qint64>(on.width()) * on.height();
        if (area > largest) {
            largest = area;
            owner = w;
        }
    }
    return owner;
}

detail::KeyboardReturn::KeyboardReturn() : focus_(QApplication::focusWidget()) {}

detail::KeyboardReturn::~KeyboardReturn() {
    // Without a window manager nothing hands the keyboard back when a dialog closes: the display
    // gives keys to whatever window stands under the pointer, and the box the learner was typing
    // in took none until a click.
    QWidget* control = focus_;
    if (!control || !control->isVisible() || !control->isEnabled()) {
        return;
    }
    QWidget* window = control->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
    }
    control->setFocus(Qt::OtherFocusReason);
}

Dialogs& Dialogs::current() {
    static QtDialogs qt;
    return g_current ? *g_current : qt;
}

void Dialogs::setCurrent(Dialogs* dialogs) {
    g_current = dialogs;
}

QString applicationTitle() {
    if (!g_title.isEmpty()) {
        return g_title;
    }
    const QString display = QGuiApplication::applicationDisplayName();
    return display.isEmpty() ? QCoreApplication::applicationName() : display;
}

void setApplicationTitle(const QString& title) {
    g_title = title;
}

int MsgBox(const QString& text, int style, const QString& title) {
    return Dialogs::current().msgBox(text, style, title.isEmpty() ? applicationTitle() : title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return Dialogs::current()
        .inputBox(prompt, title.isEmpty() ? applicationTitle() : title, defaultText)
        .value_or(QString());
}

int QtDialogs::msgBox(const QString& text, int style, const QString& title) {
    waitForWaitingBoxes();
    if (detail::ModalScope::refused()) {
        return answersOf(style).contains(vbCancel) ? vbCancel : defaultMsgBoxAnswer(style);
    }
    const detail::KeyboardReturn keyboard;
    detail::ModalScope modal;
    QMessageBox box(dialogOwner());
    box.setWindowTitle(title);
    box.setText(text);
    switch (style & 0x70) {
        case vbCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case vbQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case vbExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case vbInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    std::map<QAbstractButton*, int> answerOf;
    const QList<int> answers = answersOf(style);
    for (int answer : answers) {
        answerOf[box.addButton(qtButton(answer))] = answer;
    }
    const int preferred = defaultMsgBoxAnswer(style);
    for (auto& [button, answer] : answerOf) {
        if (answer == preferred) {
            box.setDefaultButton(static_cast<QPushButton*>(button));
        }
    }
    box.exec();
    auto it = answerOf.find(box.clickedButton());
    if (it != answerOf.end()) {
        return it->second;
    }
    return answers.contains(vbCancel) ? vbCancel : preferred;
}

std::optional<QString> QtDialogs::inputBox(const QString& prompt, const QString& title,
                                           const QString& defaultText) {
    waitForWaitingBoxes();
    if (detail::ModalScope::refused()) {
        return std::nullopt;
    }
    const detail::KeyboardReturn keyboard;
    detail::ModalScope modal;
    bool ok = false;
    const QString text =
        QInputDialog::getText(dialogOwner(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return text;
}

std::optional<FontChoice> QtDialogs::fontDialog(const FontChoice& preset) {
    if (detail::ModalScope::refused()) {
        return std::nullopt;
    }
    const detail::KeyboardReturn keyboard;
    detail::ModalScope modal;
    Font f;
    f.name = preset.name;
    f.size = preset.size;
    f.bold = preset.bold;
    f.italic = preset.italic;
    f.underline = preset.underline;
    QFontDialog dialog(dialogOwner());
    // The dialog lists installed families: a program face drawn through a substitute (新宋体)
    // shows as the family that draws it, not as the dialog's default.
    QFont current = toQFont(f);
    if (!QFontDatabase::families().contains(current.family())) {
        current.setFamily(drawingFamily(current));
    }
    // The dialog selects a style by its name, and a plain font's own name for its style
    // ("Normal") is not in a family's list ("Regular", "Bold" …): the dialog then showed the
    // list's first style, Bold for most families. The family's style of the font's slant and the
    // nearest weight is named instead.
    {
        const QString family = current.family();
        int nearest = -1;
        for (const QString& style : QFontDatabase::styles(family)) {
            if (QFontDatabase::italic(family, style) != current.italic()) {
                continue;
            }
            const int distance = std::abs(QFontDatabase::weight(family, style) - current.weight());
            if (nearest < 0 || distance < nearest) {
                nearest = distance;
                current.setStyleName(style);
            }
        }
    }
    dialog.setCurrentFont(current);
    // A preset family that is not installed shows as the family drawn in its place; unless the
    // user picks another family, the preset's name is the answer. Likewise the dialog offers
    // whole point sizes only: a preset of 10.5 points shows as 11 and stays 10.5 unless the
    // user picks another size.
    const QString shownFamily = dialog.currentFont().family();
    const qreal shownSize = dialog.currentFont().pointSizeF();
    if (!preset.effects) {
        // The effects (strikeout, underline) are the one section made of check boxes. Hidden, it
        // keeps its room: the preview beside it takes its height from the rows it shares with
        // the effects and would shrink to a strip that cuts its sample text.
        for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
            if (!group->findChildren<QCheckBox*>().isEmpty()) {
                QSizePolicy policy = group->sizePolicy();
                policy.setRetainSizeWhenHidden(true);
                group->setSizePolicy(policy);
                group->hide();
            }
        }
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QFont chosen = dialog.selectedFont();
    FontChoice out;
    out.name = chosen.family() == shownFamily ? preset.name : chosen.family();
    out.size =
        chosen.pointSizeF() == shownSize ? preset.size : static_cast<float>(chosen.pointSizeF());
    out.bold = chosen.bold();
    out.italic = chosen.italic();
    out.underline = chosen.underline();
    out.effects = preset.effects;
    return out;
}

std::optional<int> QtDialogs::colorDialog(int initial) {
    if (detail::ModalScope::refused()) {
        return std::nullopt;
    }
    const detail::KeyboardReturn keyboard;
    detail::ModalScope modal;
    QWidget* owner = dialogOwner();
    QColorDialog dialog(toQColor(initial), owner);
    if (owner) {
        // The colour is chosen for the window under the dialog: a window smaller than the
        // dialog (a play bar) stays in sight beside it instead of being covered.
        QWidget* window = owner->window();
        const QScreen* screen = window->screen();
        dialog.adjustSize();
        if (const std::optional<QPoint> at =
                dialogPlaceBeside(window->frameGeometry(), dialog.frameSize(),
                                  screen ? screen->availableGeometry() : QRect())) {
            dialog.move(*at);
        }
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return fromQColor(dialog.selectedColor());
}

std::optional<QPoint> dialogPlaceBeside(const QRect& window, const QSize& dialog,
                                        const QRect& available) {
    if (available.isEmpty() ||
        (window.width() >= dialog.width() && window.height() >= dialog.height())) {
        return std::nullopt;
    }
    // Centred under the window, else above it, kept on the screen sideways.
    const int left = std::clamp(window.center().x() - dialog.width() / 2, available.left(),
                                std::max(available.left(), available.right() + 1 - dialog.width()));
    if (window.bottom() + 1 + dialog.height() <= available.bottom() + 1) {
        return QPoint(left, window.bottom() + 1);
    }
    if (window.top() - dialog.height() >= available.top()) {
        return QPoint(left, window.top() - dialog.height());
    }
    // Beside it on the right, else on the left, kept on the screen up and down.
    const int top = std::clamp(window.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - dialog.height()));
    if (window.right() + 1 + dialog.width() <= available.right() + 1) {
        return QPoint(window.right() + 1, top);
    }
    if (window.left() - dialog.width() >= available.left()) {
        return QPoint(window.left() - dialog.width(), top);
    }
    return std::nullopt;
}

namespace {

// One side of a menu's place: from `at` forwards if it fits before `end`, else backwards from `at`
// if it fits after `begin`, else as near `end` as it fits; always from `begin` on.
int menuPlaceAlong(int at, int size, int begin, int end) {
    int place = at + size <= end ? at : at - size >= begin ? at - size : end - size;
    return std::max(begin, std::min(place, end - size));
}

}  // namespace

QPoint menuPlace(const QRect& window, const QSize& menu, QPoint at, const QRect& available) {
    const QRect screen = available.isEmpty() ? QRect(at, menu) : available;
    const bool wide = !window.isEmpty() && menu.width() <= window.width();
    const bool tall = !window.isEmpty() && menu.height() <= window.height();
    const QRect alongX = wide ? window : screen;
    const QRect alongY = tall ? window : screen;
    int x = menuPlaceAlong(at.x(), menu.width(), alongX.left(), alongX.right() + 1);
    int y = menuPlaceAlong(at.y(), menu.height(), alongY.top(), alongY.bottom() + 1);
    x = std::max(screen.left(), std::min(x, screen.right() + 1 - menu.width()));
    y = std::max(screen.top(), std::min(y, screen.bottom() + 1 - menu.height()));
    return {x, y};
}

QPoint submenuPlace(const QRect& window, const QRect& parent, const QRect& shown,
                    const QRect& available) {
    const QRect screen = available.isEmpty() ? shown : available;
    int x = shown.left();
    int y = shown.top();
    if (!window.isEmpty() && shown.width() <= window.width()) {
        const int end = window.right() + 1;
        if (x + shown.width() > end || x < window.left()) {
            if (parent.right() + 1 + shown.width() <= end && parent.right() + 1 >= window.left()) {
                x = parent.right() + 1;
            } else if (parent.left() - shown.width() >= window.left()) {
                x = parent.left() - shown.width();
            } else {
                x = std::clamp(x, window.left(), end - shown.width());
            }
        }
    }
    if (!window.isEmpty() && shown.height() <= window.height()) {
        y = std::clamp(y, window.top(), window.bottom() + 1 - shown.height());
    }
    x = std::max(screen.left(), std::min(x, screen.right() + 1 - shown.width()));
    y = std::max(screen.top(), std::min(y, screen.bottom() + 1 - shown.height()));
    return {x, y};
}

namespace {

// Keeps the submenus of a pop-up menu inside the window it was opened over: each is moved as it
// shows, after the menu placed it beside its item.
class SubmenuKeeper : public QObject {
  public:
    SubmenuKeeper(QRect window, QRect available, QObject* parent)
        : QObject(parent), window_(window), available_(available) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* sub = qobject_cast<QMenu*>(watched);
            const auto* parent = sub ? qobject_cast<QWidget*>(sub->parent()) : nullptr;
            if (sub && parent) {
                const QPoint at =
                    submenuPlace(window_, parent->geometry(), sub->geometry(), available_);
                if (at != sub->pos()) {
                    sub->move(at);
                }
            }
        }
        return false;
    }

  private:
    QRect window_;
    QRect available_;
};

}  // namespace

Menu* QtDialogs::popupMenu(Menu& menu, QPoint globalPixels) {
    if (detail::ModalScope::refused()) {
        return nullptr;
    }
    detail::ModalScope modal;
    QMenu popup;
    std::map<QAction*, Menu*> map;
    std::map<QAction*, Menu*> submenus;
    fillMenu(&popup, menu, map, submenus);
    if (map.empty()) {
        return nullptr;
    }
    // The window the menu is opened over: the one under the pointer (never a tip or a menu).
    QRect window;
    if (const QWidget* under = QApplication::topLevelAt(globalPixels);
        under && under->windowType() != Qt::ToolTip && under->windowType() != Qt::Popup) {
        window = under->geometry();
    }
    const QScreen* screen = QGuiApplication::screenAt(globalPixels);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect available = screen ? screen->availableGeometry() : QRect();
    auto* keeper = new SubmenuKeeper(window, available, &popup);
    for (QMenu* sub : popup.findChildren<QMenu*>()) {
        sub->installEventFilter(keeper);
    }
    openPopups().push_back({&menu, &map, &submenus});
    QAction* chosen = popup.exec(menuPlace(window, popup.sizeHint(), globalPixels, available));
    openPopups().pop_back();
    auto it = map.find(chosen);
    return it == map.end() ? nullptr : it->second;
}

namespace detail {

void followOpenMenus() {
    for (const OpenPopup& open : openPopups()) {
        std::set<const Menu*> live;
        collectItems(*open.root, live);
        follow(*open.items, live);
        follow(*open.submenus, live);
    }
}

}  // namespace detail

}  // namespace platform::forms
