// Private to platform/forms: multi-line text as the programs see it and as Qt holds it. The
// programs see CR LF line ends (as the original boxes gave them) while Qt's documents hold "\n";
// positions convert between the two forms.
#pragma once

#include <QString>
#include <vector>

class QTextDocument;

namespace platform::forms::detail {

QString toDocumentText(const QString& text);
QString fromDocumentText(const QString& plain);
int textPosToDocument(const QString& plain, int textPos);
int documentPosToText(const QString& plain, int docPos);

// Long paragraphs. Qt lays a paragraph (a block) out whole before it shows any of it, in time
// that grows faster than its length when it has few places to break; a short paragraph is laid
// out only when it comes into view. So a paragraph longer than kLongParagraph characters is shown
// as blocks of at most kLongParagraph, each continuing the one before it: a soft break, which is
// no line end of the text. The programs never see soft breaks: documentPlain() shows them as
// kSoftBreak, which fromDocumentText() drops and the position conversions count as nothing.
inline constexpr int kLongParagraph = 2000;
inline constexpr char16_t kSoftBreak = 0xFDD0;  // a noncharacter: never in a text
// `plain` ("\n" paragraph ends) with the soft breaks that cut its long paragraphs; `softBlocks`
// gets the numbers of the blocks that continue the block before them (ascending).
QString withSoftBreaks(const QString& plain, std::vector<int>* softBlocks);
// Marks the blocks of `doc` numbered in `softBlocks` as continuing the block before them (after
// `doc` was given the text withSoftBreaks made).
void markSoftBlocks(QTextDocument* doc, const std::vector<int>& softBlocks);
// The plain text of `doc` (paragraph ends "\n") with each soft break as kSoftBreak.
QString documentPlain(const QTextDocument* doc);
// `text` of `doc` (one character per document position, paragraph separators included) without
// the characters at its soft breaks.
QString withoutSoftBreaks(const QTextDocument* doc, QString text);

}  // namespace platform::forms::detail
