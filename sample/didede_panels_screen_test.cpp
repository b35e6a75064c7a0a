// Every study mode's panel laid out for the state it is shown in, on a copy of the sample folder:
// opened from the full text, the program started in it, maximised, restored, at every sentence
// (or word) of the lesson and maximised and restored there, ended and started again in the
// middle and at the last sentence, and in the next lesson, started at the design size and
// started maximised. In each state no control the panel shows runs past the panel (or past the
// panel inside it that holds it), none is drawn over another unless the design lays one over the
// other, every caption is whole, and the study-count strip (a window of its own above the main
// window) stands over none of them, nor a word card over the cue panel or a dictation's score
// strip, and the cue panel's rows end inside its frame. A few states have a look of their own: the
// word fill's last word offers the lesson's end, and each finished test's "再次测试" stands beside
// its pass count.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QHash>
#include <QRectF>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/testing/copy_tree.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"
#include "sample/shown_in_p.h"

namespace {

namespace files = platform::files;
namespace screen = platform::testing;
using platform::forms::Control;
using platform::forms::PictureBox;
using sample_tests::shownIn;

// The control's place in the window's client area, in twips.
QRectF placeOf(const Control& c) {
    QPointF at(c.left(), c.top());
    for (const Control* p = c.container(); p; p = p->container()) {
        at += QPointF(p->left(), p->top());
    }
    return {at, QSizeF(c.width(), c.height())};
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

class SampleDidede : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), dir_.path()));
        files::setProgramFolder(dir_.path());
        platform::forms::Forms::reset();
        // The exit's end of the program leaves the test's run going.
        platform::forms::Forms::setEndAction([] {});
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 800),
                                                      QRect(0, 0, 1280, 800));
        settings_ = common::readTextFile(QStringLiteral("\\SETTING\\SetFile.dat"));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::forms::Forms::setEndAction([] { QCoreApplication::quit(); });
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        files::setProgramFolder(QString());
    }

    // The sample's settings with study mode `mode` stored (and, for a writing mode, its writing
    // sub-mode), and settings value k (from 1) as `more` gives it.
    void storeMode(int mode, const QHash<int, QString>& more = {}) {
        QStringList values = settings_.split(QLatin1Char('/'));
        ASSERT_GT(values.size(), 72);
        values[2] = QString::number(mode);
        if (mode == 4 || mode == 7 || mode == 11) {
            values[32] = mode == 4   ? QStringLiteral("2")
                         : mode == 7 ? QStringLiteral("1")
                                     : QStringLiteral("5");
        }
        for (auto k = more.begin(); k != more.end(); ++k) {
            values[k.key() - 1] = k.value();
        }
        ASSERT_TRUE(common::writeTextFile(QStringLiteral("\\SETTING\\SetFile.dat"),
                                          values.join(QLatin1Char('/'))));
    }

    // A new start with `mode` stored, its deferred passes run, maximised on request.
    Didede::Form1& started(int mode, bool maximised, const QHash<int, QString>& more = {}) {
        platform::forms::Forms::reset();
        storeMode(mode, more);
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.show();
        settle();
        if (maximised) {
            sizeTo(f, true);
        }
        return f;
    }
    // The program ended through its exit (which stores the mode, the lesson and the place) and
    // started again, as a learner ends and starts it.
    Didede::Form1& restarted(Didede::Form1& f) {
        f.ExitCommand_Click();
        platform::forms::Forms::reset();
        Didede::Form1& g = platform::forms::Forms::get<Didede::Form1>();
        g.show();
        settle();
        return g;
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
        // The two dictations' score strip belongs to the window, not to the panel, and stands
        // on it: its captions are judged with the panel's.
        PictureBox& strip = f.Picture7(27);
        const bool withStrip = (m.mode == 4 || m.mode == 11) && strip.isVisible();
        std::vector<Control*> onStrip;
        for (Control* c : f.controls()) {
            if (!c->widgetAsIs() || c->width() <= 0 || c->height() <= 0 || !readable(*c) ||
                outOfSight(*c) || underSubPanel(f, *c)) {
                continue;
            }
            if (shownIn(*c, panel)) {
                shown.push_back(c);
            } else if (withStrip && shownIn(*c, strip)) {
                shown.push_back(c);
                onStrip.push_back(c);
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
            if (!inPanel.contains(placeOf(*c)) &&
                std::find(onStrip.begin(), onStrip.end(), c) == onStrip.end()) {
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
                if (underOthersPanel(f, *shown[i], *shown[j], both) ||
                    underOthersPanel(f, *shown[j], *shown[i], both)) {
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
        // An open word card, a window above the main window, over none of the cue panel's rows
        // (the panel stands under the word the card is about) and none of the two dictations'
        // score strip (the card of a word just written opens under the typing box).
        if (platform::forms::Forms::exists<Didede::WordPictureForm>() &&
            Didede::wordPictureForm().isVisible()) {
            const Didede::WordPictureForm& card = Didede::wordPictureForm();
            const QRectF cardAt(card.left() - f.left(), card.top() - f.top(), card.width(),
                                card.height());
            for (Control* c : f.controls()) {
                const bool onCuePanel =
                    f.WordCuePicture.isVisible() && shownIn(*c, f.WordCuePicture);
                if (c->widgetAsIs() && c->width() > 0 && c->height() > 0 &&
                    (onCuePanel || std::find(onStrip.begin(), onStrip.end(), c) != onStrip.end()) &&
                    readable(*c) && !outOfSight(*c)) {
                    const QRectF both = cardAt & placeOf(*c);
                    if (both.width() > 15 && both.height() > 15) {
                        out += screen::controlName(*c).toStdString() + ": under the word card\n";
                    }
                }
            }
        }
        // The cue panel's five rows end inside its inner frame: the frames lie beneath the rows,
        // and a row run on over them cuts the panel's edge into dashes.
        if (f.WordCuePicture.isVisible()) {
            const float line = platform::forms::twipsPerPixel();
            const QRectF inside =
                placeOf(f.ModeShape(17)).adjusted(line, line, -line, -line).adjusted(-1, -1, 1, 1);
            for (int k = 1; k <= 5; ++k) {
                Control& row = f.CueOrderPicture(k);
                if (row.isVisible() && !inside.contains(placeOf(row))) {
                    const QRectF at = placeOf(row);
                    out += screen::controlName(row).toStdString() +
                           ": past the cue panel's frame (" + std::to_string(at.right()) + " > " +
                           std::to_string(inside.right()) + ")\n";
                }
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

    // Wholly under a panel that is not one of its containers: a sub-mode's panel laid over the
    // mode's own rows (meaning choice over word study's, listen-and-choose over recall's) hides
    // them from sight and from the mouse.
    static bool underSubPanel(Didede::Form1& f, Control& c) {
        Control* top = screen::topControlAt(f, c);
        if (top == nullptr || top == &c ||
            (top != &f.SelectModePicture && top != &f.SoundChineseModePicture)) {
            return false;
        }
        for (const Control* p = c.container(); p; p = p->container()) {
            if (p == top) {
                return false;
            }
        }
        return placeOf(*top).contains(placeOf(c));
    }

    // Where `a` and `b` meet (`both`), `a` lies under a panel that holds `b` and not `a`: a
    // sub-mode's panel laid over the mode's own rows, which hides `a` there.
    static bool underOthersPanel(Didede::Form1& f, Control& a, Control& b, const QRectF& both) {
        Control* top = screen::topControlAt(f, static_cast<float>(both.center().x()),
                                            static_cast<float>(both.center().y()));
        if (top == nullptr) {
            return false;
        }
        const auto holds = [](const Control* box, const Control& c) {
            for (const Control* p = c.container(); p; p = p->container()) {
                if (p == box) {
                    return true;
                }
            }
            return false;
        };
        // The sub-modes' panels: meaning choice in word study, listen-and-choose in recall.
        for (const Control* panel : {static_cast<const Control*>(&f.SelectModePicture),
                                     static_cast<const Control*>(&f.SoundChineseModePicture)}) {
            if (panel->isVisible() && (top == panel || holds(panel, *top)) && holds(panel, b) &&
                !holds(panel, a)) {
                return true;
            }
        }
        return false;
    }

    // A control a learner reads or uses: a caption, a box, a button, an icon; not a frame, a
    // rule, an underline or a panel that holds others.
    static bool readable(Control& c) {
        const QString type = c.typeName();
        if (type == QLatin1String("Label")) {
            return !static_cast<platform::forms::Label&>(c).caption().trimmed().isEmpty() &&
                   !c.name().endsWith(QLatin1String("Line"));
        }
        // Buttons go by two type names: the standard one and the one most windows use.
        return isButton(c) || type == QLatin1String("TextBox") ||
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
        // In word fill's test "提示" lies over "填写", which the test keeps out of reach.
        if (is(over, f.Command7(1)) && is(under, f.Command9)) {
            return true;
        }
        // In the two dictations' test (keyboard only) the test's buttons lie over the mouse's
        // stand-ins of the practice: "重置" over "填写" and the skip button, "提示" over "删除",
        // reverse dictation's "提示" over its "填写".
        if (f.WriteTestMode.toVal() == 1 &&
            ((is(over, f.WriteCommand(8)) &&
              (is(under, f.WriteCommand(4)) || is(under, f.WriteCommand(5)))) ||
             (is(over, f.WriteCommand(7)) && is(under, f.WriteCommand(6))) ||
             (is(over, f.BackModeCommand(4)) && is(under, f.BackModeCommand(7))))) {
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
    static bool isButton(const Control& c) {
        return dynamic_cast<const platform::forms::CommandButton*>(&c) != nullptr;
    }
    static bool samePlaceButtons(const Control& a, const Control& b) {
        return isButton(a) && isButton(b) && a.left() == b.left() && a.top() == b.top() &&
               a.container() == b.container();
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

class SampleDidedePanels : public SampleDidede, public ::testing::WithParamInterface<ModeCase> {};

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
                if (k == 1) {
                    // The cue button held: the whole sentence, the word being written shown in
                    // its box at its place, whole.
                    screen::pressMouse(f.WriteCommand(7), platform::forms::vbLeftButton, 0, 60, 60);
                    settle(1500);
                    EXPECT_TRUE(f.Text1(2).isVisible()) << "the whole sentence";
                    EXPECT_EQ(f.Text1(2).left(), f.SenWordLabel(i).left());
                    EXPECT_EQ(f.Text1(2).top(), f.SenWordLabel(i).top());
                    EXPECT_TRUE(screen::fullyVisible(f.Text1(2)))
                        << screen::notFullyVisible(f.Text1(2)).toStdString();
                    screen::releaseMouse(f.WriteCommand(7), platform::forms::vbLeftButton, 0, 60,
                                         60);
                    settle(500);
                    ASSERT_TRUE(f.WriteWordText.isVisible());
                }
                screen::typeText(f.WriteWordText, word);
                settle(500);
                look(f, "word " + std::to_string(i) + " \"" + word.toStdString() + "\" typed");
                // Each word's underline runs along the bottom of the word where it stands now,
                // moved past the box or not.
                for (int k = 1; k <= static_cast<int>(f.SenWordCount.toVal()); ++k) {
                    const platform::forms::Line& line = f.WriteWordLine(k);
                    const platform::forms::Label& label = f.WriteWordLabel(k);
                    if (!line.isVisible()) {
                        continue;
                    }
                    EXPECT_FLOAT_EQ(line.x1(), label.left()) << "underline " << k;
                    EXPECT_FLOAT_EQ(line.x2(), label.left() + label.width()) << "underline " << k;
                    EXPECT_FLOAT_EQ(line.y1(), label.top() + label.height()) << "underline " << k;
                }
                screen::typeText(f.WriteWordText, QStringLiteral(" "));
                settle(500);
            }
            look(f, "the first sentence written");
            // Written whole, every word and mark back on its place in the line: no room kept
            // for the typing box that has gone.
            ASSERT_TRUE(f.Picture7(5).isVisible()) << "the sentence's end";
            for (int k = 1; k <= static_cast<int>(f.SenWordCount.toVal()); ++k) {
                EXPECT_EQ(f.WriteWordLabel(k).left(), f.SenWordLabel(k).left()) << "label " << k;
            }
            // The next sentence filled by the held "填写", word after word to its end: the same.
            f.SenNextCommand_Click();
            settle();
            screen::pressMouse(f.WriteCommand(5), platform::forms::vbLeftButton, 0, 60, 60);
            for (int k = 0; k < 40 && !f.Picture7(5).isVisible(); ++k) {
                settle(100);
            }
            ASSERT_TRUE(f.Picture7(5).isVisible()) << "the sentence's end";
            look(f, "the second sentence filled");
            for (int k = 1; k <= static_cast<int>(f.SenWordCount.toVal()); ++k) {
                EXPECT_EQ(f.WriteWordLabel(k).left(), f.SenWordLabel(k).left()) << "label " << k;
            }
            screen::releaseMouse(f.WriteCommand(5), platform::forms::vbLeftButton, 0, 60, 60);
            settle();
        }
        // The other size and back, where the learner is.
        const auto sizeChanges = [&](Didede::Form1& w, const std::string& where) {
            const bool normal = w.MaxCommand.isVisible();
            sizeTo(w, normal);
            look(w, where + (normal ? ", maximised" : ", restored"));
            sizeTo(w, !normal);
            look(w, where + (normal ? ", restored" : ", maximised again"));
        };
        sizeChanges(f, "at the start");
        stepOn(f, m.mode);
        settle();
        look(f, "one step on");
        // Ended in the middle of the lesson and started again: the mode, the lesson and the place
        // as the exit stored them.
        Didede::Form1* at = &restarted(f);
        look(*at, "started again after one step on");
        // Every sentence (word) of the lesson, the size changed at each.
        for (int step = 2; step < 200 && canStepOn(*at, m.mode); ++step) {
            stepOn(*at, m.mode);
            settle(500);
            const std::string where = "step " + std::to_string(step);
            look(*at, where);
            sizeChanges(*at, where);
        }
        settle();
        look(*at, "at the last sentence");
        sizeChanges(*at, "at the last sentence");
        at = &restarted(*at);
        look(*at, "started again at the last sentence");
        at->IntoNextLesson();
        settle();
        look(*at, "in the next lesson");
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStudyMode, SampleDidedePanels, testing::ValuesIn(kModes), modeName);

// A test of the lesson as a learner takes it: the settings that put the mode in its test, the
// panel it shows in, the key target, and the pass label, icon and "再次测试" of its results row.
struct TestCase {
    const char* name;
    int mode;
    PictureBox Didede::Form1::*panel;
    QHash<int, QString> settings;
    int pass, icon, link;
};

const TestCase kTests[] = {
    {"dictation", 4, &Didede::Form1::WriteWordModePicture, {{42, "1"}}, 296, 36, 297},
    {"reverseDictation", 11, &Didede::Form1::BackModePicture, {{42, "1"}}, 296, 36, 297},
    {"wordFill", 9, &Didede::Form1::CurrentWordModePicture, {{48, "1"}, {158, "1"}}, 303, 34, 262},
    {"meaningChoice", 6, &Didede::Form1::VoiceModePicture, {{72, "3"}}, 322, 62, 330},
    {"listenAndChoose", 8, &Didede::Form1::ClickWordModePicture, {{137, "2"}}, 348, 75, 356},
};

class SampleDidedeTests : public SampleDidede, public ::testing::WithParamInterface<TestCase> {
  protected:
    // The control the learner's keys go to in the test.
    static Control& keyTarget(Didede::Form1& f, int mode) {
        switch (mode) {
            case 4:
                return f.WriteWordText;
            case 11:
                return f.BackText;
            case 9:
                return f.CurrentWordWriteText;
            default:
                return f.SenNextCommand;
        }
    }
    // The current item answered as a learner answers it: every word of the sentence typed, the
    // word typed, or the first option chosen (right or wrong, an answer ends the item). In the
    // two dictations each word is looked at once written, with the card it opens, before the
    // blank goes on; what is wrong there is added to `typed`.
    void answer(Didede::Form1& f, const ModeCase& m, std::string& typed) {
        const int mode = m.mode;
        const auto wordDone = [&](Control& box, int i) {
            const QString word = f.SenWordLabel(i).caption().trimmed();
            screen::typeText(box, word);
            settle(300);
            const std::string seen = faults(f, m);
            if (!seen.empty()) {
                typed += "\"" + word.toStdString() + "\" written: " + seen;
            }
            screen::typeText(box, QStringLiteral(" "));
            settle(300);
        };
        if (mode == 4) {
            for (int k = 0; k < 40 && f.WriteWordText.isVisible() && !f.Picture7(5).isVisible();
                 ++k) {
                wordDone(f.WriteWordText, static_cast<int>(f.WriteWordIndex.toVal()));
            }
        } else if (mode == 11) {
            for (int k = 0; k < 40 && f.BackText.isVisible() && !f.Picture7(2).isVisible(); ++k) {
                const int i = static_cast<int>(f.BackIndex.toVal());
                if (i < 1 || !f.SenWordLabel.isLoaded(i)) {
                    break;
                }
                wordDone(f.BackText, i);
            }
        } else if (mode == 9) {
            const int i = static_cast<int>(f.CurrentWriteIndex.toVal());
            if (f.CurrentWordWriteText.isVisible() && i >= 1) {
                screen::typeText(f.CurrentWordWriteText, f.SenWordLabel(i).caption().trimmed());
            }
        } else if (mode == 6) {
            if (f.Label5(1).isVisible()) {
                screen::click(f.Label5(1));
            }
        } else if (mode == 8) {
            if (f.Label8(1).isVisible()) {
                screen::click(f.Label8(1));
            }
        }
        settle(500);
    }
};

// Every test through a pass of the lesson, answered item by item as a learner answers, then on
// into the next lesson by PageDown, at the design size and maximised: the panel laid out at every
// item, at the end of the pass (the pass label, its icon and "再次测试" in that order on one row,
// all drawn whole) and in the next lesson.
TEST_P(SampleDidedeTests, APassToItsEndAndPageDownIntoTheNextLesson) {
    const TestCase& t = GetParam();
    const ModeCase m{t.mode, t.panel, -1};
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        QHash<int, QString> settings = t.settings;
        settings.insert(73, QStringLiteral("True"));
        Didede::Form1& f = started(t.mode, maximised, settings);
        const auto look = [&](const std::string& state) {
            EXPECT_EQ(faults(f, m), "") << t.name << ", " << state;
        };
        look("the test started");
        Control& link = f.Label1(t.link);
        for (int item = 1; item < 100 && !link.isVisible(); ++item) {
            std::string typed;
            answer(f, m, typed);
            EXPECT_EQ(typed, "") << t.name << ", item " << item << " written word by word";
            look("item " + std::to_string(item) + " answered");
            const double word = f.CurrentWriteIndex.toVal();
            if (t.mode == 9) {
                // The word written whole: the blank goes on to the next.
                screen::typeText(f.CurrentWordWriteText, QStringLiteral(" "));
                settle(500);
            }
            if (link.isVisible() || (t.mode == 9 && f.CurrentWriteIndex.toVal() != word)) {
                continue;
            }
            if (!canStepOn(f, t.mode)) {
                break;
            }
            stepOn(f, t.mode);
            settle(500);
        }
        settle();
        ASSERT_TRUE(link.isVisible()) << t.name << ": the pass is at its end";
        look("the end of the pass");
        Control& pass = f.Label1(t.pass);
        Control& icon = f.IconImage(t.icon);
        for (Control* shown : {&pass, &icon, &link}) {
            EXPECT_TRUE(screen::fullyVisible(*shown))
                << t.name << ": " << screen::notFullyVisible(*shown).toStdString();
        }
        EXPECT_TRUE(screen::inkIn(icon)) << t.name << ": the pass icon drawn";
        EXPECT_EQ(link.container(), pass.container()) << t.name;
        EXPECT_FLOAT_EQ(link.top(), pass.top()) << t.name << ": one row";
        const float r = f.DpiRatio;
        const float afterPass = icon.left() - (pass.left() + pass.width());
        const float afterIcon = link.left() - (icon.left() + icon.width());
        EXPECT_GE(afterPass, 0) << t.name;
        EXPECT_LE(afterPass, 120 * r) << t.name;
        EXPECT_GE(afterIcon, 0) << t.name;
        EXPECT_LE(afterIcon, 120 * r) << t.name << ": 再次测试 far from its pass";
        // A score window the end opened is closed as the learner closes it.
        screen::pressKey(keyTarget(f, t.mode), platform::forms::vbKeySpace);
        settle();
        const double lesson = f.LessonIndex.toVal();
        for (int k = 0; k < 100 && f.LessonIndex.toVal() == lesson; ++k) {
            screen::pressKey(keyTarget(f, t.mode), platform::forms::vbKeyPageDown);
            settle(500);
        }
        ASSERT_NE(f.LessonIndex.toVal(), lesson) << t.name << ": in the next lesson";
        settle();
        look("in the next lesson by PageDown");
        screen::pressKey(keyTarget(f, t.mode), platform::forms::vbKeyPageDown);
        settle();
        look("in the next lesson, one PageDown on");
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTest, SampleDidedeTests, testing::ValuesIn(kTests),
                         [](const testing::TestParamInfo<TestCase>& info) {
                             return std::string(info.param.name);
                         });

// Recall with a word's card open, then "重置" and F5 (the whole word as a cue), in both recall
// sub-modes that open cards, at the design size and maximised: the cue panel under the word
// stands clear of any card, every row of it in sight.
TEST_F(SampleDidede, RecallsCuePanelAfterAResetWithACardOpen) {
    const ModeCase& recall = kModes[6];
    ASSERT_EQ(recall.mode, 8);
    for (const char* subMode : {"0", "1"}) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(std::string("sub-mode ") + subMode + (maximised ? ", maximised" : ""));
            Didede::Form1& f = started(8, maximised, {{137, QString::fromLatin1(subMode)}});
            int word = 0;
            for (int i = 1; i <= static_cast<int>(f.SenWordCount.toVal()) && word == 0; ++i) {
                const QString text = f.ClickWordLabel(i).caption().trimmed();
                if (!text.isEmpty() && text.at(0).isLetter()) {
                    word = i;
                }
            }
            ASSERT_GT(word, 0);
            // Shown, then its card opened, the pointer on the word as the learner's is (the card
            // opens beside the pointer).
            QWidget* at = f.ClickWordLabel(word).widget();
            ASSERT_NE(at, nullptr);
            QCursor::setPos(at->mapToGlobal(at->rect().center()));
            screen::click(f.ClickWordLabel(word));
            settle(500);
            screen::click(f.ClickWordLabel(word), subMode == std::string("0")
                                                      ? platform::forms::vbLeftButton
                                                      : platform::forms::vbRightButton);
            settle(500);
            ASSERT_TRUE(platform::forms::Forms::exists<Didede::WordPictureForm>() &&
                        Didede::wordPictureForm().isVisible())
                << "the word's card";
            ASSERT_TRUE(f.ClickWordModeCommand(4).isVisible());
            screen::click(f.ClickWordModeCommand(4));
            settle(500);
            EXPECT_EQ(faults(f, recall), "") << "after 重置";
            screen::pressKey(f.SenNextCommand, 116);
            settle(500);
            EXPECT_EQ(faults(f, recall), "") << "after 重置 and F5";
            // The card opened again on the shown word, then F5.
            screen::click(f.ClickWordLabel(word));
            settle(500);
            screen::click(f.ClickWordLabel(word), subMode == std::string("0")
                                                      ? platform::forms::vbLeftButton
                                                      : platform::forms::vbRightButton);
            settle(500);
            screen::pressKey(f.SenNextCommand, 116);
            settle(500);
            EXPECT_EQ(faults(f, recall), "") << "F5 with a card open";
        }
    }
}

// A start on a mode kept at one dictation while the learner's writing kind is the other (a mode
// kept at the exam's dictation, say), in the test, at the design size and maximised: the panel
// of the learner's kind, its score strip where a start on that kind puts it, from the start on.
TEST_F(SampleDidede, TheScoreStripStandsInItsPlaceAfterAStartOnTheOtherDictation) {
    const struct {
        const char* name;
        int kept, shown;
        const char* writing;  // the writing kind that shows `shown`
        const ModeCase& panel;
    } cases[] = {
        {"kept at reverse dictation, writing the dictation", 11, 4, "2", kModes[3]},
        {"kept at the dictation, writing reverse dictation", 4, 11, "5", kModes[9]},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.panel.mode, c.shown) << c.name;
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (maximised ? ", maximised" : ", design size"));
            float expected = 0;
            {
                Didede::Form1& f = started(c.shown, maximised, {{42, QStringLiteral("1")}});
                ASSERT_TRUE(f.Picture7(27).isVisible());
                expected = f.Picture7(27).top();
            }
            Didede::Form1& f =
                started(c.kept, maximised,
                        {{33, QString::fromLatin1(c.writing)}, {42, QStringLiteral("1")}});
            ASSERT_EQ(static_cast<int>(f.ModeIndex.toVal()), c.shown);
            ASSERT_TRUE(f.Picture7(27).isVisible());
            EXPECT_FLOAT_EQ(f.Picture7(27).top(), expected) << "the score strip";
            EXPECT_EQ(faults(f, c.panel), "");
        }
    }
}

// A sentence put into the notebook by Shift and a click, then the notice's "打开笔记本", at the
// design size and maximised: the notebook opens in the full text, and the course tree shows it
// selected, its row and its course's row whole in the tree's box.
TEST_F(SampleDidede, OpenNotebookShowsTheNotebookInTheTree) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        // The sample's notebook folder, empty, as the program folder holds it (the copy leaves
        // empty folders out).
        ASSERT_TRUE(QDir().mkpath(files::resolve(QStringLiteral("\\Book\\我的笔记本"))));
        Didede::Form1& f = started(1, maximised);
        const float treeTop = f.TreeView1.top();
        // The learner's Shift and click on a sentence of the full text (another one the second
        // time: the first is in the notebook already).
        const int count = f.AllWordTextLabel.ubound();
        for (int k = 1; k <= count && !f.Picture7(23).isVisible(); ++k) {
            const int i = maximised ? count + 1 - k : k;
            const QString text = f.AllWordTextLabel(i).caption().trimmed();
            if (f.AllWordTextLabel(i).isVisible() && text.size() > 1 && text.at(0).isLetter()) {
                // Shift held: its key down marks the next click as one for the notebook.
                int shift = platform::forms::vbKeyShift;
                f.Form_KeyDown(shift, 1);
                screen::click(f.AllWordTextLabel(i), platform::forms::vbLeftButton, 1);
                break;
            }
        }
        ASSERT_TRUE(f.Picture7(23).isVisible())
            << "the notice; " << screen::lastMessageText(dialogs).toStdString();
        ASSERT_TRUE(f.Command12(11).isVisible());
        screen::click(f.Command12(11));
        settle();
        auto* tree = qobject_cast<QTreeWidget*>(f.TreeView1.widget());
        ASSERT_NE(tree, nullptr);
        const QTreeWidgetItem* notebook = tree->currentItem();
        ASSERT_NE(notebook, nullptr);
        EXPECT_EQ(notebook->text(0), QStringLiteral("笔记本1"));
        const QRect rows = tree->viewport()->rect();
        const auto inSight = [&rows](const QRect& row) {
            return row.height() > 0 && row.top() >= rows.top() && row.bottom() <= rows.bottom();
        };
        const QRect at = tree->visualItemRect(notebook);
        EXPECT_TRUE(inSight(at)) << "the open notebook in the tree: row " << at.y() << "+"
                                 << at.height() << " in " << rows.height();
        ASSERT_NE(notebook->parent(), nullptr);
        EXPECT_TRUE(inSight(tree->visualItemRect(notebook->parent()))) << "and its course above it";
        EXPECT_TRUE(screen::fullyVisible(f.TreeView1))
            << screen::notFullyVisible(f.TreeView1).toStdString();
        // A notebook sentence without a video: the tree stays at the top of the left column.
        EXPECT_FLOAT_EQ(f.TreeView1.top(), treeTop);
    }
}

