/*
 * Builds the word card in code: the constructor creates the controls, gives them their containers,
 * fonts and design places in twips, and connects their events to the handler methods last.
 * Elements of the control arrays are made with add(index) and found again by the same index, so
 * the numbers used here are shared with the event handlers and must change on both sides together.
 * Places are relative to the container, so a control inside a box moves and hides with it.
 * Form_Load later scales the design sizes for other screen resolutions.
 */
#include "Didede/dictionary/word_picture_form.h"

#include <algorithm>

#include "platform/forms/tab_stop.h"

namespace Didede {

using platform::forms::rgb;

namespace {

const QString kSongTi = QStringLiteral("新宋体");
const QString kArial = QStringLiteral("Arial");
const QString kPron = QStringLiteral("pron");
const int kHand = 99;
const int kIBeam = 3;
const int kGrey64 = rgb(64, 64, 64);
const int kStripInk = rgb(39, 39, 39);
const QString kEditTip = QStringLiteral("修改完成后请按回车或点击页面空白处确认");
const QString kWordFormTip = QStringLiteral("点击查看详细说明");

// Sets bold on every call, to false when the argument is left out, so a caller that wants bold
// separately must set it after this helper.
void setFontOf(platform::forms::Control& c, const QString& name, float size, bool bold = false) {
    c.setFontName(name);
    c.setFontSize(size);
    c.setFontBold(bold);
}

}  // namespace

WordPictureForm::WordPictureForm() : Form(QStringLiteral("WordPictureForm")) {
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 7425, 7155);
    setBackColor(rgb(255, 255, 255));
    // The surface first, the study strip under the tips and panels that may cross it.
    setDesignOrder({WordPicture, Picture1});

    WordPicture.move(0, 0, 7425, 7155);
    WordPicture.setBorderStyle(0);
    WordPicture.setBackColor(rgb(255, 255, 255));
    // The window has no border of its own, so this shape draws the card's visible edge on the
    // surface.
    platform::forms::Shape& frame = ModeShape.add(2);
    frame.setContainer(&WordPicture);
    frame.move(0, 0, 7425, 7155);
    frame.setBorderColor(rgb(140, 140, 160));

    // The headword line: the word, its click area, the more icon, the star image and the badge.
    WordEnglishTextLabel.setContainer(&WordPicture);
    WordEnglishTextLabel.move(165, 90);
    setFontOf(WordEnglishTextLabel, kSongTi, 14.25f);
    WordEnglishTextLabel.setForeColor(kGrey64);
    WordEnglishTextLabel.setBackStyle(0);
    WordEnglishTextLabel.setAutoSize(true);
    // Takes the mouse for the headword: the label under it has no handlers, while events here
    // arrive with index 25. It reaches from 150 to 2160 and so also passes under the more icon at
    // 1185, which has to stay above it to get its own clicks.
    Image& area = IconImage.add(25);
    area.setContainer(&WordPicture);
    area.setStretch(true);
    area.move(150, 90, 2010, 360);
    area.setMousePointer(kHand);
    WordMoreImage.setContainer(&WordPicture);
    WordMoreImage.setStretch(true);
    WordMoreImage.move(1185, 150, 270, 270);
    WordMoreImage.setMousePointer(kHand);
    // Index 60 is the headword's star image and 61 to 63 belong to the part rows, so index minus
    // 60 gives the row, with 0 for the headword.
    Image& stars = IconImage.add(60);
    stars.setContainer(&WordPicture);
    stars.setStretch(true);
    stars.move(1500, 195, 15, 180);
    PictureBox& badge = Picture7.add(64);
    badge.setContainer(&WordPicture);
    badge.move(1560, 180, 810, 225);
    badge.setBorderStyle(0);
    badge.setBackColor(rgb(255, 255, 255));
    Label& klass = Label1.add(272);
    klass.setContainer(&badge);
    klass.move(0, 15);
    setFontOf(klass, kSongTi, 9);
    klass.setForeColor(rgb(87, 87, 87));
    klass.setBackStyle(0);
    klass.setAutoSize(true);
    klass.setMousePointer(kHand);

