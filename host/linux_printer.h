#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "host/critical_error.h"
#include "host/printer.h"

namespace varno {

// `target` is a file or device to append to, or "|command" for a command that is given each
// finished job. Nothing is opened or started before something prints. A printer that takes
// nothing for as long as `patience` is off-line.
std::unique_ptr<Printer> make_linux_printer(
    const std::string& target, const CriticalErrors& critical_errors,
    std::chrono::milliseconds patience = std::chrono::seconds(30));

}  // namespace varno