// The hints of a first start's clicks on the full text ("如果不能朗读请点击 这里 更换发音引擎"
// after the second) go when the learner chooses from a menu, and when a word card opens.
TEST_F(SampleDidede, TheClickHintsGoAtAMenuChoiceAndAtAWordCard) {
    for (const bool card : {false, true}) {
        SCOPED_TRACE(card ? "a word card" : "a menu choice");
        Didede::Form1& f = started(1, false);
        f.StartCount = 1;
        int word = 0;
        for (int i = 1; i <= f.AllWordTextLabel.ubound() && word == 0; ++i) {
            const QString text = f.AllWordTextLabel(i).caption().trimmed();
            if (f.AllWordTextLabel(i).isVisible() && text.size() > 1 && text.at(0).isLetter()) {
                word = i;
            }
        }
        ASSERT_GT(word, 0);
        screen::click(f.AllWordTextLabel(word));
        settle(500);
        screen::click(f.AllWordTextLabel(word));
        settle(500);
        ASSERT_TRUE(f.Picture7(30).isVisible()) << "the second click's hint";
        if (card) {
            screen::click(f.AllWordTextLabel(word), platform::forms::vbRightButton);
            settle(500);
            ASSERT_TRUE(platform::forms::Forms::exists<Didede::WordPictureForm>() &&
                        Didede::wordPictureForm().isVisible())
                << "the word's card";
        } else {
            ASSERT_TRUE(f.EnglishClickLabel(1).isVisible()) << "the new-word list";
            dialogs.queueMenuPick(QStringLiteral("查看单词详解"));
            screen::click(f.EnglishClickLabel(1), platform::forms::vbRightButton);
            settle(500);
            ASSERT_EQ(f.ModeIndex.toVal(), 6) << "the choice made";
        }
        EXPECT_FALSE(f.Picture7(30).isVisible());
        EXPECT_FALSE(f.Picture7(41).isVisible());
    }
}

