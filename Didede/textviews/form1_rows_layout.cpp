// The two row layouts of the full text, English and Chinese rows and English-only rows, each laying
// out the covered-text blocks of every sentence in the same pass; and the three small operations
// every full-text layout shares: the new-word marker under a label, taking the flowing text's bold
// title back, and the key-sentence markers.
#include "Didede/textviews/form1_rows_layout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::Label;
using platform::runtime::equalsOrUnevaluable;
using platform::runtime::roundHalfEven;
using textviews::isSentenceEnd;

namespace textviews {

namespace {

bool isLatinLetter(QChar c) {
    const QChar lower = c.toLower();
    return lower >= QLatin1Char('a') && lower <= QLatin1Char('z');
}

}  // namespace

bool wrapsOnFirstCharacter(const QString& caption) {
    return caption.isEmpty() || isLatinLetter(caption.front());
}

bool wrapsOnLastCharacter(const QString& caption) {
    return !caption.isEmpty() && isLatinLetter(caption.back());
}

void placeOnRow(Label& label, const Label& before, float limit, float margin, float rowGap) {
    float left = before.left() + before.width();
    float top = before.top();
    // The caption is read only for a label that would reach past the limit.
    if (left + label.width() > limit && wrapsOnFirstCharacter(label.caption())) {
        left = margin;
        top = before.top() + before.height() + rowGap;
    }
    label.move(left, top);
}

bool fitChineseLabel(Label& label, double wrapWidth, float templateHeight, float ratio) {
    if (label.wordWrap()) {
        label.setWordWrap(false);
    }
    label.setAutoSize(true);
    if (wrapWidth <= 0 || label.width() <= wrapWidth) {
        return false;
    }
    const double natural = roundHalfEven(label.width() + 45 * ratio);
    const double width = roundHalfEven(wrapWidth);
    const double lines = 1 + std::floor(natural / width);
    label.setAutoSize(false);
    label.setWordWrap(true);
    // Each line as high as the template's, with the room wrapped Chinese lines keep between them.
    label.setHeight(platform::forms::wrappedLinesHeight(label.font(), label.caption(),
                                                        static_cast<int>(lines), templateHeight));
    label.setWidth(static_cast<float>(wrapWidth));
    return true;
}

QString sentenceNumberCaption(int n) {
    return (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n) + QLatin1Char('.');
}

bool isTrue(const platform::runtime::Variant& value) {
    return value.toFlag().value_or(false);
}

}  // namespace textviews

namespace {

// How many labels ahead a layout pass asks for the controls it will place.
constexpr int kPrefetchAhead = 8;

// The row layouts' left margin: wider while the sentence numbers are shown.
float textMargin(const Variant& showIndexMode, float r) {
    return (equalsOrUnevaluable(showIndexMode, 0) ? 510 : 570) * r;
}

// Hides members 1 and up of an array.
template <class Array>
void hideMembersAboveZero(Array& array) {
    for (platform::forms::Control* c : array.members()) {
        if (c->index() >= 1 && c->isVisible()) {
            c->setVisible(false);
        }
    }
}

// The note marker after a sentence's last token: 30 to the right of it, or into its trailing
// blanks (45 left for one, 135 left for two).
float noteMarkerLeft(const Label& last, float r) {
    const QString caption = last.caption();
    const float right = last.left() + last.width();
    if (caption.endsWith(QStringLiteral("  "))) {
        return right - 135 * r;
    }
    if (caption.endsWith(QLatin1Char(' '))) {
        return right - 45 * r;
    }
    return right + 30 * r;
}

// A label without auto-size shows a caption it already has as it is.
void setFixedCaption(Label& label, const QString& caption) {
    if (label.caption() != caption) {
        label.setCaption(caption);
    }
}

// The covered-text canvas ends 180 under the last block's Chinese. Set once after the pass: each
// block would grow the canvas, and every growth costs a resize.
void fitCoveredCanvas(platform::forms::PictureBox& canvas, const Label& lastChinese, float r) {
    canvas.setHeight(lastChinese.top() + lastChinese.height() + 180 * r);
}

}  // namespace

