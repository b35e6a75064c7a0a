// The star level and the vocabulary class of the current word, and where they show: the word
// card, the word panel, word fill, the cue strip of the typing exercises, the new-word list and
// the small level window Form26 that follows the word being typed in the dictation and the reverse
// dictation. The lists come from Form4 (three star lists, seven class lists, each "$" word "$"
// ...), and the first list of each kind that holds WordLemma wins; level and class are independent.
// The tips explain a star level, a class and the three word kinds in a message box.
#include <algorithm>

#include "Didede/dictionary/word_list_menu_p.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form4.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::Image;
using platform::forms::Label;
using platform::forms::MsgBox;
using platform::forms::vbInformation;
using platform::forms::vbOKOnly;
using platform::runtime::equalsOrUnevaluable;

namespace {

// A star level: its list, the text the tips read, its pictures (card, cue strip, panels and the
// level window) and the level window's caption.
struct StarLevel {
    QString Form4::*list;
    const char16_t* text;
    const char16_t* cardPicture;
    const char16_t* cuePicture;
    const char16_t* panelPicture;
    const char16_t* caption;
};
constexpr StarLevel kStarLevels[] = {
    {&Form4::WordLevel3, u"三星级单词", u"\\Bitmap\\word3.bmp", u"\\Bitmap\\wordcue3.bmp",
     u"\\Bitmap\\word3.gif", u"3星"},
    {&Form4::WordLevel2, u"二星级单词", u"\\Bitmap\\word2.bmp", u"\\Bitmap\\wordcue2.bmp",
     u"\\Bitmap\\word2.gif", u"2星"},
    {&Form4::WordLevel1, u"一星级单词", u"\\Bitmap\\word1.bmp", u"\\Bitmap\\wordcue1.bmp",
     u"\\Bitmap\\word1.gif", u"1星"},
};

// A vocabulary class: its list, its badge and the tip that explains it.
struct WordClass {
    QString Form4::*list;
    const char16_t* caption;
    const char16_t* tip;
};
constexpr WordClass kWordClasses[] = {
    {&Form4::WordSort1, u"(初中)", u"当前单词为初中英语词汇（词汇量1500左右）"},
    {&Form4::WordSort2, u"(高中)", u"当前单词为高中英语词汇（词汇量3500左右）"},
    {&Form4::WordSort3, u"(四级)", u"当前单词为大学英语四级词汇（词汇量4500左右）"},
    {&Form4::WordSort4, u"(六级)", u"当前单词为大学英语六级词汇（词汇量6000左右）"},
    {&Form4::WordSort5, u"(雅思)", u"当前单词为雅思词汇（词汇量7000-8000）"},
    {&Form4::WordSort6, u"(托福)", u"当前单词为托福词汇（词汇量8000-10000）"},
    {&Form4::WordSort7, u"(GRE)", u"当前单词为GRE(美国研究生入学考试)词汇（词汇量10000以上）"},
};

// The width a mark without a picture keeps, in twips and not scaled.
constexpr float kEmptyMarkWidth = 15;

// Loads a picture of the program folder into a mark that takes the picture's size. A missing or
// unreadable file leaves the mark empty.
void loadMark(Image& mark, const char16_t* picture) {
    mark.setStretch(false);
    mark.setPicture(platform::files::resolve(QString::fromUtf16(picture)));
}

}  // namespace

void Form1::DesignWordLevelMarks() {
    using design::Place;
    using design::Row;
    using design::Visibility;
    // The star pictures of the word panel (64, beside the word), of word fill (66, before its
    // class badge), of the new-word list (67, in the list's level box) and of the cue strip (68).
    // Each takes the size of its picture; without a level it holds none.
    const Row stars[] = {
        {.index = 64,
         .container = &VoiceModePicture,
         .place = Place{3360, 330, 240, 240},
         .visibility = Visibility::Hidden},
        {.index = 66,
         .container = &CurrentWordModePicture,
         .place = Place{6300, 120, 240, 240},
         .visibility = Visibility::Hidden},
        {.index = 67, .container = &Picture7(61), .place = Place{60, 60, 240, 240}},
        {.index = 68, .container = &WordCuePicture, .place = Place{120, 1140, 240, 240}},
    };
    design::applyDesign(IconImage, stars);
    // The class badge of the cue strip (66); the new-word list's (67) is the box the page design
    // makes, which the list's rows place. Each holds one label at its left edge, as the word
    // panel's badge does, since each badge is only a little wider than the word panel's tag.
    const Row badges[] = {
        {.index = 66, .container = &WordCuePicture, .place = Place{450, 1110, 810, 270}},
    };
    design::applyDesign(Picture7, badges);
    Picture7(66).setBorderStyle(0);
    const Row classes[] = {
        {.index = 274,
         .container = &Picture7(66),
         .place = Place{0, 45},
         .autoSize = true,
         .transparent = true},
        {.index = 275,
         .container = &Picture7(67),
         .place = Place{0, 45},
         .autoSize = true,
         .transparent = true},
    };
    design::applyDesign(Label1, classes);
}

