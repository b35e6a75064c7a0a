// The sentence texts of every panel, the note, the dictation reset, the marks of dictated
// sentences, the wrap of long sentences and the rows of the panels.
#include <algorithm>
#include <cmath>

#include "Didede/menus/form2.h"
#include "Didede/sentence/sentence_fixture.h"
#include "Didede/video/form15.h"

namespace Didede {
namespace {

using SentenceTexts = SentenceTest;

TEST_F(SentenceTexts, TheTextsGoIntoEveryPanel) {
    // Sentence 2 is the one shown, with a plain sentence before it, so texts taken from a fixed
    // first sentence instead of from index f would not match.
    Form1& f = withLesson(
        {plain(1), sentence({QStringLiteral("Good"), QStringLiteral("morning")},
                            QStringLiteral("早上好"), QStringLiteral("2"), QStringLiteral("3"))});
    show(f, 2);
    EXPECT_EQ(f.SenEnglishTextLabel.caption(), QStringLiteral("Good morning"));
    EXPECT_EQ(f.VoiceEnglishTextLabel.caption(), QStringLiteral("Good morning"));
    // SenChineseLabel is filled first, from ChineseTextLabel(f), and the other four captions are
    // copied from it. A copy made before that step would still hold the previous sentence's
    // Chinese.
    for (const QString& chinese :
         {f.SenChineseLabel.caption(), form15().Label2.caption(), f.MiniChineseTextLabel.caption(),
          f.VoiceChineseTextLabel.caption(), f.Label1(69).caption()}) {
        EXPECT_EQ(chinese, QStringLiteral("早上好"));
    }
    EXPECT_TRUE(f.MiniChineseTextLabel.autoSize());
    // StartSenIndex takes the value of f, the 1-based sentence number, so it must follow the
    // sentence shown and not stay at the lesson's start.
    EXPECT_EQ(f.StartSenIndex.toVal(), 2);
}

TEST_F(SentenceTexts, FreeSpellingShowsTheEnglishMaskedOrInClear) {
    Form1& f = withPlainLesson(2);
    // With 0 the routine leaves the text to SetWriteSenEnglishLabel and puts the opposite action
    // on the menu item: the masked state offers to show the English, the clear state below offers
    // to hide it.
    f.WriteEnglishCheck = 0;
    show(f, 2);
    // Only a difference from the clear text is asked for, so the form of the mask can change
    // without touching this test.
    EXPECT_NE(f.RichTextBox2.text(), f.SenEnglishTextLabel.caption()) << "masked";
    EXPECT_EQ(f.RichTextBox2.fontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(form2().SetEnglishText.caption(), QStringLiteral("显示英文"));

    f.WriteEnglishCheck = 1;
    // The mask's font is put back by hand because the routine goes to Arial under two conditions
    // together: WriteEnglishCheck is 1 and this label is in Times New Roman. The label's font
    // decides for RichTextBox2 as well, as both are changed in the same branch.
    f.WriteSenEnglishLabel.setFontName(QStringLiteral("Times New Roman"));
    show(f, 2);
    EXPECT_EQ(f.RichTextBox2.text(), f.SenEnglishTextLabel.caption()) << "in clear";
    EXPECT_EQ(form2().SetEnglishText.caption(), QStringLiteral("隐藏英文"));
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), QStringLiteral("Sentence 2"));
    EXPECT_EQ(f.RichTextBox2.text(), QStringLiteral("Sentence 2"));
    EXPECT_EQ(f.WriteSenEnglishLabel.fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(f.RichTextBox2.fontName(), QStringLiteral("Arial"));
    // Another font stays; the box lies over the label.
    f.WriteSenEnglishLabel.setFontName(QStringLiteral("Verdana"));
    // WriteEnglishCheck is still 1 here, so the font name is the one condition that fails, and a
    // font other than the mask's survives the change of sentence.
    show(f, 1);
    EXPECT_EQ(f.WriteSenEnglishLabel.fontName(), QStringLiteral("Verdana"));
    EXPECT_FLOAT_EQ(f.RichTextBox2.top(), f.WriteSenEnglishLabel.top());
    EXPECT_FLOAT_EQ(f.RichTextBox2.left(), f.WriteSenEnglishLabel.left());
    EXPECT_FLOAT_EQ(f.RichTextBox2.height(), f.WriteSenEnglishLabel.height());
    // The box is 60 twips wider than the label it covers; the routine scales that by DpiRatio, so
    // the bare 60 holds for a ratio of 1.
    EXPECT_FLOAT_EQ(f.RichTextBox2.width(), f.WriteSenEnglishLabel.width() + 60);
}

TEST_F(SentenceTexts, AnEmptyNoteShowsTheAddNotePromptWhileTheChineseShows) {
    // The prompt needs the Chinese switched on and a note that is empty after trimming. Two blanks
    // trim to nothing and bring the prompt, an empty note with the Chinese off does not, and a
    // real note loses its outer blanks in both note boxes.
    const struct {
        QString note;
        int chinese;
        QString shown;
        bool prompt;
    } cases[] = {
        {QStringLiteral("  "), 1, QString(), true},
        {QString(), 0, QString(), false},
        {QStringLiteral(" Say it twice. "), 1, QStringLiteral("Say it twice."), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note.toStdString());
        Form1& f = withLesson({withField(plain(1), 4, c.note)});
        f.SenChineseCheck = c.chinese;
        // The prompt starts in the opposite state, so a case passes only if the routine sets the
        // visibility itself, to hide as well as to show.
        f.NoneNotePicture.setVisible(!c.prompt);
        show(f, 1);
        EXPECT_EQ(f.SenNoteText.text(), c.shown);
        EXPECT_EQ(f.AllNoteText.text(), c.shown);
        EXPECT_EQ(f.NoneNotePicture.isVisible(), c.prompt);
        EXPECT_EQ(f.SenChineseLabel.isVisible(), c.chinese == 1);
        // Nothing may use f after this reset; the next pass binds a new reference through
        // withLesson.
        platform::forms::Forms::reset();
    }
}

TEST_F(SentenceTexts, TheDictationStartsAfresh) {
    Form1& f = withPlainLesson(3);
    // No word labels (the sentence-word arrays end at their templates): no word is being written.
    f.SenWordLabel.setMaxIndex(0);
    // The state is moved off its starting values first, as after a half-typed word with cues and
    // errors, since a fresh form could pass without any reset.
    f.WriteWordText.setText(QStringLiteral("hel"));
    f.WriteLetterCount = 2;
    f.CueStep = 3;
    f.WordCuePicture.setVisible(true);
    f.WrongCountLabel.setCaption(QStringLiteral("4"));
    f.SenFractionLabel.setCaption(QStringLiteral("60"));
    show(f, 3);
    EXPECT_TRUE(f.WriteWordText.text().isEmpty());
    EXPECT_EQ(f.WriteLetterCount.toVal(), 0);
    EXPECT_EQ(f.CueStep.toVal(), 0);
    EXPECT_FALSE(f.WordCuePicture.isVisible());
    EXPECT_EQ(f.WrongCountLabel.caption(), QStringLiteral("0"));
    EXPECT_EQ(f.NextCueCountLabel.caption(), QStringLiteral("0"));
    EXPECT_EQ(f.WordCueCountLabel.caption(), QStringLiteral("0"));
    EXPECT_EQ(f.SenFractionLabel.caption(), QStringLiteral("100"));
    EXPECT_EQ(f.WriteWordIndex.toVal(), 0);
    // Shown for the word step to place over the first word; with no word being written it stays
    // out of sight.
    EXPECT_FALSE(f.WriteWordText.isVisible());
}

TEST_F(SentenceTexts, DictatedSentencesAreMarkedInTheTestModes) {
    // Each mark has its own switch: Picture7(35) follows the score when WriteTestMode is 1,
    // Picture7(42) when BackTestSet(1) is checked. A score counts as present when its text is not
    // empty, whatever its value. In the test-mode cases "before" is the opposite of "mark", so an
    // untouched picture is noticed.
    const struct {
        const char* name;
        int testMode;
        bool backTest;
        QString score;
        bool before, mark;
    } cases[] = {
        {"dictation test, scored", 1, false, QStringLiteral("85"), false, true},
        {"dictation test, not scored", 1, false, QString(), true, false},
        {"practice keeps the mark", 0, false, QStringLiteral("85"), false, false},
        {"reverse dictation test, scored", 0, true, QStringLiteral("85"), false, true},
        {"reverse dictation test, not scored", 0, true, QString(), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = withLesson({withField(plain(1), 5, c.score)});
        f.WriteTestMode = c.testMode;
        form2().BackTestSet(1).setChecked(c.backTest);
        f.Picture7(35).setVisible(c.before);
        f.Picture7(42).setVisible(c.before);
        show(f, 1);
        // The picture whose mode is off must keep its earlier state. In the first case 35 turns
        // visible while 42 stays hidden, although the sentence has a score.
        EXPECT_EQ(f.Picture7(35).isVisible(), c.testMode == 1 ? c.mark : c.before);
        EXPECT_EQ(f.Picture7(42).isVisible(), c.backTest ? c.mark : c.before);
        platform::forms::Forms::reset();
    }
}

// The English label's one-line width W against the line width L: one line up to W = L, two lines
// one twip beyond, three lines from 45 twips short of twice L.
TEST_F(SentenceTexts, ALongSentenceWrapsAtTheLineWidth) {
    Form1& f = withLesson(
        {sentence({QStringLiteral("The"), QStringLiteral("children"), QStringLiteral("played"),
                   QStringLiteral("in"), QStringLiteral("the"), QStringLiteral("garden")},
                  QStringLiteral("孩子们在花园里玩"), QStringLiteral("1"), QStringLiteral("2"))});
    // A line width of 100000 - 800 = 99200 leaves the label on one line, so the width read next is
    // its natural width W, from which the cases are derived.
    f.TextPicture.setWidth(100000);
    show(f, 1);
    const float oneLine = f.SenEnglishTextLabel.width();
    // The "one twip wider" case needs W above 47: there L = W - 1, and (W + 45) / L must stay
    // below 2 to give two lines. The check is fatal because the later widths mean nothing without
    // it.
    ASSERT_GT(oneLine, 600);
    // Whole twips: the widths are rounded before the quotient.
    const float twiceLess45 = std::floor((oneLine + 45) / 2);
    // The lines are the whole quotient (W + 45) / L plus one. For W = 1001, L = 523 gives 1046 /
    // 523 = 2, so three lines, while L = 524 gives a quotient of 1, so two. Rounding one width
    // down and the other up keeps each on its own side of that step.
    const float twiceLess46 = std::ceil((oneLine + 46) / 2);
    const float lineHeight = f.Label1(57).height();
    const struct {
        const char* name;
        float lineWidth;
        int lines;
    } cases[] = {
        {"exactly the line width", oneLine, 1},
        {"one twip wider", oneLine - 1, 2},
        {"45 twips short of twice", twiceLess45, 3},
        {"46 twips short of twice", twiceLess46, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The routine takes 800 off the text view's width, so adding it here makes the line width
        // exactly the one in the case.
        f.TextPicture.setWidth(c.lineWidth + 800);
        show(f, 1);
        EXPECT_FLOAT_EQ(static_cast<float>(f.SenLineWidth.toVal()), c.lineWidth);
        // A width equal to the limit returns before the quotient is taken; otherwise (W + 45) / W
        // would give 1 and a needless second line.
        if (c.lines == 1) {
            EXPECT_TRUE(f.SenEnglishTextLabel.autoSize());
            EXPECT_FLOAT_EQ(f.SenEnglishTextLabel.width(), oneLine);
        } else {
            EXPECT_FALSE(f.SenEnglishTextLabel.autoSize());
            EXPECT_TRUE(f.SenEnglishTextLabel.wordWrap());
            EXPECT_FLOAT_EQ(f.SenEnglishTextLabel.width(), c.lineWidth);
            // The height is set from the computed line count, not measured from the wrapped text;
            // English lines get no extra room between them, so three lines are three times the
            // height of Label1(57).
            EXPECT_FLOAT_EQ(f.SenEnglishTextLabel.height(), c.lines * lineHeight);
        }
        // The voice label is not wrapped on its own but takes the finished size, so this must hold
        // for one line and for several.
        EXPECT_FLOAT_EQ(f.VoiceEnglishTextLabel.width(), f.SenEnglishTextLabel.width());
        EXPECT_FLOAT_EQ(f.VoiceEnglishTextLabel.height(), f.SenEnglishTextLabel.height());
    }
    // In full screen the video area gives the width; free spelling follows the text view.
    form2().AllScreen.setCaption(QStringLiteral("退出全屏"));
    // Any AllScreen caption other than "全屏播放" selects Picture8, so the line width is 5000 - 800 =
    // 4200. The two widths differ so that a mix-up shows: the text view would have given 8200.
    f.Picture8.setWidth(5000);
    f.TextPicture.setWidth(9000);
    show(f, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(f.SenLineWidth.toVal()), 4200);
    EXPECT_FLOAT_EQ(static_cast<float>(f.WriteLineWidth.toVal()), 9000 - 760);
}

TEST_F(SentenceTexts, TheRowsStandCloserInTheYaHeiFont) {
    const struct {
        bool yaHei;
        float chinese, note, writeChinese;
    } cases[] = {{false, 135, 155, 125}, {true, 75, 90, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaHei);
        Form1& f = withPlainLesson(2);
        f.SenYaHei = c.yaHei;
        // This puts the bottom of the English label at 500 + 300 = 800, the base of the
        // free-spelling rows checked below.
        f.WriteSenEnglishLabel.move(100, 500, 3000, 300);
        f.SenModePicture.setHeight(6000);
        f.ClickWordModePicture.setHeight(5000);
        show(f, 1);
        // The parameter c hides the case's c inside the lambda only; the gaps added outside it
        // still come from the case.
        const auto bottom = [](const platform::forms::Control& c) { return c.top() + c.height(); };
        // Under the last word label of the sentence.
        ASSERT_EQ(f.SenWordCount.toVal(), 2);
        // The rows form a chain: the words place the Chinese, and the Chinese places the note. The
        // routine must therefore wrap the Chinese label before it reads its bottom, or a long
        // sentence would run into the note.
        EXPECT_FLOAT_EQ(f.SenChineseLabel.top(), bottom(f.SenWordLabel(2)) + c.chinese);
        EXPECT_FLOAT_EQ(f.SoundChineseModePicture.top(), f.SenChineseLabel.top());
        // Down to 550 above the foot, but ending 60 above the button bar (860 above the foot).
        EXPECT_FLOAT_EQ(f.SoundChineseModePicture.height(),
                        5000 - f.SoundChineseModePicture.top() - 860 - 60);
        EXPECT_FLOAT_EQ(f.Label1(69).top(), f.SenChineseLabel.top());
        EXPECT_FLOAT_EQ(f.SenNoteText.top(), bottom(f.SenChineseLabel) + c.note);
        // The prompt shares the note's top because it stands in for an empty note.
        EXPECT_FLOAT_EQ(f.NoneNotePicture.top(), f.SenNoteText.top());
        EXPECT_FLOAT_EQ(f.Label1(2).top(), f.SenNoteText.top());
        EXPECT_FLOAT_EQ(f.SenNoteCheckImage.top(), f.SenNoteText.top());
        // As high as its lines, at most down to 690 above the foot: the bare panel under a short
        // note keeps its own clicks.
        EXPECT_FLOAT_EQ(f.SenNoteText.height(),
                        std::min(6000 - f.SenNoteText.top() - 690, f.SenNoteText.textHeight()));
        // From the bottom at 800 this gives 925 in the ordinary font and 860 in YaHei.
        EXPECT_FLOAT_EQ(f.WriteSenChineseLabel.top(), 800 + c.writeChinese);
        // Free spelling takes the size already wrapped for sentence browse, so its Chinese breaks
        // at SenLineWidth, not at WriteLineWidth.
        EXPECT_FLOAT_EQ(f.WriteSenChineseLabel.width(), f.SenChineseLabel.width());
        EXPECT_FLOAT_EQ(f.WriteSenChineseLabel.height(), f.SenChineseLabel.height());
        EXPECT_FLOAT_EQ(f.VoiceChineseTextLabel.width(), f.SenChineseLabel.width());
        EXPECT_FLOAT_EQ(f.Label1(4).top(), f.WriteSenChineseLabel.top());
        EXPECT_FLOAT_EQ(f.ChineseCheckImage.top(), f.WriteSenChineseLabel.top() +
                                                       f.Label1(53).height() / 2 -
                                                       f.ChineseCheckImage.height() / 2 - 15);
        // This gap is 110 in both fonts, unlike the three gaps in the case table.
        EXPECT_FLOAT_EQ(f.WriteText.top(), bottom(f.WriteSenChineseLabel) + 110);
        // The caption is centred on the first line of the answer box, taken as one English line
        // high, so it stays by that line however tall the box is.
        EXPECT_FLOAT_EQ(f.Label1(5).top(),
                        f.WriteText.top() + f.Label1(57).height() / 2 - f.Label1(5).height() / 2);
        EXPECT_FLOAT_EQ(f.Label1(6).top(), f.Label1(5).top() - 15);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
