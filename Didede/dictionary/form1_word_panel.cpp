// The word study panel (mode 6): one word at a time, large, with its phonetic, its meaning (shown,
// covered by "■" until clicked, or as four meanings to choose from), its level marks, its kind
// ("用户指定", "生词", "系统指定"), its place among the lesson's new words, the sentence with the
// word marked, the sentence's Chinese, the word's picture when "\Picture\<word>.jpg" exists and
// the dictionary entry. WordView refreshes it for the current word from any mode; SetCnTop lays
// it out from top to bottom; the panel's buttons step and read; its own mouse handlers pause, step
// and return.
#include <algorithm>
#include <array>

#include <QFile>

#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/layout_rules_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;
using platform::runtime::equalsOrUnevaluable;

namespace {

constexpr int kArrowPointer = 1;
constexpr int kCustomPointer = 99;
const QString kUntested = QStringLiteral("（未测试）");

float rightOf(const platform::forms::Control& c) {
    return c.left() + c.width();
}
float bottomOf(const platform::forms::Control& c) {
    return c.top() + c.height();
}

// True when `word` can stand as one file name in a folder of the program: no separator, no
// parent step, no drive, no control character.
bool isOnePathComponent(const QString& word) {
    if (word.isEmpty() || word == QLatin1String(".") || word == QLatin1String("..")) {
        return false;
    }
    for (QChar c : word) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20) {
            return false;
        }
    }
    return !word.contains(QLatin1String(".."));
}

// The cover of a meaning of n characters: n "■", each a place where the line may wrap (a zero
// width space between them), so that a long cover breaks at the panel's edge as the meaning does.
QString meaningMaskFor(const QString& meaning) {
    QString mask;
    mask.reserve(meaning.size() * 2);
    for (qsizetype i = 0; i < meaning.size(); ++i) {
        if (i > 0) {
            mask += QChar(0x200B);
        }
        mask += QChar(u'■');
    }
    return mask;
}

// The meaning line, or its cover, wraps at the panel's edge instead of running past it: measured
// on one line, the wider of the two decides, so that a click that swaps them keeps them inside.
void fitMeaningLine(Form1& f) {
    platform::forms::Label& line = f.Label1(144);
    const float room = f.VoiceModePicture.width() - line.left() - 300 * f.DpiRatio;
    const QString shown = line.caption();
    line.setWordWrap(false);
    float widest = 0;
    for (const QString& text : {f.MeaningMask, wordPictureForm().WordChineseTextLabel.caption()}) {
        line.setCaption(text);
        widest = std::max(widest, line.width());
    }
    line.setCaption(shown);
    if (widest > room && room > 0) {
        line.setWidth(room);
        line.setWordWrap(true);
    }
}

// The slot (1 to 4) of each option (1 to 4) for the draw r: the right meaning, option 1, lands in
// slot r.
constexpr std::array<std::array<int, 4>, 4> kOptionSlots = {{
    {1, 2, 3, 4},  // r = 1: options 1 2 3 4
    {2, 1, 3, 4},  // r = 2: options 2 1 3 4
    {3, 4, 1, 2},  // r = 3: options 3 4 1 2
    {4, 1, 2, 3},  // r = 4: options 2 3 4 1
}};

}  // namespace

void Form1::IntoRecord() {
    Text1(3).setText(QString());
    SpellLetterCount = 0;
    SetFoc();
    SenWordIndex = LessonWordIndex.toVal() - SenWordOffset.toVal();
    GetWordToken();
    CurrentWord = WordLemma;
    FindCurrentWord();
    ReadWord();
    // The dictionary entry a moment later.
    Timer25(38).setEnabled(true);
}

void Form1::IntoWordMode() {
    SenWordIndex = LessonWordIndex.toVal() - SenWordOffset.toVal();
    GetWordToken();
    CurrentWord = WordLemma;
    FindCurrentWord();
    if (form2().CurrentWordRead.isChecked()) {
        ReadWord();
    }
}

