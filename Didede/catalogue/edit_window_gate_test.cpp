// The windows that edit a sentence ("修改句子", "拆分句子", "添加句子") hold the current item: the
// full text's continuous play waits while one is shown, and goes on by itself once it is closed;
// saved, what was typed is in the file on the sentence it was opened for. A change of sentence or
// lesson the learner asks for while one holds typed text asks first, and 添加句子 never adds into
// another lesson.
#include <functional>

#include "Didede/catalogue/add_sentence_window.h"
#include "Didede/catalogue/lesson_edit_fixture.h"
#include "Didede/catalogue/sentence_edit_window.h"
#include "Didede/catalogue/sentence_split_window.h"
#include "Didede/menus/form2.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using lessons::recordField;

enum class EditWindow { Edit, Split, Add };

// The window opened on the current sentence and typed into, as the learner fills it.
struct Opened {
    platform::forms::Form* window = nullptr;
    std::function<bool()> holdsText;
    std::function<void()> save;
    std::function<void()> close;
};

Opened openAndType(Form1& f, EditWindow which) {
    switch (which) {
        case EditWindow::Edit: {
            SentenceEditWindow& w = sentenceEditWindow();
            w.openOn(f);
            actions::typeText(w.Text3, u"edited"_s);
            return {&w, [&w] { return w.holdsTypedText(); }, [&w] { actions::click(w.Command1); },
                    [&w] { actions::click(w.Command2); }};
        }
        case EditWindow::Split: {
            SentenceSplitWindow& w = sentenceSplitWindow();
            w.openOn(f);
            w.List1.setListIndex(0);
            actions::typeText(w.Text2, u"第二部分"_s);
            return {&w, [&w] { return w.holdsTypedText(); }, [&w] { actions::click(w.Command1); },
                    [&w] { actions::click(w.Command2); }};
        }
        case EditWindow::Add:
            break;
    }
    AddSentenceWindow& w = addSentenceWindow();
    w.openOn(f);
    actions::typeText(w.Text1, u"Added here"_s);
    actions::typeText(w.Text3, u"2.6"_s);
    actions::typeText(w.Text4, u"2.9"_s);
    return {&w, [&w] { return w.holdsTypedText(); },
            [&w] {
                actions::click(w.Command1);
                actions::click(w.Command2);
            },
            [&w] { actions::click(w.Command2); }};
}

const struct {
    const char* name;
    EditWindow window;
} kWindows[] = {
    {"修改句子", EditWindow::Edit}, {"拆分句子", EditWindow::Split}, {"添加句子", EditWindow::Add}};

class EditWindowGate : public LessonEditTest {
  protected:
    // Continuous play of the full text, one reading a sentence with a pause of a second, stopping
    // at the lesson's end.
    static void continuousPlay(Form1& f) {
        f.TM14 = u"0"_s;
        f.AllReadCount = 1;
        f.Timer5Interval = 1000;
        f.TM24 = u"1"_s;
        f.SeeMode = 1;
        for (int i = 0; i <= 2; ++i) {
            form2().ReadEnd(i).setChecked(i == 0);
        }
    }
    // Lesson 2 holds what it held: nothing of the window went into it.
    void expectSecondLessonAsItWas() {
        const QStringList records = saved(2);
        ASSERT_EQ(records.size(), secondLesson().size()) << "nothing in the other lesson";
        for (qsizetype i = 0; i < records.size(); ++i) {
            EXPECT_EQ(content(records[i]), content(secondLesson()[i])) << "sentence " << i + 1;
        }
    }
    // What the window wrote into lesson 1's file, as the case expects it.
    void expectWritten(EditWindow which, bool written) {
        const QStringList records = saved(1);
        switch (which) {
            case EditWindow::Edit:
                EXPECT_EQ(recordField(records[0], lessons::kNoteField),
                          written ? u"edited"_s : QString());
                break;
            case EditWindow::Split:
                ASSERT_EQ(records.size(), written ? 4 : 3);
                if (written) {
                    EXPECT_EQ(recordField(records[1], lessons::kChineseField), u"第二部分"_s);
                }
                break;
            case EditWindow::Add:
                ASSERT_EQ(records.size(), written ? 4 : 3);
                if (written) {
                    EXPECT_EQ(lessonedit::englishText(recordField(records[1], 0)), u"Added here"_s);
                }
                break;
        }
    }
};

