// The translation page as a learner works it: the flowing text and the sentence rows, the covers
// of modes 3 to 5 and their reveal, the hover reading of mode 5, sentence playback from the play
// icons in the three engines, and scrolling by wheel, keys, arrows and background clicks.
#include <gtest/gtest.h>

#include <QDir>

#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/translation/form15_fixture.h"
#include "platform/forms/keys.h"
#include "platform/media/real_player.h"
#include "platform/media/sound_file.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::pressKey;
using platform::testing::turnWheel;
using testing::lessonOf;

// These greys must equal kWordGrey and kChineseGrey in form15_reveal.cpp, because the handlers
// there tell a masked sentence from a shown one by comparing colours exactly.
const int kWordGrey = platform::forms::rgb(238, 238, 238);
const int kChineseGrey = platform::forms::rgb(245, 245, 245);
constexpr int kWhite = 0xFFFFFF;

// Adds sound set-up and log counting to the shared fixture. The counts read media.log(), so a test
// that wants the effect of a single action clears the log just before it.
class TranslationPageTest : public testing::TranslationTest {
  protected:
    // The lesson's recording, the interface sounds (unless `interfaceSounds` is false) and the
    // engine `code` (1 media player, 3 MCI, 2 RealAudio), British times.
    void prepareSound(const char* code = "1", bool interfaceSounds = true) {
        platform::media::RealPlayer::setAvailable(true);
        // Engine and accent are two keys of the same settings section. The tests call this helper
        // before beginDrill, so both choices are in place when the drill starts.
        setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"), QString::fromUtf8(code));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QStringLiteral("1"));
        addRecording(QStringLiteral("\\sound\\1\\1.mp3"), 900);
        if (!interfaceSounds) {
            return;
        }
        QDir().mkpath(real(QStringLiteral("\\soundeffect")));
        for (const char* name : {"moudown.wav", "mouup.wav"}) {
            // Silent clips are enough, since the tests only count how often a file is opened. At
            // two bytes a sample the 882 zero bytes are 441 samples, 20 ms at 22050 Hz.
            // ASSERT_TRUE returns from the enclosing function, so this helper has to return void.
            ASSERT_TRUE(platform::media::writeWavFile(
                real(QStringLiteral("\\soundeffect\\") + QString::fromUtf8(name)),
                QByteArray(2 * 441, '\0'), 22050, 1));
        }
    }
    // How often an interface sound was opened.
    int opens(const QString& name) const {
        int count = 0;
        for (const QString& line : media.log()) {
            // The slash before the name and the quote after it tie the match to a whole file name
            // at the end of a quoted path, so a longer name with the same ending is not counted.
            if (line.contains(QStringLiteral(" open ")) &&
                line.contains(QStringLiteral("/") + name + QLatin1Char('"'))) {
                ++count;
            }
        }
        return count;
    }
    // Seeks of the lesson players (each start of a sentence is one).
    int seeks() const {
        int count = 0;
        for (const QString& line : media.log()) {
            if (line.contains(QStringLiteral(" seek "))) {
                ++count;
            }
        }
        return count;
    }
    // The word labels of sentence `k` (1-based).
    static QList<int> wordsOf(Form15& window, int k) {
        // A sentence is the run of labels between two tails. Label1(0) is the template whose
        // colours the page compares with, so the first sentence starts at 1. With tails at 4 and
        // 9, k = 1 gives 1, 2, 3 and k = 2 gives 5 to 8. Two neighbouring tails give an empty
        // list. k must lie between 1 and the number of tails.
        const QList<int> ends = tails(window);
        const int from = k == 1 ? 1 : ends[k - 2] + 1;
        QList<int> out;
        for (int i = from; i < ends[k - 1]; ++i) {
            out << i;
        }
        return out;
    }
};

// ---- Layouts ----------------------------------------------------------------------------------

