// The sub-modes chosen through the settings menus: the word panel's view with its notices and the
// items it offers, the new-word list's view in both menus and the list hidden and shown, the
// three recall sub-modes, the cover mode and the ordering's tile order and pass standard.
#include "Didede/exam/score_window.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/menu_choice_fixture.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using StudySettings = MenuChoiceTest;

const QStringList kReadingEntries = {u"播放模式"_s, u"句子朗读次数"_s, u"句子间隔时间"_s,
                                     u"播放速度"_s, u"单词标注色"_s};

TEST_F(StudySettings, ClickForMeaningWithTheAutomaticWordPanelGivesBothNoticesFirstThenApplies) {
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        Form1& f = lessonOf(3, 6);
        Form2& m = form2();
        f.WordAutoMode = automatic;
        m.WordReadNumSet(0).setChecked(true);
        m.WordIntTimeSet(0).setChecked(true);
        m.RecordModeReadSet(0).setChecked(true);
        dialogs.clearRecords();
        f.Timer25(6).setEnabled(false);
        rightClickPicking(f.VoiceModePicture, u"点出词义"_s);
        EXPECT_EQ(
            messageTexts(),
            automatic
                ? QStringList(
                      {u"自动模式下“点出词义”将转为词义自动缓出功能，如需调整词义缓出时间，请增加单词的朗读次数或间隔时间"_s,
                       u"自动模式下“点出词义”将转为词义自动缓出功能，使用词义自动缓出功能，句子朗读至少1次"_s})
                : QStringList());
        EXPECT_EQ(f.ViewIndex.toVal(), 2);
        EXPECT_EQ(ticks(m.WordLate), QList<int>{1});
        EXPECT_EQ(m.WordLateIndex, 1);
        // The meaning covered by its mask, the sentence's Chinese by its cover.
        EXPECT_EQ(f.Label1(144).caption(), f.MeaningMask);
        EXPECT_TRUE(f.Label1(151).isVisible());
        // The word's reading starts on the word timer.
        EXPECT_TRUE(f.Timer25(6).enabled());
        platform::forms::Forms::reset();
    }
}

TEST_F(StudySettings, MeaningChoiceOffersItsPanelAndScoresAndBrowseGivesTheReadingItemsBack) {
    Form1& f = lessonOf(3, 6);
    Form2& m = form2();
    rightClickPicking(f.VoiceModePicture, u"词义选择"_s);
    EXPECT_EQ(f.ViewIndex.toVal(), 3);
    EXPECT_TRUE(f.SelectModePicture.isVisible());
    // The menu as the learner sees it next (popped from the meaning-choice panel).
    rightClickPicking(f.SelectModePicture, QString());
    EXPECT_TRUE(lastPopup().contains(u"查看成绩"_s));
    for (const QString& entry : kReadingEntries) {
        EXPECT_FALSE(lastPopup().contains(entry)) << entry.toStdString();
    }
    rightClickPicking(f.SelectModePicture, u"查看成绩"_s);
    EXPECT_TRUE(scoreWindow().isVisible());

    rightClickPicking(f.SelectModePicture, u"浏览模式"_s);
    EXPECT_EQ(f.ViewIndex.toVal(), 1);
    EXPECT_FALSE(f.SelectModePicture.isVisible());
    EXPECT_EQ(ticks(m.WordLate), QList<int>{0});
    rightClickPicking(f.VoiceModePicture, QString());
    EXPECT_FALSE(lastPopup().contains(u"查看成绩"_s));
    for (const QString& entry : kReadingEntries) {
        EXPECT_TRUE(lastPopup().contains(entry)) << entry.toStdString();
    }
}

