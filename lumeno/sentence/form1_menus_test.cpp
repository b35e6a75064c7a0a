// The sentence browse window's settings menu "句子设置" and speed menu as a learner uses them:
// the editor and recording panels, the spelling box, the recall mode, the two fonts and their
// reset, and the speed menu on the right button of "朗读".
#include "lumeno/sentence/form1.h"
#include "lumeno/sentence/sentence_browse.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/profile.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::forms::FontChoice;
using platform::testing::click;
using platform::testing::pickMenuItem;

// Drives the menus of the sentence window by simulated clicks and menu picks, with the answers to
// popups and font dialogs queued beforehand. Each test opens the window through openAt, which
// writes the settings, starts the main window and clicks its button. Results are then read from
// the controls, from the main window's Label8 captions that carry the settings while the program
// runs, and in one test from the settings file. Tests that open the window twice reset the forms
// in between.
const QString kBrowse = QStringLiteral("课文浏览");

class SentenceMenusTest : public testing::StudyShellTest {
  protected:
    // Lesson 1 of book 1 at sentence `sentence`, the window open from the main window's "句子".
    Form1& openAt(const char* sentence = "2", const char* spelling = "0") {
        // The settings are written before start(), because the sentence window does not read the
        // file: Form_Load takes them from the captions of the main window's Label8.
        setSetting(kBrowse, QStringLiteral("句子"), QString::fromUtf8(sentence));
        setSetting(kBrowse, QStringLiteral("拼写框"), QString::fromUtf8(spelling));
        setSetting(kBrowse, QStringLiteral("朗读次数"), QStringLiteral("1"));
        addLesson(1, 1);
        addRecording(QStringLiteral("\\sound\\1\\1.mp3"));
        Form6& main = start();
        RegisterSentenceBrowse();
        main.Label12(1).setCaption(QStringLiteral("0"));  // no tips window in the way
        click(main.Command1);
        return form1();
    }
    // Reads the file itself, which lags behind the Label8 captions until the main window has been
    // left.
    QString stored(const char* key) const {
        return platform::files::readProfileString(settingsPath(kDefaultUserName), kBrowse,
                                                  QString::fromUtf8(key));
    }
    // Size and name of the English words, then size and name of the Chinese line, in the order in
    // which Form_Load reads captions 9 to 12.
    QStringList fontSettings() const {
        Form6& main = form6();
        return {main.Label8(9).caption(), main.Label8(10).caption(), main.Label8(11).caption(),
                main.Label8(12).caption()};
    }
};

TEST_F(SentenceMenusTest, TheSettingsButtonPopsUpTheSentenceMenu) {
    Form1& w = openAt();
    // Records left from opening are dropped so that the popup count of 1 means this click. The
    // pick is queued before the click because the menu is answered while the click is being
    // handled.
    dialogs.clearRecords();
    dialogs.queueMenuPick(QStringLiteral("修改句子"));
    click(w.Command13);
    ASSERT_EQ(dialogs.popups().size(), 1);
    EXPECT_EQ(dialogs.popups()[0],
              (QStringList{"切换至回忆模式", "修改句子", "字体设置", "录音对比", "打开拼写框"}));
    EXPECT_TRUE(w.Picture8.isVisible()) << "the editor";
    dialogs.queueMenuPick(QStringLiteral("录音对比"));
    click(w.Command13);
    EXPECT_TRUE(w.Picture5.isVisible()) << "the recording panel";
}

TEST_F(SentenceMenusTest, TheRightButtonOnReadPopsUpTheSpeedMenu) {
    Form1& w = openAt();
    dialogs.clearRecords();
    // No pick is queued for the first click, so it just records what the menu offers; the second
    // one chooses.
    click(w.Command4, platform::forms::vbRightButton);
    ASSERT_FALSE(dialogs.popups().isEmpty());
    EXPECT_EQ(dialogs.popups().last(), (QStringList{"常速", "慢速"}));
    dialogs.queueMenuPick(QStringLiteral("慢速"));
    click(w.Command4, platform::forms::vbRightButton);
    EXPECT_TRUE(form18().SlowPlay.isChecked());
    EXPECT_FALSE(form18().NormalPlay.isChecked());
}

