/*
 * Builds the window in which a table lists its tips. The layout depends on whether there is a list
 * of categories, which moves the first list row down, and the headings and the number of rows
 * follow from that one row. The constructor fills the display fields, draws the frame and the
 * headings, and then adds the fields in the order that the constants of `TableWindow` give. The
 * window keeps the address of `bar_row`, so that variable must outlive it.
 */
#include "tips/table_window.h"

#include "tips/workbench.h"

namespace varno {
namespace {

constexpr int last_list_row = 22;

constexpr std::array<Glyphs, 3> foot = {
    u8"╟──────────────────────┬───────────────┬────────────┬─────────────┬────────────╢",
    u8"║                      │               │            │             │            ║",
    u8"╚══════════════════════╧═══════════════╧════════════╧═════════════╧════════════╝",
};

bool lists_categories(const TableLayout& layout) { return !layout.category_list.text.empty(); }
// The list ends on row 22, so it has 16 rows with categories and 18 without.
int first_list_row(const TableLayout& layout) { return lists_categories(layout) ? 7 : 5; }

// A key's name and, after a blank, what it does.
void add_hint(WindowDeclaration& window, Place place, std::string_view key, std::string_view use) {
  window.text(place, key, white_on_blue);
  // "F1" in column 63 is two wide, so its use starts in column 66.
  window.text({place.row, place.column + width_of(key) + 1}, use, yellow_on_blue);
}

void add_frame(WindowDeclaration& window) {
  window.across(1, u8"╔═╗");
  // These 21 rows run from row 2 to row 22, the last of the list.
  window.across(2, u8"║ ║", {}, last_list_row - 1);
  window.across(3, u8"╟─╢");
  int row = last_list_row;
  // `row` is raised before use, so the foot takes rows 23 to 25.
  for (const Glyphs& line : foot) window.text({++row, 1}, line);
  add_hint(window, {2, 63}, "F1", "= Help Menu");
  // The hints of row 24 must fit between the dividers of the foot. This one ends in column 22, and
  // the divider is in column 24.
  add_hint(window, {24, 3}, "Enter", "to VIEW/CHANGE");
  add_hint(window, {24, 26}, "Del", "to DELETE");
  add_hint(window, {24, 42}, "Ins", "to ADD");
  add_hint(window, {24, 55}, "F10", "= PRINT");
  add_hint(window, {24, 69}, "Esc", "= EXIT");
}

void add_headings(WindowDeclaration& window, const TableLayout& layout) {
  window.text({2, 3}, layout.prompt, white_on_blue);
  if (lists_categories(layout)) {
    window.text({2, layout.see_below}, "(See Below)", yellow_on_blue);
    window.text({4, layout.category_list.column}, layout.category_list.text, yellow_on_blue);
    window.across(5, u8"╟─╢");
  } else {
    add_hint(window, {2, 32}, "Page Up / Down", "to Scroll");
  }
  // The headings stand just above the list: on row 6 below the rule of row 5, or on row 4 below
  // that of row 3.
  const int row = first_list_row(layout) - 1;
  window.text({row, layout.key_heading.column}, layout.key_heading.text, white_on_blue);
  window.text({row, layout.symptom}, "Symptom", white_on_blue);
}

}  // namespace

TableWindow::TableWindow(const Table& table, std::uint8_t& bar_row)
    : window{.colour = grey_on_blue, .help_topic = menu_topic} {
  const TableLayout& layout = table.layout;
  const int top = first_list_row(layout);
  const RepeatBlock rows{.rows = last_list_row - top + 1, .index = &bar_row};
  const Picture key_picture = text_picture(table.file.width(key_field(table.key)));
  row_area = {rows.rows, layout.bar_width};
  locator = {{2, layout.locator}, key_picture, blue_on_grey};
  key = {{top, layout.key_heading.column}, key_picture, {}, rows};
  symptom = {{top, layout.symptom}, text_picture(table.file.width(PROBLEM)), {}, rows};

  add_frame(window);
  add_headings(window, layout);
  // The three members must be complete by now, since the window is given them here.
  for (const DisplayField& field : {locator, key, symptom}) window.add(field);
  // Two placeholders share the locator's place and become fields 1 and 2, which makes the rows
  // field 3.
  window.add(Field{locator.place});
  window.add(Field{locator.place});
  window.add(Field{.place = {top, layout.bar_left},
                   .kind = PickField{.block = rows, .bar = {1, layout.bar_width}},
                   .back_target = BackTarget{.field = -1, .relative = true}});
}

}  // namespace varno
