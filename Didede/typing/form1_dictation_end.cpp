// The dictation's word step and sentence end: after every finished word, and whenever a sentence
// becomes current, the box moves onto the next word still to be written (an underlined word);
// with none left the sentence is complete: the prompt shows and, in the test mode, the sentence is
// scored against the pass score and a pass is kept in the lesson. The prompt tells the learner how
// to go on in the way they have been working.
#include "Didede/layout/form1_layout_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/files/paths.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;
using platform::runtime::val;

namespace {

const int kBlack = platform::forms::rgb(0, 0, 0);

void playSound(const char* name) {
    platform::media::InterfaceSound::shared().play(
        platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\") + QLatin1String(name)));
}

bool inTestMode(const Form1& f) {
    return equalsOrUnevaluable(f.WriteTestMode, 1);
}

void hideLevelStrip() {
    if (platform::forms::Forms::exists<Form26>()) {
        form26().hide();
    }
}

// The prompt panel as wide as its text, shown, the results strip under it.
void showPrompt(Form1& f) {
    const float r = f.DpiRatio;
    f.Picture7(5).setWidth(f.Label1(72).width() + 180 * r);
    f.ModeShape(15).setWidth(f.Picture7(5).width());
    f.Picture7(5).setVisible(true);
    f.Picture7(27).setTop(f.SenModePicture.top() + f.Picture7(5).top() + f.Picture7(5).height() +
                          90 * r);
}

// The prompt texts while a next sentence exists, by how the last word was finished.
QString nextSentenceText(int key) {
    switch (key) {
        case 1:
            return QStringLiteral(
                "句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子");
        case 3:
            return QStringLiteral(
                "句子提示完成，请继续点击“提示”按钮进入下一句，或点击“重置”按钮重做当前句子");
        case 4:
            return QStringLiteral(
                "句子填写完成，请继续按右方向键进入下一句，或按住左方向键重做当前句子");
        case 5:
            return QStringLiteral("句子提示完成，请继续按F6键进入下一句，或按F12键重做当前句子");
        case 6:
        case 9:
            return QStringLiteral(
                "句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子");
        case 7:
            return QStringLiteral("句子填写完成，请继续按F8键进入下一句，或按F12键重做当前句子");
        case 8:
            return QStringLiteral("句子填写完成，请继续按F5键进入下一句，或按F12键重做当前句子");
        case 10:
            return QStringLiteral("句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子");
        case 11:
            return QStringLiteral("句子填写完成，请继续按“=”键进入下一句，或按F12键重做当前句子");
        default:
            return QStringLiteral("句子拼写完成，请按空格键进入下一句，或按F12键重做");
    }
}

// The head and tail around the end action at the last sentence.
std::pair<QString, QString> lastSentenceText(int key) {
    switch (key) {
        case 1:
            return {QStringLiteral("句子填写完成，当前句为最后一句，继续点击“填写”按钮将"),
                    QStringLiteral("，点击“重置”按钮可以重做")};
        case 3:
            return {QStringLiteral("句子提示完成，当前句为最后一句，继续点击“提示”按钮将"),
                    QStringLiteral("，点击“重置”按钮可以重做")};
        case 4:
            return {QStringLiteral("句子填写完成，当前句为最后一句，继续按右方向键将"),
                    QStringLiteral("，按住左方向键可以重做")};
        case 5:
            return {QStringLiteral("句子提示完成，当前句为最后一句，继续按F6键将"),
                    QStringLiteral("，按F12键可以重做")};
        case 6:
        case 9:
            return {QStringLiteral("句子提示完成，当前句为最后一句，点击页面空白处将"),
                    QStringLiteral("，点击“重置”按钮可以重做")};
        case 7:
            return {QStringLiteral("句子填写完成，当前句为最后一句，继续按F8键将"),
                    QStringLiteral("，按F12键可以重做")};
        case 8:
            return {QStringLiteral("句子填写完成，当前句为最后一句，继续按F5键将"),
                    QStringLiteral("，按F12键可以重做")};
        case 10:
            return {QStringLiteral("句子填写完成，当前句为最后一句，继续按“\\”键将"),
                    QStringLiteral("，按F12键可以重做")};
        case 11:
            return {QStringLiteral("句子填写完成，当前句为最后一句，继续按“=”键将"),
                    QStringLiteral("，按F12键可以重做")};
        default:
            return {QStringLiteral("句子拼写完成，当前句为最后一句，按空格键将"),
                    QStringLiteral("，按F12键可以重做")};
    }
}

}  // namespace

void Form1::SetWritePicture() {
    const float r = DpiRatio;
    Label1(90).setCaption(Label1(89).caption() != QStringLiteral("*")
                              ? QStringLiteral("，按W键重写错词")
                              : QString());
    // An unset or unknown way of finishing reads as typing.
    const QString keyText = FillDoneKey.toText();
    const int key = keyText.isEmpty() ? 2 : static_cast<int>(val(keyText));
    if (SenNextCommand.isEnabled()) {
        Label1(72).setCaption(nextSentenceText(key) + Label1(90).caption());
    } else {
        SenEndAction = form2().AutoNextLesson.isChecked() ? QStringLiteral("进入下一课")
                                                          : QStringLiteral("返回首句");
        const auto [head, tail] = lastSentenceText(key);
        Label1(72).setCaption(head + SenEndAction + tail + Label1(90).caption());
    }
    Picture7(5).setWidth(Label1(72).width() + 180 * r);
    ModeShape(15).setWidth(Picture7(5).width());
}

void Form1::WriteSenEnd() {
    const float r = DpiRatio;
    const bool dictation = equalsOrUnevaluable(ModeIndex, 4);

    // The per-word state of the word just left.
    for (int k : {5, 38, 34, 37}) {
        Picture7(k).setVisible(false);
    }
    WordEditMode = false;
    WordDoneCount = 0;
    wnt = 0;

    // The cue panel back to its base size; its cues wait again.
    WordCuePicture.setWidth(1935 * r);
    SetOrderWidth();
    Shape1.setWidth(WordCuePicture.width());
    ModeShape(17).setWidth(WordCuePicture.width() - 45 * r);
    SetCueStart();

    // The next word still to be written, after the word just finished.
    const int count = static_cast<int>(SenWordCount.toVal());
    bool found = false;
    for (int i = static_cast<int>(WriteWordIndex.toVal()) + 1;
         i <= count && WriteWordLabel.isLoaded(i); ++i) {
        if (const int done = static_cast<int>(WriteWordIndex.toVal());
            done >= 1 && WriteWordLabel.isLoaded(done)) {
            WriteWordLabel(done).setForeColor(kBlack);
            WriteWordLine(done).setVisible(false);
        }
        if (!WriteWordLine(i).isVisible()) {
            continue;
        }
        const Label& next = WriteWordLabel(i);
        WriteWordText.setVisible(false);
        hideLevelStrip();
        WriteWordText.setLeft(next.left());
        WriteWordText.setVisible(true);
        if (dictation) {
            // The word becomes the current word a moment later; the strip stands beside the box.
            Timer25(48).setEnabled(false);
            Timer25(48).setEnabled(true);
            Form26& strip = form26();
            strip.setLeft(left() + SenModePicture.left() + WriteWordText.left() + 15 * r);
            strip.setTop(top() + SenModePicture.top() + WriteWordText.top() +
                         WriteWordText.height() / 2 - strip.height() / 2);
            if (TM50.toText() == QStringLiteral("1")) {
                strip.showWithoutActivation(this);
            }
            SetFoc();
        }
        WriteWordText.setTop(next.top());
        WriteWordText.setWidth(std::max(next.width(), Label1(60).width()));
        WriteWordText.setHeight(next.height());
        WriteWordIndex = i;
        found = true;
        break;
    }
    Text1(2).move(WriteWordText.left(), WriteWordText.top(), WriteWordText.width(),
                  WriteWordText.height());

    if (!found) {
        WriteWordText.setVisible(false);
    }
    layout::makeRoomAroundDictationBox(*this);
    if (!found) {
        // The sentence is complete.
        WriteWordText.setVisible(false);
        hideLevelStrip();
        WriteCommand(5).setEnabled(false);
        SetWritePicture();
        Picture7(5).setVisible(true);
        Picture7(27).setTop(SenModePicture.top() + Picture7(5).top() + Picture7(5).height() +
                            90 * r);
        for (int k : {38, 34, 37, 33}) {
            Picture7(k).setVisible(false);
        }
        WordEditMode = false;
        if (WriteWordModePicture.isVisible()) {
            WriteWordModePicture.setFocus();
        }
        // Only the dictation sounds and scores its sentences: another mode showing a sentence
        // without words to write neither plays nor stores nor moves on.
        if (dictation) {
            playSound("SenDone.wav");
        }
        if (dictation && inTestMode(*this)) {
            if (!S4.toText().isEmpty()) {
                // Passed before: the stored score stays and the next sentence follows.
                if (SenNextCommand.isEnabled()) {
                    SenNextCommand_Click();
                }
            } else {
                const QString score = SenFractionLabel.caption();
                const QString head = QStringLiteral("您的本句得分为") + score;
                if (val(score) < SetFraction.toVal()) {
                    Label1(72).setCaption(head + QStringLiteral("分，低于设定的过关分数") +
                                          SetFraction.toText() +
                                          QStringLiteral("分，您未能过关，请按空格键重做当前句子"));
                    showPrompt(*this);
                    playSound("SenWrong.wav");
                } else {
                    const bool lessonDone = KeepSentenceScore();
                    if (lessonDone) {
                        Label1(72).setCaption(
                            head + QStringLiteral("分，恭喜您已完成本课听写，如需重新测试请点击"
                                                  "“再次测试”或按Ctrl键"));
                    } else if (SenNextCommand.isEnabled()) {
                        Label1(72).setCaption(
                            head + QStringLiteral("分，您已完成本句听写，请按空格键进入下一句"));
                    } else {
                        Label1(72).setCaption(
                            head +
                            QStringLiteral("分，您已完成本句听写，当前句为最后一句，按空格键可以") +
                            SenEndAction);
                    }
                    showPrompt(*this);
                    if (lessonDone) {
                        OpenDictationScoreWindow();
                    }
                }
            }
        }
    }

    // In every case, last.
    if (WriteWordText.isVisible() && dictation) {
        SetFoc();
    }
    if (!Picture7(5).isVisible() && !CueKeyHeld) {
        Timer20.setEnabled(true);
    }
    if (dictation) {
        CueWordIndex = WriteWordIndex;
        SenWordIndex = CueWordIndex;
        GetWordToken();
        CurrentWord = WordLemma;
    }
    if (Picture7(5).isVisible() && WriteWordIndex.toVal() == count && count >= 1 &&
        WriteWordLabel.isLoaded(count)) {
        WriteWordLabel(count).setForeColor(kBlack);
        WriteWordLine(count).setVisible(false);
    }
    WriteCommand(4).setVisible(inTestMode(*this) || !WriteCommand(5).isEnabled());
}

}  // namespace Didede
