#include "Didede/catalogue/key_sentence_manager_window.h"

#include "Didede/catalogue/lesson_edit.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "platform/forms/keys.h"

namespace Didede {

namespace {

const QString kKeyMark = QStringLiteral("@#");

}  // namespace

KeySentenceManagerWindow::KeySentenceManagerWindow()
    : Form(QStringLiteral("KeySentenceManagerWindow")) {
    setCaption(QStringLiteral("重点句选择器"));
    setBorderStyle(1);
    setShowInTaskbar(false);
    move(0, 0, 7200, 6000);
    Label1.move(120, 120, 6840, 300);
    Label1.setCaption(QStringLiteral("点击句子勾选或取消重点句，然后点击“保存”"));
    List1.move(120, 480, 6840, 4320);
    Command1.move(3960, 4980, 1440, 480);
    Command1.setCaption(QStringLiteral("保存"));
    Command2.move(5520, 4980, 1440, 480);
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

void KeySentenceManagerWindow::Form_KeyDown(int& keyCode, int) {
    if (keyCode == platform::forms::vbKeyEscape) {
        keyCode = 0;
        Command2_Click();
    }
}

QString KeySentenceManagerWindow::rowText(bool ticked, int number, const QString& english) {
    return (ticked ? QStringLiteral("[√] ") : QStringLiteral("[  ] ")) +
           QStringLiteral("%1. ").arg(number, 2, 10, QLatin1Char('0')) + english;
}

void KeySentenceManagerWindow::fill(Form1& main) {
    book_ = main.EditedLessonBook();
    lesson_ = main.EditedLessonIndex();
    english_.clear();
    ticked_.clear();
    wasKey_.clear();
    List1.clear();
    for (const QString& record : main.WholeLessonRecords()) {
        const bool key = lessons::isKeySentence(record);
        english_ << lessonedit::englishText(lessons::recordField(record, lessons::kEnglishField));
        ticked_ << key;
        wasKey_ << key;
        List1.addItem(rowText(key, english_.size(), english_.last()));
    }
    if (english_.isEmpty()) {
        List1.addItem(QStringLiteral("当前课文中没有句子"));
    }
}

void KeySentenceManagerWindow::openOn(Form1& main) {
    fill(main);
    show(&main);
}

void KeySentenceManagerWindow::followLesson(Form1& main) {
    fill(main);
}

void KeySentenceManagerWindow::List1_MouseDown() {
    const int row = List1.listIndex();
    if (row < 0 || row >= ticked_.size()) {
        return;
    }
    ticked_[row] = !ticked_[row];
    List1.setList(row, rowText(ticked_[row], row + 1, english_[row]));
    // No row stays selected, so that a press on no row ticks nothing and a second one on the same
    // row ticks it again.
    List1.setListIndex(-1);
}

void KeySentenceManagerWindow::Command1_Click() {
    Form1& main = platform::forms::Forms::get<Form1>();
    if (!lessonedit::sameLesson(main, book_, lesson_)) {
        lessonedit::tell(QStringLiteral("课文已更换，请重新选择"));
        fill(main);
        return;
    }
    QStringList records = main.WholeLessonRecords();
    if (records.size() != ticked_.size()) {
        fill(main);
        return;
    }
    bool changed = false;
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (ticked_[i] == wasKey_[i]) {
            continue;
        }
        if (ticked_[i]) {
            records[i] += kKeyMark;
        } else {
            records[i].remove(kKeyMark);
        }
        changed = true;
    }
    if (!changed) {
        hide();
        return;
    }
    if (main.SaveLessonRecords(records, static_cast<int>(main.f.toVal()))) {
        hide();
    }
}

void KeySentenceManagerWindow::Command2_Click() {
    hide();
}

KeySentenceManagerWindow& keySentenceManagerWindow() {
    return platform::forms::Forms::get<KeySentenceManagerWindow>();
}

}  // namespace Didede
