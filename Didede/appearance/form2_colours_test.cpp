// The colours as the learner chooses them: the background schemes and "自定义" from the full
// text's "界面设置", the cover colours from the covered text's options button, the word-marking
// colour from the word panel's menu; each answered by the scripted colour dialog (a colour, or
// Cancel). What the panels show, what the ticks say, and what a restart finds.
#include <functional>
#include <optional>

#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "Didede/video/form32.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::vbRightButton;

// The schemes' numbers: background, header grey, English cover, Chinese cover.
struct Scheme {
    const char16_t* caption;
    int background, header, english, chinese;
};
constexpr Scheme kSchemes[3] = {
    {u"默认", 16777215, 15790320, 15790320, 15461355},
    {u"护眼色（浅灰）", 16512497, 15658734, 15132390, 14803425},
    {u"护眼色（标准）", 13430215, 14935011, 14474460, 14145495},
};

QList<int> ticks(Form2& m) {
    QList<int> ticked;
    for (int i : {0, 1, 2, 4}) {
        if (m.BackColorSet(i).isChecked()) {
            ticked << i;
        }
    }
    return ticked;
}

class Colours : public SteppingTest {
  public:
    // An item under the full text's "设置背景颜色"; the dialog answers `colour` for "自定义".
    void background(Form1& f, const char16_t* item, std::optional<int> colour = std::nullopt) {
        if (QStringView(item) == u"自定义") {
            dialogs.queueColor(colour);
        }
        dialogs.queueMenuPick(u"设置背景颜色 > "_s + QString::fromUtf16(item));
        platform::testing::click(f.AllWordMainPicture, vbRightButton);
    }
    // "英文遮挡色" or "中文遮挡色" from the covered text's options button.
    void cover(Form1& f, const char16_t* item, std::optional<int> colour) {
        dialogs.queueColor(colour);
        dialogs.queueMenuPick(u"界面设置 > "_s + QString::fromUtf16(item));
        platform::testing::click(f.OptionCommand);
    }
    // "单词标注色" from the word panel's menu, offered in its browse sub-mode "浏览模式".
    void wordColour(Form1& f, std::optional<int> colour) {
        if (!form2().WordToolColor.isVisible()) {
            dialogs.queueMenuPick(u"浏览模式"_s);
            platform::testing::click(f.VoiceModePicture, vbRightButton);
        }
        dialogs.queueColor(colour);
        dialogs.queueMenuPick(u"单词标注色"_s);
        platform::testing::click(f.VoiceModePicture, vbRightButton);
    }
    // The lesson on disk gets `sentences` sentences, so that a reload shows in AllSenCount.
    void growLesson(int sentences) { writeLesson(course(1), 2, lesson(sentences)); }

    // Every control the painter and the text views give the background.
    static void expectPainted(Form1& f, int colour) {
        for (platform::forms::Control* c : std::initializer_list<platform::forms::Control*>{
                 &f.AllWordTextPicture, &f.AllWordMainPicture, &f.WordListPicture, &f.TextPicture,
                 &f.MainPicture, &form32(), &f.KeyWordPicture(0), &f.NoneNotePicture,
                 &f.SenNoteText, &f.WriteWordText, &f.SelectModePicture, &f.RichTextBox5,
                 &f.Text1(3), &f.RichTextBox2, &f.WriteText, &f.SoundChineseModePicture,
                 &f.CurrentWordWriteText, &f.BackText}) {
            EXPECT_EQ(c->backColor(), colour) << c->name().toStdString();
        }
        for (int i :
             {24, 27, 35, 37, 38, 78, 62, 48, 11, 64, 83, 72, 47, 65, 55, 3, 6, 42, 71, 61, 67}) {
            if (f.Picture7.isLoaded(i)) {
                EXPECT_EQ(f.Picture7(i).backColor(), colour) << "Picture7(" << i << ")";
            }
        }
        for (int i : {3, 5, 4, 7, 8, 0, 10, 13}) {
            EXPECT_EQ(f.ModeShape(i).fillColor(), colour) << "ModeShape(" << i << ")";
        }
    }
    // The Chinese cover colour where it is handed on: the hint labels' text and the covered
    // text's Chinese lines, drawn opaque.
    static void expectChineseCover(Form1& f, int colour, bool opaque = true) {
        EXPECT_EQ(f.Label1(221).backColor(), colour);
        for (int i : {114, 151, 115, 117, 119, 121, 122}) {
            EXPECT_EQ(f.Label1(i).foreColor(), colour) << "Label1(" << i << ")";
        }
        for (int i = 0; i <= f.ChineseTextLabel.count() - 1; ++i) {
            for (platform::forms::Label* l : {&f.ChinesePointLabel(i), &f.ChineseTextLabel(i)}) {
                if (opaque) {
                    EXPECT_EQ(l->backStyle(), 1) << l->name().toStdString() << i;
                }
                EXPECT_EQ(l->backColor(), colour) << l->name().toStdString() << i;
            }
        }
    }
    static void expectEnglishCover(Form1& f, int colour) {
        EXPECT_EQ(f.Label1(220).backColor(), colour);
        EXPECT_EQ(f.EnglishTextLabel(0).backColor(), colour);
    }
};

