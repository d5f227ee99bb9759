#pragma once

#include <cstdint>

#include "screen/window_declaration.h"
#include "tips/declarations.h"

namespace varno {

// A table's window. `bar_row` is both the row of the bar and the row that `key` and `symptom`
// write.
struct TableWindow {
  static constexpr int start_field = 1;    // a placeholder, on which Esc ends input
  static constexpr int locator_field = 2;  // a placeholder, reached by going back from the rows
  static constexpr int rows_field = 3;

  TableWindow(const Table& table, std::uint8_t& bar_row);

  WindowDeclaration window;
  Size row_area;
  DisplayField locator;
  DisplayField key;
  DisplayField symptom;
};

}  // namespace varno
