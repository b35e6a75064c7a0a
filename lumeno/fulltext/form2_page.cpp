// The page of the full-text window: one scan over the lesson text that cuts each sentence's
// English into runs (letter runs and runs of everything else alternate), one label per run, an
// invisible end label per sentence carrying the rest of its record, numbers or play icons, note
// icons and the Chinese; layout 1 flows the English, layouts 2 to 4 give each sentence its row
// with the Chinese below. In index order the captions are the lesson text, which the unload
// rebuilds.
#include "lumeno/fulltext/form2.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace lumeno {

namespace {

const QString kNewWordMark = QStringLiteral("☆");
const QString kYaHei = QStringLiteral("微软雅黑");
constexpr int kMaxMember = 32767;
constexpr int kArrowPointer = 1;
constexpr int kArrowQuestionPointer = 14;
// A pause is held to what a timer's interval can carry.
constexpr double kLongestPause = 60;

bool isLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

}  // namespace

bool Form2::IsEndLabel(int index) {
    return index >= 1 && Label1.isLoaded(index) &&
           Label1(index).caption().endsWith(QLatin1Char('*'));
}

void Form2::LayOutPage() {
    const float f = DpiFactor;
    if (mode >= 1 && mode <= 4) {
        Frame3.setVisible(mode != 1);
        Frame2.setVisible(mode <= 2);
        Label8.setVisible(false);
        Label1(0).setTop(Label1(0).top() - 340 * f);
        Label2(0).setMousePointer(mode == 3 ? kArrowQuestionPointer : kArrowPointer);
        if (mode == 2 || mode == 3) {
            Image8(0).setVisible(false);
        } else if (mode == 4) {
            Image8(0).setVisible(true);
        }
        if (mode == 2) {
            Label4(0).setLeft(280 * f);
        } else if (mode == 3) {
            Label4(0).setLeft(270 * f);
        } else if (mode == 4) {
            Label4(0).setLeft(120 * f);
            Label4(0).setFontSize(Label4(0).fontSize() - 2);
        }
        LayOutRuns(mode);
    }
    Picture3.setVisible(false);
}

