// The panels the full-text menu opens that need a way back: the notebook rename panel, and the
// close crosses of the sentence-timing panel and of the exam centre. The rename writes the new
// name into the notebook course's book list by position (title n of notebook n only); a name
// that is empty or blank changes nothing, and a save that fails is reported and keeps the old
// name everywhere.
#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/menus/form2.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"

namespace Didede {

namespace {

// The close cross at the top right corner of `panel`.
design::Row closeCross(int index, platform::forms::PictureBox& panel) {
    return {.index = index,
            .container = &panel,
            .place = design::Place{panel.width() - 420, 45, 360, 315},
            .caption = u"×"};
}

}  // namespace

void Form1::DesignMenuPanelControls() {
    // The rename panel: title, prompt, the name box and its buttons.
    const design::Row panels[] = {{.index = 53,
                                   .place = design::Place{3000, 3000, 4800, 1500},
                                   .visibility = design::Visibility::Hidden}};
    design::applyDesign(Picture7, panels);
    platform::forms::PictureBox& rename = Picture7(53);
    rename.setBackColor(platform::forms::rgb(240, 247, 255));
    rename.setBorderStyle(1);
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
    const design::Row boxes[] = {
        {.index = 9, .container = &rename, .place = design::Place{120, 870, 2820, 360}}};
    design::applyDesign(Text1, boxes);
    const design::Row buttons[] = {
        // The close crosses of the timing panel, the rename panel and the exam centre.
        closeCross(22, Picture7(20)),
        {.index = 34,
         .container = &rename,
         .place = design::Place{3060, 855, 780, 390},
         .caption = u"确定"},
        {.index = 35,
         .container = &rename,
         .place = design::Place{3900, 855, 780, 390},
         .caption = u"取消"},
        closeCross(36, rename),
        closeCross(37, Picture7(84)),
    };
    design::applyDesign(Command12, buttons);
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
        Label1(1).setCaption(stored);
        Form2& m = form2();
        if (m.CurrentNoteIndex.isLoaded(n - 1)) {
            m.CurrentNoteIndex(n - 1).setCaption(stored);
        }
    }
    Picture7(53).setVisible(false);
}

}  // namespace Didede
