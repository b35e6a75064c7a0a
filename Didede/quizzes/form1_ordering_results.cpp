// Sentence ordering's results: the slot marker on the next open slot, the accuracy of a finished
// sentence kept in field 12 of its record (and the lesson saved), the message that says whether it
// passed, and the results panel counted again from every record of the lesson.
#include <algorithm>
#include <cmath>

#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::val;

namespace {

constexpr int kOrderField = 12;
// Where the average per sentence stands at the least: the left of its caption at design.
constexpr float kAverageColumn = 6720;

// A lesson score at least three characters wide: "007", "085", "100".
QString threeDigits(long long n) {
    QString text = QString::number(n);
    if (text.size() == 2) {
        text.prepend(QLatin1Char('0'));
    } else if (text.size() == 1) {
        text.prepend(QStringLiteral("00"));
    }
    return text;
}

// `item` placed after `before` on its row, `gap` twips (times the scale) between them.
void after(platform::forms::Control& item, const platform::forms::Control& before, float gap,
           float r) {
    item.setLeft(before.left() + before.width() + gap * r);
}

}  // namespace

void Form1::SentenceOrderDone() {
    const int words = static_cast<int>(SenWordCount.toVal());
    int found = 0;
    for (int k = static_cast<int>(OrderSlotIndex.toVal()) + 1; k <= words; ++k) {
        if (OrderLine(k).isVisible()) {
            found = k;
            break;
        }
    }
    if (found > 0) {
        OrderSlotIndex = found;
    }
    const float r = DpiRatio;
    const Label& slot = OrderLabel(static_cast<int>(OrderSlotIndex.toVal()));
    Label1(68).setLeft(slot.left() + slot.width() / 2 - 60 * r);
    Label1(68).setTop(slot.top() + slot.height() / 2 - 60 * r);
    // Over the sentence's labels: a short slot is narrower than the marker, and the next word's
    // label would cut it. A finished sentence has no slot to point at: its last word would carry
    // the marker.
    Label1(68).zOrder(0);
    Label1(68).setVisible(found > 0);
    if (found > 0) {
        return;
    }

    // The sentence is finished. One without a word to place has nothing to rate: it is done at
    // 100, whatever the count left from the sentence before.
    Picture7(1).setVisible(true);
    const double n = TestWordCount.toVal();
    const double w = OrderWrongCount.toVal();
    OrderAccuracy = n > 0 ? std::floor(100 * (n / (n + w))) : 100.0;
    const QString accuracy = OrderAccuracy.toText();
    Label1(248).setCaption(accuracy + QStringLiteral("%"));

    const int current = static_cast<int>(f.toVal());
    if (current >= 1 && BasicLabel.isLoaded(current)) {
        const QString old = BasicLabel(current).caption();
        const QString record = lessons::replaceRecordField(old, kOrderField, accuracy);
        if (record != old) {
            BasicLabel(current).setCaption(record);
            // A filtered view writes the whole lesson's copy at the index it keeps for the record.
            if (WholeLessonCopiesHeld()) {
                const size_t at = static_cast<size_t>(current);
                const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
                if (whole >= 1 && Label2.isLoaded(whole)) {
                    Label2(whole).setCaption(record);
                }
            }
            SaveData();
        }
    }
    OrderRes();

    if (!OrderPassed(OrderAccuracy.toVal())) {
        Label1(61).setCaption(QStringLiteral("本句正确率：") + accuracy +
                              QStringLiteral("%，低于句子完成标准（正确率") +
                              OrderRightRes.toText() +
                              QStringLiteral("%），您未能完成本句排序，请点击页面空白处重做"));
    } else if (Label1(249).caption() != Label1(251).caption()) {
        Label1(61).setCaption(QStringLiteral("本句正确率：") + accuracy +
                              QStringLiteral("%，您已完成本句排序，请点击页面空白处进入下一句"));
    } else {
        Label1(61).setCaption(
            QStringLiteral("本句正确率：") + accuracy +
            QStringLiteral("%，恭喜您已完成本课全部句子的排序，如需重新进行测试点击“再次测试”。"));
    }

    // The message under the Chinese line, the results under the message.
    Picture7(1).setWidth(Label1(61).width() + 260 * r);
    ModeShape(12).setWidth(Picture7(1).width());
    Label1(120).setTop(SenChineseLabel.top());
    Label1(121).setTop(Label1(120).top());
    Picture7(1).setTop(SenChineseLabel.top() + SenChineseLabel.height() + 138 * r);
    Picture7(55).setTop(Picture7(1).top() + Picture7(1).height() + 60 * r);
}

