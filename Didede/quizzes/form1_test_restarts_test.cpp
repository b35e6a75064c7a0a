// A finished test taken again: the pass label from the study list, the results gone from every
// record and from the lesson file, the marks of other tests kept, and the test at its start.
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/study_list.h"
#include "Didede/quizzes/quizzes_fixture.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

// Fixture for restarts of finished tests. A test writes a lesson to disk with markedLesson, opens
// it, calls a restart method on the form and reads the file back with savedRecords, so a check
// covers both the form and what was saved.
class TestRestarts : public QuizTest {
  protected:
    // Reads the lesson file again on each call, so the checks see what the restart saved and not
    // the captions still held by the form.
    QStringList savedRecords() {
        return lessons::splitRecords(read(lessons::lessonFilePath(course(1), 2)));
    }
    // A lesson of `n` sentences whose records carry every kind of result.
    Form1& markedLesson(int n, int mode) {
        writeAllCourses(2, 3);
        QStringList records;
        for (int i = 1; i <= n; ++i) {
            // Each record holds both outcomes of both word tests: cat spelled and chosen
            // correctly, dog missed and chosen wrongly. A restart therefore finds both of the
            // marks it strips in every record, next to the two it must leave.
            QString english =
                u"^cat$cat$（拼写正确）$（选择正确）$$$^dog$dog$（出错或查看提示）$（选择错误）$$$^"_s;
            // The arg call binds to the second literal alone and fills both places: for i = 2 the
            // tail is "#中文#2.5#2.9#".
            QString record = lessons::normaliseRecord(english + u"#中文#%1.5#%1.9#"_s.arg(i));
            // Fields 5, 12, 13 and 15 get values that differ from one another, so a test can tell
            // which field a restart emptied and which it kept.
            record = lessons::replaceRecordField(record, 5, u"90"_s);
            record = lessons::replaceRecordField(record, 12, u"80"_s);
            record = lessons::replaceRecordField(record, 13, u"2"_s);
            record = lessons::replaceRecordField(record, 15, u"（正确）"_s);
            // Only the first record ends in "@"; the dictation test checks that this ending
            // survives the save.
            records << record + (i == 1 ? u"@"_s : QString());
        }
        // The file has to be written before the form opens and the node is clicked, as the lesson
        // is loaded from it.
        writeLesson(course(1), 2, lessons::joinRecords(records));
        Form1& f = opened();
        clickNode(f, 3);
        f.om = 1;
        f.ModeIndex = mode;
        showSentence(f, 1);
        return f;
    }
};

