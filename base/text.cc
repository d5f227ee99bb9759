/*
 * Cuts, pads and trims text in which a blank is the only filler. The trimming functions return
 * views into their argument; the others build new strings, or write into the caller's variable.
 */
#include "base/text.h"

#include <algorithm>

namespace varno {

void assign(TextVariable variable, std::string_view text) {
  // fitted makes a copy first, which is why `text` may overlap the variable.
  std::ranges::copy(fitted(text, variable.size()), variable.begin());
}

std::string upper(std::string_view text) {
  std::string raised(text);
  for (char& c : raised) c = upper(c);
  return raised;
}

std::string_view trim_left(std::string_view text) {
  // For all blanks the search gives npos, and the minimum turns that into an empty view at the
  // end.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view trim_right(std::string_view text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view trim_line(std::string_view text) {
  return trim_left(text.substr(0, text.find_last_not_of(" \t\r\n\b") + 1));
}

std::string fitted(std::string_view text, std::size_t width) {
  std::string result(text.substr(0, width));
  result.resize(width, ' ');
  return result;
}

std::string centred(std::string_view text, std::size_t width) {
  const std::string_view core = trim_left(trim_right(text)).substr(0, width);
  // Two characters in five columns get (5 - 2 + 1) / 2 = 2 blanks before them and 1 after.
  return fitted(std::string((width - core.size() + 1) / 2, ' ').append(core), width);
}

std::string right_aligned(std::int64_t number, std::size_t width, char padding) {
  const std::string digits = std::to_string(number);
  // The minimum keeps the unsigned subtraction from wrapping when the number is wider than the
  // width; it is then shown uncut.
  return std::string(width - std::min(width, digits.size()), padding) + digits;
}

}  // namespace varno
