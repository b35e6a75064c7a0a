// The lesson exam as a learner takes it: started from the exam centre on the whole text or the
// key sentences, refused without a new word or a key sentence, started over while one runs,
// resumed after a restart, left with the bar's "×", and ended by the dictation's lesson end with
// the weighed score, the exam counted in the lesson's study-list entry and the settings back.
#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/exam/score_window.h"
#include "Didede/lessons/study_list.h"
#include "Didede/menus/form2.h"
#include "Didede/video/form26.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::click;

// Plays the lesson exam through from the exam centre: the start button's click, the scope options,
// the bar's "×" and the dictation's end. Each outcome is read from captions, menu states and
// recorded dialogs, and the exam count also from the study-list file. The helpers build on one
// another: examLesson makes the sentence records, atCentre opens them with the centre showing, and
// atDictation starts an exam from there and jumps to its last test. Both form helpers clear the
// dialog records last, so a test counts only the messages it causes itself. Tests that loop over
// cases reset the forms after each case, while the files on disk carry over.
class ExamSequence : public WordTest {
  protected:
    // New words in sentences 1 and 2; sentence 2 a key sentence unless `withKey` is false.
    static QStringList examLesson(bool withKey = true, bool keyHasNewWord = true) {
        // The third argument of token marks a new word: "Tom" has it in every variant, "like" only
        // with `keyHasNewWord`, and sentence 3 has none.
        QStringList records = {
            sentence({token(u"Hello"_s, u"hello"_s), token(u"Tom"_s, u"tom"_s, true), u"."_s}, 1),
            sentence({token(u"I"_s, u"i"_s), token(u"like"_s, u"like"_s, keyHasNewWord), u"."_s},
                     2),
            sentence({token(u"Big"_s, u"big"_s), token(u"trees"_s, u"tree"_s), u"."_s}, 3),
        };
        // Option1_MouseUp looks for "@" in the lesson data, so without this mark the key-sentence
        // choice is refused.
        if (withKey) {
            records[1] += u"@#"_s;
        }
        return records;
    }
    // Sets the centre's state by hand: whole text chosen, and TM58 "0" for a full-text view before
    // the centre opened. WriteTestEnd and LeaveExam restore the full text only with that "0".
    Form1& atCentre(const QStringList& records = examLesson()) {
        Form1& f = onWords(records);
        f.ModeIndex = 1;
        f.ModeSelect();
        f.Picture7(84).setVisible(true);
        f.Option1(0).setValue(true);
        f.Option1(1).setValue(false);
        f.TM58 = u"0"_s;
        f.TM59 = u"0"_s;
        dialogs.clearRecords();
        return f;
    }
    // True only when every lockable item is disabled, so a false result says no more than that at
    // least one is enabled.
    static bool locked() {
        for (platform::forms::Menu* item : form2().ExamLockedItems()) {
            if (item->isEnabled()) {
                return false;
            }
        }
        return true;
    }
    // The exam running at the dictation with `before` points and this dictation score.
    Form1& atDictation(double before, const QString& dictation, int mode = 4) {
        Form1& f = atCentre();
        click(f.Command12(38));
        // Must follow the click, because the start sets TestNum back to 0. The default mode 4
        // makes WriteTestEnd go through WriteToRest and not BackToRest.
        f.TestNum = before;
        f.ModeIndex = mode;
        f.ModeSelect();
        f.Label1(306).setCaption(dictation);
        dialogs.clearRecords();
        return f;
    }
    QString savedExamNumber(Form1& f) {
        // Read from the file, not from the form's own list, so a count that was never saved does
        // not pass.
        const QString list =
            lessons::withoutLineBreaks(read(lessons::studyListFilePath(f.CurrentBook)));
        const auto pos = lessons::findStudyListEntry(list, f.Label1(13).caption());
        return pos ? lessons::studyListField(lessons::studyListEntryText(list, *pos),
                                             lessons::kExamNumber)
                   : u"<none>"_s;
    }
};