    // The phonetic between its brackets.
    for (int i : {89, 90}) {
        Label& bracket = Label1.add(i);
        bracket.setContainer(&WordPicture);
        bracket.setCaption(i == 89 ? QStringLiteral("[") : QStringLiteral("]"));
        setFontOf(bracket, kSongTi, 9.75f, true);
        bracket.setBackStyle(0);
        bracket.setAutoSize(true);
        bracket.move(i == 89 ? 165 : 1200, 555);
    }
    WordPronTextLabel.setContainer(&WordPicture);
    WordPronTextLabel.move(270, 525);
    setFontOf(WordPronTextLabel, kPron, 9.75f, true);
    WordPronTextLabel.setForeColor(kGrey64);
    WordPronTextLabel.setBackStyle(0);
    WordPronTextLabel.setAutoSize(true);
    WordPronTextLabel.setMousePointer(kHand);
    WordPronTextLabel.setToolTipText(QStringLiteral("点击查看音标教程"));

    // The meaning: the whole text (hidden) and the template of its character labels.
    WordChineseTextLabel.setContainer(&WordPicture);
    WordChineseTextLabel.move(165, 900);
    setFontOf(WordChineseTextLabel, kSongTi, 9);
    WordChineseTextLabel.setBorderStyle(1);
    WordChineseTextLabel.setBackStyle(0);
    WordChineseTextLabel.setAutoSize(true);
    WordChineseTextLabel.setMousePointer(kIBeam);
    WordChineseTextLabel.setToolTipText(QStringLiteral("点击修改"));
    // Stays hidden while holding the whole meaning as one string. Clicks on the visible character
    // labels are passed on to this label's click handler, so both open the same editor.
    WordChineseTextLabel.setVisible(false);
    Label& meaning = Label5.add(0);
    meaning.setContainer(&WordPicture);
    meaning.move(165, 900);
    meaning.setCaption(QStringLiteral("中"));
    setFontOf(meaning, kSongTi, 9);
    meaning.setForeColor(rgb(0, 0, 0));
    meaning.setBackStyle(0);
    meaning.setAutoSize(true);
    meaning.setMousePointer(kIBeam);
    meaning.setToolTipText(QStringLiteral("点击修改"));
    meaning.setVisible(false);

    DesignPartRows();
    DesignWordFormLine();
    DesignStudyStrip();
    DesignTips();
    DesignEditors();
    Connect();
}

// Lays out the three rows of a phrase's parts, 1000 twips apart. For k = 1 the top is 2500: the
// separator lies at 2485, the word at 2500, the phonetic at 2890 and the meaning at 3190. Icons
// and tags use running indexes (34 + k, 61 + k and k), while the other labels need the tables
// below.
void WordPictureForm::DesignPartRows() {
    // Entry k of the four tables belongs to the same row, so they must keep the same order. The
    // words also have to match kPartWords in the event code, which turns a clicked label back into
    // its row.
    const int words[] = {153, 158, 161};
    const int prons[] = {156, 159, 162};
    const int meanings[] = {157, 160, 163};
    const int lines[] = {239, 262, 263};
    for (int k = 0; k < 3; ++k) {
        const float top = 1500 + k * 1000;
        Label& line = Label1.add(lines[k]);
        line.setContainer(&WordPicture);
        line.move(165, top - 15, 2160, 15);
        line.setBackColor(rgb(220, 220, 220));
        line.setVisible(false);
        Label& word = Label1.add(words[k]);
        word.setContainer(&WordPicture);
        word.move(165, top);
        setFontOf(word, kArial, 14.25f);
        word.setForeColor(kGrey64);
        word.setBackStyle(0);
        word.setAutoSize(true);
        word.setMousePointer(kHand);
        Label& pron = Label1.add(prons[k]);
        pron.setContainer(&WordPicture);
        pron.move(165, top + 390);
        setFontOf(pron, kPron, 9.75f, true);
        pron.setBackStyle(0);
        pron.setAutoSize(true);
        Label& text = Label1.add(meanings[k]);
        text.setContainer(&WordPicture);
        text.move(165, top + 690);
        setFontOf(text, kSongTi, 9);
        text.setForeColor(rgb(0, 0, 0));
        text.setBackStyle(0);
        text.setAutoSize(true);
        // PartRowOfIcon relies on the three sound icons being consecutive: 34, 35 and 36 give rows
        // 1, 2 and 3. A press shifts the icon by 15 twips and the release shifts it back.
        Image& sound = IconImage.add(34 + k);
        sound.setContainer(&WordPicture);
        sound.setStretch(true);
        sound.move(1500, top + 45, 270, 270);
        sound.setMousePointer(kHand);
        Image& star = IconImage.add(61 + k);
        star.setContainer(&WordPicture);
        star.move(1800, top + 90, 1020, 180);
        star.setVisible(false);
        PictureBox& tag = Picture7.add(k);
        tag.setContainer(&WordPicture);
        tag.move(2900, top + 75, 810, 225);
        tag.setBorderStyle(0);
        tag.setBackColor(rgb(255, 255, 255));
        tag.setVisible(false);
        Label& tagText = Label1.add(k);
        tagText.setContainer(&tag);
        tagText.move(0, 15);
        setFontOf(tagText, kSongTi, 9);
        tagText.setForeColor(rgb(128, 128, 128));
        tagText.setBackStyle(0);
        tagText.setAutoSize(true);
        tagText.setMousePointer(kHand);
    }
}

