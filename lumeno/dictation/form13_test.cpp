// The dictation test as a learner uses it: "听写" opens it on the saved sentence with every word a
// blank, typed words are checked and scored into the lesson, hints cost points, the sentence is
// read the set number of times, the lesson score and the curve build on the score histories, and
// the last sentence leads on to the next lesson.
#include <gtest/gtest.h>

#include <QDir>

#include "lumeno/dictation/form13_fixture.h"
#include "lumeno/shell/form18.h"
#include "platform/forms/keys.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::pressKey;
using platform::testing::typeText;
using testing::DictationTest;

// F3 is the base of the hint keys, and the tests reach the others by offset: kF3 + 4 is 118, F7,
// and kF3 + 8 is 122, F11.
constexpr int kF3 = 114;

// The cells of the sentence shown, by text, and which of them are blanks.
QStringList cellTexts(const Form13& w) {
    QStringList texts;
    for (const int i : w.Label1.indexes()) {
        if (i > 0) {
            texts.append(w.Label1(i).caption());
        }
    }
    return texts;
}

// A blank keeps its word in the caption and hides it by painting the text in the background colour
// of cell 0. The list therefore shows the answers still to be typed, and a word drops out of it
// once its text colour changes.
QStringList blanks(const Form13& w) {
    QStringList texts;
    for (const int i : w.Label1.indexes()) {
        if (i > 0 && w.Label1(i).foreColor() == w.Label1(0).backColor()) {
            texts.append(w.Label1(i).caption());
        }
    }
    return texts;
}

TEST_F(DictationTest, TheButtonOpensTheSavedSentenceWithEveryWordABlank) {
    setDictation("句子", "2");
    Form6& main = startOn();
    click(main.Command13);
    Form13& w = form13();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(main.HelpIndex, 5);
    EXPECT_EQ(main.SoundIndex.toVal(), 6);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    EXPECT_EQ(w.Label6.caption(), QStringLiteral("5"));
    EXPECT_TRUE(w.Command2.isEnabled());
    // The heading drops the text after the title's last blank.
    const QString title = testing::lessonTitle(1, 1);
    EXPECT_EQ(w.Label11(2).caption(), title.left(title.lastIndexOf(u' ')));
    EXPECT_EQ(cellTexts(w), (QStringList{"I", " ", "am", " ", "a", " ", "new", " ", "student", " ",
                                         "here", "."}));
    EXPECT_EQ(blanks(w), (QStringList{"I", "am", "a", "new", "student", "here"}));
    EXPECT_EQ(w.WordCount, 6);
    EXPECT_EQ(w.CurrentWord, 1);
    EXPECT_EQ(w.Label11(10).caption(), QStringLiteral("(请按相应键提示)"));
}