TEST_F(StudySettings, TheWordListViewIsOneSettingInTwoMenus) {
    Form1& f = lessonOf(3, 1);
    Form2& m = form2();
    // The list painted in the view chosen: the reset box of a self-test view, no hover frame.
    EXPECT_FALSE(f.Picture7(45).isVisible());
    f.ModeShape(29).setVisible(true);
    rightClickPicking(f.AllWordMainPicture, u"看单词点出词义"_s);
    EXPECT_EQ(ticks(m.WordPoint), QList<int>{1});
    EXPECT_EQ(ticks(m.ClickListWord), QList<int>{1});
    EXPECT_EQ(f.WordStudyIndex.toVal(), 1);
    EXPECT_EQ(m.WordPointIndex, 1);
    EXPECT_TRUE(f.Picture7(45).isVisible());
    EXPECT_FALSE(f.ModeShape(29).isVisible());

    ASSERT_TRUE(platform::testing::pickMenuItem(m.ClickListWord(3)));
    EXPECT_EQ(ticks(m.WordPoint), QList<int>{3});
    EXPECT_EQ(ticks(m.ClickListWord), QList<int>{3});
    EXPECT_EQ(f.WordStudyIndex.toVal(), 3);
    EXPECT_EQ(m.ClickListWordIndex, 3);
    EXPECT_EQ(m.WordPointIndex, 1) << "each list keeps its own remembered item";
}

TEST_F(StudySettings, HidingTheWordListTwiceGivesItsItemAndSettingsBack) {
    Form1& f = lessonOf(3, 1);
    Form2& m = form2();
    f.CloseWord = 0;
    m.CloseWordList.setCaption(u"隐藏生词列表"_s);
    m.WordStudyMode.setEnabled(true);
    rightClickPicking(f.AllWordMainPicture, u"隐藏生词列表"_s);
    EXPECT_EQ(f.CloseWord.toVal(), 1);
    EXPECT_EQ(m.CloseWordList.caption(), u"显示生词列表"_s);
    EXPECT_FALSE(m.WordStudyMode.isEnabled());
    rightClickPicking(f.AllWordMainPicture, u"看单词点出词义"_s);
    EXPECT_EQ(f.WordStudyIndex.toVal(), 0) << "its settings are greyed";

    rightClickPicking(f.AllWordMainPicture, u"显示生词列表"_s);
    EXPECT_EQ(f.CloseWord.toVal(), 0);
    EXPECT_EQ(m.CloseWordList.caption(), u"隐藏生词列表"_s);
    EXPECT_TRUE(m.WordStudyMode.isEnabled());
    EXPECT_EQ(f.LessonIndex.toVal(), 2) << "the lesson rebuilt, still open";
}

TEST_F(StudySettings, TheThreeRecallSubModesShowTheirItemsAndPanel) {
    const struct {
        const char* caption;
        const char* tm27;
        bool loop, choice, level, scores, restart;
    } cases[] = {
        {"听译练习（听句子读音选择正确的译文）", "2", false, true, false, true, false},
        {"根据句子读音、译文、词义等提示点出单词（单击显示单词，双击显示整句，左键单词提示）", "1",
         false, false, true, false, true},
        {"听单词读音点出单词和词义（鼠标悬停读词，点击显示单词，再点击显示词义）", "0", true, false,
         true, false, true},
    };
    Form1& f = lessonOf(3, 8);
    Form2& m = form2();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tm27);
        rightClickPicking(f.ClickWordModePicture, QString::fromUtf8(c.caption));
        EXPECT_EQ(f.TM27.toText(), QString::fromLatin1(c.tm27));
        EXPECT_EQ(ticks(m.ClickModeNum), QList<int>{f.TM27.toText().toInt()});
        EXPECT_EQ(m.CueWordPlay.isVisible(), c.loop);
        EXPECT_EQ(m.SetReadInt.isVisible(), c.loop);
        EXPECT_EQ(f.SoundChineseModePicture.isVisible(), c.choice);
        EXPECT_EQ(m.CueWordLevel.isVisible(), c.level);
        EXPECT_EQ(m.ClickSetChinese.isVisible(), c.level);
        EXPECT_EQ(m.CurrentClickMode(2).isVisible(), c.scores);
        EXPECT_EQ(f.ClickWordModeCommand(4).isVisible(), c.restart);
        // The sentence covered again and the hint line of the sub-mode.
        EXPECT_EQ(f.ClickWordLabel(1).backColor(), f.Label1(220).backColor());
        EXPECT_FALSE(f.Label1(41).caption().isEmpty());
        const QString hint = f.Label1(41).caption();
        f.ClickText();
        EXPECT_EQ(f.Label1(41).caption(), hint);
    }
    // Listen-and-choose offers its scores.
    rightClickPicking(f.ClickWordModePicture, u"听译练习（听句子读音选择正确的译文）"_s);
    EXPECT_FALSE(scoreWindow().isVisible());
    rightClickPicking(f.ClickWordModePicture, u"查看成绩"_s);
    EXPECT_TRUE(scoreWindow().isVisible());
}

