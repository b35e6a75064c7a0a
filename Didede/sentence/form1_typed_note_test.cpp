// A note being typed belongs to its sentence, whatever moves the lesson on: the reading that goes
// on by itself (sentence browse, the full text's continuous play) waits while a note box holds
// the keyboard, and every change of sentence or lesson writes what was typed to the sentence it
// was typed for first. Each case types through the controls, runs the virtual clock past the
// moment the lesson used to move on, and reads the lesson file.
#include <QApplication>
#include <functional>

#include "Didede/sentence/stepping_fixture.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using namespace Qt::StringLiterals;

class TypedNote : public SteppingTest {
  protected:
    // The records of lesson `n` of the first grade book as its file holds them.
    QStringList savedLesson(int n) {
        return lessons::splitRecords(read(lessons::lessonFilePath(course(1), n)));
    }
    // The main window shown and active with the panel of `mode` in front, so that the keyboard
    // moves as it does on screen.
    static void showMode(Form1& f, int mode) {
        f.show();
        QApplication::setActiveWindow(f.widget());
        platform::forms::PictureBox& panel = mode == 1 ? f.AllWordModePicture : f.SenModePicture;
        panel.setVisible(true);
        panel.zOrder(0);
    }
    // Lesson 2 of the first grade book, `sentences` long, a video lesson open in the video mode;
    // its opening starts continuous play.
    Form1& videoLessonOf(int sentences) {
        writeAllCourses(2, sentences);
        writeSound(course(1), 2, ".wmv");
        Form1& f = opened();
        f.show();
        clock_.advance(3000);
        f.Option3.setValue(false);  // the default engine
        f.Option4.setValue(true);
        f.MovieName = course(1);
        f.ModeIndex = 5;
        f.om = 1;
        clickNode(f, 3);
        EXPECT_EQ(f.LessonIndex.toVal(), 2);
        clock_.advance(100);  // the video open and playing
        return f;
    }
};

// How the note box is opened, how the lesson is asked to move on, and where the typed note must
// land.
enum class Opened { Prompt, F3, Menu };
enum class Moves { ByItself, NextSentence, NextLesson, Exit };