void Form1::SetWordLevel() {
    const float r = DpiRatio;
    const bool yaHei = !equalsOrUnevaluable(WinOrder, 0);
    Form4& lists = form4();
    WordPictureForm& card = wordPictureForm();
    Form26& window = form26();
    const QString word = WordLemma.toText();

    // 1. Every mark emptied: no level text, no picture, the empty width.
    for (QString& level : Label7) {
        level.clear();
    }
    window.Label2.setCaption(QString());
    // The new-word list's star (IconImage(67)) stands in the badges beside a clicked row (the
    // study count's among them): while they show it keeps that row's word, whatever word the card
    // shows since.
    const bool rowBadgeShown = Picture7(71).isVisible();
    Image* const marks[] = {
        &card.IconImage(60), &card.IconImage(61), &card.IconImage(62),
        &card.IconImage(63), &IconImage(68),      &window.IconImage(68),
        &IconImage(64),      &IconImage(66),      rowBadgeShown ? nullptr : &IconImage(67)};
    for (Image* mark : marks) {
        if (mark == nullptr) {
            continue;
        }
        mark->setPicture(QString());
        mark->setWidth(kEmptyMarkWidth);
    }
    window.Label2.setWidth(kEmptyMarkWidth);
    for (int i = 60; i <= 63; ++i) {
        card.IconImage(i).setVisible(false);
    }
    for (int i = 0; i <= 2; ++i) {
        card.Picture7(i).setVisible(false);
    }

    // 2. The star level: the first star list that holds the word.
    for (const StarLevel& level : kStarLevels) {
        if (wordListHolds(lists.*level.list, word)) {
            Label7[0] = QString::fromUtf16(level.text);
            loadMark(card.IconImage(60), level.cardPicture);
            card.IconImage(60).setVisible(true);
            loadMark(IconImage(68), level.cuePicture);
            loadMark(window.IconImage(68), level.panelPicture);
            window.Label2.setCaption(QString::fromUtf16(level.caption));
            for (int i : {64, 66, 67}) {
                if (i != 67 || !rowBadgeShown) {
                    loadMark(IconImage(i), level.panelPicture);
                }
            }
            break;
        }
    }

    // 3. The class: the first class list that holds the word.
    Label1(272).setCaption(QString());
    for (const WordClass& c : kWordClasses) {
        if (wordListHolds(lists.*c.list, word)) {
            Label1(272).setCaption(QString::fromUtf16(c.caption));
            break;
        }
    }

    // 4. The class badges: the word panel's fits its label; the card, word fill and the cue strip
    // copy it; the level window's reads "初中/" before the count, or "初中" without a star.
    const QString tag = Label1(272).caption();
    Picture7(64).setWidth(Label1(272).width() + (yaHei ? 45 : 15) * r);
    card.Label1(272).setCaption(tag);
    Label1(273).setCaption(tag);
    Label1(274).setCaption(tag);
    card.Picture7(64).setWidth(Picture7(64).width());
    // The card placed its badge before its stars took this word's picture: the badge follows
    // them again, as the card's layout puts it, so that it never covers them.
    const Image& cardStars = card.IconImage(60);
    if (cardStars.isVisible()) {
        card.Picture7(64).setLeft(cardStars.left() + cardStars.width() + 30 * r);
    }
    QString windowTag = tag.mid(1);
    windowTag.remove(QLatin1Char(')'));
    windowTag += QLatin1Char('/');
    if (windowTag == QLatin1String("/")) {
        windowTag.clear();
    }
    if (window.Label2.caption().isEmpty()) {
        windowTag.remove(QLatin1Char('/'));
    }
    window.Label1(274).setCaption(windowTag);
    Picture7(66).setWidth(Picture7(64).width());
    window.Picture7(66).setWidth(window.Label1(274).width());

    // 5. The study-count strips open for a new word.
    const bool newWord = !bmf.toText().isEmpty();
    if (newWord) {
        Picture7(58).setWidth(800 * r);
        window.Picture7(58).setWidth((window.Label1(168).isVisible() ? 670 : 400) * r);
    } else {
        Picture7(58).setWidth(15 * r);
        window.Picture7(58).setWidth(15 * r);
    }

    // 6. The cue strip and the level window: badge after the stars, count strip after the badge.
    const bool starred = card.IconImage(60).isVisible();
    const Image& cueStars = IconImage(68);
    Picture7(66).setLeft(cueStars.left() + cueStars.width() + (starred ? 90 : -60) * r);
    window.Picture7(66).setLeft(window.Label2.left() + window.Label2.width());
    Picture7(58).setLeft(Picture7(66).left() + Picture7(66).width() - 185 * r);
    window.Picture7(58).setLeft(window.Picture7(66).left() + window.Picture7(66).width());
    Label1(168).setLeft(Label1(163).left() + Label1(163).width() + 30 * r);
    window.Label1(168).setLeft(window.Label1(163).left() + window.Label1(163).width() + 30 * r);
    Picture7(66).setTop(cueStars.top() - 15 * r);
    window.Picture7(66).setTop(window.Label2.top() + (yaHei ? 15 : -15) * r);

    // 7. The panels: their stars only with a level, word fill's badge and count strip after them.
    IconImage(64).setVisible(starred);
    IconImage(66).setVisible(starred);
    Picture7(65).setWidth(Picture7(64).width());
    const Image& fillStars = IconImage(66);
    Picture7(65).setLeft(fillStars.left() + fillStars.width() +
                         (fillStars.isVisible() ? 60 : -90) * r);
    Picture7(65).setTop(fillStars.top());
    // Over the tag's end, but never left of the stars' place: a word without a star or a class
    // (one the learner added) leaves the tag narrow, and the strip stood over the panel's border.
    Picture7(47).setLeft(
        std::max(Picture7(65).left() + Picture7(65).width() - 180 * r, fillStars.left()));
    // The strip's width follows the tick where it stands now, before the tick moves.
    Picture7(47).setWidth(Label1(158).left() + Label1(158).width() + 90 * r);
    Picture7(47).setTop(Picture7(65).top() - 30 * r);
    Label1(158).setLeft(Label1(157).left() + Label1(157).width() + 30 * r);

    // 8. The level window laid out.
    SetLevelPicture();
}

