// The word card's content: when it is laid out, its phrase rows, its word-form line, the
// word-form search in the word data, the part marks from the word-level lists, the hide and
// lookup delays, and Form4's load of the lists.
#include <QFile>

#include "Didede/dictionary/word_card_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/video/form26.h"
#include "Didede/video/video_form.h"
#include "common/text_files.h"
#include "platform/files/paths.h"

namespace Didede {
namespace {

// Drives Form1's word card the way a learner or a timer would and reads the result back from
// WordPictureForm. A test clicks a lesson token or fills the card directly with cardFor, then
// compares captions, visibility and positions. The delays run on the fake clock, so a test enables
// a timer and advances the time itself. State carried on Form1, such as LastCardWord and WordData,
// decides whether a word is laid out again and what its rows show, so the tests reset it before
// the call they check. The second fixture covers Form4's word lists and the marks nsk takes from
// them.
class WordCardContent : public WordCardTest {};

TEST_F(WordCardContent, TheSameHeadwordTwiceIsLaidOutOnceButPlacedAndCountedEachTime) {
    Form1& f = onCards();
    WordPictureForm& card = clickWord(f, 1, 2);  // goes
    ASSERT_EQ(f.LastCardWord.toText(), u"go"_s);
    card.Label1(169).setCaption(u"kept"_s);
    // A left edge of 0 serves as a marker: any other value afterwards shows that the placing ran
    // although the layout was skipped.
    card.move(0, 0);
    // Emptied so that "go" below can come from the next call alone and not from the click.
    f.LastCountedWord = platform::runtime::Variant();
    f.WordPictureSet();
    EXPECT_EQ(card.Label1(169).caption(), u"kept"_s) << "no new layout";
    EXPECT_NE(card.left(), 0.0f) << "placed at the pointer again";
    EXPECT_EQ(f.LastCountedWord.toText(), u"go"_s) << "one study counted";
}

TEST_F(WordCardContent, TheWordFormLineIsKeptForASecondFormUntilTheSentenceChanges) {
    Form1& f = onCards();
    WordPictureForm& card = clickWord(f, 1, 2);  // goes
    EXPECT_TRUE(card.Picture7(47).isVisible());
    EXPECT_EQ(card.Label1(169).caption(), u"goes："_s);
    EXPECT_EQ(card.Label1(168).caption(), u"复数"_s) << "the meaning 暂无解释 is no verb";
    clickWord(f, 1, 4);  // went, the same headword
    EXPECT_EQ(card.Label1(169).caption(), u"goes："_s);
    // A new sentence lays the card out afresh.
    f.f = 2;
    // Showing a sentence clears LastCardWord. Without that, the click on went would find the
    // headword go already laid out and keep the line for goes.
    f.ShowSentence();
    EXPECT_TRUE(f.LastCardWord.toText().isEmpty());
    f.f = 1;
    f.ShowSentence();
    clickWord(f, 1, 4);
    EXPECT_EQ(card.Label1(169).caption(), u"went："_s);
    EXPECT_EQ(card.Label1(168).caption(), u""_s);
}

TEST_F(WordCardContent, TheWordFormLineByForm) {
    Form1& f = onCards();
    // Written forms that differ from the headword in letter case alone, as The and the, get no
    // line. An irregular form such as children gets the line with an empty name. For an ending
    // with two readings the names follow the order of the meaning: "n. …；v. …" gives plural before
    // third person, "v. …；n. …" the reverse, and a meaning with neither gives plural.
    struct Case {
        QString headword, written, meaning;
        bool shown;
        QString name;
    } cases[] = {
        {u"the"_s, u"The"_s, u"art. 这"_s, false, u""_s},
        {u"child"_s, u"children"_s, u"n. 孩子"_s, true, u""_s},
        {u"book"_s, u"books"_s, u"n. 书；v. 预订"_s, true, u"复数/第三人称单数"_s},
        {u"book"_s, u"books"_s, u"v. 预订；n. 书"_s, true, u"第三人称单数/复数"_s},
        {u"book"_s, u"books"_s, u"暂无解释"_s, true, u"复数"_s},
        {u"big"_s, u"bigger"_s, u"adj. 大的"_s, true, u"比较级"_s},
        {u"big"_s, u"biggest"_s, u"adj. 大的"_s, true, u"最高级"_s},
        {u"look"_s, u"looking"_s, u"v. 看"_s, true, u"现在分词"_s},
        {u"play"_s, u"played"_s, u"v. 玩"_s, true, u"过去式/分词"_s},
        {u"test"_s, u"tested"_s, u"v. 测试"_s, true, u"过去式/分词"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        WordPictureForm& card = cardFor(f, c.headword, c.written, c.meaning);
        EXPECT_EQ(card.Picture7(47).isVisible(), c.shown);
        // The captions of a hidden line are not compared, so the name in the row for The has no
        // effect.
        if (c.shown) {
            EXPECT_EQ(card.Label1(169).caption(), c.written.toLower() + u"："_s);
            EXPECT_EQ(card.Label1(168).caption(), c.name);
        }
    }
}

TEST_F(WordCardContent, PhraseRowsSplitAtTheDashFirstAndShowTheirEntriesOrNone) {
    Form1& f = onCards();
    f.WordData = u"$look[lʊk]v. 看$Run[rʌn]v. 跑$"_s;
    // Each row is three strings: word, phonetic in brackets, meaning. "look-up table" shows why
    // the dash goes first: cut there it gives "look" and "up table", while a cut at the space
    // would leave "look-up", which has no entry. A phrase of two parts leaves the third row as
    // empty strings.
    struct Case {
        QString headword;
        QStringList rows;
        bool thirdLine;
    } cases[] = {
        {u"look after"_s,
         {u"look"_s, u"[lʊk]"_s, u"v. 看"_s, u"after"_s, u"[]"_s, u"暂无解释"_s, u""_s, u""_s,
          u""_s},
         false},
        {u"look-up table"_s,
         {u"look"_s, u"[lʊk]"_s, u"v. 看"_s, u"up table"_s, u"[]"_s, u"暂无解释"_s, u""_s, u""_s,
          u""_s},
         false},
        // A part without an entry shows its base form's, in the entry's own letter case.
        {u"running out of"_s,
         {u"Run"_s, u"[rʌn]"_s, u"v. 跑"_s, u"out"_s, u"[]"_s, u"暂无解释"_s, u"of"_s, u"[]"_s,
          u"暂无解释"_s},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headword.toStdString());
        // FindCurrentWord appends an entry for an unknown headword. The parts of a phrase must not
        // do so, or "after" and "up table" would end up in the user's dictionary.
        const QString before = f.WordData;
        WordPictureForm& card = cardFor(f, c.headword, c.headword, u"短语"_s);
        EXPECT_EQ(rows(card), c.rows);
        EXPECT_EQ(f.WordData, before) << "nothing is added for a part";
        EXPECT_TRUE(card.Label1(239).isVisible());
        EXPECT_TRUE(card.Label1(262).isVisible());
        EXPECT_EQ(card.Label1(263).isVisible(), c.thirdLine);
        EXPECT_EQ(card.IconImage(36).isVisible(), c.thirdLine);
        EXPECT_TRUE(card.Label1(153).isVisible());
        EXPECT_FALSE(card.Picture7(47).isVisible()) << "no word-form line on a phrase";
    }
    // A single word hides the rows.
    WordPictureForm& card = cardFor(f, u"look"_s, u"look"_s, u"v. 看"_s);
    // The card still holds the three rows of "running out of" here, so the single word has to hide
    // them actively.
    EXPECT_FALSE(card.Label1(153).isVisible());
    EXPECT_FALSE(card.IconImage(34).isVisible());
    EXPECT_FALSE(card.Label1(239).isVisible());
}

TEST_F(WordCardContent, ThePhraseTokensOfTheLessonGetTheirRows) {
    Form1& f = onCards();
    // Reaches the split through a real click instead of cardFor; labels 153 and 158 carry the
    // first and second part.
    WordPictureForm& card = clickWord(f, 3, 2);  // look after
    EXPECT_EQ(card.Label1(153).caption(), u"look"_s);
    EXPECT_EQ(card.Label1(158).caption(), u"after"_s);
    clickWord(f, 3, 4);  // look-up table
    EXPECT_EQ(card.Label1(153).caption(), u"look"_s);
    EXPECT_EQ(card.Label1(158).caption(), u"up table"_s);
}

TEST_F(WordCardContent, AWordIndexNamingNoLabelEndsTheLayoutWithoutRememberingTheWord) {
    Form1& f = onCards();
    WordPictureForm& card = wordPictureForm();
    card.WordEnglishTextLabel.setCaption(u"go"_s);
    f.CurrentWord = u"go"_s;
    // With no label for this index the layout stops early. LastCardWord must stay empty, or a
    // later call with a valid index would take the card as laid out already. The second layout
    // pass, Timer25(33), must not be started either.
    f.CurrentWriteIndex = 999;
    f.LastCardWord = QString();
    f.LastCountedWord = platform::runtime::Variant();
    f.WordPictureSet();
    EXPECT_TRUE(f.LastCardWord.toText().isEmpty());
    EXPECT_TRUE(f.LastCountedWord.toText().isEmpty()) << "no study counted";
    EXPECT_FALSE(f.Timer25(33).enabled());
}

TEST_F(WordCardContent, FindWinWordTriesTheStemsOfTheEndingInOrder) {
    Form1& f = onCards();
    // The stem is compared without regard to case, so making finds Make, but the ending must be in
    // lower case: Walked finds walk and WALKED misses. Stems are tried in a fixed order that
    // outranks the place in the text: largest takes large although lary stands earlier. They are
    // formed by letters alone, so boxes less three letters plus y gives boy. On a miss InflectBase
    // is the written word itself.
    struct Case {
        QString data, word;
        int hit;  // 0: a miss
        QString base, pron, meaning;
    } cases[] = {
        {u"$Make[meɪk]v. 做$"_s, u"making"_s, 1, u"Make"_s, u"meɪk"_s, u"v. 做"_s},
        {u"$run[rʌn]v. 跑$"_s, u"running"_s, 1, u"run"_s, u"rʌn"_s, u"v. 跑"_s},
        {u"$big[bɪɡ]adj. 大的$"_s, u"bigger"_s, 1, u"big"_s, u"bɪɡ"_s, u"adj. 大的"_s},
        {u"$lary[]x$large[]adj. 大的$"_s, u"largest"_s, 1, u"large"_s, u""_s, u"adj. 大的"_s},
        {u"$boy[bɔɪ]n. 男孩$"_s, u"boxes"_s, 1, u"boy"_s, u"bɔɪ"_s, u"n. 男孩"_s},
        {u"$stud[]n. 饰钉$"_s, u"studied"_s, 1, u"stud"_s, u""_s, u"n. 饰钉"_s},
        {u"$walk[wɔːk]v. 走$"_s, u"Walked"_s, 1, u"walk"_s, u"wɔːk"_s, u"v. 走"_s},
        {u"$walk[wɔːk]v. 走$"_s, u"WALKED"_s, 0, u"WALKED"_s, {}, {}},
        {u"$go[ɡəʊ]v. 去$"_s, u"went"_s, 0, u"went"_s, {}, {}},
        {u""_s, u"running"_s, 0, u"running"_s, {}, {}},
        // The same word twice in different case: the earlier entry.
        {u"$Play[a]A$play[b]B$"_s, u"played"_s, 1, u"Play"_s, u"a"_s, u"A"_s},
        // "s" alone finds only an entry with an empty word.
        {u"$[e]空$"_s, u"s"_s, 1, u""_s, u"e"_s, u"空"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        f.WordData = c.data;
        f.InflectWord = c.word;
        f.FindWinWord();
        EXPECT_EQ(f.WordDataPos.toVal() > 0, c.hit == 1);
        EXPECT_EQ(f.InflectBase.toText(), c.base);
        // Phonetic and meaning are compared after a hit only; a miss promises nothing about them.
        if (c.hit == 1) {
            EXPECT_EQ(f.InflectPron.toText(), c.pron);
            EXPECT_EQ(f.InflectMeaning.toText(), c.meaning);
            EXPECT_TRUE(f.WordMid.toText().startsWith(u"$"_s + c.base + u"["_s));
        }
        EXPECT_EQ(f.WordData, c.data) << "the search never changes the word data";
    }
}

TEST_F(WordCardContent, TheHideDelayHidesAnUnpinnedCardOnly) {
    Form1& f = onCards();
    WordPictureForm& card = clickWord(f, 1, 2);
    for (bool pinned : {true, false}) {
        SCOPED_TRACE(pinned);
        // Shown again in each round, so that the hiding seen is the one done by this round's
        // timer.
        f.ShowWordPicture();
        f.WordEditMode = pinned;
        // The timer switches itself off whether or not it hides the card, and it leaves the pin as
        // it was.
        f.Timer25(26).setEnabled(true);
        clock_.advance(200);
        EXPECT_EQ(card.isVisible(), pinned);
        EXPECT_FALSE(f.Timer25(26).enabled());
        EXPECT_EQ(f.WordEditMode, pinned);
    }
}

TEST_F(WordCardContent, TheWordPanelLookupRefillsTheCardForAPhraseFirst) {
    Form1& f = onCards();
    struct Case {
        QString panelWord;
        bool refilled;
    } cases[] = {{u"look after"_s, true}, {u"look-up"_s, true}, {u"look"_s, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panelWord.toStdString());
        WordPictureForm& card = wordPictureForm();
        card.WordEnglishTextLabel.setCaption(c.panelWord);
        f.Label1(142).setCaption(c.panelWord);
        f.CurrentWord = c.panelWord;
        // LastCardWord becomes the panel word only if WordPictureSet ran, which makes it the sign
        // of a refill. A space or a dash in Label1(142) triggers that; "look" has neither and goes
        // straight to the dictionary lookup.
        f.LastCardWord = QString();
        f.RichTextBox5.setText(u"-"_s);
        f.Timer25(38).setEnabled(true);
        clock_.advance(10);
        EXPECT_FALSE(f.Timer25(38).enabled());
        EXPECT_EQ(f.LastCardWord.toText() == c.panelWord, c.refilled);
        EXPECT_EQ(f.CurrentDic.toText(), c.panelWord);
        EXPECT_NE(f.RichTextBox5.text(), u"-"_s) << "the entry looked up";
    }
}

TEST_F(WordCardContent, ShowingTheCardTakesTheVideoWindowAsOwnerInVideoMode) {
    Form1& f = onCards();
    WordPictureForm& card = clickWord(f, 1, 2);
    for (int mode : {5, 12, 1}) {
        SCOPED_TRACE(mode);
        f.ModeIndex = mode;
        card.hide();
        f.ShowWordPicture();
        EXPECT_TRUE(card.isVisible());
    }
    // The focus step (which also colours the dictation's hint window) is left out in the mini
    // mode only.
    for (int mode : {12, 1}) {
        SCOPED_TRACE(mode);
        f.ModeIndex = mode;
        // An arbitrary colour as a marker: it survives in mode 12, where the focus step is
        // skipped, and is replaced in mode 1.
        form26().setBackColor(0x123456);
        f.ShowWordPicture();
        EXPECT_EQ(form26().backColor() == 0x123456, mode == 12);
    }
    // Owned by the video window, the card goes when that window is unloaded.
    f.ModeIndex = 5;
    // Hidden first, so that the card is shown anew under the mode just set.
    card.hide();
    f.ShowWordPicture();
    videoForm().unload();
    EXPECT_FALSE(card.isLoaded());
}

class WordLevels : public WordCardTest {};

TEST_F(WordLevels, Form4sLoadEmptiesTheListsAndKeepsTheWordData) {
    Form1& f = onCards();
    Form4& lists = form4();
    lists.WordSort1 = u"$a$"_s;
    lists.WordLevel3 = u"$a$"_s;
    f.WordData = u"$a[]b$"_s;
    // The file differs from the text in memory on purpose: had the load read it, WordData would
    // become "$c[]d$".
    ASSERT_TRUE(common::writeTextFile(dictionary::kWordDataFile, u"$c[]d$"_s));
    lists.unload();
    lists.load();
    EXPECT_TRUE(lists.WordSort1.isEmpty());
    EXPECT_TRUE(lists.WordLevel3.isEmpty());
    // The user word dictionary is the main window's: emptied here, its next save would drop
    // every entry of the file.
    EXPECT_EQ(f.WordData, u"$a[]b$"_s);
    for (Form4::MenuArray* items : {&lists.StudyWin, &lists.BookStudyList}) {
        for (int i = 0; i <= 2; ++i) {
            EXPECT_TRUE((*items)(i).radioMark());
        }
    }
}

TEST_F(WordLevels, PartMarksComeFromTheFirstListThatHoldsTheWord) {
    Form1& f = onCards();
    WordPictureForm& card = cardFor(f, u"apple pie"_s, u"apple pie"_s, u"苹果派"_s);
    Form4& lists = form4();
    // Apple stands in WordSort2, 3 and 5 and takes its tag from the first of them; likewise
    // WordLevel3 wins over WordLevel1. Case is ignored, but a whole entry between two $ must
    // match, so "app" gets nothing from "$Apple$".
    struct Case {
        QString word;
        QString tag, level;
    } cases[] = {
        {u"apple"_s, u"(高中)"_s, u"三星级单词"_s},
        {u"APPLE"_s, u"(高中)"_s, u"三星级单词"_s},
        {u"app"_s, u""_s, u""_s},
        {u"pie"_s, u"(GRE)"_s, u"一星级单词"_s},
        {u"tart"_s, u""_s, u""_s},
    };
    lists.WordSort2 = u"$Apple$"_s;
    lists.WordSort3 = u"$pear$Apple$"_s;
    lists.WordSort5 = u"$apple$"_s;
    lists.WordSort7 = u"$cake$pie$"_s;
    lists.WordLevel3 = u"$apple$"_s;
    lists.WordLevel1 = u"$apple$pie$"_s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        f.CurrentWordCut = c.word;
        f.nsk();
        // One nsk call marks all three rows from CurrentWordCut. Label7 is used from 1, hence k +
        // 1 beside the card's own index k.
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(card.Label1(k).caption(), c.tag);
            EXPECT_EQ(f.Label7[k + 1], c.level);
            EXPECT_FALSE(card.Picture7(k).isVisible()) << "nsk shows nothing";
            EXPECT_FALSE(card.IconImage(61 + k).isVisible());
            if (c.level.isEmpty()) {
                EXPECT_EQ(card.IconImage(61 + k).width(), 15.0f);
            }
        }
        // The positions depend on the icon widths, so they are checked for every word: the mark of
        // the second row starts 60 after its icon, and the card stays at least 30 wider than the
        // end of the first mark.
        EXPECT_FLOAT_EQ(card.Picture7(1).left(),
                        card.IconImage(62).left() + card.IconImage(62).width() + 60);
        EXPECT_GE(card.width(), card.Picture7(0).left() + card.Picture7(0).width() + 30);
        EXPECT_EQ(card.ModeShape(2).width(), card.width());
    }
}

TEST_F(WordLevels, EmptyListsGiveNoMarks) {
    Form1& f = onCards();
    cardFor(f, u"look after"_s, u"look after"_s, u"照顾"_s);
    f.CurrentWordCut = u"look"_s;
    f.nsk();
    WordPictureForm& card = wordPictureForm();
    // Lists without any text must give a plain miss: no tag, no level, no picture, and the icon at
    // its bare width of 15.
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(card.Label1(k).caption().isEmpty());
        EXPECT_TRUE(f.Label7[k + 1].isEmpty());
        EXPECT_TRUE(card.IconImage(61 + k).picture().isEmpty());
        EXPECT_EQ(card.IconImage(61 + k).width(), 15.0f);
    }
}

}  // namespace
}  // namespace Didede
