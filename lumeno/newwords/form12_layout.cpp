// The new-word browse's design: the window's style and size, the card, the count line, the four
// number boxes, the buttons, the tip panels, the spelling box and the hidden helpers, and the
// wiring of every handler.
#include <initializer_list>
#include <tuple>

#include "lumeno/newwords/form12.h"
#include "platform/files/paths.h"
#include "platform/forms/move_gate.h"
#include "platform/media/interface_sound.h"

namespace lumeno {

namespace {

using platform::forms::Font;
using platform::forms::rgb;

const Font kSong9{QStringLiteral("新宋体"), 9};
const Font kSong105{QStringLiteral("新宋体"), 10.5f};
const Font kArial1425{QStringLiteral("Arial"), 14.25f};
const int kWhite = rgb(255, 255, 255);

// A self-sizing label with its caption at `left`, `top`.
void sizingLabel(Form12::Label& label, const Font& font, const QString& caption, float left,
                 float top, bool transparent = true) {
    label.setFont(font);
    if (transparent) {
        label.setBackStyle(0);
    }
    // Auto-sizing is on and move gets no width or height, so the label keeps the size of its
    // caption.
    label.setAutoSize(true);
    label.setCaption(caption);
    label.move(left, top);
}

// One of the four number boxes: white, single border, black text.
void numberBox(Form12::Label& box, float left, float top) {
    // The captions of these boxes are the settings themselves: Timer1_Timer and Timer2_Timer read
    // the reading counts from Label6 and Label8 with val, so a caption must stay a plain number.
    box.setFont(kSong9);
    box.setBorderStyle(1);
    box.setBackColor(kWhite);
    box.setForeColor(0);
    box.setAlignment(2);
    box.move(left, top, 315, 270);
}

}  // namespace

// Lays out the window in twips, 15 to a pixel at 96 dpi, so 12000 by 9000 is 800 by 600 pixels.
// Several figures return in the handlers multiplied by DpiFactor, such as 1020 for the spelling
// box and 3855 for Label12; change both places together.
Form12::Form12() : Form(QStringLiteral("Form12")) {
    setCaption(QStringLiteral("生词浏览"));
    setBorderStyle(0);
    move(0, 0, 12000, 9000);
    // The focus is kept in Text3, so the window must see keys before that box does for
    // Form_KeyDown to act on them.
    setKeyPreview(true);
    setBackColor(rgb(64, 96, 128));

    // Title, row heads and the count line.
    Label& title = Label10.add(7);
    sizingLabel(title, kSong9, QStringLiteral("生词浏览"), 1140, 1500);
    title.setFontBold(true);
    title.setForeColor(kWhite);
    sizingLabel(Label10.add(8), kSong9, QStringLiteral("本课共有生词"), 1395, 4605);
    sizingLabel(Label11, kSong9, QStringLiteral("0"), 2550, 4605);
    sizingLabel(Label10.add(11), kSong9, QStringLiteral("个，当前是第"), 2715, 4605);
    // This caption is the word counter: stepping adds to or subtracts from it, and iot compares it
    // with Label11 to tell the last word. PlaceWordNumber moves it from 3855 to 3815 once the
    // number grows wide.
    sizingLabel(Label12, kSong9, QStringLiteral("0"), 3855, 4605);
    sizingLabel(Label10.add(12), kSong9, QStringLiteral("个"), 4020, 4605);
    for (const auto& [index, caption, top] :
         {std::tuple{9, "单词：", 5355.f}, std::tuple{10, "句子：", 6285.f}}) {
        Label& head = Label10.add(index);
        sizingLabel(head, kSong9, QString::fromUtf8(caption), 8010, top);
        head.setFontBold(true);
    }
    struct RowLabel {
        int index;
        const char* caption;
        float left;
        float top;
    };
    for (const RowLabel& r : {RowLabel{2, "朗读", 8010, 5775}, RowLabel{13, "次", 8820, 5775},
                              RowLabel{3, "间隔", 9165, 5775}, RowLabel{14, "秒", 9975, 5775},
                              RowLabel{4, "朗读", 8010, 6705}, RowLabel{16, "次", 8805, 6705},
                              RowLabel{6, "间隔", 9165, 6705}, RowLabel{15, "秒", 9990, 6705}}) {
        sizingLabel(Label10.add(r.index), kSong9, QString::fromUtf8(r.caption), r.left, r.top);
    }
    // Each box sits between its two row labels: this one ends at 8430 + 315 = 8745, just before
    // the label at 8820.
    numberBox(Label6, 8430, 5730);
    numberBox(Label7, 9585, 5730);
    numberBox(Label8, 8430, 6660);
    numberBox(Label9, 9585, 6660);

    // The card.
    sizingLabel(Label1, Font{QStringLiteral("Arial"), 30}, QStringLiteral("Label1"), 1515, 2235);
    Label1.setForeColor(kWhite);
    sizingLabel(Label4, Font{QStringLiteral("pron"), 9.75f}, QString(), 1530, 3105);
    Label4.setFontBold(true);
    Label4.setForeColor(kWhite);
    Label5.setFont(kSong105);
    Label5.setBackStyle(0);
    Label5.setForeColor(kWhite);
    Label5.setWordWrap(true);
    Label5.move(1545, 3500, 8565, 570);
    // Element 0 is the hidden anchor of the sentence. ShowWordCard unloads the elements above 0,
    // starts the tokens at this one's right edge and returns there for each new row, so its place
    // and the width of its caption set the left margin.
    Label& token = Label3.add(0);
    sizingLabel(token, kArial1425, QStringLiteral("p"), 1380, 5160, false);
    token.setBackColor(kWhite);
    token.setForeColor(0);
    token.setVisible(false);
    sizingLabel(Label2, kSong105, QString(), 1575, 5670);

    // The tooltip of the number boxes.
    Picture1.move(4830, 450, 1365, 270);
    Picture1.setBackColor(platform::forms::vbInfoBackground);
    Picture1.setVisible(false);
    Label14.setContainer(&Picture1);
    sizingLabel(Label14, kSong9, QStringLiteral("鼠标左右键调节"), 45, 30);

    // Buttons.
    struct ButtonDesign {
        CommandButton* button;
        const char* caption;
        const char* tip;
        float left;
    };
    for (const ButtonDesign& b :
         {ButtonDesign{&Command5, "读词", "读词(F6)", 1260},
          ButtonDesign{&Command4, "读句子", "朗读(F12)", 2940},
          ButtonDesign{&Command11, "设置", "", 5640},
          ButtonDesign{&Command2, "上一词", "上一词(PageUp)", 7350},
          ButtonDesign{&Command1, "下一词", "下一词(PageDown或回车)", 9060}}) {
        b.button->setFont(kSong9);
        // For Command1 this is just the starting caption; iot changes it on the last word to the
        // next lesson or the first word.
        b.button->setCaption(QString::fromUtf8(b.caption));
        b.button->setToolTipText(QString::fromUtf8(b.tip));
        b.button->move(b.left, 7620, 1365, 435);
    }
    // The first word has none before it. Command1_Click enables the button, and Command2_Click
    // disables it again when no earlier mark is left.
    Command2.setEnabled(false);
    for (const auto& [index, left, top] :
         {std::tuple{0, 11580.f, 80.f}, std::tuple{1, 11130.f, 80.f},
          std::tuple{2, 10515.f, 1425.f}}) {
        Command7.add(index).move(left, top, 285, 285);
    }
    Command3.move(15000, 7620, 495, 255);
    Command3.setVisible(false);
    // Hidden and right of the 12000-wide window, yet its value counts: at 0 ShowWordCard shows the
    // meaning, otherwise one grey square per character.
    Check1.move(15000, 8000, 255, 255);
    Check1.setVisible(false);

    // The last-word tip.
    SenTipPicture.move(9075, 8115, 2835, 270);
    SenTipPicture.setBackColor(kWhite);
    SenTipPicture.setVisible(false);
    for (Label* l : {&SenTipLabel, &ThisLabel, &Label16}) {
        l->setContainer(&SenTipPicture);
    }
    // The three labels form one sentence at fixed offsets, so a longer caption needs the following
    // ones moved. The middle one takes the click that returns to the first word.
    sizingLabel(SenTipLabel, kSong9, QStringLiteral("当前为最后一词，点"), 60, 30);
    sizingLabel(ThisLabel, kSong9, QStringLiteral("这里"), 1680, 30);
    ThisLabel.setForeColor(rgb(0, 0, 192));
    sizingLabel(Label16, kSong9, QStringLiteral("返回首词"), 2040, 30);

    // The spelling box in its frame.
    Frame1.move(1560, 6495, 5970, 315);
    Frame1.setBackColor(kWhite);
    Frame1.setBorderStyle(0);
    // With Frame1 as container, ShowWordCard moves the whole group by setting the frame's top. Its
    // limit of 7080 plus the height of 315 gives 7395, which stays above the buttons at 7620.
    for (Control* c : std::initializer_list<Control*>{&Label13, &Text3, &Picture2, &Image2}) {
        c->setContainer(&Frame1);
    }
    sizingLabel(Label13, kSong9, QStringLiteral("拼写单词："), 30, 82);
    // sizingLabel turned auto-sizing on; it goes off before the fixed size is set.
    Label13.setAutoSize(false);
    Label13.move(30, 82, 975, 255);
    Label13.setForeColor(rgb(42, 42, 42));
    Text3.setFont(kArial1425);
    Text3.setBorderStyle(0);
    Text3.setBackColor(kWhite);
    Text3.setForeColor(0);
    Text3.move(900, -30, 1020, 330);
    // The line lies right under the box (-30 + 330 = 300) and is 15 wider than it; Image2 starts
    // 15 before the box's right end (900 + 1020 - 15 = 1905). Text3_Change keeps these distances
    // as the box grows.
    Picture2.move(888, 300, 1035, 15);
    Picture2.setBackColor(0);
    Picture2.setBorderStyle(0);
    Image2.move(1905, 60, 225, 225);
    PictureBox& panel = Picture7.add(10);
    panel.setContainer(&Frame1);
    panel.move(2220, 75, 3570, 285);
    panel.setBackColor(kWhite);
    panel.setBorderStyle(0);
    // The panel's visibility is also the "spelled right" flag that CheckSpelling and
    // Text3_KeyPress read, so it must start hidden.
    panel.setVisible(false);
    Label& right = Label10.add(148);
    right.setContainer(&panel);
    sizingLabel(right, kSong9, QStringLiteral("拼写正确，请按空格进入下一词"), 60, 30);
    right.setForeColor(rgb(128, 128, 128));

    // Hidden helpers.
    Label& measure = Label10.add(18);
    // Text3_Change copies the typed text here and sizes the box from this label's width, so
    // auto-sizing must stay on. At factor 1 a width of 1200 gives 1200 + 90 = 1290, while 900
    // gives 990 and the box stays at 1020.
    sizingLabel(measure, Font{QStringLiteral("新宋体"), 14.25f}, QString(), 1620, 150);
    measure.setVisible(false);
    // Holds the next marked word with the character before it: after "get", " up" makes the phrase
    // key "get up".
    Text2.move(15060, 5760, 1000, 300);
    Text4.move(15150, 5880, 1000, 300);
    // ShowWordCard compares against exactly this text to know that no sound size has been stored
    // yet.
    Text4.setText(QStringLiteral("Text4"));

    // Timer4 waits out a reading of the word and starts Timer1, which reads the word again, goes
    // on to the sentence or steps on. Both start off, since Command5_Click sets the chain going.
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    // Fires once, half a second after the start, to give Text3 the focus, then turns itself off.
    Timer3.setInterval(500);
    Timer3.setEnabled(true);
    // A starting value: ShowWordCard sets 1000, 1300 or 1600 by the sound's size before the first
    // reading.
    Timer4.setInterval(1700);
    Timer4.setEnabled(false);

    for (Control* c : std::initializer_list<Control*>{&Label1, &Label4, &Label6, &Label7, &Label8,
                                                      &Label9, &ThisLabel}) {
        c->setMousePointer(99);
    }

    // ---- Wiring --------------------------------------------------------------------------------
    onLoad([this] { Form_Load(); });
    // A close through the window manager leaves as the close button does.
    setCloseProcedure([this] { Command7_Click(0); });
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    onMouseMove([this](int, int, float, float) { Form_MouseMove(); });
    // Border style 0 leaves no title bar to drag, so pressing on the window itself moves it.
    onMouseDown([this](int, int, float, float) { dragWindow(); });
    Command1.onClick([this] { Command1_Click(); });
    Command1.onMouseMove([this](int, int, float, float) { Command1_MouseMove(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command4.onMouseDown([this](int button, int, float, float) { Command4_MouseDown(button); });
    Command5.onClick([this] { Command5_Click(); });
    Command11.onClick([this] { Command11_Click(); });
    Command7.onClick([this](int index) { Command7_Click(index); });
    ThisLabel.onClick([this] { ThisLabel_Click(); });
    Label1.onClick([this] { Label1_Click(); });
    Label4.onClick([this] { Label4_Click(); });
    Label5.onClick([this] { Label5_Click(); });
    Label* boxes[] = {&Label6, &Label7, &Label8, &Label9};
    for (int i = 0; i < 4; ++i) {
        // The handlers know a box by its label number, so i = 0 gives 6 for Label6 and i = 3 gives
        // 9 for Label9. The lambdas copy the number because it ends with each pass of the loop.
        const int box = 6 + i;
        boxes[i]->setToolTipText(QString());
        boxes[i]->onMouseDown(
            [this, box](int button, int, float, float) { NumberBox_MouseDown(box, button); });
        boxes[i]->onMouseMove([this, box](int, int, float, float) { NumberBox_MouseMove(box); });
    }
    // Runs for text set by code too, so clearing the box for a new card also resets its width and
    // hides the panel.
    Text3.onChange([this] { Text3_Change(); });
    Text3.onKeyPress([this](int& keyAscii) { Text3_KeyPress(keyAscii); });
    Timer1.onTimer([this] { Timer1_Timer(); });
    Timer2.onTimer([this] { Timer2_Timer(); });
    Timer3.onTimer([this] { Timer3_Timer(); });
    Timer4.onTimer([this] { Timer4_Timer(); });

    // Letters typed for the current word hold the automatic mode's step: the next word's card
    // would empty the box, or check the letters against that word.
    Holds_.push_back(platform::forms::MoveGate::addHold(QStringLiteral("生词：拼写单词"), [this] {
        // All three must be true to hold the step. As it may pass later, StepOnByItself checks
        // again that CurrentMark has not changed.
        return isVisible() && !Text3.text().isEmpty() && platform::forms::hasKeyboard(Text3);
    }));
}

// Defined here, where InterfaceSound is a complete type, which destroying sounds_ needs.
Form12::~Form12() = default;

void Form12::PlayInterfaceSound(const QString& programPath) {
    // Played without waiting; a missing file is silent; a new sound cuts the one playing.
    if (!sounds_) {
        // Made at the first sound and then kept, since a new sound can cut the previous one when
        // both go through the same player.
        sounds_ = std::make_unique<platform::media::InterfaceSound>();
    }
    sounds_->play(platform::files::resolve(programPath));
}

Form12& form12() {
    return platform::forms::Forms::get<Form12>();
}

}  // namespace lumeno
