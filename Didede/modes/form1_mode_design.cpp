// The design of the study modes' controls: the twelve mode panels in the study area, the tab strip
// above them with its captions, marker and frame, the end-of-sentence watcher and the after-read
// timers at their design intervals, the extras the panel switch shows or hides, and the recording
// buttons of sentence browse.
#include <vector>

#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;
using platform::forms::PictureBox;
using platform::forms::Timer;

namespace {

// The study area right of the course tree, where every mode panel lies.
constexpr float kPanelLeft = 3075;
constexpr float kPanelTop = 480;
constexpr float kPanelWidth = 9060;
constexpr float kPanelHeight = 8280;

// A one-shot timer at its design interval, off.
void designTimer(Timer& timer, int interval) {
    timer.setInterval(interval);
    timer.setEnabled(false);
}

}  // namespace

void Form1::DesignModeControls() {
    // --- The mode panels, all hidden until ModeSelect shows the one of ModeIndex ---
    for (PictureBox* panel :
         {&AllWordModePicture, &SenModePicture, &TextModePicture, &WriteWordModePicture,
          &VideoModePicture, &VoiceModePicture, &WriteModePicture, &ClickWordModePicture,
          &CurrentWordModePicture, &OrderModePicture, &BackModePicture, &ImageModePicture}) {
        panel->move(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
        panel->setVisible(false);
    }

    // --- The tab strip: one tab image and caption label per mode, at the Lefts of a
    // click-read book (ModeSelect moves them for the other courses). The writing modes 4, 7 and
    // 11 share one place and one caption (made with mode 11's tab); mode 12 has no tab. ---
    struct Tab {
        int mode;
        int label;
        const char16_t* caption;
        float left;
        float labelLeft;
    };
    static constexpr Tab kTabs[] = {
        {13, 415, u"课文点读", 270, 435},  {1, 17, u"全文浏览", 1395, 1545},
        {3, 18, u"课文回想", 2550, 2700},  {2, 21, u"句子学习", 3675, 3840},
        {10, 54, u"排序练习", 4830, 4995}, {8, 40, u"听辨句子", 5955, 6135},
        {6, 22, u"单词浏览", 7095, 7260},  {9, 47, u"句子填空", 8205, 8370},
        {11, 15, u"听写练习", 9315, 9480}, {7, -1, nullptr, 9315, 0},
        {4, -1, nullptr, 9315, 0},         {5, 44, u"视频播放", 10440, 10605},
    };
    Image1.move(0, 0, 10440, 435);
    std::vector<Row> tabs;
    std::vector<Row> captions;
    for (const Tab& tab : kTabs) {
        tabs.push_back({.index = tab.mode, .place = Place{tab.left, 30, 1080, 375}});
        if (tab.label >= 0) {
            captions.push_back({.index = tab.label,
                                .place = Place{tab.labelLeft, 105, 900, 240},
                                .caption = tab.caption});
        }
    }
    design::applyDesign(TabImage, tabs);
    design::applyDesign(Label1, captions);
    // The marker of the current tab and the end piece of the strip; the frame around the current
    // tab.
    const float firstTab = TabImage(1).left();
    const Row strip[] = {
        {.index = 16, .place = Place{firstTab, 375, 1080, 60}},
        {.index = 20, .place = Place{10440, 0, 1080, 435}},
    };
    design::applyDesign(IconImage, strip);
    const Row frames[] = {
        // The cue panel's inner frame.
        {.index = 17, .container = &WordCuePicture, .place = Place{15, 15, 1890, 2190}},
        {.index = 18, .place = Place{firstTab - 30, 15, 1140, 420}},
        {.index = 27, .place = Place{firstTab - 15, 30, 1110, 405}},
        // A frame of listen-and-choose, hidden.
        {.index = 31, .container = &ClickWordModePicture, .visibility = Visibility::Hidden},
    };
    design::applyDesign(ModeShape, frames);

    // --- The end-of-sentence watcher and the after-read timers ---
    designTimer(ReadTimer, 10);
    ReadTimer.onTimer([this] { ReadTimer_Timer(); });
    // The after-read timers; their ticks are connected with the sentence stepping, the mini
    // window's Timer12 is not built yet.
    for (Timer* timer :
         {&Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer9, &Timer10, &Timer12}) {
        designTimer(*timer, 10);
    }
    Timer12.onTimer([this] { Timer12_Timer(); });
    designTimer(Timer20, 10);  // the automatic hint, one tick after what asks for it
    Timer20.onTimer([this] { Timer20_Timer(); });
    // The word timer array, 0 to 59, with the design interval of each element.
    DesignWordTimers();

    // --- Extras of the panel switch ---
    AllChineseCheckLabel.setContainer(&AllWordModePicture);
    AllChineseCheckLabel.setCaption(QStringLiteral("   显示中文句子"));
    AllChineseCheckLabel.move(7200, 60, 1500, 240);
    AllChineseCheckImage.setContainer(&AllWordModePicture);
    AllChineseCheckImage.move(7200, 90, 180, 180);
    // The full text's previous and next lesson buttons.
    const Row lessons[] = {
        {.index = 24,
         .container = &AllWordModePicture,
         .place = Place{120, 7800, 1200, 375},
         .caption = u"上一课"},
        {.index = 25,
         .container = &AllWordModePicture,
         .place = Place{1440, 7800, 1200, 375},
         .caption = u"下一课"},
        // The window's own previous and next buttons. Made but not shown: at their place on the
        // window they stand over the mode panels at most sizes, and the full text's own two
        // buttons do the same.
        {.index = 52,
         .place = Place{12495, 8970, 1290, 345},
         .caption = u"上一页",
         .visibility = Visibility::Hidden},
        {.index = 53,
         .place = Place{13800, 8970, 1290, 345},
         .caption = u"下一页",
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Command12, lessons);
    ResetCommand.setContainer(&TextModePicture);
    ResetCommand.setCaption(QStringLiteral("重置"));
    ResetCommand.move(7800, 7800, 1000, 375);
    ResetCommand.onClick([this] { ResetCommand_Click(); });

    // The cue panel, tall enough for its five cue boxes (Didede/typing/
    // form1_cue_panel_design.cpp).
    WordCuePicture.move(kPanelLeft + 600, kPanelTop + 3000, 1935, 2220);
    WordCuePicture.setVisible(false);
    Shape1.setContainer(&WordCuePicture);
    Shape1.move(0, 0, 1935, 2220);

    // The sentence's Chinese line lies on the panel's study area and shows its colour.
    SenChineseLabel.setContainer(&SenModePicture);
    SenChineseLabel.move(240, 1800, 8400, 360);
    SenChineseLabel.setBackStyle(0);
    SelectModePicture.setContainer(&VoiceModePicture);
    SelectModePicture.move(240, 3600, 8400, 2400);
    SelectModePicture.setVisible(false);
    RichTextBox5.setContainer(&VoiceModePicture);
    // The dictionary entry under everything else on the word panel (SetCnTop places its top and
    // width).
    RichTextBox5.move(240, 1200, 4080, 6000);

    // The notices and hint boxes the panel switch hides, with the captions they carry; word
    // fill's study-count strip of a new word (47).
    const auto notice = [](int index, const char16_t* caption) {
        return Row{.index = index, .toolTip = caption, .visibility = Visibility::Hidden};
    };
    const Row panels[] = {
        // Reverse dictation's sentence-complete notice, in its panel under the input area
        // (PlaceBackNotice fits it to its text).
        {.index = 2,
         .container = &BackModePicture,
         .place = Place{600, 2790, 4200, 375},
         .toolTip = u"拼写完成！请按空格进入下一句，或按F12重做",
         .visibility = Visibility::Hidden},
        // The dictation's sentence-end prompt, on the dictation panel under its Chinese line.
        {.index = 5,
         .container = &WriteWordModePicture,
         .place = Place{240, 2640, 4200, 375},
         .toolTip = u"拼写完成，请按空格进入下一句或按F12键重做",
         .visibility = Visibility::Hidden},
        // The word panel's spelling row, which holds its spelling box.
        {.index = 11, .container = &VoiceModePicture, .place = Place{240, 2355, 8400, 420}},
        // The last-sentence hint shows its words in its labels; it has no tool tip.
        notice(17, nullptr),
        // The first-word notices of the word panel and of word fill, each in its panel (word
        // fill's placed above the button that shows it).
        {.index = 19,
         .container = &VoiceModePicture,
         .place = Place{15, 7200, 1500, 375},
         .toolTip = u"当前已是第1词",
         .visibility = Visibility::Hidden},
        // Reverse dictation's pointer under the current blank: a small mark, centred under the
        // blank by its placement.
        {.index = 24, .place = Place{0, 0, 90, 90}, .visibility = Visibility::Hidden},
        notice(26, u"再次点击或直接双击将自动进行填写"),
        {.index = 28,
         .container = &CurrentWordModePicture,
         .place = Place{15, 7200, 1500, 375},
         .toolTip = u"当前已是第1词",
         .visibility = Visibility::Hidden},
        // The first-sentence notice belongs to no one panel: the layout keeps it at the mode
        // panels' left edge and the look-alike button pressed puts it above its row.
        {.index = 29,
         .place = Place{0, 7200, 1500, 375},
         .toolTip = u"当前已是第1句",
         .visibility = Visibility::Hidden},
        // The dictation's "（完成）" mark on the test's score strip, after this sentence's score.
        {.index = 35,
         .container = &Picture7(27),
         .place = Place{5950, 30, 900, 255},
         .toolTip = u"（完成）",
         .visibility = Visibility::Hidden},
        // The A-B hint bubble, in sentence browse with the button it explains, one text line high
        // (A-B repeat sizes and places it as it shows it).
        {.index = 39,
         .container = &SenModePicture,
         .place = Place{0, 0, 1215, 375},
         .visibility = Visibility::Hidden},
        // Reverse dictation's "dictated" notice.
        {.index = 42,
         .container = &BackModePicture,
         .toolTip = u"本句已听写完成",
         .visibility = Visibility::Hidden},
        notice(43, u"右键点击可查看词组单词解释"),
        {.index = 47,
         .container = &CurrentWordModePicture,
         .place = Place{7650, 90, 900, 270},
         .visibility = Visibility::Hidden},
        notice(49, nullptr),
        // The word panel's frame line over the word's picture, hidden without a picture.
        {.index = 99,
         .container = &VoiceModePicture,
         .place = Place{240, 4200, 8400, 60},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, panels);
    for (int i : {11, 47, 99}) {
        Picture7(i).setBorderStyle(0);
    }
    // The frame's line and the word's picture under it (SetCnTop sizes and places them).
    const Row wordPicture[] = {
        {.index = 80, .container = &Picture7(99), .place = Place{4200, 0, 4200, 60}},
        {.index = 81, .container = &VoiceModePicture, .place = Place{240, 4320, 15, 15}},
    };
    design::applyDesign(IconImage, wordPicture);
    IconImage(81).setStretch(true);
    // The panel shows the sentence as its word labels, never the sentence label of the others.
    VoiceEnglishTextLabel.setVisible(false);
    // The word panel's own mouse: a press that pauses and steps on, a move, a release that returns.
    VoiceModePicture.onMouseDown([this](int Button, int Shift, float X, float Y) {
        VoiceModePicture_MouseDown(Button, Shift, X, Y);
    });
    VoiceModePicture.onMouseMove([this](int Button, int Shift, float X, float Y) {
        VoiceModePicture_MouseMove(Button, Shift, X, Y);
    });
    VoiceModePicture.onMouseUp([this](int Button, int Shift, float X, float Y) {
        VoiceModePicture_MouseUp(Button, Shift, X, Y);
    });

    const Row labels[] = {
        // The label of the small video frame beside the tree, hidden with it.
        {.index = 51, .place = Place{60, 435, 2955, 2230}, .visibility = Visibility::Hidden},
        // The word of the word panel, as wide and high as its large type.
        {.index = 142,
         .container = &VoiceModePicture,
         .place = Place{240, 240, 3000, 480},
         .autoSize = true,
         .transparent = true},
        // The caption of the word panel's spelling row, before its box (the panel's layout puts
        // the box after it).
        {.index = 146,
         .container = &Picture7(11),
         .place = Place{0, 90},
         .caption = u"拼写单词：",
         .font = platform::forms::Font{QStringLiteral("新宋体"), 9.0f},
         .autoSize = true,
         .transparent = true},
        // Word fill's study count and mastered tick: they show with the strip, never on their own.
        {.index = 157,
         .container = &Picture7(47),
         .place = Place{150, 30},
         .caption = u"0",
         .autoSize = true},
        {.index = 158,
         .container = &Picture7(47),
         .caption = u"√",
         .autoSize = true,
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Label1, labels);

    // --- Video frames: the video panel's area with the MCI display, its bottom bar, the small
    // frame beside the tree with its label, and the floating frame of the MCI engine ---
    Picture8.setContainer(&VideoModePicture);
    Picture8.move(75, 360, 8940, 7100);
    Picture9.setContainer(&Picture8);
    Picture9.move(0, 0, 8940, 7100);
    // The sentence strip under the video area: its template, and so every cell copied from it.
    Label3(0).setContainer(&VideoModePicture);
    Picture4.setContainer(&VideoModePicture);
    Picture4.move(0, 7680, kPanelWidth, 730);
    // The video box holds the place of the video window at the top of the left column, so the
    // course tree begins right below the video.
    Picture6.move(30, 1020, 2955, 2200);
    Picture6.setVisible(false);
    Picture13.move(60, 435, 2955, 2200);
    Picture13.setVisible(false);
    // The display under the frame's top strip, which holds the close cross and takes the drag.
    Picture12.setContainer(&Picture13);
    Picture12.move(0, 315, 2955, 1885);
    // The close cross of the floating frame (the mini strip's buttons are the mini window's,
    // Didede/video/form1_mini_strip.cpp).
    const Row frameButtons[] = {
        {.index = 1, .container = &Picture13, .place = Place{2595, 0, 360, 315}, .caption = u"×"},
    };
    design::applyDesign(Command12, frameButtons);

    // --- Recording in sentence browse ---
    for (platform::forms::CommandButton* button :
         {&RecordCommand, &RecordStopCommand, &UserVoiceCommand}) {
        button->setContainer(&SenModePicture);
    }
    RecordCommand.setCaption(QStringLiteral("录音"));
    RecordCommand.move(6000, 7650, 900, 375);
    RecordStopCommand.setCaption(QStringLiteral("停止"));
    RecordStopCommand.move(6000, 7650, 900, 375);
    RecordStopCommand.setVisible(false);
    UserVoiceCommand.setCaption(QStringLiteral("回放"));
    UserVoiceCommand.move(7020, 7650, 900, 375);
    UserVoiceCommand.setEnabled(false);
    RecordCommand.onClick([this] { RecordCommand_Click(); });
    RecordStopCommand.onClick([this] { RecordStopCommand_Click(); });
    UserVoiceCommand.onClick([this] { UserVoiceCommand_Click(); });

    // --- The engine switch of the voice settings panel and the ends of the MCI players ---
    Option3.onMouseUp([this](int, int, float, float) { Option3_MouseUp(); });
    Option4.onMouseUp([this](int, int, float, float) { Option4_MouseUp(); });
    // The MCI sentence player reports a play that ran to the end of its file (its notify is on):
    // a sentence end beyond the file is then passed.
    QObject::connect(&MMControl2, &platform::media::MciDevice::done,
                     [this](int) { SentenceFileEnded = true; });
    QObject::connect(&MMControl3, &platform::media::MciDevice::done,
                     [this](int code) { MMControl3_Done(code); });
}

}  // namespace Didede