TEST_F(TranslationPageTest, TheFlowingTextRunsSentenceAfterSentence) {
    beginDrill(QStringLiteral("*Half of it.#一半。#000# #1#2#3#4*"
                              "Next one|new line.#下一句。#000# #5#6#7#8*"),
               QStringLiteral("1"));
    Form15& w = openDrill();
    ASSERT_EQ(w.mode, 1);
    EXPECT_FALSE(w.Frame3.isVisible());
    EXPECT_FALSE(w.Image8(0).isVisible());
    EXPECT_EQ(w.Label2.count(), 1) << "no Chinese lines";
    const QList<int> ends = tails(w);
    ASSERT_EQ(ends.size(), 2);
    // The tail: the rest of the record, one twip wide, right after the last label, hidden.
    const Form15::Label& tail = w.Label1(ends[0]);
    // The whole remainder is kept because later steps read from it. Split at "#", entry 1 is the
    // Chinese, entries 4 and 5 are the British start and end, and entries 6 and 7 the American
    // ones, here 1, 2, 3 and "4*".
    EXPECT_EQ(tail.caption(), QStringLiteral("#一半。#000# #1#2#3#4*"));
    EXPECT_FLOAT_EQ(tail.width(), 1);
    EXPECT_FALSE(tail.isVisible());
    EXPECT_EQ(tail.foreColor(), platform::forms::vbHighlightText);
    const Form15::Label& last = w.Label1(ends[0] - 1);
    EXPECT_FLOAT_EQ(tail.left(), last.left() + last.width());
    // The next sentence starts one twip after, on the same line.
    EXPECT_FLOAT_EQ(w.Label1(ends[0] + 1).left(), tail.left() + 1);
    EXPECT_FLOAT_EQ(w.Label1(ends[0] + 1).top(), tail.top());
    // "Half" ends in "f": 30 more before "of"'s space.
    int half = 1;
    EXPECT_EQ(w.Label1(half).caption(), QStringLiteral("Half"));
    // "|" starts a paragraph 60 left of the row start, 307 below the line above.
    int bar = 0;
    for (int i = 1; i < w.Label1.count(); ++i) {
        if (w.Label1(i).caption().contains(QLatin1Char('|'))) {
            bar = i;
        }
    }
    ASSERT_GT(bar, 0);
    EXPECT_FLOAT_EQ(w.Label1(bar).left(), w.Label1(1).left() - 60);
    EXPECT_FLOAT_EQ(w.Label1(bar).top(),
                    w.Label1(bar - 1).top() + w.Label1(bar - 1).height() + 307);
    // The page ends 493 below its last line's top.
    EXPECT_FLOAT_EQ(w.Picture7.height(), w.Label1(ends[1]).top() + 493);
    EXPECT_FLOAT_EQ(w.Picture2.height(), w.Picture7.height());
    EXPECT_FALSE(w.Image33.isVisible());
}

TEST_F(TranslationPageTest, AWordEndingInFLeansIntoTheNext) {
    beginDrill(QStringLiteral("*Half of it.#一半。#000# #1#2#3#4*"), QStringLiteral("2"));
    Form15& w = openDrill();
    const Form15::Label& half = w.Label1(1);
    const Form15::Label& space = w.Label1(2);
    EXPECT_FLOAT_EQ(space.left(), half.left() + half.width());
    // Label12(9) serves as a ruler: given the same caption it takes the plain width of the word,
    // and the laid-out label must be 30 wider. The space starts where that wider label ends, which
    // leaves the last letter room to lean.
    Form15::Label& probe = w.Label12(9);
    probe.setCaption(QStringLiteral("Half"));
    EXPECT_FLOAT_EQ(half.width(), probe.width() + 30);
}

