// Free spelling by mouse: the panel's button row ("上一句", "下一句", "朗读", "删除", "填写",
// "重置"), the fill and erase buttons repeating while held, the English and Chinese hints (the
// English one charges the dictation score as a cue does), the English and Chinese switches, the
// English line (a left click shows or masks it, a right click opens the card of the word under
// the pointer) and the presses on the panel and the input box.
#include <cmath>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using design::Place;
using design::Row;
using platform::runtime::equalsOrUnevaluable;

namespace {

// The panels' button row, above the hint row.
constexpr float kRow = 7650;
// A right click on the English line opens the card just for a word label whose mousePointer has
// this value; with another pointer the label still becomes SenCurrentWord, but no card opens.
constexpr int kHandPointer = 99;
const int kBlack = platform::forms::rgb(0, 0, 0);
const int kRed = platform::forms::rgb(255, 0, 0);

QString checkPicture(bool on) {
    return platform::files::resolve(on ? QStringLiteral("\\Bitmap\\check_1.jpg")
                                       : QStringLiteral("\\Bitmap\\check_0.jpg"));
}

// Folds case first, so "H" passes as "h", while "é", digits, the apostrophe and the mask's "_"
// fail. The right click on the English line uses this to find a letter to start from.
bool isLetter(QChar c) {
    const char16_t u = c.toLower().unicode();
    return u >= u'a' && u <= u'z';
}

// The next sentence, or the first sentence or next lesson after the last one.
void goOn(Form1& f) {
    if (f.SenNextCommand.isEnabled()) {
        f.SenNextCommand_Click();
    } else {
        f.SenBegainCommand_Click();
    }
}

// SetFoc comes last, so the keyboard ends up where it puts it and not on the panel, which takes
// the focus just in between.
void focusInput(Form1& f) {
    f.WriteModePicture.setFocus();
    f.SetFoc();
}

}  // namespace

