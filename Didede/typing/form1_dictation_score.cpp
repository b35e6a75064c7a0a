// A passed sentence of the dictation or of the reverse dictation: its score and the note box's
// text go into fields 5 and 4 of its record (and of the whole lesson's copy while a filtered view
// shows), the lesson is saved, and the lesson's dictation results are counted again from every
// record: scored count, total, average, progress strip. The last sentence scored opens the score
// window (only loaded while an exam runs) and hands over to the exam.
#include "Didede/exam/score_window.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "common/records.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::cStr;
using platform::runtime::val;

namespace {

constexpr int kNoteField = 4;
constexpr int kScoreField = 5;

// The lesson score three characters wide: "087", "005", "100".
QString threeDigits(long long n) {
    return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

}  // namespace

bool Form1::KeepSentenceScore() {
    const float r = DpiRatio;
    const QString score = SenFractionLabel.caption();
    S4 = score;
    Label1(305).setCaption(cStr(val(score)));
    Picture7(35).setLeft(Label1(305).left() + Label1(305).width() + 60 * r);
    Picture7(35).setVisible(true);

    // Fields 4 and 5 of the record; the note as typed cannot break the record.
    const int current = static_cast<int>(f.toVal());
    if (current >= 1 && BasicLabel.isLoaded(current)) {
        const QString note = common::protectSeparators(SenNoteText.text().trimmed(), u"*#^$@");
        QString record =
            lessons::replaceRecordField(BasicLabel(current).caption(), kNoteField, note);
        record = lessons::replaceRecordField(record, kScoreField, S4.toText());
        BasicLabel(current).setCaption(record);
        // A filtered view writes the whole lesson's copy at the index it keeps for the record.
        if (WholeLessonCopiesHeld()) {
            const size_t at = static_cast<size_t>(current);
            const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
            if (whole >= 1 && Label2.isLoaded(whole)) {
                Label2(whole).setCaption(record);
            }
        }
    }
    SaveData();

    // The lesson's results counted again from the records present.
    const int sentences = static_cast<int>(val(SenCountLabel.caption()));
    long long count = 0;
    double total = 0;
    for (int i = 1; i <= sentences && BasicLabel.isLoaded(i); ++i) {
        const QString stored = lessons::recordField(BasicLabel(i).caption(), kScoreField);
        if (!stored.isEmpty()) {
            ++count;
            total += val(stored);
        }
    }
    WriteCountLabel.setCaption(QString::number(count));
    WriteTotal = total;
    if (count > 0) {
        const long long average = static_cast<long long>(total) / count;
        Label1(306).setCaption(threeDigits(average));
        Label1(316).setCaption(QString::number(average));
        Label1(307).setCaption(cStr(total));
    }
    Label1(27).setCaption(WriteCountLabel.caption() + QStringLiteral(" / ") +
                          SenCountLabel.caption());
    const bool lessonDone = WriteCountLabel.caption() == SenCountLabel.caption();
    IconImage(36).setVisible(lessonDone);
    Label1(297).setVisible(lessonDone);
    Picture7(27).setLeft(SenModePicture.left() + 60 * r);
    PlacePassCountLabel();
    IconImage(26).setLeft(ProgressPicture.left() + ProgressPicture.width() + 120 * r);
    if (sentences > 0) {
        WidthPicture.setLeft(
            static_cast<float>(ProgressPicture.width() * count / sentences - WidthPicture.width()));
    }
    return lessonDone;
}

void Form1::OpenDictationScoreWindow() {
    // During an exam the window is only loaded; the exam's end reads the score.
    ScoreWindow& window = scoreWindow();
    if (Picture7(89).isVisible()) {
        window.load();
    } else {
        window.show(this);
    }
    window.wd2();
    window.Label1.setCaption(window.Label1.caption() + QStringLiteral("（空格关闭）"));
    WriteTestEnd();
}

}  // namespace Didede