TEST_F(TranslationPageTest, SentenceRowsCarryIconsChineseAndCovers) {
    for (int mode : {2, 3, 4, 5}) {
        SCOPED_TRACE(mode);
        platform::forms::Forms::reset();
        beginDrill(lessonOf(3), QString::number(mode));
        Form15& w = openDrill();
        const QList<int> ends = tails(w);
        ASSERT_EQ(ends.size(), 3);
        EXPECT_TRUE(w.Frame3.isVisible());
        EXPECT_FALSE(w.Label8.isVisible());
        // Index 0 belongs to the first row. Mode 2 shows Label4(0) instead of this icon, while the
        // icons of the later rows are visible in all four modes.
        EXPECT_EQ(w.Image8(0).isVisible(), mode != 2);
        EXPECT_EQ(w.Label4(0).isVisible(), mode == 2);
        for (int k = 0; k < 3; ++k) {
            const int t = ends[k];
            const Form15::Label& chinese = w.Label2(t);
            EXPECT_EQ(chinese.caption(), QStringLiteral("第%1句。").arg(k + 1));
            EXPECT_TRUE(chinese.isVisible());
            EXPECT_EQ(w.wil(t).isVisible(), mode == 3 || mode == 5);
            // Mode 3 hides the Chinese in the page colour.
            EXPECT_EQ(chinese.foreColor() == w.Label2(0).backColor(), mode == 3);
            if (k > 0) {
                // Each later row begins 100 below the Chinese line above, with its own icon.
                const Form15::Label& above = w.Label2(ends[k - 1]);
                EXPECT_FLOAT_EQ(w.Label1(ends[k - 1] + 1).top(),
                                above.top() + above.height() + 100);
                EXPECT_TRUE(w.Image8(ends[k - 1] + 1).isVisible());
            }
        }
        for (int i : wordsOf(w, 1)) {
            // Mode 4 paints the English in the page colour under word covers.
            EXPECT_EQ(w.Label1(i).foreColor() == w.Label1(0).backColor(), mode == 4);
            EXPECT_EQ(w.Label7(i).isVisible(), mode == 4);
            // Mode 5 turns every word into a grey block.
            EXPECT_EQ(w.Label1(i).backColor() == kWordGrey, mode == 5);
        }
        const Form15::Label& lastChinese = w.Label2(ends[2]);
        EXPECT_FLOAT_EQ(w.Picture7.height(), lastChinese.top() + lastChinese.height() + 90);
        EXPECT_EQ(w.CurrentTail, 0);
        EXPECT_TRUE(underlined(w).isEmpty());
        if (mode == 5) {
            // Each sentence's last block reaches the page's right edge; the last cover the
            // window's width.
            EXPECT_FLOAT_EQ(w.Label1(ends[0] - 1).width(), w.Picture7.width() - 435);
            // Back style 1 is opaque and 0 transparent. A click in mode 5 switches between them,
            // so a fresh page has to start at 1, the covered state.
            EXPECT_EQ(w.wil(ends[0]).backColor(), kChineseGrey);
            EXPECT_EQ(w.wil(ends[0]).backStyle(), 1);
            EXPECT_FLOAT_EQ(w.wil(ends[2]).width(), w.width());
            EXPECT_EQ(w.Line5(1).borderColor(), platform::forms::rgb(210, 210, 210));
        }
    }
}