void Form1::DesignFreeSpellingControls() {
    // Listed by index, not by place. From left to right each button starts 15 after the one before
    // it ends: 2445 + 1170 = 3615 and the next is at 3630, then 4845 and 6030. The row ends at
    // 7200, ahead of the key hint at 7320, so a wider button means moving those to its right.
    // WriteModeCommand_Click also answers indexes 2 and 3, which this table does not place.
    const Row buttons[] = {
        {.index = 0,
         .container = &WriteModePicture,
         .place = Place{2445, kRow, 1170, 375},
         .caption = u"朗读",
         .toolTip = u"快捷键：F9"},
        {.index = 1,
         .container = &WriteModePicture,
         .place = Place{6030, kRow, 1170, 375},
         .caption = u"重置",
         .toolTip = u"快捷键：F12"},
        {.index = 4,
         .container = &WriteModePicture,
         .place = Place{3630, kRow, 1200, 375},
         .caption = u"删除",
         .toolTip = u"快捷键：F7"},
        {.index = 5,
         .container = &WriteModePicture,
         .place = Place{4845, kRow, 1170, 375},
         .caption = u"填写",
         .toolTip = u"快捷键：F8"},
    };
    design::applyDesign(WriteModeCommand, buttons);
    // The key that checks the sentence, named after the buttons; a hint only, with no action.
    CheckLabel.setContainer(&WriteModePicture);
    CheckLabel.setCaption(QStringLiteral("检查(回车)"));
    CheckLabel.setAutoSize(true);
    CheckLabel.setBackStyle(0);
    // The height is read after the caption, AutoSize and BackStyle are set, since caption and
    // AutoSize decide it. A label 195 high would stand at 7650 + (375 - 195) / 2 = 7740, centred
    // on the buttons.
    CheckLabel.move(7320, kRow + (375 - CheckLabel.height()) / 2);

    // The two hints lie above the panel's visible area: F10 and F11 reach them.
    CueEnglishCommand.setContainer(&WriteModePicture);
    CueEnglishCommand.setCaption(QStringLiteral("英文提示"));
    // A top of -400 and a height of 375 end at -25, so the button stays wholly above the panel's
    // upper edge.
    CueEnglishCommand.move(7200, -400, 1095, 375);
    CueChineseCommand.setContainer(&WriteModePicture);
    CueChineseCommand.setCaption(QStringLiteral("中文提示"));
    CueChineseCommand.move(8400, -400, 1095, 375);
    // The hints are reached by F10 and F11 and the check images; the buttons are never seen.
    CueEnglishCommand.setVisible(false);
    CueChineseCommand.setVisible(false);
    CueEnglishCommand.onClick([this] { CueEnglishCommand_Click(); });
    CueChineseCommand.onClick([this] { CueChineseCommand_Click(); });

    WriteSenBackCommand.onClick([this] { WriteSenBackCommand_Click(); });
    WriteSenNextCommand.onClick([this] { WriteSenNextCommand_Click(); });
    EnglishCheckImage.onClick([this] { EnglishCheckImage_Click(); });
    ChineseCheckImage.onClick([this] { ChineseCheckImage_Click(); });
    WriteSenChineseLabel.onClick([this] { WriteSenChineseLabel_Click(); });
    RichTextBox2.onGotFocus([this] { RichTextBox2_GotFocus(); });
    RichTextBox2.onMouseMove([this](int Button, int Shift, float X, float Y) {
        RichTextBox2_MouseMove(Button, Shift, X, Y);
    });
    RichTextBox2.onMouseUp([this](int Button, int Shift, float X, float Y) {
        RichTextBox2_MouseUp(Button, Shift, X, Y);
    });
    WriteModePicture.onMouseDown([this](int Button, int Shift, float X, float Y) {
        WriteModePicture_MouseDown(Button, Shift, X, Y);
    });
    WriteModePicture.onMouseMove([this](int Button, int Shift, float X, float Y) {
        WriteModePicture_MouseMove(Button, Shift, X, Y);
    });
    WriteModePicture.onMouseUp([this](int Button, int Shift, float X, float Y) {
        WriteModePicture_MouseUp(Button, Shift, X, Y);
    });
    WriteText.onMouseDown([this](int Button, int Shift, float X, float Y) {
        WriteText_MouseDown(Button, Shift, X, Y);
    });
    WriteText.onMouseMove([this](int Button, int Shift, float X, float Y) {
        WriteText_MouseMove(Button, Shift, X, Y);
    });
    // KeyAscii goes by reference, so WriteText_KeyPress can change the character and not merely
    // read it.
    WriteText.onKeyPress([this](int& KeyAscii) { WriteText_KeyPress(KeyAscii); });
    // The sentence's one box: Tab neither takes the typing away nor types a gap into it.
    WriteText.setKeepsFocusOnTab(true);
}

// For the fill (5) and erase (4) buttons a click does no more than return the focus. Their work is
// done in WriteModeCommand_MouseDown and WriteModeCommand_MouseUp, and a step added here would act
// twice per click.
void Form1::WriteModeCommand_Click(int Index) {
    if (Index == 0) {
        SenPlayCommand_Click();
    }
    if (Index == 1) {
        WriteText.setText(QString());
        // The notice has to go together with the text: WriteModeCommand_MouseUp takes a visible
        // Picture7(31) to mean a right sentence, and the next short fill click would leave the
        // sentence instead of filling.
        Picture7(31).setVisible(false);
    }
    SetFoc();
    if (Index == 2) {
        SetFristCue();
    }
    if (Index == 3) {
        if (SenBegainCommand.isEnabled()) {
            SenBegainCommand_Click();
        }
        WriteText.setText(QString());
        focusInput(*this);
    }
}

// The press of fill or erase writes nothing yet. It starts a delay timer, 17 for fill and 18 for
// erase, and the characters come from the repeat that follows or from the release.
void Form1::WriteModeCommand_MouseDown(int Index, int Button, int, float X, float Y) {
    if (Index == 0) {
        PlayButton_MouseDown(Button, WriteModeCommand(Index), X, Y);
    } else if (Index == 5) {
        Timer25(17).setEnabled(true);
    } else if (Index == 4) {
        Timer25(18).setEnabled(true);
    }
}

void Form1::WriteModeCommand_MouseMove(int Index, int, int, float, float) {
    if (Index == 3) {
        Picture7(17).setVisible(true);
        // While this timer runs, the mouse-move handlers of the panel and of the English line
        // leave Picture7(17) up; once it is off, the next move over either hides the picture.
        Timer25(7).setEnabled(true);
    }
}

