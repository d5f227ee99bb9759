// Edits a date as six digits in three groups: month, day and year.
#include <algorithm>
#include <string>

#include "screen/editors.h"

namespace varno {
namespace {

constexpr int digit_count = 6;
constexpr int last_digit = digit_count - 1;

// Holds the date as six bare digits and adds the slashes just for showing. cursor_ counts digits
// from 0 to 5; it reaches 6 when auto-advance leaves the last digit, and run() then completes the
// field.
class DateEditor {
 public:
  DateEditor(const Visit& visit, const EntryField& entry) : visit_(visit), entry_(entry) {
    start_over();
  }

  Move run() {
    while (true) {
      visit_.console.put(visit_.field.spot().area.place, shown());
      // A slash follows digits 1 and 3, so digit 2 sits at offset 2 + 1 = 3 and digit 5 at 5 + 2 =
      // 7.
      const auto [key, armed] = visit_.read_key_at(cursor_ + cursor_ / 2, right_to_left_);
      // Esc after a change goes on to apply(), which brings back the stored date; a second Esc
      // then leaves.
      if (key == Key::Up || (key == Key::Esc && !changed_)) {
        visit_.field.show(visit_.console, visit_.field.content());
        return Move::Back;
      }
      const bool completes =
          key == Key::Enter || key == Key::Down || key == Key::GreyPlus || key == Key::GreyMinus;
      if (!completes && !apply(key)) visit_.console.beep();
      if (completes || cursor_ > last_digit) {
        visit_.complete(date(), armed);
        return Move::Forward;
      }
    }
  }

 private:
  // False for a key that is of no use here.
  bool apply(Key key) {
    if (key == Key::Left || key == Key::Right || key == Key::End) right_to_left_ = false;
    switch (key) {
      case Key::Right: return advance();
      case Key::Left: return move_to(cursor_ - 1);
      // From digit 4 or 5 this asks for 6, which move_to() refuses, so the key beeps.
      case Key::Tab: return move_to(group_start() + 2);
      case Key::ShiftTab: return move_to(group_start() - 1);
      case Key::Home: return move_to(0);
      case Key::End: return move_to(last_digit);
      case Key::Backspace: return move_to(cursor_ - 1) && write("0");
      case Key::CtrlHome: cursor_ = 0; [[fallthrough]];
      case Key::CtrlEnd: return write(std::string(digit_count - cursor_, '0'));
      case Key::Ins:
        right_to_left_ = !right_to_left_;
        return move_to(right_to_left_ ? last_digit : 0);
      case Key::Esc: start_over(); return true;
      default: return is_character(key) && type(character_of(key));
    }
  }

  void start_over() {
    digits_ = formatted(visit_.field.content(), D1);
    std::erase(digits_, '/');
    right_to_left_ = entry_.insert;
    cursor_ = right_to_left_ ? last_digit : 0;
    changed_ = digit_typed_ = false;
  }

  // A date that still reads the same keeps its century.
  Value date() const {
    const Value before = visit_.field.content();
    return shown() == formatted(before, D1) ? before : read_date(shown());
  }

  std::string shown() const {
    std::string text = digits_.substr(0, 2) + '/' + digits_.substr(2, 2) + '/' + digits_.substr(4);
    // 050724 reads " 5/07/24". date() compares this text with the D1 form of the stored date, so
    // the two must agree blank for blank.
    if (text.front() == '0') text.front() = ' ';
    return text;
  }

  int group_start() const { return cursor_ / 2 * 2; }

  bool move_to(int position) {
    if (position < 0 || position > last_digit) return false;
    cursor_ = position;
    return true;
  }

  // Only with auto-advance can the cursor leave the last digit, which completes the field.
  bool advance() {
    if (cursor_ == last_digit && !entry_.auto_advance) return false;
    ++cursor_;
    return true;
  }

  bool write(std::string_view digits) {
    digits_.replace(cursor_, digits.size(), digits);
    changed_ = true;
    return true;
  }

  bool type(char c) {
    if (c == '/') return close_group();
    if (c == ' ') c = '0';
    if (!is_digit(c)) return false;
    if (right_to_left_ && !shift_left()) return false;
    digit_typed_ = write({&c, 1});
    // A refusal is ignored: without auto-advance the digit just typed still counts and the cursor
    // stays on it.
    if (!right_to_left_) advance();
    return true;
  }

  // Makes room at the cursor, as a calculator does.
  bool shift_left() {
    // The first digit typed starts a new number in place of the old date.
    if (!digit_typed_) digits_.assign(digit_count, '0');
    // A full number is refused, since its first digit would be lost.
    if (digits_.front() != '0' && digits_.front() != ' ') return false;
    // The leading zero moves to the cursor, where write() replaces it: with the cursor on digit 5,
    // 000012 becomes 000120, and typing 3 gives 000123.
    std::rotate(digits_.begin(), digits_.begin() + 1, digits_.begin() + cursor_ + 1);
    return true;
  }

  // "5/" means "05/".
  bool close_group() {
    if (cursor_ == group_start()) return true;
    if (cursor_ == last_digit) return false;
    // With 5 typed at digit 0 the cursor is on 1: it steps back, writes "05" and lands on digit 2.
    --cursor_;
    write(std::string{'0', digits_[cursor_]});
    return move_to(cursor_ + 2);
  }

  const Visit& visit_;
  const EntryField& entry_;
  std::string digits_;  // blanks where there is no date
  int cursor_ = 0;
  bool changed_ = false;
  bool digit_typed_ = false;
  bool right_to_left_ = false;
};

}  // namespace

Move edit_date(const Visit& visit, const EntryField& entry) {
  return DateEditor(visit, entry).run();
}

}  // namespace varno
