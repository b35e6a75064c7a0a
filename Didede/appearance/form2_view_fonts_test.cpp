// The font menus of the sentence views and of the full text as the learner uses them: popped from
// the full text, answered by the scripted font dialog (a font, or Cancel), on the simulated engine
// and the virtual clock; what the panels show afterwards and what reaches the settings file.
#include <optional>

#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "platform/forms/fonts.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::FontChoice;
using platform::forms::Label;
using platform::forms::vbRightButton;

const QString kSong = u"新宋体"_s;
const QString kYaHei = u"微软雅黑"_s;
const QString kArial = u"Arial"_s;
const QString kTimes = u"Times New Roman"_s;

// An empty name is a legal answer here: the menus then apply the size and leave each control's
// face alone.
FontChoice font(const QString& name, float size) {
    FontChoice f;
    f.name = name;
    f.size = size;
    return f;
}

// Each test drives the menus through scripted answers: chooseFont queues what the dialog and the
// pop-up will return, then makes the right click that uses them. The lists of controls below are
// shared by the tests that pick a font and those that restore the defaults, so a control added to
// a list is checked in both.
class ViewFontsMenuTest : public SteppingTest {
  protected:
    // The screen's font list for the next start: with or without "微软雅黑".
    void screenFonts(bool yaHei) {
        // Times New Roman is in neither list, yet the tests expect it as a face name: what is
        // compared is the name set on the control. The list decides only which Chinese default is
        // chosen.
        QStringList names{kArial, kSong, u"宋体"_s};
        if (yaHei) {
            names << kYaHei;
        }
        // The earlier override is gone before the next one is built, so two never exist together.
        // Call this before the form is opened, since the tests expect the start to pick up the
        // list.
        fontList_.reset();
        fontList_.emplace(names);
    }
    // `item` of the sentence-view ("单句模式字体设置") or full-text ("全文模式字体设置") font
    // menu, chosen from the full text's pop-up; the dialog answers `answer` (nullopt: Cancel).
    void chooseFont(Form1& f, const char16_t* menu, const char16_t* item,
                    std::optional<FontChoice> answer = std::nullopt) {
        // Restoring the defaults and the separator ask for no font, so an answer queued for them
        // would be left over for a later dialog. The comparison is of the text, not of the
        // pointers.
        if (QStringView(item) != u"恢复默认" && QStringView(item) != u"-") {
            dialogs.queueFont(std::move(answer));
        }
        // Both answers must be queued before the click, because the click pops up the menu and the
        // whole choice runs from there. The pick is a path of the form "menu > item".
        dialogs.queueMenuPick(QString::fromUtf16(menu) + u" > "_s + QString::fromUtf16(item));
        platform::testing::click(f.AllWordMainPicture, vbRightButton);
    }
    // Leaving out `answer` gives nullopt, which means Cancel for a font item and is ignored for
    // the restoring item.
    void sentenceFont(Form1& f, const char16_t* item, std::optional<FontChoice> answer = {}) {
        chooseFont(f, u"单句模式字体设置", item, std::move(answer));
    }
    void fullTextFont(Form1& f, const char16_t* item, std::optional<FontChoice> answer = {}) {
        chooseFont(f, u"全文模式字体设置", item, std::move(answer));
    }
    // The lesson on disk gets `sentences` sentences, so that a reload shows in AllSenCount.
    void growLesson(int sentences) { writeLesson(course(1), 2, lesson(sentences)); }

    // The word arrays that take the chosen English size unchanged. RecordWordLabel is left out
    // because it gets 0.79 of that size and is checked separately.
    static QList<Form1::LabelArray*> sentenceArrays(Form1& f) {
        return {&f.SenWordLabel, &f.BackLabel,      &f.ShowClickLabel,     &f.WriteWordLabel,
                &f.OrderLabel,   &f.ClickWordLabel, &f.CurrentWordSenLabel};
    }
    static QList<Label*> sentenceChineseLabels(Form1& f) {
        QList<Label*> labels{&f.SenChineseLabel, &f.WriteSenChineseLabel, &f.ClickWordChineseLabel,
                             &f.WriteWordChineseLabel};
        for (int i = 114; i <= 122; ++i) {
            labels << &f.Label1(i);
        }
        labels << &f.Label1(151) << &f.Label1(144) << &f.Label1(53);
        return labels;
    }

