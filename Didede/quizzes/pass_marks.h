// The pass marks of a test in the lesson's study-list entry, written when a test is taken again.
#pragma once

namespace Didede {

class Form1;

// A test taken again after a complete pass (its pass icon `icon` shown), outside an exam: one
// pass mark more in its study-list field `field`, saved with the study list.
void countFinishedPass(Form1& f, int field, int icon);

}  // namespace Didede
