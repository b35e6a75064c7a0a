// Didede's settings menus on screen, on a copy of the sample folder: a right press on a bare spot
// of a study panel reaches the panel (nothing drawn over it takes the press) and pops the mode's
// menu exactly where the press was, with its entries and the ticks the settings file gave.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <optional>
#include <string>

#include "Didede/menus/form2.h"
#include "Didede/menus/voice_windows.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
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
using platform::forms::Control;
using sample_tests::shownIn;

bool copySampleFolder(const QString& to) {
    return platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), to);
}

// The scripted dialogs, also noting where each menu popped.
class PlacedDialogs : public platform::testing::ScriptedDialogs {
  public:
    platform::forms::Menu* popupMenu(platform::forms::Menu& menu, QPoint globalPixels) override {
        places.append(globalPixels);
        return ScriptedDialogs::popupMenu(menu, globalPixels);
    }
    QList<QPoint> places;
};

// The place of a control in its window's client area, in twips.
QPointF placeInWindow(const Control& control) {
    QPointF at;
    for (const Control* c = &control; c; c = c->container()) {
        at += QPointF(c->left(), c->top());
    }
    return at;
}

class DidedeMenusOnScreen : public ::testing::Test {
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
    static void setValue(int k, const QString& value) {
        const QString path = QStringLiteral("\\SETTING\\SetFile.dat");
        QStringList values = common::readTextFile(path).split(QLatin1Char('/'));
        ASSERT_GT(values.size(), k);
        values[k - 1] = value;
        ASSERT_TRUE(common::writeTextFile(path, values.join(QLatin1Char('/'))));
    }
    Didede::Form1& started(int mode) {
        setValue(3, QString::number(mode));
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.show();
        clock.advance(2000);
        return f;
    }
    // A point of `panel` (in its own twips) where a press reaches the panel itself.
    static std::optional<QPointF> bareSpot(Didede::Form1& f, Control& panel) {
        const QPointF origin = placeInWindow(panel);
        for (float y = panel.height() * 0.9f; y > 0; y -= 150) {
            for (float x = panel.width() * 0.5f; x > 0; x -= 150) {
                if (platform::testing::topControlAt(f, origin.x() + x, origin.y() + y) == &panel) {
                    return QPointF(x, y);
                }
            }
        }
        return std::nullopt;
    }

    platform::testing::VirtualClock clock;
    PlacedDialogs dialogs;
    platform::testing::SimulatedMedia media;

  private:
    QTemporaryDir dir_;
};

TEST_F(DidedeMenusOnScreen, ARightPressOnTheSentencePanelPopsItsMenuAtThePress) {
    Didede::Form1& f = started(2);
    ASSERT_TRUE(f.SenModePicture.isVisible());
    const std::optional<QPointF> spot = bareSpot(f, f.SenModePicture);
    ASSERT_TRUE(spot) << "no bare spot of the sentence panel takes a press";
    platform::testing::click(f.SenModePicture, platform::forms::vbRightButton, 0,
                             static_cast<float>(spot->x()), static_cast<float>(spot->y()));
    ASSERT_EQ(dialogs.popups().size(), 1);
    const QPointF at = placeInWindow(f.SenModePicture) + *spot;
    const QPoint expected =
        f.widget()->mapToGlobal(QPoint(platform::forms::twipsToPixels(static_cast<float>(at.x())),
                                       platform::forms::twipsToPixels(static_cast<float>(at.y()))));
    EXPECT_EQ(dialogs.places.first(), expected);
    const QStringList shown = dialogs.popups().first();
    for (const char16_t* caption :
         {u"朗读次数", u"间隔时间", u"播放速度", u"复制文本到剪切板", u"播放模式"}) {
        EXPECT_TRUE(shown.contains(QString::fromUtf16(caption)))
            << QString::fromUtf16(caption).toStdString();
    }
    // The ticks the sample's settings give: three readings, two seconds apart, normal speed.
    Didede::Form2& m = Didede::form2();
    EXPECT_TRUE(m.SenModeReadSet(3).isChecked());
    EXPECT_EQ(m.SenModeReadSet(3).caption(), QStringLiteral(u"3次"));
    EXPECT_TRUE(m.SenReadTimeSet(2).isChecked());
    EXPECT_EQ(m.SenReadTimeSet(2).caption(), QStringLiteral(u"2秒"));
    EXPECT_TRUE(m.SenSpeedSet(0).isChecked());
    EXPECT_FALSE(m.SenSpeedSet(1).isChecked());
}

