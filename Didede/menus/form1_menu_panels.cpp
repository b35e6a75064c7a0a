// The panels the full-text menu opens that need a way back: the notebook rename panel, and the
// close crosses of the sentence-timing panel and of the exam centre. The rename writes the new
// name into the notebook course's book list by position (title n of notebook n only); a name
// that is empty or blank changes nothing, and a save that fails is reported and keeps the old
// name everywhere.
#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"

namespace Didede {

namespace {

void closeCross(platform::forms::CommandButton& cross, platform::forms::PictureBox& panel) {
    cross.setContainer(&panel);
    cross.setCaption(QStringLiteral(u"×"));
    cross.move(panel.width() - 420, 45, 360, 315);
}

}  // namespace

void Form1::DesignMenuPanelControls() {
    // The rename panel: title, prompt, the name box and its buttons.
    platform::forms::PictureBox& rename = Picture7.add(53);
    rename.move(3000, 3000, 4800, 1500);
    rename.setBackColor(platform::forms::rgb(240, 247, 255));
    rename.setBorderStyle(1);
    rename.setVisible(false);
    RenameTitleLabel.setContainer(&rename);
    RenameTitleLabel.setCaption(QStringLiteral(u"重命名笔记本"));
    RenameTitleLabel.setFontBold(true);
    RenameTitleLabel.setBackStyle(0);
    RenameTitleLabel.setAutoSize(true);
    RenameTitleLabel.move(120, 105);
    RenamePromptLabel.setContainer(&rename);
    RenamePromptLabel.setCaption(QStringLiteral(u"请输入当前笔记本名称："));
    RenamePromptLabel.setBackStyle(0);
    RenamePromptLabel.setAutoSize(true);
    RenamePromptLabel.move(120, 540);
    platform::forms::TextBox& name = Text1.add(9);
    name.setContainer(&rename);
    name.move(120, 870, 2820, 360);
    Command12.add(34).setContainer(&rename);
    Command12(34).setCaption(QStringLiteral(u"确定"));
    Command12(34).move(3060, 855, 780, 390);
    Command12.add(35).setContainer(&rename);
    Command12(35).setCaption(QStringLiteral(u"取消"));
    Command12(35).move(3900, 855, 780, 390);
    closeCross(Command12.add(36), rename);

    // The close crosses of the timing panel and the exam centre.
    closeCross(Command12.add(22), Picture7(20));
    closeCross(Command12.add(37), Picture7(84));
}

void Form1::RenameNotebook() {
    const QString course = QString::fromUtf16(catalogue::kNotebookCourse);
    const QString typed = Text1(9).text();
    const int n = static_cast<int>(LessonIndex.toNumber().value_or(0));
    if (CurrentBook == course && !typed.trimmed().isEmpty()) {
        if (!catalogue::renameBookListTitleInFile(course, n, typed)) {
            platform::forms::MsgBox(QStringLiteral(u"笔记本名称保存失败，名称未更改"),
                                    platform::forms::vbOKOnly | platform::forms::vbExclamation,
                                    QStringLiteral(u"提示"));
            return;
        }
        // The name as the list keeps it (its separators in full-width form).
        const QString stored = catalogue::safeBookListTitle(typed);
        TreeView1.setNodeText(static_cast<int>(NodeIndex.toNumber().value_or(0)), stored);
        Form2& m = form2();
        if (m.CurrentNoteIndex.isLoaded(n - 1)) {
            m.CurrentNoteIndex(n - 1).setCaption(stored);
        }
    }
    Picture7(53).setVisible(false);
}

}  // namespace Didede
