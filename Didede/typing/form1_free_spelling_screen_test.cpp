// What the learner sees of free spelling: the button row, the English and Chinese lines with their
// switches, the input box and the right-sentence notice, each drawn in full with its text uncut
// and reached by a click at its place, at the design size and maximised.
#include "Didede/quizzes/quizzes_fixture.h"
#include "Didede/startup/startup_end_fixture.h"
#include "Didede/video/form32.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Control;
using platform::testing::expectShown;
using platform::testing::fullyVisible;
using platform::testing::notFullyVisible;

class FreeSpellingScreen : public QuizTest {
  protected:
};

float centre(const Control& c) {
    return c.top() + c.height() / 2;
}

TEST_F(FreeSpellingScreen, ThePanelAtDesignSizeAndMaximised) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = lessonIn({{u"Hello"_s, u","_s, u"world"_s, u"!"_s}, {u"Good"_s, u"."_s}}, 7);
        f.WriteEnglishCheck = 0;
        f.ModeSelect();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        showSentence(f, 2);
        showSentence(f, 1);
        platform::testing::paintNow();
        ASSERT_TRUE(f.WriteModePicture.isVisible());
        // The row: the look-alike back button at the first sentence, next, read, erase, fill,
        // reset, none covering another.
        for (Control* b : std::initializer_list<Control*>{
                 &f.WriteModeCommand(2), &f.WriteSenNextCommand, &f.WriteModeCommand(0),
                 &f.WriteModeCommand(4), &f.WriteModeCommand(5), &f.WriteModeCommand(1)}) {
            expectShown(f, *b);
        }
        EXPECT_FALSE(f.WriteSenBackCommand.isVisible());
        EXPECT_FALSE(f.CueEnglishCommand.isVisible() && fullyVisible(f.CueEnglishCommand))
            << "the hint buttons lie above the panel";
        expectShown(f, f.RichTextBox2);
        expectShown(f, f.WriteText, true, false);
        expectShown(f, f.WriteSenChineseLabel);
        // The key hint after the buttons, on their row.
        expectShown(f, f.CheckLabel, false);
        EXPECT_EQ(f.CheckLabel.caption(), u"检查(回车)"_s);
        EXPECT_GT(f.CheckLabel.left(),
                  f.WriteModeCommand(1).left() + f.WriteModeCommand(1).width());
        EXPECT_NEAR(centre(f.CheckLabel), centre(f.WriteModeCommand(1)), 30);
        // Each row's caption and switch on its line: "英文：" on the English line's first row,
        // "中文：" on the Chinese line, from the first sentence shown on.
        const float row = f.Label1(57).height();
        for (Control* c : std::initializer_list<Control*>{&f.Label1(3), &f.EnglishCheckImage}) {
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            expectShown(f, *c, false, false);
            EXPECT_NEAR(centre(*c), f.WriteSenEnglishLabel.top() + row / 2, 60);
        }
        for (Control* c : std::initializer_list<Control*>{&f.Label1(4), &f.ChineseCheckImage}) {
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            expectShown(f, *c, false, false);
            EXPECT_NEAR(centre(*c), centre(f.WriteSenChineseLabel), 60);
        }

        // The right notice under the input box.
        f.WriteText.setText(u"hello world"_s);
        platform::testing::pressKey(f.WriteText, 13);
        platform::testing::paintNow();
        ASSERT_TRUE(f.Picture7(31).isVisible());
        expectShown(f, f.Label1(92), false);
        EXPECT_TRUE(fullyVisible(f.Picture7(31))) << notFullyVisible(f.Picture7(31)).toStdString();
        platform::forms::Forms::reset();
    }
}

