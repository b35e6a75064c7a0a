// Showing the current record (mkd): the English as one label per word or separator, wrapped at a
// fixed width, new words in the new-word colour (browse mode) or every word masked (recall mode);
// the Chinese line wrapped inside 6000 twips and its mask; the note; the span of the chosen
// recording handed to the engines; and a clean slate for everything that belongs to one sentence.
// Also the whole-sentence state of recall mode (double-click and Timer3).
#include "lumeno/sentence/form1.h"
#include "lumeno/sentence/sentence_text.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "platform/forms/controls.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::runtime::val;

constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0;
const int kMasked = platform::forms::rgb(235, 235, 235);
const QString kStar = QStringLiteral("☆");

// A word label carries the custom pointer; separators keep the ordinary one.
bool isWordLabel(const Form1::Label& label) {
    return label.mousePointer() == 99;
}

}  // namespace

void Form1::mkd() {
    Form6& main = form6();

    // Split the record into its fields (a missing field reads as empty).
    Label4.setWordWrap(false);
    Label4.setAutoSize(true);
    const LessonSentence fields = LessonSentence::fromRecord(SenRecord);
    SenEnglish = fields.english;
    SenScore = fields.scores;

    // Chinese, wrapped inside 6000 twips when it is wider.
    Label4.setCaption(fields.chinese);
    Label4.setToolTipText(fields.chinese);
    if (Label4.width() > 6000 * f) {
        const qint64 lines =
            platform::runtime::intDiv(std::round(Label4.width()), std::round(6000 * f))
                .value_or(0) +
            1;
        Label4.setAutoSize(false);
        Label4.setWordWrap(true);
        Label4.setHeight(Label10(25).height() * static_cast<float>(lines));
        Label4.setWidth(6000 * f);
    }

    // Note below the Chinese, with the add-note prompt when it is empty.
    Text2.setTop(Label4.top() + Label4.height() + 90 * f);
    FillingNote = true;
    Text2.setText(fields.note);
    Text2.setText(Text2.text().trimmed());
    FillingNote = false;
    NoteTyped = false;
    Picture3.setTop(Text2.top());
    // The prompt never covers the box that has the keyboard: keys typed go where they show.
    Picture3.setVisible(Text2.text().isEmpty() && !NoteKeyboard);
    SenEnglishToSave = SenEnglish;

    // Counters and the repeat timer: a pending repeat or advance of the previous sentence
    // ends here. A pause that comes out 0 or negative waits 10 ms.
    main.PlayNum = 0;
    main.rPlayNum = 0;
    const qint64 interval = platform::runtime::wholeMilliseconds(val(Label13.caption())) + 10;
    Timer1.setInterval(static_cast<int>(std::clamp<qint64>(interval, 10, 65535)));
    Timer1.setEnabled(false);

    // The span of the chosen recording.
    BritishStart = val(fields.britishStart);
    BritishEnd = val(fields.britishEnd);
    AmericanStart = val(fields.americanStart);
    AmericanEnd = val(fields.americanEnd);
    if (main.Option3.value()) {
        SenSpanStart = BritishStart;
        SenSpanEnd = BritishEnd;
    } else {
        SenSpanStart = AmericanStart;
        SenSpanEnd = AmericanEnd;
    }
    main.rv1 = SenSpanStart;
    main.rv2 = SenSpanEnd;
    main.kv1 = SenSpanStart;
    main.kv2 = SenSpanEnd;

    // A number of two or more digits moves left.
    Label7.setLeft((Label7.width() > 110 * f ? 8450 : 8490) * f);

    // Per-sentence reset.
    Command18(0).setEnabled(true);
    Command18(1).setEnabled(false);
    Command18(2).setEnabled(false);
    Picture1.setVisible(false);
    Command4.setEnabled(true);

    // English layout: one label per token, words wrapped at 9980.
    for (const int index : Label1.indexes()) {
        if (index != 0) {
            Label1.unload(index);
        }
    }
    const bool browse = Option1.value();
    const QStringList tokens = SplitEnglishTokens(SenEnglish);
    int i = 0;
    for (const QString& token : tokens) {
        ++i;
        Label& label = Label1.load(i);
        Label& before = Label1(i - 1);
        label.setCaption(token);
        label.move(before.left() + before.width(), before.top());
        if (IsWordToken(token)) {
            if (label.left() + label.width() > 9980 * f) {
                label.move(Label1(0).left() + Label1(0).width(),
                           before.top() + before.height() + 60 * f);
            }
            label.setMousePointer(99);
        } else {
            label.setMousePointer(0);
        }
        if (token.contains(QLatin1Char('|'))) {
            label.setLeft(Label1(1).left() - Label10(24).width());
        }
        if (browse) {
            Label10(6).setCaption(QStringLiteral("Ctrl+鼠标点击可以添加生词"));
            Label3.setVisible(true);
            if (isWordLabel(label)) {
                label.setBackColor(kWhite);
                label.setForeColor(kBlack);
            }
            if (token.startsWith(kStar)) {
                label.setCaption(QString(token).remove(kStar));
                Label1(i - 1).setForeColor(Label3.foreColor());
            }
        } else {
            Label10(6).setCaption(QStringLiteral("单击显示单词，双击或按F9显示整句"));
            Label3.setVisible(false);
            if (isWordLabel(label)) {
                label.setBackColor(kMasked);
                label.setForeColor(kMasked);
            }
            if (token.startsWith(kStar)) {
                label.setCaption(QString(token).remove(kStar));
            }
        }
        label.setVisible(true);
    }
    const int labelCount = i;

    // The plain sentence for the recording panel.
    Label10(22).setCaption(QString(SenEnglish).remove(kStar).remove(QLatin1Char('|')));

    // A long sentence moves up once.
    if (labelCount > 0 && Label1(labelCount).top() >= 4329 * f) {
        for (int k = 1; k <= labelCount; ++k) {
            Label1(k).setTop(Label1(k).top() - 170 * f);
        }
    }

    // Editor fields and the A-B selection.
    Text3.setText(SenEnglish);
    Text4.setText(Label4.caption());
    Text5.setText(Text2.text());
    ABStep = 0;
    if (Picture9.isVisible()) {
        Picture9.setVisible(false);
    }

    // The Chinese mask keeps only the punctuation.
    Picture7.setVisible(!Option2.value());
    Label10(26).setCaption(QString());
    Label10(26).setWidth(Label4.width());
    Label10(26).setHeight(Label4.height());
    Label10(26).setCaption(MaskChinese(Label4.caption()));

    // Spelling box over the note area, recall state, spelling panels.
    Picture2.setTop(Label4.top() + Label4.height() + 30 * f + Frame2.top());
    Text1.setText(QString());
    if (!browse) {
        SenShow = false;
    }
    SenEnglishTextLabel.setCaption(Label10(22).caption());
    Picture10.setVisible(false);
    Picture11.setVisible(true);
    Picture2.setHeight(7305 * f - Picture2.top());
}

void Form1::Label1_DblClick(int) {
    if (!Option1.value()) {
        Timer3.setEnabled(true);
    }
}

void Form1::Timer3_Timer() {
    Timer3.setEnabled(false);
    PaintRecallMask();
}

void Form1::PaintRecallMask() {
    for (const int index : Label1.indexes()) {
        if (index == 0) {
            continue;
        }
        Label& label = Label1(index);
        if (SenShow) {
            if (isWordLabel(label)) {
                label.setBackColor(kMasked);
                label.setForeColor(kMasked);
            }
        } else {
            label.setBackColor(kWhite);
            label.setForeColor(kBlack);
        }
    }
}

}  // namespace lumeno
