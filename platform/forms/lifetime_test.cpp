// What outlives what: controls and windows unloaded while a pop-up menu or a modal dialog opened
// from one of their handlers still waits, the end of a session with a message box open, and the
// registry emptied while the application still exists. These run the real Qt dialogs and menus
// (their nested event loops are what matters), driven by zero-delay timers inside those loops.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <csignal>
#include <functional>
#include <memory>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/fonts.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/qt_translations.h"
#include "platform/forms/session_end.h"
#include "platform/forms/test_printers_p.h"
#include "platform/forms/timer.h"
#include "platform/forms/wheel_hook.h"
#include "platform/testing/event_loop.h"
#include "platform/testing/virtual_clock.h"

namespace platform::forms {
namespace {

using namespace Qt::StringLiterals;

// A reading bar: a row of word labels loaded at run time, whose right press opens a pop-up menu,
// and a menu item array that the window may rebuild at any time.
class BarForm : public Form {
  public:
    BarForm() : Form(QStringLiteral("BarForm")) {
        move(0, 0, 6000, 1500);
        Word.add(0).move(0, 0, 900, 300);
        Word(0).setCaption(QStringLiteral("模板"));
        mnuBar.setCaption(QStringLiteral("bar"));
        mnuSettings.setCaption(QStringLiteral("播放设置(&P)"));
        mnuSettings.setParentMenu(&mnuBar);
        mnuBar.addArray(mnuRecent);
        mnuRecent.add(0).setCaption(QStringLiteral("第一课"));
        Word.onMouseDown([this](int index, int button, int, float, float) {
            if (button == vbRightButton) {
                log << QStringLiteral("down %1").arg(index);
                popupMenu(mnuBar);
                log << QStringLiteral("menu closed %1").arg(index);
            }
        });
        mnuSettings.onClick([this] { log << QStringLiteral("settings"); });
        mnuRecent.onClick([this](int index) { log << QStringLiteral("recent %1").arg(index); });
    }
    // The next sentence: the old word labels go, new ones come.
    void nextSentence() {
        for (int i = 1; i <= 3; ++i) {
            Word.unload(i);
        }
        for (int i = 4; i <= 6; ++i) {
            Word.load(i).move(900.0f * static_cast<float>(i - 3), 0);
            Word(i).setVisible(true);
        }
    }
    ControlArray<Label> Word{this, QStringLiteral("Word")};
    Menu mnuBar{this, QStringLiteral("mnuBar")};
    Menu mnuSettings{this, QStringLiteral("mnuSettings")};
    ControlArray<Menu> mnuRecent{this, QStringLiteral("mnuRecent")};
    QStringList log;
};

class OwnedForm : public Form {
  public:
    OwnedForm() : Form(QStringLiteral("OwnedForm")) { Tick.setInterval(100); }
    Timer Tick{this, QStringLiteral("Tick")};
};

// Runs `steps` one after the other, each from a zero-delay timer, so that each runs inside
// whatever nested event loop is open at that moment.
void runInTurn(std::vector<std::function<void()>> steps) {
    if (steps.empty()) {
        return;
    }
    QTimer::singleShot(0, qApp, [steps]() mutable {
        std::function<void()> first = steps.front();
        steps.erase(steps.begin());
        first();
        runInTurn(steps);
    });
}

// Chooses the item captioned `caption` of the pop-up menu open now, with the keyboard.
void chooseInOpenMenu(const QString& caption) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no pop-up menu is open";
    for (QAction* action : menu->actions()) {
        if (action->text() == caption) {
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    menu->close();
    FAIL() << "no item " << caption.toStdString();
}

class LifetimeTest : public ::testing::Test {
  protected:
    void SetUp() override { Dialogs::setCurrent(nullptr); }
    void TearDown() override {
        uninstallSessionEnd();
        Forms::reset();
        Forms::setEndAction([] { QCoreApplication::quit(); });
    }
    static BarForm& bar() { return Forms::get<BarForm>(); }
    // A right press on word label `index` as the window system delivers it (the press, then the
    // context-menu event Qt sends to the same widget afterwards).
    static void rightPress(int index) {
        QWidget* w = bar().Word(index).widget();
        QWindow* window = bar().widget()->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint at = w->mapTo(bar().widget(), w->rect().center());
        QTest::mousePress(window, Qt::RightButton, {}, at);
        QTest::mouseRelease(window, Qt::RightButton, {}, at);
    }
};

TEST_F(LifetimeTest, AWordUnloadedWhileItsPopUpMenuIsOpenOutlivesTheMenuAndItsItemRuns) {
    bar().show();
    bar().nextSentence();  // words 4-6
    bar().Word.load(2).move(0, 600);
    bar().Word(2).setVisible(true);
    QPointer<QWidget> pressed = bar().Word(2).widget();
    runInTurn({[] { bar().nextSentence(); },  // the sentence moves on under the open menu
               [] { chooseInOpenMenu(QStringLiteral("播放设置(&P)")); }});
    rightPress(2);
    EXPECT_EQ(bar().log, (QStringList{"down 2", "settings", "menu closed 2"}));
    EXPECT_FALSE(bar().Word.isLoaded(2));
    testing::pumpUntil([&] { return pressed.isNull(); }, 5000, 1);
    EXPECT_TRUE(pressed.isNull()) << "and goes after that";
}

TEST_F(LifetimeTest, AMenuItemUnloadedWhileTheMenuIsOpenRunsNothingWhenChosen) {
    bar().show();
    bar().mnuRecent.load(1).setCaption(QStringLiteral("第二课"));
    bar().mnuRecent(1).setVisible(true);
    bar().Word.load(1).move(0, 600);
    bar().Word(1).setVisible(true);
    runInTurn(
        {[] { bar().mnuRecent.unload(1); }, [] { chooseInOpenMenu(QStringLiteral("第二课")); }});
    rightPress(1);
    EXPECT_EQ(bar().log, (QStringList{"down 1", "menu closed 1"}));
}

// The actions of the pop-up menu open now: caption, enabled and visible, in order.
QStringList openMenuActions() {
    QStringList shown;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                // A hidden action also counts as disabled.
                const char* state =
                    !action->isVisible() ? " (hidden)" : (action->isEnabled() ? "" : " (off)");
                shown << action->text() + state;
            }
        }
    }
    return shown;
}

