#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "bench/shop.h"
#include "host/descriptor.h"

namespace varno {

// The built TV program on a pseudo-terminal, started on a shop's files and at its main menu.
class RunningProgram {
 public:
  explicit RunningProgram(const Shop& shop);
  ~RunningProgram();

  void send(std::string_view keys);

  // Reads the program's output up to `text`.
  void await(std::string_view text);

  // Returns when the program has dealt with the keys, in a menu or a table.
  void press(const std::string& keys);

  // One of the kernel's counts for the process, such as ("io", "syscw").
  double count(const std::string& file, const std::string& name) const;
  double peak_mebibytes() const { return count("status", "VmHWM") / 1024; }

 private:
  Descriptor terminal_;
  pid_t id_;
  std::string output_;
};

}  // namespace varno
