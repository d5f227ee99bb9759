// The editors, one for each kind of field. Each reads keys until input leaves its field.
//
// An armed key ends an editor as Enter does, but the value then reaches only the field's copy.
#pragma once

#include "screen/console.h"
#include "screen/key_reader.h"
#include "screen/open_window.h"

namespace varno {

enum class Move { Forward, Back };

// What outlives a visit to a field, and belongs to no window.
struct InputState {
  bool insert_mode = false;
  int chosen_item = 0;
};

// One stay of input in one field.
struct Visit {
  // Waits for a key while `area` is lit and is the input position.
  Stroke read_key(Area area, Attribute highlight) const;

  // The same for an entry field, with the cursor `offset` columns into it.
  Stroke read_key_at(int offset, bool inserting) const;

  // Ends an entry field's input with `value`.
  void complete(Value value, bool armed) const;

  Console& console;
  KeyReader& keys;
  InputState& state;
  OpenField& field;
};

Move edit_text(const Visit& visit, const EntryField& entry);
Move edit_date(const Visit& visit, const EntryField& entry);
Move edit_menu(const Visit& visit, const MenuField& menu);
Move edit_pick(const Visit& visit, const PickField& pick);

// Runs the editor of the field's kind.
Move edit(const Visit& visit);

}  // namespace varno