TEST_F(LifetimeTest, AnOpenMenuFollowsWhatATimerChangesInItsItems) {
    // The learner holds the menu open while the program steps on: the next step's captions,
    // enabled states and visibility show in the open menu, and a pick runs the item as it reads
    // now.
    testing::VirtualClock clock;
    bar().show();
    bar().Word.load(1).move(0, 600);
    bar().Word(1).setVisible(true);
    bar().mnuRecent.load(1).setCaption(QStringLiteral("第二课"));
    bar().mnuRecent(1).setVisible(true);
    Timer step(&bar(), QStringLiteral("Step"));
    step.setInterval(100);
    step.onTimer([&step] {
        step.setEnabled(false);
        bar().mnuSettings.setCaption(QStringLiteral("继续"));
        bar().mnuRecent(0).setEnabled(false);
        bar().mnuRecent(1).setVisible(false);
    });
    step.setEnabled(true);
    QStringList before;
    QStringList after;
    runInTurn({[&before] { before = openMenuActions(); }, [&clock] { clock.advance(100); },
               [&after] { after = openMenuActions(); },
               [] { chooseInOpenMenu(QStringLiteral("继续")); }});
    rightPress(1);
    EXPECT_EQ(before, (QStringList{"播放设置(&P)", "第一课", "第二课"}));
    EXPECT_EQ(after, (QStringList{"继续", "第一课 (off)", "第二课 (hidden)"}));
    EXPECT_EQ(bar().log, (QStringList{"down 1", "settings", "menu closed 1"}));
}