    // Empty unless a test calls screenFonts; as a member it keeps the override in force until the
    // test ends or the next call replaces it.
    std::optional<platform::forms::FontListOverride> fontList_;
};

// The control's face and size.
void expectFont(const platform::forms::Control& control, const QString& face, double size) {
    // The size is compared with a tolerance because some expected values are products of floats,
    // such as 0.79 * 18 = 14.22. On failure the message shows the control's name followed directly
    // by its index.
    EXPECT_EQ(control.fontName(), face) << control.name().toStdString() << control.index();
    EXPECT_NEAR(control.fontSize(), size, 1e-3) << control.name().toStdString() << control.index();
}

// ---- Sentence views ----

TEST_F(ViewFontsMenuTest, AnEnglishFontReachesEveryWordPanelAndWordStudysDerivedSizes) {
    // 18 is the size the words already have, so the first case changes only the face; the second
    // changes both. For 20 the derived sizes are 0.79 * 20 = 15.8, 1.458 * 20 = 29.16 and 0.55 *
    // 20 = 11.
    const struct {
        float size;
        float row, word, phonetic;  // 0.79, 1.458 and 0.55 times the size
    } cases[] = {{18, 14.22f, 26.244f, 9.9f}, {20, 15.8f, 29.16f, 11.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Form1& f = lessonOf(3, 1);
        // Index 0 is the template, so the highest loaded index is count() - 1. The loops below
        // start at 0 to cover the template too.
        const int members = f.SenWordLabel.count() - 1;
        ASSERT_GE(members, 2);
        // Only the file gets the fourth sentence; the open form still holds three. AllSenCount can
        // therefore reach 4 at the end only if the menu loads the lesson again.
        growLesson(4);
        sentenceFont(f, u"英文字体", font(kTimes, c.size));

        ASSERT_EQ(dialogs.fontPresets().size(), 1);
        EXPECT_EQ(dialogs.fontPresets().last().name, kArial) << "seeded from the words' template";
        EXPECT_FLOAT_EQ(dialogs.fontPresets().last().size, 18);
        for (Form1::LabelArray* a : sentenceArrays(f)) {
            for (int i = 0; i <= members; ++i) {
                expectFont((*a)(i), kTimes, c.size);
            }
        }
        for (int i = 0; i <= members; ++i) {
            expectFont(f.RecordWordLabel(i), kTimes, c.row);
        }
        // The list's type is spelled out because the controls are of different classes, and a
        // plain braced list could not deduce one common pointer type.
        for (platform::forms::Control* ctl : std::initializer_list<platform::forms::Control*>{
                 &f.CurrentWordWriteText, &f.WriteWordText, &f.Label1(59), &f.Label1(60),
                 &f.Label1(57), &f.Label4(0), &f.WriteSenEnglishLabel, &f.RichTextBox2,
                 &f.WriteText}) {
            expectFont(*ctl, kTimes, c.size);
        }
        expectFont(f.Label1(142), kTimes, c.word);
        EXPECT_NEAR(f.Label1(143).fontSize(), c.phonetic, 1e-3);
        EXPECT_EQ(f.Label1(143).fontName(), u"pron"_s) << "the phonetic keeps its face";
        // Word study's heading line under line, and its row under its panel.
        const float r = f.DpiRatio;
        // Each top is computed from the height of the line above, so a larger font pushes the
        // following lines down. The gaps are design units and must be scaled by DpiRatio, as must
        // every fixed distance in these checks.
        EXPECT_FLOAT_EQ(f.Label1(143).top(), f.Label1(142).top() + f.Label1(142).height() + 90 * r);
        EXPECT_FLOAT_EQ(f.Label1(144).top(),
                        f.Label1(143).top() + f.Label1(143).height() + 150 * r);
        EXPECT_FLOAT_EQ(f.SelectModePicture.top(), f.Label1(144).top());
        // The panel's layout puts the row 60 under the spelling row.
        EXPECT_FLOAT_EQ(f.RecordWordLabel(0).top(),
                        f.Picture7(11).top() + f.Picture7(11).height() + 60 * r);
        // The templates end on the rows' left margin; sentence browse's rows start there.
        EXPECT_NEAR(f.SenWordLabel(0).left() + f.SenWordLabel(0).width(), 390 * r, 0.01);
        EXPECT_NEAR(f.RecordWordLabel(0).left() + f.RecordWordLabel(0).width(), 390 * r, 0.01);
        // The other templates share sentence browse's left edge. As a template ends at 390 * r, a
        // wider one has to start further left.
        for (Form1::LabelArray* a : sentenceArrays(f)) {
            EXPECT_FLOAT_EQ((*a)(0).left(), f.SenWordLabel(0).left())
                << (*a)(0).name().toStdString();
        }
        EXPECT_NEAR(f.SenWordLabel(1).left(), 390 * r, 0.01);
        EXPECT_EQ(f.AllSenCount.toVal(), 4) << "the lesson is loaded again";
        // The next case opens its own form. Without clearing the records, the check for exactly
        // one font preset would fail in the second round.
        platform::forms::Forms::reset();
        dialogs.clearRecords();
    }
}

TEST_F(ViewFontsMenuTest, AChineseFontReachesEveryChineseLineAndSetsTheYaHeiFlag) {
    const struct {
        const char16_t* name;
        bool yaHei;
    } cases[] = {{u"微软雅黑", true}, {u"Noto Sans CJK SC", false}, {u"新宋体", false}};
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        Form1& f = lessonOf(3, 1);
        // The flag starts at the opposite of the expected value, so the check at the end passes
        // only if the menu really sets it, to true or to false.
        f.SenYaHei = !c.yaHei;
        const float voiceSize = f.VoiceChineseTextLabel.fontSize();
        sentenceFont(f, u"中文字体", font(name, 12));
        EXPECT_EQ(dialogs.fontPresets().last().name, kSong) << "seeded from the Chinese line";
        EXPECT_FLOAT_EQ(dialogs.fontPresets().last().size, 10.5f);
        for (Label* l : sentenceChineseLabels(f)) {
            expectFont(*l, name, 12);
        }
        // The gauges that follow the font set last hold the Chinese one now.
        expectFont(f.Label1(57), name, 12);
        expectFont(f.Label1(60), name, 12);
        EXPECT_EQ(f.VoiceChineseTextLabel.fontName(), name);
        EXPECT_NE(voiceSize, 0);
        // Only the face is compared for these three labels; their size is not part of this check.
        for (int i : {0, 1, 3}) {
            EXPECT_EQ(f.CurrentWordTextLabel(i).fontName(), name) << i;
        }
        EXPECT_EQ(f.SenYaHei.toFlag(), c.yaHei);
        platform::forms::Forms::reset();
        dialogs.clearRecords();
    }
}

