// The lesson-notes window's design (places and sizes in twips at 96 dpi), its load and its two
// layouts: over the main window, or maximised above the taskbar with its frame tiled.
#include "lumeno/notes/form20.h"

#include <initializer_list>

#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/notes_opener.h"
#include "lumeno/shell/taskbar_height.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/forms/screen.h"

namespace lumeno {

namespace {

using platform::forms::ControlArray;
using platform::forms::Font;
using platform::forms::Image;

const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong9Bold{QStringLiteral("新宋体"), 9.0f, true};
constexpr int kDarkBlue = 0x800000;  // &H00800000&
constexpr int kPanel = 0xF4F0EC;     // the framed panel the design's background picture shows
constexpr int kMaxTiles = 1000;      // no screen needs more slices than this along one edge

// Tiles an edge of the frame along the x axis: copies of element 0, each overlapping the one
// before by `overlap`, until one lies beyond `limit`. Only an array that holds element 0 alone
// (a fresh load) is tiled.
void tileAcross(ControlArray<Image>& slices, float overlap, float limit) {
    if (slices.count() != 1 || !slices.isLoaded(0)) {
        return;
    }
    for (int n = 1; n < kMaxTiles; ++n) {
        Image& previous = slices(n - 1);
        const float step = previous.width() - overlap;
        Image& slice = slices.load(n);
        slice.setVisible(true);
        slice.setLeft(previous.left() + step);
        if (slice.left() > limit || step <= 0) {
            return;
        }
    }
}

// The same down the y axis: it stops after the first element that reaches below `limit`, which
// then moves up to end at `lastBottom`.
void tileDown(ControlArray<Image>& slices, float overlap, float limit, float lastBottom) {
    if (slices.count() != 1 || !slices.isLoaded(0)) {
        return;
    }
    for (int n = 1; n < kMaxTiles; ++n) {
        Image& previous = slices(n - 1);
        const float step = previous.height() - overlap;
        Image& slice = slices.load(n);
        slice.setVisible(true);
        slice.setTop(previous.top() + step);
        if (slice.top() + slice.height() > limit || step <= 0) {
            slice.setTop(lastBottom - slice.height());
            return;
        }
    }
}

}  // namespace

Form20::Form20() : Form(QStringLiteral("Form20")) {
    setCaption(QStringLiteral("课文详解"));
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 12000, 9000);
    setBackColor(kPanel);
    setFont(kSong9);

    Label2.setCaption(QStringLiteral("课文详解"));
    Label2.setFont(kSong9Bold);
    Label2.setBackStyle(0);
    Label2.move(1365, 1455, 1200, 180);

    // The tabs: a caption over its picture. Tabs 3 and 4 are never shown.
    struct Tab {
        const char* caption;
        float labelLeft, pictureLeft, pictureWidth;
        bool shown;
    };
    const Tab tabs[] = {
        {"自学导读", 1515, 1320, 1080, true}, {"课堂笔记", 2595, 2385, 1095, true},
        {"习惯用语", 3675, 3465, 1095, true}, {"笔记四", 4815, 4545, 1095, false},
        {"笔记五", 5895, 5625, 1095, false},
    };
    for (int i = 0; i < 5; ++i) {
        Image& picture = Image1.add(i);
        picture.setStretch(true);
        picture.move(tabs[i].pictureLeft, 1890, tabs[i].pictureWidth, 405);
        picture.setVisible(tabs[i].shown);
        Label& caption = Label1.add(i);
        caption.setCaption(QString::fromUtf8(tabs[i].caption));
        caption.move(tabs[i].labelLeft, 2010, 780, 180);
        caption.setBackStyle(0);
        caption.setVisible(tabs[i].shown);
    }
    Label3.move(1320, 2100, 15, 600);
    Label3.setBackStyle(1);
    Label3.setBackColor(kDarkBlue);

    RichTextBox1.move(1395, 2310, 9135, 5790);
    RichTextBox1.setScrollBars(2);

    Label4.setCaption(QStringLiteral("教学视频"));
    Label4.move(9705, 1950, 780, 180);
    Label4.setForeColor(kDarkBlue);
    Label4.setBackStyle(0);
    Label4.setMousePointer(99);
    Label13.add(0).setCaption(QStringLiteral("版本：2.0"));
    Label13(0).move(9165, 480, 1000, 180);
    Label13(0).setBackStyle(0);

    Command3.move(10320, 1395, 285, 285);
    Command3.setToolTipText(QStringLiteral("关闭"));
    Command7.add(0).move(11580, 75, 285, 285);
    Command7(0).setToolTipText(QStringLiteral("关闭"));
    Command7.add(1).move(11130, 75, 285, 285);
    Command7(1).setToolTipText(QStringLiteral("最小化"));
    // Every caption in "新宋体" 9 point (the heading bold).
    for (platform::forms::Control* c : std::initializer_list<platform::forms::Control*>{
             &Label1(0), &Label1(1), &Label1(2), &Label1(3), &Label1(4), &Label4, &Label13(0),
             &Command3, &Command7(0), &Command7(1)}) {
        c->setFont(kSong9);
    }
    Label4.setFontUnderline(true);