TEST_F(LifetimeTest, AWindowUnloadedUnderItsOwnMessageBoxOutlivesTheBox) {
    bar().show();
    // The box is parented to the active window.
    QApplication::setActiveWindow(bar().widget());
    int answer = 0;
    runInTurn({[] { EXPECT_TRUE(bar().unload()); },
               [] {
                   if (QWidget* box = QApplication::activeModalWidget()) {
                       static_cast<QDialog*>(box)->accept();
                   }
               }});
    answer = MsgBox(QStringLiteral("保存吗？"), vbOKCancel);
    EXPECT_NE(answer, 0);
    EXPECT_FALSE(bar().isLoaded());
}

// A box typed in, for where the keyboard goes when a dialog closes.
class TypingForm : public Form {
  public:
    TypingForm() : Form(QStringLiteral("TypingForm")) {
        move(0, 0, 6000, 1500);
        Text1.move(120, 120, 3000, 330);
        Command1.move(3300, 120, 1200, 375);
    }
    TextBox Text1{this, QStringLiteral("Text1")};
    CommandButton Command1{this, QStringLiteral("Command1")};
};

void closeOpenDialog() {
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        box->reject();
    }
}

TEST_F(LifetimeTest, AfterADialogClosesTheKeyboardIsBackInTheControlThatHeldIt) {
    auto& f = Forms::get<TypingForm>();
    f.show();
    QApplication::setActiveWindow(f.widget());
    const struct {
        const char* dialog;
        std::function<void()> open;
    } cases[] = {
        {"message box", [] { MsgBox(QStringLiteral("请只输入一个单词"), vbOKOnly); }},
        {"input box", [] { InputBox(QStringLiteral("单词")); }},
        {"colour dialog", [] { Dialogs::current().colorDialog(0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        f.Text1.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f.Text1.widget());
        QWidget* seen = nullptr;
        runInTurn({[&seen] { seen = QApplication::activeModalWidget(); }, closeOpenDialog});
        c.open();
        // The window system answers the activation from the event loop.
        QCoreApplication::processEvents();
        EXPECT_NE(seen, nullptr) << "the dialog was shown";
        EXPECT_EQ(QApplication::focusWidget(), f.Text1.widget());
        EXPECT_EQ(QApplication::activeWindow(), f.widget());
    }
    // A control that went away meanwhile takes nothing; the window goes on.
    f.Command1.setFocus();
    runInTurn({[&f] { f.Command1.setVisible(false); }, closeOpenDialog});
    MsgBox(QStringLiteral("好了"), vbOKOnly);
    EXPECT_NE(QApplication::focusWidget(), f.Command1.widget());
}

TEST_F(LifetimeTest, AWindowThatComesForwardWhileAPopUpMenuIsOpenWaitsUnderIt) {
    bar().show();
    auto& owned = Forms::get<OwnedForm>();
    owned.showWithoutActivation(&bar());
    QStringList whileOpen;
    runInTurn({[&] {
                   // A sentence's change under the menu shows the video window again.
                   bar().showWithoutActivation();
                   whileOpen = windowStackingOrder();
               },
               [] { chooseInOpenMenu(QStringLiteral("第一课")); }});
    rightPress(0);
    EXPECT_EQ(whileOpen, (QStringList{"BarForm", "OwnedForm", "menu:mnuBar"}));
    EXPECT_EQ(bar().log, (QStringList{"down 0", "recent 0", "menu closed 0"}));
    EXPECT_EQ(windowStackingOrder(), (QStringList{"OwnedForm", "BarForm"}));
}

// ---- the end of the program ----

TEST_F(LifetimeTest, DestroyWindowsEmptiesTheRegistryOwnedWindowsAndHooksFirst) {
    bar().show();
    auto& owned = Forms::get<OwnedForm>();
    owned.show(&bar());
    WheelHook::install(owned, [](int) {});
    WheelHook::install(bar(), [](int) {});
    QPointer<QWidget> barWidget = bar().widget();
    QPointer<QWidget> ownedWidget = owned.widget();
    destroyWindows();
    EXPECT_TRUE(Forms::all().isEmpty());
    EXPECT_FALSE(Forms::exists<BarForm>());
    EXPECT_TRUE(barWidget.isNull());
    EXPECT_TRUE(ownedWidget.isNull()) << "deferred deletions ran before the application ends";
    // A later use makes a fresh window.
    EXPECT_FALSE(Forms::get<BarForm>().isLoaded());
}

TEST_F(LifetimeTest, DestroyWindowsAfterAnUnloadFromAHandlerLeavesNothingForLater) {
    bar().show();
    QPointer<QWidget> word;
    bar().Word.load(1).move(0, 600);
    bar().Word(1).setVisible(true);
    word = bar().Word(1).widget();
    bar().Word.onClick([](int index) { bar().Word.unload(index); });
    QWindow* window = bar().widget()->windowHandle();
    const QPoint at = word->mapTo(bar().widget(), word->rect().center());
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    destroyWindows();
    EXPECT_TRUE(word.isNull());
}

// ---- one box at a time ----

// The message and input boxes in sight, by their text.
QStringList boxesInSight() {
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) {
            continue;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            shown << box->text();
        } else if (auto* input = qobject_cast<QInputDialog*>(w)) {
            shown << input->labelText();
        }
    }
    shown.sort();
    return shown;
}

