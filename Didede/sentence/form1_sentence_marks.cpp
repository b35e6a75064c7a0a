// The counters, the highlight of the current sentence and the first mode hooks, step 8 of the
// current-sentence routine: the place of the sentence in every panel's counter, the Chinese of
// sentence browse and of the word modes, the underline of the sentence's words in the full text
// and on the page (with SenWordOffset, where its words begin among the lesson's word labels), the
// dictation input with the word-level hint beside it, the focus and scroll hooks, and the video
// area.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/sentence/chinese_line_copies.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// The boundary label that closes a sentence: its caption is the rest of the record from its
// first "#".
bool isBoundary(const platform::forms::Label& label) {
    return label.caption().startsWith(QLatin1Char('#'));
}

}  // namespace

const std::vector<int>& Form1::sentenceEndLabels(int labels) {
    const quint64 revision = AllWordTextLabel.captionRevision();
    if (sentenceEnds_.revision != revision || sentenceEnds_.labels != labels) {
        sentenceEnds_.ends.clear();
        for (int k = 1; k <= labels; ++k) {
            if (isBoundary(AllWordTextLabel(k))) {
                sentenceEnds_.ends.push_back(k);
            }
        }
        sentenceEnds_.revision = revision;
        sentenceEnds_.labels = labels;
    }
    return sentenceEnds_.ends;
}

int Form1::SentenceEndLabel(int sentence, int labels) {
    const std::vector<int>& ends = sentenceEndLabels(labels);
    return sentence >= 1 && static_cast<size_t>(sentence) <= ends.size()
               ? ends[static_cast<size_t>(sentence - 1)]
               : 0;
}

int Form1::UnderlineSentenceWords(int sentence, int labels, bool page) {
    const int k = SentenceEndLabel(sentence, labels);
    if (k <= 0) {
        return -1;
    }
    int j = k - 1;
    for (; j >= 1; --j) {
        AllWordLine(j).setVisible(true);
        if (page && PictureClickLabel(j).isVisible()) {
            PictureClickLine(j).setVisible(true);
        }
        if (isBoundary(AllWordTextLabel(j))) {
            break;
        }
    }
    return std::max(j, 0);
}

void Form1::ShowSentenceMarks() {
    const float r = DpiRatio;
    const int current = static_cast<int>(f.toVal());

    // The place in the lesson, or in the chosen order, into the six counters.
    const QString place =
        equalsOrUnevaluable(om, 1) ? f.toText() : platform::runtime::cStr(List4Index.toVal() + 1);
    Label1(9).setCaption(place + QStringLiteral(" / ") + AllSenCount.toText());
    for (int counter : {83, 10, 43, 71, 20}) {
        Label1(counter).setCaption(Label1(9).caption());
    }

    // The Chinese of sentence browse unless it is switched off.
    SenChineseLabel.setVisible(!equalsOrUnevaluable(SenChineseCheck, 0));

    // The dictation starts with a full score and nothing counted; the word card goes, except
    // over the mini strip, which reads on under an open card (the card keeps its own sentence).
    WrongCountLabel.setCaption(QStringLiteral("0"));
    NextCueCountLabel.setCaption(QStringLiteral("0"));
    WordCueCountLabel.setCaption(QStringLiteral("0"));
    SenFractionLabel.setCaption(QStringLiteral("100"));
    if (platform::forms::Forms::exists<WordPictureForm>() && !equalsOrUnevaluable(ModeIndex, 12)) {
        wordPictureForm().hide();
    }

    // The Chinese of the dictation and of recall, in the size of sentence browse's.
    copyChineseLineToDictationAndRecall(*this);

    // No underline of an earlier sentence stays (the arrays look only at the lines shown
    // since their last hiding). The hiding pass runs its counter through SenWordOffset, so a
    // sentence without a boundary label leaves it past the last label.
    const int labels = static_cast<int>(AllWordCount.toVal());
    AllWordLine.hideRange(1, labels);
    PictureClickLine.hideRange(1, labels);
    SenWordOffset = labels + 1;
    // The words of sentence f lie between the boundary labels f - 1 and f: underlined from the
    // end back to the boundary before them, whose short line shows in the full text too. On the
    // page only the visible regions of a click-to-read course are underlined.
    const bool clickRead = CurrentBook.contains(QStringLiteral("点读版"));
    if (const int j = UnderlineSentenceWords(current, labels, clickRead); j >= 0) {
        SenWordOffset = j;
    }

    // The dictation input back on the sentence's first word, the word-level hint beside it.
    WriteWordIndex = 0;
    WriteWordText.setVisible(true);
    Form26& hint = form26();
    hint.setLeft(left() + SenModePicture.left() + WriteWordText.left() + 15 * r);
    hint.setTop(top() + SenModePicture.top() + WriteWordText.top() + WriteWordText.height() / 2 -
                hint.height() / 2);
    if (equalsOrUnevaluable(ModeIndex, 4) && TM50.toText() == QStringLiteral("1")) {
        hint.showWithoutActivation(this);
    }

    // The hooks; the view of modes 1 and 3 stays where the user left it.
    SetFoc();
    WriteSenEnd();
    HideIdleDictationBox();
    if (platform::runtime::differsOrUnevaluable(ModeIndex, 3)) {
        SetPictureScroll();
    }
    if (platform::runtime::differsOrUnevaluable(ModeIndex, 1)) {
        AllSen();
    }

    // The video area under the control bar, the picture centred in it.
    Picture8.setHeight(VideoModePicture.height() - Picture4.height() - 520 * r);
    const qint64 half = platform::runtime::intDiv(Picture8.height(), 2).value_or(0);
    const qint64 pictureHalf = platform::runtime::intDiv(Picture9.height(), 2).value_or(0);
    Picture9.setTop(static_cast<float>(half - pictureHalf) + 60 * r);
}

}  // namespace Didede
