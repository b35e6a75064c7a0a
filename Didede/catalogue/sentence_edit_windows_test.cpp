// The sentence windows of the full text's menu, walked as the learner uses them: "修改句子",
// "拆分句子" and "添加句子" opened through the menu on a self-built lesson, typed into, saved, and
// the lesson file read back and opened again; what each refuses, closing without saving, and a
// window left open while another lesson opens.
#include "Didede/catalogue/add_sentence_window.h"
#include "Didede/catalogue/lesson_edit_fixture.h"
#include "Didede/catalogue/self_book_editor_window.h"
#include "Didede/catalogue/sentence_edit_window.h"
#include "Didede/catalogue/sentence_split_window.h"

namespace Didede {
namespace {

using lessons::recordField;

// Adds nothing to LessonEditTest; it gives the tests below their own suite name.
class SentenceEditWindows : public LessonEditTest {};

// Changes all five boxes of sentence 2 in a lesson of three, then follows the change through the
// file, the main window and a fresh opening of the lesson.
TEST_F(SentenceEditWindows, EditSavesTheSentencesFieldsAndShowsThemAtTheSameSentence) {
    Form1& f = inSelfBook();
    choose(f, u"修改句子"_s);
    SentenceEditWindow& w = sentenceEditWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label6.caption(), u"第2句"_s);
    EXPECT_EQ(w.Text1.text(), u"I like apples."_s);
    EXPECT_EQ(w.Text2.text(), u"我喜欢苹果。"_s);
    EXPECT_EQ(w.Text3.text(), u"注释二"_s);
    EXPECT_EQ(w.Text4.text(), u"3"_s);
    EXPECT_EQ(w.Text5.text(), u"5"_s);

    // Every box gets a new value, so a field that the save left out would show up below. The new
    // times, 3.2 to 5.25, stay within the ten seconds of the lesson sound.
    w.Text1.setText(u"I like red apples."_s);
    w.Text2.setText(u"我喜欢红苹果。"_s);
    w.Text3.setText(u"新的注释"_s);
    w.Text4.setText(u"3.2"_s);
    w.Text5.setText(u"5.25"_s);
    w.Command1.click();

    EXPECT_FALSE(w.isVisible());
    // On failure the messages themselves are printed, which tells which check refused the save.
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'|').toStdString();
    const QStringList records = saved();
    ASSERT_EQ(records.size(), 3);
    const QString r = records[1];
    EXPECT_EQ(lessonedit::englishText(recordField(r, lessons::kEnglishField)),
              u"I like red apples."_s);
    // "red" moves "apples" from the third word to the fourth, so the mark has to follow the word
    // and not its position.
    EXPECT_TRUE(recordField(r, lessons::kEnglishField).contains(token(u"apples"_s, true)))
        << "the new-word mark of a word kept stays";
    EXPECT_EQ(recordField(r, lessons::kChineseField), u"我喜欢红苹果。"_s);
    EXPECT_EQ(recordField(r, lessons::kStartField), u"3.2"_s);
    EXPECT_EQ(recordField(r, lessons::kEndField), u"5.25"_s);
    EXPECT_EQ(recordField(r, lessons::kNoteField), u"新的注释"_s);
    // A save writes the whole lesson, so the neighbours at indexes 0 and 2 are checked to have
    // come through unchanged.
    EXPECT_EQ(content(records[0]), content(selfLesson()[0]));
    EXPECT_EQ(content(records[2]), content(selfLesson()[2]));
    // Opened again at the same sentence, showing the change.
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_EQ(f.BasicLabel(2).caption(), r);
    // And after the lesson is opened afresh from the tree.
    clickNode(f, selfNode(f, 2));
    // Lesson 2 was opened in between, so this click is a real change of lesson and not a click on
    // the one already open.
    clickNode(f, selfNode(f, 1));
    EXPECT_EQ(content(f.BasicLabel(2).caption()), content(r));
}