TEST_F(DidedeMenusOnScreen, TheTestPanelsPopTheirMenusAtThePress) {
    const struct {
        int mode;
        platform::forms::PictureBox Didede::Form1::*panel;
        const char16_t* caption;  // an entry of the mode's menu
    } cases[] = {{4, &Didede::Form1::WriteWordModePicture, u"提示顺序"},
                 {10, &Didede::Form1::OrderModePicture, u"单词顺序"},
                 {11, &Didede::Form1::BackModePicture, u"提示顺序"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Reverse dictation is the writing sub-mode "听出哪词写哪词" (value 33 "5"); the sample's
        // sub-mode is the dictation test, which a start in mode 11 would open instead.
        setValue(33, c.mode == 11 ? QStringLiteral("5") : QStringLiteral("2"));
        Didede::Form1& f = started(c.mode);
        Control& panel = f.*c.panel;
        ASSERT_TRUE(panel.isVisible());
        const std::optional<QPointF> spot = bareSpot(f, panel);
        ASSERT_TRUE(spot) << "no bare spot of the panel takes a press";
        dialogs.clearRecords();
        dialogs.places.clear();
        platform::testing::click(panel, platform::forms::vbRightButton, 0,
                                 static_cast<float>(spot->x()), static_cast<float>(spot->y()));
        ASSERT_EQ(dialogs.popups().size(), 1);
        const QPointF at = placeInWindow(panel) + *spot;
        EXPECT_EQ(dialogs.places.first(),
                  f.widget()->mapToGlobal(
                      QPoint(platform::forms::twipsToPixels(static_cast<float>(at.x())),
                             platform::forms::twipsToPixels(static_cast<float>(at.y())))));
        EXPECT_TRUE(dialogs.popups().first().contains(QString::fromUtf16(c.caption)));
        platform::forms::Forms::reset();
    }
}

TEST_F(DidedeMenusOnScreen, TheFullTextPopsItsMenuFromABareSpot) {
    Didede::Form1& f = started(1);
    ASSERT_TRUE(f.AllWordMainPicture.isVisible() || f.AllWordTextPicture.isVisible());
    Control& canvas = f.AllWordMainPicture;
    const std::optional<QPointF> spot = bareSpot(f, canvas);
    ASSERT_TRUE(spot) << "no bare spot of the full text takes a press";
    dialogs.queueMenuPick(QStringLiteral(u"5次"));
    platform::testing::click(canvas, platform::forms::vbRightButton, 0,
                             static_cast<float>(spot->x()), static_cast<float>(spot->y()));
    ASSERT_EQ(dialogs.popups().size(), 1);
    EXPECT_TRUE(dialogs.popups().first().contains(QStringLiteral(u"语音选项")));
    EXPECT_EQ(f.AllReadCount.toVal(), 5);
    EXPECT_TRUE(Didede::form2().AllModeReadSet(4).isChecked());
}

TEST_F(DidedeMenusOnScreen, TheVoiceLabelShowsTheEnginePanel) {
    Didede::Form1& f = started(1);
    const QPointF at =
        placeInWindow(f.RegLabel) + QPointF(f.RegLabel.width() / 2, f.RegLabel.height() / 2);
    EXPECT_EQ(
        platform::testing::topControlAt(f, static_cast<float>(at.x()), static_cast<float>(at.y())),
        &f.RegLabel);
    EXPECT_EQ(f.RegLabel.caption(), QStringLiteral(u"语音"));
    platform::testing::click(f.RegLabel);
    ASSERT_TRUE(f.Picture7.isLoaded(12));
    EXPECT_TRUE(platform::testing::fullyVisible(f.Picture7(12)))
        << platform::testing::notFullyVisible(f.Picture7(12)).toStdString();
}

// ---- The pictures of the study panels and their settings icons ----

// The captions of `menu`'s visible entries, as a pop-up shows them.
QStringList shownEntries(platform::forms::Menu& menu) {
    QStringList shown;
    for (platform::forms::Menu* item : menu.items()) {
        if (item->isVisible()) {
            shown.append(item->plainCaption());
        }
    }
    return shown;
}

// Every study panel at the design size and maximised: each picture it shows the learner (the
// corner settings icon, the hint row's icon, any other image) has its picture drawn, its pixels
// not all the ground it stands on; the corner icon is seen whole, and a click at its place pops
// the panel's own settings menu.
TEST_F(DidedeMenusOnScreen, EveryPanelShowsItsPicturesAndItsSettingsIconPopsItsMenu) {
    using Didede::Form1;
    using Didede::Form2;
    const struct {
        int mode;
        const char* writingMode;  // value 33 for the writing modes, which it selects
        platform::forms::PictureBox Form1::*panel;
        int corner;
        platform::forms::Menu Form2::*menu;
    } cases[] = {
        {1, nullptr, &Form1::AllWordModePicture, 4, &Form2::AllModeSet},
        {2, nullptr, &Form1::SenModePicture, 2, &Form2::SenModeSet},
        // The covered text has no corner icon: its settings are its option button's.
        {3, nullptr, &Form1::TextModePicture, -1, nullptr},
        {4, "2", &Form1::WriteWordModePicture, 3, &Form2::WriteSet},
        {5, nullptr, &Form1::VideoModePicture, 8, &Form2::VideoModeSet},
        {6, nullptr, &Form1::VoiceModePicture, 9, &Form2::RecordSet},
        {7, "1", &Form1::WriteModePicture, 5, &Form2::PenModeSet},
        {8, nullptr, &Form1::ClickWordModePicture, 1, &Form2::ClickSet},
        {9, nullptr, &Form1::CurrentWordModePicture, 7, &Form2::CurrentWordModeSet},
        {10, nullptr, &Form1::OrderModePicture, 0, &Form2::OrderSet},
        {11, "5", &Form1::BackModePicture, 6, &Form2::BackSet},
    };
    for (const auto& c : cases) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE("mode " + std::to_string(c.mode) + (maximised ? ", maximised" : ""));
            platform::forms::Forms::reset();
            if (c.writingMode) {
                setValue(33, QString::fromLatin1(c.writingMode));
            }
            // The video panel shows only for a lesson with a video: the sample's cartoons.
            Form1& f = started(c.mode == 5 ? 1 : c.mode);
            if (c.mode == 5) {
                const int cartoon = f.TreeView1.nodeIndex(QStringLiteral(u"六年级下册点读版")) + 4;
                ASSERT_TRUE(f.TreeView1.nodeText(cartoon).startsWith(QStringLiteral("Cartoon")));
                f.TreeView1.setNodeSelected(cartoon, true);
                f.TreeView1.raiseNodeClick(cartoon);
                clock.advance(2500);
                platform::testing::click(f.TabImage(5));
                clock.advance(2000);
            }
            if (maximised) {
                ASSERT_TRUE(f.MaxCommand.isVisible());
                platform::testing::click(f.MaxCommand);
                clock.advance(2000);
            }
            platform::testing::paintNow();
            Control& panel = f.*c.panel;
            if (f.ModeIndex.toVal() != c.mode || !panel.isVisible()) {
                ADD_FAILURE() << "the panel is not shown";
                continue;
            }
            int pictures = 0;
            for (Control* image : f.controls()) {
                // The word study's picture of the word is a line, without a picture, when the
                // word has none.
                if (image->typeName() != QLatin1String("Image") || !shownIn(*image, panel) ||
                    (image == &f.IconImage(81) && image->height() <= 15)) {
                    continue;
                }
                ++pictures;
                const std::string name = platform::testing::controlName(*image).toStdString();
                EXPECT_FALSE(static_cast<platform::forms::Image*>(image)->picture().isEmpty())
                    << name << " has no picture";
                EXPECT_TRUE(platform::testing::inkIn(*image)) << name << " shows nothing";
            }
            EXPECT_GE(pictures, 2) << "the corner icon and the hint row's icon";
            if (c.corner < 0) {
                continue;
            }
            platform::forms::Image& icon = f.Image10(c.corner);
            if (!shownIn(icon, panel)) {
                ADD_FAILURE() << "Image10(" << c.corner << ") is not shown in the panel";
                continue;
            }
            EXPECT_TRUE(platform::testing::fullyVisible(icon))
                << platform::testing::notFullyVisible(icon).toStdString();
            dialogs.clearRecords();
            platform::testing::clickPlaceOnScreen(icon);
            ASSERT_EQ(dialogs.popups().size(), 1) << "the settings icon popped no menu";
            EXPECT_EQ(dialogs.popups().first(), shownEntries(Didede::form2().*c.menu))
                << dialogs.popups().first().join(QLatin1Char(' ')).toStdString();
        }
    }
}

