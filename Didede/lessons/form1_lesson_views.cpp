// Small procedures of the lesson views: the scroll controls, covering the covered-text view again,
// placing the dictation progress labels and a full-text icon, and reloading the lesson.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/menus/form2.h"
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
    // The thumb is drawn over its track, whose image is made after it.
    MoveImage.zOrder(0);
}

void Form1::ResetCommand_Click() {
    // Every sentence covered again in the current variant; a fore colour equal to the back
    // colour hides the text.
    const int variant = static_cast<int>(ClickMode.toVal());
    const int cover = Label1(220).backColor();
    const int count = static_cast<int>(AllSenCount.toVal());
    auto covered = [](Control& c, int backOfTemplate) {
        c.setForeColor(backOfTemplate);
        c.setMousePointer(99);
    };
    for (int i = 1; variant >= 1 && variant <= 3 && i <= count; ++i) {
        Label& english = EnglishTextLabel(i);
        platform::forms::TextBox& box = Text2(i);
        Label& chinese = ChineseTextLabel(i);
        Label& point = ChinesePointLabel(i);
        if (variant == 1) {
            english.setForeColor(EnglishTextLabel(0).foreColor());
            english.setBackColor(AllWordTextPicture.backColor());
            english.setMousePointer(0);
            box.setForeColor(Text2(0).foreColor());
            box.setBackColor(AllWordTextPicture.backColor());
            box.setMousePointer(1);
        } else {
            covered(english, EnglishTextLabel(0).backColor());
            english.setBackStyle(1);
            box.setForeColor(cover);
            box.setBackColor(cover);
            box.setMousePointer(99);
        }
        if (variant == 2) {
            chinese.setForeColor(ChineseTextLabel(0).foreColor());
            chinese.setBackStyle(0);
            chinese.setMousePointer(0);
            point.setBackStyle(0);
            point.setMousePointer(0);
        } else {
            covered(chinese, ChineseTextLabel(0).backColor());
            chinese.setBackStyle(1);
            point.setBackStyle(1);
            point.setMousePointer(99);
        }
        chinese.setVisible(true);
        point.setVisible(true);
    }

    // Back to the top of the text, the thumb at the top of its track, the focus on the
    // mode's input.
    MainPicture.setTop(0);
    MoveImage.setTop(255 * DpiRatio);
    SetFoc();
}

void Form1::PlacePassCountLabel() {
    Label1(296).setLeft(Label1(27).left() + Label1(27).width() + 105 * DpiRatio);
    IconImage(36).setLeft(Label1(296).left() + Label1(296).width() + 30 * DpiRatio);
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
