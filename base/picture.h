// Pictures: how a value is shown in a fixed number of columns, on the screen or on paper.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "base/day_number.h"

namespace varno {

struct Picture {
  enum class Kind {
    Text,         // cut or padded
    Date,         // " 5/07/91"; no date is "  /  /  "
    DateDisplay,  // the same, but day 0 is all blanks
    Number,       // right-aligned; asterisks when it does not fit
  };
  Kind kind = Kind::Text;
  int width = 0;
};

constexpr Picture text_picture(int width) { return {Picture::Kind::Text, width}; }
constexpr Picture number_picture(int width) { return {Picture::Kind::Number, width}; }
inline constexpr Picture D1{Picture::Kind::Date, 8};
inline constexpr Picture date_display_picture{Picture::Kind::DateDisplay, 8};

// A text or a whole number. A date picture takes a day number, or a text that `read_date` reads.
using Value = std::variant<std::string_view, std::int32_t>;

// The value at its own length.
std::string as_text(Value value);

// The value in exactly the picture's width.
std::string formatted(Value value, Picture picture);

// Reads month/day/year; anything but a real date gives `no_date`.
DayNumber read_date(std::string_view text);

}  // namespace varno
