#include "Didede/video/form26.h"

#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::rgb;

Form26::Form26() : Form(QStringLiteral("Form26")) {
    move(0, 0, 3075, 315);
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(platform::forms::vbInfoBackground);
    // The frame, which the word level stretches over the window; shown only where SetFoc wants
    // it.
    Shape1.move(1560, 2625, 1935, 375);
    Shape1.setBorderColor(rgb(158, 158, 158));
    Shape1.setVisible(false);
    // The star picture lies below the visible height.
    IconImage.add(68).move(510, 1395, 1020, 180);
    const platform::forms::Font font{QStringLiteral("新宋体"), 9};
    const auto styled = [&font](platform::forms::Label& label, const char16_t* caption) {
        label.setCaption(QString::fromUtf16(caption));
        label.setFont(font);
        label.setForeColor(rgb(78, 78, 78));
        label.setAutoSize(true);
        // Drawn on the window, whose colour the focus keeper sets for the mode.
        label.setBackStyle(0);
    };
    styled(Label2, u"");
    Label2.move(45, 60);
    // The class box and the count box (the count box shows only for a word studied before).
    Picture7.add(66).move(1080, 30, 720, 225);
    Picture7(66).setBorderStyle(0);
    Picture7.add(58).move(1905, 30, 990, 240);
    Picture7(58).setBorderStyle(0);
    Picture7(58).setVisible(false);
    const struct {
        int index;
        const char16_t* caption;
        float left, top;
        platform::forms::PictureBox* box;
    } labels[] = {{274, u"初中词汇", 0, 15, &Picture7(66)},
                  {169, u"*", 70, 30, &Picture7(58)},
                  {163, u"0", 210, 30, &Picture7(58)},
                  {168, u"√", 450, 30, &Picture7(58)}};
    for (const auto& l : labels) {
        platform::forms::Label& label = Label1.add(l.index);
        label.setContainer(l.box);
        styled(label, l.caption);
        label.move(l.left, l.top);
    }

    // Any click on the strip hides it; the hint comes back with the next word.
    const auto hideOnClick = [this] { hide(); };
    onMouseUp([this](int, int, float, float) { hide(); });
    IconImage.onClick([hideOnClick](int) { hideOnClick(); });
    Label1.onClick([hideOnClick](int) { hideOnClick(); });
    Label2.onClick(hideOnClick);
    Picture7.onClick([hideOnClick](int) { hideOnClick(); });
    onLoad([this] { Form_Load(); });
}

void Form26::Form_Load() {
    const Form1& main = platform::forms::Forms::get<Form1>();
    if (!platform::runtime::equalsOrUnevaluable(main.WinOrder, 1)) {
        return;
    }
    const float r = main.DpiRatio;
    for (platform::forms::Label* label :
         {&Label2, &Label1(274), &Label1(169), &Label1(163), &Label1(168)}) {
        label->setFontName(QStringLiteral("微软雅黑"));
        if (label != &Label1(169)) {
            label->setTop(label->top() - 30 * r);
        }
    }
}

Form26& form26() {
    return platform::forms::Forms::get<Form26>();
}

}  // namespace Didede
