// The moves the program makes by itself pass one gate: for every box that holds the current item
// (the sentence-browse note line, the full text's note popup, the video's note popup, the windows
// that edit a sentence) and every way its hold ends (left by the keyboard going elsewhere, left by
// a click elsewhere, emptied), nothing moves while it holds, the move is made by itself once the
// hold ends, and what was typed is in the lesson file on its own sentence (the windows that edit a
// sentence: Didede/catalogue/edit_window_gate_test.cpp).
#include <QApplication>
#include <functional>

#include "Didede/sentence/stepping_fixture.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using namespace Qt::StringLiterals;

class MoveGateWalk : public SteppingTest {
  protected:
    QStringList lessonRecords(int n) {
        return lessons::splitRecords(read(lessons::lessonFilePath(course(1), n)));
    }
    static void front(Form1& f, int mode) {
        f.show();
        QApplication::setActiveWindow(f.widget());
        platform::forms::PictureBox& panel = mode == 1 ? f.AllWordModePicture : f.SenModePicture;
        panel.setVisible(true);
        panel.zOrder(0);
    }
    // The full text in continuous play, sentence 2 of a four-sentence lesson being read (2.5 to
    // 2.9 s), a second's pause after each reading.
    Form1& readingFullText() {
        Form1& f = lessonOf(4, 1);
        f.TM14 = QStringLiteral("0");
        f.AllReadCount = 1;
        f.Timer5Interval = 1000;
        f.TM24 = QStringLiteral("1");
        f.SeeMode = 1;
        front(f, 1);
        f.f = 2;
        f.ShowSentence();
        f.SenPlayCommand_Click();
        return f;
    }
    // Lesson 2 of the first grade book, `sentences` long, a video lesson open in the video mode.
    Form1& videoLesson(int sentences) {
        writeAllCourses(2, sentences);
        writeSound(course(1), 2, ".wmv");
        Form1& f = opened();
        f.show();
        clock_.advance(3000);
        f.Option3.setValue(false);
        f.Option4.setValue(true);
        f.MovieName = course(1);
        f.ModeIndex = 5;
        f.om = 1;
        clickNode(f, 3);
        EXPECT_EQ(f.LessonIndex.toVal(), 2);
        clock_.advance(100);
        return f;
    }
};

// Who holds the sentence, and how the hold ends.
enum class Box { SentenceNote, FullTextNote, FullTextNoteAtLessonEnd, VideoNote };
enum class Ends { KeyboardElsewhere, ClickElsewhere, Emptied };

