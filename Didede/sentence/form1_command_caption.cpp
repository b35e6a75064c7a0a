// The lesson-end wording: the captions of the seven lesson-end buttons, the words the last-sentence
// notices put in their middle and the two lesson-end hints follow the tick of "自动跳转下一课",
// read afresh at every call; and the word panels' end-of-list buttons by the enabled states of
// the next-word and previous-word buttons, which the tips on a word that is not tested name.
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::CommandCaption() {
    const float r = DpiRatio;
    const bool nextLesson = form2().AutoNextLesson.isChecked();
    platform::forms::CommandButton* const sentenceEnds[] = {
        &SenBegainCommand,  &WriteCommand(0),     &WriteModeCommand(3),
        &WordBegainCommand, &OrderModeCommand(0), &BackModeCommand(0),
    };
    if (nextLesson) {
        SenEndAction = QStringLiteral("进入下一课");
        WordEndAction = QStringLiteral("进入下一课");
        for (platform::forms::CommandButton* button : sentenceEnds) {
            button->setCaption(QStringLiteral("下一课"));
        }
        VoiceModeCommand(0).setCaption(QStringLiteral("下一课"));
        Label1(131).setCaption(QStringLiteral("继续点击将进入下一课，点击“■”返回首句"));
        // Under the video panel's first-sentence button.
        Picture7(15).setWidth(Label1(131).width() + 140 * r);
        Picture7(15).setLeft(VideoBegainCommand.left() + Picture4.left() + VideoModePicture.left());
        Picture7(17).setTop(-2085 * r);
    } else {
        SenEndAction = QStringLiteral("返回首句");
        WordEndAction = QStringLiteral("返回首词");
        for (platform::forms::CommandButton* button : sentenceEnds) {
            button->setCaption(QStringLiteral("首句"));
        }
        VoiceModeCommand(0).setCaption(QStringLiteral("首词"));
        // Parked out of view to the left of the window.
        Picture7(15).setLeft(-4160 * r);
        Picture7(17).setTop(-3085 * r);
    }
    // Ordering's and the word panel's end buttons name the key that does what they do: Home goes
    // to the first sentence, PageDown at the end of the lesson takes the lesson-end step (in the
    // word panel the step to the first word or the next lesson).
    OrderModeCommand(0).setToolTipText(nextLesson ? QStringLiteral("快捷键：PageDown")
                                                  : QStringLiteral("快捷键：Home"));
    VoiceModeCommand(0).setToolTipText(QStringLiteral("快捷键：PageDown"));
    SetVideoNextTip();
    SetUntestedWordTips();
}

void Form1::SetCurrentNext() {
    // At the last word the end buttons stand in for the next-word buttons.
    if (Command1.isEnabled()) {
        Command6.setVisible(false);
        VoiceModeCommand(0).setVisible(false);
    } else {
        Command6.setCaption(form2().AutoNextLesson.isChecked() ? QStringLiteral("下一课")
                                                               : QStringLiteral("首词"));
        Command6.setVisible(true);
        VoiceModeCommand(0).setVisible(true);
        VoiceModeCommand(0).zOrder(0);  // over the disabled "下一词" in its place
    }
    // At the first word the look-alikes stand in for the previous-word button.
    if (Command5.isEnabled()) {
        Command5.setVisible(true);
        Command7(3).setVisible(false);
        Command7(4).setVisible(false);
    } else {
        Command5.setVisible(false);
        Command7(3).setVisible(true);
        Command7(4).setVisible(true);
    }
    SetUntestedWordTips();
}

void Form1::SetUntestedWordTips() {
    const auto standing = [](platform::forms::CommandButton& next,
                             platform::forms::CommandButton& end) {
        return end.isVisible() ? end.caption() : next.caption();
    };
    const QString tip = QStringLiteral(u"提示：当前单词非测试词，请点击“%1”开始测试");
    Label1(500).setCaption(tip.arg(standing(VoiceModeCommand(2), VoiceModeCommand(0))));
    Label1(501).setCaption(tip.arg(standing(Command1, Command6)));
}

}  // namespace Didede
