// What the environment says about the PC.
#pragma once

#include <string>

namespace varno {

struct Settings {
  std::string drive_c{};
  std::string drive_a{};
  std::string printer{};  // a file, a device, or "|command"
  std::string dump_file{};
  std::string comspec{};
  std::string path{};
  bool monochrome = false;
};

// A variable that is empty counts as not set.
Settings settings_from_environment();

}  // namespace varno
