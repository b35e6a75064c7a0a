/*
 * Maps string calls with 1-based positions onto 0-based QString operations. Searches and slices
 * first settle out-of-range arguments by returning 0 or an empty text, then shift the position
 * down by one, and searches shift the result back up. The Compare choice becomes a Qt case flag in
 * one helper that the search, replace, split and compare functions share. Character codes pass
 * through GB18030, with chr decoding bytes and asc encoding them. No state is kept between calls.
 */
#include "platform/runtime/strings.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform::runtime {

namespace {

Qt::CaseSensitivity sensitivity(Compare compare) {
    return compare == Compare::Text ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

}  // namespace

int inStr(int start, const QString& text, const QString& find, Compare compare) {
    // A start one past the end passes this check, but nothing can be found there, so the result is
    // still 0.
    if (start < 1 || start > text.size() + 1) {
        return 0;
    }
    // An empty search text matches at the start itself as long as a character stands there: in
    // "abc", start 2 gives 2 and start 4 gives 0.
    if (find.isEmpty()) {
        return start <= text.size() ? start : 0;
    }
    const qsizetype at = text.indexOf(find, start - 1, sensitivity(compare));
    return at < 0 ? 0 : static_cast<int>(at + 1);
}

int inStr(const QString& text, const QString& find, Compare compare) {
    return inStr(1, text, find, compare);
}

int inStrRev(const QString& text, const QString& find, int start, Compare compare) {
    const int size = static_cast<int>(text.size());
    // The default has to be resolved before the range check. For an empty text it becomes 0, which
    // that check then turns into "not found".
    if (start == -1) {
        start = size;
    }
    if (start < 1 || start > size) {
        return 0;
    }
    if (find.isEmpty()) {
        return start;
    }
    // The match must end by `start`, so this is the last index where it may begin. For "#" in
    // "a#b#c" with start 3 that is index 2; the search backwards hits index 1 and returns 2.
    const int lastBegin = start - static_cast<int>(find.size());
    // lastIndexOf counts a negative index from the end of the text, so a search text too long to
    // fit must leave here.
    if (lastBegin < 0) {
        return 0;
    }
    const qsizetype at = text.lastIndexOf(find, lastBegin, sensitivity(compare));
    return at < 0 ? 0 : static_cast<int>(at + 1);
}

QString mid(const QString& text, int start, int length) {
    if (start < 1 || start > text.size()) {
        return {};
    }
    // Any negative length means "to the end"; a length running past the end is clipped by QString.
    if (length < 0) {
        return text.mid(start - 1);
    }
    return text.mid(start - 1, length);
}

QString left(const QString& text, int length) {
    if (length <= 0) {
        return {};
    }
    return text.left(length);
}

QString right(const QString& text, int length) {
    if (length <= 0) {
        return {};
    }
    return text.right(length);
}

int len(const QString& text) {
    return static_cast<int>(text.size());
}

QString replace(const QString& text, const QString& find, const QString& with, int start, int count,
                Compare compare) {
    // An empty text also leaves here, because the default start 1 already exceeds its size.
    if (start < 1 || start > text.size()) {
        return {};
    }
    QString rest = text.mid(start - 1);
    if (find.isEmpty() || count == 0) {
        return rest;
    }
    const Qt::CaseSensitivity cs = sensitivity(compare);
    QString out;
    out.reserve(rest.size());
    qsizetype from = 0;
    int done = 0;
    // A negative count never satisfies a limit, so the loop then runs until no match is left.
    while (count < 0 || done < count) {
        const qsizetype at = rest.indexOf(find, from, cs);
        if (at < 0) {
            break;
        }
        out += QStringView(rest).mid(from, at - from);
        out += with;
        // The search goes on behind the match in the source and never looks at inserted text, so
        // replacing "a" by "aa" ends.
        from = at + find.size();
        ++done;
    }
    // Adds what follows the last match; without a match `from` is still 0 and the whole rest is
    // copied.
    out += QStringView(rest).mid(from);
    return out;
}

QString trim(const QString& text) {
    return rTrim(lTrim(text));
}

QString lTrim(const QString& text) {
    qsizetype i = 0;
    // QString::trimmed would also remove tabs and line ends, which must stay.
    while (i < text.size() && text.at(i) == u' ') {
        ++i;
    }
    return text.mid(i);
}

QString rTrim(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ') {
        --n;
    }
    return text.left(n);
}

