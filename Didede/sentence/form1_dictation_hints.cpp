// The dictation's beginner hints, placed at every new sentence and layout: the wrong-letter hint
// stands under the Chinese line only in the first four starts of the program and only until the
// dictation has judged three texts wrong in this run; the click hint waits out of sight.
#include "Didede/state/form1.h"

namespace Didede {

void Form1::SetUseNum() {
    const float r = DpiRatio;
    if (WrongHintCount.toVal() < 3 && StartCount.toVal() < 5) {
        Picture7(34).setTop(WriteWordChineseLabel.top() + WriteWordChineseLabel.height() + 90 * r);
    } else {
        Picture7(34).setTop(-880 * r);
    }
    Picture7(33).setTop(-880 * r);
}

}  // namespace Didede
