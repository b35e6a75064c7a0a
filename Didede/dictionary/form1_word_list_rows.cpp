// The new-word list's icons and background: the read icon plays the row's word, the menu icon
// opens the row menu (held, the word fill), a click on a phonetic shows or hides it; every row
// gesture first makes the row's word the current word of the first sentence that marks it
// (WordInLesson). Also the recall panel's three sentence buttons and the cue panel's read cue,
// which only forward to the player.
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_list_menu_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::vbLeftButton;
using platform::runtime::equalsOrUnevaluable;

// Fills the row menu from the current sentence and the word panel. WordInLesson has to run before
// it, because SenWordOffset and Label1(142) are read as that leaves them.
void PrepareWordListMenu(Form1& form) {
    Form2& m = form2();
    // Full-text labels are numbered through the whole lesson, so the offset plus one is the
    // sentence's first label: offset 10 gives label 11. Back style 1 on it stands for a key
    // sentence.
    const int first = static_cast<int>(form.SenWordOffset.toVal()) + 1;
    m.WebListWord(4).setCaption(form.AllWordTextLabel(first).backStyle() == 1
                                    ? QStringLiteral("取消单词所在句为重点句")
                                    : QStringLiteral("将单词所在句设为重点句"));
    m.ListDelWord.setCaption(QStringLiteral("删除当前单词"));
    m.ListAddWord.setVisible(true);
    m.WebListWord(3).setVisible(true);
    m.ToRecordMode.setVisible(true);
    const QString word = form.Label1(142).caption();
    // A hyphen or a space makes a phrase: "look at" shows LookWordFind, "apple" hides it.
    const bool phrase = word.contains(QLatin1Char('-')) || word.contains(QLatin1Char(' '));
    m.LookWordFind.setVisible(phrase);
    m.CutListWord.setVisible(phrase && equalsOrUnevaluable(form.Didede, 0));
    form.tzb();
}

void Form1::tzb() {
    Form2& m = form2();
    const bool fullText = equalsOrUnevaluable(ModeIndex, 1);
    for (int i = 0; i <= 3; ++i) {
        m.ClickListWord(i).setVisible(fullText);
    }
    m.WebListWord(6).setVisible(fullText);
    m.LookThisSen.setVisible(false);
    m.ListToWrite.setCaption(QStringLiteral("用当前单词做填空"));
}

// Takes the row's word to the sentence records, then shows the sentence found and selects the word
// there. The early returns leave the current sentence and word as they were, and callers go on
// without being told.
void Form1::WordInLesson() {
    const int row = static_cast<int>(ListRowIndex.toVal());
    // Element 0 is no row, so rows run from 1 to count() - 1: three words give a count of 4.
    if (row < 1 || row > WordEnglishLabel.count() - 1) {
        return;
    }
    const QString w = WordEnglishLabel(row).caption();
    if (w.isEmpty()) {
        return;
    }
    // The first sentence holding the word as a marked dictionary form; none: nothing changes.
    const QString marked = QLatin1Char('$') + w + QLatin1Char('$') + dictionary::kNewWordMark;
    const int sentences = static_cast<int>(AllSenCount.toVal());
    int found = 0;
    // Stopping at the first hit gives both rows of a word marked in sentences 1 and 3 the same
    // sentence, 1.
    for (int i = 1; i <= sentences && found == 0; ++i) {
        if (BasicLabel(i).caption().contains(marked)) {
            found = i;
        }
    }
    if (found == 0) {
        return;
    }
    // The sentence number is set before ShowSentence, and the word labels are searched after it,
    // since they belong to the shown sentence.
    f = found;
    ShowSentence();
    // The label of the first token with that dictionary form, marked or not.
    const QString record = BasicLabel(found).caption();
    const qsizetype p = record.indexOf(QLatin1Char('$') + w + QLatin1Char('$'));
    // The surface text stands between the '^' that opens the token and its first '$':
    // "^Likes$like$" gives "Likes".
    const qsizetype q = record.lastIndexOf(QLatin1Char('^'), p);
    const QString surface = q < 0 ? QString() : record.mid(q + 1, p - q - 1);
    int click = 0;
    const int words = static_cast<int>(SenWordCount.toVal());
    for (int k = 1; k <= words && click == 0; ++k) {
        if (SenWordLabel(k).caption() == surface) {
            click = k;
        }
    }
    ClickWordIndex = click;
    GetWord();
    // The sentence shows, unplayed.
    VoicePause();
    // Stopping comes after ShowSentence and GetWord, so that reading they may have started ends
    // too.
    ReadTimer.setEnabled(false);
    CloseTimer();
    CurrentReadCount = -100;
}