TEST_F(TypedNote, ANoteTypedIsWrittenToItsOwnSentenceAndNothingMovesOnWhileItIsTyped) {
    const struct {
        const char* name;
        int mode;  // 2 sentence browse, 1 the full text, 5 the video
        Opened opened;
        Moves moves;
    } cases[] = {
        {"sentence browse, read on by itself", 2, Opened::Prompt, Moves::ByItself},
        {"full text, continuous play", 1, Opened::F3, Moves::ByItself},
        {"sentence browse, the next sentence by its key", 2, Opened::Prompt, Moves::NextSentence},
        {"full text, the next sentence by its key", 1, Opened::F3, Moves::NextSentence},
        {"sentence browse, the next lesson", 2, Opened::Prompt, Moves::NextLesson},
        {"full text, the next lesson", 1, Opened::F3, Moves::NextLesson},
        {"sentence browse, the exit", 2, Opened::Prompt, Moves::Exit},
        {"video, continuous play", 5, Opened::Menu, Moves::ByItself},
        {"video, the next sentence by its button", 5, Opened::Menu, Moves::NextSentence},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = c.mode == 5 ? videoLessonOf(4) : lessonOf(4, c.mode);
        if (c.mode == 5) {
            // The sentence bar's third segment: continuous play from sentence 3.
            f.Label3_Click(3);
            ASSERT_TRUE(f.VideoTimer.enabled());
            QApplication::setActiveWindow(f.widget());
        } else if (c.mode == 2) {
            f.SenReadCount = 1;
            f.Timer3Interval = 1000;
            f.PlayMode = 1;
        } else {
            f.AllReadCount = 1;
            f.Timer5Interval = 1000;
            f.TM24 = QStringLiteral("1");
            f.SeeMode = 1;
        }
        if (c.mode != 5) {
            f.TM14 = QStringLiteral("0");
            f.SenChineseCheck = 1;
            showMode(f, c.mode);
            f.f = 3;
            f.ShowSentence();
            f.SenPlayCommand_Click();
        }

        platform::forms::TextBox& box = c.opened == Opened::Prompt ? f.SenNoteText : f.AllNoteText;
        if (c.opened == Opened::Prompt) {
            ASSERT_TRUE(f.NoneNotePicture.isVisible());
            actions::click(f.NoneNoteLabel);
        } else if (c.opened == Opened::Menu) {
            ASSERT_TRUE(actions::pickMenuItem(form2().WordSetAll));  // "查看/添加当前句注释"
            ASSERT_TRUE(f.Picture7(22).isVisible());
            EXPECT_FALSE(f.VideoTimer.enabled()) << "the video waits on the note";
        } else {
            actions::pressKey(f, platform::forms::vbKeyF1 + 2);
            ASSERT_TRUE(f.Picture7(22).isVisible());
        }
        // The keys typed next go into the box that opened, and it shows.
        EXPECT_EQ(QApplication::focusWidget(), box.widget());
        actions::typeText(box, QStringLiteral("probe note XK7"));
        if (c.opened == Opened::Prompt) {
            EXPECT_FALSE(f.NoneNotePicture.isVisible()) << "the prompt stays off the box";
        }

        switch (c.moves) {
            case Moves::ByItself:
                // Read and paused many times over: still on sentence 3, the box open.
                clock_.advance(30000);
                EXPECT_EQ(f.f.toVal(), 3);
                if (c.mode == 5) {
                    EXPECT_FALSE(f.VideoTimer.enabled()) << "the video stays paused";
                    EXPECT_TRUE(f.VideoReadCommand.isVisible());
                }
                EXPECT_EQ(QApplication::focusWidget(), box.widget());
                EXPECT_EQ(box.text(), QStringLiteral("probe note XK7"));
                // Left (the keyboard taken to the course tree, the popup's close cross), the box
                // writes its note and the reading goes on as set.
                if (c.mode == 2) {
                    f.TreeView1.setFocus();
                } else {
                    actions::click(f.Command12(12));
                }
                EXPECT_NE(QApplication::focusWidget(), box.widget());
                if (c.mode == 5) {
                    actions::click(f.VideoReadCommand);  // played on by the learner
                }
                // Sentence browse goes on at once; the full text reads the sentence that F3
                // stopped again first; the video plays on before its lesson's end.
                clock_.advance(c.mode == 5 ? 700 : c.mode == 1 ? 1500 : 500);
                EXPECT_EQ(f.f.toVal(), 4);
                break;
            case Moves::NextSentence:
                if (c.mode == 5) {
                    f.VideoNextCommand_Click();
                } else {
                    f.SenNextCommand_Click();  // its key leaves the box the keyboard
                }
                EXPECT_EQ(f.f.toVal(), 4);
                EXPECT_TRUE(box.text().isEmpty()) << "the box shows sentence 4's note";
                if (c.opened == Opened::Prompt) {
                    EXPECT_FALSE(f.NoneNotePicture.isVisible()) << "the prompt stays off the box";
                }
                break;
            case Moves::NextLesson:
                f.IntoNextLesson();  // the course's other lesson
                EXPECT_EQ(f.LessonIndex.toVal(), 1);
                break;
            case Moves::Exit: {
                QStringList failed;
                f.SaveOnExit(&failed);
                break;
            }
        }
        const QStringList records = savedLesson(2);
        ASSERT_EQ(records.size(), 4);
        EXPECT_EQ(lessons::recordField(records[2], 4), QStringLiteral("probe note XK7"));
        EXPECT_EQ(lessons::recordField(records[3], 4), QString()) << "nothing on sentence 4";
        if (c.moves == Moves::NextLesson) {
            for (const QString& record : savedLesson(1)) {
                EXPECT_EQ(lessons::recordField(record, 4), QString()) << "nothing in lesson 1";
            }
        }
        platform::forms::Forms::reset();
    }
}

// F3 in the full text opens the note popup with the keyboard in it, after the note there is.
TEST_F(TypedNote, F3OpensTheNoteReadyToBeWrittenOn) {
    Form1& f = lessonOf(4, 1);
    showMode(f, 1);
    f.BasicLabel(2).setCaption(
        lessons::replaceRecordField(f.BasicLabel(2).caption(), lessons::kNoteField, u"old"_s));
    f.f = 2;
    f.ShowSentence();
    actions::pressKey(f, platform::forms::vbKeyF1 + 2);
    ASSERT_TRUE(f.Picture7(22).isVisible());
    ASSERT_EQ(QApplication::focusWidget(), f.AllNoteText.widget());
    actions::typeText(f.AllNoteText, u" more"_s);
    EXPECT_EQ(f.AllNoteText.text(), u"old more"_s);
}