// Each case spoils one box and leaves the others with sentence 2's valid values, 3 to 5 seconds,
// so the message can only come from that box. A start of 5 equals the end and is refused just as 6
// is; an end of 10.5 passes the sound's ten seconds.
TEST_F(SentenceEditWindows, EditRefusesBadInputWithAMessageAndChangesNothing) {
    Form1& f = inSelfBook();
    const QByteArray before = bytes(selfLessonPath());
    const struct {
        int box;  // 1 English, 2 Chinese, 3 note, 4 start, 5 end
        const char16_t* typed;
        const char16_t* message;
    } cases[] = {
        {1, u"I * like", u"英文中不能含有“*”或“#”"},
        {2, u"我#喜欢", u"中文中不能含有“*”或“#”"},
        {3, u"a*b", u"注释中不能含有“*”或“#”"},
        {1, u"   ", u"请输入英文句子"},
        {4, u"5", u"开始时间必须早于结束时间"},
        {4, u"6", u"开始时间必须早于结束时间"},
        {5, u"10.5", u"时间不能超过课文录音的长度（10秒）"},
        {4, u"three", u"开始和结束时间请输入秒数"},
        {5, u"-1", u"开始和结束时间请输入秒数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        // Opening again in each round refills the boxes from the record, so nothing typed in the
        // case before is left.
        choose(f, u"修改句子"_s);
        SentenceEditWindow& w = sentenceEditWindow();
        ASSERT_TRUE(w.isVisible());
        platform::forms::TextBox* boxes[] = {&w.Text1, &w.Text2, &w.Text3, &w.Text4, &w.Text5};
        // The box numbers in the table count from 1, so box 4, the start time, is boxes[3].
        boxes[c.box - 1]->setText(QString::fromUtf16(c.typed));
        // Cleared just before the click, so that only messages of this save are compared.
        dialogs.clearRecords();
        w.Command1.click();
        // The whole list is compared: exactly one message may appear, so the save has to stop at
        // its first failed check.
        EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf16(c.message)});
        EXPECT_TRUE(w.isVisible()) << "what was typed stays to be mended";
        EXPECT_EQ(bytes(selfLessonPath()), before);
        EXPECT_EQ(content(f.BasicLabel(2).caption()), content(selfLesson()[1]));
        w.Command2.click();
    }
}

