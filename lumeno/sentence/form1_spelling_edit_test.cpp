// The free spelling box and the editing of a sentence as a learner uses them: typing sounds, the
// check on Enter with the first wrong letter selected, the success notice, Enter on to the next
// sentence and F1 for another try; the editor's OK, cancel and close; the note typed in place,
// which reaches the lesson text at its own place and the lesson file when the program ends, also
// when the window moves on or closes while the note box still has the focus.
#include <QApplication>
#include <QDir>
#include <csignal>

#include "lumeno/sentence/form1_fixture.h"
#include "lumeno/shell/lesson_text.h"
#include "platform/forms/session_end.h"
#include "platform/media/sound_file.h"
#include "platform/testing/abrupt_end.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::pressKey;
using platform::testing::typeText;
using testing::SentencePlayTest;

class SpellingTest : public SentencePlayTest {
  protected:
    void SetUp() override {
        SentencePlayTest::SetUp();
        QDir().mkpath(real(QStringLiteral("\\soundeffect")));
        for (const char* name : {"Type.wav", "wrong.wav", "SenDone.wav"}) {
            ASSERT_TRUE(platform::media::writeWavFile(
                real(QStringLiteral("\\soundeffect\\") + QLatin1String(name)),
                QByteArray(2 * 441, '\0'), 22050, 1));
        }
        setBrowse("朗读次数", "0");
        setBrowse("句子", "1");
        setBrowse("拼写框", "1");
    }
    // Opens the window on lesson 1 of book 1 with the spelling box open.
    Form1& open() {
        Form6& main = startOn(1, 1);
        click(main.Command1);
        media.clearLog();
        return form1();
    }
    // The interface sounds played since the log was cleared, by file name.
    QStringList sounds() const {
        QStringList names;
        for (const QString& line : media.log()) {
            if (line.contains(QStringLiteral(" open ")) && line.contains(QStringLiteral(".wav"))) {
                const qsizetype slash = line.lastIndexOf(u'/');
                names.append(line.mid(slash + 1).section(u'"', 0, 0));
            }
        }
        return names;
    }
};

