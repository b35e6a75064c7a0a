// One turn of the lesson opening's sentence loop, after the record is split: the covered-text rows
// and the full-text marks of the sentence, and between them its full-text word labels, numbered
// through the whole lesson with one sentence-end label after each sentence. Texts, colours and
// visibility only: the layouts place everything.
#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/strings.h"

namespace Didede {

using platform::forms::Label;
using platform::forms::rgb;

namespace {

// The text a token shows: its part before the first "$"; a token without "$" shows whole.
QString surfaceText(const QString& token) {
    const qsizetype dollar = token.indexOf(QLatin1Char('$'));
    return dollar < 0 ? token : token.left(dollar);
}

// Setters that leave an auto-sized label alone when nothing changes: measuring a caption is the
// costly part of a reopening.
void setAutoSizeOn(Label& label) {
    if (!label.autoSize()) {
        label.setAutoSize(true);
    }
}

void setCaptionIfNew(Label& label, const QString& caption) {
    if (label.caption() != caption) {
        label.setCaption(caption);
    }
}

bool isKeyDisplayOff(const QString& display) {
    return display == QStringLiteral("0") || display == QStringLiteral("2");
}

}  // namespace

void Form1::SentenceRowsFirstHalf(int i) {
    const QString record = BasicLabel(i).caption();
    Label& english = EnglishTextLabel(i);
    // Measured on one line; the layouts fix its size.
    english.setWordWrap(false);
    setAutoSizeOn(english);
    english.setBackStyle(0);

    // The speaker label, reused when an earlier lesson made it; an empty one is measured too.
    CharLabel.load(i);
    const QString speaker = lessons::recordField(record, lessons::kSpeakerField);
    setCaptionIfNew(CharLabel(i), speaker.isEmpty() ? QString() : speaker + QLatin1Char(':'));
    if (CharLabel(i).width() > MaxCharLabelWidth.toVal()) {
        MaxCharLabelWidth = CharLabel(i).width();
    }

    // The plain English: the surface texts joined with nothing between (blanks are tokens of
    // their own).
    Text2(i).setBackColor(AllWordTextPicture.backColor());
    QString plain;
    for (const QString& token :
         lessons::wordTokens(lessons::recordField(record, lessons::kEnglishField))) {
        plain += surfaceText(token);
    }
    setCaptionIfNew(english, plain);
    english.setVisible(true);
    Text2(i).setVisible(true);
    Text2(i).setText(english.caption());
}

void Form1::FullTextWordLabels(int i) {
    // The numbering runs through the lesson: the first sentence starts it again.
    if (i == 1) {
        wordLabelNumber_ = 0;
        ResetPageRegionFields();
    }
    int& k = wordLabelNumber_;
    const QString record = BasicLabel(i).caption();
    const bool clickRead = CurrentBook.contains(QStringLiteral("点读版"));
    Form2& menus = form2();
    const bool highlight = menus.nlf(4).isChecked();
    const bool unmarked = menus.nlf(5).isChecked();
    const int created = static_cast<int>(LastWordCount.toVal());
    auto makeControls = [this, created](int number) {
        if (number <= created) {
            return;
        }
        AllWordTextLabel.load(number);
        WordShape.load(number);
        AllWordLine.load(number);
        WordShape(number).zOrder(0);
        PictureClickLabel.load(number);
        PictureClickLine.load(number);
    };

    // A. One label per token. Should the numbering ever reach the label arrays' last member, the
    // tokens past the last member but one have no label, so that the sentence still gets its end
    // label.
    const int lastTokenLabel = AllWordTextLabel.maxIndex() - 1;
    for (const QString& token :
         lessons::wordTokens(lessons::recordField(record, lessons::kEnglishField))) {
        if (k >= lastTokenLabel) {
            break;
        }
        ++k;
        makeControls(k);
        Label& label = AllWordTextLabel(k);
        setAutoSizeOn(label);
        if (clickRead) {
            PlacePageRegion(k, token);
        }
        // A word shows its surface text; a new word takes the colour and marker the new-word
        // display asks for, any other label keeps what the clearing step gave it.
        if (token.contains(QLatin1Char('$')) && token.contains(QChar(u'◆'))) {
            if (highlight) {
                WordShape(k).setVisible(false);
                label.setForeColor(static_cast<int>(WordColor.toVal()));
            } else if (unmarked) {
                WordShape(k).setVisible(false);
                label.setForeColor(rgb(2, 2, 2));
            } else {
                WordShape(k).setVisible(true);
                label.setForeColor(rgb(2, 2, 2));
            }
        }
        setCaptionIfNew(label, surfaceText(token));
        label.zOrder(0);
        AllWordLine(k).zOrder(0);
    }

    // B. The sentence-end label: the record from its first "#" on, so that every walk over the
    // labels finds the end of the sentence (a record without "#" still gets one).
    ++k;
    makeControls(k);
    Label& end = AllWordTextLabel(k);
    end.setAutoSize(false);
    const qsizetype hash = record.indexOf(QLatin1Char('#'));
    setCaptionIfNew(end, hash < 0 ? QStringLiteral("#") : record.mid(hash));
    end.setWidth(15 * DpiRatio);
    AllWordCount = k;

    // C. The key-sentence background: the template carries the colour new labels inherit; the
    // sentence's token labels and the end label of the sentence before become opaque.
    if (ShowLessonMode.toVal() != 0 || !end.caption().contains(QLatin1Char('@'))) {
        return;
    }
    const bool keyOff = isKeyDisplayOff(TM25.toText());
    const int panel = AllWordTextPicture.backColor();
    Label& templateLabel = AllWordTextLabel(0);
    templateLabel.setBackStyle(1);
    templateLabel.setBackColor(keyOff ? panel : static_cast<int>(SenColor.toVal()));
    templateLabel.setBackStyle(0);
    // Without a highlight every opaque label shows the panel colour. Only the labels made opaque
    // here need it: those of earlier sentences got it at their own sentence, and the clearing
    // step left every other label transparent.
    for (int j = k - 1; j >= 1; --j) {
        Label& label = AllWordTextLabel(j);
        label.setBackStyle(1);
        if (keyOff) {
            label.setBackColor(panel);
        }
        if (label.caption().startsWith(QLatin1Char('#'))) {
            break;
        }
    }
}

void Form1::SentenceRowsSecondHalf(int i) {
    const QString record = BasicLabel(i).caption();
    Label& chinese = ChineseTextLabel(i);
    setCaptionIfNew(chinese, lessons::recordField(record, lessons::kChineseField));
    chinese.setVisible(true);
    setCaptionIfNew(AllChineseLabel(i), chinese.caption());
    HornImage(i).setVisible(true);
    EnglishTextLabel(i).setLeft(EnglishTextLabel(0).left());
    Text2(i).setLeft(Text2(0).left());
    // A note of blanks only shows no marker; any other character, a full-width space too, is a
    // note the learner wrote.
    NoteImage(i).zOrder(0);
    if (!platform::runtime::trim(lessons::recordField(record, lessons::kNoteField)).isEmpty()) {
        NoteImage(i).setVisible(true);
    }
    AllSenCount = i;
    KeyImage(i).zOrder(0);
    if (ShowLessonMode.toVal() == 0 && record.contains(QLatin1Char('@'))) {
        KeyImage(i).setVisible(true);
    }
}

void Form1::GetLonggestSen() {
    // Skips what fails and goes on: every read below gives a value on any record.
    LongestSenIndex = 0;
    LongestSenWordCount = 0;
    int best = 0;
    const int slotCount = EnglishTextLabel.count() - 1;
    for (int i = 1; i <= slotCount; ++i) {
        const QString record = BasicLabel(i).caption();
        const qsizetype hash = record.indexOf(QLatin1Char('#'));
        const int tokens =
            static_cast<int>(
                QStringView(record).left(hash < 0 ? record.size() : hash).count(u'^')) -
            1;
        // Equal counts keep the earlier sentence.
        if (tokens > best) {
            best = tokens;
            LongestSenIndex = i;
            LongestSenWordCount = tokens + 1;
        }
    }
}

}  // namespace Didede
