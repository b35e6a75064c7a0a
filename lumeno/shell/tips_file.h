// TipsFile: the usage tips of one study mode, "\help\<n>.knt" below the program folder, read by
// the tips window (lumeno::Form10). The program never writes these files.
//
// The text is "$", tip 1, "$", tip 2, "$", ..., tip N, "$": it begins and ends with "$", every tip
// lies between two neighbouring "$" and holds none, a tip may be empty or span lines. A text that
// does not begin and end with "$", or holds no tip, is damaged: it counts no tip. Every scan stops
// at the end of the text.
#pragma once

#include <QString>
#include <QStringList>

namespace lumeno {

// The tips file of help index `helpIndex`: "\help\<helpIndex>.knt".
QString TipsFilePath(int helpIndex);
// Reads the plain text of a tips file (plain or RTF); false and "" when it cannot be read.
bool ReadTipsFile(int helpIndex, QString* text);

// True when `text` begins and ends with "$" and holds at least one tip.
bool IsWellFormedTips(const QString& text);
// The number of tips: the number of "$" minus one; 0 for a damaged text.
int CountTips(const QString& text);
// The 1-based position of the first "$" after position `after` (0: from the start); 0 when
// there is none.
int NextTipMark(const QString& text, int after);
// The 1-based position of the last "$" at or before position `atOrBefore`; 0 when there is none.
int PreviousTipMark(const QString& text, int atOrBefore);
// The text strictly between the "$" at `start` and the one at `end` (1-based; "" when end is not
// after start).
QString TipBetween(const QString& text, int start, int end);
// Every tip in order; empty for a damaged text.
QStringList TipsOf(const QString& text);

}  // namespace lumeno
