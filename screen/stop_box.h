// Tells the user one line, and asks whether to carry on.
#pragma once

#include <optional>
#include <string_view>

#include "base/picture.h"
#include "screen/console.h"
#include "screen/help.h"

namespace varno {

// Each call returns if the user goes on, and ends the program with exit code 0 if not.
class StopBox {
 public:
  StopBox(Console& console, Help& help) : console_(console), help_(help) {}

  void stop_program(std::optional<Value> message = {});
  void stop_for_ctrl_break() { show("Ctrl-Break"); }

  // Where the procedures let a break in.
  void check_break() {
    if (console_.take_ctrl_break()) stop_for_ctrl_break();
  }

 private:
  void show(std::string_view message);
  bool user_goes_on();

  Console& console_;
  Help& help_;
};

}  // namespace varno
