#include "host/linux_printer.h"

#include <fcntl.h>
#include <poll.h>

#include <array>
#include <optional>
#include <utility>

#include "host/child.h"
#include "host/descriptor.h"
#include "host/signals.h"

namespace varno {
namespace {

using Cause = CriticalError::Cause;

CriticalError printer_fault(Cause cause) {
  return {.kind = CriticalError::Kind::Device, .cause = cause, .device = "PRN     "};
}

bool becomes_writable(const Descriptor& descriptor, int milliseconds) {
  pollfd output{descriptor.get(), POLLOUT, 0};
  return ::poll(&output, 1, milliseconds) != 0;
}

// Sends a page at a time, so that a printer that is off asks once a page and not once a line feed.
class FilePrinter final : public Printer {
 public:
  FilePrinter(std::string path, const CriticalErrors& critical_errors)
      : path_(std::move(path)), critical_errors_(critical_errors) {}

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
  static constexpr int patience_milliseconds = 30'000;

  void send_page() {
    const std::string page = std::exchange(page_, {});
    for (std::string_view rest = page; !rest.empty();) {
      const std::optional<Cause> fault = send(rest);
      if (!fault) return;
      output_.close();
      if (!critical_errors_.should_retry(printer_fault(*fault))) return;
    }
  }

  // Drops from `bytes` whatever went out, also when the rest did not.
  std::optional<Cause> send(std::string_view& bytes) {
    if (!output_) {
      // An unplugged printer must not turn into a plain file that swallows the report.
      const int create = path_.starts_with("/dev/") ? 0 : O_CREAT;
      const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | create;
      output_ = Descriptor(::open(path_.c_str(), flags, 0666));
      if (!output_) return Cause::NotReady;
    }
    while (!write_some(output_.get(), bytes)) {
      if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) return Cause::OutOfPaper;
      if (!write_was_only_delayed() || Signals::end_requested()) return Cause::NotReady;
      if (!becomes_writable(output_, patience_milliseconds)) return Cause::NotReady;
    }
    return std::nullopt;
  }

  std::string path_;
  const CriticalErrors& critical_errors_;
  Descriptor output_;
  std::string page_;
};

// A command that fails is taken to have printed nothing, so Retry gives it the whole job again.
class CommandPrinter final : public Printer {
 public:
  CommandPrinter(std::string command, const CriticalErrors& critical_errors)
      : command_(std::move(command)), critical_errors_(critical_errors) {}

  DosError write(std::string_view bytes) override {
    job_ += bytes;
    return {};
  }

  void finish_job() override {
    const std::string job = std::exchange(job_, {});
    if (job.empty()) return;
    while (!hand_over(job) && critical_errors_.should_retry(printer_fault(Cause::NotReady))) {
    }
  }

 private:
  static constexpr int look_at_child_milliseconds = 100;

  // We keep the reading end open too: what is still in the pipe afterwards was not printed,
  // whatever the command's exit code says.
  bool hand_over(std::string_view job) const {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return false;
    const Descriptor reading(ends[0]);
    Descriptor writing(ends[1]);
    ::fcntl(writing.get(), F_SETFL, O_NONBLOCK);

    std::optional<Child> child = Child::start({"/bin/sh", "-c", command_}, reading.get());
    if (!child) return false;
    while (!write_some(writing.get(), job) && write_was_only_delayed() && !child->has_ended() &&
           !Signals::end_requested()) {
      becomes_writable(writing, look_at_child_milliseconds);
    }
    writing.close();
    char unread = 0;
    return child->wait() && job.empty() && ::read(reading.get(), &unread, 1) == 0;
  }

  std::string command_;
  const CriticalErrors& critical_errors_;
  std::string job_;
};

}  // namespace

std::unique_ptr<Printer> make_linux_printer(const std::string& target,
                                            const CriticalErrors& critical_errors) {
  if (target.starts_with('|')) {
    return std::make_unique<CommandPrinter>(target.substr(1), critical_errors);
  }
  return std::make_unique<FilePrinter>(target, critical_errors);
}

}  // namespace varno
