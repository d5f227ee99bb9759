// Key codes. A character key has its code page 437 value, 32 to 255.
#pragma once

#include <cstdint>

namespace varno {

// Codes fall into bands: characters up to 255, named special keys from 256 to 290, then sums with
// a modifier, and function keys from 2049. CtrlQ is 'Q' + 512 = 593, and ShiftF1 is 2049 + 1536 =
// 3585.
enum class Key : std::uint16_t {
  None = 0,
  Esc = 256,
  Enter = 257,
  Backspace = 258,
  Tab = 259,
  KeypadStar = 260,
  Home = 261,
  Up = 262,
  PgUp = 263,
  GreyMinus = 264,
  Left = 265,
  Right = 266,
  GreyPlus = 267,
  End = 268,
  Down = 269,
  PgDn = 270,
  Ins = 271,
  Del = 272,
  ShiftEsc = 273,
  ShiftEnter = 274,
  ShiftBackspace = 275,
  ShiftTab = 276,
  ShiftGreyMinus = 277,
  ShiftGreyPlus = 278,
  CtrlEsc = 279,
  CtrlEnter = 280,
  CtrlBackspace = 281,
  CtrlHome = 283,
  CtrlPgUp = 284,
  CtrlLeft = 285,
  CtrlRight = 286,
  CtrlEnd = 287,
  CtrlPgDn = 288,
  ShiftSpace = 289,
  CtrlSpace = 290,
  CtrlQ = 593,
  CtrlBackslash = 604,
  F1 = 2049,
  F10 = 2058,
  ShiftF1 = 3585,
};

// What a modifier adds to the code of a capital, a digit or a function key.
enum class Modifier : std::uint16_t { None = 0, Ctrl = 512, Alt = 1024, Shift = 1536 };

constexpr int code_of(Key key) { return static_cast<int>(key); }
// Without the unsigned step, a signed char 0x80 would become 65408 instead of 128.
constexpr Key character_key(char c) { return static_cast<Key>(static_cast<unsigned char>(c)); }
// Plain addition does not reach the named special keys: ShiftEnter is 274, not 257 + 1536. A
// letter must be a capital, since 'q' + 512 is not CtrlQ.
constexpr Key modified(Key key, Modifier modifier) {
  return static_cast<Key>(code_of(key) + static_cast<int>(modifier));
}
constexpr Key function_key(int number) { return static_cast<Key>(code_of(Key::F1) + number - 1); }

constexpr bool is_character(Key key) { return code_of(key) >= 32 && code_of(key) <= 255; }
// This covers modified function keys too; the highest character with Shift is only 255 + 1536 =
// 1791.
constexpr bool is_function_key(Key key) { return key >= Key::F1; }
constexpr bool is_help_key(Key key) { return key == Key::F1 || key == Key::ShiftF1; }
constexpr bool is_enter_key(Key key) { return key == Key::Enter || key == Key::CtrlEnter; }
constexpr bool is_quit_key(Key key) {
  return key == Key::Esc || key == Key::CtrlEsc || key == Key::CtrlQ;
}
// Keeps the low byte only, so ask is_character first: CtrlQ, 593, would come out as 'Q'.
constexpr char character_of(Key key) { return static_cast<char>(key); }

}  // namespace varno
