// The statistics panel "学习概况", Picture7(46): the title band, four frames of figures in three
// columns (today, average per day, total) for sentences, words and the other figures, the points
// frame with its three rows of five stars, the two buttons and the close picture. The counter
// holders that other parts made hidden (the study counts, today's listening time, the start-up
// date) are taken into their cells here; the rest of the cells are this panel's own.
#include <vector>

#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;

namespace {

constexpr int kHandPointer = 99;

// One statistics frame: its headings (today, average, total), its row captions and its cells,
// row by row in the order today, average, total; the value labels' lefts of the figure rows and
// of the time rows.
struct FigureFrame {
    int frame;
    float left, top;
    const char16_t* caption;
    int headings[3];
    int rowCaptions[4];
    const char16_t* rowTexts[4];
    int cells[4][3];
    float lefts[3];
    // Rows from this one on stand at the time lefts.
    int firstTimeRow;
    float timeLefts[3];
};

// The headings stand below the frame's top line, which a frame draws under its caption; the rows
// follow them.
constexpr float kRowTops[4] = {585, 960, 1320, 1695};
constexpr float kHeadingTop = 330;

const FigureFrame kFrames[] = {
    {1,
     120,
     615,
     u"句子统计",
     {197, 196, 195},
     {280, 177, 178, 179},
     {u"学习句子：", u"新学句子：", u"学习次数：", u"每句学习："},
     {{282, 281, 279}, {201, 191, 167}, {202, 190, 164}, {205, 187, 176}},
     {1470, 2655, 3840},
     4,
     {}},
    {3,
     4845,
     615,
     u"单词统计",
     {289, 288, 287},
     {284, 182, 183, 175},
     {u"学习单词：", u"新学单词：", u"学习次数：", u"每词学习："},
     {{286, 285, 283}, {200, 192, 171}, {199, 193, 172}, {206, 186, 185}},
     {1530, 2535, 3600},
     4,
     {}},
    {4,
     120,
     2760,
     u"其它统计",
     {292, 291, 290},
     {215, 211, 180, 181},
     {u"拼写句子：", u"拼写单词：", u"朗读时间：", u"学习时间："},
     {{218, 217, 216}, {212, 213, 214}, {204, 189, 145}, {203, 188, 66}},
     {1470, 2655, 3840},
     2,
     {1320, 2505, 3690}},
};

// The cells made hidden elsewhere before this design runs; they only move into the panel.
bool heldElsewhere(int cell) {
    switch (cell) {
        case 164:
        case 167:
        case 171:
        case 172:
        case 199:
        case 200:
        case 201:
        case 202:
        case 204:
        case 279:
        case 282:
        case 283:
        case 286:
            return true;
        default:
            return false;
    }
}

platform::forms::Font valueFont() {
    return platform::forms::Font{QStringLiteral("新宋体"), 9.0f};
}

}  // namespace

