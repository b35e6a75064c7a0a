#include "platform/files/profile.h"

#include <sys/stat.h>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMutex>
#include <memory>
#include <optional>

#include "platform/files/file_changes.h"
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

// A name as the case-insensitive comparison of names sees it: blanks around it removed, each
// character case-folded, so that equal keys mean names that match.
QString foldedName(QStringView name) {
    const QStringView t = trimmedView(name);
    QString folded;
    folded.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        char32_t c = t[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(t[i], t[i + 1]);
            ++i;
        }
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            folded += QChar(QChar::highSurrogate(f));
            folded += QChar(QChar::lowSurrogate(f));
        } else {
            folded += QChar(static_cast<char16_t>(f));
        }
    }
    return folded;
}

// A profile text split into lines once, with the first block of each section found by name in
// constant time, and the first line of each key in it too once the section was looked into. The
// lines point into `text`.
class ParsedProfile {
  public:
    explicit ParsedProfile(QString source) : text_(std::move(source)) {
        lines_ = splitLines(text_);
        int current = -1;  // the section whose first block we are in, or -1
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            const QStringView name = sectionName(lines_[i]);
            if (!name.isNull()) {
                const QString folded = foldedName(name);
                current = -1;
                if (!sectionIndex_.contains(folded)) {
                    current = static_cast<int>(sections_.size());
                    sectionIndex_.insert(folded, current);
                    sections_.append(Section{i, i + 1, std::nullopt});
                }
                continue;
            }
            if (current < 0) {
                continue;
            }
            if (!trimmedView(lines_[i]).isEmpty()) {
                sections_[current].contentEnd = i + 1;
            }
        }
    }
    ParsedProfile(const ParsedProfile&) = delete;
    ParsedProfile& operator=(const ParsedProfile&) = delete;

    const QList<QStringView>& lines() const { return lines_; }

    // The value of a key (see readProfileString); `found` tells whether the key exists.
    QString value(const QString& section, const QString& key, bool* found) const {
        const qsizetype at = keyLine(sectionOf(section), key);
        *found = at >= 0;
        if (at < 0) {
            return QString();
        }
        QStringView raw;
        keyName(lines_[at], &raw);
        return cleanValue(raw);
    }

    // The text with every entry set in turn, as setting them one by one would leave it: a key
    // already there has its line replaced, a missing key is added at the end of its section's
    // content, a missing section is added at the end of the file. One pass over the lines.
    QString withValues(const QList<ProfileEntry>& entries) const {
        struct Added {
            QStringList lines;
            QHash<QString, qsizetype> keys;  // folded key → index into lines
            void set(const QString& foldedKey, const QString& line) {
                const auto it = keys.constFind(foldedKey);
                if (it != keys.constEnd()) {
                    lines[*it] = line;
                } else {
                    keys.insert(foldedKey, lines.size());
                    lines.append(line);
                }
            }
        };
        QHash<qsizetype, QString> replaced;              // line index → new line
        QHash<int, Added> addedTo;                       // existing section → keys added to it
        QList<std::pair<QString, Added>> sectionsAdded;  // header line, keys
        QHash<QString, qsizetype> sectionAddedIndex;     // folded name → index into sectionsAdded
        for (const ProfileEntry& e : entries) {
            const QString line = trimmedView(e.key).toString() + u'=' + singleLine(e.value);
            const QString foldedKey = foldedName(e.key);
            const int section = sectionOf(e.section);
            if (section >= 0) {
                const qsizetype at = keyLine(section, e.key);
                if (at >= 0) {
                    replaced.insert(at, line);
                } else {
                    addedTo[section].set(foldedKey, line);
                }
                continue;
            }
            const QString foldedSection = foldedName(e.section);
            auto it = sectionAddedIndex.constFind(foldedSection);
            if (it == sectionAddedIndex.constEnd()) {
                it = sectionAddedIndex.insert(foldedSection, sectionsAdded.size());
                sectionsAdded.append({u'[' + trimmedView(e.section).toString() + u']', Added{}});
            }
            sectionsAdded[*it].second.set(foldedKey, line);
        }

        QHash<qsizetype, int> addAfter;  // last content line + 1 → section with keys to add
        for (auto it = addedTo.constBegin(); it != addedTo.constEnd(); ++it) {
            addAfter.insert(sections_[it.key()].contentEnd, it.key());
        }
        QString out;
        out.reserve(text_.size() + 64);
        const auto appendLine = [&out](QStringView line) {
            out += line;
            out += QLatin1String("\r\n");
        };
        for (qsizetype i = 0; i <= lines_.size(); ++i) {
            const auto add = addAfter.constFind(i);
            if (add != addAfter.constEnd()) {
                for (const QString& line : addedTo[*add].lines) {
                    appendLine(line);
                }
            }
            if (i < lines_.size()) {
                const auto r = replaced.constFind(i);
                appendLine(r != replaced.constEnd() ? QStringView(*r) : lines_[i]);
            }
        }
        for (const auto& [header, added] : sectionsAdded) {
            appendLine(header);
            for (const QString& line : added.lines) {
                appendLine(line);
            }
        }
        return out;
    }

  private:
    struct Section {
        qsizetype header;
        qsizetype contentEnd;  // one past its last non-blank line
        // Folded key → first line of that key in the section's first block; made on the first
        // lookup in the section, so that sections never asked about cost no more than their lines.
        mutable std::optional<QHash<QString, qsizetype>> keys;
    };

    int sectionOf(const QString& section) const {
        return sectionIndex_.value(foldedName(section), -1);
    }

    qsizetype keyLine(int section, const QString& key) const {
        if (section < 0) {
            return -1;
        }
        const Section& sec = sections_[section];
        QMutexLocker lock(&keysMutex_);
        if (!sec.keys) {
            QHash<QString, qsizetype> keys;
            for (qsizetype i = sec.header + 1; i < lines_.size(); ++i) {
                if (!sectionName(lines_[i]).isNull()) {
                    break;
                }
                const QStringView k = keyName(lines_[i], nullptr);
                if (k.isNull()) {
                    continue;
                }
                const QString folded = foldedName(k);
                if (!keys.contains(folded)) {  // the first line of a key wins
                    keys.insert(folded, i);
                }
            }
            sec.keys = std::move(keys);
        }
        return sec.keys->value(foldedName(key), -1);
    }

    QString text_;
    QList<QStringView> lines_;
    QList<Section> sections_;
    QHash<QString, int> sectionIndex_;  // folded name → its first block
    mutable QMutex keysMutex_;
};

