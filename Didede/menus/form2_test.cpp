/*
 * Loads the two menu holders and checks what the learner would see: the captions and order of
 * entries, which entries carry a bullet, which start ticked or hidden, and how a choice moves the
 * tick. The fixture turns a holder into plain lists of shown entries, so a submenu can be reached
 * by positions, counted from 0 with separators included and hidden entries left out. Captions and
 * bullets are read from a freshly loaded holder, so these tests pin the order of the build steps.
 * The notebook test also writes a list file before the load, because the load takes the notebook
 * names from it.
 */
#include "Didede/menus/form2.h"

#include <QStringList>

#include <optional>
#include <vector>

#include "Didede/catalogue/book_list.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1_fixture.h"

namespace Didede {
namespace {

using Menu = platform::forms::Menu;
using MenuArray = platform::forms::ControlArray<Menu>;

// Captions as a list.
QStringList L(std::initializer_list<const char16_t*> captions) {
    QStringList list;
    for (const char16_t* caption : captions) {
        list << QString::fromUtf16(caption);
    }
    return list;
}

// The helpers are static where they need only a holder or a menu, so the test of the second holder
// can pass its own menus to captions(). writeNotebooks() is not static, as it writes through the
// fixture.
class MenuHolderTest : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        // The notebook list goes into this folder, so it has to exist before a test calls
        // writeNotebooks(). No list is written here: a test that does not write one sees the
        // designed notebook captions.
        makeFolder(QStringLiteral("\\SETTING\\BookList"));
    }

    // The holder's menu bar, in order.
    static QList<Menu*> menuBar(Form2& m) {
        // The order is part of the test. The first number of each path below is an index into this
        // list, so 6 is WriteSet, 9 is AllModeSet and 14 is WordListSet. A menu moved or inserted
        // here shifts the meaning of every path after it.
        return {&m.RecordSet,  &m.MiniSet,      &m.BackSet,    &m.OrderSet,
                &m.RightMenu,  &m.Yl,           &m.WriteSet,   &m.ClickSet,
                &m.SenModeSet, &m.AllModeSet,   &m.PenModeSet, &m.CurrentWordModeSet,
                &m.WordMenu,   &m.VideoModeSet, &m.WordListSet};
    }
    // The entries of a menu that take a position (the shown ones).
    static QList<Menu*> shown(Menu& menu) {
        // Separators are visible entries and keep their place in the list, while a hidden entry is
        // dropped and the ones after it move up. In WriteSet the hidden ModeSelect and ms1 are
        // skipped, so ToTestMode, built after them, is at position 4.
        QList<Menu*> list;
        for (Menu* entry : menu.items()) {
            if (entry->isVisible()) {
                list.append(entry);
            }
        }
        return list;
    }
    static QStringList captions(Menu& menu) {
        QStringList list;
        for (Menu* entry : shown(menu)) {
            list << entry->caption();
        }
        return list;
    }
    // The submenu reached from the menu bar by positions.
    static Menu* walk(Form2& m, const std::vector<int>& path) {
        // The path must hold at least one number. {9, 33, 0} takes AllModeSet, then its shown
        // entry 33, then entry 0 of that submenu; a path of one number gives the bar's menu
        // itself. QList::value() gives a null pointer for a position out of range, which ends the
        // loop, so a wrong path comes back as null instead of crashing.
        Menu* menu = menuBar(m).value(path.front());
        for (size_t i = 1; i < path.size() && menu; ++i) {
            menu = shown(*menu).value(path[i]);
        }
        return menu;
    }
    void writeNotebooks(const QString& text) {
        writeRtf(catalogue::bookListFilePath(QStringLiteral(u"我的笔记本")), text);
    }
    static QStringList noteCaptions(Form2& m) {
        QStringList list;
        for (int i = 0; i < 20; ++i) {
            list << m.CurrentNoteIndex(i).caption();
        }
        return list;
    }
    // Gives the captions from index `from` up to 19, numbered one higher than the index: from 2
    // the list runs from 第3笔记本 to 第20笔记本, 18 captions. From 20 it is empty.
    static QStringList designedNoteCaptions(int from) {
        QStringList list;
        for (int i = from; i < 20; ++i) {
            list << QStringLiteral(u"第%1笔记本").arg(i + 1);
        }
        return list;
    }
};