TEST_F(SpellingTest, EnterChecksTheLettersAndSelectsTheFirstWrongOne) {
    struct Case {
        const char* name;
        const char* typed;
        bool right;
        int selStart;
        int selLength;
    };
    const Case cases[] = {
        {"as written", "Hello, Tom. 1-1", true, 15, 0},
        {"without blanks, in capitals", "HELLOTOM", true, 8, 0},
        {"empty box", "", false, 0, 0},
        {"last letters missing", "hello to", false, 8, 0},
        {"one letter too many", "hello tomx", false, 9, 1},
        {"a wrong letter", "helxo tom", false, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        Form1& w = open();
        ASSERT_TRUE(w.Picture2.isVisible());
        EXPECT_TRUE(w.Picture11.isVisible());
        typeText(w.Text1, QString::fromUtf8(c.typed));
        EXPECT_EQ(w.Picture11.isVisible(), QString::fromUtf8(c.typed).isEmpty());
        EXPECT_EQ(sounds().size(), QString::fromUtf8(c.typed).size());  // one per key
        media.clearLog();

        pressKey(w.Text1, 13);
        EXPECT_EQ(w.Text1.text(), QString::fromUtf8(c.typed));  // no line break
        EXPECT_EQ(w.Text1.selStart(), c.selStart);
        EXPECT_EQ(w.Text1.selLength(), c.selLength);
        EXPECT_EQ(w.Picture10.isVisible(), c.right);
        EXPECT_EQ(sounds(), QStringList{c.right ? QStringLiteral("SenDone.wav")
                                                : QStringLiteral("wrong.wav")});
        if (c.right) {
            EXPECT_EQ(
                w.Label10(31).caption(),
                QStringLiteral("句子拼写正确，请继续按回车键进入下一句，或按F1键重做当前句子"));
            EXPECT_FLOAT_EQ(w.Picture10.width(), 180 + w.Label10(31).width());
        }
        EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
        w.ExitSen();
    }
}

TEST_F(SpellingTest, AfterASuccessEnterGoesOnAndF1StartsAgain) {
    Form1& w = open();
    typeText(w.Text1, QStringLiteral("hello tom"));
    pressKey(w.Text1, 13);
    ASSERT_TRUE(w.Picture10.isVisible());

    // Typing is still possible and sounds; Enter goes on without a new check.
    media.clearLog();
    typeText(w.Text1, QStringLiteral("zz"));
    EXPECT_EQ(sounds(), (QStringList{QStringLiteral("Type.wav"), QStringLiteral("Type.wav")}));
    EXPECT_TRUE(w.Picture10.isVisible());
    media.clearLog();
    pressKey(w.Text1, 13);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    EXPECT_FALSE(w.Picture10.isVisible());
    EXPECT_TRUE(w.Picture11.isVisible());
    EXPECT_EQ(w.Text1.text(), QString());
    EXPECT_TRUE(sounds().isEmpty());

    // F1 anywhere: an empty box, the notice hidden, the hint shown.
    typeText(w.Text1, QStringLiteral("good morning"));
    pressKey(w.Text1, 13);
    ASSERT_TRUE(w.Picture10.isVisible());
    pressKey(w.Text1, 112);
    EXPECT_EQ(w.Text1.text(), QString());
    EXPECT_FALSE(w.Picture10.isVisible());
    EXPECT_TRUE(w.Picture11.isVisible());
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
}

TEST_F(SpellingTest, TheHintClickHidesItAndMissingSoundsAreSilent) {
    for (const char* name : {"Type.wav", "wrong.wav"}) {
        QFile::remove(real(QStringLiteral("\\soundeffect\\") + QLatin1String(name)));
    }
    Form1& w = open();
    click(w.Label10(32));
    EXPECT_FALSE(w.Picture11.isVisible());
    typeText(w.Text1, QStringLiteral("x"));
    pressKey(w.Text1, 13);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_EQ(w.Text1.selStart(), 0);
    EXPECT_EQ(w.Text1.selLength(), 1);
}

// ---- Editing --------------------------------------------------------------------------------

const QString kTwoSentences = QStringLiteral(
    "*Hello, Tom☆.#你好，汤姆。#000# 问候#1.5#3#1.25#2.75*Good "
    "morning.#早上好。#080##3.50#5.0#x#5*");

class EditTest : public SentencePlayTest {
  protected:
    // Opens the window at sentence `sentence` of a lesson holding `lesson`.
    Form1& open(const QString& lesson = kTwoSentences, const char* sentence = "1") {
        setBrowse("朗读次数", "0");
        setBrowse("间隔时间", "0");
        setBrowse("拼写框", "0");
        setBrowse("句子", sentence);
        Form6& main = startOn(1, 1);
        main.kewen = lesson;
        click(main.Command1);
        return form1();
    }
    // Record `k` (1-based) of the lesson text in memory.
    static QString record(int k) { return form6().kewen.section(u'*', k, k); }
    // The lesson file of book 1 lesson 1 as the program saved it.
    QString lessonFile() const {
        return read(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("1")));
    }
};

