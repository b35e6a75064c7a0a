// The sentence a page of labels makes current, shared by the pages that lay a lesson out as one
// label per run with an end label after each sentence (full-text browse, the translation drill).
//
// An end label's caption is "#" Chinese "#" score "#" note "#" British start "#" British end "#"
// American start "#" American end "*"; a label whose caption ends with "*" is an end label.
#pragma once

#include <QString>
#include <array>

#include "platform/forms/control_array.h"
#include "platform/forms/label.h"

namespace lumeno {

using PageLabels = platform::forms::ControlArray<platform::forms::Label>;

// The current sentence of a page.
struct PageSentence {
    int SenScanIndex = 0;          // the end label before the sentence a play icon found, or 0
    int SenEndIndex = 0;           // the end label of the current sentence; 0 before the first
    std::array<int, 7> HashPos{};  // 1-based positions of the 1st to 7th "#" of its caption
    double SenStart = 0;           // start and end second in the chosen recording
    double SenEnd = 0;
};

// True for the caption of an end label.
bool IsEndCaption(const QString& caption);
// True when the caption's last character, lower-cased, is a letter "a"–"z" (a word).
bool EndsInLetter(const QString& caption);
// The Chinese of an end label masked: "。", "，", "！" and "？" stay, every other character is "■".
QString MaskedChinese(const QString& chinese);

// What an end label's caption says of its sentence.
struct EndLabelFields {
    std::array<int, 7> HashPos{};
    QString chinese;   // between the 1st and 2nd "#"
    double start = 0;  // British (fields 5, 6) or American (fields 7, 8) start and end second
    double end = 0;
    // All seven "#" are there. A damaged caption with fewer neither plays nor opens a note.
    bool complete = false;
};
// Reads `caption`; `british` chooses the times. A time without a number reads as 0.
EndLabelFields ReadEndLabel(const QString& caption, bool british);

// Takes up the sentence of end label `caption`: its "#" positions and times into `sentence`,
// the times into the main window's kv1/kv2 and rv1/rv2 (by its voice option). Returns the fields
// read; nothing is taken up when they are not complete.
EndLabelFields TakeUpEndLabel(const QString& caption, PageSentence& sentence);

// The first end label at or after `from` (up to the last member), or 0 when there is none.
int EndLabelFrom(PageLabels& labels, int from);

}  // namespace lumeno
