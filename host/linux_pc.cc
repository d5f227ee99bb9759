/*
 * Builds the parts of the PC from the settings in the environment, hands them to the program and
 * gives back its exit code. One Terminal serves as display, keyboard and speaker, and
 * LinuxInterpreter lends that same terminal to a command while it runs.
 */
#include "host/linux_pc.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "host/child.h"
#include "host/linux_clock.h"
#include "host/linux_files.h"
#include "host/linux_printer.h"
#include "host/settings.h"
#include "host/signals.h"
#include "host/terminal.h"

namespace varno {
namespace {

class LinuxInterpreter final : public Interpreter {
 public:
  LinuxInterpreter(std::string comspec, Terminal& terminal)
      : comspec_(std::move(comspec)), terminal_(terminal) {}

  bool is_named() const override { return !comspec_.empty(); }

  bool run(std::string_view command) override {
    // Ctrl-C now means the command, not us.
    SignalHandlers while_lent;
    // The handler is empty instead of SIG_IGN because an ignored signal stays ignored across exec,
    // while a handled one returns to its default there.
    for (const int signal : {SIGINT, SIGQUIT}) while_lent.set(signal, [](int) {});
    terminal_.lend();
    Child child({comspec_, "/C", std::string(command)});
    child.wait();
    terminal_.take_over();
    // True means only that the command began; its exit status is not passed on.
    return child.was_started();
  }

 private:
  std::string comspec_;
  Terminal& terminal_;
};

std::uint64_t memory_limit() {
  std::uint64_t limit = UINT64_MAX;
  for (const auto resource : {RLIMIT_AS, RLIMIT_DATA}) {
    if (rlimit bounds{}; ::getrlimit(resource, &bounds) == 0) {
      // RLIM_INFINITY is the greatest value, so the minimum needs no special case for it.
      limit = std::min<std::uint64_t>(limit, bounds.rlim_cur);
    }
  }
  return limit;
}

}  // namespace

int run_on_linux(const std::function<int(const Pc&)>& program) {
  if (!Terminal::is_present()) {
    std::fputs("Varno Service Tips needs a terminal as its standard input and output.\n", stderr);
    return EXIT_FAILURE;
  }
  const Settings settings = settings_from_environment();
  const Signals signals;
  // Stands before the files and the printer, which refer to it: what is built later is destroyed
  // first.
  CriticalErrors critical_errors;
  Terminal terminal(settings.palette);
  LinuxClock clock;
  LinuxFiles files(settings, critical_errors);
  const std::unique_ptr<Printer> printer = make_linux_printer(settings.printer, critical_errors);
  LinuxInterpreter interpreter(settings.comspec, terminal);
  return program({.display = terminal,
                  .keyboard = terminal,
                  .speaker = terminal,
                  .clock = clock,
                  .files = files,
                  .printer = *printer,
                  .interpreter = interpreter,
                  .critical_errors = critical_errors,
                  .machine = {.memory = memory_limit()}});
}

}  // namespace varno
