// Didede::LessonStatisticsWindow, "课文统计": a modeless window, owned by the main window, with the
// open lesson's figures as the lesson's records and the panels count them: each sentence with its
// study count, its dictation score, its ordering accuracy, its listen-and-choose answer and its
// key-sentence and note marks; above the list the sentences studied, the study pass, the test
// averages and the exam. It reads the lesson as it stands at each opening and writes nothing.
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form1;

class LessonStatisticsWindow : public platform::forms::Form {
  public:
    LessonStatisticsWindow();

    // Fills the window from the main window's open lesson.
    void showStatistics(Form1& main);

    // The lesson; its figures; the column heads; the sentences.
    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Label Label3{this, QStringLiteral("Label3")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};
};

// The window, made on first use.
LessonStatisticsWindow& lessonStatisticsWindow();

// Shows the window over the main window with the open lesson's figures.
void showLessonStatistics(Form1& main);

}  // namespace Didede
