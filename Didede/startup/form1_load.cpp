// The start-up of the main window (its Load handler), as far as it is built: the constants of the
// run, the display factor, the study-data files, the settings file with its general slots, the
// sentence order and the start count, then the course tree with its first lesson opened. The
// restoring steps of the other subsystems (settings, menus, fonts, the last lesson) join here as
// they are built.
#include <cmath>

#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/startup/settings_files.h"
#include "Didede/state/form1.h"
#include "common/dpi.h"
#include "platform/files/paths.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using namespace Didede::startup;
using platform::runtime::equalsOrUnevaluable;

void Form1::Form_Load() {
    AnimNoticeShown = 0;
    PictureZoomIndex = 0.9;
    Didede = 1;
    mfd = 0;

    // Today's date, in the one fixed short-date form, cut before a blank.
    QString today = platform::runtime::shortDateText(platform::runtime::date());
    const qsizetype blank = today.indexOf(QLatin1Char(' '));
    CurrentTime = blank >= 0 ? today.left(blank) : today;
    LastDate = setFileDate(CurrentTime.toText());

    // The display factor (the scaling pass over the controls comes with the window layout).
    const double factor = common::screenDpiFactor();
    DPI = static_cast<qint32>(std::lround(96.0 / factor));
    if (DPI != 0) {
        DpiRatio = static_cast<float>(1440.0 / DPI / 15.0);
    }

    NoteReadSen = true;
    LastWordCount = 0;
    LastSenCount = 0;

    OpenData();

    LessonWordIndex = 0;
    SenSetWord = false;
    AllSetWord = false;
    CtrlKeyDown = false;
    BackPickMode = false;

    WriteEnglishCheck = 0;
    WriteChineseCheck = 1;
    AllChineseCheck = 1;
    SenChineseCheck = 1;

    // The settings file: a missing one leaves the box empty, so every value is missing and every
    // setting keeps its default.
    if (const auto text = readSetFile()) {
        SetRichTextBox.setText(*text);
    }
    setFileStartText_ = SetRichTextBox.text();
    setFileStartPos_ = findSetFilePositions(setFileStartText_);
    wtl();

    // The sentence order from the ticked item of the order menu; any other text keeps om.
    static constexpr struct {
        const char* item;
        int order;
    } kOrders[] = {{"0", 1}, {"1", 2}, {"3", 3}, {"4", 4}, {"6", 5}, {"7", 6}};
    for (const auto& row : kOrders) {
        if (equalsOrUnevaluable(TM57, Variant(row.item))) {
            om = row.order;
        }
    }

    // The number of starts including this one; 1 without a stored value.
    StartCount = platform::runtime::val(SetFileValue(47).value_or(QString())) + 1;

    OpenCatalogueAtStartStandIn();
}

void Form1::OpenCatalogueAtStartStandIn() {
    // The course tree with its two node pictures.
    TreeView1.setImageList({platform::files::resolve(QStringLiteral("\\Bitmap\\tree_course.bmp")),
                            platform::files::resolve(QStringLiteral("\\Bitmap\\tree_lesson.bmp"))});
    bkw();

    // The first lesson of the first course, when the tree has it.
    NodeIndex = 2;
    if (!TreeToNum()) {
        return;
    }
    TreeView1.setNodeSelected(2, true);
    ClickNodeIndex = NodeIndex;
    LoadedBook = CurrentBook;
    if (const auto list = catalogue::readBookListFile(CurrentBook)) {
        RichTextBox3(7).setText(*list);
    }
    LessonResultsData = RichTextBox3(7).text();
    BookLessonCountLabel.setCaption(
        QString::number(catalogue::bookListTitleCount(LessonResultsData.toText())));
    StartSenIndex = 1;
    LoadData();
}

}  // namespace Didede
