// The fonts of the views, the cover colours and the web dictionary at start: the Chinese sentence,
// subtitle and mini-window fonts come back from the settings file and reach every label, text box
// and hidden measuring label that shows or measures text in them; the English word font (restored
// earlier) is handed on the same way. Each font has one source control that holds it for the life
// of the program; the other controls copy from it.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/startup/restored_values_p.h"
#include "Didede/state/design_table.h"
#include "Didede/video/form15.h"

namespace Didede {

using namespace Didede::startup;
using design::Place;
using design::Row;
using design::Visibility;
using platform::forms::Control;
using platform::forms::Label;
using platform::runtime::equalsOrUnevaluable;

namespace {

const QString kYaHei = QStringLiteral(u"微软雅黑");

void takeFontSize(const Form1& form, int k, Control& target) {
    if (const auto points = fontSizeValue(form, k)) {
        target.setFontSize(*points);
    }
}

// Value k as a font name; an empty name cannot be set and leaves the name.
void takeFontName(const Form1& form, int k, Control& target) {
    if (const auto name = form.SetFileValue(k); name && !name->isEmpty()) {
        target.setFontName(*name);
    }
}

// Value k as a colour number (a whole number); anything else leaves the colour.
void takeBackColor(const Form1& form, int k, Control& target) {
    if (const auto v = form.SetFileValue(k)) {
        if (const auto colour = platform::runtime::cLng(*v)) {
            target.setBackColor(*colour);
        }
    }
}

void copyName(Control& target, const Control& source) {
    target.setFontName(source.fontName());
}

void copySize(Control& target, const Control& source, float factor = 1.0f) {
    target.setFontSize(source.fontSize() * factor);
}

// "size, name": the size first, then the name.
void copySizeAndName(Control& target, const Control& source) {
    copySize(target, source);
    copyName(target, source);
}

// "name, size".
void copyNameAndSize(Control& target, const Control& source) {
    copyName(target, source);
    copySize(target, source);
}

}  // namespace

void Form1::DesignEndOfStartupControls() {
    // Measuring labels of the subtitle, mini-window, typing and word-list fonts: one hidden line
    // of text each.
    const auto gauge = [](int index) {
        return Row{
            .index = index, .caption = u"点击", .autoSize = true, .visibility = Visibility::Hidden};
    };
    const Row labels[] = {
        gauge(55),
        // (56, the video panel's hover tip, is designed in its tip panel with the hover tips.)
        gauge(59),
        // The dictation box's least width: one capital letter.
        {.index = 60, .caption = u"A", .autoSize = true, .visibility = Visibility::Hidden},
        gauge(67),
        gauge(76),
        // The word-row background.
        {.index = 134},
        // The word-study heading's phonetic ("pron" bold) and meaning, beside the word (142).
        // Both under the word at its left (the start-up sets their tops).
        {.index = 143,
         .container = &VoiceModePicture,
         .place = Place{240, 840, 600, 300},
         .font = platform::forms::Font{QStringLiteral("pron"), 9.0f, true},
         .autoSize = true},
        {.index = 144,
         .container = &VoiceModePicture,
         .place = Place{240, 1200, 600, 300},
         .autoSize = true},
        gauge(152),
        // The second cover colour.
        {.index = 221, .visibility = Visibility::Hidden},
    };
    design::applyDesign(Label1, labels);
    // The Chinese sentence font and the mini window's fonts as designed; the two cover colours.
    SenChineseLabel.setFont({QStringLiteral("新宋体"), 10.5f});
    // The mini strip's word template (never shown: the word labels are its copies) and its
    // Chinese line, both black on the strip's colour.
    Label& miniWord = MiniEnglishTextLabel.add(0);
    miniWord.setContainer(&MiniModePicture);
    miniWord.setCaption(QStringLiteral("w"));
    miniWord.setFont({QStringLiteral("宋体"), 14.25f});
    miniWord.setBackStyle(0);
    miniWord.setForeColor(platform::forms::rgb(0, 0, 0));
    miniWord.move(0, 405, 150, 285);
    miniWord.setAutoSize(true);
    miniWord.setMousePointer(99);
    miniWord.setVisible(false);
    MiniChineseTextLabel.setContainer(&MiniModePicture);
    MiniChineseTextLabel.setFont({QStringLiteral("新宋体"), 10.5f});
    MiniChineseTextLabel.setBackStyle(0);
    MiniChineseTextLabel.setForeColor(platform::forms::rgb(0, 0, 0));
    MiniChineseTextLabel.setAutoSize(true);
    MiniChineseTextLabel.move(180, 810);
    Label1(220).setBackColor(platform::forms::rgb(0, 0, 255));
    Label1(221).setBackColor(platform::forms::rgb(255, 0, 0));
    // Templates of word fill's text lines, free spelling's letters and the word-list rows.
    // Transparent like the rest of the cue line: an empty cue stands one pixel wide and must leave
    // no mark on the panel, and a cue's text stands on the panel's colour.
    for (int i : {0, 1, 3}) {
        CurrentWordTextLabel.add(i).setContainer(&CurrentWordModePicture);
        CurrentWordTextLabel(i).setBackStyle(0);
    }
    for (auto* templates : {&Label4, &WordEnglishLabel, &WordPronLabel, &WordChineseLabel}) {
        templates->add(0).setVisible(false);
    }
    // Free spelling's measuring template: its right edge is where the first row of runs begins.
    Label4(0).setCaption(QStringLiteral("w"));
    Label4(0).setAutoSize(true);
    Label4(0).move(105, 8745);
    // The word-row background.
    Label1(134).setBackColor(platform::forms::rgb(240, 240, 240));
    // The word list's reset panel (45), hidden until the word list that holds it is built: on its
    // own it stood at the window's top-left corner.
    const Row panels[] = {
        {.index = 45, .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, panels);
    Picture7(45).setBackColor(platform::forms::rgb(240, 240, 240));
    DesignClosingControls();
}

void Form1::setfonts() {
    // The hint lines of the sentence panels, then the word panel's "中文：", which takes the
    // name with them and its size last.
    const float size = SenChineseLabel.fontSize();
    const QString name = SenChineseLabel.fontName();
    QList<Label*> lines;
    for (int i = 114; i <= 121; ++i) {
        lines << &Label1(i);
    }
    lines << &Label1(151) << &Label1(122);
    for (Label* line : lines) {
        line->setFontSize(size);
    }
    for (Label* line : lines) {
        line->setFontName(name);
    }
    Label1(144).setFontName(name);
    Label1(144).setFontSize(size);
}

void Form1::RestoreViewFontsAtStart() {
    const float r = DpiRatio;
    const bool firstYaHeiStart =
        !equalsOrUnevaluable(WinOrder, 0) && equalsOrUnevaluable(StartCount, 1);
    Label& chinese = SenChineseLabel;
    Label& english = SenWordLabel(0);

    // The Chinese sentence font; a first start with "微软雅黑" takes that font at 12 points.
    if (firstYaHeiStart) {
        chinese.setFontName(kYaHei);
        chinese.setFontSize(12 * r);
    } else {
        takeFontName(*this, 96, chinese);
        takeFontSize(*this, 95, chinese);
    }

    // The subtitle fonts; the first touch loads the subtitle window, hidden.
    Form15& subtitles = form15();
    takeFontSize(*this, 97, subtitles.Label1(0));
    takeFontName(*this, 98, subtitles.Label1(0));
    takeFontSize(*this, 99, subtitles.Label2);
    takeFontName(*this, 100, subtitles.Label2);

    // The word-row templates end on the rows' left margin.
    const float left = static_cast<float>(fwl.toVal()) * r - english.width();
    english.setLeft(left);
    for (Label* t : {&BackLabel(0), &ShowClickLabel(0), &WriteWordLabel(0), &OrderLabel(0),
                     &ClickWordLabel(0), &CurrentWordSenLabel(0)}) {
        t->setLeft(left);
    }
    copyName(CurrentWordTextLabel(1), chinese);  // row 1

    // The mini window's fonts; its Chinese name follows the rule of sub-step 1.
    takeFontSize(*this, 101, MiniEnglishTextLabel(0));
    takeFontName(*this, 102, MiniEnglishTextLabel(0));
    takeFontSize(*this, 103, MiniChineseTextLabel);
    if (firstYaHeiStart) {
        MiniChineseTextLabel.setFontName(kYaHei);
    } else {
        takeFontName(*this, 104, MiniChineseTextLabel);
    }

    // The word marking colour, as text.
    takeText(*this, 105, ToolColor);

    // Rows 2 to 11.
    Label& subtitleChinese = subtitles.Label2;
    copySizeAndName(Label1(55), subtitleChinese);
    copySizeAndName(Label1(53), chinese);
    copySizeAndName(Label1(57), english);
    copySizeAndName(Label4(0), english);
    copySizeAndName(Label1(76), MiniChineseTextLabel);
    for (Label* line : {&WriteSenChineseLabel, &ClickWordChineseLabel, &WriteWordChineseLabel}) {
        copySizeAndName(*line, chinese);
    }
    setfonts();
    copySizeAndName(VoiceChineseTextLabel, chinese);

    // The cover colours and their copies, the web dictionary and the kept value 110.
    takeBackColor(*this, 107, Label1(220));
    EnglishTextLabel(0).setBackColor(Label1(220).backColor());
    takeBackColor(*this, 108, Label1(221));
    takeText(*this, 109, DicIndex);
    // Never chosen: the first dictionary, the one a lookup then opens, is ticked.
    const auto item = DicIndex.toText().isEmpty() ? std::optional<int>(0) : indexOf(DicIndex);
    if (item && *item >= 0 && *item <= 3) {
        form2().WordDic(*item).setChecked(true);
    }
    takeText(*this, 110, GraLesson);
    const int chineseCover = Label1(221).backColor();
    ChinesePointLabel(0).setBackColor(chineseCover);
    ChineseTextLabel(0).setBackColor(chineseCover);
    for (int i : {114, 151, 115, 117, 119, 121, 122}) {
        Label1(i).setForeColor(chineseCover);
    }

    // The word card: its phonetic line in "pron" (the first touch loads the card, hidden),
    // row 12, and its three English word lines in "Arial".
    WordPictureForm& card = wordPictureForm();
    card.WordPronTextLabel.setFontName(QStringLiteral("pron"));
    copyName(Label1(152), english);
    for (int i : {153, 158, 161}) {
        card.Label1(i).setFontName(QStringLiteral("Arial"));
    }

    // Rows 13 to 16, with the video panel's hover tip in "Times New Roman".
    copyName(RecordWordLabel(0), english);
    Label1(56).setFontName(QStringLiteral("Times New Roman"));
    copyName(Label1(142), english);
    copySize(Label1(142), english, 1.458f);
    copySize(Label1(143), english, 0.55f);
    copyName(CueWordTextLabel, english);

    // The sentence numbers of the full text.
    if (equalsOrUnevaluable(WinOrder, 1)) {
        SenNumLabel(0).setFontName(QStringLiteral("Arial"));
        SenNumLabel(0).setFontSize(11 * r);
    } else {
        SenNumLabel(0).setFontName(QStringLiteral(u"新宋体"));
        SenNumLabel(0).setFontSize(10.5f * r);
        SenNumLabel(0).setLeft(SenNumLabel(0).left() + 30 * r);
    }

    // Rows 17 to 22, then the word-study heading and the panel below it.
    for (Label* t : {&CurrentWordTextLabel(0), &CurrentWordTextLabel(3), &ClickWordLabel(0),
                     &WriteWordLabel(0)}) {
        copyName(*t, english);
    }
    copyNameAndSize(WriteWordText, english);
    copyName(Text1(2), WriteWordText);
    copyName(Text1(3), WriteWordText);
    Label1(143).setTop(Label1(142).top() + Label1(142).height() + 90 * r);
    Label1(144).setTop(Label1(143).top() + Label1(143).height() + 150 * r);
    SelectModePicture.setTop(Label1(144).top());
    SetCnTop();

    // The word labels of the word-study sentence, ending on the rows' left margin.
    copySize(RecordWordLabel(0), english, 0.79f);
    RecordWordLabel(0).setLeft(static_cast<float>(fwl.toVal()) * r - RecordWordLabel(0).width());

    // Rows 23 to 33.
    copyName(CurrentWordSenLabel(0), english);
    copyNameAndSize(CurrentWordWriteText, english);
    for (Label* t : {&OrderLabel(0), &ShowClickLabel(0), &BackLabel(0)}) {
        copyName(*t, english);
    }
    copyName(BackText, english);
    copyName(WriteSenEnglishLabel, english);
    copyName(RichTextBox2, english);
    copyNameAndSize(WriteText, english);
    copyName(Label1(67), english);
    copySizeAndName(Label1(59), WriteWordText);
    copySizeAndName(Label1(60), WriteWordText);

    // The subtitle window stays loaded, out of sight.
    subtitles.load();
    subtitles.setVisible(false);
}

}  // namespace Didede
