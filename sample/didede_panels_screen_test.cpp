// Every study mode's panel laid out for the state it is shown in, on a copy of the sample folder:
// opened from the full text, the program started in it, maximised, restored, at every sentence
// (or word) of the lesson and maximised and restored there, ended and started again in the
// middle and at the last sentence, and in the next lesson, started at the design size and
// started maximised. In each state no control the panel shows runs past the panel (or past the
// panel inside it that holds it), none is drawn over another unless the design lays one over the
// other, every caption is whole, and the study-count strip (a window of its own above the main
// window) stands over none of them. A few states have a look of their own: the word fill's last
// word offers the lesson's end, and each finished test's "再次测试" stands beside its pass count.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>
#include <QRectF>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "Didede/lessons/lesson_record.h"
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
            screen::clickOnScreen(f.Command1);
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
// row, at the design size and maximised; a click on the link starts the next pass.
TEST_F(SampleDidede, AFinishedTestsRetestLinkStandsBesideItsPassLabel) {
    const struct {
        int mode;
        int pass, icon, link;
    } cases[] = {{4, 296, 36, 297}, {9, 303, 34, 262}, {6, 322, 62, 330}};
    for (const auto& c : cases) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE("mode " + std::to_string(c.mode) + (maximised ? ", maximised" : ""));
            // In test: the dictation's and the word fill's test, the word panel's meaning choice.
            const QHash<int, QString> test = {{42, "1"}, {48, "1"}, {72, "3"}};
            Didede::Form1& first = started(c.mode, false, test);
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

}  // namespace
