/*
 * Builds the small "[" count "]" strip in two stages. The constructor lays down the 新宋体 design,
 * and the load handler it registers shifts that design when Form1's WinOrder is 1. WinOrder and
 * DpiRatio are read only at load, so both must be set before the window loads.
 */
#include "Didede/video/form32.h"

#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

Form32::Form32() : Form(QStringLiteral("Form32")) {
    move(0, 0, 1320, 240);
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(platform::forms::rgb(255, 255, 255));
    // "[" count "]", each sized to its text; the sentence routine fits "]" and the strip to the
    // count's width.
    const platform::forms::Font font{QStringLiteral("新宋体"), 9};
    const struct {
        platform::forms::Label* label;
        const char16_t* caption;
        float left;
    } labels[] = {{&Label1.add(0), u"[", 0}, {&Label2, u"0", 120}, {&Label1.add(1), u"]", 465}};
    for (const auto& l : labels) {
        l.label->setCaption(QString::fromUtf16(l.caption));
        l.label->setFont(font);
        l.label->setForeColor(platform::forms::rgb(26, 26, 26));
        l.label->setAutoSize(true);
        l.label->setBackStyle(0);
        l.label->move(l.left, 30);
    }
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
        // The shift starts from the label's present top, so a second run would add to the first.
        // With DpiRatio 1.25, 30 becomes -26.25.
        label->setTop(label->top() - 45 * r);
    }
    // Only the count moves sideways, from 120 to 82.5 at 1.25; the brackets keep their lefts.
    Label2.setLeft(Label2.left() - 30 * r);
}

Form32& form32() {
    return platform::forms::Forms::get<Form32>();
}

}  // namespace Didede
