// The pointer on the covered text (mode 3). The cover commands store in ClickMode what they
// covered: 1 the Chinese rows, 2 the English rows, 3 both. A left click on an English row uncovers
// or covers it again (with 2 or 3) and makes its sentence current, playing it only while just the
// Chinese is covered; a click on a Chinese row does the same for the Chinese (with 1 or 3) and
// never plays; with both covered, moving onto a row whose English is still covered reads that
// sentence once. A right click on an English row looks up the word under the pointer. The cover
// state of a row lives only in its colours, judged against the template (member 0) of its array.
#include <cmath>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/media/interface_sound.h"

namespace Didede {

using platform::forms::Label;
using platform::forms::vbInformation;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;
using platform::runtime::isEqual;

namespace {

// The custom (hand) mouse pointer the word labels of the current sentence carry.
constexpr int kHandPointer = 99;

// True when `value` equals `n`; a value that cannot be compared counts as none of the variants.
bool is(const Variant& value, int n) {
    return isEqual(value, Variant(n)).value_or(false);
}

// The click sounds, played without waiting (a missing file is silent).
void playSound(const char* name) {
    platform::media::InterfaceSound::shared().play(
        platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\") + QLatin1String(name)));
}
void pressSound() {
    playSound("MouDown.wav");
}
void releaseSound() {
    playSound("MouUp.wav");
}

// A letter is one of a to z in either case.
bool isLetter(const QString& text, int position) {
    if (position < 1 || position > text.size()) {
        return false;
    }
    const QChar c = text.at(position - 1).toLower();
    return c >= u'a' && c <= u'z';
}

// WordEndPos and WordStartPos around `at` (1-based) in `text`: the first non-letter at or after
// it (length + 1 when none) and the last non-letter at or before it (0 when none).
void findWordEnds(const QString& text, int at, Variant& end, Variant& start) {
    const int n = static_cast<int>(text.size());
    int p = at;
    while (p <= n && isLetter(text, p)) {
        ++p;
    }
    end = p <= n ? p : n + 1;
    int q = at;
    while (q >= 1 && isLetter(text, q)) {
        --q;
    }
    start = q;
}

}  // namespace

// --- The English rows ---

void Form1::Text2_GotFocus(int Index) {
    // The box reads like printed text: it keeps the focus and its keys but shows no caret.
    Text2(Index).hideCaret();
}

void Form1::Text2_MouseDown(int, int Button, int, float, float) {
    if (Button == vbLeftButton && (is(ClickMode, 2) || is(ClickMode, 3))) {
        pressSound();
    }
}

void Form1::Text2_MouseUp(int Index, int Button, int, float X, float Y) {
    if (Button == vbLeftButton) {
        if (is(ClickMode, 2) || is(ClickMode, 3)) {
            releaseSound();
            platform::forms::TextBox& box = Text2(Index);
            if (box.foreColor() == Text2(0).foreColor()) {
                const int cover = Label1(220).backColor();
                box.setForeColor(cover);
                box.setBackColor(cover);
            } else {
                box.setForeColor(Text2(0).foreColor());
                box.setBackColor(AllWordTextPicture.backColor());
            }
        }
        f = Index;
        ShowSentence();
        if (is(ClickMode, 1)) {
            VoiceSetPosition();
            VoicePlay();
            ReadTimer.setEnabled(true);
            CloseTimer();
        }
    } else if (Button == vbRightButton) {
        f = Index;
        ShowSentence();
        GetWord();
        // The character just before the boundary nearest the pointer (1-based; 1 at the start).
        const QString text = Text2(Index).text();
        int at = Text2(Index).charIndexAt(X, Y);
        if (at == 0) {
            at = 1;
        }
        // A blank or a punctuation mark takes the word before it.
        while (at > 1 && !isLetter(text, at)) {
            --at;
        }
        if (!isLetter(text, at)) {
            at = 1;
        }
        ClickCharPos = at;
        InstrText();
        const int end = static_cast<int>(WordEndPos.toVal());
        const int start = static_cast<int>(WordStartPos.toVal());
        if (end > start) {
            const QString word = text.mid(start, end - start - 1);
            const int count = static_cast<int>(SenWordCount.toVal());
            int match = 0;
            for (int j = 1; j <= count && match == 0; ++j) {
                if (SenWordLabel.isLoaded(j) && SenWordLabel(j).caption() == word) {
                    match = j;
                }
            }
            for (int j = 1; j <= count && match == 0; ++j) {
                if (SenWordLabel.isLoaded(j) && SenWordLabel(j).caption().contains(word)) {
                    match = j;
                }
            }
            if (match != 0) {
                TextWordIndex = match;
                SenCurrentWord = TextWordIndex;
                if (SenWordLabel(match).mousePointer() == kHandPointer) {
                    SenWordIndex = TextWordIndex;
                    GetWordToken();
                    CurrentWriteIndex = TextWordIndex;
                    SetSenKeyWord();
                    ClickWordIndex = TextWordIndex;
                    GetWord();
                    SenWordIndex = TextWordIndex;
                    GetWordToken();
                    CurrentWord = WordLemma;
                    FindCurrentWord();
                    ReadWord();
                    WordPictureSet();
                    ShowWordPicture();
                    SetWordButtons();
                }
            }
        }
    }
    SetFoc();
}

void Form1::Text2_MouseMove(int Index, int, int, float, float) {
    ViewMode = is(ClickMode, 1) || is(ClickMode, 3) ? 1 : 2;
    if (Text2(Index).foreColor() == Text2(0).foreColor() || !is(ClickMode, 3)) {
        return;
    }
    // Entering a covered row reads it once; moving within it, or between its English and its
    // Chinese, does not read it again.
    if (!isEqual(HoverSenIndex, Variant(Index)).value_or(false)) {
        f = Index;
        ShowSentence();
        VoiceSetPosition();
        VoicePlay();
        ReadTimer.setEnabled(true);
        CloseTimer();
    }
    HoverSenIndex = Index;
}

void Form1::InstrText() {
    const int f0 = static_cast<int>(f.toVal());
    const QString text = Text2.isLoaded(f0) ? Text2(f0).text() : QString();
    findWordEnds(text, static_cast<int>(ClickCharPos.toVal()), WordEndPos, WordStartPos);
}

void Form1::InstrSen() {
    findWordEnds(RichTextBox2.text(), static_cast<int>(ClickCharPos.toVal()), WordEndPos,
                 WordStartPos);
}

void Form1::EnglishTextLabel_MouseDown(int, int, int, float, float) {
    if (is(ClickMode, 2) || is(ClickMode, 3)) {
        pressSound();
    }
}

void Form1::EnglishTextLabel_MouseUp(int Index, int, int, float, float) {
    if (is(ClickMode, 2) || is(ClickMode, 3)) {
        f = Index;
        releaseSound();
        Label& english = EnglishTextLabel(Index);
        if (english.foreColor() == EnglishTextLabel(0).foreColor()) {
            english.setForeColor(EnglishTextLabel(0).backColor());
            english.setBackStyle(1);
        } else {
            english.setForeColor(EnglishTextLabel(0).foreColor());
            english.setBackStyle(0);
        }
        ShowSentence();
    }
    SetFoc();
}

void Form1::EnglishTextLabel_DblClick(int Index) {
    // Only while the Chinese rows are hidden: the Chinese of the sentence in a message.
    if (AllChineseCheck.toVal() == 0) {
        VoicePause();
        platform::forms::MsgBox(ChineseTextLabel(Index).caption(), vbInformation,
                                QStringLiteral("中文"));
    }
}

// --- The Chinese rows ---

namespace {

// Uncovers a covered Chinese row or covers an uncovered one: the text and its pad together.
void toggleChineseRow(Label& chinese, Label& pad, const Label& model) {
    if (chinese.foreColor() == model.foreColor()) {
        chinese.setForeColor(model.backColor());
        chinese.setBackStyle(1);
        pad.setBackStyle(1);
    } else {
        chinese.setForeColor(model.foreColor());
        chinese.setBackStyle(0);
        pad.setBackStyle(0);
    }
}

}  // namespace

void Form1::ChinesePointLabel_MouseDown(int, int, int, float, float) {
    if (is(ClickMode, 1) || is(ClickMode, 3)) {
        pressSound();
    }
}

void Form1::ChineseTextLabel_MouseDown(int Index, int Button, int Shift, float X, float Y) {
    ChinesePointLabel_MouseDown(Index, Button, Shift, X, Y);
}

void Form1::ChineseTextLabel_MouseUp(int Index, int, int, float, float) {
    HideWordCard();
    if (is(ClickMode, 1) || is(ClickMode, 3)) {
        releaseSound();
        f = Index;
        ShowSentence();
        VoicePause();
        toggleChineseRow(ChineseTextLabel(Index), ChinesePointLabel(Index), ChineseTextLabel(0));
    }
    SetFoc();
}

void Form1::ChinesePointLabel_MouseUp(int Index, int Button, int Shift, float X, float Y) {
    ChineseTextLabel_MouseUp(Index, Button, Shift, X, Y);
    Timer25(26).setEnabled(false);
    WordEditMode = false;
}

namespace {

// The hover reading of a Chinese row, shared by its text and its pad.
void hoverChineseRow(Form1& form, int index) {
    if (form.Text2(index).foreColor() == form.Text2(0).foreColor() || !is(form.ClickMode, 3)) {
        return;
    }
    if (!isEqual(form.HoverSenIndex, Variant(index)).value_or(false)) {
        form.f = index;
        form.ShowSentence();
        form.VoiceSetPosition();
        form.VoicePlay();
        form.ReadTimer.setEnabled(true);
        form.CloseTimer();
    }
    form.HoverSenIndex = index;
}

}  // namespace

void Form1::ChinesePointLabel_MouseMove(int Index, int, int, float, float) {
    hoverChineseRow(*this, Index);
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
}

void Form1::ChineseTextLabel_MouseMove(int Index, int, int, float, float) {
    hoverChineseRow(*this, Index);
    // Held keys are forgotten over the Chinese (the Alt flag keeps its value).
    SenSetWord = false;
    AllSetWord = false;
    CtrlKeyDown = false;
    MarkWordFlag = false;
}

// --- The canvas, its viewport and the down button ---

void Form1::MainPicture_Click() {
    HideWordCard();
    SetFoc();
    WordEditMode = false;
}

void Form1::MainPicture_MouseDown(int Button, int, float, float) {
    // The canvas answers a press as its viewport does: the left button pauses, the right one
    // pops the recall settings up and ticks the variant in force.
    TextPicture_MouseDown(Button);
}

void Form1::MainPicture_MouseMove(int, int, float, float) {
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
    // Only the first moves after the pointer comes back from the course tree take the keyboard.
    TextHoverCount = TextHoverCount.toVal() + 1;
    if (TextHoverCount.toVal() < 5) {
        SetFoc();
    }
}

void Form1::TextPicture_MouseMove(int, int, float, float) {
    Timer25(26).setEnabled(true);
}

void Form1::DownCommand_Click() {
    const float r = DpiRatio;
    const float rest = MainPicture.height() + MainPicture.top() - TextPicture.height();
    if (500 * r > rest) {
        MainPicture.setTop(TextPicture.height() - MainPicture.height());
    } else {
        MainPicture.setTop(MainPicture.top() - 500 * r);
    }
    // The thumb in whole percent of the scroll range along its track; a canvas that fits its
    // viewport, or a track with no room, leaves it at the top of the track.
    const float span = MainPicture.height() - TextPicture.height();
    const float track = DownCommand.top() - UpCommand.top() - MoveImage.height() - 255 * r;
    float thumb = 255 * r;
    if (span > 0 && track > 0) {
        const double percent = std::floor(-MainPicture.top() / span * 100);
        thumb = static_cast<float>(percent * track / 100) + 255 * r;
    }
    MoveImage.setTop(thumb);
    SetFoc();
    SetNumForm();
}

// --- Wiring ---

void Form1::ConnectCoveredTextEvents() {
    MainPicture.onClick([this] { MainPicture_Click(); });
    MainPicture.onMouseDown([this](int button, int shift, float x, float y) {
        MainPicture_MouseDown(button, shift, x, y);
    });
    MainPicture.onMouseMove([this](int button, int shift, float x, float y) {
        MainPicture_MouseMove(button, shift, x, y);
    });
    TextPicture.onMouseMove([this](int button, int shift, float x, float y) {
        TextPicture_MouseMove(button, shift, x, y);
    });
    DownCommand.onClick([this] { DownCommand_Click(); });
    SenChineseLabel.onClick([this] { SenChineseLabel_Click(); });
    MoveImage.onMouseDown([this](int button, int shift, float x, float y) {
        MoveImage_MouseDown(button, shift, x, y);
    });
    MoveImage.onMouseMove([this](int button, int shift, float x, float y) {
        MoveImage_MouseMove(button, shift, x, y);
    });
    Picture4.onMouseMove([this](int button, int shift, float x, float y) {
        Picture4_MouseMove(button, shift, x, y);
    });
}

}  // namespace Didede
