// The studied mark and the lesson's study pass: every sentence shown gets "■" in field 14 of its
// record and the lesson is saved; when every record of the view carries the mark, the lesson's
// study-list entry records one completed pass ("□" in field 8) and the block mark "▲" in field 9,
// so later displays of the completed lesson add no second pass.
#include "Didede/exam/form27.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

const QString kStudied = QStringLiteral("■");
const QString kPassMark = QStringLiteral("□");
const QString kBlockMark = QStringLiteral("▲");
constexpr int kStudiedField = 14;
constexpr int kPassMarksField = 8;
constexpr int kBlockField = 9;

}  // namespace

bool Form1::WholeLessonCopiesHeld() const {
    if (platform::runtime::equalsOrUnevaluable(ShowLessonMode, 0)) {
        return false;
    }
    // The copies hold the whole lesson only when a view was built on them: at least one copy and
    // no fewer than the records the view shows.
    const int shown = static_cast<int>(platform::runtime::val(SenCountLabel.caption()));
    return Label2.ubound() >= 1 && Label2.ubound() >= shown;
}

void Form1::StudySave() {
    const int current = static_cast<int>(f.toVal());
    if (current < 1 || !BasicLabel.isLoaded(current)) {
        return;
    }
    // A record without its field 14 is damaged: it is left as it is.
    const QString old = BasicLabel(current).caption();
    if (old.count(QLatin1Char('#')) <= kStudiedField) {
        return;
    }
    const QString record = lessons::replaceRecordField(old, kStudiedField, kStudied);
    BasicLabel(current).setCaption(record);

    // A filtered view writes the copy at the whole-lesson index it keeps for the record; a
    // record whose place in the lesson is unknown is marked in the view only, and nothing is
    // saved.
    if (WholeLessonCopiesHeld()) {
        const size_t at = static_cast<size_t>(current);
        const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
        if (whole < 1 || !Label2.isLoaded(whole)) {
            return;
        }
        Label2(whole).setCaption(record);
    }
    SaveData();
}

void Form1::StudyWin() {
    const int n = static_cast<int>(platform::runtime::val(SenCountLabel.caption()));
    if (n <= 0) {
        return;
    }
    int studied = 0;
    for (int i = 1; i <= n; ++i) {
        if (lessons::recordField(BasicLabel(i).caption(), kStudiedField) == kStudied) {
            ++studied;
        }
    }

    // The figures go to the progress window, which stays hidden; the opening reads the bar back.
    Form27& progress = form27();
    progress.ProgressBar1.setValue(
        static_cast<float>(100.0 * static_cast<double>(studied) / static_cast<double>(n)));
    progress.Label2.setCaption(QString::number(studied));
    progress.Label3.setCaption(QString::number(n));
    progress.setVisible(false);

    // The lesson's own entry, by its exact title; an unlisted lesson records no pass.
    const QString entry = StudyListEntry();
    if (entry.isEmpty()) {
        return;
    }
    const QString marks = lessons::studyListField(entry, kPassMarksField);
    const QString block = lessons::studyListField(entry, kBlockField);
    progress.Label4.setCaption(marks);
    progress.Label5.setCaption(block);
    if (studied != n) {
        progress.Image1.setVisible(false);
        return;
    }
    progress.Image1.setVisible(true);
    if (block != kBlockMark && SetStudyListField(kPassMarksField, marks + kPassMark)) {
        progress.Label4.setCaption(marks + kPassMark);
    }
    if (SetStudyListField(kBlockField, kBlockMark)) {
        progress.Label5.setCaption(kBlockMark);
    }
}

}  // namespace Didede
