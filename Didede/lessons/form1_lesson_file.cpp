// Reading the lesson file into LessonData, the first step of a lesson opening that finds its file.
#include <utility>

#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/forms/dialogs.h"

namespace Didede {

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
    lessons::LessonFileTexts texts = lessons::readLessonFiles(course, lesson);
    // A file that holds no readable record (random bytes, another kind of file) would show as a
    // sentence of mojibake and be saved back as records: it is kept aside, replaced by the empty
    // lesson, and the learner told where the copy is. Kept only when the copy could be made.
    if (texts.lesson && lessons::holdsNoReadableRecord(*texts.lesson)) {
        const std::optional<QString> copy = lessons::keepDamagedLessonFile(course, lesson);
        if (copy && lessons::saveLessonFile(course, lesson, QString())) {
            texts.lesson = QString();
        } else {
            texts.lesson.reset();
        }
        // After any other damage this opening found (the course's study list).
        damagedLessonNotice_ =
            (damagedLessonNotice_ ? *damagedLessonNotice_ + QStringLiteral("\n\n") : QString()) +
            QStringLiteral(u"这一课的文件已损坏，读不出句子，现作为空课文打开。") +
            (copy ? QStringLiteral(u"原文件已另存为：\n") + *copy : QString());
        // The last lesson opens while the window loads, before it is shown: the message waits
        // for the start pass, so that it stands over the window like every other message.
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
        common::writeTextFile(wrongWords, WrongWordRichTextBox.text());
    } else {
        WrongWordRichTextBox.setText(texts.wrongWords.value_or(QString()));
    }

    // The whole lesson as read, before the fix-ups.
    LastData = LessonData;
}

void Form1::ShowDamagedLessonNotice() {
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
