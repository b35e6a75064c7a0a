// Free spelling: the learner hears the sentence, sees its English masked letter by letter and
// types the whole sentence into WriteText. Enter checks it by its letters alone (case, blanks,
// punctuation, digits and everything else ignored): the first wrong typed letter is selected and,
// while the English shows, the sentence's first wrong or missing letter is marked red. A right
// sentence shows its notice and counts as spelled; a second Enter goes on. The fill step writes
// the sentence's own next character, the erase step takes one back.
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

constexpr int kEnter = 13;
constexpr int kBackslash = 92;
const int kRed = platform::forms::rgb(255, 0, 0);

void playSound(const char* name) {
    platform::media::InterfaceSound::shared().play(
        platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\") + QLatin1String(name)));
}

// A letter is A-Z or a-z; digits, apostrophes, hyphens and accented letters are not.
bool isLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// A full-width form typed through an input method counts as the character it stands for.
char16_t halfWidth(char16_t u) {
    if (u >= 0xFF01 && u <= 0xFF5E) {
        return static_cast<char16_t>(u - 0xFEE0);
    }
    return u == 0x3000 ? u' ' : u;
}

QString halfWidthText(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        c = QChar(halfWidth(c.unicode()));
    }
    return out;
}

QString lowerLetters(const QString& text) {
    QString letters;
    for (QChar c : text) {
        if (isLetter(c)) {
            letters += c.toLower();
        }
    }
    return letters;
}

// The letter k (1-based) of `letters`, or an empty view past its end.
QStringView letterAt(const QString& letters, qsizetype k) {
    return k >= 1 && k <= letters.size() ? QStringView(letters).mid(k - 1, 1) : QStringView();
}

bool isSeparator(int key) {
    return key == ' ' || key == ',' || key == '.' || key == '?' || key == '!';
}

// Steps 2 to 4 of the check, shared with the fill step: the sentence's and the typed letters,
// the input position of the first wrong typed letter (length + 1: none) and the sentence's first
// wrong or missing letter.
int compareSpelling(Form1& f) {
    const QString sentence = f.SenEnglishTextLabel.caption();
    const QString typed = halfWidthText(f.WriteText.text());
    f.SenLetters = lowerLetters(sentence);
    f.TypedLetters.clear();

    int p = static_cast<int>(typed.size()) + 1;
    for (int i = 1; i <= typed.size(); ++i) {
        const QChar c = typed.at(i - 1);
        if (isLetter(c)) {
            f.TypedLetters += c.toLower();
        }
        const qsizetype k = f.TypedLetters.size();
        if (k > 0 && letterAt(f.TypedLetters, k) != letterAt(f.SenLetters, k)) {
            p = i;
            break;
        }
    }

    int wrong = static_cast<int>(sentence.size()) + 1;
    qsizetype k = 0;
    for (int j = 1; j <= sentence.size(); ++j) {
        if (!isLetter(sentence.at(j - 1))) {
            continue;
        }
        ++k;
        if (letterAt(f.TypedLetters, k) != letterAt(f.SenLetters, k)) {
            wrong = j;
            break;
        }
    }
    f.WrongLetterPos = wrong;
    return p;
}

}  // namespace

void Form1::SetWriteSenEnglishLabel() {
    const QString english = EnglishTextLabel(static_cast<int>(f.toVal())).caption();
    QString mask;
    mask.reserve(english.size());
    for (QChar c : english) {
        mask += isLetter(c) ? QChar(u'_') : c;
    }
    WriteSenEnglishLabel.setCaption(mask);
    RichTextBox2.setFontName(QStringLiteral("Times New Roman"));
    RichTextBox2.setText(mask);
    WriteSenEnglishLabel.setFontName(QStringLiteral("Times New Roman"));
    RichTextBox2.setHeight(WriteSenEnglishLabel.height());
    RichTextBox2.setWidth(WriteSenEnglishLabel.width() + 60 * DpiRatio);
}

