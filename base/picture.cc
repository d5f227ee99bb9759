/*
 * Lays values out in fixed widths and reads dates back from text. The date pictures turn a value
 * into a day number first, through read_date if it is text, and only then into columns. A
 * malformed date text therefore ends up as an empty date, not as a copy of itself.
 */
#include "base/picture.h"

#include <array>

#include "base/text.h"

namespace varno {
namespace {

DayNumber as_day(Value value) {
  const auto* text = std::get_if<std::string_view>(&value);
  return text != nullptr ? read_date(*text) : std::get<std::int32_t>(value);
}

std::string date_text(DayNumber day) {
  const std::optional<Date> date = date_of(day);
  if (!date) return "  /  /  ";
  return right_aligned(date->month, 2) + '/' + right_aligned(date->day, 2, '0') + '/' +
         right_aligned(date->year % 100, 2, '0');
}

}  // namespace

std::string as_text(Value value) {
  const auto* text = std::get_if<std::string_view>(&value);
  return text != nullptr ? std::string(*text) : std::to_string(std::get<std::int32_t>(value));
}

std::string formatted(Value value, Picture picture) {
  const std::size_t width = picture.width;
  switch (picture.kind) {
    case Picture::Kind::Text: break;
    case Picture::Kind::Date: return date_text(as_day(value));
    case Picture::Kind::DateDisplay: {
      const DayNumber day = as_day(value);
      // Only day 0 goes blank; a day out of range, such as 2, still shows the slashes.
      return day == no_date ? std::string(width, ' ') : date_text(day);
    }
    case Picture::Kind::Number: {
      const std::string digits = as_text(value);
      // A cut number would read as a different one, so -1234 in four columns gives ****.
      if (digits.size() > width) return std::string(width, '*');
      return std::string(width - digits.size(), ' ') + digits;
    }
  }
  return fitted(as_text(value), width);
}

DayNumber read_date(std::string_view text) {
  std::array<int, 3> groups{};
  std::size_t group = 0;
  for (const char c : text) {
    if (c == '/' && group + 1 < groups.size()) {
      // The limit is tested before the digit is added, so a group stays at or below 9999 and
      // cannot overflow. A third slash or a digit too many falls through to the rejection below.
      ++group;
    } else if (is_digit(c) && groups[group] < 1000) {
      groups[group] = groups[group] * 10 + (c - '0');
    } else if (c != ' ') {
      return no_date;
    }
  }
  // "  /  /  " passes this test, but its month 0 makes day_number give no_date.
  if (group + 1 < groups.size()) return no_date;
  return day_number({.year = groups[2], .month = groups[0], .day = groups[1]});
}

}  // namespace varno
