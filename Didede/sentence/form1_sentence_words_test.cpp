// The sentence word layout, through the current-sentence routine: the token walk, the rows of
// sentence browse and their wrap, the new-word colour and marker, the copies of every word-level
// panel with their dressing, the voice panel's flow, the subtitle row, the tiles and the notices
// placed after the sentence.
#include <QPixmap>

#include "Didede/sentence/sentence_fixture.h"
#include "Didede/video/form15.h"

namespace Didede {
namespace {

using platform::forms::Label;
using platform::forms::Line;
using platform::forms::rgb;

// The three colours differ from one another and from black, so a colour found on a label tells
// which setting it came from: the new-word colour, the cover of hidden words or the ground behind
// the text.
const int kNewWordColor = rgb(200, 30, 30);
const int kCover = rgb(9, 9, 9);
const int kTextBack = rgb(250, 245, 230);

// Tests build records with word, tokens and words, open them through laidOut, call show for a
// sentence number and then read the control arrays. Index 0 of a word array is the template and
// tokens count from 1, so the loops over labels here start at 1.
class SentenceWords : public SentenceTest {
  protected:
    // A word token as the lesson files hold it, new or not.
    static QString word(const QString& text, bool isNew = false) {
        // The fields are the text, its lower-case form and the new-word mark, followed by four
        // empty ones: word("Hi") gives "Hi$hi$$$$$". The mark counts only in the third field.
        return text + QLatin1Char('$') + text.toLower() + QLatin1Char('$') +
               (isNew ? QStringLiteral("◆") : QString()) + QStringLiteral("$$$$");
    }
    // A record whose English field is `english` as it stands.
    static QString withEnglish(const QString& english) {
        // The fixed tail supplies the Chinese text and the start and end times that
        // ReadSentenceRecord reads, so tests vary the English part alone. A "#" inside that part
        // would shift the fields after it.
        return lessons::normaliseRecord(english + QStringLiteral("#中文#1#2#"));
    }
    // A record of these tokens between "^".
    static QString tokens(const QStringList& list) {
        // The closing caret is needed, because text after the last caret is not a token. An empty
        // list gives "^^", which is one empty token and not an empty sentence; for a sentence
        // without tokens use withEnglish(QString()).
        return withEnglish(QLatin1Char('^') + list.join(QLatin1Char('^')) + QLatin1Char('^'));
    }
    // The texts w1, w2 and so on start with a letter, so they count as words, and end in a digit,
    // so they do not start a new row at the margin. Tests that need a wrap must build other
    // tokens.
    static QString words(int count) {
        QStringList list;
        for (int k = 1; k <= count; ++k) {
            list << word(QStringLiteral("w%1").arg(k));
        }
        return tokens(list);
    }

