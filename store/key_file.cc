/*
 * Reads and writes the nodes of a key file, with the header and a copy of the root kept in memory.
 * load must succeed before nodes are used, since their numbers are checked against the header.
 * write marks the file as changed, and commit then writes the header after the nodes and commits
 * the file.
 */
#include "store/key_file.h"

#include <algorithm>
#include <utility>

namespace varno {

KeyFile::KeyFile(Engine& engine, std::unique_ptr<File> file, std::string path)
    : file_(engine, std::move(file), {OpenFile::Kind::Key, std::move(path)}) {}

ErrorCode KeyFile::load(const KeyDeclaration& key) {
  std::string bytes(KeyHeader::size, '\0');
  if (!file_.read(0, bytes)) return ErrorCode::InvalidKeyFile;
  header_ = KeyHeader::decode(bytes);
  if (!header_.can_be_right(key)) return ErrorCode::InvalidKeyFile;

  // read would consult root_, which is not loaded yet.
  root_ = read_from_disk(header_.root);
  require(root_.next == 0 && root_.previous == 0 && root_.parent == 0);
  const std::size_t count = root_.entries.size();
  const bool root_fits = header_.depth == 1
                             ? count == header_.entries && header_.last_leaf == header_.root
                             : count >= 2 && count <= header_.entries;
  // The end of the last node must lie within the file. The sum is taken in 64 bits so that it
  // cannot wrap.
  const bool nodes_fit = node_offset(header_.nodes + std::uint64_t{1}) <= file_.size();
  return root_fits && nodes_fit ? ErrorCode::None : ErrorCode::InvalidKeyFile;
}

Node KeyFile::read(NodeNumber number) {
  const bool is_root = number == root_.number;
  Node node = is_root ? root_ : read_from_disk(number);
  // Only the root of an empty key may have no entries; for other nodes callers can rely on a first
  // and a last one.
  require(!node.entries.empty() || (is_root && header_.depth == 1 && header_.entries == 0));
  return node;
}

Node KeyFile::read_from_disk(NodeNumber number) {
  std::string bytes(node_size, '\0');
  require(number >= 1 && number <= header_.nodes && file_.read(node_offset(number), bytes));
  std::optional<Node> node = Node::decode(number, bytes, header_);
  if (!node) halt(ErrorCode::InvalidKeyFile);
  return *std::move(node);
}

void KeyFile::write(const Node& node) {
  require(node.number >= 1 && node.number <= header_.nodes);
  std::string bytes;
  node.append_to(bytes, header_);
  file_.write(node_offset(node.number), bytes);
  if (node.number == header_.root) root_ = node;
  changed_ = true;
}

void KeyFile::make_root(Node node) {
  node.next = node.previous = node.parent = 0;
  // Must be set before write, which then also refreshes the copy in root_.
  header_.root = node.number;
  write(node);
}

void KeyFile::relink(NodeNumber number, NodeNumber Node::*link, NodeNumber target) {
  if (number == 0) return;
  Node node = read(number);
  node.*link = target;
  write(node);
}

std::size_t KeyFile::index_in(const Node& parent, NodeNumber child) const {
  const auto found = std::ranges::find(parent.entries, child, &Entry::number);
  require(found != parent.entries.end());
  return found - parent.entries.begin();
}

void KeyFile::renew_separators(Node node) {
  for (int climbed = 1; node.number != header_.root; ++climbed) {
    // A tree of depth 3 allows two climbs, so parent links that run in a circle end here.
    require(climbed < header_.depth);
    Node parent = read(node.parent);
    const std::size_t index = index_in(parent, node.number);
    if (parent.entries[index] == node.separator()) return;
    parent.entries[index] = node.separator();
    write(parent);
    // A parent's separator depends on its last entry, so a change further left ends the climb.
    if (index + 1 < parent.entries.size()) return;
    node = std::move(parent);
  }
}

void KeyFile::commit() {
  if (!std::exchange(changed_, false)) return;
  file_.write(0, header_.encode());
  file_.commit();
}

}  // namespace varno