TEST_F(StudySettings, TheCoverModeMovesOnlyItsRememberedTick) {
    Form1& f = lessonOf(3, 3);
    Form2& m = form2();
    const struct {
        int item;
        int layout;  // 1 PointChinese, 2 PointEnglish, 3 PointEnglishChinese
    } cases[] = {{1, 1}, {0, 2}, {2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        f.ClickMode = 0;
        m.RSW_Click(c.item);
        EXPECT_EQ(f.ClickMode.toVal(), c.layout);
        EXPECT_TRUE(m.RSW(c.item).isChecked());
        EXPECT_EQ(m.RSWIndex, c.item);
    }
    // Through the option button the list shows the cover mode in force once the menu closes.
    f.ClickMode = 1;
    dialogs.queueMenuPick(u"看英文点出中文"_s);
    platform::testing::click(f.OptionCommand);
    EXPECT_EQ(ticks(m.RSW), QList<int>{1});
}

TEST_F(StudySettings, TheTileOrderStartsTheOrderingAgainAndLaysTheTilesOut) {
    Form1& f = lessonOf(3, 10);
    Form2& m = form2();
    for (int item : {1, 0}) {
        SCOPED_TRACE(item);
        rightClickPicking(f.OrderModePicture, item ? u"按单词长度排列"_s : u"按单词首字母排列"_s);
        EXPECT_EQ(ticks(m.WordOrderTab), QList<int>{item});
        // The sentence starts again at its first slot, its tiles laid out in the new order.
        EXPECT_EQ(f.OrderSlotIndex.toVal(), 1);
        EXPECT_FALSE(f.Picture7(1).isVisible());
        EXPECT_TRUE(f.ShowClickLabel(1).isVisible());
    }
    EXPECT_FALSE(m.OrderRightSet(1).isVisible()) << "the pass standard is not offered";
    // The two actions of the menu: the scores shown, and the ordering results of the lesson
    // cleared (every record's accuracy emptied, the lesson's other fields kept) by an item the
    // results display hides whenever it refreshes.
    rightClickPicking(f.OrderModePicture, u"查看成绩"_s);
    EXPECT_TRUE(scoreWindow().isVisible());
    EXPECT_FALSE(m.OrderRightSet(2).isVisible()) << "\"重新开始\" is not offered";
    f.BasicLabel(1).setCaption(lessons::replaceRecordField(f.BasicLabel(1).caption(), 12, u"85"_s));
    const QString english = lessons::recordField(f.BasicLabel(1).caption(), 0);
    m.OrderRightSet_Click(2);
    EXPECT_TRUE(lessons::recordField(f.BasicLabel(1).caption(), 12).isEmpty());
    EXPECT_EQ(lessons::recordField(f.BasicLabel(1).caption(), 0), english);
    EXPECT_EQ(f.Label1(318).caption(), u"0%"_s);
}

TEST_F(StudySettings, ThePassStandardSetsItsPercentThenRefreshesTheResults) {
    lessonOf(3, 10);
    Form1& f = platform::forms::Forms::get<Form1>();
    Form2& m = form2();
    const int percents[] = {100, 90, 80, 70, 60, 50};
    for (int i = 0; i <= 5; ++i) {
        f.Label1(251).setCaption(u"x"_s);
        m.RightNum_Click(i);
        EXPECT_EQ(f.OrderRightRes.toVal(), percents[i]);
        EXPECT_EQ(ticks(m.RightNum), QList<int>{i});
        EXPECT_EQ(m.RightNumIndex, i);
        EXPECT_EQ(f.Label1(251).caption(), f.SenCountLabel.caption()) << "the results again";
    }
}

}  // namespace
}  // namespace Didede