// The release takes a step of its own, so a quick click fills or erases one character and a hold
// gives its repeats plus one. After three repeats from an empty box "Hel" stands there, and the
// release makes it "Hell".
void Form1::WriteModeCommand_MouseUp(int Index, int, int, float, float) {
    if (Index == 5) {
        // A short click on a right sentence goes on; a hold's release only fills.
        if (!HoldRepeated && Picture7(31).isVisible()) {
            goOn(*this);
        } else {
            WriteNextText();
        }
        // Both timers are stopped because the release can come before or after the change from
        // delay to repeat. HoldRepeated is cleared after the test above has read it; left true, it
        // would make the next short click on a right sentence fill instead of going on.
        Timer25(15).setEnabled(false);
        Timer25(17).setEnabled(false);
        HoldRepeated = false;
    } else if (Index == 4) {
        WriteBackText();
        Timer25(16).setEnabled(false);
        Timer25(18).setEnabled(false);
    }
}

// Runs a hold in two stages. The delay timer (17 or 18) switches itself off, so it fires once, and
// starts the repeat timer (15 or 16), which then steps at each tick until WriteModeCommand_MouseUp
// stops it.
void Form1::FreeSpellingHoldTimer(int index) {
    switch (index) {
        case 17:
            Timer25(17).setEnabled(false);
            Timer25(15).setEnabled(true);
            break;
        case 18:
            Timer25(18).setEnabled(false);
            Timer25(16).setEnabled(true);
            break;
        case 15:
            WriteNextText();
            // Set at a real repeat step and not when the repeat timer starts, so a release between
            // the two still counts as a short click. Erasing needs no such flag, as its release
            // does the same in both cases.
            HoldRepeated = true;
            break;
        case 16:
            WriteBackText();
            break;
        default:
            break;
    }
}

void Form1::WriteSenBackCommand_Click() {
    if (SenBackCommand.isEnabled()) {
        SenBackCommand_Click();
    }
    SetFoc();
}

void Form1::WriteSenNextCommand_Click() {
    if (SenNextCommand.isEnabled()) {
        SenNextCommand_Click();
    }
    // The box is emptied and focused even when SenNextCommand is disabled and the sentence stays.
    WriteText.setText(QString());
    focusInput(*this);
}

// Shows the whole sentence and charges for it on each call: one more cue and ten points. The key,
// a left click on the masked line and switching the English on all come through here, so a new
// caller charges the learner too.
void Form1::CueEnglishCommand_Click() {
    const float r = DpiRatio;
    const QString english = SenEnglishTextLabel.caption();
    WriteSenEnglishLabel.setCaption(english);

    // The hint costs as a cue of the dictation does, in practice and test alike.
    WordCueCountLabel.setCaption(
        platform::runtime::cStr(platform::runtime::val(WordCueCountLabel.caption()) + 1));
    const double score = platform::runtime::val(SenFractionLabel.caption()) - 10;
    // The score stops at zero: 100 becomes 90, then 80, while 5 - 10 = -5 is written as "0".
    SenFractionLabel.setCaption(score < 0 ? QStringLiteral("0") : platform::runtime::cStr(score));

    // The label serves as the measure for the box: it has the same text and font by the time its
    // height and width are read below. Setting the font after the sizes would fit the box to the
    // wrong letters.
    WriteSenEnglishLabel.setFontName(QStringLiteral("Arial"));
    RichTextBox2.setFontName(QStringLiteral("Arial"));
    RichTextBox2.setText(english);
    RichTextBox2.setHeight(WriteSenEnglishLabel.height());
    RichTextBox2.setWidth(WriteSenEnglishLabel.width() + 60 * r);
    if (SpellChecked) {
        // WrongLetterPos counts from 1 and SelStart from 0: for "helo" against "Hello, world!" the
        // position is 4 and the selection starts at 3. After a right check of that sentence the
        // position is 14, one past its 13 characters, so no letter is marked.
        RichTextBox2.setSelStart(static_cast<int>(WrongLetterPos.toVal()) - 1);
        RichTextBox2.setSelLength(1);
        RichTextBox2.setSelColor(kRed);
        RichTextBox2.setSelUnderline(true);
        // The selection is collapsed to the start so that the marked letter does not stay
        // selected.
        RichTextBox2.setSelStart(0);
        RichTextBox2.setSelLength(0);
    }
    SetFoc();
}

