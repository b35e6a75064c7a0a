// The holder's load: the notebook names and the radio marks of the choice lists; and the tick step
// every choice list's handler shares.
#include <vector>

#include "Didede/catalogue/book_list_file.h"
#include "Didede/menus/form2.h"

namespace Didede {

namespace {

constexpr int kNotebookItems = 20;

}  // namespace

void Form2::Form_Load() {
    // The notebook names, "^" name1 "^" name2 ... "^", taken between two "^" only. A missing
    // or empty list changes no caption; reading stops at the twentieth name, when no further "^"
    // follows, or after the "^" that ends the text.
    const QString text =
        catalogue::readBookListFile(QStringLiteral("我的笔记本")).value_or(QString());
    const qsizetype length = text.size();
    qsizetype p = 0;  // 0-based position of the "^" before the next name
    int k = -1;
    while (true) {
        const qsizetype q = p;
        p = q + 1 <= length ? text.indexOf(QLatin1Char('^'), q + 1) : -1;
        if (p < 0) {
            break;
        }
        ++k;
        if (k == kNotebookItems) {
            break;
        }
        CurrentNoteIndex(k).setCaption(text.mid(q + 1, p - q - 1));
        if (p == length - 1) {
            break;
        }
    }

    // The radio marks, list by list, within a list in rising position.
    struct Row {
        Menu* submenu;
        MenuArray* list;
        std::vector<int> items;
        int offset = 0;  // position of an item = its index + offset
    };
    const auto range = [](int first, int last) {
        std::vector<int> v;
        for (int i = first; i <= last; ++i) {
            v.push_back(i);
        }
        return v;
    };
    const std::vector<Row> rows = {
        {&PenModeRead, &PenModeReadSet, range(0, 7)},
        {&PenReadTime, &PenReadTimeSet, range(0, 13)},
        {&MiniModeRead, &MiniModeReadSet, range(0, 7)},
        {&MiniReadTime, &MiniReadTimeSet, range(0, 13)},
        {&BackModeRead, &BackModeReadSet, range(0, 7)},
        {&BackReadTime, &BackReadTimeSet, range(0, 13)},
        {&OrderModeRead, &OrderModeReadSet, range(0, 7)},
        {&OrderReadTime, &OrderReadTimeSet, range(0, 13)},
        {&ClickModeRead, &ClickModeReadSet, range(0, 7)},
        {&ClickReadTime, &ClickReadTimeSet, range(0, 13)},
        {&WriteModeRead, &WriteModeReadSet, range(0, 7)},
        {&WriteReadTime, &WriteReadTimeSet, range(0, 13)},
        {&SenModeRead, &SenModeReadSet, range(0, 7)},
        {&SenReadTime, &SenReadTimeSet, range(0, 13)},
        {&AllModeRead, &AllModeReadSet, range(0, 7)},
        {&AllReadTime, &AllReadTimeSet, range(0, 13)},
        {&RightMenu, &PlaySpeedSet, range(0, 1)},
        {&Yl, &RSW, range(0, 2)},
        {&SelectPlayMode(1), &RecordModeSet, range(0, 1)},
        {&MiniPlayMode, &LessonReturnSet, range(0, 1)},
        {&WriteSet0, &WriteFraSet, range(0, 4)},
        {&PlayRate, &AllSpeedSet, range(0, 1)},
        {&ToTestMode, &PenStudySet, range(0, 1)},
        {&SetPlayMode, &SenReadSet, range(0, 1)},
        {&WriteSet, &LookWriteModeSet, range(0, 2)},
        {&PenModeSet, &PenWriteModeSet, range(0, 2)},
        {&BackSet, &BackWriteModeSet, range(0, 2)},
        {&RecordPlayRate, &RecordSpeedSet, range(0, 1)},
        {&MiniPlayRate, &MiniSpeedSet, range(0, 1)},
        {&BackPlayRate, &BackSpeedSet, range(0, 1)},
        {&OrderPlayRate, &OrderSpeedSet, range(0, 1)},
        {&YlPlayRate, &YlSpeedSet, range(0, 1)},
        {&WritePlayRate, &WriteSpeedSet, range(0, 1)},
        {&PenPlayRate, &PenSpeedSet, range(0, 1)},
        {&SenPlayRate, &SenSpeedSet, range(0, 1)},
        {&ClickPlayRate, &ClickSpeedSet, range(0, 1)},
        {&CurrentWordPlayRate, &CurrentWordSpeedSet, range(0, 1)},
        {&SelectNote, &CurrentNoteIndex, range(0, kNotebookItems - 1)},
        {&SetCueOrder, &CueOrderNum, range(0, 1)},
        {&VideoPlayRate, &VideoSpeedSet, range(0, 1)},
        {&WordStudyMode, &WordPoint, range(0, 3)},
        {&WordListSet, &ClickListWord, range(0, 3), 14},
        {&SenRecordMain, &SenRecSet, range(0, 1)},
        {&WordReadNum, &WordReadNumSet, range(0, 6)},
        {&WordIntTime, &WordIntTimeSet, range(0, 8)},
        {&RecordModeRead, &RecordModeReadSet, range(0, 7)},
        {&RecordReadTime, &RecordReadTimeSet, range(0, 13)},
        {&BackTestCase, &BackTestSet, range(0, 1)},
        {&BackCueOrder, &BackOrderNum, range(0, 1)},
        {&SetBackPass(1), &SetPass, range(0, 4)},
        {&WordOrderSet, &WordOrderTab, range(0, 1)},
        {&SetBackColor, &BackColorSet, range(0, 2)},  // not the separator nor "自定义"
        {&bjk(6), &ReadEnd, range(0, 2)},
        {&wmd, &ShowTextMode, range(0, 1)},
        {&OrderRightSet(1), &RightNum, {}},  // never shown, so never marked
        {&CurrentClickMode(1), &ClickModeNum, range(0, 2)},
        {&WebFindWord(6), &WordDic, range(0, 3)},
        {&AllModeSet, &TextStyle, range(0, 1)},
        {&WriteSetNum(2), &FillWordMode, range(0, 2)},
        {&SetTheWord(2), &SetTheFill, range(0, 1)},
        {&SetReadInt, &CueReadInt, range(0, 6)},
        {&SetTheWord(1), &SetTheMode, range(0, 1)},
        {&RecordSet, &WordLate, range(0, 2)},
        {&irk(19), &LessonOrder, {0, 1, 3, 4, 6, 7}},  // the separators 2 and 5 are skipped
        {&tsw, &nlf, range(3, 5)},
        {&wmd, &KeySenMode, range(0, 2), 12},
    };
    radioMarkCalls_ = 0;
    for (const Row& row : rows) {
        for (int item : row.items) {
            MakeRadioItem(*row.submenu, (*row.list)(item), item + row.offset);
        }
    }
}

void Form2::MakeRadioItem(Menu& submenu, Menu& item, int position) {
    ++radioMarkCalls_;
    int shown = 0;
    for (Menu* entry : submenu.items()) {
        if (!entry->isVisible()) {
            continue;  // a hidden entry takes no position
        }
        if (shown++ == position) {
            entry->setCaption(item.caption());
            entry->setRadioMark(true);
            return;
        }
    }
    // No entry at that position: the mark is not given, as a failed call leaves it.
}

void Form2::MoveTick(MenuArray& list, int index, qint16& remembered, bool untickAll) {
    if (untickAll) {
        for (int i : list.indexes()) {
            list(i).setChecked(false);
        }
    }
    list(index).setChecked(true);
    list(remembered).setChecked(false);
    list(index).setChecked(true);
    remembered = static_cast<qint16>(index);
}

}  // namespace Didede
