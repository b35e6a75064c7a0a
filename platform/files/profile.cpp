#include "platform/files/profile.h"

#include <QList>

#include "platform/files/paths.h"
#include "platform/files/text_codec.h"
#include "platform/files/text_file.h"

namespace platform::files {

namespace {

QList<QStringView> splitLines(const QString& text) {
    QList<QStringView> lines;
    const QStringView all(text);
    qsizetype from = 0;
    while (from < all.size()) {
        qsizetype end = from;
        while (end < all.size() && all[end] != u'\n' && all[end] != u'\r') {
            ++end;
        }
        lines << all.mid(from, end - from);
        if (end < all.size() && all[end] == u'\r' && end + 1 < all.size() &&
            all[end + 1] == u'\n') {
            from = end + 2;
        } else {
            from = end + 1;
        }
    }
    return lines;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView trimmedView(QStringView v) {
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && isBlank(v[b])) {
        ++b;
    }
    while (e > b && isBlank(v[e - 1])) {
        --e;
    }
    return v.mid(b, e - b);
}

// The section name of a "[name]" line, or a null view when the line is no section header.
QStringView sectionName(QStringView line) {
    const QStringView t = trimmedView(line);
    if (t.isEmpty() || t[0] != u'[') {
        return {};
    }
    const qsizetype close = t.indexOf(u']');
    if (close < 0) {
        return {};
    }
    const QStringView name = trimmedView(t.mid(1, close - 1));
    return name.isNull() ? QStringView(u"") : name;
}

// The key of a "key=value" line (a null view when there is no "=").
QStringView keyName(QStringView line, QStringView* value) {
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) {
        return {};
    }
    if (value != nullptr) {
        *value = line.mid(eq + 1);
    }
    const QStringView key = trimmedView(line.left(eq));
    return key.isNull() ? QStringView(u"") : key;
}

bool sameName(QStringView a, const QString& b) {
    return a.compare(trimmedView(b), Qt::CaseInsensitive) == 0;
}

QString cleanValue(QStringView raw) {
    QStringView v = trimmedView(raw);
    if (v.size() >= 2 && v.front() == u'"' && v.back() == u'"') {
        v = v.mid(1, v.size() - 2);
    }
    return v.toString();
}

QString cutToBytes(const QString& value, int bufferSize) {
    const int maxBytes = bufferSize - 1;
    if (maxBytes <= 0) {
        return {};
    }
    const QByteArray bytes = encodeGb18030(value);
    if (bytes.size() <= maxBytes) {
        return value;
    }
    // Keep whole characters only: count them forward until the limit.
    int used = 0;
    qsizetype i = 0;
    while (i < value.size()) {
        qsizetype step = value[i].isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
        const int size = static_cast<int>(encodeGb18030(QStringView(value).mid(i, step)).size());
        if (used + size > maxBytes) {
            break;
        }
        used += size;
        i += step;
    }
    return value.left(i);
}

// Where a section lies in the lines: header index, and one past its last non-blank line.
struct SectionSpan {
    qsizetype header = -1;
    qsizetype contentEnd = -1;
};

SectionSpan findSection(const QList<QStringView>& lines, const QString& section) {
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView name = sectionName(lines[i]);
        if (name.isNull()) {
            if (span.header >= 0 && !trimmedView(lines[i]).isEmpty()) {
                span.contentEnd = i + 1;
            }
            continue;
        }
        if (span.header >= 0) {
            break;
        }
        if (sameName(name, section)) {
            span.header = i;
            span.contentEnd = i + 1;
        }
    }
    return span;
}

qsizetype findKey(const QList<QStringView>& lines, const SectionSpan& span, const QString& key,
                  QStringView* value) {
    if (span.header < 0) {
        return -1;
    }
    for (qsizetype i = span.header + 1; i < lines.size(); ++i) {
        if (!sectionName(lines[i]).isNull()) {
            break;
        }
        const QStringView k = keyName(lines[i], value);
        if (!k.isNull() && sameName(k, key)) {
            return i;
        }
    }
    return -1;
}