    // The frame's slices and corners; the edges are tiled in the maximised layout.
    Image6.add(0).move(9315, 0, 1140, 2400);
    Image6(0).setVisible(false);
    Image7.add(0).move(0, 6810, 1440, 1035);
    Image7(0).setVisible(false);
    Image9.add(0).move(15, 12270, 1170, 915);
    Image9(0).setVisible(false);
    Image10.add(0).move(10485, 2310, 1515, 945);
    Image11.move(0, 11655, 2580, 1515);
    Image12.move(14850, 10785, 1725, 1020);
    Image13.move(14940, 1125, 1980, 1275);

    onLoad([this] { Form_Load(); });
    onDblClick([this] { Form_DblClick(); });
    onMouseDown([this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); });
    // The window manager's close leaves as the close buttons do: the main window shows again.
    setCloseProcedure([this] { Command3_Click(); });
    Label1.onClick([this](int index) { Label1_Click(index); });
    Image1.onClick([this](int index) { Image1_Click(index); });
    Image6.onClick([this](int index) { Image6_Click(index); });
    RichTextBox1.onChange([this] { RichTextBox1_Change(); });
    Label4.onClick([this] { Label4_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command7.onClick([this](int index) { Command7_Click(index); });
}

void Form20::Form_Load() {
    Form6& main = form6();
    // DPI scaling; every load starts on tab 0.
    f = ScaleWindowForDpi(*this);
    NoteIndex = 0;
    NoteReady = false;
    // The interface font.
    if (main.WinOrder.toVal() == 1) {
        SetUiFont(*this, f);
    }
    // Tab 0's note; a missing file leaves the box empty.
    LoadNote(0);
    saveFailureShown_ = false;
    // Over the main window, or the whole screen above the taskbar.
    if (form18().WinMax.isChecked()) {
        LayOutMaximised();
    } else {
        move(main.left(), main.top(), main.width(), main.height());
    }
}

void Form20::LayOutMaximised() {
    using platform::forms::Screen;
    // The screen without the taskbar's strip at the bottom.
    move(0, 0, Screen::width(), Screen::height() - GetTaskbarHeight() * 15 * f);
    const float W = width();
    const float H = height();
    const float overlap = 60 * f;
    // Top band.
    tileAcross(Image6, overlap, W);
    // Left edge.
    tileDown(Image7, overlap, H - 800 * f, H - 400 * f);
    // Bottom edge.
    Image9(0).setTop(H - Image9(0).height());
    tileAcross(Image9, overlap, W);
    // Right edge.
    Image10(0).setLeft(W - Image10(0).width());
    tileDown(Image10, overlap, H - 800 * f, H - 400 * f);
    // Corners.
    Image11.setTop(H - Image11.height());
    Image12.move(W - Image12.width(), H - Image12.height());
    Image13.setLeft(W - Image13.width());
    // The link, the note box and the buttons follow the right and bottom edges.
    Label4.setLeft(W - Label4.width() - 1700 * f);
    RichTextBox1.setWidth(W - RichTextBox1.left() - 1470 * f);
    RichTextBox1.setHeight(H - RichTextBox1.top() - 900 * f);
    Command7(0).setLeft(W - 420 * f);
    Command7(1).setLeft(W - 870 * f);
    Command3.setLeft(W - 1665 * f);
    Label13(0).setLeft(W - 2780 * f);
}

void Form20::ToggleMaximised() {
    Form18& menus = form18();
    const bool maximised = !menus.WinMax.isChecked();
    menus.WinMax.setChecked(maximised);
    menus.ClickMax.setChecked(maximised);
    // The stored setting (the main window's Label10(7)) is left to the other toggles.
    unload();
    show();
}

void Form20::Form_DblClick() {
    ToggleMaximised();
}

void Form20::Image6_Click(int) {
    ToggleMaximised();
}

void Form20::Form_MouseDown(int, int, float, float) {
    DragWindow(*this);
}

void Form20::Command3_Click() {
    form6().show();
    unload();
}

void Form20::Command7_Click(int index) {
    if (index == 0) {
        Command3_Click();
    } else if (index == 1) {
        setWindowState(1);
    }
}

void OpenLessonNotes() {
    form6().hide();
    form20().show();
}

void RegisterLessonNotes() {
    RegisterNotesOpener([] { OpenLessonNotes(); });
}

Form20& form20() {
    return platform::forms::Forms::get<Form20>();
}

}  // namespace lumeno
