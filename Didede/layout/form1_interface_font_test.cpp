// The interface font switch at start and the view fonts the start-up hands on: on a screen
// without "微软雅黑" nothing switches; with it the Chinese captions take the face once, with the
// small moves of each kind of control, and the labels in the sentence font keep theirs.
#include "Didede/startup/startup_end_fixture.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Control;
using platform::forms::Label;

const QString kSong = u"新宋体"_s;
const QString kYaHei = u"微软雅黑"_s;

class InterfaceFontTest : public StartupEndTest {
  protected:
    // Label1(i) given `caption` in `face`.
    static Label& label(Form1& f, int i, const QString& caption, const QString& face) {
        EXPECT_TRUE(f.Label1.isLoaded(i)) << i;
        Label& l = f.Label1(i);
        l.setCaption(caption);
        l.setFontName(face);
        return l;
    }
    static QStringList controlsInYaHei(Form1& f) {
        QStringList named;
        for (const Control* c : f.controls()) {
            if (c->fontName() == kYaHei) {
                named << c->name() + QString::number(c->index());
            }
        }
        return named;
    }
};

TEST_F(InterfaceFontTest, WithoutYaHeiNothingSwitches) {
    Form1& f = started();
    EXPECT_EQ(f.WinOrder.toVal(), 0);
    // Only the labels designed in that face have it: the two popups' Chinese and the sorting
    // notice.
    EXPECT_EQ(controlsInYaHei(f), (QStringList{u"Label1129"_s, u"Label1398"_s, u"Label1411"_s}));
}

TEST_F(InterfaceFontTest, TheLabelPassSwitchesTheSongCaptionsAndMovesAllButTheSteadyOnes) {
    Form1& f = started();
    const float r = f.DpiRatio;
    // Two labels of the window with no part in the switch's own steps.
    QList<int> plain;
    const QList<int> special{6,   8,   11,  14,  38,  41,  42,  46,  48,  50,  61,  64,  65,
                             70,  72,  74,  77,  84,  85,  109, 114, 115, 116, 117, 118, 119,
                             120, 121, 122, 143, 144, 150, 151, 155, 159, 160, 210, 266, 267};
    for (int i : f.Label1.indexes()) {
        if (!special.contains(i) && (i < 406 || i > 410) && plain.size() < 2) {
            plain << i;
        }
    }
    ASSERT_EQ(plain.size(), 2);
    const struct {
        int index;
        const char16_t* caption;
        const char16_t* face;
        const char16_t* after;
        float dx, dy;  // the move in twips at 96 dpi
    } cases[] = {
        // Space notices and the mini panel's title: 15 up by their own step, 30 by the label pass.
        {61, u"正确！请按空格继续", u"新宋体", u"微软雅黑", 0, -45},
        {64, u"拼写完成！", u"新宋体", u"微软雅黑", 0, -45},
        {72, u"拼写完成", u"新宋体", u"微软雅黑", 0, -45},
        {77, u"Didede", u"新宋体", u"微软雅黑", 0, -45},
        // The steady set switches in place; a caption of blanks counts.
        {160, u"*", u"新宋体", u"微软雅黑", 0, 0},
        {8, u"    ", u"新宋体", u"微软雅黑", 0, 0},
        {11, u"当前单词：", u"新宋体", u"微软雅黑", 30, 0},
        {74, u"更多", u"新宋体", u"微软雅黑", 90, 0},
        {155, u"更多", u"新宋体", u"微软雅黑", 60, 0},
        // Any other Song caption moves up with the face.
        {plain[0], u"示例", u"新宋体", u"微软雅黑", 0, -30},
        // An empty caption, another face, or a label in the sentence font: left alone.
        {plain[1], u"", u"新宋体", u"新宋体", 0, 0},
        {6, u"A:", u"Times New Roman", u"Times New Roman", 0, 0},
        {143, u"ə", u"pron", u"pron", 0, 0},
        {14, u"F9复读", u"宋体", u"宋体", 0, 0},
        {114, u"左键点击显示单词", u"新宋体", u"新宋体", 0, 0},
        {144, u"中文：", u"新宋体", u"新宋体", 0, 0},
        {151, u"左键点击显示单词", u"新宋体", u"新宋体", 0, 0},
    };
    QList<QPointF> before;
    for (const auto& c : cases) {
        const Label& l =
            label(f, c.index, QString::fromUtf16(c.caption), QString::fromUtf16(c.face));
        before << QPointF(l.left(), l.top());
    }
    f.WinFont();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.index);
        const Label& l = f.Label1(c.index);
        EXPECT_EQ(l.fontName(), QString::fromUtf16(c.after));
        EXPECT_FLOAT_EQ(l.left() - before[static_cast<qsizetype>(k)].x(), c.dx * r);
        EXPECT_FLOAT_EQ(l.top() - before[static_cast<qsizetype>(k)].y(), c.dy * r);
    }
}

