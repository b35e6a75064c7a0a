// Didede's main window on a copy of the sample folder, mode by mode, as a learner sees it after
// the event loop has painted: the mode's panel and its hint row shown whole, no control of another
// panel standing over it, the tabs and the caption buttons seen and reached by a press, a click on
// a tab changing the mode, a step painting the new sentence's words, a word on the page and a word
// of the full text taking the press. At the design size and maximised; the same tests run again
// on a 120-dpi screen in their own process.
#include <gtest/gtest.h>
#include <cmath>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <utility>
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

bool copySampleFolder(const QString& to) {
    return platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), to);
}

// The control's place in the window's client area, in twips.
QPointF placeOf(const Control& c) {
    QPointF at(c.left(), c.top());
    for (const Control* p = c.container(); p; p = p->container()) {
        at += QPointF(p->left(), p->top());
    }
    return at;
}

QPointF centreOf(const Control& c) {
    return placeOf(c) + QPointF(c.width() / 2, c.height() / 2);
}

// The control a press at `at` (client twips) reaches.
Control* topAt(platform::forms::Form& window, const QPointF& at) {
    return screen::topControlAt(window, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

bool inside(const Control* c, const Control& container) {
    for (; c; c = c->container()) {
        if (c == &container) {
            return true;
        }
    }
    return false;
}

std::string nameOf(const Control* c) {
    return c ? screen::controlName(*c).toStdString() : std::string("nothing");
}

// The controls named, as one list to walk.
template <class... C>
std::vector<Control*> each(C&... controls) {
    return {static_cast<Control*>(&controls)...};
}

// One study mode: its tab, its panel and the labels of its hint row.
using WordLabels = Didede::Form1::LabelArray Didede::Form1::*;

struct ModeCase {
    int mode;
    PictureBox Didede::Form1::*panel;
    std::vector<int> hintLabels;
    // The labels its panel shows the sentence's words in (recall and ordering mask them), or
    // none.
    WordLabels words;
};

const ModeCase kModes[] = {
    {1, &Didede::Form1::AllWordModePicture, {266, 267}, nullptr},
    {2, &Didede::Form1::SenModePicture, {38, 9}, &Didede::Form1::SenWordLabel},
    {3, &Didede::Form1::TextModePicture, {}, nullptr},
    // Dictation keeps the sentence's words under its typing box.
    {4, &Didede::Form1::WriteWordModePicture, {42, 71}, nullptr},
    {6, &Didede::Form1::VoiceModePicture, {11, 150, 147}, nullptr},
    {7, &Didede::Form1::WriteModePicture, {14, 10}, nullptr},
    {8, &Didede::Form1::ClickWordModePicture, {41, 43}, nullptr},
    {9, &Didede::Form1::CurrentWordModePicture, {48, 49}, &Didede::Form1::CurrentWordSenLabel},
    {10, &Didede::Form1::OrderModePicture, {65}, nullptr},
    {11, &Didede::Form1::BackModePicture, {70, 83}, nullptr},
    {13, &Didede::Form1::ImageModePicture, {}, nullptr},
};

struct WindowCase {
    const char* name;
    bool maximised;
};

const WindowCase kWindows[] = {{"design size", false}, {"maximised", true}};

class SampleDidedeModes : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(copySampleFolder(dir_.path()));
        files::setProgramFolder(dir_.path());
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 800),
                                                      QRect(0, 0, 1280, 800));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        files::setProgramFolder(QString());
    }

    // Value `number` (counted from 1) of the stored settings line set to `text`.
    static ::testing::AssertionResult storeSetting(int number, const QString& text) {
        const QString path = QStringLiteral("\\SETTING\\SetFile.dat");
        QStringList values = common::readTextFile(path).split(QLatin1Char('/'));
        if (values.size() <= number) {
            return ::testing::AssertionFailure()
                   << "the settings line has " << values.size() << " values, not value " << number;
        }
        values[number - 1] = text;
        if (!common::writeTextFile(path, values.join(QLatin1Char('/')))) {
            return ::testing::AssertionFailure() << "the settings line is not written";
        }
        return ::testing::AssertionSuccess();
    }

    // The window started in `mode` and shown, its deferred start pass run, maximised on request.
    Didede::Form1& started(int mode, bool maximised) {
        EXPECT_TRUE(storeSetting(3, QString::number(mode)));
        // The three writing exercises share one tab: the writing sub-mode (value 33) names the
        // one that opens.
        if (mode == 4 || mode == 7 || mode == 11) {
            EXPECT_TRUE(storeSetting(33, mode == 4   ? QStringLiteral("2")
                                         : mode == 7 ? QStringLiteral("1")
                                                     : QStringLiteral("5")));
        }
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.show();
        clock.advance(2000);
        if (maximised && f.MaxCommand.isVisible()) {
            screen::click(f.MaxCommand);
            clock.advance(2000);
        }
        screen::paintNow();
        return f;
    }

    // `look` at the window started in `mode` at the design size, then at one started maximised,
    // with `settings` (value number and text) stored before each start. A fatal failure ends the
    // walk.
    using Settings = std::vector<std::pair<int, QString>>;
    void inEachWindow(int mode, const std::function<void(Didede::Form1&)>& look,
                      const Settings& settings = {}) {
        for (const WindowCase& window : kWindows) {
            SCOPED_TRACE(window.name);
            for (const auto& [number, text] : settings) {
                ASSERT_TRUE(storeSetting(number, text));
            }
            look(started(mode, window.maximised));
            platform::forms::Forms::reset();
            if (HasFatalFailure()) {
                return;
            }
        }
    }

    // A click on `c`, the clock run on by `ms`, the window painted.
    void clickAndPaint(Control& c, int ms) {
        screen::click(c);
        clock.advance(ms);
        screen::paintNow();
    }

    // Seen whole and reached by a press at its centre (or by a control inside it).
    static void expectSeenAndReached(Didede::Form1& f, Control& c) {
        EXPECT_EQ(screen::notFullyVisible(c).toStdString(), "") << nameOf(&c);
        const QPointF at = centreOf(c);
        Control* top = topAt(f, at);
        EXPECT_TRUE(inside(top, c)) << nameOf(&c) << " is under " << nameOf(top);
    }

    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;

  private:
    QTemporaryDir dir_;
};

