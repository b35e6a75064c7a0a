// The phonetic chart: a click on a cell plays that symbol's sound on the word player of the
// chosen engine and never touches the lesson player; the press highlight shows only while a
// button is held; the window's design and its showing.
#include <QWidget>

#include "lumeno/phonetic/form19.h"
#include "lumeno/phonetic/phonetic_cells.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "platform/files/paths.h"
#include "platform/media/engine.h"
#include "platform/media/mci_device.h"
#include "platform/media/real_player.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::media::Engine;
using platform::media::PlayState;
using platform::testing::click;

struct EngineCase {
    const char* name;
    const char* code;  // 播放器: "1" media player, "3" MCI, "2" RealAudio
};
const EngineCase kEngines[] = {{"media player", "1"}, {"MCI", "3"}, {"RealAudio", "2"}};

class PhoneticChartTest : public testing::StudyShellTest {
  protected:
    // Starts on lesson 1 of book 1 with engine `code`, every sound of the chart in place (2 s
    // each), and plays the lesson's first sentence.
    Form6& startWith(const char* code) {
        platform::forms::Forms::reset();
        platform::media::RealPlayer::setAvailable(true);
        setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"), QString::fromUtf8(code));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QStringLiteral("1"));
        addRecording(QStringLiteral("\\sound\\1\\1.mp3"));
        for (const PhoneticCell& cell : PhoneticCells()) {
            addRecording(QString::fromUtf8(cell.sound), 2);
        }
        Form6& main = start();
        main.SetSentenceSpan(LessonText(main.kewen).sentence(1));
        main.PlaySpan();
        clock.advance(100);
        return main;
    }

    // The engine of the word player of the engine chosen (nullptr before it played anything).
    static Engine* wordPlayer(Form6& main) {
        if (main.Option2.value()) {
            return form16().RealAudio2().engine();
        }
        if (main.Option1.value()) {
            return form14().WindowsMediaPlayer2().engine();
        }
        return main.MMControl2.engine();
    }
    // The engine of the lesson player of the engine chosen.
    static Engine* lessonPlayer(Form6& main) {
        if (main.Option2.value()) {
            return form16().RealAudio1().engine();
        }
        if (main.Option1.value()) {
            return form14().WindowsMediaPlayer1().engine();
        }
        return main.MMControl1.engine();
    }
    static QString real(int cell) { return platform::files::resolve(PhoneticSoundFile(cell)); }
};

TEST_F(PhoneticChartTest, ACellPlaysItsSoundOnTheWordPlayerOfTheChosenEngine) {
    struct CellCase {
        int cell;
        const char* file;
    };
    // The s button plays "si" and the θ button "s"; e and ə share one sound.
    const CellCase cells[] = {{1, "\\pron\\p.mp3"},        {5, "\\pron\\si.mp3"},
                              {6, "\\pron\\s.mp3"},        {35, "\\pron\\e-sound.mp3"},
                              {37, "\\pron\\e-sound.mp3"}, {48, "\\pron\\uer.mp3"}};
    for (const EngineCase& e : kEngines) {
        SCOPED_TRACE(e.name);
        Form6& main = startWith(e.code);
        Engine* lesson = lessonPlayer(main);
        ASSERT_NE(lesson, nullptr);
        const QString lessonFile = lesson->file();
        ASSERT_EQ(lesson->state(), PlayState::Playing);
        ShowPhoneticChart();
        Form19& chart = form19();
        for (const CellCase& c : cells) {
            SCOPED_TRACE(c.cell);
            const double lessonAt = lesson->position();
            click(chart.Image1(c.cell));
            const QString file = platform::files::resolve(QString::fromUtf8(c.file));
            Engine* word = wordPlayer(main);
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(word->file(), file);
            EXPECT_EQ(word->state(), PlayState::Playing);
            EXPECT_EQ(word->position(), 0);
            clock.advance(50);
            // The lesson goes on as it was.
            EXPECT_EQ(lessonPlayer(main), lesson);
            EXPECT_EQ(lesson->file(), lessonFile);
            EXPECT_EQ(lesson->state(), PlayState::Playing);
            EXPECT_GT(lesson->position(), lessonAt);
        }
        if (main.Option5.value()) {
            // Closed and opened again for each sound, with no device type.
            EXPECT_EQ(main.MMControl2.command(), QStringLiteral("play"));
            EXPECT_TRUE(main.MMControl2.deviceType().isEmpty());
        }
        chart.unload();
    }
}

