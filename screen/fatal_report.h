// The texts of the fatal path. Every line ends in CR LF.
#pragma once

#include <string>

#include "base/fatal_error.h"
#include "base/open_file_list.h"
#include "host/pc.h"

namespace varno {

// Four lines, for the halt window and the dump: when, where, the error, and what DOS last said.
std::string fatal_report(const FatalError& error, const Moment& now, const Machine& machine);

// What follows the report in the dump: the machine and the open files.
std::string dump_details(const Machine& machine, const OpenFileList& open_files);

}  // namespace varno