TEST_F(SampleDidedeModes, EachModesPanelShowsWholeWithNothingOfAnotherPanelOverIt) {
    // Each mode's window is looked at in its design size, then maximised: the same window as one
    // started maximised, with half the starts.
    for (const ModeCase& m : kModes) {
        Didede::Form1& f = started(m.mode, false);
        for (const WindowCase& window : kWindows) {
            SCOPED_TRACE(testing::Message() << "mode " << m.mode << ", " << window.name);
            if (window.maximised && f.MaxCommand.isVisible()) {
                clickAndPaint(f.MaxCommand, 2000);
            }
            ASSERT_EQ(f.ModeIndex.toVal(), m.mode);
            PictureBox& panel = f.*m.panel;
            EXPECT_EQ(screen::notFullyVisible(panel).toStdString(), "");
            for (int i : m.hintLabels) {
                EXPECT_EQ(screen::notFullyVisible(f.Label1(i)).toStdString(), "") << i;
            }
            // Every button the panel shows is seen whole: its bar above the hint row, nothing
            // of the panel over it. A look-alike under its twin (same caption, same place) is
            // seen as the twin.
            std::vector<platform::forms::CommandButton*> buttons;
            for (Control* c : f.controls()) {
                auto* b = dynamic_cast<platform::forms::CommandButton*>(c);
                // The word panel's look-alike previous-word button is kept off the panel; only
                // the first-sentence switch brings it out.
                const bool keptOff = m.mode == 6 && b == &f.VoiceModeCommand(5);
                // Word fill's test lays "提示" over "填写", which the test takes out of reach.
                const bool testCovers =
                    m.mode == 9 && b == &f.Command9 && f.TM48.toText() == QStringLiteral("1");
                if (b && b->container() == &panel && b->isVisible() && !keptOff && !testCovers) {
                    buttons.push_back(b);
                }
            }
            for (platform::forms::CommandButton* b : buttons) {
                const QString fault = screen::notFullyVisible(*b);
                const bool twinSeen = std::any_of(buttons.begin(), buttons.end(), [&](auto* t) {
                    return t != b && t->caption() == b->caption() && t->left() == b->left() &&
                           t->top() == b->top() && screen::fullyVisible(*t);
                });
                EXPECT_TRUE(fault.isEmpty() || twinSeen) << fault.toStdString();
            }
            // A press anywhere on the panel reaches the panel or a control inside it.
            const QPointF origin = placeOf(panel);
            for (float y = 150; y < panel.height(); y += 600) {
                for (float x = 150; x < panel.width(); x += 600) {
                    Control* top = topAt(f, origin + QPointF(x, y));
                    EXPECT_TRUE(inside(top, panel))
                        << "at " << x << ", " << y << " of the panel: " << nameOf(top);
                }
            }
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(SampleDidedeModes, TheTabsAndTheCaptionButtonsAreSeenReachedAndATabChangesTheMode) {
    inEachWindow(2, [&](Didede::Form1& f) {
        for (Control* button :
             each(f.MiniCommand,
                  f.MaxCommand.isVisible() ? static_cast<Control&>(f.MaxCommand)
                                           : static_cast<Control&>(f.NormalCommand),
                  f.ExitCommand, f.MiniLabel, f.RegLabel)) {
            expectSeenAndReached(f, *button);
        }
        for (const ModeCase& m : kModes) {
            if (m.mode == 2) {
                continue;
            }
            SCOPED_TRACE(m.mode);
            // The three writing modes share one place: only the tab of the last one shows.
            platform::forms::Image& tab = f.TabImage(m.mode);
            if (!tab.isVisible() && (m.mode == 4 || m.mode == 7 || m.mode == 11)) {
                continue;
            }
            ASSERT_TRUE(tab.isVisible());
            // The tab's caption lies over its picture: both take the press.
            const QPointF at = centreOf(tab);
            Control* top = topAt(f, at);
            ASSERT_NE(top, nullptr);
            EXPECT_TRUE(top == &tab || top->name() == QLatin1String("Label1")) << nameOf(top);
            if (top != &tab) {
                EXPECT_EQ(screen::notFullyVisible(*top).toStdString(), "");
            }
            screen::click(*top);
            clock.advance(500);
            EXPECT_EQ(f.ModeIndex.toVal(), m.mode);
            EXPECT_TRUE((f.*m.panel).isVisible());
        }
    });
}

// The exam's cover over the tabs refuses a change of mode while the tabs stay seen through it:
// a tab that is current neither before nor during the exam shows the same pixels.
TEST_F(SampleDidedeModes, TheExamsCoverLetsTheTabsShowThroughAndRefusesAClick) {
    for (const WindowCase& window : kWindows) {
        SCOPED_TRACE(window.name);
        Didede::Form1& f = started(1, window.maximised);
        const std::vector<Control*> tabs = {&f.TabImage(3), &f.Label1(18), &f.TabImage(10),
                                            &f.Label1(54)};
        std::vector<QImage> before;
        for (Control* tab : tabs) {
            EXPECT_TRUE(screen::inkIn(*tab)) << nameOf(tab);
            before.push_back(screen::shownPixels(*tab));
        }
        ASSERT_TRUE(platform::testing::pickMenuItem(Didede::form2().LessonFace(3)));
        screen::paintNow();
        screen::click(f.Command12(38));
        clock.advance(500);
        screen::paintNow();
        ASSERT_TRUE(f.Image1.isVisible());
        ASSERT_EQ(f.ModeIndex.toVal(), 6);
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            EXPECT_TRUE(screen::shownPixels(*tabs[i]) == before[i]) << nameOf(tabs[i]);
        }
        const QPointF at = centreOf(f.TabImage(3));
        Control* top =
            screen::topControlAt(f, static_cast<float>(at.x()), static_cast<float>(at.y()));
        ASSERT_EQ(top, &f.Image1) << nameOf(top);
        dialogs.clearRecords();
        screen::click(*top);
        EXPECT_TRUE(platform::testing::lastMessageText(dialogs).startsWith(
            QStringLiteral(u"考试模式中不能切换界面")));
        EXPECT_EQ(f.ModeIndex.toVal(), 6);
        platform::forms::Forms::reset();
    }
}

// The notices a press shows for a second stand in the panel of the mode, just above the button
// pressed (never at the window's corner over the tabs): "当前已是第1句" of each look-alike
// previous-sentence button at the first sentence and word fill's "当前已是第1词"; the fill hint
// under the cue panel where it was clicked.
TEST_F(SampleDidedeModes, TheFirstSentenceAndFirstWordNoticesStandAboveTheButtonPressed) {
    struct Case {
        int mode;
        PictureBox Didede::Form1::*panel;
        Control& (*button)(Didede::Form1&);
        int notice;
    };
    const Case cases[] = {
        {2, &Didede::Form1::SenModePicture, [](Didede::Form1& f) -> Control& { return f.Command2; },
         29},
        {4, &Didede::Form1::WriteWordModePicture,
         [](Didede::Form1& f) -> Control& { return f.WriteCommand(9); }, 29},
        {10, &Didede::Form1::OrderModePicture,
         [](Didede::Form1& f) -> Control& { return f.OrderModeCommand(5); }, 29},
        {11, &Didede::Form1::BackModePicture,
         [](Didede::Form1& f) -> Control& { return f.BackModeCommand(6); }, 29},
        {9, &Didede::Form1::CurrentWordModePicture,
         [](Didede::Form1& f) -> Control& { return f.Command7(3); }, 28},
    };
    for (const WindowCase& window : kWindows) {
        SCOPED_TRACE(window.name);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mode);
            Didede::Form1& f = started(c.mode, window.maximised);
            if (c.notice == 29) {
                f.SenFrist();
            } else {
                f.WordFrist();
            }
            screen::paintNow();
            Control& button = c.button(f);
            ASSERT_TRUE(button.isVisible());
            screen::click(button);
            screen::paintNow();
            PictureBox& notice = f.Picture7(c.notice);
            ASSERT_TRUE(notice.isVisible());
            expectSeenAndReached(f, notice);
            // Its text whole (a grab of the 120-dpi screen ends above the button row, so no
            // pixels are read here).
            EXPECT_EQ(screen::notFullyVisible(f.Label1(c.notice == 29 ? 95 : 96)).toStdString(),
                      "");
            // Inside the mode's panel, its foot on the button's row.
            const PictureBox& panel = f.*c.panel;
            const QRectF inPanel(placeOf(panel), QSizeF(panel.width(), panel.height()));
            const QRectF at(placeOf(notice), QSizeF(notice.width(), notice.height()));
            EXPECT_TRUE(inPanel.contains(at)) << "outside the panel";
            const float buttonTop = static_cast<float>(placeOf(button).y());
            EXPECT_LE(at.bottom(), buttonTop);
            EXPECT_GE(at.bottom(), buttonTop - 300 * f.DpiRatio);
            platform::forms::Forms::reset();
        }
        // The fill hint of a beginner's click on the whole-word cue in practice dictation, under
        // the cue panel.
        const QString path = QStringLiteral("\\SETTING\\SetFile.dat");
        QStringList values = common::readTextFile(path).split(QLatin1Char('/'));
        ASSERT_GT(values.size(), 42);
        values[41] = QStringLiteral("0");
        ASSERT_TRUE(common::writeTextFile(path, values.join(QLatin1Char('/'))));
        Didede::Form1& f = started(4, window.maximised);
        f.StartCount = 1;
        f.CueWordIndex = 1;
        f.ResetCuePanel();
        f.WordCuePicture.setVisible(true);
        screen::click(f.WordCueImage(5));
        screen::paintNow();
        ASSERT_TRUE(f.Picture7(26).isVisible());
        expectSeenAndReached(f, f.Picture7(26));
        EXPECT_EQ(screen::notFullyVisible(f.Label1(97)).toStdString(), "");
        EXPECT_TRUE(screen::inkIn(f.Label1(97)));
        EXPECT_GE(f.Picture7(26).top(), f.WordCuePicture.top() + f.WordCuePicture.height());
        platform::forms::Forms::reset();
    }
}

