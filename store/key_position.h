// Where a tip file stands in its current key, and what the next read in either direction gives.
#pragma once

#include <cstdint>
#include <optional>

#include "store/key_cursor.h"

namespace varno {

class KeyPosition {
 public:
  // Before the first `set` there is no current key, and nothing lies in either direction.
  void set(KeyFile& key);
  void set(KeyFile& key, const KeyValue& start);

  // Moves to the entry that a read in `direction` takes. Gives nothing at the end.
  std::optional<Entry> advance(Direction direction);

  void skip(std::int64_t count);

  // The look-ahead flags: EOF forward, BOF backward.
  bool at_end(Direction direction) const { return side(direction).at_end; }

  // To be told before the key changes. When the current entry goes, the position stays between
  // its neighbours.
  void before_insertion() { cursor_.reset(); }
  void before_removal(const KeyCursor& doomed);

 private:
  struct Side {
    bool at_end = true;
    bool takes_current = false;  // a read gives the current entry itself, not its neighbour
  };

  Side& side(Direction direction) { return direction == Direction::Forward ? forward_ : backward_; }
  const Side& side(Direction direction) const {
    return direction == Direction::Forward ? forward_ : backward_;
  }
  void clear_flags(bool at_both_ends);
  void stand_on(std::optional<KeyCursor> cursor);
  KeyCursor* cursor();

  KeyFile* key_ = nullptr;
  std::optional<Entry> current_;
  std::optional<KeyCursor> cursor_;  // on `current_`, unless the key has changed since
  bool from_the_ends_ = false;       // the next move starts at the first or the last entry
  Side forward_;
  Side backward_;
};

}  // namespace varno
