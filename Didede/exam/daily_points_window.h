// Didede::DailyPointsWindow, "每日积分": a modeless window, owned by the main window, with today's
// points, the daily average and the total as the statistics panel computes them, and the points of
// each day the window has seen, newest first. Each opening records today's points in the window's
// own file (exam/day_points.h) and reads that file afresh; no other file is written.
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form1;

class DailyPointsWindow : public platform::forms::Form {
  public:
    DailyPointsWindow();

    // Records today's points and fills the window: with the statistics panel's three figures as
    // it shows them when `fromPanel`, else with the figures as the panel would compute them now.
    void showPoints(Form1& main, bool fromPanel = false);

    // The three figures; the column heads; the days.
    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
    // "关闭", under the list: closes the window as Esc does.
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};
};

// The window, made on first use.
DailyPointsWindow& dailyPointsWindow();

// Shows the window over the main window, owned by it unless `owned` is false (the statistics
// panel's points area opens it as a window of its own); `fromPanel` as for showPoints.
void showDailyPoints(Form1& main, bool owned = true, bool fromPanel = false);

}  // namespace Didede
