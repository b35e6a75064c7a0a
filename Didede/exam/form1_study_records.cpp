// The sentence study records: a moment after a sentence becomes current (Timer25(46)), SenStudyAdd
// counts one study of it, in the record's study count (field 13, saved at once), in the lists of
// the sentences studied ever and today, in SpokenNum and in the six sentence counters of the
// statistics panel, and shows the new count in the study-count strip. The same sentence twice in
// a row counts once. A double click on a horn shows the strip's count (Timer25(47)).
#include "Didede/lessons/lesson_record.h"
#include "Didede/startup/study_data.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

constexpr int kStudyCountField = 13;

// Adds 1 to a counter label; a caption that is no number counts as 0.
void addOne(platform::forms::Label& counter) {
    const double value = platform::runtime::cDbl(counter.caption().trimmed()).value_or(0);
    counter.setCaption(platform::runtime::cStr(value + 1));
}

// Adds `id` to a study list unless it is there; true when it was new. A list without its leading
// "*" (never read) starts as the empty list, so that every lookup finds whole ids.
bool addToList(Variant& list, const QString& id) {
    QString text = list.toText();
    if (!text.startsWith(QLatin1Char('*'))) {
        text.prepend(startup::emptyStudyList());
    }
    if (startup::studyListContains(text, id)) {
        list = text;
        return false;
    }
    text += startup::safeStudyEntry(id) + QLatin1Char('*');
    list = text;
    return true;
}

}  // namespace

void Form1::SenStudyAdd() {
    const bool again = CurrentStudyId.toText() == LastStudyId.toText();
    // A sentence reached from the new-word list while its sentence tip is closed is not studied.
    const bool fromWordList = equalsOrUnevaluable(ModeIndex, 1) &&
                              equalsOrUnevaluable(SeeMode, 2) && !Picture7(49).isVisible();
    if (!again && !fromWordList) {
        const QString id = NodeIndex.toText() + StartSenIndex.toText();
        if (addToList(SenStudyData, id)) {
            addOne(Label1(167));
            addOne(Label1(201));
        }
        if (addToList(SenStudyData2, id)) {
            addOne(Label1(282));
            addOne(Label1(279));
        }
        SpokenNum = SpokenNum.toVal() + 1;
        Label1(164).setCaption(SpokenNum.toText());
        addOne(Label1(202));
        CountSentenceStudy();
    }
    LastStudyId = CurrentStudyId;
}

void Form1::CountSentenceStudy() {
    const int current = static_cast<int>(f.toVal());
    if (current < 1 || !BasicLabel.isLoaded(current)) {
        return;
    }
    const QString old = BasicLabel(current).caption();
    const double count =
        platform::runtime::cDbl(lessons::recordField(old, kStudyCountField).trimmed()).value_or(0) +
        1;
    SenStudyNum = count;
    // A record without its field 14 is damaged: its count is not written into it.
    if (old.count(QLatin1Char('#')) <= kStudyCountField) {
        return;
    }
    const QString record =
        lessons::replaceRecordField(old, kStudyCountField, platform::runtime::cStr(count));
    BasicLabel(current).setCaption(record);

    // A filtered view writes the whole-lesson copy at the index it keeps for the record; a record
    // whose place in the lesson is unknown is counted in the view only, and nothing is saved.
    bool save = true;
    if (WholeLessonCopiesHeld()) {
        const size_t at = static_cast<size_t>(current);
        const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
        if (whole >= 1 && Label2.isLoaded(whole)) {
            Label2(whole).setCaption(record);
        } else {
            save = false;
        }
    }
    if (save) {
        SaveData();
    }

    // The strip shows the new count, its "]" after the digits and its width fitted.
    const float r = DpiRatio;
    Form32& strip = form32();
    const QString studied = lessons::recordField(record, kStudyCountField);
    strip.Label2.setCaption(studied.isEmpty() ? QStringLiteral("0") : studied);
    strip.Label1(1).setLeft(strip.Label2.left() + strip.Label2.width() + 30 * r);
    strip.setWidth(strip.Label1(1).left() + strip.Label1(1).width() + 30 * r);
}

void Form1::StudyCountMessage() {
    platform::forms::MsgBox(form32().Label2.caption(), platform::forms::vbOKOnly);
}

}  // namespace Didede
