// The lesson and its current sentence on the clipboard, as the full text or sentence browse shows
// them: the sentence numbers when they are shown, the Chinese when the view shows it, the note of
// the current sentence after its Chinese.
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/screen.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

QString labelText(platform::forms::ControlArray<platform::forms::Label>& labels, int i) {
    return labels.isLoaded(i) ? labels(i).caption() : QString();
}

void toClipboard(const QString& text) {
    platform::forms::Clipboard::clear();
    platform::forms::Clipboard::setText(text);
}

// The current sentence: its English alone, or with its Chinese and the note.
void copyCurrentSentence(Form1& f, const platform::runtime::Variant& chineseShown) {
    const int current = static_cast<int>(f.f.toNumber().value_or(0));
    QString text = labelText(f.EnglishTextLabel, current);
    if (!equalsOrUnevaluable(chineseShown, 0)) {
        text +=
            kLineBreak + labelText(f.ChineseTextLabel, current) + kLineBreak + f.SenNoteText.text();
    }
    toClipboard(text);
}

}  // namespace

void Form1::CopyTo() {
    const bool numbers = form2().ShowIndex.caption() == QStringLiteral("隐藏句子序号");
    const bool chinese = !equalsOrUnevaluable(AllChineseCheck, 0);
    const int count = static_cast<int>(AllSenCount.toNumber().value_or(0));
    QString text;
    for (int i = 1; i <= count; ++i) {
        if (numbers) {
            text += labelText(SenNumLabel, i);
        }
        text += labelText(EnglishTextLabel, i) + kLineBreak;
        if (chinese) {
            text += labelText(ChineseTextLabel, i) + kLineBreak;
        }
        text += kLineBreak;
    }
    toClipboard(text);
}

void Form1::AllSenCopyTo() {
    copyCurrentSentence(*this, AllChineseCheck);
}

void Form1::SenCopyTo() {
    copyCurrentSentence(*this, SenChineseCheck);
}

}  // namespace Didede
