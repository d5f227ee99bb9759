/*
 * Puts one line of text in a box and holds the program there until the user decides. The stops
 * meet in `show`, which keeps what the box covers, draws, waits in `user_goes_on`, and puts the
 * screen back before it either returns or throws `ProgramEnd`.
 */
#include "screen/stop_box.h"

#include <string>

#include "base/fatal_error.h"
#include "base/text.h"
#include "screen/alert_box.h"
#include "screen/platform_name.h"

namespace varno {
namespace {

constexpr Area box{{10, 16}, {7, 50}};
constexpr int message_width = 46;
constexpr std::size_t too_long_for_quotes = 252;

}  // namespace

void StopBox::stop_program(std::optional<Value> message) {
  if (!message) return show("NO REASON GIVEN");
  const std::string text = as_text(*message);
  show(text.size() < too_long_for_quotes ? '\'' + text + '\'' : text);
}

void StopBox::show(std::string_view message) {
  const std::string_view line = trim_line(message.substr(0, message_width));
  const SavedArea under =
      open_alert_box(console_, box, std::string("Program Stop  ").append(platform_version));
  // Centres the line in columns 18 to 63: 46 characters start at 18 + 1 / 2 = 18, and 10 at 18 +
  // 37 / 2 = 36.
  console_.put({13, 18 + (message_width + 1 - width_of(line)) / 2}, line);
  console_.put({15, 19}, "Press Esc to quit program, Enter to continue");
  const bool goes_on = user_goes_on();
  console_.restore(under);
  if (!goes_on) throw ProgramEnd{exit_code_quit};
  console_.flush();  // what was stopped may be long work
}

bool StopBox::user_goes_on() {
  while (true) {
    const std::optional<Key> key = console_.wait_for_key_or_ctrl_break();
    if (!key || is_quit_key(*key)) return false;
    if (is_enter_key(*key)) return true;
    if (!help_.answers(*key)) console_.beep();
  }
}

}  // namespace varno