// A press beside the note line leaves the note (and pauses the reading, as every press on the
// panel does): the note is written and the keys go to the panel again.
TEST_F(TypedNote, APressBesideTheNoteLineLeavesIt) {
    Form1& f = lessonOf(4, 2);
    f.SenChineseCheck = 1;
    showMode(f, 2);
    f.f = 2;
    f.ShowSentence();
    actions::click(f.NoneNoteLabel);
    ASSERT_EQ(QApplication::focusWidget(), f.SenNoteText.widget());
    actions::typeText(f.SenNoteText, QStringLiteral("beside"));
    actions::click(f.SenModePicture);
    EXPECT_EQ(QApplication::focusWidget(), f.SenModePicture.widget());
    EXPECT_EQ(lessons::recordField(savedLesson(2)[1], 4), QStringLiteral("beside"));
}

// A note written when its box was left is not written again over a later change of the record (an
// edit of the sentence gives it another note).
TEST_F(TypedNote, ANoteLeftIsNotWrittenAgainOverALaterEdit) {
    Form1& f = lessonOf(4, 2);
    f.SenChineseCheck = 1;
    showMode(f, 2);
    f.f = 2;
    f.ShowSentence();
    actions::click(f.NoneNoteLabel);
    actions::typeText(f.SenNoteText, u"first"_s);
    f.TreeView1.setFocus();  // left: written
    ASSERT_EQ(lessons::recordField(savedLesson(2)[1], 4), u"first"_s);
    f.BasicLabel(2).setCaption(
        lessons::replaceRecordField(f.BasicLabel(2).caption(), lessons::kNoteField, u"edited"_s));
    f.ShowSentence();
    EXPECT_EQ(lessons::recordField(f.BasicLabel(2).caption(), 4), u"edited"_s);
    EXPECT_EQ(f.SenNoteText.text(), u"edited"_s);
}

// The Chinese line of sentence browse hidden and shown again by each of its switches while a note
// is being typed under it: hidden, the box writes its note to its sentence and the keyboard goes
// to a control that shows; shown again, the box shows the note and the prompt stays off it.
TEST_F(TypedNote, TheChineseSwitchesKeepTheNoteAndNoKeyGoesIntoAHiddenBox) {
    const struct {
        const char* name;
        std::function<void(Form1&)> hide;
        std::function<void(Form1&)> show;
        // The window not active when the line hides (another window came in front while the
        // note was typed).
        bool inactive = false;
    } cases[] = {
        {"the check image", [](Form1& f) { actions::click(f.SenChineseCheckImage); },
         [](Form1& f) { actions::click(f.SenChineseCheckImage); }},
        {"the menu item",
         [](Form1&) { ASSERT_TRUE(actions::pickMenuItem(form2().SenModeChinese)); },
         [](Form1&) { ASSERT_TRUE(actions::pickMenuItem(form2().SenModeChinese)); }},
        {"the Chinese line and its cover", [](Form1& f) { actions::click(f.SenChineseLabel); },
         [](Form1& f) { actions::click(f.Label1(114)); }},
        {"the check image, the window not active",
         [](Form1& f) { actions::click(f.SenChineseCheckImage); },
         [](Form1& f) {
             QApplication::setActiveWindow(f.widget());
             actions::click(f.SenChineseCheckImage);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonOf(4, 2);
        f.SenChineseCheck = 1;
        showMode(f, 2);
        f.f = 2;
        f.ShowSentence();
        ASSERT_TRUE(f.NoneNotePicture.isVisible());
        actions::click(f.NoneNoteLabel);
        actions::typeText(f.SenNoteText, u"typed XK7"_s);
        if (c.inactive) {
            QApplication::setActiveWindow(nullptr);
        }
        c.hide(f);
        ASSERT_FALSE(f.SenNoteText.isVisible());
        QWidget* keys = QApplication::focusWidget();
        EXPECT_NE(keys, f.SenNoteText.widget());
        EXPECT_TRUE(keys == nullptr || keys->isVisible()) << "the keys go where they show";
        EXPECT_EQ(lessons::recordField(savedLesson(2)[1], 4), u"typed XK7"_s);
        c.show(f);
        EXPECT_TRUE(f.SenNoteText.isVisible());
        EXPECT_EQ(f.SenNoteText.text(), u"typed XK7"_s);
        EXPECT_FALSE(f.NoneNotePicture.isVisible()) << "the prompt never covers the note";
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
