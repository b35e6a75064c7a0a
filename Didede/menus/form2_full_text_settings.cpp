// The full-text menu's view items: Chinese under every sentence or English only, the sentence
// order, all sentences or key sentences only, how key sentences and new words are shown (with
// their highlight colours), the key mark of the current sentence and the bulk key-sentence items.
// Each writes the main window's state and lets its text views lay the lesson out again; the only
// drawing done here is recolouring word labels the views have already laid out.
//
// A full-text word label is opaque exactly when its sentence is a key sentence, and a word label
// shows a new word exactly when its text colour differs from its array's template (member 0).
// New words never take plain black: without highlight they are drawn in RGB(2, 2, 2), and a
// highlight colour chosen as black is kept as RGB(1, 1, 1).
#include <algorithm>
#include <iterator>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/dictionary/new_word_chooser_window.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/variant.h"

namespace Didede {

namespace {

using platform::forms::MsgBox;
using platform::forms::vbInformation;
using platform::forms::vbOKOnly;

// RGB(2, 2, 2) and RGB(1, 1, 1) as colour numbers.
constexpr int kNeutralNewWord = 0x020202;
constexpr int kBlackHighlight = 0x010101;

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

int fullTextWords(const Form1& m) {
    return static_cast<int>(m.AllWordCount.toVal());
}

// The word labels of the current sentence, template excluded.
QList<int> sentenceWords(Form1& m) {
    QList<int> words = m.SenWordLabel.indexes();
    words.removeAll(0);
    return words;
}

bool showsNewWord(platform::forms::ControlArray<platform::forms::Label>& array, int i) {
    return array(i).foreColor() != array(0).foreColor();
}

// Every opaque full-text word label, and the template (which stays transparent), get `color` as
// background.
void colourKeySentences(Form1& m, int color) {
    const int words = fullTextWords(m);
    for (int i = 1; i <= words; ++i) {
        platform::forms::Label& label = m.AllWordTextLabel(i);
        if (label.backStyle() == 1) {
            label.setBackColor(color);
        }
    }
    m.AllWordTextLabel(0).setBackColor(color);
}

// The highlight colour is set aside before new words take the neutral colour; a second switch to
// the neutral colour keeps what was set aside.
void neutralNewWordColour(Form1& m) {
    if (!platform::runtime::isEqual(m.WordColor, kNeutralNewWord).value_or(false)) {
        m.LastWordColor = m.WordColor;
    }
    m.WordColor = kNeutralNewWord;
}

}  // namespace

void Form2::ConnectFullTextMenuHandlers() {
    TextStyle.onClick([this](int Index) { TextStyle_Click(Index); });
    LessonOrder.onClick([this](int Index) { LessonOrder_Click(Index); });
    ShowTextMode.onClick([this](int Index) { ShowTextMode_Click(Index); });
    KeySenMode.onClick([this](int Index) { KeySenMode_Click(Index); });
    ymk.onClick([this](int Index) { ymk_Click(Index); });
    nlf.onClick([this](int Index) { nlf_Click(Index); });
    SetKeySen.onClick([this] { SetKeySen_Click(); });
    WordSetSen.onClick([this] { WordSetSen_Click(); });
    WebListWord.onClick([this](int Index) { WebListWord_Click(Index); });
    irk.onClick([this](int Index) { irk_Click(Index); });
    CurrentNoteIndex.onClick([this](int Index) { CurrentNoteIndex_Click(Index); });
    ToNote.onClick([this] { ToNote_Click(); });
    CopySen.onClick([this] { CopySen_Click(); });
    SenEdit.onClick([this](int Index) { SenEdit_Click(Index); });
    TwoSen.onClick([this](int Index) { TwoSen_Click(Index); });
    ytm.onClick([this](int Index) { ytm_Click(Index); });
    ytg.onClick([this](int Index) { ytg_Click(Index); });
    ShowIndex.onClick([this] { ShowIndex_Click(); });
    ShowNumForm.onClick([this] { ShowNumForm_Click(); });
    LessonFace.onClick([this](int Index) { LessonFace_Click(Index); });
    OpenWin.onClick([this](int Index) { OpenWin_Click(Index); });
    HelpTool.onClick([this](int Index) { HelpTool_Click(Index); });
}

void Form2::TextStyle_Click(int Index) {
    if (Index != 0 && Index != 1) {
        return;
    }
    Form1& m = mainWindow();
    TextStyle(Index).setChecked(true);
    TextStyle(1 - Index).setChecked(false);
    // The opposite of the wanted value: kmb switches it over and lays the text out for it.
    m.AllChineseCheck = Index == 0 ? 0 : 1;
    MoveTick(TextStyle, Index, TextStyleIndex, false);
    m.kmb();
    m.LoadData();
}

void Form2::LessonOrder_Click(int Index) {
    static constexpr struct {
        int item;
        int order;
        const char* stored;
    } kOrders[] = {{0, 1, "0"}, {1, 2, "1"}, {3, 3, "3"}, {4, 4, "4"}, {6, 5, "6"}, {7, 6, "7"}};
    const auto* row = std::find_if(std::begin(kOrders), std::end(kOrders),
                                   [Index](const auto& r) { return r.item == Index; });
    if (row == std::end(kOrders)) {
        return;  // a separator
    }
    Form1& m = mainWindow();
    for (const auto& r : kOrders) {
        LessonOrder(r.item).setChecked(false);
    }
    if (Index == 0) {
        m.SelectOrder();  // back to sentence 1 in lesson order
    } else if (Index == 6 || Index == 7) {
        m.ListOrder();  // the difficulty keys
    }
    m.om = row->order;
    m.TM57 = QString::fromLatin1(row->stored);
    m.LoadData();
    LessonOrder(Index).setChecked(true);
    MoveTick(LessonOrder, Index, LessonOrderIndex, false);
}

void Form2::ShowTextMode_Click(int Index) {
    if (Index != 0 && Index != 1) {
        return;
    }
    Form1& m = mainWindow();
    ShowTextMode(0).setChecked(false);
    ShowTextMode(1).setChecked(false);
    if (Index == 0) {
        ShowTextMode(0).setChecked(true);
        m.ShowLessonMode = 0;
        m.ShowAllSen();
        for (int i = 0; i <= 2; ++i) {
            KeySenMode(i).setVisible(true);
        }
        // The highlight colour item only while key sentences are highlighted.
        const QString mode = m.TM25.toText();
        const bool highlight = mode != QStringLiteral("0") && mode != QStringLiteral("2");
        KeySenMode(3).setVisible(highlight);
        KeySenMode(4).setVisible(highlight);
    } else {
        ShowTextMode(1).setChecked(true);
        m.ShowLessonMode = 1;
        m.ShowKeySen();
        for (int i = 0; i <= 2; ++i) {
            KeySenMode(i).setVisible(false);
        }
    }
    MoveTick(ShowTextMode, Index, ShowTextModeIndex, false);
}

void Form2::KeySenMode_Click(int Index) {
    Form1& m = mainWindow();
    if (Index == 4) {
        // "设置重点句高亮色": a cancel changes nothing; no tick moves.
        const auto chosen =
            platform::forms::Dialogs::current().colorDialog(static_cast<int>(m.SenColor.toVal()));
        if (!chosen) {
            return;
        }
        colourKeySentences(m, *chosen);
        m.SenColor = *chosen;
        return;
    }
    if (Index < 0 || Index > 2) {
        return;
    }
    for (int i = 0; i <= 2; ++i) {
        KeySenMode(i).setChecked(i == Index);
    }
    const bool highlight = Index == 1;
    KeySenMode(3).setVisible(highlight);
    KeySenMode(4).setVisible(highlight);
    colourKeySentences(
        m, highlight ? static_cast<int>(m.SenColor.toVal()) : m.AllWordTextPicture.backColor());
    m.TM25 = QString::number(Index);
    m.SetKeyImage();
    MoveTick(KeySenMode, Index, KeySenModeIndex, false);
}

void Form2::SetKeySen_Click() {
    Form1& m = mainWindow();
    // The toggle acts only while Ctrl is held over the text; the item stands for that.
    m.AllSetWord = true;
    m.SetAllKeySen();
    m.AllSetWord = false;
    ++KeySenTipCount;
    if (KeySenTipCount == 1) {
        // The caption was set when the menu popped, so it names what was just done.
        MsgBox(SetKeySen.caption() == QStringLiteral(u"将当前句设为重点句")
                   ? QStringLiteral(u"已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）")
                   : QStringLiteral(u"已取消当前句子为重点句（快捷键：Ctrl+鼠标点击句子）"),
               vbOKOnly | vbInformation, QStringLiteral(u"提示"));
    }
}

void Form2::WordSetSen_Click() {
    Form1& m = mainWindow();
    m.AllSetWord = true;
    m.SetAllKeySen();
    m.AllSetWord = false;
    ++KeySenTipCount;
    if (KeySenTipCount == 1) {
        // The record, read after the toggle, says what was done (the caption set when the menu
        // popped says the same).
        const int current = static_cast<int>(m.f.toVal());
        const bool marked = m.BasicLabel.isLoaded(current) &&
                            m.BasicLabel(current).caption().endsWith(QStringLiteral("@#"));
        MsgBox(marked ? QStringLiteral(u"已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）")
                      : QStringLiteral(u"已取消当前句子为重点句（快捷键：Ctrl+鼠标点击句子）"),
               vbOKOnly | vbInformation, QStringLiteral(u"提示"));
    }
}

void Form2::WebListWord_Click(int Index) {
    Form1& m = mainWindow();
    switch (Index) {
        case 0:  // "编辑当前单词": the card opens pinned, its text icon leads to the edit items
            MsgBox(QStringLiteral(u"请在弹出的查词窗口中点击文本图标，在菜单中选择“编辑当前单词”"
                                  u"并选择需要修改的项目，完成修改后请点击空白处或按回车保存"),
                   vbOKOnly | vbInformation, QStringLiteral(u"提示"));
            m.WordEditMode = true;
            m.LookChinese();
            // The card is about the row's word: beside the row (not under the pointer, where the
            // notice's button was), and its new-word item acts on that word.
            m.PlaceWordCardAtListRow();
            wordPictureForm().OpenedFromList = true;
            break;
        case 1:
            m.OpenWebDictionary(m.Label1(142).caption());
            break;
        case 3:  // the word's sentence laid out in its popup, played; the popup stays open
            m.MenuWordSen = true;
            m.WordSenTip();
            m.hdw();
            break;
        case 4:  // "将单词所在句设为重点句": the toggle, without a notice
            m.AllSetWord = true;
            m.SetAllKeySen();
            m.AllSetWord = false;
            break;
        case 5:
            // Into the notebook; in the notebook out of it, but not from a filtered view. No tip
            // and no count here.
            if (m.CurrentBook != QString::fromUtf16(catalogue::kNotebookCourse)) {
                m.SetNote();
            } else if (platform::runtime::isEqual(m.ShowLessonMode, 1).value_or(false)) {
                MsgBox(QStringLiteral(u"请切换回“显示全文”模式再删除"), vbOKOnly | vbInformation,
                       QStringLiteral(u"提示"));
            } else {
                m.ToDel();
            }
            break;
        default:
            break;  // the separators
    }
}

void Form2::ymk_Click(int Index) {
    Form1& m = mainWindow();
    switch (Index) {
        case 0:
            m.KeySentenceManager();
            break;
        case 2:
            m.AutoWordSen();
            break;
        case 3:
            m.AutoNoteSen();
            break;
        case 4:
            m.AutoDelSen();
            break;
        case 6:
            m.smw();
            break;
        default:
            // The separators.
            break;
    }
}

void Form2::nlf_Click(int Index) {
    Form1& m = mainWindow();
    const int words = fullTextWords(m);
    switch (Index) {
        case 0:
            MsgBox(
                QStringLiteral(u"添加生词方法：鼠标右键点击句中单词，在弹出的查词窗口中点击文本图"
                               u"标并选择“将当前单词设为生词”，取消生词请重复该操作（快捷键："
                               u"Ctrl+鼠标右键点击单词）。"),
                vbOKOnly | vbInformation, QStringLiteral(u"提示"));
            return;
        case 1:
            newWordChooserWindow().openOn(m);
            return;
        case 3:  // a marker under each new word
            m.ShowKeyMode = 1;
            nlf(3).setChecked(true);
            nlf(4).setChecked(false);
            nlf(5).setChecked(false);
            nlf(7).setVisible(false);
            nlf(6).setVisible(false);
            for (int i = 1; i <= words; ++i) {
                m.WordShape(i).setVisible(false);
                if (showsNewWord(m.AllWordTextLabel, i)) {
                    m.AllWordTextLabel(i).setForeColor(kNeutralNewWord);
                    m.WordShape(i).setVisible(true);
                }
            }
            for (int i : sentenceWords(m)) {
                if (showsNewWord(m.SenWordLabel, i)) {
                    m.SenWordLabel(i).setForeColor(kNeutralNewWord);
                }
            }
            neutralNewWordColour(m);
            break;
        case 4: {  // highlighted in the colour set aside
            m.ShowKeyMode = 2;
            nlf(4).setChecked(true);
            nlf(5).setChecked(false);
            nlf(3).setChecked(false);
            nlf(7).setVisible(true);
            nlf(6).setVisible(true);
            // A colour never set aside (no settings yet) keeps the neutral one: plain black
            // would make every word of the text count as new.
            if (!m.LastWordColor.isEmpty()) {
                m.WordColor = m.LastWordColor;
            }
            const int color = static_cast<int>(m.WordColor.toVal());
            for (int i = 1; i <= words; ++i) {
                m.WordShape(i).setVisible(false);
                if (showsNewWord(m.AllWordTextLabel, i)) {
                    m.AllWordTextLabel(i).setForeColor(color);
                }
            }
            for (int i : sentenceWords(m)) {
                if (showsNewWord(m.SenWordLabel, i)) {
                    m.SenWordLabel(i).setForeColor(color);
                    m.KeyWordPicture(i).setVisible(false);
                }
            }
            break;
        }
        case 5:  // not shown
            m.ShowKeyMode = 3;
            nlf(5).setChecked(true);
            nlf(4).setChecked(false);
            nlf(3).setChecked(false);
            nlf(7).setVisible(false);
            nlf(6).setVisible(false);
            for (int i = 1; i <= words; ++i) {
                m.WordShape(i).setVisible(false);
                if (showsNewWord(m.AllWordTextLabel, i)) {
                    m.AllWordTextLabel(i).setForeColor(kNeutralNewWord);
                }
            }
            for (int i : sentenceWords(m)) {
                if (showsNewWord(m.SenWordLabel, i)) {
                    m.SenWordLabel(i).setForeColor(kNeutralNewWord);
                    m.KeyWordPicture(i).setVisible(false);
                }
            }
            neutralNewWordColour(m);
            break;
        case 7: {  // "设置生词高亮色": a cancel changes nothing
            const auto chosen = platform::forms::Dialogs::current().colorDialog(
                static_cast<int>(m.WordColor.toVal()));
            if (!chosen) {
                return;
            }
            const int color = *chosen == 0 ? kBlackHighlight : *chosen;
            m.WordColor = color;
            for (int i = 1; i <= words; ++i) {
                if (showsNewWord(m.AllWordTextLabel, i)) {
                    m.AllWordTextLabel(i).setForeColor(color);
                }
            }
            for (int i : sentenceWords(m)) {
                if (showsNewWord(m.SenWordLabel, i)) {
                    m.SenWordLabel(i).setForeColor(color);
                }
            }
            return;
        }
        default:
            // 1 "生词选择器": the chooser window is not part of this program; the separators.
            return;
    }
    MoveTick(nlf, Index, nlfIndex, false);
}

}  // namespace Didede
