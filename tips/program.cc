/*
 * Takes a run from the command line to its exit code. The machine and the arguments are checked
 * before the workbench exists and before the display is taken, so a refusal goes to standard
 * output. After that the tip files are opened and the main menu runs. A `ProgramEnd` thrown on the
 * way is caught and becomes the exit code, and the closing steps run whether the menu returned or
 * was cut short by one.
 */
#include "tips/program.h"

#include <new>
#include <optional>
#include <string>

#include "base/dos_path.h"
#include "host/linux_pc.h"
#include "tips/menu.h"
#include "tips/workbench.h"

namespace varno {
namespace {

constexpr std::uint64_t memory_needed = std::uint64_t{4} << 20;
constexpr int too_many_arguments = 19;
constexpr int status_row = screen_rows;

// Blanks and commas part arguments, and two commas in a row hold an empty one.
int count_arguments(std::string_view tail) {
  const auto parts = [](char c) { return c == ' ' || c == ','; };
  int count = 0;
  char previous = ' ';
  for (const char c : tail) {
    // `previous` starts as a blank, so a word at the very start counts. "a,,b" gives 3: one for
    // each word and one for the second comma. "a, ,b" gives 2, because the blank keeps the commas
    // from being neighbours.
    if (c == ',' ? previous == ',' : !parts(c) && parts(previous)) ++count;
    previous = c;
  }
  return count;
}

std::optional<std::string> refusal(const Machine& machine, std::string_view command_tail) {
  if (machine.dos_major < 2) return "Must be DOS Version 2.00 or greater";
  if (machine.memory < memory_needed) return "Not enough memory to run";
  // The limit itself is refused, so 18 arguments are the most that pass.
  if (count_arguments(command_tail) >= too_many_arguments) {
    return "Too many arguments on the command line!";
  }
  return std::nullopt;
}

void announce(Console& console, const std::string& text) {
  console.write_at(status_row, 1, centred(text, screen_columns));
  console.flush();
}

void open_tip_file(Screen& screen, TipFile& file) {
  Console& console = screen.console;
  const std::string name(base_name(file.declaration().path));
  announce(console, "OPENING FILE: " + name);
  const ErrorCode error = file.open();
  // This stands before the switch so that a break is dealt with before a file is created or
  // rebuilt.
  screen.stop_box.check_break();
  switch (error) {
    case ErrorCode::None: break;
    case ErrorCode::FileNotFound: file.create(); break;
    case ErrorCode::KeyFileMustBeRebuilt:
      // The colours are reversed for the rebuilding notice only, and both they and the status row
      // are put back before the next file is announced.
      console.set_text_colour(black, light_grey);
      announce(console, "REBUILDING KEY FILES FOR " + name);
      file.build();
      console.set_text_colour(light_grey, black);
      console.clear_area(status_row);
      break;
    default: {
      // There is no going on without the file: only quitting leaves this box.
      const std::string message = (name + ": ").append(error_text(error));
      while (true) screen.stop_box.stop_program(message);
    }
  }
}

void G_OPENFILES(Workbench& bench) {
  for (TipFile& file : bench.tip_files) open_tip_file(bench.screen, file);
  bench.screen.console.clear_area();
}

void main_procedure(Workbench& bench, const Program& program) {
  Console& console = bench.screen.console;
  console.set_text_colour(light_grey, black);
  console.clear_area();
  bench.screen.help.set_help(program.help_file);
  G_OPENFILES(bench);
  console.set_text_colour();
  run_menu(bench, program.main_menu);
}

// Gives the exit code if `step` ended the program.
template <class Step>
std::optional<int> until_program_end(Workbench& bench, Step step) {
  // An empty result means that `step` ran to its end. Exceptions other than the two caught here
  // pass through.
  try {
    step();
    return std::nullopt;
  } catch (const ProgramEnd& end) {
    return end.exit_code;
  } catch (const std::bad_alloc&) {
    // Reporting does not end the program, so the exit code has to be given here as well.
    bench.report_fatal_error({ErrorCode::InsufficientMemory});
    return exit_code_end;
  }
}

// A break or an Abort in one of these cuts only that one short.
void end_steps(Workbench& bench) {
  for (TipFile& file : bench.tip_files) until_program_end(bench, [&] { file.close(); });
  // This comes after the closing, which can itself add to the halt log, and before the display is
  // given back, while the screen can still show the messages.
  until_program_end(bench, [&] { bench.screen.halt_log.confirm(); });
  bench.screen.console.place_cursor({status_row, 1});
  bench.screen.console.flush();
  bench.pc.display.give_back();
}

}  // namespace

int PROGRAM_ENTRY(const Pc& pc, const Program& program, std::string_view command_tail) {
  if (const auto message = refusal(pc.machine, command_tail)) {
    pc.display.write_standard_output("\r\n" + *message + "\r\n");
    return exit_code_end;
  }
  Workbench bench(pc, program);
  pc.display.take_over();
  const auto exit_code = until_program_end(bench, [&] { main_procedure(bench, program); });
  end_steps(bench);
  // Leaving the main menu normally gives no code, and `exit_code_end` stands in for it.
  return exit_code.value_or(exit_code_end);
}

int run_from_command_line(const Program& program, std::span<char*> arguments) {
  std::string tail;
  // The arguments are joined with blanks and parted again by `count_arguments`, so one that holds
  // a blank counts as two.
  for (std::size_t i = 1; i < arguments.size(); ++i) tail.append(" ").append(arguments[i]);
  return run_on_linux([&](const Pc& pc) { return PROGRAM_ENTRY(pc, program, tail); });
}

}  // namespace varno
