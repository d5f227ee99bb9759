#include "host/settings.h"

#include <cstdlib>

namespace varno {
namespace {

std::string variable(const char* name, const std::string& fallback = "") {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

}  // namespace

Palette palette_of(std::string_view terminal) {
  if (terminal.find("256color") != std::string_view::npos) return Palette::Fixed;
  const std::string_view family = terminal.substr(0, terminal.find_first_of("-.0123456789"));
  return family == "linux" || family == "vt" || family == "ansi" ? Palette::Sixteen
                                                                 : Palette::Fixed;
}

Settings settings_from_environment() {
  const std::string home = variable("XDG_DATA_HOME", variable("HOME") + "/.local/share") + "/varno";
  return {
      .drive_c = variable("VARNO_DRIVE_C", home + "/c"),
      .drive_a = variable("VARNO_DRIVE_A", home + "/a"),
      .printer = variable("VARNO_PRINTER", home + "/printer.prn"),
      .dump_file = home + "/dump.txt",
      .comspec = variable("COMSPEC"),
      .path = variable("PATH"),
      .palette = variable("NO_COLOR").empty() ? palette_of(variable("TERM")) : Palette::Monochrome,
  };
}

}  // namespace varno
