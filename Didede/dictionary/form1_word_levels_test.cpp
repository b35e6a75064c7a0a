// The star levels and vocabulary classes: the lookup in the ten lists, the marks of the six places,
// the level window's layout, its four delays, the tips, and the lists file read at Form4's load.
#include <QFile>
#include <QImage>

#include "Didede/dictionary/word_card_fixture.h"
#include "Didede/dictionary/word_levels.h"
#include "Didede/video/form26.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/files/text_codec.h"

namespace Didede {
namespace {

using dictionary::kNewWordMark;
using platform::forms::vbInformation;

// The tests supply words in two ways. setLists() puts lists straight into the loaded Form4, which
// suits tests of the marks and the layout. writeListsFile() goes through the file, which Form4
// reads when it loads, so a test that uses it has to load Form4 after writing.
class WordLevelMarks : public WordCardTest {
  protected:
    // ASSERT_TRUE returns from this helper alone when the write fails; the calling test runs on
    // and then fails at its own checks.
    static void writeListsFile(const QString& text) {
        platform::files::makeFolder(QStringLiteral("\\SETTING"));
        ASSERT_TRUE(common::writeTextFile(dictionary::kWordLevelFile, text));
    }
    // The lists as the file would give them, set on the loaded holder.
    static void setLists(const dictionary::WordLevelLists& read) {
        Form4& l = form4();
        // The order is that of the file's lines: star lists from three stars down to one, then the
        // classes 1 to 7. Entry 5 of a test's list is therefore WordSort3, the class "(四级)".
        QString* const lists[] = {&l.WordLevel3, &l.WordLevel2, &l.WordLevel1, &l.WordSort1,
                                  &l.WordSort2,  &l.WordSort3,  &l.WordSort4,  &l.WordSort5,
                                  &l.WordSort6,  &l.WordSort7};
        for (std::size_t i = 0; i < read.size(); ++i) {
            *lists[i] = read[i];
        }
    }
    // SetWordLevel() takes no arguments. It reads WordLemma for the lookup and bmf for the
    // study-count strips, so both have to be set before the call.
    static void levelOf(Form1& f, const QString& word, bool isNew = false) {
        f.WordLemma = word;
        // SetWordLevel() asks just whether bmf holds text, so an empty string stands for a word
        // that is not new.
        f.bmf = isNew ? kNewWordMark : QString();
        f.SetWordLevel();
    }
    // The file name of a mark's picture ("" for none).
    static QString pictureName(const platform::forms::Image& mark) {
        // The part after the last slash is compared, so the expected names do not depend on the
        // folder the program runs in.
        return mark.picture().section(QLatin1Char('/'), -1);
    }
};

TEST_F(WordLevelMarks, TheFirstListOfEachKindThatHoldsTheWholeWordWins) {
    Form1& f = onCards();
    writeStarPictures();
    WordPictureForm& card = wordPictureForm();
    Form26& w = form26();
    // "apple" stands in star lists 3 and 1 and in class lists 2 and 6, so the expected three stars
    // and "(高中)" show that the earlier list wins. "Apple" with a capital tests that case is
    // ignored. The double "$" after "fig" is an empty entry in class list 4.
    setLists({u"$Apple$pear$"_s, u"$kiwi$"_s, u"$apple$plum$"_s, u""_s, u"$apple$"_s, u"$date$"_s,
              u"$fig$$"_s, u""_s, u"$apple$plum$"_s, u""_s});
    // The window tag drops the brackets and gains a slash: "(高中)" becomes "高中/". For "date" the
    // slash goes again because no star caption stands before it, and for "kiwi" a lone slash is
    // cleared. "app" and "pea" are beginnings of listed words and must not match.
    const struct Case {
        QString word;
        QString level, card, cue, panel, caption, tag, windowTag;
    } cases[] = {
        {u"apple"_s, u"三星级单词"_s, u"word3.bmp"_s, u"wordcue3.bmp"_s, u"word3.gif"_s, u"3星"_s,
         u"(高中)"_s, u"高中/"_s},
        {u"APPLE"_s, u"三星级单词"_s, u"word3.bmp"_s, u"wordcue3.bmp"_s, u"word3.gif"_s, u"3星"_s,
         u"(高中)"_s, u"高中/"_s},
        {u"plum"_s, u"一星级单词"_s, u"word1.bmp"_s, u"wordcue1.bmp"_s, u"word1.gif"_s, u"1星"_s,
         u"(托福)"_s, u"托福/"_s},
        {u"kiwi"_s, u"二星级单词"_s, u"word2.bmp"_s, u"wordcue2.bmp"_s, u"word2.gif"_s, u"2星"_s,
         u""_s, u""_s},
        {u"date"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"(四级)"_s, u"四级"_s},
        {u"app"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"无分级"_s},
        {u"pea"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"无分级"_s},
        // Only a list with an empty entry holds the empty word.
        {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"(六级)"_s, u"六级"_s},
    };
    // The words share one set of forms, so each round also tests the reset: "date" follows the
    // two-star "kiwi" and must show none of its stars.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        levelOf(f, c.word);
        const bool starred = !c.level.isEmpty();
        EXPECT_EQ(f.Label7[0], c.level);
        EXPECT_EQ(pictureName(card.IconImage(60)), c.card);
        EXPECT_EQ(card.IconImage(60).isVisible(), starred);
        EXPECT_EQ(pictureName(f.IconImage(68)), c.cue);
        // IconImage(67) belongs to this group just while Picture7(71) is hidden; with that badge
        // showing, SetWordLevel() leaves the picture of the clicked row alone.
        for (platform::forms::Image* panel :
             {&f.IconImage(64), &f.IconImage(66), &f.IconImage(67), &w.IconImage(68)}) {
            EXPECT_EQ(pictureName(*panel), c.panel);
        }
        EXPECT_EQ(f.IconImage(64).isVisible(), starred);
        EXPECT_EQ(f.IconImage(66).isVisible(), starred);
        EXPECT_EQ(w.Label2.caption(), c.caption);
        // Label1(272) of Form1 gets the class from the lists; the other three labels copy its
        // caption, so a difference here points to the copying and not to the lookup.
        for (const platform::forms::Label* tag :
             {&f.Label1(272), &f.Label1(273), &f.Label1(274), &card.Label1(272)}) {
            EXPECT_EQ(tag->caption(), c.tag);
        }
        EXPECT_EQ(w.Label1(274).caption(), c.windowTag);
        if (starred) {
            // The digit that starts the caption is the number of stars: "3星" gives 16 * 3 * 15 =
            // 720, the width the screen test expects for three stars.
            const float wide = 16 * c.caption.left(1).toInt() * 15;
            for (platform::forms::Image* mark :
                 {&card.IconImage(60), &f.IconImage(64), &f.IconImage(68), &w.IconImage(68)}) {
                EXPECT_FLOAT_EQ(mark->width(), wide) << "sized to its picture";
            }
        } else {
            for (platform::forms::Image* mark :
                 {&card.IconImage(60), &card.IconImage(61), &card.IconImage(63), &f.IconImage(64),
                  &f.IconImage(66), &f.IconImage(67), &f.IconImage(68), &w.IconImage(68)}) {
                EXPECT_FLOAT_EQ(mark->width(), 15) << "the empty width, not scaled";
            }
            // SetLevelPicture() recognises a word without a star by comparing this width with the
            // unscaled 15. Scaling the value in one of the two places would make it lay out an
            // empty caption as a star.
            EXPECT_FLOAT_EQ(w.Label2.width(), 15);
        }
        for (int k = 0; k <= 2; ++k) {
            EXPECT_FALSE(card.Picture7(k).isVisible()) << "the part rows' class boxes hidden";
        }
    }
}

// writeStarPictures() is left out here, so the level is found but its picture files are not there
// to load.
TEST_F(WordLevelMarks, AMissingPictureLeavesItsMarkEmptyAndTheRestIsStillWritten) {
    Form1& f = onCards();
    setLists({u"$apple$"_s, {}, {}, {}, {}, u"$apple$"_s, {}, {}, {}, {}});
    // "kiwi" is in none of the lists, so "apple" starts from emptied marks and everything checked
    // below was written in the second call.
    levelOf(f, u"kiwi"_s);
    levelOf(f, u"apple"_s);
    EXPECT_TRUE(f.IconImage(64).picture().isEmpty());
    EXPECT_EQ(f.Label7[0], u"三星级单词"_s);
    EXPECT_EQ(f.Label1(272).caption(), u"(四级)"_s) << "not the previous word's class";
    // The slash stays although no picture was loaded: it depends on the caption "3星", which comes
    // from the table and not from a file.
    EXPECT_EQ(form26().Label1(274).caption(), u"四级/"_s);
}

// The four words cover the four combinations of star and class, each of which SetLevelPicture()
// lays out differently. New words and the tick are spread over them to reach the strip widths as
// well.
TEST_F(WordLevelMarks, TheLevelWindowIsLaidOutByStarClassAndNewWord) {
    Form1& f = onCards();
    writeStarPictures();
    Form26& w = form26();
    const float r = f.DpiRatio;
    setLists({u"$both$star$"_s, {}, {}, u"$both$class$"_s, {}, {}, {}, {}, {}, {}});
    // The widths are given before scaling by r. A closed strip is 15 wide; for a new word the
    // window's strip opens to 670 with the tick or 400 without it, while the cue strip opens to
    // 800 in both cases.
    const struct Case {
        const char* name;
        QString word;
        bool isNew, tick;
        float strip, cueStrip;
    } cases[] = {
        {"neither, not new", u"none"_s, false, true, 15, 15},
        {"star only, new with the tick", u"star"_s, true, true, 670, 800},
        {"class only, new without the tick", u"class"_s, true, false, 400, 800},
        {"both, not new", u"both"_s, false, false, 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tick has to be set before levelOf(), because its visibility decides the strip's
        // width during that call.
        w.Label1(168).setVisible(c.tick);
        levelOf(f, c.word, c.isNew);
        const auto& box = w.Picture7(66);
        const auto& counts = w.Picture7(58);
        const QString tag = w.Label1(274).caption();
        if (c.word == u"none"_s) {
            EXPECT_EQ(tag, u"无分级"_s);
            // The text "无分级" is written by SetLevelPicture() itself, after SetWordLevel() had
            // sized the box for an empty label, so the box has to be measured again.
            EXPECT_FLOAT_EQ(box.width(), w.Label1(274).width() + 30 * r);
            EXPECT_FLOAT_EQ(box.left(), 30 * r);
            EXPECT_FLOAT_EQ(counts.left(), box.left() + box.width());
        } else if (c.word == u"star"_s) {
            EXPECT_TRUE(tag.isEmpty()) << "the lone / dropped";
            EXPECT_FLOAT_EQ(box.width(), 15 * r);
            EXPECT_FLOAT_EQ(box.left(), w.Label2.left() + w.Label2.width());
            // The closed box is 15 * r wide and the strip starts 15 * r from the box's left edge,
            // so the two touch without a gap.
            EXPECT_FLOAT_EQ(counts.left(), box.left() + 15 * r);
        } else if (c.word == u"class"_s) {
            EXPECT_EQ(tag, u"初中"_s) << "no / without a star";
            EXPECT_FLOAT_EQ(box.left(), 30 * r);
            EXPECT_FLOAT_EQ(counts.left(), box.left() + box.width());
        } else {
            EXPECT_EQ(tag, u"初中/"_s);
            EXPECT_FLOAT_EQ(box.left(), w.Label2.left() + w.Label2.width());
            // SetWordLevel() gives the box exactly the label's width; the extra 30 * r belongs to
            // "无分级" alone.
            EXPECT_FLOAT_EQ(box.width(), w.Label1(274).width());
            EXPECT_FLOAT_EQ(counts.left(), box.left() + box.width());
        }
        EXPECT_TRUE(box.isVisible());
        EXPECT_TRUE(counts.isVisible());
        EXPECT_FLOAT_EQ(counts.width(), c.strip * r);
        EXPECT_FLOAT_EQ(f.Picture7(58).width(), c.cueStrip * r);
        // The window's width comes from the strip's final place and width, so it has to be set
        // after both; set earlier it would cut off a strip that opens for a new word.
        EXPECT_FLOAT_EQ(w.width(), counts.left() + counts.width() + 15 * r);
        EXPECT_FLOAT_EQ(w.Shape1.width(), w.width());
        EXPECT_FLOAT_EQ(w.Label1(168).left(),
                        w.Label1(163).left() + w.Label1(163).width() + 30 * r);
    }
}

// Covers the offsets SetWordLevel() computes from one another: badge width from the label, badge
// place from the stars, strip place from the badge. The expected values are built from the same
// neighbours, so they hold at any DpiRatio.
TEST_F(WordLevelMarks, BadgesAndStripsFollowTheClassTheStarsAndTheFont) {
    Form1& f = onCards();
    writeStarPictures();
    const float r = f.DpiRatio;
    // Both words are in the last class list and get the tag "(GRE)", so between them just the
    // stars differ.
    setLists({u"$star$"_s, {}, {}, {}, {}, {}, {}, {}, {}, u"$star$plain$"_s});
    for (int winOrder : {0, 1}) {
        for (const QString& word : {u"star"_s, u"plain"_s}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(winOrder).arg(word).toStdString());
            // WinOrder is read inside SetWordLevel(): 0 gives the badge a margin of 15 and lowers
            // nothing in the window, while 1 gives a margin of 45 and moves the window's class box
            // down by 15 instead of up.
            f.WinOrder = winOrder;
            // Word fill's tick stands somewhere else before the layout.
            f.Label1(158).setLeft(1000);
            const float tickWidth = f.Label1(158).width();
            levelOf(f, word);
            const bool starred = word == u"star"_s;
            EXPECT_FLOAT_EQ(f.Picture7(64).width(),
                            f.Label1(272).width() + (winOrder == 0 ? 15 : 45) * r);
            EXPECT_FLOAT_EQ(wordPictureForm().Picture7(64).width(), f.Picture7(64).width());
            EXPECT_FLOAT_EQ(f.Picture7(65).width(), f.Picture7(64).width());
            EXPECT_FLOAT_EQ(f.Picture7(66).width(), f.Picture7(64).width());
            const auto& cue = f.IconImage(68);
            // Without a star the mark is still 15 wide, so at r = 1 the badge starts at left + 15
            // - 60, which is 45 to the left of the mark, and closes the gap the stars would have
            // filled.
            EXPECT_FLOAT_EQ(f.Picture7(66).left(),
                            cue.left() + cue.width() + (starred ? 90 : -60) * r);
            EXPECT_FLOAT_EQ(f.Picture7(66).top(), cue.top() - 15 * r);
            EXPECT_FLOAT_EQ(f.Picture7(58).left(),
                            f.Picture7(66).left() + f.Picture7(66).width() - 185 * r);
            const auto& fill = f.IconImage(66);
            EXPECT_FLOAT_EQ(f.Picture7(65).left(),
                            fill.left() + fill.width() + (starred ? 60 : -90) * r);
            EXPECT_FLOAT_EQ(f.Picture7(65).top(), fill.top());
            // SetWordLevel() takes the larger of this value and the stars' left edge. The check
            // holds while the badge is wide enough: for "plain" at r = 1 the value is the stars'
            // left + 15 - 90 + width - 180, so the badge must be at least 255 wide.
            EXPECT_FLOAT_EQ(f.Picture7(47).left(),
                            f.Picture7(65).left() + f.Picture7(65).width() - 180 * r);
            // The tick was put at 1000 before the call. Its old right edge, 1000 + tickWidth, plus
            // 90 * r has to appear here; moving the tick first in SetWordLevel() would change the
            // strip's width.
            EXPECT_FLOAT_EQ(f.Picture7(47).width(), 1000 + tickWidth + 90 * r)
                << "the strip's width from the tick's place before it moves";
            EXPECT_FLOAT_EQ(f.Picture7(47).top(), f.Picture7(65).top() - 30 * r);
            EXPECT_FLOAT_EQ(f.Label1(158).left(),
                            f.Label1(157).left() + f.Label1(157).width() + 30 * r);
            Form26& w = form26();
            EXPECT_FLOAT_EQ(w.Picture7(66).top(), w.Label2.top() + (winOrder == 0 ? -15 : 15) * r);
        }
    }
}

// Word fill's study-count strip of a word without a level or a class (one the learner added)
// stands in the row, where the stars of a word with a level begin, never left of it over the
// panel's border; a word with a level keeps its strip after its stars and badge.
TEST_F(WordLevelMarks, WordFillsCountStripOfAWordWithoutALevelStaysInItsRow) {
    Form1& f = onCards();
    writeStarPictures();
    setLists({u"$star$"_s, {}, {}, {}, {}, {}, {}, {}, {}, u"$star$"_s});
    const auto& fill = f.IconImage(66);
    // SetWordLevel() reads this left edge but does not change it, so 600 stays the reference for
    // both words.
    f.IconImage(66).setLeft(600);
    levelOf(f, u"star"_s, true);
    ASSERT_TRUE(fill.isVisible());
    // With a star and the class "(GRE)" the badge carries the strip beyond the stars, so the lower
    // limit does not come into play.
    EXPECT_GT(f.Picture7(47).left(), fill.left() + fill.width());
    levelOf(f, u"added"_s, true);
    EXPECT_FALSE(fill.isVisible());
    EXPECT_TRUE(f.Label1(272).caption().isEmpty());
    // The empty class label leaves a narrow badge that starts left of the stars. The strip, 180 *
    // r back from the badge's end, would land further left still, so the limit applies and puts it
    // at 600.
    EXPECT_FLOAT_EQ(f.Picture7(47).left(), fill.left());
}

TEST_F(WordLevelMarks, TheStarTipHidesTheCardPausesAndExplainsTheLevel) {
    Form1& f = onCards();
    const struct {
        QString level, message;
    } cases[] = {
        {u"三星级单词"_s, u"三星级单词：单词表中要求听、说、认读的单词"_s},
        {u"二星级单词"_s, u"二星级单词：单词表中仅作听、说要求的单词"_s},
        {u"一星级单词"_s, u"一星级单词：单词表之外的普通单词"_s},
        {u""_s, u""_s},
        {u"四星级单词"_s, u""_s},
    };
    // The last two texts match no star level. They show that skl() hides the card and pauses
    // before it looks for a tip, so both happen even when no message follows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level.toStdString());
        dialogs.clearRecords();
        // The card is shown and the timer started in each round, because the round before hid the
        // one and stopped the other; without this the two checks after skl() would pass by
        // themselves.
        f.ShowWordPicture();
        f.Timer25(21).setEnabled(true);
        // skl() reads the level text and not the word, so the text can be set here without any
        // list.
        f.Label7[0] = c.level;
        f.skl();
        EXPECT_FALSE(wordPictureForm().isVisible());
        EXPECT_FALSE(f.Timer25(21).enabled()) << "the sentence paused";
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.messages().isEmpty());
        } else {
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(dialogs.lastMessage().text, c.message);
            EXPECT_EQ(dialogs.lastMessage().title, u"提示"_s);
            EXPECT_EQ(dialogs.lastMessage().icon, vbInformation);
        }
    }
}

