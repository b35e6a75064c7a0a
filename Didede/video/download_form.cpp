/*
 * Fetches the sound recording of the main window's current lesson from a primary server, then from
 * a secondary one, and shows a message when both fail. Timer1 waits for an earlier transfer to end
 * and then hands over to the main window. cmdStart_Click and SecDownLoad run Transfer; after a
 * success they start playback and arm Timer2 or Timer3, which judge the saved file again and can
 * still fall back. generation_, raised at unload, tells a Transfer still running that its result
 * no longer counts.
 */
#include "Didede/video/download_form.h"

#include <QFile>
#include <QFileInfo>

#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/forms/dialogs.h"
#include "platform/net/url_download.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

const QString kIdle = QStringLiteral("空闲中");
const QString kTransferring = QStringLiteral("下载中……");
const QString kProgressIdle = QStringLiteral("下载进度");

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

// The lesson's number as the servers name it: without leading zeros.
QString lessonNumber(const Form1& m) {
    return platform::runtime::cStr(m.LessonIndex.toVal());
}

// The program path of the current lesson's recording; empty when the course name is no single
// path component.
QString destinationPath(const Form1& m) {
    if (!platform::files::isSafeComponent(m.CurrentBook)) {
        return {};
    }
    return QStringLiteral("\\Sound\\") + m.CurrentBook + QLatin1Char('\\') + lessonNumber(m) +
           QStringLiteral(".mp3");
}

// A transfer that reported success is judged again by the file of the lesson current now: a
// missing or short file fails, and a short one is deleted first.
bool recordingKept(qint64 minBytes) {
    const QString path = destinationPath(mainWindow());
    if (path.isEmpty() || !platform::files::fileExists(path)) {
        return false;
    }
    const QString real = platform::files::resolve(path);
    // A file of exactly minBytes is kept. The short one is removed so that it cannot pass for the
    // lesson's recording later.
    if (QFileInfo(real).size() < minBytes) {
        QFile::remove(real);
        return false;
    }
    return true;
}

}  // namespace

QString downloadServer(const QString& key) {
    const QString base = platform::files::readProfileString(
        QString::fromUtf16(kDownloadSettingsFile), QStringLiteral("Download"), key);
    // An address that isServerBase refuses is treated like a missing one: Transfer sees the empty
    // text and fails without contacting a server.
    return platform::net::isServerBase(base) ? base : QString();
}

QString primarySource(const QString& base, const QString& code, const QString& lesson) {
    return base + QStringLiteral("/down/2424845/download/") + code + QLatin1Char('/') + lesson +
           QStringLiteral(".mp3");
}

// The callers here pass an empty base, because Transfer puts the server's address in front itself.
// Code "12" and lesson "3" then give "/sound/12/3.mp3".
QString secondarySource(const QString& base, const QString& code, const QString& lesson) {
    return base + QStringLiteral("/sound/") + code + QLatin1Char('/') + lesson +
           QStringLiteral(".mp3");
}

