// Showing a sentence in the mini play bar (ShowSentence): the Chinese line, wrapped at 96 % of
// the screen's width when it is wider; the span handed to the engines and the first reading; the
// English as one label per word or separator on one line, a word that passes 96 % of the screen
// opening a new line; and the window fitted around them, never moved. Also the Chinese switch,
// the play settings dialog and the mouse.
#include "lumeno/minibar/form3.h"
#include "lumeno/minibar/form9.h"
#include "lumeno/minibar/mini_bar_text.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::runtime::val;

const QString kYaHei = QStringLiteral("微软雅黑");

// 96 % of the screen's width as a single-precision value: where words wrap and the Chinese line
// is cut.
float wrapLimit() {
    return static_cast<float>(0.96 * static_cast<double>(platform::forms::Screen::width()));
}

}  // namespace

void Form3::ShowSentence() {
    Form6& main = form6();

    // A1. The Chinese line sizes itself to its text again.
    Label4.setWordWrap(false);
    Label4.setAutoSize(true);

    // A2, A3. The fields (a missing "#" leaves the later fields empty).
    const LessonSentence fields = LessonSentence::fromRecord(CurrentRecord);
    EnglishText = fields.english;
    Label4.setCaption(fields.chinese);

    // A4. A Chinese line wider than the limit wraps within it, one Chinese line high per part.
    const float limit = wrapLimit();
    if (limit < Label4.width()) {
        const qint64 lines = platform::runtime::intDiv(Label4.width(), limit).value_or(0) + 1;
        Label4.setAutoSize(false);
        Label4.setWordWrap(true);
        Label4.setHeight(Label9.height() * static_cast<float>(lines));
        Label4.setWidth(limit);
    }

    // B1, B3, B4. Fresh play counts and the span of the chosen recording.
    main.SetSentenceSpan(fields);
    ClipStart = main.kv1.toVal();
    ClipEnd = main.kv2.toVal();
    // B2. The pause after each reading; a repeat pending for the last sentence is dropped.
    Timer1.setInterval(RepeatInterval(mco));
    Timer1.setEnabled(false);
    // B5. Read at once when the count asks for it (a lesson without sentences reads nothing).
    if (val(mcr) > 0 && val(Label3.caption()) >= 1) {
        Command4_Click();
    }

    // C1. The labels of the last sentence go.
    for (const int index : Label1.indexes()) {
        if (index > 0) {
            Label1.unload(index);
        }
    }
    // C2–C8. One label per token, each placed after the one before it.
    const QStringList tokens = SplitEnglishTokens(EnglishText);
    LabelIndex = 0;
    for (const QString& token : tokens) {
        ++LabelIndex;
        Label& label = Label1.load(LabelIndex);
        label.setCaption(token);
        label.setVisible(true);
        PlaceWordLabel(LabelIndex, true);
    }

    // D1–D7.
    FitWindow(false);
}

void Form3::PlaceWordLabel(int i, bool firstPlacement) {
    Label& label = Label1(i);
    const Label& before = Label1(i - 1);
    // C4. A "^" joins two words: it takes 1 twip.
    if (label.caption() == QStringLiteral("^")) {
        label.setWidth(1);
    }
    // C5. Right after the label before it, on its line.
    label.move(before.left() + before.width(), before.top());
    // C6. A word that passes the limit opens a new line; separators stay at the end of theirs.
    if (IsBarWord(label.caption()) && label.left() + label.width() > wrapLimit()) {
        label.move(Label1(1).left(), before.top() + before.height() + 30 * f);
    }
    if (!firstPlacement) {
        return;
    }
    // C7. A "|" is not shown: the piece is pulled left by the width of one "|".
    if (label.caption().contains(QLatin1Char('|'))) {
        label.setCaption(QString(label.caption()).remove(QLatin1Char('|')));
        label.setLeft(label.left() - Label8.width());
    }
    // C8. A new word's mark is dropped; the bar gives new words no colour.
    if (label.caption().startsWith(QStringLiteral("☆"))) {
        label.setCaption(QString(label.caption()).remove(QStringLiteral("☆")));
    }
}

void Form3::FitWindow(bool relayout) {
    const Label& last = Label1(LabelIndex);  // the template when there are no words
    const float screen = platform::forms::Screen::width();
    // D1. Room after the last word.
    float width = last.left() + last.width() + 180 * f;
    // D2. Two or more lines (or no words at all): nearly the screen's width.
    if (LabelIndex == 0 || last.top() > Label1(1).top()) {
        width = static_cast<float>(0.97 * static_cast<double>(screen));
    }
    // D3. A wider Chinese line widens the bar.
    if (Label4.width() > width) {
        width = Label4.width() + 250 * f;
    }
    // D4. The Chinese below the last line of words ("微软雅黑" sits higher by itself; a re-layout
    // after a font change keeps one gap for every font).
    const bool yaHei = Label4.fontName() == kYaHei;
    Label4.setTop(last.top() + last.height() + (relayout || !yaHei ? 65 * f : 0));
    // D5. The height shows the Chinese, or ends just below its top when it is hidden.
    float height = Label4.top() + 15 * f;
    if (Check1.value() == 1) {
        height = Label4.top() + Label4.height() + (!relayout && yaHei ? 70 * f : 101 * f);
    }
    // D6. The counters: "本课共有12句 当前是第3句 ".
    Label4.setToolTipText(Label5.caption() + Label3.caption() + Label6.caption() +
                          Label7.caption() + Label2.caption() + Label6.caption());
    // D7. Never narrower than 1700 twips.
    width = std::max(width, 1700 * f);
    // The layout never moves the bar.
    setWidth(width);
    setHeight(height);
}

void Form3::Check1_Click() {
    // Every font takes the larger gap here; the next layout uses its own again.
    if (Check1.value() == 1) {
        setHeight(Label4.top() + Label4.height() + 101 * f);
    } else {
        setHeight(Label4.top() + 15 * f);
    }
}

void Form3::AR8_Click() {
    if (Check1.value() == 0) {
        AR8.setCaption(QStringLiteral("隐藏中文(&C)"));
        Check1.setValue(1);
    } else {
        AR8.setCaption(QStringLiteral("显示中文(&C)"));
        Check1.setValue(0);
    }
}

void Form3::AR4_Click() {
    // Modeless: the bar reads on while the dialog is open.
    form9().show();
}

void Form3::Form_MouseDown(int button, int, float, float) {
    if (button == platform::forms::vbLeftButton) {
        DragWindow(*this);
    } else {
        popupMenu(AR1);
    }
}

}  // namespace lumeno
