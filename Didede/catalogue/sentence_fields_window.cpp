/*
 * Lays out what windows that write a sentence have in common and gives them the checks to run
 * before saving. Each check shows its own message and returns a plain failure, so a save routine
 * only has to stop when one fails. opened_ holds the sentence being worked on; it is emptied both
 * when the window closes and when stillOn finds the lesson changed, and stillOn then refuses until
 * it is set again.
 */
#include "Didede/catalogue/sentence_fields_window.h"

#include "Didede/state/form1.h"

namespace Didede {

using lessonedit::tell;

SentenceFieldsWindow::SentenceFieldsWindow(const QString& name, const QString& caption, int height,
                                           const QString& englishCaption,
                                           const QString& chineseCaption)
    : Form(name) {
    setCaption(caption);
    setBorderStyle(1);
    setShowInTaskbar(false);
    move(0, 0, 7320, height);
    Label6.move(120, 120, 6960, 300);
    Label1.move(120, 480, 6960, 300);
    Label1.setCaption(englishCaption);
    Text1.move(120, 780, 6960, 900);
    Text1.setMultiLine(true);
    Label2.move(120, 1800, 6960, 300);
    Label2.setCaption(chineseCaption);
    Text2.move(120, 2100, 6960, 900);
    Text2.setMultiLine(true);
    // The sentence reads as running text: kept off the boxes' borders.
    Text1.setInnerMargin(60);
    Text2.setInnerMargin(60);
}

void SentenceFieldsWindow::connectButtons(platform::forms::CommandButton& save,
                                          platform::forms::CommandButton& close,
                                          std::function<void()> onSave) {
    save.onClick(std::move(onSave));
    close.onClick([this] { Command2_Click(); });
    // The close box takes the button's path, so opened_ is emptied either way and no old sentence
    // stays behind a hidden window.
    setCloseProcedure([this] { Command2_Click(); });
}

bool SentenceFieldsWindow::textsFit(std::initializer_list<Typed> texts) {
    for (const Typed& t : texts) {
        if (const auto refused =
                lessonedit::refusedText(t.box->text(), QString::fromUtf16(t.name))) {
            tell(*refused);
            return false;
        }
    }
    return true;
}

std::optional<std::pair<double, double>> SentenceFieldsWindow::typedTimes(const QString& start,
                                                                          const QString& end,
                                                                          double soundLength) {
    const auto s = lessonedit::typedSeconds(start);
    const auto e = lessonedit::typedSeconds(end);
    // Both must have parsed before they are dereferenced below; one bad box is enough for the
    // message.
    if (!s || !e) {
        tell(QStringLiteral("开始和结束时间请输入秒数"));
        return std::nullopt;
    }
    if (const auto refused = lessonedit::refusedTimes(*s, *e, soundLength)) {
        tell(*refused);
        return std::nullopt;
    }
    return std::pair{*s, *e};
}

bool SentenceFieldsWindow::stillOn(Form1& main, const QString& name) {
    // An empty opened_ has to be caught first, because the second test dereferences it.
    if (opened_ && lessonedit::stillCurrent(main, *opened_)) {
        return true;
    }
    tell(QStringLiteral("课文已更换，请重新打开%1窗口").arg(name));
    opened_.reset();
    hide();
    return false;
}

void SentenceFieldsWindow::Command2_Click() {
    opened_.reset();
    hide();
}

}  // namespace Didede
