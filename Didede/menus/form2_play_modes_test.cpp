// How playback goes on, chosen through the settings menus: the next lesson at a lesson's end in
// two menus, continuous play of the full text and what follows it (also after a restart),
// Chinese read-aloud, the voice windows, the word panel's automatic advance with its notices and
// the mini window's commands; on the simulated engine and the virtual clock.
#include "Didede/menus/menu_choice_fixture.h"
#include "Didede/menus/voice_windows.h"
#include "Didede/sound/speech_window.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using PlayModes = MenuChoiceTest;

// Must equal, character for character, the text that WordMeaningLateNotices joins from two
// literals. It is shown when words are read once and without an interval.
const QString kFirstMeaningNotice =
    u"自动模式下“点出词义”将转为词义自动缓出功能，如需调整词义缓出时间，请增加单词的朗读次数或间隔时间"_s;
// Depends on RecordModeReadSet(0) alone, so it can come with the first notice, after it, or
// without it.
const QString kSecondMeaningNotice =
    u"自动模式下“点出词义”将转为词义自动缓出功能，使用词义自动缓出功能，句子朗读至少1次"_s;

// ---- The next lesson at a lesson's end ----

TEST_F(PlayModes, TheNextLessonTickIsOneSettingInTheBrowseAndTheVideoMenu) {
    platform::forms::Forms::setEndAction([] {});
    Form1& f = lessonOf(3, 2);
    Form2& m = form2();
    // Ticks set directly bypass the click handlers, which call CommandCaption themselves; here the
    // button caption has to be refreshed by hand.
    m.AutoNextLesson.setChecked(false);
    m.htm(1).setChecked(false);
    f.CommandCaption();
    ASSERT_EQ(f.SenBegainCommand.caption(), u"首句"_s);

    // The handler inverts the tick of the clicked item and writes the result to both items, so off
    // and off become on and on.
    rightClickPicking(f.SenModePicture, u"自动跳转下一课"_s);
    EXPECT_TRUE(m.AutoNextLesson.isChecked());
    EXPECT_TRUE(m.htm(1).isChecked());
    EXPECT_EQ(f.SenBegainCommand.caption(), u"下一课"_s) << "the lesson-end buttons at once";

    // From the video menu the other way.
    dialogs.queueMenuPick(u"自动跳转下一课"_s);
    // The pick is queued beforehand because the menu opens inside this click. Both ticks are on at
    // this point, so the same item now turns both off.
    f.Image10_Click(8);
    EXPECT_FALSE(m.htm(1).isChecked());
    EXPECT_FALSE(m.AutoNextLesson.isChecked());
    EXPECT_EQ(f.SenBegainCommand.caption(), u"首句"_s);
    // The separators around it do nothing.
    m.htm_Click(0);
    EXPECT_FALSE(m.htm(1).isChecked());

    // The ticks are off again, so this third pick turns them on before saving; slot 73 must then
    // hold True.
    dialogs.queueMenuPick(u"自动跳转下一课"_s);
    f.Image10_Click(8);
    ASSERT_TRUE(f.SetDat());
    EXPECT_EQ(savedValue(73), u"True"_s);
    // From here on f and m belong to the forms before the reset, so the checks below ask form2()
    // for the new one.
    platform::forms::Forms::reset();
    opened();
    EXPECT_TRUE(form2().AutoNextLesson.isChecked());
    EXPECT_TRUE(form2().htm(1).isChecked());
}

TEST_F(PlayModes, SentenceBrowseAdvanceAndRecordingEngine) {
    Form1& f = lessonOf(3, 2);
    Form2& m = form2();
    rightClickPicking(f.SenModePicture, u"自动进入下一句"_s);
    // SenReadSet_Click stores the item index unchanged: 1 advances automatically, 0 by hand.
    EXPECT_EQ(f.PlayMode.toVal(), 1);
    EXPECT_EQ(ticks(m.SenReadSet), QList<int>{1});
    rightClickPicking(f.SenModePicture, u"手动进入下一句"_s);
    EXPECT_EQ(f.PlayMode.toVal(), 0);
    EXPECT_EQ(ticks(m.SenReadSet), QList<int>{0});
    // tickOfTwo alone would give the right ticks; the remembered index is what MoveTick adds, and
    // it unticks that item at the next choice.
    EXPECT_EQ(m.SenReadSetIndex, 0);

    for (int engine : {1, 0}) {
        SCOPED_TRACE(engine);
        // Enabled again in each round, since the handler disables it. Without this the second
        // round would pass even if the handler left the command alone.
        f.UserVoiceCommand.setEnabled(true);
        rightClickPicking(f.SenModePicture, engine ? u"录音引擎2"_s : u"录音引擎1"_s);
        // Engine numbers start at 1 while the items start at 0: item 1 gives RecordMode 2, item 0
        // gives 1.
        EXPECT_EQ(f.RecordMode.toVal(), engine + 1);
        EXPECT_EQ(ticks(m.SenRecSet), QList<int>{engine});
        EXPECT_FALSE(f.UserVoiceCommand.isEnabled()) << "nothing recorded with it yet";
    }
}

