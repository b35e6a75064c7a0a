// The study windows' pop-up menus as a learner uses them: the items of each menu in their order,
// the reading speed under each engine, the maximised layout, the dictation and new-word items,
// the full-text and translation items, and the shared font and colour dialog.
#include "lumeno/shell/form18.h"

#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form17.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "lumeno/shell/study_windows.h"
#include "platform/media/media_player.h"
#include "platform/media/real_player.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::forms::FontChoice;
using platform::forms::Menu;
using platform::testing::pickMenuItem;

// A menu's items as "caption", with "✓" after a ticked one and "[...]" around a submenu's items.
QString itemsOf(Menu& menu) {
    // Recursion nests a submenu's items in brackets after the parent's own caption and tick. A
    // separator is an item captioned "-", so the font submenu reads "字体设置[英文字体|中文字体|-|恢复默认]".
    QStringList parts;
    for (Menu* item : menu.items()) {
        QString part = item->caption();
        if (item->isChecked()) {
            part += QStringLiteral("✓");
        }
        if (!item->items().isEmpty()) {
            part += QStringLiteral("[") + itemsOf(*item) + QStringLiteral("]");
        }
        parts << part;
    }
    return parts.join(QLatin1Char('|'));
}

// The fixture writes the settings before it starts the program, because the ticks are expected to
// follow what was stored at that moment. The dialog records and the media log come from the base
// class.
class StudyMenusTest : public testing::StudyShellTest {
  protected:
    // Starts with engine `engine` ("1" media player, "2" RealAudio, "3" MCI) and speed `speed`.
    Form6& startWith(const char* engine = "1", const char* speed = "1") {
        // Set before start() and whichever engine is asked for, so that a start with "2" does not
        // depend on what the machine has installed.
        platform::media::RealPlayer::setAvailable(true);
        setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"), QString::fromUtf8(engine));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("速度"), QString::fromUtf8(speed));
        return start();
    }
    // Compares the pair in one go, so both ticked or neither ticked fails as well as the wrong
    // one. form18() is asked for at each call, which keeps the helper usable after Forms::reset().
    static bool ticks(bool normal, bool slow) {
        return form18().NormalPlay.isChecked() == normal && form18().SlowPlay.isChecked() == slow;
    }
};

