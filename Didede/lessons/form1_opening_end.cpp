// The closing steps of the lesson opening, the only way out of every opening (also of one whose
// lesson has no file): the dictation summary, the choice options of listen-and-choose from the
// current and nearby lessons, the sentence order chosen by the user, the navigation buttons and
// the key-sentence marker item.
#include "Didede/lessons/form1_opening_placeholders.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/menus/form2.h"
#include "Didede/modes/form1_modes_placeholders.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// Appends a choice entry's key: the length of the translation, at least three digits ("007").
void appendChoiceKey(QString& to, qsizetype length) {
    if (length < 1000) {
        const auto n = static_cast<int>(length);
        to.append(QChar(u'0' + n / 100))
            .append(QChar(u'0' + n / 10 % 10))
            .append(QChar(u'0' + n % 10));
    } else {
        to.append(QString::number(length));
    }
}

}  // namespace

void Form1::ClosingSteps() {
    // 1. The average dictation score; no scored sentence keeps the "0" set before.
    if (const auto average = platform::runtime::intDiv(
            WriteTotal.toVal(), platform::runtime::val(WriteCountLabel.caption()))) {
        Label1(316).setCaption(QString::number(*average));
    }
    Label1(307).setCaption(WriteTotal.toText());

    // 2.
    FillChoiceOptions();

    // 3-5. The order the user chose; the difficulty orders first class the lesson's words. A
    // separator or an unknown value leaves the order, and the tick goes where the value points.
    const QString order = TM57.toText();
    if (order == QStringLiteral("0")) {
        om = 1;
    } else if (order == QStringLiteral("1")) {
        om = 2;
    } else if (order == QStringLiteral("3")) {
        om = 3;
    } else if (order == QStringLiteral("4")) {
        om = 4;
    } else if (order == QStringLiteral("6")) {
        ListOrderPlaceholder(*this);
        om = 5;
    } else if (order == QStringLiteral("7")) {
        ListOrderPlaceholder(*this);
        om = 6;
    }
    LessonShowOrderPlaceholder(*this);
    if (const auto item = platform::runtime::cInt(platform::runtime::val(order))) {
        form2().LessonOrder(*item).setChecked(true);
    }

    // 6-8.
    SetCurrentNext();
    Text1(5).setText(QString());
    // Markers already at the front in this order (every opening after the first that made them)
    // cost one look each.
    WordShape.zOrderRange(1, AllWordTextLabel.count() - 1);

    // 9. The courses shown as flowing text have no marker images while the Chinese is hidden
    // (an empty course name occurs in every text).
    const bool flowing =
        equalsOrUnevaluable(AllChineseCheck, 0) && Label1(236).caption().contains(CurrentBook);
    form2().KeySenMode(0).setEnabled(!flowing);

    // 10-11.
    C18Placeholder(*this);
    c20Placeholder(*this);
}

void Form1::FillChoiceOptions() {
    // 1.
    List5.clear();
    lastChoiceKey_.clear();
    const QString course = CurrentBook;
    const int current = static_cast<int>(LessonIndex.toVal());

    if (LessonIndex.toVal() < platform::runtime::val(BookLessonCountLabel.caption())) {
        // 2. The lesson and up to five following ones, while the next file exists.
        LessonNum = current;
        for (;;) {
            const int n = static_cast<int>(LessonNum.toVal());
            AddChoiceOptions(n);
            if (n - current == 5 || !lessons::lessonFileExists(course, n + 1)) {
                break;
            }
            LessonNum = n + 1;
        }
    } else {
        // 3. The course's last lesson: the one before it when there is one, then itself.
        LessonNum = current - 1 == 0 ? 1 : current - 1;
        if (lessons::lessonFileExists(course, static_cast<int>(LessonNum.toVal()))) {
            AddChoiceOptions(static_cast<int>(LessonNum.toVal()));
        }
        LessonNum = current;
        AddChoiceOptions(current);
    }

    // 4. Fewer than four choices are made up to four with the last key read and one sentence of
    // the lesson.
    const int held = List5.listCount();
    if (held >= 1 && held <= 3) {
        const QString entry = QStringLiteral("[") + lastChoiceKey_ + QStringLiteral("]") +
                              ChineseTextLabel(held).caption() + QStringLiteral("*");
        for (int k = held; k < 4; ++k) {
            List5.addItem(entry);
        }
    }
}

bool Form1::AddChoiceOptions(int lesson) {
    // The lesson as stored, not as edited in memory since; a file that cannot be read adds
    // nothing.
    const auto stored = lessons::readLessonFile(CurrentBook, lesson);
    if (!stored) {
        return false;
    }
    RichTextBox3(6).setText(*stored);
    const QStringView text(*stored);
    // The records between one "*" and the next, from the first character on, up to the number
    // of "*" less one: a text that starts with "*" gives every record up to its last "*", any
    // other text all but the last one. The "*" after each end is looked for once, which tells
    // whether the record before it counts.
    const bool leadingStar = text.startsWith(QLatin1Char('*'));
    qsizetype from = 0;
    qsizetype next = text.indexOf(QLatin1Char('*'), 1);
    qsizetype lastLength = -1;
    while (next >= 0) {
        const qsizetype after = text.indexOf(QLatin1Char('*'), next + 1);
        if (after < 0 && !leadingStar) {
            break;
        }
        // Field 1, the translation; a record without two "#" gives no entry.
        const QStringView record = text.sliced(from + 1, next - from - 1);
        const qsizetype first = record.indexOf(QLatin1Char('#'));
        const qsizetype second = first < 0 ? -1 : record.indexOf(QLatin1Char('#'), first + 1);
        if (second >= 0) {
            const QStringView translation = record.sliced(first + 1, second - first - 1);
            lastLength = translation.size();
            QString entry;
            entry.reserve(translation.size() + 6);
            entry.append(QLatin1Char('['));
            appendChoiceKey(entry, lastLength);
            entry.append(QLatin1Char(']')).append(translation).append(QLatin1Char('*'));
            List5.addItem(entry);
        }
        from = next;
        next = after;
    }
    if (lastLength >= 0) {
        lastChoiceKey_.clear();
        appendChoiceKey(lastChoiceKey_, lastLength);
    }
    return true;
}

}  // namespace Didede
