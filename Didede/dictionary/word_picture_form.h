// Didede::WordPictureForm, the word card: a borderless, topmost window outside the taskbar that
// floats beside a clicked word and shows its headword, phonetic, meaning (one character per label
// Label5(i)), star level and vocabulary class, the form in which the word stood, one row per part
// of a phrase with its sound, and the word's study count. The main window fills, sizes, places and
// shows the card (Didede/dictionary/form1_word_card*.cpp); the card itself only answers the
// user: dragging, the level and class tips, presses and releases on its words and icons (sound,
// dictionary entry, web lookup, the long presses into word study and word fill), the inline
// editors with the phonetic keypad, and the word-form help. Everything it reads or changes beyond
// its drag origin and its two tip flags lives in the main window.
#pragma once

#include "platform/forms/bars_shapes.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class WordPictureForm : public platform::forms::Form {
  public:
    WordPictureForm();

    using Label = platform::forms::Label;
    using Image = platform::forms::Image;
    using PictureBox = platform::forms::PictureBox;

    // The load: topmost, Label1(4) in "Arial", the DPI scaling (not at 96 dpi) and the "微软雅黑"
    // variant of fonts and places.
    void Form_Load();
    void Form_Resize();

    // The card surface and the window itself: the drag origin, the drag, and the surface's
    // mouse-over that hides the tips of the part rows and stops the delayed hide.
    void Form_MouseDown(int Button, int Shift, float X, float Y);
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void WordPicture_MouseDown(int Button, int Shift, float X, float Y);
    void WordPicture_MouseMove(int Button, int Shift, float X, float Y);
    // Part words, keypad keys, the word-form line and the class badge.
    void Label1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Label1_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Label1_MouseUp(int Index, int Button, int Shift, float X, float Y);
    // The headword area (25), the part sound icons (34 to 36), the star images (60 to 63) and the
    // level tip's help icon (0).
    void IconImage_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void IconImage_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void IconImage_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void IconImage_Click(int Index);
    void WordMoreImage_MouseDown(int Button, int Shift, float X, float Y);
    void WordMoreImage_MouseUp(int Button, int Shift, float X, float Y);
    void WordMoreImage_Click();
    void WordChineseTextLabel_Click();
    void Label5_Click(int Index);
    void WordPronTextLabel_Click();
    void Image1_MouseMove(int Button, int Shift, float X, float Y);
    void Image1_MouseUp(int Button, int Shift, float X, float Y);
    void Label3_Click();
    // The three editors: Enter commits through the focus leaving; a lost focus commits.
    void Text1_KeyDown(int Index, int& KeyCode, int Shift);
    void Text1_KeyPress(int Index, int& KeyAscii);
    void Text1_LostFocus(int Index);

    // The card surface, always as large as the window; every other control lies on it.
    PictureBox WordPicture{this, QStringLiteral("WordPicture")};
    platform::forms::ControlArray<platform::forms::Shape> ModeShape{this,
                                                                    QStringLiteral("ModeShape")};
    Label WordEnglishTextLabel{this, QStringLiteral("WordEnglishTextLabel")};
    Label WordPronTextLabel{this, QStringLiteral("WordPronTextLabel")};
    // The meaning as one string (hidden); Label5(1..n) show it one character each after the
    // hidden template Label5(0).
    Label WordChineseTextLabel{this, QStringLiteral("WordChineseTextLabel")};
    platform::forms::ControlArray<Label> Label5{this, QStringLiteral("Label5")};
    // Label1: 0 to 2 the part rows' class tags, 3 the class tip, 4 "·" and 168 to 170 the
    // word-form line, 5 "已掌握", 6 to 15 and 209 to 219 the phonetic keypad, 89 and 90 the
    // brackets, 153/156/157, 158/159/160 and 161/162/163 the part rows (word, phonetic,
    // meaning), 239, 262 and 263 the rows' separator lines, 254 the level tip, 272 the class
    // badge.
    platform::forms::ControlArray<Label> Label1{this, QStringLiteral("Label1")};
    platform::forms::ControlArray<Label> Label9{this, QStringLiteral("Label9")};
    // IconImage: 0 the level tip's help icon, 2 the word-form line's hidden icon, 25 the headword
    // area, 34 to 36 the part sound icons, 60 to 63 the star images.
    platform::forms::ControlArray<Image> IconImage{this, QStringLiteral("IconImage")};
    // The more icon, above the headword area that reaches under it.
    Image WordMoreImage{this, QStringLiteral("WordMoreImage")};
    // Picture7: 0 to 2 the part rows' class badges, 3 the class tip, 4 the "已掌握" tip, 47 the
    // word-form line, 48 the phonetic keypad, 58 the level tip, 64 the headword's class badge.
    platform::forms::ControlArray<PictureBox> Picture7{this, QStringLiteral("Picture7")};
    // The study-count strip: "·" (Label2), Label4, "学习次数" (Label3), "：" (Label8), the count
    // (Label6, "0" when the card loads), "次" (Label7, hidden) and the mastered icon Image1.
    PictureBox Picture1{this, QStringLiteral("Picture1")};
    Label Label2{this, QStringLiteral("Label2")};
    Label Label3{this, QStringLiteral("Label3")};
    Label Label4{this, QStringLiteral("Label4")};
    Label Label6{this, QStringLiteral("Label6")};
    Label Label7{this, QStringLiteral("Label7")};
    Label Label8{this, QStringLiteral("Label8")};
    Image Image1{this, QStringLiteral("Image1")};
    // Text1: 4 the phonetic editor, 5 the headword editor, 6 the meaning editor.
    platform::forms::ControlArray<platform::forms::TextBox> Text1{this, QStringLiteral("Text1")};

    float DragX = 0;  // the mouse inside the card at the last press on the surface (twips)
    float DragY = 0;
    bool LevelTipPlaced = false;  // the headword's level tip has its place for this hover
    bool ClassTipShown = false;   // the class tip is showing
    // A left press on the more icon held until its long-press step ran: the release's click then
    // opens no word menu over the word fill the press opened.
    bool HeldPressArmed = false;
    bool HeldPressActed = false;
    // The card shows the word of a word-list row (opened from the row's menu), not the word of a
    // label in the text: its new-word item acts on that list word.
    bool OpenedFromList = false;
    // The sentence word the card was opened on, by the mini strip or the video's subtitles (which
    // go on by themselves under it): the lesson's node, the sentence and the word's label; 0 when
    // the card shows no word of a sentence that can move on.
    int WordNode = 0;
    int WordSentence = 0;
    int WordIndex = 0;

  private:
    void DesignPartRows();
    void DesignWordFormLine();
    void DesignTips();
    Label& DesignTip(int box, int text, float left, float width);
    void DesignStudyStrip();
    void DesignEditors();
    void Connect();
    // The drag: the window follows the pointer, the grab point staying under it.
    void MoveWordPicture(int Button, float X, float Y);
    // A press on part row k (1 to 3), on its word or on its sound icon.
    void PartPress(int row, int Button);
    // The part row (1 to 3) of a part word or sound icon; 0 for any other index.
    static int PartRowOfWord(int labelIndex);
    static int PartRowOfIcon(int iconIndex);
    // The headword's level tip, and a part row's (1 to 3).
    void ShowLevelTip(int row);
    void ShowClassTip();
    void OpenWordFormHelp();
    // The press on the more icon: arms its long-press step (timer slot `slot`).
    void ArmHeldPress(int Button, int slot);
    // Its release: disarms the step, remembering whether it ran.
    void EndHeldPress(int slot);
};

// The window's single instance (made, not loaded, by this call).
WordPictureForm& wordPictureForm();

}  // namespace Didede