// ---- Continuous play of the full text ----

TEST_F(PlayModes, ContinuousPlayRestartsTheSentenceAndOffGreysWhatFollowsIt) {
    Form1& f = lessonOf(3, 1);
    Form2& m = form2();
    // The variable, the tick and the greyed submenu form one state. bjk_Click(5) branches on the
    // tick only and then writes the other two, so all three are set to off together.
    f.TM24 = u"0"_s;
    m.bjk(5).setChecked(false);
    m.bjk(6).setEnabled(false);
    f.f = 2;
    f.ShowSentence();
    f.SenPlayCommand_Click();
    // Lets 200 ms pass and drops the result, so that the start caused by the play command is not
    // counted in the list checked after the pick.
    startsDuring(200);

    rightClickPicking(f.AllWordMainPicture, u"句子连续播放"_s);
    EXPECT_TRUE(m.bjk(5).isChecked());
    EXPECT_EQ(f.TM24.toText(), u"1"_s);
    EXPECT_TRUE(m.bjk(6).isEnabled());
    // Switching on calls AllReadCom, which is why a start is expected with no time passing; the
    // branch that switches off makes no such call, hence the empty list further down.
    EXPECT_EQ(startsDuring(0), QStringList{u"2.5"_s}) << "the sentence again from its start";
    EXPECT_EQ(f.CurrentReadCount.toVal(), 0);

    rightClickPicking(f.AllWordMainPicture, u"句子连续播放"_s);
    EXPECT_FALSE(m.bjk(5).isChecked());
    EXPECT_EQ(f.TM24.toText(), u"0"_s);
    EXPECT_FALSE(m.bjk(6).isEnabled());
    EXPECT_TRUE(startsDuring(0).isEmpty()) << "the sound plays on";
    // A greyed submenu offers nothing to choose.
    rightClickPicking(f.AllWordMainPicture, u"返回首句重新播放"_s);
    // ReadEnd_Click would have stored 1 here, so the empty text shows that the pick did not reach
    // it.
    EXPECT_EQ(f.TM10.toText(), QString()) << "not reachable while continuous play is off";
}

TEST_F(PlayModes, ContinuousPlayAndWhatFollowsItComeBackAfterARestart) {
    platform::forms::Forms::setEndAction([] {});
    Form1& f = lessonOf(3, 1);
    Form2& m = form2();
    f.TM24 = u"0"_s;
    m.bjk(5).setChecked(false);
    rightClickPicking(f.AllWordMainPicture, u"句子连续播放"_s);
    // Works only after the pick above, which enables bjk(6), the parent of the ReadEnd items.
    rightClickPicking(f.AllWordMainPicture, u"返回首句重新播放"_s);
    EXPECT_EQ(ticks(m.ReadEnd), QList<int>{1});
    EXPECT_EQ(f.TM10.toVal(), 1);
    EXPECT_EQ(m.ReadEndIndex, 1);
    // Settings are saved here on the way out, through the exit command, rather than by calling
    // SetDat as in the lesson-end test.
    f.ExitCommand_Click();
    EXPECT_EQ(savedValue(134), u"1"_s);
    EXPECT_EQ(savedValue(120), u"1"_s);

    platform::forms::Forms::reset();
    Form1& again = lessonOf(3, 1);
    Form2& m2 = form2();
    EXPECT_TRUE(m2.bjk(5).isChecked());
    EXPECT_TRUE(m2.bjk(6).isEnabled());
    EXPECT_EQ(ticks(m2.ReadEnd), QList<int>{1});

    // At the end of the lesson the first sentence comes back with both pictures at their top.
    again.AllReadCount = 1;
    again.Timer5Interval = 1000;
    again.TM14 = u"0"_s;
    again.SeeMode = 1;
    again.f = 3;
    again.ShowSentence();
    // Both tops start away from 0, and at different values, so the zeros checked at the end must
    // come from the return to the first sentence.
    again.AllWordMainPicture.setTop(-600);
    again.MainPicture.setTop(-900);
    again.SenPlayCommand_Click();
    // Sentence 3 starts at 3.5 and sentence 1 at 1.5; the second entry is therefore the jump back
    // to the beginning.
    EXPECT_EQ(startsDuring(2000), QStringList({u"3.5"_s, u"1.5"_s}));
    EXPECT_EQ(again.f.toVal(), 1);
    EXPECT_EQ(again.AllWordMainPicture.top(), 0);
    EXPECT_EQ(again.MainPicture.top(), 0);
}

