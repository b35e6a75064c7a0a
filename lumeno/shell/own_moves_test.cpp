// The moves the program makes by itself, as a learner meets them while typing: 句子's automatic
// step, 生词's automatic mode, 全文's continuous play and its lesson end. Every box that holds the
// current item (a note box, the sentence editor, a spelling box) is typed into while the move
// comes due; the clock runs far past it and nothing moves; then the hold ends as a learner ends
// it (a click on another control, the box emptied, the box or panel closed) and the move goes on
// by itself; what was typed is in the lesson file on its own item.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "lumeno/fulltext/form2_fixture.h"
#include "lumeno/newwords/form12.h"
#include "lumeno/newwords/new_word_browse.h"
#include "lumeno/sentence/form1.h"
#include "lumeno/sentence/sentence_browse.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/forms/keys.h"
#include "platform/forms/move_gate.h"
#include "platform/media/real_player.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::clickOnScreen;
using platform::testing::doubleClick;
using platform::testing::pickMenuItem;
using platform::testing::pressKey;
using platform::testing::typeText;

// Sentence 1 carries the note " 问候"; both sentences play in the recording's first 5.5 s.
const QString kTwoSentences = QStringLiteral(
    "*Hello, Tom☆.#你好，汤姆。#000# 问候#1.5#3#1.25#2.75*Good "
    "morning.#早上好。#080##3.50#5.0#2.75#5*");
// A page of two short sentences for the full text.
const QString kTwoShort =
    QStringLiteral("*Big cats.#大猫。#000# #1#1.5#1#1.5*Small dogs.#小狗。#000# #2#2.5#2#2.5*");
// New words "new", "student" and the two of the second sentence.
const QString kNewWords = QStringLiteral(
    "*I am a new☆ student☆ here.#我是这里的新学生。#000##1.5#3#1.25#2.75"
    "*I get☆ up☆ at seven.#我七点起床。#000##3#5.5#2.75#5*");

// Which move the row waits for.
enum class Move {
    SentenceStep,  // 句子 with 自动播放: on to sentence 2
    NextWord,      // 生词 in automatic mode: on to word 2
    LessonEnd,     // 全文 continuous play at the lesson's end: the next lesson
    PageStep,      // 全文 continuous play: on to sentence 2
};

class OwnMovesTest : public testing::FullTextTest {
  protected:
    void SetUp() override {
        FullTextTest::SetUp();
        platform::media::RealPlayer::setAvailable(true);
    }
    void course() {
        setSetting(QStringLiteral("课程"), QStringLiteral("书本"), QStringLiteral("1"));
        setSetting(QStringLiteral("课程"), QStringLiteral("课文"), QStringLiteral("1"));
        setSetting(QStringLiteral("课程"), QStringLiteral("名称"), testing::lessonTitle(1, 1));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"), QStringLiteral("1"));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QStringLiteral("1"));
        addLesson(1, 1);
        addRecording(QStringLiteral("\\sound\\1\\1.mp3"));
    }
    // 句子 on sentence 1 with 自动播放, one read, no pause; the read has begun.
    Form1& openSentence(bool spellingBox = false) {
        const QString section = QStringLiteral("课文浏览");
        setSetting(section, QStringLiteral("朗读次数"), QStringLiteral("0"));
        setSetting(section, QStringLiteral("间隔时间"), QStringLiteral("0"));
        setSetting(section, QStringLiteral("拼写框"),
                   spellingBox ? QStringLiteral("1") : QStringLiteral("0"));
        setSetting(section, QStringLiteral("句子"), QStringLiteral("1"));
        setSetting(section, QStringLiteral("自动播放"), QStringLiteral("True"));
        course();
        Form6& main = start();
        RegisterSentenceBrowse();
        main.kewen = kTwoSentences;
        click(main.Command1);
        Form1& w = form1();
        QApplication::setActiveWindow(w.widget());
        w.Label12.setCaption(QStringLiteral("1"));
        click(w.Command4);
        return w;
    }
    // 生词 in automatic mode on word 1: the word read once (1 s), no sentence read, no pause.
    Form12& openNewWords() {
        const char* keys[] = {"单词朗读次数", "单词间隔时间", "句子朗读次数", "句子间隔时间",
                              "单词位置",     "词义缓出",     "播放模式"};
        const char* values[] = {"1", "0", "0", "0", "1", "0", "1"};
        for (int i = 0; i < 7; ++i) {
            setSetting(QStringLiteral("生词浏览"), QString::fromUtf8(keys[i]),
                       QString::fromUtf8(values[i]));
        }
        course();
        RegisterNewWordBrowse();
        Form6& main = start();
        main.kewen = kNewWords;
        main.ciku = QStringLiteral("$new[nju:]adj. 新的$student['stju:dnt]n. 学生$");
        click(main.Command12);
        Form12& w = form12();
        QApplication::setActiveWindow(w.widget());
        return w;
    }
    // 全文 with continuous play, one read, no pause, on a page of two sentences; sentence 1 reads.
    Form2& openPage() {
        settings[1] = QStringLiteral("1");
        settings[2] = QStringLiteral("0");
        settings[4] = QStringLiteral("True");
        beginOn(kTwoShort, "1");
        Form2& w = open();
        QApplication::setActiveWindow(w.widget());
        return w;
    }
    // Where the move under test stands now.
    static QString item(Move move) {
        switch (move) {
            case Move::SentenceStep:
                return form1().Label7.caption();
            case Move::NextWord:
                return form12().Label1.caption();
            case Move::LessonEnd:
                return QString::number(form6().CurrentLesson.toVal());
            case Move::PageStep:
                return form2().Label17.caption();
        }
        return {};
    }
    // Backspace until the box is empty, as the learner empties it.
    static void empty(platform::forms::TextBox& box) {
        for (int i = 0; i < 40 && !box.text().isEmpty(); ++i) {
            pressKey(box, platform::forms::vbKeyBack);
        }
    }
    QString lessonFile() const {
        return read(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("1")));
    }
};

