// `PROGRAM --only=NAME N`: one side of a same-run pair run N times after the set-up and nothing
// else, so that an instruction count under callgrind (collecting only around that side) sees it
// alone.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

// Whether the arguments ask for one side: then `side` (named `name`) or else `other` (named
// `otherName`) has run N times and a line "NAME x N" is begun on standard output, for the caller
// to end with what it landed on.
template <class Side, class Other>
bool runOnlyOneSide(int argc, char** argv, const char* name, Side side, const char* otherName,
                    Other other) {
    if (argc < 3 || std::strncmp(argv[1], "--only=", 7) != 0) {
        return false;
    }
    const bool named = std::strcmp(argv[1] + 7, name) == 0;
    const int runs = std::max(1, std::atoi(argv[2]));
    for (int i = 0; i < runs; ++i) {
        named ? side() : other();
    }
    std::printf("%s x %d", named ? name : otherName, runs);
    return true;
}

}  // namespace bench
