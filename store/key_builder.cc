/*
 * Builds a key file in one go: live records are scanned for key values, the sorter puts these in
 * order, and TreeWriter turns the ordered stream into nodes. The sorter must have every entry
 * before TreeWriter is made, because the node numbers follow from the count. Closing a node passes
 * its separator to the open node one level up.
 */
#include "store/key_builder.h"

#include <algorithm>
#include <vector>

#include "store/entry_sorter.h"
#include "store/key_format.h"

namespace varno {
namespace {

// The number of entries fixes the place of every node beforehand. So all levels grow side by side
// in one pass, each into its own stretch of the file.
class TreeWriter {
 public:
  TreeWriter(EngineFile& file, const KeyHeader& new_header, std::uint32_t entries)
      : file_(file), header_(new_header) {
    header_.entries = entries;
    std::uint64_t count = entries;
    // With 10 entries per node, 250 entries need 25 leaves, 3 nodes above them and 1 root. An
    // empty key still gets one leaf, which is its root.
    do {
      const std::uint64_t per_node = header_.entries_per_node;
      count = std::max<std::uint64_t>((count + per_node - 1) / per_node, 1);
      levels_.push_back({.count = static_cast<NodeNumber>(count)});
    } while (count > 1);

    header_.nodes = 0;
    // Numbers run from the root down: in that example root 1, then 2 to 4, then leaves 5 to 29.
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
      level->first = level->node.number = header_.nodes + 1;
      header_.nodes += level->count;
    }
    header_.last_leaf = header_.nodes;
    header_.depth = static_cast<std::uint16_t>(levels_.size());
  }

  void add(const Entry& entry) {
    if (header_.first_record == 0) header_.first_record = entry.number;
    header_.last_record = entry.number;
    levels_.front().node.entries.push_back(entry);
    // A closed node adds a separator to its parent, which may fill that one too, so the loop
    // climbs until a level has room.
    for (std::size_t height = 0; height < levels_.size() && is_full(height); ++height) {
      close_node(height);
    }
  }

  // The header goes last.
  void finish() {
    for (std::size_t height = 0; height < levels_.size(); ++height) {
      Level& level = levels_[height];
      // Going up from the leaves lets each last separator arrive before its parent closes. A level
      // whose last node was full has already moved past last() and has nothing to close.
      if (level.node.number <= level.last()) close_node(height);
      flush(level);
    }
    std::string block = header_.encode();
    block.resize(node_size, '\0');
    file_.write(0, block);
    file_.commit();
  }

 private:
  struct Level {
    NodeNumber last() const { return first + count - 1; }

    NodeNumber count = 0;
    NodeNumber first = 0;
    Node node{};              // being filled
    std::string unwritten{};  // the closed nodes just before it
  };

  bool is_full(std::size_t height) const {
    return levels_[height].node.entries.size() == header_.entries_per_node;
  }

  void close_node(std::size_t height) {
    Level& level = levels_[height];
    Node& node = level.node;
    node.previous = node.number > level.first ? node.number - 1 : 0;
    node.next = node.number < level.last() ? node.number + 1 : 0;
    if (height + 1 < levels_.size()) {
      Node& parent = levels_[height + 1].node;
      node.parent = parent.number;
      parent.entries.push_back(node.separator());
    }
    node.append_to(level.unwritten, header_);
    node.entries.clear();
    ++node.number;
    if (level.unwritten.size() >= bulk_size) flush(level);
  }

  void flush(Level& level) {
    if (level.unwritten.empty()) return;
    // The open node's number is one past the nodes held back: with 5 to 7 waiting and 8 open, the
    // write starts three nodes before 8.
    file_.write(node_offset(level.node.number) - level.unwritten.size(), level.unwritten);
    level.unwritten.clear();
  }

  EngineFile& file_;
  KeyHeader header_;
  std::vector<Level> levels_;  // the leaves first
};

}  // namespace

ErrorCode build_key(Engine& engine, DataFile& data, const KeyDeclaration& key, EngineFile& output) {
  const KeyHeader header = KeyHeader::of_new_file(key);
  EntrySorter sorter(engine, output.path(), header.entry_length, data.slots());
  data.for_each_live_record([&](RecordNumber number, std::string_view record) {
    const KeyValue value = key.value_of(record);
    if (is_listed(value, key.attributes)) sorter.add({value, number});
  });

  TreeWriter tree(output, header, sorter.count());
  std::optional<KeyValue> previous;
  bool has_duplicates = false;
  sorter.drain([&](const Entry& entry) {
    // Sorting puts equal values side by side, so comparing with the one before finds every
    // duplicate.
    has_duplicates = has_duplicates || previous == entry.value;
    previous = entry.value;
    tree.add(entry);
  });
  tree.finish();
  return has_duplicates && !key.has(key_attribute::duplicates) ? ErrorCode::CreatesDuplicateKey
                                                               : ErrorCode::None;
}

}  // namespace varno