TEST_F(ExamSequence, TheStartKeepsTheSettingsLocksTheMenusAndOpensTheMeaningChoice) {
    Form1& f = atCentre();
    f.TM27 = u"1"_s;
    f.ViewIndex = 1;
    f.TM48 = u"0"_s;
    f.WriteTestMode = 0;
    // The writing sub-mode "句子自由拼写", kept last: the exam's dictation takes its own.
    f.WriteMode = 1;
    // Points left over from before, so that the 0 expected below shows the start cleared them.
    f.TestNum = 33;
    click(f.Command12(38));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The order is TM27, ViewIndex, TM48, WriteTestMode, WriteMode, each closed by "^". The record
    // is taken before the start sets ViewIndex to 3, so the second field is still 1.
    EXPECT_EQ(f.Label1(387).caption(), u"1^1^0^0^1^"_s);
    EXPECT_EQ(f.TM56.toText(), u"1^1^0^0^1^"_s) << "saved with the settings";
    EXPECT_TRUE(locked());
    EXPECT_TRUE(f.Picture7(89).isVisible());
    EXPECT_TRUE(f.Image1.isVisible());
    EXPECT_FALSE(f.Picture7(84).isVisible());
    EXPECT_EQ(f.TestNum.toVal(), 0);
    EXPECT_EQ(f.ModeIndex.toVal(), 6);
    EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(6).left() - 30 * f.DpiRatio);
    EXPECT_EQ(f.ViewIndex.toVal(), 3);
    EXPECT_TRUE(f.SelectModePicture.isVisible());
    Form2& m = form2();
    EXPECT_TRUE(m.WordLate(2).isChecked());
    EXPECT_FALSE(m.WordLate(0).isChecked());
    EXPECT_FALSE(m.WordLate(1).isChecked());
    for (platform::forms::Menu* hidden :
         {&m.SelectPlayMode(0), &m.SelectPlayMode(1), &m.RecordModeRead, &m.RecordReadTime, &m.vju,
          &m.mbn, &m.RecordPlayRate, &m.WordToolColor}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->name().toStdString();
    }
    EXPECT_TRUE(m.SelectPlayMode(2).isVisible());
    EXPECT_TRUE(m.SelectPlayMode(3).isVisible());
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"1"_s) << "the lesson's first new word";
    EXPECT_EQ(f.Label1(329).caption(), u"（未测试）"_s) << "the tests start over";
    // A start while it runs starts over: the settings of the moment, no points.
    f.TestNum = 40;
    // Only TM27 is changed here. The 3 in the record expected below is the view the first start
    // chose, since a new start records the settings anew.
    f.TM27 = u"2"_s;
    // The first start hid the centre, so it is shown again for the second click on its button.
    f.Picture7(84).setVisible(true);
    click(f.Command12(38));
    EXPECT_EQ(f.Label1(387).caption(), u"2^3^0^0^1^"_s);
    EXPECT_EQ(f.TestNum.toVal(), 0);
    EXPECT_TRUE(f.Picture7(89).isVisible());
}

