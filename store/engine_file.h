#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "store/engine.h"

namespace varno {

// An open file of the engine: on the list of open files, and with every failure fatal.
class EngineFile {
 public:
  EngineFile(Engine& engine, std::unique_ptr<File> file, OpenFile description);

  const std::string& path() const { return listing_.file().name; }
  bool is_read_only() const { return listing_.file().read_only; }

  // False when the file ends before the buffer is full.
  [[nodiscard]] bool read(std::uint64_t offset, std::span<char> buffer);
  void write(std::uint64_t offset, std::string_view bytes);
  std::uint64_t size();
  void commit();

  // From now on a failed call is reported as `code`, not by its DOS error.
  void report_failures_as(ErrorCode code) { failure_code_ = code; }

  [[noreturn]] void halt(ErrorCode code) const { engine_.halt(code, path()); }

 private:
  void check(DosError error);

  Engine& engine_;
  std::unique_ptr<File> file_;
  OpenFileList::Entry listing_;
  ErrorCode failure_code_ = ErrorCode::None;
};

}  // namespace varno
