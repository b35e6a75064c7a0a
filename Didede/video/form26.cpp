#include "Didede/video/form26.h"

namespace Didede {

Form26::Form26() : Form(QStringLiteral("Form26")) {
    move(0, 0, 1800, 300);
    setBorderStyle(0);
    setShowInTaskbar(false);
    Shape1.move(0, 0, 1800, 300);
    Shape1.setVisible(false);
    // The stars, then their caption ("3星"), then the class box and the count strip, which the
    // word level lays out from the caption's width.
    IconImage.add(68).move(60, 30, 720, 240);
    Label2.move(840, 45, 1200, 210);
    Label2.setAutoSize(true);
    // Drawn on the window, whose colour the focus keeper sets for the mode.
    Label2.setBackStyle(0);
    Picture7.add(66).move(1260, 15, 525, 270);
    Picture7(66).setBorderStyle(0);
    Picture7.add(58).move(1260, 15, 525, 270);
    Picture7(58).setBorderStyle(0);
    Picture7(58).setVisible(false);
    const struct {
        int index;
        const char16_t* caption;
        float left;
        platform::forms::PictureBox* strip;
    } labels[] = {{274, u"初中词汇", 0, &Picture7(66)},
                  {169, u"*", 30, &Picture7(58)},
                  {163, u"0", 150, &Picture7(58)},
                  {168, u"√", 330, &Picture7(58)}};
    for (const auto& l : labels) {
        platform::forms::Label& label = Label1.add(l.index);
        label.setCaption(QString::fromUtf16(l.caption));
        label.setAutoSize(true);
        label.setBackStyle(0);
        if (l.strip != nullptr) {
            label.setContainer(l.strip);
        }
        label.move(l.left, 45);
    }
}

Form26& form26() {
    return platform::forms::Forms::get<Form26>();
}

}  // namespace Didede
