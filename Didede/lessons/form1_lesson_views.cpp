// Small procedures of the lesson views: the scroll controls, covering the covered-text view again,
// placing the dictation progress labels and a full-text icon, and reloading the lesson.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/menus/form2.h"
#include "Didede/quizzes/pass_marks.h"
#include "Didede/state/form1.h"

namespace Didede {

using platform::forms::Control;
using platform::forms::Label;
using platform::runtime::equalsOrUnevaluable;

namespace {

// The four scroll controls of a view shown and its two plain images hidden, or the other way.
void showScrollControls(bool scroll, std::initializer_list<Control*> controls,
                        std::initializer_list<Control*> images) {
    for (Control* c : controls) {
        c->setVisible(scroll);
    }
    for (Control* c : images) {
        c->setVisible(!scroll);
    }
}

}  // namespace

void Form1::SetVScroll() {
    showScrollControls(
        AllWordMainPicture.height() > AllWordTextPicture.height(),
        {&AllWordUpCommand, &AllWordDownCommand, &AllWordMoveImage, &AllWordVScrollImage},
        {&IconImage(9), &IconImage(10)});
    showScrollControls(MainPicture.height() > TextPicture.height(),
                       {&UpCommand, &DownCommand, &MoveImage, &VScrollImage},
                       {&IconImage(12), &IconImage(11)});
    // The thumbs lie over their tracks, where a press reaches them (the tracks were made after
    // them).
    AllWordMoveImage.zOrder(0);
    MoveImage.zOrder(0);
}

void Form1::ResetCommand_Click() {
    // Every sentence covered again in the current layout.
    CoverTextLines(static_cast<int>(ClickMode.toVal()));

    // Back to the top of the text, the thumb at the top of its track, the focus on the
    // mode's input.
    MainPicture.setTop(0);
    MoveImage.setTop(255 * DpiRatio);
    SetFoc();
}

void Form1::PlacePassCountLabel() {
    Label1(296).setLeft(Label1(27).left() + Label1(27).width() + 105 * DpiRatio);
    IconImage(36).setLeft(Label1(296).left() + Label1(296).width() + 30 * DpiRatio);
    placeRetestLink(*this, 36);
    Picture7(27).setLeft(SenModePicture.left() + 60 * DpiRatio);
}

void Form1::PlaceModeShapeIcon() {
    Image10(4).setLeft(ModeShape(9).left() + ModeShape(9).width() - 685 * DpiRatio);
}

void Form1::IntoLoad() {
    // In the notebook the key-sentence view's menu state is undone.
    if (CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse)) {
        RestoreKeySentenceMenus();
    }
    StartSenIndex = 1;
    LoadData();
    SetFocusTimer.setEnabled(true);
    if (equalsOrUnevaluable(ModeIndex, 9)) {
        Timer11.setEnabled(true);
    }
    if (equalsOrUnevaluable(ModeIndex, 6) && form2().RecordModeReadSet(0).isChecked()) {
        Timer11.setEnabled(true);
    }
    NoteReadSen = true;
}

}  // namespace Didede