TEST_F(DictationTest, SavedSentencesOutsideTheLessonOpenAnExistingOne) {
    struct Case {
        const char* saved;
        const char* shown;
        bool previous;
        const char* next;
    };
    // The test lesson has five sentences. A saved 9 is brought back to 5, while 0, an empty value
    // and the non-number "x" fall back to 1. Sentence 1 has nothing before it, so its previous
    // button is off.
    const Case cases[] = {
        {"1", "1", false, "下一句"}, {"5", "5", true, "首句"},   {"9", "5", true, "首句"},
        {"0", "1", false, "下一句"}, {"", "1", false, "下一句"}, {"x", "1", false, "下一句"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        platform::forms::Forms::reset();
        setDictation("句子", c.saved);
        // With the jump to the next lesson switched off, the last sentence offers the first one
        // ("首句") on its next button. Switched on, the same button would read "下一课" and the table
        // would not hold.
        setSetting(QStringLiteral("发音方式"), QStringLiteral("自动跳转下一课"),
                   QStringLiteral("0"));
        Form13& w = open();
        EXPECT_EQ(w.Label7.caption(), QString::fromUtf8(c.shown));
        EXPECT_EQ(w.Command2.isEnabled(), c.previous);
        EXPECT_EQ(w.Command1.caption(), QString::fromUtf8(c.next));
    }
}

// The sentence is "Hello my name is Anna." and the words are typed in small letters, so case must
// not count as a mistake. The space after a word is what submits it.
TEST_F(DictationTest, ASentenceTypedWithoutHelpScores100AndPlaysBothSoundsInOrder) {
    Form13& w = open();
    for (const char* word : {"hello ", "my ", "name ", "is "}) {
        typeText(w.Text1, QString::fromUtf8(word));
    }
    EXPECT_EQ(blanks(w), QStringList{"Anna"});
    // The log is emptied just before the last word, so the sounds looked at below come from
    // finishing the sentence and not from the four words before it.
    media.clearLog();
    typeText(w.Text1, QStringLiteral("anna "));
    EXPECT_EQ(w.Label9.caption(), QStringLiteral("100"));
    // A new score is appended as three digits to the history, which starts as "000". The first
    // attempt at 100 therefore turns "000" into "000100".
    EXPECT_EQ(scoreField(1), QStringLiteral("000100"));
    EXPECT_EQ(w.Label18.caption(), QStringLiteral("20"));  // 100 over five sentences
    const QStringList sounds = interfaceSounds();
    // This must stop the test when it fails: with fewer than three sounds, mid() below would get a
    // negative start.
    ASSERT_GE(sounds.size(), 3);
    EXPECT_EQ(sounds.mid(sounds.size() - 3),
              (QStringList{"wordright.wav", "sendone.wav", "Sen100.wav"}));
    EXPECT_TRUE(w.Text1.locked());
    EXPECT_FALSE(w.Command15.isEnabled());
    EXPECT_TRUE(w.Command19.isVisible());
    EXPECT_TRUE(w.Picture2.isVisible());
    EXPECT_EQ(w.Label11(10).caption(), QStringLiteral("(拼写完成)"));
    // Space now goes on to the next sentence.
    typeText(w.Text1, QStringLiteral(" "));
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
}

// With five words a word is worth 100 / 5 = 20 points, and help takes a share of that. F3 costs 2,
// a wrong try 10, a letter hint 4 per use, so two leave 092. The sentence hint takes 60 whatever
// is typed afterwards.
TEST_F(DictationTest, HintsFillsAndWrongTriesCostTheirShare) {
    struct Case {
        const char* name;
        std::function<void(Form13&)> help;  // what the learner does before typing the rest
        const char* block;
    };
    const Case cases[] = {
        {"F3 first", [](Form13& w) { pressKey(w.Text1, kF3); }, "098"},
        {"a wrong try", [](Form13& w) { typeText(w.Text1, QStringLiteral("helo ")); }, "090"},
        {"the letter hint twice",
         [](Form13& w) {
             click(w.Label14(7));
             click(w.Label14(7));
         },
         "092"},
        {"the sentence hint", [](Form13& w) { click(w.Label14(9)); }, "040"},
        {"meaning, phonetic and word hints",
         [](Form13& w) {
             // These are F4, F5 and F8. Together they cost 18 of the 20 points of one word, which
             // leaves 082.
             for (int key : {kF3 + 1, kF3 + 2, kF3 + 5}) {
                 pressKey(w.Text1, key);
             }
         },
         "082"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The forms keep their state between cases, costs included, so they are reset before the
        // window is opened again. Without this the second case would start with the cost of the
        // first.
        platform::forms::Forms::reset();
        Form13& w = open();
        c.help(w);
        // After the wrong try the box still holds "helo" with the "o" selected. Typing "hello "
        // over that selection would give "helhello " and count as a second wrong try.
        w.Text1.setText(QString());  // what is left in the box is cleared before typing on
        for (const char* word : {"hello ", "my ", "name ", "is ", "anna "}) {
            typeText(w.Text1, QString::fromUtf8(word));
        }
        EXPECT_EQ(scoreField(1), QStringLiteral("000") + QLatin1String(c.block));
    }
}

// "helo" agrees with "hello" for three letters, so the selection starts at the fourth and typing
// on replaces just the wrong part. The same three is stored in LetterHintCount, where the next
// letter hint picks up.
TEST_F(DictationTest, FiveFillsScoreTheLeastAndAWrongTrySelectsFromTheFirstWrongLetter) {
    Form13& w = open();
    typeText(w.Text1, QStringLiteral("helo "));
    EXPECT_EQ(w.Text1.text(), QStringLiteral("helo"));
    EXPECT_EQ(w.Text1.selText(), QStringLiteral("o"));
    EXPECT_DOUBLE_EQ(w.Costs.WrongTryCost, 10);
    EXPECT_EQ(w.LetterHintCount, 3);
    EXPECT_TRUE(w.Picture11.isVisible());
    EXPECT_EQ(blanks(w).size(), 5);

    platform::forms::Forms::reset();
    Form13& again = open();
    for (int i = 0; i < 5; ++i) {
        pressKey(again.Text1, platform::forms::vbKeyF2);
    }
    EXPECT_TRUE(blanks(again).isEmpty());
    // Filling in the whole sentence still scores 10 and not 0, so the attempt can be told from the
    // "000" that means no score yet.
    EXPECT_EQ(scoreField(1), QStringLiteral("000010"));
    EXPECT_EQ(again.Label9.caption(), QStringLiteral("10"));
    // F2 once the sentence is complete goes on to the next sentence.
    pressKey(again.Text1, platform::forms::vbKeyF2);
    EXPECT_EQ(again.Label7.caption(), QStringLiteral("2"));
}

// The words share their first letters on purpose. A full match wins over a longer word that merely
// begins the same way: "go" selects cell 3, although "good" in cell 1 also starts with it. "goo"
// matches no whole word and goes to the first blank it begins, cell 1. "x" fits nothing and also
// ends at cell 1.
TEST_F(DictationTest, TheCurrentBlankFollowsTheTypedLetters) {
    Form13& w = open(1, "1", testing::dictationLesson({QStringLiteral("good go goods.")}));
    struct Step {
        const char* typed;
        int current;
    };
    // Cells: good(1) ' '(2) go(3) ' '(4) goods(5) .(6).
    const Step steps[] = {{"g", 1}, {"go", 3}, {"goo", 1}, {"goods", 5}, {"x", 1}};
    for (const Step& s : steps) {
        // The box is emptied before each step, so the typed text is matched on its own and not
        // joined to the letters of the step before.
        w.Text1.setText(QString());
        typeText(w.Text1, QString::fromUtf8(s.typed));
        EXPECT_EQ(w.CurrentWord, s.current) << s.typed;
    }
    w.Text1.setText(QString());
    // The match ignores case, and the hint bar shows the spelling of the sentence, "go", not the
    // capitals that were typed.
    typeText(w.Text1, QStringLiteral("GO"));
    EXPECT_TRUE(w.Picture10.isVisible());  // "按空格继续"
    EXPECT_EQ(w.Label3(8).caption(), QStringLiteral("go "));
}

// With the box empty, Enter moves to the next sentence; with a word in it, Enter submits the word
// instead. Closing hands the sentence number, the read count and the pause to labels on the main
// window, and the next opening reads them back.
TEST_F(DictationTest, EnterThenCloseKeepsTheSentenceAndTheSettings) {
    Form13& w = open();
    pressKey(w.Text1, platform::forms::vbKeyReturn);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    EXPECT_TRUE(w.Text1.text().isEmpty());
    click(w.Command6);   // read count 1
    click(w.Command10);  // pause 1
    click(w.Command7(0));
    Form6& main = form6();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.Label14(0).caption(), QStringLiteral("1"));
    EXPECT_EQ(main.Label14(1).caption(), QStringLiteral("1"));
    EXPECT_EQ(main.Label14(2).caption(), QStringLiteral("1"));
    EXPECT_EQ(main.Label14(3).caption(), QStringLiteral("2"));
    EXPECT_EQ(main.Label14(4).caption(), QStringLiteral("0"));
    // Opening again from the main window resumes at sentence 2, which shows that the value in
    // Label14(3) is used and not just displayed.
    click(main.Command13);
    EXPECT_EQ(form13().Label7.caption(), QStringLiteral("2"));
}

TEST_F(DictationTest, TheWindowManagerCloseLeavesAsTheCloseButtonDoes) {
    Form13& w = open();
    w.requestClose();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(form6().isVisible());
}

TEST_F(DictationTest, EachSentenceSoundsTheSetNumberOfTimesWithItsPause) {
    struct Case {
        const char* engine;
        double lateness;
    };
    // Engine 2 is allowed to start up to 0.11 s late, the other two 0.02 s. The allowance widens
    // the upper limit of the gap and leaves the lower one alone.
    const Case cases[] = {{"1", 0.02}, {"3", 0.02}, {"2", 0.11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine);
        platform::forms::Forms::reset();
        setDictation("朗读次数", "3");
        setDictation("间隔时间", "2");
        Form6& main = startOn(1, c.engine);
        media.clearLog();
        const qint64 opened = clock.elapsedMs();
        click(main.Command13);
        QList<double> starts;
        int seen = 0;
        // The clock is simulated and moves 10 ms a step, 15 s in all. Plays start at about 0, 4, 8
        // s, and a fourth would start near 12 s, so the run is long enough to show that the
        // reading stops after three.
        for (int step = 0; step < 1500; ++step) {
            const QStringList log = media.log();
            // The index carries on from the step before, so a log line is timed once, at the step
            // in which it first appears.
            for (; seen < log.size(); ++seen) {
                if (log[seen].contains(QStringLiteral(" seek "))) {
                    starts.append((clock.elapsedMs() - opened) / 1000.0);
                }
            }
            clock.advance(10);
        }
        ASSERT_EQ(starts.size(), 3);
        for (int i = 1; i < 3; ++i) {
            const double gap = starts[i] - starts[i - 1];
            // A gap is 2 s of sound plus the pause of 2 s and the fixed 10 ms of the timer
            // interval, 4.01 s. The extra 0.011 covers the 10 ms step of the clock and rounding.
            EXPECT_GE(gap, 2 + 2.01 - 0.011) << "play " << i;
            EXPECT_LE(gap, 2 + 2.01 + c.lateness + 0.011) << "play " << i;
        }
    }
}

// The last three digits of a history are the latest score, so "000100085" counts as 85. An
// untouched sentence counts as 0 and is part of the divisor: (85 + 100 + 0 + 60) / 4 = 61.25,
// shown as 61.
TEST_F(DictationTest, TheLessonScoreAveragesTheLatestScores) {
    QString text = testing::dictationLesson({QStringLiteral("One."), QStringLiteral("Two."),
                                             QStringLiteral("Three."), QStringLiteral("Four.")});
    text.replace(QStringLiteral("One.#中文#000#"), QStringLiteral("One.#中文#000100085#"));
    text.replace(QStringLiteral("Two.#中文#000#"), QStringLiteral("Two.#中文#000100#"));
    text.replace(QStringLiteral("Four.#中文#000#"), QStringLiteral("Four.#中文#000060#"));
    Form13& w = open(1, "1", text);
    EXPECT_EQ(w.Label18.caption(), QStringLiteral("61"));
    pressKey(w.Text1, kF3 + 8);  // F11 shows the curve panel
    EXPECT_TRUE(w.Picture3.isVisible());
    click(w.Command11);
    EXPECT_EQ(platform::testing::lastMessageText(dialogs), QStringLiteral("本课成绩为：61分"));
}

// The leading "000" of the history is no attempt and gets no point. Two scores give a count of 3,
// since element 0 of the control array stays in place beside the points.
TEST_F(DictationTest, TheCurveDrawsOnePointPerScoredAttempt) {
    QString text = testing::dictationLesson({QStringLiteral("One."), QStringLiteral("Two.")});
    text.replace(QStringLiteral("One.#中文#000#"), QStringLiteral("One.#中文#000085100#"));
    Form13& w = open(1, "1", text);
    EXPECT_EQ(w.Shape1.count(), 3);
    EXPECT_FLOAT_EQ(w.Shape1(1).left(), 521);
    EXPECT_FLOAT_EQ(w.Shape1(2).left(), 1140);
    // A score of 0 would lie at 2425 and a point of score is worth 19.25 upwards. For 85 that
    // gives 788.75, and for 100 exactly 500, the value checked on the next line.
    EXPECT_FLOAT_EQ(w.Shape1(1).top(), 2425 - 19.25f * 85);
    EXPECT_FLOAT_EQ(w.Shape1(2).top(), 500);
    EXPECT_FALSE(w.Line2(1).isVisible());
    EXPECT_TRUE(w.Line2(2).isVisible());
    EXPECT_EQ(w.Label8(1).caption(), QStringLiteral("85"));
    EXPECT_EQ(w.Label8(2).caption(), QStringLiteral("100"));
    EXPECT_EQ(w.Label9.caption(), QStringLiteral("100"));
    // The next sentence has no history: no point, "0".
    pressKey(w.Text1, platform::forms::vbKeyReturn);
    EXPECT_EQ(w.Shape1.count(), 1);
    EXPECT_EQ(w.Label9.caption(), QStringLiteral("0"));
}

// ClearAll() rewrites the lesson text and draws nothing, so the curve and both score labels are
// right only once the window has been opened again. The two equal records also show that the reset
// reaches both.
TEST_F(DictationTest, ClearingResetsEveryHistoryAndReopensTheWindow) {
    QString text = testing::dictationLesson({QStringLiteral("One."), QStringLiteral("One.")});
    text.replace(QStringLiteral("#000#"), QStringLiteral("#000085100#"));
    Form13& w = open(1, "1", text);
    EXPECT_EQ(w.Label18.caption(), QStringLiteral("100"));
    // The window is closed and opened during this pick, so the checks below ask form13() for it
    // instead of relying on the earlier reference.
    EXPECT_TRUE(platform::testing::pickMenuItem(form18().ClearResults));
    EXPECT_EQ(scoreField(1), QStringLiteral("000"));
    EXPECT_EQ(scoreField(2), QStringLiteral("000"));
    EXPECT_TRUE(form13().isVisible());
    EXPECT_EQ(form13().Shape1.count(), 1);
    EXPECT_EQ(form13().Label9.caption(), QStringLiteral("0"));
    EXPECT_EQ(form13().Label18.caption(), QStringLiteral("0"));
}

TEST_F(DictationTest, AScoreIsWrittenBackToItsOwnRecordOnly) {
    // Two equal records: scoring the second leaves the first as it was.
    Form13& w =
        open(1, "1", testing::dictationLesson({QStringLiteral("Go."), QStringLiteral("Go.")}));
    pressKey(w.Text1, platform::forms::vbKeyReturn);
    typeText(w.Text1, QStringLiteral("go "));
    EXPECT_EQ(scoreField(1), QStringLiteral("000"));
    EXPECT_EQ(scoreField(2), QStringLiteral("000100"));
    // SaveSentenceRecord() builds the whole record anew: English, Chinese, scores, a blank
    // followed by the text of RichTextBox4, then the British and the American start and end times.
    // Here that text is empty, so just the blank is left between its "#" signs.
    EXPECT_EQ(LessonText(form6().kewen).record(2), QStringLiteral("Go.#中文#000100# #3#5#3#5"));
}

// A phrase from the list takes up one cell, so the space inside "thank you " must not submit
// "thank" as a wrong word. That would cost points and the score would not be 100. "much." shows
// that the full stop submits a word just as a space does.
TEST_F(DictationTest, AListedPhraseIsOneTypeableBlank) {
    setDictation("句子", "5");
    Form13& w = open(3);
    EXPECT_EQ(w.WordCount, 3);
    EXPECT_EQ(blanks(w), (QStringList{"Thank you", "very", "much"}));
    for (const char* word : {"thank you ", "very ", "much."}) {
        typeText(w.Text1, QString::fromUtf8(word));
    }
    EXPECT_EQ(scoreField(5), QStringLiteral("000100"));
}

// On the last sentence RecordEnd is already at the closing "*", so Command1_Click() finds no
// record starting there. Check2 then decides between WriteNextLesson() and a return to record 1.
// The lesson after 1 has the number 3 here.
TEST_F(DictationTest, PastTheLastSentenceComesTheNextLessonOrTheFirstSentence) {
    setDictation("句子", "5");
    Form13& w = open();
    form6().Check2.setValue(1);
    click(w.Command1);
    Form13& next = form13();
    EXPECT_TRUE(next.isVisible());
    EXPECT_EQ(next.Label7.caption(), QStringLiteral("1"));
    EXPECT_EQ(next.Label6.caption(), QStringLiteral("5"));
    EXPECT_EQ(form6().CurrentLesson.toVal(), 3);
    EXPECT_EQ(blanks(next).first(), QStringLiteral("Is"));

    form6().Check2.setValue(0);
    platform::forms::Forms::reset();
    setDictation("句子", "5");
    Form13& again = open();
    // The tick is cleared after the opening so that the click takes the branch back to sentence 1.
    // Sentence 1 is not the last of five, so the button reads "下一句" again.
    form6().Check2.setValue(0);
    click(again.Command1);
    EXPECT_EQ(again.Label7.caption(), QStringLiteral("1"));
    EXPECT_FALSE(again.Command2.isEnabled());
    EXPECT_EQ(again.Command1.caption(), QStringLiteral("下一句"));
}

// A lone "*" is the text of a lesson with no record. Command1_Click() returns on a sentence count
// below 1 before it looks at Check2, so an empty lesson cannot run on into the next one.
TEST_F(DictationTest, ALessonWithoutRecordsOpensWithNoBlank) {
    Form13& w = open(1, "1", QStringLiteral("*"));
    EXPECT_EQ(w.Label6.caption(), QStringLiteral("0"));
    EXPECT_TRUE(blanks(w).isEmpty());
    pressKey(w.Text1, platform::forms::vbKeyReturn);
    pressKey(w.Text1, platform::forms::vbKeyF2);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(DictationTest, KeysAndIconsThatOnlyTalk) {
    Form13& w = open(1, "3");
    click(w.Image2(2));
    EXPECT_EQ(platform::testing::lastMessageText(dialogs),
              QStringLiteral("听写测试模式下请按相应按键进行提示"));
    pressKey(w.Text1, platform::forms::vbKeyMenu);
    EXPECT_EQ(platform::testing::lastMessageText(dialogs),
              QStringLiteral("该功能仅在使用默认发音引擎时有效。"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
    // Escape minimises the window and does not close it; a window state of 1 means minimised.
    pressKey(w.Text1, platform::forms::vbKeyEscape);
    EXPECT_EQ(w.caption(), QString());
    EXPECT_EQ(w.windowState(), 1);
}

// While the Chinese is hidden, a mask stands in its place: one "■" for a character, with the
// punctuation kept. F10 lifts the mask at no cost, and moving to the next sentence puts it back
// because the setting itself has not changed.
TEST_F(DictationTest, F10ShowsTheChineseOfThisSentenceOnly) {
    setDictation("显示中文", "0");
    Form13& w =
        open(1, "1",
             testing::dictationLesson({QStringLiteral("Hi."), QStringLiteral("Go.")},
                                      {QStringLiteral("你好，汤姆！"), QStringLiteral("走。")}));
    EXPECT_FALSE(w.Label4.isVisible());
    EXPECT_TRUE(w.Label11(12).isVisible());
    EXPECT_EQ(w.Label11(12).caption(), QStringLiteral("■■，■■！"));
    EXPECT_EQ(form18().WriteShowChinexe.caption(), QStringLiteral("显示中文"));
    pressKey(w.Text1, kF3 + 7);  // F10
    EXPECT_TRUE(w.Label4.isVisible());
    EXPECT_FALSE(w.Label11(12).isVisible());
    EXPECT_FALSE(w.Frame4.isVisible());
    EXPECT_DOUBLE_EQ(w.Costs.sum(), 0);
    pressKey(w.Text1, platform::forms::vbKeyReturn);
    EXPECT_FALSE(w.Label4.isVisible());
}

TEST_F(DictationTest, ASpelledWordShowsItsEntryAndPlaysItsSoundWhenTicked) {
    QDir().mkpath(real(QStringLiteral("\\words\\h")));
    // The sound file holds nothing but zero bytes. It has to exist so that playing it leaves a
    // line in the media log, which is what wordSounds() counts.
    ASSERT_TRUE(platform::media::writeWavFile(real(QStringLiteral("\\words\\h\\hello.wav")),
                                              QByteArray(2 * 441, '\0'), 22050, 1));
    auto wordSounds = [this] {
        return static_cast<int>(media.log().filter(QStringLiteral("hello.wav")).size());
    };
    for (const char* tick : {"1", "0"}) {
        SCOPED_TRACE(tick);
        platform::forms::Forms::reset();
        setSetting(QStringLiteral("听写练习"), QStringLiteral("拼写后读词"),
                   QString::fromUtf8(tick));
        Form13& w = open();
        // No space follows the word, so nothing has been submitted yet: the entry appears as soon
        // as the letters match a whole word. It uses the same labels as the paid hints, which is
        // why the costs are checked to be 0.
        typeText(w.Text1, QStringLiteral("HELLO"));
        EXPECT_TRUE(w.Picture10.isVisible());
        EXPECT_FALSE(w.Frame4.isVisible());
        EXPECT_EQ(w.Label3(4).caption(), QStringLiteral("int. 你好 "));
        EXPECT_EQ(w.Label3(5).caption(), QStringLiteral("həˈləʊ  "));
        EXPECT_EQ(w.Label3(8).caption(), QStringLiteral("Hello "));
        EXPECT_EQ(wordSounds() > 0, *tick == '1');
        EXPECT_DOUBLE_EQ(w.Costs.sum(), 0);  // the display charges nothing
        // The sound hint plays whether or not the tick is set, and costs a fifth of a word.
        media.clearLog();
        pressKey(w.Text1, kF3 + 3);
        EXPECT_GT(wordSounds(), 0);
        EXPECT_DOUBLE_EQ(w.Costs.SoundHintCost, 4);
    }
}

// The hint grows by one letter a press and starts over after the full word, so the sixth press
// shows "H" again. A press costs 4 wherever it stands in that round, 24 for the six.
TEST_F(DictationTest, TheLetterHintShowsOneLetterMoreEachTimeAndStartsAgain) {
    Form13& w = open();
    const char* shown[] = {"H  ", "He  ", "Hel  ", "Hell  ", "Hello  ", "H  "};
    for (const char* text : shown) {
        pressKey(w.Text1, kF3 + 4);  // F7
        EXPECT_EQ(w.Label3(7).caption(), QString::fromUtf8(text));
    }
    EXPECT_DOUBLE_EQ(w.Costs.LetterHintCost, 6 * 20.0 / 5);
    // After a wrong try with three letters right, one F7 shows four.
    typeText(w.Text1, QStringLiteral("helx "));
    pressKey(w.Text1, kF3 + 4);
    EXPECT_EQ(w.Label3(7).caption(), QStringLiteral("Hell  "));
    // The length hint: the number of letters.
    pressKey(w.Text1, kF3);
    EXPECT_EQ(w.Label3(3).caption(), QStringLiteral("5 "));
}

TEST_F(DictationTest, AnInflectedWordShowsThePhraseOfItsBaseForm) {
    // The dictionary text is a run of entries between "$" signs, with the phonetic spelling in
    // square brackets. "gets" has no entry, so the lookup goes to "get", and with the next word
    // "up" that makes the listed phrase "get up".
    writeRtf(QStringLiteral("\\dkl.ocb"),
             QStringLiteral("$get[ɡet]v. 得到$get up[ɡet ʌp]起床$up[ʌp]adv. 向上$"));
    Form13& w = open(1, "1", testing::dictationLesson({QStringLiteral("Tom gets up.")}));
    typeText(w.Text1, QStringLiteral("tom "));
    typeText(w.Text1, QStringLiteral("gets"));
    EXPECT_EQ(w.Lookup.LookupWord, QStringLiteral("get"));
    EXPECT_EQ(w.Label3(10).caption(), QStringLiteral("[词组]"));
    EXPECT_EQ(w.Label3(11).caption(), QStringLiteral("起床"));
    EXPECT_EQ(w.Label3(12).caption(), QStringLiteral("get up"));
    // A right word clears the hint bar; the last word shows no phrase.
    typeText(w.Text1, QStringLiteral(" up"));
    EXPECT_EQ(w.Label3(10).caption(), QString());
    EXPECT_EQ(w.Label3(12).caption(), QString());
}

// Holding the button waits first and then fills quickly. At 230 ms the five blanks are untouched,
// and by 430 ms they are filled, with the same score as five presses of F2. Releasing the button
// must stop both timers, or the filling would go on into the next sentence.
TEST_F(DictationTest, HoldingTheFillButtonFillsWordAfterWord) {
    Form13& w = open();
    w.Command15.raiseMouseDown(platform::forms::vbLeftButton, 0, 10, 10);
    clock.advance(230);
    EXPECT_EQ(blanks(w).size(), 5);  // nothing before the second tick of Timer2
    clock.advance(200);
    EXPECT_TRUE(blanks(w).isEmpty());
    w.Command15.raiseMouseUp(platform::forms::vbLeftButton, 0, 10, 10);
    EXPECT_FALSE(w.Timer2.enabled());
    EXPECT_FALSE(w.Timer3.enabled());
    EXPECT_EQ(scoreField(1), QStringLiteral("000010"));
}

// The interval is the pause in milliseconds plus 10, so a pause of 0 still gives the timer 10 ms
// and 60 gives 60010. Seventy clicks go ten past the limit, to show that the label and the timer
// stop together at either end.
TEST_F(DictationTest, TheSpinnersKeepTheCountAndThePauseInRange) {
    setDictation("间隔时间", "0");
    Form13& w = open();
    EXPECT_EQ(w.Timer1.interval(), 10);  // a pause of nothing waits 10 ms
    for (int i = 0; i < 70; ++i) {
        click(w.Command10);
    }
    EXPECT_EQ(w.Label13.caption(), QStringLiteral("60"));
    EXPECT_EQ(w.Timer1.interval(), 60010);
    for (int i = 0; i < 70; ++i) {
        click(w.Command9);
    }
    EXPECT_EQ(w.Label13.caption(), QStringLiteral("0"));
    EXPECT_EQ(w.Timer1.interval(), 10);
    click(w.Command8);
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("0"));
    for (int i = 0; i < 3; ++i) {
        click(w.Command6);
    }
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("3"));
}

TEST_F(DictationTest, TheCurvePanelShowsAfterASentenceWhenTicked) {
    setDictation("进步曲线", "1");
    Form13& w = open(1, "1", testing::dictationLesson({QStringLiteral("Go.")}));
    EXPECT_EQ(w.Check1.value(), 1);
    typeText(w.Text1, QStringLiteral("go."));
    EXPECT_TRUE(w.Picture3.isVisible());
    // One scored attempt gives a count of 2, the point and element 0.
    EXPECT_EQ(w.Shape1.count(), 2);
    click(w.Command7(3));
    EXPECT_FALSE(w.Picture3.isVisible());
    // F1 lays the same sentence out again for a new attempt.
    pressKey(w.Text1, platform::forms::vbKeyF1);
    EXPECT_EQ(blanks(w), QStringList{"Go"});
    EXPECT_FALSE(w.Text1.locked());
}

TEST_F(DictationTest, TheSettingsMenuActsOnTheWindow) {
    Form13& w = open();
    // The pick is queued before the click because the menu opens and takes its answer while the
    // click is being handled.
    dialogs.queueMenuPick(QStringLiteral("隐藏中文"));
    click(w.Command14);
    ASSERT_FALSE(dialogs.popups().isEmpty());
    EXPECT_EQ(w.Check3.value(), 0);
    EXPECT_FALSE(w.Label4.isVisible());
    EXPECT_TRUE(w.Label11(12).isVisible());
    EXPECT_TRUE(platform::testing::pickMenuItem(form18().WriteShowChinexe));
    EXPECT_EQ(w.Check3.value(), 1);
    EXPECT_TRUE(w.Label4.isVisible());
    EXPECT_TRUE(platform::testing::pickMenuItem(form18().ShowPicture));
    EXPECT_TRUE(w.Picture3.isVisible());
    // The whole line goes in at once, and the spaces submit the words one by one. The sentence
    // scores 100 and the other four 0, so the lesson stands at 100 / 5 = 20.
    typeText(w.Text1, QStringLiteral("hello my name is anna "));
    EXPECT_TRUE(platform::testing::pickMenuItem(form18().LookWrite));
    EXPECT_EQ(platform::testing::lastMessageText(dialogs), QStringLiteral("本课成绩为：20分"));
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("本课成绩"));
    // The Chinese setting goes back to the main window when the window closes.
    click(w.Command7(0));
    EXPECT_EQ(form6().Label14(2).caption(), QStringLiteral("1"));
}

TEST_F(DictationTest, TheWindowKeepsItsDesign) {
    Form13& w = open();
    EXPECT_FLOAT_EQ(w.width(), 12000);
    EXPECT_FLOAT_EQ(w.height(), 9000);
    EXPECT_EQ(w.borderStyle(), 0);
    struct Button {
        const Form13::CommandButton* button;
        const char* caption;
        float left;
    };
    const Button buttons[] = {{&w.Command5, "重做", 1230},
                              {&w.Command15, "填写", 2943},
                              {&w.Command4, "朗读", 5580},
                              {&w.Command2, "上一句", 7305},
                              {&w.Command1, "下一句", 9030}};
    for (const Button& b : buttons) {
        EXPECT_EQ(b.button->caption(), QString::fromUtf8(b.caption));
        EXPECT_FLOAT_EQ(b.button->left(), b.left) << b.caption;
        EXPECT_FLOAT_EQ(b.button->top(), 7600) << b.caption;
    }
    // The tops follow the order of the array below: count up, count down, pause up, pause down.
    // The two buttons of a pair are 270 apart.
    const float spinnerTops[] = {5910, 6180, 6570, 6840};
    const Form13::CommandButton* spinners[] = {&w.Command6, &w.Command8, &w.Command10, &w.Command9};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(spinners[i]->left(), 9660);
        EXPECT_FLOAT_EQ(spinners[i]->top(), spinnerTops[i]);
    }
}

}  // namespace
}  // namespace lumeno

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::pressKey;
using platform::testing::typeText;
using testing::DictationTest;

