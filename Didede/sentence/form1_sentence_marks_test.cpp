// The counters of every panel, the underline of the current sentence in the full text and on the
// page with SenWordOffset, the word-level hint beside the dictation input, the hooks and the video
// area.
#include <functional>

#include "Didede/sentence/sentence_fixture.h"
#include "Didede/video/form26.h"

namespace Didede {
namespace {

using SentenceMarks = SentenceTest;

// ShowSentenceMarks composes the text once in Label1(9) and copies that caption to the other five,
// so comparing all six with one repeated string shows up a panel missing from the copy loop.
QStringList counters(Form1& f) {
    QStringList all;
    for (int i : {9, 83, 10, 43, 71, 20}) {
        all << f.Label1(i).caption();
    }
    return all;
}

TEST_F(SentenceMarks, EveryCounterShowsThePlaceInTheLessonOrInTheOrder) {
    Form1& f = withPlainLesson(12);
    show(f, 3);
    EXPECT_EQ(counters(f), QStringList(6, QStringLiteral("3 / 12")));
    // A sorted order: the place in the order, whatever the sentence's number.
    for (int n : {7, 3, 12, 1, 2, 4, 5, 6, 8, 9, 10, 11}) {
        // Each item is a sort key, a star and the sentence number: index 0 holds "k00*7", index 1
        // "k01*3", index 2 "k02*12". The two-digit padding keeps the keys in insertion order even
        // as text, where an unpadded "k10" would come before "k2".
        f.List4.addItem(
            QStringLiteral("k%1*%2").arg(f.List4.listCount(), 2, 10, QLatin1Char('0')).arg(n));
    }
    // With om at 1 the counter takes the sentence's own number f; with another number it takes
    // List4Index + 1. Sentence 7 stands at index 0 and so reads 1, sentence 12 at index 2 and so
    // reads 3.
    f.om = 4;
    show(f, 7);
    EXPECT_EQ(counters(f), QStringList(6, QStringLiteral("1 / 12")));
    show(f, 12);
    EXPECT_EQ(counters(f), QStringList(6, QStringLiteral("3 / 12")));
}

// Two words, a comma and a word in sentence 1; three words and a full stop in sentences 2 and 3.
QStringList threeSentences() {
    // Every sentence adds one closing boundary label after its words, so the lesson comes to 3 +
    // 1, 4 + 1 and 4 + 1 labels, 14 in all. The expected line numbers and offsets in the tests
    // below rest on these lengths.
    return {
        SentenceTest::sentence(
            {QStringLiteral("Hello"), QStringLiteral(","), QStringLiteral("Tom")},
            QStringLiteral("你好，汤姆"), QStringLiteral("1"), QStringLiteral("2")),
        SentenceTest::sentence(
            {QStringLiteral("I"), QStringLiteral("am"), QStringLiteral("Amy"), QStringLiteral(".")},
            QStringLiteral("我是艾米。"), QStringLiteral("2"), QStringLiteral("3")),
        SentenceTest::sentence({QStringLiteral("Good"), QStringLiteral("bye"),
                                QStringLiteral("now"), QStringLiteral("!")},
                               QStringLiteral("再见！"), QStringLiteral("3"), QStringLiteral("4"))};
}

TEST_F(SentenceMarks, TheSentenceIsUnderlinedInTheTextAndOnTheClickReadPage) {
    // Labels: 1 Hello, 2 ",", 3 Tom, 4 end; 5 I, 6 am, 7 Amy, 8 ".", 9 end; 10-13, 14 end.
    const struct {
        const char* name;
        QString course;
        int sentence;
        // The page list is shorter because a page line shows only where its PictureClickLabel is
        // visible, which leaves out the punctuation and the boundary labels. It is empty when the
        // course name lacks "点读版".
        QList<int> lines, pageLines;
        int offset;
    } cases[] = {
        {"first sentence, click-read", QStringLiteral("三年级上册点读版"), 1, {1, 2, 3}, {1, 3}, 0},
        {"middle sentence, click-read",
         QStringLiteral("三年级上册点读版"),
         2,
         {4, 5, 6, 7, 8},
         {5, 6, 7},
         4},
        {"last sentence, click-read",
         QStringLiteral("三年级上册点读版"),
         3,
         {9, 10, 11, 12, 13},
         {10, 11, 12},
         9},
        {"first sentence, another course", QStringLiteral("成人英语"), 1, {1, 2, 3}, {}, 0},
        {"last sentence, another course",
         QStringLiteral("成人英语"),
         3,
         {9, 10, 11, 12, 13},
         {},
         9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = withLesson(threeSentences());
        loadWordLabels(f);
        // The cases count on 14 labels, so a different number stops the test here and does not
        // show up as a string of wrong line lists.
        ASSERT_EQ(f.AllWordCount.toVal(), 14);
        f.CurrentBook = c.course;
        // Underlines of another sentence are gone afterwards.
        show(f, c.sentence == 1 ? 2 : 1);
        f.PictureClickLine(13).setVisible(true);
        show(f, c.sentence);
        EXPECT_EQ(shownLines(f, false), c.lines);
        EXPECT_EQ(shownLines(f, true), c.pageLines);
        EXPECT_EQ(f.SenWordOffset.toVal(), c.offset);
        platform::forms::Forms::reset();
    }
}

TEST_F(SentenceMarks, WithoutItsBoundaryLabelNothingIsUnderlined) {
    Form1& f = withLesson(threeSentences());
    loadWordLabels(f);
    // With 9 labels the boundaries found are 4 and 9. Sentence 3 has no third one, so
    // SentenceEndLabel gives 0, UnderlineSentenceWords gives -1 and the offset keeps its starting
    // value, 9 + 1 = 10.
    f.AllWordCount = 9;  // the labels of sentences 1 and 2 only
    show(f, 2);
    show(f, 3);
    EXPECT_TRUE(shownLines(f, false).isEmpty());
    EXPECT_EQ(f.SenWordOffset.toVal(), 10);
}

// The boundary labels are kept between calls and searched again only when the caption revision or
// the label count differs. The cases change captions, counts, controls and lines between two
// sentence changes, where a list kept too long would underline the wrong words.
TEST_F(SentenceMarks, EachChangeOfSentenceUnderlinesWhatTheLabelsHoldThen) {
    // Labels of threeSentences(): 1-3, 4 end; 5-8, 9 end; 10-13, 14 end.
    const struct {
        const char* name;
        std::function<void(SentenceTest&, Form1&)> between;  // runs between two sentence changes
        int sentence;
        QList<int> lines, pageLines;
        int offset;
    } cases[] = {
        {"lines shown by other code",
         [](SentenceTest&, Form1& f) {
             f.AllWordLine(2).setVisible(true);
             f.PictureClickLine(2).setVisible(true);
         },
         2,
         {4, 5, 6, 7, 8},
         {5, 6, 7},
         4},
        {"a line past the last label stays as it is",
         [](SentenceTest&, Form1& f) { f.AllWordLine.load(15).setVisible(true); },
         3,
         {9, 10, 11, 12, 13, 15},
         {10, 11, 12},
         9},
        {"another lesson, shorter sentences first",
         [](SentenceTest& t, Form1& f) {
             // The first sentence now closes at label 2 and the second at 5, so the walk covers 4,
             // 3 and 2. With the old boundaries 4 and 9 it would start from label 8.
             t.reload(f, {SentenceTest::sentence({QStringLiteral("Hi")}, QStringLiteral("嗨"),
                                                 QStringLiteral("1"), QStringLiteral("2")),
                          SentenceTest::plain(2), SentenceTest::plain(3)});
         },
         2,
         {2, 3, 4},
         {3},
         2},
        {"a caption changed into a boundary",
         [](SentenceTest&, Form1& f) { f.AllWordTextLabel(6).setCaption(QStringLiteral("#x#")); },
         3,
         {6, 7, 8},
         {6, 7},
         6},
        {"fewer labels counted",
         [](SentenceTest&, Form1& f) { f.AllWordCount = 9; },
         2,
         {4, 5, 6, 7, 8},
         {5, 6, 7},
         4},
        {"labels counted again",
         [](SentenceTest&, Form1& f) {
             // Showing sentence 3 with 9 labels leaves a boundary list of only two entries. No
             // caption changes when the count goes back to 14, so the count alone must bring about
             // the new search.
             f.AllWordCount = 9;
             show(f, 3);
             f.AllWordCount = 14;
         },
         3,
         {9, 10, 11, 12, 13},
         {10, 11, 12},
         9},
        {"labels unloaded and made again",
         [](SentenceTest& t, Form1& f) {
             // The labels and both kinds of line are removed and the same lesson loaded again:
             // equal texts, but new controls that must be underlined like the first ones.
             for (int k = 1; k <= 14; ++k) {
                 f.AllWordTextLabel.unload(k);
                 f.AllWordLine.unload(k);
                 f.PictureClickLine.unload(k);
             }
             t.reload(f, threeSentences());
         },
         1,
         {1, 2, 3},
         {1, 3},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = withLesson(threeSentences());
        loadWordLabels(f);
        f.CurrentBook = QStringLiteral("三年级上册点读版");
        show(f, 1);
        show(f, 3);
        c.between(*this, f);
        // For the caption changed at label 6, the boundaries become 4, 6, 9 and 14. Sentence 3
        // then closes at 9, and the walk shows 8, 7 and 6 and stops there, with offset 6.
        show(f, c.sentence);
        QList<int> lines = shownLines(f, false);
        if (f.AllWordLine(15).isVisible()) {
            lines << 15;
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(shownLines(f, true), c.pageLines);
        EXPECT_EQ(f.SenWordOffset.toVal(), c.offset);
        platform::forms::Forms::reset();
    }
}

TEST_F(SentenceMarks, TheWordLevelHintStandsBesideTheDictationInputInMode4) {
    const struct {
        int mode;
        const char* hint;
        // `before` is whether the strip is already out when the sentence changes. `shown` serves
        // only the failure message, since the strip ends hidden in every case.
        bool before, shown;
    } cases[] = {{4, "1", false, true},
                 {4, "0", false, false},
                 {2, "1", false, false},
                 {4, "0", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.hint << " " << c.before);
        Form1& f = withPlainLesson(2);
        // No word labels (the sentence-word arrays end at their templates): no word is being
        // written.
        f.SenWordLabel.setMaxIndex(0);
        f.ModeIndex = c.mode;
        f.TM50 = QString::fromLatin1(c.hint);
        f.move(1500, 900);
        f.SenModePicture.move(3000, 600);
        f.WriteWordText.move(400, 2000, 1500, 330);
        if (c.before) {
            form26().show(&f);
        } else {
            form26().hide();
        }
        show(f, 1);
        Form26& hint = form26();
        // The routine shows the strip where `shown`, placed beside the input; with no word being
        // written yet (the word step places the input over one) the input and the strip stay out
        // of sight.
        EXPECT_FALSE(hint.isVisible()) << c.shown;
        EXPECT_FALSE(f.WriteWordText.isVisible());
        // The position adds up the window, the panel and the input, then a gap of 15, expected
        // here at a DpiRatio of 1.
        EXPECT_FLOAT_EQ(hint.left(), 1500 + 3000 + 400 + 15);
        // 165 is half the input's height of 330: the strip is centred on the input's middle line.
        EXPECT_FLOAT_EQ(hint.top(), 900 + 600 + 2000 + 165 - hint.height() / 2);
        platform::forms::Forms::reset();
    }
}

TEST_F(SentenceMarks, TheViewOfModes1And3StaysWhereTheUserLeftIt) {
    const struct {
        int mode;
        // `scroll` is whether SetPictureScroll moves MainPicture, skipped in mode 3; `allSen` is
        // whether AllSen moves AllWordMainPicture, skipped in mode 1.
        bool scroll, allSen;
    } cases[] = {{1, true, false}, {3, false, true}, {2, true, true}, {13, true, true}};
    // A float holds this whole number exactly, so the plain comparison below is reliable: an
    // untouched canvas compares equal, and a different top means it was moved.
    constexpr float kLeft = -99999;  // where the user left each canvas
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Form1& f = withPlainLesson(2);
        loadWordLabels(f);
        f.ModeIndex = c.mode;
        // Both canvases taller than their views, scrolled far from the sentence.
        f.MainPicture.setHeight(200000);
        f.AllWordMainPicture.setHeight(200000);
        f.MainPicture.setTop(kLeft);
        f.AllWordMainPicture.setTop(kLeft);
        show(f, 2);
        EXPECT_EQ(f.MainPicture.top() != kLeft, c.scroll);
        EXPECT_EQ(f.AllWordMainPicture.top() != kLeft, c.allSen);
        platform::forms::Forms::reset();
    }
}

TEST_F(SentenceMarks, TheWordModesTakeTheChineseOfSentenceBrowse) {
    Form1& f = withPlainLesson(2);
    show(f, 2);
    EXPECT_EQ(f.WriteWordChineseLabel.caption(), QStringLiteral("句子2"));
    EXPECT_FLOAT_EQ(f.WriteWordChineseLabel.width(), f.SenChineseLabel.width());
    EXPECT_FLOAT_EQ(f.WriteWordChineseLabel.height(), f.SenChineseLabel.height());
    // The dictation's line sits 30 below that of sentence browse, while recall's keeps the same
    // top.
    EXPECT_FLOAT_EQ(f.WriteWordChineseLabel.top(), f.SenChineseLabel.top() + 30);
    EXPECT_EQ(f.ClickWordChineseLabel.caption(), QStringLiteral("句子2"));
    EXPECT_FLOAT_EQ(f.ClickWordChineseLabel.width(), f.SenChineseLabel.width());
    EXPECT_FLOAT_EQ(f.ClickWordChineseLabel.top(), f.SenChineseLabel.top());
}

TEST_F(SentenceMarks, TheVideoAreaFillsThePanelAboveItsBar) {
    Form1& f = withPlainLesson(2);
    f.VideoModePicture.setHeight(6001);
    f.Picture4.setHeight(600);
    f.Picture9.setHeight(2001);
    show(f, 1);
    // The bar and a margin of 520 come off the panel: 4881 is left for the video area, and the
    // picture's top comes to 1500.
    EXPECT_FLOAT_EQ(f.Picture8.height(), 6001 - 600 - 520);
    // 4881 \ 2 = 2440 and 2001 \ 2 = 1000, the remainders dropped.
    EXPECT_FLOAT_EQ(f.Picture9.top(), 2440 - 1000 + 60);
}

}  // namespace
}  // namespace Didede