void Form1::OrderRes() {
    const float r = DpiRatio;
    const int current = static_cast<int>(f.toVal());
    const QString stored =
        current >= 1 ? lessons::recordField(BasicLabel(current).caption(), kOrderField) : QString();

    Picture7(55).setTop(Picture7(1).isVisible()
                            ? Picture7(1).top() + Picture7(1).height() + 60 * r
                            : Label1(120).top() + Label1(120).height() + 135 * r);

    // The current sentence's accuracy and its mark.
    const bool done = !stored.isEmpty();
    const bool passed = done && OrderPassed(val(stored));
    Label1(248).setCaption(done ? stored + QStringLiteral("%") : QStringLiteral("-"));
    Label1(255).setCaption(passed ? QStringLiteral("（完成）") : QString());
    IconImage(58).setVisible(passed);

    // The clicks the stored accuracy stands for (5 words at 71% took 7).
    Label1(246).setCaption(TestWordCount.toText());
    OrderClickCount = 0;
    if (!done) {
        Label1(247).setCaption(QStringLiteral("0"));
    } else if (val(stored) != 0) {
        Label1(247).setCaption(QString::number(
            static_cast<long long>(std::floor(TestWordCount.toVal() / (val(stored) / 100)))));
    }

    // The passed sentences of the lesson and their averages.
    const int sentences = static_cast<int>(val(SenCountLabel.caption()));
    Label1(251).setCaption(SenCountLabel.caption());
    Label1(249).setCaption(QStringLiteral("0"));
    double total = 0;
    long long count = 0;
    for (int i = 1; i <= sentences; ++i) {
        const double accuracy = val(lessons::recordField(BasicLabel(i).caption(), kOrderField));
        if (OrderPassed(accuracy)) {
            total += accuracy;
            ++count;
            Label1(249).setCaption(QString::number(count));
            Label1(253).setCaption(
                QString::number(static_cast<long long>(std::floor(total / count))) +
                QStringLiteral("%"));
        }
    }
    OrderTotal = total;
    // With no passed sentence the lesson has no average yet: both averages and the lesson's
    // score read nothing, rather than what another lesson (or the pass before a restart) left.
    Label1(318).setCaption(QStringLiteral("0%"));
    if (count > 0) {
        const long long average = static_cast<long long>(total) / count;
        OrderLesson = threeDigits(average);
        Label1(318).setCaption(QString::number(average) + QStringLiteral("%"));
    } else {
        OrderLesson = threeDigits(0);
        Label1(253).setCaption(QStringLiteral("0%"));
    }

    const bool lessonDone = Label1(251).caption() == Label1(249).caption();
    IconImage(59).setVisible(lessonDone);
    Label1(295).setVisible(lessonDone);
    form2().OrderRightSet(2).setVisible(false);

    if (count > 0 && sentences > 0) {
        Label1(257).setWidth(static_cast<float>(Picture7(56).width() * count / sentences));
        Label1(257).setVisible(true);
    } else {
        Label1(257).setVisible(false);
    }

    after(Label1(250), Label1(249), 75, r);
    after(Label1(251), Label1(250), 75, r);
    after(Label1(256), Label1(251), 75, r);
    after(Label1(294), Label1(256), 30, r);
    after(IconImage(59), Label1(294), 60, r);
    after(Label1(295), IconImage(59), 120, r);
    after(IconImage(58), Label1(248), 120, r);
    after(Label1(255), IconImage(58), 30, r);

    // The average per sentence after the room "（完成）" takes, shown or not, so that it neither
    // runs under the mark nor moves as sentences pass; the lesson's average after "再次测试"
    // when the lesson is complete. Neither goes left of its column.
    const QString mark = Label1(255).caption();
    Label1(255).setCaption(QStringLiteral("（完成）"));
    const float markEnd = Label1(255).left() + Label1(255).width();
    Label1(255).setCaption(mark);
    Label1(254).setLeft(std::max(kAverageColumn * r, markEnd + 120 * r));
    after(Label1(318), Label1(254), 60, r);
    float lessonColumn = Label1(244).left();
    if (Label1(295).isVisible()) {
        lessonColumn = std::max(lessonColumn, Label1(295).left() + Label1(295).width() + 240 * r);
    }
    Label1(252).setLeft(lessonColumn);
    after(Label1(253), Label1(252), 60, r);
}

}  // namespace Didede