DownLoadForm::DownLoadForm() : Form(QStringLiteral("DownLoadForm")) {
    // Fixed in twips, not scaled with the screen.
    move(0, 0, 5025, 1035);
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(platform::forms::rgb(240, 240, 240));
    setCaption(kIdle);
    Shape1.move(0, 0, 5010, 1020);
    Shape1.setBorderColor(platform::forms::rgb(0x97, 0x97, 0x97));
    Shape1.setBackStyle(0);
    Label3.move(855, 105, 3915, 240);
    Label3.setFont(platform::forms::Font{QStringLiteral("新宋体"), 9.0f, true});
    Label3.setBackStyle(0);
    Label3.setCaption(QStringLiteral("正在下载本课语音文件，请稍候..."));
    pb.move(240, 405, 4545, 225);
    lblProgress.setAutoSize(true);
    lblProgress.setBackStyle(0);
    lblProgress.setCaption(kProgressIdle);
    lblProgress.move(2130, 720);
    // Below the visible area: the user never sees or reaches them.
    cmdStart.setCaption(QStringLiteral("开始下载"));
    cmdStart.move(120, 1200, 1440, 375);
    cmdStop.setCaption(QStringLiteral("停止下载"));
    cmdStop.move(1680, 1200, 1440, 375);
    cmdStop.setEnabled(false);
    txtStatusText.setMultiLine(true);
    txtStatusText.setScrollBars(1);
    txtStatusText.move(3240, 1200, 1680, 375);
    // The timers start switched off and are armed when needed. Their handlers switch them off
    // first, so one arming gives one run.
    for (platform::forms::Timer* timer : {&Timer1, &Timer2, &Timer3}) {
        timer->setEnabled(false);
    }
    Timer1.setInterval(300);
    Timer2.setInterval(1000);
    Timer3.setInterval(1000);
    Timer1.onTimer([this] { Timer1_Timer(); });
    Timer2.onTimer([this] { Timer2_Timer(); });
    Timer3.onTimer([this] { Timer3_Timer(); });
    cmdStart.onClick([this] { cmdStart_Click(); });
    cmdStop.onClick([this] { cmdStop_Click(); });
    m_oFileDownload.OnProgress = [this](qint64 progress, qint64 maximum, int code,
                                        const QString& text) {
        m_oFileDownload_OnProgress(progress, maximum, code, text);
    };
    onLoad([this] { Form_Load(); });
    onUnload([this](int&) { Form_Unload(); });
}

void DownLoadForm::Form_Load() {
    centre();
    SetIdle();
}

void DownLoadForm::Form_Unload() {
    // A transfer still running belongs to an older lesson: it stops and acts no more, and so do
    // the checks it started.
    ++generation_;
    // The counter is raised before this call, so a Transfer that returns because of the abort
    // finds its number outdated and reports Abandoned. With Failed, its caller would go on to the
    // next source or to the failure message for a window already unloaded.
    m_oFileDownload.AbortDownloading();
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
}

// Resets the buttons and captions but leaves the bar and the status log as they are; Transfer sets
// the bar back to 0 at its next start.
void DownLoadForm::SetIdle() {
    cmdStart.setEnabled(true);
    cmdStop.setEnabled(false);
    setCaption(kIdle);
    lblProgress.setCaption(kProgressIdle);
}

void DownLoadForm::Timer1_Timer() {
    Timer1.setEnabled(false);
    // An older lesson's stopped transfer is still ending: this one starts after it.
    if (m_oFileDownload.Busy()) {
        // Armed again, the timer repeats this test at its interval until the transfer is no longer
        // busy.
        Timer1.setEnabled(true);
        return;
    }
    mainWindow().DownloadLessonSound();
}

// Runs one download attempt against the server stored under baseKey and reports how it ended. The
// callers choose the next step from that: playback after Done, the next fallback after Failed,
// nothing at all after Abandoned.
DownLoadForm::Outcome DownLoadForm::Transfer(const QString& baseKey, const QString& path,
                                             qint64 minBytes) {
    pb.setValue(0);
    cmdStart.setEnabled(false);
    cmdStop.setEnabled(true);
    setCaption(kTransferring);
    // Remembered before the download, since the form can be unloaded while StartDownloading is
    // still running.
    const int started = generation_;
    const QString base = downloadServer(baseKey);
    const QString destination = destinationPath(mainWindow());
    bool ok = false;
    // Without a server or a usable destination nothing is requested; ok stays false, so the caller
    // moves on as after a failed download.
    if (base.isEmpty() || destination.isEmpty()) {
        txtStatusText.setText(txtStatusText.text() + baseKey +
                              QStringLiteral(": no server address\r\n"));
    } else {
        ok = m_oFileDownload.StartDownloading(base + path, platform::files::resolve(destination),
                                              minBytes);
        // An abandoned transfer writes no error, as its failure comes from the unload.
        if (!ok && generation_ == started) {
            txtStatusText.setText(txtStatusText.text() + m_oFileDownload.LastError() +
                                  QStringLiteral("\r\n"));
        }
    }
    // Tested before ok, so that even a download that completed is ignored once the form has been
    // unloaded.
    if (generation_ != started) {
        return Outcome::Abandoned;
    }
    return ok ? Outcome::Done : Outcome::Failed;
}

