// A key file is a balanced tree in 512-byte blocks. Block 0 holds the header, block n node n.
//
//   header  0x00 u32 root           0x10 u32 last record    0x1D u8  entries per node
//           0x04 u32 entries        0x14 u32 first record   0x1E u8  components
//           0x08 u32 nodes          0x18 u32 0              0x1F u16 entry length
//           0x0C u32 last leaf      0x1C u8  attributes     0x21 u16 depth
//
//   node    u8 count | u32 next | u32 previous | u32 parent | entries | zeros
//
//   entry   u32 number | key value
//
// In a leaf an entry's number is a record. In a branch it is a child, and the value is the highest
// one below that child. Only the depth tells leaves from branches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "store/key_value.h"

namespace varno {

// Nodes count from 1; 0 means none.
using NodeNumber = std::uint32_t;

inline constexpr std::size_t node_size = 512;
constexpr std::uint64_t node_offset(std::uint64_t number) { return number * node_size; }

std::string key_file_path(std::string_view data_path, TipKey key);

struct Entry {
  static constexpr int number_size = 4;

  static Entry decode(ByteReader& in, int entry_length);
  void append_to(std::string& bytes, int entry_length) const;

  auto operator<=>(const Entry&) const = default;

  KeyValue value;
  std::uint32_t number = 0;
};

struct KeyHeader {
  static constexpr std::size_t size = 35;

  static KeyHeader of_new_file(const KeyDeclaration& key);
  static KeyHeader decode(std::string_view bytes);
  std::string encode() const;

  bool can_be_right(const KeyDeclaration& key) const;

  NodeNumber root = 1;
  std::uint32_t entries = 0;
  NodeNumber nodes = 1;
  NodeNumber last_leaf = 1;
  RecordNumber last_record = 0;
  RecordNumber first_record = 0;
  std::uint8_t attributes = 0;
  std::uint8_t entries_per_node = 0;
  std::uint8_t components = 1;
  std::uint16_t entry_length = 0;
  std::uint16_t depth = 1;
};

struct Node {
  // Gives nothing when the count or a link cannot be right.
  static std::optional<Node> decode(NodeNumber number, std::string_view bytes,
                                    const KeyHeader& header);
  void append_to(std::string& bytes, const KeyHeader& header) const;

  // The entry that stands for this node in its parent.
  Entry separator() const { return {entries.back().value, number}; }

  NodeNumber number = 0;
  NodeNumber next = 0;
  NodeNumber previous = 0;
  NodeNumber parent = 0;
  std::vector<Entry> entries{};
};

}  // namespace varno
