// How many position and size changes were made to controls that have a widget in this process
// (a hidden graphical control's widget takes them when it shows), for measuring a layout's cost
// against the toolkit's own (the benchmarks print it).
#pragma once

#include <QtGlobal>

namespace platform::forms {

quint64 geometryWrites();

}  // namespace platform::forms
