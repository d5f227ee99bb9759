// From the command line to the main menu, and back.
#pragma once

#include <span>
#include <string_view>

#include "host/pc.h"
#include "tips/declarations.h"

namespace varno {

// Runs the program to its end, whichever way that comes, and gives the exit code.
int PROGRAM_ENTRY(const Pc& pc, const Program& program, std::string_view command_tail = {});

// The same on this terminal, for `main`.
int run_from_command_line(const Program& program, std::span<char*> arguments);

}  // namespace varno
