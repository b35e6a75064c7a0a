// The row menu "单词列表" made ready for the row just pressed (its menu icon or either of its hit
// areas): the key-sentence item's caption by the highlight of the word's sentence, the delete,
// add-word, web and word-study items offered, the items of a phrase for a phrase only, and the
// study views only in the full text.
#pragma once

namespace Didede {

class Form1;

void PrepareWordListMenu(Form1& form);

}  // namespace Didede
