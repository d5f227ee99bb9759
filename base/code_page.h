// Code page 437, the character set of the screen, the keyboard, the files and the printer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace varno {

// What each byte looks like. The control codes have pictures too.
inline constexpr std::u32string_view glyph_table =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(glyph_table.size() == 256);

constexpr char32_t glyph_of(char byte) { return glyph_table[static_cast<unsigned char>(byte)]; }

// The byte that looks like `glyph`, if the code page has one.
constexpr std::optional<char> byte_of(char32_t glyph) {
  const std::size_t byte = glyph_table.find(glyph, 1);  // byte 0 only looks like a blank
  if (byte == std::u32string_view::npos) return std::nullopt;
  return static_cast<char>(byte);
}

// The length of the UTF-8 sequence that `lead` begins; 0 if it begins none.
constexpr int utf8_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2 || lead > 0xF4) return 0;
  return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Takes one character off the front of UTF-8 text. Gives nothing if it is malformed or not in the
// code page.
template <class Char>
constexpr std::optional<char> take_utf8(std::basic_string_view<Char>& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const int length = utf8_length(lead);
  text.remove_prefix(1);
  char32_t glyph = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
    glyph = glyph << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const int shortest = glyph < 0x80 ? 1 : glyph < 0x800 ? 2 : 3;
  return length == shortest ? byte_of(glyph) : std::nullopt;
}

// Appends the glyph of `byte` in UTF-8: never a control character.
inline void append_glyph(std::string& utf8, char byte) {
  const char32_t glyph = glyph_of(byte);
  if (glyph < 0x80) {
    utf8 += static_cast<char>(glyph);
    return;
  }
  if (glyph < 0x800) {
    utf8 += static_cast<char>(0xC0 | glyph >> 6);
  } else {
    utf8 += static_cast<char>(0xE0 | glyph >> 12);
    utf8 += static_cast<char>(0x80 | (glyph >> 6 & 0x3F));
  }
  utf8 += static_cast<char>(0x80 | (glyph & 0x3F));
}

// Up to one screen row of text, written in UTF-8 and turned into the code page by the compiler.
// A character that the code page lacks does not compile.
class Glyphs {
 public:
  consteval Glyphs(const char8_t* literal) {  // NOLINT(google-explicit-constructor)
    for (std::u8string_view rest = literal; !rest.empty();) {
      bytes_.at(size_++) = take_utf8(rest).value();
    }
  }

  constexpr std::string_view bytes() const { return {bytes_.data(), size_}; }

  // The first character, the second as often as it takes, and the third: a line of a frame.
  std::string stretched(int width) const {
    return bytes_[0] + std::string(width - 2, bytes_[1]) + bytes_[2];
  }

 private:
  std::array<char, 80> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace varno
