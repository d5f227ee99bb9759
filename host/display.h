#pragma once

#include <string_view>

#include "base/frame.h"

namespace varno {

class Display {
 public:
  virtual ~Display() = default;

  // Between these two calls the screen and the keyboard are the program's.
  virtual void take_over() = 0;
  virtual void give_back() = 0;

  virtual bool is_monochrome() const = 0;
  virtual void show(const Frame& frame) = 0;

  // Plain text for the user while the screen is not the program's.
  virtual void write_standard_output(std::string_view text) = 0;
};

}  // namespace varno
