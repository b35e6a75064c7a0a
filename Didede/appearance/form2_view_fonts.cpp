// The font menus of the sentence views ("单句模式字体设置", SenSize) and of the full text
// ("全文模式字体设置", AllFontSize), under "字体设置" of the full-text settings menu.
//
// Each view's font is carried by one template: the sentence words by SenWordLabel(0) and the
// Chinese line by SenChineseLabel; the full-text words by AllWordTextLabel(0) and its Chinese
// lines by AllChineseLabel(0). A change writes the templates, every member the earlier lessons
// created (a reload reuses members and copies only their size), the hidden gauge labels that the
// layouts measure with, and then reloads the lesson so that every panel is laid out again in the
// new fonts. A cancelled dialog ends the item with nothing changed and nothing reloaded. Nothing
// is saved here: the templates reach the settings file at the next save.
#include "Didede/appearance/font_menu.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"

namespace Didede {

using appearance::ChosenFont;
using appearance::giveFont;
using appearance::giveName;
using appearance::giveSize;
using appearance::kYaHei;
using appearance::scaledSize;
using platform::forms::Control;
using platform::forms::Label;
using platform::runtime::equalsOrUnevaluable;

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kTimes = QStringLiteral("Times New Roman");
const QString kSong = QStringLiteral(u"新宋体");

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

// The word arrays of the sentence panels that share sentence browse's font and size, in the
// order the items write them.
QList<Form1::LabelArray*> sentenceWordArrays(Form1& m) {
    return {&m.SenWordLabel, &m.BackLabel,      &m.ShowClickLabel,     &m.WriteWordLabel,
            &m.OrderLabel,   &m.ClickWordLabel, &m.CurrentWordSenLabel};
}

// The Chinese sentence font handed on to the Chinese lines, gauges and hint lines of the
// sentence panels (the Chinese item from its gauge step on; the defaults after their font).
void handOnSentenceChinese(Form1& m) {
    const Label& chinese = m.SenChineseLabel;
    for (Label* gauge : {&m.Label1(53), &m.Label1(57), &m.Label1(60)}) {
        gauge->setFontSize(chinese.fontSize());
        gauge->setFontName(chinese.fontName());
    }
    for (Label* line : {&m.WriteSenChineseLabel, &m.ClickWordChineseLabel}) {
        line->setFontSize(chinese.fontSize());
        line->setFontName(chinese.fontName());
    }
    m.WriteWordChineseLabel.setFontName(chinese.fontName());
    m.setfonts();
    m.VoiceChineseTextLabel.setFontName(chinese.fontName());
    m.WriteWordChineseLabel.setFontSize(chinese.fontSize());
}

// The row start of the words: the template's right edge on the rows' left margin.
float rowsStartFor(Form1& m, const Label& templ) {
    return static_cast<float>(m.fwl.toVal()) * m.DpiRatio - templ.width();
}

}  // namespace

void Form2::ConnectFontMenuHandlers() {
    SenSize.onClick([this](int Index) { SenSize_Click(Index); });
    AllFontSize.onClick([this](int Index) { AllFontSize_Click(Index); });
}

