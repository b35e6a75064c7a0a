// The controls the later steps of the current-sentence routine reset, fill and place, made here
// when no other part of the design has made them: the notices of the study panels (each a small
// hidden panel holding its text), the Chinese and mask labels, the timing editor's boxes, the
// dictation's fill and skip buttons, and the two delays of the routine (Timer25(7), Timer25(9)).
#include "Didede/state/form1.h"

namespace Didede {

using platform::forms::Control;
using platform::forms::Label;
using platform::forms::PictureBox;

namespace {

// A member made here only when the design has not made it; true when it was made now.
template <class T>
bool madeHere(platform::forms::ControlArray<T>& array, int index) {
    if (array.isLoaded(index)) {
        return false;
    }
    array.add(index);
    return true;
}

// A label of `panel` with `caption`, sized to it.
void textLabel(Form1& form, int index, Control& panel, const QString& caption, float left,
               float top) {
    if (!madeHere(form.Label1, index)) {
        return;
    }
    Label& label = form.Label1(index);
    if (&panel != &form) {
        label.setContainer(&panel);
    }
    label.setCaption(caption);
    label.setAutoSize(true);
    label.setBackStyle(0);
    label.move(left, top);
}

// A hidden notice panel of `panel` holding the label `text` with `caption`.
void notice(Form1& form, int index, Control& panel, int text, const QString& caption, float left,
            float top) {
    if (madeHere(form.Picture7, index)) {
        PictureBox& box = form.Picture7(index);
        if (&panel != &form) {
            box.setContainer(&panel);
        }
        box.move(left, top, 4200, 375);
        box.setVisible(false);
    }
    if (text > 0) {
        textLabel(form, text, form.Picture7(index), caption, 90, 75);
    }
}

}  // namespace

void Form1::DesignSentenceClosingControls() {
    // The counters of reverse dictation, recall and free spelling, and of the two word panels.
    textLabel(*this, 83, BackModePicture, QStringLiteral("1 / 1"), 7200, 120);
    textLabel(*this, 43, ClickWordModePicture, QStringLiteral("1 / 1"), 7200, 120);
    textLabel(*this, 10, WriteModePicture, QStringLiteral("1 / 1"), 7200, 120);
    textLabel(*this, 49, CurrentWordModePicture, QStringLiteral("1 / 5"), 7200, 120);
    textLabel(*this, 147, VoiceModePicture, QStringLiteral("1 / 5"), 7200, 120);
    textLabel(*this, 3, WriteModePicture, QStringLiteral("英文："), 600, 640);

    // The Chinese and mask labels of the panels (the mask is set at each sentence).
    const struct {
        int index;
        Control& panel;
    } chinese[] = {{114, SenModePicture},         {115, WriteWordModePicture},
                   {116, BackModePicture},        {117, BackModePicture},
                   {118, CurrentWordModePicture}, {119, CurrentWordModePicture},
                   {120, OrderModePicture},       {121, OrderModePicture},
                   {122, ClickWordModePicture},   {151, VoiceModePicture}};
    for (const auto& c : chinese) {
        textLabel(*this, c.index, c.panel, QString(), 600, 900);
    }
    // The lists of the words written and found in the current sentence, and the slot marker.
    for (int i : {89, 153}) {
        textLabel(*this, i, *this, QStringLiteral("*"), 0, 0);
        Label1(i).setVisible(false);
    }
    textLabel(*this, 68, OrderModePicture, QStringLiteral("▲"), 600, 1500);

    // The notices, each hidden until its moment.
    notice(*this, 1, OrderModePicture, 61, QString(), 600, 3000);
    notice(*this, 2, BackModePicture, 64,
           QStringLiteral("拼写完成！请按空格进入下一句，或按F12重做"), 600, 3000);
    if (madeHere(ModeShape, 14)) {
        ModeShape(14).setContainer(&Picture7(2));
        ModeShape(14).move(0, 0, 4200, 375);
    }
    notice(*this, 6, BackModePicture, 73, QStringLiteral("请按空格键继续，或按删除键重做"), 600,
           3000);
    notice(*this, 33, WriteWordModePicture, 88,
           QStringLiteral("点击当前单词可提示，连续点击顺序提示"), 600, 3000);
    notice(*this, 5, WriteWordModePicture, 72,
           QStringLiteral("拼写完成，请按空格进入下一句或按F12键重做"), 600, 3000);
    notice(*this, 31, WriteModePicture, 92,
           QStringLiteral("句子拼写正确，请继续按回车键进入下一句，或按F12键重做"), 600, 3000);
    notice(*this, 39, SenModePicture, 84, QString(), 600, 3000);
    notice(*this, 19, VoiceModePicture, 149, QStringLiteral("当前已是第1词"), 600, 3000);
    notice(*this, 26, VoiceModePicture, 97, QStringLiteral("再次点击或直接双击将自动进行填写"), 600,
           3000);
    notice(*this, 28, CurrentWordModePicture, 96, QStringLiteral("当前已是第1词"), 600, 3000);
    notice(*this, 29, *this, 95, QStringLiteral("当前已是第1句"), 3000, 3000);
    notice(*this, 17, *this, 127, QStringLiteral("点击"), 3000, 3000);
    textLabel(*this, 128, Picture7(17), QStringLiteral("这里"), 600, 75);
    textLabel(*this, 399, Picture7(17), QStringLiteral("或按Home键返回首句"), 1110, 75);
    notice(*this, 15, *this, 131, QString(), 3000, 3000);
    notice(*this, 43, *this, 165, QStringLiteral("右键点击可查看词组单词解释"), 3000, 3000);
    notice(*this, 57, ClickWordModePicture, 261, QStringLiteral("当前已是第1句"), 600, 3000);
    notice(*this, 27, *this, 0, QString(), 3000, 3000);
    if (madeHere(Picture7, 3)) {
        Picture7(3).setContainer(&BackModePicture);
        Picture7(3).move(600, 1500, 7800, 1200);
    }

    // The timing editor's panel with its two boxes; the dictation's box hidden at every sentence.
    if (madeHere(Picture7, 20)) {
        Picture7(20).move(3000, 3000, 3480, 600);  // room for the two boxes and the close cross
        Picture7(20).setVisible(false);
    }
    for (int i : {0, 1}) {
        if (madeHere(Text1, i)) {
            Text1(i).setContainer(&Picture7(20));
            Text1(i).move(120.0f + 1440.0f * static_cast<float>(i), 120, 1200, 315);
        }
    }
    if (madeHere(Text1, 2)) {
        Text1(2).setContainer(&WriteWordModePicture);
        Text1(2).setVisible(false);
    }

    // The dictation's skip button over its fill button, and the undo-fill button beside.
    const struct {
        int index;
        const char16_t* caption;
        float left;
    } buttons[] = {{4, u"填写", 7200}, {5, u"填写", 7200}, {6, u"删除", 8400}};
    for (const auto& b : buttons) {
        if (madeHere(WriteCommand, b.index)) {
            WriteCommand(b.index).setContainer(&WriteWordModePicture);
            WriteCommand(b.index).setCaption(QString::fromUtf16(b.caption));
            WriteCommand(b.index).move(b.left, 3600, 1095, 375);
        }
    }
    if (madeHere(IconImage, 28)) {
        IconImage(28).setContainer(&SenModePicture);
        IconImage(28).setVisible(false);
    }
}

}  // namespace Didede
