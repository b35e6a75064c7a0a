// lumeno::Form15: the English-Chinese translation drill. The whole current lesson on one page that
// scrolls inside the window, in one of five modes: the English as flowing text (1), sentence rows
// with their Chinese (2), rows with the Chinese hidden (3), the English hidden (4) or both hidden
// (5) until a click uncovers them sentence by sentence. A sentence plays once from its play icon
// or, in mode 5, when the mouse moves onto its masked words; a right click on a word opens its
// card; Ctrl and a click mark a new word, and marks made in mode 3 go back into the lesson.
//
// The page is control arrays indexed alike: Label1 holds one label per token of each sentence's
// English and, after them, an invisible tail label whose caption is the rest of the record
// through its "*"; Line5 their underlines; Label2 the Chinese lines and wil their covers at the
// tail's index; Image8 the play icons and Label7 the word covers at a word's index. Every window
// load lays the page out afresh from kewen; a mode change, a reset and a size switch reload it.
//
// The procedures are defined by concern: form15_design.cpp (design, wiring),
// form15_window.cpp (load, unload, closing, keys, drags, menus, size switch), form15_page.cpp
// (modes, tabs, the dispatcher, the mode-5 cover pass, the rebuild of the lesson, the note,
// the flowing layout), form15_rows.cpp (the sentence-row layout), form15_reveal.cpp (covers and
// hover), form15_play.cpp (sound times, playback, the current sentence), form15_scroll.cpp
// (scrolling and background clicks) and form15_card.cpp (word clicks and the word card).
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "lumeno/fulltext/kept_spelling.h"
#include "lumeno/fulltext/page_scroll.h"
#include "lumeno/fulltext/page_sentence.h"
#include "lumeno/fulltext/page_word_card.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/timer.h"

namespace platform::media {
class InterfaceSound;
}

namespace lumeno {

class Form15 : public platform::forms::Form {
  public:
    using Label = platform::forms::Label;
    using Image = platform::forms::Image;
    using CommandButton = platform::forms::CommandButton;
    using PictureBox = platform::forms::PictureBox;
    template <class T>
    using Array = platform::forms::ControlArray<T>;

    Form15();
    ~Form15() override;

    // ---- Public and window variables ---------------------------------------------------------
    qint16 mode = 0;         // the drill mode of this load, 1 to 5
    float DpiFactor = 1.0f;  // every layout constant is multiplied by it
    bool AutoNext = false;   // automatic advance (held, never acted on by playback)
    bool CtrlDown = false;   // from a Ctrl key-down until the next key-up
    int CurrentTail = 0;     // tail index of the current sentence, 0 for none
    int LabelIndex = 0;      // running index of the layouts, left at the last tail
    int ABStep = 0;          // presses of the A-B button (never reached here)
    PageCardState Card;      // the word card's variables (LastCardWord, MeaningLineWidth …)
    PageSentence Sentence;   // the sentence taken up last (its end label is CurrentTail)

    // ---- Window (form15_window.cpp) ----------------------------------------------------------
    void Form_Load();
    void Form_Unload(int& cancel);
    void Command7_Click(int index);
    void Command13_Click();
    void Command5_Click();
    void Form_KeyDown(int& keyCode, int shift);
    void Form_KeyUp(int& keyCode, int shift);
    void Form_MouseDown(int button, int shift, float x, float y);
    void Picture3_MouseDown(int button, int shift, float x, float y);
    void Text1_MouseDown(int button, int shift, float x, float y);
    void Picture4_MouseDown(int button, int shift, float x, float y);
    void Picture7_MouseDown(int button, int shift, float x, float y);
    // The size switch: maximised or over the main window, by reopening the window.
    void Form_DblClick();
    void Image6_DblClick(int index);
    // The taskbar height the maximised layout leaves free (pixels).
    static qint16 GetTaskbarHeight();

    // ---- Keeping the place over a reopening (form15_place.cpp) --------------------------------
    // Remembers the page's place for the next load: the current sentence, the Chinese and the
    // English the learner uncovered, and the line at the view's top. The size switch reopens the
    // window, and the page comes back as the learner left it.
    void KeepPlace();

