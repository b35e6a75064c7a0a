// lumeno::Form2: the full-text browse window. The whole current lesson on one page that scrolls
// inside the window, in one of four layouts: the English as flowing text (1), or one row per
// sentence with its Chinese (2), with the Chinese hidden until clicked (3), or with the English
// covered (4). Sentence numbers or play icons stand in the column at the left, note icons after
// the English, new words in the new-word colour.
//
// The page is control arrays indexed alike (Label1 runs and end labels, Line5 underlines, Label4
// numbers, Image8 play icons, Image3 note icons, Label2 Chinese, Label7 covers). In index order
// the captions of Label1 are the lesson text without its first "*" and its "☆" marks, so the
// unload rebuilds the lesson from them into the main window's kewen.
//
// The window's settings are the captions of the main window's Label10(0)–Label10(12), read at
// load and written back when the window is left. Its procedures are defined by concern:
// form2_design.cpp (design), form2_load.cpp (opening, leaving, keys, the maximise toggle),
// form2_placement.cpp (fonts, scaling, normal and maximised placement), form2_page.cpp (the page
// layouts, the Chinese click, numbers or icons) and form2_scroll.cpp (scroll bar, wheel, keys).
#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "lumeno/fulltext/kept_spelling.h"
#include "lumeno/fulltext/page_play_icon.h"
#include "lumeno/fulltext/page_scroll.h"
#include "lumeno/fulltext/page_sentence.h"
#include "lumeno/fulltext/page_word_card.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/move_gate.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/timer.h"

namespace lumeno {

// F11, one A-B step (F1–F12 are 112–123).
inline constexpr int kKeyF11 = 122;

class Form2 : public platform::forms::Form {
  public:
    using Label = platform::forms::Label;
    using Image = platform::forms::Image;
    using CommandButton = platform::forms::CommandButton;
    using PictureBox = platform::forms::PictureBox;
    template <class T>
    using Array = platform::forms::ControlArray<T>;

    Form2();

    // ---- Public variables (they keep their values while the window is unloaded) -------------
    qint16 mode = 0;        // the layout, 1 to 4
    float AllLastLeft = 0;  // the window's place when ExitAll last ran (twips)
    float AllLastTop = 0;
    bool ContinuousPlay = false;
    bool CtrlDown = false;   // from a Ctrl key-down until the next key-up
    PageCardState Card;      // the word card's variables (LastCardWord, CardSoundName …)
    float DpiFactor = 1.0f;  // every layout constant is multiplied by it

    // ---- Opening and leaving (form2_load.cpp) -----------------------------------------------
    void Form_Load();
    void Form_Unload(int& cancel);
    // Shows the main window, writes the settings back, stops the sentence sound, remembers the
    // window's place and unloads it.
    void ExitAll();
    void Command7_Click(int index);
    void Form_DblClick();
    void Image6_DblClick(int index);
    void Form_MouseDown(int button, int shift, float x, float y);
    void Form_KeyDown(int& keyCode, int shift);
    void Form_KeyUp(int& keyCode, int shift);
    // Whether the unload hands the page back to kewen (false for a text the page cannot keep).
    bool keepsLessonText() const { return pageKept_; }

    // ---- Keeping the place over a reopening (form2_place.cpp) ---------------------------------
    // Remembers the page's place for the next load: the current sentence, the Chinese (layout
    // 3) and the English (layout 4) the learner uncovered, and the line at the view's top. A
    // size, layout or font change reopens the window, and the page comes back as the learner
    // left it; reading with continuous play goes on from the current sentence.
    void KeepPlace();

    // ---- The page (form2_page.cpp) ----------------------------------------------------------
    void LayOutPage();
    void Label2_Click(int index);
    // Numbers or play icons, with the tick of the menu item ShowNum.
    void Command12_Click();
    // Index of the last element of Label1 the layout made (the last end label).
    int LabelIndex = 0;

    // ---- The page's mouse and the word card (form2_mouse.cpp) ------------------------------
    // A press on a run: the click sound, the card hidden. A release: the sentence selected and
    // played (left), a new word marked (left with Ctrl), the word card (right, on a word).
    void Label1_MouseDown(int index, int button, int shift, float x, float y);
    void Label1_MouseUp(int index, int button, int shift, float x, float y);
    // The play icon of a sentence (page_play_icon.h).
    void Image8_MouseDown(int index, int button, int shift, float x, float y);
    void Image8_MouseUp(int index, int button, int shift, float x, float y);
    // The card's meaning one character per label; its editor; its links.
    void bmr();
    void Label3_Click();
    void WordChineseLabel_Click(int index);
    void Text5_LostFocus();
    void Label11_Click();
    void Label14_Click();
    void LookLabel_Click();
    void Label5_Click();
    void Picture4_MouseDown(int button, int shift, float x, float y);
    // The page word check: every word of the page on the card, a message for each missing
    // phonetic, meaning or sound file. A data tool no user control reaches.
    void Command8_Click();
    // The card's controls, as the card functions take them.
    PageCardControls CardControls();

