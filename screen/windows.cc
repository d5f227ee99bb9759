/*
 * Runs input over a stack of windows. Opening one pushes an entry that holds the screen under it;
 * closing puts that back and pops the entry. `ACCEPT` visits a field of the top window, follows
 * any moves back, and returns at the first move forward. It leaves in the window where it ended
 * and where the next call starts, so a procedure calls it once for each step forward.
 */
#include "screen/windows.h"

#include <algorithm>
#include <exception>

namespace varno {

// While an exception unwinds, the entry goes without a redraw; it must not stay, as it refers to
// the caller's declaration.
Windows::Guard::~Guard() {
  if (std::uncaught_exceptions() == 0) {
    windows_.close_window(window_);
  } else if (windows_.is_on_top(window_)) {
    windows_.stack_.pop_back();
  }
}

Windows::Guard Windows::open_window(const WindowDeclaration& window) {
  stack_.emplace_back(console_, window);
  keys_.forget_last_key();
  help_.set_current_topic(window.help_topic);
  return {*this, window};
}

void Windows::close_window(const WindowDeclaration& window) {
  // A procedure may close its window early: the guard then finds another on top, or none, and does
  // nothing.
  if (!is_on_top(window)) return;
  console_.restore(stack_.back().under);
  stack_.pop_back();
  help_.set_current_topic(stack_.empty() ? "" : stack_.back().declared.help_topic);
}

bool Windows::is_on_top(const WindowDeclaration& window) const {
  return !stack_.empty() && &stack_.back().declared == &window;
}

void Windows::ACCEPT() {
  if (stack_.empty()) fatal_path_.halt({ErrorCode::NoOpenScreen});
  OpenWindow& window = stack_.back();
  if (window.fields.empty()) return;

  int number = std::min(window.next_field, window.field_count());
  const auto [low, high] = std::minmax(number, window.ended_field);
  // Fields jumped over no longer count as entered: ending on 2 and starting on 6 clears 3, 4 and
  // 5, so going back from 6 leads to 2.
  for (int jumped = low + 1; jumped < high; ++jumped) window.field(jumped).entered = false;

  while (visit_field(window.field(number)) == Move::Back) number = field_before(number);
  window.ended_field = number;
  window.next_field = number + 1;
}

Move Windows::visit_field(OpenField& field) {
  const std::string_view topic = field.declared.help_topic;
  help_.set_current_topic(topic.empty() ? stack_.back().declared.help_topic : topic);
  console_.set_input_position(field.spot().area);
  field.entered = true;
  return edit({console_, keys_, state_, field});
}

int Windows::field_before(int number) {
  OpenWindow& window = stack_.back();
  OpenField& field = window.field(number);
  // A field that is left backwards is no longer a stop for later moves back, unless it is a pick
  // field.
  field.entered = std::holds_alternative<PickField>(field.declared.kind);
  if (const auto target = field.declared.back_target) {
    // At field 5, a relative target of -2 leads to 3, and an absolute 2 to 2; either is held
    // within the window's fields.
    return std::clamp(target->field + (target->relative ? number : 0), 1, window.field_count());
  }
  if (number == 1) console_.beep();
  int earlier = number - 1;
  while (earlier > 1 && !window.field(earlier).entered) --earlier;
  return std::max(earlier, 1);
}

void Windows::set_start_field(int number) {
  if (!stack_.empty()) stack_.back().next_field = std::max(number, 1);
}

void Windows::load_fields(std::optional<int> first, std::optional<int> last) {
  for (OpenField& field : fields(first, last)) {
    if (!field.has_variable()) continue;
    const Value content = field.content();
    field.set_copy(content);
    field.show(console_, content);
    field.paint_items(console_);
  }
}

void Windows::store_fields(std::optional<int> first, std::optional<int> last) {
  for (const OpenField& field : fields(first, last)) field.store_copy();
}

std::span<OpenField> Windows::fields(std::optional<int> first, std::optional<int> last) {
  const int from = std::max(first.value_or(1), 1);
  // Without arguments this spans all fields, with `first` alone just that one. With no window open
  // the count is 0, so `to` falls below `from` and the empty stack is not touched.
  const int to = std::min(last.value_or(first.value_or(field_count())), field_count());
  if (from > to) return {};
  return std::span(stack_.back().fields).subspan(from - 1, to - from + 1);
}

void Windows::show(const DisplayField& field, Value value) {
  if (!stack_.empty()) console_.put(place_of(field), formatted(value, field.picture));
}

int Windows::field_height(int number) const {
  const OpenField* const field = find_field(number);
  if (field == nullptr) return 0;
  if (const auto* pick = std::get_if<PickField>(&field->declared.kind)) return pick->bar.rows;
  return field->declared.picture.width > 0 ? 1 : 0;
}

const OpenField* Windows::find_field(int number) const {
  return number >= 1 && number <= field_count() ? &stack_.back().fields[number - 1] : nullptr;
}

Place Windows::place_of(int number) const {
  const OpenField* const field = find_field(number);
  return field != nullptr ? field->spot().area.place : place_of();
}

Place Windows::place_of(Place place, const RepeatBlock& repeat) const {
  if (stack_.empty()) return place_of();
  return within(stack_.back().origin, repeat.repetition(place, repeat.current()));
}

}  // namespace varno
