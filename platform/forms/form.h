// Form: the base class of every window, and Forms, the registry that holds one instance of each.
//
// A window class derives from Form, declares its controls as members with their designer names
// (`CommandButton Command1{this, "Command1"};`), lays them out in its constructor in twips and
// connects its handlers there, one line each (`Command1.onClick([this] { Command1_Click(); });`).
//
// Life of a window, as in the original form runtime:
// - Forms::get<T>() makes the single instance on first use; it is not loaded yet.
// - The first touch of the window or of any of its controls loads it hidden: the widgets are made
//   and the Load handler runs. show() loads it too and makes it visible.
// - unload() runs QueryUnload and Unload (either may cancel), destroys the widgets and puts every
//   control back to its design values; the window object and its public variables survive. A later
//   touch loads it again and runs Load again. Unloading from inside one of the window's own
//   handlers is safe: the widgets are deleted once the event has finished.
// - Closing the window through the window manager runs the window's close procedure when it has
//   one (setCloseProcedure: the procedure of its own close or cancel button), so that a window
//   that hid another shows it again however it is closed. Without one, the close runs the same
//   QueryUnload/Unload path as unload(), with the unload mode vbFormControlMenu.
// - At the end of the desktop session every loaded window is unloaded with the mode vbAppWindows
//   (session_end.h).
// - Forms::end() closes every window without running any handler (the original End).
//
// Geometry is in twips (15 per pixel at 96 dpi); width and height are the client area. Setting the
// width or height from code runs the Resize handler at once (it may re-enter).
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/forms/control.h"

namespace platform::forms {

class Menu;
class ControlArrayBase;

// How a window is being unloaded, as QueryUnload receives it.
enum UnloadMode : int {
    vbFormControlMenu = 0,  // closed through the window manager
    vbFormCode = 1,         // unload() from code
    vbAppWindows = 2,       // the session ends
};

class Form : public Control {
  public:
    // `name` is the window's class name as the program knows it ("Form1").
    explicit Form(QString name);
    ~Form() override;
    QString typeName() const override { return QStringLiteral("Form"); }

    // Loads the window hidden if it is not loaded (runs Load once per load).
    void load();
    bool isLoaded() const { return loaded_; }
    // Loads and shows the window, modeless; `owner` keeps it above that window, and unloading the
    // owner unloads it too.
    void show(Form* owner = nullptr);
    // The same without activating the window: the keyboard focus stays where it is (a floating
    // strip shown beside the text the user is typing in). This is how the program shows a window
    // by itself (a card, a tip, a notice strip), and such a window never takes the keyboard while
    // it stands so: neither the window manager nor a click on it activates it, and a key the
    // display still hands it (without a window manager, keys go to the window under the pointer
    // when none of the program's windows has them) goes on to the owner's focused control, the
    // owner taking the keyboard. A control of it that the program gives the focus (setFocus: an
    // editor the learner asked for) takes the keyboard there; show() lets the window take it.
    void showWithoutActivation(Form* owner = nullptr);
    // False while the window stands as showWithoutActivation put it.
    bool takesKeyboard() const { return !s_.takesNoKeyboard; }
    // The window becomes one that takes the keyboard and, when shown, is given it (setFocus on one
    // of its controls calls this for a window shown by itself).
    void takeKeyboard();
    // Hides the window; it stays loaded.
    void hide();
    // Runs QueryUnload and Unload and destroys the widgets; returns false if a handler cancelled.
    bool unload();
    // The same with the unload mode QueryUnload receives (vbFormCode, vbAppWindows ...).
    bool unload(int unloadMode);
    // Makes a close through the window manager run `procedure` (typically the handler of the
    // window's own close or cancel button) instead of unloading the window directly; what becomes
    // of the window is then up to the procedure, which may also leave it open.
    void setCloseProcedure(Handler procedure);

    // Window caption.
    QString caption() const;
    void setCaption(const QString& caption);
    // Border: 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window, 5 sizable
    // tool window.
    int borderStyle() const;
    void setBorderStyle(int style);
    bool showInTaskbar() const;
    void setShowInTaskbar(bool show);
    bool isTopmost() const;
    void setTopmost(bool on);
    // Whole-window opacity 0 (invisible) to 255 (opaque).
    int opacity() const;
    void setOpacity(int alpha);
    // A colour drawn transparent (-1 = none): the window is cut to its background picture's pixels
    // of other colours; without a background picture, to its own drawn pixels (its back colour
    // and controls) of other colours, as they look when the key is set or refreshColorKey runs.
    // What is cut away is neither seen nor takes the mouse.
    int colorKey() const;
    void setColorKey(int color);
    // Cuts the window again to its drawn pixels (without a background picture): call it after
    // its content changed. Nothing happens without a key or before the window is loaded.
    void refreshColorKey();
    // Draws the window into another picture instead of onto the screen (subtitles drawn into the
    // video they stand on). The window keeps its place, size, controls and visibility, so what is
    // found by their rectangles is found as before, but it shows no pixel of its own and takes no
    // mouse. Each refreshColorKey() and each show or hide hands `sink` the window's whole drawing
    // in one piece: its shown controls on a transparent ground, at one pixel per logical pixel,
    // and a null image while the window is hidden or unloaded. What shows the drawing thus
    // changes from one whole drawing to the next in one step, never through a half-changed one.
    // An empty function puts the window back onto the screen.
    void setDrawnInto(std::function<void(const QImage&)> sink);
    bool isDrawnInto() const { return static_cast<bool>(drawnInto_); }
    // Background picture file ("" clears it).
    QString picture() const;
    void setPicture(const QString& path);
    // Window icon file.
    QString icon() const;
    void setIcon(const QString& path);
    // 0 normal, 1 minimised, 2 maximised.
    int windowState() const;
    void setWindowState(int state);
    // Centres the window on the screen's work area.
    void centre();
    // When on, the window's KeyDown/KeyUp/KeyPress see keys before the focused control.
    bool keyPreview() const;
    void setKeyPreview(bool on);
    // The client area in twips (the same as width/height here).
    float scaleWidth() const { return width(); }
    float scaleHeight() const { return height(); }

