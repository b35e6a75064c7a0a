// The page's mouse in the full-text window: a press on a run clicks and hides the word card; a
// right release on a word builds the card beside the pointer (page_word_card.h); the play icons
// (page_play_icon.h); the card's design, meaning editor and links; and the page word check.
#include "lumeno/fulltext/form2.h"
#include "lumeno/phonetic/form19.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/window_helpers.h"
#include "lumeno/shell/word_sound_name.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "platform/media/interface_sound.h"

#include <utility>

namespace lumeno {

namespace {

using platform::forms::Font;

// Joins the page's and the card's events to the helpers that do the work. LayOutWordCard builds
// the card's controls inside Picture4 and connects their handlers; the handlers then pass the
// bundle from CardControls, with Card and DpiFactor, to the functions that show, lay out and edit
// the meaning, so they work on one set of controls and one card state. A press on a run hides the
// card and the release decides what follows. Command8_Click goes its own way: it fills the card's
// labels directly from the dictionary, word by word.
const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kTimes1425{QStringLiteral("Times New Roman"), 14.25f};
const Font kPron975Bold{QStringLiteral("pron"), 9.75f, true};
constexpr int kBlack = 0;
constexpr int kWhite = 0xFFFFFF;
constexpr int kFrameGrey = 0x404040;
constexpr int kNoteGrey = 0x191919;
constexpr int kHand = 99;
constexpr int kTextCursor = 3;

// Gives a card label its common look. The container is set before the move, so that left and top
// count from the card. Callers change what differs afterwards, as Label5 does with its size.
void cardLabel(Form2::Label& label, Form2::PictureBox& card, float left, float top,
               const Font& font = kSong9) {
    label.setContainer(&card);
    label.setFont(font);
    label.setAutoSize(true);
    label.setBackStyle(0);
    label.setForeColor(kBlack);
    label.move(left, top);
}

}  // namespace

// ---- The card's design --------------------------------------------------------------------

void Form2::LayOutWordCard() {
    Shape1.setContainer(&Picture4);
    Shape1.setBorderColor(kFrameGrey);
    Shape1.move(0, 0, Picture4.width(), Picture4.height());

    // The headword stays on one line, as wide as its text.
    cardLabel(Label11, Picture4, 150, 90, kTimes1425);
    Label11.setMousePointer(kHand);
    cardLabel(Label5, Picture4, 150, 480, kPron975Bold);
    // cardLabel has just switched automatic sizing on; it goes off before the move, so that the
    // box keeps its 1965 by 345 whatever phonetic text it gets.
    Label5.setAutoSize(false);
    Label5.move(150, 480, 1965, 345);
    Label5.setMousePointer(kHand);
    cardLabel(Label3, Picture4, 150, 840);
    // Hidden, but its caption still holds the meaning as one text: Command8_Click writes it there
    // and reads it back for its check.
    Label3.setVisible(false);

    // The template of the meaning's characters: every line starts one "w" to its right, and
    // each character is as wide as it draws (a full-width bracket takes a full character's room).
    Label& character = WordChineseLabel.add(0);
    cardLabel(character, Picture4, 60, 840);
    character.setCaption(QStringLiteral("w"));
    character.setMousePointer(kTextCursor);
    character.setVisible(false);

    Text5.setContainer(&Picture4);
    Text5.setFont(kSong9);
    Text5.setMultiLine(true);
    Text5.setBorderStyle(0);
    Text5.setForeColor(kBlack);
    Text5.setBackColor(kWhite);
    // The editor starts at the same point as Label3, (150, 840), so the typed meaning stands where
    // the shown one stood.
    Text5.move(150, 840, 1650, 255);
    Text5.setVisible(false);

    cardLabel(Label14, Picture4, 150, 1260);
    Label14.setMousePointer(kHand);
    cardLabel(Label15, Picture4, 150, 1470);

    WordClickPicture.setContainer(&Picture4);
    WordClickPicture.move(90, 960, 1560, 270);
    WordClickPicture.setBorderStyle(0);
    WordClickPicture.setBackColor(kWhite);
    WordClickPicture.setVisible(false);
    // This label lies in WordClickPicture, not directly on the card: its -15 and 0 count from that
    // picture, and it shows only while the picture does.
    cardLabel(LookLabel, WordClickPicture, -15, 0);
    LookLabel.setForeColor(kNoteGrey);
    LookLabel.setCaption(QStringLiteral("点击"));
    LookLabel.setToolTipText(QStringLiteral("点击查看详细说明"));
    LookLabel.setMousePointer(kHand);

    // The page word check's button lies in the holder frame, where no one can click it.
    Command8.setContainer(&Frame2);
    Command8.move(3600, 0, 240, 210);

    // The handlers capture the window through this, so none of them may run after the window is
    // destroyed.
    Label11.onClick([this] { Label11_Click(); });
    Label14.onClick([this] { Label14_Click(); });
    LookLabel.onClick([this] { LookLabel_Click(); });
    Label5.onClick([this] { Label5_Click(); });
    WordChineseLabel.onClick([this](int index) { WordChineseLabel_Click(index); });
    Label3.onClick([this] { Label3_Click(); });
    Text5.onLostFocus([this] { Text5_LostFocus(); });
    Picture4.onMouseDown([this](int button, int shift, float x, float y) {
        Picture4_MouseDown(button, shift, x, y);
    });
    Command8.onClick([this] { Command8_Click(); });
}

// The order must match PageCardControls. Several of these are plain labels, so two of them swapped
// would still compile and would put text in the wrong place.
PageCardControls Form2::CardControls() {
    return PageCardControls{*this,   Picture4, Shape1,           Label11,
                            Label5,  Label3,   WordChineseLabel, Text5,
                            Label14, Label15,  WordClickPicture, LookLabel};
}

// ---- Press and release on the page's runs ------------------------------------------------------

void Form2::Label1_MouseDown(int, int, int, float, float) {
    platform::media::InterfaceSound::shared().play(
        platform::files::resolve(QStringLiteral("\\soundeffect\\readmoudown.wav")));
    // Every button hides the card here, before the release; a right release on a word then shows
    // it again for that word.
    Picture4.setVisible(false);
}

// Index 0 is the template the runs are loaded from, so it is turned away together with members
// that are not loaded.
void Form2::Label1_MouseUp(int index, int button, int, float, float) {
    if (!Label1.isLoaded(index) || index < 1) {
        return;
    }
    // Label1_DblClick sets this flag. Reading and clearing it in one step makes it hold for a
    // single release: the one that ends the double-click neither plays nor marks, and the next
    // left click works as usual.
    const bool endsDoubleClick = std::exchange(DblClickRelease_, false);
    if (button == platform::forms::vbLeftButton && !endsDoubleClick) {
        if (CtrlDown) {
            ToggleNewWord(index);
        } else {
            SelectSentence(index);
        }
    }
    // A run such as ", " ends in no letter and opens no card, and neither does an end label, whose
    // caption closes with "*".
    if (button == platform::forms::vbRightButton && EndsInLetter(Label1(index).caption())) {
        const PageCardControls card = CardControls();
        ShowPageWordCard(card, Card, Label1, index, DpiFactor);
        PlacePageCard(card, platform::forms::Screen::pointerPosition(), DpiFactor);
    }
}

// ---- The play icons -------------------------------------------------------------------------

void Form2::Image8_MouseDown(int index, int button, int, float, float) {
    PlayIconMouseDown(*this, Image8(index), button, DpiFactor);
}

void Form2::Image8_MouseUp(int index, int button, int, float, float) {
    PlayIconMouseUp(PlayIconPage{Label1, Label17, Page}, Image8(index), index, button, DpiFactor);
}

// ---- The card's meaning, editor and links ---------------------------------------------------

void Form2::bmr() {
    LayOutPageCardMeaning(CardControls(), Card, DpiFactor);
}

void Form2::Label3_Click() {
    OpenPageMeaningEditor(CardControls());
}

// The index is ignored: a click on any one character opens the whole meaning for editing, as
// Label3 itself is hidden by the layout.
void Form2::WordChineseLabel_Click(int) {
    Label3_Click();
}

// Leaving the editor is what commits the edit; no button is needed.
void Form2::Text5_LostFocus() {
    CommitPageMeaningEdit(CardControls(), Card, DpiFactor);
}

void Form2::Label11_Click() {
    OpenPageCardWebPage(Label11);
}

void Form2::Label14_Click() {
    OpenPageCardWebPage(Label14);
}

void Form2::LookLabel_Click() {
    OpenWordFormHelp();
}

void Form2::Label5_Click() {
    ShowPhoneticChart();
}

// Drags the card, not the window, by a press on its own surface.
void Form2::Picture4_MouseDown(int, int, float, float) {
    DragWindow(Picture4);
}

// ---- The page word check ---------------------------------------------------------------------

void Form2::Command8_Click() {
    // Starts at 1 to pass over the template. Of "Hello, world." only "Hello" and "world" are
    // checked.
    for (int i = 1; i < Label1.count(); ++i) {
        const QString caption = Label1(i).caption();
        if (!EndsInLetter(caption)) {
            continue;
        }
        Picture4.setVisible(true);
        Label11.setCaption(caption);
        Label5.setCaption(QString());
        // The not-found text goes in first and a found entry overwrites it, so the comparison
        // further down can tell whether a meaning turned up.
        Label3.setCaption(kWordNotFoundMeaning);
        Text5.setText(kWordNotFoundMeaning);
        WordEntry entry;
        FindWordEntry(form6().ciku, caption, &entry);
        QString phonetic;
        if (entry.found()) {
            Label3.setCaption(entry.meaning());
            Text5.setText(entry.meaning());
            // An entry may lack a phonetic; it then counts as empty and is reported like a word
            // that was not found.
            phonetic = entry.phonetic().value_or(QString());
            Label5.setCaption(phonetic);
            // The dictionary's spelling replaces the page's, and the sound file below is looked up
            // by it.
            Label11.setCaption(entry.headword());
        }
        if (phonetic.isEmpty()) {
            // The box holds the loop until it is answered, with the word in question still on the
            // card. One word can raise up to three boxes.
            platform::forms::MsgBox(QStringLiteral("没有音标！"), platform::forms::vbOKOnly);
        }
        if (Label3.caption() == kWordNotFoundMeaning) {
            platform::forms::MsgBox(QStringLiteral("没有解释！"), platform::forms::vbOKOnly);
        }
        const QString headword = Label11.caption();
        // Windows allows no "|" in a file name, so "@" stands in its place.
        const QString name =
            Module1::WordSoundName(headword).replace(QLatin1Char('|'), QLatin1Char('@'));
        // Sounds are grouped in folders by first character: for the headword "Hello" the folder is
        // \words\H.
        const QString letter = headword.left(1);
        // A name that cannot be one path component has no file.
        const bool exists =
            platform::files::isSafeComponent(letter) &&
            platform::files::isSafeComponent(name + QStringLiteral(".mp3")) &&
            platform::files::fileExists(QStringLiteral("\\words\\") + letter + QLatin1Char('\\') +
                                        name + QStringLiteral(".mp3"));
        if (!exists) {
            platform::forms::MsgBox(QStringLiteral("没有语音！"), platform::forms::vbOKOnly);
        }
    }
}

}  // namespace lumeno