// The caption strip at the window's top right ends with "退出": nothing of the strip's row runs
// on past the exit button to be cut at the window's edge, at the design size and maximised.
TEST_F(SampleDidede, TheCaptionStripEndsWithTheExitButton) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Didede::Form1& f = started(1, maximised);
        EXPECT_TRUE(screen::fullyVisible(f.ExitCommand))
            << screen::notFullyVisible(f.ExitCommand).toStdString();
        const QRectF exit = placeOf(f.ExitCommand);
        for (Control* c : f.controls()) {
            // The edge grips (captionless labels along the window's edges) are meant to end there.
            const bool panelOrText =
                dynamic_cast<PictureBox*>(c) != nullptr ||
                (dynamic_cast<platform::forms::Label*>(c) != nullptr && readable(*c)) ||
                isButton(*c);
            if (!panelOrText || !c->widgetAsIs() || !c->isVisible() || c->width() <= 0 ||
                c->height() <= 0) {
                continue;
            }
            bool shown = true;
            for (const Control* p = c->container(); p; p = p->container()) {
                shown = shown && p->isVisible();
            }
            const QRectF at = placeOf(*c);
            if (shown && at.top() < exit.bottom() && at.bottom() > exit.top() &&
                at.right() > exit.right() + 15) {
                ADD_FAILURE() << screen::controlName(*c).toStdString() << " runs past 退出 to "
                              << at.right() << " (退出 ends at " << exit.right()
                              << ", the window at " << f.width() << ")";
            }
        }
    }
}