void Form1::WordChoiceOptions() {
    // The word's own meaning and those of the entries three, six and nine places on, each
    // different; a word without four different meanings is not offered as a test.
    const QStringList options = dictionary::meaningChoiceOptions(WordData, WordLemma.toText());
    ChoiceOffered = options.size() == 4;
    for (int option = 1; option <= 4; ++option) {
        Label5(option).setCaption(ChoiceOffered ? options.at(option - 1) : QString());
        Label5(option).setForeColor(platform::forms::rgb(0, 0, 0));
        Label5(option).setVisible(ChoiceOffered);
        Image4(option).setVisible(ChoiceOffered);
    }

    // The order: the right meaning in slot r of four, drawn from the clock-seeded generator.
    const float r = DpiRatio;
    platform::runtime::randomize();
    const int draw = 1 + static_cast<int>(4 * platform::runtime::rnd());
    const bool yaHei = Label8(1).fontName() == QStringLiteral("微软雅黑");
    // The slots below the panel's frame line, which would cut the first option's text.
    static constexpr float kSlotTops[] = {150, 550, 950, 1350};
    const QString radio = platform::files::resolve(QStringLiteral("\\Bitmap\\option_0.bmp"));
    for (int option = 1; option <= 4; ++option) {
        const int slot = kOptionSlots[std::clamp(draw, 1, 4) - 1][option - 1];
        const float top = (kSlotTops[slot - 1] - (yaHei ? 45 : 0)) * r;
        Label5(option).setTop(top);
        Image4(option).setPicture(radio);
        Image4(option).setTop(top + (yaHei ? 60 * r : 0));
    }
}

void Form1::WordView() {
    const float r = DpiRatio;
    const bool panelMode = equalsOrUnevaluable(ModeIndex, 6);
    WordPictureForm& card = wordPictureForm();
    // 1-2. The word marked in the panel's sentence, the word itself on the panel and the choice.
    const int write = static_cast<int>(CurrentWriteIndex.toVal());
    if (RecordWordLabel.isLoaded(write)) {
        RecordWordLabel(write).setForeColor(static_cast<int>(ToolColor.toVal()));
    }
    for (int i : {142, 320}) {
        Label1(i).setCaption(QString());
        Label1(i).setCaption(WordLemma.toText());
    }
    // 3-7. The meaning choice: only new words are tested.
    Label5(1).setBorderStyle(0);
    SetUntestedWordTips();
    Picture7(82).setVisible(bmf.toText().isEmpty());
    IconImage(63).setVisible(false);
    IconImage(71).setVisible(false);
    Picture7(81).setVisible(false);
    WordChoiceOptions();
    Picture7(78).setTop(1750 * r);
    // The tip under the results, in the place of the answer's notice: "再次测试" stands in the
    // results' own row.
    Picture7(82).setTop(bottomOf(Picture7(78)) + 90 * r);
    // Only a word that is tested can lack the options of its test.
    if (!ChoiceOffered && !bmf.toText().isEmpty()) {
        ShowChoiceNotOffered();
    }
    // 8. The level marks and the layout, before the texts below change.
    SetWordLevel();
    SetCnTop();
    // 9-11. Phonetic, meaning, the word read, the place among the new words.
    Label1(143).setCaption(QLatin1Char('[') + card.WordPronTextLabel.caption() + QLatin1Char(']'));
    Label1(144).setCaption(card.WordChineseTextLabel.caption());
    if (panelMode) {
        ReadWord();
    }
    Label1(147).setCaption(Label1(49).caption());
    // 12. The icons beside the word.
    platform::forms::Image& beside = IconImage(33);
    const platform::forms::Label& word = Label1(142);
    beside.setLeft(rightOf(word) + 45 * r);
    beside.setTop(word.top() + word.height() / 2 - beside.height() / 2 + 30 * r);
    IconImage(64).setTop(beside.top() + 30 * r);
    Picture7(63).setTop(IconImage(64).top() - 90 * r);
    IconImage(64).setLeft(rightOf(beside) + 60 * r);
    // 13. The spelling box empty.
    Text1(3).setText(QString());
    SpellLetterCount = 0;
    // 14. The kind of word.
    const int senWord = static_cast<int>(SenWordIndex.toVal());
    QString kind = QStringLiteral("系统指定");
    if (ClickWordIndex.toVal() > 0) {
        kind = QStringLiteral("用户指定");
    } else if (SenWordLabel.isLoaded(senWord) &&
               SenWordLabel(senWord).foreColor() == static_cast<int>(WordColor.toVal())) {
        kind = QStringLiteral("生词");
    }
    Label1(150).setCaption(kind);
    // The kind reads on from its caption "当前单词：".
    Label1(150).setLeft(rightOf(Label1(11)));
    IconImage(2).setLeft(rightOf(Label1(150)) + 45 * r);
    // 15-18. The cover of the meaning, the sub-view, the phrase's card and the entry.
    MeaningMask = meaningMaskFor(Label1(144).caption());
    WordChineseSet();
    if (panelMode) {
        const QString shown = Label1(142).caption();
        if (shown.contains(QLatin1Char(' ')) || shown.contains(QLatin1Char('-'))) {
            WordPictureSet();
        }
        CurrentDic = CurrentWord;
        FindDic();
    }
    WordChineseSet();
    // 19. The entry down to the button bar.
    if (panelMode) {
        const float height =
            layout::heightAboveButtonBar(VoiceModePicture.height(), RichTextBox5.top(), 590, r);
        if (height > 0) {
            RichTextBox5.setHeight(height);
        }
    }
}

