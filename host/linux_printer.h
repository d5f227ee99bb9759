#pragma once

#include <memory>
#include <string>

#include "host/critical_error.h"
#include "host/printer.h"

namespace varno {

// `target` is a file or device to append to, or "|command" for a command that is given each
// finished job. Nothing is opened or started before something prints.
std::unique_ptr<Printer> make_linux_printer(const std::string& target,
                                            const CriticalErrors& critical_errors);

}  // namespace varno
