// The stack of open windows and the input loop. Operations on fields act on the top window, and do
// nothing when there is none.
#pragma once

#include <deque>
#include <optional>
#include <span>

#include "base/fatal_error.h"
#include "screen/editors.h"
#include "screen/help.h"
#include "screen/open_window.h"

namespace varno {

class Windows {
 public:
  // Closes its window when the procedure that opened it returns. When the program is ending
  // instead, the screen stays as it stands, for the halt window to open over.
  class [[nodiscard]] Guard {
   public:
    Guard(Windows& windows, const WindowDeclaration& window) : windows_(windows), window_(window) {}
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

   private:
    Windows& windows_;
    const WindowDeclaration& window_;
  };

  Windows(Console& console, KeyReader& keys, Help& help, const FatalPath& fatal_path)
      : console_(console), keys_(keys), help_(help), fatal_path_(fatal_path) {}

  // The declaration must outlive the guard. Input will start on field 1, with no last key.
  Guard open_window(const WindowDeclaration& window);
  void close_window(const WindowDeclaration& window);  // only if it is on top

  // Runs the fields until one completes forward. Backward moves happen inside.
  void ACCEPT();

  // Without this, the next input simply takes the next field.
  void set_start_field(int number);
  int ended_field() const { return stack_.empty() ? 0 : stack_.back().ended_field; }
  int field_count() const { return stack_.empty() ? 0 : stack_.back().field_count(); }

  // From 1; 0 when the last menu or pick field was left without a choice.
  int chosen_item() const { return state_.chosen_item; }

  // Variables to copies and screen, and copies to variables: all fields, one, or a range.
  void load_fields(std::optional<int> first = {}, std::optional<int> last = {});
  void store_fields(std::optional<int> first = {}, std::optional<int> last = {});

  void show(const DisplayField& field, Value value);

  // On the screen: of a field's number, a display field or a text, or else of the input position.
  int field_row(const auto&... item) const { return place_of(item...).row; }
  int field_column(const auto&... item) const { return place_of(item...).column; }
  int field_height(int number) const;

 private:
  bool is_on_top(const WindowDeclaration& window) const;
  const OpenField* find_field(int number) const;
  std::span<OpenField> fields(std::optional<int> first, std::optional<int> last);
  Move visit_field(OpenField& field);
  int field_before(int number);

  Place place_of() const { return console_.input_position().place; }
  Place place_of(int number) const;
  Place place_of(const DisplayField& field) const { return place_of(field.place, field.repeat); }
  Place place_of(const Text& text) const { return place_of(text.place, text.repeat); }
  Place place_of(Place place, const RepeatBlock& repeat) const;

  Console& console_;
  KeyReader& keys_;
  Help& help_;
  const FatalPath& fatal_path_;
  InputState state_;
  std::deque<OpenWindow> stack_;
};

}  // namespace varno
