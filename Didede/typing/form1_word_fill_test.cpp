// Word fill as a learner uses it: the blank and its cues for each new word, the answer box's
// check while typing (complete, wrong tail, length cap, counted or not), the completion notice,
// the fill steps and the held fill button, the refusals of the test, the ordered cue and the cue
// menu, the helped mark, a test word's result stored once and the test's end, in an exam the
// hand-over to listen-and-choose.
#include "Didede/typing/word_fill_fixture.h"

#include <functional>

#include <QEvent>
#include <QPointF>
#include <QPointer>

#include "Didede/exam/score_window.h"
#include "Didede/video/form32.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

constexpr int kRight = 39;
constexpr int kF1 = 112;
constexpr int kF2 = 113;
constexpr int kF3 = 114;
constexpr int kF4 = 115;
constexpr int kF5 = 116;
constexpr int kF6 = 117;
constexpr int kF8 = 119;
constexpr int kF10 = 121;

TEST_F(WordFillTest, EachNewWordIsBlankedWithTheCuesItsTicksAsk) {
    Form1& f = wordFill();
    Form2& m = form2();
    const float r = f.DpiRatio;
    struct Case {
        const char* what;
        bool meaning, phonetic, letter, word, read;
        const char* tm48;
    } cases[] = {
        {"the default ticks", true, true, false, true, true, "0"},
        {"the first letter too", true, true, true, true, true, "0"},
        {"none", false, false, false, false, false, "0"},
        {"the word stays hidden in the test", true, true, true, true, true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.CurrentWordChinese.setChecked(c.meaning);
        m.CurrentWordPron.setChecked(c.phonetic);
        m.CurrentWordFrist.setChecked(c.letter);
        m.CurrentWordEnglish.setChecked(c.word);
        m.CurrentWordRead.setChecked(c.read);
        f.TM48 = QString::fromLatin1(c.tm48);
        f.CurrentWordWriteText.setText(u"x"_s);
        media_.clearLog();
        f.ShowCurrentWord();
        const QString lemma = f.WordLemma.toText();
        EXPECT_EQ(f.CurrentWordTextLabel(1).caption(),
                  c.meaning ? card().WordChineseTextLabel.caption() + u"  "_s : QString());
        EXPECT_EQ(f.CurrentWordTextLabel(2).caption(),
                  c.phonetic ? card().WordPronTextLabel.caption() + u"   "_s : QString());
        EXPECT_EQ(f.CurrentWordTextLabel(3).caption(),
                  c.letter ? lemma.left(1) + u"   "_s : QString());
        EXPECT_EQ(f.wnp.toVal(), c.letter ? 1 : 0);
        const bool wordShown = c.word && QString::fromLatin1(c.tm48) == u"0"_s;
        EXPECT_EQ(f.CurrentWordTextLabel(0).caption(), wordShown ? lemma + u"  "_s : QString());
        EXPECT_EQ(f.CurrentWordTextLabel(4).caption(), c.read ? u"复读"_s : QString());
        for (int i = 1; i <= 3; ++i) {
            if (f.CurrentWordTextLabel(i).caption().isEmpty()) {
                EXPECT_FLOAT_EQ(f.CurrentWordTextLabel(i).width(), 15) << i;
            }
        }
        // The blank: every other word shown, the current one hidden over its line, the box over
        // it and empty.
        const int w = static_cast<int>(f.CurrentWriteIndex.toVal());
        for (int i = 1; i <= f.SenWordCount.toVal(); ++i) {
            EXPECT_EQ(f.CurrentWordSenLabel(i).isVisible(), i != w) << i;
            EXPECT_EQ(f.CurrentWordSenLine(i).isVisible(), i == w) << i;
        }
        EXPECT_TRUE(f.CurrentWordWriteText.isVisible());
        EXPECT_EQ(f.CurrentWordWriteText.text(), QString());
        EXPECT_FLOAT_EQ(f.CurrentWordWriteText.left(), f.SenWordLabel(w).left());
        // As wide as the blank word (never narrower than one letter), so the words after it
        // stay in sight.
        EXPECT_GE(f.CurrentWordWriteText.width(), f.SenWordLabel(w).width());
        if (w < f.SenWordCount.toVal() && f.SenWordLabel(w).width() > 300) {
            EXPECT_LE(f.CurrentWordWriteText.left() + f.CurrentWordWriteText.width(),
                      f.CurrentWordSenLabel(w + 1).left() + 1);
        }
        EXPECT_FALSE(f.Command7(2).isEnabled());
        EXPECT_EQ(f.FillLetterCount.toVal(), 0);
    }
    (void)r;
}

TEST_F(WordFillTest, TheBoxIsCheckedAtEveryChange) {
    // Sentence 2's "apples", dictionary form "apple".
    struct Case {
        const char* what;
        QString typed;
        QString text;
        bool complete;
        int selStart, selLength;
        QStringList sounds;
    } cases[] = {
        // "Apple" completes already (the dictionary form), "Apples" again.
        {"the sentence's word in another case",
         u"Apples"_s,
         u"Apples"_s,
         true,
         6,
         0,
         {u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"WordRight.wav"_s,
          u"WordRight.wav"_s}},
        {"the dictionary form",
         u"apple"_s,
         u"apple"_s,
         true,
         5,
         0,
         {u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"WordRight.wav"_s}},
        {"a wrong letter unnoticed while shorter",
         u"applz"_s,
         u"applz"_s,
         false,
         5,
         0,
         {u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"type.wav"_s}},
        {"as long as the word: the wrong tail selected",
         u"applzs"_s,
         u"applzs"_s,
         false,
         4,
         2,
         {u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"type.wav"_s,
          u"wrong.wav"_s}},
        {"nothing trimmed",
         u" apple"_s,
         u" apple"_s,
         false,
         0,
         6,
         {u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"type.wav"_s, u"type.wav"_s,
          u"wrong.wav"_s}},
    };
    Form1& f = wordFill();
    f.Command1_Click();
    ASSERT_EQ(f.CurrentWordSenLabel(static_cast<int>(f.CurrentWriteIndex.toVal())).caption(),
              u"apples"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.CurrentWordWriteText.setText(QString());
        settle(f);
        type(f, c.typed);
        EXPECT_EQ(f.CurrentWordWriteText.text(), c.text);
        EXPECT_EQ(f.Picture7(0).isVisible(), c.complete);
        EXPECT_EQ(f.CurrentWordWriteText.selStart(), c.selStart);
        EXPECT_EQ(f.CurrentWordWriteText.selLength(), c.selLength);
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_TRUE(f.Command7(2).isEnabled());
    }
}

TEST_F(WordFillTest, AWrongTailIsReplacedAndTheLengthCapped) {
    Form1& f = wordFill();
    f.Command1_Click();
    settle(f);
    type(f, u"applzs"_s);
    EXPECT_EQ(f.wnp.toVal(), 4);
    EXPECT_TRUE(f.WordCueUsed);
    // "e" replaces the selected "zs": the dictionary form completes the word.
    type(f, u"e"_s);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"apple"_s);
    EXPECT_TRUE(f.Picture7(0).isVisible());
    // Emptied: no sound, "删除" off.
    settle(f);
    key(f, platform::forms::vbKeyLeft);
    EXPECT_EQ(f.CurrentWordWriteText.text(), QString());
    EXPECT_FALSE(f.Command7(2).isEnabled());
    EXPECT_FALSE(f.Picture7(0).isVisible());
    EXPECT_EQ(sounds(), QStringList());
    // A seventh character goes again.
    type(f, u"applexy"_s);
    EXPECT_EQ(f.CurrentWordWriteText.text().size(), 6);
    // Full-width letters enter as half-width, the typographic apostrophe as "'".
    key(f, platform::forms::vbKeyLeft);
    type(f, u"ａｐｐｌｅ"_s);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"apple"_s);
    EXPECT_TRUE(f.Picture7(0).isVisible());
}

