// Sorts any number of entries within the engine's memory budget. What does not fit goes to a spill
// file in sorted runs, which are merged in one pass.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/engine_file.h"
#include "store/key_format.h"

namespace varno {

class EntrySorter {
 public:
  static constexpr std::string_view spill_extension = "KTP";

  EntrySorter(Engine& engine, std::string_view key_path, int entry_length,
              std::size_t most_entries);

  void add(const Entry& entry);
  std::uint32_t count() const { return count_; }

  // Hands over every entry in order, then removes the spill file.
  void drain(const std::function<void(const Entry&)>& take);

 private:
  EngineFile& spill_file();
  void spill_run();
  void merge_runs(const std::function<void(const Entry&)>& take);

  Engine& engine_;
  std::string spill_path_;
  int entry_length_;
  std::size_t run_length_;
  std::vector<Entry> held_;
  std::uint32_t count_ = 0;
  std::optional<EngineFile> spill_;
  std::uint64_t spilled_bytes_ = 0;
};

}  // namespace varno