TEST_F(EditTest, OkWritesTheEditedRecordAtItsPlaceAndShowsItWithoutPlaying) {
    // A lesson the exit can save: every value usable (a time of "x" is never saved back).
    Form1& w =
        open(QString(kTwoSentences).replace(QStringLiteral("#x#"), QStringLiteral("#2.75#")));
    w.Picture8.setVisible(true);  // "修改句子" of the settings menu
    EXPECT_EQ(w.Text3.text(), QStringLiteral("Hello, Tom☆."));
    EXPECT_EQ(w.Text4.text(), QStringLiteral("你好，汤姆。"));
    EXPECT_EQ(w.Text5.text(), QStringLiteral("问候"));
    w.Text4.setText(QStringLiteral("你好，汤姆！"));
    w.Text5.setText(QStringLiteral("a * and a #"));
    media.clearLog();
    click(w.Command14);

    EXPECT_FALSE(w.Picture8.isVisible());
    EXPECT_EQ(record(1),
              QStringLiteral("Hello, Tom☆.#你好，汤姆！#000# a ＊ and a ＃#1.5#3#1.25#2.75"));
    EXPECT_EQ(record(2), QStringLiteral("Good morning.#早上好。#080##3.50#5.0#2.75#5"));
    EXPECT_EQ(w.Label4.caption(), QStringLiteral("你好，汤姆！"));
    EXPECT_EQ(w.Text2.text(), QStringLiteral("a ＊ and a ＃"));
    EXPECT_EQ(w.Label1(3).caption(), QStringLiteral("Tom"));              // the new-word mark kept
    EXPECT_TRUE(media.log().filter(QStringLiteral(" seek ")).isEmpty());  // nothing played

    form6().ExitMain();
    EXPECT_EQ(lessonFile(), form6().kewen);
}

TEST_F(EditTest, TimesComeBackAsShortestNumbersAndTheScoreAsRead) {
    Form1& w = open(kTwoSentences, "2");
    w.SaveSentenceRecord();
    EXPECT_EQ(record(2), QStringLiteral("Good morning.#早上好。#080# #3.5#5#0#5"));
    const QString once = form6().kewen;
    w.SaveSentenceRecord();
    EXPECT_EQ(form6().kewen, once);  // saving twice without change
    EXPECT_EQ(record(1), QStringLiteral("Hello, Tom☆.#你好，汤姆。#000# 问候#1.5#3#1.25#2.75"));
}

