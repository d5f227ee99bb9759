#include "host/child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "host/signals.h"

namespace varno {

std::optional<Child> Child::start(std::vector<std::string> arguments, std::optional<int> input) {
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawnattr_init(&attributes);
  if (input) {
    ::posix_spawn_file_actions_adddup2(&actions, *input, STDIN_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  }
  pid_t id = 0;
  const int error =
      ::posix_spawnp(&id, pointers[0], &actions, &attributes, pointers.data(), environ);
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return std::nullopt;
  return Child(id, input.has_value());
}

bool Child::has_ended() { return reap(WNOHANG); }

bool Child::wait() {
  while (!reap(Signals::end_requested() ? WNOHANG : 0)) {
    if (!Signals::end_requested()) continue;
    ::kill(own_group_ ? -id_ : id_, SIGTERM);
    reap(0);
  }
  return succeeded_ == true;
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