void DownLoadForm::cmdStart_Click() {
    Form1& m = mainWindow();
    const int started = generation_;
    const Outcome outcome = Transfer(
        QStringLiteral("Primary"),
        primarySource(QString(), m.DownLoadIndex.toText(), lessonNumber(m)), kPrimaryMinBytes);
    if (outcome == Outcome::Abandoned) {
        return;
    }
    hide();
    if (outcome == Outcome::Done) {
        // Playback starts at once on the word of the transfer, and Timer2 checks the file
        // afterwards. If it is missing or too short by then, the secondary source is tried after
        // all.
        Timer2.setEnabled(true);
        m.VoiceOpen();
        m.SenPlayCommand_Click();
    } else {
        SecDownLoad();
    }
    // SecDownLoad returns nothing, so an unload during its transfer shows here only as a changed
    // counter; the controls are then left alone.
    if (generation_ == started) {
        SetIdle();
    }
}

// Second and last source, reached from cmdStart_Click when the primary transfer fails and from
// Timer2_Timer when its file does not pass. It resets the controls itself, because Timer2_Timer
// does nothing after it.
void DownLoadForm::SecDownLoad() {
    Form1& m = mainWindow();
    const Outcome outcome = Transfer(
        QStringLiteral("Secondary"),
        secondarySource(QString(), m.DownLoadIndex.toText(), lessonNumber(m)), kSecondaryMinBytes);
    if (outcome == Outcome::Abandoned) {
        return;
    }
    hide();
    if (outcome == Outcome::Done) {
        Timer3.setEnabled(true);
        m.VoiceOpen();
        m.SenPlayCommand_Click();
    } else {
        LoadSetup();
    }
    SetIdle();
}

void DownLoadForm::Timer2_Timer() {
    Timer2.setEnabled(false);
    if (!recordingKept(kPrimaryMinBytes)) {
        SecDownLoad();
    }
}

void DownLoadForm::Timer3_Timer() {
    Timer3.setEnabled(false);
    if (!recordingKept(kSecondaryMinBytes)) {
        // No further source is left at this point, so a bad file from the secondary server ends in
        // the message.
        LoadSetup();
    }
}

// End of the fallback chain. It downloads and installs nothing: the message asks the learner to
// restart the program or to install the offline voice package by way of the help entry.
void DownLoadForm::LoadSetup() {
    platform::forms::MsgBox(
        QStringLiteral("下载语音文件失败，请关闭本软件重新运行后再试，或在主界面右上"
                       "角点击“帮助”并下载安装离线语音包。"),
        platform::forms::vbOKOnly | platform::forms::vbInformation, QStringLiteral("提示"));
}

void DownLoadForm::cmdStop_Click() {
    SetIdle();
    m_oFileDownload.AbortDownloading();
}

void DownLoadForm::m_oFileDownload_OnProgress(qint64 progress, qint64 maximum, int,
                                              const QString& statusText) {
    // A maximum of 0 gives 0 percent and avoids the division. Otherwise the fraction is cut off,
    // not rounded: 2 of 3 bytes is 66.67 and shows as 66.
    const qint64 percent = maximum == 0 ? 0
                                        : static_cast<qint64>(static_cast<double>(progress) /
                                                              static_cast<double>(maximum) * 100.0);
    pb.setValue(static_cast<float>(percent));
    lblProgress.setCaption(QStringLiteral("已下载") + QString::number(percent) +
                           QStringLiteral("%"));
    const QString log = txtStatusText.text() + statusText + QStringLiteral("\r\n");
    txtStatusText.setText(log);
    // Setting the text anew does not by itself leave the caret at the end, so it is placed after
    // the last line, where the newest status stands.
    txtStatusText.setSelStart(static_cast<int>(log.size()));
}

DownLoadForm& downLoadForm() {
    return platform::forms::Forms::get<DownLoadForm>();
}

}  // namespace Didede
