/*
 * Turns errno values into DOS errors and does a file's reads, writes and syncs on top of that. The
 * system calls run inside attempt(), which asks should_retry() after each run and may call the
 * same lambda again. Progress is kept outside the lambda, so the next run goes on where the last
 * one stopped. Copies of recent writes wait for commit(), which needs them when a sync fails.
 */
#include "host/linux_file.h"

#include <sys/stat.h>

#include <optional>

namespace varno {
namespace {

using During = DriveFaults::During;

constexpr std::uint64_t most_bytes_kept = std::uint64_t{64} * 1024;

std::optional<CriticalError::Cause> fault_of(int error) {
  switch (error) {
    case EIO: return CriticalError::Cause::GeneralFailure;
    case EBADMSG: return CriticalError::Cause::Crc;
    case EROFS: return CriticalError::Cause::WriteProtected;
    case ENODEV:
    case ENOTCONN:
    case ENXIO:
    case ESTALE: return CriticalError::Cause::NotReady;
    default: return std::nullopt;
  }
}

}  // namespace

// An interrupted call is repeated without a question. An error that has no cause in fault_of(),
// such as ENOENT, ends the attempt, also without one.
bool DriveFaults::should_retry(During during, int error) const {
  if (error == EINTR) return true;
  const auto cause = fault_of(error);
  return cause && critical_errors_.should_retry(
                      {.cause = *cause, .drive = letter_, .writing = during == During::Write});
}

DosError DriveFaults::dos_error(int error) {
  if (is_disk_full(error)) return {ErrorCode::AccessDenied, DosError::disk_full};
  if (fault_of(error)) return {ErrorCode::AccessDenied, DosError::general_failure};
  switch (error) {
    case 0: return {};
    case ENOENT: return {ErrorCode::FileNotFound};
    case ENOTDIR:
    case ENAMETOOLONG: return {ErrorCode::PathNotFound};
    case EMFILE:
    case ENFILE: return {ErrorCode::TooManyOpenFiles};
    case ENOMEM: return {ErrorCode::InsufficientMemory};
    case EWOULDBLOCK: return {ErrorCode::AccessDenied, DosError::sharing_violation};
    default: return {ErrorCode::AccessDenied};
  }
}

File::Count LinuxFile::read(std::uint64_t offset, std::span<char> buffer) {
  std::size_t done = 0;
  const DosError error = drive_.attempt(During::Read, [&] {
    while (done < buffer.size()) {
      // If 200 of 512 bytes came before a fault, Retry reads the other 312 at offset + 200. At the
      // end of the file the count is 0, which is no error, only a short read.
      const ssize_t count = ::pread(descriptor_.get(), &buffer[done], buffer.size() - done,
                                    static_cast<off_t>(offset + done));
      if (count <= 0) return errno_if(count < 0);
      done += count;
    }
    return 0;
  });
  return {done, error};
}

File::Count LinuxFile::write(std::uint64_t offset, std::string_view bytes) {
  uncommitted_bytes_ += bytes.size();
  // The total grows even when the copy is not kept, so that write_uncommitted_again() can tell
  // that the list is incomplete.
  if (uncommitted_bytes_ <= most_bytes_kept) uncommitted_.emplace_back(offset, bytes);

  std::string_view rest = bytes;
  const DosError error = drive_.attempt(During::Write, [&] {
    const int failure = write_fully(offset + (bytes.size() - rest.size()), rest);
    // A full disk raises no question and no error here; the caller sees it from a count smaller
    // than the bytes it gave.
    return is_disk_full(failure) ? 0 : failure;
  });
  return {bytes.size() - rest.size(), error};
}

int LinuxFile::write_fully(std::uint64_t offset, std::string_view& bytes) {
  while (!bytes.empty()) {
    const ssize_t count =
        ::pwrite(descriptor_.get(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (count < 0) return errno;
    bytes.remove_prefix(count);
    offset += count;
  }
  return 0;
}

File::Count LinuxFile::size() {
  struct stat status {};
  const DosError error = drive_.attempt(
      During::Read, [&] { return errno_if(::fstat(descriptor_.get(), &status) != 0); });
  return {static_cast<std::uint64_t>(status.st_size), error};
}

DosError LinuxFile::commit() {
  bool failed_before = false;
  const DosError error = drive_.attempt(During::Write, [&] {
    int failure = failed_before ? write_uncommitted_again() : 0;
    if (failure == 0) failure = errno_if(::fdatasync(descriptor_.get()) != 0);
    // After EINTR alone the sync is just repeated. Any other failure makes the next run write the
    // kept bytes again first.
    failed_before = failed_before || failure != EINTR;
    return failure;
  });
  // The list starts afresh whatever the outcome, so a later commit does not repeat these writes.
  uncommitted_.clear();
  uncommitted_bytes_ = 0;
  return error;
}

int LinuxFile::write_uncommitted_again() {
  if (uncommitted_bytes_ > most_bytes_kept) return EACCES;  // they are gone: no Retry can help
  for (const auto& [offset, bytes] : uncommitted_) {
    std::string_view rest = bytes;
    if (const int failure = write_fully(offset, rest); failure != 0) return failure;
  }
  return 0;
}

}  // namespace varno