void Form1::WordChineseSet() {
    Form2& m = form2();
    if (m.WordLate(0).isChecked()) {
        Label1(144).setForeColor(platform::forms::rgb(0, 0, 0));
        Label1(144).setMousePointer(kArrowPointer);
        Label1(144).setCaption(wordPictureForm().WordChineseTextLabel.caption());
        RichTextBox5.setVisible(true);
        Picture7(62).setVisible(true);
        VoiceChineseTextLabel.setVisible(true);
        VoiceChineseTextLabel.setMousePointer(kArrowPointer);
        Label1(151).setVisible(false);
    } else if (m.WordLate(1).isChecked()) {
        // Covered in the cover colour until clicked.
        Label1(144).setForeColor(Label1(221).backColor());
        Label1(144).setMousePointer(kCustomPointer);
        Label1(144).setCaption(MeaningMask);
        VoiceChineseTextLabel.setVisible(false);
        VoiceChineseTextLabel.setMousePointer(kCustomPointer);
        Label1(151).setVisible(true);
        RichTextBox5.setVisible(false);
        Picture7(62).setVisible(false);
    }
    // A meaning on two lines moves the spelling row and the sentence under it down.
    SetCnTop();
}

void Form1::SetCnTop() {
    const float r = DpiRatio;
    const bool yaHei = !equalsOrUnevaluable(WinOrder, 0);
    // 1. The class badges only with a class.
    const bool hasClass = !Label1(272).caption().isEmpty();
    Label1(272).setVisible(hasClass);
    Picture7(64).setVisible(hasClass);
    wordPictureForm().Picture7(64).setVisible(hasClass);
    Picture7(65).setVisible(hasClass);
    // 2. The class badge after the stars.
    const platform::forms::Image& stars = IconImage(64);
    Picture7(64).setTop(stars.top() - 15 * r);
    Picture7(64).setLeft(rightOf(stars) + (stars.isVisible() ? 75 : -60) * r);
    // 3. The new-word badge over the class badge's end, but its "*" after the class's text: a
    // class label as wide as its badge ran under the mark.
    platform::forms::PictureBox& badge = Picture7(48);
    Label1(160).setLeft((yaHei ? 60 : 90) * r);
    float badgeLeft = rightOf(Picture7(64)) - 180 * r;
    if (Picture7(64).isVisible()) {
        badgeLeft = std::max(
            badgeLeft, Picture7(64).left() + rightOf(Label1(272)) + 15 * r - Label1(160).left());
    }
    badge.setLeft(badgeLeft);
    badge.setTop(Picture7(64).top() - 15 * r);
    Label1(162).setLeft((yaHei ? 210 : 255) * r);
    Label1(161).setLeft(rightOf(Label1(162)) + 30 * r);
    badge.setWidth(rightOf(Label1(161)) + 90 * r);
    // 4. The return notice after the marks.
    platform::forms::PictureBox& notice = Picture7(63);
    notice.setLeft((Picture7(64).isVisible() ? rightOf(Picture7(64)) : rightOf(stars)) + 90 * r);
    if (badge.isVisible()) {
        notice.setLeft(std::max(notice.left() + badge.width(), rightOf(badge) + 90 * r));
    }
    // The meaning inside the panel, wrapped at its present width.
    fitMeaningLine(*this);
    // 5. The spelling row under the meaning: its caption "拼写单词：", then the box with its line,
    // its clear icon and its notice, which keep their places after the box.
    Picture7(11).setTop(bottomOf(Label1(144)) + 75 * r);
    platform::forms::TextBox& box = Text1(3);
    platform::forms::Label& caption = Label1(146);
    caption.setTop(box.top() + (box.height() - caption.height()) / 2);
    if (const float shift = rightOf(caption) + 60 * r - box.left(); shift != 0) {
        for (platform::forms::Control* c :
             {static_cast<platform::forms::Control*>(&box),
              static_cast<platform::forms::Control*>(&Picture7(40)),
              static_cast<platform::forms::Control*>(&IconImage(32)),
              static_cast<platform::forms::Control*>(&Picture7(10))}) {
            c->setLeft(c->left() + shift);
        }
    }
    // 6. The sentence's words, a lower-case word that passes the edge on a new line.
    RecordWordLabel(0).setTop(bottomOf(Picture7(11)) + 60 * r);
    const int words = std::max(0, static_cast<int>(SenWordCount.toVal()));
    const float edge = VoiceModePicture.width() - 500 * r;
    for (int i = 1; i <= words && RecordWordLabel.isLoaded(i); ++i) {
        platform::forms::Label& label = RecordWordLabel(i);
        const platform::forms::Label& before = RecordWordLabel(i - 1);
        label.setTop(before.top());
        label.setLeft(rightOf(before));
        const QString caption = label.caption();
        const QChar last = caption.isEmpty() ? QChar() : caption.back();
        if (rightOf(label) > edge && last >= u'a' && last <= u'z') {
            label.setTop(bottomOf(before));
            label.setLeft(RecordWordLabel(1).left());
        }
    }
    // 7. The entry's width (its height once its top is known, below).
    RichTextBox5.setWidth(VoiceModePicture.width() - RichTextBox5.left() - 120 * r);
    // 8-9. The Chinese under the words, the picture frame under the Chinese.
    const int lastWord = RecordWordLabel.isLoaded(words) ? words : 0;
    VoiceChineseTextLabel.setTop(bottomOf(RecordWordLabel(lastWord)) + 90 * r);
    platform::forms::PictureBox& frame = Picture7(99);
    frame.setTop(bottomOf(VoiceChineseTextLabel) + 240 * r);
    frame.setWidth(RichTextBox5.width());
    platform::forms::Image& picture = IconImage(81);
    picture.setTop(bottomOf(frame) + 60 * r);
    // 10. The word's picture when the word can name a file and the file reads as a picture.
    const QString word = Label1(142).caption();
    QString file;
    if (isOnePathComponent(word)) {
        file =
            platform::files::resolve(QStringLiteral("\\Picture\\") + word + QStringLiteral(".jpg"));
    }
    picture.setPicture(file.isEmpty() || !QFile::exists(file) ? QString() : file);
    if (picture.picture().isEmpty()) {
        picture.setHeight(15);
        frame.setVisible(false);
        Picture7(62).setTop(bottomOf(picture) - 375 * r);
    } else {
        picture.setHeight(height() / 5);
        picture.setWidth(picture.height() * 1.33f);
        frame.setVisible(true);
        Picture7(62).setTop(bottomOf(picture) + 60 * r);
    }
    // 11-12. The entry's header and the entry under it; the header lines from the middle.
    Picture7(62).setWidth(RichTextBox5.width());
    RichTextBox5.setTop(bottomOf(Picture7(62)) - 30 * r);
    for (int i : {70, 80}) {
        IconImage(i).setWidth(Picture7(62).width() / 2);
        IconImage(i).setLeft(Picture7(62).width() / 2);
    }
    // 13. The entry down to the button bar from where it now starts: sized before its top moved
    // (a taller window draws a taller word picture above it), it ran over the bar's buttons.
    if (equalsOrUnevaluable(ModeIndex, 6)) {
        const float height =
            layout::heightAboveButtonBar(VoiceModePicture.height(), RichTextBox5.top(), 590, r);
        if (height > 0) {
            RichTextBox5.setHeight(height);
        }
    }
}

