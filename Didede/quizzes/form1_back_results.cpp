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
    const QString score = SenFractionLabel.caption();
    const auto showNotice = [&] {
        Picture7(2).setVisible(true);
        PlaceBackNotice();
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

void Form1::PlaceBackNotice() {
    const float r = DpiRatio;
    platform::forms::Label& text = Label1(64);
    platform::forms::PictureBox& notice = Picture7(2);
    const platform::forms::PictureBox& input = Picture7(3);
    notice.setLeft(input.left());
    notice.setTop(input.top() + input.height() + 90 * r);
    // One line, or more within the input area's width when one would pass it.
    const float room = input.width() - 260 * r;
    text.setWordWrap(false);
    if (text.width() > room) {
        text.setWidth(room);
        text.setWordWrap(true);
    }
    notice.setWidth(text.width() + 260 * r);
    notice.setHeight(text.top() + text.height() + 75 * r);
    ModeShape(14).setWidth(notice.width());
    ModeShape(14).setHeight(notice.height());
    // The score strip under the input area, and under the notice while it shows.
    const float above =
        notice.isVisible() ? notice.top() + notice.height() : input.top() + input.height();
    Picture7(27).setTop(BackModePicture.top() + above + 90 * r);
    // The strip belongs to the window, not to the panel: in front of the panel it stands on.
    Picture7(27).zOrder(0);
}

}  // namespace Didede
