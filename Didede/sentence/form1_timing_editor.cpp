// The timing editor "语音调整": steps the current sentence's start and end by a tenth of a second
// in their boxes, plays the span the boxes hold, writes the boxes into the record and saves, or
// shifts every sentence from the current one to the last by the same number of seconds. The
// boxes are read by their leading number; a number computed here is written back as number text
// ("." and at most 15 significant digits), a text typed into a box is written as typed when it is
// a number of seconds.
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::cStr;
using platform::runtime::val;

void Form1::WriteTimingBoxes() {
    const int current = static_cast<int>(f.toVal());
    if (current < 1 || !BasicLabel.isLoaded(current)) {
        return;
    }
    // A record keeps only times its player can seek to: a box's text when it is such a number of
    // seconds, else the box's leading number when that is one, else the time the record had. The
    // other fields keep their texts.
    const auto asField = [](const QString& text, const QString& old) {
        const QString typed = text.trimmed();
        if (lessons::isUsableFieldValue(lessons::kStartField, typed)) {
            return typed;
        }
        const QString number = cStr(val(text));
        return lessons::isUsableFieldValue(lessons::kStartField, number) ? number : old;
    };
    QString record = BasicLabel(current).caption();
    record = lessons::replaceRecordField(record, 2,
                                         asField(Text1(0).text(), lessons::recordField(record, 2)));
    record = lessons::replaceRecordField(record, 3,
                                         asField(Text1(1).text(), lessons::recordField(record, 3)));
    BasicLabel(current).setCaption(record);
    // A filtered view writes the whole-lesson copy that the save takes.
    if (WholeLessonCopiesHeld()) {
        const size_t at = static_cast<size_t>(current);
        const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
        if (whole >= 1 && Label2.isLoaded(whole)) {
            Label2(whole).setCaption(record);
        }
    }
}

void Form1::StepTimingBox(int box, double step) {
    Text1(box).setText(cStr(val(Text1(box).text()) + step));
}

void Form1::SaveTimingSpan() {
    WriteTimingBoxes();
    SaveData();
    SetFoc();
}

void Form1::PlayTimingSpan() {
    const double unit = Option3.value() ? 1000 : 1;
    S1 = val(Text1(0).text()) * unit;
    S2 = val(Text1(1).text()) * unit;
    // The play button ends an A-B repeat first (then the record's span plays); the sentence
    // plays on while the file is written.
    SenPlayCommand_Click();
    SetFoc();
    SaveTimingSpan();
}

void Form1::ShiftTimingToEnd() {
    const int count = static_cast<int>(val(SenCountLabel.caption()));
    if (count < 1) {
        return;
    }
    // The shown sentence is the first shifted (a number outside the lesson shows sentence 1).
    int current = static_cast<int>(f.toVal());
    if (current < 1 || current > count) {
        current = 1;
    }
    for (; current <= count; ++current) {
        f = current;
        ShowSentence();
        const double shift = val(Text1(7).text());
        Text1(0).setText(cStr(val(Text1(0).text()) + shift));
        Text1(1).setText(cStr(val(Text1(1).text()) + shift));
        WriteTimingBoxes();
    }
    // The last sentence stays current, so a second shift starts there.
    f = count;
    SaveData();
    SetFoc();
    platform::forms::MsgBox(QStringLiteral("修改完成"), platform::forms::vbInformation,
                            QStringLiteral("提示"));
}

}  // namespace Didede
