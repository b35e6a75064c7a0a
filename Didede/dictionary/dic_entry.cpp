#include "Didede/dictionary/dic_entry.h"

#include <QStringView>
#include <utility>

#include "platform/files/paths.h"

namespace Didede::dictionary {

namespace {

const QString kWordClosing = QStringLiteral("]]></单词>");
const QString kBlockEnd = QStringLiteral("</单词块>");
const QString kItemEnd = QStringLiteral("</单词项>");
constexpr int kKeptLineFeeds = 101;

// The structure tags removed before formatting, in their order.
constexpr const char16_t* kRemovedTags[] = {
    u"</例句>",     u"<例句>",      u"<单词项>",     u"<基本词义>",    u"</单词项>",
    u"</基本词义>", u"</习惯用语>", u"</词性变化>",  u"<单词音标>",    u"</单词音标>",
    u"<单词块>",    u"</单词块>",   u"<单词解释块>", u"</单词解释块>", u"</常用词组>",
};

// The inline codes and what they become, in their order.
constexpr const char16_t* kInlineCodes[][2] = {
    {u"(&I{", u"（"}, {u"})", u"）"}, {u"&D", u""}, {u"&B", u""}, {u"[&X{", u"["}, {u"}]", u"]"},
};

}  // namespace

QString dicOpening(const char16_t* name) {
    return QLatin1Char('<') + QString::fromUtf16(name) + QStringLiteral("><![CDATA[");
}

QString dicClosing(const char16_t* name) {
    return QStringLiteral("]]></") + QString::fromUtf16(name) + QLatin1Char('>');
}

QString dicEntryFile(const QString& word) {
    // A word names one file in its letter's folder, never a way out of it.
    if (!platform::files::isSafeComponent(word) || word.contains(QLatin1String(".."))) {
        return QString();
    }
    return QStringLiteral("\\Dic\\") + word.front() + QLatin1Char('\\') + word +
           QStringLiteral(".txt");
}

QString dicEntryBlock(const QString& text, const QString& word) {
    const qsizetype p = text.indexOf(QLatin1Char('[') + word + kWordClosing);
    // Without the word's own block the first block: the end is sought from the start.
    const qsizetype from = p < 0 ? 0 : p + 1;
    const qsizetype q = text.indexOf(kBlockEnd, from);
    if (q < 0) {
        return text;
    }
    return text.mid(from, q - from);
}

QString dicEntryText(QString text) {
    // 1. The 101st line feed, counted on the block as it came.
    qsizetype lineFeeds = 0;
    qsizetype limit = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\n') && ++lineFeeds == kKeptLineFeeds) {
            limit = i + 1;
        }
    }
    // 2. The head: one character before the headword's tag stays.
    const qsizetype head = text.indexOf(dicOpening(kDicHeadword));
    if (head >= 1) {
        text.remove(0, head - 1);
    }
    // 3. A long entry ends after its last whole item within the first 101 lines.
    if (lineFeeds > kKeptLineFeeds) {
        text.truncate(limit);
        const qsizetype lastItemEnd = text.lastIndexOf(kItemEnd);
        if (lastItemEnd >= 0) {
            text.truncate(lastItemEnd);
        }
    }
    // 4. The structure tags and the inline codes.
    for (const char16_t* tag : kRemovedTags) {
        text.remove(QString::fromUtf16(tag));
    }
    for (const auto& [code, shown] : kInlineCodes) {
        text.replace(QString::fromUtf16(code), QString::fromUtf16(shown));
    }
    // 5. At most one blank line anywhere.
    QString out;
    out.reserve(text.size());
    qsizetype run = 0;
    for (const QChar c : std::as_const(text)) {
        if (c == QLatin1Char('\n')) {
            if (++run > 2) {
                continue;
            }
        } else {
            run = 0;
        }
        out.append(c);
    }
    return out;
}

QString builtDicEntry(const QString& word, const QString& phonetic, const QString& meaning) {
    const QString crlf = QStringLiteral("\r\n");
    QString entry = crlf + word + crlf + crlf + QLatin1Char(' ');
    if (!phonetic.isEmpty()) {
        entry += phonetic + crlf;
    }
    return entry + crlf + meaning;
}

}  // namespace Didede::dictionary
