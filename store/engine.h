#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/fatal_error.h"
#include "base/open_file_list.h"
#include "host/clock.h"
#include "host/files.h"

namespace varno {

// What all tip files of a program share.
struct Engine {
  Files& files;
  const Clock& clock;
  OpenFileList& open_files;
  const FatalPath& fatal_path;
  ErrorCode& error_code;  // of the last operation

  // What a rebuild may use for sorting before it turns to a spill file.
  std::size_t sort_memory = std::size_t{32} << 20;

  std::string_view step{};    // names a failure that no open file can be blamed for
  DosError last_dos_error{};  // goes into the report of a fatal error

  ErrorCode note(DosError error) {
    if (error) last_dos_error = error;
    return error.code;
  }

  [[noreturn]] void halt(ErrorCode code) const { halt(code, std::string(step)); }
  [[noreturn]] void halt(ErrorCode code, const std::string& place) const {
    fatal_path.halt({code, place, last_dos_error});
  }
  void halt_on(ErrorCode code) const {
    if (code != ErrorCode::None) halt(code);
  }
};

// Reading or writing this much at a time makes the calls themselves cost next to nothing.
inline constexpr std::size_t bulk_size = std::size_t{256} << 10;

}  // namespace varno
