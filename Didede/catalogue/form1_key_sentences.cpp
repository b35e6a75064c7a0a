// Key sentences: records ending "@#". The current sentence's mark toggled with Ctrl held (or a
// menu item that stands for it), whole lessons marked by their new words or notes or unmarked at
// once, the notice of the key marker, and the key-sentence manager window.
#include "Didede/catalogue/key_sentence_manager_window.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

const QString kKeyMark = QStringLiteral("@#");

// Marks change only while the whole lesson is shown.
bool wholeLessonShown(const Variant& showLessonMode) {
    return platform::runtime::isEqual(showLessonMode, 0).value_or(false);
}

bool keyDisplayOff(const QString& display) {
    return display == QStringLiteral("0") || display == QStringLiteral("2");
}

}  // namespace

void Form1::SetAllKeySen() {
    if (!wholeLessonShown(ShowLessonMode) || !AllSetWord) {
        return;
    }
    const int current = static_cast<int>(f.toVal());
    if (current < 1 || !BasicLabel.isLoaded(current)) {
        return;
    }
    QString record = BasicLabel(current).caption();
    const bool wasKey = record.endsWith(kKeyMark);

    // The sentence's labels in the full text, up to and with its own end label.
    const int count = static_cast<int>(AllWordCount.toVal());
    for (int j = static_cast<int>(SenWordOffset.toVal()) + 1; j >= 1 && j <= count; ++j) {
        platform::forms::Label& label = AllWordTextLabel(j);
        label.setBackStyle(wasKey ? 0 : 1);
        if (label.caption().startsWith(QLatin1Char('#'))) {
            break;
        }
    }
    if (wasKey) {
        IconImage(28).setVisible(false);
        KeyImage(current).setVisible(false);
    } else {
        IconImage(28).setVisible(true);
        KeyImage(current).setVisible(form2().KeySenMode(0).isChecked());
    }

    // The mark itself: every "@#" goes, or one is appended.
    if (wasKey) {
        record.remove(kKeyMark);
    } else {
        record += kKeyMark;
    }
    BasicLabel(current).setCaption(record);

    // Key sentences highlighted, or drawn on the text's own colour.
    const bool off = keyDisplayOff(TM25.toText());
    const int back = AllWordTextPicture.backColor();
    const int highlight = static_cast<int>(SenColor.toVal());
    for (int j = 1; j <= count; ++j) {
        platform::forms::Label& label = AllWordTextLabel(j);
        if (label.backStyle() != 1) {
            continue;
        }
        if (off) {
            label.setBackColor(back);
        } else {
            label.setBackColor(highlight);
            AllWordLine(j).zOrder(0);
        }
    }
    SaveData();
}

void Form1::AutoWordSen() {
    const int n = static_cast<int>(platform::runtime::val(SenCountLabel.caption()));
    for (int i = 1; i <= n; ++i) {
        if (!wholeLessonShown(ShowLessonMode)) {
            continue;
        }
        const QString record = BasicLabel(i).caption();
        if (!record.endsWith(kKeyMark) && record.contains(QStringLiteral("◆"))) {
            BasicLabel(i).setCaption(record + kKeyMark);
            SaveData();
        }
    }
    LoadData();
}

void Form1::AutoNoteSen() {
    const int n = static_cast<int>(platform::runtime::val(SenCountLabel.caption()));
    for (int i = 1; i <= n; ++i) {
        if (!wholeLessonShown(ShowLessonMode)) {
            continue;
        }
        const QString record = BasicLabel(i).caption();
        if (!record.endsWith(kKeyMark) && NoteImage(i).isVisible()) {
            BasicLabel(i).setCaption(record + kKeyMark);
            SaveData();
        }
    }
    LoadData();
}

void Form1::AutoDelSen() {
    const int n = static_cast<int>(platform::runtime::val(SenCountLabel.caption()));
    for (int i = 1; i <= n; ++i) {
        if (!wholeLessonShown(ShowLessonMode)) {
            continue;
        }
        QString record = BasicLabel(i).caption();
        if (record.endsWith(kKeyMark)) {
            BasicLabel(i).setCaption(record.remove(kKeyMark));
            SaveData();
        }
    }
    LoadData();
}

void Form1::KeyImage_Click(int) {
    platform::forms::MsgBox(
        platform::runtime::equalsOrUnevaluable(Didede, 1)
            ? QStringLiteral(
                  "当前句为重点句（默认重点句为本单元常用表达法，Ctrl+鼠标点击句子可以添加"
                  "重点句）")
            : QStringLiteral("当前句为重点句"),
        platform::forms::vbOKOnly | platform::forms::vbInformation, QStringLiteral("提示"));
}

void Form1::KeySentenceManager() {
    keySentenceManagerWindow().openOn(*this);
}

}  // namespace Didede
