// Unsigned little-endian numbers inside strings of bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varno {

// Takes values off the front of a block. The caller sees to it that the block is long enough.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
  std::uint32_t u32() { return number(4); }

  std::string_view bytes(std::size_t count) {
    const std::string_view front = rest_.substr(0, count);
    rest_.remove_prefix(front.size());
    return front;
  }
  void skip(std::size_t count) { bytes(count); }
  std::size_t remaining() const { return rest_.size(); }

 private:
  std::uint32_t number(std::size_t width) {
    std::uint32_t value = 0;
    int shift = 0;
    for (const char byte : bytes(width)) {
      value |= std::uint32_t{static_cast<std::uint8_t>(byte)} << shift;
      shift += 8;
    }
    return value;
  }

  std::string_view rest_;
};

// Adds values to the end of a block; a number keeps as many low bytes as its width holds.
class ByteWriter {
 public:
  explicit ByteWriter(std::string& block) : block_(block) {}

  ByteWriter& u8(std::uint64_t value) { return number(value, 1); }
  ByteWriter& u16(std::uint64_t value) { return number(value, 2); }
  ByteWriter& u32(std::uint64_t value) { return number(value, 4); }

  ByteWriter& bytes(std::string_view bytes) {
    block_ += bytes;
    return *this;
  }

 private:
  ByteWriter& number(std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) block_ += static_cast<char>(value >> (8 * i));
    return *this;
  }

  std::string& block_;
};

}  // namespace varno
