#include "lumeno/shell/form6_placeholders.h"

#include "lumeno/shell/form6.h"

namespace lumeno {

void OpenSoundPlaceholder(Form6& main) {
    main.WmpEnable = 1;
}

void OpenMmcPlaceholder(Form6&) {}

void ShowRealAudioHostPlaceholder(Form6&) {}

void SetPlayerRatePlaceholder(Form6&, double) {}

void SetStudyMenuCheckedPlaceholder(const QString&, bool) {}

void SetMiniBarFontsPlaceholder(double, double, const QString&, const QString&) {}

bool ScheduleCurrentLessonPlaceholder(Form6&) {
    return true;
}

}  // namespace lumeno
