/*
 * Shows a lesson's items as rows with ticks and writes the changed ticks back on saving. fill
 * remembers which lesson it read, then has the derived class add the items through readItems and
 * word each row through rowText. Clicks change only ticked_, while was_ keeps the lesson's own
 * state for comparison. Saving first checks that the lesson is still the same, then lets
 * markRecords edit a copy of the records.
 */
#include "Didede/catalogue/tick_list_window.h"

#include "Didede/catalogue/lesson_edit.h"
#include "Didede/state/form1.h"
#include "platform/forms/keys.h"

namespace Didede {

namespace {

constexpr int kMargin = 120;
constexpr int kButtonWidth = 1440;
constexpr int kButtonHeight = 480;

}  // namespace

// empty_ keeps the pointer and fill reads it later, so design.empty must outlive the window, as a
// literal does.
TickListWindow::TickListWindow(const QString& name, const Design& design)
    : Form(name), empty_(design.empty) {
    setCaption(QString::fromUtf16(design.caption));
    setBorderStyle(1);
    setShowInTaskbar(false);
    move(0, 0, design.width, design.height);
    const int inner = design.width - 3 * kMargin;
    Label1.move(kMargin, kMargin, inner, design.hintHeight);
    Label1.setCaption(QString::fromUtf16(design.hint));
    if (design.hintHeight > 300) {
        Label1.setWordWrap(true);
    }
    const int listTop = kMargin + design.hintHeight + 60;
    List1.move(kMargin, listTop, inner, design.listHeight);
    const int buttonTop = listTop + design.listHeight + 180;
    // Lines the close button up with the list's right edge: a width of 6000 gives inner 5640,
    // closeLeft 4320 and the save button at 2760.
    const int closeLeft = kMargin + inner - kButtonWidth;
    Command1.move(closeLeft - kButtonWidth - 120, buttonTop, kButtonWidth, kButtonHeight);
    Command1.setCaption(QStringLiteral("保存"));
    Command2.move(closeLeft, buttonTop, kButtonWidth, kButtonHeight);
    Command2.setCaption(QStringLiteral("关闭"));
    // A press on a row ticks it: a row the list selects by itself (as it takes the focus) does not.
    List1.onMouseDown([this](int button, int, float, float) {
        if (button == platform::forms::vbLeftButton) {
            List1_MouseDown();
        }
    });
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    setCloseProcedure([this] { Command2_Click(); });
    setKeyPreview(true);
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    centre();
}

// Both lists grow together, so one row number serves for either.
void TickListWindow::addItem(bool ticked) {
    ticked_ << ticked;
    was_ << ticked;
}

void TickListWindow::markFound(int row) {
    if (!was_[row]) {
        was_[row] = true;
        ticked_[row] = true;
    }
}

void TickListWindow::fill(Form1& main) {
    book_ = main.EditedLessonBook();
    lesson_ = main.EditedLessonIndex();
    ticked_.clear();
    was_.clear();
    List1.clear();
    readItems(main.WholeLessonRecords());
    // Rows are worded only after all items are read, because markFound may still tick an earlier
    // one.
    for (int row = 0; row < ticked_.size(); ++row) {
        List1.addItem(rowText(row));
    }
    if (ticked_.isEmpty()) {
        List1.addItem(QString::fromUtf16(empty_));
    }
}

void TickListWindow::openOn(Form1& main) {
    fill(main);
    show(&main);
}

void TickListWindow::followLesson(Form1& main) {
    fill(main);
}

void TickListWindow::List1_MouseDown() {
    const int row = List1.listIndex();
    // The row shown for an empty lesson has no entry in ticked_, so a press on it stops here.
    if (row < 0 || row >= ticked_.size()) {
        return;
    }
    ticked_[row] = !ticked_[row];
    List1.setList(row, rowText(row));
    // No row stays selected, so that a press on no row ticks nothing and a second one on the same
    // row ticks it again.
    List1.setListIndex(-1);
}

void TickListWindow::Command1_Click() {
    Form1& main = platform::forms::Forms::get<Form1>();
    if (!lessonedit::sameLesson(main, book_, lesson_)) {
        lessonedit::tell(QStringLiteral("课文已更换，请重新选择"));
        fill(main);
        return;
    }
    QStringList records = main.WholeLessonRecords();
    // The edits are in a local copy; the lesson changes only through SaveLessonRecords.
    switch (markRecords(records)) {
        case Marked::Stale:
            fill(main);
            return;
        case Marked::Unchanged:
            hide();
            return;
        case Marked::Changed:
            // A failed save leaves the window open with its ticks.
            if (main.SaveLessonRecords(records, static_cast<int>(main.f.toVal()))) {
                hide();
            }
            return;
    }
}

void TickListWindow::Command2_Click() {
    hide();
}

void TickListWindow::Form_KeyDown(int& keyCode, int) {
    if (keyCode == platform::forms::vbKeyEscape) {
        keyCode = 0;
        Command2_Click();
    }
}

}  // namespace Didede