// Profile files read and parsed, kept while neither this layer nor anyone else changed them, so
// that a burst of reads (every setting at a window's load) reads and decodes a file once.
class ProfileCache {
  public:
    enum class State { Missing, Unreadable, Read };

    // The parsed text of the file at `path`, read again only when it changed; null when it is
    // missing or cannot be read (`state` says which).
    std::shared_ptr<const ParsedProfile> get(const QString& path, State* state) {
        const QString real = resolve(path);
        Stamp stamp;
        if (real.isEmpty() || !stampOf(real, &stamp)) {
            *state = State::Missing;
            return nullptr;
        }
        QMutexLocker lock(&mutex_);
        stamp.changeCount = internal::filesChangeCount();
        for (qsizetype i = 0; i < entries_.size(); ++i) {
            if (entries_[i].real == real) {
                if (entries_[i].stamp == stamp) {
                    entries_.move(i, 0);  // most recently used first
                    *state = State::Read;
                    return entries_.front().parsed;
                }
                entries_.removeAt(i);
                break;
            }
        }
        lock.unlock();
        QString text;
        if (!readTextFile(path, &text)) {
            *state = fileExists(path) ? State::Unreadable : State::Missing;
            return nullptr;
        }
        auto parsed = std::make_shared<const ParsedProfile>(std::move(text));
        lock.relock();
        entries_.prepend(Entry{real, stamp, parsed});
        if (entries_.size() > kMaxFiles) {
            entries_.removeLast();
        }
        *state = State::Read;
        return parsed;
    }

  private:
    // What tells a file's content apart without reading it: its identity, size and time of last
    // change (a save by rename makes a new file), and this layer's own changes since.
    struct Stamp {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 seconds = 0;
        qint64 nanoseconds = 0;
        quint64 changeCount = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        QString real;
        Stamp stamp;
        std::shared_ptr<const ParsedProfile> parsed;
    };
    // Settings files are few and small; a few large ones are held at most.
    static constexpr qsizetype kMaxFiles = 4;

    static bool stampOf(const QString& real, Stamp* stamp) {
        struct stat info {};
        if (::stat(QFile::encodeName(real).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
            return false;
        }
        stamp->device = info.st_dev;
        stamp->inode = info.st_ino;
        stamp->size = info.st_size;
        stamp->seconds = info.st_mtim.tv_sec;
        stamp->nanoseconds = info.st_mtim.tv_nsec;
        return true;
    }

    QMutex mutex_;
    QList<Entry> entries_;
};

ProfileCache& profileCache() {
    static ProfileCache cache;
    return cache;
}

}  // namespace

namespace profile_text {

QString value(const QString& text, const QString& section, const QString& key, bool* found) {
    bool exists = false;
    const QString v = ParsedProfile(text).value(section, key, &exists);
    if (found != nullptr) {
        *found = exists;
    }
    return v;
}

QString withValue(const QString& text, const QString& section, const QString& key,
                  const QString& value) {
    return withValues(text, {ProfileEntry{section, key, value}});
}

QString withValues(const QString& text, const QList<ProfileEntry>& entries) {
    return ParsedProfile(text).withValues(entries);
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
    ProfileCache::State state;
    QString result = defaultValue;
    if (const auto parsed = profileCache().get(path, &state)) {
        bool found = false;
        const QString v = parsed->value(section, key, &found);
        if (found) {
            result = v;
        }
    }
    return bufferSize > 0 ? cutToBytes(result, bufferSize) : result;
}

bool writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value) {
    return writeProfileStrings(path, {ProfileEntry{section, key, value}});
}

bool writeProfileStrings(const QString& path, const QList<ProfileEntry>& entries) {
    for (const ProfileEntry& e : entries) {
        if (!usableNames(e.section, e.key)) {
            return false;
        }
    }
    ProfileCache::State state;
    const auto parsed = profileCache().get(path, &state);
    // An existing file that cannot be read is not replaced by a file holding only these keys.
    if (state == ProfileCache::State::Unreadable) {
        return false;
    }
    const QString text =
        parsed ? parsed->withValues(entries) : ParsedProfile(QString()).withValues(entries);
    return writeTextFile(path, text);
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
    ProfileCache::State state;
    const auto parsed = profileCache().get(path, &state);
    QStringList names;
    if (!parsed) {
        return names;
    }
    for (const QStringView& l : parsed->lines()) {
        const QStringView n = sectionName(l);
        if (!n.isNull()) {
            names << n.toString();
        }
    }
    return names;
}

QStringList profileKeys(const QString& path, const QString& section) {
    ProfileCache::State state;
    const auto parsed = profileCache().get(path, &state);
    QStringList keys;
    if (!parsed) {
        return keys;
    }
    const QList<QStringView>& lines = parsed->lines();
    const SectionSpan span = findSection(lines, section);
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
