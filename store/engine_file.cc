/*
 * Passes each file operation on to the host file and hands its result to check, which does not
 * return on an error. Callers therefore see only calls that went through and, from read, whether
 * the buffer was filled.
 */
#include "store/engine_file.h"

#include <utility>

namespace varno {

EngineFile::EngineFile(Engine& engine, std::unique_ptr<File> file, OpenFile description)
    : engine_(engine),
      file_(std::move(file)),
      listing_(engine.open_files, std::move(description)) {}

bool EngineFile::read(std::uint64_t offset, std::span<char> buffer) {
  const File::Count count = file_->read(offset, buffer);
  check(count.error);
  return count.bytes == buffer.size();
}

void EngineFile::write(std::uint64_t offset, std::string_view bytes) {
  const File::Count count = file_->write(offset, bytes);
  check(count.error);
  // A short write that reports no error is taken as a full disk.
  if (count.bytes < bytes.size()) check({ErrorCode::AccessDenied, DosError::disk_full});
}

std::uint64_t EngineFile::size() {
  const File::Count count = file_->size();
  check(count.error);
  return count.bytes;
}

void EngineFile::commit() { check(file_->commit()); }

void EngineFile::check(DosError error) {
  if (!error) return;
  engine_.note(error);
  std::string place = path();
  if (listing_.file().kind == OpenFile::Kind::Data) place += " :" + std::to_string(error.extended);
  // A code set by report_failures_as wins; note has already kept the DOS error for the report.
  engine_.halt(failure_code_ != ErrorCode::None ? failure_code_ : error.code, place);
}

}  // namespace varno
