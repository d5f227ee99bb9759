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

struct OpenField {
  bool has_variable() const { return !declared.variable.empty(); }
  std::string_view value() const { return text_of(declared.variable); }

  // Takes the variable's whole value into the copy.
  void load_copy();

  // Shows a value at the field's own place, through its picture.
  void show(Console& console, std::string_view shown) const;
  void paint_items(Console& console) const;

  const Field& declared;
  Spot spot;
  std::string copy{};    // what `store_fields` would store
  bool entered = false;  // a backward move stops only at fields that had input

  std::vector<Spot> items{};  // of a menu field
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
