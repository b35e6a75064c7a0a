// The sentence browse window's design: its style and every control's place, size, caption and
// font in twips at 96 dpi, and the wiring of its handlers. Controls whose behaviour belongs to the
// recording, A-B, spelling, editing and word-card features are laid out here and hand their
// events to the calls in form1_placeholders.h.
#include "lumeno/sentence/form1.h"
#include "lumeno/sentence/form1_placeholders.h"
#include "lumeno/shell/form18.h"
#include "platform/media/mci_device.h"

namespace lumeno {

namespace {

using platform::forms::Control;
using platform::forms::Font;

const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong9Bold{QStringLiteral("新宋体"), 9.0f, true};
const Font kSong105{QStringLiteral("新宋体"), 10.5f};
const Font kArial18{QStringLiteral("Arial"), 18.0f};
const Font kArial105{QStringLiteral("Arial"), 10.5f};
const Font kTimes9Bold{QStringLiteral("Times New Roman"), 9.0f, true};
constexpr int kWhite = 0xFFFFFF;
constexpr int kGrey = 0x808080;        // &H00808080&
constexpr int kLightGrey = 0xE6E6E6;   // &H00E6E6E6&
constexpr int kWindowGrey = 0xAAAAAA;  // &H00AAAAAA&

// A self-sizing transparent caption label.
void captionLabel(Form1::Label& label, const char* text, float left, float top,
                  const Font& font = kSong9) {
    label.setFont(font);
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setCaption(QString::fromUtf8(text));
    label.move(left, top);
}

void panel(Form1::PictureBox& box, float left, float top, float width, float height,
           int color = kWhite) {
    box.move(left, top, width, height);
    box.setBorderStyle(0);
    box.setBackColor(color);
}

}  // namespace

Form1::Form1() : Form(QStringLiteral("Form1")) {
    setCaption(QStringLiteral("lumeno"));
    setBorderStyle(0);
    move(0, 0, 12000, 9000);
    setBackColor(kWindowGrey);
    setKeyPreview(true);
    setFont(kSong9);

    // Title, lesson title, settings menu, tips and window buttons.
    captionLabel(Label10.add(7), "句子浏览", 1110, 1500, kSong9Bold);
    Label2.setFont(kSong9);
    Label2.setBackStyle(0);
    Label2.setForeColor(0);
    Label2.move(1350, 1905, 9015, 255);
    Command13.move(10075, 1440, 255, 255);
    Command13.setToolTipText(QStringLiteral("自由拼写"));
    Command12.move(10560, 1455, 240, 240);
    Command12.setToolTipText(QStringLiteral("使用要点"));
    Command7.add(1).move(11130, 80, 285, 285);
    Command7(1).setToolTipText(QStringLiteral("最小化"));
    Command7.add(0).move(11580, 80, 285, 285);
    Command7(0).setToolTipText(QStringLiteral("关闭"));

    // The white strip at the left margin and the template word label beside it.
    panel(Picture4, 1440, 2430, 225, 1845);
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
    for (int i = 0; i < 4; ++i) {
        images[i]->move(1440 + 1350 * i, 4815, 300, 300);
        captionLabel(Label10.add(2 + i), switchCaptions[i], 1860 + 1350 * i, 4875);
    }
    Command17.move(9750, 4760, 450, 450);
    captionLabel(Label10.add(8), "A-B", 9360, 4875);

    // The Chinese line, the note and its prompt; the cover shown while the Chinese is hidden.
    Frame2.move(1350, 5320, 6225, 1995);
    Frame2.setBorderStyle(0);
    Frame2.setBackColor(kWhite);
    Label4.setContainer(&Frame2);
    Label4.setFont(kSong105);
    Label4.setBackStyle(0);
    Label4.setAutoSize(true);
    Label4.move(205, 180);
    Text2.setContainer(&Frame2);
    Text2.setFont(kSong9);
    Text2.setMultiLine(true);
    Text2.setBorderStyle(0);
    Text2.setForeColor(kGrey);
    Text2.move(210, 650, 5880, 1245);
    panel(Picture3, 210, 650, 5880, 300);
    Picture3.setContainer(&Frame2);
    captionLabel(Label18, "[点击此处添加注释]", 0, 0);
    Label18.setContainer(&Picture3);
    Label18.setForeColor(kGrey);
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
    captionLabel(Label7, "1", 8490, 5550);
    captionLabel(Label10.add(18), "句，", 8670, 5550);
    captionLabel(Label10.add(19), "共", 9000, 5550);
    captionLabel(Label6, "1", 9270, 5550);
    captionLabel(Label10.add(20), "句", 9450, 5550);
    captionLabel(Label10.add(1), "每句朗读", 8220, 6090);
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
    Label3.setToolTipText(QStringLiteral("设置生词颜色"));

    // Panels hidden at first: word card, spelling, spelling notice, recording, A-B hint, editor
    // and the last-sentence tip.
    panel(Picture1, 6120, 2430, 4245, 2235);
    Picture1.setVisible(false);
    panel(Picture2, 1335, 5880, 6210, 1215);
    Picture2.setVisible(false);
    Text1.setContainer(&Picture2);
    Text1.setFont(kArial105);
    Text1.setMultiLine(true);
    Text1.move(105, 60, 6000, 1035);
    panel(Picture11, 105, 60, 6000, 300);
    Picture11.setContainer(&Picture2);
    panel(Picture10, 1500, 6975, 5895, 330);
    Picture10.setVisible(false);
    panel(Picture5, 3375, 3045, 5335, 3335);
    Picture5.setVisible(false);
    captionLabel(Label10.add(22), "", 240, 600, kArial105);
    Label10(22).setContainer(&Picture5);
    const char* recordCaptions[] = {"录音", "结束", "播放", "原音"};
    for (int i = 0; i < 4; ++i) {
        CommandButton& b = Command18.add(i);
        b.setContainer(&Picture5);
        b.move(330 + 1200 * i, 2520, 1005, 435);
        b.setCaption(QString::fromUtf8(recordCaptions[i]));
    }
    panel(Picture9, 9780, 5235, 1800, 285, kLightGrey);
    Picture9.setVisible(false);
    captionLabel(Label10.add(29), "请点击选择开始点", 75, 45);
    Label10(29).setContainer(&Picture9);
    panel(Picture8, 2040, 2400, 7815, 5250);
    Picture8.setVisible(false);
    Text3.setContainer(&Picture8);
    Text3.setFont(kArial105);
    Text3.setMultiLine(true);
    Text3.move(225, 780, 7125, 1005);
    Text4.setContainer(&Picture8);
    Text4.setFont(kSong9);
    Text4.setMultiLine(true);
    Text4.move(225, 2190, 7125, 1005);
    Text5.setContainer(&Picture8);
    Text5.setFont(kSong9);
    Text5.setMultiLine(true);
    Text5.move(225, 3600, 7125, 1005);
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
    platform::forms::OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4};
    for (int i = 0; i < 4; ++i) {
        frames[i]->move(12600 + 600 * i, -1000, 495, 495);
        frames[i]->setVisible(false);
        options[i]->setContainer(frames[i]);
        options[i]->move(60, 120, 255, 255);
    }
    captionLabel(Label10.add(24), "|", 12600, -1500, kArial18);
    captionLabel(Label10.add(25), "中", 13200, -1500, kSong105);
    SenEnglishTextLabel.move(13800, -1500, 1215, 255);
    SenEnglishTextLabel.setVisible(false);

