#include "platform/forms/document_text_p.h"

#include <algorithm>

namespace platform::forms::detail {

QString toDocumentText(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QString fromDocumentText(const QString& plain) {
    QString out = plain;
    out.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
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
