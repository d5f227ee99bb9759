// Turns what a terminal sends into key codes. It knows only bytes and the time they came.
//
// It reads UTF-8, the plain sequences of xterm, tmux and the Linux console, and the two forms that
// carry modifiers: CSI code;modifiers u and CSI 27;modifiers;code ~. Whatever else comes is
// dropped whole. Ctrl-J, Ctrl-] and Ctrl-C stand in for Ctrl-Enter, Ctrl-Esc and Ctrl-Break.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/key.h"

namespace varno {

class KeyDecoder {
 public:
  using Time = std::chrono::milliseconds;  // since any fixed moment

  // Gives the keys that are complete by `now`, `ctrl_break_key` among them. Feed it no bytes to
  // tell it only the time.
  std::vector<Key> feed(std::string_view bytes, Time now);

  // When an unfinished sequence is settled if nothing more comes.
  std::optional<Time> deadline() const;

 private:
  enum class State {
    Ground,
    Utf8,
    AltUtf8,
    Escape,
    Csi,
    Ss3,
    ConsoleFunction,
    String,
    StringEscape,
  };

  Key step(char byte);
  Key settle();
  Key begin(char byte);
  Key continue_utf8(char byte);
  Key after_escape(char byte);
  Key continue_sequence(char byte);
  Key continue_string(char byte);
  Key enter(State state, std::string_view held = {});

  State state_ = State::Ground;
  std::string held_;  // the bytes of the unfinished sequence, up to a limit
  Time last_byte_{};
};

}  // namespace varno
