#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "base/text.h"
#include "store/declaration.h"

namespace varno {

// Up to 16 bytes, ordered as unsigned bytes. They are packed high byte first, so that comparing
// two values is comparing two numbers.
class KeyValue {
 public:
  KeyValue() = default;
  explicit KeyValue(std::string_view bytes, bool raise_letters = false) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const auto byte = static_cast<unsigned char>(raise_letters ? upper(bytes[i]) : bytes[i]);
      (i < 8 ? high_ : low_) |= std::uint64_t{byte} << shift(i);
    }
  }

  char operator[](std::size_t i) const {
    return static_cast<char>((i < 8 ? high_ : low_) >> shift(i));
  }

  // Nothing but blanks up to the first NUL.
  bool is_blank() const {
    std::size_t i = 0;
    while (i < capacity && (*this)[i] == ' ') ++i;
    return i == capacity || (*this)[i] == '\0';
  }

  auto operator<=>(const KeyValue&) const = default;

 private:
  static constexpr std::size_t capacity = 16;
  static constexpr std::size_t shift(std::size_t i) { return 56 - 8 * (i % 8); }

  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

// One key of one tip file.
struct KeyDeclaration {
  KeyDeclaration(const FileDeclaration& file, TipKey key)
      : offset(file.offset(key_field(key))),
        length(file.width(key_field(key))),
        attributes(file.key_attributes) {}

  bool has(std::uint8_t attribute) const { return (attributes & attribute) != 0; }
  KeyValue value_of(std::string_view record) const {
    return KeyValue(record.substr(offset, length), has(key_attribute::ignore_case));
  }

  int offset;
  int length;
  std::uint8_t attributes;
};

// Whether a record with this value gets an entry in a key with these attributes.
inline bool is_listed(const KeyValue& value, std::uint8_t key_attributes) {
  return (key_attributes & key_attribute::include_blanks) != 0 || !value.is_blank();
}

}  // namespace varno
