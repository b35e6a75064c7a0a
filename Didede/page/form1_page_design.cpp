// The design of the page panel of mode 13: the panel at the text panes' place, its viewport
// Picture7(92) holding the page box Picture2, the templates of the click regions and underlines,
// the translation popup Picture7(97) inside the page, the hint "点击句子朗读，双击显示译文" with
// "更多", the first- and second-click hints of the full text, the probe's image, and the pointer
// handlers.
#include "Didede/state/form1.h"

namespace Didede {

using platform::forms::Label;
using platform::forms::PictureBox;
using platform::forms::rgb;

void Form1::DesignPageControls() {
    // The panel, the viewport and the page box (cvl and SetPictureSize size them).
    ImageModePicture.move(3075, 435, 9060, 8530);
    PictureBox& viewport = Picture7.add(92);
    viewport.setContainer(&ImageModePicture);
    viewport.move(0, 0, 9060, 8530);
    viewport.setBorderStyle(0);
    Picture2.setContainer(&viewport);
    Picture2.setBorderStyle(0);

    // The regions: transparent, with the custom pointer; the underlines hidden and grey.
    Label& region = PictureClickLabel(0);
    region.setBackStyle(0);
    region.setMousePointer(99);
    region.setAutoSize(false);
    PictureClickLine(0).setVisible(false);
    PictureClickLine(0).setBorderColor(rgb(128, 128, 128));
    FlashImage(0).setContainer(&Picture2);

    // The translation popup inside the page, with its Chinese.
    PictureBox& popup = Picture7.add(97);
    popup.setContainer(&Picture2);
    popup.move(0, 0, 3000, 600);
    popup.setBackColor(rgb(255, 255, 225));
    popup.setVisible(false);
    Label& chinese = Label1.add(411);
    chinese.setContainer(&popup);
    chinese.move(75, 45, 2850, 300);
    chinese.setFont({QStringLiteral("微软雅黑"), 10.5f});
    chinese.setBackStyle(0);

    // The hint at the page panel's foot, with "更多" beside it.
    Label& hint = Label1.add(414);
    hint.setContainer(&ImageModePicture);
    hint.setCaption(QStringLiteral("点击句子朗读，双击显示译文"));
    hint.move(420, 8040, 3600, 255);
    hint.setAutoSize(true);
    Label& more = Label1.add(416);
    more.setContainer(&ImageModePicture);
    more.setCaption(QStringLiteral("更多"));
    more.move(8400, 8040, 480, 255);

    // The hints of the first and second sentence clicks, on the full-text canvas.
    PictureBox& first = Picture7.add(41);
    first.setContainer(&AllWordMainPicture);
    first.move(0, 0, 5400, 360);
    first.setVisible(false);
    Label& firstText = Label1.add(86);
    firstText.setContainer(&first);
    firstText.setCaption(QStringLiteral("右键点击句中单词可以查词，右键点击空白处可弹出功能菜单"));
    firstText.move(90, 60, 5220, 255);
    PictureBox& second = Picture7.add(30);
    second.setContainer(&AllWordMainPicture);
    second.move(0, 0, 3600, 360);
    second.setVisible(false);
    struct Part {
        int index;
        const char16_t* caption;
        float left;
    };
    static constexpr Part kSecond[] = {
        {93, u"如果不能朗读请点击", 90}, {94, u"这里", 1800}, {400, u"更换发音引擎", 2235}};
    for (const Part& part : kSecond) {
        Label& label = Label1.add(part.index);
        label.setContainer(&second);
        label.setCaption(QString::fromUtf16(part.caption));
        label.move(part.left, 60, 1700, 255);
        label.setAutoSize(true);
    }

    // Panels the page's pointer hides: the word-list popup and the word list's tips; and the
    // image the page probe loads into, never shown.
    for (int panel : {67, 71}) {
        Picture7.add(panel).setVisible(false);
    }
    IconImage.add(78).setVisible(false);

    Picture2.onMouseMove([this](int button, int shift, float x, float y) {
        Picture2_MouseMove(button, shift, x, y);
    });
    Picture2.onMouseDown([this](int button, int shift, float x, float y) {
        Picture2_MouseDown(button, shift, x, y);
    });
}

}  // namespace Didede