void Form1::SetLevelPicture() {
    const float r = DpiRatio;
    Form26& w = form26();
    platform::forms::PictureBox& tagBox = w.Picture7(66);
    platform::forms::PictureBox& counts = w.Picture7(58);
    // No star while the caption keeps the width the reset gave it; no class without a class text.
    const bool noStar = w.Label2.width() == kEmptyMarkWidth;

    // 1. Stars, caption and class box shown, the count strip after the box.
    w.IconImage(68).setVisible(true);
    w.Label2.setVisible(true);
    tagBox.setVisible(true);
    tagBox.setLeft(w.Label2.left() + w.Label2.width());
    counts.setLeft(tagBox.left() + tagBox.width());
    counts.setVisible(true);
    w.Label1(168).setLeft(w.Label1(163).left() + w.Label1(163).width() + 30 * r);

    // 2. Neither: "无分级" in a box at the window's left edge.
    if (noStar && w.Label1(274).caption().isEmpty()) {
        w.Label1(274).setCaption(QStringLiteral("无分级"));
        tagBox.setWidth(w.Label1(274).width() + 30 * r);
        tagBox.setLeft(30 * r);
        counts.setLeft(tagBox.left() + tagBox.width());
    }
    // 3. A class without a star: the box at the left edge.
    if (noStar && !w.Label1(274).caption().isEmpty()) {
        tagBox.setLeft(30 * r);
        counts.setLeft(tagBox.left() + tagBox.width());
    }
    // 4. A star without a class: the box closed, the count strip just after it.
    if (!noStar && w.Label1(274).caption().isEmpty()) {
        counts.setLeft(tagBox.left() + 15 * r);
        tagBox.setWidth(15 * r);
    }

    // 5. The count strip opens for a new word, wider with the mastered tick.
    if (!bmf.toText().isEmpty()) {
        counts.setWidth((w.Label1(168).isVisible() ? 670 : 400) * r);
    } else {
        counts.setWidth(15 * r);
    }

    // 6. The window ends after the strip; its border follows.
    w.setWidth(counts.left() + counts.width() + 15 * r);
    w.Shape1.move(0, 0, w.width(), w.height());
}