// Text wider than the blank widens the box as it is typed; the words after it on its line make
// room, so the box never hides the mark or word that follows.
TEST_F(WordFillTest, ABoxWidenedByTheTypedTextPushesTheWordsAfterItAside) {
    Form1& f = wordFill();
    f.show();
    f.Command1_Click();
    settle(f);
    const platform::forms::TextBox& box = f.CurrentWordWriteText;
    const float blank = box.width();
    type(f, u"applesw"_s);
    ASSERT_GT(box.width(), blank) << "the box widened with the text";
    const int w = static_cast<int>(f.CurrentWriteIndex.toVal());
    int after = 0;
    for (int k = w + 1; k <= f.SenWordCount.toVal(); ++k) {
        // The words are read from their copies over the sentence; the sentence's own labels keep
        // the places the copies move from.
        const platform::forms::Label& word = f.CurrentWordSenLabel(k);
        if (word.isVisible() && f.SenWordLabel(k).top() == f.SenWordLabel(w).top()) {
            ++after;
            EXPECT_GE(word.left(), box.left() + box.width())
                << "covered: " << word.caption().toStdString();
        }
    }
    EXPECT_GT(after, 0) << "the sentence goes on after the word";
}

// The study-count strip stands after the sentence's last word: when the typed text pushes the
// words after the box aside, the strip moves with them, so they never run under it.
TEST_F(WordFillTest, TheStudyCountStripMovesWithTheWordsTheBoxPushesAside) {
    Form1& f = wordFill();
    form2().ShowNumForm.setEnabled(true);
    f.StartCount = 1;
    f.show();
    f.Command1_Click();
    settle(f);
    f.SetNumForm();
    ASSERT_TRUE(form32().isVisible());
    const int last = static_cast<int>(f.SenWordCount.toVal());
    const float wordBefore = f.CurrentWordSenLabel(last).left();
    const float stripBefore = form32().left();
    type(f, u"applesw"_s);
    const float pushed = f.CurrentWordSenLabel(last).left() - wordBefore;
    ASSERT_GT(pushed, 0) << "the words after the box moved";
    EXPECT_FLOAT_EQ(form32().left() - stripBefore, pushed);
}

// Where the study-count strip stands each time it is shown or moved while shown (screen twips).
class StripPlaces : public QObject {
  public:
    explicit StripPlaces(QWidget* strip) : strip_(strip) { strip_->installEventFilter(this); }
    ~StripPlaces() override {
        if (strip_) {
            strip_->removeEventFilter(this);
        }
    }
    StripPlaces(const StripPlaces&) = delete;
    StripPlaces& operator=(const StripPlaces&) = delete;
    QList<QPointF> places;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == strip_ && strip_->isVisible() &&
            (event->type() == QEvent::Move || event->type() == QEvent::Show)) {
            places << QPointF(form32().left(), form32().top());
        }
        return false;
    }

  private:
    QPointer<QWidget> strip_;
};

