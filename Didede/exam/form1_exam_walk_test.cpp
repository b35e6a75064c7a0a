// The lesson exam walked as a learner takes it, from "开始考试" to its score.
#include <QApplication>
#include <QKeyEvent>

#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/exam/score_window.h"
#include "Didede/lessons/study_list.h"
#include "Didede/menus/form2.h"
#include "common/text_files.h"
#include "platform/forms/keys.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::click;
using platform::testing::pressKey;
using platform::testing::typeText;

class ExamWalk : public WordTest {
  protected:
    static QStringList examLesson() {
        return {
            sentence({token(u"Hello"_s, u"hello"_s), token(u"Tom"_s, u"tom"_s, true), u"."_s}, 1),
            sentence({token(u"I"_s, u"i"_s), token(u"like"_s, u"like"_s, true), u"."_s}, 2),
            sentence({token(u"Big"_s, u"big"_s), token(u"trees"_s, u"tree"_s), u"."_s}, 3),
        };
    }
    // Every word with a meaning of its own, so that the meaning choice is a test.
    static void writeExamWords() {
        ASSERT_TRUE(common::writeTextFile(
            dictionary::kWordDataFile,
            u"$big[]adj. 大的$hello[]int. 你好$i[]pron. 我$like[]v. 喜欢$tom[]n. 汤姆$tree[]n. 树$"_s));
    }
    // Listen and choose: each sentence's translation clicked, the one of sentence `wrong` answered
    // wrong, then the blank panel to the next sentence.
    void chooseTranslations(Form1& f, int wrong = 0) {
        for (int sentence = 1; sentence <= 3; ++sentence) {
            clock_.advance(500);
            int right = 0;
            for (int k = 1; k <= 4; ++k) {
                if (f.Label8(k).caption() == f.SenChineseLabel.caption()) {
                    right = k;
                }
            }
            ASSERT_GT(right, 0) << sentence;
            click(f.Label8(sentence == wrong ? right % 4 + 1 : right));
            if (sentence < 3) {
                click(f.Picture7(83));
            }
        }
    }
    // Ordering: the tiles clicked in the sentence's order, then the blank panel.
    static void orderTiles(Form1& f) {
        for (int sentence = 1; sentence <= 3; ++sentence) {
            for (int step = 0; step < 4 && f.ModeIndex.toVal() == 10; ++step) {
                const QString wanted =
                    f.OrderLabel(static_cast<int>(f.OrderSlotIndex.toVal())).caption();
                for (int k = 1; f.ShowClickLabel.isLoaded(k); ++k) {
                    if (f.ShowClickLabel(k).isVisible() &&
                        f.ShowClickLabel(k).caption() == wanted) {
                        click(f.ShowClickLabel(k));
                        break;
                    }
                }
            }
            if (sentence < 3) {
                click(f.OrderModePicture);
            }
        }
    }
    Form1& started() {
        writeExamWords();
        Form1& f = onWords(examLesson());
        form2().AutoNextLesson.setChecked(true);
        f.ModeIndex = 1;
        f.ModeSelect();
        f.Picture7(84).setVisible(true);
        f.Option1(0).setValue(true);
        f.Option1(1).setValue(false);
        f.TM58 = u"0"_s;
        f.TM59 = u"0"_s;
        click(f.Command12(38));
        dialogs.clearRecords();
        return f;
    }
};

