// Reverse dictation scored in the test mode: the pass kept in the lesson file, a fail asking for
// the sentence again, the lesson's results counted again and the lesson end's score window.
#include "Didede/exam/score_window.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/quizzes/quizzes_fixture.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

class BackResults : public QuizTest {
  protected:
    // Field k of record n of the lesson file on disk.
    QString savedField(int n, int k) {
        // The file is read again on each call, so a check sees what was really saved and not what
        // the form holds in memory.
        const QStringList records =
            lessons::splitRecords(read(lessons::lessonFilePath(course(1), 2)));
        return n <= records.size() ? lessons::recordField(records[n - 1], k) : u"<none>"_s;
    }
    // Types every word of a sentence of one-letter-free words, `wrongs` wrong attempts first.
    static void finish(Form1& f, const QStringList& words, int wrongs = 0) {
        // Each wrong attempt is aimed at word 1 by hand, for example "Goodx" for "Good". The box
        // is emptied afterwards so that the right word does not get added to the wrong one.
        for (int i = 0; i < wrongs; ++i) {
            f.BackPickMode = true;
            f.BackIndex = 1;
            type(f, words[0] + u"x "_s);
            f.BackText.setText(QString());
        }
        for (const QString& w : words) {
            // Punctuation is never a blank, so typing it would be taken as input for the next
            // word.
            if (w.at(0).isLetter()) {
                type(f, w.toLower() + u" "_s);
            }
        }
    }
};

// Both sentences have two words and a full stop, and there are just two of them, so scoring both
// completes the lesson.
const QList<QStringList> kTwo = {{u"Good"_s, u"day"_s, u"."_s}, {u"Hi"_s, u"Tom"_s, u"."_s}};

