// The colours of the study panels: the background ("设置背景颜色": three schemes and "自定义"
// under the full text's "界面设置"), the English and Chinese cover colours ("英文遮挡色",
// "中文遮挡色" of the covered text's menu), the word-marking colour ("单词标注色" of the word
// panel's menu), and the panel painter dml that the schemes and the start-up run.
//
// The background's master is AllWordTextPicture's colour, the covers' the hidden Label1(220) and
// Label1(221). A change is given to the live controls and the lesson loaded again, so that labels
// the load makes copy the new templates; only the word-marking colour is applied without a reload.
// Each dialog item asks first: Cancel changes no colour and no tick. Nothing is saved here: the
// colours reach the settings file at the next save.
#include <optional>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::Control;

namespace {

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

// The three background schemes: background, header grey of the word list, English and Chinese
// cover colours (colour numbers, red in the low byte).
struct Scheme {
    int background, header, englishCover, chineseCover;
};
constexpr Scheme kSchemes[3] = {
    {16777215, 15790320, 15790320, 15461355},  // "默认"
    {16512497, 15658734, 15132390, 14803425},  // "护眼色（浅灰）"
    {13430215, 14935011, 14474460, 14145495},  // "护眼色（标准）"
};

// A cover colour is never pure black: the views reveal covered text in black, which would then
// look covered. Black becomes RGB(1, 1, 1).
int coverColour(int chosen) {
    return chosen == 0 ? platform::forms::rgb(1, 1, 1) : chosen;
}

// The colour dialog, seeded with the colour being changed; nothing when cancelled.
std::optional<int> askColour(int current) {
    return platform::forms::Dialogs::current().colorDialog(current);
}

// The viewports and canvases of the full text and the covered text take the background.
void paintTextViews(Form1& m) {
    const int background = m.AllWordTextPicture.backColor();
    for (Control* c : std::initializer_list<Control*>{&m.AllWordMainPicture, &m.WordListPicture,
                                                      &m.TextPicture, &m.MainPicture}) {
        c->setBackColor(background);
    }
}

// The English cover colour, with the covered text's English lines: its template and every line
// still covered in the colour before.
void setEnglishCover(Form1& m, int colour) {
    const int before = m.Label1(220).backColor();
    m.Label1(220).setBackColor(colour);
    m.EnglishTextLabel(0).setBackColor(colour);
    for (int i = 1; i <= m.EnglishTextLabel.ubound(); ++i) {
        if (m.EnglishTextLabel.isLoaded(i) && m.EnglishTextLabel(i).backColor() == before) {
            m.EnglishTextLabel(i).setBackColor(colour);
        }
    }
}

// The Chinese cover colour of Label1(221) handed on: the text of the seven hint labels, and the
// covered text's Chinese lines, templates and members, drawn opaque in it.
void spreadChineseCover(Form1& m) {
    const int cover = m.Label1(221).backColor();
    for (int i : {114, 151, 115, 117, 119, 121, 122}) {
        m.Label1(i).setForeColor(cover);
    }
    const auto opaque = [&m, cover](int i) {
        for (platform::forms::Label* l : {&m.ChinesePointLabel(i), &m.ChineseTextLabel(i)}) {
            l->setBackStyle(1);
            l->setBackColor(cover);
        }
    };
    opaque(0);
    for (int i = 1; i <= m.ChineseTextLabel.count() - 1; ++i) {
        opaque(i);
    }
}

}  // namespace

