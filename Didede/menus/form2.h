// Didede::Form2, the never-shown holder of the main window's pop-up menus.
//
// The menus are built here as far as the course tree and the lesson opening touch them, each at
// its place in the holder's menu tree: the word-study menu with its sentence read counts, the
// full-text menu with the key-sentence items, the tools line and the self-built-textbook menu, the
// word menu's edit items and key-sentence item, and the word-list menu's sentence items. The other
// entries, their handlers, the notebook names and the radio marks join as the menus are built.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"

namespace Didede {

class Form2 : public platform::forms::Form {
  public:
    Form2();

    using Menu = platform::forms::Menu;
    using MenuArray = platform::forms::ControlArray<Menu>;

    // 0 "跟读对比": the word-study mode's menu.
    Menu RecordSet{this, QStringLiteral("RecordSet")};
    Menu RecordModeRead{this, QStringLiteral("RecordModeRead")};
    MenuArray RecordModeReadSet{this, QStringLiteral("RecordModeReadSet")};

    // 9 "全文模式设置": the full-text menu.
    Menu AllModeSet{this, QStringLiteral("AllModeSet")};
    Menu wmd{this, QStringLiteral("wmd")};
    MenuArray ShowTextMode{this, QStringLiteral("ShowTextMode")};
    Menu SetKeySen{this, QStringLiteral("SetKeySen")};
    MenuArray ymk{this, QStringLiteral("ymk")};
    MenuArray KeySenMode{this, QStringLiteral("KeySenMode")};
    MenuArray ytg{this, QStringLiteral("ytg")};
    Menu SelfBook{this, QStringLiteral("SelfBook")};

    // 12 "单词菜单": the context menu of a word.
    Menu WordMenu{this, QStringLiteral("WordMenu")};
    Menu EditWord{this, QStringLiteral("EditWord")};
    MenuArray EditSet{this, QStringLiteral("EditSet")};
    Menu WordSetSen{this, QStringLiteral("WordSetSen")};

    // 14 "单词列表": the context menu of the word list.
    Menu WordListSet{this, QStringLiteral("WordListSet")};
    MenuArray WebListWord{this, QStringLiteral("WebListWord")};
};

// The holder, made and loaded on first use.
Form2& form2();

}  // namespace Didede