// Compares whole caption lists, so a missing, extra or moved entry fails as well as a changed
// text. The table also takes submenus such as WriteSet0 directly, without a path. The two large
// menus are checked by their number of shown entries.
TEST_F(MenuHolderTest, TopLevelMenusAndTheirEntriesReadAsDesigned) {
    Form2& m = form2();
    const std::vector<std::pair<Menu*, QStringList>> cases = {
        {&m.RecordSet, L({u"浏览模式", u"点出词义", u"词义选择", u"-", u"单词朗读次数",
                          u"单词间隔时间", u"-", u"句子朗读次数", u"句子间隔时间", u"-",
                          u"播放速度", u"单词标注色", u"-", u"播放模式", u"-", u"查看成绩"})},
        {&m.OrderSet, L({u"朗读次数", u"间隔时间", u"播放速度", u"-", u"单词顺序", u"隐藏中文",
                         u"-", u"重新开始", u"查看成绩"})},
        {&m.Yl, L({u"看中文点出英文", u"看英文点出中文", u"听读音点出中英文", u"-", u"播放速度",
                   u"界面设置"})},
        {&m.PenModeSet, L({u"单词顺序听写", u"听出哪词写哪词", u"句子自由拼写", u"-", u"朗读次数",
                           u"间隔时间", u"播放速度", u"-", u"隐藏英文", u"隐藏中文"})},
        {&m.WordListSet,
         L({u"添加单词至列表", u"删除当前单词", u"-", u"查看单词详解", u"用当前单词做填空",
            u"词组单词解释", u"拆分词组", u"编辑当前单词", u"网络查词", u"-",
            u"查看并朗读单词所在句", u"将单词所在句设为重点句", u"将单词所在句导入笔记本", u"-",
            u"浏览模式", u"看单词点出词义", u"看词义点出单词", u"听发音点出单词和词义"})},
        {&m.LessonFace(5), L({u"朗读次数", u"间隔时间", u"播放速度", u"-", u"启用中文朗读",
                              u"中文朗读设置", u"-", u"句子连续播放", u"连续播放完成后", u"-",
                              u"音量调节", u"真人语音引擎", u"电子语音引擎"})},
        {&m.EditWord, L({u"修改词义", u"修改音标", u"修改单词", u"-", u"添加词组"})},
        {&m.WriteSet0, L({u"60分", u"70分", u"80分", u"90分", u"100分"})},
    };
    for (const auto& [menu, expected] : cases) {
        EXPECT_EQ(captions(*menu), expected) << menu->name().toStdString();
    }
    EXPECT_EQ(menuBar(m).size(), 15);
    EXPECT_EQ(shown(m.AllModeSet).size(), 38);
    EXPECT_EQ(shown(m.WriteSet).size(), 24) << "the hidden spelling-kind entries take no place";
}

