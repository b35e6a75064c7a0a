// The median of `runs` timings of a step, in milliseconds: the figure the benchmark programs print
// beside their baselines. A step that takes an int is told which run it is.
#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <type_traits>
#include <vector>

#include "bench/smoke.h"

namespace bench {

template <class Step>
double medianMs(int runs, Step step) {
    runs = runsOr1(runs);
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if constexpr (std::is_invocable_v<Step&, int>) {
            step(i);
        } else {
            step();
        }
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace bench
