// The typing check: a confirmed word is compared with the current blank (letter case ignored),
// revealed or marked wrong with its first wrong letter selected; the last blank completes the
// sentence, whose score (100 less the costs, at least 10) goes into the record's score history,
// which is written back into the lesson at once. Also the fill button and holding it down.
#include "lumeno/dictation/form13.h"
#include "lumeno/drills/drill_cells.h"
#include "lumeno/drills/drill_rules.h"
#include "platform/files/paths.h"
#include "platform/media/interface_sound.h"

namespace lumeno {

namespace {

constexpr int kEnter = 13;
constexpr int kSpace = 32;

}  // namespace

void Form13::PlayInterfaceSound(const QString& programPath) {
    // Played without waiting; a new sound cuts the one playing; a missing file is silent.
    if (!sounds_) {
        sounds_ = std::make_unique<platform::media::InterfaceSound>();
    }
    sounds_->play(platform::files::resolve(programPath));
}

void Form13::Text1_KeyPress(int& keyAscii) {
    InputSource = 1;
    if (keyAscii == kEnter) {
        keyAscii = 0;  // the window's key table has checked the word or gone on
        return;
    }
    if (!SentenceComplete()) {
        PlayInterfaceSound(QStringLiteral("\\soundeffect\\type.wav"));
    }
    if (!SentenceComplete()) {
        // A listed phrase is typed in one piece: the space of "thank you" goes into the box.
        if (!drills::ConfirmsTypedWord(keyAscii, Text1.locked(), Text1.text(),
                                       Label1(CurrentWord).caption())) {
            return;
        }
        keyAscii = 0;
        CheckTyping();
        return;
    }
    if (keyAscii == kSpace) {
        keyAscii = 0;
        Command1_Click();
    }
}

void Form13::CheckTyping() {
    // The punctuation a word is checked without leaves the box.
    const QString typed = drills::WithoutCheckPunctuation(Text1.text());
    if (typed != Text1.text()) {
        Text1.setText(typed);
    }
    const QString word = Label1(CurrentWord).caption();
    if (typed.toLower() == word.toLower()) {
        // Right: shown, the next blank current, the hints cleared.
        PlayInterfaceSound(QStringLiteral("\\soundeffect\\wordright.wav"));
        drills::RevealCell(Label1, Line1, CurrentWord);
        CurrentWord = drills::FirstBlank(Label1);
        Text1.setText(QString());
        ResetHints();
        MarkCurrentWord();
        RefreshHints();
        Picture10.setVisible(false);
        Picture11.setVisible(false);
        if (SentenceComplete()) {
            CompleteSentence();
        }
        return;
    }
    // Wrong: the first wrong letter and everything after it selected.
    PlayInterfaceSound(QStringLiteral("\\soundeffect\\wordwrong.wav"));
    const int first = drills::FirstDifference(typed, word);
    LetterHintCount = first - 1;
    Picture11.setLeft(Text1.left() + Label19.width() + 90 * k);
    Picture11.setVisible(true);
    Text1.setSelStart(first - 1);
    Text1.setSelLength(static_cast<int>(typed.size()) - first + 1);
    Costs.WrongTryCost += WordValue / 2;
    Picture10.setVisible(false);
}

void Form13::CompleteSentence() {
    Picture2.setVisible(true);
    Label11(10).setCaption(QStringLiteral("(拼写完成)"));
    PlayInterfaceSound(QStringLiteral("\\soundeffect\\sendone.wav"));
    Text1.setLocked(true);
    Command15.setEnabled(false);
    Command19.setVisible(true);
    const int score = drills::SentenceScore(100 - Costs.sum());
    Label9.setCaption(QString::number(score));
    Label11(15).setCaption(QString::number(score));
    if (score == 100) {
        PlayInterfaceSound(QStringLiteral("\\soundeffect\\Sen100.wav"));
    }
    RecordScore += drills::ScoreBlock(score);
    DrawProgressCurve();
    if (Check1.value() == 1) {
        Picture3.setVisible(true);
    }
    SaveSentenceRecord();
    SumLessonScore();
}

void Form13::Command15_Click() {
    InputSource = 2;
    Text1.setFocus();
    Costs.FillCost += WordValue;
    ResetHints();
    if (SentenceComplete()) {
        return;
    }
    Text1.setText(Label1(CurrentWord).caption().toLower());
    CheckTyping();
}

void Form13::Command15_MouseDown(int, int, float, float) {
    Timer2.setEnabled(true);
}

void Form13::Command15_MouseUp(int, int, float, float) {
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    FillRepeatTicks = 0;
}

void Form13::Timer2_Timer() {
    ++FillRepeatTicks;
    if (FillRepeatTicks > 1) {
        Timer3.setEnabled(true);
    }
}

void Form13::Timer3_Timer() {
    Command15_Click();
}

}  // namespace lumeno