// msl() compares the clicked text with the whole badge caption, brackets included, which is why
// "四级" without them brings no message.
TEST_F(WordLevelMarks, TheClassTipExplainsEachClassAndNothingElse) {
    Form1& f = onCards();
    const struct {
        QString clicked, message;
    } cases[] = {
        {u"(初中)"_s, u"当前单词为初中英语词汇（词汇量1500左右）"_s},
        {u"(高中)"_s, u"当前单词为高中英语词汇（词汇量3500左右）"_s},
        {u"(四级)"_s, u"当前单词为大学英语四级词汇（词汇量4500左右）"_s},
        {u"(六级)"_s, u"当前单词为大学英语六级词汇（词汇量6000左右）"_s},
        {u"(雅思)"_s, u"当前单词为雅思词汇（词汇量7000-8000）"_s},
        {u"(托福)"_s, u"当前单词为托福词汇（词汇量8000-10000）"_s},
        {u"(GRE)"_s, u"当前单词为GRE(美国研究生入学考试)词汇（词汇量10000以上）"_s},
        {u""_s, u""_s},
        {u"四级"_s, u""_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clicked.toStdString());
        dialogs.clearRecords();
        f.Timer25(21).setEnabled(true);
        f.CurrentWordLevel = c.clicked;
        f.msl();
        // Unlike skl(), msl() does not call VoicePause(), so the timer started above has to be
        // still running.
        EXPECT_TRUE(f.Timer25(21).enabled()) << "the sentence goes on";
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.messages().isEmpty());
        } else {
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(dialogs.lastMessage().text, c.message);
            EXPECT_EQ(dialogs.lastMessage().title, u"提示"_s);
            EXPECT_EQ(dialogs.lastMessage().icon, vbInformation);
        }
    }
}