// ---- The voice items ----

TEST_F(PlayModes, ChineseReadAloudSwitchesWithItsCaptionAndLoadsTheSpeechWindowUnseen) {
    Form1& f = lessonOf(3, 1);
    Form2& m = form2();
    // The handler branches on TM14 while the pick finds the item by its caption, so the two have
    // to agree before the test starts.
    f.TM14 = u"0"_s;
    m.bjk(2).setCaption(u"开启中文朗读"_s);
    dialogs.clearRecords();
    rightClickPicking(f.AllWordMainPicture, u"开启中文朗读"_s);
    EXPECT_EQ(f.TM14.toText(), u"1"_s);
    EXPECT_EQ(m.bjk(2).caption(), u"关闭中文朗读"_s);
    // The handler calls load() without show(), so the window exists but stays unseen.
    EXPECT_TRUE(speechWindow().isLoaded());
    EXPECT_FALSE(speechWindow().isVisible());
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_EQ(
        shownMessages().first().text,
        u"开启中文朗读后，请点击英文句子进行测试，系统会先读英文再读中文，如果不能朗读中文，请点击“中文朗读设置”-“下载中文语音引擎”。"_s);
    EXPECT_EQ(shownMessages().first().title, u"提示"_s);
    EXPECT_EQ(shownMessages().first().icon, platform::forms::vbInformation);

    rightClickPicking(f.AllWordMainPicture, u"关闭中文朗读"_s);
    EXPECT_EQ(f.TM14.toText(), u"0"_s);
    EXPECT_EQ(m.bjk(2).caption(), u"开启中文朗读"_s);
    EXPECT_EQ(shownMessages().size(), 1) << "no message when switching off";

    rightClickPicking(f.AllWordMainPicture, u"中文朗读设置"_s);
    // Read-aloud has just been switched off, yet the settings open: case 3 of bjk_Click does not
    // look at TM14.
    EXPECT_TRUE(speechSettingsWindow().isVisible());
    EXPECT_FALSE(speechSettingsWindow().Label1.caption().isEmpty());
}

