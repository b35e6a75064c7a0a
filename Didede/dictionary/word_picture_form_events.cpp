// The word card's own handlers: its load, the drag, the tips, every press, release and click on
// its words and icons, the keypad and the three editors. The card keeps only its drag origin and
// two tip flags; all it changes beyond them belongs to the main window.
#include <utility>

#include "Didede/dictionary/phonetic_chart_window.h"
#include "Didede/dictionary/text_view_window.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::vbLeftButton;
using platform::runtime::equalsOrUnevaluable;

namespace {

const QString kYaHei = QStringLiteral("微软雅黑");

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

void info(const QString& text) {
    platform::forms::MsgBox(text, platform::forms::vbInformation, QStringLiteral("提示"));
}

// The part words and sound icons of the three rows.
constexpr int kPartWords[] = {153, 158, 161};

}  // namespace

// Runs in two steps whose order matters: first the whole card is scaled by the ratio, then the
// variant moves labels up by 45 * r. Doing it the other way round would scale that shift twice.
void WordPictureForm::Form_Load() {
    Form1& main = mainWindow();
    setTopmost(true);
    Label1(4).setFontName(QStringLiteral("Arial"));

    // The DPI scaling, not at 96 dpi. The card stays hidden afterwards: it shows only when the
    // main window has filled it.
    const float r = main.DpiRatio;
    if (main.DPI != 0 && main.DPI != 96 && r != 1.0f) {
        move(left() * r, top() * r, width() * r, height() * r);
        for (platform::forms::Control* c : controls()) {
            c->move(c->left() * r, c->top() * r, c->width() * r, c->height() * r);
            c->setFontSize(c->fontSize() * r);
            if (auto* image = dynamic_cast<Image*>(c); image && !image->stretch()) {
                image->setStretch(true);
                image->setStretch(false);
            }
        }
    }

    if (!equalsOrUnevaluable(main.WinOrder, 1)) {
        return;
    }
    Text1(6).setFontName(kYaHei);
    for (Label* label : {&Label2, &Label3, &Label4, &Label5(0), &Label6, &Label7, &Label8,
                         &WordEnglishTextLabel, &WordChineseTextLabel, &Label1(157), &Label1(160),
                         &Label1(163), &Label1(168), &Label1(272)}) {
        label->setFontName(kYaHei);
        label->setTop(label->top() - 45 * r);
    }
    // Label2 went through the loop with the rest; this gives it another font and takes back its
    // shift of 45 * r, so it ends at its scaled top. It was hidden at design time, hence the
    // explicit show.
    Label2.setFontName(QStringLiteral("Arial"));
    Label2.setTop(Label2.top() + 45 * r);
    Label2.setVisible(true);
    Picture7(47).setLeft(120 * r);
}

// The tips are placed from the window's width, so a resize clears both flags and the next hover
// works the places out anew.
void WordPictureForm::Form_Resize() {
    WordPicture.move(0, 0, width(), height());
    LevelTipPlaced = false;
    ClassTipShown = false;
}

void WordPictureForm::MoveWordPicture(int Button, float X, float Y) {
    // Only the left button alone drags; moving over the card also keeps it from hiding.
    mainWindow().Timer25(26).setEnabled(false);
    if (Button == vbLeftButton) {
        // With left 3000, DragX 200 and X 260 the window goes to 3060. The pointer is then again
        // 200 inside the card, so DragX needs no update during the drag.
        move(left() - DragX + X, top() - DragY + Y);
    }
}

void WordPictureForm::Form_MouseDown(int, int, float X, float Y) {
    DragX = X;
    DragY = Y;
}

void WordPictureForm::Form_MouseMove(int Button, int, float X, float Y) {
    if (Button == vbLeftButton) {
        move(left() - DragX + X, top() - DragY + Y);
    }
}

void WordPictureForm::WordPicture_MouseDown(int, int, float X, float Y) {
    DragX = X;
    DragY = Y;
}

// Stands in for the mouse leaving the card's controls: a move reaches the surface when no other
// control takes it, so the class tip, the rows' stars and tags and the mastered tip are taken down
// here, and both flags are cleared for the next hover.
void WordPictureForm::WordPicture_MouseMove(int Button, int, float X, float Y) {
    Picture7(3).setVisible(false);
    LevelTipPlaced = false;
    ClassTipShown = false;
    MoveWordPicture(Button, X, Y);
    for (int k = 0; k <= 2; ++k) {
        IconImage(61 + k).setVisible(false);
        Picture7(k).setVisible(false);
    }
    Picture7(4).setVisible(false);
}

