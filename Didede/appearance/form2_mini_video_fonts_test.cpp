// The font menus of the mini window and of the video subtitles as the learner uses them: popped
// from the mini strip and from the video panel's settings icon, answered by the scripted font
// dialog (a font, or Cancel); the carriers, the gauges, the mini window's YaHei flag, the
// subtitle row's start, full screen left before the dialog, and the lesson laid out again.
#include <optional>

#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "Didede/video/form15.h"
#include "platform/forms/fonts.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::FontChoice;

// The expected faces are spelled out here rather than shared with the handlers, so a change to a
// handler's own constant shows up as a failure.
const QString kSong = u"新宋体"_s;
const QString kYaHei = u"微软雅黑"_s;
const QString kArial = u"Arial"_s;
const QString kTimes = u"Times New Roman"_s;

// Builds the answer the scripted dialog hands back. An empty name is a valid answer too: it plays
// a face the dialog could not name.
FontChoice font(const QString& name, float size) {
    FontChoice f;
    f.name = name;
    f.size = size;
    return f;
}

// The face must match exactly, the size within 0.001. The control's name and index go into the
// failure text, since many checks run over a whole label array and would otherwise look alike.
void expectFont(const platform::forms::Control& control, const QString& face, double size) {
    EXPECT_EQ(control.fontName(), face) << control.name().toStdString() << control.index();
    EXPECT_NEAR(control.fontSize(), size, 1e-3) << control.name().toStdString() << control.index();
}

// Each test follows one path: start a lesson, note the fonts that must stay, rewrite the lesson on
// disk, then pick a menu item. The rewrite comes before the pick, because the sentence count in
// memory moves only if the handler reloads.
class MiniVideoFonts : public SteppingTest {
  protected:
    // The screen's font list for the next start: with or without "微软雅黑".
    void screenFonts(bool yaHei) {
        // Call this before lessonOf, as the form takes its WinOrder from the list: 0 without
        // "微软雅黑", 1 with it. The other three faces are on both lists, so only the Chinese default
        // can differ.
        QStringList names{kArial, kSong, u"宋体"_s};
        if (yaHei) {
            names << kYaHei;
        }
        // The earlier override is destroyed before the next is built, so two never exist at once
        // when a test loops over both lists.
        fontList_.reset();
        fontList_.emplace(names);
    }
    // `item` of the mini window's font menu, popped by a release over the strip.
    void miniFont(Form1& f, const char16_t* item, std::optional<FontChoice> answer = {}) {
        // The answers are queued before the click, because the click itself opens the menu and the
        // dialog; by the time it returns the handler has run and the results can be checked.
        queue(item, std::move(answer));
        platform::testing::click(f.MiniModePicture, platform::forms::vbRightButton);
    }
    // `item` of the subtitle font menu, popped from the video panel's settings icon.
    void subtitleFont(Form1& f, const char16_t* item, std::optional<FontChoice> answer = {}) {
        queue(item, std::move(answer));
        platform::testing::click(f.Image10(8));
    }
    // The lesson on disk gets `sentences` sentences, the last one `longWords` words long: a
    // reload shows in AllSenCount and grows the subtitle words.
    void growLesson(int sentences, int longWords = 2) {
        QStringList records;
        // Sentences before the last get two words each: growLesson(4, 7) writes three sentences of
        // two words and a fourth of seven.
        for (int i = 1; i <= sentences; ++i) {
            records << record(i, i == sentences ? longWords : 2);
        }
        writeLesson(course(1), 2, lessons::joinRecords(records));
    }

    // Empty unless a test calls screenFonts. Held by the fixture, so the override outlasts the
    // call and covers the forms started after it.
    std::optional<platform::forms::FontListOverride> fontList_;

  private:
    // An empty answer is Cancel. The defaults item opens no dialog, so nothing is queued for it;
    // an answer left over would be waiting for a later dialog.
    void queue(const char16_t* item, std::optional<FontChoice> answer) {
        if (QStringView(item) != u"恢复默认") {
            dialogs.queueFont(std::move(answer));
        }
        dialogs.queueMenuPick(u"字体设置 > "_s + QString::fromUtf16(item));
    }
};

// ---- The mini window ----