TEST_F(SampleDidedeModes, AStepPaintsTheNewSentencesWords) {
    for (const ModeCase& m : kModes) {
        if (!m.words) {
            continue;
        }
        SCOPED_TRACE(m.mode);
        Didede::Form1& f = started(m.mode, false);
        const int before = static_cast<int>(f.f.toVal());
        if (m.mode == 9) {
            // Word fill steps by words ("下一词"): the next sentence comes with its first new word
            // blanked and the answer box over that blank.
            for (int tries = 0; tries < 40 && f.f.toVal() == before; ++tries) {
                f.Command1_Click();
                clock.advance(100);
            }
        } else {
            f.SenNextCommand_Click();
            clock.advance(100);
        }
        screen::paintNow();
        // (A sentence without new words is passed over by the word step.)
        if (m.mode == 9) {
            ASSERT_GT(f.f.toVal(), before);
        } else {
            ASSERT_EQ(f.f.toVal(), before + 1);
        }
        // Every word of the new sentence is on the screen, with its ink ("I" and "." too).
        int seen = 0;
        for (int k = 1; k <= f.SenWordCount.toVal(); ++k) {
            platform::forms::Label& word = (f.*m.words)(k);
            if (word.isVisible() && !word.caption().trimmed().isEmpty()) {
                ++seen;
                EXPECT_EQ(screen::notFullyVisible(word).toStdString(), "");
                EXPECT_TRUE(screen::inkIn(word)) << k << " " << word.caption().toStdString();
            }
        }
        EXPECT_GT(seen, 0);
        platform::forms::Forms::reset();
    }
}

TEST_F(SampleDidedeModes, EveryRowOfTheCoveredTextShowsWhole) {
    inEachWindow(3, [&](Didede::Form1& f) {
        // The sample's first lesson ends with a sentence longer than the panel is wide.
        int rows = 0;
        for (int i = 1; i <= f.AllSenCount.toVal(); ++i) {
            platform::forms::TextBox& row = f.Text2(i);
            if (row.isVisible()) {
                ++rows;
                EXPECT_EQ(screen::notFullyVisible(row).toStdString(), "") << i;
            }
        }
        EXPECT_EQ(rows, f.AllSenCount.toVal());
    });
}

TEST_F(SampleDidedeModes, TheCoveredTextHidesItsChineseUntilARowIsClicked) {
    inEachWindow(3, [&](Didede::Form1& f) {
        // The stored cover (the Chinese) is the one item ticked.
        QList<int> ticked;
        for (int i = 0; i <= 2; ++i) {
            if (Didede::form2().RSW(i).isChecked()) {
                ticked << i;
            }
        }
        EXPECT_EQ(ticked, QList<int>{1});
        // A click on the first row takes it (its text is shown; the click sound plays).
        clickAndPaint(f.ChineseTextLabel(1), 100);
        EXPECT_TRUE(screen::inkIn(f.ChineseTextLabel(1)));
    });
}

TEST_F(SampleDidedeModes, TheCoveredTextsTwoButtonsAreOnePair) {
    inEachWindow(3, [&](Didede::Form1& f) {
        // "设置" and "重置" side by side at the foot of the panel, of one size, each seen whole
        // and taking its press.
        Control& options = f.OptionCommand;
        Control& reset = f.ResetCommand;
        expectSeenAndReached(f, options);
        expectSeenAndReached(f, reset);
        EXPECT_FLOAT_EQ(options.width(), reset.width());
        EXPECT_FLOAT_EQ(options.height(), reset.height());
        EXPECT_FLOAT_EQ(options.top(), reset.top());
        EXPECT_LT(options.left() + options.width(), reset.left());
    });
}

