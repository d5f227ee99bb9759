#include "host/signals.h"

#include <sys/select.h>

namespace varno {
namespace {

volatile std::sig_atomic_t end_flag = 0;
volatile std::sig_atomic_t repaint_flag = 0;

}  // namespace

SignalHandlers::~SignalHandlers() {
  for (const auto& [signal, action] : replaced_) ::sigaction(signal, &action, nullptr);
}

void SignalHandlers::set(int signal, void (*handler)(int)) { replace(signal, handler, 0); }

void SignalHandlers::set_for_crashes(void (*last_words)(int)) {
  for (const int signal : {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV}) {
    struct sigaction present {};
    ::sigaction(signal, nullptr, &present);
    if (present.sa_handler == SIG_DFL) replace(signal, last_words, static_cast<int>(SA_RESETHAND));
  }
}

void SignalHandlers::replace(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  struct sigaction previous {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  ::sigaction(signal, &action, &previous);
  replaced_.emplace_back(signal, previous);
}

Signals::Signals() {
  end_flag = 0;
  repaint_flag = 0;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU}) {
    handlers_.set(signal, [](int) { end_flag = 1; });
  }
  for (const int signal : {SIGWINCH, SIGCONT}) handlers_.set(signal, [](int) { repaint_flag = 1; });
  // Caught rather than ignored, so that the commands we start get the usual behaviour back.
  for (const int signal : {SIGPIPE, SIGXFSZ}) handlers_.set(signal, [](int) {});
}

bool Signals::end_requested() { return end_flag != 0; }

bool Signals::take_repaint_request() {
  if (repaint_flag == 0) return false;
  repaint_flag = 0;
  return true;
}

void Signals::wait_for_input(int descriptor, std::optional<std::chrono::milliseconds> limit) {
  // Signals are held back between the look at the flags and the sleep, or one could slip between.
  sigset_t all;
  sigset_t usual;
  ::sigfillset(&all);
  ::sigprocmask(SIG_BLOCK, &all, &usual);
  if (end_flag == 0 && repaint_flag == 0) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(descriptor, &readable);
    const auto milliseconds = limit ? limit->count() : 0;
    const timespec timeout{milliseconds / 1000, milliseconds % 1000 * 1'000'000};
    ::pselect(descriptor + 1, &readable, nullptr, nullptr, limit ? &timeout : nullptr, &usual);
  }
  ::sigprocmask(SIG_SETMASK, &usual, nullptr);
}

}  // namespace varno
