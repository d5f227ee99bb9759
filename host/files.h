// Files by their DOS paths. A fault of the drive raises a critical error inside the call.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/error.h"

namespace varno {

// An open file. Destroying it closes it.
class File {
 public:
  struct Count {
    std::uint64_t bytes = 0;
    DosError error{};
  };

  virtual ~File() = default;

  // Comes short only at the end of the file.
  virtual Count read(std::uint64_t offset, std::span<char> buffer) = 0;

  // Comes short only when the disk is full.
  virtual Count write(std::uint64_t offset, std::string_view bytes) = 0;

  virtual Count size() = 0;

  // Once this succeeds, all that was written survives a power cut.
  virtual DosError commit() = 0;
};

class Files {
 public:
  enum class Access { Read, ReadDenyWrite, ReadWriteDenyWrite };

  // Holds a file or an error.
  struct Opened {
    std::unique_ptr<File> file;
    DosError error{};
  };

  virtual ~Files() = default;

  virtual Opened open(std::string_view path, Access access) = 0;

  // Makes the file or empties it, and opens it as `ReadWriteDenyWrite`. The names that `create`
  // and `remove` change survive a power cut.
  virtual Opened create(std::string_view path) = 0;
  virtual DosError remove(std::string_view path) = 0;

  virtual bool exists(std::string_view path) = 0;

  // The PATH variable: folders separated by semicolons.
  virtual std::string search_path() const = 0;

  // Fails silently: there is nowhere left to report to.
  virtual void append_to_dump(std::string_view text) = 0;
};

}  // namespace varno