TEST_F(SampleDidedeModes, TheMeaningChoiceOffersFourDifferentMeaningsSeenWholeAndChosenByAClick) {
    // Word study in its view "词义选择", on the lesson's first new word, then (the first one
    // answered and kept in the lesson) on its second.
    int steps = 0;
    inEachWindow(6,
                 [&](Didede::Form1& f) {
                     ASSERT_TRUE(f.SelectModePicture.isVisible());
                     ++steps;
                     for (int i = 0; i < steps; ++i) {
                         screen::click(f.VoiceModeCommand(2));
                     }
                     screen::paintNow();
                     ASSERT_EQ(f.bmf.toText(), QStringLiteral("◆"))
                         << f.WordLemma.toText().toStdString();
                     QStringList options;
                     for (int k = 1; k <= 4; ++k) {
                         platform::forms::Label& option = f.Label5(k);
                         EXPECT_FALSE(option.caption().isEmpty()) << k;
                         EXPECT_NE(option.caption(), QStringLiteral("暂无解释")) << k;
                         // Below the panel's frame line, seen whole, its text drawn.
                         EXPECT_GT(option.top(), 0.0f) << k;
                         EXPECT_EQ(screen::notFullyVisible(option).toStdString(), "") << k;
                         EXPECT_TRUE(screen::inkIn(option)) << k;
                         expectSeenAndReached(f, f.Image4(k));
                         options << option.caption();
                     }
                     EXPECT_EQ(QSet<QString>(options.begin(), options.end()).size(), 4);
                     // A wrong answer: the cross beside it, the right one framed with its text
                     // inside.
                     screen::click(f.Label5(2));
                     screen::paintNow();
                     EXPECT_EQ(f.Label1(329).caption(), QStringLiteral("（选择错误）"));
                     EXPECT_EQ(screen::notFullyVisible(f.IconImage(71)).toStdString(), "");
                     EXPECT_EQ(f.Label5(1).borderStyle(), 1);
                     EXPECT_EQ(screen::notFullyVisible(f.Label5(1)).toStdString(), "");
                     const QImage framed = screen::shownPixels(f.Label5(1));
                     ASSERT_FALSE(framed.isNull());
                     // The frame's inner ring holds no ink of the text: the first row of device
                     // pixels inside the frame line (a line of one window pixel covers more than
                     // one device pixel on a scaled screen).
                     const qreal ratio = f.widget() ? f.widget()->devicePixelRatioF() : 1.0;
                     const int ring = std::max(1, static_cast<int>(std::ceil(2 * ratio)) - 1);
                     bool clear = true;
                     for (int x = ring; x < framed.width() - ring; ++x) {
                         clear = clear && qGray(framed.pixel(x, ring)) > 160 &&
                                 qGray(framed.pixel(x, framed.height() - 1 - ring)) > 160;
                     }
                     EXPECT_TRUE(clear) << "the frame runs through the text";
                     // The notice and the filled progress bar.
                     EXPECT_EQ(screen::notFullyVisible(f.Picture7(81)).toStdString(), "");
                     EXPECT_GT(f.Picture7(80).left() + f.Picture7(80).width(), 0.0f);
                 },
                 // The word panel's view left empty is the meaning choice (the sample ships the
                 // browse view).
                 {{72, QStringLiteral("3")}});  // the meaning choice
}

TEST_F(SampleDidedeModes, ReverseDictationsTestShowsItsStripAndItsNoticeInThePanel) {
    // Reverse dictation (mode 11) in the test (value 42).
    inEachWindow(
        11,
        [&](Didede::Form1& f) {
            // The strip "完成句子 / 本句得分" with its bar, seen before the first word.
            for (Control* c : each(f.Label1(26), f.Label1(27), f.Label1(308), f.ProgressPicture)) {
                expectSeenAndReached(f, *c);
            }
            // The sentence typed word by word: the notice in the panel under the input area, whole,
            // and the strip under it.
            screen::click(f.BackText);
            for (const char* word : {"hello ", "i ", "am ", "lily "}) {
                platform::testing::typeText(f.BackText, QString::fromLatin1(word));
            }
            screen::paintNow();
            ASSERT_TRUE(f.Picture7(2).isVisible());
            EXPECT_EQ(f.Picture7(2).container(), &f.BackModePicture);
            EXPECT_EQ(screen::notFullyVisible(f.Label1(64)).toStdString(), "");
            EXPECT_TRUE(screen::inkIn(f.Label1(64)));
            expectSeenAndReached(f, f.Picture7(2));
            EXPECT_GE(f.Picture7(27).top(), placeOf(f.Picture7(2)).y() + f.Picture7(2).height());
            expectSeenAndReached(f, f.Label1(27));
        },
        {{42, QStringLiteral("1")}});
}

TEST_F(SampleDidedeModes, TheTestSummariesNameTheirFigures) {
    // Each summary panel's captions beside its figures: drawn whole, left of the figure they
    // name, nothing over them.
    struct Summary {
        int mode;
        int panel;
        std::vector<std::pair<int, int>> captionAndFigure;
    };
    const Summary summaries[] = {
        {6, 78, {{333, 334}, {338, 339}, {326, 327}, {341, 340}}},
        {8, 83, {{359, 360}, {364, 365}, {352, 353}, {367, 366}}},
        {9, 72, {{300, 299}, {309, 310}, {313, 314}, {311, 312}, {302, 219}}},
    };
    for (const WindowCase& window : kWindows) {
        for (const Summary& s : summaries) {
            SCOPED_TRACE(testing::Message() << window.name << ", mode " << s.mode);
            Didede::Form1& f = started(s.mode, window.maximised);
            PictureBox& panel = f.Picture7(s.panel);
            if (s.mode == 6) {
                f.SelectModePicture.setVisible(true);
            }
            // Listen-and-choose's summary stands on its own panel.
            if (s.mode == 8) {
                f.SoundChineseModePicture.setVisible(true);
            }
            panel.setVisible(true);
            // Word fill's tip on an untested word takes the place of its "再次测试" link, on the
            // progress row; it is the word fill's to place.
            f.Picture7(75).setVisible(false);
            screen::paintNow();
            for (const auto& [caption, figure] : s.captionAndFigure) {
                platform::forms::Label& name = f.Label1(caption);
                platform::forms::Label& value = f.Label1(figure);
                EXPECT_EQ(name.container(), &panel) << caption;
                EXPECT_EQ(screen::notFullyVisible(name).toStdString(), "") << caption;
                EXPECT_TRUE(screen::inkIn(name)) << caption;
                EXPECT_LT(name.left() + name.width(), value.left()) << caption;
                EXPECT_FLOAT_EQ(name.top(), value.top()) << caption;
            }
            platform::forms::Forms::reset();
        }
    }
}

// The lowest row of `image`, its frame of 4 pixels left out, that holds a dark pixel (text), or
// -1.
int lowestInkRow(const QImage& image) {
    for (int y = image.height() - 5; y >= 4; --y) {
        for (int x = 4; x < image.width() - 4; ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                return y;
            }
        }
    }
    return -1;
}

TEST_F(SampleDidedeModes, FreeSpellingTypesFromTheTopWithItsRowsClearOfTheFrame) {
    inEachWindow(7, [&](Didede::Form1& f) {
        const float r = f.DpiRatio;
        // The row captions clear of the panel's edge, the switches after them.
        const std::pair<int, Control*> rows[] = {{3, &f.EnglishCheckImage},
                                                 {4, &f.ChineseCheckImage}};
        for (int caption : {3, 4, 5}) {
            EXPECT_GE(f.Label1(caption).left(), 120 * r) << caption;
            EXPECT_EQ(screen::notFullyVisible(f.Label1(caption)).toStdString(), "") << caption;
        }
        for (const auto& [caption, check] : rows) {
            platform::forms::Label& name = f.Label1(caption);
            EXPECT_GE(check->left(), name.left() + name.width() + 30 * r) << caption;
        }
        // Typed text stands on the box's first line.
        screen::click(f.WriteText);
        platform::testing::typeText(f.WriteText, QStringLiteral("Hello"));
        screen::paintNow();
        const QImage box = screen::shownPixels(f.WriteText);
        ASSERT_FALSE(box.isNull());
        const int lowest = lowestInkRow(box);
        EXPECT_GT(lowest, 0);
        EXPECT_LT(lowest, box.height() / 4)
            << "the text ends " << lowest << " px down of " << box.height();
    });
}

