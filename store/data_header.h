// The head of a data file: an 85-byte header, then the declaration tables.
//
//   0x00  "HX"                     0x19  u32 highest live record   0x43  2 x u16 memo fields
//   0x02  u16 attributes           0x1D  u32 lowest live record    0x47  u32 0
//   0x04  u8  keys                 0x21  u32 first deleted record  0x4B  u32 time of last change
//   0x05  u32 slots                0x25  12  record name           0x4F  u32 day of last change
//   0x09  u32 deleted records      0x31  12  blanks                0x53  u16 0
//   0x0D  u16 fields               0x3D  3   prefix
//   0x0F  u16 pictures             0x40  3   blanks
//   0x11  u16 arrays
//   0x13  u16 slot length
//   0x15  u32 offset of slot 1
//
//   each field    u8 type, 16 name, u16 offset, u16 width, u32 0, u16 picture
//   each key      u8 components, 16 name, u8 attributes, u8 length,
//                 and for its one component: u8 type, u16 field, u16 offset, u8 width
//   each picture  u16 length, text, NUL
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/clock.h"
#include "store/declaration.h"

namespace varno {

// Each slot starts with a status byte and a 32-bit link.
inline constexpr int slot_prefix_size = 5;

// The part of the header that can be worked out again from the slots.
struct SlotCounts {
  RecordNumber slots = 0;
  std::uint32_t deleted = 0;
  RecordNumber highest_live = 0;
  RecordNumber lowest_live = 0;
  RecordNumber chain_head = 0;

  bool operator==(const SlotCounts&) const = default;
  bool can_be_right() const;
  void include_live(RecordNumber record);
};

struct ChangeStamp {
  std::uint32_t time = 0;  // hundredths of a second since midnight, plus 1
  std::uint32_t day = 0;

  // Takes the present moment, and differs from the stamp before even within one hundredth.
  void renew(const Moment& now);
};

struct DataHeader {
  static constexpr std::size_t size = 85;

  static DataHeader of_new_file(const FileDeclaration& declaration);

  // Takes `size` bytes. Gives nothing when the signature is wrong.
  static std::optional<DataHeader> decode(std::string_view bytes);
  std::string encode() const;

  bool matches(const FileDeclaration& declaration) const;

  // Whether the declaration tables fill just these bytes, the ones between the header and slot 1.
  bool tables_fill(std::string_view bytes) const;

  std::uint16_t attributes = 0;
  std::uint8_t keys = 0;
  SlotCounts counts{};
  std::uint16_t fields = 0;
  std::uint16_t pictures = 0;
  std::uint16_t arrays = 0;
  std::uint16_t slot_length = 0;
  std::uint32_t first_slot_offset = 0;
  std::string record_name{};
  std::string prefix{};  // with the three bytes after it
  std::uint32_t memo_fields = 0;
  ChangeStamp stamp{};
};

std::string declaration_tables(const FileDeclaration& declaration);

}  // namespace varno