void Form1::WordLevelTimer(int index) {
    const float r = DpiRatio;
    Timer25(index).setEnabled(false);
    Form26& window = form26();
    switch (index) {
        case 48: {
            // The dictation: the word of the word box, read when the delay ends.
            CueWordIndex = WriteWordIndex;
            SenWordIndex = CueWordIndex;
            GetWordToken();
            CurrentWord = WordLemma;
            FindCurrentWord();
            window.setLeft(left() + SenModePicture.left() + WriteWordText.left() + 15 * r);
            window.setTop(top() + SenModePicture.top() + WriteWordText.top() +
                          WriteWordText.height() / 2 - window.height() / 2);
            // It opens by itself at each word: the keyboard stays in the word box.
            if (TM50.toText() == QStringLiteral("1")) {
                window.showWithoutActivation(this);
            }
            SetFoc();
            SetWordLevel();
            WordStudyAdd();
            SetLevelPicture();
            break;
        }
        case 49: {
            // The reverse dictation: a blank's word is looked up once per visit.
            const platform::runtime::Variant blank = BackIndex;
            const auto inSentence = platform::runtime::compare(blank, SenWordCount);
            const bool within = inSentence && *inSentence <= 0;
            if (within && platform::runtime::differsOrUnevaluable(blank, BackLayoutIndex)) {
                CueWordIndex = blank;
                SenWordIndex = CueWordIndex;
                GetWordToken();
                CurrentWord = WordLemma;
                FindCurrentWord();
                if (TM51.toText() == QStringLiteral("1")) {
                    window.show(this);
                }
                SetFoc();
                SetWordLevel();
                WordStudyAdd();
                SetLevelPicture();
                // Centred above the blank at its final width.
                SetBackXY();
            }
            BackLayoutIndex = blank;
            break;
        }
        default:
            // 50 (the reverse dictation left) and 53 (an exam's dictation over).
            window.hide();
            break;
    }
}

void Form1::skl() {
    wordPictureForm().hide();
    VoicePause();
    const struct {
        const char16_t* level;
        const char16_t* tip;
    } tips[] = {
        {u"三星级单词", u"三星级单词：单词表中要求听、说、认读的单词"},
        {u"二星级单词", u"二星级单词：单词表中仅作听、说要求的单词"},
        {u"一星级单词", u"一星级单词：单词表之外的普通单词"},
    };
    for (const auto& t : tips) {
        if (Label7[0] == QStringView(t.level)) {
            MsgBox(QString::fromUtf16(t.tip), vbOKOnly | vbInformation, QStringLiteral("提示"));
            return;
        }
    }
}

void Form1::msl() {
    const QString clicked = CurrentWordLevel.toText();
    for (const WordClass& c : kWordClasses) {
        if (clicked == QStringView(c.caption)) {
            MsgBox(QString::fromUtf16(c.tip), vbOKOnly | vbInformation, QStringLiteral("提示"));
            return;
        }
    }
}

void Form1::WordHelp() {
    static const char16_t* const kLines[] = {
        u"“单词浏览”和“句子填空”界面中所选单词的类型：",
        u"",
        u"【生词】",
        u"课文中高亮显示的单词为默认生词（与课文下方生词列表中的单词相同），如需添加生词请在“全文浏"
        u"览”界面中Ctrl+鼠标右键点击设置。",
        u"显示方式：通过“上一词”、“下一词”按钮切换显示。",
        u"",
        u"【用户指定】",
        u"正在进行点击操作的单词，例如：当前界面（“单词浏览”或“句子填空”）中点击指定的单词；“全文浏"
        u"览”或“听辨句子”等界面中正在查词或点击的单词。",
        u"显示方式：当前界面中直接点击指定，或在其他界面进行了单词点击操作后，进入当前界面时将会显"
        u"示"
        u"所点击的单词。",
        u"",
        u"【系统指定】",
        u"如果当前句子中既没有生词，也没有进行查词或点击操作，系统会自动指定一个单词为当前单词。",
        u"显示方式：进入“单词浏览”或“句子填空”界面时自动显示。",
    };
    QStringList lines;
    for (const char16_t* line : kLines) {
        lines << QString::fromUtf16(line);
    }
    MsgBox(lines.join(QStringLiteral("\r\n")), vbOKOnly | vbInformation, QStringLiteral("说明"));
}

void MarkListRowLevel(Form1& f, const QString& word) {
    Form4& lists = form4();
    Label& caption = f.Label1(270);
    Image& stars = f.IconImage(67);
    caption.setCaption(QStringLiteral("当前单词无分级"));
    stars.setPicture(QString());
    stars.setWidth(kEmptyMarkWidth);
    f.Picture7(61).setVisible(false);
    for (const StarLevel& level : kStarLevels) {
        if (wordListHolds(lists.*level.list, word)) {
            caption.setCaption(QString::fromUtf16(level.text));
            loadMark(stars, level.panelPicture);
            f.Picture7(61).setVisible(true);
            break;
        }
    }
    Label& tag = f.Label1(275);
    tag.setCaption(QString());
    for (const WordClass& c : kWordClasses) {
        if (wordListHolds(lists.*c.list, word)) {
            tag.setCaption(QString::fromUtf16(c.caption));
            break;
        }
    }
    const bool yaHei = !equalsOrUnevaluable(f.WinOrder, 0);
    f.Picture7(67).setWidth(tag.width() + (yaHei ? 45 : 15) * f.DpiRatio);
}

}  // namespace Didede
