#include "platform/forms/document_text_p.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QVariant>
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
            // CR LF gives one break and a lone CR gives one too, so "a\r\nb\rc" becomes "a\nb\nc".
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) {
                ++i;
            }
        } else {
            out.append(c);
        }
    }
    return out;
}

namespace {

// The block state that marks a block continuing the paragraph before it.
constexpr int kSoftBlockState = 0x50F7B10C;
// The document property telling that a document holds soft breaks (most never do).
constexpr char kHasSoftBlocks[] = "platformSoftBlocks";

bool hasSoftBlocks(const QTextDocument* doc) {
    return doc->property(kHasSoftBlocks).toBool();
}

// Where a long paragraph at [from, end) of `text` is cut: at most kLongParagraph characters on,
// after a blank when one lies in the last tenth, never inside a surrogate pair.
qsizetype softCut(const QString& text, qsizetype from, qsizetype end) {
    qsizetype cut = std::min(end, from + kLongParagraph);
    if (cut == end) {
        return cut;
    }
    // p is a cut position and p - 1 the character before it, so the blank stays at the end of the
    // earlier block. From 0 the search tries 2000 down to 1801.
    for (qsizetype p = cut; p > cut - kLongParagraph / 10; --p) {
        if (text.at(p - 1) == QLatin1Char(' ')) {
            return p;
        }
    }
    // Stepping back one still leaves a block of 1999 characters, so the caller's loop always
    // advances.
    if (text.at(cut - 1).isHighSurrogate()) {
        --cut;
    }
    return cut;
}

}  // namespace

QString withSoftBreaks(const QString& plain, std::vector<int>* softBlocks) {
    softBlocks->clear();
    // Most texts have no long paragraph: one scan tells, and they are given as they are.
    bool anyLong = false;
    for (qsizetype from = 0; from < plain.size();) {
        qsizetype end = plain.indexOf(QLatin1Char('\n'), from);
        if (end < 0) {
            end = plain.size();
        }
        if (end - from > kLongParagraph) {
            anyLong = true;
            break;
        }
        from = end + 1;
    }
    if (!anyLong) {
        return plain;
    }
    QString out;
    // The reserve is an estimate: cuts made early at a blank can add more breaks than this, and
    // the string then grows.
    out.reserve(plain.size() + plain.size() / kLongParagraph + 1);
    int block = 0;
    for (qsizetype from = 0; from <= plain.size();) {
        qsizetype end = plain.indexOf(QLatin1Char('\n'), from);
        if (end < 0) {
            end = plain.size();
        }
        qsizetype at = from;
        for (;;) {
            const qsizetype cut = softCut(plain, at, end);
            out.append(QStringView(plain).mid(at, cut - at));
            at = cut;
            if (at >= end) {
                break;
            }
            out.append(QLatin1Char('\n'));
            // A first paragraph of 4500 characters without blanks becomes blocks 0, 1 and 2 of
            // 2000, 2000 and 500 characters; 1 and 2 are listed, and the next paragraph starts
            // block 3.
            softBlocks->push_back(++block);
        }
        if (end >= plain.size()) {
            break;
        }
        out.append(QLatin1Char('\n'));
        ++block;
        from = end + 1;
    }
    return out;
}

void markSoftBlocks(QTextDocument* doc, const std::vector<int>& softBlocks) {
    // Written for an empty list too, so a document given new text loses the flag of its former
    // one.
    doc->setProperty(kHasSoftBlocks, !softBlocks.empty());
    if (softBlocks.empty()) {
        return;
    }
    auto next = softBlocks.begin();
    int number = 0;
    for (QTextBlock b = doc->begin(); b.isValid() && next != softBlocks.end();
         b = b.next(), ++number) {
        // Blocks and list are walked together once, which works only because the numbers ascend.
        if (number == *next) {
            b.setUserState(kSoftBlockState);
            ++next;
        }
    }
}

QString withoutSoftBreaks(const QTextDocument* doc, QString text) {
    if (!hasSoftBlocks(doc)) {
        return text;
    }
    std::vector<qsizetype> at;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // The separator that opens a block sits just before its position; the first block has
        // none, so it is passed over even if marked.
        if (b.userState() == kSoftBlockState && b.position() > 0) {
            at.push_back(b.position() - 1);
        }
    }
    if (at.empty()) {
        return text;
    }
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype p : at) {
        if (p < from || p >= text.size()) {
            continue;
        }
        out.append(QStringView(text).mid(from, p - from));
        from = p + 1;
    }
    out.append(QStringView(text).mid(from));
    return out;
}

QString documentPlain(const QTextDocument* doc) {
    QString plain = doc->toPlainText();
    if (!hasSoftBlocks(doc)) {
        return plain;
    }
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.userState() == kSoftBlockState && b.position() > 0 &&
            b.position() - 1 < plain.size()) {
            // Replacing the character instead of removing it keeps the length, so indexes into the
            // result remain document positions.
            plain[b.position() - 1] = QChar(kSoftBreak);
        }
    }
    return plain;
}

QString fromDocumentText(const QString& plain) {
    if (plain.contains(QChar(kSoftBreak))) {
        QString hard = plain;
        hard.remove(QChar(kSoftBreak));
        // Recurses once at most, as no soft break is left.
        return fromDocumentText(hard);
    }
    const qsizetype breaks = plain.count(QLatin1Char('\n'));
    if (breaks == 0) {
        return plain;
    }
    // Each "\n" grows by one character, so the size is exact and the loop below fills all of it:
    // "a\nb" needs 3 + 1.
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
    // Stops at the first document position that reaches textPos, so a position at a soft break
    // lands before it. In "a\nb", 2 (between CR and LF) gives 2, after the break; a position past
    // the end gives the text's size.
    while (doc < plain.size() && text < textPos) {
        const QChar c = plain.at(doc);
        text += c == QLatin1Char('\n') ? 2 : c == QChar(kSoftBreak) ? 0 : 1;
        ++doc;
    }
    return doc;
}

int documentPosToText(const QString& plain, int docPos) {
    int text = 0;
    for (int i = 0; i < docPos && i < plain.size(); ++i) {
        const QChar c = plain.at(i);
        text += c == QLatin1Char('\n') ? 2 : c == QChar(kSoftBreak) ? 0 : 1;
    }
    // Positions past the end count one each instead of being clamped: in "a\nb", 2 gives 3 and 5
    // gives 4 + 2 = 6.
    return text + std::max(0, docPos - static_cast<int>(plain.size()));
}

}  // namespace platform::forms::detail
