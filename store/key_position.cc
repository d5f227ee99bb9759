/*
 * Remembers a place in a key as an entry, plus a cursor that can be dropped and found again from
 * that entry. Two sets of flags, one for each direction, say whether a read takes this entry
 * itself or its neighbour, and whether it is known to find nothing. Changes to the key must be
 * announced beforehand, while its nodes are still as the cursor knows them.
 */
#include "store/key_position.h"

#include <cstdlib>
#include <utility>

namespace varno {

void KeyPosition::set(KeyFile& key) {
  const bool empty = key.header().entries == 0;
  key_ = &key;
  stand_on(std::nullopt);
  clear_flags(empty);
  from_the_ends_ = !empty;
}

void KeyPosition::set(KeyFile& key, const KeyValue& start) {
  set(key);
  if (!std::exchange(from_the_ends_, false)) return;
  // Number 0 sorts before the records that share the value. With entries 10, 20 and 30, a start of
  // 20 gives 20 both ways; 15 gives 20 forward and 10 backward; 40 gives nothing forward and 30
  // backward.
  if (const auto found = KeyCursor::at_or_after(key, {start, 0})) {
    const bool equal = found->entry().value == start;
    forward_.takes_current = true;
    backward_ = {.at_end = !equal && found->at_end(Direction::Backward), .takes_current = equal};
    stand_on(found);
  } else {
    forward_.at_end = true;
    backward_.takes_current = true;
    stand_on(KeyCursor::at_start(key, Direction::Backward));
  }
}

std::optional<Entry> KeyPosition::advance(Direction direction) {
  if (key_ == nullptr) {
    clear_flags(false);
    side(direction).at_end = true;
    return std::nullopt;
  }
  // Must be read before `clear_flags` wipes it.
  const bool takes_current = side(direction).takes_current;
  clear_flags(key_->header().entries == 0);
  const bool starting = std::exchange(from_the_ends_, false);
  if (starting) stand_on(KeyCursor::at_start(*key_, direction));

  KeyCursor* const here = cursor();
  if (here == nullptr || !(starting || takes_current || here->step(direction))) {
    side(direction).at_end = true;
    // The position stays on the last entry it had, so turning round after running off the end
    // reads that entry again.
    side(opposite(direction)).takes_current = true;
    return std::nullopt;
  }
  side(direction).at_end = here->at_end(direction);
  current_ = here->entry();
  return current_;
}

void KeyPosition::skip(std::int64_t count) {
  const Direction direction = count > 0 ? Direction::Forward : Direction::Backward;
  std::int64_t steps = std::abs(count);
  if (std::exchange(from_the_ends_, false)) {
    stand_on(KeyCursor::at_start(*key_, direction));
    // Reaching the first entry counts as a step; reaching the last one does not.
    if (direction == Direction::Forward) --steps;
  }
  KeyCursor* const here = cursor();
  clear_flags(here == nullptr);
  if (here == nullptr) return;

  while (steps > 0 && here->step(direction)) --steps;
  // Steps left over mean the end was passed. On three entries, `skip(5)` after `set` has 2 left,
  // and the next read starts afresh.
  from_the_ends_ = steps > 0;
  side(direction).at_end = here->at_end(direction);
  current_ = here->entry();
}

void KeyPosition::before_removal(const KeyCursor& doomed) {
  cursor_.reset();
  if (current_ != doomed.entry()) return;
  // Removing 20 from 10, 20, 30 in one leaf leaves the position on 10, which a backward read takes
  // while a forward one steps to 30. A sole entry has no neighbour, and `current_` becomes empty.
  const bool to_successor = doomed.index() == 0 && !doomed.at_end(Direction::Forward);
  current_ = doomed.neighbour(to_successor ? Direction::Forward : Direction::Backward);
  forward_.takes_current = to_successor;
  backward_.takes_current = !to_successor;
}

void KeyPosition::clear_flags(bool at_both_ends) {
  forward_ = backward_ = {.at_end = at_both_ends};
}

void KeyPosition::stand_on(std::optional<KeyCursor> cursor) {
  // Copied before the cursor is moved from.
  current_ = cursor ? std::optional(cursor->entry()) : std::nullopt;
  cursor_ = std::move(cursor);
}

KeyCursor* KeyPosition::cursor() {
  if (current_ && !cursor_) cursor_ = KeyCursor::at_or_after(*key_, *current_);
  return cursor_ ? &*cursor_ : nullptr;
}

}  // namespace varno