TEST_F(PhoneticChartTest, ANewClickReplacesTheSoundPlayingFromItsStart) {
    Form6& main = startWith("1");
    ShowPhoneticChart();
    Form19& chart = form19();
    click(chart.Image1(29));
    clock.advance(500);
    Engine* word = wordPlayer(main);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->file(), real(29));
    EXPECT_GT(word->position(), 0.4);
    click(chart.Image1(41));
    EXPECT_EQ(wordPlayer(main)->file(), real(41));
    EXPECT_EQ(wordPlayer(main)->state(), PlayState::Playing);
    EXPECT_EQ(wordPlayer(main)->position(), 0);
    // The same cell again starts its sound again.
    clock.advance(300);
    ASSERT_GT(wordPlayer(main)->position(), 0.2);
    click(chart.Image1(41));
    EXPECT_EQ(wordPlayer(main)->file(), real(41));
    EXPECT_EQ(wordPlayer(main)->position(), 0);
}

TEST_F(PhoneticChartTest, WithNoEngineChosenAClickPlaysNothing) {
    Form6& main = startWith("1");
    main.Option1.setValue(false);
    ASSERT_FALSE(main.Option1.value() || main.Option2.value() || main.Option5.value());
    media.clearLog();
    ShowPhoneticChart();
    Form19& chart = form19();
    chart.Image1_MouseDown(12, 1, 0, 0, 0);
    EXPECT_TRUE(chart.Shape1.isVisible());
    chart.Image1_MouseUp(12, 1, 0, 0, 0);
    chart.Image1_Click(12);
    EXPECT_FALSE(chart.Shape1.isVisible());
    for (const QString& line : media.log()) {
        EXPECT_FALSE(line.contains(QStringLiteral(" open "))) << line.toStdString();
    }
}

TEST_F(PhoneticChartTest, AMissingSoundPlaysNothingAndSaysNothing) {
    Form6& main = startWith("1");
    ASSERT_TRUE(platform::files::deleteFile(PhoneticSoundFile(7)));
    media.setMissing(real(7));  // the engine finds no file there
    ShowPhoneticChart();
    click(form19().Image1(7));
    Engine* word = wordPlayer(main);
    EXPECT_TRUE(word == nullptr || word->state() != PlayState::Playing);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(PhoneticChartTest, TheHighlightShowsOnlyWhileAButtonIsHeld) {
    startWith("1");
    ShowPhoneticChart();
    Form19& chart = form19();
    EXPECT_FALSE(chart.Shape1.isVisible());
    for (const int button : {1, 2, 4}) {
        SCOPED_TRACE(button);
        for (const int cell : {1, 21, 33, 48}) {
            chart.Image1_MouseDown(cell, button, 0, 10, 10);
            EXPECT_TRUE(chart.Shape1.isVisible());
            EXPECT_EQ(chart.Shape1.left(), chart.Image1(cell).left());
            EXPECT_EQ(chart.Shape1.top(), chart.Image1(cell).top());
            // The frame keeps its designed size on every cell.
            EXPECT_EQ(chart.Shape1.width(), 570);
            EXPECT_EQ(chart.Shape1.height(), 538);
            chart.Image1_MouseUp(cell, button, 0, 10, 10);
            EXPECT_FALSE(chart.Shape1.isVisible());
        }
    }
}

TEST_F(PhoneticChartTest, TheWindowIsAFixedModelessChartWithItsCells) {
    startWith("1");
    Form19& chart = form19();
    EXPECT_FALSE(chart.isLoaded());
    ShowPhoneticChart();
    EXPECT_TRUE(chart.isVisible());
    EXPECT_EQ(chart.caption(), QStringLiteral("音标"));
    EXPECT_EQ(chart.borderStyle(), 1);
    EXPECT_EQ(chart.width(), 8085);
    EXPECT_EQ(chart.height(), 6690);
    // The window manager offers no resize: its size hints hold the window at its own size.
    EXPECT_EQ(chart.widget()->minimumSize(), chart.widget()->size());
    EXPECT_EQ(chart.widget()->maximumSize(), chart.widget()->size());
    EXPECT_FALSE(chart.Image1.isLoaded(0));
    for (const PhoneticCell& cell : PhoneticCells()) {
        SCOPED_TRACE(cell.number);
        const platform::forms::Image& image = chart.Image1(cell.number);
        EXPECT_EQ(image.left(), cell.left);
        EXPECT_EQ(image.top(), cell.top);
        EXPECT_EQ(image.width(), cell.width);
        EXPECT_EQ(image.height(), cell.height);
        EXPECT_EQ(image.mousePointer(), 99);
        EXPECT_TRUE(image.picture().isEmpty());
    }
    EXPECT_EQ(chart.Shape1.shape(), 4);
    EXPECT_EQ(chart.Shape1.borderColor(), platform::forms::rgb(128, 128, 128));
    EXPECT_EQ(chart.Shape1.borderWidth(), 2);
    // A second show brings the same window forward; the close box unloads it.
    ShowPhoneticChart();
    EXPECT_TRUE(chart.isVisible());
    EXPECT_TRUE(chart.unload());
    EXPECT_FALSE(chart.isLoaded());
}

}  // namespace
}  // namespace lumeno
