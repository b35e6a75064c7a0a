// The pointer on the word labels of the full text (mode 1). A left release underlines the
// sentence of the label, makes it current and plays it once while the full text's read count is
// above 0 (Shift: into the notebook, or out of it; Ctrl: the key-sentence mark); a right release
// makes the word current, opens its card and plays the word, the player paused at the sentence's
// start; a left press held 300 ms hands the word to the word modes; a double click shows the
// sentence's Chinese under it; moving onto another word closes the card a moment later. Also the
// note popup of the current sentence, and the design of this section's popups and events.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"
#include "Didede/video/video_form.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::Label;
using platform::forms::PictureBox;
using platform::forms::rgb;
using platform::runtime::equalsOrUnevaluable;

namespace {

// A word label: its first character, in lower case, is a letter a to z.
bool isWordCaption(const QString& caption) {
    if (caption.isEmpty()) {
        return false;
    }
    const QChar first = caption.at(0).toLower();
    return first >= QLatin1Char('a') && first <= QLatin1Char('z');
}

bool isSentenceEnd(const Label& label) {
    return label.caption().startsWith(QLatin1Char('#'));
}

// A numeric comparison the original could not evaluate (text that is no number) fails.
bool above(const Variant& value, double limit) {
    const std::optional<double> number = value.toNumber();
    return number && *number > limit;
}

}  // namespace

void Form1::DesignFullTextClickControls() {
    // The note popup of the current sentence, on the window: its title, the note and a close
    // button.
    const design::Row notes[] = {{.index = 22,
                                  .place = design::Place{0, 0, 4500, 1890},
                                  .visibility = design::Visibility::Hidden}};
    design::applyDesign(Picture7, notes);
    PictureBox& note = Picture7(22);
    note.setBackColor(rgb(255, 255, 225));
    const design::Row titles[] = {{.index = 113,
                                   .container = &note,
                                   .place = design::Place{90, 75},
                                   .caption = u"本句注释",
                                   .autoSize = true,
                                   .transparent = true}};
    design::applyDesign(Label1, titles);
    AllNoteText.setContainer(&note);
    AllNoteText.move(90, 390, 4320, 1020);
    AllNoteText.setVisible(true);
    const design::Row buttons[] = {{.index = 12,
                                    .container = &note,
                                    .place = design::Place{3330, 1485, 1080, 330},
                                    .caption = u"关闭"}};
    design::applyDesign(Command12, buttons);

    AllWordUpCommand.onClick([this] { AllWordUpCommand_Click(); });
    AllWordDownCommand.onClick([this] { AllWordDownCommand_Click(); });
    AllWordMoveImage.onMouseDown([this](int button, int shift, float x, float y) {
        AllWordMoveImage_MouseDown(button, shift, x, y);
    });
    AllWordMoveImage.onMouseMove([this](int button, int shift, float x, float y) {
        AllWordMoveImage_MouseMove(button, shift, x, y);
    });
    AllWordTextPicture.onMouseMove([this](int button, int shift, float x, float y) {
        AllWordTextPicture_MouseMove(button, shift, x, y);
    });
    AllWordMainPicture.onMouseMove([this](int button, int shift, float x, float y) {
        AllWordMainPicture_MouseMove(button, shift, x, y);
    });
    AllWordModePicture.onMouseMove([this](int button, int shift, float x, float y) {
        AllWordModePicture_MouseMove(button, shift, x, y);
    });
    AllWordTextPicture.onClick([this] { AllWordTextPicture_Click(); });
    AllWordMainPicture.onClick([this] { AllWordMainPicture_Click(); });
    AllWordModePicture.onClick([this] { AllWordModePicture_Click(); });
    SenModePicture.onMouseDown([this](int button, int shift, float x, float y) {
        SenModePicture_MouseDown(button, shift, x, y);
    });
    SenModePicture.onMouseMove([this](int button, int shift, float x, float y) {
        SenModePicture_MouseMove(button, shift, x, y);
    });
}

