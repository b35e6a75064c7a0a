// Splitting the lesson into the record store: the first steps of every turn of the sentence loop.
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "common/records.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::val;

void Form1::ResetRecordScan() {
    recordScanBefore_ = 0;
    recordScanAfter_ = 1;
}

void Form1::SplitRecord(int i) {
    const QString lesson = LessonData.toText();

    // 1. Advance the scan to the "*" after record i. A lesson that ends without its "*" leaves
    // the rest of the turn without effect.
    recordScanBefore_ = recordScanAfter_;
    const qsizetype after = lesson.indexOf(QLatin1Char('*'), recordScanBefore_);
    recordScanAfter_ = after < 0 ? lesson.size() + 1 : after + 1;

    // 2. The control set of slot i, the first time a lesson needs it.
    if (i > LastSenCount.toVal()) {
        BasicLabel.load(i);
        EnglishTextLabel.load(i);
        Text2.load(i).setContextMenuEnabled(false);
        ChineseTextLabel.load(i);
        ChinesePointLabel.load(i);
        SenLine.load(i);
        HornImage.load(i);
        NoteImage.load(i);
        KeyImage.load(i);
        SenNumLabel.load(i);
        AllVoiceImage.load(i);
        Label3.load(i);
        AllChineseLabel.load(i);
        FlashImage.load(i);
    }
    if (after < 0) {
        return;
    }

    // 3-4. Record i, in the normal form, into the record store.
    const QString record =
        lessons::normaliseRecord(lesson.mid(recordScanBefore_, after - recordScanBefore_));
    BasicLabel(i).setCaption(record);

    // 5. The positions of the first 16 "#", and the dictation score when there is one.
    int* const hashPos[] = {&HashPos1,  &HashPos2,  &HashPos3,  &HashPos4,  &HashPos5,  &HashPos6,
                            &HashPos7,  &HashPos8,  &HashPos9,  &HashPos10, &HashPos11, &HashPos12,
                            &HashPos13, &HashPos14, &HashPos15, &HashPos16};
    qsizetype from = 0;
    for (int* slot : hashPos) {
        const qsizetype hit = from < 0 ? -1 : record.indexOf(QLatin1Char('#'), from);
        *slot = hit < 0 ? 0 : static_cast<int>(hit) + 1;  // 0: the record has no more "#"
        from = hit < 0 ? -1 : hit + 1;
    }
    const QString score = lessons::recordField(record, lessons::kDictationScoreField);
    if (!score.isEmpty()) {
        WriteCountLabel.setCaption(platform::runtime::cStr(val(WriteCountLabel.caption()) + 1));
        WriteTotal = WriteTotal.toVal() + val(score);
    }
}

void Form1::OpenLessonRecords() {
    ReadLessonFile();
    ApplyLessonFixUps();
    // The counters the loop needs, and the clearing of the previous lesson's scan.
    const int stars = common::countSeparators(LessonData.toText(), u'*');
    const int records = qMax(0, stars - 1);
    SenCountLabel.setCaption(QString::number(stars - 1));
    WriteCountLabel.setCaption(QStringLiteral("0"));
    WriteTotal = 0;
    ResetRecordScan();
    for (int i = 1; i <= records; ++i) {
        SplitRecord(i);
        AllSenCount = i;
    }
    if (records == 0) {
        AllSenCount = 0;
    }
    if (records > LastSenCount.toVal()) {
        LastSenCount = records;
    }
}

}  // namespace Didede
