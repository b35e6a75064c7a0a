// The sentence-row layout of modes 2 to 5: each sentence's English as word labels wrapped to the
// page width, its invisible tail label, the Chinese line under it with its cover, a play icon in
// the icon column, hidden underlines and, in mode 4, a word cover over every word. Mode 3 paints
// the Chinese in the page colour and new words in their colour; mode 4 paints the English in the
// page colour.
#include "lumeno/sentence/sentence_text.h"
#include "lumeno/translation/form15.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace lumeno {

namespace {

const QString kNewWordMark = QStringLiteral("☆");
const QString kYaHei = QStringLiteral("微软雅黑");
constexpr int kMaxMember = 32767;
// A replay gap is held to what the full-text settings allow.
constexpr double kLongestGap = 60;

}  // namespace

void Form15::LayOutRows() {
    const float f = DpiFactor;
    const float P = Picture7.width();
    const int newWord = Picture6.backColor();
    const QString T = RichTextBox1.text();
    pageKept_ = T.size() >= 2 && T.startsWith(QLatin1Char('*')) && T.endsWith(QLatin1Char('*'));

    // The first sentence's icon, centred on the template's line.
    Image8(0).setTop(Label1(0).top() + Label1(0).height() / 2 - Image8(0).height() / 2 - 25 * f);

    // Record by record.
    LabelIndex = 0;
    int next = int(T.indexOf(QLatin1Char('*')));
    while (next >= 0 && next < T.size() - 1) {
        const int current = next;
        next = int(T.indexOf(QLatin1Char('*'), current + 1));
        if (next < 0) {
            pageKept_ = false;
            break;
        }
        const QString record = T.mid(current + 1, next - current);
        int hash = int(record.indexOf(QLatin1Char('#')));
        if (hash < 0) {
            pageKept_ = false;
            hash = int(record.size()) - 1;
        }
        const QStringList tokens = SplitEnglishTokens(record.left(hash));
        if (LabelIndex + tokens.size() + 1 > kMaxMember) {
            pageKept_ = false;
            break;
        }

        for (const QString& token : tokens) {
            // The token's label.
            const int i = ++LabelIndex;
            Label& label = Label1.load(i);
            Label& prev = Label1(i - 1);
            QString caption = token;
            // A star after a word: removed; in mode 3 the word is painted as new. The template
            // is no word, so a star at the very start of the lesson stays in its token.
            if (caption.startsWith(kNewWordMark) && i - 1 >= 1) {
                caption.remove(kNewWordMark);
                if (mode == 3) {
                    prev.setForeColor(newWord);
                }
            }
            label.setCaption(caption);
            // After the previous label, 80 taller than its text.
            label.setLeft(prev.left() + prev.width());
            label.setTop(prev.top());
            label.setAutoSize(false);
            label.setHeight(label.height() + 80 * f);
            // The first token of a later sentence opens its row.
            if (IsTail(i - 1)) {
                label.setLeft(Label1(1).left());
                Label& chinese = Label2(i - 1);
                label.setTop(chinese.top() + chinese.height() + 100 * f);
                chinese.setAutoSize(false);
                chinese.setWidth(P - 735 * f);
                wil(i - 1).setWidth(P - 735 * f);
                Image& icon = Image8.load(i);
                icon.setTop(label.top() + label.height() / 2 - icon.height() / 2 - 40 * f);
                icon.setVisible(true);
            }
            // A closing "f" leans into the next label.
            if (caption.endsWith(QLatin1Char('f'))) {
                label.setWidth(label.width() + 30 * f);
            }
            // A word past the right margin starts the next line.
            if (IsWordToken(caption) && label.left() + label.width() > P - 435 * f) {
                label.setLeft(Label1(1).left());
                label.setTop(prev.top() + prev.height());
                prev.setAutoSize(false);
                prev.setWidth(11010 * f);
            }
            // Shown; "|" stands one "|" to the left.
            label.setVisible(true);
            if (caption.contains(QLatin1Char('|'))) {
                label.setLeft(label.left() - Label12(9).width());
            }
            // Mode 4 paints the English in the page colour.
            if (mode == 4) {
                label.setForeColor(Label1(0).backColor());
            }
            // The hidden underline, 65 above the label's bottom.
            platform::forms::Line& line = Line5.load(i);
            const float y = label.top() + label.height() - 65 * f;
            line.setX1(label.left());
            line.setX2(label.left() + label.width());
            line.setY1(y);
            line.setY2(y);
            // Mode 4's word cover, in front of the word.
            if (mode == 4) {
                Label& cover = Label7.load(i);
                cover.move(label.left(), label.top() - 150 * f, label.width(),
                           label.height() + 220 * f);
                cover.setVisible(true);
                cover.zOrder(0);
            }
        }

        // Sentence end.
        const int t = ++LabelIndex;
        Label& before = Label1(t - 1);
        // Mode 4: the last token and its cover reach across the row.
        if (mode == 4 && t - 1 >= 1 && !IsTail(t - 1)) {
            before.setAutoSize(false);
            before.setWidth(11010 * f);
            Label7(t - 1).setWidth(11010 * f);
        }
        // The tail under the last line.
        Label& tail = Label1.load(t);
        tail.setCaption(record.mid(hash));
        tail.setAutoSize(false);
        tail.setWidth(1);
        tail.setLeft(Label1(1).left());
        tail.setTop(before.top() + before.height());
        tail.setForeColor(platform::forms::vbHighlightText);
        tail.setHeight(Label1(1).height());
        // The Chinese line.
        Label& chinese = Label2.load(t);
        const QStringList fields = tail.caption().split(QLatin1Char('#'));
        chinese.setCaption(fields.size() > 1 ? fields[1] : QString());
        chinese.setTop(tail.top() + (chinese.fontName() == kYaHei ? -30 : 15) * f);
        // A long Chinese line wraps within P − 735.
        const float widest = P - 735 * f;
        if (chinese.width() > widest) {
            const qint64 w = static_cast<qint64>(platform::runtime::roundHalfEven(chinese.width()));
            const qint64 l = static_cast<qint64>(platform::runtime::roundHalfEven(widest));
            chinese.setAutoSize(false);
            chinese.setWordWrap(true);
            chinese.setHeight(Label12(10).height() * static_cast<float>(l > 0 ? w / l + 1 : 1));
            chinese.setWidth(widest);
        }
        // Its cover, in front.
        Label& cover = wil.load(t);
        cover.move(cover.left(), chinese.top() - 130 * f, 9840 * f, chinese.height() + 299 * f);
        cover.zOrder(0);
        // Mode 3 hides the Chinese in the page colour under a shown cover.
        if (mode == 3) {
            chinese.setForeColor(Label2(0).backColor());
        }
        chinese.setVisible(true);
        cover.setVisible(mode == 3);
        // The tail's underline.
        platform::forms::Line& line = Line5.load(t);
        line.setX1(tail.left());
        line.setX2(tail.left() + 1);
        line.setY1(tail.top() + tail.height());
        line.setY2(tail.top() + tail.height());
    }
    if (LabelIndex == 0) {
        pageKept_ = false;
    }

    // The page ends 90 below the last Chinese line.
    const Label& lastChinese = Label2(LabelIndex);
    const float pageHeight = lastChinese.top() + lastChinese.height() + 90 * f;
    Picture7.setHeight(pageHeight);
    Picture2.setHeight(pageHeight);
    // The scroll bar when the page is taller than the view.
    const bool scrolls = Picture7.height() > Picture1.height();
    Command32.setVisible(scrolls);
    Command33.setVisible(scrolls);
    Image32.setVisible(scrolls);
    Image33.setVisible(scrolls);
    // The bottom piece and the thumb over the tracks, which the window made later.
    Image14.zOrder(0);
    Image33.zOrder(0);
    // No current sentence; the replay gap.
    CurrentTail = 0;
    const double gap = std::clamp(platform::runtime::val(Label13.caption()), 0.0, kLongestGap);
    Timer6.setInterval(static_cast<int>(platform::runtime::roundHalfEven(gap * 1000 + 10)));
    // Mode 2 with automatic advance: the first sentence current.
    if (mode == 2 && AutoNext) {
        MarkNextSentence();
    }
    // Mode 3: the words back at their natural height, the pitch kept.
    if (mode == 3) {
        for (int i = 1; i <= LabelIndex; ++i) {
            Label1(i).setHeight(Label1(i).height() - 80 * f);
        }
    }
}

}  // namespace lumeno
