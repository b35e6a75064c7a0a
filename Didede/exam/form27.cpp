/*
 * Lays out the controls of a window that serves as a store of progress figures, and wires its two
 * buttons: one hides the window, the other passes the click on to Form1::ClearToStudy.
 */
#include "Didede/exam/form27.h"

#include "Didede/state/form1.h"

namespace Didede {

Form27::Form27() : Form(QStringLiteral("Form27")) {
    // Never shown: every control lies outside the window's own area.
    move(0, 0, 1485, 360);
    ProgressBar1.move(195, 405, 5115, 360);
    Label1.move(4590, 6855);
    Label1.setAutoSize(true);
    Label2.setCaption(QStringLiteral("1"));
    Label2.move(255, 1050);
    Label3.setCaption(QStringLiteral("5"));
    Label3.move(1065, 1050);
    Label4.move(810, 6795);
    Label5.move(765, 7380);
    for (platform::forms::Label* figure : {&Label2, &Label3, &Label4, &Label5}) {
        figure->setAutoSize(true);
    }
    Image1.move(5400, 480);
    Image1.setVisible(false);
    ExitCommand.move(5340, 0, 645, 315);
    ExitCommand.setCaption(QString());
    ExitCommand.setFont({QStringLiteral("宋体"), 9});
    Command1.move(2325, 7380);
    Command1.setVisible(false);
    // Hiding leaves the window loaded, so the caption and bar value that LessonStatisticsWindow
    // reads are still there.
    ExitCommand.onClick([this] { hide(); });
    Command1.onClick([this] { Command1_Click(); });
    // Above the screen, even if it were shown.
    onLoad([this] { setTop(-8888); });
}

void Form27::Command1_Click() {
    platform::forms::Forms::get<Form1>().ClearToStudy();
}

Form27& form27() {
    return platform::forms::Forms::get<Form27>();
}

}  // namespace Didede
