// The mini play bar's design: the window's style and size, the template word label and the
// Chinese line, the hidden holders below the visible area, the pop-up menu with its captions and
// invisible items, and the wiring of every handler.
#include <initializer_list>

#include "lumeno/minibar/form3.h"

namespace lumeno {

namespace {

using platform::forms::Font;
using platform::forms::Menu;

// Both fonts stay in force when the settings hold none, and they match the values ResetFont_Click
// writes; change them together.
const Font kTimes1425{QStringLiteral("Times New Roman"), 14.25f};
const Font kSong105{QStringLiteral("新宋体"), 10.5f};

// Puts `items` under `menu` in order.
void addItems(Menu& menu, std::initializer_list<Menu*> items) {
    for (Menu* item : items) {
        item->setParentMenu(&menu);
    }
}

// A self-sizing transparent label.
void sizingLabel(Form3::Label& label, const Font& font, const QString& caption, float left,
                 float top) {
    label.setFont(font);
    label.setBackStyle(0);
    // The size has to come from the text: the width of Label8 and the height of Label9 are read as
    // measures, and the words are chained by their widths.
    label.setAutoSize(true);
    label.setCaption(caption);
    label.move(left, top);
}

}  // namespace

Form3::Form3() : Form(QStringLiteral("Form3")) {
    setCaption(QStringLiteral("lumeno"));
    // Without a border there is no title bar to drag, so a left press on the bar moves it through
    // Form_MouseDown.
    setBorderStyle(0);
    setShowInTaskbar(false);
    // A starting size only; FitWindow sets width and height anew for each sentence.
    move(0, 0, 11235, 735);

    // What the bar shows: the template of the word labels and the Chinese line.
    Label& word = Label1.add(0);
    // The anchor of the layout: word 1 is placed at this label's right edge and on its top, and
    // later lines start at word 1's left.
    sizingLabel(word, kTimes1425, QString(), 150, 60);
    word.setVisible(false);
    sizingLabel(Label4, kSong105, QString(), 160, 420);

    // State holders, below the visible area.
    const float hidden = 1500;
    sizingLabel(Label2, kSong105, QStringLiteral("0"), 150, hidden);
    // Below 1, so ShowSentence reads nothing until a real sentence count is put here.
    sizingLabel(Label3, kSong105, QStringLiteral("-1"), 600, hidden);
    // This label and the next two are the fixed parts of the tooltip FitWindow joins around the
    // counts in Label3 and Label2; Label6 is used twice, after each number.
    sizingLabel(Label5, kSong105, QStringLiteral("本课共有"), 1050, hidden);
    sizingLabel(Label6, kSong105, QStringLiteral("句 "), 2100, hidden);
    sizingLabel(Label7, kSong105, QStringLiteral("当前是第"), 2550, hidden);
    // Carries the words' font, because its width is what PlaceWordLabel takes off for a removed
    // "|".
    sizingLabel(Label8, kTimes1425, QStringLiteral("|"), 3600, hidden);
    // One line of the Chinese font. A text 2.3 times as wide as the limit gets 2 + 1 = 3 times
    // this height.
    sizingLabel(Label9, kSong105, QStringLiteral("单词"), 3900, hidden);
    for (Label* holder : {&Label2, &Label3, &Label5, &Label6, &Label7, &Label8, &Label9}) {
        holder->setVisible(false);
    }
    Check1.move(4500, hidden, 255, 255);
    // Set before the click handler is wired below, so building the form does not run Check1_Click.
    Check1.setValue(1);
    Check1.setVisible(false);
    platform::forms::CommandButton* buttons[] = {&Command1, &Command2, &Command3, &Command4};
    // Places them at 5000, 5600, 6200 and 6800. They stay hidden; the menu and ShowSentence call
    // their handlers directly.
    for (int i = 0; i < 4; ++i) {
        buttons[i]->move(5000 + 600 * static_cast<float>(i), hidden, 495, 255);
        buttons[i]->setVisible(false);
    }
    Timer1.setEnabled(false);

    // The pop-up menu.
    AR1.setCaption(QStringLiteral("AR1"));
    // Only the root of the pop-up: Form_MouseDown opens it for a press with a button other than
    // the left.
    AR1.setVisible(false);
    AR2.setCaption(QStringLiteral("上一句(&B) "));
    AR3.setCaption(QStringLiteral("下一句(&N) "));
    // A caption of "-" makes the item a separator line.
    AR10.setCaption(QStringLiteral("-"));
    AR6.setCaption(QStringLiteral("朗读(&R) "));
    PlayRate.setCaption(QStringLiteral("播放速度"));
    NormalPlay.setCaption(QStringLiteral("常速"));
    SlowPlay.setCaption(QStringLiteral("慢速"));
    AR9.setCaption(QStringLiteral("-"));
    // Has to agree with Check1 starting at 1: the Chinese is shown, so the item offers to hide it.
    // AR8_Click swaps both together.
    AR8.setCaption(QStringLiteral("隐藏中文(&C)"));
    AR4.setCaption(QStringLiteral("播放设置(&P) "));
    AR11.setCaption(QStringLiteral("界面设置"));
    AR13.setCaption(QStringLiteral("背景颜色"));
    AR12.setCaption(QStringLiteral("字体颜色"));
    AR14.setCaption(QStringLiteral("默认(&R)"));
    ytm.setCaption(QStringLiteral("-"));
    FontBig.setCaption(QStringLiteral("放大字体"));
    FontSmall.setCaption(QStringLiteral("缩小字体"));
    SetFont.setCaption(QStringLiteral("字体设置"));
    EnglishFont.setCaption(QStringLiteral("英文字体"));
    ChineseFont.setCaption(QStringLiteral("中文字体"));
    ResetFont.setCaption(QStringLiteral("恢复默认"));
    AR15.setCaption(QStringLiteral("-"));
    AR16.setCaption(QStringLiteral("界面半透明"));
    AR7.setCaption(QStringLiteral("-"));
    AR5.setCaption(QStringLiteral("退出(&E) "));
    // Never offered: nothing makes them visible.
    for (Menu* item : {&AR14, &ytm, &FontBig, &FontSmall}) {
        item->setVisible(false);
    }
    addItems(AR1, {&AR2, &AR3, &AR10, &AR6, &PlayRate, &AR9, &AR8, &AR4, &AR11, &AR7, &AR5});
    addItems(PlayRate, {&NormalPlay, &SlowPlay});
    addItems(AR11,
             {&AR13, &AR12, &AR14, &ytm, &FontBig, &FontSmall, &SetFont, &ResetFont, &AR15, &AR16});
    addItems(SetFont, {&EnglishFont, &ChineseFont});

    // ---- Wiring --------------------------------------------------------------------------------
    onLoad([this] { Form_Load(); });
    onQueryUnload([this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); });
    // A close through the window manager leaves as "退出(&E) " does: the main window comes back.
    setCloseProcedure([this] { AR5_Click(); });
    onMouseDown(
        [this](int button, int shift, float x, float y) { Form_MouseDown(button, shift, x, y); });
    // The labels cover much of the bar, so they pass their presses on; otherwise dragging and the
    // menu would work only on the bare background. The label's index is not needed.
    Label1.onMouseDown([this](int, int button, int shift, float x, float y) {
        Form_MouseDown(button, shift, x, y);
    });
    Label4.onMouseDown(
        [this](int button, int shift, float x, float y) { Form_MouseDown(button, shift, x, y); });
    Check1.onClick([this] { Check1_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Timer1.onTimer([this] { Timer1_Timer(); });

    // The numbers cross over: the previous sentence is Command2, the next one Command1.
    AR2.onClick([this] { Command2_Click(); });
    AR3.onClick([this] { Command1_Click(); });
    AR6.onClick([this] { AR6_Click(); });
    NormalPlay.onClick([this] { NormalPlay_Click(); });
    SlowPlay.onClick([this] { SlowPlay_Click(); });
    AR8.onClick([this] { AR8_Click(); });
    AR4.onClick([this] { AR4_Click(); });
    AR13.onClick([this] { AR13_Click(); });
    AR12.onClick([this] { AR12_Click(); });
    EnglishFont.onClick([this] { EnglishFont_Click(); });
    ChineseFont.onClick([this] { ChineseFont_Click(); });
    ResetFont.onClick([this] { ResetFont_Click(); });
    AR16.onClick([this] { AR16_Click(); });
    AR5.onClick([this] { AR5_Click(); });
}

// Gives access to the bar held by the forms registry, so callers share one window instead of
// constructing their own.
Form3& form3() {
    return platform::forms::Forms::get<Form3>();
}

}  // namespace lumeno
