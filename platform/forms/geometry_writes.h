// How many position and size changes of controls have reached a widget in this process, for
// measuring a layout's cost against the toolkit's own (the benchmarks print it).
#pragma once

#include <QtGlobal>

namespace platform::forms {

quint64 geometryWrites();

}  // namespace platform::forms
