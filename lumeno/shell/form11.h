// lumeno::Form11: the review window, the one owner of the user's ReviewSchedule
// (review_schedule.h). Every load puts the main window's current lesson on the schedule (once per
// lesson, six review days counted from today), saves the schedule and lists the lessons due
// today. The lesson chooser and the program's exit load it without showing it; shown, it lets
// the user open a due lesson, which becomes the main window's current lesson after the lesson
// current until then has been saved.
#pragma once

#include <QDate>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace lumeno {

class Form11 : public platform::forms::Form {
  public:
    Form11();

    // Schedules the current lesson, saves the schedule, lists today's lessons, hides the main
    // window.
    void Form_Load();
    // "确定": opens the selected due lesson.
    void Command2_Click();
    // "取消" and the close button: back to the main window.
    void Command1_Click();
    void Command7_Click(int index);
    // Shows the tips window.
    void Command12_Click();
    void List1_DblClick();
    void Form_MouseDown(int button, int shift, float x, float y);

    // Whether the last load saved the schedule.
    bool ScheduleSaved() const { return saved_; }

    // Controls.
    platform::forms::ControlArray<platform::forms::Label> Label1{this, "Label1"};
    platform::forms::ListBox List1{this, "List1"};
    platform::forms::CommandButton Command2{this, "Command2"};
    platform::forms::CommandButton Command1{this, "Command1"};
    platform::forms::CommandButton Command12{this, "Command12"};
    platform::forms::ControlArray<platform::forms::CommandButton> Command7{this, "Command7"};
    platform::forms::Label Label2{this, "Label2"};

  private:
    QDate TodayDate;
    QString schedule_;  // the schedule text as loaded and saved
    bool saved_ = false;
    float dpiFactor_ = 1;
};

// The entry the list shows when nothing is due today.
inline const QString kNothingToReview = QStringLiteral("没有要复习的课程");

// The user's schedule file.
QString reviewSchedulePath(const QString& user);
// Writes a schedule to `path`; the one place the schedule is written, so only a usable schedule
// is (checked in test builds). False when the write failed.
bool WriteReviewSchedule(const QString& path, const QString& schedule);

// The current user's schedule as the program can use it: only its usable records, the file as
// found kept aside (`kept`, the copy's name) when it was damaged. `lost` counts the lessons whose
// schedule the damage took (at least 1 when nothing of a damaged file could be read).
struct ReviewScheduleRead {
    bool userOk = false;  // the user's name is a folder name the schedule can be read from
    QString text;
    bool damaged = false;
    int lost = 0;
    QString kept;
};
ReviewScheduleRead ReadReviewSchedule(const QString& user);
// At the start: a damaged schedule is mended before the learner studies with it (kept aside, its
// usable records written back), and the learner is told there and then where the copy is when a
// lesson's schedule was lost.
void MendReviewScheduleAtStart();

// Loads the review window without showing it and unloads it again, so that the main window's
// current lesson is on the schedule; false when the schedule could not be saved.
bool ScheduleCurrentLesson();

// The review window's single instance.
Form11& form11();

}  // namespace lumeno
