// The full-text window's design: its style and every control's place, size, caption and font in
// twips at 96 dpi, and the wiring of its handlers.
#include "lumeno/fulltext/form2.h"

namespace lumeno {

namespace {

using platform::forms::Font;

// These four fonts cover the window's text except the small Times New Roman labels. The 14.25 and
// 10.5 point ones dress the page's English and Chinese templates until Form_Load calls
// SetPageFonts.
const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong9Bold{QStringLiteral("新宋体"), 9.0f, true};
const Font kSong105{QStringLiteral("新宋体"), 10.5f};
const Font kTimes1425{QStringLiteral("Times New Roman"), 14.25f};
// White and the greys have three equal bytes, so they read the same in either byte order. The tip
// colour's channels differ, so it is built with rgb().
constexpr int kWhite = 0xFFFFFF;
constexpr int kWindowGrey = 0xAAAAAA;
constexpr int kCustomPointer = 99;
constexpr int kMovePointer = 15;
constexpr int kPanelGrey = 0xF0F0F0;
constexpr int kCheckGrey = 0xE0E0E0;
const int kTipColour = platform::forms::rgb(255, 255, 225);

// Takes no size: auto-sizing is switched on before the caption is set, so the label fits its text
// in the given font. The position counts from the label's container, so callers that nest a label
// set its container first. The text must be UTF-8, and it may be empty for a label that is filled
// later.
void captionLabel(Form2::Label& label, const char* text, float left, float top,
                  const Font& font = kSong9) {
    label.setFont(font);
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setCaption(QString::fromUtf8(text));
    label.move(left, top);
}

// Leaves the container and the visibility to the caller, so a panel that should start closed needs
// its own setVisible(false).
void panel(Form2::PictureBox& box, float left, float top, float width, float height,
           int color = kWhite) {
    box.move(left, top, width, height);
    box.setBorderStyle(0);
    box.setBackColor(color);
}

}  // namespace

// Builds the controls once, at their unscaled size. Form_Load then scales the window and replaces
// many of the captions and values set here with the stored settings, so these are starting values.
Form2::Form2() : Form(QStringLiteral("Form2")) {
    setCaption(QStringLiteral("lumeno"));
    setBorderStyle(0);
    // At 15 twips a pixel this is 800 by 600 pixels.
    move(0, 0, 12000, 9000);
    setBackColor(kWindowGrey);
    // With key preview the window sees a key before the focused control does, so Form_KeyDown gets
    // Ctrl, Esc, F11 and F12 even while Text4 or Combo1 has the focus.
    setKeyPreview(true);
    setFont(kSong9);

    // Skin images along the edges and in the corners.
    Image6.add(0).move(10680, 0, 615, 1950);
    Image7.add(0).move(0, 6090, 630, 1665);
    Image9.add(0).move(1230, 7935, 2100, 1050);
    Image10.add(0).move(11265, 1185, 720, 2625);
    Image11.move(0, 7410, 1320, 1575);
    Image12.move(10710, 7695, 1275, 1290);
    Image13.move(10980, 0, 1005, 2295);

    // Window buttons, settings, tips, version.
    Command7.add(1).move(11130, 80, 285, 285);
    Command7(1).setToolTipText(QStringLiteral("最小化"));
    Command7.add(0).move(11580, 80, 285, 285);
    Command7(0).setToolTipText(QStringLiteral("关闭"));
    Command4.move(10740, 1440, 405, 285);
    Command4.setCaption(QStringLiteral("设置"));
    Command13.move(11190, 1440, 285, 285);
    Command13.setToolTipText(QStringLiteral("使用要点"));
    // Label12 is one array for unrelated captions all over the window. Its indexes are fixed
    // names: Form_Load addresses 6, 9 and 12 directly, and a single click handler gets the index.
    captionLabel(Label12.add(2), "版本：2.0", 9220, 1500);
    captionLabel(Label8, "全文浏览", 1110, 1500);
    Command12.move(0, 0, 240, 240);
    Command12.setVisible(false);
    captionLabel(Label16, "", 9990, 1590, Font{QStringLiteral("Times New Roman"), 9.0f});

    // The viewport, the page inside it and the number column at the page's left edge.
    panel(Picture1, 480, 1860, 10995, 6120);
    // The page is 420 twips narrower than the viewport (10995 - 10575), which leaves the right
    // edge free for the scroll bar, whose parts start at 10740.
    panel(Picture6, 0, 0, 10575, 6120);
    Picture6.setContainer(&Picture1);
    panel(Picture2, 0, 0, 615, 6120);
    Picture2.setContainer(&Picture6);

    // The page's templates.
    Label& word = Label1.add(0);
    word.setContainer(&Picture6);
    word.setFont(kTimes1425);
    word.setAutoSize(true);
    word.setBackStyle(0);
    word.setMousePointer(kCustomPointer);
    // 615 is the width of the number column. Form_Load moves this template left by its own width,
    // so that its right edge meets the column's.
    word.move(615, 570);
    word.setVisible(false);
    Label& chinese = Label2.add(0);
    chinese.setContainer(&Picture6);
    chinese.setFont(kSong105);
    chinese.setAutoSize(true);
    chinese.setBackStyle(1);
    chinese.setBackColor(kWhite);
    chinese.setForeColor(0);
    // Form_Load works this left out again as the column's right edge plus 15 scaled twips: 0 + 615
    // + 15 = 630 at a factor of 1.
    chinese.move(630, 900);
    chinese.setVisible(false);
    Label& number = Label4.add(0);
    number.setContainer(&Picture2);
    captionLabel(number, "1.", 300, 600, kTimes1425);
    Image8.add(0).setContainer(&Picture2);
    Image8(0).move(90, 600, 330, 330);
    Image8(0).setMousePointer(kCustomPointer);
    Image3.add(0).setContainer(&Picture6);
    Image3(0).move(0, 0, 240, 240);
    Image3(0).setMousePointer(kCustomPointer);
    Image3(0).setVisible(false);
    Line5.add(0).setContainer(&Picture6);
    Line5(0).setBorderColor(platform::forms::rgb(120, 120, 120));
    Line5(0).setVisible(false);
    Label7.add(0).setContainer(&Picture6);
    Label7(0).setBackStyle(0);
    Label7(0).setMousePointer(kCustomPointer);
    Label7(0).setVisible(false);
    panel(Picture4, 3000, 2500, 5000, 2500);
    Picture4.setVisible(false);
    LayOutWordCard();

    // The scroll bar at the viewport's right edge; shown by the layouts when the page is taller.
    Image5.setContainer(&Picture1);
    // Much taller than the 6120 viewport; the container cuts off what hangs below it.
    Image5.move(10740, 0, 255, 21000);
    Image32.setContainer(&Picture1);
    Image32.move(10740, 0, 270, 7305);
    Image14.setContainer(&Picture1);
    Image14.move(10740, 5355, 255, 765);
    Command32.setContainer(&Picture1);
    Command32.move(10755, 0, 240, 255);
    Command33.setContainer(&Picture1);
    Command33.move(10755, 5850, 240, 255);
    Image33.setContainer(&Picture1);
    // Starts right under Command32 (0 + 255). Its top can go down to 5850 - 555 = 5295 before it
    // overlaps Command33.
    Image33.move(10755, 255, 240, 555);

    // The status strip with the lesson name, and the bottom bar with the current Chinese.
    Frame3.move(480, 8070, 6000, 330);
    Frame3.setBorderStyle(0);
    Frame3.setBackColor(kWindowGrey);
    Label12.add(6).setContainer(&Frame3);
    // The lesson's name stands off the strip's left edge.
    captionLabel(Label12(6), "", 120, 30);
    captionLabel(tla, "   中文：", 600, 8115);
    // Has no picture yet: Form_Load gives it check_0.bmp or check_1.bmp to match Check2.
    Image4.move(1400, 8100, 240, 240);
    captionLabel(Label17, "点击句子显示中文", 1700, 8115);
    // Shares its place with Label17. Form_Load shows one and hides the other: this mask when
    // Check2 is 0, Label17 when it is 1.
    captionLabel(Label12.add(9), "■■■■■■■", 1700, 8115);

    // The settings panel over the page. The layout captions 2 and 3 and their radio pictures
    // lie inside it but beyond its area: layouts 3 and 4 come only from the stored setting.
    panel(Picture5, 8670, 2070, 2325, 2010, kPanelGrey);
    Picture5.setVisible(false);
    Label12.add(8).setContainer(&Picture5);
    captionLabel(Label12(8), "设置", 135, 120, kSong9Bold);
    Command3.setContainer(&Picture5);
    Command3.move(1905, 45, 285, 285);
    Command3.setToolTipText(QStringLiteral("关闭"));
    // The first number is the Label12 index. The reads row and the pause row lie 360 twips apart
    // (525 and 885), as do the value boxes beside them (495 and 855).
    const struct {
        int index;
        const char* text;
        float left, top;
    } texts[] = {{3, "每句朗读", 255, 525},
                 {10, "次", 1545, 540},
                 {5, "间隔时间", 255, 885},
                 {11, "秒", 1545, 900}};
    for (const auto& t : texts) {
        Label12.add(t.index).setContainer(&Picture5);
        captionLabel(Label12(t.index), t.text, t.left, t.top);
    }
    for (Label* spinner : {&Label9, &Label13}) {
        spinner->setContainer(&Picture5);
        spinner->setFont(kSong9);
        spinner->setBackColor(0xF9F9F9);
        spinner->setForeColor(0);
        spinner->setBorderStyle(1);
        spinner->setMousePointer(kCustomPointer);
    }
    Label9.move(1110, 495, 315, 255);
    // The caption is the value itself: Form_Load fills it from stored setting 1 and CloseWindow
    // copies it back as text. Label13 does the same with setting 2.
    Label9.setCaption(QStringLiteral("1"));
    Label13.move(1110, 855, 315, 255);
    Label13.setCaption(QStringLiteral("0"));
    Check3.setContainer(&Picture5);
    Check3.move(240, 1260, 1075, 195);
    Check3.setCaption(QStringLiteral("显示生词"));
    Check3.setBackColor(kCheckGrey);
    Check3.setValue(0);
    Labelcol.setContainer(&Picture5);
    captionLabel(Labelcol, "A", 1305, 1230, Font{QStringLiteral("Times New Roman"), 9.0f, true});
    // captionLabel has just turned auto-sizing on; it must go off before the move, or the label
    // would keep fitting itself to the letter instead of the fixed 195 by 225. The label's text
    // colour is also state: PageLessonText adds "☆" after each run whose colour equals it, even
    // while the label is hidden.
    Labelcol.setAutoSize(false);
    Labelcol.move(1305, 1230, 195, 225);
    Labelcol.setMousePointer(kCustomPointer);
    Labelcol.setToolTipText(QStringLiteral("设置生词颜色"));
    Check1.setContainer(&Picture5);
    Check1.move(240, 1590, 1770, 225);
    Check1.setCaption(QStringLiteral("句子连续播放"));
    Check1.setBackColor(kCheckGrey);
    Picture8.setContainer(&Picture5);
    panel(Picture8, 645, 1005, 1335, 255, kTipColour);
    Picture8.setVisible(false);
    Label12.add(14).setContainer(&Picture8);
    captionLabel(Label12(14), "鼠标左右键调节", 30, 30);

    // Position i stands for layout i + 1. The brackets mark the chosen layout, here the first;
    // Form_Load rewrites captions 0 and 1 for the stored one.
    const char* layouts[] = {"[原文模式]", " 对照模式 ", "   点出中文", "   点出英文"};
    const float layoutPlaces[][2] = {{1860, 1605}, {810, 1605}, {5820, 1800}, {5970, 1140}};
    const float radioPlaces[][2] = {{0, 1600}, {300, 1600}, {5670, 750}, {6210, 2160}};
    for (int i = 0; i < 4; ++i) {
        // The two branches are pointers to different control types, so one is cast to the common
        // base to give the expression a single type. Pictures 0 and 1 go into the unseen holder
        // frame, while captions 0 and 1 stay directly on the window.
        Image1.add(i).setContainer(i < 2 ? static_cast<platform::forms::Control*>(&Frame2)
                                         : &Picture5);
        Image1(i).move(radioPlaces[i][0], radioPlaces[i][1], 240, 240);
        Label10.add(i);
        if (i >= 2) {
            Label10(i).setContainer(&Picture5);
        }
        captionLabel(Label10(i), layouts[i], layoutPlaces[i][0], layoutPlaces[i][1]);
        Label10(i).setMousePointer(kCustomPointer);
    }

    // The free spelling box over the page.
    panel(Picture7, 780, 6615, 10240, 1260, 0xE6E6E6);
    Picture7.setMousePointer(kMovePointer);
    Picture7.setVisible(false);
    Text4.setContainer(&Picture7);
    Text4.setFont(kTimes1425);
    Text4.setMultiLine(true);
    // Leaves a rim of the box uncovered, 15 twips at the left and top and 45 at the right and
    // bottom (10240 - 15 - 10180), where the mouse reaches Picture7 and not the text.
    Text4.move(15, 15, 10180, 1200);
    // The typed sentence reads as running text: kept off the box's border.
    Text4.setInnerMargin(60);

    // The note panel, a direct child of the window.
    panel(Picture3, 5280, 2535, 5345, 3331, kPanelGrey);
    Picture3.setVisible(false);
    Label12.add(0).setContainer(&Picture3);
    captionLabel(Label12(0), "本句注释", 120, 120, kSong9Bold);
    Label12(0).setForeColor(0);
    Text1.setContainer(&Picture3);
    Text1.setFont(kSong9);
    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    Text1.setBackColor(kWhite);
    Text1.setForeColor(0);
    Text1.move(60, 405, 5175, 2790);
    // The note reads as running text: kept off the box's border.
    Text1.setInnerMargin(60);
    Command5.setContainer(&Picture3);
    Command5.move(4940, 45, 285, 285);
    Command5.setToolTipText(QStringLiteral("关闭"));

    // The holder frame above the window's top edge: state and measures no one sees.
    Frame2.move(0, -4000, 6000, 2000);
    Frame2.setBorderStyle(0);
    Check2.setContainer(&Frame2);
    Check2.move(0, 0, 1500, 300);
    // Tells whether the bottom bar shows the Chinese. This 1 stands if the first stored value read
    // is not 0 or 1, and CloseWindow stores the current value as setting 3.
    Check2.setValue(1);
    Combo1.setContainer(&Frame2);
    Combo1.move(0, 400, 1500, 300);
    Label12.add(12).setContainer(&Frame2);
    // Auto-sizing makes this label's size follow its font, and Form_Load gives it the font name
    // and size of Label1(0).
    captionLabel(Label12(12), "|", 0, 800, kTimes1425);
    Label12.add(13).setContainer(&Frame2);
    captionLabel(Label12(13), "中文", 0, 1200, kSong105);
    RichTextBox1.setContainer(&Frame2);
    RichTextBox1.move(2000, 0, 1500, 1500);
    RichTextBox1.setVisible(false);
    // The A-B button: never seen; F11 clicks it while it is enabled.
    Command6.setContainer(&Frame2);
    Command6.move(2000, 1600, 450, 285);
    Command6.setCaption(QStringLiteral("A-B"));
    // F12 enables it when the current sentence has a span: a start of 10 and an end of 12 will do,
    // a start of 0 will not.
    Command6.setEnabled(false);

    Timer6.setInterval(0);
    Timer6.setEnabled(false);
    Timer1.setInterval(50);
    Timer1.setEnabled(false);
    Timer2.setInterval(500);
    // The one timer that runs from the start, twice a second; the other two wait to be enabled,
    // and Timer6 needs an interval as well.
    Timer2.setEnabled(true);

    // ---- Wiring ------------------------------------------------------------------------------
    onLoad([this] { Form_Load(); });
    onUnload([this](int& cancel) { Form_Unload(cancel); });
    // A close through the window manager leaves as the close button does.
    setCloseProcedure([this] { Command7_Click(0); });
    // Maximising closes the window and shows it again, so a double click runs a full unload and
    // load, with the page and settings carried over by the main window.
    onDblClick([this] { Form_DblClick(); });
    onMouseDown(
        [this](int button, int shift, float x, float y) { Form_MouseDown(button, shift, x, y); });
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    onKeyUp([this](int& keyCode, int shift) { Form_KeyUp(keyCode, shift); });
    Command7.onClick([this](int index) { Command7_Click(index); });
    Image6.onDblClick([this](int index) { Image6_DblClick(index); });
    Command12.onClick([this] { Command12_Click(); });
    Label2.onClick([this](int index) { Label2_Click(index); });
    Combo1.onKeyDown([this](int& keyCode, int shift) { Combo1_KeyDown(keyCode, shift); });
    Command32.onClick([this] { Command32_Click(); });
    Command33.onClick([this] { Command33_Click(); });
    Image33.onMouseDown([this](int button, int shift, float x, float y) {
        Image33_MouseDown(button, shift, x, y);
    });
    Image33.onMouseMove([this](int button, int shift, float x, float y) {
        Image33_MouseMove(button, shift, x, y);
    });
    Timer6.onTimer([this] { Timer6_Timer(); });
    Timer1.onTimer([this] { Timer1_Timer(); });
    Timer2.onTimer([this] { Timer2_Timer(); });
    Command6.onClick([this] { Command6_Click(); });
    // The page's mouse: playing, notes, covers, the card.
    Label1.onMouseDown([this](int index, int button, int shift, float x, float y) {
        Label1_MouseDown(index, button, shift, x, y);
    });
    Label1.onMouseUp([this](int index, int button, int shift, float x, float y) {
        Label1_MouseUp(index, button, shift, x, y);
    });
    Label1.onDblClick([this](int index) { Label1_DblClick(index); });
    Label7.onMouseDown([this](int index, int button, int shift, float x, float y) {
        Label7_MouseDown(index, button, shift, x, y);
    });
    Label7.onDblClick([this](int index) { Label7_DblClick(index); });
    Image8.onMouseDown([this](int index, int button, int shift, float x, float y) {
        Image8_MouseDown(index, button, shift, x, y);
    });
    Image8.onMouseUp([this](int index, int button, int shift, float x, float y) {
        Image8_MouseUp(index, button, shift, x, y);
    });
    Image3.onClick([this](int index) { Image3_Click(index); });
    Picture1.onClick([this] { Picture1_Click(); });
    Picture2.onClick([this] { Picture2_Click(); });
    Picture6.onClick([this] { Picture6_Click(); });
    Picture6.onMouseDown([this](int button, int shift, float x, float y) {
        Picture6_MouseDown(button, shift, x, y);
    });
    // The note panel, the settings panel, the bar, the spelling box.
    Command5.onClick([this] { Command5_Click(); });
    Picture3.onMouseDown([this](int button, int shift, float x, float y) {
        Picture3_MouseDown(button, shift, x, y);
    });
    Label10.onMouseUp([this](int index, int button, int shift, float x, float y) {
        Label10_MouseUp(index, button, shift, x, y);
    });
    Label9.onMouseDown(
        [this](int button, int shift, float x, float y) { Label9_MouseDown(button, shift, x, y); });
    Label13.onMouseDown([this](int button, int shift, float x, float y) {
        Label13_MouseDown(button, shift, x, y);
    });
    Label9.onMouseMove(
        [this](int button, int shift, float x, float y) { Label9_MouseMove(button, shift, x, y); });
    Label13.onMouseMove([this](int button, int shift, float x, float y) {
        Label13_MouseMove(button, shift, x, y);
    });
    Picture5.onMouseMove([this](int button, int shift, float x, float y) {
        Picture5_MouseMove(button, shift, x, y);
    });
    Picture5.onMouseDown([this](int button, int shift, float x, float y) {
        Picture5_MouseDown(button, shift, x, y);
    });
    Check3.onMouseUp(
        [this](int button, int shift, float x, float y) { Check3_MouseUp(button, shift, x, y); });
    Labelcol.onClick([this] { Labelcol_Click(); });
    Check1.onClick([this] { Check1_Click(); });
    tla.onClick([this] { tla_Click(); });
    // Serves every element of the array, titles and measuring labels included, so the handler must
    // choose by index.
    Label12.onClick([this](int index) { Label12_Click(index); });
    Command4.onClick([this] { Command4_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command13.onClick([this] { Command13_Click(); });
    Picture7.onMouseDown([this](int button, int shift, float x, float y) {
        Picture7_MouseDown(button, shift, x, y);
    });
    Text4.onMouseDown(
        [this](int button, int shift, float x, float y) { Text4_MouseDown(button, shift, x, y); });
    // The note left for anywhere else is taken into its sentence, as the panel stays open.
    Text1.onLostFocus([this] { KeepTypedNote(); });

    RegisterHolds();
}

}  // namespace lumeno