TEST_F(WordLevelMarks, TheWordKindHelpIsThirteenLinesUnderItsTitle) {
    Form1& f = onCards();
    f.WordHelp();
    ASSERT_EQ(dialogs.messages().size(), 1);
    const auto message = dialogs.lastMessage();
    EXPECT_EQ(message.title, u"说明"_s);
    EXPECT_EQ(message.icon, vbInformation);
    const QStringList lines = message.text.split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], u"“单词浏览”和“句子填空”界面中所选单词的类型："_s);
    for (int empty : {1, 5, 9}) {
        EXPECT_TRUE(lines[empty].isEmpty()) << empty;
    }
    EXPECT_EQ(lines[2], u"【生词】"_s);
    EXPECT_EQ(lines[6], u"【用户指定】"_s);
    EXPECT_EQ(lines[10], u"【系统指定】"_s);
    EXPECT_EQ(lines[12], u"显示方式：进入“单词浏览”或“句子填空”界面时自动显示。"_s);
}

TEST_F(WordLevelMarks, TheDictationDelayReadsTheWordBoxWhenItFires) {
    // TM50 decides just whether the window opens. The lookup, the marks and the window's place are
    // worked out with "0" as well.
    for (const char* setting : {"1", "0"}) {
        SCOPED_TRACE(setting);
        Form1& f = onCards();
        setLists({u"$book$"_s, {}, {}, {}, {}, u"$book$"_s, {}, {}, {}, {}});
        f.TM50 = QString::fromLatin1(setting);
        f.ModeIndex = 4;
        f.f = 2;
        f.ShowSentence();
        // Hidden first, so that a visible window at the end can come from the timer alone.
        form26().hide();
        f.WriteWordIndex = 1;
        f.Timer25(48).setEnabled(true);
        // The box moves on before the delay ends: the word it stands on then counts.
        f.WriteWordIndex = 4;
        clock_.advance(60);
        EXPECT_FALSE(f.Timer25(48).enabled());
        // 4 and not 1: the handler copies WriteWordIndex when it fires, then passes it through
        // CueWordIndex to SenWordIndex before GetWordToken() runs.
        EXPECT_EQ(f.SenWordIndex.toVal(), 4);
        EXPECT_EQ(f.CurrentWord.toText(), u"book"_s);
        EXPECT_EQ(f.Label7[0], u"三星级单词"_s);
        EXPECT_EQ(form26().Label1(274).caption(), u"四级/"_s);
        EXPECT_EQ(form26().isVisible(), QByteArray(setting) == "1");
        // The left edge adds up the places of the form, the panel and the word box, since the
        // box's own position is relative to its container.
        EXPECT_FLOAT_EQ(form26().left(), f.left() + f.SenModePicture.left() +
                                             f.WriteWordText.left() + 15 * f.DpiRatio);
        platform::forms::Forms::reset();
    }
}

