#include "screen/alert_box.h"

#include "base/code_page.h"
#include "base/text.h"

namespace varno {

SavedArea open_alert_box(Console& console, Area box, std::string_view title) {
  const auto [rows, columns] = box.size;
  SavedArea under = console.save({box.place, {rows + 1, columns + 1}});
  console.fill({within(box.place, {2, 2}), box.size}, Glyphs(u8"░").bytes()[0], grey_on_black);

  constexpr Glyphs top = u8"╔═╗";
  constexpr Glyphs side = u8"║ ║";
  constexpr Glyphs bottom = u8"╚═╝";
  for (int row = 1; row <= rows; ++row) {
    const Glyphs& line = row == 1 ? top : row == rows ? bottom : side;
    console.put(within(box.place, {row, 1}), line.stretched(columns), white_on_red);
  }
  console.put({box.place.row + 1, box.place.column + (columns + 1 - width_of(title)) / 2}, title);
  console.hide_cursor();
  return under;
}

}  // namespace varno
