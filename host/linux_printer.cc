#include "host/linux_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <array>
#include <optional>
#include <thread>
#include <utility>

#include "host/child.h"
#include "host/descriptor.h"
#include "host/signals.h"

namespace varno {
namespace {

using Cause = CriticalError::Cause;

// How long a printer may take nothing before the user hears of it.
class Patience {
 public:
  explicit Patience(std::chrono::milliseconds limit) : limit_(limit) {}

  // Sleeps a moment, unless too long has passed since `bytes_left` last changed.
  bool waits(std::size_t bytes_left) {
    const auto now = std::chrono::steady_clock::now();
    if (std::exchange(bytes_left_, bytes_left) != bytes_left) since_ = now;
    if (Signals::end_requested() || now - since_ >= limit_) {
      since_ = now;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
  }

 private:
  std::chrono::milliseconds limit_;
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
  std::size_t bytes_left_ = 0;
};

struct PrinterSetup {
  std::string name;  // the path or the command
  const CriticalErrors& critical_errors;
  std::chrono::milliseconds patience;

  bool should_retry(Cause cause) const {
    return critical_errors.should_retry(
        {.kind = CriticalError::Kind::Device, .cause = cause, .device = "PRN     "});
  }
};

// Sends a page at a time, so that a printer that is off asks once a page and not once a line feed.
class FilePrinter final : public Printer {
 public:
  explicit FilePrinter(PrinterSetup setup) : setup_(std::move(setup)) {}

  // A program that ends in the middle of a page still prints what it had.
  ~FilePrinter() override {
    std::string_view rest = page_;
    if (!rest.empty()) send(rest);
  }

  DosError write(std::string_view bytes) override {
    page_ += bytes;
    if (bytes.find('\f') != std::string_view::npos) send_page();
    return {};
  }

  void finish_job() override {
    send_page();
    output_.close();
  }

 private:
  void send_page() {
    const std::string page = std::exchange(page_, {});
    if (page.empty()) return;
    std::string_view rest = page;
    for (auto fault = send(rest); fault && setup_.should_retry(*fault);) fault = send(rest);
  }

  bool open() {
    // An unplugged printer must not turn into a plain file that swallows the report.
    const bool device = setup_.name.starts_with("/dev/") && !setup_.name.starts_with("/dev/shm/");
    const int create = device ? 0 : O_CREAT;
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | create;
    output_ = Descriptor(::open(setup_.name.c_str(), flags, 0666));
    if (termios modes{}; output_ && ::tcgetattr(output_.get(), &modes) == 0) {
      modes.c_oflag &= ~OPOST;  // a serial port would add a CR to every LF
      ::tcsetattr(output_.get(), TCSANOW, &modes);
    }
    return static_cast<bool>(output_);
  }

  // A device may still be busy with the last write, and would drop it if we closed now.
  bool is_ready() const {
    pollfd output{output_.get(), POLLOUT, 0};
    return ::poll(&output, 1, 0) > 0;
  }

  // Drops from `bytes` whatever went out, also when the rest did not.
  std::optional<Cause> send(std::string_view& bytes) {
    if (!output_ && !open()) return Cause::NotReady;
    Patience patience(setup_.patience);
    do {
      if (!write_some(output_.get(), bytes) && !write_was_only_delayed()) {
        const bool full = is_disk_full(errno);
        output_.close();  // it may be plugged in anew before the next try
        return full ? Cause::OutOfPaper : Cause::NotReady;
      }
      if (bytes.empty() && is_ready()) return std::nullopt;
    } while (patience.waits(bytes.size()));
    return Cause::NotReady;
  }

  PrinterSetup setup_;
  Descriptor output_;
  std::string page_;
};

std::size_t bytes_in_pipe(const Descriptor& reading) {
  int count = 0;
  ::ioctl(reading.get(), FIONREAD, &count);
  return count;
}

// A command that fails is taken to have printed nothing, so Retry gives it the whole job again.
// With a command that is only slow, Retry goes on waiting.
class CommandPrinter final : public Printer {
 public:
  explicit CommandPrinter(PrinterSetup setup) : setup_(std::move(setup)) {}

  DosError write(std::string_view bytes) override {
    job_ += bytes;
    return {};
  }

  void finish_job() override {
    const std::string job = std::exchange(job_, {});
    if (job.empty()) return;
    while (command_fails(job) && setup_.should_retry(Cause::NotReady)) {
    }
  }

 private:
  // We keep the reading end open too: what is still in the pipe afterwards was not printed,
  // whatever the command's exit code says.
  bool command_fails(std::string_view job) const {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return true;
    const Descriptor reading(ends[0]);
    Descriptor writing(ends[1]);
    ::fcntl(writing.get(), F_SETFL, O_NONBLOCK);
    const auto unread = [&] { return job.size() + bytes_in_pipe(reading); };

    Child child({"/bin/sh", "-c", setup_.name}, reading.get());
    for (Patience patience(setup_.patience); !child.has_ended();) {
      if (write_some(writing.get(), job)) writing.close();
      if (!patience.waits(unread()) && !setup_.should_retry(Cause::NotReady)) return false;
    }
    return !child.succeeded() || unread() > 0;
  }

  PrinterSetup setup_;
  std::string job_;
};

}  // namespace

std::unique_ptr<Printer> make_linux_printer(const std::string& target,
                                            const CriticalErrors& critical_errors,
                                            std::chrono::milliseconds patience) {
  if (target.starts_with('|')) {
    return std::make_unique<CommandPrinter>(
        PrinterSetup{target.substr(1), critical_errors, patience});
  }
  return std::make_unique<FilePrinter>(PrinterSetup{target, critical_errors, patience});
}

}  // namespace varno
