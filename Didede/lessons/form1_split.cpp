// Splitting the lesson into the record store: the first steps of every turn of the sentence loop.
#include <optional>

#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::val;

namespace {

// The value of a text of one to nine ASCII digits and nothing else (as Val reads it), without the
// general number reader: the counter and the scores of a lesson are such texts.
std::optional<qint64> wholeNumber(QStringView text) {
    const qsizetype n = text.size();
    if (n == 0 || n > 9) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// Asks the processor to bring `object` into the cache ahead of its use, for writing.
template <class T>
void prefetchForWriting(const T& object) {
    const char* const p = reinterpret_cast<const char*>(&object);
    for (size_t offset = 0; offset < sizeof(T); offset += 64) {
        __builtin_prefetch(p + offset, 1);
    }
}

// Val of `text`.
double numberOf(QStringView text) {
    const std::optional<qint64> whole = wholeNumber(text);
    return whole ? static_cast<double>(*whole) : val(text.toString());
}

}  // namespace

void Form1::ResetRecordScan() {
    // The whole lesson is cut in one go, so that each turn of the loop only hands its record
    // over: the text is walked once, in order, each record made while it is still in the cache.
    // The records are written into the memory of the captions the last opening replaced.
    const QString lesson = LessonData.toText();
    recordStars_ = lessons::cutLessonRecords(lesson, &cutRecords_);
    cutRecordNext_ = 0;
    // The cut counted every "*": the record count of the lesson file just read.
    notePendingRecordCount(lesson, qMax(0, recordStars_ - 1));
}

void Form1::SplitRecord(int i) {
    SplitRecord(i, LastSenCount.toVal());
}

void Form1::SplitRecord(int i, double controlSets) {
    // Advance the scan to the "*" after record i. A lesson that ends without its "*" leaves
    // the rest of the turn without effect.
    const bool found = cutRecordNext_ < cutRecords_.size();
    lessons::CutRecord* const cut = found ? &cutRecords_[cutRecordNext_++] : nullptr;

    // The control set of slot i, the first time a lesson needs it.
    if (i > controlSets) {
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
    if (!found) {
        return;
    }

    // Record i, in the normal form, into the record store; the cut hands over the places of
    // its fields, so the record is not searched again. Its dictation score is read first: the
    // record store gives back the caption it held, whose memory the next cut writes into.
    const QStringView scoreField = cut->fieldView(lessons::kDictationScoreField);
    const bool scored = !scoreField.isEmpty();
    const double score = scored ? numberOf(scoreField) : 0;
    BasicLabel(i).exchangeCaption(cut->record);

    // The positions of the first 16 "#" (0: the record has no more "#"), and the dictation
    // score when there is one.
    int* const hashPos[] = {&HashPos1,  &HashPos2,  &HashPos3,  &HashPos4,  &HashPos5,  &HashPos6,
                            &HashPos7,  &HashPos8,  &HashPos9,  &HashPos10, &HashPos11, &HashPos12,
                            &HashPos13, &HashPos14, &HashPos15, &HashPos16};
    for (size_t k = 0; k < cut->hashPos.size(); ++k) {
        *hashPos[k] = cut->hashPos[k];
    }
    if (scored) {
        const QString count = WriteCountLabel.caption();
        const std::optional<qint64> whole = wholeNumber(count);
        WriteCountLabel.setCaption(whole ? QString::number(*whole + 1)
                                         : platform::runtime::cStr(val(count) + 1));
        WriteTotal = WriteTotal.toVal() + score;
    }
}

void Form1::OpenLessonRecords() {
    ReadLessonFile();
    ApplyLessonFixUps();
    // The clearing of the previous lesson's scan, and the counters the loop needs.
    ResetRecordScan();
    const int stars = recordStars_;
    const int records = qMax(0, stars - 1);
    SenCountLabel.setCaption(QString::number(stars - 1));
    WriteCountLabel.setCaption(QStringLiteral("0"));
    WriteTotal = 0;
    // The record store's labels lie apart in memory, each one a miss of the cache when its caption
    // is set: the turns ahead are fetched while this one works.
    constexpr int kAhead = 8;
    const double controlSets = LastSenCount.toVal();
    const int loaded = static_cast<int>(controlSets);
    for (int i = 1; i <= records; ++i) {
        if (i + kAhead <= loaded) {
            prefetchForWriting(BasicLabel(i + kAhead));
        }
        SplitRecord(i, controlSets);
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
