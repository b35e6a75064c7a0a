// The reading settings dialog: its design, and the way the bar's two values reach its scroll
// bars and come back through its labels. A stored text that is no number, or lies outside a
// scroll bar's range, leaves that bar at 0 and its label as it was, so that OK stores it again
// unchanged.
#include "lumeno/minibar/form9.h"

#include "lumeno/minibar/form3.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::forms::Font;

const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong9Bold{QStringLiteral("新宋体"), 9.0f, true};

void captionLabel(Form9::Label& label, const char* text, float left, float top,
                  const Font& font = kSong9) {
    label.setFont(font);
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setCaption(QString::fromUtf8(text));
    label.move(left, top);
}

void scrollBar(platform::forms::HScrollBar& bar, float top, int max, int largeChange) {
    bar.move(855, top, 3540, 285);
    bar.setMin(0);
    bar.setMax(max);
    bar.setSmallChange(1);
    bar.setLargeChange(largeChange);
}

// Puts `bar` at the value that `text` reads as (a 16-bit whole number, a fraction rounded);
// a text that is no such number, or one out of the bar's range, is refused.
void takeValue(platform::forms::HScrollBar& bar, const QString& text) {
    if (const std::optional<qint16> value = platform::runtime::cInt(text)) {
        bar.setValue(*value);
    }
}

}  // namespace

Form9::Form9() : Form(QStringLiteral("Form9")) {
    setCaption(QStringLiteral("设置"));
    setBorderStyle(0);
    setShowInTaskbar(false);
    setFont(kSong9);
    move(0, 0, 5340, 3330);

    captionLabel(Label5, "播放设置", 120, 120, kSong9Bold);
    captionLabel(Label1, "朗读", 360, 1140);
    scrollBar(HScroll1, 1095, 100, 5);
    captionLabel(Label3, "", 4620, 1140);
    captionLabel(Label6, "次", 4800, 1140);
    captionLabel(Label2, "间隔", 360, 2010);
    scrollBar(HScroll2, 1935, 60, 3);
    captionLabel(Label4, "", 4620, 1980);
    captionLabel(Label7, "秒", 4800, 1980);
    Command2.move(1110, 2670, 1260, 360);
    Command2.setCaption(QStringLiteral("确定"));
    Command1.add(0).move(2850, 2670, 1260, 360);
    Command1(0).setCaption(QStringLiteral("取消"));
    Command1.add(1).move(4920, 50, 285, 285);
    for (platform::forms::CommandButton* button : {&Command2, &Command1(0), &Command1(1)}) {
        button->setFont(kSong9);
    }

    onLoad([this] { Form_Load(); });
    // A close through the window manager stores nothing, as the close button.
    setCloseProcedure([this] { Command1_Click(1); });
    onMouseDown(
        [this](int button, int shift, float x, float y) { Form_MouseDown(button, shift, x, y); });
    HScroll1.onChange([this] { HScroll1_Change(); });
    HScroll2.onChange([this] { HScroll2_Change(); });
    Command2.onClick([this] { Command2_Click(); });
    Command1.onClick([this](int index) { Command1_Click(index); });
}

Form9& form9() {
    return platform::forms::Forms::get<Form9>();
}

void Form9::Form_Load() {
    const float f = ScaleWindowForDpi(*this);
    // Below the bar (a bar that has closed meanwhile is not opened again to ask its place).
    Form3& bar = form3();
    if (bar.isLoaded()) {
        move(bar.left(), bar.top() + 900 * f);
    }
    Label3.setCaption(bar.mcr);
    Label4.setCaption(bar.mco);
    takeValue(HScroll1, Label3.caption());
    takeValue(HScroll2, Label4.caption());
}

void Form9::HScroll1_Change() {
    Label3.setCaption(QString::number(HScroll1.value()));
}

void Form9::HScroll2_Change() {
    Label4.setCaption(QString::number(HScroll2.value()));
}

void Form9::Command2_Click() {
    // A bar closed meanwhile takes them too; its next opening reads the settings again.
    Form3& bar = form3();
    bar.mcr = Label3.caption();
    bar.mco = Label4.caption();
    unload();
}

void Form9::Command1_Click(int) {
    unload();
}

void Form9::Form_MouseDown(int, int, float, float) {
    DragWindow(*this);
}

}  // namespace lumeno
