// Helpers for the few tests that run on the real clock and the real media engine: turning the
// event loop until something holds, and a generated tone to play.
#pragma once

#include <QByteArray>
#include <functional>

namespace platform::testing {

// Runs the real event loop in slices of `sliceMs` until `done` holds or `limitMs` passes;
// returns whether it held. The limit is a generous upper bound, never a timing assertion.
bool pumpUntil(const std::function<bool()>& done, int limitMs = 30000, int sliceMs = 5);

// `seconds` of a 440 Hz sine at `rate` Hz as mono 16-bit little-endian PCM.
QByteArray sinePcm(int seconds, int rate = 22050, int amplitude = 6000);

}  // namespace platform::testing
