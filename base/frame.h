// Everything that the 80 x 25 text screen shows, as a plain value. Rows and columns count from 1.
#pragma once

#include <array>

#include "base/attribute.h"

namespace varno {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;

struct Place {
  int row = 1;
  int column = 1;

  bool operator==(const Place&) const = default;
};

struct Size {
  int rows = 1;
  int columns = 0;

  bool operator==(const Size&) const = default;
};

struct Area {
  Place place;
  Size size;

  bool operator==(const Area&) const = default;
};

inline constexpr Size screen_size{screen_rows, screen_columns};
inline constexpr Area whole_screen{{1, 1}, screen_size};

constexpr Area row_area(Place place, int width) { return {place, {1, width}}; }

// Where `inner` lies when its row 1, column 1 is put at `origin`.
constexpr Place within(Place origin, Place inner) {
  return {origin.row + inner.row - 1, origin.column + inner.column - 1};
}

constexpr bool on_screen(Place place) {
  return place.row >= 1 && place.row <= screen_rows && place.column >= 1 &&
         place.column <= screen_columns;
}

// Visits the places of `area` that lie on the screen, row by row.
template <class Visit>
constexpr void for_each_place(Area area, Visit visit) {
  for (int row = 1; row <= area.size.rows; ++row) {
    for (int column = 1; column <= area.size.columns; ++column) {
      const Place place = within(area.place, {row, column});
      if (on_screen(place)) visit(place);
    }
  }
}

struct Cell {
  char character = ' ';
  Attribute attribute = grey_on_black;

  bool operator==(const Cell&) const = default;
};

struct Cursor {
  enum class Shape { Hidden, Underline, HalfBlock };

  Place place;
  Shape shape = Shape::Hidden;

  bool operator==(const Cursor&) const = default;
};

struct Frame {
  std::array<std::array<Cell, screen_columns>, screen_rows> cells{};
  Cursor cursor;
  int border = black;  // a terminal has none to show

  Cell& operator[](Place place) { return cells[place.row - 1][place.column - 1]; }
  const Cell& operator[](Place place) const { return cells[place.row - 1][place.column - 1]; }
  bool operator==(const Frame&) const = default;
};

}  // namespace varno