// Covers three ways for typed text to be dropped: the close button, the close box, and another
// lesson opened with the question answered by no. None of them may write what was typed.
TEST_F(SentenceEditWindows, ClosingWithoutSavingOrAfterAnotherLessonOpenedWritesNothing) {
    Form1& f = inSelfBook();
    QByteArray first = bytes(selfLessonPath(1));
    SentenceEditWindow& w = sentenceEditWindow();
    // Closed by its button, and by its close box.
    for (const bool closeBox : {false, true}) {
        choose(f, u"修改句子"_s);
        w.Text2.setText(u"改过的中文"_s);
        if (closeBox) {
            // Passes if requestClose returns true or the window is already hidden; the visibility
            // check after the branch then holds for both ways of closing.
            EXPECT_TRUE(w.requestClose() || !w.isVisible());
        } else {
            w.Command2.click();
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(bytes(selfLessonPath(1)), first);
    }
    // Another lesson opened under a window that holds typed text asks first; answered 否, the
    // window closes without writing, and a save reached anyway writes nowhere.
    choose(f, u"修改句子"_s);
    // Without a changed box holdsTypedText would be false and there would be nothing to ask about.
    w.Text2.setText(u"改过的中文"_s);
    // Queued before the click, because the question comes up while the click is being handled.
    dialogs.queueAnswer(platform::forms::vbNo);
    clickNode(f, selfNode(f, 2));
    EXPECT_FALSE(w.isVisible());
    clock_.advance(100);
    // Read again here, so the comparison below covers only the late save and not anything written
    // while the lesson was being left.
    first = bytes(selfLessonPath(1));
    const QByteArray second = bytes(selfLessonPath(2));
    dialogs.clearRecords();
    // The handler is called directly because the window is hidden. Its sentence was dropped when
    // the lesson changed, so it must stop at its first check with the message below.
    w.Command1_Click();
    EXPECT_EQ(messageTexts(), QStringList{u"课文已更换，请重新打开修改窗口"_s});
    EXPECT_EQ(bytes(selfLessonPath(1)), first);
    EXPECT_EQ(bytes(selfLessonPath(2)), second);
}

// In this edition all three windows must refuse with the same message, stay hidden and leave the
// lesson file as it was.
TEST_F(SentenceEditWindows, TheClickToReadEditionRefusesEveryEditingWindow) {
    writeAllCourses(1, 2);
    Form1& f = opened();
    f.ModeIndex = 1;
    // If the open book were another edition, the refusals below would prove nothing, so the test
    // stops here.
    ASSERT_TRUE(f.CurrentBook.endsWith(u"点读版"_s));
    const QByteArray before = bytes(lessons::lessonFilePath(f.CurrentBook, 1));
    for (const QString& item : {u"修改句子"_s, u"拆分句子"_s}) {
        dialogs.clearRecords();
        choose(f, item);
        EXPECT_EQ(messageTexts(), QStringList{u"句子编辑功能只能在动画版中使用"_s});
    }
    dialogs.clearRecords();
    // Called directly rather than through the menu, which shows that openOn itself refuses.
    addSentenceWindow().openOn(f);
    EXPECT_EQ(messageTexts(), QStringList{u"句子编辑功能只能在动画版中使用"_s});
    EXPECT_FALSE(sentenceEditWindow().isVisible());
    EXPECT_FALSE(sentenceSplitWindow().isVisible());
    EXPECT_FALSE(addSentenceWindow().isVisible());
    EXPECT_EQ(bytes(lessons::lessonFilePath(f.CurrentBook, 1)), before);
}

// Splits the third sentence, "Tom likes apples too.", after its second word and checks how text,
// times and the key mark are shared between the two records.
TEST_F(SentenceEditWindows, SplitPutsTwoRecordsInPlaceOfTheOne) {
    QStringList lesson = selfLesson();
    lesson[2] += u"@#"_s;  // a key sentence keeps its mark on the first part
    Form1& f = inSelfBook(lesson, 3);
    choose(f, u"拆分句子"_s);
    SentenceSplitWindow& w = sentenceSplitWindow();
    ASSERT_TRUE(w.isVisible());
    // One row for each of the four words; the full stop has none. Rows count from 0 while their
    // captions count from 1, so row 1 reads "2. likes".
    ASSERT_EQ(w.List1.listCount(), 4);
    EXPECT_EQ(w.List1.list(1), u"2. likes"_s);
    EXPECT_TRUE(w.Option2.value());
    // The sentence runs from 5.5 to 8, and (5.5 + 8) / 2 = 6.75.
    EXPECT_EQ(w.Text1.text(), u"6.75"_s) << "the middle is offered";
    // The split falls after the chosen word: "Tom likes" stays in the first part and "apples too."
    // goes to the second. The offered time is left alone, so 6.75 must end the first part and
    // start the second.
    w.List1.setListIndex(1);
    // This Chinese belongs to the second part; the first part's Chinese is not typed here.
    w.Text2.setText(u"也喜欢苹果。"_s);
    w.Command1.click();

    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'|').toStdString();
    const QStringList records = saved();
    // One record gives way to two, so three become four, with the parts at indexes 2 and 3.
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(lessonedit::englishText(recordField(records[2], 0)), u"Tom likes"_s);
    EXPECT_EQ(recordField(records[2], lessons::kChineseField), u"汤姆也喜欢苹果。"_s);
    EXPECT_EQ(recordField(records[2], lessons::kStartField), u"5.5"_s);
    EXPECT_EQ(recordField(records[2], lessons::kEndField), u"6.75"_s);
    EXPECT_TRUE(lessons::isKeySentence(records[2]));
    EXPECT_EQ(lessonedit::englishText(recordField(records[3], 0)), u"apples too."_s);
    EXPECT_EQ(recordField(records[3], lessons::kChineseField), u"也喜欢苹果。"_s);
    EXPECT_EQ(recordField(records[3], lessons::kStartField), u"6.75"_s);
    EXPECT_EQ(recordField(records[3], lessons::kEndField), u"8"_s);
    EXPECT_FALSE(lessons::isKeySentence(records[3]));
    // The first part keeps the number 3 and stays current, while the sentence count grows to 4.
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_EQ(f.AllSenCount.toVal(), 4);
    EXPECT_EQ(f.BasicLabel(4).caption(), records[3]);
}