// Rows count from 1 so that 0 can mean no row: 158 gives 2, 157 gives 0.
int WordPictureForm::PartRowOfWord(int labelIndex) {
    for (int k = 0; k < 3; ++k) {
        if (kPartWords[k] == labelIndex) {
            return k + 1;
        }
    }
    return 0;
}

int WordPictureForm::PartRowOfIcon(int iconIndex) {
    return iconIndex >= 34 && iconIndex <= 36 ? iconIndex - 33 : 0;
}

// Expects row 1 to 3. For row 2 it uses label 158, icon 35, star image 62 and tag box 1. The shift
// of 15 has to be undone by the matching release in Label1_MouseUp or IconImage_MouseUp, or the
// icon would creep with each press.
void WordPictureForm::PartPress(int row, int Button) {
    Form1& main = mainWindow();
    main.CurrentWordCut = Label1(kPartWords[row - 1]).caption();
    main.nsk();
    main.ViewMode = 1;
    if (Button == vbLeftButton) {
        main.Timer25(41).setEnabled(true);
    }
    // The pressed look of the row's sound icon (not scaled), and the row's marks.
    Image& sound = IconImage(33 + row);
    sound.move(sound.left() + 15, sound.top() + 15);
    IconImage(60 + row).setVisible(true);
    Picture7(row - 1).setVisible(true);
}

void WordPictureForm::Label1_MouseDown(int Index, int Button, int, float, float) {
    if (const int row = PartRowOfWord(Index); row > 0) {
        PartPress(row, Button);
    }
}

void WordPictureForm::Label1_MouseMove(int Index, int, int, float, float) {
    if (Index == 272) {
        ShowClassTip();
    }
}

void WordPictureForm::Label1_MouseUp(int Index, int, int, float, float) {
    Form1& main = mainWindow();
    if (const int row = PartRowOfWord(Index); row > 0) {
        main.Timer25(41).setEnabled(false);
        main.Timer25(26).setEnabled(false);
        main.WordEditMode = false;
        main.ViewMode = 1;
        switch (row) {
            case 1:
                main.PartRead1();
                break;
            case 2:
                main.PartRead2();
                break;
            default:
                main.PartRead3();
                break;
        }
        Image& sound = IconImage(33 + row);
        sound.move(sound.left() - 15, sound.top() - 15);
        // FindDic takes no argument, so the word must be in CurrentDic before the call. Here the
        // reading comes before the lookup; the sound icon's release does them in the opposite
        // order.
        main.CurrentDic = Label1(Index).caption();
        main.FindDic();
        if (main.AllSetWord) {
            main.OpenWebDictionary(Label1(Index).caption());
        }
        return;
    }
    if (Index == 168 || Index == 169) {
        OpenWordFormHelp();
        return;
    }
    if (Index == 272) {
        main.CurrentWordLevel = Label1(272).caption();
        main.msl();
        return;
    }
    // The keypad: the symbol keys and the digit keys both type their digit at the caret.
    int digit = -1;
    if (Index >= 209 && Index <= 218) {
        // Index 209 gives 1 and 218 gives (9 + 1) % 10 = 0, the same order as the captions.
        digit = (Index - 209 + 1) % 10;
    } else if (Index >= 6 && Index <= 15) {
        digit = (Index - 6 + 1) % 10;
    }
    if (digit >= 0) {
        Text1(4).setSelText(QString::number(digit));
    }
}

void WordPictureForm::IconImage_MouseDown(int Index, int Button, int, float, float) {
    if (const int row = PartRowOfIcon(Index); row > 0) {
        PartPress(row, Button);
        return;
    }
    if (Index == 25) {
        Form1& main = mainWindow();
        main.ViewMode = 1;
        if (Button == vbLeftButton) {
            main.Timer25(41).setEnabled(true);
        }
    }
}

// Clears the result of an earlier press, so it cannot swallow this one's click. With another
// button the timer is not started here and the release reports no long press.
void WordPictureForm::ArmHeldPress(int Button, int slot) {
    HeldPressActed = false;
    HeldPressArmed = Button == vbLeftButton;
    if (HeldPressArmed) {
        mainWindow().Timer25(slot).setEnabled(true);
    }
}