void WordPictureForm::DesignWordFormLine() {
    PictureBox& line = Picture7.add(47);
    line.setContainer(&WordPicture);
    line.move(165, 1500, 1560, 255);
    line.setBorderStyle(0);
    line.setBackColor(rgb(255, 255, 255));
    line.setVisible(false);
    struct Part {
        int index;
        const char16_t* caption;
        float left;
    };
    // Listed from left to right, not by index. The caption of 169 is empty at design time; a
    // release on 168 or 169 opens the help, whereas 4 and 170 have no action of their own.
    for (const Part& p : {Part{4, u"·", 0}, Part{169, u"", 120}, Part{168, u"点击", 600},
                          Part{170, u"[?]", 1200}}) {
        Label& label = Label1.add(p.index);
        label.setContainer(&line);
        label.move(p.left, 30);
        label.setCaption(QString::fromUtf16(p.caption));
        setFontOf(label, p.index == 169 ? kArial : kSongTi, 9);
        label.setForeColor(kGrey64);
        label.setBackStyle(0);
        label.setAutoSize(true);
        label.setToolTipText(kWordFormTip);
    }
    // Hidden on its own account, as is the icon below, so that showing the line's box does not
    // bring either of them up.
    Label1(170).setVisible(false);
    Image& help = IconImage.add(2);
    help.setContainer(&line);
    help.move(1200, 15, 210, 210);
    help.setVisible(false);
}

void WordPictureForm::DesignStudyStrip() {
    Picture1.setContainer(&WordPicture);
    Picture1.move(165, 4695, 7110, 255);
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(rgb(255, 255, 255));
    struct Part {
        Label* label;
        const char16_t* caption;
        float left, top;
    };
    for (const Part& p : {Part{&Label2, u"·", 135, 15}, Part{&Label4, u"", 150, 45},
                          Part{&Label3, u"学习次数", 240, 45}, Part{&Label8, u"：", 945, 30},
                          Part{&Label6, u"0", 1125, 45}, Part{&Label7, u"次", 1400, 45}}) {
        p.label->setContainer(&Picture1);
        p.label->move(p.left, p.top);
        p.label->setCaption(QString::fromUtf16(p.caption));
        setFontOf(*p.label, kSongTi, 9);
        p.label->setForeColor(kStripInk);
        p.label->setBackStyle(0);
        p.label->setAutoSize(true);
    }
    // Must follow the loop, where setFontOf has just set bold to false. Form_Load makes this dot
    // visible for its font variant.
    Label2.setFontBold(true);
    Label2.setVisible(false);
    Label7.setVisible(false);
    Label3.setMousePointer(kHand);
    Image1.setContainer(&Picture1);
    Image1.setStretch(true);
    Image1.move(2100, 30, 210, 225);
    Image1.setMousePointer(kHand);
    Image1.setVisible(false);
    PictureBox& mastered = Picture7.add(4);
    mastered.setContainer(&Picture1);
    mastered.move(2400, 0, 1200, 255);
    mastered.setBorderStyle(0);
    mastered.setBackColor(rgb(255, 255, 255));
    mastered.setVisible(false);
    Label& text = Label1.add(5);
    text.setContainer(&mastered);
    text.move(45, 45);
    text.setCaption(QStringLiteral("已掌握"));
    setFontOf(text, kSongTi, 9);
    text.setForeColor(rgb(128, 128, 128));
    text.setBackStyle(0);
    text.setAutoSize(true);
}

