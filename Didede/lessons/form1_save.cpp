// Saving the open lesson: its study figures into the course's study list, then the lesson file.
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::differsOrUnevaluable;

void Form1::SaveData() {
    // The record count of the lesson as read, which the damage check of every save needs.
    flushPendingRecordNote();
    // The authoring tools keep lessons as they are.
    if (differsOrUnevaluable(mfd, 0)) {
        return;
    }

    // The records of the store, over the sentence count of the lesson.
    const int senCount = static_cast<int>(platform::runtime::val(SenCountLabel.caption()));
    QStringList store;
    for (int i = 1; i <= senCount; ++i) {
        store.append(BasicLabel(i).caption());
    }

    // The share studied and the average study count into the lesson's own entry, found by
    // its exact title; a lesson without records, or a title that is not listed, leaves the list
    // as it was. The list is saved either way.
    StudyListData = RichTextBox4.text();
    const QString title = Label1(13).caption();
    const auto pos = lessons::findStudyListEntry(StudyListData, title);
    if (pos && senCount > 0) {
        const lessons::StudyFigures figures = lessons::studyFigures(store, senCount);
        const QString entry =
            lessons::entryWithStudyFigures(lessons::studyListEntryText(StudyListData, *pos), title,
                                           figures.share, figures.average);
        StudyListData = lessons::replaceStudyListEntry(StudyListData, *pos, entry);
    }
    SaveStudyList();

    // The lesson text from the record store, or from the full copies while a filtered view
    // shows only some of the records. A filtered mode without its view (no copies made) holds
    // the whole lesson in the store, which is then written: a lesson file is never emptied.
    QStringList records;
    if (!WholeLessonCopiesHeld()) {
        const int count = static_cast<int>(AllSenCount.toVal());
        for (int i = 1; i <= count; ++i) {
            records.append(BasicLabel(i).caption());
        }
    } else {
        for (int i = 1; i <= Label2.ubound(); ++i) {
            records.append(Label2(i).caption());
        }
    }
    LessonData = lessons::joinRecords(records);

    // The lesson goes back to the file it was read from, whatever the course tree shows
    // now; a lesson whose file could not be read is not written at all.
    if (!loadedLessonBook_.isEmpty()) {
        lessons::saveLessonFile(loadedLessonBook_, loadedLessonIndex_, LessonData.toText());
    }
}

}  // namespace Didede