// A long sentence of narrow letters wraps: its masked line (an underscore is wider than an "i"
// or an "l") and its shown line keep every row inside the line, at both sizes.
TEST_F(FreeSpellingScreen, AWrappedLineShowsEveryRowMaskedAndShown) {
    QStringList words;
    for (int i = 0; i < 12; ++i) {
        words << u"ill "_s << u"little "_s << u"lilt "_s << u"fill "_s;
    }
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = lessonIn({words + QStringList{u"."_s}, {u"Good"_s, u"."_s}}, 7);
        f.WriteEnglishCheck = 0;
        f.ModeSelect();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        showSentence(f, 2);
        showSentence(f, 1);
        platform::testing::paintNow();
        ASSERT_GT(f.WriteSenEnglishLabel.height(), 1.5f * f.Label4(1).height()) << "it wraps";
        expectShown(f, f.RichTextBox2);
        f.CueEnglishCommand_Click();
        platform::testing::paintNow();
        ASSERT_EQ(f.RichTextBox2.text(), f.SenEnglishTextLabel.caption());
        expectShown(f, f.RichTextBox2);
        platform::forms::Forms::reset();
    }
}

class FreeSpellingRestartScreen : public StartupEndTest {};

// Right after a start on a sentence whose line wraps, the panel is laid out as after a sentence
// change: the typing box ends above the button row, the key hint "检查(回车)" is drawn whole and
// takes a click at its place, and the study count "[18]" stands inside the panel's frame with room
// to spare, at the design size and maximised.
TEST_F(FreeSpellingRestartScreen, AStartOnAWrappedSentenceLaysThePanelOut) {
    writeAllCourses(2, 4);
    // Sentence 4 wraps; its study count (field 13) is 18.
    writeLesson(course(1), 1,
                lessons::joinRecords(
                    {record(1), record(2), record(3), record(4, 18, QString(9, u'#') + u"18#"_s)}));
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        writeSettings({{1, "2"}, {2, "4"}, {3, "7"}, {33, "1"}, {80, kToday}});
        Form1& f = started();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        clock_.advance(3000);
        platform::testing::paintNow();
        ASSERT_EQ(f.ModeIndex.toVal(), 7);
        ASSERT_EQ(f.f.toVal(), 4);
        ASSERT_TRUE(f.WriteModePicture.isVisible());
        ASSERT_GT(f.RichTextBox2.height(), 1.5f * f.Label1(57).height()) << "the line wraps";

        EXPECT_LE(f.WriteText.top() + f.WriteText.height(), f.WriteModeCommand(0).top())
            << "the box ends above the button row";
        EXPECT_LE(f.WriteText.top() + f.WriteText.height(), f.CheckLabel.top());
        expectShown(f, f.CheckLabel, false);
        const QPointF at = platform::testing::centreInWindow(f.CheckLabel);
        EXPECT_EQ(platform::testing::topControlAt(f, static_cast<float>(at.x()),
                                                  static_cast<float>(at.y())),
                  &f.CheckLabel);

        const Form32& strip = form32();
        ASSERT_TRUE(strip.isVisible());
        EXPECT_GE(strip.Label2.caption().size(), 2) << "a count of two digits";
        const auto& frame = f.ModeShape(7);
        const float frameRight =
            f.left() + f.WriteModePicture.left() + frame.left() + frame.width();
        EXPECT_LE(strip.left() + strip.width(), frameRight - 45 * f.DpiRatio)
            << "the count keeps its margin inside the frame";
        EXPECT_GE(strip.left(), f.left() + f.WriteModePicture.left() + frame.left());
        EXPECT_GE(strip.top(), f.top() + f.WriteModePicture.top() + frame.top());
        // Off the English line.
        const QRectF line(f.left() + f.WriteModePicture.left() + f.RichTextBox2.left(),
                          f.top() + f.WriteModePicture.top() + f.RichTextBox2.top(),
                          f.RichTextBox2.width(), f.RichTextBox2.height());
        EXPECT_FALSE(
            line.intersects(QRectF(strip.left(), strip.top(), strip.width(), strip.height())))
            << "the count stands off the English line";
        const QRectF chinese(f.left() + f.WriteModePicture.left() + f.WriteSenChineseLabel.left(),
                             f.top() + f.WriteModePicture.top() + f.WriteSenChineseLabel.top(),
                             f.WriteSenChineseLabel.width(), f.WriteSenChineseLabel.height());
        EXPECT_FALSE(
            chinese.intersects(QRectF(strip.left(), strip.top(), strip.width(), strip.height())))
            << "and off the Chinese line";
        restart();
    }
}

}  // namespace
}  // namespace Didede
