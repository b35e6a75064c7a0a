// The study clocks, the lesson count, the cue order and the word settings at start, after the
// practice or test switch: the lifetime clocks and study count, the number of lessons of the
// current course, the recording engine, the word being written made current in the dictation
// test, the button rows of the two test panels, the cue order, four settings of the word panel and
// the test menus, and the two one-shot timers.
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/menus/form2.h"
#include "Didede/startup/restored_values_p.h"

namespace Didede {

using namespace Didede::startup;
using platform::runtime::equalsOrUnevaluable;
using platform::runtime::isEqual;

void Form1::RestoreStudyClocksAndWordSettings() {
    // The lifetime clocks and the study count; the statistics panel shows the count.
    takeNumber(*this, 74, StudyTime);
    takeNumber(*this, 75, SpokenTime);
    takeNumber(*this, 76, SpokenNum);
    Label1(164).setCaption(SpokenNum.toText());
    // The writing panels of the current mode, which may move ModeIndex to the mode of the
    // current writing kind.
    CueWordIndex = 1;
    SetWriteModePicture();

    // The lesson count of the current course. A book list that cannot be read leaves the
    // reader with the text it held; a list without its final "^" counts the titles found.
    BookLessonCountLabel.setCaption(QStringLiteral("0"));
    if (const auto list = catalogue::readBookListFile(CurrentBook)) {
        RichTextBox3(7).setText(*list);
    }
    LessonResultsData = RichTextBox3(7).text();
    BookLessonCountLabel.setCaption(
        QString::number(catalogue::bookListTitleCount(LessonResultsData.toText())));

    // The recording engine.
    takeNumber(*this, 50, RecordMode);

    // In the dictation test the word being written becomes the current word.
    if (equalsOrUnevaluable(ModeIndex, 4)) {
        CueWordIndex = WriteWordIndex;
        SenWordIndex = CueWordIndex;
        GetWordToken();
        CurrentWord = WordLemma;
    }

    // The button rows of the two test panels, for WriteTestMode as restored just before.
    SetModeCommand();

    // The focus timer, and in word fill one more pause of the player a second later.
    SetFocusTimer.setEnabled(true);
    if (equalsOrUnevaluable(ModeIndex, 9)) {
        Timer11.setEnabled(true);
    }

    // The cue order of the dictation and reverse-dictation tests.
    takeNumber(*this, 62, CueOrderMode);
    WriteCueOrder();

    Form2& m = form2();
    // "拼写后读词" in the dictation test and in the reverse dictation.
    tickFromValue(*this, 65, m.WriteReadWord);
    tickFromValue(*this, 66, m.BackSetNum(1));

    // The word panel advances by itself, or waits.
    if (const auto automatic = truthValue(*this, 67)) {
        WordAutoMode = *automatic;
    }
    m.RecordModeSet(1).setChecked(WordAutoMode);
    m.RecordModeSet(0).setChecked(!WordAutoMode);

    // Recording engine 1, or engine 2 for any other value (none stored included).
    const bool engine1 = isEqual(RecordMode, 1).value_or(false);
    m.SenRecSet(0).setChecked(engine1);
    m.SenRecSet(1).setChecked(!engine1);

    // How often a word is read; any other count ticks no item and is kept as the count.
    takeNumber(*this, 68, WordReadCount);
    static constexpr int kCounts[] = {1, 2, 3, 5, 8, 10, 20};
    for (int i = 0; i <= 6; ++i) {
        m.WordReadNumSet(i).setChecked(false);
    }
    for (int i = 0; i <= 6; ++i) {
        if (isEqual(WordReadCount, kCounts[i]).value_or(false)) {
            m.WordReadNumSet(i).setChecked(true);
        }
    }
}

}  // namespace Didede
