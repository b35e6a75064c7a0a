// What the word card's menu "单词菜单" does: repeat the word, mark or unmark it as a new word,
// open it in the word panel or practise it as a fill-in, split a phrase, edit the card, look the
// word up on the web (and choose the dictionary), send the sentence to the notebook or open its
// note. The items act on the current word and the current sentence of the main window; their
// captions and visibility are set when the menu pops.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/dictionary/add_phrase_window.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

using platform::forms::MsgBox;
using platform::forms::vbInformation;
using platform::forms::vbOKOnly;
using platform::runtime::isEqual;

const QString kTip = QStringLiteral(u"提示");

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

bool inMode(const Form1& m, int mode) {
    return isEqual(m.ModeIndex, mode).value_or(false);
}

// Into the word panel (6) or word fill (9): the mode chosen and laid out, the focus given, the
// tab marker moved, the panel's notice shown and the sentence popup hidden.
void enterWordMode(Form1& m, int mode, int notice) {
    m.ModeIndex = mode;
    m.ModeSelect();
    m.SetFoc();
    m.MoveTabMarker(mode);
    m.Picture7(notice).setVisible(true);
    m.Picture7(49).setVisible(false);
}

}  // namespace

void Form2::ConnectWordMenuHandlers() {
    WordAction.onClick([this](int Index) { WordAction_Click(Index); });
    CutThisWord.onClick([this] { CutThisWord_Click(); });
    EditSet.onClick([this](int Index) { EditSet_Click(Index); });
    WebFindWord.onClick([this](int Index) { WebFindWord_Click(Index); });
    WordDic.onClick([this](int Index) { WordDic_Click(Index); });
    WordSetNote.onClick([this] { WordSetNote_Click(); });
    WordSetAll.onClick([this] { WordSetAll_Click(); });
    ListAddWord.onClick([this] { ListAddWord_Click(); });
    ListDelWord.onClick([this] { ListDelWord_Click(); });
    ToRecordMode.onClick([this] { ToRecordMode_Click(); });
    LookThisSen.onClick([this] { LookThisSen_Click(); });
    ListToWrite.onClick([this] { ListToWrite_Click(); });
    LookWordFind.onClick([this] { LookWordFind_Click(); });
    CutListWord.onClick([this] { CutListWord_Click(); });
}

// Out of full-screen video and out of the mini window, the word read when "提示读音" is ticked:
// the first steps of the two items that leave for a word mode.
void Form2::LeaveForWordMode() {
    Form1& m = mainWindow();
    // The item acts on the card's word, also when the strip or the video has gone on since.
    m.BackToCardWord();
    if (inMode(m, 5) && AllScreen.caption() == QStringLiteral(u"退出全屏")) {
        xxcc();
    }
    if (inMode(m, 12)) {
        m.MiniClose();
    }
    if (CurrentWordRead.isChecked()) {
        m.ReadWord();
    }
}

void Form2::WordAction_Click(int Index) {
    Form1& m = mainWindow();
    switch (Index) {
        case 0:
            m.ReadWord();
            break;
        case 1:
            // A card opened from a word-list row: that word leaves the new words, as the row's
            // own "删除当前单词" does.
            if (wordPictureForm().OpenedFromList) {
                wordPictureForm().OpenedFromList = false;
                ListDelWord_Click();
                break;
            }
            // The full text's word in mode 1, the sentence's word elsewhere.
            m.AllSetWord = true;
            m.SenSetWord = true;
            if (inMode(m, 1)) {
                m.SetAllKeyWord();
            } else {
                m.SetSenKeyWord();
            }
            m.GetWord();
            m.AllSetWord = false;
            m.SenSetWord = false;
            break;
        case 2:
            LeaveForWordMode();
            enterWordMode(m, 6, 63);
            m.sck();
            m.Timer25(38).setEnabled(true);
            if (!WordLate(0).isChecked()) {
                m.WordFindView();
            }
            break;
        case 3:
            LeaveForWordMode();
            enterWordMode(m, 9, 59);
            m.sck();
            break;
        default:
            break;  // the separator
    }
}

void Form2::CutThisWord_Click() {
    mainWindow().CutWord();
}

