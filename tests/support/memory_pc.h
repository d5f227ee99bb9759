// A whole PC in memory. Its user follows a script, and walks away when the script ends, which the
// program sees as the operating system's break.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/pc.h"
#include "tests/support/memory_files.h"

namespace varno {

// "ab{Enter}{CtrlEsc}": characters, and keys by their names in `Key`. "{Down*3}" repeats.
std::vector<Key> keys_of(std::string_view script);

class MemoryPc final : Display, Keyboard, Speaker, Clock, Printer, Interpreter {
 public:
  MemoryPc() = default;
  MemoryPc(const MemoryPc&) = delete;

  // Each step of the script happens when the program next waits for a key.
  MemoryPc& type(std::string_view script);
  MemoryPc& press(Key key);
  MemoryPc& then(std::function<void()> step);
  MemoryPc& ctrl_break();
  MemoryPc& stay_idle();  // until the wait's time limit passes

  // These happen at once.
  void type_ahead(std::string_view script);
  void raise_ctrl_break() { ctrl_break_ = true; }

  bool script_is_used_up() const { return script_.empty() && waiting_.empty(); }

  // The screen as it was at the last key wait. Texts are in UTF-8.
  const Frame& screen() const { return at_last_wait_; }
  std::string text(Place place, int width) const;
  std::string row(int row) const { return text({row, 1}, screen_columns); }
  std::string picture(
      Area area = whole_screen) const;  // lines begin with \n, lose their last blanks
  bool shows(std::string_view text) const { return picture().find(text) != std::string::npos; }
  std::string colours(int row) const;  // "1:71 4:17": the column where each attribute begins

  CriticalErrors critical_errors;
  MemoryFiles files{critical_errors};
  Pc pc{*this, *this, *this, *this, files, *this, *this, critical_errors, {}};

  Moment time{{1991, 5, 7}, 14, 5, 9, 25};
  bool monochrome_display = false;
  bool has_the_screen = false;
  Frame last_shown;
  std::function<void()> on_show = [] {};
  std::string standard_output;

  int beeps = 0;
  std::string sounds;  // "150x2 " for a tone of two ticks, "-x2 " for a pause

  std::string printed;
  int print_jobs = 0;
  std::function<DosError(std::string_view)> on_print = [](auto) { return DosError{}; };
  std::function<void()> on_finish_job = [] {};

  std::function<bool(std::string_view)> interpreter;  // none: COMSPEC is not set

 private:
  void take_over() override;
  void give_back() override { has_the_screen = false; }
  bool is_monochrome() const override { return monochrome_display; }
  void show(const Frame& frame) override;
  void write_standard_output(std::string_view text) override { standard_output += text; }

  Wake wait(TimeLimit limit, CtrlBreak ctrl_break) override;
  Key peek() override { return waiting_.empty() ? Key::None : waiting_.front(); }
  Key take() override;
  void discard_keys() override { waiting_.clear(); }
  bool take_ctrl_break() override { return std::exchange(ctrl_break_, false); }
  bool system_break() const override { return walked_away_; }

  void sound(int hertz, Ticks length) override;
  void pause(Ticks length) override { sounds += "-x" + std::to_string(length.count()) + ' '; }

  Moment now() const override { return time; }

  DosError write(std::string_view bytes) override;
  void finish_job() override;

  bool is_named() const override { return interpreter != nullptr; }
  bool run(std::string_view command) override { return interpreter(command); }

  std::deque<std::function<void()>> script_;
  std::deque<Key> waiting_;
  Frame at_last_wait_;
  bool ctrl_break_ = false;
  bool idle_ = false;
  bool walked_away_ = false;
};

}  // namespace varno
