#pragma once

#include "host/critical_error.h"
#include "screen/console.h"

namespace varno {

// Describes the fault and waits for R, A or, for a device only, I. There is no help here, and
// Ctrl-Break has to wait.
CriticalErrors::Answer ask_about_critical_error(Console& console, const CriticalError& error);

}  // namespace varno
