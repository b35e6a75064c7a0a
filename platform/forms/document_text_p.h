// Private to platform/forms: multi-line text as the programs see it and as Qt holds it. The
// programs see CR LF line ends (as the original boxes gave them) while Qt's documents hold "\n";
// positions convert between the two forms.
#pragma once

#include <QString>

namespace platform::forms::detail {

QString toDocumentText(const QString& text);
QString fromDocumentText(const QString& plain);
int textPosToDocument(const QString& plain, int textPos);
int documentPosToText(const QString& plain, int docPos);

}  // namespace platform::forms::detail
