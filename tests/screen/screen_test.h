#pragma once

#include <gmock/gmock.h>

#include "screen/screen.h"
#include "tests/support/memory_pc.h"

namespace varno {

struct ScreenRig {
  // Runs `step` with these keys to come. Gives its exit code if the program ended, as it does when
  // the step wants more keys than there are.
  std::optional<int> run(std::string_view keys, const std::function<void()>& step) {
    pc.type(keys);
    try {
      step();
      return std::nullopt;
    } catch (const ProgramEnd& end) {
      return end.exit_code;
    }
  }

  // False if input still waits after the last key.
  bool accept(std::string_view keys) {
    return !run(keys, [this] { windows.ACCEPT(); });
  }

  // Makes `pc` show the screen as it is now.
  const MemoryPc& look() {
    run("", [this] { console.wait_for_key(); });
    return pc;
  }

  MemoryPc pc;
  FatalError fatal;
  FatalPath fatal_path{[this](const FatalError& error) { fatal = error; }};
  Screen screen{pc.pc, fatal_path};
  Console& console = screen.console;
  Windows& windows = screen.windows;
};

struct ScreenTest : testing::Test, ScreenRig {};

}  // namespace varno
