// The key-sentence filter: the view of the key sentences only (records ending "@#") and the way
// back to every sentence. While the view is shown, BasicLabel holds the key records only; Label2
// holds the whole lesson, and ViewLessonIndex the place in it of every record shown, through which
// each change reaches the whole lesson and the file.
#include <algorithm>

#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::vbInformation;
using platform::forms::vbOKOnly;

namespace {

bool keyDisplayOff(const QString& display) {
    return display == QStringLiteral("0") || display == QStringLiteral("2");
}

}  // namespace

void Form1::ShowKeySen() {
    // A note still being typed goes to its record before the view numbers the records anew.
    KeepTypedNote();
    noteBoxSentence_ = 0;
    Form2& menus = form2();

    // Chosen again while the view is shown: the kept whole lesson is filtered again. The store
    // is never refilled from the records shown, so no sentence can leave the file.
    const bool viewShown = !ViewLessonIndex.empty() && WholeLessonCopiesHeld();
    QStringList whole;
    if (viewShown) {
        for (int i = 1; i <= Label2.ubound(); ++i) {
            whole.append(Label2(i).caption());
        }
    } else {
        whole = lessons::splitRecords(LessonData.toText());
    }
    const bool hasKeyMark =
        viewShown ? std::any_of(whole.cbegin(), whole.cend(),
                                [](const QString& r) { return r.contains(QLatin1Char('@')); })
                  : LessonData.toText().contains(QLatin1Char('@'));

    // No key sentence: the whole lesson stays; the full view's menus come back once the caller
    // has made its own changes.
    if (!hasKeyMark) {
        ShowLessonMode = 0;
        platform::forms::MsgBox(
            QStringLiteral("当前课文中没有重点句，只能使用“显示全文”模式，请添加重点句后选择“只显示"
                           "重点句”模式。"),
            vbOKOnly | vbInformation, QStringLiteral("提示"));
        KeySentenceManager();
        Timer25(22).setEnabled(true);
        menus.WordSetSen.setEnabled(true);
        return;
    }

    // The key view's menus: nothing that sets or clears key marks is offered.
    menus.ShowTextMode(1).setChecked(true);
    menus.ShowTextMode(0).setChecked(false);
    ShowLessonMode = 1;
    CurrentKeyMode = true;
    menus.SetKeySen.setVisible(false);
    for (int i : {0, 1, 2, 3, 4, 7}) {
        menus.ymk(i).setVisible(false);
    }
    menus.ShowTextMode(3).setVisible(false);
    menus.KeySenMode(4).setVisible(false);
    menus.KeySenMode(3).setVisible(false);
    menus.WordSetSen.setEnabled(false);
    menus.WebListWord(4).setEnabled(false);

    // The store of the whole lesson, from the records as edited in memory; the key test reads the
    // lesson text, which holds the same records in the same order.
    if (!viewShown) {
        for (int i = Label2.ubound(); i >= 1; --i) {
            Label2.unload(i);
        }
        const int m = static_cast<int>(platform::runtime::val(SenCountLabel.caption()));
        for (int i = 1; i <= m; ++i) {
            Label2.load(i);
            Label2(i).setCaption(BasicLabel(i).caption());
        }
    }

    QStringList shown;
    ViewLessonIndex.assign(1, 0);
    for (int i = 1; i <= whole.size(); ++i) {
        const QString& record = whole.at(i - 1);
        if (record.endsWith(QStringLiteral("@#"))) {
            shown.append(record);
            ViewLessonIndex.push_back(i);
        }
    }
    PointSenText = lessons::joinRecords(shown);
    LessonRichTextBox.setText(PointSenText.toText());
    LessonData = PointSenText;

    // The lesson opened on the filtered text: every view shows the key sentences.
    msx();
    CurrentKeyMode = false;
}

void Form1::ShowAllSen() {
    // A note still being typed goes to its record before the view numbers the records anew.
    KeepTypedNote();
    noteBoxSentence_ = 0;
    Form2& menus = form2();
    RestoreKeySentenceMenus();
    const QString display = TM25.toText();
    if (keyDisplayOff(display)) {
        menus.KeySenMode(3).setVisible(false);
        menus.KeySenMode(4).setVisible(false);
    }

    // The lesson read again from its file, with every sentence.
    ViewLessonIndex.clear();
    LessonData = LastData;
    LessonRichTextBox.setText(LastData.toText());
    LoadData();

    // Key sentences unmarked, or marked beside them: no highlight behind their words.
    if (keyDisplayOff(display)) {
        const int back = AllWordTextPicture.backColor();
        platform::forms::Label& model = AllWordTextLabel(0);
        model.setBackStyle(1);
        model.setBackColor(back);
        model.setBackStyle(0);
        const int count = static_cast<int>(AllWordCount.toVal());
        for (int i = 1; i <= count; ++i) {
            platform::forms::Label& word = AllWordTextLabel(i);
            if (word.backStyle() == 1) {
                word.setBackColor(back);
            }
        }
    }
}

void Form1::KeyFilterRestore() {
    Timer25(22).setEnabled(false);
    // The full view's menus, with the highlight colour item only while key sentences are
    // highlighted.
    RestoreKeySentenceMenus();
    if (keyDisplayOff(TM25.toText())) {
        form2().KeySenMode(3).setVisible(false);
        form2().KeySenMode(4).setVisible(false);
    }
}

}  // namespace Didede