TEST_F(TranslationPageTest, RowsWrapWordsAndLongChinese) {
    QString english;
    for (int k = 0; k < 40; ++k) {
        english += QStringLiteral("word ");
    }
    QString chinese;
    for (int k = 0; k < 120; ++k) {
        chinese += QStringLiteral("长");
    }
    beginDrill(
        QStringLiteral("*") + english + QStringLiteral("end.#") + chinese +
            QStringLiteral("#000# #1#2#3#4*#只有中文#000# #5#6#7#8*Last.#末。#000# #9#10#11#12*"),
        QStringLiteral("2"));
    Form15& w = openDrill();
    const float P = w.Picture7.width();
    const QList<int> ends = tails(w);
    ASSERT_EQ(ends.size(), 3);
    // The first word on a new line starts at the row start, under the label before it, which
    // becomes 11010 wide; no word passes the right margin.
    int wrapped = 0;
    for (int i = 2; i < ends[0]; ++i) {
        // Only the words are held to the margin. The space before the first line break is
        // stretched to 11010, as checked further down, so spaces are left out here.
        if (w.Label1(i).caption() == QStringLiteral("word")) {
            EXPECT_LE(w.Label1(i).left() + w.Label1(i).width(), P - 435 + 0.01f) << i;
        }
        if (w.Label1(i).top() > w.Label1(i - 1).top() && wrapped == 0) {
            wrapped = i;
        }
    }
    ASSERT_GT(wrapped, 0);
    EXPECT_EQ(w.Label1(wrapped).caption(), QStringLiteral("word"));
    EXPECT_FLOAT_EQ(w.Label1(wrapped).left(), w.Label1(1).left());
    EXPECT_FLOAT_EQ(w.Label1(wrapped).top(),
                    w.Label1(wrapped - 1).top() + w.Label1(wrapped - 1).height());
    EXPECT_FLOAT_EQ(w.Label1(wrapped - 1).width(), 11010);
    // A Chinese line wider than P − 735 becomes whole lines of that width.
    Form15::Label& probe = w.Label2(0);
    // The template is borrowed as a ruler only after the page has been laid out, so its new
    // caption cannot affect the rows being measured.
    probe.setCaption(chinese);
    const qint64 natural = qRound64(probe.width());
    const qint64 line = qRound64(P - 735);
    ASSERT_GT(natural, line);
    EXPECT_FLOAT_EQ(w.Label2(ends[0]).width(), P - 735);
    // The line count is a whole-number division plus one: a natural width of 25000 over lines of
    // 11000 gives 2 + 1 = 3. An exact multiple gets the extra line as well, so 22000 also gives 3.
    EXPECT_FLOAT_EQ(w.Label2(ends[0]).height(),
                    w.Label12(10).height() * static_cast<float>(natural / line + 1));
    // A record without English: its tail one tail height below the one before, no icon.
    EXPECT_FLOAT_EQ(w.Label1(ends[1]).top(), w.Label1(ends[0]).top() + w.Label1(ends[0]).height());
    EXPECT_EQ(ends[1], ends[0] + 1);
    // Icons are indexed by the first label of their row. The record without English has its tail
    // as its only label, so its icon would have had index ends[1]; the third record's icon sits
    // one further on.
    EXPECT_FALSE(w.Image8.isLoaded(ends[1]));
    EXPECT_TRUE(w.Image8.isLoaded(ends[1] + 1));
}

TEST_F(TranslationPageTest, AutomaticAdvanceUnderlinesTheFirstSentenceInModesOneAndTwo) {
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        platform::forms::Forms::reset();
        settings[4] = QStringLiteral("True");
        prepareSound();
        beginDrill(lessonOf(2), QString::number(mode));
        // Cleared before the window opens, so that the seek count below covers what opening the
        // page does.
        media.clearLog();
        Form15& w = openDrill();
        const QList<int> ends = tails(w);
        EXPECT_EQ(w.CurrentTail, mode == 3 ? 0 : ends[0]);
        EXPECT_EQ(underlined(w), mode == 3 ? QList<int>{} : wordsOf(w, 1));
        EXPECT_EQ(seeks(), 0) << "no sound plays";
        EXPECT_TRUE(w.Check1.value() == 1);
    }
}

TEST_F(TranslationPageTest, MarkNextSentenceWalksOnAndWrapsToNone) {
    beginDrill(lessonOf(2), QStringLiteral("2"));
    Form15& w = openDrill();
    const QList<int> ends = tails(w);
    // From 0 the step underlines labels 1 up to the first tail and makes that tail current. It
    // removes the old underline first, so the second call leaves sentence 2 alone marked.
    w.MarkNextSentence();
    EXPECT_EQ(w.CurrentTail, ends[0]);
    w.MarkNextSentence();
    EXPECT_EQ(w.CurrentTail, ends[1]);
    EXPECT_EQ(underlined(w), wordsOf(w, 2));
    // The second tail is the last label of the page, so no sentence is left. The step clears the
    // underline and sets CurrentTail to 0, from which the next call begins again at the first
    // sentence.
    w.MarkNextSentence();
    EXPECT_EQ(w.CurrentTail, 0);
    EXPECT_TRUE(underlined(w).isEmpty());
    w.MarkNextSentence();
    EXPECT_EQ(w.CurrentTail, ends[0]);
}

// ---- Reveal -----------------------------------------------------------------------------------

