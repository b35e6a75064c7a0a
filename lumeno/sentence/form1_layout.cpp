// The sentence browse window's design: its style and every control's place, size, caption and
// font in twips at 96 dpi, and the wiring of its handlers. The word card lays itself out
// (lumeno/wordcard/form1_card_layout.cpp).
#include "lumeno/sentence/form1.h"
#include "lumeno/shell/form18.h"
#include "platform/media/interface_sound.h"
#include "platform/media/mci_device.h"

namespace lumeno {

namespace {

using platform::forms::Control;
using platform::forms::Font;

// Builds the sentence window in its constructor: controls get their place, font, caption and
// container in design units, panels that open on demand are hidden, and events are tied to the
// member functions that handle them. Nothing is read from the settings here. Form_Load later
// scales the finished layout for the screen's DPI, puts the saved settings into these controls and
// steps to the saved sentence. Many controls also hold the window's state, such as the sentence
// number in Label7 and the switches in Option1 to Option4, so their array numbers and start values
// matter beyond looks.
const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong9Bold{QStringLiteral("新宋体"), 9.0f, true};
const Font kSong105{QStringLiteral("新宋体"), 10.5f};
const Font kArial18{QStringLiteral("Arial"), 18.0f};
const Font kArial105{QStringLiteral("Arial"), 10.5f};
const Font kTimes9Bold{QStringLiteral("Times New Roman"), 9.0f, true};
const Font kTimes1425{QStringLiteral("Times New Roman"), 14.25f};
// The greys have three equal bytes, so they read the same whichever end the red byte is at; a real
// colour such as the one of ThisLabel does depend on the byte order.
constexpr int kWhite = 0xFFFFFF;
constexpr int kGrey = 0x808080;        // &H00808080&
constexpr int kLightGrey = 0xE6E6E6;   // &H00E6E6E6&
constexpr int kWindowGrey = 0xAAAAAA;  // &H00AAAAAA&
constexpr int kHintGrey = 0xC0C0C0;    // &H00C0C0C0&
constexpr int kLineGrey = 0xA0A0A0;    // &H00A0A0A0&

// A self-sizing transparent caption label.
void captionLabel(Form1::Label& label, const char* text, float left, float top,
                  const Font& font = kSong9) {
    // Font and self-sizing are set before the caption because the label is measured when its
    // caption is set. Form_Load relies on the same rule: after changing a font it sets the
    // unchanged caption again to get a new width.
    label.setFont(font);
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setCaption(QString::fromUtf8(text));
    label.move(left, top);
}

// Gives a picture box its place, no border and a plain background. It leaves visibility and
// container to the caller, and a caller that wants a border sets it afterwards, as Picture9 and
// Picture10 do; set before this call, the border would be lost.
void panel(Form1::PictureBox& box, float left, float top, float width, float height,
           int color = kWhite) {
    box.move(left, top, width, height);
    box.setBorderStyle(0);
    box.setBackColor(color);
}

}  // namespace

// The numbers below are unscaled. Form_Load multiplies by the factor f, and a few design positions
// are repeated there and in its helpers: 8490 for Label7, and 6030 and 6690 for the two Label20
// boxes. Move one of these here and its copy must move too.
Form1::Form1() : Form(QStringLiteral("Form1")) {
    setCaption(QStringLiteral("lumeno"));
    setBorderStyle(0);
    // At 96 dpi a pixel is 1440 / 96 = 15 twips, so 12000 by 9000 twips is a window of 800 by 600
    // pixels.
    move(0, 0, 12000, 9000);
    setBackColor(kWindowGrey);
    // The form sees keys before the control that has the focus, so Form_KeyDown and Form_KeyUp
    // also run while the learner types in a text box.
    setKeyPreview(true);
    setFont(kSong9);

    // Title, lesson title, settings menu, tips and window buttons.
    captionLabel(Label10.add(7), "句子浏览", 1110, 1500, kSong9Bold);
    // Form_Load copies the lesson title here from the main window. The text colour set below has a
    // second use: the "A" in Label3 takes it when new words are not shown.
    Label2.setFont(kSong9);
    Label2.setBackStyle(0);
    Label2.setForeColor(0);
    Label2.move(1350, 1905, 9015, 255);
    Command13.move(10075, 1440, 255, 255);
    Command13.setToolTipText(QStringLiteral("自由拼写"));
    Command12.move(10560, 1455, 240, 240);
    Command12.setToolTipText(QStringLiteral("使用要点"));
    // The index decides the action: Command7_Click minimises on 1 and leaves the window on 0.
    Command7.add(1).move(11130, 80, 285, 285);
    Command7(1).setToolTipText(QStringLiteral("最小化"));
    Command7.add(0).move(11580, 80, 285, 285);
    Command7(0).setToolTipText(QStringLiteral("关闭"));

    // The white strip at the left margin and the template word label beside it.
    panel(Picture4, 1440, 2430, 225, 1845);
    // Member 0 carries the font chosen for the English words and stays hidden. Its design left of
    // 1665 is the right edge of Picture4 (1440 + 225); Form_Load then moves it left by its own
    // width, so that its right edge marks the text's left margin.
    Label& word = Label1.add(0);
    word.setFont(kArial18);
    word.setAutoSize(true);
    word.setBackStyle(1);
    word.setBackColor(kWhite);
    word.setForeColor(0);
    word.setMousePointer(99);
    word.move(1665, 2470);
    word.setVisible(false);

    // The four switches.
    platform::forms::Image* images[] = {&Image1, &Image2, &Image3, &Image4};
    const char* switchCaptions[] = {"显示英文", "显示中文", "显示生词", "自动播放"};
    // Switch i stands 1350 twips right of the one before, at 1440, 2790, 4140 and 5490, with its
    // caption 420 further right. The captions take the numbers 2 to 5 of Label10. The images only
    // show a state; the values are in Option1 to Option4.
    for (int i = 0; i < 4; ++i) {
        images[i]->move(1440 + 1350 * i, 4815, 300, 300);
        captionLabel(Label10.add(2 + i), switchCaptions[i], 1860 + 1350 * i, 4875);
    }
    Command17.move(9750, 4760, 450, 450);
    Command17.setMousePointer(99);
    captionLabel(Label10.add(8), "A-B", 9360, 4875);

    // The Chinese line, the note and its prompt; the cover shown while the Chinese is hidden.
    Frame2.move(1350, 5320, 6225, 1995);
    Frame2.setBorderStyle(0);
    Frame2.setBackColor(kWhite);
    // Places inside a container count from the container's corner, so Label4 at 205, 180 lies at
    // 1555, 5500 on the form.
    Label4.setContainer(&Frame2);
    Label4.setFont(kSong105);
    Label4.setBackStyle(0);
    Label4.setAutoSize(true);
    Label4.move(205, 180);
    Text2.setContainer(&Frame2);
    Text2.setFont(kSong9);
    Text2.setMultiLine(true);
    Text2.setBorderStyle(0);
    Text2.setBackColor(kWhite);
    Text2.move(210, 650, 5880, 1245);
    // Lies on the same corner of Frame2 as the note box Text2, so the prompt stands where the
    // note's text would begin.
    panel(Picture3, 210, 650, 5925, 750);
    Picture3.setContainer(&Frame2);
    Label18.setContainer(&Picture3);
    Label18.setFont(kSong9);
    Label18.setBackStyle(1);
    Label18.setBackColor(kWhite);
    Label18.setForeColor(kGrey);
    Label18.setCaption(QStringLiteral("[点击此处添加注释]"));
    Label18.move(0, 45, 1800, 225);
    Label18.setMousePointer(3);
    // The cover sits on the form, not in Frame2, and fits inside the frame's area: 1500 to 7440
    // across against 1350 to 7575. Neither is hidden here; the call of ShowChineseLine in
    // Form_Load settles which one shows, from Option2.
    panel(Picture7, 1500, 5400, 5940, 1815);
    Label& mask = Label10.add(26);
    mask.setContainer(&Picture7);
    mask.setFont(kSong105);
    mask.setBackStyle(0);
    mask.setWordWrap(true);
    mask.setForeColor(kLightGrey);
    mask.move(55, 100, 5800, 255);

    // Sentence number and total, repeat count and pause with their spinners.
    captionLabel(Label10.add(0), "第", 8220, 5550);
    // This caption is the current sentence number itself. Form_Load sets it to one less than the
    // saved number and lets Command1_Click step forward, and Form_Unload stores it in the main
    // window's Label8(7).
    captionLabel(Label7, "1", 8490, 5550);
    captionLabel(Label10.add(18), "句，", 8670, 5550);
    captionLabel(Label10.add(19), "共", 9000, 5550);
    captionLabel(Label6, "1", 9270, 5550);
    captionLabel(Label10.add(20), "句", 9450, 5550);
    captionLabel(Label10.add(1), "每句朗读", 8220, 6090);
    // An empty bordered box; the digits are in Label12, a transparent label inset by 60 twips both
    // ways. Label12 starts empty, is filled from Label8(0) on loading and is written back there on
    // unloading. The pause uses Label20(1), Label13 and Label8(1) in the same way.
    Label20.add(0).move(9000, 6030, 345, 285);
    Label20(0).setBorderStyle(1);
    Label20(0).setBackColor(kWhite);
    captionLabel(Label12, "", 9060, 6090);
    captionLabel(Label10.add(16), "次", 9450, 6090);
    Command5.move(9690, 5910, 225, 270);
    Command8.move(9690, 6180, 225, 270);
    captionLabel(Label17.add(5), "间隔时间", 8220, 6750);
    Label20.add(1).move(9000, 6690, 345, 285);
    Label20(1).setBorderStyle(1);
    Label20(1).setBackColor(kWhite);
    captionLabel(Label13, "", 9060, 6750);
    captionLabel(Label10.add(17), "秒", 9450, 6750);
    Command10.move(9690, 6600, 225, 270);
    Command9.move(9690, 6870, 225, 270);

    // Play, previous, next.
    struct Button {
        CommandButton* button;
        const char* caption;
        const char* tip;
        float left;
    };
    // The table holds pointers to the member buttons, so the loop changes the controls themselves.
    // The tips name keys as text; the keys are not bound here.
    const Button buttons[] = {
        {&Command4, "朗读", "朗读(F12)", 5655},
        {&Command2, "上一句", "上一句(PageUp)", 7365},
        {&Command1, "下一句", "下一句(PageDown)", 9090},
    };
    for (const Button& b : buttons) {
        b.button->move(b.left, 7605, 1365, 435);
        b.button->setCaption(QString::fromUtf8(b.caption));
        b.button->setToolTipText(QString::fromUtf8(b.tip));
    }

    // Hint line, its icon and the new-word colour "A".
    Image5.move(1290, 7620, 195, 195);
    captionLabel(Label10.add(6), "Ctrl+鼠标点击可以添加生词", 1500, 7605);
    captionLabel(Label3, "A", 3821, 7580, kTimes9Bold);
    // The helper made this label self-sizing. That is turned off first, so that the fixed 255 by
    // 195 of the next move holds and does not follow the caption's width.
    Label3.setAutoSize(false);
    Label3.move(3821, 7580, 255, 195);
    Label3.setToolTipText(QStringLiteral("设置生词颜色"));

    // Panels hidden at first: word card, spelling box and its notice, recording, A-B hint and
    // editor (the last-sentence tip follows).
    panel(Picture1, 6120, 2430, 4245, 2235);
    Picture1.setVisible(false);
    LayOutWordCard();
    LayOutUpkeep();

    // The spelling box: its top and height follow the Chinese line (mkd).
    panel(Picture2, 1335, 5880, 6210, 1215);
    // Hidden until Form_Load has read the stored setting: other than "0" shows the box and starts
    // Timer2, which brings the focus to it.
    Picture2.setVisible(false);
    Text1.setContainer(&Picture2);
    Text1.setFont(kTimes1425);
    Text1.setMultiLine(true);
    Text1.setBorderStyle(0);
    Text1.setBackColor(kWhite);
    Text1.setForeColor(0);
    Text1.move(225, 45, 5930, 1140);
    panel(Picture11, 270, 118, 4410, 270);
    Picture11.setContainer(&Picture2);
    captionLabel(Label10.add(32), "输入后回车检查", 0, 0);
    Label10(32).setContainer(&Picture11);
    Label10(32).setForeColor(kHintGrey);
    panel(Picture10, 1500, 6975, 1965, 300);
    Picture10.setBorderStyle(1);
    Picture10.setVisible(false);
    // Starts empty, and being self-sizing it takes its width from the notice put into it later.
    captionLabel(Label10.add(31), "", 45, 45);
    Label10(31).setContainer(&Picture10);
    Label10(31).setForeColor(0);

    // The recording panel.
    panel(Picture5, 3375, 3045, 5335, 3335);
    Picture5.setVisible(false);
    captionLabel(Label10.add(21), "录音对比", 150, 120, kSong9Bold);
    Label10(21).setContainer(&Picture5);
    // The white frame runs from 90 to 5220 across and from 480 to 2670 down, and the sentence in
    // Label10(22) lies inside it. Form_Load has to raise 22, or the opaque background of this
    // label would hide the text.
    Label& frame = Label10.add(23);
    frame.setContainer(&Picture5);
    frame.setBorderStyle(1);
    frame.setBackStyle(1);
    frame.setBackColor(kWhite);
    frame.move(90, 480, 5130, 2190);
    Label& plain = Label10.add(22);
    plain.setContainer(&Picture5);
    plain.setFont(kTimes1425);
    plain.setBackStyle(0);
    plain.setWordWrap(true);
    plain.setForeColor(0);
    plain.move(315, 660, 4695, 1860);
    Line2.setContainer(&Picture5);
    Line2.setBorderColor(kLineGrey);
    Line2.setX1(90);
    Line2.setY1(2730);
    Line2.setX2(5205);
    Line2.setY2(2730);
    const char* recordCaptions[] = {"录音", "结束", "播放", "原音"};
    // The index is the button's meaning: 0 records, 1 ends, 2 plays, 3 gives the original sound.
    // Form_Load enables 0 and disables 1 and 2 by these numbers. Each button is 1215 wide at a
    // step of 1290, which leaves gaps of 75, and the last ends at 5175 inside the panel's 5335.
    for (int i = 0; i < 4; ++i) {
        CommandButton& b = Command18.add(i);
        b.setContainer(&Picture5);
        b.move(90 + 1290 * i, 2835, 1215, 360);
        b.setCaption(QString::fromUtf8(recordCaptions[i]));
    }
    Command11.setContainer(&Picture5);
    Command11.move(4950, 45, 285, 285);
    Command11.setToolTipText(QStringLiteral("关闭"));

    // The A-B hint under the A-B button.
    panel(Picture9, 9780, 5235, 1890, 300);
    Picture9.setBorderStyle(1);
    Picture9.setVisible(false);
    captionLabel(Label10.add(29), "请点击选择开始点", 45, 45);
    Label10(29).setContainer(&Picture9);
    Label10(29).setForeColor(0);

    // The editor: English, Chinese and note of the current sentence.
    panel(Picture8, 2040, 2400, 7815, 5250);
    Picture8.setVisible(false);
    captionLabel(Label10.add(28), "句子修改", 150, 105, kSong9Bold);
    Label10(28).setContainer(&Picture8);
    // One row of the editor: the Label10 number and text of the heading, then the box below it.
    // The pointers lead to member boxes and file-level fonts, which outlive this local table.
    struct Field {
        int label;
        const char* caption;
        float labelTop;
        platform::forms::TextBox* box;
        const Font* font;
        float boxTop, boxHeight;
    };
    const Field fields[] = {
        {11, "英文", 495, &Text3, &kArial105, 780, 1005},
        {12, "中文", 1920, &Text4, &kSong9, 2250, 645},
        {13, "注释", 3075, &Text5, &kSong9, 3420, 975},
    };
    // The rows must not overlap when a height changes: the English box ends at 780 + 1005 = 1785,
    // above the next heading at 1920; the Chinese one ends at 2895, above 3075; the note ends at
    // 4395, above the remark at 4575.
    for (const Field& field : fields) {
        captionLabel(Label10.add(field.label), field.caption, 240, field.labelTop);
        Label10(field.label).setContainer(&Picture8);
        field.box->setContainer(&Picture8);
        field.box->setFont(*field.font);
        field.box->setMultiLine(true);
        field.box->setBackColor(kWhite);
        field.box->setForeColor(0);
        field.box->move(225, field.boxTop, 7125, field.boxHeight);
        // The texts read as running text: kept off the boxes' borders.
        field.box->setInnerMargin(60);
    }
    Text5.setScrollBars(2);
    captionLabel(Label10.add(14), "注：带“☆”号的单词为生词", 240, 4575);
    Label10(14).setContainer(&Picture8);
    Command14.setContainer(&Picture8);
    Command14.move(4635, 4695, 1260, 360);
    Command14.setCaption(QStringLiteral("确定"));
    Command15.setContainer(&Picture8);
    Command15.move(6120, 4695, 1260, 360);
    Command15.setCaption(QStringLiteral("取消"));
    ChangeCommand.setContainer(&Picture8);
    ChangeCommand.move(7380, 45, 285, 285);
    ChangeCommand.setToolTipText(QStringLiteral("关闭"));

    // The tip is one sentence made of three labels side by side: SenTipLabel, ThisLabel at 1500
    // and Label10(34) at 1860. The middle one is separate so that it can look like a link and have
    // a click handler of its own. A new wording or font means placing the parts again.
    panel(SenTipPicture, 9075, 8115, 2700, 300, kLightGrey);
    SenTipPicture.setVisible(false);
    captionLabel(SenTipLabel, "当前为最后一句，点    ", 60, 45);
    SenTipLabel.setContainer(&SenTipPicture);
    captionLabel(ThisLabel, "这里", 1500, 45);
    ThisLabel.setContainer(&SenTipPicture);
    ThisLabel.setForeColor(0xFF0000);
    ThisLabel.setFontUnderline(true);
    ThisLabel.setMousePointer(99);
    captionLabel(Label10.add(34), "返回首句", 1860, 45);
    Label10(34).setContainer(&SenTipPicture);

    // Off the visible area: the four switch holders (one option button alone in each frame),
    // the measuring labels and the sentence the spelling box checks against.
    platform::forms::Frame* frames[] = {&Frame3, &Frame4, &Frame5, &Frame6};
    // Option buttons in one container switch each other off, so each gets a frame to itself;
    // otherwise turning on one switch would clear another. Being hidden, they are changed by code,
    // and the images show the result.
    platform::forms::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4};
    for (int i = 0; i < 4; ++i) {
        frames[i]->move(12600 + 600 * i, -1000, 495, 495);
        frames[i]->setVisible(false);
        options[i]->setContainer(frames[i]);
        options[i]->move(60, 120, 255, 255);
    }
    // These two stay visible but lie outside the 12000 wide form. Form_Load gives 24 the font of
    // the words and 25 the font of the Chinese line, and measures them again.
    captionLabel(Label10.add(24), "|", 12600, -1500, kArial18);
    captionLabel(Label10.add(25), "中", 13200, -1500, kSong105);
    SenEnglishTextLabel.move(13800, -1500, 1215, 255);
    SenEnglishTextLabel.setVisible(false);