TEST_F(OwnMovesTest, NothingMovesWhileABoxHoldsTheItemAndTheMoveGoesOnOnceTheHoldEnds) {
    struct Row {
        const char* member;
        const char* way;
        Move move;
        std::function<void()> type;  // opens the window and the box, types
        std::function<void()> end;   // the learner ends the hold
        const char* after;           // where the move stands afterwards
        QString inFile;              // what the lesson file holds afterwards (empty: unchecked)
    };
    const auto typeNote = [this] {
        Form1& w = openSentence();
        click(w.Label18);
        ASSERT_TRUE(platform::forms::hasKeyboard(w.Text2));
        w.Text2.setText(QString());
        typeText(w.Text2, QStringLiteral("x1 x2"));
    };
    const auto typeEditor = [this] {
        Form1& w = openSentence();
        dialogs.queueMenuPick(QStringLiteral("修改句子"));
        click(w.Command13);
        ASSERT_TRUE(w.Picture8.isVisible());
        w.Text3.setFocus();
        w.Text3.setText(QString());
        typeText(w.Text3, QStringLiteral("Hello Tom"));
    };
    const auto typeSentenceSpelling = [this] {
        Form1& w = openSentence();
        w.Picture2.setVisible(true);
        w.Text1.setFocus();
        typeText(w.Text1, QStringLiteral("Hel"));
    };
    const auto typeWord = [this] {
        Form12& w = openNewWords();
        w.Text3.setFocus();
        typeText(w.Text3, QStringLiteral("ne"));
    };
    const auto typePageSpelling = [this] {
        Form2& w = openPage();
        pickMenuItem(form18().OpenWrite);
        ASSERT_TRUE(w.Picture7.isVisible());
        w.Text4.setFocus();
        typeText(w.Text4, QStringLiteral("Big ca"));
        // The page reads on to its last sentence, whose end turns the lesson.
        clock.advance(3000);
        ASSERT_EQ(w.Label17.caption(), QStringLiteral("小狗。"));
    };
    const auto typePageNote = [this] {
        Form2& w = openPage();
        doubleClick(w.Label1(1));  // "Big": its note opens, the page stops
        ASSERT_TRUE(w.Picture3.isVisible());
        w.Text1.setFocus();
        typeText(w.Text1, QStringLiteral("n1"));
        click(w.Label1(2));  // "cats.": the sentence reads again, continuous play on
    };
    const QString sentence1 = QStringLiteral("Hello, Tom☆.#你好，汤姆。#000#");
    const QString sentence2 = QStringLiteral("Good morning.#早上好。#080##");
    const QString page1 = QStringLiteral("*Big cats.#大猫。#000#");
    const Row rows[] = {
        {"句子 note box", "left by a click on another control", Move::SentenceStep, typeNote,
         [] { clickOnScreen(form1().Command5); }, "2", sentence1 + QStringLiteral(" x1 x2#")},
        {"句子 note box", "emptied", Move::SentenceStep, typeNote, [] { empty(form1().Text2); },
         "2", sentence1 + QStringLiteral(" #")},
        {"句子 editor", "确定", Move::SentenceStep, typeEditor, [] { click(form1().Command14); },
         "2", QStringLiteral("*Hello Tom#你好，汤姆。#000# 问候#")},
        {"句子 editor", "a click on another of its boxes leaves it open, then ×",
         Move::SentenceStep, typeEditor,
         [this] {
             clickOnScreen(form1().Text4);  // the panel's Chinese box
             clock.advance(30000);
             EXPECT_EQ(form1().Label7.caption(), QStringLiteral("1")) << "the editor still holds";
             click(form1().ChangeCommand);  // × cancels
         },
         "2", sentence1 + QStringLiteral(" 问候#")},
        {"句子 spelling box", "left by a click on another control", Move::SentenceStep,
         typeSentenceSpelling, [] { clickOnScreen(form1().Command5); }, "2", sentence2},
        {"句子 spelling box", "emptied", Move::SentenceStep, typeSentenceSpelling,
         [] { empty(form1().Text1); }, "2", sentence2},
        {"生词 spelling box",
         "left by a click on another control",
         Move::NextWord,
         typeWord,
         [] { clickOnScreen(form12().Command11); },
         "student",
         {}},
        {"生词 spelling box",
         "emptied",
         Move::NextWord,
         typeWord,
         [] { empty(form12().Text3); },
         "student",
         {}},
        {"全文 spelling box",
         "left by a click on another control",
         Move::LessonEnd,
         typePageSpelling,
         [] { clickOnScreen(form2().Command4); },
         "3",
         {}},
        {"全文 spelling box",
         "emptied",
         Move::LessonEnd,
         typePageSpelling,
         [] { empty(form2().Text4); },
         "3",
         {}},
        {"全文 spelling box",
         "closed",
         Move::LessonEnd,
         typePageSpelling,
         [] { pickMenuItem(form18().OpenWrite); },
         "3",
         {}},
        {"全文 spelling box",
         "left by a click on the empty page, which stops the page",
         Move::LessonEnd,
         typePageSpelling,
         [] { click(form2().Picture6); },
         "1",
         {}},
        {"全文 note panel", "left by a click on another control", Move::PageStep, typePageNote,
         [] { clickOnScreen(form2().Command4); }, "小狗。", page1 + QStringLiteral(" n1#")},
        {"全文 note panel", "emptied", Move::PageStep, typePageNote, [] { empty(form2().Text1); },
         "小狗。", page1 + QStringLiteral(" #")},
        {"全文 note panel", "closed", Move::PageStep, typePageNote, [] { click(form2().Command5); },
         "小狗。", page1 + QStringLiteral(" n1#")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.member << ", " << row.way);
        platform::forms::Forms::reset();
        row.type();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        const QString before = item(row.move);
        clock.advance(30000);
        EXPECT_EQ(item(row.move), before) << "nothing moves while held";
        EXPECT_FALSE(platform::forms::MoveGate::holders().isEmpty());
        row.end();
        for (int step = 0; step < 1000 && item(row.move) == before; ++step) {
            clock.advance(10);
        }
        EXPECT_EQ(item(row.move), QString::fromUtf8(row.after)) << "on by itself once it ends";
        if (row.inFile.isEmpty()) {
            continue;
        }
        form6().ExitMain();
        EXPECT_TRUE(lessonFile().contains(row.inFile)) << lessonFile().toStdString();
    }
}