// Walks to each submenu and checks that the item of the array is the very same object as the entry
// at that position, not just one with the same caption. This ties the array index, which names the
// choice, to the place on screen.
TEST_F(MenuHolderTest, EveryChoiceListSitsAtItsPathAndPositions) {
    Form2& m = form2();
    struct Case {
        std::vector<int> path;
        MenuArray* list;
        std::vector<int> items;
        // Added to the array index to get the position, for lists that do not begin at the top of
        // their menu. ClickListWord has offset 14, so its item 0 is entry 14 of WordListSet and
        // its item 3 is entry 17.
        int offset = 0;
    };
    const auto range = [](int first, int last) {
        std::vector<int> v;
        for (int i = first; i <= last; ++i) {
            v.push_back(i);
        }
        return v;
    };
    // Several arrays can share one submenu: under {9, 4}, ShowTextMode takes positions 0 and 1 and
    // KeySenMode, with offset 12, takes 12 to 14. LessonOrder leaves out 2 and 5 because those are
    // separators, which carry no bullet.
    const std::vector<Case> cases = {
        {{10, 4}, &m.PenModeReadSet, range(0, 7)},
        {{10, 5}, &m.PenReadTimeSet, range(0, 13)},
        {{1, 7}, &m.MiniModeReadSet, range(0, 7)},
        {{1, 8}, &m.MiniReadTimeSet, range(0, 13)},
        {{2, 12}, &m.BackModeReadSet, range(0, 7)},
        {{2, 13}, &m.BackReadTimeSet, range(0, 13)},
        {{3, 0}, &m.OrderModeReadSet, range(0, 7)},
        {{3, 1}, &m.OrderReadTimeSet, range(0, 13)},
        {{7, 0}, &m.ClickModeReadSet, range(0, 7)},
        {{7, 1}, &m.ClickReadTimeSet, range(0, 13)},
        {{6, 15}, &m.WriteModeReadSet, range(0, 7)},
        {{6, 16}, &m.WriteReadTimeSet, range(0, 13)},
        {{8, 0}, &m.SenModeReadSet, range(0, 7)},
        {{8, 1}, &m.SenReadTimeSet, range(0, 13)},
        {{9, 33, 0}, &m.AllModeReadSet, range(0, 7)},
        {{9, 33, 1}, &m.AllReadTimeSet, range(0, 13)},
        {{4}, &m.PlaySpeedSet, range(0, 1)},
        {{5}, &m.RSW, range(0, 2)},
        {{0, 13}, &m.RecordModeSet, range(0, 1)},
        {{1, 5}, &m.LessonReturnSet, range(0, 1)},
        {{6, 10}, &m.WriteFraSet, range(0, 4)},
        {{9, 33, 2}, &m.AllSpeedSet, range(0, 1)},
        {{6, 4}, &m.PenStudySet, range(0, 1)},
        {{8, 7}, &m.SenReadSet, range(0, 1)},
        {{6}, &m.LookWriteModeSet, range(0, 2)},
        {{10}, &m.PenWriteModeSet, range(0, 2)},
        {{2}, &m.BackWriteModeSet, range(0, 2)},
        {{0, 10}, &m.RecordSpeedSet, range(0, 1)},
        {{1, 9}, &m.MiniSpeedSet, range(0, 1)},
        {{2, 14}, &m.BackSpeedSet, range(0, 1)},
        {{3, 2}, &m.OrderSpeedSet, range(0, 1)},
        {{5, 4}, &m.YlSpeedSet, range(0, 1)},
        {{6, 17}, &m.WriteSpeedSet, range(0, 1)},
        {{10, 6}, &m.PenSpeedSet, range(0, 1)},
        {{8, 2}, &m.SenSpeedSet, range(0, 1)},
        {{7, 2}, &m.ClickSpeedSet, range(0, 1)},
        {{11, 1}, &m.CurrentWordSpeedSet, range(0, 1)},
        {{9, 7}, &m.CurrentNoteIndex, range(0, 19)},
        {{6, 6}, &m.CueOrderNum, range(0, 1)},
        {{13, 8}, &m.VideoSpeedSet, range(0, 1)},
        {{9, 26}, &m.WordPoint, range(0, 3)},
        {{14}, &m.ClickListWord, range(0, 3), 14},
        {{8, 8}, &m.SenRecSet, range(0, 1)},
        {{0, 4}, &m.WordReadNumSet, range(0, 6)},
        {{0, 5}, &m.WordIntTimeSet, range(0, 8)},
        {{0, 7}, &m.RecordModeReadSet, range(0, 7)},
        {{0, 8}, &m.RecordReadTimeSet, range(0, 13)},
        {{2, 4}, &m.BackTestSet, range(0, 1)},
        {{2, 5}, &m.BackOrderNum, range(0, 1)},
        {{2, 7}, &m.SetPass, range(0, 4)},
        {{3, 4}, &m.WordOrderTab, range(0, 1)},
        {{9, 22, 0}, &m.BackColorSet, range(0, 2)},
        {{9, 33, 8}, &m.ReadEnd, range(0, 2)},
        {{9, 4}, &m.ShowTextMode, range(0, 1)},
        {{7, 4}, &m.ClickModeNum, range(0, 2)},
        {{12, 7, 6}, &m.WordDic, range(0, 3)},
        {{9}, &m.TextStyle, range(0, 1)},
        {{6, 22}, &m.FillWordMode, range(0, 2)},
        {{11, 8}, &m.SetTheFill, range(0, 1)},
        {{7, 9}, &m.CueReadInt, range(0, 6)},
        {{11, 7}, &m.SetTheMode, range(0, 1)},
        {{0}, &m.WordLate, range(0, 2)},
        {{9, 24}, &m.LessonOrder, {0, 1, 3, 4, 6, 7}},
        {{9, 3}, &m.nlf, range(3, 5)},
        {{9, 4}, &m.KeySenMode, range(0, 2), 12},
    };
    int marked = 0;
    for (const Case& c : cases) {
        Menu* submenu = walk(m, c.path);
        ASSERT_NE(submenu, nullptr) << c.list->name().toStdString();
        for (int item : c.items) {
            const QList<Menu*> entries = shown(*submenu);
            // This check has to come before at(), which must not be called with a position past
            // the end.
            ASSERT_LT(item + c.offset, entries.size()) << c.list->name().toStdString();
            EXPECT_EQ(entries.at(item + c.offset), &(*c.list)(item))
                << c.list->name().toStdString() << " item " << item;
            EXPECT_TRUE((*c.list)(item).radioMark()) << c.list->name().toStdString() << item;
            ++marked;
        }
    }
    // Eight pairs of read counts and intervals give 8 × (8 + 14) = 176, and the other lists add
    // 178. A list added to the table or changed in length changes this total, and the same number
    // in the notebook test must follow.
    EXPECT_EQ(marked, 354);
    // The loop proves that the listed items are marked; this count catches the opposite, an extra
    // item marked or one item marked twice during the load.
    EXPECT_EQ(m.radioMarkCalls(), 354) << "one mark per listed position, in one load";
}

