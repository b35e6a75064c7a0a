// The design of the page panel of mode 13: the panel at the text panes' place, its viewport
// Picture7(92) holding the page box Picture2, the templates of the click regions and underlines,
// the translation popup Picture7(97) inside the page, the hint "点击句子朗读，双击显示译文" with
// "更多", the first- and second-click hints of the full text, the probe's image, and the pointer
// handlers.
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;
using platform::forms::Label;
using platform::forms::rgb;

void Form1::DesignPageControls() {
    // The panel (cvl and SetPictureSize size it and its viewport).
    ImageModePicture.move(3075, 435, 9060, 8530);

    const Row panels[] = {
        // The hints of the second and first sentence clicks, on the full-text canvas.
        {.index = 30,
         .container = &AllWordMainPicture,
         .place = Place{0, 0, 3600, 360},
         .visibility = Visibility::Hidden},
        {.index = 41,
         .container = &AllWordMainPicture,
         .place = Place{0, 0, 5400, 360},
         .visibility = Visibility::Hidden},
        // The viewport of the page, and the translation popup inside the page.
        {.index = 92, .container = &ImageModePicture, .place = Place{0, 0, 9060, 8530}},
        {.index = 97,
         .container = &Picture2,
         .place = Place{0, 0, 3000, 600},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, panels);
    Picture7(92).setBorderStyle(0);
    Picture7(97).setBackColor(rgb(255, 255, 225));
    // The page box in the viewport.
    Picture2.setContainer(&Picture7(92));
    Picture2.setBorderStyle(0);

    const Row labels[] = {
        // The first-click hint.
        {.index = 86,
         .container = &Picture7(41),
         .place = Place{90, 60, 5220, 255},
         .caption = u"右键点击句中单词可以查词，右键点击空白处可弹出功能菜单"},
        // The second-click hint, in three parts.
        {.index = 93,
         .container = &Picture7(30),
         .place = Place{90, 60},
         .caption = u"如果不能朗读请点击",
         .autoSize = true},
        {.index = 94,
         .container = &Picture7(30),
         .place = Place{1800, 60},
         .caption = u"这里",
         .autoSize = true},
        {.index = 400,
         .container = &Picture7(30),
         .place = Place{2235, 60},
         .caption = u"更换发音引擎",
         .autoSize = true},
        // The popup's Chinese.
        {.index = 411,
         .container = &Picture7(97),
         .place = Place{75, 45, 2850, 300},
         .font = platform::forms::Font{QStringLiteral("微软雅黑"), 10.5f},
         .transparent = true},
        // The hint at the page panel's foot, with "更多" beside it.
        {.index = 414,
         .container = &ImageModePicture,
         .place = Place{420, 8040},
         .caption = u"点击句子朗读，双击显示译文",
         .autoSize = true},
        {.index = 416,
         .container = &ImageModePicture,
         .place = Place{8400, 8040, 480, 255},
         .caption = u"更多"},
    };
    design::applyDesign(Label1, labels);

    // The regions: transparent, with the custom pointer; the underlines hidden and grey.
    Label& region = PictureClickLabel(0);
    region.setBackStyle(0);
    region.setMousePointer(99);
    region.setAutoSize(false);
    PictureClickLine(0).setVisible(false);
    PictureClickLine(0).setBorderColor(rgb(128, 128, 128));
    FlashImage(0).setContainer(&Picture2);

    // The image the page probe loads into, never shown.
    const Row probe[] = {{.index = 78, .visibility = Visibility::Hidden}};
    design::applyDesign(IconImage, probe);

    Picture2.onMouseMove([this](int button, int shift, float x, float y) {
        Picture2_MouseMove(button, shift, x, y);
    });
    Picture2.onMouseDown([this](int button, int shift, float x, float y) {
        Picture2_MouseDown(button, shift, x, y);
    });
}

}  // namespace Didede
