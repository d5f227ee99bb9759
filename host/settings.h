// What the environment says about the PC.
#pragma once

#include <string>
#include <string_view>

#include "host/palette.h"

namespace varno {

struct Settings {
  std::string drive_c{};
  std::string drive_a{};
  std::string printer{};  // a file, a device, or "|command"
  std::string dump_file{};
  std::string comspec{};
  std::string path{};
  Palette palette = Palette::Fixed;
};

// For the terminal that TERM names so.
Palette palette_of(std::string_view terminal);

// A variable that is empty counts as not set.
Settings settings_from_environment();

}  // namespace varno
