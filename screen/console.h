// The screen as the program has drawn it, with the raw key wait and the beep. Drawing reaches the
// display at the next key wait or `flush`. Whatever lies off the screen is clipped.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/frame.h"
#include "base/key.h"
#include "base/picture.h"
#include "host/pc.h"

namespace varno {

// An attribute, or none to keep the one that the screen has there.
using Colour = std::optional<Attribute>;

struct SavedArea {
  Area area;
  std::vector<Cell> cells;
};

class Console {
 public:
  explicit Console(const Pc& pc) : pc_(pc) {}

  const Frame& frame() const { return frame_; }
  void flush() { pc_.display.show(frame_); }

  // A foreground or background forces that colour on everything drawn from now on; a foreground of
  // 16 to 31 blinks. With no argument at all, things get their own colours again.
  void set_text_colour(std::optional<int> foreground = {}, std::optional<int> background = {},
                       std::optional<int> border = {});
  Colour forced_colour() const { return forced_colour_; }

  // These three draw in the forced colour, if there is one, and move the input position. A size
  // that is left out reaches the screen's edge; a place that is left out is the input position's.
  void clear_area(int row = 1, int column = 1, std::optional<int> rows = {},
                  std::optional<int> columns = {});
  void write_at(std::optional<int> row, std::optional<int> column, Value value,
                std::optional<Picture> picture = {});
  void scroll_rect(Area area, int count = 1);  // up, or down when negative; attributes stay

  void place_cursor(Place place) { set_cursor({place, Cursor::Shape::Underline}); }
  void hide_cursor() { frame_.cursor.shape = Cursor::Shape::Hidden; }
  void set_cursor(Cursor cursor) { frame_.cursor = cursor; }

  // Where input or output last was. Windows without a place of their own open beside it.
  Area input_position() const { return input_position_; }
  void set_input_position(Area area) { input_position_ = area; }

  // Below 100 Hz it is a pause. A negative frequency turns sound off (duration 0) or on.
  void sound_tone(int hertz = 150, int hundredths = 16);
  void beep() { sound_tone(); }

  // Plain drawing, for the windows. Attributes are mapped for a monochrome display.
  void put(Place place, std::string_view text, Colour colour = {});
  void fill(Area area, char character, Colour colour = {});
  void paint(Area area, Attribute attribute);
  bool is_monochrome() const { return pc_.display.is_monochrome(); }
  Attribute mapped(Attribute attribute) const {
    return is_monochrome() ? monochrome(attribute) : attribute;
  }

  // Plain drawing without the mapping.
  void set_cell(Place place, Cell cell);
  SavedArea save(Area area) const;
  void restore(const SavedArea& saved);

  bool is_blank(Area area) const;

  // Wait for a key, with no help and no armed keys. The operating system's break ends the program.
  Key wait_for_key();
  std::optional<Key> wait_for_key_or_ctrl_break();

  // Looks at both breaks without waiting; true for Ctrl-Break.
  bool take_ctrl_break();

  Key peek_key() { return pc_.keyboard.peek(); }
  void discard_waiting_keys() { pc_.keyboard.discard_keys(); }

 private:
  std::optional<Key> wait(Keyboard::CtrlBreak ctrl_break);

  const Pc& pc_;
  Frame frame_;
  Colour forced_colour_;
  Area input_position_ = row_area({1, 1}, 0);
  bool sound_on_ = true;
};

}  // namespace varno
