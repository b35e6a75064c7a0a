// The pack code of the current course (DownLoadBook, at every lesson load) and the download of a
// missing lesson recording, which the download window's Timer1 starts.
#include "Didede/catalogue/pack_codes.h"
#include "Didede/state/form1.h"
#include "Didede/video/download_form.h"
#include "common/text_files.h"

namespace Didede {

void Form1::DownLoadBook() {
    const QStringList selfBuilt = {NewBook1.toText(), NewBook2.toText(), NewBook3.toText(),
                                   NewBook4.toText(), NewBook5.toText()};
    if (const std::optional<QString> code = catalogue::packCode(CurrentBook, selfBuilt)) {
        DownLoadIndex = *code;
    }
    // The code last set, for anyone who looks; a failed save changes nothing else.
    common::writeRtfFile(QStringLiteral("\\downloadindex.dat"), DownLoadIndex.toText());
}

void Form1::DownloadLessonSound() {
    downLoadForm().cmdStart_Click();
}

}  // namespace Didede
