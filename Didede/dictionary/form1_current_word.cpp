// The current word of the current sentence: GetWord chooses it (the clicked word, else the first
// new word, else the system's pick), counts the lesson's new words and sets the word panels'
// position and buttons; GetWordToken reads its token (dictionary form, new-word mark and the two
// test results); SetWordButtons follows whether the lesson has new words at all. A label is a
// new-word label exactly when its fore colour differs from its array's template label 0.
#include <algorithm>

#include "Didede/layout/layout_rules_p.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

const QString kNotSpelled = QStringLiteral("（未拼写）");
// Word fill's notice on a lesson without new words.
constexpr char16_t kNoNewWordsNotice[] = u"本课没有生词，请点击“下一课”进入下一课";
const QString kNotTested = QStringLiteral("（未测试）");
const QString kSpelledRight = QStringLiteral("（拼写正确）");
const QString kChosenRight = QStringLiteral("（选择正确）");

bool startsWithLetter(const QString& caption) {
    if (caption.isEmpty()) {
        return false;
    }
    const QChar first = caption.front().toLower();
    return first >= QLatin1Char('a') && first <= QLatin1Char('z');
}

}  // namespace

void Form1::DesignCurrentWordControls() {
    // Inside the word fill's test panel (shown in the test mode only): the current word's fill
    // result with its tick and the tip on a word that is not tested; in the meaning-choice area
    // the choice result with its tick.
    using design::Place;
    using design::Row;
    using design::Visibility;
    platform::forms::Control* const test = &Picture7(72);
    const Row tips[] = {
        {.index = 75,
         .container = test,
         .place = Place{120, 1170, 5700, 270},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, tips);
    Picture7(75).setBorderStyle(0);
    const Row results[] = {
        {.index = 219,
         .container = test,
         .place = Place{3300, 660},
         .caption = u"（未拼写）",
         .autoSize = true},
        // Right of the options, clear of their rows.
        {.index = 329,
         .container = &SelectModePicture,
         .place = Place{5400, 120},
         .caption = u"（未测试）",
         .autoSize = true},
    };
    design::applyDesign(Label1, results);
    // The meaning choice's notice after an answer: its text on a panel with a frame, both fitted
    // to the text when it shows.
    const Row notices[] = {
        {.index = 81,
         .container = &SelectModePicture,
         .place = Place{240, 3000, 4200, 300},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, notices);
    Picture7(81).setBorderStyle(0);
    // The tip on a word that is not tested, in the notice's place under the results (a word
    // that is not tested takes no answer, so the notice never shows with it).
    const Row choiceTips[] = {
        {.index = 82,
         .container = &SelectModePicture,
         .place = Place{240, 3040, 5700, 270},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, choiceTips);
    Picture7(82).setBorderStyle(0);
    // The tips' words, which name the next-word button as it stands (SetUntestedWordTips).
    const Row tipTexts[] = {
        {.index = 500, .container = &Picture7(82), .place = Place{0, 15}, .autoSize = true},
        {.index = 501, .container = &Picture7(75), .place = Place{0, 15}, .autoSize = true},
    };
    design::applyDesign(Label1, tipTexts);
    for (int i : {500, 501}) {
        Label1(i).setForeColor(platform::forms::rgb(0x99, 0x33, 0x00));
    }
    const Row noticeTexts[] = {
        {.index = 321,
         .container = &Picture7(81),
         .place = Place{90, 45},
         .caption = u"",
         .autoSize = true,
         .transparent = true},
    };
    design::applyDesign(Label1, noticeTexts);
    const Row noticeFrames[] = {
        {.index = 42, .container = &Picture7(81), .place = Place{0, 0, 4200, 300}}};
    design::applyDesign(ModeShape, noticeFrames);
    const Row ticks[] = {
        {.index = 60,
         .container = test,
         .place = Place{900, 660, 240, 240},
         .visibility = Visibility::Hidden},
        {.index = 61,
         .container = &SelectModePicture,
         .place = Place{6600, 120, 240, 240},
         .visibility = Visibility::Hidden},
        // The tick and the cross beside the chosen option (the answer places them).
        {.index = 63,
         .container = &SelectModePicture,
         .place = Place{0, 0, 210, 210},
         .visibility = Visibility::Hidden},
        {.index = 71,
         .container = &SelectModePicture,
         .place = Place{0, 0, 210, 210},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(IconImage, ticks);
}

void Form1::GetWord() {
    const float r = DpiRatio;
    const int words = std::max(0, static_cast<int>(SenWordCount.toVal()));
    // A click outside the sentence's words counts as no click: no label past the sentence is read.
    int click = static_cast<int>(ClickWordIndex.toVal());
    if (click > words || click < 0) {
        click = 0;
    }

    // The clicked word, else the sentence's first new word.
    int index = words + 1;
    if (click > 0) {
        index = click;
    } else {
        const int plain = SenWordLabel(0).foreColor();
        for (int i = 1; i <= words; ++i) {
            if (SenWordLabel(i).foreColor() != plain) {
                index = i;
                break;
            }
        }
    }
    CurrentWriteIndex = index;

    if (index <= words) {
        Picture7(0).setVisible(false);
        SenWordIndex = index;
        ShowCurrentWord();
    } else {
        // The system picks: the widest word that begins with a letter, the first of equals; the
        // template's width is the width to beat, and word 1 stands when none beats it.
        for (int i = 0; i <= 4; ++i) {
            CurrentWordTextLabel(i).setCaption(QString());
            if (i <= 3) {
                CurrentWordTextLabel(i).setWidth(15);
            }
        }
        int best = 0;
        for (int j = 1; j <= words; ++j) {
            if (startsWithLetter(SenWordLabel(j).caption()) &&
                SenWordLabel(j).width() > SenWordLabel(best).width()) {
                best = j;
            }
        }
        if (best == 0) {
            best = 1;
        }
        CurrentWriteIndex = click > 0 ? click : best;
        SenWordIndex = CurrentWriteIndex;
        ShowCurrentWord();
        // The notices under the cue row, cue or no cue: on the Chinese line they would hide it.
        Picture7(0).setWidth(Label1(46).width() + 180 * r);
        ModeShape(11).setWidth(Picture7(0).width());
        const float top =
            CurrentWordTextLabel(1).top() + CurrentWordTextLabel(1).height() + 132 * r;
        Picture7(0).setTop(top);
        Picture7(59).setTop(top);
    }

    LessonWordIndex = CurrentWriteIndex.toVal() + SenWordOffset.toVal();

    // The new words up to the current word, and in the whole lesson.
    const int labels = std::max(0, static_cast<int>(AllWordCount.toVal()));
    const int upTo = std::clamp(static_cast<int>(LessonWordIndex.toVal()), 0, labels);
    const int plain = AllWordTextLabel(0).foreColor();
    int before = 0;
    int all = 0;
    for (int i = 1; i <= labels; ++i) {
        if (AllWordTextLabel(i).foreColor() != plain) {
            ++all;
            if (i <= upTo) {
                ++before;
            }
        }
    }
    CurrentWordIndex.setCaption(QString::number(before));
    WordCountLabel.setCaption(QString::number(all));

    const QString position =
        CurrentWordIndex.caption() + QStringLiteral(" / ") + WordCountLabel.caption();
    Label1(299).setCaption(Label1(314).caption() + QStringLiteral(" / ") +
                           WordCountLabel.caption());
    Label1(49).setCaption(position);
    Label1(49).setLeft(CurrentWordModePicture.width() - Label1(49).width() - 270 * r);
    Label1(147).setCaption(Label1(49).caption());

    // No next word at the last new word; no previous word at or before the first.
    const bool later = CurrentWordIndex.caption() != WordCountLabel.caption();
    Command1.setEnabled(later);
    VoiceModeCommand(2).setEnabled(later);
    const double rank = platform::runtime::val(CurrentWordIndex.caption());
    const bool earlier = rank != 1 && rank != 0;
    Command5.setEnabled(earlier);
    VoiceModeCommand(1).setEnabled(earlier);
    SetWordButtons();
    Command7(2).setEnabled(!CurrentWordWriteText.text().isEmpty());
    Picture7(19).setVisible(false);
    Picture7(28).setVisible(false);
    if (equalsOrUnevaluable(ModeIndex, 6)) {
        const float height =
            layout::heightAboveButtonBar(VoiceModePicture.height(), RichTextBox5.top(), 590, r);
        if (height > 0) {
            RichTextBox5.setHeight(height);
        }
    }
}

void Form1::GetWordToken() {
    const float r = DpiRatio;
    const QString record = BasicLabel(static_cast<int>(f.toVal())).caption();
    const int k = static_cast<int>(SenWordIndex.toVal());
    if (k < 1) {
        return;
    }
    // Token k lies between the k-th and the (k+1)-th "^" of the record; a token the record does
    // not hold leaves everything as it was.
    qsizetype p = -1;
    for (int n = 0; n < k; ++n) {
        p = record.indexOf(QLatin1Char('^'), p + 1);
        if (p < 0) {
            return;
        }
    }
    const qsizetype q = record.indexOf(QLatin1Char('^'), p + 1);
    if (q < 0) {
        return;
    }
    const QStringList parts = record.mid(p + 1, q - p - 1).split(QLatin1Char('$'));
    // A punctuation token has no subfields: the word and its mark stay as they were.
    if (parts.size() >= 3) {
        WordLemma = parts.at(1);
    }
    if (parts.size() >= 4) {
        bmf = parts.at(2);
    }
    const QString fill = parts.size() >= 5 ? parts.at(3) : QString();
    const QString choice = parts.size() >= 6 ? parts.at(4) : QString();

    Label1(219).setCaption(fill.isEmpty() ? kNotSpelled : fill);
    // The tip in a row of its own under the progress bar, inside the test panel: on the progress
    // row it would hide the figures.
    const float tipTop = Picture7(76).top() + Picture7(76).height() + 90 * r;
    Picture7(75).setTop(tipTop);
    Picture7(72).setHeight(tipTop + Picture7(75).height() + 90 * r);
    if (bmf.toText().isEmpty()) {
        Label1(219).setCaption(kNotSpelled);
        SetUntestedWordTips();
        // In a lesson without new words no word is tested: its own notice says so and leads on,
        // and a tip to "start the test" there contradicted it.
        Picture7(75).setVisible(WordCountLabel.caption() != QStringLiteral("0"));
    } else {
        Picture7(75).setVisible(false);
    }
    // WordCueUsed stays: reading the token again for a cue keeps a wrong entry recorded; a new
    // current word (ShowCurrentWord) clears it.
    // The tick follows the stored result, not the caption shown.
    IconImage(60).setVisible(fill == kSpelledRight);
    IconImage(60).setLeft(Label1(219).left() + Label1(219).width() + 15 * r);
    if (equalsOrUnevaluable(ModeIndex, 9)) {
        const float below = Picture7(0).isVisible() || Picture7(59).isVisible() ? 620 : 180;
        Picture7(72).setTop(CurrentWordTextLabel(1).top() + CurrentWordTextLabel(1).height() +
                            below * r);
    }
    Label1(329).setCaption(choice.isEmpty() ? kNotTested : choice);
    IconImage(61).setVisible(choice == kChosenRight);
}

void Form1::SetWordButtons() {
    if (WordCountLabel.caption() != QStringLiteral("0")) {
        for (platform::forms::CommandButton* button :
             {&Command6, &VoiceModeCommand(0), &Command7(3), &Command7(4)}) {
            button->setEnabled(true);
        }
        Command1.setVisible(true);
        VoiceModeCommand(2).setVisible(true);
        // Back from a lesson without new words: its notice does not stay over this one's words.
        if (Label1(46).caption() == QString::fromUtf16(kNoNewWordsNotice)) {
            Label1(46).setCaption(QString());
            Picture7(0).setVisible(false);
        }
        return;
    }
    for (platform::forms::CommandButton* button :
         {&Command1, &VoiceModeCommand(2), &Command5, &VoiceModeCommand(1), &Command6,
          &VoiceModeCommand(0), &Command7(3), &Command7(4)}) {
        button->setEnabled(false);
    }
    // A lesson without new words is no dead end: "下一课" in the next word's place leads on,
    // and word fill says why nothing else is offered.
    Command1.setVisible(false);
    VoiceModeCommand(2).setVisible(false);
    for (platform::forms::CommandButton* next : {&Command6, &VoiceModeCommand(0)}) {
        next->setCaption(QStringLiteral("下一课"));
        next->setVisible(true);
        next->setEnabled(true);
    }
    if (equalsOrUnevaluable(ModeIndex, 9)) {
        const float r = DpiRatio;
        Label1(46).setCaption(QString::fromUtf16(kNoNewWordsNotice));
        Picture7(0).setWidth(Label1(46).width() + 180 * r);
        ModeShape(11).setWidth(Picture7(0).width());
        // Under the sentence's Chinese line, not over it.
        Picture7(0).setTop(SenChineseLabel.top() + SenChineseLabel.height() + 150 * r);
        Picture7(0).setVisible(true);
    }
}

}  // namespace Didede
