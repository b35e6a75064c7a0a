#include "Didede/exam/form27.h"

namespace Didede {

Form27::Form27() : Form(QStringLiteral("Form27")) {
    move(0, 0, 3000, 900);
    Label1.move(120, 120, 1200, 255);
    Label1.setAutoSize(true);
    Image1.move(1500, 90, 300, 300);
    Image1.setVisible(false);
    ProgressBar1.move(120, 480, 2700, 240);
    int left = 1900;
    for (platform::forms::Label* figure : {&Label2, &Label3, &Label4, &Label5}) {
        figure->move(static_cast<float>(left), 120);
        figure->setAutoSize(true);
        left += 270;
    }
}

Form27& form27() {
    return platform::forms::Forms::get<Form27>();
}

}  // namespace Didede
