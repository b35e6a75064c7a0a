// The word card of a page of labels (full-text browse, the translation drill): a right release on
// a word builds the card of the word from the dictionary (headword, phonetic, the meaning one
// character per label, a phrase of the dictionary that begins at the word, the note on the
// word's form) and plays the word's sound; the card then stands beside the mouse pointer. A word
// the dictionary lacks whose phrase it holds gets the phrase's card. The meaning editor and the
// card's links work on the same controls.
//
// Each window keeps its own controls (PageCardControls) and its own card variables
// (PageCardState); the functions work on whichever they are given.
#pragma once

#include <QPointF>
#include <QString>

#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/fulltext/page_sentence.h"
#include "platform/forms/bars_shapes.h"
#include "platform/forms/form.h"
#include "platform/forms/pictures.h"
#include "platform/forms/text_box.h"

namespace lumeno {

// The card's controls on their window.
struct PageCardControls {
    platform::forms::Form& window;
    platform::forms::PictureBox& card;       // Picture4: the white panel
    platform::forms::Shape& frame;           // Shape1: its frame
    platform::forms::Label& headword;        // Label11: link to the web dictionary
    platform::forms::Label& phonetic;        // Label5: "[" phonetic "]"
    platform::forms::Label& meaning;         // Label3: the meaning text, never shown
    PageLabels& characters;                  // WordChineseLabel: one per character, 0 template
    platform::forms::TextBox& editor;        // Text5: the meaning editor
    platform::forms::Label& phrase;          // Label14: the phrase, link to the web dictionary
    platform::forms::Label& phraseMeaning;   // Label15
    platform::forms::PictureBox& notePanel;  // WordClickPicture
    platform::forms::Label& note;            // LookLabel: the note on the word's form
};

// The card's variables, each window its own.
struct PageCardState {
    QString LastCardWord;   // the caption looked up last, or the phrase that took its card
    QString CardSoundName;  // the word sound's name: the headword right after the last lookup
    float MeaningLineWidth = 1800;  // no meaning character passes it (from the card's left)
    int MeaningCharCount = 0;       // meaning characters laid out last
    QString LookupWord;             // the lookup's word and results
    WordEntry Entry;
    int CardEntryPos = 0;  // the "$" of the entry the card shows (0: none); the editor writes there
};

// Builds and shows the card of word label `index` of `page` (a label whose caption ends in a
// letter; nothing happens for another). `f` is the window's DPI factor. The card is not placed:
// PlacePageCard does that.
void ShowPageWordCard(const PageCardControls& card, PageCardState& state, PageLabels& page,
                      int index, float f);
// Puts the card at the pointer (`pointer`: its screen position in twips): 230 × f right of and
// below it, or with its right edge at the pointer and its bottom 210 × f above it where the
// window's right or bottom edge would cut it. The card's frame takes the card's size.
void PlacePageCard(const PageCardControls& card, QPointF pointer, float f);
// The meaning (Label3's caption) one character per label, wrapping at MeaningLineWidth; the
// phrase lines below it.
void LayOutPageCardMeaning(const PageCardControls& card, PageCardState& state, float f);
// Plays the word sound "\words\<first letter of the headword>\<CardSoundName>.wav" on the chosen
// engine's word player; a name that cannot be a file plays nothing.
void PlayPageWordSound(const PageCardControls& card, const PageCardState& state);

// The meaning editor: a click on the meaning or one of its characters opens it over the meaning,
// all selected; losing the focus writes the entry the card shows into the dictionary and its
// file, and lays the new meaning out.
void OpenPageMeaningEditor(const PageCardControls& card);
void CommitPageMeaningEdit(const PageCardControls& card, PageCardState& state, float f);
// The card's links: the web dictionary page of the headword or of the phrase, the help page on
// word forms.
void OpenPageCardWebPage(const platform::forms::Label& label);
void OpenWordFormHelp();

}  // namespace lumeno
