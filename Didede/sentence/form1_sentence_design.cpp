// The design of the controls the current-sentence routine fills in the study panels: the sorted
// order list, the gauge labels of one text line, the counters, the note and the Chinese lines,
// the dictation displays, and the back, next, look-alike and lesson-end buttons of every panel,
// each look-alike at the place of the button it stands for.
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;
using platform::forms::CommandButton;
using platform::forms::Control;
using platform::forms::Label;

namespace {

// Above the hint row, which the layout keeps 370 above the panel's foot.
constexpr float kRow = 7650;

// A caption label of a panel, sized to its text, the panel showing through.
Row label(int index, Control* panel, const char16_t* text, float left, float top,
          Visibility visibility = Visibility::Keep) {
    return {.index = index,
            .container = panel,
            .place = Place{left, top},
            .caption = text,
            .autoSize = true,
            .transparent = true,
            .visibility = visibility};
}

// A button on a panel's button row.
Row button(int index, Control* panel, const char16_t* text, float left,
           Visibility visibility = Visibility::Keep, const char16_t* toolTip = nullptr) {
    return {.index = index,
            .container = panel,
            .place = Place{left, kRow, 1095, 375},
            .caption = text,
            .toolTip = toolTip,
            .visibility = visibility};
}

// A plain button of a panel at the given place.
void panelButton(CommandButton& button, Control& panel, const QString& caption, float left) {
    button.setContainer(&panel);
    button.setCaption(caption);
    button.move(left, kRow, 1095, 375);
}

}  // namespace

