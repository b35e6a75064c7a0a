// Every study mode's panel laid out for the state it is shown in, on a copy of the sample folder:
// opened from the full text, the program started in it, maximised, restored, at the next
// sentence, at the last sentence and in the next lesson, started at the design size and started
// maximised. In each state no control the panel shows runs past the panel (or past the panel
// inside it that holds it), none is drawn over another unless the design lays one over the
// other, every caption is whole, and the study-count strip (a window of its own above the main
// window) stands over none of them. A few states have a look of their own: the word fill's last
// word offers the lesson's end, and each test's "再次测试" stands beside its pass count.
#include <gtest/gtest.h>

#include <QHash>
#include <QRectF>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/testing/copy_tree.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

namespace files = platform::files;
namespace screen = platform::testing;
using platform::forms::Control;
using platform::forms::PictureBox;

// The control's place in the window's client area, in twips.
QRectF placeOf(const Control& c) {
    QPointF at(c.left(), c.top());
    for (const Control* p = c.container(); p; p = p->container()) {
        at += QPointF(p->left(), p->top());
    }
    return {at, QSizeF(c.width(), c.height())};
}

// `c` inside `panel` and shown with every container up to it.
bool shownIn(const Control& c, const Control& panel) {
    if (!c.isVisible()) {
        return false;
    }
    for (const Control* p = c.container(); p; p = p->container()) {
        if (p == &panel) {
            return true;
        }
        if (!p->isVisible()) {
            return false;
        }
    }
    return false;
}

struct ModeCase {
    int mode;
    PictureBox Didede::Form1::*panel;
    int writingItem;  // the writing-mode item that opens it, or -1 (opened by its tab)
};

const ModeCase kModes[] = {
    {1, &Didede::Form1::AllWordModePicture, -1},   {2, &Didede::Form1::SenModePicture, -1},
    {3, &Didede::Form1::TextModePicture, -1},      {4, &Didede::Form1::WriteWordModePicture, 0},
    {6, &Didede::Form1::VoiceModePicture, -1},     {7, &Didede::Form1::WriteModePicture, 2},
    {8, &Didede::Form1::ClickWordModePicture, -1}, {9, &Didede::Form1::CurrentWordModePicture, -1},
    {10, &Didede::Form1::OrderModePicture, -1},    {11, &Didede::Form1::BackModePicture, 1},
    {13, &Didede::Form1::ImageModePicture, -1},
};

std::string modeName(const testing::TestParamInfo<ModeCase>& info) {
    return "mode" + std::to_string(info.param.mode);
}

