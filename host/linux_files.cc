/*
 * Finds DOS paths in the folders of a Linux host and opens, creates, removes and checks files
 * there. locate() walks a path name by name with match_name(), and runs inside
 * DriveFaults::attempt(), so that Retry looks the path up anew. open_and_lock() stands for DOS
 * file sharing by means of flock, and commit_names() puts a changed folder on disk. An opened file
 * leaves as a LinuxFile that takes over the descriptor.
 */
#include "host/linux_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <sstream>

#include "base/dos_path.h"
#include "base/text.h"

// Until they are turned into DOS errors, failures are errno values here, with 0 for none. ENOTDIR
// stands for any missing folder.

namespace varno {
namespace {

using During = DriveFaults::During;

constexpr mode_t new_file_mode = 0666;
constexpr mode_t write_bits = S_IWUSR | S_IWGRP | S_IWOTH;

// Changes `name` to its spelling in `folder`. An exact match goes first.
int match_name(const std::string& folder, std::string& name) {
  struct stat status {};
  if (::lstat((folder + '/' + name).c_str(), &status) == 0) return 0;
  if (errno != ENOENT) return errno;

  const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
  if (!listing) return errno == ENOENT ? ENOTDIR : errno;
  const std::string wanted = upper(name);
  std::string match;
  // readdir gives null both at the end and on an error. Only errno tells them apart, so it must be
  // 0 before the loop.
  errno = 0;
  while (const dirent* entry = ::readdir(listing.get())) {
    // Among names that differ only in case the first in byte order wins, so the answer does not
    // hang on the order of the listing.
    if (upper(entry->d_name) == wanted && (match.empty() || entry->d_name < match)) {
      match = entry->d_name;
    }
  }
  if (errno != 0) return errno;
  // The name changes to capitals even when ENOENT follows, since create() makes the file under it.
  name = match.empty() ? wanted : match;
  return match.empty() ? ENOENT : 0;
}

int open_and_lock(const std::string& file, int flags, Files::Access access, Descriptor& opened) {
  // Non-blocking, so that a pipe in the place of a file is refused instead of waited for.
  opened = Descriptor(::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, new_file_mode));
  // A read-only medium is no fault when the caller can fall back on reading.
  if (!opened) return errno == EROFS && (flags & O_CREAT) == 0 ? EACCES : errno;

  struct stat status {};
  if (::fstat(opened.get(), &status) != 0) return errno;
  const bool writing = access == Files::Access::ReadWriteDenyWrite;
  // The mode is checked as well because root can open a file for writing that has no write bits.
  if (!S_ISREG(status.st_mode) || (writing && (status.st_mode & write_bits) == 0)) return EACCES;
  if (access == Files::Access::Read) return 0;
  // LOCK_NB turns a lock held elsewhere into EWOULDBLOCK at once, which dos_error() gives as a
  // sharing violation.
  return errno_if(::flock(opened.get(), (writing ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0);
}

// A new or removed name is sure to be on disk only once its folder is synced; syncing the file
// itself does not promise that.
int commit_names(const std::string& folder) {
  const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a folder, and say so with EINVAL.
  return errno_if(!opened || (::fsync(opened.get()) != 0 && errno != EINVAL));
}

}  // namespace

int LinuxFiles::locate(std::string_view path, Location& location) const {
  std::string rest(path.substr(has_drive(path) ? 2 : 0));
  std::ranges::replace(rest, '\\', '/');
  if (has_drive(path)) {
    const char drive = upper(path.front());
    if (drive != 'C' && drive != 'A') return ENOTDIR;
    location.file = drive == 'C' ? settings_.drive_c : settings_.drive_a;
  } else {
    location.file = rest.starts_with('/') ? "/" : ".";
  }

  location.found = true;
  std::istringstream names(rest);
  for (std::string name; std::getline(names, name, '/');) {
    if (name.empty()) continue;
    // Only the last name may be missing. For C:\NEW\A.TXT without a folder NEW, the first name
    // clears found and the second ends here. For a missing C:\A.TXT the result is 0 with found
    // false, which lets create() go on.
    if (!location.found) return ENOTDIR;
    location.folder = location.file;
    const int error = match_name(location.folder, name);
    if (error != 0 && error != ENOENT) return error;
    location.found = error == 0;
    location.file = location.folder + '/' + name;
  }
  return 0;
}

// Faults on a path without a drive are reported as those of C.
DriveFaults LinuxFiles::drive_of(std::string_view path) const {
  return {critical_errors_, has_drive(path) ? upper(path.front()) : 'C'};
}

Files::Opened LinuxFiles::open(std::string_view path, Access access) {
  const DriveFaults drive = drive_of(path);
  Descriptor opened;
  const DosError error = drive.attempt(During::Read, [&] {
    Location location;
    if (const int failure = locate(path, location); failure != 0) return failure;
    const int flags = access == Access::ReadWriteDenyWrite ? O_RDWR : O_RDONLY;
    return open_and_lock(location.file, flags, access, opened);
  });
  if (error) return {nullptr, error};
  return {std::make_unique<LinuxFile>(std::move(opened), drive)};
}

Files::Opened LinuxFiles::create(std::string_view path) {
  const DriveFaults drive = drive_of(path);
  Descriptor opened;
  const DosError error = drive.attempt(During::Write, [&] {
    Location location;
    int failure = locate(path, location);
    if (failure == 0) {
      failure = open_and_lock(location.file, O_RDWR | O_CREAT, Access::ReadWriteDenyWrite, opened);
    }
    // Emptied only now that it is known to be ours.
    if (failure == 0) failure = errno_if(::ftruncate(opened.get(), 0) != 0);
    return failure == 0 ? commit_names(location.folder) : failure;
  });
  if (error) return {nullptr, error};
  return {std::make_unique<LinuxFile>(std::move(opened), drive)};
}

DosError LinuxFiles::remove(std::string_view path) {
  const DriveFaults drive = drive_of(path);
  Location location;
  const DosError error = drive.attempt(During::Write, [&] {
    const int failure = locate(path, location);
    return failure == 0 ? errno_if(::unlink(location.file.c_str()) != 0) : failure;
  });
  if (error) return error;
  // The folder is synced in an attempt of its own. If it shared one with unlink, Retry would find
  // the file gone and end with ENOENT.
  return drive.attempt(During::Write, [&] { return commit_names(location.folder); });
}

bool LinuxFiles::exists(std::string_view path) {
  Location location;
  const DosError error =
      drive_of(path).attempt(During::Read, [&] { return locate(path, location); });
  // A missing last name shows in found, a missing folder in error. A folder counts as existing
  // too.
  return !error && location.found;
}

std::string LinuxFiles::search_path() const {
  std::string path = settings_.path;
  std::ranges::replace(path, '/', '\\');
  std::ranges::replace(path, ':', ';');
  return path;
}

// If the dump cannot be opened, the text is dropped without a word. O_NONBLOCK keeps a pipe
// without a reader from holding up the program.
void LinuxFiles::append_to_dump(std::string_view text) {
  const Descriptor dump(::open(settings_.dump_file.c_str(),
                               O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK,
                               new_file_mode));
  if (dump) write_some(dump.get(), text);
}

}  // namespace varno