TEST_F(SampleDidedeModes, TheDictationTestsScoreStripShowsWhole) {
    // The dictation test (value 42), not its practice.
    inEachWindow(
        4,
        [&](Didede::Form1& f) {
            ASSERT_EQ(f.WriteTestMode.toVal(), 1);
            // "完成句子：", the count, the pass and the bar.
            for (Control* c : each(f.Label1(26), f.Label1(27), f.Label1(296), f.ProgressPicture)) {
                EXPECT_EQ(screen::notFullyVisible(*c).toStdString(), "");
            }
        },
        {{42, QStringLiteral("1")}});
}

TEST_F(SampleDidedeModes, WordFillShowsNoEmptyBoxNorALoneCount) {
    inEachWindow(9, [&](Didede::Form1& f) {
        // The typing box stands over the current word, or nowhere while none is current.
        const bool wordCurrent = f.CurrentWriteIndex.toVal() >= 1;
        EXPECT_EQ(screen::fullyVisible(f.CurrentWordWriteText), wordCurrent);
        // The study count shows in the new-word strip, with it.
        EXPECT_EQ(f.Label1(157).container(), &f.Picture7(47));
        if (!f.Picture7(47).isVisible()) {
            EXPECT_FALSE(screen::inkIn(f.Label1(157)));
        }
    });
}

TEST_F(SampleDidedeModes, WordFillsSentenceMaskTestPanelAndClearButtonStandApart) {
    // The word fill's test (value 158), on the lesson's third sentence.
    inEachWindow(
        2,
        [&](Didede::Form1& f) {
            // As a learner gets there: two steps in sentence browse, then word fill's tab.
            f.SenNextCommand_Click();
            f.SenNextCommand_Click();
            clock.advance(100);
            clickAndPaint(f.TabImage(9), 500);
            ASSERT_EQ(f.ModeIndex.toVal(), 9);
            ASSERT_EQ(f.f.toVal(), 3);
            // The test panel under the cue line and the clear button "删除" in the bar, each seen
            // whole; the sentence's Chinese (or its mask) above them, nothing over it.
            ASSERT_TRUE(f.Picture7(72).isVisible());
            platform::forms::Label& chinese =
                f.Label1(118).isVisible() ? f.Label1(118) : f.Label1(119);
            ASSERT_TRUE(chinese.isVisible());
            ASSERT_EQ(f.Command7(2).caption(), QStringLiteral(u"删除"));
            for (Control* c : each(f.Picture7(72), f.Command7(2))) {
                EXPECT_EQ(screen::notFullyVisible(*c).toStdString(), "") << nameOf(c);
            }
            EXPECT_FALSE(screen::notFullyVisible(chinese).contains(QStringLiteral("covered")))
                << screen::notFullyVisible(chinese).toStdString();
            EXPECT_GE(f.Picture7(72).top(), chinese.top() + chinese.height());
            // The test panel's tip on an untested word and the tick of a right fill draw their
            // pictures.
            f.Picture7(75).setVisible(true);
            f.IconImage(60).setVisible(true);
            screen::paintNow();
            for (Control* c : each(f.Picture7(75), f.IconImage(60))) {
                EXPECT_EQ(screen::notFullyVisible(*c).toStdString(), "") << nameOf(c);
                EXPECT_TRUE(screen::inkIn(*c)) << nameOf(c);
            }
        },
        {{158, QStringLiteral("1")}});
}

TEST_F(SampleDidedeModes, TheCountStripStandsBesideTheNoteIconOfTheFullText) {
    // The sentence study counts shown (value 162).
    inEachWindow(1,
                 [&](Didede::Form1& f) {
                     f.SetNumForm();
                     Didede::Form32& strip = Didede::form32();
                     ASSERT_TRUE(strip.isVisible());
                     platform::forms::Image& note = f.NoteImage(static_cast<int>(f.f.toVal()));
                     ASSERT_TRUE(note.isVisible()) << "the sample's first sentence has a note";
                     // In screen twips: the strip starts right of the icon's right edge.
                     const float noteRight =
                         f.left() + static_cast<float>(placeOf(note).x()) + note.width();
                     EXPECT_GE(strip.left(), noteRight);
                 },
                 {{162, QStringLiteral("1")}});
}

TEST_F(SampleDidedeModes, TheCourseTreeReachesTheFootOfTheModePanels) {
    inEachWindow(2, [&](Didede::Form1& f) {
        const float treeFoot = f.TreeView1.top() + f.TreeView1.height();
        EXPECT_NEAR(treeFoot, f.SenModePicture.top() + f.SenModePicture.height(), 1);
        EXPECT_EQ(screen::notFullyVisible(f.TreeView1).toStdString(), "");
    });
    // Maximised with the voice settings panel open over the full text.
    Didede::Form1& f = started(1, false);
    screen::click(f.RegLabel);
    ASSERT_TRUE(f.Picture7(12).isVisible());
    clickAndPaint(f.MaxCommand, 2000);
    EXPECT_NEAR(f.TreeView1.top() + f.TreeView1.height(), f.height() - 400 * f.DpiRatio, 1);
}

TEST_F(SampleDidedeModes, AWordOnThePageTakesThePressAndMakesItsSentenceCurrent) {
    inEachWindow(13, [&](Didede::Form1& f) {
        // The last word region on the page belongs to the lesson's last sentence.
        int last = 0;
        for (int k = 1; k <= f.AllWordCount.toVal(); ++k) {
            if (f.PictureClickLabel.isLoaded(k) && f.PictureClickLabel(k).isVisible()) {
                last = k;
            }
        }
        ASSERT_GT(last, 0);
        platform::forms::Label& region = f.PictureClickLabel(last);
        const QPointF at = centreOf(region);
        if (at.y() < f.ImageModePicture.top() + f.ImageModePicture.height()) {
            EXPECT_EQ(topAt(f, at), &region);
            screen::click(region);
            EXPECT_EQ(f.f.toVal(), f.AllSenCount.toVal());
        }
        // The first word is on the page's first lines, always in view.
        platform::forms::Label& first = f.PictureClickLabel(1);
        const QPointF firstAt = centreOf(first);
        EXPECT_EQ(topAt(f, firstAt), &first);
        screen::click(first);
        EXPECT_EQ(f.f.toVal(), 1);
    });
}

TEST_F(SampleDidedeModes, ARowOfTheFullTextReachesItsWordLabel) {
    inEachWindow(1, [&](Didede::Form1& f) {
        ASSERT_GT(f.AllWordCount.toVal(), 0);
        platform::forms::Label& word = f.AllWordTextLabel(1);
        const QPointF at = centreOf(word);
        EXPECT_EQ(topAt(f, at), &word);
        EXPECT_TRUE(screen::inkIn(word));
    });
}

// --- The writing panels (dictation, free spelling, reverse dictation) ---

