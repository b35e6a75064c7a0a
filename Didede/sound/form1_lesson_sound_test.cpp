// The lesson opening's notebook buffer and lesson sound: which file each kind of course opens,
// the notebook that opens none, and the download of a missing recording with its notice.
#include "Didede/sound/sound_fixture.h"
#include "Didede/video/download_form.h"

namespace Didede {
namespace {

// Lesson opening is checked through what it leaves behind: the path in GetCurrentPath, the
// player's URL, the message boxes and the state of the download window. Some tests set CurrentBook
// and LessonIndex and call OpenLessonSound directly; others click a lesson node, where node n
// opens lesson n - 1, so node 3 is lesson 2. No download server is set, so a fetch that has run
// shows itself as one failure message once the virtual clock lets the window's timer fire.
class LessonSound : public SoundTest {
  protected:
    // The download failures reported so far.
    int failures() const {
        int n = 0;
        for (const auto& message : shownMessages()) {
            // Matched by its opening words, so the download notice, which begins differently, is
            // not counted.
            n += message.text.startsWith(QStringLiteral("下载语音文件失败")) ? 1 : 0;
        }
        return n;
    }
    void removeSound(const QString& course, int lesson) {
        // Fails when the recording was not there to begin with, so a test cannot pass on a file
        // that never existed. The assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(QFile::remove(platform::files::resolve(soundPath(course, lesson))));
    }
};

// Compared whole with the message box text, so any change of wording in ShowDownloadNotice must be
// made here too.
const QString kNotice = QStringLiteral(
    "注意：当前课程需要联网下载课文MP3文件，如果有360等安全软件出现提示，请允许本软件进行下载（点击"
    "“更多”-“允许”），否则课文将无法朗读。\r\n如果不能正常下载或朗读，请将软件关闭后重新运行，或到"
    "软件主页下载安装离线语音包。");

TEST_F(LessonSound, TheNotebookBufferHoldsTheCurrentNotebookOrAStar) {
    writeAllCourses();
    Form1& f = opened();
    makeFolder(QStringLiteral("\\Book\\我的笔记本"));
    writeRtf(QStringLiteral("\\Book\\我的笔记本\\2.dat"), QStringLiteral("*entry#三年级#1#*"));
    // Notebook 3 has no file and reads as "*". The text "..\2" is no number, so value_or(0) turns
    // it into notebook 0 and it never reaches a path; the empty value ends there as well.
    const struct {
        Variant notebook;
        QString buffer;
    } cases[] = {{3, QStringLiteral("*")},
                 {2, QStringLiteral("*entry#三年级#1#*")},
                 {QStringLiteral("..\\2"), QStringLiteral("*")},
                 {{}, QStringLiteral("*")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notebook.toText().toStdString());
        f.NoteBookIndex = c.notebook;
        f.OpenLessonSound();
        EXPECT_EQ(f.RichTextBox1.text(), c.buffer);
    }
}

TEST_F(LessonSound, EachKindOfCourseOpensItsFile) {
    const QString mixed = QStringLiteral("每日英语口语");
    const QString animated = QStringLiteral("三年级上册动画版");
    // The mixed course needs both conditions for a video: 12 and 296 are even and below 297, 13 is
    // odd, and 298 is even but past the limit.
    const struct {
        QString course;
        int lesson;
        const char* type;
    } cases[] = {
        {mixed, 12, ".wmv"},
        {mixed, 13, ".mp3"},
        {mixed, 296, ".wmv"},
        {mixed, 298, ".mp3"},
        {animated, 4, ".wmv"},
        {QStringLiteral("英语情景对话"), 1, ".wmv"},
        // The series' video editions open recordings, fetched when missing.
        {QStringLiteral("Kestrane第一册视频版"), 5, ".mp3"},
        {QStringLiteral("自建课本1"), 2, ".mp3"},
        {QStringLiteral("四年级下册点读版"), 2, ".mp3"},
    };
    writeAllCourses();
    Form1& f = opened();
    // With "0" stored, any fetch would bring up the notice, so the empty message list at the end
    // shows that none was started.
    f.TM18 = QStringLiteral("0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.course.toStdString() + " " + std::to_string(c.lesson));
        const QString real = writeSound(c.course, c.lesson, c.type);
        f.CurrentBook = c.course;
        f.LessonIndex = c.lesson;
        media_.clearLog();
        f.OpenLessonSound();
        EXPECT_EQ(f.GetCurrentPath.toText(), soundPath(c.course, c.lesson, c.type));
        EXPECT_EQ(player().url(), real);
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_FALSE(downLoadForm().isVisible()) << "every recording exists";
}

TEST_F(LessonSound, MissingVideosAndSelfBuiltRecordingsAreNotFetched) {
    writeAllCourses();
    Form1& f = opened();
    f.TM18 = QStringLiteral("0");
    for (const QString& c : {QStringLiteral("三年级上册动画版"), QStringLiteral("每日英语口语"),
                             QStringLiteral("自建课本3"), QStringLiteral("../x")}) {
        SCOPED_TRACE(c.toStdString());
        f.CurrentBook = c;
        // An odd lesson makes the mixed course look for an .mp3 that is missing, yet it returns
        // before the file check. The other names stop at the video branch, the self-built test and
        // the path component test.
        f.LessonIndex = 13;
        f.OpenLessonSound();
        EXPECT_FALSE(downLoadForm().isVisible());
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(f.TM18.toText(), QStringLiteral("0"));
}

TEST_F(LessonSound, TheNotebookKeepsThePathAndOpensNothing) {
    writeAllCourses();
    Form1& f = opened();
    // A path no course would produce, so it survives only if the opening leaves GetCurrentPath
    // alone.
    f.GetCurrentPath = QStringLiteral("\\Sound\\x\\9.mp3");
    f.CurrentBook = QStringLiteral("我的笔记本");
    f.LessonIndex = 4;
    const QString url = player().url();
    media_.clearLog();
    f.OpenLessonSound();
    EXPECT_EQ(f.GetCurrentPath.toText(), QStringLiteral("\\Sound\\x\\9.mp3"));
    EXPECT_EQ(player().url(), url);
    EXPECT_TRUE(playerCommands().isEmpty());
    // VoiceSet and DownLoadBook run before the notebook's early return, so their effects are still
    // expected.
    EXPECT_EQ(f.DownLoadIndex.toText(), QStringLiteral("wdbjb")) << "the pack code still set";
    EXPECT_FALSE(player().autoStart()) << "the engine still set up";
    EXPECT_FALSE(downLoadForm().isVisible());
}

TEST_F(LessonSound, AMissingRecordingShowsTheNoticeOnceAndStartsADownloadForEachLesson) {
    writeAllCourses();
    Form1& f = opened();
    EXPECT_FALSE(downLoadForm().isLoaded()) << "the first lesson has its recording";
    // Removed only after the start-up has opened lesson 1; earlier, the start-up itself would have
    // begun a download.
    removeSound(course(1), 1);
    removeSound(course(1), 2);
    f.TM18 = QStringLiteral("0");
    for (int node : {2, 3}) {
        SCOPED_TRACE(node);
        clickNode(f, node);
        EXPECT_EQ(f.GetCurrentPath.toText(), soundPath(course(1), node - 1));
        EXPECT_EQ(player().url(), platform::files::resolve(soundPath(course(1), node - 1)))
            << "opened although it is missing";
        EXPECT_TRUE(downLoadForm().isVisible());
        // Node 2 expects 0 failures and node 3 expects 1, the one left by the previous round.
        EXPECT_TRUE(downLoadForm().Timer1.enabled());
        // No server is set: each download fails when its timer fires, never before.
        EXPECT_EQ(failures(), node - 2) << "never waited for";
        clock_.advance(1000);
        EXPECT_FALSE(downLoadForm().Timer1.enabled());
    }
    EXPECT_EQ(failures(), 2);
    // One notice and two failures: the second lesson finds TM18 at "1" and skips the notice.
    ASSERT_EQ(shownMessages().size(), 3);
    EXPECT_EQ(shownMessages().first().text, kNotice);
    EXPECT_EQ(shownMessages().first().title, QStringLiteral("提示"));
    EXPECT_EQ(f.TM18.toText(), QStringLiteral("1"));
}

TEST_F(LessonSound, OnlyAStoredZeroShowsTheNotice) {
    // TM18 is compared as text, so "00" does not count as zero and the empty value does not
    // either.
    for (const char* tm18 : {"", "1", "00", "0"}) {
        SCOPED_TRACE(tm18);
        // Written afresh each round, because the previous round deleted lesson 2's recording and
        // removeSound needs it back.
        writeAllCourses();
        Form1& f = opened();
        removeSound(course(1), 2);
        f.TM18 = QString::fromLatin1(tm18);
        clickNode(f, 3);
        EXPECT_EQ(dialogs.messages().size(), QByteArray(tm18) == "0" ? 1 : 0);
        EXPECT_TRUE(downLoadForm().isVisible()) << "the download starts all the same";
        platform::forms::Forms::reset();
    }
}

TEST_F(LessonSound, ADownloadStillRunningIsGivenUpForTheNewLesson) {
    writeAllCourses();
    Form1& f = opened();
    removeSound(course(1), 2);
    DownLoadForm& download = downLoadForm();
    // StartDownload takes a disabled start button as the sign of a running download; the button
    // being enabled afterwards shows that the window was unloaded first.
    download.cmdStart.setEnabled(false);  // a download runs
    clickNode(f, 3);
    EXPECT_TRUE(download.cmdStart.isEnabled()) << "unloaded and loaded again";
    EXPECT_TRUE(download.isVisible());
    EXPECT_TRUE(download.Timer1.enabled());
}

TEST_F(LessonSound, ASettingThatReloadsTheLessonFetchesItsMissingRecordingNoMore) {
    writeAllCourses();
    Form1& f = opened();
    removeSound(course(1), 2);
    clickNode(f, 3);
    clock_.advance(1000);
    ASSERT_EQ(failures(), 1);
    // The background colour, the order ...: each reloads the lesson it shows.
    for (int reload = 1; reload <= 2; ++reload) {
        SCOPED_TRACE(reload);
        // The path still equals FetchedSoundPath, so the opening returns before StartDownload.
        f.LoadData();
        EXPECT_FALSE(downLoadForm().Timer1.enabled());
        clock_.advance(1000);
        EXPECT_EQ(failures(), 1) << "said once per opening of the lesson";
    }
    // Opened again after another lesson, it is fetched again.
    clickNode(f, 2);
    // Lesson 1's different path has cleared FetchedSoundPath, so lesson 2 counts as a new opening.
    clickNode(f, 3);
    EXPECT_TRUE(downLoadForm().Timer1.enabled());
    clock_.advance(1000);
    EXPECT_EQ(failures(), 2);
}

TEST_F(LessonSound, ALessonWhoseRecordingExistsStartsNoDownload) {
    writeAllCourses();
    Form1& f = opened();
    f.TM18 = QStringLiteral("0");
    clickNode(f, 3);
    EXPECT_FALSE(downLoadForm().isVisible());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

}  // namespace
}  // namespace Didede