TEST_F(ViewFontsMenuTest, ConfirmingWithoutAChangeStillReloadsAndCancelChangesNothing) {
    Form1& f = lessonOf(3, 1);
    growLesson(4);
    sentenceFont(f, u"英文字体", std::nullopt);
    sentenceFont(f, u"中文字体", std::nullopt);
    fullTextFont(f, u"英文字体", std::nullopt);
    fullTextFont(f, u"中文字体", std::nullopt);
    // The four recorded presets show that each dialog did open, so the unchanged count comes from
    // Cancel and not from a menu item that was never reached.
    EXPECT_EQ(f.AllSenCount.toVal(), 3) << "a cancelled dialog reloads nothing";
    EXPECT_EQ(dialogs.fontPresets().size(), 4);
    EXPECT_EQ(f.SenWordLabel(0).fontName(), kArial);
    EXPECT_EQ(f.SenChineseLabel.fontName(), kSong);
    EXPECT_EQ(f.AllChineseLabel(0).fontName(), kSong);

    // Arial 18 is what the words already have, so the fonts look the same afterwards and only the
    // sentence count, going from 3 to 4, shows that the choice was carried out.
    sentenceFont(f, u"英文字体", font(kArial, 18));
    EXPECT_EQ(f.AllSenCount.toVal(), 4) << "the same font applied again still reloads";
}

// Covers one English and one Chinese item: the face stays what it was, Arial or 新宋体, while the
// size changes to 20 or 12.
TEST_F(ViewFontsMenuTest, AnEmptyNameAppliesTheSizeAlone) {
    Form1& f = lessonOf(3, 1);
    sentenceFont(f, u"英文字体", font(QString(), 20));
    expectFont(f.SenWordLabel(0), kArial, 20);
    expectFont(f.SenWordLabel(1), kArial, 20);
    EXPECT_EQ(f.RecordWordLabel(1).fontName(), kArial);
    fullTextFont(f, u"中文字体", font(QString(), 12));
    expectFont(f.AllChineseLabel(0), kSong, 12);
    expectFont(f.ChineseTextLabel(1), kSong, 12);
}

