// Helpers the holders' constructors build their menu trees with (private to this folder).
#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"

namespace Didede::menus {

using Menu = platform::forms::Menu;
using MenuArray = platform::forms::ControlArray<Menu>;
using Captions = std::initializer_list<const char16_t*>;

// A single entry under `parent`, after the entries already there.
inline void entry(Menu& item, Menu& parent, const char16_t* caption) {
    item.setCaption(QString::fromUtf16(caption));
    item.setParentMenu(&parent);
}

// A top-level menu.
inline void topLevel(Menu& menu, const char16_t* caption) {
    menu.setCaption(QString::fromUtf16(caption));
}

// Members `first`, `first` + 1 ... of an array with the given captions, put under `parent` at this
// point of its entries.
inline void items(MenuArray& array, Menu& parent, int first, Captions captions) {
    int index = first;
    for (const char16_t* caption : captions) {
        array.add(index++).setCaption(QString::fromUtf16(caption));
    }
    parent.addArray(array);
}

// Members with explicit indexes (arrays with gaps).
inline void indexedItems(MenuArray& array, Menu& parent,
                         std::initializer_list<std::pair<int, const char16_t*>> captions) {
    for (const auto& [index, caption] : captions) {
        array.add(index).setCaption(QString::fromUtf16(caption));
    }
    parent.addArray(array);
}

// Ticks members `first` to `last` of an array.
inline void tick(MenuArray& array, int first, int last) {
    for (int i = first; i <= last; ++i) {
        array(i).setChecked(true);
    }
}

// The captions shared by several lists.
inline constexpr Captions kReadCounts = {u"不朗读", u"1次", u"2次",  u"3次",
                                         u"5次",    u"8次", u"10次", u"20次"};
inline constexpr Captions kIntervals = {u"无间隔",  u"1秒",     u"2秒",     u"3秒",    u"5秒",
                                        u"10秒",    u"20秒",    u"30秒",    u"60秒",   u"0.5句长",
                                        u"1.0句长", u"1.5句长", u"2.0句长", u"3.0句长"};
inline constexpr Captions kSpeeds = {u"常速", u"慢速"};
// The writing sub-modes by item: 0 the dictation test (mode 4), 1 reverse dictation (mode 11), 2
// free spelling (mode 7), as the exam's lock and the items' handlers take them. Each caption
// names the panel it opens: reverse dictation asks for the words heard, whichever they are, and
// free spelling asks for the whole sentence.
inline constexpr Captions kWritingModes = {u"单词顺序听写", u"听出哪词写哪词", u"句子自由拼写"};
inline constexpr Captions kPracticeOrTest = {u"练习模式（不计分/可用鼠标代替键盘输入）",
                                             u"测试模式（计分/只能使用键盘输入）"};
inline constexpr Captions kPassScores = {u"60分", u"70分", u"80分", u"90分", u"100分"};
inline constexpr Captions kCueOrders = {u"词义-字母-读音-音标-单词", u"读音-字母-音标-词义-单词"};
inline constexpr Captions kWordListViews = {u"浏览模式", u"看单词点出词义", u"看词义点出单词",
                                            u"听发音点出单词和词义"};
inline constexpr Captions kFontItems = {u"英文字体", u"中文字体", u"-", u"恢复默认"};

}  // namespace Didede::menus