// Row 3 is the last word, so a split there would leave the second part empty. A time equal to the
// start, 5.5, is refused like one past the end, 8.5, since the first part would have no length.
TEST_F(SentenceEditWindows, SplitRefusesWhatWouldLeaveAnEmptyPartOrABadTime) {
    Form1& f = inSelfBook(selfLesson(), 3);
    const QByteArray before = bytes(selfLessonPath());
    const struct {
        int row;  // the word picked (-1: none)
        const char16_t* seconds;
        const char16_t* chinese;
        const char16_t* message;
    } cases[] = {
        {-1, u"6", u"", u"请选择在哪个单词之后拆分"},
        {3, u"6", u"", u"不能在最后一个单词之后拆分，请选择前面的单词"},
        {1, u"5.5", u"", u"拆分时间必须在句子的开始和结束时间之间（5.5秒至8秒）"},
        {1, u"8.5", u"", u"拆分时间必须在句子的开始和结束时间之间（5.5秒至8秒）"},
        {1, u"x", u"", u"拆分时间必须在句子的开始和结束时间之间（5.5秒至8秒）"},
        {1, u"6", u"苹果*", u"中文中不能含有“*”或“#”"},
    };
    SentenceSplitWindow& w = sentenceSplitWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.message).toStdString());
        choose(f, u"拆分句子"_s);
        ASSERT_TRUE(w.isVisible());
        // For -1 no row is picked, which leaves the list as the window opened it.
        if (c.row >= 0) {
            w.List1.setListIndex(c.row);
        }
        w.Text1.setText(QString::fromUtf16(c.seconds));
        w.Text2.setText(QString::fromUtf16(c.chinese));
        dialogs.clearRecords();
        w.Command1.click();
        EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf16(c.message)});
        EXPECT_EQ(bytes(selfLessonPath()), before);
        w.Command2.click();
    }
    // A sentence of one word has nothing to split.
    EXPECT_FALSE(splitEnglishField(u"^Hi$hi$$$$$^.^"_s, 0));
    // Of two words, row 1 is the last and has nothing after it, and -1 picks no word, so neither
    // gives a split.
    EXPECT_FALSE(splitEnglishField(u"^Hi$hi$$$$$^ ^you$you$$$$$^"_s, 1));
    EXPECT_FALSE(splitEnglishField(u"^Hi$hi$$$$$^ ^you$you$$$$$^"_s, -1));
}

// Adds two sentences in a row from one opening of the window, the first without times and the
// second with them.
TEST_F(SentenceEditWindows, AddInsertsAfterTheCurrentSentenceAndAnUntimedOneCarriesNoTimes) {
    Form1& f = inSelfBook(selfLesson(), 1);
    ASSERT_TRUE(form2().SelfBook.isVisible());
    ASSERT_TRUE(form2().ytm(10).isEnabled());
    choose(f, u"添加句子"_s);
    AddSentenceWindow& w = addSentenceWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label6.caption(), u"添加在第1句之后"_s);
    w.Text1.setText(u"Good morning, Tom."_s);
    w.Text2.setText(u"早上好，汤姆。"_s);
    // The two time boxes are left empty, which is allowed here and makes the record untimed.
    w.Command1.click();

    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'|').toStdString();
    QStringList records = saved();
    ASSERT_EQ(records.size(), 4);
    // Added after sentence 1, the new record is at index 1.
    EXPECT_EQ(lessonedit::englishText(recordField(records[1], 0)), u"Good morning, Tom."_s);
    EXPECT_EQ(recordField(records[1], lessons::kChineseField), u"早上好，汤姆。"_s);
    EXPECT_TRUE(lessons::isUntimed(records[1]));
    EXPECT_EQ(f.f.toVal(), 2) << "the new sentence is current";
    // The window stays for the next, which goes after the one just added.
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label6.caption(), u"添加在第2句之后"_s);
    EXPECT_TRUE(w.Text1.text().isEmpty());
    w.Text1.setText(u"How are you?"_s);
    // These times are later than those of the sentence that will follow, which starts at 3. Adding
    // checks them against the sound's length and each other, and does not refuse them for being
    // out of order in the lesson.
    w.Text3.setText(u"8.5"_s);
    w.Text4.setText(u"9.5"_s);
    w.Command1.click();
    records = saved();
    ASSERT_EQ(records.size(), 5);
    EXPECT_EQ(lessonedit::englishText(recordField(records[2], 0)), u"How are you?"_s);
    EXPECT_EQ(recordField(records[2], lessons::kStartField), u"8.5"_s);
    EXPECT_EQ(recordField(records[2], lessons::kEndField), u"9.5"_s);
    // The former second sentence has moved from index 1 to index 3, behind both additions.
    EXPECT_EQ(content(records[3]), content(selfLesson()[1]));
    EXPECT_EQ(f.f.toVal(), 3);
}

