/*
 * Lists the entries of the favourites file and opens the chosen one in the main window.
 * showFavourites reads the file again on each call, and loadEntries fills entries_ and the list
 * box in the same order, so a row number is also an index into entries_. A double click checks the
 * stored node against the present tree before it changes anything in the main window.
 */
#include "Didede/catalogue/favourites_window.h"

#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"

namespace Didede {

FavouritesWindow::FavouritesWindow() : Form(QStringLiteral("FavouritesWindow")) {
    setCaption(QStringLiteral("收藏夹"));
    setBorderStyle(1);
    setShowInTaskbar(false);
    move(0, 0, 6000, 5055);
    Label1.move(120, 120, 5640, 300);
    Label1.setCaption(QStringLiteral("双击课文即可打开"));
    List1.move(120, 480, 5640, 3840);
    List1.onDblClick([this] { List1_DblClick(); });
    CloseCommand.setCaption(QStringLiteral("关闭"));
    CloseCommand.move(4560, 4440, 1200, 375);
    CloseCommand.onClick([this] { unload(); });
    // Lets the form see Esc first, whichever control has the focus.
    setKeyPreview(true);
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    centre();
}

void FavouritesWindow::Form_KeyDown(int& keyCode, int) {
    if (keyCode == platform::forms::vbKeyEscape) {
        // Clearing the code uses the key up, so the focused control does not get it too.
        keyCode = 0;
        unload();
    }
}

void FavouritesWindow::loadEntries() {
    entries_ = catalogue::favouriteEntries(
        common::readTextFile(QString::fromUtf16(catalogue::kFavouritesFile)));
    List1.clear();
    for (const catalogue::Favourite& entry : entries_) {
        List1.addItem(entry.title + QStringLiteral(" (") + entry.course + QLatin1Char(')'));
    }
    if (entries_.isEmpty()) {
        // This row has no entry behind it: entries_ is empty, so a double click on row 0 fails the
        // range check in List1_DblClick.
        List1.addItem(QStringLiteral("收藏夹中还没有课文"));
    }
}

void FavouritesWindow::List1_DblClick() {
    const int chosen = List1.listIndex();
    if (chosen < 0 || chosen >= entries_.size()) {
        return;
    }
    const catalogue::Favourite& entry = entries_.at(chosen);
    Form1& main = platform::forms::Forms::get<Form1>();
    // The tree may have changed since the lesson was added: only the node that still bears the
    // stored title is that lesson.
    if (entry.node < 1 || entry.node > main.TreeView1.nodeCount() ||
        main.TreeView1.nodeText(entry.node) != entry.title) {
        platform::forms::MsgBox(QStringLiteral("收藏的课文已不存在"),
                                platform::forms::vbOKOnly | platform::forms::vbInformation,
                                QStringLiteral("提示"));
        return;
    }
    // The order matters: the node is selected and stored in NodeIndex before TreeToNum runs, and
    // the starting sentence is set to 1 before LoadData opens the lesson.
    main.TreeView1.setNodeSelected(entry.node, true);
    main.NodeIndex = entry.node;
    main.TreeToNum();
    main.StartSenIndex = 1;
    main.LoadData();
}

FavouritesWindow& favouritesWindow() {
    return platform::forms::Forms::get<FavouritesWindow>();
}

void showFavourites(Form1& main) {
    FavouritesWindow& window = favouritesWindow();
    window.loadEntries();
    window.show(&main);
}

}  // namespace Didede
