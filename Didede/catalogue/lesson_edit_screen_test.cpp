// What the learner sees of each lesson-editing window, opened as its menu item opens it: every
// control shown in full inside the window, drawn, and reached by a click at its place. The same
// tests run at 96 dpi and, in their own program, at 120 dpi.
#include <QImage>
#include <algorithm>
#include <vector>

#include "Didede/catalogue/add_sentence_window.h"
#include "Didede/catalogue/key_sentence_manager_window.h"
#include "Didede/catalogue/lesson_edit_fixture.h"
#include "Didede/catalogue/self_book_editor_window.h"
#include "Didede/catalogue/sentence_edit_window.h"
#include "Didede/catalogue/sentence_split_window.h"
#include "Didede/dictionary/add_phrase_window.h"
#include "Didede/dictionary/add_word_window.h"
#include "Didede/dictionary/new_word_chooser_window.h"
#include "Didede/menus/form2.h"
#include "Didede/sound/real_voice_window.h"
#include "Didede/sound/synthetic_voice_window.h"
#include "Didede/video/form32.h"
#include "platform/forms/keys.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::topControlAt;

class LessonEditScreen : public LessonEditTest {
  protected:
    // Every control of `window` whole, drawn and reached at its centre.
    static void expectWhole(platform::forms::Form& window) {
        ASSERT_TRUE(window.isVisible()) << window.caption().toStdString();
        platform::testing::paintNow();
        for (Control* c : window.controls()) {
            // A timer, and a line that waits for a result, show nothing.
            if (!c->isVisible() || c->typeName() == u"Timer"_s) {
                continue;
            }
            SCOPED_TRACE(window.caption().toStdString() + " " +
                         platform::testing::controlName(*c).toStdString());
            EXPECT_EQ(notFullyVisible(*c), QString());
            const auto* label = dynamic_cast<const platform::forms::Label*>(c);
            EXPECT_TRUE(inkIn(*c) || (label && label->caption().isEmpty()));
            EXPECT_EQ(topControlAt(window, c->left() + c->width() / 2, c->top() + c->height() / 2),
                      c);
        }
    }
};

TEST_F(LessonEditScreen, EachEditingWindowIsSeenWhole) {
    Form1& f = inSelfBook(selfLesson(), 3);
    f.show();
    const struct {
        const char16_t* item;  // the menu item that opens it
        platform::forms::Form* window;
    } windows[] = {
        {u"修改句子", &sentenceEditWindow()},       {u"拆分句子", &sentenceSplitWindow()},
        {u"添加句子", &addSentenceWindow()},        {u"重点句选择器", &keySentenceManagerWindow()},
        {u"生词选择器", &newWordChooserWindow()},   {u"课程编辑", &selfBookEditorWindow()},
        {u"设置电子语音", &syntheticVoiceWindow()},
    };
    for (const auto& w : windows) {
        choose(f, QString::fromUtf16(w.item));
        expectWhole(*w.window);
        w.window->hide();
    }
    dialogs.queueMenuPick(u"添加单词至列表"_s);
    platform::testing::click(f.EnglishClickLabel(1), platform::forms::vbRightButton);
    expectWhole(addWordWindow());
    // The edit window centred over the main window, a little to the right.
    choose(f, u"修改句子"_s);
    SentenceEditWindow& edit = sentenceEditWindow();
    EXPECT_NEAR(edit.left() + edit.width() / 2, f.left() + f.width() / 2 + 360 * f.DpiRatio, 30);
    EXPECT_NEAR(edit.top() + edit.height() / 2, f.top() + f.height() / 2, 30);
}

// The sentence windows as the learner saw them: their texts touched the boxes' left borders.
// Each text of several lines stands off its border, the window seen whole.
TEST_F(LessonEditScreen, TheSentenceWindowsTextsKeepOffTheirBoxesBorders) {
    Form1& f = inSelfBook(selfLesson(), 3);
    f.show();
    SentenceEditWindow& edit = sentenceEditWindow();
    AddSentenceWindow& add = addSentenceWindow();
    SentenceSplitWindow& split = sentenceSplitWindow();
    const struct {
        const char16_t* item;  // the menu item that opens it
        platform::forms::Form* window;
        std::vector<platform::forms::TextBox*> boxes;
    } windows[] = {
        {u"修改句子", &edit, {&edit.Text1, &edit.Text2, &edit.Text3}},
        {u"添加句子", &add, {&add.Text1, &add.Text2}},
        {u"拆分句子", &split, {&split.Text2}},
    };
    for (const auto& w : windows) {
        choose(f, QString::fromUtf16(w.item));
        for (platform::forms::TextBox* box : w.boxes) {
            box->setText(u"Look at this. 看这个。"_s);
        }
        expectWhole(*w.window);
        for (platform::forms::TextBox* box : w.boxes) {
            SCOPED_TRACE(QString::fromUtf16(w.item).toStdString() + " " +
                         platform::testing::controlName(*box).toStdString());
            const int ink = platform::testing::firstInkColumn(*box);
            ASSERT_GE(ink, 0) << "the text is drawn";
            EXPECT_GE(ink, 5) << "the text keeps off the border";
        }
        w.window->hide();
    }
}