void Form1::AllWordTextLabel_MouseDown(int index, int button, int, float, float) {
    ski = true;
    SetFoc();
    ViewMode = 1;
    HoverRowIndex = 0;
    SeeMode = 1;
    nzc = index;
    if (button == platform::forms::vbLeftButton) {
        // Held 300 ms, the word goes to the word modes (with Alt to word fill).
        Timer25(AllMiniWord ? 34 : 39).setEnabled(true);
    }
}

void Form1::AllWordTextLabel_MouseUp(int index, int button, int, float, float) {
    const float r = DpiRatio;
    SeeMode = 1;
    if (equalsOrUnevaluable(ModeIndex, 1)) {
        // The study count follows; a quick release cancels the hold gesture.
        Timer25(46).setEnabled(true);
        Timer25(39).setEnabled(false);
        Timer25(26).setEnabled(false);
        Timer25(34).setEnabled(false);
        WordEditMode = false;
        ViewMode = 1;
        HoverRowIndex = 0;
        MenuWordSen = false;

        if (button == platform::forms::vbLeftButton) {
            // The sentence: underlined, current and played once from its start.
            NoteReadSen = true;
            SenClickCount = SenClickCount.toVal() + 1;
            const double clicks = SenClickCount.toVal();
            const double starts = StartCount.toVal();
            const Label& word = AllWordTextLabel(index);
            for (int hint : {41, 30}) {
                Picture7(hint).setLeft(word.left() + word.width() + 60 * r);
                Picture7(hint).setTop(word.top() + word.height() + 30 * r);
            }
            Picture7(41).setVisible(clicks <= 1 && starts <= 2);
            Picture7(30).setVisible(clicks == 2 && starts <= 1);
            CurrentReadCount = 0;
            MarkSentenceOfLabel(index);
            ShowSentence();
            KeepTextHintsClearOfNote();
            if (isWordCaption(AllWordTextLabel(index).caption())) {
                SenWordIndex = index - AllWordIndex.toVal();
                ClickWordIndex = SenWordIndex;
            }
            VoiceSetPosition();
            if (above(AllReadCount, 0)) {
                VoicePlay();
            }
            ReadTimer.setEnabled(true);
            CloseTimer();
            wordPictureForm().hide();
            SetAllKeySen();
            // Shift: into the notebook; inside the notebook out of it, but not from the view of
            // key sentences only.
            if (MarkWordFlag) {
                if (CurrentBook != QString::fromUtf16(catalogue::kNotebookCourse)) {
                    SetNote();
                } else if (equalsOrUnevaluable(ShowLessonMode, 1)) {
                    platform::forms::MsgBox(QStringLiteral("请切换回“显示全文”模式再删除"),
                                            platform::forms::vbInformation, QStringLiteral("提示"));
                } else {
                    ToDel();
                }
            }
        }

        if (button == platform::forms::vbRightButton) {
            // The word: current, on its card and heard; the sentence player waits paused at the
            // sentence's start. From a punctuation label one step towards the words: forward
            // when it opens its sentence, else back.
            NoteReadSen = false;
            if (!isWordCaption(AllWordTextLabel(index).caption())) {
                const bool opensSentence = index == 1 || isSentenceEnd(AllWordTextLabel(index - 1));
                index += opensSentence ? 1 : -1;
            }
            AllCurrentWord = index;
            Picture7(41).setVisible(false);
            MarkSentenceOfLabel(index);
            ShowSentence();
            SenWordIndex = index - AllWordIndex.toVal();
            GetWordToken();
            SetAllKeyWord();
            ClickWordIndex = SenWordIndex;
            GetWord();
            ReadTimer.setEnabled(false);
            // The token read again, after any change of its new-word mark.
            SenWordIndex = index - AllWordIndex.toVal();
            GetWordToken();
            CurrentWord = WordLemma;
            FindCurrentWord();
            WordPictureSet();
            ShowWordPicture();
            if (equalsOrUnevaluable(ModeIndex, 1)) {
                ReadWord();
            }
            SetWordButtons();
            // An untimed sentence of a self-built course has no start to stand at.
            const bool untimed =
                CurrentBook.contains(QStringLiteral("自建")) &&
                lessons::isUntimed(BasicLabel(static_cast<int>(f.toVal())).caption());
            if (!untimed) {
                VoiceSetPosition();
                VoicePlay();
                VoicePause();
            }
        }

        Picture7(49).setVisible(false);
        SetFoc();
    }
    // In every mode: the study-count strip shows at least one study.
    Label& count = form32().Label2;
    if (count.caption() == QStringLiteral("0")) {
        count.setCaption(QStringLiteral("1"));
    }
}