TEST_F(EditWindowGate, EveryEditingWindowHoldsContinuousPlayUntilItIsSavedOrClosed) {
    for (const auto& w : kWindows) {
        for (const bool save : {true, false}) {
            SCOPED_TRACE(std::string(w.name) + (save ? ", saved" : ", closed"));
            Form1& f = inSelfBook(selfLesson(), 1);
            f.om = 1;  // the lesson's own order
            continuousPlay(f);
            f.SenPlayCommand_Click();
            const Opened o = openAndType(f, w.window);
            ASSERT_TRUE(o.window->isVisible());
            // Read, paused and asked again many times over, a click on the text's empty part
            // included: nothing moves while the window is shown.
            clock_.advance(20000);
            actions::click(f.AllWordMainPicture, platform::forms::vbLeftButton, 0, 30, 30);
            clock_.advance(5000);
            EXPECT_EQ(f.f.toVal(), 1);
            (save ? o.save : o.close)();
            EXPECT_FALSE(o.window->isVisible());
            expectWritten(w.window, save);
            expectSecondLessonAsItWas();
            if (!save) {
                // Closed: the reading goes on by itself from the sentence it waited on.
                clock_.advance(500);
                EXPECT_EQ(f.f.toVal(), 2);
            }
            platform::forms::Forms::reset();
        }
    }
}

// A change the learner asks for while a window holds typed text: 是 writes it through the window's
// own save into the lesson it was opened for and goes on, 否 closes the window without writing and
// goes on, 取消 stays with the window and its text.
TEST_F(EditWindowGate, ALessonOrSentenceChangeAsksBeforeAWindowLosesItsText) {
    enum class Change { TreeClick, NextSentence, NextLesson };
    const struct {
        const char* name;
        Change change;
    } changes[] = {{"a click on another lesson in the tree", Change::TreeClick},
                   {"下一句", Change::NextSentence},
                   {"下一课", Change::NextLesson}};
    const struct {
        const char* name;
        int answer;
    } answers[] = {{"是", platform::forms::vbYes},
                   {"否", platform::forms::vbNo},
                   {"取消", platform::forms::vbCancel}};
    for (const auto& w : kWindows) {
        for (const auto& ch : changes) {
            for (const auto& a : answers) {
                SCOPED_TRACE(std::string(w.name) + ", " + ch.name + ", " + a.name);
                Form1& f = inSelfBook(selfLesson(), 1);
                f.om = 1;  // the lesson's own order
                const Opened o = openAndType(f, w.window);
                ASSERT_TRUE(o.window->isVisible());
                dialogs.clearRecords();
                dialogs.queueAnswer(a.answer);
                switch (ch.change) {
                    case Change::TreeClick:
                        clickNode(f, selfNode(f, 2));
                        break;
                    case Change::NextSentence:
                        f.SenNextCommand_Click();
                        break;
                    case Change::NextLesson:
                        f.IntoNextLesson();
                        break;
                }
                clock_.advance(100);
                ASSERT_FALSE(messageTexts().isEmpty()) << "asked first";
                EXPECT_TRUE(messageTexts().first().contains(QString::fromUtf8(w.name)));
                const bool lessonChange = ch.change != Change::NextSentence;
                if (a.answer == platform::forms::vbCancel) {
                    EXPECT_TRUE(o.window->isVisible()) << "the window stays";
                    EXPECT_TRUE(o.holdsText()) << "with its text";
                    EXPECT_EQ(f.LessonIndex.toVal(), 1);
                    EXPECT_EQ(f.f.toVal(), 1);
                    EXPECT_EQ(f.TreeView1.selectedNode(), selfNode(f, 1));
                    expectWritten(w.window, false);
                } else {
                    EXPECT_EQ(f.LessonIndex.toVal(), lessonChange ? 2 : 1) << "it went on";
                    if (!lessonChange) {
                        EXPECT_EQ(f.f.toVal(), 2);
                    }
                    if (lessonChange || a.answer == platform::forms::vbNo ||
                        w.window != EditWindow::Add) {
                        EXPECT_FALSE(o.window->isVisible());
                    }
                    expectWritten(w.window, a.answer == platform::forms::vbYes);
                }
                expectSecondLessonAsItWas();
                o.window->hide();
                platform::forms::Forms::reset();
            }
        }
    }
}

// A lesson opened another way than the learner's change (a favourite, a notebook, the lesson
// end): what the window holds is written through its own save into its own lesson first.
TEST_F(EditWindowGate, ALessonOpenedAnotherWayWritesTheWindowIntoItsOwnLesson) {
    for (const auto& w : kWindows) {
        SCOPED_TRACE(w.name);
        Form1& f = inSelfBook(selfLesson(), 1);
        const Opened o = openAndType(f, w.window);
        dialogs.clearRecords();
        f.NodeIndex = selfNode(f, 2);
        f.TreeToNum();
        f.StartSenIndex = 1;
        f.LoadData();
        EXPECT_EQ(f.LessonIndex.toVal(), 2);
        EXPECT_FALSE(o.window->isVisible());
        expectWritten(w.window, true);
        expectSecondLessonAsItWas();
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
