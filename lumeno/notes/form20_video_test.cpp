// The teaching-video link of the lesson-notes window and the player window it opens.
#include <QGuiApplication>
#include <QOpenGLContext>

#include "lumeno/notes/notes_fixture.h"
#include "lumeno/notes/video_player_window.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/media/media_player.h"
#include "platform/testing/event_loop.h"

namespace lumeno::testing {
namespace {

using platform::testing::click;
using platform::testing::pressKey;

// The log lines of the engine under the video window's player.
QStringList videoLog(const platform::testing::SimulatedMedia& media) {
    // player() is null until Play has made a player, and again once the window is unloaded. The
    // cast also gives null for an engine other than the simulated one. Both cases end in an empty
    // list.
    auto* player = videoPlayerWindow().player();
    auto* engine =
        player ? dynamic_cast<platform::testing::SimulatedEngine*>(player->engine()) : nullptr;
    return engine ? media.log(engine->id()) : QStringList();
}

TEST_F(NotesTest, TheVideoLinkPlaysTheLessonsVideoOnceInAWindowOfItsOwn) {
    writePlain(QStringLiteral("\\Video\\1\\1.rm"), QStringLiteral("video"));
    const QString video = real(QStringLiteral("\\Video\\1\\1.rm"));
    // Four seconds, measured on the virtual clock: the steps below play one second, pause and
    // resume, then run past the end.
    media.setDuration(video, 4);
    Form20& notes = open();
    click(notes.Label4);

    VideoPlayerWindow& player = videoPlayerWindow();
    ASSERT_TRUE(player.isVisible());
    EXPECT_EQ(player.windowState(), 0);
    EXPECT_TRUE(notes.isVisible()) << "the notes stay open and usable";
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // One of the four seconds passes, so the video is still running when Space is pressed.
    clock.advance(1000);
    QStringList log = videoLog(media);
    EXPECT_TRUE(log.contains(QStringLiteral("open \"%1\" playing").arg(video)))
        << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("video surface")));
    EXPECT_EQ(player.player()->playState(), platform::media::MediaPlayer::Playing);

    // Space pauses and resumes.
    pressKey(player, platform::forms::vbKeySpace);
    EXPECT_EQ(player.player()->playState(), platform::media::MediaPlayer::Paused);
    pressKey(player, platform::forms::vbKeySpace);
    EXPECT_EQ(player.player()->playState(), platform::media::MediaPlayer::Playing);

    // Once to the end, no repeat; the notes can still be edited meanwhile.
    makeFolder(QStringLiteral("\\Note\\1\\1"));
    platform::testing::typeText(notes.RichTextBox1, QStringLiteral("v"));
    EXPECT_EQ(read(QStringLiteral("\\Note\\1\\1\\0.rtf")), QStringLiteral("v"));
    // With one second already played, three remain; five more pass the end with room to spare, and
    // a repeat would show up as a player that is still Playing.
    clock.advance(5000);
    EXPECT_NE(player.player()->playState(), platform::media::MediaPlayer::Playing);
    // The list read earlier is a copy and lacks the later events, so the log is fetched again.
    log = videoLog(media);
    EXPECT_EQ(log.last(), QStringLiteral("event end of file")) << log.join(u'\n').toStdString();
    // count() matches whole entries, so the "open ... playing" line of the automatic start does
    // not add to it. A repeat that issued a second "play" would make it 2.
    EXPECT_EQ(log.count(QStringLiteral("play")), 1) << "only the resume after the pause";

    // Closing the window stops the video and lets the file go.
    const int id =
        dynamic_cast<platform::testing::SimulatedEngine*>(player.player()->engine())->id();
    // The engine's id has to be read before this call: unloading destroys the player, and
    // videoLog() would then return an empty list.
    player.requestClose();
    EXPECT_FALSE(player.isLoaded());
    EXPECT_EQ(player.player(), nullptr);
    const QStringList closing = media.log(id);
    EXPECT_TRUE(closing.contains(QStringLiteral("stop")));
    EXPECT_TRUE(closing.contains(QStringLiteral("close")));
    EXPECT_TRUE(notes.isVisible());
}

TEST_F(NotesTest, WithoutTheVideoFileOnlyAMessageIsShown) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    // The cases run in this order and build on each other: the second leaves a file that the third
    // has to remove, and the third sets the lesson back to "1".
    const Case cases[] = {
        {"no file", [] {}},
        {"a lesson that is no whole number",
         [this] {
             // The video for lesson 1 exists here, so the message can only come from the lesson
             // text "1 " with its trailing space.
             writePlain(QStringLiteral("\\Video\\1\\1.rm"), QStringLiteral("video"));
             form6().CurrentLesson = platform::runtime::Variant(QStringLiteral("1 "));
         }},
        {"a folder of that name",
         [this] {
             // The file from the case before must go first, as a folder cannot be made at a path a
             // file holds.
             platform::files::deleteFile(QStringLiteral("\\Video\\1\\1.rm"));
             form6().CurrentLesson = platform::runtime::Variant(QStringLiteral("1"));
             makeFolder(QStringLiteral("\\Video\\1\\1.rm"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form20& notes = open();
        dialogs.clearRecords();
        // Counted afresh for each case, so that engines made earlier do not matter and only the
        // click is measured.
        const int enginesBefore = media.enginesMade();
        c.prepare();
        click(notes.Label4);
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("本课暂无教学视频。"));
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
        EXPECT_EQ(dialogs.lastMessage().icon, platform::forms::vbInformation);
        EXPECT_EQ(dialogs.lastMessage().buttons, platform::forms::vbOKOnly);
        EXPECT_FALSE(videoPlayerWindow().isLoaded());
        EXPECT_EQ(media.enginesMade(), enginesBefore);
        click(notes.Command3);
    }
}

}  // namespace
}  // namespace lumeno::testing