// Into a new lesson by every way a learner takes, the strip shows once, after the last word of
// the new sentence's line: it is never shown on the way at a place the new line does not have
// (a slow screen kept such a place drawn beside the real one, the count twice on one line).
TEST_F(WordFillTest, IntoANewLessonTheStudyCountStripStandsOnceAfterTheLastWord) {
    const auto toTheLastWord = [](Form1& f) {
        while (f.Command1.isEnabled()) {
            f.Command1_Click();
        }
    };
    const auto nothing = [](Form1&) {};
    const struct {
        const char* route;
        std::function<void(Form1&)> before, go;
    } routes[] = {
        {"a word step onto a word narrower than the box", nothing,
         [](Form1& f) { f.Command1_Click(); }},
        {"下一课 at the last word", toTheLastWord,
         [](Form1& f) { platform::testing::click(f.Command6); }},
        {"a click on the lesson in the tree", nothing, [this](Form1& f) { clickNode(f, 3); }},
        {"PageDown at the last word", toTheLastWord,
         [](Form1& f) { key(f, platform::forms::vbKeyPageDown); }},
        {"the lesson read again", nothing, [](Form1& f) { f.LoadData(); }},
    };
    // The second new word is narrower than the box, which pushes the words after it aside.
    const QStringList records = {
        sentence({token(u"Hello"_s, u"hello"_s), u","_s, token(u"Tom"_s, u"tom"_s, true), u"."_s},
                 1),
        sentence({token(u"I"_s, u"i"_s), token(u"see"_s, u"see"_s), token(u"a"_s, u"a"_s, true),
                  token(u"cat"_s, u"cat"_s), u"."_s},
                 2),
        sentence({token(u"Say"_s, u"say"_s), token(u"goodbye"_s, u"goodbye"_s, true), u"."_s}, 3),
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.route);
        Form1& f = wordFill(true, records);
        form2().AutoNextLesson.setChecked(true);
        form2().ShowNumForm.setCaption(QStringLiteral("隐藏句子学习次数"));
        form2().ShowNumForm.setEnabled(true);
        f.StartCount = 1;
        f.show();
        route.before(f);
        clock_.advance(1000);
        f.SetNumForm();
        ASSERT_TRUE(form32().isVisible());
        StripPlaces seen(form32().widget());
        route.go(f);
        clock_.advance(1000);
        ASSERT_EQ(f.ModeIndex.toVal(), 9);
        ASSERT_TRUE(form32().isVisible());
        const int words = static_cast<int>(f.SenWordCount.toVal());
        ASSERT_GE(words, 1);
        const platform::forms::Label& last = f.CurrentWordSenLabel(words);
        const float end = f.left() + f.CurrentWordModePicture.left() + last.left() + last.width();
        const QPointF now(form32().left(), form32().top());
        EXPECT_GE(now.x(), end - 60 * f.DpiRatio) << "over the last word";
        EXPECT_LE(now.x(), end + 90 * f.DpiRatio) << "apart from the line's end";
        for (const QPointF& place : seen.places) {
            EXPECT_EQ(place, now) << "shown on the way at " << place.x() << "," << place.y();
        }
        platform::forms::Forms::reset();
    }
}

// A word typed wrong is told: by the length check as typed, and by Enter on any text that is
// not the word, which keeps the text to be mended instead of leaving the panel; in practice and
// in the test alike. The mended word takes the notice away.
TEST_F(WordFillTest, AWrongWordIsToldAndEnterAnswersIt) {
    const struct {
        const char* what;
        bool test;
        QString typed;
        bool enter;
        QString text;
        int selStart, selLength;
    } cases[] = {
        {"as long as the word", false, u"Tam"_s, false, u"Tam"_s, 1, 2},
        {"the test's blank makes it as long", true, u"Tm "_s, false, u"Tm "_s, 1, 2},
        {"Enter on a short wrong text", false, u"Tx"_s, true, u"Tx"_s, 1, 1},
        {"Enter on a right beginning", true, u"To"_s, true, u"To"_s, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = wordFill(c.test);
        f.TabModeIndex = 2;
        type(f, c.typed);
        if (c.enter) {
            EXPECT_FALSE(f.Picture7(123).isVisible()) << "not judged before Enter";
            settle(f);
            type(f, u"\r"_s);
            EXPECT_TRUE(sounds().contains(u"wrong.wav"_s));
        }
        EXPECT_EQ(f.ModeIndex.toVal(), 9) << "the panel stays";
        EXPECT_EQ(f.CurrentWordWriteText.text(), c.text);
        EXPECT_EQ(f.CurrentWordWriteText.selStart(), c.selStart);
        EXPECT_EQ(f.CurrentWordWriteText.selLength(), c.selLength);
        EXPECT_TRUE(f.WordCueUsed);
        EXPECT_TRUE(f.Picture7(123).isVisible());
        EXPECT_TRUE(f.Label1(493).caption().startsWith(u"拼写错误"_s));
        // As wide as its text, with its frame drawn whole round it.
        EXPECT_FLOAT_EQ(f.Picture7(123).width(), f.Label1(493).width() + 180 * f.DpiRatio);
        EXPECT_FLOAT_EQ(f.ModeShape(63).width(), f.Picture7(123).width());
        EXPECT_FALSE(f.Picture7(0).isVisible());
        f.CurrentWordWriteText.setSelStart(0);
        f.CurrentWordWriteText.setSelLength(static_cast<int>(c.text.size()));
        type(f, u"Tom"_s);
        EXPECT_FALSE(f.Picture7(123).isVisible());
        EXPECT_TRUE(f.Picture7(0).isVisible());
        platform::forms::Forms::reset();
    }
}

// A wrong tail selected by the check stays selected over a maximise and a restore of the window:
// the letters typed next replace it and complete the word, none dropped by the length cap.
TEST_F(WordFillTest, TheWrongTailStaysSelectedOverAMaximiseAndARestore) {
    Form1& f = wordFill(true, {sentence({token(u"I"_s, u"i"_s), token(u"like"_s, u"like"_s),
                                         token(u"school"_s, u"school"_s, true), u"."_s},
                                        1)});
    f.show();
    QApplication::setActiveWindow(f.widget());
    platform::testing::paintNow();
    f.SetFoc();
    ASSERT_TRUE(f.CurrentWordWriteText.widget()->hasFocus());
    typeAtFocus(u"scoool"_s);
    ASSERT_EQ(f.CurrentWordWriteText.selStart(), 2);
    ASSERT_EQ(f.CurrentWordWriteText.selLength(), 4);
    platform::testing::click(f.MaxCommand);
    clock_.advance(1000);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"scoool"_s);
    EXPECT_EQ(f.CurrentWordWriteText.selStart(), 2) << "maximised";
    EXPECT_EQ(f.CurrentWordWriteText.selLength(), 4) << "maximised";
    platform::testing::click(f.NormalCommand);
    clock_.advance(1000);
    EXPECT_TRUE(f.CurrentWordWriteText.widget()->hasFocus());
    typeAtFocus(u"hool"_s);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"school"_s);
    EXPECT_TRUE(f.Picture7(0).isVisible()) << "the word complete";
}