void Form1::VoiceModeCommand_Click(int Index) {
    switch (Index) {
        case 0:
            if (Command6.isEnabled()) {
                Command6_Click();
                WordView();
            }
            break;
        case 1:
            if (Command5.isEnabled()) {
                Command5_Click();
                WordView();
            }
            break;
        case 2:
            // The step refreshes the panel itself.
            if (Command1.isEnabled()) {
                Command1_Click();
            }
            break;
        case 3:
            SenPlayCommand_Click();
            break;
        case 4:
            VoicePause();
            ReadWord();
            break;
        case 6:
            NoteReadSen = true;
            PickReadSen = true;
            SenPlayCommand_Click();
            break;
        default:
            // 5, the look-alike of the previous word, only takes the focus back.
            break;
    }
    SetFoc();
}

void Form1::VoiceModeCommand_MouseMove(int Index, int, int, float, float) {
    if (Index == 0) {
        Picture7(17).setVisible(true);
        Timer25(7).setEnabled(true);
    }
}

void Form1::VoiceModePicture_MouseDown(int Button, int, float X, float Y) {
    if (Button == vbLeftButton) {
        VoicePause();
        const bool choosing = SelectModePicture.isVisible();
        // A word that is not tested takes no answer: a press goes on from it at once.
        const bool answered =
            choosing && !Picture7(63).isVisible() &&
            (Label1(329).caption() != kUntested || !ChoiceOffered || bmf.toText().isEmpty());
        const bool uncovered =
            !choosing && form2().WordLate(1).isChecked() &&
            Label1(144).caption() == wordPictureForm().WordChineseTextLabel.caption();
        if (answered || uncovered) {
            if (Command1.isEnabled()) {
                Command1_Click();
            } else if (Command6.isEnabled()) {
                Command6_Click();
            }
        }
    } else if (Button == vbRightButton) {
        Picture7(63).setVisible(false);
        popupAt(form2().RecordSet, VoiceModePicture, X, Y);
    }
    HideWordCard();
    SetFoc();
    WordEditMode = false;
}

void Form1::VoiceModePicture_MouseMove(int, int, float, float) {
    ski = false;
    if (Picture7(17).isVisible() && !Timer25(7).enabled()) {
        Picture7(17).setVisible(false);
    }
    Picture7(60).setVisible(false);
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
        SetFoc();
    }
    Picture7(68).setVisible(false);
    Picture7(74).setVisible(false);
    for (int i = 1; i <= 4; ++i) {
        Label5(i).setForeColor(platform::forms::rgb(0, 0, 0));
    }
}

void Form1::VoiceModePicture_MouseUp(int Button, int, float, float) {
    ski = false;
    if (Button == vbLeftButton) {
        GoAll();
    }
}

}  // namespace Didede