    // The three timers start disabled, so no tick comes before some code turns one on. Timer1 gets
    // no interval here. The other intervals are in milliseconds.
    Timer1.setEnabled(false);
    Timer2.setInterval(1000);
    Timer2.setEnabled(false);
    Timer3.setInterval(300);
    Timer3.setEnabled(false);

    // ---- Wiring --------------------------------------------------------------------------------
    onLoad([this] { Form_Load(); });
    // Form_Unload leaves the cancel argument untouched, so it does not stop an unload. The refusal
    // while Ctrl is held is made earlier, in ExitSen, which both the close procedure and
    // Command7(0) go through before they reach unload().
    onUnload([this](int& cancel) { Form_Unload(cancel); });
    // The window manager's close button leaves as the window's own does (not while Ctrl is held).
    setCloseProcedure([this] { ExitSen(); });
    // The key code is passed on by reference, so a value the handler writes to it gets back to the
    // caller; Text1's key press does the same.
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    onKeyUp([this](int& keyCode, int shift) { Form_KeyUp(keyCode, shift); });
    Command7.onClick([this](int index) { Command7_Click(index); });
    Command12.onClick([this] { Command12_Click(); });
    // Form_Load calls the same handler to show the saved sentence, so a change to it also changes
    // how the window opens.
    Command1.onClick([this] { Command1_Click(); });
    Command1.onMouseMove([this](int button, int shift, float x, float y) {
        Command1_MouseMove(button, shift, x, y);
    });
    Command2.onClick([this] { Command2_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command4.onMouseDown([this](int button, int shift, float x, float y) {
        Command4_MouseDown(button, shift, x, y);
    });
    ThisLabel.onClick([this] { ThisLabel_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    Command8.onClick([this] { Command8_Click(); });
    // Mind the order of this pair: Command10 is the upper pause button and Command9 the lower,
    // while for the repeat count Command5 is above Command8.
    Command10.onClick([this] { Command10_Click(); });
    Command9.onClick([this] { Command9_Click(); });
    Timer1.onTimer([this] { Timer1_Timer(); });
    Timer2.onTimer([this] { Timer2_Timer(); });
    Timer3.onTimer([this] { Timer3_Timer(); });
    Label1.onDblClick([this](int index) { Label1_DblClick(index); });

    onMouseDown(
        [this](int button, int shift, float x, float y) { Form_MouseDown(button, shift, x, y); });
    onMouseMove(
        [this](int button, int shift, float x, float y) { Form_MouseMove(button, shift, x, y); });
    Command17.onMouseDown([this](int button, int shift, float x, float y) {
        Command17_MouseDown(button, shift, x, y);
    });
    Command17.onMouseMove([this](int button, int shift, float x, float y) {
        Command17_MouseMove(button, shift, x, y);
    });
    Command17.onMouseLeave([this] { Command17_MouseLeave(); });
    Command18.onClick([this](int index) { Command18_Click(index); });
    Command11.onClick([this] { Command11_Click(); });
    Picture5.onMouseDown([this](int button, int shift, float x, float y) {
        Picture5_MouseDown(button, shift, x, y);
    });
    Text1.onKeyPress([this](int& keyAscii) { Text1_KeyPress(keyAscii); });
    Picture2.onMouseDown([this](int button, int shift, float x, float y) {
        Picture2_MouseDown(button, shift, x, y);
    });
    Command14.onClick([this] { Command14_Click(); });
    Command15.onClick([this] { Command15_Click(); });
    ChangeCommand.onClick([this] { ChangeCommand_Click(); });
    Label18.onClick([this] { Label18_Click(); });
    Picture3.onClick([this] { Picture3_Click(); });
    // A change also comes when the program itself fills the box. FillingNote marks that case;
    // without the test, a note merely loaded would count as typed by the learner.
    Text2.onChange([this] {
        if (!FillingNote) {
            NoteTyped = true;
        }
    });
    Text2.onGotFocus([this] { NoteKeyboard = true; });
    Text2.onLostFocus([this] { Text2_LostFocus(); });
    Label10.onClick([this](int index) { Label10_Click(index); });
    Label3.onClick([this] { Label3_Click(); });
    Label4.onClick([this] { Label4_Click(); });
    Image1.onMouseUp(
        [this](int button, int shift, float x, float y) { Image1_MouseUp(button, shift, x, y); });
    Image2.onMouseUp(
        [this](int button, int shift, float x, float y) { Image2_MouseUp(button, shift, x, y); });
    Image3.onMouseUp(
        [this](int button, int shift, float x, float y) { Image3_MouseUp(button, shift, x, y); });
    Image4.onMouseUp(
        [this](int button, int shift, float x, float y) { Image4_MouseUp(button, shift, x, y); });

    // The settings menu belongs to the study windows' menus.
    Command13.onClick([this] { popupMenu(form18().SenSetMenu); });

    RegisterHolds();
}

// Defined here because recorder_ owns an MciDevice, and destroying it needs the complete type from
// mci_device.h.
Form1::~Form1() = default;

}  // namespace lumeno
