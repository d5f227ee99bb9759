#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/critical_error.h"
#include "host/descriptor.h"
#include "host/files.h"

namespace varno {

// A drive, as far as the failures of system calls on it go.
class DriveFaults {
 public:
  DriveFaults(const CriticalErrors& critical_errors, char letter)
      : critical_errors_(critical_errors), letter_(letter) {}

  enum class During { Read, Write };

  // Runs `call`, which gives 0 or an errno value, and runs it again while the user answers a fault
  // of the drive with Retry.
  template <class Call>
  DosError attempt(During during, Call call) const {
    int error = call();
    while (should_retry(during, error)) error = call();
    return dos_error(error);
  }

 private:
  bool should_retry(During during, int error) const;
  static DosError dos_error(int error);

  const CriticalErrors& critical_errors_;
  char letter_;
};

inline int errno_if(bool failed) { return failed ? errno : 0; }

class LinuxFile final : public File {
 public:
  LinuxFile(Descriptor descriptor, DriveFaults drive)
      : descriptor_(std::move(descriptor)), drive_(drive) {}

  Count read(std::uint64_t offset, std::span<char> buffer) override;
  Count write(std::uint64_t offset, std::string_view bytes) override;
  Count size() override;
  DosError commit() override;

 private:
  int write_fully(std::uint64_t offset, std::string_view& bytes);
  int write_uncommitted_again();

  Descriptor descriptor_;
  DriveFaults drive_;

  // After a failed sync Linux forgets which pages were dirty, and a second sync would succeed with
  // nothing written. So the writes of an ordinary change are kept, to be made again on Retry.
  std::vector<std::pair<std::uint64_t, std::string>> uncommitted_;
  std::uint64_t uncommitted_bytes_ = 0;
};

}  // namespace varno
