#include "Didede/dictionary/new_word_chooser_window.h"

#include "Didede/catalogue/lesson_edit.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"

namespace Didede {

NewWordChooserWindow::NewWordChooserWindow() : Form(QStringLiteral("NewWordChooserWindow")) {
    setCaption(QStringLiteral("生词选择器"));
    setBorderStyle(1);
    setShowInTaskbar(false);
    move(0, 0, 4800, 6600);
    Label1.move(120, 120, 4440, 540);
    Label1.setCaption(QStringLiteral("点击单词勾选或取消生词，然后点击“保存”"));
    Label1.setWordWrap(true);
    List1.move(120, 720, 4440, 4680);
    Command1.move(1560, 5580, 1440, 480);
    Command1.setCaption(QStringLiteral("保存"));
    Command2.move(3120, 5580, 1440, 480);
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
    centre();
}

QString NewWordChooserWindow::rowText(bool ticked, const QString& word) {
    return (ticked ? QStringLiteral("[√] ") : QStringLiteral("[  ] ")) + word;
}

void NewWordChooserWindow::fill(Form1& main) {
    book_ = main.EditedLessonBook();
    lesson_ = main.EditedLessonIndex();
    forms_.clear();
    shown_.clear();
    ticked_.clear();
    wasNew_.clear();
    List1.clear();
    for (const QString& record : main.WholeLessonRecords()) {
        const QString english = lessons::recordField(record, lessons::kEnglishField);
        for (const QString& token : lessons::wordTokens(english)) {
            if (!lessonedit::isWordToken(token)) {
                continue;
            }
            const QString form = lessonedit::wordForm(token);
            const bool marked = lessonedit::isMarkedToken(token);
            const qsizetype at = forms_.indexOf(form);
            if (at >= 0) {
                if (marked && !wasNew_[at]) {
                    wasNew_[at] = true;
                    ticked_[at] = true;
                }
                continue;
            }
            forms_ << form;
            shown_ << lessons::tokenSubfield(token, lessons::kTokenSurface);
            ticked_ << marked;
            wasNew_ << marked;
        }
    }
    for (qsizetype i = 0; i < forms_.size(); ++i) {
        List1.addItem(rowText(ticked_[i], shown_[i]));
    }
    if (forms_.isEmpty()) {
        List1.addItem(QStringLiteral("当前课文中没有单词"));
    }
}

void NewWordChooserWindow::openOn(Form1& main) {
    fill(main);
    show(&main);
}

void NewWordChooserWindow::followLesson(Form1& main) {
    fill(main);
}

void NewWordChooserWindow::List1_MouseDown() {
    const int row = List1.listIndex();
    if (row < 0 || row >= ticked_.size()) {
        return;
    }
    ticked_[row] = !ticked_[row];
    List1.setList(row, rowText(ticked_[row], shown_[row]));
    // No row stays selected, so that a press on no row ticks nothing and a second one on the same
    // row unticks it again.
    List1.setListIndex(-1);
}

void NewWordChooserWindow::Command1_Click() {
    Form1& main = platform::forms::Forms::get<Form1>();
    if (!lessonedit::sameLesson(main, book_, lesson_)) {
        lessonedit::tell(QStringLiteral("课文已更换，请重新选择"));
        fill(main);
        return;
    }
    QStringList records = main.WholeLessonRecords();
    int changed = 0;
    for (qsizetype w = 0; w < forms_.size(); ++w) {
        if (ticked_[w] == wasNew_[w]) {
            continue;
        }
        for (QString& record : records) {
            int found = 0;
            record =
                lessonedit::recordWithWordMarked(record, forms_[w], ticked_[w], &changed, &found);
        }
    }
    if (changed == 0) {
        hide();
        return;
    }
    if (main.SaveLessonRecords(records, static_cast<int>(main.f.toVal()))) {
        hide();
    }
}

void NewWordChooserWindow::Command2_Click() {
    hide();
}

NewWordChooserWindow& newWordChooserWindow() {
    return platform::forms::Forms::get<NewWordChooserWindow>();
}

}  // namespace Didede