TEST_F(Colours, EachSchemeGivesItsNumbersAndLosesChosenCovers) {
    for (int k = 0; k <= 2; ++k) {
        const Scheme& s = kSchemes[k];
        SCOPED_TRACE(k);
        Form1& f = lessonOf(3, 3);
        cover(f, u"英文遮挡色", 0x123456);
        cover(f, u"中文遮挡色", 0x654321);
        ASSERT_EQ(f.Label1(220).backColor(), 0x123456);
        ASSERT_EQ(f.Label1(221).backColor(), 0x654321);
        growLesson(4);
        background(f, s.caption);
        EXPECT_EQ(ticks(form2()), QList<int>{k});
        EXPECT_EQ(form2().BackColorSetIndex, k);
        expectPainted(f, s.background);
        EXPECT_EQ(f.Label1(134).backColor(), s.header);
        EXPECT_EQ(f.Picture7(45).backColor(), s.header);
        expectEnglishCover(f, s.english);
        expectChineseCover(f, s.chinese);
        EXPECT_EQ(f.AllSenCount.toVal(), 4) << "the lesson is loaded again";
        // The covered English lines follow the new cover colour too.
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(f.EnglishTextLabel(i).backColor(), s.english) << i;
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(Colours, TheTickedSchemeAgainAppliesItAgainCoversIncluded) {
    Form1& f = lessonOf(3, 3);
    background(f, u"护眼色（浅灰）");
    cover(f, u"中文遮挡色", 0x00FF00);
    cover(f, u"英文遮挡色", 0x0000FF);
    background(f, u"护眼色（浅灰）");
    EXPECT_EQ(ticks(form2()), QList<int>{1});
    expectChineseCover(f, kSchemes[1].chinese);
    expectEnglishCover(f, kSchemes[1].english);
}

TEST_F(Colours, AFreeColourUnticksTheSchemesAndKeepsCoversAndHeader) {
    Form1& f = lessonOf(3, 3);
    background(f, u"护眼色（标准）");
    cover(f, u"中文遮挡色", 0x00FF00);
    growLesson(4);
    for (const int free : {0x336699, 0}) {  // black is a background like any other
        SCOPED_TRACE(free);
        background(f, u"自定义", free);
        EXPECT_TRUE(ticks(form2()).isEmpty());
        EXPECT_EQ(form2().BackColorSetIndex, 2) << "only a scheme moves it";
        expectPainted(f, free);
        EXPECT_EQ(f.Label1(134).backColor(), kSchemes[2].header);
        expectChineseCover(f, 0x00FF00);
        expectEnglishCover(f, kSchemes[2].english);
        EXPECT_EQ(f.AllSenCount.toVal(), 4);
        f.SetDat();
        EXPECT_EQ(savedValue(88), QString::number(free)) << "black stays 0";
    }
    // A scheme afterwards ticks exactly that scheme.
    background(f, u"默认");
    EXPECT_EQ(ticks(form2()), QList<int>{0});
    expectPainted(f, kSchemes[0].background);
}

TEST_F(Colours, APureBlackCoverIsKeptAsOneOneOne) {
    Form1& f = lessonOf(3, 3);
    cover(f, u"英文遮挡色", 0);
    cover(f, u"中文遮挡色", 0);
    EXPECT_EQ(f.Label1(220).backColor(), 65793);
    expectChineseCover(f, 65793);
    f.SetDat();
    EXPECT_EQ(savedValue(107), u"65793"_s);
    EXPECT_EQ(savedValue(108), u"65793"_s);
    // Black as the word-marking colour stays black.
    f.ModeIndex = 6;
    f.CurrentWriteIndex = 1;
    wordColour(f, 0);
    EXPECT_EQ(f.ToolColor.toVal(), 0);
    EXPECT_EQ(f.RecordWordLabel(1).foreColor(), 0);
    f.SetDat();
    EXPECT_EQ(savedValue(105), u"0"_s);
}

TEST_F(Colours, CancelInAnyDialogChangesNothing) {
    const struct {
        const char* name;
        std::function<void(Colours&, Form1&)> choose;
    } cases[] = {
        {"自定义", [](Colours& t, Form1& f) { t.background(f, u"自定义"); }},
        {"英文遮挡色", [](Colours& t, Form1& f) { t.cover(f, u"英文遮挡色", std::nullopt); }},
        {"中文遮挡色", [](Colours& t, Form1& f) { t.cover(f, u"中文遮挡色", std::nullopt); }},
        {"单词标注色", [](Colours& t, Form1& f) { t.wordColour(f, std::nullopt); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonOf(3, 3);
        background(f, u"护眼色（浅灰）");
        f.ToolColor = 255;
        f.CurrentWriteIndex = 1;
        f.RecordWordLabel(1).setForeColor(0x112233);
        growLesson(4);
        // A sentence plays when the dialog is asked for.
        f.SenPlayCommand_Click();
        c.choose(*this, f);
        EXPECT_EQ(dialogs.colorInitials().size(), 1);
        EXPECT_EQ(ticks(form2()), QList<int>{1});
        expectPainted(f, kSchemes[1].background);
        expectEnglishCover(f, kSchemes[1].english);
        expectChineseCover(f, kSchemes[1].chinese);
        EXPECT_EQ(f.ToolColor.toVal(), 255);
        EXPECT_EQ(f.RecordWordLabel(1).foreColor(), 0x112233);
        EXPECT_EQ(f.AllSenCount.toVal(), 3) << "not loaded again";
        if (QLatin1String(c.name) == QLatin1String("单词标注色")) {
            EXPECT_NE(player().playState(), platform::media::MediaPlayer::Playing)
                << "the sentence stopped before the dialog";
        }
        platform::forms::Forms::reset();
        dialogs.clearRecords();
    }
}

TEST_F(Colours, TheWordMarkingColourMarksTheCurrentWordWithoutAReload) {
    Form1& f = lessonOf(3, 6);
    f.CurrentWriteIndex = 2;
    const int other = f.RecordWordLabel(1).foreColor();
    growLesson(4);
    wordColour(f, 0x0080FF);
    EXPECT_EQ(f.ToolColor.toVal(), 0x0080FF);
    EXPECT_EQ(f.RecordWordLabel(2).foreColor(), 0x0080FF);
    EXPECT_EQ(f.RecordWordLabel(1).foreColor(), other);
    EXPECT_EQ(f.AllSenCount.toVal(), 3) << "no reload";
    f.SetDat();
    EXPECT_EQ(savedValue(105), QString::number(0x0080FF));
}

TEST_F(Colours, ALongerLessonMakesItsNewChineseLinesInTheNewCover) {
    Form1& f = lessonOf(3, 3);
    cover(f, u"中文遮挡色", 0x2040A0);
    ASSERT_EQ(f.ChineseTextLabel.count() - 1, 3);
    // The next lesson is longer: its new lines copy the templates.
    writeLesson(course(1), 1, lesson(6));
    clickNode(f, 2);
    ASSERT_EQ(f.AllSenCount.toVal(), 6);
    for (int i = 4; i <= 6; ++i) {
        EXPECT_EQ(f.ChineseTextLabel(i).backColor(), 0x2040A0) << i;
        EXPECT_EQ(f.ChinesePointLabel(i).backColor(), 0x2040A0) << i;
        EXPECT_EQ(f.ChineseTextLabel(i).backStyle(), 1) << i;
    }
}

TEST_F(Colours, TheStandardSchemeComesBackAtTheNextStart) {
    Form1& f = lessonOf(3, 3);
    background(f, u"护眼色（标准）");
    f.SetDat();
    EXPECT_EQ(savedValue(88), u"13430215"_s);
    EXPECT_EQ(savedValue(107), u"14474460"_s);
    EXPECT_EQ(savedValue(108), u"14145495"_s);
    platform::forms::Forms::reset();
    Form1& again = opened();
    EXPECT_EQ(ticks(form2()), QList<int>{2});
    expectPainted(again, 13430215);
    expectEnglishCover(again, 14474460);
    // The start gives the colours; the covered text's load decides what it draws opaque.
    expectChineseCover(again, 14145495, false);
    EXPECT_EQ(again.Label1(134).backColor(), platform::forms::rgb(227, 227, 227));
}

TEST_F(Colours, AFreeColourEqualToASchemeIsTickedAtTheNextStart) {
    Form1& f = lessonOf(3, 3);
    background(f, u"自定义", kSchemes[1].background);
    EXPECT_TRUE(ticks(form2()).isEmpty());
    f.SetDat();
    platform::forms::Forms::reset();
    Form1& again = opened();
    EXPECT_EQ(ticks(form2()), QList<int>{1});
    expectPainted(again, kSchemes[1].background);
}

}  // namespace
}  // namespace Didede