// A click on the default button of the box in sight whose text is `text`, as the learner's
// pointer gives it: through the box's window, which a modal box above it would refuse.
void clickDefaultButtonOf(const QString& text) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        auto* input = qobject_cast<QInputDialog*>(w);
        if (!w->isVisible() || (box     ? box->text()
                                : input ? input->labelText()
                                        : QString()) != text) {
            continue;
        }
        for (QPushButton* button : w->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible()) {
                QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                                  button->mapTo(w, button->rect().center()));
                return;
            }
        }
    }
    ADD_FAILURE() << "no box in sight reads " << text.toStdString();
}

TEST_F(LifetimeTest, ABoxATimerAsksForWhileAnotherWaitsOpensOnceThatOneIsAnswered) {
    const struct {
        const char* name;
        std::function<QString()> openFirst;
        QString firstAnswer;
    } cases[] = {
        {"under a message box", [] { return QString::number(MsgBox(u"使用说明"_s, vbOKOnly)); },
         u"1"_s},
        {"under an input box", [] { return InputBox(u"使用说明"_s, {}, u"名"_s); }, u"名"_s},
    };
    bar().show();
    QApplication::setActiveWindow(bar().widget());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList log;
        QStringList firstWaits, afterFirst, afterSecond;
        bool done = false;
        runInTurn(
            {[&] {
                 // The download's failure, from its own timer, while the note waits.
                 QTimer::singleShot(0, qApp, [&] {
                     const int answer = MsgBox(u"下载失败"_s, vbOKOnly);
                     log << QStringLiteral("second %1").arg(answer);
                 });
             },
             [&] { firstWaits = boxesInSight(); }, [] { clickDefaultButtonOf(u"使用说明"_s); },
             [&] { afterFirst = boxesInSight(); }, [] { clickDefaultButtonOf(u"下载失败"_s); },
             [&] { afterSecond = boxesInSight(); },
             [&] {
                 // Whatever a lost click left open.
                 for (int i = 0; i < 4 && QApplication::activeModalWidget(); ++i) {
                     closeOpenDialog();
                 }
                 done = true;
             }});
        log << QStringLiteral("first %1").arg(c.openFirst());
        testing::pumpUntil([&] { return done; }, 10000, 1);
        EXPECT_EQ(firstWaits, QStringList{u"使用说明"_s}) << "the later box waits out of sight";
        EXPECT_EQ(afterFirst, QStringList{u"下载失败"_s}) << "the click on the first took";
        EXPECT_EQ(afterSecond, QStringList{}) << "the click on the second took";
        EXPECT_EQ(log, (QStringList{u"second 1"_s, u"first "_s + c.firstAnswer}));
    }
}