void Form1::prefetchWordControls(int i) const {
    AllWordTextLabel.prefetch(i);
    AllWordLine.prefetch(i);
    WordShape.prefetch(i);
}

void Form1::ShapeSet(int i) {
    const Label& label = AllWordTextLabel(i);
    platform::forms::Shape& shape = WordShape(i);
    shape.move(label.left(), label.top() + label.height(), label.width(), shape.height());
}

void Form1::NoTip() {
    const float r = DpiRatio;
    AllWordTextLabel(0).setLeft(textMargin(ShowIndexMode, r) - AllWordTextLabel(0).width());
    // The first label that is not bold, among the first 100 (never past the last label).
    const int last = qMin(100, static_cast<int>(AllWordCount.toVal()));
    int j = 1;
    while (j <= last && AllWordTextLabel(j).fontBold()) {
        ++j;
    }
    // The title's labels back to their plain widths, one after the other.
    for (int i = 1; i < j; ++i) {
        Label& label = AllWordTextLabel(i);
        const Label& before = AllWordTextLabel(i - 1);
        label.setFontBold(false);
        label.setLeft(before.left() + before.width());
        textviews::placeUnderline(AllWordLine(i), label, label.top() + label.height(),
                                  isSentenceEnd(label));
        ShapeSet(i);
    }
}

void Form1::SetKeyImage() {
    const float r = DpiRatio;
    const bool markers = form2().KeySenMode(0).isChecked();
    const bool allShown = ShowLessonMode.toVal() == 0;
    const int count = static_cast<int>(AllSenCount.toVal());
    const float row = AllWordTextLabel(1).height();
    for (int k = 1; k <= count; ++k) {
        platform::forms::Image& key = KeyImage(k);
        if (!markers) {
            key.setVisible(false);
            continue;
        }
        const platform::forms::Image& note = NoteImage(k);
        // Beside a shown note marker the key marker starts where the note's picture ends, at
        // least 180 twips on: a note picture wider than that was covered by the key.
        key.setLeft(note.left() + (note.isVisible() ? std::max(180 * r, note.width()) : 60 * r));
        key.setTop(note.top() + row / 2 - key.height() / 2 - 30 * r);
        key.setVisible(allShown && BasicLabel(k).caption().contains(QLatin1Char('@')));
    }
}

