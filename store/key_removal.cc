/*
 * Removes one entry and repairs what depended on it: the header's counts and ends, emptied nodes,
 * the separators above and the height of the tree. The header is brought up to date first, because
 * finding the neighbouring records needs the leaf and its links intact.
 */
#include "store/key_removal.h"

namespace varno {
namespace {

void update_header(KeyHeader& header, const KeyCursor& cursor) {
  const auto record_towards = [&](Direction direction) {
    // 0 when there is no neighbour, which is how the header shows an empty key.
    return cursor.neighbour(direction).value_or(Entry{}).number;
  };
  const RecordNumber record = cursor.entry().number;
  KeyHeader updated = header;  // the cursor checks its steps against the header as it was
  if (record == header.last_record) updated.last_record = record_towards(Direction::Backward);
  if (record == header.first_record) updated.first_record = record_towards(Direction::Forward);
  const Node& leaf = cursor.leaf();
  // The last leaf is about to empty, so its left neighbour takes over. A sole leaf has none and
  // stays.
  if (leaf.number == header.last_leaf && leaf.entries.size() == 1 && leaf.previous != 0) {
    updated.last_leaf = leaf.previous;
  }
  --updated.entries;
  header = updated;
}

void unlink(KeyFile& file, const Node& node) {
  file.relink(node.previous, &Node::next, node.next);
  file.relink(node.next, &Node::previous, node.previous);
  file.discard(node.number);
}

// A root with a single child gives way to it.
void lower_root(KeyFile& file, Node root) {
  // Repeats, as the child may have a single child too. An empty leaf root has depth 1 and is kept.
  while (file.header().depth > 1 && root.entries.size() == 1) {
    file.discard(root.number);
    root = file.read(root.entries.front().number);
    --file.header().depth;
  }
  file.make_root(root);
}

}  // namespace

void remove_entry(KeyFile& file, const KeyCursor& cursor) {
  KeyHeader& header = file.header();
  update_header(header, cursor);

  Node node = cursor.leaf();
  std::size_t index = cursor.index();
  // A node's only entry takes the node with it, so the removal moves on to the parent's entry for
  // that node. Depth 3 allows two climbs; a third means damaged links, and the check keeps them
  // from looping.
  for (int climbed = 1; node.entries.size() == 1 && node.number != header.root; ++climbed) {
    file.require(climbed < header.depth);
    unlink(file, node);
    const NodeNumber child = node.number;
    node = file.read(node.parent);
    index = file.index_in(node, child);
  }

  // Settled before the erase changes the size. Losing the last entry lowers the node's highest
  // value, which the parent repeats.
  const bool was_last = index + 1 == node.entries.size();
  node.entries.erase(node.entries.begin() + static_cast<std::ptrdiff_t>(index));
  if (node.number == header.root) {
    lower_root(file, node);
  } else {
    file.write(node);
    if (was_last) file.renew_separators(node);
  }
  file.require((header.entries == 0) == (header.first_record == 0));
}

}  // namespace varno