    // ---- Modes and the page (form15_page.cpp, form15_rows.cpp) -------------------------------
    void LayOutPage();
    void LayOutFlow();
    void LayOutRows();
    void Label10_MouseUp(int index, int button, int shift, float x, float y);
    void Label19_Click();
    // Turns the page of mode 3 back into a lesson text in RichTextBox1.
    void RebuildLessonText();
    // The current sentence's note in the spelling box.
    void ShowSentenceNote();
    // Whether the unload may hand the page back to kewen (false for a text the page cannot keep).
    bool keepsLessonText() const { return pageKept_; }

    // ---- Reveal and hover (form15_reveal.cpp) ------------------------------------------------
    void wil_MouseDown(int index, int button, int shift, float x, float y);
    void wil_Click(int index);
    void Label2_MouseDown(int index, int button, int shift, float x, float y);
    void Label2_Click(int index);
    void Label7_MouseDown(int index, int button, int shift, float x, float y);
    void Label7_MouseUp(int index, int button, int shift, float x, float y);
    void Label1_MouseMove(int index, int button, int shift, float x, float y);
    void Label1_DblClick(int index);

    // ---- Playback (form15_play.cpp) ----------------------------------------------------------
    void MarkNextSentence();
    void Image8_MouseDown(int index, int button, int shift, float x, float y);
    void Image8_MouseUp(int index, int button, int shift, float x, float y);
    void Timer2_Timer();
    void Timer6_Timer();
    void Timer1_Timer();

    // ---- Scrolling (form15_scroll.cpp) -------------------------------------------------------
    // One wheel step in the direction of the main window's MouseWheel.
    void PointChange();
    void Combo1_KeyDown(int& keyCode, int shift);
    void Command32_Click();
    void Command33_Click();
    void Image33_MouseDown(int button, int shift, float x, float y);
    void Image33_MouseMove(int button, int shift, float x, float y);
    void Picture7_Click();
    void Picture1_Click();
    void Picture2_Click();

    // ---- Word click and card (form15_card.cpp) -----------------------------------------------
    void Label1_MouseDown(int index, int button, int shift, float x, float y);
    void Label1_MouseUp(int index, int button, int shift, float x, float y);
    // The card's meaning one character per label; its editor; its links.
    void bmr();
    void Label3_Click();
    void WordChineseLabel_Click(int index);
    void Text5_LostFocus();
    void Label11_Click();
    void Label14_Click();
    void LookLabel_Click();
    void Label5_Click();
    // The card's controls, as the card functions take them.
    PageCardControls CardControls();

    // ---- Controls: window frame and buttons --------------------------------------------------
    Array<CommandButton> Command7{this, "Command7"};  // 0 close, 1 minimise
    CommandButton Command13{this, "Command13"};       // "互译设置"
    Array<Label> Label10{this, "Label10"};            // 2–4 the mode tabs
    Label Label19{this, "Label19"};                   // "重置"
    Label Label8{this, "Label8"};                     // the page heading
    platform::forms::Frame Frame3{this, "Frame3"};
    Array<Label> Label12{this, "Label12"};  // 0 "自由拼写", 1 "英汉互译", 6 name, 9 "|", 10 Chinese
    Label Label16{this, "Label16"};  // A-B state text
    Array<Image> Image6{this, "Image6"};
    Array<Image> Image7{this, "Image7"};
    Array<Image> Image9{this, "Image9"};
    Array<Image> Image10{this, "Image10"};
    Image Image11{this, "Image11"};
    Image Image12{this, "Image12"};
    Image Image13{this, "Image13"};

    // ---- Controls: the page ------------------------------------------------------------------
    PictureBox Picture1{this, "Picture1"};  // the view
    PictureBox Picture7{this, "Picture7"};  // the page inside it
    PictureBox Picture2{this, "Picture2"};  // the icon column
    Array<Label> Label1{this, "Label1"};
    Array<platform::forms::Line> Line5{this, "Line5"};
    Array<Label> Label2{this, "Label2"};
    Array<Label> wil{this, "wil"};
    Array<Label> Label7{this, "Label7"};
    Array<Image> Image8{this, "Image8"};
    Array<Label> Label4{this, "Label4"};

    // ---- Controls: the scroll bar ------------------------------------------------------------
    CommandButton Command32{this, "Command32"};
    CommandButton Command33{this, "Command33"};
    Image Image32{this, "Image32"};
    Image Image33{this, "Image33"};
    Image Image4{this, "Image4"};
    Image Image14{this, "Image14"};

    // ---- Controls: the spelling box ----------------------------------------------------------
    PictureBox Picture3{this, "Picture3"};
    platform::forms::TextBox Text1{this, "Text1"};
    CommandButton Command5{this, "Command5"};