// ---- the session ends while a modal box waits ----

TEST_F(LifetimeTest, SessionEndClosesTheOpenMessageBoxFirstThenSavesOnce) {
    QStringList log;
    int ends = 0;
    Forms::setEndAction([&] { ++ends; });
    bar().onUnload([&](int&) { log << QStringLiteral("saves"); });
    bar().show();
    installSessionEnd([] { return &bar(); });
    // The first-start note, opened from a timer handler, as a program's start-up timer does.
    QTimer::singleShot(0, qApp, [&] {
        runInTurn({[] { ::raise(SIGTERM); }});
        const int answer = MsgBox(QStringLiteral("使用说明"), vbOKOnly);
        log << QStringLiteral("box returned %1").arg(answer);
        // The code after the box goes on; another box now answers at once.
        log << QStringLiteral("second box %1").arg(MsgBox(QStringLiteral("再来"), vbYesNo));
        log << QStringLiteral("window loaded %1").arg(bar().isLoaded());
    });
    testing::pumpUntil([&] { return ends > 0; }, 10000, 1);
    EXPECT_EQ(log, (QStringList{"box returned 1", "second box 6", "window loaded 1", "saves"}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(bar().isLoaded());
}

// ---- Qt's own texts in Chinese ----

TEST_F(LifetimeTest, MessageBoxButtonsReadInChineseWithQtsCatalogue) {
    QTranslator* catalogue = installQtTranslations();
    ASSERT_NE(catalogue, nullptr) << "scripts/setup installs qt6-translations-l10n";
    QStringList buttons;
    const auto readAndAnswer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) {
            // Without the mnemonic: "是(&Y)" reads "是".
            static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&"));
            buttons << b->text().remove(mnemonic);
        }
        box->reject();
    };
    runInTurn({readAndAnswer});
    MsgBox(QStringLiteral("好了"), vbOKOnly);
    runInTurn({readAndAnswer});
    MsgBox(QStringLiteral("要吗？"), vbYesNoCancel);
    delete catalogue;
    buttons.sort();
    QStringList expected{"确定", "是", "否", "取消"};
    expected.sort();
    EXPECT_EQ(buttons, expected);
}

// ---- the font dialog keeps the preset family ----

TEST_F(LifetimeTest, FontDialogKeepsThePresetFamilyAndSizeUnlessOthersAreChosen) {
    struct Case {
        const char* name;
        QString preset;
        bool pickAnother;  // otherwise OK at once
        bool effects;
        float size = 12;  // the preset's
    };
    const Case cases[] = {
        {"a family not installed, OK at once", QStringLiteral("Arial"), false, false},
        {"an unknown family, OK at once, effects asked", QStringLiteral("没有这种字体"), false,
         true},
        {"another family picked", QStringLiteral("Arial"), true, false},
        {"a size between whole points, OK at once", QStringLiteral("Arial"), false, false, 10.5f},
        {"another family and size picked", QStringLiteral("Arial"), true, false, 10.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool effectsShown = !c.effects;
        QString picked;
        runInTurn({[&] {
            auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            effectsShown = false;
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
                effectsShown = effectsShown || box->isVisibleTo(dialog);
            }
            if (c.pickAnother) {
                const QString shown = dialog->currentFont().family();
                for (const QString& family : QFontDatabase::families()) {
                    if (family != shown && !QFontDatabase::isPrivateFamily(family)) {
                        picked = family;
                        break;
                    }
                }
                dialog->setCurrentFont(QFont(picked, 12));
                picked = dialog->currentFont().family();
            }
            dialog->accept();
        }});
        FontChoice preset;
        preset.name = c.preset;
        preset.size = c.size;
        preset.effects = c.effects;
        const std::optional<FontChoice> chosen = Dialogs::current().fontDialog(preset);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->name, c.pickAnother ? picked : c.preset);
        EXPECT_EQ(chosen->size, c.pickAnother ? 12.0f : c.size);
        EXPECT_EQ(effectsShown, c.effects);
    }
}

