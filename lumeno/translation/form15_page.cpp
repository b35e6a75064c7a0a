// The translation page's modes: the mode tabs and the reset label (each stores the mode, halts
// the sound and reloads the window), the dispatcher that prepares the templates and lays the
// page out, the cover pass of mode 5, the rebuild of the lesson text from the page of mode 3, the
// sentence note in the spelling box, and the flowing layout of mode 1.
#include "lumeno/sentence/sentence_text.h"
#include "lumeno/shell/form6.h"
#include "lumeno/translation/form15.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace lumeno {

namespace {

const QString kNewWordMark = QStringLiteral("☆");
constexpr int kMaxMember = 32767;
constexpr int kArrowPointer = 1;
constexpr int kHand = 99;
const int kWordGrey = platform::forms::rgb(238, 238, 238);
const int kChineseGrey = platform::forms::rgb(245, 245, 245);
// A replay gap is held to what the full-text settings allow.
constexpr double kLongestGap = 60;

}  // namespace

// ---- Tabs and reset -----------------------------------------------------------------------------

void Form15::SetTabCaptions(int forMode) {
    const char* names[] = {"点出中文", "点出英文", "点出全部"};
    for (int k = 2; k <= 4; ++k) {
        const QString name = QString::fromUtf8(names[k - 2]);
        Label10(k).setCaption(k + 1 == forMode ? QLatin1Char('[') + name + QLatin1Char(']')
                                               : QLatin1Char(' ') + name + QLatin1Char(' '));
    }
}

void Form15::Label10_MouseUp(int index, int, int, float, float) {
    if (index < 2 || index > 4) {
        return;
    }
    SetTabCaptions(index + 1);
    if (mode == index + 1) {
        return;
    }
    form6().pim = index + 1;
    HaltSentenceSound();
    form6().ww();
}

void Form15::Label19_Click() {
    HaltSentenceSound();
    form6().ww();
}

// ---- The dispatcher -----------------------------------------------------------------------------

void Form15::LayOutPage() {
    const float f = DpiFactor;
    if (mode >= 1 && mode <= 5) {
        Frame3.setVisible(mode != 1);
        if (mode != 1) {
            Label8.setVisible(false);
            Label1(0).setTop(Label1(0).top() - 340 * f);
        }
        if (mode == 3) {
            Label1(0).setMousePointer(kArrowPointer);
        }
        Label2(0).setMousePointer(mode == 3 ? kHand : kArrowPointer);
        if (mode == 2) {
            Image8(0).setVisible(false);
            Label4(0).setLeft(298 * f);
        } else if (mode == 3) {
            Image8(0).setVisible(true);
            Label4(0).setLeft(280 * f);
            Label4(0).setVisible(false);
        } else if (mode >= 4) {
            Image8(0).setVisible(true);
            Label4(0).setLeft(120 * f);
            Label4(0).setFontSize(Label4(0).fontSize() - 2);
            Label4(0).setVisible(false);
        }
        if (mode == 1) {
            LayOutFlow();
        } else {
            LayOutRows();
        }
        if (mode == 5) {
            CoverPage();
        }
    }
    Picture3.setVisible(false);
}

void Form15::CoverPage() {
    const float f = DpiFactor;
    const float P = Picture7.width();
    int lastTail = 0;
    for (LabelIndex = 1; LabelIndex < Label1.count(); ++LabelIndex) {
        const int i = LabelIndex;
        Label& word = Label1(i);
        // Every word a grey block.
        word.setBackStyle(1);
        word.setBackColor(kWordGrey);
        word.setForeColor(kWordGrey);
        // A tail: its Chinese line and cover grey, the last block to the page's right edge.
        if (word.caption().startsWith(QLatin1Char('#'))) {
            Label& chinese = Label2(i);
            chinese.setBackStyle(1);
            chinese.setBackColor(kChineseGrey);
            chinese.setForeColor(kChineseGrey);
            chinese.setMousePointer(kHand);
            chinese.setLeft(chinese.left() - 15 * f);
            chinese.setWidth(chinese.width() + 120 * f);
            Label& cover = wil(i);
            cover.setVisible(true);
            cover.setBackStyle(1);
            cover.setBackColor(kChineseGrey);
            cover.setForeColor(kChineseGrey);
            cover.setMousePointer(kHand);
            cover.setTop(chinese.top() - 30 * f);
            cover.setHeight(chinese.height() + 118 * f);
            cover.setLeft(chinese.left());
            cover.setWidth(chinese.width());
            Label1(i - 1).setAutoSize(false);
            Label1(i - 1).setWidth(P - 435 * f);
            lastTail = i;
        }
        // The underline pale, a little lower.
        platform::forms::Line& line = Line5(i);
        line.setBorderColor(platform::forms::rgb(210, 210, 210));
        line.setY1(line.y1() + 30 * f);
        line.setY2(line.y2() + 30 * f);
    }
    LabelIndex = Label1.count() - 1;
    // The last sentence's cover spans the window.
    if (lastTail > 0) {
        wil(lastTail).setLeft(Label2(lastTail).left());
        wil(lastTail).setWidth(width());
    }
}

// ---- Page model helpers -------------------------------------------------------------------------

