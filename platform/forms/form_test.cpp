#include "platform/forms/form.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWindow>
#include <functional>
#include <string>

#include "platform/forms/color_key_cut.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/keys.h"
#include "platform/forms/menu.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

using namespace platform::forms;
namespace testing_ = platform::testing;

// A small window laid out the way program windows are.
class SampleForm : public Form {
  public:
    SampleForm() : Form(QStringLiteral("SampleForm")) {
        move(0, 0, 6000, 4000);
        Label1.move(120, 120, 1200, 300);
        Label1.setCaption(QStringLiteral("单词"));
        Command1.move(120, 600, 1215, 375);
        Command1.setCaption(QStringLiteral("确定"));
        Label8.add(0).move(120, 1200, 900, 300);
        Label8(0).setCaption(QStringLiteral("0"));
        Label8(0).setFontName(QStringLiteral("Arial"));
        Timer1.setInterval(0);

        onLoad([this] { Form_Load(); });
        onUnload([this](int& cancel) { Form_Unload(cancel); });
        Command1.onClick([this] { Command1_Click(); });
        Label8.onClick([this](int index) { Label8_Click(index); });
        Timer1.onTimer([this] { Timer1_Timer(); });
    }

    Label Label1{this, QStringLiteral("Label1")};
    CommandButton Command1{this, QStringLiteral("Command1")};
    ControlArray<Label> Label8{this, QStringLiteral("Label8")};
    Timer Timer1{this, QStringLiteral("Timer1")};

    // Public variables that outlive an unload.
    int loads = 0;
    int unloads = 0;
    int clicks = 0;
    int ticks = 0;
    QList<int> labelClicks;

  private:
    void Form_Load() { ++loads; }
    void Form_Unload(int&) { ++unloads; }
    void Command1_Click() { ++clicks; }
    void Label8_Click(int index) { labelClicks.append(index); }
    void Timer1_Timer() { ++ticks; }
};

class FormTest : public ::testing::Test {
  protected:
    void TearDown() override { Forms::reset(); }
    testing_::VirtualClock clock;
    testing_::ScriptedDialogs dialogs;
};

// Three overlapping labels declared in one order and designed in another.
class OrderedForm : public Form {
  public:
    OrderedForm() : Form(QStringLiteral("OrderedForm")) {
        setDesignOrder({Back, Tiles});
        move(0, 0, 6000, 4000);
        Back.move(0, 0, 3000, 1000);
        Tiles.add(1).move(0, 0, 3000, 1000);
        Front.move(0, 0, 3000, 1000);
    }
    Label Front{this, QStringLiteral("Front")};
    ControlArray<Label> Tiles{this, QStringLiteral("Tiles")};
    Label Back{this, QStringLiteral("Back")};
};

TEST_F(FormTest, TheDesignOrderGivenInTheConstructorOrdersAndStacksTheControls) {
    OrderedForm f;
    // The named ones in the order given, then the rest as declared.
    const QList<Control*> order = f.controls();
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(order[0], &f.Back);
    EXPECT_EQ(order[1], &f.Tiles(1));
    EXPECT_EQ(order[2], &f.Front);
    f.load();
    const QObjectList& stack = f.widget()->children();
    EXPECT_LT(stack.indexOf(f.Back.widget()), stack.indexOf(f.Tiles(1).widget()));
    EXPECT_LT(stack.indexOf(f.Tiles(1).widget()), stack.indexOf(f.Front.widget()));
}

TEST_F(FormTest, TouchingAControlLoadsTheWindowHidden) {
    auto& f = Forms::get<SampleForm>();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.Label1.caption(), QStringLiteral("单词"));
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.loads, 1);
    ASSERT_NE(f.widget(), nullptr);
    EXPECT_FALSE(f.widget()->isVisible());
}

TEST_F(FormTest, UnloadKeepsVariablesAndReloadRunsLoadAgain) {
    auto& f = Forms::get<SampleForm>();
    f.show();
    f.Label1.setCaption(QStringLiteral("改过"));
    f.clicks = 7;
    EXPECT_TRUE(f.unload());
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.unloads, 1);
    EXPECT_EQ(f.clicks, 7);
    EXPECT_EQ(f.Label1.caption(), QStringLiteral("单词")) << "controls return to design values";
    EXPECT_EQ(f.loads, 2);
}

