// Deleting the current sentence from the open notebook (ToDel), from the self-built lesson being
// worked on (PickDel) or from the current lesson (SenDel). The lesson file is rewritten from the
// records in memory without the sentence and reloaded at the same place; its only sentence takes
// the file with it and the program goes back to the tree's first lesson in the full text.
#include <cmath>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::MsgBox;
using platform::forms::vbInformation;
using platform::forms::vbOKOnly;

namespace {

QString tip() {
    return QStringLiteral("提示");
}

int wholeOrZero(const platform::runtime::Variant& v) {
    const double d = v.toNumber().value_or(0);
    return d == std::trunc(d) ? static_cast<int>(d) : 0;
}

// Deletes a lesson file; a course name that is not one folder name deletes nothing.
void deleteLessonFile(const QString& course, int lesson) {
    if (platform::files::isSafeComponent(course)) {
        platform::files::deleteFile(lessons::lessonFilePath(course, lesson));
    }
}

}  // namespace

void Form1::ToDel() {
    DeleteCurrentSentence(SentenceDeletion::Notebook);
}

void Form1::PickDel() {
    DeleteCurrentSentence(SentenceDeletion::SelfBook);
}

void Form1::SenDel() {
    DeleteCurrentSentence(SentenceDeletion::Lesson);
}

void Form1::DeleteCurrentSentence(SentenceDeletion from) {
    // The key-sentence view holds only some of the records: a file rebuilt from them would lose
    // the others.
    if (platform::runtime::equalsOrUnevaluable(ShowLessonMode, 1)) {
        MsgBox(QStringLiteral("请切换回“显示全文”模式再删除"), vbOKOnly | vbInformation, tip());
        return;
    }
    const int count = wholeOrZero(AllSenCount);
    const int current = wholeOrZero(f);
    if (count > 1) {
        if (current < 1 || current > count) {
            return;
        }
        QStringList records;
        for (int i = 1; i <= count; ++i) {
            if (i != current) {
                records.append(BasicLabel(i).caption());
            }
        }
        const QString text = lessons::joinRecords(records);
        // Back to the file the lesson was read from; one that cannot be written keeps the
        // sentence, and nothing is reloaded. The file is meant to hold one record fewer: no copy
        // is kept aside as for records lost to damage.
        const bool named = !loadedLessonBook_.isEmpty();
        if (named) {
            common::noteRecordCount(platform::files::resolve(lessons::lessonFilePath(
                                        loadedLessonBook_, loadedLessonIndex_)),
                                    count - 1);
        }
        if (!named || !lessons::saveLessonFile(loadedLessonBook_, loadedLessonIndex_, text)) {
            MsgBox(from == SentenceDeletion::Notebook ? QStringLiteral("笔记本保存失败")
                                                      : QStringLiteral("课文保存失败"),
                   vbOKOnly | vbInformation, tip());
            return;
        }
        LessonData = text;
        LessonRichTextBox.setText(text);
        TreeToNum();
        f = current == count ? current - 1 : current;
        StartSenIndex = f;
        LoadData();
    } else {
        // Its only sentence: the file goes and the first lesson of the tree opens in the full
        // text. Each step is tried whatever the one before did.
        switch (from) {
            case SentenceDeletion::Notebook:
                deleteLessonFile(QString::fromUtf16(catalogue::kNotebookCourse),
                                 wholeOrZero(LessonIndex));
                break;
            case SentenceDeletion::SelfBook:
                deleteLessonFile(PickBook.toText(), wholeOrZero(PickIndex));
                break;
            case SentenceDeletion::Lesson:
                deleteLessonFile(CurrentBook, wholeOrZero(LessonIndex));
                break;
        }
        RestoreKeySentenceMenus();
        NodeIndex = 2;
        TreeToNum();
        StartSenIndex = 1;
        ModeIndex = 1;
        LoadData();
        SetFoc();
        SetDat();
        MoveTabMarker(1);
        if (TreeView1.nodeCount() >= 2) {
            TreeView1.setNodeSelected(2, true);
        }
    }
    VoicePause();
    if (from == SentenceDeletion::SelfBook) {
        MsgBox(QStringLiteral("已将当前句从自建课本中删除"), vbOKOnly | vbInformation, tip());
    } else if (from == SentenceDeletion::Lesson) {
        MsgBox(QStringLiteral("已将当前句从本课删除"), vbOKOnly | vbInformation, tip());
    }
}

}  // namespace Didede
