// The row menu "单词列表" made ready for the row just pressed (its menu icon or either of its hit
// areas): the key-sentence caption by the current sentence's highlight, the items of a phrase,
// and the study views only in the full text. The add-word item is never offered: the window it
// would open does not exist here.
#pragma once

namespace Didede {

class Form1;

void PrepareWordListMenu(Form1& form);

}  // namespace Didede
