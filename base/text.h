// Fixed-length, blank-padded text. Every char is one code page 437 character.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace varno {

// A variable of fixed length, such as one field of a record buffer.
using TextVariable = std::span<char>;

inline std::string_view text_of(TextVariable variable) {
  return {variable.data(), variable.size()};
}

// Cuts or pads `text` to the variable's length. The text may be the variable's own tail.
void assign(TextVariable variable, std::string_view text);

// Only a to z have capitals.
constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string upper(std::string_view text);

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}
constexpr int width_of(std::string_view text) { return static_cast<int>(text.size()); }

std::string_view trim_left(std::string_view text);
std::string_view trim_right(std::string_view text);

// Drops leading blanks, and trailing blanks, tabs, line ends and backspaces.
std::string_view trim_line(std::string_view text);

// Exactly `width` characters: cut, or padded on the right.
std::string fitted(std::string_view text, std::size_t width);

// The trimmed text in the middle of `width` characters; an odd blank goes to the left.
std::string centred(std::string_view text, std::size_t width);

// At least `width` characters, padded on the left.
std::string right_aligned(std::int64_t number, std::size_t width, char padding = ' ');

}  // namespace varno
