// The exam's menu lock: the nine items greyed while an exam runs (also after a restart during
// the exam) and the sub-modes the learner had before the exam given back when it ends, from the
// record kept at its start, a record of the moment, or a damaged one.
#include "Didede/menus/menu_choice_fixture.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using ExamLock = MenuChoiceTest;

const QString kHover = u"听单词读音点出单词和词义（鼠标悬停读词，点击显示单词，再点击显示词义）"_s;
const QString kFreeSpelling = u"句子自由拼写"_s;

// The sub-modes an exam puts the study modes in (its start is another subsystem's): meaning
// choice, the word-fill test, listen-and-choose and the dictation test in test mode.
void examSubModes(Form1& f) {
    Form2& m = form2();
    // The completion notices (designed with the typing panels).
    for (int i : {2, 5}) {
        if (!f.Picture7.isLoaded(i)) {
            f.Picture7.add(i);
        }
    }
    for (int i = 0; i <= 2; ++i) {
        m.WordLate(i).setChecked(i == 2);
        m.ClickModeNum(i).setChecked(i == 2);
    }
    f.ViewIndex = 3;
    f.SelectModePicture.setVisible(true);
    f.TM27 = u"2"_s;
    f.TM48 = u"1"_s;
    m.SetTheMode(0).setChecked(false);
    m.SetTheMode(1).setChecked(true);
    m.wpk();
    m.ReadAfterWrite.setChecked(false);
    f.Picture7(5).setVisible(true);
    f.Picture7(2).setVisible(true);
}

// The exam's start as far as the menus see it: the record kept, then the lock.
void startExam(Form1& f, const QString& record) {
    f.Label1(387).setCaption(record);
    f.TM56 = record;
    examSubModes(f);
    f.MenuTest();
}

void expectLocked(Form2& m, bool locked) {
    for (platform::forms::Menu* item : m.ExamLockedItems()) {
        EXPECT_EQ(item->isEnabled(), !locked) << item->name().toStdString() << item->index();
    }
    EXPECT_EQ(m.ExamLockedItems().size(), 9);
}

TEST_F(ExamLock, LeavingAnExamGivesBackHoverBrowseAndBothPracticeModes) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    m.LookWriteModeSet(0).setChecked(true);
    m.LookWriteModeSet(1).setChecked(false);
    f.TM34 = u"1"_s;
    startExam(f, u"0^1^0^0^"_s);
    expectLocked(m, true);
    // A greyed item cannot be chosen.
    f.ModeIndex = 6;
    rightClickPicking(f.SelectModePicture, u"浏览模式"_s);
    EXPECT_EQ(f.ViewIndex.toVal(), 3);
    f.Label1(151).setVisible(true);

    f.MenuReturn();
    expectLocked(m, false);
    EXPECT_TRUE(m.LookWriteModeSet(2).isEnabled());
    EXPECT_TRUE(m.BackWriteModeSet(2).isEnabled()) << kFreeSpelling.toStdString();
    EXPECT_EQ(ticks(m.WordLate), QList<int>{0});
    EXPECT_EQ(f.ViewIndex.toVal(), 1);
    EXPECT_FALSE(f.SelectModePicture.isVisible());
    EXPECT_TRUE(m.SelectPlayMode(1).isVisible());
    EXPECT_FALSE(m.SelectPlayMode(3).isVisible());
    EXPECT_EQ(ticks(m.SetTheMode), QList<int>{0});
    EXPECT_EQ(f.TM48.toText(), u"0"_s);
    EXPECT_TRUE(m.SetTheWord(2).isVisible());
    EXPECT_EQ(ticks(m.ClickModeNum), QList<int>{0});
    EXPECT_EQ(f.TM27.toText(), u"0"_s);
    EXPECT_TRUE(m.CueWordPlay.isVisible());
    EXPECT_FALSE(f.SoundChineseModePicture.isVisible());
    EXPECT_TRUE(f.ClickWordModeCommand(4).isVisible());
    EXPECT_EQ(f.WriteTestMode.toVal(), 0) << "the dictation test back in practice";
    EXPECT_EQ(ticks(m.PenStudySet), QList<int>{0});
    EXPECT_TRUE(m.ReadAfterWrite.isChecked());
    EXPECT_FALSE(f.Picture7(5).isVisible());
    EXPECT_FALSE(f.Picture7(2).isVisible());
    // Word fill's buttons laid out again for its mode.
    EXPECT_FLOAT_EQ(f.Command7(1).left(), (f.TM48.toText() == u"1"_s ? 3630 : 4815) * f.DpiRatio);
    EXPECT_EQ(f.Label1(41).caption(),
              u"鼠标悬停读词，点击显示单词，再点击显示词义，左键重置/复读单词"_s);
    // The meaning shown again by the browse view: the Chinese's cover gone.
    EXPECT_FALSE(f.Label1(151).isVisible());
    EXPECT_EQ(f.Label1(387).caption(), u"0^1^0^0^"_s) << "the record it used";

    // The sub-modes can be chosen again.
    rightClickPicking(f.VoiceModePicture, u"点出词义"_s);
    EXPECT_EQ(f.ViewIndex.toVal(), 2);
}

