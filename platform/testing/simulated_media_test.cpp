#include "platform/testing/simulated_media.h"

#include <gtest/gtest.h>

#include "platform/testing/virtual_clock.h"

namespace platform::testing {
namespace {

TEST(SimulatedMedia, Placeholder) {
    SUCCEED();
}

}  // namespace
}  // namespace platform::testing
