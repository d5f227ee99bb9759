#pragma once

#include <string_view>

namespace varno {

// The command interpreter that COMSPEC names.
class Interpreter {
 public:
  virtual ~Interpreter() = default;

  virtual bool is_named() const = 0;

  // Lends the screen and the keyboard to "/C command" until it ends. False when the interpreter
  // could not be started; how the command fared is not told.
  virtual bool run(std::string_view command) = 0;
};

}  // namespace varno
