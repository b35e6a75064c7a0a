// The dictation test's design: its style and every control's place, size, caption and font in
// twips at 96 dpi, and the wiring of its handlers.
#include "lumeno/dictation/form13.h"
#include "platform/media/interface_sound.h"

namespace lumeno {

namespace {

using platform::forms::Font;

// The hint table in the constructor keeps pointers to some of these fonts, so they have to stay at
// file scope rather than become temporaries.
const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong9Bold{QStringLiteral("新宋体"), 9.0f, true};
const Font kSong105{QStringLiteral("新宋体"), 10.5f};
const Font kArial18{QStringLiteral("Arial"), 18.0f};
const Font kArial975{QStringLiteral("Arial"), 9.75f};
const Font kArial9{QStringLiteral("Arial"), 9.0f};
const Font kArial1425{QStringLiteral("Arial"), 14.25f};
const Font kPron975Bold{QStringLiteral("pron"), 9.75f, true};
// Colours carry red in the lowest byte: 0xDFF8FD is red FD, green F8, blue DF, which is why it
// comes out pale yellow. White and the greys read the same in either order.
constexpr int kWhite = 0xFFFFFF;
constexpr int kGrey = 0x808080;
constexpr int kLightGrey = 0xE6E6E6;
constexpr int kWindowGrey = 0xAAAAAA;
constexpr int kPointFill = 0xDFF8FD;  // &H00DFF8FD&, pale yellow

// A self-sizing transparent caption label.
void captionLabel(Form13::Label& label, const char* text, float left, float top,
                  const Font& font = kSong9) {
    label.setFont(font);
    label.setBackStyle(0);
    // Form_Load and ShowWordComplete read the widths of labels made here (Label11(2), Label6,
    // Label19) to place their neighbours, so those labels must keep following their captions.
    label.setAutoSize(true);
    label.setCaption(QString::fromUtf8(text));
    label.move(left, top);
}

// Places a flat panel and clears its border. A caller that wants a frame has to set border style 1
// after this call, as Picture8 and Picture3 do.
void panel(Form13::PictureBox& box, float left, float top, float width, float height,
           int color = kWhite) {
    box.move(left, top, width, height);
    box.setBorderStyle(0);
    box.setBackColor(color);
}

// Places one button of the bottom row. Top and size are fixed here, so the row stays level and
// callers choose only the left edge.
void button(Form13::CommandButton& b, const char* caption, const char* tip, float left) {
    b.move(left, 7600, 1365, 435);
    b.setCaption(QString::fromUtf8(caption));
    b.setToolTipText(QString::fromUtf8(tip));
}

}  // namespace

// Builds the window at its unscaled design size. Saved settings, DPI scaling and the lesson come
// later in Form_Load, which moves several of these controls again in multiples of k. A changed
// coordinate here may therefore need the same change there. Handlers are attached last, so none of
// this window's handlers can run while the controls are still being set up.
Form13::Form13() : Form(QStringLiteral("Form13")) {
    setCaption(QStringLiteral("lumeno"));
    setBorderStyle(0);
    // At 96 dpi a pixel is 15 twips, so 12000 by 9000 is 800 by 600 pixels.
    move(0, 0, 12000, 9000);
    setBackColor(kWindowGrey);
    // Form_KeyDown gets each key before the typing box does, which lets the function keys, Return
    // and the page keys work while Text1 has the focus.
    setKeyPreview(true);
    setFont(kSong9);

    // Heading and window buttons.
    captionLabel(Label11.add(4), "听写测试", 1110, 1500, kSong9Bold);
    // Empty until Form_Load puts the lesson title here. It then sets Label11(0) 145 twips, scaled,
    // after the title and Label9 another 820 further, the same distance as between 3000 and 3820
    // below.
    captionLabel(Label11.add(2), "", 1350, 1920);
    captionLabel(Label11.add(0), "本句得分", 3000, 1920);
    Label11(0).setMousePointer(99);
    captionLabel(Label9, "0", 3820, 1920);
    Command14.move(10050, 1440, 255, 255);
    Command14.setToolTipText(QStringLiteral("分数统计"));
    Command13.move(10525, 1452, 240, 240);
    Command13.setToolTipText(QStringLiteral("使用要点"));
    // The index decides what Command7_Click does: 0 leaves the test, 1 minimises, and 2 and 3,
    // added with the curve panel, only hide that panel.
    Command7.add(1).move(11130, 80, 285, 285);
    Command7(1).setToolTipText(QStringLiteral("最小化"));
    Command7.add(0).move(11580, 80, 285, 285);
    Command7(0).setToolTipText(QStringLiteral("关闭"));

    // The white strip at the margin, the template cell and underline, the current-word mark.
    panel(Picture4, 1363, 2400, 236, 1935);
    Label& cell = Label1.add(0);
    // Index 0 is the template, not a word: Text1_Change skips indexes below 1. The left edge 1599
    // is where Picture4 ends (1363 + 236). Form_Load replaces the font from the settings and moves
    // the cell so that it ends at that edge.
    cell.setFont(kArial18);
    cell.setAutoSize(true);
    cell.setBackStyle(1);
    cell.setBackColor(kWhite);
    cell.setForeColor(0);
    cell.move(1599, 2440);
    cell.setVisible(false);
    platform::forms::Line& line = Line1.add(0);
    // Line1 and Label1 are paired by index. Text1_Change takes a word for an open blank only while
    // its line is visible, so the underline is state as well as decoration.
    line.setBorderColor(0);
    line.setVisible(false);
    // Starts wholly left of the window, since -700 + 75 is still below 0.
    panel(Picture5, -700, 2400, 75, 75, platform::forms::rgb(128, 128, 64));
    captionLabel(Label10.add(3), "中", 13200, -1500, kSong105);
    Label10(3).setVisible(false);
    // Measures the typed text: ShowWordComplete adds its width to Text1.left to find where the
    // typing ends. Its font must match that of Text1, or the prompt lands over the letters or too
    // far from them.
    captionLabel(Label19, "", 13800, -1500, kArial1425);
    Label19.setVisible(false);

    // The hint icons and their labels.
    const float iconLefts[] = {1410, 2670, 3945, 5205, 6465, 7740, 9000};
    const char* hintCaptions[] = {"词长(F3)", "解释(F4)", "音标(F5)", "读音(F6)",
                                  "字母(F7)", "单词(F8)", "整句(F9)"};
    // Icon i belongs to hint i + 3, the number used by HintKind, the function keys and Label3. For
    // i = 0 that is Label14(3) and F3, whose key code 114 less 111 gives 3. Clicking a label gives
    // the hint, while clicking an icon only shows a message.
    for (int i = 0; i < 7; ++i) {
        Image2.add(i).move(iconLefts[i], 4830, 300, 300);
        captionLabel(Label14.add(i + 3), hintCaptions[i], iconLefts[i] + 390, 4885);
        Label14(i + 3).setMousePointer(99);
    }

    // The Chinese line in its white box, and the notice shown while it is hidden.
    Label& box = Label11.add(7);
    box.setBackStyle(1);
    box.setBackColor(kWhite);
    // The box spans 1320 to 7540 across and 5335 to 6685 down, so the hint bar Picture7 (1369 to
    // 7469, 5790 to 6390) lies inside it too.
    box.move(1320, 5335, 6220, 1350);
    captionLabel(Label11.add(17), "中文：", 1455, 5460);
    // Shares its place with Label11(12). Form_Load shows one of the two according to Check3, and
    // RevealChinese swaps the notice for the text.
    captionLabel(Label4, "", 2065, 5460, kSong105);
    captionLabel(Label11.add(12), "已关闭", 2065, 5460, kSong105);
    // The cover takes the Chinese line's box and wraps inside it as the line does.
    Label11(12).setAutoSize(false);
    Label11(12).setWordWrap(true);
    Label11(12).move(2065, 5460, 600, 255);
    Label11(12).setToolTipText(QStringLiteral("显示中文(F10)"));
    Label11(12).setMousePointer(99);
    Label11(12).setForeColor(kGrey);

    // The hint bar: two rows of self-sizing labels under the prompt frame, and the sentence box.
    panel(Picture7, 1369, 5790, 6100, 600);
    Label& separator = Label10.add(2);
    separator.setContainer(&Picture7);
    separator.setBackStyle(1);
    separator.setBackColor(kLightGrey);
    separator.move(0, 0, 6100, 15);
    struct Hint {
        int index;
        const Font* font;
        float left, top;
        int color;
    };
    // Each index is the hint number that fills the label. The first row holds 3, 4, 5, 7 and 8;
    // the second holds the phrase mark, its meaning and its text. Number 6 is missing because that
    // hint is a sound, and 9 has its own box below. The left edges are only starting places, as
    // LayOutHintBar is handed these labels after each hint.
    const Hint hints[] = {
        {3, &kSong9, 60, 60, 0},        {4, &kSong9, 75, 60, 0},
        {5, &kPron975Bold, 90, 45, 0},  {7, &kArial975, 105, 45, 0},
        {8, &kArial975, 120, 45, 0},    {10, &kSong9, 60, 330, kGrey},
        {11, &kSong9, 600, 330, kGrey}, {12, &kArial9, 700, 330, kGrey},
    };
    for (const Hint& h : hints) {
        captionLabel(Label3.add(h.index), "", h.left, h.top, *h.font);
        Label3(h.index).setContainer(&Picture7);
        Label3(h.index).setForeColor(h.color);
    }
    Frame4.setContainer(&Picture7);
    // Reaches from 30 to 300, across the first row and short of the second at 330. ShowHint and
    // ShowWordComplete hide it before they lay out the labels.
    Frame4.move(0, 30, 6100, 270);
    Frame4.setBorderStyle(0);
    Frame4.setBackColor(kWhite);
    captionLabel(Label11.add(10), "(请按相应键提示)", 60, 15);
    Label11(10).setContainer(&Frame4);
    Label11(10).setForeColor(kGrey);
    // As large as the whole bar, so the sentence hint takes the place of both rows when ShowHint
    // makes it visible.
    panel(Picture8, 0, 0, 6100, 600);
    Picture8.setContainer(&Picture7);
    Picture8.setBorderStyle(1);
    Picture8.setVisible(false);
    // ShowHint gives the tooltip the same text, so a sentence wider than the box can still be read
    // in full.
    captionLabel(Label3.add(9), "", 60, 60, kArial975);
    Label3(9).setContainer(&Picture8);
    Label3(9).setForeColor(0);

    // The answer box and its prompts.
    Text1.setFont(kArial1425);
    Text1.setBorderStyle(1);
    Text1.setBackColor(kWhite);
    Text1.setForeColor(0);
    // The answer is typed off the box's border, as in every other box of running text.
    Text1.setInnerMargin(60);
    Text1.move(1350, 6870, 5115, 435);
    panel(Picture2, 1350, 7320, 5115, 255, kWindowGrey);
    Picture2.setVisible(false);
    captionLabel(Label16, "请按空格/回车进入下一句，或按F1重做", 0, 15);
    Label16.setContainer(&Picture2);
    // The left edge is provisional: ShowWordComplete moves the prompt to just after the typed
    // text, and Text1_Change hides it once the typed letters no longer spell the current word.
    panel(Picture10, 1500, 6945, 1000, 285);
    Picture10.setVisible(false);
    captionLabel(Label10.add(21), "按空格继续", 45, 30);
    Label10(21).setContainer(&Picture10);
    Label10(21).setForeColor(kGrey);
    // Text1_Change hides this red mark on each typed change to an unfinished sentence.
    // ShowWordComplete sets its left edge but does not show it.
    panel(Picture11, 1500, 6990, 195, 195, platform::forms::rgb(255, 0, 0));
    Picture11.setVisible(false);

    // Sentence number and total, read count and pause with their spinners.
    captionLabel(Label10.add(1), "第", 8190, 5550);
    // The caption is the saved state itself: Form_Unload stores it as the sentence to reopen, and
    // Form_Load compares it with "1" to disable Command2. It must stay a bare number.
    captionLabel(Label7, "1", 8460, 5550);
    captionLabel(Label10.add(18), "句，", 8640, 5550);
    captionLabel(Label10.add(19), "共", 8970, 5550);
    // When the total is wider than 110 twips, scaled, Form_Load moves it left to 9200 to keep it
    // clear of the character at 9420.
    captionLabel(Label6, "1", 9240, 5550);
    captionLabel(Label10.add(20), "句", 9420, 5550);
    captionLabel(Label11.add(1), "每句朗读", 8190, 6090);
    Label20.add(0).move(9000, 6030, 345, 285);
    Label20(0).setBorderStyle(1);
    Label20(0).setBackStyle(1);
    Label20(0).setBackColor(kWhite);
    // Form_Load replaces this with the saved read count and Form_Unload writes the caption back.
    // Label13 does the same for the pause.
    captionLabel(Label12, "1", 9060, 6090);
    captionLabel(Label10.add(16), "次", 9450, 6090);
    Command6.move(9660, 5910, 270, 270);
    Command8.move(9660, 6180, 270, 270);
    captionLabel(Label11.add(6), "间隔时间", 8190, 6750);
    Label20.add(1).move(9000, 6690, 345, 285);
    Label20(1).setBorderStyle(1);
    Label20(1).setBackStyle(1);
    Label20(1).setBackColor(kWhite);
    captionLabel(Label13, "0", 9060, 6750);
    captionLabel(Label10.add(17), "秒", 9450, 6750);
    // In this pair the upper button is Command10 and the lower is Command9, the reverse of the
    // numbering in the pair above.
    Command10.move(9660, 6570, 270, 270);
    Command9.move(9660, 6840, 270, 270);

    // The button row.
    button(Command5, "重做", "重做当前句子(F1)", 1230);
    button(Command15, "填写", "自动填写当前单词(F2)", 2943);
    // Lies exactly on Command15 with the same caption, so only one of the two should be visible at
    // a time.
    button(Command19, "填写", "自动填写当前单词(F2)", 2943);
    Command19.setVisible(false);
    button(Command4, "朗读", "朗读(F12)", 5580);
    // Its enabled state is also the guard for PageUp, which Form_KeyDown ignores while this button
    // is disabled.
    button(Command2, "上一句", "上一句(PageUp)", 7305);
    button(Command1, "下一句", "下一句(PageDown)", 9030);

    // The last-sentence tip with "这里" in its gap.
    panel(SenTipPicture, 9075, 8115, 2700, 300, kLightGrey);
    SenTipPicture.setVisible(false);
    // The run of blanks leaves room for ThisLabel at 1500. A change to the wording or font moves
    // that gap, and ThisLabel must follow.
    captionLabel(SenTipLabel, "当前为最后一句，点    返回首句", 60, 45);
    SenTipLabel.setContainer(&SenTipPicture);
    captionLabel(ThisLabel, "这里", 1500, 45);
    ThisLabel.setContainer(&SenTipPicture);
    ThisLabel.setForeColor(0xFF0000);
    ThisLabel.setFontUnderline(true);
    ThisLabel.setMousePointer(99);

    // The curve panel: title, plot with the point, line and score templates, its buttons.
    panel(Picture3, 2790, 2475, 6090, 4055);
    Picture3.setBorderStyle(1);
    Picture3.setVisible(false);
    captionLabel(Label11.add(3), "本句成绩进步曲线", 165, 120, kSong9Bold);
    Label11(3).setContainer(&Picture3);
    panel(Picture1, 165, 420, 5760, 2730);
    Picture1.setContainer(&Picture3);
    // Index 0 of the points, lines and score labels is a hidden template. This one also sits
    // outside the plot, as -98 + 75 is below 0, and Form_Load repeats that offset in scaled twips.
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
    Command11.setContainer(&Picture3);
    Command11.move(165, 3330, 1365, 435);
    Command11.setCaption(QStringLiteral("本课成绩"));
    Check1.setContainer(&Picture3);
    Check1.move(1700, 3390, 2200, 255);
    Check1.setCaption(QStringLiteral("拼写完成后自动显示"));
    Check1.setBackColor(kWhite);
    captionLabel(Label11.add(11), "F1重做，回车下一句", 165, 3810);
    Label11(11).setContainer(&Picture3);
    Label11(11).setForeColor(kGrey);
    Command7.add(2).move(5730, 60, 285, 285);
    Command7(2).setContainer(&Picture3);
    Command7(2).setToolTipText(QStringLiteral("关闭"));
    Command7.add(3).move(4560, 3330, 1365, 435);
    Command7(3).setContainer(&Picture3);
    Command7(3).setCaption(QStringLiteral("关闭"));

    // State holders: above the window's top edge, and right of its right edge.
    panel(Picture9, 7035, -2888, 2550, 450);
    Picture9.setVisible(false);
    // Check3 is never seen, yet it holds the Chinese-display setting: Form_Load sets it from the
    // main window's caption and Form_Unload writes it back as 1 or 0.
    Check3.setContainer(&Picture9);
    Check3.move(60, 60, 1500, 255);
    Check3.setCaption(QStringLiteral("显示中文句子"));
    captionLabel(Label18, "0", 1600, 60);
    Label18.setContainer(&Picture9);
    captionLabel(Label11.add(15), "0", 2000, 60);
    Label11(15).setContainer(&Picture9);
    Frame3.move(15345, 4920, 2000, 1000);
    RichTextBox4.setContainer(&Frame3);
    RichTextBox4.move(60, 60, 1800, 800);
    panel(Picture6, 15345, 6120, 3000, 1500);
    Picture6.setVisible(false);
    // Form_Load gives this label the cell font and sets its caption again, so that its size
    // follows the words of the sentence.
    captionLabel(Label11.add(16), "|", 15345, 7800, kArial18);

    Timer1.setEnabled(false);
    Timer2.setInterval(120);
    Timer2.setEnabled(false);
    Timer3.setInterval(30);
    Timer3.setEnabled(false);
    // The only timer that runs from the start; the other three wait until they are enabled.
    Timer6.setInterval(1000);
    Timer6.setEnabled(true);

    // ---- Wiring --------------------------------------------------------------------------------
    onLoad([this] { Form_Load(); });
    // Form_Unload leaves cancel untouched, so it never refuses the close; it only copies the
    // settings back to the main window.
    onUnload([this](int& cancel) { Form_Unload(cancel); });
    // The window manager's close button leaves as the window's own close button does.
    setCloseProcedure([this] { Command7_Click(0); });
    // Keys handled here still reach Text1_KeyPress. A key given a meaning in both places would act
    // twice.
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    onMouseDown([this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); });
    onMouseMove([this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); });
    Command7.onClick([this](int index) { Command7_Click(index); });
    Command13.onClick([this] { Command13_Click(); });
    Command14.onClick([this] { Command14_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command4.onMouseDown(
        [this](int b, int s, float x, float y) { Command4_MouseDown(b, s, x, y); });
    Label11.onClick([this](int index) { Label11_Click(index); });
    Image2.onClick([this](int index) { Image2_Click(index); });
    Picture3.onMouseDown(
        [this](int b, int s, float x, float y) { Picture3_MouseDown(b, s, x, y); });
    Command1.onClick([this] { Command1_Click(); });
    Command1.onMouseMove(
        [this](int b, int s, float x, float y) { Command1_MouseMove(b, s, x, y); });
    Command2.onClick([this] { Command2_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    Command19.onClick([this] { Command19_Click(); });
    ThisLabel.onClick([this] { ThisLabel_Click(); });
    RichTextBox4.onLostFocus([this] { RichTextBox4_LostFocus(); });
    Text1.onKeyPress([this](int& keyAscii) { Text1_KeyPress(keyAscii); });
    // Text1_Change follows the typed letters to a blank, but goes on to the word-complete display
    // only while InputSource is 1.
    Text1.onChange([this] { Text1_Change(); });
    Command15.onClick([this] { Command15_Click(); });
    Command15.onMouseDown(
        [this](int b, int s, float x, float y) { Command15_MouseDown(b, s, x, y); });
    Command15.onMouseUp([this](int b, int s, float x, float y) { Command15_MouseUp(b, s, x, y); });
    Timer2.onTimer([this] { Timer2_Timer(); });
    Timer3.onTimer([this] { Timer3_Timer(); });
    Command11.onClick([this] { Command11_Click(); });
    Label14.onClick([this](int index) { Label14_Click(index); });
    // A fast second press that arrives as a double-click counts as another click: two on the
    // letter hint show two letters and are charged twice.
    Label14.onDblClick([this](int index) { Label14_Click(index); });
    Label1.onMouseDown(
        [this](int index, int b, int s, float x, float y) { Label1_MouseDown(index, b, s, x, y); });
    Timer1.onTimer([this] { Timer1_Timer(); });
    Command6.onClick([this] { Command6_Click(); });
    Command8.onClick([this] { Command8_Click(); });
    Command10.onClick([this] { Command10_Click(); });
    Command9.onClick([this] { Command9_Click(); });
    Timer6.onTimer([this] { Timer6_Timer(); });
}

Form13::~Form13() = default;

}  // namespace lumeno
