/*
 * Turns the parts of one complete terminal sequence into a key of the PC. The public functions
 * find a plain key from a letter, a number or a character code, and where a modifier may apply,
 * combine() joins it to that key. Key::None passes through all these steps as the sign that the PC
 * has no such key, so none of them reports an error in another way. They share nothing but
 * constant tables and can be called in any order.
 */
#include "host/key_sequences.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/code_page.h"
#include "base/text.h"

namespace varno {
namespace {

constexpr Key space = character_key(' ');

struct Variant {
  Key plain;
  Modifier modifier;
  Key result;
};

// Characters stand here as capitals, because combine() folds the case before it looks. ShiftTab is
// listed as a plain key too, so that CSI 1;2Z, which names Shift twice, still gives ShiftTab.
constexpr auto variants = std::to_array<Variant>({
    {Key::Esc, Modifier::Shift, Key::ShiftEsc},
    {Key::Enter, Modifier::Shift, Key::ShiftEnter},
    {Key::Backspace, Modifier::Shift, Key::ShiftBackspace},
    {Key::Tab, Modifier::Shift, Key::ShiftTab},
    {Key::ShiftTab, Modifier::Shift, Key::ShiftTab},
    {Key::GreyMinus, Modifier::Shift, Key::ShiftGreyMinus},
    {Key::GreyPlus, Modifier::Shift, Key::ShiftGreyPlus},
    {space, Modifier::Shift, Key::ShiftSpace},
    {Key::Esc, Modifier::Ctrl, Key::CtrlEsc},
    {Key::Enter, Modifier::Ctrl, Key::CtrlEnter},
    {Key::Backspace, Modifier::Ctrl, Key::CtrlBackspace},
    {Key::Home, Modifier::Ctrl, Key::CtrlHome},
    {Key::PgUp, Modifier::Ctrl, Key::CtrlPgUp},
    {Key::Left, Modifier::Ctrl, Key::CtrlLeft},
    {Key::Right, Modifier::Ctrl, Key::CtrlRight},
    {Key::End, Modifier::Ctrl, Key::CtrlEnd},
    {Key::PgDn, Modifier::Ctrl, Key::CtrlPgDn},
    {space, Modifier::Ctrl, Key::CtrlSpace},
    {character_key('\\'), Modifier::Ctrl, Key::CtrlBackslash},
    {character_key('J'), Modifier::Ctrl, Key::CtrlEnter},
    {character_key(']'), Modifier::Ctrl, Key::CtrlEsc},
});

// An empty modifier means a combination the PC lacks. It gives None and not the plain key, so the
// user never gets a key that was not meant.
Key combine(Key plain, std::optional<Modifier> modifier) {
  if (plain == Key::None || !modifier) return Key::None;
  if (modifier == Modifier::None) return plain;
  if (is_function_key(plain)) return plain <= Key::F10 ? modified(plain, *modifier) : Key::None;
  const char c = is_character(plain) ? upper(character_of(plain)) : '\0';
  const Key key = c != '\0' ? character_key(c) : plain;
  // The table must be searched before the rule for letters below, or Ctrl-J would come out as an
  // ordinary Ctrl-letter instead of CtrlEnter.
  for (const Variant& variant : variants) {
    if (variant.plain == key && variant.modifier == modifier) return variant.result;
  }
  if (modifier == Modifier::Shift) return character_key(c);
  // Ctrl goes with letters alone, Alt with letters and digits. Alt has no row in the table, so
  // Alt-Enter ends here as None.
  const bool has_code = (c >= 'A' && c <= 'Z') || (modifier == Modifier::Alt && is_digit(c));
  return has_code ? modified(key, *modifier) : Key::None;
}

// The parameter is 1 plus a set of bits. The PC knows one modifier at a time.
std::optional<Modifier> modifier_of(int parameter) {
  constexpr int lock_keys = 64 | 128;
  // Parameter 5 gives 4, Ctrl; 69 gives 68, which is 4 again without the lock bit 64. A parameter
  // left out is 0 and must be raised to no bits, since -1 has them all set. Two modifiers at once,
  // such as 6 for Shift and Ctrl, give nullopt.
  switch (std::max(parameter - 1, 0) & ~lock_keys) {
    case 0: return Modifier::None;
    case 1: return Modifier::Shift;
    case 2: return Modifier::Alt;
    case 4: return Modifier::Ctrl;
    default: return std::nullopt;
  }
}

// Up to three numbers; one that is left out is 0.
std::optional<std::array<int, 3>> numbers_of(std::string_view parameters) {
  // The limit is checked before a digit is added, so a number can pass it by one digit, up to
  // 11141119, and still fits an int. One more digit refuses the whole sequence.
  constexpr int largest = 0x10FFFF;
  std::array<int, 3> numbers{};
  std::size_t index = 0;
  for (const char c : parameters) {
    if (c == ';' && index + 1 < numbers.size()) {
      ++index;
    } else if (is_digit(c) && numbers[index] <= largest) {
      numbers[index] = numbers[index] * 10 + (c - '0');
    } else {
      // A third semicolon ends up here, as does any other sign, such as ':' or '?'.
      return std::nullopt;
    }
  }
  return numbers;
}

Key lettered_key(char final) {
  switch (final) {
    case 'A': return Key::Up;
    case 'B': return Key::Down;
    case 'C': return Key::Right;
    case 'D': return Key::Left;
    case 'F': return Key::End;
    case 'H': return Key::Home;
    case 'Z': return Key::ShiftTab;
    default: return final >= 'P' && final <= 'S' ? function_key(final - 'P' + 1) : Key::None;
  }
}

// 'p' is 112, and 112 - 64 is 48, '0'. The cases go first because 'm' lies in the range too, and
// would become '-' instead of GreyMinus.
Key application_keypad_key(char final) {
  switch (final) {
    case 'M': return Key::Enter;
    case 'j': return Key::KeypadStar;
    case 'k': return Key::GreyPlus;
    case 'm': return Key::GreyMinus;
    default: break;
  }
  // The rest of the keypad sends its character plus 64.
  return final >= 'l' && final <= 'y' ? character_key(static_cast<char>(final - 64)) : Key::None;
}

Key numbered_key(int number) {
  static constexpr std::array editing = {Key::Home, Key::Ins,  Key::Del,  Key::End,
                                         Key::PgUp, Key::PgDn, Key::Home, Key::End};
  // The place in the list gives the F key, because the numbers have gaps: 17 stands sixth and is
  // F6, and 28 stands third below and is Shift-F3. A number in a gap, such as 16, gives None.
  static constexpr std::array function = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
  static constexpr std::array shifted_on_console = {25, 26, 28, 29, 31, 32, 33, 34};
  const auto find_in = [number](const auto& numbers, Modifier modifier) {
    const auto found = std::ranges::find(numbers, number);
    if (found == numbers.end()) return Key::None;
    return modified(function_key(static_cast<int>(found - numbers.begin()) + 1), modifier);
  };
  if (number >= 1 && number <= std::ssize(editing)) return editing[number - 1];
  return number < shifted_on_console.front() ? find_in(function, Modifier::None)
                                             : find_in(shifted_on_console, Modifier::Shift);
}

// The code of a CSI u sequence is a Unicode character, or a private one for a keypad key.
Key coded_key(int code) {
  constexpr int keypad_zero = 57399;
  constexpr std::string_view keypad_characters = "0123456789./";
  static constexpr std::array keypad_keys = {
      Key::KeypadStar, Key::GreyMinus,     Key::GreyPlus,
      Key::Enter,      character_key('='), character_key(','),
      Key::Left,       Key::Right,         Key::Up,
      Key::Down,       Key::PgUp,          Key::PgDn,
      Key::Home,       Key::End,           Key::Ins,
      Key::Del};
  if (code >= keypad_zero) {
    // 57411 lies 12 places past keypad_zero, just behind the 12 characters, and so becomes index 0
    // of keypad_keys, KeypadStar.
    std::size_t index = code - keypad_zero;
    if (index < keypad_characters.size()) return character_key(keypad_characters[index]);
    index -= keypad_characters.size();
    return index < keypad_keys.size() ? keypad_keys[index] : Key::None;
  }
  switch (code) {
    case '\x1b': return Key::Esc;
    case '\r': return Key::Enter;
    case '\t': return Key::Tab;
    case '\b':
    case '\x7f': return Key::Backspace;
    default: break;
  }
  const Key key = character_key(byte_of(static_cast<char32_t>(code)).value_or('\0'));
  return is_character(key) ? key : Key::None;
}

}  // namespace

Key control_key(char byte) {
  // Enter, Tab, Esc and Backspace are control bytes themselves and must be taken first, or 13
  // would come out as Ctrl-M. Others add 64, so 1 is Ctrl-A; 0 would give '@' and is taken as
  // Ctrl-Space instead.
  if (const Key key = coded_key(byte); key != Key::None) return key;
  return combine(byte == '\0' ? space : character_key(static_cast<char>(byte + 64)),
                 Modifier::Ctrl);
}

Key alt_key(char byte) { return combine(character_key(byte), Modifier::Alt); }

Key csi_key(std::string_view parameters, char final) {
  constexpr int other_key = 27;
  const auto numbers = numbers_of(parameters);
  if (!numbers) return Key::None;
  const auto [first, modifiers, third] = *numbers;
  Key plain = Key::None;
  if (final == 'u') {
    plain = coded_key(first);
  } else if (final == '~') {
    // CSI 27;5;13~ carries its code third: 13 is Enter and 5 is Ctrl, so CtrlEnter. Any other
    // first number names the key itself, as in CSI 5;5~, CtrlPgUp.
    plain = first == other_key ? coded_key(third) : numbered_key(first);
  } else if (first <= 1) {
    // Before a letter the first number is only a filler, 1 or left out: CSI 1;5D is CtrlLeft, CSI
    // D is Left.
    plain = lettered_key(final);
  }
  return combine(plain, modifier_of(modifiers));
}

Key ss3_key(std::string_view parameters, char final) {
  const auto numbers = numbers_of(parameters);
  if (!numbers) return Key::None;
  const Key keypad = application_keypad_key(final);
  // The modifier may come first or second: ESC O 5 P and ESC O 1;5 P both give 5, Ctrl-F1, because
  // the filler is never the greater one.
  return combine(keypad != Key::None ? keypad : lettered_key(final),
                 modifier_of(std::max((*numbers)[0], (*numbers)[1])));
}

Key console_function_key(char final) {
  return final >= 'A' && final <= 'E' ? function_key(final - 'A' + 1) : Key::None;
}

}  // namespace varno