// A writing panel's controls a learner must see whole, and those that must not show, read after
// the start and again after a step.
struct WritingCase {
    int mode;
    PictureBox Didede::Form1::*panel;
    std::vector<Control*> (*seen)(Didede::Form1&);
    std::vector<Control*> (*hidden)(Didede::Form1&);
};

std::vector<Control*> dictationSeen(Didede::Form1& f) {
    // The box lies over the word being written (the first at the start), hiding it.
    return {&f.Label1(42), &f.Label1(74), &f.Label1(71), &f.WriteSetLabel, &f.WriteWordText};
}
// The running score and the counters are read by the scoring only.
std::vector<Control*> dictationHidden(Didede::Form1& f) {
    return {&f.WrongCountLabel, &f.NextCueCountLabel, &f.WordCueCountLabel, &f.SenFractionLabel};
}
std::vector<Control*> spellingSeen(Didede::Form1& f) {
    return {&f.Label1(3),
            &f.EnglishCheckImage,
            &f.Label1(4),
            &f.ChineseCheckImage,
            &f.WriteSenChineseLabel,
            &f.Label1(5),
            &f.Label1(6),
            &f.WriteText,
            &f.Label1(14),
            &f.Label1(10)};
}
std::vector<Control*> spellingHidden(Didede::Form1& f) {
    return {&f.Picture7(13)};
}
std::vector<Control*> reverseSeen(Didede::Form1& f) {
    Control& chinese = f.Label1(116).isVisible() ? f.Label1(116) : f.Label1(117);
    return {&chinese, &f.BackText, &f.BackLabel(1), &f.Label1(70), &f.Label1(83)};
}
// The Chinese copy only carries the text; the line or its mask shows it.
std::vector<Control*> reverseHidden(Didede::Form1& f) {
    return {&f.Label1(69)};
}

const WritingCase kWritingPanels[] = {
    {4, &Didede::Form1::WriteWordModePicture, dictationSeen, dictationHidden},
    {7, &Didede::Form1::WriteModePicture, spellingSeen, spellingHidden},
    {11, &Didede::Form1::BackModePicture, reverseSeen, reverseHidden},
};

TEST_F(SampleDidedeModes, TheWritingPanelsShowTheirControlsWholeBeforeAndAfterAStep) {
    for (const WritingCase& m : kWritingPanels) {
        for (const WindowCase& window : kWindows) {
            Didede::Form1& f = started(m.mode, window.maximised);
            for (const char* moment : {"at the start", "after a step"}) {
                SCOPED_TRACE(testing::Message()
                             << "mode " << m.mode << ", " << window.name << ", " << moment);
                ASSERT_EQ(f.ModeIndex.toVal(), m.mode);
                for (Control* c : m.seen(f)) {
                    ASSERT_TRUE(inside(c, f.*m.panel)) << nameOf(c);
                    expectSeenAndReached(f, *c);
                }
                for (Control* c : m.hidden(f)) {
                    EXPECT_FALSE(c->isVisible()) << nameOf(c);
                }
                // Every button the panel shows that can act is reached by a press: nothing of the
                // panel (the typing box above all) lies over it.
                for (Control* c : f.controls()) {
                    auto* b = dynamic_cast<platform::forms::CommandButton*>(c);
                    if (b && b->container() == &(f.*m.panel) && b->isEnabled() &&
                        screen::fullyVisible(*b)) {
                        expectSeenAndReached(f, *b);
                    }
                }
                f.SenNextCommand_Click();
                clock.advance(500);
                screen::paintNow();
            }
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(SampleDidedeModes, TheDictationSettingsLinkStandsOnTheHintRowClearOfTheCounter) {
    inEachWindow(4, [&](Didede::Form1& f) {
        platform::forms::Label& link = f.WriteSetLabel;
        platform::forms::Label& counter = f.Label1(71);
        EXPECT_NEAR(link.top(), f.Label1(42).top(), 30);
        EXPECT_LT(link.left() + link.width(), counter.left());
        EXPECT_GT(link.left(), f.Label1(74).left() + f.Label1(74).width());
    });
}

TEST_F(SampleDidedeModes, TheDictationTestShowsThisSentencesScoreOnItsStrip) {
    inEachWindow(4,
                 [&](Didede::Form1& f) {
                     ASSERT_EQ(f.WriteTestMode.toVal(), 1);
                     // "本句得分：" and the score on the strip, with the "（完成）" mark; none on
                     // the panel.
                     for (Control* c : each(f.Label1(308), f.Label1(305))) {
                         EXPECT_EQ(c->container(), &f.Picture7(27)) << nameOf(c);
                         EXPECT_EQ(screen::notFullyVisible(*c).toStdString(), "");
                     }
                     EXPECT_EQ(f.Label1(308).caption(), QStringLiteral("本句得分："));
                     EXPECT_EQ(f.Picture7(35).container(), &f.Picture7(27));
                     EXPECT_GT(f.Label1(308).left(), f.Label1(297).left() + f.Label1(297).width());
                     EXPECT_LE(f.Label1(305).left() + f.Label1(305).width(),
                               f.Picture7(27).width());
                     EXPECT_FALSE(f.SenFractionLabel.isVisible());
                 },
                 {{42, QStringLiteral("1")}});
}

TEST_F(SampleDidedeModes, TheOrderingPanelsPreviousAndNextButtonsStepByAClick) {
    inEachWindow(10, [&](Didede::Form1& f) {
        ASSERT_EQ(f.f.toVal(), 1);
        // At sentence 1: the look-alike "上一句" (the first-sentence notice) and "下一句", each
        // enabled, seen and reached; a click on "下一句" steps. At sentence 2 the real "上一句"
        // steps back.
        using Button = platform::forms::CommandButton;
        Button& next = f.OrderModeCommand(2);
        struct Step {
            Button& previous;
            Button& pressed;
            int to;
        };
        const Step steps[] = {{f.OrderModeCommand(5), next, 2},
                              {f.OrderModeCommand(1), f.OrderModeCommand(1), 1}};
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "at sentence " << f.f.toVal());
            for (Button* b : {&step.previous, &next}) {
                EXPECT_TRUE(b->isEnabled()) << nameOf(b);
                expectSeenAndReached(f, *b);
            }
            clickAndPaint(step.pressed, 500);
            EXPECT_EQ(f.f.toVal(), step.to);
        }
    });
}

TEST_F(SampleDidedeModes, TheFullTextLeavesNoPieceOfAnUnderlineAfterTheSentenceBefore) {
    inEachWindow(1, [&](Didede::Form1& f) {
        ASSERT_EQ(f.f.toVal(), 1);
        const int labels = static_cast<int>(f.AllWordCount.toVal());
        // The end label after "Lily." of the first sentence, and the place of its line.
        const int end = f.SentenceEndLabel(1, labels);
        ASSERT_GT(end, 1);
        platform::forms::Line& line = f.AllWordLine(end);
        ASSERT_FALSE(line.isVisible());
        // The second sentence made current by a click on its first word.
        clickAndPaint(f.AllWordTextLabel(end + 1), 500);
        ASSERT_EQ(f.f.toVal(), 2);
        // The walk shows the end label's line with the new sentence's, but it draws nothing after
        // the full stop of the sentence before: its place holds the panel's colour alone.
        EXPECT_TRUE(line.isVisible());
        EXPECT_FALSE(screen::inkIn(line)) << "a piece of underline after \"Lily.\"";
        EXPECT_TRUE(screen::inkIn(f.AllWordLine(end + 1))) << "the new sentence is underlined";
    });
}

TEST_F(SampleDidedeModes, AKeySentenceWithoutAStoredColourShowsInTheDesignsColour) {
    // Value 40, the key-sentence colour, never stored.
    ASSERT_TRUE(storeSetting(40, QString()));
    Didede::Form1& f = started(1, false);
    // The words of the sample's key sentence, opaque on its highlight: not a dark bar.
    int keyWords = 0;
    for (int k = 1; k <= f.AllWordCount.toVal(); ++k) {
        platform::forms::Label& word = f.AllWordTextLabel(k);
        if (!word.isVisible() || word.backStyle() != 1 || word.caption().trimmed().isEmpty()) {
            continue;
        }
        ++keyWords;
        const QImage shown = screen::shownPixels(word);
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                dark += qGray(shown.pixel(x, y)) < 64 ? 1 : 0;
            }
        }
        EXPECT_LT(dark * 3, shown.width() * shown.height())
            << word.caption().toStdString() << " drawn on a dark bar";
    }
    EXPECT_GT(keyWords, 0) << "the sample's first lesson has a key sentence";
}

