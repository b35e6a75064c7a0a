// Dialogs: the replaceable service behind message boxes, input boxes, the font and colour dialogs
// and pop-up menus, and the MsgBox/InputBox functions program code calls.
//
// The Qt implementation (QtDialogs, the default) shows real modal dialogs. Tests install the
// scripted implementation of platform/testing/scripted_dialogs.h, which records every request and
// answers from a queue, so no dialog ever blocks a test.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace platform::forms {

class Menu;

// MsgBox buttons, icons and default button (added together), and its answers.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

// The answer the default button gives for a MsgBox style (what Enter chooses).
int defaultMsgBoxAnswer(int style);

// What the font dialog starts with and returns.
struct FontChoice {
    QString name;
    float size = 9.0f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // The dialog offers the effects (strikeout, underline) only when asked.
    bool effects = false;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A modal message; `style` is buttons + icon + default button; returns the button chosen.
    // `title` is never empty here (MsgBox puts the application title in).
    virtual int msgBox(const QString& text, int style, const QString& title) = 0;
    // A modal input box; nullopt when cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // The font dialog starting from `preset`; nullopt when cancelled.
    virtual std::optional<FontChoice> fontDialog(const FontChoice& preset) = 0;
    // The colour dialog starting from colour number `initial`; nullopt when cancelled.
    virtual std::optional<int> colorDialog(int initial) = 0;
    // Shows `menu`'s visible items as a pop-up at `globalPixels` and returns the item chosen
    // (nullptr when the menu was dismissed). Does not run the item's handler.
    virtual Menu* popupMenu(Menu& menu, QPoint globalPixels) = 0;

    // The service in force (the Qt one unless a test installed another).
    static Dialogs& current();
    // Installs `dialogs` (nullptr restores the Qt one).
    static void setCurrent(Dialogs* dialogs);
};

// Real dialogs on Qt.
class QtDialogs : public Dialogs {
  public:
    int msgBox(const QString& text, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<FontChoice> fontDialog(const FontChoice& preset) override;
    std::optional<int> colorDialog(int initial) override;
    Menu* popupMenu(Menu& menu, QPoint globalPixels) override;
};

// The window the real dialogs open over: the active window, else the largest shown one.
QWidget* dialogOwner();
// Where a dialog of `dialog` pixels stands so that it leaves `window` (its owner, frame included,
// in screen pixels) in sight: centred under it, else above it, else beside it, inside
// `available`. Nullopt, the dialog centred over its owner as usual, when the owner is at least
// as large as the dialog, or when no such place is free.
std::optional<QPoint> dialogPlaceBeside(const QRect& window, const QSize& dialog,
                                        const QRect& available);

// Where a pop-up menu of `menu` pixels opened at `at` (the pointer) stands, as a desktop program
// opens one: its corner at the pointer, opening right and down; where that would run past an edge
// of `window` (the client area of the window it is opened over, in screen pixels), it opens left
// of the pointer or above it instead, and where neither side has room it is kept inside the
// window. Along a side where the menu is larger than the window (a play bar), or with no window,
// it only keeps inside `available`, the screen.
QPoint menuPlace(const QRect& window, const QSize& menu, QPoint at, const QRect& available);
// Where a submenu stands that opened at `shown` beside its menu `parent` (both in screen pixels),
// kept inside `window` as its menu is: one that would run past the window's right edge opens on
// the menu's left instead (past its left edge, on the right), and where neither side has room it
// is kept inside the window at its edge; one that would run past its bottom edge moves up. Along
// a side where the submenu is larger than the window, or with no window, it keeps its place
// inside `available`.
QPoint submenuPlace(const QRect& window, const QRect& parent, const QRect& shown,
                    const QRect& available);

// The application title MsgBox uses when no title is given (default: the application name).
QString applicationTitle();
void setApplicationTitle(const QString& title);

// Shows a message box through the current Dialogs service and returns the button chosen. With
// the real dialogs one box shows at a time: a message or input box asked for while another waits
// for its answer (from a timer) opens once that one is answered.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
// Asks for a line of text; returns "" when cancelled, as the original did.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

}  // namespace platform::forms