void Form2::EditSet_Click(int Index) {
    Form1& m = mainWindow();
    m.WordEditMode = true;
    switch (Index) {
        case 0:
            m.EditWordChinese();
            break;
        case 1:
            m.EditWordPron();
            break;
        case 2: {
            WordPictureForm& card = wordPictureForm();
            card.hide();
            MsgBox(QStringLiteral(
                       u"注意：此处修改的是查词窗口中的单词，并非句子中的单词，如需修改句子中的单"
                       u"词，请在“全文浏览”模式点击“设置”-“辅助功能”-“句子修改”"),
                   vbOKOnly | vbInformation, kTip);
            card.show(&m);
            m.EditWordEnglish();
            break;
        }
        case 5:
            // The card's word starts the phrase; the card gives the window its place.
            addPhraseWindow().openOn(m, wordPictureForm().WordEnglishTextLabel.caption());
            wordPictureForm().hide();
            break;
        default:
            break;
    }
}

void Form2::WebFindWord_Click(int Index) {
    if (Index < 0 || Index > 4) {
        return;  // the separator and the dictionary submenu
    }
    Form1& m = mainWindow();
    WordPictureForm& card = wordPictureForm();
    QString word;
    switch (Index) {
        case 0:
            word = card.WordEnglishTextLabel.caption();
            break;
        case 1:
            word = m.SenWordLabel(static_cast<int>(m.CurrentWriteIndex.toVal())).caption();
            break;
        case 2:
            word = card.Label1(153).caption();
            break;
        case 3:
            word = card.Label1(158).caption();
            break;
        default:
            word = card.Label1(161).caption();
            break;
    }
    m.OpenWebDictionary(word);
}

void Form2::WordDic_Click(int Index) {
    if (Index < 0 || Index > 3) {
        return;
    }
    MoveTick(WordDic, Index, WordDicIndex);
    mainWindow().DicIndex = Index;
}

void Form2::WordSetNote_Click() {
    Form1& m = mainWindow();
    if (m.CurrentBook != QString::fromUtf16(catalogue::kNotebookCourse)) {
        m.SetNote();
        // The mini window keeps its strip clear: the notice goes out of sight.
        if (inMode(m, 12)) {
            m.Picture7(23).setTop(-2999);
        }
        return;
    }
    // In the open notebook the item deletes, but only from the whole list of its sentences.
    if (isEqual(m.ShowLessonMode, 1).value_or(false)) {
        MsgBox(QStringLiteral(u"请切换回“显示全文”模式再删除"), vbOKOnly | vbInformation, kTip);
        return;
    }
    m.ToDel();
    ++NoteDelTipCount;
    if (NoteDelTipCount == 1) {
        MsgBox(QStringLiteral(u"已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）"),
               vbOKOnly | vbInformation, kTip);
    }
}

void Form2::WordSetAll_Click() {
    Form1& m = mainWindow();
    const float r = m.DpiRatio;
    platform::forms::PictureBox& note = m.Picture7(22);
    const auto half = [](float twips) {
        return static_cast<float>(platform::runtime::intDiv(twips, 2).value_or(0));
    };
    const auto centre = [&] {
        note.setLeft(half(m.width()) - half(note.width()));
        note.setTop(half(m.height()) - half(note.height()));
    };
    if (inMode(m, 5)) {
        if (AllScreen.caption() == QStringLiteral(u"退出全屏")) {
            xxcc();
        }
        // The video window of the default engine would cover the panel.
        if (!m.Option3.value()) {
            videoForm().hide();
        }
        note.zOrder(0);
        centre();
    } else if (inMode(m, 12)) {
        m.MiniClose();
        note.zOrder(0);
        centre();
    } else {
        centre();
        note.zOrder(0);
        // Pulled in where it would pass the window's right or bottom edge.
        if (note.left() + note.width() > m.width()) {
            note.setLeft(m.width() - note.width() - 170 * r);
        }
        if (note.top() + note.height() > m.height()) {
            note.setTop(m.height() - note.height() - 420 * r);
        }
    }
    note.setVisible(true);
    // Opened to be written in: the keys typed next go on after the note (the box's caret stands
    // after its text once the text is set).
    m.AllNoteText.setFocus();
    // The note is written for the sentence shown: the video or the reading waits on it, and
    // plays on by itself once the note is left.
    m.NoteOpened();
}

}  // namespace Didede
