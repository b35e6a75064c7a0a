// Reading the lesson file into LessonData, the first step of a lesson opening that finds its file.
#include <optional>
#include <utility>

#include "Didede/catalogue/book_list_file.h"
#include "Didede/dictionary/word_levels.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"

namespace Didede {

namespace {

// One more damage found since the last notice: told in the same message, a blank line apart.
void appendNotice(std::optional<QString>& notice, const QString& text) {
    notice = (notice ? *notice + QStringLiteral("\n\n") : QString()) + text;
}

}  // namespace

void Form1::ReadLessonFile() {
    // The last lesson whose file was found; a lesson without a file puts these back.
    LastNodeIndex = NodeIndex;
    LastLessonIndex = LessonIndex;
    LastBook = CurrentBook;

    // Both text canvases back to their start (255 twips is the top of both thumb tracks).
    MoveImage.setTop(255 * DpiRatio);
    MainPicture.setTop(0);
    MainPicture.setLeft(0);
    MainPicture.setWidth(TextPicture.width() - 300 * DpiRatio);
    AllWordMainPicture.setLeft(0);
    AllWordMainPicture.setTop(0);
    AllWordMainPicture.setWidth(AllWordTextPicture.width() - 300 * DpiRatio);
    AllWordMoveImage.setTop(255 * DpiRatio);

    // Where the sentence labels wrap.
    TextWrapWidth = MainPicture.width() - EnglishTextLabel(0).left() - 60 * DpiRatio;

    // A filtered view brings its own records; the file is not read.
    if (CurrentKeyMode) {
        return;
    }
    // The records are read whole again: no filtered view is shown on them.
    ViewLessonIndex.clear();

    // The lesson text as stored. A failed read gives the empty lesson, never the text of an
    // earlier lesson, and marks the lesson as not saveable, so the file that could not be read is
    // never overwritten with the empty text.
    const QString course = CurrentBook;
    const int lesson = static_cast<int>(LessonIndex.toVal());
    // Both files of the lesson are read together, its course folder found once.
    // A file that holds values no reader can use (random bytes, another kind of file, a damaged
    // record) is kept aside as found and its usable records saved in its place; when none was
    // usable it opens as the empty lesson, and the learner is told where the copy is.
    lessons::LessonDamage damage;
    lessons::LessonFileTexts texts = lessons::readLessonFiles(course, lesson, &damage);
    if (damage.noUsableRecord) {
        // After any other damage this opening found (the course's study list).
        appendNotice(damagedLessonNotice_,
                     QStringLiteral(u"这一课的文件已损坏，读不出句子，现作为空课文打开。") +
                         (!damage.keptCopy.isEmpty()
                              ? QStringLiteral(u"原文件已另存为：\n") + damage.keptCopy
                              : QString()));
        // The last lesson opens while the window loads, before it is shown: the message waits
        // for the start pass, so that it stands over the window like every other message.
        if (!isLoading() || isVisible()) {
            ShowDamagedLessonNotice();
        }
    } else if (damage.recordsLost) {
        // Some sentences lost a part (a record cut off, a time, the text after a byte that could
        // not be read): the rest opens, and the learner is told where the whole file as found is.
        appendNotice(damagedLessonNotice_,
                     QStringLiteral(u"这一课的文件已损坏，有的句子读不全，读不出的部分已略去。") +
                         (!damage.keptCopy.isEmpty()
                              ? QStringLiteral(u"原文件已另存为：\n") + damage.keptCopy
                              : QString()));
        if (!isLoading() || isVisible()) {
            ShowDamagedLessonNotice();
        }
    }
    const std::optional<QString>& text = texts.lesson;
    LessonData = text.value_or(QString());
    // Its record count is noted when the cut has it (an earlier read still waiting is counted
    // now): the same count as that of the text as read.
    flushPendingRecordNote();
    if (text) {
        pendingRecordNote_ = PendingRecordNote{texts.lessonRealPath, *text};
    }
    loadedLessonBook_ = text ? course : QString();
    loadedLessonIndex_ = text ? lesson : 0;

    // The wrong-word file: made empty ("$") when missing, else loaded into its holder.
    // Read first: the usual lesson has the file, and only a failed read needs to ask whether it
    // exists (an unreadable file is not overwritten).
    const QString wrongWords = lessons::wrongWordFilePath(course, lesson);
    if (!texts.wrongWords && !common::fileExists(wrongWords)) {
        WrongWordRichTextBox.setText(QStringLiteral("$"));
        lessons::saveWrongWordFile(course, lesson, WrongWordRichTextBox.text());
    } else if (texts.wrongWords && texts.wrongWords->isEmpty()) {
        // An empty file holds no count: the list starts as a missing one does.
        WrongWordRichTextBox.setText(QStringLiteral("$"));
        lessons::saveWrongWordFile(course, lesson, WrongWordRichTextBox.text());
    } else if (texts.wrongWords) {
        // A list that is not whole (a cut entry, garbage, a count no check writes) is kept aside
        // as found and replaced by its readable entries; while it cannot be kept, it stays as it
        // is and only its readable entries are used. When none could be read, the learner is told
        // where the copy is.
        bool damaged = false;
        const QString readable = lessons::readableWrongWords(*texts.wrongWords, &damaged);
        if (damaged && platform::files::isSafeComponent(course)) {
            const std::optional<QString> copy = lessons::keepDamagedFile(wrongWords);
            if (copy) {
                lessons::saveWrongWordFile(course, lesson, readable);
            }
            if (copy && readable.size() == 1) {
                appendNotice(
                    damagedLessonNotice_,
                    QStringLiteral(
                        u"这一课的错词记录已损坏，读不出内容，已重新开始。原文件已另存为：\n") +
                        *copy);
                if (!isLoading() || isVisible()) {
                    ShowDamagedLessonNotice();
                }
            }
        }
        WrongWordRichTextBox.setText(readable);
    } else {
        WrongWordRichTextBox.setText(QString());
    }

    // The whole lesson as read, before the fix-ups.
    LastData = LessonData;
}

void Form1::ShowDamagedLessonNotice() {
    // Lessons (notebooks, self-built lessons) read with none of their records, and book lists
    // rebuilt with none of their titles, since the last notice.
    for (const QString& copy : lessons::takeLostLessonCopies()) {
        appendNotice(
            damagedLessonNotice_,
            QStringLiteral(
                u"课文或笔记本的文件已损坏，读不出句子，现作为空课文打开。原文件已另存为：\n") +
                copy);
    }
    for (const QString& copy : lessons::takePartlyLostLessonCopies()) {
        appendNotice(
            damagedLessonNotice_,
            QStringLiteral(u"课文或笔记本的文件已损坏，有的句子读不全，读不出的部分已略去。"
                           u"原文件已另存为：\n") +
                copy);
    }
    for (const QString& copy : dictionary::takeLostWordLevelCopies()) {
        appendNotice(
            damagedLessonNotice_,
            QStringLiteral(u"单词等级文件已损坏，有的单词读不出，已略去。原文件已另存为：\n") +
                copy);
    }
    for (const QString& copy : catalogue::takeLostBookListCopies()) {
        appendNotice(
            damagedLessonNotice_,
            QStringLiteral(
                u"课程的课文目录文件已损坏，读不出课文标题，已重新建立。原文件已另存为：\n") +
                copy);
    }
    for (const QString& copy : catalogue::takeUnrebuiltBookListCopies()) {
        appendNotice(damagedLessonNotice_,
                     QStringLiteral(u"课程的课文目录文件已损坏，读不出课文标题；这门课程没有课文"
                                    u"文件，目录无从重新建立。原文件已另存为：\n") +
                         copy);
    }
    if (const std::optional<QString> notice = std::exchange(damagedLessonNotice_, std::nullopt)) {
        platform::forms::MsgBox(*notice, platform::forms::vbInformation, QStringLiteral(u"提示"));
    }
}

namespace {

// True when `a` and `b` are one and the same text in memory (a copy that shares it), not merely
// equal: only then is the count of one that of the other without comparing them.
bool sameTextInMemory(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

}  // namespace

void Form1::notePendingRecordCount(const QString& lesson, int records) {
    if (pendingRecordNote_ && sameTextInMemory(lesson, pendingRecordNote_->text)) {
        common::noteRecordCount(pendingRecordNote_->realPath, records);
        pendingRecordNote_.reset();
    }
}

void Form1::flushPendingRecordNote() {
    if (pendingRecordNote_) {
        common::noteRecordCount(pendingRecordNote_->realPath,
                                lessons::recordCount(pendingRecordNote_->text));
        pendingRecordNote_.reset();
    }
}

}  // namespace Didede
