// The ways out of a program that do not lead through the return of its main procedure.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "base/error.h"

namespace varno {

inline constexpr int exit_code_end = 255;  // every end but the next
inline constexpr int exit_code_quit = 0;   // the user quit from the stop box

// Thrown to unwind to the end steps, once the user has been told whatever there is to tell.
struct ProgramEnd {
  int exit_code = exit_code_end;
};

struct FatalError {
  ErrorCode code = ErrorCode::None;
  std::string place{};  // the open file that failed, else the label of the failed step
  DosError dos_error{};
};

// Where the lower layers take an error that they cannot hand back to their caller.
class FatalPath {
 public:
  using Reporter = std::function<void(const FatalError&)>;

  explicit FatalPath(Reporter report) : report_(std::move(report)) {}

  // Reports before it unwinds, so that the report sees the files still open.
  [[noreturn]] void halt(const FatalError& error) const {
    report_(error);
    throw ProgramEnd{};
  }

 private:
  Reporter report_;
};

}  // namespace varno
