// Didede started in the full text ("全文") on a copy of its sample folder, worked as a learner
// works it: the phrases of the first lesson framed, a word of the third sentence clicked and
// heard, the translation popup of a double click, the note popup, the horns and the scroll bar,
// each shown whole on the screen and reached by a click at its place.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QTemporaryDir>

#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/screen.h"
#include "platform/testing/copy_tree.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

namespace files = platform::files;
namespace screen = platform::testing;
using platform::forms::Control;

bool copySampleFolder(const QString& to) {
    return platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), to);
}

std::string why(Control& c) {
    return screen::notFullyVisible(c).toStdString();
}

// The centre of a control in the window's client area, its containers' places added.
QPointF centreOf(const Control& c) {
    QPointF at(c.left() + c.width() / 2, c.top() + c.height() / 2);
    for (const Control* p = c.container(); p; p = p->container()) {
        at += QPointF(p->left(), p->top());
    }
    return at;
}

class SampleFullText : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(copySampleFolder(dir_.path()));
        files::setProgramFolder(dir_.path());
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 800),
                                                      QRect(0, 0, 1280, 800));
        // The settings' study mode: the full text.
        const QString path = QStringLiteral("\\SETTING\\SetFile.dat");
        QStringList values = common::readTextFile(path).split(QLatin1Char('/'));
        ASSERT_GT(values.size(), 3);
        values[2] = QStringLiteral("1");
        ASSERT_TRUE(common::writeTextFile(path, values.join(QLatin1Char('/'))));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        files::setProgramFolder(QString());
    }

    // The window started in the full text and shown, its deferred start pass run.
    Didede::Form1& started() {
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.show();
        clock.advance(2000);
        EXPECT_EQ(f.ModeIndex.toVal(), 1);
        EXPECT_TRUE(f.AllWordModePicture.isVisible());
        return f;
    }
    // The full-text label of word `word` (1-based) of sentence `sentence`.
    static int labelOf(Didede::Form1& f, int sentence, int word) {
        int boundaries = 0;
        int k = 1;
        for (; k <= f.AllWordCount.toVal() && boundaries < sentence - 1; ++k) {
            boundaries += f.AllWordTextLabel(k).caption().startsWith(QLatin1Char('#'));
        }
        return k + word - 1;
    }
    // The sentence player's plays since the log was last cleared.
    int plays() const {
        int n = 0;
        for (const QString& line : media.log()) {
            n += line.endsWith(QStringLiteral(" play"));
        }
        return n;
    }

    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;

  private:
    QTemporaryDir dir_;
};

TEST_F(SampleFullText, TheFirstLessonHasAPhraseThatIsFramedUntilTheFramesGo) {
    Didede::Form1& f = started();
    int phrase = 0;
    for (int k = 1; k <= f.AllWordCount.toVal(); ++k) {
        if (f.AllWordTextLabel(k).caption() == QStringLiteral("next-door")) {
            phrase = k;
        }
    }
    ASSERT_GT(phrase, 0) << "a hyphenated word stands as one label";
    platform::forms::Label& label = f.AllWordTextLabel(phrase);
    f.AllWordMainPicture.setTop(-(label.top() - 600));  // the phrase in view
    const QImage plain = screen::shownPixels(label);
    f.c16();
    EXPECT_EQ(label.borderStyle(), 1);
    EXPECT_EQ(f.AllWordTextLabel(phrase - 1).borderStyle(), 0);
    EXPECT_TRUE(screen::fullyVisible(label)) << why(label);
    EXPECT_NE(screen::shownPixels(label), plain) << "the frame is drawn";
    f.c20();
    EXPECT_EQ(label.borderStyle(), 0);
    EXPECT_EQ(screen::shownPixels(label), plain) << "and taken off again";
}

