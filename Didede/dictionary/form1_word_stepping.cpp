// Stepping through the lesson's new words on the word panels (the word study panel of mode 6 and
// word fill of mode 9): the next new word, the move to any lesson word with its sentence made
// current but not played, and the word study panel's automatic cycle: the word read a set number
// of times with a pause after each reading (Timer25(11)), then the sentence played a set number of
// times with a pause after each play (Timer25(12)), then, in the automatic mode, the next new word.
#include <algorithm>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/sound/speech_window.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

int asIndex(const Variant& value) {
    return static_cast<int>(value.toVal());
}

// The next new word, or the end button's action at the last one.
void nextWordOrEnd(Form1& f) {
    if (f.Command1.isEnabled()) {
        f.Command1_Click();
    } else {
        f.Command6_Click();
    }
}

}  // namespace

void Form1::Command1_Click() {
    NoteReadSen = false;
    // The next full-text label drawn in the new-word colour; with none ahead the current word
    // stays as it is.
    const int labels = std::max(0, asIndex(AllWordCount));
    const int newWord = asIndex(WordColor);
    int next = std::max(0, asIndex(LessonWordIndex)) + 1;
    while (next <= labels && AllWordTextLabel(next).foreColor() != newWord) {
        ++next;
    }
    if (next > labels) {
        return;
    }
    LessonWordIndex = next;
    GoToWord();
    if (equalsOrUnevaluable(ModeIndex, 9)) {
        SetFoc();
    }
    SetCurrentNext();
    Picture7(19).setVisible(false);
    Picture7(28).setVisible(false);
    if (!Command1.isEnabled()) {
        // The last new word: the end notice, gone after a moment.
        Picture7(17).setVisible(true);
        Timer25(4).setEnabled(true);
    }
    if (equalsOrUnevaluable(ModeIndex, 6)) {
        WordView();
    }
}

void Form1::NextNewWord() {
    Command1_Click();
}

void Form1::GoToWord() {
    // 1-2. The marks and notices of the word before.
    const int senWords = SenWordLabel.indexes().isEmpty() ? 0 : SenWordLabel.indexes().last();
    for (int i = 1; i <= senWords; ++i) {
        KeyWordPicture(i).setVisible(false);
    }
    for (int i : {0, 59, 63, 47}) {
        Picture7(i).setVisible(false);
    }
    // 3. The study-count strips by the word stepped from; counting the new word sets them again.
    if (!bmf.toText().isEmpty()) {
        Picture7(47).setVisible(true);
        Picture7(48).setVisible(true);
    } else {
        for (int i : {47, 48, 58}) {
            Picture7(i).setVisible(false);
        }
        form26().Picture7(58).setVisible(false);
    }

    // 4-6. The word's sentence underlined in the full text: forward to the boundary after it (the
    // sentence's number is the boundaries up to there), back to the boundary before it.
    const int labels = std::max(0, asIndex(AllWordCount));
    const int word = asIndex(LessonWordIndex);
    const auto isBoundary = [this](int i) {
        return AllWordTextLabel(i).caption().startsWith(QLatin1Char('#'));
    };
    int forward = std::max(1, word);
    for (; forward <= labels; ++forward) {
        AllWordLine(forward).setVisible(true);
        if (isBoundary(forward)) {
            break;
        }
    }
    int sentence = 0;
    for (int i = 1; i <= std::min(forward, labels); ++i) {
        if (AllWordTextLabel(i).caption().endsWith(QLatin1Char('#'))) {
            ++sentence;
        }
    }
    int back = std::min(word, labels);
    for (; back >= 1; --back) {
        AllWordLine(back).setVisible(true);
        if (isBoundary(back)) {
            break;
        }
    }
    AllWordIndex = std::max(0, back);

    // 7. The sentence shown, at its start, not playing. In word fill the study-count strip waits
    // for the blank's line below, so that it is shown once, after that line's end.
    f = sentence;
    const bool wordFill = equalsOrUnevaluable(ModeIndex, 9);
    StripAwaitsWordLine = wordFill;
    ShowSentence();
    LessonWordIndex = word;
    VoiceSetPosition();
    VoicePause();
    ReadTimer.setEnabled(false);

    // 8-10. The word inside its sentence, the first new word from there, the word set up.
    SenWordIndex = word - asIndex(AllWordIndex);
    const int words = std::max(0, asIndex(SenWordCount));
    const int plain = SenWordLabel(0).foreColor();
    int write = words + 1;
    for (int i = std::max(1, asIndex(SenWordIndex)); i <= words; ++i) {
        if (SenWordLabel(i).foreColor() != plain) {
            write = i;
            break;
        }
    }
    CurrentWriteIndex = write;
    ShowCurrentWord();
    if (wordFill) {
        StripAwaitsWordLine = false;
        SetNumForm();
    }

    // 11-13. The word's rank among the lesson's new words; the lesson's count stays.
    const int lessonPlain = AllWordTextLabel(0).foreColor();
    int rank = 0;
    for (int i = 1; i <= std::min(word, labels); ++i) {
        if (AllWordTextLabel(i).foreColor() != lessonPlain) {
            ++rank;
        }
    }
    CurrentWordIndex.setCaption(QString::number(rank));
    const QString position =
        CurrentWordIndex.caption() + QStringLiteral(" / ") + WordCountLabel.caption();
    Label1(49).setCaption(position);
    Label1(147).setCaption(position);
    const bool later = CurrentWordIndex.caption() != WordCountLabel.caption();
    Command1.setEnabled(later);
    VoiceModeCommand(2).setEnabled(later);
    const bool earlier = rank != 1 && rank != 0;
    Command5.setEnabled(earlier);
    VoiceModeCommand(1).setEnabled(earlier);

    // 14-15. The cue sequence starts again; word fill's end notice at the last word.
    pmo = 0;
    if (!later && equalsOrUnevaluable(ModeIndex, 9)) {
        Picture7(17).setVisible(true);
        Timer25(7).setEnabled(true);
    }
}

