/*
 * Describes a data file in bytes: a fixed header, then tables of its fields, keys and pictures.
 * `encode` and `decode` go through the same fields in the same order, and `declaration_tables` and
 * `tables_fill` must agree on the size of each entry, so a change to one half needs the same in
 * the other. `of_new_file` builds what a declaration calls for, which also serves `matches` as the
 * yardstick.
 */
#include "store/data_header.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"

namespace varno {
namespace {

constexpr std::string_view signature = "HX";
constexpr std::size_t name_size = 12;
constexpr std::size_t prefix_size = 6;
constexpr int plain_text_type = 3;
constexpr int pictured_text_type = 4;

std::string qualified(const FileDeclaration& declaration, std::string_view name) {
  return fitted(std::string(declaration.prefix).append(":").append(name), 16);
}

}  // namespace

bool SlotCounts::can_be_right() const {
  if (deleted > slots || chain_head > slots || highest_live > slots) return false;
  // With no live record left, 0 stands for none in both; this also fits a file without slots.
  if (deleted == slots) return highest_live == 0 && lowest_live == 0;
  return lowest_live >= 1 && lowest_live <= highest_live;
}

void SlotCounts::include_live(RecordNumber record) {
  highest_live = std::max(highest_live, record);
  // 0 means no live record yet, so it must not win as the lowest.
  if (lowest_live == 0 || record < lowest_live) lowest_live = record;
}

void ChangeStamp::renew(const Moment& now) {
  // Only the low 8 bits of the day fit above the 24 of the time.
  const auto packed = [](ChangeStamp stamp) { return stamp.day << 24 | (stamp.time & 0xFFFFFF); };
  const int hundredths = ((now.hour * 60 + now.minute) * 60 + now.second) * 100 + now.hundredths;
  // The time runs from 1 at midnight to 8640000, which fits in 24 bits.
  ChangeStamp renewed{static_cast<std::uint32_t>(hundredths + 1),
                      static_cast<std::uint32_t>(day_number(now.date))};
  // Two changes in one hundredth must not leave the same stamp: after 500, a second 500 becomes
  // 501. The stamp is only sure to differ from the one just before.
  if (packed(renewed) == packed(*this)) ++renewed.time;
  *this = renewed;
}

DataHeader DataHeader::of_new_file(const FileDeclaration& declaration) {
  return {
      .attributes = declaration.attributes,
      .keys = tip_keys.size(),
      .fields = field_names.size(),
      .pictures = 1,
      .slot_length = static_cast<std::uint16_t>(slot_prefix_size + declaration.record_length()),
      .first_slot_offset =
          static_cast<std::uint32_t>(size + declaration_tables(declaration).size()),
      .record_name = fitted("RECORD", name_size),
      .prefix = fitted(declaration.prefix, prefix_size),
  };
}

std::optional<DataHeader> DataHeader::decode(std::string_view bytes) {
  ByteReader in(bytes);
  if (in.bytes(signature.size()) != signature) return std::nullopt;
  DataHeader header;
  header.attributes = in.u16();
  header.keys = in.u8();
  header.counts.slots = in.u32();
  header.counts.deleted = in.u32();
  header.fields = in.u16();
  header.pictures = in.u16();
  header.arrays = in.u16();
  header.slot_length = in.u16();
  header.first_slot_offset = in.u32();
  header.counts.highest_live = in.u32();
  header.counts.lowest_live = in.u32();
  header.counts.chain_head = in.u32();
  header.record_name = in.bytes(name_size);
  // What is skipped here `encode` writes as filler, so such bytes do not outlive the next header
  // write.
  in.skip(name_size);
  header.prefix = in.bytes(prefix_size);
  header.memo_fields = in.u32();
  in.skip(4);
  header.stamp.time = in.u32();
  header.stamp.day = in.u32();
  return header;
}

std::string DataHeader::encode() const {
  std::string bytes;
  ByteWriter out(bytes);
  out.bytes(signature).u16(attributes).u8(keys).u32(counts.slots).u32(counts.deleted);
  out.u16(fields).u16(pictures).u16(arrays).u16(slot_length).u32(first_slot_offset);
  out.u32(counts.highest_live).u32(counts.lowest_live).u32(counts.chain_head);
  out.bytes(record_name).bytes(fitted("", name_size)).bytes(prefix).u32(memo_fields).u32(0);
  out.u32(stamp.time).u32(stamp.day).u16(0);
  return bytes;
}

bool DataHeader::matches(const FileDeclaration& declaration) const {
  constexpr std::uint16_t compared = file_attribute::memo | file_attribute::scrambled |
                                     file_attribute::password | file_attribute::reuse;
  const DataHeader declared = of_new_file(declaration);
  return slot_length == declared.slot_length && keys == declared.keys &&
         (attributes & compared) == (declared.attributes & compared);
}

bool DataHeader::tables_fill(std::string_view bytes) const {
  constexpr std::size_t field_size = 27;
  constexpr std::size_t key_size = 19;
  constexpr std::size_t component_size = 6;
  const auto reader_at = [&](std::size_t offset) {
    // Damaged counts can push `end` past the tables, where `substr` would throw.
    return ByteReader(bytes.substr(std::min(offset, bytes.size())));
  };
  std::size_t end = fields * field_size;
  // A key starts with its number of components: one with 2 takes 19 + 2 * 6 = 31 bytes.
  for (int key = 0; key < keys; ++key) end += key_size + reader_at(end).u8() * component_size;
  for (int picture = 0; picture < pictures; ++picture) end += 2 + reader_at(end).u16();
  return arrays == 0 ? end == bytes.size() : end < bytes.size();  // we cannot measure arrays
}

std::string declaration_tables(const FileDeclaration& declaration) {
  std::string bytes;
  ByteWriter out(bytes);
  for (std::size_t index = 0; index < field_names.size(); ++index) {
    const auto field = static_cast<RecordField>(index);
    out.u8(field == DATE ? pictured_text_type : plain_text_type);
    out.bytes(qualified(declaration, field_names[field]));
    out.u16(declaration.offset(field)).u16(declaration.width(field));
    // The last number picks the picture, counted from 1, and 0 is none.
    out.u32(0).u16(field == DATE ? 1 : 0);
  }
  for (const TipKey key : tip_keys) {
    const RecordField field = key_field(key);
    // One component to a key, so each takes 19 + 6 = 25 bytes.
    out.u8(1).bytes(qualified(declaration, key_names[key]));
    out.u8(declaration.key_attributes).u8(declaration.width(field));
    out.u8(plain_text_type).u16(field + 1);
    out.u16(declaration.offset(field)).u8(declaration.width(field));
  }
  constexpr std::string_view picture = "D1";
  // The length takes in the zero byte: 3 for `D1`, and 5 bytes in all, as `tables_fill` reckons.
  out.u16(picture.size() + 1).bytes(picture).u8(0);
  return bytes;
}

}  // namespace varno
