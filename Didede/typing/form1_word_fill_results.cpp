// The word fill test's results: a test word completed in the test is scored once, its mark put
// into the word's token of the lesson record (right, or wrong when it was typed wrongly or helped
// by a letter, word or ordered cue) and saved at once; the test panel's counts, accuracy and
// progress follow. When every new word of the lesson is scored the test is finished: its score is
// the accuracy padded to three digits, the score window shows it, and in an exam the score is
// weighed into the exam's total and the exam goes on to listen-and-choose.
#include <cmath>

#include "Didede/exam/score_window.h"
#include "Didede/menus/form2.h"
#include "Didede/quizzes/pass_marks.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::val;

namespace {

const QString kNotSpelled = QStringLiteral("（未拼写）");
const QString kRight = QStringLiteral("（拼写正确）");
const QString kWrong = QStringLiteral("（出错或查看提示）");

// `record` with `mark` at the start of the fill result of token n (right after the token's third
// "$"). A token with fewer "$" gains them inside itself first, so the mark never lands in the
// next token. A token the record does not hold leaves it as it was.
QString withFillMark(const QString& record, int n, const QString& mark) {
    if (n < 1) {
        return record;
    }
    qsizetype p = -1;
    for (int i = 0; i < n; ++i) {
        p = record.indexOf(QLatin1Char('^'), p + 1);
        if (p < 0) {
            return record;
        }
    }
    const qsizetype q = record.indexOf(QLatin1Char('^'), p + 1);
    if (q < 0) {
        return record;
    }
    QString token = record.mid(p + 1, q - p - 1);
    while (token.count(QLatin1Char('$')) < 3) {
        token += QLatin1Char('$');
    }
    qsizetype at = -1;
    for (int i = 0; i < 3; ++i) {
        at = token.indexOf(QLatin1Char('$'), at + 1);
    }
    token.insert(at + 1, mark);
    return record.left(p + 1) + token + record.mid(q);
}

QString threeDigits(long long n) {
    QString text = QString::number(n);
    while (text.size() < 3) {
        text.prepend(QLatin1Char('0'));
    }
    return text;
}

QString count(double n) {
    return platform::runtime::cStr(n);
}

}  // namespace

void Form1::CurrentWordSave() {
    const float r = DpiRatio;
    // 1. Once per word.
    if (Label1(219).caption() != kNotSpelled) {
        return;
    }
    // 2-3. The mark into the record (and the whole lesson's copy a filtered view keeps).
    const QString mark = WordCueUsed ? kWrong : kRight;
    const int current = static_cast<int>(f.toVal());
    if (current >= 1 && BasicLabel.isLoaded(current)) {
        const QString record = withFillMark(BasicLabel(current).caption(),
                                            static_cast<int>(SenWordIndex.toVal()), mark);
        BasicLabel(current).setCaption(record);
        if (WholeLessonCopiesHeld()) {
            const size_t at = static_cast<size_t>(current);
            const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
            if (whole >= 1 && Label2.isLoaded(whole)) {
                Label2(whole).setCaption(record);
            }
        }
    }
    Label1(219).setCaption(mark);
    if (!WordCueUsed) {
        IconImage(60).setLeft(Label1(219).left() + Label1(219).width() + 15 * r);
        IconImage(60).setVisible(true);
        Label1(310).setCaption(count(val(Label1(310).caption()) + 1));
    }
    // 4. Written.
    Label1(314).setCaption(count(val(Label1(314).caption()) + 1));
    // 6.
    SaveData();
    // 7. The accuracy: the quotient first, then the percent, rounded down.
    const double right = val(Label1(310).caption());
    const double written = val(Label1(314).caption());
    if (Label1(310).caption() != QStringLiteral("0") &&
        Label1(314).caption() != QStringLiteral("0")) {
        Label1(312).setCaption(count(std::floor(right / written * 100)) + QStringLiteral("%"));
    }
    // 8. The progress and its bar; the pass label and the icon behind the progress.
    const double total = val(WordCountLabel.caption());
    Label1(299).setCaption(Label1(314).caption() + QStringLiteral(" / ") +
                           WordCountLabel.caption());
    if (total != 0) {
        Picture7(77).setLeft(
            static_cast<float>(Picture7(76).width() * written / total - Picture7(77).width()));
    }
    Label1(303).setLeft(Label1(299).left() + Label1(299).width() + 105 * r);
    IconImage(34).setLeft(Label1(303).left() + Label1(303).width() + 30 * r);
    placeRetestLink(*this, 34);

    // The test's end.
    if (written != total) {
        IconImage(34).setVisible(false);
        Label1(262).setVisible(false);
        return;
    }
    IconImage(34).setVisible(true);
    Label1(262).setVisible(true);
    Timer25(45).setEnabled(false);
    Timer25(45).setEnabled(true);
    NewWordLesson = threeDigits(static_cast<long long>(std::floor(right / written * 100)));

    const bool exam = Picture7(89).isVisible();
    ScoreWindow& window = scoreWindow();
    if (exam) {
        window.load();
    } else {
        window.show(this);
    }
    window.wd3();
    window.Label1.setCaption(window.Label1.caption() + QStringLiteral("（空格关闭）"));
    if (!exam) {
        return;
    }
    // In the exam: weighed, then listen-and-choose from the first sentence.
    Form2& m = form2();
    m.ReadAfterWrite.setChecked(false);
    TM34 = QStringLiteral("0");
    const double score = val(NewWordLesson.toText());
    platform::forms::MsgBox(
        QStringLiteral("句子填空得分：") + count(score) +
            QStringLiteral("分，请点击确定或按回车继续\r\n下一考试科目：听译练习"),
        platform::forms::vbOKOnly | platform::forms::vbInformation, QStringLiteral("提示"));
    TestNum = TestNum.toVal() + score * 0.1;
    window.unload();
    ModeIndex = 8;
    ModeSelect();
    PlaceTabHighlight();
    m.ClickModeNum(2).setChecked(true);
    m.ClickModeNum(0).setChecked(false);
    m.ClickModeNum(1).setChecked(false);
    TM27 = QStringLiteral("2");
    m.CueWordPlay.setVisible(false);
    m.SetReadInt.setVisible(false);
    SoundChineseModePicture.setVisible(true);
    m.CurrentClickMode(2).setVisible(true);
    ClickWordModeCommand(4).setVisible(false);
    ClickText();
    WordSoundStop();
    SenFrist();
}

}  // namespace Didede
