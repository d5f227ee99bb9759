/*
 * Keeps records in numbered slots of equal length. `header_` places each slot by its offset and
 * slot length, and its counts say which slots exist. Deleted slots form a chain through the links
 * in their prefixes, and `take_slot` hands out its head again if the file reuses slots. Counts
 * change in memory first; `write_header` then puts them on disk with a new stamp.
 */
#include "store/data_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/bytes.h"
#include "base/picture.h"

namespace varno {

DataFile::DataFile(Engine& engine, const FileDeclaration& declaration, std::unique_ptr<File> file,
                   std::string path, bool read_only)
    : engine_(engine),
      declaration_(declaration),
      file_(engine, std::move(file), {OpenFile::Kind::Data, std::move(path), read_only}) {}

void DataFile::write_new_head() {
  header_ = DataHeader::of_new_file(declaration_);
  header_.stamp.renew(engine_.clock.now());
  file_.write(0, header_.encode() + declaration_tables(declaration_));
}

std::optional<DataHeader> DataFile::header_on_disk() {
  std::string bytes(DataHeader::size, '\0');
  return file_.read(0, bytes) ? DataHeader::decode(bytes) : std::nullopt;
}

ErrorCode DataFile::read_header() {
  const auto header = header_on_disk();
  if (!header) halt(ErrorCode::InvalidDataFile);
  if ((header->attributes & file_attribute::refused) != 0) return ErrorCode::DataFileDoesNotMatch;
  if (!header->matches(declaration_)) halt(ErrorCode::InvalidRecordDeclaration);
  header_ = *header;

  // With a wrong offset every slot would be read, and written, in the wrong place.
  const std::size_t tables_size = header_.first_slot_offset - DataHeader::size;
  // An offset below the header's size wraps round to a huge number, which the limit refuses. The
  // buffer is capped beforehand, so a damaged offset cannot ask for a vast one.
  std::string tables(std::min(tables_size, bulk_size), '\0');
  if (tables_size > bulk_size || !file_.read(DataHeader::size, tables) ||
      !header_.tables_fill(tables)) {
    halt(ErrorCode::InvalidDataFile);
  }
  return ErrorCode::None;
}

void DataFile::check_counts() const {
  if (!header_.counts.can_be_right()) halt(ErrorCode::InvalidDataFile);
}

void DataFile::check_length() {
  if (whole_slots() < slots()) halt(ErrorCode::InvalidDataFile);
}

bool DataFile::lacks_only_last_slot() { return whole_slots() + 1 == slots(); }

bool DataFile::read(RecordNumber number, std::span<char> record) {
  if (number < 1 || number > slots()) return false;
  const std::string slot = read_slot(number);
  if (!Prefix::decode(slot).is_live()) return false;
  slot.copy(record.data(), record.size(), slot_prefix_size);
  return true;
}

void DataFile::for_each_live_record(const RecordVisitor& visit) {
  const std::uint64_t length = header_.slot_length;
  const std::uint64_t slots_per_block = bulk_size / length;
  std::string block;
  // 64 bits keep `first` from wrapping past the highest slot number. With 10 slots to a block and
  // 25 in the file, the reads start at 1, 11 and 21, the last for 5 slots.
  for (std::uint64_t first = 1; first <= slots(); first += slots_per_block) {
    const std::uint64_t count = std::min(slots_per_block, slots() - first + 1);
    block.resize(count * length);
    read_slots(static_cast<RecordNumber>(first), block);
    for (std::uint64_t index = 0; index < count; ++index) {
      const std::string_view slot = std::string_view(block).substr(index * length, length);
      if (Prefix::decode(slot).is_live()) {
        // The visitor must copy what it keeps: the next read overwrites `block`.
        visit(static_cast<RecordNumber>(first + index), slot.substr(slot_prefix_size));
      }
    }
  }
}

RecordNumber DataFile::add(std::string_view record) {
  const RecordNumber number = take_slot();
  write_slot(number, Prefix{}, record);
  header_.counts.include_live(number);
  write_header();
  return number;
}

void DataFile::put(RecordNumber number, std::string_view record) {
  Prefix prefix = read_prefix(number);
  prefix.mark(Prefix::changed);
  write_slot(number, prefix, record);
  write_header();
}

void DataFile::erase(RecordNumber number) {
  SlotCounts& counts = header_.counts;
  Prefix prefix = read_prefix(number);
  prefix.mark(Prefix::deleted);
  // The slot becomes the new head: on an empty chain, erasing 3 and then 7 leaves 7 linked to 3,
  // and 3 to 0, the chain's end.
  prefix.link = counts.chain_head;
  write_slot(number, prefix);
  counts.chain_head = number;
  ++counts.deleted;
  // With 2 and 5 the only live slots, erasing 5 searches 4, 3, 2 and makes 2 the highest. Erasing
  // the last live one leaves both at 0, as `can_be_right` requires.
  if (number == counts.highest_live) counts.highest_live = first_live(number, -1);
  if (number == counts.lowest_live) counts.lowest_live = first_live(number, +1);
  check_counts();
  write_header();
}

RecordNumber DataFile::take_slot() {
  SlotCounts& counts = header_.counts;
  if ((header_.attributes & file_attribute::reuse) != 0 && counts.chain_head != 0) {
    // A stop after `add` wrote a reused slot, but before the header, leaves a live head. It is
    // passed over, and the new record goes to the end.
    if (const Prefix head = read_prefix(counts.chain_head); !head.is_live()) {
      if (head.link > counts.slots || counts.deleted == 0) halt(ErrorCode::InvalidDataFile);
      --counts.deleted;
      return std::exchange(counts.chain_head, head.link);
    }
  }
  // A count that is too low would have us write over a tip. The next start corrects it.
  if (slots_on_disk() > counts.slots) halt(ErrorCode::InvalidDataFile);
  return ++counts.slots;
}

RecordNumber DataFile::first_live(std::int64_t from, int step) {
  // Signed 64 bits let the downward search pass 1 and end at 0.
  for (std::int64_t slot = from + step; slot >= 1 && slot <= slots(); slot += step) {
    const auto number = static_cast<RecordNumber>(slot);
    if (read_prefix(number).is_live()) return number;
  }
  return 0;
}

DataFile::Prefix DataFile::Prefix::decode(std::string_view slot) {
  ByteReader in(slot);
  return {.status = in.u8(), .link = in.u32()};
}

std::uint64_t DataFile::offset_of(std::uint64_t number) const {
  return header_.first_slot_offset + (number - 1) * header_.slot_length;
}

std::uint64_t DataFile::whole_slots() {
  // The `max` keeps a file shorter than its head from giving a negative difference, which would
  // wrap. With slots of 100 bytes from offset 500, 955 bytes hold 4 whole ones.
  return (std::max(file_.size(), offset_of(1)) - offset_of(1)) / header_.slot_length;
}

// The counted slots that are there, and the tips behind them. What follows those is slack: old
// disks and disk checks pad files with anything at all.
RecordNumber DataFile::slots_on_disk() {
  const std::uint64_t whole = std::min<std::uint64_t>(whole_slots(), UINT32_MAX);
  auto count = static_cast<RecordNumber>(std::min<std::uint64_t>(whole, slots()));
  // Counted slots are taken as they are; only those behind them must look like tips. With 3
  // counted, and 4 and 5 plausible, the result is 5, and `take_slot` halts.
  for (; count < whole; ++count) {
    const std::string slot = read_slot(count + 1);
    // A file can grow without all the new bytes arriving; those then read as zeros.
    if (!Prefix::decode(slot).is_known() || !has_date(slot) || slot.back() == '\0') break;
  }
  return count;
}

// Whether the date field holds what a form can leave there.
bool DataFile::has_date(std::string_view slot) const {
  const std::string_view date =
      slot.substr(slot_prefix_size + declaration_.offset(DATE), declaration_.width(DATE));
  // `no_date` also stands for text that is no date, so an empty field must match its own formatted
  // form.
  return read_date(date) != no_date || date == formatted(no_date, D1);
}

std::string DataFile::read_slot(RecordNumber number) {
  std::string slot(header_.slot_length, '\0');
  read_slots(number, slot);
  return slot;
}

void DataFile::read_slots(RecordNumber first, std::span<char> buffer) {
  if (!file_.read(offset_of(first), buffer)) halt(ErrorCode::InvalidDataFile);
}

DataFile::Prefix DataFile::read_prefix(RecordNumber number) {
  std::array<char, slot_prefix_size> bytes{};
  read_slots(number, bytes);
  return Prefix::decode({bytes.data(), bytes.size()});
}

// Without a record only the five prefix bytes are written, and the old record stays in the slot.
void DataFile::write_slot(RecordNumber number, Prefix prefix, std::string_view record) {
  std::string slot;
  ByteWriter(slot).u8(prefix.status).u32(prefix.link).bytes(record);
  file_.write(offset_of(number), slot);
}

void DataFile::write_header() {
  header_.stamp.renew(engine_.clock.now());
  file_.write(0, header_.encode());
}

}  // namespace varno