TEST_F(ViewFontsMenuTest, DefaultsFollowTheScreensFontList) {
    const struct {
        bool yaHei;
        const char16_t* chinese;
        float size;
    } cases[] = {{false, u"新宋体", 10.5f}, {true, u"微软雅黑", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaHei);
        // This has to come before lessonOf. The assertion on WinOrder then confirms that the form
        // started with the intended list, 1 with 微软雅黑 and 0 without, before any default is judged.
        screenFonts(c.yaHei);
        Form1& f = lessonOf(3, 1);
        ASSERT_EQ(f.WinOrder.toVal(), c.yaHei ? 1 : 0);
        // Both fonts are first moved away from every default, so the checks after the restore
        // cannot pass on values that were there from the start.
        sentenceFont(f, u"英文字体", font(kTimes, 24));
        sentenceFont(f, u"中文字体", font(u"仿宋"_s, 14));
        // Marker positions that no layout would produce by chance: the two lefts must survive the
        // restore, while the top of 99 must be replaced by 735 * DpiRatio.
        f.BackLabel(0).setLeft(1234);
        f.OrderLabel(0).setLeft(1111);
        f.EnglishCheckImage.setTop(99);
        growLesson(4);
        sentenceFont(f, u"恢复默认");

        const QString chinese = QString::fromUtf16(c.chinese);
        const int members = f.SenWordLabel.count() - 1;
        for (Form1::LabelArray* a : sentenceArrays(f)) {
            for (int i = 0; i <= members; ++i) {
                expectFont((*a)(i), kArial, 18);
            }
        }
        expectFont(f.RecordWordLabel(0), kArial, 14.22f);
        expectFont(f.RecordWordLabel(1), kArial, 14.22f);
        for (platform::forms::Control* ctl : std::initializer_list<platform::forms::Control*>{
                 &f.CurrentWordWriteText, &f.WriteWordText, &f.Label1(59), &f.Label4(0)}) {
            expectFont(*ctl, kArial, 18);
        }
        // The restore gives this box its own size of 15, whereas choosing an English font gives it
        // the same size as the words.
        expectFont(f.WriteText, kArial, 15);
        // Free spelling's English is shown again masked, in the mask's face.
        for (platform::forms::Control* ctl : std::initializer_list<platform::forms::Control*>{
                 &f.WriteSenEnglishLabel, &f.RichTextBox2}) {
            expectFont(*ctl, kTimes, 15);
        }
        for (Label* l : sentenceChineseLabels(f)) {
            expectFont(*l, chinese, c.size);
        }
        expectFont(f.Label1(57), chinese, c.size);  // the Chinese defaults come last
        expectFont(f.Label1(60), chinese, c.size);
        expectFont(f.VoiceChineseTextLabel, chinese, c.size);
        EXPECT_EQ(f.SenYaHei.toFlag(), c.yaHei);
        // Word study's heading is derived again from the restored size: 1.458 * 18 = 26.244.
        expectFont(f.Label1(142), kArial, 26.244f);
        // Only sentence browse's and word fill's templates move to the margin.
        EXPECT_FLOAT_EQ(f.BackLabel(0).left(), 1234);
        EXPECT_FLOAT_EQ(f.OrderLabel(0).left(), 1111);
        EXPECT_NEAR(f.SenWordLabel(0).left() + f.SenWordLabel(0).width(), 390 * f.DpiRatio, 0.01);
        EXPECT_FLOAT_EQ(f.CurrentWordSenLabel(0).left(), f.SenWordLabel(0).left());
        EXPECT_FLOAT_EQ(f.EnglishCheckImage.top(), 735 * f.DpiRatio);
        EXPECT_EQ(f.AllSenCount.toVal(), 4) << "the lesson is loaded again";
        platform::forms::Forms::reset();
    }
}

TEST_F(ViewFontsMenuTest, TheSeparatorsDoNothing) {
    Form1& f = lessonOf(3, 1);
    growLesson(4);
    // The handlers are called directly with the separators' index. No answer is queued, and the
    // empty preset list shows that no dialog was opened.
    form2().SenSize_Click(2);
    form2().AllFontSize_Click(2);
    EXPECT_TRUE(dialogs.fontPresets().isEmpty());
    EXPECT_EQ(f.AllSenCount.toVal(), 3);
}