    // ---- Controls: the word card -------------------------------------------------------------
    PictureBox Picture4{this, "Picture4"};
    Label Label11{this, "Label11"};  // headword
    Label Label5{this, "Label5"};    // phonetic
    Label Label3{this, "Label3"};    // meaning text
    Array<Label> WordChineseLabel{this, "WordChineseLabel"};
    Label Label14{this, "Label14"};  // a phrase that begins with the word
    Label Label15{this, "Label15"};  // its meaning
    PictureBox WordClickPicture{this, "WordClickPicture"};
    Label LookLabel{this, "LookLabel"};  // the word-form note
    platform::forms::TextBox Text5{this, "Text5"};
    platform::forms::Shape Shape1{this, "Shape1"};

    // ---- Controls: the holder frame above the window -----------------------------------------
    platform::forms::Frame Frame2{this, "Frame2"};
    Label Label9{this, "Label9"};    // readings of each sentence
    Label Label13{this, "Label13"};  // replay gap in seconds
    platform::forms::CheckBox Check1{this, "Check1"};
    platform::forms::CheckBox Check3{this, "Check3"};
    PictureBox Picture6{this, "Picture6"};  // its back colour is the new-word colour
    PictureBox Picture5{this, "Picture5"};
    CommandButton Command4{this, "Command4"};
    platform::forms::CheckBox Check2{this, "Check2"};
    Label Label17{this, "Label17"};  // the unseen Chinese prompt
    CommandButton Command6{this, "Command6"};
    platform::forms::ComboBox Combo1{this, "Combo1"};
    platform::forms::RichTextBox RichTextBox1{this, "RichTextBox1"};

    platform::forms::Timer Timer6{this, "Timer6"};  // repeat timer, never enabled here
    platform::forms::Timer Timer1{this, "Timer1"};  // A-B poll
    platform::forms::Timer Timer2{this, "Timer2"};  // focus timer

  private:
    // Load steps (form15_window.cpp).
    void SetPageFonts();
    void ApplyChineseFontRule();
    void PlaceWindow();
    void PlaceMaximised();
    void ReadSettingsHolders();
    void SetTabCaptions(int forMode);
    // Shows the main window, stores the mode in pu and stops the lesson sound.
    void HandBackMainWindow();
    // Halts the sentence sound in the chosen engine.
    void HaltSentenceSound();
    // The mode-5 cover pass.
    void CoverPage();
    // A tail label: a member of Label1 from 1 on whose caption ends with "*".
    bool IsTail(int index) const;
    // The labels of the sentence of word label `index` (down and up walks) and its tail (0 when
    // the upward walk found none).
    QList<int> SentenceOf(int index, int* tail) const;
    void HideUnderlines();
    // The sound times of tail `tail` into rv1, rv2, kv1, kv2 (and Sentence); false when the
    // caption has fewer than seven "#" (nothing is then set).
    bool TakeSoundTimes(int tail);
    // Starts the sentence whose times are set, in the chosen engine; play counts to 0.
    void StartSentence();
    // The word card of a right click (C).
    void ShowWordCard(int index);
    void SearchPhrases(int index);
    float MeaningBottom();
    void PlayInterfaceSound(const QString& programPath);
    // The page's scroll bar for the shared scroll operations.
    PageScrollBar ScrollBar();

    // The place KeepPlace took, until the next load puts it back on a page of the same labels
    // (the same lesson text) in the same mode.
    struct KeptPlace {
        int labelCount = 0;
        qint16 mode = 0;
        int currentTail = 0;      // 0 for none
        bool underlined = false;  // the current sentence was underlined
        int anchor = 0;           // the label on the line at the view's top
        QList<int> shownChinese;  // tails whose Chinese is uncovered
        QList<int> shownEnglish;  // tails whose English is uncovered
        KeptSpelling spelling;    // the spelling box and what was typed in it
    };
    std::optional<KeptPlace> kept_;
    // After the load's layout: the kept place back on the page, once.
    void RestoreKeptPlace();
    // The word labels of the sentence of tail `tail` (empty for a sentence without English).
    QList<int> WordsOf(int tail) const;

    bool pageKept_ = true;
    float ThumbDownY = 0;
    // The window's own interface sound player (it goes with the window).
    std::unique_ptr<platform::media::InterfaceSound> sounds_;
};

// The translation window (made on first use).
Form15& form15();

}  // namespace lumeno