// The handler compares BackIndex with BackLayoutIndex, the blank of the last firing, and skips the
// lookup when they are equal or the index lies past the sentence.
TEST_F(WordLevelMarks, TheReverseDictationDelayLooksEachBlankUpOncePerVisit) {
    Form1& f = onCards();
    setLists({u"$children$child$"_s, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    f.TM51 = u"1"_s;
    f.f = 2;
    f.ShowSentence();
    const int words = static_cast<int>(f.SenWordCount.toVal());
    // Blank 4 has to exist. The bound also keeps words + 1 at 5 or more, so the first step cannot
    // record a number that a later step uses.
    ASSERT_GE(words, 4);
    // The order matters, since each step is judged against the index the one before left behind: 2
    // after words + 1 is new, 2 after 2 is not, 4 after 2 is new again.
    const struct {
        const char* name;
        int blank;
        bool lookedUp;
    } steps[] = {
        {"past the sentence", words + 1, false},
        {"a blank", 2, true},
        {"the same blank again", 2, false},
        {"another blank", 4, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        form26().hide();
        // SetWordLevel() clears the level texts before anything else, so "old" survives just when
        // the lookup was skipped.
        f.Label7[0] = u"old"_s;
        f.BackIndex = s.blank;
        f.Timer25(49).setEnabled(true);
        clock_.advance(20);
        EXPECT_FALSE(f.Timer25(49).enabled());
        // The index is stored outside the condition. An index past the sentence is therefore
        // remembered too, and going back to a blank after it counts as a new visit.
        EXPECT_EQ(f.BackLayoutIndex.toVal(), s.blank) << "recorded in every case";
        EXPECT_EQ(f.Label7[0] != u"old"_s, s.lookedUp);
        EXPECT_EQ(form26().isVisible(), s.lookedUp);
        // Its place above the blank is the reverse dictation's own (BackPanel tests).
    }
    EXPECT_EQ(f.Label7[0], u""_s) << "book has no star";
}

TEST_F(WordLevelMarks, TheHidingDelaysHideTheWindow) {
    Form1& f = onCards();
    // Both numbers reach the default branch of WordLevelTimer(); they differ here in how far the
    // clock must move before they fire.
    for (int timer : {50, 53}) {
        SCOPED_TRACE(timer);
        form26().show(&f);
        f.Timer25(timer).setEnabled(true);
        clock_.advance(timer == 50 ? 40 : 310);
        EXPECT_FALSE(form26().isVisible());
        EXPECT_FALSE(f.Timer25(timer).enabled());
    }
}

TEST(WordLevelFile, LinesGiveTheListsInOrderAndALineWithoutADollarGivesNone) {
    // A line without "$" still uses up its position: in "$a$", "nothing", "$c$" the last becomes
    // list 3 and not list 2. Closing the gap would give words the wrong level. The eleventh line
    // has no list and is dropped.
    const struct {
        const char* name;
        QString text;
        dictionary::WordLevelLists lists;
    } cases[] = {
        {"empty", u""_s, {}},
        {"short", u"$a$\r\n$b$\r\n"_s, {u"$a$"_s, u"$b$"_s}},
        {"a line without $", u"$a$\nnothing\n$c$"_s, {u"$a$"_s, u""_s, u"$c$"_s}},
        {"ten lines and more",
         u"$1$\n$2$\n$3$\n$4$\n$5$\n$6$\n$7$\n$8$\n$9$\n$10$\n$11$\n"_s,
         {u"$1$"_s, u"$2$"_s, u"$3$"_s, u"$4$"_s, u"$5$"_s, u"$6$"_s, u"$7$"_s, u"$8$"_s, u"$9$"_s,
          u"$10$"_s}},
        {"empty lines keep their place", u"\r\n\r\n$x$"_s, {u""_s, u""_s, u"$x$"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dictionary::parseWordLevelLists(c.text), c.lists);
    }
}

TEST_F(WordLevelMarks, Form4sLoadReadsTheListsFileAndWithoutItLeavesThemEmpty) {
    Form1& f = onCards();
    (void)f;
    Form4& lists = form4();
    // Unloading first makes load() run again, so the lists come from what the disk holds at that
    // moment: no file here, the written one further down.
    lists.unload();
    lists.load();
    EXPECT_TRUE(lists.WordLevel3.isEmpty()) << "no file";
    writeListsFile(u"$big$\n$small$\nno list here\n$x$\n"_s);
    lists.unload();
    lists.load();
    EXPECT_EQ(lists.WordLevel3, u"$big$"_s);
    EXPECT_EQ(lists.WordLevel2, u"$small$"_s);
    EXPECT_TRUE(lists.WordLevel1.isEmpty());
    EXPECT_EQ(lists.WordSort1, u"$x$"_s);
    EXPECT_TRUE(lists.WordSort7.isEmpty());
}

TEST(WordLevelFile, AListThatIsNotWholeKeepsItsUsableWordsAndIsDamage) {
    const struct {
        const char* name;
        QString text;
        dictionary::WordLevelLists lists;
        bool damaged;
    } cases[] = {
        {"whole, with empty lines",
         u"$a$b c$\r\n\r\n$\r\n"_s,
         {u"$a$b c$"_s, u""_s, u"$"_s},
         false},
        {"a cut last word", u"$a$\r\n$b$cu"_s, {u"$a$"_s, u"$b$"_s}, true},
        {"a line without $", u"no list\n$x$"_s, {u""_s, u"$x$"_s}, true},
        {"an empty word", u"$a$$b$"_s, {u"$a$b$"_s}, true},
        {"an undecodable or control character", u"$a\uFFFDb$c$d\u0001$"_s, {u"$c$"_s}, true},
        {"a word of more than 100 characters",
         u"$"_s + QString(101, u'w') + u"$v$"_s,
         {u"$v$"_s},
         true},
        {"text past the tenth line",
         u"\n\n\n\n\n\n\n\n\n$j$\ngarbage"_s,
         {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"$j$"_s},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected value, so the test fails if the parser leaves the
        // output untouched.
        bool damaged = !c.damaged;
        EXPECT_EQ(dictionary::parseWordLevelLists(c.text, &damaged), c.lists);
        EXPECT_EQ(damaged, c.damaged);
    }
}

// What a damaged list leaves out is a loss of the learner's words when it held a word's text; a
// byte that was no text, or an empty word, held none.
TEST(WordLevelFile, WhatIsLeftOutLosesWordsWhenItHeldAWordsText) {
    const struct {
        const char* name;
        QString text;
        bool lost;
    } cases[] = {
        {"whole", u"$a$b c$\r\n$x$"_s, false},
        {"a cut last word", u"$a$\r\n$b$cu"_s, true},
        {"a line without $", u"no list\n$x$"_s, true},
        {"a word with a byte that was no text", u"$a\uFFFDb$c$"_s, true},
        {"an empty word", u"$a$$b$"_s, false},
        {"a byte that was no text on a line of its own", u"$a$\r\n\uFFFD"_s, false},
        {"a control character after the last list", u"$a$\u0001"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool lost = !c.lost;
        dictionary::parseWordLevelLists(c.text, nullptr, &lost);
        EXPECT_EQ(lost, c.lost);
    }
}

// A damaged lists file is kept aside once as found and written again with its usable words; the
// copy is named to the learner once.
TEST_F(WordLevelMarks, ADamagedListsFileIsKeptAsideOnceAndWrittenWithItsUsableWords) {
    Form1& f = onCards();
    (void)f;
    // In the first line "big" is usable and the word with U+FFFD is not; the second line has no
    // closing "$", so nothing of it remains. GB18030 can encode U+FFFD, so the character survives
    // being written to the file.
    const QString found = u"$big$sm\uFFFDall$\n$cut"_s;
    writeListsFile(found);
    const QByteArray foundBytes = platform::files::encodeGb18030(found);
    Form4& lists = form4();
    // The first load meets the damaged file, the second the one the first load wrote. The same
    // checks after both show that the repair is stable.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        lists.unload();
        lists.load();
        EXPECT_EQ(lists.WordLevel3, u"$big$"_s);
        EXPECT_TRUE(lists.WordLevel2.isEmpty());
        QFile copy(platform::files::resolve(dictionary::kWordLevelFile + u".damaged"_s));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        // On the second start this also shows that the copy was not replaced by the repaired text.
        EXPECT_EQ(copy.readAll(), foundBytes) << "kept byte for byte";
        // Ten line ends, one for each list: "$big$" and nine empty lines. The empty ones keep the
        // later lists in their positions when the file is read again.
        EXPECT_EQ(common::readTextFile(dictionary::kWordLevelFile),
                  u"$big$"_s + QString(u"\r\n"_s).repeated(10));
        EXPECT_FALSE(
            QFile::exists(platform::files::resolve(dictionary::kWordLevelFile + u".damaged.2"_s)));
        // "small" and "cut" went: the first start names the copy, the second has nothing to say.
        EXPECT_EQ(dictionary::takeLostWordLevelCopies(),
                  start == 1 ? QStringList{copy.fileName()} : QStringList());
    }
}

TEST_F(WordLevelMarks, AWordOfTheListsFileShowsItsStarsAndClassOnTheCard) {
    writeStarPictures();
    writeListsFile(u"$book$\n\n\n\n\n$book$\n"_s);
    Form1& f = onCards();
    // No load() follows, so the lists have to be read from the file on the way from the click to
    // the card.
    form4().unload();
    WordPictureForm& card = clickWord(f, 2, 4);
    EXPECT_EQ(f.WordLemma.toText(), u"book"_s);
    EXPECT_EQ(pictureName(card.IconImage(60)), u"word3.bmp"_s);
    EXPECT_TRUE(card.IconImage(60).isVisible());
    EXPECT_EQ(card.Label1(272).caption(), u"(四级)"_s);
    // The badge after the stars the word just got, not over them.
    const platform::forms::Image& stars = card.IconImage(60);
    // Makes sure that the mark has grown beyond its empty width; otherwise the next check could
    // pass for a badge placed before the picture was loaded.
    EXPECT_GT(stars.width(), 15);
    EXPECT_EQ(card.Picture7(64).left(), stars.left() + stars.width() + 30 * f.DpiRatio);
}

}  // namespace
}  // namespace Didede
