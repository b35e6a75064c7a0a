// The current lesson in memory (kewen) and its user copy: loading, saving, and the unload that
// saves it at the end of the run.
#include "lumeno/shell/damaged_files.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/session_end.h"

namespace lumeno {

void Form6::EnCode() {}

void Form6::DeCode() {}

bool Form6::LoadLessonText() {
    const QString book = CurrentBook.toText();
    const QString lesson = CurrentLesson.toText();
    const QString user = form4().Combo1.text();
    QString text;
    if (!platform::files::isSafeComponent(book) || !platform::files::isSafeComponent(lesson) ||
        !readLessonFile(lessonUserPath(user, book, lesson), &text)) {
        // No copy to read: an empty lesson keeps the format every reader expects, and nothing
        // is written back for it.
        lessonBook_.clear();
        lessonNumber_.clear();
        kewen = QStringLiteral("*");
        return false;
    }
    text = UsableLessonCopy(lessonUserPath(user, book, lesson), book, lesson, text);
    RichTextBox1.setText(text);
    kewen = RichTextBox1.text();
    RichTextBox1.setText(QString());
    if (kewen.isEmpty()) {
        kewen = QStringLiteral("*");
    }
    lessonBook_ = book;
    lessonNumber_ = lesson;
    DeCode();
    return true;
}

QString Form6::UsableLessonCopy(const QString& path, const QString& book, const QString& lesson,
                                const QString& text) {
    // The copy's values are checked as it is read; the book lesson is read only when the copy
    // is damaged, so that a sound copy opens as fast as ever.
    if (isUsableLessonText(text)) {
        return text;
    }
    const QString master = lessonMasterPath(book.toInt(), lesson.toInt());
    QString masterText;
    if (!readLessonFile(master, &masterText)) {
        masterText = QStringLiteral("*");
    }
    const MendedLesson mended = mendedLesson(text, masterText);
    if (!mended.damaged) {
        return text;
    }
    // The copy as found is kept aside before it is replaced, and the live copy holds only what
    // the program can use from here on (a second start finds nothing more to mend).
    const QString kept = KeepDamagedOriginalNamed(path);
    if (kept.isEmpty()) {
        return mended.text;  // nothing is replaced that could not be kept; the exit tries again
    }
    // Made again from the book's text as a missing copy is (written through the one writer of
    // lessons, which forgets the damaged read once the copy kept holds it).
    if (writeLessonFile(path, mended.text)) {
        platform::forms::MsgBox(
            (mended.fromMaster
                 ? QStringLiteral("本课的课文文件已损坏，已从课本重新复制一份。")
                 : QStringLiteral("本课的课文文件已损坏，无法读出的部分已从课本补回。")) +
                QStringLiteral("损坏的文件保存在：") + kept,
            platform::forms::vbInformation, QStringLiteral("提示"));
    }
    return mended.text;
}

bool Form6::SaveLesson() {
    if (lessonBook_.isEmpty()) {
        return true;  // no lesson was loaded from a file, so there is nothing to write back
    }
    EnCode();
    RichTextBox1.setText(kewen);
    const bool ok = writeLessonFile(
        lessonUserPath(form4().Combo1.text(), lessonBook_, lessonNumber_), RichTextBox1.text());
    RichTextBox1.setText(QString());
    return ok;
}

void Form6::Form_Unload(int& cancel) {
    (void)cancel;
    // The study windows are unloaded after the main window: what they hold goes in first.
    KeepStudyWindowsText();
    if (!SaveLesson() && !platform::forms::isSessionEnding()) {
        platform::forms::MsgBox(
            QStringLiteral("本课的学习记录未能保存。请检查用户文件夹是否可写。"),
            platform::forms::vbInformation, QStringLiteral("提示"));
    }
    platform::forms::Forms::end();
}

}  // namespace lumeno
