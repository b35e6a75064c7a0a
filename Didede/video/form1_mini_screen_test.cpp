// What the learner sees of the mini strip: its icon, title, words, Chinese line and two buttons
// drawn in full, each taking the click at its place, the drag bar reached where nothing lies over
// it; and the link "迷你模式" back in reach once the strip closes, at the normal size and
// maximised.
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::topControlAt;

class MiniScreen : public SteppingTest {
  protected:
    // The strip entered on lesson 1 of the first course, reading lesson after lesson
    // ("当前教材内循环播放") each sentence once by falling length, from a normal ("0") or a
    // maximised ("1") window; lessons 1 and 2 hold `first` and `second`.
    Form1& readingByFallingLength(const QString& first, const QString& second,
                                  const char* windowsMode) {
        writeAllCourses(2, 3);
        writeLesson(course(1), 1, first);
        writeLesson(course(1), 2, second);
        Form1& f = opened();
        f.show();
        clock_.advance(3000);
        f.TM57 = QStringLiteral("4");  // length, falling
        f.WindowsMode = QString::fromLatin1(windowsMode);
        f.WinMax();
        clickNode(f, 2);
        EXPECT_EQ(f.om.toVal(), 4);
        f.MiniReadCount = 1;
        f.Timer12Interval = 10;
        f.Timer12.setInterval(10);
        f.MiniNextLesson = 1;
        f.TM14 = QStringLiteral("0");
        platform::testing::click(f.MiniLabel);
        return f;
    }
};

TEST_F(MiniScreen, TheStripShowsEverythingInFullAndEachControlTakesItsClick) {
    for (const char* windowsMode : {"0", "1"}) {
        SCOPED_TRACE(windowsMode);
        Form1& f = lessonOf(3, 2);
        f.WindowsMode = QString::fromLatin1(windowsMode);
        f.MiniReadCount = 0;
        f.show();
        f.WinMax();
        platform::testing::paintNow();
        // The link in the caption strip enters the strip.
        ASSERT_TRUE(fullyVisible(f.MiniLabel)) << notFullyVisible(f.MiniLabel).toStdString();
        EXPECT_EQ(topControlAt(f, f.MiniLabel), &f.MiniLabel);
        EXPECT_TRUE(inkIn(f.MiniLabel));
        platform::testing::click(f.MiniLabel);
        ASSERT_EQ(f.ModeIndex.toVal(), 12);
        platform::testing::paintNow();
        QList<Control*> shown = {&f.IconImage(17), &f.Label1(77), &f.Command12(2), &f.Command12(3),
                                 &f.MiniChineseTextLabel};
        for (int i = 1; i <= static_cast<int>(f.SenWordCount.toVal()); ++i) {
            shown << &f.MiniEnglishTextLabel(i);
        }
        for (Control* c : shown) {
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            EXPECT_TRUE(fullyVisible(*c)) << notFullyVisible(*c).toStdString();
            // The icon's picture is the program folder's, which this folder has not.
            if (c != &f.IconImage(17)) {
                EXPECT_TRUE(inkIn(*c));
            }
        }
        for (Control* c :
             {static_cast<Control*>(&f.Command12(2)), static_cast<Control*>(&f.Command12(3)),
              static_cast<Control*>(&f.MiniEnglishTextLabel(1)),
              static_cast<Control*>(&f.MiniChineseTextLabel)}) {
            EXPECT_EQ(topControlAt(f, *c), c) << platform::testing::controlName(*c).toStdString();
        }
        // The drag bar between the title and the buttons.
        EXPECT_EQ(topControlAt(f, f.Command12(3).left() - 90, 150), &f.Image15);
        // Closed, the window is back with its link in reach.
        platform::testing::click(f.Command12(2));
        platform::testing::paintNow();
        EXPECT_TRUE(fullyVisible(f.MiniLabel)) << notFullyVisible(f.MiniLabel).toStdString();
        EXPECT_EQ(topControlAt(f, f.MiniLabel), &f.MiniLabel);
        platform::forms::Forms::reset();
    }
}