// Step 1, the meaning choice: after an answer a click on the panel's blank space goes to the next
// word and Enter changes nothing; the exam stays in the word panel with its bar and cover until
// the last word is answered, which hands it to the word fill. The tabs stay drawn under the cover.
TEST_F(ExamWalk, TheMeaningChoiceGoesOnByTheBlankPanelAndStaysInTheExam) {
    Form1& f = started();
    f.show();
    platform::testing::paintNow();
    const auto expectInExam = [&](int mode) {
        EXPECT_EQ(f.ModeIndex.toVal(), mode);
        EXPECT_TRUE(f.Picture7(89).isVisible());
        EXPECT_TRUE(f.Image1.isVisible());
        EXPECT_FALSE(f.AllWordModePicture.isVisible()) << "not the full text";
    };
    for (int t : {13, 1, 2, 6}) {
        EXPECT_TRUE(f.TabImage(t).isVisible()) << t;
        EXPECT_TRUE(platform::testing::inkIn(f.TabImage(t))) << t;
    }
    ASSERT_EQ(f.CurrentWordIndex.caption(), u"1"_s);
    click(f.Label5(1));
    platform::testing::pressKey(f, platform::forms::vbKeyReturn);
    expectInExam(6);
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"1"_s);
    click(f.SelectModePicture);
    expectInExam(6);
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"2"_s);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    click(f.Label5(1));
    expectInExam(9);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(u"词义选择得分：100分"_s));
    click(f.CurrentWordModePicture);
    platform::testing::pressKey(f, platform::forms::vbKeyReturn);
    expectInExam(9);
}

// The whole exam taken as a learner takes it, from the exam centre's "开始考试" to the score, in
// both writing sub-modes that lead to reverse dictation: each test answered by clicks and typing,
// Enter pressed on the way (it changes no test), the score told and kept by "保存", and all of it
// still there after a restart.
class ExamWalkToTheScore : public ExamWalk {
  protected:
    // The study-list entry of the lesson as its file holds it.
    QString savedField(Form1& f, int field) {
        const QString list =
            lessons::withoutLineBreaks(read(lessons::studyListFilePath(f.CurrentBook)));
        const auto pos = lessons::findStudyListEntry(list, f.Label1(13).caption());
        return pos ? lessons::studyListField(lessons::studyListEntryText(list, *pos), field)
                   : u"<none>"_s;
    }
    QString lastMessage() const {
        return dialogs.messages().isEmpty() ? QString() : dialogs.messages().last().text;
    }
    // The exam started from the exam centre with word-order dictation as the writing sub-mode,
    // the lesson in its own order as the shipped settings give it and a restart reads it back;
    // with `readWord`, a word written is read and its card shown.
    Form1& startedInWordOrder(bool readWord = false) {
        writeExamWords();
        Form1& f = onWords(examLesson());
        f.om = 1;
        f.TM57 = u"0"_s;
        Form2& m = form2();
        m.LookWriteModeSet_Click(0);
        if (readWord) {
            m.WriteReadWord.setChecked(true);
        }
        f.ModeIndex = 1;
        f.ModeSelect();
        m.LessonFace_Click(3);
        click(f.Command12(38));
        return f;
    }
    // The meaning choice: the right meaning of each new word, the blank panel between.
    static void chooseMeanings(Form1& f) {
        for (int word = 1; word <= 2; ++word) {
            click(f.Label5(1));
            if (word < 2) {
                click(f.SelectModePicture);
            }
        }
    }
    // The word fill: each word typed, a blank between.
    static void fillWords(Form1& f) {
        typeText(f.CurrentWordWriteText, u"tom"_s);
        pressKey(f.CurrentWordWriteText, platform::forms::vbKeySpace);
        typeText(f.CurrentWordWriteText, u"like"_s);
    }
};