// Reads the timer before switching it off; the other way round every left press would count as
// long. On a quick release the timer still runs, HeldPressActed is false and the click opens the
// menu.
void WordPictureForm::EndHeldPress(int slot) {
    Form1& main = mainWindow();
    // Armed at the press and no longer running: the long press opened its panel already.
    HeldPressActed = HeldPressArmed && !main.Timer25(slot).enabled();
    HeldPressArmed = false;
    main.Timer25(slot).setEnabled(false);
}

void WordPictureForm::IconImage_MouseMove(int Index, int, int, float, float) {
    if (Index >= 60 && Index <= 63) {
        ShowLevelTip(Index - 60);
    }
}

void WordPictureForm::IconImage_MouseUp(int Index, int, int, float, float) {
    Form1& main = mainWindow();
    if (const int row = PartRowOfIcon(Index); row > 0) {
        Image& sound = IconImage(Index);
        sound.move(sound.left() - 15, sound.top() - 15);
        main.CurrentDic = Label1(kPartWords[row - 1]).caption();
        main.Timer25(41).setEnabled(false);
        main.Timer25(26).setEnabled(false);
        main.WordEditMode = false;
        main.ViewMode = 1;
        main.FindDic();
        switch (row) {
            case 1:
                main.PartRead1();
                break;
            case 2:
                main.PartRead2();
                break;
            default:
                main.PartRead3();
                break;
        }
        return;
    }
    if (Index == 25) {
        main.Timer25(41).setEnabled(false);
        main.Timer25(26).setEnabled(false);
        main.WordEditMode = false;
        main.ViewMode = 1;
    }
}

void WordPictureForm::IconImage_Click(int Index) {
    Form1& main = mainWindow();
    if (Index == 25) {
        if (main.AllSetWord) {
            main.OpenWebDictionary(WordEnglishTextLabel.caption());
            main.KeyReturn();
        } else {
            // An element of the main window's own Picture7 array, not of the card's array of the
            // same name.
            main.Picture7(63).setVisible(false);
            main.WordMoreSet();
        }
        return;
    }
    if (Index >= 60 && Index <= 63) {
        main.skl();
        return;
    }
    if (Index == 0) {
        // The card is topmost and could cover the message, so it is hidden first. A level text
        // other than the three below leaves it hidden without a message.
        hide();
        const QString level = main.Label7[0];
        if (level == QStringLiteral("三星级单词")) {
            info(QStringLiteral("三星级单词：单词表中要求听说读写的单词"));
        } else if (level == QStringLiteral("二星级单词")) {
            info(QStringLiteral("二星级单词：单词表中要求听说认读的单词"));
        } else if (level == QStringLiteral("一星级单词")) {
            info(QStringLiteral("一星级单词：单词表之外单词"));
        }
    }
}

void WordPictureForm::WordMoreImage_MouseDown(int Button, int, float, float) {
    Form1& main = mainWindow();
    main.ski = true;
    main.ViewMode = 1;
    ArmHeldPress(Button, 37);
}

void WordPictureForm::WordMoreImage_MouseUp(int, int, float, float) {
    Form1& main = mainWindow();
    EndHeldPress(37);
    main.Timer25(26).setEnabled(false);
    main.WordEditMode = false;
    main.ViewMode = 1;
}

void WordPictureForm::WordMoreImage_Click() {
    // Reads and clears the flag in one step, so a long press swallows one click and the next opens
    // the menu as usual.
    if (std::exchange(HeldPressActed, false)) {
        return;
    }
    Form1& main = mainWindow();
    main.Picture7(63).setVisible(false);
    main.WordMoreSet();
}

void WordPictureForm::WordChineseTextLabel_Click() {
    Form1& main = mainWindow();
    // Set for the time of the edit; Text1_LostFocus clears it after the commit.
    main.WordEditMode = true;
    main.EditWordChinese();
}

void WordPictureForm::Label5_Click(int) {
    WordChineseTextLabel_Click();
}

void WordPictureForm::WordPronTextLabel_Click() {
    showPhoneticChart(mainWindow());
}

