// Reverse dictation's score: in the test mode a finished sentence that has no score yet is judged
// against the pass score; a pass is kept in field 5 of its record (with the note in field 4) and
// saved, the lesson's dictation results are counted again, and the sentence that scores the last
// unscored one of the lesson opens the score window (only loaded while an exam runs).
#include "Didede/exam/score_window.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "common/records.h"
#include "platform/files/paths.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::cStr;
using platform::runtime::val;

namespace {

constexpr int kNoteField = 4;
constexpr int kScoreField = 5;

// The lesson score three characters wide: "087", "005", "100".
QString threeDigits(long long n) {
    QString text = QString::number(n);
    if (text.size() == 2) {
        text.prepend(QLatin1Char('0'));
    } else if (text.size() == 1) {
        text.prepend(QStringLiteral("00"));
    }
    return text;
}

}  // namespace

void Form1::BackResults() {
    // Practice scores nothing, and a sentence is scored once.
    if (!form2().BackTestSet(1).isChecked() || !S4.toText().isEmpty()) {
        return;
    }
    const float r = DpiRatio;
    const QString score = SenFractionLabel.caption();
    const auto showNotice = [&] {
        Picture7(2).setVisible(true);
        Picture7(27).setTop(SenModePicture.top() + Picture7(3).top() + 900 * r);
    };

    if (val(score) < SetFraction.toVal()) {
        Label1(64).setCaption(QStringLiteral("您的本句得分为") + score +
                              QStringLiteral("分，低于设定的过关分数") + SetFraction.toText() +
                              QStringLiteral("分，您未能过关，请按空格键重做当前句子"));
        showNotice();
        platform::media::InterfaceSound::shared().play(
            platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\SenWrong.wav")));
        return;
    }

    // The pass: shown after the sentence's score with its "（完成）" mark.
    S4 = score;
    Label1(305).setCaption(cStr(val(score)));
    Picture7(35).setLeft(Label1(305).left() + Label1(305).width() + 60 * r);
    Picture7(35).setVisible(true);

    // Fields 4 and 5 of the record; the note as typed cannot break the record.
    const int current = static_cast<int>(f.toVal());
    if (current >= 1 && BasicLabel.isLoaded(current)) {
        const QString note = common::protectSeparators(SenNoteText.text(), u"*#^$@");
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

    // The lesson's results counted again from the records shown.
    const int sentences = static_cast<int>(val(SenCountLabel.caption()));
    long long count = 0;
    double total = 0;
    for (int i = 1; i <= sentences; ++i) {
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

    const QString head = QStringLiteral("您的本句得分为") + score;
    if (lessonDone) {
        Label1(64).setCaption(
            head +
            QStringLiteral("分，恭喜您已完成本课听写，如需重新测试请点击“再次测试”或按Ctrl键"));
    } else if (SenNextCommand.isEnabled()) {
        Label1(64).setCaption(head + QStringLiteral("分，您已完成本句听写，请按空格键进入下一句"));
    } else {
        Label1(64).setCaption(
            head + QStringLiteral("分，您已完成本句听写，当前句为最后一句，按空格键可以") +
            SenEndAction);
    }
    showNotice();

    if (lessonDone) {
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
}

}  // namespace Didede