// ---- What the play-mode, sub-mode and hint items make visible ----

class PlayModesOnScreen : public DidedeMenusOnScreen {
  protected:
    // A right press on a bare spot of `panel` answered by the item captioned `pick`.
    void choose(Didede::Form1& f, Control& panel, const QString& pick) {
        const std::optional<QPointF> spot = bareSpot(f, panel);
        ASSERT_TRUE(spot) << "no bare spot of "
                          << platform::testing::controlName(panel).toStdString();
        dialogs.queueMenuPick(pick);
        platform::testing::click(panel, platform::forms::vbRightButton, 0,
                                 static_cast<float>(spot->x()), static_cast<float>(spot->y()));
    }
    // Shown whole, its text or picture drawn, and a click at its middle reaches it (or a control
    // inside it).
    static void expectSeenAndReached(platform::forms::Form& window, Control& control) {
        SCOPED_TRACE(platform::testing::controlName(control).toStdString());
        platform::testing::paintNow();
        EXPECT_TRUE(platform::testing::fullyVisible(control))
            << platform::testing::notFullyVisible(control).toStdString();
        EXPECT_TRUE(platform::testing::inkIn(control));
        expectReachedAt(window, control, QPointF(control.width() / 2, control.height() / 2));
    }
    // A click at `spot` (twips of the control) reaches the control or a control inside it.
    static void expectReachedAt(platform::forms::Form& window, Control& control, QPointF spot) {
        const QPointF at = placeInWindow(control) + spot;
        Control* reached = platform::testing::topControlAt(window, static_cast<float>(at.x()),
                                                           static_cast<float>(at.y()));
        bool inside = false;
        for (Control* c = reached; c; c = c->container()) {
            inside = inside || c == &control;
        }
        EXPECT_TRUE(inside) << (reached ? platform::testing::controlName(*reached).toStdString()
                                        : std::string("nothing"));
    }
};

