// The click handlers of lumeno::Form18's items. Each acts on the main window's settings labels
// and on the study window concerned, which it reaches through the study-window table: its
// controls by name, its procedures through its registered services. Whatever concerns a window
// that has not registered is left out; the item still does its own part.
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form17.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/study_windows.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/media/media_player.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::forms::CheckBox;
using platform::forms::Control;
using platform::forms::Label;
using platform::forms::Menu;
using platform::forms::MsgBox;

const QString kOpenSpelling = QStringLiteral("打开拼写框");
const QString kCloseSpelling = QStringLiteral("关闭拼写框");
const QString kShowChinese = QStringLiteral("显示中文");
const QString kHideChinese = QStringLiteral("隐藏中文");
const QString kDelayOn = QStringLiteral("启用词义缓出");
const QString kDelayOff = QStringLiteral("关闭词义缓出");

// The default fonts the reset items restore.
struct DefaultFont {
    QString name;
    float size;
};
const DefaultFont kSentenceEnglish{QStringLiteral("Arial"), 18.0f};
const DefaultFont kFullTextEnglish{QStringLiteral("Times New Roman"), 14.25f};
const DefaultFont kChinese{QStringLiteral("新宋体"), 10.5f};

QString flagText(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

void showControl(int window, const QString& name) {
    if (Control* control = StudyWindowControl(window, name)) {
        control->setVisible(true);
    }
}

void focusControl(int window, const QString& name) {
    if (Control* control = StudyWindowControl(window, name)) {
        control->setFocus();
    }
}

// Closes study window `number` by its exit procedure and shows it again, so that it lays itself
// out from the settings labels; false when the window has not registered.
bool reopen(int number) {
    const StudyWindowServices* services = FindStudyWindow(number);
    if (!services || !services->window) {
        return false;
    }
    // The window comes back at the learner's place.
    if (services->keepPlace) {
        services->keepPlace();
    }
    if (services->exitProcedure) {
        services->exitProcedure();
    }
    services->window().show();
    return true;
}

// The font items' steps 1 to 4: the dialog starts from the template label's font (from the stored
// setting when the window has not registered), and the choice is stored as the size's
// single-precision text and the name. False when the user cancelled: nothing is stored and the
// item ends there.
bool chooseFont(Control* templateLabel, Label& sizeLabel, Label& nameLabel) {
    CommonDialog& dialog = form17().CommonDialog1;
    if (templateLabel) {
        dialog.FontSize = templateLabel->fontSize();
        dialog.FontName = templateLabel->fontName();
    } else {
        dialog.FontSize = platform::runtime::cSng(sizeLabel.caption()).value_or(dialog.FontSize);
        if (!nameLabel.caption().isEmpty()) {
            dialog.FontName = nameLabel.caption();
        }
    }
    dialog.Flags = 5;  // screen fonts, Help button
    if (!dialog.ShowFont()) {
        return false;
    }
    sizeLabel.setCaption(platform::runtime::singleText(dialog.FontSize));
    nameLabel.setCaption(dialog.FontName);
    return true;
}

// The reset items' steps 1 and 2 for one template label: it takes the default font, and its size
// and name go into the two settings labels (the defaults themselves when the window has not
// registered).
void resetFont(Control* templateLabel, const DefaultFont& font, Label& sizeLabel,
               Label& nameLabel) {
    if (templateLabel) {
        templateLabel->setFontName(font.name);
        templateLabel->setFontSize(font.size);
        sizeLabel.setCaption(platform::runtime::singleText(templateLabel->fontSize()));
        nameLabel.setCaption(templateLabel->fontName());
    } else {
        sizeLabel.setCaption(platform::runtime::singleText(font.size));
        nameLabel.setCaption(font.name);
    }
}

// Sentence browse reopened after a font change, as the main window's button "句子" leaves it.
void reopenSentenceBrowse() {
    if (reopen(kSentenceBrowse)) {
        form6().HelpIndex = 2;
        form6().SoundIndex = kSentenceBrowse;
    }
}

// Full-text browse reopened after a font change, as the main window's button "全文" leaves it.
void reopenFullText() {
    if (reopen(kFullTextBrowse)) {
        form6().HelpIndex = 1;
        form6().SoundIndex = kFullTextBrowse;
    }
}

// The spelling boxes of full-text browse and the translation drill go by the box's visibility
// (by the item's caption while the window has not registered); nothing is stored.
void toggleSpellingBox(Menu& item, int window, const QString& box, const QString& text) {
    Control* panel = StudyWindowControl(window, box);
    const bool open = panel ? panel->isVisible() : item.caption() == kCloseSpelling;
    if (open) {
        if (panel) {
            panel->setVisible(false);
        }
        item.setCaption(kOpenSpelling);
        return;
    }
    if (panel) {
        panel->setVisible(true);
    }
    item.setCaption(kCloseSpelling);
    focusControl(window, text);
}

}  // namespace

// ---- Sentence browse ----------------------------------------------------------------------