TEST_F(TranslationPageTest, ModeThreeCoversToggleTheirOwnChineseOnly) {
    prepareSound();
    beginDrill(lessonOf(3), QStringLiteral("3"));
    Form15& w = openDrill();
    const QList<int> ends = tails(w);
    w.Picture4.setVisible(true);
    click(w.wil(ends[1]));
    EXPECT_EQ(w.Label2(ends[1]).foreColor(), w.Label2(0).foreColor());
    EXPECT_EQ(w.Label2(ends[0]).foreColor(), w.Label2(0).backColor());
    EXPECT_FALSE(w.Picture4.isVisible());
    // wil_MouseDown opens the first sound and wil_Click the second. The log is not cleared in this
    // test, so the counts are taken before another click adds to them.
    EXPECT_EQ(opens(QStringLiteral("moudown.wav")), 1);
    EXPECT_EQ(opens(QStringLiteral("mouup.wav")), 1);
    click(w.wil(ends[1]));
    EXPECT_EQ(w.Label2(ends[1]).foreColor(), w.Label2(0).backColor());
}

TEST_F(TranslationPageTest, ModeFourWordCoversToggleTheWholeSentence) {
    prepareSound();
    beginDrill(lessonOf(3), QStringLiteral("4"));
    Form15& w = openDrill();
    const QList<int> second = wordsOf(w, 2);
    // A word in the middle is enough: Label7_MouseUp looks up the sentence around it and gives all
    // its words the same colour, chosen by the state the clicked word was in.
    click(w.Label7(second[2]));
    for (int i : second) {
        EXPECT_EQ(w.Label1(i).foreColor(), w.Label1(0).foreColor());
    }
    EXPECT_EQ(underlined(w), second);
    EXPECT_EQ(w.Label1(wordsOf(w, 1)[0]).foreColor(), w.Label1(0).backColor());
    EXPECT_EQ(w.CurrentTail, 0) << "a cover click makes nothing current";
    // The first sentence's walk stops at label 1.
    click(w.Label7(1));
    // Each cover click clears the underlines first, so the mark moves to the first sentence while
    // the second stays uncovered. That is why the next click on the second one hides it.
    EXPECT_EQ(underlined(w), wordsOf(w, 1));
    // A second click hides it again and keeps the underline.
    click(w.Label7(second[0]));
    for (int i : second) {
        EXPECT_EQ(w.Label1(i).foreColor(), w.Label1(0).backColor());
    }
    EXPECT_EQ(underlined(w), second);
}

TEST_F(TranslationPageTest, ModeFiveCoversShowTheChineseInBlackOnWhite) {
    prepareSound();
    beginDrill(lessonOf(2), QStringLiteral("5"));
    Form15& w = openDrill();
    const int t = tails(w)[0];
    media.clearLog();
    click(w.wil(t));
    // The cover answers the press and the release with their sounds, as in mode 3.
    EXPECT_EQ(opens(QStringLiteral("moudown.wav")), 1);
    EXPECT_EQ(opens(QStringLiteral("mouup.wav")), 1);
    // The click found the text in the cover's grey, so it gave it the template's two colours and
    // made the cover transparent. The second click finds a different colour and puts the grey
    // text, grey background and opaque cover back.
    EXPECT_EQ(w.Label2(t).foreColor(), w.Label2(0).foreColor());
    EXPECT_EQ(w.Label2(t).backColor(), w.Label2(0).backColor());
    EXPECT_EQ(w.wil(t).backStyle(), 0);
    click(w.wil(t));
    EXPECT_EQ(w.Label2(t).foreColor(), kChineseGrey);
    EXPECT_EQ(w.wil(t).backStyle(), 1);
}