void Form2::LayOutRuns(int layout) {
    const float f = DpiFactor;
    const bool rows = layout != 1;
    const bool showNumbers = form18().ShowNum.isChecked();
    const int marker = Labelcol.foreColor();
    const float pageWidth = Picture6.width();
    const QString T = RichTextBox1.text();

    // The page hands the text back only when it holds the text whole: "*" first and last, each
    // record with its "#", every array within its 16-bit indexes.
    pageKept_ = T.size() >= 2 && T.startsWith(QLatin1Char('*')) && T.endsWith(QLatin1Char('*'));

    // Sentence 1's number or icon.
    Image8(0).setVisible(!showNumbers);
    Label4(0).setVisible(showNumbers);

    // The first record.
    LabelIndex = 0;
    int NextStarPos = T.indexOf(QLatin1Char('*'));
    int sentence = 1;
    while (NextStarPos >= 0 && NextStarPos < T.size() - 1) {
        // The next record R, with its closing "*".
        const int PrevStarPos = NextStarPos;
        NextStarPos = T.indexOf(QLatin1Char('*'), PrevStarPos + 1);
        if (NextStarPos < 0) {
            // Text after the last "*" is no record.
            pageKept_ = false;
            break;
        }
        const QString R = T.mid(PrevStarPos + 1, NextStarPos - PrevStarPos);
        int FirstHashPos = R.indexOf(QLatin1Char('#'));
        if (FirstHashPos < 0) {
            // A record without fields: its words show, its end label carries the "*" alone.
            pageKept_ = false;
            FirstHashPos = R.size() - 1;
        }
        const QString EnglishText = R.left(FirstHashPos);
        // The runs and the end label must fit the arrays.
        if (LabelIndex + EnglishText.size() + 1 > kMaxMember) {
            pageKept_ = false;
            break;
        }

        // Cut the runs.
        int CharPos = 0;
        while (CharPos < EnglishText.size()) {
            int RunEnd = CharPos;
            const bool letters = isLetter(EnglishText[CharPos]);
            while (RunEnd < EnglishText.size() && isLetter(EnglishText[RunEnd]) == letters) {
                ++RunEnd;
            }
            QString RunText = EnglishText.mid(CharPos, RunEnd - CharPos);
            CharPos = RunEnd;

            // The run's label.
            const int i = ++LabelIndex;
            Label& run = Label1.load(i);
            Label& prev = Label1(i - 1);
            // A mark right after a word colours that word. The template is no word: a mark at
            // the very start of the text stays in its run, so the text comes back whole.
            if (RunText.startsWith(kNewWordMark) && i - 1 >= 1) {
                RunText.remove(kNewWordMark);
                prev.setForeColor(marker);
            }
            run.setCaption(RunText);
            // After the previous run, each run its text's height plus 80.
            run.setLeft(prev.left() + prev.width());
            run.setTop(prev.top());
            run.setAutoSize(false);
            run.setHeight(run.height() + 80 * f);
            // The first run of a sentence opens its row.
            if (IsEndLabel(i - 1)) {
                run.setLeft(Label1(1).left());
                if (rows) {
                    run.setTop(Label2(i - 1).top() + Label2(i - 1).height() + 100 * f);
                } else {
                    run.setTop(prev.top() + 100 * f);
                }
                ++sentence;
                Label& number = Label4.load(i);
                number.setCaption(QString::number(sentence) + QLatin1Char('.'));
                number.setTop(run.top() + run.height() / 2 - number.height() / 2 - 40 * f);
                if (sentence > 9) {
                    number.setLeft(number.left() - 135 * f);
                }
                Image& icon = Image8.load(i);
                icon.setTop(number.top());
                icon.setVisible(!showNumbers);
                number.setVisible(showNumbers);
            }
            // A closing "f" leans into the next run.
            if (RunText.endsWith(QLatin1Char('f'))) {
                run.setWidth(run.width() + 30 * f);
            }
            // A word past the right margin starts the next line.
            if (!RunText.isEmpty() && isLetter(RunText.back()) &&
                run.left() + run.width() > pageWidth - 435 * f) {
                run.setLeft(Label1(1).left());
                run.setTop(prev.top() + prev.height());
            }
            // Shown; in layout 4 covered instead.
            run.setVisible(true);
            if (RunText.contains(QLatin1Char('|'))) {
                run.setLeft(run.left() - Label12(12).width());
            }
            // Its underline, hidden.
            auto& line = Line5.load(i);
            const float underline = run.top() + run.height() - 65 * f;
            line.setX1(run.left());
            line.setY1(underline);
            line.setX2(run.left() + run.width());
            line.setY2(underline);
            if (layout == 4) {
                run.setVisible(false);
                Label& cover = Label7.load(i);
                cover.setAutoSize(false);
                cover.move(run.left(), run.top(), run.width(), run.height());
                cover.setVisible(true);
            }
        }

        // The end label: the rest of the record, one twip wide, invisible.
        const int e = ++LabelIndex;
        Label& end = Label1.load(e);
        Label& last = Label1(e - 1);
        end.setCaption(R.mid(FirstHashPos));
        end.setAutoSize(false);
        end.setWidth(1);
        end.setLeft(Label1(1).left());
        end.setTop(last.top() + last.height());
        end.setHeight(Label1(1).height());
        const QStringList fields = end.caption().split(QLatin1Char('#'));

        // The note icon after the last run, unless the note is a single blank.
        Image& note = Image3.load(e);
        const bool blankAfter = last.caption().endsWith(QLatin1Char(' '));
        note.setLeft(last.left() + last.width() + (blankAfter ? 0 : 60 * f));
        note.setTop(last.top() + 27 * f);
        note.setVisible(fields.size() < 4 || fields[3] != QStringLiteral(" "));

        // The Chinese, below the English in rows; under the row in the flowing text, where it
        // only fixes the page's height.
        Label& chinese = Label2.load(e);
        chinese.setCaption(fields.size() > 1 ? fields[1] : QString());
        const bool yaHei = chinese.fontName() == kYaHei;
        if (rows) {
            chinese.setTop(end.top() + (yaHei ? -30 : 15) * f);
        } else {
            chinese.setTop(end.top() - (yaHei ? 300 : 255) * f);
        }
        const float widest = pageWidth - 735 * f;
        if (chinese.width() > widest) {
            const qint64 w = static_cast<qint64>(platform::runtime::roundHalfEven(chinese.width()));
            const qint64 p = static_cast<qint64>(platform::runtime::roundHalfEven(widest));
            chinese.setAutoSize(false);
            chinese.setWordWrap(true);
            chinese.setHeight(Label12(13).height() * static_cast<float>(w / p + 1));
            chinese.setWidth(widest);
        }
        if (layout == 3) {
            chinese.setForeColor(Label2(0).backColor());
        }
        chinese.setVisible(rows);

        // The end label's underline, never shown.
        auto& endLine = Line5.load(e);
        endLine.setX1(end.left());
        endLine.setY1(end.top() + end.height());
        endLine.setX2(end.left() + 1);
        endLine.setY2(end.top() + end.height());
        // The scan ends at the text's last "*".
    }
    if (LabelIndex == 0) {
        // An empty page has nothing to hand back.
        pageKept_ = false;
    }

    // The page's height.
    Label& lastChinese = Label2(LabelIndex);
    const float pageHeight = lastChinese.top() + lastChinese.height() + 90 * f;
    Picture6.setHeight(pageHeight);
    Picture2.setHeight(pageHeight);

    // The scroll bar shows when the page is taller than the viewport.
    const bool scrolls = Picture6.height() > Picture1.height();
    Command32.setVisible(scrolls);
    Command33.setVisible(scrolls);
    Image32.setVisible(scrolls);
    Image33.setVisible(scrolls);
    // The bottom piece and the thumb over the tracks, which the window made later.
    Image14.zOrder(0);
    Image33.zOrder(0);

    // Playback state and the pause after each read.
    Page.SenEndIndex = 0;
    const double pause = std::clamp(platform::runtime::val(Label13.caption()), 0.0, kLongestPause);
    Timer6.setInterval(static_cast<int>(platform::runtime::roundHalfEven(pause * 1000 + 10)));

    // A page reopened for a size or layout change comes back to the learner's place, playing
    // or stopped as it was.
    bool stopped = false;
    const int current = RestoreKeptPlace(&stopped);

    // Continuous play starts at once in the flowing text and in layout 2, from the sentence
    // that was current before the reopening; a page the learner had stopped stays stopped.
    if (ContinuousPlay && (layout == 1 || layout == 2) && !stopped) {
        Page.SenEndIndex = current > 0 ? PreviousEndLabel(current) : 0;
        PlaySentence();
    } else if (current > 0) {
        MarkCurrentSentence(current);
    }

    // Sentence 1's number and icon on its first line.
    Label4(0).setTop(Label1(1).top() + Label1(1).height() / 2 - Label4(0).height() / 2 - 40 * f);
    Image8(0).setTop(Label4(0).top());
}

void Form2::Label2_Click(int index) {
    if (mode == 3) {
        Label& chinese = Label2(index);
        const bool hidden = chinese.foreColor() == Label2(0).backColor();
        chinese.setForeColor(hidden ? Label2(0).foreColor() : Label2(0).backColor());
    }
    Picture4.setVisible(false);
}

void Form2::Command12_Click() {
    Form18& menus = form18();
    const bool numbers = !menus.ShowNum.isChecked();
    menus.ShowNum.setChecked(numbers);
    for (int i : Label4.indexes()) {
        Label4(i).setVisible(numbers);
    }
    for (int i : Image8.indexes()) {
        Image8(i).setVisible(!numbers);
    }
    form6().Label10(12).setCaption(numbers ? QStringLiteral("True") : QStringLiteral("False"));
}

}  // namespace lumeno
