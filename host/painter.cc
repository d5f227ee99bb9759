#include "host/painter.h"

#include <algorithm>
#include <array>

#include "base/code_page.h"

namespace varno {
namespace {

constexpr std::string_view clear_screen = "\x1b[0m\x1b[2J";
constexpr std::string_view hide_cursor = "\x1b[?25l";
constexpr std::string_view show_underline_cursor = "\x1b[3 q\x1b[?25h";
constexpr std::string_view show_block_cursor = "\x1b[1 q\x1b[?25h";

std::string fixed_parameters(Attribute attribute) {
  // For each of the PC's colours, the nearest among entries 16 to 255.
  static constexpr std::array dim = {16, 19, 34, 37, 124, 127, 130, 248};
  static constexpr std::array bright = {240, 63, 83, 87, 203, 207, 227, 231};
  const int foreground = (has(attribute, intensity) ? bright : dim)[foreground_of(attribute)];
  const int background = dim[background_of(attribute)];
  return ";38;5;" + std::to_string(foreground) + ";48;5;" + std::to_string(background);
}

std::string sixteen_parameters(Attribute attribute) {
  // The PC counts blue, green, red; the terminal red, green, blue.
  static constexpr std::array terminal_colour = {0, 4, 2, 6, 1, 5, 3, 7};
  const int foreground =
      (has(attribute, intensity) ? 90 : 30) + terminal_colour[foreground_of(attribute)];
  const int background = 40 + terminal_colour[background_of(attribute)];
  return ';' + std::to_string(foreground) + ';' + std::to_string(background);
}

std::string monochrome_parameters(Attribute attribute) {
  if (attribute == underline) return ";4";
  std::string parameters = has(attribute, intensity) ? ";1" : "";
  if (background_of(attribute) == light_grey) return parameters + ";7";
  return foreground_of(attribute) == black ? ";8" : parameters;
}

}  // namespace

void Painter::start_over(Size terminal) {
  *this = Painter(palette_);
  visible_ = {std::min(terminal.rows, screen_rows), std::min(terminal.columns, screen_columns)};
}

std::string Painter::paint(const Frame& frame) {
  std::string out;
  if (!shown_) out.append(hide_cursor).append(clear_screen);
  for_each_place({{1, 1}, visible_}, [&](Place place) {
    if (!shown_ || (*shown_)[place] != frame[place]) draw(out, place, frame[place]);
  });
  place_cursor(out, frame.cursor);
  shown_ = frame;
  return out;
}

void Painter::draw(std::string& out, Place place, Cell cell) {
  move(out, place);
  if (attribute_ != cell.attribute) {
    out += "\x1b[0";
    out += palette_ == Palette::Fixed     ? fixed_parameters(cell.attribute)
           : palette_ == Palette::Sixteen ? sixteen_parameters(cell.attribute)
                                          : monochrome_parameters(cell.attribute);
    out += has(cell.attribute, blink) ? ";5m" : "m";
    attribute_ = cell.attribute;
  }
  append_glyph(out, cell.character);
  place_ = Place{place.row, place.column + 1};
}

void Painter::move(std::string& out, Place place) {
  if (place_ == place) return;
  out += "\x1b[" + std::to_string(place.row) + ';' + std::to_string(place.column) + 'H';
  place_ = place;
}

void Painter::place_cursor(std::string& out, Cursor cursor) {
  const bool fits = cursor.place.row <= visible_.rows && cursor.place.column <= visible_.columns;
  const Cursor::Shape shape = fits ? cursor.shape : Cursor::Shape::Hidden;
  // Even out of sight it goes as near as it can: a command's output starts there.
  if (cursor.shape != Cursor::Shape::Hidden) {
    move(out, {std::min(cursor.place.row, visible_.rows),
               std::min(cursor.place.column, visible_.columns)});
  }
  if (shape == shape_) return;
  shape_ = shape;
  out += shape == Cursor::Shape::Hidden      ? hide_cursor
         : shape == Cursor::Shape::Underline ? show_underline_cursor
                                             : show_block_cursor;
}

}  // namespace varno