// Word fill at the lesson's last new word, reached by writing each new word, maximised and
// restored there: the button a click at the next-word place reaches says what the click does
// ("下一课" opens the next lesson, "首词" goes back to the first new word), with "自动跳转下一课"
// ticked and not, in practice and in the test.
TEST_F(SampleDidede, WordFillsLastWordButtonSaysWhatItDoesAfterASizeChange) {
    for (const bool nextLesson : {true, false}) {
        for (const bool test : {true, false}) {
            SCOPED_TRACE(nextLesson ? "自动跳转下一课" : "no automatic next lesson");
            SCOPED_TRACE(test ? "test" : "practice");
            Didede::Form1& f =
                started(9, false, {{73, nextLesson ? "True" : "False"}, {48, test ? "1" : "0"}});
            ASSERT_EQ(Didede::form2().AutoNextLesson.isChecked(), nextLesson);
            for (int k = 0; k < 50 && f.Command1.isEnabled(); ++k) {
                const int i = static_cast<int>(f.CurrentWriteIndex.toVal());
                screen::typeText(f.CurrentWordWriteText, f.SenWordLabel(i).caption().trimmed());
                settle(500);
                screen::typeText(f.CurrentWordWriteText, QStringLiteral(" "));
                settle(500);
            }
            settle();
            ASSERT_FALSE(f.Command1.isEnabled()) << "at the last new word";
            sizeTo(f, true);
            sizeTo(f, false);
            const Control* reached = screen::topControlAt(f, f.Command1);
            ASSERT_NE(reached, nullptr);
            const auto* button = dynamic_cast<const platform::forms::CommandButton*>(reached);
            ASSERT_NE(button, nullptr) << screen::controlName(*reached).toStdString();
            EXPECT_EQ(button->caption(),
                      nextLesson ? QStringLiteral("下一课") : QStringLiteral("首词"))
                << screen::controlName(*reached).toStdString();
            const double lesson = f.LessonIndex.toVal();
            screen::clickPlaceOnScreen(f.Command1);
            settle();
            if (nextLesson) {
                EXPECT_EQ(f.LessonIndex.toVal(), lesson + 1);
            } else {
                EXPECT_EQ(f.LessonIndex.toVal(), lesson);
                EXPECT_TRUE(f.Command1.isEnabled()) << "back at the first new word";
            }
        }
    }
}

