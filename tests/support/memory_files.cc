/*
 * Keeps two images of a file: bytes, which handles read and write, and committed, which a power
 * cut leaves. A write changes the first and joins the uncommitted list; a commit replays that list
 * into the second. restart replays only the writes that `survives` lets through, then makes the
 * images equal. Writes, commits, creates and removes pass through begin_operation, where a planned
 * mishap strikes. Handles share the stored file with the map and keep the user counts that open
 * checks.
 */
#include "tests/support/memory_files.h"

#include <algorithm>

#include "base/dos_path.h"

namespace varno {
namespace {

// The file does not shrink, and a gap fills with zeros: three bytes at offset 15 of a 10-byte file
// make it 18 long, with five zeros between.
void write_into(std::string& file, std::size_t offset, std::string_view bytes) {
  file.resize(std::max(file.size(), offset + bytes.size()), '\0');
  file.replace(offset, bytes.size(), bytes);
}

}  // namespace

class MemoryFiles::Handle final : public File {
 public:
  Handle(MemoryFiles& files, std::shared_ptr<Stored> stored, bool writing)
      : files_(files), stored_(std::move(stored)), writing_(writing) {
    ++users();
  }
  ~Handle() override { --users(); }

  Count read(std::uint64_t offset, std::span<char> buffer) override {
    ++files_.reads;
    // Without this test, copy would throw for an offset beyond the end.
    if (offset >= stored_->bytes.size()) return {};
    return {stored_->bytes.copy(buffer.data(), buffer.size(), offset)};
  }

  Count write(std::uint64_t offset, std::string_view bytes) override {
    if (!writing_) return {0, {ErrorCode::AccessDenied}};
    if (const DosError error = files_.begin_operation()) {
      // A full disk takes what has room, and the caller learns of it from the short count alone.
      // With 100 bytes stored, 30 at offset 90 get 107 - 90 = 17.
      if (error.extended != DosError::disk_full) return {0, error};
      // What the file has already can be written over; it grows by no more than a scrap.
      const std::size_t room = std::max(stored_->bytes.size() + 7, offset) - offset;
      bytes = bytes.substr(0, room);
    }
    write_into(stored_->bytes, offset, bytes);
    stored_->uncommitted.emplace_back(offset, bytes);
    return {bytes.size()};
  }

  Count size() override { return {stored_->bytes.size()}; }

  DosError commit() override {
    // After an error the list stays as it was, so its writes are still at risk.
    if (const DosError error = files_.begin_operation()) return error;
    ++files_.commits;
    for (const auto& [offset, bytes] : std::exchange(stored_->uncommitted, {})) {
      write_into(stored_->committed, offset, bytes);
    }
    return {};
  }

 private:
  int& users() { return writing_ ? stored_->writers : stored_->readers; }

  MemoryFiles& files_;
  std::shared_ptr<Stored> stored_;
  bool writing_;
};

Files::Opened MemoryFiles::open(std::string_view path, Access access) {
  if (!exists(path)) return {nullptr, missing(path)};
  const std::shared_ptr<Stored>& stored = stored_.at(std::string(path));
  const bool writing = access == Access::ReadWriteDenyWrite;
  if (writing && stored->read_only) return {nullptr, {ErrorCode::AccessDenied}};
  // Access::Read passes without a sharing test, but its handle counts as a reader and so keeps a
  // writer out.
  if (access != Access::Read && (stored->writers > 0 || (writing && stored->readers > 0))) {
    return {nullptr, {ErrorCode::AccessDenied, DosError::sharing_violation}};
  }
  return {std::make_unique<Handle>(*this, stored, writing)};
}

Files::Opened MemoryFiles::create(std::string_view path) {
  if (missing(path).code == ErrorCode::PathNotFound) return {nullptr, missing(path)};
  if (const DosError error = begin_operation()) return {nullptr, error};
  ++creations;
  // An existing entry stays as it is until open has agreed, so a file that is read-only or in use
  // is not emptied.
  const auto stored = stored_.try_emplace(std::string(path), std::make_shared<Stored>()).first;
  Opened opened = open(path, Access::ReadWriteDenyWrite);
  // The assignment wipes the count that the new handle has just added, so writers is set again. It
  // empties committed too: no power cut brings the old bytes back.
  if (opened.file) *stored->second = {.bytes = "", .writers = 1};
  return opened;
}

DosError MemoryFiles::remove(std::string_view path) {
  const DosError error = begin_operation();
  // A delete needs no room, so a full disk does not stop it, though the plan is used up.
  if (error && error.extended != DosError::disk_full) return error;
  return stored_.erase(std::string(path)) == 1 ? DosError{} : missing(path);
}

DosError MemoryFiles::missing(std::string_view path) const {
  const std::string folder(path.substr(0, path.size() - file_name(path).size()));
  return {folders.contains(folder) ? ErrorCode::FileNotFound : ErrorCode::PathNotFound};
}

DosError MemoryFiles::begin_operation() {
  // A plan for operation 3 counts down to 2 and 1 in the first two calls and strikes in the third.
  if (!planned_ || --planned_->first > 0) return {};
  const Mishap mishap = std::exchange(planned_, std::nullopt)->second;
  if (mishap == Mishap::PowerCut) throw PowerCut{};
  if (mishap == Mishap::DiskFull) return {ErrorCode::AccessDenied, DosError::disk_full};
  if (critical_errors_.should_retry({.writing = true})) return {};
  return {ErrorCode::AccessDenied, DosError::general_failure};
}

void MemoryFiles::put(const std::string& path, const std::string& bytes) {
  stored_[path] = std::make_shared<Stored>(Stored{.bytes = bytes, .committed = bytes});
}

void MemoryFiles::patch(const std::string& path, std::size_t offset, std::string_view bytes) {
  write_into(stored_.at(path)->bytes, offset, bytes);
  write_into(stored_.at(path)->committed, offset, bytes);
}

std::map<std::string, std::string> MemoryFiles::contents() const {
  std::map<std::string, std::string> all;
  for (const auto& [path, stored] : stored_) all[path] = stored->bytes;
  return all;
}

void MemoryFiles::put_all(const std::map<std::string, std::string>& contents) {
  stored_.clear();
  for (const auto& [path, bytes] : contents) put(path, bytes);
}

// Handles to a file that has since been removed or replaced are not counted.
int MemoryFiles::open_count() const {
  int count = 0;
  for (const auto& [path, stored] : stored_) count += stored->writers + stored->readers;
  return count;
}

void MemoryFiles::restart(const std::function<bool()>& survives) {
  planned_.reset();
  for (const auto& [path, stored] : stored_) {
    for (const auto& [offset, bytes] : std::exchange(stored->uncommitted, {})) {
      // If a new file loses its write at 0 but keeps one at 472, its first 472 bytes come out as
      // zeros.
      if (survives()) write_into(stored->committed, offset, bytes);
    }
    stored->bytes = stored->committed;
  }
}

}  // namespace varno
