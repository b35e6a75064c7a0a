// lumeno::Form7: the lesson chooser. The user picks one of the four books on its tabs and a
// lesson in its list; SelectLesson then makes that lesson the main window's current lesson: its
// text loaded into lumeno::Form6::kewen, its recording opened in the chosen engine, the study
// windows' remembered positions back at their start. The next-lesson procedures use the chooser
// without showing it. Loading the chooser first puts the lesson current until then on the review
// schedule.
//
// A tab click changes only the book the chooser shows; the main window's current book changes
// when a lesson is chosen. A lesson becomes current only when its text can be loaded: the user's
// copy, or else the master, which is then copied for the user. Lessons with neither (the
// exercises of book 1) are refused with a message and the current lesson stays.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"

namespace lumeno {

class Form7 : public platform::forms::Form {
  public:
    Form7();

    // Schedules the lesson current until now, fills the list for the current book with the
    // current lesson selected, and hides the main window.
    void Form_Load();
    // Makes the selected lesson current (nothing while no entry is selected).
    void SelectLesson();
    // The same; false when nothing was chosen (no selection, or a lesson without text), in which
    // case the chooser stays as it was.
    bool ChooseSelectedLesson();
    // Fills List1 with the titles of the book the chooser shows, the first entry selected.
    void FillLessonList();

    // Event handlers.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command7_Click(int index);
    void Image1_Click(int index);
    void Label1_Click(int index);
    void List1_DblClick();
    void Timer1_Timer();
    void Form_MouseDown(int button, int shift, float x, float y);
    void Form_Resize();

    // The book whose lessons the list shows (1 to 4).
    int ChooserBook = 1;

    // Controls.
    platform::forms::Label Label2{this, "Label2"};
    platform::forms::Label Label3{this, "Label3"};
    platform::forms::ControlArray<platform::forms::Image> Image1{this, "Image1"};
    platform::forms::ControlArray<platform::forms::Label> Label1{this, "Label1"};
    platform::forms::Label Label5{this, "Label5"};
    platform::forms::ListBox List1{this, "List1"};
    platform::forms::CommandButton Command1{this, "Command1"};
    platform::forms::CommandButton Command2{this, "Command2"};
    platform::forms::CommandButton Command3{this, "Command3"};
    platform::forms::ControlArray<platform::forms::CommandButton> Command7{this, "Command7"};
    platform::forms::Label Label6{this, "Label6"};
    platform::forms::Line Line1{this, "Line1"};
    platform::forms::Timer Timer1{this, "Timer1"};

  private:
    // Leaves the chooser without a choice.
    void Cancel();
    // Marks tab `index` as the chosen one.
    void MarkTab(int index);

    float dpiFactor_ = 1;
};

// The number of book tabs (books 1 to 4).
inline constexpr int kBookCount = 4;

// The lessons of each book (book 1's even lessons are exercises without text, but listed).
inline constexpr int kLessonsOfBook[kBookCount + 1] = {0, 143, 96, 60, 48};

// The chooser's entries for a book's title list ("^", then each title followed by "^"): entry k
// is lesson k + 1. A damaged list never hides the lessons after its damage: a title whose lesson
// number (its second word, "Lesson 9 …") lies further on than its place goes to its own place,
// and a lesson up to `lastLesson` whose title was lost (the list cut, a "^" gone) is listed by its
// number alone ("Lesson 9"). Titles are never dropped.
QStringList ChooserEntries(const QString& titleList, int lastLesson);
// The last lesson of book `book` that has text for the current user (HasLessonText); 0 for none.
int LastLessonWithText(int book);

// True when lesson `lesson` of book `book` has text for the current user: the user's copy or the
// master.
bool HasLessonText(int book, int lesson);
// Makes sure the current user has a copy of the lesson, copying the master when the copy is
// missing; false when there is neither.
bool PrepareLessonCopy(int book, int lesson);

// The chooser's single instance.
Form7& form7();

}  // namespace lumeno