// "查看单词详解" on a new word of the new-word list: word study shows the word with its new-word
// badge and, after it, the notice that a click returns to the full text; neither over the other,
// both whole, the notice beside the badge, at the design size and maximised.
TEST_F(SampleDidede, TheWordDetailsReturnNoticeStandsAfterTheNewWordBadge) {
    const ModeCase& wordStudy = kModes[4];
    ASSERT_EQ(wordStudy.mode, 6);
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Didede::Form1& f = started(1, maximised);
        ASSERT_TRUE(f.EnglishClickLabel(1).isVisible()) << "the new-word list";
        dialogs.queueMenuPick(QStringLiteral("查看单词详解"));
        screen::click(f.EnglishClickLabel(1), platform::forms::vbRightButton);
        settle();
        ASSERT_EQ(f.ModeIndex.toVal(), 6);
        const Control& notice = f.Picture7(63);
        const Control& badge = f.Picture7(48);
        ASSERT_TRUE(notice.isVisible());
        ASSERT_TRUE(badge.isVisible()) << "a new word";
        EXPECT_EQ(faults(f, wordStudy), "");
        EXPECT_TRUE(screen::fullyVisible(f.Picture7(63)))
            << screen::notFullyVisible(f.Picture7(63)).toStdString();
        const float gap = notice.left() - (badge.left() + badge.width());
        EXPECT_GE(gap, 0) << "the notice after the badge";
        EXPECT_LE(gap, 600 * f.DpiRatio) << "beside it";
    }
}