TEST_F(BackResults, APassIsKeptInTheLessonAndAFailAsksForTheSentenceAgain) {
    // One wrong attempt brings the score to 90. That passes at 90 because only a lower score
    // fails, and it fails at 100, where nothing is stored.
    const struct {
        const char* name;
        bool test;
        double pass;
        int wrongs;
        const char16_t* stored;  // field 5 on disk afterwards
        const char16_t* notice;  // the end notice's start
    } cases[] = {
        {"practice scores nothing", false, 60, 0, u"", u"句子拼写完成"},
        {"a clean pass", true, 60, 0, u"100", u"您的本句得分为100分，您已完成本句听写"},
        {"equal to the pass score passes", true, 90, 1, u"90", u"您的本句得分为90分"},
        {"one charge fails at 100", true, 100, 1, u"",
         u"您的本句得分为90分，低于设定的过关分数100分，您未能过关，请按空格键重做当前句子"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonIn(kTwo, 11, c.test);
        // The pass score must be in place before the last word is typed, because the sentence is
        // judged as soon as it is finished.
        f.SetFraction = c.pass;
        finish(f, kTwo[0], c.wrongs);
        ASSERT_TRUE(f.Picture7(2).isVisible());
        EXPECT_TRUE(f.Label1(64).caption().startsWith(QString::fromUtf16(c.notice)))
            << f.Label1(64).caption().toStdString();
        // The score is checked both on disk and in the record the form holds, as the two must
        // agree after a pass and stay empty after a fail.
        EXPECT_EQ(savedField(1, 5), QString::fromUtf16(c.stored));
        EXPECT_EQ(lessons::recordField(f.BasicLabel(1).caption(), 5), QString::fromUtf16(c.stored));
        EXPECT_EQ(f.Picture7(35).isVisible(), !QString::fromUtf16(c.stored).isEmpty());
        platform::forms::Forms::reset();
    }
}

TEST_F(BackResults, TheLessonResultsAreCountedAgainFromTheRecords) {
    const QList<QStringList> four = {
        {u"One"_s, u"."_s}, {u"Two"_s, u"."_s}, {u"Three"_s, u"."_s}, {u"Four"_s, u"."_s}};
    writeAllCourses(2, 3);
    QStringList records;
    for (int i = 0; i < 4; ++i) {
        records << tokens(i + 1, four[i]);
    }
    // Sentence 1 gets its score before the file is written, so the lesson opens with one result
    // already in it.
    records[0] = lessons::replaceRecordField(records[0], 5, u"85"_s);
    writeLesson(course(1), 2, lessons::joinRecords(records));
    Form1& f = opened();
    clickNode(f, 3);
    f.om = 1;
    f.ModeIndex = 11;
    form2().BackTestSet(1).choose();
    f.SetFraction = 60;
    showSentence(f, 2);
    // The judged score is read from this caption, so setting it gives an exact 90 without staging
    // a wrong attempt.
    f.SenFractionLabel.setCaption(u"90"_s);
    type(f, u"two "_s);
    // The scores 85 and 90 add up to 175, and their average of 87.5 is shown as 87, padded to
    // three digits in the first label. Two of four sentences are scored, so the lesson is not yet
    // complete.
    EXPECT_EQ(f.Label1(306).caption(), u"087"_s);
    EXPECT_EQ(f.Label1(316).caption(), u"87"_s);
    EXPECT_EQ(f.Label1(307).caption(), u"175"_s);
    EXPECT_EQ(f.Label1(27).caption(), u"2 / 4"_s);
    EXPECT_FALSE(f.Label1(297).isVisible());
    EXPECT_EQ(f.Label1(64).caption(),
              u"您的本句得分为90分，您已完成本句听写，请按空格键进入下一句"_s);
    EXPECT_EQ(savedField(2, 5), u"90"_s);
    EXPECT_EQ(savedField(1, 5), u"85"_s);
}

TEST_F(BackResults, AScoredSentenceIsNotScoredAgain) {
    Form1& f = lessonIn(kTwo, 11, true);
    finish(f, kTwo[0]);
    ASSERT_EQ(savedField(1, 5), u"100"_s);
    key(f, 123);  // F12: the sentence again, with one charge
    // A score other than 100 is put in so that a second scoring could not pass unnoticed. The
    // stored 100 must remain, and the end notice is the plain one without a score.
    f.SenFractionLabel.setCaption(u"70"_s);
    finish(f, kTwo[0]);
    EXPECT_EQ(savedField(1, 5), u"100"_s);
    EXPECT_TRUE(f.Label1(64).caption().startsWith(u"句子拼写完成"_s));
}

// One wrong attempt, mended by typing over its selected part and accepted, costs the sentence one
// charge: ten points in a sentence of four test words, in the strip and in the lesson file.
TEST_F(BackResults, AWrongAttemptMendedAndAcceptedIsChargedOnce) {
    Form1& f = lessonIn(
        {{u"Hello"_s, u","_s, u"I"_s, u"am"_s, u"Lily"_s, u"."_s}, {u"Bye"_s, u"."_s}}, 11, true);
    ASSERT_EQ(savedField(1, 5), QString());
    type(f, u"hellp "_s);
    ASSERT_EQ(f.BackText.text(), u"hellp"_s);
    // "hellp" first differs from "hello" at offset 4, so that one letter is left selected and
    // typing "o" replaces it.
    ASSERT_EQ(f.BackText.selStart(), 4);
    ASSERT_EQ(f.BackText.selLength(), 1);
    EXPECT_EQ(f.SenFractionLabel.caption(), u"90"_s);
    type(f, u"o "_s);
    // Positions count punctuation too: the comma is token 2 and is never covered, which leaves 3,
    // 4 and 5.
    EXPECT_EQ(coveredWords(f), (QList<int>{3, 4, 5}));
    // The mended word is accepted without a second charge, so the score stays at 90 to the end of
    // the sentence.
    EXPECT_EQ(f.SenFractionLabel.caption(), u"90"_s);
    type(f, u"i am lily "_s);
    ASSERT_TRUE(f.Picture7(2).isVisible());
    EXPECT_TRUE(f.Label1(64).caption().startsWith(u"您的本句得分为90分，您已完成本句听写"_s))
        << f.Label1(64).caption().toStdString();
    EXPECT_EQ(f.WrongCountLabel.caption(), u"1"_s);
    EXPECT_EQ(savedField(1, 5), u"90"_s);
}

TEST_F(BackResults, TheLastSentenceOfTheOrderNamesTheLessonEndAction) {
    for (const bool tick : {false, true}) {
        Form1& f = lessonIn(kTwo, 11, true);
        form2().AutoNextLesson.setChecked(tick);
        // Sentence 1 is skipped and still has no score. The lesson is therefore not complete, and
        // the notice for the last sentence is used instead of the one for a finished lesson.
        showSentence(f, 2);
        finish(f, kTwo[1]);
        EXPECT_EQ(f.Label1(64).caption(),
                  u"您的本句得分为100分，您已完成本句听写，当前句为最后一句，按空格键可以"_s +
                      (tick ? u"进入下一课"_s : u"返回首句"_s));
        platform::forms::Forms::reset();
    }
}

TEST_F(BackResults, TheLastUnscoredSentenceOpensTheScoreWindowOrOnlyLoadsItInAnExam) {
    for (const bool exam : {false, true}) {
        SCOPED_TRACE(exam ? "exam" : "no exam");
        Form1& f = lessonIn(kTwo, 11, true);
        // A visible Picture7(89) is what makes the form take an exam as running. It is set before
        // any sentence is finished so that both are scored under it.
        f.Picture7(89).setVisible(exam);
        finish(f, kTwo[0]);
        // After the first sentence one is still unscored, so the window must not even be loaded
        // yet.
        EXPECT_FALSE(scoreWindow().isLoaded());
        showSentence(f, 2);
        finish(f, kTwo[1]);
        EXPECT_EQ(
            f.Label1(64).caption(),
            u"您的本句得分为100分，恭喜您已完成本课听写，如需重新测试请点击“再次测试”或按Ctrl键"_s);
        EXPECT_TRUE(f.Label1(297).isVisible());
        EXPECT_TRUE(f.IconImage(36).isVisible());
        EXPECT_EQ(f.Label1(27).caption(), u"2 / 2"_s);
        ASSERT_TRUE(scoreWindow().isLoaded());
        if (exam) {
            // The window was only loaded for the dictation's score; the exam's end shows its own.
            EXPECT_FALSE(f.Picture7(89).isVisible());
            EXPECT_TRUE(platform::testing::lastMessageText(dialogs).startsWith(
                u"本次考试完成，您的成绩为："_s));
        } else {
            EXPECT_TRUE(scoreWindow().isVisible());
            EXPECT_TRUE(scoreWindow().Label1.caption().endsWith(u"（空格关闭）"_s));
            // Both sentences were typed without a wrong attempt, so the dictation result listed is
            // 100.
            EXPECT_TRUE(scoreWindow().List1.list(1).contains(u"听写：100"_s));
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(BackResults, ASentenceWithoutAWordIsFinishedAndScoredWhenShown) {
    Form1& f = lessonIn({{u"Hi"_s, u"."_s}, {u"123"_s, u"!"_s}}, 11, true);
    showSentence(f, 2);
    // Neither token begins with a letter, so there is nothing to type. The position is already 3,
    // one past the last token, and with no charge the score is 100.
    EXPECT_EQ(blank(f), 3);
    EXPECT_EQ(savedField(2, 5), u"100"_s);
    // Another mode shows it without a score.
    platform::forms::Forms::reset();
    // The test mode stays on and only the mode number changes, which shows that the setting alone
    // does not score a sentence.
    Form1& g = lessonIn({{u"Hi"_s, u"."_s}, {u"123"_s, u"!"_s}}, 2, true);
    showSentence(g, 2);
    EXPECT_EQ(lessons::recordField(g.BasicLabel(2).caption(), 5), QString());
}

}  // namespace
}  // namespace Didede