void Form1::DesignStatisticsPanel() {
    const float frameWidth = 4500;
    const float frameHeight = 2040;
    const Row panels[] = {
        {.index = 46, .place = Place{1320, 1500, 9480, 5295}, .visibility = Visibility::Hidden}};
    design::applyDesign(Picture7, panels);
    platform::forms::PictureBox& panel = Picture7(46);
    panel.setBackColor(platform::forms::rgb(240, 247, 255));
    panel.setBorderStyle(0);

    // The title on the panel's band, its icon, the close picture and the two buttons.
    const Row title[] = {{.index = 174,
                          .container = &panel,
                          .place = Place{360, 150},
                          .caption = u"学习概况",
                          .font = platform::forms::Font{QStringLiteral("宋体"), 10.5f, true},
                          .autoSize = true,
                          .transparent = true}};
    design::applyDesign(Label1, title);
    Label1(174).setForeColor(platform::forms::rgb(255, 255, 255));
    const Row titleIcon[] = {{.index = 38, .container = &panel, .place = Place{60, 135, 240, 240}}};
    design::applyDesign(IconImage, titleIcon);
    const Row buttons[] = {
        {.index = 26,
         .container = &panel,
         .place = Place{6705, 4845, 1290, 360},
         .caption = u"每日积分"},
        {.index = 27, .container = &panel, .place = Place{8790, 0, 675, 315}, .caption = u""},
        {.index = 28,
         .container = &panel,
         .place = Place{8040, 4845, 1290, 360},
         .caption = u"计分标准"},
    };
    design::applyDesign(Command12, buttons);
    Command12(27).setToolTipText(QStringLiteral("关闭"));

    // The frames.
    std::vector<Row> frames;
    for (const FigureFrame& f : kFrames) {
        frames.push_back({.index = f.frame,
                          .container = &panel,
                          .place = Place{f.left, f.top, frameWidth, frameHeight},
                          .caption = f.caption});
    }
    frames.push_back({.index = 2,
                      .container = &panel,
                      .place = Place{4860, 2775, frameWidth, frameHeight},
                      .caption = u"积分评级"});
    std::sort(frames.begin(), frames.end(),
              [](const Row& a, const Row& b) { return a.index < b.index; });
    design::applyDesign(Frame1, frames);

    // The figure frames: headings, row captions and the value cells of their own.
    std::vector<Row> labels;
    std::vector<std::pair<int, Place>> held;
    for (const FigureFrame& f : kFrames) {
        platform::forms::Frame* frame = &Frame1(f.frame);
        static const char16_t* const kHeadings[3] = {u"今天", u"平均每天", u"合计"};
        for (int c = 0; c < 3; ++c) {
            labels.push_back({.index = f.headings[c],
                              .container = frame,
                              .place = Place{f.lefts[c], kHeadingTop},
                              .caption = kHeadings[c],
                              .autoSize = true,
                              .transparent = true});
        }
        for (int r = 0; r < 4; ++r) {
            labels.push_back({.index = f.rowCaptions[r],
                              .container = frame,
                              .place = Place{330, kRowTops[r], 900, 240},
                              .caption = f.rowTexts[r],
                              .transparent = true});
            const float* lefts = r >= f.firstTimeRow ? f.timeLefts : f.lefts;
            for (int c = 0; c < 3; ++c) {
                const int cell = f.cells[r][c];
                const Place at{lefts[c], kRowTops[r]};
                if (heldElsewhere(cell)) {
                    held.push_back({cell, at});
                    continue;
                }
                labels.push_back({.index = cell,
                                  .container = frame,
                                  .place = at,
                                  .caption = u"0",
                                  .font = valueFont(),
                                  .autoSize = true,
                                  .transparent = true});
            }
        }
    }

    // The points frame: three lines of caption, value and stars; the daily average's icon and
    // the area that opens the points window.
    platform::forms::Frame* points = &Frame1(2);
    const struct {
        int caption;
        const char16_t* text;
        float top;
        int value;
        int firstStar;
        float starLeft;
        float starTop;
    } lines[] = {{222, u"今日积分：", 480, 198, 44, 1470, 405},
                 {223, u"每日平均：", 915, 194, 39, 1455, 825},
                 {224, u"积分合计：", 1350, 173, 49, 1470, 1260}};
    std::vector<Row> stars;
    for (const auto& line : lines) {
        labels.push_back({.index = line.caption,
                          .container = points,
                          .place = Place{330, line.top, 1080, 240},
                          .caption = line.text,
                          .transparent = true});
        labels.push_back({.index = line.value,
                          .container = points,
                          .place = Place{3465, line.top},
                          .caption = u"0",
                          .font = valueFont(),
                          .autoSize = true,
                          .transparent = true});
        for (int k = 0; k < 5; ++k) {
            stars.push_back({.index = line.firstStar + k,
                             .container = points,
                             .place = Place{line.starLeft + 375 * k, line.starTop, 300, 285}});
        }
    }
    labels.push_back({.index = 184,
                      .container = points,
                      .place = Place{390, 1695, 405, 240},
                      .caption = u"",
                      .transparent = true});
    stars.push_back({.index = 25,
                     .container = points,
                     .place = Place{3465 + 300, 915 - 15, 240, 240},
                     .toolTip = u"每日积分"});
    std::sort(labels.begin(), labels.end(),
              [](const Row& a, const Row& b) { return a.index < b.index; });
    std::sort(stars.begin(), stars.end(),
              [](const Row& a, const Row& b) { return a.index < b.index; });
    design::applyDesign(Label1, labels);
    design::applyDesign(IconImage, stars);
    Label1(184).setMousePointer(kHandPointer);
    for (int star = 39; star <= 53; ++star) {
        IconImage(star).setStretch(true);
    }

    // The holders made elsewhere take their cells; the start-up date stays hidden, beyond the
    // panel's right edge.
    for (const auto& [cell, at] : held) {
        platform::forms::Label& label = Label1(cell);
        for (const FigureFrame& f : kFrames) {
            for (const auto& row : f.cells) {
                for (int c : row) {
                    if (c == cell) {
                        label.setContainer(&Frame1(f.frame));
                    }
                }
            }
        }
        label.setFont(valueFont());
        label.setAutoSize(true);
        label.setBackStyle(0);
        if (label.caption().isEmpty()) {
            label.setCaption(QStringLiteral("0"));
        }
        label.move(at.left, at.top);
        label.setVisible(true);
    }
    Label1(207).setContainer(&panel);
    Label1(207).move(9600, 5400);

    // The points tip shows over the stars, in the panel.
    Picture7(21).setContainer(&panel);

    // The study clock follows the window's activation.
    onActivate([this] { Form_GotFocus(); });
    onDeactivate([this] { Form_LostFocus(); });
}

}  // namespace Didede
