/*
 * Gathers text into a short scrolling log and stops in a box after each full page, so that the
 * user sees it before it moves on.
 */
#include "screen/halt_log.h"

#include <algorithm>

#include "screen/alert_box.h"

namespace varno {
namespace {

constexpr Area window{{8, 10}, {12, 63}};
constexpr Place first_line{10, 12};
constexpr std::size_t line_width = 59;

}  // namespace

void HaltLog::add(std::string_view text) {
  for (const char c : text) {
    unconfirmed_ = true;
    if (c == '\r') continue;
    // A full line ends when the next character comes, so 59 characters and then a line feed make
    // one line, not two.
    if (c == '\n' || lines_.back().size() == line_width) end_line();
    if (c == '\n') continue;
    lines_.back() += c;
    unconfirmed_ = true;  // again, after a pause in the middle of a line
  }
}

void HaltLog::end_line() {
  // Asks before the shift, while the top line is still there.
  if (++line_ends_ % line_count == 0) confirm();
  std::shift_left(lines_.begin(), lines_.end(), 1);
  lines_.back().clear();
}

void HaltLog::confirm() {
  if (!unconfirmed_) return;
  const SavedArea under = open_alert_box(console_, window, "Program Halt");
  Place place = first_line;
  for (const std::string& line : lines_) {
    console_.put(place, line);
    ++place.row;
  }
  console_.put({18, 29}, "Press any key to continue");
  unconfirmed_ = false;
  console_.discard_waiting_keys();
  // A key that help has answered does not close the box.
  while (help_.answers(console_.wait_for_key())) {
  }
  console_.restore(under);
}

}  // namespace varno