TEST_F(SampleDidedeModes, ThePageShowsWholeInItsPanel) {
    inEachWindow(13, [&](Didede::Form1& f) {
        // The whole page inside its viewport and the panel, its right edge not cut by the frame.
        ASSERT_TRUE(f.Picture2.isVisible());
        EXPECT_EQ(screen::notFullyVisible(f.Picture2).toStdString(), "");
        EXPECT_GE(f.Picture2.left(), 0);
        EXPECT_LE(f.Picture2.left() + f.Picture2.width(), f.Picture7(92).width());
    });
}

TEST_F(SampleDidedeModes, WordFillsNextWordButtonStepsByAClick) {
    inEachWindow(9, [&](Didede::Form1& f) {
        ASSERT_EQ(f.f.toVal(), 1);
        // "下一词" seen, reached and enabled; a click takes the lesson's first new word, in the
        // third sentence.
        ASSERT_EQ(f.Command1.caption(), QStringLiteral(u"下一词"));
        EXPECT_TRUE(f.Command1.isEnabled());
        expectSeenAndReached(f, f.Command1);
        clickAndPaint(f.Command1, 500);
        EXPECT_EQ(f.f.toVal(), 3);
        // The count strip stands right after the end of word fill's sentence line, whose blank
        // is wider than the word.
        f.SetNumForm();
        Didede::Form32& strip = Didede::form32();
        ASSERT_TRUE(strip.isVisible());
        const platform::forms::Label& last =
            f.CurrentWordSenLabel(static_cast<int>(f.SenWordCount.toVal()));
        const float lineEnd = f.left() + static_cast<float>(placeOf(last).x()) + last.width();
        EXPECT_GE(strip.left(), lineEnd);
        EXPECT_LE(strip.left(), lineEnd + 150 * f.DpiRatio);
    });
}

// Settings values (numbered as the start-up reads them) written before the window starts.
void writeValues(std::initializer_list<std::pair<int, const char*>> values) {
    const QString path = QStringLiteral("\\SETTING\\SetFile.dat");
    QStringList stored = common::readTextFile(path).split(QLatin1Char('/'));
    for (const auto& [number, value] : values) {
        ASSERT_GE(stored.size(), number);
        stored[number - 1] = QString::fromUtf8(value);
    }
    ASSERT_TRUE(common::writeTextFile(path, stored.join(QLatin1Char('/'))));
}

// The rows of `pixels` that hold ink, as runs [first, last]: a row holds ink where a pixel stands
// out from the colour most of the picture shows (faint edges of characters count as none). Only
// the columns of `columns` are looked at, when given.
std::vector<std::pair<int, int>> inkRows(const QImage& shown, QRect columns = QRect()) {
    const QImage pixels = columns.isNull()
                              ? shown.convertToFormat(QImage::Format_RGB32)
                              : shown.copy(columns.left(), 0, columns.width(), shown.height())
                                    .convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            ++counts[pixels.pixel(x, y)];
        }
    }
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < pixels.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < pixels.width() && !ink; ++x) {
            const QRgb p = pixels.pixel(x, y);
            ink = std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
                      std::abs(qBlue(p) - qBlue(ground)) >
                  120;
        }
        if (ink && !runs.empty() && runs.back().second == y - 1) {
            runs.back().second = y;
        } else if (ink) {
            runs.emplace_back(y, y);
        }
    }
    return runs;
}

