// What a data file needs after a stop in the middle of a change. Of that change's two writes, the
// slot and the header, either, both or neither may have reached the disk. The slots are believed.
#include <utility>

#include "store/data_file.h"

namespace varno {

bool DataFile::is_unborn() {
  const std::uint64_t head_size = DataHeader::of_new_file(declaration_).first_slot_offset;
  if (file_.size() > head_size) return false;
  // A header that tells of records belongs to a file that has lost them: the user must hear of it.
  const auto header = header_on_disk();
  return !header || header->counts.slots == 0;
}

void DataFile::repair() {
  const SlotCounts stored = header_.counts;
  SlotCounts& counts = header_.counts;
  counts = {.slots = surviving_slots(), .chain_head = stored.chain_head};
  counts.deleted = counts.slots;

  std::vector<bool> is_deleted(counts.slots + std::size_t{1}, true);
  is_deleted[0] = false;
  for_each_live_record([&](RecordNumber number, std::string_view /*record*/) {
    is_deleted[number] = false;
    --counts.deleted;
    counts.include_live(number);
  });
  mend_chain(std::move(is_deleted));

  if (counts != stored) write_header();
  commit();
}

RecordNumber DataFile::surviving_slots() {
  RecordNumber count = slots_on_disk();
  if (count > 0 && count == slots()) {
    // A slot that the header counts is given up only if it shows no sign of a tip: then the add
    // never arrived, and these are the zeros or the slack that it was to replace.
    const std::string last = read_slot(count);
    if (!Prefix::decode(last).is_known() && !has_date(last)) --count;
  }
  // One change adds one slot at most. More than that missing is damage, not a stop.
  if (count + std::uint64_t{1} < slots()) halt(ErrorCode::InvalidDataFile);
  return count;
}

// Keeps the chain as far as it is sound, and puts the other deleted slots in front of it.
void DataFile::mend_chain(std::vector<bool> unchained) {
  const auto relink = [this](RecordNumber number, RecordNumber link) {
    write_slot(number, {read_prefix(number).status, link});
  };
  RecordNumber& head = header_.counts.chain_head;
  RecordNumber last = 0;
  RecordNumber next = head;
  while (next < unchained.size() && unchained[next]) {
    unchained[next] = false;
    last = std::exchange(next, read_prefix(next).link);
  }
  if (last == 0) head = 0;
  if (last != 0 && next != 0) relink(last, 0);

  for (RecordNumber number = slots(); number > 0; --number) {
    if (unchained[number]) relink(number, std::exchange(head, number));
  }
}

}  // namespace varno
