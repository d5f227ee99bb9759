#include "tips/command_runner.h"

namespace varno {
namespace {

constexpr std::size_t longest_command = 122;

// False when nothing could be started.
bool RUN(Workbench& bench, std::string_view command) {
  Interpreter& interpreter = bench.pc.interpreter;
  if (!interpreter.is_named()) return false;
  bench.close_tip_files();
  bench.screen.console.flush();
  return interpreter.run(trim_line(command).substr(0, longest_command));
}

}  // namespace

void G_RUNPROC(Workbench& bench, std::string_view COMMAND_TEXT) {
  Console& console = bench.screen.console;
  const WindowDeclaration blank;
  const auto guard = bench.screen.windows.open_window(blank);
  console.place_cursor({screen_rows, 1});
  const bool started = RUN(bench, COMMAND_TEXT);
  console.hide_cursor();
  // A backup that never started must not look like one that succeeded.
  if (!started) bench.screen.stop_box.stop_program("BAD COMMAND GIVEN TO RUN");
}

}  // namespace varno