// The strip entered from the video mode while its video plays on into the next lesson: the window
// is the strip and nothing else, the strip shows the sentence that was playing, and back in the
// video mode the read button is drawn and takes its click.
TEST_F(MiniScreen, EnteredWhileAVideoPlaysTheWindowIsTheStripAlone) {
    for (const char* windowsMode : {"0", "1"}) {
        SCOPED_TRACE(windowsMode);
        writeAllCourses(2, 3);
        writeSound(course(1), 1, ".wmv");
        writeSound(course(1), 2, ".wmv");
        Form1& f = opened();
        f.show();
        clock_.advance(3000);
        f.Option3.setValue(false);
        f.Option4.setValue(true);
        form2().AutoNextLesson.setChecked(true);
        f.MovieName = course(1);
        f.WindowsMode = QString::fromLatin1(windowsMode);
        f.WinMax();
        f.ModeIndex = 5;
        f.om = 1;
        clickNode(f, 2);
        ASSERT_TRUE(f.VideoTimer.enabled());
        clock_.advance(1000);
        const QString playing = f.SenWordLabel(1).caption();
        platform::testing::click(f.MiniLabel);
        ASSERT_EQ(f.ModeIndex.toVal(), 12);
        clock_.advance(5000);  // past the lesson's end
        platform::testing::paintNow();
        EXPECT_EQ(f.LessonIndex.toVal(), 1);
        EXPECT_EQ(f.MiniEnglishTextLabel(1).caption(), playing);
        EXPECT_FLOAT_EQ(f.width(), f.MiniModePicture.width());
        EXPECT_FLOAT_EQ(f.height(), f.MiniModePicture.height());
        for (Control* c : {static_cast<Control*>(&f.Label1(77)),
                           static_cast<Control*>(&f.MiniEnglishTextLabel(1)),
                           static_cast<Control*>(&f.Command12(2))}) {
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            EXPECT_TRUE(fullyVisible(*c)) << notFullyVisible(*c).toStdString();
            EXPECT_EQ(topControlAt(f, *c), c);
        }
        platform::testing::click(f.Command12(2));
        platform::testing::paintNow();
        ASSERT_EQ(f.ModeIndex.toVal(), 5);
        EXPECT_TRUE(fullyVisible(f.VideoReadCommand))
            << notFullyVisible(f.VideoReadCommand).toStdString();
        EXPECT_EQ(topControlAt(f, f.VideoReadCommand), &f.VideoReadCommand);
        platform::testing::click(f.VideoReadCommand);
        EXPECT_TRUE(f.VideoTimer.enabled());
        platform::forms::Forms::reset();
    }
}

