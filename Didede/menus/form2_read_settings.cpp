// The read counts and after-read intervals of the study modes, and the word repeats, word gap
// and recall repeat gap of the word modes. A click writes the main window's variable or timer
// interval, then moves the list's tick, so that the tick always agrees with what the players
// read. No handler starts, stops or replays anything: a new count is read at the end of the
// reading under way, and a new interval given to a timer counting down a pause starts that pause
// over (an idle timer stays idle).
#include "Didede/menus/form2.h"
#include "Didede/menus/word_gaps.h"
#include "Didede/sentence/read_intervals.h"
#include "Didede/state/form1.h"

namespace Didede {

namespace {

// The counts of the read-count items "不朗读", "1次" … "20次".
constexpr int kReadCounts[] = {0, 1, 2, 3, 5, 8, 10, 20};
// The word repeats of word study, "1次" … "20次".
constexpr int kWordReadCounts[] = {1, 2, 3, 5, 8, 10, 20};
// The repeat gaps of a word in sentence recall, "0.3秒" … "5秒".
constexpr int kCueRepeatGaps[] = {300, 500, 800, 1000, 2000, 3000, 5000};

template <size_t N>
bool inRange(int index, const int (&)[N]) {
    return index >= 0 && index < static_cast<int>(N);
}

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

void setReadCount(Form2::MenuArray& list, qint16& remembered, Variant& count, int index) {
    if (!inRange(index, kReadCounts)) {
        return;
    }
    count = kReadCounts[index];
    Form2::MoveTick(list, index, remembered);
}

// The interval of items 9 to 13 follows the current sentence's length; one that comes out 0 or
// negative (a sentence without timing) is 10 ms, so the mode never waits for good.
void setInterval(Form2::MenuArray& list, qint16& remembered, platform::forms::Timer& timer,
                 Variant& code, int index) {
    if (index < 0 || index > 13) {
        return;
    }
    timer.setInterval(afterReadInterval(index, mainWindow().ReadInterval.toVal()));
    code = intervalCode(index);
    Form2::MoveTick(list, index, remembered);
}

}  // namespace

// ---- Read counts ----

void Form2::AllModeReadSet_Click(int Index) {
    setReadCount(AllModeReadSet, AllModeReadSetIndex, mainWindow().AllReadCount, Index);
}

void Form2::SenModeReadSet_Click(int Index) {
    setReadCount(SenModeReadSet, SenModeReadSetIndex, mainWindow().SenReadCount, Index);
}

void Form2::WriteModeReadSet_Click(int Index) {
    setReadCount(WriteModeReadSet, WriteModeReadSetIndex, mainWindow().WriteReadCount, Index);
}

void Form2::RecordModeReadSet_Click(int Index) {
    setReadCount(RecordModeReadSet, RecordModeReadSetIndex, mainWindow().RecordReadCount, Index);
}

void Form2::PenModeReadSet_Click(int Index) {
    setReadCount(PenModeReadSet, PenModeReadSetIndex, mainWindow().PenReadCount, Index);
}

void Form2::ClickModeReadSet_Click(int Index) {
    setReadCount(ClickModeReadSet, ClickModeReadSetIndex, mainWindow().ClickReadCount, Index);
}

void Form2::OrderModeReadSet_Click(int Index) {
    setReadCount(OrderModeReadSet, OrderModeReadSetIndex, mainWindow().OrderReadCount, Index);
}

void Form2::BackModeReadSet_Click(int Index) {
    setReadCount(BackModeReadSet, BackModeReadSetIndex, mainWindow().BackReadCount, Index);
}

void Form2::MiniModeReadSet_Click(int Index) {
    setReadCount(MiniModeReadSet, MiniModeReadSetIndex, mainWindow().MiniReadCount, Index);
}

// ---- After-read intervals ----

void Form2::AllReadTimeSet_Click(int Index) {
    Form1& m = mainWindow();
    setInterval(AllReadTimeSet, AllReadTimeSetIndex, m.Timer5, m.Timer5Interval, Index);
}

void Form2::SenReadTimeSet_Click(int Index) {
    Form1& m = mainWindow();
    setInterval(SenReadTimeSet, SenReadTimeSetIndex, m.Timer3, m.Timer3Interval, Index);
}

void Form2::WriteReadTimeSet_Click(int Index) {
    Form1& m = mainWindow();
    setInterval(WriteReadTimeSet, WriteReadTimeSetIndex, m.Timer4, m.Timer4Interval, Index);
}

void Form2::RecordReadTimeSet_Click(int Index) {
    Form1& m = mainWindow();
    setInterval(RecordReadTimeSet, RecordReadTimeSetIndex, m.Timer25(12), m.RecordInterval, Index);
}

void Form2::PenReadTimeSet_Click(int Index) {
    Form1& m = mainWindow();
    setInterval(PenReadTimeSet, PenReadTimeSetIndex, m.Timer7, m.Timer7Interval, Index);
}

void Form2::ClickReadTimeSet_Click(int Index) {
    Form1& m = mainWindow();
    setInterval(ClickReadTimeSet, ClickReadTimeSetIndex, m.Timer6, m.Timer6Interval, Index);
}

void Form2::OrderReadTimeSet_Click(int Index) {
    Form1& m = mainWindow();
    setInterval(OrderReadTimeSet, OrderReadTimeSetIndex, m.Timer9, m.Timer9Interval, Index);
}

void Form2::BackReadTimeSet_Click(int Index) {
    Form1& m = mainWindow();
    setInterval(BackReadTimeSet, BackReadTimeSetIndex, m.Timer10, m.Timer10Interval, Index);
}

void Form2::MiniReadTimeSet_Click(int Index) {
    Form1& m = mainWindow();
    setInterval(MiniReadTimeSet, MiniReadTimeSetIndex, m.Timer12, m.Timer12Interval, Index);
}

// ---- The word lists ----

void Form2::WordReadNumSet_Click(int Index) {
    if (!inRange(Index, kWordReadCounts)) {
        return;
    }
    // The tick first: the count is read back from the ticked item.
    MoveTick(WordReadNumSet, Index, WordReadNumSetIndex);
    for (int i = 0; i < static_cast<int>(std::size(kWordReadCounts)); ++i) {
        if (WordReadNumSet(i).isChecked()) {
            mainWindow().WordReadCount = kWordReadCounts[i];
            break;
        }
    }
}

void Form2::WordIntTimeSet_Click(int Index) {
    if (!inRange(Index, kWordGaps)) {
        return;
    }
    // The timer's interval is the setting itself; whether it runs is not touched.
    mainWindow().Timer25(11).setInterval(kWordGaps[Index]);
    MoveTick(WordIntTimeSet, Index, WordIntTimeSetIndex);
}

void Form2::CueReadInt_Click(int Index) {
    if (!inRange(Index, kCueRepeatGaps)) {
        return;
    }
    // Read when the next word reading ends: a wait under way keeps its length.
    Form1& m = mainWindow();
    m.WordSoundLen = kCueRepeatGaps[Index];
    m.TM37 = Index;
    MoveTick(CueReadInt, Index, CueReadIntIndex);
}

}  // namespace Didede
