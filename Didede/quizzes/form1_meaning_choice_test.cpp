// The word-meaning choice as a learner takes it: an option clicked is judged once and marked, a
// new word's answer is kept in its token and counted, the pass's last answer scores the lesson,
// shows the final notice a moment later and, in an exam, hands on to the word fill.
#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/exam/score_window.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/menus/form2.h"
#include "platform/files/paths.h"
#include "platform/testing/user_actions.h"

#include <QImage>

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::click;

class MeaningChoice : public WordTest {
  protected:
    // Three sentences, one new word each (tom, like, big), and two words that are not new.
    static QStringList choiceLesson() {
        return {
            sentence({token(u"Hello"_s, u"hello"_s), token(u"Tom"_s, u"tom"_s, true), u"."_s}, 1),
            sentence({token(u"I"_s, u"i"_s), token(u"like"_s, u"like"_s, true), u"."_s}, 2),
            sentence({token(u"Big"_s, u"big"_s, true), token(u"trees"_s, u"tree"_s), u"."_s}, 3),
        };
    }
    // The lesson open on the word panel's choice view, on the first new word.
    Form1& choosing(const QStringList& records = choiceLesson()) {
        // The marks' two pictures, as the program folder holds them.
        makeFolder(u"\\Bitmap"_s);
        for (const char* name : {"option_0", "option_1"}) {
            QImage mark(20, 20, QImage::Format_RGB32);
            mark.fill(Qt::white);
            mark.save(platform::files::resolve(u"\\Bitmap\\%1.bmp"_s.arg(QLatin1String(name))),
                      "BMP");
        }
        Form1& f = onWords(records);
        f.WordData =
            u"$hello[]你好$tom[]汤姆$a[]甲$b[]乙$c[]丙$d[]丁$e[]戊$g[]己$h[]庚$i[]辛$like[]喜欢$"
            u"big[]大的$"
            u"j[]壬$k[]癸$l[]子$m[]丑$n[]寅$o[]卯$p[]辰$q[]巳$r[]午$s[]未$tree[]树$"_s;
        f.ModeIndex = 6;
        f.ModeSelect();
        Form2& m = form2();
        for (int i = 0; i <= 2; ++i) {
            m.WordLate(i).setChecked(i == 2);
        }
        f.ViewIndex = 3;
        f.SelectModePicture.setVisible(true);
        at(f, 1);
        return f;
    }
    // Sentence n's first new word (or word `click` of it) shown with its four options.
    void at(Form1& f, int n, int clicked = 0) {
        choose(f, n, clicked);
        f.WordView();
        dialogs.clearRecords();
    }
    QString savedRecord(int n) {
        const QStringList records =
            lessons::splitRecords(read(lessons::lessonFilePath(course(1), 1)));
        return n <= static_cast<int>(records.size()) ? records[n - 1] : u"<none>"_s;
    }
    // The option k whose caption differs from the right one.
    static int wrongOption(Form1& f) {
        for (int k = 2; k <= 4; ++k) {
            if (f.Label5(k).caption() != f.Label5(1).caption()) {
                return k;
            }
        }
        return 0;
    }
};

