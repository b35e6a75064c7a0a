// The main window's mode buttons and the rest of its controls: each mode button opens its study
// window and records in HelpIndex and SoundIndex which window is open; "选课" saves the lesson and
// opens the lesson chooser, "复习" saves it and opens the review window; "点读" starts Didede;
// the options panel, the tip panel, the keys and the focus on resize.
#include <QFileInfo>

#include "lumeno/shell/form10.h"
#include "lumeno/shell/form11.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/form7.h"
#include "lumeno/shell/study_windows.h"
#include "platform/files/installation.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"
#include "platform/shell/shell.h"

namespace lumeno {

namespace {

using platform::forms::MsgBox;

const QString kNoFillInWords =
    QStringLiteral("本课暂无用于做填空的生词，请在“课文初记”或“全文浏览”界面按Ctrl+鼠标点击添加。");
const QString kNoNewWords =
    QStringLiteral("本课暂无生词，请在“课文初记”或“全文浏览”界面按Ctrl+鼠标点击添加");
const QString kNewWordMark = QStringLiteral("☆");
const QString kDidede = QStringLiteral("\\点读\\Didede");

// Shows study window `number`; nothing while it is not built yet.
void showStudyWindow(int number) {
    const StudyWindowServices* window = FindStudyWindow(number);
    if (window != nullptr && window->window) {
        window->window().show();
    }
}

// The window object of study window `number` (nullptr while it is not built yet).
platform::forms::Form* studyWindowForm(int number) {
    const StudyWindowServices* window = FindStudyWindow(number);
    return window != nullptr && window->window ? &window->window() : nullptr;
}

}  // namespace

void Form6::ConnectStudyHandlers() {
    Timer1.setInterval(10);
    Timer1.setEnabled(false);
    Timer7.setInterval(10);
    Timer7.setEnabled(false);
    Timer1.onTimer([this] { Timer1_Timer(); });
    Timer7.onTimer([this] { Timer7_Timer(); });

    Command1.onClick([this] { Command1_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    Command6.onClick([this] { Command6_Click(); });
    Command8.onClick([this] { Command8_Click(); });
    Command12.onClick([this] { Command12_Click(); });
    Command13.onClick([this] { Command13_Click(); });
    Command14.onClick([this] { Command14_Click(); });
    ReviewButton.onClick([this] { ReviewButton_Click(); });
    sounds.onClick([this] { sounds_Click(); });
    Command16.onClick([this] { Command16_Click(); });
    Picture2.onMouseDown(
        [this](int b, int s, float x, float y) { Picture2_MouseDown(b, s, x, y); });
    for (platform::forms::Control* c : std::initializer_list<platform::forms::Control*>{
             &Frame1, &Frame2, &Frame4, &Picture2, &Picture4, &Label20}) {
        c->onMouseMove([this](int, int, float, float) { HideTipPanel(); });
    }
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    onResize([this] { Form_Resize(); });

    // Engine and voice options act on the release of a mouse button over them; the speed options
    // on their click, which also runs when code selects them.
    Option1.onMouseUp([this](int, int, float, float) { Option1_MouseUp(); });
    Option2.onMouseUp([this](int, int, float, float) { Option2_MouseUp(); });
    Option5.onMouseUp([this](int, int, float, float) { Option5_MouseUp(); });
    Option3.onMouseUp([this](int, int, float, float) { Option3_MouseUp(); });
    Option4.onMouseUp([this](int, int, float, float) { Option4_MouseUp(); });
    Option6.onClick([this] { Option6_Click(); });
    Option7.onClick([this] { Option7_Click(); });
    Option6.onMouseMove([this](int, int, float, float) { Option6_MouseMove(); });
    Option7.onMouseMove([this](int, int, float, float) { Option7_MouseMove(); });
    // The hint belongs to the speed options: it goes when the pointer leaves them, wherever to.
    Option6.onMouseLeave([this] { HideTipPanel(); });
    Option7.onMouseLeave([this] { HideTipPanel(); });
}

// ---- Opening a study window -----------------------------------------------------------------

namespace {

// Whether the tip flag caption asks for the tips window: 1, or no number at all.
bool tipFlagOn(const QString& caption) {
    const std::optional<double> value = platform::runtime::cDbl(caption);
    return !value || *value == 1;
}

}  // namespace

void Form6::Command1_Click() {
    showStudyWindow(kSentenceBrowse);
    HelpIndex = 2;
    SoundIndex = kSentenceBrowse;
    if (tipFlagOn(Label12(1).caption())) {
        ShowTipsWindow(nullptr);
    }
}

void Form6::Command5_Click() {
    showStudyWindow(kFullTextBrowse);
    HelpIndex = 1;
    SoundIndex = kFullTextBrowse;
    if (tipFlagOn(Label12(0).caption())) {
        ShowTipsWindow(nullptr);
    }
}

void Form6::Command14_Click() {
    showStudyWindow(kTranslationDrill);
    HelpIndex = 7;
    SoundIndex = kTranslationDrill;
    if (tipFlagOn(Label12(6).caption())) {
        ShowTipsWindow(nullptr);
    }
}

void Form6::Command4_Click() {
    if (!kewen.contains(kNewWordMark)) {
        MsgBox(kNoFillInWords, platform::forms::vbOKOnly);
        return;
    }
    showStudyWindow(kFillInDrill);
    HelpIndex = 3;
    SoundIndex = kFillInDrill;
    if (tipFlagOn(Label12(2).caption())) {
        ShowTipsWindow(studyWindowForm(kFillInDrill));
    }
}

void Form6::Command13_Click() {
    showStudyWindow(kDictationTest);
    HelpIndex = 5;
    SoundIndex = kDictationTest;
    if (tipFlagOn(Label12(4).caption())) {
        ShowTipsWindow(nullptr);
    }
}

void Form6::Command12_Click() {
    SoundIndex = kNewWordBrowse;
    if (kewen.contains(kNewWordMark)) {
        showStudyWindow(kNewWordBrowse);
    } else {
        MsgBox(kNoNewWords, platform::forms::vbOKOnly);
    }
}

void Form6::Command8_Click() {
    showStudyWindow(kMiniPlayBar);
    // Centred horizontally near the top of the screen.
    if (platform::forms::Form* bar = studyWindowForm(kMiniPlayBar)) {
        bar->setTop(210 * dpiFactor_);
        bar->setLeft(platform::forms::Screen::width() / 2 - bar->width() / 2);
    }
    hide();
    HelpIndex = 6;
    SoundIndex = kMiniPlayBar;
    if (tipFlagOn(Label12(5).caption())) {
        ShowTipsWindow(nullptr);
    }
}

// ---- Lesson chooser and click-to-read -------------------------------------------------------

bool Form6::SaveLessonBeforeSwitch() {
    if (SaveLesson()) {
        return true;
    }
    const int answer = MsgBox(
        QStringLiteral("本课的学习记录未能保存，请检查用户文件夹是否可写。\n仍要切换课程吗？"
                       "（本课未保存的内容将丢失）"),
        platform::forms::vbYesNo + platform::forms::vbQuestion + platform::forms::vbDefaultButton2,
        QStringLiteral("提示"));
    return answer == platform::forms::vbYes;
}

void Form6::Command3_Click() {
    if (!SaveLessonBeforeSwitch()) {
        return;
    }
    form7().show();
}

void Form6::ReviewButton_Click() {
    // Opening a due lesson replaces kewen: the lesson current until now is saved first, as the
    // chooser's button does.
    if (!SaveLessonBeforeSwitch()) {
        return;
    }
    // Its load schedules the current lesson, lists today's lessons and hides this window; its
    // every way out shows this window again.
    form11().show();
    HelpIndex = 4;
    if (tipFlagOn(Label12(3).caption())) {
        ShowTipsWindow(&form11());
    }
}

void Form6::Command6_Click() {
    // Didede runs from its own folder, on its own; nothing passes between the two programs. A
    // per-user copy of an installed program folder holds no program files: then the installed
    // Didede starts, and works on its own per-user copy as it does when started by itself.
    QString program = platform::files::resolve(kDidede);
    if (!QFileInfo(program).isFile()) {
        program = platform::files::installationFolder() + kDidede;
        program.replace(u'\\', u'/');
    }
    if (!platform::shell::startProgram(program)) {
        MsgBox(QStringLiteral("没有找到点读程序，请确认程序文件夹中的“点读”文件夹完整。"),
               platform::forms::vbInformation, QStringLiteral("提示"));
    }
}

// ---- Options panel, tip panel, keys, focus --------------------------------------------------

void Form6::sounds_Click() {
    Picture2.setVisible(true);
}

void Form6::Command16_Click() {
    Picture2.setVisible(false);
}

void Form6::Picture2_MouseDown(int, int, float, float) {
    // The panel moves inside the main window.
    Picture2.dragWithMouse();
}

void Form6::HideTipPanel() {
    Picture4.setVisible(false);
}

void Form6::Form_KeyDown(int& keyCode, int) {
    if (keyCode == platform::forms::vbKeyInsert) {
        const QString book = CurrentBook.toText();
        if (platform::files::isSafeComponent(book)) {
            platform::shell::openDocument(
                platform::files::resolve(QStringLiteral("\\sound\\") + book));
        }
    }
    if (keyCode == platform::forms::vbKeyHome) {
        platform::shell::openDocument(platform::files::programFolder());
    }
    if (keyCode == platform::forms::vbKeySpace) {
        Text1.setText(platform::files::programFolder());
        Text1.setVisible(true);
        Text1.setLeft(2800 * dpiFactor_);
        Text1.setTop(7600 * dpiFactor_);
        Text1.setWidth(8305 * dpiFactor_);
    }
}

void Form6::Form_Resize() {
    Picture1.setFocus();
    setFocus();
}

}  // namespace lumeno