// The strip reading lesson after lesson ("当前教材内循环播放") under a sorted text: each lesson is
// read from the first sentence of the order shown to its last, one by one, and the moment the next
// lesson opens the strip already holds its sentence whole with its buttons, no notice cut at its
// edge; at the normal size and maximised.
TEST_F(MiniScreen, AtALessonChangeTheStripHoldsTheNewSentenceWholeAndReadsInTheOrderShown) {
    // Falling length: lesson 1 (2, 3 and 1 words) reads 2, 1, 3; lesson 2 (3, 9 and 6) 2, 3, 1,
    // its first sentence far longer than lesson 1's last.
    const QList<int> orders[] = {{2, 1, 3}, {2, 3, 1}};
    for (const char* windowsMode : {"0", "1"}) {
        SCOPED_TRACE(windowsMode);
        Form1& f = readingByFallingLength(
            lessons::joinRecords({record(1, 2), record(2, 3), record(3, 1)}),
            lessons::joinRecords({record(1, 3), record(2, 9), record(3, 6)}), windowsMode);
        ASSERT_EQ(f.ModeIndex.toVal(), 12);
        QList<int> read[2];
        read[0] << static_cast<int>(f.f.toVal());
        for (int t = 0; t < 20000 && read[1].size() < 3; t += 10) {
            const double lesson = f.LessonIndex.toVal();
            const double sentence = f.f.toVal();
            clock_.advance(10);
            if (f.LessonIndex.toVal() == lesson && f.f.toVal() == sentence) {
                continue;
            }
            const int now = static_cast<int>(f.LessonIndex.toVal());
            ASSERT_TRUE(now == 1 || now == 2);
            read[now - 1] << static_cast<int>(f.f.toVal());
            if (f.LessonIndex.toVal() == lesson) {
                continue;
            }
            // The lesson has just changed: what the strip shows at once.
            SCOPED_TRACE("the next lesson's first moment");
            platform::testing::paintNow();
            const int words = static_cast<int>(f.SenWordCount.toVal());
            ASSERT_GT(words, 0);
            QList<Control*> shown = {&f.Command12(2), &f.Command12(3)};
            for (int i = 1; i <= words; ++i) {
                shown << &f.MiniEnglishTextLabel(i);
            }
            for (Control* c : shown) {
                SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
                EXPECT_TRUE(fullyVisible(*c)) << notFullyVisible(*c).toStdString();
            }
            EXPECT_FLOAT_EQ(f.width(), f.MiniModePicture.width());
            Control& notice = f.Picture7(90);
            EXPECT_TRUE(!notice.isVisible() || fullyVisible(notice))
                << notFullyVisible(notice).toStdString();
        }
        EXPECT_EQ(read[0], orders[0]);
        EXPECT_EQ(read[1], orders[1]);
        platform::forms::Forms::reset();
    }
}

// Whenever the strip's window changes its size or hands a drawing to the screen, across sentence
// changes and a lesson change, the size, the two buttons at its right end and the words are those
// of one sentence: never the new size over the old words or the old buttons' places. (Without a
// compositor the screen shows a window's new size at once and its new drawing only when it comes.)
class StripMoments : public QObject {
  public:
    explicit StripMoments(Form1& f)
        : f_(f), window_(f.widgetAsIs()), strip_(f.MiniModePicture.widgetAsIs()) {
        window_->installEventFilter(this);
        strip_->installEventFilter(this);
    }
    ~StripMoments() override {
        if (window_ != nullptr) {
            window_->removeEventFilter(this);
        }
        if (strip_ != nullptr) {
            strip_->removeEventFilter(this);
        }
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ &&
            (event->type() == QEvent::Resize || event->type() == QEvent::UpdateRequest)) {
            check(event->type() == QEvent::Resize ? "a size change" : "a drawing");
        }
        if (watched == window_ && event->type() == QEvent::Resize) {
            sizeNotDrawn = true;
        } else if (watched == strip_ && event->type() == QEvent::Paint) {
            sizeNotDrawn = false;
        }
        return false;
    }
    QStringList faults;
    int seen = 0;
    // The window changed its size and its strip has not drawn since.
    bool sizeNotDrawn = false;

  private:
    void check(const char* moment) {
        ++seen;
        const float r = f_.DpiRatio;
        const float strip = f_.MiniModePicture.width();
        const auto fault = [&](const QString& what) {
            faults << QStringLiteral("%1 at sentence %2 of lesson %3: %4")
                          .arg(QString::fromLatin1(moment), f_.f.toText(), f_.LessonIndex.toText(),
                               what);
        };
        if (f_.width() != strip) {
            fault(QStringLiteral("window %1 wide, strip %2").arg(f_.width()).arg(strip));
        }
        if (f_.Command12(2).left() + f_.Command12(2).width() + 15 * r != strip ||
            f_.Command12(3).left() + f_.Command12(3).width() != f_.Command12(2).left()) {
            fault(QStringLiteral("buttons at %1 and %2, not at the strip's end %3")
                      .arg(f_.Command12(3).left())
                      .arg(f_.Command12(2).left())
                      .arg(strip));
        }
        const int words = static_cast<int>(f_.SenWordCount.toVal());
        for (int i = 1; i <= words; ++i) {
            const platform::forms::Label& word = f_.MiniEnglishTextLabel(i);
            if (!f_.MiniEnglishTextLabel.isLoaded(i) ||
                word.caption() != f_.SenWordLabel(i).caption()) {
                fault(QStringLiteral("word %1 shows \"%2\" of another sentence")
                          .arg(i)
                          .arg(word.caption()));
                break;
            }
            if (word.left() + word.width() > strip) {
                fault(QStringLiteral("word %1 \"%2\" cut at the strip's edge")
                          .arg(i)
                          .arg(word.caption()));
                break;
            }
        }
    }
    Form1& f_;
    QPointer<QWidget> window_;
    QPointer<QWidget> strip_;  // the strip, which covers the window: its drawing is the window's
};

