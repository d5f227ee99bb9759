#include "store/key_cursor.h"

#include <algorithm>
#include <functional>

namespace varno {
namespace {

// The leftmost or rightmost leaf under a node that stands `height` levels above the leaves.
Node outer_leaf(KeyFile& file, NodeNumber number, int height, Direction walk) {
  Node node = file.read(number);
  for (; height > 0; --height) {
    const Entry& child = walk == Direction::Forward ? node.entries.front() : node.entries.back();
    node = file.read(child.number);
  }
  return node;
}

// The index of the first entry of `node` under which `sought` can lie. Separators carry no record
// numbers, so among those of equal value the last entry below each one decides. Halving over them
// keeps a search short when thousands of tips share a category.
std::size_t first_reaching(KeyFile& file, const Node& node, int height, const Entry& sought) {
  const auto lies_before = [&](const Entry& entry) {
    if (height == 0) return entry < sought;
    if (entry.value != sought.value || sought.number == 0) return entry.value < sought.value;
    return outer_leaf(file, entry.number, height - 1, Direction::Backward).entries.back() < sought;
  };
  std::size_t low = 0;
  for (std::size_t high = node.entries.size(); low < high;) {
    const std::size_t middle = (low + high) / 2;
    if (lies_before(node.entries[middle])) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace

KeyCursor::KeyCursor(KeyFile& file, Node leaf, Direction from)
    : file_(&file),
      leaf_(std::move(leaf)),
      index_(from == Direction::Forward ? 0 : leaf_.entries.size() - 1) {
  const auto& entries = leaf_.entries;
  file.require(std::ranges::adjacent_find(entries, std::greater_equal{}) == entries.end());
}

std::optional<KeyCursor> KeyCursor::at_start(KeyFile& file, Direction direction) {
  const KeyHeader& header = file.header();
  if (header.entries == 0) return std::nullopt;
  KeyCursor cursor(file, outer_leaf(file, header.root, header.depth - 1, direction), direction);
  file.require(cursor.at_end(opposite(direction)));
  return cursor;
}

std::optional<KeyCursor> KeyCursor::at_or_after(KeyFile& file, const Entry& sought) {
  const KeyHeader& header = file.header();
  Node node = file.read(header.root);
  int height = header.depth - 1;
  // A search that visits more nodes than there are runs in a circle.
  for (NodeNumber visited = 0;; ++visited) {
    file.require(visited < header.nodes);
    const std::size_t index = first_reaching(file, node, height, sought);
    if (index == node.entries.size()) {
      if (node.next == 0) return std::nullopt;
      node = file.read(node.next);
    } else if (height-- > 0) {
      node = file.read(node.entries[index].number);
    } else {
      KeyCursor cursor(file, std::move(node), Direction::Forward);
      cursor.index_ = index;
      return cursor;
    }
  }
}

bool KeyCursor::at_end(Direction direction) const {
  const KeyHeader& header = file_->header();
  const bool forward = direction == Direction::Forward;
  const bool by_links = forward ? index_ + 1 == leaf_.entries.size() && leaf_.next == 0
                                : index_ == 0 && leaf_.previous == 0;
  // If links and header disagreed, a table or a report would leave out tips without a word.
  file_->require(by_links ==
                 (entry().number == (forward ? header.last_record : header.first_record)));
  return by_links;
}

bool KeyCursor::step(Direction direction) {
  if (at_end(direction)) return false;
  const bool forward = direction == Direction::Forward;
  if (forward ? index_ + 1 < leaf_.entries.size() : index_ > 0) {
    index_ = forward ? index_ + 1 : index_ - 1;
    return true;
  }
  KeyCursor beyond(*file_, file_->read(forward ? leaf_.next : leaf_.previous), direction);
  const KeyCursor& left = forward ? *this : beyond;
  const KeyCursor& right = forward ? beyond : *this;
  // Entries that keep rising cannot come round in a circle.
  file_->require(left.entry() < right.entry() && left.leaf_.next == right.leaf_.number &&
                 right.leaf_.previous == left.leaf_.number);
  *this = std::move(beyond);
  return true;
}

std::optional<Entry> KeyCursor::neighbour(Direction direction) const {
  KeyCursor moved = *this;
  return moved.step(direction) ? std::optional(moved.entry()) : std::nullopt;
}

}  // namespace varno
