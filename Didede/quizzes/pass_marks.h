// The pass marks of a test in the lesson's study-list entry, written when a test is taken again.
#pragma once

namespace Didede {

class Form1;

// A test taken again after a complete pass (its pass icon `icon` shown), outside an exam: one
// pass mark more in its study-list field `field`, saved with the study list.
void countFinishedPass(Form1& f, int field, int icon);

// The "再次测试" link of the test panel whose pass icon is `icon` placed right after that icon,
// which follows the pass label: at its own place in the panel it stood far from the pass it
// restarts. The ordering places its link with the rest of its results row.
void placeRetestLink(Form1& f, int icon);

}  // namespace Didede
