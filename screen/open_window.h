// A window while it is on the screen: its declaration, with places and colours worked out.
#pragma once

#include <string>
#include <vector>

#include "screen/console.h"
#include "screen/neighbours.h"
#include "screen/window_declaration.h"

namespace varno {

// A field or a menu item on the screen.
struct Spot {
  Area area;
  Attribute normal{};
  Attribute highlight{};
};

// One spot for each repetition.
struct Spots {
  const Spot& current() const { return all[repeat.current() - 1]; }

  RepeatBlock repeat;
  std::vector<Spot> all{};
};

struct OpenField {
  const Spot& spot() const { return spots.current(); }
  bool has_variable() const { return !declared.variable.empty() || declared.day != nullptr; }
  std::string_view value() const { return text_of(declared.variable); }

  // The variable's whole value: a day number if the field has the date picture, else its text.
  Value content() const;

  void set_copy(Value from);
  void store_copy() const;

  // Shows a value at the field's own place, through its picture.
  void show(Console& console, Value shown) const;
  void paint_items(Console& console) const;

  const Field& declared;
  Spots spots;
  std::string copy{};            // what `store_fields` would store
  DayNumber day_copy = no_date;  // the same for a day number, whose century no text holds
  bool entered = false;          // a backward move stops only at fields that had input

  std::vector<Spots> items{};  // of a menu field
  std::vector<Neighbours> neighbours{};
};

struct OpenWindow {
  // Places and paints the window, and saves what it covers.
  OpenWindow(Console& console, const WindowDeclaration& declaration);

  int field_count() const { return static_cast<int>(fields.size()); }
  OpenField& field(int number) { return fields[number - 1]; }

  const WindowDeclaration& declared;
  Place origin;
  SavedArea under;
  std::vector<OpenField> fields;
  int next_field = 1;  // past the last one, input starts on the last one
  int ended_field = 0;
};

}  // namespace varno
