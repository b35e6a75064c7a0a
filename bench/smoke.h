// The test suite runs every benchmark program once with BENCH_SMOKE=1 in its environment, so that
// a program that hangs or crashes fails the run: each repetition count drops to one, the data the
// programs make shrink, and the figures printed then mean nothing.
#pragma once

#include <cstdlib>

namespace bench {

inline bool smoke() {
    const char* value = std::getenv("BENCH_SMOKE");
    return value != nullptr && *value != '\0' && *value != '0';
}

// `runs`, or one in a smoke run.
inline int runsOr1(int runs) {
    return smoke() ? 1 : runs;
}

// The size a measurement is taken at, or a small one in a smoke run: the smoke run only has to
// show that every step still runs to its end.
inline int sizeOr(int full, int small) {
    return smoke() ? small : full;
}

}  // namespace bench