void Form1::AllWordTextLabel_Click(int) {
    Picture7(16).setVisible(false);
}

void Form1::AllWordTextLabel_DblClick(int index) {
    const float r = DpiRatio;
    PictureBox& popup = Picture7(16);
    if (equalsOrUnevaluable(AllChineseCheck, 0)) {
        form32().hide();
        Label& text = Label1(129);
        text.setCaption(ChineseTextLabel(static_cast<int>(f.toVal())).caption());
        // The click before made the sentence current: its first label and its boundary.
        const Label& first = AllWordTextLabel(static_cast<int>(AllWordIndex.toVal()) + 1);
        const Label& end = AllWordTextLabel(static_cast<int>(SenEndCount.toVal()) - 1);
        const Label& clicked = AllWordTextLabel(index);
        const bool lessonOrder = equalsOrUnevaluable(om, 1);
        if (IsFlowingTextCourse()) {
            if (lessonOrder) {
                popup.setLeft(first.top() == end.top() ? first.left() : end.left());
            } else {
                popup.setLeft(clicked.left());
            }
        } else {
            popup.setLeft(AllWordTextLabel(1).left());
        }
        // Under the sentence's last row in lesson order, else under the clicked word.
        popup.setTop(clicked.height() + (lessonOrder ? end.top() : clicked.top()) + 30 * r);
        // The Chinese on one line, or wrapped at the text's row width into as many lines as it
        // needs. A row width of 0 or less keeps the one line.
        text.setWordWrap(false);
        text.setAutoSize(true);
        const double row = TextWrapWidth.toVal();
        if (row > 0 && text.width() > row) {
            const float lineWidth = text.width();
            const float lineHeight = text.height();
            text.setAutoSize(false);
            text.setWordWrap(true);
            const std::optional<qint64> lines = platform::runtime::intDiv(lineWidth + 45 * r, row);
            text.setHeight(static_cast<float>((lines.value_or(0) + 1) * lineHeight));
            text.setWidth(static_cast<float>(row));
        }
        popup.setWidth(text.width() + 60 * r);
        popup.setHeight(text.height() + (equalsOrUnevaluable(WinOrder, 0) ? 90 : 45) * r);
        popup.setVisible(true);
    }
    // Kept inside the text on the right.
    if (popup.left() + popup.width() > AllWordTextPicture.width()) {
        popup.setLeft(AllWordTextPicture.width() - popup.width() - 485 * r);
    }
    // The release after the double click keeps it clear of an open note popup.
}

void Form1::AllWordTextLabel_MouseMove(int index, int, int, float, float) {
    ViewMode = 1;
    HoverRowIndex = 0;
    // The card of the word before goes a moment after the pointer reaches another word.
    if (!WordEditMode && LastHoverWordIndex.toVal() != index &&
        isWordCaption(AllWordTextLabel(index).caption())) {
        Timer25(26).setEnabled(true);
    }
    LastHoverWordIndex = index;
}

void Form1::KeepTextHintsClearOfNote() {
    // The hints stand on the text's canvas, the note popup on the window in front of it: one the
    // popup would half cover goes under the popup, or over it where under it would leave the
    // text's view.
    const PictureBox& note = Picture7(22);
    if (!note.isVisible()) {
        return;
    }
    const float r = DpiRatio;
    const float dx =
        AllWordModePicture.left() + AllWordTextPicture.left() + AllWordMainPicture.left();
    const float dy = AllWordModePicture.top() + AllWordTextPicture.top() + AllWordMainPicture.top();
    const float viewTop = AllWordModePicture.top() + AllWordTextPicture.top();
    const float viewBottom = viewTop + AllWordTextPicture.height();
    for (int panel : {41, 30, 16}) {
        PictureBox& hint = Picture7(panel);
        if (!hint.isVisible()) {
            continue;
        }
        const float left = hint.left() + dx;
        const float top = hint.top() + dy;
        const bool covered = left < note.left() + note.width() &&
                             note.left() < left + hint.width() &&
                             top < note.top() + note.height() && note.top() < top + hint.height();
        if (!covered) {
            continue;
        }
        float placed = note.top() + note.height() + 30 * r;
        if (placed + hint.height() > viewBottom && note.top() - hint.height() - 30 * r >= viewTop) {
            placed = note.top() - hint.height() - 30 * r;
        }
        hint.setTop(placed - dy);
    }
}

