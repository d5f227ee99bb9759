// Edits a variable's whole value. If that is longer than the field, the field scrolls sideways.
#include <algorithm>
#include <string>

#include "screen/editors.h"

namespace varno {
namespace {

constexpr int tab_width = 8;

// `text_` keeps `length_` characters through every change, so typing at the end, or inserting when
// the last character is not blank, is refused. `cursor_` counts from 0 in the text, and
// `first_shown_` is the character at the field's left edge.
class TextEditor {
 public:
  TextEditor(const Visit& visit, const EntryField& entry)
      : visit_(visit),
        entry_(entry),
        width_(visit.field.declared.picture.width),
        length_(width_of(visit.field.value())) {
    start_over();
  }

  Move run() {
    while (true) {
      scroll_to_cursor();
      visit_.field.show(visit_.console, std::string_view(text_).substr(first_shown_));
      const auto [key, armed] = visit_.read_key_at(cursor_ - first_shown_, inserting());
      if (key == Key::Enter || key == Key::Down) return complete(armed);
      // After a change Esc takes two presses: the first undoes it in `apply`, which clears
      // `changed_`, and the second goes back. Going back drops the edits and shows the stored
      // value again.
      if (key == Key::Up || (key == Key::Esc && !changed_)) {
        visit_.field.show(visit_.console, visit_.field.value());
        return Move::Back;
      }
      if (!apply(key)) {
        visit_.console.beep();
      } else if (entry_.auto_advance && at_end()) {
        return complete(false);
      }
    }
  }

 private:
  // False for a key that is of no use here.
  bool apply(Key key) {
    switch (key) {
      case Key::GreyPlus: return type('+');
      case Key::GreyMinus: return type('-');
      case Key::ShiftSpace: return type(' ');
      case Key::KeypadStar: return open_gap();
      case Key::Right: return move_to(cursor_ + 1);
      case Key::Left: return move_to(cursor_ - 1);
      // Stops are at 0, 8, 16: from 5 this goes to 8, and from 8 to 16. Shift-Tab goes from 9 to
      // 8, and from 8 to 0.
      case Key::Tab: return move_to((cursor_ / tab_width + 1) * tab_width);
      case Key::ShiftTab: return move_to((cursor_ - 1) / tab_width * tab_width);
      case Key::Del: return !at_end() && remove_character();
      case Key::CtrlBackslash: return change_case();
      case Key::Home: cursor_ = cursor_ == first_shown_ ? 0 : first_shown_; break;
      case Key::End: go_to_end(); break;
      case Key::Backspace: rub_out(); break;
      case Key::Ins: visit_.state.insert_mode = !visit_.state.insert_mode; break;
      case Key::CtrlHome: cursor_ = 0; [[fallthrough]];
      case Key::CtrlEnd: replace(length_ - cursor_, ""); break;
      case Key::Esc: start_over(); break;
      default: return is_character(key) && type(character_of(key));
    }
    return true;
  }

  bool at_end() const { return cursor_ == length_; }

  bool inserting() const {
    return entry_.insert || (visit_.state.insert_mode && !entry_.overwrite);
  }

  void start_over() {
    text_ = entry_.upper_case ? upper(visit_.field.value()) : visit_.field.value();
    cursor_ = 0;
    changed_ = false;
  }

  void scroll_to_cursor() {
    // At the end the last character counts, and in an empty text 0. With 20 characters in a field
    // of 8, cursor 20 gives character 19 and a first shown of 12; back at 3, the text scrolls to
    // 3.
    const int character = std::max(std::min(cursor_, length_ - 1), 0);
    first_shown_ = std::max(std::min(first_shown_, character), character - width_ + 1);
  }

  bool move_to(int position) {
    const int before = cursor_;
    cursor_ = std::clamp(position, 0, length_);
    return cursor_ != before;
  }

  void go_to_end() {
    // The first press stops at the field's right edge if the text runs past it, the next at the
    // text's end: with 25 characters in a field of 10, End goes to 9, then to 25.
    const int last_shown = first_shown_ + width_ - 1;
    const int text_end = width_of(trim_right(text_));
    cursor_ = cursor_ == last_shown ? text_end : std::min(text_end, last_shown);
  }

  // Every change: `count` characters at the cursor give way to `with`, and the length stays.
  void replace(int count, std::string_view with) {
    text_ = fitted(text_.replace(cursor_, count, with), length_);
    changed_ = true;
  }

  bool open_gap() {
    // A gap pushes the last character out, so that must be a blank. `at_end` comes first and also
    // covers an empty text, which has no last character.
    if (at_end() || text_.back() != ' ') return false;
    replace(0, " ");
    return true;
  }

  bool overwrite(char c) {
    replace(1, {&c, 1});
    return move_to(cursor_ + 1);
  }

  bool type(char c) {
    // When inserting, the gap opens first and is then overwritten: x typed at 1 in "ab " gives "a
    // b", then "axb".
    if (at_end() || (inserting() && !open_gap())) return false;
    return overwrite(entry_.upper_case ? upper(c) : c);
  }

  bool change_case() {
    if (at_end() || entry_.upper_case) return false;
    const char c = text_[cursor_];
    return overwrite(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : upper(c));
  }

  bool remove_character() {
    replace(1, "");
    return true;
  }

  void rub_out() {
    if (move_to(cursor_ - 1)) replace(1, inserting() ? "" : " ");
  }

  Move complete(bool armed) {
    const bool justify = entry_.left_justify && !armed;
    visit_.complete(justify ? fitted(trim_left(text_), length_) : text_, armed);
    return Move::Forward;
  }

  const Visit& visit_;
  const EntryField& entry_;
  int width_;
  int length_;
  std::string text_;
  int cursor_ = 0;  // `length_` is just after the last character
  int first_shown_ = 0;
  bool changed_ = false;
};

}  // namespace

Move edit_text(const Visit& visit, const EntryField& entry) {
  return TextEditor(visit, entry).run();
}

}  // namespace varno
