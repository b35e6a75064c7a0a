// Didede::FavouritesWindow, "收藏夹": a modeless window, owned by the main window, listing the
// favourite lessons as "title (course)"; a double click on one opens it in the main window. Its
// own "关闭" button and Esc close it, with or without a window manager's title bar.
#pragma once

#include <QList>

#include "Didede/catalogue/favourites.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form1;

class FavouritesWindow : public platform::forms::Form {
  public:
    FavouritesWindow();

    // Fills the list from the favourites file (read afresh).
    void loadEntries();
    // Opens the chosen entry's lesson when its tree node still bears the stored title.
    void List1_DblClick();
    void Form_KeyDown(int& keyCode, int shift);

    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
    platform::forms::CommandButton CloseCommand{this, QStringLiteral("CloseCommand")};

  private:
    QList<catalogue::Favourite> entries_;
};

// The window, made on first use.
FavouritesWindow& favouritesWindow();

// Shows the favourites window over the main window with the file's entries.
void showFavourites(Form1& main);

}  // namespace Didede