// Samples the neighbours of the choice lists, such as separators inside an array, colour items,
// switches and plain check items. An array as a whole is therefore not a choice list: BackColorSet
// has bullets on 0 to 2 but none on 3 and 4.
TEST_F(MenuHolderTest, OnlyChoiceItemsShowABullet) {
    Form2& m = form2();
    const std::vector<std::pair<Menu*, const char*>> unmarked = {
        {&m.LessonOrder(2), "separator"},    {&m.LessonOrder(5), "separator"},
        {&m.KeySenMode(3), "separator"},     {&m.KeySenMode(4), "colour item"},
        {&m.BackColorSet(3), "separator"},   {&m.BackColorSet(4), "自定义"},
        {&m.nlf(7), "colour item"},          {&m.RightNum(0), "never shown"},
        {&m.CueWordPlay, "check item"},      {&m.AutoNextLesson, "check item"},
        {&m.SenModeChinese, "switch"},       {&m.ShowTextMode(3), "separator"},
        {&m.WordMode1, "hidden check item"}, {&m.BackSetNum(1), "check item"},
    };
    for (const auto& [item, why] : unmarked) {
        EXPECT_FALSE(item->radioMark()) << item->name().toStdString() << ": " << why;
    }
    EXPECT_TRUE(m.LessonOrder(2).isSeparator());
    EXPECT_EQ(m.BackColorSet(4).caption(), QStringLiteral(u"自定义"));
}

