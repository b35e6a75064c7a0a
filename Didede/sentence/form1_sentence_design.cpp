// The design of the controls the current-sentence routine fills in the study panels: the sorted
// order list, the gauge labels of one text line, the counters, the note and the Chinese lines,
// the dictation displays, and the back, next, look-alike and lesson-end buttons of every panel,
// each look-alike at the place of the button it stands for.
#include <utility>

#include "Didede/state/form1.h"

namespace Didede {

using platform::forms::CommandButton;
using platform::forms::Control;
using platform::forms::Label;

namespace {

// A caption label of a panel, sized to its text.
Label& captionLabel(Label& label, Control& panel, const QString& caption, float left, float top) {
    label.setContainer(&panel);
    label.setCaption(caption);
    label.setAutoSize(true);
    label.setBackStyle(0);
    label.move(left, top);
    return label;
}

// A button of a panel at the given place.
CommandButton& panelButton(CommandButton& button, Control& panel, const QString& caption,
                           float left, float top) {
    button.setContainer(&panel);
    button.setCaption(caption);
    button.move(left, top, 1095, 375);
    return button;
}

}  // namespace

void Form1::DesignSentenceControls() {
    // The sorted order and the two gauges: one line of the English and of the Chinese sentence
    // font (the font menu gives them the sentence fonts).
    List4.setSorted(true);
    List4.setVisible(false);
    for (int i : {57, 53}) {
        Label& gauge = Label1.add(i);
        gauge.setCaption(QStringLiteral("点击"));
        gauge.setAutoSize(true);
        gauge.setVisible(false);
    }
    Label1(53).setFont({QStringLiteral("新宋体"), 10.5f});

    // Sentence browse: counter, note with its caption, prompt and check image.
    captionLabel(Label1.add(9), SenModePicture, QStringLiteral("1 / 1"), 7200, 120);
    captionLabel(Label1.add(2), SenModePicture, QStringLiteral("注释："), 300, 1200);
    SenNoteText.setContainer(&SenModePicture);
    SenNoteText.move(1000, 1200, 7600, 900);
    SenNoteText.setMultiLine(true);
    SenNoteText.setBorderStyle(0);
    NoneNotePicture.setContainer(&SenModePicture);
    NoneNotePicture.move(1000, 1200, 2100, 300);
    NoneNotePicture.setBorderStyle(0);
    NoneNotePicture.setVisible(false);
    captionLabel(NoneNoteLabel, NoneNotePicture, QStringLiteral("[点此添加注释]"), 0, 30);
    NoneNoteLabel.setForeColor(platform::forms::rgb(0, 0, 255));
    SenNoteCheckImage.setContainer(&SenModePicture);
    SenNoteCheckImage.move(60, 1200, 195, 195);
    SenEnglishTextLabel.setContainer(&SenModePicture);
    SenEnglishTextLabel.move(1000, 600);
    SenEnglishTextLabel.setVisible(false);
    AllNoteText.setMultiLine(true);
    AllNoteText.setVisible(false);

    // The Chinese lines of the other panels.
    VoiceEnglishTextLabel.setContainer(&VoiceModePicture);
    VoiceEnglishTextLabel.move(600, 600);
    VoiceChineseTextLabel.setContainer(&VoiceModePicture);
    VoiceChineseTextLabel.move(600, 1200);
    VoiceChineseTextLabel.setWordWrap(true);
    MiniChineseTextLabel.setVisible(false);
    SoundChineseModePicture.setContainer(&ClickWordModePicture);
    SoundChineseModePicture.move(600, 1200, 7000, 1500);
    SoundChineseModePicture.setBorderStyle(0);
    // Reverse dictation's copy of the Chinese only carries the text: the panel shows the Chinese
    // through Label1(116), or its mask Label1(117), at the same place.
    captionLabel(Label1.add(69), BackModePicture, QString(), 600, 1200);
    Label1(69).setVisible(false);
    for (Label* chinese : {&WriteWordChineseLabel, &ClickWordChineseLabel}) {
        chinese->setWordWrap(true);
        chinese->setBackStyle(0);
    }
    WriteWordChineseLabel.setContainer(&WriteWordModePicture);
    WriteWordChineseLabel.move(600, 1200, 7000, 300);
    ClickWordChineseLabel.setContainer(&ClickWordModePicture);
    ClickWordChineseLabel.move(600, 1200, 7000, 300);

    // Counters of the other panels (aligned with sentence browse's by the panel set-up).
    const std::pair<int, Control*> counters[] = {{83, &BackModePicture},
                                                 {10, &WriteModePicture},
                                                 {43, &ClickWordModePicture},
                                                 {71, &WriteWordModePicture},
                                                 {20, &OrderModePicture}};
    for (const auto& [index, panel] : counters) {
        captionLabel(Label1.add(index), *panel, QStringLiteral("1 / 1"), 7200, 120);
    }

    // Free spelling's English (the label and the box that lies over it) and Chinese lines and its
    // typing box, inside its panel: the row captions at its left, the two show switches and "A:"
    // in a column after them, the lines after that (the English row 640 down, as its switch).
    for (Control* line : std::initializer_list<Control*>{&WriteSenEnglishLabel, &RichTextBox2,
                                                         &WriteSenChineseLabel, &WriteText}) {
        line->setContainer(&WriteModePicture);
        line->setLeft(900);
    }
    WriteSenEnglishLabel.setTop(640);
    for (Control* check : std::initializer_list<Control*>{&EnglishCheckImage, &ChineseCheckImage}) {
        check->setContainer(&WriteModePicture);
        check->setLeft(600);
    }
    // Free spelling's row captions.
    captionLabel(Label1.add(4), WriteModePicture, QStringLiteral("中文："), 60, 1200);
    captionLabel(Label1.add(5), WriteModePicture, QStringLiteral("拼写："), 60, 1800);
    captionLabel(Label1.add(6), WriteModePicture, QStringLiteral("A:"), 600, 1785);

    // The dictation's running score and counters, which the scoring reads and the learner never
    // sees; this sentence's stored score with its caption and the "（完成）" mark on the test's
    // score strip, after the "再次测试" link; the cue panel's strip.
    const struct {
        Label* label;
        const char16_t* caption;
        float left;
    } displays[] = {{&WrongCountLabel, u"0", 1200},
                    {&NextCueCountLabel, u"0", 2400},
                    {&WordCueCountLabel, u"0", 3600},
                    {&SenFractionLabel, u"100", 4800}};
    for (const auto& d : displays) {
        captionLabel(*d.label, WriteWordModePicture, QString::fromUtf16(d.caption), d.left, 4200);
        d.label->setVisible(false);
    }
    captionLabel(Label1.add(308), Picture7(27), QStringLiteral("本句得分："), 4900, 60);
    captionLabel(Label1.add(305), Picture7(27), QStringLiteral("0"), 5800, 60);
    Picture7(35).setContainer(&Picture7(27));
    Picture7(35).move(5950, 30, 900, 255);
    Picture7.add(58).setContainer(&WordCuePicture);
    Picture7(58).setVisible(false);

    // Listen-and-choose of recall: the result with its tick, the "again" link and the hint box.
    captionLabel(Label1.add(344), ClickWordModePicture, QStringLiteral("（未测试）"), 600, 3600);
    captionLabel(Label1.add(356), ClickWordModePicture, QStringLiteral("再次测试"), 2400, 3600);
    Label1(356).setVisible(false);
    IconImage.add(74).setContainer(&ClickWordModePicture);
    IconImage(74).move(2000, 3600, 240, 240);
    IconImage(74).setVisible(false);
    Picture7.add(85).setContainer(&ClickWordModePicture);
    Picture7(85).move(2400, 3900, 4200, 300);
    Picture7(85).setVisible(false);

    // Reverse dictation's "dictated" notice; the new-word strip of word study.
    Picture7(42).setContainer(&BackModePicture);
    Picture7.add(48).setContainer(&VoiceModePicture);
    Picture7(48).setVisible(false);

    // The back and next buttons of every panel, each look-alike over its back button and each
    // lesson-end button over its next button.
    // Above the hint row, which the layout keeps 370 above the panel's foot.
    constexpr float kRow = 7650;
    const QString back = QStringLiteral("上一句");
    const QString next = QStringLiteral("下一句");
    const QString first = QStringLiteral("首句");
    const struct {
        Control* panel;
        CommandButton *previous, *lookAlike, *following, *lessonEnd;
    } rows[] = {
        {&SenModePicture, &SenBackCommand, &Command2, &SenNextCommand, &SenBegainCommand},
        {&WriteWordModePicture, &WriteCommand(1), &WriteCommand.add(9), &WriteCommand(2),
         &WriteCommand.add(0)},
        {&WriteModePicture, &WriteSenBackCommand, &WriteModeCommand.add(2), &WriteSenNextCommand,
         &WriteModeCommand.add(3)},
        {&ClickWordModePicture, &WordBackCommand, &ClickWordModeCommand.add(1), &WordNextCommand,
         &WordBegainCommand},
        {&OrderModePicture, &OrderModeCommand.add(1), &OrderModeCommand.add(5),
         &OrderModeCommand.add(2), &OrderModeCommand.add(0)},
        {&BackModePicture, &BackModeCommand.add(1), &BackModeCommand.add(6),
         &BackModeCommand.add(2), &BackModeCommand.add(0)},
    };
    for (const auto& row : rows) {
        panelButton(*row.previous, *row.panel, back, 300, kRow);
        panelButton(*row.lookAlike, *row.panel, back, 300, kRow);
        panelButton(*row.following, *row.panel, next, 1500, kRow);
        panelButton(*row.lessonEnd, *row.panel, first, 1500, kRow);
        row.lookAlike->setVisible(false);
        row.lessonEnd->setVisible(false);
    }
    // Reverse dictation's bar is a chain from its edge: back at 15, next at 1230, the play button
    // and the rest after them (the bar's layout, SetModeCommand, never moves these four).
    for (const auto& [button, left] :
         {std::pair{&BackModeCommand(1), 15.0f}, std::pair{&BackModeCommand(6), 15.0f},
          std::pair{&BackModeCommand(2), 1230.0f}, std::pair{&BackModeCommand(0), 1230.0f}}) {
        button->move(left, kRow, 1200, 375);
    }
    // A look-alike answers with the first-sentence notice (its array's click is wired with the
    // other array events, Didede/state/form1_array_events.cpp).
    Command2.onClick([this] { LookAlikeBack_Click(); });
    panelButton(VideoBackCommand, VideoModePicture, back, 300, kRow);
    // The video panel's read and pause buttons at one place (the pause shows while it plays), and
    // sentence browse's A-B repeat beside its read button.
    panelButton(VideoReadCommand, VideoModePicture, QStringLiteral("播放"), 1500, kRow);
    panelButton(VideoPauseCommand, VideoModePicture, QStringLiteral("暂停"), 1500, kRow);
    VideoPauseCommand.setVisible(false);
    panelButton(ABReadCommand, SenModePicture, QStringLiteral("A-B"), 3900, kRow);
    // The typing boxes of dictation, word fill and the restart of sentence recall, each inside
    // its panel (the layout places the word-fill box over its word).
    WriteWordText.setContainer(&WriteWordModePicture);
    WriteWordText.move(600, 2400, 4000, 330);
    CurrentWordWriteText.setContainer(&CurrentWordModePicture);

    // The word panel's word buttons: next word with its list-end button, the look-alike of the
    // previous word; word fill's clear button and its two look-alikes of the previous word.
    panelButton(VoiceModeCommand.add(5), VoiceModePicture, QStringLiteral("上一词"), 300, kRow);
    VoiceModeCommand(5).setVisible(false);
    panelButton(Command5, VoiceModePicture, QStringLiteral("上一词"), 300, kRow);
    panelButton(Command1, VoiceModePicture, QStringLiteral("下一词"), 1500, kRow);
    panelButton(Command6, VoiceModePicture, QStringLiteral("首词"), 1500, kRow);
    panelButton(VoiceModeCommand.add(0), VoiceModePicture, QStringLiteral("首词"), 1500, kRow);
    Command6.setVisible(false);
    VoiceModeCommand(0).setVisible(false);
    panelButton(Command7.add(2), CurrentWordModePicture, QStringLiteral("清除"), 4000, 1200);
    for (int i : {3, 4}) {
        panelButton(Command7.add(i), CurrentWordModePicture, QStringLiteral("上一词"), 300, kRow);
        Command7(i).setVisible(false);
    }
    // The word panel's spelling box, where its keyboard goes.
    Text1.add(3).setContainer(&VoiceModePicture);
    Text1(3).move(600, 2400, 3000, 330);
}

}  // namespace Didede