TEST_F(ExamWalkToTheScore, EveryTestAnsweredLeadsToTheScoreKeptAfterARestart) {
    const struct {
        const char* name;
        int writingItem;  // the writing sub-mode chosen before the exam
        bool saved;       // "保存" clicked after it
        bool allRight;    // every listening answer right (else the second wrong)
    } cases[] = {{"听出哪词写哪词", 1, true, false},
                 {"句子自由拼写", 2, true, false},
                 // The third exam, better, never kept: after a restart the centre and the score
                 // window keep the second's score and say it is the kept one.
                 {"not kept", 2, false, true}};
    // The rows share the course's files: the second exam is the lesson's second.
    int next = 1;
    for (const auto& c : cases) {
        const QString number = QString::number(++next);
        SCOPED_TRACE(c.name);
        writeExamWords();
        Form1& f = onWords(examLesson());
        // The lesson's own order, as the shipped settings give it.
        f.om = 1;
        Form2& m = form2();
        m.LookWriteModeSet_Click(c.writingItem);
        f.ModeIndex = 1;
        f.ModeSelect();
        m.LessonFace_Click(3);
        ASSERT_TRUE(f.Picture7(84).isVisible()) << "the exam centre";
        dialogs.clearRecords();
        click(f.Command12(38));
        ASSERT_TRUE(f.Picture7(89).isVisible());

        // 1. The meaning choice: the right meaning of each new word, then the blank panel.
        for (int word = 1; word <= 2; ++word) {
            ASSERT_EQ(f.ModeIndex.toVal(), 6);
            click(f.Label5(1));
            pressKey(f, platform::forms::vbKeyReturn);
            if (word < 2) {
                EXPECT_EQ(f.ModeIndex.toVal(), 6);
                click(f.SelectModePicture);
            }
        }
        EXPECT_TRUE(lastMessage().startsWith(u"词义选择得分：100分"_s))
            << lastMessage().toStdString();

        // 2. The word fill: each word typed; Enter after the first stays in the test, Space goes
        // on; the last word ends it.
        ASSERT_EQ(f.ModeIndex.toVal(), 9);
        typeText(f.CurrentWordWriteText, u"tom"_s);
        pressKey(f.CurrentWordWriteText, platform::forms::vbKeyReturn);
        ASSERT_EQ(f.ModeIndex.toVal(), 9) << "Enter leaves no exam test";
        ASSERT_TRUE(f.Picture7(89).isVisible());
        pressKey(f.CurrentWordWriteText, platform::forms::vbKeySpace);
        typeText(f.CurrentWordWriteText, u"like"_s);
        EXPECT_TRUE(lastMessage().startsWith(u"句子填空得分：100分"_s))
            << lastMessage().toStdString();

        // 3. Listen and choose: the sentence's translation, then the blank panel; the second
        // sentence answered wrong.
        ASSERT_EQ(f.ModeIndex.toVal(), 8);
        chooseTranslations(f, c.allRight ? 0 : 2);
        EXPECT_TRUE(lastMessage().startsWith(c.allRight ? u"听译练习得分：100分"_s
                                                        : u"听译练习得分：66分"_s))
            << lastMessage().toStdString();

        // 4. Ordering: the tiles clicked in the sentence's order, then the blank panel.
        ASSERT_EQ(f.ModeIndex.toVal(), 10);
        orderTiles(f);
        EXPECT_TRUE(lastMessage().startsWith(u"排序练习得分：100分"_s))
            << lastMessage().toStdString();

        // 5. Reverse dictation, scored: the words typed, Space to the next sentence.
        ASSERT_EQ(f.ModeIndex.toVal(), 11);
        for (const QString& words : {u"hello tom "_s, u"i like "_s, u"big trees "_s}) {
            if (!f.Picture7(89).isVisible()) {
                break;
            }
            typeText(f.BackText, words);
            if (f.Picture7(89).isVisible() && words != u"big trees "_s) {
                pressKey(f.BackText, platform::forms::vbKeySpace);
            }
        }
        // 10 + 10 + 0.2 * 66 + 30 + 30 = 93.2, or 100 with every answer right.
        const QString score = c.allRight ? u"100"_s : u"093"_s;
        ASSERT_GE(dialogs.messages().size(), 2);
        EXPECT_EQ(dialogs.messages()[dialogs.messages().size() - 2].text, u"听写测试得分：100"_s);
        EXPECT_TRUE(lastMessage().startsWith(u"本次考试完成，您的成绩为："_s +
                                             QString::number(score.toInt()) + u"分"_s))
            << lastMessage().toStdString();
        EXPECT_FALSE(f.Picture7(89).isVisible());
        EXPECT_FALSE(f.Image1.isVisible());
        EXPECT_EQ(f.ModeIndex.toVal(), 1);
        EXPECT_EQ(savedField(f, lessons::kExamNumber), number);
        // The writing sub-mode the learner chose is back: its item ticked, its tab in the row.
        const auto expectWritingChoice = [&c](Form1& w) {
            EXPECT_EQ(w.WriteMode.toVal(), c.writingItem == 1 ? 5 : 1);
            for (int i = 0; i <= 2; ++i) {
                EXPECT_EQ(form2().LookWriteModeSet(i).isChecked(), i == c.writingItem) << i;
            }
            EXPECT_TRUE(w.TabImage(c.writingItem == 1 ? 11 : 7).isVisible());
            EXPECT_FALSE(w.TabImage(c.writingItem == 1 ? 7 : 11).isVisible());
        };
        expectWritingChoice(f);

        // The score window shows the score just reached in the exam's row, marked; it stays
        // there before "保存" keeps it, also when a setting loads the lesson again (a colour
        // scheme) and the window is opened from the exam centre's "查看成绩".
        ScoreWindow& scores = scoreWindow();
        ASSERT_TRUE(scores.isVisible());
        ASSERT_EQ(scores.List1.listCount(), 6);
        EXPECT_EQ(scores.List1.list(5), u"▶ 考试："_s + score);
        pressKey(scores, platform::forms::vbKeySpace);
        ASSERT_FALSE(scores.isLoaded());
        m.BackColorSet_Click(1);
        m.LessonFace_Click(3);
        click(f.Label1(384));
        ASSERT_TRUE(scores.isVisible());
        EXPECT_EQ(scores.List1.list(5), u"   考试（未保存）："_s + score);

        // The centre shows the exam; its "保存" keeps completion and score in the file.
        scoreWindow().unload();
        m.LessonFace_Click(3);
        EXPECT_EQ(f.Label1(371).caption(), number);
        EXPECT_EQ(f.Label1(376).caption(), u"已完成"_s);
        EXPECT_EQ(f.Label1(383).caption(), score);
        if (c.saved) {
            click(f.Label1(381));
            EXPECT_EQ(savedField(f, lessons::kExamState), u"已完成"_s);
            EXPECT_EQ(savedField(f, lessons::kExamScore), score);
            click(f.Label1(384));
            EXPECT_EQ(scoreWindow().List1.list(5), u"   考试（已保存）："_s + score);
            scoreWindow().unload();
        }

        // After a restart: no exam runs, and the centre shows the next exam and the kept score.
        f.SetDat();
        platform::forms::Forms::reset();
        Form1& again = opened();
        EXPECT_FALSE(again.Picture7(89).isVisible());
        EXPECT_FALSE(again.Image1.isVisible());
        EXPECT_EQ(again.Label1(371).caption(), number);
        EXPECT_EQ(again.Label1(376).caption(), u"已完成"_s);
        EXPECT_EQ(again.Label1(383).caption(), u"093"_s);
        EXPECT_EQ(savedField(again, lessons::kExamScore), u"093"_s);
        // The lesson's scores: the tests as last taken, and the exam row naming the kept exam.
        click(again.Label1(384));
        ASSERT_TRUE(scoreWindow().isVisible());
        EXPECT_EQ(scoreWindow().List1.list(4), c.allRight ? u"   听译：100"_s : u"   听译：066"_s);
        EXPECT_EQ(scoreWindow().List1.list(5), u"   考试（已保存）：093"_s);
        platform::forms::Forms::reset();
    }
}