TEST_F(MoveGateWalk, EveryNoteBoxHoldsTheMoveUntilItsHoldEndsAndTheNoteStaysOnItsSentence) {
    const struct {
        const char* box;
        Box which;
    } boxes[] = {
        {"句子学习, automatic reading", Box::SentenceNote},
        {"全文浏览, continuous play", Box::FullTextNote},
        {"全文浏览, continuous play at the last sentence, 跳转下一课",
         Box::FullTextNoteAtLessonEnd},
        {"视频播放, continuous play", Box::VideoNote},
    };
    const struct {
        const char* how;
        Ends ends;
    } endings[] = {
        {"typed and held, then the keyboard taken elsewhere", Ends::KeyboardElsewhere},
        {"typed and left by a click elsewhere", Ends::ClickElsewhere},
        {"typed, then emptied", Ends::Emptied},
    };
    for (const auto& b : boxes) {
        for (const auto& e : endings) {
            SCOPED_TRACE(std::string(b.box) + ", " + e.how);
            const bool video = b.which == Box::VideoNote;
            const bool lessonEnd = b.which == Box::FullTextNoteAtLessonEnd;
            const int from = lessonEnd ? 4 : 3;
            Form1& f = video ? videoLesson(4) : lessonOf(4, b.which == Box::SentenceNote ? 2 : 1);
            if (video) {
                f.Label3_Click(from);
                ASSERT_TRUE(f.VideoTimer.enabled());
                QApplication::setActiveWindow(f.widget());
            } else {
                f.TM14 = QStringLiteral("0");
                f.SenChineseCheck = 1;
                if (b.which == Box::SentenceNote) {
                    f.SenReadCount = 1;
                    f.Timer3Interval = 1000;
                    f.PlayMode = 1;
                } else {
                    f.AllReadCount = 1;
                    f.Timer5Interval = 1000;
                    f.TM24 = QStringLiteral("1");
                    f.SeeMode = 1;
                    for (int i = 0; i <= 2; ++i) {
                        form2().ReadEnd(i).setChecked(i == 2);
                    }
                }
                front(f, b.which == Box::SentenceNote ? 2 : 1);
                f.f = from;
                f.ShowSentence();
                f.SenPlayCommand_Click();
            }
            platform::forms::TextBox& box =
                b.which == Box::SentenceNote ? f.SenNoteText : f.AllNoteText;
            if (b.which == Box::SentenceNote) {
                actions::click(f.NoneNoteLabel);
            } else if (video) {
                ASSERT_TRUE(actions::pickMenuItem(form2().WordSetAll));
            } else {
                actions::pressKey(f, platform::forms::vbKeyF1 + 2);
            }
            ASSERT_EQ(QApplication::focusWidget(), box.widget());
            actions::typeText(box, u"gate note XK7"_s);

            // Held: read, paused and asked again many times over, nothing moves.
            clock_.advance(30000);
            EXPECT_EQ(f.f.toVal(), from);
            EXPECT_EQ(f.LessonIndex.toVal(), 2);
            EXPECT_EQ(box.text(), u"gate note XK7"_s);
            if (video) {
                EXPECT_FALSE(f.VideoTimer.enabled()) << "the video waits paused";
            }

            switch (e.ends) {
                case Ends::KeyboardElsewhere:
                    f.TreeView1.setFocus();
                    break;
                case Ends::ClickElsewhere:
                    if (b.which == Box::SentenceNote) {
                        // The empty part of the sentence panel, under the note line.
                        actions::click(f.SenModePicture, platform::forms::vbLeftButton, 0, 60,
                                       f.SenModePicture.height() - 60);
                    } else {
                        // The full text's viewport beside the words (the keyboard goes where
                        // the click lands), then the popup's close cross.
                        platform::forms::PictureBox& place =
                            video ? f.VideoModePicture : f.AllWordTextPicture;
                        actions::click(place, platform::forms::vbLeftButton, 0, 30, 30);
                        place.setFocus();
                        if (f.Picture7(22).isVisible()) {
                            actions::click(f.Command12(12));
                        }
                    }
                    break;
                case Ends::Emptied:
                    // Emptied with the keyboard still in it (the last key's release mirrors the
                    // other box): nothing typed is left to keep.
                    box.setText(QString());
                    if (&box == &f.AllNoteText) {
                        f.AllNoteText_KeyUp();
                    } else {
                        f.SenNoteText_KeyUp();
                    }
                    break;
            }
            // The move is made by itself: the next sentence (in the video, before the lesson's
            // end), or the next lesson (of two, the first) at the lesson's end.
            clock_.advance(video ? 700 : b.which == Box::SentenceNote ? 500 : 1500);
            if (lessonEnd) {
                EXPECT_EQ(f.LessonIndex.toVal(), 1) << "the lesson went on";
            } else {
                EXPECT_EQ(f.LessonIndex.toVal(), 2);
                EXPECT_EQ(f.f.toVal(), from + 1) << "the reading went on";
            }
            if (video && e.ends != Ends::Emptied) {
                EXPECT_TRUE(f.VideoTimer.enabled()) << "the video plays on by itself";
            } else if (video) {
                // The emptied popup keeps the keyboard: the sentence it now shows is held.
                EXPECT_TRUE(platform::forms::MoveGate::held());
            }
            const QStringList records = lessonRecords(2);
            ASSERT_EQ(records.size(), 4);
            for (int i = 0; i < 4; ++i) {
                const bool own = i == from - 1 && e.ends != Ends::Emptied;
                EXPECT_EQ(lessons::recordField(records[i], lessons::kNoteField),
                          own ? u"gate note XK7"_s : QString())
                    << "sentence " << i + 1;
            }
            platform::forms::Forms::reset();
        }
    }
}