// The count leaves out a field's last character and the label adds one: "" and "$" both give 0
// marks and pass 1, "$$" gives 1 and pass 2, "$$$" gives 2 and pass 3.
TEST_F(TestRestarts, ThePassLabelCountsTheMarksOfTheStudyListField) {
    const struct {
        const char16_t* field;
        const char16_t* label;
    } cases[] = {{u"", u"[第1遍]"}, {u"$", u"[第1遍]"}, {u"$$", u"[第2遍]"}, {u"$$$", u"[第3遍]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.field).toStdString());
        Form1& f = lessonIn({{u"one"_s}}, 10);
        const QString title = f.Label1(13).caption();
        QString list = u"*"_s + lessons::newStudyListEntry(title) + u"*"_s;
        list = lessons::setStudyListField(list, title, lessons::kOrderPasses,
                                          QString::fromUtf16(c.field));
        // The list is put straight into the text box because ShowPassLabel reads the entry from
        // there, not from the file.
        f.RichTextBox4.setText(list);
        f.OrderToReturn();
        EXPECT_EQ(f.Label1(294).caption(), QString::fromUtf16(c.label));
        EXPECT_FLOAT_EQ(f.IconImage(59).left(),
                        f.Label1(294).left() + f.Label1(294).width() + 60 * f.DpiRatio);
        // The pass marks are not written back.
        const QString after = f.RichTextBox4.text();
        // The restart adds a mark only while image 59 shows. Nothing was ordered here, so the
        // field must come back exactly as it was set.
        const auto pos = lessons::findStudyListEntry(after, title);
        ASSERT_TRUE(pos);
        EXPECT_EQ(lessons::studyListField(lessons::studyListEntryText(after, *pos),
                                          lessons::kOrderPasses),
                  QString::fromUtf16(c.field));
        // Each case needs a new form; the reference f must not be used after this reset.
        platform::forms::Forms::reset();
    }
    // A title the list does not hold.
    Form1& f = lessonIn({{u"one"_s}}, 10);
    // With no entry found, the field is read from an empty string, which counts 0 marks and so
    // gives pass 1.
    f.RichTextBox4.setText(u"*other#*"_s);
    f.OrderToReturn();
    EXPECT_EQ(f.Label1(294).caption(), u"[第1遍]"_s);
}

// Ordering finished, "再次测试", finished again, "再次测试": the label names each new pass, the
// lesson's entry keeps the passes, and a restart of the program shows the same pass.
TEST_F(TestRestarts, EachFinishedPassTakenAgainCountsOnePass) {
    Form1& f = lessonIn({{u"Hi"_s, u"Tom"_s}, {u"Bye"_s}}, 10);
    const QString title = f.Label1(13).caption();
    // Orders both sentences through real clicks: it reads the word the current slot expects, then
    // clicks the first visible choice with that caption.
    const auto orderLesson = [&] {
        for (int sentence = 1; sentence <= 2; ++sentence) {
            // Three steps are enough for the longest sentence, which has two words; the bound also
            // ends the loop if a click has no effect.
            for (int step = 0; step < 3 && !f.Picture7(1).isVisible(); ++step) {
                const QString wanted =
                    f.OrderLabel(static_cast<int>(f.OrderSlotIndex.toVal())).caption();
                for (int k = 1; f.ShowClickLabel.isLoaded(k); ++k) {
                    if (f.ShowClickLabel(k).isVisible() &&
                        f.ShowClickLabel(k).caption() == wanted) {
                        platform::testing::click(f.ShowClickLabel(k));
                        break;
                    }
                }
            }
            // Only the first sentence is followed by a move to the next, so the lesson stays on
            // its finished last sentence.
            if (sentence == 1) {
                platform::testing::click(f.OrderModePicture);
            }
        }
    };
    const auto savedMarks = [&] {
        const QString list = lessons::readStudyListFile(course(1)).value_or(QString());
        const auto pos = lessons::findStudyListEntry(list, title);
        return pos ? lessons::studyListField(lessons::studyListEntryText(list, *pos),
                                             lessons::kOrderPasses)
                   : u"<none>"_s;
    };
    orderLesson();
    ASSERT_TRUE(f.IconImage(59).isVisible());
    EXPECT_EQ(f.Label1(294).caption(), u"[第1遍]"_s);
    platform::testing::click(f.Label1(295));
    EXPECT_EQ(f.Label1(294).caption(), u"[第2遍]"_s);
    // The first mark is written as two "$", since one alone would count as 0. The next finished
    // pass adds a single "$", which gives "$$$" and pass 3.
    EXPECT_EQ(savedMarks(), u"$$"_s);
    // Taken again before it is finished: no pass more.
    platform::testing::click(f.OrderModeCommand(4));
    f.OrderToReturn();
    EXPECT_EQ(f.Label1(294).caption(), u"[第2遍]"_s);
    orderLesson();
    ASSERT_TRUE(f.IconImage(59).isVisible());
    platform::testing::click(f.Label1(295));
    EXPECT_EQ(f.Label1(294).caption(), u"[第3遍]"_s);
    EXPECT_EQ(savedMarks(), u"$$$"_s);

    // Dropping the forms and opening the lesson again leaves only the files to supply the label,
    // so pass 3 here proves the marks were saved.
    platform::forms::Forms::reset();
    Form1& again = opened();
    clickNode(again, 3);
    EXPECT_EQ(again.Label1(294).caption(), u"[第3遍]"_s);
}

TEST_F(TestRestarts, WriteReturnClearsTheScoresOnlyAndStartsOver) {
    for (const int mode : {4, 11}) {
        SCOPED_TRACE(mode);
        Form1& f = markedLesson(12, mode);
        showSentence(f, 3);
        // Enabled by hand first, so that finding it disabled after a mode 4 restart shows the
        // restart did it.
        f.WriteCommand(6).setEnabled(true);
        f.WriteReturn();
        EXPECT_EQ(f.f.toVal(), 1);
        EXPECT_EQ(f.Label1(27).caption(), u"0 / 12"_s);
        EXPECT_FALSE(f.Label1(297).isVisible());
        EXPECT_FALSE(f.IconImage(36).isVisible());
        EXPECT_EQ(f.Label1(316).caption(), u"0"_s);
        EXPECT_TRUE(f.Label1(306).caption().isEmpty());
        const QStringList saved = savedRecords();
        // The count is asserted before the loop, because a loop over too few records would pass
        // without checking the missing ones.
        ASSERT_EQ(saved.size(), 12);
        for (const QString& record : saved) {
            EXPECT_TRUE(lessons::recordField(record, 5).isEmpty());
            EXPECT_EQ(lessons::recordField(record, 12), u"80"_s);
            EXPECT_EQ(lessons::recordField(record, 13), u"2"_s);
            EXPECT_EQ(lessons::recordField(record, 15), u"（正确）"_s);
            EXPECT_TRUE(lessons::recordField(record, 0).contains(u"（拼写正确）"_s));
        }
        EXPECT_TRUE(saved[0].endsWith(u"@"_s) || saved[0].endsWith(u"@#"_s));
        // The dictation's sentence starts over: its previous-word button waits for a word.
        if (mode == 4) {
            EXPECT_FALSE(f.WriteCommand(6).isEnabled());
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(TestRestarts, OrderToReturnClearsTheAccuraciesAndRestartsTheSentence) {
    Form1& f = markedLesson(3, 10);
    // Starts from the second sentence, so that ending on the first can only come from the restart.
    showSentence(f, 2);
    f.OrderToReturn();
    EXPECT_EQ(f.f.toVal(), 1);
    for (const QString& record : savedRecords()) {
        EXPECT_TRUE(lessons::recordField(record, 12).isEmpty());
        EXPECT_EQ(lessons::recordField(record, 5), u"90"_s);
    }
    EXPECT_EQ(f.Label1(318).caption(), u"0%"_s);
    EXPECT_EQ(f.Label1(249).caption(), u"0"_s);
    EXPECT_FALSE(f.Label1(295).isVisible());
    EXPECT_FALSE(f.Picture7(1).isVisible());
}

TEST_F(TestRestarts, TheChoiceAndFillRestartsStripTheirOwnMarks) {
    // Each row pairs the two marks its restart removes with the two belonging to the other test,
    // which must stay.
    const struct {
        const char* name;
        bool select;
        const char16_t* gone1;
        const char16_t* gone2;
        const char16_t* kept1;
        const char16_t* kept2;
    } cases[] = {
        {"word fill", false, u"（出错或查看提示）", u"（拼写正确）", u"（选择正确）",
         u"（选择错误）"},
        {"meaning choice", true, u"（选择错误）", u"（选择正确）", u"（拼写正确）",
         u"（出错或查看提示）"},
    };
    for (const auto& c : cases) {
        for (const bool exam : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (exam ? " exam" : ""));
            Form1& f = markedLesson(2, c.select ? 6 : 9);
            f.Picture7(89).setVisible(exam);
            // "x" is a marker that reopening the lesson overwrites. During an exam
            // StripResultMarks saves but skips the reload, so the "x" is still there afterwards.
            f.CurrentWordIndex.setCaption(u"x"_s);
            c.select ? f.SelectReturn() : f.WordReturn();
            for (const QString& record : savedRecords()) {
                const QString english = lessons::recordField(record, 0);
                EXPECT_FALSE(english.contains(QString::fromUtf16(c.gone1)));
                EXPECT_FALSE(english.contains(QString::fromUtf16(c.gone2)));
                EXPECT_TRUE(english.contains(QString::fromUtf16(c.kept1)));
                EXPECT_TRUE(english.contains(QString::fromUtf16(c.kept2)));
                // The "$" around a mark stay.
                EXPECT_TRUE(english.startsWith(u"^cat$cat$"_s));
                EXPECT_EQ(lessons::recordField(record, 5), u"90"_s);
            }
            // Outside an exam the lesson opens again at its first word.
            EXPECT_EQ(f.CurrentWordIndex.caption() == u"x"_s, exam);
            // Outside an exam the reload writes the pass label by the lesson load's own rule.
            if (exam) {
                EXPECT_EQ((c.select ? f.Label1(322) : f.Label1(303)).caption(), u"[第1遍]"_s);
            }
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(TestRestarts, AKeyViewClearsEveryRecordOfTheLesson) {
    Form1& f = markedLesson(3, 11);
    // The whole lesson is copied before the next lines overwrite the first two records with the
    // view's content; taken later, the copies would lose them.
    for (int i = 1; i <= 3; ++i) {
        f.Label2.load(i).setCaption(f.BasicLabel(i).caption());
    }
    f.BasicLabel(1).setCaption(f.Label2(3).caption());
    f.BasicLabel(2).setCaption(QString());
    f.SenCountLabel.setCaption(u"1"_s);
    f.ShowLessonMode = 1;
    // Maps a view position to a lesson record, with entry 0 as filler: position 1 of the view is
    // record 3 of the lesson.
    f.ViewLessonIndex = {0, 3};
    if (!f.WholeLessonCopiesHeld()) {
        GTEST_SKIP() << "the view does not hold the whole lesson's copies here";
    }
    f.ClearToResults();
    const QStringList saved = savedRecords();
    // The view shows one sentence, yet all three records must be saved and cleared, including the
    // two outside it.
    ASSERT_EQ(saved.size(), 3);
    for (const QString& record : saved) {
        EXPECT_TRUE(lessons::recordField(record, 5).isEmpty());
    }
}

}  // namespace
}  // namespace Didede
