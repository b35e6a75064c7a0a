// The fill-in drill's design: its style and every control's place, size, caption and font in
// twips at 96 dpi, and the wiring of its handlers. The buttons, the typing box and the prompts
// under it stand where the dictation test has them, the window being built from the same design.
#include "lumeno/fillin/form8.h"
#include "lumeno/shell/mmedia.h"
#include "platform/media/interface_sound.h"

namespace lumeno {

namespace {

using platform::forms::Font;

// The digits in the font names are the size in points without the decimal point: 105 is 10.5, 975
// is 9.75 and 1425 is 14.25.
const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong9Bold{QStringLiteral("新宋体"), 9.0f, true};
const Font kSong105{QStringLiteral("新宋体"), 10.5f};
const Font kArial18{QStringLiteral("Arial"), 18.0f};
const Font kArial975{QStringLiteral("Arial"), 9.75f};
const Font kArial9{QStringLiteral("Arial"), 9.0f};
const Font kArial1425{QStringLiteral("Arial"), 14.25f};
// Used for the phonetic label alone. AdjustForUiFont gives that label this font name again after
// it has changed the window's fonts.
const Font kPron975Bold{QStringLiteral("pron"), 9.75f, true};
constexpr int kWhite = 0xFFFFFF;
constexpr int kGrey = 0x808080;
constexpr int kLightGrey = 0xE6E6E6;
constexpr int kWindowGrey = 0xAAAAAA;
constexpr int kPointFill = 0xDFF8FD;
constexpr float kBeyond = 14355;  // controls from here on lie right of the window

// A self-sizing transparent caption label.
void captionLabel(Form8::Label& label, const char* text, float left, float top,
                  const Font& font = kSong9) {
    // Only a position is passed to move at the end, since the label takes its size from its font
    // and caption. A label that needs a fixed size must switch auto-size off again afterwards.
    label.setFont(font);
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setCaption(QString::fromUtf8(text));
    label.move(left, top);
}

void panel(Form8::PictureBox& box, float left, float top, float width, float height,
           int color = kWhite) {
    // Leaves the box without a border; Picture2 and Picture7 need one and set it after this call.
    box.move(left, top, width, height);
    box.setBorderStyle(0);
    box.setBackColor(color);
}

void button(Form8::CommandButton& b, const char* caption, const char* tip, float left) {
    // All buttons of the row share this top and size, so callers give only the left edge.
    b.move(left, 7600, 1365, 435);
    b.setCaption(QString::fromUtf8(caption));
    b.setToolTipText(QString::fromUtf8(tip));
}

}  // namespace

// Builds the controls first and connects the handlers last, so values set during the design reach
// no handler of this window. Places are design twips: Form_Load scales the window and keeps the
// factor in k, and code that moves a control later has to multiply by k itself.
Form8::Form8() : Form(QStringLiteral("Form8")) {
    setCaption(QStringLiteral("lumeno"));
    // Without a border there is no title bar, so the window is dragged by its own surface
    // (Form_MouseDown) and closed or minimised by Command7.
    setBorderStyle(0);
    move(0, 0, 12000, 9000);
    setBackColor(kWindowGrey);
    // Lets Form_KeyDown see each key before the typing box does; the function keys depend on it
    // while the box has the focus.
    setKeyPreview(true);
    setFont(kSong9);

    // Heading, lesson title and window buttons.
    captionLabel(Label11.add(4), "句子填空", 1100, 1500, kSong9Bold);
    captionLabel(Label11.add(12), "", 1305, 1920);
    // The index decides what the click does: 1 minimises, 0 leaves the drill.
    Command7.add(1).move(11130, 80, 285, 285);
    Command7(1).setToolTipText(QStringLiteral("最小化"));
    Command7.add(0).move(11580, 80, 285, 285);
    Command7(0).setToolTipText(QStringLiteral("关闭"));
    Command14.move(10050, 1440, 255, 255);
    Command14.setToolTipText(QStringLiteral("播放设置"));
    Command13.move(10530, 1455, 240, 240);
    Command13.setToolTipText(QStringLiteral("使用要点"));

    // The margin strip, the template cell and underline, the current-blank mark, the measuring
    // labels.
    panel(Picture4, 1363, 2400, 236, 1935);
    // Cell 0 is a template and stays hidden. Form_Load gives it the font and size from the
    // sentence browse settings.
    Label& cell = Label1.add(0);
    cell.setFont(kArial18);
    cell.setAutoSize(true);
    cell.setBackStyle(1);
    cell.setBackColor(kWhite);
    cell.setForeColor(0);
    cell.move(1599, 2440);
    cell.setVisible(false);
    platform::forms::Line& line = Line1.add(0);
    line.setBorderColor(0);
    line.setVisible(false);
    // Starts left of the window, at -700, and so is out of sight until it is moved to a blank.
    panel(Picture5, -700, 2400, 75, 75, platform::forms::rgb(128, 128, 64));
    // Stands above the window's top edge and is hidden as well. Its width is only meaningful while
    // its font matches Label4, so Form_Load and AdjustForUiFont copy that font over.
    captionLabel(Label10.add(3), "中", 13200, -1500, kSong105);
    Label10(3).setVisible(false);
    // Follows the cell font in the same way: Form_Load copies the font of Label1(0) and sets the
    // caption again.
    captionLabel(Label11.add(14), "|", 13200, -1000, kArial18);
    Label11(14).setVisible(false);
    // Has the same font and size as the typing box, so that its width stands for the width of
    // typed text.
    captionLabel(Label19, "", 13800, -1500, kArial1425);
    Label19.setVisible(false);

    // The hint switches' check images and the hint labels.
    const float imageLefts[] = {1335, 2655, 3975, 5280, 6585, 7905, 9210};
    const float labelLefts[] = {1755, 3075, 4380, 5685, 7005, 8310, 9615};
    const char* hintCaptions[] = {"词长(F3)", "解释(F4)", "音标(F5)", "读音(F6)",
                                  "字母(F7)", "单词(F8)", "整句(F9)"};
    for (int i = 0; i < 7; ++i) {
        // Adding 3 makes the index equal to the hint's number: the first pair is 3 for F3, the
        // last 9 for F9.
        Image2.add(i + 3).move(imageLefts[i], 4830, 300, 300);
        Image2(i + 3).setMousePointer(99);
        captionLabel(Label14.add(i + 3), hintCaptions[i], labelLefts[i], 4898);
        Label14(i + 3).setMousePointer(99);
    }

    // The Chinese line in its white box, and its mask.
    Label& box = Label11.add(7);
    box.setBackStyle(1);
    box.setBackColor(kWhite);
    // A fixed white area that also frames the hint row: it reaches from 5335 to 6685, and Picture6
    // lies inside it from 5790 to 6390.
    box.move(1320, 5335, 6220, 1350);
    captionLabel(Label11.add(16), "中文：", 1455, 5460);
    captionLabel(Label4, "", 2065, 5455, kSong105);
    // Takes the place of the Chinese line in Label4. ShowChineseByCheckBox and RevealChinese show
    // one of the two and hide the other.
    captionLabel(Label11.add(2), "已关闭", 2065, 5460, kSong105);
    // captionLabel has switched auto-size on; it goes off here so that the fixed size given below
    // holds.
    Label11(2).setAutoSize(false);
    Label11(2).setWordWrap(true);
    Label11(2).move(2065, 5460, 600, 255);
    Label11(2).setToolTipText(QStringLiteral("显示中文(F10)"));
    Label11(2).setMousePointer(99);
    Label11(2).setForeColor(platform::forms::rgb(192, 192, 192));

    // The hint row: two rows of self-sizing labels under the prompt frame, and the sentence hint.
    panel(Picture6, 1369, 5790, 6100, 600);
    Label& separator = Label10.add(2);
    separator.setContainer(&Picture6);
    separator.setBackStyle(1);
    separator.setBackColor(kLightGrey);
    // A label used as a rule: 15 twips are one pixel at 96 dpi.
    separator.move(0, 0, 6100, 15);
    struct Hint {
        int index;
        const Font* font;
        float left, top;
        int color;
    };
    // Numbers 3 to 8 form the upper row and 10 to 12 the lower one, which holds the phrase mark,
    // its meaning and its text. There is no 6, because the sound hint shows nothing, and 9 is
    // added further down in its own box. The left values are only starting places, since
    // LayOutHintBar arranges the labels by their contents.
    const Hint hints[] = {
        {3, &kSong9, 60, 60, 0},        {4, &kSong9, 75, 60, 0},
        {5, &kPron975Bold, 90, 55, 0},  {7, &kArial975, 105, 45, 0},
        {8, &kArial975, 120, 45, 0},    {10, &kSong9, 60, 330, kGrey},
        {11, &kSong9, 600, 330, kGrey}, {12, &kArial9, 700, 330, kGrey},
    };
    for (const Hint& h : hints) {
        captionLabel(Label3.add(h.index), "", h.left, h.top, *h.font);
        Label3(h.index).setContainer(&Picture6);
        Label3(h.index).setForeColor(h.color);
    }
    Frame4.setContainer(&Picture6);
    // Covers the upper row only, from 30 to 300; the lower row begins at 330. A hint shown beneath
    // it becomes visible when ShowHint or ShowAutoHints hides this frame.
    Frame4.move(0, 30, 6100, 270);
    Frame4.setBorderStyle(0);
    Frame4.setBackColor(kWhite);
    captionLabel(Label11.add(10), "(按相应键可提示)", 60, 15);
    Label11(10).setContainer(&Frame4);
    Label11(10).setForeColor(kGrey);
    // As large as Picture6 itself, so the sentence hint covers both hint rows while it is shown.
    panel(Picture2, 0, 0, 6100, 600);
    Picture2.setContainer(&Picture6);
    Picture2.setBorderStyle(1);
    Picture2.setVisible(false);
    captionLabel(Label3.add(9), "", 60, 60, kArial975);
    Label3(9).setContainer(&Picture2);
    Label3(9).setForeColor(0);

    // The typing box and its prompts.
    Text1.setFont(kArial1425);
    Text1.setBorderStyle(1);
    Text1.setBackColor(kWhite);
    Text1.setForeColor(0);
    // The answer is typed off the box's border, as in every other box of running text.
    Text1.setInnerMargin(60);
    Text1.move(1350, 6870, 5115, 435);
    // Fits between the typing box, which ends at 7305, and the button row at 7600, with the same
    // left edge and width as the box.
    Frame5.move(1350, 7320, 5115, 255);
    Frame5.setBorderStyle(0);
    Frame5.setBackColor(kWindowGrey);
    Frame5.setVisible(false);
    captionLabel(Label16, "请按空格/回车进入下一句，或按F1重做", 0, 15);
    Label16.setContainer(&Frame5);
    // Lies over the typing box, inside its height from 6870 to 7305, and so must stay hidden while
    // the user types.
    panel(Picture10, 1500, 6945, 1000, 285);
    Picture10.setVisible(false);
    captionLabel(Label11.add(19), "按空格继续", 45, 30);
    Label11(19).setContainer(&Picture10);
    Label11(19).setForeColor(kGrey);
    panel(Picture11, 1500, 6990, 195, 195, platform::forms::rgb(255, 0, 0));
    Picture11.setVisible(false);
    Image1.setContainer(&Picture11);

    // Sentence counter, repeat and gap lines with their spinners.
    captionLabel(Label10.add(1), "第", 8175, 5580);
    // The caption is the record of the current sentence: ChangeFillMode reads the number from it
    // and Form_Unload saves it. Anything but a number here would break both.
    captionLabel(Label7, "1", 8445, 5580);
    captionLabel(Label10.add(18), "句，", 8625, 5580);
    captionLabel(Label10.add(19), "共", 8955, 5580);
    // Form_Load puts the number of sentences here and moves the label a little to the left when
    // the number is wide.
    captionLabel(Label6, "1", 9225, 5580);
    captionLabel(Label10.add(20), "句", 9420, 5580);
    captionLabel(Label11.add(1), "每句朗读", 8175, 6120);
    // Only the white box; the number in it is Label12, a separate transparent label placed over
    // it.
    Label20.add(0).move(8970, 6060, 345, 285);
    Label20(0).setBorderStyle(1);
    Label20(0).setBackStyle(1);
    Label20(0).setBackColor(kWhite);
    // The repeat count is kept in this caption. The spinner buttons read it, change it by one and
    // write it back, never below 0, and Form_Unload saves it.
    captionLabel(Label12, "1", 9000, 6105);
    captionLabel(Label10.add(16), "次", 9420, 6120);
    // Command6 raises the count and Command8, directly below it, lowers it.
    Command6.move(9660, 5940, 270, 270);
    Command8.move(9660, 6210, 270, 270);
    captionLabel(Label11.add(6), "间隔时间", 8175, 6780);
    Label20.add(1).move(8970, 6720, 345, 285);
    Label20(1).setBorderStyle(1);
    Label20(1).setBackStyle(1);
    Label20(1).setBackColor(kWhite);
    // The gap in seconds, held between 0 and 60 by its spinner buttons. GapInterval turns it into
    // milliseconds and adds 10, so 3 gives 3010 and 0 still gives an interval that can fire.
    captionLabel(Label13, "0", 9000, 6765);
    captionLabel(Label10.add(17), "秒", 9420, 6780);
    // Here the upper button is Command10 and the lower one Command9, so the numbers run the other
    // way from the pair above.
    Command10.move(9660, 6600, 270, 270);
    Command9.move(9660, 6870, 270, 270);

    // The button row.
    button(Command5, "重做", "重做当前句子(F1)", 1230);
    button(Command15, "填写", "自动填写当前单词(F2)", 2943);
    // Same place, caption and tip as Command15, but with a click handler of its own; it starts
    // hidden so that the two do not overlap.
    button(Command17, "填写", "自动填写当前单词(F2)", 2943);
    Command17.setVisible(false);
    button(Command4, "朗读", "朗读(F12)", 5580);
    button(Command2, "上一句", "上一句(PageUp)", 7305);
    button(Command1, "下一句", "下一句(PageDown)", 9030);

    // The last-sentence tip with "这里" in its gap.
    panel(SenTipPicture, 9075, 8115, 2700, 300, kLightGrey);
    SenTipPicture.setVisible(false);
    // The spaces in the caption are the gap that ThisLabel fills at 1500. A change to the wording
    // or the font means moving that label too.
    captionLabel(SenTipLabel, "当前为最后一句，点    返回首句", 60, 45);
    SenTipLabel.setContainer(&SenTipPicture);
    captionLabel(ThisLabel, "这里", 1500, 45);
    ThisLabel.setContainer(&SenTipPicture);
    ThisLabel.setForeColor(0xFF0000);
    ThisLabel.setFontUnderline(true);
    ThisLabel.setMousePointer(99);

    // The settings panel.
    panel(Picture7, 7575, 1950, 2055, 1890);
    Picture7.setBorderStyle(1);
    // Opened by Command14 and closed by Command3, which also returns the focus to the typing box.
    Picture7.setVisible(false);
    captionLabel(Label11.add(15), "填空设置", 150, 120, kSong9Bold);
    Label11(15).setContainer(&Picture7);
    Command3.setContainer(&Picture7);
    Command3.move(1650, 45, 285, 285);
    Command3.setToolTipText(QStringLiteral("关闭"));
    // The frame groups the two fill modes, so choosing one clears the other without touching the
    // practice and test pair in Frame2.
    Frame6.setContainer(&Picture7);
    Frame6.move(120, 480, 1815, 990);
    Frame6.setCaption(QStringLiteral("填空模式"));
    Frame6.setBackColor(kWhite);
    Option1.setContainer(&Frame6);
    Option1.move(165, 300, 1500, 255);
    Option1.setCaption(QStringLiteral("写生词"));
    Option2.setContainer(&Frame6);
    Option2.move(165, 630, 1500, 255);
    Option2.setCaption(QStringLiteral("写整句"));
    Check3.setContainer(&Picture7);
    Check3.move(120, 1530, 1800, 255);
    Check3.setCaption(QStringLiteral("显示中文句子"));
    Check3.setBackColor(kWhite);
    // The value that stays when the stored setting is not a number: Form_Load changes the box only
    // if it can read one.
    Check3.setValue(1);

    // Beyond the right edge: the hint switches (each alone in its frame, so that each is set on
    // its own), the drill mode, the score frame and the curve panel, the A-B button.
    for (int i = 3; i <= 9; ++i) {
        Frame7.add(i).move(kBeyond + 60, 300 * i, 600, 285);
        Option5.add(i).setContainer(&Frame7(i));
        Option5(i).move(30, 30, 400, 200);
    }
    Frame2.move(kBeyond + 900, 300, 1800, 700);
    // Form_Unload saves this pair as "1" when Option3 is set and as "2" otherwise.
    Option3.setContainer(&Frame2);
    Option3.move(60, 60, 1500, 255);
    Option3.setCaption(QStringLiteral("练习模式"));
    Option4.setContainer(&Frame2);
    Option4.move(60, 360, 1500, 255);
    Option4.setCaption(QStringLiteral("测试模式"));
    Frame1.move(14850, 1200, 2000, 900);
    captionLabel(Label11.add(0), "本课得分", 60, 120);
    Label11(0).setContainer(&Frame1);
    // SumLessonScore replaces this "0" only when there is a score, so a lesson without a record
    // keeps it.
    captionLabel(Label18, "0", 900, 120);
    Label18.setContainer(&Frame1);
    captionLabel(Label11.add(3), "本句得分", 60, 420);
    Label11(3).setContainer(&Frame1);
    captionLabel(Label9, "0", 900, 420);
    Label9.setContainer(&Frame1);
    captionLabel(Label11.add(5), "进步曲线", 60, 660);
    Label11(5).setContainer(&Frame1);
    panel(Picture3, 14790, 2400, 735, 555);
    Picture3.setVisible(false);
    panel(Picture1, 0, 0, 735, 555);
    Picture1.setContainer(&Picture3);
    // Element 0 of the points, lines and labels is handed to DrawCurve as part of its array and
    // stays hidden here. The point also lies wholly outside its box, from -98 to -23.
    platform::forms::Shape& point = Shape1.add(0);
    point.setContainer(&Picture1);
    point.setShape(3);
    point.setFillStyle(0);
    point.setFillColor(kPointFill);
    point.setBorderColor(0);
    point.move(-98, 0, 75, 75);
    point.setVisible(false);
    platform::forms::Line& join = Line2.add(0);
    join.setContainer(&Picture1);
    join.setBorderColor(0);
    join.setVisible(false);
    captionLabel(Label8.add(0), "", 0, 0);
    Label8(0).setContainer(&Picture1);
    Label8(0).setVisible(false);
    Command16.move(kBeyond, 3300, 600, 300);
    Command16.setCaption(QStringLiteral("A-B"));

    // Gets no interval here because that depends on the user's gap; the gap's spinner buttons set
    // it through GapInterval.
    Timer1.setEnabled(false);
    Timer2.setInterval(120);
    Timer2.setEnabled(false);
    Timer3.setInterval(30);
    Timer3.setEnabled(false);
    // The delay between a new blank and its sound when the sound switch is on.
    Timer6.setInterval(350);
    Timer6.setEnabled(false);
    Timer7.setInterval(1200);
    Timer7.setEnabled(false);
    Timer9.setInterval(500);
    Timer9.setEnabled(true);

    // ---- Wiring --------------------------------------------------------------------------------
    onLoad([this] { Form_Load(); });
    // Form_Unload leaves cancel untouched, so it never holds the window open.
    onUnload([this](int& cancel) { Form_Unload(cancel); });
    // The window manager's close button leaves as the window's own close button does.
    setCloseProcedure([this] { Command7_Click(0); });
    // The key code is passed by reference and Form_KeyDown leaves it as it is, so the typing box
    // gets the key too.
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    onMouseDown([this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); });
    onMouseMove([this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); });
    Command7.onClick([this](int index) { Command7_Click(index); });
    Command14.onClick([this] { Command14_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command13.onClick([this] { Command13_Click(); });
    // Connected to the mouse and not to a change of value, so Form_Load and F11 can set the
    // options in code without starting ChangeFillMode. F11 does that work itself. The check box
    // below is connected in the same way.
    Option1.onMouseUp([this](int b, int s, float x, float y) { Option1_MouseUp(b, s, x, y); });
    Option2.onMouseUp([this](int b, int s, float x, float y) { Option2_MouseUp(b, s, x, y); });
    Check3.onMouseUp([this](int b, int s, float x, float y) { Check3_MouseUp(b, s, x, y); });
    Command6.onClick([this] { Command6_Click(); });
    Command8.onClick([this] { Command8_Click(); });
    Command10.onClick([this] { Command10_Click(); });
    Command9.onClick([this] { Command9_Click(); });
    Label1.onMouseDown(
        [this](int index, int b, int s, float x, float y) { Label1_MouseDown(index, b, s, x, y); });
    Label14.onClick([this](int index) { Label14_Click(index); });
    // Both events are connected, so a double click on a hint label asks for the hint twice and is
    // charged twice.
    Label14.onDblClick([this](int index) { Label14_DblClick(index); });
    Image2.onMouseUp(
        [this](int index, int b, int s, float x, float y) { Image2_MouseUp(index, b, s, x, y); });
    Text1.onKeyPress([this](int& keyAscii) { Text1_KeyPress(keyAscii); });
    Text1.onChange([this] { Text1_Change(); });
    Command15.onClick([this] { Command15_Click(); });
    Command15.onMouseDown(
        [this](int b, int s, float x, float y) { Command15_MouseDown(b, s, x, y); });
    Command15.onMouseUp([this](int b, int s, float x, float y) { Command15_MouseUp(b, s, x, y); });
    Command17.onClick([this] { Command17_Click(); });
    Timer2.onTimer([this] { Timer2_Timer(); });
    Timer3.onTimer([this] { Timer3_Timer(); });
    // ShowAutoHints starts this timer, and the handler stops it after one sound. Form_Unload stops
    // it too, so no sound follows once the window has closed.
    Timer6.onTimer([this] { Timer6_Timer(); });
    Command1.onClick([this] { Command1_Click(); });
    Command1.onMouseMove(
        [this](int b, int s, float x, float y) { Command1_MouseMove(b, s, x, y); });
    Command2.onClick([this] { Command2_Click(); });
    ThisLabel.onClick([this] { ThisLabel_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command4.onMouseDown(
        [this](int b, int s, float x, float y) { Command4_MouseDown(b, s, x, y); });
    Command5.onClick([this] { Command5_Click(); });
    // One handler serves every Label11 element, plain captions included, and has to tell them
    // apart by the index.
    Label11.onClick([this](int index) { Label11_Click(index); });
    Timer1.onTimer([this] { Timer1_Timer(); });
    Timer7.onTimer([this] { Timer7_Timer(); });
    Timer9.onTimer([this] { Timer9_Timer(); });
}

// Settings are not saved here: Form_Unload writes them back to the main window and stops Timer1,
// Timer6 and Timer7.
Form8::~Form8() = default;

}  // namespace lumeno
