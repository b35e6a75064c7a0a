// The exam's menu lock. While an exam runs it chooses its own sub-modes (meaning choice, word-fill
// test, listen-and-choose, the dictation tests in test mode), and the items with which the
// learner could leave them are greyed (MenuTest). When the exam ends, MenuReturn enables them
// again and gives back the sub-modes the learner had before, from the record the exam's start
// kept in Label1(387) and the settings slot TM56: the recall sub-mode (TM27), the word-study view
// (ViewIndex), the word-fill switch (TM48), the dictation switch (WriteTestMode) and the writing
// sub-mode (WriteMode), each followed by "^". A value the record names that is the exam's own
// leaves that sub-mode as the exam left it; a record without the writing sub-mode (kept by an
// earlier version) leaves it as it is.
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"

namespace Didede {

namespace {

// The record's fields (the texts before each "^"), or nothing when it has fewer than four.
std::optional<QStringList> examRecordFields(const QString& record) {
    const QStringList parts = record.split(QLatin1Char('^'));
    if (parts.size() < 5) {
        return std::nullopt;
    }
    return parts.mid(0, parts.size() - 1);
}

// The writing sub-mode `value` (2 word-order dictation, 5 sentence spelling, 1 free spelling)
// given back: its item ticked in the three writing-mode lists, its tab in the tab row, its
// spelling kind; the mode itself opens when the learner clicks its tab. Any other value leaves
// the sub-mode as it is.
void giveBackWriteMode(Form1& f, const QString& value) {
    const int mode = value == QStringLiteral("2")   ? 2
                     : value == QStringLiteral("5") ? 5
                     : value == QStringLiteral("1") ? 1
                                                    : 0;
    if (mode == 0) {
        return;
    }
    Form2& m = form2();
    const int item = mode == 2 ? 0 : (mode == 5 ? 1 : 2);
    for (Form2::MenuArray* list : {&m.LookWriteModeSet, &m.PenWriteModeSet, &m.BackWriteModeSet}) {
        for (int i = 0; i <= 2; ++i) {
            (*list)(i).setChecked(i == item);
        }
    }
    m.WriteModeItem = static_cast<qint16>(item);
    // The hidden spelling-kind pairs ("选择拼写方式", a submenu nothing shows): no learner sees
    // them, but their ticks follow the writing mode wherever it changes (word spelling for the
    // word-order dictation, sentence spelling else), as the menu's own items keep them.
    m.PenMode1.setChecked(item != 0);
    m.PenMode2.setChecked(item == 0);
    m.WordMode1.setChecked(item != 0);
    m.WordMode2.setChecked(item == 0);
    f.WriteMode = mode;
    const int tab = mode == 2 ? 4 : (mode == 5 ? 11 : 7);
    for (const int t : {4, 7, 11}) {
        f.TabImage(t).setVisible(t == tab);
    }
}

}  // namespace

QList<Form2::Menu*> Form2::ExamLockedItems() {
    return {&WordLate(0),         &WordLate(1),     &PenStudySet(0),
            &BackTestSet(0),      &SetTheMode(0),   &BackWriteModeSet(2),
            &LookWriteModeSet(2), &ClickModeNum(0), &ClickModeNum(1)};
}

void Form1::MenuTest() {
    for (platform::forms::Menu* item : form2().ExamLockedItems()) {
        item->setEnabled(false);
    }
}

void Form1::MenuReturn() {
    Form2& m = form2();
    // 1–2. The record kept at the exam's start; none (or a damaged one) counts as the values of
    // this moment, so those sub-modes stay as they are.
    Label1(387).setCaption(TM56.toText());
    std::optional<QStringList> fields = examRecordFields(Label1(387).caption());
    if (Label1(387).caption() == QStringLiteral("0") || !fields) {
        Label1(387).setCaption(TM27.toText() + QLatin1Char('^') + ViewIndex.toText() +
                               QLatin1Char('^') + TM48.toText() + QLatin1Char('^') +
                               WriteTestMode.toText() + QLatin1Char('^') + WriteMode.toText() +
                               QLatin1Char('^'));
        fields = examRecordFields(Label1(387).caption());
    }
    const QString recall = (*fields)[0];
    const QString view = (*fields)[1];
    const QString fill = (*fields)[2];
    const QString dictation = (*fields)[3];
    const QString writing = fields->size() > 4 ? (*fields)[4] : QString();

    // 3. The lock ends.
    for (platform::forms::Menu* item : m.ExamLockedItems()) {
        item->setEnabled(true);
    }

    // 4. The word-study view: browse or click for the meaning, with its reading items.
    if (view == QStringLiteral("1") || view == QStringLiteral("2")) {
        const int item = view == QStringLiteral("1") ? 0 : 1;
        for (int i = 0; i <= 2; ++i) {
            m.WordLate(i).setChecked(i == item);
        }
        ViewIndex = item + 1;
        SelectModePicture.setVisible(false);
        for (platform::forms::Menu* entry :
             {&m.SelectPlayMode(0), &m.SelectPlayMode(1), &m.RecordModeRead, &m.RecordReadTime,
              &m.vju, &m.mbn, &m.RecordPlayRate, &m.WordToolColor}) {
            entry->setVisible(true);
        }
        WordChineseSet();
        m.SelectPlayMode(2).setVisible(false);
        m.SelectPlayMode(3).setVisible(false);
    }

    // 5. Word fill in practice.
    if (fill == QStringLiteral("0")) {
        m.SetTheWord(2).setVisible(true);
        m.SetTheMode(0).setChecked(true);
        m.SetTheMode(1).setChecked(false);
        Picture7(72).setVisible(false);
        TM48 = QStringLiteral("0");
        tzm();
    }

    // 6. Sentence recall: hover-read or click.
    if (recall == QStringLiteral("0") || recall == QStringLiteral("1")) {
        const int item = recall == QStringLiteral("0") ? 0 : 1;
        for (int i = 0; i <= 2; ++i) {
            m.ClickModeNum(i).setChecked(i == item);
        }
        TM27 = recall;
        m.CueWordPlay.setVisible(item == 0);
        m.SetReadInt.setVisible(item == 0);
        SoundChineseModePicture.setVisible(false);
        m.CurrentClickMode(2).setVisible(false);
        ClickWordModeCommand(4).setVisible(true);
        ClickText();
    }

    // The learner's writing sub-mode, which the exam's dictation step replaced by its own.
    giveBackWriteMode(*this, writing);

    // 7. The dictation test and reverse dictation in practice, by the writing mode ticked.
    if (dictation == QStringLiteral("0")) {
        if (m.LookWriteModeSet(0).isChecked()) {
            m.wpt();
        }
        if (m.LookWriteModeSet(1).isChecked()) {
            m.hst();
        }
    }

    // 8. Reading a word after it was filled in, as the learner had it.
    if (TM34.toText() != QStringLiteral("0")) {
        m.ReadAfterWrite.setChecked(true);
    }

    // 9. No completion notice left over from the exam's last sentence.
    Picture7(5).setVisible(false);
    Picture7(2).setVisible(false);
}

}  // namespace Didede