TEST_F(FormTest, ClickRunsTheHandlerWithTheIndex) {
    auto& f = Forms::get<SampleForm>();
    testing_::click(f.Command1);
    EXPECT_EQ(f.clicks, 1);
    f.Label8.load(3);
    f.Label8(3).setVisible(true);
    testing_::click(f.Label8(3));
    EXPECT_EQ(f.labelClicks, QList<int>{3});
}

TEST_F(FormTest, SpaceOnAFocusedButtonClicksIt) {
    auto& f = Forms::get<SampleForm>();
    testing_::pressKey(f.Command1, vbKeySpace);
    EXPECT_EQ(f.clicks, 1);
}

TEST_F(FormTest, ScriptedMessageBoxRecordsTextAndTitle) {
    setApplicationTitle(QStringLiteral("lumeno"));
    dialogs.queueAnswer(vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("保存吗？"), vbYesNo + vbQuestion, QStringLiteral("提示")),
              vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral("完成")), vbOK);
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("保存吗？"));
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(dialogs.messages()[0].icon, vbQuestion);
    EXPECT_EQ(dialogs.messages()[0].buttons, vbYesNo);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("lumeno")) << "no title: app title";
    setApplicationTitle(QString());
}

TEST_F(FormTest, GeometryRoundTripsTwipsAndPixelsAt96Dpi) {
    ASSERT_EQ(twipsPerPixel(), 15.0f) << "the offscreen screen is 96 dpi";
    struct Case {
        const char* name;
        float twips;
        int pixels;
    } cases[] = {{"zero", 0, 0},
                 {"one pixel", 15, 1},
                 {"a button", 1215, 81},
                 {"rounds to nearest", 1222, 81},
                 {"negative top", -300, -20}};
    for (const auto& c : cases) {
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.name;
    }
    auto& f = Forms::get<SampleForm>();
    f.Command1.move(150, 300, 1215, 375);
    ASSERT_NE(f.Command1.widget(), nullptr);
    EXPECT_EQ(f.Command1.widget()->geometry(), QRect(10, 20, 81, 25));
    EXPECT_EQ(f.Command1.left(), 150.0f);
    EXPECT_EQ(f.Command1.height(), 375.0f);
    EXPECT_EQ(pixelsToTwips(81), 1215.0f);
}

TEST_F(FormTest, SettingWidthRunsResizeAtOnce) {
    auto& f = Forms::get<SampleForm>();
    QList<float> seen;
    f.onResize([&] {
        seen << f.width();
        if (f.width() > 8000) {
            f.setWidth(8000);  // re-entering
        }
    });
    f.setWidth(9000);
    EXPECT_EQ(seen, (QList<float>{9000, 8000}));
    EXPECT_EQ(f.width(), 8000.0f);
    EXPECT_EQ(f.widget()->width(), 533);
    seen.clear();
    f.show();
    EXPECT_EQ(seen, QList<float>{8000}) << "once when the window appears";
    f.setHeight(6000);
    EXPECT_EQ(seen, (QList<float>{8000, 8000})) << "once per change on a shown window too";
    f.widget()->resize(300, 200);
    EXPECT_EQ(f.width(), 4500.0f) << "a size from the window manager is taken over";
    EXPECT_EQ(seen.size(), 3);
}

