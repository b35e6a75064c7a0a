#include "Didede/dictionary/add_word_window.h"

#include <algorithm>

#include "Didede/catalogue/lesson_edit.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"

namespace Didede {

AddWordWindow::AddWordWindow() : Form(QStringLiteral("AddWordWindow")) {
    setCaption(QStringLiteral("添加生词"));
    setBorderStyle(1);
    setShowInTaskbar(false);
    move(0, 0, 5160, 2760);
    Label1.move(120, 120, 4800, 300);
    Label1.setCaption(QStringLiteral("请输入本课中要设为生词的单词："));
    Text1.move(120, 480, 4800, 330);
    Label2.move(120, 960, 4800, 300);
    Command1.move(1920, 1500, 1440, 480);
    Command1.setCaption(QStringLiteral("添加"));
    Command2.move(3480, 1500, 1440, 480);
    Command2.setCaption(QStringLiteral("关闭"));
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    setCloseProcedure([this] { Command2_Click(); });
    centre();
}

void AddWordWindow::openOn(Form1& main) {
    Text1.setText(QString());
    Label2.setCaption(QString());
    show(&main);
    // The study-count strip floats above the main window's other windows: under this one it
    // would stand over the prompt.
    windowOverStripShown();
}

void AddWordWindow::followLesson(Form1&) {
    // The last result was about the lesson before.
    Label2.setCaption(QString());
}

void AddWordWindow::Command1_Click() {
    Form1& main = platform::forms::Forms::get<Form1>();
    const QString typed = Text1.text().trimmed();
    // After a refusal the box has the keyboard, its text selected, so the word typed next
    // replaces the one refused (the click on 添加 had given the keyboard to the button).
    const auto tell = [this](const QString& text) {
        lessonedit::tell(text);
        Text1.setFocus();
        Text1.setSelStart(0);
        Text1.setSelLength(static_cast<int>(Text1.text().size()));
    };
    if (const auto refused = lessonedit::refusedText(typed, QStringLiteral("单词"))) {
        tell(*refused);
        return;
    }
    if (std::none_of(typed.begin(), typed.end(), [](QChar c) { return c.isLetter(); })) {
        tell(QStringLiteral("请输入英文单词"));
        return;
    }
    if (typed.contains(QLatin1Char(' '))) {
        tell(QStringLiteral("请只输入一个单词"));
        return;
    }
    if (main.EditedLessonBook().isEmpty()) {
        tell(QStringLiteral("当前没有打开的课文"));
        return;
    }
    QStringList records = main.WholeLessonRecords();
    int changed = 0;
    int found = 0;
    for (QString& record : records) {
        record = lessonedit::recordWithWordMarked(record, typed, true, &changed, &found);
    }
    if (found == 0) {
        tell(QStringLiteral("本课中没有单词“%1”，未添加").arg(typed));
        return;
    }
    if (changed == 0) {
        tell(QStringLiteral("“%1”已经是本课的生词").arg(typed));
        return;
    }
    if (main.SaveLessonRecords(records, static_cast<int>(main.f.toVal()))) {
        Text1.setText(QString());
        Label2.setCaption(QStringLiteral("已将“%1”设为生词（%2处）").arg(typed).arg(changed));
    }
}

void AddWordWindow::Command2_Click() {
    hide();
    windowOverStripClosing(*this);
}

AddWordWindow& addWordWindow() {
    return platform::forms::Forms::get<AddWordWindow>();
}

}  // namespace Didede