TEST_F(TranslationPageTest, TheHoverReadsAMaskedSentenceOnce) {
    struct Case {
        const char* name;
        const char* reads;
        bool revealFirst;
        bool plays;
        bool current;
    };
    // The cases leave Label1_MouseMove at different depths. The first goes through and plays. The
    // second takes the sentence and its times but does not play, because the reading count is 0.
    // The third returns at once, because the words are no longer grey.
    const Case cases[] = {
        {"masked, one reading", "1", false, true, true},
        {"masked, reads 0", "0", false, false, true},
        {"revealed by a click", "1", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        settings[1] = QString::fromUtf8(c.reads);
        prepareSound();
        beginDrill(lessonOf(3), QStringLiteral("5"));
        Form15& w = openDrill();
        const QList<int> second = wordsOf(w, 2);
        if (c.revealFirst) {
            // One release on a word uncovers the whole sentence, seen here by another word's white
            // background. The background click and the direct reset of CurrentTail then remove the
            // marks, so the later checks show what the hover alone does.
            w.Label1_MouseUp(second[0], platform::forms::vbLeftButton, 0, 0, 0);
            EXPECT_EQ(w.Label1(second[2]).backColor(), kWhite);
            w.Picture7_Click();
            w.CurrentTail = 0;
        }
        media.clearLog();
        w.Picture4.setVisible(true);
        w.Label1_MouseMove(second[2], 0, 0, 0, 0);
        EXPECT_EQ(seeks(), c.plays ? 1 : 0);
        EXPECT_EQ(w.CurrentTail, c.current ? tails(w)[1] : 0);
        EXPECT_EQ(w.Picture4.isVisible(), !c.current);
        if (c.current) {
            EXPECT_EQ(underlined(w), second);
            EXPECT_FLOAT_EQ(w.Line5(second[0]).x2(), w.width());
            // These times are expected for a reading count of 0 too, because the handler takes
            // them before it looks at the count.
            EXPECT_DOUBLE_EQ(form6().kv1.toVal(), 20);
            EXPECT_DOUBLE_EQ(form6().kv2.toVal(), 22);
        }
        // Moving on over the same sentence starts nothing more.
        w.Label1_MouseMove(second[0], 0, 0, 0, 0);
        // In the masked cases the underline is what prevents a repeat: the handler returns while
        // Line5 of the word is visible. Without that test each mouse movement would start the
        // sentence again.
        w.Label1_MouseMove(second[1], 0, 0, 0, 0);
        EXPECT_EQ(seeks(), c.plays ? 1 : 0);
        // Another masked sentence takes the underline and is read.
        if (c.plays) {
            w.Label1_MouseMove(wordsOf(w, 3)[0], 0, 0, 0, 0);
            EXPECT_EQ(seeks(), 2);
            EXPECT_EQ(underlined(w), wordsOf(w, 3));
            EXPECT_EQ(w.CurrentTail, tails(w)[2]);
        }
    }
}

TEST_F(TranslationPageTest, ADoubleClickInModeThreeShowsTheCurrentNote) {
    beginDrill(QStringLiteral("*One.#一。#000# A note. #1#2#3#4*Two.#二。#000# #5#6#7#8*"),
               QStringLiteral("3"));
    Form15& w = openDrill();
    w.Label1_DblClick(1);
    EXPECT_FALSE(w.Picture3.isVisible()) << "no sentence current yet";
    w.Image8_MouseUp(0, platform::forms::vbLeftButton, 0, 0, 0);
    // The double-click lands on the second sentence, yet the first one's note appears, because the
    // handler ignores the label index and the note shown is the current sentence's. The blanks
    // around the note in the record are trimmed.
    w.Label1_DblClick(tails(w)[0] + 1);
    EXPECT_TRUE(w.Picture3.isVisible());
    EXPECT_EQ(w.Text1.text(), QStringLiteral("A note."));
    EXPECT_FLOAT_EQ(w.Picture3.left(), 2580);
}

// ---- Playback ----------------------------------------------------------------------------------

TEST_F(TranslationPageTest, TheIconPlaysItsSentenceInEachEngineFromTheStartSecond) {
    struct Case {
        const char* name;
        const char* code;
    };
    const Case cases[] = {{"media player", "1"}, {"MCI", "3"}, {"RealAudio", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        settings[1] = QStringLiteral("0");  // the icon plays whatever the reading count
        // The icon's press sound plays on the program's shared player, which outlives this test's
        // simulated engine: the press finds no sound file here.
        prepareSound(c.code, false);
        // The second sentence is used so that the start has to come from its own tail, and 12.5
        // shows that the fraction survives on the way to each engine.
        Form6& main = beginDrill(
            QStringLiteral("*Before.#前。#000# #1#2#3#4*Twelve.#十二。#000# #12.5#14#30#31.5*"),
            QStringLiteral("2"));
        Form15& w = openDrill();
        const int icon = tails(w)[0] + 1;
        const float left = w.Image8(icon).left();
        const float top = w.Image8(icon).top();
        // A leftover count, so that the 0 expected below proves it was reset on the way to
        // playing.
        main.PlayNum = 3;
        w.Image8_MouseDown(icon, platform::forms::vbLeftButton, 0, 0, 0);
        EXPECT_FLOAT_EQ(w.Image8(icon).left(), left + 15);
        w.Image8_MouseUp(icon, platform::forms::vbLeftButton, 0, 0, 0);
        EXPECT_FLOAT_EQ(w.Image8(icon).left(), left);
        EXPECT_FLOAT_EQ(w.Image8(icon).top(), top);
        EXPECT_EQ(w.CurrentTail, tails(w)[1]);
        EXPECT_EQ(w.Label17.caption(), QStringLiteral("十二。"));
        EXPECT_DOUBLE_EQ(main.kv1.toVal(), 12.5);
        EXPECT_DOUBLE_EQ(main.rv2.toVal(), 14);
        EXPECT_EQ(main.PlayNum.toVal(), 0);
        // MCI and RealAudio report milliseconds and the media player seconds, so the same start
        // reads 12500 or 12.5. The simulated clock has not been advanced since the release, so the
        // position is still the start.
        if (main.Option5.value()) {
            EXPECT_EQ(main.MMControl1.position(), 12500);
        } else if (main.Option2.value()) {
            EXPECT_EQ(form16().RealAudio1().position(), 12500);
        } else {
            EXPECT_DOUBLE_EQ(form14().WindowsMediaPlayer1().currentPosition(), 12.5);
        }
    }
}

TEST_F(TranslationPageTest, TheAmericanTimesAreReadUpToTheClosingStar) {
    prepareSound();
    Form6& main =
        beginDrill(QStringLiteral("*Twelve.#十二。#000# #12.5#14#30#31.5*"), QStringLiteral("2"));
    // Choosing this option has to clear Option3, so that the tail's last two entries are used: 30
    // and "31.5*" instead of 12.5 and 14. The star that ends the record must not spoil the last
    // number.
    main.Option4.setValue(true);
    ASSERT_FALSE(main.Option3.value());
    Form15& w = openDrill();
    w.Image8_MouseUp(0, platform::forms::vbLeftButton, 0, 0, 0);
    EXPECT_DOUBLE_EQ(main.kv1.toVal(), 30);
    EXPECT_DOUBLE_EQ(main.kv2.toVal(), 31.5);
}

TEST_F(TranslationPageTest, ASentencePlaysOnceAndNothingFollowsItsEnd) {
    // A reading count of 3 and the automatic advance are the two settings that could ask for more
    // playing, so both are turned on here.
    settings[1] = QStringLiteral("3");
    settings[4] = QStringLiteral("True");
    prepareSound();
    Form6& main = beginDrill(lessonOf(3), QStringLiteral("2"));
    Form15& w = openDrill();
    media.clearLog();
    w.Image8_MouseUp(0, platform::forms::vbLeftButton, 0, 0, 0);
    // This brings the player to second 12 or later, by which time the end watcher is off and one
    // play is counted. The ten seconds that follow leave time for a repeat or a next sentence to
    // show up as a second seek.
    clock.advance(2500);
    EXPECT_EQ(main.PlayNum.toVal(), 1);
    EXPECT_FALSE(main.Timer1.enabled());
    EXPECT_GE(form14().WindowsMediaPlayer1().currentPosition(), 12);
    clock.advance(10000);
    EXPECT_EQ(seeks(), 1) << "no repeat and no next sentence";
    EXPECT_EQ(main.PlayNum.toVal(), 1);
    EXPECT_FALSE(w.Timer6.enabled());
    EXPECT_EQ(w.CurrentTail, tails(w)[0]);
}

TEST_F(TranslationPageTest, ATailWithoutItsSevenHashesPlaysNothing) {
    prepareSound();
    // This tail has five "#" where seven are needed, so no times are taken from it; the sentence
    // still becomes current.
    beginDrill(QStringLiteral("*Short.#短。#000# #1#2*"), QStringLiteral("2"));
    Form15& w = openDrill();
    media.clearLog();
    w.Image8_MouseUp(0, platform::forms::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(seeks(), 0);
    EXPECT_EQ(w.CurrentTail, tails(w)[0]);
}

TEST_F(TranslationPageTest, TheFocusTimerHandsTheKeysToTheViewOnce) {
    beginDrill(lessonOf(2), QStringLiteral("2"));
    Form15& w = openDrill();
    EXPECT_TRUE(w.Timer2.enabled());
    // Timer2_Timer switches its own timer off first, so the focus is moved once and not taken back
    // from the learner later.
    clock.advance(500);
    EXPECT_FALSE(w.Timer2.enabled());
}

// ---- Scrolling ---------------------------------------------------------------------------------

TEST_F(TranslationPageTest, TheWheelAndTheKeysScrollThisPage) {
    Form6& main = beginDrill(lessonOf(40), QStringLiteral("2"));
    Form15& w = openDrill();
    ASSERT_TRUE(w.Image33.isVisible());
    ASSERT_EQ(main.HelpIndex, 7);
    turnWheel(w, -120);
    EXPECT_FLOAT_EQ(w.Picture7.top(), -500);
    EXPECT_EQ(main.MouseWheel.toText(), QStringLiteral("-"));
    pressKey(w.Text1, platform::forms::vbKeyDown);
    EXPECT_FLOAT_EQ(w.Picture7.top(), -1000) << "the keys scroll wherever the focus is, once";
    pressKey(w.Combo1, platform::forms::vbKeyUp);
    EXPECT_FLOAT_EQ(w.Picture7.top(), -500);
    click(w.Command32);
    EXPECT_FLOAT_EQ(w.Picture7.top(), 0);
    EXPECT_FLOAT_EQ(w.Image33.top(), 255);
    click(w.Command33);
    EXPECT_FLOAT_EQ(w.Picture7.top(), -500);
    // The thumb dragged past the end shows the page's bottom.
    w.Image33_MouseDown(platform::forms::vbLeftButton, 0, 0, 0);
    // A y far beyond the track tests the limit. The thumb rests against the lower arrow, and the
    // page's top becomes view height minus page height, for instance 6000 - 20000 = -14000.
    w.Image33_MouseMove(platform::forms::vbLeftButton, 0, 0, 100000);
    EXPECT_FLOAT_EQ(w.Image33.top(), w.Command33.top() - w.Image33.height());
    EXPECT_FLOAT_EQ(w.Picture7.top(), w.Picture1.height() - w.Picture7.height());
}

TEST_F(TranslationPageTest, AShortPageDoesNotScroll) {
    beginDrill(lessonOf(2), QStringLiteral("2"));
    Form15& w = openDrill();
    EXPECT_FALSE(w.Image33.isVisible());
    // The page fits the view, so both the wheel and the key must leave its top at 0 instead of
    // moving the text out of sight.
    turnWheel(w, -120);
    pressKey(w, platform::forms::vbKeyDown);
    EXPECT_FLOAT_EQ(w.Picture7.top(), 0);
}

TEST_F(TranslationPageTest, ABackgroundClickStopsTheSoundAndClearsTheMarks) {
    prepareSound();
    Form6& main = beginDrill(lessonOf(3), QStringLiteral("2"));
    Form15& w = openDrill();
    w.MarkNextSentence();
    w.Image8_MouseUp(0, platform::forms::vbLeftButton, 0, 0, 0);
    // The end watcher must be running at this point, otherwise the check after the click would
    // pass without the click having stopped anything.
    ASSERT_TRUE(main.Timer1.enabled());
    w.Picture4.setVisible(true);
    click(w.Picture2);
    EXPECT_FALSE(main.Timer1.enabled());
    EXPECT_FALSE(w.Picture4.isVisible());
    EXPECT_TRUE(underlined(w).isEmpty());
}

}  // namespace
}  // namespace lumeno