QString lCase(const QString& text) {
    return text.toLower();
}

QString uCase(const QString& text) {
    return text.toUpper();
}

int strComp(const QString& a, const QString& b, Compare compare) {
    const int c = QString::compare(a, b, sensitivity(compare));
    // QString::compare promises only the sign of its result, so it is narrowed to -1, 0 or 1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QStringList split(const QString& text, const QString& delimiter, int limit, Compare compare) {
    QStringList pieces;
    if (text.isEmpty() || limit == 0) {
        return pieces;
    }
    if (delimiter.isEmpty() || limit == 1) {
        pieces << text;
        return pieces;
    }
    const Qt::CaseSensitivity cs = sensitivity(compare);
    qsizetype from = 0;
    // Stops one piece short of the limit, because the remainder becomes the last piece: "a#b#c"
    // with limit 2 cuts off "a" and leaves "b#c".
    while (limit < 0 || pieces.size() < limit - 1) {
        const qsizetype at = text.indexOf(delimiter, from, cs);
        if (at < 0) {
            break;
        }
        pieces << text.mid(from, at - from);
        from = at + delimiter.size();
    }
    // Runs even when nothing is left, so a text ending in the delimiter gets a final empty piece.
    pieces << text.mid(from);
    return pieces;
}

QString join(const QStringList& pieces, const QString& delimiter) {
    return pieces.join(delimiter);
}

QString chr(int code) {
    // Brings the signed codes from asc back to their byte pair: -20319 becomes 0xB0A1.
    code &= 0xFFFF;
    if (code < 0x80) {
        return QString(QChar(static_cast<char16_t>(code)));
    }
    QByteArray bytes;
    // The lead byte goes first, and only for codes above 255; a zero byte in front would decode as
    // a character of its own.
    if (code > 0xFF) {
        bytes.append(static_cast<char>(code >> 8));
    }
    bytes.append(static_cast<char>(code & 0xFF));
    QStringDecoder decoder("GB18030");
    const QString s = decoder.decode(bytes);
    // The bytes must give exactly one UTF-16 unit without an error; a lone lead byte, for example,
    // ends up as "?".
    if (decoder.hasError() || s.size() != 1 || s.at(0) == QChar::ReplacementCharacter) {
        return QStringLiteral("?");
    }
    return s;
}

QString chrW(int code) {
    return QString(QChar(static_cast<char16_t>(code & 0xFFFF)));
}

int asc(const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    const char16_t c = text.at(0).unicode();
    if (c < 0x80) {
        return c;
    }
    QStringEncoder encoder("GB18030");
    const QByteArray bytes = encoder.encode(QStringView(text).left(1));
    // GB18030 uses four bytes for characters outside its double-byte range, and those have no
    // 16-bit code.
    if (bytes.size() != 2) {
        return '?';
    }
    const int code =
        (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
    // Narrowing to 16 bits makes codes from 0x8000 up negative: 0xB0A1 is 45217, and 45217 - 65536
    // is -20319.
    return static_cast<qint16>(code);
}

int ascW(const QString& text) {
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

QString space(int count) {
    return count > 0 ? QString(count, u' ') : QString();
}

QString stringOf(int count, QChar ch) {
    return count > 0 ? QString(count, ch) : QString();
}

QString stringOf(int count, const QString& text) {
    return text.isEmpty() ? QString() : stringOf(count, text.at(0));
}

}  // namespace platform::runtime
