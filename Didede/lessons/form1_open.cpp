// The lesson opening sequence: its phases in order, its first steps with the road taken when the
// lesson has no file, and the lesson captions and counters.
#include <optional>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/catalogue/self_book_editor_window.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1.h"
#include "common/records.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::vbInformation;
using platform::forms::vbOKOnly;

void Form1::msx() {
    // A note still being typed belongs to the lesson still in memory; the boxes show no record
    // of the lesson opened until its sentence shows.
    KeepTypedNote();
    noteBoxSentence_ = 0;
    // First steps; a lesson without a file goes straight to the finishing phases, which then
    // work on the lesson still in memory.
    if (LessonFirstSteps()) {
        // The lesson text as stored, with its load-time fix-ups.
        ReadLessonFile();
        ApplyLessonFixUps();
        OpenLessonSound();
        SetLessonCaptions();
        ShowTestSummaries();
        // The clearing step, then one turn per record.
        ClearLessonArrays();
        const int count = static_cast<int>(platform::runtime::val(SenCountLabel.caption()));
        AllSenCount = 0;
        for (int i = 1; i <= count; ++i) {
            SplitRecord(i);
            SentenceRowsFirstHalf(i);
            FullTextWordLabels(i);
            SentenceRowsSecondHalf(i);
            AllSenCount = i;
        }
        AfterSentenceLoop();
    } else {
        MissingLessonFile();
    }

    // The finishing phases and the closing steps, on both roads.
    PlaySpanAndModeHooks();
    VideoSizeAndWindowState();
    ShowPageRegionsAndScore();
    ClosingSteps();
}

bool Form1::LessonFirstSteps() {
    SeeMode = 1;
    if (CurrentBook.contains(QStringLiteral("自建"))) {
        PickBook = CurrentBook;
        PickIndex = LessonIndex;
    }
    LastSen = QString();
    MaxCharLabelWidth = 0;

    // The full-text tip hidden; the word-label template carries the key-sentence highlight
    // colour unless key sentences are marked otherwise; the video read button gives way to pause.
    Picture7(16).setVisible(false);
    // The page's Chinese popup and the click hints stand beside a sentence of the lesson that is
    // closing: they would stay over whatever the new lesson puts at that place.
    Picture7(97).setVisible(false);
    Picture7(41).setVisible(false);
    Picture7(30).setVisible(false);
    const QString keyDisplay = TM25.toText();
    AllWordTextLabel(0).setBackColor(keyDisplay == QStringLiteral("0") ||
                                             keyDisplay == QStringLiteral("2")
                                         ? AllWordTextPicture.backColor()
                                         : static_cast<int>(SenColor.toVal()));
    VideoReadCommand.setVisible(false);
    VideoPauseCommand.setVisible(true);
    // The sentence bar is made anew: its tip, which names a sentence of the lesson that closes,
    // goes, and fills again for whatever segment is hovered.
    Picture7(36).setVisible(false);
    HoverBarIndex = Variant();

    return lessons::lessonFileExists(CurrentBook, static_cast<int>(LessonIndex.toVal()));
}

void Form1::MissingLessonFile() {
    // The two kinds of course the learner fills are explained; any other stays silent.
    if (CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse)) {
        platform::forms::MsgBox(
            QStringLiteral(
                "当前笔记本中没有内容，请在“全文浏览”界面右键点击需要导入的句子，在弹出的查词窗"
                "口中点击文本图标并选择“将当前句导入笔记本”（快捷键：Shift+鼠标点击句子）。"),
            vbOKOnly | vbInformation, QStringLiteral("提示"));
    } else if (CurrentBook.contains(QStringLiteral("自建"))) {
        platform::forms::MsgBox(
            QStringLiteral(
                "当前“自建课本”中没有内容，请在弹出的窗口中输入英文和中文句子（可以从网页或文档"
                "中复制并粘贴），然后点击确定按钮。"),
            vbInformation, QStringLiteral("提示"));
        SelfBookEditorWindow& editor = selfBookEditorWindow();
        editor.show(this);
        editor.Combo1.setListIndex(static_cast<int>(PickIndex.toVal()) - 1);
        editor.Combo2.setText(PickBook.toText());
        editor.Timer1.setEnabled(false);
        editor.Timer1.setEnabled(true);
    }

    // Back to the last lesson that opened, selected in the tree.
    NodeIndex = LastNodeIndex;
    LessonIndex = LastLessonIndex;
    CurrentBook = LastBook.toText();
    TreeView1.setNodeSelected(static_cast<int>(NodeIndex.toVal()), true);
}

void Form1::SetLessonCaptions() {
    // The lesson's title (its node's text) on every panel that names it, and the course.
    WriteCountLabel.setCaption(QStringLiteral("0"));
    const int node = static_cast<int>(NodeIndex.toVal());
    if (node >= 1 && node <= TreeView1.nodeCount()) {
        Label1(13).setCaption(TreeView1.nodeText(node));
    }
    for (int i : {7, 1, 379}) {
        Label1(i).setCaption(Label1(13).caption());
    }
    Label1(45).setCaption(Label1(1).caption());
    Label1(389).setCaption(CurrentBook);

    // The lessons of the course; a list that cannot be read leaves the box as it was.
    BookLessonCountLabel.setCaption(QStringLiteral("0"));
    const std::optional<QString> bookList = catalogue::readBookListFile(CurrentBook);
    if (bookList) {
        RichTextBox3(7).setText(*bookList);
    }
    LessonResultsData = RichTextBox3(7).text();
    BookLessonCountLabel.setCaption(
        QString::number(catalogue::bookListTitleCount(LessonResultsData.toText())));

    // A lesson of the course that the course's study list has no entry for (a list from an older
    // copy of the course) gets one at its opening, as the list's builder makes it, so that its
    // study is recorded from the first save of this opening on. An entry whose title no lesson
    // has stays as it is: its lesson may have left the course.
    const QString title = Label1(13).caption();
    if (bookList && !title.isEmpty() && studyListCourse_ == CurrentBook &&
        !lessons::findStudyListEntry(RichTextBox4.text(), title)) {
        StudyListData = lessons::withNewStudyListEntry(RichTextBox4.text(),
                                                       catalogue::bookListTitles(*bookList), title);
        RichTextBox4.setText(StudyListData);
    }

    // The records and the new-word marks of the lesson.
    const QString lesson = LessonData.toText();
    const int records = lessons::recordCount(lesson);
    notePendingRecordCount(lesson, records);
    SenCountLabel.setCaption(QString::number(records));
    WordCountLabel.setCaption(QString::number(common::countSeparators(lesson, QChar(u'◆'))));
}

}  // namespace Didede
