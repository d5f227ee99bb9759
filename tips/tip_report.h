#pragma once

#include "tips/workbench.h"

namespace varno {

// Prints a whole file in the order of a key, or the tips that share their key value with the record
// buffer. It opens no window. Ctrl-Esc stops it and other keys are lost. Afterwards the record
// buffer holds the tip last read.
void run_report(Workbench& bench, const TipReport& report);

}  // namespace varno