TEST_F(MeaningChoice, AnAnswerIsJudgedByItsTextAndMarkedBesideTheOption) {
    const struct {
        const char* name;
        int option;     // 0: a wrong one
        bool sameText;  // option 3 carries the right meaning too
        bool byMark;    // the click on the option's mark
        int winOrder;
        bool right;
    } cases[] = {
        {"right", 1, false, false, 0, true},
        {"wrong", 0, false, false, 0, false},
        {"an equal meaning counts, by its mark", 3, true, true, 0, true},
        {"wrong with the YaHei layout, by its mark", 0, false, true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = choosing();
        const float r = f.DpiRatio;
        f.WinOrder = c.winOrder;
        if (c.sameText) {
            f.Label5(3).setCaption(f.Label5(1).caption());
        }
        const int k = c.option == 0 ? wrongOption(f) : c.option;
        ASSERT_GT(k, 0);
        click(c.byMark ? static_cast<platform::forms::Control&>(f.Image4(k))
                       : static_cast<platform::forms::Control&>(f.Label5(k)));
        EXPECT_EQ(f.SelectOptionIndex, k);
        EXPECT_TRUE(f.Image4(k).picture().endsWith(u"option_1.bmp"_s));
        EXPECT_EQ(f.Label1(329).caption(), c.right ? u"（选择正确）"_s : u"（选择错误）"_s);
        EXPECT_EQ(f.IconImage(61).isVisible(), c.right);
        platform::forms::Image& mark = c.right ? f.IconImage(63) : f.IconImage(71);
        platform::forms::Image& other = c.right ? f.IconImage(71) : f.IconImage(63);
        EXPECT_TRUE(mark.isVisible());
        EXPECT_FALSE(other.isVisible());
        const float edge = f.Label5(k).left() + f.Label5(k).width();
        EXPECT_FLOAT_EQ(mark.left(), c.right ? edge : edge + 30 * r);
        EXPECT_FLOAT_EQ(mark.top(), f.Label5(k).top() + (c.winOrder == 0 ? 0 : 45 * r));
        EXPECT_EQ(f.Label5(1).borderStyle(), c.right ? 0 : 1);
        EXPECT_EQ(f.Label1(321).caption(), c.right ? u"回答正确，请点击页面空白处进入下一词"_s
                                                   : u"回答错误，请点击页面空白处进入下一词"_s);
        EXPECT_TRUE(f.Picture7(81).isVisible());
        EXPECT_FLOAT_EQ(f.Picture7(81).width(), f.Label1(321).width() + 180 * r);
        EXPECT_FLOAT_EQ(f.ModeShape(42).width(), f.Picture7(81).width());
        EXPECT_EQ(f.Label1(327).caption(), u"1"_s);
        EXPECT_EQ(f.Label1(339).caption(), c.right ? u"1"_s : u"0"_s);
        EXPECT_TRUE(dialogs.messages().isEmpty());
        platform::forms::Forms::reset();
    }
}

TEST_F(MeaningChoice, TheAnswerGoesIntoTheWordsTokenAndTheLessonFile) {
    Form1& f = choosing();
    const QString before = savedRecord(1);
    click(f.Label5(1));
    // The token after the second "^": its fourth "$" is followed by the result.
    const QString after = savedRecord(1);
    const QStringList tokens = after.section(u'#', 0, 0).split(u'^');
    ASSERT_GE(tokens.size(), 3);
    const QStringList parts = tokens[2].split(u'$');
    ASSERT_GE(parts.size(), 6);
    EXPECT_EQ(parts[0], u"Tom"_s);
    EXPECT_EQ(parts[1], u"tom"_s);
    EXPECT_EQ(parts[4], u"（选择正确）"_s);
    QString expected = before;
    expected.replace(u"Tom$tom$◆$$"_s, u"Tom$tom$◆$$（选择正确）"_s);
    EXPECT_EQ(after, expected) << "nothing else of the record changes";
    // Shown again later, the word is answered.
    at(f, 2);
    at(f, 1);
    EXPECT_EQ(f.Label1(329).caption(), u"（选择正确）"_s);
}

TEST_F(MeaningChoice, AShortTokenGainsEmptySubfieldsBeforeTheResult) {
    QStringList records = choiceLesson();
    records[0] = sentence({token(u"Hello"_s, u"hello"_s), u"Tom$tom$◆$"_s, u"."_s}, 1);
    Form1& f = choosing(records);
    ASSERT_EQ(f.bmf.toText(), u"◆"_s);
    click(f.Label5(wrongOption(f)));
    EXPECT_TRUE(savedRecord(1).contains(u"^Tom$tom$◆$$（选择错误）$^"_s))
        << savedRecord(1).toStdString();
}

TEST_F(MeaningChoice, AWordThatIsNotNewTakesNoAnswerAndItsTipSaysSo) {
    Form1& f = choosing();
    EXPECT_FALSE(f.Picture7(82).isVisible()) << "a new word is tested";
    at(f, 1, 1);
    ASSERT_TRUE(f.bmf.toText().isEmpty());
    EXPECT_TRUE(f.Picture7(82).isVisible());
    const QString file = savedRecord(1);
    const QString accuracy = f.Label1(340).caption();
    // Neither option judges it: no result, no tick or cross, no notice, nothing counted or kept,
    // no message; the tip stays.
    for (const int option : {1, wrongOption(f)}) {
        click(f.Label5(option));
        EXPECT_EQ(f.Label1(329).caption(), u"（未测试）"_s);
        EXPECT_FALSE(f.IconImage(61).isVisible());
        EXPECT_FALSE(f.IconImage(63).isVisible());
        EXPECT_FALSE(f.IconImage(71).isVisible());
        EXPECT_FALSE(f.Picture7(81).isVisible());
        EXPECT_TRUE(f.Picture7(82).isVisible());
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(f.Label1(327).caption(), u"0"_s);
    EXPECT_EQ(f.Label1(340).caption(), accuracy);
    EXPECT_EQ(savedRecord(1), file);
    // A press on the panel goes on to the next new word, whose tip is gone.
    click(f.SelectModePicture);
    EXPECT_EQ(f.WordLemma.toText(), u"tom"_s);
    EXPECT_FALSE(f.Picture7(82).isVisible());
    // A word without four meanings that is not tested shows the tip alone.
    f.WordData = u"$hello[]你好$a[]甲$"_s;
    at(f, 1, 1);
    EXPECT_FALSE(f.ChoiceOffered);
    EXPECT_TRUE(f.Picture7(82).isVisible());
    EXPECT_FALSE(f.Picture7(81).isVisible());
}

// The tip on a word that is not tested names the button that stands where the next word's is:
// "下一词" while a new word follows, the end button in its place after the last new word.
TEST_F(MeaningChoice, TheTipOnAWordNotTestedNamesTheButtonShown) {
    Form1& f = choosing();
    const QString tip = u"提示：当前单词非测试词，请点击“%1”开始测试"_s;
    // "Hello", before the first new word.
    at(f, 1, 1);
    ASSERT_TRUE(f.Picture7(82).isVisible());
    EXPECT_FALSE(f.VoiceModeCommand(0).isVisible());
    EXPECT_EQ(f.Label1(500).caption(), tip.arg(u"下一词"_s));
    // On to the last new word by "下一词", then "trees" after it, as the learner clicks it.
    at(f, 1);
    while (f.VoiceModeCommand(2).isEnabled()) {
        click(f.VoiceModeCommand(2));
    }
    ASSERT_TRUE(f.VoiceModeCommand(0).isVisible()) << "the end button in the next word's place";
    for (const bool nextLesson : {true, false}) {
        SCOPED_TRACE(nextLesson ? "自动跳转下一课" : "back to the first word");
        form2().AutoNextLesson.setChecked(nextLesson);
        f.CommandCaption();
        choose(f, 3, 2);
        f.WordView();
        ASSERT_TRUE(f.bmf.toText().isEmpty());
        ASSERT_TRUE(f.Picture7(82).isVisible());
        EXPECT_EQ(f.Label1(500).caption(), tip.arg(f.VoiceModeCommand(0).caption()));
        EXPECT_EQ(f.VoiceModeCommand(0).caption(), nextLesson ? u"下一课"_s : u"首词"_s);
        // The tick changed from the menu while the tip shows: the tip follows the button at once.
        form2().AutoNextLesson.setChecked(!nextLesson);
        f.CommandCaption();
        EXPECT_EQ(f.Label1(500).caption(), tip.arg(f.VoiceModeCommand(0).caption()));
        EXPECT_EQ(f.VoiceModeCommand(0).caption(), nextLesson ? u"首词"_s : u"下一课"_s);
    }
}

TEST_F(MeaningChoice, TheEndButtonsTipNamesTheKeyThatDoesWhatTheButtonDoes) {
    // At the last new word, each way the tick stands: the tip shows, and PageDown lands where a
    // click on the button lands.
    for (const bool nextLesson : {true, false}) {
        SCOPED_TRACE(nextLesson ? "自动跳转下一课" : "back to the first word");
        QStringList landed[2];
        for (const bool byKey : {false, true}) {
            Form1& f = choosing();
            form2().AutoNextLesson.setChecked(nextLesson);
            f.CommandCaption();
            while (f.VoiceModeCommand(2).isEnabled()) {
                click(f.VoiceModeCommand(2));
            }
            platform::forms::CommandButton& end = f.VoiceModeCommand(0);
            ASSERT_TRUE(end.isVisible());
            EXPECT_EQ(end.toolTipText(), u"快捷键：PageDown"_s);
            if (byKey) {
                platform::testing::pressKey(f.VoiceModePicture, platform::forms::vbKeyPageDown);
            } else {
                click(end);
            }
            landed[byKey ? 1 : 0] = {QString::number(f.LessonIndex.toVal()),
                                     QString::number(f.f.toVal()), f.CurrentWordIndex.caption()};
            platform::forms::Forms::reset();
        }
        EXPECT_EQ(landed[1], landed[0]);
    }
}

TEST_F(MeaningChoice, ThePassScoresTheLessonWhenEveryNewWordIsAnswered) {
    const struct {
        const char* name;
        QList<bool> answers;
        QString score;
        QString accuracy;  // after the last answer
    } cases[] = {
        {"all wrong", {false, false, false}, u"000"_s, u"0%"_s},
        {"two of three", {false, true, true}, u"066"_s, u"66%"_s},
        {"all right", {true, true, true}, u"100"_s, u"100%"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = choosing();
        const float r = f.DpiRatio;
        ASSERT_EQ(f.WordCountLabel.caption(), u"3"_s);
        for (int n = 1; n <= 3; ++n) {
            at(f, n);
            click(f.Label5(c.answers[n - 1] ? 1 : wrongOption(f)));
            EXPECT_EQ(f.Label1(334).caption(), u"%1 / 3"_s.arg(n));
            EXPECT_FLOAT_EQ(f.Picture7(80).left(),
                            f.Picture7(79).width() * n / 3.0f - f.Picture7(80).width());
            EXPECT_FLOAT_EQ(f.Label1(322).left(),
                            f.Label1(334).left() + f.Label1(334).width() + 105 * r);
            EXPECT_EQ(f.Label1(330).isVisible(), n == 3);
            EXPECT_EQ(f.IconImage(62).isVisible(), n == 3);
            if (n < 3) {
                EXPECT_FALSE(scoreWindow().isVisible());
            }
        }
        EXPECT_EQ(f.SelectLesson.toText(), c.score);
        EXPECT_EQ(f.Label1(340).caption(), c.accuracy);
        // The lesson's next opening counts the same figures from the kept results.
        const QStringList running = {f.Label1(339).caption(), f.Label1(327).caption(),
                                     f.Label1(340).caption(), f.Label1(334).caption()};
        f.ShowTestSummaries();
        EXPECT_EQ((QStringList{f.Label1(339).caption(), f.Label1(327).caption(),
                               f.Label1(340).caption(), f.Label1(334).caption()}),
                  running);
        // The score window shows, not modal, with its closing hint.
        EXPECT_TRUE(scoreWindow().isVisible());
        EXPECT_TRUE(scoreWindow().Label1.caption().endsWith(u"（空格关闭）"_s));
        // The final notice a moment after the last answer.
        EXPECT_TRUE(f.Timer25(51).enabled());
        clock_.advance(99);
        EXPECT_NE(f.Label1(321).caption(),
                  u"恭喜您已完成本课单词测试，如需重新测试请点击“再次测试”或按Ctrl键"_s);
        clock_.advance(1);
        EXPECT_EQ(f.Label1(321).caption(),
                  u"恭喜您已完成本课单词测试，如需重新测试请点击“再次测试”或按Ctrl键"_s);
        EXPECT_FALSE(f.Timer25(51).enabled());
        EXPECT_TRUE(f.Picture7(81).isVisible());
        EXPECT_FLOAT_EQ(f.Picture7(81).width(), f.Label1(321).width() + 180 * r);
        // A further answer is refused with the finished pass's message.
        dialogs.clearRecords();
        at(f, 3);
        click(f.Label5(1));
        ASSERT_FALSE(dialogs.messages().isEmpty());
        EXPECT_EQ(dialogs.messages().last().text,
                  u"本课单词已测试完成，请点击“再次测试”重新开始测试"_s);
        // "再次测试" after the finished pass: the pass is counted and the label names the next.
        const QString label = f.Label1(322).caption();
        ASSERT_TRUE(label.startsWith(u"[第"_s) && label.endsWith(u"遍]"_s)) << label.toStdString();
        const int pass = label.mid(2, label.size() - 4).toInt();
        click(f.Label1(330));
        EXPECT_EQ(f.Label1(322).caption(), u"[第%1遍]"_s.arg(pass + 1));
        EXPECT_EQ(f.Label1(334).caption(), u"0 / 3"_s);
        EXPECT_FALSE(f.IconImage(62).isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(MeaningChoice, ALessonWithOneNewWordFinishesAtTheFirstAnswer) {
    Form1& f =
        choosing({sentence({token(u"Hello"_s, u"hello"_s), token(u"Tom"_s, u"tom"_s, true)}, 1)});
    ASSERT_EQ(f.WordCountLabel.caption(), u"1"_s);
    click(f.Label5(1));
    EXPECT_TRUE(f.Label1(330).isVisible());
    EXPECT_EQ(f.SelectLesson.toText(), u"100"_s);
    clock_.advance(100);
    EXPECT_EQ(f.Label1(321).caption(),
              u"恭喜您已完成本课单词测试，如需重新测试请点击“再次测试”或按Ctrl键"_s);
}

TEST_F(MeaningChoice, InAnExamTheLastAnswerHandsOnToTheWordFillTest) {
    Form1& f = choosing();
    f.Picture7(89).setVisible(true);
    f.TestNum = 0;
    // Sixteen of nineteen answered right before; the twentieth makes 17 of 20.
    f.WordCountLabel.setCaption(u"20"_s);
    f.Label1(327).setCaption(u"19"_s);
    f.Label1(339).setCaption(u"16"_s);
    form2().SetTheMode(0).setChecked(true);
    form2().SetTheMode(1).setChecked(false);
    f.TM48 = u"0"_s;
    click(f.Label5(1));
    EXPECT_EQ(f.SelectLesson.toText(), u"085"_s);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text,
              u"词义选择得分：85分，请点击确定或按回车继续\r\n下一考试科目：句子填空"_s);
    EXPECT_EQ(dialogs.messages()[0].title, u"提示"_s);
    EXPECT_DOUBLE_EQ(f.TestNum.toVal(), 8.5);
    EXPECT_FALSE(scoreWindow().isLoaded());
    EXPECT_EQ(f.ModeIndex.toVal(), 9);
    EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(9).left() - 30 * f.DpiRatio);
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"1"_s) << "the lesson's first new word";
    EXPECT_FALSE(form2().SetTheWord(2).isVisible());
    EXPECT_TRUE(form2().SetTheMode(1).isChecked());
    EXPECT_FALSE(form2().SetTheMode(0).isChecked());
    EXPECT_TRUE(f.Picture7(72).isVisible());
    EXPECT_EQ(f.TM48.toText(), u"1"_s);
}

TEST_F(MeaningChoice, APressOnThePanelGoesOnOnlyOnceTheWordIsAnswered) {
    Form1& f = choosing();
    ASSERT_EQ(f.WordLemma.toText(), u"tom"_s);
    click(f.SelectModePicture);
    EXPECT_EQ(f.WordLemma.toText(), u"tom"_s) << "not answered yet";
    click(f.Label5(1));
    f.Picture7(63).setVisible(true);
    click(f.SelectModePicture);
    EXPECT_EQ(f.WordLemma.toText(), u"tom"_s) << "the return notice is up";
    f.Picture7(63).setVisible(false);
    click(f.SelectModePicture);
    EXPECT_EQ(f.WordLemma.toText(), u"like"_s);
    EXPECT_EQ(f.Label1(329).caption(), u"（未测试）"_s);
    // The right button pops the word panel's menu, the return notice hidden first.
    f.Picture7(63).setVisible(true);
    click(f.SelectModePicture, platform::forms::vbRightButton);
    EXPECT_FALSE(f.Picture7(63).isVisible());
    ASSERT_FALSE(dialogs.popups().isEmpty());
    EXPECT_EQ(f.WordLemma.toText(), u"like"_s);
}

TEST_F(MeaningChoice, AWordWithoutFourDifferentMeaningsIsNotOfferedAsATest) {
    Form1& f = choosing();
    // Four different meanings, the right one among them.
    QStringList shown;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(f.Label5(k).isVisible());
        shown << f.Label5(k).caption();
    }
    EXPECT_EQ(shown, (QStringList{u"汤姆"_s, u"丙"_s, u"己"_s, u"喜欢"_s}));
    EXPECT_TRUE(f.ChoiceOffered);
    // A dictionary that knows only the word and two others: no options, a notice, no answer.
    f.WordData = u"$tom[]汤姆$a[]甲$b[]汤姆$c[]暂无解释$d[]乙$"_s;
    at(f, 1);
    EXPECT_FALSE(f.ChoiceOffered);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(f.Label5(k).isVisible()) << k;
        EXPECT_FALSE(f.Image4(k).isVisible()) << k;
    }
    EXPECT_TRUE(f.Picture7(81).isVisible());
    EXPECT_EQ(f.Label1(321).caption(),
              u"当前单词没有四个不同的词义可选，不作测试，请点击页面空白处进入下一词"_s);
    f.SelectOptionIndex = 1;
    f.SelectClick();
    EXPECT_EQ(f.Label1(329).caption(), u"（未测试）"_s);
    EXPECT_EQ(f.Label1(327).caption(), u"0"_s) << "nothing counted";
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // The panel's blank area goes on to the next word, whose options show again.
    f.WordData =
        u"$tom[]汤姆$like[]喜欢$a[]甲$b[]乙$c[]丙$d[]丁$e[]戊$g[]己$h[]庚$i[]辛$"
        u"j[]壬$k[]癸$"_s;
    click(f.SelectModePicture);
    EXPECT_EQ(f.WordLemma.toText(), u"like"_s);
    EXPECT_TRUE(f.ChoiceOffered);
    EXPECT_TRUE(f.Label5(1).isVisible());
    EXPECT_FALSE(f.Picture7(81).isVisible());
}

TEST_F(MeaningChoice, TheOptionUnderThePointerTurnsBlue) {
    Form1& f = choosing();
    platform::testing::hover(f.Label5(3));
    EXPECT_EQ(f.Label5(3).foreColor(), platform::forms::rgb(0, 0, 255));
    platform::testing::hover(f.Image4(2));
    EXPECT_EQ(f.Label5(3).foreColor(), platform::forms::rgb(0, 0, 0));
    EXPECT_EQ(f.Label5(2).foreColor(), platform::forms::rgb(0, 0, 255));
    platform::testing::hover(f.SelectModePicture, 10, 3000);
    EXPECT_EQ(f.Label5(2).foreColor(), platform::forms::rgb(0, 0, 0));
}

}  // namespace
}  // namespace Didede