TEST_F(StudyMenusTest, EveryMenuHasItsItemsInOrderWithTheirDesignTicks) {
    // Taken without startWith(), so the menus still show their design state. That is why both
    // speeds are ticked below, while a started program is expected to tick one of them.
    Form18& m = form18();
    struct Case {
        Menu* menu;
        const char* caption;
        const char* items;
    };
    // The strings are compared whole, so an item added, moved, renamed or ticked in a menu has to
    // be changed here too.
    const Case cases[] = {
        {&m.LySetMenu, "互译设置", "打开拼写框|窗口最大化✓"},
        {&m.SenSetMenu, "句子设置",
         "切换至回忆模式|修改句子|字体设置[英文字体|中文字体|-|恢复默认]|录音对比|打开拼写框"},
        {&m.AllSetMenu, "全文设置",
         "播放设置|字体设置[英文字体|中文字体|-|恢复默认]|打开拼写框|显示句子序号|窗口最大化✓"},
        {&m.RightMenu, "右键菜单", "常速✓|慢速✓"},
        {&m.WriteSetMenu, "听写设置",
         "显示中文|拼写后读词|查看本句进步曲线|查看本课听写成绩|清除本课成绩"},
        {&m.WordSetMenu, "单词浏览设置", "切换至手动模式|启用词义缓出|设置单词标注色"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.menu->caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(itemsOf(*c.menu), QString::fromUtf8(c.items)) << c.caption;
    }
    // Reading the menus must not bring up the form that holds them.
    EXPECT_FALSE(m.isVisible());
}

TEST_F(StudyMenusTest, StartUpTicksLandOnTheItems) {
    struct Case {
        const char* engine;
        const char* speed;
        const char* maximised;
        const char* playWord;
        bool normal, slow, max, word;
    };
    // The rows pair different values: speed "2" moves the tick to the slow item, and "True" has to
    // tick both WinMax and ClickMax. In the last row the unreadable flag must not spoil its
    // neighbour, as "1" for the word sound still ticks its item.
    const Case cases[] = {
        {"1", "1", "False", "0", true, false, false, false},
        {"1", "2", "True", "1", false, true, true, true},
        // An unreadable flag takes the master's, not maximised.
        {"3", "1", "x", "1", true, false, false, true},
    };
    for (const Case& c : cases) {
        // These two go in ahead of startWith(), which writes the engine and speed and then starts
        // at once; written later they would miss this round's start.
        setSetting(QStringLiteral("全文模式"), QStringLiteral("窗口最大化"),
                   QString::fromUtf8(c.maximised));
        setSetting(QStringLiteral("听写练习"), QStringLiteral("拼写后读词"),
                   QString::fromUtf8(c.playWord));
        startWith(c.engine, c.speed);
        EXPECT_TRUE(ticks(c.normal, c.slow)) << c.engine << c.speed;
        EXPECT_EQ(form18().WinMax.isChecked(), c.max) << c.maximised;
        EXPECT_EQ(form18().ClickMax.isChecked(), c.max) << c.maximised;
        EXPECT_EQ(form18().PlayWordSound.isChecked(), c.word) << c.playWord;
        // Drops this round's forms, so that the next start sets its ticks on new ones instead of
        // on those left by the previous row.
        platform::forms::Forms::reset();
    }
}

TEST_F(StudyMenusTest, SpeedItemsUnderEachEngine) {
    struct Case {
        const char* name;
        const char* engine;
        bool slowAllowed;
    };
    // Slow reading is accepted under engine "1" alone; "2" and "3" must both refuse it with the
    // same message.
    const Case cases[] = {
        {"media player", "1", true}, {"MCI", "3", false}, {"RealAudio", "2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form6& main = startWith(c.engine);
        // The known starting point: with the normal speed ticked, a refused pick must leave the
        // pair as it is and an accepted one must swap it.
        ASSERT_TRUE(ticks(true, false));
        // Messages from the start-up would otherwise be counted with the refusal, which has to be
        // the single record.
        dialogs.clearRecords();
        // The pick itself succeeds under each engine: a refusal shows as a message after the
        // click, not as an item that cannot be picked.
        EXPECT_TRUE(pickMenuItem(form18().SlowPlay));
        if (c.slowAllowed) {
            // One pick has to reach four places together: the ticks, the main window's option, its
            // stored code "2" and the player, which then runs at rate 0.5.
            EXPECT_TRUE(dialogs.messages().isEmpty());
            EXPECT_TRUE(ticks(false, true));
            EXPECT_TRUE(main.Option7.value());
            EXPECT_EQ(main.wpl.caption(), QStringLiteral("2"));
            EXPECT_DOUBLE_EQ(form14().WindowsMediaPlayer1().rate(), 0.5);
        } else {
            // An assertion that stops the test, since the lines below read the last message and
            // need one to exist.
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(dialogs.lastMessage().text,
                      QStringLiteral("该功能仅在使用默认发音引擎时有效。"));
            EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
            EXPECT_EQ(dialogs.lastMessage().icon, platform::forms::vbInformation);
            EXPECT_TRUE(ticks(true, false));
            EXPECT_TRUE(main.Option6.value());
            EXPECT_EQ(main.wpl.caption(), QStringLiteral("1"));
        }
        // Allowed under each engine. After a refusal this picks the item that is already ticked,
        // which must stay ticked and not toggle off.
        EXPECT_TRUE(pickMenuItem(form18().NormalPlay));
        EXPECT_TRUE(ticks(true, false));
        EXPECT_TRUE(main.Option6.value());
        EXPECT_FALSE(main.Option7.value());
        EXPECT_EQ(main.wpl.caption(), QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(form14().WindowsMediaPlayer1().rate(), 1.0);
        platform::forms::Forms::reset();
    }
}

TEST_F(StudyMenusTest, WinMaxTwiceRestoresItsTicksAndTheSetting) {
    Form6& main = startWith();
    testing::registerStandIns();
    testing::StudyWindowStandIn& page = testing::standIn(kFullTextBrowse);
    page.show();
    // Read, not assumed, so the test holds for either starting layout: from true, the stored text
    // goes to "False" and then back to "True".
    const bool first = form18().WinMax.isChecked();
    const QString stored = main.Label10(7).caption();
    pickMenuItem(form18().WinMax);
    EXPECT_EQ(form18().WinMax.isChecked(), !first);
    EXPECT_EQ(form18().ClickMax.isChecked(), !first);
    EXPECT_EQ(main.Label10(7).caption(), first ? QStringLiteral("False") : QStringLiteral("True"));
    // Each pick closes the open page once and shows it again, hence 1 here and 2 after the second
    // pick.
    EXPECT_EQ(page.exits, 1);
    EXPECT_TRUE(page.isVisible()) << "shown again in the new layout";
    pickMenuItem(form18().WinMax);
    EXPECT_EQ(form18().WinMax.isChecked(), first);
    EXPECT_EQ(form18().ClickMax.isChecked(), first);
    EXPECT_EQ(main.Label10(7).caption(), first ? QStringLiteral("True") : QStringLiteral("False"));
    // The text read before the first pick must already be one of the two words that the toggle
    // writes.
    EXPECT_TRUE(stored == QStringLiteral("True") || stored == QStringLiteral("False"));
    EXPECT_EQ(page.exits, 2);
}

TEST_F(StudyMenusTest, ClickMaxReopensTheDrillAndKeepsItsRevealMode) {
    Form6& main = startWith();
    testing::registerStandIns();
    testing::StudyWindowStandIn& drill = testing::standIn(kTranslationDrill);
    drill.show();
    // The window's mode and the main window's caption start out different (4 and "1"), so the "4"
    // expected below can only have been carried over from the drill.
    drill.mode = 4;
    main.pu.setCaption(QStringLiteral("1"));
    const int loads = drill.loads;
    pickMenuItem(form18().ClickMax);
    EXPECT_EQ(main.pu.caption(), QStringLiteral("4"));
    EXPECT_EQ(drill.loads, loads + 1) << "unloaded and loaded again";
    EXPECT_TRUE(drill.isVisible());
    EXPECT_FALSE(main.isVisible());
    // The two maximise items belong to different menus but share one setting, so a pick of either
    // must move both ticks.
    EXPECT_EQ(form18().ClickMax.isChecked(), form18().WinMax.isChecked());
    EXPECT_EQ(main.Label10(7).caption(),
              form18().ClickMax.isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
}

TEST_F(StudyMenusTest, ItemsOfWindowsNotRegisteredDoOnlyTheirOwnPart) {
    Form6& main = startWith();
    const bool maximised = form18().WinMax.isChecked();
    pickMenuItem(form18().ClickMax);
    EXPECT_EQ(form18().ClickMax.isChecked(), !maximised);
    EXPECT_EQ(main.Label10(7).caption(),
              maximised ? QStringLiteral("False") : QStringLiteral("True"));
    pickMenuItem(form18().ResetFont);
    // Labels 10 and 11 are the size and name that the ChineseFont item stores; 8 and 9 hold the
    // other pair in the same order.
    const QStringList fonts = {main.Label10(8).caption(), main.Label10(9).caption(),
                               main.Label10(10).caption(), main.Label10(11).caption()};
    EXPECT_EQ(fonts, (QStringList{"14.25", "Times New Roman", "10.5", "新宋体"}));
    // The caption names what the next pick will do, so it flips between close and open even with
    // no box to show.
    pickMenuItem(form18().OpenWrite);
    EXPECT_EQ(form18().OpenWrite.caption(), QStringLiteral("关闭拼写框"));
    pickMenuItem(form18().OpenWrite);
    EXPECT_EQ(form18().OpenWrite.caption(), QStringLiteral("打开拼写框"));
    dialogs.clearRecords();
    pickMenuItem(form18().LookWrite);
    // With no window to give a score, nothing stands between "：" and "分"; DictationItems sets 85
    // and gets "85分".
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("本课成绩为：分"));
    pickMenuItem(form18().WordChineseLate);
    EXPECT_EQ(form18().WordChineseLate.caption(), QStringLiteral("关闭词义缓出"));
    // For these items the pick going through is the whole requirement.
    for (Menu* item : {&form18().SenRunMode, &form18().ChangeSen, &form18().AllPlaySet,
                       &form18().ShowNum, &form18().WordPlayMode, &form18().SetColor,
                       &form18().ShowPicture, &form18().WriteShowChinexe}) {
        EXPECT_TRUE(pickMenuItem(*item)) << item->name().toStdString();
    }
    EXPECT_TRUE(main.isVisible());
}

TEST_F(StudyMenusTest, DictationItems) {
    Form6& main = startWith();
    testing::registerStandIns();
    testing::StudyWindowStandIn& test = testing::standIn(kDictationTest);
    test.show();
    // The check box and the caption are set to agree that the Chinese is shown, so the first pick
    // hides it and the second brings it back. Label4 and Label11(12) take turns: one is visible
    // while the other is hidden.
    test.Check3.setValue(1);
    form18().WriteShowChinexe.setCaption(QStringLiteral("隐藏中文"));

    pickMenuItem(form18().WriteShowChinexe);
    EXPECT_EQ(form18().WriteShowChinexe.caption(), QStringLiteral("显示中文"));
    EXPECT_EQ(test.Check3.value(), 0);
    EXPECT_FALSE(test.Label4.isVisible());
    EXPECT_TRUE(test.Label11(12).isVisible());
    pickMenuItem(form18().WriteShowChinexe);
    EXPECT_EQ(form18().WriteShowChinexe.caption(), QStringLiteral("隐藏中文"));
    EXPECT_EQ(test.Check3.value(), 1);
    EXPECT_TRUE(test.Label4.isVisible());
    EXPECT_FALSE(test.Label11(12).isVisible());

    // The stored value is the opposite of the tick found here, then the same again: unticked gives
    // "1" and then "0".
    const bool word = form18().PlayWordSound.isChecked();
    pickMenuItem(form18().PlayWordSound);
    EXPECT_EQ(main.Label9(13).caption(), word ? QStringLiteral("0") : QStringLiteral("1"));
    pickMenuItem(form18().PlayWordSound);
    EXPECT_EQ(main.Label9(13).caption(), word ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(form18().PlayWordSound.isChecked(), word);

    pickMenuItem(form18().ShowPicture);
    EXPECT_TRUE(test.Picture3.isVisible());

    test.Label18.setCaption(QStringLiteral("85"));
    dialogs.clearRecords();
    media.clearLog();
    pickMenuItem(form18().LookWrite);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("本课成绩为：85分"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("本课成绩"));
    EXPECT_EQ(dialogs.lastMessage().icon, platform::forms::vbInformation);
    EXPECT_FALSE(main.Timer1.enabled()) << "the sentence sound stopped";

    // Two sentences between "*" marks, their fields split by "#". The "085" inside "000085" gives
    // the last check something that must be gone after clearing.
    main.kewen = QStringLiteral("*One.#一。#000085#n#1#2#3#4*Two.#二。#000090#n#3#4#5#6*");
    dialogs.clearRecords();
    pickMenuItem(form18().ClearResults);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "no confirmation";
    // The window is told to clear exactly once, besides the change to the main window's text.
    EXPECT_EQ(test.scoresCleared, 1);
    EXPECT_FALSE(main.kewen.contains(QStringLiteral("085")));
}

TEST_F(StudyMenusTest, NewWordItems) {
    startWith();
    testing::registerStandIns();
    testing::StudyWindowStandIn& words = testing::standIn(kNewWordBrowse);
    words.show();
    // Seven characters, counting the space and the punctuation, so the hidden meaning is expected
    // as seven squares.
    words.nys = QStringLiteral("n. 书；本子");
    // A read count of 1 is what brings up the advice on timing; the same pick with a count of 2
    // stays silent.
    words.Label6.setCaption(QStringLiteral("1"));
    words.Label7.setCaption(QStringLiteral("0"));
    dialogs.clearRecords();

    pickMenuItem(form18().WordChineseLate);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text,
              QStringLiteral("如需调节词义缓出的时间，请增加单词的朗读次数或间隔时间"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
    EXPECT_EQ(form18().WordChineseLate.caption(), QStringLiteral("关闭词义缓出"));
    EXPECT_EQ(words.Label5.caption(), QString(words.nys.size(), QChar(0x25A0)));
    EXPECT_EQ(words.Label5.foreColor(), platform::forms::rgb(218, 218, 218));
    EXPECT_EQ(words.Check1.value(), 1);

    words.Label6.setCaption(QStringLiteral("2"));
    pickMenuItem(form18().WordChineseLate);
    // Still the one message from before: switching the delay off gives no advice.
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(form18().WordChineseLate.caption(), QStringLiteral("启用词义缓出"));
    // The meaning comes back in full from nys, which the squares on the label must not have
    // overwritten.
    EXPECT_EQ(words.Label5.caption(), words.nys);
    EXPECT_EQ(words.Label5.foreColor(), platform::forms::rgb(255, 255, 255));
    EXPECT_EQ(words.Check1.value(), 0);
    pickMenuItem(form18().WordChineseLate);
    EXPECT_EQ(dialogs.messages().size(), 1) << "read count 2: no message";

    pickMenuItem(form18().WordPlayMode);
    pickMenuItem(form18().SetColor);
    // The exact list also proves the order, and that the earlier picks of the delay item added no
    // recorded call.
    EXPECT_EQ(words.menuCalls, (QStringList{"SetWordRead", "Command3_Click"}));
}

TEST_F(StudyMenusTest, FullTextAndTranslationItems) {
    Form6& main = startWith();
    testing::registerStandIns();
    testing::StudyWindowStandIn& page = testing::standIn(kFullTextBrowse);
    page.show();
    pickMenuItem(form18().AllPlaySet);
    EXPECT_TRUE(page.Picture5.isVisible());
    pickMenuItem(form18().ShowNum);
    // Holds one name although two items were picked: the play settings item shows its panel
    // without a recorded call.
    EXPECT_EQ(page.menuCalls, QStringList{"Command12_Click"});
    pickMenuItem(form18().OpenWrite);
    EXPECT_TRUE(page.Picture7.isVisible());
    EXPECT_EQ(form18().OpenWrite.caption(), QStringLiteral("关闭拼写框"));
    pickMenuItem(form18().OpenWrite);
    EXPECT_FALSE(page.Picture7.isVisible());
    EXPECT_EQ(form18().OpenWrite.caption(), QStringLiteral("打开拼写框"));

    // A font chosen: the dialog starts from the template label, the choice is stored, the page
    // reopens as the main window's button "全文" leaves it.
    page.Label2(0).setFont({QStringLiteral("宋体"), 12.0f});
    // Queued before the pick, because the dialog is answered from this queue as soon as it opens;
    // with nothing queued it counts as cancelled.
    dialogs.queueFont(FontChoice{QStringLiteral("仿宋"), 14.25f});
    // Any value other than the 1 expected afterwards would do; it makes the change visible.
    main.HelpIndex = 4;
    pickMenuItem(form18().ChineseFont);
    ASSERT_EQ(dialogs.fontPresets().size(), 1);
    EXPECT_EQ(dialogs.fontPresets()[0].name, QStringLiteral("宋体"));
    EXPECT_FLOAT_EQ(dialogs.fontPresets()[0].size, 12.0f);
    EXPECT_EQ(form17().CommonDialog1.Flags, 5);
    EXPECT_EQ(main.Label10(10).caption(), QStringLiteral("14.25"));
    EXPECT_EQ(main.Label10(11).caption(), QStringLiteral("仿宋"));
    EXPECT_EQ(page.exits, 1);
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(main.HelpIndex, 1);
    EXPECT_EQ(main.SoundIndex.toVal(), kFullTextBrowse);

    // Cancelled: nothing stored, nothing reopened.
    main.HelpIndex = 4;
    pickMenuItem(form18().EnglishFont);
    // The count rises to 2, so the dialog did open and was cancelled, while the exits and the help
    // index stay where they were.
    EXPECT_EQ(dialogs.fontPresets().size(), 2);
    EXPECT_EQ(page.exits, 1);
    EXPECT_EQ(main.HelpIndex, 4);

    // The translation drill has its own spelling item and panel, separate from OpenWrite and
    // Picture7 of the full-text page.
    testing::StudyWindowStandIn& drill = testing::standIn(kTranslationDrill);
    drill.show();
    pickMenuItem(form18().OpenLyWrite);
    EXPECT_TRUE(drill.Picture3.isVisible());
    EXPECT_EQ(form18().OpenLyWrite.caption(), QStringLiteral("关闭拼写框"));
}

TEST_F(StudyMenusTest, TheSharedDialogKeepsItsValuesAndReportsACancel) {
    CommonDialog& d = form17().CommonDialog1;
    d.Color = 255;
    // No colour is queued, so this is a cancel: the result is false and Color keeps 255, which was
    // also the dialog's starting colour.
    EXPECT_FALSE(d.ShowColor());
    EXPECT_EQ(d.Color, 255);
    EXPECT_EQ(dialogs.colorInitials(), QList<int>{255});
    dialogs.queueColor(0xFF0000);
    EXPECT_TRUE(d.ShowColor());
    // Read through form17() again and not through d, to show that the choice lives in the one
    // shared dialog.
    EXPECT_EQ(form17().CommonDialog1.Color, 0xFF0000);

    d.FontName = QStringLiteral("Arial");
    d.FontSize = 18;
    EXPECT_FALSE(d.ShowFont());
    EXPECT_EQ(d.FontName, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(d.FontSize, 18);
    dialogs.queueFont(FontChoice{QStringLiteral("新宋体"), 10.5f, true});
    EXPECT_TRUE(d.ShowFont());
    EXPECT_EQ(form17().CommonDialog1.FontName, QStringLiteral("新宋体"));
    EXPECT_FLOAT_EQ(form17().CommonDialog1.FontSize, 10.5f);
    // The second opening started from the "Arial" that the cancelled one left in place.
    EXPECT_EQ(dialogs.fontPresets().last().name, QStringLiteral("Arial"));
    // The dialog is used through its form without that form ever being shown.
    EXPECT_FALSE(form17().isVisible());
}

}  // namespace
}  // namespace lumeno
