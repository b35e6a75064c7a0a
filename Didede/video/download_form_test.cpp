// A missing lesson recording fetched while the lesson is open, against a server of the test's
// own on 127.0.0.1: the primary server's file kept from 10000 bytes, the secondary's from 30000,
// every failure falling back to the secondary server and then to the message, nothing but a
// checked file put in place (never a temporary one left), the sentence played as soon as a file
// is in place, the checks a second later, a stop, a newer lesson during a transfer, the progress
// display, the server settings, the pack codes and which courses fetch at all.
#include <QDir>
#include <QFileInfo>

#include "Didede/dictionary/text_view_window.h"
#include "Didede/menus/form4.h"
#include "Didede/sound/sound_fixture.h"
#include "Didede/video/download_form.h"
#include "platform/net/http_test_server.h"

namespace Didede {
namespace {

using platform::net::testing::HttpResponse;
using platform::net::testing::HttpTestServer;

// The tests compare this text as a whole with the message shown, so a change to a single character
// of the window's wording, even the full stop that stands in its own literal, makes them fail.
const QString kFailure = QStringLiteral(
    "下载语音文件失败，请关闭本软件重新运行后再试，或在主界面右上角点击“帮助”并下载安装离线语音包"
    "。");

// Builds a body of exactly `size` bytes that opens with FF FB, the start of an MPEG audio frame.
// The two bytes count towards the size, so mp3(9999) is one byte short of kPrimaryMinBytes and
// mp3(10000) just meets it. `size` must be at least 2, because both bytes are written without a
// check.
QByteArray mp3(int size) {
    QByteArray body(size, '\x55');
    body[0] = '\xFF';
    body[1] = '\xFB';
    return body;
}

// GoogleTest builds this fixture anew for each test, so server, files and messages start fresh
// there. Inside a test that loops over cases they carry over, and the loop has to clear them
// itself.
class LessonDownload : public SoundTest {
  protected:
    // Both addresses go in through one call to arg, which fills the two places in a single pass; a
    // percent sign inside the first address would not be taken for the second place.
    void servers(const QString& primary, const QString& secondary) {
        writePlain(
            QString::fromUtf16(kDownloadSettingsFile),
            QStringLiteral("[Download]\r\nPrimary=%1\r\nSecondary=%2\r\n").arg(primary, secondary));
    }
    // The third-grade book open at lesson 1, lesson `lesson`'s recording missing.
    Form1& lessonWithoutRecording(int lesson = 2) {
        writeAllCourses(3);
        Form1& f = opened();
        f.TM18 = QStringLiteral("1");
        // Lessons 2 and 3 both lose their file, so a test can move from one missing recording to
        // the next. Lesson 1 keeps its own, which is why the expected folder lists begin with
        // 1.mp3. The duration is set for the path while the file is still absent, since the file
        // arrives only during the test.
        for (int n = 2; n <= 3; ++n) {
            QFile::remove(platform::files::resolve(soundPath(course(1), n)));
            media_.setDuration(target(n), 10.0);
        }
        return f;
    }
    static QString target(int lesson = 2) {
        return platform::files::resolve(soundPath(course(1), lesson));
    }
    // The path as the server receives it, for lesson 2 "/down/2424845/download/didede3a/2.mp3". It
    // is written out here and not taken from primarySource, so a changed path in the program shows
    // up as a failing test.
    static QByteArray primaryPath(int lesson = 2) {
        return "/down/2424845/download/didede3a/" + QByteArray::number(lesson) + ".mp3";
    }
    static QByteArray secondaryPath(int lesson = 2) {
        return "/sound/didede3a/" + QByteArray::number(lesson) + ".mp3";
    }
    // The files of the course's sound folder.
    QStringList soundFiles() const {
        // Sorted by name, so a test can compare the whole list. A leftover beside the recordings
        // makes the list longer and fails the comparison, which is how temporary files are
        // noticed.
        return QDir(QFileInfo(target()).path()).entryList(QDir::Files, QDir::Name);
    }
    // The engine's opens and plays since the log was cleared.
    QStringList opensAndPlays() const {
        // An open command carries the file's path, so it is matched by its beginning; play has to
        // match exactly. The order of the log is kept, which lets a test require that the open
        // comes before the play.
        QStringList lines;
        for (const QString& line : playerCommands()) {
            if (line.startsWith(QStringLiteral("open")) || line == QStringLiteral("play")) {
                lines << line;
            }
        }
        return lines;
    }

