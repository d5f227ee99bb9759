/*
 * Builds the state that a run shares and leads errors to the user. A fatal error goes to the halt
 * log and the dump, and control returns. A critical error is put to the user at once, and Abort
 * throws `ProgramEnd`.
 */
#include "tips/workbench.h"

#include <algorithm>

#include "screen/critical_error_window.h"
#include "screen/fatal_report.h"

namespace varno {

Workbench::Workbench(const Pc& machine, const Program& program)
    : pc(machine),
      fatal_path([this](const FatalError& error) { report_fatal_error(error); }),
      screen(pc, fatal_path),
      engine{pc.files, pc.clock, open_files, fatal_path, error_code},
      tip_files{TipFile(engine, program.first_file), TipFile(engine, program.second_file)} {
  // This only lowers the limit: a machine with 4 MiB gives sorting at most 512 KiB.
  engine.sort_memory = std::min<std::uint64_t>(engine.sort_memory, pc.machine.memory / 8);
  pc.critical_errors.install([this](const CriticalError& error) {
    const CriticalErrors::Answer answer = ask_about_critical_error(screen.console, error);
    if (answer == CriticalErrors::Answer::Abort) throw ProgramEnd{};
    return answer;
  });
}

TipFile& Workbench::file(const FileDeclaration& declaration) {
  // A prefix that is not the first file's gives the second file, without a check.
  return tip_files[tip_files[0].declaration().prefix == declaration.prefix ? 0 : 1];
}

void Workbench::close_tip_files() {
  for (TipFile& tip_file : tip_files) tip_file.close();
}

Key Workbench::accept(std::initializer_list<Key> armed) {
  screen.keys.arm_keys();
  for (const Key key : armed) screen.keys.arm_keys(key);
  screen.windows.ACCEPT();
  // A break is dealt with before the caller sees the key.
  screen.stop_box.check_break();
  return screen.keys.last_key();
}

void Workbench::report_fatal_error(const FatalError& error) {
  const std::string report = fatal_report(error, pc.clock.now(), pc.machine);
  screen.halt_log.add(report);
  pc.files.append_to_dump(report + dump_details(pc.machine, open_files));
}

}  // namespace varno