TEST_F(MiniVideoFonts, TheMiniChineseFontSetsItsGaugeAndTheYaHeiFlagByName) {
    const struct {
        const char16_t* name;
        bool yaHei;
    } cases[] = {{u"微软雅黑", true}, {u"仿宋", false}, {u"新宋体", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        Form1& f = lessonOf(3, 12);
        // The flag starts as the opposite of the expected value, so the check below cannot pass
        // unless the handler writes it.
        f.MiniYaHei = !c.yaHei;
        const platform::forms::Font english = f.MiniEnglishTextLabel(0).font();
        const platform::forms::Font subtitleGauge = f.Label1(55).font();
        growLesson(4);
        miniFont(f, u"中文字体", font(QString::fromUtf16(c.name), 12));
        ASSERT_EQ(dialogs.fontPresets().size(), 1);
        EXPECT_EQ(dialogs.fontPresets().last().name, kSong) << "seeded from the Chinese line";
        EXPECT_FLOAT_EQ(dialogs.fontPresets().last().size, 10.5f);
        expectFont(f.MiniChineseTextLabel, QString::fromUtf16(c.name), 12);
        expectFont(f.Label1(76), QString::fromUtf16(c.name), 12);
        EXPECT_EQ(f.MiniYaHei, c.yaHei);
        EXPECT_EQ(f.MiniEnglishTextLabel(0).font(), english);
        EXPECT_EQ(f.Label1(55).font(), subtitleGauge);
        EXPECT_EQ(f.AllSenCount.toVal(), 4) << "the lesson is loaded again";
        // The strip laid out last: the Chinese line right under the words only in YaHei.
        const int n = static_cast<int>(f.SenWordCount.toVal());
        // Index 0 is the template and the words count from 1, so the word count is also the index
        // of the last word.
        const platform::forms::Label& last = f.MiniEnglishTextLabel(n);
        // With a DpiRatio of 1, a last word at top 100 and 300 high puts the Chinese line at 400
        // in YaHei and at 450 in the two other faces.
        EXPECT_FLOAT_EQ(f.MiniChineseTextLabel.top(),
                        last.top() + last.height() + (c.yaHei ? 0 : 50 * f.DpiRatio));
        // The next case needs new forms with their starting fonts, and an empty dialog record: the
        // count of exactly one preset is checked in each turn.
        platform::forms::Forms::reset();
        dialogs.clearRecords();
    }
}

TEST_F(MiniVideoFonts, TheMiniEnglishFontSetsTheTemplateAlone) {
    Form1& f = lessonOf(3, 12);
    const platform::forms::Font chinese = f.MiniChineseTextLabel.font();
    const platform::forms::Font gauge = f.Label1(76).font();
    const bool yaHei = f.MiniYaHei;
    miniFont(f, u"英文字体", font(u"Georgia"_s, 16));
    // The preset is the font the template carries at the start, not the "Times New Roman" that the
    // defaults item would give, so the dialog is seen to be seeded from the label.
    EXPECT_EQ(dialogs.fontPresets().last().name, u"宋体"_s);
    EXPECT_FLOAT_EQ(dialogs.fontPresets().last().size, 14.25f);
    expectFont(f.MiniEnglishTextLabel(0), u"Georgia"_s, 16);
    EXPECT_EQ(f.MiniChineseTextLabel.font(), chinese);
    EXPECT_EQ(f.Label1(76).font(), gauge);
    EXPECT_EQ(f.MiniYaHei, yaHei);
    // The strip laid out again: its words are copies in the new font.
    expectFont(f.MiniEnglishTextLabel(1), u"Georgia"_s, 16);
}

TEST_F(MiniVideoFonts, ADialogWithoutANameKeepsEachFaceAndTakesTheSize) {
    // A face the dialog cannot name comes back as an empty name: every carrier and gauge keeps
    // its face, the mini window's flag follows the face kept.
    const struct {
        const char* name;
        int mode;
        bool subtitles;
        const char16_t* item;
    } cases[] = {{"mini English", 12, false, u"英文字体"},
                 {"mini Chinese", 12, false, u"中文字体"},
                 {"subtitle words", 5, true, u"英文"},
                 {"subtitle Chinese", 5, true, u"中文"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonOf(3, c.mode);
        // Starting from YaHei with the flag set makes a lost face visible: if the empty name were
        // written to the Chinese line, the comparison by name would clear the flag.
        f.MiniChineseTextLabel.setFontName(kYaHei);
        f.MiniYaHei = true;
        Form15& subtitles = form15();
        // Matches both "英文字体" of the mini menu and "英文" of the subtitle menu.
        const bool english = QStringView(c.item).startsWith(u"英文");
        platform::forms::Label& carrier =
            c.subtitles ? (english ? subtitles.Label1(0) : subtitles.Label2)
                        : (english ? f.MiniEnglishTextLabel(0) : f.MiniChineseTextLabel);
        // Read before the pick, as carrier refers to the live label and would afterwards show the
        // result instead of the starting face.
        const QString face = carrier.fontName();
        if (c.subtitles) {
            subtitleFont(f, c.item, font(QString(), 17));
        } else {
            miniFont(f, c.item, font(QString(), 17));
        }
        expectFont(carrier, face, 17);
        if (!english) {
            expectFont(f.Label1(c.subtitles ? 55 : 76), face, 17);
        }
        EXPECT_TRUE(f.MiniYaHei);
        platform::forms::Forms::reset();
        dialogs.clearRecords();
    }
}

TEST_F(MiniVideoFonts, TheMiniDefaultsFollowTheScreensFontList) {
    for (const bool yaHei : {false, true}) {
        SCOPED_TRACE(yaHei);
        screenFonts(yaHei);
        Form1& f = lessonOf(3, 12);
        EXPECT_EQ(f.WinOrder.toVal(), yaHei ? 1 : 0);
        // Neither font is a default on either list, so each expected value below has to come from
        // the handler.
        f.MiniEnglishTextLabel(0).setFont({u"Georgia"_s, 20});
        f.MiniChineseTextLabel.setFont({u"仿宋"_s, 16});
        f.MiniYaHei = !yaHei;
        miniFont(f, u"恢复默认");
        EXPECT_TRUE(dialogs.fontPresets().isEmpty()) << "no dialog";
        expectFont(f.MiniEnglishTextLabel(0), kTimes, 14.25);
        const QString chinese = yaHei ? kYaHei : kSong;
        expectFont(f.MiniChineseTextLabel, chinese, 10.5);
        expectFont(f.Label1(76), chinese, 10.5);
        EXPECT_EQ(f.MiniYaHei, yaHei);
        expectFont(f.MiniEnglishTextLabel(1), kTimes, 14.25);
        platform::forms::Forms::reset();
        dialogs.clearRecords();
    }
}

TEST_F(MiniVideoFonts, ACancelledMiniDialogChangesNothingAndLaysNothingOut) {
    for (const char16_t* item : {u"英文字体", u"中文字体"}) {
        SCOPED_TRACE(QString::fromUtf16(item).toStdString());
        Form1& f = lessonOf(3, 12);
        const platform::forms::Font english = f.MiniEnglishTextLabel(0).font();
        const platform::forms::Font chinese = f.MiniChineseTextLabel.font();
        const platform::forms::Font gauge = f.Label1(76).font();
        growLesson(4);
        miniFont(f, item);
        // One preset shows that the dialog did open and was cancelled, rather than the menu item
        // never having run.
        EXPECT_EQ(dialogs.fontPresets().size(), 1);
        EXPECT_EQ(f.MiniEnglishTextLabel(0).font(), english);
        EXPECT_EQ(f.MiniChineseTextLabel.font(), chinese);
        EXPECT_EQ(f.Label1(76).font(), gauge);
        EXPECT_EQ(f.AllSenCount.toVal(), 3) << "not loaded again";
        EXPECT_FALSE(f.MiniEnglishTextLabel.isLoaded(1)) << "the strip not laid out";
        platform::forms::Forms::reset();
        dialogs.clearRecords();
    }
}

// ---- The video subtitles ----

TEST_F(MiniVideoFonts, ASubtitleEnglishFontReachesEveryWordAndEndsTheTemplateAt320) {
    Form1& f = lessonOf(3, 5);
    const float r = f.DpiRatio;
    // A longer sentence, shown once, makes more subtitle words than the current one shows.
    growLesson(4, 7);
    // Loading sentence 4 creates its seven subtitle words, giving the handler existing members to
    // update besides the template.
    f.StartSenIndex = 4;
    f.LoadData();
    Form15& subtitles = form15();
    ASSERT_GE(subtitles.Label1.ubound(), 7);
    const platform::forms::Font gauge = f.Label1(55).font();
    const platform::forms::Font chinese = subtitles.Label2.font();
    // The count already stands at 4 after the load above, so the disk gets a fifth sentence to
    // make the handler's own reload visible.
    growLesson(5, 7);
    // Cleared so that the first command logged afterwards belongs to the menu pick.
    media_.clearLog();
    subtitleFont(f, u"英文", font(u"Verdana"_s, 20));
    EXPECT_EQ(dialogs.fontPresets().last().name, kArial);
    EXPECT_FLOAT_EQ(dialogs.fontPresets().last().size, 36);
    for (int i = 0; i <= subtitles.Label1.ubound(); ++i) {
        expectFont(subtitles.Label1(i), u"Verdana"_s, 20);
    }
    // The left is worked out from the width in the new font: with a ratio of 1 and a width of 120
    // it is 200, and 200 + 120 gives 320. A width taken before the font change would miss this
    // edge.
    EXPECT_NEAR(subtitles.Label1(0).left() + subtitles.Label1(0).width(), 320 * r, 0.01);
    EXPECT_EQ(f.Label1(55).font(), gauge);
    EXPECT_EQ(subtitles.Label2.font(), chinese);
    EXPECT_EQ(playerCommands().value(0), u"pause"_s) << "the video pauses first";
    EXPECT_EQ(f.AllSenCount.toVal(), 5) << "the lesson is loaded again";
}

TEST_F(MiniVideoFonts, ASubtitleChineseFontSetsTheLineAndItsGauge) {
    Form1& f = lessonOf(3, 5);
    Form15& subtitles = form15();
    const platform::forms::Font words = subtitles.Label1(0).font();
    growLesson(4);
    subtitleFont(f, u"中文", font(kYaHei, 18));
    EXPECT_EQ(dialogs.fontPresets().last().name, kSong);
    EXPECT_FLOAT_EQ(dialogs.fontPresets().last().size, 24);
    expectFont(subtitles.Label2, kYaHei, 18);
    // The handler writes size and name alone, so the line's other font attributes must survive.
    EXPECT_TRUE(subtitles.Label2.fontBold()) << "boldness stays";
    expectFont(f.Label1(55), kYaHei, 18);
    EXPECT_EQ(subtitles.Label1(0).font(), words);
    EXPECT_EQ(f.AllSenCount.toVal(), 4);
}

TEST_F(MiniVideoFonts, TheSubtitleDefaultsEndTheTemplateOnTheRowsMargin) {
    for (const bool yaHei : {false, true}) {
        SCOPED_TRACE(yaHei);
        screenFonts(yaHei);
        Form1& f = lessonOf(3, 5);
        const float r = f.DpiRatio;
        growLesson(4, 6);
        // The longer sentence shown, so that its subtitle words are made.
        f.StartSenIndex = 4;
        f.LoadData();
        Form15& subtitles = form15();
        for (int i = 0; i <= subtitles.Label1.ubound(); ++i) {
            // The template and its members all leave the default font, so a member the handler
            // skipped would still show Verdana 12.
            subtitles.Label1(i).setFont({u"Verdana"_s, 12});
        }
        subtitleFont(f, u"恢复默认");
        EXPECT_TRUE(dialogs.fontPresets().isEmpty());
        ASSERT_GE(subtitles.Label1.ubound(), 6);
        for (int i = 0; i <= subtitles.Label1.ubound(); ++i) {
            expectFont(subtitles.Label1(i), kArial, 26.25);
        }
        const QString chinese = yaHei ? kYaHei : kSong;
        expectFont(subtitles.Label2, chinese, 21.75);
        expectFont(f.Label1(55), chinese, 21.75);
        // The defaults take the right edge from fwl, here 390 before scaling, whereas a font
        // picked in the dialog ends the template at 320.
        EXPECT_NEAR(subtitles.Label1(0).left() + subtitles.Label1(0).width(), 390 * r, 0.01);
        platform::forms::Forms::reset();
        dialogs.clearRecords();
    }
}

TEST_F(MiniVideoFonts, TheSubtitleDialogFirstLeavesFullScreenAndPausesTheVideo) {
    // Full screen and playback end before the dialog is asked, so these checks hold for Cancel as
    // well; only the font and the reload depend on the answer.
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        Form1& f = lessonOf(3, 5);
        const float r = f.DpiRatio;
        dialogs.queueMenuPick(u"全屏播放"_s);
        platform::testing::click(f.Image10(8));
        // The handler decides by this caption whether to leave full screen, so the test makes sure
        // of it before going on.
        ASSERT_EQ(form2().AllScreen.caption(), u"退出全屏"_s);
        Form15& subtitles = form15();
        const platform::forms::Font words = subtitles.Label1(0).font();
        growLesson(4);
        // Cleared after entering full screen, so that a pause found later was sent during the font
        // item.
        media_.clearLog();
        f.VideoTimer.setEnabled(true);
        subtitleFont(f, u"英文", confirmed ? std::optional(font(kTimes, 22)) : std::nullopt);
        EXPECT_EQ(form2().AllScreen.caption(), u"全屏播放"_s) << "out of full screen";
        EXPECT_FLOAT_EQ(f.Label3(0).left(), -45 * r);
        EXPECT_TRUE(playerCommands().contains(u"pause"_s)) << "paused";
        if (confirmed) {
            expectFont(subtitles.Label1(0), kTimes, 22);
            EXPECT_EQ(f.AllSenCount.toVal(), 4) << "the sentence plays again, in the normal window";
        } else {
            EXPECT_EQ(subtitles.Label1(0).font(), words);
            // The disk holds four sentences by now; a count still at 3 means the cancelled item
            // returned before LoadData.
            EXPECT_EQ(f.AllSenCount.toVal(), 3);
        }
        platform::forms::Forms::reset();
        dialogs.clearRecords();
    }
}

}  // namespace
}  // namespace Didede
