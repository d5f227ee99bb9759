#pragma once

#include <optional>
#include <utility>

#include "store/key_file.h"

namespace varno {

enum class Direction { Forward, Backward };

constexpr Direction opposite(Direction direction) {
  return direction == Direction::Forward ? Direction::Backward : Direction::Forward;
}

// Points at one entry of a key, and holds a copy of its leaf. Any change to the key makes it stale.
class KeyCursor {
 public:
  // Where a walk in `direction` begins. Gives nothing for an empty key.
  static std::optional<KeyCursor> at_start(KeyFile& file, Direction direction);

  // The first entry that is not below `sought`; with record number 0, the first of its value.
  static std::optional<KeyCursor> at_or_after(KeyFile& file, const Entry& sought);

  const Node& leaf() const { return leaf_; }
  std::size_t index() const { return index_; }
  const Entry& entry() const { return leaf_.entries[index_]; }

  // Whether no entry lies in that direction.
  bool at_end(Direction direction) const;

  // False, without moving, at the end.
  bool step(Direction direction);

  // The entry that a step would reach.
  std::optional<Entry> neighbour(Direction direction) const;

 private:
  KeyCursor(KeyFile& file, Node leaf, Direction from);

  KeyFile* file_;
  Node leaf_;
  std::size_t index_;
};

}  // namespace varno