// ---- the dialogs open over the program's window ----

TEST_F(LifetimeTest, ADialogOpensOverTheProgramsWindowEvenWithNoWindowActive) {
    BarForm& form = bar();
    form.move(4500, 3000, 6000, 4500);
    form.show();
    QWidget* window = form.widget()->window();
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"message box", [] { MsgBox(QStringLiteral("好了"), vbOKOnly); }},
        {"input box", [] { InputBox(QStringLiteral("名称")); }},
        {"font dialog", [] { Dialogs::current().fontDialog(FontChoice{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As without a window manager, or with the focus in another program.
        QApplication::setActiveWindow(nullptr);
        QWidget* owner = nullptr;
        QRect at;
        runInTurn({[&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            owner = dialog->parentWidget();
            at = dialog->frameGeometry();
            qobject_cast<QDialog*>(dialog)->reject();
        }});
        c.open();
        EXPECT_EQ(owner, window);
        // Centred over the window, not at the screen's corner.
        EXPECT_TRUE(window->frameGeometry().contains(at.center()))
            << at.x() << "," << at.y() << " over " << window->x() << "," << window->y();
    }
}

// A colour chosen for a play bar is seen on the bar: the dialog, larger than the bar, opens
// beside it instead of over it.
TEST_F(LifetimeTest, TheColourDialogLeavesASmallWindowInSight) {
    BarForm& form = bar();
    form.move(3000, 300, 6000, 1500);
    form.show();
    QWidget* window = form.widget()->window();
    QRect at;
    QColor shown;
    runInTurn({[&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        at = dialog->frameGeometry();
        shown = dialog->currentColor();
        dialog->reject();
    }});
    EXPECT_FALSE(Dialogs::current().colorDialog(rgb(0, 128, 255)).has_value()) << "cancelled";
    EXPECT_FALSE(at.intersects(window->frameGeometry()))
        << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    EXPECT_EQ(shown, QColor(0, 128, 255)) << "it starts on the colour it was given";
}

TEST(DialogPlace, BesideAWindowSmallerThanTheDialog) {
    const QRect screen(0, 0, 1280, 800);
    const QSize dialog(500, 400);
    struct Case {
        const char* name;
        QRect window;
        std::optional<QPoint> expected;
    };
    const Case cases[] = {
        {"a bar at the top: under it", QRect(400, 20, 400, 100), QPoint(349, 120)},
        {"a bar at the bottom: above it", QRect(400, 600, 400, 100), QPoint(349, 200)},
        {"kept on the screen sideways", QRect(0, 20, 200, 100), QPoint(0, 120)},
        {"a tall strip: to its right", QRect(100, 0, 200, 800), QPoint(300, 0)},
        {"a window as large as the dialog: over it", QRect(100, 100, 600, 500), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QPoint> at = dialogPlaceBeside(c.window, dialog, screen);
        EXPECT_TRUE(at == c.expected)
            << c.name << ": "
            << (at ? QStringLiteral("%1,%2").arg(at->x()).arg(at->y()) : QStringLiteral("none"))
                   .toStdString();
    }
}

// A submenu opened from a pop-up menu near the window's right edge stays inside the window, as
// the menu itself does: it opens on the menu's left where the screen would let it run past the
// window's edge on the right.
TEST_F(LifetimeTest, ASubmenuOpensInsideTheWindowItsMenuWasOpenedOver) {
    BarForm& f = bar();
    f.move(0, 0, 6000, 6000);  // 400 x 400 pixels at the left of a wider screen
    Menu fonts(&f, QStringLiteral("mnuFonts"));
    fonts.setCaption(QStringLiteral("字体设置"));
    fonts.setParentMenu(&f.mnuBar);
    Menu english(&f, QStringLiteral("mnuEnglish"));
    english.setCaption(QStringLiteral("英文字体和字号的设置"));
    english.setParentMenu(&fonts);
    f.show();
    const QRect window = f.widget()->geometry();
    ASSERT_LT(window.right() + 300, QGuiApplication::primaryScreen()->availableGeometry().right());
    QRect menu;
    QRect submenu;
    runInTurn({[] {
                   auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                   ASSERT_NE(open, nullptr);
                   for (QAction* action : open->actions()) {
                       if (action->text() == QStringLiteral("字体设置")) {
                           open->setActiveAction(action);
                       }
                   }
                   QTest::keyClick(open, Qt::Key_Right);
               },
               [&] {
                   auto* sub = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                   ASSERT_NE(sub, nullptr);
                   submenu = sub->geometry();
                   menu = qobject_cast<QWidget*>(sub->parent())->geometry();
                   sub->close();
               },
               [] {
                   if (QWidget* open = QApplication::activePopupWidget()) {
                       open->close();
                   }
               }});
    f.popupMenu(f.mnuBar, 5400, 300);
    ASSERT_FALSE(submenu.isEmpty()) << "the submenu opened";
    EXPECT_LE(submenu.right(), window.right()) << "inside the window's right edge";
    EXPECT_GE(submenu.left(), window.left());
    EXPECT_LE(submenu.right(), menu.left() + 8) << "on the menu's left";
}

TEST(SubmenuPlace, KeepsASubmenuInsideTheWindowOnEitherSideOfItsMenu) {
    const QRect screen(0, 0, 1280, 800);
    const QRect window(100, 100, 800, 600);
    struct Case {
        const char* name;
        QRect parent;
        QRect shown;
        QPoint expected;
    };
    const Case cases[] = {
        {"room on the right: as shown", QRect(300, 200, 150, 100), QRect(450, 220, 140, 60),
         QPoint(450, 220)},
        {"past the right edge: on the menu's left", QRect(700, 200, 150, 100),
         QRect(850, 220, 140, 60), QPoint(560, 220)},
        {"past the left edge: on the menu's right", QRect(120, 200, 150, 100),
         QRect(-20, 220, 140, 60), QPoint(270, 220)},
        {"no room either side: at the window's edge", QRect(150, 200, 700, 100),
         QRect(850, 220, 140, 60), QPoint(760, 220)},
        {"past the bottom edge: up", QRect(300, 500, 150, 100), QRect(450, 660, 140, 80),
         QPoint(450, 620)},
        {"taller than the window: kept on the screen", QRect(300, 200, 150, 100),
         QRect(450, 220, 140, 700), QPoint(450, 100)},
    };
    for (const Case& c : cases) {
        const QPoint at = submenuPlace(window, c.parent, c.shown, screen);
        EXPECT_EQ(at, c.expected) << c.name << ": " << at.x() << "," << at.y();
    }
}

TEST(MenuPlace, OpensFromThePointerAndStaysInsideTheWindow) {
    const QRect screen(0, 0, 1280, 800);
    const QSize menu(135, 110);
    struct Case {
        const char* name;
        QRect window;
        QPoint at;
        QPoint expected;
    };
    const Case cases[] = {
        {"room right of and under the pointer: at it", QRect(240, 100, 800, 600), QPoint(500, 300),
         QPoint(500, 300)},
        {"near the window's right edge: leftwards", QRect(240, 100, 800, 600), QPoint(920, 204),
         QPoint(785, 204)},
        {"near its bottom edge: upwards", QRect(240, 100, 800, 600), QPoint(500, 650),
         QPoint(500, 540)},
        {"near both: leftwards and upwards", QRect(240, 100, 800, 600), QPoint(1000, 690),
         QPoint(865, 580)},
        {"no room either side: inside the window at its edge", QRect(240, 100, 200, 600),
         QPoint(340, 300), QPoint(305, 300)},
        {"a bar lower than the menu: above it on the screen", QRect(200, 700, 800, 60),
         QPoint(500, 720), QPoint(500, 610)},
        {"no window: kept on the screen", QRect(), QPoint(1250, 100), QPoint(1115, 100)},
    };
    for (const Case& c : cases) {
        const QPoint at = menuPlace(c.window, menu, c.at, screen);
        EXPECT_EQ(at, c.expected) << c.name << ": " << at.x() << "," << at.y();
    }
}

TEST_F(LifetimeTest, TheFontDialogShowsAProgramFaceAsTheFamilyThatDrawsIt) {
    FontChoice preset;
    preset.name = QStringLiteral("新宋体");
    preset.size = 14.25f;
    QString shown;
    runInTurn({[&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->currentFont().family();
        dialog->accept();
    }});
    const std::optional<FontChoice> chosen = Dialogs::current().fontDialog(preset);
    const QString drawing = drawingFamily(toQFont(Font{preset.name, preset.size}));
    EXPECT_EQ(shown, drawing);
    EXPECT_TRUE(QFontDatabase::families().contains(shown)) << shown.toStdString();
    // OK at once keeps the program's own name and size.
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->name, preset.name);
    EXPECT_EQ(chosen->size, preset.size);
}

// The dialog opens on the preset's face: a plain font as the family's plain style, not as the
// first style of its list. As the learner saw it, in the Chinese dialog (whose own name for a
// plain style matched no style of the list) the page's plain Arial opened as "Bold".
TEST_F(LifetimeTest, TheFontDialogOpensOnThePresetsStyle) {
    const std::unique_ptr<QTranslator> chinese(installQtTranslations());
    ASSERT_NE(chinese, nullptr) << "Qt's Chinese catalogue";
    struct Case {
        const char* name;
        bool bold;
        bool italic;
    };
    const Case cases[] = {
        {"Arial", false, false}, {"Times New Roman", false, false}, {"新宋体", false, false},
        {"Arial", true, false},  {"Times New Roman", false, true},  {"Arial", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.bold ? " bold" : "") + (c.italic ? " italic" : ""));
        FontChoice preset;
        preset.name = QString::fromUtf8(c.name);
        preset.size = 18;
        preset.bold = c.bold;
        preset.italic = c.italic;
        QFont shown;
        runInTurn({[&] {
            auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->currentFont();
            dialog->reject();
        }});
        Dialogs::current().fontDialog(preset);
        EXPECT_EQ(shown.family(), drawingFamily(toQFont(Font{preset.name, preset.size})));
        EXPECT_EQ(shown.bold(), c.bold) << shown.styleName().toStdString();
        EXPECT_EQ(shown.italic(), c.italic) << shown.styleName().toStdString();
        EXPECT_EQ(shown.pointSizeF(), 18);
    }
}

TEST_F(LifetimeTest, TheFontDialogsPreviewShowsItsSampleWhole) {
    // With the effects asked for and without (their section hidden), the preview beside them is
    // as tall as its sample text in the preset face and size, not a strip that cuts it.
    for (const bool effects : {false, true}) {
        SCOPED_TRACE(effects ? "effects shown" : "effects hidden");
        FontChoice preset;
        preset.name = QStringLiteral("新宋体");
        preset.size = 14.25f;
        preset.effects = effects;
        int shownHeight = 0;
        int textHeight = 0;
        runInTurn({[&] {
            auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The preview is the one text field inside a framed section.
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
                if (qobject_cast<QGroupBox*>(edit->parentWidget()) && edit->isVisibleTo(dialog)) {
                    shownHeight = edit->height();
                    textHeight = QFontMetrics(edit->font()).height();
                }
            }
            dialog->reject();
        }});
        Dialogs::current().fontDialog(preset);
        ASSERT_GT(textHeight, 0) << "no preview found";
        EXPECT_GE(shownHeight, textHeight + 4) << "the sample's text is cut";
    }
}

}  // namespace
}  // namespace platform::forms
