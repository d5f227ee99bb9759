/*
 * Gathers entries in held_ and, when one more would not fit, writes them out sorted as one run.
 * All adds must come before drain, which sorts in memory if nothing was spilled and otherwise
 * merges the runs through a heap. The bounds of the runs are not recorded: all but the last hold
 * exactly run_length_ entries, so the merge works them out from spilled_bytes_.
 */
#include "store/entry_sorter.h"

#include <algorithm>
#include <queue>
#include <utility>

#include "base/dos_path.h"

namespace varno {
namespace {

// Reads one sorted run back through a buffer.
class RunReader {
 public:
  // The buffer is cut to whole entries, with at least one, so none straddles two reads: 100 bytes
  // for entries of 24 give 4 * 24 = 96.
  RunReader(EngineFile& file, std::uint64_t begin, std::uint64_t end, int entry_length,
            std::size_t memory)
      : file_(file),
        offset_(begin),
        end_(end),
        entry_length_(entry_length),
        buffer_size_(std::max<std::size_t>(memory / entry_length, 1) * entry_length) {}

  std::optional<Entry> next() {
    // Both are 0 at first, so the first call fills the buffer too.
    if (used_ == buffer_.size()) {
      if (offset_ == end_) return std::nullopt;
      buffer_.resize(std::min<std::uint64_t>(buffer_size_, end_ - offset_));
      if (!file_.read(offset_, buffer_)) file_.halt(ErrorCode::InvalidKeyDeclaration);
      offset_ += buffer_.size();
      used_ = 0;
    }
    ByteReader in(std::string_view(buffer_).substr(used_));
    used_ += entry_length_;
    return Entry::decode(in, entry_length_);
  }

 private:
  EngineFile& file_;
  std::uint64_t offset_;
  std::uint64_t end_;
  int entry_length_;
  std::size_t buffer_size_;
  std::string buffer_;
  std::size_t used_ = 0;
};

}  // namespace

EntrySorter::EntrySorter(Engine& engine, std::string_view key_path, int entry_length,
                         std::size_t most_entries)
    : engine_(engine),
      spill_path_(with_extension(key_path, spill_extension)),
      entry_length_(entry_length),
      run_length_(std::max<std::size_t>(engine.sort_memory / sizeof(Entry), 1)) {
  held_.reserve(std::min(run_length_, most_entries));
}

void EntrySorter::add(const Entry& entry) {
  // Spilling waits until one more entry comes, so exactly run_length_ entries need no file, and
  // held_ is not empty when drain spills the last run.
  if (held_.size() == run_length_) spill_run();
  held_.push_back(entry);
  ++count_;
}

void EntrySorter::drain(const std::function<void(const Entry&)>& take) {
  if (spill_) {
    spill_->report_failures_as(ErrorCode::InvalidKeyDeclaration);
    spill_run();
    held_.shrink_to_fit();  // the merge needs the memory
    merge_runs(take);
    spill_.reset();
  } else {
    std::ranges::sort(held_);
    std::ranges::for_each(held_, take);
  }
  // Even if we made none, an interrupted rebuild may have.
  if (engine_.files.exists(spill_path_)) engine_.files.remove(spill_path_);
}

EngineFile& EntrySorter::spill_file() {
  if (spill_) return *spill_;
  auto [file, error] = engine_.files.create(spill_path_);
  engine_.halt_on(engine_.note(error));
  return spill_.emplace(engine_, std::move(file), OpenFile{OpenFile::Kind::Plain, spill_path_});
}

void EntrySorter::spill_run() {
  std::ranges::sort(held_);
  std::string block;
  for (const Entry& entry : held_) {
    entry.append_to(block, entry_length_);
    // The last entry is told by its address, so a short final block is still written.
    if (block.size() < bulk_size && &entry != &held_.back()) continue;
    spill_file().write(spilled_bytes_, block);
    spilled_bytes_ += block.size();
    block.clear();
  }
  held_.clear();
}

void EntrySorter::merge_runs(const std::function<void(const Entry&)>& take) {
  const std::uint64_t run_bytes = std::uint64_t{run_length_} * entry_length_;
  // Rounds up for a short last run: 2400 bytes in runs of 1000 give 3, the last from 2000 to 2400.
  const std::uint64_t run_count = (spilled_bytes_ + run_bytes - 1) / run_bytes;
  std::vector<RunReader> runs;
  for (std::uint64_t begin = 0; begin < spilled_bytes_; begin += run_bytes) {
    runs.emplace_back(spill_file(), begin, std::min(begin + run_bytes, spilled_bytes_),
                      entry_length_, engine_.sort_memory / run_count);
  }

  using Head = std::pair<Entry, std::size_t>;  // the smallest entry left in a run, and that run
  std::priority_queue<Head, std::vector<Head>, std::greater<>> heads;
  const auto refill_from = [&](std::size_t run) {
    if (const std::optional<Entry> entry = runs[run].next()) heads.emplace(*entry, run);
  };
  for (std::size_t run = 0; run < runs.size(); ++run) refill_from(run);
  while (!heads.empty()) {
    const auto [entry, run] = heads.top();
    heads.pop();
    take(entry);
    // The heap holds at most one entry per run. As the run is sorted, its next entry is the
    // smallest it has left.
    refill_from(run);
  }
}

}  // namespace varno
