// The word card's design on the sentence browse window: the white panel Picture1 with its frame,
// headword, phonetic, the meaning's template character, the meaning editor, the phrase lines and
// the form note, in twips at 96 dpi; the wiring of their handlers and of the word labels' mouse;
// and the card's look when "微软雅黑" is installed.
#include "lumeno/sentence/form1.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/forms/controls.h"

namespace lumeno {

namespace {

using platform::forms::Font;

const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kTimes1425{QStringLiteral("Times New Roman"), 14.25f};
const Font kPron975Bold{QStringLiteral("pron"), 9.75f, true};
constexpr int kBlack = 0;
constexpr int kWhite = 0xFFFFFF;
constexpr int kFrameGrey = 0x404040;  // &H00404040&
constexpr int kNoteGrey = 0x191919;   // &H00191919&
constexpr int kHand = 99;
constexpr int kTextCursor = 3;

// A self-sizing label of the card.
void cardLabel(Form1::Label& label, Form1::PictureBox& card, float left, float top,
               const Font& font = kSong9) {
    label.setContainer(&card);
    label.setFont(font);
    label.setAutoSize(true);
    label.setForeColor(kBlack);
    label.move(left, top);
}

}  // namespace

void Form1::LayOutWordCard() {
    Shape1.setContainer(&Picture1);
    Shape1.setBorderColor(kFrameGrey);
    Shape1.move(0, 0, Picture1.width(), Picture1.height());

    // The headword keeps its width and grows downwards, wrapping at word boundaries.
    cardLabel(Label16, Picture1, 150, 98, kTimes1425);
    Label16.setBackStyle(0);
    Label16.setWordWrap(true);
    Label16.setWidth(1965);
    Label16.setMousePointer(kHand);
    cardLabel(Label5, Picture1, 150, 480, kPron975Bold);
    Label5.setBackStyle(0);
    Label5.setAutoSize(false);
    Label5.move(150, 480, 2685, 255);
    Label5.setMousePointer(kHand);
    cardLabel(Label9, Picture1, 150, 840);
    Label9.setVisible(false);

    // The template of the meaning's characters: every line starts one "w" to its right.
    Label& character = WordChineseLabel.add(0);
    cardLabel(character, Picture1, 60, 840);
    character.setBackStyle(0);
    character.setCaption(QStringLiteral("w"));
    character.setMousePointer(kTextCursor);
    character.setVisible(false);

    Text6.setContainer(&Picture1);
    Text6.setFont(kSong9);
    Text6.setMultiLine(true);
    Text6.setBorderStyle(0);
    Text6.setForeColor(kBlack);
    Text6.setBackColor(kWhite);
    Text6.move(150, 840, 1650, 255);
    Text6.setVisible(false);

    cardLabel(Label14, Picture1, 150, 840);
    Label14.setBackStyle(0);
    Label14.setMousePointer(kHand);
    cardLabel(Label15, Picture1, 150, 840);
    Label15.setBackStyle(0);

    WordClickPicture.setContainer(&Picture1);
    WordClickPicture.move(90, 840, 1560, 270);
    WordClickPicture.setBorderStyle(0);
    WordClickPicture.setBackColor(kWhite);
    WordClickPicture.setVisible(false);
    cardLabel(LookLabel, WordClickPicture, 0, 0);
    LookLabel.setBackStyle(0);
    LookLabel.setForeColor(kNoteGrey);
    LookLabel.setCaption(QStringLiteral("点击"));
    LookLabel.setToolTipText(QStringLiteral("点击查看详细说明"));
    LookLabel.setMousePointer(kHand);

    Label1.onMouseDown([this](int index, int button, int shift, float x, float y) {
        Label1_MouseDown(index, button, shift, x, y);
    });
    Label1.onMouseUp([this](int index, int button, int shift, float x, float y) {
        Label1_MouseUp(index, button, shift, x, y);
    });
    Label16.onClick([this] { Label16_Click(); });
    Label14.onClick([this] { Label14_Click(); });
    LookLabel.onClick([this] { LookLabel_Click(); });
    Label5.onClick([this] { Label5_Click(); });
    WordChineseLabel.onClick([this](int index) { WordChineseLabel_Click(index); });
    Label9.onClick([this] { Label9_Click(); });
    Text6.onLostFocus([this] { Text6_LostFocus(); });
}

void Form1::AdjustWordCardForUiFont() {
    // The window's interface font reached every card label but the phonetic (SetUiFont) and the
    // editor; the headword is a little smaller and the phonetic dark grey.
    Label16.setFontSize(13.5f * f);
    Label5.setForeColor(platform::forms::rgb(45, 45, 45));
}

}  // namespace lumeno
