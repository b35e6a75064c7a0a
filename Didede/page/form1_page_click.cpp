// The pointer on the page of mode 13. A left release on a word's region makes its sentence current,
// underlines it on the page and in the full text and plays it once (Shift: into the notebook, or
// out of it; Ctrl: the key-sentence mark); a right release makes the word current, opens its card
// and plays the word; a double click shows the sentence's Chinese in a popup under it; a move over
// the page outside the regions closes the popup and the other hover panels.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

bool startsSentenceEnd(const platform::forms::Label& label) {
    return label.caption().startsWith(QLatin1Char('#'));
}

// A numeric comparison that the original could not evaluate (text that is no number) fails.
bool above(const Variant& value, double limit) {
    const std::optional<double> number = value.toNumber();
    return number && *number > limit;
}

}  // namespace

void Form1::MarkSentenceOfLabel(int k) {
    const int labels = static_cast<int>(AllWordCount.toVal());
    // No other sentence stays underlined.
    for (int i = 1; i <= labels; ++i) {
        AllWordLine(i).setVisible(false);
        PictureClickLine(i).setVisible(false);
    }
    const auto mark = [this](int i) {
        AllWordLine(i).setVisible(true);
        if (PictureClickLabel(i).isVisible()) {
            PictureClickLine(i).setVisible(true);
        }
    };
    // Forward to the sentence's boundary label, which is underlined in the full text too.
    int i = k;
    for (; i <= labels; ++i) {
        mark(i);
        if (startsSentenceEnd(AllWordTextLabel(i))) {
            break;
        }
    }
    // The sentence number: the boundary labels up to and including its own.
    int sentence = 0;
    int count = 1;
    for (; count <= i; ++count) {
        if (AllWordTextLabel(count).caption().endsWith(QLatin1Char('#'))) {
            ++sentence;
        }
    }
    f = sentence;
    SenEndCount = count;
    // Backward to the boundary label of the sentence before (0 for the first sentence).
    for (i = k; i >= 1; --i) {
        mark(i);
        if (startsSentenceEnd(AllWordTextLabel(i))) {
            break;
        }
    }
    AllWordIndex = std::max(i, 0);
}

void Form1::PictureClickLabel_MouseUp(int index, int button, int, float, float) {
    const float r = DpiRatio;
    SeeMode = 1;
    if (equalsOrUnevaluable(ModeIndex, 13)) {
        Timer25(46).setEnabled(true);
        Timer25(39).setEnabled(false);
        Timer25(26).setEnabled(false);
        Timer25(34).setEnabled(false);
        WordEditMode = false;
        ViewMode = 1;
        HoverRowIndex = 0;
        MenuWordSen = false;

        if (button == 1) {
            // The sentence: underlined, current and played once from its start.
            NoteReadSen = true;
            SenClickCount = SenClickCount.toVal() + 1;
            const double clicks = SenClickCount.toVal();
            const double starts = StartCount.toVal();
            const platform::forms::Label& word = AllWordTextLabel(index);
            for (int hint : {41, 30}) {
                Picture7(hint).setLeft(word.left() + word.width() + 60 * r);
                Picture7(hint).setTop(word.top() + word.height() + 30 * r);
            }
            Picture7(41).setVisible(clicks <= 1 && starts <= 2);
            Picture7(30).setVisible(clicks == 2 && starts <= 1);
            CurrentReadCount = 0;
            MarkSentenceOfLabel(index);
            ShowSentence();
            SenWordIndex = index - AllWordIndex.toVal();
            ClickWordIndex = SenWordIndex;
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

        if (button == 2) {
            // The word: current, on its card and heard; the sentence player waits paused at the
            // sentence's start.
            NoteReadSen = false;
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
            ReadWord();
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
    platform::forms::Label& count = form32().Label2;
    if (count.caption() == QStringLiteral("0")) {
        count.setCaption(QStringLiteral("1"));
    }
}

void Form1::PictureClickLabel_DblClick(int index) {
    const float r = DpiRatio;
    const int labels = static_cast<int>(AllWordCount.toVal());
    platform::forms::PictureBox& popup = Picture7(97);
    platform::forms::Label& text = Label1(411);
    popup.setVisible(true);
    text.setCaption(ChineseTextLabel(static_cast<int>(f.toVal())).caption());
    // From the sentence's first word (the second label when the first is punctuation, such
    // as an opening quotation mark).
    int b0 = index;
    for (; b0 >= 1; --b0) {
        if (startsSentenceEnd(AllWordTextLabel(b0))) {
            break;
        }
    }
    b0 = std::max(b0, 0);
    popup.setLeft(PictureClickLabel(b0 + 1).isVisible() ? PictureClickLabel(b0 + 1).left()
                                                        : PictureClickLabel(b0 + 2).left());
    // Under the sentence's last word (the label before a closing punctuation token).
    int b1 = index;
    for (; b1 <= labels; ++b1) {
        if (startsSentenceEnd(AllWordTextLabel(b1))) {
            break;
        }
    }
    const platform::forms::Label& last = PictureClickLabel(b1 - 1).isVisible()
                                             ? PictureClickLabel(b1 - 1)
                                             : PictureClickLabel(b1 - 2);
    popup.setTop(last.top() + last.height() + 30 * r);
    // The Chinese on one line, or wrapped at the text row width into as many lines as it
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
    popup.setWidth(text.width() + 150 * r);
    popup.setHeight(text.height() + 90 * r);
    // Kept inside the page on the right.
    if (popup.left() + popup.width() > Picture2.width()) {
        popup.setLeft(Picture2.width() - popup.width() - 485 * r);
    }
}

void Form1::Picture2_MouseMove(int, int, float, float) {
    Picture7(97).setVisible(false);
    KeyReturn();
    ViewMode = 1;
    HoverRowIndex = 0;
    if (!MenuWordSen) {
        Picture7(49).setVisible(false);
    }
    if (equalsOrUnevaluable(WordStudyIndex, 3)) {
        Timer25(14).setEnabled(false);
    }
    if (TM24.toText() == QStringLiteral("0")) {
        Picture7(16).setVisible(false);
    }
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
    for (int tip : {61, 67, 71}) {
        Picture7(tip).setVisible(false);
    }
}

void Form1::Picture2_MouseDown(int, int, float, float) {}

}  // namespace Didede