TEST_F(SampleDidedeModes, TheWordListsLevelBadgeShowsStarsAndCaptionAndTheResetTakesItAway) {
    for (const WindowCase& window : kWindows) {
        SCOPED_TRACE(window.name);
        Didede::Form1& f = started(1, window.maximised);
        // The list's first row is "goodbye", a three-star word of a class.
        ASSERT_EQ(f.WordEnglishLabel(1).caption(), QStringLiteral("goodbye"));
        Didede::form2().ClickListWord_Click(1);
        clock.advance(100);
        // A click on the row's word, as the platform delivers it: press, release, click.
        f.EnglishClickLabel_MouseDown(1, platform::forms::vbLeftButton, 0, 30, 30);
        f.EnglishClickLabel_MouseUp(1, platform::forms::vbLeftButton, 0, 30, 30);
        f.EnglishClickLabel_Click(1);
        clock.advance(100);
        screen::paintNow();
        ASSERT_TRUE(f.Picture7(61).isVisible());
        EXPECT_EQ(f.Label1(270).caption(), QStringLiteral(u"三星级单词"));
        // The stars, the caption after them and the class badge after the caption, each whole.
        const platform::forms::Image& stars = f.IconImage(67);
        EXPECT_GE(f.Label1(270).left(), stars.left() + stars.width());
        for (Control* c : std::initializer_list<Control*>{&f.IconImage(67), &f.Label1(270),
                                                          &f.Label1(275), &f.Label1(170)}) {
            EXPECT_EQ(screen::notFullyVisible(*c).toStdString(), "") << nameOf(c);
            EXPECT_TRUE(screen::inkIn(*c)) << nameOf(c);
        }
        // "重置" seen and reached; its click takes the badges of the clicked row away.
        expectSeenAndReached(f, f.Label1(166));
        screen::click(f.Label1(166));
        clock.advance(100);
        for (int badge : {61, 67, 71}) {
            EXPECT_FALSE(f.Picture7(badge).isVisible()) << badge;
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(SampleDidedeModes, TheWordListsIconsStandOnTheEyeCareColour) {
    for (const WindowCase& window : kWindows) {
        SCOPED_TRACE(window.name);
        Didede::Form1& f = started(1, window.maximised);
        // "护眼色（标准）" from the background menu.
        Didede::form2().BackColorSet_Click(2);
        clock.advance(100);
        screen::paintNow();
        ASSERT_EQ(f.WordListPicture.backColor(), platform::forms::rgb(199, 237, 204));
        ASSERT_GE(f.WordReadImage.count(), 2);
        for (Control* icon :
             std::initializer_list<Control*>{&f.WordReadImage(1), &f.WordAddImage(1)}) {
            expectSeenAndReached(f, *icon);
            EXPECT_TRUE(screen::inkIn(*icon)) << nameOf(icon);
            const QImage shown = screen::shownPixels(*icon).convertToFormat(QImage::Format_RGB32);
            int white = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    white += shown.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
                }
            }
            EXPECT_EQ(white, 0) << nameOf(icon) << " on a white square";
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(SampleDidedeModes, AWrappedChineseLineKeepsItsLinesApart) {
    // The Chinese in larger type, the full text's (value 91) and the sentence panels' (value 95),
    // so that the third sentence's long line wraps; the word panel in its browse view (value 72).
    writeValues({{91, "14"}, {95, "16"}, {72, "1"}});
    const struct {
        int mode;
        platform::forms::Label& (*line)(Didede::Form1&);
    } cases[] = {
        {1, [](Didede::Form1& f) -> platform::forms::Label& { return f.AllChineseLabel(3); }},
        {2, [](Didede::Form1& f) -> platform::forms::Label& { return f.SenChineseLabel; }},
        {6, [](Didede::Form1& f) -> platform::forms::Label& { return f.VoiceChineseTextLabel; }},
    };
    for (const WindowCase& window : kWindows) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(window.name) + ", mode " + std::to_string(c.mode));
            Didede::Form1& f = started(c.mode, window.maximised);
            // The third sentence: two steps of the sentence panel, one word on in the word panel.
            if (c.mode == 2) {
                for (int step = 0; step < 2; ++step) {
                    screen::click(f.SenNextCommand);
                    clock.advance(300);
                }
            } else if (c.mode == 6) {
                screen::click(f.Command1);
                clock.advance(300);
            }
            screen::paintNow();
            if (c.mode != 1) {
                ASSERT_EQ(f.f.toVal(), 3);
            }
            platform::forms::Label& line = c.line(f);
            EXPECT_EQ(screen::notFullyVisible(line).toStdString(), "");
            const std::vector<std::pair<int, int>> rows = inkRows(screen::shownPixels(line));
            // The maximised window may hold the line on one.
            if (window.maximised && rows.size() < 2) {
                platform::forms::Forms::reset();
                continue;
            }
            ASSERT_TRUE(line.wordWrap()) << "the line wraps";
            ASSERT_GE(rows.size(), 2u) << "two lines of characters, apart";
            int tallest = 0;
            for (const auto& [first, last] : rows) {
                tallest = std::max(tallest, last - first + 1);
            }
            // Apart by a sixth of a line at least: characters of one line never meet the next's.
            for (size_t k = 1; k < rows.size(); ++k) {
                EXPECT_GE(rows[k].first - rows[k - 1].second - 1, tallest / 6)
                    << "lines " << k << " and " << k + 1;
            }
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(SampleDidedeModes, TheDictionaryViewKeepsThePartOfSpeechAndTheMeaningsApart) {
    // The word panel in its browse view (value 72), which shows the dictionary view.
    writeValues({{72, "1"}});
    for (const WindowCase& window : kWindows) {
        SCOPED_TRACE(window.name);
        Didede::Form1& f = started(6, window.maximised);
        screen::click(f.Command1);  // "goodbye", whose entry file the sample has
        clock.advance(1000);
        screen::paintNow();
        ASSERT_EQ(f.Label1(142).caption(), QStringLiteral("goodbye"));
        platform::forms::RichTextBox& box = f.RichTextBox5;
        ASSERT_TRUE(box.isVisible());
        auto* edit = qobject_cast<QTextEdit*>(box.widgetAsIs());
        ASSERT_NE(edit, nullptr);
        const QImage shown = screen::shownPixels(box);
        const double scale = double(shown.height()) / edit->height();
        // The text's columns, inside the frame and left of the scroll bar.
        const QRect text = edit->viewport()->geometry();
        const std::vector<std::pair<int, int>> rows =
            inkRows(shown, QRect(static_cast<int>(text.left() * scale) + 2, 0,
                                 static_cast<int>(text.width() * scale) - 4, 1));
        // The ink run of the line that holds `text` (after `from`), by the line's middle.
        QTextCursor from;
        const auto runOf = [&](const QString& text) -> std::pair<int, int> {
            from = edit->document()->find(text, from);
            EXPECT_FALSE(from.isNull()) << text.toStdString();
            const QRect line = edit->cursorRect(from);
            const int middle =
                static_cast<int>((edit->viewport()->geometry().top() + line.center().y()) * scale);
            for (const auto& run : rows) {
                if (run.first <= middle && middle <= run.second) {
                    return run;
                }
            }
            return {middle, middle};
        };
        const std::pair<int, int> kind = runOf(QStringLiteral("int."));
        const std::pair<int, int> note = runOf(QStringLiteral(u"用于道别"));
        const std::pair<int, int> meaning = runOf(QStringLiteral(u"再见"));
        EXPECT_GE(note.first - kind.second - 1, 2) << "\"int.\" on \"(用于道别)\"";
        EXPECT_GE(meaning.first - note.second - 1, 2) << "\"(用于道别)\" on \"• 再见\"";
        platform::forms::Forms::reset();
    }
}

TEST_F(SampleDidedeModes, AKeySentencesFlagStandsBesideItsNoteIcon) {
    // The sentence study counts shown (value 162): their strip stands after the two marks.
    writeValues({{162, "1"}});
    for (const WindowCase& window : kWindows) {
        SCOPED_TRACE(window.name);
        Didede::Form1& f = started(1, window.maximised);
        ASSERT_EQ(f.f.toVal(), 1);
        ASSERT_TRUE(f.NoteImage(1).isVisible()) << "the sample's first sentence has a note";
        // The first sentence made a key sentence as Ctrl and a click make it, the key sentences
        // marked by their flag ("重点句加标记符").
        if (!f.BasicLabel(1).caption().contains(QLatin1Char('@'))) {
            f.AllSetWord = true;
            f.SetAllKeySen();
            f.AllSetWord = false;
        }
        Didede::form2().KeySenMode_Click(0);
        clock.advance(100);
        screen::paintNow();
        ASSERT_TRUE(f.KeyImage(1).isVisible());
        expectSeenAndReached(f, f.NoteImage(1));
        expectSeenAndReached(f, f.KeyImage(1));
        // The count strip, a window of its own, leaves the flag seen.
        f.SetNumForm();
        Didede::Form32& strip = Didede::form32();
        ASSERT_TRUE(strip.isVisible());
        const platform::forms::Image& key = f.KeyImage(1);
        EXPECT_GE(strip.left(), f.left() + static_cast<float>(placeOf(key).x()) + key.width());
        platform::forms::Forms::reset();
    }
}

}  // namespace