// The records of the lesson shown with every result a finished test writes into them: the
// dictation's score of each sentence, the word fill's or the meaning choice's mark of each new
// word (the tokens marked "◆"); all but record `open`, which the learner then takes.
void finishTestOfTheLesson(Didede::Form1& f, int mode, int open = 0) {
    namespace lessons = Didede::lessons;
    const int records = static_cast<int>(f.AllSenCount.toVal());
    ASSERT_GT(records, 0);
    for (int i = 1; i <= records; ++i) {
        if (i == open) {
            continue;
        }
        QString record = f.BasicLabel(i).caption();
        if (mode == 4) {
            record = lessons::replaceRecordField(record, lessons::kDictationScoreField,
                                                 QStringLiteral("90"));
        } else if (mode == 8) {
            record = lessons::replaceRecordField(record, lessons::kListenChoiceField,
                                                 QStringLiteral("（正确）"));
        } else {
            const int at = mode == 9 ? lessons::kTokenSpellingResult : lessons::kTokenChoiceResult;
            const QString mark =
                mode == 9 ? QStringLiteral("（拼写正确）") : QStringLiteral("（选择正确）");
            QStringList tokens = record.split(QLatin1Char('^'));
            for (QString& token : tokens) {
                QStringList parts = token.split(QLatin1Char('$'));
                if (parts.size() > lessons::kTokenNewWordMark &&
                    parts[lessons::kTokenNewWordMark] == QStringLiteral("◆")) {
                    while (parts.size() <= at) {
                        parts << QString();
                    }
                    parts[at] = mark;
                    token = parts.join(QLatin1Char('$'));
                }
            }
            record = tokens.join(QLatin1Char('^'));
        }
        f.BasicLabel(i).setCaption(record);
    }
    f.SaveData();
}

