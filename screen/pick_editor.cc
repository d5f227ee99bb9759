// Moves a bar over the rows of a repeat block. Rows that are blank on the screen are passed over.
#include <optional>

#include "screen/editors.h"

namespace varno {
namespace {

bool chooses_row(Key key) {
  switch (key) {
    case Key::Enter:
    case Key::Backspace:
    case Key::PgUp:
    case Key::PgDn:
    case Key::Ins:
    case Key::Del:
    case Key::CtrlPgUp:
    case Key::CtrlPgDn: return true;
    default: return is_character(key);
  }
}

class PickEditor {
 public:
  PickEditor(const Visit& visit, const PickField& pick)
      : visit_(visit),
        pick_(pick),
        variable_(pick.variable != nullptr ? *pick.variable : *pick.block.index),
        last_row_(pick.block.count()),
        row_(variable_) {}

  Move run() {
    visit_.state.chosen_item = 0;
    if (row_ < 1 || row_ > last_row_ || is_blank()) {
      row_ = 1;
      while (row_ <= last_row_ && is_blank()) ++row_;
      if (row_ > last_row_) return Move::Forward;
    }
    while (true) {
      if (const auto move = answer(visit_.read_key(bar(), visit_.field.spot().highlight))) {
        return *move;
      }
    }
  }

 private:
  // Gives a move when input leaves the field.
  std::optional<Move> answer(Stroke stroke) {
    const bool one_column = pick_.block.columns == 1;
    switch (stroke.key) {
      case Key::Esc: return Move::Back;
      case Key::Up:
      case Key::Down:
      case Key::Tab:
      case Key::ShiftTab: return travel(stroke.key);
      case Key::Left: return travel(one_column ? Key::ShiftTab : Key::Left);
      case Key::Right: return travel(one_column ? Key::Tab : Key::Right);
      case Key::Home: return jump(1, Key::Tab);
      case Key::End: return jump(last_row_, Key::ShiftTab);
      default: break;
    }
    if (!chooses_row(stroke.key)) {
      visit_.console.beep();
      return std::nullopt;
    }
    if (!stroke.armed) visit_.state.chosen_item = row_;
    return complete();
  }

  std::optional<Move> jump(int row, Key onward) {
    row_ = row;
    return is_blank() ? travel(onward) : std::nullopt;
  }

  // Ends at the latest on the row that it started from, which is not blank.
  std::optional<Move> travel(Key key) {
    do {
      if (!step(key)) return key == Key::ShiftTab ? Move::Back : complete();
    } while (is_blank());
    return std::nullopt;
  }

  // False at an edge that does not wrap.
  bool step(Key key) {
    const int rows = pick_.block.rows;
    if (key == Key::Left || key == Key::Right) {
      row_ = (row_ - 1 + (key == Key::Right ? rows : last_row_ - rows)) % last_row_ + 1;
      return true;
    }
    // Up and Down stay in their column; Tab and Shift-Tab run through all.
    const int span = key == Key::Up || key == Key::Down ? rows : last_row_;
    const int offset = (row_ - 1) % span;
    const int target = offset + (key == Key::Down || key == Key::Tab ? 1 : -1);
    if ((target < 0 || target == span) && !pick_.wrap) return false;
    row_ += (target + span) % span - offset;
    return true;
  }

  Area bar() const {
    return {pick_.block.repetition(visit_.field.spot().area.place, row_), pick_.bar};
  }
  bool is_blank() const { return visit_.console.is_blank(bar()); }

  Move complete() {
    variable_ = static_cast<std::uint8_t>(row_);
    return Move::Forward;
  }

  const Visit& visit_;
  const PickField& pick_;
  std::uint8_t& variable_;
  int last_row_;
  int row_;
};

}  // namespace

Move edit_pick(const Visit& visit, const PickField& pick) { return PickEditor(visit, pick).run(); }

}  // namespace varno
