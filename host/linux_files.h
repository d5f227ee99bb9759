// Drives C: and A: are folders. A path without a drive is one of the host's own, with backslashes.
// Names match whatever their case on disk; new files get capitals.
#pragma once

#include <utility>

#include "host/critical_error.h"
#include "host/files.h"
#include "host/linux_file.h"
#include "host/settings.h"

namespace varno {

class LinuxFiles final : public Files {
 public:
  LinuxFiles(Settings settings, const CriticalErrors& critical_errors)
      : settings_(std::move(settings)), critical_errors_(critical_errors) {}

  Opened open(std::string_view path, Access access) override;
  Opened create(std::string_view path) override;
  DosError remove(std::string_view path) override;
  bool exists(std::string_view path) override;
  std::string search_path() const override;
  void append_to_dump(std::string_view text) override;

 private:
  // Where a file is, or would be made.
  struct Location {
    std::string folder;
    std::string file;
    bool found = false;
  };

  int locate(std::string_view path, Location& location) const;
  DriveFaults drive_of(std::string_view path) const;

  Settings settings_;
  const CriticalErrors& critical_errors_;
};

}  // namespace varno
