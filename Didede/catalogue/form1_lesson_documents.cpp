// The lesson's note document ("\Book\<course>\<lesson>.rtf") and the course's introduction
// ("\Book\<course>\Book.rtf"), opened in the text viewer for reading and writing. A document
// that does not exist yet is made, empty, by its first opening.
#include "Didede/dictionary/text_view_window.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"

namespace Didede {

namespace {

// Opens document `name` of the current course's folder in the viewer; false when there is no
// such folder or the document can be neither made nor read (the viewer then stays open, empty).
bool openCourseDocument(Form1& f, const QString& caption, const QString& name) {
    TextViewWindow& viewer = textViewWindow();
    // What the learner wrote in the document shown so far goes back to its file first; when it
    // cannot, the viewer keeps it on screen instead of turning to another document.
    if (!viewer.finishEditing()) {
        viewer.show(&f);
        return false;
    }
    viewer.setCaption(caption);
    if (!viewer.isVisible()) {
        viewer.centre();
    }
    viewer.show(&f);
    viewer.RichTextBox1.setText(QString());
    // A course name that is not a single folder name has no folder.
    const QString folder = QStringLiteral("\\Book\\") + f.CurrentBook;
    if (!platform::files::isSafeComponent(f.CurrentBook) ||
        !platform::files::folderExists(folder)) {
        return false;
    }
    const QString file = folder + QLatin1Char('\\') + name;
    const QString real = platform::files::resolve(file);
    if (!platform::files::fileExists(file) && !viewer.RichTextBox1.saveFile(real)) {
        return false;
    }
    if (!viewer.RichTextBox1.loadFile(real)) {
        return false;
    }
    viewer.editDocument(file);
    return true;
}

}  // namespace

void Form1::wsv() {
    if (openCourseDocument(*this, QStringLiteral("当前课程笔记"),
                           LessonIndex.toText() + QStringLiteral(".rtf"))) {
        textViewWindow().RichTextBox1.setFocus();
    }
}

void Form1::wsf() {
    openCourseDocument(*this, QStringLiteral("教材简介"), QStringLiteral("Book.rtf"));
}

}  // namespace Didede
