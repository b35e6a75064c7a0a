#include "lumeno/shell/form6_placeholders.h"

#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form11.h"
#include "lumeno/shell/form6.h"

namespace lumeno {

void OpenSoundPlaceholder(Form6& main) {
    main.opensound();
}

void OpenMmcPlaceholder(Form6& main) {
    main.openmmc();
}

void ShowRealAudioHostPlaceholder(Form6&) {
    form16().load();  // its load opens the lesson's recording
}

void SetPlayerRatePlaceholder(Form6&, double rate) {
    form14().WindowsMediaPlayer1().setRate(rate);
}

void SetStudyMenuCheckedPlaceholder(const QString&, bool) {}

void SetMiniBarFontsPlaceholder(double, double, const QString&, const QString&) {}

bool ScheduleCurrentLessonPlaceholder(Form6&) {
    return ScheduleCurrentLesson();
}

}  // namespace lumeno
