/*
 * Shows a menu in its own window and loops on input until a key or a choice ends it. The choice's
 * action is a variant, and visiting it runs a submenu, a table, a report or a batch file. Control
 * then comes back to the same loop. A submenu is a nested call of `run_menu`, so leaving it
 * returns to the menu that opened it.
 */
#include "tips/menu.h"

#include "tips/browse_table.h"
#include "tips/command_runner.h"
#include "tips/menu_window.h"
#include "tips/tip_report.h"

namespace varno {
namespace {

constexpr int menu_field = 2;  // after a placeholder, on which Esc ends input

// Carries out a choice, and says whether the menu stays.
struct Action {
  bool operator()(Choice::Return /*unused*/) const { return false; }
  bool operator()(const Menu* menu) const { return stay_after(run_menu, *menu); }
  bool operator()(const Table* table) const { return stay_after(run_table, *table); }
  bool operator()(const TipReport* report) const { return stay_after(run_report, *report); }
  bool operator()(Choice::Command command) const {
    return stay_after(G_RUNPROC, command.batch_file);
  }

  bool stay_after(auto procedure, const auto& argument) const {
    procedure(bench, argument);
    return true;
  }

  Workbench& bench;
};

}  // namespace

void run_menu(Workbench& bench, const Menu& menu) {
  Windows& windows = bench.screen.windows;
  const WindowDeclaration window = menu_window(menu);
  const auto guard = windows.open_window(window);
  bench.screen.console.hide_cursor();

  while (true) {
    const Key key = bench.accept({Key::CtrlEsc, Key::CtrlEnter});
    if (key == Key::CtrlEsc || key == Key::Esc) return;
    if (key == Key::CtrlEnter) {
      // Ctrl-Enter runs nothing: it only makes the next input start on the menu field.
      windows.set_start_field(menu_field);
    } else if (windows.ended_field() == menu_field) {
      // Items count from 1, so chosen item 3 is `choices[2]`.
      const Choice& choice = menu.choices[windows.chosen_item() - 1];
      if (!std::visit(Action{bench}, choice.action)) return;
    }
  }
}

}  // namespace varno
