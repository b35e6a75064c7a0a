/*
 * Shows the open lesson's sentences as tickable rows and turns the ticks into key marks on the
 * records. readItems fills the texts and ticks in record order, and rowText renders them. On
 * saving, markRecords edits the caller's list, so row i must still be record i.
 */
#include "Didede/catalogue/key_sentence_manager_window.h"

#include "Didede/catalogue/lesson_edit.h"
#include "Didede/lessons/lesson_record.h"

namespace Didede {

namespace {

const QString kKeyMark = QStringLiteral("@#");

}  // namespace

KeySentenceManagerWindow::KeySentenceManagerWindow()
    : TickListWindow(QStringLiteral("KeySentenceManagerWindow"),
                     {u"重点句选择器", 7200, 6000, u"点击句子勾选或取消重点句，然后点击“保存”", 300,
                      4320, u"当前课文中没有句子"}) {}

QString KeySentenceManagerWindow::rowText(bool ticked, int number, const QString& english) {
    return (ticked ? QStringLiteral("[√] ") : QStringLiteral("[  ] ")) +
           QStringLiteral("%1. ").arg(number, 2, 10, QLatin1Char('0')) + english;
}

QString KeySentenceManagerWindow::rowText(int row) const {
    return rowText(ticked_[row], row + 1, english_[row]);
}

void KeySentenceManagerWindow::readItems(const QStringList& records) {
    english_.clear();
    for (const QString& record : records) {
        english_ << lessonedit::englishText(lessons::recordField(record, lessons::kEnglishField));
        addItem(lessons::isKeySentence(record));
    }
}

KeySentenceManagerWindow::Marked KeySentenceManagerWindow::markRecords(QStringList& records) {
    // A different record count means the rows no longer match, so nothing is touched.
    if (records.size() != ticked_.size()) {
        return Marked::Stale;
    }
    bool changed = false;
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Untouched rows are skipped, so an already marked record never gets a second "@#".
        if (ticked_[i] == was_[i]) {
            continue;
        }
        if (ticked_[i]) {
            records[i] += kKeyMark;
        } else {
            // This drops every "@#" in the record, not just one at its end.
            records[i].remove(kKeyMark);
        }
        changed = true;
    }
    return changed ? Marked::Changed : Marked::Unchanged;
}

KeySentenceManagerWindow& keySentenceManagerWindow() {
    return platform::forms::Forms::get<KeySentenceManagerWindow>();
}

}  // namespace Didede