class SampleDidedePanels : public ::testing::TestWithParam<ModeCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), dir_.path()));
        files::setProgramFolder(dir_.path());
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 800),
                                                      QRect(0, 0, 1280, 800));
        settings_ = common::readTextFile(QStringLiteral("\\SETTING\\SetFile.dat"));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        files::setProgramFolder(QString());
    }

    // The sample's settings with study mode `mode` stored (and, for a writing mode, its writing
    // sub-mode).
    void storeMode(int mode) {
        QStringList values = settings_.split(QLatin1Char('/'));
        ASSERT_GT(values.size(), 33);
        values[2] = QString::number(mode);
        if (mode == 4 || mode == 7 || mode == 11) {
            values[32] = mode == 4   ? QStringLiteral("2")
                         : mode == 7 ? QStringLiteral("1")
                                     : QStringLiteral("5");
        }
        ASSERT_TRUE(common::writeTextFile(QStringLiteral("\\SETTING\\SetFile.dat"),
                                          values.join(QLatin1Char('/'))));
    }

    // A new start with `mode` stored, its deferred passes run, maximised on request.
    Didede::Form1& started(int mode, bool maximised) {
        platform::forms::Forms::reset();
        storeMode(mode);
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.show();
        settle();
        if (maximised) {
            sizeTo(f, true);
        }
        return f;
    }
    void settle(int ms = 2000) {
        clock.advance(ms);
        screen::paintNow();
    }
    void sizeTo(Didede::Form1& f, bool maximised) {
        Control& button = maximised ? static_cast<Control&>(f.MaxCommand)
                                    : static_cast<Control&>(f.NormalCommand);
        ASSERT_TRUE(button.isVisible());
        screen::click(button);
        settle();
    }

    // The mode opened as a learner opens it: its tab, or the writing-mode item of the writing
    // tab's menu.
    void open(Didede::Form1& f, const ModeCase& m) {
        if (m.writingItem >= 0) {
            ASSERT_TRUE(screen::pickMenuItem(Didede::form2().LookWriteModeSet(m.writingItem)));
        } else {
            ASSERT_TRUE(f.TabImage(m.mode).isVisible());
            screen::click(f.TabImage(m.mode));
        }
        settle();
    }

    // One step on: the next word in the word modes, else the next sentence.
    static void stepOn(Didede::Form1& f, int mode) {
        if (mode == 6 || mode == 9) {
            f.Command1_Click();
        } else {
            f.SenNextCommand_Click();
        }
    }
    static bool canStepOn(Didede::Form1& f, int mode) {
        return mode == 6 || mode == 9 ? f.Command1.isVisible() && f.Command1.isEnabled()
                                      : f.SenNextCommand.isEnabled();
    }

    // What is wrong with the panel as it is shown now ("" when nothing is).
    std::string faults(Didede::Form1& f, const ModeCase& m) {
        screen::paintNow();
        PictureBox& panel = f.*m.panel;
        if (f.ModeIndex.toVal() != m.mode || !panel.isVisible()) {
            return "the panel of mode " + std::to_string(m.mode) + " is not shown (mode " +
                   std::to_string(static_cast<int>(f.ModeIndex.toVal())) + ")\n";
        }
        // The controls a learner reads or uses, shown in the panel and not kept out of sight on
        // purpose (wholly outside what holds them, as the mark of a complete word is).
        std::vector<Control*> shown;
        for (Control* c : f.controls()) {
            if (c->widgetAsIs() && c->width() > 0 && c->height() > 0 && shownIn(*c, panel) &&
                readable(*c) && !outOfSight(*c)) {
                shown.push_back(c);
            }
        }
        std::string out;
        const QRectF inPanel = placeOf(panel);
        for (Control* c : shown) {
            const std::string name = screen::controlName(*c).toStdString();
            // Cut by a container or by its own box: the parts of the screen check's verdict that
            // are not covers (those are judged below, pair by pair).
            const QString verdict = screen::notFullyVisible(*c);
            for (const QString& part : verdict.section(QStringLiteral(": "), 1)
                                           .split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
                if (!part.startsWith(QStringLiteral("covered by")) &&
                    !part.startsWith(QStringLiteral("and "))) {
                    out += name + ": " + part.toStdString() + "\n";
                }
            }
            if (!inPanel.contains(placeOf(*c))) {
                out += name + ": past the panel\n";
            }
        }
        // No two of them over each other, unless the design lays one over the other.
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const QRectF both = placeOf(*shown[i]) & placeOf(*shown[j]);
                if (both.width() <= 15 || both.height() <= 15 ||
                    designedOver(f, *shown[i], *shown[j]) ||
                    designedOver(f, *shown[j], *shown[i])) {
                    continue;
                }
                if (samePlaceButtons(*shown[i], *shown[j])) {
                    out += standInFault(*shown[i], *shown[j]);
                    continue;
                }
                out += screen::controlName(*shown[i]).toStdString() + " and " +
                       screen::controlName(*shown[j]).toStdString() + " overlap\n";
            }
        }
        // The study-count strip, a window above the main window, over none of them.
        if (platform::forms::Forms::exists<Didede::Form32>() && Didede::form32().isVisible()) {
            const Didede::Form32& strip = Didede::form32();
            const QRectF stripAt(strip.left() - f.left(), strip.top() - f.top(), strip.width(),
                                 strip.height());
            for (Control* c : shown) {
                const QRectF both = stripAt & placeOf(*c);
                if (both.width() > 15 && both.height() > 15 &&
                    c->typeName() != QLatin1String("RichTextBox")) {
                    out += screen::controlName(*c).toStdString() + ": under the count strip\n";
                }
            }
        }
        return out;
    }

    // A control a learner reads or uses: a caption, a box, a button, an icon; not a frame, a
    // rule, an underline or a panel that holds others.
    static bool readable(Control& c) {
        const QString type = c.typeName();
        if (type == QLatin1String("Label")) {
            return !static_cast<platform::forms::Label&>(c).caption().trimmed().isEmpty() &&
                   !c.name().endsWith(QLatin1String("Line"));
        }
        return type == QLatin1String("CommandButton") || type == QLatin1String("TextBox") ||
               type == QLatin1String("RichTextBox") || type == QLatin1String("Image") ||
               type == QLatin1String("CheckBox") || type == QLatin1String("ListBox") ||
               type == QLatin1String("ComboBox");
    }
    // Wholly outside what holds it, or inside a panel that is (the dictation's continue hint
    // above the panel is the mark of a complete word).
    static bool outOfSight(const Control& c) {
        for (const Control* at = &c; at->container() != nullptr; at = at->container()) {
            const Control* box = at->container();
            const QRectF own(at->left(), at->top(), at->width(), at->height());
            if (!own.intersects(QRectF(0, 0, box->width(), box->height()))) {
                return true;
            }
        }
        return false;
    }

    // `under` lies under `over` by design: the covered text under its box, the word being
    // written under the box that writes it, free spelling's masked English under its box, a
    // button under its stand-in of the same place (the end buttons, the look-alikes).
    static bool designedOver(Didede::Form1& f, Control& under, Control& over) {
        const auto is = [](const Control& c, const Control& named) { return &c == &named; };
        const auto member = [](const Control& c, const char* array) {
            return c.name() == QLatin1String(array);
        };
        if (member(under, "EnglishTextLabel") && member(over, "Text2") &&
            under.index() == over.index()) {
            return true;
        }
        if (member(under, "ChineseTextLabel") && member(over, "ChinesePointLabel") &&
            under.index() == over.index()) {
            return true;
        }
        const int writing = static_cast<int>(f.WriteWordIndex.toVal());
        if (is(over, f.WriteWordText) && member(under, "WriteWordLabel") &&
            under.index() == writing) {
            return true;
        }
        const int filling = static_cast<int>(f.CurrentWriteIndex.toVal());
        if (is(over, f.CurrentWordWriteText) &&
            (member(under, "CurrentWordSenLabel") || member(under, "SenWordLabel")) &&
            under.index() == filling) {
            return true;
        }
        if (is(over, f.RichTextBox2) && is(under, f.WriteSenEnglishLabel)) {
            return true;
        }
        // The invitation to a first note lies over the empty note box.
        if (is(over, f.NoneNoteLabel) && is(under, f.SenNoteText) &&
            f.SenNoteText.text().isEmpty()) {
            return true;
        }
        return false;
    }

    // Two buttons in one place: the one drawn over the other is the one in force (enabled), or
    // its twin of the same caption. A greyed button drawn over its stand-in shows one action and
    // does another.
    static bool samePlaceButtons(const Control& a, const Control& b) {
        return a.typeName() == QLatin1String("CommandButton") &&
               b.typeName() == QLatin1String("CommandButton") && a.left() == b.left() &&
               a.top() == b.top() && a.container() == b.container();
    }
    static std::string standInFault(Control& a, Control& b) {
        const bool aOver = screen::notFullyVisible(b).contains(QStringLiteral("covered by ") +
                                                               screen::controlName(a));
        Control& top = aOver ? a : b;
        Control& below = aOver ? b : a;
        const auto& topButton = static_cast<platform::forms::CommandButton&>(top);
        const auto& belowButton = static_cast<platform::forms::CommandButton&>(below);
        if (topButton.caption() == belowButton.caption() ||
            (top.isEnabled() && !below.isEnabled())) {
            return {};
        }
        return screen::controlName(top).toStdString() + " \"" + topButton.caption().toStdString() +
               "\" (" + (top.isEnabled() ? "enabled" : "greyed") + ") drawn over " +
               screen::controlName(below).toStdString() + " \"" +
               belowButton.caption().toStdString() + "\"\n";
    }

    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;

  private:
    QTemporaryDir dir_;
    QString settings_;
};

