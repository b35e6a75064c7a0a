// The DPI factor both programs multiply their twip layout by: 1440 / dots-per-inch / 15, which is
// exactly 1 at the usual 96 logical dpi (Qt scales to the physical display itself).
#pragma once

namespace common {

// The factor for a logical dpi value; 1 for a value that is not positive.
double dpiFactor(double logicalDpi);
// The factor for the primary screen's logical horizontal dpi (1 without a screen).
double screenDpiFactor();

}  // namespace common
