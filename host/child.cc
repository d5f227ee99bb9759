/*
 * Starts a program and keeps track of how it ended. Every wait goes through `reap`, which settles
 * the result once and then never asks for the process again. A failed start is settled at once as
 * ended without success, so no later call waits for it or kills it.
 */
#include "host/child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "host/signals.h"

namespace varno {

Child::Child(std::vector<std::string> arguments, std::optional<int> input)
    : detached_(input.has_value()) {
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawnattr_init(&attributes);
  // The new session has no controlling terminal, and it makes the child the leader of its own
  // process group. The destructor relies on that when it kills the whole group by the negative id.
  if (input) {
    ::posix_spawn_file_actions_adddup2(&actions, *input, STDIN_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  }
  if (::posix_spawnp(&id_, pointers[0], &actions, &attributes, pointers.data(), environ) != 0) {
    id_ = 0;
    succeeded_ = false;
  }
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
}

Child::~Child() {
  if (!detached_ || has_ended()) return;
  ::kill(-id_, SIGKILL);
  reap(0);
}

bool Child::has_ended() { return reap(WNOHANG); }

void Child::wait() {
  while (!has_ended()) {
    // A signal that interrupts the blocking wait leaves the result open, and the loop comes back
    // here to see whether it asked us to end.
    if (Signals::end_requested()) ::kill(id_, SIGTERM);
    reap(0);
  }
}

bool Child::reap(int options) {
  if (succeeded_.has_value()) return true;
  int status = 0;
  const pid_t ended = ::waitpid(id_, &status, options);
  if (ended == id_) succeeded_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (ended < 0 && errno != EINTR) succeeded_ = false;
  return succeeded_.has_value();
}

}  // namespace varno