    // ---- Playback and A-B repeat (form2_play.cpp) -----------------------------------------
    // Makes the sentence after the current one current: underlines, its Chinese or its mask in
    // the bar, the page scrolled to it, its times to the main window, the sound started.
    void PlaySentence();
    // The after-read timer: the sentence again until it was heard the read count, then the next.
    void Timer6_Timer();
    // A click on the empty page, its frame or its number column: the card hidden, the sound
    // stopped, the underlines gone.
    void Picture1_Click();
    void Picture2_Click();
    void Picture6_Click();
    void Timer2_Timer();
    // One A-B step (F11): mark A, mark B and loop, end the loop at B.
    void Command6_Click();
    void Timer1_Timer();
    // The after-read timer's interval: the pause × 1000 + 10 ms.
    int AfterReadInterval();
    qint16 ABStep = 0;
    double PointA = 0;
    double PointB = 0;

    // ---- Notes and covers (form2_notes.cpp) -----------------------------------------------
    // Opens the note panel beside the current sentence with its note.
    void ShowSentenceNote();
    void Image3_Click(int index);
    void Label1_DblClick(int index);
    void Label7_MouseDown(int index, int button, int shift, float x, float y);
    void Label7_DblClick(int index);
    // The note panel's close button: the note back into the end label.
    void Command5_Click();
    // A note typed into the open panel and not yet taken back by its close button goes into its
    // sentence as the close button puts it; the panel stays as it is. The unload runs it first,
    // so the typing reaches the lesson however the page goes away (a lesson turn, a close, a
    // size or layout change).
    void KeepTypedNote();
    // The page handed back to the main window's kewen now, the typed note included, while the
    // window stays open: for the saves made when the run ends under it (the exit, the display
    // gone). It reads the page and touches no control.
    void HandBackPage();
    qint16 NoteIndex = 0;
    int NoteChineseEnd = 0;
    int NoteStart = 0;
    int NoteEnd = 0;

    // ---- The settings panel (form2_settings.cpp) ------------------------------------------
    void Label10_MouseUp(int index, int button, int shift, float x, float y);
    void Label9_MouseDown(int button, int shift, float x, float y);
    void Label13_MouseDown(int button, int shift, float x, float y);
    void Label9_MouseMove(int button, int shift, float x, float y);
    void Label13_MouseMove(int button, int shift, float x, float y);
    void Picture5_MouseMove(int button, int shift, float x, float y);
    void Check3_MouseUp(int button, int shift, float x, float y);
    void Labelcol_Click();
    void Check1_Click();
    void tla_Click();
    void Label12_Click(int index);
    void Command4_Click();
    void Command3_Click();
    void Command13_Click();
    void Picture6_MouseDown(int button, int shift, float x, float y);
    void Picture3_MouseDown(int button, int shift, float x, float y);
    void Picture5_MouseDown(int button, int shift, float x, float y);
    void Picture7_MouseDown(int button, int shift, float x, float y);
    void Text4_MouseDown(int button, int shift, float x, float y);

    // ---- Scrolling (form2_scroll.cpp) -------------------------------------------------------
    // One wheel step in the direction of the main window's MouseWheel.
    void WheelChange();
    void Combo1_KeyDown(int& keyCode, int shift);
    void Command32_Click();
    void Command33_Click();
    void Image33_MouseDown(int button, int shift, float x, float y);
    void Image33_MouseMove(int button, int shift, float x, float y);

    // ---- Controls: frame, buttons, status ---------------------------------------------------
    Array<CommandButton> Command7{this, "Command7"};  // 0 close, 1 minimise
    CommandButton Command4{this, "Command4"};         // "设置"
    CommandButton Command13{this, "Command13"};       // tips
    CommandButton Command12{this, "Command12"};       // hidden: numbers or icons
    CommandButton Command6{this, "Command6"};         // A-B
    Label Label16{this, "Label16"};
    Label Label8{this, "Label8"};  // the page's own title, never shown
    platform::forms::Frame Frame3{this, "Frame3"};
    Array<Label> Label12{this, "Label12"};  // 2 version, 6 lesson name, 9 mask, 12 "|", 13 Chinese
    // Skin images of the window's frame.
    Array<Image> Image6{this, "Image6"};
    Array<Image> Image7{this, "Image7"};
    Array<Image> Image9{this, "Image9"};
    Array<Image> Image10{this, "Image10"};
    Image Image11{this, "Image11"};
    Image Image12{this, "Image12"};
    Image Image13{this, "Image13"};

