// The spelling box under the card: the learner types the current word from memory. As soon as
// the text equals the headword (letter case aside) a panel says so and Space goes on to the next
// word. A word closed with a space or punctuation while the panel is hidden loses the closing
// character and has its wrong part selected. The box grows with its text; it is one line.
#include <algorithm>

#include "lumeno/newwords/form12.h"

namespace lumeno {

namespace {

constexpr int kSpace = 32;
constexpr int kEnter = 13;
// The room an edit field needs beside its text: a margin of two pixels on each side and the caret
// (twips at 96 dpi).
constexpr float kEditRoom = 90;

bool closesWord(QChar c) {
    return c == u' ' || c == u',' || c == u'.' || c == u'?' || c == u'!';
}

}  // namespace

void Form12::Text3_Change() {
    const QString headword = Label1.caption();
    QString text = Text3.text();
    // The closing check.
    if (text.size() - 1 >= headword.size() && !text.isEmpty() && closesWord(text.back())) {
        text.chop(1);
        Text3.setText(text);  // runs this handling again, nested
        Text3.setSelStart(static_cast<int>(text.size()));
        MarkWrongSpelling();
    }
    PictureBox& panel = Picture7(10);
    panel.setVisible(false);
    // The box grows with its text, never narrower than at design. It holds the text, the edit
    // field's own margins on both sides and the caret after the last letter: only as wide as the
    // text, it scrolled the word's first letter out of sight.
    Label10(18).setCaption(Text3.text());
    Text3.setWidth(std::max(Label10(18).width() + kEditRoom * DpiFactor, 1020 * DpiFactor));
    Picture2.setWidth(Text3.width() + 15 * DpiFactor);
    Image2.setLeft(Text3.left() + Text3.width() - 15 * DpiFactor);
    if (Text3.text().toLower() == headword.toLower()) {
        panel.setLeft(Image2.left() + 260 * DpiFactor);
        panel.setWidth(Label10(148).width() + 145 * DpiFactor);
        panel.setVisible(true);
    }
}

void Form12::MarkWrongSpelling() {
    const QString headword = Label1.caption();
    const QString text = Text3.text();
    qsizetype i = 0;
    while (i < text.size() &&
           (i < headword.size() && text.at(i).toLower() == headword.at(i).toLower())) {
        ++i;
    }
    // i is the 0-based first differing position: select from there to the end.
    Text3.setSelStart(static_cast<int>(i));
    Text3.setSelLength(static_cast<int>(text.size() - i));
    PlayInterfaceSound(QStringLiteral("\\soundeffect\\wordwrong.wav"));
}

void Form12::CheckSpelling() {
    if (Picture7(10).isVisible()) {
        // Spelled right: on to the next word, as Space does.
        if (Command1.isEnabled()) {
            Command1_Click();
        }
        PlayInterfaceSound(QStringLiteral("\\soundeffect\\wordright.wav"));
    } else {
        MarkWrongSpelling();
    }
}

void Form12::Text3_KeyPress(int& keyAscii) {
    // The box is one line: Enter never enters it (the window's key table has checked the word or
    // stepped on).
    if (keyAscii == kEnter) {
        keyAscii = 0;
        return;
    }
    if (keyAscii == kSpace && Picture7(10).isVisible()) {
        keyAscii = 0;
        if (Command1.isEnabled()) {
            Command1_Click();
        }
        PlayInterfaceSound(QStringLiteral("\\soundeffect\\wordright.wav"));
        return;
    }
    PlayInterfaceSound(QStringLiteral("\\soundeffect\\type.wav"));
}

}  // namespace lumeno
