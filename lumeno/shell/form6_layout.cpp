// The main window's design: its style and every control's place, size, caption and font, in
// twips at 96 dpi, and the wiring of the handlers built so far.
#include "lumeno/shell/form6.h"
#include "lumeno/shell/window_helpers.h"

namespace lumeno {

namespace {

using platform::forms::Font;

const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong9Bold{QStringLiteral("新宋体"), 9.0f, true};
constexpr int kDarkBlue = 0x800000;  // &H00800000&
constexpr int kLightGrey = 0xE0E0E0;

}  // namespace

Form6::Form6() : Form(QStringLiteral("Form6")) {
    setCaption(QStringLiteral("lumeno"));
    setBorderStyle(0);
    move(0, 0, 12000, 9000);
    setKeyPreview(true);
    setFont(kSong9);

    // Mode buttons.
    struct ModeButton {
        platform::forms::CommandButton* button;
        const char* caption;
        float left, top;
    };
    const ModeButton modes[] = {
        {&Command3, "选课", 1065, 2180},
        {&Command1, "句子", 1065, 2825},
        {&Command12, "生词", 1065, 3470},
        {&Command5, "全文", 1065, 4115},
        {&Command14, "互译", 1050, 4760},
        {&Command4, "填空", 1065, 5730},
        {&Command13, "听写", 1065, 6370},
        {&Command6, "点读", 1065, 7010},
        {&Command8, "迷你", 1065, 7650},
        // The review window's way in, one step below the last mode button.
        {&ReviewButton, "复习", 1065, 8290},
    };
    for (const ModeButton& m : modes) {
        m.button->setCaption(QString::fromUtf8(m.caption));
        m.button->move(m.left, m.top, 1365, 435);
        m.button->setFont(kSong9);
    }
    // Window buttons: 0 and 2 end the program, 1 minimises.
    Command7.add(0).move(11580, 80, 285, 285);
    Command7(0).setToolTipText(QStringLiteral("退出"));
    Command7.add(1).move(11130, 80, 285, 285);
    Command7(1).setToolTipText(QStringLiteral("最小化"));
    Command7.add(2).move(10770, 1440, 285, 285);
    Command7(2).setToolTipText(QStringLiteral("退出"));

    sounds.setCaption(QStringLiteral("选项"));
    sounds.move(9480, 1920, 600, 255);
    sounds.setForeColor(kDarkBlue);
    sounds.setBackStyle(0);
    sounds.setMousePointer(99);
    sounds.setFont(kSong9);
    Label3.add(1).setCaption(QStringLiteral("书本："));
    Label3(1).move(3165, 2640, 660, 240);
    Label3.add(0).setCaption(QStringLiteral("课程："));
    Label3(0).move(3165, 3030, 660, 240);
    Label2.move(3825, 2640, 5565, 240);
    Label1.move(3825, 3030, 5565, 435);
    for (Label* label : {&Label3(0), &Label3(1), &Label2, &Label1}) {
        label->setFont(kSong9);
        label->setBackStyle(0);
    }
    // The lesson name opens the lesson notes.
    Label1.setToolTipText(QStringLiteral("课文详解"));
    Label1.setMousePointer(99);

    // Options panel, hidden until "选项" is clicked. It is tall enough to hold every setting it
    // carries: the voice and the automatic login are chosen here like the speed and the engine.
    // It opens under the lesson line, its right edge under the link's: over the book and lesson
    // lines it hid them.
    Picture2.move(6825, 3585, 3255, 3600);
    Picture2.setBackColor(kLightGrey);
    Picture2.setBorderStyle(0);
    Picture2.setVisible(false);
    Label13.add(1).setCaption(QStringLiteral("选项"));
    Label13(1).setFont(kSong9Bold);
    Label13(1).move(120, 60, 1000, 240);
    Label13(1).setBackStyle(0);
    Label13(1).setContainer(&Picture2);
    Command16.move(2910, 30, 285, 285);
    Command16.setContainer(&Picture2);
    Frame4.setCaption(QStringLiteral("播放速度"));
    Frame4.move(90, 420, 3075, 705);
    Frame4.setContainer(&Picture2);
    Option6.setCaption(QStringLiteral("常速"));
    Option6.move(225, 300, 975, 255);
    Option6.setContainer(&Frame4);
    // Normal speed is the design's choice: the start-up's selecting it again runs no click, so a
    // first start leaves the speed label empty like every other setting.
    Option6.setValue(true);
    Option7.setCaption(QStringLiteral("慢速"));
    Option7.move(1305, 300, 975, 255);
    Option7.setContainer(&Frame4);
    Frame2.setCaption(QStringLiteral("选择发音引擎"));
    Frame2.move(90, 1200, 3075, 780);
    Frame2.setContainer(&Picture2);
    Option1.setCaption(QStringLiteral("默认"));
    Option1.move(210, 345, 855, 255);
    Option1.setToolTipText(QStringLiteral("默认发音引擎Windows Media Player，推荐使用。"));
    Option1.setContainer(&Frame2);
    Option5.setCaption(QStringLiteral("备选1"));
    Option5.move(1125, 345, 915, 255);
    Option5.setToolTipText(QStringLiteral("备选发音引擎MMC，默认引擎不能正常发音时使用。"));
    Option5.setContainer(&Frame2);
    Option2.setCaption(QStringLiteral("备选2"));
    Option2.move(2085, 345, 915, 255);
    Option2.setToolTipText(QStringLiteral("备选发音引擎RealPlayer，默认引擎不能正常发音时使用。"));
    Option2.setContainer(&Frame2);
    Frame1.setCaption(QStringLiteral("选择语音"));
    Frame1.move(90, 2055, 3075, 705);
    Frame1.setContainer(&Picture2);
    Check2.setCaption(QStringLiteral("自动跳转下一课"));
    Check2.move(90, 2880, 2500, 255);
    Check2.setValue(1);
    Check2.setContainer(&Picture2);
    Check1.setCaption(QStringLiteral("当前用户自动登录"));
    Check1.move(90, 3210, 2500, 255);
    Check1.setContainer(&Picture2);
    Option3.setCaption(QStringLiteral("英音"));
    Option3.move(225, 285, 975, 255);
    Option3.setContainer(&Frame1);
    Option4.setCaption(QStringLiteral("美音"));
    Option4.move(1305, 285, 975, 255);
    Option4.setContainer(&Frame1);
    for (platform::forms::Control* c : std::initializer_list<platform::forms::Control*>{
             &Frame4, &Option6, &Option7, &Frame2, &Option1, &Option5, &Option2, &Check2, &Check1,
             &Frame1, &Option3, &Option4}) {
        c->setFont(kSong9);
        c->setBackColor(kLightGrey);
    }

    // Tip panel of the speed options, hidden until the mouse moves over them.
    Picture4.move(0, 0, 4125, 705);
    Picture4.setBackColor(platform::forms::vbInfoBackground);
    Picture4.setVisible(false);
    Label20.setContainer(&Picture4);
    Label20.move(135, 75, 3795, 600);
    Label20.setFont(kSong9);
    Label20.setBackStyle(0);
    Label20.setWordWrap(true);
    // As tall as its wrapped lines in the font it has: the hint panel takes its height from it.
    Label20.setAutoSize(true);
    Label20.setCaption(QStringLiteral(
        "快捷键：学习界面中鼠标右键点击“朗读”按钮或页面空白处，在弹出的菜单中可以进行切换，"
        "听写时可直接按Alt键切换。"));

    // Path box, shown by the Space key.
    Text1.move(12600, 7600, 8305, 285);
    Text1.setVisible(false);

    // The settings labels lie in a box beyond the window's right edge.
    Picture1.move(12600, 0, 6000, 9000);
    struct LabelArray {
        platform::forms::ControlArray<Label>* array;
        int count;
    };
    const LabelArray arrays[] = {{&Label7, 3},   {&Label8, 13}, {&Label9, 14}, {&Label10, 13},
                                 {&Label11, 11}, {&Label12, 7}, {&Label14, 5}, {&Label18, 8}};
    float top = 0;
    for (const LabelArray& a : arrays) {
        for (int i = 0; i < a.count; ++i) {
            Label& label = a.array->add(i);
            label.setContainer(&Picture1);
            label.move(0, top, 3000, 200);
            top += 60;
        }
    }
    for (Label* single : {&pu, &soption, &ppr, &wpl, &ctl}) {
        single->setContainer(&Picture1);
        single->move(3000, top, 1000, 200);
        top += 60;
    }
    Label5.move(12600, 8800, 1000, 200);
    Label5.setVisible(false);
    for (platform::forms::RichTextBox* box :
         {&RichTextBox1, &RichTextBox2, &RichTextBox3, &RichTextBox16}) {
        box->move(12600, 8600, 1000, 200);
        box->setVisible(false);
    }

    // Handlers.
    onLoad([this] { Form_Load(); });
    onQueryUnload([this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); });
    // The window manager's close button leaves as the exit button does.
    setCloseProcedure([this] { ExitMain(); });
    onUnload([this](int& cancel) { Form_Unload(cancel); });
    onMouseDown([this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); });
    Check1.onClick([this] { Check1_Click(); });
    Label1.onClick([this] { Label1_Click(); });
    Check2.onClick([this] { Check2_Click(); });
    Command7.onClick([this](int index) { Command7_Click(index); });
    ConnectStudyHandlers();

    // The window object runs the DPI helper when it is made, before its load; the load reads the
    // factor. Only buttons take the button font rule here, so the rich-text boxes keep their size.
    dpiFactor_ = ScaleWindowForDpi(*this, DpiScaling{false, false});
}

Form6& form6() {
    return platform::forms::Forms::get<Form6>();
}

}  // namespace lumeno
