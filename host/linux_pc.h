#pragma once

#include <functional>

#include "host/pc.h"

namespace varno {

// Runs `program` on the PC that the environment describes and gives its exit code. Without a
// terminal it says so on standard error and runs nothing.
int run_on_linux(const std::function<int(const Pc&)>& program);

}  // namespace varno