void Form1::WriteText_KeyPress(int& KeyAscii) {
    KeyAscii = halfWidth(static_cast<char16_t>(KeyAscii));

    // The English shown as a hint ends at any key.
    if (WriteSenEnglishLabel.caption() == SenEnglishTextLabel.caption() &&
        equalsOrUnevaluable(WriteEnglishCheck, 0)) {
        SetWriteSenEnglishLabel();
    }
    if (KeyAscii != kEnter) {
        playSound("type.wav");
    }
    if (Picture7(31).isVisible() && KeyAscii == kEnter) {
        // The sentence is right: Enter goes on.
        KeyAscii = 0;
        Picture7(31).setVisible(false);
        if (WriteSenNextCommand.isEnabled()) {
            WriteSenNextCommand_Click();
        } else {
            SenBegainCommand_Click();
        }
    } else if (KeyAscii == kEnter) {
        KeyAscii = 0;
        WriteSenCheck();
    }
    // "\" fills a character (the key row does that) and is never typed.
    if (KeyAscii == kBackslash) {
        KeyAscii = 0;
    }
    if (isSeparator(KeyAscii)) {
        WriteWordCount = WriteWordCount.toVal() + 1;
        TodayWordCount = TodayWordCount.toVal() + 1;
        CurrentWriteCount = CurrentWriteCount.toVal() + 1;
    }
}

void Form1::WriteSenCheck() {
    const float r = DpiRatio;
    SpellChecked = true;
    const int p = compareSpelling(*this);

    // The sentence's first wrong or missing letter marked where the English shows.
    if (equalsOrUnevaluable(WriteEnglishCheck, 1)) {
        RichTextBox2.setSelStart(0);
        RichTextBox2.setSelLength(static_cast<int>(RichTextBox2.text().size()));
        RichTextBox2.setSelColor(0);
        RichTextBox2.setSelUnderline(false);
        RichTextBox2.setSelStart(static_cast<int>(WrongLetterPos.toVal()) - 1);
        RichTextBox2.setSelLength(1);
        RichTextBox2.setSelColor(kRed);
        RichTextBox2.setSelUnderline(true);
        RichTextBox2.setSelStart(0);
        RichTextBox2.setSelLength(0);
    }

    // The first wrong typed letter selected, else the caret at the end.
    WriteModePicture.setFocus();
    WriteText.setFocus();
    WriteText.setSelStart(p - 1);
    WriteText.setSelLength(1);

    if (SenLetters != TypedLetters) {
        playSound("wrong.wav");
        return;
    }
    if (WriteSenNextCommand.isEnabled()) {
        Label1(92).setCaption(
            QStringLiteral("句子拼写正确，请继续按回车键进入下一句，或按F12键重做当前句子"));
    } else {
        Label1(92).setCaption(QStringLiteral("句子拼写正确，当前句为最后一句，请继续按回车键") +
                              SenEndAction + QStringLiteral("，或按F12键重做当前句子"));
    }
    Picture7(31).setWidth(Label1(92).width() + 180 * r);
    ModeShape(25).setWidth(Picture7(31).width());
    Picture7(31).setTop(RichTextBox2.height() + WriteText.top() + 140 * r);
    Picture7(31).setVisible(true);
    WriteSenCount = WriteSenCount.toVal() + 1;
    TodaySenCount = TodaySenCount.toVal() + 1;
    playSound("SenDone.wav");
}

void Form1::WriteNextText() {
    const int p = compareSpelling(*this);
    WriteModePicture.setFocus();
    WriteText.setFocus();
    WriteText.setSelStart(p - 1);
    WriteText.setSelLength(1);

    // Everything from the first wrong typed letter on goes; the sentence's own text, one
    // character longer than what is kept, takes the place of the rest.
    WriteText.setText(WriteText.text().left(WriteText.selStart()));
    WriteText.setSelStart(static_cast<int>(WriteText.text().size()));
    const QString sentence = SenEnglishTextLabel.caption();
    const qsizetype n = std::min<qsizetype>(WriteText.selStart() + 1, sentence.size());
    WriteText.setText(sentence.left(n));
    WriteText.setSelStart(static_cast<int>(WriteText.text().size()));
    if (WriteText.text() == sentence) {
        Picture7(31).setVisible(true);
    }
}

void Form1::WriteBackText() {
    Picture7(31).setVisible(false);
    const int n = std::max(WriteText.selStart() - 1, 0);
    WriteText.setText(WriteText.text().left(n));
    WriteText.setSelStart(static_cast<int>(WriteText.text().size()));
}

}  // namespace Didede