QString joinLines(const QList<QStringView>& lines) {
    QString out;
    for (const QStringView& l : lines) {
        out += l;
        out += QLatin1String("\r\n");
    }
    return out;
}

// Names that a profile line can hold and give back: a section without "]" or line breaks, a key
// without "=" or line breaks that does not look like a section header.
bool usableNames(const QString& section, const QString& key) {
    const QStringView s = trimmedView(section);
    const QStringView k = trimmedView(key);
    if (k.isEmpty() || k.startsWith(u'[') || k.contains(u'=') || k.contains(u'\r') ||
        k.contains(u'\n')) {
        return false;
    }
    return !s.contains(u']') && !s.contains(u'\r') && !s.contains(u'\n');
}

QString singleLine(const QString& value) {
    QString v = value;
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    return v;
}

}  // namespace

namespace profile_text {

QString value(const QString& text, const QString& section, const QString& key, bool* found) {
    const QList<QStringView> lines = splitLines(text);
    QStringView raw;
    const qsizetype at = findKey(lines, findSection(lines, section), key, &raw);
    if (found != nullptr) {
        *found = at >= 0;
    }
    return at >= 0 ? cleanValue(raw) : QString();
}

QString withValue(const QString& text, const QString& section, const QString& key,
                  const QString& value) {
    QList<QStringView> lines = splitLines(text);
    const QString line = trimmedView(key).toString() + u'=' + singleLine(value);
    const SectionSpan span = findSection(lines, section);
    if (span.header < 0) {
        const QString header = u'[' + trimmedView(section).toString() + u']';
        QString out = joinLines(lines);
        out += header + QLatin1String("\r\n") + line + QLatin1String("\r\n");
        return out;
    }
    const qsizetype at = findKey(lines, span, key, nullptr);
    if (at >= 0) {
        lines[at] = line;
    } else {
        lines.insert(span.contentEnd, line);
    }
    return joinLines(lines);
}

QString withoutKey(const QString& text, const QString& section, const QString& key) {
    QList<QStringView> lines = splitLines(text);
    const qsizetype at = findKey(lines, findSection(lines, section), key, nullptr);
    if (at < 0) {
        return text;
    }
    lines.removeAt(at);
    return joinLines(lines);
}

}  // namespace profile_text

QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue, int bufferSize) {
    QString text;
    bool found = false;
    QString result = defaultValue;
    if (readTextFile(path, &text)) {
        const QString v = profile_text::value(text, section, key, &found);
        if (found) {
            result = v;
        }
    }
    return bufferSize > 0 ? cutToBytes(result, bufferSize) : result;
}

bool writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value) {
    if (!usableNames(section, key)) {
        return false;
    }
    QString text;
    // An existing file that cannot be read is not replaced by a file holding one key.
    if (!readTextFile(path, &text) && fileExists(path)) {
        return false;
    }
    return writeTextFile(path, profile_text::withValue(text, section, key, value));
}

bool removeProfileKey(const QString& path, const QString& section, const QString& key) {
    QString text;
    if (!readTextFile(path, &text)) {
        return true;
    }
    const QString changed = profile_text::withoutKey(text, section, key);
    return changed == text || writeTextFile(path, changed);
}

QStringList profileSections(const QString& path) {
    QString text;
    readTextFile(path, &text);
    QStringList names;
    for (const QStringView& l : splitLines(text)) {
        const QStringView n = sectionName(l);
        if (!n.isNull()) {
            names << n.toString();
        }
    }
    return names;
}

QStringList profileKeys(const QString& path, const QString& section) {
    QString text;
    readTextFile(path, &text);
    const QList<QStringView> lines = splitLines(text);
    const SectionSpan span = findSection(lines, section);
    QStringList keys;
    if (span.header < 0) {
        return keys;
    }
    for (qsizetype i = span.header + 1; i < lines.size(); ++i) {
        if (!sectionName(lines[i]).isNull()) {
            break;
        }
        const QStringView k = keyName(lines[i], nullptr);
        if (!k.isNull()) {
            keys << k.toString();
        }
    }
    return keys;
}

}  // namespace platform::files