TEST_F(ViewFontsMenuTest, WithOnlyTheTemplatesTheLoopsDoNothing) {
    Form1& f = opened();
    ASSERT_EQ(f.SenWordLabel.count(), 1) << "no lesson shown yet";
    const float voiceSize = f.VoiceChineseTextLabel.fontSize();
    // Set beforehand so that the last part can tell a flag left alone from one that was cleared.
    f.AllYaHei = true;
    dialogs.queueFont(font(u"仿宋"_s, 16));
    form2().SenSize_Click(1);
    // Only the panel's layout moves the Chinese line: under the (empty) word row.
    EXPECT_FLOAT_EQ(f.VoiceChineseTextLabel.top(),
                    f.RecordWordLabel(0).top() + f.RecordWordLabel(0).height() + 90 * f.DpiRatio);
    EXPECT_FLOAT_EQ(f.VoiceChineseTextLabel.fontSize(), voiceSize);
    EXPECT_EQ(f.VoiceChineseTextLabel.fontName(), u"仿宋"_s);
    // Index 3 restores the full text's defaults and needs no queued font. The anchor then stands
    // at -180, the place that goes with a set flag; with the flag off the restore test expects
    // -135.
    form2().AllFontSize_Click(3);
    EXPECT_EQ(f.AllYaHei.toFlag(), true) << "no Chinese row: the flag stays";
    EXPECT_FLOAT_EQ(f.ChineseTextLabel(0).top(), -180 * f.DpiRatio);
}

// ---- Full text ----

TEST_F(ViewFontsMenuTest, AnEnglishFullTextFontReachesTheWordsRowsAndWordList) {
    Form1& f = lessonOf(6, 1);
    const int words = f.AllWordTextLabel.count() - 1;
    const int rows = f.EnglishTextLabel.count() - 1;
    // A shorter lesson afterwards: the members of the longer one stay and take the font too.
    writeLesson(course(1), 2, lesson(2));
    // Writing the file does not change the open form, so the shorter lesson must be loaded
    // explicitly. The assertion after it makes sure that the surplus members are still there;
    // otherwise the loops would not cover them.
    f.LoadData();
    ASSERT_EQ(f.AllWordTextLabel.count() - 1, words);
    fullTextFont(f, u"英文字体", font(u"Georgia"_s, 14.25f));
    EXPECT_EQ(dialogs.fontPresets().last().name, kSong) << "seeded from the full text's words";
    EXPECT_FLOAT_EQ(dialogs.fontPresets().last().size, 14.25f);
    for (int i = 0; i <= words; ++i) {
        expectFont(f.AllWordTextLabel(i), u"Georgia"_s, 14.25f);
    }
    for (int i = 0; i <= rows; ++i) {
        expectFont(f.EnglishTextLabel(i), u"Georgia"_s, 14.25f);
        expectFont(f.Text2(i), u"Georgia"_s, 14.25f);
    }
    expectFont(f.WordEnglishLabel(0), u"Georgia"_s, 14.25f);
    // The phonetic and the meaning shrink with the English size: 0.684 * 14.25 = 9.747 and 0.74 *
    // 14.25 = 10.545.
    EXPECT_NEAR(f.WordPronLabel(0).fontSize(), 9.747, 1e-4);
    EXPECT_NEAR(f.WordChineseLabel(0).fontSize(), 0.74 * 14.25, 1e-4);
    EXPECT_NE(f.WordPronLabel(0).fontName(), u"Georgia"_s) << "the phonetic keeps its face";
}