void Form1::SetAnnoShow() {
    const float r = DpiRatio;
    PictureBox& note = Picture7(22);
    // Under the start of the current sentence: the boundary label before it (the first label for
    // the first sentence), through the offsets of the panel, the viewport and the canvas.
    const int offset = static_cast<int>(SenWordOffset.toVal());
    const Label& start = AllWordTextLabel(offset >= 1 ? offset : 1);
    note.setTop(AllWordModePicture.top() + AllWordTextPicture.top() + AllWordMainPicture.top() +
                start.top() + start.height() + 60 * r);
    note.setLeft(std::max(0.0f, AllWordModePicture.left() + AllWordTextPicture.left() +
                                    AllWordMainPicture.left() + start.left() - 375 * r));
    note.zOrder(0);
    // Inside the window.
    if (note.width() + note.left() > width()) {
        note.setLeft(width() - note.width() - 230 * r);
    }
    if (note.height() + note.top() > height()) {
        note.setTop(height() - note.height() - 420 * r);
    }
    note.setVisible(true);
    KeepTextHintsClearOfNote();
    form32().hide();
    // Opened to be written in: the keys typed next go on after the note.
    AllNoteText.setSelStart(static_cast<int>(AllNoteText.text().size()));
    AllNoteText.setFocus();
    // The sentence or the video stops at once under the note, and plays on once it is left.
    NoteOpened();
}

void Form1::Command12_Click(int index) {
    switch (index) {
        case 4:  // the voice settings panel's close cross
            Picture7(12).setVisible(false);
            SetFoc();
            // The video window the panel stood in front of comes back in the video mode.
            if (!Option3.value() && equalsOrUnevaluable(ModeIndex, 5)) {
                videoForm().show(this);
            }
            break;
        case 12:  // the note popup's close cross
            Picture7(22).setVisible(false);
            if (equalsOrUnevaluable(ModeIndex, 5)) {
                // The video window the popup stood in front of comes back.
                if (!Option3.value()) {
                    videoForm().show(this);
                }
            } else {
                SetFoc();
            }
            SetKeyImage();
            break;
        case 1:  // Didede/modes/form1_panel_buttons.cpp
        case 2:
        case 3:
        case 9:
        case 10:
        case 11:
        case 24:
        case 25:
        case 38:
        case 39:
        case 52:
        case 53:
            PanelButton_Click(index);
            break;
        // The timing editor (Didede/sentence/form1_timing_editor.cpp).
        case 15:
            ShiftTimingToEnd();
            break;
        case 16:
        case 17:
        case 18:
        case 19:
            StepTimingBox(index <= 17 ? 0 : 1, index % 2 == 0 ? -0.1 : 0.1);
            break;
        case 20:
            PlayTimingSpan();
            break;
        case 21:
            SaveTimingSpan();
            break;
        case 22:  // the timing panel's close cross
            Picture7(20).setVisible(false);
            break;
        case 34:  // the rename panel's confirm (Didede/menus/form1_menu_panels.cpp)
            RenameNotebook();
            break;
        case 35:
        case 36:
            Picture7(53).setVisible(false);
            break;
        case 37:  // the exam centre's close cross
            Picture7(84).setVisible(false);
            break;
        case 26:  // the statistics panel's buttons (Didede/exam/form1_statistics_panel.cpp)
        case 27:
        case 28:
            StatisticsButton_Click(index);
            break;
        default:
            break;
    }
}

}  // namespace Didede