void Form18::SenRunMode_Click() {
    const StudyWindowServices* services = FindStudyWindow(kSentenceBrowse);
    if (services && services->switchRecallMode) {
        services->switchRecallMode();
    }
}

void Form18::ChangeSen_Click() {
    const StudyWindowServices* services = FindStudyWindow(kSentenceBrowse);
    if (services && services->openEditor) {
        services->openEditor();
    } else {
        showControl(kSentenceBrowse, QStringLiteral("Picture8"));
    }
}

void Form18::RecordPlay_Click() {
    showControl(kSentenceBrowse, QStringLiteral("Picture5"));
}

void Form18::OpenSenWrite_Click() {
    Form6& main = form6();
    Control* box = StudyWindowControl(kSentenceBrowse, QStringLiteral("Picture2"));
    if (OpenSenWrite.caption() == kOpenSpelling) {
        OpenSenWrite.setCaption(kCloseSpelling);
        main.thl = 1;
        if (box) {
            box->setVisible(true);
        }
        focusControl(kSentenceBrowse, QStringLiteral("Text1"));
    } else {
        OpenSenWrite.setCaption(kOpenSpelling);
        main.thl = 0;
        if (box) {
            box->setVisible(false);
        }
    }
    main.Label8(8).setCaption(main.thl.toText());
}

void Form18::SenEnglishFont_Click() {
    Form6& main = form6();
    if (chooseFont(StudyWindowControl(kSentenceBrowse, QStringLiteral("Label1"), 0), main.Label8(9),
                   main.Label8(10))) {
        reopenSentenceBrowse();
    }
}

void Form18::SenChineseFont_Click() {
    Form6& main = form6();
    if (chooseFont(StudyWindowControl(kSentenceBrowse, QStringLiteral("Label4")), main.Label8(11),
                   main.Label8(12))) {
        reopenSentenceBrowse();
    }
}

void Form18::SenResetFont_Click() {
    Form6& main = form6();
    resetFont(StudyWindowControl(kSentenceBrowse, QStringLiteral("Label1"), 0), kSentenceEnglish,
              main.Label8(9), main.Label8(10));
    resetFont(StudyWindowControl(kSentenceBrowse, QStringLiteral("Label4")), kChinese,
              main.Label8(11), main.Label8(12));
    reopenSentenceBrowse();
}

// ---- Full-text browse ---------------------------------------------------------------------

void Form18::AllPlaySet_Click() {
    showControl(kFullTextBrowse, QStringLiteral("Picture5"));
}

void Form18::EnglishFont_Click() {
    Form6& main = form6();
    if (chooseFont(StudyWindowControl(kFullTextBrowse, QStringLiteral("Label1"), 0),
                   main.Label10(8), main.Label10(9))) {
        reopenFullText();
    }
}

void Form18::ChineseFont_Click() {
    Form6& main = form6();
    if (chooseFont(StudyWindowControl(kFullTextBrowse, QStringLiteral("Label2"), 0),
                   main.Label10(10), main.Label10(11))) {
        reopenFullText();
    }
}

void Form18::ResetFont_Click() {
    Form6& main = form6();
    resetFont(StudyWindowControl(kFullTextBrowse, QStringLiteral("Label1"), 0), kFullTextEnglish,
              main.Label10(8), main.Label10(9));
    resetFont(StudyWindowControl(kFullTextBrowse, QStringLiteral("Label2"), 0), kChinese,
              main.Label10(10), main.Label10(11));
    reopenFullText();
}

void Form18::OpenWrite_Click() {
    toggleSpellingBox(OpenWrite, kFullTextBrowse, QStringLiteral("Picture7"),
                      QStringLiteral("Text4"));
}

void Form18::ShowNum_Click() {
    const StudyWindowServices* services = FindStudyWindow(kFullTextBrowse);
    if (services && services->toggleSentenceNumbers) {
        services->toggleSentenceNumbers();
    }
}

void Form18::WinMax_Click() {
    const bool maximised = !WinMax.isChecked();
    WinMax.setChecked(maximised);
    ClickMax.setChecked(maximised);
    reopen(kFullTextBrowse);
    form6().Label10(7).setCaption(flagText(WinMax.isChecked()));
}

// ---- Translation drill --------------------------------------------------------------------

void Form18::OpenLyWrite_Click() {
    toggleSpellingBox(OpenLyWrite, kTranslationDrill, QStringLiteral("Picture3"),
                      QStringLiteral("Text1"));
}

void Form18::ClickMax_Click() {
    const bool maximised = !WinMax.isChecked();
    WinMax.setChecked(maximised);
    ClickMax.setChecked(maximised);
    // Closed as its own exit button closes it, then shown again in the new layout.
    const StudyWindowServices* services = FindStudyWindow(kTranslationDrill);
    if (services && services->window) {
        Form6& main = form6();
        main.show();
        if (services->revealMode) {
            main.pu.setCaption(QString::number(services->revealMode()));
        }
        main.StopSentenceSound();
        if (services->keepPlace) {
            services->keepPlace();
        }
        services->window().unload();
        services->window().show();
    }
    form6().Label10(7).setCaption(flagText(ClickMax.isChecked()));
}

