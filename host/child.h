#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace varno {

// Another program, started with our environment and none of our files.
class Child {
 public:
  // With an `input` descriptor the child reads that, is kept away from the terminal, and is killed
  // if it outlives this object. Without one it shares the terminal with us.
  explicit Child(std::vector<std::string> arguments, std::optional<int> input = std::nullopt);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool was_started() const { return id_ != 0; }
  bool has_ended();
  bool succeeded() const { return succeeded_ == true; }

  // A request to end our own program is passed on to the child.
  void wait();

 private:
  bool reap(int options);

  pid_t id_ = 0;
  bool detached_;
  std::optional<bool> succeeded_;  // once it has ended
};

}  // namespace varno