void WordPictureForm::Image1_MouseMove(int, int, float, float) {
    // Both lie in the study strip, so the icon's coordinates serve directly: at design size 2100 +
    // 210 + 1 = 2311.
    Picture7(4).setLeft(Image1.left() + Image1.width() + mainWindow().DpiRatio);
    Picture7(4).setVisible(true);
}

void WordPictureForm::Image1_MouseUp(int, int, float, float) {
    info(QStringLiteral(
        "当学习次数达到一定次数时将该单词设为已掌握（设定掌握次数标准请点击“设置”-“统计信息”-"
        "“单词进度”）"));
}

void WordPictureForm::Label3_Click() {
    info(QStringLiteral("当前单词的学习次数，仅对生词（“全文浏览”模式中加标记符的单词）进行统计"));
}

// Does not commit itself: moving the focus raises Text1_LostFocus, so Enter and a click elsewhere
// take the same single path.
void WordPictureForm::Text1_KeyDown(int, int& KeyCode, int) {
    // Enter commits: the focus leaves the editor for the surface.
    if (KeyCode == platform::forms::vbKeyReturn) {
        WordPicture.setFocus();
    }
}

void WordPictureForm::Text1_KeyPress(int, int& KeyAscii) {
    // No line break and no beep.
    if (KeyAscii == 13) {
        KeyAscii = 0;
    }
}

void WordPictureForm::Text1_LostFocus(int Index) {
    Form1& main = mainWindow();
    switch (Index) {
        case 4:
            main.LostFocus4();
            break;
        case 5:
            main.LostFocus5();
            break;
        case 6:
            main.LostFocus6();
            break;
        default:
            break;
    }
    // Comes after the commit, so the LostFocus methods still find the flag as the edit left it.
    main.WordEditMode = false;
}

void WordPictureForm::ShowLevelTip(int row) {
    Form1& main = mainWindow();
    const float r = main.DpiRatio;
    PictureBox& tip = Picture7(58);
    const Image& star = IconImage(60 + row);
    if (row == 0) {
        ClassTipShown = false;
        tip.setVisible(true);
        Picture7(3).setVisible(false);
        tip.setTop(star.top() + star.height() + 30 * r);
        Label1(254).setCaption(main.Label7[0]);
        // The headword's tip keeps its left while the flag is set. In a card 7425 wide at ratio 1,
        // a tip 1290 wide at 6500 would end at 7790, past 7395, so it moves to 6105.
        if (!LevelTipPlaced) {
            tip.setLeft(star.left());
            if (tip.left() + tip.width() > width() - 30 * r) {
                tip.setLeft(width() - tip.width() - 30 * r);
            }
        }
        LevelTipPlaced = true;
        return;
    }
    tip.setVisible(true);
    tip.setTop(star.top() + star.height() + 30 * r);
    Label1(254).setCaption(main.Label7[row]);
    tip.setLeft(star.left());
}

void WordPictureForm::ShowClassTip() {
    Form1& main = mainWindow();
    const float r = main.DpiRatio;
    LevelTipPlaced = false;
    // Mouse moves over the badge arrive again and again; the flag skips the work until the
    // surface, a resize or the headword's level tip clears it.
    if (ClassTipShown) {
        return;
    }
    PictureBox& tip = Picture7(3);
    tip.setVisible(true);
    // "(初中)" names the class "初中词汇": the tag without its two brackets.
    const QString tag = Label1(272).caption();
    Label1(3).setCaption(tag.mid(1, tag.size() - 2) + QStringLiteral("词汇"));
    // The label sizes itself to its caption, so the width is read after the text is set and before
    // the tip is aligned to the right edge. The 90 leaves 45 on either side.
    tip.setWidth(Label1(3).width() + 90 * r);
    tip.setTop(Picture7(64).top() + Picture7(64).height());
    Picture7(58).setVisible(false);
    form26().Picture7(58).setVisible(false);
    tip.setLeft(width() - tip.width() - 30 * r);
    ClassTipShown = true;
}

void WordPictureForm::OpenWordFormHelp() {
    // The text window gets the card as its last argument before the card is hidden; being topmost,
    // the card would otherwise stay above the text.
    showTextView(QStringLiteral("单词词形变化说明"), QStringLiteral("\\SETTING\\word.rtf"), this);
    hide();
}

}  // namespace Didede