// Runs the refused inputs first, then changes lesson to show that the window lets go of the lesson
// it was opened on. A start without an end is refused, although leaving both empty is allowed.
TEST_F(SentenceEditWindows, AddRefusesBadInputAndNeverAddsIntoAnotherLesson) {
    Form1& f = inSelfBook(selfLesson(), 1);
    const QByteArray before = bytes(selfLessonPath());
    const struct {
        const char16_t* english;
        const char16_t* chinese;
        const char16_t* start;
        const char16_t* end;
        const char16_t* message;
    } cases[] = {
        {u"", u"中文", u"", u"", u"请输入英文句子"},
        {u"Hi #1", u"", u"", u"", u"英文中不能含有“*”或“#”"},
        {u"Hi", u"*", u"", u"", u"中文中不能含有“*”或“#”"},
        {u"Hi", u"", u"3", u"3", u"开始时间必须早于结束时间"},
        {u"Hi", u"", u"9", u"12", u"时间不能超过课文录音的长度（10秒）"},
        {u"Hi", u"", u"9", u"", u"开始和结束时间请输入秒数"},
    };
    AddSentenceWindow& w = addSentenceWindow();
    // Opened once for all cases, since a refused addition keeps the window open.
    choose(f, u"添加句子"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.message).toStdString());
        // All four boxes are set in every round, so no value is carried over from the case before.
        w.Text1.setText(QString::fromUtf16(c.english));
        w.Text2.setText(QString::fromUtf16(c.chinese));
        w.Text3.setText(QString::fromUtf16(c.start));
        w.Text4.setText(QString::fromUtf16(c.end));
        dialogs.clearRecords();
        w.Command1.click();
        EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf16(c.message)});
        EXPECT_EQ(bytes(selfLessonPath()), before);
        EXPECT_TRUE(w.isVisible());
    }
    // Another lesson opened (what the window holds not kept): the window closes, for it never
    // adds into another lesson than its own; opened again there, it adds after that lesson's
    // current sentence.
    dialogs.queueAnswer(platform::forms::vbNo);
    // The boxes still hold the last refused case, so this click brings up the question that the
    // queued no answers.
    clickNode(f, selfNode(f, 2));
    EXPECT_FALSE(w.isVisible());
    choose(f, u"添加句子"_s);
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label6.caption(), u"添加在第1句之后"_s);
    w.Text1.setText(u"Sleep well."_s);
    // Emptied explicitly, so the addition does not depend on what the reopened window shows. A
    // leftover start of 9 without an end would be refused.
    w.Text2.setText(QString());
    w.Text3.setText(QString());
    w.Text4.setText(QString());
    w.Command1.click();
    // Lesson 1 must still match the bytes read at the start of the test, while the new sentence
    // goes into lesson 2 at index 1.
    EXPECT_EQ(bytes(selfLessonPath(1)), before);
    ASSERT_EQ(saved(2).size(), 3);
    EXPECT_EQ(lessonedit::englishText(recordField(saved(2)[1], 0)), u"Sleep well."_s);
}

}  // namespace
}  // namespace Didede

namespace Didede {
namespace {

// Starts from a textbook whose lessons are listed but hold no sentences, and checks that the first
// typed sentence is enough to make a lesson that opens.
TEST_F(SentenceEditWindows, ASelfBuiltTextbookIsMadeFromTheCatalogue) {
    // A textbook with its book list and nothing else, as a new program folder ships it.
    writeAllCourses(1, 2);
    writeBookList(selfBook(), catalogue::buildBookList({u"第1课"_s, u"第2课"_s}));
    Form1& f = opened();
    f.ModeIndex = 1;
    const int node = selfNode(f, 1);
    ASSERT_GT(node, 0);
    // The number from selfNode is one more than the index the tree takes, hence the subtraction
    // and the check above that it is greater than 0.
    EXPECT_EQ(f.TreeView1.nodeText(f.TreeView1.nodeParent(node - 1)), u"自建课本"_s);
    EXPECT_TRUE(form2().SelfBook.isVisible());
    // The lesson has no sentences yet, so clicking it brings up the editor with this textbook
    // already chosen.
    clickNode(f, node);
    SelfBookEditorWindow& editor = selfBookEditorWindow();
    ASSERT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Combo2.text(), selfBook());
    editor.Text1.setText(u"Good morning, Tom."_s);
    editor.Text2.setText(u"早上好，汤姆。"_s);
    editor.Command1.click();
    // No times were typed, so the lesson's single record has to be untimed.
    ASSERT_EQ(saved().size(), 1);
    EXPECT_TRUE(lessons::isUntimed(saved()[0]));
    // Adding the sentence also opens the new lesson in the main window, so its book and its count
    // of one sentence are checked there.
    EXPECT_EQ(f.CurrentBook, selfBook());
    EXPECT_EQ(f.AllSenCount.toVal(), 1);
    // "课程编辑" opens the editor on the open lesson.
    editor.hide();
    // The editor was hidden just before, so its being visible afterwards is the work of this menu
    // entry.
    choose(f, u"课程编辑"_s);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.Combo1.listIndex(), 0);
}

}  // namespace
}  // namespace Didede
