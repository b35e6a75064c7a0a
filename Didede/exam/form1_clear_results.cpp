// The results of a test cleared from the whole lesson so that it can be taken again: the
// dictation scores (field 5) or the ordering accuracies (field 12) of every record, in a filtered
// view also of every whole-lesson copy, then the lesson saved to the file it came from.
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

constexpr int kScoreField = 5;
constexpr int kOrderField = 12;

// Field k of the record emptied; a record without that field, or with it empty, stays as it is.
void emptyField(platform::forms::Label& record, int k) {
    const QString old = record.caption();
    if (lessons::recordField(old, k).isEmpty()) {
        return;
    }
    record.setCaption(lessons::replaceRecordField(old, k, QString()));
}

// Field k of every record of the view and, when the view holds them, of the whole lesson's copies;
// then the save.
void clearField(Form1& f, int k) {
    const int shown = static_cast<int>(f.AllSenCount.toVal());
    for (int i = 1; i <= shown; ++i) {
        if (f.BasicLabel.isLoaded(i)) {
            emptyField(f.BasicLabel(i), k);
        }
    }
    if (f.WholeLessonCopiesHeld()) {
        for (int i = 1; i <= f.Label2.ubound(); ++i) {
            if (f.Label2.isLoaded(i)) {
                emptyField(f.Label2(i), k);
            }
        }
    }
    f.SaveData();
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

void Form1::ClearToOrder() {
    OrderLesson = 0;
    OrderTotal = 0;
    Label1(318).setCaption(QStringLiteral("0%"));
    clearField(*this, kOrderField);
    OrderRes();
}

}  // namespace Didede