TEST_F(SentenceMenusTest, TheSpellingBoxTogglesAndItsSettingReachesTheFile) {
    Form1& w = openAt("2", "0");
    Form6& main = form6();
    EXPECT_EQ(form18().OpenSenWrite.caption(), QStringLiteral("打开拼写框"));
    EXPECT_FALSE(w.Picture2.isVisible());
    pickMenuItem(form18().OpenSenWrite);
    EXPECT_TRUE(w.Picture2.isVisible());
    EXPECT_EQ(form18().OpenSenWrite.caption(), QStringLiteral("关闭拼写框"));
    EXPECT_EQ(main.thl.toText(), QStringLiteral("1"));
    EXPECT_EQ(main.Label8(8).caption(), QStringLiteral("1"));
    // The spelling setting reached Label8(8) at the toggle, checked above. Form_Unload writes
    // captions 0 to 5 and 7 but not 8, so leaving the window would not make up for a toggle that
    // failed to store it.
    w.ExitSen();
    main.ExitMain();
    EXPECT_EQ(stored("拼写框"), QStringLiteral("1"));

    // The reset discards the windows, so w and main must not be used below. The second opening
    // writes "1" itself and thus does not depend on what the first half stored.
    platform::forms::Forms::reset();
    Form1& again = openAt("2", "1");
    EXPECT_TRUE(again.Picture2.isVisible());
    EXPECT_EQ(form18().OpenSenWrite.caption(), QStringLiteral("关闭拼写框"));
    pickMenuItem(form18().OpenSenWrite);
    EXPECT_FALSE(again.Picture2.isVisible());
    EXPECT_EQ(form18().OpenSenWrite.caption(), QStringLiteral("打开拼写框"));
    EXPECT_EQ(form6().Label8(8).caption(), QStringLiteral("0"));
}

TEST_F(SentenceMenusTest, RecallModeChangesExactlyAsWithTheSwitchImage) {
    // The window's state a user can see after the switch was turned over one way or the other.
    auto state = [](Form1& w) {
        // Each word label adds its caption and "+" or "-" for shown or hidden, so a word that only
        // changes its visibility still makes a difference.
        QStringList words;
        for (const int i : w.Label1.indexes()) {
            words << w.Label1(i).caption() + QLatin1Char(w.Label1(i).isVisible() ? '+' : '-');
        }
        return QStringList{QString::number(w.Option1.value()), w.Image1.picture(),
                           form18().SenRunMode.caption(), w.Label7.caption(), words.join(' ')};
    };
    Form1& w = openAt();
    platform::testing::click(w.Image1);
    const QStringList byImage = state(w);
    // Both ways must start from the same state, so the forms are reset and opened afresh before
    // the menu is tried. The two results are compared with each other, not with fixed texts.
    platform::forms::Forms::reset();
    Form1& w2 = openAt();
    pickMenuItem(form18().SenRunMode);
    EXPECT_EQ(state(w2), byImage);
    EXPECT_EQ(form18().SenRunMode.caption(), w2.Option1.value() ? QStringLiteral("切换至回忆模式")
                                                                : QStringLiteral("切换至浏览模式"));
}

