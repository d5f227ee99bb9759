// What a program declares about a tip file: where it lies, its fields and its keys.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace varno {

// Slots of a data file count from 1; 0 means none.
using RecordNumber = std::uint32_t;

// The fields of a tip, in the order in which they are stored.
enum RecordField : std::uint8_t {
  MODEL,
  MANUAL,
  DATE,
  CATAGORY,  // so spelled in every stored file
  PROBLEM,
  CAUSE,
  LOCATION,
  CHECK,
  REFER,
  COMMENTS1,
  COMMENTS2,
};
inline constexpr std::array<std::string_view, 11> field_names = {
    "MODEL",    "MANUAL", "DATE",  "CATAGORY",  "PROBLEM",   "CAUSE",
    "LOCATION", "CHECK",  "REFER", "COMMENTS1", "COMMENTS2",
};

enum TipKey : std::uint8_t { CAT_KEY, MODEL_KEY };
inline constexpr std::array tip_keys = {CAT_KEY, MODEL_KEY};
inline constexpr std::array<std::string_view, 2> key_names = {"CAT_KEY", "MODEL_KEY"};

constexpr RecordField key_field(TipKey key) { return key == CAT_KEY ? CATAGORY : MODEL; }

namespace file_attribute {
inline constexpr std::uint16_t password = 0x02;
inline constexpr std::uint16_t scrambled = 0x04;
inline constexpr std::uint16_t memo = 0x08;
inline constexpr std::uint16_t refused = 0x10;
inline constexpr std::uint16_t reuse = 0x20;   // a new record takes a deleted one's slot
inline constexpr std::uint16_t create = 0x80;  // the program may make the file
}  // namespace file_attribute

namespace key_attribute {
inline constexpr std::uint8_t duplicates = 0x10;
inline constexpr std::uint8_t ignore_case = 0x20;
inline constexpr std::uint8_t include_blanks = 0x40;
}  // namespace key_attribute

struct FileDeclaration {
  std::string_view prefix;
  std::string_view path;
  int model_width = 0;  // at most 16
  int manual_width = 0;
  std::uint16_t attributes = file_attribute::create | file_attribute::reuse;
  std::uint8_t key_attributes = key_attribute::duplicates | key_attribute::ignore_case;

  constexpr int width(RecordField field) const {
    switch (field) {
      case MODEL: return model_width;
      case MANUAL: return manual_width;
      case DATE: return 8;
      case CATAGORY: return 15;
      default: return 60;
    }
  }

  constexpr int offset(RecordField field) const {
    int sum = 0;
    for (int before = 0; before < field; ++before) sum += width(static_cast<RecordField>(before));
    return sum;
  }

  constexpr int record_length() const { return offset(COMMENTS2) + width(COMMENTS2); }
};

}  // namespace varno