// "拼写后读词" ticked, a word typed right is read; Enter on an empty box or on the right word
// leaves word fill for the mode of the tabs, its panel shown in place of word fill's.
TEST_F(WordFillTest, ARightWordIsReadWhenAskedAndEnterLeavesForTheTabsMode) {
    for (const bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "read after writing" : "not read");
        Form1& f = wordFill();
        form2().ReadAfterWrite.setChecked(ticked);
        f.Timer25(6).setEnabled(false);
        type(f, u"To"_s);
        EXPECT_FALSE(f.Timer25(6).enabled()) << "not before the word is right";
        type(f, u"m"_s);
        ASSERT_TRUE(f.Picture7(0).isVisible());
        EXPECT_EQ(f.Timer25(6).enabled(), ticked) << "the word's sound asked for";
        platform::forms::Forms::reset();
    }
    for (const QString& typed : {QString(), u"Tom"_s}) {
        SCOPED_TRACE(typed.toStdString());
        Form1& f = wordFill();
        f.TabModeIndex = 2;
        ASSERT_TRUE(f.CurrentWordModePicture.isVisible());
        type(f, typed + u"\r"_s);
        EXPECT_EQ(f.ModeIndex.toVal(), 2);
        EXPECT_FALSE(f.CurrentWordModePicture.isVisible()) << "word fill's panel left";
        EXPECT_TRUE(f.SenModePicture.isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(WordFillTest, TheTypographicApostropheCompletesTheWord) {
    Form1& f = wordFill(
        false, {sentence({token(u"I"_s, u"i"_s), token(u"don’t"_s, u"don’t"_s, true), u"."_s}, 1)});
    ASSERT_EQ(f.WordLemma.toText(), u"don’t"_s);
    type(f, u"don't"_s);
    EXPECT_TRUE(f.Picture7(0).isVisible());
}

TEST_F(WordFillTest, OnlyATypedWordCounts) {
    struct Case {
        const char* what;
        bool test;
        std::function<void(WordFillTest&, Form1&)> act;
        int counted;
    } cases[] = {
        {"typed in practice", false, [](WordFillTest&, Form1& f) { type(f, u"tom"_s); }, 1},
        {"typed in the test", true, [](WordFillTest&, Form1& f) { type(f, u"Tom"_s); }, 1},
        {"\"=\"", false, [](WordFillTest&, Form1& f) { type(f, u"="_s); }, 0},
        {"\"\\\" to the end", false, [](WordFillTest&, Form1& f) { type(f, u"\\\\\\"_s); }, 0},
        {"F8", false, [](WordFillTest&, Form1& f) { key(f, kF8); }, 0},
        {"F10", false, [](WordFillTest&, Form1& f) { key(f, kF10); }, 0},
        {"Right", false, [](WordFillTest&, Form1& f) { key(f, kRight); }, 0},
        {"F5 twice", false,
         [](WordFillTest&, Form1& f) {
             f.CurrentWordTextLabel(0).setCaption(QString());
             key(f, kF5);
             key(f, kF5);
         },
         0},
        {"the fill button", false,
         [](WordFillTest&, Form1& f) {
             form2().SetTheFill(1).choose();
             platform::testing::click(f.Command9);
         },
         0},
        {"clicks on the box", false,
         [](WordFillTest&, Form1& f) {
             for (int i = 0; i < 3; ++i) {
                 platform::testing::click(f.CurrentWordWriteText);
             }
         },
         0},
    };
    Form1& f = wordFill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same word from its blank, in the case's mode.
        f.TM48 = c.test ? u"1"_s : u"0"_s;
        f.CurrentWordWriteText.setText(QString());
        f.FillLetterCount = 0;
        f.WriteWordCount = 10;
        f.TodayWordCount = 4;
        f.TypedWordCount = 0;
        c.act(*this, f);
        EXPECT_TRUE(f.Picture7(0).isVisible());
        EXPECT_EQ(f.WriteWordCount.toVal(), 10 + c.counted);
        EXPECT_EQ(f.TodayWordCount.toVal(), 4 + c.counted);
        EXPECT_EQ(f.TypedWordCount.toVal(), c.counted);
        if (c.counted > 0) {
            EXPECT_EQ(f.Label1(298).caption(), u"1"_s);
        }
    }
}

// "键入单词" counts the words typed in this lesson's test: it starts again at 0 when the test is
// taken again and when another lesson (or this one again) opens.
TEST_F(WordFillTest, TheTypedWordCountStartsAgainWithEachTestAndLesson) {
    const struct {
        const char* what;
        std::function<void(Form1&)> act;
    } cases[] = {
        {"再次测试", [](Form1& f) { f.WordReturn(); }},
        {"the next lesson", [](Form1& f) { f.IntoNextLesson(); }},
        {"the lesson opened again", [](Form1& f) { f.LoadData(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = wordFill();
        f.TypedWordCount = 0;
        type(f, u"tom"_s);
        ASSERT_EQ(f.Label1(298).caption(), u"1"_s);
        c.act(f);
        EXPECT_EQ(f.TypedWordCount.toVal(), 0);
        EXPECT_EQ(f.Label1(298).caption(), u"0"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(WordFillTest, TheNoticeNamesTheWayOnAndSitsUnderTheCues) {
    struct Case {
        const char* what;
        int word;  // 1 the first new word, 3 the last
        bool autoNext;
        std::function<void(Form1&)> act;
        const char16_t* notice;
    } cases[] = {
        {"typed, a next word", 1, false, [](Form1& f) { type(f, u"tom"_s); },
         u"拼写正确，请按空格键进入下一词，或按删除键重写"},
        {"typed, the last word, back to the first", 3, false,
         [](Form1& f) { type(f, u"goodbye"_s); },
         u"拼写正确，当前单词为最后一词，按空格键将返回首词，按删除键可以重写"},
        {"typed, the last word, the next lesson", 3, true, [](Form1& f) { type(f, u"goodbye"_s); },
         u"拼写正确，当前单词为最后一词，按空格键将进入下一课，按删除键可以重写"},
        {"\"=\"", 1, false, [](Form1& f) { type(f, u"="_s); },
         u"填写完成，请继续按“=”键进入下一词，或按删除键重写"},
        {"F8 at the last word", 3, false, [](Form1& f) { key(f, kF8); },
         u"填写完成，当前单词为最后一词，继续按F8键将返回首词，按F7键可以重写"},
        {"Right", 1, false, [](Form1& f) { key(f, kRight); },
         u"填写完成，请继续按右方向键进入下一词，或按左方向键重写"},
    };
    Form1& f = wordFill();
    form2().CurrentWordChinese.setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form2().AutoNextLesson.setChecked(c.autoNext);
        f.CommandCaption();
        f.WordFrist();
        for (int i = 1; i < c.word; ++i) {
            f.Command1_Click();
        }
        c.act(f);
        ASSERT_TRUE(f.Picture7(0).isVisible());
        EXPECT_EQ(f.Label1(46).caption(), QString::fromUtf16(c.notice));
        const float r = f.DpiRatio;
        EXPECT_FLOAT_EQ(f.Picture7(0).width(), f.Label1(46).width() + 180 * r);
        EXPECT_FLOAT_EQ(f.ModeShape(11).width(), f.Picture7(0).width());
        const auto& meaning = f.CurrentWordTextLabel(1);
        EXPECT_FLOAT_EQ(f.Picture7(0).top(), meaning.top() + meaning.height() + 132 * r);
        EXPECT_FLOAT_EQ(f.Picture7(59).top(), f.Picture7(0).top());
        EXPECT_FLOAT_EQ(f.Picture7(72).top(), meaning.top() + meaning.height() + 620 * r);
        f.CurrentWordWriteText.setText(QString());
    }
}

TEST_F(WordFillTest, WithoutCueTextTheNoticeStandsUnderTheEmptyCueRow) {
    Form1& f = wordFill();
    Form2& m = form2();
    m.CurrentWordChinese.setChecked(false);
    m.CurrentWordPron.setChecked(false);
    m.CurrentWordEnglish.setChecked(false);
    f.ShowCurrentWord();
    type(f, u"tom"_s);
    // Under the Chinese line, never on it: the learner reads both.
    const auto& meaning = f.CurrentWordTextLabel(1);
    EXPECT_FLOAT_EQ(f.Picture7(0).top(), meaning.top() + meaning.height() + 132 * f.DpiRatio);
    EXPECT_GE(f.Picture7(0).top(), f.SenChineseLabel.top() + f.SenChineseLabel.height());
    EXPECT_FLOAT_EQ(f.Picture7(59).top(), f.Picture7(0).top());
}

TEST_F(WordFillTest, ALessonWithoutNewWordsSaysHowToSetThem) {
    Form1& f = onWords(lessons::splitRecords(lesson(3)));
    f.ModeIndex = 9;
    f.ModeSelect();
    ASSERT_EQ(f.WordCountLabel.caption(), u"0"_s);
    const QString word =
        f.CurrentWordSenLabel(static_cast<int>(f.CurrentWriteIndex.toVal())).caption();
    type(f, word);
    EXPECT_EQ(f.Label1(46).caption(),
              u"拼写正确，使用更多填空词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词"_s);
}

TEST_F(WordFillTest, FillsGoOnOnceTheWordIsComplete) {
    Form1& f = wordFill();
    // "\" fills letter by letter; a word of n letters is complete after n fills.
    for (int i = 1; i <= 3; ++i) {
        type(f, u"\\"_s);
        EXPECT_EQ(f.CurrentWordWriteText.text(), u"Tom"_s.left(i));
    }
    EXPECT_TRUE(f.Picture7(0).isVisible());
    // The next fill goes on to the next word.
    type(f, u"\\"_s);
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"2"_s);
    EXPECT_EQ(f.CurrentWordWriteText.text(), QString());
    // "=" fills the sentence's word, not its dictionary form.
    type(f, u"="_s);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"apples"_s);
    // Space on a complete word goes on and empties the box.
    type(f, u" "_s);
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"3"_s);
    EXPECT_EQ(f.CurrentWordWriteText.text(), QString());
    // Space on an incomplete word is typed.
    type(f, u"go "_s);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"go "_s);
}

TEST_F(WordFillTest, TheTestRefusesEveryFill) {
    struct Case {
        const char* what;
        std::function<void(Form1&)> act;
    } cases[] = {
        {"=", [](Form1& f) { type(f, u"="_s); }},
        {"\\", [](Form1& f) { type(f, u"\\"_s); }},
        {"Right", [](Form1& f) { key(f, kRight); }},
        {"F8", [](Form1& f) { key(f, kF8); }},
        {"F10", [](Form1& f) { key(f, kF10); }},
        {"a left click on the box",
         [](Form1& f) { platform::testing::click(f.CurrentWordWriteText); }},
        {"the menu's word on a shown word",
         [](Form1& f) {
             f.CurrentWordTextLabel(0).setCaption(u"tom  "_s);
             f.pmk = 4;
             f.TextWordMenu();
         }},
    };
    Form1& f = wordFill(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = static_cast<int>(dialogs.messages().size());
        c.act(f);
        ASSERT_EQ(dialogs.messages().size(), before + 1);
        EXPECT_EQ(dialogs.lastMessage().text, u"测试模式下请使用键盘进行输入"_s);
        EXPECT_EQ(dialogs.lastMessage().title, u"提示"_s);
        EXPECT_EQ(f.CurrentWordWriteText.text(), QString());
    }
    // F5 in the test shows the word once and marks it; a second F5 does nothing.
    f.CurrentWordTextLabel(0).setCaption(QString());
    key(f, kF5);
    EXPECT_FALSE(f.CurrentWordTextLabel(0).caption().isEmpty());
    EXPECT_TRUE(f.WordCueUsed);
    const int before = static_cast<int>(dialogs.messages().size());
    key(f, kF5);
    EXPECT_EQ(dialogs.messages().size(), before);
    EXPECT_EQ(f.CurrentWordWriteText.text(), QString());
}

TEST_F(WordFillTest, AHeldFillButtonWaitsThenFillsALetterEvery50ms) {
    Form1& f = wordFill(
        false,
        {sentence({token(u"Say"_s, u"say"_s), token(u"goodbye"_s, u"goodbye"_s, true), u"."_s},
                  1)});
    form2().SetTheFill(0).choose();
    platform::testing::pressMouse(f.Command9, vbLeftButton, 0, 100, 100);
    clock_.advance(299);
    EXPECT_EQ(f.CurrentWordWriteText.text(), QString());
    clock_.advance(1);
    clock_.advance(50);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"g"_s);
    clock_.advance(100);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"goo"_s);
    platform::testing::releaseMouse(f.Command9, vbLeftButton, 0, 100, 100);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"goo"_s);
    EXPECT_FALSE(f.Timer25(43).enabled());
    EXPECT_FALSE(f.Timer25(44).enabled());
    // Held to the end: the word stops there, nothing goes on.
    platform::testing::pressMouse(f.Command9, vbLeftButton, 0, 100, 100);
    clock_.advance(300 + 50 * 10);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"goodbye"_s);
    platform::testing::releaseMouse(f.Command9, vbLeftButton, 0, 100, 100);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"goodbye"_s);
    // A short click fills exactly one letter.
    f.Command7_MouseUp(2, vbLeftButton, 0, 0, 0);
    platform::testing::click(f.Command9);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"g"_s);
    EXPECT_FALSE(f.HoldRepeated);
    // Whole-word fill: a click fills the word.
    form2().SetTheFill(1).choose();
    f.Command7_MouseUp(2, vbLeftButton, 0, 0, 0);
    platform::testing::click(f.Command9);
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"goodbye"_s);
    EXPECT_EQ(f.Label1(46).caption().left(4), u"填写完成"_s);
}

