// The gaps between words of the automatic word modes: one table for the word-gap list, whose
// items set the gap, and for the start-up, which ticks the item of the stored gap, so that the
// two never disagree.
#pragma once

namespace Didede {

// The gap in milliseconds of each item of the word-gap list, "无间隔" … "60秒". "无间隔" is 10 ms:
// a timer of 0 never fires.
inline constexpr int kWordGaps[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};

}  // namespace Didede
