// The colours of one screen cell:
//
//   bit 7 blink | bits 6-4 background | bit 3 intensity | bits 2-0 foreground
#pragma once

#include <cstdint>

namespace varno {

// The fixed underlying type makes each byte from 0x00 to 0xFF a valid value, named or not. A
// scoped enum does not turn into a number by itself, so code goes through bits_of and the
// operators below.
enum class Attribute : std::uint8_t {};

inline constexpr int black = 0;
inline constexpr int light_grey = 7;

inline constexpr Attribute intensity{0x08};
inline constexpr Attribute blink{0x80};
inline constexpr Attribute underline{0x01};  // on a monochrome display

inline constexpr Attribute black_on_black{0x00};
inline constexpr Attribute grey_on_black{0x07};
inline constexpr Attribute grey_on_blue{0x17};
inline constexpr Attribute yellow_on_blue{0x1E};
inline constexpr Attribute white_on_blue{0x1F};
inline constexpr Attribute black_on_green{0x20};
inline constexpr Attribute yellow_on_green{0x2E};
inline constexpr Attribute white_on_green{0x2F};
inline constexpr Attribute white_on_red{0x4F};
inline constexpr Attribute grey_on_magenta{0x57};
inline constexpr Attribute yellow_on_magenta{0x5E};
inline constexpr Attribute white_on_magenta{0x5F};
inline constexpr Attribute black_on_grey{0x70};
inline constexpr Attribute blue_on_grey{0x71};
inline constexpr Attribute red_on_grey{0x74};
inline constexpr Attribute white_on_grey{0x7F};

constexpr int bits_of(Attribute attribute) { return static_cast<int>(attribute); }
constexpr int foreground_of(Attribute attribute) { return bits_of(attribute) & 7; }
// The shift binds tighter than the mask, and the mask drops blink: 0x9E gives 9, then 1.
constexpr int background_of(Attribute attribute) { return bits_of(attribute) >> 4 & 7; }

constexpr Attribute operator|(Attribute a, Attribute b) {
  return static_cast<Attribute>(bits_of(a) | bits_of(b));
}
constexpr Attribute operator&(Attribute a, Attribute b) {
  return static_cast<Attribute>(bits_of(a) & bits_of(b));
}
// Comparing with the whole mask asks for all of its bits, so 0x08 does not have intensity | blink.
constexpr bool has(Attribute attribute, Attribute bit) { return (attribute & bit) == bit; }

// Exchanges foreground and background; intensity and blink stay.
constexpr Attribute swapped(Attribute attribute) {
  // Neither colour number includes bit 3 or bit 7, so intensity and blink are put back separately:
  // 0x1E becomes 0x61 | 0x08 = 0x69.
  return static_cast<Attribute>(foreground_of(attribute) << 4 | background_of(attribute)) |
         (attribute & (intensity | blink));
}

// The nearest thing that a monochrome display can show.
constexpr Attribute monochrome(Attribute attribute) {
  // Only the exact byte 0x01 counts; has() would also accept 0x07, whose foreground includes that
  // bit.
  if (attribute == underline) return attribute;
  const int foreground = foreground_of(attribute);
  const int background = background_of(attribute);
  const Attribute kept = attribute & (intensity | blink);
  const bool bright = has(attribute, intensity);
  // Text in its own background colour stays unreadable: 0x11 becomes 0x00.
  if (!bright && foreground == background) return black_on_black | kept;
  // Dark text turns into reverse video, so 0x20 gives 0x70, while 0x1E gives 0x07 | 0x08 = 0x0F.
  const bool reverse = background == light_grey || (!bright && foreground == black);
  return (reverse ? black_on_grey : grey_on_black) | kept;
}

}  // namespace varno