// Each timer that moves on by itself passes the gate: while anything holds, its step waits
// (asked again many times over, nothing moves); the moment the hold ends, the step is made once.
TEST_F(MoveGateWalk, EveryTimerThatMovesOnWaitsAtTheGateAndStepsOnceWhenItOpens) {
    const struct {
        const char* name;
        int mode;
        std::function<void(Form1&)> ready;  // the series read: the step is due
        std::function<void(Form1&)> fire;
    } cases[] = {
        {"句子学习's automatic reading (Timer3)", 2,
         [](Form1& f) {
             f.PlayMode = 1;
             f.SenReadCount = 1;
         },
         [](Form1& f) { f.Timer3_Timer(); }},
        {"全文浏览's continuous play (Timer5)", 1,
         [](Form1& f) {
             f.TM24 = u"1"_s;
             f.SeeMode = 1;
             f.AllReadCount = 1;
         },
         [](Form1& f) { f.Timer5_Timer(); }},
        {"the mini strip (Timer12)", 12, [](Form1& f) { f.MiniReadCount = 1; },
         [](Form1& f) { f.Timer12_Timer(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonOf(4, c.mode);
        f.TM14 = u"0"_s;
        c.ready(f);
        f.f = 2;
        f.ShowSentence();
        f.CurrentReadCount = 1;
        bool holding = true;
        const auto hold = platform::forms::MoveGate::addHold(u"test"_s, [&] { return holding; });
        c.fire(f);
        clock_.advance(5000);
        EXPECT_EQ(f.f.toVal(), 2) << "nothing moves while held";
        holding = false;
        platform::forms::MoveGate::recheck();
        clock_.advance(10);
        EXPECT_EQ(f.f.toVal(), 3) << "the step is made once the hold ends";
        clock_.advance(200);
        EXPECT_EQ(f.f.toVal(), 3) << "and only once";
        platform::forms::Forms::reset();
    }
}

// The video's continuous play cannot wait the way a reading does: whatever begins to hold while
// it plays (a note box given the keyboard, a window that edits the sentence), its next tick stops
// it, with "播放" shown in the place of "暂停"; the moment the hold ends it plays on by itself and
// the sentence follows the picture again.
TEST_F(MoveGateWalk, TheVideoStopsAtItsNextTickWhileHeldAndPlaysOnByItselfAfter) {
    Form1& f = videoLesson(4);
    f.Label3_Click(2);
    ASSERT_TRUE(f.VideoTimer.enabled());
    bool holding = true;
    const auto hold = platform::forms::MoveGate::addHold(u"test"_s, [&] { return holding; });
    clock_.advance(100);
    EXPECT_FALSE(f.VideoTimer.enabled()) << "stopped at its next tick";
    EXPECT_TRUE(f.VideoReadCommand.isVisible());
    EXPECT_FALSE(f.VideoPauseCommand.isVisible()) << "one of the two buttons shows";
    clock_.advance(5000);
    EXPECT_EQ(f.f.toVal(), 2) << "the sentence stays while held";
    holding = false;
    platform::forms::MoveGate::recheck();
    clock_.advance(10);
    EXPECT_TRUE(f.VideoTimer.enabled()) << "plays on by itself";
    EXPECT_TRUE(f.VideoPauseCommand.isVisible());
    EXPECT_FALSE(f.VideoReadCommand.isVisible());
    clock_.advance(1000);
    EXPECT_EQ(f.f.toVal(), 3) << "the sentence follows the picture";
}

// F3 in the full text while a sentence is read stops it at once, as the note marker does; the
// reading goes on by itself from that sentence's start once the note is left.
TEST_F(MoveGateWalk, F3StopsTheReadingAtOnceAndItGoesOnOnceTheNoteIsLeft) {
    Form1& f = readingFullText();
    clock_.advance(200);  // in the middle of the reading of 2.5 to 2.9 s
    ASSERT_TRUE(f.ReadTimer.enabled());
    media_.clearLog();
    actions::pressKey(f, platform::forms::vbKeyF1 + 2);
    ASSERT_TRUE(f.Picture7(22).isVisible());
    EXPECT_FALSE(f.ReadTimer.enabled()) << "stopped at once";
    EXPECT_TRUE(media_.log().join(u'\n').contains(u"pause"_s));
    actions::typeText(f.AllNoteText, u"mid"_s);
    clock_.advance(20000);
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_FALSE(f.ReadTimer.enabled());
    actions::click(f.Command12(12));
    // Read again from its start, then on to sentence 3.
    EXPECT_EQ(startsDuring(2000), QStringList({u"2.5"_s, u"3.5"_s}));
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_EQ(lessons::recordField(lessonRecords(2)[1], lessons::kNoteField), u"mid"_s);
}

// A press on the bare sentence panel pauses the reading; the press that takes the keyboard out of
// the note box is the learner leaving the box, and the reading goes on by itself, whether the
// note was opened by its prompt (the reading stopped for it) or typed straight into its box while
// the sentence was being read.
TEST_F(MoveGateWalk, APressOnTheBarePanelPausesUnlessItLeavesTheNoteBox) {
    const struct {
        const char* what;
        std::function<void(Form1&)> note;  // what the learner does before the press
        bool goesOn;
        const char16_t* stored;
    } rows[] = {
        {"no note: the press pauses", [](Form1&) {}, false, u""},
        {"the note opened by its prompt",
         [](Form1& f) {
             actions::click(f.NoneNoteLabel);
             actions::typeText(f.SenNoteText, u"by prompt"_s);
         },
         true, u"by prompt"},
        {"the note typed into its box while the sentence is read",
         [](Form1& f) {
             f.SenNoteText.setFocus();
             actions::typeText(f.SenNoteText, u"in box"_s);
         },
         true, u"in box"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Form1& f = lessonOf(4, 2);
        f.TM14 = u"0"_s;
        f.SenChineseCheck = 1;
        f.SenReadCount = 1;
        f.Timer3Interval = 1000;
        f.PlayMode = 1;
        front(f, 2);
        f.f = 2;
        f.ShowSentence();
        f.SenPlayCommand_Click();
        clock_.advance(100);  // in the middle of the reading of 2.5 to 2.9 s
        ASSERT_TRUE(f.ReadTimer.enabled());
        row.note(f);
        actions::clickOnScreenAt(f.SenModePicture, 60, f.SenModePicture.height() - 60);
        clock_.advance(25000);
        if (row.goesOn) {
            EXPECT_GE(f.f.toVal(), 3) << "the reading went on";
        } else {
            EXPECT_EQ(f.f.toVal(), 2) << "paused";
        }
        EXPECT_EQ(lessons::recordField(lessonRecords(2)[1], lessons::kNoteField),
                  QString::fromUtf16(row.stored));
        platform::forms::Forms::reset();
    }
}

// A reading the learner starts while the note holds the sentence takes the place of the one parked
// for it: once the note is left only the step to the next sentence follows, not a second reading.
TEST_F(MoveGateWalk, AReadingTheLearnerStartsUnderTheNoteTakesThePlaceOfTheParkedOne) {
    Form1& f = readingFullText();
    clock_.advance(200);
    actions::pressKey(f, platform::forms::vbKeyF1 + 2);
    ASSERT_TRUE(f.Picture7(22).isVisible());
    ASSERT_TRUE(platform::forms::MoveGate::parked(&f.ReadTimer));
    actions::typeText(f.AllNoteText, u"mid"_s);
    f.PlaySentence();  // the learner reads the sentence again under the open note
    EXPECT_FALSE(platform::forms::MoveGate::parked(&f.ReadTimer));
    clock_.advance(5000);
    EXPECT_EQ(f.f.toVal(), 2) << "the step waits for the note";
    media_.clearLog();
    actions::click(f.Command12(12));
    // Sentence 3 read at once, before its after-read pause ends.
    EXPECT_EQ(startsDuring(1000), QStringList({u"3.5"_s}));
    EXPECT_EQ(f.f.toVal(), 3);
}

}  // namespace
}  // namespace Didede