void Form2::SenSize_Click(int Index) {
    Form1& m = mainWindow();
    const float r = m.DpiRatio;
    const QList<Form1::LabelArray*> words = sentenceWordArrays(m);
    const int members = m.SenWordLabel.count() - 1;

    if (Index == 0) {  // "英文字体"
        const std::optional<ChosenFont> font = appearance::askFont(m.SenWordLabel(0));
        if (!font) {
            return;
        }
        for (Control* c : std::initializer_list<Control*>{&m.CurrentWordWriteText, &m.WriteWordText,
                                                          &m.Label1(59), &m.Label1(60),
                                                          &m.Label1(57), &m.Label4(0)}) {
            giveFont(*c, *font);
        }
        for (Form1::LabelArray* a : words) {
            giveSize((*a)(0), font->size);
        }
        // The templates end on the rows' left margin, measured in the new size and the old name.
        const float left = rowsStartFor(m, m.SenWordLabel(0));
        for (Form1::LabelArray* a : words) {
            (*a)(0).setLeft(left);
        }
        for (Control* c : std::initializer_list<Control*>{&m.WriteSenEnglishLabel, &m.RichTextBox2,
                                                          &m.WriteText}) {
            giveSize(*c, font->size);
            giveName(*c, font->name);
        }
        for (Form1::LabelArray* a : words) {
            giveName((*a)(0), font->name);
        }
        giveName(m.RecordWordLabel(0), font->name);
        // Words an earlier lesson made keep theirs until told; word study's row takes its own
        // size in ndm.
        for (int i = 1; i <= members; ++i) {
            for (Form1::LabelArray* a : words) {
                giveSize((*a)(i), font->size);
                giveName((*a)(i), font->name);
            }
            giveName(m.RecordWordLabel(i), font->name);
        }
        giveName(m.Label1(142), font->name);
        m.WriteWordChineseLabel.setFontName(m.SenChineseLabel.fontName());
        ndm();
        m.LoadData();
    } else if (Index == 1) {  // "中文字体"
        const std::optional<ChosenFont> font = appearance::askFont(m.SenChineseLabel);
        if (!font) {
            return;
        }
        giveSize(m.SenChineseLabel, font->size);
        giveName(m.SenChineseLabel, font->name);
        handOnSentenceChinese(m);
        m.SenYaHei = m.SenChineseLabel.fontName() == kYaHei;
        ndm();
        m.LoadData();
    } else if (Index == 3) {  // "恢复默认"
        for (Control* c :
             std::initializer_list<Control*>{&m.CurrentWordWriteText, &m.WriteWordText}) {
            c->setFontName(kArial);
            c->setFontSize(18);
        }
        Label& english = m.SenWordLabel(0);
        english.setFontSize(18);
        english.setLeft(rowsStartFor(m, english));
        for (Form1::LabelArray* a : words) {
            if (a != &m.SenWordLabel && a != &m.CurrentWordSenLabel) {
                (*a)(0).setFontSize(18);
            }
        }
        m.RecordWordLabel(0).setFontSize(scaledSize(english.fontSize(), 0.79));
        m.CurrentWordSenLabel(0).setFontSize(18);
        for (Form1::LabelArray* a : words) {
            (*a)(0).setFontName(kArial);
        }
        m.RecordWordLabel(0).setFontName(kArial);
        for (Control* c : std::initializer_list<Control*>{&m.Label1(59), &m.Label1(60),
                                                          &m.Label1(57), &m.Label4(0)}) {
            c->setFontName(kArial);
            c->setFontSize(english.fontSize());
        }
        for (int i = 1; i <= members; ++i) {
            for (Form1::LabelArray* a : words) {
                (*a)(i).setFontSize(18);
                (*a)(i).setFontName(kArial);
            }
            m.RecordWordLabel(i).setFontSize(18);
            m.RecordWordLabel(i).setFontName(kArial);
        }
        // The Chinese default: YaHei, a little larger, where the screen has it.
        const bool yaHei = !equalsOrUnevaluable(m.WinOrder, 0);
        m.SenChineseLabel.setFontName(yaHei ? kYaHei : kSong);
        m.SenChineseLabel.setFontSize(yaHei ? 12 : 10.5f);
        m.SenYaHei = yaHei;
        handOnSentenceChinese(m);
        m.VoiceChineseTextLabel.setFontSize(m.SenChineseLabel.fontSize());
        ndm();
        // Free spelling's sentence, typing area and input box are a size smaller.
        for (Control* c : std::initializer_list<Control*>{&m.WriteSenEnglishLabel, &m.RichTextBox2,
                                                          &m.WriteText}) {
            c->setFontSize(15);
            c->setFontName(kArial);
        }
        m.LoadData();
        m.EnglishCheckImage.setTop(735 * r);
    }
}

void Form2::ndm() {
    Form1& m = mainWindow();
    const float r = m.DpiRatio;
    const Label& english = m.SenWordLabel(0);
    const Label& chinese = m.SenChineseLabel;

    // Word study's heading: the word, its phonetic and its meaning, line under line, with the
    // meaning choice beside the meaning.
    Label& word = m.Label1(142);
    Label& phonetic = m.Label1(143);
    Label& meaning = m.Label1(144);
    word.setFontName(english.fontName());
    word.setFontSize(scaledSize(english.fontSize(), 1.458));
    phonetic.setFontSize(scaledSize(english.fontSize(), 0.55));
    phonetic.setTop(word.top() + word.height() + 90 * r);
    meaning.setTop(phonetic.top() + phonetic.height() + 150 * r);
    m.SelectModePicture.setTop(meaning.top());
    meaning.setFontName(chinese.fontName());
    meaning.setFontSize(chinese.fontSize());

    // Word study's sentence row, under its panel and ending on the rows' left margin.
    Label& row = m.RecordWordLabel(0);
    const Control& panel = m.Picture7(11);
    row.setTop(panel.top() + panel.height() + 30 * r);
    row.setFontSize(scaledSize(english.fontSize(), 0.79));
    row.setLeft(rowsStartFor(m, row));
    const int members = m.SenWordLabel.count() - 1;
    for (int i = 1; i <= members; ++i) {
        Label& w = m.RecordWordLabel(i);
        w.setTop(row.top());
        w.setFontSize(row.fontSize());
        w.setFontName(row.fontName());
    }
    if (members >= 1) {
        const Label& last = m.RecordWordLabel(static_cast<int>(m.SenWordCount.toVal()));
        m.VoiceChineseTextLabel.setTop(last.top() + last.height() + 90 * r);
        m.VoiceChineseTextLabel.setFontSize(chinese.fontSize());
    }

    m.CurrentWordSenLabel(0).setLeft(english.left());
    for (int i : {1, 3, 0}) {
        m.CurrentWordTextLabel(i).setFontName(chinese.fontName());
    }
    m.setfonts();
}