    // ---- Controls: the page -----------------------------------------------------------------
    PictureBox Picture1{this, "Picture1"};  // the viewport
    PictureBox Picture6{this, "Picture6"};  // the page, scrolled inside Picture1
    PictureBox Picture2{this, "Picture2"};  // the number column
    Array<Label> Label1{this, "Label1"};
    Array<platform::forms::Line> Line5{this, "Line5"};
    Array<Label> Label4{this, "Label4"};
    Array<Image> Image8{this, "Image8"};
    Array<Image> Image3{this, "Image3"};
    Array<Label> Label2{this, "Label2"};
    Array<Label> Label7{this, "Label7"};
    PictureBox Picture3{this, "Picture3"};          // note panel
    platform::forms::TextBox Text1{this, "Text1"};  // the note
    CommandButton Command5{this, "Command5"};       // closes the note panel
    PictureBox Picture4{this, "Picture4"};          // word card
    // The word card.
    platform::forms::Shape Shape1{this, "Shape1"};
    Label Label11{this, "Label11"};  // headword
    Label Label5{this, "Label5"};    // phonetic
    Label Label3{this, "Label3"};    // meaning text, never shown
    Array<Label> WordChineseLabel{this, "WordChineseLabel"};
    platform::forms::TextBox Text5{this, "Text5"};  // meaning editor
    Label Label14{this, "Label14"};                 // phrase
    Label Label15{this, "Label15"};                 // its meaning
    PictureBox WordClickPicture{this, "WordClickPicture"};
    Label LookLabel{this, "LookLabel"};  // the note on the word's form

    // ---- Controls: the scroll bar -----------------------------------------------------------
    CommandButton Command32{this, "Command32"};
    CommandButton Command33{this, "Command33"};
    Image Image32{this, "Image32"};
    Image Image33{this, "Image33"};
    Image Image5{this, "Image5"};
    Image Image14{this, "Image14"};

    // ---- Controls: bottom bar, settings panel, spelling box ---------------------------------
    Label tla{this, "tla"};
    Image Image4{this, "Image4"};
    Label Label17{this, "Label17"};
    PictureBox Picture5{this, "Picture5"};
    Array<Label> Label10{this, "Label10"};
    Array<Image> Image1{this, "Image1"};
    Label Label9{this, "Label9"};
    Label Label13{this, "Label13"};
    CommandButton Command3{this, "Command3"};  // closes the settings panel
    PictureBox Picture8{this, "Picture8"};     // the spinners' hint
    platform::forms::CheckBox Check1{this, "Check1"};
    platform::forms::CheckBox Check3{this, "Check3"};
    Label Labelcol{this, "Labelcol"};
    PictureBox Picture7{this, "Picture7"};
    platform::forms::TextBox Text4{this, "Text4"};

    // ---- Controls: the holder frame above the window ----------------------------------------
    platform::forms::Frame Frame2{this, "Frame2"};
    platform::forms::CheckBox Check2{this, "Check2"};
    platform::forms::ComboBox Combo1{this, "Combo1"};
    platform::forms::RichTextBox RichTextBox1{this, "RichTextBox1"};
    CommandButton Command8{this, "Command8"};  // the page word check

    platform::forms::Timer Timer6{this, "Timer6"};  // after-read timer
    platform::forms::Timer Timer1{this, "Timer1"};  // A-B loop watcher, 50 ms
    platform::forms::Timer Timer2{this, "Timer2"};  // focus, once, 500 ms

