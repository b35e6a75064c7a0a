// The original language's runtime in one include: string functions, number reading and text,
// rounding, Variant, dates, the timer and random numbers. See the single headers for details.
#pragma once

#include "platform/runtime/clock.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"
#include "platform/runtime/variant.h"
