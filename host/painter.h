// Works out the bytes that take a terminal from the frame it shows to the next one.
#pragma once

#include <optional>
#include <string>

#include "base/frame.h"
#include "host/palette.h"

namespace varno {

class Painter {
 public:
  explicit Painter(Palette palette) : palette_(palette) {}

  // Forgets what the terminal shows, so that the next `paint` draws everything that fits.
  void start_over(Size terminal);

  // Empty when nothing changed. Relies on automatic wrapping being off.
  std::string paint(const Frame& frame);

 private:
  void draw(std::string& out, Place place, Cell cell);
  void move(std::string& out, Place place);
  void place_cursor(std::string& out, Cursor cursor);

  Palette palette_;
  Size visible_ = screen_size;
  std::optional<Frame> shown_;
  std::optional<Place> place_;
  std::optional<Attribute> attribute_;
  Cursor::Shape shape_ = Cursor::Shape::Hidden;
};

}  // namespace varno
