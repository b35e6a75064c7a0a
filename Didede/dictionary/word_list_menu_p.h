// The row menu "单词列表" made ready for the row just pressed (its menu icon or either of its hit
// areas): the key-sentence item's caption by the highlight of the word's sentence, the delete,
// add-word, web and word-study items offered, the items of a phrase for a phrase only, and the
// study views only in the full text.
#pragma once

#include <QString>

namespace Didede {

class Form1;

void PrepareWordListMenu(Form1& form);

// The badges beside a clicked row of the list tell that row's word: its star level ("当前单词无分
// 级" and no level badge without one) with its stars, and its class with the class badge's width.
// The word card and the panels keep the marks of the word they show.
void MarkListRowLevel(Form1& form, const QString& word);

}  // namespace Didede