TEST_P(SampleDidedePanels, ThePanelIsLaidOutForEveryStateItIsShownIn) {
    const ModeCase& m = GetParam();
    for (const bool startMaximised : {false, true}) {
        const std::string size = startMaximised ? "started maximised" : "started at design size";
        const auto look = [&](Didede::Form1& f, const std::string& state) {
            EXPECT_EQ(faults(f, m), "") << size << ", " << state;
        };
        // Opened from the full text (sentence browse for the full text itself).
        {
            Didede::Form1& f = started(m.mode == 1 ? 2 : 1, startMaximised);
            open(f, m);
            look(f, "opened from another mode");
        }
        Didede::Form1& f = started(m.mode, startMaximised);
        look(f, "started in the mode");
        if (m.mode == 4) {
            // The dictation's box grows with what is typed: each word of the first sentence
            // written, then the sentence's end; the continue hint after each word, as a new
            // learner sees it.
            f.StartCount = 1;
            for (int k = 0; k < 20 && f.WriteWordText.isVisible() && !f.Picture7(5).isVisible();
                 ++k) {
                const int i = static_cast<int>(f.WriteWordIndex.toVal());
                const QString word = f.SenWordLabel(i).caption().trimmed();
                // The box stands on its own word, however the line made room for the last one.
                EXPECT_EQ(f.WriteWordText.left(), f.WriteWordLabel(i).left()) << "word " << i;
                screen::typeText(f.WriteWordText, word);
                settle(500);
                look(f, "word " + std::to_string(i) + " \"" + word.toStdString() + "\" typed");
                screen::typeText(f.WriteWordText, QStringLiteral(" "));
                settle(500);
            }
            look(f, "the first sentence written");
        }
        sizeTo(f, !startMaximised);
        look(f, startMaximised ? "restored" : "maximised");
        sizeTo(f, startMaximised);
        look(f, startMaximised ? "maximised again" : "restored");
        stepOn(f, m.mode);
        settle();
        look(f, "one step on");
        for (int steps = 0; steps < 200 && canStepOn(f, m.mode); ++steps) {
            stepOn(f, m.mode);
            clock.advance(100);
        }
        settle();
        look(f, "at the last sentence");
        f.IntoNextLesson();
        settle();
        look(f, "in the next lesson");
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStudyMode, SampleDidedePanels, testing::ValuesIn(kModes), modeName);

}  // namespace
