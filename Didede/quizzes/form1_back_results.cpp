// Reverse dictation's score: in the test mode a finished sentence that has no score yet is judged
// against the pass score; a pass is kept in field 5 of its record (with the note in field 4) and
// saved, the lesson's dictation results are counted again, and the sentence that scores the last
// unscored one of the lesson opens the score window (only loaded while an exam runs).
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::val;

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

    // The pass: kept in the lesson, the lesson's results counted again.
    const bool lessonDone = KeepSentenceScore();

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
        OpenDictationScoreWindow();
    }
}

}  // namespace Didede
