// Headword search in an entry text "$" headword "[" phonetic "]" meaning "$" headword ..., shared
// by both programs' word dictionaries.
//
// A headword's entry is the first occurrence of "$" + headword + "[", compared exactly or
// ignoring letter case. FindHeadword answers exactly as that plain scan (ScanForHeadword) would,
// but from an index of the first entry of each headword, exact and case-folded. The index belongs
// to the calling thread and is rebuilt (time linear in the text) the first time a text is looked
// up after it changed; telling whether the text changed costs nothing, so callers pass their text
// at every call and keep nothing.
//
// SplitEntry cuts one entry into its three parts: only the entry's first "[" and first "]" count.
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <optional>

#include "platform/runtime/strings.h"

namespace common {

// The 1-based position in `text` of the first "$" + headword + "[", compared exactly or ignoring
// letter case; 0 when there is none. Answered from the calling thread's index.
int FindHeadword(const QString& text, const QString& headword, platform::runtime::Compare compare);
// The same answer from a plain scan of the text (the reference the index is checked against).
int ScanForHeadword(const QString& text, const QString& headword,
                    platform::runtime::Compare compare);

// The parts of one entry (its text without the "$" around it).
struct EntryParts {
    QString headword;                 // before the first "[" (the whole text when there is none)
    std::optional<QString> phonetic;  // between the first "[" and the first "]"; nullopt when
                                      // there is no "[" or no "]" after it
    QString meaning;                  // after the first "]" (the whole text when there is none)
};
// Splits `entry` (headword "[" phonetic "]" meaning) at its first "[" and its first "]".
EntryParts SplitEntry(QStringView entry);

// The index of the first entry per headword of one text, exact and case-folded. FindHeadword keeps
// one per thread; tests and benchmarks may make their own.
class HeadwordIndex {
  public:
    // Makes the index describe `text`; rebuilds only when `text` is not the text it describes
    // (a constant-time check: the index keeps a shared copy of the text it describes).
    void sync(const QString& text);
    // Rebuilds the index for `text` (time linear in its size).
    void rebuild(const QString& text);
    // FindHeadword for the text the index describes.
    int find(const QString& headword, platform::runtime::Compare compare) const;

  private:
    QString text_;
    QString foldedText_;  // text_ folded unit by unit: same length, same positions
    bool built_ = false;
    QHash<QStringView, int> exact_;   // views into text_
    QHash<QStringView, int> folded_;  // views into foldedText_
};

}  // namespace common