TEST_F(MiniScreen, EachChangeOfSentenceOrLessonTakesTheStripsSizeButtonsAndWordsInOneStep) {
    // Read by falling length: sentences of 9, 2 and 1 words, then the next lesson's 9, 6 and 3:
    // the strip narrows at each sentence and widens at the lesson change; from a normal and from a
    // maximised window.
    for (const char* windowsMode : {"0", "1"}) {
        SCOPED_TRACE(windowsMode);
        Form1& f = readingByFallingLength(
            lessons::joinRecords({record(1, 2), record(2, 9), record(3, 1)}),
            lessons::joinRecords({record(1, 3), record(2, 9), record(3, 6)}), windowsMode);
        ASSERT_EQ(f.ModeIndex.toVal(), 12);
        platform::testing::paintNow();
        StripMoments moments(f);
        int changes = 0;
        for (int t = 0; t < 20000 && changes < 5; t += 10) {
            const double sentence = f.f.toVal();
            const double lesson = f.LessonIndex.toVal();
            clock_.advance(10);
            // The new size is drawn in the step that made it, not at a later turn of the loop.
            EXPECT_FALSE(moments.sizeNotDrawn) << "sentence " << f.f.toVal();
            platform::testing::paintNow();
            if (f.f.toVal() != sentence || f.LessonIndex.toVal() != lesson) {
                ++changes;
            }
        }
        EXPECT_EQ(f.LessonIndex.toVal(), 2) << "the run reached the next lesson";
        EXPECT_GE(changes, 4);
        EXPECT_GT(moments.seen, 0);
        EXPECT_TRUE(moments.faults.isEmpty())
            << moments.faults.join(QLatin1Char('\n')).toStdString();
        platform::forms::Forms::reset();
    }
}

// Leaving the strip after its word lookup and the word page's return shows the full text the
// learner came from, in full, with its tab marked.
TEST_F(MiniScreen, LeftAfterAWordLookupTheFullTextShows) {
    for (const char* windowsMode : {"0", "1"}) {
        SCOPED_TRACE(windowsMode);
        Form1& f = lessonOf(3, 1);
        f.WindowsMode = QString::fromLatin1(windowsMode);
        f.MiniReadCount = 0;
        f.show();
        f.WinMax();
        f.ModeSelect();
        platform::testing::click(f.MiniLabel);
        form2().WordAction_Click(2);
        ASSERT_EQ(f.ModeIndex.toVal(), 6);
        f.GoAll();
        ASSERT_EQ(f.ModeIndex.toVal(), 12);
        platform::testing::click(f.Command12(2));
        platform::testing::paintNow();
        EXPECT_EQ(f.ModeIndex.toVal(), 1);
        EXPECT_TRUE(fullyVisible(f.AllWordTextLabel(1)))
            << notFullyVisible(f.AllWordTextLabel(1)).toStdString();
        EXPECT_EQ(topControlAt(f, f.AllWordTextLabel(1)), &f.AllWordTextLabel(1));
        EXPECT_FALSE(f.VoiceModePicture.isVisible());
        EXPECT_TRUE(fullyVisible(f.MiniLabel)) << notFullyVisible(f.MiniLabel).toStdString();
        platform::forms::Forms::reset();
    }
}