void Form1::ShowEnglishChinese() {
    const float r = DpiRatio;
    const bool yaHei = textviews::isTrue(AllYaHei);
    // The flowing style's extras hidden, its title taken back; the number items offered.
    hideMembersAboveZero(LessonImage);
    hideMembersAboveZero(CharLabel);
    NoTip();
    Form2& menus = form2();
    menus.ShowIndex.setEnabled(true);
    menus.ShowNumForm.setEnabled(true);
    // The canvas at the top of its viewport, the thumb at the top of its track.
    AllWordMainPicture.setLeft(0);
    AllWordMainPicture.setTop(0);
    AllWordMainPicture.setWidth(AllWordTextPicture.width() - 300 * r);
    AllWordMoveImage.setTop(255 * r);
    // The margin; label 1 follows the anchor label 0, so it starts at the margin.
    const float margin = textMargin(ShowIndexMode, r);
    Label& anchor = AllWordTextLabel(0);
    anchor.setTop(140 * r);
    anchor.setLeft(margin - anchor.width());
    TextWrapWidth = MainPicture.width() - EnglishTextLabel(0).left() - 60 * r;
    const double wrapWidth = TextWrapWidth.toVal();
    // Every Chinese line hidden but those the pass shows again (9.4), which stay as they are:
    // hiding a shown label and showing it again would cost a repaint each.
    const int sentences = static_cast<int>(AllSenCount.toVal());
    const int labels = static_cast<int>(AllWordCount.toVal());
    int chineseCount = 0, block = 0;
    // A lesson without sentences lays nothing out.
    if (sentences >= 1 && labels >= 1) {
        // Sentence 1's play icon and number, from label 1 as it stands.
        const Label& first = AllWordTextLabel(1);
        platform::forms::Image& icon = AllVoiceImage(1);
        icon.setTop(first.top() + first.height() / 2 - icon.height() / 2 - 15 * r);
        SenNumLabel(1).setTop(icon.top() - 15 * r);

        int number = 1, firstRow = 1;
        float widest = 0;
        const float limit = AllWordMainPicture.width() - 300 * r;
        const float chineseGap = (yaHei ? 30 : 75) * r;
        const float rowHeight = AllWordTextLabel(0).height();
        const float chineseTemplateHeight = AllChineseLabel(0).height();
        const float blockTemplateHeight = ChineseTextLabel(0).height();
        const int panel = AllWordTextPicture.backColor();
        // Whether the label before ends a sentence is carried from one label to the next.
        bool afterEnd = isSentenceEnd(AllWordTextLabel(0));
        textviews::SentenceEndWalk ends(sentenceEndLabels(labels));
        wordLabelShown_.assign(static_cast<size_t>(labels) + 1, false);
        for (int i = 1; i <= labels; ++i) {
            prefetchWordControls(i + kPrefetchAhead);
            Label& label = AllWordTextLabel(i);
            Label& before = AllWordTextLabel(i - 1);
            // A new sentence: the end label of the one before anchors its first row.
            if (afterEnd) {
                widest = 0;
                ++number;
                const Label& lastChinese = AllChineseLabel(chineseCount);
                before.setLeft(margin + 15 * r);
                before.setTop(lastChinese.top() + lastChinese.height() + 75 * r);
                Label& numberLabel = SenNumLabel(number);
                setFixedCaption(numberLabel, textviews::sentenceNumberCaption(number));
                numberLabel.setLeft(SenNumLabel(0).left() - (number < 100 ? 75 : 165) * r);
                platform::forms::Image& play = AllVoiceImage(number);
                play.setTop(before.top() + label.height() / 2 - play.height() / 2 - 15 * r);
                numberLabel.setTop(play.top() - 15 * r);
            }
            // After the label before on its row; a word past the limit starts a row.
            // Placed once where it ends up; a sentence-end label stays hidden (9.8).
            const bool end = ends.isEnd(i);
            textviews::placeOnRow(label, before, limit, margin, 30 * r);
            if (!end) {
                showWordLabel(i);
            }
            // The Chinese and the note marker of a finished sentence.
            if (end) {
                ++chineseCount;
                Label& chinese = AllChineseLabel(chineseCount);
                chinese.setLeft(margin);
                chinese.setTop(before.top() + before.height() + chineseGap);
                textviews::fitChineseLabel(chinese, wrapWidth, chineseTemplateHeight, r);
                chinese.setVisible(true);
                platform::forms::Image& note = NoteImage(chineseCount);
                note.setLeft(noteMarkerLeft(before, r));
                note.setTop(before.top());
            }
            textviews::placeUnderline(AllWordLine(i), label, label.top() + label.height() + 15 * r,
                                      end);
            ShapeSet(i);
            const float rowWidth = label.left() + label.width() - margin;
            if (!end && rowWidth > widest) {
                widest = rowWidth;
            }
            afterEnd = end;
            // The sentence's blocks on the covered-text canvas.
            if (end) {
                label.setVisible(false);
                ++block;
                placeCoveredBlock(block, 75 * r, chineseGap, widest,
                                  rowHeight + label.top() - AllWordTextLabel(firstRow).top(),
                                  wrapWidth, blockTemplateHeight, panel);
                firstRow = i;
            }
        }
    }
    if (block >= 1) {
        fitCoveredCanvas(MainPicture, ChineseTextLabel(block), r);
    }
    for (int k = chineseCount + 1; k <= sentences; ++k) {
        AllChineseLabel(k).setVisible(false);
    }
    SetWordTop();
    showNumbersOrIcons();
    SetKeyImage();
}

