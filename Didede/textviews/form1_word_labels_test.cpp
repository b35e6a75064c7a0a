// The lesson opening's sentence rows and full-text word labels: numbering through the lesson, the
// plain English, speakers, note and key marks, new words by the new-word display, key-sentence
// backgrounds, reuse of the labels of longer lessons, and the longest-sentence measure.
#include "Didede/textviews/textviews_fixture.h"

namespace Didede {
namespace {

using platform::forms::rgb;
using WordLabels = TextViewTest;

// Numbers run on across sentences, and each sentence adds one end label after its tokens: Good,
// blank, morning are 1 to 3 with end 4, then Hi and the full stop are 5 and 6 with end 7. Code
// that steps from one sentence to the next has to count that extra label.
TEST_F(WordLabels, LabelsAreNumberedThroughTheLessonWithOneEndLabelPerSentence) {
    Sentence first;
    first.tokens = {word(QStringLiteral("Good")), QStringLiteral(" "),
                    word(QStringLiteral("morning"))};
    Sentence second;
    second.tokens = {word(QStringLiteral("Hi")), QStringLiteral(".")};
    second.chinese = QStringLiteral("嗨。");
    Form1& f = openLesson({first, second});
    // The empty fourth entry only keeps the list aligned with the label numbers; label 4 is an end
    // label and is not compared with it.
    const QStringList captions = {QStringLiteral("Good"),    QStringLiteral(" "),
                                  QStringLiteral("morning"), QString(),
                                  QStringLiteral("Hi"),      QStringLiteral(".")};
    for (int k : {1, 2, 3, 5, 6}) {
        EXPECT_EQ(f.AllWordTextLabel(k).caption(), captions[k - 1]) << k;
        EXPECT_TRUE(f.AllWordTextLabel(k).autoSize()) << k;
    }
    for (int k : {4, 7}) {
        EXPECT_TRUE(f.AllWordTextLabel(k).caption().startsWith(QLatin1Char('#'))) << k;
        // An end label holds data in its caption, so it has a fixed narrow width and stays hidden;
        // sized to its text, it would be as wide as the fields it carries.
        EXPECT_FALSE(f.AllWordTextLabel(k).autoSize()) << k;
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(k).width(), 15 * f.DpiRatio) << k;
        EXPECT_FALSE(f.AllWordTextLabel(k).isVisible()) << k;
    }
    // The caption begins with the Chinese between two # signs, so a reader of these fields depends
    // on that order.
    EXPECT_TRUE(f.AllWordTextLabel(7).caption().startsWith(QStringLiteral("#嗨。#")));
    // Three tokens and an end, then two tokens and an end: the count includes the end labels.
    EXPECT_EQ(f.AllWordCount.toVal(), 7);
    EXPECT_EQ(f.AllSenCount.toVal(), 2);
    // The plain English joins the surface texts with nothing between.
    EXPECT_EQ(f.EnglishTextLabel(1).caption(), QStringLiteral("Good morning"));
    EXPECT_EQ(f.Text2(1).text(), QStringLiteral("Good morning"));
    EXPECT_EQ(f.EnglishTextLabel(2).caption(), QStringLiteral("Hi."));
    EXPECT_EQ(f.ChineseTextLabel(2).caption(), QStringLiteral("嗨。"));
    EXPECT_EQ(f.AllChineseLabel(2).caption(), QStringLiteral("嗨。"));
    EXPECT_TRUE(f.HornImage(2).isVisible());
    EXPECT_EQ(f.EnglishTextLabel(2).left(), f.EnglishTextLabel(0).left());
}

// A colon is added to a speaker's name, while an empty name stays empty. A note of ordinary spaces
// counts as none, but full-width spaces count as text and show the icon. The key icon also depends
// on the lesson mode: in mode 1 a key sentence goes without it.
TEST_F(WordLabels, SpeakersNotesAndKeyMarksComeFromTheirFields) {
    const struct {
        const char* name;
        QString speaker, note;
        bool key;
        int lessonMode;
        QString caption;
        bool noteShown, keyShown;
    } cases[] = {
        {"speaker and note", QStringLiteral("Tom"), QStringLiteral("a note"), false, 0,
         QStringLiteral("Tom:"), true, false},
        {"no speaker, blank note", QString(), QStringLiteral("   "), false, 0, QString(), false,
         false},
        {"a note of full-width spaces", QString(), QStringLiteral(u"　　"), false, 0, QString(),
         true, false},
        {"key sentence", QString(), QString(), true, 0, QString(), false, true},
        {"key sentence in the key view", QString(), QString(), true, 1, QString(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sentence s = words(2);
        s.speaker = c.speaker;
        s.note = c.note;
        s.key = c.key;
        // The mode and the menu ticks are set before the lesson opens, because the opening decides
        // from them which icons to show.
        Form1& f = window();
        f.ShowLessonMode = c.lessonMode;
        // Key sentences marked by their icon (a first start highlights them instead).
        for (int i = 0; i <= 2; ++i) {
            form2().KeySenMode(i).setChecked(i == 0);
        }
        openLesson({s});
        EXPECT_EQ(f.CharLabel(1).caption(), c.caption);
        EXPECT_EQ(f.NoteImage(1).isVisible(), c.noteShown);
        EXPECT_EQ(f.KeyImage(1).isVisible(), c.keyShown);
        platform::forms::Forms::reset();
    }
}

// The empty third speaker is measured last, so the maximum must be kept by comparison and not
// simply overwritten by the latest width.
TEST_F(WordLabels, TheWidestSpeakerIsKeptAndAnEmptyOneIsMeasuredToo) {
    Sentence a = words(1);
    a.speaker = QStringLiteral("Li");
    Sentence b = words(1);
    b.speaker = QStringLiteral("Mr Green");
    Sentence c = words(1);
    Form1& f = openLesson({a, b, c});
    EXPECT_FLOAT_EQ(static_cast<float>(f.MaxCharLabelWidth.toVal()), f.CharLabel(2).width());
    EXPECT_GT(f.CharLabel(2).width(), f.CharLabel(1).width());
    EXPECT_EQ(f.CharLabel(3).caption(), QString());
    // This label has a caption and takes part in the measure, yet it is not visible.
    EXPECT_FALSE(f.CharLabel(1).isVisible());
}

// Exactly one of the menu items 3, 4 and 5 is ticked per case. Item 4 recolours the new word, item
// 3 shows its shape and leaves the colour alone, and item 5 does neither.
TEST_F(WordLabels, NewWordsTakeTheColourAndMarkerOfTheNewWordDisplay) {
    const struct {
        const char* name;
        int ticked;  // item of the new-word display menu
        bool shape;
        bool wordColour;
    } cases[] = {
        {"highlight", 4, false, true},
        {"not shown", 5, false, false},
        {"marker", 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = window();
        for (int item : {3, 4, 5}) {
            form2().nlf(item).setChecked(item == c.ticked);
        }
        f.WordColor = rgb(200, 0, 0);
        Sentence s;
        // The tokens become labels 1 to 3. The shapes share the labels' numbers, so the new word's
        // marker is WordShape(3).
        s.tokens = {word(QStringLiteral("Old")), QStringLiteral(", "),
                    word(QStringLiteral("new"), true)};
        openLesson({s});
        EXPECT_EQ(f.AllWordTextLabel(3).foreColor(), c.wordColour ? rgb(200, 0, 0) : rgb(2, 2, 2));
        EXPECT_EQ(f.WordShape(3).isVisible(), c.shape);
        for (int k : {1, 2}) {
            // Label 0 serves as the reference: words that are not new, and punctuation, keep its
            // colour in all three displays.
            EXPECT_EQ(f.AllWordTextLabel(k).foreColor(), f.AllWordTextLabel(0).foreColor()) << k;
            EXPECT_FALSE(f.WordShape(k).isVisible()) << k;
        }
        EXPECT_EQ(f.AllWordTextLabel(2).caption(), QStringLiteral(", "));
        platform::forms::Forms::reset();
    }
}

// The opaque run starts one label early, at the end label of the sentence before, and stops before
// the key sentence's own end label: 6 to 10 here, with 11 transparent. Only display 1 paints it in
// SenColor; displays 0 and 2 use the text area's own colour. In lesson mode 1 no label turns
// opaque.
TEST_F(WordLabels, AKeySentenceMakesItsLabelsAndTheEndBeforeItOpaque) {
    const struct {
        const char* name;
        const char* display;
        int lessonMode;
        bool opaque;
        bool highlight;
    } cases[] = {
        {"marker", "0", 0, true, false},
        {"highlight", "1", 0, true, true},
        {"not marked", "2", 0, true, false},
        {"highlight in the key view", "1", 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = window();
        f.TM25 = QString::fromLatin1(c.display);
        f.ShowLessonMode = c.lessonMode;
        f.SenColor = rgb(255, 255, 0);
        // A background unlike SenColor lets the check tell a highlighted label from one that is
        // merely opaque.
        f.AllWordTextPicture.setBackColor(rgb(250, 250, 250));
        Sentence key = words(2);  // w1, blank, w2, full stop
        key.key = true;
        openLesson({words(1), words(1), key});
        // Sentence 1: labels 1-2 and end 3; sentence 2: 4-5, end 6; sentence 3: 7-10, end 11.
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(f.AllWordTextLabel(k).backStyle(), 0) << k;
        }
        for (int k = 6; k <= 10; ++k) {
            EXPECT_EQ(f.AllWordTextLabel(k).backStyle(), c.opaque ? 1 : 0) << k;
            if (c.opaque) {
                EXPECT_EQ(f.AllWordTextLabel(k).backColor(),
                          c.highlight ? rgb(255, 255, 0) : rgb(250, 250, 250))
                    << k;
            }
        }
        EXPECT_EQ(f.AllWordTextLabel(11).backStyle(), 0);
        EXPECT_EQ(f.AllWordTextLabel(0).backStyle(), 0);
        platform::forms::Forms::reset();
    }
}

// The label arrays grow to the longest lesson opened and are not cut back, so their count says
// nothing about the current lesson; AllWordCount does. Labels beyond it must be hidden, or words
// of the longer lesson would stay on the canvas.
TEST_F(WordLabels, AShorterLessonReusesTheLabelsOfALongerOne) {
    // 800 labels: 100 sentences of 7 tokens and an end label each; then 500: 100 of 4.
    std::vector<Sentence> longer(100, words(3));
    // Three words make six tokens with the blanks and the full stop; the added blank makes seven,
    // and the end label eight, times 100 sentences.
    for (Sentence& s : longer) {
        s.tokens << QStringLiteral(" ");
    }
    Form1& f = openLesson(longer);
    ASSERT_EQ(f.AllWordCount.toVal(), 800);
    // One more than the labels in use, because label 0 exists as well.
    EXPECT_EQ(f.AllWordTextLabel.count(), 801);
    f.AllWordTextLabel(650).setCaption(QStringLiteral("marked"));
    openLesson(std::vector<Sentence>(100, words(2)), course(1), 2);
    EXPECT_EQ(f.AllWordCount.toVal(), 500);
    EXPECT_EQ(f.AllWordTextLabel.count(), 801);
    EXPECT_EQ(f.WordShape.count(), 801);
    EXPECT_EQ(f.PictureClickLabel.count(), 801);
    for (int k = 501; k <= 800; ++k) {
        EXPECT_FALSE(f.AllWordTextLabel(k).isVisible()) << k;
    }
    // Label 650 lies in the unused part, 501 to 800. Its caption survives, so leftover labels are
    // hidden without being cleared, and their text must not be taken for part of the lesson.
    EXPECT_EQ(f.AllWordTextLabel(650).caption(), QStringLiteral("marked"));
}

TEST_F(WordLabels, ADamagedEnglishFieldStillEndsWithOneEndLabel) {
    // The first record's English has no caret and so yields no tokens. Its end label is number 1,
    // and the sound record follows with w1 at 2, the full stop at 3 and its end at 4.
    writeLesson(course(1), 1,
                lessons::joinRecords({QStringLiteral("no carets#中文#1#2#"), recordOf(words(1))}));
    writeSound(course(1), 1);
    Form1& f = window();
    // The course and the lesson number are set first, since LoadData takes no arguments.
    f.CurrentBook = course(1);
    f.LessonIndex = 1;
    f.LoadData();
    EXPECT_TRUE(f.AllWordTextLabel(1).caption().startsWith(QLatin1Char('#')));
    EXPECT_EQ(f.AllWordTextLabel(2).caption(), QStringLiteral("w1"));
    EXPECT_EQ(f.AllWordCount.toVal(), 4);
}

// The count is one more than the sentence's tokens: three words give six tokens and a count of 7,
// two words four tokens and 5. Only a larger count replaces the kept one, so of the equal
// sentences 2 and 3 the index stays at 2.
TEST_F(WordLabels, TheLongestSentenceIsTheFirstWithTheMostTokens) {
    const struct {
        const char* name;
        std::vector<int> words;  // words per sentence (each followed by a blank, then ".")
        int index, count;
    } cases[] = {
        {"ties keep the earlier", {2, 3, 3}, 2, 7},
        {"all equal", {2, 2}, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Sentence> sentences;
        for (int n : c.words) {
            sentences.push_back(words(n));
        }
        Form1& f = openLesson(sentences);
        EXPECT_EQ(f.LongestSenIndex.toVal(), c.index);
        EXPECT_EQ(f.LongestSenWordCount.toVal(), c.count);
        platform::forms::Forms::reset();
    }
    // No field with more than one "^": nothing counts.
    writeLesson(course(1), 1, lessons::joinRecords({QStringLiteral("^#中文#1#2#")}));
    Form1& f = window();
    f.CurrentBook = course(1);
    f.LessonIndex = 1;
    f.LoadData();
    // Index 0 stands for no longest sentence, as sentences are numbered from 1; code that uses it
    // as a label number would reach label 0.
    EXPECT_EQ(f.LongestSenIndex.toVal(), 0);
    EXPECT_EQ(f.LongestSenWordCount.toVal(), 0);
}

}  // namespace
}  // namespace Didede
