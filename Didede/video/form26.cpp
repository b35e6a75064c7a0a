#include "Didede/video/form26.h"

namespace Didede {

Form26::Form26() : Form(QStringLiteral("Form26")) {
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 1800, 240);
    const char16_t* captions[] = {u"初中词汇", u"0", u"√", u"*"};
    float left = 0;
    for (int i = 0; i < 4; ++i) {
        platform::forms::Label& label = Label1.add(i);
        label.setCaption(QString::fromUtf16(captions[i]));
        label.setAutoSize(true);
        label.move(left, 15);
        left += i == 0 ? 900 : 300;
    }
}

Form26& form26() {
    return platform::forms::Forms::get<Form26>();
}

}  // namespace Didede