void Form1::DesignSentenceControls() {
    // The sorted order list.
    List4.setSorted(true);
    List4.setVisible(false);

    const Row labels[] = {
        // Sentence browse's note caption; free spelling's row captions.
        label(2, &SenModePicture, u"注释：", 300, 1200),
        label(4, &WriteModePicture, u"中文：", 120, 1200),
        label(5, &WriteModePicture, u"拼写：", 120, 1800),
        label(6, &WriteModePicture, u"A:", 690, 1785),
        // The counters of sentence browse and of the other panels (the panel set-up aligns them).
        label(9, &SenModePicture, u"1 / 1", 7200, 120),
        label(10, &WriteModePicture, u"1 / 1", 7200, 120),
        label(20, &OrderModePicture, u"1 / 1", 7200, 120),
        label(43, &ClickWordModePicture, u"1 / 1", 7200, 120),
        // The two gauges: one line of the Chinese and of the English sentence font (the font
        // menu gives them the sentence fonts).
        {.index = 53,
         .caption = u"点击",
         .font = platform::forms::Font{QStringLiteral("新宋体"), 10.5f},
         .autoSize = true,
         .visibility = Visibility::Hidden},
        {.index = 57, .caption = u"点击", .autoSize = true, .visibility = Visibility::Hidden},
        // Reverse dictation's copy of the Chinese only carries the text: the panel shows the
        // Chinese through Label1(116), or its mask Label1(117), at the same place.
        label(69, &BackModePicture, u"", 600, 1200, Visibility::Hidden),
        label(71, &WriteWordModePicture, u"1 / 1", 7200, 120),
        label(83, &BackModePicture, u"1 / 1", 7200, 120),
        // This sentence's stored score with its caption on the dictation test's score strip, after
        // the "再次测试" link.
        label(305, &Picture7(27), u"0", 5800, 60),
        label(308, &Picture7(27), u"本句得分：", 4900, 60),
    };
    design::applyDesign(Label1, labels);

    // Sentence browse's note text, its "add a note" picture and check image.
    SenNoteText.setContainer(&SenModePicture);
    SenNoteText.move(1000, 1200, 7600, 900);
    SenNoteText.setMultiLine(true);
    SenNoteText.setBorderStyle(0);
    NoneNotePicture.setContainer(&SenModePicture);
    NoneNotePicture.move(1000, 1200, 2100, 300);
    NoneNotePicture.setBorderStyle(0);
    NoneNotePicture.setVisible(false);
    NoneNoteLabel.setContainer(&NoneNotePicture);
    NoneNoteLabel.setCaption(QStringLiteral("[点此添加注释]"));
    NoneNoteLabel.setAutoSize(true);
    NoneNoteLabel.setBackStyle(0);
    NoneNoteLabel.move(0, 30);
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
    // The Chinese lines lie on their panels' study areas and show their colour.
    for (Label* chinese : {&VoiceChineseTextLabel, &WriteSenChineseLabel}) {
        chinese->setBackStyle(0);
    }
    // The listen-and-choose area spans the recall panel less 165 (the layout's width): at 90 from
    // its left it ends 75 inside the panel's right edge, where at 600 it stood 435 beyond it.
    SoundChineseModePicture.setContainer(&ClickWordModePicture);
    SoundChineseModePicture.move(90, 1200, 7000, 1500);
    SoundChineseModePicture.setBorderStyle(0);
    for (Label* chinese : {&WriteWordChineseLabel, &ClickWordChineseLabel}) {
        chinese->setWordWrap(true);
        chinese->setBackStyle(0);
    }
    WriteWordChineseLabel.setContainer(&WriteWordModePicture);
    WriteWordChineseLabel.move(600, 1200, 7000, 300);
    ClickWordChineseLabel.setContainer(&ClickWordModePicture);
    ClickWordChineseLabel.move(600, 1200, 7000, 300);

    // Free spelling's English (the label and the box that lies over it) and Chinese lines and its
    // typing box, inside its panel: the row captions at its left clear of its frame, the two show
    // switches and "A:" in a column after them, the lines after that (the English row 640 down, as
    // its switch).
    for (Control* line : std::initializer_list<Control*>{&WriteSenEnglishLabel, &RichTextBox2,
                                                         &WriteSenChineseLabel, &WriteText}) {
        line->setContainer(&WriteModePicture);
        line->setLeft(960);
    }
    WriteSenEnglishLabel.setTop(640);
    // The box is sized to the label's wrapped rows: without a frame or margins its rows fall where
    // the label's do.
    RichTextBox2.setFlat(true);
    // The whole sentence is typed into one box as tall as the panel allows: it wraps, as the line
    // above it does, instead of scrolling the sentence's start out of sight.
    WriteText.setMultiLine(true);
    // The switches as large as their pictures from the start: the rows centre each switch, and
    // its caption with it, on its line by the switch's height, which the start-up's layout reads
    // before the pictures are loaded.
    for (Control* check : std::initializer_list<Control*>{&EnglishCheckImage, &ChineseCheckImage}) {
        check->setContainer(&WriteModePicture);
        check->move(690, check->top(), 240, 240);
    }

    // The dictation's running score and counters, which the scoring reads and the learner never
    // sees.
    const struct {
        Label* label;
        const char16_t* caption;
        float left;
    } displays[] = {{&WrongCountLabel, u"0", 1200},
                    {&NextCueCountLabel, u"0", 2400},
                    {&WordCueCountLabel, u"0", 3600},
                    {&SenFractionLabel, u"100", 4800}};
    for (const auto& d : displays) {
        d.label->setContainer(&WriteWordModePicture);
        d.label->setCaption(QString::fromUtf16(d.caption));
        d.label->setAutoSize(true);
        d.label->setBackStyle(0);
        d.label->move(d.left, 4200);
        d.label->setVisible(false);
    }

    const Row panels[] = {
        // The new-word strip of word study, one line high (the layout places and widens it).
        {.index = 48,
         .container = &VoiceModePicture,
         .place = Place{0, 0, 900, 270},
         .visibility = Visibility::Hidden},
        // The cue panel's strip.
        {.index = 58, .container = &WordCuePicture, .visibility = Visibility::Hidden},
        // Listen-and-choose of recall: the notice under the summary.
        {.index = 85,
         .container = &SoundChineseModePicture,
         .place = Place{240, 2940, 4200, 300},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, panels);
    // Its "*", study count (Label1(160), (162)) and mastered tick (161) lie on it.
    Picture7(48).setBorderStyle(0);

    // Listen-and-choose of recall: the tick and the cross before the chosen option (the answer
    // sets their tops).
    const Row icons[] = {
        {.index = 72,
         .container = &SoundChineseModePicture,
         .place = Place{15, 30, 210, 210},
         .visibility = Visibility::Hidden},
        {.index = 73,
         .container = &SoundChineseModePicture,
         .place = Place{15, 30, 210, 210},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(IconImage, icons);
    // The text and the frame of listen-and-choose's notice.
    const Row notices[] = {label(346, &Picture7(85), u"", 90, 45)};
    design::applyDesign(Label1, notices);
    const Row frames[] = {
        {.index = 46, .container = &Picture7(85), .place = Place{0, 0, 4200, 300}}};
    design::applyDesign(ModeShape, frames);

    // The back and next buttons of every panel, each look-alike over its back button (hidden) and
    // each lesson-end button over its next button (hidden).
    const QString back = QStringLiteral("上一句");
    const QString next = QStringLiteral("下一句");
    const QString first = QStringLiteral("首句");
    panelButton(SenBackCommand, SenModePicture, back, 300);
    panelButton(Command2, SenModePicture, back, 300);
    panelButton(SenNextCommand, SenModePicture, next, 1500);
    panelButton(SenBegainCommand, SenModePicture, first, 1500);
    Command2.setVisible(false);
    SenBegainCommand.setVisible(false);
    // Free spelling's row is a chain from the panel's edge, as reverse dictation's.
    panelButton(WriteSenBackCommand, WriteModePicture, back, 15);
    panelButton(WriteSenNextCommand, WriteModePicture, next, 1230);
    WriteSenBackCommand.setWidth(1200);
    WriteSenNextCommand.setWidth(1200);
    WriteSenBackCommand.setToolTipText(QStringLiteral("快捷键：PageUp"));
    WriteSenNextCommand.setToolTipText(QStringLiteral("快捷键：PageDown"));
    panelButton(WordBackCommand, ClickWordModePicture, back, 300);
    panelButton(WordNextCommand, ClickWordModePicture, next, 1500);
    panelButton(WordBegainCommand, ClickWordModePicture, first, 1500);
    WordBegainCommand.setVisible(false);
    // Dictation: back 1, its look-alike 9, next 2, lesson end 0.
    const Row dictation[] = {
        button(0, &WriteWordModePicture, u"首句", 1500, Visibility::Hidden, u"快捷键：Home"),
        button(1, &WriteWordModePicture, u"上一句", 300, Visibility::Keep,
               u"快捷键：PageUp或方向键上"),
        button(2, &WriteWordModePicture, u"下一句", 1500, Visibility::Keep,
               u"快捷键：PageDown或方向键下"),
        button(9, &WriteWordModePicture, u"上一句", 300, Visibility::Hidden,
               u"快捷键：PageUp或方向键上"),
    };
    design::applyDesign(WriteCommand, dictation);
    // Free spelling: the look-alike 2 and the lesson end 3.
    const Row spelling[] = {
        {.index = 2,
         .container = &WriteModePicture,
         .place = Place{15, kRow, 1200, 375},
         .caption = u"上一句",
         .toolTip = u"快捷键：PageUp",
         .visibility = Visibility::Hidden},
        {.index = 3,
         .container = &WriteModePicture,
         .place = Place{1230, kRow, 1200, 375},
         .caption = u"首句",
         .toolTip = u"快捷键：Home",
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(WriteModeCommand, spelling);
    // Listen-and-choose: the look-alike.
    // Sentence recall: read, the look-alike, show all and the Chinese (the reset is 4).
    const Row choosing[] = {
        button(0, &ClickWordModePicture, u"朗读", 3900),
        button(1, &ClickWordModePicture, u"上一句", 300, Visibility::Hidden),
        button(2, &ClickWordModePicture, u"全显", 5100),
        button(3, &ClickWordModePicture, u"中文", 6300),
    };
    design::applyDesign(ClickWordModeCommand, choosing);
    // Ordering: lesson end 0, back 1, next 2, look-alike 5.
    const Row ordering[] = {
        button(0, &OrderModePicture, u"首句", 1500, Visibility::Hidden),
        button(1, &OrderModePicture, u"上一句", 300),
        button(2, &OrderModePicture, u"下一句", 1500),
        button(5, &OrderModePicture, u"上一句", 300, Visibility::Hidden),
    };
    design::applyDesign(OrderModeCommand, ordering);
    // Reverse dictation's bar is a chain from its edge: back (1) and its look-alike (6) at 15,
    // next (2) and the lesson end (0) at 1230, the play button and the rest after them (the bar's
    // layout, SetModeCommand, never moves these four).
    const Row reverse[] = {
        {.index = 0,
         .container = &BackModePicture,
         .place = Place{1230, kRow, 1200, 375},
         .caption = u"首句",
         .toolTip = u"快捷键：Home",
         .visibility = Visibility::Hidden},
        {.index = 1,
         .container = &BackModePicture,
         .place = Place{15, kRow, 1200, 375},
         .caption = u"上一句",
         .toolTip = u"快捷键：PageUp"},
        {.index = 2,
         .container = &BackModePicture,
         .place = Place{1230, kRow, 1200, 375},
         .caption = u"下一句",
         .toolTip = u"快捷键：PageDown"},
        {.index = 6,
         .container = &BackModePicture,
         .place = Place{15, kRow, 1200, 375},
         .caption = u"上一句",
         .toolTip = u"快捷键：PageUp",
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(BackModeCommand, reverse);
    // A look-alike answers with the first-sentence notice (its array's click is wired with the
    // other array events, Didede/state/form1_array_events.cpp).
    Command2.onClick([this] { LookAlikeBack_Click(); });
    panelButton(VideoBackCommand, VideoModePicture, back, 300);
    // The video panel's read and pause buttons at one place (the pause shows while it plays), and
    // sentence browse's A-B repeat beside its read button.
    panelButton(VideoReadCommand, VideoModePicture, QStringLiteral("播放"), 1500);
    panelButton(VideoPauseCommand, VideoModePicture, QStringLiteral("暂停"), 1500);
    VideoPauseCommand.setVisible(false);
    panelButton(ABReadCommand, SenModePicture, QStringLiteral("A-B"), 3900);
    // The typing boxes of dictation, word fill and the restart of sentence recall, each inside
    // its panel (the layout places the word-fill box over its word).
    WriteWordText.setContainer(&WriteWordModePicture);
    WriteWordText.move(600, 2400, 4000, 330);
    CurrentWordWriteText.setContainer(&CurrentWordModePicture);

    // Word fill's word buttons: previous, next and its list-end button in the next one's place,
    // from the panel's left edge, 1215 twips apart.
    panelButton(Command5, CurrentWordModePicture, QStringLiteral("上一词"), 15);
    panelButton(Command1, CurrentWordModePicture, QStringLiteral("下一词"), 1230);
    panelButton(Command6, CurrentWordModePicture, QStringLiteral("首词"), 1230);
    for (CommandButton* b : {&Command5, &Command1, &Command6}) {
        b->setWidth(1200);
    }
    Command6.setVisible(false);
    // The word panel's own: the list-end button (0) in the next word's place, previous (1) and
    // next word (2), "标准读音" (3) kept on sentence browse's bar (hidden), read the word (4), the
    // look-alike of the previous word (5), read the sentence (6).
    const Row words[] = {
        button(0, &VoiceModePicture, u"首词", 1500, Visibility::Hidden),
        button(1, &VoiceModePicture, u"上一词", 300),
        button(2, &VoiceModePicture, u"下一词", 1500),
        button(3, &SenModePicture, u"标准读音", 5010, Visibility::Hidden),
        button(4, &VoiceModePicture, u"读词", 2700),
        // Outside the visible panel: the first-sentence switch shows it, nobody sees it.
        button(5, &VoiceModePicture, u"上一词", -1500, Visibility::Hidden),
        button(6, &VoiceModePicture, u"读句", 3900),
    };
    design::applyDesign(VoiceModeCommand, words);
    // Word fill's clear button "删除" in the bar after the next-word place (in the panel's middle
    // it lay over the test panel), and its two look-alikes of the previous word.
    const Row wordFill[] = {
        {.index = 2,
         .container = &CurrentWordModePicture,
         .place = Place{2445, kRow, 1170, 375},
         .caption = u"删除"},
        {.index = 3,
         .container = &CurrentWordModePicture,
         .place = Place{15, kRow, 1200, 375},
         .caption = u"上一词",
         .visibility = Visibility::Hidden},
        {.index = 4,
         .container = &CurrentWordModePicture,
         .place = Place{15, kRow, 1200, 375},
         .caption = u"上一词",
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Command7, wordFill);
    // The word panel's spelling box, where its keyboard goes.
    const Row boxes[] = {
        {.index = 3, .container = &Picture7(11), .place = Place{360, 45, 1060, 330}},
    };
    design::applyDesign(Text1, boxes);
}

}  // namespace Didede