void Form2::BackColorSet_Click(int Index) {
    Form1& m = mainWindow();
    if (Index >= 0 && Index <= 2) {
        const Scheme& scheme = kSchemes[Index];
        for (int i = 0; i <= 2; ++i) {
            BackColorSet(i).setChecked(i == Index);
        }
        m.Label1(134).setBackColor(scheme.header);
        m.Picture7(45).setBackColor(m.Label1(134).backColor());
        m.AllWordTextPicture.setBackColor(scheme.background);
        paintTextViews(m);
        dml();
        // A scheme brings its own covers, replacing any chosen ones.
        setEnglishCover(m, scheme.englishCover);
        m.Label1(221).setBackColor(scheme.chineseCover);
        spreadChineseCover(m);
        m.LoadData();
        BackColorSet(BackColorSetIndex).setChecked(false);
        BackColorSet(Index).setChecked(true);
        BackColorSetIndex = static_cast<qint16>(Index);
    } else if (Index == 4) {  // "自定义": any colour, black included
        const std::optional<int> chosen = askColour(m.AllWordTextPicture.backColor());
        if (!chosen) {
            return;
        }
        m.AllWordTextPicture.setBackColor(*chosen);
        paintTextViews(m);
        dml();
        m.LoadData();
        // No scheme is ticked now; the header grey and the covers stay.
        for (int i : {1, 0, 2}) {
            BackColorSet(i).setChecked(false);
        }
    }
}

void Form2::dml() {
    Form1& m = mainWindow();
    const int c = m.AllWordTextPicture.backColor();
    // The whole window.
    form32().setBackColor(c);
    m.KeyWordPicture(0).setBackColor(c);
    for (int i : {24, 27, 35}) {
        m.Picture7(i).setBackColor(c);
    }
    // The shapes behind the mode panels: sentence browse, dictation, word panel, free spelling,
    // recall, word fill, ordering, reverse dictation.
    for (int i : {3, 5, 4, 7, 8, 0, 10, 13}) {
        m.ModeShape(i).setFillColor(c);
    }
    // Sentence browse.
    m.NoneNotePicture.setBackColor(c);
    m.SenNoteText.setBackColor(c);
    // The dictation test.
    m.WriteWordText.setBackColor(c);
    for (int i : {37, 38}) {
        m.Picture7(i).setBackColor(c);
    }
    // The word panel.
    m.SelectModePicture.setBackColor(c);
    m.Picture7(78).setBackColor(c);
    m.RichTextBox5.setBackColor(c);
    for (int i : {62, 48, 11}) {
        m.Picture7(i).setBackColor(c);
    }
    m.Text1(3).setBackColor(c);
    m.Picture7(64).setBackColor(c);
    // Free spelling.
    m.RichTextBox2.setBackColor(c);
    m.WriteText.setBackColor(c);
    // Sentence recall.
    m.SoundChineseModePicture.setBackColor(c);
    m.Picture7(83).setBackColor(c);
    // Word fill.
    m.CurrentWordWriteText.setBackColor(c);
    for (int i : {72, 47, 65}) {
        m.Picture7(i).setBackColor(c);
    }
    // Sentence ordering.
    m.Picture7(55).setBackColor(c);
    // Reverse dictation.
    for (int i : {3, 6}) {
        m.Picture7(i).setBackColor(c);
    }
    m.BackText.setBackColor(c);
    m.Picture7(42).setBackColor(c);
    // The full text's word list.
    for (int i : {71, 61, 67}) {
        m.Picture7(i).setBackColor(c);
    }
}

void Form2::FaceColor_Click(int Index) {
    Form1& m = mainWindow();
    if (Index == 0) {  // "英文遮挡色"
        const std::optional<int> chosen = askColour(m.Label1(220).backColor());
        if (!chosen) {
            return;
        }
        setEnglishCover(m, coverColour(*chosen));
        m.LoadData();
    } else if (Index == 1) {  // "中文遮挡色"
        const std::optional<int> chosen = askColour(m.Label1(221).backColor());
        if (!chosen) {
            return;
        }
        m.Label1(221).setBackColor(coverColour(*chosen));
        spreadChineseCover(m);
        m.LoadData();
    }
}

void Form2::WordToolColor_Click() {
    Form1& m = mainWindow();
    // No sentence plays while the dialog is open, also when it is cancelled.
    m.VoicePause();
    const std::optional<int> current = platform::runtime::cLng(m.ToolColor.toVal());
    const std::optional<int> chosen = askColour(current.value_or(0));
    if (!chosen) {
        return;
    }
    m.ToolColor = *chosen;
    const std::optional<int> word = platform::runtime::cLng(m.CurrentWriteIndex.toVal());
    if (word && m.RecordWordLabel.isLoaded(*word)) {
        m.RecordWordLabel(*word).setForeColor(*chosen);
    }
}

}  // namespace Didede
