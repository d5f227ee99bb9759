/*
 * Turns a menu into the declaration of its window. `menu_window` picks a builder by the menu's
 * look, and the three smaller looks start from the shared frame of `pop_up`. The frames and texts
 * are fixed, while the choices come from the menu. So a longer list of choices does not enlarge
 * its box, and the sizes here must be changed by hand.
 */
#include "tips/menu_window.h"

#include "tips/workbench.h"

namespace varno {
namespace {

// The choices stand on every other row, from `first` down.
void add_fields(WindowDeclaration& window, const Menu& menu, Place fields, Place first,
                Colour normal = {}, Colour bar = {}) {
  MenuField items{.items = {}, .wrap = true};
  for (const Choice& choice : menu.choices) {
    items.items.push_back({first, std::string(choice.text), normal, bar});
    // `first` is a copy, so moving it does not touch the caller. From row 9, three choices land on
    // rows 9, 11 and 13.
    first.row += 2;
  }
  // The order of these two calls numbers the fields: `run_menu` expects the menu in field 2, so
  // the placeholder must be added first.
  window.add(Field{fields});
  window.add(Field{fields, items});
}

WindowDeclaration main_window(const Menu& menu) {
  WindowDeclaration window{.colour = black_on_grey, .help_topic = menu_topic};
  // clang-format off
  window.text({2, 12}, u8"╥ ╥ ╓─╖ ╓─╖ ╓╖╥ ╓─╖   ╓─ ╓─ ╓─╖ ╥ ╥ ╥ ╓─ ╓─   ─╥─ ╥ ╓─╖ ╓─", red_on_grey);
  window.text({3, 12}, u8"║╓╜ ╟─╢ ╟╥╜ ║║║ ║ ║   ╙╖ ╟─ ╟╥╜ ║╓╜ ║ ║  ╟─    ║  ║ ╟─╜ ╙╖", red_on_grey);
  window.text({4, 12}, u8"╙╜  ╨ ╨ ╨╙─ ╨╙╜ ╙─╜   ─╜ ╙─ ╨╙─ ╙╜  ╨ ╙─ ╙─    ╨  ╨ ╨   ─╜", red_on_grey);

  window.text({6, 21},  u8"█▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█");
  window.text({7, 21},  u8"█                                      █▒");
  window.text({8, 21},  u8"█─────┬──────────────────────────┬─────█▒");
  // Repeated 9 times, this line fills rows 9 to 17, and the ruled line follows on row 18.
  window.text({9, 21},  u8"█     │                          │     █▒", {}, 9);
  window.text({18, 21}, u8"█─────┴──────────────────────────┴─────█▒");
  window.text({19, 21}, u8"█    Make Selection and Press          █▒");
  window.text({20, 21}, u8"█▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█▒");
  window.text({21, 21}, u8"   ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒");
  // clang-format on
  for (int row = 9; row <= 17; row += 2) {
    // The arrows mark rows 9, 11, 13, 15 and 17, which are the rows of five choices. A sixth would
    // fall on row 19, where the prompt stands.
    window.text({row, 24}, u8"►");
    window.text({row, 57}, u8"◄");
  }
  window.text({7, 28}, menu.title, white_on_grey);
  // The prompt's words end in column 49, so "Enter" in column 51 leaves one blank between them.
  window.text({19, 51}, "Enter", white_on_grey);
  window.text({23, 30}, "Version 2.1  May, 1991");
  add_fields(window, menu, {24, 65}, {9, 28});
  return window;
}

// A double frame, with the first and the last row inside it ruled off.
WindowDeclaration pop_up(Size size, Attribute colour, Attribute frame) {
  WindowDeclaration window{.size = size, .colour = colour, .help_topic = menu_topic};
  window.across(1, u8"╔═╗", frame);
  // With 9 rows the sides cover rows 2 to 8. The rules then go over them on rows 3 and 7, so they
  // must be added after the sides.
  window.across(2, u8"║ ║", frame, size.rows - 2);
  window.across(3, u8"╟─╢", frame);
  window.across(size.rows - 2, u8"╟─╢", frame);
  window.across(size.rows, u8"╚═╝", frame);
  return window;
}

WindowDeclaration table_choice_window(const Menu& menu) {
  WindowDeclaration window = pop_up({9, 26}, black_on_green, white_on_green);
  window.text({2, 9}, "Esc", white_on_green);
  window.text({2, 13}, "to EXIT", yellow_on_green);
  window.text({8, 3}, "Use", yellow_on_green);
  window.text({8, 7}, u8"↓ ↑ Keys", white_on_green);
  window.text({8, 16}, "to Select", yellow_on_green);
  // Between the rules of a box of 9 rows lie rows 4 to 6, which is room for two choices, on rows 4
  // and 6.
  add_fields(window, menu, {8, 25}, {4, 8}, white_on_green, black_on_grey);
  return window;
}

WindowDeclaration print_options_window(const Menu& menu) {
  WindowDeclaration window = pop_up({15, 34}, grey_on_magenta, white_on_magenta);
  window.text({2, 9}, "Print Options Menu", yellow_on_magenta);
  window.text({14, 3}, "Make Selection and Press", yellow_on_magenta);
  window.text({14, 28}, "Enter", white_on_magenta);
  // Here the rules are on rows 3 and 13, which leaves room for five choices, on rows 4 to 12.
  add_fields(window, menu, {14, 33}, {4, 2}, white_on_magenta, black_on_grey);
  return window;
}

WindowDeclaration file_options_window(const Menu& menu) {
  WindowDeclaration window = pop_up({11, 36}, white_on_green, white_on_green);
  window.text({2, 11}, "File Options Menu", yellow_on_green);
  window.text({10, 4}, "Make Selection and Press", yellow_on_green);
  window.text({10, 29}, "Enter", white_on_green);
  add_fields(window, menu, {10, 34}, {4, 2}, white_on_green, black_on_grey);
  return window;
}

}  // namespace

WindowDeclaration menu_window(const Menu& menu) {
  switch (menu.look) {
    case Menu::Look::TableChoice: return table_choice_window(menu);
    case Menu::Look::PrintOptions: return print_options_window(menu);
    case Menu::Look::FileOptions: return file_options_window(menu);
    case Menu::Look::Main: break;
  }
  return main_window(menu);
}

}  // namespace varno
