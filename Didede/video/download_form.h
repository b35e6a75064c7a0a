// Didede::DownLoadForm, the download window of a missing lesson recording: a small borderless
// window with a progress bar. The lesson opening shows it (owned by the main window) and switches
// on Timer1; the primary server's transfer runs then, its result checked a second later (Timer2);
// a failure or a short file falls back to the secondary server (no progress shown), checked a
// second later too (Timer3); when that fails as well, a message points to the offline voice pack.
// Each transfer that reports success opens the lesson's sound and plays the sentence at once.
// While a transfer runs cmdStart is disabled; the window's unload stops it, and a stopped
// transfer of an unloaded window acts no more.
#pragma once

#include "Didede/video/file_download.h"
#include "platform/forms/bars_shapes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"
#include "platform/forms/timer.h"

namespace Didede {

class DownLoadForm : public platform::forms::Form {
  public:
    DownLoadForm();

    void Form_Load();
    void Form_Unload();
    // Each fires once. Timer1: the primary transfer; Timer2 and Timer3: the checks after the
    // primary and the secondary transfer, of the lesson current when they fire.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    // The primary transfer; the secondary one (window hidden); the failure message; stop.
    void cmdStart_Click();
    void SecDownLoad();
    void LoadSetup();
    void cmdStop_Click();
    // A progress report of the running transfer.
    void m_oFileDownload_OnProgress(qint64 progress, qint64 maximum, int statusCode,
                                    const QString& statusText);

    platform::forms::Shape Shape1{this, QStringLiteral("Shape1")};
    platform::forms::Label Label3{this, QStringLiteral("Label3")};
    platform::forms::ProgressBar pb{this, QStringLiteral("pb")};
    platform::forms::Label lblProgress{this, QStringLiteral("lblProgress")};
    platform::forms::CommandButton cmdStart{this, QStringLiteral("cmdStart")};
    platform::forms::CommandButton cmdStop{this, QStringLiteral("cmdStop")};
    platform::forms::TextBox txtStatusText{this, QStringLiteral("txtStatusText")};
    platform::forms::Timer Timer1{this, QStringLiteral("Timer1")};
    platform::forms::Timer Timer2{this, QStringLiteral("Timer2")};
    platform::forms::Timer Timer3{this, QStringLiteral("Timer3")};

    CFileDownload m_oFileDownload;

  private:
    // One transfer from `base` + path; true when it reported success and the window still
    // belongs to the lesson it started for.
    enum class Outcome { Done, Failed, Abandoned };
    Outcome Transfer(const QString& baseKey, const QString& path, qint64 minBytes);
    void SetIdle();
    // Moves on at every unload: a transfer started before acts no more.
    int generation_ = 0;
    bool centred_ = false;
};

// The window's single instance (not loaded by this call).
DownLoadForm& downLoadForm();

// The two download servers, from "\SETTING\Download.ini" [Download] Primary and Secondary: an
// address the settings give only when it is "http://" or "https://" with a host and optionally a
// port; empty otherwise.
QString downloadServer(const QString& key);
// The lesson's recording on a server: base + fixed path + pack code + "/" + lesson + ".mp3".
QString primarySource(const QString& base, const QString& code, const QString& lesson);
QString secondarySource(const QString& base, const QString& code, const QString& lesson);

// Program path of the settings file naming the two servers.
inline constexpr char16_t kDownloadSettingsFile[] = u"\\SETTING\\Download.ini";
// The smallest recording kept from each server.
inline constexpr qint64 kPrimaryMinBytes = 10000;
inline constexpr qint64 kSecondaryMinBytes = 30000;

}  // namespace Didede
