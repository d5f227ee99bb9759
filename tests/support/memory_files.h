// Drives in memory that can fail, stop dead, and forget what was not committed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/critical_error.h"
#include "host/files.h"

namespace varno {

// Thrown in place of the operation at which the machine stops.
struct PowerCut {};

class MemoryFiles final : public Files {
 public:
  enum class Mishap { PowerCut, DiskFull, DiskFault };

  explicit MemoryFiles(const CriticalErrors& critical_errors) : critical_errors_(critical_errors) {}

  Opened open(std::string_view path, Access access) override;
  Opened create(std::string_view path) override;
  DosError remove(std::string_view path) override;
  bool exists(std::string_view path) override { return stored_.contains(std::string(path)); }
  std::string search_path() const override { return path_variable; }
  void append_to_dump(std::string_view text) override { dump += text; }

  const std::string& bytes(const std::string& path) const { return stored_.at(path)->bytes; }
  void put(const std::string& path, const std::string& bytes);
  void patch(const std::string& path, std::size_t offset, std::string_view bytes);
  void make_read_only(const std::string& path) { stored_.at(path)->read_only = true; }
  std::map<std::string, std::string> contents() const;
  void put_all(const std::map<std::string, std::string>& contents);
  int open_count() const;

  // The mishap befalls the n-th write, commit, create or remove from now, counted from 1.
  void plan(int operation, Mishap mishap) { planned_ = {operation, mishap}; }
  bool mishap_is_still_planned() const { return planned_.has_value(); }

  // The machine starts again. `survives` is asked about each write that was not committed.
  void restart(const std::function<bool()>& survives);

  std::set<std::string> folders = {"", R"(C:\VARNO\)", R"(C:\VARNO\MYDATA\)"};
  std::string path_variable;
  std::string dump;
  int reads = 0;
  int commits = 0;
  int creations = 0;

 private:
  class Handle;

  struct Stored {
    std::string bytes;
    std::vector<std::pair<std::size_t, std::string>> uncommitted{};
    std::string committed{};
    bool read_only = false;
    int writers = 0;
    int readers = 0;
  };

  DosError begin_operation();
  DosError missing(std::string_view path) const;

  const CriticalErrors& critical_errors_;
  std::map<std::string, std::shared_ptr<Stored>> stored_;
  std::optional<std::pair<int, Mishap>> planned_;
};

}  // namespace varno
