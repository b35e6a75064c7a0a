// The results of a test cleared from the whole lesson so that it can be taken again: the
// dictation scores (field 5) or the ordering accuracies (field 12) of every record, in a filtered
// view also of every whole-lesson copy, then the lesson saved to the file it came from. The same
// for a new study pass (the studied marks of field 14 and the lesson's block mark) and for the
// maintainers' clean lesson (the study counts of field 13 and every studied mark).
#include "Didede/exam/form27.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

constexpr int kScoreField = 5;
constexpr int kOrderField = 12;
constexpr int kStudyCountField = 13;
constexpr int kStudiedField = 14;
const QString kStudied = QStringLiteral("■");

// Field k of the record emptied; a record without that field, or with it empty, stays as it is.
void emptyField(platform::forms::Label& record, int k) {
    const QString old = record.caption();
    if (lessons::recordField(old, k).isEmpty()) {
        return;
    }
    record.setCaption(lessons::replaceRecordField(old, k, QString()));
}

// `change` on every record of the view and, when the view holds them, on the whole lesson's
// copies; then the save.
template <class Change>
void changeRecords(Form1& f, Change change) {
    const int shown = static_cast<int>(f.AllSenCount.toVal());
    for (int i = 1; i <= shown; ++i) {
        if (f.BasicLabel.isLoaded(i)) {
            change(f.BasicLabel(i));
        }
    }
    if (f.WholeLessonCopiesHeld()) {
        for (int i = 1; i <= f.Label2.ubound(); ++i) {
            if (f.Label2.isLoaded(i)) {
                change(f.Label2(i));
            }
        }
    }
    f.SaveData();
}

// Field k of every record emptied, then the save.
void clearField(Form1& f, int k) {
    changeRecords(f, [k](platform::forms::Label& record) { emptyField(record, k); });
}

}  // namespace

void Form1::ClearToResults() {
    clearField(*this, kScoreField);
    // The view's count starts again at none of its sentences.
    WriteCountLabel.setCaption(QStringLiteral("0"));
    WriteTotal = 0;
    Label1(27).setCaption(WriteCountLabel.caption() + QStringLiteral(" / ") +
                          SenCountLabel.caption());
    const bool allTested = WriteCountLabel.caption() == SenCountLabel.caption();
    IconImage(36).setVisible(allTested);
    Label1(297).setVisible(allTested);
    Picture7(27).setLeft(SenModePicture.left() + 60 * DpiRatio);
    PlacePassCountLabel();
    // The fill slides out of the bar; with no sentence it stays where it is.
    const double sentences = platform::runtime::val(SenCountLabel.caption());
    if (sentences > 0) {
        WidthPicture.setLeft(-WidthPicture.width());
    }
    Picture7(35).setVisible(false);
    Picture7(42).setVisible(false);
    if (platform::runtime::equalsOrUnevaluable(ModeIndex, 4) && WriteWordText.isVisible()) {
        SetFoc();
    }
}

void Form1::ClearToStudy() {
    clearField(*this, kStudiedField);
    // The completed passes stay counted; the block mark goes, so that the next complete pass
    // counts again.
    SetStudyListField(lessons::kStudyPassCounted, QString());
    const int passes = lessons::countStudyPassMarks(
        lessons::studyListField(StudyListEntry(), lessons::kStudyPasses));
    StudyPassCount = passes;
    Form27& progress = form27();
    progress.Label5.setCaption(QString());
    progress.Label1.setCaption(QStringLiteral("[第%1遍]").arg(passes + 1));
    progress.Image1.setVisible(false);
    ShowSentence();
    StudyWin();
}

void Form1::ClearToData() {
    changeRecords(*this, [](platform::forms::Label& record) {
        QString text = record.caption();
        if (!lessons::recordField(text, kStudyCountField).isEmpty()) {
            text = lessons::replaceRecordField(text, kStudyCountField, QString());
        }
        text.remove(kStudied);
        if (text != record.caption()) {
            record.setCaption(text);
        }
    });
}

void Form1::ClearToOrder() {
    OrderLesson = 0;
    OrderTotal = 0;
    Label1(318).setCaption(QStringLiteral("0%"));
    clearField(*this, kOrderField);
    OrderRes();
}

}  // namespace Didede