// A tip of the card: a white framed box, hidden until its moment, holding one grey line.
WordPictureForm::Label& WordPictureForm::DesignTip(int box, int text, float left, float width) {
    // The caller picks both indexes, by which ShowLevelTip and ShowClassTip find the tip again.
    // The top of 480 is provisional, since both methods set it below the star image or the badge
    // when they show the box.
    PictureBox& tip = Picture7.add(box);
    tip.setContainer(&WordPicture);
    tip.move(left, 480, width, 285);
    tip.setBorderStyle(1);
    tip.setBackColor(rgb(255, 255, 255));
    tip.setVisible(false);
    Label& line = Label1.add(text);
    line.setContainer(&tip);
    line.move(45, 45);
    setFontOf(line, kSongTi, 9);
    line.setForeColor(kGrey64);
    line.setBackStyle(0);
    line.setAutoSize(true);
    return line;
}

void WordPictureForm::DesignTips() {
    // The level tip with its help icon, and the class tip.
    DesignTip(58, 254, 1500, 1290);
    Image& help = IconImage.add(0);
    help.setContainer(&Picture7(58));
    help.setStretch(true);
    help.move(960, 0, 240, 240);
    help.setMousePointer(kHand);
    DesignTip(3, 3, 3000, 1200);
}

void WordPictureForm::DesignEditors() {
    struct Editor {
        int index;
        float width, height;
        // Held by reference, so the named string must outlive the table: kPron and kSongTi are
        // file constants, and roman is a local declared before the loop.
        const QString& fontName;
        float size;
        bool bold;
    };
    const QString roman = QStringLiteral("Times New Roman");
    for (const Editor& e :
         {Editor{4, 1575, 240, kPron, 9.75f, true}, Editor{5, 1440, 315, roman, 14.25f, false},
          Editor{6, 1635, 285, kSongTi, 9, false}}) {
        platform::forms::TextBox& box = Text1.add(e.index);
        box.setContainer(&WordPicture);
        box.move(165, 900, e.width, e.height);
        setFontOf(box, e.fontName, e.size, e.bold);
        box.setForeColor(rgb(0, 0, 0));
        box.setBackColor(rgb(255, 255, 255));
        box.setBorderStyle(0);
        box.setToolTipText(kEditTip);
        box.setVisible(false);
    }
    // Long meanings can take several lines, yet Enter still commits here, because Text1_KeyPress
    // drops the return character.
    Text1(6).setMultiLine(true);

    // The phonetic keypad: the symbols in the phonetic font over the digits that type them.
    PictureBox& keypad = Picture7.add(48);
    keypad.setContainer(&WordPicture);
    keypad.move(165, 840, 2550, 465);
    keypad.setBorderStyle(1);
    keypad.setBackColor(platform::forms::vbInfoBackground);
    keypad.setVisible(false);
    for (int row = 0; row <= 1; ++row) {
        Label& title = Label9.add(row);
        title.setContainer(&keypad);
        title.move(30, 30 + row * 210);
        title.setCaption(row == 0 ? QStringLiteral("特殊字符:") : QStringLiteral("对应按键:"));
        setFontOf(title, kSongTi, 9);
        title.setBackStyle(0);
        title.setAutoSize(true);
        // The symbol keys take 209 to 218 and the digit keys 6 to 15; Label1_MouseUp tests these
        // same two ranges.
        const int first = row == 0 ? 209 : 6;
        for (int k = 0; k < 10; ++k) {
            Label& key = Label1.add(first + k);
            key.setContainer(&keypad);
            key.move(900 + k * 160, 30 + row * 210);
            // Runs 1 to 9 and then 0: k = 0 gives 1, k = 9 gives 10 % 10 = 0. Both rows carry the
            // same digits, and the upper one appears as symbols through its font alone.
            key.setCaption(QString::number((k + 1) % 10));
            if (row == 0) {
                setFontOf(key, kPron, 9.75f, true);
            } else {
                setFontOf(key, kSongTi, 9.75f);
            }
            key.setForeColor(rgb(26, 26, 26));
            key.setBackStyle(0);
            key.setAutoSize(true);
            key.setMousePointer(kHand);
        }
    }
    // Each symbol stands over its digit in a column as wide as the wider of the two, so that wide
    // symbols ("ʦ", "ʣ") neither touch their neighbours nor leave their digit; the keypad grows
    // to hold the ten columns.
    float x = std::max(900.0f, std::max(Label9(0).width(), Label9(1).width()) + 90);
    for (int k = 0; k < 10; ++k) {
        Label& symbol = Label1(209 + k);
        Label& digit = Label1(6 + k);
        // With x = 900, a symbol 150 wide and a digit 90 wide, the column is 150: the symbol goes
        // to 900, the digit to 930, and the next column begins at 1125.
        const float column = std::max(symbol.width(), digit.width());
        symbol.setLeft(x + (column - symbol.width()) / 2);
        digit.setLeft(x + (column - digit.width()) / 2);
        x += column + 75;
    }
    for (int k = 0; k < 10; ++k) {
        // The digits keep their design row at 240 unless a taller symbol pushes them down: top 30
        // and height 230 put the digit at 260.
        Label1(6 + k).setTop(std::max(240.0f, Label1(209 + k).top() + Label1(209 + k).height()));
    }
    Label9(1).setTop(Label1(6).top());
    // After the loop x stands one gap of 75 past the last column, and 45 more is left as margin.
    // The maximum keeps the design size when the columns need less.
    keypad.setWidth(std::max(2550.0f, x + 45));
    keypad.setHeight(std::max(465.0f, Label1(6).top() + Label1(6).height() + 60));
    // Index 219 lies just past the symbol keys, so a release on it types nothing. Its place counts
    // from the right edge and therefore has to wait for the final width.
    Label& blank = Label1.add(219);
    blank.setContainer(&keypad);
    blank.move(keypad.width() - 50, 30, 15, 15);
    // A click on a key leaves the focus in the phonetic box: the box commits when it loses the
    // focus, and the key types at its caret.
    platform::forms::setFocusProxy(keypad, &Text1(4));
}