// The study-count strip, a window above the main window, never stands over the "添加生词" window:
// it goes when the window opens over its place, stays away while a word added reopens the lesson
// under the window, and comes back beside its sentence when the window closes.
TEST_F(LessonEditScreen, TheStudyCountStripStaysOffTheAddWordWindow) {
    Form1& f = inSelfBook(selfLesson(), 3);
    f.show();
    if (form2().ShowNumForm.caption() != u"隐藏句子学习次数"_s) {
        form2().ShowNumForm_Click();
    }
    f.SetNumForm();
    Form32& strip = form32();
    ASSERT_TRUE(strip.isVisible()) << "the count beside the sentence";
    AddWordWindow& words = addWordWindow();
    const auto open = [&] {
        dialogs.queueMenuPick(u"添加单词至列表"_s);
        platform::testing::click(f.EnglishClickLabel(1), platform::forms::vbRightButton);
        clock_.advance(1000);
    };
    // Opened once and closed: the strip stands beside the sentence the click chose.
    open();
    ASSERT_TRUE(words.isVisible());
    platform::testing::click(words.Command2);
    clock_.advance(1000);
    ASSERT_TRUE(strip.isVisible());
    // Where the learner saw "[1]" over the prompt: the window opened again over the strip.
    words.move(strip.left() - words.Label1.left() - 300, strip.top() - words.Label1.top() - 200);
    const auto over = [&strip, &words] {
        return strip.isVisible() &&
               QRectF(strip.left(), strip.top(), strip.width(), strip.height())
                   .intersects(QRectF(words.left(), words.top(), words.width(), words.height()));
    };
    open();
    ASSERT_TRUE(words.isVisible());
    EXPECT_FALSE(over()) << "opened";
    platform::testing::typeText(words.Text1, u"like"_s);
    platform::testing::click(words.Command1);
    ASSERT_TRUE(words.Label2.caption().contains(u"like"_s)) << words.Label2.caption().toStdString();
    clock_.advance(1000);
    EXPECT_FALSE(over()) << "the lesson reopened under the window";
    platform::testing::click(words.Command2);
    clock_.advance(1000);
    EXPECT_TRUE(strip.isVisible()) << "back when the window closes";
}

// Without a window manager's title bar the textbook editor and the new-word chooser close by
// their own "关闭" and by Esc, whichever of their controls has the focus; the main window stays.
TEST_F(LessonEditScreen, TheEditorAndTheWordChooserCloseByTheirButtonAndByEscape) {
    Form1& f = inSelfBook(selfLesson(), 3);
    f.show();
    const struct {
        const char* name;
        platform::forms::Form* window;
        platform::forms::CommandButton* button;
        platform::forms::Control* focus;  // where Esc is pressed
        bool byF1;                        // opened by F1 in the full text, else by its menu item
    } windows[] = {
        {"the textbook editor", &selfBookEditorWindow(), &selfBookEditorWindow().CloseCommand,
         &selfBookEditorWindow().Text1, false},
        {"the new-word chooser", &newWordChooserWindow(), &newWordChooserWindow().Command2,
         &newWordChooserWindow().List1, true},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        for (bool byEscape : {false, true}) {
            SCOPED_TRACE(byEscape ? "Esc" : "the button");
            if (w.byF1) {
                int f1 = platform::forms::vbKeyF1;
                f.raiseKeyDown(f1, 0);
            } else {
                choose(f, u"课程编辑"_s);
            }
            ASSERT_TRUE(w.window->isVisible());
            platform::testing::paintNow();
            EXPECT_EQ(notFullyVisible(*w.button), QString());
            EXPECT_TRUE(inkIn(*w.button));
            EXPECT_EQ(w.button->caption(), u"关闭"_s);
            EXPECT_EQ(topControlAt(*w.window, *w.button), w.button);
            if (byEscape) {
                platform::testing::pressKey(*w.focus, platform::forms::vbKeyEscape);
            } else {
                platform::testing::click(*w.button);
            }
            EXPECT_FALSE(w.window->isVisible());
            EXPECT_TRUE(f.isVisible()) << "the main window stays";
        }
    }
}

// An empty textbook opens the editor; its first sentence opens the lesson, and Esc then takes
// the editor off the text.
TEST_F(LessonEditScreen, TheEditorClosesOverTheLessonItsFirstSentenceOpened) {
    writeAllCourses(1, 2);
    writeBookList(selfBook(), catalogue::buildBookList({u"第1课"_s, u"第2课"_s}));
    Form1& f = opened();
    f.ModeIndex = 1;
    f.show();
    clickNode(f, selfNode(f, 1));
    SelfBookEditorWindow& editor = selfBookEditorWindow();
    ASSERT_TRUE(editor.isVisible());
    platform::testing::typeText(editor.Text1, u"Good morning, Tom."_s);
    platform::testing::click(editor.Command1);
    ASSERT_EQ(f.CurrentBook, selfBook());
    ASSERT_EQ(f.AllSenCount.toVal(), 1);
    EXPECT_TRUE(editor.isVisible()) << "it stays for the next sentence";
    platform::testing::pressKey(editor.Text1, platform::forms::vbKeyEscape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(editor.Timer1.enabled());
}

TEST_F(LessonEditScreen, TheRealVoiceAndPhraseWindowsAreSeenWhole) {
    // Sentence 2 untimed, so that it can take the learner's voice.
    QStringList records = selfLesson();
    records[1] = lessons::replaceRecordField(records[1], lessons::kStartField, u"0"_s);
    records[1] = lessons::replaceRecordField(records[1], lessons::kEndField, u"0"_s);
    Form1& f = inSelfBook(records, 2);
    f.show();
    choose(f, u"添加真人语音"_s);
    expectWhole(realVoiceWindow());
    realVoiceWindow().Command5.click();
    // The word card's "添加词组", on the card's word.
    form2().EditSet_Click(5);
    expectWhole(addPhraseWindow());
}

}  // namespace
}  // namespace Didede