void Form1::WordNextSen() {
    // Only when the sentence was read exactly the set number of times (not when the count was
    // lowered during the series), in the automatic mode, outside the meaning choice.
    if (!platform::runtime::isEqual(CurrentReadCount, RecordReadCount).value_or(false)) {
        return;
    }
    if (!WordAutoMode || SelectModePicture.isVisible()) {
        return;
    }
    nextWordOrEnd(*this);
    WordView();
    SetFoc();
}

void Form1::WordPauseTimer() {
    Timer25(11).setEnabled(false);
    PlayStateNum = PlayStateNum.toVal() + 1;
    if (PlayStateNum.toVal() < WordReadCount.toVal()) {
        ReadWord();
        return;
    }
    // The readings are made: the sentence's turn.
    NoteReadSen = true;
    PlayStateNum = 0;
    if (!form2().RecordModeReadSet(0).isChecked()) {
        PickReadSen = true;
        SenPlayCommand_Click();
        if (WordAutoMode) {
            // The meaning comes out as the sentence starts.
            Label1(144).setForeColor(platform::forms::rgb(0, 0, 0));
            Label1(144).setCaption(wordPictureForm().WordChineseTextLabel.caption());
            RichTextBox5.setVisible(true);
            Picture7(62).setVisible(true);
            VoiceChineseTextLabel.setVisible(true);
            Label1(151).setVisible(false);
        }
    } else if (!SelectModePicture.isVisible() && WordAutoMode) {
        // "不朗读": straight on to the next word, through the gate.
        PassMove(&Timer25(11), [this] {
            nextWordOrEnd(*this);
            WordView();
        });
    }
}

void Form1::SentencePauseTimer() {
    Timer25(12).setEnabled(false);
    if (CurrentReadCount.toVal() < RecordReadCount.toVal()) {
        // Again from the start; the count goes on.
        PlaySentence();
        CloseTimer();
        return;
    }
    if (TM14.toText() == QStringLiteral("0")) {
        // The step to the next word passes the gate: made once the box typed for this sentence
        // is left.
        PassMove(&Timer25(12), [this] { WordNextSen(); });
        return;
    }
    // The Chinese read-aloud takes the turn; the panel waits for the learner.
    SpeechWindow& speech = speechWindow();
    speech.show();
    speech.Command1_Click();
}

}  // namespace Didede
