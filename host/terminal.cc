#include "host/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <array>
#include <thread>
#include <utility>

#include "host/descriptor.h"
#include "host/key_sequences.h"

namespace varno {
namespace {

constexpr std::string_view enter_alternate_screen = "\x1b[?1049h";
constexpr std::string_view leave_alternate_screen = "\x1b[?1049l";

// No wrapping, and both ways of reporting a key with its modifiers.
constexpr std::string_view set_our_modes = "\x1b[?7l\x1b[>4;2m\x1b[>1u";
// The reverse, with plain colours and the terminal's own cursor.
constexpr std::string_view reset_our_modes = "\x1b[<u\x1b[>4m\x1b[?7h\x1b[0m\x1b[0 q\x1b[?25h";

// Beyond this, a flood of input waits in the terminal instead of in our memory.
constexpr std::size_t most_waiting_keys = 4096;

void send(std::string_view bytes) {
  while (!write_some(STDOUT_FILENO, bytes) && write_was_only_delayed()) {
    pollfd output{STDOUT_FILENO, POLLOUT, 0};
    if (::poll(&output, 1, 1000) <= 0 && Signals::end_requested()) return;
  }
}

termios raw(termios modes) {
  modes.c_iflag &= ~(BRKINT | ICRNL | IGNCR | INLCR | ISTRIP | IXOFF | IXON | PARMRK);
  modes.c_lflag &= ~(ECHO | ICANON | IEXTEN | ISIG);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

// A signal handler cannot reach the modes that were found, so it sets the usual ones.
void give_back_after_crash(int signal) {
  if (termios modes{}; ::tcgetattr(STDIN_FILENO, &modes) == 0) {
    modes.c_iflag |= ICRNL | IXON;
    modes.c_lflag |= ECHO | ICANON | IEXTEN | ISIG;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  }
  send(reset_our_modes);
  send(leave_alternate_screen);
  ::raise(signal);
}

KeyDecoder::Time steady_now() {
  return std::chrono::duration_cast<KeyDecoder::Time>(
      std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

bool Terminal::is_present() { return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1; }

Terminal::Terminal(Palette palette) : palette_(palette), painter_(palette) {
  crash_handlers_.set_for_crashes(give_back_after_crash);
}

void Terminal::take_over() {
  if (!modes_found_) ::tcgetattr(STDIN_FILENO, &modes_found_.emplace());
  send(enter_alternate_screen);
  send(set_our_modes);
  start_over();
}

void Terminal::lend() {
  if (!modes_found_) return;
  send(reset_our_modes);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &*modes_found_);
  decoder_ = {};
  keys_.clear();
  ctrl_break_ = false;
}

void Terminal::give_back() {
  if (!modes_found_) return;
  lend();
  send(leave_alternate_screen);
  modes_found_.reset();
}

void Terminal::show(const Frame& frame) {
  frame_ = frame;
  if (Signals::take_repaint_request()) start_over();
  send(painter_.paint(frame_));
}

// Also after the program was stopped and continued, when a shell has had the terminal meanwhile.
void Terminal::start_over() {
  if (!modes_found_) return;
  const termios modes = raw(*modes_found_);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  winsize size{};
  const bool known = ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0;
  painter_.start_over(known ? Size{size.ws_row, size.ws_col} : screen_size);
}

void Terminal::write_standard_output(std::string_view text) { send(text); }

Keyboard::Wake Terminal::wait(TimeLimit limit, CtrlBreak ctrl_break) {
  const KeyDecoder::Time start = steady_now();
  while (true) {
    read_input();
    if (system_break()) return Wake::SystemBreak;
    if (ctrl_break_ && ctrl_break == CtrlBreak::Watch) return Wake::CtrlBreak;
    if (!keys_.empty()) return Wake::Key;

    const KeyDecoder::Time now = steady_now();
    if (limit && now >= start + *limit) return Wake::Timeout;
    TimeLimit sleep = limit ? TimeLimit(start + *limit - now) : std::nullopt;
    if (const auto due = decoder_.deadline()) {
      sleep = std::clamp(*due - now, KeyDecoder::Time{}, sleep.value_or(KeyDecoder::Time::max()));
    }
    Signals::wait_for_input(STDIN_FILENO, sleep);
    if (Signals::take_repaint_request()) {
      start_over();
      show(frame_);
    }
  }
}

void Terminal::read_input() {
  if (keys_.size() >= most_waiting_keys) return;
  std::array<char, 1024> bytes{};
  ssize_t count = 0;
  if (pollfd input{STDIN_FILENO, POLLIN, 0}; ::poll(&input, 1, 0) > 0) {
    count = ::read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) input_ended_ = true;
  }
  const std::string_view fresh(bytes.data(), std::max<ssize_t>(count, 0));
  for (const Key key : decoder_.feed(fresh, steady_now())) {
    if (key == ctrl_break_key) {
      ctrl_break_ = true;
      keys_.clear();  // or they would answer the stop box before the user has seen it
    } else {
      keys_.push_back(key);
    }
  }
}

Key Terminal::peek() {
  read_input();
  return keys_.empty() ? Key::None : keys_.front();
}

Key Terminal::take() {
  const Key key = keys_.empty() ? peek() : keys_.front();
  if (key != Key::None) keys_.pop_front();
  return key;
}

// A lone Esc, or half a sequence, is not a key yet but soon will be.
void Terminal::discard_keys() {
  while (!system_break() && (peek() != Key::None || decoder_.deadline())) {
    if (keys_.empty()) wait(std::chrono::milliseconds(5), CtrlBreak::Ignore);
    keys_.clear();
  }
}

bool Terminal::take_ctrl_break() {
  read_input();
  return std::exchange(ctrl_break_, false);
}

void Terminal::sound(int /*hertz*/, Ticks /*length*/) { send("\a"); }

void Terminal::pause(Ticks length) { std::this_thread::sleep_for(length); }

}  // namespace varno