TEST_F(PlayModes, TheVolumeWindowOpensOnlyUnderTheDefaultEngineAndWritesTheVolumes) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = lessonOf(3, 1, engine.backup);
        // Three different starting states: TM15 at "0" locks the sentence slider, TM16 holds a
        // real volume, and the empty TM17 tests the fallback to 100.
        f.TM15 = u"0"_s;
        f.TM16 = u"80"_s;
        f.TM17 = u""_s;
        dialogs.clearRecords();
        rightClickPicking(f.AllWordMainPicture, u"音量调节"_s);
        VolumeWindow& w = volumeWindow();
        if (engine.backup) {
            ASSERT_EQ(shownMessages().size(), 1);
            EXPECT_EQ(
                shownMessages().first().text,
                u"您当前使用的备用发音引擎不支持音量调节功能，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。"_s);
            EXPECT_FALSE(w.isVisible());
        } else {
            EXPECT_TRUE(shownMessages().isEmpty());
            ASSERT_TRUE(w.isVisible());
            EXPECT_NEAR(w.left() + w.width() / 2, f.left() + f.width() / 2, 1) << "over the window";
            EXPECT_NEAR(w.top() + w.height() / 2, f.top() + f.height() / 2, 1);
            // The check box runs opposite to TM15: "0" shows as ticked with the slider disabled,
            // and the click that unticks it writes "1" and enables the slider.
            EXPECT_EQ(w.Check1.value(), 1);
            EXPECT_EQ(w.SentenceVolume.value(), 80);
            EXPECT_EQ(w.WordVolume.value(), 100) << "no volume kept counts as full";
            EXPECT_FALSE(w.SentenceVolume.isEnabled());
            platform::testing::click(w.Check1);
            EXPECT_EQ(f.TM15.toText(), u"1"_s);
            EXPECT_TRUE(w.SentenceVolume.isEnabled());
            w.WordVolume.setValue(35);
            EXPECT_EQ(f.TM17.toText(), u"35"_s);
            // Moving the word slider must leave the sentence volume at its 80.
            EXPECT_EQ(f.TM16.toText(), u"80"_s);
            platform::testing::click(w.Command1);
            EXPECT_FALSE(w.isVisible());
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(PlayModes, TheVoiceEngineItemShowsTheEnginePanelThenItsTip) {
    Form1& f = lessonOf(3, 1);
    // Hidden first, so that finding the panel visible afterwards can only be the work of the menu
    // item.
    f.Picture7(12).setVisible(false);
    dialogs.clearRecords();
    rightClickPicking(f.AllWordMainPicture, u"语音引擎"_s);
    EXPECT_TRUE(f.Picture7(12).isVisible());
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_EQ(shownMessages().first().text, u"如果使用默认引擎不能正常朗读，请选择备用引擎。"_s);
    EXPECT_FALSE(lastPopup().contains(u"电子语音引擎"_s)) << "hidden in this edition";
}

// ---- The word panel ----

TEST_F(PlayModes, AutomaticNextWordGivesItsNoticesInOrderAndNeverRefuses) {
    const struct {
        const char* name;
        // The flags stand for the ticks of WordLate(1), WordReadNumSet(0), WordIntTimeSet(0) and
        // RecordModeReadSet(0). The first notice needs once and noGap together, the second only
        // noSentence, and neither appears without meaningLate: the last row has the other three
        // set and still expects none.
        bool meaningLate, once, noGap, noSentence;
        QStringList notices;
    } cases[] = {
        {"both", true, true, true, true, {kFirstMeaningNotice, kSecondMeaningNotice}},
        {"words only", true, true, true, false, {kFirstMeaningNotice}},
        {"a word gap", true, true, false, true, {kSecondMeaningNotice}},
        {"browse view", false, true, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonOf(3, 6);
        Form2& m = form2();
        f.WordAutoMode = false;
        rightClickPicking(f.VoiceModePicture, c.meaningLate ? u"点出词义"_s : u"浏览模式"_s);
        // Only the item 0 ticks are set by hand, because the notices read no other item of these
        // lists.
        m.WordReadNumSet(0).setChecked(c.once);
        m.WordIntTimeSet(0).setChecked(c.noGap);
        m.RecordModeReadSet(0).setChecked(c.noSentence);
        dialogs.clearRecords();
        rightClickPicking(f.VoiceModePicture, u"自动进入下一词"_s);
        EXPECT_EQ(messageTexts(), c.notices);
        EXPECT_TRUE(f.WordAutoMode);
        EXPECT_EQ(ticks(m.RecordModeSet), QList<int>{1});
        rightClickPicking(f.VoiceModePicture, u"手动进入下一词"_s);
        EXPECT_FALSE(f.WordAutoMode);
        EXPECT_EQ(ticks(m.RecordModeSet), QList<int>{0});
        // The records are not cleared between the two picks, so an unchanged list proves that the
        // manual item added no message.
        EXPECT_EQ(messageTexts(), c.notices) << "manual shows nothing";
        platform::forms::Forms::reset();
    }
}

// ---- The mini window ----

TEST_F(PlayModes, MiniPauseResumesFromWhereItStopped) {
    Form1& f = lessonOf(3, 2);
    Form2& m = form2();
    f.SenReadCount = 1;
    f.f = 2;
    f.ShowSentence();
    // The caption is the only record of the pause state, so it is set to the playing text before
    // the first click.
    m.MiniPause.setCaption(u"暂停"_s);
    f.SenPlayCommand_Click();
    // Moves playback past the start of the sentence; otherwise resuming could not be told from
    // starting over.
    startsDuring(200);
    const double before = player().currentPosition();

    clickPicking(f.MiniModePicture, u"暂停"_s);
    EXPECT_EQ(m.MiniPause.caption(), u"继续"_s);
    // ReadTimer and Timer12 must both stop, or playback could be carried on while the sound stands
    // still. Resuming enables only ReadTimer directly.
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_FALSE(f.Timer12.enabled());
    startsDuring(1000);
    const double paused = player().currentPosition();
    EXPECT_NEAR(paused, before, 0.05) << "the sound stood still";

    clickPicking(f.MiniModePicture, u"继续"_s);
    EXPECT_EQ(m.MiniPause.caption(), u"暂停"_s);
    EXPECT_TRUE(f.ReadTimer.enabled());
    // A seek would show up in this list as a new start; the position check that follows proves
    // that the sound does move again.
    EXPECT_TRUE(startsDuring(100).isEmpty()) << "no seek back to the sentence start";
    EXPECT_GT(player().currentPosition(), paused);
}

TEST_F(PlayModes, MiniNextActsByItsCaption) {
    const struct {
        const char* caption;
        int sentence;
        // Each case begins at sentence 2 of lesson index 2. The next lesson moves the index to 1
        // and the sentence to 1, while the empty caption matches no branch and changes nothing.
        int lesson;
    } cases[] = {{"下一句", 3, 2}, {"首句", 1, 2}, {"下一课", 1, 1}, {"", 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Form1& f = lessonOf(3, 2);
        Form2& m = form2();
        f.f = 2;
        f.ShowSentence();
        // The caption the current-sentence routine gives the item.
        m.MiniNext.setCaption(QString::fromUtf8(c.caption));
        // Called directly, because an item with an empty caption could not be picked by its text.
        m.MiniNext_Click();
        EXPECT_EQ(f.f.toVal(), c.sentence);
        EXPECT_EQ(f.LessonIndex.toVal(), c.lesson);
        platform::forms::Forms::reset();
    }
}

TEST_F(PlayModes, TheMiniLoopAndExitPlaceTheSubtitlesUnderTheVideo) {
    for (const EngineCase& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = lessonOf(3, 2, engine.backup);
        Form2& m = form2();
        // The textbook loop is picked first and the lesson loop second, so the final 0 is a change
        // made by the handler and not a starting value.
        clickPicking(f.MiniModePicture, u"当前教材内循环播放"_s);
        EXPECT_EQ(f.MiniNextLesson.toVal(), 1);
        EXPECT_EQ(ticks(m.LessonReturnSet), QList<int>{1});
        clickPicking(f.MiniModePicture, u"当前课程内循环播放"_s);
        EXPECT_EQ(f.MiniNextLesson.toVal(), 0);

        Form15& overlay = form15();
        // With the places set here, the default engine would give 1000 + 4000 - 600 = 4400, and
        // the backup engine f.top() + 500 + 200 + 3000 - 600, which is f.top() + 3100.
        overlay.setHeight(600);
        f.VideoModePicture.setTop(500);
        f.Picture8.move(100, 200, 4000, 3000);
        videoForm().move(0, 1000, 5000, 4000);
        // The state of the strip is set by hand, since the test does not enter the mini window
        // through its own command.
        f.ModeBeforeMini = f.ModeIndex;
        f.setTopmost(true);
        // The window goes back to a place on the screen.
        f.WindowsMode = u"0"_s;
        f.TM19 = 0.0;
        f.TM20 = 0.0;
        f.TM21 = 15090.0;
        f.TM22 = 6000.0;
        // MiniExit_Click closes the strip before it reads any position, so the overlay is placed
        // by the layout that results from closing.
        clickPicking(f.MiniModePicture, u"退出"_s);
        EXPECT_FALSE(f.isTopmost()) << "the strip left";
        // The window laid out again on the way back: the places as they are now.
        const float expected = engine.backup ? f.top() + f.VideoModePicture.top() +
                                                   f.Picture8.top() + f.Picture8.height() - 600
                                             : videoForm().top() + videoForm().height() - 600;
        EXPECT_FLOAT_EQ(overlay.top(), expected);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
