#include "platform/forms/document_text_p.h"

#include <algorithm>

namespace platform::forms::detail {

// Both conversions copy in one pass: QString::replace moves the rest of the string once per
// batch of matches, which grows with the square of a large file's line count.
QString toDocumentText(const QString& text) {
    if (!text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out.append(QLatin1Char('\n'));
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) {
                ++i;
            }
        } else {
            out.append(c);
        }
    }
    return out;
}

QString fromDocumentText(const QString& plain) {
    const qsizetype breaks = plain.count(QLatin1Char('\n'));
    if (breaks == 0) {
        return plain;
    }
    QString out(plain.size() + breaks, Qt::Uninitialized);
    QChar* to = out.data();
    qsizetype from = 0;
    while (from < plain.size()) {
        qsizetype at = plain.indexOf(QLatin1Char('\n'), from);
        if (at < 0) {
            at = plain.size();
        }
        std::copy(plain.constData() + from, plain.constData() + at, to);
        to += at - from;
        if (at < plain.size()) {
            *to++ = QLatin1Char('\r');
            *to++ = QLatin1Char('\n');
        }
        from = at + 1;
    }
    return out;
}

int textPosToDocument(const QString& plain, int textPos) {
    int text = 0;
    int doc = 0;
    while (doc < plain.size() && text < textPos) {
        text += plain.at(doc) == QLatin1Char('\n') ? 2 : 1;
        ++doc;
    }
    return doc;
}

int documentPosToText(const QString& plain, int docPos) {
    int text = 0;
    for (int i = 0; i < docPos && i < plain.size(); ++i) {
        text += plain.at(i) == QLatin1Char('\n') ? 2 : 1;
    }
    return text + std::max(0, docPos - static_cast<int>(plain.size()));
}

}  // namespace platform::forms::detail