bool Form15::IsTail(int index) const {
    return index >= 1 && Label1.isLoaded(index) &&
           Label1(index).caption().endsWith(QLatin1Char('*'));
}

QList<int> Form15::SentenceOf(int index, int* tail) const {
    QList<int> labels;
    *tail = 0;
    for (int j = index; j >= 1 && Label1.isLoaded(j) && !IsTail(j); --j) {
        labels.append(j);
    }
    const int last = Label1.count() - 1;
    int j = index;
    for (; j <= last && Label1.isLoaded(j) && !IsTail(j); ++j) {
        if (j != index) {
            labels.append(j);
        }
    }
    if (IsTail(j)) {
        *tail = j;
    }
    return labels;
}

void Form15::HideUnderlines() {
    for (int i = 1; i < Line5.count(); ++i) {
        Line5(i).setVisible(false);
    }
}

// ---- Rebuilding the lesson and the note ---------------------------------------------------------

void Form15::RebuildLessonText() {
    if (mode != 3) {
        return;
    }
    const int newWord = Picture6.backColor();
    QString text = QStringLiteral("*");
    for (LabelIndex = 1; LabelIndex < Label1.count(); ++LabelIndex) {
        text += Label1(LabelIndex).caption();
        if (Label1(LabelIndex).foreColor() == newWord) {
            text += kNewWordMark;
        }
    }
    LabelIndex = Label1.count() - 1;
    RichTextBox1.setText(text);
}

void Form15::ShowSentenceNote() {
    if (CurrentTail == 0 || !IsTail(CurrentTail)) {
        return;
    }
    const float f = DpiFactor;
    const Label& tail = Label1(CurrentTail);
    const QStringList fields = tail.caption().split(QLatin1Char('#'));
    Text1.setText(fields.size() > 3 ? fields[3].trimmed() : QString());
    Picture3.setLeft(2580 * f);
    // Where the tail shows in the window: the page's own place counts.
    const float offset = Picture7.top();
    Picture3.setTop(Picture1.top() + tail.top() + tail.height() + offset);
    if (Picture3.top() + Picture3.height() > height()) {
        Picture3.setTop(Picture1.top() + tail.top() - Picture3.height() - 271 * f + offset);
    }
    Picture3.setVisible(true);
}

// ---- The flowing layout of mode 1 ---------------------------------------------------------------

void Form15::LayOutFlow() {
    const float f = DpiFactor;
    const float P = Picture7.width();
    const int newWord = Picture6.backColor();
    const QString T = RichTextBox1.text();
    pageKept_ = T.size() >= 2 && T.startsWith(QLatin1Char('*')) && T.endsWith(QLatin1Char('*'));

    // No number and no icon.
    Label4(0).setVisible(false);
    Image8(0).setVisible(false);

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
            // A star after a word paints that word; the template is no word, so a star at the
            // very start of the lesson stays in its token.
            if (caption.startsWith(kNewWordMark) && i - 1 >= 1) {
                caption.remove(kNewWordMark);
                prev.setForeColor(newWord);
            }
            label.setCaption(caption);
            // After the previous label.
            label.setLeft(prev.left() + prev.width());
            label.setTop(prev.top());
            // A closing "f" leans into the next label.
            if (caption.endsWith(QLatin1Char('f'))) {
                label.setAutoSize(false);
                label.setWidth(label.width() + 30 * f);
            }
            // A word past the right margin starts the next line.
            const bool word = IsWordToken(caption);
            if (word && label.left() + label.width() > P - 435 * f) {
                label.setLeft(Label1(1).left());
                label.setTop(prev.top() + prev.height() + 2);
            }
            if (word) {
                label.setMousePointer(kHand);
            }
            // "|" starts a paragraph.
            if (caption.contains(QLatin1Char('|'))) {
                label.setLeft(Label1(1).left() - 60 * f);
                label.setTop(prev.top() + prev.height() + 307 * f);
            }
            // Shown, with its hidden underline at its bottom.
            label.setVisible(true);
            platform::forms::Line& line = Line5.load(i);
            line.setX1(label.left());
            line.setX2(label.left() + label.width());
            line.setY1(label.top() + label.height());
            line.setY2(label.top() + label.height());
        }

        // The tail right after the sentence's last label, on its line.
        const int t = ++LabelIndex;
        Label& tail = Label1.load(t);
        const Label& before = Label1(t - 1);
        tail.setCaption(record.mid(hash));
        tail.setAutoSize(false);
        tail.setWidth(1);
        tail.setLeft(before.left() + before.width());
        tail.setTop(before.top());
        tail.setForeColor(platform::forms::vbHighlightText);
        tail.setHeight(Label1(1).height());
        // Its underline.
        platform::forms::Line& line = Line5.load(t);
        line.setX1(tail.left());
        line.setX2(tail.left() + 1);
        line.setY1(tail.top() + tail.height());
        line.setY2(tail.top() + tail.height());
    }
    if (LabelIndex == 0) {
        pageKept_ = false;
    }

    // The page ends below the top of its last line.
    const float pageHeight = Label1(LabelIndex).top() + 493 * f;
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
    // The first sentence current with automatic advance.
    if (AutoNext) {
        MarkNextSentence();
    }
}

}  // namespace lumeno
