// The new-word list under the full text: its rows from the marked words, their dictionary forms,
// phonetics and meanings, its columns and views; the new-word marks set and removed from both
// views; the row icons and the card's menu and editors.
#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"

#include <QImage>

namespace Didede {
namespace {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

// The tests open a lesson with onWords, build the list with fill, then call the form's own
// handlers and read back captions, colours and the lesson file. Sentence and row numbers start at
// 1, while the record lists they are built from start at 0, so records[2] is sentence 3.
class WordListTest : public WordTest {
  protected:
    // The captions of the rows' words, phonetics or meanings.
    static QStringList column(const platform::forms::ControlArray<platform::forms::Label>& a) {
        QStringList captions;
        // Element 0 is skipped because it is no row. A list without rows gives an empty result,
        // which is what the case without new words compares with.
        for (int i = 1; i <= a.count() - 1; ++i) {
            captions.append(a(i).caption());
        }
        return captions;
    }
    // Mark changes are checked here as well as in the captions, to see that they reached the disk.
    static QString lessonFile() { return u"\\Book\\"_s + course(1) + u"\\1.dat"_s; }
    // The list rebuilt as every caller does.
    static void fill(Form1& f) {
        // The rows have to exist before ListMode can colour them for the view in WordStudyIndex.
        f.LoadWordList();
        f.ListMode();
    }
    // Lesson: "Tom" new in sentences 1 and 3, "Tom" plain in sentence 2; "walks" (walk) new.
    static QStringList twiceLesson() {
        return {
            sentence({token(u"Tom"_s, u"tom"_s, true), token(u"walks"_s, u"walk"_s, true), u"."_s},
                     1),
            sentence({token(u"Tom"_s, u"tom"_s), token(u"runs"_s, u"run"_s), u"."_s}, 2),
            sentence({token(u"Hi"_s, u"hi"_s), token(u"Tom"_s, u"tom"_s, true), u"."_s}, 3),
        };
    }
};

// Rows come one per marked token, not one per word, and show the dictionary form. In the "Saw"
// case the mark is in sentence 2 with the form "saw", but sentence 1 already gives that surface
// the form "see", so the row reads "see".
TEST_F(WordListTest, RowsFollowTheMarkedWordsInTextOrder) {
    const float r = 1;
    struct Case {
        const char* what;
        QStringList records;
        QStringList words;
    } cases[] = {
        {"the lesson's three new words, an inflected one by its dictionary form",
         wordLesson(),
         {u"tom"_s, u"like"_s, u"apple"_s}},
        {"a word marked twice has two rows", twiceLesson(), {u"tom"_s, u"walk"_s, u"tom"_s}},
        {"the first token of a surface text gives every row with it its form",
         {sentence({token(u"Saw"_s, u"see"_s), u"."_s}, 1),
          sentence({token(u"Saw"_s, u"saw"_s, true), u"."_s}, 2)},
         {u"see"_s}},
        {"no new words", {sentence({token(u"Yes"_s, u"yes"_s), u"."_s}, 1)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = onWords(c.records);
        fill(f);
        EXPECT_EQ(column(f.WordEnglishLabel), c.words);
        EXPECT_EQ(f.WordListCount.toVal(), c.words.size());
        // Without rows there is no widest cell to stand beside, so the titles keep fixed steps of
        // 1500 scaled units and Picture7(45) gets a negative left, outside the panel.
        if (c.words.isEmpty()) {
            EXPECT_EQ(f.Label1(132).left(), f.Label1(130).left() + 1500 * f.DpiRatio);
            EXPECT_EQ(f.Label1(133).left(), f.Label1(132).left() + 1500 * f.DpiRatio);
            EXPECT_EQ(f.Picture7(45).left(), -5888 * f.DpiRatio);
            continue;
        }
        const float first = f.Label1(152).height() + 130 * f.DpiRatio * r;
        EXPECT_EQ(f.WordEnglishLabel(1).top(), first);
        // Each row starts below the actual height of the one before, so a taller cell moves the
        // later rows down instead of being overlapped.
        for (int i = 2; i <= c.words.size(); ++i) {
            EXPECT_EQ(f.WordEnglishLabel(i).top(), f.WordEnglishLabel(i - 1).top() +
                                                       f.WordEnglishLabel(i - 1).height() +
                                                       130 * f.DpiRatio);
            EXPECT_TRUE(f.WordEnglishLabel(i).isVisible());
            EXPECT_TRUE(f.WordReadImage(i).isVisible());
            EXPECT_EQ(f.WordAddImage(i).top(), f.WordReadImage(i).top());
        }
        EXPECT_EQ(f.Label1(132).left(), f.WordPronLabel(1).left());
        EXPECT_EQ(f.Label1(133).left(), f.WordChineseLabel(1).left());
        EXPECT_EQ(f.Picture7(45).left(), f.WordAddImage(1).left() - 75 * f.DpiRatio);
        // The panel holds the last row whole, its icons too.
        const int n = static_cast<int>(c.words.size());
        // The icon can reach lower than the text, so the lower of the two bottoms is the one the
        // panel has to contain.
        const float last = std::max(f.WordEnglishLabel(n).top() + f.WordEnglishLabel(n).height(),
                                    f.WordReadImage(n).top() + f.WordReadImage(n).height());
        EXPECT_GE(f.WordListPicture.height(), last);
        // Ends the forms of this case, so the next one starts without its rows, colours and mode.
        // The reference f must not be used after this.
        platform::forms::Forms::reset();
    }
}

// The lookup goes to WordListText first and to WordData second. In the first case "TOM" serves the
// row "tom", "like" is found with an empty phonetic, and "apple" is found nowhere, so it gets the
// longer padding and the stock meaning.
TEST_F(WordListTest, PhoneticAndMeaningComeFromTheLastListThenTheWordData) {
    Form1& f = onWords();
    struct Case {
        const char* what;
        QString listText;
        QString wordData;
        QStringList prons;
        QStringList meanings;
    } cases[] = {
        {"entries found without regard to case; an empty phonetic padded by three",
         u"$"_s,
         u"$TOM[tɒm]汤姆$like[]喜欢$"_s,
         {u"[tɒm]"_s, u"[]   "_s, u"[]       "_s},
         {u"汤姆"_s, u"喜欢"_s, u"暂无解释"_s}},
        {"the previous list before the word data",
         u"$tom[old]旧的$"_s,
         u"$tom[new]新的$"_s,
         {u"[old]"_s, u"[]       "_s, u"[]       "_s},
         {u"旧的"_s, u"暂无解释"_s, u"暂无解释"_s}},
        {"a key is a whole word: the beginning of another word is no entry",
         u"$"_s,
         u"$tomato[t]番茄$likely[l]可能$applet[a]小程序$"_s,
         {u"[]       "_s, u"[]       "_s, u"[]       "_s},
         {u"暂无解释"_s, u"暂无解释"_s, u"暂无解释"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both texts are set for each case because fill rewrites WordListText. Left alone, the
        // list remembered from one case would answer before the word data of the next.
        f.WordListText = c.listText;
        f.WordData = c.wordData;
        fill(f);
        EXPECT_EQ(column(f.WordPronLabel), c.prons);
        EXPECT_EQ(column(f.WordChineseLabel), c.meanings);
    }
    // The list remembers what it showed, an empty phonetic without its padding; the next fill
    // shows a word found nowhere the short way.
    EXPECT_EQ(f.WordListText, u"$tom[]暂无解释$like[]暂无解释$apple[]暂无解释$"_s);
    // With the word data gone the remembered list is the one source left. Its entries do exist,
    // with empty phonetics, so the words now count as found and get the padding of three.
    f.WordData.clear();
    fill(f);
    EXPECT_EQ(column(f.WordPronLabel), (QStringList{u"[]   "_s, u"[]   "_s, u"[]   "_s}));
}

// A column is placed by the widest cell of the one before it, so a single long word or meaning
// moves the following column in all three rows.
TEST_F(WordListTest, ColumnsStandBesideTheWidestCellOfTheColumnBefore) {
    Form1& f = onWords();
    // The meanings differ clearly in length, with that of "like" the longest. That is why the menu
    // icons are measured from row 2 further down.
    f.WordData = u"$tom[t]一$like[laɪk]喜欢，爱好，像$apple[ˈæpl]苹果$"_s;
    fill(f);
    const float r = f.DpiRatio;
    // The search starts from the width of element 0 and takes a wider cell only, so row 1 stands
    // when no row is wider, and the first of equal widths wins.
    float english = f.WordEnglishLabel(0).width();
    int widest = 1;
    for (int i = 1; i <= 3; ++i) {
        if (f.WordEnglishLabel(i).width() > english) {
            english = f.WordEnglishLabel(i).width();
            widest = i;
        }
    }
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.WordPronLabel(i).left(),
                  f.WordEnglishLabel(widest).left() + f.WordEnglishLabel(widest).width() + 250 * r);
        EXPECT_EQ(f.WordPronLabel(i).width(), f.WordPronLabel(1).width());
        EXPECT_EQ(f.WordChineseLabel(i).left(),
                  f.WordPronLabel(1).left() + f.WordPronLabel(1).width() + 250 * r);
        EXPECT_EQ(f.ChineseClickLabel(i).left(), f.WordChineseLabel(i).left());
        EXPECT_EQ(f.WordAddImage(i).left(),
                  f.WordChineseLabel(2).left() + f.WordChineseLabel(2).width() + 250 * r);
        // The word's hit area runs on to the meaning title and so covers the phonetic cell as
        // well; a click there lands on EnglishClickLabel. The meaning's hit area ends where the
        // menu icons begin, which leaves those free to be clicked.
        EXPECT_EQ(f.EnglishClickLabel(i).left() + f.EnglishClickLabel(i).width(),
                  f.Label1(133).left());
        EXPECT_EQ(f.ChineseClickLabel(i).left() + f.ChineseClickLabel(i).width(),
                  f.WordAddImage(i).left());
    }
}

// Hidden columns keep their labels visible and take the background colour as text colour, so the
// test compares colours and not visibility. View 0 shows all, 1 hides the meanings, 2 the words
// and phonetics, 3 both sides.
TEST_F(WordListTest, TheViewPaintsItsColumnsInTheBackground) {
    Form1& f = onWords();
    fill(f);
    const int back = f.AllWordTextPicture.backColor();
    const int ink = f.WordEnglishLabel(0).foreColor();
    struct Case {
        int view;
        bool words;
        bool meanings;
    } cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        // Shown before each call, so that finding it hidden afterwards proves ListMode did it.
        f.ModeShape(29).setVisible(true);
        f.WordStudyIndex = c.view;
        f.ListMode();
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(f.WordEnglishLabel(i).foreColor(), c.words ? ink : back);
            EXPECT_EQ(f.WordPronLabel(i).foreColor(), c.words ? ink : back);
            EXPECT_EQ(f.WordChineseLabel(i).foreColor(), c.meanings ? ink : back);
        }
        EXPECT_EQ(f.Picture7(45).isVisible(), c.view != 0);
        EXPECT_FALSE(f.ModeShape(29).isVisible());
    }
    // "重置" applies the view again.
    f.WordPronLabel(1).setForeColor(ink);
    // The loop has left view 3, where phonetics are hidden. One phonetic is shown by hand and a
    // hover row is set; the reset has to undo both.
    f.HoverRowIndex = 2;
    f.Label1_Click(166);
    EXPECT_EQ(f.WordPronLabel(1).foreColor(), back);
    EXPECT_EQ(f.HoverRowIndex.toVal(), 0);
}

// The same token is reached by two routes: label 2 of sentence 3 in the sentence view and label 12
// in the full text. Whichever route is taken, the record, the file, both labels and the list have
// to agree afterwards.
TEST_F(WordListTest, ATokenGetsOrLosesItsMarkAtItsPlace) {
    struct Case {
        const char* what;
        QString tokenBefore;
        bool fromFullText;
        QString tokenAfter;
    } cases[] = {
        {"marked from the sentence view", token(u"tall"_s, u"tall"_s), false,
         token(u"tall"_s, u"tall"_s, true)},
        {"marked from the full text", token(u"tall"_s, u"tall"_s), true,
         token(u"tall"_s, u"tall"_s, true)},
        {"unmarking takes one mark away", u"tall$tall$◆◆$$$$$"_s, false, u"tall$tall$◆$$$$$"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList records = wordLesson();
        records[2] = sentence({token(u"The"_s, u"the"_s), c.tokenBefore, u"."_s}, 3);
        Form1& f = onWords(records);
        // In memory as written (the opening's fix-ups would tidy a doubled mark).
        f.BasicLabel(3).setCaption(records[2]);
        choose(f, 3, 2);
        const bool wasNew = c.tokenBefore.contains(u"◆"_s);
        if (wasNew) {
            // The token counts as new here, so both of its labels get the new-word colour before
            // the call that takes the mark away.
            f.SenWordLabel(2).setForeColor(int(f.WordColor.toVal()));
            f.AllWordTextLabel(12).setForeColor(int(f.WordColor.toVal()));
        }
        if (c.fromFullText) {
            // The full-text label minus the sentence's offset gives the place in the sentence: 12
            // - 10 = 2, the same token as CurrentWriteIndex 2 in the other branch.
            f.AllCurrentWord = 12;
            f.AllWordIndex = 10;
            f.AllSetWord = true;
            f.SetAllKeyWord();
        } else {
            f.CurrentWriteIndex = 2;
            f.SenSetWord = true;
            f.SetSenKeyWord();
        }
        // The '^' on both sides pins the whole token. With "◆◆" reduced by one the text has to be
        // "^tall$tall$◆$$$$$^"; a plain search for the mark would also accept the doubled one.
        EXPECT_TRUE(f.BasicLabel(3).caption().contains(u"^"_s + c.tokenAfter + u"^"_s))
            << f.BasicLabel(3).caption().toStdString();
        EXPECT_TRUE(read(lessonFile()).contains(u"^"_s + c.tokenAfter + u"^"_s));
        const int wordColor = int(f.WordColor.toVal());
        // Marking gives the colour and a row. For the doubled mark the expectation turns round:
        // colour and row go, although one mark is left in the record.
        EXPECT_EQ(f.AllWordTextLabel(12).foreColor() == wordColor, !wasNew);
        EXPECT_EQ(f.SenWordLabel(2).foreColor() == wordColor, !wasNew);
        EXPECT_EQ(column(f.WordEnglishLabel).contains(u"tall"_s), !wasNew);
        platform::forms::Forms::reset();
    }
}

// Four calls that must do nothing: one from each view with its gate closed, then two from the
// sentence view with the gate open, on a label that is no word and on an index beyond the labels.
// The last one also shows that the index is checked before use.
TEST_F(WordListTest, AClosedGateOrAPunctuationLabelChangesNothing) {
    Form1& f = onWords();
    choose(f, 3, 2);
    const QString before = f.BasicLabel(3).caption();
    f.CurrentWriteIndex = 2;
    f.SenSetWord = false;
    f.SetSenKeyWord();
    f.AllCurrentWord = 12;
    f.AllWordIndex = 10;
    f.AllSetWord = false;
    f.SetAllKeyWord();
    f.SenSetWord = true;
    f.CurrentWriteIndex = 5;  // "."
    f.SetSenKeyWord();
    f.CurrentWriteIndex = 40;  // past the last label
    f.SetSenKeyWord();
    EXPECT_EQ(f.BasicLabel(3).caption(), before);
    // Label 0 serves as the reference for the normal text colour, so a match means the full stop
    // was not coloured as a new word.
    EXPECT_EQ(f.SenWordLabel(5).foreColor(), f.SenWordLabel(0).foreColor());
}

// Marker pictures belong to display mode 1. A mark set from the full text shows the marker there
// but not in the sentence view, while one set from the sentence view shows both.
TEST_F(WordListTest, MarkersFollowTheDisplayModeAndTheView) {
    struct Case {
        const char* what;
        int showKeyMode;
        bool fromFullText;
        bool sentenceMarker;
        bool textMarker;
    } cases[] = {
        {"marker mode from the sentence view", 1, false, true, true},
        {"marker mode from the full text: no sentence marker", 1, true, false, true},
        {"highlight mode: no marker", 2, false, false, false},
        {"hidden mode: no marker", 3, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = onWords();
        f.ShowKeyMode = c.showKeyMode;
        if (c.showKeyMode != 2) {
            f.WordColor = platform::forms::rgb(2, 2, 2);
        }
        choose(f, 3, 2);
        // Both markers start hidden, so a visible one can only come from the call that follows.
        f.KeyWordPicture(2).setVisible(false);
        f.WordShape(12).setVisible(false);
        if (c.fromFullText) {
            f.AllCurrentWord = 12;
            f.AllWordIndex = 10;
            f.AllSetWord = true;
            f.SetAllKeyWord();
        } else {
            f.CurrentWriteIndex = 2;
            f.SenSetWord = true;
            f.SetSenKeyWord();
        }
        EXPECT_EQ(f.KeyWordPicture(2).isVisible(), c.sentenceMarker);
        EXPECT_EQ(f.WordShape(12).isVisible(), c.textMarker);
        // The list gains the row whatever the look.
        EXPECT_EQ(column(f.WordEnglishLabel),
                  (QStringList{u"tom"_s, u"like"_s, u"apple"_s, u"tree"_s}));
        // Unmarked again: the markers go in both views.
        f.KeyWordPicture(2).setVisible(c.showKeyMode == 1);
        // Calling the setter again on a marked word takes the mark off. AllSetWord is still open
        // in the full-text cases, and the checks below are limited to those.
        f.SetAllKeyWord();
        f.SetSenKeyWord();
        if (c.fromFullText) {
            EXPECT_FALSE(f.BasicLabel(3).caption().contains(u"◆"_s));
            EXPECT_FALSE(f.KeyWordPicture(2).isVisible());
            EXPECT_FALSE(f.WordShape(12).isVisible());
        }
        platform::forms::Forms::reset();
    }
}

// The same surface and form occur in sentences 1, 2 and 3. Marking the plain one in sentence 2 has
// to work by position, since a replacement by text would reach the others too.
TEST_F(WordListTest, OneOccurrenceOfSeveralIsMarked) {
    Form1& f = onWords(twiceLesson());
    fill(f);
    choose(f, 2, 1);
    f.CurrentWriteIndex = 1;
    f.SenSetWord = true;
    f.SetSenKeyWord();
    // The part before the first '#' holds the tokens; the comparison leaves out what follows it.
    const auto words = [](const QString& record) { return record.section(u'#', 0, 0); };
    EXPECT_EQ(words(f.BasicLabel(1).caption()), words(twiceLesson().at(0)));
    EXPECT_EQ(words(f.BasicLabel(3).caption()), words(twiceLesson().at(2)));
    EXPECT_TRUE(f.BasicLabel(2).caption().contains(token(u"Tom"_s, u"tom"_s, true)));
    // The new row stands between the old ones because rows follow the text: "tom" and "walk" from
    // sentence 1, then "tom" from 2 and "tom" from 3.
    EXPECT_EQ(column(f.WordEnglishLabel), (QStringList{u"tom"_s, u"walk"_s, u"tom"_s, u"tom"_s}));
    EXPECT_EQ(f.HoverRowIndex.toVal(), 0);
}

// In this view BasicLabel numbers the shown sentences, while Label2 keeps the numbers of the whole
// lesson. Lesson sentence 3 is shown as sentence 1, so the mark has to be carried back from 1 to
// 3.
TEST_F(WordListTest, TheKeySentenceViewWritesTheWholeLessonCopy) {
    QStringList records = twiceLesson();
    records[2] += u"@#"_s;
    Form1& f = onWords(records);
    f.ShowKeySen();
    // The test stops here if the view was not reduced, because the indexes below hold for a single
    // shown sentence.
    ASSERT_EQ(f.AllSenCount.toVal(), 1);
    choose(f, 1, 1);
    f.AllCurrentWord = 1;
    f.AllWordIndex = 0;
    f.AllSetWord = true;
    f.SetAllKeyWord();  // "Hi": marked in the only sentence shown, lesson sentence 3
    EXPECT_TRUE(f.Label2(3).caption().contains(token(u"Hi"_s, u"hi"_s, true)));
    EXPECT_EQ(f.Label2(1).caption().section(u'#', 0, 0), records.at(0).section(u'#', 0, 0));
    EXPECT_TRUE(read(lessonFile()).contains(token(u"Hi"_s, u"hi"_s, true)));
    // An unshown sentence must still be in the file: saving the shown sentences alone would lose
    // the rest of the lesson.
    EXPECT_TRUE(read(lessonFile()).contains(records.at(1).section(u'#', 0, 0)));
}

// The rows are "tom" (sentence 1), "walk" (1) and "tom" (3). Deleting row 3 goes through
// WordInLesson to sentence 1 and unmarks there, so the rows left are "walk" and the "tom" of
// sentence 3.
TEST_F(WordListTest, DeletingARowUnmarksTheFirstMarkedOccurrence) {
    Form1& f = onWords(twiceLesson());
    fill(f);
    f.ModeIndex = 1;
    f.ListRowIndex = 3;  // the second "tom" row
    f.WordInLesson();
    EXPECT_EQ(f.f.toVal(), 1) << "every row of a word leads to its first sentence";
    f.DelKeyWord();
    // The gate is closed again after the deletion, so a later call cannot change a mark by
    // accident.
    EXPECT_FALSE(f.AllSetWord);
    EXPECT_TRUE(f.BasicLabel(1).caption().contains(token(u"Tom"_s, u"tom"_s)));
    EXPECT_TRUE(read(lessonFile()).contains(token(u"Tom"_s, u"tom"_s, true)))
        << "the third sentence keeps its mark";
    EXPECT_EQ(column(f.WordEnglishLabel), (QStringList{u"walk"_s, u"tom"_s}));

    // A row's word that no token marks changes nothing.
    f.WordEnglishLabel(1).setCaption(u"nothing"_s);
    f.ListRowIndex = 1;
    const QString lesson = read(lessonFile());
    // WordInLesson is not called again here, so DelKeyWord itself has to cope with a word that has
    // no marked token and leave the file unchanged.
    f.DelKeyWord();
    EXPECT_EQ(read(lessonFile()), lesson);
}

// The cases share one form and build on each other: "like" leaves label 2, and the missing and the
// empty word have to keep that 2 instead of clearing it.
TEST_F(WordListTest, AddKeyWordFindsTheLabelOfThePanelWord) {
    Form1& f = onWords();
    choose(f, 2, 1);
    struct Case {
        const char* word;
        int label;
    } cases[] = {{"apple", 3}, {"like", 2}, {"missing: the label stays", 2}, {"", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Cuts the case's name at the colon, so "missing: the label stays" searches for "missing".
        f.Label1(142).setCaption(QString::fromUtf8(c.word).section(u':', 0, 0));
        f.AddKeyWord();
        EXPECT_EQ(f.CurrentWriteIndex.toVal(), c.label);
    }
}

// Sentence 2 has the form "like" without a mark and is passed over. Sentence 4 has it twice, plain
// in "Likes" and marked in "like"; the mark chooses the sentence, but the first token with the
// form chooses the label.
TEST_F(WordListTest, ARowLeadsToItsFirstMarkedSentenceUnplayed) {
    QStringList records = wordLesson();
    // "like" first unmarked, then marked in the same sentence.
    records[3] = sentence(
        {u"\""_s, token(u"Likes"_s, u"like"_s), token(u"like"_s, u"like"_s, true), u"."_s}, 4);
    records[1] = sentence({token(u"I"_s, u"i"_s), token(u"love"_s, u"like"_s), u"."_s}, 2);
    Form1& f = onWords(records);
    fill(f);
    ASSERT_EQ(column(f.WordEnglishLabel), (QStringList{u"tom"_s, u"like"_s}));
    // The timer runs and the count is 0 beforehand, so that the stop at the end of WordInLesson
    // can be seen.
    f.ReadTimer.setEnabled(true);
    f.f = 1;
    f.CurrentReadCount = 0;
    f.ListRowIndex = 2;
    f.WordInLesson();

    EXPECT_EQ(f.f.toVal(), 4);
    // The opening quotation mark takes label 1, which makes "Likes" label 2; the marked "like" is
    // label 3.
    EXPECT_EQ(f.CurrentWriteIndex.toVal(), 2) << "the first token with that form";
    EXPECT_EQ(f.CurrentReadCount.toVal(), -100);
    EXPECT_FALSE(f.ReadTimer.enabled());

    // No row, or a row whose word no sentence marks: nothing changes.
    for (int row : {0, 9}) {
        // The list has two rows, so 0 and 9 both fall outside it and the range check returns
        // before f is touched.
        f.ListRowIndex = row;
        f.f = 1;
        f.WordInLesson();
        EXPECT_EQ(f.f.toVal(), 1);
    }
}

// The right button prepares the menu without starting the hold timer, so the mode set by the case
// still holds at the release, which decides by it whether the menu pops up.
TEST_F(WordListTest, TheMenuIconPreparesAndPopsTheRowMenu) {
    // Rows: tom (sentence 1), like and apple (2), the phrase "look at" (5).
    QStringList records = wordLesson();
    records << sentence({token(u"look at"_s, u"look at"_s, true), u"."_s}, 5);
    Form1& f = onWords(records);
    fill(f);
    Form2& m = form2();
    struct Case {
        const char* what;
        int mode;
        bool keySentence;
        int row;
        int sentence;
        bool phrase;
        bool popped;
    } cases[] = {
        {"full text, a key sentence", 1, true, 2, 2, false, true},
        {"full text, a phrase", 1, false, 4, 5, true, true},
        {"outside the full text: no menu", 9, false, 2, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.ModeIndex = c.mode;
        dialogs.clearRecords();
        f.WordAddImage_MouseDown(c.row, vbRightButton, 0, 0, 0);
        EXPECT_EQ(f.f.toVal(), c.sentence);
        // The press made the row's word the word panel's word.
        EXPECT_EQ(f.Label1(142).caption(), f.WordEnglishLabel(c.row).caption());
        // The first press was needed to make the row's sentence current, since its offset names
        // the label to style. The second press then reads that style for the caption.
        f.AllWordTextLabel(int(f.SenWordOffset.toVal()) + 1).setBackStyle(c.keySentence ? 1 : 0);
        f.WordAddImage_MouseDown(c.row, vbRightButton, 0, 0, 0);
        EXPECT_EQ(m.WebListWord(4).caption(),
                  c.keySentence ? u"取消单词所在句为重点句"_s : u"将单词所在句设为重点句"_s);
        EXPECT_TRUE(m.ListAddWord.isVisible());
        EXPECT_EQ(m.LookWordFind.isVisible(), c.phrase);
        EXPECT_FALSE(m.CutListWord.isVisible());
        EXPECT_FALSE(m.LookThisSen.isVisible());
        EXPECT_EQ(m.ClickListWord(0).isVisible(), c.mode == 1);
        EXPECT_EQ(m.ListToWrite.caption(), u"用当前单词做填空"_s);
        f.WordAddImage_MouseUp(c.row, vbRightButton, 0, 0, 0);
        EXPECT_EQ(dialogs.popups().size(), c.popped ? 1 : 0);
    }
}

TEST_F(WordListTest, TheReadIconAndThePhoneticAnswerClicks) {
    makeFolder(u"\\Bitmap"_s);
    // SetReadIcon leaves the picture alone when the file is missing, so both icons must exist on
    // disk before the press.
    for (const char* icon : {"\\Bitmap\\Read_0.gif", "\\Bitmap\\Read_1.gif"}) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(platform::files::resolve(QString::fromUtf8(icon)), "PNG"));
    }
    Form1& f = onWords();
    fill(f);
    f.WordReadImage_MouseDown(3, vbLeftButton, 0, 0, 0);
    EXPECT_TRUE(f.WordReadImage(3).picture().endsWith(u"Read_1.gif"_s));
    f.WordReadImage_MouseUp(3, vbLeftButton, 0, 0, 0);
    EXPECT_TRUE(f.WordReadImage(3).picture().endsWith(u"Read_0.gif"_s));
    // Row 3 is "apple", which is marked in sentence 2; the release led there before reading.
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_EQ(f.CurrentWord.toText(), u"apple"_s);
    EXPECT_TRUE(f.Timer25(6).enabled()) << "the word is read";
    EXPECT_EQ(f.SeeMode.toVal(), 2);

    // A double click runs the release again around the sentence tip.
    f.WordReadImage_DblClick(3);
    EXPECT_TRUE(f.Picture7(49).isVisible());

    // The phonetic: hidden and shown again, whatever the view made it.
    const int ink = f.WordPronLabel(0).foreColor();
    const int back = f.AllWordTextPicture.backColor();
    for (int view : {0, 2}) {
        SCOPED_TRACE(view);
        f.WordStudyIndex = view;
        f.ListMode();
        // View 0 shows the phonetic, so the first click hides it; view 2 has it hidden, so the
        // first click shows it. The second click undoes the first in both.
        const int first = view == 0 ? back : ink;
        f.WordPronLabel_Click(1);
        EXPECT_EQ(f.WordPronLabel(1).foreColor(), first);
        EXPECT_EQ(f.f.toVal(), 1);
        f.WordPronLabel_Click(1);
        EXPECT_EQ(f.WordPronLabel(1).foreColor(), first == ink ? back : ink);
    }
}

// Time is moved by the test clock. At 300 ms the timer fires before the release and the mode
// becomes 9; at 100 ms the release stops it.
TEST_F(WordListTest, AHeldMenuIconOpensTheWordFill) {
    Form1& f = onWords();
    fill(f);
    f.ModeIndex = 1;
    struct Case {
        const char* what;
        int heldMs;
        bool opened;
    } cases[] = {{"released at once", 100, false}, {"held 300 ms", 300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.ModeIndex = 1;
        f.WordAddImage_MouseDown(1, vbLeftButton, 0, 0, 0);
        clock_.advance(c.heldMs);
        f.WordAddImage_MouseUp(1, vbLeftButton, 0, 0, 0);
        // Waits past the 300 ms after the release, to show that a stopped timer does not open the
        // word fill late.
        clock_.advance(400);
        EXPECT_EQ(f.ModeIndex.toVal(), c.opened ? 9 : 1);
        if (c.opened) {
            EXPECT_EQ(f.CurrentWord.toText(), u"tom"_s) << "the word fill takes the row's word";
        }
    }
    EXPECT_TRUE(f.Picture7(59).isVisible());
}

// The captions name the opposite of the present state: a new word offers to be unmarked and a key
// sentence to be cleared. Both cases use sentence 1, where the label numbers of the sentence and
// of the full text are the same.
TEST_F(WordListTest, TheCardMenuSaysWhatItWillDo) {
    Form1& f = onWords();
    fill(f);
    Form2& m = form2();
    struct Case {
        const char* what;
        int mode;
        int sentence;
        int word;
        bool key;
        const char* action;
    } cases[] = {
        {"a new word in the full text", 1, 1, 3, false, "取消该单词为生词"},
        {"a plain word of a key sentence", 2, 1, 1, true, "将该单词设为生词"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Popups are recorded across calls, so they are cleared for the count of 1 to belong to
        // this case.
        dialogs.clearRecords();
        choose(f, c.sentence, c.word);
        f.ModeIndex = c.mode;
        f.AllCurrentWord = c.word;
        f.AllWordTextLabel(int(f.SenWordOffset.toVal()) + 1).setBackStyle(c.key ? 1 : 0);
        f.WordMoreSet();
        EXPECT_EQ(m.WordAction(1).caption(), QString::fromUtf8(c.action));
        EXPECT_EQ(m.WordSetSen.caption(),
                  c.key ? u"取消当前句为重点句"_s : u"将当前句设为重点句"_s);
        EXPECT_EQ(m.WebFindWord(1).caption(),
                  u"查询“"_s + f.SenWordLabel(c.word).caption() + u"”"_s);
        EXPECT_FALSE(m.CutThisWord.isVisible());
        EXPECT_FALSE(m.WebFindWord(2).isVisible());
        EXPECT_EQ(dialogs.popups().size(), 1);
    }
    // A phrase shows two part lookups, three with a third part.
    QStringList records = wordLesson();
    records[0] = sentence({token(u"look at"_s, u"look at"_s, true), u"."_s}, 1);
    // The forms end here, so the code below asks for form2() again and does not use the references
    // f and m.
    platform::forms::Forms::reset();
    Form1& g = onWords(records);
    choose(g, 1, 1);
    // The third part is read from this label on the card: empty gives two lookups, "me" adds
    // WebFindWord(4).
    wordPictureForm().Label1(161).setCaption(QString());
    g.WordMoreSet();
    EXPECT_TRUE(form2().WebFindWord(2).isVisible());
    EXPECT_TRUE(form2().WebFindWord(3).isVisible());
    EXPECT_FALSE(form2().WebFindWord(4).isVisible());
    wordPictureForm().Label1(161).setCaption(u"me"_s);
    g.WordMoreSet();
    EXPECT_TRUE(form2().WebFindWord(4).isVisible());
}

// The row is remembered when an editor opens: "like" is row 2, while "tree" is in the word data
// but not in the list and gives 0, which is no row.
TEST_F(WordListTest, TheEditorsOpenOnTheCardAndRememberTheirRows) {
    Form1& f = onWords();
    forgetStartWord(f);
    f.WordData = u"$tom[tɒm]汤姆$like[laɪk]喜欢$tree[triː]树$"_s;
    f.WordListText = u"$"_s;
    fill(f);
    struct Case {
        const char* what;
        int sentence;
        int word;
        int row;
    } cases[] = {{"a new word", 2, 2, 2}, {"a word that is not new", 3, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(f, c.sentence, c.word);
        // The dictionary form is made the current word before FindCurrentWord, so the card is
        // filled for it before the editors copy their text from there.
        f.CurrentWord = f.WordLemma;
        f.FindCurrentWord();
        WordPictureForm& card = wordPictureForm();
        f.EditWordPron();
        EXPECT_TRUE(card.Text1(4).isVisible());
        EXPECT_EQ(card.Text1(4).text(), card.WordPronTextLabel.caption());
        // The whole text is selected, so typing replaces it.
        EXPECT_EQ(card.Text1(4).selLength(), card.Text1(4).text().size());
        EXPECT_TRUE(card.Picture7(48).isVisible());
        EXPECT_EQ(f.EditPronRow.toVal(), c.row);
        f.EditWordChinese();
        EXPECT_TRUE(card.Text1(6).isVisible());
        EXPECT_EQ(f.EditMeaningRow.toVal(), c.row);
        // The meaning box is stretched to end 45 scaled units before the card's right edge.
        EXPECT_EQ(card.Text1(6).width(), card.width() - card.Text1(6).left() - 45 * f.DpiRatio);
        f.EditWordEnglish();
        EXPECT_EQ(card.Text1(5).text(), card.WordEnglishTextLabel.caption());
        EXPECT_EQ(card.Text1(5).selStart(), 0);
    }
}

TEST_F(WordListTest, EndToEndTheReadIconAndTheWordMenu) {
    Form1& f = onWords(twiceLesson());
    f.ModeIndex = 1;
    fill(f);
    // Starting from sentence 2 makes the move to sentence 1 visible; it could not be told apart if
    // the form already stood there.
    f.f = 2;
    f.ShowSentence();
    // A release on the second "tom" row's read icon: the first sentence that marks it.
    f.WordReadImage_MouseUp(3, vbLeftButton, 0, 0, 0);
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(f.CurrentWord.toText(), u"tom"_s);

    // "将该单词设为生词" on "runs" in the full text leaves the mark in the lesson file.
    f.f = 2;
    f.ShowSentence();
    // "runs" is the second token of sentence 2. The indexes are set by hand to what choosing that
    // word would give, and have to be in place before GetWordToken and the menu entry use them.
    f.AllCurrentWord = int(f.SenWordOffset.toVal()) + 2;
    f.AllWordIndex = f.SenWordOffset;
    f.SenWordIndex = 2;
    f.GetWordToken();
    form2().WordAction_Click(1);
    EXPECT_TRUE(read(lessonFile()).contains(token(u"runs"_s, u"run"_s, true)));
    EXPECT_FALSE(f.AllSetWord);
    // The row shows the dictionary form "run", not the "runs" of the text.
    EXPECT_TRUE(column(f.WordEnglishLabel).contains(u"run"_s));
}

}  // namespace
}  // namespace Didede
