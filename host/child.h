#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace varno {

// Another program, started with our environment and none of our files.
class Child {
 public:
  // Gives nothing when the program cannot be started. With an `input` descriptor the child reads
  // that and is kept away from the terminal; without one it shares the terminal with us.
  static std::optional<Child> start(std::vector<std::string> arguments,
                                    std::optional<int> input = std::nullopt);

  bool has_ended();

  // Waits for the end and says whether it was a success. A request to end our own program is
  // passed on to the child.
  bool wait();

 private:
  Child(pid_t id, bool own_group) : id_(id), own_group_(own_group) {}
  bool reap(int options);

  pid_t id_;
  bool own_group_;
  std::optional<bool> succeeded_;
};

}  // namespace varno
