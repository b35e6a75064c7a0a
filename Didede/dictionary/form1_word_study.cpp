// The word study records: WordStudyAdd counts one study of the current word in WordStudyData
// (its record created at the first study), keeps today's words in WordStudyData2 and the six word
// counters of the statistics, and shows the count and, from WordPassNum on, the mastered ticks;
// the same word is counted only once in a row. ReadWord asks for the word's sound, whose opening
// counts the study.
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// Adds 1 to a counter label; a caption that is no number counts as 0.
void addOne(platform::forms::Label& counter) {
    const double value = platform::runtime::cDbl(counter.caption().trimmed()).value_or(0);
    counter.setCaption(platform::runtime::cStr(value + 1));
}

}  // namespace

void Form1::WordStudyAdd() {
    const float r = DpiRatio;
    const QString word = CurrentWord.toText();
    if (word == LastCountedWord.toText()) {
        return;
    }
    WordPictureForm& card = wordPictureForm();
    Form26& level = form26();
    // The text is taken out of its variable while it changes, so that it is changed in place.
    QString data = WordStudyData.toText();
    WordStudyData = Variant();
    const QString place = DownLoadIndex.toText() + QLatin1Char('\\') + LessonIndex.toText();
    const dictionary::WordStudyCount counted =
        dictionary::countWordStudy(&data, word, bmf.toText(), place);
    WordStudyData = data;

    card.Label6.setCaption(QString::number(counted.count));
    if (!counted.created) {
        card.Image1.setLeft(card.Label6.left() + card.Label6.width() + 60 * r);
    }
    for (platform::forms::Label* copy :
         {&Label1(157), &Label1(162), &Label1(163), &level.Label1(163), &Label1(170)}) {
        copy->setCaption(card.Label6.caption());
    }
    Label1(158).setLeft(Label1(157).left() + Label1(157).width() + 30 * r);
    Label1(209).setLeft(Label1(170).left() + Label1(170).width() + 30 * r);
    if (counted.created) {
        addOne(Label1(171));
        addOne(Label1(200));
    } else if (!bmf.toText().isEmpty()) {
        Picture7(47).setVisible(true);
        Picture7(48).setVisible(true);
    } else {
        Picture7(47).setVisible(false);
        Picture7(48).setVisible(false);
        Picture7(58).setVisible(false);
        level.Picture7(58).setVisible(false);
    }

    // The mastered ticks from the pass number on.
    const std::optional<double> pass = WordPassNum.toNumber();
    const bool mastered = pass && counted.count >= *pass;
    card.Image1.setVisible(mastered);
    for (platform::forms::Label* tick :
         {&Label1(158), &Label1(161), &Label1(168), &level.Label1(168), &Label1(209)}) {
        tick->setVisible(mastered);
    }
    card.Label7.setLeft(card.Label6.left() + card.Label6.width() + 15 * r);

    QString today = WordStudyData2.toText();
    WordStudyData2 = Variant();
    const bool first = dictionary::addTodayWord(&today, word);
    WordStudyData2 = today;
    if (first) {
        addOne(Label1(286));
        addOne(Label1(283));
    }
    addOne(Label1(172));
    addOne(Label1(199));
    LastCountedWord = CurrentWord;
}

void Form1::ReadWord() {
    // A press on a full-text word does not sound the word in the word panel or the word fill.
    if ((equalsOrUnevaluable(ModeIndex, 6) || equalsOrUnevaluable(ModeIndex, 9)) && ski) {
        return;
    }
    Timer25(6).setEnabled(true);
}

}  // namespace Didede