    Timer1.setEnabled(false);
    Timer2.setInterval(1000);
    Timer2.setEnabled(false);
    Timer3.setInterval(300);
    Timer3.setEnabled(false);

    // ---- Wiring --------------------------------------------------------------------------------
    onLoad([this] { Form_Load(); });
    onUnload([this](int& cancel) { Form_Unload(cancel); });
    onQueryUnload([this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); });
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    onKeyUp([this](int& keyCode, int shift) { Form_KeyUp(keyCode, shift); });
    Command7.onClick([this](int index) { Command7_Click(index); });
    Command12.onClick([this] { Command12_Click(); });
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
    Command10.onClick([this] { Command10_Click(); });
    Command9.onClick([this] { Command9_Click(); });
    Timer1.onTimer([this] { Timer1_Timer(); });
    Timer2.onTimer([this] { Timer2_Timer(); });
    Timer3.onTimer([this] { Timer3_Timer(); });
    Label1.onDblClick([this](int index) { Label1_DblClick(index); });

    // Features of this window that are not built yet.
    Label1.onClick([this](int index) { WordLabelClickPlaceholder(*this, index); });
    Command13.onClick([this] { popupMenu(form18().SenSetMenu); });
    Command17.onClick([this] { ABRepeatClickPlaceholder(*this); });
    Command18.onClick([this](int index) { RecordingButtonPlaceholder(*this, index); });
    Label3.onClick([this] { NewWordColourPlaceholder(*this); });
    platform::forms::Image* switches[] = {&Image1, &Image2, &Image3, &Image4};
    for (int i = 0; i < 4; ++i) {
        switches[i]->onMouseUp([this, i](int button, int, float, float) {
            SentenceSwitchPlaceholder(*this, i + 1, button);
        });
    }
}

Form1::~Form1() = default;

}  // namespace lumeno