// Each case writes its list, loads a new holder and compares all twenty captions. Names from the
// list fill the front, and the designed captions are expected for the rest.
TEST_F(MenuHolderTest, NotebookNamesReplaceTheDesignedCaptionsByTheBoundedScan) {
    struct Case {
        const char* what;
        // No value means that no file is written, while an empty QString writes a list with no
        // text. The two differ in outcome: without a file the designed captions stay, but an empty
        // file is rebuilt with new names.
        std::optional<QString> file;
        QStringList names;  // the captions expected at the front; the others keep their design
    };
    // Twenty-three names for twenty notebooks: the load must stop after N20 and leave N21 to N23
    // unused.
    QString many = QStringLiteral("^");
    QStringList first20;
    for (int i = 1; i <= 23; ++i) {
        many += QStringLiteral("N%1^").arg(i);
        if (i <= 20) {
            first20 << QStringLiteral("N%1").arg(i);
        }
    }
    // A damaged list (empty, a title with no name, no closing "^") is kept aside and rebuilt:
    // the readable names kept, each other notebook named as a new learner's list names it.
    const auto rebuilt = [](QStringList names) {
        // Fills up to twenty names, so for {A} the result is A, then 笔记本2 to 笔记本20. These differ
        // from the designed 第2笔记本, which lets the test tell a rebuilt list from one that was left
        // alone.
        for (int n = static_cast<int>(names.size()) + 1; n <= 20; ++n) {
            names << QStringLiteral(u"笔记本%1").arg(n);
        }
        return names;
    };
    const std::vector<Case> cases = {
        {"two names", QStringLiteral(u"^单词本^Travel^"), L({u"单词本", u"Travel"})},
        {"two carets only", QStringLiteral("^^"), rebuilt({})},
        {"no file", std::nullopt, {}},
        {"empty file", QString(), rebuilt({})},
        {"more than twenty", many, first20},
        // A cut last name is damage: the notebook takes a new learner's name.
        {"no closing caret", QStringLiteral("^A^B"), rebuilt(L({u"A"}))},
        {"a line break after the last caret", QStringLiteral("^A^B^\r\n"), L({u"A", u"B"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file) {
            writeNotebooks(*c.file);
        }
        Form2& m = form2();
        QStringList expected = c.names;
        // For two names this adds eighteen designed captions. A rebuilt list already has twenty
        // names, so nothing is added.
        expected += designedNoteCaptions(static_cast<int>(c.names.size()));
        EXPECT_EQ(noteCaptions(m), expected);
        EXPECT_EQ(m.radioMarkCalls(), 354) << "the load goes on";
        for (int i = 0; i < 20; ++i) {
            EXPECT_TRUE(m.CurrentNoteIndex(i).radioMark());
        }
        // The holder reads the names when it loads, so it must be dropped for the next case to
        // load again. The file goes too, or the case without a file would find the list of the
        // case before it.
        platform::forms::Forms::reset();
        QFile::remove(
            platform::files::resolve(catalogue::bookListFilePath(QStringLiteral(u"我的笔记本"))));
    }
}

// The expected ticks are the state straight after the load, before any choice. Several items of
// one list can be ticked at once, as with all eight of SenModeReadSet, and some lists start with
// none.
TEST_F(MenuHolderTest, DesignTicksHiddenEntriesAndTheTimer) {
    Form2& m = form2();
    const std::vector<std::pair<MenuArray*, std::vector<int>>> ticked = {
        {&m.SenModeReadSet, {0, 1, 2, 3, 4, 5, 6, 7}},
        {&m.ClickReadTimeSet, {1, 2, 3, 4, 5, 6, 7, 8}},
        {&m.AllReadTimeSet, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {&m.MiniModeReadSet, {}},
        {&m.RecordModeReadSet, {}},
        {&m.AllSpeedSet, {0, 1}},
        {&m.SenSpeedSet, {}},
        {&m.BackTestSet, {1}},
        {&m.PenStudySet, {}},
        {&m.nlf, {3, 4, 5}},
        {&m.KeySenMode, {0, 1}},
        {&m.WordPoint, {0}},
        {&m.ClickListWord, {}},
        {&m.WriteFraSet, {0, 1, 2, 3, 4}},
    };
    for (const auto& [list, items] : ticked) {
        std::vector<int> actual;
        for (int i : list->indexes()) {
            if ((*list)(i).isChecked()) {
                actual.push_back(i);
            }
        }
        EXPECT_EQ(actual, items) << list->name().toStdString();
    }
    for (Menu* item : {&m.WriteReadWord, &m.AutoNextLesson, &m.ReadWordSen, &m.CurrentWordEnglish,
                       &m.PenMode2}) {
        EXPECT_TRUE(item->isChecked()) << item->name().toStdString();
    }
    EXPECT_FALSE(m.CurrentWordFrist.isChecked());
    for (Menu* item : {&m.ModeSelect, &m.ms1, &m.ModeSelect2, &m.ms8, &m.LookThisSen,
                       &m.OrderRightSet(1), &m.EditSet(3)}) {
        EXPECT_FALSE(item->isVisible()) << item->name().toStdString();
    }
    EXPECT_EQ(m.Timer1.interval(), 500);
    EXPECT_FALSE(m.Timer1.enabled());
    EXPECT_EQ(m.AllReadTimeSetIndex, 0);
    EXPECT_FALSE(m.ytg(6).caption().isEmpty());
}

// MoveTick always ticks the chosen item and stores its index in `remembered`. With the untick-all
// step that item is the sole tick left; without it only the remembered item is cleared, so with 3
// ticked, 0 remembered and 1 chosen, both 1 and 3 end up ticked.
TEST_F(MenuHolderTest, TheTickStepLeavesExactlyTheChosenItemTicked) {
    struct Case {
        const char* what;
        std::vector<int> tickedBefore;
        qint16 remembered;
        int chosen;
        bool untickAll;
        std::vector<int> tickedAfter;
    };
    const std::vector<Case> cases = {
        {"a first choice after a start that ticked another item", {3}, 0, 5, true, {5}},
        {"the remembered item chosen again", {2}, 2, 2, true, {2}},
        {"without the untick-all step only the remembered item goes", {0, 1}, 0, 1, false, {1}},
        {"without the untick-all step a stray tick stays", {3}, 0, 1, false, {1, 3}},
    };
    Form2& m = form2();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one holder, which starts with these eight items ticked, so each case
        // clears them before setting its own ticks.
        for (int i = 0; i <= 7; ++i) {
            m.SenModeReadSet(i).setChecked(false);
        }
        for (int i : c.tickedBefore) {
            m.SenModeReadSet(i).setChecked(true);
        }
        // A copy, because the case is const and MoveTick changes the variable it is given.
        qint16 remembered = c.remembered;
        Form2::MoveTick(m.SenModeReadSet, c.chosen, remembered, c.untickAll);
        std::vector<int> actual;
        for (int i = 0; i <= 7; ++i) {
            if (m.SenModeReadSet(i).isChecked()) {
                actual.push_back(i);
            }
        }
        EXPECT_EQ(actual, c.tickedAfter);
        EXPECT_EQ(remembered, c.chosen);
    }
}

TEST_F(MenuHolderTest, WritingModeEntriesReadAsDesignedAndUnbuiltItemsDoNothingWhenChosen) {
    Form2& m = form2();
    for (MenuArray* list : {&m.LookWriteModeSet, &m.BackWriteModeSet, &m.PenWriteModeSet}) {
        EXPECT_EQ(list->ubound(), 2);
        EXPECT_EQ((*list)(0).caption(), QStringLiteral(u"单词顺序听写"));
        EXPECT_EQ((*list)(1).caption(), QStringLiteral(u"听出哪词写哪词"));
        EXPECT_EQ((*list)(2).caption(), QStringLiteral(u"句子自由拼写"));
    }
    // Choosing a writing mode switches the main window (form2_typing_modes_test.cpp).
    m.smu.setChecked(true);
    // The tick is set first so that a choice which toggled it would show. choose() by itself
    // leaves the tick alone.
    m.smu.choose();
    EXPECT_TRUE(m.smu.isChecked()) << "no handler: nothing changes";
}

TEST_F(MenuHolderTest, SecondHolderHasItsFiveMenusAndSixBullets) {
    Form4& h = form4();
    const std::vector<std::pair<Menu*, QStringList>> cases = {
        {&h.ModeWin, L({u"显示模式1：分数列表（本册每课和每次成绩）",
                        u"显示模式2：柱形图（本册每课最近一次成绩）",
                        u"显示模式3：柱形图（当前课每一次成绩）"})},
        {&h.WordCueMenu, L({u"词义(F1)", u"字母(F2)", u"读词(F3)", u"音标(F4)", u"单词(F5)"})},
        {&h.VideoWin, L({u"放大视频", u"缩小视频", u"-", u"关闭视频"})},
        {&h.MoreSoftware, L({u"常见问题", u"访问主页", u"下载离线语音包"})},
    };
    for (const auto& [menu, expected] : cases) {
        EXPECT_EQ(captions(*menu), expected) << menu->name().toStdString();
    }
    EXPECT_EQ(h.TestList.caption(), QStringLiteral(u"考试成绩"));
    // Three items in each of two arrays make the six bullets. The word cue entry below stands for
    // a list without them.
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(h.StudyWin(i).radioMark());
        EXPECT_TRUE(h.BookStudyList(i).radioMark());
        EXPECT_FALSE(h.StudyWin(i).isChecked()) << "nothing of the second holder is ticked";
    }
    EXPECT_FALSE(h.WordCueMenuSet(0).radioMark());
}

}  // namespace
}  // namespace Didede