// Unlike the English hint this one is free: neither the cue count nor the score changes.
void Form1::CueChineseCommand_Click() {
    WriteSenChineseLabel.setCaption(SenChineseLabel.caption());
    WriteSenChineseLabel.setForeColor(kBlack);
    SetFoc();
}

// The caption itself is the state of this toggle. Anything other than the sentence's Chinese is
// replaced by it, in black; otherwise the text and colour of Label1(114) come back as the cover.
void Form1::WriteSenChineseLabel_Click() {
    if (WriteSenChineseLabel.caption() != SenChineseLabel.caption()) {
        WriteSenChineseLabel.setCaption(SenChineseLabel.caption());
        WriteSenChineseLabel.setForeColor(kBlack);
        SetFoc();
    } else {
        WriteSenChineseLabel.setCaption(Label1(114).caption());
        WriteSenChineseLabel.setForeColor(Label1(114).foreColor());
    }
}

// Switching on ends in CueEnglishCommand_Click and therefore costs a cue and ten points; switching
// off costs nothing. The menu caption names what the next click would do, so it reads "显示英文" once
// the line is masked.
void Form1::EnglishCheckImage_Click() {
    Form2& menus = form2();
    if (equalsOrUnevaluable(WriteEnglishCheck, 1)) {
        WriteEnglishCheck = 0;
        EnglishCheckImage.setPicture(checkPicture(false));
        SetWriteSenEnglishLabel();
        menus.SetEnglishText.setCaption(QStringLiteral("显示英文"));
    } else {
        WriteEnglishCheck = 1;
        EnglishCheckImage.setPicture(checkPicture(true));
        WriteSenEnglishLabel.setCaption(SenEnglishTextLabel.caption());
        RichTextBox2.setText(SenEnglishTextLabel.caption());
        menus.SetEnglishText.setCaption(QStringLiteral("隐藏英文"));
        WriteSenEnglishLabel.setFontName(QStringLiteral("Arial"));
        RichTextBox2.setFontName(QStringLiteral("Arial"));
        CueEnglishCommand_Click();
    }
}

void Form1::ChineseCheckImage_Click() {
    // The same switch as the menu item "隐藏中文"/"显示中文".
    form2().SetChineseText_Click();
}

void Form1::RichTextBox2_GotFocus() {
    // The line reads like printed text: the keyboard stays with the input box.
    RichTextBox2.hideCaret();
    SetFoc();
}

// Gives the index, counted from 0, of the character at X, Y. Whole-number division drops the part
// of a pixel: at 15 twips per pixel an X of 100 becomes pixel 6 and goes to the box as 90. A twips
// value that rounds to 0 gives position 0 instead of a division by zero.
int Form1::Return_Offset(platform::forms::RichTextBox& box, float X, float Y) {
    // The pointer in whole screen pixels, as the box lays out its characters.
    using platform::forms::Screen;
    const long tx = std::lround(Screen::twipsPerPixelX());
    const long ty = std::lround(Screen::twipsPerPixelY());
    const long px = tx > 0 ? std::lround(X) / tx : 0;
    const long py = ty > 0 ? std::lround(Y) / ty : 0;
    return box.charIndexAt(static_cast<float>(px * tx), static_cast<float>(py * ty));
}

void Form1::RichTextBox2_MouseMove(int, int, float X, float Y) {
    // Kept for the right click, because RichTextBox2_MouseUp ignores its own coordinates and works
    // from this position.
    PointerCharPos = Return_Offset(RichTextBox2, X, Y);
    if (Picture7(17).isVisible() && !Timer25(7).enabled()) {
        Picture7(17).setVisible(false);
    }
    // Coming from a word for the line: that word's card closes a moment later.
    if (!WordEditMode && !LastHoverWordIndex.isEmpty() &&
        !equalsOrUnevaluable(LastHoverWordIndex, 0)) {
        Timer25(26).setEnabled(true);
    }
    // Emptied on the first move over the line, so the closing timer starts once per arrival from a
    // word and further moves do not start it again.
    LastHoverWordIndex = Variant();
}

