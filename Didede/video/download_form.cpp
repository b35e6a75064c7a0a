#include "Didede/video/download_form.h"

#include "Didede/state/form1.h"

namespace Didede {

DownLoadForm::DownLoadForm() : Form(QStringLiteral("DownLoadForm")) {
    setCaption(QStringLiteral("下载"));
    move(0, 0, 5400, 1800);
    cmdStart.setCaption(QStringLiteral("开始下载"));
    cmdStart.move(3600, 1080, 1440, 375);
    Timer1.setInterval(100);
    Timer1.setEnabled(false);
    Timer1.onTimer([this] { Timer1_Timer(); });
}

void DownLoadForm::Timer1_Timer() {
    Timer1.setEnabled(false);
    platform::forms::Forms::get<Form1>().DownloadLessonSound();
}

DownLoadForm& downLoadForm() {
    return platform::forms::Forms::get<DownLoadForm>();
}

}  // namespace Didede
