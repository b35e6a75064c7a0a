// The course's study list held by the main window: found, changed and saved one entry at a time.
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1.h"

namespace Didede {

bool Form1::SaveStudyList() {
    // The list goes back to the course it was read or built for.
    const QString course = !studyListCourse_.isEmpty()   ? studyListCourse_
                           : loadedLessonBook_.isEmpty() ? CurrentBook
                                                         : loadedLessonBook_;
    RichTextBox4.setText(StudyListData);
    return lessons::saveStudyListFile(course, StudyListData);
}

bool Form1::OpenStudyList(const QString& course) {
    const auto list = lessons::readStudyListFile(course);
    if (!list) {
        return false;
    }
    RichTextBox4.setText(*list);
    StudyListData = *list;
    studyListCourse_ = course;
    return true;
}

QString Form1::StudyListEntry() {
    StudyListData = RichTextBox4.text();
    const auto pos = lessons::findStudyListEntry(StudyListData, Label1(13).caption());
    return pos ? lessons::studyListEntryText(StudyListData, *pos) : QString();
}

bool Form1::SetStudyListField(int k, const QString& value) {
    StudyListData = RichTextBox4.text();
    const auto pos = lessons::findStudyListEntry(StudyListData, Label1(13).caption());
    if (!pos) {
        return false;
    }
    const QString entry = lessons::studyListEntryText(StudyListData, *pos);
    StudyListData = lessons::replaceStudyListEntry(StudyListData, *pos,
                                                   lessons::replaceRecordField(entry, k, value));
    return SaveStudyList();
}

}  // namespace Didede