// ---- Reading speed ------------------------------------------------------------------------

void Form18::NormalPlay_Click() {
    Form6& main = form6();
    // The option's click ticks the two items and stores the speed.
    main.Option6.setValue(true);
    main.Option7.setValue(false);
    form14().WindowsMediaPlayer1().setRate(1.0);
}

void Form18::SlowPlay_Click() {
    Form6& main = form6();
    if (!main.Option1.value()) {
        MsgBox(QStringLiteral("该功能仅在使用默认发音引擎时有效。"), platform::forms::vbInformation,
               QStringLiteral("提示"));
        return;
    }
    main.Option6.setValue(false);
    main.Option7.setValue(true);
    form14().WindowsMediaPlayer1().setRate(0.5);
}

// ---- Dictation test -----------------------------------------------------------------------

void Form18::WriteShowChinexe_Click() {
    auto* shown = StudyWindowControlAs<CheckBox>(kDictationTest, QStringLiteral("Check3"));
    Control* chinese = StudyWindowControl(kDictationTest, QStringLiteral("Label4"));
    Control* notice = StudyWindowControl(kDictationTest, QStringLiteral("Label11"), 12);
    const bool hide = WriteShowChinexe.caption() == kHideChinese;
    WriteShowChinexe.setCaption(hide ? kShowChinese : kHideChinese);
    if (shown) {
        shown->setValue(hide ? 0 : 1);
    }
    if (chinese) {
        chinese->setVisible(!hide);
    }
    if (notice) {
        notice->setVisible(hide);
    }
    focusControl(kDictationTest, QStringLiteral("Text1"));
}

void Form18::PlayWordSound_Click() {
    PlayWordSound.setChecked(!PlayWordSound.isChecked());
    form6().Label9(13).setCaption(PlayWordSound.isChecked() ? QStringLiteral("1")
                                                            : QStringLiteral("0"));
}

void Form18::ShowPicture_Click() {
    showControl(kDictationTest, QStringLiteral("Picture3"));
}

void Form18::LookWrite_Click() {
    form6().StopSentenceSound();
    const auto* score = StudyWindowControlAs<Label>(kDictationTest, QStringLiteral("Label18"));
    MsgBox(QStringLiteral("本课成绩为：") + (score ? score->caption() : QString()) +
               QStringLiteral("分"),
           platform::forms::vbInformation, QStringLiteral("本课成绩"));
    focusControl(kDictationTest, QStringLiteral("Text1"));
}

void Form18::ClearResults_Click() {
    form6().rl();
}

// ---- New-word browse ----------------------------------------------------------------------

void Form18::WordPlayMode_Click() {
    const StudyWindowServices* services = FindStudyWindow(kNewWordBrowse);
    if (services && services->switchWordPlayMode) {
        services->switchWordPlayMode();
    }
}

void Form18::SetColor_Click() {
    const StudyWindowServices* services = FindStudyWindow(kNewWordBrowse);
    if (services && services->chooseNewWordColour) {
        services->chooseNewWordColour();
    }
}

void Form18::WordChineseLate_Click() {
    const StudyWindowServices* services = FindStudyWindow(kNewWordBrowse);
    auto* delayed = StudyWindowControlAs<CheckBox>(kNewWordBrowse, QStringLiteral("Check1"));
    auto* meaning = StudyWindowControlAs<Label>(kNewWordBrowse, QStringLiteral("Label5"));
    const QString nys = services && services->meaningText ? services->meaningText() : QString();
    // The hidden box tells whether the delay is on (the caption, while the window is not there).
    const bool on = delayed ? delayed->value() != 0 : WordChineseLate.caption() == kDelayOff;
    if (on) {
        WordChineseLate.setCaption(kDelayOn);
        if (delayed) {
            delayed->setValue(0);
        }
        if (meaning) {
            meaning->setCaption(nys);
            meaning->setForeColor(platform::forms::rgb(255, 255, 255));
        }
        return;
    }
    const auto* count = StudyWindowControlAs<Label>(kNewWordBrowse, QStringLiteral("Label6"));
    const auto* pause = StudyWindowControlAs<Label>(kNewWordBrowse, QStringLiteral("Label7"));
    if (count && pause && count->caption() == QStringLiteral("1") &&
        pause->caption() == QStringLiteral("0")) {
        MsgBox(QStringLiteral("如需调节词义缓出的时间，请增加单词的朗读次数或间隔时间"),
               platform::forms::vbInformation, QStringLiteral("提示"));
    }
    WordChineseLate.setCaption(kDelayOff);
    if (meaning) {
        meaning->setCaption(QString(nys.size(), QChar(0x25A0)));  // "■" per character
        meaning->setForeColor(platform::forms::rgb(218, 218, 218));
    }
    if (delayed) {
        delayed->setValue(1);
    }
}

}  // namespace lumeno
