// Signals become flags that the program looks at when it is ready to.
#pragma once

#include <chrono>
#include <csignal>
#include <optional>
#include <utility>
#include <vector>

namespace varno {

// Replaces the handlers of some signals for as long as it lives.
class SignalHandlers {
 public:
  SignalHandlers() = default;
  ~SignalHandlers();
  SignalHandlers(const SignalHandlers&) = delete;
  SignalHandlers& operator=(const SignalHandlers&) = delete;

  // The signal interrupts a system call that sleeps.
  void set(int signal, void (*handler)(int));

  // `last_words` runs before a crash kills the program, unless a debugging tool watches for it.
  void set_for_crashes(void (*last_words)(int));

 private:
  void replace(int signal, void (*handler)(int), int flags);

  std::vector<std::pair<int, struct sigaction>> replaced_;
};

// Catches the requests to end and to repaint, and lets no failed write kill the program.
class Signals {
 public:
  Signals();

  static bool end_requested();
  static bool take_repaint_request();

  // Sleeps until `descriptor` can be read, a request is made or the limit passes.
  static void wait_for_input(int descriptor, std::optional<std::chrono::milliseconds> limit);

 private:
  SignalHandlers handlers_;
};

}  // namespace varno