TEST_F(PlayModesOnScreen, TheVoiceEngineItemShowsTheEnginePanelWhole) {
    Didede::Form1& f = started(1);
    choose(f, f.AllWordMainPicture, QStringLiteral(u"语音引擎"));
    ASSERT_TRUE(f.Picture7.isLoaded(12));
    expectSeenAndReached(f, f.Picture7(12));
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral(u"如果使用默认引擎不能正常朗读，请选择备用引擎。"));
    // Its title, the frame with the two engines and the close cross, each seen whole and
    // reached; the cross closes the panel.
    EXPECT_EQ(f.VoicePanelTitleLabel.caption(), QStringLiteral(u"真人语音设置"));
    EXPECT_EQ(f.VoiceEngineFrame.caption(), QStringLiteral(u"语音引擎"));
    ASSERT_TRUE(f.Command12.isLoaded(4));
    for (Control* c : std::initializer_list<Control*>{&f.VoicePanelTitleLabel, &f.VoiceEngineFrame,
                                                      &f.Option4, &f.Option3, &f.Command12(4)}) {
        expectSeenAndReached(f, *c);
    }
    platform::testing::click(f.Command12(4));
    EXPECT_FALSE(f.Picture7(12).isVisible());
}

TEST_F(PlayModesOnScreen, MeaningChoiceShowsItsPanelAndBrowseTakesItAway) {
    Didede::Form1& f = started(6);
    choose(f, f.VoiceModePicture, QStringLiteral(u"词义选择"));
    ASSERT_TRUE(f.SelectModePicture.isVisible());
    // The browse view's dictionary box stays shown beneath it: the panel is seen whole and takes
    // the press at its middle, and the word buttons below it are seen whole.
    platform::testing::paintNow();
    EXPECT_TRUE(platform::testing::fullyVisible(f.SelectModePicture))
        << platform::testing::notFullyVisible(f.SelectModePicture).toStdString();
    expectReachedAt(f, f.SelectModePicture,
                    QPointF(f.SelectModePicture.width() / 2, f.SelectModePicture.height() / 2));
    for (Control* c : f.controls()) {
        auto* button = dynamic_cast<platform::forms::CommandButton*>(c);
        // The look-alike previous-word button is kept off the panel (the first-sentence switch
        // brings it out), so it is not among the buttons seen here.
        if (button && button != &f.VoiceModeCommand(5) &&
            button->container() == &f.VoiceModePicture && button->isVisible()) {
            if (button->isEnabled()) {
                expectSeenAndReached(f, *button);
            } else {
                // "上一词" at the lesson's first new word: shown greyed, so a click passes it by.
                SCOPED_TRACE(platform::testing::controlName(*button).toStdString());
                EXPECT_TRUE(platform::testing::fullyVisible(*button))
                    << platform::testing::notFullyVisible(*button).toStdString();
                EXPECT_TRUE(platform::testing::inkIn(*button));
            }
            // The dictionary box ends above the panel's button row.
            EXPECT_LE(f.RichTextBox5.top() + f.RichTextBox5.height(), button->top())
                << button->name().toStdString();
        }
    }
    choose(f, f.SelectModePicture, QStringLiteral(u"浏览模式"));
    EXPECT_FALSE(f.SelectModePicture.isVisible());
    expectSeenAndReached(f, f.VoiceModePicture);
}