// The exam's dictation is the learner's writing sub-mode, word-order dictation here, also when
// the exam was left with the program at listen-and-choose and resumed at the next start: the
// start reads the sub-mode back, but it ticks the writing-mode lists only when a writing mode
// opens, and the exam's kept record holds the sub-mode. The word fill counts every word typed,
// its last too.
TEST_F(ExamWalkToTheScore, TheWordOrderDictationChosenIsTheExamsAlsoAfterARestartInTheMiddle) {
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restarted at listen-and-choose" : "in one run");
        Form1& f = startedInWordOrder();
        ASSERT_EQ(f.WriteMode.toVal(), 2);
        ASSERT_TRUE(f.Picture7(89).isVisible());
        chooseMeanings(f);
        ASSERT_EQ(f.ModeIndex.toVal(), 9);
        const double typedBefore = f.TypedWordCount.toVal();
        fillWords(f);
        ASSERT_EQ(f.ModeIndex.toVal(), 8);
        EXPECT_EQ(f.TypedWordCount.toVal(), typedBefore + 2);
        EXPECT_EQ(f.Label1(298).caption(), QString::number(typedBefore + 2));

        Form1* w = &f;
        if (restart) {
            f.SetDat();
            platform::forms::Forms::reset();
            w = &opened();
            // The start's deferred passes run, as the window shows.
            clock_.advance(3000);
            ASSERT_TRUE(w->Picture7(89).isVisible());
            ASSERT_EQ(w->ModeIndex.toVal(), 8);
            w->SenFrist();
        }
        chooseTranslations(*w);
        ASSERT_EQ(w->ModeIndex.toVal(), 10);
        orderTiles(*w);
        EXPECT_TRUE(lastMessage().endsWith(u"下一考试科目：听写测试"_s))
            << lastMessage().toStdString();
        EXPECT_EQ(w->ModeIndex.toVal(), 4);
        EXPECT_TRUE(w->WriteWordModePicture.isVisible());
        EXPECT_FALSE(w->BackModePicture.isVisible());
        EXPECT_TRUE(w->Picture7(89).isVisible());
        platform::forms::Forms::reset();
    }
}