TEST_F(SampleFullText, ALearnerClicksAWordOfTheThirdSentenceAndHearsIt) {
    Didede::Form1& f = started();
    f.AllReadCount = 1;
    int k = labelOf(f, 3, 1);
    while (k < f.AllWordCount.toVal() &&
           f.AllWordTextLabel(k).caption() != QStringLiteral("Lily")) {
        ++k;
    }
    platform::forms::Label& word = f.AllWordTextLabel(k);
    ASSERT_EQ(word.caption(), QStringLiteral("Lily"));
    f.AllWordMainPicture.setTop(0);
    const QPointF at = centreOf(word);
    EXPECT_EQ(screen::topControlAt(f, at.x(), at.y()), &word) << "the word takes the click";
    media.clearLog();
    screen::click(word);
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_EQ(plays(), 1) << "the sentence is heard";
    EXPECT_TRUE(f.AllWordLine(k).isVisible()) << "and underlined";

    // A double click shows its Chinese under it, whole.
    f.AllChineseCheck = 0;
    screen::doubleClick(word);
    EXPECT_TRUE(screen::fullyVisible(f.Picture7(16))) << why(f.Picture7(16));
    EXPECT_TRUE(screen::fullyVisible(f.Label1(129))) << why(f.Label1(129));
    EXPECT_TRUE(screen::inkIn(f.Label1(129)));
}

TEST_F(SampleFullText, TheNotePopupStandsWholeUnderTheSentenceAndItsButtonClosesIt) {
    Didede::Form1& f = started();
    for (int sentence : {1, 4}) {
        SCOPED_TRACE(sentence);
        f.f = sentence;
        f.ShowSentence();
        f.SetAnnoShow();
        for (Control* c : std::initializer_list<Control*>{&f.Picture7(22), &f.Label1(113),
                                                          &f.AllNoteText, &f.Command12(12)}) {
            EXPECT_TRUE(screen::fullyVisible(*c)) << why(*c);
        }
        EXPECT_TRUE(screen::inkIn(f.Label1(113)));
        const QPointF at = centreOf(f.Command12(12));
        EXPECT_EQ(screen::topControlAt(f, at.x(), at.y()), &f.Command12(12));
        screen::click(f.Command12(12));
        EXPECT_FALSE(f.Picture7(22).isVisible());
    }
}

TEST_F(SampleFullText, TheHornsAndTheScrollBarAreReachedWhereTheyStand) {
    Didede::Form1& f = started();
    f.AllReadCount = 0;
    // The first horn click of the first start points to the engine switch under the horn.
    f.StartCount = 1;
    f.HornClickCount = 0;
    f.Option3.setValue(false);
    screen::click(f.AllVoiceImage(1));
    for (Control* c : std::initializer_list<Control*>{&f.Picture7(30), &f.Label1(93), &f.Label1(94),
                                                      &f.Label1(400)}) {
        EXPECT_TRUE(screen::fullyVisible(*c)) << why(*c);
    }
    f.HornClickCount = 3;  // later clicks hide it
    for (int i = 1; i <= f.AllSenCount.toVal(); ++i) {
        platform::forms::Image& horn = f.AllVoiceImage(i);
        if (!horn.isVisible()) {
            continue;  // numbers stand in their place
        }
        SCOPED_TRACE(i);
        f.AllWordMainPicture.setTop(-(horn.top() - 600));
        EXPECT_TRUE(screen::fullyVisible(horn)) << why(horn);
        const QPointF at = centreOf(horn);
        EXPECT_EQ(screen::topControlAt(f, at.x(), at.y()), &horn);
        media.clearLog();
        screen::click(horn);
        EXPECT_EQ(f.f.toVal(), i);
        EXPECT_EQ(plays(), 1) << "the horn plays whatever the read count";
    }
    // A text taller than its viewport: the buttons and the thumb on the track, each reached.
    f.AllWordMainPicture.setTop(0);
    f.AllWordMainPicture.setHeight(f.AllWordTextPicture.height() * 3);
    for (Control* c :
         std::initializer_list<Control*>{&f.AllWordUpCommand, &f.AllWordDownCommand,
                                         &f.AllWordMoveImage, &f.AllWordVScrollImage}) {
        c->setVisible(true);
    }
    screen::click(f.AllWordDownCommand);
    EXPECT_LT(f.AllWordMainPicture.top(), 0);
    for (Control* c : std::initializer_list<Control*>{&f.AllWordUpCommand, &f.AllWordDownCommand,
                                                      &f.AllWordMoveImage}) {
        EXPECT_TRUE(screen::fullyVisible(*c)) << why(*c);
        const QPointF at = centreOf(*c);
        Control* top = screen::topControlAt(f, at.x(), at.y());
        EXPECT_EQ(top, c) << c->name().toStdString() << " under "
                          << (top ? top->name().toStdString() : "nothing");
    }
    EXPECT_GT(f.AllWordMoveImage.top(), 255 * f.DpiRatio) << "the thumb follows the text";
}

}  // namespace