  private:
    // Fonts, DPI scaling, the Chinese-font rule, the measuring template, the placement
    // (form2_placement.cpp).
    void SetPageFonts();
    void ApplyChineseFontRule();
    void PlaceWindow();
    void PlaceMaximised();
    // Adds members to a skin array along an edge until it passes `limit`.
    void TileAcross(Array<Image>& edge, float limit);
    void TileDown(Array<Image>& edge, float limit, float height);
    // Steps 1–5 of the load.
    void InstallWheel();
    // The maximise toggle.
    void ToggleMaximised();
    // Unload step 1: the lesson text from the page into RichTextBox1.
    void RebuildLessonText();
    // The lesson text the page holds ("*" and the captions of Label1 with the new-word marks),
    // with a note typed into the open panel in its sentence.
    QString PageLessonText() const;
    // The caption of the note's end label with the typed note in place, when the panel is open
    // and its text differs from the note it opened with; empty otherwise.
    QString TypedNoteCaption() const;
    // The one scan of the page layouts; `layout` 1 flows the text, 2 to 4 make sentence rows.
    void LayOutRuns(int layout);
    // The end of a sentence: a Label1 element whose caption ends with "*".
    bool IsEndLabel(int index);
    // Scrolling.
    void StepUp();
    void StepDown();
    void ThumbFollowsPage();
    void PageFollowsThumb();
    // The page's scroll bar, for the shared page-scroll operations (page_scroll.h).
    PageScrollBar ScrollBar();
    // The sound started from kv1 (rv1) or stopped, in the engine chosen on the main window.
    static void StartSound();
    static void StopSound();
    // Hides Line5(1) … Line5(n − 1).
    void HideUnderlines();
    // The sentence's Chinese in the bar, or its mask, by Check2.
    void ShowChineseLine(const QString& chinese);
    // Playback's own steps: the lesson end's next lesson, a left release's sentence, a Ctrl
    // release's new-word mark.
    void GoToNextLesson(bool emptyPage);
    void SelectSentence(int index);
    // The sound stopped and the A-B button disabled before a note opens.
    void StopForNote();
    void ToggleNewWord(int index);
    // Leaves by the close button (ExitAll without remembering the place).
    void CloseWindow(bool rememberPlace);

    // The card's design and the wiring of its handlers (form2_mouse.cpp).
    void LayOutWordCard();

    // The place KeepPlace took, until the next layout puts it back. It applies only to a page of
    // the same labels (the same lesson text).
    struct KeptPlace {
        int labelCount = 0;
        qint16 layout = 0;
        int currentEnd = 0;       // end label of the current sentence, 0 for none
        int anchor = 0;           // the label on the line at the view's top
        float anchorBelow = 0;    // how far its top stood below the view's top (twips)
        bool atTop = false;       // the page at its top
        QList<int> shownChinese;  // layout 3: end labels whose Chinese is shown
        QList<int> shownRuns;     // layout 4: runs uncovered
        bool playing = false;     // a sentence sounding or its pause running
        KeptSpelling spelling;    // the free spelling box and what was typed in it
    };
    // Whether the page is reading: the sentence sound on (its end watcher running), the pause
    // after a read, an A-B loop or a lesson end on its way. Stopped, nothing of it runs.
    bool PagePlaying() const;
    std::optional<KeptPlace> kept_;
    // At the end of the layout: the kept place back on the page, once. Returns the end label of
    // the sentence that was current (0 for none or nothing kept); `stopped` is set to whether
    // the page had been stopped when a place of this lesson text was kept, and left as it is
    // otherwise.
    int RestoreKeptPlace(bool* stopped);
    // Makes the sentence of end label `end` current without playing it: underlined, its Chinese
    // in the bar, its times taken up.
    void MarkCurrentSentence(int end);
    // The end label before end label `end` (0 before the first sentence).
    int PreviousEndLabel(int end);

    bool pageKept_ = true;
    // Set while Form_Load runs: it holds the program's own moves, so that a lesson end met by the
    // load's own layout opens the next lesson only once the load is over.
    bool Loading_ = false;
    // Registers, once for the window's life, what holds the page against the program's own moves
    // while the window is shown: the load running, the free spelling box with text typed over
    // this page and the keyboard (the next lesson's page would take it away), the note panel
    // with the keyboard or a typed note not yet taken in. Continuous play's next sentence and
    // the lesson end wait at the gate while one holds.
    void RegisterHolds();
    std::vector<platform::forms::MoveGate::Registration> Holds_;
    // Stops the page the learner's way: the sound, the after-read pause, the A-B loop and every
    // step of the page's waiting at the gate; nothing reads on by itself afterwards.
    void StopPage();
    // The next release on a run ends a double-click: it neither selects nor plays.
    bool DblClickRelease_ = false;
    // The note the panel opened with (or last wrote back): a typed change is a different text.
    QString NoteShown_;
    // Lesson ends met on pages without a sentence since the last sentence played.
    int EmptyLessonsInARow_ = 0;
    // The current sentence: SenEndIndex, SenScanIndex, HashPos1–7, SenStart, SenEnd.
    PageSentence Page;
    float ThumbDownY = 0;
};

// The full-text window (made on first use).
Form2& form2();

}  // namespace lumeno
