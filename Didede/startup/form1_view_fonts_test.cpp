// The fonts, colours and display options the learner chose come back at start and reach every
// view: the Chinese sentence, subtitle and mini-window fonts with their copies and measuring
// labels, the cover colours, the web dictionary, the word order, the background colour with its
// menu tick and the full-text fonts.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/startup/startup_end_fixture.h"
#include "Didede/video/form15.h"

namespace Didede {
namespace {

using platform::forms::rgb;

class ViewFontsTest : public StartupEndTest {};

const QString kSong = QStringLiteral(u"新宋体");
const QString kYaHei = QStringLiteral(u"微软雅黑");

TEST_F(ViewFontsTest, AFirstStartWithoutYaHeiKeepsTheDesignFontsAndColours) {
    Form1& f = started();
    EXPECT_EQ(f.WinOrder.toVal(), 0);
    EXPECT_EQ(f.SenChineseLabel.fontName(), kSong);
    EXPECT_FLOAT_EQ(f.SenChineseLabel.fontSize(), 10.5f);
    EXPECT_EQ(form15().Label1(0).fontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(form15().Label1(0).fontSize(), 36);
    EXPECT_EQ(form15().Label2.fontName(), kSong);
    EXPECT_TRUE(form15().Label2.fontBold());
    EXPECT_FALSE(form15().isVisible()) << "the subtitle window loads hidden";
    EXPECT_EQ(f.MiniEnglishTextLabel(0).fontName(), QStringLiteral(u"宋体"));
    EXPECT_FLOAT_EQ(f.MiniEnglishTextLabel(0).fontSize(), 14.25f);
    EXPECT_EQ(f.MiniChineseTextLabel.fontName(), kSong);
    const int blue = rgb(0, 0, 255), red = rgb(255, 0, 0);
    EXPECT_EQ(f.Label1(220).backColor(), blue);
    EXPECT_EQ(f.EnglishTextLabel(0).backColor(), blue);
    for (platform::forms::Label* l :
         {&f.Label1(221), &f.ChinesePointLabel(0), &f.ChineseTextLabel(0)}) {
        EXPECT_EQ(l->backColor(), red) << l->name().toStdString();
    }
    for (int i : {114, 151, 115, 117, 119, 121, 122}) {
        EXPECT_EQ(f.Label1(i).foreColor(), red) << i;
    }
    // No dictionary chosen yet: the first, the one a lookup opens, is ticked.
    EXPECT_EQ(ticked(form2().WordDic), QList<int>{0});
    EXPECT_TRUE(f.DicIndex.isEmpty());
    // The card loads hidden with its phonetic line in "pron" and its words in "Arial".
    EXPECT_FALSE(wordPictureForm().isVisible());
    EXPECT_EQ(wordPictureForm().WordPronTextLabel.fontName(), QStringLiteral("pron"));
    EXPECT_EQ(wordPictureForm().Label1(158).fontName(), QStringLiteral("Arial"));
    // The sentence numbers in the Song face, 30 twips to the right of their design place.
    EXPECT_EQ(f.SenNumLabel(0).fontName(), kSong);
    EXPECT_FLOAT_EQ(f.SenNumLabel(0).fontSize(), 10.5f);
}

TEST_F(ViewFontsTest, YaHeiTakesOverTheChineseOnlyOnTheFirstStart) {
    withYaHei();
    struct Case {
        const char* what;
        QString starts;  // value 47
        QString chineseName;
        float chineseSize;
    };
    const Case cases[] = {
        {"first start", "", kYaHei, 12},
        {"second start restores the saved Song face", "1", kSong, 10.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings({{47, c.starts}, {95, "10.5"}, {96, kSong}, {104, kSong}, {92, kSong}});
        Form1& f = started();
        EXPECT_EQ(f.WinOrder.toVal(), 1);
        EXPECT_EQ(f.SenChineseLabel.fontName(), c.chineseName);
        EXPECT_FLOAT_EQ(f.SenChineseLabel.fontSize(), c.chineseSize);
        EXPECT_EQ(f.MiniChineseTextLabel.fontName(), c.chineseName);
        EXPECT_EQ(f.AllChineseLabel(0).fontName(), c.chineseName);
        // The copies of the Chinese sentence font: rows 1, 3 and 7 to 11. Word fill's meaning
        // line and the gauge with a caption then take "微软雅黑" from the interface font switch,
        // which leaves the sentence font's own labels alone.
        for (platform::forms::Label* copy :
             {&f.WriteSenChineseLabel, &f.ClickWordChineseLabel, &f.WriteWordChineseLabel,
              &f.Label1(114), &f.Label1(122), &f.Label1(151), &f.Label1(144),
              &f.VoiceChineseTextLabel}) {
            EXPECT_EQ(copy->fontName(), c.chineseName) << copy->name().toStdString();
        }
        for (platform::forms::Label* switched : {&f.CurrentWordTextLabel(1), &f.Label1(53)}) {
            EXPECT_EQ(switched->fontName(), kYaHei) << switched->name().toStdString();
        }
        EXPECT_FLOAT_EQ(f.Label1(53).fontSize(), c.chineseSize);
        EXPECT_EQ(f.SenNumLabel(0).fontName(), QStringLiteral("Arial"));
        EXPECT_FLOAT_EQ(f.SenNumLabel(0).fontSize(), 11);
        restart();
    }
}

TEST_F(ViewFontsTest, TheWordFontReachesTheTemplatesAndTheWordStudyHeading) {
    writeSettings({{93, QStringLiteral("Arial")}, {94, "18"}, {47, "3"}});
    Form1& f = started();
    EXPECT_EQ(f.Label1(142).fontName(), QStringLiteral("Arial"));
    EXPECT_NEAR(f.Label1(142).fontSize(), 26.244, 1e-4);
    EXPECT_NEAR(f.Label1(143).fontSize(), 9.9, 1e-4);
    EXPECT_EQ(f.Label1(143).fontName(), QStringLiteral("pron")) << "the phonetic keeps its font";
    EXPECT_NEAR(f.RecordWordLabel(0).fontSize(), 14.22, 1e-4);
    for (platform::forms::Control* c : std::initializer_list<platform::forms::Control*>{
             &f.Label1(57), &f.Label4(0), &f.WriteWordText, &f.CurrentWordWriteText, &f.WriteText,
             &f.Label1(59), &f.Label1(60)}) {
        EXPECT_EQ(c->fontName(), QStringLiteral("Arial")) << c->name().toStdString();
        EXPECT_FLOAT_EQ(c->fontSize(), 18) << c->name().toStdString();
    }
    for (platform::forms::Control* c : std::initializer_list<platform::forms::Control*>{
             &f.Label1(152), &f.Label1(67), &f.Text1(2), &f.Text1(3), &f.BackText, &f.OrderLabel(0),
             &f.CueWordTextLabel}) {
        EXPECT_EQ(c->fontName(), QStringLiteral("Arial")) << c->name().toStdString();
    }
    // Free spelling's line shows the mask, in its face.
    EXPECT_EQ(f.RichTextBox2.fontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(f.Label1(56).fontName(), QStringLiteral("Times New Roman"));
    // The heading stands line under line, the meaning choice beside the meaning.
    EXPECT_FLOAT_EQ(f.Label1(143).top(), f.Label1(142).top() + f.Label1(142).height() + 90);
    EXPECT_FLOAT_EQ(f.Label1(144).top(), f.Label1(143).top() + f.Label1(143).height() + 150);
    EXPECT_FLOAT_EQ(f.SelectModePicture.top(), f.Label1(144).top());
    // The panel laid out below the heading: the spelling row under the meaning.
    EXPECT_FLOAT_EQ(f.Picture7(11).top(), f.Label1(144).top() + f.Label1(144).height() + 75);
}

TEST_F(ViewFontsTest, TheWordTemplatesEndOnTheRowsLeftMargin) {
    Form1& f = started();
    f.SenWordLabel(0).setAutoSize(false);
    f.SenWordLabel(0).setWidth(180);
    f.RecordWordLabel(0).setAutoSize(false);
    f.RecordWordLabel(0).setWidth(300);
    f.RestoreViewFontsAtStart();
    for (platform::forms::Label* t :
         {&f.SenWordLabel(0), &f.BackLabel(0), &f.ShowClickLabel(0), &f.WriteWordLabel(0),
          &f.OrderLabel(0), &f.ClickWordLabel(0), &f.CurrentWordSenLabel(0)}) {
        EXPECT_FLOAT_EQ(t->left(), 210) << t->name().toStdString();
    }
    EXPECT_FLOAT_EQ(f.RecordWordLabel(0).left(), 90);
}

TEST_F(ViewFontsTest, ValuesThatCannotBeAppliedLeaveTheirControlAlone) {
    struct Case {
        const char* what;
        Values values;
        QString chineseName;
        float chineseSize;
        int dictionary;  // ticked WordDic item, -1 none
        int englishCover;
    };
    const Case cases[] = {
        {"an empty size with a name",
         {{95, ""}, {96, "Arial"}, {109, "2"}, {107, "65280"}},
         QStringLiteral("Arial"),
         10.5f,
         2,
         rgb(0, 255, 0)},
        {"a size and a name",
         // No fifth dictionary: a new learner's choice, the first.
         {{95, "14.25"}, {96, "仿宋"}, {109, "7"}, {107, "green"}},
         QStringLiteral(u"仿宋"),
         14.25f,
         0,
         rgb(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings(c.values);
        Form1& f = started();
        EXPECT_EQ(f.SenChineseLabel.fontName(), c.chineseName);
        EXPECT_FLOAT_EQ(f.SenChineseLabel.fontSize(), c.chineseSize);
        EXPECT_EQ(ticked(form2().WordDic),
                  c.dictionary < 0 ? QList<int>() : QList<int>{c.dictionary});
        EXPECT_EQ(f.Label1(220).backColor(), c.englishCover);
        EXPECT_EQ(f.EnglishTextLabel(0).backColor(), c.englishCover);
        restart();
    }
}

TEST_F(ViewFontsTest, WordOrderAndBackgroundPresetsComeBackWithTheirTicks) {
    struct Case {
        const char* what;
        QString order, colour;
        bool byLetter;
        int background;  // -1: the design's
        int item;        // -1: none
        int rows;        // -1: the design's
    };
    const Case cases[] = {
        {"light grey", "True", "16512497", true, rgb(241, 245, 251), 1, rgb(237, 237, 237)},
        {"white", "False", "16777215", false, rgb(255, 255, 255), 0, rgb(240, 240, 240)},
        {"green", "", "13430215", false, rgb(199, 237, 204), 2, rgb(227, 227, 227)},
        {"red", "1", "255", true, rgb(255, 0, 0), -1, -1},
        {"empty keeps the design, white", "0", "", false, -1, 0, rgb(240, 240, 240)},
    };
    int designBackground = 0, designRows = 0;
    {
        Form1& f = started();
        designBackground = f.AllWordTextPicture.backColor();
        designRows = f.Label1(134).backColor();
        EXPECT_EQ(designBackground, rgb(255, 255, 255));
        restart();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings({{77, c.order}, {88, c.colour}, {78, "False"}});
        Form1& f = started();
        Form2& m = form2();
        EXPECT_EQ(m.WordOrderTab(0).isChecked(), c.byLetter);
        EXPECT_EQ(m.WordOrderTab(1).isChecked(), !c.byLetter);
        EXPECT_FALSE(m.ReadWordSen.isChecked());
        const int background = c.background < 0 ? designBackground : c.background;
        EXPECT_EQ(f.AllWordTextPicture.backColor(), background);
        for (platform::forms::PictureBox* p :
             {&f.Picture7(37), &f.Picture7(35), &f.Picture7(42), &f.Picture7(61),
              &f.AllWordMainPicture, &f.WordListPicture, &f.TextPicture, &f.MainPicture}) {
            EXPECT_EQ(p->backColor(), background) << p->name().toStdString();
        }
        QList<int> presets;
        for (int i : {0, 1, 2}) {
            if (m.BackColorSet(i).isChecked()) {
                presets << i;
            }
        }
        EXPECT_EQ(presets, c.item < 0 ? QList<int>() : QList<int>{c.item});
        const int rows = c.rows < 0 ? designRows : c.rows;
        EXPECT_EQ(f.Label1(134).backColor(), rows);
        EXPECT_EQ(f.Picture7(45).backColor(), rows);
        // The panel painter has given the study panels the background.
        for (int i : {3, 5, 4, 7, 8, 0, 10, 13}) {
            EXPECT_EQ(f.ModeShape(i).fillColor(), background) << i;
        }
        restart();
    }
}

TEST_F(ViewFontsTest, TheFullTextFontsReachTheViewsThatShareThem) {
    writeSettings({{89, "18"}, {90, "Times New Roman"}, {91, "12"}, {92, "仿宋"}, {47, "2"}});
    Form1& f = started();
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(0).fontSize(), 18);
    EXPECT_EQ(f.AllWordTextLabel(0).fontName(), QStringLiteral("Times New Roman"));
    // The word card follows the full text's size.
    EXPECT_FLOAT_EQ(wordPictureForm().WordEnglishTextLabel.fontSize(), 18);
    for (platform::forms::Control* c : std::initializer_list<platform::forms::Control*>{
             &f.EnglishTextLabel(0), &f.Text2(0), &f.WordEnglishLabel(0)}) {
        EXPECT_FLOAT_EQ(c->fontSize(), 18) << c->name().toStdString();
        EXPECT_EQ(c->fontName(), QStringLiteral("Times New Roman")) << c->name().toStdString();
    }
    EXPECT_NEAR(f.WordPronLabel(0).fontSize(), 18 * 0.684, 1e-4);
    EXPECT_NEAR(f.WordChineseLabel(0).fontSize(), 18 * 0.74, 1e-4);
    EXPECT_EQ(f.WordChineseLabel(0).fontName(), QStringLiteral(u"仿宋"));
    EXPECT_EQ(f.ChineseTextLabel(0).fontName(), QStringLiteral(u"仿宋"));
    EXPECT_FLOAT_EQ(f.ChineseTextLabel(0).fontSize(), 12);
}

// A font size no font menu offers (a damaged or edited settings file) would make its text vanish
// and be written back at every exit: the control keeps its design size, and the exit writes that.
TEST_F(ViewFontsTest, FontSizesOutsideTheMenusTakeTheDesignSizeAndAreNotWrittenBack) {
    for (const char* size : {"2147483647", "1e11", "0", "-12", "73"}) {
        SCOPED_TRACE(size);
        const QString huge = QString::fromLatin1(size);
        writeSettings({{3, huge},
                       {89, huge},
                       {91, huge},
                       {94, huge},
                       {95, huge},
                       {97, huge},
                       {99, huge},
                       {101, huge},
                       {103, huge}});
        Form1& f = started();
        const struct {
            const char* what;
            const platform::forms::Control& control;
            int value;
        } sized[] = {
            {"full-text English", f.AllWordTextLabel(0), 89},
            {"full-text Chinese", f.AllChineseLabel(0), 91},
            {"sentence words", f.SenWordLabel(0), 94},
            {"Chinese sentence", f.SenChineseLabel, 95},
            {"subtitle", form15().Label1(0), 97},
            {"subtitle Chinese", form15().Label2, 99},
            {"mini English", f.MiniEnglishTextLabel(0), 101},
            {"mini Chinese", f.MiniChineseTextLabel, 103},
        };
        for (const auto& c : sized) {
            EXPECT_GE(c.control.fontSize(), 1.0f) << c.what;
            EXPECT_LE(c.control.fontSize(), 72.0f) << c.what;
        }
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(0).fontSize(), 14.25f);
        EXPECT_FLOAT_EQ(f.SenChineseLabel.fontSize(), 10.5f);
        EXPECT_FLOAT_EQ(form15().Label1(0).fontSize(), 36);
        EXPECT_FLOAT_EQ(f.MiniEnglishTextLabel(0).fontSize(), 14.25f);
        // A number that is no mode is damage: the window opens in a new learner's mode,
        // sentence browse, never with an empty study area.
        EXPECT_EQ(f.ModeIndex.toVal(), 2) << "a number that is no mode opens sentence browse";
        ASSERT_TRUE(f.SetDat());
        const QStringList onDisk = valuesOnDisk();
        for (const auto& c : sized) {
            EXPECT_NE(onDisk[c.value - 1], huge) << c.what << " is not written back";
        }
        restart();
    }
}

}  // namespace
}  // namespace Didede