TEST_F(ViewFontsMenuTest, AChineseFullTextFontMovesTheAnchorBySizeAndFace) {
    const struct {
        const char16_t* name;
        bool yaHei;
        float designed;
    } cases[] = {{u"微软雅黑", true, 255}, {u"仿宋", false, 210}};
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        Form1& f = lessonOf(3, 1);
        // A size different from the Chinese 15 separates the two possible sources of the meanings'
        // size: 0.74 * 16 = 11.84 from the English words, against 11.1 had it come from the
        // Chinese font.
        f.AllWordTextLabel(0).setFontSize(16);
        const float before = f.ChineseTextLabel(0).top();
        fullTextFont(f, u"中文字体", font(name, 15));
        EXPECT_EQ(f.AllYaHei.toFlag(), c.yaHei);
        const int rows = f.AllChineseLabel.count() - 1;
        for (int i = 0; i <= rows; ++i) {
            expectFont(f.AllChineseLabel(i), name, 15);
            expectFont(f.ChineseTextLabel(i), name, 15);
        }
        EXPECT_EQ(f.WordChineseLabel(0).fontName(), name);
        EXPECT_NEAR(f.WordChineseLabel(0).fontSize(), 0.74 * 16, 1e-4)
            << "the meanings keep following the English size";
        const Label& anchor = f.ChineseTextLabel(0);
        // The anchor moves up by however much its new height exceeds the designed one, which
        // depends on the face. With a ratio of 1 and a height of 300, 微软雅黑 would move it by 300 -
        // 255 = 45 and 仿宋 by 300 - 210 = 90.
        EXPECT_NEAR(anchor.top(), before - (anchor.height() - c.designed * f.DpiRatio), 0.01);
        platform::forms::Forms::reset();
    }
}

TEST_F(ViewFontsMenuTest, FullTextDefaultsFollowTheScreensFontList) {
    for (bool yaHei : {false, true}) {
        SCOPED_TRACE(yaHei);
        screenFonts(yaHei);
        Form1& f = lessonOf(3, 1);
        fullTextFont(f, u"英文字体", font(kArial, 20));
        fullTextFont(f, u"中文字体", font(u"仿宋"_s, 14));
        // Gives the phonetic a known face, so the later check shows that the restore resets its
        // size to 9.75 and leaves the face alone.
        f.WordPronLabel(0).setFontName(u"pron"_s);
        growLesson(4);
        fullTextFont(f, u"恢复默认");
        const QString chinese = yaHei ? kYaHei : kSong;
        for (int i = 0; i <= f.AllWordTextLabel.count() - 1; ++i) {
            expectFont(f.AllWordTextLabel(i), kTimes, 14.25f);
        }
        // One index runs over the Chinese, English and text box rows together, which relies on
        // these arrays having the same length. Unlike in the sentence views, the Chinese size is
        // 10.5 with either font list.
        for (int i = 0; i <= f.AllChineseLabel.count() - 1; ++i) {
            expectFont(f.AllChineseLabel(i), chinese, 10.5f);
            expectFont(f.ChineseTextLabel(i), chinese, 10.5f);
            expectFont(f.EnglishTextLabel(i), kTimes, 14.25f);
            expectFont(f.Text2(i), kTimes, 14.25f);
        }
        expectFont(f.WordEnglishLabel(0), kTimes, 14.25f);
        expectFont(f.WordChineseLabel(0), chinese, 10.5f);
        expectFont(f.WordPronLabel(0), u"pron"_s, 9.75f);
        EXPECT_EQ(f.AllYaHei.toFlag(), yaHei);
        EXPECT_FLOAT_EQ(f.ChineseTextLabel(0).top(), (yaHei ? -180 : -135) * f.DpiRatio);
        EXPECT_EQ(f.AllSenCount.toVal(), 4) << "the lesson is loaded again";
        platform::forms::Forms::reset();
    }
}

TEST_F(ViewFontsMenuTest, RestoredDefaultsReachTheSettingsFile) {
    // With an empty end action the test carries on after the exit command and can read what was
    // saved.
    platform::forms::Forms::setEndAction([] {});
    Form1& f = lessonOf(3, 1);
    sentenceFont(f, u"英文字体", font(kTimes, 24));
    fullTextFont(f, u"中文字体", font(u"仿宋"_s, 14));
    fullTextFont(f, u"恢复默认");
    sentenceFont(f, u"恢复默认");
    // The settings are read only after this call, so both restores must come before it.
    f.ExitCommand_Click();
    // Values 89 to 92 belong to the full text and 93 to 96 to the sentence views. The order is not
    // uniform: the sentence views' English pair has the face before the size, while the other
    // three pairs have the size first.
    const QStringList expected{u"14.25"_s, kTimes,  u"10.5"_s, kSong,
                               kArial,     u"18"_s, u"10.5"_s, kSong};
    for (int k = 89; k <= 96; ++k) {
        EXPECT_EQ(savedValue(k), expected[k - 89]) << "value " << k;
    }
}

}  // namespace
}  // namespace Didede
