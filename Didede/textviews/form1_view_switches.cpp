// The switches of the full-text view: Chinese sentences on or off (the check label under the text
// and the style menu), the sentence numbers, the re-lay in the stored style, and the sentence
// numbers restored at start; and the covered-text panel's mouse-up, which closes the word card.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::isEqual;

namespace {

constexpr char16_t kShowNumbers[] = u"显示句子序号";
constexpr char16_t kHideNumbers[] = u"隐藏句子序号";

}  // namespace

bool Form1::IsFlowingTextCourse() {
    return Label1(236).caption().contains(CurrentBook);
}

void Form1::setChineseCheckPicture(bool ticked) {
    // A missing picture keeps the old look; the switch still switches.
    const QString path =
        ticked ? QStringLiteral("\\Bitmap\\check_1.jpg") : QStringLiteral("\\Bitmap\\check_0.jpg");
    if (platform::files::fileExists(path)) {
        AllChineseCheckImage.setPicture(platform::files::resolve(path));
    }
}

void Form1::AllChineseCheckLabel_Click() {
    kmb();
}

void Form1::kmb() {
    if (isEqual(AllChineseCheck, 1).value_or(false)) {
        // Chinese hidden: flowing text for a listed course, English-only rows otherwise.
        AllChineseCheck = 0;
        setChineseCheckPicture(false);
        if (IsFlowingTextCourse()) {
            ShowEnglishChinese();
            ResetCommand_Click();
            ShowTextMode();
        } else {
            OnlyShowEnglish();
            ResetCommand_Click();
        }
        Picture7(8).setVisible(true);
    } else {
        // Chinese shown (any value but 1 counts as hidden).
        AllChineseCheck = 1;
        setChineseCheckPicture(true);
        ShowEnglishChinese();
        ResetCommand_Click();
        Picture7(8).setVisible(false);
    }
    SetVScroll();
    SetPictureScroll();
    Picture7(16).setVisible(false);
    LoadWordList();
    AllSen();
    SetWordTop();
    ListMode();
    HoverRowIndex = 0;
    SetFoc();
}

void Form1::SetEnglishMode() {
    if (isEqual(AllChineseCheck, 0).value_or(false)) {
        // Hidden (exactly 0); the hint keeps its state.
        setChineseCheckPicture(false);
        if (IsFlowingTextCourse()) {
            ShowEnglishChinese();
            ShowTextMode();
            ResetCommand_Click();
        } else {
            OnlyShowEnglish();
            ResetCommand_Click();
        }
    } else {
        // Any other stored value shows the Chinese and becomes 1.
        AllChineseCheck = 1;
        setChineseCheckPicture(true);
        ShowEnglishChinese();
        ResetCommand_Click();
        Picture7(8).setVisible(false);
    }
}

void Form1::TheSenIndex() {
    platform::forms::Menu& item = form2().ShowIndex;
    const bool show = item.caption() == QString::fromUtf16(kShowNumbers);
    // The item names what it will do next.
    item.setCaption(QString::fromUtf16(show ? kHideNumbers : kShowNumbers));
    showNumbersOrIcons();
    ShowIndexMode = show ? 1 : 0;
    // Laid out for the new margin; a sorted order is loaded again.
    SetEnglishMode();
    SetVScroll();
    SetNumForm();
    if (om.toVal() > 1) {
        LoadData();
    }
}

void Form1::TextModePicture_MouseUp(int, int, float, float) {
    wordPictureForm().hide();
    WordEditMode = false;
}

void Form1::RestoreSentenceNumbersAtStart() {
    // Value 35 as text; without it the numbers stay hidden. Any number other than 0 shows them.
    if (const auto value = SetFileValue(35)) {
        ShowIndexMode = *value;
    }
    const QString text = ShowIndexMode.toText();
    const bool shown = platform::runtime::isNumeric(text) && platform::runtime::val(text) != 0;
    form2().ShowIndex.setCaption(QString::fromUtf16(shown ? kHideNumbers : kShowNumbers));
}

}  // namespace Didede