void Form1::OnlyShowEnglish() {
    const float r = DpiRatio;
    // As in the English-and-Chinese rows: lesson icons and letter labels hidden, no tip, the
    // number items enabled.
    hideMembersAboveZero(LessonImage);
    hideMembersAboveZero(CharLabel);
    NoTip();
    Form2& menus = form2();
    menus.ShowIndex.setEnabled(true);
    menus.ShowNumForm.setEnabled(true);
    AllWordMainPicture.setLeft(0);
    AllWordMainPicture.setTop(0);
    AllWordMainPicture.setWidth(AllWordTextPicture.width() - 300 * r);
    AllWordMoveImage.setTop(255 * r);
    const float margin = textMargin(ShowIndexMode, r);
    Label& anchor = AllWordTextLabel(0);
    anchor.setTop(140 * r);
    anchor.setLeft(margin - anchor.width());
    // The wrap width stays what the loader, the window layout or the other row style left.
    const double wrapWidth = TextWrapWidth.toVal();
    const int sentences = static_cast<int>(AllSenCount.toVal());
    const int labels = static_cast<int>(AllWordCount.toVal());
    for (int k = 1; k <= sentences; ++k) {
        AllChineseLabel(k).setVisible(false);
    }
    int block = 0;
    if (sentences >= 1 && labels >= 1) {
        const Label& first = AllWordTextLabel(1);
        platform::forms::Image& icon = AllVoiceImage(1);
        icon.setTop(first.top() + first.height() / 2 - icon.height() / 2 - 15 * r);
        SenNumLabel(1).setTop(icon.top() - 15 * r);

        int number = 1, firstRow = 1;
        float widest = 0;
        const float limit = AllWordMainPicture.width() - 300 * r;
        const float rowHeight = AllWordTextLabel(0).height();
        const float blockTemplateHeight = ChineseTextLabel(0).height();
        const int panel = AllWordTextPicture.backColor();
        // Whether the label before ends a sentence is carried from one label to the next.
        bool afterEnd = isSentenceEnd(AllWordTextLabel(0));
        textviews::SentenceEndWalk ends(sentenceEndLabels(labels));
        wordLabelShown_.assign(static_cast<size_t>(labels) + 1, false);
        for (int i = 1; i <= labels; ++i) {
            prefetchWordControls(i + kPrefetchAhead);
            Label& label = AllWordTextLabel(i);
            const Label& before = AllWordTextLabel(i - 1);
            // A word on the row after the one before it unless it opens a sentence; a sentence-end
            // label stays hidden.
            const bool end = ends.isEnd(i);
            const bool opensSentence = afterEnd;
            afterEnd = end;
            if (!opensSentence) {
                textviews::placeOnRow(label, before, limit, margin, 30 * r);
            }
            if (!end) {
                showWordLabel(i);
            }
            // A new sentence starts a row of its own, 165 lower; the sentence before gets its
            // note marker after its last token.
            if (opensSentence) {
                widest = 0;
                ++number;
                label.move(margin, before.top() + label.height() + 165 * r);
                platform::forms::Image& note = NoteImage(number - 1);
                note.setLeft(noteMarkerLeft(AllWordTextLabel(i - 2), r));
                note.setTop(before.top());
                Label& numberLabel = SenNumLabel(number);
                setFixedCaption(numberLabel, textviews::sentenceNumberCaption(number));
                numberLabel.setLeft(SenNumLabel(0).left() - (number < 100 ? 75 : 165) * r);
                platform::forms::Image& play = AllVoiceImage(number);
                play.setTop(label.top() + label.height() / 2 - play.height() / 2 - 15 * r);
                numberLabel.setTop(play.top() - 15 * r);
            }
            textviews::placeUnderline(AllWordLine(i), label, label.top() + label.height() + 15 * r,
                                      end);
            ShapeSet(i);
            const float rowWidth = label.left() + label.width() - margin;
            if (!end && rowWidth > widest) {
                widest = rowWidth;
            }
            if (end) {
                label.setVisible(false);
                ++block;
                placeCoveredBlock(block, 60 * r, 60 * r, widest,
                                  rowHeight + label.top() - AllWordTextLabel(firstRow).top(),
                                  wrapWidth, blockTemplateHeight, panel);
                firstRow = i + 1;
            }
        }
    }
    if (block >= 1) {
        fitCoveredCanvas(MainPicture, ChineseTextLabel(block), r);
    }
    SetWordTop();
    // The last sentence's note marker, after its last token.
    if (sentences >= 1 && labels >= 1) {
        platform::forms::Image& note = NoteImage(sentences);
        note.setLeft(noteMarkerLeft(AllWordTextLabel(labels - 1), r));
        note.setTop(AllWordTextLabel(labels).top());
    }
    showNumbersOrIcons();
    SetKeyImage();
}

