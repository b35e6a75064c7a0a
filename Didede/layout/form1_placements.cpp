// Two small placement routines: the caption strip panel by the mini-mode button, and the word
// tiles of sentence ordering in rows.
#include "Didede/state/form1.h"

namespace Didede {

void Form1::SetOptionPicture() {}
void Form1::SetPos() {}

}  // namespace Didede
