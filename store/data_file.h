// The slots of a data file. Each holds
//
//   u8 status | u32 next slot on the deleted chain | the record
//
// Slots never move and the file never shrinks. A change writes its slot in one call, then the
// header; the caller commits. Whatever is found damaged is fatal with `InvalidDataFile`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/data_header.h"
#include "store/engine_file.h"

namespace varno {

class DataFile {
 public:
  using RecordVisitor = std::function<void(RecordNumber, std::string_view record)>;

  DataFile(Engine& engine, const FileDeclaration& declaration, std::unique_ptr<File> file,
           std::string path, bool read_only);

  // One of these two comes first.
  void write_new_head();
  [[nodiscard]] ErrorCode read_header();

  // Whether the file holds no more than an interrupted `write_new_head` can leave.
  bool is_unborn();
  bool has_header() { return header_on_disk().has_value(); }

  void check_counts() const;
  void check_length();

  // Whether the file ends at or in its last slot, as after a stop in the middle of an add.
  bool lacks_only_last_slot();

  bool is_read_only() const { return file_.is_read_only(); }
  RecordNumber slots() const { return header_.counts.slots; }
  bool has_live_records() const { return header_.counts.slots > header_.counts.deleted; }

  // False, with `record` untouched, when there is no such slot or it is deleted.
  [[nodiscard]] bool read(RecordNumber number, std::span<char> record);
  void for_each_live_record(const RecordVisitor& visit);

  RecordNumber add(std::string_view record);
  void put(RecordNumber number, std::string_view record);
  void erase(RecordNumber number);
  void commit() { file_.commit(); }

  // Brings the header and the deleted chain into line with the slots after an unfinished change.
  void repair();

  [[noreturn]] void halt(ErrorCode code) const { file_.halt(code); }

 private:
  struct Prefix {
    static constexpr std::uint8_t added = 0x01;
    static constexpr std::uint8_t changed = 0x04;
    static constexpr std::uint8_t deleted = 0x10;
    static constexpr std::uint8_t held = 0x40;

    static Prefix decode(std::string_view slot);
    bool is_live() const { return (status & deleted) == 0; }
    bool is_known() const { return (status & ~(changed | deleted)) == added; }
    void mark(std::uint8_t bit) { status = (status | bit) & ~held; }

    std::uint8_t status = added;
    RecordNumber link = 0;
  };

  std::optional<DataHeader> header_on_disk();
  std::uint64_t offset_of(std::uint64_t number) const;
  std::uint64_t whole_slots();
  RecordNumber slots_on_disk();
  bool has_date(std::string_view slot) const;
  std::string read_slot(RecordNumber number);
  void read_slots(RecordNumber first, std::span<char> buffer);
  Prefix read_prefix(RecordNumber number);
  void write_slot(RecordNumber number, Prefix prefix, std::string_view record = {});
  void write_header();
  RecordNumber take_slot();
  RecordNumber first_live(std::int64_t from, int step);

  RecordNumber surviving_slots();
  void mend_chain(std::vector<bool> unchained);

  Engine& engine_;
  const FileDeclaration& declaration_;
  EngineFile file_;
  DataHeader header_;
};

}  // namespace varno
