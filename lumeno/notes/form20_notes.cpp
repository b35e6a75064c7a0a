// The lesson-notes window's tabs, the writing of every change to the note's file, and the
// teaching-video link.
#include "lumeno/notes/form20.h"
#include "lumeno/notes/video_player_window.h"
#include "lumeno/shell/form6.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/dialogs.h"

namespace lumeno {

namespace {

// `value` as decimal text when it is a whole number (digits only), else "": book and lesson
// enter paths only this way, so no other text can reach the file system.
QString wholeNumberText(const platform::runtime::Variant& value) {
    const QString text = value.toText();
    if (text.isEmpty() || text.size() > 9) {
        return QString();
    }
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return QString();
        }
    }
    return text;
}

// Loads a tab picture; a missing picture leaves the tab's picture as it was.
void loadTabPicture(platform::forms::Image& tab, const QString& programPath) {
    if (platform::files::fileExists(programPath)) {
        tab.setPicture(platform::files::resolve(programPath));
    }
}

}  // namespace

QString Form20::NotePath(int tab) {
    const Form6& main = form6();
    const QString book = wholeNumberText(main.CurrentBook);
    const QString lesson = wholeNumberText(main.CurrentLesson);
    if (book.isEmpty() || lesson.isEmpty() || tab < 0 || tab > 4) {
        return QString();
    }
    return QStringLiteral("\\Note\\%1\\%2\\%3.rtf").arg(book, lesson).arg(tab);
}

QString Form20::VideoPath() {
    const Form6& main = form6();
    const QString book = wholeNumberText(main.CurrentBook);
    const QString lesson = wholeNumberText(main.CurrentLesson);
    if (book.isEmpty() || lesson.isEmpty()) {
        return QString();
    }
    return QStringLiteral("\\Video\\%1\\%2.rm").arg(book, lesson);
}

void Form20::LoadNote(int tab) {
    NoteReady = false;
    // A tab without a note shows an empty box: keeping the text of the tab shown before would
    // let the next keystroke copy that note into this tab's file.
    const QString path = NotePath(tab);
    if (path.isEmpty() || !platform::files::fileExists(path) ||
        !RichTextBox1.loadFile(platform::files::resolve(path))) {
        RichTextBox1.setText(QString());
    }
    NoteReady = true;
}

void Form20::Label1_Click(int index) {
    NoteIndex = static_cast<qint16>(index);
    htd();
}

void Form20::Image1_Click(int index) {
    NoteIndex = static_cast<qint16>(index);
    htd();
}

void Form20::htd() {
    // Every tab unselected, the hidden ones too; then the chosen one.
    for (int i = 0; i <= 4; ++i) {
        loadTabPicture(Image1(i), QStringLiteral("\\Bitmap\\o.bmp"));
    }
    loadTabPicture(Image1(NoteIndex), QStringLiteral("\\Bitmap\\t.bmp"));
    // The tab's note; the note shown before was written at its last change.
    LoadNote(NoteIndex);
    saveFailureShown_ = false;
    // Caret at the start.
    RichTextBox1.setSelStart(0);
}

void Form20::RichTextBox1_Change() {
    if (!NoteReady) {
        return;
    }
    // The whole box as an RTF document. Book and lesson are read afresh; the files layer
    // replaces the file atomically and never makes the note folder.
    const QString path = NotePath(NoteIndex);
    const bool saved = !path.isEmpty() && platform::files::writeRtfFile(path, RichTextBox1.text());
    if (saved || saveFailureShown_) {
        return;
    }
    // The text stays in the box and the next change tries again; the learner is told once per
    // tab shown, so typing on is not interrupted at every key.
    saveFailureShown_ = true;
    platform::forms::MsgBox(QStringLiteral("笔记未能保存，请检查“Note”文件夹是否存在并可写。"),
                            platform::forms::vbExclamation, QStringLiteral("提示"));
}

void Form20::Label4_Click() {
    const QString path = VideoPath();
    if (path.isEmpty() || !platform::files::fileExists(path)) {
        platform::forms::MsgBox(QStringLiteral("本课暂无教学视频。"),
                                platform::forms::vbInformation, QStringLiteral("提示"));
        return;
    }
    videoPlayerWindow().Play(platform::files::resolve(path));
}

}  // namespace lumeno
