// The design of the two text views: the viewports and their canvases, the templates (member 0) of
// every per-word and per-sentence array the layouts place, the speaker labels and picture slots
// of the flowing text, the Chinese-sentences switch with its hint, and the deferred-focus timer.
// Values are twips at 96 dpi; the start-up's display scaling multiplies them by DpiRatio.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;
using platform::forms::Control;
using platform::forms::rgb;

void Form1::DesignTextViewControls() {
    // The viewports of the full text and of the covered text in their panels, each with its
    // canvas inside.
    AllWordTextPicture.setContainer(&AllWordModePicture);
    TextPicture.setContainer(&TextModePicture);
    for (platform::forms::PictureBox* view : {&AllWordTextPicture, &TextPicture}) {
        view->move(60, 360, 8910, 7360);
        view->setBorderStyle(0);
        view->setBackColor(rgb(255, 255, 255));
    }
    AllWordMainPicture.setContainer(&AllWordTextPicture);
    MainPicture.setContainer(&TextPicture);
    for (platform::forms::PictureBox* canvas : {&AllWordMainPicture, &MainPicture}) {
        canvas->move(0, 0, 8610, 7360);
        canvas->setBorderStyle(0);
        canvas->setBackColor(rgb(255, 255, 255));
    }
    // The drawn scroll bars at the right edge of each viewport: the track, the up and down
    // buttons and the thumb between them.
    const struct {
        platform::forms::PictureBox* view;
        platform::forms::Image* track;
        platform::forms::CommandButton* up;
        platform::forms::CommandButton* down;
        platform::forms::Image* thumb;
    } bars[] = {
        {&AllWordTextPicture, &AllWordVScrollImage, &AllWordUpCommand, &AllWordDownCommand,
         &AllWordMoveImage},
        {&TextPicture, &VScrollImage, &UpCommand, &DownCommand, &MoveImage},
    };
    for (const auto& bar : bars) {
        for (Control* c : std::initializer_list<Control*>{bar.track, bar.up, bar.down, bar.thumb}) {
            c->setContainer(bar.view);
        }
        bar.track->move(8625, 0, 285, 7360);
        bar.up->move(8640, 0, 255, 255);
        bar.down->move(8640, 7105, 255, 255);
        bar.thumb->move(8640, 255, 255, 600);
    }
    // The two plain images that take the place of each bar's ends while nothing scrolls.
    const Row barEnds[] = {
        {.index = 9, .container = &AllWordTextPicture, .place = Place{8625, 0, 285, 255}},
        {.index = 10, .container = &AllWordTextPicture, .place = Place{8625, 7090, 285, 255}},
        {.index = 11, .container = &TextPicture, .place = Place{8625, 7090, 285, 255}},
        {.index = 12, .container = &TextPicture, .place = Place{8625, 0, 285, 255}},
    };
    design::applyDesign(IconImage, barEnds);

    // Templates of the full-text canvas.
    platform::forms::Label& word = AllWordTextLabel(0);
    word.setContainer(&AllWordMainPicture);
    word.move(855, 185, 150, 285);
    word.setCaption(QStringLiteral("r"));
    word.setFont({QStringLiteral("新宋体"), 14.25f});
    word.setAutoSize(true);
    word.setBackStyle(0);
    word.setMousePointer(99);
    word.setForeColor(rgb(0, 0, 0));
    AllWordLine(0).setContainer(&AllWordMainPicture);
    platform::forms::Shape& shape = WordShape(0);
    shape.setContainer(&AllWordMainPicture);
    shape.move(135, 1440, 300, 60);
    shape.setFillStyle(0);
    shape.setFillColor(rgb(255, 0, 0));
    shape.setBorderColor(rgb(255, 0, 0));
    platform::forms::Label& number = SenNumLabel(0);
    number.setContainer(&AllWordMainPicture);
    number.move(270, 0, 450, 285);
    number.setCaption(QStringLiteral("01."));
    number.setFont({QStringLiteral("宋体"), 14.25f});
    number.setBackStyle(0);
    platform::forms::Label& chinese = AllChineseLabel(0);
    chinese.setContainer(&AllWordMainPicture);
    chinese.move(345, 1110, 630, 210);
    chinese.setFont({QStringLiteral("新宋体"), 10.5f});
    chinese.setBackStyle(0);
    // Its height is one line of the Chinese font, the line height of a wrapped Chinese row.
    chinese.setAutoSize(true);
    AllVoiceImage(0).setContainer(&AllWordMainPicture);
    AllVoiceImage(0).move(210, 0, 180, 195);
    NoteImage(0).setContainer(&AllWordMainPicture);
    NoteImage(0).move(285, 390, 315, 315);
    KeyImage(0).setContainer(&AllWordMainPicture);
    KeyImage(0).move(30, 780, 165, 180);
    // The speaker labels and picture slots of the flowing text.
    platform::forms::Label& speaker = CharLabel.add(0);
    speaker.setContainer(&AllWordMainPicture);
    speaker.setVisible(false);
    speaker.setLeft(500);
    speaker.setAutoSize(true);
    speaker.setBackStyle(0);
    speaker.setFont({QStringLiteral("Arial"), 10.5f, true});
    speaker.setForeColor(rgb(64, 64, 64));
    platform::forms::Image& slot = LessonImage.add(0);
    slot.setContainer(&AllWordMainPicture);
    slot.setVisible(false);
    slot.setLeft(855);
    WordListPicture.setContainer(&AllWordMainPicture);

    // Templates of the covered-text canvas.
    platform::forms::Label& english = EnglishTextLabel(0);
    english.setContainer(&MainPicture);
    english.move(515, -345, 525, 315);
    english.setCaption(QStringLiteral("what"));
    english.setFont({QStringLiteral("新宋体"), 14.25f});
    platform::forms::TextBox& box = Text2(0);
    box.setContainer(&MainPicture);
    box.move(515, -345, 1095, 330);
    box.setText(QStringLiteral("Text2"));
    box.setFont({QStringLiteral("新宋体"), 14.25f});
    // Each box is its sentence's English label's twin: over it, as high, in the panel's colour and
    // without a frame, which would cut the line's foot. A long sentence wraps onto a second line
    // there, as the label does; a one-line box cut it at the panel's edge.
    box.setMultiLine(true);
    box.setBorderStyle(0);
    platform::forms::Label& chineseBlock = ChineseTextLabel(0);
    chineseBlock.setContainer(&MainPicture);
    chineseBlock.move(515, -135, 105, 210);
    chineseBlock.setFont({QStringLiteral("新宋体"), 10.5f});
    // The anchor above the first row: one line of the Chinese font high, whatever the font.
    chineseBlock.setAutoSize(true);
    platform::forms::Label& cover = ChinesePointLabel(0);
    cover.setContainer(&MainPicture);
    cover.move(515, 600, 90, 180);
    cover.setBackStyle(0);
    SenLine(0).setContainer(&MainPicture);
    HornImage(0).setContainer(&MainPicture);
    HornImage(0).move(165, 165, 255, 270);

    // The Chinese-sentences switch of the full-text panel (placed with the panels), and the hint
    // shown beside it while the Chinese is hidden.
    AllChineseCheckLabel.onClick([this] { AllChineseCheckLabel_Click(); });
    TextModePicture.onMouseUp([this](int button, int shift, float x, float y) {
        TextModePicture_MouseUp(button, shift, x, y);
    });
    const Row panels[] = {
        // The hint beside the switch.
        {.index = 8,
         .container = &AllWordModePicture,
         .place = Place{4560, 45, 2520, 330},
         .visibility = Visibility::Hidden},
        // The translation popup of a double click, on the full-text canvas over the words.
        {.index = 16,
         .container = &AllWordMainPicture,
         .place = Place{0, 0, 3000, 390},
         .visibility = Visibility::Hidden},
        // The notice over the sentence panel while a sorted order lays the text out (placed
        // then).
        {.index = 90, .place = Place{0, 0, 6000, 600}, .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, panels);
    Picture7(16).setBackColor(rgb(255, 255, 225));
    Picture7(90).setBackColor(rgb(255, 255, 225));
    Picture7(90).setBorderStyle(1);
    const Row labels[] = {
        // The hint's text.
        {.index = 39,
         .container = &Picture7(8),
         .place = Place{60, 45},
         .caption = u"双击英语句子查看译文",
         .autoSize = true},
        // The popup's Chinese: until a double click fills it, the tip of the right click.
        {.index = 129,
         .container = &Picture7(16),
         .place = Place{30, 45, 2940, 300},
         .caption = u"右键点击句中单词可以查词，右键点击空白处可弹出功能菜单",
         .font = platform::forms::Font{QStringLiteral("微软雅黑"), 10.5f},
         .transparent = true},
        {.index = 398,
         .container = &Picture7(90),
         .place = Place{240, 165},
         .caption = u"正在进行课文排序，请稍候...",
         .font = platform::forms::Font{QStringLiteral("微软雅黑"), 10.5f},
         .autoSize = true,
         .transparent = true},
    };
    design::applyDesign(Label1, labels);

    // The flowing-text course list: course data, kept in one place.
    Label1(236).setCaption(catalogue::flowingTextCourseList());

    Timer18.setInterval(100);
    Timer18.setEnabled(false);
    Timer18.onTimer([this] { Timer18_Timer(); });
}

}  // namespace Didede
