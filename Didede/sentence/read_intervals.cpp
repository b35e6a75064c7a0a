/*
 * Turns an after-read interval code into its menu item and back, and a menu item into timer
 * milliseconds. An entry's position in the code table is its item number, so reordering the table
 * changes what the menu items mean.
 */
#include "Didede/sentence/read_intervals.h"

#include <array>

#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

constexpr std::array<double, 14> kCodes = {10,    1000,  2000,  3000,  5000,  10000,  20000,
                                           30000, 60000, 70000, 80000, 90000, 100000, 110000};
// Items 9 to 13: multiples of the sentence length.
constexpr std::array<double, 5> kLengthFactors = {0.5, 1.0, 1.5, 2.0, 3.0};
constexpr int kFirstLengthItem = 9;
constexpr int kShortestInterval = 10;
constexpr int kLongestInterval = 65535;

}  // namespace

std::optional<int> intervalMenuItem(double code) {
    for (int item = 0; item < static_cast<int>(kCodes.size()); ++item) {
        if (kCodes[static_cast<size_t>(item)] == code) {
            return item;
        }
    }
    return std::nullopt;
}

int intervalCode(int item) {
    return static_cast<int>(kCodes.at(static_cast<size_t>(item)));
}

int afterReadInterval(int item, double readInterval) {
    if (item < kFirstLengthItem) {
        return static_cast<int>(kCodes.at(static_cast<size_t>(item)));
    }
    // Item 11 with a sentence of 2001 ms gives 1.5 * 2001 = 3001.5, which rounds to the even 3002.
    const double ms = platform::runtime::roundHalfEven(
        kLengthFactors.at(static_cast<size_t>(item - kFirstLengthItem)) * readInterval);
    // Written as a negation so that NaN also ends here and never reaches the cast to int.
    if (!(ms > 0)) {
        return kShortestInterval;
    }
    return ms > kLongestInterval ? kLongestInterval : static_cast<int>(ms);
}

}  // namespace Didede
