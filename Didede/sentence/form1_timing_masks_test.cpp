// The timing display, the Chinese masks, the show state of the Chinese of seven modes and the
// last-sentence hint of the current-sentence routine.
#include "Didede/menus/form2.h"
#include "Didede/sentence/sentence_fixture.h"

namespace Didede {
namespace {

using TimingMaskTest = SentenceTest;

// A caption names what the next click would do, so "show" goes with hidden Chinese and "hide" with
// visible Chinese.
const QString kShow = QStringLiteral("显示中文");
const QString kHide = QStringLiteral("隐藏中文");

// One block stands for each character, so the mask is as long as the text. Only the full-width
// full stop, comma, exclamation mark and question mark stay: in "Tom：你好。" the Latin letters and
// the colon are covered too, which makes six blocks before the stop. Empty Chinese gives an empty
// mask.
TEST_F(TimingMaskTest, TheMaskKeepsFourPunctuationMarksInEveryPanel) {
    const struct {
        const char16_t* chinese;
        const char16_t* mask;
    } cases[] = {
        {u"你好，汤姆！", u"■■，■■！"},
        {u"Tom：你好。", u"■■■■■■。"},
        {u"", u""},
        {u"谁？好。", u"■？■。"},
    };
    for (const auto& c : cases) {
        const QString chinese = QString::fromUtf16(c.chinese);
        const QString mask = QString::fromUtf16(c.mask);
        SCOPED_TRACE(chinese.toStdString());
        EXPECT_EQ(Form1::ChineseMask(chinese), mask);
        Form1& f = withLesson(
            {sentence({QStringLiteral("Hi")}, chinese, QStringLiteral("1"), QStringLiteral("2"))});
        show(f, 1);
        // These seven labels carry the mask and the three below the plain Chinese. All are filled
        // at each sentence change, whether or not their panel is in front.
        for (int i : {114, 115, 117, 119, 121, 151, 122}) {
            EXPECT_EQ(f.Label1(i).caption(), mask) << i;
        }
        for (int i : {116, 118, 120}) {
            EXPECT_EQ(f.Label1(i).caption(), chinese) << i;
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(TimingMaskTest, TheTimesShowInSecondsUnderEitherEngine) {
    for (bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        Form1& f = withLesson({sentence({QStringLiteral("Hi")}, QStringLiteral("嗨"),
                                        QStringLiteral("12.3"), QStringLiteral("14.05"))});
        // The engine must be chosen before the sentence is shown, because the times are converted
        // during that call.
        f.Option3.setValue(backup);
        show(f, 1);
        if (backup) {
            // The backup engine keeps 12.3 s as 12300 ms. The display divides by 1000 again, so
            // the box and SenStartSecond read 12.3 under both engines.
            EXPECT_EQ(f.S1.toVal(), 12300);
        }
        EXPECT_EQ(f.Text1(0).text(), QStringLiteral("12.3"));
        EXPECT_EQ(f.Text1(1).text(), QStringLiteral("14.05"));
        EXPECT_DOUBLE_EQ(f.SenStartSecond.toVal(), 12.3);
        EXPECT_DOUBLE_EQ(f.SenEndSecond.toVal(), 14.05);
        EXPECT_FALSE(f.Text1(2).isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(TimingMaskTest, SentenceBrowseShowsTheChineseOrItsMask) {
    const struct {
        int check;
        bool chinese, mask, noteBox, emptyNotePicture;
        const QString& caption;
    } cases[] = {
        {0, false, true, false, false, kShow},
        {1, true, false, true, true, kHide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        // Without a note, the empty-note picture comes and goes with the note box, and both follow
        // the Chinese: when the mask stands in for it, the note line is hidden as well.
        Form1& f = withPlainLesson(2);  // no notes
        f.SenChineseCheck = c.check;
        show(f, 1);
        EXPECT_EQ(f.SenChineseLabel.isVisible(), c.chinese);
        EXPECT_EQ(f.Label1(114).isVisible(), c.mask);
        EXPECT_EQ(f.SenNoteText.isVisible(), c.noteBox);
        EXPECT_EQ(f.NoneNotePicture.isVisible(), c.emptyNotePicture);
        EXPECT_EQ(form2().SenModeChinese.caption(), c.caption);
        platform::forms::Forms::reset();
    }
}

TEST_F(TimingMaskTest, TheSevenSettingsApplyWhateverTheMode) {
    for (int shown : {0, 1}) {
        SCOPED_TRACE(shown);
        Form1& f = withPlainLesson(2);
        // One mode is set while all seven settings are checked, since a sentence change applies
        // them without asking which mode is current.
        f.ModeIndex = 13;
        for (Variant* check :
             {&f.ClickChineseCheck, &f.WordChineseCheck, &f.SenChineseCheck, &f.WriteChineseCheck,
              &f.OrderChineseCheck, &f.GetChineseCheck, &f.BackChineseCheck}) {
            *check = shown;
        }
        show(f, 1);
        const QString& caption = shown ? kHide : kShow;
        Form2& m = form2();
        for (platform::forms::Menu* item :
             {&m.ClickSetChinese, &m.SenSetChinese, &m.SenModeChinese, &m.SetChineseText,
              &m.OrderSetChinese, &m.GetChinese, &m.BackSetChinese}) {
            EXPECT_EQ(item->caption(), caption) << item->name().toStdString();
        }
        // Five of the seven modes swap two labels and are checked here. Sentence browse has its
        // own test above, and free spelling has no pair: it changes the caption and colour of a
        // single label.
        const struct {
            platform::forms::Label& chinese;
            platform::forms::Label& mask;
        } pairs[] = {{f.ClickWordChineseLabel, f.Label1(122)},
                     {f.WriteWordChineseLabel, f.Label1(115)},
                     {f.Label1(120), f.Label1(121)},
                     {f.Label1(118), f.Label1(119)},
                     {f.Label1(116), f.Label1(117)}};
        for (const auto& p : pairs) {
            // Exactly one label of a pair shows, so a panel can neither give the answer away
            // beside its mask nor stand empty.
            EXPECT_EQ(p.chinese.isVisible(), shown == 1) << p.chinese.name().toStdString();
            EXPECT_EQ(p.mask.isVisible(), shown == 0) << p.mask.name().toStdString();
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(TimingMaskTest, FreeSpellingShowsTheMaskInItsColourThenTheChineseInBlack) {
    Form1& f = withPlainLesson(2);
    f.ModeIndex = 7;
    // Grey differs from the black used for the plain Chinese, so the check below can tell that the
    // colour was copied from the mask label.
    f.Label1(114).setForeColor(platform::forms::rgb(128, 128, 128));
    f.WriteChineseCheck = 0;
    // Left over from an earlier check, these two values must be gone once the sentence is shown:
    // the flag false and the position back at 1.
    f.SpellChecked = true;
    f.WrongLetterPos = 5;
    show(f, 1);
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), Form1::ChineseMask(QStringLiteral("句子1")));
    EXPECT_EQ(f.WriteSenChineseLabel.foreColor(), platform::forms::rgb(128, 128, 128));
    EXPECT_FALSE(f.SpellChecked);
    EXPECT_EQ(f.WrongLetterPos.toVal(), 1);
    EXPECT_EQ(f.PenLetterIndex.toVal(), 0);
    // The new setting is seen when the next sentence is shown, which puts in the plain Chinese and
    // sets the colour back to black.
    f.WriteChineseCheck = 1;
    show(f, 2);
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), QStringLiteral("句子2"));
    EXPECT_EQ(f.WriteSenChineseLabel.foreColor(), 0);
}

TEST_F(TimingMaskTest, TheLastSentenceHintShowsForAMomentInItsModes) {
    for (int mode = 1; mode <= 13; ++mode) {
        SCOPED_TRACE(mode);
        // With two sentences, the second is the last, so each mode is seen once without the hint
        // and once where it is due.
        Form1& f = withPlainLesson(2);
        f.ModeIndex = mode;
        show(f, 1);
        EXPECT_FALSE(f.Picture7(17).isVisible()) << "not before the last sentence";
        show(f, 2);
        // Mode 5 counts as quiet for the window-wide hint only; it has its own in Picture7(15).
        // The other four show neither.
        const bool quiet = mode == 1 || mode == 3 || mode == 5 || mode == 9 || mode == 12;
        EXPECT_EQ(f.Picture7(17).isVisible(), !quiet);
        EXPECT_EQ(f.Picture7(15).isVisible(), mode == 5);
        // The hint still stands after 1490 ms and is gone after 1510, which brackets the moment
        // the timer fires. The timer must also have switched itself off, or it would go on firing.
        clock_.advance(1490);
        EXPECT_EQ(f.Picture7(17).isVisible() || f.Picture7(15).isVisible(),
                  mode != 1 && mode != 3 && mode != 9 && mode != 12);
        clock_.advance(20);
        EXPECT_FALSE(f.Picture7(17).isVisible());
        EXPECT_FALSE(f.Picture7(15).isVisible());
        EXPECT_FALSE(f.Timer25(7).enabled());
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
