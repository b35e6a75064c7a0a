/*
 * Recognises end labels in a page's run of labels, splits their "#"-separated captions and makes
 * the chosen sentence current. EndLabelFrom finds a label by its closing "*", and TakeUpEndLabel
 * has ReadEndLabel parse the caption. The times then go both to the page's own PageSentence and to
 * the main window's shared variables.
 */
#include "lumeno/fulltext/page_sentence.h"

#include "lumeno/shell/form6.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

bool IsEndCaption(const QString& caption) {
    return caption.endsWith(QLatin1Char('*'));
}

bool EndsInLetter(const QString& caption) {
    if (caption.isEmpty()) {
        return false;
    }
    const QChar last = caption.back().toLower();
    return last >= QLatin1Char('a') && last <= QLatin1Char('z');
}

QString MaskedChinese(const QString& chinese) {
    static const QString kKept = QStringLiteral("。，！？");
    QString mask;
    mask.reserve(chinese.size());
    for (const QChar c : chinese) {
        mask += kKept.contains(c) ? c : QChar(u'■');
    }
    return mask;
}

EndLabelFields ReadEndLabel(const QString& caption, bool british) {
    EndLabelFields fields;
    int from = 0;
    int found = 0;
    for (; found < 7; ++found) {
        const int at = int(caption.indexOf(QLatin1Char('#'), from));
        if (at < 0) {
            break;
        }
        fields.HashPos[found] = at + 1;
        from = at + 1;
    }
    fields.complete = found == 7;
    if (!fields.complete) {
        return fields;
    }
    const auto& p = fields.HashPos;
    // A 1-based "#" position is also the 0-based index of the character after it: in "#你好#5…" the
    // positions 1 and 4 give mid(1, 2), "你好". Adjacent "#" give an empty field.
    auto between = [&caption](int open, int close) { return caption.mid(open, close - open - 1); };
    fields.chinese = between(p[0], p[1]);
    using platform::runtime::val;
    if (british) {
        fields.start = val(between(p[3], p[4]));
        fields.end = val(between(p[4], p[5]));
    } else {
        fields.start = val(between(p[5], p[6]));
        // No "#" closes this field, so its text still carries the final "*".
        fields.end = val(caption.mid(p[6]));
    }
    return fields;
}

EndLabelFields TakeUpEndLabel(const QString& caption, PageSentence& sentence) {
    Form6& main = form6();
    EndLabelFields fields = ReadEndLabel(caption, main.Option3.value());
    if (!fields.complete) {
        return fields;
    }
    // SenScanIndex and SenEndIndex stay as they were; only positions and times change here.
    sentence.HashPos = fields.HashPos;
    sentence.SenStart = fields.start;
    sentence.SenEnd = fields.end;
    main.rv1 = fields.start;
    main.rv2 = fields.end;
    main.kv1 = fields.start;
    main.kv2 = fields.end;
    return fields;
}

int EndLabelFrom(PageLabels& labels, int from) {
    const int last = labels.ubound();
    // Starting at 1 skips member 0 and leaves 0 free to mean none.
    for (int i = std::max(from, 1); i <= last; ++i) {
        if (labels.isLoaded(i) && IsEndCaption(labels(i).caption())) {
            return i;
        }
    }
    return 0;
}

}  // namespace lumeno