// The exam's dictation step takes its own writing sub-mode; its end gives the learner's back: the
// item ticked in the three lists, its tab in the row. A record kept before the writing sub-mode
// was kept with it leaves the sub-mode as the exam left it.
TEST_F(ExamLock, TheLearnersWritingSubModeComesBack) {
    const struct {
        const char* record;
        int mode;  // WriteMode afterwards
        int item;  // the item ticked
        int tab;   // the tab shown
    } cases[] = {
        {"0^1^0^0^1^", 1, 2, 7},
        {"0^1^0^0^2^", 2, 0, 4},
        {"0^1^0^0^5^", 5, 1, 11},
        {"0^1^0^0^", 5, 1, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Form1& f = lessonOf(3, 4);
        Form2& m = form2();
        startExam(f, QString::fromLatin1(c.record));
        // The exam's last test: sentence spelling (reverse dictation) for a learner who chose
        // free spelling.
        f.WriteMode = 5;
        for (Form2::MenuArray* list :
             {&m.LookWriteModeSet, &m.PenWriteModeSet, &m.BackWriteModeSet}) {
            for (int i = 0; i <= 2; ++i) {
                (*list)(i).setChecked(i == 1);
            }
        }
        for (const int t : {4, 7, 11}) {
            f.TabImage(t).setVisible(t == 11);
        }
        m.PenMode1.setChecked(true);
        m.PenMode2.setChecked(false);
        m.WordMode1.setChecked(true);
        m.WordMode2.setChecked(false);
        f.MenuReturn();
        EXPECT_EQ(f.WriteMode.toVal(), c.mode);
        for (Form2::MenuArray* list :
             {&m.LookWriteModeSet, &m.PenWriteModeSet, &m.BackWriteModeSet}) {
            EXPECT_EQ(ticks(*list), QList<int>{c.item});
        }
        for (const int t : {4, 7, 11}) {
            EXPECT_EQ(f.TabImage(t).isVisible(), t == c.tab) << t;
        }
        // The hidden spelling-kind pairs follow: sentence spelling unless word-order dictation.
        EXPECT_EQ(m.PenMode1.isChecked(), c.item != 0);
        EXPECT_EQ(m.PenMode2.isChecked(), c.item == 0);
        EXPECT_EQ(m.WordMode1.isChecked(), c.item != 0);
        EXPECT_EQ(m.WordMode2.isChecked(), c.item == 0);
        platform::forms::Forms::reset();
    }
}

TEST_F(ExamLock, ARecordOfTheExamsOwnSubModesOnlyUnlocksAndTidies) {
    for (const char* tm34 : {"0", "1"}) {
        SCOPED_TRACE(tm34);
        Form1& f = lessonOf(3, 4);
        Form2& m = form2();
        f.TM34 = QString::fromLatin1(tm34);
        startExam(f, u"2^3^1^1^"_s);
        f.MenuReturn();
        expectLocked(m, false);
        EXPECT_EQ(ticks(m.WordLate), QList<int>{2});
        EXPECT_EQ(f.ViewIndex.toVal(), 3);
        EXPECT_TRUE(f.SelectModePicture.isVisible());
        EXPECT_EQ(ticks(m.ClickModeNum), QList<int>{2});
        EXPECT_EQ(f.TM27.toText(), u"2"_s);
        EXPECT_EQ(f.TM48.toText(), u"1"_s);
        EXPECT_EQ(f.WriteTestMode.toVal(), 1);
        EXPECT_EQ(m.ReadAfterWrite.isChecked(), f.TM34.toText() != u"0"_s);
        EXPECT_FALSE(f.Picture7(5).isVisible());
        EXPECT_FALSE(f.Picture7(2).isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(ExamLock, NoRecordOrADamagedOneKeepsTheSubModesOfTheMoment) {
    for (const QString& record : {u"0"_s, u"0^1^"_s, QString()}) {
        SCOPED_TRACE(record.toStdString());
        Form1& f = lessonOf(3, 4);
        Form2& m = form2();
        startExam(f, record);
        f.MenuReturn();
        expectLocked(m, false);
        EXPECT_EQ(f.Label1(387).caption(), u"2^3^1^1^"_s + f.WriteMode.toText() + u"^"_s)
            << "built from the values now";
        EXPECT_EQ(f.ViewIndex.toVal(), 3);
        EXPECT_EQ(f.TM27.toText(), u"2"_s);
        EXPECT_EQ(f.WriteTestMode.toVal(), 1);
        platform::forms::Forms::reset();
    }
}

TEST_F(ExamLock, ARestartDuringAnExamKeepsTheLockAndTheRecord) {
    platform::forms::Forms::setEndAction([] {});
    Form1& f = lessonOf(3, 4);
    startExam(f, u"1^2^0^1^"_s);
    f.Picture7(89).setVisible(true);  // the exam panel
    ASSERT_TRUE(f.SetDat());

    platform::forms::Forms::reset();
    Form1& again = opened();
    Form2& m = form2();
    EXPECT_TRUE(again.Picture7(89).isVisible());
    expectLocked(m, true);
    // The settings the exam kept aside come back with it, so a save before its end keeps them.
    EXPECT_EQ(again.Label1(387).caption(), u"1^2^0^1^"_s);

    again.MenuReturn();
    expectLocked(m, false);
    EXPECT_EQ(ticks(m.WordLate), QList<int>{1});
    EXPECT_EQ(again.ViewIndex.toVal(), 2);
    EXPECT_EQ(ticks(m.ClickModeNum), QList<int>{1});
    EXPECT_EQ(again.TM27.toText(), u"1"_s);
    EXPECT_FALSE(m.CueWordPlay.isVisible());
    EXPECT_EQ(again.TM48.toText(), u"0"_s);
}

}  // namespace
}  // namespace Didede