TEST_F(InterfaceFontTest, ControlsSwitchByKindAndMoveByTheirStep) {
    Form1& f = started();
    const float r = f.DpiRatio;
    Label& hint = label(f, 48, u"F1词义，F2字母，F3读词"_s, kSong);
    hint.setAutoSize(true);
    const float hintEnd = hint.left() + hint.width();
    label(f, 85, u"更多"_s, kSong);
    f.WriteWordText.setFontName(kSong);
    const float commandLeft = f.Command3.left();
    const QString commandFace = f.Command3.fontName();
    platform::forms::CommandButton& disabled = f.ABReadCommand;
    ASSERT_FALSE(disabled.isEnabled());
    f.SenNextCommand.setEnabled(true);
    const struct {
        Control* c;
        float dx, dy;
    } moves[] = {{&f.Label8(1), 0, -45},   {&f.Label8(4), 0, -45},   {&f.Image7(1), 0, 15},
                 {&f.Label5(2), 0, -45},   {&f.Image4(3), 0, 15},    {&f.MiniLabel, -15, -30},
                 {&f.RegLabel, -15, -30},  {&f.Option3, 0, -30},     {&f.Option1(0), 0, -30},
                 {&f.SenNoteText, 0, -45}, {&f.IconImage(2), 30, 0}, {&f.Label1(50), 30, 0},
                 {&f.Command3, 0, 0}};
    QList<QPointF> before;
    for (const auto& m : moves) {
        before << QPointF(m.c->left(), m.c->top());
    }
    const float noteWidth = f.Picture7(17).width();

    f.WinFont();

    for (std::size_t k = 0; k < std::size(moves); ++k) {
        const auto& m = moves[k];
        SCOPED_TRACE(m.c->name().toStdString() + std::to_string(m.c->index()));
        EXPECT_FLOAT_EQ(m.c->left() - before[static_cast<qsizetype>(k)].x(), m.dx * r);
        EXPECT_FLOAT_EQ(m.c->top() - before[static_cast<qsizetype>(k)].y(), m.dy * r);
    }
    for (Control* c : std::initializer_list<Control*>{
             &f.Label8(1), &f.Label5(4), &f.MiniLabel, &f.RegLabel, &f.Option3, &f.Option1(1),
             &f.Frame1(5), &f.Frame1(6), &f.AllNoteText, &f.SenNoteText, &f.NoneNoteLabel,
             &f.CurrentWordTextLabel(1), &f.SenNextCommand, &disabled}) {
        EXPECT_EQ(c->fontName(), kYaHei) << c->name().toStdString() << c->index();
    }
    EXPECT_EQ(f.Command3.fontName(), commandFace) << "the standard button is another kind";
    EXPECT_FLOAT_EQ(f.Command3.left(), commandLeft);
    EXPECT_FALSE(disabled.isEnabled()) << "a disabled button stays disabled";
    EXPECT_TRUE(f.SenNextCommand.isEnabled()) << "an enabled one stays enabled";
    EXPECT_EQ(f.WriteWordText.fontName(), kSong) << "text boxes are no kind the pass switches";
    // Word fill's "更多" right of its key-hint line as the line measured in the Song face.
    EXPECT_FLOAT_EQ(f.Label1(85).left(), hintEnd + 120 * r);
    EXPECT_EQ(hint.fontName(), kYaHei);
    EXPECT_FLOAT_EQ(f.Picture7(17).width(), noteWidth + 150 * r);
}

TEST_F(InterfaceFontTest, WithYaHeiTheStartSwitchesOnceAndTheSentenceFontStays) {
    withYaHei();
    writeSettings({{47, "4"}, {95, "10.5"}, {96, kSong}});
    Form1& f = started();
    ASSERT_EQ(f.WinOrder.toVal(), 1);
    // The listen-and-choose layout reads the switch from its first answer's face.
    EXPECT_EQ(f.Label8(1).fontName(), kYaHei);
    EXPECT_EQ(f.Option3.fontName(), kYaHei);
    for (int i : {114, 115, 116, 117, 118, 119, 120, 121, 122, 144, 151}) {
        EXPECT_EQ(f.Label1(i).fontName(), kSong) << i;
        EXPECT_FLOAT_EQ(f.Label1(i).fontSize(), 10.5f) << i;
    }
}

TEST_F(InterfaceFontTest, TheSentenceLabelsTakeTheChineseSentenceFontAtStartKeepingTheirStyle) {
    writeSettings({{47, "3"}, {95, "12"}, {96, u"Arial"_s}});
    Form1& f = started();
    for (int i : {114, 115, 116, 117, 118, 119, 120, 121, 122, 144, 151}) {
        EXPECT_EQ(f.Label1(i).fontName(), u"Arial"_s) << i;
        EXPECT_FLOAT_EQ(f.Label1(i).fontSize(), 12) << i;
    }
    f.Label1(115).setFontBold(true);
    f.Label1(144).setFontUnderline(true);
    f.SenChineseLabel.setFont({u"仿宋"_s, 14});
    f.setfonts();
    EXPECT_TRUE(f.Label1(115).fontBold());
    EXPECT_TRUE(f.Label1(144).fontUnderline());
    EXPECT_EQ(f.Label1(115).fontName(), u"仿宋"_s);
    EXPECT_FLOAT_EQ(f.Label1(144).fontSize(), 14);
    EXPECT_FALSE(f.SenChineseLabel.fontBold()) << "the source is not changed";
}

}  // namespace
}  // namespace Didede
