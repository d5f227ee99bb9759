// The halt window and the eight lines of text that it keeps for the whole run.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "screen/console.h"
#include "screen/help.h"

namespace varno {

class HaltLog {
 public:
  HaltLog(Console& console, Help& help) : console_(console), help_(help) {}

  // Waits for a key after every eighth line, so that none scrolls away unseen.
  void add(std::string_view text);

  // Shows the log until a key is pressed, if it holds text that the user has not seen.
  void confirm();

 private:
  static constexpr std::size_t line_count = 8;

  void end_line();

  Console& console_;
  Help& help_;
  std::array<std::string, line_count> lines_;  // text goes into the last
  std::size_t line_ends_ = 0;
  bool unconfirmed_ = false;
};

}  // namespace varno