TEST_F(PlayModesOnScreen, TheRecallSubModesShowTheirPanelOrTheirResetButton) {
    Didede::Form1& f = started(8);
    choose(f, f.ClickWordModePicture, QStringLiteral(u"听译练习（听句子读音选择正确的译文）"));
    ASSERT_TRUE(f.SoundChineseModePicture.isVisible());
    // The listen-and-choose panel lies inside the recall panel, above its button bar: seen whole,
    // taking the press at its middle, and every button of the bar seen whole and reached.
    platform::testing::paintNow();
    EXPECT_TRUE(platform::testing::fullyVisible(f.SoundChineseModePicture))
        << platform::testing::notFullyVisible(f.SoundChineseModePicture).toStdString();
    expectReachedAt(
        f, f.SoundChineseModePicture,
        QPointF(f.SoundChineseModePicture.width() / 2, f.SoundChineseModePicture.height() / 2));
    int buttons = 0;
    for (Control* c : f.controls()) {
        auto* button = dynamic_cast<platform::forms::CommandButton*>(c);
        if (button && button->container() == &f.ClickWordModePicture && button->isVisible()) {
            ++buttons;
            expectSeenAndReached(f, *button);
        }
    }
    EXPECT_GE(buttons, 2) << "the previous and the next sentence";
    EXPECT_FALSE(f.ClickWordModeCommand(4).isVisible());
    choose(
        f, f.SoundChineseModePicture,
        QStringLiteral(
            u"根据句子读音、译文、词义等提示点出单词（单击显示单词，双击显示整句，左键单词提示）"));
    EXPECT_FALSE(f.SoundChineseModePicture.isVisible());
    ASSERT_TRUE(f.ClickWordModeCommand(4).isVisible());
    expectSeenAndReached(f, f.ClickWordModeCommand(4));
}

TEST_F(PlayModesOnScreen, TheVolumeAndReadAloudWindowsShowEveryControlWhole) {
    Didede::Form1& f = started(1);
    choose(f, f.AllWordMainPicture, QStringLiteral(u"音量调节"));
    Didede::VolumeWindow& volumes = Didede::volumeWindow();
    ASSERT_TRUE(volumes.isVisible());
    for (Control* c :
         std::initializer_list<Control*>{&volumes.Check1, &volumes.Label1, &volumes.SentenceVolume,
                                         &volumes.Label2, &volumes.WordVolume, &volumes.Command1}) {
        expectSeenAndReached(volumes, *c);
    }
    choose(f, f.AllWordMainPicture, QStringLiteral(u"中文朗读设置"));
    Didede::SpeechSettingsWindow& speech = Didede::speechSettingsWindow();
    ASSERT_TRUE(speech.isVisible());
    for (Control* c : std::initializer_list<Control*>{&speech.Label1, &speech.Command1}) {
        expectSeenAndReached(speech, *c);
    }
}

TEST_F(PlayModesOnScreen, AutomaticHintsShowTheHintPanelInPractice) {
    Didede::Form1& f = started(4);
    Didede::Form2& m = Didede::form2();
    choose(f, f.WriteWordModePicture, QStringLiteral(u"练习模式（不计分/可用鼠标代替键盘输入）"));
    if (m.OpenAutoCue.caption() == QStringLiteral(u"关闭自动提示")) {
        choose(f, f.WriteWordModePicture, QStringLiteral(u"关闭自动提示"));
        EXPECT_FALSE(f.WordCuePicture.isVisible());
    }
    choose(f, f.WriteWordModePicture, QStringLiteral(u"开启自动提示"));
    ASSERT_TRUE(f.WordCuePicture.isVisible());
    expectSeenAndReached(f, f.WordCuePicture);
}

}  // namespace
