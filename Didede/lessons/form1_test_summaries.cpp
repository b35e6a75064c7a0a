// The test result summaries of the lesson opening: the word-fill, meaning-choice and
// listen-and-choose panels recount their figures from the result marks the tests write into the
// lesson's records. Nothing of them is stored.
#include <cmath>

#include "Didede/quizzes/pass_marks.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

// One panel: its two marks, where its total is counted, its controls and the gaps of its pass
// label and icon (in twips).
struct SummaryPanel {
    const char16_t* rightMark;
    const char16_t* wrongMark;
    platform::forms::Label Form1::*total;
    int correct, tested, progress, accuracy;
    int track, fill;
    int icon, link, pass;
    float passGap, iconGap;
    bool placedBeforeBar;
};

const SummaryPanel kPanels[] = {
    // Word fill.
    {u"（拼写正确）", u"（出错或查看提示）", &Form1::WordCountLabel, 310, 314, 299, 312, 76, 77, 34,
     262, 303, 105, 30, false},
    // Meaning choice.
    {u"（选择正确）", u"（选择错误）", &Form1::WordCountLabel, 339, 327, 334, 340, 79, 80, 62, 330,
     322, 105, 30, false},
    // Listen-and-choose.
    {u"（正确）", u"（错误）", &Form1::SenCountLabel, 365, 353, 360, 366, 87, 88, 75, 356, 348, 60,
     60, true},
};

}  // namespace

void Form1::ShowTestSummaries() {
    const QString lesson = LessonData.toText();
    const float r = DpiRatio;
    for (const SummaryPanel& p : kPanels) {
        // Every mark counts, wherever it stands in the text.
        const qsizetype right = lesson.count(QString::fromUtf16(p.rightMark));
        const qsizetype tested = lesson.count(QString::fromUtf16(p.wrongMark)) + right;
        Label1(p.correct).setCaption(QString::number(right));
        Label1(p.tested).setCaption(QString::number(tested));
        const QString total = (this->*p.total).caption();
        Label1(p.progress).setCaption(QString::number(tested) + QStringLiteral(" / ") + total);
        // The share cut off, not rounded; nothing tested leaves "-".
        Label1(p.accuracy).setCaption(QStringLiteral("-"));
        if (tested != 0) {
            const double share = static_cast<double>(right) / static_cast<double>(tested) * 100;
            Label1(p.accuracy)
                .setCaption(platform::runtime::cStr(std::floor(share)) + QStringLiteral("%"));
        }
        auto placePassLabel = [&] {
            platform::forms::Label& progress = Label1(p.progress);
            platform::forms::Label& pass = Label1(p.pass);
            pass.setLeft(progress.left() + progress.width() + p.passGap * r);
            IconImage(p.icon).setLeft(pass.left() + pass.width() + p.iconGap * r);
            placeRetestLink(*this, p.icon);
        };
        if (p.placedBeforeBar) {
            placePassLabel();
        }
        // The fill's right edge at the tested share of the track; a total of 0 keeps it.
        const double count = platform::runtime::val(total);
        if (count != 0) {
            platform::forms::PictureBox& fill = Picture7(p.fill);
            fill.setLeft(static_cast<float>(
                Picture7(p.track).width() * static_cast<double>(tested) / count - fill.width()));
        }
        // A test with nothing to test is not passed: a lesson without new words showed "0 / 0",
        // the pass tick and "再次测试" before a word was written.
        const bool complete = count != 0 && count == static_cast<double>(tested);
        IconImage(p.icon).setVisible(complete);
        Label1(p.link).setVisible(complete);
        if (!p.placedBeforeBar) {
            placePassLabel();
        }
    }
}

}  // namespace Didede