TEST_F(SentenceMenusTest, AChosenFontIsStoredAndTheWindowReopensInItAtTheSameSentence) {
    struct Case {
        const char* name;
        bool english;
        QStringList stored;
    };
    // Each case changes its own pair and expects the defaults in the other: 20.25 for English
    // leaves 10.5 for Chinese.
    const Case cases[] = {
        {"English", true, {"20.25", "Times New Roman", "10.5", "新宋体"}},
        {"Chinese", false, {"18", "Arial", "12", "仿宋"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& w = openAt("2");
        Form6& main = form6();
        // Values unlike the 2 and 1 expected at the end, so that the test can tell that choosing a
        // font set them.
        main.HelpIndex = 4;
        main.SoundIndex = 3;
        dialogs.clearRecords();
        dialogs.queueFont(c.english ? FontChoice{QStringLiteral("Times New Roman"), 20.25f}
                                    : FontChoice{QStringLiteral("仿宋"), 12.0f});
        pickMenuItem(c.english ? form18().SenEnglishFont : form18().SenChineseFont);
        ASSERT_EQ(dialogs.fontPresets().size(), 1);
        EXPECT_EQ(dialogs.fontPresets()[0].name,
                  c.english ? QStringLiteral("Arial") : QStringLiteral("新宋体"));
        EXPECT_FLOAT_EQ(dialogs.fontPresets()[0].size, c.english ? 18.0f : 10.5f);
        EXPECT_EQ(fontSettings(), c.stored);
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(main.isVisible());
        // The number survives the reopening by a round trip: unloading stores "2", loading sets
        // the label to 1, and the step forward makes it 2 again.
        EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
        if (c.english) {
            EXPECT_EQ(w.Label1(0).fontName(), QStringLiteral("Times New Roman"));
            EXPECT_FLOAT_EQ(w.Label1(0).fontSize(), 20.25f);
        } else {
            EXPECT_EQ(w.Label4.fontName(), QStringLiteral("仿宋"));
            EXPECT_FLOAT_EQ(w.Label4.fontSize(), 12.0f);
        }
        EXPECT_EQ(main.HelpIndex, 2);
        EXPECT_EQ(main.SoundIndex.toVal(), 1);
        // Without this the second case would find the first one's font still in Label8 and not the
        // 18 and Arial it expects.
        platform::forms::Forms::reset();
    }
}

TEST_F(SentenceMenusTest, ACancelledFontDialogChangesNothing) {
    Form1& w = openAt("2");
    Form6& main = form6();
    main.HelpIndex = 4;
    // A place away from the centre gives a reopening away, since Form_Load centres the window.
    // With no font queued, both dialogs count as cancelled.
    w.move(300, 450);
    const QStringList before = fontSettings();
    pickMenuItem(form18().SenEnglishFont);
    pickMenuItem(form18().SenChineseFont);
    EXPECT_EQ(dialogs.fontPresets().size(), 2);
    EXPECT_EQ(fontSettings(), before);
    EXPECT_FLOAT_EQ(w.left(), 300) << "not reopened";
    EXPECT_FLOAT_EQ(w.top(), 450);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    EXPECT_EQ(main.HelpIndex, 4);
}

TEST_F(SentenceMenusTest, ResetWritesTheDefaultsAndReopens) {
    openAt("2");
    // Both fonts are first moved off their defaults, so each of the four values checked after the
    // reset must really have been written.
    dialogs.queueFont(FontChoice{QStringLiteral("Times New Roman"), 24.0f});
    pickMenuItem(form18().SenEnglishFont);
    dialogs.queueFont(FontChoice{QStringLiteral("仿宋"), 14.0f});
    pickMenuItem(form18().SenChineseFont);
    ASSERT_EQ(fontSettings(), (QStringList{"24", "Times New Roman", "14", "仿宋"}));
    pickMenuItem(form18().SenResetFont);
    EXPECT_EQ(fontSettings(), (QStringList{"18", "Arial", "10.5", "新宋体"}));
    Form1& w = form1();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label1(0).fontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(w.Label1(0).fontSize(), 18.0f);
    EXPECT_EQ(w.Label4.fontName(), QStringLiteral("新宋体"));
    EXPECT_FLOAT_EQ(w.Label4.fontSize(), 10.5f);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
}

}  // namespace
}  // namespace lumeno
