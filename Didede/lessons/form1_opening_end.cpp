// The closing steps of the lesson opening, the only way out of every opening (also of one whose
// lesson has no file): the dictation summary, the choice options of listen-and-choose from the
// current and nearby lessons, the sentence order chosen by the user, the navigation buttons and
// the key-sentence marker item.
#include "Didede/lessons/lesson_files.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

#include <algorithm>
#include <bit>
#include <optional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// The first "#" or "*" of `text` from `from` on, or -1: a record's fields and its end found in
// one walk over it.
qsizetype findHashOrStar(QStringView text, qsizetype from) {
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = std::max<qsizetype>(from, 0);
#if defined(__SSE2__)
    const __m128i hash = _mm_set1_epi16(u'#');
    const __m128i star = _mm_set1_epi16(u'*');
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const int hits =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, hash), _mm_cmpeq_epi16(v, star)));
        if (hits != 0) {
            return i + std::countr_zero(static_cast<unsigned>(hits)) / 2;
        }
    }
#endif
    for (; i < n; ++i) {
        if (p[i] == u'#' || p[i] == u'*') {
            return i;
        }
    }
    return -1;
}

// A choice entry: "[" + key + "]" + translation + "*", the key the translation's length in at
// least three digits ("007").
QString choiceEntry(QStringView translation) {
    const qsizetype length = translation.size();
    if (length >= 1000) {
        QString entry = QStringLiteral("[") + QString::number(length) + QStringLiteral("]");
        return entry.append(translation).append(QLatin1Char('*'));
    }
    QString entry(length + 6, Qt::Uninitialized);
    QChar* out = entry.data();
    const auto n = static_cast<int>(length);
    out[0] = QLatin1Char('[');
    out[1] = QChar(u'0' + n / 100);
    out[2] = QChar(u'0' + n / 10 % 10);
    out[3] = QChar(u'0' + n % 10);
    out[4] = QLatin1Char(']');
    std::copy(translation.begin(), translation.end(), out + 5);
    out[5 + length] = QLatin1Char('*');
    return entry;
}

// One record of a lesson text, from the character after `from` to the next "*": where that "*"
// stands (-1: none), and its translation (field 1) when it has two "#" before it.
struct ChoiceRecord {
    qsizetype end = -1;
    std::optional<QStringView> translation;
};

ChoiceRecord readChoiceRecord(QStringView text, qsizetype from) {
    ChoiceRecord record;
    const qsizetype first = findHashOrStar(text, from + 1);
    if (first < 0 || text[first] == QLatin1Char('*')) {
        record.end = first;
        return record;
    }
    const qsizetype second = findHashOrStar(text, first + 1);
    if (second < 0 || text[second] == QLatin1Char('*')) {
        record.end = second;
        return record;
    }
    record.translation = text.sliced(first + 1, second - first - 1);
    record.end = text.indexOf(QLatin1Char('*'), second + 1);
    return record;
}

}  // namespace

void Form1::ClosingSteps() {
    // The average dictation score; no scored sentence keeps the "0" set before.
    if (const auto average = platform::runtime::intDiv(
            WriteTotal.toVal(), platform::runtime::val(WriteCountLabel.caption()))) {
        Label1(316).setCaption(QString::number(*average));
    }
    Label1(307).setCaption(WriteTotal.toText());

    FillChoiceOptions();

    // The order the user chose; the difficulty orders first class the lesson's words. A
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
        ListOrder();
        om = 5;
    } else if (order == QStringLiteral("7")) {
        ListOrder();
        om = 6;
    }
    LessonShowOrder();
    if (const auto item = platform::runtime::cInt(platform::runtime::val(order))) {
        form2().LessonOrder(*item).setChecked(true);
    }

    SetCurrentNext();
    Text1(5).setText(QString());
    // Markers already at the front in this order (every opening after the first that made them)
    // cost one look each.
    WordShape.zOrderRange(1, AllWordTextLabel.count() - 1);

    // The courses shown as flowing text have no marker images while the Chinese is hidden
    // (an empty course name occurs in every text).
    const bool flowing =
        equalsOrUnevaluable(AllChineseCheck, 0) && Label1(236).caption().contains(CurrentBook);
    form2().KeySenMode(0).setEnabled(!flowing);

    C18();
    c20();
}

void Form1::FillChoiceOptions() {
    List5.clear();
    lastChoiceKey_.clear();
    const QString course = CurrentBook;
    const int current = static_cast<int>(LessonIndex.toVal());

    if (LessonIndex.toVal() < platform::runtime::val(BookLessonCountLabel.caption())) {
        // The lesson and up to five following ones, while the next file exists.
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
        // The course's last lesson: the one before it when there is one, then itself.
        LessonNum = current - 1 == 0 ? 1 : current - 1;
        if (lessons::lessonFileExists(course, static_cast<int>(LessonNum.toVal()))) {
            AddChoiceOptions(static_cast<int>(LessonNum.toVal()));
        }
        LessonNum = current;
        AddChoiceOptions(current);
    }

    // Fewer than four choices are made up to four with the last key read and one sentence of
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
    // other text all but the last one, so there each record waits until another "*" follows.
    const bool leadingStar = text.startsWith(QLatin1Char('*'));
    std::optional<QStringView> waiting;
    std::optional<QStringView> last;
    auto add = [this, &last](const std::optional<QStringView>& translation) {
        if (translation) {
            List5.addItem(choiceEntry(*translation));
            last = translation;
        }
    };
    for (qsizetype from = 0;;) {
        const ChoiceRecord record = readChoiceRecord(text, from);
        if (record.end < 0) {
            break;
        }
        if (leadingStar) {
            add(record.translation);
        } else {
            add(waiting);
            waiting = record.translation;
        }
        from = record.end;
    }
    if (last) {
        lastChoiceKey_ = QString::number(last->size()).rightJustified(3, QLatin1Char('0'));
    }
    return true;
}

}  // namespace Didede
