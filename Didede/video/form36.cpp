#include "Didede/video/form36.h"

#include "Didede/state/form1.h"
#include "platform/forms/screen.h"

namespace Didede {

namespace {

// The notice in place of the movie.
constexpr char16_t kNotPlayed[] = u"此动画课件无法在本程序中播放。";

}  // namespace

Form36::Form36() : Form(QStringLiteral("Form36")) {
    setCaption(QStringLiteral("动画课件"));
    setBorderStyle(1);
    move(0, 0, 12015, 8010);
    Frame1.setBorderStyle(0);
    Frame1.setBackColor(0x0080FFFF);
    Frame1.move(0, 0, 11910, 7575);
    const platform::forms::Font font{QStringLiteral("宋体"), 12};
    for (platform::forms::Label* label : {&Label1, &Label2}) {
        label->setContainer(&Frame1);
        label->setBackStyle(0);
        label->setAlignment(2);
        label->setWordWrap(true);
        label->setFont(font);
        label->setForeColor(platform::forms::rgb(64, 64, 64));
    }
    Label2.setCaption(QString::fromUtf16(kNotPlayed));
    onLoad([this] { Form_Load(); });
}

void Form36::Form_Load() {
    Form1& main = platform::forms::Forms::get<Form1>();
    const float r = main.DpiRatio;

    // After the main window's height at this moment, in the movie's aspect.
    const float height = main.height() * 0.93F;
    const float width = height * 1.33F;
    setHeight(height);
    setWidth(width);
    Frame1.setWidth(width - 105 * r);
    Frame1.setHeight(height - 435 * r);
    // The frame in the middle of the window.
    Frame1.setLeft((width - Frame1.width()) / 2);
    Frame1.setTop((height - Frame1.height()) / 2);

    // Centred above the task bar.
    const float taskbar = platform::forms::GetTaskbarHeight() * 15 * r;
    setTop((platform::forms::Screen::height() - taskbar) / 2 - height / 2);
    setLeft(platform::forms::Screen::width() / 2 - width / 2);

    // In place of the movie: its file name and the notice, one above the other in the middle.
    const QString path = main.FlashPath.toText();
    Label1.setCaption(path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1));
    const float margin = 600 * r;
    const float lineWidth = Frame1.width() - 2 * margin;
    Label1.move(margin, Frame1.height() / 2 - 900 * r, lineWidth, 780 * r);
    Label2.move(margin, Frame1.height() / 2 + 120 * r, lineWidth, 420 * r);
    Label1.setVisible(!path.isEmpty());
}

Form36& form36() {
    return platform::forms::Forms::get<Form36>();
}

}  // namespace Didede
