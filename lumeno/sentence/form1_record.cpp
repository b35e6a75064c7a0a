// Writing the current record back into the lesson text in memory. The record is put at its own
// place (between the "*" before and after it), never found again by its old text, so an equal
// record elsewhere in the lesson stays as it is. The separators of the lesson format that a user
// may have typed ("*" and "#") are stored as their full-width forms, so the lesson keeps its form.
// Times are written as the shortest decimal text of their number ("12.50" comes back as "12.5").
#include "lumeno/sentence/form1.h"
#include "lumeno/shell/form6.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

QString keepFormat(QString text) {
    return text.replace(QLatin1Char('*'), QChar(u'＊')).replace(QLatin1Char('#'), QChar(u'＃'));
}

}  // namespace

void Form1::SaveSentenceRecord() {
    using platform::runtime::cStr;
    Form6& main = form6();
    SenRecord = keepFormat(SenEnglishToSave) + QLatin1Char('#') + keepFormat(Label4.caption()) +
                QLatin1Char('#') + keepFormat(SenScore) + QLatin1Char('#') + QLatin1Char(' ') +
                keepFormat(Text2.text()) + QLatin1Char('#') + cStr(BritishStart) +
                QLatin1Char('#') + cStr(BritishEnd) + QLatin1Char('#') + cStr(AmericanStart) +
                QLatin1Char('#') + cStr(AmericanEnd);
    const QString& text = main.kewen;
    if (SenStartStar < 1 || SenStartStar > text.size() ||
        text.at(SenStartStar - 1) != QLatin1Char('*')) {
        return;  // no current record to write to
    }
    const int end = SenEndStar > SenStartStar ? SenEndStar : static_cast<int>(text.size()) + 1;
    NoteTyped = false;
    if (end == SenStartStar + 1) {
        return;  // an empty record (two "*" side by side) is no sentence: the lesson stays
    }
    main.kewen = text.left(SenStartStar) + SenRecord + text.mid(end - 1);
    const int found = main.kewen.indexOf(QLatin1Char('*'), SenStartStar);
    SenEndStar = found < 0 ? 0 : found + 1;
}

}  // namespace lumeno
