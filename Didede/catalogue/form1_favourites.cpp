// The favourites: "将课文导入收藏夹" adds the current lesson to \SETTING\lf.dll unless it is there
// (by its title and tree node; the course is not compared). A missing file counts as empty and is
// made by the first addition; a file that cannot be read or written is said so and nothing is
// reported as added.
#include "Didede/catalogue/favourites.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/forms/dialogs.h"

namespace Didede {

using platform::forms::MsgBox;
using platform::forms::vbInformation;
using platform::forms::vbOKOnly;

void Form1::LessonSave() {
    const QString file = QString::fromUtf16(catalogue::kFavouritesFile);
    const auto tell = [](const QString& text) {
        MsgBox(text, vbOKOnly | vbInformation, QStringLiteral("提示"));
    };
    QString text;
    // A file that is there but cannot be read is never written over by the new entry alone.
    if (!common::readTextFile(file, &text) && common::fileExists(file)) {
        tell(QStringLiteral("收藏夹保存失败"));
        return;
    }
    const QString title = Label1(13).caption();
    const QString key = catalogue::favouriteKey(title, NodeIndex.toText());
    if (text.contains(key)) {
        tell(QStringLiteral("当前课文在收藏夹中已存在"));
        return;
    }
    if (!common::writeRtfFile(file, text + CurrentBook + key)) {
        tell(QStringLiteral("收藏夹保存失败"));
        return;
    }
    tell(QStringLiteral("已将当前课文导入到收藏夹"));
}

}  // namespace Didede
