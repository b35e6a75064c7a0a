// The record two neighbouring sentences make when they are merged into one.
#pragma once

#include <QString>
#include <optional>

namespace Didede::lessons {

// The merge of the earlier record `first` with the later record `second`: the first's word tokens,
// a blank token (unless one stands there already), the second's tokens; the two Chinese texts
// joined by one blank; the first's start and the second's end; the two notes joined; then thirteen
// empty fields. Scores, study marks and the key-sentence mark of both are dropped. Nothing when
// either record lacks one of its first five "#" (a damaged record is never merged).
std::optional<QString> mergedRecord(const QString& first, const QString& second);

}  // namespace Didede::lessons
