#include "common/headwords.h"

namespace common {

using platform::runtime::Compare;

namespace {

const QChar kOpen = QLatin1Char('$');
const QChar kPhoneticOpen = QLatin1Char('[');
const QChar kPhoneticClose = QLatin1Char(']');

// The text comparison of the string functions compares code units folded one by one (a low
// surrogate folded together with the high surrogate before it), so a headword matches a word
// ignoring case exactly when their folded forms are equal. A unit of a surrogate pair folds only
// together with its partner, so text holding surrogates is kept out of the folded index and such
// keys are scanned for (see WordDictionaryIndex::find).
QString folded(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // ASCII folds to lower case; everything else as the string functions fold it.
        if (c < 0x80) {
            to[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
        } else {
            to[i] = QChar(QChar::toCaseFolded(c));
        }
    }
    return out;
}

bool hasSurrogate(QStringView text) {
    for (QChar c : text) {
        if (c.isSurrogate()) {
            return true;
        }
    }
    return false;
}

// The key that find() of an entry looks for can only be answered from the index when it is a
// headword: no "$" and no "[" inside it.
bool isPlainHeadword(QStringView headword) {
    return !headword.contains(kOpen) && !headword.contains(kPhoneticOpen);
}

thread_local HeadwordIndex t_sharedIndex;

}  // namespace

int FindHeadword(const QString& text, const QString& headword, Compare compare) {
    t_sharedIndex.sync(text);
    return t_sharedIndex.find(headword, compare);
}

int ScanForHeadword(const QString& text, const QString& headword, Compare compare) {
    return platform::runtime::inStr(text, kOpen + headword + kPhoneticOpen, compare);
}

EntryParts SplitEntry(QStringView entry) {
    EntryParts parts;
    const qsizetype open = entry.indexOf(kPhoneticOpen);
    const qsizetype close = entry.indexOf(kPhoneticClose);
    parts.headword = (open < 0 ? entry : entry.left(open)).toString();
    if (open >= 0 && close > open) {
        parts.phonetic = entry.mid(open + 1, close - open - 1).toString();
    }
    parts.meaning = (close < 0 ? entry : entry.mid(close + 1)).toString();
    return parts;
}

void HeadwordIndex::sync(const QString& text) {
    if (!built_ || text.constData() != text_.constData() || text.size() != text_.size()) {
        rebuild(text);
    }
}

void HeadwordIndex::rebuild(const QString& text) {
    text_ = text;
    built_ = true;
    exact_.clear();
    folded_.clear();
    // Folding the whole text once keeps every folded headword at its own position, so both
    // indexes hold views and the rebuild allocates nothing per entry.
    foldedText_ = folded(text_);
    const QStringView all(text_);
    const qsizetype size = all.size();
    const qsizetype entries = all.count(kOpen);
    exact_.reserve(entries);
    folded_.reserve(entries);
    qsizetype at = all.indexOf(kOpen);
    while (at >= 0) {
        // The headword runs from after the "$" to the first "[" of the entry; an entry whose
        // first "[" does not come before the next "$" can never be found.
        qsizetype stop = at + 1;
        while (stop < size && all[stop] != kPhoneticOpen && all[stop] != kOpen) {
            ++stop;
        }
        if (stop < size && all[stop] == kPhoneticOpen) {
            const QStringView headword = all.mid(at + 1, stop - at - 1);
            const int position = int(at) + 1;
            // Only the first entry of a headword is ever found (positions start at 1, so 0 is a
            // headword not seen yet).
            int& exact = exact_[headword];
            if (exact == 0) {
                exact = position;
            }
            if (!hasSurrogate(headword)) {
                int& fold = folded_[QStringView(foldedText_).mid(at + 1, stop - at - 1)];
                if (fold == 0) {
                    fold = position;
                }
            }
        }
        at = stop < size && all[stop] == kOpen ? stop : all.indexOf(kOpen, stop);
    }
}

int HeadwordIndex::find(const QString& headword, Compare compare) const {
    // A key that holds "$" or "[" spans more than a headword; a case-blind key with surrogate
    // pairs folds in context. Both are rare and answered by the plain scan.
    if (!isPlainHeadword(headword) || (compare == Compare::Text && hasSurrogate(headword))) {
        return ScanForHeadword(text_, headword, compare);
    }
    if (compare == Compare::Binary) {
        return exact_.value(QStringView(headword), 0);
    }
    const QString key = folded(headword);
    return folded_.value(QStringView(key), 0);
}

}  // namespace common
