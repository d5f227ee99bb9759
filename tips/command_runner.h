#pragma once

#include <string_view>

#include "tips/workbench.h"

namespace varno {

// Runs a command on a blank screen, then brings the windows back. The tip files are closed for it,
// and open again when they are next needed. How the command fared is not looked at.
void G_RUNPROC(Workbench& bench, std::string_view COMMAND_TEXT);

}  // namespace varno