// The strip dragged to a corner of the screen: a right click on a word shows the word's card
// whole inside the screen, beside the pointer where there is room and pushed back inside where
// there is none, at the top left and at the lower right, once its second layout pass has run.
TEST_F(MiniScreen, AWordsCardOpensInsideTheScreenWhereverTheStripStands) {
    const struct {
        const char* corner;
        bool right, bottom;
    } corners[] = {
        {"top left", false, false},
        {"lower right", true, true},
        {"top right", true, false},
        {"lower left", false, true},
    };
    for (const auto& c : corners) {
        SCOPED_TRACE(c.corner);
        Form1& f = lessonOf(3, 2);
        f.MiniReadCount = 0;
        f.show();
        platform::testing::click(f.MiniLabel);
        ASSERT_EQ(f.ModeIndex.toVal(), 12);
        clock_.advance(100);
        const float W = platform::forms::Screen::width();
        const float H = platform::forms::Screen::height();
        f.move(c.right ? W - f.width() : 0, c.bottom ? H - f.height() : 0);
        platform::testing::paintNow();
        platform::forms::Label& word = f.MiniEnglishTextLabel(1);
        ASSERT_TRUE(fullyVisible(word)) << notFullyVisible(word).toStdString();
        // The pointer on the word, as the learner's click leaves it.
        const QPointF at = platform::testing::centreInWindow(word);
        QCursor::setPos(QPoint(static_cast<int>((f.left() + at.x()) / 15),
                               static_cast<int>((f.top() + at.y()) / 15)));
        platform::testing::clickOnScreen(word, platform::forms::vbRightButton);
        clock_.advance(50);
        platform::testing::paintNow();
        WordPictureForm& card = wordPictureForm();
        ASSERT_TRUE(card.isVisible());
        EXPECT_GE(card.left(), 0);
        EXPECT_GE(card.top(), 0);
        EXPECT_LE(card.left() + card.width(), W + 1);
        EXPECT_LE(card.top() + card.height(), H + 1);
        // What the window system shows is where the card says it is.
        const QWidget* shown = card.widget();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_NEAR(shown->geometry().left(), card.left() / 15, 1);
        EXPECT_NEAR(shown->geometry().top(), card.top() / 15, 1);
        platform::forms::Forms::reset();
    }
}

// A card opened from the strip stays open while the strip reads on: the next sentence, longer or
// shorter, changes the strip's width, and that size change closed the card at once, so that the
// first card after entering the strip was mostly gone before the learner saw it.
TEST_F(MiniScreen, AWordsCardStaysOpenWhenTheStripStepsToASentenceOfAnotherWidth) {
    const struct {
        const char* what;
        int firstWords, secondWords;
    } cases[] = {
        {"to a longer sentence", 2, 12},
        {"to a shorter sentence", 12, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeAllCourses(2, 2);
        writeLesson(course(1), 2,
                    lessons::joinRecords({record(1, c.firstWords), record(2, c.secondWords)}));
        Form1& f = opened();
        clickNode(f, 3);
        ASSERT_EQ(f.LessonIndex.toVal(), 2);
        f.ModeIndex = 2;
        f.om = 1;
        f.show();
        clock_.advance(3000);  // the start pass over
        f.MiniReadCount = 0;
        platform::testing::click(f.MiniLabel);
        ASSERT_EQ(f.ModeIndex.toVal(), 12);
        clock_.advance(100);
        platform::testing::paintNow();
        platform::forms::Label& word = f.MiniEnglishTextLabel(1);
        const QPointF at = platform::testing::centreInWindow(word);
        QCursor::setPos(QPoint(static_cast<int>((f.left() + at.x()) / 15),
                               static_cast<int>((f.top() + at.y()) / 15)));
        platform::testing::clickOnScreen(word, platform::forms::vbRightButton);
        clock_.advance(50);
        ASSERT_TRUE(wordPictureForm().isVisible());
        const float before = f.width();
        f.MiniNextSen();
        clock_.advance(50);
        ASSERT_NE(f.width(), before) << "the strip took the next sentence's width";
        EXPECT_TRUE(wordPictureForm().isVisible()) << "the card stays while the strip reads on";
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