// Handlers of control arrays receive the element's index first, so one method serves the whole
// array and picks the action by index. The lambdas hold a bare this, which fits because the
// controls are members of the form.
void WordPictureForm::Connect() {
    onLoad([this] { Form_Load(); });
    onResize([this] { Form_Resize(); });
    onMouseDown([this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); });
    onMouseMove([this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); });
    WordPicture.onMouseDown(
        [this](int b, int s, float x, float y) { WordPicture_MouseDown(b, s, x, y); });
    WordPicture.onMouseMove(
        [this](int b, int s, float x, float y) { WordPicture_MouseMove(b, s, x, y); });
    Label1.onMouseDown(
        [this](int i, int b, int s, float x, float y) { Label1_MouseDown(i, b, s, x, y); });
    Label1.onMouseMove(
        [this](int i, int b, int s, float x, float y) { Label1_MouseMove(i, b, s, x, y); });
    Label1.onMouseUp(
        [this](int i, int b, int s, float x, float y) { Label1_MouseUp(i, b, s, x, y); });
    IconImage.onMouseDown(
        [this](int i, int b, int s, float x, float y) { IconImage_MouseDown(i, b, s, x, y); });
    IconImage.onMouseMove(
        [this](int i, int b, int s, float x, float y) { IconImage_MouseMove(i, b, s, x, y); });
    IconImage.onMouseUp(
        [this](int i, int b, int s, float x, float y) { IconImage_MouseUp(i, b, s, x, y); });
    IconImage.onClick([this](int i) { IconImage_Click(i); });
    WordMoreImage.onMouseDown(
        [this](int b, int s, float x, float y) { WordMoreImage_MouseDown(b, s, x, y); });
    WordMoreImage.onMouseUp(
        [this](int b, int s, float x, float y) { WordMoreImage_MouseUp(b, s, x, y); });
    WordMoreImage.onClick([this] { WordMoreImage_Click(); });
    WordChineseTextLabel.onClick([this] { WordChineseTextLabel_Click(); });
    Label5.onClick([this](int i) { Label5_Click(i); });
    WordPronTextLabel.onClick([this] { WordPronTextLabel_Click(); });
    Image1.onMouseMove([this](int b, int s, float x, float y) { Image1_MouseMove(b, s, x, y); });
    Image1.onMouseUp([this](int b, int s, float x, float y) { Image1_MouseUp(b, s, x, y); });
    Label3.onClick([this] { Label3_Click(); });
    // The key is passed by reference, so a handler can change it; Text1_KeyPress uses this to
    // swallow Enter.
    Text1.onKeyDown([this](int i, int& key, int s) { Text1_KeyDown(i, key, s); });
    Text1.onKeyPress([this](int i, int& key) { Text1_KeyPress(i, key); });
    Text1.onLostFocus([this](int i) { Text1_LostFocus(i); });
}

WordPictureForm& wordPictureForm() {
    return platform::forms::Forms::get<WordPictureForm>();
}

}  // namespace Didede
