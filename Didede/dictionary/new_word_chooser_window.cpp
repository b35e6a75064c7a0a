/*
 * Turns a lesson's records into a list of distinct words that can be ticked, and writes changed
 * ticks back into the records. readItems fills forms_ and shown_ in step with the rows it adds, so
 * one row number also indexes ticked_ and was_. markRecords compares those two and rewrites the
 * records only for words whose tick differs.
 */
#include "Didede/dictionary/new_word_chooser_window.h"

#include "Didede/catalogue/lesson_edit.h"
#include "Didede/lessons/lesson_record.h"

namespace Didede {

NewWordChooserWindow::NewWordChooserWindow()
    : TickListWindow(QStringLiteral("NewWordChooserWindow"),
                     {u"生词选择器", 4800, 6600, u"点击单词勾选或取消生词，然后点击“保存”", 540,
                      4680, u"当前课文中没有单词"}) {}

QString NewWordChooserWindow::rowText(bool ticked, const QString& word) {
    return (ticked ? QStringLiteral("[√] ") : QStringLiteral("[  ] ")) + word;
}

QString NewWordChooserWindow::rowText(int row) const {
    return rowText(ticked_[row], shown_[row]);
}

void NewWordChooserWindow::readItems(const QStringList& records) {
    forms_.clear();
    shown_.clear();
    for (const QString& record : records) {
        const QString english = lessons::recordField(record, lessons::kEnglishField);
        for (const QString& token : lessons::wordTokens(english)) {
            // Tokens that are no words are passed over before anything is appended, so the
            // parallel lists stay in step.
            if (!lessonedit::isWordToken(token)) {
                continue;
            }
            const QString form = lessonedit::wordForm(token);
            const bool marked = lessonedit::isMarkedToken(token);
            const qsizetype at = forms_.indexOf(form);
            if (at >= 0) {
                // A word is new when any of its occurrences is marked.
                if (marked) {
                    markFound(static_cast<int>(at));
                }
                // A repeated form adds no row; the row keeps the spelling of its first occurrence.
                continue;
            }
            forms_ << form;
            shown_ << lessons::tokenSubfield(token, lessons::kTokenSurface);
            addItem(marked);
        }
    }
}

NewWordChooserWindow::Marked NewWordChooserWindow::markRecords(QStringList& records) {
    int changed = 0;
    for (qsizetype w = 0; w < forms_.size(); ++w) {
        if (ticked_[w] == was_[w]) {
            continue;
        }
        for (QString& record : records) {
            int found = 0;
            record =
                lessonedit::recordWithWordMarked(record, forms_[w], ticked_[w], &changed, &found);
        }
    }
    // The one counter runs through all words and records; if no tick differs, it is still 0 and
    // the result is Unchanged.
    return changed == 0 ? Marked::Unchanged : Marked::Changed;
}

NewWordChooserWindow& newWordChooserWindow() {
    return platform::forms::Forms::get<NewWordChooserWindow>();
}

}  // namespace Didede