void Form1::SetReadIcon(int row, bool pressed) {
    const QString file =
        pressed ? QStringLiteral("\\Bitmap\\Read_1.gif") : QStringLiteral("\\Bitmap\\Read_0.gif");
    if (WordReadImage.isLoaded(row) && common::fileExists(file)) {
        WordReadImage(row).setPicture(platform::files::resolve(file));
    }
}

void Form1::WordAddImage_MouseDown(int Index, int Button, int, float, float) {
    ViewMode = 2;
    SeeMode = 2;
    ListRowIndex = Index;
    WordInLesson();
    PrepareWordListMenu(*this);
    if (Button == vbLeftButton) {
        // Held 300 ms, the word goes to the word fill.
        Timer25(36).setEnabled(false);
        // Switching off and on makes a new press count its full time from the start.
        Timer25(36).setEnabled(true);
    }
}

void Form1::WordAddImage_MouseUp(int, int Button, int, float, float) {
    if (Button == vbLeftButton) {
        Timer25(36).setEnabled(false);
    }
    // After a long hold WordListLongPress has already set ModeIndex to 9, so the release opens no
    // menu.
    if (equalsOrUnevaluable(ModeIndex, 1)) {
        popupMenu(form2().WordListSet);
    }
}

void Form1::WordListLongPress() {
    Timer25(36).setEnabled(false);
    if (form2().CurrentWordRead.isChecked()) {
        ReadWord();
    }
    ModeIndex = 9;
    ModeSelect();
    SetFoc();
    MoveTabMarker(9);
    IntoWordMode();
    Picture7(59).setVisible(true);
    PlaceWordFillStrip();
    Picture7(49).setVisible(false);
    for (int badge : {61, 67, 71}) {
        Picture7(badge).setVisible(false);
    }
}

void Form1::WordReadImage_MouseDown(int Index, int, int, float, float) {
    SetReadIcon(Index, true);
}

void Form1::WordReadImage_MouseUp(int Index, int, int, float, float) {
    ViewMode = 2;
    SeeMode = 2;
    SetReadIcon(Index, false);
    ListRowIndex = Index;
    WordInLesson();
    // Reading follows WordInLesson, whose VoicePause would otherwise cut it off.
    ReadWord();
}

void Form1::WordReadImage_DblClick(int) {
    WordSenTip();
}

void Form1::WordPronLabel_Click(int Index) {
    ListRowIndex = Index;
    WordInLesson();
    platform::forms::Label& pron = WordPronLabel(Index);
    // Hiding paints the text in the background colour, so the label stays there to be clicked
    // again. A colour other than label 0's counts as hidden, which is why the first click in view
    // 2 shows the phonetic.
    const int shown = WordPronLabel(0).foreColor();
    pron.setForeColor(pron.foreColor() == shown ? AllWordTextPicture.backColor() : shown);
}

void Form1::WordListPicture_Click() {
    SeeMode = 2;
    MenuWordSen = false;
    SetFoc();
    HideWordCard();
    Picture7(49).setVisible(false);
}

void Form1::WordListPicture_MouseMove(int, int, float, float) {
    if (equalsOrUnevaluable(WordStudyIndex, 3)) {
        Timer25(14).setEnabled(false);
    }
    // In this book the move closes the gates that SetSenKeyWord and SetAllKeyWord need open to
    // change a mark.
    if (CurrentBook == QStringLiteral("我的笔记本")) {
        SenSetWord = false;
        AllSetWord = false;
        CtrlKeyDown = false;
        MarkWordFlag = false;
    }
    for (int badge : {61, 67, 71}) {
        Picture7(badge).setVisible(false);
    }
}

void Form1::WordBegainCommand_Click() {
    // The handler is called directly, which would pass by the button's disabled state, so that is
    // tested here.
    if (SenBegainCommand.isEnabled()) {
        SenBegainCommand_Click();
    }
}

void Form1::WordBackCommand_Click() {
    if (SenBackCommand.isEnabled()) {
        SenBackCommand_Click();
    }
}

void Form1::WordNextCommand_Click() {
    if (SenNextCommand.isEnabled()) {
        SenNextCommand_Click();
    }
}

void Form1::WordBegainCommand_MouseMove() {
    Picture7(17).setVisible(true);
    Timer25(7).setEnabled(true);
}

void Form1::WordReadLabel_Click() {
    SetWordReadLabel();
    ReadWord();
}

}  // namespace Didede
