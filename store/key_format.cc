/*
 * Turns the header, nodes and entries of a key file into bytes and back, and names that file.
 * Nodes are decoded with the header at hand, because the entry length, the entry limit and the
 * highest valid link come from it. Content that cannot be right shows as `false` or an empty
 * result, and the caller decides what follows.
 */
#include "store/key_format.h"

#include <algorithm>

#include "base/dos_path.h"

namespace varno {
namespace {

// A 512-byte node less its count byte and three links: 512 - 1 - 12 = 499.
constexpr int room_for_entries = 499;
constexpr int deepest_tree = 32;

}  // namespace

// Two digits of base 36, counting from 1: key 0 gives `K01`, key 35 gives `K10`.
std::string key_file_path(std::string_view data_path, TipKey key) {
  constexpr std::string_view digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::size_t number = key + 1;
  const std::string extension{'K', digits[number / digits.size()], digits[number % digits.size()]};
  return with_extension(data_path, extension);
}

Entry Entry::decode(ByteReader& in, int entry_length) {
  // Read in its own statement because the number comes first on the disk, but `value` comes first
  // in `Entry`.
  const std::uint32_t number = in.u32();
  return {KeyValue(in.bytes(entry_length - number_size)), number};
}

void Entry::append_to(std::string& bytes, int entry_length) const {
  ByteWriter(bytes).u32(number);
  for (int i = 0; i < entry_length - number_size; ++i) bytes += value[i];
}

// A 10-byte key has 14-byte entries, and 499 / 14 = 35 of them fit a node.
KeyHeader KeyHeader::of_new_file(const KeyDeclaration& key) {
  const int entry_length = Entry::number_size + key.length;
  return {.attributes = key.attributes,
          .entries_per_node = static_cast<std::uint8_t>(room_for_entries / entry_length),
          .entry_length = static_cast<std::uint16_t>(entry_length)};
}

KeyHeader KeyHeader::decode(std::string_view bytes) {
  ByteReader in(bytes);
  KeyHeader header;
  header.root = in.u32();
  header.entries = in.u32();
  header.nodes = in.u32();
  header.last_leaf = in.u32();
  header.last_record = in.u32();
  header.first_record = in.u32();
  in.skip(4);
  header.attributes = in.u8();
  header.entries_per_node = in.u8();
  header.components = in.u8();
  header.entry_length = in.u16();
  header.depth = in.u16();
  return header;
}

std::string KeyHeader::encode() const {
  std::string bytes;
  ByteWriter out(bytes);
  out.u32(root).u32(entries).u32(nodes).u32(last_leaf).u32(last_record).u32(first_record).u32(0);
  out.u8(attributes).u8(entries_per_node).u8(components).u16(entry_length).u16(depth);
  return bytes;
}

bool KeyHeader::can_be_right(const KeyDeclaration& key) const {
  const KeyHeader declared = of_new_file(key);
  // Each level needs a node of its own, hence `depth <= nodes`. The product is 64 bits wide so
  // that it cannot wrap.
  return entry_length == declared.entry_length && entries_per_node == declared.entries_per_node &&
         depth >= 1 && depth <= deepest_tree && depth <= nodes && last_leaf >= 1 &&
         last_leaf <= nodes && entries <= std::uint64_t{nodes} * entries_per_node &&
         (entries == 0) == (first_record == 0) && (entries == 0) == (last_record == 0);
}

std::optional<Node> Node::decode(NodeNumber number, std::string_view bytes,
                                 const KeyHeader& header) {
  ByteReader in(bytes);
  const int count = in.u8();
  Node node{.number = number, .next = in.u32(), .previous = in.u32(), .parent = in.u32()};
  if (count > header.entries_per_node) return std::nullopt;
  if (std::max({node.next, node.previous, node.parent}) > header.nodes) return std::nullopt;
  if (node.next == number || node.previous == number || node.parent == number) return std::nullopt;
  // Room for one more, as an insertion puts its entry in before it splits a full node.
  node.entries.reserve(count + 1);
  for (int i = 0; i < count; ++i) node.entries.push_back(Entry::decode(in, header.entry_length));
  return node;
}

void Node::append_to(std::string& bytes, const KeyHeader& header) const {
  // Taken before anything is added, since `bytes` may already hold data; zeros then fill the node
  // up to this end.
  const std::size_t end = bytes.size() + node_size;
  ByteWriter(bytes).u8(entries.size()).u32(next).u32(previous).u32(parent);
  for (const Entry& entry : entries) entry.append_to(bytes, header.entry_length);
  bytes.resize(end, '\0');
}

}  // namespace varno
