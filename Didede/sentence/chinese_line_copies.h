// The Chinese line of sentence browse copied into dictation and recall: same text and size, the
// dictation's copy 30 twips (× the display ratio) lower. The sentence change and the layout pass
// both make the copies.
#pragma once

#include "Didede/state/form1.h"

namespace Didede {

inline void copyChineseLineToDictationAndRecall(Form1& form) {
    const platform::forms::Label& line = form.SenChineseLabel;
    for (platform::forms::Label* copy :
         {&form.WriteWordChineseLabel, &form.ClickWordChineseLabel}) {
        copy->setCaption(line.caption());
        copy->setWidth(line.width());
        copy->setHeight(line.height());
    }
    form.WriteWordChineseLabel.setTop(line.top() + 30 * form.DpiRatio);
    form.ClickWordChineseLabel.setTop(line.top());
}

}  // namespace Didede
