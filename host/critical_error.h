// A fault of a drive or a device, put to the user from inside the call that met it.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace varno {

struct CriticalError {
  enum class Kind { Disk, Device, AllocationTable };
  enum class Cause {
    WriteProtected = 0,
    NotReady = 2,
    Crc = 4,
    SectorNotFound = 8,
    OutOfPaper = 9,
    GeneralFailure = 12,
  };

  Kind kind = Kind::Disk;
  Cause cause = Cause::GeneralFailure;
  char drive = 'C';      // of a disk
  bool writing = false;  // of a disk
  std::string device{};  // of a device: its name in 8 characters
};

class CriticalErrors {
 public:
  enum class Answer { Retry, Ignore, Abort };

  // The handler may also end the program by throwing.
  using Handler = std::function<Answer(const CriticalError&)>;

  void install(Handler handler) { handler_ = std::move(handler); }

  bool should_retry(const CriticalError& error) const {
    return handler_ && handler_(error) == Answer::Retry;
  }

 private:
  Handler handler_;
};

}  // namespace varno
