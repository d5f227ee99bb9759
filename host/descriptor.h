#pragma once

#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

namespace varno {

// A file descriptor that closes itself. True while it is open.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : number_(number) {}
  ~Descriptor() { close(); }
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }

  explicit operator bool() const { return number_ >= 0; }
  int get() const { return number_; }

  void close() {
    if (number_ >= 0) ::close(std::exchange(number_, -1));
  }

 private:
  int number_;
};

// Writes what the descriptor takes, and drops that from `bytes`. True when nothing is left;
// otherwise errno says why.
inline bool write_some(int descriptor, std::string_view& bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
    if (count < 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

inline bool is_disk_full(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// Whether the write that just failed is worth another try.
inline bool write_was_only_delayed() { return errno == EINTR || errno == EAGAIN; }

}  // namespace varno