void Form1::RichTextBox2_MouseUp(int Button, int, float, float) {
    // A closing timer started on the way to the line must not run on and close the card that this
    // click may open.
    Timer25(26).setEnabled(false);
    WordEditMode = false;
    if (Button == platform::forms::vbLeftButton) {
        if (RichTextBox2.text() != SenEnglishTextLabel.caption()) {
            CueEnglishCommand_Click();
        } else {
            SetWriteSenEnglishLabel();
        }
    } else if (Button == platform::forms::vbRightButton) {
        // The letters around the character under the pointer, or before it.
        const QString text = RichTextBox2.text();
        // From here positions count from 1, as the lambda below expects, and the lower bound of 1
        // keeps its q - 1 from going negative.
        int at = std::max(static_cast<int>(PointerCharPos.toVal()) + 1, 1);
        const auto letterAt = [&text](int q) {
            return q <= text.size() && isLetter(text.at(q - 1));
        };
        // Walks back to the nearest letter: on the comma of "Hello, world!" position 6 goes to 5,
        // the "o". In a masked line the walk can reach position 1 without finding one, and the run
        // found below is then empty.
        while (at > 1 && !letterAt(at)) {
            --at;
        }
        if (!letterAt(at)) {
            at = 1;
        }
        ClickCharPos = at;
        InstrSen();
        // The two positions are taken as the places just outside the run, counted from 1. For
        // "world" in "Hello, world!" these are 7 and 13, so mid(7, 5) cuts out the word. The
        // condition below asks for at least one character between them.
        const int end = static_cast<int>(WordEndPos.toVal());
        const int start = static_cast<int>(WordStartPos.toVal());
        if (end > start + 1) {
            const QString run = text.mid(start, end - start - 1);
            const int count = static_cast<int>(SenWordCount.toVal());
            int match = 0;
            for (int j = 1; j <= count && match == 0; ++j) {
                if (SenWordLabel.isLoaded(j) && SenWordLabel(j).caption() == run) {
                    match = j;
                }
            }
            for (int j = 1; j <= count && match == 0; ++j) {
                if (SenWordLabel.isLoaded(j) && SenWordLabel(j).caption().contains(run)) {
                    match = j;
                }
            }
            if (match != 0) {
                SenCurrentWord = match;
                if (SenWordLabel(match).mousePointer() == kHandPointer) {
                    SenWordIndex = match;
                    GetWordToken();
                    SetSenKeyWord();
                    ClickWordIndex = match;
                    GetWord();
                    // The index is set and the token read again right before WordLemma is copied,
                    // so the lemma belongs to the clicked word whatever the calls in between left
                    // there. The lookup and the card that follow work from CurrentWord, which is
                    // why it is filled first.
                    SenWordIndex = match;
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

void Form1::WriteModePicture_MouseDown(int Button, int, float X, float Y) {
    ModePanel_MouseDown(form2().PenModeSet, Button, WriteModePicture, X, Y);
    SetFoc();
}

void Form1::WriteModePicture_MouseMove(int, int, float, float) {
    if (Picture7(17).isVisible() && !Timer25(7).enabled()) {
        Picture7(17).setVisible(false);
    }
    // On the bare panel the closing timer starts on each move, without asking whether the pointer
    // came from a word as the English line does. WordEditMode keeps it from starting.
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
}

void Form1::WriteModePicture_MouseUp(int Button, int, float, float) {
    if (Button == platform::forms::vbLeftButton) {
        // A click beside the hint goes on: the learner has read the English.
        if (equalsOrUnevaluable(WriteEnglishCheck, 0)) {
            // Read before HideWordCard below, so a click that closes an open card does not also
            // leave the sentence. The existence test comes first, so wordPictureForm() is not
            // called while there is no such form.
            const bool cardShown =
                platform::forms::Forms::exists<WordPictureForm>() && wordPictureForm().isVisible();
            if (!cardShown && RichTextBox2.text() == SenEnglishTextLabel.caption()) {
                goOn(*this);
            }
            focusInput(*this);
        }
        HideWordCard();
    }
    // Cleared for every mouse button, while the rest of this handler answers the left one.
    WordEditMode = false;
}

void Form1::WriteText_MouseDown(int Button, int, float X, float Y) {
    ModePanel_MouseDown(form2().PenModeSet, Button, WriteText, X, Y);
    HideWordCard();
}

// Over the input box the card goes at once, without the delay of timer 26.
void Form1::WriteText_MouseMove(int, int, float, float) {
    HideWordCard();
}

}  // namespace Didede