TEST_F(EditTest, AnEqualRecordElsewhereStaysAndAnEmptyRecordLeavesTheLesson) {
    struct Case {
        const char* name;
        QString lesson;
        const char* sentence;
        QString expected;
    };
    const QString same = QStringLiteral("Hi.#嗨。#000# #1#2#3#4");
    const Case cases[] = {
        {"equal records", u'*' + same + u'*' + same + u'*', "2",
         u'*' + same + u'*' + QStringLiteral("Hi.#嗨！#000# #1#2#3#4*")},
        {"empty record", QStringLiteral("**") + same + u'*', "1",
         QStringLiteral("**") + same + u'*'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        Form1& w = open(c.lesson, c.sentence);
        w.Picture8.setVisible(true);
        w.Text4.setText(QStringLiteral("嗨！"));
        click(w.Command14);
        EXPECT_EQ(form6().kewen, c.expected);
        w.ExitSen();
    }
}

TEST_F(EditTest, CancelAndCloseOnlyHideTheEditor) {
    Form1& w = open();
    const QString before = form6().kewen;
    for (Form1::CommandButton* button : {&w.Command15, &w.ChangeCommand}) {
        w.Picture8.setVisible(true);
        w.Text3.setText(QStringLiteral("Changed."));
        click(*button);
        EXPECT_FALSE(w.Picture8.isVisible());
        EXPECT_EQ(form6().kewen, before);
        EXPECT_EQ(w.Text3.text(), QStringLiteral("Changed."));  // left as it was
    }
}

TEST_F(EditTest, TheNoteTypedInPlaceIsSavedWhenTheBoxLosesTheFocus) {
    Form1& w = open(kTwoSentences, "2");
    EXPECT_TRUE(w.Picture3.isVisible());  // the note is empty: the prompt covers the box
    QApplication::setActiveWindow(w.widget());
    click(w.Label18);
    EXPECT_FALSE(w.Picture3.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w.Text2.widget());
    typeText(w.Text2, QStringLiteral("say it"));
    EXPECT_EQ(record(2), QStringLiteral("Good morning.#早上好。#080##3.50#5.0#x#5"));
    w.Picture2.setVisible(true);
    w.Text1.setFocus();  // the focus leaves the note box
    EXPECT_EQ(record(2), QStringLiteral("Good morning.#早上好。#080# say it#3.5#5#0#5"));
    form6().ExitMain();
    EXPECT_TRUE(lessonFile().contains(QStringLiteral("#080# say it#")));
}

// The note box still has the focus when the run ends without the window's exit: the display
// gone (the saves of that moment, which touch no window; also through the report of the lost
// connection itself, with the saves the program installs for it), a fault, or the desktop
// session's end.
TEST_F(EditTest, ANoteStillBeingTypedWhenTheRunEndsReachesTheLessonFile) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"display gone", [] { form6().SaveOnDisplayLoss(); }},
        {"the display's loss reported",
         [] { EXPECT_EQ(platform::testing::endByDisplayLoss(SaveFilesAtAnAbruptEnd), 0); }},
        {"a fault",
         [] { EXPECT_EQ(platform::testing::endByFault(SaveFilesAtAnAbruptEnd), SIGABRT); }},
        {"session end", [] { platform::forms::endSession(&form6()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        Form1& w = open(kTwoSentences, "2");
        QApplication::setActiveWindow(w.widget());
        click(w.Label18);
        ASSERT_EQ(QApplication::focusWidget(), w.Text2.widget());
        typeText(w.Text2, QStringLiteral("say it"));
        c.end();
        EXPECT_TRUE(lessonFile().contains(QStringLiteral("#080# say it#")))
            << lessonFile().toStdString();
    }
}

TEST_F(EditTest, ANoteTypedJustBeforeTheWindowMovesOnIsKept) {
    struct Case {
        const char* name;
        std::function<void(platform::testing::VirtualClock&, Form1&)> moveOn;
        bool boxShown;  // the note box still shows, with the keyboard in it (not the prompt)
    };
    const Case cases[] = {
        {"PageDown", [](platform::testing::VirtualClock&, Form1& w) { pressKey(w.Text2, 34); },
         true},
        {"automatic advance, once the box is left",
         [](platform::testing::VirtualClock& clock, Form1& w) {
             w.Label12.setCaption(QStringLiteral("1"));
             click(w.Command4);
             clock.advance(2000);  // past the sentence and its pause
             EXPECT_EQ(w.Label7.caption(), QStringLiteral("1")) << "waits while the box is typed";
             w.setFocus();
             for (int step = 0; step < 400 && w.Label7.caption() == QStringLiteral("1"); ++step) {
                 clock.advance(10);
             }
             EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
         },
         false},
        {"close button", [](platform::testing::VirtualClock&, Form1& w) { click(w.Command7(0)); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        setBrowse("自动播放", "True");
        Form1& w = open();
        QApplication::setActiveWindow(w.widget());
        click(w.Label18);
        ASSERT_EQ(QApplication::focusWidget(), w.Text2.widget());
        w.Text2.setText(QString());
        typeText(w.Text2, QStringLiteral("kept"));
        c.moveOn(clock, w);  // the note box keeps the focus while it is refilled
        EXPECT_EQ(record(1), QStringLiteral("Hello, Tom☆.#你好，汤姆。#000# kept#1.5#3#1.25#2.75"));
        EXPECT_EQ(record(2), QStringLiteral("Good morning.#早上好。#080##3.50#5.0#x#5"));
        if (c.boxShown) {
            // Sentence 2 has no note, but its prompt stays off the box the keys go to.
            EXPECT_EQ(QApplication::focusWidget(), w.Text2.widget());
            EXPECT_FALSE(w.Picture3.isVisible());
        }
    }
}

// An edit typed into the editor panel and not yet confirmed belongs to its sentence: every change
// the learner asks for (the next or the previous sentence, the first one, the window's close)
// writes it there as "确定" would and closes the panel, and the next sentence shows as it is.
TEST_F(EditTest, AnEditLeftOpenIsWrittenToItsSentenceBeforeTheLearnersChange) {
    const struct {
        const char* name;
        const char* sentence;  // the one edited
        std::function<void(Form1&)> change;
    } cases[] = {
        {"下一句", "1", [](Form1& w) { click(w.Command1); }},
        {"PageDown", "1", [](Form1& w) { pressKey(w.Text3, 34); }},
        {"上一句", "2", [](Form1& w) { click(w.Command2); }},
        {"close button", "1", [](Form1& w) { click(w.Command7(0)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        Form1& w =
            open(QString(kTwoSentences).replace(QStringLiteral("#x#"), QStringLiteral("#2.75#")),
                 c.sentence);
        QApplication::setActiveWindow(w.widget());
        dialogs.queueMenuPick(QStringLiteral("修改句子"));
        click(w.Command13);
        ASSERT_TRUE(w.Picture8.isVisible());
        w.Text3.setText(QString());
        typeText(w.Text3, QStringLiteral("Edited here"));
        c.change(w);
        EXPECT_FALSE(w.Picture8.isVisible());
        const bool first = QString::fromUtf8(c.sentence) == QStringLiteral("1");
        const QString shown = w.Label7.caption();
        if (w.isVisible()) {
            EXPECT_NE(shown, QString::fromUtf8(c.sentence)) << "the change was made";
            EXPECT_NE(w.Text3.text(), QStringLiteral("Edited here")) << "refilled from its record";
        }
        form6().ExitMain();
        const QString file = lessonFile();
        EXPECT_TRUE(file.contains(first ? QStringLiteral("*Edited here#你好，汤姆。#")
                                        : QStringLiteral("*Edited here#早上好。#")))
            << file.toStdString();
        EXPECT_TRUE(file.contains(first ? QStringLiteral("Good morning.#早上好。#")
                                        : QStringLiteral("Hello, Tom☆.#你好，汤姆。#")))
            << "the other sentence as it was: " << file.toStdString();
    }
}

// Automatic play never moves on under a box typed for the sentence shown: the note box with the
// keyboard, the editor panel open, the spelling box with letters in it. The play waits (the
// clock runs far past the pause) and goes on once the box is left; what was typed reaches its
// own sentence and, at the exit, the lesson file.
TEST_F(EditTest, AutomaticPlayWaitsWhileABoxTypedForTheSentenceHoldsIt) {
    struct Case {
        const char* name;
        std::function<void(Form1&)> type;   // opens the box and types into it
        std::function<void(Form1&)> leave;  // the learner is done with it
        const char* english;                // sentence 1's English in the file afterwards
        const char* note;                   // its note
    };
    const Case cases[] = {
        {"note box",
         [](Form1& w) {
             click(w.Label18);
             ASSERT_EQ(QApplication::focusWidget(), w.Text2.widget());
             w.Text2.setText(QString());
             typeText(w.Text2, QStringLiteral("x1 x2 x3"));
         },
         [](Form1& w) { w.setFocus(); }, "Hello, Tom☆.", " x1 x2 x3"},
        {"editor",
         [this](Form1& w) {
             dialogs.queueMenuPick(QStringLiteral("修改句子"));
             click(w.Command13);
             ASSERT_TRUE(w.Picture8.isVisible());
             w.Text3.setText(QString());
             typeText(w.Text3, QStringLiteral("Hello Tom"));
         },
         [](Form1& w) { click(w.Command14); }, "Hello Tom", " 问候"},
        {"spelling box",
         [](Form1& w) {
             w.Picture2.setVisible(true);
             w.Text1.setFocus();
             typeText(w.Text1, QStringLiteral("Hel"));
         },
         [](Form1& w) { w.Text1.setText(QString()); }, "Hello, Tom☆.", " 问候"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        setBrowse("自动播放", "True");
        Form1& w =
            open(QString(kTwoSentences).replace(QStringLiteral("#x#"), QStringLiteral("#2.75#")));
        QApplication::setActiveWindow(w.widget());
        w.Label12.setCaption(QStringLiteral("1"));
        click(w.Command4);
        c.type(w);
        clock.advance(30000);
        EXPECT_EQ(w.Label7.caption(), QStringLiteral("1")) << "still on sentence 1";
        c.leave(w);
        for (int step = 0; step < 400 && w.Label7.caption() == QStringLiteral("1"); ++step) {
            clock.advance(10);
        }
        EXPECT_EQ(w.Label7.caption(), QStringLiteral("2")) << "on as set once the box is left";
        form6().ExitMain();
        const QString file = lessonFile();
        EXPECT_TRUE(
            file.contains(QStringLiteral("%1#你好，汤姆。#000#%2#")
                              .arg(QString::fromUtf8(c.english), QString::fromUtf8(c.note))))
            << file.toStdString();
        EXPECT_TRUE(file.contains(QStringLiteral("Good morning.#早上好。#080##")))
            << "nothing on sentence 2: " << file.toStdString();
    }
}

TEST_F(EditTest, ANoteTypedBeforeTheNextLessonReachesTheLessonFile) {
    setBrowse("朗读次数", "0");
    setBrowse("拼写框", "0");
    setBrowse("句子", "2");
    addLesson(1, 3);
    Form6& main = startOn(1, 1);
    main.Check2.setValue(1);
    click(main.Command1);
    Form1& w = form1();
    click(w.Label18);
    typeText(w.Text2, QStringLiteral("last one"));
    click(w.Command1);  // "下一课"
    EXPECT_EQ(main.CurrentLesson.toVal(), 3);
    EXPECT_TRUE(lessonFile().contains(QStringLiteral("#000# last one#3#5.5#2.75#5*")))
        << lessonFile().toStdString();
}

TEST_F(EditTest, TheCoverLabelRevealsTheChineseAndTheNote) {
    setBrowse("中文", "False");
    Form1& w = open();
    ASSERT_TRUE(w.Picture7.isVisible());
    ASSERT_FALSE(w.Label4.isVisible());
    click(w.Label10(26));
    EXPECT_FALSE(w.Picture7.isVisible());
    EXPECT_TRUE(w.Label4.isVisible());
    EXPECT_TRUE(w.Text2.isVisible());
    EXPECT_TRUE(w.Label18.isVisible());
    EXPECT_FALSE(w.Picture3.isVisible());  // the note is not empty
    // A click on the Chinese line covers it again while the switch is off.
    click(w.Label4);
    EXPECT_TRUE(w.Picture7.isVisible());
    EXPECT_FALSE(w.Label4.isVisible());
}

TEST_F(EditTest, TheEditorOpensWithTheNoteTypedInPlaceAndOkKeepsIt) {
    Form1& w = open(kTwoSentences, "2");
    QApplication::setActiveWindow(w.widget());
    click(w.Label18);
    typeText(w.Text2, QStringLiteral("say it"));
    // The note box still has the focus when the settings menu's "修改句子" opens the editor.
    dialogs.queueMenuPick(QStringLiteral("修改句子"));
    click(w.Command13);
    ASSERT_TRUE(w.Picture8.isVisible());
    EXPECT_EQ(w.Text5.text(), QStringLiteral("say it"));
    w.Text3.setText(QStringLiteral("Good morning, Tom."));
    click(w.Command14);
    EXPECT_EQ(record(2), QStringLiteral("Good morning, Tom.#早上好。#080# say it#3.5#5#0#5"));
    form6().ExitMain();
    EXPECT_TRUE(lessonFile().contains(QStringLiteral("Good morning, Tom.#早上好。#080# say it#")));
}

}  // namespace
}  // namespace lumeno
