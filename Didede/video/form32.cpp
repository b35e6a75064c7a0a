#include "Didede/video/form32.h"

#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

Form32::Form32() : Form(QStringLiteral("Form32")) {
    move(0, 0, 1320, 240);
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(platform::forms::rgb(255, 255, 255));
    Label1.add(0).move(0, 0, 120, 240);
    Label1(0).setCaption(QStringLiteral("["));
    Label2.move(120, 0, 1080, 240);
    // The count takes the width of its digits; the sentence routine fits "]" and the strip to it.
    Label2.setAutoSize(true);
    Label2.setCaption(QStringLiteral("0"));
    Label1.add(1).move(1200, 0, 120, 240);
    Label1(1).setCaption(QStringLiteral("]"));
    onLoad([this] { Form_Load(); });
}

void Form32::Form_Load() {
    Form1& main = platform::forms::Forms::get<Form1>();
    if (!platform::runtime::equalsOrUnevaluable(main.WinOrder, 1)) {
        return;
    }
    const float r = main.DpiRatio;
    for (platform::forms::Label* label : {&Label1(0), &Label2, &Label1(1)}) {
        label->setFontName(QStringLiteral("微软雅黑"));
        label->setTop(label->top() - 45 * r);
    }
    Label2.setLeft(Label2.left() - 30 * r);
}

Form32& form32() {
    return platform::forms::Forms::get<Form32>();
}

}  // namespace Didede