TEST_F(ExamSequence, WithoutANewWordTheExamDoesNotStart) {
    const struct {
        const char* name;
        bool keyView;
        QString message;
    } cases[] = {
        {"whole text", false, u"当前课文中没有生词，请至少添加一个生词后再开始考试"_s},
        {"key sentences", true,
         u"当前课文中没有生词，请在重点句中使用Ctrl+鼠标左键点击设置至少一个生词后再开始考试"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sentences 1 and 2 are replaced by ones without a new word and sentence 3 never had one.
        // Sentence 2 keeps its key mark, so the key view still has a sentence to show.
        QStringList records = examLesson();
        records[0] = sentence({token(u"Hello"_s, u"hello"_s), u"."_s}, 1);
        records[1] = sentence({token(u"I"_s, u"i"_s), u"."_s}, 2) + u"@#"_s;
        Form1& f = atCentre(records);
        if (c.keyView) {
            f.ShowLessonMode = 1;
        }
        // Called directly, so that ShowLessonMode alone decides which of the two messages appears.
        f.SetLessonTest();
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.messages()[0].text, c.message);
        EXPECT_EQ(dialogs.messages()[0].icon, platform::forms::vbInformation);
        EXPECT_FALSE(f.Picture7(89).isVisible());
        // The refusal returns before MenuTest and before the settings are recorded, so the menus
        // stay open and Label1(387) keeps its initial "0".
        EXPECT_FALSE(locked());
        EXPECT_EQ(f.Option1(0).isEnabled(), !c.keyView);
        EXPECT_EQ(f.Label1(387).caption(), u"0"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(ExamSequence, KeySentencesWithoutANewWordSwitchTheViewAndRefuseTheStart) {
    // Sentence 1 still has the new word "Tom", so the whole text would pass. The refusal shows
    // that the check counts the words of the text shown.
    Form1& f = atCentre(examLesson(true, false));
    f.Option1(1).setValue(true);
    click(f.Command12(38));
    // The view is switched before the check for new words, and a refusal does not switch it back.
    EXPECT_EQ(f.ShowLessonMode.toVal(), 1);
    EXPECT_TRUE(form2().ShowTextMode(1).isChecked());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(
        dialogs.messages()[0].text,
        u"当前课文中没有生词，请在重点句中使用Ctrl+鼠标左键点击设置至少一个生词后再开始考试"_s);
    EXPECT_FALSE(f.Option1(0).isEnabled());
    EXPECT_FALSE(f.Picture7(89).isVisible());
}

TEST_F(ExamSequence, TheKeySentenceChoiceNeedsAKeySentence) {
    for (const bool withKey : {false, true}) {
        SCOPED_TRACE(withKey ? "with a key sentence" : "without");
        Form1& f = atCentre(examLesson(withKey));
        click(f.Option1(1));
        if (withKey) {
            EXPECT_TRUE(dialogs.messages().isEmpty());
            EXPECT_TRUE(f.Option1(1).value());
            EXPECT_EQ(f.TM59.toText(), u"1"_s);
        } else {
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(dialogs.messages()[0].text,
                      u"当前课文中没有重点句，请至少设置一个重点句后再进行考试"_s);
            // The refusal puts the choice back on the whole text, and TM59 follows the option that
            // ends up selected.
            EXPECT_TRUE(f.Option1(0).value());
            EXPECT_FALSE(f.Option1(1).value());
            EXPECT_EQ(f.TM59.toText(), u"0"_s);
        }
        click(f.Option1(0));
        EXPECT_EQ(f.TM59.toText(), u"0"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(ExamSequence, TheDictationsEndWeighsItAndEndsTheExam) {
    // In the first case the weights give 9 + 8 + 14 + 18 = 49, and 50 * 0.3 adds 15, so 64 is
    // stored as "064". In the third, 33.5 + 0.3 = 33.8 is cut to 33.
    const struct {
        const char* name;
        double before;  // the first four tests' points
        QString dictation;
        QString score;
    } cases[] = {
        {"90 80 70 60 50", 9 + 8 + 14 + 18, u"050"_s, u"064"_s},
        {"five hundreds", 10 + 10 + 20 + 30, u"100"_s, u"100"_s},
        {"only the end cuts", 33.5, u"001"_s, u"033"_s},
        {"nothing", 0, u"000"_s, u"000"_s},
    };
    // The study list keeps the count from one exam to the next.
    int number = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = atDictation(c.before, c.dictation);
        ASSERT_EQ(f.Label1(371).caption(), QString::number(number)) << "an empty field counts one";
        // Raised before the end is played, so the checks below expect the new count in the caption
        // and in the file.
        ++number;
        f.WriteTestEnd();
        ASSERT_EQ(dialogs.messages().size(), 2);
        // The messages show plain numbers, "050" as 50, because the total is announced before
        // SaveTestLesson pads TestNum to three digits.
        EXPECT_EQ(dialogs.messages()[0].text,
                  u"听写测试得分："_s + QString::number(c.dictation.toInt()));
        EXPECT_EQ(dialogs.messages()[1].text,
                  u"本次考试完成，您的成绩为："_s + QString::number(c.score.toInt()) + u"分"_s);
        EXPECT_EQ(f.TestNum.toText(), c.score);
        EXPECT_TRUE(scoreWindow().isVisible()) << "the exam's score shown";
        EXPECT_FALSE(f.Picture7(89).isVisible());
        EXPECT_FALSE(f.Image1.isVisible());
        EXPECT_EQ(f.ModeIndex.toVal(), 1);
        EXPECT_FALSE(locked());
        EXPECT_EQ(f.Label1(371).caption(), QString::number(number));
        EXPECT_FLOAT_EQ(f.Label1(391).left(), f.Label1(371).left() + f.Label1(371).width());
        EXPECT_EQ(savedExamNumber(f), QString::number(number));
        EXPECT_EQ(f.Label1(383).caption(), c.score);
        EXPECT_EQ(f.Label1(376).caption(), u"已完成"_s);
        // The level window goes a moment later.
        form26().show(&f);
        // WriteTestEnd has already hidden this window. It is shown again so that only Timer25(53),
        // restarted at the exam's end, can account for its closing.
        EXPECT_TRUE(f.Timer25(53).enabled());
        clock_.advance(300);
        EXPECT_FALSE(form26().isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(ExamSequence, OutsideAnExamTheDictationsEndDoesNothing) {
    Form1& f = atCentre();
    f.TestNum = 12;
    f.Label1(306).setCaption(u"080"_s);
    // The exam bar is not showing, so the call returns at once. Without that check the 80 would
    // add 24 points to the 12.
    f.WriteTestEnd();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(f.TestNum.toVal(), 12);
    EXPECT_EQ(f.Label1(371).caption(), u"1"_s);
}

TEST_F(ExamSequence, AnExamOnTheKeySentencesGivesTheFullTextBackAtItsEnd) {
    const struct {
        const char* name;
        QString tm58;  // the view when the centre opened
        bool keys;
        int view;
    } cases[] = {
        {"switched by the exam", u"0"_s, true, 0},
        {"key view before", u"1"_s, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = atCentre();
        // The cases differ only in TM58: "0" lets the end restore the full text, "1" leaves the
        // key view as it is.
        f.TM58 = c.tm58;
        f.Option1(1).setValue(c.keys);
        f.Option1(0).setValue(!c.keys);
        click(f.Command12(38));
        ASSERT_EQ(f.ShowLessonMode.toVal(), 1);
        ASSERT_TRUE(f.Picture7(89).isVisible());
        f.Label1(306).setCaption(u"080"_s);
        f.WriteTestEnd();
        EXPECT_EQ(f.ShowLessonMode.toVal(), c.view);
        EXPECT_EQ(form2().ShowTextMode(0).isChecked(), c.view == 0);
        EXPECT_EQ(form2().KeySenMode(0).isVisible(), c.view == 0);
        platform::forms::Forms::reset();
    }
}

TEST_F(ExamSequence, LeavingAsksFirstAndKeepsTheResults) {
    Form1& f = atCentre();
    f.TM27 = u"1"_s;
    click(f.Command12(38));
    f.TestNum = 18.5;
    // A mode other than the 1 that leaving sets, so that the "no" answer can be seen to change
    // nothing.
    f.ModeIndex = 8;
    dialogs.clearRecords();
    // The answer must be queued before the click, because the question is asked while the click is
    // handled.
    dialogs.queueAnswer(platform::forms::vbNo);
    click(f.Label1(386));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text,
              u"退出考试后，再次考试需要重新开始，确定要退出吗？（如需保存考试进度，请点击“否”，"
              u"然后关闭软件，下次进入软件后将自动恢复考试）"_s);
    EXPECT_EQ(dialogs.messages()[0].title, u"提示"_s);
    EXPECT_EQ(dialogs.messages()[0].buttons, platform::forms::vbYesNo);
    EXPECT_EQ(dialogs.messages()[0].icon, 0);
    EXPECT_TRUE(f.Picture7(89).isVisible());
    EXPECT_TRUE(locked());
    EXPECT_EQ(f.ModeIndex.toVal(), 8);

    dialogs.queueAnswer(platform::forms::vbYes);
    click(f.Label1(386));
    EXPECT_FALSE(f.Picture7(89).isVisible());
    EXPECT_FALSE(f.Image1.isVisible());
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_FALSE(locked());
    // TM56 holds the record saved at the start, so leaving copies it back and does not build a new
    // one from the current settings.
    EXPECT_EQ(f.Label1(387).caption(), f.TM56.toText());
    EXPECT_TRUE(f.TM56.toText().startsWith(u"1^"_s)) << "the settings of the start";
    // Leaving does not round the points; only the dictation's end cuts them to a whole number.
    EXPECT_EQ(f.TestNum.toVal(), 18.5);
    EXPECT_EQ(f.Label1(371).caption(), u"1"_s) << "no exam counted";
    EXPECT_EQ(savedExamNumber(f), QString());
}

TEST_F(ExamSequence, AnExamSavedAtTheExitResumesAtTheSameTestWithItsPoints) {
    Form1& f = atCentre();
    click(f.Command12(38));
    f.TestNum = 8.5;
    f.ModeIndex = 9;
    f.SetDat();
    // Copied before the reset, because `f` belongs to the form being discarded. The new form can
    // then only have its values from what SetDat saved.
    const QString kept = f.TM56.toText();
    platform::forms::Forms::reset();
    Form1& again = opened();
    EXPECT_TRUE(again.Picture7(89).isVisible());
    EXPECT_TRUE(again.Image1.isVisible());
    EXPECT_TRUE(locked());
    EXPECT_EQ(again.TestNum.toVal(), 8.5);
    EXPECT_EQ(again.ModeIndex.toVal(), 9);
    EXPECT_EQ(again.Label1(387).caption(), kept);
}

}  // namespace
}  // namespace Didede