// The exam's word-order dictation typed after the notices of the four tests before it. Each
// notice is a window of its own that takes the activation while it shows; where nothing hands it
// back when it closes (a desktop without a window manager), no window of the program is active
// and the display gives each key to the window under the pointer. The card of a word just written
// opens by itself under the box, and there under the pointer resting where the last notice was
// answered: it must not take the keys that follow, the blank that confirms the word above all.
TEST_F(ExamWalkToTheScore, TheCardOfAWordWrittenInTheExamsDictationLeavesTheKeysToTheBox) {
    Form1& f = startedInWordOrder(true);
    ASSERT_TRUE(f.Picture7(89).isVisible());
    chooseMeanings(f);
    fillWords(f);
    chooseTranslations(f);
    orderTiles(f);
    ASSERT_EQ(f.ModeIndex.toVal(), 4);
    ASSERT_EQ(f.WriteWordIndex.toVal(), 1);
    clock_.advance(1000);

    // The last notice answered: a window that took the activation while it showed and closed
    // with nothing handing it back, so that none of the program's windows is active.
    f.show();
    {
        QWidget notice;
        notice.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &notice);
        notice.hide();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    WordPictureForm& card = wordPictureForm();
    const auto keys = [&](const QString& text) {
        for (const QChar ch : text) {
            QWidget* const active = QApplication::activeWindow();
            QWidget* window = active;
            if (window == nullptr) {
                // The window under the pointer: the card where it opened, else the main window.
                window = card.isVisible() ? card.widget() : f.widget();
            }
            ASSERT_NE(window, nullptr);
            QWidget* target = window->focusWidget() ? window->focusWidget() : window;
            const int key =
                ch == u' ' ? Qt::Key_Space : Qt::Key_A + (ch.toUpper().unicode() - u'A');
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &release);
            clock_.advance(200);
            // What the display tells before the next key: the activations the program asked for.
            // This test platform also activates every window it shows; the display activates no
            // window shown without activation, so the activation stays where it was.
            QCoreApplication::processEvents();
            if (QApplication::activeWindow() == card.widget()) {
                QApplication::setActiveWindow(active);
            }
        }
    };
    keys(u"hello"_s);
    ASSERT_TRUE(card.isVisible()) << "the card of the word written";
    keys(u" "_s);
    EXPECT_EQ(f.WriteWordIndex.toVal(), 2) << "the blank confirmed the word";
    EXPECT_EQ(f.WriteWordText.text(), QString());
    keys(u"tom "_s);
    EXPECT_TRUE(f.Picture7(5).isVisible()) << "the sentence written";
    EXPECT_EQ(f.SenFractionLabel.caption(), u"100"_s) << "no word charged";
    EXPECT_EQ(f.WrongCountLabel.caption(), u"0"_s);
}

}  // namespace
}  // namespace Didede
