// Free spelling's sentence layout: the English of the current sentence laid out once more, run by
// run, on the hidden measuring labels Label4(1..n) in the sentence font, because a wrapping label
// does not tell how many rows its text takes. The rows wrap at WriteLineWidth; the English label
// and the rich-text line over it take the size of the wrapped text, and the Chinese line, its
// switch, the typing box and their captions stack below. Also the video-edition link that a few
// courses of the full catalogue show at their lesson load.
#include <algorithm>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::Label;
using platform::runtime::equalsOrUnevaluable;

namespace {

// A character of a word run: a letter a-z in either case, or the hyphen.
bool inWordRun(QChar c) {
    const char16_t u = c.toLower().unicode();
    return (u >= u'a' && u <= u'z') || u == u'-';
}

bool isLetter(QChar c) {
    const char16_t u = c.toLower().unicode();
    return u >= u'a' && u <= u'z';
}

float rightOf(const Label& label) {
    return label.left() + label.width();
}

float bottomOf(const platform::forms::Control& c) {
    return c.top() + c.height();
}

// The runs of `text`, left to right: stretches whose characters all belong to word runs or all do
// not. An empty text is one empty run.
QStringList splitRuns(const QString& text) {
    QStringList runs;
    qsizetype start = 0;
    qsizetype i = 0;
    do {
        const bool word = i >= text.size() || inWordRun(text.at(i));
        do {
            ++i;
        } while (i < text.size() && inWordRun(text.at(i)) == word);
        runs << text.mid(start, i - start);
        start = i;
    } while (i < text.size());
    return runs;
}

// Widens a measured run to the room it takes in whichever form the line shows it: its letters in
// the sentence font or in "Arial" (the English shown), or masked in "Times New Roman" (the
// English hidden, every letter an underscore). The masked form of narrow letters is wider than
// the letters, and the line over the label must wrap where the label's rows do.
void takeTheWidestForm(Label& run, const QString& text) {
    const QString font = run.fontName();
    float widest = run.width();
    run.setFontName(QStringLiteral("Arial"));
    widest = std::max(widest, run.width());
    QString mask = text;
    for (QChar& c : mask) {
        if (isLetter(c)) {
            c = u'_';
        }
    }
    run.setCaption(mask);
    run.setFontName(QStringLiteral("Times New Roman"));
    widest = std::max(widest, run.width());
    run.setFontName(font);
    run.setCaption(text);
    run.setAutoSize(false);
    run.setWidth(widest);
}

}  // namespace

void Form1::DesignVideoEditionLink() {
    // The layout keeps it at the window's lower right; the lesson load shows it.
    const design::Row links[] = {{.index = 230,
                                  .place = design::Place{0, 0},
                                  .caption = u"观看本课程视频版",
                                  .autoSize = true,
                                  .transparent = true,
                                  .visibility = design::Visibility::Hidden}};
    design::applyDesign(Label1, links);
    Label1(230).setForeColor(platform::forms::rgb(0, 0, 255));
}

void Form1::SetWriteSenWords() {
    const float r = DpiRatio;

    if (equalsOrUnevaluable(ModeIndex, 7)) {
        const float limit = static_cast<float>(WriteLineWidth.toVal());
        for (int k = Label4.ubound(); k >= 1; --k) {
            Label4.unload(k);
        }

        // Each run on a copy of the template, after the run before it on its row; a word run
        // that ends in a letter and passes the line width starts the next row (once: a word
        // wider than a row stands alone and sticks out).
        const QString sentence = SenEnglishTextLabel.caption();
        const QStringList runs = splitRuns(sentence);
        const int n = static_cast<int>(runs.size());
        for (int k = 1; k <= n; ++k) {
            Label& run = Label4.load(k);
            const Label& previous = Label4(k - 1);
            run.setAutoSize(true);
            run.setCaption(runs[k - 1]);
            takeTheWidestForm(run, runs[k - 1]);
            run.move(rightOf(previous), previous.top());
            const QString& text = runs[k - 1];
            if (!text.isEmpty() && isLetter(text.back()) && rightOf(run) > limit) {
                run.move(Label4(1).left(), bottomOf(previous));
            }
        }

        WriteSenEnglishLabel.zOrder(0);
        WriteSenEnglishLabel.setAutoSize(false);
        WriteSenEnglishLabel.setWordWrap(true);
        WriteSenEnglishLabel.setCaption(sentence);
        float widest = 0;
        for (int j = 1; j <= n; ++j) {
            widest = std::max(widest, rightOf(Label4(j)) - Label4(1).left());
        }
        WriteSenEnglishLabel.setHeight(bottomOf(Label4(n)) - Label4(1).top());
        WriteSenEnglishLabel.setWidth(widest);
        RichTextBox2.setWidth(WriteSenEnglishLabel.width() + 60 * r);
        RichTextBox2.setHeight(WriteSenEnglishLabel.height());
    }

    // The rows under the English, in every mode, from the English label as last sized.
    const bool yaHei = SenYaHei.toFlag().value_or(false);
    WriteSenChineseLabel.setTop(bottomOf(WriteSenEnglishLabel) + (yaHei ? 60 : 125) * r);
    WriteSenChineseLabel.setHeight(SenChineseLabel.height());
    WriteSenChineseLabel.setWidth(SenChineseLabel.width());
    Label1(4).setTop(WriteSenChineseLabel.top());
    // The switch centred on its caption "中文：", as the layout pass centres it.
    ChineseCheckImage.setTop(Label1(4).top() + Label1(4).height() / 2 -
                             ChineseCheckImage.height() / 2);
    WriteText.setTop(bottomOf(WriteSenChineseLabel) + 110 * r);
    Label1(5).setTop(WriteText.top() + Label1(57).height() / 2 - Label1(5).height() / 2);
    Label1(6).setTop(Label1(5).top() - 15 * r);
}

void Form1::LoadLen() {
    Label1(230).setVisible(false);
    if (FullCatalogueMode.toText() != QStringLiteral("1")) {
        return;
    }
    const QString& book = CurrentBook;
    if (catalogue::videoEditionCourses().contains(book) ||
        book.startsWith(QStringLiteral("Kestrane"))) {
        Label1(230).setVisible(true);
    }
}

}  // namespace Didede
