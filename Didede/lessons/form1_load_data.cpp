// Opening the current lesson: the course's study list, the opening sequence, the first-study date,
// the pass counters of the test panels and of the progress window, the exam panel and the window
// state.
#include <algorithm>
#include <optional>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/exam/form27.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/study_list.h"
#include "Didede/menus/form2.h"
#include "Didede/quizzes/pass_marks.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

QString passCaption(int n) {
    return QStringLiteral("[第") + QString::number(n) + QStringLiteral("遍]");
}

// One more damage found since the last notice: told in the same message, a blank line apart.
void appendNotice(std::optional<QString>& notice, const QString& text) {
    notice = (notice ? *notice + QStringLiteral("\n\n") : QString()) + text;
}

}  // namespace

void Form1::LoadData() {
    namespace lessons = Didede::lessons;
    const QString course = CurrentBook;
    // What a window that edits a sentence of the lesson being left holds goes into that lesson.
    if (course != EditedLessonBook() || LessonIndex.toVal() != EditedLessonIndex()) {
        WriteEditsBeforeLeaving();
    }

    // The course's study list: read, or built from its book list the first time a lesson of
    // the course opens (it reaches the disk with the first-study date below). A list that holds
    // no usable entry (empty, random bytes) is built again as a missing one is; when the
    // learner's figures were in it, the learner is told where the file as found is kept.
    lessons::StudyListDamage damage;
    const auto read = lessons::readStudyListFile(course, &damage);
    if (!read &&
        (damage.noUsableEntry || !common::fileExists(lessons::studyListFilePath(course)))) {
        const QString bookList = catalogue::readBookListFile(course).value_or(QString());
        LessonRichTextBox.setText(bookList);
        BookListData = bookList;
        StudyListData = lessons::buildStudyList(catalogue::bookListTitles(bookList));
        RichTextBox4.setText(StudyListData);
        studyListCourse_ = course;
    } else if (read) {
        RichTextBox4.setText(*read);
        StudyListData = *read;
        studyListCourse_ = course;
    }
    // Where the mend of a damaged list dropped or changed what the learner had, they are told
    // where the file as found is kept.
    if (!damage.keptCopy.isEmpty() && (damage.noUsableEntry || damage.entriesChanged)) {
        appendNotice(
            damagedLessonNotice_,
            (damage.noUsableEntry
                 ? QStringLiteral(u"这门课程的学习记录文件已损坏，已重新建立。")
                 : QStringLiteral(u"这门课程的学习记录文件已损坏，读不出的记录已重新建立。")) +
                QStringLiteral(u"原文件已另存为：\n") + damage.keptCopy);
        if (!isLoading() || isVisible()) {
            ShowDamagedLessonNotice();
        }
    }

    // The lesson itself, and the key-sentence view built again on it.
    msx();
    if (equalsOrUnevaluable(ShowLessonMode, 1)) {
        ShowKeySen();
    }

    // The study list again from its file (a missing lesson may have put another course back);
    // a list built above has no file yet and stays as built.
    if (const auto list = lessons::readStudyListFile(CurrentBook)) {
        RichTextBox4.setText(*list);
        studyListCourse_ = CurrentBook;
    }
    StudyListData = RichTextBox4.text();

    // The lesson's entry, made by the opening sequence when the list lacked it, is in the file
    // once a save of the lesson wrote the list; where none did, it is made again here, and
    // reaches the disk with the first-study date below.
    const QString title = Label1(13).caption();
    if (!title.isEmpty() && studyListCourse_ == CurrentBook &&
        !lessons::findStudyListEntry(StudyListData, title)) {
        StudyListData = lessons::withNewStudyListEntry(
            StudyListData,
            catalogue::bookListTitles(catalogue::readBookListFile(CurrentBook).value_or(QString())),
            title);
        RichTextBox4.setText(StudyListData);
    }

    // The first-study date, into the lesson's own entry only, and only once.
    auto pos = lessons::findStudyListEntry(StudyListData, title);
    const QString entry = pos ? lessons::studyListEntryText(StudyListData, *pos) : QString();
    if (lessons::studyListField(entry, lessons::kStudyFirstDate).isEmpty()) {
        StudyListData = lessons::setStudyListField(StudyListData, title, lessons::kStudyFirstDate,
                                                   CurrentTime.toText());
        RichTextBox4.setText(StudyListData);
        lessons::saveStudyListFile(studyListCourse_, StudyListData);
    }

    // The pass counters of the five test panels and of the study passes.
    StudyListData = RichTextBox4.text();
    pos = lessons::findStudyListEntry(StudyListData, title);
    const QString current = pos ? lessons::studyListEntryText(StudyListData, *pos) : QString();
    auto testPasses = [&](int field, Variant& counter, int label, int icon) {
        const int count = lessons::countPassMarks(lessons::studyListField(current, field));
        counter = count;
        // The pass under way, or just completed, is the one after the earlier passes the field
        // counts: the number the panel showed while the learner took it and the one a restart of
        // the test counts from. (Nothing writes a mark when a test's pass ends, so counting a
        // completed pass as the marks alone would name it pass 0 once the program starts again.)
        Label1(label).setCaption(passCaption(count + 1));
        IconImage(icon).setLeft(Label1(label).left() + Label1(label).width() + 60 * DpiRatio);
        placeRetestLink(*this, icon);
    };
    testPasses(lessons::kOrderPasses, OrderPassCount, 294, 59);
    {
        const int count =
            lessons::countStudyPassMarks(lessons::studyListField(current, lessons::kStudyPasses));
        StudyPassCount = count;
        Form27& progress = form27();
        const bool complete = progress.ProgressBar1.value() >= 100;
        // A complete pass is counted by its own mark; one whose mark is missing is still a pass.
        progress.Label1.setCaption(passCaption(complete ? std::max(count, 1) : count + 1));
        progress.Image1.setVisible(complete);
    }
    testPasses(lessons::kWritePasses, WritePassCount, 296, 36);
    testPasses(lessons::kWordFillPasses, CurrentWordPassCount, 303, 34);
    ResetTypedWordCount();
    testPasses(lessons::kSelectPasses, SelectPassCount, 322, 62);
    testPasses(lessons::kChoicePasses, ChinesePassCount, 348, 75);

    // The exam panel; a lesson that is not listed keeps its captions.
    StudyListData = RichTextBox4.text();
    pos = lessons::findStudyListEntry(StudyListData, title);
    if (pos) {
        const QString exam = lessons::studyListEntryText(StudyListData, *pos);
        const QString number = lessons::studyListField(exam, lessons::kExamNumber);
        Label1(371).setCaption(number.isEmpty() ? QStringLiteral("1") : number);
        Label1(391).setLeft(Label1(371).left() + Label1(371).width());
        Label1(376).setCaption(lessons::studyListField(exam, lessons::kExamState));
        Label1(383).setCaption(lessons::studyListField(exam, lessons::kExamScore));
    }
    // An exam of this lesson that "保存" has not kept yet stays shown: "保存" stores what the
    // centre shows, and the score window's exam row reads it.
    if (!UnsavedExamLesson.isEmpty() && course == UnsavedExamCourse && title == UnsavedExamLesson) {
        Label1(376).setCaption(QStringLiteral(u"已完成"));
        Label1(383).setCaption(UnsavedExamScore);
    }

    // A sentence order other than the lesson's is laid out on a second opening.
    if (!Label1(236).caption().contains(CurrentBook) && om.toVal() > 1 &&
        equalsOrUnevaluable(AllChineseCheck, 0) && equalsOrUnevaluable(ShowLessonMode, 0)) {
        msx();
    }

    SetPictureSize();

    // Leaving an animated edition for another course: a click-read book opens at its page, any
    // other course (which has no page) in the full text; the mode selection marks the tab and the
    // sentence is played. From one cartoon to another the study mode stays, so the video mode's
    // continuous play goes on into the next cartoon.
    const QString animated = QStringLiteral("动画版");
    if (LoadedBook.toText().endsWith(animated) && !CurrentBook.endsWith(animated)) {
        ModeIndex = CurrentBook.contains(QStringLiteral("点读版")) ? 13 : 1;
        ModeSelect();
        SenPlayCommand_Click();
    }

    LoadedBook = CurrentBook;
    form2().ytg(6).setCaption(CurrentBook.endsWith(animated) ? QStringLiteral("切换至点读版")
                                                             : QStringLiteral("切换至动画版"));
    setHeight(9390 * DpiRatio);

    // An editing window never writes into another lesson than the one it was opened on.
    FollowLessonInEditWindows();
}

}  // namespace Didede