    // The window's controls in design order (control-array members in index order at the array's
    // place); menus are not included.
    QList<Control*> controls() const;
    // One control or control array of the window, named in setDesignOrder.
    struct DesignEntry {
        DesignEntry(const Control& c) : control(&c) {}
        DesignEntry(const ControlArrayBase& a) : array(&a) {}
        const Control* control = nullptr;
        const ControlArrayBase* array = nullptr;
    };
    // The design order is the order in which the controls and arrays were declared. A window whose
    // members are declared in another order than its design stacks them gives its design order
    // here, in its constructor: the ones named come first, in that order, then the rest in the
    // order they were declared. The design order is the order of controls() and, in each layer of
    // a container, the stacking of the controls when the window loads.
    void setDesignOrder(std::initializer_list<DesignEntry> order);
    // Starts moving the window with the mouse, as a caption drag does (the window drag helper).
    void dragWindow();
    // Shows `menu`'s items as a pop-up at the pointer (or at x, y in twips on this window) and
    // returns after the menu closed and the chosen item's handler has run.
    void popupMenu(Menu& menu);
    void popupMenu(Menu& menu, float x, float y);

    // Window events.
    void onLoad(Handler handler);
    // Unload handler; setting `cancel` non-zero keeps the window loaded.
    void onUnload(std::function<void(int& cancel)> handler);
    void onQueryUnload(std::function<void(int& cancel, int unloadMode)> handler);
    void onResize(Handler handler);
    // The window became the active one / stopped being it.
    void onActivate(Handler handler);
    void onDeactivate(Handler handler);

    // Platform internals.
    void registerControl(Control* control);
    void unregisterArray(ControlArrayBase* array);
    void unregisterControl(Control* control);
    void registerMenu(Menu* menu);
    void unregisterMenu(Menu* menu);
    void registerArray(ControlArrayBase* array);
    // Allows a touch to load the window (Forms::get turns it on after construction).
    void finishDesign() { designDone_ = true; }
    bool designDone() const { return designDone_; }
    bool isLoading() const { return loading_; }
    // Called from the window widget when the window manager asks to close it; returns true if the
    // window may close.
    bool requestClose();
    void raiseResize();
    // The widget's size changed; runs Resize when the change did not come from code.
    void widgetResized();
    void raiseActivate();
    void raiseDeactivate();
    // Tears down the widgets without running handlers (End).
    void destroyWithoutHandlers();
    // Makes the widgets of a control added while loaded (a control-array member).
    void createControlWidget(Control* control);

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    void geometryChanged() override;

  public:
    // Takes over position and size the user gave the window.
    void syncFromWidget() override;

  protected:
    void saveDesign() override;
    void restoreDesign() override;

  private:
    struct Style {
        QString caption, picture, icon;
        int borderStyle = 2;
        bool showInTaskbar = true, topmost = false, keyPreview = false, takesNoKeyboard = false;
        int opacity = 255, colorKey = -1, windowState = 0;
    };
    void applyStyle();
    void showAs(Form* owner, bool activate);
    // Unloads the windows shown in front of this one as their owner.
    void unloadOwnedWindows();
    void tearDown(bool deferred);

    Style s_;
    Style designS_;
    // Design order: a single control or a control array per entry.
    struct Entry {
        Control* control = nullptr;
        ControlArrayBase* array = nullptr;
    };
    std::vector<Entry> entries_;
    std::vector<Menu*> menus_;
    bool loaded_ = false;
    bool loading_ = false;
    bool unloading_ = false;
    bool designDone_ = false;
    bool designSaved_ = false;
    Handler load_, resize_, activate_, deactivate_;
    std::function<void(int&)> unload_;
    std::function<void(int&, int)> queryUnload_;
    Handler closeProcedure_;
    std::function<void(const QImage&)> drawnInto_;

    friend class Control;
};

// The program's windows as it has asked the screen to stack them, from the back to the front,
// each by its name ("Form1"); while a pop-up menu is open it stands in front as "menu:<name>".
// Nothing comes to the front over an open menu: a window brought forward while one is open (shown
// again, or zOrder(0)) waits and comes forward, in the order asked, when the menu has closed.
QStringList windowStackingOrder();

// The registry of windows: one instance per window class, made on first use.
class Forms {
  public:
    // The single instance of window class T (made, not loaded, on first use).
    template <class T>
    static T& get() {
        auto& slot = instances()[std::type_index(typeid(T))];
        if (!slot) {
            auto made = std::make_unique<T>();
            made->finishDesign();
            slot = std::move(made);
        }
        return static_cast<T&>(*slot);
    }
    // True if the instance of T has been made.
    template <class T>
    static bool exists() {
        return instances().count(std::type_index(typeid(T))) != 0;
    }
    // Every window made so far.
    static QList<Form*> all();
    // Closes every window without running handlers, then runs the end action (by default the
    // application quits).
    static void end();
    // True once end() has run (until reset()).
    static bool hasEnded();
    // Replaces the end action (tests record it instead of quitting).
    static void setEndAction(std::function<void()> action);
    // Destroys every instance (tests start from a clean registry).
    static void reset();

  private:
    static std::map<std::type_index, std::unique_ptr<Form>>& instances();
};

}  // namespace platform::forms
