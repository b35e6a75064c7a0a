// The typing check: a submit key compares the typed word with the current blank (letter case
// ignored); a right word is revealed and the next blank becomes current, a wrong one keeps its
// right beginning and selects the rest. The last blank completes the sentence, which is scored
// only in test mode with every word a blank; the score stays in memory. Also the key click and
// the right sound (two players of the multimedia commands), the wrong and full-score sounds, the
// fill button and holding it down, the hint reset and the current-blank mark.
#include "lumeno/drills/drill_cells.h"
#include "lumeno/drills/drill_rules.h"
#include "lumeno/fillin/form8.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/mmedia.h"
#include "platform/files/paths.h"
#include "platform/media/interface_sound.h"

namespace lumeno {

namespace {

constexpr int kEnter = 13;
constexpr int kSpace = 32;

}  // namespace

void Form8::PlayInterfaceSound(const QString& programPath) {
    // Played without waiting; a new sound cuts the one playing; a missing file is silent.
    if (!sounds_) {
        sounds_ = std::make_unique<platform::media::InterfaceSound>();
    }
    sounds_->play(platform::files::resolve(programPath));
}

void Form8::PlayEffect(int which, const QString& file) {
    // Each player is made at its first use and kept; reopening restarts its sound.
    if (!EffectPlayer[which]) {
        EffectPlayer[which] = std::make_unique<Mmedia>();
    }
    EffectPlayer[which]->mmOpen(file, 0);
    EffectPlayer[which]->mmPlay();
}

void Form8::Text1_KeyPress(int& keyAscii) {
    if (keyAscii == kEnter) {
        keyAscii = 0;  // the window's key table has checked the word or gone on
        return;
    }
    if (!SentenceComplete()) {
        PlayEffect(0, form6().windir + QStringLiteral("\\media\\type.wav"));
        // A listed phrase is typed in one piece: the space of "thank you" goes into the box.
        if (drills::ConfirmsTypedWord(keyAscii, Text1.locked(), Text1.text(), BlankText())) {
            keyAscii = 0;
            CheckTyping();
        }
        return;
    }
    if (keyAscii == kSpace) {
        keyAscii = 0;
        Command1_Click();
    }
}

void Form8::Text1_Change() {
    if (SentenceComplete()) {
        return;
    }
    Label19.setCaption(Text1.text());
    Picture11.setVisible(false);
    if (Text1.text().toLower() == BlankText().toLower()) {
        Picture10.setLeft(Text1.left() + Label19.width() + 90 * k);
        Picture10.setVisible(true);
        Picture11.setLeft(Picture10.left());
    } else {
        Picture10.setVisible(false);
    }
}

void Form8::CheckTyping() {
    if (SentenceComplete()) {
        return;
    }
    // The punctuation a word is checked without leaves the box.
    const QString typed = drills::WithoutCheckPunctuation(Text1.text());
    if (typed != Text1.text()) {
        Text1.setText(typed);
    }
    const QString word = BlankText();
    if (typed.toLower() != word.toLower()) {
        // Wrong: the right beginning kept, the rest selected.
        PlayInterfaceSound(QStringLiteral("\\soundeffect\\wordwrong.wav"));
        const int first = drills::FirstDifference(typed, word);
        LettersShown = first - 1;
        Picture11.setLeft(Text1.left() + Label19.width() + 90 * k);
        Picture11.setVisible(true);
        Text1.setSelStart(first - 1);
        Text1.setSelLength(static_cast<int>(typed.size()) - first + 1);
        Costs.WrongTryCost += BlankWeight / 2;
        Picture10.setVisible(false);
        return;
    }
    // Right: shown, the next blank current with its automatic hints.
    const QString rightSound = form6().windir + QStringLiteral("\\media\\wright.wav");
    PlayEffect(1, rightSound);
    drills::RevealCell(Label1, Line1, CurrentBlank);
    CurrentBlank = drills::FirstBlank(Label1);
    Text1.setText(QString());
    ResetHints();
    MarkCurrentBlank();
    ShowAutoHints();
    // The last blank completes the sentence.
    if (SentenceComplete()) {
        Frame5.setVisible(true);
        Label11(10).setCaption(QStringLiteral("(拼写完成)"));
        PlayEffect(1, rightSound);
        Text1.setLocked(true);
        Command15.setEnabled(false);
        Command17.setVisible(true);
        CompleteSentence();
    }
    Picture11.setVisible(false);
    Picture10.setVisible(false);
}

void Form8::CompleteSentence() {
    // Only a test of the whole sentence is scored; the score goes no further than this window.
    if (!Option4.value() || FillMode != 0) {
        return;
    }
    const int score = drills::SentenceScore(100 - Costs.sum());
    Label9.setCaption(QString::number(score));
    if (score == 100) {
        PlayInterfaceSound(QStringLiteral("\\soundeffect\\sen100.wav"));
    }
    ScoreHistory += drills::ScoreBlock(score);
    DrawScoreCurve();
    Picture3.setVisible(true);
    SumLessonScore();
}

void Form8::Command15_Click() {
    Text1.setFocus();
    Costs.FillCost += BlankWeight;
    ResetHints();
    if (SentenceComplete()) {
        return;
    }
    Text1.setText(BlankText().toLower());
    CheckTyping();
}

void Form8::Command15_MouseDown(int, int, float, float) {
    Timer2.setEnabled(true);
}

void Form8::Command15_MouseUp(int, int, float, float) {
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    FillHoldTicks = 0;
}

void Form8::Timer2_Timer() {
    ++FillHoldTicks;
    if (FillHoldTicks > 1) {
        Timer3.setEnabled(true);
    }
}

void Form8::Timer3_Timer() {
    Command15_Click();
}

void Form8::Command17_Click() {
    Command1_Click();
}

void Form8::ResetHints() {
    for (int i = 3; i <= 12; ++i) {
        if (Label3.isLoaded(i)) {
            Label3(i).setCaption(QString());
        }
    }
    LettersShown = 0;
    Timer6.setEnabled(false);
    WordLookedUp = false;
    Frame4.setVisible(true);
    Picture2.setVisible(false);
    Command15.setEnabled(true);
    Command17.setVisible(false);
}

void Form8::MarkCurrentBlank() {
    if (CurrentBlank < Label1.count()) {
        const Label& cell = Label1(CurrentBlank);
        Picture5.move(cell.left() + cell.width() / 2 - 35 * k,
                      cell.top() + cell.height() - 247 * k);
    } else {
        Picture5.setLeft(-700 * k);
    }
}

}  // namespace lumeno