TEST_F(FormTest, AFixedBorderPinsTheSizeTheWindowManagerMayGive) {
    auto& f = Forms::get<SampleForm>();
    f.setBorderStyle(1);
    f.show();
    const QSize size = f.widget()->size();
    EXPECT_EQ(f.widget()->minimumSize(), size);
    EXPECT_EQ(f.widget()->maximumSize(), size);
    f.setWidth(4500);
    EXPECT_EQ(f.widget()->minimumWidth(), 300) << "the program still sizes it";
    EXPECT_EQ(f.widget()->maximumWidth(), 300);
    f.setBorderStyle(2);
    EXPECT_EQ(f.widget()->minimumSize(), QSize(0, 0)) << "a sizable border frees it again";
    EXPECT_EQ(f.widget()->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(FormTest, UnloadFromItsOwnHandlerIsDeferredSafely) {
    auto& f = Forms::get<SampleForm>();
    f.show();
    f.Command1.onClick([&] {
        f.unload();
        f.Label1.setCaption(QStringLiteral("after"));  // touching reloads, as the original did
    });
    testing_::click(f.Command1);
    EXPECT_EQ(f.unloads, 1);
    EXPECT_EQ(f.loads, 2);
    EXPECT_EQ(f.Label1.caption(), QStringLiteral("after"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FormTest, ClosingThroughTheWindowManagerRunsTheExitPath) {
    auto& f = Forms::get<SampleForm>();
    QList<int> modes;
    int cancelNext = 1;
    f.onQueryUnload([&](int& cancel, int mode) {
        modes << mode;
        cancel = cancelNext;
    });
    f.show();
    f.widget()->close();
    EXPECT_TRUE(f.isLoaded()) << "QueryUnload cancelled";
    cancelNext = 0;
    f.widget()->close();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.unloads, 1);
    EXPECT_EQ(modes, (QList<int>{vbFormControlMenu, vbFormControlMenu}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A second window to show in front of SampleForm.
class OwnedForm : public Form {
  public:
    OwnedForm() : Form(QStringLiteral("OwnedForm")) {
        onUnload([this](int&) { ++unloads; });
    }
    Label Label1{this, QStringLiteral("Label1")};
    int unloads = 0;
};

TEST_F(FormTest, UnloadingTheOwnerUnloadsTheOwnedWindow) {
    auto& owner = Forms::get<SampleForm>();
    auto& owned = Forms::get<OwnedForm>();
    owner.show();
    owned.show(&owner);
    ASSERT_EQ(owned.widget()->parentWidget(), owner.widget());
    owner.unload();
    EXPECT_FALSE(owned.isLoaded());
    EXPECT_EQ(owned.unloads, 1);
    owned.show();  // loads again, without an owner
    EXPECT_TRUE(owned.isVisible());
    EXPECT_EQ(owned.widget()->parentWidget(), nullptr);
    EXPECT_EQ(owned.Label1.caption(), QString());

    // One that refuses to unload stays, without its owner.
    owner.show();
    owned.show(&owner);
    owned.onUnload([](int& cancel) { cancel = 1; });
    owner.unload();
    EXPECT_TRUE(owned.isLoaded());
    EXPECT_EQ(owned.widget()->parentWidget(), nullptr);
    owned.onUnload(nullptr);
}

TEST_F(FormTest, ShownWithoutActivationIsOwnedAndLeavesTheFocus) {
    auto& owner = Forms::get<SampleForm>();
    auto& owned = Forms::get<OwnedForm>();
    owner.show();
    owned.showWithoutActivation(&owner);
    EXPECT_TRUE(owned.isVisible());
    EXPECT_EQ(owned.widget()->parentWidget(), owner.widget());
    EXPECT_TRUE(owned.widget()->testAttribute(Qt::WA_ShowWithoutActivating));
    // An ordinary show afterwards activates it again.
    owned.show(&owner);
    EXPECT_FALSE(owned.widget()->testAttribute(Qt::WA_ShowWithoutActivating));
}

// A typing window, and a card the program shows beside it by itself, with an editor the learner
// may ask for.
class TypingForm : public Form {
  public:
    TypingForm() : Form(QStringLiteral("TypingForm")) {
        move(0, 0, 6000, 4000);
        Text1.move(120, 120, 3000, 330);
    }
    TextBox Text1{this, QStringLiteral("Text1")};
};

class CardForm : public Form {
  public:
    CardForm() : Form(QStringLiteral("CardForm")) {
        move(0, 0, 3000, 1500);
        Editor.move(60, 60, 2000, 330);
    }
    TextBox Editor{this, QStringLiteral("Editor")};
};

class TipForm : public Form {
  public:
    TipForm() : Form(QStringLiteral("TipForm")) { move(0, 0, 2000, 600); }
    Label Label1{this, QStringLiteral("Label1")};
};

// Keys as the display hands them to `widget`, one character at a time.
void handKeys(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        const int key = ch == u' ' ? Qt::Key_Space : Qt::Key_A + (ch.toUpper().unicode() - u'A');
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(widget, &event);
        }
    }
}

bool refusesTheKeyboard(Form& f) {
    return (f.widget()->windowFlags() & Qt::WindowDoesNotAcceptFocus) != 0;
}

TEST_F(FormTest, AWindowShownByItselfTakesNoKeyboardAndPassesTheKeysItGetsToItsOwner) {
    auto& main = Forms::get<TypingForm>();
    auto& card = Forms::get<CardForm>();
    auto& tip = Forms::get<TipForm>();
    main.show();
    main.Text1.setFocus();
    card.showWithoutActivation(&main);
    EXPECT_FALSE(card.takesKeyboard());
    EXPECT_TRUE(refusesTheKeyboard(card));
    EXPECT_TRUE(main.takesKeyboard());
    EXPECT_FALSE(refusesTheKeyboard(main));
    // The display hands the card the keys (none of the program's windows has them and the card
    // stands under the pointer): they reach the box of the window it belongs to.
    handKeys(card.widget(), QStringLiteral("i am"));
    EXPECT_EQ(main.Text1.text(), QStringLiteral("i am"));
    // The same through a strip shown by itself that owns the card.
    tip.showWithoutActivation(&main);
    card.showWithoutActivation(&tip);
    handKeys(card.Editor.widget(), QStringLiteral(" lily"));
    EXPECT_EQ(main.Text1.text(), QStringLiteral("i am lily"));
    EXPECT_EQ(card.Editor.text(), QString());

    // The learner asked for the card's editor: the program gives it the focus, the card the
    // keyboard.
    card.Editor.setFocus();
    EXPECT_TRUE(card.takesKeyboard());
    EXPECT_FALSE(refusesTheKeyboard(card));
    handKeys(card.Editor.widget(), QStringLiteral("ok"));
    EXPECT_EQ(card.Editor.text(), QStringLiteral("ok"));
    EXPECT_EQ(main.Text1.text(), QStringLiteral("i am lily"));

    // Shown by itself again it refuses the keyboard again; opened with show() it takes it.
    card.showWithoutActivation(&main);
    EXPECT_TRUE(refusesTheKeyboard(card));
    card.show(&main);
    EXPECT_TRUE(card.takesKeyboard());
    EXPECT_FALSE(refusesTheKeyboard(card));
    // Topmost or not, the window keeps what its show made of it.
    card.showWithoutActivation(&main);
    card.setTopmost(true);
    EXPECT_TRUE(refusesTheKeyboard(card));
    EXPECT_TRUE(card.widget()->windowFlags() & Qt::WindowStaysOnTopHint);
}

// A window shown by itself that belongs to no window hands the keys to the largest window shown
// that takes the keyboard, never back to itself.
TEST_F(FormTest, KeysOfAWindowShownByItselfWithoutOwnerGoToTheLargestWindowThatTakesThem) {
    auto& main = Forms::get<TypingForm>();
    auto& card = Forms::get<CardForm>();
    auto& tip = Forms::get<TipForm>();
    main.show();
    main.Text1.setFocus();
    tip.show();  // takes the keyboard too, but is smaller
    card.showWithoutActivation();
    handKeys(card.Editor.widget(), QStringLiteral("hello"));
    EXPECT_EQ(main.Text1.text(), QStringLiteral("hello"));
    EXPECT_EQ(card.Editor.text(), QString());
    // With no window left that takes the keyboard, the keys stay where the display put them.
    main.hide();
    tip.hide();
    handKeys(card.Editor.widget(), QStringLiteral("ab"));
    EXPECT_EQ(main.Text1.text(), QStringLiteral("hello"));
}

// A notice that Space closes (it unloads itself from its own key handler).
class NoticeForm : public Form {
  public:
    NoticeForm() : Form(QStringLiteral("NoticeForm")) {
        move(0, 0, 4000, 3000);
        setKeyPreview(true);
        onKeyDown([this](int& keyCode, int) {
            if (keyCode == vbKeySpace) {
                keyCode = 0;
                unload();
            }
        });
    }
    Label Label1{this, QStringLiteral("Label1")};
};

// A window larger than the program's main one, owned by none.
class WideForm : public Form {
  public:
    WideForm() : Form(QStringLiteral("WideForm")) { move(0, 0, 12000, 9000); }
    Label Label1{this, QStringLiteral("Label1")};
};

// A window that holds the keyboard hands it on as it closes, whichever way it closes: without a
// window manager nothing else does, and the keys went nowhere until a click. It goes to the
// window the closing one belongs to (its owner, else the largest window shown that takes the
// keyboard, never the closing window itself), unless the keyboard was elsewhere or the program
// has just asked for another window to have it.
TEST_F(FormTest, AWindowThatHoldsTheKeyboardHandsItOnHoweverItCloses) {
    auto& main = Forms::get<TypingForm>();
    auto& notice = Forms::get<NoticeForm>();
    auto& wide = Forms::get<WideForm>();
    auto& tip = Forms::get<TipForm>();
    const auto active = [] {
        QCoreApplication::processEvents();
        return QApplication::activeWindow();
    };
    const struct {
        const char* name;
        std::function<Form&()> open;
        std::function<void(Form&)> close;
        std::function<QWidget*()> expected;
    } cases[] = {
        {"hidden",
         [&]() -> Form& {
             notice.show(&main);
             return notice;
         },
         [](Form& f) { f.hide(); }, [&] { return main.widget(); }},
        {"its flag switched off",
         [&]() -> Form& {
             notice.show(&main);
             return notice;
         },
         [](Form& f) { f.setVisible(false); }, [&] { return main.widget(); }},
        {"unloaded",
         [&]() -> Form& {
             notice.show(&main);
             return notice;
         },
         [](Form& f) { f.unload(); }, [&] { return main.widget(); }},
        {"Space in its own key handler",
         [&]() -> Form& {
             notice.show(&main);
             return notice;
         },
         [](Form& f) { testing_::pressKey(f, vbKeySpace); }, [&] { return main.widget(); }},
        {"closed by the window manager",
         [&]() -> Form& {
             notice.show(&main);
             return notice;
         },
         [](Form& f) { f.widget()->close(); }, [&] { return main.widget(); }},
        {"owned by none and larger than the main window",
         [&]() -> Form& {
             wide.show();
             return wide;
         },
         [](Form& f) { f.hide(); }, [&] { return main.widget(); }},
        {"while another window holds the keyboard",
         [&]() -> Form& {
             notice.show(&main);
             QCoreApplication::processEvents();
             tip.show(&main);
             return notice;
         },
         [](Form& f) { f.hide(); }, [&] { return tip.widget(); }},
        {"just after the program showed another window",
         [&]() -> Form& {
             notice.show(&main);
             return notice;
         },
         [&](Form& f) {
             tip.show(&main);
             f.hide();
         },
         [&] { return tip.widget(); }},
    };
    main.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setActiveWindow(main.widget());
        ASSERT_EQ(active(), main.widget());
        Form& closing = c.open();
        const QWidget* opened = closing.widget();
        if (std::string(c.name) != "while another window holds the keyboard") {
            ASSERT_EQ(active(), opened) << "the window took the keyboard as it showed";
        }
        c.close(closing);
        EXPECT_EQ(active(), c.expected());
        tip.hide();
        notice.unload();
        wide.unload();
    }
}

TEST_F(FormTest, NothingComesForwardOverAnOpenPopUpMenu) {
    auto& main = Forms::get<TypingForm>();
    auto& card = Forms::get<CardForm>();
    auto& tip = Forms::get<TipForm>();
    Menu mnuWord{&main, QStringLiteral("mnuWord")};
    Menu mnuCopy{&main, QStringLiteral("mnuCopy")};
    mnuCopy.setCaption(QStringLiteral("复制"));
    mnuCopy.setParentMenu(&mnuWord);
    main.show();
    tip.showWithoutActivation(&main);
    card.showWithoutActivation(&main);
    EXPECT_EQ(windowStackingOrder(), (QStringList{"TypingForm", "TipForm", "CardForm"}));
    QStringList whileOpen;
    dialogs.whileNextMenuOpen([&] {
        // While the learner looks at the menu the program shows its windows again and brings
        // one forward, as a video's play does on each sentence.
        tip.showWithoutActivation(&main);
        main.zOrder(0);
        card.show(&main);
        whileOpen = windowStackingOrder();
    });
    main.popupMenu(mnuWord);
    EXPECT_EQ(whileOpen, (QStringList{"TypingForm", "TipForm", "CardForm", "menu:mnuWord"}));
    // Once it has closed they come forward in the order asked.
    EXPECT_EQ(windowStackingOrder(), (QStringList{"TipForm", "TypingForm", "CardForm"}));
    // Sent to the back, a window goes there at once.
    card.zOrder(1);
    EXPECT_EQ(windowStackingOrder(), (QStringList{"CardForm", "TipForm", "TypingForm"}));
}

TEST_F(FormTest, ControlsAreListedInDesignOrder) {
    auto& f = Forms::get<SampleForm>();
    f.Label8.load(2);
    QStringList seen;
    for (Control* c : f.controls()) {
        seen << QStringLiteral("%1(%2):%3").arg(c->name()).arg(c->index()).arg(c->typeName());
    }
    EXPECT_EQ(seen, (QStringList{"Label1(-1):Label", "Command1(-1):Command", "Label8(0):Label",
                                 "Label8(2):Label", "Timer1(-1):Timer"}));
}

TEST_F(FormTest, EndClosesEveryWindowWithoutHandlers) {
    int ended = 0;
    Forms::setEndAction([&] { ++ended; });
    auto& f = Forms::get<SampleForm>();
    f.show();
    Forms::end();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(f.unloads, 0);
    Forms::setEndAction([] { QCoreApplication::quit(); });
}

TEST_F(FormTest, PanelFollowsTheMouseUntilReleased) {
    auto& f = Forms::get<SampleForm>();
    f.Command1.move(300, 300);
    f.Command1.dragWithMouse();
    const QPoint start = QCursor::pos();
    auto send = [&](QEvent::Type type, QPoint global) {
        const QPointF local(1, 1);
        QMouseEvent e(type, local, global, Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.Command1.widget(), &e);
    };
    send(QEvent::MouseMove, start + QPoint(10, 4));
    EXPECT_EQ(f.Command1.left(), 450.0f);
    EXPECT_EQ(f.Command1.top(), 360.0f);
    send(QEvent::MouseButtonRelease, start + QPoint(10, 4));
    send(QEvent::MouseMove, start + QPoint(50, 50));
    EXPECT_EQ(f.Command1.left(), 450.0f) << "the drag ended with the release";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FormTest, AWindowMovedByItsOwnMouseMovesFollowsThePointer) {
    auto& f = Forms::get<SampleForm>();
    float dragX = 0, dragY = 0;
    QList<int> buttons;
    f.onMouseDown([&](int, int, float x, float y) {
        dragX = x;
        dragY = y;
    });
    f.onMouseMove([&](int button, int, float x, float y) {
        buttons << button;
        if (button == vbLeftButton) {
            f.move(f.left() - dragX + x, f.top() - dragY + y);
        }
    });
    f.move(1500, 1500);
    f.show();
    ASSERT_TRUE(Screen::programPlacesWindows()) << "the offscreen screen lets windows be placed";
    // 90 x 45 pixels in three moves: each move comes in the window's coordinates as they are
    // after the previous step, so the grabbed point stays under the pointer.
    testing_::drag(f, 2000, 600, 1350, 675, 3);
    EXPECT_FLOAT_EQ(f.left(), 1500 + 1350);
    EXPECT_FLOAT_EQ(f.top(), 1500 + 675);
    EXPECT_EQ(buttons, (QList<int>{1, 1, 1}));
    // Left and right held together: the event says so.
    testing_::moveMouse(f, vbLeftButton | vbRightButton, 0, 2100, 600);
    EXPECT_EQ(buttons.last(), 3);
    EXPECT_FLOAT_EQ(f.left(), 1500 + 1350);
}

TEST_F(FormTest, StylesReadBackAsSet) {
    auto& f = Forms::get<SampleForm>();
    f.setBorderStyle(0);
    f.setShowInTaskbar(false);
    f.setTopmost(true);
    f.setOpacity(300);
    f.setCaption(QStringLiteral("课文"));
    EXPECT_EQ(f.borderStyle(), 0);
    EXPECT_FALSE(f.showInTaskbar());
    EXPECT_TRUE(f.isTopmost());
    EXPECT_EQ(f.opacity(), 255) << "clamped";
    EXPECT_EQ(f.widget()->windowTitle(), QStringLiteral("课文"));
    EXPECT_TRUE(f.widget()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(f.widget()->windowFlags() & Qt::WindowStaysOnTopHint);
}

// Counts the hide events of a widget: a window whose native window is made again is hidden first.
class HideCounter : public QObject {
  public:
    int hides = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            ++hides;
        }
        return false;
    }
};

// A window whose blue is cut away, with one line of text on it, and the window it stands over.
class KeyedForm : public Form {
  public:
    KeyedForm() : Form(QStringLiteral("KeyedForm")) {
        setBorderStyle(0);
        move(600, 600, 4500, 900);
        setBackColor(rgb(0, 0, 255));
        Text.setAutoSize(true);
        Text.setBackStyle(0);
        Text.setFontSize(24);
        Text.move(0, 0);
        onLoad([this] { setColorKey(rgb(0, 0, 255)); });
    }
    Label Text{this, QStringLiteral("Text")};
};
class UnderForm : public Form {
  public:
    UnderForm() : Form(QStringLiteral("UnderForm")) { move(0, 0, 9000, 6000); }
};

// The screen regions that the widgets of `window` paint, while it lives.
class PaintedRegions : public QObject {
  public:
    explicit PaintedRegions(QWidget* window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintedRegions() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == window_) {
            painted += static_cast<QPaintEvent*>(event)->region().translated(
                widget->mapToGlobal(QPoint(0, 0)));
        }
        return false;
    }
    QRegion painted;

  private:
    QWidget* window_;
};

// The keyed window shown over the window below it with a long line, its cut made and drawn.
KeyedForm& keyedOver(UnderForm& under) {
    under.show();
    auto& keyed = Forms::get<KeyedForm>();
    keyed.Text.setCaption(QStringLiteral("A rather long line of text"));
    keyed.show(&under);
    keyed.refreshColorKey();
    testing_::paintNow();
    return keyed;
}

TEST_F(FormTest, ANewColourKeyCutHasTheWindowsBelowDrawWhereTheOldOneStood) {
    // Without a compositor the screen keeps the old letters where the new cut no longer covers
    // them, until the window below draws there: it is asked to at once, and the keyed window
    // draws its new letters under the new cut at once too.
    auto& under = Forms::get<UnderForm>();
    auto& keyed = keyedOver(under);
    QWidget* window = keyed.widget();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    const QRegion oldCut = window->mask().translated(origin);
    ASSERT_FALSE(oldCut.isEmpty());

    PaintedRegions below(under.widget());
    PaintedRegions self(window);
    keyed.Text.setCaption(QStringLiteral("Short"));
    keyed.refreshColorKey();
    const QRegion newCut = window->mask().translated(origin);
    const QRegion uncovered = oldCut.subtracted(newCut);
    ASSERT_FALSE(uncovered.isEmpty());
    EXPECT_TRUE(uncovered.subtracted(below.painted).isEmpty())
        << "the old letters stay on the screen beside the new ones";
    EXPECT_TRUE(newCut.subtracted(self.painted).isEmpty()) << "the new letters wait";

    // Moved, the window below draws where the letters stood; hidden, wherever they stood.
    const auto expectDrawnBelow = [&](const QRegion& where, const char* what) {
        const QRegion part = where.intersected(
            QRect(under.widget()->mapToGlobal(QPoint(0, 0)), under.widget()->size()));
        ASSERT_FALSE(part.isEmpty()) << what;
        EXPECT_TRUE(part.subtracted(below.painted).isEmpty()) << what;
    };
    below.painted = QRegion();
    keyed.move(keyed.left() + 1500, keyed.top() + 600);
    expectDrawnBelow(newCut.subtracted(window->mask().translated(window->mapToGlobal(QPoint()))),
                     "moved");
    const QRegion lastCut = window->mask().translated(window->mapToGlobal(QPoint(0, 0)));
    below.painted = QRegion();
    keyed.hide();
    expectDrawnBelow(lastCut, "hidden");
    // Cut again while hidden: nothing shows, nobody is asked to draw.
    below.painted = QRegion();
    keyed.Text.setCaption(QStringLiteral("A rather long line of text"));
    keyed.refreshColorKey();
    EXPECT_TRUE(below.painted.isEmpty());
}

TEST_F(FormTest, AClearedColourKeyCutHasTheWindowsBelowDrawAllOfItAtOnce) {
    // Ahead of a change of what it shows, the keyed window's letters leave the screen at once:
    // the window below draws wherever they stood, before the new cut is made.
    auto& under = Forms::get<UnderForm>();
    auto& keyed = keyedOver(under);
    QWidget* window = keyed.widget();
    const QRegion cut = window->mask().translated(window->mapToGlobal(QPoint(0, 0)));
    ASSERT_FALSE(cut.isEmpty());

    PaintedRegions below(under.widget());
    clearColorKeyCut(keyed);
    EXPECT_TRUE(cut.subtracted(below.painted).isEmpty()) << "the old letters stay on the screen";
    // The cut made again over the same letters asks nothing more of the window below.
    below.painted = QRegion();
    keyed.refreshColorKey();
    EXPECT_TRUE(below.painted.isEmpty());
}

TEST_F(FormTest, AWindowDrawnIntoAnotherPictureHandsItsWholeDrawingInOneStep) {
    // The window keeps its place, size and controls but puts no pixel on the screen and asks
    // nothing of the windows below; each refresh, show and hide hands over one whole drawing:
    // the shown controls on a transparent ground, or nothing.
    auto& under = Forms::get<UnderForm>();
    under.show();
    auto& keyed = Forms::get<KeyedForm>();
    QList<QImage> drawings;
    keyed.setDrawnInto([&drawings](const QImage& drawing) { drawings << drawing; });
    keyed.Text.setCaption(QStringLiteral("A rather long line of text"));
    keyed.show(&under);
    ASSERT_EQ(drawings.size(), 1) << "shown: its drawing";
    QWidget* window = keyed.widget();
    EXPECT_TRUE(window->mask().intersected(window->rect()).isEmpty()) << "no pixel of its own";
    const QImage first = drawings.last();
    EXPECT_EQ(first.size(), window->size());
    EXPECT_EQ(qAlpha(first.pixel(first.width() - 1, first.height() - 1)), 0)
        << "the blue ground is left out";
    const auto ink = [](const QImage& image, const QRect& in) {
        for (int y = in.top(); y <= in.bottom(); ++y) {
            for (int x = in.left(); x <= in.right(); ++x) {
                if (qAlpha(image.pixel(x, y)) != 0) {
                    return true;
                }
            }
        }
        return false;
    };
    const QRect text = keyed.Text.widget()->geometry();
    EXPECT_TRUE(ink(first, text)) << "the letters are drawn";
    EXPECT_FALSE(
        ink(first, QRect(text.right() + 1, 0, first.width() - text.right() - 1, first.height())))
        << "nothing beside them";

    // Changed and refreshed: one new drawing; the old one is not taken away first.
    PaintedRegions below(under.widget());
    keyed.Text.setCaption(QStringLiteral("Short"));
    clearColorKeyCut(keyed);
    EXPECT_EQ(drawings.size(), 1) << "nothing in between";
    keyed.refreshColorKey();
    ASSERT_EQ(drawings.size(), 2);
    EXPECT_NE(drawings.last(), first);
    EXPECT_TRUE(below.painted.isEmpty()) << "the windows below have nothing to draw again";
    EXPECT_TRUE(window->mask().intersected(window->rect()).isEmpty());

    // Hidden: nothing; unloaded: nothing.
    keyed.hide();
    ASSERT_EQ(drawings.size(), 3);
    EXPECT_TRUE(drawings.last().isNull());
    keyed.show(&under);
    keyed.unload();
    EXPECT_TRUE(drawings.last().isNull());
    keyed.setDrawnInto({});
}

TEST_F(FormTest, TheTopmostSwitchKeepsTheShownWindowAsItIs) {
    // Making a window again drops what its drawing was set up with (a window that ever owned a
    // video window draws through the graphics card, and a remade one drew through nothing and
    // crashed): a switch of a mere hint such as topmost or the frame keeps the native window.
    auto& f = Forms::get<SampleForm>();
    f.show();
    QWidget* w = f.widget();
    const WId before = w->winId();
    HideCounter counter;
    w->installEventFilter(&counter);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        f.setTopmost(on);
        EXPECT_EQ(static_cast<bool>(w->windowFlags() & Qt::WindowStaysOnTopHint), on);
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_EQ(static_cast<bool>(w->windowHandle()->flags() & Qt::WindowStaysOnTopHint), on);
    }
    f.setBorderStyle(0);
    EXPECT_TRUE(w->windowHandle()->flags() & Qt::FramelessWindowHint);
    EXPECT_EQ(counter.hides, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->winId(), before);
    w->removeEventFilter(&counter);
}

}  // namespace