// A finished test of the lesson, the program started in it: its "再次测试" stands right after its
// pass icon, which stands right after the pass label "[第n遍]", all three whole in the results
// row, at the design size and maximised, at the first pass and at a pass of two digits (the
// label wider than the one the lesson's summaries were placed after); a click on the link
// starts the next pass.
TEST_F(SampleDidede, AFinishedTestsRetestLinkStandsBesideItsPassLabel) {
    namespace lessons = Didede::lessons;
    const struct {
        int mode;
        int pass, icon, link;
        int field;
    } cases[] = {{4, 296, 36, 297, lessons::kWritePasses},
                 {9, 303, 34, 262, lessons::kWordFillPasses},
                 {6, 322, 62, 330, lessons::kSelectPasses},
                 {8, 348, 75, 356, lessons::kChoicePasses}};
    for (const auto& c : cases) {
        for (const int earlier : {0, 10}) {
            for (const bool maximised : {false, true}) {
                SCOPED_TRACE("mode " + std::to_string(c.mode) + (maximised ? ", maximised" : "") +
                             ", " + std::to_string(earlier) + " passes before");
                // In test: the dictation's and the word fill's test, the word panel's meaning
                // choice, recall's listen-and-choose.
                const QHash<int, QString> test = {
                    {42, "1"}, {48, "1"}, {72, "3"}, {158, "1"}, {137, "2"}};
                Didede::Form1& first = started(c.mode, false, test);
                if (earlier > 0) {
                    ASSERT_TRUE(
                        first.SetStudyListField(c.field, QString(earlier + 1, QLatin1Char('$'))));
                }
                // The dictation's last sentence is written by the learner: the pass ends there.
                finishTestOfTheLesson(first, c.mode, c.mode == 4 ? 1 : 0);
                if (HasFatalFailure()) {
                    return;
                }
                Didede::Form1& f = restarted(first);
                if (maximised) {
                    sizeTo(f, true);
                }
                ASSERT_EQ(f.ModeIndex.toVal(), c.mode);
                Control& pass = f.Label1(c.pass);
                Control& icon = f.IconImage(c.icon);
                Control& link = f.Label1(c.link);
                if (c.mode == 4) {
                    ASSERT_FALSE(link.isVisible()) << "one sentence to write";
                    f.SenFrist();
                    settle();
                    for (int k = 0; k < 20 && f.WriteWordText.isVisible(); ++k) {
                        const int i = static_cast<int>(f.WriteWordIndex.toVal());
                        screen::typeText(f.WriteWordText, f.SenWordLabel(i).caption().trimmed());
                        settle(500);
                        screen::typeText(f.WriteWordText, QStringLiteral(" "));
                        settle(500);
                    }
                    settle();
                }
                ASSERT_TRUE(link.isVisible()) << "the test is finished";
                for (Control* shown : {&pass, &icon, &link}) {
                    EXPECT_TRUE(screen::fullyVisible(*shown))
                        << screen::notFullyVisible(*shown).toStdString();
                }
                EXPECT_EQ(link.container(), pass.container());
                EXPECT_FLOAT_EQ(link.top(), pass.top()) << "one row";
                const float r = f.DpiRatio;
                const float afterPass = icon.left() - (pass.left() + pass.width());
                const float afterIcon = link.left() - (icon.left() + icon.width());
                EXPECT_GE(afterPass, 0);
                EXPECT_LE(afterPass, 120 * r);
                EXPECT_GE(afterIcon, 0);
                EXPECT_LE(afterIcon, 120 * r) << "再次测试 far from its pass";
                const int passNow = f.Label1(c.pass).caption().mid(2).chopped(2).toInt();
                screen::clickOnScreen(link);
                settle();
                EXPECT_FALSE(link.isVisible()) << "the test starts again";
                EXPECT_EQ(f.Label1(c.pass).caption(), QStringLiteral("[第%1遍]").arg(passNow + 1));
            }
        }
    }
}

}  // namespace