void Form1::placeCoveredBlock(int k, float gapAbove, float chineseGap, float width, float height,
                              double wrapWidth, float chineseTemplateHeight, int panel) {
    const float r = DpiRatio;
    // The next sentence's blocks and marks come some twenty labels later: asked for now.
    for (const platform::forms::ControlArrayBase* next :
         std::initializer_list<const platform::forms::ControlArrayBase*>{
             &EnglishTextLabel, &Text2, &SenLine, &ChineseTextLabel, &ChinesePointLabel, &HornImage,
             &AllChineseLabel, &NoteImage, &KeyImage}) {
        next->prefetch(k + 1);
    }
    SenNumLabel.prefetch(k + 2);
    AllVoiceImage.prefetch(k + 2);
    Label& english = EnglishTextLabel(k);
    english.setAutoSize(false);
    english.setWordWrap(true);
    english.setBackStyle(0);
    const Label& chineseBefore = ChineseTextLabel(k - 1);
    english.setTop(chineseBefore.top() + chineseBefore.height() + gapAbove);
    english.setWidth(width);
    english.setHeight(height);
    const float bottom = english.top() + english.height();

    platform::forms::TextBox& box = Text2(k);
    box.setBackColor(panel);
    box.setTop(english.top());
    box.setHeight(english.height());
    box.zOrder(0);
    box.setWidth(english.width() + 30 * r);

    SenLine(k).setPoints(english.left(), bottom, english.left() + english.width(), bottom);

    Label& chinese = ChineseTextLabel(k);
    chinese.setTop(bottom + chineseGap);
    if (textviews::fitChineseLabel(chinese, wrapWidth, chineseTemplateHeight, r)) {
        chinese.zOrder(0);
    }
    Label& cover = ChinesePointLabel(k);
    cover.setTop(chinese.top() - 45 * r);
    cover.setHeight(chinese.height() + 90 * r);
    cover.setWidth(chinese.width());
    cover.setVisible(true);

    // The speaker icon centred on the block's first line, in whole twips.
    platform::forms::Image& horn = HornImage(k);
    const auto whole = [](float v) { return static_cast<qint64>(roundHalfEven(v)); };
    horn.setTop(english.top() + static_cast<float>(whole(EnglishTextLabel(0).height()) / 2 -
                                                   whole(horn.height()) / 2));
    if (AllChineseCheck.toVal() == 1) {
        horn.setVisible(true);
    }
}

void Form1::showNumbersOrIcons() {
    const bool numbers = form2().ShowIndex.caption() == QStringLiteral("隐藏句子序号");
    const int count = static_cast<int>(AllSenCount.toVal());
    // A sentence without word labels is not laid out: its icon would stand alone under the text.
    const int laidOut = sentencesWithLabels();
    for (int k = 1; k <= count; ++k) {
        SenNumLabel(k).setVisible(numbers && k <= laidOut);
        AllVoiceImage(k).setVisible(!numbers && k <= laidOut);
    }
}

int Form1::sentencesWithLabels() {
    const int labels = qMin(static_cast<int>(AllWordCount.toVal()), AllWordTextLabel.ubound());
    return qMin(static_cast<int>(AllSenCount.toVal()),
                static_cast<int>(sentenceEndLabels(qMax(labels, 0)).size()));
}

}  // namespace Didede
