#pragma once

#include <string_view>

#include "base/error.h"

namespace varno {

// Passes bytes on unchanged. A printer that is not ready raises a critical error inside the call.
class Printer {
 public:
  virtual ~Printer() = default;

  virtual DosError write(std::string_view bytes) = 0;

  // What was written since the last call is one finished piece of work.
  virtual void finish_job() = 0;
};

}  // namespace varno