void Form2::AllFontSize_Click(int Index) {
    Form1& m = mainWindow();
    const float r = m.DpiRatio;
    Label& english = m.AllWordTextLabel(0);
    Label& chinese = m.AllChineseLabel(0);
    Label& anchor = m.ChineseTextLabel(0);

    if (Index == 0) {  // "英文字体"
        const std::optional<ChosenFont> font = appearance::askFont(english);
        if (!font) {
            return;
        }
        giveSize(english, font->size);
        // The meanings follow the size the words' label reports.
        m.WordChineseLabel(0).setFontSize(scaledSize(english.fontSize(), 0.74));
        for (Control* c : std::initializer_list<Control*>{&m.EnglishTextLabel(0), &m.Text2(0),
                                                          &m.WordEnglishLabel(0)}) {
            giveSize(*c, font->size);
        }
        m.WordPronLabel(0).setFontSize(scaledSize(font->size, 0.684));
        for (Control* c : std::initializer_list<Control*>{&english, &m.EnglishTextLabel(0),
                                                          &m.Text2(0), &m.WordEnglishLabel(0)}) {
            giveName(*c, font->name);
        }
        for (int i = 1; i <= m.AllWordTextLabel.count() - 1; ++i) {
            giveSize(m.AllWordTextLabel(i), font->size);
            giveName(m.AllWordTextLabel(i), font->name);
        }
        for (int i = 1; i <= m.EnglishTextLabel.count() - 1; ++i) {
            for (Control* c :
                 std::initializer_list<Control*>{&m.EnglishTextLabel(i), &m.Text2(i)}) {
                giveSize(*c, font->size);
                giveName(*c, font->name);
            }
        }
        m.LoadData();
    } else if (Index == 1) {  // "中文字体"
        const std::optional<ChosenFont> font = appearance::askFont(chinese);
        if (!font) {
            return;
        }
        giveSize(chinese, font->size);
        // The meanings keep following the English size.
        m.WordChineseLabel(0).setFontSize(scaledSize(english.fontSize(), 0.74));
        giveSize(anchor, font->size);
        for (Control* c :
             std::initializer_list<Control*>{&chinese, &m.WordChineseLabel(0), &anchor}) {
            giveName(*c, font->name);
        }
        for (int i = 1; i <= m.AllChineseLabel.count() - 1; ++i) {
            for (Control* c :
                 std::initializer_list<Control*>{&m.AllChineseLabel(i), &m.ChineseTextLabel(i)}) {
                giveSize(*c, font->size);
                giveName(*c, font->name);
            }
        }
        m.AllYaHei = chinese.fontName() == kYaHei;
        // The first covered-text row starts under the anchor: moved by how much taller its line
        // is than the face's designed line.
        const float designed = (m.AllYaHei.toFlag() == true ? 255 : 210) * r;
        anchor.setTop(anchor.top() - (anchor.height() - designed));
        m.LoadData();
    } else if (Index == 3) {  // "恢复默认"
        const QString chineseName = equalsOrUnevaluable(m.WinOrder, 0) ? kSong : kYaHei;
        english.setFontName(kTimes);
        english.setFontSize(14.25f);
        for (Label* l : {&chinese, &anchor}) {
            l->setFontName(chineseName);
            l->setFontSize(10.5f);
        }
        for (Control* c : std::initializer_list<Control*>{&m.EnglishTextLabel(0), &m.Text2(0),
                                                          &m.WordEnglishLabel(0)}) {
            c->setFontName(kTimes);
            c->setFontSize(14.25f);
        }
        m.WordChineseLabel(0).setFontName(chineseName);
        m.WordChineseLabel(0).setFontSize(10.5f);
        m.WordPronLabel(0).setFontSize(9.75f);
        for (int i = 1; i <= m.AllWordTextLabel.count() - 1; ++i) {
            m.AllWordTextLabel(i).setFontName(kTimes);
            m.AllWordTextLabel(i).setFontSize(14.25f);
        }
        // With only the templates there, the flag stays as it was.
        for (int i = 1; i <= m.AllChineseLabel.count() - 1; ++i) {
            m.AllChineseLabel(i).setFontName(chineseName);
            m.ChineseTextLabel(i).setFontName(chineseName);
            m.AllYaHei = !equalsOrUnevaluable(m.WinOrder, 0);
            m.AllChineseLabel(i).setFontSize(10.5f);
            m.ChineseTextLabel(i).setFontSize(10.5f);
            for (Control* c :
                 std::initializer_list<Control*>{&m.EnglishTextLabel(i), &m.Text2(i)}) {
                c->setFontName(kTimes);
                c->setFontSize(14.25f);
            }
        }
        anchor.setTop((m.AllYaHei.toFlag() == true ? -180 : -135) * r);
        m.LoadData();
    }
}

}  // namespace Didede