    // The list of requests grows through the whole test, so a loop remembers its length first and
    // looks only at what was added.
    HttpTestServer server_;
};

// Each case sets what the two servers answer, opens lesson 2 and lets the first timer fire. The
// sizes stand on both sides of the limits: 10000 and 9999 for the primary server, 30000 and 29999
// for the secondary one.
TEST_F(LessonDownload, EachServersAnswerIsKeptOrFallsThrough) {
    // Nothing listens on this port, so the connection itself fails; a 404, by contrast, comes from
    // a server that was reached.
    const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(HttpTestServer::closedPort());
    const QString ours = server_.base();
    const struct {
        const char* name;
        QString primaryBase;
        // An answer left empty turns into a 404 in the loop. In the ftp case the primary answer
        // would be good enough, but the setting is not an http address, so the 30000 bytes kept
        // there have to come from the secondary server.
        std::optional<HttpResponse> primary;
        std::optional<HttpResponse> secondary;
        // Serves as the expected size and as the switch between the two sets of checks below: 0
        // means that a message is expected in place of a file.
        qint64 kept;  // 0: no file
        bool secondaryAsked;
    } cases[] = {
        {"primary 10000 kept", ours, HttpResponse{.body = mp3(10000)}, {}, 10000, false},
        {"primary 9999", ours, HttpResponse{.body = mp3(9999)}, HttpResponse{.body = mp3(30000)},
         30000, true},
        {"secondary 30000 kept", ours, {}, HttpResponse{.body = mp3(30000)}, 30000, true},
        {"secondary 29999", ours, {}, HttpResponse{.body = mp3(29999)}, 0, true},
        {"a page, not audio", ours, HttpResponse{.body = "<html>" + QByteArray(20000, 'x')},
         HttpResponse{.body = "<html>" + QByteArray(40000, 'x')}, 0, true},
        {"over the size limit",
         ours,
         HttpResponse{.body = mp3(1000), .declaredLength = 70LL << 20},
         {},
         0,
         true},
        {"connection refused", closed, {}, HttpResponse{.body = mp3(30000)}, 30000, true},
        {"redirect to ftp",
         ours,
         HttpResponse{.status = 302, .headers = {"Location: ftp://127.0.0.1/x.mp3"}},
         {},
         0,
         true},
        {"ftp host setting", QStringLiteral("ftp://127.0.0.1:%1").arg(server_.port()),
         HttpResponse{.body = mp3(10000)}, HttpResponse{.body = mp3(30000)}, 30000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both paths are set again in every round. The server outlives the case, and an answer
        // from the round before would otherwise still be given.
        server_.set(primaryPath(), c.primary.value_or(HttpResponse{.status = 404}));
        server_.set(secondaryPath(), c.secondary.value_or(HttpResponse{.status = 404}));
        servers(c.primaryBase, ours);
        Form1& f = lessonWithoutRecording();
        // Node 3 of the tree is lesson 2, as node 4 is lesson 3 in the test of a newer lesson.
        clickNode(f, 3);
        DownLoadForm& window = downLoadForm();
        // The click has only shown the window and started Timer1. Until the clock moves no
        // transfer runs, so the window is still idle and there is nothing to stop.
        ASSERT_TRUE(window.isVisible());
        EXPECT_EQ(window.caption(), QStringLiteral("空闲中"));
        EXPECT_FALSE(window.cmdStop.isEnabled());
        const qsizetype asked = server_.requests().size();
        // Cleared after the click, so that the commands counted later come from the transfer
        // alone.
        media_.clearLog();
        // These 300 milliseconds fire Timer1. The primary transfer and, where needed, the
        // secondary one have ended when the call returns, so the results can be checked right
        // after it.
        clock_.advance(300);
        EXPECT_FALSE(window.isVisible());
        const QList<QByteArray> requests = server_.requests().mid(asked);
        // Comparing with the flag checks both directions: the secondary server must be asked after
        // a failure and must be left alone after a success.
        EXPECT_EQ(requests.contains(secondaryPath()), c.secondaryAsked);
        if (c.kept) {
            EXPECT_EQ(QFileInfo(target()).size(), c.kept);
            EXPECT_EQ(soundFiles(), QStringList{QStringLiteral("1.mp3")} + QStringList{"2.mp3"});
            EXPECT_EQ(opensAndPlays(),
                      QStringList({QStringLiteral("open \"%1\" paused").arg(target()),
                                   QStringLiteral("play")}))
                << "played at once";
            // The check a second later keeps it.
            clock_.advance(1000);
            EXPECT_EQ(QFileInfo(target()).size(), c.kept);
            EXPECT_TRUE(shownMessages().isEmpty());
        } else {
            EXPECT_EQ(soundFiles(), QStringList{QStringLiteral("1.mp3")}) << "no temporary file";
            EXPECT_TRUE(opensAndPlays().isEmpty());
            // The message is already there, although the clock has moved by only 300 milliseconds:
            // a failed secondary transfer reports at once and does not wait for Timer3.
            ASSERT_EQ(shownMessages().size(), 1);
            EXPECT_EQ(shownMessages().first().text, kFailure);
            EXPECT_EQ(shownMessages().first().title, QStringLiteral("提示"));
            EXPECT_EQ(shownMessages().first().icon, platform::forms::vbInformation);
        }
        EXPECT_TRUE(window.cmdStart.isEnabled());
        EXPECT_EQ(window.lblProgress.caption(), QStringLiteral("下载进度"));
        // The file, the shown messages and the open windows would reach into the next case. That
        // case needs a missing recording and expects exactly one message when it fails, so each of
        // them is cleared here.
        QFile::remove(target());
        dialogs.clearRecords();
        platform::forms::Forms::reset();
    }
}

// The later checks look at the file on the disk, not at the result the transfer reported. Timer1
// fires after 300 milliseconds, Timer2 a second after the primary transfer and Timer3 a second
// after the secondary one, so each advance of 1000 brings one check.
TEST_F(LessonDownload, TheChecksASecondLaterJudgeTheFileOfTheCurrentLesson) {
    server_.set(primaryPath(), {.body = mp3(10000)});
    server_.set(secondaryPath(), {.body = mp3(30000)});
    servers(server_.base(), server_.base());
    Form1& f = lessonWithoutRecording();
    clickNode(f, 3);
    clock_.advance(300);
    ASSERT_EQ(QFileInfo(target()).size(), 10000);
    // Cut short before the check: deleted and fetched from the secondary server.
    QFile file(target());
    // 5000 bytes is below the 10000 the primary check asks for, though the same file passed when
    // it arrived.
    ASSERT_TRUE(file.resize(5000));
    clock_.advance(1000);
    EXPECT_EQ(QFileInfo(target()).size(), 30000);
    // And the secondary's check: a file gone by then is reported.
    QFile::remove(target());
    clock_.advance(1000);
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_EQ(shownMessages().first().text, kFailure);
}

TEST_F(LessonDownload, StoppingThePrimaryTransferFetchesFromTheSecondary) {
    // The large body and the pause keep the transfer running while the first reports come in, so
    // that the stop meets it halfway.
    server_.set(primaryPath(), {.body = mp3(400000), .pauseMs = 100});
    server_.set(secondaryPath(), {.body = mp3(30000)});
    servers(server_.base(), server_.base());
    Form1& f = lessonWithoutRecording();
    clickNode(f, 3);
    DownLoadForm& window = downLoadForm();
    // The window's own handler is kept and called first by the replacement; without it the
    // caption, bar and log would no longer follow the transfer.
    auto shown = window.m_oFileDownload.OnProgress;
    bool stopped = false;
    QString during;
    window.m_oFileDownload.OnProgress = [&](qint64 p, qint64 m, int code, const QString& text) {
        shown(p, m, code, text);
        // Reports before the first byte are passed over. The flag is set before the click, so that
        // a report arriving while the stop is handled does not click a second time.
        if (p > 0 && !stopped) {
            during = window.caption();
            EXPECT_FALSE(window.cmdStart.isEnabled());
            stopped = true;
            window.cmdStop_Click();
        }
    };
    clock_.advance(300);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(during, QStringLiteral("下载中……"));
    // A stop by the button counts as a failed transfer, so the secondary server is asked. An
    // unload during a transfer is different: the tests below expect no fallback after it.
    EXPECT_EQ(QFileInfo(target()).size(), 30000);
    EXPECT_TRUE(shownMessages().isEmpty());
}

TEST_F(LessonDownload, ANewerLessonDuringATransferEndsItAndIsFetchedItself) {
    server_.set(primaryPath(2), {.body = mp3(400000), .pauseMs = 100});
    // 12000 bytes pass the primary limit of 10000, so lesson 3 needs no secondary server. None of
    // the secondary paths is given an answer in this test.
    server_.set(primaryPath(3), {.body = mp3(12000)});
    servers(server_.base(), server_.base());
    Form1& f = lessonWithoutRecording();
    clickNode(f, 3);
    DownLoadForm& window = downLoadForm();
    auto shown = window.m_oFileDownload.OnProgress;
    bool moved = false;
    window.m_oFileDownload.OnProgress = [&](qint64 p, qint64 m, int code, const QString& text) {
        shown(p, m, code, text);
        if (p > 0 && !moved) {
            // Set before the click for the same reason as the stop flag: the click runs inside the
            // report, and a further report must not open the lesson again.
            moved = true;
            clickNode(f, 4);  // the learner opens the next lesson meanwhile
        }
    };
    media_.clearLog();
    // This advance runs the transfer of lesson 2 only. The click in its middle shows the window
    // again and starts a new wait of 300 milliseconds, which the next advance completes.
    clock_.advance(300);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(QFileInfo::exists(target(2)));
    EXPECT_FALSE(server_.requests().contains(secondaryPath(2)))
        << "the older transfer acts no more";
    EXPECT_TRUE(window.isVisible()) << "shown again for the newer lesson";
    window.m_oFileDownload.OnProgress = shown;
    media_.clearLog();
    clock_.advance(300);
    EXPECT_EQ(QFileInfo(target(3)).size(), 12000);
    EXPECT_EQ(opensAndPlays().first(), QStringLiteral("open \"%1\" paused").arg(target(3)));
    // Long enough for the check of the new recording, and for a check left over from the older
    // lesson if one were still to come.
    clock_.advance(2000);
    EXPECT_TRUE(shownMessages().isEmpty());
    EXPECT_EQ(soundFiles(), QStringList({"1.mp3", "3.mp3"}));
}

// 退出 while the recording is fetched ends the program at once, however the transfer stands: the
// transfer ends at the report during which the click came, no partial or temporary file stays,
// nothing is fetched or told afterwards.
TEST_F(LessonDownload, TheExitDuringATransferEndsTheProgramAndTheTransferAtOnce) {
    // With 2000 bytes every 20 milliseconds a body of 400000 needs 200 pieces, about four seconds,
    // so the exit comes long before its end. The cases differ in whether a length is announced and
    // in which server is sending.
    const struct {
        const char* name;
        std::optional<HttpResponse> primary;
        std::optional<HttpResponse> secondary;
    } cases[] = {
        {"a slow server without a length",
         HttpResponse{.body = mp3(400000),
                      .announceLength = false,
                      .trickleBytes = 2000,
                      .tricklePauseMs = 20},
         HttpResponse{.body = mp3(30000)}},
        {"a slow server with its length",
         HttpResponse{.body = mp3(400000), .trickleBytes = 2000, .tricklePauseMs = 20},
         HttpResponse{.body = mp3(30000)}},
        {"a server that pauses in the middle", HttpResponse{.body = mp3(400000), .pauseMs = 3000},
         HttpResponse{.body = mp3(30000)}},
        {"the secondary server, slow, after the primary failed",
         {},
         HttpResponse{.body = mp3(400000),
                      .announceLength = false,
                      .trickleBytes = 2000,
                      .tricklePauseMs = 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server_.set(primaryPath(), c.primary.value_or(HttpResponse{.status = 404}));
        server_.set(secondaryPath(), c.secondary.value_or(HttpResponse{.status = 404}));
        servers(server_.base(), server_.base());
        Form1& f = lessonWithoutRecording();
        int ends = 0;
        // The program's end is replaced by a counter, so the test goes on after the exit and can
        // require that it happened exactly once.
        platform::forms::Forms::setEndAction([&ends] { ++ends; });
        clickNode(f, 3);
        DownLoadForm& window = downLoadForm();
        auto shown = window.m_oFileDownload.OnProgress;
        bool exited = false;
        int reportsAfter = 0;
        qsizetype asked = 0;
        window.m_oFileDownload.OnProgress = [&](qint64 p, qint64 m, int code, const QString& text) {
            shown(p, m, code, text);
            // The window's handler still runs for reports after the exit. They are counted, and
            // one is allowed, as the transfer may report once more while it ends.
            if (exited) {
                ++reportsAfter;
            } else if (p > 0) {
                // The learner clicks 退出 while the events run between two reports.
                exited = true;
                // Taken before the click, so a request set off by the exit itself would be counted
                // as well.
                asked = server_.requests().size();
                // The click runs inside the progress report, with the transfer still on the call
                // stack. The exit therefore has to work while the download code has yet to return.
                f.ExitCommand_Click();
            }
        };
        clock_.advance(300);
        ASSERT_TRUE(exited);
        EXPECT_EQ(ends, 1) << "the program ends";
        EXPECT_LE(reportsAfter, 1) << "the transfer ends at once";
        EXPECT_FALSE(window.m_oFileDownload.Busy());
        EXPECT_EQ(server_.requests().size(), asked) << "nothing is fetched after the exit";
        // Longer than the three timers together, 300 + 1000 + 1000 milliseconds, so a timer left
        // running would show itself by a request, a message or a second end.
        clock_.advance(5000);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(soundFiles(), QStringList({"1.mp3"})) << "no partial or temporary file";
        EXPECT_TRUE(shownMessages().isEmpty());
        platform::forms::Forms::reset();
        // The counter is a local of this round that the action holds by reference. An empty action
        // takes its place before the round ends, so nothing later can write to a variable that is
        // gone.
        platform::forms::Forms::setEndAction([] {});
        dialogs.clearRecords();
    }
}

// The address is joined without looking at the code: "/down/2424845/download/" + "" + "/" +
// "7.mp3" gives the double slash.
TEST_F(LessonDownload, AnEmptyPackCodeGivesTwoSlashes) {
    servers(server_.base(), server_.base());
    Form1& f = lessonWithoutRecording();
    makeFolder(QStringLiteral("\\Sound\\无码课程"));
    f.CurrentBook = QStringLiteral("无码课程");
    f.LessonIndex = 7;
    f.DownLoadIndex = QString();
    // The window and its timer are started by hand, not through the opening of a lesson, so that
    // the code emptied above is still empty when the addresses are built.
    downLoadForm().show(&f);
    downLoadForm().Timer1.setEnabled(true);
    clock_.advance(300);
    const QList<QByteArray> asked = server_.requests();
    EXPECT_TRUE(asked.contains("/down/2424845/download//7.mp3"));
    EXPECT_TRUE(asked.contains("/sound//7.mp3"));
}

// The reports are handed straight to the window, without a transfer. A maximum of 0 has to give 0
// percent and no division; 199 of 200 is 99.5 percent and is cut to 99, so 100 appears only when
// everything has arrived.
TEST_F(LessonDownload, ProgressShowsWholePercentsAndLogsTheStatus) {
    Form1& f = lessonWithoutRecording();
    downLoadForm().show(&f);
    DownLoadForm& window = downLoadForm();
    const struct {
        qint64 progress, maximum;
        float bar;
        const char* label;
    } cases[] = {{5, 0, 0, "已下载0%"},
                 {50, 200, 25, "已下载25%"},
                 {199, 200, 99, "已下载99%"},
                 {200, 200, 100, "已下载100%"}};
    QString expectedLog;
    for (const auto& c : cases) {
        window.m_oFileDownload_OnProgress(c.progress, c.maximum, 0, QStringLiteral("s"));
        expectedLog += QStringLiteral("s\r\n");
        EXPECT_FLOAT_EQ(window.pb.value(), c.bar);
        EXPECT_EQ(window.lblProgress.caption(), QString::fromUtf8(c.label));
    }
    EXPECT_EQ(window.txtStatusText.text(), expectedLog);
    // The cursor stands behind the last line, so the log stays at its newest entry.
    EXPECT_EQ(window.txtStatusText.selStart(), expectedLog.size());
}

TEST_F(LessonDownload, TheWindowIsSmallBorderlessAndShowsOnlyItsBar) {
    Form1& f = lessonWithoutRecording();
    clickNode(f, 3);
    DownLoadForm& w = downLoadForm();
    EXPECT_FLOAT_EQ(w.width(), 5025);
    EXPECT_FLOAT_EQ(w.height(), 1035);
    EXPECT_EQ(w.borderStyle(), 0);
    EXPECT_FALSE(w.showInTaskbar());
    // The other tests advance the clock by this interval to start a transfer; a new value here has
    // to be followed there.
    EXPECT_EQ(w.Timer1.interval(), 300);
    EXPECT_EQ(w.Label3.caption(), QStringLiteral("正在下载本课语音文件，请稍候..."));
    // These controls are out of sight by their position alone. Their top lies at or below the
    // window's height, while their handlers and enabled state go on working.
    for (platform::forms::Control* hidden : std::initializer_list<platform::forms::Control*>{
             &w.cmdStart, &w.cmdStop, &w.txtStatusText}) {
        EXPECT_GE(hidden->top(), w.height()) << "below the visible area";
    }
}

TEST_F(LessonDownload, WhichCoursesFetchAMissingRecording) {
    servers(server_.base(), server_.base());
    Form1& f = lessonWithoutRecording();
    const struct {
        const char* course;
        bool fetched;
    } cases[] = {{"Kestrane第二册视频版", true}, {"自建课本1", false},
                 {"我的笔记本", false},          {"每日英语口语", false},
                 {"五年级下册动画版", false},    {"英语情景对话", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.course);
        // Hidden first, because a window left visible by the case before would pass for one shown
        // by this case.
        downLoadForm().hide();
        const QString course = QString::fromUtf8(c.course);
        makeFolder(QStringLiteral("\\Sound\\") + course);
        f.CurrentBook = course;
        f.LessonIndex = 5;
        // The clock does not move in this test, so only the showing of the window is judged and
        // nothing is transferred.
        f.OpenLessonSound();
        EXPECT_EQ(downLoadForm().isVisible(), c.fetched);
    }
    EXPECT_EQ(f.DownLoadIndex.toText(), QStringLiteral("yyqjdh"))
        << "the code of the last course with a row: the animated edition has none";
}

TEST_F(LessonDownload, ThePackCodeIsWrittenAtEveryCall) {
    Form1& f = lessonWithoutRecording();
    // Starts from an empty code, because a course without a code leaves the old value standing.
    // The same course is tried again at the end, where "didede4a" from the course before it stays
    // in the field and is written to the file once more.
    f.DownLoadIndex = QString();
    f.CurrentBook = QStringLiteral("三年级下册动画版");
    f.DownLoadBook();
    EXPECT_EQ(f.DownLoadIndex.toText(), QString());
    EXPECT_TRUE(exists(QStringLiteral("\\downloadindex.dat")));
    EXPECT_EQ(read(QStringLiteral("\\downloadindex.dat")), QString());
    f.CurrentBook = QStringLiteral("四年级上册点读版");
    f.DownLoadBook();
    EXPECT_EQ(read(QStringLiteral("\\downloadindex.dat")), QStringLiteral("didede4a"));
    // The file holds RTF in spite of its ending: `bytes` gives the raw content, while `read` gives
    // the text inside it.
    EXPECT_TRUE(bytes(QStringLiteral("\\downloadindex.dat")).startsWith("{\\rtf"));
    f.CurrentBook = QStringLiteral("三年级下册动画版");
    f.DownLoadBook();
    EXPECT_EQ(f.DownLoadIndex.toText(), QStringLiteral("didede4a"));
    EXPECT_EQ(read(QStringLiteral("\\downloadindex.dat")), QStringLiteral("didede4a"));
}

TEST_F(LessonDownload, TheOfflinePackPageOpensFromTheMoreMenu) {
    Form1& f = lessonWithoutRecording();
    writeRtf(QStringLiteral("\\SETTING\\download.rtf"), QStringLiteral("离线语音包的下载地址"));
    platform::forms::Forms::get<Form4>().DownLoadLesson_Click();
    TextViewWindow& viewer = textViewWindow();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.caption(), QStringLiteral("离线语音包"));
    EXPECT_TRUE(viewer.RichTextBox1.text().contains(QStringLiteral("离线语音包的下载地址")));
    // Owned by the main window: closing that closes it.
    f.unload();
    EXPECT_FALSE(viewer.isLoaded());
}

}  // namespace
}  // namespace Didede
