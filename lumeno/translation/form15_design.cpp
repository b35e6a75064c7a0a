// The translation window's design: its style and every control's place, size, caption and font
// in twips at 96 dpi, and the wiring of its handlers.
#include "lumeno/translation/form15.h"
#include "platform/media/interface_sound.h"

namespace lumeno {

namespace {

using platform::forms::Font;

// Both label helpers default to this font, so changing it changes every caption they place without
// a font of its own.
const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong105{QStringLiteral("新宋体"), 10.5f};
const Font kTimes1425{QStringLiteral("Times New Roman"), 14.25f};
const Font kTimes75{QStringLiteral("Times New Roman"), 7.5f};
const Font kPron975Bold{QStringLiteral("pron"), 9.75f, true};
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0;
// Shared by the window and the lesson-name strip, so that the strip blends into the background.
// Change it here rather than at one of the two.
constexpr int kWindowGrey = 0xAAAAAA;
constexpr int kFrameGrey = 0x404040;
constexpr int kNoteGrey = 0x191919;
// The page code keeps its own constant of the same value and switches pointers between it and the
// arrow, so the two definitions must stay equal.
constexpr int kHand = 99;
constexpr int kTextCursor = 3;

// The text must be UTF-8. Auto-size is on and the move gives no width or height, so the label
// takes its size from the font and caption. The container is not touched: callers set it
// themselves where the label sits inside a frame or panel, and left and top then count from that
// container.
void captionLabel(Form15::Label& label, const char* text, float left, float top,
                  const Font& font = kSong9) {
    label.setFont(font);
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setCaption(QString::fromUtf8(text));
    label.move(left, top);
}

// Sets no container. Callers give a nested panel its container separately, and its left and top
// are meant relative to that container.
void panel(Form15::PictureBox& box, float left, float top, float width, float height,
           int color = kWhite) {
    box.move(left, top, width, height);
    box.setBorderStyle(0);
    box.setBackColor(color);
}

// Unlike captionLabel, this sets the container itself and leaves the caption alone, because most
// of the card's text is filled in later. Calls that need a fixed size must switch auto-size off
// again afterwards.
void cardLabel(Form15::Label& label, Form15::PictureBox& card, float left, float top,
               const Font& font = kSong9) {
    label.setContainer(&card);
    label.setFont(font);
    label.setAutoSize(true);
    label.setBackStyle(0);
    label.setForeColor(kBlack);
    label.move(left, top);
}

}  // namespace

Form15::~Form15() = default;

// Everything is placed first and the handlers are attached last, so no handler of this window runs
// while the initial values are being set. In a control array, add(k) must come before the first
// use of element k.
Form15::Form15() : Form(QStringLiteral("Form15")) {
    setCaption(QStringLiteral("英汉互译"));
    setBorderStyle(0);
    // At 15 twips to the pixel this is a window of 800 by 600 pixels. The positions below are laid
    // out against that size.
    move(0, 0, 12000, 9000);
    setBackColor(kWindowGrey);
    // Ctrl, Esc and the Up and Down keys reach the window wherever the focus is.
    setKeyPreview(true);
    setFont(kSong9);

    // Skin pieces along the edges and in the corners.
    Image6.add(0).move(10680, 0, 615, 1950);
    Image7.add(0).move(0, 6090, 630, 1665);
    Image9.add(0).move(1230, 7935, 2100, 1050);
    Image10.add(0).move(11265, 1185, 720, 2625);
    Image11.move(0, 7410, 1320, 1575);
    Image12.move(10710, 7695, 1275, 1290);
    Image13.move(10980, 0, 1005, 2295);

    // Window buttons, the settings button, the tabs and the reset label.
    Command7.add(1).move(11130, 80, 285, 285);
    Command7(1).setToolTipText(QStringLiteral("最小化"));
    // Index 0 is the close button. The close procedure at the end of the constructor calls
    // Command7_Click(0), so the index can't be reassigned without changing that call too.
    Command7.add(0).move(11580, 80, 285, 285);
    Command7(0).setToolTipText(QStringLiteral("关闭"));
    Command13.move(11210, 1440, 285, 285);
    Command13.setToolTipText(QStringLiteral("互译设置"));
    captionLabel(Label12.add(1), "英汉互译", 600, 1500);
    // Brackets mark the current tab and spaces take their place on the others. SetTabCaptions
    // rewrites all three in the same pattern when the mode changes, so the names here and there
    // must match.
    const char* tabs[] = {"[点出中文]", " 点出英文 ", " 点出全部 "};
    // The index carries meaning: the tab's mode is its index plus one, so tabs 2, 3 and 4 stand
    // for modes 3, 4 and 5. They are placed at 6600, 7680 and 8760.
    for (int k = 2; k <= 4; ++k) {
        captionLabel(Label10.add(k), tabs[k - 2], 6600 + 1080 * (k - 2), 1500);
        Label10(k).setMousePointer(kHand);
    }
    // Left of the settings button, whose left edge it would otherwise run under.
    captionLabel(Label19, "重置", 10790, 1500);
    Label19.setForeColor(platform::forms::rgb(28, 65, 133));
    Label19.setMousePointer(kHand);
    captionLabel(Label16, "", 11145, 1575, kTimes75);

    // The view, the page inside it and the icon column at the page's left edge.
    panel(Picture1, 480, 1860, 10995, 6120);
    // The page is narrower than the view, which leaves 420 twips at the right for the scroll bar.
    // The layouts take their right margin from this width: at a DpiFactor of 1, mode 1 wraps a
    // word that would end past 10575 - 435 = 10140. The height is only a start value, since
    // LayOutFlow sets it from the last line.
    panel(Picture7, 0, 0, 10575, 6120);
    Picture7.setContainer(&Picture1);
    panel(Picture2, 0, 0, 615, 6120);
    // Being inside the page, the icon column moves with it. LayOutFlow gives both the same height.
    Picture2.setContainer(&Picture7);
    Label8.setContainer(&Picture7);
    captionLabel(Label8, "", 720, 150, Font{QStringLiteral("Times New Roman"), 12.0f, true});

    // The page's templates.
    Label& word = Label1.add(0);
    word.setContainer(&Picture7);
    word.setFont(kTimes1425);
    word.setAutoSize(true);
    word.setBackStyle(0);
    word.setForeColor(kBlack);
    word.setBackColor(kWhite);
    word.setMousePointer(kHand);
    // The caption is never shown, but its width counts: LayOutFlow puts word 1 at the template's
    // left plus its width, so this letter sets the indent of the first line.
    word.setCaption(QStringLiteral("n"));
    // This top is where mode 1 starts. For modes 2 to 5 LayOutPage lifts the template by 340 twips
    // times DpiFactor, so at a factor of 1 the rows start from 230.
    word.move(615, 570);
    word.setVisible(false);
    Label& chinese = Label2.add(0);
    chinese.setContainer(&Picture7);
    chinese.setFont(kSong105);
    chinese.setAutoSize(true);
    chinese.setBackStyle(0);
    chinese.setBackColor(kWhite);
    chinese.setForeColor(kBlack);
    chinese.move(630, 900);
    chinese.setVisible(false);
    // Stays hidden except in mode 5, where CoverPage makes it opaque and fits it around the
    // sentence's Chinese line. Text and background share one grey, so nothing shows through.
    Label& cover = wil.add(0);
    cover.setContainer(&Picture7);
    cover.setBackStyle(0);
    cover.setAutoSize(false);
    cover.setBackColor(platform::forms::rgb(245, 245, 245));
    cover.setForeColor(platform::forms::rgb(245, 245, 245));
    cover.move(630, 900, 9840, 300);
    cover.setVisible(false);
    Label& wordCover = Label7.add(0);
    wordCover.setContainer(&Picture7);
    wordCover.setBackStyle(0);
    wordCover.setAutoSize(false);
    wordCover.setMousePointer(kHand);
    wordCover.setVisible(false);
    // Each page label gets its own line under the same index, laid along the label's bottom edge.
    // The lines start hidden, and HideUnderlines returns them to that state.
    Line5.add(0).setContainer(&Picture7);
    Line5(0).setBorderColor(platform::forms::rgb(120, 120, 120));
    Line5(0).setVisible(false);
    Label& number = Label4.add(0);
    number.setContainer(&Picture2);
    // LayOutPage adjusts this template before the rows are made: it sets the left edge by mode
    // and, from mode 4 on, takes two points off the font, giving 12.25.
    captionLabel(number, "1.", 300, 600, kTimes1425);
    Image8.add(0).setContainer(&Picture2);
    Image8(0).move(90, 600, 330, 330);
    Image8(0).setMousePointer(kHand);
    Image8(0).setToolTipText(QStringLiteral("播放本句"));

    // The scroll bar at the view's right edge; shown by the layouts when the page is taller.
    Image4.setContainer(&Picture1);
    Image4.move(10740, 0, 255, 21000);
    Image32.setContainer(&Picture1);
    Image32.move(10740, 0, 270, 7305);
    Image14.setContainer(&Picture1);
    // The bottom piece ends at 5355 + 765 = 6120, exactly the view's height, so the two must
    // change together.
    Image14.move(10740, 5355, 255, 765);
    Command32.setContainer(&Picture1);
    Command32.move(10755, 0, 240, 255);
    Command33.setContainer(&Picture1);
    Command33.move(10755, 5850, 240, 255);
    Image33.setContainer(&Picture1);
    // The thumb starts at 255, directly below the upper button, which is 255 high. LayOutFlow
    // brings it to the front, since it would otherwise lie beneath the tracks.
    Image33.move(10755, 255, 240, 555);

    // The bar under the page with the lesson's name.
    Frame3.move(480, 8070, 6000, 330);
    Frame3.setBorderStyle(0);
    Frame3.setBackColor(kWindowGrey);
    Label12.add(6).setContainer(&Frame3);
    // The lesson's name stands off the strip's left edge.
    captionLabel(Label12(6), "", 120, 30);

    // The spelling box: a movable panel with its text box, label and close button.
    panel(Picture3, 600, 5800, 10000, 1500);
    // Hidden again at the end of each LayOutPage. ShowSentenceNote moves it below the current
    // sentence's tail, or above it when the box would reach past the window's bottom, so the place
    // given here is only a start.
    Picture3.setVisible(false);
    Text1.setContainer(&Picture3);
    Text1.setFont(kTimes1425);
    Text1.setMultiLine(true);
    // Leaves 30 twips free at the left, right and bottom of the panel, and 300 at the top for the
    // caption and the close button.
    Text1.move(30, 300, 9940, 1170);
    // The typed sentence reads as running text: kept off the box's border.
    Text1.setInnerMargin(60);
    Label12.add(0).setContainer(&Picture3);
    captionLabel(Label12(0), "自由拼写", 60, 45);
    Command5.setContainer(&Picture3);
    Command5.move(9690, 30, 270, 240);
    Command5.setToolTipText(QStringLiteral("关闭"));

    // The word card over the page.
    panel(Picture4, 3000, 2500, 1918, 1500);
    Picture4.setVisible(false);
    Shape1.setContainer(&Picture4);
    Shape1.setBorderColor(kFrameGrey);
    // The frame repeats the card's size, so whatever resizes the card must resize this shape as
    // well.
    Shape1.move(0, 0, 1918, 1500);
    cardLabel(Label11, Picture4, 150, 90, kTimes1425);
    Label11.setMousePointer(kHand);
    cardLabel(Label5, Picture4, 150, 480, kPron975Bold);
    // cardLabel has just switched auto-size on. It has to be off before the next move, or the
    // label would follow its text instead of keeping the given width and height.
    Label5.setAutoSize(false);
    Label5.move(150, 480, 1965, 345);
    Label5.setMousePointer(kHand);
    cardLabel(Label3, Picture4, 150, 840);
    Label3.setVisible(false);
    // The template of the meaning's characters: every line starts one "w" to its right, and each
    // character is as wide as it draws, so that none stands over its neighbour.
    Label& character = WordChineseLabel.add(0);
    cardLabel(character, Picture4, 60, 840);
    character.setCaption(QStringLiteral("w"));
    character.setMousePointer(kTextCursor);
    character.setVisible(false);
    cardLabel(Label14, Picture4, 150, 1260);
    Label14.setMousePointer(kHand);
    cardLabel(Label15, Picture4, 150, 1470);
    panel(WordClickPicture, 90, 960, 1560, 270);
    WordClickPicture.setContainer(&Picture4);
    // Hiding this panel also hides the label inside it, so the two are shown and hidden as one.
    WordClickPicture.setVisible(false);
    cardLabel(LookLabel, WordClickPicture, -15, 0);
    LookLabel.setForeColor(kNoteGrey);
    LookLabel.setCaption(QStringLiteral("点击"));
    LookLabel.setToolTipText(QStringLiteral("点击查看详细说明"));
    LookLabel.setMousePointer(kHand);
    Text5.setContainer(&Picture4);
    Text5.setFont(kSong9);
    Text5.setMultiLine(true);
    Text5.setBorderStyle(0);
    Text5.setForeColor(kBlack);
    Text5.setBackColor(kWhite);
    // Takes the same left and top as Label3, so the edit box opens where that text stands.
    Text5.move(150, 840, 1650, 255);
    Text5.setVisible(false);

    // The holder frame above the window's top edge: settings and state no one sees.
    Frame2.move(12195, -2007, 270, 345);
    // The frame's bottom edge lies at -2007 + 345 = -1662, above the window, so its contents are
    // out of sight whatever their own visibility. The code still reads them as state.
    Frame2.setBorderStyle(0);
    Label9.setContainer(&Frame2);
    captionLabel(Label9, "1", 0, 0);
    Label13.setContainer(&Frame2);
    // The replay gap in seconds. LayOutFlow holds it between 0 and 60 and sets Timer6 to gap *
    // 1000 + 10 milliseconds, so "0" gives 10 and "1.5" would give 1510.
    captionLabel(Label13, "0", 0, 0);
    Check1.setContainer(&Frame2);
    Check1.setCaption(QStringLiteral("自动进入下一句"));
    Check3.setContainer(&Frame2);
    Check3.setCaption(QStringLiteral("显示生词"));
    Check3.setValue(0);
    // Its background is the new-word colour, not decoration. LayOutFlow paints starred words with
    // it and RebuildLessonText finds them again by comparing against it, so a change between the
    // two would lose the stars.
    panel(Picture6, 0, 0, 255, 255);
    Picture6.setContainer(&Frame2);
    panel(Picture5, 0, 0, 255, 255);
    Picture5.setContainer(&Frame2);
    Picture5.setVisible(false);
    Command4.setContainer(&Picture5);
    Command4.setCaption(QStringLiteral("更多设置"));
    Check2.setContainer(&Frame2);
    Check2.setCaption(QStringLiteral("中文:"));
    Label17.setContainer(&Frame2);
    captionLabel(Label17, "请点击英文句子查看相对应的中文", 0, 0);
    Command6.setContainer(&Frame2);
    Command6.setCaption(QStringLiteral("A-B"));
    Command6.setEnabled(false);
    Label12.add(9).setContainer(&Frame2);
    captionLabel(Label12(9), "|", 0, 0, kTimes1425);
    Label12.add(10).setContainer(&Frame2);
    captionLabel(Label12(10), "本句注释", 0, 0, kSong105);
    // Placed on the window itself rather than in the holder frame, but also out of view: it ends
    // at -1998 + 300 = -1698 and starts to the right of the 12000-wide window.
    Combo1.move(12990, -1998, 1500, 300);
    // Holds the lesson's text. LayOutFlow reads its records between "*" marks, and in mode 3
    // RebuildLessonText writes the text back from the page's labels.
    RichTextBox1.setContainer(&Frame2);
    RichTextBox1.setVisible(false);

    // Gets no interval here, because LayOutFlow sets it from the replay gap.
    Timer6.setEnabled(false);
    Timer1.setInterval(50);
    Timer1.setEnabled(false);
    Timer2.setInterval(500);
    // The one timer that runs from the start, twice a second. The other two wait until they are
    // enabled.
    Timer2.setEnabled(true);

    // ---- Wiring ------------------------------------------------------------------------------
    onLoad([this] { Form_Load(); });
    // cancel is passed by reference, so Form_Unload can refuse the unloading.
    onUnload([this](int& cancel) { Form_Unload(cancel); });
    // A close through the window manager leaves as the close button does.
    setCloseProcedure([this] { Command7_Click(0); });
    onDblClick([this] { Form_DblClick(); });
    onMouseDown(
        [this](int button, int shift, float x, float y) { Form_MouseDown(button, shift, x, y); });
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    onKeyUp([this](int& keyCode, int shift) { Form_KeyUp(keyCode, shift); });
    // A control array is wired once as a whole and passes the element's index. That is why the
    // page labels which the layouts load later need no wiring of their own.
    Command7.onClick([this](int index) { Command7_Click(index); });
    Command13.onClick([this] { Command13_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    Image6.onDblClick([this](int index) { Image6_DblClick(index); });
    Picture3.onMouseDown([this](int button, int shift, float x, float y) {
        Picture3_MouseDown(button, shift, x, y);
    });
    Text1.onMouseDown(
        [this](int button, int shift, float x, float y) { Text1_MouseDown(button, shift, x, y); });
    Picture4.onMouseDown([this](int button, int shift, float x, float y) {
        Picture4_MouseDown(button, shift, x, y);
    });
    Picture7.onMouseDown([this](int button, int shift, float x, float y) {
        Picture7_MouseDown(button, shift, x, y);
    });
    Picture7.onClick([this] { Picture7_Click(); });
    Picture1.onClick([this] { Picture1_Click(); });
    Picture2.onClick([this] { Picture2_Click(); });
    // The handler ignores labels outside 2 to 4 and does no more than refresh the captions when
    // the mode is already current. Otherwise it stores the mode, halts the sound and reloads the
    // window, in that order.
    Label10.onMouseUp([this](int index, int button, int shift, float x, float y) {
        Label10_MouseUp(index, button, shift, x, y);
    });
    // Reloads as a tab does but stores no mode, so the page starts afresh in the mode it already
    // has.
    Label19.onClick([this] { Label19_Click(); });
    wil.onMouseDown([this](int index, int button, int shift, float x, float y) {
        wil_MouseDown(index, button, shift, x, y);
    });
    wil.onClick([this](int index) { wil_Click(index); });
    Label2.onMouseDown([this](int index, int button, int shift, float x, float y) {
        Label2_MouseDown(index, button, shift, x, y);
    });
    Label2.onClick([this](int index) { Label2_Click(index); });
    Label7.onMouseDown([this](int index, int button, int shift, float x, float y) {
        Label7_MouseDown(index, button, shift, x, y);
    });
    Label7.onMouseUp([this](int index, int button, int shift, float x, float y) {
        Label7_MouseUp(index, button, shift, x, y);
    });
    Label1.onMouseMove([this](int index, int button, int shift, float x, float y) {
        Label1_MouseMove(index, button, shift, x, y);
    });
    Label1.onDblClick([this](int index) { Label1_DblClick(index); });
    Label1.onMouseDown([this](int index, int button, int shift, float x, float y) {
        Label1_MouseDown(index, button, shift, x, y);
    });
    Label1.onMouseUp([this](int index, int button, int shift, float x, float y) {
        Label1_MouseUp(index, button, shift, x, y);
    });
    Image8.onMouseDown([this](int index, int button, int shift, float x, float y) {
        Image8_MouseDown(index, button, shift, x, y);
    });
    Image8.onMouseUp([this](int index, int button, int shift, float x, float y) {
        Image8_MouseUp(index, button, shift, x, y);
    });
    Label11.onClick([this] { Label11_Click(); });
    Label14.onClick([this] { Label14_Click(); });
    Label3.onClick([this] { Label3_Click(); });
    WordChineseLabel.onClick([this](int index) { WordChineseLabel_Click(index); });
    Text5.onLostFocus([this] { Text5_LostFocus(); });
    LookLabel.onClick([this] { LookLabel_Click(); });
    Label5.onClick([this] { Label5_Click(); });
    Combo1.onKeyDown([this](int& keyCode, int shift) { Combo1_KeyDown(keyCode, shift); });
    Command32.onClick([this] { Command32_Click(); });
    Command33.onClick([this] { Command33_Click(); });
    Image33.onMouseDown([this](int button, int shift, float x, float y) {
        Image33_MouseDown(button, shift, x, y);
    });
    Image33.onMouseMove([this](int button, int shift, float x, float y) {
        Image33_MouseMove(button, shift, x, y);
    });
    Timer2.onTimer([this] { Timer2_Timer(); });
    Timer6.onTimer([this] { Timer6_Timer(); });
    Timer1.onTimer([this] { Timer1_Timer(); });
}

}  // namespace lumeno
