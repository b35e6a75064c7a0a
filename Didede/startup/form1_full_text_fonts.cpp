// The word order of sentence ordering, the sentence read after a word in word fill, the background
// colour of the study panels with the tick of the colour menu, and the English and Chinese fonts
// of the full text handed on to the views that share them, at start.
#include "Didede/menus/form2.h"
#include "Didede/startup/restored_values_p.h"

namespace Didede {

using namespace Didede::startup;
using platform::forms::rgb;
using platform::runtime::equalsOrUnevaluable;

namespace {

// True when `text` begins with a number (blanks before it ignored), the way the leading-number
// reading finds one: a sign, then a digit or a point and a digit.
bool hasLeadingNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        ++i;
    }
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
    }
    return i < t.size() && t[i].isDigit();
}

}  // namespace

void Form1::RestoreWordOrderAtStart() {
    Form2& m = form2();
    // The two word-order items always carry exactly one tick.
    tickFromValue(*this, 77, m.WordOrderTab(0));
    m.WordOrderTab(1).setChecked(!m.WordOrderTab(0).isChecked());
    tickFromValue(*this, 78, m.ReadWordSen);
}

void Form1::RestoreBackgroundAndFullTextFonts() {
    Form2& m = form2();
    const float r = DpiRatio;

    // The background of the study panels. A value that is empty or no number keeps the
    // designed colour (it would paint every panel black); so does one that is no colour.
    if (const auto v = SetFileValue(88); v && hasLeadingNumber(*v)) {
        const auto colour = platform::runtime::cLng(platform::runtime::val(*v));
        if (colour && *colour >= 0 && *colour <= 0xFFFFFF) {
            AllWordTextPicture.setBackColor(*colour);
        }
    }
    const int background = AllWordTextPicture.backColor();
    for (int i : {37, 35, 42, 61}) {
        Picture7(i).setBackColor(background);
    }

    // The colour menu's presets, in this order, with the colour of the word rows.
    static const struct {
        int background, item, rows;
    } kPresets[] = {{rgb(241, 245, 251), 1, rgb(237, 237, 237)},
                    {rgb(255, 255, 255), 0, rgb(240, 240, 240)},
                    {rgb(199, 237, 204), 2, rgb(227, 227, 227)}};
    bool matched = false;
    for (const auto& preset : kPresets) {
        if (background == preset.background) {
            m.BackColorSet(preset.item).setChecked(true);
            Label1(134).setBackColor(preset.rows);
            matched = true;
            break;
        }
    }
    Picture7(45).setBackColor(Label1(134).backColor());
    if (!matched) {
        for (int i : {1, 0, 2}) {
            m.BackColorSet(i).setChecked(false);
        }
    }

    // The other panels and boxes take the colour.
    m.dml();
    for (platform::forms::PictureBox* p :
         {&AllWordMainPicture, &WordListPicture, &TextPicture, &MainPicture}) {
        p->setBackColor(background);
    }

    // The English full-text font; the word card follows its size.
    platform::forms::Label& english = AllWordTextLabel(0);
    if (const auto points = fontSizeValue(*this, 89)) {
        english.setFontSize(*points);
    }
    stb();
    if (const auto name = SetFileValue(90); name && !name->isEmpty()) {
        english.setFontName(*name);
    }

    // The Chinese full-text font; a first start with "微软雅黑" takes that font's name.
    platform::forms::Label& chinese = AllChineseLabel(0);
    if (const auto points = fontSizeValue(*this, 91)) {
        chinese.setFontSize(*points);
    }
    if (!equalsOrUnevaluable(WinOrder, 0) && equalsOrUnevaluable(StartCount, 1)) {
        chinese.setFontName(QStringLiteral(u"微软雅黑"));
    } else if (const auto name = SetFileValue(92); name && !name->isEmpty()) {
        chinese.setFontName(*name);
    }

    // The views that share the full-text fonts.
    for (platform::forms::Control* c :
         std::initializer_list<platform::forms::Control*>{&EnglishTextLabel(0), &Text2(0)}) {
        c->setFontSize(english.fontSize());
        c->setFontName(english.fontName());
    }
    WordEnglishLabel(0).setFontName(english.fontName());
    WordEnglishLabel(0).setFontSize(english.fontSize());
    WordPronLabel(0).setFontSize(english.fontSize() * 0.684f);
    WordChineseLabel(0).setFontSize(english.fontSize() * 0.74f);
    WordChineseLabel(0).setFontName(chinese.fontName());
    ChineseTextLabel(0).setFontSize(chinese.fontSize());
    ChineseTextLabel(0).setFontName(chinese.fontName());
    const platform::forms::Label& words = SenWordLabel(0);
    WriteSenEnglishLabel.setFontName(words.fontName());
    WriteSenEnglishLabel.setFontSize(words.fontSize());
    RichTextBox2.setFontName(words.fontName());
    RichTextBox2.setFontSize(words.fontSize());

    // The Chinese line stands by its height: 210 twips, 255 in "微软雅黑".
    platform::forms::Label& line = ChineseTextLabel(0);
    const float designed = (AllYaHei.toFlag() == true ? 255 : 210) * r;
    line.setTop(line.top() - (line.height() - designed));
}

}  // namespace Didede
