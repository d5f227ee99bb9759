#include "host/key_decoder.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/text.h"
#include "host/key_sequences.h"

namespace varno {
namespace {

constexpr char escape = '\x1b';
constexpr char bell = '\a';
constexpr std::size_t longest_sequence = 32;

// Esc alone, or with one letter, may be a whole key: that must be settled quickly. Anything
// longer is surely a sequence, whose tail must not turn into typing on a slow line.
constexpr KeyDecoder::Time key_patience{45};
constexpr KeyDecoder::Time sequence_patience{1000};

bool is_control(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }
// Alt with one of these is no key of ours, but Esc and then one of these may well come in one read.
// Alt-Backspace is a habit, though, and must not undo a field; Esc-Tab is the console's Shift-Tab.
bool ends_lone_escape(char byte) {
  return is_control(byte) && byte != '\t' && byte != '\b' && byte != '\x7f';
}

// A shifted key in rxvt is a plain number and a $. In any other sequence there is more after a $.
bool is_final(char byte, std::string_view held) {
  if (byte == '$') return !held.empty() && std::ranges::all_of(held, is_digit);
  return byte >= '@' && byte <= '~';
}

}  // namespace

std::vector<Key> KeyDecoder::feed(std::string_view bytes, Time now) {
  std::vector<Key> keys;
  // Time is that of the read, and a busy program reads late: the rest of a sequence is never too
  // late.
  const bool continues =
      state_ == State::Escape ? bytes.starts_with('[') : state_ == State::Csi && !bytes.empty();
  if (const auto due = deadline(); due && now >= *due && !continues) keys.push_back(settle());
  for (const char byte : bytes) {
    if (state_ == State::Escape && ends_lone_escape(byte)) keys.push_back(settle());
    keys.push_back(step(byte));
  }
  if (!bytes.empty()) last_byte_ = now;
  std::erase(keys, Key::None);
  return keys;
}

std::optional<KeyDecoder::Time> KeyDecoder::deadline() const {
  if (state_ == State::Ground) return std::nullopt;
  const bool may_be_key = state_ == State::Escape || (state_ == State::Ss3 && held_.empty()) ||
                          (state_ == State::String && held_.size() == 1);
  return last_byte_ + (may_be_key ? key_patience : sequence_patience);
}

Key KeyDecoder::step(char byte) {
  switch (state_) {
    case State::Ground: return begin(byte);
    case State::Utf8:
    case State::AltUtf8: return continue_utf8(byte);
    case State::Escape: return after_escape(byte);
    case State::Csi:
    case State::Ss3:
    case State::ConsoleFunction: return continue_sequence(byte);
    case State::String: return continue_string(byte);
    case State::StringEscape: return byte == '\\' ? enter(State::Ground) : after_escape(byte);
  }
  return Key::None;
}

Key KeyDecoder::settle() {
  Key key = Key::None;
  if (state_ == State::Escape) key = Key::Esc;
  if (state_ == State::Ss3 && held_.empty()) key = alt_key('O');
  if (state_ == State::String && held_.size() == 1) key = alt_key(held_.front());
  enter(State::Ground);
  return key;
}

Key KeyDecoder::begin(char byte) {
  if (byte == escape) return enter(State::Escape);
  const int length = utf8_length(byte);
  if (length > 1) return enter(State::Utf8, {&byte, 1});
  enter(State::Ground);
  if (length == 0) return Key::None;
  return is_control(byte) ? control_key(byte) : character_key(byte);
}

Key KeyDecoder::continue_utf8(char byte) {
  if ((byte & 0xC0) != 0x80) return begin(byte);
  held_ += byte;
  if (static_cast<int>(held_.size()) < utf8_length(held_.front())) return Key::None;
  std::string_view sequence = held_;
  const Key key = character_key(take_utf8(sequence).value_or('\0'));
  const bool typed = state_ == State::Utf8 && is_character(key);
  enter(State::Ground);
  return typed ? key : Key::None;
}

Key KeyDecoder::after_escape(char byte) {
  switch (byte) {
    case escape: return enter(State::Escape);
    case '[': return enter(State::Csi);
    case 'O': return enter(State::Ss3);
    case ']':
    case 'P':
    case 'X':
    case '^':
    case '_': return enter(State::String, {&byte, 1});
    default: break;
  }
  if (utf8_length(byte) > 1) return enter(State::AltUtf8, {&byte, 1});
  enter(State::Ground);
  return byte == '\t' ? Key::ShiftTab : alt_key(byte);  // the Linux console's Shift-Tab
}

Key KeyDecoder::continue_sequence(char byte) {
  if (is_control(byte)) return begin(byte);
  if (state_ == State::Csi && held_.empty() && byte == '[') return enter(State::ConsoleFunction);
  if (!is_final(byte, held_)) {
    if (held_.size() < longest_sequence) held_ += byte;
    return Key::None;
  }
  Key key = Key::None;
  if (held_.size() < longest_sequence) {
    key = state_ == State::Csi   ? csi_key(held_, byte)
          : state_ == State::Ss3 ? ss3_key(held_, byte)
                                 : console_function_key(byte);
  }
  enter(State::Ground);
  return key;
}

Key KeyDecoder::continue_string(char byte) {
  if (byte == bell) return enter(State::Ground);
  if (byte == escape) return enter(State::StringEscape);
  if (is_control(byte)) return begin(byte);  // not a string after all, but someone typing
  if (held_.size() < longest_sequence) held_ += byte;
  return Key::None;
}

Key KeyDecoder::enter(State state, std::string_view held) {
  state_ = state;
  held_ = held;
  return Key::None;
}

}  // namespace varno
