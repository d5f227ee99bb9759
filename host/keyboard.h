#pragma once

#include <chrono>
#include <optional>

#include "base/key.h"

namespace varno {

// The keyboard buffer, and the two breaks that overtake it.
class Keyboard {
 public:
  using TimeLimit = std::optional<std::chrono::milliseconds>;

  enum class CtrlBreak { Watch, Ignore };
  enum class Wake { Key, CtrlBreak, SystemBreak, Timeout };

  virtual ~Keyboard() = default;

  // Sleeps until there is something to tell. It takes no key and clears no flag.
  virtual Wake wait(TimeLimit limit, CtrlBreak ctrl_break) = 0;

  // The oldest key in the buffer, or `Key::None`. Neither call sleeps.
  virtual Key peek() = 0;
  virtual Key take() = 0;

  // Drops every key that has been pressed so far. The breaks stay.
  virtual void discard_keys() = 0;

  // Whether Ctrl-Break was pressed since the last call.
  virtual bool take_ctrl_break() = 0;

  // Whether the operating system wants the program to end. Once true, it stays true.
  virtual bool system_break() const = 0;
};

}  // namespace varno
