// The lesson's wrong-word file "\Book\<course>\<n>.wro": "$", then "[count]word$" per word typed
// wrong, in the order the words were first typed wrong; the word in its dictionary form, so that
// its inflected forms count together; the count one digit, held at 9. The store is the text of the
// holder WrongWordRichTextBox, filled at every lesson load; each wrong check counts its word and
// saves the whole store, so a later save also carries a change whose save failed.
#include "Didede/lessons/lesson_files.h"
#include "Didede/state/form1.h"
#include "common/records.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace Didede {

namespace {

// The numeric value of a count text: the number its leading digits form, 0 with none.
int leadingNumber(const QString& text) {
    int n = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || n > 99) {
            break;
        }
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

}  // namespace

void Form1::WrongWordList() {
    // The word may not break the format: its separators enter as their full-width forms.
    const QString word = common::protectSeparators(WordLemma.toText(), u"[]$");
    // A word no list can hold (empty, or with a control or undecodable character from a damaged
    // lesson) is not counted.
    if (!lessons::isUsableWrongWord(word)) {
        return;
    }
    const QString course = loadedLessonBook_;
    const int lesson = loadedLessonIndex_;
    const bool known = !course.isEmpty() && lesson > 0 && platform::files::isSafeComponent(course);
    const QString path = lessons::wrongWordFilePath(course, lesson);

    QString store = WrongWordRichTextBox.text();
    bool damaged = false;
    const QString readable = lessons::readableWrongWords(store, &damaged);
    if (damaged) {
        // A damaged list (or a file that is none) is kept aside before the list of its readable
        // words replaces it; while it cannot be kept, it is not overwritten.
        if (known && common::fileExists(path) && !platform::files::keepDamagedOriginal(path)) {
            return;
        }
        store = readable;
    }

    const QString key = QLatin1Char(']') + word + QLatin1Char('$');
    const qsizetype p = store.indexOf(key);
    if (p < 0) {
        store += QStringLiteral("[1]") + word + QLatin1Char('$');
    } else {
        const qsizetype b = store.lastIndexOf(QLatin1Char('['), p);
        QString n = store.mid(b + 1, p - b - 1);
        const int value = leadingNumber(n);
        if (value > 9) {
            n = QStringLiteral("9");
        }
        const int m = std::min(value + 1, 9);
        store.replace(QLatin1Char('[') + n + key, QLatin1Char('[') + QString::number(m) + key);
    }
    WrongWordRichTextBox.setText(store);
    if (known) {
        lessons::saveWrongWordFile(course, lesson, store);
    }
}

}  // namespace Didede