TEST_F(WordFillTest, TheOrderedCueGivesEachCueThenTypesThenGoesOn) {
    for (const bool test : {false, true}) {
        SCOPED_TRACE(test);
        Form1& f = wordFill(test);
        Form2& m = form2();
        for (auto* tick : {&m.CurrentWordChinese, &m.CurrentWordPron, &m.CurrentWordFrist,
                           &m.CurrentWordEnglish, &m.CurrentWordRead}) {
            tick->setChecked(false);
        }
        f.ShowCurrentWord();
        f.WordCueUsed = false;
        const QString word = card().WordEnglishTextLabel.caption();
        key(f, kF6);
        EXPECT_FALSE(f.CurrentWordTextLabel(1).caption().isEmpty());
        EXPECT_TRUE(f.WordCueUsed);
        key(f, kF6);
        EXPECT_EQ(f.CurrentWordTextLabel(3).caption(), word.left(1) + u"   "_s);
        key(f, kF6);
        EXPECT_EQ(f.CurrentWordTextLabel(4).caption(), u"复读"_s);
        key(f, kF6);
        EXPECT_EQ(f.CurrentWordTextLabel(2).caption(),
                  card().WordPronTextLabel.caption() + u"   "_s);
        key(f, kF6);
        EXPECT_EQ(f.CurrentWordTextLabel(0).caption(), word + u"  "_s);
        EXPECT_EQ(f.pmo.toVal(), 5);
        key(f, kF6);
        EXPECT_EQ(f.CurrentWordWriteText.text(), test ? QString() : u"Tom"_s);
        EXPECT_EQ(f.Picture7(0).isVisible(), !test);
        key(f, kF6);
        EXPECT_EQ(f.CurrentWordIndex.caption(), test ? u"1"_s : u"2"_s);
        if (!test) {
            EXPECT_EQ(f.Label1(46).caption(), u"提示完成，请继续按F6键进入下一词，或按F7键重写"_s);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(WordFillTest, TheCueMenuGivesTheChosenCue) {
    Form1& f = wordFill();
    Form2& m = form2();
    m.CurrentWordFrist.setChecked(true);
    f.ShowCurrentWord();
    f.WordCueUsed = false;
    const QString word = card().WordEnglishTextLabel.caption();
    // With the first letter shown at once, the menu's letter shows two.
    f.wnp = 0;
    f.pmk = 1;
    f.TextWordMenu();
    EXPECT_EQ(f.CurrentWordTextLabel(3).caption(), word.left(2) + u"   "_s);
    f.pmk = 2;
    f.TextWordMenu();
    EXPECT_EQ(f.CurrentWordTextLabel(4).caption(), u"复读"_s);
    // The word: shown, then in practice typed in, then the next word.
    f.CurrentWordTextLabel(0).setCaption(QString());
    f.pmk = 4;
    f.TextWordMenu();
    EXPECT_EQ(f.CurrentWordTextLabel(0).caption(), word + u"  "_s);
    f.TextWordMenu();
    EXPECT_EQ(f.CurrentWordWriteText.text(), u"Tom"_s);
    f.TextWordMenu();
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"2"_s);
}

// A test word completed after each way of being helped, and the mark it stores.
TEST_F(WordFillTest, TheStoredMarkFollowsTheHelpTheWordHad) {
    const QString right = u"（拼写正确）"_s;
    const QString wrong = u"（出错或查看提示）"_s;
    struct Case {
        const char* what;
        std::function<void(Form1&)> help;
        QString mark;
    } cases[] = {
        {"no help", [](Form1&) {}, right},
        {"F1, F3 and F4",
         [](Form1& f) {
             key(f, kF1);
             key(f, kF3);
             key(f, kF4);
         },
         right},
        {"a wrong letter",
         [](Form1& f) {
             type(f, u"Tox"_s);
             key(f, platform::forms::vbKeyLeft);
         },
         wrong},
        {"F2", [](Form1& f) { key(f, kF2); }, wrong},
        {"F5", [](Form1& f) { key(f, kF5); }, wrong},
        {"F6", [](Form1& f) { key(f, kF6); }, wrong},
        {"a wrong letter, then F1 reads the token again",
         [](Form1& f) {
             type(f, u"Tox"_s);
             key(f, platform::forms::vbKeyLeft);
             key(f, kF1);
         },
         wrong},
        {"F2, then F3 and F4",
         [](Form1& f) {
             key(f, kF2);
             key(f, kF3);
             key(f, kF4);
         },
         wrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = wordFill(true);
        f.CurrentWordTextLabel(0).setCaption(QString());
        c.help(f);
        type(f, u"Tom"_s);
        EXPECT_EQ(f.Label1(219).caption(), c.mark);
        EXPECT_EQ(fillMark(f, 1, 3), c.mark);
        EXPECT_EQ(f.Label1(314).caption(), u"1"_s);
        EXPECT_EQ(f.Label1(310).caption(), c.mark == right ? u"1"_s : u"0"_s);
        EXPECT_EQ(f.IconImage(60).isVisible(), c.mark == right);
        platform::forms::Forms::reset();
    }
}

TEST_F(WordFillTest, ACorrectedWordIsStoredAsWrongInTheLessonFile) {
    Form1& f = wordFill(true);
    f.Command1_Click();
    f.Command1_Click();
    type(f, u"goodbyx"_s);
    for (int i = 0; i < 1; ++i) {
        key(f, platform::forms::vbKeyBack);
    }
    type(f, u"e"_s);
    ASSERT_TRUE(f.Picture7(0).isVisible());
    EXPECT_TRUE(
        tokenOf(lessons::splitRecords(savedLesson()).value(2), 2).contains(u"（出错或查看提示）"_s))
        << savedLesson().toStdString();
}

TEST_F(WordFillTest, AWordIsStoredOnceAndAWordWithoutTheMarkNever) {
    Form1& f = wordFill(true);
    type(f, u"Tom"_s);
    const QString record = f.BasicLabel(1).caption();
    const QString saved = savedLesson();
    // Emptied and typed again, wrongly first: nothing changes.
    key(f, platform::forms::vbKeyLeft);
    type(f, u"Tox"_s);
    key(f, platform::forms::vbKeyLeft);
    type(f, u"Tom"_s);
    EXPECT_EQ(f.BasicLabel(1).caption(), record);
    EXPECT_EQ(savedLesson(), saved);
    EXPECT_EQ(f.Label1(314).caption(), u"1"_s);
    EXPECT_EQ(f.Label1(299).caption(), u"1 / 3"_s);
    // "Hello" is no test word.
    f.ClickWordIndex = 1;
    f.GetWord();
    type(f, u"hello"_s);
    EXPECT_TRUE(f.Picture7(0).isVisible());
    EXPECT_EQ(fillMark(f, 1, 1), QString());
    EXPECT_EQ(f.Label1(314).caption(), u"1"_s);
}

TEST_F(WordFillTest, AShortTokenGainsItsSubfieldsBeforeTheMark) {
    // "Jim$jim" has one "$": read after the test word "Tom" it keeps that word's mark, and its
    // result goes inside it, never into the next token.
    Form1& f = wordFill(true, {u"^Tom$tom$◆$$$$^Jim$jim^.^#中文1#1.5#1.9#"_s});
    f.ClickWordIndex = 2;
    f.GetWord();
    type(f, u"Jim"_s);
    EXPECT_EQ(tokenOf(f.BasicLabel(1).caption(), 2), u"Jim$jim$$（拼写正确）"_s);
    EXPECT_EQ(tokenOf(f.BasicLabel(1).caption(), 3), u"."_s);
}

TEST_F(WordFillTest, TheAccuracyAndScoreAreRoundedDownFromTheQuotient) {
    struct Case {
        int right, written;
        const char* accuracy;
        const char* score;
    } cases[] = {
        {29, 50, "57%", "057"},
        {7, 10, "70%", "070"},
        {10, 10, "100%", "100"},
        {1, 10, "10%", "010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accuracy);
        Form1& f = wordFill(true);
        // The other words stored before: the current one is the last.
        f.Label1(310).setCaption(QString::number(c.right - 1));
        f.Label1(314).setCaption(QString::number(c.written - 1));
        f.WordCountLabel.setCaption(QString::number(c.written));
        type(f, u"Tom"_s);
        EXPECT_EQ(f.Label1(312).caption(), QString::fromLatin1(c.accuracy));
        EXPECT_EQ(f.NewWordLesson.toText(), QString::fromLatin1(c.score));
        EXPECT_TRUE(f.Label1(262).isVisible());
        EXPECT_TRUE(f.IconImage(34).isVisible());
        EXPECT_TRUE(scoreWindow().isVisible());
        EXPECT_TRUE(scoreWindow().Label1.caption().endsWith(u"（空格关闭）"_s));
        platform::forms::Forms::reset();
    }
}

TEST_F(WordFillTest, ThreeRightWordsFinishTheTestAndItsTextFollows100msLater) {
    Form1& f = wordFill(true);
    for (const QString& w : {u"Tom"_s, u"apple"_s, u"goodbye"_s}) {
        type(f, w);
        EXPECT_TRUE(f.Picture7(0).isVisible());
        if (w != u"goodbye"_s) {
            type(f, u" "_s);
        }
    }
    EXPECT_EQ(f.Label1(299).caption(), u"3 / 3"_s);
    EXPECT_EQ(f.Label1(312).caption(), u"100%"_s);
    EXPECT_EQ(f.NewWordLesson.toText(), u"100"_s);
    EXPECT_EQ(f.Label1(46).caption().left(4), u"拼写正确"_s);
    clock_.advance(100);
    EXPECT_EQ(f.Label1(46).caption(),
              u"恭喜您已完成本课单词测试，如需重新测试请点击“再次测试”或按Ctrl键"_s);
    EXPECT_FLOAT_EQ(f.Picture7(0).width(), f.Label1(46).width() + 180 * f.DpiRatio);
    EXPECT_FALSE(f.Timer25(45).enabled());
    // Ctrl starts the test again.
    key(f, platform::forms::vbKeyControl);
    EXPECT_FALSE(f.Label1(262).isVisible());
    EXPECT_EQ(fillMark(f, 1, 3), QString());
}

// The test's counters read the lesson shown: a right word counts, a lesson without new words
// shows none, and back on the first lesson its words and its count are there again.
TEST_F(WordFillTest, TheCountersFollowTheLessonShown) {
    Form1& f = wordFill(true);
    type(f, u"Tom"_s);
    EXPECT_EQ(f.Label1(219).caption(), u"（拼写正确）"_s);
    EXPECT_EQ(f.Label1(310).caption(), u"1"_s);
    EXPECT_EQ(f.Label1(299).caption(), u"1 / 3"_s);
    clickNode(f, 3);
    ASSERT_EQ(f.ModeIndex.toVal(), 9);
    EXPECT_EQ(f.WordCountLabel.caption(), u"0"_s);
    EXPECT_EQ(f.Label1(310).caption(), u"0"_s);
    // Nothing to test is nothing passed, and the lesson's notice is the only one: no pass tick,
    // no "再次测试", no tip to start a test that has no words.
    EXPECT_EQ(f.Label1(299).caption(), u"0 / 0"_s);
    EXPECT_FALSE(f.IconImage(34).isVisible());
    EXPECT_FALSE(f.Label1(262).isVisible());
    EXPECT_FALSE(f.Picture7(75).isVisible());
    EXPECT_TRUE(f.Picture7(0).isVisible());
    EXPECT_EQ(f.Label1(46).caption(), u"本课没有生词，请点击“下一课”进入下一课"_s);
    clickNode(f, 2);
    ASSERT_EQ(f.ModeIndex.toVal(), 9);
    EXPECT_EQ(f.WordCountLabel.caption(), u"3"_s);
    EXPECT_EQ(f.Label1(310).caption(), u"1"_s);
    EXPECT_EQ(f.Label1(299).caption(), u"1 / 3"_s);
    EXPECT_FALSE(f.Label1(46).caption().startsWith(u"本课没有生词"_s))
        << f.Label1(46).caption().toStdString();
}

TEST_F(WordFillTest, InAnExamTheScoreIsWeighedAndListenAndChooseFollows) {
    Form1& f = wordFill(true);
    f.om = 1;
    f.Picture7(89).setVisible(true);
    form2().ReadAfterWrite.setChecked(true);
    f.TestNum = 5;
    for (const QString& w : {u"Tom"_s, u"apple"_s, u"goodbye"_s}) {
        type(f, w);
        if (f.ModeIndex.toVal() == 9) {
            type(f, u" "_s);
        }
    }
    EXPECT_DOUBLE_EQ(f.TestNum.toVal(), 15);
    EXPECT_EQ(dialogs.lastMessage().text,
              u"句子填空得分：100分，请点击确定或按回车继续\r\n下一考试科目：听译练习"_s);
    EXPECT_FALSE(form2().ReadAfterWrite.isChecked());
    EXPECT_EQ(f.ModeIndex.toVal(), 8);
    EXPECT_EQ(f.TM27.toText(), u"2"_s);
    EXPECT_TRUE(form2().ClickModeNum(2).isChecked());
    EXPECT_FALSE(form2().ClickModeNum(0).isChecked());
    EXPECT_TRUE(f.SoundChineseModePicture.isVisible());
    EXPECT_FALSE(f.ClickWordModeCommand(4).isVisible());
    EXPECT_FALSE(scoreWindow().isVisible());
    EXPECT_EQ(f.f.toVal(), 1);
}

TEST_F(WordFillTest, TheWordButtonsStepAndTheEndButtonReturnsOrGoesOn) {
    Form1& f = wordFill();
    EXPECT_FALSE(f.Command5.isEnabled());
    f.Command1_Click();
    f.Command1_Click();
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"3"_s);
    f.Command5_Click();
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"2"_s);
    EXPECT_EQ(f.WordLemma.toText(), u"apple"_s);
    f.Command5_Click();
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"1"_s);
    EXPECT_FALSE(f.Command5.isEnabled());
    // At the last word with "自动跳转下一课" off: back to the first word.
    f.Command1_Click();
    f.Command1_Click();
    form2().AutoNextLesson.setChecked(false);
    f.Command6_Click();
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"1"_s);
    // The look-alike of "上一词": the first-word notices for a second.
    platform::testing::releaseMouse(f.Command7(3), vbLeftButton, 0, 10, 10);
    EXPECT_TRUE(f.Picture7(28).isVisible());
    clock_.advance(1000);
    EXPECT_FALSE(f.Picture7(28).isVisible());
}

TEST_F(WordFillTest, TheRightClickOnACompleteWordEmptiesTheBox) {
    Form1& f = wordFill();
    type(f, u"tom"_s);
    f.CurrentWordWriteText_MouseUp(vbRightButton, 0, 0, 0);
    EXPECT_EQ(f.CurrentWordWriteText.text(), QString());
    EXPECT_FALSE(f.Picture7(0).isVisible());
    EXPECT_FALSE(f.Command7(2).isEnabled());
}

}  // namespace
}  // namespace Didede