// The spelling box takes the keyboard a second after 句子 opens. A box the learner clicked into
// in that second keeps it, and what is typed next goes there; untouched, the spelling box gets it.
TEST_F(OwnMovesTest, TheSpellingBoxTakesTheKeyboardAfterTheOpeningOnlyIfNoBoxWasTakenMeanwhile) {
    struct Row {
        const char* what;
        std::function<platform::forms::TextBox*(Form1&)> take;  // the box the learner takes
    } rows[] = {
        {"nothing taken", [](Form1&) -> platform::forms::TextBox* { return nullptr; }},
        {"the note box",
         [](Form1& w) {
             click(w.Label18);
             return &w.Text2;
         }},
        {"the editor's English box",
         [this](Form1& w) {
             dialogs.queueMenuPick(QStringLiteral("修改句子"));
             click(w.Command13);
             clickOnScreen(w.Text3);
             return &w.Text3;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        platform::forms::Forms::reset();
        Form1& w = openSentence(true);
        ASSERT_TRUE(w.Picture2.isVisible());
        platform::forms::TextBox* box = row.take(w);
        clock.advance(300);
        if (box != nullptr) {
            ASSERT_TRUE(platform::forms::hasKeyboard(*box));
            box->setText(QString());
            typeText(*box, QStringLiteral("ab"));
        }
        clock.advance(2000);
        if (box == nullptr) {
            EXPECT_TRUE(platform::forms::hasKeyboard(w.Text1));
        } else {
            EXPECT_TRUE(platform::forms::hasKeyboard(*box));
            EXPECT_FALSE(platform::forms::hasKeyboard(w.Text1));
            typeText(*box, QStringLiteral("c"));
            EXPECT_EQ(box->text(), QStringLiteral("abc"));
            EXPECT_TRUE(w.Text1.text().isEmpty());
        }
    }
}

}  // namespace
}  // namespace lumeno
