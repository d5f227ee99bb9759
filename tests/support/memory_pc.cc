/*
 * Plays the machine and its user. Script steps queue up and run only inside wait, one after
 * another, until there is a reason to return; the keys they press go into waiting_, from which
 * take removes them. With the script used up and nothing else to report, wait gives a system
 * break. The functions that read the screen use the frame caught as the last wait began, not the
 * one last shown.
 */
#include "tests/support/memory_pc.h"

#include <cstdio>
#include <map>

#include "base/code_page.h"
#include "base/text.h"

namespace varno {
namespace {

#define NAMED(key) \
  { #key, Key::key }
const std::map<std::string_view, Key> key_names = {
    NAMED(Esc),
    NAMED(Enter),
    NAMED(Backspace),
    NAMED(Tab),
    NAMED(KeypadStar),
    NAMED(Home),
    NAMED(Up),
    NAMED(PgUp),
    NAMED(GreyMinus),
    NAMED(Left),
    NAMED(Right),
    NAMED(GreyPlus),
    NAMED(End),
    NAMED(Down),
    NAMED(PgDn),
    NAMED(Ins),
    NAMED(Del),
    NAMED(ShiftEsc),
    NAMED(ShiftEnter),
    NAMED(ShiftBackspace),
    NAMED(ShiftTab),
    NAMED(ShiftGreyMinus),
    NAMED(ShiftGreyPlus),
    NAMED(CtrlEsc),
    NAMED(CtrlEnter),
    NAMED(CtrlBackspace),
    NAMED(CtrlHome),
    NAMED(CtrlPgUp),
    NAMED(CtrlLeft),
    NAMED(CtrlRight),
    NAMED(CtrlEnd),
    NAMED(CtrlPgDn),
    NAMED(ShiftSpace),
    NAMED(CtrlSpace),
    NAMED(CtrlQ),
    NAMED(CtrlBackslash),
    NAMED(F1),
    NAMED(F10),
    NAMED(ShiftF1),
};
#undef NAMED

}  // namespace

std::vector<Key> keys_of(std::string_view script) {
  std::vector<Key> keys;
  while (!script.empty()) {
    if (script.front() != '{') {
      keys.push_back(character_key(take_utf8(script).value()));
      continue;
    }
    // For "{Down*3}x" this is "Down*3", 6 characters, and 6 + 2 takes off the braces as well. An
    // opening brace needs its closing one, and a name that key_names lacks throws.
    const std::string_view inside = script.substr(1, script.find('}') - 1);
    const std::size_t star = inside.find('*');
    const int count = star == inside.npos ? 1 : std::stoi(std::string(inside.substr(star + 1)));
    keys.insert(keys.end(), count, key_names.at(inside.substr(0, star)));
    script.remove_prefix(inside.size() + 2);
  }
  return keys;
}

// Each key is a step of its own, so the program gets it at a separate wait and not as type-ahead.
MemoryPc& MemoryPc::type(std::string_view script) {
  for (const Key key : keys_of(script)) press(key);
  return *this;
}

MemoryPc& MemoryPc::press(Key key) {
  return then([this, key] { waiting_.push_back(key); });
}

MemoryPc& MemoryPc::then(std::function<void()> step) {
  script_.push_back(std::move(step));
  // More script brings the user back, so a test can go on after system_break() has become true.
  walked_away_ = false;
  return *this;
}

MemoryPc& MemoryPc::ctrl_break() {
  return then([this] { raise_ctrl_break(); });
}

MemoryPc& MemoryPc::stay_idle() {
  return then([this] { idle_ = true; });
}

void MemoryPc::type_ahead(std::string_view script) {
  for (const Key key : keys_of(script)) waiting_.push_back(key);
}

std::string MemoryPc::text(Place place, int width) const {
  std::string utf8;
  for_each_place(row_area(place, width),
                 [&](Place at) { append_glyph(utf8, screen()[at].character); });
  return utf8;
}

std::string MemoryPc::picture(Area area) const {
  std::string lines;
  for (int line = 1; line <= area.size.rows; ++line) {
    lines.append("\n").append(trim_right(text(within(area.place, {line, 1}), area.size.columns)));
  }
  return lines;
}

std::string MemoryPc::colours(int row) const {
  std::string runs;
  for (int column = 1; column <= screen_columns; ++column) {
    const Attribute attribute = screen()[{row, column}].attribute;
    // Column 1 begins a run whatever its attribute, so runs is not empty and substr(1) has a
    // leading blank to drop.
    if (column > 1 && attribute == screen()[{row, column - 1}].attribute) continue;
    char run[32];
    std::snprintf(run, sizeof run, " %d:%02X", column, bits_of(attribute));
    runs += run;
  }
  return runs.substr(1);
}

void MemoryPc::take_over() {
  has_the_screen = true;
  walked_away_ = false;
}

void MemoryPc::show(const Frame& frame) {
  // The frame is stored first, so that on_show can look at it.
  last_shown = frame;
  on_show();
}

Keyboard::Wake MemoryPc::wait(TimeLimit limit, CtrlBreak ctrl_break) {
  at_last_wait_ = last_shown;
  while (true) {
    // The flag stays up until take_ctrl_break clears it; a wait that does not watch for it goes
    // on.
    if (ctrl_break_ && ctrl_break == CtrlBreak::Watch) return Wake::CtrlBreak;
    if (!waiting_.empty()) return Wake::Key;
    // The exchange comes first, so a wait without a limit uses up the idling and goes on with the
    // script.
    if (std::exchange(idle_, false) && limit) return Wake::Timeout;
    walked_away_ = script_.empty();
    if (walked_away_) return Wake::SystemBreak;
    // The step leaves the queue before it runs, so one that throws is not run again.
    const std::function<void()> step = std::move(script_.front());
    script_.pop_front();
    step();
  }
}

Key MemoryPc::take() {
  const Key key = peek();
  // Popping an empty deque is undefined, so nothing is removed when there is no key.
  if (key != Key::None) waiting_.pop_front();
  return key;
}

void MemoryPc::sound(int hertz, Ticks length) {
  ++beeps;
  sounds += std::to_string(hertz) + 'x' + std::to_string(length.count()) + ' ';
}

DosError MemoryPc::write(std::string_view bytes) {
  // on_print decides first, and bytes it refuses do not reach printed.
  const DosError error = on_print(bytes);
  if (!error) printed += bytes;
  return error;
}

void MemoryPc::finish_job() {
  // The job is counted before the hook runs, so the hook sees the new number.
  ++print_jobs;
  on_finish_job();
}

}  // namespace varno