    // The window with these records (the layout grows the word arrays to each sentence it lays
    // out), in `mode` with markers under new words.
    Form1& laidOut(const QStringList& records, int mode = 2, int keyMode = 1) {
        // Nothing is laid out yet when this returns: it only prepares the settings, and the layout
        // runs when the test calls show. A setting changed after show needs another show to reach
        // the labels.
        Form1& f = withLesson(records);
        f.ModeIndex = mode;
        f.ShowKeyMode = keyMode;
        f.WordColor = kNewWordColor;
        // These two back colours are the source of the block over a hidden word and of the ground
        // the text stands on; the tests expect them again on the word labels.
        f.Label1(220).setBackColor(kCover);
        f.AllWordTextPicture.setBackColor(kTextBack);
        return f;
    }
    // Reads exactly as many labels as the layout counted, leaving out the template at 0, so labels
    // left over from a longer sentence do not get into the list.
    static QStringList captions(Form1& f) {
        QStringList list;
        for (int k = 1; k <= f.SenWordCount.toVal(); ++k) {
            list << f.SenWordLabel(k).caption();
        }
        return list;
    }
    static float right(const platform::forms::Control& c) { return c.left() + c.width(); }
    static float bottom(const platform::forms::Control& c) { return c.top() + c.height(); }
};

// A sentence with n carets gives n - 1 labels. "^a$a$$$$$^^b$b$$$$$^" has four carets and gives
// three labels, the middle one empty, so neighbouring carets must not be merged. With no caret the
// count is 0, not -1.
TEST_F(SentenceWords, EveryTokenBetweenCaretsIsOneLabel) {
    const struct {
        const char* name;
        QString english;
        QStringList shown;
    } cases[] = {
        {"words and punctuation",
         QStringLiteral("^Hi$hi$$$$$^,^ ^you$you$$$$$^.^"),
         {QStringLiteral("Hi"), QStringLiteral(","), QStringLiteral(" "), QStringLiteral("you"),
          QStringLiteral(".")}},
        {"an empty token counts",
         QStringLiteral("^a$a$$$$$^^b$b$$$$$^"),
         {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"text after the last caret is no token",
         QStringLiteral("^a$a$$$$$^tail"),
         {QStringLiteral("a")}},
        {"one empty token", QStringLiteral("^^"), {QString()}},
        {"no caret at all", QStringLiteral("abc"), {}},
        {"an empty English field", QString(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = laidOut({withEnglish(c.english), words(6)});
        // The six-word record goes first so that labels 1 to 6 are loaded and visible. Sentence 1
        // must then hide the ones it does not use, which a first layout on a new window could not
        // prove.
        show(f, 2);
        show(f, 1);
        EXPECT_EQ(f.SenWordCount.toVal(), double(c.shown.size()));
        EXPECT_EQ(captions(f), c.shown);
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(f.SenWordLabel(k).isVisible(), k <= c.shown.size()) << k;
        }
        // Each case opens its own window, so the forms are reset before the next laidOut. The
        // reference f belongs to this pass only and is taken anew in the next one.
        platform::forms::Forms::reset();
    }
}

// Twenty words and then twelve leave labels 13 to 20 loaded from the longer sentence. The loop
// runs to 21, one past it, and expects every panel's copies to be hidden from 13 on.
TEST_F(SentenceWords, AShorterSentenceHidesTheMembersBeyondIt) {
    Form1& f = laidOut({words(20), words(12)});
    show(f, 1);
    EXPECT_EQ(f.SenWordCount.toVal(), 20);
    show(f, 2);
    EXPECT_EQ(f.SenWordCount.toVal(), 12);
    auto& subtitles = form15().Label1;
    for (int k = 1; k <= 21; ++k) {
        SCOPED_TRACE(k);
        const bool used = k <= 12;
        EXPECT_EQ(f.SenWordLabel(k).isVisible(), used);
        EXPECT_EQ(f.RecordWordLabel(k).isVisible(), used);
        EXPECT_EQ(f.ClickWordLabel(k).isVisible(), used);
        EXPECT_EQ(f.ClickWordLine(k).isVisible(), used);
        EXPECT_EQ(f.WriteWordLabel(k).isVisible(), used);
        EXPECT_EQ(f.WriteWordLine(k).isVisible(), used);
        EXPECT_EQ(f.CurrentWordSenLabel(k).isVisible(), used);
        EXPECT_EQ(f.OrderLine(k).isVisible(), used);
        // These stay hidden even for the twelve words in use. None of them is marked new, so there
        // is no marker; ordering replaces a word's text with a tile; the subtitle labels and the
        // other two lines are not shown by the layout at all.
        for (const platform::forms::Control* hidden :
             std::initializer_list<const platform::forms::Control*>{
                 &f.KeyWordPicture(k), &subtitles(k), &f.CurrentWordSenLine(k), &f.OrderLabel(k),
                 &f.BackLine(k)}) {
            EXPECT_FALSE(hidden->isVisible()) << hidden->name().toStdString();
        }
        EXPECT_EQ(f.BackLabel(k).isVisible(), used);
        // The ordering's tiles: one per word of the sentence, laid out under it.
        EXPECT_EQ(f.ShowClickLabel(k).isVisible(), used);
    }
    // The templates stay as designed.
    EXPECT_FALSE(f.SenWordLabel(0).isVisible());
    EXPECT_TRUE(f.SenWordLabel(0).caption().isEmpty());
    EXPECT_EQ(f.TestWordCount.toVal(), 12);
}

TEST_F(SentenceWords, RowsStartAtTheTemplateAndFollowOneAnother) {
    Form1& f = laidOut({tokens({word(QStringLiteral("One")), QStringLiteral(","),
                                QStringLiteral(" "), word(QStringLiteral("two"))})});
    show(f, 1);
    const Label& first = f.SenWordLabel(1);
    // The hidden template serves as the left margin: the first label starts at its right edge, and
    // each later label on the row starts at the right edge of the one before. Moving or resizing
    // the template therefore shifts the whole row.
    EXPECT_FLOAT_EQ(first.left(), right(f.SenWordLabel(0)));
    EXPECT_FLOAT_EQ(first.top(), f.SenWordLabel(0).top());
    for (int k = 2; k <= 4; ++k) {
        EXPECT_FLOAT_EQ(f.SenWordLabel(k).left(), right(f.SenWordLabel(k - 1))) << k;
        EXPECT_FLOAT_EQ(f.SenWordLabel(k).top(), first.top()) << k;
        // The third token is a single blank. It needs a width of its own, or the words on either
        // side of it would touch.
        EXPECT_GT(f.SenWordLabel(k).width(), 0) << k;
    }
    // The Chinese line follows the last row.
    EXPECT_GT(f.SenChineseLabel.top(), bottom(f.SenWordLabel(4)));
}

// The panel is narrowed so that the test token passes the margin by one twip where it lands.
TEST_F(SentenceWords, ALabelPastTheMarginWrapsOnlyWhenItEndsInALetter) {
    // The last character decides. "route66" and "dogs'" begin with letters but stay on the row, as
    // a comma or a blank does, so closing punctuation is not parted from the word before it.
    const struct {
        const char* name;
        QString token;
        bool wraps;
    } cases[] = {
        {"lower-case letter", word(QStringLiteral("apple")), true},
        {"capital letter", word(QStringLiteral("USA")), true},
        {"digit", word(QStringLiteral("route66")), false},
        {"apostrophe", word(QStringLiteral("dogs'")), false},
        {"punctuation", QStringLiteral(","), false},
        {"blank", QStringLiteral(" "), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString record = tokens({word(QStringLiteral("Filler")), word(QStringLiteral("text")),
                                       c.token, word(QStringLiteral("end"))});
        Form1& f = laidOut({record});
        // The first layout runs at the design width, only to measure where the token ends. The
        // second one, after the panel is narrowed, is the one under test.
        show(f, 1);
        const float passAt = right(f.SenWordLabel(3)) - 1;
        // The margin lies 300 units, scaled by DpiRatio, inside the panel's right edge. With a
        // ratio of 1 and a token ending at 2000, passAt is 1999 and the width 2299, which puts the
        // margin at 1999 and the token one twip beyond it.
        f.SenModePicture.setWidth(passAt + 300 * f.DpiRatio);
        show(f, 1);
        const Label& token = f.SenWordLabel(3);
        const Label& before = f.SenWordLabel(2);
        if (c.wraps) {
            EXPECT_FLOAT_EQ(token.left(), f.SenWordLabel(1).left());
            // A new row starts 60 scaled units below the bottom of the label before it. The voice
            // panel has no such gap, so the two flows cannot share this figure.
            EXPECT_FLOAT_EQ(token.top(), bottom(before) + 60 * f.DpiRatio);
        } else {
            EXPECT_FLOAT_EQ(token.left(), right(before));
            EXPECT_FLOAT_EQ(token.top(), before.top());
            // The next word passes the margin too and starts the next row.
            EXPECT_FLOAT_EQ(f.SenWordLabel(4).left(), f.SenWordLabel(1).left());
            EXPECT_FLOAT_EQ(f.SenWordLabel(4).top(), bottom(token) + 60 * f.DpiRatio);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(SentenceWords, EachTokenKindIsDressedInEveryPanel) {
    struct Case {
        QString token;
        QString shown;
        bool isWord;
    };
    // The text decides what a word is, not the form of the token: 42, 'tis and 你好 come as full
    // word tokens with all their fields and are still dressed like punctuation.
    const Case cases[] = {
        {word(QStringLiteral("Hello")), QStringLiteral("Hello"), true},
        {QStringLiteral(","), QStringLiteral(","), false},
        {QStringLiteral(" "), QStringLiteral(" "), false},
        {word(QStringLiteral("42")), QStringLiteral("42"), false},
        {QStringLiteral("\""), QStringLiteral("\""), false},
        {word(QStringLiteral("'tis")), QStringLiteral("'tis"), false},
        {word(QStringLiteral("你好")), QStringLiteral("你好"), false},
        {word(QStringLiteral("world")), QStringLiteral("world"), true},
        {QStringLiteral("."), QStringLiteral("."), false},
    };
    QStringList list;
    for (const Case& c : cases) {
        list << c.token;
    }
    Form1& f = laidOut({tokens(list)});
    show(f, 1);
    // No token here is marked new, so every label of sentence browse must keep the template's text
    // colour, word or not.
    const int template0 = f.SenWordLabel(0).foreColor();
    for (int i = 1; i <= int(std::size(cases)); ++i) {
        const Case& c = cases[i - 1];
        SCOPED_TRACE(c.shown.toStdString());
        const int pointer = c.isWord ? 99 : 1;
        EXPECT_EQ(f.SenWordLabel(i).caption(), c.shown);
        EXPECT_EQ(f.SenWordLabel(i).foreColor(), template0);
        EXPECT_EQ(f.SenWordLabel(i).mousePointer(), pointer);
        EXPECT_EQ(f.RecordWordLabel(i).mousePointer(), pointer);
        EXPECT_EQ(f.CurrentWordSenLabel(i).mousePointer(), pointer);
        EXPECT_EQ(f.ClickWordLabel(i).mousePointer(), pointer);
        EXPECT_EQ(f.WriteWordLabel(i).mousePointer(), pointer);
        EXPECT_EQ(f.OrderLabel(i).mousePointer(), pointer);
        EXPECT_EQ(f.BackLabel(i).mousePointer(), pointer);
        // Recall and reverse dictation cover words with a block; dictation blanks them.
        EXPECT_EQ(f.ClickWordLabel(i).foreColor(), c.isWord ? kCover : rgb(0, 0, 0));
        // With text and ground both in the cover colour a word becomes a solid block. What is no
        // word stays black on the text ground and can be read.
        EXPECT_EQ(f.ClickWordLabel(i).backColor(), c.isWord ? kCover : kTextBack);
        EXPECT_EQ(f.BackLabel(i).foreColor(), c.isWord ? kCover : rgb(0, 0, 0));
        EXPECT_EQ(f.BackLabel(i).backColor(), c.isWord ? kCover : kTextBack);
        // The word is written in the colour of the ground, so it disappears without a block and
        // only the line under its place remains to be seen.
        EXPECT_EQ(f.WriteWordLabel(i).foreColor(), c.isWord ? kTextBack : rgb(0, 0, 0));
        // Ordering shows the text of what is no word; a word becomes a tile over its line.
        EXPECT_EQ(f.OrderLabel(i).isVisible(), !c.isWord);
        if (!c.isWord) {
            EXPECT_EQ(f.OrderLabel(i).backColor(), kTextBack);
        }
        EXPECT_EQ(f.ClickWordLine(i).isVisible(), c.isWord);
        EXPECT_EQ(f.WriteWordLine(i).isVisible(), c.isWord);
        EXPECT_EQ(f.OrderLine(i).isVisible(), c.isWord);
        EXPECT_FALSE(f.CurrentWordSenLine(i).isVisible());
        EXPECT_FALSE(f.BackLine(i).isVisible());
        for (const Label* shown : {&f.ClickWordLabel(i), &f.CurrentWordSenLabel(i),
                                   &f.WriteWordLabel(i), &f.BackLabel(i), &f.RecordWordLabel(i)}) {
            EXPECT_TRUE(shown->isVisible()) << shown->name().toStdString();
        }
    }
    // Tiles are numbered by word, not by token: "world" is token 8 but tile 2. An index into the
    // word labels must not be used for the tiles.
    EXPECT_EQ(f.TestWordCount.toVal(), 2);
    EXPECT_EQ(f.ShowClickLabel(1).caption(), QStringLiteral("Hello"));
    EXPECT_EQ(f.ShowClickLabel(2).caption(), QStringLiteral("world"));
    EXPECT_TRUE(f.ShowClickLabel(3).caption().isEmpty());
    // Laid out in their order under the sentence.
    EXPECT_TRUE(f.ShowClickLabel(1).isVisible());
    EXPECT_GT(f.ShowClickLabel(2).left(), f.ShowClickLabel(1).left());
}

TEST_F(SentenceWords, TheCopiesStandWhereSentenceBrowseStands) {
    Form1& f = laidOut({tokens({word(QStringLiteral("Read")), QStringLiteral(" "),
                                word(QStringLiteral("this")), QStringLiteral(".")})});
    // The size is changed on the sentence browse template alone, before the layout. A copy that
    // took its size from its own panel's template would fail the check for 24.
    f.SenWordLabel(0).setFontSize(24);
    show(f, 1);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const Label& master = f.SenWordLabel(i);
        EXPECT_EQ(master.fontSize(), 24);
        for (const Label* copy : {&f.ClickWordLabel(i), &f.CurrentWordSenLabel(i),
                                  &f.WriteWordLabel(i), &f.OrderLabel(i), &f.BackLabel(i)}) {
            SCOPED_TRACE(copy->name().toStdString());
            EXPECT_EQ(copy->caption(), master.caption());
            EXPECT_FLOAT_EQ(copy->left(), master.left());
            EXPECT_FLOAT_EQ(copy->top(), master.top());
            EXPECT_FLOAT_EQ(copy->width(), master.width());
            EXPECT_FLOAT_EQ(copy->height(), master.height());
            EXPECT_EQ(copy->fontSize(), 24);
        }
        // Each line runs level along the bottom edge of its word, from the left side to the right.
        // The positions hold for hidden lines too, as the blank and the full stop are checked here
        // as well.
        for (const Line* line : {&f.ClickWordLine(i), &f.WriteWordLine(i), &f.CurrentWordSenLine(i),
                                 &f.OrderLine(i), &f.BackLine(i)}) {
            SCOPED_TRACE(line->name().toStdString());
            EXPECT_FLOAT_EQ(line->x1(), master.left());
            EXPECT_FLOAT_EQ(line->x2(), right(master));
            EXPECT_FLOAT_EQ(line->y1(), bottom(master));
            EXPECT_FLOAT_EQ(line->y2(), bottom(master));
        }
        EXPECT_EQ(f.ClickWordLine(i).borderColor(), kCover);
    }
}

// One case per key-sentence display, each over the thirteen modes.
class NewWordMarkers : public SentenceWords, public ::testing::WithParamInterface<int> {};

// Token 3 carries the mark in its third field, while token 4 is the bare character "◆". Only the
// first is a new word; the second is plain text that happens to look the same.
TEST_P(NewWordMarkers, ANewWordTakesItsColourAndItsMarkerWhereTheModeShowsMarkers) {
    const QString record = tokens({word(QStringLiteral("A")), QStringLiteral(" "),
                                   word(QStringLiteral("giraffe"), true), QStringLiteral("◆")});
    const int keyMode = GetParam();
    for (int mode = 1; mode <= 13; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << ", ShowKeyMode " << keyMode);
        Form1& f = laidOut({record}, mode, keyMode);
        show(f, 1);
        // The marker needs both key mode 1 and one of these six modes: mode 4 with key mode 1
        // shows it, while mode 5 with key mode 1 or mode 4 with key mode 2 does not. The colour
        // depends on neither.
        const bool marker = keyMode == 1 && QList<int>({2, 4, 8, 9, 10, 11}).contains(mode);
        const Label& giraffe = f.SenWordLabel(3);
        EXPECT_EQ(giraffe.foreColor(), kNewWordColor);
        EXPECT_EQ(f.RecordWordLabel(3).foreColor(), kNewWordColor);
        EXPECT_EQ(f.KeyWordPicture(3).isVisible(), marker);
        // Not new, and a mark outside a word token: no colour, no marker.
        for (int other : {1, 4}) {
            EXPECT_EQ(f.SenWordLabel(other).foreColor(), f.SenWordLabel(0).foreColor());
            EXPECT_FALSE(f.KeyWordPicture(other).isVisible());
        }
        // Every marker stands under the middle of its label; in mode 11 level with its
        // bottom.
        const float r = f.DpiRatio;
        for (int i = 1; i <= 4; ++i) {
            const Label& label = f.SenWordLabel(i);
            // The label's position counts from the sentence panel, the marker's does not, so the
            // panel's own left is added. With the panel at 100, a label at 1000 that is 600 wide
            // and a ratio of 1, the marker stands at 100 + 1000 + 300 - 45 = 1355. Hidden markers
            // are placed as well.
            EXPECT_FLOAT_EQ(f.KeyWordPicture(i).left(),
                            f.SenModePicture.left() + label.left() + label.width() / 2 - 45 * r);
            EXPECT_FLOAT_EQ(f.KeyWordPicture(i).top(),
                            f.SenModePicture.top() + bottom(label) + (mode == 11 ? 0 : 15 * r));
            EXPECT_EQ(f.KeyWordPicture(i).backColor(), kTextBack);
        }
        platform::forms::Forms::reset();
    }
}

// Key modes 2 and 3 are run to show that no mode brings up a marker under them while the new word
// still keeps its colour.
INSTANTIATE_TEST_SUITE_P(ShowKeyMode, NewWordMarkers, ::testing::Values(1, 2, 3));

TEST_F(SentenceWords, TheMarkerIsASmallPictureOfTheDesign) {
    Form1& f = laidOut({tokens({word(QStringLiteral("new"), true)})});
    show(f, 1);
    const platform::forms::PictureBox& marker = f.KeyWordPicture(1);
    EXPECT_FALSE(marker.picture().isEmpty());
    // A marker loaded for a word must bring the template's picture with it; an empty one would
    // still count as visible in the other tests.
    EXPECT_EQ(marker.picture(), f.KeyWordPicture(0).picture());
    EXPECT_FLOAT_EQ(marker.width(), 90);
    EXPECT_FLOAT_EQ(marker.height(), 90);
    const QPixmap mark(marker.picture());
    // A picture that cannot be loaded gives a null pixmap of size 0 by 0, so this also proves that
    // the picture can be read. The control itself is square and is not fitted to the picture's 6
    // by 5 pixels.
    EXPECT_EQ(mark.size(), QSize(6, 5));
}

TEST_F(SentenceWords, TheNextSentenceStartsFromTheTemplateColourAndSize) {
    Form1& f = laidOut(
        {tokens({word(QStringLiteral("new"), true)}), tokens({word(QStringLiteral("old"))})});
    show(f, 1);
    // These two must hold before going on: if sentence 1 had not coloured and marked label 1, the
    // checks after sentence 2 would pass without proving anything.
    ASSERT_EQ(f.SenWordLabel(1).foreColor(), kNewWordColor);
    ASSERT_TRUE(f.KeyWordPicture(1).isVisible());
    // Both sentences use the same label 1. The odd size stands for any change left on it, which
    // the next layout must overwrite from the template.
    f.SenWordLabel(1).setFontSize(30);
    show(f, 2);
    EXPECT_EQ(f.SenWordLabel(1).foreColor(), f.SenWordLabel(0).foreColor());
    EXPECT_EQ(f.SenWordLabel(1).fontSize(), f.SenWordLabel(0).fontSize());
    EXPECT_EQ(f.RecordWordLabel(1).foreColor(), f.SenWordLabel(0).foreColor());
    EXPECT_FALSE(f.KeyWordPicture(1).isVisible());
}

// Three tokens are laid out and counted, but none is a word, so the two counts part: SenWordCount
// is 3 and TestWordCount 0. Code that works on the tiles has to cope with none at all.
TEST_F(SentenceWords, ASentenceWithoutWordsGivesNoTile) {
    Form1& f = laidOut({tokens({QStringLiteral("123"), QStringLiteral(" "), QStringLiteral("!")})});
    show(f, 1);
    EXPECT_EQ(f.SenWordCount.toVal(), 3);
    EXPECT_EQ(f.TestWordCount.toVal(), 0);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(f.ShowClickLabel(k).caption().isEmpty()) << k;
        EXPECT_FALSE(f.WriteWordLine(k).isVisible()) << k;
    }
}

TEST_F(SentenceWords, TheTilesTheNoticeAndTheIconFollowTheLastToken) {
    // Sentence 1 has six tokens, three of them words. Sentence 2 has none, so whatever is placed
    // after the last token must fall back on the template at index 0.
    const QStringList records = {
        tokens({word(QStringLiteral("Tiles")), QStringLiteral(" "), word(QStringLiteral("begin")),
                QStringLiteral(" "), word(QStringLiteral("below")), QStringLiteral(".")}),
        withEnglish(QString())};
    for (int mode = 1; mode <= 13; ++mode) {
        SCOPED_TRACE(mode);
        Form1& f = laidOut(records, mode);
        for (int sentence : {1, 2}) {
            show(f, sentence);
            const float r = f.DpiRatio;
            // The last token, or the templates for a sentence without any.
            const int n = sentence == 1 ? 6 : 0;
            EXPECT_EQ(f.SenWordCount.toVal(), n);
            const Label& last = f.SenWordLabel(n);
            // The distance is taken from the ordering copy of the last token, not from the
            // sentence browse label, so the copies must be placed before the tiles. Only the
            // tiles' template is checked here.
            EXPECT_FLOAT_EQ(f.ShowClickLabel(0).top(), bottom(f.OrderLabel(n)) + 140 * r);
            EXPECT_FLOAT_EQ(f.Picture7(42).top(), -800);
            EXPECT_FLOAT_EQ(f.Picture7(42).left(), right(last) + 30 * r);
            const platform::forms::Image& icon = f.IconImage(28);
            EXPECT_FLOAT_EQ(icon.left(), right(last) + 30 * r);
            // The icon is centred on the last label and then raised by 15, which is not scaled by
            // DpiRatio. For a label at 600 that is 300 high and an icon 240 high this gives 600 +
            // 150 - 120 - 15 = 615.
            EXPECT_FLOAT_EQ(icon.top(), last.top() + last.height() / 2 - icon.height() / 2 - 15);
            EXPECT_EQ(f.TestWordCount.toVal(), sentence == 1 ? 3 : 0);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(SentenceWords, TheSubtitleLabelsStandInOneRowAndStayHidden) {
    // The trailing "x" matters: a text ending in its number would not wrap, and sentence browse
    // would then keep one row like the subtitle. Thirty words with a blank after each make 60
    // tokens.
    QStringList list;
    for (int k = 1; k <= 30; ++k) {
        list << word(QStringLiteral("subtitle%1x").arg(k)) << QStringLiteral(" ");
    }
    Form1& f = laidOut({tokens(list)});
    show(f, 1);
    auto& subtitles = form15().Label1;
    const int n = static_cast<int>(f.SenWordCount.toVal());
    ASSERT_EQ(n, 60);
    // Sentence browse wraps this sentence; the subtitle row does not.
    EXPECT_GT(f.SenWordLabel(n).top(), f.SenWordLabel(1).top());
    EXPECT_FLOAT_EQ(subtitles(1).left(), right(subtitles(0)));
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(subtitles(k).caption(), f.SenWordLabel(k).caption());
        EXPECT_FLOAT_EQ(subtitles(k).top(), subtitles(0).top());
        EXPECT_FALSE(subtitles(k).isVisible());
        if (k > 1) {
            EXPECT_FLOAT_EQ(subtitles(k).left(), right(subtitles(k - 1)));
        }
    }
    // The width runs from the left of the first label to the right of the last, without the
    // template's own width. It is wider than the sentence panel here, which a wrapped row could
    // not be.
    EXPECT_FLOAT_EQ(f.SubtitleLineWidth.toVal(), right(subtitles(n)) - subtitles(1).left());
    EXPECT_GT(f.SubtitleLineWidth.toVal(), f.SenModePicture.width());
}

TEST_F(SentenceWords, TheVoicePanelWrapsAtItsOwnMarginWithoutAGap) {
    const QString record = tokens({word(QStringLiteral("Voice")), word(QStringLiteral("panel")),
                                   word(QStringLiteral("words")), QStringLiteral("!")});
    Form1& f = laidOut({record}, 6);
    // The first layout, at the design width, gives the position of the third word from which the
    // narrowed width is worked out.
    show(f, 1);
    const Label& first = f.RecordWordLabel(1);
    EXPECT_FLOAT_EQ(first.left(), right(f.RecordWordLabel(0)));
    EXPECT_FLOAT_EQ(f.RecordWordLabel(2).left(), right(first));
    // Narrowed so that the third word passes the margin by one twip.
    f.VoiceModePicture.setWidth(right(f.RecordWordLabel(3)) - 1 + 500 * f.DpiRatio);
    show(f, 1);
    // The voice panel's margin lies 500 scaled units inside its right edge, where sentence browse
    // uses 300. The third word ends one twip past it and goes back to the left of the first.
    EXPECT_FLOAT_EQ(f.RecordWordLabel(3).left(), first.left());
    EXPECT_FLOAT_EQ(f.RecordWordLabel(3).top(), bottom(f.RecordWordLabel(2)));
    // Punctuation past the margin stays on its row.
    f.VoiceModePicture.setWidth(right(f.RecordWordLabel(4)) - 1 + 500 * f.DpiRatio);
    // The third word starts a row at this narrower width too, so the "!" after it keeps the right
    // edge just measured and passes the new margin by one twip.
    show(f, 1);
    EXPECT_FLOAT_EQ(f.RecordWordLabel(4).top(), f.RecordWordLabel(3).top());
    // Sentence browse keeps its own rows.
    EXPECT_FLOAT_EQ(f.SenWordLabel(3).top(), f.SenWordLabel(1).top());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(f.RecordWordLabel(i).isVisible()) << i;
        EXPECT_EQ(f.RecordWordLabel(i).caption(), f.SenWordLabel(i).caption()) << i;
    }
}

TEST_F(SentenceWords, TheLayoutGrowsTheWordArraysToTheSentence) {
    Form1& f = withLesson({words(5), words(2)});
    // Before the first show only the template exists. The window comes straight from withLesson,
    // so the growth seen below is the layout's own work.
    ASSERT_EQ(f.SenWordLabel.ubound(), 0);
    show(f, 1);
    EXPECT_EQ(f.SenWordCount.toVal(), 5);
    EXPECT_EQ(f.TestWordCount.toVal(), 5);
    // The arrays hold labels, lines and pictures, one of them on another form, so they are listed
    // through their common base. They must grow together: the layout uses one index for a token in
    // all the panels, and an array left short would lack the member for the last token.
    for (const platform::forms::ControlArrayBase* array :
         std::initializer_list<const platform::forms::ControlArrayBase*>{
             &f.SenWordLabel, &f.KeyWordPicture, &f.RecordWordLabel, &f.ClickWordLabel,
             &f.ClickWordLine, &f.WriteWordLabel, &f.WriteWordLine, &f.SenTipLabel,
             &form15().Label1, &f.CurrentWordSenLabel, &f.CurrentWordSenLine, &f.OrderLabel,
             &f.OrderLine, &f.BackLabel, &f.BackLine, &f.ShowClickLabel}) {
        EXPECT_EQ(array->ubound(), 5) << array->name().toStdString();
    }
    EXPECT_EQ(f.SenWordLabel(5).caption(), QStringLiteral("w5"));
}

}  // namespace
}  // namespace Didede
