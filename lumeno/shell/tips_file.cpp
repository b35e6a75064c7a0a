/*
 * Finds and cuts out the tips of a text by the 1-based positions of its "$" marks, with 0 for no
 * mark. A mark's 1-based position is also the 0-based index of the character after it, and the
 * scans and the cutting rely on that.
 */
#include "lumeno/shell/tips_file.h"

#include <algorithm>

#include "common/text_files.h"

namespace lumeno {

namespace {

const QChar kMark = QLatin1Char('$');

}  // namespace

QString TipsFilePath(int helpIndex) {
    return QStringLiteral("\\help\\") + QString::number(helpIndex) + QStringLiteral(".knt");
}

bool ReadTipsFile(int helpIndex, QString* text) {
    return common::readTextFile(TipsFilePath(helpIndex), text);
}

bool IsWellFormedTips(const QString& text) {
    // The size test turns away a lone "$", which would be both first and last character.
    return text.size() >= 2 && text.front() == kMark && text.back() == kMark;
}

int CountTips(const QString& text) {
    return IsWellFormedTips(text) ? int(text.count(kMark)) - 1 : 0;
}

int NextTipMark(const QString& text, int after) {
    if (after < 0 || after >= text.size()) {
        return 0;
    }
    return int(text.indexOf(kMark, after)) + 1;
}

int PreviousTipMark(const QString& text, int atOrBefore) {
    if (atOrBefore < 1) {
        return 0;
    }
    const int from = std::min(atOrBefore, int(text.size())) - 1;
    return int(text.lastIndexOf(kMark, from)) + 1;
}

QString TipBetween(const QString& text, int start, int end) {
    if (start < 1 || end <= start || end > text.size()) {
        return QString();
    }
    // In "$A$BC$" the marks 3 and 6 give mid(3, 2), which is "BC".
    return text.mid(start, end - start - 1);
}

QStringList TipsOf(const QString& text) {
    QStringList tips;
    if (!IsWellFormedTips(text)) {
        return tips;
    }
    // Each closing mark opens the next tip; after the last mark NextTipMark gives 0 and the loop
    // ends.
    for (int start = 1, end = NextTipMark(text, start); end != 0;
         start = end, end = NextTipMark(text, start)) {
        tips << TipBetween(text, start, end);
    }
    return tips;
}

}  // namespace lumeno
