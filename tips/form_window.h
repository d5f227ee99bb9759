#pragma once

#include "screen/window_declaration.h"
#include "store/tip_file.h"
#include "tips/declarations.h"

namespace varno {

// A form's window, with its entry fields bound to the file's record buffer.
struct FormWindow {
  // The fields that have a step. Those between hold the tip.
  static constexpr int start_field = 1;  // a placeholder, on which Esc ends input
  static constexpr int date_field = 4;
  static constexpr int write_field = 13;    // a placeholder after the last comment line
  static constexpr int confirm_field = 14;  // waits for the key that confirms a delete

  FormWindow(const Form& form, TipFile& file);

  DisplayField message;
  DisplayField today;
  WindowDeclaration window;
};

}  // namespace varno
