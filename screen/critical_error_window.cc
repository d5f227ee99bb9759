/*
 * Tells the user in an alert box which disk or device failed, offers the answers that fit and
 * returns the one chosen. The box is opened first because opening it also saves the screen
 * beneath. The fault and the choices are drawn over it, a key loop runs until a listed letter
 * comes, and the saved cells go back before the return.
 */
#include "screen/critical_error_window.h"

#include <array>
#include <span>
#include <string>

#include "base/text.h"
#include "screen/alert_box.h"

namespace varno {
namespace {

using Answer = CriticalErrors::Answer;
using Cause = CriticalError::Cause;
using Kind = CriticalError::Kind;

// Rows 8 to 15, columns 12 to 65. Three choices starting at row 12 end at row 14, just above the
// last row.
constexpr Area window{{8, 12}, {8, 54}};
constexpr int margin = 14;
constexpr Place answer_place{12, 21};
constexpr Place first_choice{12, 30};

struct Choice {
  // The character after the parenthesis, so "(R)etry" gives R. The text of a line thus also
  // decides its key.
  char letter() const { return line[1]; }

  Answer answer;
  std::string_view line;
};

// Ignore stays last: a fault that is not a device's is offered just the first two.
constexpr std::array<Choice, 3> all_choices = {{
    {Answer::Retry, "(R)etry  - After Correcting Error"},
    {Answer::Abort, "(A)bort  - End This Program!"},
    {Answer::Ignore, "(I)gnore - Error is not Important"},
}};

std::string_view cause_text(Cause cause, bool printer) {
  switch (cause) {
    case Cause::WriteProtected: return "Write to write-protected disk";
    case Cause::Crc: return "CRC data error";
    case Cause::SectorNotFound: return "Sector not found";
    case Cause::OutOfPaper: return "Printer out of paper";
    default: break;
  }
  // The causes named above read the same for a printer; NotReady and the rest become "Printer
  // off-line".
  if (printer) return "Printer off-line";
  return cause == Cause::NotReady ? "Device not ready" : "General failure";
}

void describe(Console& console, const CriticalError& error) {
  if (error.kind == Kind::AllocationTable) {
    console.put({9, margin}, "File allocation table");
    console.put({10, margin}, "Memory image corrupt");
    return;
  }
  const bool printer = error.kind == Kind::Device && upper(error.device).starts_with("PRN");
  const std::string disk =
      std::string("disk ") + error.drive + ": during " + (error.writing ? "write" : "read");
  const std::string device = printer ? "Printer " : error.device;
  console.put({10, margin}, "Error on " + (error.kind == Kind::Disk ? disk : device));
  console.put({11, margin}, cause_text(error.cause, printer));
}

void offer(Console& console, std::span<const Choice> choices) {
  console.put({answer_place.row, margin}, "Action:");
  Place place = first_choice;
  for (const Choice& choice : choices) {
    console.put(place, choice.line);
    console.paint(row_area({place.row, place.column + 1}, 1), white_on_red | blink);
    ++place.row;
  }
  console.place_cursor(answer_place);
}

const Choice& read_choice(Console& console, std::span<const Choice> choices) {
  while (true) {
    const Key key = console.wait_for_key();
    for (const Choice& choice : choices) {
      if (is_character(key) && upper(character_of(key)) == choice.letter()) return choice;
    }
    console.beep();
  }
}

}  // namespace

Answer ask_about_critical_error(Console& console, const CriticalError& error) {
  const auto choices = std::span(all_choices).first(error.kind == Kind::Device ? 3 : 2);
  const SavedArea under = open_alert_box(console, window);
  describe(console, error);
  offer(console, choices);
  const Choice& choice = read_choice(console, choices);
  console.put(answer_place, choice.line);
  // Shows the echoed answer now; without this, the restore below would wipe the echo from the
  // frame before the display had it.
  console.flush();
  console.hide_cursor();
  console.restore(under);
  console.flush();
  return choice.answer;
}

}  // namespace varno