// Enter does three different things here: it checks a wrong word and stays, it submits the last
// word and completes the sentence, and on a completed sentence it moves on. The one wrong try
// costs 10, so the score is 90.
TEST_F(DictationTest, EnterSubmitsTheTypedWordAndTheScoreReachesTheLessonFile) {
    Form13& w = open();
    // A wrong word and Enter: checked, marked, the sentence stays.
    typeText(w.Text1, QStringLiteral("helo"));
    media.clearLog();
    pressKey(w.Text1, platform::forms::vbKeyReturn);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
    EXPECT_EQ(interfaceSounds(), QStringList{"wordwrong.wav"});
    EXPECT_TRUE(w.Picture11.isVisible());
    EXPECT_EQ(w.Text1.selText(), QStringLiteral("o"));
    EXPECT_DOUBLE_EQ(w.Costs.WrongTryCost, 10);  // half of one word of five
    // The sentence typed as a learner types it: words, and Enter after the last one.
    w.Text1.setText(QString());
    typeText(w.Text1, QStringLiteral("hello my name is anna"));
    pressKey(w.Text1, platform::forms::vbKeyReturn);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
    EXPECT_TRUE(w.Picture2.isVisible());  // "请按空格/回车进入下一句"
    EXPECT_EQ(w.Label9.caption(), QStringLiteral("90"));
    EXPECT_EQ(scoreField(1), QStringLiteral("000090"));
    // Enter on the finished sentence goes on.
    pressKey(w.Text1, platform::forms::vbKeyReturn);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    // The score is in the user's lesson file once the lesson is saved (the chooser saves it).
    click(w.Command7(0));
    // Until this click the score is in the lesson text in memory. The path read below belongs to
    // the default user, and the score field there must match the one checked above.
    click(form6().Command3);
    EXPECT_EQ(
        LessonText(read(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("1"))))
            .sentence(1)
            .scores,
        QStringLiteral("000090"));
}

}  // namespace
}  // namespace lumeno
